// The world's top league.
#include "model/league/league.h"
#include "model/world/world.h"

// Finds the undeleted league with the highest overall rating, first among those of league_level 1,
// then, if none qualifies, among all levels. Of equal ratings the later league wins, and a rating
// of 0 still qualifies. A null world gives null.
LEAGUE* find_top_league(const WORLD* world) {
    if (world == nullptr) return nullptr;
    for (bool major_only : {true, false}) {
        LEAGUE* best = nullptr;
        double best_rating = 0.0;
        for (int32_t i = 0; i < world->leagues.get_count(); ++i) {
            LEAGUE* league = world->leagues.get_as<LEAGUE>(i);
            if (league == nullptr || league->deleted != 0 || (major_only && league->league_level != 1))
                continue;
            if (league->avg_rating_overall >= best_rating) {
                best = league;
                best_rating = league->avg_rating_overall;
            }
        }
        if (best != nullptr) return best;
    }
    return nullptr;
}
