/*
 * Gives each player of a list two sort keys, his main level of the year and a value scaled by his
 * season performances, then sorts the list by them. Performance is computed only for a level at
 * which a batting or pitching line of that year exists, so the line search decides which calls are
 * made.
 */
#include "model/player/top_player_values.h"

#include <cmath>

#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/stats/statistics_lines.h"

int32_t get_season_level(const PLAYER& player, int32_t year) { return player.get_main_level(year); }

bool has_season_line_at_level(const PLAYER& player, int32_t year, int32_t level) {
    for (int32_t i = 0; i < player.lists().season_batting_lines.get_count(); ++i) {
        const auto* line = player.lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(i);
        if (line != nullptr && line->year == year && line->level_id == level) return true;
    }
    for (int32_t i = 0; i < player.lists().season_pitching_lines.get_count(); ++i) {
        const auto* line = player.lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(i);
        if (line != nullptr && line->year == year && line->level_id == level) return true;
    }
    return false;
}

void compute_top_player_values(int32_t year, PTRARRAY& players, int32_t position_code) {
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PLAYER* player = players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        const int32_t base = position_code >= 12 ? player->values.pitching_value : player->values.overall_value;
        player->sort_key_b = get_season_level(*player, year);
        int32_t bonus = 0;
        for (int32_t level : {2, 1})
            if (has_season_line_at_level(*player, year, level))
                bonus += static_cast<int32_t>(player->compute_season_performance(year, level));
        // The bonus is a percentage on the base: performances of 7.9 at level 2 and 3.2 at level 1
        // are cut to 7 + 3 = 10, and a base of 120 becomes 132.
        player->sort_key_a = static_cast<int32_t>(std::lround(base * (1.0 + bonus / 100.0)));
    }
    players.sort(compare_players_by_sort_keys, 0);
}
