// A pitcher's repertoire: the stuff his pitches give, the generator that chooses and rates pitches, and the
// repertoire text.
//
// A pitcher's `stuff` is not kept on its own: it follows from the pitches he
// throws, their ratings and his velocity grade.
#pragma once

#include <cstdint>

#include "model/player/rating_sets.h"
#include "zirk/zirk_string.h"

// One pitch of the working list of the stuff rule and the generator.
struct pitch_entry {
    int32_t kind = -1;     // PITCH_TYPE code, -1 empty
    double rating = -1.0;  // -1.0 when empty
    double share = 0.0;    // the generator's weight of the pitch (0: none yet)
    double level = 0.0;    // the generator's level when the pitch was last rated
};
// The pitches of a working list by rating: the flag set puts the lowest first, clear the highest; no tie-break.
int16_t compare_value_entries(const pitch_entry* a, const pitch_entry* b, int32_t flag);

// How many of the 12 true pitches (with talents: true pitch talents) are not 0.
int32_t count_pitch_types(const PLAYER_RATINGS& ratings, bool talents);

// The rounded mean of the non-zero true pitch ratings (with initial: of the
// initial pitch talents); 0 when there are none.
int32_t get_average_pitch_rating(const PLAYER_RATINGS& ratings, bool initial);

// The `stuff` 1..255 that the pitch array gives with a velocity grade, in
// starter weighting or (reliever) reliever weighting.
int32_t compute_stuff_from_pitches(int32_t velocity_grade, const PITCH_RATINGS& pitches, bool reliever);
// The same with the player's true velocity grade.
int32_t compute_stuff_from_pitches(const PLAYER_RATINGS& ratings, const PITCH_RATINGS& pitches,
                                   bool reliever);

// Fills pitches. With choose set it decides which pitches the player throws
// (from his personal numbers, birth year, ground-ball tendency and velocity;
// a knuckleballer's true velocity grade becomes 2..4) and rates them; without
// it, it keeps the non-zero pitches of the array and rates them anew in the
// proportions of their ratings. Either way the ratings rise in steps until
// the starter-weighted stuff reaches wanted_stuff, 255, or every pitch is at
// 255. role 0 means the player's own role; short_relief asks for a short
// reliever's repertoire. A player who is no pitcher (pitching experience 50
// or less and stamina 10 or less) gets a fastball rated 1 and nothing else.
void choose_pitch_repertoire(PLAYER_RATINGS& ratings, const PLAYER_PROFILE& profile, PITCH_RATINGS& pitches,
                             bool choose, int32_t role, bool short_relief, double wanted_stuff);

// The names of the true pitches, best first ("fastball slider and curveball");
// with best_only the first name alone; empty without pitches.
ZIRK_STRING get_repertoire_text(const PLAYER_RATINGS& ratings, bool best_only);
