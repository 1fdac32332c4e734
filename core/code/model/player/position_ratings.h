// Defensive position ratings, the best position along the defensive spectrum, the double-play skill and the
// starter grade.
//
// The operations are PLAYER members (declared in model/player.h):
//   get_position_rating (play_weights, use_experience, position): 0..~250
//     from the true fielding block; with play_weights the weight set of the
//     game simulation; with use_experience scaled by the experience at the
//     position / 200. A player who fails the position's gate rates 0; one
//     whose computed rating is 0 or less rates 1 when his experience there
//     is 100 or more. Positions outside 1..9 rate 0.
//   get_position_rating_current (position, use_experience): the same from
//     the shown block, always the normal weights; its catcher gate asks
//     experience 50 or more whatever use_experience says.
//   get_best_position: 1 for a pitcher; else the cached answer, or the best
//     rated position weighed along the spectrum C, SS, 2B, CF, 3B, RF, LF,
//     1B against the listed position; a listed position of 0 becomes 3 first.
//     The answer is kept in best_position_cache; with what it was worked out
//     from, in best_position_basis, which gives it back once the cache is let
//     go while the fielding ratings, experience and position stand.
//   get_turn_doubleplay_rating: the true turn_doubleplay rating scaled by
//     the experience at game_position / 200 (1..9; other positions 1.0).
//   get_starter_grade (league_id, use_potential): 0..4; above 2 the pitcher
//     can start. League 0 is the player's own.
#pragma once

#include <cstdint>

struct FIELDING_RATINGS;

// Starter grades above this one can start.
constexpr int32_t STARTER_GRADE_CAN_START = 2;

// The rating a fielding block earns at a position, as described above;
// shown_gate selects the catcher gate of the shown block. experience holds
// the ten experience bytes by position.
int32_t rate_fielding_position(const FIELDING_RATINGS& ratings, const uint8_t (&experience)[10],
                               bool play_weights, bool use_experience, bool shown_gate, int32_t position);

// The game's ratings of the positions 1..9 with the play weights, with and without the experience scale
// (rate_fielding_position(ratings, experience, true, true/false, false, position)); each position's
// value is worked out once for both. Slot 0 is left as it is.
void rate_game_positions(const FIELDING_RATINGS& ratings, const uint8_t (&experience)[10],
                         int16_t (&with_experience)[10], int16_t (&without_experience)[10]);
