// The steps of the random player generator that only the generator runs: position and role, birth date and
// age, the talent band, the batting and pitching lines and their conversion into ratings, the two-way
// decision.
#pragma once

#include <cstdint>
#include <memory>

#include "development/player_generator.h"
#include "model/player/expected_stats.h"
#include "zirk/calendar_date.h"

class DATABASE;

// The tables hold the lines of real seasons by percentile, and a season's line lies off its player's talent by
// the chance of the season's 550 at bats as well: the spread of the lines is the talent's spread and the
// chance's together. A new player's line is his talent, so his distance from the table's mean is narrowed
// to the talent's share of the spread, sqrt(1 - chance's variance / the table's variance), the chance's
// variance that of a count over 550 at bats at the table's mean rate (the game's own draws add the season's
// chance back).
struct TABLE_SPREAD {
    double mean = 0.0;
    double talent_share = 1.0;
    double talent(double value) const { return mean + (value - mean) * talent_share; }
};
class LEAGUE;
class NATION;
class PLAYER;

// Everything one create_random_player call works with.
struct GENERATOR_CALL {
    GENERATOR_CALL(DATABASE& owner, PLAYER& made) : database(owner), player(made) {}

    DATABASE& database;
    PLAYER& player;
    int32_t mode = CREATION_PROFESSIONAL;
    LEAGUE* league = nullptr;
    NATION* nation = nullptr;
    bool low_band = false;
    bool fill_in = false;
    bool amateur_history = false;
    CALENDAR_DATE today;  // the world's date
    GENERATOR_STATE state;
    RATING_INPUTS inputs;
};

// create_random_player, also handing back the state the steps shared (the
// talent band, the two-way decision).
std::unique_ptr<PLAYER> create_random_player_and_state(int32_t position_request, DATABASE& database,
                                                       int32_t mode, LEAGUE* league, NATION* nation,
                                                       bool low_band, bool fill_in, bool amateur_history,
                                                       GENERATOR_STATE& final_state);

// Position and role from the request (0 random, 1 pitcher of a random role,
// 11..13 that role, 2..10 that position).
void draw_position_and_role(int32_t request, PLAYER& player);
// A pitcher's role: 54 starters, 59 middle relievers, 7 closers in 120.
uint8_t draw_pitcher_role();

// The birth date, the age, and for prospects the college and draft flags.
void generate_birth_date(GENERATOR_CALL& call);
// Free agents and professionals: the league level's age caps, then the experience.
void apply_age_caps_and_experience(GENERATOR_CALL& call);

// The two-way decision (the low band of a long draft for a prospect first).
void decide_two_way(GENERATOR_CALL& call);

// This player's talent band: the batting draw, then for pitchers and
// two-way players the pitching draw, which replaces it.
void draw_talent_band(const PLAYER& player, GENERATOR_STATE& state, bool low_band);

// The batting line drawn from the tables, before the adjustments.
struct DRAWN_BATTING_LINE {
    int32_t avg = 0;  // thousandths
    int32_t doubles = 0;
    int32_t home_runs = 0;
    int32_t walks = 0;
    int32_t strikeouts = 0;
    int32_t hit_by_pitch = 0;
    int32_t avg_percentile = 0;
};
DRAWN_BATTING_LINE draw_batting_line(const PLAYER& player, const GENERATOR_STATE& state);
// The true overall and potential batting blocks from a drawn line.
void generate_player_batting_ratings(PLAYER& player, const RATING_INPUTS& inputs,
                                     const GENERATOR_STATE& state);

// The table values of the position player's line (position 2..9; the
// designated hitter takes first base).
int32_t average_from_table(int32_t position, int32_t percentile);
int32_t doubles_from_table(int32_t position, int32_t percentile);
int32_t home_runs_from_table(int32_t position, int32_t percentile);
int32_t walks_from_table(int32_t percentile);
int32_t strikeouts_from_table(int32_t percentile);
int32_t hit_by_pitch_from_table(int32_t percentile);
// Drawn strikeouts below 130 are lifted by a tenth.
int32_t lift_low_strikeouts(int32_t strikeouts);
// The table row (1-based) a percentile falls in, for the checks of the tables.
int32_t average_row(int32_t position, int32_t percentile);
int32_t doubles_row(int32_t position, int32_t percentile);
int32_t hit_by_pitch_row(int32_t percentile);

// The pitching line drawn from the tables of the role, before the adjustments.
struct DRAWN_PITCHING_LINE {
    int32_t strikeouts = 0;
    int32_t walks = 0;
    int32_t home_runs = 0;
    int32_t k_percentile = 0;
    int32_t bb_percentile = 0;
    int32_t hr_percentile = 0;
};
DRAWN_PITCHING_LINE draw_pitching_percentiles(const GENERATOR_STATE& state);
int32_t pitcher_strikeouts_from_table(int32_t role, int32_t percentile);
int32_t pitcher_walks_from_table(int32_t role, int32_t percentile);
int32_t pitcher_home_runs_from_table(int32_t role, int32_t percentile);
int32_t pitcher_strikeouts_row(int32_t role, int32_t percentile);
int32_t pitcher_walks_row(int32_t role, int32_t percentile);
int32_t pitcher_home_runs_row(int32_t role, int32_t percentile);
// The true overall and potential pitching blocks, the pitches, ground-ball
// tendency and velocity.
void generate_player_pitching_ratings(PLAYER& player, const RATING_INPUTS& inputs,
                                      const GENERATOR_STATE& state);

// The line-level equivalency and block operations of the rating steps.
void apply_equivalencies_to_expected_batting(batting_line& line, const EQUIVALENCIES& equivalencies);
void scale_batting_ratings_block(BATTING_RATINGS& block, const CREATION_MODIFIERS& modifiers);
void cap_batting_ratings_block(const EQUIVALENCIES& equivalencies, BATTING_RATINGS& block,
                               const BATTING_RATINGS& targets);

// The injury-proneness class of a draw.
int32_t injury_proneness_class(int32_t draw, bool durable);
// The height in inches of a position for the draw e (before the inch losses).
int32_t height_in_inches(int32_t position, int32_t e);
