// Tests of the player and coach filter dialogs, driven through the toolkit's input on a table of a few
// player columns: the rows a filter opens with, the controls each attribute gets, adding, deleting and
// joining rows, the presets, importing, the numbers typed and shown, the choices stored, applying the
// filter, any number of rows and saved filters, a rebuild that fails, F1 and the attribute dialog seam.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../framework/ui_test_fixture.h"
#include "dialogs/filter_dialogs.h"
#include "framework/dialog_base.h"
#include "framework/table.h"
#include "framework/wexo_style_sets.h"
#include "model/world/world.h"
#include "mytools/display_units.h"
#include "mytools/ui_services.h"
#include "mytools/utility_functions.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/input_keys.h"


namespace {

using ui_test::UI_TEST;

// Holds the text of the error boxes in the order they were raised, so a test can compare a whole
// chain of messages. It is global because the services object below writes to it while test bodies
// read it. SetUp empties it, so a test sees none of the previous test's errors.
std::vector<std::string> filter_dialog_errors;

// Replaces the error box with an entry in the list above, which keeps a failing dialog from
// putting a box over the controls under test. The second argument is dropped, so tests can check
// the message but not what came with it.
class FILTER_DIALOG_TEST_SERVICES : public QUIET_UI_SERVICES {
public:
    void error_box(const char* text, const char*) override { filter_dialog_errors.emplace_back(text); }
};

// A player list of a few columns; Age and CON are hidden.
const TABLE_COLUMN_ENTRY filter_dialog_columns[] = {
    {"Name", "Name", "", 4, -1, 0, 0, 1, 0, -1, 1},
    {"Age", "Age", "", 7, -1, 0, 0, 0, 1, -1, 1},
    {"Height", "Ht", "", 10, -1, 0, 0, 1, 2, -1, 1},
    {"Weight", "Wt", "", 11, -1, 0, 0, 1, 3, -1, 1},
    {"Position", "Pos", "", 16, -1, 0, 0, 1, 4, -1, 1},
    {"Role", "Role", "", 17, -1, 0, 0, 1, 5, -1, 1},
    {"CON", "CON", "", 101, -1, 0, 0, 0, 6, -1, 1},
    {"HR", "HR", "", 511, -1, 0, 0, 1, 7, -1, 1},
    {"AVG", "AVG", "", 526, -1, 0, 0, 1, 8, -1, 1},
    {"ERA", "ERA", "", 634, -1, 0, 0, 1, 9, -1, 1},
    {"Experience", "Exp", "", 1101, -1, 0, 0, 1, 10, -1, 1},
    {nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Note the argument order: the join flag comes before the second bound. "Between 27.9 and 30" is
// therefore written as value 27.9, logical_or 0, secondary 30. A secondary of -1 means no number,
// which an edit shows as empty text. The condition starts enabled, unlike the blank row a dialog
// makes for itself.
void add_test_condition(TABLE_FILTER& filter, int16_t id, uint8_t type, double value, uint8_t logical_or = 0,
                        double secondary = -1.0) {
    TABLE_FILTER_CONDITION c;
    c.id = id;
    c.type = type;
    c.value = value;
    c.secondary_value = secondary;
    c.enabled = 1;
    c.logical_or = logical_or;
    filter.add_condition(c);
}

// A fake attribute dialog: its "OK" adds "POW" at least 15 to the filter it was opened on.
TABLE_FILTER* attribute_dialog_filter = nullptr;
// Decides what the fake's "OK" reports. SetUp puts it back to true, so a test that sets it to
// false cannot affect the next one.
bool attribute_dialog_succeeds = true;

// Keeps the address of the filter, not a copy, because the condition is added later, when "OK" is
// actioned. The two buttons carry the result codes the filter dialog expects, and the callback is
// passed on unchanged, so the presses come back to the dialog that opened this one.
DIALOG_BASE* open_fake_attribute_dialog(bool, TABLE_FILTER& filter, WM_CALLBACK callback) {
    attribute_dialog_filter = &filter;
    return new DIALOG_BASE(
        skin_holder(), -1, -1, 300, 200, "Attribute Filter",
        BUTTON_CHOICE{"OK", 0, static_cast<int32_t>(FILTER_DIALOG_ATTRIBUTES_OK), BUTTON_POSITIVE},
        BUTTON_CHOICE{"Cancel", 0, static_cast<int32_t>(FILTER_DIALOG_ATTRIBUTES_CANCEL), BUTTON_NEGATIVE},
        callback);
}

// Fails before touching the filter, so a refused "OK" leaves the conditions as they were. On
// success it changes the filter dialog's own filter through the recorded pointer, so the opener
// must have run first.
bool action_fake_attribute_dialog(DIALOG_BASE*) {
    if (!attribute_dialog_succeeds) return false;
    TABLE_FILTER_CONDITION pow;
    pow.id = 103;
    pow.type = FILTER_OPERATOR_IS_AT_LEAST;
    pow.value = 15;
    pow.enabled = 1;
    attribute_dialog_filter->add_condition(pow);
    return true;
}

// The table's owner fills no rows: the dialogs never show them.
void filter_dialog_test_owner(TABLE*, int32_t, int32_t, int32_t, intptr_t, DATA_FILE*, WM_MENU*) {}

class FilterDialogTest : public UI_TEST {
protected:
    // Prepares the globals the dialogs read, saving the old animation, loaded flag, colours and
    // units before a test can change them; TearDown puts them back. The table comes last, once the
    // skin constants and services are in place.
    void SetUp() override {
        UI_TEST::SetUp();
        saved_animation_ = wm_dialog_default_animation;
        // Without an animation, opening and closing need no waiting: the tests look at the result
        // after just two or three frames.
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        saved_loaded_ = skin_holder().loaded;
        skin_holder().loaded = 1;
        add_dialog_constants();
        // The two sizes the player dialog is laid out with. The clicks in these tests aim at real
        // positions, so the dialog needs a real width and height.
        const std::pair<const char*, int32_t> sizes[] = {{"PLAYER_FILTER_DIALOG_WIDTH", 760},
                                                         {"PLAYER_FILTER_DIALOG_HEIGHT", 480}};
        for (const auto& [name, value] : sizes) {
            WM_PTM_CONSTANT_INFO* constant = skin_holder().skin->add_constant();
            constant->name.set(name);
            constant->value.set_from_int(PARAMETER::CURRENT, value);
        }
        // add_constant hands out an entry that gets its name only afterwards, so the lists can be
        // put in order only after the loop has named both.
        skin_holder().skin->sort_lists();
        // The Or groups' looks told apart from the plain ones.
        saved_readout_colour_ = ss_dialog_list_box_readout_highlighted.bg_colour;
        saved_edit_colour_ = ss_dialog_text_edit_highlighted.bg_colour;
        ss_dialog_list_box_readout_highlighted.bg_colour = HIGHLIGHT;
        ss_dialog_text_edit_highlighted.bg_colour = HIGHLIGHT;
        // Several tests switch units, and one sets the height unit to an invalid number, so both
        // are remembered for TearDown.
        saved_height_unit_ = get_height_unit();
        saved_weight_unit_ = get_weight_unit();
        filter_dialog_errors.clear();
        install_ui_services(&services_);
        // Starts each test with no attribute dialog installed; the attributes test first checks
        // that its button then opens nothing.
        set_attribute_filter_dialog_opener(nullptr, nullptr);
        attribute_dialog_succeeds = true;
        TABLE_VIEW view(filter_dialog_columns, nullptr, "Default");
        table = new TABLE(0, 0, 599, 399, view, filter_dialog_test_owner, 0, TABLE_NO_FIRST_FILL, -1, nullptr,
                          nullptr, nullptr);
    }
    // Undoes SetUp. The table goes while the test's services are still installed, and the services
    // are uninstalled before the fixture that holds them is destroyed. The base class, set up
    // first, is torn down last.
    void TearDown() override {
        delete table;
        reset_attribute_filter_dialog_opener();
        install_ui_services(nullptr);
        set_height_unit(saved_height_unit_);
        set_weight_unit(saved_weight_unit_);
        ss_dialog_list_box_readout_highlighted.bg_colour = saved_readout_colour_;
        ss_dialog_text_edit_highlighted.bg_colour = saved_edit_colour_;
        skin_holder().loaded = saved_loaded_;
        wm_dialog_default_animation = saved_animation_;
        UI_TEST::TearDown();
    }

    // Stands in for the list panel that opens the dialog: "OK" applies the changes and closes the dialog
    // when they took, "Cancel" closes it.
    static int32_t opener_result(WM_SCREEN_OBJECT*, intptr_t data, intptr_t code) {
        // The data is the dialog's own address, stored by open_dialog in ok_data and cancel_data.
        // A result of 4 closes the dialog and 0 keeps it open, so an "OK" whose changes fail
        // leaves the user's rows on the screen.
        auto* opened = reinterpret_cast<FILTER_DIALOG*>(data);
        if (code == FILTER_DIALOG::RESULT_OK) return opened->action_changes() ? 4 : 0;
        return 4;
    }
    // Opens a dialog on the fixture's table and runs two frames so that its rows exist when it
    // returns. Conditions and saved filters a test wants to see at opening must be in the table
    // before this call, since the dialog edits a filter of its own.
    FILTER_DIALOG* open_dialog(bool coach = false, uint8_t options = 0) {
        if (coach)
            dialog = new COACH_FILTER_DIALOG(*table, options, opener_result, 0, 0);
        else
            dialog = new PLAYER_FILTER_DIALOG(*table, options, opener_result, 0, 0);
        // Set after construction, because the address that opener_result needs is not known until
        // the dialog exists.
        dialog->ok_data = dialog->cancel_data = reinterpret_cast<intptr_t>(dialog);
        wm_area(WM_AREA_MAIN)->add_top_level_object(dialog, false);
        dialog->show();
        frame(2);
        return dialog;
    }
    // Asks the toolkit's list of top-level objects instead of the dialog, since after "OK" or
    // "Cancel" the dialog itself may be gone.
    bool dialog_open() const { return wm_is_top_level_object(dialog); }

    // The columns of a row are: 0 the tick, 1 And/Or, 2 the attribute, 3 the operator, 4 the
    // value, 5 "-" and 6 "+". An empty cell gives null, which the tests use to check that a
    // control is absent.
    WM_SCREEN_OBJECT* cell(int32_t row, int32_t column) const {
        return dialog->condition_grid->get_cell(row, column);
    }
    // Gives null both for an empty cell and for a control of another kind, so a non-null result
    // also proves the kind.
    WM_LIST_BOX* list_box(int32_t row, int32_t column) const {
        return dynamic_cast<WM_LIST_BOX*>(cell(row, column));
    }
    // The first or second control of a row's value column (the second only with "Is Between").
    WM_SCREEN_OBJECT* value_control(int32_t row, int32_t part) const {
        // With "Is Between" the value cell holds a small grid: the first control in column 0, the
        // word "and" in column 1 and the second control in column 2. Part 1 therefore maps to
        // column 2. Otherwise the cell is the control itself and there is no second part.
        WM_SCREEN_OBJECT* value = cell(row, 4);
        if (auto* pair = dynamic_cast<WM_GRID*>(value)) return pair->get_cell(0, part == 0 ? 0 : 2);
        return part == 0 ? value : nullptr;
    }
    // Together with value_box this tells a typed value from a chosen one: for the same cell, the
    // function of the wrong kind returns null.
    WM_TEXT_EDIT* value_edit(int32_t row, int32_t part = 0) const {
        return dynamic_cast<WM_TEXT_EDIT*>(value_control(row, part));
    }
    WM_LIST_BOX* value_box(int32_t row, int32_t part = 0) const {
        return dynamic_cast<WM_LIST_BOX*>(value_control(row, part));
    }
    // Reads the filter being edited in the dialog, not the table's current filter. The index must
    // be below the condition count, as the pointer is dereferenced unchecked.
    const TABLE_FILTER_CONDITION& condition(int32_t i) const { return *dialog->filter.get_condition(i); }
    std::string attribute_shown(int32_t row) const {
        WM_LIST_BOX* box = list_box(row, 2);
        return box != nullptr ? box->get_text() : "<none>";
    }

    // Chooses the item with the text as the user does (the box reports the change at its next frame).
    void choose(WM_LIST_BOX* box, const char* text) {
        // A fatal assertion in a helper leaves the helper only; the test body carries on. It also
        // requires the helper to return void.
        ASSERT_NE(box, nullptr) << text;
        // Takes the first item whose text matches exactly. The comparison goes through std::string
        // so that characters are compared, not pointers.
        for (int32_t r = 0; r < box->item_count; ++r) {
            if (std::string(box->get_popup()->get_item(r)->get_text()) == text) {
                box->select_index(r, false);
                // The change is reported a frame after the selection, and the row may then be
                // rebuilt. Controls fetched before this call may no longer be the ones on the
                // screen, which is why the tests look them up again each time.
                frame(3);
                return;
            }
        }
        FAIL() << "no item " << text;
    }
    void click_on(WM_SCREEN_OBJECT* object) {
        ASSERT_NE(object, nullptr);
        // Runs a frame before reading the position, so that rows moved by an earlier change are
        // measured where they now stand.
        frame();
        const int32_t x = object->x + object->width / 2;
        const int32_t y = object->y + object->height / 2;
        // The pointer rests on the object for a frame before the press, as a real mouse would. The
        // target is the middle: x 100 and width 40 give 120.
        harness.window().move(x, y);
        frame();
        harness.window().click(x, y);
        frame(3);
    }
    // A row's tick, as its click reports it (in the scripted window a first click on a check box inside a
    // grid row can be lost, depending on the frames' timing).
    void tick(int32_t row) {
        static_cast<WM_CHECK_BOX*>(cell(row, 0))->tick_button->fire_callback();
        frame(2);
    }
    // Replaces the whole text: what is there is selected and deleted before the typing starts.
    // With an empty string only the deletion happens, which is how a test empties an edit.
    void type_into(WM_TEXT_EDIT* edit, const char* text) {
        ASSERT_NE(edit, nullptr);
        edit->take_focus();
        edit->select_all();
        harness.window().tap_key(VK_DELETE);
        frame();
        // One character a frame, as a user types.
        for (const char* c = text; *c != '\0'; ++c) {
            // Builds a one-character string, because type_text takes a terminated text and not a
            // single character.
            harness.window().type_text(std::string(1, *c).c_str());
            frame();
        }
        frame(2);
    }
    // A menu's item by its text.
    WM_BUTTON* menu_item(WM_MENU* menu, const char* text) {
        // Null items are skipped. A text that is not found gives null, which the coach test uses
        // to prove that a player preset is not offered.
        for (int32_t r = 0; r < menu->get_popup()->get_row_count(); ++r) {
            WM_BUTTON* item = menu->get_popup()->get_item(r);
            if (item != nullptr && std::string(item->get_text()) == text) return item;
        }
        return nullptr;
    }
    void pick_from_menu(WM_MENU* menu, const char* text) {
        WM_BUTTON* item = menu_item(menu, text);
        ASSERT_NE(item, nullptr) << text;
        // Fires the item's callback without opening the menu, so the choice does not depend on
        // where the popup is or whether it is visible. The import test covers the route by mouse.
        item->fire_callback();
        frame(3);
    }
    // Acknowledges the newest box on the screen.
    void close_newest_box() {
        // Requires the top box to be one of the dialog classes; anything else ends the helper here
        // before a button is looked for.
        auto* box = dynamic_cast<DIALOG_BASE*>(wm_newest_visible_top_level());
        ASSERT_NE(box, nullptr);
        click_on(box->button_of_kind(BUTTON_ACKNOWLEDGE));
        frame(2);
    }
    // The newest box or dialog on the screen has that title.
    static std::string newest_title() {
        // An empty title means that the newest top-level object is not a dialog, or that there is
        // none.
        auto* newest = dynamic_cast<WM_DIALOG*>(wm_newest_visible_top_level());
        return newest != nullptr ? newest->get_title() : "";
    }

    // One colour given to both highlighted styles, so the same comparison works for list boxes and
    // text edits. The tests also check that plain rows differ from it, so no plain style may use
    // it.
    static constexpr uint32_t HIGHLIGHT = 0xFF12AB34u;
    // Owned by the fixture and deleted in TearDown.
    TABLE* table = nullptr;
    // The dialog opened last. A test that opens a second one overwrites this pointer, so the first
    // must be closed by then.
    FILTER_DIALOG* dialog = nullptr;
    FILTER_DIALOG_TEST_SERVICES services_;
    WM_DIALOG_ANIMATION saved_animation_;
    uint8_t saved_loaded_ = 0;
    uint32_t saved_readout_colour_ = 0;
    uint32_t saved_edit_colour_ = 0;
    uint8_t saved_height_unit_ = 0;
    uint8_t saved_weight_unit_ = 0;
};

// --- Rows and their controls ------------------------------------------------------------------------

TEST_F(FilterDialogTest, AFilterlessTableOpensWithOneBlankRowAndNoImport) {
    open_dialog();
    EXPECT_EQ(dialog->get_title(), std::string("Player Filter"));
    ASSERT_EQ(dialog->filter.get_condition_count(), 1);
    // The blank row is a real condition with id -1, no operator and the tick off. The count is
    // therefore 1 and not 0, even though the table's filter is empty.
    EXPECT_EQ(condition(0).id, -1);
    EXPECT_EQ(condition(0).type, FILTER_OPERATOR_UNCHOSEN);
    EXPECT_EQ(condition(0).enabled, 0);
    ASSERT_NE(cell(0, 0), nullptr);
    EXPECT_FALSE(static_cast<WM_CHECK_BOX*>(cell(0, 0))->is_checked());
    EXPECT_EQ(cell(0, 1), nullptr);  // the first row has no And/Or
    EXPECT_EQ(attribute_shown(0), "");
    EXPECT_EQ(cell(0, 3), nullptr);
    EXPECT_EQ(cell(0, 4), nullptr);
    EXPECT_NE(cell(0, 5), nullptr);
    EXPECT_NE(cell(0, 6), nullptr);
    // The table has no saved filters, so there is nothing to import; one saved filter is enough to
    // enable the menu.
    EXPECT_EQ(dialog->import_menu->enabled, 0);
    EXPECT_EQ(dialog->attributes_button, nullptr);
    // Pins the length of the player attribute list, so adding or removing an attribute means
    // changing this number. The coach list has its own count.
    EXPECT_EQ(list_box(0, 2)->item_count, 97);
}

TEST_F(FilterDialogTest, AnAttributeChoosesItsDefaultOperatorAndValueControls) {
    open_dialog();
    choose(list_box(0, 2), "Age");
    EXPECT_EQ(condition(0).id, 7);
    EXPECT_EQ(condition(0).type, FILTER_OPERATOR_IS_BETWEEN);
    // Choosing an attribute also switches the row on, which had opened with enabled 0.
    EXPECT_EQ(condition(0).enabled, 1);
    EXPECT_TRUE(static_cast<WM_CHECK_BOX*>(cell(0, 0))->is_checked());
    EXPECT_STREQ(list_box(0, 3)->get_text(), "Is Between");
    ASSERT_NE(value_edit(0, 0), nullptr);
    ASSERT_NE(value_edit(0, 1), nullptr);
    EXPECT_STREQ(value_edit(0, 0)->get_text(), "");
    EXPECT_STREQ(value_edit(0, 1)->get_text(), "");
    auto* and_label = dynamic_cast<WM_SCRIPT*>(static_cast<WM_GRID*>(cell(0, 4))->get_cell(0, 1));
    ASSERT_NE(and_label, nullptr);
    EXPECT_STREQ(and_label->get_text(), "and");

    // Moving from "Is Between" to "Is At Least" must swap the pair of edits for a single one, so
    // the value cell may no longer be a grid.
    choose(list_box(0, 2), "Batting HR");
    EXPECT_EQ(condition(0).id, 511);
    EXPECT_EQ(condition(0).type, FILTER_OPERATOR_IS_AT_LEAST);
    EXPECT_STREQ(list_box(0, 3)->get_text(), "Is At Least");
    EXPECT_NE(value_edit(0, 0), nullptr);
    EXPECT_EQ(dynamic_cast<WM_GRID*>(cell(0, 4)), nullptr);
    EXPECT_EQ(list_box(0, 3)->item_count, 5);

    // A text attribute takes a text edit, the operator list of texts, and a typed text.
    choose(list_box(0, 2), "Last Name");
    EXPECT_STREQ(list_box(0, 3)->get_text(), "Is");
    type_into(value_edit(0), "Smi");
    EXPECT_STREQ(condition(0).string, "Smi");
    // The typed text goes to the condition's string; the number stays at -1, meaning not set.
    EXPECT_EQ(condition(0).value, -1.0);
    choose(list_box(0, 3), "Ends With");
    EXPECT_EQ(condition(0).type, FILTER_OPERATOR_ENDS_WITH);
    EXPECT_STREQ(value_edit(0)->get_text(), "Smi");  // the rebuilt row shows the stored text
}

TEST_F(FilterDialogTest, OrOnARowHighlightsItsGroupAndTheTickTurnsARowOff) {
    add_test_condition(table->current_filter, 4, FILTER_OPERATOR_CONTAINS, -1);
    add_test_condition(table->current_filter, 511, FILTER_OPERATOR_IS_AT_LEAST, 20);
    add_test_condition(table->current_filter, 526, FILTER_OPERATOR_IS_AT_LEAST, 0.3);
    open_dialog();
    EXPECT_NE(list_box(0, 2)->background_colour, HIGHLIGHT);
    // "Or" joins a row to the one above it. With Or on row 1, rows 0 and 1 form a group and both
    // are highlighted, while row 2 is joined by And and stays plain.
    choose(list_box(1, 1), "Or");
    EXPECT_EQ(condition(1).logical_or, 1);
    EXPECT_EQ(list_box(0, 2)->background_colour, HIGHLIGHT);
    EXPECT_EQ(list_box(1, 2)->background_colour, HIGHLIGHT);
    EXPECT_EQ(list_box(1, 1)->background_colour, HIGHLIGHT);
    EXPECT_EQ(value_edit(1)->background_colour, HIGHLIGHT);
    EXPECT_NE(list_box(2, 2)->background_colour, HIGHLIGHT);
    EXPECT_NE(list_box(2, 1)->background_colour, HIGHLIGHT);  // And: the join box itself stays plain

    // Ticking twice goes from on to off and back to on, which shows that the tick toggles the
    // condition and does not remove it.
    tick(2);
    EXPECT_EQ(condition(2).enabled, 0);
    tick(2);
    EXPECT_EQ(condition(2).enabled, 1);
}

TEST_F(FilterDialogTest, PlusAndMinusInsertAndRemoveRowsThatKeepTheirControls) {
    add_test_condition(table->current_filter, 4, FILTER_OPERATOR_CONTAINS, -1);
    add_test_condition(table->current_filter, 511, FILTER_OPERATOR_IS_AT_LEAST, 20);
    add_test_condition(table->current_filter, 634, FILTER_OPERATOR_IS_BELOW, 3.5);
    open_dialog();
    // The new row goes below the one clicked: the order becomes name, home runs, blank, ERA. The
    // ERA row moves from 2 to 3 and must keep its own value text.
    click_on(cell(1, 6));  // "+" on the middle row
    ASSERT_EQ(dialog->filter.get_condition_count(), 4);
    EXPECT_EQ(condition(2).id, -1);
    EXPECT_EQ(attribute_shown(2), "");
    EXPECT_EQ(cell(2, 4), nullptr);
    EXPECT_EQ(attribute_shown(3), "Pitching ERA");
    EXPECT_STREQ(value_edit(3)->get_text(), "3.50");
    EXPECT_EQ(attribute_shown(1), "Batting HR");

    // Home runs are removed, leaving name, blank, ERA. Row 3 existed a moment ago, so its old
    // controls have to be cleared away.
    click_on(cell(1, 5));  // "-" on row 1: the rows below move up
    ASSERT_EQ(dialog->filter.get_condition_count(), 3);
    EXPECT_EQ(attribute_shown(1), "");
    EXPECT_EQ(attribute_shown(2), "Pitching ERA");
    EXPECT_EQ(cell(3, 2), nullptr);  // the row left over is empty

    // Removes from the bottom up so that the remaining row numbers do not shift: three rows, then
    // two, then one. The last "-" cannot leave the filter without rows, so it blanks the one that
    // remains.
    click_on(cell(2, 5));
    click_on(cell(1, 5));
    click_on(cell(0, 5));  // "-" on the only row: one blank row
    ASSERT_EQ(dialog->filter.get_condition_count(), 1);
    EXPECT_EQ(condition(0).id, -1);
    EXPECT_EQ(condition(0).enabled, 0);
    EXPECT_EQ(attribute_shown(0), "");
}

// --- Presets, Clear and Import -----------------------------------------------------------------------

TEST_F(FilterDialogTest, TemplatesReplaceTheFilterAndClearEmptiesIt) {
    add_test_condition(table->current_filter, 4, FILTER_OPERATOR_CONTAINS, -1);
    add_test_condition(table->current_filter, 511, FILTER_OPERATOR_IS_AT_LEAST, 20);
    open_dialog();
    // A preset replaces the conditions instead of adding to them: two rows become one, and the
    // controls of the second row must go.
    pick_from_menu(dialog->template_menu, "Closer");
    ASSERT_EQ(dialog->filter.get_condition_count(), 1);
    EXPECT_STREQ(dialog->filter.name, "Closer");
    EXPECT_EQ(condition(0).id, 17);
    EXPECT_EQ(condition(0).type, FILTER_OPERATOR_IS);
    EXPECT_EQ(condition(0).value, 13);
    EXPECT_EQ(condition(0).enabled, 1);
    EXPECT_EQ(attribute_shown(0), "Role");
    EXPECT_STREQ(value_box(0)->get_text(), "Closer");
    EXPECT_EQ(cell(1, 2), nullptr);

    // Picking another preset replaces the first one in the same way, this time with the same
    // number of rows.
    pick_from_menu(dialog->template_menu, "Pitcher");
    EXPECT_EQ(condition(0).id, 16);
    EXPECT_STREQ(value_box(0)->get_text(), "Pitcher");

    // Clear also drops the name the preset gave the filter, and leaves the same blank row as a
    // dialog opened on an empty filter.
    click_on(dialog->clear_button);
    ASSERT_EQ(dialog->filter.get_condition_count(), 1);
    EXPECT_STREQ(dialog->filter.name, "");
    EXPECT_EQ(condition(0).id, -1);
    EXPECT_EQ(attribute_shown(0), "");
}

TEST_F(FilterDialogTest, ImportCopiesASavedFilterThatLaterEditsLeaveAlone) {
    // Saved before the dialog opens, since the Import menu is disabled when the table has no saved
    // filters at opening. Ownership passes to the table with the move, so the test reaches the
    // filter through the table from then on.
    auto saved = std::make_unique<TABLE_FILTER>();
    saved->set_name("Sluggers");
    add_test_condition(*saved, 511, FILTER_OPERATOR_IS_AT_LEAST, 30);
    add_test_condition(*saved, 526, FILTER_OPERATOR_IS_AT_LEAST, 0.3, 1);
    table->saved_filters.add(std::move(saved));
    open_dialog();
    EXPECT_EQ(dialog->import_menu->enabled, 1);
    // Opened by a click and chosen by a click.
    harness.clock().set_auto_step(10);
    // With the clock moving on by itself, the frames that follow give the popup time to open
    // before its item is clicked.
    click_on(dialog->import_menu);
    frame(20);
    WM_BUTTON* item = menu_item(dialog->import_menu, "Sluggers");
    ASSERT_NE(item, nullptr);
    // Checked first because click_on aims at a position: while the popup is hidden, the click
    // would land on whatever is there instead.
    ASSERT_EQ(dialog->import_menu->get_popup()->visible, 1);
    click_on(item);
    ASSERT_EQ(dialog->filter.get_condition_count(), 2);
    EXPECT_STREQ(dialog->filter.name, "Sluggers");
    EXPECT_TRUE(dialog->filter.is_equal(*table->saved_filters.at(0)));
    EXPECT_EQ(attribute_shown(1), "Batting AVG");
    EXPECT_STREQ(value_edit(1)->get_text(), ".300");

    // Editing the imported rows changes the dialog's copy to 45, while the saved filter still has
    // 30. Were the conditions shared, the saved filter would change without the user asking.
    type_into(value_edit(0), "45");
    EXPECT_EQ(condition(0).value, 45);
    EXPECT_EQ(table->saved_filters.at(0)->get_condition(0)->value, 30);
}

// --- Numbers and choices -----------------------------------------------------------------------------

TEST_F(FilterDialogTest, ANumberEditStoresTheNumberItsTextBeginsWith) {
    open_dialog();
    choose(list_box(0, 2), "Batting HR");
    // Reading stops at the first character that cannot belong to the number, so "12abc" gives 12.
    type_into(value_edit(0), "12abc");
    EXPECT_EQ(condition(0).value, 12);
    // An edit that has been emptied stores 0, which differs from one never touched: that keeps -1.
    type_into(value_edit(0), "");
    EXPECT_EQ(condition(0).value, 0);
    type_into(value_edit(0), "2.5");
    EXPECT_EQ(condition(0).value, 2.5);
    type_into(value_edit(0), " 7");  // blanks before the number are passed over
    EXPECT_EQ(condition(0).value, 7);
    // The new attribute resets the value from 7 to -1. Typing in the second edit then fills the
    // secondary value and leaves the first unset.
    choose(list_box(0, 2), "Age");
    type_into(value_edit(0, 1), "31");
    EXPECT_EQ(condition(0).secondary_value, 31);
    EXPECT_EQ(condition(0).value, -1);
}

// The format follows the attribute: an average has three decimals and no leading zero, an ERA has
// two decimals, and an age is cut to a whole number, so 27.9 shows as 27 and not 28. The unset -1
// shows as empty text.
TEST_F(FilterDialogTest, NumbersAreShownByAttribute) {
    add_test_condition(table->current_filter, 526, FILTER_OPERATOR_IS_AT_LEAST, 0.3);
    add_test_condition(table->current_filter, 634, FILTER_OPERATOR_IS_BELOW, 3.5);
    add_test_condition(table->current_filter, 7, FILTER_OPERATOR_IS_BETWEEN, 27.9, 0, 30);
    add_test_condition(table->current_filter, 511, FILTER_OPERATOR_IS_AT_LEAST, -1);
    open_dialog();
    EXPECT_STREQ(value_edit(0)->get_text(), ".300");
    EXPECT_STREQ(value_edit(1)->get_text(), "3.50");
    EXPECT_STREQ(value_edit(2, 0)->get_text(), "27");
    EXPECT_STREQ(value_edit(2, 1)->get_text(), "30");
    EXPECT_STREQ(value_edit(3)->get_text(), "");
}

TEST_F(FilterDialogTest, AChosenHeightOrWeightStoresItsValueInTheRecordsUnit) {
    struct CASE {
        const char* name;
        bool height;
        uint8_t unit;
        const char* item;
        double stored;
    };
    // Heights are stored in centimetres and weights in pounds, whatever unit is shown. Six feet
    // are 182.88 cm, kept as 183; 80 kg become about 176.37 pounds; 6 stone are 6 x 14 = 84
    // pounds.
    const CASE cases[] = {
        {"six feet", true, HEIGHT_UNIT_FEET_INCHES, "6' 0\"", 183},
        {"centimetres", true, HEIGHT_UNIT_CENTIMETRES, "180 cm", 180},
        {"pounds", false, WEIGHT_UNIT_POUNDS, "170 Lb", 170},
        {"kilograms", false, WEIGHT_UNIT_KILOGRAMS, "80 kg", 80 / 0.45359237},
        {"stone", false, WEIGHT_UNIT_STONES_POUNDS, "6 stone", 84},
    };
    open_dialog();
    for (const CASE& c : cases) {
        if (c.height)
            set_height_unit(c.unit);
        else
            set_weight_unit(c.unit);
        // The unit is set before the attribute is chosen, because the list of heights or weights
        // is filled when the row is built.
        choose(list_box(0, 2), c.height ? "Height" : "Weight");
        EXPECT_EQ(condition(0).type, FILTER_OPERATOR_IS_AT_LEAST) << c.name;
        EXPECT_STREQ(value_box(0)->get_text(), "0") << c.name;
        choose(value_box(0), c.item);
        // Compared with a tolerance because the kilogram case is the result of a division and not
        // a whole number.
        EXPECT_NEAR(condition(0).value, c.stored, 1e-9) << c.name;
        EXPECT_STREQ(value_box(0)->get_text(), c.item) << c.name;
        // Leaves the attribute before the next case. Two cases in a row use Height, and choosing
        // it again without a change between would not rebuild the list in the new unit.
        choose(list_box(0, 2), "Name");
    }
    EXPECT_TRUE(filter_dialog_errors.empty());

    // "Is Between" heights: the first box starts at five feet, the second at "0".
    set_height_unit(HEIGHT_UNIT_FEET_INCHES);
    choose(list_box(0, 2), "Height");
    choose(list_box(0, 3), "Is Between");
    // Switching to "Is Between" gives the first bound a value at once: five feet are 152.4 cm,
    // stored as 152. The second stays at -1, which the box shows as "0".
    EXPECT_EQ(condition(0).value, 152);
    EXPECT_EQ(condition(0).secondary_value, -1);
    EXPECT_STREQ(value_box(0, 0)->get_text(), "5' 0\"");
    EXPECT_STREQ(value_box(0, 1)->get_text(), "0");
    choose(value_box(0, 1), "6' 4\"");
    EXPECT_EQ(condition(0).secondary_value, 194);
}

TEST_F(FilterDialogTest, ChoiceAttributesTakeTheirListsAndDefaults) {
    open_dialog();
    choose(list_box(0, 2), "Role");
    // Unlike a typed number, a role starts with a real choice. The stored number is the role's own
    // value and not its place in the list: Starter is 11 and Reliever 12.
    EXPECT_EQ(condition(0).value, 11);
    EXPECT_STREQ(value_box(0)->get_text(), "Starter");
    // A choice attribute offers two operators, where a number such as Batting HR offers five.
    EXPECT_EQ(list_box(0, 3)->item_count, 2);
    choose(value_box(0), "Reliever");
    EXPECT_EQ(condition(0).value, 12);
    choose(list_box(0, 2), "League Level");
    choose(value_box(0), "Winter League");
    EXPECT_EQ(condition(0).value, 8);
    choose(list_box(0, 2), "Bats");
    EXPECT_EQ(value_box(0)->item_count, 3);
    // A nationality is chosen from the nations under "Is", typed under the text operators.
    choose(list_box(0, 2), "Nationality");
    EXPECT_NE(value_box(0), nullptr);
    // Changing only the operator changes the kind of value control, so the row's value cell must
    // be rebuilt on an operator change too.
    choose(list_box(0, 3), "Contains");
    EXPECT_NE(value_edit(0), nullptr);
}

// --- Applying ----------------------------------------------------------------------------------------

TEST_F(FilterDialogTest, OkAppliesTheFilterAndShowsTheColumnsItTests) {
    open_dialog();
    choose(list_box(0, 2), "Age");
    type_into(value_edit(0, 0), "20");
    type_into(value_edit(0, 1), "25");
    EXPECT_EQ(table->current_filter.get_condition_count(), 0);  // nothing reaches the table before OK
    click_on(dialog->show_filter_columns_box->tick_button);
    ASSERT_TRUE(dialog->show_filter_columns_box->is_checked());
    // Ticking the box alone changes nothing in the view. The Age column starts hidden and appears
    // once "OK" has applied the filter.
    EXPECT_EQ(table->current_view.get_column(table->current_view.find_column(7))->shown, 0);
    click_on(dialog->button_of_kind(BUTTON_POSITIVE));
    EXPECT_FALSE(dialog_open());
    ASSERT_EQ(table->current_filter.get_condition_count(), 1);
    EXPECT_EQ(table->current_filter.get_condition(0)->id, 7);
    EXPECT_EQ(table->current_filter.get_condition(0)->value, 20);
    EXPECT_EQ(table->current_filter.get_condition(0)->secondary_value, 25);
    EXPECT_EQ(table->current_view.get_column(table->current_view.find_column(7))->shown, 1);
}

// First a changed attribute is thrown away by "Cancel", so the table still tests id 101. Then "OK"
// with the columns box unticked applies the filter but leaves the hidden CON column hidden.
TEST_F(FilterDialogTest, CancelAndOkWithoutTheBoxLeaveTheViewAlone) {
    add_test_condition(table->current_filter, 101, FILTER_OPERATOR_IS_AT_LEAST, 60);
    open_dialog();
    choose(list_box(0, 2), "Batting HR");
    click_on(dialog->button_of_kind(BUTTON_NEGATIVE));
    EXPECT_FALSE(dialog_open());
    EXPECT_EQ(table->current_filter.get_condition(0)->id, 101);

    open_dialog();
    click_on(dialog->button_of_kind(BUTTON_POSITIVE));
    EXPECT_FALSE(dialog_open());
    EXPECT_EQ(table->current_filter.get_condition(0)->id, 101);
    EXPECT_EQ(table->current_view.get_column(table->current_view.find_column(101))->shown, 0);
}

// --- Any number of rows and saved filters --------------------------------------------------------------

TEST_F(FilterDialogTest, RowsBeyondAHundredAndTheHundredAndFirstSavedFilterKeepTheirOwnControls) {
    // Gives row i the value i, so rows 100 and 101 exist and can be told apart from rows 0 and 1.
    for (int32_t i = 0; i < 102; ++i)
        add_test_condition(table->current_filter, 511, FILTER_OPERATOR_IS_AT_LEAST, i);
    // Numbered from 0, so the 101st filter is "Saved 100", and its condition has the value 100 by
    // which the import is recognised.
    for (int32_t k = 0; k < 101; ++k) {
        auto saved = std::make_unique<TABLE_FILTER>();
        saved->set_name(("Saved " + std::to_string(k)).c_str());
        add_test_condition(*saved, 634, FILTER_OPERATOR_IS_BELOW, k);
        table->saved_filters.add(std::move(saved));
    }
    open_dialog();
    ASSERT_EQ(dialog->condition_grid->get_row_count(), 102);

    // Row 100's tick and row 101's "Or" change their own conditions only.
    tick(100);
    EXPECT_EQ(condition(100).enabled, 0);
    // Rows 0 and 1 are checked because a row number confused with one a hundred lower would change
    // them: 100 would act on 0 and 101 on 1.
    EXPECT_EQ(condition(0).enabled, 1);
    EXPECT_EQ(condition(0).logical_or, 0);
    choose(list_box(101, 1), "Or");
    EXPECT_EQ(condition(101).logical_or, 1);
    EXPECT_EQ(condition(1).logical_or, 0);
    // Row 100 is highlighted because the "Or" on row 101 joins it to that row.
    EXPECT_EQ(list_box(100, 2)->background_colour, HIGHLIGHT);
    // Fired directly, since a row this far down need not be within the visible part of the list
    // for the callback to run.
    static_cast<WM_BUTTON*>(cell(101, 6))->fire_callback();  // "+" on the last row
    frame(2);
    ASSERT_EQ(dialog->filter.get_condition_count(), 103);
    EXPECT_EQ(condition(102).id, -1);
    EXPECT_EQ(attribute_shown(102), "");

    // The 101st saved filter is imported, not taken for a preset.
    pick_from_menu(dialog->import_menu, "Saved 100");
    ASSERT_EQ(dialog->filter.get_condition_count(), 1);
    EXPECT_STREQ(dialog->filter.name, "Saved 100");
    EXPECT_EQ(condition(0).value, 100);
    // The import shrinks the grid's contents from 103 rows to one, so the controls of the old
    // second row must be gone.
    EXPECT_EQ(cell(1, 2), nullptr);
}

// --- Failures and help ---------------------------------------------------------------------------------

TEST_F(FilterDialogTest, ARebuildThatFailedIsReportedOnceAndDropped) {
    open_dialog();
    // A unit number the dialog does not know makes filling the height list fail, which is a simple
    // way to break a rebuild from outside.
    set_height_unit(9);
    choose(list_box(0, 2), "Height");
    // The pending rebuild is given up after the failure. If it stayed set, the monitor would try
    // again each frame and raise the same errors again and again.
    EXPECT_EQ(dialog->rebuild_first_row, -1);
    // The messages run from the innermost function outwards, each caller adding its own, so the
    // order shows how the failure travelled up to the monitor.
    const std::vector<std::string> expected = {
        "PLAYER_FILTER_DIALOG::populate_height_list_box - invalid height unit",
        "PLAYER_FILTER_DIALOG::create_condition_controls - unable to populate height list box",
        "PLAYER_FILTER_DIALOG::monitor - unable to create condition controls"};
    EXPECT_EQ(filter_dialog_errors, expected);
    // Further frames add no messages, which shows that the rebuild is not retried.
    frame(5);
    EXPECT_EQ(filter_dialog_errors.size(), expected.size());
    // The unit put right, the next change rebuilds the row.
    set_height_unit(HEIGHT_UNIT_CENTIMETRES);
    // The failed row kept its attribute and its operator box, so changing the operator is enough
    // to ask for a new rebuild, which now succeeds.
    choose(list_box(0, 3), "Is Below");
    EXPECT_STREQ(value_box(0)->get_text(), "0");
    EXPECT_EQ(filter_dialog_errors.size(), expected.size());
}

TEST_F(FilterDialogTest, F1WithoutTheHelpSaysSoAndKeepsTheDialog) {
    open_dialog();
    harness.window().tap_key(VK_F1);
    frame(3);
    EXPECT_TRUE(dialog_open());
    EXPECT_EQ(newest_title(), "Error");  // the fixture has no help folder
    // Once the error box is closed, the filter dialog must be on top again, still open.
    close_newest_box();
    EXPECT_EQ(newest_title(), "Player Filter");
}

// --- The attribute dialog ------------------------------------------------------------------------------

TEST_F(FilterDialogTest, AttributesOpensTheInstalledDialogWhoseOkRebuildsTheRows) {
    open_dialog(false, FILTER_DIALOG::OPTION_ATTRIBUTES);
    ASSERT_NE(dialog->attributes_button, nullptr);
    click_on(dialog->attributes_button);  // nothing installed: nothing opens
    EXPECT_EQ(dialog->attribute_dialog, nullptr);
    EXPECT_EQ(newest_title(), "Player Filter");

    set_attribute_filter_dialog_opener(open_fake_attribute_dialog, action_fake_attribute_dialog);
    click_on(dialog->attributes_button);
    DIALOG_BASE* attributes = dialog->attribute_dialog;
    ASSERT_NE(attributes, nullptr);
    // The attribute dialog works on the filter dialog's own filter, not a copy, so what it adds is
    // there when the rows are rebuilt.
    EXPECT_EQ(attribute_dialog_filter, &dialog->filter);
    EXPECT_EQ(newest_title(), "Attribute Filter");
    click_on(attributes->button_of_kind(BUTTON_NEGATIVE));
    EXPECT_FALSE(wm_is_top_level_object(attributes));
    // The pointer must be cleared on closing, or the filter dialog would go on referring to a
    // dialog that is gone.
    EXPECT_EQ(dialog->attribute_dialog, nullptr);
    EXPECT_EQ(condition(0).id, -1);

    // "OK" whose changes fail keeps the attribute dialog open; one that works rebuilds the rows.
    click_on(dialog->attributes_button);
    // Fetched again because each opening creates a new dialog; the earlier pointer belongs to the
    // one that was cancelled.
    attributes = dialog->attribute_dialog;
    attribute_dialog_succeeds = false;
    click_on(attributes->button_of_kind(BUTTON_POSITIVE));
    EXPECT_TRUE(wm_is_top_level_object(attributes));
    EXPECT_EQ(filter_dialog_errors.back(),
              "PLAYER_FILTER_DIALOG::handle_callback - unable to action changes");
    attribute_dialog_succeeds = true;
    // The dialog base takes its buttons back once another dialog has run; the fake has no such dialog.
    attributes->set_button_enabled(true, BUTTON_POSITIVE);
    attributes->set_button_enabled(true, BUTTON_NEGATIVE);
    click_on(attributes->button_of_kind(BUTTON_POSITIVE));
    EXPECT_FALSE(wm_is_top_level_object(attributes));
    ASSERT_EQ(dialog->filter.get_condition_count(), 1);  // the blank row's place taken
    EXPECT_EQ(condition(0).id, 103);
    EXPECT_EQ(attribute_shown(0), "POW");
    EXPECT_STREQ(value_edit(0)->get_text(), "15");

    // A filter dialog that goes (its page closed it) takes its attribute dialog with it.
    click_on(dialog->attributes_button);
    attributes = dialog->attribute_dialog;
    // Confirms that the attribute dialog is open first; otherwise the check after the destruction
    // would pass without proving anything.
    ASSERT_TRUE(wm_is_top_level_object(attributes));
    wm_destroy_object(dialog);
    frame(2);
    EXPECT_FALSE(wm_is_top_level_object(attributes));
}

// --- The coach dialog -----------------------------------------------------------------------------------

TEST_F(FilterDialogTest, TheCoachDialogOffersCoachAttributesTemplatesAndWholeNumbers) {
    open_dialog(true);
    EXPECT_EQ(dialog->get_title(), std::string("Coach Filter"));
    EXPECT_EQ(list_box(0, 2)->item_count, 26);
    choose(list_box(0, 2), "Age");
    EXPECT_EQ(condition(0).type, FILTER_OPERATOR_IS_BETWEEN);
    choose(list_box(0, 2), "Experience");
    // The coach dialog keeps whole numbers, so 12.7 is stored as 12, while the player dialog
    // stores 2.5 as typed.
    type_into(value_edit(0), "12.7");
    EXPECT_EQ(condition(0).value, 12);
    choose(list_box(0, 2), "Position");
    ASSERT_NE(value_box(0), nullptr);
    EXPECT_EQ(condition(0).value, -1);  // no default occupation
    choose(value_box(0), "Scout");
    EXPECT_EQ(condition(0).value, 7);

    pick_from_menu(dialog->template_menu, "Experienced Scouts");
    // Worked out with the coach rating scale instead of being written as a number, so the test
    // follows the scale in use.
    const int32_t rating = UTILITY_FUNCTIONS::get_rating_value(101, rating_scales[RATING_SCALE_COACH]);
    ASSERT_EQ(dialog->filter.get_condition_count(), 5);
    EXPECT_STREQ(dialog->filter.name, "Experienced Scouts");
    EXPECT_EQ(condition(0).id, 1101);
    EXPECT_EQ(condition(0).value, 11);
    // Condition 0 tests experience, so these four ids are expected at positions 1 to 4. They are
    // joined by And: a coach has to meet each of them.
    const int16_t scouts[] = {1201, 1202, 1203, 1204};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(condition(i + 1).id, scouts[i]);
        EXPECT_EQ(condition(i + 1).type, FILTER_OPERATOR_IS_AT_LEAST);
        EXPECT_EQ(condition(i + 1).value, rating);
        EXPECT_EQ(condition(i + 1).logical_or, 0);
        EXPECT_EQ(condition(i + 1).enabled, 1);
    }
    EXPECT_EQ(value_edit(1)->get_text(), std::to_string(rating));
    pick_from_menu(dialog->template_menu, "Experienced Team Trainers");
    // Another preset of the same length must replace the ids as well, which the count alone would
    // not show.
    EXPECT_EQ(condition(1).id, 1402);
    EXPECT_EQ(dialog->filter.get_condition_count(), 5);
    EXPECT_EQ(menu_item(dialog->template_menu, "Closer"), nullptr);
}

}  // namespace
