// Tests of reading player records of older versions (3, 4 and 7), built byte by byte from the stored-form
// table.
#include <gtest/gtest.h>

#include <string>

#include "model/person/person.h"
#include "model/player/player.h"
#include "mytools/random_draws.h"
#include "player_test_support.h"
#include "zirk/game_random.h"

namespace {

using namespace player_test;

// What a hand-made old record holds besides zeros.
struct OLD_RECORD {
    int32_t version = 7;
    bool retired = false;
    int32_t personal_number_a = 1111;
    int32_t personal_number_b = 2222;
};

// The true vsR and vsL batting blocks of the old records (babip 100 in both).
const BATTING_RATINGS TRUE_VSR = {120, 80, 70, 90, 5, 100, 100};
const BATTING_RATINGS TRUE_VSL = {60, 80, 70, 90, 5, 100, 50};
const BATTING_RATINGS TRUE_TALENT = {77, 81, 71, 91, 6, 0, 90};
// The true vsR and vsL pitching blocks.
const PITCHING_RATINGS PITCHING_VSR = {100, 90, 100, 1, 2, 3};
const PITCHING_RATINGS PITCHING_VSL = {50, 60, 100, 1, 2, 3};
// The eleven pitch talents of the old layout (no cutter), and the cutter.
const uint8_t OLD_PITCH_TALENTS[11] = {70, 60, 50, 40, 30, 20, 15, 14, 13, 12, 11};
constexpr uint8_t OLD_CUTTER_TALENT = 33;

void batting_block(BYTES& b, const BATTING_RATINGS& block) {
    b.u8(block.contact).u8(block.gap).i16(block.power).u8(block.eye).u8(block.strikeouts).u8(block.hp);
}

void pitching_block(BYTES& b, const PITCHING_RATINGS& block) {
    b.u8(block.stuff).u8(block.control).u8(block.movement).u8(block.balk).u8(block.hp).u8(block.wild_pitch);
}

// A record of version 3, 4 or 7 laid out row by row.
std::string old_record(const OLD_RECORD& r) {
    const int32_t v = r.version;
    PERSON person;
    person.id = 9;
    person.retired = r.retired ? 1 : 0;
    person.date_of_birth.set_date(2, 1980, 3);
    BYTES b;
    b.append(written(person));
    b.i32(0).i32(0);       // historical ids
    b.i16(0).i32(0);       // status code, favoured offer
    b.fill(16 + 17 + 42);  // injury, fatigue, roster
    b.fill(2 * 82);        // contract and extension
    if (!(r.retired && v <= 3)) {
        b.u8(0).i32(7).fill(39);  // strategy: stealing 7
        const BATTING_RATINGS none;
        for (const BATTING_RATINGS* block :
             {&none, &none, &none, &none, &none, &TRUE_VSR, &TRUE_VSL, &TRUE_TALENT}) {
            batting_block(b, *block);
        }
        b.fill(8);  // batting extras
        const PITCHING_RATINGS nothing;
        for (const PITCHING_RATINGS* block :
             {&nothing, &nothing, &nothing, &nothing, &nothing, &PITCHING_VSR, &PITCHING_VSL, &nothing}) {
            pitching_block(b, *block);
        }
        b.u8(5).fill(11, 0xEE).u8(40).u8(54).u8(60);  // shown extras with the dropped bytes
        b.u8(8);                                      // true velocity, then the true pitch talents
        for (uint8_t talent : OLD_PITCH_TALENTS) b.u8(talent);
        b.u8(150).u8(55).u8(65);
        b.fill(9 + 9 + 10 + 3 + 3);  // fielding, experience, running
    }
    b.u8(1).u8(12).u8(0).u8(0);  // pitcher, middle relief
    b.fill(62);                  // values
    b.u8(1).i16(1998).u8(3).u8(4).u8(0).i32(2).i16(0).u8(0).i32(444).i32(555);
    b.u8(0).u8(0).u8(0).u8(0).u8(0).i32(0);
    b.i32(r.personal_number_a).i32(r.personal_number_b);
    b.i32(6).u8(0).u8(0).u8(0).u8(0).i16(0).i16(0);
    if (v <= 7) b.u8(OLD_CUTTER_TALENT);
    b.i16(0).i16(0).i16(0).u8(0).u8(0).u8(0).u8(0).i32(0).i16(61).fill(6).u8(2).i16(
        0);                                                                            // club life, morale 61
    b.u8(0).u8(0).u8(0).u8(0);                                                         // shown babip
    b.u8(TRUE_VSR.babip).u8(TRUE_VSR.babip).u8(TRUE_VSL.babip).u8(TRUE_TALENT.babip);  // true babip
    b.fill(6);
    b.u8(0).u8(0).u8(0).u8(0).u8(55).i16(0).u8(0).u8(0).u8(0);  // initial talent: gap 55
    b.fill(6);
    b.fill(5, 0xDD);  // dropped before the person's 16-bit value existed
    b.u8(3);          // competition level
    if (v > 4) {
        for (double ratio : {1.25, 1.5, 0.75, 1.0, 1.0, 1.0, 2.5, 1.0, 0.5}) b.f64(ratio);
    }
    if (v > 5) b.u8(1).i16(42);
    b.u8(0).u8(1).i16(10).i16(1);  // suspended for 10 games
    if (v > 6) b.i32(300).i32(200).u8(1);
    const int32_t lists = 15 + (v >= 3 ? 3 : 0);
    for (int32_t i = 0; i < lists; ++i) b.i32(0);
    return b.s;
}

// Reads the record, which must be used up to its last byte.
void read_old(const OLD_RECORD& r, PLAYER& player) {
    const std::string bytes = old_record(r);
    int32_t consumed = 0;
    ASSERT_TRUE(read_player(bytes, player, &consumed, r.version));
    EXPECT_EQ(consumed, static_cast<int32_t>(bytes.size()));
}

TEST(PlayerOldVersions, Version3RetiredPlayerHasNoStrategyAndNoRatings) {
    PLAYER player;
    read_old({3, true}, player);
    EXPECT_EQ(player.club().strategy_stealing, 0);
    EXPECT_EQ(player.ratings.true_ratings.pitching_ratings_misc.velocity, 0);
    EXPECT_EQ(player.ratings.true_ratings.pitching_ratings_pitches_talent.fastball, 0);
    EXPECT_EQ(player.position, 1);
    EXPECT_EQ(player.role, 12);
    EXPECT_EQ(player.draft_year, 1998);
    EXPECT_EQ(player.morale, 61);
    EXPECT_EQ(player.suspension_games_left, 10);
}

TEST(PlayerOldVersions, Version3ActivePlayerReadsStrategyAndRatings) {
    PLAYER player;
    read_old({3, false}, player);
    EXPECT_EQ(player.club().strategy_stealing, 7);
    EXPECT_EQ(player.ratings.true_ratings.pitching_ratings_misc.velocity, 8);
    EXPECT_EQ(player.ratings.true_ratings.pitching_ratings_misc.stamina, 150);
    EXPECT_EQ(player.ratings.true_ratings.pitching_ratings_pitches_talent.fastball, 70);
    EXPECT_EQ(player.ratings.true_ratings.pitching_ratings_pitches_talent.cutter, OLD_CUTTER_TALENT);
    EXPECT_EQ(player.position, 1);
    EXPECT_EQ(player.morale, 61);
}

TEST(PlayerOldVersions, Version4WorksOutSplitRatiosFromTheTrueSplits) {
    PLAYER player;
    read_old({4, false}, player);
    // vsR / vsL of the true blocks; no true pitches, so no pitch-mix factor.
    const SPLIT_RATIOS& ratios = player.ratings.split_ratios;
    EXPECT_DOUBLE_EQ(ratios.contact, 2.0);
    EXPECT_DOUBLE_EQ(ratios.power, 2.0);
    EXPECT_DOUBLE_EQ(ratios.gap, 1.0);
    EXPECT_DOUBLE_EQ(ratios.babip, 1.0);
    EXPECT_DOUBLE_EQ(ratios.stuff, 2.0);
    EXPECT_DOUBLE_EQ(ratios.movement, 1.0);
    EXPECT_DOUBLE_EQ(ratios.control, 1.5);
}

TEST(PlayerOldVersions, Version7ReadsTheOldPitchLayoutAndTheLateCutter) {
    PLAYER player;
    read_old({7, false}, player);
    const RATING_SET& truth = player.ratings.true_ratings;
    const RATING_SET& shown = player.ratings.shown_ratings;
    const PITCH_RATINGS& talents = truth.pitching_ratings_pitches_talent;
    const uint8_t read[11] = {talents.fastball,     talents.slider,      talents.curveball,
                              talents.screwball,    talents.forkball,    talents.changeup,
                              talents.sinker,       talents.splitter,    talents.knuckleball,
                              talents.circlechange, talents.knucklecurve};
    for (int32_t i = 0; i < 11; ++i) EXPECT_EQ(read[i], OLD_PITCH_TALENTS[i]) << i;
    EXPECT_EQ(talents.cutter, OLD_CUTTER_TALENT);
    // The first eleven bytes were dropped; the other pitch arrays stay 0.
    EXPECT_TRUE(shown.pitching_ratings_pitches_talent == PITCH_RATINGS());
    EXPECT_TRUE(shown.pitching_ratings_pitches == PITCH_RATINGS());
    EXPECT_TRUE(truth.pitching_ratings_pitches == PITCH_RATINGS());
    EXPECT_TRUE(player.ratings.initial_talent.pitches == PITCH_RATINGS());
    EXPECT_EQ(shown.pitching_ratings_misc.velocity, 5);
    EXPECT_EQ(shown.pitching_ratings_misc.stamina, 40);
    // Split ratios as stored; the five dropped bytes are not the person's value.
    EXPECT_DOUBLE_EQ(player.ratings.split_ratios.contact, 1.25);
    EXPECT_DOUBLE_EQ(player.ratings.split_ratios.control, 0.5);
    EXPECT_EQ(player.player_extra, 0);
    EXPECT_EQ(player.stats_value_pitching_done, 1);
    EXPECT_EQ(player.values.stats_value_pitching, 42);
    EXPECT_EQ(player.club().arbitration_demand, 300);
    EXPECT_EQ(player.club().arbitration_offered, 1);
    // Up to version 8 the overall blend does not run on reading.
    EXPECT_TRUE(truth.batting_ratings_vsr == TRUE_VSR);
    EXPECT_TRUE(truth.pitching_ratings_vsl == PITCHING_VSL);
    // An initial talent stored as 0 takes the true potential.
    EXPECT_EQ(player.ratings.initial_talent.batting.contact, TRUE_TALENT.contact);
    EXPECT_EQ(player.ratings.initial_talent.batting.gap, 55);
    EXPECT_EQ(player.ratings.initial_talent.batting.power, TRUE_TALENT.power);
}

TEST(PlayerOldVersions, NegativePersonalNumbersAreDrawnAgainFromTheGameSource) {
    zirk_srand(99);
    const int32_t first = random_1_to_n(10000000);
    const int32_t second = random_1_to_n(10000000);
    struct CASE {
        int32_t a, b;
        int32_t expected_a, expected_b;
    };
    const CASE cases[] = {
        {-5, 0, first, 0},
        {0, -1, 0, first},
        {-1, -1, first, second},
        {17, 10000000, 17, 10000000},
    };
    for (const CASE& c : cases) {
        zirk_srand(99);
        PLAYER player;
        OLD_RECORD record;
        record.personal_number_a = c.a;
        record.personal_number_b = c.b;
        read_old(record, player);
        EXPECT_EQ(player.personal_number_a, c.expected_a) << c.a << " " << c.b;
        EXPECT_EQ(player.personal_number_b, c.expected_b) << c.a << " " << c.b;
    }
}

}  // namespace
