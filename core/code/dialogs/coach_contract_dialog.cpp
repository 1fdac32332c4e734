// The coach contract dialog.
#include "dialogs/coach_contract_dialog.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "browser/help_engine.h"
#include "database/database.h"
#include "framework/dialog_base.h"
#include "framework/page_base.h"
#include "framework/panel_frame.h"
#include "dialogs/typed_amounts.h"
#include "framework/placeholder_page.h"
#include "framework/screen_frame.h"
#include "model/league/league.h"
#include "model/staff/coach_job_market.h"
#include "model/staff/coach_services.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/enum_person_texts.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

// Lets the manager choose a team, a job, a salary and a length for a coach, then either submits an
// offer for him to consider or signs him at once. Which of the two applies depends on the
// financial rules of the league the manager's team plays under. Setup computes the coach's demand,
// fills a working offer from it and builds the grid, the comment and the button state; a new team
// or job only requests that setup runs again. Widget and button callbacks both end in one code
// handler, where 4 closes the dialog and 0 keeps it open.
constexpr int32_t COACH_CONTRACT_DIALOG_WIDTH = 600;
constexpr int32_t COACH_CONTRACT_DIALOG_HEIGHT = 250;
constexpr int32_t COACH_CONTRACT_DIALOG_ROW_PITCH = 22;

// The jobs' texts by code 1..12 (the texts with a trailing blank are written that way).
const char* const JOB_TEXTS[] = {"",         "General Manager", "Manager", "Bench Coach", "Pitching Coach ",
                                 "Hitting Coach ", "Scouting Director ", "Scout 1", "Scout 2", "Scout 3",
                                 "Scout 4",  "Scout 5",         "Team Trainer "};

// Null when there is no current manager or he has no team; callers treat both alike.
const TEAM* manager_team() {
    const HUMAN_MANAGER* manager = current_manager();
    return manager != nullptr && manager->team_id != 0 ? lookups().team(manager->team_id) : nullptr;
}

// The league whose rules the manager's team plays under (the parent league of a minor league).
const LEAGUE* rules_league(const TEAM* team) {
    const LEAGUE* league = team != nullptr ? lookups().league(team->league_id) : nullptr;
    // A parent id that does not resolve falls back to the league itself.
    if (league != nullptr && league->parent_league_id > 0) {
        if (const LEAGUE* parent = lookups().league(league->parent_league_id)) return parent;
    }
    return league;
}

// Decides the action button's code and caption as well as the comment. Without a team it answers
// false, so the dialog then shows the signing button.
bool uses_financials() {
    const LEAGUE* league = rules_league(manager_team());
    return league != nullptr && league->rules_financials != 0;
}

// Without a database the plain digits are returned.
std::string money(int32_t amount) {
    return gs_game_database != nullptr ? gs_game_database->get_money_string(amount).c_str() : std::to_string(amount);
}

std::string team_name(int32_t team_id) {
    const TEAM* team = team_id != 0 ? lookups().team(team_id) : nullptr;
    return team != nullptr ? team->name.c_str() : "";
}

}  // namespace

// Raises the demand by a quarter of a percent per point of greed, then rounds down to the league's
// money step. A demand of 500000 with greed 100 becomes 500000 * 1.25 = 625000, and a step of
// 10000 makes that 620000. A step of 0 or less leaves the amount unrounded.
int32_t coach_asking_salary(int32_t demand_salary, int32_t greed, int32_t step) {
    const double raised = std::round(static_cast<double>(demand_salary) * (1.0 + greed * 0.05 / 20.0));
    // Clamped while still a double, because converting a value outside the integer's range would
    // be undefined.
    int64_t salary = static_cast<int64_t>(std::clamp(raised, 0.0, static_cast<double>(INT32_MAX)));
    if (step > 0) salary = salary / step * step;
    return static_cast<int32_t>(salary);
}

// The button is chosen in the base class call, so the financial rules are read once when the
// dialog opens; setup only enables or disables it.
COACH_CONTRACT_DIALOG::COACH_CONTRACT_DIALOG(COACH& person, bool extend)
    : DIALOG_BASE(skin_holder(), -1, -1, COACH_CONTRACT_DIALOG_WIDTH, COACH_CONTRACT_DIALOG_HEIGHT, "Offer Contract",
                  uses_financials() ? BUTTON_CHOICE{"Submit Offer", ID_SUBMIT, 0, BUTTON_POSITIVE}
                                    : BUTTON_CHOICE{extend ? "Sign Extension" : "Sign Contract", ID_SIGN, 0,
                                                    BUTTON_POSITIVE},
                  BUTTON_CHOICE{"Cancel", ID_CANCEL, 0, BUTTON_CANCEL}, button_callback),
      coach(&person),
      extension(extend) {
    action_button = button_of_kind(BUTTON_POSITIVE);
    const HUMAN_MANAGER* manager = current_manager();
    team_id = manager != nullptr ? manager->team_id : 0;
    // An extension is tied to the coach's present team and job, whatever team the manager has.
    // Both must be set before setup runs, since it computes the demand and the lists from them.
    if (extension) {
        team_id = person.team_id;
        const TEAM* team = lookups().team(team_id);
        job = team != nullptr ? team->get_staff_job(person.id) : 0;
    }
    if (!setup()) error_msgbox("COACH_CONTRACT_DIALOG::COACH_CONTRACT_DIALOG - unable to setup");
}

// Rebuilds the whole content from team_id, job and extension. It runs on opening and after each
// change of team or job, and starts a fresh offer, so a salary or length entered before is
// replaced by the coach's figures. False means there was no content area, coach, database or grid.
bool COACH_CONTRACT_DIALOG::setup() {
    WM_MANAGER* area = get_content_area();
    if (area == nullptr || coach == nullptr || gs_game_database == nullptr) return false;
    const HUMAN_MANAGER* manager = current_manager();
    const TEAM* own = manager_team();
    const WORLD* world = lookups().world();
    // One services object with its pass begun serves the demand, the interest and the job talks of
    // this setup.
    COACH_SERVICES services(*gs_game_database);
    services.begin_pass();
    // 1. The coach's figures for the chosen team.
    const COACH_CONTRACT_DEMAND demand = coach->compute_contract_demand(team_id, extension, services);
    const LEAGUE* league = rules_league(own);
    offer = COACH_CONTRACT();
    // The salary on show is the demand with greed added, rounded by the step of the parent league
    // where there is one.
    offer.salary = coach_asking_salary(demand.salary, coach->personality_greed,
                                       league != nullptr ? league->money_round_step : 0);
    offer.years = demand.years;
    offer.team_id = team_id;
    // Two teams are kept: team_id is where the coach would work, organization_id is the manager's
    // own team that makes the offer.
    offer.organization_id = own != nullptr ? own->team_id : 0;
    offer.coach_id = coach->id;
    offer.job = job;
    offer.is_extension = extension ? 1 : 0;
    if (world != nullptr) offer.date = world->current_date;

    // 2. The grid of choices.
    if (grid != nullptr) remove_child(grid, true);
    // The old field belonged to the grid just removed. Clearing the pointer keeps it from dangling
    // if setup returns before a new field is made.
    salary_field = nullptr;
    const int32_t w = area->width;
    const int32_t rows = std::max((area->height - 4) / COACH_CONTRACT_DIALOG_ROW_PITCH, 6);
    static const int16_t halves[2] = {1, 1};
    grid = add_framed_grid_with_rows(this, 0, 4, w - 1, std::max(area->height - 1, 30), 2, halves, rows,
                                     get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    if (grid == nullptr) return false;
    const auto self = reinterpret_cast<intptr_t>(this);
    // Each list box hands its own code to handle_callback, which is how one callback tells team,
    // job and length apart.
    const auto list = [self](int32_t code) {
        return new WM_LIST_BOX(get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                               get_style_set("DIALOG_LIST_BOX_READOUT"), &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                               0, 0, 200, COACH_CONTRACT_DIALOG_ROW_PITCH - 3, handle_callback, self, code);
    };
    grid->set_cell(0, 0, dialog_label("Select Team"));
    grid->set_cell(1, 0, dialog_label("Select Job"));
    // 3. The teams of the manager's organisation and the jobs open with the chosen one.
    WM_LIST_BOX* teams = list(ID_TEAM);
    teams->add_item("None Selected", 0, false);
    const auto add_team = [teams](const TEAM* team) {
        if (team == nullptr) return;
        const std::string text = std::string(DATABASE::get_team_full_name(team).c_str()) + " (" +
                                 get_league_level_string(team->level, false).c_str() + ")";
        teams->add_item(text.c_str(), team->team_id, false);
    };
    add_team(own);
    // The own team comes first, then its affiliates; entries of 0 are empty.
    if (own != nullptr)
        for (int32_t id : own->affiliates)
            if (id != 0) add_team(lookups().team(id));
    teams->select_value(team_id, true);
    // For an extension the team is shown but cannot be changed; the job list is treated the same
    // way.
    teams->set_enabled(!extension);
    grid->set_cell(0, 1, teams);
    const TEAM* chosen = team_id != 0 ? lookups().team(team_id) : nullptr;
    bool open_job = false;
    // With no chosen team the loop does not run and open_job stays false. The test for null comes
    // first in the condition so that chosen is not dereferenced.
    for (int32_t j = 1; chosen != nullptr && j <= STAFF_SLOT_TEAM_TRAINER; ++j) open_job = open_job || chosen->can_hire_for_job(j);
    // An extension lists every job, because the coach's own job is filled by himself and would not
    // count as open. The order of the tests also spares an extension the use of chosen, which may
    // be null.
    if (extension || open_job) {
        WM_LIST_BOX* jobs = list(ID_JOB);
        jobs->add_item("None Selected", 0, false);
        for (int32_t j = 1; j <= STAFF_SLOT_TEAM_TRAINER; ++j)
            if (extension || chosen->can_hire_for_job(j)) jobs->add_item(JOB_TEXTS[j], j, false);
        jobs->select_value(job, true);
        jobs->set_enabled(!extension);
        grid->set_cell(1, 1, jobs);
    } else {
        grid->set_cell(1, 1, dialog_label(chosen != nullptr ? "No Jobs Available!" : "No Team Selected!"));
        // The job is cleared in the dialog and in the offer, so the comment below asks for a job
        // and the button stays disabled.
        job = 0;
        offer.job = 0;
    }
    // 4. The salary and the length.
    grid->set_cell(0, 2, dialog_label("Enter Annual Salary"));
    grid->set_cell(1, 2, dialog_label("Select Length"));
    salary_field = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), self, handle_callback, 0, 0, 200, 50,
                                    money(offer.salary).c_str(), ID_SALARY);
    salary_field->notify_changes = 0;
    grid->set_cell(0, 3, salary_field);
    WM_LIST_BOX* length = list(ID_LENGTH);
    for (int32_t y = 1; y <= 5; ++y) length->add_item((std::to_string(y) + " Years").c_str(), y, false);
    length->select_value(offer.years, true);
    grid->set_cell(1, 3, length);
    // 5. The coach's comment.
    grid->set_row_layout(1, nullptr);
    grid->add_empty_row(4);
    grid->add_label_row(5, (std::string("Comment from ") + coach->get_full_name(false).c_str()).c_str(),
                        get_style_set("GRID_TITLE_LEFT"));
    // The comment, which also decides the action button.
    bool enabled = false;
    const bool commissioner = manager != nullptr && manager->is_commissioner();
    const COACH_CONTRACT* held = own != nullptr ? coach->find_offer_from_team(own->team_id) : nullptr;
    const int32_t interest_in_manager = own != nullptr ? coach->get_job_interest(own->team_id, services) : 0;
    // The order decides which comment wins: a missing job first, then exhausted patience, then
    // lack of interest. Only the last two branches enable the button.
    if (job == 0) {
        comment = "You have not offered a job yet.";
    } else if (held != nullptr && held->answers > interest_in_manager / 20 + 2) {
        // The times he answered count, also while a renewed offer waits for his next answer.
        comment = "You had your chance. I lost my interest in working for " + team_name(team_id) + ".";
    } else if (!commissioner && !coach->accepts_job_talks(team_id, services)) {
        // The commissioner passes over this test, so he can reach the enabled branches without the
        // coach's interest.
        comment = "I have no interest in working for " + team_name(team_id) + ".";
    } else if (uses_financials()) {
        comment = "I would sign a " + std::to_string(demand.years) + "-" +
                  (extension ? "year extension, for " : "year contract, for ") + money(offer.salary) + " per season.";
        enabled = true;
    } else {
        comment = "I would like to work for the team!";
        enabled = true;
    }
    grid->add_label_row(6, comment.c_str(), get_style_set("DIALOG_LABEL"));
    add_child(grid, true);
    // Set on each setup, since an earlier choice may have left the button in the other state.
    set_button_enabled(enabled, BUTTON_POSITIVE);
    return true;
}

int32_t COACH_CONTRACT_DIALOG::monitor() {
    // The rebuild waits for this point because setup removes the grid, and with it the list box
    // whose callback asked for the change. The flag is cleared first so that one change leads to
    // one setup.
    if (refresh_pending) {
        refresh_pending = false;
        setup();
    }
    if (input_state.last_key == VK_F1) {
        // Clearing the key marks F1 as used; otherwise the next pass would open the help again.
        input_state.last_key = -1;
        open_help_for(nullptr, 1003);
        return 0;
    }
    return DIALOG_BASE::monitor();
}

// Returns 4 to close the dialog, also when the coach or the database is missing, and 0 to keep it
// open.
int32_t COACH_CONTRACT_DIALOG::handle_code(int32_t code, WM_SCREEN_OBJECT* widget) {
    if (coach == nullptr || gs_game_database == nullptr) return 4;
    switch (code) {
    case ID_CANCEL: return 4;
    case ID_TEAM:
    case ID_JOB: {
        auto* box = dynamic_cast<WM_LIST_BOX*>(widget);
        // A widget that is not a list box is ignored, leaving the choice as it was.
        if (box == nullptr) return 0;
        (code == ID_TEAM ? team_id : job) = static_cast<int32_t>(box->selected_value);
        refresh_pending = true;
        return 0;
    }
    case ID_LENGTH:
        if (auto* box = dynamic_cast<WM_LIST_BOX*>(widget)) offer.years = static_cast<uint8_t>(box->selected_value);
        return 0;
    case ID_SALARY:
        take_typed_salary(dynamic_cast<WM_TEXT_EDIT*>(widget));
        return 0;
    case ID_SUBMIT: {
        const TEAM* own = manager_team();
        if (own == nullptr || job == 0) return 0;
        // The offer is of the salary the field shows: Return presses the button before the field has told of
        // its text.
        if (!take_typed_salary(salary_field)) return 0;
        COACH_SERVICES services(*gs_game_database);
        services.begin_pass();
        // An offer already held from this team is updated in place, so the coach does not collect
        // several from one manager; a new one is made only when none exists.
        COACH_CONTRACT* held = coach->find_offer_from_team(own->team_id);
        COACH_CONTRACT* target = held;
        if (target == nullptr) {
            target = new COACH_CONTRACT;
            target->is_extension = extension ? 1 : 0;
            coach->contract_offers.add(target);
        }
        // The count of his answers outlives the renewal, while the answered mark, status and
        // waiting days start over. Setup weighs that count against his interest, so resetting it
        // would give endless new chances.
        const int16_t answers = held != nullptr ? held->answers : 0;
        target->date = offer.date;
        target->salary = offer.salary;
        target->years = offer.years;
        target->job = job;
        target->team_id = team_id;
        target->organization_id = own->team_id;
        target->coach_id = coach->id;
        target->answered = 0;
        target->status = 0;
        target->days_waiting = 0;
        target->answers = answers;
        // Comes after the other fields, as the score is computed from the filled contract.
        target->score = get_offer_score(*target, services);
        coach->team_changed = 1;
        return 4;
    }
    case ID_SIGN: {
        TEAM* team = team_id != 0 ? lookups().team(team_id) : nullptr;
        if (team == nullptr || job == 0) return 0;
        COACH_SERVICES services(*gs_game_database);
        services.begin_pass();
        // The demand is computed anew for the chosen team, and the signing takes its salary and
        // years from it.
        const COACH_CONTRACT_DEMAND demand = coach->compute_contract_demand(team_id, extension, services);
        // An extension only records the added years and salary on the coach and reports a
        // transaction; a new contract goes through the team's hiring.
        if (extension) {
            coach->contract_extension_salary = demand.salary;
            coach->contract_extension_years = demand.years;
            const std::string text = std::string("Signed ") + get_staff_position_string(job).c_str() +
                                     " " + coach->get_html_link_text().c_str() + " to a " +
                                     std::to_string(demand.years) + "-year contract extension.";
            team->add_transaction(text.c_str(), true, true);
        } else {
            team->hire_coach(*coach, job, demand.salary, demand.years);
        }
        coach->team_changed = 1;
        // The signing can show in other areas too, so all of them are refreshed, while a submitted
        // offer only marks the coach as changed.
        wm_refresh_all_areas();
        return 4;
    }
    default: return 0;
    }
}

// Moves the field's text into the offer. False means the text was no valid amount: a message is
// shown where the page allows it, the field goes back to the last accepted salary, and a submit
// stops. Without a field the stored salary stands.
bool COACH_CONTRACT_DIALOG::take_typed_salary(WM_TEXT_EDIT* field) {
    if (field == nullptr) return true;
    int32_t amount = 0;
    if (!read_money_amount(field->get_text(), amount)) {
        if (auto* page = dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN))))
            page->open_message_box(0, "Error!",
                                   "The annual salary must be a plain amount of money of 0 or more that fits the field.");
        field->set_text(money(offer.salary).c_str());
        return false;
    }
    offer.salary = amount;
    // The accepted amount is written back to the field so that it shows what was stored.
    if (gs_game_database != nullptr) show_stored_money(*field, *gs_game_database, amount);
    return true;
}

// For the widgets inside the grid, which carry the dialog's address as their second argument.
int32_t COACH_CONTRACT_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code) {
    auto* self = reinterpret_cast<COACH_CONTRACT_DIALOG*>(dialog);
    if (widget == nullptr || self == nullptr) {
        error_msgbox("COACH_CONTRACT_DIALOG::handle_callback - invalid object");
        return 0;
    }
    return self->handle_code(static_cast<int32_t>(code), widget);
}

// The frame's buttons pass the code as second argument and no dialog, so the dialog is found from
// the widget that encloses the button. The argument order differs from handle_callback; the two
// cannot be exchanged.
int32_t COACH_CONTRACT_DIALOG::button_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t) {
    COACH_CONTRACT_DIALOG* self = enclosing_dialog<COACH_CONTRACT_DIALOG>(widget);
    if (widget == nullptr || self == nullptr) {
        error_msgbox("COACH_CONTRACT_DIALOG::handle_callback - invalid object");
        return 0;
    }
    return self->handle_code(static_cast<int32_t>(code), widget);
}

// Opens the dialog for the coach whose id the action menu stored in the page requests. The id is
// resolved only now, so a coach who has gone since gives an error box; code 205 asks for an
// extension, any other code for a new contract.
void open_coach_contract_dialog_for_request(PAGE_BASE& page, int32_t code) {
    const PAGE_REQUESTS& requests = page_requests();
    COACH* coach = lookups().coach(requests.action_subject);
    if (coach == nullptr) {
        error_msgbox("The person of the offer no longer exists");
        return;
    }
    auto* dialog = new COACH_CONTRACT_DIALOG(*coach, code == 205);
    page.add_top_level_object(dialog);
    dialog->show();
}
