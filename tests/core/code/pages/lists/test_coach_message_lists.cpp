// Tests of the coach and message list panels on a small world: paging, the occupation menu and its caption,
// the cells of a coach without a club, the league condition, the order by last name, the counts of empty
// lists, and the message rows' styles and icons.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "dialogs/filter_dialogs.h"
#include "framework/app_framework.h"
#include "framework/person_action_openers.h"
#include "database/database.h"
#include "framework/local_user.h"
#include "framework/panel_frame.h"
#include "framework/table.h"
#include "lists_test_fixture.h"
#include "lists_world.h"
#include "model/news/mail_message.h"
#include "model/news/message_recipient.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "mytools/table_filter.h"
#include "pages/lists/coach_list_panel.h"
#include "pages/lists/message_list_panel.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "zirk/image.h"

namespace {

using lists_test::LISTS_TEST;
using lists_test::LISTS_WORLD;

// Shows coach and message list panels in real window frames and checks their rows, cells, captions
// and dialogs. A test first fills the world with add_coach or add_message, which also put the
// object in the array the panel reads, and then builds a panel with coach_panel or message_panel.
// Those put the panel in a new frame and run three window frames, so its table can be inspected on
// return. A test that needs a second panel calls close_frames first. The occupation filter and the
// current manager are shared state outside the panels, set and cleared around each test.
class CoachMessageListsTest : public LISTS_TEST {
protected:
    // The base runs first because the panels need its window, skin and style sets. The world is a
    // member and therefore already built, so its major league can be given to the manager here.
    void SetUp() override {
        LISTS_TEST::SetUp();
        coach_list_occupation_filter() = 0;
        manager.id = 1;
        manager.league_id = world.major->league_id;
        world.db.current_human_manager = &manager;
    }
    // The database holds a plain pointer to the member manager, so it is cleared while both still
    // exist. The occupation filter outlives the panel that set it, and left alone it would hide
    // coaches in a later test.
    void TearDown() override {
        world.db.current_human_manager = nullptr;
        coach_list_occupation_filter() = 0;
        LISTS_TEST::TearDown();
    }
    // A null team or league is stored as id 0. The two are independent: a coach may have a league
    // without a club, which the league condition test relies on.
    COACH& add_coach(const char* first, const char* last, uint8_t job, TEAM* team, LEAGUE* league) {
        auto* coach = new COACH;
        coach->first_name = world.db.add_first_name(first);
        coach->first_name_id = coach->first_name->id;
        coach->last_name = world.db.add_last_name(last);
        coach->last_name_id = coach->last_name->id;
        coach->position = job;
        coach->team_id = team != nullptr ? team->team_id : 0;
        coach->league_id = league != nullptr ? league->league_id : 0;
        world.db.add_coach(coach);
        // The database knows the coach by id, while this array is the list handed to the panel; a
        // coach missing from it would not be listed.
        coaches.add(coach);
        return *coach;
    }
    PANEL_FRAME* new_frame() {
        auto* frame = new PANEL_FRAME(skin_holder(), 0, 0, 900, 600, "Staff", nullptr, 0, 0, 0, nullptr, nullptr, 0);
        wm_area(WM_AREA_MAIN)->add_child(frame, true);
        // Remembered so that close_frames can take the frame out of the main area again.
        frames.push_back(frame);
        return frame;
    }
    COACH_LIST_PANEL* coach_panel(uint8_t type = COACH_LIST_ALL) {
        PANEL_FRAME* frame = new_frame();
        auto* panel = new COACH_LIST_PANEL(880, 560, type, &coaches, 0, frame);
        frame->add_child(panel, true);
        // The local pointer frame hides the fixture's method of the same name, so the call needs
        // this->.
        this->frame(3);
        return panel;
    }
    MESSAGE_LIST_PANEL* message_panel(uint8_t type, int32_t current = 0) {
        PANEL_FRAME* frame = new_frame();
        auto* panel = new MESSAGE_LIST_PANEL(&messages, 600, 400, type, 0, frame, current);
        frame->add_child(panel, true);
        this->frame(3);
        return panel;
    }
    // The list is cleared after the frames are removed, so a second call does not remove them
    // again. Panels got from the helpers before this call are not to be used after it.
    void close_frames() {
        for (PANEL_FRAME* frame : frames) wm_area(WM_AREA_MAIN)->remove_child(frame, true);
        frames.clear();
    }
    // A null cell, or one that is neither button nor label, gives an empty text, so a missing cell
    // fails a comparison with "-" instead of crashing the test.
    static std::string text_of(WM_SCREEN_OBJECT* cell) {
        if (auto* button = dynamic_cast<WM_BUTTON*>(cell)) return button->get_text();
        if (auto* label = dynamic_cast<WM_SCRIPT*>(cell)) return label->get_text();
        return "";
    }
    // Makes a message and the manager's recipient record for it, joined by the message id. The
    // read and owed states live in the recipient record, not in the message.
    MAIL_MESSAGE& add_message(const char* subject, uint8_t read, uint8_t owed) {
        auto* message = new MAIL_MESSAGE;
        // The size is read before the message is stored, so ids run 1, 2, 3 and none is 0.
        message->id = static_cast<int32_t>(owned_messages.size()) + 1;
        message->subject = subject;
        message->scope = 1;
        message->date.set_date(5, 2010, 3);
        // This vector owns the message; the array filled next holds the same pointer for the panel
        // to read.
        owned_messages.emplace_back(message);
        messages.add(message);
        auto* recipient = new MESSAGE_RECIPIENT;
        recipient->message_id = message->id;
        recipient->manager_id = manager.id;
        recipient->read = read;
        recipient->response_needed = owed;
        world.db.add_message_recipient(recipient);
        // As posting it asking for an answer would.
        message->priority = owed;
        return *message;
    }

    // Declared first, so the world is the current database before the members below are built and
    // is destroyed after them.
    LISTS_WORLD world;
    HUMAN_MANAGER manager;
    PTRARRAY coaches{100, 100};
    PTRARRAY messages{20, 20};
    std::vector<std::unique_ptr<MAIL_MESSAGE>> owned_messages;
    std::vector<PANEL_FRAME*> frames;
};

// The limit is tested from both sides with the preference on: 400 rows are not paged, 401 are.
TEST_F(CoachMessageListsTest, FourHundredCoachesScrollAndOneMorePagesWithThePagePreference) {
    // The base's TearDown resets the local user, so the preference does not reach other tests.
    local_user().list_page_selectors = 1;
    for (int32_t i = 0; i < 400; ++i) add_coach("Cal", ("Coach" + std::to_string(i)).c_str(), 7, nullptr, nullptr);
    COACH_LIST_PANEL* panel = coach_panel();
    ASSERT_NE(panel->table, nullptr);
    EXPECT_FALSE(panel->table->is_paged());
    close_frames();
    add_coach("Cal", "Extra", 7, nullptr, nullptr);
    panel = coach_panel();
    EXPECT_TRUE(panel->table->is_paged());
}

// The right button on a coach's name opens his action menu, as it does on a player's.
TEST_F(CoachMessageListsTest, TheRightButtonOnACoachsNameOpensHisActionMenu) {
    // A static can be written by a lambda that captures nothing. It keeps its value between runs,
    // hence the separate reset to 0.
    static int32_t opened = 0;
    opened = 0;
    set_coach_action_menu_opener([](int32_t coach_id) { opened = coach_id; });
    const COACH& coach = add_coach("Hal", "Hitter", 4, nullptr, nullptr);
    COACH_LIST_PANEL* panel = coach_panel();
    WM_BUTTON* name = nullptr;
    const TABLE_VIEW& view = panel->table->current_view;
    // Row 0 is the one coach. Its displayed cells are searched for the button that opens a coach,
    // so the test does not depend on where the view puts the name column.
    for (int32_t d = 0; d < view.get_displayed_count() && name == nullptr; ++d) {
        auto* cell = dynamic_cast<WM_BUTTON*>(panel->table->get_cell(0, static_cast<int16_t>(d)));
        if (cell != nullptr && cell->user_data == GLOBAL_OPEN_COACH) name = cell;
    }
    ASSERT_NE(name, nullptr);
    harness.window().click(name->x + name->width / 2, name->y + name->height / 2, MOUSE_BUTTON_RIGHT);
    frame(3);
    EXPECT_EQ(opened, coach.id);
    set_coach_action_menu_opener(nullptr);
}

TEST_F(CoachMessageListsTest, TheOccupationMenuKeepsScoutsAndItsCaptionFollowsTheRebuild) {
    add_coach("Sam", "Scout", 7, world.parent, world.major);
    add_coach("Mo", "Manager", 1, world.parent, world.major);
    add_coach("Tia", "Trainer", 8, nullptr, nullptr);
    COACH_LIST_PANEL* panel = coach_panel();
    ASSERT_NE(panel->occupation_menu, nullptr);
    EXPECT_EQ(std::string(panel->occupation_menu->get_text()), "Preferred Occupation: All Coaches");
    // Calls the menu's callback directly with the panel as its data. With the id 857 it chooses
    // scouts, as the caption and the remaining row show.
    COACH_LIST_PANEL::handle_callback(nullptr, reinterpret_cast<intptr_t>(panel), 857);
    // The callback writes its own caption at once, with a small "o". The panel rebuilt during the
    // next two frames writes the one with the capital, so both spellings are intended here.
    EXPECT_EQ(std::string(panel->occupation_menu->get_text()), "Preferred occupation: Scout");
    frame(2);
    EXPECT_EQ(std::string(panel->occupation_menu->get_text()), "Preferred Occupation: Scout");
    // The menu keeps its 300 pixels whatever the caption names.
    EXPECT_EQ(panel->occupation_menu->width, 301);
    // Of the three coaches one is left: Sam, whose position is 7.
    ASSERT_EQ(panel->rows.get_count(), 1);
    EXPECT_EQ(panel->rows.get_as<COACH>(0)->position, 7);
}

TEST_F(CoachMessageListsTest, ACoachWithoutAClubShowsDashesAndTheLeagueConditionTestsHisOwnLeague) {
    // A coach of no club who belongs to the minor league, and one of the parent club in the major league.
    COACH& free = add_coach("Fred", "Free", 4, nullptr, world.minor);
    add_coach("Paul", "Club", 4, world.parent, world.major);
    COACH_LIST_PANEL* panel = coach_panel();
    const TABLE_VIEW& view = panel->table->current_view;
    // The panel orders its rows itself, so the coach is found by pointer and not by the order of
    // adding. The same index then serves as the table row.
    int32_t free_row = -1;
    for (int32_t i = 0; i < panel->rows.get_count(); ++i)
        if (panel->rows.get(i) == &free) free_row = i;
    ASSERT_GE(free_row, 0);
    // Counts the columns tested. Without it the loop would pass silently if the view displayed
    // none of the three.
    int32_t checked = 0;
    for (int32_t d = 0; d < view.get_displayed_count(); ++d) {
        const int32_t id = view.get_displayed_column(d)->id;
        if (id == 1013 || id == 1015 || id == 1017) {
            EXPECT_EQ(text_of(panel->table->get_cell(free_row, static_cast<int16_t>(d))), "-") << id;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 3);

    TABLE_FILTER filter;
    TABLE_FILTER_CONDITION league;
    league.id = 1014;
    league.type = FILTER_OPERATOR_IS;
    league.set_string("Fenwold Triple A");
    // The condition is given its ticked state explicitly; an unticked one takes no part in
    // filtering.
    league.enabled = 1;
    filter.add_condition(league);
    panel->filter_coaches(filter);
    // Fred stays because his own league id is the minor league's, though he has no club. Paul
    // belongs to "Fenwold League" and drops out.
    ASSERT_EQ(panel->rows.get_count(), 1);
    EXPECT_EQ(panel->rows.get(0), &free);
}

// The coach list filters as the player list does: an unticked first condition leaves the next one to filter
// alone, joined by And or by Or.
TEST_F(CoachMessageListsTest, AnUntickedFirstConditionLeavesTheNextToFilter) {
    add_coach("Mia", "Manager", 1, nullptr, nullptr);
    add_coach("Pat", "Pitcher", 4, nullptr, nullptr);
    add_coach("Ned", "Nobody", 4, nullptr, nullptr);
    COACH_LIST_PANEL* panel = coach_panel();
    for (uint8_t second_or : {0, 1}) {
        TABLE_FILTER filter;
        TABLE_FILTER_CONDITION managers;
        managers.id = 1001;
        managers.type = FILTER_OPERATOR_IS;
        managers.value = 1.0;
        filter.add_condition(managers);  // not ticked
        // The copy takes over the column and operator, and also the unticked state, which is why
        // enabled is set below.
        TABLE_FILTER_CONDITION pitching = managers;
        pitching.value = 4.0;
        pitching.enabled = 1;
        pitching.logical_or = second_or;
        filter.add_condition(pitching);
        panel->filter_coaches(filter);
        // Pat and Ned have position 4, giving 2 rows either way. If the unticked condition
        // counted, And would give 0 rows and Or would give all 3.
        EXPECT_EQ(panel->rows.get_count(), 2) << int{second_or};
    }
}

TEST_F(CoachMessageListsTest, LastNameWithDirectionZeroRunsZToAAndAnEmptyListFindsNoPersons) {
    add_coach("A", "Adams", 1, nullptr, nullptr);
    add_coach("B", "Young", 1, nullptr, nullptr);
    add_coach("C", "Mills", 1, nullptr, nullptr);
    COACH_LIST_PANEL* panel = coach_panel();
    // Direction 0 is descending for this column: Young, Mills, Adams. Checking the first and last
    // of three rows settles the whole order.
    panel->sort_coaches(1006, 0);
    ASSERT_EQ(panel->rows.get_count(), 3);
    EXPECT_EQ(std::string(panel->rows.get_as<COACH>(0)->get_last_name().c_str()), "Young");
    EXPECT_EQ(std::string(panel->rows.get_as<COACH>(2)->get_last_name().c_str()), "Adams");
    close_frames();

    // Emptied while no panel is open, since a panel is built on the address of this array.
    coaches.remove_all();
    panel = coach_panel();
    EXPECT_EQ(panel->rows_built, 0);
    // The coach list puts its count in the upper title; the message list uses the lower one.
    ASSERT_NE(panel->table->upper_title, nullptr);
    EXPECT_EQ(std::string(panel->table->upper_title->get_text()), "No Persons found");
}

// The name columns order the names as the player lists do (accents folded, case ignored, so "de Leon" stands
// between "Adams" and "Zeta"), the birth date column by the date (the latest first with the direction 0, as the
// youngest), and the level columns by the level of the league of the coach's club.
TEST_F(CoachMessageListsTest, NameBirthDateAndLevelColumnsSortByTheirOwnValues) {
    // Adds a level 3 league, so the three clubs stand at levels 1 (Avon), 2 (Brill) and 3 (Cray),
    // and no two coaches tie.
    LEAGUE* double_a = world.add_league("Avalon Double A", "ADA", 3, world.major->league_id);
    TEAM* club = world.add_team("Cray", "Cubs", "CRA", double_a->league_id);
    struct COACH_ROW {
        const char* first;
        const char* last;
        int32_t born;
        TEAM* team;
    };
    for (const COACH_ROW& row : {COACH_ROW{"Ann", "de Leon", 1980, club}, COACH_ROW{"Bo", "Adams", 1970, world.parent},
                                 COACH_ROW{"Cy", "Zeta", 1990, world.affiliate}}) {
        COACH& coach = add_coach(row.first, row.last, 4, row.team, world.db.get_league(row.team->league_id));
        coach.date_of_birth.set_date(5, row.born, 1);
        // Keeps the age in step with the world's year: born in 1980 gives 30.
        coach.age = static_cast<int16_t>(2010 - row.born);
    }
    COACH_LIST_PANEL* panel = coach_panel();
    struct CASE {
        int32_t column;
        uint8_t direction;
        const char* order;
    };
    // Each expected order tells its column apart from others. By first name the coaches would run
    // de Leon, Adams, Zeta, which is not expected of either name column. For level, direction 0
    // puts the highest number first: 3, 2, 1 is de Leon, Zeta, Adams; direction 1 reverses it.
    for (const CASE& c : {CASE{1004, 1, "Adams,de Leon,Zeta"}, CASE{1003, 0, "Zeta,de Leon,Adams"},
                          CASE{1008, 0, "Zeta,de Leon,Adams"}, CASE{1008, 1, "Adams,de Leon,Zeta"},
                          CASE{1016, 0, "de Leon,Zeta,Adams"}, CASE{1017, 1, "Adams,Zeta,de Leon"}}) {
        // The same panel is sorted again for each case, so every sort starts from the order the
        // previous one left.
        panel->sort_coaches(c.column, c.direction);
        std::string order;
        for (int32_t i = 0; i < panel->rows.get_count(); ++i)
            order += (i > 0 ? "," : "") + std::string(panel->rows.get_as<COACH>(i)->get_last_name().c_str());
        EXPECT_EQ(order, c.order) << c.column << " " << int{c.direction};
    }
}

TEST_F(CoachMessageListsTest, AnEmptyMessageListFindsNoMessages) {
    MESSAGE_LIST_PANEL* panel = message_panel(MESSAGE_LIST_INBOX);
    ASSERT_NE(panel->table, nullptr);
    EXPECT_EQ(panel->rows_built, 0);
    ASSERT_NE(panel->table->lower_title, nullptr);
    EXPECT_EQ(std::string(panel->table->lower_title->get_text()), "No messages found");
    // The home page's list has no caption line for its count.
    close_frames();
    // The table itself must still exist; what the home type lacks is the title object, not just
    // its text.
    panel = message_panel(MESSAGE_LIST_HOME);
    EXPECT_EQ(panel->table->lower_title, nullptr);
}

TEST_F(CoachMessageListsTest, MessageRowsShowTheirUnreadStyleAndIcons) {
    add_message("Unread news", 0, 0);
    add_message("Read but owed", 1, 1);
    add_message("Read", 1, 0);
    // The rows keep the order of adding: 0 is unread, 1 is read but owed, 2 is read.
    MESSAGE_LIST_PANEL* inbox = message_panel(MESSAGE_LIST_INBOX);
    const WM_STYLE_SET& high = get_style_set("TABLE_CELL_HIGH_VALUE");
    // Finds the subject by its column id, 1, whatever its place in the view. Null means the column
    // is not displayed or its cell is not a label, so callers assert on it before using the style.
    const auto subject = [](MESSAGE_LIST_PANEL& panel, int32_t row) -> WM_SCRIPT* {
        const TABLE_VIEW& view = panel.table->current_view;
        for (int32_t d = 0; d < view.get_displayed_count(); ++d)
            if (view.get_displayed_column(d)->id == 1) return dynamic_cast<WM_SCRIPT*>(panel.table->get_cell(row, static_cast<int16_t>(d)));
        return nullptr;
    };
    // Gives -1 when the icon column or its label is missing, which differs from 0, a label without
    // an icon. A missing column therefore cannot pass for a read message.
    const auto icon_width = [](MESSAGE_LIST_PANEL& panel, int32_t row) {
        const TABLE_VIEW& view = panel.table->current_view;
        for (int32_t d = 0; d < view.get_displayed_count(); ++d)
            if (view.get_displayed_column(d)->id == 0)
                if (auto* label = dynamic_cast<WM_SCRIPT*>(panel.table->get_cell(row, static_cast<int16_t>(d))))
                    return label->icon.get_width();
        return -1;
    };
    ASSERT_NE(subject(*inbox, 0), nullptr);
    EXPECT_TRUE(has_style(*subject(*inbox, 0), high));
    EXPECT_FALSE(has_style(*subject(*inbox, 2), high));
    EXPECT_GT(icon_width(*inbox, 0), 0);
    EXPECT_GT(icon_width(*inbox, 1), 0);  // read, but a response is still owed
    EXPECT_EQ(icon_width(*inbox, 2), 0);
    close_frames();

    // The same unread message is shown by the league list without the high style, so the highlight
    // depends on the list type and not on the message alone.
    MESSAGE_LIST_PANEL* league = message_panel(MESSAGE_LIST_LEAGUE);
    ASSERT_NE(subject(*league, 0), nullptr);
    EXPECT_FALSE(has_style(*subject(*league, 0), high));
    EXPECT_NE(league->filter_menu, nullptr);
    close_frames();
    // On the manager home page (5) its list offers no filter menu.
    wm_register_page(WM_AREA_MAIN, [](WM_SYSTEM*) {}, [](void**) {}, nullptr, [] { return 0; }, false, 5, nullptr);
    // The switch comes before the panel is built, because the new panel is the one expected to
    // leave out its filter menu on this page.
    wm_switch_pages(wm_system(), WM_AREA_MAIN);
    MESSAGE_LIST_PANEL* home = message_panel(MESSAGE_LIST_HOME);
    ASSERT_NE(subject(*home, 0), nullptr);
    EXPECT_EQ(home->filter_menu, nullptr);
}

// "Customize..." opens the coach filter with its "Attributes..." button on the list of every coach and the
// search among the other clubs' staff, and without it on a club's own staff and the plain search.
TEST_F(CoachMessageListsTest, TheCoachFilterOffersAttributesOnTheListsThatAskForThem) {
    add_coach("Ann", "Ames", 7, nullptr, nullptr);
    for (const auto& [type, offered] : std::vector<std::pair<uint8_t, bool>>{
             {COACH_LIST_ALL, true}, {COACH_LIST_TEAM, false}, {COACH_LIST_SEARCH, false}, {COACH_LIST_SEARCH_OTHER, true}}) {
        // The cast makes the trace print a number; a uint8_t would be printed as a character.
        SCOPED_TRACE(static_cast<int>(type));
        COACH_LIST_PANEL* panel = coach_panel(type);
        // Sends the table's event straight to the panel's callback, with the panel passed as the
        // integer user data. The dialog it opens is then found in panel->filter_dialog.
        COACH_LIST_PANEL::table_callback(panel->table, TABLE_EVENT_CUSTOMIZE_FILTER, 0, 0,
                                         reinterpret_cast<intptr_t>(panel), nullptr, nullptr);
        auto* dialog = dynamic_cast<FILTER_DIALOG*>(panel->filter_dialog);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->get_title(), std::string("Coach Filter"));
        EXPECT_EQ(dialog->attributes_button != nullptr, offered);
        // Closed inside the loop, so the next type starts with a frame of its own.
        close_frames();
    }
}

// The filter dialog's "OK" and "Cancel" are answered by the list panel that opened it: "OK" hands the
// working filter to the panel's table and closes the dialog; one whose changes cannot be applied stays
// open with the panel's report; "Cancel" closes it and leaves the table's filter.
TEST_F(CoachMessageListsTest, TheCoachListAnswersItsFilterDialogsButtons) {
    add_coach("Ann", "Ames", 7, nullptr, nullptr);
    // The dialog stands still at once, so a click lands on its buttons.
    struct STILL_DIALOGS {
        WM_DIALOG_ANIMATION saved = wm_dialog_default_animation;
        STILL_DIALOGS() {
            wm_dialog_default_animation.flags = 0;
            wm_dialog_default_animation.duration = 0;
            wm_dialog_default_animation.fade_duration = 0;
        }
        ~STILL_DIALOGS() { wm_dialog_default_animation = saved; }
    } still;
    COACH_LIST_PANEL* panel = coach_panel(COACH_LIST_ALL);
    const auto open = [&] {
        COACH_LIST_PANEL::table_callback(panel->table, TABLE_EVENT_CUSTOMIZE_FILTER, 0, 0,
                                         reinterpret_cast<intptr_t>(panel), nullptr, nullptr);
        auto* dialog = dynamic_cast<FILTER_DIALOG*>(panel->filter_dialog);
        // An ASSERT cannot be used in a lambda that returns a value, so this only records the
        // failure and the callers assert on the result.
        EXPECT_NE(dialog, nullptr);
        // Gives the dialog two frames before a test clicks at the middle of its buttons.
        frame(2);
        return dialog;
    };
    FILTER_DIALOG* dialog = open();
    ASSERT_NE(dialog, nullptr);
    TABLE* table = dialog->table;
    // Taking the table away is how the test makes "OK" fail. The pointer is kept aside and put
    // back for the second try.
    dialog->table = nullptr;
    click(*dialog->button_of_kind(BUTTON_POSITIVE));
    EXPECT_TRUE(wm_is_top_level_object(dialog));
    ASSERT_FALSE(ui.errors.empty());
    EXPECT_EQ(ui.errors.back(), "COACH_LIST_PANEL::handle_callback - unable to action changes");
    dialog->table = table;
    // Both buttons are enabled again, so the next click does not depend on the state the refused
    // one left them in.
    dialog->set_button_enabled(true, BUTTON_POSITIVE);
    dialog->set_button_enabled(true, BUTTON_NEGATIVE);
    // The name serves as a marker: finding it in the table's current filter proves that the
    // dialog's working filter was handed over.
    dialog->filter.set_name("Ours");
    click(*dialog->button_of_kind(BUTTON_POSITIVE));
    EXPECT_FALSE(wm_is_top_level_object(dialog));
    EXPECT_STREQ(panel->table->current_filter.name, "Ours");

    // The first dialog has closed, so a new one is opened and the old pointer is replaced.
    dialog = open();
    ASSERT_NE(dialog, nullptr);
    dialog->filter.set_name("Dropped");
    click(*dialog->button_of_kind(BUTTON_NEGATIVE));
    EXPECT_FALSE(wm_is_top_level_object(dialog));
    // "Dropped" was set in the dialog's own filter, so the name accepted earlier must still be in
    // the table.
    EXPECT_STREQ(panel->table->current_filter.name, "Ours");
    close_frames();
}

// The high-priority icon marks a message of priority (posted asking for an answer) that the manager owes
// an answer or that is addressed to everybody or to him; any other unread message shows the unread icon.
TEST_F(CoachMessageListsTest, TheHighPriorityIconMarksPriorityMessagesOwedOrAddressed) {
    const IMAGE& high = get_skin_image("NIS_UNREAD_HIGH_PRIORITY");
    const IMAGE& unread = get_skin_image("NIS_UNREAD");
    ASSERT_TRUE(high.has_pixels());
    ASSERT_TRUE(unread.has_pixels());
    // Compares size and then every pixel. An image of width 0 equals nothing, not even another
    // empty one, so a label without an icon matches neither skin image.
    const auto same = [](const IMAGE& a, const IMAGE& b) {
        if (a.get_width() != b.get_width() || a.get_height() != b.get_height() || a.get_width() == 0) return false;
        for (int32_t y = 0; y < a.get_height(); ++y)
            for (int32_t x = 0; x < a.get_width(); ++x)
                if (a.row(y)[x] != b.row(y)[x]) return false;
        return true;
    };
    // If the two icons looked alike, the checks below could not tell which one a row shows.
    ASSERT_FALSE(same(high, unread));
    struct CASE {
        const char* subject;
        uint8_t read, owed, priority;
        int32_t scope, recipient;  // the recipient -2 stands for the manager
        const char* icon;          // "high", "unread" or "" for none
    };
    // The pairs differ in one respect at a time. A read and owed message shows the high icon with
    // priority 1 and none with priority 0; an unread one with priority 1 shows the high icon when
    // addressed to everybody (-1), but the plain one with recipient 0.
    const CASE cases[] = {
        {"unread, no priority", 0, 0, 0, 1, 0, "unread"},
        {"unread, priority, not addressed", 0, 0, 1, 1, 0, "unread"},
        {"read, owed, priority", 1, 1, 1, 1, 0, "high"},
        {"read, owed, no priority", 1, 1, 0, 1, 0, ""},
        {"read, to him, priority", 1, 0, 1, 0, -2, "high"},
        {"unread, to everybody, priority", 0, 0, 1, 3, -1, "high"},
        {"unread, to everybody, no priority", 0, 0, 0, 3, -1, "unread"},
    };
    for (const CASE& c : cases) {
        MAIL_MESSAGE& message = add_message(c.subject, c.read, c.owed);
        // Overrides the priority that add_message copied from owed, since the fourth case needs
        // owed 1 with priority 0.
        message.priority = c.priority;
        message.scope = c.scope;
        // The manager's id is not known in the static-looking table above, so -2 is exchanged here
        // for manager.id, which is 1; 0 and -1 pass through unchanged.
        message.recipient_manager_id = c.recipient == -2 ? manager.id : c.recipient;
    }
    MESSAGE_LIST_PANEL* inbox = message_panel(MESSAGE_LIST_INBOX);
    const TABLE_VIEW& view = inbox->table->current_view;
    // Stays -1 if the icon column is not displayed, which the assertion after the loop catches
    // before the value is used as a column index.
    int16_t status = -1;
    for (int32_t d = 0; d < view.get_displayed_count(); ++d)
        if (view.get_displayed_column(d)->id == 0) status = static_cast<int16_t>(d);
    ASSERT_GE(status, 0);
    // Row and case share one index, because the inbox shows the messages in the order they were
    // added.
    for (size_t row = 0; row < std::size(cases); ++row) {
        SCOPED_TRACE(cases[row].subject);
        auto* label = dynamic_cast<WM_SCRIPT*>(inbox->table->get_cell(static_cast<int32_t>(row), status));
        ASSERT_NE(label, nullptr);
        const std::string icon = cases[row].icon;
        // Comparing two truth values checks presence and absence together: a row expecting
        // "unread" also fails if it shows the high icon.
        EXPECT_EQ(same(label->icon, high), icon == "high");
        EXPECT_EQ(same(label->icon, unread), icon == "unread");
        // Matching neither image would also be true of some third icon, so the width must be 0 as
        // well.
        if (icon.empty()) {
            EXPECT_EQ(label->icon.get_width(), 0);
        }
    }
}

}  // namespace
