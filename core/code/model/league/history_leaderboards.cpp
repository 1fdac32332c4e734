// The league's single-season and career leaderboards and its best and worst team seasons.
#include "model/league/history_leaderboards.h"

#include <algorithm>
#include <type_traits>

#include "model/league/league.h"
#include "model/league/league_stat_codes.h"
#include "model/player/player.h"
#include "model/player/player_involvement.h"
#include "model/stats/statistics_lines.h"
#include "model/stats/statistics_totals.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/record_lookups.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "zirk/ptrarray.h"

namespace {

// Fielding filters above the last position take every position.
constexpr int32_t ANY_FIELDING_POSITION = 11;

// In the single-season list these codes ask for the full fielding minimum, while other fielding
// codes ask for half of it.
bool is_fielding_rate(int32_t code) {
    return code == 709 || code == 710 || code == 713 || code == 717 || code == 719;
}

// The share of the fielding minimums a pitcher's fielding asks.
double share_of(int32_t position) { return position == POSITION_PITCHER ? 0.25 : 1.0; }

bool regular_season(int32_t split) { return split == 0 || split == 1; }

// Innings are compared as whole outs so that thirds need no fractions: 50 innings and 2 thirds are
// 152 outs.
int32_t outs(int32_t innings, int32_t thirds) { return innings * 3 + thirds; }

// The code's figure of the player's scratch totals; fielding codes without their own use the games.
double figure_of(int32_t code, const PLAYER& player) {
    double figure = 0.0;
    if (get_player_stat_figure(code, player, figure)) return figure;
    return is_fielding_code(code) ? player.fielding_stats().g : 0.0;
}

// Calls visit for every player of the league: its player index while the caches exist, else every
// player of the world with a line in the league; both in id order.
template <typename VISIT>
void for_league_players(const LEAGUE& league, VISIT&& visit) {
    // The index already names the league's players, so the scan of the whole world below runs only
    // without it. That scan has to leave out deleted players and those with no line in the league
    // itself.
    if (PLAYER_ID_LIST* index = league_involved_players(league.league_id)) {
        for_each_listed_player(*index, visit);
        return;
    }
    const PTRARRAY* players = lookups().players();
    if (players == nullptr) return;
    for (int32_t i = 0; i < players->get_count(); ++i) {
        PLAYER* player = players->get_as<PLAYER>(i);
        if (player != nullptr && player->deleted == 0 && player->has_stats_in_league(league.league_id)) visit(*player);
    }
}

// The distinct years of the lines (of the type) in the league and the regular season, in line order.
template <typename LINE>
std::vector<int32_t> seasons_of(const PTRARRAY& lines, int32_t league_id, bool any_split) {
    std::vector<int32_t> years;
    for (int32_t i = 0; i < lines.get_count(); ++i) {
        const LINE* line = lines.get_as<LINE>(i);
        if (line == nullptr || line->league_id != league_id) continue;
        // The split test is not compiled for fielding lines, so their type needs no split_id.
        if constexpr (!std::is_same_v<LINE, BASIC_FIELDING_STATS>) {
            if (!any_split && !regular_season(line->split_id)) continue;
        }
        if (std::find(years.begin(), years.end(), line->year) == years.end()) years.push_back(line->year);
    }
    return years;
}

// The value of a team code in a season's history record; false for an unknown code.
bool team_season_value(int32_t code, const TEAM_HISTORY& season, double& value) {
    // The season is const, so the derived values are computed on copies and the history record
    // stays as it was.
    BATTING_STATS b = season.batting;
    b.compute_derived_values();
    PITCHING_STATS p = season.pitching;
    p.compute_derived_values();
    switch (code) {
        case 401: value = season.w; return true;
        case 402: value = season.l; return true;
        // A season without games gives 0.0 instead of dividing by zero; 90 wins and 72 losses give
        // about 0.556.
        case 403: value = season.w + season.l > 0 ? static_cast<double>(season.w) / (season.w + season.l) : 0.0; return true;
        case 404: value = season.attendance; return true;
        case 501: value = b.avg; return true;
        case 502: value = b.obp; return true;
        case 503: value = b.slg; return true;
        case 504: value = b.ab; return true;
        case 505: value = b.r; return true;
        case 506: value = b.h; return true;
        case 507: value = b.d; return true;
        case 508: value = b.t; return true;
        case 509: value = b.hr; return true;
        case 510: value = b.bb; return true;
        case 511: value = b.k; return true;
        case 512: value = b.sb; return true;
        case 601: value = p.era; return true;
        // Thirds go into the first decimal, so 1400 innings and 2 thirds become 1400.2. This sorts
        // correctly, but it is a notation and not a true fraction.
        case 602: value = p.ip + 0.1 * p.ipf; return true;
        case 603: value = p.ha; return true;
        case 604: value = p.r; return true;
        case 605: value = p.er; return true;
        case 606: value = p.bb; return true;
        case 607: value = p.k; return true;
        case 608: value = p.bb9; return true;
        case 609: value = p.h9; return true;
        case 610: value = p.k9; return true;
        case 611: value = p.whip; return true;
        case 612: value = p.s; return true;
        default: return false;
    }
}

// For these codes the best list runs from the lowest value up; for the rest it runs from the
// highest down.
bool is_lower_better_team_code(int32_t code) {
    switch (code) {
        case 511: case 601: case 603: case 604: case 605: case 606: case 608: case 609: case 611:
            return true;
        default:
            return false;
    }
}

}  // namespace

// With 162 games and 19 seasons of history, span is 20 * 162 / 4 = 810, which gives career
// minimums of 2511 plate appearances and 810 innings. The stated_ values are computed separately
// and can differ from the ones the builders apply.
HISTORY_LEADER_MINIMUMS history_leader_minimums(const LEAGUE& league, int32_t position) {
    const int32_t games = league.rules_schedule_games_per_team;
    const int32_t history = league.histories.get_count();
    const double share = share_of(position);
    HISTORY_LEADER_MINIMUMS m;
    // The builder rejects anything below this number, so with 162 games 503 plate appearances
    // qualify and 502 do not.
    m.season_plate_appearances = round_to_int(games * 3.1) + 1;
    m.season_innings = round_to_int(static_cast<double>(games));
    m.season_innings_played = round_to_int(games * 4 * share);
    // A quarter of the games of the league's seasons so far, capped, and never below one season's.
    const int32_t span = (history + 1) * games / 4;
    m.career_plate_appearances = std::max(round_to_int(games * 3.1), std::min(3000, round_to_int(span * 3.1)));
    m.career_innings = std::max(round_to_int(static_cast<double>(games)), std::min(1000, span));
    // A league with no history counts as one season here. The half is taken after the cap, so the
    // result never exceeds 2000 innings, or 500 for pitchers; 162 games and no history give 324.
    m.career_innings_played = round_to_int(
        std::min(round_to_int(games * 4 * share * std::max(history, 1)), round_to_int(4000 * share)) * 0.5);
    m.stated_season_plate_appearances = round_to_int(games * 3.1);
    m.stated_career_innings_played = std::min(round_to_int(games * 4 * share * (history + 1)), round_to_int(4000 * share));
    return m;
}

// Each season is summed into the player's scratch totals and judged from there, so a build
// overwrites those totals for the players it sums. The list is emptied first and stays empty for a
// code of no known kind.
void build_single_season_leaders(const LEAGUE& league, std::vector<PLAYER_SEASON_LEADER>& list, int32_t code,
                                 int32_t position) {
    list.clear();
    const bool batting = is_batting_code(code);
    const bool pitching = is_pitching_code(code);
    const bool fielding = is_fielding_code(code);
    if (!batting && !pitching && !fielding) return;
    const int32_t games = league.rules_schedule_games_per_team;
    const int32_t league_id = league.league_id;
    const HISTORY_LEADER_MINIMUMS minimums = history_leader_minimums(league, position);
    const int32_t fielding_position = position != 0 ? position : ANY_FIELDING_POSITION;
    for_league_players(league, [&](PLAYER& player) {
        const std::vector<int32_t> years =
            batting ? seasons_of<BASIC_BATTING_STATS>(player.lists().season_batting_lines, league_id, false)
            : pitching
                ? seasons_of<BASIC_PITCHING_STATS>(player.lists().season_pitching_lines, league_id, false)
                : seasons_of<BASIC_FIELDING_STATS>(player.lists().season_fielding_lines, league_id, true);
        for (const int32_t year : years) {
            if (batting) {
                if (position != 0 && !player.is_main_position(year, league_id, 0, position)) continue;
                player.sum_batting_stats(year, league_id, 0, -1, 0);
                // Rates need the full minimum, other codes about two plate appearances a game: 325
                // for 162 games.
                const int32_t needed = is_batting_rate_code(code) ? minimums.season_plate_appearances
                                                                  : round_to_int(games * 2.0) + 1;
                if (player.batting_stats().pa < needed) continue;
            } else if (pitching) {
                player.sum_pitching_stats(year, league_id, 0, -1, 0);
                const PITCHING_STATS& p = player.pitching_stats();
                const int32_t pitched = outs(p.ip, p.ipf);
                // The two tests differ at the limit. With 160 games a rate needs at least 480
                // outs, while other codes need more than 120, so exactly 120 is left out.
                if (is_pitching_rate_code(code) ? pitched < 3 * minimums.season_innings
                                           : pitched <= 3 * round_to_int(games * 0.25))
                    continue;
            } else {
                player.sum_fielding_stats(year, league_id, 0, fielding_position, -1);
                const FIELDING_STATS& f = player.fielding_stats();
                if (f.g <= 0) continue;
                // With 160 games a rate code needs 640 innings and the others 320; for the pitcher
                // position these fall to 160 and 80.
                const int32_t needed = is_fielding_rate(code) ? minimums.season_innings_played
                                                              : round_to_int(games * 4 * share_of(position) * 0.5);
                if (outs(f.ip, f.ipf) < 3 * needed) continue;
            }
            PLAYER_SEASON_LEADER entry;
            entry.player_id = player.id;
            entry.year = year;
            // The figure must be taken before the next year is summed over the same scratch
            // totals. A batting or pitching code without a figure still lists the season, with
            // 0.0.
            entry.amount = stat_code_has_figure(code) || fielding ? figure_of(code, player) : 0.0;
            list.push_back(entry);
        }
    });
    const int32_t ascending = is_ascending_stat_code(code, false) ? 1 : 0;
    // Entries the comparison calls equal keep the order in which they were collected: by player,
    // then by the order of that player's lines.
    std::stable_sort(list.begin(), list.end(), [ascending](const PLAYER_SEASON_LEADER& a, const PLAYER_SEASON_LEADER& b) {
        return compare_league_leaders_by_amount(&a, &b, ascending) < 0;
    });
}

// Both lists hold the same seasons in opposite orders. Inactive teams are left out with their
// whole history, and a season counts by the league and sub-league recorded in it, not by where the
// team plays now.
void build_team_season_records(const LEAGUE& league, std::vector<TEAM_SEASON_ENTRY>& best,
                               std::vector<TEAM_SEASON_ENTRY>& worst, int32_t code, int32_t sub_league_id) {
    best.clear();
    worst.clear();
    const PTRARRAY* teams = lookups().teams();
    if (teams == nullptr) return;
    for (int32_t i = 0; i < teams->get_count(); ++i) {
        const TEAM* team = teams->get_as<TEAM>(i);
        if (team == nullptr || team->inactive != 0) continue;
        for (int32_t h = 0; h < team->histories().get_count(); ++h) {
            const TEAM_HISTORY* season = team->histories().get_as<TEAM_HISTORY>(h);
            if (season == nullptr || season->league_id != league.league_id || season->sub_league_id != sub_league_id)
                continue;
            double value = 0.0;
            // A value of exactly zero keeps the season out of both lists, as does an unknown code.
            if (!team_season_value(code, *season, value) || value == 0.0) continue;
            best.push_back({team->team_id, season->year, value});
        }
    }
    // The copy is made before either sort, so seasons with equal values appear in the same order
    // in both lists.
    worst = best;
    const int32_t lower_better = is_lower_better_team_code(code) ? 1 : 0;
    const auto by_value = [](std::vector<TEAM_SEASON_ENTRY>& list, int32_t flag) {
        std::stable_sort(list.begin(), list.end(), [flag](const TEAM_SEASON_ENTRY& a, const TEAM_SEASON_ENTRY& b) {
            return compare_history_rows_by_value(&a, &b, flag) < 0;
        });
    };
    by_value(best, lower_better);
    by_value(worst, 1 - lower_better);
}

// A non-zero flag puts lower values first. With flag 0, 0.600 against 0.500 gives -1, so the
// higher one leads. Equal values must return 0 first; otherwise each would come before the other
// and the sort would have no valid order.
int16_t compare_history_rows_by_value(const TEAM_SEASON_ENTRY* a, const TEAM_SEASON_ENTRY* b, int32_t flag) {
    if (a->value == b->value) return 0;
    return static_cast<int16_t>((a->value < b->value) == (flag != 0) ? -1 : 1);
}

// The list receives pointers to the player records themselves, and figures, when given, runs
// parallel to it: entry i of one belongs to entry i of the other.
void build_career_leaders(const LEAGUE& league, PTRARRAY& list, int32_t code, int32_t position,
                          std::vector<double>* figures) {
    {
        const PTRARRAY::ELEMENT_DESTRUCTOR destructor = list.get_element_destructor();
        // The element destructor is taken off while the list is emptied, so that removing the
        // pointers cannot destroy the players they point to, and is put back afterwards.
        list.set_element_destructor(nullptr);
        list.remove_all();
        list.set_element_destructor(destructor);
    }
    if (figures != nullptr) figures->clear();
    const bool batting = is_batting_code(code);
    const bool pitching = is_pitching_code(code);
    if (!batting && !pitching && !is_fielding_code(code)) return;
    const int32_t league_id = league.league_id;
    const HISTORY_LEADER_MINIMUMS minimums = history_leader_minimums(league, position);
    const int32_t plate_appearances = minimums.career_plate_appearances;
    const int32_t innings = minimums.career_innings;
    const int32_t fielding_innings = minimums.career_innings_played;
    const int32_t fielding_position = position != 0 ? position : ANY_FIELDING_POSITION;

    struct ENTRY {
        PLAYER* player;
        double figure;
    };
    std::vector<ENTRY> entries;
    for_league_players(league, [&](PLAYER& player) {
        if (batting) {
            player.sum_career_batting_stats(league_id, 1, position, 0, 0);
            const BATTING_STATS& b = player.batting_stats();
            // One game is enough for a counting code; the plate appearance minimum applies to
            // rates alone.
            if (b.g <= 0 || (is_batting_rate_code(code) && b.pa < plate_appearances)) return;
        } else if (pitching) {
            player.sum_career_pitching_stats(league_id, 1, 0, 0);
            const PITCHING_STATS& p = player.pitching_stats();
            if (p.g <= 0 || (is_pitching_rate_code(code) && outs(p.ip, p.ipf) < 3 * innings)) return;
        } else {
            // The position narrows the sum itself, with 0 turned into the any-position filter. The
            // innings minimum below holds for every fielding code, not just the rates.
            player.sum_career_fielding_stats(league_id, fielding_position, 0);
            const FIELDING_STATS& f = player.fielding_stats();
            if (f.g <= 0 || outs(f.ip, f.ipf) < 3 * fielding_innings) return;
        }
        // The figure is stored beside the pointer, so sorting does not depend on the scratch
        // totals staying unchanged.
        entries.push_back({&player, figure_of(code, player)});
    });
    // The leader lists' order: the figure in the code's direction, equal figures by name.
    if (stat_code_has_figure(code)) {
        // A code without a figure skips the sort, and its players stay in id order.
        const bool ascending = is_ascending_stat_code(code, false);
        std::stable_sort(entries.begin(), entries.end(), [ascending](const ENTRY& a, const ENTRY& b) {
            if (a.figure != b.figure) return ascending ? a.figure < b.figure : a.figure > b.figure;
            return compare_leader_names(*a.player, *b.player) < 0;
        });
    }
    for (const ENTRY& entry : entries) {
        list.add(entry.player);
        if (figures != nullptr) figures->push_back(entry.figure);
    }
}
