// PLAYER: how well known a player is nationally and with his own team's fans.
#include <algorithm>
#include <type_traits>

#include "model/league/league.h"
#include "model/league/value_ranking.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/player/player_morale_codes.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"

namespace {

// Upper end of the scale for both computed scores. Clamping to it also keeps the rounded result
// within the uint8_t fields.
constexpr int32_t MOST_POPULAR = 6;

bool regular_season_split(int32_t split) { return split == 0 || split == STATS_SPLIT_OVERALL; }

// Games, starts and saves of his regular-season pitching lines of a year.
struct PITCHING_SEASON {
    int32_t g = 0;
    int32_t gs = 0;
    int32_t s = 0;
};

// Adds up all matching lines, so a year spread over several lines counts as a whole. Without a
// matching line the zeros remain, and popularity_code takes g == 0 as the sign to look elsewhere.
PITCHING_SEASON pitching_season(const PLAYER& player, int32_t year) {
    PITCHING_SEASON season;
    for (int32_t i = 0; i < player.lists().season_pitching_lines.get_count(); ++i) {
        const auto* line = player.lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(i);
        if (line == nullptr || line->year != year || !regular_season_split(line->split_id)) continue;
        season.g += line->g;
        season.gs += line->gs;
        season.s += line->s;
    }
    return season;
}

// The fielding position 2..9 with the most games in the year; 0 without games.
int32_t most_played_position(const PLAYER& player, int32_t year) {
    // Indexed directly by position code, which is why the array reaches up to right field; the
    // position check below keeps each index inside it.
    int32_t games[POSITION_RIGHT_FIELD + 1] = {};
    for (int32_t i = 0; i < player.lists().season_fielding_lines.get_count(); ++i) {
        const auto* line = player.lists().season_fielding_lines.get_as<BASIC_FIELDING_STATS>(i);
        if (line != nullptr && line->year == year && line->position >= POSITION_CATCHER &&
            line->position <= POSITION_RIGHT_FIELD)
            games[line->position] += line->g;
    }
    // The strict comparison keeps the lower position code on a tie and never selects a position
    // without games.
    int32_t best = 0;
    for (int32_t p = POSITION_CATCHER; p <= POSITION_RIGHT_FIELD; ++p)
        if (games[p] > (best != 0 ? games[best] : 0)) best = p;
    return best;
}

// The valuation code he is ranked under in the top league's season.
int32_t popularity_code(const PLAYER& player, const LEAGUE& top) {
    const int32_t year = top.season_year;
    if (player.position == POSITION_PITCHER) {
        PITCHING_SEASON season = pitching_season(player, year);
        // Without games this season, for instance before it has begun, the previous year decides.
        if (season.g == 0) season = pitching_season(player, year - 1);
        if (season.g > 0) {
            // Of 30 games, 16 starts make a starter but 15 do not. Otherwise saves decide: 19 in
            // 60 games exceed the share of 0.3 and make a closer, while 18 do not.
            if (season.gs > 0.5 * season.g) return PITCHER_ROLE_STARTER;
            return static_cast<double>(season.s) / season.g > 0.3 ? PITCHER_ROLE_CLOSER
                                                                  : PITCHER_ROLE_RELIEVER;
        }
        // Without games in either year, the starter grade is asked first and the assigned role
        // only afterwards.
        if (player.get_starter_grade(top.league_id, false) >= 3) return PITCHER_ROLE_STARTER;
        return player.role == PITCHER_ROLE_CLOSER ? PITCHER_ROLE_CLOSER : PITCHER_ROLE_RELIEVER;
    }
    int32_t code = most_played_position(player, year);
    if (code == 0) code = most_played_position(player, year - 1);
    // A designated hitter without fielding games is ranked among the first basemen, since the
    // fielding search covers only positions 2..9.
    if (code == 0)
        code = player.position == POSITION_DESIGNATED_HITTER ? int32_t{POSITION_FIRST_BASE} : player.position;
    return code;
}

// The popularity a pick of the first round brings a player nobody has seen play.
int32_t draft_popularity(const PLAYER& player) {
    // The first pick gives 4, picks 2 to 10 give 3, picks 11 to 20 give 2 and the rest of the
    // first round 1. Later rounds and undrafted players get 0.
    if (player.draft_round != 1) return 0;
    if (player.draft_pick == 1) return 4;
    if (player.draft_pick <= 10) return 3;
    return player.draft_pick <= 20 ? 2 : 1;
}

bool is_top_level(int32_t league_id) {
    const LEAGUE* league = lookups().league(league_id);
    return league != nullptr &&
           (league->league_level == LEAGUE_LEVEL_MAJOR || league->league_level == LEAGUE_LEVEL_INTERNATIONAL);
}

}  // namespace

// Works out a target score from his value rank, his character, career marks and awards, then moves
// the stored popularity toward it by one step at most. A locked player is left untouched, and a
// suspended one is set to disliked at once.
void PLAYER::update_national_popularity() {
    if (lock_popularity != 0) return;
    if (suspension_count != 0) {
        national_pop = POPULARITY_DISLIKED;
        return;
    }
    const int32_t before = national_pop;
    const LEAGUE* top = find_top_league(lookups().world());
    if (top == nullptr) return;
    const int32_t code = popularity_code(*this, *top);
    // Tells pitcher roles from fielding positions by number alone, so the role codes must stay
    // above the position codes that popularity_code can return.
    const bool pitcher_code = code >= PITCHER_ROLE_STARTER;

    // A player without major league days needs a career to be ranked.
    if (mlb_service_days == 0) {
        bool has_career = false;
        for (int32_t level : {LEAGUE_LEVEL_MAJOR, LEAGUE_LEVEL_INTERNATIONAL}) {
            if (pitcher_code) {
                // The totals are read through pitching_stats() right after the call that sums
                // them, so the pair must stay in this order. The batting branch works the same
                // way.
                sum_career_pitching_stats(0, STATS_SPLIT_OVERALL, level, 0);
                has_career = pitching_stats().g > 0;
            } else {
                sum_career_batting_stats(0, STATS_SPLIT_OVERALL, 0, level, 0);
                has_career = batting_stats().g > 0;
            }
            if (has_career) break;
        }
        if (!has_career) {
            // This assigns the draft value directly, without the one-step limit that applies to
            // ranked players.
            national_pop = static_cast<uint8_t>(draft_popularity(*this));
            return;
        }
    }

    const VALUE_RANK rank = rank_value_in_league_position(top->league_id, values.overall_value, code);
    // Each class is worth a whole point and each step a twentieth: class 5 with step 10 gives 4 +
    // 0.5 = 4.5.
    double e = (rank.value_class - 1) + rank.step / 20.0;
    const int32_t r1 = personal_number_a;
    const int32_t r2 = personal_number_b;
    // The personal numbers serve as fixed dice, so the outcome is the same on each update. Here
    // three of four remainders take the deduction; a starter with number 7 escapes it because 7 %
    // 4 is 3.
    if (code == PITCHER_ROLE_STARTER && r1 % 4 != 3) e -= 1.5;
    if (code == PITCHER_ROLE_CLOSER && r1 % 4 != 3) e -= 1.0;
    if (code == PITCHER_ROLE_RELIEVER && r1 % 11 != 2) e -= 1.5;
    // From 4.5, an even r2 leaves 3.0 and an odd one 2.5.
    double level = e - 1.5 - 0.5 * (r2 % 2);
    if (rank.value_class >= 6 && r1 % 2 == 1) level += 1.0;
    // A trait of 100 is neutral. Work ethic 150, intelligence 130, leadership 130 and greed 120
    // add 0.5 + 0.1 + 0.1 - 0.1 = 0.6.
    double u = level + (personality_work_ethic - 100) / 100.0 + (personality_intelligence - 100) / 300.0 +
               (personality_leader - 100) / 300.0 - (personality_greed - 100) / 200.0;

    // Career marks at the top level.
    if (pitcher_code) {
        // Summed again for the major level, because the career check above is skipped for players
        // with service days and may have ended on the international level.
        sum_career_pitching_stats(0, STATS_SPLIT_OVERALL, LEAGUE_LEVEL_MAJOR, 0);
        const int32_t wins = pitching_stats().w;
        // Only the highest band reached counts, and its bound must be exceeded: 260 wins add 1.0,
        // and exactly 300 still add 1.0. The saves bonus comes on top.
        if (wins > 300)
            u += 1.5;
        else if (wins > 250)
            u += 1.0;
        else if (wins > 200)
            u += 0.5;
        else if (wins > 150)
            u += 0.3;
        const int32_t saves = pitching_stats().s;
        if (saves > 600)
            u += 1.5;
        else if (saves > 500)
            u += 1.0;
        else if (saves > 400)
            u += 0.5;
    } else {
        sum_career_batting_stats(0, STATS_SPLIT_OVERALL, 0, LEAGUE_LEVEL_MAJOR, 0);
        const int32_t hits = batting_stats().h;
        if (hits > 3000)
            u += 1.0;
        else if (hits > 2500)
            u += 0.5;
        else if (hits > 2000)
            u += 0.3;
        // Home runs add to the hits bonus: 3100 hits and 510 home runs bring 1.0 + 1.0 = 2.0.
        const int32_t home_runs = batting_stats().hr;
        if (home_runs > 600)
            u += 1.5;
        else if (home_runs > 500)
            u += 1.0;
        else if (home_runs > 400)
            u += 0.5;
        else if (home_runs > 300)
            u += 0.3;
    }
    // Each award counts separately, so three all-star selections add 0.9. Awards from other league
    // levels are ignored.
    for (int32_t i = 0; i < lists().awards.get_count(); ++i) {
        const PLAYER_AWARD* award = lists().awards.get_as<PLAYER_AWARD>(i);
        if (award == nullptr || !is_top_level(award->league_id)) continue;
        switch (award->award_id) {
            case AWARD_PITCHER_OF_THE_YEAR:
            case AWARD_HITTER_OF_THE_YEAR:
                u += 0.4;
                break;
            case AWARD_ROOKIE_OF_THE_YEAR:
            case AWARD_ALL_STAR:
                u += 0.3;
                break;
            case AWARD_DEFENSE:
                u += 0.2;
                break;
            default:
                break;
        }
    }

    const int32_t computed = round_to_int(std::clamp(u, 0.0, static_cast<double>(MOST_POPULAR)));
    // A stored 0 takes the computed value at once. Otherwise 3 with a target of 6 becomes 4, and 3
    // with a target of 1 becomes 2. A stored 1 does not fall back to 0, since that would allow
    // another jump.
    int32_t after = before;
    if (before == 0)
        after = computed;
    else if (before < computed)
        after = before + 1;
    else if (computed < before && before > 1)
        after = before - 1;
    national_pop = static_cast<uint8_t>(after);
}

// Starts from the national popularity and adjusts it for performance, character and history with
// the present team. It reads national_pop as stored, so the national update has to run first for
// both to agree.
void PLAYER::update_local_popularity() {
    if (lock_popularity != 0) return;
    if (team_id == 0 || suspension_count != 0) {
        local_pop = national_pop;
        return;
    }
    double c = national_pop;
    const TEAM* team = lookups().team(team_id);
    const LEAGUE* league = team != nullptr ? lookups().league(team->league_id) : nullptr;
    if (league != nullptr) c += compute_season_performance(league->season_year, league->league_level) / 10.0;
    const int32_t loyalty = personality_loyalty;
    const int32_t r1 = personal_number_a;
    const int32_t r2 = personal_number_b;
    // With an odd r2 loyalty only helps, so 100 adds 0.5. With an even one it can only hurt: below
    // 50 costs 1.5, unless r1 is divisible by 4.
    if (r2 % 2 == 1)
        c += loyalty / 200.0;
    else if (loyalty < 50 && r1 % 4 != 0)
        c -= 1.5;
    // Leadership breaks even at 150; a value of 50 costs a full point.
    c += personality_leader / 100.0 - 1.5;
    // These fixed quirks can add up: an r1 of 82 leaves remainder 1 by 9 and 0 by 41, which brings
    // 1.0 + 3.5 = 4.5 before the r2 terms.
    if (r1 % 9 == 1)
        c += 1.0;
    else if (r2 % 9 == 2)
        c -= 1.0;
    if (r1 % 13 == 1) c -= 1.5;
    if (r2 % 13 == 0) c += 1.5;
    if (r1 % 41 == 0) c += 3.5;
    if (r2 % 2 == 0) c -= 0.5;

    // Seasons and awards with his team.
    const auto count_seasons = [&](const PTRARRAY& lines, auto* kind) {
        using LINE = std::remove_pointer_t<decltype(kind)>;
        for (int32_t i = 0; i < lines.get_count(); ++i) {
            const LINE* line = lines.get_as<LINE>(i);
            // Only overall lines count, so further split lines of a season add nothing. Ten such
            // lines with the team are worth one point.
            if (line != nullptr && line->team_id == team_id && line->split_id == STATS_SPLIT_OVERALL) c += 0.1;
        }
    };
    if (position == POSITION_PITCHER)
        count_seasons(lists().season_pitching_lines, static_cast<BASIC_PITCHING_STATS*>(nullptr));
    else
        count_seasons(lists().season_batting_lines, static_cast<BASIC_BATTING_STATS*>(nullptr));
    for (int32_t i = 0; i < lists().awards.get_count(); ++i) {
        const PLAYER_AWARD* award = lists().awards.get_as<PLAYER_AWARD>(i);
        // Awards won with other teams do not count here, whatever fame they brought nationally.
        if (award == nullptr || award->team_id != team_id) continue;
        switch (award->award_id) {
            case AWARD_PITCHER_OF_THE_YEAR:
            case AWARD_HITTER_OF_THE_YEAR:
                // Loyalty raises the worth of each award: at loyalty 100 this one adds 0.5 + 0.2 =
                // 0.7.
                c += loyalty / 200.0 + 0.2;
                break;
            case AWARD_DEFENSE:
            case AWARD_ALL_STAR:
                c += loyalty / 200.0 + 0.1;
                break;
            case AWARD_ROOKIE_OF_THE_YEAR:
                c += loyalty / 200.0;
                break;
            default:
                break;
        }
    }
    local_pop = static_cast<uint8_t>(round_to_int(std::clamp(c, 0.0, static_cast<double>(MOST_POPULAR))));
    // The national popularity is normally a floor for the local one. Only an r1 with remainder 1
    // by 50, such as 51, lets a player be less popular at home.
    if (local_pop < national_pop && r1 % 50 != 1) local_pop = national_pop;
}
