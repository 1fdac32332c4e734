// SMALL_PLAYER_LIST_PANEL: the compact roster list beside the team, draft and transaction pages: one
// drop-down picks the list of the team's organisation (active roster, 40-man roster, reserve roster,
// disabled list, an affiliate's active roster, waivers, players designated for assignment, trading
// block, untouchable players), a second one switches between statistics and ratings, and a scrolling
// grid lists the players. Names open the player's page (the right button his action menu) and carry
// the drag data of the roster moves; an optional first column of check boxes fills the database's
// selection of players. The caller keeps the state so the choice survives a rebuilt page.
#pragma once

#include <cstdint>

#include "wm_button.h"
#include "wm_screen_object.h"
#include "zirk/ptrarray.h"

class PLAYER;
class TEAM;
class WM_GRID;
class WM_LIST_BOX;
class WM_SCRIPT;

// The lists of the drop-down; 9 to 28 are the active rosters of affiliate slots 0 to 19.
enum SMALL_LIST_KIND : int16_t {
    SMALL_LIST_ACTIVE_ROSTER = 1,
    SMALL_LIST_40_MAN_ROSTER = 2,
    SMALL_LIST_DISABLED_LIST = 3,
    SMALL_LIST_RESERVE_ROSTER = 4,
    SMALL_LIST_WAIVERS = 5,
    SMALL_LIST_DESIGNATED = 6,
    SMALL_LIST_TRADING_BLOCK = 7,
    SMALL_LIST_UNTOUCHABLE = 8,
    SMALL_LIST_FIRST_AFFILIATE = 9,
    SMALL_LIST_LAST_AFFILIATE = 28,
};

// The drop call-back of the names in this list and in the player list panel, installed by the pages that
// take roster moves (the lists cannot see them); the names carry the player id and the list kind. Without
// one a drop only tells that roster moves are not available here.
void set_small_list_drop_handler(WM_DRAG_CALLBACK handler);
WM_DRAG_CALLBACK small_list_drop_handler();
// The drag events a dragged player name reports: its start (which names a dragged selection "n Players"), a
// release at its place, over another object and over itself.
constexpr uint8_t PLAYER_NAME_DRAG_EVENTS = 1 | 2 | 4 | 8;

// Kept by the creator (normally a static of its page).
struct SMALL_LIST_STATE {
    int16_t list_kind = SMALL_LIST_ACTIVE_ROSTER;
    uint8_t show_statistics = 1;
    int16_t scroll_position = -1;  // the grid's first visible row; negative: leave the grid where it is
};

class SMALL_PLAYER_LIST_PANEL : public WM_SCREEN_OBJECT {
public:
    // Corners inclusive, in the parent's coordinates; a list kind of 0 becomes the active roster.
    SMALL_PLAYER_LIST_PANEL(int32_t left, int32_t top, int32_t right, int32_t bottom, TEAM* team,
                            SMALL_LIST_STATE* state, uint8_t selectable);
    ~SMALL_PLAYER_LIST_PANEL() override;

    int32_t monitor() override;
    // Fills the players of the state's list kind and refreshes their status codes.
    void collect_players();
    bool create_objects();
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t panel, intptr_t user_value);
    // Keeps the list on the state's kind: its selection box stays disabled, also over rebuilds.
    void lock_kind();

    WM_LIST_BOX* kind_list = nullptr;
    WM_LIST_BOX* mode_list = nullptr;
    int16_t left = 0;
    int16_t top = 0;
    int16_t right = 0;
    int16_t bottom = 0;
    int16_t height_less_one = 0;
    int16_t width_less_one = 0;
    SMALL_LIST_STATE* state = nullptr;
    uint8_t rebuild_requested = 0;
    uint8_t all_selected = 0;
    uint8_t selectable = 0;
    uint8_t kind_locked = 0;  // set: the list kind box is disabled (call lock_kind after construction)
    WM_SCRIPT* background = nullptr;
    PTRARRAY players{50, 50};
    TEAM* team = nullptr;
    TEAM* affiliate = nullptr;
    WM_GRID* grid = nullptr;

private:
    // The grid's scroll position the state last took: a scroll by the user goes into the state at once (the
    // page builds its next panel before this one is freed).
    int32_t seen_scroll = -1;
    void add_kind_items();
    void add_row(int32_t row, PLAYER& player);
};
