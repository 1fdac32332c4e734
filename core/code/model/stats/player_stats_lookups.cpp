// The player's line lists, lookups and tests over his statistics lines: years, teams, positions, levels,
// rookie status and 10/5 rights.
#include <cstring>
#include <utility>
#include <vector>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_involvement.h"
#include "model/stats/player_stats_queries.h"
#include "model/stats/player_stats_support.h"
#include "model/stats/stats_spans.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"

using namespace stats_support;

namespace {

// The one test behind both the top-level and the minor lists; a level that is neither of these two
// counts as minor.
bool is_top_level(int32_t level) {
    return level == LEAGUE_LEVEL_MAJOR || level == LEAGUE_LEVEL_INTERNATIONAL;
}

// Fills list, newest first, with the lines that pass.
template <typename LINE, typename PREDICATE>
void list_lines(const PTRARRAY& source, PTRARRAY& list, PREDICATE keep) {
    // Clears what the caller had in the list, so the list must not be the source itself. What is
    // added afterwards are pointers to the player's own lines, not copies.
    list.remove_all();
    for (int32_t i = source.get_count() - 1; i >= 0; --i) {
        LINE* line = source.get_as<LINE>(i);
        if (line != nullptr && keep(*line)) list.add(line);
    }
}

// Year and level go through matches, where 0 lets any value pass. The split is compared exactly
// and has no such wildcard.
template <typename LINE>
void list_by_year_level_split(const PTRARRAY& source, PTRARRAY& list, int32_t year, int32_t level,
                              int32_t split) {
    list_lines<LINE>(source, list, [&](const LINE& l) {
        return matches(year, l.year) && matches(level, l.level_id) && l.split_id == split;
    });
}

// All five keys must be equal; 0 is no wildcard here. The walk starts at the end because the lists
// ascend by year, so a line of the running season turns up after few steps.
template <typename LINE>
LINE* find_newest(const PTRARRAY& lines, int32_t year, int32_t league_id, int32_t level, int32_t team_id,
                  int32_t split) {
    for (int32_t i = lines.get_count() - 1; i >= 0; --i) {
        LINE* line = lines.get_as<LINE>(i);
        if (line != nullptr && line->year == year && line->league_id == league_id &&
            line->level_id == level && line->team_id == team_id && line->split_id == split) {
            return line;
        }
    }
    return nullptr;
}

// The first (oldest) or last (newest) line that passes; null when none.
template <typename LINE, typename PREDICATE>
const LINE* first_line(const PTRARRAY& lines, bool newest, PREDICATE keep) {
    const int32_t n = lines.get_count();
    for (int32_t k = 0; k < n; ++k) {
        // Turns the counter into a place from either end: with five lines, newest reads 4, 3, 2,
        // 1, 0. Oldest and newest hold only while the list is sorted by year.
        const LINE* line = lines.get_as<LINE>(newest ? n - 1 - k : k);
        if (line != nullptr && keep(*line)) return line;
    }
    return nullptr;
}

// A batting or pitching season line passes.
template <typename PREDICATE>
bool any_season_line(const PLAYER& player, PREDICATE keep) {
    // The pitching lines are searched only when no batting line passes. The predicate is called
    // with both line types, so it may use only fields they share.
    return first_line<BASIC_BATTING_STATS>(player.lists().season_batting_lines, false, keep) != nullptr ||
           first_line<BASIC_PITCHING_STATS>(player.lists().season_pitching_lines, false, keep) != nullptr;
}

// Reads the whole list and so does not depend on its order; 0 means there is no line.
template <typename LINE>
int32_t max_year(const PTRARRAY& lines) {
    int32_t year = 0;
    for (int32_t i = 0; i < lines.get_count(); ++i) {
        const LINE* line = lines.get_as<LINE>(i);
        if (line != nullptr && line->year > year) year = line->year;
    }
    return year;
}

// The main position among the fielding lines of the year (league and team 0 any).
int32_t main_position(const PLAYER& player, int32_t year, int32_t league_id, int32_t team_id) {
    int32_t answer = 0;
    int32_t best_games = 0;
    const PTRARRAY& lines = player.lists().season_fielding_lines;
    for (int32_t i = lines.get_count() - 1; i >= 0; --i) {
        const BASIC_FIELDING_STATS* line = lines.get_as<BASIC_FIELDING_STATS>(i);
        if (line == nullptr) continue;
        // Ends the walk at the first older season. This relies on the ascending year order: in an
        // unsorted list, lines of the wanted year lying further forward would be missed.
        if (line->year < year) break;
        if (line->year != year || !matches(team_id, line->team_id) || !matches(league_id, line->league_id))
            continue;
        // On equal games the line met later wins, and the walk runs backward, so within one team
        // that is the lower position: 40 games each at positions 4 and 6 give 4. Starting from 0,
        // a line without games can still name a position. Lines are weighed one by one; games at a
        // position for two teams are not added up.
        if (line->g >= best_games) {
            best_games = line->g;
            answer = line->position;
        }
    }
    return answer;
}

template <typename LINE>
void list_team_names(const PTRARRAY& lines, ZIRK_STRING& text, int32_t year, int32_t league_id) {
    // Starts from an empty text, so a player without a matching line leaves nothing of the
    // caller's old text.
    text = ZIRK_STRING();
    std::vector<int32_t> seen;
    for (int32_t i = lines.get_count() - 1; i >= 0; --i) {
        const LINE* line = lines.get_as<LINE>(i);
        if (line == nullptr || !matches(year, line->year) || !matches(league_id, line->league_id)) continue;
        bool known = false;
        // A team has several lines, for its splits and its seasons, but is named once, at the
        // place of its newest line. The few teams of a career make a linear search enough.
        for (int32_t id : seen) known = known || id == line->team_id;
        if (known) continue;
        seen.push_back(line->team_id);
        if (!text.is_empty()) text.append(", ");
        if (const char* abbreviation = lookups().team_abbreviation(line->team_id)) text.append(abbreviation);
    }
}

// Consecutive years back from first_year with a line of the team.
template <typename LINE>
int32_t count_consecutive_years(const PTRARRAY& lines, int32_t team_id, int32_t first_year) {
    int32_t count = 0;
    // Has no lower bound of its own: it ends at the first year without a line, which a finite list
    // must reach. Lines in 2019, 2021 and 2022 counted from 2022 give 2, and counted from 2023
    // give 0.
    for (int32_t year = first_year;; --year) {
        // A line of any split or level is enough for the year to count.
        const LINE* line = first_line<LINE>(
            lines, true, [&](const LINE& l) { return l.year == year && l.team_id == team_id; });
        if (line == nullptr) return count;
        ++count;
    }
}

// The games-weighted mean of one real fielding factor.
template <typename KEEP>
double real_fielding_mean(const PLAYER& player, int32_t mode, int32_t& games,
                          double REAL_FIELDING_RATINGS::*value, KEEP keep_position) {
    // Modes 0 and 1 both read the running season and a mode above 2 reads the season that many
    // years back. Mode 2 ignores the year computed here, because the test in the loop lets all
    // years pass.
    const int32_t year = season_year(player.league_id) - (mode == 1 ? 0 : mode);
    double weighted = 0.0;
    // Reset here, so the caller need not clear it. Afterwards it holds the weight behind the mean.
    games = 0;
    for (int32_t i = 0; i < player.club().real_fielding_ratings.get_count(); ++i) {
        const REAL_FIELDING_RATINGS* r = player.club().real_fielding_ratings.get_as<REAL_FIELDING_RATINGS>(i);
        if (r == nullptr || !keep_position(r->position) || (mode != 2 && r->year != year)) continue;
        // Weighs each season's factor by its games: 1.10 over 100 games and 0.90 over 50 make 155
        // / 150, about 1.03, where a plain mean would give 1.00.
        weighted += r->*value * r->games;
        games += r->games;
    }
    // Without games the division is skipped and 1.0 returned. A caller that must tell this from a
    // true mean of 1.0 has to look at games.
    return games > 0 ? weighted / games : 1.0;
}

}  // namespace

// --- Line lists ---------------------------------------------------------------------------

void PLAYER::list_batting_lines(PTRARRAY& list, int32_t year, int32_t level, int32_t split) const {
    list_by_year_level_split<BASIC_BATTING_STATS>(lists().season_batting_lines, list, year, level, split);
}

void PLAYER::list_pitching_lines(PTRARRAY& list, int32_t year, int32_t level, int32_t split) const {
    list_by_year_level_split<BASIC_PITCHING_STATS>(lists().season_pitching_lines, list, year, level, split);
}

// Only the overall split is taken, so the left and right lines do not list the same season again.
void PLAYER::list_top_level_batting_lines(PTRARRAY& list) const {
    list_lines<BASIC_BATTING_STATS>(lists().season_batting_lines, list, [](const BASIC_BATTING_STATS& l) {
        return is_top_level(l.level_id) && l.split_id == STATS_SPLIT_OVERALL;
    });
}

void PLAYER::list_top_level_pitching_lines(PTRARRAY& list) const {
    list_lines<BASIC_PITCHING_STATS>(lists().season_pitching_lines, list, [](const BASIC_PITCHING_STATS& l) {
        return is_top_level(l.level_id) && l.split_id == STATS_SPLIT_OVERALL;
    });
}

// The exact complement of the top-level list: an overall line lands in one of the two and never in
// both.
void PLAYER::list_minor_batting_lines(PTRARRAY& list) const {
    list_lines<BASIC_BATTING_STATS>(lists().season_batting_lines, list, [](const BASIC_BATTING_STATS& l) {
        return !is_top_level(l.level_id) && l.split_id == STATS_SPLIT_OVERALL;
    });
}

void PLAYER::list_minor_pitching_lines(PTRARRAY& list) const {
    list_lines<BASIC_PITCHING_STATS>(lists().season_pitching_lines, list, [](const BASIC_PITCHING_STATS& l) {
        return !is_top_level(l.level_id) && l.split_id == STATS_SPLIT_OVERALL;
    });
}

// There is no split to choose by, so a season gives one entry for each position line it holds.
void PLAYER::list_fielding_lines(PTRARRAY& list, int32_t year, int32_t level) const {
    list_lines<BASIC_FIELDING_STATS>(lists().season_fielding_lines, list, [&](const BASIC_FIELDING_STATS& l) {
        return matches(year, l.year) && matches(level, l.level_id);
    });
}

// The 0 is the year, which lets all seasons pass; only level and split narrow the historical
// lists.
void PLAYER::list_historical_batting_lines(PTRARRAY& list, int32_t level, int32_t split) const {
    list_by_year_level_split<BASIC_BATTING_STATS>(lists().real_batting_lines, list, 0, level, split);
}

void PLAYER::list_historical_pitching_lines(PTRARRAY& list, int32_t level, int32_t split) const {
    list_by_year_level_split<BASIC_PITCHING_STATS>(lists().real_pitching_lines, list, 0, level, split);
}

void PLAYER::list_historical_fielding_lines(PTRARRAY& list, int32_t level) const {
    list_lines<BASIC_FIELDING_STATS>(lists().real_fielding_lines, list, [&](const BASIC_FIELDING_STATS& l) {
        return matches(level, l.level_id);
    });
}

void PLAYER::list_secondary_historical_batting_lines(PTRARRAY& list, int32_t level, int32_t split) const {
    list_by_year_level_split<BASIC_BATTING_STATS>(lists().neutralized_batting_lines, list, 0, level, split);
}

void PLAYER::list_secondary_historical_pitching_lines(PTRARRAY& list, int32_t level, int32_t split) const {
    list_by_year_level_split<BASIC_PITCHING_STATS>(lists().neutralized_pitching_lines, list, 0, level, split);
}

void PLAYER::list_secondary_historical_fielding_lines(PTRARRAY& list, int32_t level) const {
    list_lines<BASIC_FIELDING_STATS>(
        lists().neutralized_fielding_lines, list,
        [&](const BASIC_FIELDING_STATS& l) { return matches(level, l.level_id); });
}

// --- Lookups --------------------------------------------------------------------------------

BASIC_BATTING_STATS* PLAYER::find_season_batting_line(int32_t league_id, int32_t level, int32_t team_id,
                                                      int32_t split) const {
    // The year is not a parameter: it is the running season of the given league, so an older line
    // is not returned even when league, level, team and split agree. The method is const, yet the
    // line it returns is the player's own and writable.
    return find_newest<BASIC_BATTING_STATS>(lists().season_batting_lines, season_year(league_id), league_id,
                                            level, team_id, split);
}

BASIC_PITCHING_STATS* PLAYER::find_season_pitching_line(int32_t league_id, int32_t level, int32_t team_id,
                                                        int32_t split) const {
    return find_newest<BASIC_PITCHING_STATS>(lists().season_pitching_lines, season_year(league_id), league_id,
                                             level, team_id, split);
}

// Looks for a position where find_newest looks for a split, hence the loop of its own. The year is
// again the league's running season, and null means he has no line at that position yet.
BASIC_FIELDING_STATS* PLAYER::find_season_fielding_line(int32_t league_id, int32_t level, int32_t team_id,
                                                        int32_t position) const {
    const int32_t year = season_year(league_id);
    for (int32_t i = lists().season_fielding_lines.get_count() - 1; i >= 0; --i) {
        BASIC_FIELDING_STATS* line = lists().season_fielding_lines.get_as<BASIC_FIELDING_STATS>(i);
        if (line != nullptr && line->year == year && line->league_id == league_id &&
            line->level_id == level && line->team_id == team_id && line->position == position) {
            return line;
        }
    }
    return nullptr;
}

// Whether he is listed as a pitcher decides which single list is read; lines in the other list do
// not count. The first passing line is the earliest because the list ascends by year. 0 means no
// line in the league.
int32_t PLAYER::get_first_year_in_league(int32_t league_id) const {
    const auto in_league = [&](const auto& l) { return matches(league_id, l.league_id); };
    if (listed_as_pitcher(*this)) {
        const auto* line = first_line<BASIC_PITCHING_STATS>(lists().season_pitching_lines, false, in_league);
        return line != nullptr ? line->year : 0;
    }
    const auto* line = first_line<BASIC_BATTING_STATS>(lists().season_batting_lines, false, in_league);
    return line != nullptr ? line->year : 0;
}

// The same choice of list as for the first year, read from its end.
int32_t PLAYER::get_last_year_in_league(int32_t league_id) const {
    const auto in_league = [&](const auto& l) { return matches(league_id, l.league_id); };
    if (listed_as_pitcher(*this)) {
        const auto* line = first_line<BASIC_PITCHING_STATS>(lists().season_pitching_lines, true, in_league);
        return line != nullptr ? line->year : 0;
    }
    const auto* line = first_line<BASIC_BATTING_STATS>(lists().season_batting_lines, true, in_league);
    return line != nullptr ? line->year : 0;
}

// Takes the highest year instead of the last line, so the historical lists need not be sorted for
// it.
int32_t PLAYER::get_last_historical_year() const {
    return listed_as_pitcher(*this) ? max_year<BASIC_PITCHING_STATS>(lists().real_pitching_lines)
                                    : max_year<BASIC_BATTING_STATS>(lists().real_batting_lines);
}

// A player not listed as a pitcher who has no batting line falls through to the pitching lines; a
// pitcher never has his batting lines read.
int32_t PLAYER::get_last_season_year() const {
    if (!listed_as_pitcher(*this) && lists().season_batting_lines.get_count() > 0) {
        return max_year<BASIC_BATTING_STATS>(lists().season_batting_lines);
    }
    return max_year<BASIC_PITCHING_STATS>(lists().season_pitching_lines);
}

int32_t PLAYER::get_age_in_season(int32_t year) const {
    CALENDAR_DATE june_first;
    // The arguments are month, year, day. June 1 is the day that fixes the age for the whole
    // season, and a negative year is taken as 0.
    june_first.set_date(6, year < 0 ? 0 : year, 1);
    return CALENDAR_DATE::get_years_between(date_of_birth, june_first);
}

// --- Tests --------------------------------------------------------------------------------

bool PLAYER::is_rookie(int32_t league_id) {
    // Both sums land in the same totals of the player, so the career figure has to be copied out
    // before the season is summed over it. The call therefore changes what pitching_stats() or
    // batting_stats() shows: afterwards they hold the season's sums.
    if (listed_as_pitcher(*this)) {
        sum_career_pitching_stats(league_id, STATS_SPLIT_OVERALL, 0, 0);
        const double career = innings(pitching_stats().ip, pitching_stats().ipf);
        sum_season_pitching_stats(league_id, 0, 0, STATS_SPLIT_OVERALL, -1);
        // Only work before the running season counts: 60 career innings with 45 of them this
        // season leave 15. The comparison is strict, so a player exactly at the limit still
        // passes.
        if (career - innings(pitching_stats().ip, pitching_stats().ipf) > ROOKIE_INNINGS_LIMIT) return false;
    } else {
        sum_career_batting_stats(league_id, STATS_SPLIT_OVERALL, 0, 0, 0);
        // Copied before the next call replaces the totals, as with the innings above.
        const int32_t career = batting_stats().ab;
        sum_season_batting_stats(league_id, 0, 0, STATS_SPLIT_OVERALL, -1);
        if (career - batting_stats().ab > ROOKIE_AT_BAT_LIMIT) return false;
    }
    const LEAGUE* league = lookup_league(league_id);
    // An unknown league requires 0 days, and since earlier service is not below 0, the last test
    // then answers false.
    const int32_t needed = league != nullptr ? league->rules_min_service_days : 0;
    // Service days are judged like the playing time, without this year's: 200 days with 60 of them
    // this year count as 140.
    return mlb_service_days - mlb_service_days_this_year < needed;
}

bool PLAYER::has_played_for_team(int32_t year, int32_t team_id) {
    load_lists(*this);
    // Year 0 stands for the running season of the team's league, and only then are the single-game
    // lines searched as well. Passing that same season by number checks the season lines alone.
    if (year == 0) {
        const TEAM* team = lookup_team(team_id);
        // An unknown team is looked up as league 0 instead of ending the call.
        year = season_year(team != nullptr ? team->league_id : 0);
        const auto of_team = [&](const auto& l) { return l.team_id == team_id; };
        if (first_line<BASIC_BATTING_STATS>(lists().game_batting_lines, false, of_team) != nullptr ||
            first_line<BASIC_PITCHING_STATS>(lists().game_pitching_lines, false, of_team) != nullptr) {
            return true;
        }
    }
    return any_season_line(*this, [&](const auto& l) { return l.year == year && l.team_id == team_id; });
}

bool PLAYER::has_season_stats(int32_t year, int32_t sub_league, int32_t league_id) {
    load_lists(*this);
    // For the sub-league -1 means any, and 0 is compared as an id. The league has no wildcard
    // here. The team lookup comes last, so it runs only for lines whose year and league already
    // fit.
    return any_season_line(*this, [&](const auto& l) {
        return l.year == year && l.league_id == league_id &&
               (sub_league == -1 || team_in_sub_league(l.team_id, sub_league));
    });
}

bool PLAYER::has_line_for_team_year(int32_t team_id, int32_t year) {
    load_lists(*this);
    return any_season_line(*this, [&](const auto& l) { return l.team_id == team_id && l.year == year; });
}

bool PLAYER::has_played_for_team_in_year(int32_t team_id, int32_t year) {
    // While the involvement caches exist, a pair missing from the team's list answers without loading
    // the lines; a pair found (it may be his current team's without a line yet) is checked on them.
    // A deleted player is in no list.
    if (const PLAYER_ID_LIST* list = deleted == 0 ? team_involved_players(team_id) : nullptr) {
        // The list can only say no. A pair too many costs a load of the lines, but a pair missing
        // although a line exists would make the answer wrong, so whatever adds season lines
        // depends on the lists keeping up.
        if (!player_id_list_find(id, year, *list)) return false;
    }
    return has_line_for_team_year(team_id, year);
}

bool PLAYER::has_played_in_league(int32_t league_id, bool include_children) {
    load_lists(*this);
    // The season of the league asked about is also the one its child leagues' lines are measured
    // against.
    const int32_t year = season_year(league_id);
    return any_season_line(*this, [&](const auto& l) {
        if (l.year != year) return false;
        if (l.league_id == league_id) return true;
        if (!include_children) return false;
        const LEAGUE* league = lookup_league(l.league_id);
        // Looks one step up only: a league whose parent is itself a child of league_id does not
        // count.
        return league != nullptr && league->parent_league_id == league_id;
    });
}

bool PLAYER::has_stats_in_league(int32_t league_id) {
    load_lists(*this);
    return any_season_line(*this, [&](const auto& l) { return l.league_id == league_id; });
}

bool PLAYER::has_stats_in_league_record(int32_t league_id) {
    // As above, through the league's list while the involvement caches exist.
    if (const PLAYER_ID_LIST* list = deleted == 0 ? league_involved_players(league_id) : nullptr) {
        // Works like the team shortcut but without a year, as the question covers the whole
        // career.
        if (!player_id_list_find_player(id, *list)) return false;
    }
    return has_stats_in_league(league_id);
}

bool PLAYER::has_spring_game_in_league(int32_t league_id) {
    // Reads only: a retired player not paged in is not read for it (players retire after the season, so
    // none holds a game line of this spring).
    const auto spring = [league_id](const auto* line) {
        if (line == nullptr || line->league_id != league_id) return false;
        // A game line carries the game's id and not its type, so the schedule has to be asked. A
        // line whose game is no longer found does not count as spring.
        const SCHEDULED_GAME* game = find_stats_game(line->game_id);
        return game != nullptr && game->game_type == GT_SPRING;
    };
    for (int32_t i = 0; i < lists().game_batting_lines.get_count(); ++i)
        if (spring(lists().game_batting_lines.get_as<BASIC_BATTING_STATS>(i))) return true;
    for (int32_t i = 0; i < lists().game_pitching_lines.get_count(); ++i)
        if (spring(lists().game_pitching_lines.get_as<BASIC_PITCHING_STATS>(i))) return true;
    return false;
}

bool PLAYER::has_stats_for_team(int32_t team_id) {
    load_lists(*this);
    return any_season_line(*this, [&](const auto& l) { return l.team_id == team_id; });
}

// Year 0 accepts any season, while the level must be equal, so level 0 is not a wildcard here.
bool PLAYER::has_played_at_level(int32_t level, int32_t year) {
    load_lists(*this);
    return any_season_line(*this,
                           [&](const auto& l) { return l.level_id == level && matches(year, l.year); });
}

bool PLAYER::has_played_top_level() {
    load_lists(*this);
    return any_season_line(*this, [](const auto& l) { return is_top_level(l.level_id); });
}

// Strictly later: a last historical line in 2005 answers true for 2004 and false for 2005.
bool PLAYER::has_historical_stats_after(int32_t year) {
    load_lists(*this);
    const auto later = [&](const auto& l) { return l.year > year; };
    return first_line<BASIC_BATTING_STATS>(lists().real_batting_lines, false, later) != nullptr ||
           first_line<BASIC_PITCHING_STATS>(lists().real_pitching_lines, false, later) != nullptr;
}

bool PLAYER::has_historical_stats_in(int32_t year) {
    load_lists(*this);
    const auto same = [&](const auto& l) { return l.year == year; };
    return first_line<BASIC_BATTING_STATS>(lists().real_batting_lines, false, same) != nullptr ||
           first_line<BASIC_PITCHING_STATS>(lists().real_pitching_lines, false, same) != nullptr;
}

bool PLAYER::has_spring_training_games_for(int32_t team_id) const {
    const auto spring = [&](const auto& l) {
        // The team is tested first, so the schedule is searched only for lines of that team.
        const SCHEDULED_GAME* game = l.team_id == team_id ? find_stats_game(l.game_id) : nullptr;
        return game != nullptr && game->game_type == GT_SPRING;
    };
    return first_line<BASIC_BATTING_STATS>(lists().game_batting_lines, false, spring) != nullptr ||
           first_line<BASIC_PITCHING_STATS>(lists().game_pitching_lines, false, spring) != nullptr;
}

// The first passing line is the earliest because the lists ascend by year. The pitching lines are
// asked only when he has no batting line in the league, and a player with neither gets false.
bool PLAYER::is_first_season(int32_t year, int32_t league_id) const {
    const auto in_league = [&](const auto& l) { return matches(league_id, l.league_id); };
    if (const auto* line = first_line<BASIC_BATTING_STATS>(lists().season_batting_lines, false, in_league)) {
        return line->year == year;
    }
    const auto* line = first_line<BASIC_PITCHING_STATS>(lists().season_pitching_lines, false, in_league);
    return line != nullptr && line->year == year;
}

int32_t PLAYER::count_seasons_with_team(int32_t team_id) const {
    int32_t count = 0;
    // The second argument is a null pointer that only carries the line type into the generic
    // lambda; it is never dereferenced.
    const auto count_in = [&](const PTRARRAY& lines, auto* kind) {
        using LINE = std::remove_pointer_t<decltype(kind)>;
        for (int32_t i = 0; i < lines.get_count(); ++i) {
            const LINE* line = lines.get_as<LINE>(i);
            // Counts lines, not distinct years. The split test keeps the left and right lines of a
            // season from raising the count again.
            if (line != nullptr && line->team_id == team_id && split_matches(1, line->split_id)) ++count;
        }
    };
    if (listed_as_pitcher(*this)) {
        count_in(lists().season_pitching_lines, static_cast<BASIC_PITCHING_STATS*>(nullptr));
    } else {
        count_in(lists().season_batting_lines, static_cast<BASIC_BATTING_STATS*>(nullptr));
    }
    return count;
}

// Takes all leagues together and gives 0 when he has no fielding line that year.
int32_t PLAYER::get_main_position(int32_t year, int32_t team_id) const {
    return main_position(*this, year, 0, team_id);
}

// A player without a fielding line has main position 0, so the answer is then false for any real
// position.
bool PLAYER::is_main_position(int32_t year, int32_t league_id, int32_t team_id, int32_t position) const {
    return main_position(*this, year, league_id, team_id) == position;
}

int32_t PLAYER::get_historical_position(int32_t year) {
    int32_t answer = 0;
    int32_t best_games = -1;
    for (int32_t i = lists().real_fielding_lines.get_count() - 1; i >= 0; --i) {
        const BASIC_FIELDING_STATS* line = lists().real_fielding_lines.get_as<BASIC_FIELDING_STATS>(i);
        // Unlike main_position, equal games keep the line met first, which is the one nearer the
        // end of the list. There is no early stop at an older year, so the order of the list
        // matters only for ties. Starting from -1 lets a line with 0 games count.
        if (line != nullptr && line->year == year && line->g > best_games) {
            best_games = line->g;
            answer = line->position;
        }
    }
    // A year without historical fielding falls back on his ratings' best position, so 0 does not
    // come back for lack of a line.
    return answer != 0 ? answer : get_best_position();
}

int32_t PLAYER::get_main_level(int32_t year) const {
    int32_t level = -1;
    if (listed_as_pitcher(*this)) {
        // Starts below zero so that a line without a single out still sets the level. Lines are
        // compared singly and not summed by level: two lines of 30 innings at one level lose to
        // one of 50 at another. On a tie the earlier line stays.
        double most = -1.0;
        for (int32_t i = 0; i < lists().season_pitching_lines.get_count(); ++i) {
            const BASIC_PITCHING_STATS* l = lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(i);
            if (l == nullptr || l->year != year || !split_matches(1, l->split_id)) continue;
            if (innings(l->ip, l->ipf) > most) {
                most = innings(l->ip, l->ipf);
                level = l->level_id;
            }
        }
    } else {
        int32_t most = -1;
        for (int32_t i = 0; i < lists().season_batting_lines.get_count(); ++i) {
            const BASIC_BATTING_STATS* l = lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(i);
            if (l == nullptr || l->year != year || !split_matches(1, l->split_id)) continue;
            if (l->ab > most) {
                most = l->ab;
                level = l->level_id;
            }
        }
    }
    // Only -1 means that no line was found; a line's own level 0 is returned as it is.
    if (level >= 0) return level;
    const int32_t league_level = lookups().league_level(league_id);
    // A league level of 0 stands for an unknown league, and the rookie level takes its place.
    return league_level != 0 ? league_level : LEAGUE_LEVEL_ROOKIE;
}

// Adds up a score per team over the season lines of all years, without a split filter, and returns
// the team with the highest sum. A team he both batted and pitched for collects from both lists.
int32_t PLAYER::get_main_team_id() const {
    std::vector<std::pair<int32_t, double>> scores;
    const auto add = [&](int32_t team_id, double major_score) {
        const TEAM* team = lookup_team(team_id);
        // A line with an affiliate is worth a flat 1, however many games it holds, so long minor
        // league service barely weighs against a major league season. A team that is not found
        // keeps the major score.
        const double score = team != nullptr && team->parent_team_id != 0 ? 1.0 : major_score;
        for (auto& entry : scores) {
            if (entry.first == team_id) {
                entry.second += score;
                return;
            }
        }
        scores.emplace_back(team_id, score);
    };
    for (int32_t i = 0; i < lists().season_batting_lines.get_count(); ++i) {
        const BASIC_BATTING_STATS* l = lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(i);
        // A batting line of 150 games and 30.0 vorp scores 180.
        if (l != nullptr) add(l->team_id, l->g + l->vorp);
    }
    for (int32_t i = 0; i < lists().season_pitching_lines.get_count(); ++i) {
        const BASIC_PITCHING_STATS* l = lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(i);
        // Pitchers appear in fewer games, and the wins make up for it: 30 games, 15 wins and 40.0
        // vorp score 30 + 75 + 40 = 145.
        if (l != nullptr) add(l->team_id, l->g + 5.0 * l->w + l->vorp);
    }
    // Without season lines the current team answers, then the last one, then 0.
    if (scores.empty()) return team_id > 0 ? team_id : (last_team_id > 0 ? last_team_id : 0);
    // A pointer into the vector is fine from here on because nothing is added any more; growing it
    // could move the entries.
    const std::pair<int32_t, double>* best = &scores.front();
    for (const auto& entry : scores) {
        // Strictly greater, so equal scores keep the team met first: batting lines before pitching
        // lines, older before newer.
        if (entry.second > best->second) best = &entry;
    }
    return best->first;
}

int32_t PLAYER::get_last_team_id(int32_t league_id, int32_t sub_league) const {
    const auto in_league = [&](const auto& l) {
        const TEAM* team = lookup_team(l.team_id);
        // The league is read from the team's record and not from the line, so lines of a team that
        // is no longer found are passed over. League 0 and sub-league -1 each mean any.
        return team != nullptr && matches(league_id, team->league_id) &&
               (sub_league == -1 || team->sub_league_id == sub_league);
    };
    // The newest passing batting line decides; the pitching lines are read only when there is
    // none.
    if (const auto* line = first_line<BASIC_BATTING_STATS>(lists().season_batting_lines, true, in_league)) {
        return line->team_id;
    }
    const auto* line = first_line<BASIC_PITCHING_STATS>(lists().season_pitching_lines, true, in_league);
    return line != nullptr ? line->team_id : 0;
}

void PLAYER::list_opponent_teams(PTRARRAY& teams) const {
    teams.remove_all();
    const auto add_opponent = [&](int32_t game_id, int32_t own_team_id, int32_t year) {
        const SCHEDULED_GAME* game = find_stats_game(game_id);
        if (game == nullptr) return;
        // Relies on own_team_id being one of the two sides: if it is not the home team, the home
        // team is taken as the opponent.
        const int32_t opponent_id = game->home_team == own_team_id ? game->away_team : game->home_team;
        const TEAM* opponent = lookup_team(opponent_id);
        // Drops game lines of other seasons, measured by the running season of the opponent's
        // league.
        if (opponent == nullptr || year != season_year(opponent->league_id)) return;
        for (int32_t i = 0; i < teams.get_count(); ++i) {
            // He may meet a team many times, and may bat and pitch in the same game. Comparing
            // pointers is enough, since the entries are the team records themselves.
            if (teams.get(i) == opponent) return;
        }
        // The cast only meets the list's parameter type; the team is not changed here.
        teams.add(const_cast<TEAM*>(opponent));
    };
    for (int32_t i = 0; i < lists().game_batting_lines.get_count(); ++i) {
        const BASIC_BATTING_STATS* l = lists().game_batting_lines.get_as<BASIC_BATTING_STATS>(i);
        if (l != nullptr) add_opponent(l->game_id, l->team_id, l->year);
    }
    for (int32_t i = 0; i < lists().game_pitching_lines.get_count(); ++i) {
        const BASIC_PITCHING_STATS* l = lists().game_pitching_lines.get_as<BASIC_PITCHING_STATS>(i);
        if (l != nullptr) add_opponent(l->game_id, l->team_id, l->year);
    }
}

void PLAYER::list_batting_team_names(ZIRK_STRING& text, int32_t year, int32_t league_id) const {
    list_team_names<BASIC_BATTING_STATS>(lists().season_batting_lines, text, year, league_id);
}

void PLAYER::list_pitching_team_names(ZIRK_STRING& text, int32_t year, int32_t league_id) const {
    list_team_names<BASIC_PITCHING_STATS>(lists().season_pitching_lines, text, year, league_id);
}

// Reads the season lines as they stand, without loading them first as the has_ tests do.
bool PLAYER::has_ten_five_rights() const {
    if (organization_id == 0 || retired || mlb_service_years < 10) return false;
    const LEAGUE* league = lookup_league(league_id);
    if (league == nullptr) return false;
    const LEAGUE* parent = league->parent_league_id != 0 ? lookup_league(league->parent_league_id) : nullptr;
    // The parent league's rule outranks the player's own league. A parent id that leads to no
    // league falls back to his own.
    const LEAGUE* deciding = parent != nullptr ? parent : league;
    if (!deciding->ten_five_rule) return false;
    // The running season does not count toward the five. In 2024 the count starts at 2023, and all
    // years back to 2019 need a line; one gap ends it.
    const int32_t last_season = season_year(league_id) - 1;
    if (count_consecutive_years<BASIC_BATTING_STATS>(lists().season_batting_lines, organization_id,
                                                     last_season) >= 5) {
        return true;
    }
    return count_consecutive_years<BASIC_PITCHING_STATS>(lists().season_pitching_lines, team_id,
                                                         last_season) >= 5;
}

// --- Real fielding factors ----------------------------------------------------------------

double PLAYER::get_real_fielding_average(int32_t position, int32_t mode, int32_t& games) const {
    // The member pointer selects which factor is averaged: mode 1 reads another one than the
    // remaining modes. The position must match exactly.
    return real_fielding_mean(*this, mode, games,
                              mode == 1 ? &REAL_FIELDING_RATINGS::factor_2 : &REAL_FIELDING_RATINGS::factor_1,
                              [&](int32_t p) { return p == position; });
}

double PLAYER::get_real_fielding_average_second(int32_t position, int32_t mode, int32_t& games) const {
    return real_fielding_mean(*this, mode, games, &REAL_FIELDING_RATINGS::factor_6,
                              [&](int32_t p) { return p == position; });
}

// Fixed to catcher, so only the mode selects the seasons; games then counts his games as a
// catcher.
double PLAYER::get_real_catcher_value_a(int32_t mode, int32_t& games) const {
    return real_fielding_mean(*this, mode, games, &REAL_FIELDING_RATINGS::factor_5,
                              [](int32_t p) { return p == POSITION_CATCHER; });
}

double PLAYER::get_real_catcher_value_b(int32_t mode, int32_t& games) const {
    return real_fielding_mean(*this, mode, games, &REAL_FIELDING_RATINGS::factor_4,
                              [](int32_t p) { return p == POSITION_CATCHER; });
}

double PLAYER::get_real_outfield_average(int32_t mode, int32_t& games) const {
    return real_fielding_mean(*this, mode, games, &REAL_FIELDING_RATINGS::factor_3, [](int32_t p) {
        // Relies on the three outfield positions having consecutive ids. Their games are pooled:
        // 100 in one field and 50 in another weigh two to one in a single mean.
        return p >= POSITION_LEFT_FIELD && p <= POSITION_RIGHT_FIELD;
    });
}
