// Tests of the dialog base and its standard dialogs, the modal message box with the window's services,
// and the progress window with its cancel poll.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/dialog_base.h"
#include "framework/help_hooks.h"
#include "framework/message_box.h"
#include "framework/progress_dialog.h"
#include "framework/text_box.h"
#include "framework/window_ui_services.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "ui_test_fixture.h"
#include "wm_button.h"
#include "wm_progress_bar.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "zirk/engine_messages.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

using ui_test::UI_TEST;

// Texts given to the system message box. SetUp installs the handler that fills this and empties it
// again for each test.
std::vector<std::string> system_boxes;
// Set by SetUp to the harness window of the running test. The observer callback is a plain
// function without access to the fixture, so it reaches the window through this pointer; use it
// only while a test runs.
test_support::SCRIPTED_WINDOW* scripted_window = nullptr;
test_support::SCRIPTED_WINDOW& DialogTest_window() { return *scripted_window; }
// The (id, data) pair of each button press, in order of arrival.
std::vector<std::pair<int32_t, int32_t>> presses;

// Stands in for the action of a dialog. It only notes what it was given, so a test can tell which
// button fired, how often, and with which data.
int32_t record_press(WM_SCREEN_OBJECT*, intptr_t id, intptr_t data) {
    presses.emplace_back(static_cast<int32_t>(id), static_cast<int32_t>(data));
    return 0;
}

class DialogTest : public UI_TEST {
protected:
    // The base fixture comes first because the harness is used further down. The shared animation
    // defaults are saved and zeroed before a test creates its first dialog, so positions and
    // enabled states can be checked after single frames.
    void SetUp() override {
        UI_TEST::SetUp();
        saved_animation_ = wm_dialog_default_animation;
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        system_boxes.clear();
        presses.clear();
        set_message_box_handler([](const char*, const char* text) { system_boxes.emplace_back(text); });
        // A skin marked loaded without records: every look is the default one.
        saved_loaded_ = skin_holder().loaded;
        // TearDown puts the saved value back. Two tests set this to 0 halfway through to play a
        // missing skin, and rely on that.
        skin_holder().loaded = 1;
        current = this;
        scripted_window = &harness.window();
    }
    // Undoes every global hook even when a test stopped early at an ASSERT, which is why an open
    // progress window is closed here too. All of it happens before the base fixture takes the
    // harness down.
    void TearDown() override {
        set_blocking_box_observer(nullptr);
        install_ui_services(nullptr);
        close_progress_dialog();
        set_message_box_handler(nullptr);
        skin_holder().loaded = saved_loaded_;
        wm_dialog_default_animation = saved_animation_;
        current = nullptr;
        UI_TEST::TearDown();
    }
    // Shows the dialog in the main area and runs one frame, so that focus and layout are settled
    // before a test looks at them.
    void open(WM_DIALOG* dialog) {
        wm_area(WM_AREA_MAIN)->add_top_level_object(dialog, false);
        dialog->show();
        frame();
    }
    // The tap is only scripted; the frame that follows lets the dialog read it. A test can
    // therefore check the effect right after this returns.
    void key(int32_t virtual_key) {
        harness.window().tap_key(virtual_key);
        frame();
    }
    static inline DialogTest* current = nullptr;
    WM_DIALOG_ANIMATION saved_animation_;
    uint8_t saved_loaded_ = 0;
};

// --- Dialog base ---------------------------------------------------------------------------------

TEST_F(DialogTest, StandardButtonsOrderFocusAndShortcuts) {
    // The buttons are listed in the order they are passed to the constructor, while left_caption
    // says which one must stand on the left. Cancel and OK passed in that order come out with OK
    // on the left; Help and OK keep Help there.
    struct CASE {
        const char* name;
        BUTTON_CHOICE first;
        BUTTON_CHOICE second;
        const char* left_caption;
        int32_t key;
        std::vector<std::pair<int32_t, int32_t>> pressed;
    };
    // The values are caption, id, data and kind, so pressing this button records {2, 20}.
    const BUTTON_CHOICE cancel{"Cancel", 2, 20, BUTTON_CANCEL};
    const BUTTON_CHOICE ok{"OK", 3, 30, BUTTON_POSITIVE};
    const BUTTON_CHOICE no{"No", 4, 40, BUTTON_NEGATIVE};
    const BUTTON_CHOICE help{"Help", 6, 60, BUTTON_HELP};
    const std::vector<CASE> cases = {
        {"Enter presses OK", cancel, ok, "OK", VK_RETURN, {{3, 30}}},
        {"Escape presses Cancel", cancel, ok, "OK", VK_ESCAPE, {{2, 20}}},
        {"F1 without help does nothing", cancel, ok, "OK", VK_F1, {}},
        {"Escape with kinds 3 and 4 presses the negative button", no, ok, "OK", VK_ESCAPE, {{4, 40}}},
        {"Return without a positive button presses the acknowledging one", help,
         BUTTON_CHOICE{"OK", 1, 10, BUTTON_ACKNOWLEDGE}, "Help", VK_RETURN, {{1, 10}}},
        {"F1 presses Help", help, ok, "Help", VK_F1, {{6, 60}}},
    };
    for (const CASE& c : cases) {
        presses.clear();
        auto* dialog = new DIALOG_BASE(skin_holder(), -1, -1, 400, 200, "Test", c.first, c.second, record_press);
        open(dialog);
        EXPECT_STREQ(dialog->buttons[0].button->get_text(), c.left_caption) << c.name;
        EXPECT_LT(dialog->buttons[0].button->x, dialog->buttons[1].button->x) << c.name;
        WM_BUTTON* positive = dialog->button_of_kind(BUTTON_POSITIVE);
        // The positive button takes the focus. In the case without one, Help with an acknowledging
        // OK, the focus is on the right-hand button.
        EXPECT_EQ(wm_focus_object, positive != nullptr ? positive : dialog->buttons[1].button) << c.name;
        key(c.key);
        EXPECT_EQ(presses, c.pressed) << c.name;
        // The dialog uses up the key even when no button answers it, as with F1 and no Help
        // button. Otherwise the key would stay behind for another reader.
        EXPECT_EQ(input_state.last_key, -1) << c.name;
        // The dialog has to leave the area before the next case, or two dialogs would compete for
        // the focus and the keys.
        wm_area(WM_AREA_MAIN)->remove_top_level_object(dialog, true);
        frame();
    }
}

// Follows the lock that keeps one press from running twice: a press disables both action buttons,
// the lock outlasts the frame of the second Enter, and the frame after that lifts it.
TEST_F(DialogTest, APressedActionDisablesTheActionButtonsUntilThePressIsHandled) {
    auto* dialog = new DIALOG_BASE(skin_holder(), -1, -1, 400, 200, "Test", BUTTON_CHOICE{"OK", 3, 0, BUTTON_POSITIVE},
                                   BUTTON_CHOICE{"Drop", 4, 0, BUTTON_NEGATIVE}, record_press);
    open(dialog);
    key(VK_RETURN);
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_FALSE(dialog->is_positive_enabled());
    EXPECT_EQ(dialog->button_of_kind(BUTTON_NEGATIVE)->enabled, 0);
    // A second Enter does not repeat the action while it is disabled.
    key(VK_RETURN);
    EXPECT_EQ(presses.size(), 1u);
    // A direct call meets the same lock as the keyboard: it answers 0 and the callback does not
    // run.
    EXPECT_EQ(dialog->press_button(BUTTON_POSITIVE), 0);
    EXPECT_EQ(presses.size(), 1u);
    // The press was handled: the dialog, still open, can be left by its buttons and keys again.
    frame();
    EXPECT_TRUE(dialog->is_positive_enabled());
    EXPECT_EQ(dialog->button_of_kind(BUTTON_NEGATIVE)->enabled, 1);
    // There is no Cancel button here, so Escape goes to the negative one with id 4. This leaves a
    // second press pending for the next part.
    key(VK_ESCAPE);
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses.back().first, 4);
    EXPECT_FALSE(dialog->is_positive_enabled());
    // Another dialog becomes current: the next animation step enables them too.
    auto* other = new DIALOG_BASE(skin_holder(), -1, -1, 200, 100, "Other", 1, 0, BUTTON_ACKNOWLEDGE, record_press);
    open(other);
    frame();
    EXPECT_TRUE(dialog->is_positive_enabled());
    EXPECT_EQ(dialog->button_pressed, 0);
}

TEST_F(DialogTest, OneButtonDialogsCentreTheirButtonAndEscapeAcknowledges) {
    auto* dialog = new DIALOG_BASE(skin_holder(), -1, -1, 400, 200, "Note", 7, 70, BUTTON_ACKNOWLEDGE, record_press);
    WM_BUTTON* button = dialog->buttons[0].button;
    // The one-button form gives its button no focus of its own.
    EXPECT_NE(wm_focus_object, button);
    open(dialog);
    const WM_MANAGER* client = dialog->get_client_area();
    // The tolerance of 1 covers the halving of an odd difference between the two widths.
    EXPECT_NEAR(button->x - client->x, (client->width - button->width) / 2, 1);
    key(VK_ESCAPE);
    EXPECT_EQ(presses, (std::vector<std::pair<int32_t, int32_t>>{{7, 70}}));
    const int32_t before_x = button->x;
    const int32_t before_y = button->y;
    // Growing by 40 by 24 moves the button by 20 and 24: half the added width keeps it centred,
    // the whole added height keeps its distance from the bottom edge.
    dialog->resize(dialog->width + 40, dialog->height + 24, false);
    EXPECT_EQ(button->x, before_x + 20);
    EXPECT_EQ(button->y, before_y + 24);
}

TEST_F(DialogTest, TheTextEntryDialogFiltersAndGuardsItsPositiveButton) {
    // The mode is a set of bits: 0x4 lets only digits through and 0x2 accepts an empty text. With
    // 0, any text enables the positive button and an empty one disables it.
    struct CASE {
        const char* name;
        uint8_t mode;
        const char* typed;
        const char* text;
        bool positive;
    };
    const std::vector<CASE> cases = {
        {"empty text disables", 0, "", "", false},
        {"text enables", 0, "ab", "ab", true},
        {"digits only", 0x4, "a1b2", "12", true},
        {"empty allowed with 0x2", 0x2, "", "", true},
    };
    for (const CASE& c : cases) {
        presses.clear();
        auto* dialog = new ENTER_TEXT_DIALOG(skin_holder(), "Name", nullptr, "Name:", "", 20, c.mode,
                                             BUTTON_CHOICE{"OK", 3, 0, BUTTON_POSITIVE},
                                             BUTTON_CHOICE{"Cancel", 2, 0, BUTTON_CANCEL}, record_press);
        open(dialog);
        // Characters go straight into the field one by one, past the key queue, so filter and
        // button state must follow each of them. For "a1b2" in digit mode the letters are dropped
        // and "12" remains.
        for (const char* t = c.typed; *t != '\0'; ++t) dialog->get_field()->type_character(*t);
        EXPECT_EQ(dialog->get_field()->get_text(), c.text) << c.name;
        EXPECT_EQ(dialog->is_positive_enabled(), c.positive) << c.name;
        key(VK_RETURN);
        // Enter submits only through an enabled positive button.
        EXPECT_EQ(presses.size(), c.positive ? 1u : 0u) << c.name;
        wm_area(WM_AREA_MAIN)->remove_top_level_object(dialog, true);
        frame();
    }
}

TEST_F(DialogTest, MessageBoxesGrowToTheirTextButNotBeyondTheScreen) {
    std::string lines;
    for (int32_t i = 0; i < 12; ++i) lines += "a line of the message\n";
    // The box is measured without being shown, so its constructor alone must find the final size.
    // It is not added to an area either, which leaves the test to delete it.
    auto* box = new MESSAGE_BOX(skin_holder(), "Message", lines.c_str(), 1, 0, BUTTON_ACKNOWLEDGE, record_press);
    EXPECT_FALSE(box->get_text_box()->needs_scrolling());
    WM_BUTTON* button = box->buttons[0].button;
    // The button's lower edge must meet the bottom of the client area after the box has grown for
    // its twelve lines.
    EXPECT_EQ(button->y + button->height, box->get_client_area()->y + box->client_height());
    delete box;

    std::string tall;
    for (int32_t i = 0; i < 200; ++i) tall += "line " + std::to_string(i) + "\n";
    auto* big = new MESSAGE_BOX(skin_holder(), "Message", tall.c_str(), 1, 0, BUTTON_ACKNOWLEDGE, record_press);
    // Two hundred lines cannot fit on the 1024 by 768 screen, so the box stops at the screen size
    // and the text scrolls instead.
    EXPECT_LE(big->width, 1024);
    EXPECT_LE(big->height, 768);
    EXPECT_TRUE(big->get_text_box()->needs_scrolling());
    delete big;
}

// --- The modal message box -------------------------------------------------------------------------

std::string observed_title;
// Title and text are copied as strings because the tests compare them only after msgbox has
// returned, when the box itself can no longer be relied on.
std::string observed_text;
// Captions to click, in order. An empty list scripts no click, so the box stays until its
// time-out.
std::vector<const char*> answer_captions;
BLOCKING_MSG_BOX* observed_box = nullptr;

// Clicks the centre of the object and closes two script frames. Nothing is played here: the modal
// loop, or a later frame(2), works through them.
void click(WM_SCREEN_OBJECT& object) {
    test_support::SCRIPTED_WINDOW& window = DialogTest_window();
    window.click(object.x + object.width / 2, object.y + object.height / 2);
    window.end_frame();
    window.end_frame();
}

// Scripts a click on each button with the captions, in order.
void answer_with(BLOCKING_MSG_BOX& box) {
    observed_box = &box;
    observed_title = box.get_title_label() != nullptr ? box.get_title_label()->get_text() : "";
    observed_text = box.text_box->get_text();
    // All clicks are queued here, ahead of the answer they lead to. Help is looked up apart from
    // the answer buttons because the box keeps it in a field of its own. A caption that matches no
    // button is skipped silently and scripts nothing.
    for (const char* caption : answer_captions) {
        if (box.help_button != nullptr && std::string(caption) == "Help") click(*box.help_button);
        for (WM_BUTTON* button : box.answer_buttons)
            if (button != nullptr && std::string(button->get_text()) == caption) click(*button);
    }
}

TEST_F(DialogTest, TheModalBoxAnswersItsButtonsAndItsTimeOut) {
    set_blocking_box_observer(answer_with);
    answer_captions.clear();
    // msgbox blocks until it is answered, so the test cannot advance the clock meanwhile. The
    // clock has to move by itself for the 5 seconds, 5000 ms, to pass.
    harness.clock().set_auto_step(50);
    const uint32_t start = harness.clock().tick_count();
    EXPECT_EQ(msgbox("Save", "Saving the league", 0, nullptr, nullptr, 5), MODAL_OK);
    EXPECT_EQ(observed_title, "Save (closes after 5 sec.)");
    EXPECT_GE(harness.clock().tick_count() - start, 5000u);
    harness.clock().set_auto_step(0);

    // The Help click must leave the box open, since the answer comes from the Cancel click after
    // it.
    answer_captions = {"Help", "Cancel"};
    EXPECT_EQ(msgbox("Quit", "Save first?", 3, nullptr, nullptr, -1), MODAL_CANCEL);
    answer_captions = {"No"};
    // The percent sign must come through literally, not as a format. The second text follows on
    // its own line, and each part ends with a line break.
    EXPECT_EQ(msgbox("Quit", "50% done", 2, "second line", nullptr, -1), MODAL_NO);
    EXPECT_EQ(observed_text, "50% done\nsecond line\n");
}

std::vector<std::string> help_pages_opened;

TEST_F(DialogTest, TheModalBoxHelpOpensItsHelpPageAndKeepsTheBoxOpen) {
    set_blocking_box_observer(answer_with);
    help_pages_opened.clear();
    // The hooks are shared by the whole program, so a copy is kept and put back before the final
    // check.
    const HELP_HOOKS saved = help_hooks();
    help_hooks().open_named_outside = [](const char* name) { help_pages_opened.emplace_back(name); };
    answer_captions = {"Help", "Yes"};
    EXPECT_EQ(msgbox("Question", "Replace it?", 3, nullptr, "replace_existing_baseball_card", -1), MODAL_YES);
    // Without a page of its own the box's text names its help.
    answer_captions = {"Help", "Help", "No"};
    EXPECT_EQ(msgbox("Question", "Keep it?", 3, nullptr, nullptr, -1), MODAL_NO);
    help_hooks() = saved;
    // The first entry comes from the box with a page of its own, the other two from the two Help
    // clicks in the second box, which both leave it open.
    EXPECT_EQ(help_pages_opened, (std::vector<std::string>{"replace_existing_baseball_card", "Keep it?", "Keep it?"}));
}

TEST_F(DialogTest, LongTimeOutsDoNotWrapRound) {
    struct CASE {
        int32_t seconds;
        int32_t waited_ms;
        bool closes;
    };
    // 5000000 s are 5000000000 ms, more than 32 bits hold. Wrapped round they would become
    // 705032704 ms, and the wait of 2000000000 ms in the last case would close the box far too
    // early. The first two cases pin the limit itself: 999 ms keeps a one-second box open, 1000 ms
    // closes it.
    const CASE cases[] = {{1, 999, false}, {1, 1000, true}, {5000000, 1000, false}, {5000000, 2000000000, false}};
    for (const CASE& c : cases) {
        BLOCKING_MSG_BOX box(c.seconds, 0, "Wait", "Text", nullptr);
        // Starting from no answer means that a later MODAL_OK can only come from the time-out. The
        // test calls monitor() by hand, without the modal loop, and takes 4 as its sign to close.
        box.result = MODAL_NO_ANSWER;
        harness.clock().advance(c.waited_ms);
        EXPECT_EQ(box.monitor() == 4, c.closes) << c.seconds << " s after " << c.waited_ms << " ms";
        EXPECT_EQ(box.result == MODAL_OK, c.closes);
    }
}

TEST_F(DialogTest, SetThreeStandsHelpLeftAndTheAnswersFlushRight) {
    BLOCKING_MSG_BOX box(-1, 3, "Question", "Text", nullptr);
    const WM_MANAGER* client = box.get_client_area();
    ASSERT_NE(box.help_button, nullptr);
    EXPECT_EQ(box.help_button->x, client->x);
    const char* captions[3] = {"Yes", "No", "Cancel"};
    for (int32_t i = 0; i < 3; ++i) {
        ASSERT_NE(box.answer_buttons[i], nullptr);
        EXPECT_STREQ(box.answer_buttons[i]->get_text(), captions[i]);
        if (i > 0) {
            // Each answer button is 90 wide with a gap of 6. The three take 3 * 90 + 2 * 6 = 282,
            // so Yes starts 282 left of the client area's right edge.
            EXPECT_EQ(box.answer_buttons[i]->x - (box.answer_buttons[i - 1]->x + 90), 6);
        }
    }
    EXPECT_EQ(box.answer_buttons[2]->x + 90, client->x + client->width);
}

TEST_F(DialogTest, LongMessagesGrowInStepsOfEightCentredUpToTheScreen) {
    std::string text;
    for (int32_t i = 0; i < 12; ++i) text += "a line of some length in the message box\n";
    BLOCKING_MSG_BOX grown(-1, 0, "Long", text.c_str(), nullptr);
    // The width starts at 460 and grows by 8 at a time: 468, 476 and so on. A box that had not
    // grown would pass this check too, hence the next one.
    EXPECT_EQ((grown.width - 460) % 8, 0);
    EXPECT_GT(grown.width, 460);
    EXPECT_FALSE(grown.text_box->needs_scrolling());
    EXPECT_NEAR(grown.x, (1024 - grown.width) / 2, 1);
    EXPECT_NEAR(grown.y, (768 - grown.height) / 2, 1);

    std::string tall;
    for (int32_t i = 0; i < 200; ++i) tall += "line\n";
    BLOCKING_MSG_BOX capped(-1, 0, "Tall", tall.c_str(), nullptr);
    EXPECT_LE(capped.width, 1024);
    EXPECT_LE(capped.height, 768);
    EXPECT_TRUE(capped.text_box->needs_scrolling());
}

TEST_F(DialogTest, InvalidCallsAndMissingSkinsAnswerFiveThroughTheSystemBox) {
    // An empty title and a null text both count as invalid calls and get the same system message.
    EXPECT_EQ(msgbox("", "text", 0, nullptr, nullptr, -1), MODAL_NO_ANSWER);
    EXPECT_EQ(msgbox("Title", nullptr, 0, nullptr, nullptr, -1), MODAL_NO_ANSWER);
    skin_holder().loaded = 0;
    // With no skin to draw the box, the caller's own text goes to the system box, percent sign
    // unchanged, and the result is still no answer.
    EXPECT_EQ(msgbox("Title", "100% sure", 0, nullptr, nullptr, -1), MODAL_NO_ANSWER);
    EXPECT_EQ(system_boxes, (std::vector<std::string>{"msgbox() called with invalid parameters!",
                                                      "msgbox() called with invalid parameters!", "100% sure"}));
}

TEST_F(DialogTest, TheWindowServicesServeTheModel) {
    // Without a window the quiet services answer at once.
    EXPECT_EQ(::msgbox("Trade", "Accept?", MSGBOX_YES_NO), MSGBOX_RESULT_YES);
    EXPECT_FALSE(progress_cancel_requested());

    install_ui_services(&window_ui_services());
    set_blocking_box_observer(answer_with);
    answer_captions = {"No"};
    // The quiet services answered Yes to this same call, so No proves that the click in the
    // window's box decided it.
    EXPECT_EQ(::msgbox("Trade", "Accept?", MSGBOX_YES_NO), MSGBOX_RESULT_NO);
    answer_captions = {"Yes"};
    EXPECT_TRUE(ui_services().ask_question("Release", "Sure?", false));

    // Emptied first, so that the lines found below can only come from this error box.
    startup_log_text() = "";
    answer_captions = {"OK"};
    error_msgbox("A", "B");
    EXPECT_EQ(observed_title, "Error");
    EXPECT_EQ(observed_text, "A\nB\n");
    // The log's text pointer can be null, and a std::string must not be built from a null pointer.
    const std::string log = startup_log_text().c_str() != nullptr ? startup_log_text().c_str() : "";
    EXPECT_NE(log.find("error_msgbox: A"), std::string::npos);
    EXPECT_NE(log.find("error_msgbox: B"), std::string::npos);
    startup_log_text() = ZIRK_STRING();

    // No answer (no skin): the set's default.
    skin_holder().loaded = 0;
    EXPECT_EQ(::msgbox("Trade", "Accept?", MSGBOX_YES_NO), MSGBOX_RESULT_YES);
}

// --- Progress -------------------------------------------------------------------------------------

TEST_F(DialogTest, ProgressWindowsShapeThemselvesByTheirArguments) {
    struct CASE {
        const char* name;
        const char* message;
        int32_t steps;
        bool cancel;
        bool has_bar;
        int32_t extra_height;
    };
    const std::vector<CASE> cases = {
        {"no steps, no bar", "Working", 0, false, false, 0},
        {"a bar under the message", "Working", 10, false, true, 0},
        {"a bar without message", nullptr, 10, false, true, 0},
        {"cancelling is taller", "Working", 10, true, true, 40},
    };
    for (const CASE& c : cases) {
        WEXO_PROGRESS_BAR_DIALOG dialog("Please wait", get_style_set("DIALOG_TITLE"), 300, 260, c.message, "hint",
                                        c.steps, get_style_set("DIALOG_PROGRESS_BAR"),
                                        get_style_set("DIALOG_BACKGROUND"), c.cancel);
        EXPECT_EQ(dialog.bar != nullptr, c.has_bar) << c.name;
        EXPECT_EQ(dialog.height, 260 + c.extra_height) << c.name;
        EXPECT_EQ(dialog.cancel_button != nullptr, c.cancel) << c.name;
        if (dialog.bar != nullptr) {
            // Measured from the client area. Without a message the bar sits 8 below its top; with
            // one it overlaps the last pixel row of the label, hence height - 1.
            const int32_t top = dialog.bar->y - dialog.get_client_area()->y;
            if (c.message == nullptr) {
                EXPECT_EQ(top, 8) << c.name;
            } else {
                EXPECT_EQ(top, dialog.message_label->height - 1) << c.name;
            }
        }
        if (c.cancel) {
            EXPECT_EQ(dialog.cancel_button->y - dialog.get_client_area()->y, dialog.client_height() - 30) << c.name;
        }
        EXPECT_EQ(dialog.hint_box->get_text(), "hint") << c.name;
    }
}

TEST_F(DialogTest, TheSkinLoadersWindowOpensAtOnce) {
    // Fading and sliding are switched on as defaults on purpose: the loader's window must ignore
    // them and stand fully opaque, with its animation flags at 0, once constructed.
    wm_dialog_default_animation.flags = WM_ANIMATE_FADE_IN | WM_ANIMATE_SLIDE_IN;
    wm_dialog_default_animation.duration = 500;
    const size_t before = harness.window().get_presented().size();
    {
        WM_PROGRESS_BAR_DIALOG dialog(300, 120, get_style_set("DIALOG_PROGRESS_BAR"), get_style_set("DIALOG_BACKGROUND"),
                                      get_style_set("DIALOG_TITLE"));
        EXPECT_EQ(dialog.alpha, 255);
        EXPECT_EQ(dialog.animation.flags, 0);
        EXPECT_STREQ(dialog.message_label->get_text(), "Loading Skin...");
        EXPECT_EQ(dialog.bar->maximum, 20);
        EXPECT_GT(harness.window().get_presented().size(), before);
        const size_t shown = harness.window().get_presented().size();
        // A null title must change nothing on the screen, so the number of presented pictures
        // stays the same.
        dialog.set_title(nullptr);
        EXPECT_EQ(harness.window().get_presented().size(), shown);
    }
    // Without the two size constants the skin's window has no size.
    PROGRESS_BAR_DIALOG skinless;
    EXPECT_EQ(skinless.width, 0);
    EXPECT_EQ(skinless.height, 0);
}

TEST_F(DialogTest, TheCancelPollReportsEachRequestOnce) {
    EXPECT_FALSE(progress_dialog_cancel_requested());
    show_progress_dialog("Simulating", "Day 1", 5, true);
    ASSERT_NE(current_progress_dialog, nullptr);
    frame();
    // The click takes the two frames run below. The request is then kept until the first poll,
    // which reports it and clears it, so the second poll answers false.
    click(*current_progress_dialog->cancel_button);
    frame(2);
    EXPECT_TRUE(progress_dialog_cancel_requested());
    EXPECT_FALSE(progress_dialog_cancel_requested());
    // No frame is run after this tap: the poll has to fetch the messages itself, or a busy task
    // would not notice Escape.
    harness.window().tap_key(VK_ESCAPE);
    EXPECT_TRUE(progress_dialog_cancel_requested());
    close_progress_dialog();

    // Without cancelling Escape stays for other readers.
    show_progress_dialog("Saving", "Files", 5, false);
    harness.window().tap_key(VK_ESCAPE);
    harness.pump();
    EXPECT_FALSE(progress_dialog_cancel_requested());
    // The poll must not use up the key when the window cannot be cancelled.
    EXPECT_EQ(input_state.last_key, VK_ESCAPE);
    close_progress_dialog();
    EXPECT_EQ(current_progress_dialog, nullptr);
}

TEST_F(DialogTest, EachStepPresentsAtOnce) {
    show_progress_dialog("Loading", "Players", 3, false);
    const size_t before = harness.window().get_presented().size();
    step_progress_dialog();
    EXPECT_GT(harness.window().get_presented().size(), before);
    EXPECT_EQ(current_progress_dialog->bar->position, 1);
    // With the earlier step this makes six steps on a bar of three; the position must stop at its
    // maximum.
    for (int32_t i = 0; i < 5; ++i) step_progress_dialog();
    EXPECT_EQ(current_progress_dialog->bar->position, 3);
    // Pumping at most once per clock second: the script's frames stay unread.
    harness.window().end_frame();
    harness.window().end_frame();
    const int32_t pending = harness.window().get_pending_frames();
    step_progress_dialog();
    step_progress_dialog();
    // The clock stands still between the two steps, so together they may use up one scripted frame
    // at most.
    EXPECT_GE(harness.window().get_pending_frames(), pending - 1);
    set_progress_message("Teams");
    EXPECT_STREQ(current_progress_dialog->message_label->get_text(), "Teams");
    close_progress_dialog();
    // With the window closed both calls must simply return; the test passes by getting through
    // them.
    set_progress_message("nothing open");
    step_progress_dialog();
}

// A task that only changes the texts of a window without a bar keeps the window answering too: the first
// update of each clock second pumps the messages once, the others of that second do not.
TEST_F(DialogTest, TextUpdatesPumpOncePerClockSecond) {
    show_progress_dialog("Installing", "Please wait...", 0, false);
    ASSERT_NE(current_progress_dialog, nullptr);
    ASSERT_EQ(current_progress_dialog->bar, nullptr);
    // Queued frames serve as a counter: each pump of the messages uses up one. The four go to 3
    // with the first update, stay at 3 with the second and reach 2 with the reopening.
    for (int32_t i = 0; i < 4; ++i) harness.window().end_frame();
    const int32_t pending = harness.window().get_pending_frames();
    // A full 1000 ms moves the clock into another second, which permits the next pump.
    harness.clock().advance(1000);
    set_progress_message("1 file copied");
    EXPECT_EQ(harness.window().get_pending_frames(), pending - 1);
    set_progress_message("2 files copied");
    EXPECT_EQ(harness.window().get_pending_frames(), pending - 1);
    // Reopened with new texts within the next second: the title and the message pump once together.
    harness.clock().advance(1000);
    show_progress_dialog("Updating", "Again", 0, false);
    EXPECT_EQ(harness.window().get_pending_frames(), pending - 2);
    EXPECT_STREQ(current_progress_dialog->message_label->get_text(), "Again");
    close_progress_dialog();
}

}  // namespace
