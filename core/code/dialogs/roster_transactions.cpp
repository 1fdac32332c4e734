// The roster transactions of the player action menu: refusals, questions and the answers to them.
#include "dialogs/roster_transactions.h"

#include <string>

#include "database/database.h"
#include "dialogs/player_action_menu.h"
#include "dialogs/player_actions.h"
#include "framework/page_base.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "mytools/ui_services.h"

namespace {

// Roster moves chosen for a player are tested here and then refused, put to the user as a
// question, or carried out. player_action_confirm is called first unconfirmed; where a move needs
// consent, it stores the player, team and value in the page requests and returns false.
// answer_pending_player_question reads them back, turns the answer into a transaction code and
// calls player_action_confirm again as confirmed. Refusals of confirmed calls are not shown but
// kept until take_roster_refusal fetches them.
constexpr const char* INFORMATION = "Information";
constexpr const char* ATTENTION = "Attention";

// The text of the last refusal of a confirmed call.
const char* confirmed_refusal = "";

// Shows the refusal unless the call is confirmed (its text is kept then); always false.
bool refuse(ROSTER_RULE rule, int32_t code, bool confirmed) {
    // Some rules have no text, such as ROSTER_RULE_MISSING_RECORD; they show no box, and a
    // confirmed call stores an empty string for them. The stored pointer stays valid because the
    // texts are string literals.
    const ROSTER_REFUSAL_TEXT box = roster_refusal_text(rule, code);
    if (confirmed) {
        confirmed_refusal = box.text != nullptr ? box.text : "";
        return false;
    }
    if (box.text != nullptr) show_player_action_message(box.help_topic, box.title, box.text);
    return false;
}

// The three fields must hold everything the answer needs, as it arrives in a separate call that
// builds its PLAYER_ACTION_BASE from them. The code given here need not be the one the user chose:
// 132 may ask as 134, and 136 as 137.
void ask(const PLAYER_ACTION_BASE& base, int32_t code, int32_t target, const std::string& text) {
    PAGE_REQUESTS& requests = page_requests();
    requests.action_subject = base.player_id;
    requests.action_team = base.team_id;
    requests.action_value = target;
    set_pending_question(code, text.c_str());
}

// Returns an own std::string, so the text outlives the temporary that get_full_name hands back.
std::string name_of(const PLAYER& player) { return player.get_full_name(false).c_str(); }

// True only for a manager who is no commissioner and whose team has a parent team. A missing
// database, manager or team counts as false. The release rule takes the result as its second
// argument.
bool minor_league_gm() {
    const HUMAN_MANAGER* manager = gs_game_database != nullptr ? gs_game_database->current_human_manager : nullptr;
    if (manager == nullptr || manager->is_commissioner()) return false;
    const TEAM* team = manager->team_id != 0 ? lookups().team(manager->team_id) : nullptr;
    return team != nullptr && team->parent_team_id != 0;
}

std::string release_question(const ROSTER_MOVE& move) {
    std::string text = "Do you really want to release " + name_of(*move.player) + "?";
    // The cost sentence appears only for an expense above zero; otherwise the question ends after
    // the player's name.
    const int32_t expense = roster_release_expense(move);
    if (expense > 0 && gs_game_database != nullptr) {
        text += " This will add ";
        text += gs_game_database->get_money_string(expense).c_str();
        text += " to your player expenses!";
    }
    return text;
}

}  // namespace

// Turns a rule into title, text and help topic. The code matters for one rule only: for an injured
// player, codes 147 to 166 say "This player" and the others "The player". A new rule without a
// case here ends in the empty result, and its refusal would then be silent.
ROSTER_REFUSAL_TEXT roster_refusal_text(ROSTER_RULE rule, int32_t code) {
    const bool organisation_move = code >= 147 && code <= 166;
    switch (rule) {
    case ROSTER_RULE_PLAYOFF_SERIES:
        return {"Attention!", "Roster moves are not allowed in the middle of a playoff series!", 30000047};
    case ROSTER_RULE_INJURED_USE_DL:
        return {INFORMATION,
                organisation_move ? "This player is injured, put him on the DL instead!"
                                  : "The player is injured, put him on the DL instead!",
                30000047};
    case ROSTER_RULE_MUST_BE_ACTIVE:
        return {INFORMATION, "This player has to be on the active roster or on the 15-day DL the entire season.",
                30000048};
    case ROSTER_RULE_ON_FORTY_WAIVE_FIRST:
        return {INFORMATION, "The player has to be put on waivers first, he is on the 40-man roster!", 30000049};
    case ROSTER_RULE_OUT_OF_OPTIONS_WAIVE_FIRST:
        return {INFORMATION, "The player is out of option years and has to be put on waivers first!", 30000050};
    case ROSTER_RULE_ALREADY_ON_WAIVERS: return {INFORMATION, "The player is already on waivers!", 30000051};
    case ROSTER_RULE_NOT_ON_WAIVERS: return {INFORMATION, "The player is not on waivers!", 30000052};
    case ROSTER_RULE_DESIGNATED_NOT_CLEARED:
        return {INFORMATION,
                "The player is designated for assignment, he cannot be removed from waivers until he clears!",
                30000053};
    case ROSTER_RULE_IRREVOCABLE_CLAIMED:
        return {INFORMATION, "The player cannot be removed from waivers since he is on irrevocable waivers!",
                30000054};
    case ROSTER_RULE_ALREADY_ON_FORTY: return {INFORMATION, "This player is already on the 40-man roster!", 30000063};
    case ROSTER_RULE_FORTY_FULL: return {ATTENTION, "An error occurred, the 40-man roster is full.", 30000064};
    case ROSTER_RULE_STILL_ACTIVE:
        return {ATTENTION,
                "This player is still on the active roster, please demote him first before removing him from the "
                "40-man roster!",
                30000065};
    case ROSTER_RULE_ON_SHORT_DL:
        return {ATTENTION, "This player is on the 15-day DL, he needs to stay on the 40-man roster!", 30000066};
    case ROSTER_RULE_MAJOR_CONTRACT_ON_FORTY:
        return {ATTENTION,
                "This player has a major league contract, he cannot be taken off the 40-man roster, he must be "
                "released or designated for assignment.",
                30000067};
    case ROSTER_RULE_REFUSES_FORTY_REMOVAL:
        return {ATTENTION, "This player refuses to be taken off the secondary (40-man) roster!", 30000068};
    case ROSTER_RULE_CLEAR_WAIVERS_BEFORE_REMOVAL:
        return {ATTENTION,
                "This player has to clear waivers before he can be taken off the secondary (40-man) roster. "
                "Suggestion: Put the player on waivers and designate him for assignment.",
                30000069};
    case ROSTER_RULE_NOT_YET_OFF_DL: return {ATTENTION, "This player is not yet eligible to come off the DL.", 30000055};
    case ROSTER_RULE_DESIGNATED_FORTY_FAILED:
        return {ATTENTION, "Could not put player on the secondary (40-man) roster!", 30000058};
    case ROSTER_RULE_ACTIVE_FULL: return {ATTENTION, "An error occurred, the active roster is full.", 30000060};
    case ROSTER_RULE_DL_NOT_ON_FORTY:
        return {ATTENTION, "The player is not on the secondary (40-man) roster, he cannot be activated!", 30000061};
    case ROSTER_RULE_ACTIVE_NOT_ON_FORTY:
        return {ATTENTION,
                "This player cannot be put on the active roster, he is not on the secondary (40-man) roster and "
                "this roster is full.",
                30000059};
    case ROSTER_RULE_FOREIGN_HITTERS:
        return {ATTENTION, "The limit of foreign hitters on the active roster is already reached.", 30000062};
    case ROSTER_RULE_FOREIGN_PITCHERS:
        return {ATTENTION, "The limit of foreign pitchers on the active roster is already reached.", 30000062};
    case ROSTER_RULE_NOT_INJURED: return {ATTENTION, "This player is not injured, he cannot be put on the DL!", 30000056};
    case ROSTER_RULE_MOVE_MAJOR_NEEDS_FORTY:
        return {INFORMATION, "This player has to be on the 40-man roster because he has a major league contract!",
                30000067};
    case ROSTER_RULE_MOVE_NEEDS_FORTY: return {INFORMATION, "This player has to be on the 40-man roster!", 30000067};
    case ROSTER_RULE_MOVE_CLEAR_WAIVERS: return {INFORMATION, "This player has to clear waivers first!", 30000067};
    case ROSTER_RULE_MOVE_NOT_OFF_DL: return {INFORMATION, "This player isn't eligible to come off the DL yet!", 30000055};
    case ROSTER_RULE_OUT_OF_OPTIONS_DEMOTION:
        return {INFORMATION, "The player is out of option years and has to clear waivers before he can be demoted!",
                30000050};
    case ROSTER_RULE_DEMOTION_CLEAR_WAIVERS: return {INFORMATION, "The player has to clear waivers first!", 30000069};
    case ROSTER_RULE_REFUSES_DEMOTION: return {INFORMATION, "The player refuses to be demoted!", 30000039};
    case ROSTER_RULE_MINOR_GM_RELEASE:
        return {INFORMATION, "You cannot release players as a minor league GM!", 30000046};
    case ROSTER_RULE_INVALID: return {INFORMATION, "Invalid transaction!", 30000070};
    // These give no text, and refuse shows nothing for them.
    case ROSTER_RULE_OK:
    case ROSTER_RULE_MISSING_RECORD:
    case ROSTER_RULE_SHORT_DL_NEEDS_FORTY: break;
    }
    return {};
}

// Returns true when the rule for the code accepts the move and no question is left to ask. False
// can mean a refusal, a missing record or a question just asked, so a caller cannot take it as an
// error. target plays no part in the rules here; it is only stored with a question and handed in
// again with the answer.
bool player_action_confirm(PLAYER_ACTION_BASE& base, int32_t code, int32_t target, bool confirmed) {
    if (base.league == nullptr || base.player == nullptr) return false;
    TEAM* organisation = lookups().team(base.organisation_id);
    if (organisation == nullptr) return false;
    // Brought up to date before any rule is tested, so that the rules do not judge by an old
    // roster status.
    organisation->update_roster_status();
    ROSTER_MOVE move{organisation, base.league, base.player, confirmed};
    const bool organisation_move = code >= 147 && code <= 166;
    // This test comes ahead of every transaction, and any result but ROSTER_RULE_OK ends the call.
    // Only the playoff series rule gives a message; the others end silently. As that message is
    // shown at once, take_roster_refusal does not return it.
    if (const ROSTER_RULE rule = roster_rule_playoff_series(move, organisation_move); rule != ROSTER_RULE_OK) {
        // Shown also on a confirmed call.
        if (rule == ROSTER_RULE_PLAYOFF_SERIES) refuse(rule, code, false);
        return false;
    }
    const std::string name = name_of(*base.player);
    // Starting from ROSTER_RULE_INVALID makes unknown codes end in "Invalid transaction!". The
    // same happens to 135, 138, 144 and 145 when they come unconfirmed, since they exist only as
    // answers to questions.
    ROSTER_RULE rule = ROSTER_RULE_INVALID;
    switch (code) {
    case 131:
        move.apply = confirmed;
        rule = roster_rule_designate(move);
        if (rule == ROSTER_RULE_OK && !confirmed) {
            ask(base, 131, target, "Do you really want to designate " + name + " for assignment?");
            return false;
        }
        break;
    case 132:
        rule = roster_rule_waive(move, false);
        if (rule == ROSTER_RULE_OK && !confirmed) {
            // Irrevocable waivers ask under 132 itself, so a plain yes comes back as 132.
            // Otherwise the question is 134, which has no case in this switch: its answers must
            // arrive as events that answer_pending_player_question maps to 132 or 135.
            if (roster_waivers_are_irrevocable(move))
                ask(base, 132, target, "Do you really want to place " + name + " on " + " irrevocable waivers?");
            else
                ask(base, 134, target, "Do you really want to place " + name + " on " + " waivers?");
            return false;
        }
        break;
    case 135:
        // The counterpart of 132 for the pull-back answer: the same rule, with true as its second
        // argument.
        if (confirmed) rule = roster_rule_waive(move, true);
        break;
    // Like 139, 141, 142 and the organisation moves, this sets move.apply whatever confirmed says
    // and asks nothing, so the first call already returns true if the rule accepts.
    case 133: move.apply = true; rule = roster_rule_remove_from_waivers(move); break;
    case 136:
        rule = roster_rule_waive_and_designate(move, false);
        if (rule == ROSTER_RULE_OK && !confirmed) {
            std::string text = "Do you really want to waive and designate " + name + " for assignment?";
            // The same pairing as for waivers: 136 is asked and answered under its own code, while
            // 137 is only a question whose answers come back as 136 or 138.
            if (roster_waive_and_designate_asks_irrevocable(move)) {
                ask(base, 136, target, text + " (Player will be put on irrevocable waivers!)");
            } else {
                ask(base, 137, target, text);
            }
            return false;
        }
        break;
    case 138:
        if (confirmed) rule = roster_rule_waive_and_designate(move, true);
        break;
    case 139: move.apply = true; rule = roster_rule_to_secondary(move); break;
    case 140:
        rule = roster_rule_off_secondary(move);
        if (rule == ROSTER_RULE_OK && !confirmed) {
            ask(base, 140, target, "Do you really want remove " + name + " from the 40-man roster?");
            return false;
        }
        break;
    case 141: move.apply = true; rule = roster_rule_to_reserve(move); break;
    case 142: move.apply = true; rule = roster_rule_to_active(move); break;
    case 143:
        // This code asks even on a confirmed call and so never returns true. The move itself is
        // made under 144 or 145, according to the list chosen in the answer.
        rule = roster_rule_disabled_list_question(move);
        if (rule == ROSTER_RULE_OK) {
            ask(base, 143, target, "Do you want to put " + name + " on the DL?");
            return false;
        }
        break;
    case 144:
    case 145:
        // 144 passes false and 145 true; the two codes stand for the short and the long DL events.
        if (confirmed) rule = roster_rule_to_disabled_list(move, code == 145);
        break;
    case 167:
        // The rule runs on both calls, so a release that was allowed when the question was asked
        // can still be refused when it is answered.
        rule = roster_rule_release(move, minor_league_gm());
        if (rule == ROSTER_RULE_OK && !confirmed) {
            ask(base, 167, target, release_question(move));
            return false;
        }
        break;
    default:
        if (organisation_move) {
            move.apply = true;
            // The rule gets an offset instead of the code: 147 gives 0, 150 gives 3 and 166 gives
            // 19. The range is tested in three places, twice in this function and once in
            // roster_refusal_text, and they have to agree.
            rule = roster_rule_organisation_move(move, code - 147);
        }
        break;
    }
    if (rule == ROSTER_RULE_OK) return true;
    return refuse(rule, code, confirmed);
}

// Hands the text over once and resets it, so a second call returns an empty string, never null.
// Until it is taken, a text stays through later successful calls and is replaced only by the next
// confirmed refusal.
const char* take_roster_refusal() {
    const char* text = confirmed_refusal;
    confirmed_refusal = "";
    return text;
}

void answer_pending_player_question(PAGE_BASE& page, int32_t event) {
    const PAGE_REQUESTS& requests = page_requests();
    int32_t code = requests.action_kind;
    // Questions with more than two answers send their own events, which replace the stored code: a
    // question asked as 134 continues as 132 on PAGE_EVENT_WAIVER_NO and as 135 on
    // PAGE_EVENT_WAIVER_PULL_BACK. The "no" events are therefore not a cancel; they still run the
    // transaction, just without pulling back. Any other event keeps the stored code, as for a
    // plain yes to 131 or 167.
    switch (event) {
    case PAGE_EVENT_SHORT_DL: code = 144; break;
    case PAGE_EVENT_LONG_DL: code = 145; break;
    case PAGE_EVENT_WAIVER_NO: code = 132; break;
    case PAGE_EVENT_WAIVER_PULL_BACK: code = 135; break;
    case PAGE_EVENT_WAIVER2_NO: code = 136; break;
    case PAGE_EVENT_WAIVER2_PULL_BACK: code = 138; break;
    default: break;
    }
    // The records are looked up again from the stored ids, as no pointer is kept between question
    // and answer.
    PLAYER_ACTION_BASE base(requests.action_subject, requests.action_team, page.page_id);
    if (base.player == nullptr || base.team == nullptr || base.league == nullptr) {
        error_msgbox("The player of the question no longer exists");
        return;
    }
    // The rights are tested again: the player may have moved since the question.
    const HUMAN_MANAGER* manager = gs_game_database != nullptr ? gs_game_database->current_human_manager : nullptr;
    // Without rights the answer is dropped with no message and no page refresh.
    if (manager == nullptr || !manager->has_team_rights(base.organisation_id)) return;
    // Only an accepted move updates the team's roster status and marks the player as changed. The
    // page refresh below follows a refusal as well.
    if (player_action_confirm(base, code, requests.action_value, true)) {
        base.team->update_roster_status();
        base.player->team_changed = 1;
    }
    page.request_refresh();
}
