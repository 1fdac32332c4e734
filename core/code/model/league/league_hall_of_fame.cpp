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
#include <vector>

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

namespace {

// The positive values alone are at least the totals', whatever the order of the seasons.
using QUICK_LOOK_SUMS = PLAYER_LIVE_PART::HALL_OF_FAME_PAST_SUMS::SUMS;

// The lines the test's career sums take: the league's, regular season (or of no split).
bool counted(int32_t league_id, int32_t line_league, int32_t split) {
    return (league_id == 0 || line_league == league_id) && (split == STATS_SPLIT_OVERALL || split == 0);
}

// The lines from..to-1 added, in the list's order.
void add_batting_lines(const PTRARRAY& lines, int32_t from, int32_t to, int32_t league_id, QUICK_LOOK_SUMS& sums) {
    for (int32_t i = from; i < to; ++i) {
        const auto* line = lines.get_as<BASIC_BATTING_STATS>(i);
        if (line == nullptr || !counted(league_id, line->league_id, line->split_id)) continue;
        sums.hits += line->h;
        sums.home_runs += line->hr;
        sums.rbi += line->rbi;
        sums.runs += line->r;
        sums.batting_vorp += std::max(0.0, line->vorp);
    }
}

void add_pitching_lines(const PTRARRAY& lines, int32_t from, int32_t to, int32_t league_id,
                        QUICK_LOOK_SUMS& sums) {
    for (int32_t i = from; i < to; ++i) {
        const auto* line = lines.get_as<BASIC_PITCHING_STATS>(i);
        if (line == nullptr || !counted(league_id, line->league_id, line->split_id)) continue;
        sums.wins += line->w;
        sums.saves += line->s;
        sums.strikeouts += line->k;
        sums.pitching_vorp += std::max(0.0, line->vorp);
    }
}

bool passes_quick_look(const LEAGUE& league, const QUICK_LOOK_SUMS& sums) {
    // A margin of a run keeps the rounding of the sums on the side of the full test.
    if (league.hof_vorp > 0 &&
        (sums.batting_vorp > league.hof_vorp - 1.0 || sums.pitching_vorp > league.hof_vorp - 1.0))
        return true;
    if (league.hof_homeruns > 0 && sums.home_runs > league.hof_homeruns) return true;
    if (league.hof_hits > 0 && sums.hits > league.hof_hits) return true;
    // The average and the ERA count only with more hits and wins than their floors.
    if (league.hof_avg > 0 && sums.hits > league.hof_avg_hits) return true;
    if (league.hof_wins > 0 && sums.wins > league.hof_wins) return true;
    if (league.hof_saves > 0 && sums.saves > league.hof_saves) return true;
    return league.hof_era > 0 && sums.wins > league.hof_era_wins;
}

// How many lines at the front of the list are of seasons before the year (a missing line among them).
template <typename LINE>
int32_t past_lines(const PTRARRAY& lines, int32_t year) {
    int32_t past = 0;
    while (past < lines.get_count()) {
        const LINE* line = lines.get_as<LINE>(past);
        if (line != nullptr && line->year >= year) break;
        ++past;
    }
    return past;
}

// Whether the list still begins with the kept lines, each in its place.
bool begins_with(const PTRARRAY& lines, const std::vector<const void*>& kept) {
    const auto count = static_cast<int32_t>(kept.size());
    if (lines.get_count() < count) return false;
    return count == 0 || std::equal(kept.begin(), kept.end(), lines.slot_address(0));
}

std::vector<const void*> first_lines(const PTRARRAY& lines, int32_t count) {
    if (count == 0) return {};
    void* const* first = lines.slot_address(0);
    return std::vector<const void*>(first, first + count);
}

}  // namespace

bool LEAGUE::may_be_hall_of_famer(const PLAYER& player) const {
    if (parent_league_id != 0) return false;
    const PTRARRAY& batting = player.lists().season_batting_lines;
    const PTRARRAY& pitching = player.lists().season_pitching_lines;
    QUICK_LOOK_SUMS sums;
    add_batting_lines(batting, 0, batting.get_count(), league_id, sums);
    add_pitching_lines(pitching, 0, pitching.get_count(), league_id, sums);
    return passes_quick_look(*this, sums);
}

bool LEAGUE::may_be_hall_of_famer_keeping_past(PLAYER& player) const {
    if (parent_league_id != 0) return false;
    return passes_quick_look(*this, career_sums_keeping_past(player));
}

PLAYER_CAREER_SUMS LEAGUE::career_sums_keeping_past(PLAYER& player) const {
    const PTRARRAY& batting = player.lists().season_batting_lines;
    const PTRARRAY& pitching = player.lists().season_pitching_lines;
    PLAYER_LIVE_PART::HALL_OF_FAME_PAST_SUMS& past = player.live_part().hall_of_fame_past;
    if (past.season_year != season_year || past.league_id != league_id ||
        !begins_with(batting, past.batting_lines) || !begins_with(pitching, past.pitching_lines)) {
        const int32_t past_batting = past_lines<BASIC_BATTING_STATS>(batting, season_year);
        const int32_t past_pitching = past_lines<BASIC_PITCHING_STATS>(pitching, season_year);
        past.league_id = league_id;
        past.season_year = season_year;
        past.batting_lines = first_lines(batting, past_batting);
        past.pitching_lines = first_lines(pitching, past_pitching);
        past.sums = QUICK_LOOK_SUMS();
        add_batting_lines(batting, 0, past_batting, league_id, past.sums);
        add_pitching_lines(pitching, 0, past_pitching, league_id, past.sums);
    }
    // The season's lines added behind the past ones, in the order of the whole walk.
    QUICK_LOOK_SUMS sums = past.sums;
    add_batting_lines(batting, static_cast<int32_t>(past.batting_lines.size()), batting.get_count(), league_id,
                      sums);
    add_pitching_lines(pitching, static_cast<int32_t>(past.pitching_lines.size()), pitching.get_count(),
                       league_id, sums);
    return sums;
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
