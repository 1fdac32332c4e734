// Tests of the face record: stored form at every version, hair and beard setters and draws, body size.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "database/database.h"
#include "memory_device.h"
#include "model/person/face_parameters.h"
#include "model/person/face_styles.h"
#include "model/person/person.h"
#include "model/team/team.h"
#include "model/world/stored_forms.h"
#include "model/world/world.h"
#include "stored_bytes.h"
#include "test_support.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"

namespace {

using test_support::BYTES;
using test_support::hex;
using test_support::MEMORY_DEVICE;
using test_support::written;

// A face record of a version: type 1, person 77, age 33, team 9, body factor
// 0.75, weight 210, variant 2, hair colour, style 3, beard 2, format 1 (from
// version 3), the parameter bytes, photofit 1 (from version 4).
std::string stored_face(int32_t version, const std::string& parameters = "\x0A\x14\x1E",
                        int32_t hair_color = 4) {
    BYTES b;
    if (version < 4) b.i32(0x11111111);
    b.u8(1).i32(77).i16(33).i32(9);
    if (version >= 3) {
        const double factor = 0.75;
        b.raw(&factor, sizeof factor);
    } else {
        const float factor = 0.75f;
        b.raw(&factor, sizeof factor);
    }
    b.i16(210).u8(2).i16(hair_color).i16(3).i16(2);
    if (version >= 3) b.u8(1);
    if (version < 3) b.s.append(50, '\x55');
    b.i32(static_cast<int32_t>(parameters.size()));
    b.s += parameters;
    if (version >= 4) b.u8(1);
    return b.s;
}

class FaceRecord : public ::testing::Test {};

TEST_F(FaceRecord, CurrentStoredFormRoundTripsByteForByte) {
    const std::string expected = stored_face(FACE_RECORD_VERSION);
    PERSON_FACE face(-1, 0);
    MEMORY_DEVICE device(expected);
    ASSERT_TRUE(face.get_from_data_device(device));
    EXPECT_EQ(device.position, static_cast<int32_t>(expected.size()));
    EXPECT_EQ(face.person_type, 1);
    EXPECT_EQ(face.person_id, 77);
    EXPECT_EQ(face.body_factor, 0.75);
    EXPECT_EQ(face.parameters, (std::vector<uint8_t>{10, 20, 30}));
    EXPECT_EQ(face.from_photofit_file, 1);
    EXPECT_EQ(hex(written(face)), hex(std::vector<uint8_t>(expected.begin(), expected.end())));

    for (size_t cut = 0; cut < expected.size(); ++cut) {
        PERSON_FACE truncated(-1, 0);
        MEMORY_DEVICE short_device(expected.substr(0, cut));
        EXPECT_FALSE(truncated.get_from_data_device(short_device)) << cut;
    }
}

TEST_F(FaceRecord, OlderVersions) {
    for (int32_t version = 1; version <= FACE_RECORD_VERSION; ++version) {
        SCOPED_TRACE(version);
        const std::string old = stored_face(version);
        PERSON_FACE face(-1, 0);
        ASSERT_TRUE(test_support::read_all_under(face, old, stored_forms_with(RECORD_KIND_FACE, version)));
        EXPECT_EQ(face.body_factor, 0.75);
        EXPECT_EQ(face.beard, 2);
        EXPECT_EQ(face.parameters.size(), 3u);
        EXPECT_EQ(face.parameter_format, version >= 3 ? 1 : 255);
        EXPECT_EQ(face.from_photofit_file, version >= 4 ? 1 : 0);

        // Written back in the current form.
        std::string current = stored_face(FACE_RECORD_VERSION);
        if (version < 3) current[28] = static_cast<char>(255);  // the format byte
        if (version < 4) current.back() = 0;
        EXPECT_EQ(written(face), current);
    }
}

TEST_F(FaceRecord, ParameterCountsAndHairColourWidth) {
    PERSON_FACE empty(-1, 0);
    empty.parameters = {1, 2};
    MEMORY_DEVICE no_bytes(stored_face(FACE_RECORD_VERSION, ""));
    ASSERT_TRUE(empty.get_from_data_device(no_bytes));
    EXPECT_TRUE(empty.parameters.empty());

    PERSON_FACE signed_colour(-1, 0);
    MEMORY_DEVICE colour(stored_face(FACE_RECORD_VERSION, "", 0xFFFF));
    ASSERT_TRUE(signed_colour.get_from_data_device(colour));
    EXPECT_EQ(signed_colour.hair_color, -1);

    // A negative count, and a count far beyond the file, fail.
    for (int32_t count : {-1, 0x7FFFFFF0}) {
        std::string bad = stored_face(FACE_RECORD_VERSION, "");
        bad.pop_back();              // photofit byte
        bad.resize(bad.size() - 4);  // count
        bad += BYTES().i32(count).u8(1).u8(2).u8(3).s;
        PERSON_FACE face(-1, 0);
        MEMORY_DEVICE device(bad);
        EXPECT_FALSE(face.get_from_data_device(device)) << count;
    }
}

TEST_F(FaceRecord, AssignCopiesAllButTheOwner) {
    PERSON_FACE source(-1, 0);
    MEMORY_DEVICE device(stored_face(FACE_RECORD_VERSION));
    ASSERT_TRUE(source.get_from_data_device(device));
    source.needs_regeneration = 1;
    PERSON_FACE copy(5, 2);
    copy.assign(source);
    EXPECT_EQ(copy.person_id, 5);
    EXPECT_EQ(copy.person_type, 2);
    copy.person_id = source.person_id;
    copy.person_type = source.person_type;
    EXPECT_EQ(written(copy), written(source));
    EXPECT_EQ(copy.needs_regeneration, 1);
}

TEST(FaceTexts, HairColourNames) {
    const char* const names[] = {"", "Black", "Brown", "Red", "Blond", "Grey", ""};
    ZIRK_STRING text("x");
    for (int32_t color = 0; color <= 6; ++color) {
        get_hair_color_name(color, text);
        EXPECT_STREQ(text.c_str(), names[color]) << color;
    }
    get_hair_color_name(-1, text);
    EXPECT_STREQ(text.c_str(), "");
}

// --- The person's face rules --------------------------------------------------------------

// The face kit, a game database with one team and (optionally) a world.
class FaceRules : public ::testing::Test {
protected:
    struct ALIASES {
        ALIASES() {
            FOLDER custom;
            custom.set_absolute_path(temp.path().c_str());
            define_folder_macro("$MYCUSTDATA", custom);
            define_folder_macro("$MYAPPDATA", custom);
        }
        test_support::TEMP_FOLDER temp;
    };

    void SetUp() override {
        gs_face_styles.hair_style_count = 1;
        gs_face_styles.beards = {{11, 0}, {12, 5}, {13, 5}};
        TEAM* team = new TEAM;
        team->id = 1;
        database.teams.add(team);
        gs_game_database = &database;
        person.team_id = 1;
        zirk_srand(1);
    }
    void TearDown() override {
        gs_game_database = nullptr;
        gs_face_styles = FACE_STYLES();
        ptrarray_delete_all<TEAM>(database.teams);
    }
    TEAM& team() { return *database.get_team(1); }

    ALIASES aliases;
    DATABASE database{"faces_test.lg"};
    PERSON person;
};

TEST_F(FaceRules, SetHairColourAndBeard) {
    EXPECT_TRUE(person.set_hair_color(0));  // no face: nothing, still true
    EXPECT_TRUE(person.set_beard(1));
    person.face = new PERSON_FACE(1, 0);

    struct HAIR {
        int32_t current, given, expected;
    };
    for (const HAIR& c :
         {HAIR{5, 0, 1}, HAIR{1, 0, 2}, HAIR{4, 0, 5}, HAIR{0, 0, 1}, HAIR{9, 0, 1}, HAIR{2, 3, 3}}) {
        person.face->hair_color = c.current;
        person.face->needs_regeneration = 0;
        EXPECT_TRUE(person.set_hair_color(c.given));
        EXPECT_EQ(person.face->hair_color, c.expected) << c.current << " " << c.given;
        EXPECT_EQ(person.face->needs_regeneration, 1);
    }

    // Three beards in the kit (ids 11, 12, 13): no beard and their ids are taken, anything else steps to the
    // next choice in kit order, after the last to no beard.
    struct BEARD {
        int16_t current;
        int32_t given;
        int16_t expected;
    };
    for (const BEARD& c : {BEARD{0, 13, 13}, BEARD{12, 0, 0}, BEARD{11, 3, 12}, BEARD{13, 3, 0},
                           BEARD{0, -1, 11}, BEARD{12, 14, 13}, BEARD{7, 2, 11}}) {
        person.face->beard = c.current;
        person.face->needs_regeneration = 0;
        EXPECT_TRUE(person.set_beard(c.given));
        EXPECT_EQ(person.face->beard, c.expected) << c.current << " " << c.given;
        EXPECT_EQ(person.face->needs_regeneration, 1);
    }
}

TEST_F(FaceRules, BodyMassIndexBodyFactorAndWeightMorph) {
    person.height = 190;
    person.weight = 200;
    EXPECT_NEAR(person.get_body_mass_index(), 25.13, 0.01);

    // Above 25 a draw picks 0.85, 0.9 or 0.95; work ethic 50 adds 0.10.
    person.personality_work_ethic = 50;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        GAME_RANDOM probe(seed);
        const int32_t r = 1 + static_cast<int32_t>(probe.next() / 32767.0 * 100);
        const float base = r < 60 ? 0.85f : (r < 95 ? 0.9f : 0.95f);
        zirk_srand(seed);
        EXPECT_FLOAT_EQ(person.get_face_body_factor(), base + 0.05f + 0.05f) << seed;
    }
    // A lean person draws nothing: 1.0 plus four steps for work ethic 10.
    person.weight = 150;
    person.personality_work_ethic = 10;
    zirk_srand(3);
    EXPECT_FLOAT_EQ(person.get_face_body_factor(), 1.2f);
    EXPECT_EQ(zirk_rand(), GAME_RANDOM(3).next());
    person.personality_work_ethic = 0;
    EXPECT_FLOAT_EQ(person.get_face_body_factor(), 1.0f);

    // The morph steps by 0.243 from 5.0 for every half point from 15 up to 33.5.
    struct MORPH {
        float index;
        float expected;
    };
    const float bmi = person.get_body_mass_index();
    for (const MORPH& c :
         {MORPH{14.9f, 5.0f}, MORPH{15.0f, 4.757f}, MORPH{15.2f, 4.757f}, MORPH{15.6f, 4.514f},
          MORPH{20.1f, 2.327f}, MORPH{33.5f, -4.234f}, MORPH{60.0f, -4.234f}}) {
        const float factor = c.index / bmi;
        if (bmi * factor != c.index) continue;  // only exact products test the bounds
        EXPECT_FLOAT_EQ(person.get_face_weight_morph(factor), c.expected) << c.index;
    }
    EXPECT_FLOAT_EQ(person.get_face_weight_morph(15.0f / bmi + 1e-4f), 4.757f);
}

TEST_F(FaceRules, MissingHeightAndWeightAreDrawnFromTheGameSource) {
    // The same seed gives the same body.
    for (uint32_t seed : {1u, 77u, 4242u}) {
        PERSON first;
        PERSON again;
        zirk_srand(seed);
        first.get_body_mass_index();
        zirk_srand(seed);
        again.get_body_mass_index();
        EXPECT_EQ(first.height, again.height);
        EXPECT_EQ(first.weight, again.weight);
    }
    // 5 ft 8 in .. 6 ft 6 in plus -1..3 cm; the weight a multiple of 5.
    std::set<int32_t> heights;
    zirk_srand(5);
    for (int32_t i = 0; i < 1000; ++i) {
        PERSON drawn;
        drawn.get_body_mass_index();
        EXPECT_GE(drawn.height, 172);
        EXPECT_LE(drawn.height, 201);
        EXPECT_EQ(drawn.weight % 5, 0);
        EXPECT_GE(drawn.weight, 155);
        EXPECT_LE(drawn.weight, 230);
        heights.insert(drawn.height);
    }
    EXPECT_GT(heights.size(), 20u);

    // Only what is missing is filled.
    PERSON tall;
    tall.height = 180;
    tall.get_body_mass_index();
    EXPECT_EQ(tall.height, 180);
    EXPECT_GE(tall.weight, 165);
    EXPECT_LE(tall.weight, 210);
    PERSON heavy;
    heavy.weight = 190;
    heavy.get_body_mass_index();
    EXPECT_EQ(heavy.weight, 190);
    EXPECT_GT(heavy.height, 0);
}

TEST_F(FaceRules, HairColourDraws) {
    std::set<int32_t> young_caucasian;
    for (uint32_t seed = 1; seed <= 2000; ++seed) {
        zirk_srand(seed);
        person.age = 20;
        person.facial_type = 2;
        EXPECT_EQ(person.choose_hair_color(), HAIR_COLOR_BLACK);
        person.facial_type = 4;
        young_caucasian.insert(person.choose_hair_color());
        person.age = 101;
        EXPECT_EQ(person.choose_hair_color(), HAIR_COLOR_GREY);
        EXPECT_EQ(person.age_hair_color(HAIR_COLOR_RED), HAIR_COLOR_GREY);
        person.age = 40;
        EXPECT_EQ(person.age_hair_color(HAIR_COLOR_RED), HAIR_COLOR_RED);
    }
    EXPECT_EQ(young_caucasian, (std::set<int32_t>{1, 2, 3, 4}));

    gs_face_styles.hair_style_count = 4;
    std::set<int32_t> styles;
    for (int32_t i = 0; i < 200; ++i) styles.insert(choose_hair_style());
    EXPECT_EQ(styles, (std::set<int32_t>{1, 2, 3, 4}));
    gs_face_styles.hair_style_count = 1;
    EXPECT_EQ(choose_hair_style(), 1);
}

TEST_F(FaceRules, BeardDraws) {
    // No world: a no-beard weight of 70 against 10; beards of weight 0 never come.
    std::set<int16_t> drawn;
    for (int32_t i = 0; i < 2000; ++i) drawn.insert(person.choose_beard());
    EXPECT_EQ(drawn, (std::set<int16_t>{0, 12, 13}));

    // A world with no-beard weight 0: a beard, except for the top draw
    // (W0 + sum), which no beard's running total exceeds.
    database.world = new WORLD;
    database.world->no_beard_percent = 0;
    gs_face_styles.beards = {{11, 0}, {12, 5}, {13, 5}};  // a new world spreads its share over the kit
    std::map<int16_t, int32_t> counts;
    for (int32_t i = 0; i < 1000; ++i) ++counts[person.choose_beard()];
    EXPECT_EQ(counts.count(11), 0u);
    EXPECT_GT(counts[12], 300);
    EXPECT_GT(counts[13], 300);
    EXPECT_LT(counts[0], 150);

    // Ageing mostly keeps the beard, sometimes draws again.
    drawn.clear();
    int32_t kept = 0;
    for (int32_t i = 0; i < 500; ++i) {
        const int16_t aged = person.age_beard(12);
        drawn.insert(aged);
        kept += aged == 12;
    }
    EXPECT_TRUE(drawn.count(13));
    EXPECT_GT(kept, 400);

    // Never for women, teams without beards, or a kit without weights.
    struct CASE {
        int32_t gender;
        uint8_t team_beards;
        int16_t weight;
    };
    for (const CASE& c : {CASE{1, 1, 5}, CASE{0, 0, 5}, CASE{0, 1, 0}}) {
        person.gender = c.gender;
        team().allow_beards = c.team_beards;
        gs_face_styles.beards = {{12, c.weight}};
        for (int32_t i = 0; i < 50; ++i) {
            EXPECT_EQ(person.choose_beard(), 0);
            EXPECT_EQ(person.age_beard(12), 0);
        }
    }
}

}  // namespace
