// The two pages of the web front-end: the clickable screen "index.html" and the screen picture "screen.jpg".
#pragma once

#include <cstdint>

// "index.html": when the first parameter reads as "x,y" (a click on the
// picture, which is a server-side image map), plays a left click there
// first; then writes the page: the screen picture "/screen.jpg" linking to
// "/index.html" on a black page with red text.
bool web_index_page(const char* const* names, const char* const* values, int32_t parameter_count,
                    char* content, int32_t content_size, int32_t& content_length);

// "screen.jpg": the window manager's drawing target (the screen image) as a
// progressive JPEG of quality 95; false when it cannot be encoded or does not
// fit below the content size.
bool web_screen_page(const char* const* names, const char* const* values, int32_t parameter_count,
                     char* content, int32_t content_size, int32_t& content_length);

// A left click at (x, y): the mouse moves there, the button goes down and a
// window-manager frame runs, then the button goes up and another frame runs.
// When either frame answers -1 (the program ends) the quit flag is set, so the
// main loop stops before its next frame.
void play_web_click(int16_t x, int16_t y);

struct WEB_INPUT;
// The browser's other input (web_front_end.h): a right click (down, frame, up, frame), the steps of a drag
// (press, move and release, each followed by a frame), a key or a typed character (then a frame).
void play_web_input(const WEB_INPUT& input);
