// LEAGUE: whether a player's career passes the league's Hall of Fame thresholds, and the yearly induction of
// the retired players whose waiting time is over.
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/player/player_upkeep.h"
#include "model/player/retirement_year.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"

#include <algorithm>
#include <cstdint>

bool LEAGUE::is_hall_of_famer(PLAYER& player) const {
    if (parent_league_id != 0) return false;
    if (!player.has_stats_in_league_record(league_id)) return false;
    player.sum_career_batting_stats(league_id, STATS_SPLIT_OVERALL, 0, 0, 0);
    player.sum_career_pitching_stats(league_id, STATS_SPLIT_OVERALL, 0, 0);
    const BATTING_STATS& batting = player.batting_stats();
    const PITCHING_STATS& pitching = player.pitching_stats();
    if (hof_vorp > 0 && (batting.vorp > hof_vorp || pitching.vorp > hof_vorp)) return true;
    if (hof_homeruns > 0 && batting.hr > hof_homeruns) return true;
    if (hof_hits > 0 && batting.h > hof_hits) return true;
    if (hof_avg > 0 && batting.avg > hof_avg && batting.h > hof_avg_hits) return true;
    if (hof_wins > 0 && pitching.w > hof_wins) return true;
    if (hof_saves > 0 && pitching.s > hof_saves) return true;
    return hof_era > 0 && pitching.era < hof_era && pitching.w > hof_era_wins;
}

bool LEAGUE::may_be_hall_of_famer(const PLAYER& player) const {
    if (parent_league_id != 0) return false;
    // The lines the test's career sums take: the league's, regular season (or of no split).
    const auto counted = [this](int32_t line_league, int32_t split) {
        return (league_id == 0 || line_league == league_id) && (split == STATS_SPLIT_OVERALL || split == 0);
    };
    int64_t hits = 0, home_runs = 0, wins = 0, saves = 0;
    // The positive values alone: at least the totals', whatever the order of the seasons.
    double batting_vorp = 0.0, pitching_vorp = 0.0;
    const PTRARRAY& batting = player.lists().season_batting_lines;
    for (int32_t i = 0; i < batting.get_count(); ++i) {
        const auto* line = batting.get_as<BASIC_BATTING_STATS>(i);
        if (line == nullptr || !counted(line->league_id, line->split_id)) continue;
        hits += line->h;
        home_runs += line->hr;
        batting_vorp += std::max(0.0, line->vorp);
    }
    const PTRARRAY& pitching = player.lists().season_pitching_lines;
    for (int32_t i = 0; i < pitching.get_count(); ++i) {
        const auto* line = pitching.get_as<BASIC_PITCHING_STATS>(i);
        if (line == nullptr || !counted(line->league_id, line->split_id)) continue;
        wins += line->w;
        saves += line->s;
        pitching_vorp += std::max(0.0, line->vorp);
    }
    // A margin of a run keeps the rounding of the sums on the side of the full test.
    if (hof_vorp > 0 && (batting_vorp > hof_vorp - 1.0 || pitching_vorp > hof_vorp - 1.0)) return true;
    if (hof_homeruns > 0 && home_runs > hof_homeruns) return true;
    if (hof_hits > 0 && hits > hof_hits) return true;
    // The average and the ERA count only with more hits and wins than their floors.
    if (hof_avg > 0 && hits > hof_avg_hits) return true;
    if (hof_wins > 0 && wins > hof_wins) return true;
    if (hof_saves > 0 && saves > hof_saves) return true;
    return hof_era > 0 && wins > hof_era_wins;
}

bool LEAGUE::has_hall_of_fame() const {
    return parent_league_id == 0 && feeding_league_id == 0 && hof_waiting_period != 0;
}

void LEAGUE::induct_into_hall_of_fame(PLAYER& player) {
    const WORLD* world = lookups().world();
    const int32_t year = world != nullptr ? world->current_date.year : season_year;
    // (The news reads his career totals, which the test of his career has just summed.)
    player_services().send_honour_news(HONOUR_HALL_OF_FAME, player, nullptr, this, 0);
    ::induct_into_hall_of_fame(player, year);
    player.add_history_line("Was inducted to the Hall of Fame!");
}

void LEAGUE::induct_hall_of_fame() {
    if (!has_hall_of_fame()) return;
    const WORLD* world = lookups().world();
    const PTRARRAY* players = lookups().players();
    if (world == nullptr || players == nullptr) return;
    const int32_t year = world->current_date.year;
    for (int32_t i = 0; i < players->get_count(); ++i) {
        PLAYER* player = players->get_as<PLAYER>(i);
        if (player == nullptr || player->deleted != 0 || player->retired == 0 || player->hall_of_fame != 0) continue;
        // Considered once: the year that lies the waiting period after his retirement.
        if (player_retirement_year(*player) + hof_waiting_period != year) continue;
        if (is_hall_of_famer(*player)) induct_into_hall_of_fame(*player);
    }
}
