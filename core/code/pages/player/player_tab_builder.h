// PLAYER_TAB_BUILDER: the tabs that show one player - the header, profile, contract and status, scouting
// reports, ratings, the statistics tables, splits, game logs, streaks and history - built into the centre of
// a panel frame. The player page builds them under its own tab list; the live game screen builds the same
// tabs in place of the game. A builder keeps nothing between builds but the widgets of the last one.
#pragma once

#include <cstdint>
#include <string>

class PANEL_FRAME;
class PLAYER;
class TEXT_BOX_BASE;
class WM_GRID;
class WM_MENU;
class WM_SCRIPT;
class WM_STYLE_SET;
class WEXO_PROFILE_PANEL_GRID;

// Puts into the player's shown ratings what the chosen scout (DATABASE::current_scout_id) knows of him; when
// that scout has no report on him, the first of the current manager's scouting director and scouts who has one
// becomes the chosen scout, else the association.
void show_ratings_of_chosen_scout(PLAYER& player);
// The same without changing the choice: the first report of the chosen scout, the manager's scouting director
// and scouts, else the association's (the live game shows every player of the game so).
void show_best_known_ratings(PLAYER& player);

class PLAYER_TAB_BUILDER {
public:
    virtual ~PLAYER_TAB_BUILDER() = default;

    // The player the id names (a retired player paged in), or null.
    PLAYER* shown_player() const;
    // The header every tab starts with (personal details, then the status block).
    virtual void create_player_header_panel();
    // The height the streaks tables share (half of it each).
    virtual int32_t area_height();
    // A tab other than the profile is shown: the projected role stands after its list (and on the Editor
    // tab beside a caption of its own) and reads ":  " first.
    virtual bool role_after_its_list() const { return false; }
    // Without the personality layout, a player who is no pitcher shows his rating at P from this much
    // experience at the position on.
    virtual int32_t pitcher_row_experience() const { return 100; }
    // The tabs are the live game screen's player views, whose layout differs from the player page's in places
    // (the contract's status rows, the profile's grades and role, the scouting box, the game logs' cells).
    virtual bool game_screen_view() const { return false; }

    // The title bar's menu "Ratings Scouted by: ..." (with the complete scouting system): the association and,
    // when he has a report on the player, the current manager's scouting director. Its items send 220 (the
    // association) and 2000000 + the scout's coach id through the page's call-back.
    // The live game's views name the director without his role.
    WM_MENU* add_scouting_menu(PLAYER& player, bool with_role = true);

    void create_profile_tab();
    void create_contract_status_tab();
    // The Ratings tab; game_screen_view: the live game screen's ratings view of the player (the ratings' full
    // names, no projected role, the other ratings in the three columns of the pitch rows).
    void create_ratings_tab(bool game_screen_view = false);
    void create_scouting_reports_tab();
    void create_history_tab();
    void save_history_text();
    // The pitcher's starter grade in the chosen league, into the role label.
    void update_projected_role();
    // The statistics tabs. Real-life and neutralized: the player's historical lines.
    void create_player_batting_stats_tab(bool real_life, bool neutralized);
    void create_player_pitching_stats_tab(bool real_life, bool neutralized);
    void create_player_fielding_stats_tab(bool career, bool real_life, bool neutralized);
    void create_player_batting_splits_tab();
    void create_player_pitching_splits_tab();
    void create_player_opponents_batting_splits_tab();
    void create_player_batting_game_log_tab();
    void create_player_pitching_game_log_tab();
    void create_player_batting_vs_pitchers_tab();
    void create_player_hitting_streaks_tab();
    void create_player_pitching_streaks_tab();
    // The shared frame of the statistics tabs: the header on the left, the menus in one row at the top of
    // the rest, the table below them. begin_stats_tab builds the header and returns the player (null:
    // nothing more is built).
    PLAYER* begin_stats_tab();
    WM_MENU* add_stats_menu(const char* caption);
    WM_MENU* add_level_menu();
    // A table of the statistics style from top to the bottom of the content area, its caption row
    // written: captions[i] over a column of widths[i] (negative: pixels, positive: a share); the first
    // text_columns captions are texts (in text_style), the rest numbers.
    WM_GRID* add_stats_grid(int32_t top, int32_t columns, const char* const* captions, const int16_t* widths,
                            int32_t text_columns, const char* text_style = "GRID_TITLE");
    // The skin's profile row height, or the row height of the grid style when the skin lacks it.
    static int32_t profile_row_height(const WM_STYLE_SET& grid_style);
    // The "Personal Details" panel at the top left of the frame; sets the header's rows, width and the
    // status block's top. Returns the panel.
    WEXO_PROFILE_PANEL_GRID* create_personal_details_panel(PLAYER& player);

    // --- Fields ----------------------------------------------------------------------------------
    int32_t player_id = -1;
    int32_t league_id = 0;  // the league whose projected role the profile and ratings show
    // The scheduled game being played on the screen that shows the tabs (0: none): its game log row has
    // no result yet.
    int32_t live_game_id = 0;
    PANEL_FRAME* frame = nullptr;
    uint8_t history_edit_mode = 0;
    bool history_editable = true;  // the History tab offers "Edit History"
    std::string history_text;
    // Set by the header for the tabs beside it.
    int32_t header_rows = 18;
    int32_t header_width = 0;
    int32_t status_top = 0;
    WM_SCRIPT* role_label = nullptr;
    // The Scouting Reports tab's box: its title and the text shown.
    std::string report_title;
    std::string report_body;
    // The History tab's text box while the history is edited.
    TEXT_BOX_BASE* history_box = nullptr;
    // The grid that scrolls a history taller than its box (null: the text fits).
    WM_GRID* history_scroll_grid = nullptr;
    // The statistics tabs' content area and menus.
    int32_t stats_x = 0;
    int32_t stats_width = 0;
    int32_t stats_menu_x = 0;
    WM_MENU* view_menu = nullptr;
    WM_MENU* level_menu = nullptr;
    WM_MENU* split_menu = nullptr;
    WM_MENU* team_menu = nullptr;
    WM_GRID* stats_grid = nullptr;  // the statistics table shown
};
