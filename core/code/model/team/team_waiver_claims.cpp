// TEAM: the computer general manager on the waiver wire: claims on the players it wants, and its own
// claimed players pulled back from revocable waivers; the unclaimed players off waivers at the deadline.
#include "model/contracts/contract.h"
#include "model/contracts/trade.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/player/player_upkeep.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "mytools/number_helpers.h"
#include "mytools/day_phase_clock.h"

namespace {

constexpr int32_t YOUNG_CLAIM_AGE = 24;
constexpr int32_t SALARY_GAP_LIMIT = 2000000;

// An open trade sends the player to the team.
bool is_in_open_trade_to(int32_t player_id, int32_t team_id) {
    // No list of trades counts as no open trade.
    const PTRARRAY* trades = player_services().get_trades();
    if (trades == nullptr) return false;
    for (int32_t i = 0; i < trades->get_count(); ++i) {
        const TRADE* trade = trades->get_as<TRADE>(i);
        if (trade == nullptr || trade->closed != 0) continue;
        for (int32_t side = 0; side < TRADE_SIDES; ++side) {
            // The players listed on one side go to the club on the other, so the receiving club of
            // a side is at 1 - side.
            if (trade->team_ids[1 - side] != team_id) continue;
            for (int32_t id : trade->player_ids[side])
                if (id == player_id) return true;
        }
    }
    return false;
}

}  // namespace

bool TEAM::claim_players_off_waivers() {
    const DAY_PHASE_SCOPE phase(DAY_PHASE_WAIVERS);
    const KEEP_BONUS_RUN keep_bonus_run;
    if (parent_team_id != 0 || !computer_handles(ROSTER_TASK_TRANSACTIONS)) return false;
    LEAGUE* league = lookups().league(league_id);
    // A waiver period of 0 means that the league has no waiver wire to claim from.
    if (league == nullptr || league->rules_waiver_period_length == 0) return false;
    if (league->league_state == LEAGUE_STATE_PLAYOFFS && league->is_playoff_team(team_id)) return false;
    // Claims change the wire's claims only: a copy keeps the walk safe all the same.
    PTRARRAY wire{0, 0};
    for (int32_t i = 0; i < league->waiver_list.get_count(); ++i) wire.add(league->waiver_list.get(i));
    bool claimed = false;
    // Shared by the roster checks of the whole walk to save work. Its candidates must be forgotten
    // whenever a claim or a secondary roster check may have changed what they rest on.
    CLAIMS_PASS pass;
    for (int32_t i = 0; i < wire.get_count(); ++i) {
        PLAYER* p = wire.get_as<PLAYER>(i);
        if (p == nullptr || p->is_on_waivers == 0 || !league->is_player_eligible(p->id, team_id, false)) continue;
        if (p->organization_id == team_id || p->claimed_team_id == team_id) continue;
        bool wanted = would_make_active_roster(*p, true, true, &pass);
        if (!wanted) {
            // A player who would not make the active roster can still be claimed as a prospect:
            // with a position level of 80 the bar is 100, so his talent must be at least 101. He
            // must also be 24 or younger, not come from this club last and be unable to refuse.
            const int32_t bar = round_to_int(1.25 * league->position_level(BASE_TALENT_ROW, p->get_position_or_role()));
            wanted = p->values.talent_value > bar && p->last_organization_id != team_id &&
                     !p->can_refuse_assignment(team_id) && p->age <= YOUNG_CLAIM_AGE;
            if (wanted && league->rules_secondary_roster_limit != 0) {
                wanted = would_make_secondary_roster(*p);
                pass.forget_candidates();
            }
        }
        // A player already on his way here in an open trade needs no claim.
        if (!wanted || is_in_open_trade_to(p->id, team_id)) continue;
        const int32_t salary = p->get_current_salary();
        if (league->rules_financials != 0 && salary > 0) {
            const int64_t demand = PLAYER_CONTRACT::make_contract_demand(p->id, league_id, false).salary[0];
            // Both limits apply. Against a demand of 500,000 a salary of 1,600,000 fails as more
            // than triple; against 10,000,000 a salary of 12,000,001 fails on the gap, although it
            // is far below triple.
            if (salary > 3 * demand || salary - demand > SALARY_GAP_LIMIT) continue;
            if (p->contract.is_major != 0 && !can_afford_contract(*p)) continue;
        }
        if (claim_player_off_waivers(*p)) claimed = true;
        pass.forget_candidates();
    }
    return claimed;
}

bool TEAM::withdraw_claimed_players() {
    if (parent_team_id != 0 || !computer_handles(ROSTER_TASK_TRANSACTIONS)) return false;
    LEAGUE* league = lookups().league(league_id);
    if (league == nullptr) return false;
    bool withdrawn = false;
    for (int32_t i = 0; i < league->waiver_list.get_count(); ++i) {
        PLAYER* p = league->waiver_list.get_as<PLAYER>(i);
        if (p == nullptr || p->organization_id != team_id || p->claimed_team_id == 0 || p->irrevocable_waivers != 0)
            continue;
        const int32_t bar = round_to_int(1.1 * league->position_level(BASE_VALUE_ROW, p->get_position_or_role()));
        // He is pulled back if either test speaks for him: talent above the bar or a place on the
        // active roster. The roster check runs only when the talent falls short.
        if (p->values.talent_value <= bar && !would_make_active_roster(*p, true, false)) continue;
        if (p->can_refuse_assignment(team_id)) continue;
        TEAM* claiming = lookups().team(p->claimed_team_id);
        if (claiming != nullptr && claiming->human_team != 0)
            player_services().send_claim_withdrawn_letter(*this, *claiming, *p);
        clear_waiver_claim(*p);
        // With the claim cleared and no days left, he meets the conditions of
        // take_unclaimed_players_off_waivers, provided he is still marked as on waivers.
        p->days_on_waivers_left = 0;
        p->days_on_waivers = 0;
        withdrawn = true;
    }
    return withdrawn;
}

void TEAM::take_unclaimed_players_off_waivers() {
    visit_organization(
        [](PLAYER& player, void*) {
            // A claimed player keeps his mark even with no days left, since his claim is still to
            // be settled.
            if (player.is_on_waivers != 0 && player.days_on_waivers_left == 0 && player.claimed_team_id == 0)
                player.is_on_waivers = 0;
        },
        nullptr);
}
