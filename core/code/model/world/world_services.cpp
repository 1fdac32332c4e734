// World services: normalising the evaluation weights and walking the schedule list for a team's games.
#include "model/world/world_services.h"

#include "model/world/scheduled_game.h"

namespace {

// x * 100 / sum rounded to the nearest whole number, halves up (both are
// never negative).
uint8_t scaled_weight(int32_t weight, int32_t sum) {
    // Adding half the divisor before dividing does the rounding in whole numbers: weight 1 of sum
    // 8 is 12.5 percent, and (200 + 8) / 16 gives 13. The sum must not be 0. A weight never
    // exceeds the sum, so the result is at most 100 and fits the byte.
    return static_cast<uint8_t>((weight * 200 + sum) / (2 * sum));
}

// The time of day is left out, so both games of a doubleheader match.
bool same_day(const SCHEDULED_GAME& game, const CALENDAR_DATE& date) {
    return game.day == date.day && game.month == date.month && game.year == date.year;
}

// The game at the slot when it is there and not deleted, else null.
const SCHEDULED_GAME* live_game(const PTRARRAY& games, int32_t index) {
    const SCHEDULED_GAME* game = games.get_as<SCHEDULED_GAME>(index);
    return game != nullptr && game->deleted == 0 ? game : nullptr;
}

// The day before: the last day of the month before when the day drops below 1.
void step_back_one_day(CALENDAR_DATE& date) {
    // The parts are worked out in 32 bits and narrowed only at the end, when they form a real day
    // again.
    int32_t day = date.day - 1;
    int32_t month = date.month;
    int32_t year = date.year;
    if (day < 1) {
        if (--month < 1) {
            month = 12;
            --year;
        }
        // Month and year must be stepped back first, since the length is that of the new month: 1
        // March 2024 becomes 29 February, and 1 January 2024 becomes 31 December 2023.
        day = get_days_in_month(year, month);
    }
    date.day = static_cast<int8_t>(day);
    date.month = static_cast<int8_t>(month);
    date.year = static_cast<int16_t>(year);
}

}  // namespace

void normalise_evaluation_weights(uint8_t& current_year_stats_weight, uint8_t& previous_year_stats_weight,
                                  uint8_t& two_years_ago_stats_weight, uint8_t& ratings_weight) {
    // Added up as int32_t, because four bytes can reach 1020.
    const int32_t sum = current_year_stats_weight + previous_year_stats_weight + two_years_ago_stats_weight +
                        ratings_weight;
    if (sum == 100) return;
    // With all weights 0 there is nothing to scale and the division would fail, so a fixed split
    // that adds up to 100 is used.
    if (sum == 0) {
        current_year_stats_weight = 50;
        previous_year_stats_weight = 15;
        two_years_ago_stats_weight = 5;
        ratings_weight = 30;
        return;
    }
    // The sum was taken before the first weight is overwritten, so all four are scaled by the same
    // divisor. Weights 1, 1, 1 and 0 become 33, 33, 33 and 0, which add up to 99.
    current_year_stats_weight = scaled_weight(current_year_stats_weight, sum);
    previous_year_stats_weight = scaled_weight(previous_year_stats_weight, sum);
    two_years_ago_stats_weight = scaled_weight(two_years_ago_stats_weight, sum);
    ratings_weight = scaled_weight(ratings_weight, sum);
}

// The first match in list order wins, even when the team plays twice that day. home is written
// only when a game is found, so a caller must not read it after a result of 0.
int32_t find_team_game_on_date(const PTRARRAY& scheduled_games, const CALENDAR_DATE& date, int32_t team_id,
                               uint8_t& home) {
    for (int32_t i = 0; i < scheduled_games.get_count(); ++i) {
        const SCHEDULED_GAME* game = live_game(scheduled_games, i);
        if (game == nullptr || !same_day(*game, date)) continue;
        if (game->home_team == team_id) {
            home = 1;
            return game->away_team;
        }
        if (game->away_team == team_id) {
            home = 0;
            return game->home_team;
        }
    }
    return 0;
}

int32_t find_previous_opponent(const PTRARRAY& scheduled_games, const CALENDAR_DATE& date, int32_t team_id,
                               uint8_t& home) {
    // An unset date cannot be stepped back; searching it would only match
    // games without a date.
    if (!date.is_set()) return 0;
    CALENDAR_DATE day = date;
    // The nearest day is searched first, so the first hit belongs to the latest day with a game.
    // From 15 June the search covers 14 June back to 5 June.
    for (int32_t step = 0; step < 10; ++step) {
        step_back_one_day(day);
        if (!day.is_set()) return 0;
        const int32_t opponent = find_team_game_on_date(scheduled_games, day, team_id, home);
        if (opponent != 0) return opponent;
    }
    return 0;
}

// Looks back for the team's previous opponent to decide whether today's game opens a series, then
// walks forward day by day to count its games.
void get_series_starting_today(const PTRARRAY& scheduled_games, const CALENDAR_DATE& today, int32_t league_id,
                               int32_t team_id, int32_t& home_id, int32_t& away_id, int32_t& games) {
    home_id = 0;
    away_id = 0;
    games = 0;
    uint8_t previous_home = 0;
    // previous_home keeps its 0 when no earlier game turns up; previous is then 0 as well, so
    // today's game against a real team counts as new.
    const int32_t previous = find_previous_opponent(scheduled_games, today, team_id, previous_home);

    for (int32_t i = 0; i < scheduled_games.get_count() && games == 0; ++i) {
        const SCHEDULED_GAME* game = live_game(scheduled_games, i);
        if (game == nullptr || game->league_id != league_id || game->game_type == GT_SPRING ||
            !same_day(*game, today)) {
            continue;
        }
        // A game continues the meeting before it when it is against the same
        // opponent at the same park.
        const bool new_series = (game->home_team == team_id && (game->away_team != previous || previous_home == 0)) ||
                                (game->away_team == team_id && (game->home_team != previous || previous_home == 1));
        if (!new_series) continue;
        home_id = game->home_team;
        away_id = game->away_team;
        // Also ends the loop, so the first game that opens a series fixes the home and away teams.
        games = 1;
    }
    if (games == 0) return;

    CALENDAR_DATE day = today;
    for (int32_t ahead = 1; ahead <= 11; ++ahead) {
        day.add_days(1);
        for (int32_t i = 0; i < scheduled_games.get_count(); ++i) {
            const SCHEDULED_GAME* game = live_game(scheduled_games, i);
            if (game == nullptr || game->league_id != league_id || !same_day(*game, day)) continue;
            // The teams must meet with the same one at home. Each such game counts, so a
            // doubleheader adds two.
            if (game->home_team == home_id && game->away_team == away_id) {
                ++games;
                continue;
            }
            const bool involves_either = game->home_team == home_id || game->away_team == home_id ||
                                         game->home_team == away_id || game->away_team == away_id;
            if (involves_either) break;
        }
    }
}

int16_t count_team_games(const PTRARRAY& scheduled_games, int32_t team_id, int16_t game_type, int32_t side) {
    // Without this, games whose team field holds 0 would be counted for a team that does not
    // exist.
    if (team_id == 0) return 0;
    int16_t count = 0;
    for (int32_t i = 0; i < scheduled_games.get_count(); ++i) {
        const SCHEDULED_GAME* game = live_game(scheduled_games, i);
        if (game == nullptr || (game_type != -1 && game->game_type != game_type)) continue;
        const bool at_home = game->home_team == team_id;
        const bool away = game->away_team == team_id;
        // Side 1 rules out the second test and side 0 the first, while -1 leaves both open. A game
        // adds at most one.
        if ((at_home && side != 0) || (away && side != 1)) ++count;
    }
    return count;
}

CALENDAR_DATE get_league_first_game_date(const PTRARRAY& scheduled_games, int32_t league_id) {
    CALENDAR_DATE first;
    bool found = false;
    int32_t best_day = 0, best_month = 0, best_year = 0;
    for (int32_t i = 0; i < scheduled_games.get_count(); ++i) {
        const SCHEDULED_GAME* game = live_game(scheduled_games, i);
        if (game == nullptr || game->league_id != league_id) continue;
        // A larger year would not fit the int16_t of the returned date.
        const int32_t year = game->year <= 32767 ? game->year : 0;
        const int32_t month = game->month >= 1 && game->month <= 12 ? game->month : 0;
        // Uses the year and month already checked, so 31 April is compared as day 0 of April,
        // ahead of 1 April.
        const int32_t day = game->day >= 1 && game->day <= get_days_in_month(year, month) ? game->day : 0;
        // Year decides first, then month, then day: 30 March comes before 2 April although its day
        // number is higher.
        const bool earlier = !found || year < best_year || (year == best_year && month < best_month) ||
                             (year == best_year && month == best_month && day < best_day);
        if (earlier) {
            best_day = day;
            best_month = month;
            best_year = year;
            found = true;
        }
    }
    // A flag is needed because zeros in the best date can come from a real game with out-of-range
    // parts.
    if (!found) return first;
    first.day = static_cast<int8_t>(best_day);
    first.month = static_cast<int8_t>(best_month);
    first.year = static_cast<int16_t>(best_year);
    return first;
}
