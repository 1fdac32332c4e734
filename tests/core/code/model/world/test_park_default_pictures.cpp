// The default park pictures and the ball locations measured on them: where each location lies in the
// field's layout, and what the shipped picture shows under it.
#include <gtest/gtest.h>

#include <string>

#include "model/world/park.h"
#include "zirk/folder.h"
#include "zirk/image.h"

namespace {

constexpr int32_t WIDTH = 640;
constexpr int32_t HEIGHT = 480;
constexpr int32_t HOME = 78, WALL_LL = 79, WALL_RL = 85, FOUL_POP = 86;

enum CODE : int32_t {
    C13 = 0,
    C23F = 5,
    C25F = 7,
    C2LF = 9,
    C2RF = 11,
    C3 = 12,
    C34 = 13,
    C3DF = 17,
    C3F = 18,
    C3L = 19,
    C3SF = 21,
    C4 = 22,
    C4M = 24,
    C5 = 28,
    C56 = 29,
    C5DF = 33,
    C5F = 34,
    C5L = 35,
    C5SF = 37,
    C6 = 38,
    C6M = 40,
    C78D = 44,
    C78M = 45,
    C78S = 46,
    C78XD = 47,
    C7D = 48,
    C7LD = 49,
    C7LDF = 50,
    C7LM = 51,
    C7LMF = 52,
    C7LS = 53,
    C7LSF = 54,
    C7M = 55,
    C7S = 56,
    C89D = 57,
    C89M = 58,
    C89S = 59,
    C89XD = 60,
    C8LD = 61,
    C8LM = 62,
    C8LS = 63,
    C8LXD = 64,
    C8RD = 65,
    C8RM = 66,
    C8RS = 67,
    C8RXD = 68,
    C9D = 69,
    C9LD = 70,
    C9LDF = 71,
    C9LM = 72,
    C9LMF = 73,
    C9LS = 74,
    C9LSF = 75,
    C9M = 76,
    C9S = 77
};

struct POINT {
    int32_t x;
    int32_t y;
};

class DefaultParkPictures : public ::testing::TestWithParam<int32_t> {
protected:
    void SetUp() override {
        park.turf = static_cast<uint8_t>(GetParam());
        park.set_default_coordinates(false);
    }
    POINT at(int32_t code) const {
        return {park.day.ball_locations_x[code], park.day.ball_locations_y[code]};
    }
    // Which side of the line from home plate through the point `through` the code lies: > 0 right of it
    // as seen from home plate looking out (y grows downward).
    int64_t side(int32_t through, int32_t code) const {
        const POINT h = at(HOME), t = at(through), p = at(code);
        return static_cast<int64_t>(t.x - h.x) * (p.y - h.y) - static_cast<int64_t>(t.y - h.y) * (p.x - h.x);
    }
    // The fence's y above the column x, along the seven wall points.
    double fence_y(int32_t x) const {
        for (int32_t code = WALL_LL; code < WALL_RL; ++code) {
            const POINT a = at(code), b = at(code + 1);
            if (x >= a.x && x <= b.x && b.x > a.x) return a.y + (b.y - a.y) * double(x - a.x) / (b.x - a.x);
        }
        return -1;
    }

    PARK park;
};

TEST_P(DefaultParkPictures, LocationsLieInTheirZonesOfTheField) {
    // The rows other stored coordinates already rely on.
    struct KEPT {
        int32_t turf, code, x, y;
    };
    const KEPT kept[] = {
        {0, 0, 357, 310}, {0, 1, 339, 326}, {0, 2, 276, 313}, {0, 85, 637, 183}, {0, 86, 316, 426},
        {1, 0, 356, 342}, {1, 1, 344, 359}, {1, 2, 283, 343}, {1, 86, 332, 448},
    };
    for (const KEPT& k : kept) {
        if (k.turf != park.turf) continue;
        EXPECT_EQ(at(k.code).x, k.x) << k.code;
        EXPECT_EQ(at(k.code).y, k.y) << k.code;
    }
    for (int32_t code = 0; code < PARK_DEFAULT_BALL_LOCATIONS; ++code) {
        EXPECT_TRUE(at(code).x >= 0 && at(code).x < WIDTH && at(code).y >= 0 && at(code).y < HEIGHT) << code;
    }
    // Home plate near the bottom, below every zone in front of it; the foul pop behind it.
    for (int32_t code = C3; code <= C9S; ++code) EXPECT_LT(at(code).y, at(HOME).y) << code;
    EXPECT_GT(at(FOUL_POP).y, at(HOME).y);
    EXPECT_GT(at(C2LF).y, at(HOME).y);
    EXPECT_GT(at(C2RF).y, at(HOME).y);
    // The fence from the left-field line to the right-field line, above every outfield zone.
    for (int32_t code = WALL_LL; code < WALL_RL; ++code) EXPECT_LT(at(code).x, at(code + 1).x) << code;
    for (int32_t code = C78D; code <= C9S; ++code) {
        const double fence = fence_y(at(code).x);
        if (fence >= 0) {
            EXPECT_LT(fence, at(code).y) << code;
        }
    }
    // Left to right across the field, and from short to deep in every outfield sector.
    const int32_t rows[][8] = {
        {C7LS, C7S, C78S, C8LS, C8RS, C89S, C9S, C9LS},
        {C7LM, C7M, C78M, C8LM, C8RM, C89M, C9M, C9LM},
        {C7LD, C7D, C78D, C8LD, C8RD, C89D, C9D, C9LD},
        {C5L, C5, C56, C6, C6M, C4M, C4, C34},
    };
    for (const auto& row : rows) {
        for (int32_t i = 0; i + 1 < 8; ++i) EXPECT_LT(at(row[i]).x, at(row[i + 1]).x) << row[i];
    }
    EXPECT_LT(at(C34).x, at(C3).x);
    EXPECT_LE(at(C3).x, at(C3L).x);
    const int32_t depths[][4] = {
        {C7LS, C7LM, C7LD, C7LD},  {C7S, C7M, C7D, C7D},      {C78S, C78M, C78D, C78XD},
        {C8LS, C8LM, C8LD, C8LXD}, {C8RS, C8RM, C8RD, C8RXD}, {C89S, C89M, C89D, C89XD},
        {C9S, C9M, C9D, C9D},      {C9LS, C9LM, C9LD, C9LD},
    };
    for (const auto& sector : depths) {
        for (int32_t i = 0; i + 1 < 4; ++i) EXPECT_GE(at(sector[i]).y, at(sector[i + 1]).y) << sector[i];
        EXPECT_GT(at(sector[0]).y, at(sector[2]).y) << sector[0];
    }
    // Foul zones lie outside the foul lines (the lines from home plate along the zones on them), the
    // zones on the lines inside.
    for (int32_t code : {C23F, C3SF, C3F, C3DF, C9LSF, C9LMF, C9LDF}) EXPECT_GT(side(C3L, code), 0) << code;
    for (int32_t code : {C3, C34, C9LS, C9LM, C9LD, C13}) EXPECT_LT(side(C3L, code), 0) << code;
    for (int32_t code : {C25F, C5SF, C5F, C5DF, C7LSF, C7LMF, C7LDF}) EXPECT_LT(side(C5L, code), 0) << code;
    for (int32_t code : {C5, C56, C7LS, C7LM, C7LD}) EXPECT_GT(side(C5L, code), 0) << code;
}

// What the picture shows under a point.
enum LOOK { LOOK_PLAYING_FIELD, LOOK_CHALK, LOOK_WALL, LOOK_OTHER };

LOOK look(uint32_t pixel) {
    const int32_t r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    if (r > 200 && g > 200 && b > 200) return LOOK_CHALK;
    if (g > 95 && g > r + 20 && g > b + 20) return LOOK_PLAYING_FIELD;  // grass or turf
    if (r > 110 && r > g + 20 && g > b) return LOOK_PLAYING_FIELD;      // dirt or the warning track
    if (g < 95 && g > r + 20 && g > b) return LOOK_WALL;
    return LOOK_OTHER;
}

TEST_P(DefaultParkPictures, TheShippedPictureShowsEachLocation) {
    FOLDER folder;
    ASSERT_TRUE(folder.set_absolute_path(FENWOLD_SOURCE_DIR "/data/ballparks"));
    IMAGE picture;
    ASSERT_TRUE(picture.load_jpeg_file(folder, park.turf ? DEFAULT_TURF_PICTURE : DEFAULT_GRASS_PICTURE));
    ASSERT_EQ(picture.get_width(), WIDTH);
    ASSERT_EQ(picture.get_height(), HEIGHT);
    const auto look_at = [&](int32_t x, int32_t y) { return look(picture.row(y)[x]); };
    // Every zone, fair or foul, and the foul pop behind the plate are on the playing field.
    for (int32_t code = 0; code <= C9S; ++code) {
        EXPECT_EQ(look_at(at(code).x, at(code).y), LOOK_PLAYING_FIELD) << "code " << code;
    }
    EXPECT_EQ(look_at(at(FOUL_POP).x, at(FOUL_POP).y), LOOK_PLAYING_FIELD);
    EXPECT_EQ(look_at(at(HOME).x, at(HOME).y), LOOK_CHALK) << "home plate";
    // The wall points are at the foot of the wall: the wall just above, the field just below.
    for (int32_t code = WALL_LL; code <= WALL_RL; ++code) {
        bool wall_above = false, field_below = false;
        for (int32_t d = 1; d <= 4; ++d) {
            wall_above = wall_above || look_at(at(code).x, at(code).y - 1 - d) == LOOK_WALL;
            field_below = field_below || look_at(at(code).x, at(code).y + d) == LOOK_PLAYING_FIELD;
        }
        EXPECT_TRUE(wall_above) << "wall point " << code;
        EXPECT_TRUE(field_below) << "wall point " << code;
    }
}

INSTANTIATE_TEST_SUITE_P(GrassAndTurf, DefaultParkPictures, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                             return std::string(info.param ? "Turf" : "Grass");
                         });

}  // namespace
