// DRAFT: whether a team still holds its own pick of a round.
#include "model/league/draft.h"
#include "model/league/league.h"
#include "model/world/record_lookups.h"

namespace {

// The team slots of the league's divisions.
int32_t count_league_teams(int32_t league_id) {
    const LEAGUE* league = lookups().league(league_id);
    if (league == nullptr) return 0;
    int32_t teams = 0;
    for (int32_t s = 0; s < league->sub_leagues.get_count(); ++s) {
        const SUB_LEAGUE* sub_league = league->get_sub_league(s);
        if (sub_league == nullptr) continue;
        for (int32_t d = 0; d < sub_league->divisions.get_count(); ++d) {
            const DIVISION* division = sub_league->get_division(d);
            if (division != nullptr) teams += division->get_team_count();
        }
    }
    return teams;
}

}  // namespace

bool DRAFT::team_holds_pick(int32_t round, int32_t team_id) const {
    if (round < 1 || round > rounds) return false;
    if (count_team_picks_in_round(team_id, round) <= 0) return false;
    if (round == 1) {
        // The draft order as it stands; the draft makes it from the teams'
        // records on the day of the draft.
        const int32_t protected_picks = count_league_teams(league_id) / 2;
        for (int32_t i = 0; i < pick_order.get_count(); ++i) {
            const DRAFT_PICK* pick = get_pick(i);
            if (pick != nullptr && pick->round == 1 && pick->team_id == team_id && pick->pick >= 1 &&
                pick->pick <= protected_picks)
                return false;
        }
    }
    return true;
}
