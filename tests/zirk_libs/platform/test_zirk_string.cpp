// Tests of ZIRK_STRING, its stored form, the scratch ring and the folded text comparison.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "memory_device.h"
#include "zirk/zirk_string.h"

// Googletest finds this function by the namespace of the argument type, so it has to stand outside
// the unnamed namespace below. It prints the unallocated state separately because c_str() gives ""
// for that and for an allocated empty text, which would make a failure message ambiguous.
void PrintTo(const ZIRK_STRING& s, std::ostream* os) {
    if (!s.is_allocated()) {
        *os << "<unallocated>";
    } else {
        *os << '"' << s.c_str() << '"';
    }
}

using test_support::hex;
using test_support::MEMORY_DEVICE;

namespace {

// Restores the process-wide minimum size after a test changes it.
struct MINIMUM_SIZE_GUARD {
    // Read when the guard is constructed, so the guard has to be declared before the test sets a
    // new minimum. The destructor also runs when a failed ASSERT leaves the test early, so later
    // tests still find the usual value.
    int32_t saved = ZIRK_STRING::default_minimum_size;
    ~MINIMUM_SIZE_GUARD() { ZIRK_STRING::default_minimum_size = saved; }
};


// Returns by value, so an assignment from it has a temporary on its right side and selects the
// move assignment.
ZIRK_STRING unallocated() { return ZIRK_STRING(); }

}  // namespace

// --- Empty states, buffers and copies ----------------------------------------

TEST(ZirkStringBuffer, EmptyStatesAreDistinct) {
    const ZIRK_STRING none;
    const ZIRK_STRING empty("");
    EXPECT_FALSE(none.is_allocated());
    EXPECT_TRUE(empty.is_allocated());
    // Both states count as empty and read as "", so only is_allocated() separates them here.
    // Comparison separates them too: an unallocated string is not equal to "".
    EXPECT_TRUE(none.is_empty());
    EXPECT_TRUE(empty.is_empty());
    EXPECT_STREQ(none.c_str(), "");
    EXPECT_EQ(none.get_length(), 0);
    EXPECT_FALSE(ZIRK_STRING(nullptr).is_allocated());
}

TEST(ZirkStringBuffer, MinimumSizeDecidesCapacityAndEmptying) {
    MINIMUM_SIZE_GUARD guard;
    // The capacity is the larger of the minimum size and the length plus the terminator: 50 for
    // "abc" by default, but 4 when the minimum is 2. The first check needs the default to be 50 on
    // entry, which is why tests that change it restore it.
    EXPECT_EQ(ZIRK_STRING("abc").get_capacity(), 50);
    EXPECT_EQ(ZIRK_STRING("abc", 2).get_capacity(), 4);

    ZIRK_STRING::default_minimum_size = 1;
    ZIRK_STRING loaded("abc");
    EXPECT_EQ(loaded.get_capacity(), 4);
    // With a minimum size above zero, emptying keeps the buffer and the string stays allocated.
    loaded.make_empty();
    EXPECT_TRUE(loaded.is_allocated());
    EXPECT_EQ(loaded.get_capacity(), 4);  // the buffer never shrinks

    // A minimum size of zero makes emptying release the buffer, so the string ends up unallocated
    // instead of holding "".
    ZIRK_STRING zero("abc", 0);
    zero.make_empty();
    EXPECT_FALSE(zero.is_allocated());

    ZIRK_STRING kept("abc", 10);
    // Unlike make_empty(), this releases the buffer whatever the minimum size is.
    kept.free_text();
    EXPECT_FALSE(kept.is_allocated());
    EXPECT_EQ(kept.get_capacity(), 0);

    ZIRK_STRING never;
    // Emptying a string that has no buffer must not create one, even though the default minimum
    // size is 1 at this point.
    never.make_empty();
    EXPECT_FALSE(never.is_allocated());
}

TEST(ZirkStringBuffer, ABulkLoadsStringsOwnJustTheirTexts) {
    MINIMUM_SIZE_GUARD guard;
    // Sets the starting value explicitly, so that the restored value checked at the end does not
    // depend on the process default.
    ZIRK_STRING::default_minimum_size = 50;
    {
        const ZIRK_STRING_BULK_LOAD load;
        EXPECT_EQ(1, ZIRK_STRING::default_minimum_size);
        // Five letters and the terminator, with nothing spare: 6 instead of 50.
        EXPECT_EQ(6, ZIRK_STRING("Smith").get_capacity());
        {
            const ZIRK_STRING_BULK_LOAD inner;  // a load inside a load
            EXPECT_EQ(1, ZIRK_STRING::default_minimum_size);
        }
        // The end of the inner load must bring back the value it found, which is 1, and not the 50
        // from before the outer load. Otherwise the rest of the outer load would go back to large
        // buffers.
        EXPECT_EQ(1, ZIRK_STRING::default_minimum_size);
    }
    EXPECT_EQ(50, ZIRK_STRING::default_minimum_size);
    EXPECT_EQ(50, ZIRK_STRING("Smith").get_capacity());
}

TEST(ZirkStringBuffer, GrowthIsExact) {
    ZIRK_STRING s("abc", 1);
    // The buffer grows from 4 to 3 + 5 + 1 = 9 bytes, with no rounding up. A loop of small appends
    // may therefore reallocate each time unless reserve() is called first.
    ASSERT_TRUE(s.append("defgh"));
    EXPECT_EQ(s.get_capacity(), 9);
    // A request below the present capacity succeeds and changes nothing.
    EXPECT_TRUE(s.reserve(4));
    EXPECT_EQ(s.get_capacity(), 9);
    EXPECT_STREQ(s.c_str(), "abcdefgh");
}

TEST(ZirkStringBuffer, NumbersAndSingleCharacters) {
    ZIRK_STRING s(nullptr, 1);
    // Written as a subtraction because 2147483648 does not fit an int, so the smallest value
    // cannot be a plain negated literal. Its text is the longest an int can give: 11 characters,
    // so 12 bytes with the terminator.
    s.set_int(-2147483647 - 1);
    EXPECT_STREQ(s.c_str(), "-2147483648");
    EXPECT_GE(s.get_capacity(), 15);
    s.set_short(-32768);
    EXPECT_STREQ(s.c_str(), "-32768");
    // Replaces the whole text, while append_int() below adds to it.
    s.set_char('x');
    EXPECT_STREQ(s.c_str(), "x");
    s.append_int(42);
    EXPECT_STREQ(s.c_str(), "x42");
}

TEST(ZirkStringBuffer, CopyAndMove) {
    const ZIRK_STRING source("name");
    ZIRK_STRING copy(source);
    EXPECT_EQ(copy, source);
    // Compares the two addresses, not the texts: a copy has to own its buffer, or changing or
    // freeing one string would affect the other.
    EXPECT_NE(copy.c_str(), source.c_str());

    EXPECT_FALSE(ZIRK_STRING(unallocated()).is_allocated());

    ZIRK_STRING target("old");
    target = source;
    EXPECT_STREQ(target.c_str(), "name");
    target = unallocated();  // moved: takes the unallocated state
    EXPECT_FALSE(target.is_allocated());

    ZIRK_STRING emptied("old");
    // Copying and moving from an unallocated string differ. The copy leaves the target allocated
    // with an empty text, while the move above passed on the unallocated state itself.
    emptied.copy_from(ZIRK_STRING());  // copying from unallocated empties
    EXPECT_TRUE(emptied.is_allocated());
    EXPECT_STREQ(emptied.c_str(), "");

    ZIRK_STRING moved(std::move(copy));
    EXPECT_STREQ(moved.c_str(), "name");
    // Moving hands over the text and leaves the source unallocated, so it can still be queried.
    EXPECT_FALSE(copy.is_allocated());  // NOLINT(bugprone-use-after-move)

    ZIRK_STRING self("same");
    // The argument points into the string's own buffer, so assign() must not free or overwrite
    // that buffer before it has read the text.
    self.assign(self.c_str());
    const ZIRK_STRING& same = self;
    self = same;
    EXPECT_STREQ(self.c_str(), "same");
    // The source starts at index 2 of the buffer it is copied into, so the ranges overlap: "same"
    // has to become "me".
    self.assign(self.at(2));  // a tail of its own text
    EXPECT_STREQ(self.c_str(), "me");
}

TEST(ZirkStringBuffer, AtGivesSharedEmptyTextOutsideTheText) {
    ZIRK_STRING s("abc");
    EXPECT_EQ(*s.at(1), 'b');
    // Index 3 is the length of "abc" and counts as outside the text, just like -1 and 100. Callers
    // get a pointer they may read or write, never null.
    for (int32_t index : {-1, 3, 100}) {
        char* p = s.at(index);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(*p, '\0') << index;
        *p = 'z';  // a careless caller; the next call resets it
    }
    EXPECT_EQ(*s.at(-1), '\0');
    ZIRK_STRING none;
    // An unallocated string has no text at all, so even index 0 is outside it.
    EXPECT_EQ(*none.at(0), '\0');
}

// --- Comparison ----------------------------------------------------------------

TEST(ZirkStringCompare, EqualsAndCompareTable) {
    struct CASE {
        const char* a;  // null: unallocated
        const char* b;
        bool equals;
        int32_t compare;
        int32_t compare_ignoring_case;
    };
    // An unallocated string equals only another unallocated one and sorts before "". Results are
    // exactly -1, 0 or 1. E9 is 233 and sorts after z, 122; with signed characters it would be
    // negative and come first. "Zed" sorts before "alpha" because Z is 90 and a is 97, and the
    // order turns round when case is ignored.
    const CASE cases[] = {
        {nullptr, nullptr, true, 0, 0}, {nullptr, "", false, -1, -1},
        {"", nullptr, false, 1, 1},     {"", "", true, 0, 0},
        {"abc", "abc", true, 0, 0},     {"abc", "ABC", false, 1, 0},
        {"ab", "abc", false, -1, -1},   {"b", "a", false, 1, 1},
        {"\xE9", "z", false, 1, 1},  // unsigned byte order
        {"Zed", "alpha", false, -1, 1},
    };
    for (const CASE& c : cases) {
        const ZIRK_STRING a(c.a);
        const ZIRK_STRING b(c.b);
        // Building a std::string from a null pointer is undefined, so null is replaced by a
        // marker.
        const std::string where = std::string(c.a ? c.a : "<null>") + " / " + (c.b ? c.b : "<null>");
        EXPECT_EQ(a.equals(b), c.equals) << where;
        EXPECT_EQ(a.equals_text(c.b), c.equals) << where;
        EXPECT_EQ(a.differs_from_text(c.b), !c.equals) << where;
        EXPECT_EQ(a.compare(b, false), c.compare) << where;
        EXPECT_EQ(a.compare_text(c.b, false), c.compare) << where;
        EXPECT_EQ(a.compare(b, true), c.compare_ignoring_case) << where;
        // An unallocated string is never greater, and an allocated one is greater than an
        // unallocated one even when it is empty. In each row this agrees with compare() > 0.
        EXPECT_EQ(ZIRK_STRING::is_greater(a, b), c.a != nullptr && (c.b == nullptr || c.compare > 0))
            << where;
    }
}

// --- Building and editing ------------------------------------------------------

TEST(ZirkStringEdit, SubStringTable) {
    struct CASE {
        int32_t first, last;
        const char* expected;
    };
    // Both ends are included, so 3 to 3 is one character, and a last index of -1 means up to the
    // end. A range that leaves the text is not clipped: 0 to 6 in a text of six characters gives
    // "", not the whole text.
    const CASE cases[] = {
        {2, -1, "cdef"}, {3, 3, "d"}, {4, 2, ""}, {0, 5, "abcdef"}, {0, 6, ""}, {-1, 2, ""}, {6, -1, ""},
    };
    const ZIRK_STRING s("abcdef");
    for (const CASE& c : cases) {
        const ZIRK_STRING part = s.sub_string(c.first, c.last);
        EXPECT_STREQ(part.c_str(), c.expected) << c.first << ".." << c.last;
    }
    EXPECT_STREQ(ZIRK_STRING().sub_string(0, -1).c_str(), "");
}

TEST(ZirkStringEdit, ConcatAndAppend) {
    const ZIRK_STRING a("ab");
    EXPECT_STREQ((a + ZIRK_STRING("cd")).c_str(), "abcd");
    // An unallocated operand on either side acts as an empty text.
    EXPECT_STREQ(ZIRK_STRING::concat(a, ZIRK_STRING()).c_str(), "ab");
    EXPECT_STREQ(ZIRK_STRING::concat_text(ZIRK_STRING(), "x").c_str(), "x");
    // BD is the half sign in Latin-1, one byte and not a UTF-8 sequence.
    EXPECT_STREQ(append_half_sign(ZIRK_STRING("3")).c_str(), "3\xBD");

    ZIRK_STRING s;
    // Appending null succeeds as an append of nothing and leaves an unallocated string
    // unallocated.
    EXPECT_TRUE(s.append(nullptr));
    EXPECT_FALSE(s.is_allocated());
    s.append("x");
    EXPECT_STREQ(s.c_str(), "x");

    ZIRK_STRING twice("abc", 1);
    // The buffer holds 4 bytes and the result needs 7, so it has to be replaced while the argument
    // still points into the old one. append() must read that text before the old buffer is gone.
    twice.append(twice.c_str());  // its own text, across a reallocation
    EXPECT_STREQ(twice.c_str(), "abcabc");
}

TEST(ZirkStringEdit, InsertTable) {
    struct CASE {
        const char* text;  // null: unallocated
        const char* inserted;
        int32_t position;
        bool result;
        const char* expected;
    };
    // Valid positions run from 0 to the length, here 3. Anything else returns false and leaves the
    // text alone. The position is ignored when the target is empty, so 7 is accepted there, and
    // inserting nothing counts as success.
    const CASE cases[] = {
        {"abc", "XY", 0, true, "XYabc"}, {"abc", "XY", 1, true, "aXYbc"},
        {"abc", "XY", 3, true, "abcXY"},  // the length appends
        {"abc", "XY", 4, false, "abc"},  {"abc", "XY", -1, false, "abc"},
        {"abc", "", 1, true, "abc"},     {"abc", nullptr, 1, true, "abc"},
        {nullptr, "XY", 7, true, "XY"},  // empty target takes the text
        {"", "XY", 7, true, "XY"},
    };
    for (const CASE& c : cases) {
        // A minimum size of 1 gives a buffer with no spare room, so each real insertion into "abc"
        // has to grow it.
        ZIRK_STRING s(c.text, 1);
        EXPECT_EQ(s.insert(ZIRK_STRING(c.inserted), c.position), c.result) << c.position;
        EXPECT_STREQ(s.c_str(), c.expected) << c.position;
        ZIRK_STRING t(c.text, 1);
        EXPECT_EQ(string_insert_text(t, c.inserted, c.position), c.result);
        EXPECT_STREQ(t.c_str(), c.expected);
    }
    ZIRK_STRING self("ab", 1);
    // Source and target are one object: "a", then the whole "ab", then "b". The inserted text must
    // be taken before the tail is moved.
    EXPECT_TRUE(self.insert(self, 1));
    EXPECT_STREQ(self.c_str(), "aabb");
}

TEST(ZirkStringEdit, EraseTable) {
    struct CASE {
        int32_t first, last;
        bool result;
        const char* expected;
    };
    // Both ends are included, so 1 to 2 removes "bc". A reversed range or one that goes past the
    // text returns false and removes nothing; 3 to 5 is not shortened to 3 to 4.
    const CASE cases[] = {
        {1, 2, true, "ade"},    {0, 4, true, ""},        {4, 4, true, "abcd"},
        {2, 1, false, "abcde"}, {-1, 1, false, "abcde"}, {3, 5, false, "abcde"},
    };
    for (const CASE& c : cases) {
        ZIRK_STRING s("abcde");
        EXPECT_EQ(s.erase(c.first, c.last), c.result) << c.first << ".." << c.last;
        EXPECT_STREQ(s.c_str(), c.expected) << c.first << ".." << c.last;
    }
    ZIRK_STRING none;
    EXPECT_FALSE(none.erase(0, 0));
}

TEST(ZirkStringEdit, ReplaceTable) {
    struct CASE {
        const char* text;
        const char* what;
        const char* with;
        int32_t start;
        bool result;
        const char* expected;
    };
    // Just the first match at or after the start is replaced: the dashes are at 1 and 3, so a
    // start of 2 changes the second. A null replacement deletes the match. An empty search text, a
    // start at the length or beyond, and a negative start all return false with the text
    // unchanged.
    const CASE cases[] = {
        {"a-b-c", "-", "+", 0, true, "a+b-c"},
        {"a-b-c", "-", "+", 2, true, "a-b+c"},
        {"a-b-c", "-", "<long>", 0, true, "a<long>b-c"},
        {"a-b-c", "-", nullptr, 0, true, "ab-c"},
        {"a-b-c", "-", "", 4, false, "a-b-c"},
        {"a-b-c", "B", "x", 0, false, "a-b-c"},  // exact case
        {"a-b-c", "", "x", 0, false, "a-b-c"},
        {"a-b-c", "-", "x", 5, false, "a-b-c"},
        {"a-b-c", "-", "x", -1, false, "a-b-c"},
        {"", "-", "x", 0, false, ""},
    };
    for (const CASE& c : cases) {
        ZIRK_STRING s(c.text, 1);
        EXPECT_EQ(s.replace(c.what, c.with, c.start), c.result) << c.text << " " << c.what << " " << c.start;
        EXPECT_STREQ(s.c_str(), c.expected) << c.text << " " << c.what << " " << c.start;
    }
}

TEST(ZirkStringEdit, TrimAndCaseTable) {
    enum OPERATION { TRIM_RIGHT, TRIM_LEFT, UPPER, LOWER, CAPITALISE };
    struct CASE {
        OPERATION operation;
        const char* text;
        const char* expected;
    };
    // Case changes touch ASCII letters only, so E9 and C9 keep their values. Capitalising raises a
    // letter that follows white space, which is why the first word stays "new". A tab starts a
    // word, but the no-break space A0 does not, just as trimming does not remove it.
    const CASE cases[] = {
        {TRIM_RIGHT, "abc \t\r\n", "abc"},
        {TRIM_RIGHT, "abc\xA0", "abc\xA0"},  // no-break space has the high bit
        {TRIM_RIGHT, "abc\xA0 ", "abc\xA0"},
        {TRIM_RIGHT, "   ", ""},
        {TRIM_LEFT, " \t abc ", "abc "},
        {TRIM_LEFT, "\xA0 abc", "\xA0 abc"},
        {UPPER, "Ab1\xE9z", "AB1\xE9Z"},
        {LOWER, "Ab1\xC9Z", "ab1\xC9z"},
        {CAPITALISE, "new york city", "new York City"},
        {CAPITALISE,
         "a\tb\xA0"
         "c",
         "a\tB\xA0"
         "c"},
    };
    for (const CASE& c : cases) {
        ZIRK_STRING s(c.text);
        switch (c.operation) {
            case TRIM_RIGHT:
                s.trim_right();
                break;
            case TRIM_LEFT:
                s.trim_left();
                break;
            case UPPER:
                s.to_upper();
                break;
            case LOWER:
                s.to_lower();
                break;
            case CAPITALISE:
                s.capitalise_words();
                break;
        }
        EXPECT_STREQ(s.c_str(), c.expected) << static_cast<int>(c.operation) << " " << c.text;
    }
    // None of these calls may allocate a buffer for a string that has none.
    ZIRK_STRING none;
    none.trim_left();
    none.trim_right();
    none.to_upper();
    none.capitalise_words();
    EXPECT_FALSE(none.is_allocated());
}

TEST(ZirkStringEdit, ClipboardWithoutTextChangesNothing) {
    ZIRK_STRING s("keep");
    // A failed paste reports false and must not clear the text first.
    EXPECT_FALSE(s.paste_from_clipboard());
    EXPECT_STREQ(s.c_str(), "keep");
}

TEST(ZirkStringEdit, ScrambledBase64RoundTrip) {
    for (const char* text : {"a", "ab", "password \xE9\xFF", "a much longer text that spans many groups"}) {
        ZIRK_STRING s(text);
        ASSERT_TRUE(s.scramble_to_base64()) << text;
        EXPECT_EQ(s.get_length() % 4, 0);
        // Two key bytes are stored with the text, and Base64 turns each started group of three
        // bytes into four characters. One letter makes 3 bytes and 4 characters, (1 + 4) / 3 * 4;
        // two letters make 4 bytes and 8 characters.
        EXPECT_EQ(s.get_length(), (static_cast<int32_t>(std::strlen(text)) + 4) / 3 * 4);
        ASSERT_TRUE(s.unscramble_from_base64()) << text;
        EXPECT_STREQ(s.c_str(), text);
    }
    ZIRK_STRING empty("");
    // There is nothing to scramble in an empty text, so it is refused, and a caller cannot treat
    // false as a sign of damaged data alone.
    EXPECT_FALSE(empty.scramble_to_base64());
    EXPECT_STREQ(empty.c_str(), "");

    // Not Base64, or too short to hold the two key bytes: unchanged.
    for (const char* text : {"abc", "ab!=", "YWI=", "YQ=="}) {
        ZIRK_STRING s(text);
        EXPECT_FALSE(s.unscramble_from_base64()) << text;
        EXPECT_STREQ(s.c_str(), text);
    }
}

// --- Searching -------------------------------------------------------------------

TEST(ZirkStringSearch, FindTable) {
    struct CASE {
        const char* what;
        bool match_case;
        int32_t start;
        int32_t expected;
    };
    // The search includes the start position itself, as in the last row, where the match begins at
    // 5. A start at the length or below zero finds nothing, and so does an empty or null search
    // text. Ignoring case, "AB" from 1 passes over the match at 0 and finds "aB" at 3.
    const CASE cases[] = {
        {"ab", true, 0, 0},      {"ab", true, 1, -1},  {"AB", true, 0, -1}, {"AB", false, 1, 3},
        {"ab", true, 6, -1},     {"ab", true, -1, -1}, {"", true, 0, -1},   {nullptr, true, 0, -1},
        {"abcabx", true, 0, -1}, {"b", true, 5, 5},
    };
    const ZIRK_STRING s("abcaBb");  // length 6
    for (const CASE& c : cases) {
        EXPECT_EQ(s.find(c.match_case, c.what, c.start), c.expected)
            << (c.what ? c.what : "<null>") << " " << c.start;
    }
    EXPECT_EQ(ZIRK_STRING().find(true, "a", 0), -1);
}

TEST(ZirkStringSearch, FindLastTable) {
    struct CASE {
        const char* what;
        bool match_case;
        int32_t start;
        int32_t expected;
    };
    // The start is the last position where a match may begin, not where it must end: a start of 0
    // still finds "ab" at 0, though it reaches to 1. Matches are at 0, 3 and 6, so a start of 5
    // gives 3. A start of -1 or past the end searches the whole text.
    const CASE cases[] = {
        {"ab", true, -1, 6}, {"ab", true, 5, 3}, {"ab", true, 100, 6}, {"AB", true, -1, -1},
        {"AB", false, 4, 3}, {"ab", true, 0, 0}, {"", true, -1, -1},   {"abxabxabx", true, -1, -1},
    };
    const ZIRK_STRING s("abxabxab");
    for (const CASE& c : cases) {
        // The case flag comes after the search text here, but before it in find().
        EXPECT_EQ(s.find_last(c.what, c.match_case, c.start), c.expected) << c.what << " " << c.start;
    }
}

// --- Stored form -----------------------------------------------------------------

TEST(ZirkStringStoredForm, WriteThenReadBack) {
    // The literal is split after the first byte because a hex escape takes in every hex digit that
    // follows, so 00e9 would otherwise become part of it.
    for (const char* text : {"Fenwold", "",
                             "\x01"
                             "00e9\x01 x\xFF"}) {
        MEMORY_DEVICE device;
        ZIRK_STRING written(text);
        ASSERT_TRUE(written.put_to_data_device(device));
        // The stored form is a four-byte length and then the text without its terminator.
        EXPECT_EQ(device.bytes.size(), 4 + std::strlen(text));
        device.position = 0;
        // Starts with other text, so that reading back "" proves the old content was replaced and
        // not just left alone.
        ZIRK_STRING read_back("previous");
        ASSERT_TRUE(read_back.get_from_data_device(device));
        EXPECT_STREQ(read_back.c_str(), text);
        EXPECT_EQ(device.position, static_cast<int32_t>(device.bytes.size()));
    }
    MEMORY_DEVICE device;
    ASSERT_TRUE(ZIRK_STRING().put_to_data_device(device));
    // An unallocated string is stored as length zero, so after reading back it can no longer be
    // told from an empty one.
    EXPECT_EQ(device.bytes, (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST(ZirkStringStoredForm, WriteFailuresAreReported) {
    MEMORY_DEVICE device;
    device.write_limit = 0;
    EXPECT_FALSE(ZIRK_STRING("abc").put_to_data_device(device));
}

TEST(ZirkStringStoredForm, ReadTable) {
    struct CASE {
        const char* name;
        int32_t stored_length;
        const char* stored_text;
        bool can_tell;
        int32_t max_per_read;
        bool result;
        const char* expected;
    };
    // Has to outlive the table, whose rows keep pointers into it.
    const std::string long_text(200000, 'q');
    // The stored length cannot be trusted, so a buffer may grow only as far as the data bears it
    // out. For 0x7FFFFFFF, adding the terminator would also overflow 32 bits. When the device
    // cannot tell its size, the missing bytes show only when a read comes up short. A read that
    // returns fewer bytes than asked for is not yet the end, as the rows in chunks show.
    const CASE cases[] = {
        {"exact", 3, "abc", true, 0, true, "abc"},
        {"long", 200000, long_text.c_str(), true, 0, true, long_text.c_str()},
        {"long, size unknown", 200000, long_text.c_str(), false, 7000, true, long_text.c_str()},
        {"long, cut off", 200001, long_text.c_str(), true, 0, false, ""},
        {"long, cut off, size unknown", 200001, long_text.c_str(), false, 0, false, ""},
        {"exact in chunks", 5, "abcde", false, 2, true, "abcde"},
        {"exact, size unknown", 3, "abcdef", false, 0, true, "abc"},
        {"zero length", 0, "abc", true, 0, true, ""},
        {"negative length", -1, "abc", true, 0, false, ""},
        {"cut off", 5, "abc", true, 0, false, ""},
        {"cut off, size unknown", 5, "abc", false, 0, false, ""},
        {"cut off in chunks", 5, "abcd", false, 1, false, ""},
        {"hostile length", 0x7FFFFFF0, "abc", true, 0, false, ""},
        {"hostile length, size unknown", 0x7FFFFFF0, "abc", false, 0, false, ""},
        {"largest length", 0x7FFFFFFF, "abc", false, 0, false, ""},
    };
    for (const CASE& c : cases) {
        MEMORY_DEVICE device;
        device.append_int(c.stored_length);
        device.append_text(c.stored_text);
        device.can_tell = c.can_tell;
        device.max_per_read = c.max_per_read;
        ZIRK_STRING s("previous", 1);
        EXPECT_EQ(s.get_from_data_device(device), c.result) << c.name;
        // A failed read leaves an empty text, neither the previous one nor the part that did
        // arrive.
        EXPECT_STREQ(s.c_str(), c.expected) << c.name;
        // The limit is 262144 bytes, enough for the 200001 that the long text needs but far below
        // the huge stored lengths.
        EXPECT_LE(s.get_capacity(), 1 << 18) << c.name;  // no buffer for a hostile length
        if (c.result) {
            // On success exactly the stored text is consumed. With length 3 and six bytes present,
            // the position ends at 7, not 10.
            EXPECT_EQ(device.position, 4 + c.stored_length) << c.name;
        }
    }
    MEMORY_DEVICE missing_length;
    // Two bytes cannot hold the four-byte length, and this failure also clears the previous text.
    missing_length.bytes = {1, 0};
    ZIRK_STRING s("previous");
    EXPECT_FALSE(s.get_from_data_device(missing_length));
    EXPECT_STREQ(s.c_str(), "");
}

TEST(ZirkStringStoredForm, ReadingKeepsThePositionForTheNextField) {
    MEMORY_DEVICE device;
    device.append_int(2);
    device.append_text("ab");
    device.append_int(3);
    device.append_text("cde");
    ZIRK_STRING first;
    ZIRK_STRING second;
    ASSERT_TRUE(first.get_from_data_device(device));
    // Works only if the first read stopped at byte 6, after its length and two letters. Reading
    // ahead would take the second length for text.
    ASSERT_TRUE(second.get_from_data_device(device));
    EXPECT_STREQ(first.c_str(), "ab");
    EXPECT_STREQ(second.c_str(), "cde");
}

// --- Scratch ring ------------------------------------------------------------------

TEST(TextBufferRing, KeepsTheLast32Results) {
    TEXT_BUFFER_RING ring;
    std::vector<char*> buffers;
    for (int i = 0; i < TEXT_BUFFER_RING::ENTRIES; ++i) {
        char* b = ring.take_buffer();
        std::snprintf(b, TEXT_BUFFER_RING::BUFFER_SIZE, "%d", i);
        buffers.push_back(b);
    }
    // Checked after all buffers were filled, so each result must have kept its own storage while
    // the others were written.
    for (int i = 0; i < TEXT_BUFFER_RING::ENTRIES; ++i) EXPECT_EQ(std::atoi(buffers[i]), i);
    EXPECT_EQ(ring.take_buffer(), buffers[0]);  // the 33rd overwrites the oldest

    std::vector<char*> heap;
    // The <= asks for 33 texts, one more than the ring has entries. The test frees none of them,
    // as the caller does not own them.
    for (int i = 0; i <= TEXT_BUFFER_RING::ENTRIES; ++i) {
        char* t = ring.take_heap_text(300);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t[0], '\0');
        std::memset(t, 'x', 299);  // the whole size is usable
        heap.push_back(t);
    }
    // A size of zero gives null, so callers with a computed size have to check for it.
    EXPECT_EQ(ring.take_heap_text(0), nullptr);
}

// --- Folding --------------------------------------------------------------------

TEST(TextFolding, LetterTable) {
    struct CASE {
        int code;
        const char* expected;
    };
    // Codes up to 127 pass unchanged, accented Latin-1 letters become their base letters, and
    // codes without a match become a question mark. The two cases are not mirror images: 254 gives
    // "p", but 222 gives "?".
    const CASE cases[] = {
        {'a', "a"},  {'Z', "Z"}, {127, "\x7F"}, {128, "?"}, {191, "?"}, {192, "A"}, {197, "A"},
        {198, "AE"}, {199, "C"}, {203, "E"},    {207, "I"}, {208, "D"}, {209, "N"}, {214, "O"},
        {215, "?"},  {216, "O"}, {220, "U"},    {221, "Y"}, {222, "?"}, {223, "?"}, {224, "a"},
        {230, "ae"}, {231, "c"}, {235, "e"},    {239, "i"}, {240, "d"}, {241, "n"}, {246, "o"},
        {247, "?"},  {248, "o"}, {252, "u"},    {253, "y"}, {254, "p"}, {255, "?"},
    };
    // Room for one letter and its terminator. "AE" needs three bytes and cannot be placed here, so
    // callers must use the returned pointer and not the scratch array.
    char scratch[2];
    for (const CASE& c : cases) {
        EXPECT_STREQ(fold_latin1_letter(static_cast<char>(c.code), scratch), c.expected) << c.code;
        EXPECT_STREQ(fold_latin1_letter(static_cast<char>(c.code), nullptr), c.expected) << c.code;
    }
}

TEST(TextFolding, CompareTable) {
    struct CASE {
        const char* a;
        const char* b;
        bool ignore_case;
        int32_t expected;
    };
    // Null and "" are equal here, unlike an unallocated and an empty ZIRK_STRING. Folding removes
    // the accent but keeps the case: C9 becomes E, which sorts before e when case counts and
    // equals it when case is ignored.
    const CASE cases[] = {
        {"Ren\xC9", "RENE", true, 0},
        {"Ren\xC9", "Rene", false, -1},
        {"Ren\xE9", "Rene", false, 0},
        {"ab", "abc", false, -1},
        {"abc", "ab", false, 1},
        {"", "a", false, -1},
        {nullptr, "a", false, -1},
        {"a", nullptr, false, 1},
        {"", nullptr, true, 0},
        {"\xC6", "AE", false, 1},  // the folded "AE" against the folded "A"
        {"\xC6"
         "b",
         "\xC6"
         "b",
         false, 0},
        {"M\xFCller", "Muller", true, 0},
        {"zeta", "Alpha", true, 1},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(compare_text_folded(c.a, c.b, c.ignore_case), c.expected)
            << (c.a ? c.a : "<null>") << " / " << (c.b ? c.b : "<null>");
    }
}

TEST(TextFolding, ScratchTextIsFoldedAndBounded) {
    // The input comes from a global buffer, not from a parameter, so it has to be filled before
    // the call. The output can be longer than the input, since C6 becomes two letters.
    std::strcpy(engine_scratch_text, "Jos\xE9 \xC6sop");
    char output[ENGINE_SCRATCH_TEXT_SIZE];
    fold_scratch_text(output);
    EXPECT_STREQ(output, "Jose AEsop");

    // Each byte folds to two letters, so the full result would be twice the size of the output.
    // Without a terminator, the input has to be bounded by its size as well.
    std::memset(engine_scratch_text, static_cast<char>(198), ENGINE_SCRATCH_TEXT_SIZE);  // no terminator
    fold_scratch_text(output);
    // The 1022 letters are 511 whole pairs, so the cut does not split an "AE".
    EXPECT_EQ(std::strlen(output), 1022u);
    // The buffer is shared by the whole process, so it is given a terminator again before other
    // code reads it as a string.
    engine_scratch_text[0] = '\0';
}
