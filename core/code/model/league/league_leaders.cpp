// LEAGUE: the leader lists of the batting and pitching statistic codes, the teams' ranks by a statistic, and
// the season's leader records with the triple crowns, .400 hitters and batting title.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_stat_codes.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/player_services.h"
#include "model/team/team.h"
#include "model/team/team_comparators.h"
#include "model/team/team_stat_comparators.h"
#include "model/world/record_lookups.h"
#include "model/world/scheduled_game.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"

namespace {

// Turns numeric statistic codes into figures and ranks players and teams by them. A list is made
// by summing a player's season into his own working statistics, testing him against the
// playing-time bar, reading the figure and sorting; the sums must come first, as the figure
// functions read whatever was summed last. Teams are ranked through their shared sort_value, which
// each ranking overwrites. The season's records take a shorter path: every player is summed once
// for a sub-league, then all categories rank those copies, and the leaders found decide the
// honours and news.
bool is_streak_code(int32_t code) { return code >= 800 && code <= 809; }

// Returns false and leaves value untouched for a code without a case, so callers must set value
// beforehand or test the result. The numbering has gaps: 523 has no figure.
bool batting_figure(int32_t code, const BATTING_STATS& b, double& value) {
    switch (code) {
        case 501: value = b.g; return true;
        case 502: value = b.gs; return true;
        case 503: value = b.pa; return true;
        case 504: value = b.ab; return true;
        case 505: value = b.h; return true;
        case 506: value = b.k; return true;
        case 507: value = b.tb; return true;
        case 508: value = b.s; return true;
        case 509: value = b.d; return true;
        case 510: value = b.t; return true;
        case 511: value = b.hr; return true;
        case 512: value = b.sb; return true;
        case 513: value = b.cs; return true;
        case 514: value = b.rbi; return true;
        case 515: value = b.r; return true;
        case 516: value = b.bb; return true;
        case 517: value = b.ibb; return true;
        case 518: value = b.hp; return true;
        case 519: value = b.sh; return true;
        case 520: value = b.sf; return true;
        case 521: value = b.ci; return true;
        case 522: value = b.gdp; return true;
        case 524: value = b.ebh; return true;
        case 525: value = b.pitches_seen; return true;
        case 526: value = b.avg; return true;
        case 527: value = b.obp; return true;
        case 528: value = b.slg; return true;
        case 529: value = b.rc; return true;
        case 530: value = b.rc27; return true;
        case 531: value = b.iso; return true;
        case 532: value = b.woba; return true;
        case 533: value = b.ops; return true;
        case 534: value = b.sbp; return true;
        case 535: value = b.ws; return true;
        case 536: value = b.vorp; return true;
        default: return false;
    }
}

// The codes 635 and 636 are absent here because they are team figures, taken from separate totals
// in get_team_stat_figure.
bool pitching_figure(int32_t code, const PITCHING_STATS& p, double& value) {
    switch (code) {
        case 601: value = p.g; return true;
        case 602: value = p.gs; return true;
        case 603: value = p.w; return true;
        case 604: value = p.l; return true;
        case 605: value = p.winp; return true;
        case 606: value = p.svo; return true;
        case 607: value = p.s; return true;
        case 608: value = p.svp; return true;
        case 609: value = p.bs; return true;
        case 610: value = p.bsvp; return true;
        case 611: value = p.hld; return true;
        // Six innings and two outs read as 6.2, a notation and not a decimal fraction, so it must
        // not be added up or averaged.
        case 612: value = p.ip + 0.1 * p.ipf; return true;  // whole innings and the outs of the last
        case 613: value = p.bf; return true;
        case 614: value = p.ab; return true;
        case 615: value = p.ha; return true;
        case 616: value = p.sa; return true;
        case 617: value = p.da; return true;
        case 618: value = p.ta; return true;
        case 619: value = p.hra; return true;
        case 620: value = p.tb; return true;
        case 622: value = p.r; return true;
        case 623: value = p.er; return true;
        case 624: value = p.bb; return true;
        case 625: value = p.k; return true;
        case 626: value = p.iw; return true;
        case 627: value = p.hp; return true;
        case 628: value = p.sh; return true;
        case 629: value = p.sf; return true;
        case 630: value = p.wp; return true;
        case 631: value = p.bk; return true;
        case 632: value = p.ci; return true;
        case 633: value = p.dp; return true;
        case 634: value = p.era; return true;
        case 637: value = p.avg; return true;
        case 638: value = p.obp; return true;
        case 639: value = p.slg; return true;
        case 640: value = p.ops; return true;
        case 641: value = p.babip; return true;
        case 642: value = p.whip; return true;
        case 643: value = p.kbb; return true;
        case 644: value = p.r9; return true;
        case 645: value = p.hr9; return true;
        case 646: value = p.h9; return true;
        case 647: value = p.bb9; return true;
        case 648: value = p.k9; return true;
        case 649: value = p.fip; return true;
        case 650: value = p.ws; return true;
        case 651: value = p.vorp; return true;
        case 652: value = p.ra; return true;
        case 653: value = p.gf; return true;
        case 654: value = p.gfp; return true;
        case 655: value = p.qs; return true;
        case 656: value = p.qsp; return true;
        case 657: value = p.cg; return true;
        case 658: value = p.cgp; return true;
        case 659: value = p.sho; return true;
        case 660: value = p.pig; return true;
        case 661: value = p.rs; return true;
        case 662: value = p.rsg; return true;
        case 663: value = p.pi; return true;
        case 664: value = p.gb; return true;
        case 665: value = p.fb; return true;
        case 666: value = p.gbfbp; return true;
        case 667: value = p.sb; return true;
        case 668: value = p.cs; return true;
        default: return false;
    }
}

// Fielding 701-720; 718 (defensive efficiency) is a team figure only.
bool fielding_figure(int32_t code, const FIELDING_STATS& f, double& value) {
    switch (code) {
        case 701: value = f.g; return true;
        case 702: value = f.gs; return true;
        case 703: value = f.tc; return true;
        case 704: value = f.a; return true;
        case 705: value = f.po; return true;
        case 706: value = f.e; return true;
        case 707: value = f.dp; return true;
        case 708: value = f.tp; return true;
        case 709: value = f.pct; return true;
        case 710: value = f.range; return true;
        case 711: value = f.sba; return true;
        case 712: value = f.rto; return true;
        case 713: value = f.rtop; return true;
        case 714: value = f.ip + 0.1 * f.ipf; return true;
        case 715: value = f.pb; return true;
        case 716: value = f.er; return true;
        case 717: value = f.cera; return true;
        case 719: value = f.eff; return true;
        case 720: value = f.zr; return true;
        default: return false;
    }
}

// The code has a player figure to sort by.
bool has_player_sort(int32_t code) {
    // Empty statistics serve as a probe: just the returned flag counts, not the figure, so no
    // player is needed to ask whether a code can be sorted.
    double probe = 0.0;
    if (is_batting_code(code)) return batting_figure(code, BATTING_STATS(), probe);
    if (is_pitching_code(code)) return pitching_figure(code, PITCHING_STATS(), probe);
    if (is_fielding_code(code)) return fielding_figure(code, FIELDING_STATS(), probe);
    return is_streak_code(code);
}

// Innings pitched as a sortable figure: the outs.
double pitching_sort_figure(int32_t code, const PITCHING_STATS& p, double value) {
    // Counts in outs, so 6.2 innings become 6 * 3 + 2 = 20. Other codes sort by the figure shown.
    return code == 612 ? p.ip * 3.0 + p.ipf : value;
}

// The 1-based rank of the team in a list sorted by sort_value, equal values sharing the rank; tied is set
// for a team after the first of equal values, and with first_of_ties_tied also for that first one. 0
// (tied clear) when the team is not in the list.
int32_t rank_in_sorted_teams(const PTRARRAY& teams, int32_t team_id, bool first_of_ties_tied, bool& tied) {
    int32_t rank = 0;
    for (int32_t j = 0; j < teams.get_count(); ++j) {
        const TEAM* team = teams.get_as<TEAM>(j);
        // At the ends of the list j - 1 and j + 1 fall outside it; the null tests below rely on
        // get_as answering null there.
        const TEAM* previous = teams.get_as<TEAM>(j - 1);
        const TEAM* next = teams.get_as<TEAM>(j + 1);
        if (previous != nullptr && team->sort_value == previous->sort_value) {
            tied = true;
        } else {
            // The rank jumps to the place in the list after a tie: the values 10, 8, 8, 5 get the
            // ranks 1, 2, 2, 4. Values are compared exactly, so figures that merely print alike
            // are not ties.
            rank = j + 1;
            tied = first_of_ties_tied && next != nullptr && next->sort_value == team->sort_value;
        }
        if (team->team_id == team_id) return rank;
    }
    tied = false;
    return 0;
}

// One player of a leader list: the figure shown and the one sorted by.
struct LEADER_ENTRY {
    PLAYER* player;
    double figure;
    double sort_figure;
};

// Sorts the entries by the code's comparator in its direction, equal figures by name; a code without
// one keeps the source order. Then fills the list (and the figures).
void fill_leader_list(int32_t code, std::vector<LEADER_ENTRY>& entries, PTRARRAY& list,
                      std::vector<double>* figures);

// The season games a qualifier is measured against: the games of his last team in the league in the
// current season, else the league's schedule.
int32_t qualifier_games(const LEAGUE& league, const PLAYER& player, bool current) {
    if (current) {
        // Measuring against the games his team has played so far lets a player qualify in
        // mid-season, where the full schedule would shut out nearly everyone.
        const TEAM* team = lookups().team(player.get_last_team_id(league.league_id, -1));
        if (team != nullptr) return team->g;
    }
    return league.rules_schedule_games_per_team;
}

}  // namespace

// Last name first, then first name, compared byte by byte, so upper and lower case differ. 0 means
// that both names are equal, and a stable sort then keeps the order of the player list.
int32_t compare_leader_names(const PLAYER& a, const PLAYER& b) {
    const int32_t last = std::strcmp(a.get_last_name().c_str(), b.get_last_name().c_str());
    if (last != 0) return last;
    return std::strcmp(a.get_first_name().c_str(), b.get_first_name().c_str());
}

// True where the smaller figure leads. The first group holds for players and teams alike; the rest
// depends on for_teams.
bool is_ascending_stat_code(int32_t code, bool for_teams) {
    switch (code) {
        case 634: case 637: case 638: case 639: case 640: case 641: case 642: case 644: case 645: case 646:
        case 647: case 649: case 717:
            return true;
        default:
            break;
    }
    // Counts such as strikeouts (506) or hits allowed (615) turn round for teams: a player list
    // shows who has the most, while a team ranking puts the fewest first.
    if (!for_teams) return false;
    return code == 506 || (code >= 615 && code <= 620) || (code >= 622 && code <= 624) || code == 635 ||
           code == 636;
}

// Marks the codes, mostly rates, where a handful of games could top the list, so a minimum of
// playing time is asked. The default branch adds the whole run from 637 to 649.
bool is_qualifier_stat_code(int32_t code) {
    switch (code) {
        case 526: case 527: case 528: case 530: case 531: case 532: case 533: case 605: case 634: case 656:
        case 658: case 666: case 709: case 710: case 713: case 717: case 719:
            return true;
        default:
            return code >= 637 && code <= 649;
    }
}

// Reads the player's working statistics, so the caller must have summed the wanted season and
// league just before. The value is set to 0 first and stays 0 when the code has no figure. Streak
// codes return false here, since their length is not among these statistics.
bool get_player_stat_figure(int32_t code, const PLAYER& player, double& value) {
    value = 0.0;
    if (is_batting_code(code)) return batting_figure(code, player.batting_stats(), value);
    if (is_pitching_code(code)) return pitching_figure(code, player.pitching_stats(), value);
    if (is_fielding_code(code)) return fielding_figure(code, player.fielding_stats(), value);
    return false;
}

// The special codes are answered before the family they would fall into, because pitching_figure
// has no case for 635 and 636 and fielding_figure none for 718.
bool get_team_stat_figure(int32_t code, const TEAM& team, double& value) {
    value = 0.0;
    // The starters' and the bullpen's earned run averages come from their own totals.
    if (code == 636 || code == 635) {
        value = (code == 636 ? team.starting_pitching_stats : team.bullpen_pitching_stats).era;
        return true;
    }
    if (is_batting_code(code)) return batting_figure(code, team.batting_stats, value);
    if (is_pitching_code(code)) return pitching_figure(code, team.pitching_stats, value);
    if (code == 718) {
        value = team.get_defensive_efficiency();
        return true;
    }
    if (is_fielding_code(code)) return fielding_figure(code, team.fielding_stats, value);
    return false;
}

namespace {

void fill_leader_list(int32_t code, std::vector<LEADER_ENTRY>& entries, PTRARRAY& list,
                      std::vector<double>* figures) {
    if (is_streak_code(code)) {
        // The longest first; at equal length a running streak first, then the higher talent, the higher id.
        std::stable_sort(entries.begin(), entries.end(), [](const LEADER_ENTRY& a, const LEADER_ENTRY& b) {
            return compare_players_by_sort_keys(a.player, b.player, 0) < 0;
        });
    } else if (has_player_sort(code)) {
        const bool ascending = is_ascending_stat_code(code, false);
        std::stable_sort(entries.begin(), entries.end(), [ascending](const LEADER_ENTRY& a, const LEADER_ENTRY& b) {
            // Figures are tested for inequality before the names come in, which keeps the order
            // consistent, as the sort requires.
            if (a.sort_figure != b.sort_figure)
                return ascending ? a.sort_figure < b.sort_figure : a.sort_figure > b.sort_figure;
            return compare_leader_names(*a.player, *b.player) < 0;
        });
    }
    // The list and the figures grow together, so index k names the same player in both.
    for (const LEADER_ENTRY& entry : entries) {
        list.add(entry.player);
        if (figures != nullptr) figures->push_back(entry.figure);
    }
}

}  // namespace

// The meaning of kind depends on the family. Batting and fielding: 1 takes rookies, 2 drops the
// playing-time bar. Pitching: 1 takes relievers, 2 rookies, 3 drops the bar. Season 0 is the
// running season, and position does not affect pitching lists. An unknown code leaves the list
// empty. The players' working statistics and streak sort keys are overwritten on the way.
void LEAGUE::build_leader_list(PTRARRAY& list, int32_t code, int32_t sub_league_index, int32_t position,
                               int32_t kind, int32_t season, bool projected,
                               std::vector<double>* figures) const {
    list.remove_all();
    if (figures != nullptr) figures->clear();
    const bool batting = is_batting_code(code);
    const bool pitching = is_pitching_code(code);
    const bool fielding = is_fielding_code(code);
    const bool streak = is_streak_code(code);
    if (!batting && !pitching && !fielding && !streak) return;
    const PTRARRAY* players = lookups().players();
    if (players == nullptr) return;
    const bool current = season == 0;
    const int32_t year = current ? season_year : season;
    const bool minor = parent_league_id != 0;
    const double minor_factor = minor ? 0.8 : 1.0;
    const bool qualifier = is_qualifier_stat_code(code);
    // The active players for the current season's statistics and for a past season's streaks.
    const bool active_only = streak ? !current : current;
    std::vector<LEADER_ENTRY> entries;
    for (int32_t i = 0; i < players->get_count(); ++i) {
        PLAYER* player = players->get_as<PLAYER>(i);
        if (player == nullptr || player->deleted != 0) continue;
        if (active_only && player->retired != 0) continue;
        // All-time streak boards skip this test, since a streak counts there whether or not the
        // player has a line in the current season.
        if (!(streak && current) && !player->has_season_stats(year, sub_league_index, league_id)) continue;
        if (streak) {
            // Without a season every streak counts (the all-time boards); with one, those open or ended since.
            const int32_t length = player->get_best_streak_length(league_id, code - 800, current ? 0 : year);
            // The length and whether the streak still runs are the player's sort keys.
            player->sort_key_a = length;
            player->sort_key_b = player->last_stats_year;
            if (length > 0) entries.push_back({player, static_cast<double>(length), static_cast<double>(length)});
            continue;
        }
        // A projected line covers a full season, so it is measured against the full schedule and
        // not against the games played so far.
        const int32_t games = qualifier_games(*this, *player, current && !projected);
        if (batting) {
            if (kind == 1 && !player->is_rookie(league_id)) continue;
            if (position != 0 && player->get_main_position(year, 0) != position) continue;
            // Projected: the season scaled to the league's full schedule.
            if (projected) {
                player->project_season_batting_stats(league_id);
            } else {
                player->sum_batting_stats(year, league_id, 0, sub_league_index, 0);
            }
            if (player->batting_stats().g <= 0) continue;
            // Over 162 games the bar is 502 plate appearances (502.2 rounded); a minor league with
            // 140 games asks for 378.
            if (kind != 2 && qualifier &&
                player->batting_stats().pa < round_to_int(games * (minor ? 2.7 : 3.1)))
                continue;
        } else if (pitching) {
            if (kind == 2 && !player->is_rookie(league_id)) continue;
            if (projected) {
                player->project_season_pitching_stats(league_id);
            } else {
                player->sum_pitching_stats(year, league_id, 0, sub_league_index, 0);
            }
            const PITCHING_STATS& p = player->pitching_stats();
            if (p.g <= 0) continue;
            // Whole innings are compared, so 161 innings and two outs miss a bar of 162. Relievers
            // need about a third: 0.33 * 162 gives 53. Minor leagues ask for 0.8 of either.
            if (kind != 3 && qualifier && p.ip < round_to_int((kind == 1 ? 0.33 : 1.0) * games * minor_factor))
                continue;
            // Keeps pitchers whose starts are below half of their games, the half rounded down: of
            // 40 games, 20 starts are too many and 19 pass.
            if (kind == 1 && p.gs >= p.g / 2) continue;
        } else {
            player->sum_fielding_stats(year, league_id, 0, position, sub_league_index);
            const FIELDING_STATS& f = player->fielding_stats();
            if (f.g <= 0) continue;
            // Half the games for a fielder, 81 of 162, but 0.15 of them for a pitcher, 24 of 162,
            // since he does not appear daily.
            if (kind != 2 && qualifier &&
                f.g < round_to_int(minor_factor * (position == POSITION_PITCHER ? 0.15 : 0.5) * games))
                continue;
            if (kind == 1 && !player->is_rookie(league_id)) continue;
        }
        double figure = 0.0;
        // A code of the family without a figure counts as 0 and the player stays in the list.
        if (!get_player_stat_figure(code, *player, figure)) figure = 0.0;
        // Pitching and fielding innings are sorted by outs; the other figures sort as they are
        // shown.
        const double sort_figure = pitching ? pitching_sort_figure(code, player->pitching_stats(), figure)
                                   : code == 714
                                       ? player->fielding_stats().ip * 3.0 + player->fielding_stats().ipf
                                       : figure;
        entries.push_back({player, figure, sort_figure});
    }
    fill_leader_list(code, entries, list, figures);
}

// Collects the players with enough playing time in the running season, in the order of the player
// list and not ranked. Type 1 asks for plate appearances, type 2 for innings; another type sets no
// bar, so everyone with season statistics passes. Retired players are not left out.
void LEAGUE::get_qualified_players(PTRARRAY& list, int32_t type, bool rookies_only, int32_t sub_league_index) const {
    list.remove_all();
    const PTRARRAY* players = lookups().players();
    if (players == nullptr) return;
    const bool minor = parent_league_id != 0;
    for (int32_t i = 0; i < players->get_count(); ++i) {
        PLAYER* player = players->get_as<PLAYER>(i);
        if (player == nullptr || player->deleted != 0) continue;
        if (!player->has_season_stats(season_year, -1, league_id)) continue;
        if (rookies_only && !player->is_rookie(league_id)) continue;
        // The sub-league narrows who is listed, but the sums below cover the whole league (-1), so
        // a player who changed sub-leagues is judged by his full season.
        if (sub_league_index >= 0 && !player->has_season_stats(season_year, sub_league_index, league_id)) continue;
        const int32_t games = qualifier_games(*this, *player, true);
        if (type == 1) {
            player->sum_batting_stats(season_year, league_id, 0, -1, 0);
            if (player->batting_stats().pa < round_to_int(games * (minor ? 2.7 : 3.1))) continue;
        } else if (type == 2) {
            player->sum_pitching_stats(season_year, league_id, 0, -1, 0);
            if (player->pitching_stats().ip < round_to_int(games * (minor ? 0.8 : 1.0))) continue;
        }
        list.add(player);
    }
}

void LEAGUE::build_spring_training_leader_list(PTRARRAY& list, int32_t code, int32_t position, int32_t kind,
                                               std::vector<double>* figures) const {
    list.remove_all();
    if (figures != nullptr) figures->clear();
    const bool batting = code < 538;
    const PTRARRAY* players = lookups().players();
    if (players == nullptr) return;
    // The spring games of a player's organisation: 20 before it has played one, the league's schedule
    // for a player without a club. Each club's record walks the whole schedule, so it is counted once a
    // list, not once a player.
    std::unordered_map<int32_t, int32_t> organisation_games;
    // Filled on demand by team id; clubs of one organisation each get an entry of their own,
    // though their games come from the same top club.
    const auto spring_games_of = [&](int32_t team_id) {
        const auto known = organisation_games.find(team_id);
        if (known != organisation_games.end()) return known->second;
        int32_t games = rules_schedule_games_per_team;
        if (TEAM* team = lookups().team(team_id)) {
            // A farm club is measured by its parent's spring games. When the parent cannot be
            // found, the club's own record is used.
            TEAM* top = team->parent_team_id != 0 && team->get_parent_team() != nullptr ? team->get_parent_team() : team;
            WON_LOST_RECORD record;
            top->get_split_record(record, GT_SPRING, WON_LOST_ALL, 0);
            games = record.w + record.l;
            if (games == 0) games = 20;
        }
        organisation_games.emplace(team_id, games);
        return games;
    };
    std::vector<LEADER_ENTRY> entries;
    for (int32_t i = 0; i < players->get_count(); ++i) {
        PLAYER* player = players->get_as<PLAYER>(i);
        if (player == nullptr || player->deleted != 0 || player->retired != 0) continue;
        const int32_t spring_games = spring_games_of(player->team_id);
        if (batting) {
            player->get_batting_stats_for_span(STATS_SPLIT_SPRING_TRAINING, league_id, 0, 0, 0);
            const BATTING_STATS& b = player->batting_stats();
            if (b.g <= 0) continue;
            // Here the player's listed position decides, not the one he played most as in
            // build_leader_list.
            if (position != 0 && player->position != position) continue;
            if (kind == 1 && !player->is_rookie(league_id)) continue;
            const bool needs_time = code == 526 || code == 527 || code == 528 || code == 530 || code == 531 || code == 533;
            // Two plate appearances a game: the assumed 20 games of a club that has not played yet
            // ask for 40.
            if (kind != 2 && needs_time && b.pa < round_to_int(spring_games * 2.0)) continue;
        } else if (code > 600) {
            player->get_pitching_stats_for_span(STATS_SPLIT_SPRING_TRAINING, league_id, 0, 0, 0);
            const PITCHING_STATS& p = player->pitching_stats();
            if (p.g <= 0) continue;
            if (kind == 2 && !player->is_rookie(league_id)) continue;
            const bool needs_time = code == 634 || code == 637 || (code >= 642 && code <= 648);
            // Half an inning a game, and half of that again for relievers: 20 games ask for 10
            // innings, or 5.
            if (kind != 3 && needs_time && p.ip < round_to_int(spring_games * 0.5 * (kind == 1 ? 0.5 : 1.0)))
                continue;
            if (kind == 1 && p.gs >= p.g / 2) continue;
        } else {
            continue;
        }
        double figure = 0.0;
        if (!get_player_stat_figure(code, *player, figure)) figure = 0.0;
        entries.push_back({player, figure,
                           batting ? figure : pitching_sort_figure(code, player->pitching_stats(), figure)});
    }
    fill_leader_list(code, entries, list, figures);
}

// Does not sort: the teams must come in already ordered by this same code, for instance from
// sort_teams_by_stat. The figures are written again because another ranking may have used
// sort_value since. Every team of a tie reports tied, the first one too.
int32_t LEAGUE::get_team_stat_rank(PTRARRAY& teams, int32_t team_id, int32_t code, bool& tied) const {
    tied = false;
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        TEAM* team = teams.get_as<TEAM>(i);
        double figure = 0.0;
        if (team != nullptr && get_team_stat_figure(code, *team, figure)) team->sort_value = figure;
    }
    return rank_in_sorted_teams(teams, team_id, true, tied);
}

// Fills the list itself from the sub-league and leaves each team's figure in sort_value, where a
// later ranking can read it.
void LEAGUE::sort_teams_by_stat(PTRARRAY& teams, int32_t code, int32_t sub_league_index) const {
    get_sub_league_teams(teams, sub_league_index);
    const bool ascending = is_ascending_stat_code(code, true);
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        TEAM* team = teams.get_as<TEAM>(i);
        double figure = 0.0;
        // The result can be ignored because the figure is 0 for a code without one, which leaves
        // such teams equal.
        get_team_stat_figure(code, *team, figure);
        team->sort_value = figure;
    }
    // The statistic's own order, equal figures by name; a code without a member (718, 720) by the figure in
    // the sort value, the largest first.
    if (const TEAM_STAT_COMPARATOR comparator = get_team_stat_comparator(code))
        teams.sort<TEAM>(comparator, ascending ? 1 : 0);
    else
        teams.sort<TEAM>(compare_teams_by_sort_value, 0);
}

// Ranks over the whole league, building and sorting its own list, so the caller needs no
// preparation. It overwrites the sort_value of the league's teams, so a statistic ranking in
// progress must set its figures again.
int32_t LEAGUE::get_team_strength_rank(int32_t scope, int32_t team_id, int32_t position, bool& tied) const {
    tied = false;
    PTRARRAY teams{0, 0};
    get_teams(teams);
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        TEAM* team = teams.get_as<TEAM>(i);
        if (team != nullptr) team->sort_value = team->get_position_strength(scope, position);
    }
    // The stronger first, equal strengths the higher team id first.
    teams.sort<TEAM>(
        [](const TEAM* a, const TEAM* b, int32_t) -> int16_t {
            if (a->sort_value != b->sort_value) return a->sort_value > b->sort_value ? -1 : 1;
            return a->team_id > b->team_id ? -1 : (a->team_id < b->team_id ? 1 : 0);
        },
        0);
    // With false, the first team of a tie is not reported as tied: if teams 7 and 3 are equally
    // strong at the top, 7 comes first as rank 1 untied, and 3 is rank 1 tied.
    return rank_in_sorted_teams(teams, team_id, false, tied);
}

// --- The season's leader records --------------------------------------------------------------------------

namespace {

// The index in this table, not the code, goes into a player's leader entries, and
// season_leader_category_code turns it back. Reordering or inserting would give existing entries
// another meaning.
constexpr int32_t LEADER_CATEGORIES[SEASON_LEADER_CATEGORIES] = {
    502, 503, 504, 505, 506, 507, 509, 510, 511, 512, 514, 515, 516, 517, 518, 519, 520, 524, 526, 527,
    528, 529, 530, 531, 532, 533, 536, 601, 602, 603, 604, 605, 607, 611, 612, 613, 619, 624, 625, 630,
    634, 641, 642, 643, 644, 645, 646, 647, 648, 651, 652, 653, 655, 656, 657, 658, 659, 666};

constexpr int32_t ACCOMPLISHMENT_TRIPLE_CROWN = 9;
// Counts places, not players: a tie for tenth can bring in more than ten.
constexpr int32_t LEADER_PLACES = 10;
constexpr double BATTING_400 = 0.400;
constexpr double LEAGUE_BATTING_300 = 0.300;

// Falls back to the last team for a player without a current one; the result is null when neither
// exists, so callers test it before sending news.
TEAM* club_of(const PLAYER& player) {
    TEAM* team = lookups().team(player.team_id);
    return team != nullptr ? team : lookups().team(player.last_team_id);
}

// One player's season in a sub-league, summed once for all the leader categories.
struct SEASON_SUMS {
    PLAYER* player;
    int32_t games;  // the games his qualifiers are measured against
    BATTING_STATS batting;
    PITCHING_STATS pitching;
};

// The season sums of the sub-league's active players with a line of the league's season there, in the
// order of the player list.
void sum_sub_league_seasons(const LEAGUE& league, int32_t sub_league_index, std::vector<SEASON_SUMS>& sums) {
    sums.clear();
    const PTRARRAY* players = lookups().players();
    if (players == nullptr) return;
    const int32_t year = league.season_year;
    for (int32_t i = 0; i < players->get_count(); ++i) {
        PLAYER* player = players->get_as<PLAYER>(i);
        if (player == nullptr || player->deleted != 0 || player->retired != 0) continue;
        if (!player->has_season_stats(year, sub_league_index, league.league_id)) continue;
        // The reference holds until the next emplace_back may move the vector's storage, so it is
        // used within this turn alone.
        SEASON_SUMS& entry = sums.emplace_back();
        entry.player = player;
        entry.games = qualifier_games(league, *player, true);
        player->sum_batting_stats(year, league.league_id, 0, sub_league_index, 0);
        // A copy is needed because the player's working statistics are overwritten by the next sum
        // made for him. Batting and pitching are both kept, as the categories ask for either.
        entry.batting = player->batting_stats();
        player->sum_pitching_stats(year, league.league_id, 0, sub_league_index, 0);
        entry.pitching = player->pitching_stats();
    }
}

// The leader list of a category over the summed seasons, as build_leader_list makes it for every
// player of the current season (kind 0, any position, not projected).
void rank_category(const LEAGUE& league, const std::vector<SEASON_SUMS>& sums, int32_t code, PTRARRAY& list,
                   std::vector<double>& figures) {
    // The bars and the order here repeat those of build_leader_list, so a change to one must be
    // made in the other, or the recorded leaders will differ from the lists shown. The category
    // table holds batting and pitching codes alone, which is why two branches are enough.
    list.remove_all();
    figures.clear();
    const bool batting = is_batting_code(code);
    const bool minor = league.parent_league_id != 0;
    const bool qualifier = is_qualifier_stat_code(code);
    struct ENTRY {
        PLAYER* player;
        double figure;
        double sort_figure;
    };
    std::vector<ENTRY> entries;
    entries.reserve(sums.size());
    for (const SEASON_SUMS& season : sums) {
        double figure = 0.0;
        if (batting) {
            const BATTING_STATS& b = season.batting;
            if (b.g <= 0) continue;
            if (qualifier && b.pa < round_to_int(season.games * (minor ? 2.7 : 3.1))) continue;
            if (!batting_figure(code, b, figure)) figure = 0.0;
            entries.push_back({season.player, figure, figure});
        } else {
            const PITCHING_STATS& p = season.pitching;
            if (p.g <= 0) continue;
            if (qualifier && p.ip < round_to_int(1.0 * season.games * (minor ? 0.8 : 1.0))) continue;
            if (!pitching_figure(code, p, figure)) figure = 0.0;
            entries.push_back({season.player, figure, pitching_sort_figure(code, p, figure)});
        }
    }
    const bool ascending = is_ascending_stat_code(code, false);
    std::stable_sort(entries.begin(), entries.end(), [ascending](const ENTRY& a, const ENTRY& b) {
        if (a.sort_figure != b.sort_figure)
            return ascending ? a.sort_figure < b.sort_figure : a.sort_figure > b.sort_figure;
        return compare_leader_names(*a.player, *b.player) < 0;
    });
    for (const ENTRY& entry : entries) {
        list.add(entry.player);
        figures.push_back(entry.figure);
    }
}

}  // namespace

// Gives 0 for an index outside the table, including a negative one.
int32_t season_leader_category_code(int32_t category) {
    return category >= 0 && category < SEASON_LEADER_CATEGORIES ? LEADER_CATEGORIES[category] : 0;
}

// Works through each sub-league in turn: sum the seasons, rank every category, store the places,
// then send the triple-crown and batting-title news. Those wait until the category loop has ended
// because they compare leaders of several categories. The counters of category firsts live on the
// players, so they are cleared before anything is ranked; a leftover count would award a crown too
// early or miss it.
void LEAGUE::record_season_leaders() {
    const PTRARRAY* players = lookups().players();
    if (players == nullptr) return;
    for (int32_t i = 0; i < players->get_count(); ++i) {
        PLAYER* player = players->get_as<PLAYER>(i);
        // Batting-crown firsts (a player without a live part counts none).
        if (player != nullptr && player->find_live_part() != nullptr) player->live_part().stats_scratch = 0;
    }
    // The .400 news is sent only while the league as a whole hits below .300; above that, such an
    // average is not treated as special.
    const bool low_scoring = season_batting_totals[0].avg < LEAGUE_BATTING_300;
    PTRARRAY list{0, 0};
    std::vector<double> figures;
    std::vector<SEASON_SUMS> sums;
    for (int32_t s = 0; s < sub_leagues.get_count(); ++s) {
        // Each player's season is summed once; every category ranks those sums.
        sum_sub_league_seasons(*this, s, sums);
        // The leaders the triple-crown news looks at: AVG, HR, RBI, W, K, ERA.
        PLAYER* avg_leader = nullptr;
        PLAYER* hr_leader = nullptr;
        PLAYER* rbi_leader = nullptr;
        PLAYER* wins_leader = nullptr;
        PLAYER* k_leader = nullptr;
        PLAYER* era_leader = nullptr;
        bool avg_leader_hit_400 = false;
        for (int32_t j = 0; j < SEASON_LEADER_CATEGORIES; ++j) {
            const int32_t code = LEADER_CATEGORIES[j];
            rank_category(*this, sums, code, list, figures);
            int32_t place = 1;
            for (int32_t k = 0; k < list.get_count(); ++k) {
                PLAYER* player = list.get_as<PLAYER>(k);
                // Equal figures share a place and the next one skips ahead: 40, 38, 38, 35 take
                // the places 1, 2, 2, 4.
                if (k > 0 && figures[k] != figures[k - 1]) place = k + 1;
                // Shared firsts count too. The table ranks 511, then 514, then 526, so a player
                // first in all three reaches 3 at 526. Testing for exactly 3 enters the
                // accomplishment once, even if the count goes on.
                if (place == 1 && (code == 511 || code == 514 || code == 526) &&
                    ++player->live_part().stats_scratch == 3) {
                    add_accomplishment(ACCOMPLISHMENT_TRIPLE_CROWN, player->id, player->get_last_team_id(league_id, -1),
                                       season_year, 0, 0, 0, 0, 0);
                }
                // Leaves at the first player past tenth place. One tied with the tenth still has
                // place 10 and is recorded.
                if (place > LEADER_PLACES) break;
                player->add_league_leader(league_id, s, j, place, figures[k]);
                // This sits behind the break, so the news goes to .400 hitters among the recorded
                // places, and to several of them if there are several.
                if (code == 526 && figures[k] >= BATTING_400 && low_scoring) {
                    TEAM* team = club_of(*player);
                    if (team != nullptr)
                        player_services().send_honour_news(HONOUR_BATTING_400, *player, team, this, s);
                    // Remembered for the first of the list alone, since he is the one the
                    // batting-title news would name.
                    if (k == 0) avg_leader_hit_400 = true;
                }
                // The news below looks at the first entry, so of players sharing first place only
                // the earliest by name is taken, unlike the accomplishment above, which counts
                // them all.
                if (k != 0 || place != 1) continue;
                switch (code) {
                    case 511: hr_leader = player; break;
                    case 514: rbi_leader = player; break;
                    case 526: avg_leader = player; break;
                    case 603: wins_leader = player; break;
                    case 625: k_leader = player; break;
                    case 634: era_leader = player; break;
                    default: break;
                }
            }
        }
        // Testing one leader for null is enough: if the other two are equal to him, they are set
        // as well.
        if (wins_leader != nullptr && wins_leader == era_leader && wins_leader == k_leader &&
            club_of(*wins_leader) != nullptr) {
            player_services().send_honour_news(HONOUR_PITCHING_TRIPLE_CROWN, *wins_leader, club_of(*wins_leader),
                                               this, s);
        }
        if (avg_leader != nullptr && club_of(*avg_leader) != nullptr) {
            // The batting triple crown takes the place of the title news, since it includes the
            // title. A leader who already had the .400 news gets no title news either, but he can
            // still get the crown's.
            if (avg_leader == hr_leader && avg_leader == rbi_leader) {
                player_services().send_honour_news(HONOUR_BATTING_TRIPLE_CROWN, *avg_leader, club_of(*avg_leader),
                                                   this, s);
            } else if (!avg_leader_hit_400) {
                player_services().send_honour_news(HONOUR_BATTING_TITLE, *avg_leader, club_of(*avg_leader), this, s);
            }
        }
    }
}
