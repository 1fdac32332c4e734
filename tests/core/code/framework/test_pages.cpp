// Tests of the page base (quit question, notices, titles, events, re-opening), the placeholder pages and
// the page selector.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/database.h"
#include "framework/dialog_base.h"
#include "framework/message_box.h"
#include "framework/page_base.h"
#include "framework/page_history.h"
#include "framework/page_links.h"
#include "framework/page_selector.h"
#include "framework/placeholder_page.h"
#include "stand_in_pages.h"
#include "framework/screen_frame.h"
#include "framework/text_box.h"
#include "framework/window_ui_services.h"
#include "ui_test_fixture.h"
#include "model/player/player.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "zirk/input_keys.h"
#include "zirk/zirk_string.h"

namespace {

using ui_test::UI_TEST;

// A page that counts the events reaching its own handler.
class COUNTING_PAGE : public PAGE_BASE {
public:
    COUNTING_PAGE() : PAGE_BASE(13) {}
    // Counts what the base lets through. Since it always returns 0, any other value coming back
    // from handle() was produced by the base itself.
    int32_t handle_page(WM_SCREEN_OBJECT*, intptr_t, intptr_t) override {
        ++events;
        return 0;
    }
    // Writes the same constant every time, so two links made by this page carry the same content.
    bool write_to_page_link(PAGE_LINK& link) override {
        link.write_int(1);
        return true;
    }
    void create_page() override {}
    int32_t events = 0;
};

// Gives each test a known starting state. Notices, requests, links and the skin are shared objects
// reached through functions, so whatever one test left in them would be seen by the next. Derived
// tests call SetUp of the base first and TearDown of the base last, so the harness exists while
// this state is being reset.
class PageTest : public UI_TEST {
protected:
    void SetUp() override {
        UI_TEST::SetUp();
        // The copy has to be taken before the fields below are zeroed; taken later, TearDown would
        // put the zeros back as the default.
        saved_animation_ = wm_dialog_default_animation;
        // The tests look for windows one or two frames after opening or closing them, so the
        // default animation is given no duration.
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        attention_notice() = ATTENTION_NOTICE{};
        page_requests() = PAGE_REQUESTS{};
        page_links() = PAGE_LINK_LISTS{};
        reset_recorded_history_title();
        skin_holder().skin->reset();
        add_dialog_constants();
    }
    void TearDown() override {
        wm_dialog_default_animation = saved_animation_;
        attention_notice() = ATTENTION_NOTICE{};
        page_requests() = PAGE_REQUESTS{};
        skin_holder().skin->reset();
        UI_TEST::TearDown();
    }
    // The newest window's title, or "".
    static std::string newest_window_title() {
        // The cast yields null both when no window is open and when the newest one is not a
        // WM_DIALOG, and both cases give "". A check that the title differs from some text
        // therefore also passes with nothing open.
        auto* dialog = dynamic_cast<WM_DIALOG*>(wm_newest_visible_top_level());
        return dialog != nullptr && dialog->get_title_label() != nullptr ? dialog->get_title_label()->get_text() : "";
    }
    // Clicks the middle of the object. The move gets a frame of its own so the pointer is already
    // over the object when the click arrives. The object is not read again once the click is sent,
    // so a click that destroys it can be made this way.
    void click(WM_SCREEN_OBJECT& object) {
        harness.window().move(object.x + object.width / 2, object.y + object.height / 2);
        frame();
        harness.window().click(object.x + object.width / 2, object.y + object.height / 2);
        frame(2);
    }
    WM_DIALOG_ANIMATION saved_animation_;
};

TEST_F(PageTest, TheQuitQuestionEndsTheProgramAfterSavingTheLinks) {
    create_starting_pages();
    frame(2);
    page_requests().quit = true;
    frame();
    ASSERT_EQ(newest_window_title(), "Quit Program");
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    std::vector<std::string> captions;
    for (const STANDARD_BUTTON& button : box->buttons) captions.emplace_back(button.text);
    // Comparing whole vectors fixes the order of the buttons as well as their captions.
    EXPECT_EQ(captions, (std::vector<std::string>{"Help", "Yes", "No"}));
    // "Help" leaves it open.
    click(*box->button_of_kind(BUTTON_HELP));
    EXPECT_EQ(newest_window_title(), "Quit Program");
    // Read while the box is already open, so the difference checked at the end covers just what
    // answering "Yes" does.
    const int32_t saves = page_links().saves;
    WM_BUTTON* yes = box->button_of_kind(BUTTON_POSITIVE);
    // Done by hand instead of through click(), because the return value of each single frame
    // matters below and click() would run those frames itself.
    harness.window().move(yes->x + 2, yes->y + 2);
    frame();
    harness.window().click(yes->x + 2, yes->y + 2);
    harness.pump();
    // The frame that takes the click still returns 0; the one after it returns -1, which is how
    // the end of the program shows.
    EXPECT_EQ(wm_run_frame(), 0);
    harness.pump();
    EXPECT_EQ(wm_run_frame(), -1);
    EXPECT_EQ(page_links().saves, saves + 1);
}

// A question is asked once, on the monitor's next pass, with the text of the last one posted.
TEST_F(PageTest, APendingQuestionIsAskedOnceWithTheLastPostedText) {
    create_starting_pages();
    frame(2);
    set_pending_question(0x160, "First?");
    // Posted before any frame runs, so it replaces "First?" and only "Release him?" is left to
    // ask.
    set_pending_question(0x161, "Release him?");
    // Held as an object of its own: asking the question empties the pending text, and the check
    // after the frame proves that this copy keeps its characters.
    const ZIRK_STRING copy = get_pending_question_text();
    EXPECT_STREQ(copy.c_str(), "Release him?");
    frame();
    ASSERT_EQ(newest_window_title(), "Question");
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->get_text_box()->get_text(), "Release him?");
    // Code 0 together with an empty text is the state with nothing left to ask.
    EXPECT_EQ(pending_question_code(), 0);
    EXPECT_STREQ(get_pending_question_text().c_str(), "");
    EXPECT_STREQ(copy.c_str(), "Release him?");
    // With the box gone, a question that was still pending would open a new one during the next
    // two frames.
    wm_close_all_dialogs();
    frame(2);
    EXPECT_NE(newest_window_title(), "Question");
}

TEST_F(PageTest, NoticesShowAttentionAndOpenTheirPage) {
    create_starting_pages();
    frame(2);
    WINDOW_UI_SERVICES& services = window_ui_services();
    services.post_attention_message(true, "First notice", 12, 0);
    // Unlike questions, where the last post wins, a second notice does not replace the first: the
    // pending text read below is still "First notice".
    services.post_attention_message(true, "Second notice", 12, 0);
    // The box shows a copy of the notice's text; the notice's own text goes once shown, a copy stays.
    const ZIRK_STRING copy = get_pending_notice_text();
    EXPECT_STREQ(copy.c_str(), "First notice");
    frame();
    EXPECT_EQ(newest_window_title(), "Attention!");
    auto* notice_box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(notice_box, nullptr);
    EXPECT_EQ(notice_box->get_text_box()->get_text(), "First notice");
    EXPECT_STREQ(get_pending_notice_text().c_str(), "");
    EXPECT_STREQ(copy.c_str(), "First notice");
    // Noted while the box is showing, so the comparison two frames later tells whether the notice
    // switched the page.
    const int32_t shown = get_area_current_page_id(WM_AREA_MAIN);
    frame(2);
    // Page 12 is not among the pages a notice opens.
    EXPECT_EQ(get_area_current_page_id(WM_AREA_MAIN), shown);
    wm_close_all_dialogs();
    frame();

    // Set before the notice is posted and shown. The value 7 comes back as the first argument of
    // page 3, with 5 as the second.
    page_requests().notice_subject = 7;
    services.post_attention_message(true, "Your team", 3, 0);
    frame(4);
    ASSERT_EQ(get_area_current_page_id(WM_AREA_MAIN), 3);
    STAND_IN_PAGE* page = shown_stand_in_page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->arguments[0], 7);
    EXPECT_EQ(page->arguments[1], 5);
    wm_close_all_dialogs();
    frame();

    // The champions' notice opens the league history on its Champions tab (2).
    services.post_attention_message(true, "Champions", 19, 0);
    frame(4);
    ASSERT_EQ(get_area_current_page_id(WM_AREA_MAIN), 19);
    // Fetched again because the main area now shows another page; the earlier pointer belongs to
    // page 3.
    page = shown_stand_in_page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->arguments[0], 2);
}

TEST_F(PageTest, HelpTopicsNeverReachThePageAndTitlesRecordOnce) {
    create_starting_pages();
    auto* page = new COUNTING_PAGE();
    frame(2);
    // Both codes are answered with 0 by the base and leave the counter at 0, while the ordinary
    // event 77 below raises it to 1.
    EXPECT_EQ(page->handle(nullptr, 20000000, 0), 0);
    EXPECT_EQ(page->handle(nullptr, 30000099, 0), 0);
    EXPECT_EQ(page->events, 0);
    page->handle(nullptr, 77, 0);
    EXPECT_EQ(page->events, 1);
    // The 4 must come from the base, as this page's own handler can only return 0.
    EXPECT_EQ(page->handle(nullptr, PAGE_EVENT_OK, 0), 4);

    // Taken as a baseline, since the starting pages may already have entries in the list.
    const size_t recent = page_links().recent.size();
    EXPECT_TRUE(page->set_title("League Home", "Standings", ""));
    EXPECT_EQ(upper_area_page->title_text, "League Home");
    EXPECT_EQ(page_links().recent.size(), recent + 1);
    EXPECT_EQ(page_links().recent.front().title, "League Home");
    // The repeated title is still accepted, yet the list does not grow; a null title is refused
    // with false.
    EXPECT_TRUE(page->set_title("League Home", "Standings", ""));
    EXPECT_EQ(page_links().recent.size(), recent + 1);
    EXPECT_FALSE(page->set_title(nullptr, "x", ""));
}

TEST_F(PageTest, ReopeningTheShownPageReplacesItInPlace) {
    create_starting_pages();
    frame(2);
    ASSERT_TRUE(open_stand_in_page(3, 9, 1));
    wm_switch_pages(wm_system(), WM_AREA_MAIN);
    frame(2);
    WM_SCREEN_AREA& area = *wm_area(WM_AREA_MAIN);
    // A copied number, not a reference, so it keeps the count from the first opening while the
    // area goes on changing.
    const int32_t slots = area.slot_count;
    ASSERT_TRUE(open_stand_in_page(3, 9, 1));
    wm_switch_pages(wm_system(), WM_AREA_MAIN);
    frame(2);
    EXPECT_EQ(area.slot_count, slots);
    EXPECT_EQ(get_area_current_page_id(WM_AREA_MAIN), 3);
    // Not every id can be opened: id 2 is refused, and the caller learns it from the return value.
    EXPECT_FALSE(open_stand_in_page(2, 0, 0));
}

// A page of an id of its choice that builds nothing.
class TICKED_PAGE : public PAGE_BASE {
public:
    explicit TICKED_PAGE(int32_t id) : PAGE_BASE(id) {}
    int32_t handle_page(WM_SCREEN_OBJECT*, intptr_t, intptr_t) override { return 0; }
    bool write_to_page_link(PAGE_LINK& link) override {
        link.write_int(page_id);
        return true;
    }
    void create_page() override {}
};

// The players ticked in a list are let go by every build of a page, a refresh included; the player page (id
// 4) and a page opened by a move in the history keep them.
TEST_F(PageTest, ANewPageLetsTheTickedPlayersGo) {
    create_starting_pages();
    frame(2);
    DATABASE database("ticked");
    // The global pointer is aimed at a database local to this test, so the former one must be put
    // back before the test returns.
    DATABASE* const kept_database = gs_game_database;
    gs_game_database = &database;
    PLAYER first, second;
    const struct {
        int32_t page_id;
        bool from_history;
        int32_t ticked_after;
    } cases[] = {{13, false, 0}, {4, false, 2}, {13, true, 2}, {3, false, 0}};
    for (const auto& c : cases) {
        // A case that keeps its players leaves two ticked, so the selection is emptied to start
        // the next case from exactly two.
        database.clear_selected_players();
        database.select_player(&first);
        database.select_player(&second);
        // Has to be set before the page is made and switched in, because the build is what decides
        // whether the players stay.
        page_history().moving = c.from_history;
        new TICKED_PAGE(c.page_id);
        wm_switch_pages(wm_system(), WM_AREA_MAIN);
        frame();
        EXPECT_EQ(database.selected_players.get_count(), c.ticked_after) << c.page_id << " " << c.from_history;
    }
    // Otherwise the refresh below would run with the history flag still standing and could keep
    // the players.
    page_history().moving = false;
    database.select_player(&first);
    database.select_player(&second);
    // The page shown now is the last of the loop, id 3, which is not the exempt player page, so
    // its rebuild must empty the selection.
    if (WM_SCREEN_AREA* main = wm_area(WM_AREA_MAIN)) main->refresh_requested = 1;
    frame(2);
    EXPECT_EQ(database.selected_players.get_count(), 0) << "a refresh lets them go";
    // Locals are destroyed in reverse order, the players before the database, so the selection is
    // emptied while both still exist.
    database.clear_selected_players();
    gs_game_database = kept_database;
}

// --- Modal boxes opened by a page ------------------------------------------------------------------

// A page whose button asks a modal question from its handler and whose monitor asks one when told to.
class ASKING_PAGE : public PAGE_BASE {
public:
    static constexpr int32_t ASK = 7;
    ASKING_PAGE() : PAGE_BASE(13) {}
    int32_t handle_page(WM_SCREEN_OBJECT*, intptr_t event, intptr_t) override {
        // The call returns only once the box has been answered, so the answer is stored before
        // this handler returns to the window system.
        if (event == ASK) answers.push_back(msgbox("Save", "Save the game first?", 1, nullptr, nullptr, 30));
        return 0;
    }
    int32_t extra_monitor() override {
        if (!ask_from_monitor) return 0;
        // Cleared before the box opens, so a further monitor call, during the wait or on a later
        // frame, does not ask again.
        ask_from_monitor = false;
        answers.push_back(msgbox("Save", "Save the game first?", 1, nullptr, nullptr, 30));
        return 0;
    }
    bool write_to_page_link(PAGE_LINK& link) override {
        link.write_int(1);
        return true;
    }
    // Built without a world (the base builds pages only over one).
    void create(WM_SYSTEM*) override { create_page(); }
    void create_page() override {
        button = new WM_BUTTON(get_style_set("DIALOG_BUTTON_NORMAL"), ASK, page_handle_callback, 100, 100, 219, 129,
                               "Ask", nullptr, 0, WM_BUTTON_CLICK);
        add_child(button, true);
    }
    WM_BUTTON* button = nullptr;
    bool ask_from_monitor = false;
    std::vector<int32_t> answers;
};

// How the modal box is answered: a click on its button of that caption, or a key.
const char* modal_answer_caption = nullptr;
// A nonzero key takes precedence over the caption; 0 means the box is answered by a click.
int32_t modal_answer_key = 0;
// The observer receives nothing but the box, so it reaches the scripted window through this
// pointer, which must be set before a box opens.
test_support::SCRIPTED_WINDOW* modal_window = nullptr;

// Queues the input while the test itself is held inside msgbox. Each end_frame closes one frame's
// worth of input, so the move, the click and an empty frame follow one another. If no caption
// matches, nothing is sent.
void answer_modal_box(BLOCKING_MSG_BOX& box) {
    if (modal_answer_key != 0) {
        modal_window->tap_key(modal_answer_key);
        modal_window->end_frame();
        return;
    }
    for (WM_BUTTON* button : box.answer_buttons) {
        // Entries of the button list may be null. Building a std::string makes this a comparison
        // of characters rather than of pointers.
        if (button == nullptr || modal_answer_caption == nullptr || std::string(button->get_text()) != modal_answer_caption)
            continue;
        modal_window->move(button->x + button->width / 2, button->y + button->height / 2);
        modal_window->end_frame();
        modal_window->click(button->x + button->width / 2, button->y + button->height / 2);
        modal_window->end_frame();
        modal_window->end_frame();
    }
}

// The box takes its click or key whether a page's handler opened it or the page's monitor did while another
// window stood open; Escape answers as "Cancel", Return as "OK". (A box that took nothing would close only
// after its 30 seconds and answer "OK".)
TEST_F(PageTest, AModalBoxTakesItsClicksAndKeysWhereverItWasOpened) {
    const uint8_t loaded = skin_holder().loaded;
    skin_holder().loaded = 1;
    // The test cannot advance the clock while msgbox holds it, so the clock steps by itself until
    // this is set back to 0.
    harness.clock().set_auto_step(20);
    modal_window = &harness.window();
    set_blocking_box_observer(answer_modal_box);
    auto* page = new ASKING_PAGE();
    wm_switch_pages(wm_system(), WM_AREA_MAIN);
    frame(2);
    ASSERT_NE(page->button, nullptr);
    struct ANSWER {
        const char* caption;
        int32_t key;
        int32_t expected;
    };
    // The first two rows answer by clicking a caption, the last two by a key with a null caption.
    const ANSWER answers[] = {{"Cancel", 0, MODAL_CANCEL}, {"OK", 0, MODAL_OK}, {nullptr, VK_ESCAPE, MODAL_CANCEL},
                              {nullptr, VK_RETURN, MODAL_OK}};
    for (const ANSWER& answer : answers) {
        modal_answer_caption = answer.caption;
        modal_answer_key = answer.key;
        // Emptied each round, so a size of 1 means this round asked exactly one question and got
        // its answer.
        page->answers.clear();
        click(*page->button);
        ASSERT_EQ(page->answers.size(), 1u) << (answer.caption != nullptr ? answer.caption : "key");
        EXPECT_EQ(page->answers[0], answer.expected) << (answer.caption != nullptr ? answer.caption : "key");
        // Nothing else was open in this half of the test, so null proves that the answered box is
        // gone.
        EXPECT_EQ(wm_newest_visible_top_level(), nullptr);
    }
    // From the page's monitor, with a message box of the page standing open.
    MESSAGE_BOX* open_box = page->open_message_box(0, "Attention!", "A note.");
    frame();
    for (const ANSWER& answer : answers) {
        modal_answer_caption = answer.caption;
        modal_answer_key = answer.key;
        page->answers.clear();
        // Only sets the flag; the box opens from extra_monitor during the frames that follow, not
        // from an input event.
        page->ask_from_monitor = true;
        frame(2);
        ASSERT_EQ(page->answers.size(), 1u);
        EXPECT_EQ(page->answers[0], answer.expected) << (answer.caption != nullptr ? answer.caption : "key");
        // The click or key must close the modal box alone and leave the message box beneath it
        // standing.
        EXPECT_EQ(wm_newest_visible_top_level(), open_box);
    }
    // The observer is global and works through this test's window, so it is removed before the
    // test ends.
    set_blocking_box_observer(nullptr);
    harness.clock().set_auto_step(0);
    skin_holder().loaded = loaded;
}

// --- Page selector ----------------------------------------------------------------------------------

int32_t selector_calls = 0;
int32_t count_selector(WM_SCREEN_OBJECT*, intptr_t, intptr_t) {
    ++selector_calls;
    return 0;
}

TEST_F(PageTest, ThePageSelectorKeepsItsPageInRange) {
    struct CASE {
        const char* name;
        int32_t current;
        int32_t count;
        bool back_enabled;
        bool next_enabled;
    };
    // In the last case page 3 of 0 has every button off, including the two backward ones, so the
    // page number cannot have stayed at 3 for that decision.
    const std::vector<CASE> cases = {
        {"one page", 1, 1, false, false},
        {"last of twelve", 12, 12, true, false},
        {"first of twelve", 1, 12, false, true},
        {"zero pages", 3, 0, false, false},
    };
    for (const CASE& c : cases) {
        PAGE_SELECTOR selector(500, c.current, c.count, count_selector, 0);
        EXPECT_EQ(selector.back_button->enabled != 0, c.back_enabled) << c.name;
        EXPECT_EQ(selector.first_button->enabled != 0, c.back_enabled) << c.name;
        EXPECT_EQ(selector.next_button->enabled != 0, c.next_enabled) << c.name;
        EXPECT_EQ(selector.last_button->enabled != 0, c.next_enabled) << c.name;
        // The first constructor argument is the right edge, counted inclusively: a selector 100
        // wide would start at 401.
        EXPECT_EQ(selector.x + selector.width - 1, 500) << c.name;
    }
    PAGE_SELECTOR selector(500, 3, 12, count_selector, 0);
    // The counter is global and has to start from 0 for the total of three checked below.
    selector_calls = 0;
    selector.page_field->set_text("99");
    // The control callback is called directly, with the selector's address passed as the event
    // value, so no frame or real input is needed. "99" is above the 12 pages and becomes 12.
    PAGE_SELECTOR::on_control(selector.page_field, reinterpret_cast<intptr_t>(&selector), 0);
    EXPECT_EQ(selector.current_page, 12);
    // An empty field counts as below the range: the page becomes 1, and the field is rewritten to
    // show it.
    selector.page_field->set_text("");
    PAGE_SELECTOR::on_control(selector.page_field, reinterpret_cast<intptr_t>(&selector), 0);
    EXPECT_EQ(selector.current_page, 1);
    EXPECT_EQ(selector.page_field->get_text(), "1");
    PAGE_SELECTOR::on_control(selector.next_button, reinterpret_cast<intptr_t>(&selector), 0);
    EXPECT_EQ(selector.current_page, 2);
    // One call for each of the three on_control calls: "99", the empty text and the next button.
    EXPECT_EQ(selector_calls, 3);
    selector.set_current_page(8);
    // Shrinking the count pulls the page along: page 8 of 12 becomes page 5 of 5, in the field
    // too.
    selector.set_num_pages(5);
    EXPECT_EQ(selector.current_page, 5);
    EXPECT_EQ(selector.page_field->get_text(), "5");
    // A count of 0 is raised to 1, so there is still a page for the selector to stand on.
    selector.set_num_pages(0);
    EXPECT_EQ(selector.num_pages, 1);
    EXPECT_EQ(selector.current_page, 1);
}

TEST_F(PageTest, TypingIntoThePageFieldAndEnterMovesThePage) {
    // Placed in the main area as a child, so that it takes part in real frames and input, unlike
    // the selectors on the stack above.
    auto* selector = new PAGE_SELECTOR(600, 1, 12, count_selector, 0);
    wm_area(WM_AREA_MAIN)->add_child(selector);
    frame();
    TEXT_BOX_BASE* field = selector->page_field;
    harness.window().click(field->x + 2, field->y + 2);
    frame(2);
    // Typed text goes to the focused object, so without the focus the rest of the test would mean
    // nothing.
    ASSERT_EQ(wm_focus_object, field);
    // Whether typing replaces the text or adds to it, the number ends up above 12, so the expected
    // page is the same.
    harness.window().type_text("99");
    frame(2);
    harness.window().type_text("\r");
    frame(2);
    EXPECT_EQ(selector->current_page, 12);
}

}  // namespace
