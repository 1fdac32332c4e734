// The team's season, best-season and career leaders.
#include "model/team/team_leaders.h"

#include <algorithm>

#include "model/league/league.h"
#include "model/league/league_stat_codes.h"
#include "model/player/player.h"
#include "model/player/player_involvement.h"
#include "model/stats/statistics_lines.h"
#include "model/stats/statistics_totals.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "zirk/ptrarray.h"

namespace {


// Three builders share one pattern: find the players with a line for the team, bring the wanted
// statistics into each player's scratch totals, drop those short of playing time, and take the
// figure from those totals. The totals must therefore be filled before the figure is asked for.
// The one-season and career builders collect entries and pass them to a common sort that fills the
// caller's list; the single-season builder makes one entry per line and sorts with the public
// comparison. Career and single-season minimums come from one function, while the one-season list
// works out its own.
bool is_season_fielding_rate(int32_t code) {
    return code == 709 || code == 710 || code == 713 || code == 717 || code == 719;
}
// Code 719 is missing here on purpose of the test below: it has a games minimum in a one-season
// list but none in a career list.
bool is_career_fielding_rate(int32_t code) { return code == 709 || code == 710 || code == 713 || code == 717; }


// Empties a list of borrowed records without destroying them.
void empty_borrowed(PTRARRAY& list) {
    const PTRARRAY::ELEMENT_DESTRUCTOR destructor = list.get_element_destructor();
    // The list does not own its players, so its destructor is switched off while it is emptied;
    // otherwise clearing it could destroy players still in use. It is put back afterwards, leaving
    // the list set up as the caller had it.
    list.set_element_destructor(nullptr);
    list.remove_all();
    list.set_element_destructor(destructor);
}

// Keeps the figure beside the player, so that sorting need not compute it again.
struct ENTRY {
    PLAYER* player;
    double figure;
};

// Sorts by the code's figure (stably; a code without one keeps the order) and fills the list.
void fill(int32_t code, std::vector<ENTRY>& entries, PTRARRAY& list, std::vector<double>* figures) {
    if (stat_code_has_figure(code)) {
        // Entries arrive in the order examined, and the stable sort keeps that order among equal
        // figures.
        const bool ascending = is_ascending_stat_code(code, false);
        std::stable_sort(entries.begin(), entries.end(), [ascending](const ENTRY& a, const ENTRY& b) {
            return ascending ? a.figure < b.figure : a.figure > b.figure;
        });
    }
    // Both outputs are filled in the same pass, so figures[i] belongs to the player at index i.
    // For a code without a figure the values are 0.
    for (const ENTRY& entry : entries) {
        list.add(entry.player);
        if (figures != nullptr) figures->push_back(entry.figure);
    }
}

int32_t games_per_team(const TEAM& team) {
    const LEAGUE* league = lookups().league(team.league_id);
    // Without a league the length is 0, which brings the minimums derived from it down to 0 or,
    // for a season's plate appearances, 1.
    return league != nullptr ? league->rules_schedule_games_per_team : 0;
}

// Calls visit for every player with a season line for the team: the distinct players of the team's
// involvement list while it exists, else the players of the world that have one, both in id order.
template <typename VISIT>
void for_team_players(const TEAM& team, VISIT&& visit) {
    // The list holds a pair for each year, so a player of several seasons must be visited once
    // only, or he would appear repeatedly in a career list.
    if (PLAYER_ID_LIST* involved = team_involved_players(team.team_id)) {
        for_each_listed_player(*involved, visit);
        return;
    }
    const PTRARRAY* players = lookups().players();
    if (players == nullptr) return;
    for (int32_t i = 0; i < players->get_count(); ++i) {
        PLAYER* player = players->get_as<PLAYER>(i);
        if (player != nullptr && player->deleted == 0 && player->has_stats_for_team(team.team_id)) visit(*player);
    }
}

}  // namespace

void build_team_leader_list(TEAM& team, PTRARRAY& list, int32_t code, int32_t position, int32_t kind,
                            int32_t year, std::vector<double>* figures) {
    // The list is emptied before the code is checked, so an unknown code yields an empty list, not
    // the previous one.
    empty_borrowed(list);
    if (figures != nullptr) figures->clear();
    const bool batting = is_batting_code(code);
    const bool pitching = is_pitching_code(code);
    if (!batting && !pitching && !is_fielding_code(code)) return;
    const LEAGUE* league = lookups().league(team.league_id);
    // Must be noted before year is replaced by the league's season year, because the choice of
    // games and the test for retired players depend on it.
    const bool current = year == 0;
    if (current) year = league != nullptr ? league->season_year : 0;
    // The running season uses games played so far, so its minimums grow with it: after 40 games a
    // batting rate needs 124 plate appearances, while a past season of 162 games needs 502.
    const int32_t games = current ? team.g : games_per_team(team);
    const int32_t league_id = team.league_id;

    std::vector<ENTRY> entries;
    const auto examine = [&](PLAYER& player) {
        if (batting) {
            if (kind == 1 && !player.is_rookie(league_id)) return;
            // The position narrows batters by their main position and fielders through the lines
            // summed; pitchers ignore it.
            if (position != 0 && !player.is_main_position(year, 0, team.team_id, position)) return;
            player.sum_batting_stats(year, 0, team.team_id, -1, 0);
            const BATTING_STATS& b = player.batting_stats();
            if (b.g <= 0) return;
            if (kind != 2 && is_batting_rate_code(code) && b.pa < round_to_int(3.1 * games)) return;
        } else if (pitching) {
            if (kind == 2 && !player.is_rookie(league_id)) return;
            player.sum_pitching_stats(year, 0, team.team_id, -1, 0);
            const PITCHING_STATS& p = player.pitching_stats();
            if (p.g <= 0) return;
            if (kind != 3) {
                // Over 162 games a pitcher needs 162 innings, a reliever 53 (0.33 * 162 = 53.46).
                if (is_pitching_rate_code(code) && p.ip < round_to_int((kind == 1 ? 0.33 : 1.0) * games)) return;
                if (kind == 1 && p.gs >= p.g / 2) return;
            }
        } else {
            // Every line summed is the team's, so any sub-league of the team's past counts.
            player.sum_fielding_stats(year, 0, team.team_id, position, -1);
            const FIELDING_STATS& f = player.fielding_stats();
            if (f.g <= 0) return;
            if (kind != 2) {
                // Over 162 games a fielder needs 81 games, but a list for pitchers asks for just
                // 24.
                const double share = position == POSITION_PITCHER ? 0.15 : 0.5;
                if (is_season_fielding_rate(code) && f.g < round_to_int(share * games)) return;
                // Placed inside the block for the minimum, so rookies must meet the playing time
                // for a rate too.
                if (kind == 1 && !player.is_rookie(league_id)) return;
            }
        }
        double figure = 0.0;
        if (!get_player_stat_figure(code, player, figure)) figure = 0.0;
        entries.push_back({&player, figure});
    };

    if (PLAYER_ID_LIST* involved = team_involved_players(team.team_id)) {
        // The team's pairs of the year, in player id order: the database's order.
        for (const PLAYER_ID_ENTRY& entry : involved->entries) {
            // The pairs cover all the team's years; only those of the wanted season count.
            if (entry.year != year) continue;
            PLAYER* player = lookups().player(entry.player_id);
            // Retired players are left out of the current season only; a past season keeps them.
            if (player == nullptr || player->deleted != 0 || (current && player->retired != 0)) continue;
            // A current team's pair may stand without a line yet: his lines decide, as in the scan.
            if (!player->has_line_for_team_year(team.team_id, year)) continue;
            examine(*player);
        }
    } else if (const PTRARRAY* players = lookups().players()) {
        for (int32_t i = 0; i < players->get_count(); ++i) {
            PLAYER* player = players->get_as<PLAYER>(i);
            if (player == nullptr || player->deleted != 0 || (current && player->retired != 0)) continue;
            // This scan applies the same tests as the branch above, and the two must stay alike to
            // give the same leaders.
            if (!player->has_line_for_team_year(team.team_id, year)) continue;
            examine(*player);
        }
    }
    fill(code, entries, list, figures);
}

TEAM_LEADER_MINIMUMS team_leader_minimums(const TEAM& team) {
    // The season in progress counts as one more than those in the history.
    const int32_t seasons = team.history_count() + 1;
    const int32_t games = games_per_team(team);
    TEAM_LEADER_MINIMUMS m;
    // One above the rounded product: 162 games give 503. The single-season list takes this 1 off
    // again and demands more than 502.
    m.season_plate_appearances = round_to_int(3.1 * games) + 1;
    m.season_innings = round_to_int(static_cast<double>(games));
    // A quarter of the games of the team's seasons so far, capped, but never below one season's.
    m.career_plate_appearances =
        std::max(std::min(round_to_int(3.1 * (games * seasons / 4)), 2000), round_to_int(3.1 * games));
    // The same shape for innings: 20 seasons of 162 games give 810, capped at 500, and one season
    // gives 40, raised to 162.
    m.career_innings = std::max(std::min(games * seasons / 4, 500), games);
    return m;
}

void build_team_career_leader_list(TEAM& team, PTRARRAY& list, int32_t code, std::vector<double>* figures) {
    empty_borrowed(list);
    if (figures != nullptr) figures->clear();
    const bool batting = is_batting_code(code);
    const bool pitching = is_pitching_code(code);
    if (!batting && !pitching && !is_fielding_code(code)) return;
    const int32_t seasons = team.history_count() + 1;
    const int32_t games = games_per_team(team);
    const TEAM_LEADER_MINIMUMS minimums = team_leader_minimums(team);
    const int32_t plate_appearances = minimums.career_plate_appearances;
    const int32_t innings = minimums.career_innings;
    // A third of the games of the team's seasons so far for fielders, capped.
    const int32_t fielding_games = round_to_int(0.5 * std::min(games * seasons / 3, 500));

    std::vector<ENTRY> entries;
    // Retirement is not tested here, unlike in the current season's list.
    for_team_players(team, [&](PLAYER& player) {
        if (batting) {
            player.sum_batting_stats_for_team(team.team_id);
            const BATTING_STATS& b = player.batting_stats();
            if (b.g < 1 || (is_batting_rate_code(code) && b.pa < plate_appearances)) return;
        } else if (pitching) {
            player.sum_pitching_stats_for_team(team.team_id);
            const PITCHING_STATS& p = player.pitching_stats();
            if (p.g < 1 || (is_pitching_rate_code(code) && p.ip < innings)) return;
        } else {
            player.sum_fielding_stats_for_team(team.team_id);
            const FIELDING_STATS& f = player.fielding_stats();
            // With 162 games, four seasons ask for 108 fielding games (half of 216); from ten
            // seasons on the cap of 500 holds this at 250.
            if (f.g < 1 || (is_career_fielding_rate(code) && f.g < fielding_games)) return;
        }
        double figure = 0.0;
        if (!get_player_stat_figure(code, player, figure)) figure = 0.0;
        entries.push_back({&player, figure});
    });
    fill(code, entries, list, figures);
}

void build_team_season_leader_list(TEAM& team, std::vector<PLAYER_SEASON_LEADER>& list, int32_t code) {
    list.clear();
    const bool batting = is_batting_code(code);
    const bool pitching = is_pitching_code(code);
    if (!batting && !pitching) return;
    const TEAM_LEADER_MINIMUMS minimums = team_leader_minimums(team);
    // A rate season needs more plate appearances than this (the minimum is one more).
    const int32_t plate_appearances = minimums.season_plate_appearances - 1;
    const int32_t innings = minimums.season_innings;
    // This only narrows down the players. Their lists also hold lines with other teams, so every
    // line is checked again below.
    for_team_players(team, [&](PLAYER& player) {
        const PTRARRAY& lines =
            batting ? player.lists().season_batting_lines : player.lists().season_pitching_lines;
        for (int32_t i = 0; i < lines.get_count(); ++i) {
            double amount = 0.0;
            int32_t year = 0;
            if (batting) {
                const auto* line = lines.get_as<BASIC_BATTING_STATS>(i);
                if (line == nullptr || line->team_id != team.team_id || (line->split_id != 0 && line->split_id != 1))
                    continue;
                if (is_batting_rate_code(code) && line->pa <= plate_appearances) continue;
                // The totals are reset for each line, since accumulating adds to what is there and
                // the figure would otherwise span several seasons.
                player.batting_stats() = BATTING_STATS();
                player.batting_stats().accumulate_basic_batting(*line);
                year = line->year;
            } else {
                const auto* line = lines.get_as<BASIC_PITCHING_STATS>(i);
                if (line == nullptr || line->team_id != team.team_id || (line->split_id != 0 && line->split_id != 1))
                    continue;
                // Unlike plate appearances above, the innings minimum itself is enough: 162
                // qualifies when the minimum is 162.
                if (is_pitching_rate_code(code) && line->ip < innings) continue;
                player.pitching_stats() = PITCHING_STATS();
                player.pitching_stats().accumulate_basic_pitching(*line);
                year = line->year;
            }
            if (!get_player_stat_figure(code, player, amount)) amount = 0.0;
            PLAYER_SEASON_LEADER entry;
            entry.player_id = player.id;
            entry.year = year;
            entry.amount = amount;
            list.push_back(entry);
        }
    });
    const int32_t ascending = is_ascending_stat_code(code, false) ? 1 : 0;
    // Equal amounts compare as 0 and so keep the order of players and of their lines. A code
    // without a figure gives 0 everywhere, which leaves the whole list as built.
    std::stable_sort(list.begin(), list.end(), [ascending](const PLAYER_SEASON_LEADER& a, const PLAYER_SEASON_LEADER& b) {
        return compare_league_leaders_by_amount(&a, &b, ascending) < 0;
    });
}

int16_t compare_league_leaders_by_amount(const PLAYER_SEASON_LEADER* a, const PLAYER_SEASON_LEADER* b, int32_t flag) {
    if (a->amount == b->amount) return 0;
    // Negative means a goes first. With 5 against 3 and the flag clear both sides of the test are
    // false, hence equal, and 5 leads; with the flag set they differ and 3 leads.
    return static_cast<int16_t>((a->amount < b->amount) == (flag != 0) ? -1 : 1);
}
