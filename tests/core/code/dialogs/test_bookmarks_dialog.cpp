// Tests of the bookmarks editor: deleting and renaming work on a copy that "OK" puts in place and "Cancel"
// drops, the selection after a deletion, and the columns that grow longer with many bookmarks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../framework/ui_test_fixture.h"
#include "dialogs/bookmarks_dialog.h"
#include "framework/dialog_base.h"
#include "framework/global_commands.h"
#include "framework/page_links.h"
#include "framework/screen_frame.h"
#include "framework/text_box.h"
#include "framework/wexo_style_sets.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"

namespace {

// The editor changes the bookmark list shared by the whole process. SetUp saves that list and
// empties it, so entry numbers in the tests start at 0, and fixes the grid's size, so the cells
// the tests click are where they expect them. TearDown restores both.
class BookmarksDialogTest : public ui_test::UI_TEST {
protected:
    void SetUp() override {
        UI_TEST::SetUp();
        saved_animation_ = wm_dialog_default_animation;
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        skin_holder().skin->reset();
        add_dialog_constants();
        saved_columns_ = sc_bookmarks_dialog_number_of_columns;
        saved_rows_ = sc_bookmarks_dialog_number_of_rows;
        // Two columns of ten rows hold 20 bookmarks; the last test adds 23 to go beyond that.
        sc_bookmarks_dialog_number_of_columns = 2;
        sc_bookmarks_dialog_number_of_rows = 10;
        saved_bookmarks_ = page_links().bookmarks;
        clear_bookmark_page_links();
        install_ui_services(&ui_);
        install_bookmarks_dialog();
        create_starting_pages();
        frame(2);
    }
    void TearDown() override {
        // Dialogs are closed and frames drawn while the opener, the UI services and the test's
        // list are still in place; only then are they taken away.
        wm_close_all_dialogs();
        frame(2);
        set_frame_dialog_opener(77, nullptr);
        install_ui_services(nullptr);
        page_links().bookmarks = saved_bookmarks_;
        sc_bookmarks_dialog_number_of_columns = saved_columns_;
        sc_bookmarks_dialog_number_of_rows = saved_rows_;
        wm_dialog_default_animation = saved_animation_;
        skin_holder().skin->reset();
        UI_TEST::TearDown();
    }
    // Entry i gets the title "Page i" and one letter counted from 'a', so entry 1 is "Page 1" with
    // "b". The letter still identifies an entry after its title has changed. A failed assertion
    // leaves only this helper, not the calling test.
    static void bookmark(int32_t count) {
        for (int32_t i = 0; i < count; ++i)
            ASSERT_TRUE(add_bookmark_page_link(PAGE_LINK(5, "Page " + std::to_string(i), std::string(1, char('a' + i)))));
    }
    // Gives null unless the editor is the newest visible top-level window two frames after command
    // 77.
    BOOKMARKS_DIALOG* open_from_bar() {
        WM_SCRIPT sender("", 0, 0, 9, 9, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0);
        dispatch_frame_command(&sender, 77, 0);
        frame(2);
        return dynamic_cast<BOOKMARKS_DIALOG*>(wm_newest_visible_top_level());
    }
    // Clicks the middle of the object: at x 100 with a width of 41 the click lands on x 120, since
    // the halving drops the remainder. The frames afterwards let the dialog react before the test
    // reads its state.
    void click(const WM_SCREEN_OBJECT& object) {
        harness.window().click(object.x + object.width / 2, object.y + object.height / 2);
        harness.window().end_frame();
        frame(3);
    }
    // Reads the stored list and not dialog->links, so a test can tell the working copy from what
    // has been put in place.
    static std::vector<std::string> titles() {
        std::vector<std::string> list;
        for (const PAGE_LINK& link : page_links().bookmarks) list.push_back(link.title);
        return list;
    }

    test_support::RECORDING_UI ui_;
    WM_DIALOG_ANIMATION saved_animation_;
    std::vector<PAGE_LINK> saved_bookmarks_;
    uint16_t saved_columns_ = 0;
    uint16_t saved_rows_ = 0;
};

TEST_F(BookmarksDialogTest, DeletionsAndRenamesStayOnTheCopyUntilOk) {
    bookmark(3);
    BOOKMARKS_DIALOG* dialog = open_from_bar();
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->get_title_label()->get_text(), "Edit Bookmarks");
    // Nothing is selected yet, so there is nothing for either button to act on.
    EXPECT_EQ(dialog->delete_button->enabled, 0);
    EXPECT_EQ(dialog->rename_button->enabled, 0);

    // Select the last and delete it: the selection moves to the new last entry.
    click(*dialog->grid->get_cell(2, 0));
    // Three bookmarks fit in the first column, so row 2 is entry 2. Once it is deleted only
    // indices 0 and 1 remain, hence the selection of 1 below.
    EXPECT_EQ(dialog->selected, 2);
    EXPECT_NE(dialog->delete_button->enabled, 0);
    click(*dialog->delete_button);
    EXPECT_EQ(dialog->links.size(), 2u);
    EXPECT_EQ(dialog->selected, 1);

    // Rename the selected one to an empty title; the page it opens stays.
    click(*dialog->rename_button);
    auto* box = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title_label()->get_text(), "Rename Bookmark");
    // The box starts with the current title, which also shows that the rename applies to entry 1,
    // the selection left by the deletion.
    EXPECT_EQ(box->get_field()->get_text(), "Page 1");
    box->get_field()->set_text("");
    click(*box->button_of_kind(BUTTON_POSITIVE));
    EXPECT_EQ(dynamic_cast<ENTER_TEXT_DIALOG*>(wm_newest_visible_top_level()), nullptr);
    EXPECT_EQ(dialog->links[1].title, "");
    EXPECT_EQ(dialog->links[1].bytes, "b");
    EXPECT_EQ(titles(), (std::vector<std::string>{"Page 0", "Page 1", "Page 2"}));  // still the old list

    // Both edits arrive together: "Page 2" is gone and "Page 1" has its empty title.
    click(*dialog->button_of_kind(BUTTON_POSITIVE));
    EXPECT_EQ(dynamic_cast<BOOKMARKS_DIALOG*>(wm_newest_visible_top_level()), nullptr);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Page 0", ""}));
}

TEST_F(BookmarksDialogTest, CancelLeavesTheListAndTheOnlyEntryDeletedClearsTheSelection) {
    bookmark(1);
    BOOKMARKS_DIALOG* dialog = open_from_bar();
    ASSERT_NE(dialog, nullptr);
    click(*dialog->grid->get_cell(0, 0));
    click(*dialog->delete_button);
    // With no entry left there is no index to fall back to, so the selection becomes -1 and both
    // buttons are disabled again.
    EXPECT_TRUE(dialog->links.empty());
    EXPECT_EQ(dialog->selected, -1);
    EXPECT_EQ(dialog->delete_button->enabled, 0);
    EXPECT_EQ(dialog->rename_button->enabled, 0);
    // The working copy is empty by now, yet the stored list must still hold its entry.
    click(*dialog->button_of_kind(BUTTON_NEGATIVE));
    EXPECT_EQ(dynamic_cast<BOOKMARKS_DIALOG*>(wm_newest_visible_top_level()), nullptr);
    EXPECT_EQ(titles(), std::vector<std::string>{"Page 0"});

    // Without bookmarks the grid is empty and "OK" changes nothing.
    clear_bookmark_page_links();
    BOOKMARKS_DIALOG* empty = open_from_bar();
    ASSERT_NE(empty, nullptr);
    // Passing the code directly bypasses the disabled button: deleting without a selection must be
    // harmless and answer 0. Accepting an empty copy then counts as success.
    EXPECT_EQ(empty->handle_code(BOOKMARKS_DIALOG::ID_DELETE), 0);
    EXPECT_TRUE(empty->action_changes());
    EXPECT_TRUE(page_links().bookmarks.empty());
}

TEST_F(BookmarksDialogTest, ManyBookmarksMakeTheColumnsLonger) {
    bookmark(23);
    BOOKMARKS_DIALOG* dialog = open_from_bar();
    ASSERT_NE(dialog, nullptr);
    // 23 entries in two columns need 12 rows, 23 / 2 rounded up, which is more than the 10 set in
    // SetUp.
    ASSERT_EQ(dialog->grid->get_row_count(), 12);
    int32_t filled[2] = {0, 0};
    // Empty cells are null. Entries 0 to 11 fill the first column and 12 to 22 the second, so only
    // the cell in row 11, column 1 stays empty.
    for (int32_t row = 0; row < 12; ++row)
        for (int32_t column = 0; column < 2; ++column)
            if (dialog->grid->get_cell(row, column) != nullptr) ++filled[column];
    EXPECT_EQ(filled[0], 12);
    EXPECT_EQ(filled[1], 11);
    // Entry 12 at the top of the second column shows that filling runs down a column first;
    // filling row by row would put entry 1 here.
    EXPECT_STREQ(static_cast<WM_BUTTON*>(dialog->grid->get_cell(0, 1))->get_text(), "Page 12");
}

}  // namespace
