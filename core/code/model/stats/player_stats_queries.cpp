// The player's summing statistics queries: season, career, per-team, dated and minor-league sums, projections
// and the expected line.
#include "model/stats/player_stats_queries.h"

#include <algorithm>
#include <cmath>

#include "model/league/league.h"
#include "model/player/expected_stats.h"
#include "model/player/player.h"
#include "model/stats/player_stats_accumulation.h"
#include "model/stats/player_stats_support.h"
#include "model/stats/statistics_fields.h"
#include "model/stats/stats_spans.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/record_lookups.h"
#include "model/world/scheduled_game.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"

using namespace stats_support;

// --- Shared helpers --------------------------------------------------------------

namespace stats_support {

int32_t season_year(int32_t league_id) { return lookups().league_season_year(league_id); }

// The team must be found even when sub_league is -1, so an unknown team id gives false in both
// cases.
bool team_in_sub_league(int32_t team_id, int32_t sub_league) {
    const TEAM* team = lookup_team(team_id);
    return team != nullptr && (sub_league == -1 || team->sub_league_id == sub_league);
}

// Acts on retired players whose stats_loaded flag is unset, so further calls do nothing once the
// flag is set.
void load_lists(PLAYER& player) {
    if (player.retired && !player.stats_loaded) lookups().load_retired_player(player);
}

}  // namespace stats_support

namespace {

// The filters of the season sums.
struct SEASON_FILTER {
    // For the two sub-league fields -1 means no filter, so 0 there selects sub-league 0, unlike
    // the ids above them where 0 leaves the field open.
    int32_t year = 0;  // 0 any
    int32_t league_id = 0;
    int32_t level = 0;
    int32_t team_id = 0;
    int32_t split = 0;
    int32_t sub_league = -1;             // the team's current sub-league
    int32_t historical_sub_league = -1;  // the team's sub-league in the line's year
};

// Works for batting and pitching lines alike through their shared field names. The two sub-league
// filters can disagree: if a team moved from sub-league 0 to 1, its line from before the move
// passes historical_sub_league 0 but fails sub_league 0.
template <typename LINE>
bool season_line_matches(const LINE& line, const SEASON_FILTER& f) {
    if (!matches(f.year, line.year) || !matches(f.league_id, line.league_id) ||
        !matches(f.level, line.level_id) || !matches(f.team_id, line.team_id) ||
        !split_matches(f.split, line.split_id)) {
        return false;
    }
    // Team lookups come after the plain field comparisons, so lines already ruled out cost no
    // lookup. A line whose team cannot be found fails either sub-league filter.
    if (f.sub_league != -1 && !team_in_sub_league(line.team_id, f.sub_league)) return false;
    if (f.historical_sub_league != -1) {
        const TEAM* team = lookup_team(line.team_id);
        if (team == nullptr || get_historical_sub_league(*team, line.year) != f.historical_sub_league)
            return false;
    }
    return true;
}

// The total passed in is the player's own batting or pitching total, and it is reset before
// adding. A query therefore replaces the result of the one before it, and callers must read or
// copy a total before asking for the next.
template <typename LINE, typename TOTAL>
void sum_lines(const PTRARRAY& lines, const SEASON_FILTER& filter, TOTAL& total) {
    total = TOTAL();
    for (int32_t i = 0; i < lines.get_count(); ++i) {
        const LINE* line = lines.get_as<LINE>(i);
        if (line != nullptr && season_line_matches(*line, filter)) add_line(total, *line);
    }
}

// The league and year of a season sum: a team given without a league lends
// its league to both.
SEASON_FILTER season_filter(int32_t league_id, int32_t level, int32_t team_id, int32_t split,
                            int32_t sub_league) {
    // The league has to be settled before season_year is asked, because the year is taken from it.
    // If the team is unknown too, league_id stays 0 and the league filter stays open.
    if (league_id == 0 && team_id != 0) {
        const TEAM* team = lookup_team(team_id);
        if (team != nullptr) league_id = team->league_id;
    }
    SEASON_FILTER f;
    f.year = season_year(league_id);
    f.league_id = league_id;
    f.level = level;
    f.team_id = team_id;
    f.split = split;
    f.sub_league = sub_league;
    return f;
}

// The game lines of a dated sum, newest first, down to the first game played
// before the date.
template <typename LINE, typename TOTAL>
void sum_game_lines_since(const PTRARRAY& lines, const CALENDAR_DATE& date, int32_t league_id, TOTAL& total) {
    total = TOTAL();
    // Walking from the end and stopping early relies on the list holding its games oldest first; a
    // line out of order could end the walk too soon. A line whose game is not found is skipped
    // without stopping the walk.
    for (int32_t i = lines.get_count() - 1; i >= 0; --i) {
        const LINE* line = lines.get_as<LINE>(i);
        const SCHEDULED_GAME* game = line != nullptr ? find_stats_game(line->game_id) : nullptr;
        if (game == nullptr) continue;
        // The same-day test keeps games of the date itself in the sum. With a date of May 10,
        // games of May 12 and May 10 are taken and the first one of May 9 ends the walk.
        if (game->get_date().is_earlier_than(date) && !game->get_date().is_same_day(date)) break;
        if (matches(league_id, line->league_id)) add_line(total, *line);
    }
}

// Sums the games of the reference game's type in one league, up to and including its day. The
// total is cleared before the checks, so an unknown game, an unknown league or a league_id of 0
// leaves an empty total rather than the previous one.
template <typename LINE, typename TOTAL>
void sum_game_lines_to_date(const PTRARRAY& lines, int32_t game_id, int32_t league_id, TOTAL& total) {
    total = TOTAL();
    const SCHEDULED_GAME* reference = find_stats_game(game_id);
    if (reference == nullptr || league_id == 0 || lookup_league(league_id) == nullptr) return;
    const CALENDAR_DATE day = reference->get_date();
    // The whole list is scanned without a break, so this sum does not depend on the order of the
    // lines.
    for (int32_t i = 0; i < lines.get_count(); ++i) {
        const LINE* line = lines.get_as<LINE>(i);
        const SCHEDULED_GAME* game = line != nullptr ? find_stats_game(line->game_id) : nullptr;
        if (game == nullptr || game->game_type != reference->game_type || line->league_id != league_id ||
            !split_matches(1, line->split_id)) {
            continue;
        }
        const CALENDAR_DATE played = game->get_date();
        // Comparison is by day, not by game, so the reference game and the other games of that day
        // count, such as both halves of a doubleheader.
        if (played.is_earlier_than(day) || played.is_same_day(day)) add_line(total, *line);
    }
}

// Fielding lines: position above 10 any, designated hitter never.
bool fielding_line_matches(const BASIC_FIELDING_STATS& line, int32_t year, int32_t league_id, int32_t level,
                           int32_t team_id, int32_t position, int32_t sub_league) {
    // Tested before the requested position, so asking for the designated hitter itself matches
    // nothing.
    if (line.position == POSITION_DESIGNATED_HITTER) return false;
    // Position 0 is open as well as those above the designated hitter's: 4 keeps lines of position
    // 4 alone, while 0 or 11 keeps the lines of all fielding positions.
    if (position <= POSITION_DESIGNATED_HITTER && position != 0 && line.position != position) return false;
    if (!matches(year, line.year) || !matches(league_id, line.league_id) || !matches(level, line.level_id) ||
        !matches(team_id, line.team_id)) {
        return false;
    }
    return sub_league == -1 || team_in_sub_league(line.team_id, sub_league);
}

// The split of a fielding line is not looked at, so there is no split parameter as in the batting
// and pitching sums.
void sum_fielding_lines(const PTRARRAY& lines, int32_t year, int32_t league_id, int32_t level,
                        int32_t team_id, int32_t position, int32_t sub_league, FIELDING_STATS& total) {
    total = FIELDING_STATS();
    for (int32_t i = 0; i < lines.get_count(); ++i) {
        const BASIC_FIELDING_STATS* line = lines.get_as<BASIC_FIELDING_STATS>(i);
        if (line != nullptr &&
            fielding_line_matches(*line, year, league_id, level, team_id, position, sub_league)) {
            total.add_basic_fielding_stats(*line);
        }
    }
}

// The years taken by a career or per-team sum.
void note_year(PLAYER& player, int32_t year, bool& first, bool count_seasons) {
    // Relies on lines arriving in ascending year order, since a later call never lowers
    // first_stats_year. Lines of 2010, 2010 and 2012 give first 2010, last 2012 and a count of 2:
    // a second line in the same year, from another team for example, adds no season.
    if (first) {
        player.first_stats_year = year;
        player.last_stats_year = year;
        if (count_seasons) player.stats_season_count = 1;
        first = false;
        return;
    }
    if (year > player.last_stats_year) {
        player.last_stats_year = year;
        if (count_seasons) ++player.stats_season_count;
    }
}

// Run before a sum starts, so that a sum matching no lines leaves zeros instead of the years of an
// earlier query.
void clear_years(PLAYER& player) {
    player.first_stats_year = 0;
    player.last_stats_year = 0;
    player.stats_season_count = 0;
}

// Each season's total alone, its OPS+ / ERA+ computed, then merged.
void add_season_with_plus(BATTING_STATS& total, const BASIC_BATTING_STATS& line) {
    // The season total is built from this one line, so its OPS+ rests on that line alone. It must
    // be computed before the merge, because the career sum makes no such call on the finished
    // total.
    BATTING_STATS season;
    season.accumulate_basic_batting(line);
    season.compute_ops_plus();
    total.accumulate_batting(season);
}

void add_season_with_plus(PITCHING_STATS& total, const BASIC_PITCHING_STATS& line) {
    PITCHING_STATS season;
    season.accumulate_basic_pitching(line);
    season.compute_era_plus();
    total.accumulate_pitching(season);
}

// Takes the team's lines from all years and leagues. It also overwrites the player's first year,
// last year and season count, fields that the career sums share.
template <typename LINE, typename TOTAL>
void sum_team_lines(PLAYER& player, const PTRARRAY& lines, int32_t team_id, TOTAL& total) {
    total = TOTAL();
    clear_years(player);
    bool first = true;
    for (int32_t i = 0; i < lines.get_count(); ++i) {
        const LINE* line = lines.get_as<LINE>(i);
        if (line == nullptr || line->team_id != team_id || !split_matches(1, line->split_id)) continue;
        note_year(player, line->year, first, true);
        add_line(total, *line);
    }
}

// The level test is an inclusive range, so it depends on the level constants running upward from
// Triple-A to Rookie with the other minor levels between them. The sum spans all years and leaves
// the player's year fields alone.
template <typename LINE, typename TOTAL>
void sum_minor_lines(const PTRARRAY& lines, TOTAL& total) {
    total = TOTAL();
    for (int32_t i = 0; i < lines.get_count(); ++i) {
        const LINE* line = lines.get_as<LINE>(i);
        if (line != nullptr && line->level_id >= LEAGUE_LEVEL_TRIPLE_A &&
            line->level_id <= LEAGUE_LEVEL_ROOKIE && line->split_id == STATS_SPLIT_OVERALL) {
            add_line(total, *line);
        }
    }
}

// The player's team when it exists, belongs to the league and has played.
const TEAM* projection_team(const PLAYER& player, int32_t league_id) {
    // Looks at the player's current team only. A null result makes the projections return an empty
    // total.
    const TEAM* team = lookup_team(player.team_id);
    if (team == nullptr || team->league_id != league_id || team->g <= 0) return nullptr;
    return team;
}

}  // namespace

// --- Season sums -------------------------------------------------------------------

void PLAYER::sum_season_batting_stats(int32_t league_id, int32_t level, int32_t team_id, int32_t split,
                                      int32_t sub_league) {
    // The year is the league's season year from season_filter, not a parameter; sum_batting_stats
    // is the query for a chosen year.
    sum_lines<BASIC_BATTING_STATS>(lists().season_batting_lines,
                                   season_filter(league_id, level, team_id, split, sub_league),
                                   batting_stats());
}

void PLAYER::sum_season_pitching_stats(int32_t league_id, int32_t level, int32_t team_id, int32_t split,
                                       int32_t sub_league) {
    sum_lines<BASIC_PITCHING_STATS>(lists().season_pitching_lines,
                                    season_filter(league_id, level, team_id, split, sub_league),
                                    pitching_stats());
}

// Unlike sum_season_batting_stats, this has no team to borrow a league from, so league_id goes to
// the year lookup as given. Level and team stay open.
void PLAYER::sum_league_season_batting_stats(int32_t league_id) {
    SEASON_FILTER f;
    f.year = season_year(league_id);
    f.league_id = league_id;
    f.split = STATS_SPLIT_OVERALL;
    sum_lines<BASIC_BATTING_STATS>(lists().season_batting_lines, f, batting_stats());
}

// A year of 0 stands for the league's season year here, whereas in sum_pitching_stats it leaves
// the year open.
void PLAYER::sum_league_season_pitching_stats(int32_t league_id, int32_t year) {
    SEASON_FILTER f;
    f.year = year != 0 ? year : season_year(league_id);
    f.league_id = league_id;
    f.split = STATS_SPLIT_OVERALL;
    sum_lines<BASIC_PITCHING_STATS>(lists().season_pitching_lines, f, pitching_stats());
}

// Here sub_league is matched against the team's sub-league in the year of the line, so old seasons
// stay with the sub-league the team then belonged to. In the season sums the same parameter name
// means the current one.
void PLAYER::sum_batting_stats(int32_t year, int32_t league_id, int32_t team_id, int32_t sub_league,
                               int32_t level) {
    SEASON_FILTER f;
    f.year = year;
    f.league_id = league_id;
    f.team_id = team_id;
    f.level = level;
    f.split = STATS_SPLIT_OVERALL;
    f.historical_sub_league = sub_league;
    sum_lines<BASIC_BATTING_STATS>(lists().season_batting_lines, f, batting_stats());
}

void PLAYER::sum_pitching_stats(int32_t year, int32_t league_id, int32_t team_id, int32_t sub_league,
                                int32_t level) {
    SEASON_FILTER f;
    f.year = year;
    f.league_id = league_id;
    f.team_id = team_id;
    f.level = level;
    f.split = STATS_SPLIT_OVERALL;
    f.historical_sub_league = sub_league;
    sum_lines<BASIC_PITCHING_STATS>(lists().season_pitching_lines, f, pitching_stats());
}

namespace {

// Returns a bit mask with bit n set for level n: lines at levels 1 and 3 give 2 + 8 = 10. Several
// lines at one level set the same bit, and no matching line gives 0.
template <typename LINE>
uint32_t levels_of_lines(const PTRARRAY& lines, int32_t year) {
    SEASON_FILTER f;
    f.year = year;
    f.split = STATS_SPLIT_OVERALL;
    uint32_t levels = 0;
    for (int32_t i = 0; i < lines.get_count(); ++i) {
        const LINE* line = lines.get_as<LINE>(i);
        // The range check protects the shift, since shifting a 32-bit value by 32 or more, or by a
        // negative amount, is undefined. Level 0 is left out, so bit 0 is never set.
        if (line != nullptr && line->level_id > 0 && line->level_id < 32 && season_line_matches(*line, f))
            levels |= 1u << line->level_id;
    }
    return levels;
}

}  // namespace

uint32_t PLAYER::season_line_levels(int32_t year, bool pitching) {
    return pitching ? levels_of_lines<BASIC_PITCHING_STATS>(lists().season_pitching_lines, year)
                    : levels_of_lines<BASIC_BATTING_STATS>(lists().season_batting_lines, year);
}

// --- Dated sums --------------------------------------------------------------------

void PLAYER::sum_batting_stats_since(const CALENDAR_DATE& date, int32_t league_id) {
    // A league_id of 0 leaves the league open here, while the sums up to a game return an empty
    // total for it.
    sum_game_lines_since<BASIC_BATTING_STATS>(lists().game_batting_lines, date, league_id, batting_stats());
}

void PLAYER::sum_pitching_stats_since(const CALENDAR_DATE& date, int32_t league_id) {
    sum_game_lines_since<BASIC_PITCHING_STATS>(lists().game_pitching_lines, date, league_id,
                                               pitching_stats());
}

void PLAYER::sum_batting_stats_to_date(int32_t game_id, int32_t league_id) {
    sum_game_lines_to_date<BASIC_BATTING_STATS>(lists().game_batting_lines, game_id, league_id,
                                                batting_stats());
}

void PLAYER::sum_pitching_stats_to_date(int32_t game_id, int32_t league_id) {
    sum_game_lines_to_date<BASIC_PITCHING_STATS>(lists().game_pitching_lines, game_id, league_id,
                                                 pitching_stats());
}

// --- Fielding sums -----------------------------------------------------------------

void PLAYER::sum_season_fielding_stats(int32_t league_id, int32_t level, int32_t team_id, int32_t position,
                                       int32_t sub_league) {
    // The filter is built just for its year and league; the other criteria go straight to the
    // fielding sum.
    const SEASON_FILTER f = season_filter(league_id, level, team_id, 0, sub_league);
    sum_fielding_lines(lists().season_fielding_lines, f.year, f.league_id, level, team_id, position,
                       sub_league, fielding_stats());
}

void PLAYER::sum_fielding_stats(int32_t year, int32_t league_id, int32_t team_id, int32_t position,
                                int32_t sub_league) {
    // Exactly that year: a year of 0 matches only lines of year 0.
    fielding_stats() = FIELDING_STATS();
    for (int32_t i = 0; i < lists().season_fielding_lines.get_count(); ++i) {
        const BASIC_FIELDING_STATS* line = lists().season_fielding_lines.get_as<BASIC_FIELDING_STATS>(i);
        // The exact year is tested here, and the matcher gets 0 for its own year so that it does
        // not filter a second time. Level is passed as 0 and stays open.
        if (line != nullptr && line->year == year &&
            fielding_line_matches(*line, 0, league_id, 0, team_id, position, sub_league)) {
            fielding_stats().add_basic_fielding_stats(*line);
        }
    }
}

// --- Career sums ---------------------------------------------------------------------

void PLAYER::sum_career_batting_stats(int32_t league_id, int32_t split, int32_t position, int32_t level,
                                      int32_t max_age) {
    // Total and years are cleared together and filled in the same loop, so the years describe
    // exactly the lines that passed the filters.
    batting_stats() = BATTING_STATS();
    clear_years(*this);
    bool first = true;
    for (int32_t i = 0; i < lists().season_batting_lines.get_count(); ++i) {
        const BASIC_BATTING_STATS* line = lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(i);
        if (line == nullptr || !matches(league_id, line->league_id) || !matches(level, line->level_id) ||
            (line->split_id != split && line->split_id != 0)) {
            continue;
        }
        // The limit is inclusive: a max_age of 25 keeps the season at age 25 and drops the one at
        // 26. Zero or less sets no limit. The loop goes on after a dropped line, so the test needs
        // no order.
        if (max_age > 0 && get_age_in_season(line->year) > max_age) continue;
        // The position comes from the player's main position in that year and league, so a season
        // is taken or dropped whole and is never divided between positions.
        if (position != 0 && !is_main_position(line->year, league_id, 0, position)) continue;
        // Passing false keeps stats_season_count at the 0 set by clear_years; the career sums give
        // the first and last year but no count.
        note_year(*this, line->year, first, false);
        add_season_with_plus(batting_stats(), *line);
    }
}

void PLAYER::sum_career_pitching_stats(int32_t league_id, int32_t split, int32_t level, int32_t max_age) {
    pitching_stats() = PITCHING_STATS();
    clear_years(*this);
    bool first = true;
    for (int32_t i = 0; i < lists().season_pitching_lines.get_count(); ++i) {
        const BASIC_PITCHING_STATS* line = lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(i);
        if (line == nullptr || !matches(league_id, line->league_id) || !matches(level, line->level_id) ||
            (line->split_id != split && line->split_id != 0)) {
            continue;
        }
        if (max_age > 0 && get_age_in_season(line->year) > max_age) continue;
        note_year(*this, line->year, first, false);
        // The overload for pitching totals computes ERA+ for this line alone before merging it.
        add_season_with_plus(pitching_stats(), *line);
    }
}

void PLAYER::sum_career_fielding_stats(int32_t league_id, int32_t position, int32_t max_age) {
    fielding_stats() = FIELDING_STATS();
    clear_years(*this);
    bool first = true;
    for (int32_t i = 0; i < lists().season_fielding_lines.get_count(); ++i) {
        const BASIC_FIELDING_STATS* line = lists().season_fielding_lines.get_as<BASIC_FIELDING_STATS>(i);
        // The zeros and the -1 leave year, level, team and sub-league open. Designated hitter
        // lines are still dropped by the matcher.
        if (line == nullptr || !fielding_line_matches(*line, 0, league_id, 0, 0, position, -1)) continue;
        if (max_age > 0 && get_age_in_season(line->year) > max_age) continue;
        note_year(*this, line->year, first, false);
        fielding_stats().add_basic_fielding_stats(*line);
    }
}

// --- Per-team and minor-league sums ----------------------------------------------------

void PLAYER::sum_batting_stats_for_team(int32_t team_id) {
    sum_team_lines<BASIC_BATTING_STATS>(*this, lists().season_batting_lines, team_id, batting_stats());
}

void PLAYER::sum_pitching_stats_for_team(int32_t team_id) {
    sum_team_lines<BASIC_PITCHING_STATS>(*this, lists().season_pitching_lines, team_id, pitching_stats());
}

// Tests the team id alone and bypasses fielding_line_matches, so designated hitter lines are added
// too. The season count stays 0, unlike in the batting and pitching sums for a team.
void PLAYER::sum_fielding_stats_for_team(int32_t team_id) {
    fielding_stats() = FIELDING_STATS();
    clear_years(*this);
    bool first = true;
    for (int32_t i = 0; i < lists().season_fielding_lines.get_count(); ++i) {
        const BASIC_FIELDING_STATS* line = lists().season_fielding_lines.get_as<BASIC_FIELDING_STATS>(i);
        if (line == nullptr || line->team_id != team_id) continue;
        note_year(*this, line->year, first, false);
        fielding_stats().add_basic_fielding_stats(*line);
    }
}

void PLAYER::sum_minor_league_batting_stats() {
    sum_minor_lines<BASIC_BATTING_STATS>(lists().season_batting_lines, batting_stats());
}

void PLAYER::sum_minor_league_pitching_stats() {
    sum_minor_lines<BASIC_PITCHING_STATS>(lists().season_pitching_lines, pitching_stats());
}

// --- Projections -------------------------------------------------------------------------

void PLAYER::project_season_batting_stats(int32_t league_id) {
    // The projection works in place: the season sum fills the player's batting total, which is
    // then scaled, so the actual season figures are gone afterwards.
    sum_season_batting_stats(league_id, 0, 0, STATS_SPLIT_OVERALL, -1);
    const TEAM* team = projection_team(*this, league_id);
    const LEAGUE* league = lookup_league(league_id);
    // Nothing to project (no games, no team of the league, a team without games yet): a total without games.
    if (batting_stats().g <= 0 || team == nullptr || league == nullptr) {
        batting_stats() = BATTING_STATS();
        return;
    }
    // His games count as well as the team's: during a game his line holds it and the team's record not yet, and
    // a player traded within the league has played more games than his new team; no projection passes the
    // season's games.
    const double f = static_cast<double>(league->rules_schedule_games_per_team) /
                     std::max<int32_t>(team->g, batting_stats().g);
    // With 162 scheduled games, 81 played by the team and 80 by the player, f is 162 / 81 = 2.
    // Counters are rounded one by one, so parts may not add up to their whole: at f = 1.2 two
    // counters of 2 stay 2 each while one of 4 becomes 5.
    for (int32_t BATTING_STATS::*counter : statistics_fields::BATTING_COUNTERS) {
        batting_stats().*counter = round_to_int(batting_stats().*counter * f);
    }
    batting_stats().rc *= f;
    batting_stats().vorp *= f;
    // Derived values and then OPS+ come last, because they must reflect the scaled counters.
    batting_stats().compute_derived_values();
    batting_stats().compute_ops_plus();
}

void PLAYER::project_season_pitching_stats(int32_t league_id) {
    sum_season_pitching_stats(league_id, 0, 0, STATS_SPLIT_OVERALL, -1);
    const TEAM* team = projection_team(*this, league_id);
    const LEAGUE* league = lookup_league(league_id);
    if (pitching_stats().g <= 0 || team == nullptr || league == nullptr) {
        pitching_stats() = PITCHING_STATS();
        return;
    }
    const double games = league->rules_schedule_games_per_team;
    // Dividing by the larger of the two game counts keeps the player's projected games within the
    // schedule, and his count, already known to be above 0, rules out division by zero.
    const double b = games / std::max<int32_t>(team->g, pitching_stats().g);
    double factor = b;
    // A rotation of fewer than one spot sets no limit on the starts.
    if (team->rotation_size >= 1 && pitching_stats().gs > 0) {
        // Example with 162 games, a rotation of 5, 20 team games and 6 starts: b = 8.1 projects
        // 48.6, rounded to 49 starts. The limit is 162 / 4.5 = 36, so the factor drops to 36 / 6 =
        // 6, and it then scales the innings and all other counters too, keeping rates about the
        // same.
        const int32_t projected_starts = round_to_int(b * pitching_stats().gs);
        const double limit = games / (team->rotation_size - 0.5);
        if (round_to_int(limit) < projected_starts) factor = limit / pitching_stats().gs;
    }
    // ipf holds the outs beyond full innings, so the two are joined into one decimal number before
    // scaling; scaling them apart would lose the fractions of an inning.
    const double x = (pitching_stats().ip + 0.3333 * pitching_stats().ipf) * factor;
    int32_t whole = static_cast<int32_t>(std::trunc(x));
    int32_t outs = round_to_int(3.0 * (x - whole));
    // Rounding can produce a full inning of outs, which is carried so that ipf stays below three.
    // For example, 40 innings and 2 outs at factor 6 give 243.9996: whole is 243, the outs round
    // to 3, and the result is 244 innings and 0 outs.
    if (outs >= STATS_OUTS_PER_INNING) {
        ++whole;
        outs -= STATS_OUTS_PER_INNING;
    }
    pitching_stats().ip = whole;
    pitching_stats().ipf = outs;
    // Must follow the steps above, since the factor and the innings are worked out from the
    // unscaled games, starts and innings.
    for (int32_t PITCHING_STATS::*counter : statistics_fields::PITCHING_COUNTERS) {
        pitching_stats().*counter = round_to_int(pitching_stats().*counter * factor);
    }
    pitching_stats().ws *= factor;
    pitching_stats().vorp *= factor;
    pitching_stats().compute_derived_values();
    pitching_stats().compute_era_plus();
}

// --- Expected line ----------------------------------------------------------------------

void PLAYER::compute_expected_batting_line(int32_t rating_set, bool blend) {
    // Both totals are cleared, so a pitching sum held by the player is lost as well, though only a
    // batting line is produced.
    batting_stats() = BATTING_STATS();
    pitching_stats() = PITCHING_STATS();
    const RATING_SET& shown = ratings.shown_ratings;
    // A copy, so blending below changes the local block and not the player's shown ratings.
    BATTING_RATINGS block;
    switch (rating_set) {
        case 0:
            block = shown.batting_ratings_overall;
            break;
        case 1:
        case 2: {
            block = rating_set == 1 ? shown.batting_ratings_vsr : shown.batting_ratings_vsl;
            if (blend) {
                const BATTING_RATINGS& r = shown.batting_ratings_vsr;
                const BATTING_RATINGS& l = shown.batting_ratings_vsl;
                // Set 1 weighs the vsr ratings three to one, set 2 weighs both sides equally. With
                // contact 100 in vsr and 60 in vsl, set 1 gives (300 + 60) / 4 = 90 and set 2
                // gives (100 + 60) / 2 = 80.
                const int32_t wr = rating_set == 1 ? 3 : 1;
                const int32_t div = wr + 1;
                // The products are formed in 32 bits and divided before narrowing, and an average
                // cannot exceed its larger input, so the cast loses no high bits. Division drops
                // the fraction: 50 and 45 at three to one give 48, not 48.75. Fields not blended
                // here keep the value of the side copied above.
                block.contact = static_cast<uint8_t>((wr * r.contact + l.contact) / div);
                block.gap = static_cast<uint8_t>((wr * r.gap + l.gap) / div);
                block.eye = static_cast<uint8_t>((wr * r.eye + l.eye) / div);
                block.strikeouts = static_cast<uint8_t>((wr * r.strikeouts + l.strikeouts) / div);
                block.hp = static_cast<uint8_t>((wr * r.hp + l.hp) / div);
                block.babip = static_cast<uint8_t>((wr * r.babip + l.babip) / div);
                block.power = static_cast<int16_t>((wr * r.power + l.power) / div);
            }
            break;
        }
        case 3:
            block = shown.batting_ratings_talent;
            break;
        default:
            // An unknown rating set ends with an empty batting total, its derived values computed
            // as on the normal path.
            batting_stats().compute_derived_values();
            return;
    }
    batting_line line;
    // Takes the selected block together with the player's full ratings and fills line, which is
    // then added to the cleared batting total.
    compute_expected_batting_stats(block, ratings, 550, false, line);
    add_expected_line(line, batting_stats());
    batting_stats().compute_derived_values();
}
