// The awards of the seasons before a historical league's own: each season's most valuable players, best
// pitchers, rookies, fielders and All-Stars of its history, and the players elected to the Hall of Fame.
#include <string>
#include <unordered_map>

#include "creation/historical/historical_importer.h"
#include "database/database.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/player/player.h"

void HISTORICAL_IMPORTER::import_award_history() {
    LEAGUE* league = target_.get_league(league_id_);
    if (league == nullptr) return;
    // The created players by their ids.
    std::unordered_map<std::string, PLAYER*> players;
    for (PLAYER* player : created_) players.emplace(player->historical_id.c_str(), player);
    auto find = [&](const std::string& id) -> PLAYER* {
        const auto found = players.find(id);
        return found == players.end() ? nullptr : found->second;
    };
    const int32_t last = options_.import_year - (options_.keep_season_stats != 0 ? 0 : 1);
    const HISTORICAL_ROW_LIST& awards = rows_[HISTORICAL_AWARDS];
    const HISTORICAL_ROW_LIST& stars = rows_[HISTORICAL_ALLSTAR];
    for (int32_t year = 1871; year <= last; ++year) {
        LEAGUE_HISTORY* history = league->find_league_history(year);
        if (history == nullptr) continue;
        int32_t outfield[2] = {7, 7};
        int32_t all_stars[2] = {0, 0};
        for (const HISTORICAL_ROW& row : awards.rows) {
            if (historical_int(row, 2) != year) continue;
            const PLAYER* player = find(historical_field(row, 0));
            if (player == nullptr) continue;
            const int32_t s = historical_field(row, 3) == "NL" ? 1 : 0;
            const std::string& position_text = historical_field(row, 5);
            // A fourth outfield award of a sub-league has no slot left and is dropped.
            int32_t position = 0;
            if (position_text == "OF") {
                position = outfield[s]++;
            } else {
                position = historical_position_number(position_text) % 10;
            }
            const std::string& name = historical_field(row, 1);
            if (name == "MVP") history->best_hitter_id[s] = player->id;
            if (name == HISTORICAL_PITCHING_AWARD_CODE) history->best_pitcher_id[s] = player->id;
            if (name == "Rookie of the Year") history->best_rookie_id[s] = player->id;
            if (name == "Gold Glove" && position < LEAGUE_HISTORY_FIELDING_POSITIONS)
                history->best_fielder_id[s][position] = player->id;
        }
        for (const HISTORICAL_ROW& row : stars.rows) {
            if (historical_int(row, 1) != year) continue;
            const PLAYER* player = find(historical_field(row, 0));
            if (player == nullptr) continue;
            const int32_t s = historical_field(row, 2) == "NL" ? 1 : 0;
            if (all_stars[s] < LEAGUE_HISTORY_ALL_STARS) history->all_star[s][all_stars[s]] = player->id;
            ++all_stars[s];
        }
    }
    // The Hall of Fame keeps the elected players, their ids without the older layout's trailing letter.
    for (const HISTORICAL_ROW& row : rows_[HISTORICAL_HALL_OF_FAME].rows) {
        if (historical_field(row, 6) != "Y") continue;
        PLAYER* player = find(historical_field(row, 0));
        if (player == nullptr) continue;
        player->hall_of_fame = 1;
        player->inducted = static_cast<int16_t>(historical_int(row, 1));
    }
}
