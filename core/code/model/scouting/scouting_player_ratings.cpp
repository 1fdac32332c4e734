// The members of a scouting report, copied from and into a player's rating sets.
#include "model/scouting/scouting_player_ratings.h"

#include <algorithm>
#include <cstdint>

namespace {

// Moves ratings between a RATING_SET and the flat SCOUTED_RATINGS of a report, one pair of helpers
// for batting blocks and one for pitching blocks. Reading takes everything from a single set,
// while writing fills the shown set from the report and consults the true set just for what a
// report lacks. The brace lists are positional, so their order has to follow the member order of
// the struct being built.
SCOUTED_BATTING scouted_batting(const BATTING_RATINGS& block) {
    return {block.contact, block.gap, block.eye, block.strikeouts, block.hp, block.babip, block.power};
}

// The inverse of scouted_batting: a member added to one list has to be added to the other, or its
// value is lost on the way back.
BATTING_RATINGS batting_block(const SCOUTED_BATTING& block) {
    return {block.contact, block.gap, block.eye, block.strikeouts, block.hp, block.babip, block.power};
}

SCOUTED_PITCHING scouted_pitching(const PITCHING_RATINGS& block) {
    return {block.stuff, block.control, block.movement, block.balk, block.hp, block.wild_pitch};
}

PITCHING_RATINGS pitching_block(const SCOUTED_PITCHING& block) {
    return {block.stuff, block.control, block.movement, block.balk, block.hp, block.wild_pitch};
}

// Clamping comes before the cast because a bare cast wraps: 300 would become 44, while here it
// becomes 255, and -5 becomes 0.
uint8_t to_byte(int32_t value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

}  // namespace

SCOUTED_RATINGS scouted_ratings_from_set(const RATING_SET& set) {
    SCOUTED_RATINGS r;
    r.batting[SCOUTED_SPLIT_OVERALL] = scouted_batting(set.batting_ratings_overall);
    r.batting[SCOUTED_SPLIT_VS_RIGHT] = scouted_batting(set.batting_ratings_vsr);
    r.batting[SCOUTED_SPLIT_VS_LEFT] = scouted_batting(set.batting_ratings_vsl);
    r.batting[SCOUTED_SPLIT_TALENT] = scouted_batting(set.batting_ratings_talent);
    r.bunt = set.batting_ratings_misc.bunt;
    r.bunt_for_hit = set.batting_ratings_misc.bunt_for_hit;
    r.hitter_type = set.batting_ratings_misc.hitter_type;
    r.groundball_pct = set.batting_ratings_misc.groundball_pct;
    r.pitching[SCOUTED_SPLIT_OVERALL] = scouted_pitching(set.pitching_ratings_overall);
    r.pitching[SCOUTED_SPLIT_VS_RIGHT] = scouted_pitching(set.pitching_ratings_vsr);
    r.pitching[SCOUTED_SPLIT_VS_LEFT] = scouted_pitching(set.pitching_ratings_vsl);
    r.pitching[SCOUTED_SPLIT_TALENT] = scouted_pitching(set.pitching_ratings_talent);
    // One index serves both arrays, so pitches[i] and pitch_talents[i] describe the same pitch
    // kind. A pitch that is not thrown stays 0.
    for (int32_t i = 0; i < SCOUTED_PITCH_COUNT; ++i) {
        r.pitches[i] = set.pitching_ratings_pitches.get(i);
        r.pitch_talents[i] = set.pitching_ratings_pitches_talent.get(i);
    }
    r.velocity = set.pitching_ratings_misc.velocity;
    r.stamina = set.pitching_ratings_misc.stamina;
    const FIELDING_RATINGS& f = set.fielding_ratings;
    r.infield_range = f.infield_range;
    r.infield_arm = f.infield_arm;
    r.turn_doubleplay = f.turn_doubleplay;
    r.outfield_range = f.outfield_range;
    r.outfield_arm = f.outfield_arm;
    r.catcher_arm = f.catcher_arm;
    r.catcher_ability = f.catcher_ability;
    r.infield_error = f.infield_error;
    r.outfield_error = f.outfield_error;
    r.speed = set.running_ratings.speed;
    r.stealing = set.running_ratings.stealing;
    r.baserunning = set.running_ratings.baserunning;
    return r;
}

// Copies values as they stand and derives nothing. A talent below its current value stays below it
// here; show_report raises talents after calling this.
void write_scouted_ratings(const SCOUTED_RATINGS& r, const RATING_SET& truth, RATING_SET& shown) {
    shown.batting_ratings_overall = batting_block(r.batting[SCOUTED_SPLIT_OVERALL]);
    shown.batting_ratings_vsr = batting_block(r.batting[SCOUTED_SPLIT_VS_RIGHT]);
    shown.batting_ratings_vsl = batting_block(r.batting[SCOUTED_SPLIT_VS_LEFT]);
    shown.batting_ratings_talent = batting_block(r.batting[SCOUTED_SPLIT_TALENT]);
    shown.batting_ratings_misc = {r.bunt, r.bunt_for_hit, r.hitter_type, r.groundball_pct};
    shown.pitching_ratings_overall = pitching_block(r.pitching[SCOUTED_SPLIT_OVERALL]);
    shown.pitching_ratings_vsr = pitching_block(r.pitching[SCOUTED_SPLIT_VS_RIGHT]);
    shown.pitching_ratings_vsl = pitching_block(r.pitching[SCOUTED_SPLIT_VS_LEFT]);
    shown.pitching_ratings_talent = pitching_block(r.pitching[SCOUTED_SPLIT_TALENT]);
    for (int32_t i = 0; i < SCOUTED_PITCH_COUNT; ++i) {
        shown.pitching_ratings_pitches.set(i, r.pitches[i]);
        shown.pitching_ratings_pitches_talent.set(i, r.pitch_talents[i]);
    }
    // The report holds velocity and stamina as 32-bit numbers but the set takes bytes, so both are
    // limited to 0..255. Values that came from a set return unchanged.
    shown.pitching_ratings_misc.velocity = to_byte(r.velocity);
    shown.pitching_ratings_misc.stamina = to_byte(r.stamina);
    shown.pitching_ratings_misc.ground_fly = truth.pitching_ratings_misc.ground_fly;
    shown.pitching_ratings_misc.hold = truth.pitching_ratings_misc.hold;
    // Nine byte values in positional order: two swapped entries would still compile and show one
    // rating under another's name.
    shown.fielding_ratings = {r.infield_range,   r.infield_arm,   r.turn_doubleplay,
                              r.outfield_range,  r.outfield_arm,  r.catcher_arm,
                              r.catcher_ability, r.infield_error, r.outfield_error};
    shown.running_ratings = {r.speed, r.stealing, r.baserunning};
}
