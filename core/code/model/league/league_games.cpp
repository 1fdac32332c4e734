// A league's games in the world's schedule: deleting a season's games and resetting the regular season's
// results.
#include <unordered_set>

#include "model/league/league.h"
#include "model/world/record_lookups.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"

namespace {

// The team ids in the slots of one sub-league (every sub-league for -1).
std::unordered_set<int32_t> sub_league_team_ids(const LEAGUE& league, int32_t sub_league_index) {
    // An index that matches no sub-league gives an empty set; a missing sub-league or division is
    // passed over.
    std::unordered_set<int32_t> ids;
    for (int32_t s = 0; s < league.sub_leagues.get_count(); ++s) {
        if (sub_league_index != -1 && s != sub_league_index) continue;
        const SUB_LEAGUE* sub_league = league.get_sub_league(s);
        for (int32_t d = 0; sub_league != nullptr && d < sub_league->divisions.get_count(); ++d) {
            const DIVISION* division = sub_league->get_division(d);
            for (int32_t slot = 0; division != nullptr && slot < division->get_team_count(); ++slot) {
                ids.insert(division->get_team_id(slot));
            }
        }
    }
    return ids;
}

}  // namespace

// Games are marked as deleted and stay in the list, so its positions hold during the walk. An
// index of -1 takes the whole league.
void LEAGUE::delete_season_games(int32_t sub_league_index) {
    WORLD* world = lookups().world();
    if (world == nullptr) return;
    // This call gets no sub-league, so it is made for the league even when one sub-league is
    // chosen.
    delete_league_games(world->scheduled_games, league_id, true);
    const std::unordered_set<int32_t> teams = sub_league_team_ids(*this, sub_league_index);
    for (int32_t i = 0; i < world->scheduled_games.get_count(); ++i) {
        SCHEDULED_GAME* game = world->scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game == nullptr || game->deleted != 0 || game->league_id != league_id) continue;
        if (game->game_type != GT_REGULAR && game->game_type != GT_ALLSTAR) continue;
        // One team from the sub-league is enough, so its games against other sub-leagues go too.
        // For -1 the teams are not tested, which also takes games of teams that stand in no
        // division.
        if (sub_league_index != -1 && teams.count(game->home_team) == 0 &&
            teams.count(game->away_team) == 0) {
            continue;
        }
        game->clear_result();
        game->deleted = 1;
    }
}

// Unlike the deletion above, the regular season's games keep their place in the schedule and lose
// only their results, ready to be played again.
void LEAGUE::reset_regular_season_games() {
    WORLD* world = lookups().world();
    if (world == nullptr) return;
    delete_league_games(world->scheduled_games, league_id, true);
    for (int32_t i = 0; i < world->scheduled_games.get_count(); ++i) {
        SCHEDULED_GAME* game = world->scheduled_games.get_as<SCHEDULED_GAME>(i);
        // Games already marked as deleted stay as they are, and games of other types are not
        // cleared by this loop.
        if (game != nullptr && game->deleted == 0 && game->league_id == league_id &&
            game->game_type == GT_REGULAR) {
            game->clear_result();
        }
    }
}
