// What the team page's tab builders share: the versus texts, the Starts choices, the table and widget
// makers in the page's styles, and the band along the bottom of the holder that carries the tables.
#pragma once

#include <cstdint>
#include <string>

#include "wm_screen_object.h"

class PANEL_FRAME;
class PERSON;
class PLAYER;
class TEAM;
class WEXO_PROFILE_PANEL_GRID;
class WM_BUTTON;
class WM_GRID;
class WM_LIST_BOX;
class WM_SCRIPT;

namespace team_page_parts {

// The height of the band that carries the lineup, depth chart and staff tables.
constexpr int32_t BAND_HEIGHT = 225;

extern const char* const versus_texts[4];

struct STARTS_CHOICE {
    const char* text;
    int32_t code;
};
extern const STARTS_CHOICE starts_choices[11];

// The player of the id, or null for 0 or an id that names nobody.
PLAYER* shown_player(int32_t player_id);
WM_SCRIPT* label(const char* style, const std::string& text);
// The player's position, a pitcher's role in its place ("SS", "SP"); "-" for none.
const char* position_text(const PLAYER& player);
// A player's name: his page on a click, his action menu on the right button, dragged with the source value.
WM_BUTTON* player_button(const char* style, const PLAYER& player, const std::string& caption, int32_t source);
WM_LIST_BOX* choice_box(WM_CALLBACK callback, intptr_t user_data, intptr_t value);
// A framed grid of the given rows a page, its scroll bar in the style named ("BLANK": none drawn).
WM_GRID* framed_table(PANEL_FRAME& frame, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t columns,
                      const int16_t* weights, int32_t rows, const char* style, const char* scrollbar = "BLANK");
int32_t band_top(PANEL_FRAME& frame);
// The value style of a profile line by a level of 1 (very low) to 5 (very high); below 1 very low, above 5
// very high.
uint32_t profile_level_flags(int32_t level);
// Puts the person's portrait beside the panel's lines: his picture, or the fallback (his club's logo or the
// skin's default photo) when he has none.
void show_portrait(WEXO_PROFILE_PANEL_GRID& panel, const PERSON& person);
// The team has a manager and the world runs the complete coaching system: the manager may be asked.
bool manager_asked(const TEAM& team);

}  // namespace team_page_parts
