// Face creation: the stored face restored or a new one, its age, skin detail, pose and expression.
#include <gtest/gtest.h>

#include <cmath>

#include "face_world.h"
#include "model/person/face_parameters.h"

namespace {

using face_world::FACE_WORLD;

class FACE_CREATION : public FACE_WORLD {
protected:
    void SetUp() override {
        FACE_WORLD::SetUp();
        start();
        make_world();
    }
    // The person's face made as the picture road makes it, with the age and the expression given.
    void create(PERSON& person, int16_t age, int32_t expression = 4) {
        if (person.face == nullptr) person.face = new PERSON_FACE(person.id, person.person_type);
        MYFACEGEN& g = *myfacegen;
        g.reset_picture_state();
        g.state.person = &person;
        g.set_ethnicity(person.facial_type);
        g.state.age = age;
        g.state.expression = expression;
        ASSERT_TRUE(g.create_face(person.face->age));
    }
    float age_control() {
        return face_control_value(myfacegen->statistics, myfacegen->current, FACE_CONTROL_AGE, 0);
    }
};

// The face data of a face with every number in the other byte order.
std::vector<uint8_t> swapped_face_data(const FACE_COORDINATES& face) {
    std::vector<uint8_t> out{'F', 'W', 'F', 'G'};
    auto u16 = [&](uint16_t v) { out.insert(out.end(), {static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)}); };
    auto u32 = [&](uint32_t v) {
        for (int32_t shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
    };
    u16(1);
    u16(static_cast<uint16_t>(face.shape_count));
    u16(static_cast<uint16_t>(face.values.size() - static_cast<size_t>(face.shape_count)));
    for (float v : face.values) {
        uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        u32(bits);
    }
    u32(0);
    return out;
}

TEST_F(FACE_CREATION, StoredFacesAreRestoredInEitherByteOrderAndNewOnesMadeOtherwise) {
    PLAYER& player = add_player(30);
    // Empty face data: a new face, which the record then keeps.
    create(player, 30);
    EXPECT_NE(myfacegen->current.values, myfacegen->default_face.values);
    myfacegen->store_face_parameters(*player.face);
    const FACE_COORDINATES made = myfacegen->current;
    ASSERT_FALSE(player.face->parameters.empty());
    // Restored as it was.
    create(player, 30);
    EXPECT_EQ(myfacegen->current.values, made.values);

    struct CASE {
        const char* name;
        uint8_t order;     // the record's byte order
        bool swapped;      // how the data is written
        bool new_factor;   // read swapped: a new body factor
    };
    const CASE cases[] = {
        {"native order", 0, false, false},
        {"order 1, swapped data", 1, true, true},
        {"order 0 but swapped data: the second try", 0, true, true},
        {"order 1 but native data: the second try", 1, false, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        player.face->parameters = c.swapped ? swapped_face_data(made) : std::vector<uint8_t>{};
        if (!c.swapped) write_face_data(made, player.face->parameters);
        player.face->parameter_format = c.order;
        player.face->body_factor = 5.0;  // no draw gives this
        create(player, 30);
        // All but the body-mass coordinate, which follows the body factor.
        std::vector<float> read = myfacegen->current.values, expected = made.values;
        read[FACE_BODY_MASS_CONTROL] = expected[FACE_BODY_MASS_CONTROL] = 0.0f;
        EXPECT_EQ(read, expected);
        EXPECT_EQ(player.face->parameter_format, 0);
        EXPECT_EQ(player.face->body_factor != 5.0, c.new_factor);
    }
    // A block that is no face at all gives a new face.
    player.face->parameters = {'n', 'o', 'p', 'e'};
    create(player, 30);
    EXPECT_NE(myfacegen->current.values, made.values);
}

TEST_F(FACE_CREATION, TheFaceAgesOnlyMoreThanAYearFromItsStoredAge) {
    PLAYER& player = add_player(30);
    create(player, 30);
    myfacegen->store_face_parameters(*player.face);
    ASSERT_EQ(player.face->age, 30);
    const float at_30 = age_control();
    create(player, 31);
    EXPECT_FLOAT_EQ(age_control(), at_30);
    create(player, 32);
    EXPECT_NEAR(age_control(), 32.0f, 0.01f);
}

TEST_F(FACE_CREATION, SkinDetailByAgeGenderAndCarriedPicture) {
    struct CASE {
        const char* name;
        int32_t gender;
        int16_t age;
        int32_t bracket;  // -1: the carried picture
    };
    const CASE cases[] = {{"young", 0, 25, 0}, {"middle", 0, 40, 1}, {"older", 0, 55, 2}, {"a woman", 1, 55, 0}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER& player = add_player(c.age);
        player.gender = c.gender;
        create(player, c.age);
        const MYFACEGEN& g = *myfacegen;
        if (c.gender == 1) {
            EXPECT_EQ(g.state.detail, g.detail_texture(0, 0));
        } else {
            EXPECT_EQ(g.state.age_bracket, c.bracket);
            EXPECT_EQ(g.state.detail, g.detail_texture(c.bracket, g.state.detail_index));
        }
    }
    // More than 300 bytes (a carried JPEG) or the face-file flag: the carried picture.
    PLAYER& player = add_player(25);
    create(player, 25);
    FACE_COORDINATES carried = myfacegen->current;
    IMAGE grain;
    grain.set_size(16, 16);
    grain.clear(0xFF909090u, true);
    FOLDER scratch;
    scratch.set_absolute_path(temp.path().c_str());
    ASSERT_TRUE(grain.save_jpeg(scratch, "grain.jpg", 90, false));
    ASSERT_TRUE(read_file_bytes(temp.file("grain.jpg"), carried.picture));
    write_face_data(carried, player.face->parameters);
    ASSERT_GT(player.face->parameters.size(), 300u);
    create(player, 25);
    const MYFACEGEN& g = *myfacegen;
    ASSERT_NE(g.state.detail, nullptr);
    EXPECT_EQ(g.state.detail->width, 16);
    // Without a picture the flag still takes the carried (missing) one: no detail.
    carried.picture.clear();
    write_face_data(carried, player.face->parameters);
    player.face->from_photofit_file = 1;
    create(player, 25);
    EXPECT_EQ(myfacegen->state.detail, nullptr);
}

TEST_F(FACE_CREATION, PoseAndExpressionWeights) {
    PLAYER& player = add_player(25);
    myfacegen->settings().angle = 2;
    create(player, 25);
    EXPECT_FLOAT_EQ(myfacegen->state.yaw, -0.24f);
    EXPECT_EQ(myfacegen->state.eye_morph, 1);
    EXPECT_FLOAT_EQ(myfacegen->state.eye_weight, 0.78f);
    EXPECT_FLOAT_EQ(eye_turn_weight(0.15f), 0.52f);
    EXPECT_FLOAT_EQ(eye_turn_weight(0.0f), 0.0325f);
    // Expression 7: no expression weight, the ears still out.
    create(player, 25, 7);
    const float* w = myfacegen->state.expression_weights;
    for (int32_t k = 0; k < 6; ++k) EXPECT_EQ(w[k], 0.0f) << k;
    EXPECT_FLOAT_EQ(w[6], myfacegen->state.ears_out / 100.0f);
    // Expression 1 frowns within its ranges.
    create(player, 25, 1);
    EXPECT_GE(w[0], 0.1f);
    EXPECT_LE(w[0], 0.25f);
    EXPECT_GE(w[3], 0.7f);
    // The yaw when the angle is left to chance is 0 or within 0.15 either way.
    myfacegen->settings().angle = 0;
    create(player, 25);
    EXPECT_LE(std::fabs(myfacegen->state.yaw), 0.15f);
}

// The controls of a new face come from their tables of bands: every draw lies in a band, and the narrow bands
// just outside the common ones (control B's 0.75..0.85 and 1.15..1.25, its tails down to 0.5 and up to 1.5) occur.
TEST_F(FACE_CREATION, NewFaceControlsComeFromTheirBands) {
    myfacegen->reset_picture_state();
    int32_t b_low_band = 0, b_high_band = 0, b_tails = 0;
    for (int32_t i = 0; i < 3000; ++i) {
        myfacegen->pick_random_face_controls();
        const FACE_PICTURE_STATE& s = myfacegen->state;
        EXPECT_LE(s.gender, 0.0f);  // no person: a man's face
        EXPECT_GE(s.gender, -1.1f);
        EXPECT_GE(s.control_a, 0.1f);
        EXPECT_LE(s.control_a, 1.9f);
        ASSERT_GE(s.control_b, 0.5f);
        ASSERT_LE(s.control_b, 1.5f);
        if (s.control_b > 0.8f && s.control_b < 0.85f) ++b_low_band;
        if (s.control_b > 1.15f && s.control_b < 1.2f) ++b_high_band;
        if (s.control_b < 0.75f || s.control_b > 1.25f) ++b_tails;
    }
    // Bands of 6 % each, half of them inside the ranges counted; the tails 6 % together.
    EXPECT_GT(b_low_band, 40);
    EXPECT_GT(b_high_band, 40);
    EXPECT_GT(b_tails, 80);
    EXPECT_LT(b_tails, 300);
}

TEST(FaceExpression, LoyaltyAndMoraleGiveTheirExpressions) {
    const std::pair<int32_t, int32_t> loyalty[] = {{24, 1}, {25, 2}, {49, 2}, {50, 3}, {109, 3}, {110, 4}, {169, 4}, {170, 5}};
    for (const auto& [value, expression] : loyalty) EXPECT_EQ(expression_from_loyalty(value), expression) << value;
    const std::pair<int32_t, int32_t> morale[] = {{9, 1}, {10, 2}, {19, 2}, {20, 3}, {39, 3}, {40, 4}, {84, 4}, {85, 5}};
    for (const auto& [value, expression] : morale) EXPECT_EQ(expression_from_morale(value), expression) << value;
}

}  // namespace
