// The player views of the live game screen: a click on a player's name shows him in place of the game, in a
// tabbed frame of views (profile, contract status, scouting reports, ratings, statistics, splits, game logs,
// streaks, batting against pitchers, real-life lines, accomplishments) with "RETURN TO GAME" below it. The
// views are the player page's tabs, built by the same builders into the game screen's frame; the header is the
// game screen's own (no rest status while he plays in this game, the pitch counts of every pitcher), and the
// builders follow the game screen's layout where it differs from the page's (game_screen_view()).
// Every change of view builds a new game screen that takes the running game over; the views read players and
// records and never touch the game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/panel_frame.h"
#include "pages/player/player_tab_builder.h"

class BROWSER_PANEL;
class GAME_PAGE;
class WM_PAGE_BASE;
class WM_BUTTON;
class WM_GRID;
class WM_MENU;
class WM_SCREEN_OBJECT;

// The view ids: the tab item ids of the frame.
enum GAME_PLAYER_VIEW_ID : int32_t {
    GAME_VIEW_PROFILE = 1,
    GAME_VIEW_CONTRACT = 2,
    GAME_VIEW_SCOUTING = 3,
    GAME_VIEW_RATINGS = 4,
    GAME_VIEW_CAREER_BATTING = 5,
    GAME_VIEW_BATTING_SPLITS = 6,
    GAME_VIEW_BATTING_GAME_LOG = 7,
    GAME_VIEW_BATTING_VS_PITCHERS = 8,
    GAME_VIEW_BATTING_STREAKS = 9,
    GAME_VIEW_CAREER_PITCHING = 10,
    GAME_VIEW_PITCHING_SPLITS = 11,
    GAME_VIEW_OPPONENT_SPLITS = 12,
    GAME_VIEW_PITCHING_GAME_LOG = 13,
    GAME_VIEW_PITCHING_STREAKS = 14,
    GAME_VIEW_FIELDING = 15,
    GAME_VIEW_CAREER_FIELDING = 16,
    GAME_VIEW_REAL_BATTING = 17,
    GAME_VIEW_REAL_PITCHING = 18,
    GAME_VIEW_REAL_FIELDING = 19,
    GAME_VIEW_ACCOMPLISHMENTS = 23,
    GAME_VIEW_REPORT_PAGE = 25,
};

// The tab table of the views: 23 items, 27 when the player has real-life batting or fielding lines. The
// dated captions carry the season year of his league (the world's year without one).
std::vector<PANEL_FRAME_TAB> game_player_view_tabs(const PLAYER& player);

// The events of the views' "Scout Player" menu: a scouting assignment of the scout (+ his coach id) and the
// scouting of the player by him at once (+ his coach id).
enum GAME_PLAYER_VIEW_EVENT : int32_t {
    GAME_EVENT_SCOUT_ASSIGNMENT = 3000000,
    GAME_EVENT_SCOUT_NOW = 4000000,
};

// The top bar's text: the saved world's name (its folder's name without the last three letters), " - ", the
// current manager's name and, with a club, " (" its name ")".
std::string game_view_world_text();
// A scout of the "Scout Player" menu for the shown player: an assignment (the scout already on him is told so:
// " is already being scouted by "), or a report now (one of today is told: " was already scouted today by ";
// his ratings are then shown by that scout). The frame result.
int32_t handle_game_scouting_event(GAME_PAGE& page, int32_t event, int32_t player_id);

struct PLAYER_REST_TEXT;
// The header's "Team": the club's name with its nickname and, in brackets, its league's abbreviation and, below
// the major leagues, the league's short level; "No Team" without a club.
std::string game_team_text(const PLAYER& player);
// The header's "Rest Status" of a rested share in percent: the share rounded half away from zero, "% - " and
// its word ("Tired" up to 50, "Completely Rested" from 100), with its grade 1..5.
PLAYER_REST_TEXT game_rest_text(double rest);

class GAME_PLAYER_VIEW : public PLAYER_TAB_BUILDER {
public:
    GAME_PLAYER_VIEW(int32_t player, int32_t view) : view_id(view) {
        player_id = player;
        history_editable = false;  // the game screen only shows the history
    }

    // The frame with the tab table, "RETURN TO GAME" and the chosen view, into the page's area.
    void build(WM_PAGE_BASE& page);
    // Personal details, then the status block: health, injury history, rest (unless he holds a position in
    // the game being played) and a pitcher's pitches of the last six days.
    void create_player_header_panel() override;
    // The game screen's profile asks more experience at P than the player page does.
    int32_t pitcher_row_experience() const override { return 150; }
    bool game_screen_view() const override { return true; }

    // The frame's foot: the menu of the organisation's scouts, each sent to scout him (event
    // GAME_EVENT_SCOUT_ASSIGNMENT + his id) or scouting him now (GAME_EVENT_SCOUT_NOW + his id); none without
    // scouts.
    WM_MENU* add_scout_assignment_menu(const PLAYER& player);

    int32_t view_id = GAME_VIEW_PROFILE;
    std::vector<PANEL_FRAME_TAB> tabs;
    WM_BUTTON* return_button = nullptr;
    WM_BUTTON* shortlist_button = nullptr;  // "Shortlist" (201) or "Unshortlist" (202)
    WM_MENU* scout_menu = nullptr;
    WM_GRID* status_grid = nullptr;
    BROWSER_PANEL* report_panel = nullptr;  // the report page's panel of the "VIZ Player Page" view
};

// Builds the page's player view (the page is in GAME_MODE_PLAYER).
void build_game_player_view(GAME_PAGE& page);
// The new game screen showing the player on the view; it takes the game over and returns to return_mode.
// A new screen shows every opponent again and no second split. Returns the frame result.
int32_t open_game_player_view(GAME_PAGE& page, int32_t player_id, int32_t view, int32_t return_mode);
// What the views do with an event of the page: a click on a player's name (in any mode) opens him; in the
// views a tab opens its view, a menu entry changes the statistics choices, "RETURN TO GAME" gives the game
// back in the mode it was left in. -1 when the event is not theirs.
int32_t handle_game_player_view_event(GAME_PAGE& page, WM_SCREEN_OBJECT* object, int32_t event, intptr_t value);
