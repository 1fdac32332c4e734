// The stand-in bodies of the player services and the installed services.
#include "model/player/player_services.h"

#include <cinttypes>
#include <cstdio>

#include "model/league/league.h"
#include "model/scouting/scouting_report.h"
#include "model/world/record_lookups.h"
#include "mytools/enum_text_ring.h"

namespace {

PLAYER_SERVICES stand_in_services;
PLAYER_SERVICES* installed_services = &stand_in_services;

}  // namespace

// The object is looked up at each call. A reference kept across a later install still names the
// earlier object.
PLAYER_SERVICES& player_services() { return *installed_services; }

// Only the pointer is stored, and the one it replaces is not remembered. The owner must install
// null or another object before destroying its own, or player_services() would return a dead
// object.
void install_player_services(PLAYER_SERVICES* services) {
    installed_services = services != nullptr ? services : &stand_in_services;
}

// Compares addresses, not behaviour: a separate plain PLAYER_SERVICES object counts as installed
// although its bodies are these same ones.
bool player_services_installed() { return installed_services != &stand_in_services; }

// --- The database -----------------------------------------------------------------------

INJURY* PLAYER_SERVICES::get_injury(int32_t) { return nullptr; }

// The lookups of this group answer "none" without record_stand_in, so stand_in_calls shows no
// trace of them. In this group only the two storyline requests are counted.
INJURY* PLAYER_SERVICES::pick_random_injury(int32_t, int32_t) { return nullptr; }

OFF_FIELD_INJURY* PLAYER_SERVICES::pick_random_off_field_injury(bool) { return nullptr; }

INJURY* PLAYER_SERVICES::find_injury_by_name(const char*) { return nullptr; }

// Unlike the null answers around it, this one does real work, because it needs only the record
// lookups and no database.
LEAGUE* PLAYER_SERVICES::get_top_league() { return find_top_league(lookups().world()); }

SCOUTING_REPORT* PLAYER_SERVICES::find_scouting_report(int32_t, int32_t) { return nullptr; }

void PLAYER_SERVICES::forget_departed_scout(int32_t) {}

// The report is taken by value, so it is destroyed with the parameter and not filed. A caller must
// go on with the returned pointer, here null, and not with a raw pointer it kept to the report.
SCOUTING_REPORT* PLAYER_SERVICES::add_scouting_report(std::unique_ptr<SCOUTING_REPORT>) { return nullptr; }

PTRARRAY* PLAYER_SERVICES::get_contract_offers() { return nullptr; }

HUMAN_MANAGER* PLAYER_SERVICES::get_current_human_manager() { return nullptr; }

const ZIRK_STRING& PLAYER_SERVICES::get_money_string(int32_t amount) {
    // Static because the function returns a reference, while the local buffer is gone on return.
    static ENUM_TEXT_RING<3> ring;
    // The longest text is "$-2147483648", 12 characters and the terminator, so nothing is cut off.
    char text[24];
    // The minus sign comes from the format, so the value is made positive first. It is widened
    // before the negation because 2147483648, the negation of the lowest int32_t, does not fit in
    // 32 bits. The digits are not grouped: -1234 gives "$-1234".
    std::snprintf(text, sizeof text, amount < 0 ? "$-%" PRId64 : "$%" PRId64,
                  amount < 0 ? -static_cast<int64_t>(amount) : static_cast<int64_t>(amount));
    return ring.take(text);
}

bool PLAYER_SERVICES::start_storyline(int32_t, TEAM*, LEAGUE*, PLAYER*) {
    // Counted before answering false, so the caller goes on as if the engine had started nothing
    // while the request can still be seen in stand_in_calls.
    record_stand_in("start_storyline");
    return false;
}

bool PLAYER_SERVICES::start_manager_storyline(int32_t, LEAGUE*, PERSON&, bool) {
    record_stand_in("start_manager_storyline");
    return false;
}

// --- Letters and news of suspensions, unhappiness and roster moves ------------------------

void PLAYER_SERVICES::send_drug_suspension_news(PLAYER&, TEAM*) {
    // The literal is the key in stand_in_calls: the first call creates the entry at 0 and raises
    // it to 1. Nothing ties it to the method's name, so a renamed method needs its literal changed
    // too. The team, which may be null, is not touched.
    record_stand_in("send_drug_suspension_news");
}

void PLAYER_SERVICES::send_suspension_letter(PLAYER&, bool) { record_stand_in("send_suspension_letter"); }

void PLAYER_SERVICES::send_manager_fired_news(TEAM&, COACH&, bool) { record_stand_in("send_manager_fired_news"); }

void PLAYER_SERVICES::send_human_manager_fired_news(TEAM&, HUMAN_MANAGER&) {
    record_stand_in("send_human_manager_fired_news");
}

void PLAYER_SERVICES::send_firing_message(TEAM&, HUMAN_MANAGER&) { record_stand_in("send_firing_message"); }

void PLAYER_SERVICES::send_manager_hired_news(TEAM&, HUMAN_MANAGER&) { record_stand_in("send_manager_hired_news"); }

void PLAYER_SERVICES::send_promotion_letter(HUMAN_MANAGER&) { record_stand_in("send_promotion_letter"); }

void PLAYER_SERVICES::send_player_complaint_letter(PLAYER&, TEAM&) {
    record_stand_in("send_player_complaint_letter");
}

void PLAYER_SERVICES::send_fan_reaction_letter(TEAM&, PLAYER&, int32_t, bool, bool) {
    record_stand_in("send_fan_reaction_letter");
}

void PLAYER_SERVICES::send_arbitration_letter(PLAYER&, TEAM&, bool, bool, bool) {
    // The three flags are dropped, so a declined offer, an accepted one and a ruling all add to
    // the same count.
    record_stand_in("send_arbitration_letter");
}

void PLAYER_SERVICES::send_option_letter(TEAM&, PLAYER&, int32_t) { record_stand_in("send_option_letter"); }

void PLAYER_SERVICES::send_bonus_answer_letter(TEAM&, PLAYER&, int32_t) {
    record_stand_in("send_bonus_answer_letter");
}

void PLAYER_SERVICES::send_unsigned_picks_letter(TEAM&) { record_stand_in("send_unsigned_picks_letter"); }
void PLAYER_SERVICES::send_signing_deadline_letter(TEAM&, int32_t) { record_stand_in("send_signing_deadline_letter"); }

void PLAYER_SERVICES::send_draft_concluded_letter(TEAM&) { record_stand_in("send_draft_concluded_letter"); }

void PLAYER_SERVICES::send_rule5_loss_letter(TEAM&, PLAYER&) { record_stand_in("send_rule5_loss_letter"); }

void PLAYER_SERVICES::send_compensation_given_letter(PLAYER&, TEAM&, TEAM&, int32_t) {
    record_stand_in("send_compensation_given_letter");
}

void PLAYER_SERVICES::send_compensation_received_letter(PLAYER&, TEAM&, TEAM&, int32_t) {
    record_stand_in("send_compensation_received_letter");
}

void PLAYER_SERVICES::send_claim_withdrawn_letter(TEAM&, TEAM&, PLAYER&) {
    record_stand_in("send_claim_withdrawn_letter");
}

void PLAYER_SERVICES::send_waiver_claim_letter(TEAM&, TEAM&, PLAYER&) { record_stand_in("send_waiver_claim_letter"); }

void PLAYER_SERVICES::send_claim_invalid_letter(PLAYER&, TEAM&) { record_stand_in("send_claim_invalid_letter"); }

void PLAYER_SERVICES::send_staff_leaving_letter(TEAM&, const std::string&) {
    record_stand_in("send_staff_leaving_letter");
}

// --- Trades ------------------------------------------------------------------------------

PTRARRAY* PLAYER_SERVICES::get_trades() { return nullptr; }

// No trade is made here, so the caller must be ready for null even when it asks for two valid
// teams.
TRADE* PLAYER_SERVICES::get_open_trade(int32_t, int32_t) { return nullptr; }

// The permissive answer: together with the false of is_player_in_computer_offer, neither check
// holds a player back from a trade when no database answers.
bool PLAYER_SERVICES::is_player_tradeable(int32_t) { return true; }

bool PLAYER_SERVICES::is_player_in_computer_offer(int32_t, int32_t) { return false; }

void PLAYER_SERVICES::close_overlapping_trades(const TRADE&) { record_stand_in("close_overlapping_trades"); }

void PLAYER_SERVICES::count_computer_trade(int32_t) { record_stand_in("count_computer_trade"); }

void PLAYER_SERVICES::count_staff_firing(bool) { record_stand_in("count_staff_firing"); }

// Does not read what count_staff_firing recorded: after two firings stand_in_calls holds 2 under
// that name and this still returns 0.
int32_t PLAYER_SERVICES::staff_firings(bool) { return 0; }

// Adds an entry of its own and leaves the recorded count of count_staff_firing as it is.
void PLAYER_SERVICES::reset_staff_firings() { record_stand_in("reset_staff_firings"); }

void PLAYER_SERVICES::send_trade_proposal_letter(TEAM&, TEAM&, TRADE&) {
    record_stand_in("send_trade_proposal_letter");
}

void PLAYER_SERVICES::send_trade_answer_letter(TEAM&, TEAM&, TRADE&, int32_t) {
    record_stand_in("send_trade_answer_letter");
}

void PLAYER_SERVICES::send_waiver_trade_letter(TEAM&, TEAM&, bool) { record_stand_in("send_waiver_trade_letter"); }

void PLAYER_SERVICES::send_claim_executed_letter(TEAM&, TEAM&, PLAYER&) {
    record_stand_in("send_claim_executed_letter");
}

void PLAYER_SERVICES::send_claim_approved_letter(TEAM&, TEAM&, PLAYER&) {
    record_stand_in("send_claim_approved_letter");
}

void PLAYER_SERVICES::send_trade_news(TRADE&) { record_stand_in("send_trade_news"); }

// --- The text engine -----------------------------------------------------------------------

const ZIRK_STRING& PLAYER_SERVICES::get_category_text(int32_t, PERSON*, PERSON*, int32_t) {
    static ENUM_TEXT_RING<10> ring;
    // Every category gets the same visible error text, so callers have a string to show and need
    // no null check. The request is not counted.
    return ring.take(MISSING_CATEGORY_TEXT);
}

// --- Letters, news and personal messages -------------------------------------------------

void PLAYER_SERVICES::send_offer_answer_letter(TEAM&, PLAYER&, LEAGUE*, CONTRACT_OFFER&) {
    record_stand_in("send_offer_answer_letter");
}

void PLAYER_SERVICES::send_better_offer_letter(PLAYER&, TEAM&, LEAGUE*, CONTRACT_OFFER&, CONTRACT_OFFER&) {
    record_stand_in("send_better_offer_letter");
}

void PLAYER_SERVICES::send_signing_thanks_letter(PLAYER&, TEAM&, LEAGUE*, CONTRACT_OFFER&) {
    record_stand_in("send_signing_thanks_letter");
}

void PLAYER_SERVICES::send_signed_elsewhere_letter(TEAM&, PLAYER&, TEAM&) {
    record_stand_in("send_signed_elsewhere_letter");
}

void PLAYER_SERVICES::send_signing_news(TEAM&, PLAYER&, LEAGUE*, CONTRACT_OFFER&, bool) {
    record_stand_in("send_signing_news");
}

void PLAYER_SERVICES::send_negotiation_rumour_news(TEAM&, PLAYER&, LEAGUE*, CONTRACT_OFFER&) {
    record_stand_in("send_negotiation_rumour_news");
}

void PLAYER_SERVICES::send_injury_news(PLAYER&, TEAM&, bool, const ZIRK_STRING&) {
    record_stand_in("send_injury_news");
}

void PLAYER_SERVICES::send_injury_setback_news(PLAYER&, TEAM&) {
    record_stand_in("send_injury_setback_news");
}

void PLAYER_SERVICES::send_injury_setback_letter(PLAYER&, TEAM&) {
    record_stand_in("send_injury_setback_letter");
}

void PLAYER_SERVICES::send_player_role_letter(PLAYER&, HUMAN_MANAGER&, bool) {
    record_stand_in("send_player_role_letter");
}

void PLAYER_SERVICES::send_player_extension_letter(PLAYER&, HUMAN_MANAGER&) {
    record_stand_in("send_player_extension_letter");
}

void PLAYER_SERVICES::send_player_retirement_letter(PLAYER&, HUMAN_MANAGER&) {
    record_stand_in("send_player_retirement_letter");
}

void PLAYER_SERVICES::send_retirement_news(TEAM&, PLAYER&, LEAGUE*) {
    record_stand_in("send_retirement_news");
}

void PLAYER_SERVICES::send_honour_news(int32_t, PLAYER&, TEAM*, LEAGUE*, int32_t) {
    // All kinds of HONOUR_NEWS share this one count, since the kind is dropped.
    record_stand_in("send_honour_news");
}

void PLAYER_SERVICES::send_defense_awards_news(const char*, LEAGUE*, int32_t) {
    record_stand_in("send_defense_awards_news");
}

void PLAYER_SERVICES::send_manager_award_news(PERSON&, TEAM*, LEAGUE*, int32_t) {
    record_stand_in("send_manager_award_news");
}

void PLAYER_SERVICES::send_unhappy_player_news(PLAYER&, TEAM&, LEAGUE*) {
    record_stand_in("send_unhappy_player_news");
}

// --- Owners and the club's business ---------------------------------------------------------

COACH* PLAYER_SERVICES::create_new_owner(TEAM&) {
    // The team's owner slot is left as it was, and null tells the caller that no owner was made.
    record_stand_in("create_new_owner");
    return nullptr;
}

COACH* PLAYER_SERVICES::create_successor_owner(TEAM&, COACH&) {
    // The old owner is neither retired nor removed here, so he is still valid after the null
    // answer.
    record_stand_in("create_successor_owner");
    return nullptr;
}

PLAYER* PLAYER_SERVICES::create_ghost_player(LEAGUE&, int32_t) {
    record_stand_in("create_ghost_player");
    return nullptr;
}

// Leaves the player passed in untouched. It matches create_ghost_player, which makes none here.
void PLAYER_SERVICES::delete_ghost_player(PLAYER&) { record_stand_in("delete_ghost_player"); }

bool PLAYER_SERVICES::relocate_team_to_new_city(LEAGUE&, TEAM&) {
    record_stand_in("relocate_team_to_new_city");
    return false;
}

bool PLAYER_SERVICES::expand_league_by_two_teams(LEAGUE&) {
    // Returning false without touching the league keeps the declared promise that a refusal
    // changes nothing.
    record_stand_in("expand_league_by_two_teams");
    return false;
}

bool PLAYER_SERVICES::give_team_new_nickname(TEAM&) {
    record_stand_in("give_team_new_nickname");
    return false;
}

void PLAYER_SERVICES::send_league_evolution_news(LEAGUE&, int32_t, bool, int32_t) {
    record_stand_in("send_league_evolution_news");
}

void PLAYER_SERVICES::send_top_prospects_news(const PTRARRAY&, LEAGUE&) {
    record_stand_in("send_top_prospects_news");
}

void PLAYER_SERVICES::send_owner_change_news(TEAM&, COACH*, COACH&, bool) {
    record_stand_in("send_owner_change_news");
}

void PLAYER_SERVICES::send_budget_letter(TEAM&) { record_stand_in("send_budget_letter"); }

void PLAYER_SERVICES::send_season_goal_letter(TEAM&) { record_stand_in("send_season_goal_letter"); }

void PLAYER_SERVICES::send_market_size_letter(TEAM&, bool) { record_stand_in("send_market_size_letter"); }

void PLAYER_SERVICES::send_fan_loyalty_letter(TEAM&, bool) { record_stand_in("send_fan_loyalty_letter"); }

// --- Player development and the computer general manager -----------------------------------

void PLAYER_SERVICES::apply_development_setback(PLAYER&, bool, bool) {
    record_stand_in("apply_development_setback");
}

// The step is chance-based in the declaration, but no random number is drawn here.
void PLAYER_SERVICES::apply_speed_decline_step(PLAYER&, bool) { record_stand_in("apply_speed_decline_step"); }

void PLAYER_SERVICES::send_roster_moves_message(TEAM&, TEAM&) { record_stand_in("send_roster_moves_message"); }

void PLAYER_SERVICES::run_roster_management_for_all_teams(int32_t) {
    record_stand_in("run_roster_management_for_all_teams");
}

PLAYER* PLAYER_SERVICES::add_generated_player(TEAM&) {
    // The roster does not grow, so a loop that fills a roster through this call must stop on null.
    record_stand_in("add_generated_player");
    return nullptr;
}

void PLAYER_SERVICES::generate_fictional_pictures() { record_stand_in("generate_fictional_pictures"); }
void PLAYER_SERVICES::populate_nations() { record_stand_in("populate_nations"); }

bool PLAYER_SERVICES::set_transactions_quiet(bool) {
    record_stand_in("set_transactions_quiet");
    // No mark is kept, so the answer is false even right after a call with true. A caller that
    // saves the answer and passes it back later thus restores "not quiet".
    return false;
}
