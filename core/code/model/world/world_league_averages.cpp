// The world's pass over the average ratings of its leagues.
#include "model/world/world_league_averages.h"

#include "model/league/league.h"
#include "model/league/league_average_ratings.h"
#include "model/world/world.h"

void compute_world_league_average_ratings(WORLD& world) {
    for (int32_t l = 0; l < world.leagues.get_count(); ++l) {
        LEAGUE* league = world.leagues.get_as<LEAGUE>(l);
        if (league != nullptr && league->deleted == 0) compute_league_average_ratings(*league);
    }
}
