// Tests of the attribute filter dialogs: the rating boxes open ticked for what the filter tests, "OK" adds a
// condition for each newly ticked attribute with the value row's operator and numbers and removes the
// condition of each unticked one; the coach dialog's layout comes from the skin and survives a skin without
// it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../framework/ui_test_fixture.h"
#include "dialogs/attribute_filter_dialogs.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/input_keys.h"

namespace {

using ui_test::UI_TEST;

// Ids that the conditions carry for the attributes the tests use. They have to equal the ids the
// dialogs give their boxes, since a box is ticked when the filter has a condition with its id.
constexpr int16_t ATTRIBUTE_CON = 101;
constexpr int16_t ATTRIBUTE_POW = 103;
constexpr int16_t ATTRIBUTE_EYE = 104;
// The box of this id is captioned "GAP Pot".
constexpr int16_t ATTRIBUTE_GAP_POT = 117;
constexpr int16_t ATTRIBUTE_SPEED = 401;
constexpr int16_t ATTRIBUTE_STUFF = 201;
// The player dialog has no box for this one; conditions on it must come through OK untouched.
constexpr int16_t ATTRIBUTE_AGE = 7;
// Handed to the dialog for its two buttons and returned to the handler as data, so a recorded
// result shows which button was used.
constexpr intptr_t ATTRIBUTE_OK_DATA = 0x600D;
constexpr intptr_t ATTRIBUTE_CANCEL_DATA = 0xBAD;

// The handler is a plain function without access to the fixture, so what it records and the dialog
// it works on are globals, reset in SetUp.
std::vector<std::pair<intptr_t, int32_t>> attribute_results;
// The dialog opened last, not owned here; open() sets it, and null makes the handler do nothing on
// OK.
ATTRIBUTE_FILTER_DIALOG* open_attribute_dialog = nullptr;

// Stands in for the filter dialog's handler: OK applies the ticks and closes when that worked; Cancel closes.
int32_t attribute_test_handler(WM_SCREEN_OBJECT*, intptr_t data, intptr_t result) {
    // Recorded before anything is done, so an OK that fails to apply its changes is in the list
    // too.
    attribute_results.emplace_back(data, static_cast<int32_t>(result));
    // Returning 4 closes the dialog and 0 leaves it open.
    if (result == ATTRIBUTE_FILTER_CANCEL) return 4;
    if (result == ATTRIBUTE_FILTER_OK && open_attribute_dialog != nullptr)
        return open_attribute_dialog->action_changes() ? 4 : 0;
    return 0;
}

// Builds an enabled condition, "is at least" unless told otherwise. The secondary value keeps its
// default, which shows up as -1 in the expected rows.
TABLE_FILTER_CONDITION attribute_condition(int16_t id, double value,
                                           uint8_t type = FILTER_OPERATOR_IS_AT_LEAST) {
    TABLE_FILTER_CONDITION condition;
    condition.id = id;
    condition.type = type;
    condition.value = value;
    condition.enabled = 1;
    return condition;
}

// id, operator, value and secondary value of each condition, in order.
std::vector<std::vector<double>> condition_fields(const TABLE_FILTER& filter) {
    // The numbers are turned into doubles so that one comparison covers a whole filter. After the
    // four named above come enabled and logical_or: {7, operator, 25, -1, 1, 0} is an enabled
    // condition on age with no second number.
    std::vector<std::vector<double>> fields;
    for (int32_t i = 0; i < filter.get_condition_count(); ++i) {
        const TABLE_FILTER_CONDITION& c = *filter.get_condition(i);
        fields.push_back({static_cast<double>(c.id), static_cast<double>(c.type), c.value, c.secondary_value,
                          static_cast<double>(c.enabled), static_cast<double>(c.logical_or)});
    }
    return fields;
}

// Fixture that drives the dialogs as a user does: open() shows one over a test's filter, the
// helpers click and type at screen positions, and the handler above applies or drops the changes.
// The filter belongs to the test and is changed in place, so the outcome is read from it after the
// dialog has closed.
class AttributeFilterDialogTest : public UI_TEST {
protected:
    // Saves the global animation and skin state before changing it, then empties the skin before
    // adding the constants the dialogs need.
    void SetUp() override {
        UI_TEST::SetUp();
        saved_animation_ = wm_dialog_default_animation;
        // Without flags and durations there is no animation to wait for, so the few frames run
        // after a click are enough to see a dialog open or closed.
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        saved_loaded_ = skin_holder().loaded;
        skin_holder().loaded = 1;
        skin_holder().skin->reset();
        add_dialog_constants();
        install_ui_services(&ui_);
        attribute_results.clear();
        open_attribute_dialog = nullptr;
    }
    // Closes what a test left open while the services are still installed, and clears the pointer
    // and the services before ui_ is destroyed. The saved skin and animation settings go back
    // before the base class cleans up.
    void TearDown() override {
        wm_close_all_dialogs();
        frame(2);
        open_attribute_dialog = nullptr;
        install_ui_services(nullptr);
        skin_holder().skin->reset();
        skin_holder().loaded = saved_loaded_;
        wm_dialog_default_animation = saved_animation_;
        UI_TEST::TearDown();
    }
    // Adds constants to the skin in use and gives them their current value; the lists are sorted
    // once after the last one, so the new names stand in their proper places.
    static void add_constants(const std::vector<std::pair<const char*, int32_t>>& constants) {
        for (const auto& [name, value] : constants) {
            WM_PTM_CONSTANT_INFO* constant = skin_holder().skin->add_constant();
            constant->name.set(name);
            constant->value.set_from_int(PARAMETER::CURRENT, value);
        }
        skin_holder().skin->sort_lists();
    }
    template <typename DIALOG>
    DIALOG* open(TABLE_FILTER& filter) {
        // The dialog refers to the caller's filter, so OK changes that very object. It is created
        // with new and handed to the main area, so tests do not delete it.
        auto* dialog = new DIALOG(filter, attribute_test_handler, ATTRIBUTE_OK_DATA, ATTRIBUTE_CANCEL_DATA);
        open_attribute_dialog = dialog;
        // Showing and two frames come before the return, since click() needs the positions the
        // layout gives.
        wm_area(WM_AREA_MAIN)->add_top_level_object(dialog, false);
        dialog->show();
        frame(2);
        return dialog;
    }
    // Clicks the middle of the object by its present position: x 100 and width 31 give 115. The
    // object has to be laid out and visible; the frames afterwards let the click take effect.
    void click(const WM_SCREEN_OBJECT& object) {
        harness.window().click(object.x + object.width / 2, object.y + object.height / 2);
        harness.window().end_frame();
        frame(3);
    }
    // The nth box (0: first) captioned so.
    static WM_CHECK_BOX* box_of(const ATTRIBUTE_FILTER_DIALOG& dialog, const char* caption, int32_t nth = 0) {
        // The counter goes down at matching captions only, because && stops at the first mismatch.
        // With nth 1 the first "EYE" takes it to 0 and the second one is returned.
        for (WM_CHECK_BOX* box : dialog.attribute_boxes)
            if (std::string(box->label_button->get_text()) == caption && nth-- == 0) return box;
        // Reached when fewer boxes have the caption than nth asks for.
        return nullptr;
    }
    // A click turns the box over, so the same helper unticks a box that is ticked.
    void tick(const ATTRIBUTE_FILTER_DIALOG& dialog, const char* caption, int32_t nth = 0) {
        WM_CHECK_BOX* box = box_of(dialog, caption, nth);
        // Leaves this helper before the null pointer is used; the calling test goes on with the
        // failure recorded.
        ASSERT_NE(box, nullptr) << caption;
        click(*box->tick_button);
    }
    // The captions come in the order of the boxes, not in the order of ticking.
    static std::vector<std::string> ticked(const ATTRIBUTE_FILTER_DIALOG& dialog) {
        std::vector<std::string> captions;
        for (const WM_CHECK_BOX* box : dialog.attribute_boxes)
            if (box->is_checked()) captions.emplace_back(box->label_button->get_text());
        return captions;
    }
    // Picks an operator from the opened list by its text. The value row is rebuilt by the choice,
    // so callers read first_edit and second_edit from the dialog again afterwards.
    void choose_operator(ATTRIBUTE_FILTER_DIALOG& dialog, const char* text) {
        click(*dialog.operator_list);
        WM_FLOATING_MENU* popup = dialog.operator_list->get_popup();
        for (int32_t r = 0; r < popup->get_row_count(); ++r) {
            WM_BUTTON* item = popup->get_item(r);
            // Rows without an item are skipped. After the click the function returns at once and
            // does not go back to the popup.
            if (item != nullptr && std::string(item->get_text()) == text) {
                click(*item);
                frame(2);
                return;
            }
        }
        ADD_FAILURE() << "no operator " << text;
    }
    // Selects the edit's text and types over it (an empty text: deletes it), as the user does: Control+A,
    // then one character a frame.
    void type_into(WM_TEXT_EDIT& edit, const char* text) {
        click(edit);
        // The frame while Control is down lets the edit take the selection; the key is up again
        // before the first character is typed, so that character counts as text.
        harness.window().key_down(VK_LCONTROL);
        harness.window().type_control('a');
        frame();
        harness.window().key_up(VK_LCONTROL);
        frame();
        const std::string typed = text[0] != '\0' ? text : "\b";
        for (char c : typed) {
            harness.window().type_text(std::string(1, c).c_str());
            frame();
        }
        frame();
    }
    // Tests ask this after a click that may have closed the dialog, and use none of its members
    // once it has.
    static bool is_open(const WM_SCREEN_OBJECT* dialog) { return wm_is_top_level_object(dialog); }

    test_support::RECORDING_UI ui_;
    WM_DIALOG_ANIMATION saved_animation_;
    uint8_t saved_loaded_ = 0;
};

TEST_F(AttributeFilterDialogTest, OpensWithTheTestedRatingsTickedAndOkWithoutChangesKeepsTheFilter) {
    TABLE_FILTER filter;
    // CON and Stuff have boxes and open ticked; the age condition between them has none and must
    // keep its place.
    filter.add_condition(attribute_condition(ATTRIBUTE_CON, 40));
    filter.add_condition(attribute_condition(ATTRIBUTE_AGE, 25));
    filter.add_condition(attribute_condition(ATTRIBUTE_STUFF, 60));
    TABLE_FILTER before;
    // A copy of the contents to compare with, since the dialog works on the filter itself.
    before.assign(filter);
    auto* dialog = open<ATTRIBUTE_PLAYER_FILTER_DIALOG>(filter);
    EXPECT_STREQ(dialog->get_title(), "Attribute Filter");
    EXPECT_EQ(dialog->width, 800);
    EXPECT_EQ(dialog->height, 500);
    ASSERT_EQ(dialog->attribute_boxes.size(), 59u);
    // Four columns of 15, in list order: "EYE" and "K's" lead the first column.
    EXPECT_EQ(dialog->attribute_grid->column_count, 4);
    EXPECT_EQ(dialog->attribute_grid->get_cell(0, 0), box_of(*dialog, "EYE"));
    // The boxes run down the columns: the last of 59 has index 58, which is 3 full columns of 15
    // and row 13 of the fourth.
    EXPECT_EQ(dialog->attribute_grid->get_cell(13, 3), dialog->attribute_boxes.back());
    EXPECT_EQ(ticked(*dialog), (std::vector<std::string>{"CON", "Stuff"}));
    // The value row starts at "Is At Least" 15.
    EXPECT_STREQ(dialog->operator_list->get_text(), "Is At Least");
    EXPECT_STREQ(dialog->first_edit->get_text(), "15");
    EXPECT_EQ(dialog->second_edit, nullptr);

    click(*dialog->button_of_kind(BUTTON_POSITIVE));
    EXPECT_EQ(attribute_results,
              (std::vector<std::pair<intptr_t, int32_t>>{{ATTRIBUTE_OK_DATA, ATTRIBUTE_FILTER_OK}}));
    EXPECT_FALSE(is_open(dialog));
    EXPECT_TRUE(filter.is_equal(before));
}

TEST_F(AttributeFilterDialogTest, TickedRatingsGetConditionsInListOrderTheFirstInTheBlankRowsPlace) {
    TABLE_FILTER filter;
    filter.add_condition(TABLE_FILTER_CONDITION());  // the filter dialog's blank row
    auto* dialog = open<ATTRIBUTE_PLAYER_FILTER_DIALOG>(filter);
    // Ticked in the other order: the list's order decides.
    tick(*dialog, "GAP Pot");
    tick(*dialog, "POW");
    click(*dialog->button_of_kind(BUTTON_POSITIVE));
    EXPECT_FALSE(is_open(dialog));
    // Two conditions and not three: the first takes over the blank row and the second is appended.
    // The numbers are the value row's "Is At Least" 15, no second number (-1), enabled, not joined
    // by "or".
    EXPECT_EQ(condition_fields(filter), (std::vector<std::vector<double>>{
                                            {ATTRIBUTE_POW, FILTER_OPERATOR_IS_AT_LEAST, 15, -1, 1, 0},
                                            {ATTRIBUTE_GAP_POT, FILTER_OPERATOR_IS_AT_LEAST, 15, -1, 1, 0}}));
    EXPECT_TRUE(ui_.errors.empty());
}

TEST_F(AttributeFilterDialogTest, IsBetweenTakesTwoNumbersThatARebuiltRowShowsAgain) {
    TABLE_FILTER filter;
    auto* dialog = open<ATTRIBUTE_PLAYER_FILTER_DIALOG>(filter);
    choose_operator(*dialog, "Is Between");
    EXPECT_EQ(dialog->value_condition.type, FILTER_OPERATOR_IS_BETWEEN);
    // ASSERT, since the lines below use the edit through its pointer; it exists only while the
    // operator takes two numbers.
    ASSERT_NE(dialog->second_edit, nullptr);
    EXPECT_STREQ(dialog->second_edit->get_text(), "");
    type_into(*dialog->first_edit, "10");
    type_into(*dialog->second_edit, "18");
    // Typing is enough to store both numbers in value_condition; OK is not needed for that.
    EXPECT_EQ(dialog->value_condition.value, 10.0);
    EXPECT_EQ(dialog->value_condition.secondary_value, 18.0);

    // Another operator and back: the second edit shows the stored number.
    choose_operator(*dialog, "Is");
    // "Is" takes one number, so the second edit goes away, while its 18 stays in value_condition
    // for the way back.
    EXPECT_EQ(dialog->second_edit, nullptr);
    choose_operator(*dialog, "Is Between");
    ASSERT_NE(dialog->second_edit, nullptr);
    EXPECT_STREQ(dialog->first_edit->get_text(), "10");
    EXPECT_STREQ(dialog->second_edit->get_text(), "18");

    tick(*dialog, "Speed");
    click(*dialog->button_of_kind(BUTTON_POSITIVE));
    EXPECT_EQ(
        condition_fields(filter),
        (std::vector<std::vector<double>>{{ATTRIBUTE_SPEED, FILTER_OPERATOR_IS_BETWEEN, 10, 18, 1, 0}}));
}

TEST_F(AttributeFilterDialogTest, NumberEditsReadTheNumberTheTextBeginsWith) {
    struct CASE {
        bool coach;
        const char* typed;
        double value;
    };
    // The player dialog reads decimals, so "7.5" is 7.5; the coach dialog reads whole numbers, so
    // "7.9" is 7. Blanks in front are skipped, "12abc" stops at the letters, and "x3" does not
    // begin with a number and gives 0.
    const CASE cases[] = {{false, "12abc", 12.0}, {false, "", 0.0},  {false, "7.5", 7.5},
                          {true, "7.9", 7.0},     {true, "x3", 0.0}, {true, "42", 42.0},
                          {false, " 9", 9.0},     {true, " 9", 9.0}};
    for (const CASE& c : cases) {
        TABLE_FILTER filter;
        // The two calls return pointers to different classes; converting one to the base class
        // gives the conditional expression a common type.
        ATTRIBUTE_FILTER_DIALOG* dialog =
            c.coach ? static_cast<ATTRIBUTE_FILTER_DIALOG*>(open<ATTRIBUTE_COACH_FILTER_DIALOG>(filter))
                    : open<ATTRIBUTE_PLAYER_FILTER_DIALOG>(filter);
        type_into(*dialog->first_edit, c.typed);
        EXPECT_EQ(dialog->value_condition.value, c.value) << c.typed << (c.coach ? " (coach)" : "");
        // Cancel closes the dialog, so the next case does not open its own above it.
        click(*dialog->button_of_kind(BUTTON_NEGATIVE));
        EXPECT_FALSE(is_open(dialog));
    }
}

TEST_F(AttributeFilterDialogTest, UntickingAndClearRemoveTheConditionsOfTheTestedRatingsOnly) {
    // Each box that was ticked at opening removes the first condition on its attribute: the second "CON"
    // stays, and so does what the dialog does not offer.
    struct CASE {
        const char* name;
        bool clear;
        std::vector<std::vector<double>> left;
    };
    const std::vector<CASE> cases = {
        {"untick CON",
         false,
         {{ATTRIBUTE_AGE, FILTER_OPERATOR_IS_AT_LEAST, 25, -1, 1, 0},
          {ATTRIBUTE_STUFF, FILTER_OPERATOR_IS_AT_LEAST, 60, -1, 1, 0},
          {ATTRIBUTE_CON, FILTER_OPERATOR_IS_AT_LEAST, 30, -1, 1, 0}}},
        {"clear",
         true,
         {{ATTRIBUTE_AGE, FILTER_OPERATOR_IS_AT_LEAST, 25, -1, 1, 0},
          {ATTRIBUTE_CON, FILTER_OPERATOR_IS_AT_LEAST, 30, -1, 1, 0}}},
    };
    for (const CASE& c : cases) {
        TABLE_FILTER filter;
        // Traced: unticking CON removes the 20 and leaves 25, 60 and 30 in order; clearing also
        // removes the 60 of Stuff, leaving 25 and 30.
        filter.add_condition(attribute_condition(ATTRIBUTE_CON, 20));
        filter.add_condition(attribute_condition(ATTRIBUTE_AGE, 25));
        filter.add_condition(attribute_condition(ATTRIBUTE_STUFF, 60));
        filter.add_condition(attribute_condition(ATTRIBUTE_CON, 30));
        auto* dialog = open<ATTRIBUTE_PLAYER_FILTER_DIALOG>(filter);
        if (c.clear) {
            click(*dialog->clear_button);
            EXPECT_TRUE(ticked(*dialog).empty()) << c.name;
        } else {
            tick(*dialog, "CON");
        }
        click(*dialog->button_of_kind(BUTTON_POSITIVE));
        EXPECT_FALSE(is_open(dialog)) << c.name;
        EXPECT_EQ(condition_fields(filter), c.left) << c.name;
        EXPECT_TRUE(ui_.errors.empty()) << c.name;
    }
}

TEST_F(AttributeFilterDialogTest, TheTwoBoxesOfEyeAddTwoConditionsAndUntickedTogetherRemoveOne) {
    TABLE_FILTER fresh;
    auto* dialog = open<ATTRIBUTE_PLAYER_FILTER_DIALOG>(fresh);
    // The list offers EYE twice under one caption and one id. Both boxes count as newly ticked, so
    // OK adds a condition for each.
    tick(*dialog, "EYE", 0);
    tick(*dialog, "EYE", 1);
    click(*dialog->button_of_kind(BUTTON_POSITIVE));
    EXPECT_EQ(condition_fields(fresh),
              (std::vector<std::vector<double>>{{ATTRIBUTE_EYE, FILTER_OPERATOR_IS_AT_LEAST, 15, -1, 1, 0},
                                                {ATTRIBUTE_EYE, FILTER_OPERATOR_IS_AT_LEAST, 15, -1, 1, 0}}));

    // One condition on EYE shows both boxes ticked; unticking both removes it without a failure.
    TABLE_FILTER once;
    once.add_condition(attribute_condition(ATTRIBUTE_EYE, 50));
    once.add_condition(attribute_condition(ATTRIBUTE_AGE, 30));
    auto* again = open<ATTRIBUTE_PLAYER_FILTER_DIALOG>(once);
    EXPECT_EQ(ticked(*again), (std::vector<std::string>{"EYE", "EYE"}));
    // The first box removes the one condition and the second finds none left. That must not be
    // taken for the failure tested below, because the condition was there when OK began.
    tick(*again, "EYE", 0);
    tick(*again, "EYE", 1);
    click(*again->button_of_kind(BUTTON_POSITIVE));
    EXPECT_FALSE(is_open(again));
    EXPECT_TRUE(ui_.errors.empty());
    EXPECT_EQ(condition_fields(once),
              (std::vector<std::vector<double>>{{ATTRIBUTE_AGE, FILTER_OPERATOR_IS_AT_LEAST, 30, -1, 1, 0}}));
}

TEST_F(AttributeFilterDialogTest, OkThatFindsNoConditionToRemoveReportsAndKeepsTheDialogOpen) {
    TABLE_FILTER filter;
    filter.add_condition(attribute_condition(ATTRIBUTE_CON, 20));
    auto* dialog = open<ATTRIBUTE_PLAYER_FILTER_DIALOG>(filter);
    // The box was ticked at opening, so this unticks it and OK has a condition to remove.
    tick(*dialog, "CON");
    // The filter changed behind the dialog's back.
    filter.remove_condition(0);
    // action_changes() finds no condition on CON and returns false, so the handler answers 0 and
    // the dialog stays open.
    click(*dialog->button_of_kind(BUTTON_POSITIVE));
    EXPECT_TRUE(is_open(dialog));
    EXPECT_EQ(ui_.errors, (std::vector<std::string>{
                              "ATTRIBUTE_PLAYER_FILTER_DIALOG::action_changes - unable to find condition"}));
}

TEST_F(AttributeFilterDialogTest, CancelChangesNothing) {
    TABLE_FILTER filter;
    filter.add_condition(attribute_condition(ATTRIBUTE_CON, 20));
    auto* dialog = open<ATTRIBUTE_PLAYER_FILTER_DIALOG>(filter);
    // One box is unticked and one newly ticked, so both a removal and an addition would show in
    // the filter if Cancel applied them.
    tick(*dialog, "CON");
    tick(*dialog, "POW");
    click(*dialog->button_of_kind(BUTTON_NEGATIVE));
    EXPECT_EQ(attribute_results,
              (std::vector<std::pair<intptr_t, int32_t>>{{ATTRIBUTE_CANCEL_DATA, ATTRIBUTE_FILTER_CANCEL}}));
    EXPECT_FALSE(is_open(dialog));
    EXPECT_EQ(condition_fields(filter),
              (std::vector<std::vector<double>>{{ATTRIBUTE_CON, FILTER_OPERATOR_IS_AT_LEAST, 20, -1, 1, 0}}));
}

TEST_F(AttributeFilterDialogTest, TheCoachDialogTakesItsLayoutFromTheSkinAndSurvivesASkinWithout) {
    struct CASE {
        const char* name;
        std::vector<std::pair<const char*, int32_t>> constants;
        int32_t width;
        int32_t height;
        int32_t columns;
        int32_t rows_shown;
        int32_t last_column;  // grid place of the last of the 14 boxes
        int32_t last_row;
    };
    // The coach dialog takes its size from constants named after the player dialog and its grid
    // from its own. Its 14 boxes run down the columns. With 3 columns of 8, index 13 is column 1,
    // row 5. When columns times rows is too small, the columns grow: 2 by 3 gives 6 places, so 7
    // rows are needed and the last box is in column 1, row 6.
    const std::vector<CASE> cases = {
        {"skin layout",
         {{"ATTRIBUTE_PLAYER_FILTER_DIALOG_WIDTH", 640},
          {"ATTRIBUTE_PLAYER_FILTER_DIALOG_HEIGHT", 420},
          {"ATTRIBUTE_COACH_FILTER_DIALOG_NUMBER_OF_COLUMNS", 3},
          {"ATTRIBUTE_COACH_FILTER_DIALOG_NUMBER_OF_ROWS", 8}},
         640,
         420,
         3,
         8,
         1,
         5},
        {"no constants", {}, 800, 500, 1, 1, 0, 13},
        {"too few places",
         {{"ATTRIBUTE_COACH_FILTER_DIALOG_NUMBER_OF_COLUMNS", 2},
          {"ATTRIBUTE_COACH_FILTER_DIALOG_NUMBER_OF_ROWS", 3}},
         800,
         500,
         2,
         3,
         1,
         6},
    };
    for (const CASE& c : cases) {
        // Starts from an empty skin in each case; otherwise the constants of the case before would
        // still count in "no constants".
        skin_holder().skin->reset();
        add_dialog_constants();
        add_constants(c.constants);
        TABLE_FILTER filter;
        filter.add_condition(attribute_condition(1301, 70));
        auto* dialog = open<ATTRIBUTE_COACH_FILTER_DIALOG>(filter);
        EXPECT_EQ(dialog->width, c.width) << c.name;
        EXPECT_EQ(dialog->height, c.height) << c.name;
        EXPECT_EQ(dialog->attribute_grid->column_count, c.columns) << c.name;
        // The rows shown stay as the skin gives them even when the grid holds more rows than that.
        EXPECT_EQ(dialog->attribute_grid->rows_per_page, c.rows_shown) << c.name;
        ASSERT_EQ(dialog->attribute_boxes.size(), 14u) << c.name;
        EXPECT_EQ(dialog->attribute_grid->get_cell(c.last_row, c.last_column), dialog->attribute_boxes.back())
            << c.name;
        EXPECT_EQ(ticked(*dialog), (std::vector<std::string>{"Teach Hitting"})) << c.name;
        tick(*dialog, "Scout Majors");
        click(*dialog->button_of_kind(BUTTON_POSITIVE));
        EXPECT_FALSE(is_open(dialog)) << c.name;
        // The condition that was there keeps its place and its 70, since its box was left ticked.
        // "Scout Majors" is appended with the value row's 15, even though its id is the lower one.
        EXPECT_EQ(condition_fields(filter),
                  (std::vector<std::vector<double>>{{1301, FILTER_OPERATOR_IS_AT_LEAST, 70, -1, 1, 0},
                                                    {1201, FILTER_OPERATOR_IS_AT_LEAST, 15, -1, 1, 0}}))
            << c.name;
    }
}

}  // namespace
