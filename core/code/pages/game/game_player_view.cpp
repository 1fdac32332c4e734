// The player views of the live game screen: the frame, its tab table, "RETURN TO GAME", the game screen's
// header and the choice of view; the views themselves are the player page's tab builders.
#include "pages/game/game_player_view.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "browser/browser.h"
#include "browser/browser_panel.h"
#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/grid_rows.h"
#include "framework/page_base.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_fatigue.h"
#include "model/scouting/scouting_report.h"
#include "model/scouting/scouting_tasks.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/enum_calendar_texts.h"
#include "mytools/enum_stats_texts.h"
#include "pages/lists/profile_panel.h"
#include "pages/game/game_page.h"
#include "pages/game/game_screen_rules.h"
#include "pages/player/player_header.h"
#include "pages/player/player_page.h"
#include "pages/player/player_stats_view.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/engine_messages.h"
#include "zirk/folder.h"
#include "zirk/zirk_string.h"

namespace {

// Appends one entry to the flat tab table. The table has no nesting: an entry with sub false opens
// a group, and the entries with sub true after it belong to that group, so the order of the calls
// is the layout.
void add_tab(std::vector<PANEL_FRAME_TAB>& list, const std::string& caption, bool sub, int32_t id) {
    PANEL_FRAME_TAB tab;
    init_panel_frame_tab(tab, caption.c_str(), sub, id);
    list.push_back(tab);
}

// The season year of the player's league, else the world's year.
int32_t season_year(const PLAYER& player) {
    DATABASE* db = gs_game_database;
    if (db == nullptr) return 0;
    if (player.league_id > 0) return db->get_league_season_year(player.league_id);
    // Reached by a player whose league_id is 0 or less. Without a world the year is 0, and that 0
    // would then stand in the captions of the tabs.
    return db->world != nullptr ? db->world->current_date.year : 0;
}

// "Disabled List Status" as the game screen words it: his team or one of its affiliates has him on its list.
std::string game_disabled_list_text(const PLAYER& player, const TEAM* team) {
    if (team == nullptr || !team->is_on_disabled_list(player.id, false)) return "Not on DL";
    // The days left decide the wording: 12 gives "12 day(s) left", and 0 means that he is still on
    // the list but may come back. The 60-day note is added to either wording, as in "12 day(s)
    // left (60-day DL)".
    std::string text = player.injury_dl_left > 0 ? std::to_string(player.injury_dl_left) + " day(s) left"
                                                 : "On DL, eligible for return";
    if (player.is_on_dl60 != 0) text += " (60-day DL)";
    return text;
}

// The player's report page (written now by the report makers) in a browser panel over the whole view.
void build_report_page(GAME_PLAYER_VIEW& view) {
    const FOLDER* html = gs_game_database->get_folder(LEAGUE_FOLDER_HTML);
    const std::string root = html != nullptr ? html->get_os_path() : "";
    const std::string name = "player_" + std::to_string(view.player_id) + ".html";
    BROWSER_NAVIGATION& navigation = browser_navigation();
    // The flag is cleared before the link is opened, so that a true value afterwards can only come
    // from this call and not from an earlier request.
    navigation.pending = false;
    open_internal_link(root, "players/" + name);
    // The folder and name used when opening the link leaves no pending navigation. For player 57
    // that is "player_57.html" under "players".
    std::string folder = root + "/players";
    std::string shown = name;
    if (navigation.pending) {
        folder = navigation.folder;
        shown = navigation.name;
        // The request is used up here, so nothing that looks at the shared navigation later opens
        // the same page again.
        navigation.pending = false;
    }
    view.report_panel = new BROWSER_PANEL(folder, view.frame->get_centre_width(), view.frame->get_centre_height(),
                                          view.frame, BROWSER_PANEL_PLAIN, shown);
    view.frame->add_child(view.report_panel, true);
}

// The coaches who scout for the current manager's organisation: its scouting director and its scouts.
std::vector<const COACH*> organisation_scouts() {
    std::vector<const COACH*> scouts;
    DATABASE* db = gs_game_database;
    const HUMAN_MANAGER* manager = db != nullptr ? db->current_human_manager : nullptr;
    const TEAM* team = manager != nullptr && manager->team_id > 0 ? db->get_team(manager->team_id) : nullptr;
    // A manager of an affiliate uses the scouts of the parent club. The climb is a single step,
    // and if the parent cannot be found his own team stays in use.
    if (team != nullptr && team->parent_team_id > 0) {
        if (const TEAM* parent = db->get_team(team->parent_team_id)) team = parent;
    }
    if (team == nullptr) return scouts;
    // Walks one unbroken run of staff slots, from the head scout's to the fifth scout's, so the
    // result has the director first. This depends on the numbering of the slots: a new slot placed
    // between them would be taken for a scout too. A slot of 0 or less is empty and is skipped.
    for (int32_t slot = TEAM_STAFF_HEAD_SCOUT; slot < TEAM_STAFF_SCOUT_0 + 5; ++slot)
        if (const COACH* coach = team->staff[slot] > 0 ? db->get_coach(team->staff[slot]) : nullptr) scouts.push_back(coach);
    return scouts;
}

}  // namespace

// Makes the label at the right of the top bar, in the form "World - Manager (Club)". Each part
// drops out when it is lacking: no manager leaves the world's name alone, and no club leaves out
// the brackets.
std::string game_view_world_text() {
    DATABASE* db = gs_game_database;
    if (db == nullptr) return "";
    const std::string folder = db->get_league_folder_name().c_str();
    // The last three characters of the folder name are cut off: a name of ten characters keeps the
    // first seven. A name of three characters or fewer gives an empty text rather than a negative
    // length for substr.
    std::string text = folder.size() > 3 ? folder.substr(0, folder.size() - 3) : std::string();
    const HUMAN_MANAGER* manager = db->current_human_manager;
    if (manager == nullptr) return text;
    text += std::string(" - ") + manager->get_full_name(false).c_str();
    if (const TEAM* team = manager->team_id > 0 ? db->get_team(manager->team_id) : nullptr)
        text += std::string(" (") + team->name.c_str() + ")";
    return text;
}

// Adds the "Scout Player" menu to the foot of the frame, with two entries for each scout. It
// returns null, and adds nothing, when the organisation has no scouts. The frame must exist before
// the call, and build arranges the foot afterwards.
WM_MENU* GAME_PLAYER_VIEW::add_scout_assignment_menu(const PLAYER& player) {
    const std::vector<const COACH*> scouts = organisation_scouts();
    if (scouts.empty()) return nullptr;
    auto* menu = new WM_MENU(0, 0, 159, 20, get_style_set("PANEL_ACTION_BUTTON"), "Scout Player", WM_PLACE_ABOVE,
                             get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                             &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                             nullptr, nullptr, nullptr);
    menu->set_image(get_skin_image("MENU_ARROW_UP"));
    for (size_t i = 0; i < scouts.size(); ++i) {
        const std::string name = scouts[i]->get_full_name(false).c_str();
        // The scout's id travels inside the event number: coach 57 is sent as
        // GAME_EVENT_SCOUT_ASSIGNMENT + 57, or GAME_EVENT_SCOUT_NOW + 57 for the entry below.
        // handle_game_scouting_event subtracts the same base to find him again.
        menu->add_item(("Send " + name + " to scout " + player.get_last_name().c_str()).c_str(), 0, page_handle_callback,
                       GAME_EVENT_SCOUT_ASSIGNMENT + scouts[i]->id, false);
        menu->add_item((name + ": scout now").c_str(), 0, page_handle_callback, GAME_EVENT_SCOUT_NOW + scouts[i]->id,
                       i + 1 < scouts.size());
    }
    menu->place_popup();
    frame->add_bottom_object(menu);
    return menu;
}

// Carries out an entry of the scouts' menu. It returns 0 when the screen can stay as it is, which
// covers an unknown scout or player and a scout sent on his way, and WM_RESULT_RECREATE_AREA after
// "scout now", whose report can change the ratings on show.
int32_t handle_game_scouting_event(GAME_PAGE& page, int32_t event, int32_t player_id) {
    DATABASE* db = gs_game_database;
    // The two ranges of events are told apart by size alone, so the base for "now" must lie above
    // the assignment base by more than the highest coach id.
    const bool now = event > GAME_EVENT_SCOUT_NOW;
    COACH* scout = db != nullptr ? db->get_coach(event - (now ? GAME_EVENT_SCOUT_NOW : GAME_EVENT_SCOUT_ASSIGNMENT)) : nullptr;
    PLAYER* player = db != nullptr && player_id >= 1 && player_id <= db->players.get_count() ? db->get_player(player_id) : nullptr;
    if (scout == nullptr || player == nullptr) return 0;
    const std::string player_name = player->get_full_name(false).c_str();
    const std::string scout_name = scout->get_full_name(false).c_str();
    if (!now) {
        // A scout already on this player keeps his task; any other is sent for the days it takes him.
        const COACH_TASK& task = scout->current_task;
        if (task.busy != 0 && task.type == SCOUTING_TASK_PLAYER && task.data == player->id) {
            page.message("Information", player_name + " is already being scouted by " + scout_name + "!", 30000029);
            return 0;
        }
        scout_player(false, scout->id, player->id, false);
        return 0;
    }
    const SCOUTING_REPORT* report = db->find_scouting_report(scout->id, player->id);
    // A scout reports on the same player at most once a day through this entry. The test needs
    // both an earlier report and a world to take today's date from; otherwise he scouts again.
    if (report != nullptr && db->world != nullptr && report->date.is_same_day(db->world->current_date)) {
        page.message("Information", player_name + " was already scouted today by " + scout_name + "!", 30000029);
        return WM_RESULT_RECREATE_AREA;
    }
    // His report recorded again in the player's history, or a new one made now.
    scout_player(true, scout->id, player->id, false);
    // The scout who has just reported becomes the chosen one, so the rebuilt view shows the
    // ratings as he sees them. build reads this choice through show_ratings_of_chosen_scout.
    DATABASE::current_scout_id = scout->id;
    return WM_RESULT_RECREATE_AREA;
}

// Gives the club with its league in brackets. The level is named only outside level 1: a top club
// reads "Club (ABC)", while one lower down reads "Club (ABC, level)".
std::string game_team_text(const PLAYER& player) {
    DATABASE* db = gs_game_database;
    const TEAM* team = player.team_id > 0 ? db->get_team(player.team_id) : nullptr;
    if (team == nullptr) return "No Team";
    const LEAGUE* league = team->league_id > 0 ? db->get_league(team->league_id) : nullptr;
    std::string text = std::string(db->get_team_name(team->team_id, true).c_str()) + " (";
    if (league != nullptr) {
        text += league->abbr.c_str();
        if (league->league_level != 1)
            text += std::string(", ") + get_league_level_string(league->league_level, false).c_str();
    }
    return text + ")";
}

// Turns the readiness figure into the row's text and a level from 1 to 5, which the header panel
// turns into a style. The level is coarser than the words: "Exhausted" and "Tired" share level 2.
PLAYER_REST_TEXT game_rest_text(double rest) {
    PLAYER_REST_TEXT made;
    const char* word = rest < 10    ? "Totally Exhausted"
                       : rest < 35  ? "Exhausted"
                       : rest <= 50 ? "Tired"
                       : rest <= 75 ? "Slightly Tired"
                       : rest < 100 ? "Rested"
                                    : "Completely Rested";
    // Only the printed figure is rounded; the word and the level go by the exact value. A rest of
    // 99.7 therefore reads "100% - Rested" at level 4, and 9.6 reads "10% - Totally Exhausted" at
    // level 1.
    made.text = std::to_string(static_cast<long>(std::lround(rest))) + "% - " + word;
    made.level = rest < 10 ? 1 : rest <= 50 ? 2 : rest <= 75 ? 3 : rest < 100 ? 4 : 5;
    return made;
}

// Builds the table that PANEL_FRAME shows and whose ids build switches on. The heading of a group
// carries the id of its first sub tab, so choosing "Batting Stats" opens the career batting view.
// A new view needs an entry here and a case in build.
std::vector<PANEL_FRAME_TAB> game_player_view_tabs(const PLAYER& player) {
    const std::string year = std::to_string(season_year(player));
    std::vector<PANEL_FRAME_TAB> t;
    add_tab(t, "Profile", false, GAME_VIEW_PROFILE);
    add_tab(t, "Profile", true, GAME_VIEW_PROFILE);
    add_tab(t, "Contract Status", true, GAME_VIEW_CONTRACT);
    add_tab(t, "Scouting Reports", true, GAME_VIEW_SCOUTING);
    add_tab(t, "Ratings", false, GAME_VIEW_RATINGS);
    add_tab(t, "Batting Stats", false, GAME_VIEW_CAREER_BATTING);
    add_tab(t, "Career Batting Stats", true, GAME_VIEW_CAREER_BATTING);
    add_tab(t, year + " Batting Splits", true, GAME_VIEW_BATTING_SPLITS);
    add_tab(t, year + " Game Log", true, GAME_VIEW_BATTING_GAME_LOG);
    add_tab(t, "Batting vs. Pitchers", true, GAME_VIEW_BATTING_VS_PITCHERS);
    add_tab(t, "Streaks", true, GAME_VIEW_BATTING_STREAKS);
    add_tab(t, "Pitching Stats", false, GAME_VIEW_CAREER_PITCHING);
    add_tab(t, "Career Pitching Stats", true, GAME_VIEW_CAREER_PITCHING);
    add_tab(t, year + " Pitching Splits", true, GAME_VIEW_PITCHING_SPLITS);
    add_tab(t, year + " Opponents Batting Splits", true, GAME_VIEW_OPPONENT_SPLITS);
    add_tab(t, year + " Game Log", true, GAME_VIEW_PITCHING_GAME_LOG);
    add_tab(t, "Streaks", true, GAME_VIEW_PITCHING_STREAKS);
    add_tab(t, "Fielding Stats", false, GAME_VIEW_FIELDING);
    add_tab(t, year + " Fielding Stats", true, GAME_VIEW_FIELDING);
    add_tab(t, "Career Fielding Stats", true, GAME_VIEW_CAREER_FIELDING);
    // The real-life group comes as a whole: one batting or fielding line is enough to add all
    // three sub tabs, and without either kind the group is left out.
    if (player.lists().real_batting_lines.get_count() > 0 ||
        player.lists().real_fielding_lines.get_count() > 0) {
        add_tab(t, "Real Life Stats", false, GAME_VIEW_REAL_BATTING);
        add_tab(t, "Real Life Batting", true, GAME_VIEW_REAL_BATTING);
        add_tab(t, "Real Life Pitching", true, GAME_VIEW_REAL_PITCHING);
        add_tab(t, "Real Life Fielding", true, GAME_VIEW_REAL_FIELDING);
    }
    add_tab(t, "History", false, GAME_VIEW_ACCOMPLISHMENTS);
    add_tab(t, "Accomplishments", true, GAME_VIEW_ACCOMPLISHMENTS);
    add_tab(t, "VIZ Player Page", false, GAME_VIEW_REPORT_PAGE);
    return t;
}

// --- The header ----------------------------------------------------------------------------------------------

void GAME_PLAYER_VIEW::create_player_header_panel() {
    status_grid = nullptr;
    PLAYER* player = shown_player();
    if (player == nullptr || frame == nullptr) return;
    DATABASE* db = gs_game_database;
    if (player->retired != 0) db->load_retired_player(player);
    const WORLD* world = db->world;
    // The details panel is the one the player page uses; its row 14 is set here to the game
    // screen's own wording of the team.
    if (WEXO_PROFILE_PANEL_GRID* details = create_personal_details_panel(*player))
        details->set_text_row(game_team_text(*player).c_str(), 14, "Team", 0);

    const WM_STYLE_SET& grid_style = get_style_set("GRID_BLUE_LINES_FILL_LINES");
    const int32_t r = profile_row_height(grid_style);
    // The grid reaches down to the foot of the frame's centre but keeps room for at least one row.
    // With status_top 400 and rows of 18 pixels, a centre 600 high gives bottom 599 and 199 / 18 =
    // 11 rows; a centre 410 high gives bottom 418 and one row.
    const int32_t bottom = std::max(frame->get_centre_height() - 1, status_top + r);
    static const int16_t one_column[] = {1};
    WM_GRID* grid = add_framed_grid_with_rows(frame, 0, status_top, header_width, bottom, 1, one_column,
                                              std::max(1, (bottom - status_top) / r), grid_style,
                                              get_style_set("TABLE_SCROLLBAR"));
    if (grid == nullptr) return;
    add_player_status_line(*grid, "GRID_TITLE_LEFT", "Status");
    const TEAM* team = player->team_id > 0 ? db->get_team(player->team_id) : nullptr;
    // The first case that fits wins, so a player who is both injured and suspended shows only his
    // injury. "OK" needs neither an injury nor suspension games left.
    if (player->injury_is_injured != 0) {
        const bool day_to_day = player->injury_dtd_injury != 0;
        add_player_status_row(*grid, "Health Status", day_to_day ? "Day-to-Day" : "OUT",
                              day_to_day ? "GRID_ENTRY_LOW_VALUE" : "GRID_ENTRY_VERY_LOW_VALUE");
        add_player_status_line(*grid, "PANEL_PROFILE_LABEL", "Diagnosis");
        add_player_status_line(*grid, "GRID_ENTRY_RIGHT", player->get_injury_name().c_str());
        if (day_to_day) add_player_status_row(*grid, "Performance Loss", std::to_string(player->dtd_injury_effect) + "%");
        add_player_status_row(*grid, "Recovery Time",
                              player->injury_career_ending != 0 ? "Career Over!"
                                                                : get_duration_string(player->injury_left, true).c_str());
        add_player_status_row(*grid, "Disabled List Status", game_disabled_list_text(*player, team));
    } else if (player->suspended != 0 && player->suspension_games_left > 0) {
        add_player_status_row(*grid, "Roster Status", "SUSPENDED", "GRID_ENTRY_LOW_VALUE");
        add_player_status_row(*grid, "Duration", std::to_string(player->suspension_games_left) + " Games",
                              "GRID_ENTRY_LOW_VALUE");
    } else {
        add_player_status_row(*grid, "Health Status", "OK", "GRID_ENTRY_HIGH_VALUE");
    }
    // The row is left out when the world hides injury ratings; without a world it is shown.
    if (world == nullptr || world->hide_injury_rating == 0) {
        ZIRK_STRING durability;
        player->get_durability_text(durability);
        static const char* const styles[] = {"GRID_ENTRY_VERY_HIGH_VALUE", "GRID_ENTRY_HIGH_VALUE", "GRID_ENTRY_RIGHT",
                                             "GRID_ENTRY_LOW_VALUE", "GRID_ENTRY_VERY_LOW_VALUE"};
        const int32_t kind = player->get_durability_class();
        // Classes 1 to 5 pick the styles from best to worst. A class outside that range passes
        // null instead of reading past the table.
        add_player_status_row(*grid, "Injury History", durability.c_str(), kind >= 1 && kind <= 5 ? styles[kind - 1] : nullptr);
    }
    // This row and the next one test different fields: the rest status goes by game_position, the
    // pitches of the last six days by position, where 1 is the pitcher. A player can have either
    // row, both or neither.
    if (player->game_position == 0) {
        FATIGUE_STATE state;
        player->get_fatigue_state(state, false);
        const PLAYER_REST_TEXT rest = game_rest_text(state.readiness);
        add_player_status_row(*grid, "Rest Status", rest.text, level_style(rest.level));
    }
    if (player->position == 1) add_pitches_of_six_days_rows(*grid, *player);
    frame->add_child(grid, true);
    status_grid = grid;
}

// --- The frame and the views ---------------------------------------------------------------------------------

void GAME_PLAYER_VIEW::build(WM_PAGE_BASE& page) {
    PLAYER* player = shown_player();
    if (player == nullptr) return;
    if (player->retired != 0) gs_game_database->load_retired_player(player);
    // His ratings as the chosen scout knows them, as on his page.
    show_ratings_of_chosen_scout(*player);
    if (player->team_id > 0) {
        // The starting league for the projected role, which PLAYER_EVENT_ROLE_LEAGUE can change
        // later. For a player without a team, league_id keeps the value it had.
        if (const TEAM* team = gs_game_database->get_team(player->team_id)) league_id = team->league_id;
    }
    tabs = game_player_view_tabs(*player);
    const int32_t w = page.get_width() > 0 ? page.get_width() : 1024;
    const int32_t h = page.get_height() > 0 ? page.get_height() : 768;
    // The bottom bar is at least one pixel high, and the frame ends just above it. With h 768 and
    // a bar of 40, the frame runs from y 36 to 727 and the bar from 728 to 767.
    const int32_t bar = std::max(get_skin_constant("LOWER_AREA_HEIGHT"), 1);
    const auto page_label = [&](const char* style, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const std::string& text) {
        auto* made = new WM_SCRIPT(get_style_set(style), x1, y1, x2, y2, text.c_str());
        page.add_child(made, true);
        return made;
    };
    // The top bar: the saved world's name with the manager and his club at the right, the player's name at the left.
    page_label("GAME_SCREEN_TOP_BAR", 0, 0, w - 1, 31, "");
    WM_SCRIPT* world = page_label("DEFAULT", w - 500, 0, w - 8, 31, game_view_world_text());
    // The left flag is taken out before the right one goes in, so the label does not carry both
    // alignments.
    world->label_flags = (world->label_flags & ~WM_LABEL_LEFT) | WM_LABEL_RIGHT;
    page_label("DEFAULT", 22, 4, w - 1, 31, player->get_full_name(false).c_str())->label_flags |= WM_LABEL_LEFT;
    // tabs is a member of the view and not a local, so the array handed over here lives as long as
    // the view does.
    frame = new PANEL_FRAME(skin_holder(), 0, 36, w - 1, h - bar - 1, nullptr, tabs.data(),
                            static_cast<int32_t>(tabs.size()), view_id, PANEL_FRAME_BOTTOM_HOLDERS, "GAME",
                            page_handle_callback, 0);
    page.add_child(frame, true);
    const std::string title = std::string(player_title_position(*player)) + " " + player->get_full_name(true).c_str() +
                              " (#" + std::to_string(player->uniform_number) + ")";
    frame->set_title_text(title.c_str());
    // Whose scouting the ratings show, on the views that show ratings.
    if (frame->selected_id == GAME_VIEW_PROFILE || frame->selected_id == GAME_VIEW_RATINGS) add_scouting_menu(*player, false);
    // The frame's foot: the shortlist, the scouts' assignments and "RETURN TO GAME".
    const HUMAN_MANAGER* manager = gs_game_database->current_human_manager;
    // One test sets both the button's event and its caption, which keeps them in step. The click
    // changes the list and rebuilds the area, and the button then comes back with the opposite
    // pair.
    const bool listed = manager != nullptr && manager->is_shortlisted(player->id);
    shortlist_button = new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"),
                                     listed ? PLAYER_EVENT_UNSHORTLIST : PLAYER_EVENT_SHORTLIST, page_handle_callback, 0,
                                     0, -1, -1, listed ? "Unshortlist" : "Shortlist", nullptr, 0, WM_BUTTON_CLICK);
    if (shortlist_button == nullptr) fatal_error_exit("GAME_PAGE::create_page - unable to create a button");
    frame->add_bottom_object(shortlist_button);
    scout_menu = add_scout_assignment_menu(*player);
    return_button = new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), GS_RETURN_TO_GAME, page_handle_callback, 0, 0,
                                  -1, -1, "RETURN TO GAME", nullptr, 0, WM_BUTTON_CLICK);
    frame->add_bottom_object(return_button);
    // Comes after the last add_bottom_object, because the row is laid out from the objects it
    // holds by then.
    frame->arrange_bottom_objects();
    // The bottom bar of the game screen, its own "RETURN TO GAME" at the left.
    WM_SCRIPT* strip = page_label("GAME_SCREEN_BOTTOM_BAR", 0, h - bar, w - 1, h - 1, "");
    add_game_button(*strip, "GAME_SCREEN_BOTTOM_BUTTON", GS_RETURN_TO_GAME, 8, 8, -1, bar - 5, "RETURN TO GAME");

    PLAYER_STATS_VIEW& choice = player_stats_view();
    switch (frame->selected_id) {
    case GAME_VIEW_PROFILE: create_profile_tab(); break;
    case GAME_VIEW_CONTRACT: create_contract_status_tab(); break;
    case GAME_VIEW_SCOUTING: create_scouting_reports_tab(); break;
    case GAME_VIEW_RATINGS: create_ratings_tab(true); break;
    case GAME_VIEW_CAREER_BATTING:
        // The choice is shared by the statistics views and outlives the page. A view number above
        // 1, left by another table, is put back to 0 before this tab's builder runs; the fielding
        // and real-life batting cases do the same.
        if (choice.view > 1) choice.view = 0;
        create_player_batting_stats_tab(false, false);
        break;
    case GAME_VIEW_REAL_BATTING:
        if (choice.view > 1) choice.view = 0;
        create_player_batting_stats_tab(true, false);
        break;
    case GAME_VIEW_BATTING_SPLITS: create_player_batting_splits_tab(); break;
    case GAME_VIEW_BATTING_GAME_LOG: create_player_batting_game_log_tab(); break;
    case GAME_VIEW_BATTING_VS_PITCHERS: create_player_batting_vs_pitchers_tab(); break;
    case GAME_VIEW_BATTING_STREAKS: create_player_hitting_streaks_tab(); break;
    case GAME_VIEW_CAREER_PITCHING: create_player_pitching_stats_tab(false, false); break;
    case GAME_VIEW_REAL_PITCHING: create_player_pitching_stats_tab(true, false); break;
    case GAME_VIEW_PITCHING_SPLITS: create_player_pitching_splits_tab(); break;
    case GAME_VIEW_OPPONENT_SPLITS: create_player_opponents_batting_splits_tab(); break;
    case GAME_VIEW_PITCHING_GAME_LOG: create_player_pitching_game_log_tab(); break;
    case GAME_VIEW_PITCHING_STREAKS: create_player_pitching_streaks_tab(); break;
    case GAME_VIEW_FIELDING:
        if (choice.view > 1) choice.view = 0;
        create_player_fielding_stats_tab(false, false, false);
        break;
    case GAME_VIEW_CAREER_FIELDING:
        if (choice.view > 1) choice.view = 0;
        create_player_fielding_stats_tab(true, false, false);
        break;
    case GAME_VIEW_REAL_FIELDING:
        if (choice.view > 1) choice.view = 0;
        create_player_fielding_stats_tab(true, true, false);
        break;
    case GAME_VIEW_ACCOMPLISHMENTS: create_history_tab(); break;
    case GAME_VIEW_REPORT_PAGE: build_report_page(*this); break;
    default: create_player_header_panel(); break;  // a view of no tab (the real-life views of a player without them)
    }
    // Runs last, since it works on the grids that the chosen view has just put under the frame.
    fit_grid_columns_to_figures_under(*frame);
}

namespace {

// The views' links go to the program-wide commands, which open their pages in the ordinary areas hidden behind
// the game. Inside the game screen a player's link shows him here instead (the page's handler); a link to a
// team, a coach, a nation or another page has no place to open and is disabled.
void route_links_to_game_screen(WM_SCREEN_OBJECT* object) {
    if (object == nullptr) return;
    // Only buttons that still report to the program-wide handler are touched. The foot's buttons
    // and the menus of the page already use page_handle_callback and pass through unchanged.
    if (auto* link = dynamic_cast<WM_BUTTON*>(object); link != nullptr && link->callback == global_handle_callback) {
        switch (link->user_data) {
            // Only the receiver changes. The button still sends GLOBAL_OPEN_PLAYER with its
            // player, which handle_game_player_view_event answers by opening him inside the game
            // screen.
            case GLOBAL_OPEN_PLAYER: link->callback = page_handle_callback; break;
            case GLOBAL_OPEN_TEAM:
            case GLOBAL_OPEN_LINK:
            case GLOBAL_OPEN_COACH:
            case GLOBAL_OPEN_NATION:
            case GLOBAL_OPEN_MANAGER_HOME:
            case GLOBAL_OPEN_PAGE: link->set_enabled(false); break;
            default: break;
        }
    }
    for (WM_SCREEN_OBJECT* child : object->get_children()) route_links_to_game_screen(child);
    // The cells of a grid are walked separately from its children, so that links inside tables are
    // reached too. A cell without an object ends at the null test above.
    if (auto* grid = dynamic_cast<WM_GRID*>(object))
        for (int32_t row = 0; row < grid->get_row_count(); ++row)
            for (int32_t column = 0; column < 32; ++column)
                route_links_to_game_screen(grid->get_cell(row, column));
}

}  // namespace

// Makes the view for the page's player and view id; the page owns it, and a new view replaces the
// one before. The live game's id is set before build, so it is in place when the tab builders run.
void build_game_player_view(GAME_PAGE& page) {
    page.player_view = std::make_unique<GAME_PLAYER_VIEW>(page.shown_player_id, page.player_view_id);
    if (page.game != nullptr && page.game->scheduled_game != nullptr)
        page.player_view->live_game_id = page.game->scheduled_game->game_id;
    page.player_view->build(page);
    // The page keeps the same frame pointer as the view, because the event handler compares the
    // sender with it to recognise a click on a tab.
    page.frame = page.player_view->frame;
    // Must follow build, as it walks the finished objects. It starts at the frame, so the bars
    // outside it are not visited.
    route_links_to_game_screen(page.frame);
}

int32_t open_game_player_view(GAME_PAGE& page, int32_t player_id, int32_t view, int32_t return_mode) {
    auto* next = new GAME_PAGE(GAME_MODE_PLAYER, std::move(page.game), std::move(page.state));
    next->shown_player_id = player_id;
    next->player_view_id = view;
    next->return_mode = return_mode;
    PLAYER_STATS_VIEW& choice = player_stats_view();
    // These two choices start afresh at each opening, and a change of tab counts as one because it
    // comes through here as well. choice.view is kept, which is why build checks its range.
    choice.double_split = 1;
    choice.versus_team = 0;
    return WM_RESULT_SWITCH;
}

// Handles the events of the player view and the player links of the other game screens. It returns
// -1 for an event that is not its own, 0 when nothing needs redrawing, and otherwise the result
// that rebuilds the area or switches the page.
int32_t handle_game_player_view_event(GAME_PAGE& page, WM_SCREEN_OBJECT* object, int32_t event, intptr_t value) {
    // A page whose game has been moved to its successor handles nothing more.
    if (page.game == nullptr) return -1;
    const bool shown = page.screen_mode == GAME_MODE_PLAYER;
    // Tested before the check on the screen mode, so that a player can be opened from any mode of
    // the game screen.
    if (event == GLOBAL_PLAYER_ACTIONS || event == GLOBAL_OPEN_PLAYER) {
        DATABASE* db = gs_game_database;
        const auto id = static_cast<int32_t>(value);
        if (db == nullptr || id < 1 || id > db->players.get_count()) return 0;
        // From another mode, that mode is remembered as the way back. From a player view the
        // earlier mode is passed on: going from the game to one player and then to a second,
        // "RETURN TO GAME" still leads to the game and not to the first player.
        return open_game_player_view(page, id, GAME_VIEW_PROFILE, shown ? page.return_mode : page.screen_mode);
    }
    if (!shown) return -1;
    // The frame itself as sender means that another tab was chosen. The same player is opened
    // again with the new view and the same way back.
    if (object != nullptr && object == page.frame && page.frame != nullptr)
        return open_game_player_view(page, page.shown_player_id, page.frame->selected_id, page.return_mode);
    // The scout whose reports the ratings show: the association, or a scout of the manager's.
    if (event == PLAYER_EVENT_SCOUT_ASSOCIATION ||
        (event > PLAYER_EVENT_SCOUT_DIRECTOR && event < PLAYER_EVENT_SCOUT_DIRECTOR + 1000000)) {
        // The association is stored as -1, a scout as his id: PLAYER_EVENT_SCOUT_DIRECTOR + 57
        // gives 57. The base alone names nobody and falls outside the range tested above.
        DATABASE::current_scout_id = event == PLAYER_EVENT_SCOUT_ASSOCIATION ? -1 : event - PLAYER_EVENT_SCOUT_DIRECTOR;
        return WM_RESULT_RECREATE_AREA;
    }
    // One range covers both kinds of scouting event, from just above the assignment base to the
    // end of the "now" ids; the handler tells them apart.
    if (event > GAME_EVENT_SCOUT_ASSIGNMENT && event < GAME_EVENT_SCOUT_NOW + 1000000)
        return handle_game_scouting_event(page, event, page.shown_player_id);
    switch (event) {
    case GS_RETURN_TO_GAME:
        // The new page takes over the game and its state in the remembered mode, so play goes on
        // from where it stood.
        new GAME_PAGE(page.return_mode, std::move(page.game), std::move(page.state));
        return WM_RESULT_SWITCH;
    case PLAYER_EVENT_SHORTLIST:
    case PLAYER_EVENT_UNSHORTLIST:
        if (HUMAN_MANAGER* manager = gs_game_database->current_human_manager) {
            if (event == PLAYER_EVENT_SHORTLIST) {
                manager->add_to_shortlist(page.shown_player_id);
            } else {
                manager->remove_from_shortlist(page.shown_player_id);
            }
        }
        // The rebuild gives the button its new caption and event. Without a manager no list
        // changes, but the area is rebuilt all the same.
        return WM_RESULT_RECREATE_AREA;
    case PLAYER_EVENT_STATS_CHOICE:
        return choose_player_stats(static_cast<int32_t>(value)) ? WM_RESULT_RECREATE_AREA : 0;
    case PLAYER_EVENT_ROLE_LEAGUE:
        if (page.player_view != nullptr) {
            // Only the projected role depends on this choice, so it is updated in place and the
            // area is not rebuilt. Building the view again sets the league back to that of the
            // player's team, if he has one.
            page.player_view->league_id = static_cast<int32_t>(value);
            page.player_view->update_projected_role();
        }
        return 0;
    default: return 0;
    }
}
