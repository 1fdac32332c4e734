// Tests of the engine's small codecs: Mersenne Twister draws, web dates, text search, colour values, the
// phrase table.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "zirk/colour_values.h"
#include "zirk/config_file.h"
#include "zirk/mersenne_twister.h"
#include "zirk/phrase_table.h"
#include "zirk/web_codecs.h"

namespace {

// The n-th (1-based) output of the reference generator seeded with the word.
uint32_t reference_output(uint32_t seed_word, int32_t n) {
    // n has to be at least 1: n - 1 outputs are skipped, and for 0 the cast would turn -1 into a
    // huge count.
    std::mt19937 reference(seed_word);
    reference.discard(static_cast<unsigned long long>(n - 1));
    return static_cast<uint32_t>(reference());
}

}  // namespace

TEST(MtGenerator, DrawsTheStateWordsFromTheIndexDown) {
    // Starting index 623: the words of the first update, last to first.
    MT_GENERATOR generator(5120u | 623u);
    EXPECT_EQ(generator.get_seed_word(), 5120u);
    std::mt19937 reference(5120u);
    uint32_t block[MT_GENERATOR::STATE_WORDS];
    for (uint32_t& word : block) word = static_cast<uint32_t>(reference());
    // The reference hands out the block from word 0 up, the engine from the last word down.
    for (int32_t i = MT_GENERATOR::STATE_WORDS - 1; i >= 0; --i) {
        ASSERT_EQ(generator.next_word(), block[i]) << "word " << i;
    }

    // Index bits above 623 start at 623.
    MT_GENERATOR high(0xABCD0000u | 1000u);
    EXPECT_EQ(high.get_index(), 623);
    // Index 623 counts from 0, so it is the 624th output of the reference.
    EXPECT_EQ(high.next_word(), reference_output(0xABCD0000u & ~1023u, 624));
}

TEST(MtGenerator, ReseedsFromItsOwnStateWhenTheWordsRunOut) {
    // Seeded at index 0, as the engine generator is: one word, then a reseed
    // with (word 397 | 1023), which starts at index 623.
    MT_GENERATOR generator(42u << 10);
    EXPECT_EQ(generator.get_index(), 0);
    EXPECT_EQ(generator.next_word(), reference_output(42u << 10, 1));
    // This word has to be fetched before the next draw, which replaces the state. Clearing its low
    // ten bits gives the seed word, since the reseed sets them all and so asks for index 1023,
    // which becomes 623.
    uint32_t next_seed = generator.get_state_word(397) & ~1023u;
    EXPECT_EQ(generator.next_word(), reference_output(next_seed, 624));
    EXPECT_EQ(generator.get_seed_word(), next_seed);
    EXPECT_EQ(generator.get_index(), 622);
}

TEST(MtGenerator, DrawScalesTheLow31BitsIntoTheRange) {
    struct CASE {
        int32_t upper;
        int32_t lower;
    };
    // The last case spans 4294967295 values, more than an int32_t holds, hence the 64-bit span
    // below.
    const CASE cases[] = {{256, 1}, {10, 0}, {2, 1}, {-5, -10}, {2147483647, -2147483647 - 1}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lower << ".." << c.upper);
        // Two equal generators run side by side, one drawing, the other giving the raw words. 777
        // | 623 is 879, above 623, so both start at index 623.
        MT_GENERATOR generator(777u | 623u);
        MT_GENERATOR words(777u | 623u);
        for (int i = 0; i < 200; ++i) {
            uint64_t y = words.next_word() & 0x7FFFFFFFu;
            int64_t span = static_cast<int64_t>(c.upper) - c.lower;
            // For the range 0..10, y = 1073741824 (half of 2^31) gives 10 * y >> 31 = 5. As y
            // stays below 2^31, the upper bound is never reached.
            int64_t expected = c.lower + static_cast<int64_t>((y * static_cast<uint64_t>(span)) >> 31);
            int32_t value = generator.draw(c.upper, c.lower);
            ASSERT_EQ(value, expected);
            ASSERT_GE(value, c.lower);
            ASSERT_LT(value, c.upper);
        }
    }
}

TEST(MtGenerator, EmptyRangeAnswersZeroWithoutDrawing) {
    MT_GENERATOR generator(9u | 623u);
    // The answer is 0 even though 0 lies outside the range asked for.
    EXPECT_EQ(generator.draw(5, 5), 0);
    EXPECT_EQ(generator.draw(4, 5), 0);
    EXPECT_EQ(generator.get_index(), 623);

    // The engine generator is shared by the whole program, so its index is compared with the one
    // before, not with a fixed number.
    int32_t before = engine_generator().get_index();
    EXPECT_EQ(random_below(0), 0);
    EXPECT_EQ(engine_generator().get_index(), before);
    // 1000 draws use up more than the 624 words of one state, so they also run across a reseed.
    for (int i = 0; i < 1000; ++i) {
        int32_t value = random_below(7);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 7);
    }
}

TEST(WebDate, FormatsGreenwichTime) {
    struct CASE {
        int64_t seconds;
        const char* text;
    };
    const CASE cases[] = {
        {0, "Thu, 01 Jan 1970 00:00:00 GMT"},          {-1, "Wed, 31 Dec 1969 23:59:59 GMT"},
        {951782400, "Tue, 29 Feb 2000 00:00:00 GMT"},  {1700000000, "Tue, 14 Nov 2023 22:13:20 GMT"},
        {4102444799, "Thu, 31 Dec 2099 23:59:59 GMT"},
    };
    for (const CASE& c : cases) EXPECT_STREQ(format_web_date(c.seconds), c.text) << c.seconds;
}

TEST(FindTextIgnoringCase, FindsTheFirstPlace) {
    struct CASE {
        const char* pattern;
        const char* text;
        int offset;  // -1: not found
    };
    // "aab" in "aaab" fails at offset 0 and has to be tried again at 1. An empty pattern is found
    // in "abc" but not in an empty text, and E9 against C9 shows that letters beyond ASCII keep
    // their case.
    const CASE cases[] = {
        {"CFG", "settings.cfg", 9},
        {"set", "SETTINGS", 0},
        {"aab", "aaab", 1},
        {"", "abc", 0},
        {"", "", -1},
        {"x", "abc", -1},
        {"abcd", "abc", -1},
        {"\xE9", "caf\xC9", -1},
        {nullptr, "abc", -1},
        {"a", nullptr, -1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.pattern ? c.pattern : "(null)") << " in " << (c.text ? c.text : "(null)"));
        const char* found = find_text_ignoring_case(c.pattern, c.text);
        if (c.offset < 0) {
            EXPECT_EQ(found, nullptr);
        } else {
            EXPECT_EQ(found, c.text + c.offset);
        }
    }
}

TEST(ColourValues, DarkenGreyAndText) {
    struct CASE {
        int32_t percent;
        uint32_t colour;
        uint32_t expected;
    };
    // A positive percentage darkens, a negative one lightens, and alpha stays. At 25, FF becomes
    // 255 * 0.75 = 191 (BF) and 01 drops to 0; at -100, 80 would double to 256 and stops at FF.
    const CASE cases[] = {
        {50, 0xFF808080u, 0xFF404040u}, {-100, 0xFF808080u, 0xFFFFFFFFu}, {100, 0x7F123456u, 0x7F000000u},
        {0, 0x00ABCDEFu, 0x00ABCDEFu},  {-50, 0x80102030u, 0x80183048u},  {25, 0xFFFF0001u, 0xFFBF0000u},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.percent);
        uint32_t colour = c.colour;
        EXPECT_TRUE(darken_colour(c.percent, colour));
        EXPECT_EQ(colour, c.expected);
    }

    uint32_t grey = 0x12FF0000u;
    make_grey(grey);
    // A plain average of the channels would give 85, so the channels are weighted.
    EXPECT_EQ(grey, 0x124C4C4Cu);  // 76 in each channel, alpha kept

    char text[COLOUR_TEXT_SIZE];
    colour_to_text(0x80123456u, text);
    // The text leaves out alpha and pads to six digits.
    EXPECT_STREQ(text, "#123456");
    colour_to_text(0xFF00000Au, text);
    EXPECT_STREQ(text, "#00000A");
}

TEST(ColourValues, DarkeningOutOfRangeSetsTheEngineError) {
    for (int32_t percent : {101, -101}) {
        uint32_t colour = 0xFF808080u;
        EXPECT_FALSE(darken_colour(percent, colour));
        EXPECT_EQ(colour, 0xFF808080u);
        EXPECT_EQ(engine_error_code, 4096);
        // A call that succeeds sets the error code back to 0.
        EXPECT_TRUE(darken_colour(10, colour));
        EXPECT_EQ(engine_error_code, 0);
    }
}

TEST(PhraseTable, VersusComesBackAsItself) {
    // Starts as true, so that the false below has to come from the call.
    bool found = true;
    EXPECT_STREQ(translate_versus(&found), " versus ");
    EXPECT_FALSE(found);
    EXPECT_STREQ(translate_versus(nullptr), " versus ");
}
