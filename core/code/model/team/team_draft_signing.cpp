// TEAM: the daily signing of the team's drafted players until the signing deadline: the computer signs
// willing picks by the days left, a human team's picks answer its offers; a signed pick joins the team
// (major-league terms) or its lowest affiliate that takes him, and his bonus is charged.
#include <algorithm>
#include <string>
#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/player/player_sub_records.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/number_helpers.h"
#include "mytools/number_texts.h"
#include "mytools/random_draws.h"
#include "model/league/league_records.h"
#include "zirk/ptrarray.h"

namespace {

// Decides day by day which of a team's drafted players sign, then places them and books the cost.
// sign_draft_picks first gathers the players who agree, by signability and a random draw when the
// computer handles transactions, otherwise by each player's answer to his offer. It then hands
// each to place_signed_draft_pick, which reads the agreed terms from bonus_offers[0], finds him a
// team and writes the history and transaction lines. Only after a successful placement is he taken
// off unsigned_draft_picks, the bonus charged and the negotiation cleared.
void replace_once(std::string& text, const char* token, const std::string& value) {
    const size_t at = text.find(token);
    if (at != std::string::npos) text.replace(at, 2, value);
}

void remove_pick(ID_LIST& picks, int32_t player_id) {
    const auto found = std::find(picks.begin(), picks.end(), player_id);
    if (found != picks.end()) picks.erase(found);
}

}  // namespace

// The result is used as a one-in-n chance of signing on a given day. 10 days out gives 30, 8 gives
// 24, 7 gives 7 and 1 gives 1, so the odds jump in the last week. 0 on or after the deadline means
// no draw is needed.
int32_t draft_signing_days_factor(int32_t days_to_deadline) {
    if (days_to_deadline <= 0) return 0;
    return days_to_deadline > 7 ? 3 * days_to_deadline : days_to_deadline;
}

// Returns false when no team takes the player, and then no history or transaction line has been
// written. The terms must already be in bonus_offers[0].
bool TEAM::place_signed_draft_pick(PLAYER& player) {
    const PLAYER_BONUS_OFFER& terms = player.club().bonus_offers[0];
    const LEAGUE* league = lookups().league(league_id);
    const std::string bonus = player_services().get_money_string(terms.signing_bonus).c_str();
    const std::string link = player.get_html_link_text().c_str();
    std::string history;
    std::string transaction;
    // Both are needed for major league terms: the flag with zero years falls through to the minor
    // league branch.
    if (terms.include_major_contract != 0 && terms.contract_years > 0) {
        CONTRACT_OFFER contract;
        contract.is_major = 1;
        contract.player_id = player.id;
        contract.contract_team_id = team_id;
        contract.contract_league_id = league_id;
        contract.years = terms.contract_years;
        // Each year gets the same salary. The second bound stops the writes at CONTRACT_MAX_YEARS
        // however many years the terms give.
        for (int32_t y = 0; y < contract.years && y < CONTRACT_MAX_YEARS; ++y) contract.salary[y] = terms.annual_salary;
        if (!add_player(&player, &contract, league != nullptr ? league->season_year : 0, false, false, true))
            return false;
        const std::string years = std::to_string(terms.contract_years);
        // Read from the player's own contract, so it has to come after add_player has succeeded.
        const std::string total = player_services().get_money_string(player.contract.get_total_salary()).c_str();
        history = "Signed with the %t organization for a signing bonus of %b and a %y-year major league contract "
                  "worth a total of %c.";
        transaction = "Signed %r round draft pick %p for a signing bonus of %b and a %y-year major league contract "
                      "worth a total of %c.";
        for (std::string* text : {&history, &transaction}) {
            replace_once(*text, "%y", years);
            replace_once(*text, "%c", total);
        }
    } else {
        bool placed = false;
        // Goes from the last slot to the first and stops at the first affiliate that accepts.
        // Empty slots, ids with no team and this team itself are passed over.
        for (int32_t slot = TEAM_AFFILIATE_SLOTS - 1; slot >= 0 && !placed; --slot) {
            TEAM* affiliate = affiliates[slot] != 0 ? lookups().team(affiliates[slot]) : nullptr;
            if (affiliate != nullptr && affiliate != this) placed = affiliate->add_player(&player, nullptr, 0, true, false, false);
        }
        // This team is the last resort, tried only when no affiliate took him.
        if (!placed && !add_player(&player, nullptr, 0, false, false, true)) return false;
        history = "Signed a minor league contract with the %t organization with a signing bonus of %b.";
        transaction = "Signed %p to a minor league contract with a signing bonus of %b.";
    }
    const std::string round =
        player.draft_supplemental != 0 ? std::string("supplemental 1st") : std::string(format_ordinal(player.draft_round));
    replace_once(history, "%t", get_html_link(*this, true).c_str());
    // A token that a text lacks is skipped by replace_once, so one loop serves both branches: the
    // history lines have no %p, and %r appears only in the major league transaction.
    for (std::string* text : {&history, &transaction}) {
        replace_once(*text, "%b", bonus);
        replace_once(*text, "%r", round);
        replace_once(*text, "%p", link);
    }
    player.add_history_line(history.c_str());
    add_transaction(transaction.c_str(), true, true);
    return true;
}

// Does nothing without unsigned picks. Decisions come in a first pass and placements in a second,
// so no roster changes until every pick has been considered.
void TEAM::sign_draft_picks() {
    if (unsigned_draft_picks.empty()) return;
    std::vector<PLAYER*> signed_players;
    // The ids of the unsigned picks, in order: a copy, since signing a pick changes the list.
    const ID_LIST picks = unsigned_draft_picks;
    if (computer_handles(ROSTER_TASK_TRANSACTIONS)) {
        // Stays 1 when there is no world or no deadline event, and a draw from 1 to 1 never turns
        // a pick away.
        int32_t d = 1;
        const WORLD* world = lookups().world();
        if (const LEAGUE_EVENT* deadline =
                world != nullptr ? world->find_league_event(league_id, EVENT_DRAFT_PICK_SIGNING_DEADLINE) : nullptr) {
            d = draft_signing_days_factor(
                CALENDAR_DATE::get_days_difference(deadline->start_date, world->current_date));
        }
        for (int32_t id : picks) {
            PLAYER* player = lookups().player(id);
            if (player == nullptr) continue;
            const int32_t k = player->get_signability(team_id);
            const int32_t roll = player->personal_number_c + team_id;
            // A fixed trait rather than a daily draw: with k at 1, a roll of 35 refuses and 36
            // agrees; with k at 2, multiples of 9 refuse. Other values of k never refuse here.
            const bool willing = !((k == 1 && roll % 5 == 0) || (k == 2 && roll % 9 == 0));
            // A holdout passes only when his id plus the team id is even and finances.market is
            // above 5.
            const bool tough_today = player->is_draft_holdout() && ((player->id + team_id) % 2 != 0 || finances.market <= 5);
            if (tough_today || !willing) continue;
            // With d at 30 he signs on about one day in thirty. With d at 0 the draw is skipped
            // and every willing pick left signs.
            if (d > 0 && random_1_to_n(d) > 1) continue;
            // He signs for what he asks of the team.
            player->make_draft_demand_offer(team_id);
            signed_players.push_back(player);
            // A human team can get here too, when the computer handles its transactions, and it
            // still receives the letter.
            if (human_team != 0) player_services().send_bonus_answer_letter(*this, *player, DRAFT_ANSWER_SIGNED);
        }
    } else {
        for (int32_t id : picks) {
            PLAYER* player = lookups().player(id);
            if (player == nullptr) continue;
            const int32_t answer = player->answer_draft_offer();
            if (answer == DRAFT_ANSWER_SIGNED) signed_players.push_back(player);
            // No letter goes out while the player has yet to answer, so waiting picks don't
            // produce one every day.
            if (human_team != 0 && answer != DRAFT_ANSWER_NONE_YET)
                player_services().send_bonus_answer_letter(*this, *player, answer);
        }
    }
    for (PLAYER* player : signed_players) {
        // One whom no team of the organisation can take stays unsigned, and
        // his bonus is not charged.
        if (!place_signed_draft_pick(*player)) continue;
        remove_pick(unsigned_draft_picks, player->id);
        player->unsigned_draft_pick = 0;
        // The sum is made in 64 bits so that it can't wrap before the clamp: 2,000,000,000 plus
        // 500,000,000 is already beyond a 32-bit integer. The bonus is read before
        // clear_draft_negotiation is called.
        finances.player_expenses = clamp_to_int32(static_cast<int64_t>(finances.player_expenses) +
                                                  player->club().bonus_offers[0].signing_bonus);
        player->clear_draft_negotiation();
    }
}
