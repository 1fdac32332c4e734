// Tests of the font table and of text measuring, drawing, styles and layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "image_pixels.h"
#include "test_support.h"
#include "zirk/colour.h"
#include "zirk/engine_messages.h"
#include "zirk/folder.h"
#include "zirk/font.h"
#include "zirk/image.h"
#include "zirk/text_draw.h"

namespace {

constexpr int32_t SANS = 10;  // every image's default face
// Passed for both size arguments in most calls, and also taken as the height of a line in pixel
// rows, so a box starting at row 5 ends at row 5 + SIZE - 1.
constexpr int32_t SIZE = 22;
constexpr uint32_t BLACK = 0xFF000000u;
constexpr uint32_t WHITE = 0xFFFFFFFFu;
constexpr uint32_t RED = 0xFFFF0000u;

// The system's copy of a built-in font file.
std::string system_font_path(int32_t id) {
    // The id must name a built-in font: get_builtin_font answers null past the end of the table,
    // and the result is used here without a check.
    const BUILTIN_FONT& font = *get_builtin_font(id);
    return std::string(font.system_folder) + "/" + font.file;
}

using test_support::folder_at;

// Runs every test with the font system started and "$FONTDATA" an empty
// scratch folder (so the built-in fonts come from the system folders).
class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The macro has to be defined before the start, because starting loads the built-in fonts
        // and looks in this folder first.
        define_folder_macro("$FONTDATA", folder_at(font_data_.path()));
        start_font_system();
    }
    // Runs after tests that have already stopped the system too, so it relies on a second stop
    // doing nothing.
    void TearDown() override { stop_font_system(); }

    // A count of -1 measures the whole text; otherwise it is a number of characters, with each
    // escaped one counting as one. With wide set, the text is read as if an escape run were
    // already open.
    int32_t width(const char* text, int32_t count = -1, int32_t font = SANS, bool wide = false) {
        return get_text_width(image_, wide, font, SIZE, SIZE, text, count);
    }

    test_support::TEMP_FOLDER font_data_;
    // Measuring needs no pixels, so this image is never given a size; it supplies the default font
    // and sizes. Each test gets its own fixture object, so a changed default does not reach the
    // next test.
    IMAGE image_;
};

// The bounding box of the pixels that are not the colour; empty when none.
IMAGE_RECT changed_box(const IMAGE& image, uint32_t colour) {
    // Relies on a new IMAGE_RECT being empty, which is also the answer when no pixel differs.
    IMAGE_RECT box;
    for (int32_t y = 0; y < image.get_height(); ++y) {
        for (int32_t x = 0; x < image.get_width(); ++x) {
            if (image.row(y)[x] == colour) continue;
            // The first differing pixel sets all four edges; later ones can then only widen the
            // box. The edges are inclusive: one pixel at (3, 4) gives left = right = 3 and top =
            // bottom = 4, which must not count as empty.
            if (box.is_empty()) {
                box.left = box.right = static_cast<int16_t>(x);
                box.top = box.bottom = static_cast<int16_t>(y);
            }
            box.left = std::min<int16_t>(box.left, static_cast<int16_t>(x));
            box.right = std::max<int16_t>(box.right, static_cast<int16_t>(x));
            box.top = std::min<int16_t>(box.top, static_cast<int16_t>(y));
            box.bottom = std::max<int16_t>(box.bottom, static_cast<int16_t>(y));
        }
    }
    return box;
}

// Compares the whole 32-bit value, alpha included, so a blended pixel that merely looks close is
// not counted.
int32_t count_pixels(const IMAGE& image, uint32_t colour) {
    int32_t n = 0;
    for (int32_t y = 0; y < image.get_height(); ++y) {
        for (int32_t x = 0; x < image.get_width(); ++x) n += image.row(y)[x] == colour;
    }
    return n;
}

using test_support::same_pixels;

// All four edges are inclusive, as in changed_box, and must fit in 16 bits.
IMAGE_RECT rect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    IMAGE_RECT r;
    r.left = static_cast<int16_t>(left);
    r.top = static_cast<int16_t>(top);
    r.right = static_cast<int16_t>(right);
    r.bottom = static_cast<int16_t>(bottom);
    return r;
}

bool same_rect(const IMAGE_RECT& a, const IMAGE_RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Shared edges count as inside, so a rectangle is inside itself. An empty box gets no special
// treatment, which is why several tests first assert that something was drawn.
bool inside(const IMAGE_RECT& inner, const IMAGE_RECT& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

}  // namespace

// --- The font table ---------------------------------------------------------------

TEST_F(FontTest, BuiltInFontsFillTheFirstSlotsWithTheirNames) {
    for (int32_t id = 0; id < BUILTIN_FONT_COUNT; ++id) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(is_font_loaded(id));
        EXPECT_STREQ(get_font_name(id), get_builtin_font(id)->name);
    }
    // Callers refer to fonts by number, so two names are pinned to their ids; the loop alone would
    // still pass if the table were reordered.
    EXPECT_STREQ(get_font_name(10), "Babel Sans");
    EXPECT_STREQ(get_font_name(22), "Libertine Regular");
    EXPECT_FALSE(is_font_loaded(BUILTIN_FONT_COUNT));
    EXPECT_FALSE(is_font_loaded(-1));
    EXPECT_EQ(get_builtin_font(BUILTIN_FONT_COUNT), nullptr);
}

TEST_F(FontTest, StartAndStopAreIdempotent) {
    start_font_system();  // already started: nothing changes
    EXPECT_TRUE(is_font_loaded(SANS));
    stop_font_system();
    stop_font_system();
    EXPECT_FALSE(is_font_system_started());
    EXPECT_FALSE(is_font_loaded(SANS));
    // While the system is stopped a load answers the failure value instead of starting the system
    // by itself.
    EXPECT_EQ(load_font(nullptr, "DejaVuSans.ttf", nullptr, -1), FONT_LOAD_FAILED);
    start_font_system();
    EXPECT_TRUE(is_font_loaded(SANS));
}

TEST_F(FontTest, FontDataCopyTakesPrecedenceOverTheSystemFile) {
    // A monospaced face under the default face's file name.
    stop_font_system();
    // Font 18 is the monospaced one. Its bytes are stored under the file name of SANS, so the
    // widths measured afterwards tell which of the two files was loaded.
    ASSERT_TRUE(test_support::write_file(font_data_.file("DejaVuSans.ttf"),
                                         test_support::read_file(system_font_path(18))));
    start_font_system();
    // In a monospaced face four narrow letters are as wide as four broad ones; in the proportional
    // system face they are narrower, as checked after the copy is gone.
    EXPECT_EQ(width("iiii"), width("MMMM"));
    stop_font_system();
    // The system is stopped before the file is deleted and started again after it, since a start
    // while running changes nothing and would keep the copied face.
    ASSERT_TRUE(folder_at(font_data_.path()).delete_file("DejaVuSans.ttf"));
    start_font_system();
    EXPECT_LT(width("iiii"), width("MMMM"));
}

TEST_F(FontTest, LoadFontFailuresAnswer255) {
    const FOLDER system = folder_at(get_builtin_font(SANS)->system_folder);
    struct CASE {
        const char* what;
        // Null stands for the built-in lookup: the "$FONTDATA" folder first, then the system
        // folder.
        const FOLDER* folder;
        const char* file;
        int32_t id;
    };
    // Each row has one reason to fail. The SANS slot is taken because SetUp has already loaded the
    // built-in fonts, and id 5 accepts no file but its own.
    const CASE cases[] = {
        {"built-in id with another file", &system, "DejaVuSans.ttf", 5},
        {"missing file", &system, "no_such_font.ttf", -1},
        {"missing file, built-in folder", nullptr, "no_such_font.ttf", -1},
        {"slot taken", nullptr, "DejaVuSans.ttf", SANS},
        {"id beyond the signed byte", &system, "DejaVuSans.ttf", MAX_FONT_ID + 1},
        {"null file name", &system, nullptr, -1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(load_font(c.folder, c.file, nullptr, c.id), FONT_LOAD_FAILED);
    }
    EXPECT_FALSE(is_font_loaded(MAX_FONT_ID + 1));
}

TEST_F(FontTest, LoadFontTakesFreeSlotsFromTwentyThreeUp) {
    const FOLDER system = folder_at(get_builtin_font(SANS)->system_folder);
    // An id of -1 asks for the lowest free slot, which is the first one after the built-in fonts.
    // Without a given name the font is called by its file name, as slot 24 shows.
    EXPECT_EQ(load_font(&system, "DejaVuSans.ttf", "skin sans", -1), 23);
    EXPECT_EQ(load_font(&system, "DejaVuSerif.ttf", nullptr, -1), 24);
    EXPECT_STREQ(get_font_name(23), "skin sans");
    EXPECT_STREQ(get_font_name(24), "DejaVuSerif.ttf");
    unload_font(23);
    EXPECT_FALSE(is_font_loaded(23));
    // Slot 23 was freed while 24 is still in use, so the gap is filled before the table grows.
    EXPECT_EQ(load_font(&system, "DejaVuSans-Bold.ttf", nullptr, -1), 23);
    // A given id beyond the table grows it.
    EXPECT_EQ(load_font(&system, "DejaVuSans.ttf", nullptr, 40), 40);
    // Growing the table to reach slot 40 leaves the slots in between empty, not loaded.
    EXPECT_FALSE(is_font_loaded(39));
    // A built-in slot freed and loaded again by its own file name: from the
    // system folder when "$FONTDATA" lacks it.
    unload_font(SANS);
    EXPECT_FALSE(is_font_loaded(SANS));
    EXPECT_EQ(load_font(nullptr, "DejaVuSans.ttf", nullptr, SANS), SANS);
    // Here -1 means every font: built-in slots, reused slots and the one far up the table are all
    // emptied.
    unload_font(-1);
    for (int32_t id : {0, SANS, 23, 40}) EXPECT_FALSE(is_font_loaded(id));
}

TEST_F(FontTest, FileThatIsNoFontIsFatal) {
    ASSERT_TRUE(test_support::write_file(font_data_.file("broken.ttf"), "this is no font at all"));
    // A missing file is an ordinary failure with a return value, but a file that exists and cannot
    // be read as a font ends the process. EXPECT_EXIT runs the load in a child process, so the
    // test program itself survives.
    EXPECT_EXIT(load_font(nullptr, "broken.ttf", nullptr, -1), ::testing::ExitedWithCode(FATAL_EXIT_CODE),
                "Unable to load font from disk");
}

// --- Measuring ----------------------------------------------------------------------

TEST_F(FontTest, WidthGrowsWithTheTextAndFollowsTheCount) {
    EXPECT_EQ(width(""), 0);
    EXPECT_GT(width("a"), 0);
    EXPECT_LT(width("a"), width("ab"));
    EXPECT_LT(width("ab"), width("abc"));
    EXPECT_EQ(width("abc", 2), width("ab"));
    EXPECT_EQ(width("abc", 0), 0);
    // The width is the plain sum of the character advances, with no kerning across the blank. The
    // layout and drawing tests add up widths in the same way.
    EXPECT_EQ(width("a b"), width("a") + width(" ") + width("b"));
    // A larger size measures wider.
    EXPECT_LT(get_text_width(image_, false, SANS, 12, 12, "Fenwold", -1),
              get_text_width(image_, false, SANS, 30, 30, "Fenwold", -1));
}

TEST_F(FontTest, EscapeGroupMeasuresAsOneCharacter) {
    // The single bytes E9 and E8 are read as code page 1252, where they are the same characters as
    // the code points 00E9 and 00E8 in the escape groups.
    const int32_t e_acute = width("\xE9");
    const int32_t e_grave = width("\xE8");
    struct CASE {
        const char* text;
        int32_t count;
        bool wide;
        int32_t expected;
    };
    // Byte 01 opens and closes a group of hexadecimal code points separated by commas; a comma
    // right after the opening is skipped. The literals are split because C++ would otherwise take
    // the digits after \x01 as part of that same escape. With a count of 1, "00E9,00E8" measures
    // the first character and leaves the second out.
    const CASE cases[] = {
        {"\x01"
         "00E9\x01",
         -1, false, e_acute},
        {"\x01"
         "00E9\x01",
         1, false, e_acute},
        {"\x01,00E9\x01", -1, false, e_acute},
        {"\x01"
         "00E9,00E8\x01",
         -1, false, e_acute + e_grave},
        {"\x01"
         "00E9,00E8\x01",
         1, false, e_acute},
        {"a\x01"
         "00E9\x01"
         "b",
         2, false, width("a") + e_acute},
        {"00E9", -1, true, e_acute},  // the text starts inside an escape run
        {"00E9\x01"
         "b",
         -1, true, e_acute + width("b")},
        {"\x01"
         "20AC\x01",
         -1, false, width("\x80")},  // the euro sign, escaped or as its byte
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(width(c.text, c.count, SANS, c.wide), c.expected);
    }
    // A character beyond code page 1252 measures the same every time.
    const int32_t zhe = width(
        "\x01"
        "0416\x01");
    // This character has no byte in the code page to compare with, so it is checked against
    // itself: two in one group must be exactly twice as wide as one.
    EXPECT_GT(zhe, 0);
    EXPECT_EQ(width("\x01"
                    "0416,0416\x01"),
              2 * zhe);
}

TEST_F(FontTest, UnusableFontMeasuresTheByteLength) {
    // Slot 100 is not loaded. The fallback counts bytes and does not read escape groups, so the
    // group below gives 1 + 4 + 1 = 6, not 1.
    EXPECT_EQ(width("hello", -1, 100), 5);
    EXPECT_EQ(width("hello", 3, 100), 3);
    EXPECT_EQ(width("\x01"
                    "00E9\x01",
                    -1, 100),
              6);
    // A size of zero is as unusable as a missing font and gives the same byte count, unlike -1,
    // which asks for the image's default.
    EXPECT_EQ(get_text_width(image_, false, SANS, 0, SIZE, "hello", -1), 5);
    EXPECT_EQ(get_text_width(image_, false, SANS, SIZE, SIZE, nullptr, -1), 0);
}

TEST_F(FontTest, MinusOneTakesTheImageDefaults) {
    EXPECT_EQ(get_text_width(image_, false, -1, -1, -1, "Fenwold", -1), width("Fenwold"));
    // 255 is also what a failed load_font answers, so text set in a font that could not be loaded
    // is measured in the image's default face.
    EXPECT_EQ(get_text_width(image_, false, 255, -1, -1, "Fenwold", -1), width("Fenwold"));
    image_.set_default_font(8, 30, 30);
    EXPECT_EQ(get_text_width(image_, false, -1, -1, -1, "Fenwold", -1),
              get_text_width(image_, false, 8, 30, 30, "Fenwold", -1));
    EXPECT_EQ(font_height_or_default(-1, image_), 30);
    EXPECT_EQ(font_height_or_default(12, image_), 12);
}

// --- Drawing ------------------------------------------------------------------------

TEST_F(FontTest, GlyphsAreBlendedInTheColourWithinTheTextBox) {
    const int32_t w = width("Hm");
    struct CASE {
        uint32_t colour;
        uint32_t max_red;  // the brightest red a pixel may reach
        bool reaches_colour;
    };
    // At alpha 0x80 over black, red can reach about half of 255, hence the limit of 128. The pixel
    // can never equal the colour itself, because the target keeps its alpha of FF where the colour
    // has 80.
    const CASE cases[] = {{RED, 255, true}, {0x80FF0000u, 128, false}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.colour);
        IMAGE image;
        image.set_size(100, 50);
        image.clear(BLACK);
        // The three colours are those of the glyphs, the background and the underline; the last
        // two are switched off so that every changed pixel belongs to a glyph.
        draw_glyph_run(image, 10, 5, c.colour, COLOUR_INVISIBLE, COLOUR_INVISIBLE, SANS, SIZE, SIZE, "Hm", -1,
                       false, 0.0);
        const IMAGE_RECT box = changed_box(image, BLACK);
        ASSERT_FALSE(box.is_empty());
        EXPECT_TRUE(inside(box, rect(10, 5, 10 + w - 1, 5 + SIZE - 1)));
        uint32_t brightest = 0;
        for (int32_t y = 0; y < image.get_height(); ++y) {
            for (int32_t x = 0; x < image.get_width(); ++x) {
                const uint32_t p = image.row(y)[x];
                EXPECT_EQ(p & 0xFF00FFFFu, BLACK);  // only red changes; the target keeps its alpha
                brightest = std::max(brightest, (p >> 16) & 0xFFu);
            }
        }
        EXPECT_LE(brightest, c.max_red);
        EXPECT_EQ(count_pixels(image, c.colour) > 0, c.reaches_colour);
    }
}

TEST_F(FontTest, DrawingStaysInsideTheClipRectangle) {
    IMAGE image;
    image.set_size(120, 40);
    image.clear(BLACK);
    image.set_clip_rect(20, 8, 60, 20);
    // The text starts above and to the left of the clip rectangle, and background and underline
    // have colours too, so all three kinds of drawing have to be cut.
    draw_styled_text(image, 0, 0, WHITE, 0xFF0000FFu, 0xFF00FF00u, SANS, SIZE, "Clipped text here", 0);
    const IMAGE_RECT box = changed_box(image, BLACK);
    ASSERT_FALSE(box.is_empty());
    EXPECT_TRUE(inside(box, rect(20, 8, 60, 20)));

    // Nothing at all with drawing disabled or an empty clip.
    image.clear(BLACK, true);
    image.set_drawing_enabled(false);
    draw_styled_text(image, 0, 0, WHITE, 0xFF0000FFu, 0, SANS, SIZE, "text", 0);
    // Drawing is enabled again so that the clip rectangle, which lies wholly outside the image, is
    // the sole reason for the second text to leave no pixels.
    image.set_drawing_enabled(true);
    image.set_clip_rect(500, 500, 600, 600);
    draw_text(image, 0, 0, 119, 39, WHITE, 0, 0, SANS, SIZE, SIZE, "text", 0);
    EXPECT_EQ(count_pixels(image, BLACK), 120 * 40);
}

TEST_F(FontTest, BackgroundAndUnderlineCoverTheAdvances) {
    const int32_t w = width("ab");
    IMAGE image;
    image.set_size(100, 40);
    image.clear(BLACK);
    draw_glyph_run(image, 4, 3, COLOUR_INVISIBLE, 0xFF0000FFu, COLOUR_INVISIBLE, SANS, SIZE, SIZE, "ab", -1,
                   false, 0.0);
    // The exact count shows that the boxes of "a" and "b" meet without a gap, and that the
    // background is a full font height tall.
    EXPECT_EQ(count_pixels(image, 0xFF0000FFu), w * SIZE);
    EXPECT_TRUE(same_rect(changed_box(image, BLACK), rect(4, 3, 4 + w - 1, 3 + SIZE - 1)));

    image.clear(BLACK);
    draw_glyph_run(image, 4, 3, COLOUR_INVISIBLE, COLOUR_INVISIBLE, 0xFF00FF00u, SANS, SIZE, SIZE, "ab", -1,
                   false, 0.0);
    const IMAGE_RECT line = changed_box(image, BLACK);
    EXPECT_EQ(count_pixels(image, 0xFF00FF00u), w);
    EXPECT_EQ(line.top, line.bottom);
    // The underline may lie one row below the text box, so the last row allowed is 3 + SIZE, not 3
    // + SIZE - 1.
    EXPECT_TRUE(inside(line, rect(4, 3, 4 + w - 1, 3 + SIZE)));

    // A half-transparent background blends each pixel once.
    image.clear(BLACK);
    draw_glyph_run(image, 4, 3, COLOUR_INVISIBLE, 0x800000FFu, COLOUR_INVISIBLE, SANS, SIZE, SIZE, "ab", -1,
                   false, 0.0);
    // Half of 255, rounded down, is 7F. A pixel blended twice would come out near BF and be
    // missing from the count, so overlapping character boxes would show up here.
    EXPECT_EQ(count_pixels(image, 0xFF00007Fu), w * SIZE);
}

TEST_F(FontTest, DirtyRectangleCoversEveryDrawnPixel) {
    IMAGE image;
    image.set_size(200, 60);
    image.clear(BLACK);
    // Forgets what clear changed, so that the rectangle checked at the end comes from the text
    // alone.
    image.mark_clean();
    // An italic face leans beyond its advance boxes.
    draw_styled_text(image, 5, 10, WHITE, 0, 0, 7, 40, "fff", 0, -1, false, 40);
    const IMAGE_RECT box = changed_box(image, BLACK);
    ASSERT_FALSE(box.is_empty());
    EXPECT_TRUE(inside(box, image.get_dirty_rect()));
}

TEST_F(FontTest, EscapedCharacterDrawsLikeItsByte) {
    IMAGE escaped, plain;
    for (IMAGE* image : {&escaped, &plain}) {
        image->set_size(60, 30);
        image->clear(BLACK);
    }
    draw_glyph_run(escaped, 2, 2, WHITE, 0, 0, SANS, SIZE, SIZE,
                   "x\x01"
                   "00E9\x01"
                   "x",
                   -1, false, 0.0);
    // No split is needed in this literal, since "x" is not a hexadecimal digit and ends the \xE9
    // escape.
    draw_glyph_run(plain, 2, 2, WHITE, 0, 0, SANS, SIZE, SIZE, "x\xE9x", -1, false, 0.0);
    EXPECT_TRUE(same_pixels(escaped, plain));
    // A count of 2 stops after the escaped character.
    escaped.clear(BLACK);
    plain.clear(BLACK);
    draw_glyph_run(escaped, 2, 2, WHITE, 0, 0, SANS, SIZE, SIZE,
                   "x\x01"
                   "00E9\x01"
                   "x",
                   2, false, 0.0);
    draw_glyph_run(plain, 2, 2, WHITE, 0, 0, SANS, SIZE, SIZE, "x\xE9", -1, false, 0.0);
    EXPECT_TRUE(same_pixels(escaped, plain));
}

TEST_F(FontTest, StylesAddTheirPasses) {
    // Returns the pixels row by row, so that two drawings can be compared whole with ==.
    auto draw = [&](uint32_t ground, uint32_t colour, int32_t style) {
        IMAGE image;
        image.set_size(80, 40);
        image.clear(ground);
        draw_styled_text(image, 10, 8, colour, 0, 0, SANS, SIZE, "Ow", style);
        std::vector<uint32_t> pixels;
        for (int32_t y = 0; y < 40; ++y) {
            for (int32_t x = 0; x < 80; ++x) pixels.push_back(image.row(y)[x]);
        }
        return pixels;
    };
    auto any = [](const std::vector<uint32_t>& pixels, auto test) {
        for (uint32_t p : pixels) {
            if (test(p)) return true;
        }
        return false;
    };
    // Ignores alpha. Black and white pass as grey too, so the checks on those grounds also exclude
    // the ground colour.
    auto grey = [](uint32_t p) {
        const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        return r == g && g == b;
    };
    // Shadow: red text on white leaves pure grey shadow pixels.
    const auto shadow = draw(WHITE, RED, TEXT_STYLE_SHADOW);
    // Red blended into white keeps its red channel at 255 while green and blue fall, so it is
    // never grey. A grey pixel must therefore come from the shadow, and the same drawing without a
    // style has none.
    EXPECT_TRUE(any(shadow, [&](uint32_t p) { return p != WHITE && grey(p); }));
    EXPECT_FALSE(any(draw(WHITE, RED, 0), [&](uint32_t p) { return p != WHITE && grey(p); }));
    // Contrast edge: a dark colour on black gets a white edge (grey pixels).
    const auto edge = draw(BLACK, 0xFF800000u, TEXT_STYLE_CONTRAST_EDGE);
    EXPECT_TRUE(any(edge, [&](uint32_t p) { return p != BLACK && grey(p); }));
    // Engraving: only lightness changes on a grey ground, both up and down.
    const uint32_t mid = 0xFF808080u;
    const auto engraved = draw(mid, RED, TEXT_STYLE_ENGRAVED);
    // The text colour is red, yet no pixel may take on a tint: engraving uses the shape of the
    // glyphs and not their colour.
    EXPECT_FALSE(any(engraved, [&](uint32_t p) { return !grey(p); }));
    EXPECT_TRUE(any(engraved, [&](uint32_t p) { return (p & 0xFF) > 0x80; }));
    EXPECT_TRUE(any(engraved, [&](uint32_t p) { return (p & 0xFF) < 0x80; }));
    // Only the lowest style bit counts: shadow and engraving draw the shadow.
    EXPECT_EQ(draw(WHITE, RED, TEXT_STYLE_SHADOW | TEXT_STYLE_ENGRAVED), shadow);
}

TEST_F(FontTest, FormattedTextDrawsLikeTheText) {
    IMAGE formatted, plain;
    for (IMAGE* image : {&formatted, &plain}) {
        image->set_size(120, 30);
        image->clear(BLACK);
    }
    draw_text_format(formatted, 3, 3, WHITE, SANS, SIZE, SIZE, "%s %d", "Runs", 42);
    draw_styled_text(plain, 3, 3, WHITE, 0, 0, SANS, SIZE, "Runs 42", 0, -1, false, SIZE);
    EXPECT_TRUE(same_pixels(formatted, plain));
    // Two blank images would also match, so this makes sure that something was drawn.
    EXPECT_FALSE(changed_box(plain, BLACK).is_empty());
}

// --- Layout -------------------------------------------------------------------------

TEST_F(FontTest, LayoutBreaksLines) {
    const int32_t hyphen = width("-");
    const int32_t ellipsis = width("...");
    struct EXPECTED_LINE {
        // Both are counted in characters, so an escaped character takes one place whatever its
        // length in bytes.
        int32_t start, count;
        uint8_t flags;
    };
    struct CASE {
        const char* what;
        const char* text;
        int32_t box_width;
        int32_t max_lines;
        std::vector<EXPECTED_LINE> lines;
    };
    // Box widths are built from measured text, so the cases do not depend on the pixel sizes of
    // the face. With "abc def" in a box as wide as "abc d", the "e" does not fit; the line ends at
    // the blank, which belongs to neither line, and the next starts at 4. A hyphen is kept on the
    // upper line instead. A line always takes at least one character, so "WW" in a box one pixel
    // wide still ends.
    const CASE cases[] = {
        {"fits on one line", "abc def", width("abc def"), 3, {{0, 7, 0}}},
        {"break at the blank", "abc def", width("abc d"), 3, {{0, 3, 0}, {4, 3, 0}}},
        {"leading blanks skipped", "  abc", 200, 3, {{2, 3, 0}}},
        {"line feed", "ab\ncd", 200, 3, {{0, 2, 0}, {3, 2, 0}}},
        {"hyphen stays above", "abc-def", width("abc-d"), 3, {{0, 4, 0}, {4, 3, 0}}},
        // (the break is searched from the character before the one that did not fit)
        {"word broken with a hyphen",
         "mmmmmm",
         4 * width("m") + hyphen,
         3,
         {{0, 3, TEXT_LINE_HYPHEN}, {3, 3, 0}}},
        {"more lines than fit",
         "abc def ghi jkl",
         width("abc d"),
         2,
         {{0, 3, 0}, {4, 3, TEXT_LINE_ELLIPSIS}}},
        {"the rest fits without the ellipsis", "abc", width("abc"), 1, {{0, 3, 0}}},
        {"line feed on the last line with text after it", "ab\ncd", 200, 1, {{0, 2, TEXT_LINE_ELLIPSIS}}},
        {"trailing line feed on the last line", "ab\n", 200, 1, {{0, 2, 0}}},
        {"escaped characters count as one",
         "\x01"
         "00E9,00E8\x01"
         " x",
         200,
         1,
         {{0, 4, 0}}},
        {"a character wider than the box takes its own line", "WW", 1, 5, {{0, 1, 0}, {1, 1, 0}}},
    };
    std::vector<TEXT_LINE> lines;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // An ASSERT, because the loop below indexes lines by the expected number.
        ASSERT_EQ(layout_text_lines(lines, c.text, SANS, SIZE, SIZE, c.box_width, c.max_lines),
                  static_cast<int32_t>(c.lines.size()));
        for (size_t i = 0; i < c.lines.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(lines[i].start, c.lines[i].start);
            EXPECT_EQ(lines[i].count, c.lines[i].count);
            EXPECT_EQ(lines[i].flags, c.lines[i].flags);
            // The stored width leaves out the "..." or "-" drawn after the line, so the flag's
            // mark is added before comparing with the box.
            const int32_t suffix = lines[i].flags & TEXT_LINE_ELLIPSIS ? ellipsis
                                   : lines[i].flags & TEXT_LINE_HYPHEN ? hyphen
                                                                       : 0;
            // A single character may be wider than the box, so such lines are exempt.
            if (lines[i].count > 1) {
                EXPECT_LE(lines[i].width + suffix, c.box_width);
            }
        }
    }
    // The ellipsis of a full last line fits in the box.
    layout_text_lines(lines, "abcdefghijklmnop", SANS, SIZE, SIZE, width("abcdef"), 1);
    // The vector still held the two lines of the last case; the layout replaces its contents and
    // does not append.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].flags, TEXT_LINE_ELLIPSIS);
    EXPECT_LE(lines[0].width + ellipsis, width("abcdef"));
    EXPECT_GT(lines[0].count, 0);
}

TEST_F(FontTest, DrawTextPlacesLinesByTheAlignment) {
    // The edges are inclusive: two lines of 22 rows from row 4 end at row 47. The first line
    // covers rows 4 to 25 and the second rows 26 to 47.
    const int32_t left = 10, top = 4, right = 189, bottom = top + 2 * SIZE - 1;  // two lines high
    struct CASE {
        int32_t style;
        IMAGE_RECT area;  // where the ink of the two lines must lie (a glyph may overhang its box by a pixel)
    };
    const CASE cases[] = {
        {TEXT_ALIGN_TOP | TEXT_ALIGN_LEFT, rect(left - 1, top, left + width("Top") + 1, bottom)},
        // (bottom alignment places the first line at bottom - 2 font heights, one row above the top)
        {TEXT_ALIGN_BOTTOM | TEXT_ALIGN_RIGHT, rect(right - width("Top") - 2, top - 1, right, bottom)},
        {0, rect(left + 60, top, right - 60, bottom)},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.style);
        IMAGE image;
        image.set_size(200, 60);
        image.clear(BLACK);
        image.mark_clean();
        draw_text(image, left, top, right, bottom, WHITE, 0, 0, SANS, SIZE, SIZE, "Top\nTop", c.style);
        EXPECT_TRUE(inside(changed_box(image, BLACK), c.area));
        // The whole text box is marked dirty, not just the ink.
        EXPECT_TRUE(inside(rect(left, top, right, bottom), image.get_dirty_rect()));
        // Ink in both line bands: the second line starts one font height down.
        const IMAGE_RECT first = changed_box(image, BLACK);
        EXPECT_LT(first.top, top + SIZE);
        // Both lines say "Top", so one box is taken around all the ink: it must begin in the first
        // band and reach into the second.
        EXPECT_GE(first.bottom, top + SIZE);
    }
    // A third line does not fit: the text ends with "..." inside the box.
    IMAGE image;
    image.set_size(200, 60);
    image.clear(BLACK);
    draw_text(image, left, top, right, bottom, WHITE, 0, 0, SANS, SIZE, SIZE, "One\nTwo\nThree",
              TEXT_ALIGN_TOP | TEXT_ALIGN_LEFT);
    const IMAGE_RECT cut = changed_box(image, BLACK);
    EXPECT_TRUE(inside(cut, rect(left - 1, top, right, bottom)));
    // The third dot begins after the advances of "Two" and two dots, so ink beyond that point
    // proves that all three dots were drawn.
    EXPECT_GT(cut.right, left + width("Two") + width("..") - 1);  // "..." after the second line
    // Nothing for an empty text or an unloaded font.
    image.clear(BLACK);
    draw_text(image, left, top, right, bottom, WHITE, 0, 0, SANS, SIZE, SIZE, "", 0);
    draw_text(image, left, top, right, bottom, WHITE, 0, 0, 100, SIZE, SIZE, "text", 0);
    // One count covers both calls, as neither may change any of the 12000 pixels.
    EXPECT_EQ(count_pixels(image, BLACK), 200 * 60);
}
