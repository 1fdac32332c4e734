// The rating blocks, the true and shown rating sets, the split ratios and the operations that keep the vsL,
// vsR and overall blocks consistent.
//
// A rating is a byte on the normal scale 1..250; the computations here clamp
// their results to 1..255 and 0 means none (for a pitch: not thrown). Batting
// power is the one 16-bit rating (the stats conversions give 1..350).
//
// The player record owns one PLAYER_RATINGS and hands its computations the
// facts about him that live elsewhere in his record (PLAYER_PROFILE). Every
// module that changes a player's ratings ends with one of the split
// operations below:
//   - only the overall ratings set (editor, importer): derive_split_ratings;
//   - both splits set: store_split_ratios, then blend_overall_ratings;
//   - the vsL ratings changed (generation, development): apply_split_ratios.
#pragma once

#include <cstdint>

// Number of pitch kinds; a pitch kind code 1..12 (PITCH_TYPE) is index + 1.
constexpr int32_t PITCH_KIND_COUNT = 12;

// Batting block (8 bytes in memory, in this order).
struct BATTING_RATINGS {
    uint8_t contact = 0;
    uint8_t gap = 0;
    uint8_t eye = 0;
    uint8_t strikeouts = 0;  // avoiding strikeouts
    uint8_t hp = 0;          // getting hit by pitches
    uint8_t babip = 0;       // hits on balls in play
    int16_t power = 0;

    bool operator==(const BATTING_RATINGS&) const = default;
};

// Pitching block (6 bytes, in this order).
struct PITCHING_RATINGS {
    uint8_t stuff = 0;
    uint8_t control = 0;
    uint8_t movement = 0;
    uint8_t balk = 0;
    uint8_t hp = 0;
    uint8_t wild_pitch = 0;

    bool operator==(const PITCHING_RATINGS&) const = default;
};

// One rating per pitch kind (12 bytes), index 0..11 in member order; 0 means
// the pitch is not thrown.
struct PITCH_RATINGS {
    uint8_t fastball = 0;
    uint8_t slider = 0;
    uint8_t curveball = 0;
    uint8_t screwball = 0;
    uint8_t forkball = 0;
    uint8_t changeup = 0;
    uint8_t sinker = 0;
    uint8_t splitter = 0;
    uint8_t knuckleball = 0;
    uint8_t cutter = 0;
    uint8_t circlechange = 0;
    uint8_t knucklecurve = 0;

    // The rating at index 0..11 (kind code - 1); 0 outside that range.
    uint8_t get(int32_t index) const;
    // Sets the rating at index 0..11; an index outside that range changes nothing.
    void set(int32_t index, uint8_t rating);
    // Every rating 0.
    void clear() { *this = PITCH_RATINGS(); }

    bool operator==(const PITCH_RATINGS&) const = default;
};

// Pitching extras.
struct PITCHING_RATINGS_MISC {
    uint8_t velocity = 0;  // a grade 1..20, not a 1..250 rating
    uint8_t stamina = 0;
    uint8_t ground_fly = 0;  // ground-ball tendency 35..75, 54 even
    uint8_t hold = 0;        // holding runners
    // The stamina and velocity that replace the current ones once a pending
    // injury has healed; 0 when none is pending.
    uint8_t stamina_after_injury = 0;
    uint8_t velocity_after_injury = 0;

    bool operator==(const PITCHING_RATINGS_MISC&) const = default;
};

// Batting extras.
struct BATTING_RATINGS_MISC {
    uint8_t bunt = 0;
    uint8_t bunt_for_hit = 0;
    uint8_t hitter_type = 0;  // HITTER_TYPE
    uint8_t groundball_pct = 0;

    bool operator==(const BATTING_RATINGS_MISC&) const = default;
};

// Fielding ratings (9 bytes).
struct FIELDING_RATINGS {
    uint8_t infield_range = 0;
    uint8_t infield_arm = 0;
    uint8_t turn_doubleplay = 0;
    uint8_t outfield_range = 0;
    uint8_t outfield_arm = 0;
    uint8_t catcher_arm = 0;
    uint8_t catcher_ability = 0;
    uint8_t infield_error = 0;
    uint8_t outfield_error = 0;

    bool operator==(const FIELDING_RATINGS&) const = default;
};

// Running ratings.
struct RUNNING_RATINGS {
    uint8_t speed = 0;
    uint8_t stealing = 0;
    uint8_t baserunning = 0;

    bool operator==(const RUNNING_RATINGS&) const = default;
};

// One complete rating set: the player keeps a true one and a shown one.
struct RATING_SET {
    BATTING_RATINGS batting_ratings_overall;
    BATTING_RATINGS batting_ratings_vsr;  // against right-handed pitchers
    BATTING_RATINGS batting_ratings_vsl;  // against left-handed pitchers
    BATTING_RATINGS batting_ratings_talent;
    BATTING_RATINGS_MISC batting_ratings_misc;
    PITCHING_RATINGS pitching_ratings_overall;
    PITCHING_RATINGS pitching_ratings_vsr;  // against right-handed batters
    PITCHING_RATINGS pitching_ratings_vsl;  // against left-handed batters
    PITCHING_RATINGS pitching_ratings_talent;
    PITCH_RATINGS pitching_ratings_pitches;
    PITCH_RATINGS pitching_ratings_pitches_talent;
    PITCHING_RATINGS_MISC pitching_ratings_misc;
    FIELDING_RATINGS fielding_ratings;
    RUNNING_RATINGS running_ratings;

    bool operator==(const RATING_SET&) const = default;
};

// The copy of the true potential blocks taken when the player is created or
// imported. It takes no part in the split operations; only its pitching
// `stuff` is recomputed by the overall blend.
struct INITIAL_TALENT {
    BATTING_RATINGS batting;
    PITCHING_RATINGS pitching;
    PITCH_RATINGS pitches;

    bool operator==(const INITIAL_TALENT&) const = default;
};

// True vsR rating / true vsL rating per rating (the pitching ones also divided
// by the platoon factor). 1.0 for a new player; exactly 0 means unknown and
// leaves the vsR rating alone when the ratios are applied.
struct SPLIT_RATIOS {
    double contact = 1.0;
    double power = 1.0;
    double babip = 1.0;
    double strikeouts = 1.0;
    double gap = 1.0;
    double eye = 1.0;
    double stuff = 1.0;
    double movement = 1.0;
    double control = 1.0;

    bool operator==(const SPLIT_RATIOS&) const = default;
};

// Everything the player keeps about his abilities.
struct PLAYER_RATINGS {
    RATING_SET true_ratings;
    RATING_SET shown_ratings;
    INITIAL_TALENT initial_talent;
    SPLIT_RATIOS split_ratios;
    // Experience per position 1..9; index 0 is kept but belongs to no position.
    uint8_t fielding_experience[10] = {};

    bool operator==(const PLAYER_RATINGS&) const = default;
};

// The facts about a player, kept elsewhere in his record, that the rating
// computations read. The player record fills one from his own fields.
struct PLAYER_PROFILE {
    uint8_t bats = 1;      // HANDEDNESS: 1 right, 2 left, 3 switch
    uint8_t throws = 1;    // 1 right, 2 left
    uint8_t position = 0;  // POSITION 1..10, 1 the pitcher
    uint8_t role = 0;      // PITCHER_ROLE 11, 12, 13 for pitchers
    int16_t height = 183;  // centimetres
    int16_t birth_year = 0;
    int32_t personal_number_a = 1;
    int32_t personal_number_b = 1;
    int32_t personal_number_c = 1;
};

// --- Rounding ---------------------------------------------------------------

// Rounds half away from zero and keeps the result inside low..high.
int32_t round_and_clamp(double value, int32_t low, int32_t high);
// Rounds half away from zero and clamps to 1..255: below 1 gives 1.
uint8_t round_to_rating(double value);

// --- The split operations -----------------------------------------------------

// The pitch-mix platoon factor of the true pitches: the mean of the pitch
// weights weighted by the pitch ratings (1.0 without pitches), inverted for a
// left-handed thrower.
double get_platoon_factor(const PLAYER_RATINGS& ratings, const PLAYER_PROFILE& profile);

// Recomputes the split ratios from the true vsR and vsL blocks; a ratio whose
// vsL rating is 0 keeps its value. ignore_pitch_mix takes the platoon factor
// as 1.0.
void store_split_ratios(PLAYER_RATINGS& ratings, const PLAYER_PROFILE& profile, bool ignore_pitch_mix);

// Recomputes the true vsR blocks from the true vsL blocks and the ratios
// (a ratio of 0 leaves its vsR rating alone), then runs the overall blend.
void apply_split_ratios(PLAYER_RATINGS& ratings, const PLAYER_PROFILE& profile);

// Recomputes the true `stuff` values from the pitches (overall, potential and
// initial talent; vsL and vsR from the overall one) and nothing else.
void compute_stuff_ratings(PLAYER_RATINGS& ratings, const PLAYER_PROFILE& profile);

// Recomputes the true `stuff` values (compute_stuff_ratings), moves the true batting
// vsL, vsR and potential blocks onto the grid of the stats conversions, and
// recomputes the true overall blocks from the splits. Running it twice changes
// nothing more.
void blend_overall_ratings(PLAYER_RATINGS& ratings, const PLAYER_PROFILE& profile);

// Recomputes the true vsL blocks from the true overall blocks and the ratios,
// then applies the ratios (which blends) and blends once more.
void derive_split_ratings(PLAYER_RATINGS& ratings, const PLAYER_PROFILE& profile);
