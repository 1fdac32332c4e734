// What the draft pages' tabs share: the current manager, widgets made the same way on every tab, the
// shared state of the protection tab's roster list and the drag data of the pool's names.
#pragma once

#include <cstdint>
#include <string>

class DRAFT;
class HUMAN_MANAGER;
class LEAGUE;
class PANEL_FRAME;
class PERSON;
class PLAYER_LIST_PANEL;
class TEAM;
class WM_BUTTON;
class WM_GRID;
class WM_LIST_BOX;
class WM_SCREEN_OBJECT;
class WM_SCRIPT;
struct SMALL_LIST_STATE;

// The signed-in manager of the loaded world, or null.
HUMAN_MANAGER* draft_manager();
// The skin's row height of the profile rows.
int32_t profile_row_height();
// A label of the style (its size comes from the grid cell or the caller).
WM_SCRIPT* draft_label(const char* style, const std::string& text);
// Puts the widget into the cell; a cell the grid refuses drops the widget.
void put_cell(WM_GRID& grid, int32_t column, int32_t row, WM_SCREEN_OBJECT* widget);
// A row of an information box: the label in bold in the first column, the value in the second.
void draft_info_row(WM_GRID& grid, int32_t row, const char* label, WM_SCREEN_OBJECT* value);
// The same for a box of width w whose row is weighted label : value over the grid's width: a figure (a value of
// one word) wider than its column takes the room it needs from the label, never broken; a longer value text, or
// a label wider than its room, breaks into two lines of a row twice as tall.
void draft_info_row(WM_GRID& grid, int32_t w, int32_t row, const char* label, WM_SCRIPT* value, int16_t label_weight,
                    int16_t value_weight);
// A button opening the team's or the player's page.
WM_BUTTON* team_link_button(const char* style, const TEAM& team, const std::string& caption);
WM_BUTTON* player_link_button(const char* style, int32_t player_id, const std::string& caption);
// A framed grid added to the frame (its holder).
WM_GRID* draft_framed_grid(WM_SCREEN_OBJECT* frame, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t row_pitch,
                           int32_t columns, const int16_t* weights, const class WM_STYLE_SET& cell_style,
                           const class WM_STYLE_SET& scrollbar_style);
// A list box in the dialog list box styles reporting to the call-back.
WM_LIST_BOX* draft_list_box(int32_t width, int32_t height, intptr_t user_data, intptr_t value, bool to_page);
// "name nickname".
std::string team_title(const TEAM& team);
// The team has an affiliate in any slot.
bool has_any_affiliate(const TEAM& team);
// The shared state of the protection tab's roster list.
SMALL_LIST_STATE& draft_list_state();
// The full position name, a pitcher by his role; 10 reads "DH".
std::string draft_position_name(int32_t position, int32_t role);
// The position's abbreviation ("-" for none).
std::string draft_position_code(int32_t code);
// The pictures of the room's boxes stand beside the values, never over them.
// The person's picture, 60 by 90 (two thirds of a profile's picture, so that the rows beside it keep their
// labels and values whole in a box a third of the screen wide), at the right of the profile's grid, beside its
// rows from the third (below the name and the nationality, whose values are long) on: its short values
// leave the picture's column free (profile_row_layout).
constexpr int32_t BOX_PICTURE_WIDTH = 60;
constexpr int32_t BOX_PICTURE_HEIGHT = 90;
constexpr int32_t BOX_PICTURE_FIRST_ROW = 2;
// The box at (x, y) of width w in the parent; its grid at (x + 8, y + 24).
void add_person_picture(WM_SCREEN_OBJECT& parent, const PERSON& person, const WM_GRID& grid, int32_t x, int32_t y,
                        int32_t w);
// Lays the grid's row out in label and value columns (w the box's width): the label's column its weighted
// share of the grid's width in every row, the value the rest, less the picture's column beside the picture.
void profile_row_layout(WM_GRID& grid, int32_t w, int32_t row, int16_t label_weight, int16_t value_weight);
// The profile's next row (row counts on): laid out by profile_row_layout, then the label and the value.
void profile_row(WM_GRID& grid, int32_t w, int32_t& row, const char* label, WM_SCREEN_OBJECT* value,
                 int16_t label_weight = 2, int16_t value_weight = 3);
// A team's logo, 150 by 150, centred in the box at (x, y) of size w by h, under a veil of half-transparent
// white; the box's rows, added after it, are drawn over it.
void add_team_logo(WM_SCREEN_OBJECT& parent, const TEAM& team, int32_t x, int32_t y, int32_t w, int32_t h);
// The "Nationality" value: the nation's name with its flag, "Unknown" without a nation.
WM_SCRIPT* nationality_label(int32_t nation_id);

// How a page shows the draft order: the draft page and the transactions page's order tab read the picks the
// same way (the even rounds of a serpentine draft in the order the teams pick) and differ in the rounds
// shown and the supplemental round's labels.
struct DRAFT_ORDER_VIEW {
    int32_t last_round = 24;                 // the last round shown
    bool supplemental_needs_rounds = false;  // the supplemental round only in a draft of more than one round
    bool supplemental_blanks = true;         // a blank before the supplemental numbers, two before the names
};
// The order of the draft's picks in a framed grid filling the frame's centre holder. Away from the league's
// first-year player draft day the projected order is brought up to date first (worst record first when the
// first-year player draft comes next, then the traded picks).
void build_draft_order_grid(PANEL_FRAME* frame, LEAGUE& league, DRAFT& draft, const DRAFT_ORDER_VIEW& view);
