// The world's pass over the average ratings of its leagues.
#pragma once

class WORLD;

// The average ratings of every league of the world that is not deleted, from
// the game database's players (compute_league_average_ratings of each league).
void compute_world_league_average_ratings(WORLD& world);
