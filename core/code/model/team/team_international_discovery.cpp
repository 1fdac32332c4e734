// TEAM: the daily chance of the team's international scouting to discover one of a nation's hidden
// players: better odds for more money spent abroad; a computer team signs him, a human team gets its
// scouting director's report.
#include <memory>
#include <string>
#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/contracts/offer_list.h"
#include "model/contracts/record_offer_services.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/scouting/scouting_report.h"
#include "model/staff/coach.h"
#include "model/staff/coach_services.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/nation.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"

namespace {

// Each call makes one attempt: it draws a nation, draws a player from that nation's pool, then
// puts him through a chance test and a rating test. A player who passes both leaves the pool and
// becomes a free agent before it is known what the team does with him, and that stands even if no
// signing follows. The path then splits into a report and letter for a human team, or a direct
// signing, a major-league offer or a minor league contract for a computer team. History lines are
// built with a %n mark, which is then filled with the nation's name.
void replace_nation(std::string& text, const std::string& nation) {
    const size_t at = text.find("%n");
    if (at != std::string::npos) text.replace(at, 2, nation);
}

}  // namespace

// The result is the n of a 10-in-n daily chance, so a smaller number is better. With no league
// average to compare with, v stays 0.3 and the result is 1000.
int32_t international_discovery_odds(int64_t scouting_budget, int64_t international_share, uint32_t average_budget) {
    double v = 0.3;
    if (average_budget != 0) {
        // In floating point: a tenth of a small average budget would be 0.
        const double spent = static_cast<double>(scouting_budget * international_share) / 100.0;
        // Spending is measured against a tenth of the average budget. A budget of 10,000,000 with
        // a share of 20 spends 2,000,000; against an average of 10,000,000 that gives u = 2 and a
        // result of 150.
        const double u = spent / (static_cast<double>(average_budget) / 10.0);
        if (u <= 3.0) {
            v = u;
        } else if (u <= 10.0) {
            // Above 3 extra money counts a third: u = 6 gives v = 4 and a result of 75. The pieces
            // meet at 3 and at 10, so the odds never jump.
            v = 3.0 + (u - 3.0) / 3.0;
        } else {
            // From u = 10 on more money changes nothing: v is about 5.33 and the result 56.
            v = 3.0 + 7.0 / 3.0;
        }
        // The floor keeps the division below finite when nothing is spent abroad; the result is
        // then 3000.
        if (v < 0.1) v = 0.1;
    }
    return round_to_int(300.0 / v);
}

// The limits themselves belong to the lower step: exactly 70,000,000 gives 1.15, not 1.2.
double international_offer_factor(int64_t money) {
    if (money > 70000000) return 1.2;
    if (money > 55000000) return 1.15;
    if (money > 45000000) return 1.1;
    if (money > 35000000) return 1.07;
    if (money > 25000000) return 1.05;
    return 1.0;
}

// True only when the player has joined the team during this call. A human team's discovery and a
// major-league offer return false although the player's state has changed.
bool TEAM::scout_international_players(COACH_SERVICES& services) {
    WORLD* world = lookups().world();
    LEAGUE* league = lookups().league(league_id);
    COACH* director = staff[TEAM_STAFF_HEAD_SCOUT] != 0 ? lookups().coach(staff[TEAM_STAFF_HEAD_SCOUT]) : nullptr;
    if (world == nullptr || league == nullptr || director == nullptr || world->hidden_players_enabled == 0 ||
        world->scouting_system_enabled == 0 || league->rules_foreigner_limit == -1)
        return false;

    // A nation: one of those with a programme, or any.
    const int32_t k = random_draw(3);
    std::vector<NATION*> candidates;
    for (int32_t i = 0; i < world->nations.get_count(); ++i) {
        NATION* nation = world->nations.get_as<NATION>(i);
        // Only a draw of 1 narrows the choice to nations of quality 2 or more; other draws admit
        // every nation.
        if (nation != nullptr && (k != 1 || nation->baseball_quality >= 2)) candidates.push_back(nation);
    }
    // No candidate nation: nothing to scout.
    if (candidates.empty()) return false;
    NATION& nation = *candidates[static_cast<size_t>(random_1_to_n(static_cast<int32_t>(candidates.size())) - 1)];
    const int32_t hidden = services.get_nation_pool_count(nation);
    if (hidden <= 0) return false;
    if (league->league_state == LEAGUE_STATE_PLAYOFFS && league->is_playoff_team(team_id)) return false;

    const int32_t n = international_discovery_odds(finances.scouting_budget, finances.scouting_international,
                                                   static_cast<uint32_t>(league->rules_average_scouting_budget));
    // The pool is indexed from 0, hence the 1 taken off the draw.
    const int32_t id = services.get_nation_pool_player_id(nation, random_1_to_n(hidden) - 1);
    PLAYER* player = id > 0 ? lookups().player(id) : nullptr;
    if (player == nullptr) return false;
    // A drawn player who already has a team or is draft eligible does not belong in the pool. He
    // is replaced by a generated one, and the attempt ends without a discovery.
    if (player->team_id != 0 || player->draft_eligible != 0) {
        player->hidden = 0;
        services.remove_nation_player_id(nation, player->id);
        services.add_generated_player(nation);
        return false;
    }
    if (random_1_to_n(n) > 10) return false;
    const int32_t code = player->get_position_or_role();
    const int32_t base = code >= 0 && code < LEAGUE_RATING_LEVEL_GROUPS ? league->position_rating_levels[0][code] : 0;
    // One rating above 70 percent of the league's level for his position is enough. With a level
    // of 50 the bar is 35, so overall 30 with talent 36 passes. A code outside the table makes the
    // bar 0.
    const int32_t bar = round_to_int(0.7 * base);
    if (player->values.overall_value <= bar && player->values.talent_value <= bar) return false;

    player->free_agent = 1;
    player->hidden = 0;
    player->free_agent_countdown = DISCOVERY_WAIT_DAYS;
    services.remove_nation_player_id(nation, player->id);
    services.add_generated_player(nation);
    const std::string nation_name = nation.name.c_str();

    if (human_team != 0) {
        // The flag is set again only while the report is handled; it is clear when the letter goes
        // out.
        player->hidden = 1;
        SCOUTING_REPORT* report = services.find_scouting_report(director->id, player->id);
        // An existing report is saved to the player's history and reused in the letter; only a new
        // one is evaluated here.
        if (report != nullptr) {
            services.save_to_player_history(*report, false);
        } else {
            auto made = std::make_unique<SCOUTING_REPORT>();
            made->player_id = player->id;
            made->scout_id = director->id;
            report = services.add_scouting_report(std::move(made));
            if (report != nullptr) services.evaluate_report(*report, player->id, director->id, false);
        }
        player->hidden = 0;
        services.send_nation_discovery_letter(*player, *director, nation, report);
        return false;
    }

    const std::string position = get_position_string(code, true, false).c_str();
    const std::string link = player->get_html_link_text().c_str();
    // Copied into a string of its own because the returned text lives in a ring that later calls
    // overwrite.
    const std::string team_link = get_html_link(*this, true).c_str();
    // The signing goes to the main log only for an affiliate's signing, always to the league.
    const bool main_log = parent_team_id != 0;
    // Without financials there is nothing to negotiate, so he joins at once on a one-year
    // contract, a major-league one if the league has no parent league.
    if (league->rules_financials == 0) {
        if (!add_player(player, nullptr, 0, false, false, false)) return false;
        update_fans_for_player_move(*player, false, false);
        player->contract.is_major = league->parent_league_id == 0 ? 1 : 0;
        player->contract.years = 1;
        add_transaction(("Signed " + position + " " + link + ".").c_str(), main_log, true);
        std::string history = "Signed with the " + team_link + " organization, was discovered in %n.";
        replace_nation(history, nation_name);
        player->add_history_line(history.c_str());
        return true;
    }
    // Both conditions are needed for an offer; a player who fails either goes on to the minor
    // league signing below.
    if (!player->accepts_minor_league_contract(team_id, false) && would_make_active_roster(*player, true, false)) {
        // A major-league contract offer.
        CONTRACT_OFFER offer;
        offer.prepare(team_id, CONTRACT_OFFER_FREE_AGENT, player->id, false, record_offer_services());
        player->build_team_contract_offer(offer, team_id);
        offer.negotiation_round = 1;
        // This amount only selects the salary factor; whether the offer can be paid is tested
        // separately before it is stored.
        int64_t money = get_money_available(false, nullptr);
        if (world->has_pending_league_event(EVENT_FIRST_YEAR_DRAFT, league_id) ||
            world->has_pending_league_event(EVENT_DRAFT_PICK_SIGNING_DEADLINE, league_id) ||
            league->league_state == LEAGUE_STATE_OFFSEASON)
            money -= 5 * static_cast<int64_t>(league->slot_bonus_baseline);
        double factor = international_offer_factor(money);
        // A first salary above this level gets half the raise: 1.2 becomes 1.1.
        if (offer.salary[0] > league->rules_player_salary[6]) factor = (factor + 1.0) / 2.0;
        // A step of 0 would divide by zero in the rounding below.
        const int64_t step = league->money_round_step > 0 ? league->money_round_step : 1;
        for (int32_t y = 0; y < CONTRACT_MAX_YEARS; ++y) {
            // Rounds down to a full step: 1,358,024 with a step of 10,000 becomes 1,350,000. This
            // can fall below the league minimum, so the minimum is applied afterwards, and only to
            // years the offer covers.
            offer.salary[y] = clamp_to_int32(round_to_int(offer.salary[y] * factor) / step * step);
            if (y < offer.years && offer.salary[y] < league->rules_minimum_salary)
                offer.salary[y] = league->rules_minimum_salary;
        }
        PTRARRAY* offers = player_services().get_contract_offers();
        if (offers != nullptr && can_afford_contract_offer(offer)) {
            if (CONTRACT_OFFER* stored = add_contract_offer(*offers, offer)) {
                // The player's list must get the stored offer, since the local one ends with this
                // block.
                player->club().contract_offers.offers.add(stored);
                stored->is_submitted = 1;
            }
        }
        return false;
    }
    player->contract.is_major = 0;
    if (!add_player(player, nullptr, 0, false, false, false)) return false;
    update_fans_for_player_move(*player, false, false);
    add_transaction(("Signed " + position + " " + link + " to a minor league contract.").c_str(), main_log, true);
    std::string history = "Signed a minor league contract with the " + team_link + " organization, was discovered in %n.";
    replace_nation(history, nation_name);
    player->add_history_line(history.c_str());
    return true;
}
