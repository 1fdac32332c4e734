// The leader boxes of the league statistics page's leader tabs and of the spring training page: the view
// menus above them, the grid of boxes, and one box - the category's title, the leader's picture, value,
// name and two summary lines, the places below him with their rank labels - over a leader list that the
// model builds. The box never computes a figure: it shows the list and the figures the model returns.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "zirk/ptrarray.h"

class LEAGUE;
class PANEL_FRAME;
class PLAYER;
class WM_BUTTON;
class WM_IMAGE;
class WM_MENU;
class WM_SCREEN_OBJECT;
class WM_SCRIPT;

// How a category's figure is written.
enum LEADER_FORMAT : int8_t {
    LEADER_INTEGER = -1,   // "%d"
    LEADER_INNINGS = -2,   // whole innings "." outs, ranked on the whole innings
    LEADER_ZONE = -3,      // "%.1f", "+" above 0
    LEADER_PERCENT = -4,   // the fraction times 100 with one decimal
    // 0 and above: that many decimals through double_to_string
};

struct LEADER_CATEGORY_ROW {
    const char* title;
    const char* caption;  // after the leader's value, with its leading blank
    int32_t code;         // the model's statistic code
    int8_t format;        // LEADER_FORMAT or a number of decimals
    bool low_first;
};

// The texts of a figure.
std::string leader_figure_text(int8_t format, double figure, const PLAYER* player);
// The key the rank labels compare: the figure, the whole innings for the innings formats.
double leader_rank_key(int8_t format, double figure);
// The rank label of each place: a place shows its own number when its key is strictly worse than the
// last label's key, else that label (ties share the first tied place's number).
std::vector<int32_t> leader_rank_labels(const std::vector<double>& keys, bool low_first);

// The grid of a tab: box width and height and the places shown in a box.
struct LEADER_GRID {
    int32_t box_width = 0;
    int32_t box_height = 0;
    int32_t places = 0;
};
// W, H the frame's centre, gap the skin's gap; box rows of boxes, the top margin reserved for the menus.
LEADER_GRID leader_grid(int32_t width, int32_t height, int32_t gap, int32_t columns, int32_t box_rows,
                        int32_t menu_margin);
// The places a box of that height shows: (h - 90) / 11 + 1, none below 80.
int32_t leader_box_places(int32_t box_height);

// The opacity (of 255) of a box's content layer over its frame layer, through which the club logo behind the
// leader's lines shows.
constexpr uint8_t LEADER_CONTENT_ALPHA = 191;

// The widgets of one built box, kept by the page for its build (tests read them).

struct LEADER_BOX_WIDGETS {
    const LEADER_CATEGORY_ROW* category = nullptr;
    WM_SCRIPT* content = nullptr;
    WM_SCRIPT* title = nullptr;
    WM_IMAGE* photo = nullptr;            // the leader's picture
    WM_IMAGE* logo = nullptr;             // his club's logo behind the leader's lines, or null
    std::vector<WM_BUTTON*> names;        // place 1 first
    std::vector<WM_SCRIPT*> values;       // place 1 first (the leader's with its caption)
    std::vector<WM_SCRIPT*> rank_labels;  // places 2 and below
    WM_SCRIPT* summary[2] = {nullptr, nullptr};
};

// What a box shows beyond the category: how its list is built, the texts of its values and summary.
struct LEADER_BOX_SOURCE {
    // Fills the list and the figures for the category (the model's list).
    std::function<void(PTRARRAY& list, std::vector<double>& figures)> fill;
    // The value text of a place (leader: with the caption when the flag is set); empty: the category's.
    std::function<std::string(const PLAYER& player, double figure, bool leader)> value_text;
    // The leader's two summary lines; empty: none (the leader block moves down 10 pixels).
    std::function<std::pair<std::string, std::string>(PLAYER& player)> summary;
    int32_t value_column = 48;  // the width of the rows' value column
    bool action_menu = true;    // the right mouse button on a name opens the player's action menu
    bool rank_outs = false;     // innings are ranked on their whole innings and outs together
};

// The standard summary lines of a leader's batting and pitching totals as the list left them.
std::pair<std::string, std::string> batting_summary_lines(const PLAYER& player);
std::pair<std::string, std::string> pitching_summary_lines(const PLAYER& player);

// One box at (x, y) of the frame, bw x bh, with places rows; the user's club id marks his players red.
LEADER_BOX_WIDGETS add_leader_box(PANEL_FRAME& frame, const LEADER_CATEGORY_ROW& category, int32_t x, int32_t y,
                                  int32_t bw, int32_t bh, int32_t places, const LEADER_BOX_SOURCE& source,
                                  int32_t user_team_id);

// One view menu of a leader tab: label and the current choice's text as its caption, items of (text, value,
// separator before), the page as the owner of page_handle_callback. Ends the program when it cannot be made.
struct LEADER_MENU_ITEM {
    std::string text;
    int32_t value;
    bool separator;
};
WM_MENU* add_leader_menu(PANEL_FRAME& frame, intptr_t owner, int32_t x, const std::string& caption,
                         const std::vector<LEADER_MENU_ITEM>& items);
// The position menu's items and the caption text of a position (0: "Combined").
std::vector<LEADER_MENU_ITEM> leader_position_items();
std::string leader_position_text(int32_t position);
