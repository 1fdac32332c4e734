// Tests of the one-line text field: typing, keys, the clipboard, the mouse, passwords and undo.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "wm_style_set.h"
#include "wm_test_fixture.h"
#include "wm_text_edit.h"
#include "zirk/input_keys.h"
#include "zirk/platform_clipboard.h"

namespace {

using wm_test::WM_TEST;

// State shared by the tests and the plain functions below, which the text field reaches through
// function pointers and so cannot be fixture members. It outlives each test, so SetUp resets it.
// Tests put input into the harness window, run a frame so that the field handles it, then check
// the field's text, caret and selection or these two variables.
std::string clipboard;
int32_t enter_calls = 0;

// An empty clipboard is reported as a failed read, though text is still overwritten with the empty
// string.
bool read_clipboard(std::string& text) {
    text = clipboard;
    return !clipboard.empty();
}
void write_clipboard(const char* text) { clipboard = text; }

int32_t on_enter(WM_SCREEN_OBJECT*, intptr_t, intptr_t) {
    ++enter_calls;
    return 0;
}

class TextEdit : public WM_TEST {
protected:
    void SetUp() override {
        WM_TEST::SetUp();
        set_clipboard_functions(read_clipboard, write_clipboard);
        clipboard.clear();
        enter_calls = 0;
    }
    void TearDown() override {
        // Takes the functions out again, so that no later test in the program reads or writes this
        // file's clipboard.
        set_clipboard_functions(nullptr, nullptr);
        WM_TEST::TearDown();
    }
    // Builds a field, gives it to the main area and returns it focused, with nothing selected and
    // the caret at the end of the text. A test that needs a selection or another caret sets it
    // afterwards.
    WM_TEXT_EDIT* field(int32_t max_length, const char* text, bool password = false) {
        WM_STYLE_SET style;
        if (password) style.extended_flags |= SSEF_TE_PASSWORD;
        auto* edit = new WM_TEXT_EDIT(style, 0, on_enter, 100, 100, 300, max_length, text, 0);
        wm_area(WM_AREA_MAIN)->add_child(edit);
        frame();  // takes the focus (and selects everything)
        // Without this the first typed character would replace the whole start text instead of
        // being added to it.
        edit->clear_selection_marks();
        return edit;
    }

public:
    // Public, like key and control, because the case lambdas call it through a TextEdit reference,
    // which protected access from the derived test class does not allow. Each character gets its
    // own frame; tests of many characters within one frame call the window directly.
    void type(const char* text) {
        for (const char* c = text; *c != '\0'; ++c) {
            harness.window().type_text(std::string(1, *c).c_str());
            frame();
        }
    }
    void key(int32_t virtual_key, int32_t modifier = 0) {
        // The modifier stays down through the frame that handles the tap, and its release gets a
        // frame of its own, so the next key starts without it.
        if (modifier != 0) harness.window().key_down(modifier);
        harness.window().tap_key(virtual_key);
        frame();
        if (modifier != 0) {
            harness.window().key_up(modifier);
            frame();
        }
    }
    void control(char letter) {
        harness.window().key_down(VK_LCONTROL);
        harness.window().type_control(letter);
        frame();
        harness.window().key_up(VK_LCONTROL);
        frame();
    }
};

struct EDIT_CASE {
    const char* what;
    int32_t max_length;
    const char* start;
    bool password;
    // Gets the fixture for input and the field for setting its state directly; text and caret are
    // what must stand after it returns.
    std::function<void(TextEdit&, WM_TEXT_EDIT&)> act;
    const char* text;
    int32_t caret;
};

TEST_F(TextEdit, EditingCases) {
    const std::vector<EDIT_CASE> cases = {
        {"a full field ignores a typed character", 10, "abcdefghij", false,
         [](TextEdit& t, WM_TEXT_EDIT&) { t.type("k"); }, "abcdefghij", 10},
        {"a typed character replaces the selection", 10, "abcdefghij", false,
         [](TextEdit& t, WM_TEXT_EDIT& e) {
             // Selects "abc" in a full field: 10 characters less 3 plus the typed one makes 8, so
             // the length limit does not refuse the "k", and the caret ends after it at 1.
             e.caret = 0;
             e.selection_anchor = 0;
             e.selection_end = 3;
             t.type("k");
         },
         "kdefghij", 1},
        {"a paste into a nearly full field takes what fits", 10, "abcde", false,
         [](TextEdit& t, WM_TEXT_EDIT&) {
             // Five of ten places are free, so only "12345" of the eight characters goes in.
             clipboard = "12345678";
             t.control('v');
         },
         "abcde12345", 10},
        {"shift and home select to the start, left clears it", 20, "abcdef", false,
         [](TextEdit& t, WM_TEXT_EDIT& e) {
             e.caret = 4;
             t.key(VK_HOME, VK_LSHIFT);
             // Compared by minimum and maximum, so the case does not depend on which end is the
             // anchor.
             EXPECT_EQ(std::min(e.selection_anchor, e.selection_end), 0);
             EXPECT_EQ(std::max(e.selection_anchor, e.selection_end), 4);
             // Puts the caret back at 4, so that one step left gives the 3 expected below.
             e.caret = 4;
             t.key(VK_LEFT);
             EXPECT_FALSE(e.has_selection());
         },
         "abcdef", 3},
        {"control and left stop on a blank", 20, "ab cd", false,
         [](TextEdit& t, WM_TEXT_EDIT&) { t.key(VK_LEFT, VK_LCONTROL); }, "ab cd", 2},
        {"backspace at the start changes nothing", 20, "abc", false,
         [](TextEdit& t, WM_TEXT_EDIT& e) {
             e.caret = 0;
             t.type("\b");
         },
         "abc", 0},
        {"a password field shows no selection and copies nothing", 20, "secret", true,
         [](TextEdit& t, WM_TEXT_EDIT& e) {
             // The paste case above leaves its text in the clipboard, and SetUp does not run
             // between cases of one test.
             clipboard.clear();
             e.selection_anchor = 0;
             e.selection_end = 6;
             t.control('c');
             // The expected caret of 6 also checks that Home leaves the caret at the end of a
             // password field.
             t.key(VK_HOME);
             EXPECT_TRUE(clipboard.empty());
         },
         "secret", 6},
        {"undo goes back to the text at the focus", 20, "start", false,
         [](TextEdit& t, WM_TEXT_EDIT&) {
             // Three characters typed in three frames go back with a single undo.
             t.type("xyz");
             t.control('z');
         },
         "start", 5},
    };
    for (const EDIT_CASE& test : cases) {
        WM_TEXT_EDIT* edit = field(test.max_length, test.start, test.password);
        test.act(*this, *edit);
        EXPECT_EQ(edit->text, test.text) << test.what;
        EXPECT_EQ(edit->caret, test.caret) << test.what;
        // The cases share one screen, so the old field has to go before the next one is added and
        // takes the focus. The edit pointer must not be used after this.
        wm_area(WM_AREA_MAIN)->delete_children(false, true);
        frame();
    }
}

TEST_F(TextEdit, EnterHeldFiresOnceOnRelease) {
    field(20, "name");
    harness.window().key_down(VK_RETURN);
    // Several frames with the key held would show a call at the press or a repeated one.
    frame(3);
    EXPECT_EQ(enter_calls, 0);
    harness.window().key_up(VK_RETURN);
    frame(2);
    EXPECT_EQ(enter_calls, 1);
}

// The fields of the club's pages (CTest label club).
class ClubTextEdit : public TextEdit {};

// Leaving a field by Tab tells its owner of the edit, as Enter does, once; leaving it unchanged, or after
// Enter has told it, tells nothing again.
TEST_F(ClubTextEdit, TabLeavingAnEditedFieldTellsItsOwnerOnce) {
    WM_STYLE_SET style;
    auto* first = new WM_TEXT_EDIT(style, 0, on_enter, 100, 100, 300, 20, "hello", 0);
    auto* second = new WM_TEXT_EDIT(style, 0, on_enter, 100, 200, 300, 20, "world", 0);
    wm_area(WM_AREA_MAIN)->add_child(first);
    wm_area(WM_AREA_MAIN)->add_child(second);
    frame();
    ASSERT_EQ(wm_focus_object, first);
    key(VK_TAB);
    EXPECT_EQ(wm_focus_object, second);
    EXPECT_EQ(enter_calls, 0) << "nothing was typed";
    // Tab on the last field goes round to the first.
    key(VK_TAB);
    ASSERT_EQ(wm_focus_object, first);
    type("x");  // replaces the selection
    key(VK_TAB);
    EXPECT_EQ(wm_focus_object, second);
    EXPECT_STREQ(first->get_text(), "x") << "Tab keeps the typed value";
    EXPECT_EQ(enter_calls, 1) << "and the owner learns it";
    // Further frames would show a late second call for the same edit.
    frame(2);
    EXPECT_EQ(enter_calls, 1);
    type("y");
    key(VK_RETURN);
    EXPECT_EQ(enter_calls, 2);
    key(VK_TAB);
    EXPECT_EQ(enter_calls, 2) << "Enter told it already";
    EXPECT_STREQ(second->get_text(), "y");
}

TEST_F(TextEdit, TheFirstClickSelectsAllAndTheSecondPlacesTheCaret) {
    WM_STYLE_SET style;
    auto* first = new WM_TEXT_EDIT(style, 0, nullptr, 100, 100, 300, 20, "hello", 0);
    auto* second = new WM_TEXT_EDIT(style, 0, nullptr, 100, 200, 300, 20, "world", 0);
    wm_area(WM_AREA_MAIN)->add_child(first);
    wm_area(WM_AREA_MAIN)->add_child(second);
    frame();
    harness.window().click(110, 205);
    frame(2);
    EXPECT_EQ(wm_focus_object, second);
    EXPECT_EQ(std::min(second->selection_anchor, second->selection_end), 0);
    EXPECT_EQ(std::max(second->selection_anchor, second->selection_end), 5);
    // Right of the end of the short text, so the caret lands after its last character, at 5.
    harness.window().click(390, 205);
    frame(2);
    EXPECT_FALSE(second->has_selection());
    EXPECT_EQ(second->caret, 5);
}

}  // namespace

namespace {

// The keys as a fast typist or the browser front-end gives them: many characters between two frames
// (CTest label keys).
class KeysTextEdit : public TextEdit {};

TEST_F(KeysTextEdit, TwoHundredCharactersTypedWithinOneFrameAllArrive) {
    WM_TEXT_EDIT* edit = field(250, "");
    std::string typed;
    // The pattern has 22 characters, so the index never reaches the closing zero. A changing
    // pattern shows lost or swapped characters, which a repeated single letter would hide; 200
    // stays below the limit of 250.
    for (int32_t i = 0; i < 200; ++i) typed += "Bartholomew 0123456789"[i % 22];
    harness.window().type_text(typed.c_str());
    frame();
    EXPECT_EQ(edit->text, typed);
    EXPECT_EQ(edit->caret, 200);
}

TEST_F(KeysTextEdit, CtrlAKeepsItsCtrlAmongTheFramesCharacters) {
    // Nothing is selected at the start, so a lost Ctrl+A would show as "Bartholomewx", which fits
    // in the 20 characters.
    WM_TEXT_EDIT* edit = field(20, "Bartholomew");
    // Ctrl+A, then "x" after Ctrl is let go, all before the next frame: the field selects all and the "x"
    // replaces the text; no "a" is typed.
    harness.window().key_down(VK_LCONTROL);
    harness.window().type_control('a');
    // Ctrl is already up when the frame runs, so the field cannot rely on the key's state at that
    // moment to recognise Ctrl+A.
    harness.window().key_up(VK_LCONTROL);
    harness.window().type_text("x");
    frame();
    EXPECT_EQ(edit->text, "x");
    EXPECT_EQ(edit->caret, 1);
}

}  // namespace
