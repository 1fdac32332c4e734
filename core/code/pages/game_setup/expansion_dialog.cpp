/*
 * Runs the wizard that adds new teams to an existing league. The constructor places the buttons
 * and create_page builds a grid from the dialog's own fields. Events of the widgets come in
 * through handle_callback, which writes them back into those fields, so the grid can be thrown
 * away and built again without losing input. A change that alters the layout only sets a rebuild
 * flag, which monitor acts on later. "Expand League" must pass validate before expand_league
 * touches the league, and expand_league then creates teams, affiliates, schedule and draft events
 * in that order.
 */
#include "pages/game_setup/expansion_dialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "browser/help_engine.h"
#include "creation/league_expansion.h"
#include "creation/team_creation.h"
#include "database/database.h"
#include "framework/page_base.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/error_reports.h"
#include "mytools/ui_services.h"
#include "pages/new_game/new_game_page_widgets.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

// The wizard built last while it lives, else null; constructor and destructor keep it up to date.
EXPANSION_DIALOG* open_expansion_dialog = nullptr;

namespace {

constexpr int32_t EXPANSION_DIALOG_WIDTH = 600;
constexpr int32_t EXPANSION_DIALOG_HEIGHT = 660;

using new_game_widgets::GRID_ROWS;

// The error box: "Help" shows its help page, "OK" closes it; the wizard stays open.
constexpr int32_t EXPANSION_PROBLEM_HELP = 20000019;
// The box has this callback of its own, so the EXPANSION_CANCEL that its "OK" carries reaches this
// function and not the wizard's handler, where the same code would close the wizard. Returning 0
// leaves the box open and 4 closes it.
int32_t close_box(WM_SCREEN_OBJECT* object, intptr_t value, intptr_t) {
    if (value == EXPANSION_PROBLEM_HELP) {
        open_help_for(object, EXPANSION_PROBLEM_HELP);
        return 0;
    }
    return 4;
}

WM_SCRIPT* text_label(const std::string& text) {
    return new WM_SCRIPT(get_style_set("GRID_ENTRY_LEFT"), 0, 0, 10, 10, text.c_str());
}

}  // namespace

EXPANSION_DIALOG::EXPANSION_DIALOG(int32_t league)
    : DIALOG_BASE(EXPANSION_DIALOG_WIDTH, EXPANSION_DIALOG_HEIGHT, "League Expansion Wizard"), league_id(league) {
    open_expansion_dialog = this;
    const WM_STYLE_SET& style = get_style_set("DIALOG_BUTTON_NORMAL");
    const auto self = reinterpret_cast<intptr_t>(this);
    cancel_button = new WM_BUTTON(style, self, handle_callback, 0, 0, -1, -1, "Cancel", nullptr, EXPANSION_CANCEL,
                                  WM_BUTTON_CLICK);
    expand_button = new WM_BUTTON(style, self, handle_callback, 0, 0, -1, -1, "Expand League", nullptr,
                                  EXPANSION_EXPAND, WM_BUTTON_CLICK);
    // Without a content area the dialog's full size stands in, so the buttons still get a place;
    // create_page then refuses to build the grid.
    const int32_t cw = content_area != nullptr ? content_area->width : width;
    const int32_t ch = content_area != nullptr ? content_area->height : height;
    // The buttons are placed from right to left, each by the width it has once built. In a content
    // area 580 wide with buttons of 80, "Cancel" goes to 500 and "Expand League" to 500 - 6 - 80 =
    // 414.
    cancel_button->move_to(cw - cancel_button->width, ch - cancel_button->height);
    expand_button->move_to(cancel_button->x - 6 - expand_button->width, ch - expand_button->height);
    add_child(expand_button, true);
    add_child(cancel_button, true);
    // Escape is "Cancel"; Return stays with the new teams' fields.
    set_key_buttons(nullptr, cancel_button);
    // This comes after the buttons are placed, because create_page ends the grid above
    // expand_button. A failure is only reported: the dialog then stands with its buttons and no
    // grid.
    if (!create_page()) error_msgbox("EXPANSION_DIALOG::EXPANSION_DIALOG - unable to setup");
}

EXPANSION_DIALOG::~EXPANSION_DIALOG() {
    // A second wizard may have taken over the pointer before this one goes, and its entry must
    // stay.
    if (open_expansion_dialog == this) open_expansion_dialog = nullptr;
}

// Builds the whole grid from team_count, teams, expansion_draft and the league's protected player
// count, both at first and on each rebuild. Returns false before removing the old grid when the
// league or the content area is missing.
bool EXPANSION_DIALOG::create_page() {
    DATABASE* db = gs_game_database;
    LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
    if (league == nullptr || content_area == nullptr) return false;
    if (grid != nullptr) remove_child(grid, true, true);
    const int32_t pitch = std::max(new_game_widgets::row_pitch(), 18);
    const int16_t one[1] = {1};
    // Above the buttons (their place in the content's coordinates).
    const int32_t grid_bottom = std::max(expand_button->y - content_area->y - 6, pitch);
    grid = new WM_GRID(0, 0, content_area->width - 1, grid_bottom, pitch, 1, one,
                       get_style_set("GRID_BLANK"), get_style_set("TABLE_SCROLLBAR"), nullptr, 0);
    grid->max_rows = -1;
    add_child(grid, true);
    const auto self = reinterpret_cast<intptr_t>(this);
    GRID_ROWS rows(grid);
    rows.alone(text_label("You are about to expand your league " + std::string(league->name.c_str()) +
                          ". Please select the number of expansion teams below."));
    WM_LIST_BOX* count = new_game_widgets::list_box(handle_callback, self, EXPANSION_TEAM_COUNT, 160);
    // Even numbers only: with an odd number of new teams, two sub-leagues that are even now could
    // not both stay even.
    for (int32_t n = 2; n <= EXPANSION_MAX_TEAMS; n += 2) count->add_item((std::to_string(n) + " Teams").c_str(), n, false);
    count->select_value(team_count, true);
    rows.alone(count);
    rows.alone(text_label("Now please enter the most vital data of the new teams. You also have to select a "
                          "destination Division. The resulting alignment must have an even number of teams in each "
                          "sub-league."));
    static const int16_t four[4] = {3, 3, 1, 3};
    rows.cells({GRID_ROWS::label("Team Name", "GRID_TITLE_LEFT"), GRID_ROWS::label("Nickname", "GRID_TITLE_LEFT"),
                GRID_ROWS::label("Abbr", "GRID_TITLE_LEFT"), GRID_ROWS::label("Target Division", "GRID_TITLE_LEFT")},
               four);
    const int32_t column = content_area->width / 4;
    for (int32_t i = 0; i < team_count; ++i) {
        // Makes one text field filled from the stored entry. The code it raises is the base code
        // plus the row, from which handle_callback finds the team again.
        const auto field = [&](int32_t value, const ZIRK_STRING& text) {
            auto* made = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), self, handle_callback, 0, 0,
                                          std::max(column - 8, 30), 20, text.c_str(), value);
            // Edits have to reach teams as they are made, since a rebuild fills the new fields
            // from there.
            made->notify_changes = 1;
            return made;
        };
        WM_LIST_BOX* target = new_game_widgets::list_box(handle_callback, self, EXPANSION_TARGET + i, column);
        // -1 is the value validate refuses, so a team cannot be created without a division.
        target->add_item("No Target Selected!", -1, false);
        for (int32_t s = 0; s < league->sub_leagues.get_count(); ++s) {
            const SUB_LEAGUE* sub = league->get_sub_league(s);
            // Sub-league and division are packed into one number: the third division (index 2) of
            // the second sub-league (index 1) is 1 * 100 + 2 = 102, and validate gets the
            // sub-league back as 102 / 100 = 1. The two places must change together.
            for (int32_t d = 0; sub != nullptr && d < sub->divisions.get_count(); ++d)
                if (const DIVISION* division = sub->get_division(d))
                    target->add_item((std::string(sub->abbr.c_str()) + " " + division->name.c_str()).c_str(), s * 100 + d,
                                     false);
        }
        target->select_value(teams[i].selection, true);
        rows.cells({field(EXPANSION_NAME + i, teams[i].name), field(EXPANSION_NICKNAME + i, teams[i].nickname),
                    field(EXPANSION_ABBR + i, teams[i].abbr), target},
                   four);
    }
    rows.alone(text_label("The next step is to specify whether you want to hold an expansion draft, and if that is "
                          "the case, how many players each team may protect from being eligible."));
    WM_LIST_BOX* protected_list = new_game_widgets::list_box(handle_callback, self, EXPANSION_PROTECTED, 160);
    protected_list->add_item("No Players", 0, false);
    for (int32_t n = 1; n <= 30; ++n)
        protected_list->add_item((std::to_string(n) + (n == 1 ? " Player" : " Players")).c_str(), n, false);
    protected_list->select_value(league->expansion_protected_players, true);
    // The number matters only with a draft, so the list is disabled without one; the draft's check
    // box asks for a rebuild to bring this up to date.
    protected_list->set_enabled(expansion_draft != 0);
    static const int16_t three[3] = {2, 2, 1};
    rows.cells({new_game_widgets::check_box(handle_callback, self, EXPANSION_DRAFT, "Schedule Expansion Draft",
                                            expansion_draft != 0),
                GRID_ROWS::label("Number of Protected Players"), protected_list},
               three);
    rows.alone(text_label("If you have entered the complete info, hit the 'Expand League' button now. Fenwold Baseball will then "
                          "expand the league and if desired schedule the expansion draft. The protection lists have to "
                          "be submitted tomorrow, the draft is the day after tomorrow."));
    return true;
}

// Checks the entries without changing anything. A missing target is reported before an odd count,
// as the counts mean nothing until each new team has a place.
int32_t EXPANSION_DIALOG::validate() const {
    const LEAGUE* league = gs_game_database != nullptr ? gs_game_database->get_league(league_id) : nullptr;
    if (league == nullptr) return EXPANSION_NO_TARGET;
    // Starts from the teams the league has now. A sub-league that does not exist counts 0, which
    // is even, so a league with a single sub-league is judged by that one alone.
    int32_t counts[2] = {league->sub_leagues.get_count() > 0 ? league->get_team_count(0) : 0,
                         league->sub_leagues.get_count() > 1 ? league->get_team_count(1) : 0};
    for (int32_t i = 0; i < team_count; ++i) {
        if (teams[i].selection < 0) return EXPANSION_NO_TARGET;
        const int32_t sub = teams[i].selection / 100;
        // With 15 teams in both sub-leagues, two new teams split between them give 16 and 16,
        // which is valid; both in the first give 17 and 15, which is EXPANSION_ODD. The range test
        // keeps the index inside counts.
        if (sub >= 0 && sub < 2) ++counts[sub];
    }
    return counts[0] % 2 != 0 || counts[1] % 2 != 0 ? EXPANSION_ODD : EXPANSION_VALID;
}

// Needs a current database and entries that validate accepted, as it checks neither. False means
// either that the league was not found and nothing changed, or that the teams were added but the
// schedule failed; the teams are not taken back.
bool EXPANSION_DIALOG::expand_league() {
    DATABASE& db = *gs_game_database;
    LEAGUE* league = db.get_league(league_id);
    if (league == nullptr) return false;
    std::vector<TEAM*> made;
    std::vector<const EXPANSION_TEAM_ENTRY*> entries;
    for (int32_t i = 0; i < team_count; ++i) {
        // A team that could not be created is left out of both lists, so made[k] still belongs to
        // entries[k]: if the second of four fails, index 1 holds the third team in both.
        if (TEAM* team = create_expansion_team(db, *league, teams[i])) {
            made.push_back(team);
            entries.push_back(&teams[i]);
        }
    }
    create_affiliates_for_new_teams(db, *league, made, entries, true);
    // Made only after the new teams and their affiliates have been created. The result is kept for
    // the end, so a failure here does not stop the draft events or the refresh.
    const bool scheduled = db.world->create_league_schedule(
        league->league_id, league->rules_schedule_games_per_team, league->start_date,
        league->rules_schedule_typical_series, league->rules_schedule_balanced != 0,
        league->rules_schedule_inter_league != 0, 0, false);
    if (expansion_draft != 0) {
        create_expansion_draft_events(db, *league);
    } else {
        // With no draft to come, the new teams lose their expansion mark at once.
        for (TEAM* team : made) team->expansion_team = 0;
    }
    wm_refresh_all_areas();
    if (!scheduled)
        visible_error_msg("The league has been expanded, but its schedule could not be made anew! Please make it "
                          "with \"Edit League Schedule\".");
    return scheduled;
}

int32_t EXPANSION_DIALOG::monitor() {
    // Rebuilding waits until here because the request comes from a list or check box inside the
    // grid; create_page called from its callback would remove the widget whose event is still
    // being handled.
    if (rebuild != 0) {
        rebuild = 0;
        create_page();
    }
    // F1: the help of the screen the wizard stands over.
    if (input_state.last_key == VK_F1) {
        // The key is used up even when the main area shows no PAGE_BASE and no help opens, so it
        // is not acted on again in the next round.
        input_state.last_key = -1;
        if (auto* page = dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN))))
            open_help_for_page(page, page->page_id, page->help_tab());
        return 0;
    }
    return DIALOG_BASE::monitor();
}

// Shared by all widgets of the wizard; dialog_value carries the dialog's address. The per-team
// codes are ranges and are tested first, then the single codes in the switch. 4 closes the wizard,
// 0 keeps it open.
int32_t EXPANSION_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog_value, intptr_t value_in) {
    auto* dialog = reinterpret_cast<EXPANSION_DIALOG*>(dialog_value);
    if (object == nullptr || dialog == nullptr) {
        error_msgbox("EXPANSION_DIALOG::handle_callback - invalid object");
        return 0;
    }
    DATABASE* db = gs_game_database;
    LEAGUE* league = db != nullptr ? db->get_league(dialog->league_id) : nullptr;
    if (league == nullptr) return 0;
    const auto value = static_cast<int32_t>(value_in);
    const auto text_of = [object]() -> const char* {
        auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object);
        return edit != nullptr ? edit->get_text() : "";
    };
    const auto chosen = [object]() -> int32_t {
        auto* list = dynamic_cast<WM_LIST_BOX*>(object);
        return list != nullptr ? static_cast<int32_t>(list->selected_value) : 0;
    };
    if (value >= EXPANSION_NAME && value < EXPANSION_NAME + EXPANSION_MAX_TEAMS) {
        // The offset in the range is the row, so EXPANSION_NAME + 3 writes teams[3]; the three
        // ranges below work the same way.
        dialog->teams[value - EXPANSION_NAME].name.assign(text_of());
        return 0;
    }
    if (value >= EXPANSION_NICKNAME && value < EXPANSION_NICKNAME + EXPANSION_MAX_TEAMS) {
        dialog->teams[value - EXPANSION_NICKNAME].nickname.assign(text_of());
        return 0;
    }
    if (value >= EXPANSION_ABBR && value < EXPANSION_ABBR + EXPANSION_MAX_TEAMS) {
        dialog->teams[value - EXPANSION_ABBR].abbr.assign(text_of());
        return 0;
    }
    if (value >= EXPANSION_TARGET && value < EXPANSION_TARGET + EXPANSION_MAX_TEAMS) {
        dialog->teams[value - EXPANSION_TARGET].selection = chosen();
        return 0;
    }
    switch (value) {
    case EXPANSION_EXPAND: {
        const int32_t check = dialog->validate();
        if (check != EXPANSION_VALID) {
            const char* text = check == EXPANSION_NO_TARGET
                                   ? "You have not selected a target division for one of the expansion teams!"
                                   : "Cannot expand league this way, a sub-league would end up with an odd number of "
                                     "teams!";
            auto* box = new MESSAGE_BOX("Error", text, BUTTON_CHOICE{"Help", EXPANSION_PROBLEM_HELP, 0, BUTTON_HELP},
                                        BUTTON_CHOICE{"OK", EXPANSION_CANCEL, 0, BUTTON_ACKNOWLEDGE}, BUTTON_CHOICE{},
                                        close_box);
            if (WM_SCREEN_AREA* area = wm_area(WM_AREA_MAIN)) area->add_top_level_object(box, false);
            box->show();
            return 0;
        }
        // The result is not needed here, since expand_league shows its own message about the
        // schedule; the wizard closes either way.
        dialog->expand_league();
        return 4;
    }
    case EXPANSION_CANCEL: return 4;
    case EXPANSION_TEAM_COUNT: {
        const int32_t count = chosen();
        // A value outside the range, such as the 0 from chosen when the sender is no list box,
        // leaves the count as it was. Entries of rows that disappear stay in teams, so going from
        // 4 teams to 2 and back shows them again.
        if (count >= 2 && count <= EXPANSION_MAX_TEAMS) dialog->team_count = count;
        dialog->rebuild = 1;
        return 0;
    }
    case EXPANSION_DRAFT:
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(object)) dialog->expansion_draft = box->is_checked() ? 1 : 0;
        dialog->rebuild = 1;
        return 0;
    case EXPANSION_PROTECTED:
        // Goes straight into the league, unlike the other entries, which wait in the dialog for
        // "Expand League"; "Cancel" therefore does not undo it. The limits match the list's 0 to
        // 30 and fit the byte.
        league->expansion_protected_players = static_cast<uint8_t>(std::clamp(chosen(), 0, 30));
        return 0;
    default: break;
    }
    return 0;
}

EXPANSION_DIALOG* show_expansion_dialog(int32_t league_id) {
    auto* dialog = new EXPANSION_DIALOG(league_id);
    if (WM_SCREEN_AREA* area = wm_area(WM_AREA_MAIN)) area->add_top_level_object(dialog, false);
    dialog->show();
    return dialog;
}
