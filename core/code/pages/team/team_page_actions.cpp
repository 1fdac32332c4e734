// The team page's event handler: the change of tab, the navigation to other team pages, the roster
// scope, and the lineup, depth chart and pitching staff actions - asking the staff, copying, pasting and
// clearing, the Starts and rotation boxes and the spot starters' percentages - and the call-back of the
// lineup position boxes. Whatever changes the team is refused, with a message, to a viewer who may not
// run it.
#include <algorithm>
#include <cctype>
#include <string>

#include "dialogs/team_color_dialog.h"
#include "creation/team_creation.h"
#include "database/database.h"
#include "framework/local_user.h"
#include "framework/page_base.h"
#include "framework/placeholder_page.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/ui_services.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_parts.h"
#include "wm_menu.h"
#include "wm_text_edit.h"
#include "zirk/engine_messages.h"

namespace {

// First argument of the message boxes in ask_staff_for_lineups that report unfilled lineups; boxes
// without such a number pass 0.
constexpr int32_t HELP_LINEUPS_INCOMPLETE = 30000036;
// Returned by handle_tab_event together with a refresh request, also where just the view or a
// copied lineup has changed.
constexpr int32_t TEAM_PAGE_ACTIONS_RESULT_CHANGED = 5;

// Events that only move the view or open another page; every other event changes the team.
bool changes_team(int32_t event) {
    // An event that is not listed here counts as a change, so a new view-only event is refused to
    // viewers without rights until it gets a case of its own.
    switch (event) {
    case TEAM_EVENT_SCOPE_ACTIVE:
    case TEAM_EVENT_SCOPE_ALL:
    case TEAM_EVENT_SCOPE_SECOND:
    case TEAM_EVENT_AFFILIATE:
    case TEAM_EVENT_RATINGS_SCOUT:
    case TEAM_EVENT_EXPORT_TEAM:
    case TEAM_EVENT_EXPORT_FTP:
    case TEAM_EVENT_EXPORT_STRATEGY:
    case TEAM_EVENT_MINOR_SYSTEM_REPORT:
    case TEAM_EVENT_SALARY_REPORT:
    case TEAM_EVENT_EDIT_FINANCIALS: return false;
    case TEAM_EVENT_SCOUT_TEAM_OK:
    case TEAM_EVENT_SCOUT_TEAM_OK + 1:
    case TEAM_EVENT_SCOUT_TEAM_OK + 2:
    case TEAM_EVENT_SCOUT_LAST_OK: return false;  // the manager's scouts may scout any club
    // The report codes form one inclusive range, and opening a report leaves the team as it is;
    // whatever lies outside the range is treated as a change.
    default: return event < TEAM_EVENT_FIRST_REPORT || event > TEAM_EVENT_LAST_REPORT;
    }
}

// Gives -1 for a null object or one that is not a list box. Callers test for a negative result
// before they use it, because 0 can be a real choice.
int32_t selected_value(WM_SCREEN_OBJECT* object) {
    auto* box = dynamic_cast<WM_LIST_BOX*>(object);
    return box != nullptr ? static_cast<int32_t>(box->selected_value) : -1;
}

// A decimal number at the start of the text; 0 when it does not start with a digit.
int32_t leading_number(const char* text) {
    // The total is capped after each digit, so a very long number cannot overflow. "250abc" runs
    // through 2, 25 and 250 and stops at the letter; an empty text, a null pointer, "-5" or a
    // leading space gives 0.
    int64_t number = 0;
    for (const char* c = text; c != nullptr && std::isdigit(static_cast<unsigned char>(*c)) != 0; ++c)
        number = std::min<int64_t>(number * 10 + (*c - '0'), 1000000);
    return static_cast<int32_t>(number);
}

// Without a database or a world the answer is false, the same as when sabermetric_lineups is
// switched on.
bool blended_lineups() {
    const WORLD* world = gs_game_database != nullptr ? gs_game_database->world : nullptr;
    return world != nullptr && world->sabermetric_lineups == 0;
}

}  // namespace

// The pointer to the new page is not kept here. Callers hand the result back to their own caller,
// so the replacement of the page is reported upwards.
int32_t TEAM_PAGE::open_team_page(int32_t team_id, int32_t tab) {
    if (new TEAM_PAGE(team_id, tab, 0) == nullptr) fatal_error_exit("TEAM_PAGE::handle_page - unable to create TEAM page");
    return PAGE_RESULT_REPLACED;
}

// Rates the active roster as the bench coach (or the manager) sees it, then runs the request.
void TEAM_PAGE::ask_staff_for_lineups(int32_t event, int32_t value) {
    (void)value;
    // Picks whose eyes rate the players. Any event not named here, including the two that derive
    // charts from lineups, falls to the bench coach.
    const bool manager = event == TEAM_EVENT_MANAGER_ALL_CHARTS || event == TEAM_EVENT_MANAGER_ALL_LINEUPS ||
                         event == TEAM_EVENT_MANAGER_STAFF ||
                         (event >= TEAM_EVENT_MANAGER_LINEUP && event < TEAM_EVENT_MANAGER_LINEUP + TEAM_LINEUPS) ||
                         (event >= TEAM_EVENT_MANAGER_CHART && event < TEAM_EVENT_MANAGER_CHART + TEAM_LINEUPS);
    // Runs before the branches below, so the roster is listed and rated by the chosen staff member
    // before a chart, lineup or pitching staff is set.
    team->list_active_roster();
    team->compute_working_values(team->staff[manager ? TEAM_STAFF_MANAGER : TEAM_STAFF_BENCH_COACH], nullptr);
    // Read once, so the lineups filled by one request share the same setting.
    const bool blend = blended_lineups();
    auto build_lineup = [&](int32_t l) { return team->fill_lineup_from_depth_chart(blend, l); };
    if (event == TEAM_EVENT_COACH_ALL_LINEUPS || event == TEAM_EVENT_MANAGER_ALL_LINEUPS) {
        bool complete = true;
        // build_lineup stands to the left of && on purpose: each lineup is filled even after an
        // earlier one has failed. With the operands swapped, the first failure would skip the
        // rest. The failures are gathered into a single message.
        for (int32_t l = 0; l < TEAM_LINEUPS; ++l) complete = build_lineup(l) && complete;
        if (!complete)
            open_message_box(HELP_LINEUPS_INCOMPLETE, "Attention!",
                             "Could not fill the lineups properly because the depth charts are not complete!");
    } else if (event >= TEAM_EVENT_COACH_LINEUP && event < TEAM_EVENT_COACH_LINEUP + TEAM_LINEUPS) {
        // The lineup's index is the distance from the first code of the range:
        // TEAM_EVENT_COACH_LINEUP + 2 fills lineup 2. The depth chart is used as it stands and is
        // not set anew.
        if (!build_lineup(event - TEAM_EVENT_COACH_LINEUP))
            open_message_box(HELP_LINEUPS_INCOMPLETE, "Attention!",
                             "Could not fill the lineup properly because the depth charts are not complete!");
    } else if (event >= TEAM_EVENT_MANAGER_LINEUP && event < TEAM_EVENT_MANAGER_LINEUP + TEAM_LINEUPS) {
        if (!build_lineup(event - TEAM_EVENT_MANAGER_LINEUP))
            open_message_box(HELP_LINEUPS_INCOMPLETE, "Attention!",
                             "Could not fill the lineup properly because the depth charts are not complete!");
    } else if (event >= TEAM_EVENT_COACH_CHART && event < TEAM_EVENT_COACH_CHART + TEAM_LINEUPS) {
        // The chart has to be set first, because build_lineup fills the lineup from it. The result
        // of the fill is ignored here, so no message about an incomplete chart appears.
        team->auto_set_depth_chart(event - TEAM_EVENT_COACH_CHART, false);
        build_lineup(event - TEAM_EVENT_COACH_CHART);
    } else if (event >= TEAM_EVENT_MANAGER_CHART && event < TEAM_EVENT_MANAGER_CHART + TEAM_LINEUPS) {
        team->auto_set_depth_chart(event - TEAM_EVENT_MANAGER_CHART, false);
        build_lineup(event - TEAM_EVENT_MANAGER_CHART);
    } else if (event == TEAM_EVENT_COACH_ALL_CHARTS || event == TEAM_EVENT_MANAGER_ALL_CHARTS) {
        // The charts are finished for the whole set before the first lineup is filled from them.
        for (int32_t l = 0; l < TEAM_LINEUPS; ++l) team->auto_set_depth_chart(l, false);
        for (int32_t l = 0; l < TEAM_LINEUPS; ++l) build_lineup(l);
    } else if (event == TEAM_EVENT_CHARTS_FROM_LINEUPS) {
        // With true the chart is derived from the existing lineup, the reverse of the requests
        // above, so no lineup is filled afterwards.
        for (int32_t l = 0; l < TEAM_LINEUPS; ++l) team->auto_set_depth_chart(l, true);
    } else if (event == TEAM_EVENT_CHART_FROM_LINEUP) {
        // Here the lineup's index comes in value and not in the event code; an index out of range
        // is passed over without a message.
        if (value >= 0 && value < TEAM_LINEUPS) team->auto_set_depth_chart(static_cast<int32_t>(value), true);
    } else if (event == TEAM_EVENT_COACH_STAFF || event == TEAM_EVENT_MANAGER_STAFF) {
        team->auto_set_pitching_staff();
    }
}

int32_t TEAM_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) {
    if (team == nullptr) return 0;
    // An event from the panel's own frame is a change of tab. It is answered by opening a new page
    // for the same team; events from other objects go on to handle_tab_event.
    if (panel_frame != nullptr && object == panel_frame) {
        const int32_t t = panel_frame->selected_id;
        TEAM_PAGE_SETTINGS& settings = team_page_settings();
        // The lineup and depth chart tabs, with any tab numbered between them, share one player
        // list category, and pitching has its own. Other tabs keep the category last used.
        if (t >= TEAM_TAB_LINEUP_FIRST && t <= TEAM_TAB_DEPTH_LAST) settings.player_list_category = 14;
        if (t == TEAM_TAB_PITCHING) settings.player_list_category = 1;
        const int32_t result = open_team_page(user_id, t);
        // The affiliate event reads this tab to open the next club on the same one. It is stored
        // after the new page has been constructed, so code in the constructor must not count on
        // finding the new tab here.
        local_user().team_page_tab = t;
        return result;
    }
    return handle_tab_event(object, static_cast<int32_t>(event), static_cast<int32_t>(value));
}

int32_t TEAM_PAGE::handle_tab_event(WM_SCREEN_OBJECT* object, int32_t event, int32_t value) {
    // The order of these tests matters: whatever is sent on before the changes_team test skips it.
    // Scouting goes first because it gives work to a scout and needs no rights over the club
    // shown.
    if ((event >= TEAM_EVENT_SCOUT_TEAM_OK && event <= TEAM_EVENT_SCOUT_LAST_OK) ||
        (event > TEAM_EVENT_SCOUT_TEAM && event <= TEAM_EVENT_SCOUT_LAST))
        return handle_scouting_event(event);
    // The front office tabs say themselves who may change what.
    if (event >= TEAM_EVENT_EDITOR_FIRST && event <= TEAM_EVENT_EDITOR_LAST) return handle_team_editor_event(object, event);
    if (event == TEAM_EVENT_TEAM_FOCUS || event == TEAM_EVENT_TICKET_PRICE || event == TEAM_EVENT_SHOW_LAST_YEAR)
        return handle_finances_event(object, event);
    if (event >= TEAM_EVENT_SCOUTING_BUDGET && event <= TEAM_EVENT_OPPONENT_REPORTS)
        return handle_scouting_budget_event(object, event);
    if (event == TEAM_EVENT_LEADER_POSITION || event == TEAM_EVENT_LEADER_PLAYERS) return handle_leaders_event(event, value);
    // The gate for the events below. A handler that changes the team and is placed above this
    // point must test the rights itself. The refresh makes the page show the stored values again
    // in place of the refused choice.
    if (changes_team(event) && !has_rights()) {
        open_message_box(0, "Information", "You are not allowed to control this team.");
        request_refresh();
        return 0;
    }
    if (event == TEAM_EVENT_SIT_TIRED_STARTER || (event >= TEAM_EVENT_USE_DAY_LINEUPS && event <= TEAM_EVENT_DAY_POSITION)) {
        handle_seven_day_event(object, event, value);
        return 0;
    }
    if (event == TEAM_EVENT_IMPORT_STRATEGY_CONFIRM || event == TEAM_EVENT_STRATEGY_FILE_HELP)
        return handle_file_exchange_event(event, object);
    if ((event >= TEAM_EVENT_MANAGER_STRATEGY && event <= TEAM_EVENT_COACH_STRATEGY) ||
        (event >= TEAM_EVENT_COPY_STRATEGY && event <= TEAM_EVENT_EXPORT_STRATEGY)) {
        const int32_t result = handle_strategy_event(event);
        // A negative result from the strategy handler is turned into 0 before it goes to the
        // caller.
        return result < 0 ? 0 : result;
    }
    if ((event >= TEAM_EVENT_NO_PINCH_IF_TIRED && event <= TEAM_EVENT_PLAYER_MODE) || event == TEAM_EVENT_FORCE_POSITION)
        return handle_player_strategy_event(object, event);
    TEAM_PAGE_SETTINGS& settings = team_page_settings();
    // A change the next build shows, with the player list kept as it is.
    auto changed = [&]() {
        keep_team_player_list_state();
        request_refresh();
        return TEAM_PAGE_ACTIONS_RESULT_CHANGED;
    };
    // For the copy and paste events value is a lineup's index. Other events use value differently
    // and ignore this test.
    const bool lineup_value = value >= 0 && value < TEAM_LINEUPS;
    switch (event) {
    case TEAM_EVENT_SPOT_STARTER_PCT: {
        auto* field = dynamic_cast<WM_TEXT_EDIT*>(object);
        if (field == nullptr || value < 0 || value >= TEAM_SPOT_STARTERS) return 0;
        // An empty field counts as 0. The limit of 100 is applied before the cast to eight bits:
        // 300 is stored as 100, while a bare cast would give 44.
        const int32_t typed = leading_number(field->get_text());
        team->spot_starters[value].days = static_cast<uint8_t>(std::min(typed, 100));
        // The page is rebuilt just when the number was cut down, so that the field shows the
        // stored 100. A number within range is stored without rebuilding the field being typed in.
        if (typed > 100) request_refresh();
        return 0;
    }
    case TEAM_EVENT_AFFILIATE:
        // In this event value is the id of the team to open. The list's state is kept before the
        // new page is built.
        keep_team_player_list_state();
        return open_team_page(value, local_user().team_page_tab);
    case TEAM_EVENT_EXPORT_TEAM:
    case TEAM_EVENT_IMPORT_TEAM:
    case TEAM_EVENT_EXPORT_FTP:
    case TEAM_EVENT_IMPORT_FTP: return handle_file_exchange_event(event);
    case TEAM_EVENT_RATINGS_SCOUT:
        // A static member of DATABASE, so the choice reaches beyond this page to whatever else
        // reads it.
        DATABASE::current_scout_id = static_cast<int32_t>(value);
        request_refresh();
        return 0;
    case TEAM_EVENT_EXTENSION_OFFERS:
        offer_minor_league_extensions();
        request_refresh();
        return TEAM_PAGE_ACTIONS_RESULT_CHANGED;
    case TEAM_EVENT_COPY_LINEUP:
        if (!lineup_value) return 0;
        // The copy is held by the team itself, so it can be pasted into another lineup of the same
        // team. The flag tells a copied empty lineup from no copy at all; without it a paste could
        // wipe a lineup.
        std::copy(team->lineups[value], team->lineups[value] + TEAM_LINEUP_SLOTS, team->copied_lineup);
        team->lineup_copied = 1;
        return changed();
    case TEAM_EVENT_PASTE_LINEUP:
        if (!lineup_value || team->lineup_copied == 0) return 0;
        std::copy(team->copied_lineup, team->copied_lineup + TEAM_LINEUP_SLOTS, team->lineups[value]);
        return changed();
    case TEAM_EVENT_COPY_CHART:
        if (!lineup_value) return 0;
        // Charts have their own copy and flag, so a copied chart and a copied lineup can be held
        // at the same time.
        std::copy(team->depth_charts[value], team->depth_charts[value] + TEAM_DEPTH_CHART_POSITIONS,
                  team->copied_depth_chart);
        team->depth_chart_copied = 1;
        return changed();
    case TEAM_EVENT_PASTE_CHART:
        if (!lineup_value || team->depth_chart_copied == 0) return 0;
        std::copy(team->copied_depth_chart, team->copied_depth_chart + TEAM_DEPTH_CHART_POSITIONS,
                  team->depth_charts[value]);
        return changed();
    case TEAM_EVENT_CLEAR_ALL_LINEUPS:
        // Each slot is replaced by a default-constructed one. The copied lineup is not touched and
        // can still be pasted afterwards.
        for (auto& lineup : team->lineups) std::fill(lineup, lineup + TEAM_LINEUP_SLOTS, LINEUP_SLOT());
        return changed();
    case TEAM_EVENT_CLEAR_ALL_CHARTS:
        for (int32_t l = 0; l < TEAM_LINEUPS; ++l) team->clear_depth_chart(l);
        return changed();
    case TEAM_EVENT_CLEAR_STAFF: team->clear_pitching_staff(); return changed();
    case TEAM_EVENT_ROTATION_SIZE:
    case TEAM_EVENT_NEXT_STARTER:
    case TEAM_EVENT_ROTATION_MODE: {
        // The three boxes share this path, and the event decides which field is written. A number
        // outside the field's range is not stored, but the refresh still follows, so the box
        // returns to the stored value.
        const int32_t chosen = selected_value(object);
        if (chosen < 0) return 0;
        if (event == TEAM_EVENT_ROTATION_SIZE && chosen >= 1 && chosen <= TEAM_ROTATION_SLOTS)
            team->rotation_size = static_cast<uint8_t>(chosen);
        if (event == TEAM_EVENT_NEXT_STARTER && chosen >= 1 && chosen <= TEAM_ROTATION_SLOTS)
            team->next_starter = static_cast<uint8_t>(chosen);
        if (event == TEAM_EVENT_ROTATION_MODE && chosen <= 2) team->rotation_mode = static_cast<uint8_t>(chosen);
        return changed();
    }
    case TEAM_EVENT_SCOPE_ACTIVE: settings.roster_scope = 0; return changed();
    case TEAM_EVENT_SCOPE_SECOND: settings.roster_scope = 1; return changed();
    case TEAM_EVENT_SCOPE_ALL: settings.roster_scope = 2; return changed();
    case TEAM_EVENT_AI_SET_UP_TEAM: {
        // Must be a named object: it lives until the end of this block and so spans the call
        // below. An unnamed temporary would be destroyed at its own semicolon.
        AI_OVERRIDE_SCOPE requested_by_user;
        team->manage_roster_ai(false, false, false);
        return changed();
    }
    case TEAM_EVENT_AI_MINOR_SYSTEM: {
        AI_OVERRIDE_SCOPE requested_by_user;
        team->reorganize_organization(false);
        // The clubs' rosters are new: the list starts over.
        request_refresh();
        return TEAM_PAGE_ACTIONS_RESULT_CHANGED;
    }
    case TEAM_EVENT_MINOR_SYSTEM_REPORT:
    case TEAM_EVENT_SALARY_REPORT:
        // Set before the page is opened, so the report is already chosen when the new page is
        // constructed.
        local_user().team_report = event == TEAM_EVENT_SALARY_REPORT ? 39 : 47;
        return open_team_page(user_id, TEAM_TAB_REPORTS);
    case TEAM_EVENT_EDIT_FINANCIALS: return open_team_page(user_id, TEAM_TAB_OPTIONS);
    case TEAM_EVENT_FICTIONAL_PLAYERS:
        if (gs_game_database != nullptr) fill_roster_with_generated_players(*gs_game_database, *team);
        // Comes after the roster has been filled, so the new players are there when the status is
        // worked out. It also runs when there is no database and nothing was filled.
        team->update_roster_status();
        request_refresh();
        return TEAM_PAGE_ACTIONS_RESULT_CHANGED;
    default: break;
    }
    if (event >= TEAM_EVENT_FIRST_REPORT && event <= TEAM_EVENT_LAST_REPORT) {
        // The event code serves as the report's number. It is stored for the user as well as in
        // this page, and the page is refreshed in place without opening a new one.
        local_user().team_report = event;
        team_report_id = event;
        request_refresh();
        return TEAM_PAGE_ACTIONS_RESULT_CHANGED;
    }
    // A Starts box sends TEAM_EVENT_STARTS plus the position in event and the backup's index, 0 to
    // 2, in value. The lineup is in neither and has to be taken from the tab being shown.
    if (event >= int32_t{TEAM_EVENT_STARTS} + POSITION_CATCHER &&
        event <= int32_t{TEAM_EVENT_STARTS} + POSITION_DESIGNATED_HITTER) {
        int32_t lineup = -1;
        if (tab_item_id >= TEAM_TAB_LINEUP_FIRST && tab_item_id <= TEAM_TAB_LINEUP_LAST) lineup = tab_item_id - 12;
        // Subtracting the offset turns the tab's number into an index: 19, if it is a depth chart
        // tab, gives lineup 1. On tabs of other kinds lineup stays -1 and the event is ignored.
        if (tab_item_id >= TEAM_TAB_DEPTH_FIRST && tab_item_id <= TEAM_TAB_DEPTH_LAST) lineup = tab_item_id - 18;
        const int32_t chosen = selected_value(object);
        if (lineup < 0 || value < 0 || value > 2 || chosen < 0) return 0;
        team->depth_charts[lineup][event - TEAM_EVENT_STARTS].backups[value].setting_a = static_cast<int16_t>(chosen);
        return 0;
    }
    if (event >= TEAM_EVENT_CLEAR_LINEUP && event < TEAM_EVENT_CLEAR_LINEUP + TEAM_LINEUPS) {
        LINEUP_SLOT* lineup = team->lineups[event - TEAM_EVENT_CLEAR_LINEUP];
        std::fill(lineup, lineup + TEAM_LINEUP_SLOTS, LINEUP_SLOT());
        return changed();
    }
    if (event >= TEAM_EVENT_CLEAR_CHART && event < TEAM_EVENT_CLEAR_CHART + TEAM_LINEUPS) {
        team->clear_depth_chart(event - TEAM_EVENT_CLEAR_CHART);
        return changed();
    }
    // This list has to match the branches of ask_staff_for_lineups. A code that is handled there
    // but missing here would fall through to the final return and do nothing.
    const bool asks_staff =
        (event >= TEAM_EVENT_MANAGER_LINEUP && event < TEAM_EVENT_MANAGER_LINEUP + TEAM_LINEUPS) ||
        (event >= TEAM_EVENT_MANAGER_CHART && event < TEAM_EVENT_MANAGER_CHART + TEAM_LINEUPS) ||
        (event >= TEAM_EVENT_COACH_LINEUP && event < TEAM_EVENT_COACH_LINEUP + TEAM_LINEUPS) ||
        (event >= TEAM_EVENT_COACH_CHART && event < TEAM_EVENT_COACH_CHART + TEAM_LINEUPS) ||
        event == TEAM_EVENT_MANAGER_ALL_CHARTS || event == TEAM_EVENT_MANAGER_ALL_LINEUPS ||
        event == TEAM_EVENT_COACH_ALL_CHARTS || event == TEAM_EVENT_COACH_ALL_LINEUPS ||
        event == TEAM_EVENT_CHARTS_FROM_LINEUPS || event == TEAM_EVENT_CHART_FROM_LINEUP ||
        event == TEAM_EVENT_COACH_STAFF || event == TEAM_EVENT_MANAGER_STAFF;
    if (asks_staff) {
        ask_staff_for_lineups(event, value);
        return changed();
    }
    return 0;
}

// --- The lineup position boxes ----------------------------------------------------------------------

int32_t TEAM_PAGE::handle_callback(WM_SCREEN_OBJECT* object, intptr_t page_pointer, intptr_t code) {
    // The page arrives as an integer and is cast back, so the caller must pass the address of a
    // living TEAM_PAGE. The method works through this pointer throughout.
    auto* page = reinterpret_cast<TEAM_PAGE*>(page_pointer);
    if (object == nullptr || page == nullptr) {
        error_msgbox("TEAM_PAGE::handle_callback - invalid object");
        return 0;
    }
    if (page->team == nullptr) return 0;
    TEAM_PAGE_SETTINGS& settings = team_page_settings();
    // The development report's view: which ratings and how far back.
    if (code == TEAM_CODE_CURRENT_RATINGS || code == TEAM_CODE_CURRENT_RATINGS + 1) {
        page->development_rating_kind = static_cast<int32_t>(code - TEAM_CODE_CURRENT_RATINGS);
        page->request_refresh();
        return 0;
    }
    if (code >= TEAM_CODE_FIRST_TIME_FRAME && code <= TEAM_CODE_FIRST_TIME_FRAME + 4) {
        page->development_time_frame = static_cast<int32_t>(code - TEAM_CODE_FIRST_TIME_FRAME);
        page->request_refresh();
        return 0;
    }
    // A position box's code is ten times the lineup plus the slot counted from 1: 23 means lineup
    // 2, slot 2, and 9 means lineup 0, slot 8. Multiples of ten give slot -1 and are refused
    // below.
    if (code >= 1 && code <= 40) {
        const int32_t lineup = static_cast<int32_t>(code / 10);
        const int32_t slot = static_cast<int32_t>(code - 10 * lineup) - 1;
        if (lineup >= TEAM_LINEUPS || slot < 0 || slot >= TEAM_LINEUP_SLOTS) return 0;
        // Call-backs do not pass through the rights test of handle_tab_event, so it is made here
        // before the lineup is written.
        if (!page->has_rights()) {
            // The box shows the refused choice until the page is built again.
            page->open_message_box(0, "Information", "You are not allowed to control this team.");
            page->request_refresh();
            return 0;
        }
        const int32_t chosen = selected_value(object);
        LINEUP_SLOT& spot = page->team->lineups[lineup][slot];
        // Choosing 0 takes the position away but leaves the player in the slot. A position above 0
        // goes through the team's own method together with that player, and -1, no usable box,
        // changes nothing.
        if (chosen == 0) {
            spot.position = 0;
        } else if (chosen > 0) {
            page->team->set_lineup_position(lineup, chosen, spot.player_id);
        }
        keep_team_player_list_state();
        page->request_refresh();
        return 0;
    }
    // The last digit of the code is the choice, 0 to 3. It is kept in the page settings and not in
    // the team, so no rights are needed; the score situations below work likewise with 0 to 9.
    if (code >= 200 && code <= 203) {
        settings.selected_strategy_time = static_cast<int32_t>(code - 200);
        page->request_refresh();
        return 0;
    }
    if (code >= 220 && code <= 229) {
        settings.selected_score_situation = static_cast<int32_t>(code - 220);
        page->request_refresh();
        return 0;
    }
    if (code == 528 && page->team != nullptr) open_team_color_dialog(page->team->team_id);
    if (code == 101 || code == 102) return 9;
    return 0;
}

// --- Scouting the shown club ---------------------------------------------------------------------------

int32_t TEAM_PAGE::handle_scouting_event(int32_t event) {
    DATABASE* db = gs_game_database;
    if (db == nullptr) return 0;
    // Scouting takes two passes through this method. The first names a scout and asks a question;
    // the confirming event then arrives here and makes the assignment with the scout remembered
    // from the first pass.
    if (event >= TEAM_EVENT_SCOUT_TEAM_OK && event <= TEAM_EVENT_SCOUT_LAST_OK) {
        // The offsets from the first code are 0 team, 1 organisation, 2 quick team and 3 quick
        // organisation, so 3 is quick and takes the organisation branch.
        const bool quick = event >= TEAM_EVENT_SCOUT_TEAM_OK + 2;
        if (event == TEAM_EVENT_SCOUT_TEAM_OK || event == TEAM_EVENT_SCOUT_TEAM_OK + 2) {
            COACH::assign_team_scouting(scouting_coach_id, team->team_id, quick);
        } else {
            // The club and the quick flag stand in the opposite order from the team call above.
            // Both convert silently between bool and integer, so a mix-up would still compile.
            COACH::assign_organization_scouting(scouting_coach_id, quick, team->team_id);
        }
        request_refresh();
        return 4;
    }
    // The kind of assignment by the million of the code: team, quick team, organisation, quick organisation.
    struct KIND {
        // task is used to estimate the days, tested is compared with the scout's present task, and
        // ok is the event sent on confirmation. The quick kinds are compared with the plain task
        // type.
        int32_t task, tested, ok;
        bool quick, organisation;
    };
    // The rows must stay in the order of the millions digit. That is not the order of the
    // confirming codes: the second row uses offset 2 and the third offset 1.
    static const KIND kinds[4] = {{SCOUTING_TASK_TEAM, SCOUTING_TASK_TEAM, TEAM_EVENT_SCOUT_TEAM_OK, false, false},
                                  {SCOUTING_TASK_QUICK_TEAM, SCOUTING_TASK_TEAM, TEAM_EVENT_SCOUT_TEAM_OK + 2, true, false},
                                  {SCOUTING_TASK_ORGANIZATION, SCOUTING_TASK_ORGANIZATION, TEAM_EVENT_SCOUT_TEAM_OK + 1,
                                   false, true},
                                  {SCOUTING_TASK_QUICK_ORGANIZATION, SCOUTING_TASK_ORGANIZATION,
                                   TEAM_EVENT_SCOUT_TEAM_OK + 3, true, true}};
    // The millions give the kind and the remaining six digits the scout's id: 4000123 gives index
    // 1, quick team, and coach 123.
    const int32_t index = event / 1000000 - 3;
    if (index < 0 || index > 3) return 0;
    const KIND& kind = kinds[index];
    COACH* coach = db->get_coach(event % 1000000);
    if (coach == nullptr) return 0;
    // Remembered because the confirming event carries no id of its own.
    scouting_coach_id = coach->id;
    const std::string scout = coach->get_full_name(false).c_str();
    // The same kind of task for the same club ends here with a message. The same scout at work on
    // another club gets past this test.
    if (coach->current_task.type == kind.tested && coach->current_task.data == team->team_id) {
        const std::string text = std::string(team->name.c_str()) + " is already being scouted by " + scout + "!";
        open_message_box(30000030, "Information", text.c_str());
        return 0;
    }
    std::string text;
    // A busy scout is not refused; the present status is put in front of the question so that the
    // user can decide with it in view.
    if (coach->current_task.busy != 0) {
        ZIRK_STRING status;
        coach->get_scouting_status_text(status, *db);
        text = std::string(status.c_str()) + " ";
    }
    text += "Send " + scout + (kind.quick ? " to quick-scout the " : " to scout the ") +
            db->get_team_name(team->team_id, true).c_str() + (kind.organisation ? " organization?" : "?");
    // Uses the kind's own task and not the tested one, so the estimate is made for the quick
    // variant where that was asked for.
    text += " This would take " + std::to_string(COACH::compute_scouting_days(coach->id, kind.task, team->team_id)) +
            " day(s).";
    // Nothing has been assigned yet. kind.ok is one of the codes accepted by the first branch of
    // this method, which does the work.
    open_question_box(0, PAGE_EVENT_NO, kind.ok, "Question", text.c_str());
    return 0;
}
