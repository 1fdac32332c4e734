// Tests of IMAGE scaling: the size choice (keep-aspect, limits), nearest neighbour and the bilinear filter.
#include <gtest/gtest.h>

#include <cstdlib>

#include "image_pixels.h"
#include "zirk/image.h"

namespace {

using test_support::pixel_at;

int32_t channel(uint32_t pixel, int32_t shift) { return static_cast<int32_t>((pixel >> shift) & 0xFFu); }

}  // namespace

TEST(ImageScale, SizeChoiceWithKeepAspectAndLimits) {
    struct CASE {
        int32_t width, height;  // requested
        bool keep_aspect;
        int32_t max_width, max_height;
        int32_t expected_width, expected_height;
    };
    const CASE cases[] = {
        {100, -1, true, 0, 0, 100, 50},
        {100, -1, true, 80, 0, 80, 40},
        {-1, 20, true, 0, 0, 40, 20},
        {100, 100, true, 0, 0, 100, 50},   // the width ratio is larger: fit by width
        {400, 100, true, 0, 0, 200, 100},  // the height ratio is larger: fit by height
        {100, -1, true, 0, 30, 60, 30},    // a result beyond the height limit is fitted again
        {100, -1, false, 0, 0, 100, 100},
        {300, 300, false, 250, 0, 250, 300},
        {-5, 10, false, 0, 0, 200, 100},  // a negative side: nothing changes
    };
    for (const CASE& c : cases) {
        IMAGE image;
        image.set_size(200, 100);
        image.set_keep_aspect(c.keep_aspect);
        image.set_max_scale_size(c.max_width, c.max_height);
        image.scale(c.width, c.height, false);
        EXPECT_EQ(image.get_width(), c.expected_width) << c.width << "x" << c.height;
        EXPECT_EQ(image.get_height(), c.expected_height) << c.width << "x" << c.height;
        EXPECT_EQ(image.get_max_scale_width(), c.max_width);  // the limits survive the resize
    }

    IMAGE locked;
    locked.set_size(10, 10);
    locked.set_size_lock(true);
    locked.scale(5, 5, true);
    EXPECT_EQ(locked.get_width(), 10);
}

TEST(ImageScale, SameSizeChangesNoPixel) {
    IMAGE image;
    image.set_size(7, 5);
    for (int32_t y = 0; y < 5; ++y) {
        for (int32_t x = 0; x < 7; ++x) image.row(y)[x] = pack_color_argb(x * 30, y * 50, x * y, 200);
    }
    const uint32_t* before = image.get_pixels();
    image.mark_clean();
    image.scale(7, 5, true);
    EXPECT_EQ(image.get_pixels(), before);
    EXPECT_EQ(pixel_at(image, 6, 4), pack_color_argb(180, 200, 24, 200));
    EXPECT_TRUE(image.is_dirty());
}

TEST(ImageScale, NearestNeighbourRepeatsAndSkips) {
    IMAGE image;
    image.set_size(2, 2);
    const uint32_t colours[4] = {0xFF000001u, 0xFF000002u, 0xFF000003u, 0xFF000004u};
    image.row(0)[0] = colours[0];
    image.row(0)[1] = colours[1];
    image.row(1)[0] = colours[2];
    image.row(1)[1] = colours[3];
    image.scale(4, 4, false);
    for (int32_t y = 0; y < 4; ++y) {
        for (int32_t x = 0; x < 4; ++x)
            EXPECT_EQ(pixel_at(image, x, y), colours[(y / 2) * 2 + x / 2]) << x << "," << y;
    }

    IMAGE big;
    big.set_size(6, 6);
    for (int32_t y = 0; y < 6; ++y) {
        for (int32_t x = 0; x < 6; ++x) big.row(y)[x] = static_cast<uint32_t>(y * 10 + x);
    }
    big.scale(3, 2, false);  // every second column, every third row
    EXPECT_EQ(pixel_at(big, 0, 0), 0u);
    EXPECT_EQ(pixel_at(big, 2, 0), 4u);
    EXPECT_EQ(pixel_at(big, 1, 1), 32u);
}

TEST(ImageScale, BilinearKeepsFlatAreasAndAveragesDetail) {
    // A flat colour stays exactly that colour at any size, up or down.
    const int32_t sizes[][2] = {{3, 3}, {40, 17}, {1, 1}, {13, 29}};
    for (const auto& size : sizes) {
        IMAGE image;
        image.set_size(20, 10);
        image.clear(0x80336699u);
        image.scale(size[0], size[1], true);
        ASSERT_EQ(image.get_width(), size[0]);
        for (int32_t y = 0; y < image.get_height(); ++y) {
            for (int32_t x = 0; x < image.get_width(); ++x) ASSERT_EQ(pixel_at(image, x, y), 0x80336699u);
        }
    }

    // Halving a one-pixel checkerboard gives the average (away from the
    // edges, where the edge pixels repeat).
    IMAGE board;
    board.set_size(16, 16);
    for (int32_t y = 0; y < 16; ++y) {
        for (int32_t x = 0; x < 16; ++x) board.row(y)[x] = (x + y) % 2 ? 0xFFFFFFFFu : 0xFF000000u;
    }
    board.scale(8, 8, true);
    for (int32_t y = 1; y < 7; ++y) {
        for (int32_t x = 1; x < 7; ++x) {
            EXPECT_NEAR(channel(pixel_at(board, x, y), 8), 128, 2) << x << "," << y;
            EXPECT_EQ(channel(pixel_at(board, x, y), 24), 255);
        }
    }

    // Enlarging a ramp keeps it rising and keeps its ends.
    IMAGE ramp;
    ramp.set_size(5, 1);
    for (int32_t x = 0; x < 5; ++x) ramp.row(0)[x] = pack_color_argb(255, x * 60, 0, 0);
    ramp.scale(23, 3, true);
    int32_t previous = -1;
    for (int32_t x = 0; x < 23; ++x) {
        const int32_t red = channel(pixel_at(ramp, x, 1), 16);
        EXPECT_GE(red, previous);
        previous = red;
    }
    EXPECT_EQ(channel(pixel_at(ramp, 0, 0), 16), 0);
    EXPECT_EQ(channel(pixel_at(ramp, 22, 2), 16), 240);
}

TEST(ImageScale, ScaleToSizeFollowsTheFastFlag) {
    IMAGE fast, filtered;
    for (IMAGE* image : {&fast, &filtered}) {
        image->set_size(2, 1);
        image->row(0)[0] = 0xFF000000u;
        image->row(0)[1] = 0xFFFFFFFFu;
    }
    const uint8_t saved = fast_image_scaling;
    fast_image_scaling = 1;
    fast.scale_to_size(8, -1);
    fast_image_scaling = 0;
    filtered.scale_to_size(8, -1);
    fast_image_scaling = saved;

    EXPECT_EQ(pixel_at(fast, 3, 0), 0xFF000000u);  // nearest: a hard step
    const int32_t middle = channel(pixel_at(filtered, 3, 0), 0);
    EXPECT_GT(middle, 0);
    EXPECT_LT(middle, 255);
}
