// Tests of the list of available storylines: only enabled storylines by ID, "never" for one not used yet, the
// start button's state and a start whose conditions fail.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../framework/ui_test_fixture.h"
#include "database/database.h"
#include "dialogs/storylines_list_dialog.h"
#include "framework/dialog_base.h"
#include "framework/screen_frame.h"
#include "framework/text_box.h"
#include "model/news/storyline_records.h"
#include "model/news/storyline_subject.h"
#include "mytools/ui_services.h"
#include "news/storyline_engine.h"
#include "recording_ui.h"
#include "small_world.h"
#include "test_support.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/folder.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

namespace fs = std::filesystem;

// Each test runs against a fresh DATABASE that the small world builder fills. SetUp makes it the
// current game through gs_game_database and installs the recording UI as the services; TearDown
// puts the replaced globals back. The database itself goes only with the fixture object, after
// TearDown has pointed the global elsewhere.
class StorylinesListDialogTest : public ui_test::UI_TEST {
protected:
    void SetUp() override {
        UI_TEST::SetUp();
        saved_animation_ = wm_dialog_default_animation;
        // With flags and durations at zero, the fixed numbers of frames the tests wait need not
        // cover an opening or closing animation.
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        saved_database_ = gs_game_database;
        skin_holder().skin->reset();
        add_dialog_constants();
        // Two aliases share the "custom" folder, which create_directories accepts: a folder that
        // already exists is no error.
        for (const auto& [alias, name] : {std::pair{"$MYCUSTDATA", "custom"}, std::pair{"$MYAPPDATA", "custom"},
                                          std::pair{"$SAVEDGAMES", "saved"}, std::pair{"$MYUSERDATA", "user"}}) {
            fs::create_directories(temp_.file(name));
            FOLDER folder;
            ASSERT_TRUE(folder.set_absolute_path(temp_.file(name).c_str()));
            define_folder_macro(alias, folder);
        }
        database_ = std::make_unique<DATABASE>("Stories World");
        // A fatal assertion inside a helper leaves only that helper, so this wrapper is needed to
        // stop SetUp as well when the world cannot be built.
        ASSERT_NO_FATAL_FAILURE(small_world::build_world(*database_, 0));
        ASSERT_NE(database_->storyline_engine, nullptr);
        gs_game_database = database_.get();
        install_ui_services(&ui_);
        create_starting_pages();
        frame(2);
    }
    void TearDown() override {
        // The dialogs go first and get two frames to finish, while the UI services and the
        // database they may use are still in place.
        wm_close_all_dialogs();
        frame(2);
        install_ui_services(nullptr);
        wm_dialog_default_animation = saved_animation_;
        skin_holder().skin->reset();
        UI_TEST::TearDown();
        gs_game_database = saved_database_;
    }
    // Adds a storyline to the engine's list and returns it, so a test can still set its last use
    // afterwards. A role of 0 adds no data object; another value adds one object of that type,
    // which the dialog's fourth column counts.
    STORYLINE* add(const char* id, bool disabled, int32_t role = 0) {
        auto* storyline = new STORYLINE;
        storyline->id = id;
        storyline->disabled = disabled ? 1 : 0;
        if (role != 0) {
            auto* object = new STORYLINE_DATA_OBJECT;
            object->type = role;
            storyline->data_objects.add(object);
        }
        database_->storyline_engine->storylines.add(storyline);
        return storyline;
    }
    // Clicks the middle of the object, for example x 100 and width 80 give 140. The object must
    // have been laid out by an earlier frame, and it is not touched after the click, which may
    // have closed its dialog.
    void click(const WM_SCREEN_OBJECT& object) {
        harness.window().click(object.x + object.width / 2, object.y + object.height / 2);
        harness.window().end_frame();
        frame(3);
    }
    // Row 0 is the header, so the first storyline is at index 1. The cast is unchecked: each cell
    // of the column must be a WM_BUTTON.
    static std::vector<std::string> column(const STORYLINES_LIST_DIALOG& dialog, int32_t index) {
        std::vector<std::string> texts;
        for (int32_t row = 0; row < dialog.grid->get_row_count(); ++row)
            texts.emplace_back(static_cast<WM_BUTTON*>(dialog.grid->get_cell(row, index))->get_text());
        return texts;
    }

    test_support::TEMP_FOLDER temp_;
    test_support::RECORDING_UI ui_;
    std::unique_ptr<DATABASE> database_;
    DATABASE* saved_database_ = nullptr;
    WM_DIALOG_ANIMATION saved_animation_;
};

TEST_F(StorylinesListDialogTest, ListsTheEnabledStorylinesByIdWithTheirLastUse) {
    // The storylines go in against the expected order, so the rows below prove sorting and not the
    // order of adding.
    add("zebra", false);
    STORYLINE* used = add("Alpha", false, PARTICIPANT_PLAYER);
    used->last_started.day = 5;
    used->last_started.month = 3;
    used->last_started.year = 2009;
    add("hidden", true);
    STORYLINES_LIST_DIALOG* dialog = open_storylines_list_dialog();
    ASSERT_NE(dialog, nullptr);
    frame(2);
    EXPECT_STREQ(dialog->get_title_label()->get_text(), "Available Storylines");
    EXPECT_EQ(column(*dialog, 0), (std::vector<std::string>{"Storyline ID", "Alpha", "zebra"}));
    // Row 2 is "zebra", whose last_started was never set. For "Alpha" only the year is looked for,
    // which leaves the date's format open.
    EXPECT_EQ(column(*dialog, 1)[2], "never");
    EXPECT_NE(column(*dialog, 1)[1].find("2009"), std::string::npos);
    EXPECT_EQ(column(*dialog, 3), (std::vector<std::string>{"RD", "1", "0"}));
    // No row is selected after opening, so there is nothing to start yet.
    EXPECT_EQ(dialog->start_button->enabled, 0);

    // Up and Down move a selection, never past the ends, and select nothing without one.
    input_state.last_key = VK_DOWN;
    frame();
    EXPECT_EQ(dialog->selected_row, -1);
    // The grid counts its header and selected_row does not: a click on grid row 2 selects
    // storyline 1, the last one, which is why the next Down stays at 1.
    click(*dialog->grid->get_cell(2, 0));
    EXPECT_EQ(dialog->selected_row, 1);
    EXPECT_NE(dialog->start_button->enabled, 0);
    input_state.last_key = VK_DOWN;
    frame();
    EXPECT_EQ(dialog->selected_row, 1);
    input_state.last_key = VK_UP;
    frame();
    EXPECT_EQ(dialog->selected_row, 0);

    // An empty engine gives the header alone; storylines switched off give no dialog.
    click(*dialog->close_button);
    // The list is closed before the engine is emptied, so no open dialog still shows these
    // storylines. The pointer "used" must not be followed from here on.
    database_->storyline_engine->free_storylines();
    dialog = open_storylines_list_dialog();
    ASSERT_NE(dialog, nullptr);
    frame(2);
    EXPECT_EQ(dialog->grid->get_row_count(), 1);
    click(*dialog->close_button);
    database_->storylines_enabled = 0;
    EXPECT_EQ(open_storylines_list_dialog(), nullptr);
}

TEST_F(StorylinesListDialogTest, AStartWhoseConditionsFailSaysSoAndClearsTheForcedStoryline) {
    // Nobody in the world can take the doctor's role.
    add("needs a doctor", false, PARTICIPANT_DOCTOR);
    STORYLINES_LIST_DIALOG* dialog = open_storylines_list_dialog();
    ASSERT_NE(dialog, nullptr);
    frame(2);
    // Grid row 1 is the only storyline; selecting it is what enables the start button for the next
    // click.
    click(*dialog->grid->get_cell(1, 0));
    click(*dialog->start_button);
    EXPECT_EQ(database_->storyline_engine->forced_storyline, nullptr);
    // The message box lies above the list. If the start had opened nothing, the newest window
    // would be the list, the cast would give null and the ASSERT would stop the test.
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title_label()->get_text(), "Storyline");
    EXPECT_EQ(box->get_text_box()->get_text(), "Could not start storyline.");
    click(*box->button_of_kind(BUTTON_ACKNOWLEDGE));
    // The list stays open with its rows built again.
    EXPECT_EQ(dynamic_cast<STORYLINES_LIST_DIALOG*>(wm_newest_visible_top_level()), dialog);
    // Two rows are the header and the storyline that failed to start.
    EXPECT_EQ(dialog->grid->get_row_count(), 2);
}

}  // namespace
