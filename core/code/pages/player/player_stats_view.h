// The choices of the player statistics tables: one set for the whole program, kept while the program runs
// (never stored), so a view, level or split chosen on one statistics tab stays in force on the others and
// on the next player's page. The live game screen's player views read the view, the level and the split.
#pragma once

#include <cstdint>

struct PLAYER_STATS_VIEW {
    int32_t view = 0;          // the chosen "View" entry
    int32_t level = 0;         // league level filter, 0 = all levels
    int32_t split = 1;         // 1 regular season, 2 versus left, 3 versus right, 21 postseason
    int32_t versus_team = 0;   // opposing team of the splits tabs, 0 = all teams
    int32_t double_split = 1;  // second split of the splits tabs, 0 or 1 = none
};

PLAYER_STATS_VIEW& player_stats_view();
// Back to the first view, all levels and the regular season (a new world or user).
void reset_player_stats_choices();
// A statistics menu entry's value into the choices: 1000 + view, 2000 + level (clears the team), 3000 +
// split, 4000 + second split, 10000 + team id (clears the level). True when the value is one of these.
bool choose_player_stats(int32_t code);
