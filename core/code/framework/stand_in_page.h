// The stand-in page the window shows until the start-up's own pages exist: a title, a button and a status
// label.
//
// The button ("Play ball") counts its clicks: each click writes
// "stand-in button clicked N" to the "WM Input" stream, shows the count in
// the status label and switches the label's background between its two
// colours. A quit request (the window's close button) ends the main loop at
// the next frame.
#pragma once

#include <cstdint>

constexpr uint32_t STAND_IN_BACKGROUND = 0xFF1F4A2Cu;
constexpr uint32_t STAND_IN_STATUS_IDLE = 0xFF2E5AA8u;
constexpr uint32_t STAND_IN_STATUS_CLICKED = 0xFFE8A317u;
// The button's rectangle on a 1024 x 768 screen (inclusive corners).
constexpr int32_t STAND_IN_BUTTON_LEFT = 412;
constexpr int32_t STAND_IN_BUTTON_TOP = 330;
constexpr int32_t STAND_IN_BUTTON_RIGHT = 611;
constexpr int32_t STAND_IN_BUTTON_BOTTOM = 389;
// The status label's rectangle.
constexpr int32_t STAND_IN_STATUS_LEFT = 312;
constexpr int32_t STAND_IN_STATUS_TOP = 430;
constexpr int32_t STAND_IN_STATUS_RIGHT = 711;
constexpr int32_t STAND_IN_STATUS_BOTTOM = 489;

// Registers the page with the entry area; the next frame shows it.
void open_stand_in_page();
// Clicks counted since the page was built (0 when it is not shown).
int32_t stand_in_page_clicks();
// The close button asked to quit: the next frame answers -1.
void request_stand_in_quit();
void reset_stand_in_quit();
