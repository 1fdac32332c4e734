// Tests of IMAGE: pixel blending, sizing, clipping and dirty tracking, copies, whole-image operations and
// shapes.
#include <gtest/gtest.h>

#include <vector>

#include "image_pixels.h"
#include "zirk/engine_messages.h"
#include "zirk/image.h"

namespace {

// Colours are packed with alpha in the top byte, then red, green and blue; these five are fully
// opaque.
constexpr uint32_t IMAGE_RED = 0xFFFF0000u;
constexpr uint32_t GREEN = 0xFF00FF00u;
constexpr uint32_t BLUE = 0xFF0000FFu;
constexpr uint32_t IMAGE_WHITE = 0xFFFFFFFFu;
constexpr uint32_t IMAGE_BLACK = 0xFF000000u;

using test_support::pixel_at;

// Pixels of the image that differ from the colour.
int32_t count_not(const IMAGE& image, uint32_t colour) {
    // Reads every pixel whatever the clip is. An image without pixels also gives 0, so a check for
    // 0 says something only when the image is known to have a size.
    int32_t n = 0;
    for (int32_t y = 0; y < image.get_height(); ++y) {
        for (int32_t x = 0; x < image.get_width(); ++x) n += pixel_at(image, x, y) != colour;
    }
    return n;
}

// All four bounds are inclusive: a 4 x 3 image is 0, 0, 3, 2.
void expect_rect(const IMAGE_RECT& r, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    EXPECT_EQ(r.left, left);
    EXPECT_EQ(r.top, top);
    EXPECT_EQ(r.right, right);
    EXPECT_EQ(r.bottom, bottom);
}

// Each source pixel carries its own coordinates, so a copy shows where it came from.
void fill_with_coordinates(IMAGE& image) {
    // Column goes to red and row to green. The fixed alpha of 255 and blue of 7 keep every pixel
    // non-zero, so count_not(target, 0) counts exactly the pixels copied into a zeroed target, the
    // one from source (0, 0) included.
    for (int32_t y = 0; y < image.get_height(); ++y) {
        for (int32_t x = 0; x < image.get_width(); ++x) image.row(y)[x] = pack_color_argb(255, x, y, 7);
    }
}

}  // namespace

// --- Pixels --------------------------------------------------------------------

TEST(ImagePixels, BlendingFollowsTheOpaqueThreshold) {
    struct CASE {
        uint32_t source, target, expected;
    };
    // The two weights add up to 255 while the shift divides by 256, so blended results come out
    // slightly low. White at 249 over black is 255 x 249 = 63495, and 63495 >> 8 = 248 (F8). At
    // 128 the weights are 128 and 127: white over black gives 32640 >> 8 = 127 (7F), black over
    // white 32385 >> 8 = 126 (7E).
    const CASE cases[] = {
        {0x00FFFFFFu, 0x80102030u, 0x80102030u},  // alpha 0: nothing
        {0xFA112233u, 0x40FFFFFFu, 0xFA112233u},  // 250: copied, its alpha included
        {0xFF112233u, 0x00000000u, 0xFF112233u},
        // 249: (s x 249 + t x 6) >> 8 per channel, the target keeps its alpha
        {0xF9FFFFFFu, 0x80000000u, 0x80F8F8F8u},
        // 128 of white over black, and of black over white
        {0x80FFFFFFu, 0xFF000000u, 0xFF7F7F7Fu},
        {0x80000000u, 0xFFFFFFFFu, 0xFF7E7E7Eu},
    };
    for (const CASE& c : cases) {
        uint32_t target = c.target;
        blend_pixel(c.source, target);
        EXPECT_EQ(target, c.expected) << std::hex << c.source << " over " << c.target;
    }
    // An alpha of 255 takes the copying path, so the source's own zero alpha byte lands in the
    // target along with its colour.
    uint32_t target = IMAGE_BLACK;
    blend_pixel_alpha(0x00FFFFFFu, target, 255);  // the given alpha counts, not the source's
    EXPECT_EQ(target, 0x00FFFFFFu);
}

TEST(ImagePixels, DivisionBy255ByMultiplicationIsExact) {
    // 255 x 255 is the largest product of two 8-bit channels, so the loop covers every value that
    // scaling one channel by another can produce.
    for (uint32_t x = 0; x <= 255u * 255u; ++x) ASSERT_EQ(divide_by_255(x), x / 255) << x;
}

TEST(ImagePixels, ShadeTintAndRecolour) {
    // A positive percentage darkens and a negative one brightens, with alpha kept: 128 at 50
    // becomes 64, and 128 at -100 would double to 256, so it stops at 255.
    EXPECT_EQ(shade_pixel(50, 0x80808080u), 0x80404040u);
    EXPECT_EQ(shade_pixel(-100, 0x12808080u), 0x12FFFFFFu);  // brightened and clamped
    EXPECT_EQ(shade_pixel(101, 0x80808080u), 0x80808080u);   // out of range: unchanged

    // Pure white and pure black come through a tint unchanged whatever the tint colour, and the
    // pixel keeps its own alpha of 0x40.
    for (uint32_t colour : {0xFF102030u, 0xFF7F7F7Fu, 0xFFFE0000u, 0xFF000000u}) {
        EXPECT_EQ(tint_pixel(0x40FFFFFFu, colour), 0x40FFFFFFu) << std::hex << colour;
        EXPECT_EQ(tint_pixel(0x40000000u, colour), 0x40000000u) << std::hex << colour;
    }
    // A mid grey tinted with a darker colour is lifted toward white.
    EXPECT_EQ(tint_pixel(0xFF808080u, 0xFF404040u), 0xFF808080u);

    struct CASE {
        uint32_t pixel, c1, c2, c3, expected;
    };
    // Red, green and blue act as marks for colours 1, 2 and 3, and the strength of a mark scales
    // that colour's alpha. The pixel's own alpha plays no part: 0x12 in the first case still gives
    // an opaque result.
    const CASE cases[] = {
        {0x12FF0000u, IMAGE_RED, GREEN, BLUE, IMAGE_RED},                  // red intensity only: opaque colour 1
        {0xFF000080u, IMAGE_RED, GREEN, BLUE, 0x800000FFu},          // blue 128: colour 3 at alpha 128
        {0xFF000000u, IMAGE_RED, GREEN, BLUE, 0x00000000u},          // nothing marked: transparent black
        {0xFF800000u, 0x00FF0000u, GREEN, BLUE, 0x00000000u},  // colour 1 absent
        {0xFF00FF00u, IMAGE_RED, 0x80FFFFFFu, BLUE, 0x80FFFFFFu},    // colour 2 with its own alpha
        // red 255 then green 255 over it: colour 2 wins, the sum is capped
        {0xFFFFFF00u, IMAGE_RED, GREEN, BLUE, GREEN},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(recolour_pixel(c.pixel, c.c1, c.c2, c.c3), c.expected) << std::hex << c.pixel;
    }
}

// --- Size, clip and dirty rectangle ------------------------------------------------

TEST(ImageSize, SetSizeKeepsOrReplacesThePixels) {
    IMAGE image;
    EXPECT_FALSE(image.has_pixels());
    EXPECT_TRUE(image.get_clip_rect().is_empty());

    image.set_size(4, 3);
    // Stops the test here if there are no pixels, since the count below would be 0 for an empty
    // image too.
    ASSERT_TRUE(image.has_pixels());
    EXPECT_EQ(count_not(image, 0), 0);  // new pixels are transparent black
    expect_rect(image.get_clip_rect(), 0, 0, 3, 2);
    image.clear(IMAGE_RED);
    image.mark_clean();

    // Setting the same size keeps the red pixels but marks the whole image dirty again, although
    // it was clean just before.
    image.set_size(4, 3);
    EXPECT_EQ(count_not(image, IMAGE_RED), 0);
    expect_rect(image.get_dirty_rect(), 0, 0, 3, 2);

    // A different size discards the old contents, even where the two sizes overlap: no red is
    // left.
    image.set_size(5, 3);
    EXPECT_EQ(count_not(image, 0), 0);

    // While the lock is on, a new size is ignored without an error, so the width stays 5.
    image.set_size_lock(true);
    image.set_size(8, 8);
    EXPECT_EQ(image.get_width(), 5);
    image.set_size_lock(false);

    // The stride is counted in pixels and rounded up to the alignment: a width of 5 with alignment
    // 4 gives 8. Code that walks the pixels must step by stride, not by width.
    image.set_row_alignment(4);
    image.set_size(5, 2);
    EXPECT_EQ(image.get_stride(), 8);

    // One zero dimension is enough to drop the pixels, and the width then reads 0 as well.
    image.set_size(0, 7);
    EXPECT_FALSE(image.has_pixels());
    EXPECT_EQ(image.get_width(), 0);
    EXPECT_TRUE(image.get_clip_rect().is_empty());
}

TEST(ImageSize, ShrinkingKeepsTheDirtyRectangleInside) {
    IMAGE image;
    image.set_size(20, 20);
    image.mark_clean();
    // This rectangle lies wholly outside the coming 10 x 10 size, so keeping it as it is would
    // send a user of the dirty area past the last row and column.
    image.add_dirty_rect(15, 15, 19, 19);
    image.set_size(10, 10);
    const IMAGE_RECT& dirty = image.get_dirty_rect();
    // Only the upper bounds are checked, because a change of size may itself mark a larger area
    // dirty.
    EXPECT_LE(dirty.right, 9);
    EXPECT_LE(dirty.bottom, 9);
}

TEST(ImageClip, SetIntersectAndRestore) {
    IMAGE image;
    image.set_size(10, 8);

    // Each axis is sorted and then clamped: columns -3 to 12 become 0 to 9, rows 2 to 6 already
    // fit.
    image.set_clip_rect(12, 6, -3, 2);  // any order, clamped
    expect_rect(image.get_clip_rect(), 0, 2, 9, 6);

    // The intersection takes the larger left and top and the smaller right and bottom: columns 4
    // to 9, rows 2 to 4.
    image.intersect_clip_rect(4, 0, 20, 4);
    expect_rect(image.get_clip_rect(), 4, 2, 9, 4);
    // Held by value, so emptying the clip in the next step cannot change what is restored.
    const IMAGE_RECT saved = image.get_clip_rect();

    image.intersect_clip_rect(0, 5, 9, 7);  // no overlap
    EXPECT_TRUE(image.get_clip_rect().is_empty());
    image.restore_clip_rect(saved);
    expect_rect(image.get_clip_rect(), 4, 2, 9, 4);

    // A rectangle wholly outside the image allows nothing, not its edge.
    image.set_clip_rect(-10, -10, -5, -5);
    EXPECT_TRUE(image.get_clip_rect().is_empty());
    // The fill covers the whole image, so a clip clamped onto the corner pixel instead of being
    // emptied would show up as one red pixel.
    image.fill_rect(0, 0, 9, 7, IMAGE_RED, false);
    EXPECT_EQ(count_not(image, 0), 0);

    image.reset_clip_rect();
    expect_rect(image.get_clip_rect(), 0, 0, 9, 7);
}

TEST(ImageClip, DirtyRectangleGrowsAndIsClamped) {
    IMAGE image;
    image.set_size(10, 10);
    // A newly sized image is dirty all over. Without this step the union would stay 0, 0, 9, 9 and
    // hide what the calls below add.
    image.mark_clean();
    EXPECT_FALSE(image.is_dirty());
    image.add_dirty_rect(5, 6, 3, 4);
    expect_rect(image.get_dirty_rect(), 3, 4, 5, 6);
    // Clamped to columns 0 to 1 and rows 8 to 9 first, then joined with 3, 4, 5, 6. The result is
    // one bounding box, so it also covers pixels that neither call named.
    image.add_dirty_rect(-5, 8, 1, 20);
    expect_rect(image.get_dirty_rect(), 0, 4, 5, 9);
}

// --- Copies ------------------------------------------------------------------------

TEST(ImageCopy, NegativeDestinationIsCutAtTheTopLeft) {
    IMAGE source, target;
    source.set_size(10, 10);
    fill_with_coordinates(source);
    target.set_size(100, 100);
    target.mark_clean();

    // Three columns and four rows fall off the top left, which leaves 7 x 6 pixels. The source
    // start moves by the same amount, so source (3, 4) lands on target (0, 0).
    target.copy_rect_from(source, -3, -4, 0, 0, 10, 10, IMAGE_COPY_REPLACE);
    expect_rect(target.get_dirty_rect(), 0, 0, 6, 5);
    EXPECT_EQ(pixel_at(target, 0, 0), pixel_at(source, 3, 4));
    EXPECT_EQ(pixel_at(target, 6, 5), pixel_at(source, 9, 9));
    EXPECT_EQ(count_not(target, 0), 7 * 6);
}

TEST(ImageCopy, ClipAndSourceEdgesLimitTheCopy) {
    IMAGE source, target;
    source.set_size(10, 10);
    fill_with_coordinates(source);
    target.set_size(20, 20);

    struct CASE {
        int32_t dx, dy, sx, sy, w, h;
        int32_t written;  // pixels changed in the target
    };
    const CASE cases[] = {
        {15, 15, 0, 0, 10, 10, 5 * 5},  // cut by the clip (the whole target)
        {0, 0, 6, 8, 10, 10, 4 * 2},    // cut by what the source has left
        {2, 2, -3, 0, 10, 1, 7},        // negative source column: moved right
        {20, 0, 0, 0, 10, 10, 0},       // starts beyond the target
        {0, 0, 10, 0, 10, 10, 0},       // starts beyond the source
        {0, 0, 0, 0, 0, 5, 0},          // empty
    };
    for (const CASE& c : cases) {
        // The second argument clears past the clip, so each case starts from an all-zero target
        // and its count holds only its own pixels.
        target.clear(0, true);
        target.copy_rect_from(source, c.dx, c.dy, c.sx, c.sy, c.w, c.h, IMAGE_COPY_REPLACE);
        EXPECT_EQ(count_not(target, 0), c.written) << c.dx << "," << c.dy << " from " << c.sx << "," << c.sy;
    }
    target.clear(0, true);
    // The three missing source columns shift the destination too: the first real source pixel
    // lands in column 2 + 3 = 5, not in column 2.
    target.copy_rect_from(source, 2, 2, -3, 0, 10, 1, IMAGE_COPY_REPLACE);
    EXPECT_EQ(pixel_at(target, 5, 2), pixel_at(source, 0, 0));

    // An inner clip keeps the copy inside it.
    target.clear(0, true);
    // The inclusive bounds 4 to 6 make a 3 x 3 area. The source start moves with the cut, so
    // target (4, 4) receives source (4, 4).
    target.set_clip_rect(4, 4, 6, 6);
    target.copy_rect_from(source, 0, 0, 0, 0, 10, 10, IMAGE_COPY_REPLACE);
    EXPECT_EQ(count_not(target, 0), 9);
    EXPECT_EQ(pixel_at(target, 4, 4), pixel_at(source, 4, 4));

    // Copying an image onto itself does nothing.
    source.mark_clean();
    // Source and destination overlap here. The call is dropped before anything is marked, which
    // the clean state shows.
    source.copy_rect_from(source, 1, 1, 0, 0, 5, 5, IMAGE_COPY_REPLACE);
    EXPECT_FALSE(source.is_dirty());
}

TEST(ImageCopy, ModesCombineSourceAndTarget) {
    struct CASE {
        int32_t mode;
        uint32_t source, target, expected;
    };
    // Replace stores the source whole, transparent or not. Both alpha modes keep the target's
    // colour: the mask sets alpha to 255 for any non-zero source alpha and to 0 otherwise, while
    // the scale multiplies the two alphas, so 128 x 128 / 255 gives 64 (0x40).
    const CASE cases[] = {
        {IMAGE_COPY_BLEND, 0xFA123456u, 0xFF000000u, 0xFA123456u},
        {IMAGE_COPY_BLEND, 0xF9FFFFFFu, 0x80000000u, 0x80F8F8F8u},
        {IMAGE_COPY_BLEND, 0x00FFFFFFu, 0x80102030u, 0x80102030u},
        {IMAGE_COPY_REPLACE, 0x00123456u, 0xFFFFFFFFu, 0x00123456u},
        {IMAGE_COPY_ALPHA_MASK, 0x01000000u, 0x00123456u, 0xFF123456u},
        {IMAGE_COPY_ALPHA_MASK, 0x00FFFFFFu, 0xFF123456u, 0x00123456u},
        {IMAGE_COPY_ALPHA_SCALE, 0x80000000u, 0xFF123456u, 0x80123456u},
        {IMAGE_COPY_ALPHA_SCALE, 0x80000000u, 0x80123456u, 0x40123456u},
        {7, 0xFFFFFFFFu, 0x11223344u, 0x11223344u},  // unknown mode: nothing
    };
    IMAGE source, target;
    source.set_size(3, 2);
    target.set_size(3, 2);
    for (const CASE& c : cases) {
        source.clear(c.source);
        target.clear(c.target);
        target.copy_rect_from(source, 0, 0, 0, 0, 3, 2, c.mode);
        EXPECT_EQ(count_not(target, c.expected), 0) << "mode " << c.mode << " " << std::hex << c.source;
    }
}

TEST(ImageCopy, BlendCopyMatchesPixelBlendingOnRuns) {
    // Runs of transparent and opaque pixels, nearly opaque and blended ones,
    // at every offset in rows whose width is no multiple of four.
    const uint32_t alphas[] = {0, 0, 0, 0, 255, 255, 255, 255, 128, 250, 249, 0, 255, 1, 255, 255, 0};
    IMAGE source, target, expected;
    source.set_size(37, 5);
    target.set_size(40, 6);
    for (int32_t y = 0; y < 5; ++y) {
        for (int32_t x = 0; x < 37; ++x) {
            // The pattern has 17 entries and moves on by three per row, so row 1 starts at its
            // fourth entry. Runs therefore begin at changing columns and differ from row to row.
            const uint32_t alpha = alphas[(x + 3 * y) % (sizeof alphas / sizeof alphas[0])];
            source.row(y)[x] = pack_color_argb(alpha, x * 7, y * 40, 200 - x);
        }
    }
    for (int32_t y = 0; y < 6; ++y) {
        // Target alphas run from 100 to 139, never 0 or 255, so a blend that failed to keep the
        // target's alpha would be noticed.
        for (int32_t x = 0; x < 40; ++x)
            target.row(y)[x] = pack_color_argb(100 + x, 255 - x * 6, x * 3, y * 30);
    }
    // The expected image must be taken before the copy under test changes the target.
    expected.copy_from(target);
    for (int32_t y = 0; y < 5; ++y) {
        // The reference result is built one pixel at a time with blend_pixel, at the same offset
        // of two columns and one row that the copy uses.
        for (int32_t x = 0; x < 37; ++x) blend_pixel(source.row(y)[x], expected.row(y + 1)[x + 2]);
    }
    target.copy_rect_from(source, 2, 1, 0, 0, 37, 5, IMAGE_COPY_BLEND);
    // The whole target is compared, so writes outside the copied area are caught as well: row 0
    // and columns 0, 1 and 39 must keep their old pixels.
    for (int32_t y = 0; y < 6; ++y) {
        for (int32_t x = 0; x < 40; ++x)
            ASSERT_EQ(pixel_at(target, x, y), pixel_at(expected, x, y)) << x << "," << y;
    }
}

TEST(ImageCopy, DrawToDefaultsToTheScreenImage) {
    // This image is a global that the drawing calls fall back on when given a null target, so the
    // test gives it a known size and colour first.
    screen_image.set_size(16, 16);
    screen_image.clear(IMAGE_BLACK, true);
    IMAGE picture;
    picture.set_size(4, 4);
    picture.clear(IMAGE_RED);

    // At column and row 14 of a 16 x 16 target, just 2 x 2 of the 4 x 4 picture fits, hence four
    // changed pixels.
    picture.draw_to(nullptr, IMAGE_COPY_REPLACE, 14, 14);
    EXPECT_EQ(count_not(screen_image, IMAGE_BLACK), 4);
    EXPECT_EQ(pixel_at(screen_image, 15, 15), IMAGE_RED);

    // A part from source column 2, row 0.
    fill_with_coordinates(picture);
    // Source column 2 lands in target column 0 with rows unchanged, so target (1, 2) must show
    // source (3, 2). The coordinate pixels make any other offset visible.
    picture.draw_part_to(nullptr, IMAGE_COPY_REPLACE, 0, 0, 2, 2, 3);
    EXPECT_EQ(pixel_at(screen_image, 0, 0), pixel_at(picture, 2, 0));
    EXPECT_EQ(pixel_at(screen_image, 1, 2), pixel_at(picture, 3, 2));
    screen_image.set_size(-1, -1);
}

TEST(ImageCopy, CopyFromTakesSizeAndPixels) {
    IMAGE source, copy;
    source.set_size(5, 3);
    fill_with_coordinates(source);
    copy.copy_from(source);
    // The size checks stop the test on failure, because the loops below read pixels by the
    // source's dimensions.
    ASSERT_EQ(copy.get_width(), 5);
    ASSERT_EQ(copy.get_height(), 3);
    for (int32_t y = 0; y < 3; ++y) {
        for (int32_t x = 0; x < 5; ++x) EXPECT_EQ(pixel_at(copy, x, y), pixel_at(source, x, y));
    }
}

// --- Whole-image operations --------------------------------------------------------

TEST(ImageWhole, OperationsStayInsideTheClip) {
    IMAGE image;
    image.set_size(6, 6);
    image.clear(IMAGE_WHITE);
    // The clip is 2 x 2 pixels, so an ordinary clear changes four of the 36.
    image.set_clip_rect(1, 1, 2, 2);
    image.clear(IMAGE_BLACK);
    EXPECT_EQ(count_not(image, IMAGE_WHITE), 4);

    image.clear(BLUE, true);  // the whole image, then the clip comes back
    EXPECT_EQ(count_not(image, BLUE), 0);
    expect_rect(image.get_clip_rect(), 1, 1, 2, 2);

    // With drawing disabled the clear is dropped silently; the image stays blue inside the clip
    // too.
    image.set_drawing_enabled(false);
    image.clear(IMAGE_RED);
    EXPECT_EQ(count_not(image, BLUE), 0);
    image.set_drawing_enabled(true);

    // With false the given alpha replaces the old one; with true it multiplies it, so 128 x 128 /
    // 255 gives 64 (0x40). Pixel (0, 0) lies outside the clip and stays opaque through both.
    image.apply_alpha(0x80, false);
    EXPECT_EQ(pixel_at(image, 1, 1), 0x800000FFu);
    image.apply_alpha(0x80, true);
    EXPECT_EQ(pixel_at(image, 1, 1), 0x400000FFu);
    EXPECT_EQ(pixel_at(image, 0, 0), BLUE);
}

TEST(ImageWhole, GreyscaleTintRecolourAndMirror) {
    IMAGE image;
    image.set_size(3, 1);
    image.clear(0x80FF0000u);
    image.make_greyscale();
    EXPECT_EQ(pixel_at(image, 0, 0), 0x804C4C4Cu);  // 255 x 30 / 100 = 76

    image.clear(0x80FF0000u);
    // The colours are passed as green, blue, red, so the red mark selects green. The last argument
    // brings the pixel's old alpha back in, which recolour_pixel alone ignores.
    image.recolour_channels(GREEN, BLUE, IMAGE_RED, true);
    EXPECT_EQ(pixel_at(image, 0, 0), 0x8000FF00u);  // colour 1 at the old alpha

    image.clear(IMAGE_WHITE);
    image.tint(0xFF204060u);
    EXPECT_EQ(pixel_at(image, 2, 0), IMAGE_WHITE);

    // Small distinct values serve as position marks, not as colours. With an odd width the two
    // ends swap and the middle pixel stays where it is.
    image.row(0)[0] = 1;
    image.row(0)[1] = 2;
    image.row(0)[2] = 3;
    image.mirror();
    EXPECT_EQ(pixel_at(image, 0, 0), 3u);
    EXPECT_EQ(pixel_at(image, 1, 0), 2u);
    EXPECT_EQ(pixel_at(image, 2, 0), 1u);
}

// --- Shapes --------------------------------------------------------------------------

TEST(ImageShapes, FillRectBlendsOrReplacesInsideTheClip) {
    IMAGE image;
    image.set_size(10, 10);
    image.clear(IMAGE_BLACK);
    image.set_clip_rect(0, 0, 4, 9);
    image.mark_clean();
    // The clip ends at column 4, so columns 2 to 4 of two rows are blended. The dirty rectangle
    // covers this clipped part and not the requested area up to column 7.
    image.fill_rect(2, 2, 7, 3, 0x80FFFFFFu, true);
    EXPECT_EQ(count_not(image, IMAGE_BLACK), 3 * 2);
    EXPECT_EQ(pixel_at(image, 2, 2), 0xFF7F7F7Fu);
    expect_rect(image.get_dirty_rect(), 2, 2, 4, 3);

    image.fill_rect(0, 0, 0, 0, 0x00FFFFFFu, false);  // replacing writes even a transparent colour
    EXPECT_EQ(pixel_at(image, 0, 0), 0x00FFFFFFu);
    // Unlike a clip rectangle or an outline, a fill does not sort its corners: reversed ones mean
    // an empty area.
    image.fill_rect(3, 0, 2, 0, IMAGE_RED, false);  // right before left: nothing
    EXPECT_NE(pixel_at(image, 2, 0), IMAGE_RED);
}

TEST(ImageShapes, LinesPlotFromEndToEnd) {
    IMAGE image;
    image.set_size(12, 12);

    // Both ends belong to the line, so equal ends still plot one pixel.
    image.draw_line(5, 5, 5, 5, IMAGE_RED, 1, false);
    EXPECT_EQ(count_not(image, 0), 1);
    EXPECT_EQ(pixel_at(image, 5, 5), IMAGE_RED);

    image.clear(0);
    // The line steps along its longer axis: columns 0 to 8 give nine pixels, one per column, while
    // the rows advance by half as much.
    image.draw_line(8, 4, 0, 0, IMAGE_RED, 1, false);  // ends in any order
    EXPECT_EQ(count_not(image, 0), 9);
    EXPECT_EQ(pixel_at(image, 0, 0), IMAGE_RED);
    EXPECT_EQ(pixel_at(image, 8, 4), IMAGE_RED);

    image.clear(0);
    image.draw_line(1, 2, 1, 9, IMAGE_RED, 1, false);
    EXPECT_EQ(count_not(image, 0), 8);

    // Width 3 of a horizontal line: rows -1, 0 and +1, all marked dirty.
    image.clear(0);
    image.mark_clean();
    // The extra width grows to both sides of the line, across its direction and not beyond its
    // ends: columns stay 2 to 9, rows become 5 to 7.
    image.draw_line(2, 6, 9, 6, IMAGE_RED, 3, false);
    EXPECT_EQ(count_not(image, 0), 8 * 3);
    EXPECT_EQ(pixel_at(image, 2, 5), IMAGE_RED);
    EXPECT_EQ(pixel_at(image, 9, 7), IMAGE_RED);
    expect_rect(image.get_dirty_rect(), 2, 5, 9, 7);

    // Clipped pixels are left out.
    image.clear(0);
    image.set_clip_rect(0, 0, 4, 11);
    image.draw_line(0, 0, 11, 0, IMAGE_RED, 1, false);
    EXPECT_EQ(count_not(image, 0), 5);
}

TEST(ImageShapes, RectangleOutlinesAndEdgeMask) {
    IMAGE image;
    image.set_size(12, 12);
    // The sorted rectangle is 7 wide and 6 high. The two full columns or rows share corners, so
    // the count is two rows of 7 plus the 4 remaining pixels of each side, 22 in all.
    image.draw_rect(8, 7, 2, 2, IMAGE_RED, 1);  // corners in any order
    EXPECT_EQ(count_not(image, 0), 2 * 7 + 2 * 4);
    EXPECT_EQ(pixel_at(image, 2, 2), IMAGE_RED);
    EXPECT_EQ(pixel_at(image, 8, 7), IMAGE_RED);
    EXPECT_EQ(pixel_at(image, 5, 5), 0u);

    image.clear(0);
    // With all edges drawn the corners come from the side columns, so the top edge alone covers
    // columns 3 to 7, five pixels.
    image.draw_rect(2, 2, 8, 7, IMAGE_RED, 1, 4);  // the top edge only: the corners belong to the columns
    EXPECT_EQ(count_not(image, 0), 5);
    EXPECT_EQ(pixel_at(image, 2, 2), 0u);

    image.clear(0);
    // The thickness is centred on the given rectangle: one outline outside it starting at (2, 2),
    // the rectangle itself, and one inside starting at (4, 4).
    image.draw_rect(3, 3, 8, 8, IMAGE_RED, 3);  // three nested outlines
    EXPECT_EQ(pixel_at(image, 2, 2), IMAGE_RED);
    EXPECT_EQ(pixel_at(image, 4, 4), IMAGE_RED);
    EXPECT_EQ(pixel_at(image, 5, 5), 0u);

    // An outline cut by the clip keeps its rows up to the clip edge, so a
    // redraw of a clipped area leaves no gap.
    image.clear(0);
    image.set_clip_rect(5, 0, 11, 11);
    image.draw_rect(2, 2, 8, 7, IMAGE_RED, 1);
    EXPECT_EQ(pixel_at(image, 5, 2), IMAGE_RED);
    EXPECT_EQ(pixel_at(image, 5, 7), IMAGE_RED);
    EXPECT_EQ(pixel_at(image, 5, 4), 0u);  // the dropped left edge
    // The top and bottom rows keep columns 5 to 7, three pixels each, and the right side at column
    // 8 is whole with its six rows, corners included.
    EXPECT_EQ(count_not(image, 0), 2 * 3 + 6);
}

TEST(ImageShapes, XorRectangleUndoesItself) {
    IMAGE image;
    image.set_size(10, 10);
    for (int32_t y = 0; y < 10; ++y) {
        for (int32_t x = 0; x < 10; ++x) image.row(y)[x] = pack_color_argb(255, x * 20, y * 20, 99);
    }
    IMAGE before;
    before.copy_from(image);
    // The mask has a zero alpha byte, so colours are inverted and alpha stays. Each outline pixel
    // must be hit exactly once per call: a corner drawn by both a row and a column would cancel
    // itself, which the check at (1, 1) catches.
    image.draw_xor_rect(1, 1, 7, 6, 0x00FFFFFFu);
    EXPECT_EQ(pixel_at(image, 1, 1), pixel_at(before, 1, 1) ^ 0x00FFFFFFu);
    EXPECT_EQ(pixel_at(image, 4, 4), pixel_at(before, 4, 4));
    image.draw_xor_rect(1, 1, 7, 6, 0x00FFFFFFu);
    for (int32_t y = 0; y < 10; ++y) {
        for (int32_t x = 0; x < 10; ++x) ASSERT_EQ(pixel_at(image, x, y), pixel_at(before, x, y));
    }
}

TEST(ImageShapes, RoundedRectanglesLeaveTheirCornersOut) {
    EXPECT_EQ(rounded_corner_radius(0, 29, 0, 9), 3);

    IMAGE image;
    image.set_size(20, 20);
    // The radius is 5, and 15 selects all four corners as a bit mask; the later call with 1 rounds
    // the top left alone.
    image.fill_rounded_rect(0, 0, 19, 19, 5, 15, 0, IMAGE_RED, 0, 0);
    EXPECT_EQ(pixel_at(image, 0, 0), 0u);
    EXPECT_EQ(pixel_at(image, 19, 19), 0u);
    EXPECT_EQ(pixel_at(image, 0, 10), IMAGE_RED);  // straight edges are full
    EXPECT_EQ(pixel_at(image, 10, 0), IMAGE_RED);
    EXPECT_EQ(pixel_at(image, 4, 0), IMAGE_RED);  // the arc meets the edge
    EXPECT_EQ(pixel_at(image, 10, 10), IMAGE_RED);
    // Symmetric corners.
    for (int32_t y = 0; y < 5; ++y) {
        for (int32_t x = 0; x < 5; ++x) {
            // Compares the top left corner with the bottom right one turned by 180 degrees, since
            // column 19 - x and row 19 - y mirror both axes.
            EXPECT_EQ(pixel_at(image, x, y), pixel_at(image, 19 - x, 19 - y)) << x << "," << y;
        }
    }

    image.clear(0);
    image.fill_rounded_rect(0, 0, 19, 19, 5, 1, 0, IMAGE_RED, 0, 0);  // only the top left is round
    EXPECT_EQ(pixel_at(image, 0, 0), 0u);
    EXPECT_EQ(pixel_at(image, 19, 0), IMAGE_RED);

    image.clear(0);
    // Since radius 0 draws nothing, a plain square-cornered fill needs a non-zero radius with no
    // corner selected. The gradient spans ten steps, so column 5 is halfway: 255 x 5 / 10 gives
    // 127 (7F).
    image.fill_rounded_rect(0, 0, 10, 0, 1, 0, 1, IMAGE_BLACK, 0xFFFFFFFFu, 0);  // horizontal gradient
    EXPECT_EQ(pixel_at(image, 0, 0), IMAGE_BLACK);
    EXPECT_EQ(pixel_at(image, 10, 0), IMAGE_WHITE);
    EXPECT_EQ(pixel_at(image, 5, 0), 0xFF7F7F7Fu);

    image.clear(0);
    image.fill_rounded_rect(0, 0, 19, 19, 0, 15, 0, IMAGE_RED, 0, 0);  // radius 0 draws nothing
    EXPECT_EQ(count_not(image, 0), 0);
}

TEST(ImageShapes, CirclesAreSymmetricAndBounded) {
    IMAGE image;
    image.set_size(41, 41);
    image.clear(IMAGE_BLACK);
    image.mark_clean();
    // A filled disc of radius 10. Pixel (13, 13) is about 9.9 from the centre and inside; (12, 12)
    // is about 11.3 away and outside.
    image.draw_circle(20, 20, 10, 1, IMAGE_WHITE, 1, false, 0);
    EXPECT_EQ(pixel_at(image, 20, 20), IMAGE_WHITE);
    EXPECT_EQ(pixel_at(image, 20, 10), IMAGE_WHITE);
    EXPECT_EQ(pixel_at(image, 20, 8), IMAGE_BLACK);
    EXPECT_EQ(pixel_at(image, 13, 13), IMAGE_WHITE);
    EXPECT_EQ(pixel_at(image, 12, 12), IMAGE_BLACK);
    for (int32_t y = 0; y < 41; ++y) {
        for (int32_t x = 0; x < 41; ++x) {
            // Left-right mirroring and the swap of the axes together imply all eight symmetries of
            // a circle. Both work on plain indices because the centre, 20, is the middle of a
            // 41-pixel side.
            ASSERT_EQ(pixel_at(image, x, y), pixel_at(image, 40 - x, y)) << x << "," << y;
            ASSERT_EQ(pixel_at(image, x, y), pixel_at(image, y, x)) << x << "," << y;
        }
    }
    expect_rect(image.get_dirty_rect(), 10, 10, 30, 30);

    // A ring leaves its centre; anti-aliasing gives partial pixels at the rim.
    image.clear(IMAGE_BLACK);
    image.draw_circle(20, 20, 10, 2, IMAGE_WHITE, 0, true, 0);
    EXPECT_EQ(pixel_at(image, 20, 20), IMAGE_BLACK);
    EXPECT_EQ(pixel_at(image, 20, 10), IMAGE_WHITE);
    bool partial = false;
    for (int32_t x = 0; x < 41; ++x) {
        // Row 17 lies three above the centre, where the radius 10 rim falls at about 9.5 columns
        // to each side, between pixels, so partly covered pixels are expected there.
        const uint32_t p = pixel_at(image, x, 17);
        partial |= p != IMAGE_WHITE && p != IMAGE_BLACK;
    }
    EXPECT_TRUE(partial);

    // Too big for the mask: nothing.
    image.clear(IMAGE_BLACK);
    image.draw_circle(20, 20, 300, 1, IMAGE_WHITE, 1, false, 0);
    EXPECT_EQ(count_not(image, IMAGE_BLACK), 0);
}

TEST(ImageShapes, TargetImageFillsAndOutline) {
    IMAGE image;
    image.set_size(11, 4);
    // The free drawing functions below take no image and draw into this global, so it must point
    // at a live image and be reset before that image goes out of scope.
    wm_target_image = &image;

    fill_horizontal_gradient(0, 0, 10, 1, IMAGE_BLACK, IMAGE_WHITE);
    EXPECT_EQ(pixel_at(image, 0, 0), IMAGE_BLACK);
    EXPECT_EQ(pixel_at(image, 10, 1), IMAGE_WHITE);
    EXPECT_EQ(pixel_at(image, 5, 0), 0xFF7F7F7Fu);
    EXPECT_EQ(pixel_at(image, 5, 2), 0u);

    image.clear(0x80808080u);
    // The cap differs from shade_pixel, which leaves a pixel unchanged for 101. Full shade turns
    // the colour black and keeps the alpha of 0x80.
    shade_rect(0, 0, 10, 3, 150);  // capped at 100
    EXPECT_EQ(pixel_at(image, 3, 3), 0x80000000u);

    image.clear(0);
    // The start colour has alpha 0 and the first pixel stays 0, not 0x00FF0000, so the gradient is
    // blended onto the target and not stored. The last row reaches alpha 255 and shows full red.
    fill_vertical_gradient(0, 0, 0, 3, 0x00FF0000u, 0xFFFF0000u);  // alpha runs too
    EXPECT_EQ(pixel_at(image, 0, 0), 0u);
    EXPECT_EQ(pixel_at(image, 0, 3), IMAGE_RED);

    image.set_size(30, 30);
    // Draws the outline alone: the middle of the edges is red, while the centre and the cut-off
    // corner keep the zero pixels of the new size.
    draw_rounded_rect(0, 0, 29, 29, IMAGE_RED);
    EXPECT_EQ(pixel_at(image, 15, 0), IMAGE_RED);
    EXPECT_EQ(pixel_at(image, 0, 15), IMAGE_RED);
    EXPECT_EQ(pixel_at(image, 0, 0), 0u);
    EXPECT_EQ(pixel_at(image, 15, 15), 0u);
    wm_target_image = nullptr;
}

// The shaded rectangle is each pixel's shade_pixel, whether its row holds runs of one colour or changes at
// every pixel, and the pixels around it keep theirs.
TEST(ImageShapes, ShadedRectangleIsEachPixelsShade) {
    IMAGE image;
    image.set_size(9, 5);
    wm_target_image = &image;
    std::vector<uint32_t> before;
    for (int32_t y = 0; y < 5; ++y) {
        for (int32_t x = 0; x < 9; ++x) {
            // Runs of three in the first rows, a new colour at every pixel in the others, alpha varying.
            const uint32_t step = y < 2 ? static_cast<uint32_t>(x / 3) : static_cast<uint32_t>(x * 37 + y * 11);
            const uint32_t pixel = (0x40u + 0x30u * (step % 4)) << 24 | (0xFFu - 7 * step) << 16 |
                                   (13 * step + 3) % 256 << 8 | (0x80u + 29 * step) % 256;
            image.row(y)[x] = pixel;
            before.push_back(pixel);
        }
    }
    for (const int32_t percent : {1, 37, 100}) {
        // Shading works in place, so the original pixels are put back before each percentage;
        // otherwise the shades would add up.
        for (int32_t y = 0; y < 5; ++y)
            for (int32_t x = 0; x < 9; ++x) image.row(y)[x] = before[static_cast<size_t>(y * 9 + x)];
        // The rectangle starts at column 1 and ends at column 7, which cuts through the first and
        // last runs of three. Shading a run beyond the edge would change column 0 or 8.
        shade_rect(1, 0, 7, 3, percent);
        for (int32_t y = 0; y < 5; ++y) {
            for (int32_t x = 0; x < 9; ++x) {
                const uint32_t pixel = before[static_cast<size_t>(y * 9 + x)];
                const bool inside = x >= 1 && x <= 7 && y <= 3;
                EXPECT_EQ(pixel_at(image, x, y), inside ? shade_pixel(percent, pixel) : pixel)
                    << "percent " << percent << " at " << x << "," << y;
            }
        }
    }
    wm_target_image = nullptr;
}

TEST(ImageShapes, InvisibleOutlineColourIsFatal) {
    // This style runs the statement in a freshly started copy of the test program, so the fatal
    // exit ends that child and not the whole test run.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // An outline colour with alpha 0 ends the process, although a replacing fill accepts one. The
    // empty pattern matches whatever is printed, so the exit code decides the result.
    EXPECT_EXIT(
        {
            IMAGE image;
            image.set_size(4, 4);
            image.draw_line(0, 0, 3, 3, 0x00FFFFFFu, 1, true);
        },
        ::testing::ExitedWithCode(FATAL_EXIT_CODE), "");
}
