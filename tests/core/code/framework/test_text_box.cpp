// Tests of text boxes and hyper text: parsing of link tags, the layout into runs and lines, editing with
// undo, the clipboard and limits, long texts, and a click on a linked name.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/app_framework.h"
#include "framework/hyper_text.h"
#include "framework/text_box.h"
#include "mytools/log_file.h"
#include "ui_test_fixture.h"
#include "wm_skin.h"
#include "wm_style_set.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "zirk/input_keys.h"

namespace {

using ui_test::test_clipboard;
using ui_test::UI_TEST;

// --- Parsing --------------------------------------------------------------------------------------

struct PARSE_CASE {
    // Appended to a failing check so that the table row can be told from the others.
    const char* name;
    std::string text;
    std::vector<std::string> words;  // linked words end with "@" and the link's index
    // How many links the parser should report, counted apart from the words because a broken tag
    // adds none.
    size_t links;
};

// Flattens the parsed words into plain strings so that a whole result compares with one ==. A word
// whose link index is zero or more gets it as a suffix, so "First Last," with link 0 becomes
// "First Last,@0"; a negative index means the word is not linked.
std::vector<std::string> described_words(const TAGGED_TEXT& parsed) {
    std::vector<std::string> out;
    for (const TAGGED_TEXT_WORD& word : parsed.get_words())
        out.push_back(word.link >= 0 ? word.text + "@" + std::to_string(word.link) : word.text);
    return out;
}

// The table fixes where words end. Text that directly follows a tag joins the linked word, so
// "<Home:team#3>x" gives the single word "Homex". A tag that is never completed ends the word list
// at its bracket, and a run of 300 word characters is cut after 255, leaving 45 for a second word.
TEST(TaggedText, ParsesWordsAndLinks) {
    const std::string long_run(300, 'x');
    const std::vector<PARSE_CASE> cases = {
        {"name with comma", "Hi <First Last:player#12>, how are you?",
         {"Hi", " ", "First Last,@0", " ", "how", " ", "are", " ", "you?"}, 1},
        {"display text followed by a letter", "<Home:team#3>x", {"Homex"}, 1},
        {"lone bracket ends the text", "a<b", {"a"}, 0},
        {"tag without its end", "a <b:c#1", {"a", " "}, 0},
        {"tag without its id", "a <b:c", {"a", " "}, 0},
        {"long run of word characters", long_run, {std::string(255, 'x'), std::string(45, 'x')}, 0},
        {"newlines and dropped tabs", "a\n\tb", {"a", "\n", "b"}, 0},
        {"empty text", "", {}, 0},
    };
    // The original text is checked as well: get_text() must return the input unchanged even where
    // the words drop part of it, as with "a<b", which yields just "a".
    for (const PARSE_CASE& c : cases) {
        TAGGED_TEXT parsed;
        parsed.parse_tagged_text(c.text.c_str());
        EXPECT_EQ(described_words(parsed), c.words) << c.name;
        EXPECT_EQ(parsed.get_links().size(), c.links) << c.name;
        EXPECT_EQ(parsed.get_text(), c.text) << c.name;
    }
    // Checks the fields of one link. The display text is "First Last" without the comma, although
    // the comma belongs to the linked word, and the id is kept as text.
    TAGGED_TEXT parsed;
    parsed.parse_tagged_text("Hi <First Last:player#12>, how");
    ASSERT_EQ(parsed.get_links().size(), 1u);
    EXPECT_EQ(parsed.get_links()[0].display, "First Last");
    EXPECT_EQ(parsed.get_links()[0].kind, "player");
    EXPECT_EQ(parsed.get_links()[0].id, "12");
    // The same object is parsed again on purpose: a null text must also clear the words left from
    // the parse before.
    parsed.parse_tagged_text(nullptr);
    EXPECT_TRUE(parsed.get_words().empty());
}

// The repeated piece is 19 characters long, so the loop stops at 2106 pieces or 40014 characters,
// past 32767, the largest signed 16-bit value. One link per piece is expected, hence the division
// by 19.
TEST(TaggedText, LongTextsParseBeyondSixteenBitPositions) {
    std::string text;
    while (text.size() < 40000) text += "word <Name:team#7> ";
    TAGGED_TEXT parsed;
    parsed.parse_tagged_text(text.c_str());
    EXPECT_EQ(parsed.get_links().size(), text.size() / 19);
    // The text ends with a space, so the last word is that space and the word before it carries
    // the last link, index 2105.
    EXPECT_EQ(parsed.get_words().back().text, " ");
    EXPECT_EQ(parsed.get_words()[parsed.get_words().size() - 2].link,
              static_cast<int32_t>(parsed.get_links().size()) - 1);
}

// --- Layout ---------------------------------------------------------------------------------------

class TextBoxTest : public UI_TEST {
protected:
    // Builds a box in the main area with its top left corner at 100, 100 and gets it ready without
    // running a frame. The area holds the box afterwards; tests that make boxes in a loop destroy
    // each one before the next.
    TEXT_BOX_BASE* box(const char* text, uint16_t flags, int32_t w = 400, int32_t h = 200,
                       int32_t max_length = 0, const char* allowed = nullptr) {
        // The corner coordinates are inclusive, hence the minus one: a width of 400 spans x from
        // 100 to 499.
        auto* made = new TEXT_BOX_BASE(skin_holder(), 100, 100, 100 + w - 1, 100 + h - 1, text, max_length,
                                       allowed, flags, nullptr, nullptr, 0, 0);
        wm_area(WM_AREA_MAIN)->add_child(made);
        // The layout has to come before the caret is moved, because a caret position is a line and
        // a run, and those come from the layout. Clearing the pending mark records that the layout
        // is already done.
        made->layout_text();
        made->layout_pending = 0;
        made->caret_to_end();
        return made;
    }
    // The runs of each line as texts; an end run is "|", a tag unit "[shown]".
    static std::vector<std::vector<std::string>> lines(const TEXT_BOX_BASE& b) {
        std::vector<std::vector<std::string>> out;
        for (int32_t line = 0; line < b.line_count(); ++line) {
            std::vector<std::string> runs;
            for (int32_t r = 0; r < b.line_run_count(line); ++r) {
                const TEXT_BOX_WORD* run = b.run_at(line, r);
                // A run with children is a tag unit. Its visible text is held by its first child,
                // so that is what gets shown in brackets.
                if (!run->get_children().empty()) {
                    runs.push_back("[" + static_cast<TEXT_BOX_WORD*>(run->get_children()[0])->text + "]");
                } else {
                    // An empty run is taken for the end run that closes a line, and "|" makes it
                    // visible in the expected values.
                    runs.push_back(run->text.empty() ? "|" : run->text);
                }
            }
            out.push_back(runs);
        }
        return out;
    }
    using LINES = std::vector<std::vector<std::string>>;
};

// Compares whole layouts. An unfinished tag stays visible as typed text here, whereas TAGGED_TEXT
// drops it. In a password box each character, the space included, becomes a star, so "ab " shows
// "***", and the link still forms a unit showing its one-letter name as "*".
TEST_F(TextBoxTest, LaysTheTextOutIntoRunsAndLines) {
    struct CASE {
        const char* name;
        const char* text;
        uint16_t flags;
        LINES expected;
    };
    const std::vector<CASE> cases = {
        {"newline in a multi-line box", "a\nb", TEXT_BOX_MULTI_LINE, {{"a", "|"}, {"b", "|"}}},
        {"newline on one line", "a\nb", 0, {{"a b", "|"}}},
        {"empty text", "", TEXT_BOX_MULTI_LINE, {{"|"}}},
        {"incomplete tag is text", "a <b", TEXT_BOX_MULTI_LINE, {{"a <b", "|"}}},
        {"link tag as a unit", "x <Name:player#7> y", TEXT_BOX_MULTI_LINE, {{"x ", "[Name]", " y", "|"}}},
        {"plain tags as typed", "<Name:player#7>", TEXT_BOX_MULTI_LINE | TEXT_BOX_PLAIN_TAGS,
         {{"<Name:player#7>", "|"}}},
        {"password", "ab <N:player#1>", TEXT_BOX_PASSWORD, {{"***", "[*]", "|"}}},
        {"control characters dropped", "a\tb", 0, {{"ab", "|"}}},
    };
    for (const CASE& c : cases) {
        TEXT_BOX_BASE* b = box(c.text, c.flags);
        EXPECT_EQ(lines(*b), c.expected) << c.name;
        wm_destroy_object(b);
    }
}

// Offsets count characters of the source text, not of what is shown, and end_offset is inclusive.
// "x " takes 0 and 1, the 15 characters of the tag take 2 to 16, and " y" takes 17 and 18. The end
// run holds no character, so both its offsets are 19, the text's length.
TEST_F(TextBoxTest, UnitsAndEndRunsCoverTheirPositions) {
    TEXT_BOX_BASE* b = box("x <Name:player#7> y", TEXT_BOX_MULTI_LINE);
    const TEXT_BOX_WORD* unit = b->run_at(0, 1);
    EXPECT_EQ(unit->start_offset, 2);
    EXPECT_EQ(unit->end_offset, 16);
    const TEXT_BOX_WORD* end = b->run_at(0, 3);
    EXPECT_EQ(end->start_offset, 19);
    EXPECT_EQ(end->end_offset, 19);
    ASSERT_EQ(b->get_tags().size(), 1u);
    EXPECT_EQ(b->get_tags()[0].kind, "player");
    // The caret stands on the last line's end run.
    EXPECT_EQ(b->caret.line, 0);
    EXPECT_EQ(b->caret.run, 3);
}

// 4294901760 is the decimal form of 0xFFFF0000, and colour 0 returns to the box's own colour.
// Colour tags make no run of their own but split the text around them, and they still count in
// get_tags().
TEST_F(TextBoxTest, ColourTagsColourTheFollowingRuns) {
    TEXT_BOX_BASE* b = box("a <x:colour#4294901760>b <x:colour#0>c", TEXT_BOX_MULTI_LINE);
    const LINES expected = {{"a ", "b ", "c", "|"}};
    EXPECT_EQ(lines(*b), expected);
    const uint32_t plain = b->run_at(0, 0)->text_colour;
    EXPECT_EQ(b->run_at(0, 1)->text_colour, 0xFFFF0000u);
    EXPECT_EQ(b->run_at(0, 2)->text_colour, plain);
    EXPECT_EQ(b->get_tags().size(), 2u);
}

TEST_F(TextBoxTest, NarrowBoxesAndTallTexts) {
    // At one pixel wide there is no room for lines, so no grid is made; code that uses the grid
    // must expect null, and line_count() must still answer 0.
    TEXT_BOX_BASE* narrow = box("abc", TEXT_BOX_MULTI_LINE, 1, 50);
    EXPECT_EQ(narrow->get_lines_grid(), nullptr);
    EXPECT_EQ(narrow->line_count(), 0);

    std::string tall;
    // A hundred newlines give 101 lines, since the empty text after the last newline is a line
    // too. They overflow the box's height, so the scroll bar's width is taken off the line width.
    for (int32_t i = 0; i < 100; ++i) tall += "line\n";
    TEXT_BOX_BASE* b = box(tall.c_str(), TEXT_BOX_MULTI_LINE);
    ASSERT_NE(b->get_lines_grid(), nullptr);
    EXPECT_TRUE(b->needs_scrolling());
    EXPECT_EQ(b->line_width, b->get_lines_grid()->width - b->get_lines_grid()->scrollbar_style.grid_scrollbar_width);
    EXPECT_EQ(b->line_count(), 101);

    // The opposite case: a text that fits keeps the grid's full width for its lines.
    TEXT_BOX_BASE* short_text = box("short", TEXT_BOX_MULTI_LINE);
    EXPECT_FALSE(short_text->needs_scrolling());
    EXPECT_EQ(short_text->line_width, short_text->get_lines_grid()->width);
}

TEST_F(TextBoxTest, WordsWiderThanTheLineStartTheirOwnLine) {
    // Without a font each character is one pixel wide; the lines are 56 pixels.
    const std::string wide(78, 'b');
    // "aaaa " takes 5 pixels and the 78 of the wide word don't fit in the remaining 51. The word
    // moves to the next line and stays whole there, although it is wider than the line.
    TEXT_BOX_BASE* b = box(("aaaa " + wide).c_str(), TEXT_BOX_MULTI_LINE, 60, 100);
    const LINES got = lines(*b);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], (std::vector<std::string>{"aaaa ", "|"}));
    EXPECT_EQ(got[1], (std::vector<std::string>{wide, "|"}));
    // A word that is too wide is moved down even when nothing stands before it, which leaves a
    // first line holding just its end run.
    TEXT_BOX_BASE* first = box(wide.c_str(), TEXT_BOX_MULTI_LINE, 60, 100);
    const LINES first_lines = lines(*first);
    ASSERT_EQ(first_lines.size(), 2u);
    EXPECT_EQ(first_lines[0], std::vector<std::string>{"|"});
    // A space at the wrap point: kept at the start of the next line only when editable.
    const std::string two = std::string(56, 'c') + " " + std::string(30, 'd');
    // The 56 characters fill the line exactly, so the space falls on the wrap point. Both checks
    // read the first run of the second line.
    EXPECT_EQ(lines(*box(two.c_str(), TEXT_BOX_MULTI_LINE, 60, 100))[1][0], std::string(30, 'd'));
    EXPECT_EQ(lines(*box(two.c_str(), TEXT_BOX_MULTI_LINE | TEXT_BOX_EDITABLE, 60, 100))[1][0],
              " " + std::string(30, 'd'));
}

// A limit below the new text's length doesn't cut it: set_text() stores all 11 characters and
// lifts max_length from 4 to 11. Typing and pasting, in contrast, stop at the limit.
TEST_F(TextBoxTest, SetTextRaisesTheLengthLimit) {
    TEXT_BOX_BASE* b = box("", TEXT_BOX_EDITABLE, 400, 40, 4);
    EXPECT_EQ(b->max_length, 4);
    b->set_text("longer text");
    EXPECT_EQ(b->max_length, 11);
}

// --- Editing --------------------------------------------------------------------------------------

TEST_F(TextBoxTest, UndoAndRedoWalkTheSnapshots) {
    TEXT_BOX_BASE* b = box("", TEXT_BOX_EDITABLE | TEXT_BOX_SELECTABLE | TEXT_BOX_MULTI_LINE);
    // Each typed character is its own undo step, so two characters need two undos to reach the
    // empty text.
    b->type_character('a');
    b->type_character('b');
    // Each step names the member function to call, the text expected after it and the history
    // index. Index 0 is the oldest snapshot, where a further undo changes nothing; -1 is reported
    // once redo is back at the newest text.
    struct STEP {
        int32_t (TEXT_BOX_BASE::*command)();
        const char* text;
        int32_t index;
    };
    const STEP steps[] = {{&TEXT_BOX_BASE::undo, "a", 1},  {&TEXT_BOX_BASE::undo, "", 0},
                          {&TEXT_BOX_BASE::undo, "", 0},   {&TEXT_BOX_BASE::redo, "a", 1},
                          {&TEXT_BOX_BASE::redo, "ab", -1}};
    int32_t n = 0;
    for (const STEP& step : steps) {
        (b->*step.command)();
        EXPECT_EQ(b->get_text(), step.text) << "step " << n;
        EXPECT_EQ(b->get_history_index(), step.index) << "step " << n;
        ++n;
    }
}

TEST_F(TextBoxTest, TheHistoryKeepsTheNewestHundredSnapshots) {
    // The length limit of 1000 keeps the box from refusing any of the 150 characters, so the
    // history limit is what gets tested.
    TEXT_BOX_BASE* b = box("", TEXT_BOX_EDITABLE | TEXT_BOX_MULTI_LINE, 400, 200, 1000);
    for (int32_t i = 0; i < 150; ++i) b->type_character(static_cast<char>('a' + i % 26));
    EXPECT_EQ(b->history_size(), TEXT_BOX_HISTORY_LIMIT);
    // More undos than there are snapshots, so the surplus ones must stop at the oldest. The texts
    // before each keystroke were 0 to 149 characters long; the newest hundred of them begin at 50.
    for (int32_t i = 0; i < 200; ++i) b->undo();
    // The oldest snapshot left is the text after its first 50 characters.
    EXPECT_EQ(b->get_text().size(), 50u);
}

// Each row types one character into a fresh box. The limit has to allow for the selection that is
// replaced: "abc" is full at 3 and refuses "d", but with "c" selected the same key gives "abd".
TEST_F(TextBoxTest, TypingRespectsLimitsAndFilters) {
    struct CASE {
        const char* name;
        const char* start;
        int32_t max_length;
        const char* allowed;
        uint16_t flags;
        // When set, the last character is selected before typing.
        bool select_last;
        char typed;
        const char* expected;
    };
    const uint16_t edit = TEXT_BOX_EDITABLE | TEXT_BOX_SELECTABLE;
    const std::vector<CASE> cases = {
        {"full box refuses", "abc", 3, nullptr, edit, false, 'd', "abc"},
        {"selection is replaced", "abc", 3, nullptr, edit, true, 'd', "abd"},
        {"digits only refuse letters", "1", 10, "0123456789", edit, false, 'x', "1"},
        {"digits only take digits", "1", 10, "0123456789", edit, false, '2', "12"},
        {"tag brackets refused", "a", 10, nullptr, edit, false, '<', "a"},
        {"plain tags take brackets", "a", 10, nullptr, edit | TEXT_BOX_PLAIN_TAGS, false, '<', "a<"},
        {"enter ignored on one line", "a", 10, nullptr, edit, false, '\n', "a"},
        {"enter is a newline in many lines", "a", 10, nullptr, edit | TEXT_BOX_MULTI_LINE, false, '\n', "a\n"},
        {"read-only box", "a", 10, nullptr, TEXT_BOX_SELECTABLE, false, 'b', "a"},
    };
    for (const CASE& c : cases) {
        TEXT_BOX_BASE* b = box(c.start, c.flags, 400, 100, c.max_length, c.allowed);
        if (c.select_last) {
            // Works on a copy of the caret, which box() left at the end of the text. Moving the
            // copy one character left and extending the selection to it selects the last
            // character.
            TEXT_BOX_POSITION before = b->caret;
            ASSERT_TRUE(b->move_char_left(before));
            b->extend_selection(before, false);
        }
        b->type_character(c.typed);
        EXPECT_EQ(b->get_text(), c.expected) << c.name;
        wm_destroy_object(b);
    }
}

// A paste is tidied before it is inserted: "\r\n" and a lone "\r" both become one newline, an
// unfinished tag cuts off the rest, and colour tags vanish while link tags stay. With a set of
// allowed characters, others turn into "?" instead of being dropped, unlike typed ones, which are
// refused.
TEST_F(TextBoxTest, PastesAreCleaned) {
    struct CASE {
        const char* name;
        const char* clip;
        const char* allowed;
        const char* expected;
    };
    const std::vector<CASE> cases = {
        {"carriage return and line feed make one newline", "a\r\nb\rc", nullptr, "a\nb\nc"},
        {"incomplete tag cuts", "a<b", nullptr, "a"},
        {"colour tags go whole", "x<c:colour#255>y", nullptr, "xy"},
        {"link tags stay", "<N:player#1>", nullptr, "<N:player#1>"},
        {"letters become question marks", "a1b", "0123456789", "?1?"},
    };
    for (const CASE& c : cases) {
        TEXT_BOX_BASE* b = box("", TEXT_BOX_EDITABLE | TEXT_BOX_MULTI_LINE, 400, 100, 100, c.allowed);
        // The fixture's clipboard is set through the reference it returns, so it must be filled
        // before paste() reads it.
        test_clipboard() = c.clip;
        b->paste();
        EXPECT_EQ(b->get_text(), c.expected) << c.name;
        wm_destroy_object(b);
    }
    // Three of five characters are in use, so the paste is shortened to the two that fit rather
    // than refused as a whole.
    TEXT_BOX_BASE* limited = box("abc", TEXT_BOX_EDITABLE, 400, 40, 5);
    test_clipboard() = "12345";
    limited->paste();
    EXPECT_EQ(limited->get_text(), "abc12");
}

TEST_F(TextBoxTest, KeysEditThroughTheFrame) {
    TEXT_BOX_BASE* b = box("", TEXT_BOX_EDITABLE | TEXT_BOX_SELECTABLE | TEXT_BOX_MULTI_LINE);
    // The box spans 100 to 499 across and 100 to 299 down, so this point lies inside it and the
    // click gives it the keyboard focus that the keys below depend on.
    harness.window().click(150, 120);
    frame(2);
    ASSERT_EQ(wm_focus_object, b);
    // A frame runs after each key so that the input is processed before the next one arrives and
    // the text can be checked in between.
    harness.window().type_text("x");
    frame();
    harness.window().type_text("y");
    frame();
    EXPECT_EQ(b->get_text(), "xy");
    // The right Ctrl key with A types the letter; the left one selects all.
    harness.window().key_down(VK_RCONTROL);
    harness.window().type_control('a');
    frame();
    harness.window().key_up(VK_RCONTROL);
    frame();
    EXPECT_EQ(b->get_text(), "xya");
    // With the left Ctrl key held, the letter z undoes one step: the "a" typed just before goes
    // and "xy" is back.
    harness.window().key_down(VK_LCONTROL);
    harness.window().type_control('z');
    frame();
    harness.window().key_up(VK_LCONTROL);
    frame();
    EXPECT_EQ(b->get_text(), "xy");
    // Backspace, Left and Delete.
    harness.window().type_text("\b");
    frame();
    EXPECT_EQ(b->get_text(), "x");
    // Left puts the caret before the "x", so Delete, which removes the character after the caret,
    // has something to remove.
    harness.window().tap_key(VK_LEFT);
    frame();
    harness.window().tap_key(VK_DELETE);
    frame();
    EXPECT_EQ(b->get_text(), "");
    // Delete and Backspace on an empty text must leave it empty.
    harness.window().tap_key(VK_DELETE);
    frame();
    harness.window().type_text("\b");
    frame();
    EXPECT_EQ(b->get_text(), "");
}

TEST_F(TextBoxTest, ShiftSelectsFromTheAnchor) {
    TEXT_BOX_BASE* b = box("abcdef", TEXT_BOX_EDITABLE | TEXT_BOX_SELECTABLE);
    harness.window().click(105, 105);
    frame(2);
    // The click served to give the box the focus. Any selection it left is removed and the caret
    // is put at offset 2, which becomes the anchor once Shift is held.
    b->unpaint_selection();
    b->clear_selection();
    b->set_caret(b->position_of_offset(2));
    harness.window().key_down(VK_LSHIFT);
    // Three steps right from the anchor select offsets 2 to 5, and the end is the side that moves.
    for (int32_t i = 0; i < 3; ++i) {
        harness.window().tap_key(VK_RIGHT);
        frame();
    }
    EXPECT_EQ(b->offset_of_position(b->selection_start), 2);
    EXPECT_EQ(b->offset_of_position(b->selection_end), 5);
    // Four steps left go from 5 to 1 and cross the anchor at 2. The selection then runs from 1 to
    // 2, still in ascending order, and active_end_is_start tells that its start is now the moving
    // side.
    for (int32_t i = 0; i < 4; ++i) {
        harness.window().tap_key(VK_LEFT);
        frame();
    }
    harness.window().key_up(VK_LSHIFT);
    frame();
    EXPECT_EQ(b->offset_of_position(b->selection_start), 1);
    EXPECT_EQ(b->offset_of_position(b->selection_end), 2);
    EXPECT_EQ(b->active_end_is_start, 1);
}

// The ten-character piece divides 40000 evenly, so the text is exactly that long and its end run
// stands at offset 40000. The limit of 50000 leaves room for one more character.
TEST_F(TextBoxTest, FortyThousandCharactersLayOutAndEdit) {
    std::string text;
    while (text.size() < 40000) text += "abcdefghi ";
    TEXT_BOX_BASE* b = box(text.c_str(), TEXT_BOX_EDITABLE | TEXT_BOX_MULTI_LINE, 400, 200, 50000);
    ASSERT_GT(b->line_count(), 1);
    const TEXT_BOX_WORD* end = b->run_at(b->line_count() - 1, b->line_run_count(b->line_count() - 1) - 1);
    EXPECT_EQ(end->end_offset, 40000);
    // Turning an offset above 32767 into a position and back must give the same number, which
    // fails if either direction stores it in a signed 16-bit value.
    const TEXT_BOX_POSITION far = b->position_of_offset(39000);
    EXPECT_EQ(b->offset_of_position(far), 39000);
    b->set_caret(far);
    b->type_character('Z');
    // The character lands at the caret's offset, pushes the rest along by one, and leaves the
    // caret just behind itself at 39001.
    EXPECT_EQ(b->get_text()[39000], 'Z');
    EXPECT_EQ(b->get_text().size(), 40001u);
    EXPECT_EQ(b->offset_of_position(b->caret), 39001);
}

// --- Hyper text -----------------------------------------------------------------------------------

TEST_F(TextBoxTest, AClickOnALinkedNameReachesTheGlobalHandler) {
    auto* text = new HYPER_TEXT(100, 300, 600, 340, nullptr);
    wm_area(WM_AREA_MAIN)->add_child(text);
    // The kinds are written in mixed case on purpose: "PLAYER" and "Team" must be recognised like
    // "player".
    text->parse_tagged_text("Go <Bob Smith:player#12> now <Other:PLAYER#3> <x:Team#4>");
    WM_BUTTON* bob = nullptr;
    int32_t buttons = 0;
    // The background holds the plain words as well as the links; the cast picks out the links,
    // which are the buttons.
    for (WM_SCREEN_OBJECT* child : text->get_background()->get_children()) {
        auto* button = dynamic_cast<WM_BUTTON*>(child);
        if (button == nullptr) continue;
        ++buttons;
        if (std::string(button->get_text()) == "Bob Smith") bob = button;
        EXPECT_EQ(button->callback, &global_handle_callback);
    }
    EXPECT_EQ(buttons, 3);
    ASSERT_NE(bob, nullptr);
    // A link carries two commands: the normal click opens the player, the right click asks for the
    // player's actions.
    EXPECT_EQ(bob->user_data, GLOBAL_OPEN_PLAYER);
    EXPECT_EQ(bob->right_click_user_data, GLOBAL_PLAYER_ACTIONS);
    EXPECT_GT(text->get_text_height(), 0);
    frame();
    // The command record is shared state that may hold earlier commands, so the test compares the
    // count with its value before the click.
    const int32_t before = last_global_command().count;
    // Two pixels in from the button's corner is inside it. The button must not be read after the
    // frames below, since its area's widgets are replaced.
    harness.window().click(bob->x + 2, bob->y + 2);
    // The click opens the player's page (its placeholder), which replaces the area's widgets.
    frame(3);
    EXPECT_EQ(last_global_command().count, before + 1);
    EXPECT_EQ(last_global_command().code, GLOBAL_OPEN_PLAYER);
    // The id was the text "12" in the tag and reaches the handler as a number.
    EXPECT_EQ(last_global_command().value, 12);
    EXPECT_EQ(get_area_current_page_id(WM_AREA_MAIN), 4);
}

TEST_F(TextBoxTest, HyperTextWrapsOnlyWhenItsStyleSaysSo) {
    struct CASE {
        const char* name;
        bool wrap;
        int32_t lines;
    };
    // The newline starts the second line when wrapping; without wrapping all stands on one.
    const CASE cases[] = {{"wrapping", true, 2}, {"one line", false, 1}};
    for (const CASE& c : cases) {
        // The skin is emptied first so that the style set added here is the one the hyper text
        // finds by name. It has to be complete before the HYPER_TEXT is created.
        skin_holder().skin->reset();
        WM_STYLE_SET* background = skin_holder().skin->add_style_set();
        background->set_name("HYPER_TEXT_BACKGROUND");
        // Without gaps the text height is made up of lines alone, which the check on two line
        // heights relies on.
        background->border_left_gap = background->border_right_gap = 0;
        background->border_top_gap = background->border_bottom_gap = 0;
        background->drawing_flags = c.wrap ? static_cast<uint32_t>(SSF_WRAP_TEXT) : 0u;
        skin_holder().skin->sort_lists();
        auto* text = new HYPER_TEXT(0, 0, 99, 59, nullptr);
        wm_area(WM_AREA_MAIN)->add_child(text);
        text->parse_tagged_text("one\ntwo three <Name:player#4>");
        // Widgets on one line share their y, so the number of distinct values is the number of
        // lines.
        std::set<int32_t> rows;
        for (WM_SCREEN_OBJECT* child : text->get_background()->get_children()) rows.insert(child->y);
        EXPECT_EQ(static_cast<int32_t>(rows.size()), c.lines) << c.name;
        if (c.wrap) {
            // Two lines of the script's line height (no margins in this style).
            const int32_t line = *std::next(rows.begin()) - *rows.begin();
            EXPECT_EQ(text->get_text_height(), 2 * line) << c.name;
        }
        wm_destroy_object(text);
    }
    // The skin outlives the loop, so the style without gaps is removed again before other code
    // uses it.
    skin_holder().skin->reset();
}

TEST_F(TextBoxTest, UnknownLinkKindsStayWithoutCallBack) {
    auto* text = new HYPER_TEXT(0, 0, 299, 59, nullptr);
    wm_area(WM_AREA_MAIN)->add_child(text);
    // Emptied first so that the message searched for below can come from this parse alone.
    startup_log_text() = "";
    // "gadget" is no known kind, while "TEAM" is known whatever its case. Both become buttons, but
    // just the second gets a callback, and the first leaves a line in the log.
    text->parse_tagged_text("<Odd:gadget#4> <Home:TEAM#2>");
    int32_t with_callback = 0, buttons = 0;
    for (WM_SCREEN_OBJECT* child : text->get_background()->get_children()) {
        auto* button = dynamic_cast<WM_BUTTON*>(child);
        if (button == nullptr) continue;
        ++buttons;
        if (button->callback != nullptr) ++with_callback;
    }
    EXPECT_EQ(buttons, 2);
    EXPECT_EQ(with_callback, 1);
    // The log's c_str() can be null when it is empty, and building a std::string from null is
    // undefined, hence the fallback to "".
    const std::string log = startup_log_text().c_str() != nullptr ? startup_log_text().c_str() : "";
    EXPECT_NE(log.find("invalid link info1: gadget"), std::string::npos);
    startup_log_text() = ZIRK_STRING();
}

// The scheme decides, in upper or lower case: http and https pass, while a file address, a bare
// path and null do not.
TEST(GlobalHandler, OpensOnlyWebAddresses) {
    EXPECT_TRUE(is_web_address("http://example.org/x"));
    EXPECT_TRUE(is_web_address("HTTPS://example.org"));
    EXPECT_FALSE(is_web_address("file:///etc/passwd"));
    EXPECT_FALSE(is_web_address("/usr/bin/x"));
    EXPECT_FALSE(is_web_address(nullptr));
    // The handler receives the address as a pointer packed into an integer, so the string has to
    // stay alive during the call. For a local file it returns 0.
    const std::string local = "file:///etc/passwd";
    EXPECT_EQ(global_handle_callback(nullptr, GLOBAL_OPEN_WEB_ADDRESS, reinterpret_cast<intptr_t>(local.c_str())),
              0);
}

// Ctrl and a letter pressed as one chord, or sent by the browser front-end: the keys are up again when the
// letter is read, and the letter still edits as a shortcut; with the right Ctrl key alone it types (CTest label
// user-roads).
using UserRoadsTextBoxKeys = TextBoxTest;

TEST_F(UserRoadsTextBoxKeys, ControlAndALetterAsOneChordSelectAllAndTheNextLetterReplacesIt) {
    TEXT_BOX_BASE* b = box("", TEXT_BOX_EDITABLE | TEXT_BOX_SELECTABLE | TEXT_BOX_MULTI_LINE);
    harness.window().click(150, 120);
    frame(2);
    ASSERT_EQ(wm_focus_object, b);
    harness.window().type_text("The Old Name");
    frame();
    harness.window().type_control('a');  // no Ctrl key held any more
    frame();
    // The text is unchanged, which shows that the "a" was taken as a command and not typed.
    EXPECT_EQ(b->get_text(), "The Old Name");
    EXPECT_TRUE(b->has_selection());
    // The first letter replaces the whole selection and the others follow it, so nothing of the
    // old name may remain.
    harness.window().type_text("New");
    frame();
    EXPECT_EQ(b->get_text(), "New");
    // With the right Ctrl key held, the same chord types its letter, so "a" is added after "New"
    // and nothing is selected.
    harness.window().key_down(VK_RCONTROL);
    harness.window().type_control('a');
    frame();
    harness.window().key_up(VK_RCONTROL);
    frame();
    EXPECT_EQ(b->get_text(), "Newa");
}

}  // namespace
