// The league figures of the loaded world's leagues for OPS+, ERA+, the zone rating and the seasons'
// qualification (model/stats/statistics_league.h); installed with the database's record lookups.
#pragma once

void install_game_database_stats_source();
