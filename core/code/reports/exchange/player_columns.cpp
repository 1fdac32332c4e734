// The number columns of "players.csv".
#include "reports/exchange/player_columns.h"

#include <limits>

#include "model/player/player.h"

// clang-format off
const std::vector<PLAYER_NUMBER_COLUMN>& player_number_columns() {
    // The table is built once, on the first call, and C++ makes that first build safe when several
    // threads arrive together. Each entry pairs a file column with two captureless lambdas, which
    // convert to the plain function pointers of PLAYER_NUMBER_COLUMN. Both lambdas of an entry
    // must name the same field, and the compiler cannot check this: a setter naming another field
    // would compile and move an exported value into that field on import. The getter widens to
    // int64_t. The setter goes through hold, so for a uint8_t field 300 is stored as 255 and -5 as
    // 0.
    static const std::vector<PLAYER_NUMBER_COLUMN> columns{
        {25, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.batting_ratings_vsl.contact; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.batting_ratings_vsl.contact, v); }, false},
        {26, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.batting_ratings_vsl.gap; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.batting_ratings_vsl.gap, v); }, false},
        {27, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.batting_ratings_vsl.power; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.batting_ratings_vsl.power, v); }, false},
        {28, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.batting_ratings_vsl.eye; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.batting_ratings_vsl.eye, v); }, false},
        {29, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.batting_ratings_vsl.strikeouts; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.batting_ratings_vsl.strikeouts, v); }, false},
        {30, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.batting_ratings_vsl.babip; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.batting_ratings_vsl.babip, v); }, false},
        {31, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.batting_ratings_vsr.contact; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.batting_ratings_vsr.contact, v); }, false},
        {32, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.batting_ratings_vsr.gap; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.batting_ratings_vsr.gap, v); }, false},
        {33, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.batting_ratings_vsr.power; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.batting_ratings_vsr.power, v); }, false},
        {34, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.batting_ratings_vsr.eye; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.batting_ratings_vsr.eye, v); }, false},
        {35, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.batting_ratings_vsr.strikeouts; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.batting_ratings_vsr.strikeouts, v); }, false},
        {36, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.batting_ratings_vsr.babip; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.batting_ratings_vsr.babip, v); }, false},
        {37, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.batting_ratings_talent.contact; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.batting_ratings_talent.contact, v); }, false},
        {38, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.batting_ratings_talent.gap; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.batting_ratings_talent.gap, v); }, false},
        {39, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.batting_ratings_talent.power; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.batting_ratings_talent.power, v); }, false},
        {40, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.batting_ratings_talent.eye; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.batting_ratings_talent.eye, v); }, false},
        {41, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.batting_ratings_talent.strikeouts; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.batting_ratings_talent.strikeouts, v); }, false},
        {42, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.batting_ratings_talent.babip; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.batting_ratings_talent.babip, v); }, false},
        {43, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.batting_ratings_overall.hp; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.batting_ratings_overall.hp, v); }, false},
        {44, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.batting_ratings_misc.hitter_type; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.batting_ratings_misc.hitter_type, v); }, false},
        {45, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.running_ratings.speed; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.running_ratings.speed, v); }, false},
        {46, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.running_ratings.stealing; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.running_ratings.stealing, v); }, false},
        {47, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.running_ratings.baserunning; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.running_ratings.baserunning, v); }, false},
        {48, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.batting_ratings_misc.bunt; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.batting_ratings_misc.bunt, v); }, false},
        {49, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.batting_ratings_misc.bunt_for_hit; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.batting_ratings_misc.bunt_for_hit, v); }, false},
        {50, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_vsl.movement; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_vsl.movement, v); }, false},
        {51, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_vsl.control; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_vsl.control, v); }, false},
        {52, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_vsr.movement; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_vsr.movement, v); }, false},
        {53, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_vsr.control; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_vsr.control, v); }, false},
        {54, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_talent.movement; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_talent.movement, v); }, false},
        {55, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_talent.control; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_talent.control, v); }, false},
        {56, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_overall.hp; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_overall.hp, v); }, false},
        {57, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_overall.wild_pitch; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_overall.wild_pitch, v); }, false},
        {58, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_overall.balk; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_overall.balk, v); }, false},
        {59, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_misc.stamina; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_misc.stamina, v); }, false},
        {60, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_misc.hold; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_misc.hold, v); }, false},
        {61, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_misc.ground_fly; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_misc.ground_fly, v); }, false},
        {62, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_misc.velocity; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_misc.velocity, v); }, false},
        {63, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.fielding_ratings.infield_range; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.fielding_ratings.infield_range, v); }, false},
        {64, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.fielding_ratings.infield_error; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.fielding_ratings.infield_error, v); }, false},
        {65, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.fielding_ratings.infield_arm; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.fielding_ratings.infield_arm, v); }, false},
        {66, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.fielding_ratings.turn_doubleplay; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.fielding_ratings.turn_doubleplay, v); }, false},
        {67, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.fielding_ratings.catcher_ability; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.fielding_ratings.catcher_ability, v); }, false},
        {68, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.fielding_ratings.catcher_arm; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.fielding_ratings.catcher_arm, v); }, false},
        {69, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.fielding_ratings.outfield_range; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.fielding_ratings.outfield_range, v); }, false},
        {70, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.fielding_ratings.outfield_error; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.fielding_ratings.outfield_error, v); }, false},
        {71, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.fielding_ratings.outfield_arm; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.fielding_ratings.outfield_arm, v); }, false},
        {72, [](const PLAYER& p) -> int64_t { return p.ratings.fielding_experience[1]; }, [](PLAYER& p, int64_t v) { hold(p.ratings.fielding_experience[1], v); }, false},
        {73, [](const PLAYER& p) -> int64_t { return p.ratings.fielding_experience[2]; }, [](PLAYER& p, int64_t v) { hold(p.ratings.fielding_experience[2], v); }, false},
        {74, [](const PLAYER& p) -> int64_t { return p.ratings.fielding_experience[3]; }, [](PLAYER& p, int64_t v) { hold(p.ratings.fielding_experience[3], v); }, false},
        {75, [](const PLAYER& p) -> int64_t { return p.ratings.fielding_experience[4]; }, [](PLAYER& p, int64_t v) { hold(p.ratings.fielding_experience[4], v); }, false},
        {76, [](const PLAYER& p) -> int64_t { return p.ratings.fielding_experience[5]; }, [](PLAYER& p, int64_t v) { hold(p.ratings.fielding_experience[5], v); }, false},
        {77, [](const PLAYER& p) -> int64_t { return p.ratings.fielding_experience[6]; }, [](PLAYER& p, int64_t v) { hold(p.ratings.fielding_experience[6], v); }, false},
        {78, [](const PLAYER& p) -> int64_t { return p.ratings.fielding_experience[7]; }, [](PLAYER& p, int64_t v) { hold(p.ratings.fielding_experience[7], v); }, false},
        {79, [](const PLAYER& p) -> int64_t { return p.ratings.fielding_experience[8]; }, [](PLAYER& p, int64_t v) { hold(p.ratings.fielding_experience[8], v); }, false},
        {80, [](const PLAYER& p) -> int64_t { return p.ratings.fielding_experience[9]; }, [](PLAYER& p, int64_t v) { hold(p.ratings.fielding_experience[9], v); }, false},
        {111, [](const PLAYER& p) -> int64_t { return p.personality_greed; }, [](PLAYER& p, int64_t v) { hold(p.personality_greed, v); }, false},
        {112, [](const PLAYER& p) -> int64_t { return p.personality_loyalty; }, [](PLAYER& p, int64_t v) { hold(p.personality_loyalty, v); }, false},
        {113, [](const PLAYER& p) -> int64_t { return p.personality_play_for_winner; }, [](PLAYER& p, int64_t v) { hold(p.personality_play_for_winner, v); }, false},
        {114, [](const PLAYER& p) -> int64_t { return p.personality_work_ethic; }, [](PLAYER& p, int64_t v) { hold(p.personality_work_ethic, v); }, false},
        {115, [](const PLAYER& p) -> int64_t { return p.personality_intelligence; }, [](PLAYER& p, int64_t v) { hold(p.personality_intelligence, v); }, false},
        {116, [](const PLAYER& p) -> int64_t { return p.personality_leader; }, [](PLAYER& p, int64_t v) { hold(p.personality_leader, v); }, false},
        {117, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_overall.stuff; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_overall.stuff, v); }, false},
        {119, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_talent.stuff; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_talent.stuff, v); }, false},
        {120, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_pitches.fastball; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_pitches.fastball, v); }, true},
        {121, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_pitches.slider; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_pitches.slider, v); }, true},
        {122, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_pitches.curveball; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_pitches.curveball, v); }, true},
        {123, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_pitches.changeup; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_pitches.changeup, v); }, true},
        {124, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_pitches.cutter; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_pitches.cutter, v); }, true},
        {125, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_pitches.sinker; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_pitches.sinker, v); }, true},
        {126, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_pitches.splitter; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_pitches.splitter, v); }, true},
        {127, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_pitches.forkball; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_pitches.forkball, v); }, true},
        {128, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_pitches.screwball; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_pitches.screwball, v); }, true},
        {129, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_pitches.circlechange; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_pitches.circlechange, v); }, true},
        {130, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_pitches.knucklecurve; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_pitches.knucklecurve, v); }, true},
        {131, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_pitches.knuckleball; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_pitches.knuckleball, v); }, true},
        {132, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_pitches_talent.fastball; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_pitches_talent.fastball, v); }, true},
        {133, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_pitches_talent.slider; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_pitches_talent.slider, v); }, true},
        {134, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_pitches_talent.curveball; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_pitches_talent.curveball, v); }, true},
        {135, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_pitches_talent.changeup; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_pitches_talent.changeup, v); }, true},
        {136, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_pitches_talent.cutter; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_pitches_talent.cutter, v); }, true},
        {137, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_pitches_talent.sinker; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_pitches_talent.sinker, v); }, true},
        {138, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_pitches_talent.splitter; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_pitches_talent.splitter, v); }, true},
        {139, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_pitches_talent.forkball; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_pitches_talent.forkball, v); }, true},
        {140, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_pitches_talent.screwball; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_pitches_talent.screwball, v); }, true},
        {141, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_pitches_talent.circlechange; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_pitches_talent.circlechange, v); }, true},
        {142, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_pitches_talent.knucklecurve; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_pitches_talent.knucklecurve, v); }, true},
        {143, [](const PLAYER& p) -> int64_t { return p.ratings.true_ratings.pitching_ratings_pitches_talent.knuckleball; }, [](PLAYER& p, int64_t v) { hold(p.ratings.true_ratings.pitching_ratings_pitches_talent.knuckleball, v); }, true},
    };
    // The index in the vector is not the column number, so a lookup has to go by the column
    // member. The 88 entries start with column 25 at index 0; column 80 sits at index 55, 111 at
    // 56, 117 at 62, 119 at 63 and 143 at 87. Numbers 81 to 110 and 118 have no entry. In columns
    // 72 to 80 the experience index is the column less 71, so column 76 holds
    // fielding_experience[5]. The reference stays valid until static objects are destroyed at
    // program exit, and being const it gives no way to alter the shared table.
    return columns;
}
// clang-format on

const char* get_pitch_grade_text(uint8_t rating) {
    // The texts are string literals in a static table, so the returned pointer stays valid and
    // must not be freed. Each index equals the digit stored there. The ratings meant are those of
    // the entries flagged pitch above: columns 120 to 131 for the current pitches, and 132 to 143
    // for the same twelve pitches in pitching_ratings_pitches_talent, 12 columns further on. Their
    // getters return int64_t while this parameter is a uint8_t, so the value passed has to lie
    // within 0 to 255: 256 would wrap to 0 and read as a pitch not thrown.
    static const char* const grades[] = {"0", "1", "2", "3", "4", "5"};
    // Zero has to be tested before the bands, because it also passes the test for less than 30 and
    // would come out as "1". That would lose the difference between a pitch the player does not
    // have and one he throws poorly: a rating of 0 gives "0", while a rating of 1 already gives
    // "1".
    if (rating == 0) return grades[0];
    // The tests run upward and the first that holds decides, so each line states just its upper
    // bound; the lower bound follows from the tests that failed before it. Here 1 to 29 are left.
    // The order therefore matters: with the next line placed first, a rating of 20 would be given
    // "2" instead of "1".
    if (rating < 30) return grades[1];
    // The bounds are exclusive: 29 still gives "1", while 30 and 69 both give "2". The grade is
    // coarser than the rating, so the text alone cannot restore the stored number; code that reads
    // a grade back learns the band and has to pick a rating inside it, or keep the one the player
    // has.
    if (rating < 70) return grades[2];
    // This covers 70 to 109. A rating of 85, for example, is not 0, not below 30 and not below 70,
    // but it is below 110, so the result is "3".
    if (rating < 110) return grades[3];
    // This covers 110 to 159, a band of 50 ratings where the two before it span 40 each, so the
    // grades are not even steps and cannot be had by dividing the rating by a constant.
    if (rating < 160) return grades[4];
    // What is left is 160 to 255, the top of a uint8_t, so no further range check is needed and
    // the index cannot pass the end of the table. A further grade would need both a new entry in
    // grades and a new bound above this line, as the last return takes everything that the tests
    // let through.
    return grades[5];
}
