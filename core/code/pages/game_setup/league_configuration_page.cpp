/*
 * Builds the page that edits one league's sub-leagues, divisions and teams, and carries out the
 * edits its controls report. create_page puts up the frame and the league menu and, in two league
 * states, hands over to build_structure_editor, which fills a grid from the current database. Each
 * control carries an event number and a value, and handle_page decodes that pair, so both sides
 * must agree on the encoding. Structure changes go to the league edit functions and then request a
 * refresh, which keeps the grid from showing stale indices. Deletions take two events: the first
 * stores its subject in pending_value and asks, the second acts on it.
 */
#include "pages/game_setup/league_configuration_page.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "browser/help_engine.h"
#include "creation/team_creation.h"
#include "database/database.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/league_structure_edits.h"
#include "model/league/sub_league.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/new_game/import_historical_dialog.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"

namespace {

constexpr int32_t LEAGUE_CONFIGURATION_PAGE_ROW_HEIGHT = 22;
constexpr const char* WARNING = "WARNING: After changing the structure you may have to rebuild the schedule!";

WM_SCRIPT* label(const std::string& text, const char* style = "GRID_ENTRY_LEFT") {
    return new WM_SCRIPT(get_style_set(style), 0, 0, 10, 10, text.c_str());
}

// The event and value given here are what handle_page later receives, so value must hold all that
// the handler needs to find its subject.
WM_BUTTON* button(const char* caption, int32_t event, intptr_t value) {
    return new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), event, page_handle_callback, 0, 0, 10, 10, caption, nullptr,
                         value, WM_BUTTON_CLICK);
}

WM_TEXT_EDIT* field(int32_t event, intptr_t value, const char* text, int32_t max_length, bool every_change) {
    auto* made = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), event, page_handle_callback, 0, 0, 120, max_length,
                                  text, value);
    // With every_change set, handle_page hears of each edit while the user types. Division names
    // use this; team fields do not, hence the hint about ENTER in the grid's first row.
    made->notify_changes = every_change ? 1 : 0;
    return made;
}

WM_MENU* menu(const char* caption) {
    auto* made = new WM_MENU(0, 0, -1, -1, get_style_set("PANEL_BUTTON_MENU"), caption, WM_PLACE_BELOW,
                             get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                             &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                             &get_style_set("PANEL_MENU_SCROLL_UP"), &get_style_set("PANEL_MENU_SCROLL_DOWN"), nullptr);
    made->set_image(get_skin_image("MENU_ARROW_DOWN"));
    return made;
}

// Appends one row, with as many columns as there are cells. A null cell leaves its column empty.
// The caller passes new objects and must not use them afterwards, since one that the grid refuses
// is deleted here.
void add_row(WM_GRID& grid, const std::vector<WM_SCREEN_OBJECT*>& cells) {
    // Read before anything is placed: the old row count is the index of the new row, so a grid
    // with 3 rows gets its next cells at row 3.
    const int32_t row = grid.get_row_count();
    grid.set_row_layout(static_cast<int32_t>(cells.size()), nullptr);
    bool any = false;
    for (size_t column = 0; column < cells.size(); ++column) {
        if (cells[column] == nullptr) continue;
        if (grid.set_cell(static_cast<int32_t>(column), row, cells[column]) == nullptr) {
            // A null result means the grid did not take the object, so nobody else would free it.
            delete cells[column];
        } else {
            any = true;
        }
    }
    // Without a placed cell the row would not come into being, so an empty one is added to keep
    // the row in the layout.
    if (!any) grid.add_empty_row(row);
}

DATABASE* game() { return gs_game_database; }

}  // namespace

LEAGUE_CONFIGURATION_PAGE::LEAGUE_CONFIGURATION_PAGE(int32_t league)
    : PAGE_BASE(LEAGUE_CONFIGURATION_PAGE_ID), league_id(league) {}

LEAGUE_CONFIGURATION_PAGE::LEAGUE_CONFIGURATION_PAGE(const PAGE_LINK& link) : PAGE_BASE(LEAGUE_CONFIGURATION_PAGE_ID) {
    size_t cursor = 0;
    // The league id is the first value that write_to_page_link writes, so reading starts at cursor
    // 0. A value added to one side must be added to the other in the same order.
    if (!link.read_int(cursor, league_id))
        error_msgbox("LEAGUE_CONFIGURATION_PAGE::LEAGUE_CONFIGURATION_PAGE - unable to read user id from page link");
}

bool LEAGUE_CONFIGURATION_PAGE::write_to_page_link(PAGE_LINK& link) {
    link.write_int(league_id);
    return true;
}

void LEAGUE_CONFIGURATION_PAGE::create_page() {
    // Cleared first because the early returns below leave the page without these objects, and
    // pointers from a former build must not remain.
    frame = nullptr;
    grid = nullptr;
    league_menu = nullptr;
    DATABASE* db = game();
    LEAGUE* league = db != nullptr && db->world != nullptr ? db->get_league(league_id) : nullptr;
    if (league == nullptr) {
        error_msgbox("LEAGUE_CONFIGURATION_PAGE::create_page - invalid league ID");
        return;
    }
    const std::string title = std::string(league->name.c_str()) + " Configuration";
    frame = new PANEL_FRAME(skin_holder(), 0, 0, std::max(get_width() - 1, 10), std::max(get_height() - 1, 10),
                            title.c_str(), nullptr, 0, -1, PANEL_FRAME_BOTTOM_HOLDERS, nullptr, page_handle_callback, 0);
    add_child(frame, true);
    if (!set_title(title.c_str(), "", title.c_str())) {
        error_msgbox("LEAGUE_CONFIGURATION_PAGE::create_page - unable to set title");
        return;
    }
    league_menu = menu("Select League");
    const PTRARRAY& leagues = db->world->leagues;
    int32_t previous_level = -1;
    for (int32_t i = 0; i < leagues.get_count(); ++i) {
        const LEAGUE* each = leagues.get_as<LEAGUE>(i);
        if (each == nullptr || each->deleted != 0) continue;
        const std::string caption = std::string(each->name.c_str()) + " (" +
                                    get_league_level_string(each->league_level, false).c_str() + ")";
        // The last argument is true where the level differs from that of the league listed before.
        // Levels 1, 1, 2 give false, false, true. The start value of -1 keeps it false for the
        // first entry, and deleted leagues do not count because they are skipped before
        // previous_level is set.
        league_menu->add_item(caption.c_str(), each->league_id, page_handle_callback, CONFIG_SELECT_LEAGUE,
                              previous_level >= 0 && each->league_level != previous_level);
        previous_level = each->league_level;
    }
    // Called once all the items are in; the move menus below follow the same order.
    league_menu->place_popup();
    frame->add_title_object(league_menu);
    // In any other state the page has just its title and league menu, and grid stays null.
    if (league->league_state == 0 || league->league_state == 4) build_structure_editor();
}

// Relies on create_page having checked the database, world and league and having made the frame;
// none of them is tested again here.
void LEAGUE_CONFIGURATION_PAGE::build_structure_editor() {
    DATABASE& db = *game();
    LEAGUE& league = *db.get_league(league_id);
    const int32_t width = frame->get_centre_width();
    const int32_t height = std::max(frame->get_centre_height() - 1, 40);
    // The number of visible rows follows from the height: 440 pixels at 22 each give 20 rows, and
    // the minimum of 1 covers a very low frame.
    grid = add_framed_grid_with_rows(frame, 0, 0, width - 1, height, 5, nullptr, std::max(1, height / LEAGUE_CONFIGURATION_PAGE_ROW_HEIGHT),
                                     get_style_set("GRID_BLANK"), get_style_set("TABLE_SCROLLBAR"));
    frame->add_child(grid, true);
    add_row(*grid, {label(WARNING), button("Generate Schedule", CONFIG_GENERATE_SCHEDULE, 0),
                    label(std::string(league.name.c_str()) + " Structure Configuration (Hit ENTER after editing names!)")});
    const int32_t sub_leagues = league.sub_leagues.get_count();
    for (int32_t s = 0; s < sub_leagues; ++s) {
        const SUB_LEAGUE* sub = league.get_sub_league(s);
        if (sub == nullptr) continue;
        add_row(*grid, {label(sub->name.c_str(), "GRID_TITLE_LEFT"),
                        sub_leagues == 2 ? button("Delete Subleague", CONFIG_DELETE_SUB_LEAGUE, s)
                                         : button("Add Subleague", CONFIG_ADD_SUB_LEAGUE, 0),
                        button("Add Division", CONFIG_ADD_DIVISION, s)});
        for (int32_t d = 0; d < sub->divisions.get_count(); ++d) {
            const DIVISION* division = sub->get_division(d);
            if (division == nullptr) continue;
            // The sub-league index goes into the event and the division index into the value. Only
            // indices 0 and 1 fit: 5 + 0 and 5 + 1 are division names, while 7 is already
            // CONFIG_TEAM_NAME.
            add_row(*grid, {field(CONFIG_DIVISION_NAME + s, d, division->name.c_str(), 50, true),
                            button("Import Hist. Team", CONFIG_IMPORT_TEAM + s, d),
                            button("Add Team", CONFIG_ADD_TEAM + s, d),
                            button("Delete Division", CONFIG_DELETE_DIVISION + s, d)});
            std::vector<TEAM*> teams;
            // Team ids that the database does not resolve are left out, so the rows below never
            // see a null team.
            for (int32_t t = 0; t < division->get_team_count(); ++t)
                if (TEAM* team = db.get_team(division->get_team_id(t))) teams.push_back(team);
            // Sorts a local list, so the division keeps its own order. strcmp compares bytes,
            // which puts capitals before small letters; equal names fall back to the team id, so
            // rows do not swap places between rebuilds.
            std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) {
                const int c = std::strcmp(a->name.c_str(), b->name.c_str());
                return c != 0 ? c < 0 : a->team_id < b->team_id;
            });
            for (TEAM* team : teams) {
                WM_MENU* move = menu("Move Team");
                const PTRARRAY& leagues = db.world->leagues;
                bool first_league = true;
                for (int32_t l = 0; l < leagues.get_count(); ++l) {
                    const LEAGUE* target = leagues.get_as<LEAGUE>(l);
                    if (target == nullptr || target->deleted != 0) continue;
                    bool first_item = true;
                    for (int32_t ts = 0; ts < target->sub_leagues.get_count(); ++ts) {
                        const SUB_LEAGUE* target_sub = target->get_sub_league(ts);
                        for (int32_t td = 0; target_sub != nullptr && td < target_sub->divisions.get_count(); ++td) {
                            const DIVISION* target_division = target_sub->get_division(td);
                            if (target_division == nullptr) continue;
                            const std::string caption = std::string("to ") + target->abbr.c_str() + " - " +
                                                        target_sub->name.c_str() + " " + target_division->name.c_str();
                            // Packs the destination into one number: league 12, sub-league 1,
                            // division 3 becomes 121003. This needs a sub-league index below 10
                            // and a division index below 1000, and the product must fit in 32
                            // bits. The team travels in the event instead, team 35 as 235.
                            move->add_item(caption.c_str(), target->league_id * 10000 + ts * 1000 + td,
                                           page_handle_callback, CONFIG_MOVE_TEAM + team->team_id,
                                           first_item && !first_league);
                            first_item = false;
                        }
                    }
                    first_league = false;
                }
                move->place_popup();
                add_row(*grid, {field(CONFIG_TEAM_NAME, team->team_id, team->name.c_str(), 50, false),
                                field(CONFIG_TEAM_NICKNAME, team->team_id, team->nickname.c_str(), 50, false),
                                field(CONFIG_TEAM_ABBR, team->team_id, team->abbr.c_str(), 4, false),
                                button("Remove Team", CONFIG_REMOVE_TEAM, team->team_id), move});
            }
        }
    }
    add_row(*grid, {label(WARNING), button("Generate Schedule", CONFIG_GENERATE_SCHEDULE, 0)});
}

int32_t LEAGUE_CONFIGURATION_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t event_value, intptr_t value_in) {
    DATABASE* db = game();
    if (db == nullptr || db->world == nullptr) return 0;
    const auto event = static_cast<int32_t>(event_value);
    const auto value = static_cast<int32_t>(value_in);
    // Handled before the league lookup, so that choosing another league works even when the
    // current id no longer resolves.
    if (event == CONFIG_SELECT_LEAGUE) {
        league_id = value;
        request_refresh();
        return 0;
    }
    LEAGUE* league = db->get_league(league_id);
    if (league == nullptr) return 0;
    // Gives the typed text, or an empty string if the sender is not a text edit. The naming events
    // store the result unchecked, so they must come only from text fields.
    const auto text_of = [object]() -> std::string {
        const auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object);
        return edit != nullptr ? edit->get_text() : "";
    };
    // Needed after each structural edit: the controls on screen hold indices that may now point to
    // another division or to none.
    const auto rebuilt = [this]() {
        wm_refresh_all_areas();
        request_refresh();
    };
    // A range test, because the team id is part of the event; any other event number of this page
    // must therefore stay below 200. The value 121003 unpacks to 121003 / 10000 = 12, then 1003 /
    // 1000 = 1, then 121003 % 1000 = 3.
    if (event >= CONFIG_MOVE_TEAM) {
        move_team_to_league(*league, event - CONFIG_MOVE_TEAM, value / 10000, (value % 10000) / 1000, value % 1000);
        rebuilt();
        return 0;
    }
    if (event >= HELP_TOPIC_FIRST && event <= HELP_TOPIC_LAST) {
        open_help_for(nullptr, event);
        return 0;
    }
    switch (event) {
    case CONFIG_DIVISION_NAME:
    case CONFIG_DIVISION_NAME + 1: {
        const SUB_LEAGUE* sub = league->get_sub_league(event - CONFIG_DIVISION_NAME);
        DIVISION* division = sub != nullptr ? sub->get_division(value) : nullptr;
        // Runs on every change of the field, so no refresh is requested; a rebuild would replace
        // the field while the user is typing in it.
        if (division != nullptr) division->name = text_of().c_str();
        return 0;
    }
    case CONFIG_TEAM_NAME:
    case CONFIG_TEAM_NICKNAME:
    case CONFIG_TEAM_ABBR: {
        TEAM* team = db->get_team(value);
        if (team == nullptr) return 0;
        // Binds to the team's own string, so the assignment below changes the team itself and not
        // a copy.
        ZIRK_STRING& target = event == CONFIG_TEAM_NAME ? team->name : event == CONFIG_TEAM_NICKNAME ? team->nickname : team->abbr;
        target = text_of().c_str();
        if (event != CONFIG_TEAM_ABBR) wm_refresh_all_areas();
        return 0;
    }
    case CONFIG_REMOVE_TEAM:
        open_question_box(20000008, PAGE_EVENT_NO, CONFIG_REMOVE_TEAM_OK, "Question",
                          "ARE YOU SURE? This will remove the team from the league, free all players and unaffiliate "
                          "all minor league teams of that team.");
        pending_value = value;
        return 0;
    case CONFIG_REMOVE_TEAM_OK:
        // Uses the stored id, not the value that comes with the confirmation. All deletion
        // questions share this one slot, so it holds the subject of the latest question.
        remove_team_from_league(*league, pending_value);
        rebuilt();
        return 4;
    case CONFIG_DELETE_SUB_LEAGUE:
        pending_value = value;
        open_question_box(20000007, PAGE_EVENT_NO, CONFIG_DELETE_SUB_LEAGUE_OK, "Question",
                          "ARE YOU SURE? This will remove the subleague and  its divisions, deleting its teams from "
                          "the league.");
        return 0;
    case CONFIG_DELETE_SUB_LEAGUE_OK:
        remove_sub_league(*league, pending_value);
        rebuilt();
        return 4;
    case CONFIG_DELETE_DIVISION:
    case CONFIG_DELETE_DIVISION + 1:
        pending_value = value;
        // The sub-league index moves from one event range to the other: 21 gives 25 + 21 - 20 =
        // 26. Only the division index has to wait in pending_value.
        open_question_box(20000006, PAGE_EVENT_NO, CONFIG_DELETE_DIVISION_OK + event - CONFIG_DELETE_DIVISION,
                          "Question", "ARE YOU SURE? This will remove the divisions, deleting its teams from the league.");
        return 0;
    case CONFIG_DELETE_DIVISION_OK:
    case CONFIG_DELETE_DIVISION_OK + 1:
        remove_division(*league, event - CONFIG_DELETE_DIVISION_OK, pending_value);
        rebuilt();
        return 4;
    case CONFIG_ADD_SUB_LEAGUE:
        add_sub_league(*league);
        rebuilt();
        return 0;
    case CONFIG_ADD_DIVISION: {
        const SUB_LEAGUE* sub = league->get_sub_league(value);
        if (sub != nullptr && sub->divisions.get_count() >= LEAGUE_MAX_DIVISIONS) {
            // The number is written out in the text, so a change of LEAGUE_MAX_DIVISIONS must be
            // made here as well. The same holds for the team limit below.
            open_message_box(0, "Error!", "A sub-league holds at most 50 divisions.");
            return 0;
        }
        add_division(*league, value);
        rebuilt();
        return 0;
    }
    case CONFIG_ADD_TEAM:
    case CONFIG_ADD_TEAM + 1: {
        const SUB_LEAGUE* sub = league->get_sub_league(event - CONFIG_ADD_TEAM);
        const DIVISION* division = sub != nullptr ? sub->get_division(value) : nullptr;
        if (division != nullptr && division->get_team_count() >= LEAGUE_MAX_DIVISION_TEAMS) {
            open_message_box(0, "Error!", "A division holds at most 50 teams.");
            return 0;
        }
        create_league_team(*db, *league, event - CONFIG_ADD_TEAM, value, 0);
        rebuilt();
        return 0;
    }
    case CONFIG_GENERATE_SCHEDULE: {
        // Takes all its settings from the league's stored rules and start date. The structure
        // edits here do not call this, which is why the warning stands at both ends of the grid.
        const bool made = db->world->create_league_schedule(
            league->league_id, league->rules_schedule_games_per_team, league->start_date,
            league->rules_schedule_typical_series, league->rules_schedule_balanced != 0,
            league->rules_schedule_inter_league != 0, 0, false);
        if (made) {
            open_message_box(0, "Information", "Schedule generated!");
        } else {
            open_message_box(0, "Error", "Could not generate schedule!");
        }
        return 5;
    }
    case CONFIG_IMPORT_TEAM:
    case CONFIG_IMPORT_TEAM + 1:
        // Requests no rebuild itself; the page is passed along with the target sub-league and
        // division.
        choose_historical_team(*this, *db, league->league_id, event - CONFIG_IMPORT_TEAM, value);
        return 0;
    default: break;
    }
    return 0;
}

namespace {

bool make_league_configuration_page(const PAGE_LINK& link) {
    new LEAGUE_CONFIGURATION_PAGE(link);
    return true;
}

}  // namespace

// Must run before the page factory is asked for this page id, since this is where the id gets its
// maker.
void install_league_configuration_page() { set_page_maker(LEAGUE_CONFIGURATION_PAGE_ID, make_league_configuration_page); }
