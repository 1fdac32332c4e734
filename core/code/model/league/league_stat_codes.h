// The statistic codes of the leader lists and team ranks (batting 501-537, pitching 601-669, fielding
// 701-720): their direction, which need a minimum of playing time, and a player's or team's figure for a
// code from the scratch (player) or season (team) totals; and the 58 categories of the season's leader
// records (PLAYER_LEAGUE_LEADER::category is the index).
#pragma once

#include <cstdint>

class PLAYER;
class TEAM;

constexpr int32_t SEASON_LEADER_CATEGORIES = 58;

// The kind of a code.
inline bool is_batting_code(int32_t code) { return code >= 501 && code <= 537; }
inline bool is_pitching_code(int32_t code) { return code >= 601 && code <= 669; }
inline bool is_fielding_code(int32_t code) { return code >= 701 && code <= 720; }
// The batting and pitching rates that the team and history lists hold to a minimum of playing time.
inline bool is_batting_rate_code(int32_t code) { return (code >= 526 && code <= 528) || (code >= 530 && code <= 533); }
inline bool is_pitching_rate_code(int32_t code) {
    return code == 605 || code == 634 || (code >= 637 && code <= 649);
}
// A code of the three kinds that names a figure of the statistics totals.
inline bool stat_code_has_figure(int32_t code) {
    switch (code) {
        case 523: case 537: case 621: case 635: case 636: case 669: case 718:
            return false;
        default:
            return is_batting_code(code) || is_pitching_code(code) || is_fielding_code(code);
    }
}

// Lower is better (sorted ascending); the teams' list adds the counts a pitching staff allows and the
// batters' strikeouts.
bool is_ascending_stat_code(int32_t code, bool for_teams);
// A rate that needs a minimum of playing time for the qualified lists.
bool is_qualifier_stat_code(int32_t code);
// The figure of a batting or pitching code from the player's scratch totals (innings as whole innings
// plus a tenth per further out); false (0) for a code without a figure.
bool get_player_stat_figure(int32_t code, const PLAYER& player, double& value);
// The same from the team's season totals.
bool get_team_stat_figure(int32_t code, const TEAM& team, double& value);
// The order of two players of equal figures in a leader list: last name, then first name, byte by byte.
int32_t compare_leader_names(const PLAYER& a, const PLAYER& b);
// The statistic code of a leader category (0..57); 0 outside.
int32_t season_leader_category_code(int32_t category);
