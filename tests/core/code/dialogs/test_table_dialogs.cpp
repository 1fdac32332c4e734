// Tests of the list table's dialogs: "Edit Filters" and "Edit Views" edit copies of the saved lists and hand
// them back on OK only; "Customize View" lays the view's columns out by category and keeps OK for a view that
// shows something. Driven through the window's input without a screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../framework/ui_test_fixture.h"
#include "dialogs/table_dialogs.h"
#include "framework/panel_frame.h"
#include "framework/text_box.h"
#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/input_keys.h"

namespace {

using ui_test::UI_TEST;

// One call of the result handler, kept so that a test can check how often the dialog reported, to
// which owner and with what result.
struct TABLE_DIALOG_RESULT_SEEN {
    intptr_t owner;
    int32_t result;
};
// Global because the handler is a plain function that gets no pointer to the fixture. SetUp clears
// it, so a count of 1 means one report within the current test.
std::vector<TABLE_DIALOG_RESULT_SEEN> table_dialog_results;
// The dialog whose changes the handler applies on OK; null makes OK apply nothing. A test that
// opens a dialog sets the matching pointer, and it must not be used once that dialog is gone.
TABLE_FILTERS_DIALOG* open_filters_dialog = nullptr;
TABLE_VIEWS_DIALOG* open_views_dialog = nullptr;

// Stands in for the table: OK applies the list dialog's changes; every result closes the dialog.
int32_t table_dialog_test_handler(WM_SCREEN_OBJECT*, intptr_t owner, intptr_t result) {
    // Recorded first, so the report is on the list even if applying the changes goes wrong. The
    // apply step runs inside this call, before the return value lets the dialog close.
    table_dialog_results.push_back({owner, static_cast<int32_t>(result)});
    if (result == TABLE_FILTERS_OK && open_filters_dialog != nullptr) open_filters_dialog->apply_changes();
    if (result == TABLE_VIEWS_OK && open_views_dialog != nullptr) open_views_dialog->apply_changes();
    return 4;
}

// The handler only records this value and never follows it as a pointer; the tests check that it
// comes back unchanged.
constexpr intptr_t TABLE_DIALOG_OWNER = 0x5150;

// Copies the names into strings, so the result stays valid when the list is changed or refilled
// later.
std::vector<std::string> saved_filter_names(const OWNED_LIST<TABLE_FILTER>& list) {
    std::vector<std::string> names;
    for (const TABLE_FILTER& filter : list) names.emplace_back(filter.name);
    return names;
}

std::vector<std::string> saved_view_names(const OWNED_LIST<TABLE_VIEW>& list) {
    std::vector<std::string> names;
    for (const TABLE_VIEW& view : list) names.emplace_back(view.name);
    return names;
}

// The captions of the list grid's rows.
std::vector<std::string> list_rows(const WM_GRID& grid) {
    std::vector<std::string> rows;
    for (int32_t r = 0; r < grid.get_row_count(); ++r) {
        // A cell that is no button, or a missing one, gives "?". The row still counts, so a
        // comparison fails with a readable list instead of a crash on null.
        const auto* button = dynamic_cast<const WM_BUTTON*>(grid.get_cell(r, 0));
        rows.emplace_back(button != nullptr ? button->get_text() : "?");
    }
    return rows;
}

// A catalogue of columns: names, categories, shown flags and column flags; kept alive with its views.
struct TEST_CATALOGUE {
    // Runs parallel to columns: names[i] holds the text for columns[i], as category_names does for
    // categories. The entries themselves only carry plain pointers to these strings.
    std::vector<std::string> names;
    std::vector<TABLE_COLUMN_ENTRY> columns;
    std::vector<std::string> category_names;
    std::vector<TABLE_CATEGORY_ENTRY> categories;

    // The name pointer stays null here, because names may move its strings as it grows; view()
    // fills it in. The entry also takes the number of columns before it: 0 for the first, 1 for
    // the second.
    void add_column(int16_t id, int16_t category, uint8_t shown, uint8_t flags = 0) {
        names.push_back("Column " + std::to_string(id));
        columns.push_back(
            {nullptr, "", "", id, category, 0, flags, shown, static_cast<int16_t>(columns.size()), -1, 1});
    }
    void add_category(const char* name, int16_t id) {
        category_names.emplace_back(name);
        categories.push_back({nullptr, id});
    }
    // Builds a view from copies of the two arrays, each closed by an empty entry. The arrays are
    // gone on return but the name strings stay in the catalogue. Adding columns or categories
    // afterwards may move those strings, so fill the catalogue before asking for views.
    std::unique_ptr<TABLE_VIEW> view() {
        for (size_t i = 0; i < columns.size(); ++i) columns[i].name = names[i].c_str();
        for (size_t i = 0; i < categories.size(); ++i) categories[i].name = category_names[i].c_str();
        std::vector<TABLE_COLUMN_ENTRY> ended = columns;
        // The constructor gets no count, so this empty entry is what marks the end of the columns.
        ended.push_back({});
        std::vector<TABLE_CATEGORY_ENTRY> ended_categories = categories;
        ended_categories.push_back({});
        // Without categories a null pointer is passed, not an array that holds just the end entry.
        return std::make_unique<TABLE_VIEW>(
            ended.data(), categories.empty() ? nullptr : ended_categories.data(), "Default");
    }
};

// The tests open real dialogs over a skin that holds only the constants added here, and drive them
// with clicks and typed text. The dialog reports to table_dialog_test_handler, which stores the
// result in the globals above. Those outlive a test, so both SetUp and TearDown reset the dialog
// pointers.
class TableDialogTest : public UI_TEST {
protected:
    void SetUp() override {
        UI_TEST::SetUp();
        saved_animation_ = wm_dialog_default_animation;
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        // The loaded mark belongs to the shared skin holder, so the old value is kept and put back
        // in TearDown.
        saved_loaded_ = skin_holder().loaded;
        skin_holder().loaded = 1;
        skin_holder().skin->reset();
        add_dialog_constants();
        // The dialogs take their sizes from skin constants of these names. The tests expect the
        // numbers again, for example 360 by 320 for "Edit Filters", so change both together.
        const std::pair<const char*, int32_t> sizes[] = {{"TABLE_FILTERS_DIALOG_WIDTH", 360},
                                                         {"TABLE_FILTERS_DIALOG_HEIGHT", 320},
                                                         {"TABLE_VIEWS_DIALOG_WIDTH", 370},
                                                         {"TABLE_VIEWS_DIALOG_HEIGHT", 330},
                                                         {"TABLE_VIEW_COLUMNS_DIALOG_WIDTH", 420},
                                                         {"TABLE_VIEW_COLUMNS_DIALOG_HEIGHT", 300},
                                                         {"TABLE_VIEW_COLUMNS_DIALOG_WIDTH_MEDIUM", 560},
                                                         {"TABLE_VIEW_COLUMNS_DIALOG_HEIGHT_MEDIUM", 360},
                                                         {"TABLE_VIEW_COLUMNS_DIALOG_WIDTH_LARGE", 700},
                                                         {"TABLE_VIEW_COLUMNS_DIALOG_HEIGHT_LARGE", 440}};
        for (const auto& [name, value] : sizes) {
            WM_PTM_CONSTANT_INFO* constant = skin_holder().skin->add_constant();
            constant->name.set(name);
            constant->value.set_from_int(PARAMETER::CURRENT, value);
        }
        // Sorted once after the last constant has its name; an entry added or renamed later would
        // be out of order.
        skin_holder().skin->sort_lists();
        table_dialog_results.clear();
        open_filters_dialog = nullptr;
        open_views_dialog = nullptr;
    }
    void TearDown() override {
        // The dialogs close before the pointers are dropped and the skin is emptied, since they
        // may still draw from it in the two frames that follow.
        wm_close_all_dialogs();
        frame(2);
        open_filters_dialog = nullptr;
        open_views_dialog = nullptr;
        skin_holder().skin->reset();
        skin_holder().loaded = saved_loaded_;
        wm_dialog_default_animation = saved_animation_;
        UI_TEST::TearDown();
    }
    // Puts the dialog into the main area and runs two frames, so its children have their places
    // before a test clicks them.
    void open(WM_DIALOG* dialog) {
        wm_area(WM_AREA_MAIN)->add_top_level_object(dialog, false);
        dialog->show();
        frame(2);
    }
    // Reads the object's place before the click and does not touch it afterwards. That matters for
    // buttons that close their own dialog, and for rows that are built again within the three
    // frames.
    void click(const WM_SCREEN_OBJECT& object) {
        harness.window().click(object.x + object.width / 2, object.y + object.height / 2);
        harness.window().end_frame();
        frame(3);
    }
    // These lists have no header, so row 0 is the first filter or view.
    void click_row(const WM_GRID& grid, int32_t row) { click(*grid.get_cell(row, 0)); }
    // Types one character a frame, as the window hands them over.
    void type(const char* text) {
        // Sends single bytes, so the text must be plain ASCII. It goes to whatever has the input
        // focus, here the field of the open rename prompt.
        for (const char* c = text; *c != '\0'; ++c) {
            harness.window().type_text(std::string(1, *c).c_str());
            frame();
        }
        frame();
    }
    // Gives the filter one enabled condition with the id 7, by which a test can tell a full copy
    // from one that took over only the name.
    static void add_filter(OWNED_LIST<TABLE_FILTER>& list, const char* name) {
        auto filter = std::make_unique<TABLE_FILTER>();
        filter->set_name(name);
        TABLE_FILTER_CONDITION condition;
        condition.id = 7;
        condition.enabled = 1;
        filter->add_condition(condition);
        list.add(std::move(filter));
    }
    // Registers the dialog for the handler before it is shown. apply_changes() takes no argument
    // and writes to this list, so the list must live longer than the dialog.
    TABLE_FILTERS_DIALOG* open_filters(OWNED_LIST<TABLE_FILTER>& saved) {
        auto* dialog = new TABLE_FILTERS_DIALOG(0, skin_holder(), saved, table_dialog_test_handler,
                                                TABLE_DIALOG_OWNER, 0);
        open_filters_dialog = dialog;
        open(dialog);
        return dialog;
    }
    // The tests also ask this about dialogs that have already closed, so the pointer must not be
    // followed here.
    static bool is_open(const WM_SCREEN_OBJECT* dialog) { return wm_is_top_level_object(dialog); }

    WM_DIALOG_ANIMATION saved_animation_;
    uint8_t saved_loaded_ = 0;
};

// --- Edit Filters and Edit Views -------------------------------------------------------------------------

TEST_F(TableDialogTest, EditFiltersWorksOnCopiesAndCancelKeepsEverySavedFilter) {
    OWNED_LIST<TABLE_FILTER> saved;
    for (const char* name : {"Alpha", "Beta", "Gamma"}) add_filter(saved, name);
    TABLE_FILTERS_DIALOG* dialog = open_filters(saved);
    EXPECT_EQ(dialog->width, 360);
    EXPECT_EQ(dialog->height, 320);
    // Nothing has changed yet, so there is nothing for OK to hand back; Delete and Rename wait for
    // a selected row.
    EXPECT_FALSE(dialog->is_positive_enabled());
    EXPECT_EQ(dialog->delete_button->enabled, 0);
    EXPECT_EQ(dialog->rename_button->enabled, 0);
    EXPECT_EQ(list_rows(*dialog->list_grid), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));

    // Deleting the last of three selects the second.
    click_row(*dialog->list_grid, 2);
    // Compares addresses: the selection points into the dialog's working copies, not into the
    // saved list.
    EXPECT_EQ(dialog->selected, dialog->working.at(2));
    EXPECT_EQ(dialog->delete_button->enabled, 1);
    click(*dialog->delete_button);
    ASSERT_NE(dialog->selected, nullptr);
    EXPECT_STREQ(dialog->selected->name, "Beta");
    EXPECT_TRUE(dialog->is_positive_enabled());
    EXPECT_EQ(list_rows(*dialog->list_grid), (std::vector<std::string>{"Alpha", "Beta"}));

    // Renaming to a name another filter has is accepted: two rows of that name.
    click(*dialog->rename_button);
    ASSERT_NE(dialog->rename_prompt, nullptr);
    // Kept in a local because the dialog sets its own rename_prompt to null when the prompt
    // closes, and is_open() still needs the address.
    ENTER_TEXT_DIALOG* prompt = dialog->rename_prompt;
    EXPECT_STREQ(prompt->get_title(), "Rename Filter");
    EXPECT_EQ(prompt->get_field()->get_text(), "Beta");
    // The field opens with the old name. It is emptied first so that the typed text replaces
    // "Beta" and is not added to it.
    prompt->get_field()->set_text("");
    type("Alpha");
    EXPECT_EQ(prompt->get_field()->get_text(), "Alpha");
    click(*prompt->button_of_kind(BUTTON_POSITIVE));
    EXPECT_EQ(dialog->rename_prompt, nullptr);
    EXPECT_FALSE(is_open(prompt));
    EXPECT_EQ(list_rows(*dialog->list_grid), (std::vector<std::string>{"Alpha", "Alpha"}));

    // Cancel: the table's filters are all there, as they were.
    click(*dialog->button_of_kind(BUTTON_CANCEL));
    // A single report, although Delete and Rename were used before: those stay inside the dialog
    // and do not reach the handler.
    ASSERT_EQ(table_dialog_results.size(), 1u);
    EXPECT_EQ(table_dialog_results[0].owner, TABLE_DIALOG_OWNER);
    EXPECT_EQ(table_dialog_results[0].result, TABLE_FILTERS_CANCEL);
    EXPECT_FALSE(is_open(dialog));
    EXPECT_EQ(saved_filter_names(saved), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
}

TEST_F(TableDialogTest, DeletingMovesTheSelectionToTheNextThenThePreviousItem) {
    struct CASE {
        int32_t count;
        int32_t deleted;
        const char* selected;  // null: nothing selected, Delete and Rename disabled
    };
    // The item that moves into the freed place is selected, or else the one before it. Deleting 1
    // of F0, F1, F2 selects F2; deleting 2 leaves nothing behind it, so F1 is selected; deleting
    // the only item selects nothing.
    const CASE cases[] = {{3, 0, "F1"}, {3, 1, "F2"}, {3, 2, "F1"}, {1, 0, nullptr}};
    for (const CASE& c : cases) {
        OWNED_LIST<TABLE_FILTER> saved;
        for (int32_t i = 0; i < c.count; ++i) add_filter(saved, ("F" + std::to_string(i)).c_str());
        TABLE_FILTERS_DIALOG* dialog = open_filters(saved);
        click_row(*dialog->list_grid, c.deleted);
        click(*dialog->delete_button);
        // Names the case in a failure message: "3/1" is three filters with the second deleted.
        const std::string label = std::to_string(c.count) + "/" + std::to_string(c.deleted);
        EXPECT_EQ(dialog->working.count(), c.count - 1) << label;
        if (c.selected == nullptr) {
            EXPECT_EQ(dialog->selected, nullptr) << label;
            EXPECT_EQ(dialog->delete_button->enabled, 0) << label;
            EXPECT_EQ(dialog->rename_button->enabled, 0) << label;
        } else {
            ASSERT_NE(dialog->selected, nullptr) << label;
            EXPECT_STREQ(dialog->selected->name, c.selected) << label;
            EXPECT_EQ(dialog->delete_button->enabled, 1) << label;
        }
        // Holds for the emptied list too: deleting the last filter is a change that OK can hand
        // back.
        EXPECT_TRUE(dialog->is_positive_enabled()) << label;
        // Cancel closes the dialog before saved goes out of scope at the end of this round.
        click(*dialog->button_of_kind(BUTTON_CANCEL));
        EXPECT_EQ(static_cast<int32_t>(saved.count()), c.count) << label;
    }
}

TEST_F(TableDialogTest, OkHandsBackFreshCopiesOfTheEditedFiltersInOrder) {
    OWNED_LIST<TABLE_FILTER> saved;
    for (const char* name : {"Alpha", "Beta", "Gamma"}) add_filter(saved, name);
    TABLE_FILTERS_DIALOG* dialog = open_filters(saved);
    click_row(*dialog->list_grid, 0);
    click(*dialog->delete_button);
    click(*dialog->button_of_kind(BUTTON_POSITIVE));
    ASSERT_EQ(table_dialog_results.size(), 1u);
    EXPECT_EQ(table_dialog_results[0].result, TABLE_FILTERS_OK);
    EXPECT_EQ(saved_filter_names(saved), (std::vector<std::string>{"Beta", "Gamma"}));
    // The condition has to survive both copies, the one into the dialog and the one back, and not
    // just the name.
    ASSERT_EQ(saved.at(0)->get_condition_count(), 1);
    EXPECT_EQ(saved.at(0)->get_condition(0)->id, 7);

    // Without a change, the apply step leaves the list alone.
    OWNED_LIST<TABLE_FILTER> untouched;
    add_filter(untouched, "Only");
    // An equal address afterwards shows that the list was not filled anew; equal names alone would
    // not show it.
    TABLE_FILTER* before = untouched.at(0);
    TABLE_FILTERS_DIALOG* again = open_filters(untouched);
    // Called directly because OK is disabled while nothing has changed, so a click could not get
    // here.
    again->apply_changes();
    EXPECT_EQ(untouched.at(0), before);
}

TEST_F(TableDialogTest, EditViewsRenamesAViewAndItsPromptClosesWithTheDialog) {
    TEST_CATALOGUE catalogue;
    // Category -1 belongs to a catalogue without categories. One shown column is enough to see
    // later that a renamed view kept its content.
    catalogue.add_column(1, -1, 1);
    OWNED_LIST<TABLE_VIEW> saved;
    for (const char* name : {"Batting", "Pitching"}) {
        // Each view is built separately from the same catalogue, which is declared before the list
        // and so outlives the views.
        std::unique_ptr<TABLE_VIEW> view = catalogue.view();
        view->set_name(name);
        saved.add(std::move(view));
    }
    auto* dialog =
        new TABLE_VIEWS_DIALOG(0, skin_holder(), saved, table_dialog_test_handler, TABLE_DIALOG_OWNER, 0);
    open_views_dialog = dialog;
    open(dialog);
    EXPECT_STREQ(dialog->get_title(), "Edit Views");
    EXPECT_EQ(dialog->width, 370);
    click_row(*dialog->list_grid, 1);
    click(*dialog->rename_button);
    ASSERT_NE(dialog->rename_prompt, nullptr);
    dialog->rename_prompt->get_field()->set_text("");
    type("Arms");
    // Enter accepts the prompt as its OK button would. The dialog below stays open and still needs
    // its own OK.
    harness.window().tap_key(VK_RETURN);
    frame(3);
    EXPECT_EQ(dialog->rename_prompt, nullptr);
    click(*dialog->button_of_kind(BUTTON_POSITIVE));
    ASSERT_EQ(table_dialog_results.size(), 1u);
    EXPECT_EQ(table_dialog_results[0].result, TABLE_VIEWS_OK);
    EXPECT_EQ(saved_view_names(saved), (std::vector<std::string>{"Batting", "Arms"}));
    EXPECT_EQ(saved.at(1)->get_column_count(), 1);

    // A dialog that goes while its prompt is open (its page was left) takes the prompt with it.
    auto* second =
        new TABLE_VIEWS_DIALOG(0, skin_holder(), saved, table_dialog_test_handler, TABLE_DIALOG_OWNER, 0);
    open_views_dialog = second;
    open(second);
    click_row(*second->list_grid, 0);
    click(*second->rename_button);
    ENTER_TEXT_DIALOG* prompt = second->rename_prompt;
    ASSERT_NE(prompt, nullptr);
    // Cleared before the dialog goes, so that a late report could not apply changes through a
    // pointer to a removed dialog.
    open_views_dialog = nullptr;
    // Taken out of the area directly, without any of its buttons, so the dialog has to clean up
    // its prompt by itself.
    wm_area(WM_AREA_MAIN)->remove_top_level_object(second, true);
    frame(2);
    EXPECT_FALSE(is_open(prompt));
    EXPECT_EQ(wm_count_visible_top_level_objects(), 0);
    EXPECT_EQ(saved_view_names(saved), (std::vector<std::string>{"Batting", "Arms"}));
}

// --- Customize View ----------------------------------------------------------------------------------------

// The number of boxes in each grid column of the dialog.
std::vector<int32_t> boxes_per_grid_column(const TABLE_VIEW_COLUMNS_DIALOG& dialog) {
    // One counter for each grid column. Cells without a check box, such as the free ones at the
    // end of the last column, count nothing.
    std::vector<int32_t> counts(static_cast<size_t>(dialog.column_grid->column_count), 0);
    for (int32_t r = 0; r < dialog.column_grid->get_row_count(); ++r)
        for (int32_t c = 0; c < dialog.column_grid->column_count; ++c)
            if (dynamic_cast<const WM_CHECK_BOX*>(dialog.column_grid->get_cell(r, c)) != nullptr) ++counts[c];
    return counts;
}

TEST_F(TableDialogTest, CustomizeViewSizesItsGridByTheLargestCategory) {
    struct CASE {
        const char* name;
        std::vector<int32_t> category_sizes;  // empty: 25 columns without categories
        int32_t width;
        int32_t height;
        std::vector<int32_t> boxes;
        int32_t selected_tab;
    };
    // The largest category sets the number of grid columns, and the boxes fill them from top to
    // bottom. 25 boxes in four columns give 7, 7, 7 and 4. With a largest category of 12 there are
    // three columns, so the open tab's 5 boxes stand as 2, 2 and 1; with a largest of 5 there are
    // two columns, 3 and 2. The expected heights are 8 more than the skin constants.
    const CASE cases[] = {
        {"25 columns, no categories", {}, 700, 448, {7, 7, 7, 4}, -1},
        {"categories of 12, 5 and 3", {12, 5, 3}, 560, 368, {2, 2, 1}, 20},
        {"categories of 3 and 5", {3, 5}, 420, 308, {3, 2}, 20},
    };
    for (const CASE& c : cases) {
        TEST_CATALOGUE catalogue;
        if (c.category_sizes.empty()) {
            for (int16_t id = 1; id <= 25; ++id) catalogue.add_column(id, -1, 1);
        } else {
            // The first column belongs to the second category: its tab opens.
            int16_t id = 1;
            for (size_t k = 0; k < c.category_sizes.size(); ++k) {
                // The category ids are 10, 20 and 30, so the second one is always 20, the tab
                // expected to be open.
                const int16_t category = static_cast<int16_t>(10 * (k + 1));
                catalogue.add_category(("Group " + std::to_string(k)).c_str(), category);
            }
            const int16_t first_category = 20;
            const int32_t first_size = c.category_sizes[1];
            // These columns get the lowest ids and places. For 12, 5 and 3 the ids 1 to 5 go to
            // category 20, 6 to 17 to category 10 and 18 to 20 to category 30.
            for (int32_t i = 0; i < first_size; ++i) catalogue.add_column(id++, first_category, 1);
            for (size_t k = 0; k < c.category_sizes.size(); ++k) {
                // The second category already has its columns from the loop above; without this
                // they would be added twice.
                if (k == 1) continue;
                for (int32_t i = 0; i < c.category_sizes[k]; ++i)
                    catalogue.add_column(id++, static_cast<int16_t>(10 * (k + 1)), 1);
            }
        }
        std::unique_ptr<TABLE_VIEW> view = catalogue.view();
        auto* dialog = new TABLE_VIEW_COLUMNS_DIALOG(0, skin_holder(), *view, 0, 0, nullptr);
        // Set before the dialog opens, so that Cancel at the end of the round reaches the handler
        // and closes it.
        dialog->result_callback = table_dialog_test_handler;
        open(dialog);
        EXPECT_STREQ(dialog->get_title(), "Customize View") << c.name;
        EXPECT_EQ(dialog->width, c.width) << c.name;
        EXPECT_EQ(dialog->height, c.height) << c.name;
        EXPECT_EQ(dialog->current_category, c.selected_tab) << c.name;
        EXPECT_EQ(dialog->frame->selected_id, c.selected_tab) << c.name;
        EXPECT_EQ(dialog->frame->tab_count, static_cast<int32_t>(c.category_sizes.size())) << c.name;
        EXPECT_EQ(boxes_per_grid_column(*dialog), c.boxes) << c.name;
        click(*dialog->button_of_kind(BUTTON_CANCEL));
        EXPECT_FALSE(is_open(dialog)) << c.name;
    }
}

TEST_F(TableDialogTest, CustomizeViewKeepsOkForAViewThatShowsAColumn) {
    TEST_CATALOGUE catalogue;
    catalogue.add_category("Names", 1);
    catalogue.add_category("Ratings", 2);
    // "Names" starts with two shown columns, 101 and 102, of which 101 may not be unticked by
    // hand. "Ratings" starts with none, so OK depends on "Names" alone at first.
    catalogue.add_column(101, 1, 1, TABLE_COLUMN_ALWAYS_SHOWN);
    catalogue.add_column(102, 1, 1);
    catalogue.add_column(103, 1, 0);
    catalogue.add_column(201, 2, 0);
    catalogue.add_column(202, 2, 0);
    std::unique_ptr<TABLE_VIEW> view = catalogue.view();
    auto* dialog = new TABLE_VIEW_COLUMNS_DIALOG(0, skin_holder(), *view, 0, 0, nullptr);
    dialog->result_callback = table_dialog_test_handler;
    dialog->result_owner = TABLE_DIALOG_OWNER;
    open(dialog);
    // Only the boxes of the open tab exist: 101, 102 and 103, in the order they were added.
    ASSERT_EQ(dialog->column_boxes.size(), 3u);
    EXPECT_TRUE(dialog->column_boxes[0]->is_checked());
    // The always-shown column is ticked and its tick button disabled, so a click cannot take it
    // out.
    EXPECT_EQ(dialog->column_boxes[0]->tick_button->enabled, 0);
    EXPECT_FALSE(dialog->column_boxes[2]->is_checked());
    EXPECT_TRUE(dialog->is_positive_enabled());
    // No "Repeat Columns" row: the frame fills the client area.
    EXPECT_EQ(dialog->repeat_list, nullptr);
    EXPECT_EQ(dialog->frame->height, dialog->get_content_area()->height);

    // Clear unticks the always-shown column too; nothing shown disables OK.
    click(*dialog->button_of_kind(BUTTON_ACKNOWLEDGE));
    for (const WM_CHECK_BOX* box : dialog->column_boxes) EXPECT_FALSE(box->is_checked());
    EXPECT_EQ(dialog->working_view.get_displayed_count(), 0);
    EXPECT_FALSE(dialog->is_positive_enabled());
    // Clear worked on working_view; the view handed to the dialog still shows 101 and 102.
    EXPECT_EQ(view->get_displayed_count(), 2);

    // Another tab: its columns; a tick enables OK again, unticking the last shown disables it.
    click(*dialog->frame->tab_buttons[1]);
    EXPECT_EQ(dialog->current_category, 2);
    // column_boxes was filled again for the new tab, so an index now means another column and box
    // pointers from before the click must not be used.
    ASSERT_EQ(dialog->column_boxes.size(), 2u);
    EXPECT_EQ(dialog->column_boxes[1]->value, 202);
    click(*dialog->column_boxes[1]->tick_button);
    EXPECT_TRUE(dialog->column_boxes[1]->is_checked());
    EXPECT_TRUE(dialog->is_positive_enabled());
    // 202 was the only column shown in any category, so unticking it leaves the view empty and OK
    // goes off again.
    click(*dialog->column_boxes[1]->tick_button);
    EXPECT_FALSE(dialog->is_positive_enabled());
    click(*dialog->column_boxes[0]->tick_button);
    EXPECT_TRUE(dialog->is_positive_enabled());
    // Exactly one column, 201, is left: the cleared "Names" columns did not come back with the
    // change of tab.
    ASSERT_EQ(dialog->working_view.get_displayed_count(), 1);
    EXPECT_EQ(dialog->working_view.get_displayed_column(0)->id, 201);

    click(*dialog->button_of_kind(BUTTON_POSITIVE));
    ASSERT_EQ(table_dialog_results.size(), 1u);
    EXPECT_EQ(table_dialog_results[0].owner, TABLE_DIALOG_OWNER);
    EXPECT_EQ(table_dialog_results[0].result, TABLE_COLUMNS_OK);
}

TEST_F(TableDialogTest, RepeatColumnsOffersOnceToEightTimes) {
    TEST_CATALOGUE catalogue;
    for (int16_t id = 1; id <= 4; ++id) catalogue.add_column(id, -1, 1);
    std::unique_ptr<TABLE_VIEW> view = catalogue.view();
    // The number of repeats is also what the list shows when it opens: 2 reads "Twice".
    view->set_repeat_columns(2);
    // The 0x1 passed here brings the "Repeat Columns" row; the other tests pass 0 and get no
    // repeat_list.
    auto* dialog = new TABLE_VIEW_COLUMNS_DIALOG(0, skin_holder(), *view, 0x1, 0, nullptr);
    dialog->result_callback = table_dialog_test_handler;
    open(dialog);
    ASSERT_NE(dialog->repeat_list, nullptr);
    ASSERT_NE(dialog->repeat_label, nullptr);
    EXPECT_STREQ(dialog->repeat_label->get_text(), "Repeat Columns");
    EXPECT_EQ(dialog->repeat_list->item_count, 8);
    EXPECT_STREQ(dialog->repeat_list->get_text(), "Twice");
    // The frame has to end above the list, which now takes the bottom of the content area. The
    // label ends 8 higher than the list.
    EXPECT_LT(dialog->frame->y + dialog->frame->height, dialog->repeat_list->y);
    const int32_t content_bottom = dialog->get_content_area()->y + dialog->get_content_area()->height;
    EXPECT_EQ(dialog->repeat_list->y + dialog->repeat_list->height, content_bottom);
    EXPECT_EQ(dialog->repeat_label->y + dialog->repeat_label->height, content_bottom - 8);

    // Opens the popup first, as its items need a place on the screen before one of them can be
    // clicked.
    click(*dialog->repeat_list);
    // Items count from 0 and repeats from 1, so item 4 is "Five Times" and stores 5.
    WM_BUTTON* item = dialog->repeat_list->get_popup()->get_item(4);
    ASSERT_NE(item, nullptr);
    EXPECT_STREQ(item->get_text(), "Five Times");
    click(*item);
    EXPECT_EQ(dialog->working_view.repeat_columns, 5);
    // The view passed in keeps its 2, since only the working copy changes while the dialog is
    // open.
    EXPECT_EQ(view->repeat_columns, 2);
}

}  // namespace
