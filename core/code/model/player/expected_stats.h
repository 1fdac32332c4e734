// The conversion curves between rating blocks and expected season lines, the velocity and ground-ball curves,
// and the park adjustments of lines and seasons.
//
// A batting or pitching block becomes the season line such a player is
// expected to produce (per 550 at bats unless another count is given), and a
// line becomes ratings again. Every rounding is half away from zero.
#pragma once

#include <cstdint>

#include "model/player/rating_sets.h"

class BASIC_BATTING_STATS;
class BASIC_PITCHING_STATS;
class PARK;

// An expected (or season) batting line; counts are per season, not per game.
struct batting_line {
    double avg = 0.0;
    double obp = 0.0;
    double slg = 0.0;
    double babip = 0.0;
    double hits = 0.0;
    double doubles = 0.0;
    double triples = 0.0;
    double home_runs = 0.0;
    double walks = 0.0;
    double strikeouts = 0.0;
    double hit_by_pitch = 0.0;
    double at_bats = 0.0;
    double plate_appearances = 0.0;
};

// An expected (or season) pitching line, everything against the pitcher.
struct pitching_line {
    double at_bats = 0.0;
    double batters_faced = 0.0;
    double hits = 0.0;
    double innings = 0.0;
    double era = 0.0;
    double avg = 0.0;
    double home_runs = 0.0;
    double walks = 0.0;
    double strikeouts = 0.0;
    double hit_batsmen = 0.0;
    double balks = 0.0;
    double wild_pitches = 0.0;
    double babip = 0.0;
};

// The factors of a ballpark that scale lines (1.0 neutral): hits and home runs
// for left- and right-handed batters, doubles and triples.
struct PARK_FACTORS {
    double avg_l = 1.0;
    double avg_r = 1.0;
    double d = 1.0;
    double t = 1.0;
    double hr_l = 1.0;
    double hr_r = 1.0;
};

// The ballpark's factors as they are stored.
PARK_FACTORS park_factors_of(const PARK& park);

// --- Batting ------------------------------------------------------------------

// The line expected from the block over at_bats at bats (the player's true
// speed sets the triples unless ignore_speed). A block whose `babip` is 0 gets
// one first, from its contact rating; otherwise contact does not enter.
void compute_expected_batting_stats(BATTING_RATINGS& block, const PLAYER_RATINGS& ratings, int32_t at_bats,
                                    bool ignore_speed, batting_line& line);

// The ratings that a line gives, its counts taken as per 550 at bats. The
// line's `babip` is recomputed first (recompute_line_babip).
void compute_batting_ratings_from_stats(batting_line& line, BATTING_RATINGS& block);

// A line with 0 at bats gets 550; then `babip` = (hits - home runs) /
// (at bats - strikeouts - home runs), 0 when that divisor is 0.
void recompute_line_babip(batting_line& line);

// --- Pitching -----------------------------------------------------------------

// The line expected from the block over at_bats at bats against, with the
// league's `babip`. skip_personal_babip leaves out the player's own babip
// adjustments (pitch mix, height, ground-ball tendency, hand);
// home_runs_from_movement takes the home runs from movement alone.
void compute_expected_pitching_stats(const PITCHING_RATINGS& block, const PLAYER_RATINGS& ratings,
                                     const PLAYER_PROFILE& profile, int32_t at_bats, bool skip_personal_babip,
                                     bool home_runs_from_movement, double league_babip, pitching_line& line);

// The ratings that a line gives (per 550 at bats against). The pitches of the
// array are rated anew so that they give `stuff` = the line's strikeouts,
// and `stuff` is what the re-rated array gives.
void compute_pitching_ratings_from_stats(const pitching_line& line, PITCH_RATINGS& pitches,
                                         PLAYER_RATINGS& ratings, const PLAYER_PROFILE& profile,
                                         PITCHING_RATINGS& block);

// The `ground_fly` value from two positive figures (the caller's home-run
// rate and its reference): 54 for equal figures, 35..75, then moved by the
// personal number c (-3..+3). A figure that is not positive counts as even.
int32_t compute_groundball_tendency(const PLAYER_PROFILE& profile, double x, double y);

// The `velocity` grade 2..20 from a strikeout figure and the personal numbers.
int32_t compute_velocity_rating(const PLAYER_PROFILE& profile, double strikeouts);

// --- Parks --------------------------------------------------------------------
// A divisor that is not positive leaves its count unchanged.

// The park on the counts alone, rates left as they were: a batting line's hits
// and home runs by the factors for the batter's hand, its doubles and triples;
// a pitching line's home runs by half the home-run factor's effect.
void apply_park_to_batting_counts(batting_line& line, const PARK_FACTORS& park, bool left_handed_batter);
void apply_park_to_pitching_home_runs(pitching_line& line, const PARK_FACTORS& park, bool left_handed_batter);

// Scales a batting line by the park's factors for the batter's hand.
void apply_park_to_batting_line(batting_line& line, const PARK_FACTORS& park, bool left_handed_batter);

// Scales a pitching line's home runs by the park (half the factor's effect),
// then recomputes hits with the given babip, the average, innings and `era`.
void apply_park_to_pitching_line(pitching_line& line, bool left_handed_batter, double babip,
                                 const PARK_FACTORS& park);

// Removes the park's effect from a batter's season line (bats from the profile).
void neutralize_batting_line(batting_line& line, const PARK_FACTORS& park, const PLAYER_PROFILE& profile);

// Removes the park's effect from a pitcher's season line (throws from the profile).
void neutralize_pitching_line(pitching_line& line, const PARK_FACTORS& park, const PLAYER_PROFILE& profile);

// Removes the park's effect from a season batting record: hits, doubles,
// triples and home runs, each rounded and kept inside its field's range.
void neutralize_batting_season(BASIC_BATTING_STATS& season, const PARK_FACTORS& park,
                               const PLAYER_PROFILE& profile);

// Removes the park's effect from a season pitching record: hits, home runs and
// strikeouts, each rounded and kept inside its field's range.
void neutralize_pitching_season(BASIC_PITCHING_STATS& season, const PARK_FACTORS& park,
                                const PLAYER_PROFILE& profile);
