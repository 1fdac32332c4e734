// The coach action menu: which codes are offered, their captions, the pop-up, and what each item does.
#include "dialogs/coach_action_menu.h"

#include <string>

#include "database/database.h"
#include "dialogs/coach_contract_dialog.h"
#include "framework/app_framework.h"
#include "framework/person_action_openers.h"
#include "framework/screen_frame.h"
#include "model/league/league.h"
#include "model/player/player_upkeep.h"
#include "model/staff/coach.h"
#include "model/staff/coach_services.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_staff_appointments.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/ui_services.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/input_state.h"

namespace {

// Builds a pop-up of personnel actions for one coach and carries out the chosen one. The menu's
// constructor walks the code range, keeps the codes that pass the availability test and gives each
// its caption; a click brings the code back through the item callback to the handler. Shortlist
// changes, deletion and appointments are done there at once. Firing takes a detour: the ids are
// stored in the shared page requests, a question is posted, and its answer enters the confirm step
// a second time with the context rebuilt from those ids. Offers and extensions store the same ids
// for the contract dialog.
constexpr int32_t REFUSAL_HELP = 30000039;
constexpr int32_t MINOR_GM_FIRING_HELP = 30000040;

// Without a loaded world both system tests answer false, which hides the contract and appointment
// items.
bool coaching_system() {
    const WORLD* world = lookups().world();
    return world != nullptr && world->coaching_system_enabled != 0;
}

bool scouting_system() {
    const WORLD* world = lookups().world();
    return world != nullptr && world->scouting_system_enabled != 0;
}

// Null when the main area shows no page or one that is not a PAGE_BASE; messages and refreshes are
// then dropped silently.
PAGE_BASE* current_page_base() {
    return dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
}

void show_message(int32_t help_topic, const char* title, const char* text) {
    if (PAGE_BASE* page = current_page_base()) page->open_message_box(help_topic, title, text);
}

void refresh() {
    if (PAGE_BASE* page = current_page_base()) page->request_refresh();
}

TEAM* organisation_team(const COACH_ACTION_CONTEXT& base) {
    return base.organisation_team_id != 0 ? lookups().team(base.organisation_team_id) : nullptr;
}

// The organisation's team of an appointment entry (1..20); null when the entry is empty.
TEAM* organisation_entry(const COACH_ACTION_CONTEXT& base, int32_t entry) {
    const TEAM* organisation = organisation_team(base);
    if (organisation == nullptr || entry < 1 || entry > 20) return nullptr;
    const int32_t id = organisation->affiliates[entry - 1];
    return id != 0 ? lookups().team(id) : nullptr;
}

// 221-240 manager, 241-260 pitching coach, 261-280 hitting coach: the entry and the job.
int32_t entry_of(int32_t code) { return (code - 221) % 20 + 1; }
// Expects a code of 221 to 280. Code 265 is entry (265 - 221) % 20 + 1 = 5 and falls in the last
// block, so it means the hitting coach of the fifth affiliate.
int32_t job_of_entry_code(int32_t code) {
    return code <= 240 ? STAFF_SLOT_MANAGER : code <= 260 ? STAFF_SLOT_PITCHING_COACH : STAFF_SLOT_HITTING_COACH;
}

// No offer from the manager's team waits for the coach's answer.
bool no_open_offer(const COACH& coach, int32_t team_id) {
    // An offer that was already answered does not block a new one; only an unanswered one does.
    const COACH_CONTRACT* offer = coach.find_offer_from_team(team_id);
    return offer == nullptr || offer->answered != 0;
}

bool is_appointment(int32_t code) { return (code >= 210 && code <= 214) || code == 220; }

}  // namespace

// Asked once per code while the menu is built, so the menu shows the state of that moment. It
// changes nothing.
bool coach_action_is_available(int32_t code, const COACH_ACTION_CONTEXT& base) {
    const COACH* coach = base.coach;
    const HUMAN_MANAGER* manager = current_manager();
    if (coach == nullptr || manager == nullptr) return false;
    // An owner gets no items, not even the profile.
    if (coach->position == COACH_OCCUPATION_OWNER) return false;
    const int32_t own_team = manager->team_id;
    // The test against 0 matters: without it a manager without a team would match a coach whose
    // team id is also 0.
    const bool of_organisation = own_team != 0 && (own_team == base.team_id || own_team == base.organisation_team_id);
    switch (code) {
    case 201: return true;
    case 202: return !manager->is_coach_shortlisted(coach->id);
    case 203: return manager->is_coach_shortlisted(coach->id);
    case 204:
        return own_team != 0 && coach->free_agent != 0 && coach->retired == 0 && coach->deleted == 0 &&
               (coaching_system() || scouting_system()) && no_open_offer(*coach, own_team);
    case 205:
        // Zero extension years means no extension is signed yet; signing one in the contract
        // dialog fills that field and so takes this item away.
        return of_organisation && coach->contract_extension_years == 0 && coach->team_id != 0 &&
               (coaching_system() || scouting_system()) && no_open_offer(*coach, own_team);
    case 207: return of_organisation && coach->team_id != 0;
    case 301: return manager->is_commissioner() && coach->free_agent != 0;
    default: break;
    }
    if (is_appointment(code)) {
        const TEAM* mine = own_team != 0 ? lookups().team(own_team) : nullptr;
        const TEAM* organisation = organisation_team(base);
        if (base.team == nullptr || !manager->has_team_rights(base.team_id)) return false;
        // Appointments to the organisation's own jobs need a manager whose own team has no parent;
        // the manager of a minor league team does not get them.
        if (mine == nullptr || mine->parent_team_id != 0 || organisation == nullptr) return false;
        // Code 214, the scouting director, hangs on the scouting system; the other appointments
        // hang on the coaching system.
        if (code == 214 ? !scouting_system() : !coaching_system()) return false;
        // The staff slot is the code less 208: 212 gives 4, the pitching coach, and 220 gives 12,
        // the team trainer.
        return is_staff_job_in_use(*organisation, code - 208);
    }
    if (code >= 221 && code <= 280) {
        const TEAM* target = organisation_entry(base, entry_of(code));
        // The rights are tested on the team that would receive the coach, not on the one he comes
        // from.
        return target != nullptr && coaching_system() && manager->has_team_rights(target->team_id);
    }
    return false;
}

std::string coach_action_item_text(const COACH_ACTION_CONTEXT& base, int32_t code) {
    switch (code) {
    case 201: return "Open Person Profile";
    case 202: return "Shortlist Person";
    case 203: return "Unshortlist Person";
    case 204: return "Offer Contract";
    case 205: return "Offer Extension";
    case 207: return "Fire Person";
    case 301: return "DELETE Person";
    default: break;
    }
    if (is_appointment(code)) {
        static const char* const JOBS[] = {"... Manager in ", "... Bench Coach in ", "... Pitching Coach in ",
                                           "... Hitting Coach in ", "... Scouting Director in "};
        const TEAM* organisation = organisation_team(base);
        if (organisation == nullptr) return "-";
        // The table covers 210 to 214 only, so 220 has to be caught before the index is formed.
        const std::string job = code == 220 ? "... Team Trainer in " : JOBS[code - 210];
        return job + organisation->name.c_str();
    }
    if (code >= 221 && code <= 280) {
        const TEAM* target = base.team != nullptr ? organisation_entry(base, entry_of(code)) : nullptr;
        if (target == nullptr) return "-";
        const char* job = code <= 240 ? "... Manager for " : code <= 260 ? "... Pitching Coach for " : "... Hitting Coach for ";
        return std::string(job) + " " + get_league_level_string(target->level, true).c_str() + " " +
               target->name.c_str();
    }
    return "-";
}

const char* coach_action_submenu_text(int32_t code) { return code >= 209 && code <= 300 ? "Appoint as..." : "-"; }

TEAM* coach_action_target_team(const COACH_ACTION_CONTEXT& base, int32_t code) {
    if (code >= 221 && code <= 280) return organisation_entry(base, entry_of(code));
    return organisation_team(base);
}

// Runs twice for a firing: first unconfirmed, which stores the ids and posts the question, then
// confirmed, which fires. Only the second run can return true.
bool coach_action_confirm(const COACH_ACTION_CONTEXT& base, int32_t code, int32_t value, bool confirmed) {
    // Nothing is offered here. The contract dialog later reads the coach from action_subject and
    // tells an extension from an offer by the code.
    if (code == 204 || code == 205) {
        PAGE_REQUESTS& requests = page_requests();
        requests.action_subject = base.coach_id;
        requests.action_team = base.team_id;
        requests.action_value = value;
        set_pending_question(code, "");
        return false;
    }
    if (code != 207 || base.organisation_league == nullptr || base.coach == nullptr || base.team == nullptr)
        return false;
    HUMAN_MANAGER* manager = current_manager();
    if (manager == nullptr) return false;
    // The commissioner skips this test. Others whose own team has a parent are turned away before
    // the question is asked, and again if the answer arrives after such a change.
    if (!manager->is_commissioner()) {
        const TEAM* mine = manager->team_id != 0 ? lookups().team(manager->team_id) : nullptr;
        if (mine != nullptr && mine->parent_team_id != 0) {
            show_message(MINOR_GM_FIRING_HELP, "Information", "You cannot fire coaches as a minor league GM!");
            return false;
        }
    }
    if (confirmed) {
        base.team->fire_coach(base.coach_id, true);
        base.coach->team_changed = 1;
        return true;
    }
    PAGE_REQUESTS& requests = page_requests();
    // Ids are kept instead of pointers, because the coach or the team may be gone by the time the
    // question is answered.
    requests.action_subject = base.coach_id;
    requests.action_team = base.team_id;
    requests.action_value = value;
    const std::string question = std::string("Do you really want to fire ") + base.coach->get_full_name(false).c_str() + "?";
    set_pending_question(code, question.c_str());
    return false;
}

// Carries out a chosen code. The menu passes a copy of its context, so nothing here relies on the
// menu still being open.
int32_t handle_coach_action(const COACH_ACTION_CONTEXT& base, int32_t code) {
    COACH* coach = base.coach;
    if (coach == nullptr) return 0;
    coach->team_changed = 1;
    HUMAN_MANAGER* manager = current_manager();
    switch (code) {
    case 201: return global_handle_callback(nullptr, GLOBAL_OPEN_COACH, base.coach_id) != 0 ? 10 : 0;
    case 202:
        // Tested again so that a coach who is already listed is not added twice.
        if (manager != nullptr && !manager->is_coach_shortlisted(coach->id)) manager->add_coach_to_shortlist(coach->id);
        refresh();
        return 0;
    case 203:
        if (manager != nullptr) manager->remove_coach_from_shortlist(coach->id);
        refresh();
        return 0;
    case 204:
    case 205:
    case 207:
        if (coach_action_confirm(base, code, 0, false)) refresh();
        return 0;
    case 301:
        mark_deleted(*coach);
        refresh();
        return 0;
    default: break;
    }
    if (code < 209 || code > 280 || gs_game_database == nullptr || base.team == nullptr) return 0;
    const bool commissioner = manager != nullptr && manager->is_commissioner();
    COACH_SERVICES services(*gs_game_database);
    services.begin_pass();
    // Codes up to 220 concern the organisation's own team; the higher ones name one of its
    // affiliates by entry.
    if (code <= 220) {
        const int32_t job = code - 208;
        TEAM* organisation = organisation_team(base);
        if (organisation == nullptr) return 0;
        // A coach who is already with the organisation's team only changes jobs there. One from an
        // affiliate has to be promoted, which can fail when the present holder of the job refuses
        // to go down.
        if (base.team == organisation) {
            organisation->move_coach_to_job(coach->id, job);
        } else {
            // The coach's team must be one of the affiliates; empty entries hold 0 and are passed
            // over. Otherwise the appointment is dropped without a message.
            bool among = false;
            for (int32_t id : organisation->affiliates) among = among || (id != 0 && id == base.team_id);
            if (!among) return 0;
            if (!promote_staff_to_organisation(*organisation, *base.team, *coach, job, commissioner, services)) {
                show_message(REFUSAL_HELP, "Information",
                             "The person who holds the big league job refuses to being demoted!");
                return 0;
            }
        }
        refresh();
        return 0;
    }
    TEAM* target = coach_action_target_team(base, code);
    if (target == nullptr) return 0;
    // A false result is shown as the person's refusal, and the page is not refreshed.
    if (!move_staff_to_team(*base.team, *coach, job_of_entry_code(code), *target, commissioner, services)) {
        show_message(REFUSAL_HELP, "Information", "The person refuses to being demoted!");
        return 0;
    }
    refresh();
    return 0;
}

namespace {

// The owner value is the address of the menu's base member, handed over when the item was added.
// It is valid only while that menu exists, so base must stay a member and not become a local of
// the constructor.
int32_t menu_item_callback(WM_SCREEN_OBJECT*, intptr_t owner, intptr_t code) {
    const auto* base = reinterpret_cast<const COACH_ACTION_CONTEXT*>(owner);
    if (base == nullptr) {
        error_msgbox("COACH_ACTION_BASE::handle_callback - invalid coach action base");
        return 0;
    }
    // The pop-up may go once the item is handled: act on a copy.
    const COACH_ACTION_CONTEXT copy = *base;
    return handle_coach_action(copy, static_cast<int32_t>(code));
}

}  // namespace

// The context is resolved from the coach id with 0 as team id, before any item is made, since
// availability, captions and callbacks all read it.
COACH_ACTION_MENU::COACH_ACTION_MENU(int32_t x, int32_t y, int32_t coach_id, int32_t context)
    : WM_FLOATING_MENU(&get_style_set("FLOATING_MENU_TITLE"), "", x, y, &get_style_set("FLOATING_MENU_POPUP"),
                       &get_style_set("FLOATING_MENU_ITEM"), &get_style_set("FLOATING_MENU_ITEM_ALTERNATE"), false,
                       false, &get_style_set("FLOATING_MENU_SEPARATOR"), nullptr, nullptr, nullptr),
      base(coach_action_context(coach_id, 0, context)) {
    bool first = true;
    WM_MENU* appoint = nullptr;
    for (int32_t code = COACH_ACTION_FIRST_CODE; code <= COACH_ACTION_LAST_CODE; ++code) {
        if (!coach_action_is_available(code, base)) continue;
        const std::string text = coach_action_item_text(base, code);
        if (code >= 209 && code <= 300) {
            // The submenu is created at the first appointment that is available, so a coach
            // without any gets no empty "Appoint as..." entry. Later appointments join the same
            // submenu.
            if (appoint == nullptr) {
                appoint = add_submenu(coach_action_submenu_text(code), true);
                first = false;
                if (appoint != nullptr) {
                    const IMAGE& arrow = get_skin_image("MENU_ARROW_RIGHT");
                    if (arrow.has_pixels()) appoint->set_image(arrow);
                }
            }
            if (appoint != nullptr && appoint->get_popup() != nullptr) {
                appoint->add_item(text.c_str(), code, menu_item_callback, reinterpret_cast<intptr_t>(&base), false);
                // Placed again after each added item, since the pop-up's content has just changed.
                appoint->place_popup();
            }
        } else {
            add_item(menu_item_callback, reinterpret_cast<intptr_t>(&base), code, first, text.c_str());
            first = false;
        }
        offered.push_back(code);
    }
    // The title comes last, and the menu is then fitted to what it holds.
    if (base.coach != nullptr) {
        set_title(base.coach->get_full_name(false).c_str());
        fit_to_items();
    }
}

// The context is the id of the page on show; without a page in the main area no menu opens.
void open_coach_action_menu(int32_t coach_id) {
    auto* page = static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN));
    if (page == nullptr) return;
    auto* menu = new COACH_ACTION_MENU(input_state.mouse_x, input_state.mouse_y, coach_id, page->page_id);
    page->add_top_level_object(menu);
    menu->show();
}

void answer_pending_coach_question(PAGE_BASE& page, int32_t event) {
    // Any other event, such as a cancelled question, changes nothing.
    if (event != PAGE_EVENT_ACTION_OK) return;
    const PAGE_REQUESTS& requests = page_requests();
    const COACH_ACTION_CONTEXT base = coach_action_context(requests.action_subject, requests.action_team, page.page_id);
    if (base.coach == nullptr || base.team == nullptr) {
        error_msgbox("The person of the question no longer exists");
        return;
    }
    // The rights are tested again: the person may have moved since the question.
    const HUMAN_MANAGER* manager = current_manager();
    if (manager == nullptr || !manager->has_team_rights(base.organisation_team_id)) return;
    // With confirmed set the question is not asked again; for 207 this call does the firing.
    coach_action_confirm(base, requests.action_kind, requests.action_value, true);
    page.request_refresh();
}

// Has to run before a click on a coach's name or a contract request can reach the functions of
// this module, as they are called through these two openers.
void install_coach_actions() {
    set_coach_action_menu_opener(open_coach_action_menu);
    set_coach_contract_question_opener(open_coach_contract_dialog_for_request);
}
