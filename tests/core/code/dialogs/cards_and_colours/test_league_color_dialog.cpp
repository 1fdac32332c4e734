// The league colours and logo dialog on a small generated world: typed colours reach the league at once and
// survive a save and load, a logo file whose name carries two colours sets both, and "Regenerate" composes
// a new logo only when the user says yes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../../pages/world_page_fixture.h"
#include "database/database.h"
#include "database/folder_shortcuts.h"
#include "dialogs/league_color_dialog.h"
#include "dialogs/select_file_dialog.h"
#include "framework/dialog_base.h"
#include "framework/text_box.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/font.h"
#include "zirk/image.h"

namespace {

// Opens the dialog on the top league of a generated world and drives it without mouse or keyboard:
// a test puts text in a field or picks a control, then sends the matching code to handle_code.
// Results are read from the league, the dialog's own widgets and the refresh flags of the screen
// areas. The league and dialog pointers are plain and not owned here, so a test that closes the
// dialogs or loads the database must stop using them and look the league up again by id.
class LeagueColorDialogTest : public ui_test::WORLD_PAGE_TEST {
protected:
    // The dialog is opened by league id alone, so the global database is pointed at this world and
    // marked loaded before that call.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start_program(WITH_DIALOG_SIZES));
        ASSERT_NO_FATAL_FAILURE(make_world(small_world_settings("Colours"), 626));
        gs_game_database = database_;
        database_->loaded = 1;
        open_frame();
        league = database_->get_top_league();
        ASSERT_NE(league, nullptr);
        dialog = open_league_color_dialog(league->league_id);
        ASSERT_NE(dialog, nullptr);
        frame(2);
    }
    void TearDown() override { stop_program(); }
    // Setting the text is followed by the field's code, which is what makes the dialog read the
    // field, correct its text and write the league.
    void type(WM_TEXT_EDIT* field, const char* text, int32_t code) {
        field->set_text(text);
        dialog->handle_code(code);
    }
    LEAGUE* league = nullptr;
    LEAGUE_COLOR_DIALOG* dialog = nullptr;
};

TEST_F(LeagueColorDialogTest, TypedColoursReachTheLeagueAtOnceAndSurviveSaveAndLoad) {
    EXPECT_STREQ(dialog->get_title_label()->get_text(), "League Colors & Logo");
    // Characters that are not hex digits become F: G and Z in "12G4Z6" give "12F4F6".
    type(dialog->html_fields[0], "12G4Z6", LEAGUE_COLOR_DIALOG::CODE_HTML);
    EXPECT_STREQ(dialog->html_fields[0]->get_text(), "12F4F6");
    EXPECT_EQ(league->bg_color, 0x12F4F6);
    // Five digits do not make a colour, so the league keeps the one it had.
    type(dialog->html_fields[0], "12345", LEAGUE_COLOR_DIALOG::CODE_HTML);
    EXPECT_EQ(league->bg_color, 0x12F4F6);
    // A channel field replaces its own byte only: red 7 turns 0x12F4F6 into 0x07F4F6.
    type(dialog->channel_fields[0][0], "7", LEAGUE_COLOR_DIALOG::CODE_RED);
    EXPECT_EQ(league->bg_color, 0x07F4F6);
    // Row 1 is the text colour, and its codes are the row 0 codes plus the row. Green sits in bits
    // 8 to 15, hence the shift by 8.
    type(dialog->channel_fields[1][1], "1234", LEAGUE_COLOR_DIALOG::CODE_GREEN + 1);
    EXPECT_STREQ(dialog->channel_fields[1][1]->get_text(), "255");
    EXPECT_EQ((league->text_color >> 8) & 0xFF, 255);
    type(dialog->channel_fields[1][2], "-4", LEAGUE_COLOR_DIALOG::CODE_BLUE + 1);
    EXPECT_STREQ(dialog->channel_fields[1][2]->get_text(), "0");
    // The colour and the id are copied as plain values before the load, after which the league is
    // fetched again by id.
    const int32_t text_colour = league->text_color;
    const int32_t id = league->league_id;
    wm_close_all_dialogs();
    frame(2);
    ASSERT_TRUE(database_->save_database(false));
    ASSERT_TRUE(database_->load_database(true));
    LEAGUE* loaded = database_->get_league(id);
    ASSERT_NE(loaded, nullptr);
    // Only the 24 colour bits are compared; the top byte is left out of the check.
    EXPECT_EQ(loaded->bg_color & 0xFFFFFF, 0x07F4F6);
    EXPECT_EQ(loaded->text_color & 0xFFFFFF, text_colour & 0xFFFFFF);
}

TEST_F(LeagueColorDialogTest, ALogoFileNamedWithTwoColoursSetsBoth) {
    FOLDER user;
    ASSERT_TRUE(user.set_absolute_path(temp_.file("user").c_str()));
    IMAGE picture;
    picture.set_size(40, 40);
    // The picture is plain green 00AA00, which is neither colour in the file name, so the colours
    // checked below can only have come from the name.
    picture.clear(0xFF00AA00u, true);
    ASSERT_TRUE(picture.save_png(user, "my_logo_FF0000_00FF00.png"));
    ASSERT_TRUE(dialog->import_logo(user, "my_logo_FF0000_00FF00.png"));
    EXPECT_EQ(league->bg_color & 0xFFFFFF, 0xFF0000);
    EXPECT_EQ(league->text_color & 0xFFFFFF, 0x00FF00);
    EXPECT_STREQ(dialog->html_fields[1]->get_text(), "00FF00");
    EXPECT_EQ(league->logo_image.get_pixels()[0], 0xFF00AA00u);
}

// "Find" builds the page behind the dialog again, so that it shows the logo found.
TEST_F(LeagueColorDialogTest, FindRebuildsThePageBehind) {
    WM_SCREEN_AREA* area = wm_system().current_area;
    ASSERT_NE(area, nullptr);
    // Cleared first, so that the 1 read afterwards must come from "Find".
    area->refresh_requested = 0;
    dialog->handle_code(LEAGUE_COLOR_DIALOG::CODE_FIND);
    EXPECT_EQ(area->refresh_requested, 1);
}

// "Load" offers the places of the world shown: the league's picture folders among them.
TEST_F(LeagueColorDialogTest, LoadOffersTheLoadedWorldsPlaces) {
    // Drops any list of places built earlier, so the one offered has to be made for the world now
    // loaded.
    free_folder_shortcut_list();
    dialog->handle_code(LEAGUE_COLOR_DIALOG::CODE_LOAD);
    ASSERT_NE(dialog->file_dialog, nullptr);
    std::vector<std::string> names;
    for (const FOLDER_SHORTCUT& place : dialog->file_dialog->places) names.emplace_back(place.name.c_str());
    EXPECT_NE(std::find(names.begin(), names.end(), "Logos"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "League Images"), names.end());
}

TEST_F(LeagueColorDialogTest, RegenerateComposesANewLogoOnlyOnYes) {
    start_font_system();
    FOLDER user;
    ASSERT_TRUE(user.set_absolute_path(temp_.file("user").c_str()));
    IMAGE picture;
    picture.set_size(40, 40);
    // The 40-pixel green picture serves as a marker: the same first pixel after "No" means the
    // logo was kept, and a width other than 40 after "Yes" means it was replaced.
    picture.clear(0xFF00AA00u, true);
    ASSERT_TRUE(picture.save_png(user, "plain.png"));
    ASSERT_TRUE(dialog->import_logo(user, "plain.png"));
    // The question has "Help", "Yes" and "No"; its answers come back as their codes.
    dialog->handle_code(LEAGUE_COLOR_DIALOG::CODE_REGENERATE);
    // The cast gives null when the newest window is not a message box, so the assertion below also
    // covers a question that never opened.
    const auto* question = dynamic_cast<const MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(std::string(question->get_text_box()->get_text()),
              "Do you really want to delete the current league logo and regenerate it using the current colors?");
    ASSERT_NE(question->button_of_kind(BUTTON_HELP), nullptr);
    // The answer's code goes straight to the dialog rather than through a click on the question's
    // button.
    EXPECT_EQ(dialog->handle_code(LEAGUE_COLOR_DIALOG::CODE_REGENERATE_NO), 4);
    EXPECT_EQ(league->logo_image.get_pixels()[0], 0xFF00AA00u);
    dialog->handle_code(LEAGUE_COLOR_DIALOG::CODE_REGENERATE);
    EXPECT_EQ(dialog->handle_code(LEAGUE_COLOR_DIALOG::CODE_REGENERATE_YES), 4);
    ASSERT_TRUE(league->logo_image.has_pixels());
    EXPECT_NE(league->logo_image.get_width(), 40);
}

// The dialog is one grid: the colour rows in seven columns, "Find", "Load" and "Regenerate" in the middle three
// of five, the logo centred in the middle third of a row 160 pixels high; "OK" builds every screen again.
TEST_F(LeagueColorDialogTest, TheContentIsOneGridAndOkRebuildsEveryScreen) {
    WM_GRID* grid = dialog->grid;
    ASSERT_NE(grid, nullptr);
    ASSERT_GE(grid->get_row_count(), 7);
    // Colour row i lies in grid row 2 + i, with the HTML field in column 2, the three channels in
    // columns 3 to 5 and the swatch in column 6; blue, channel 2, is therefore in column 5.
    EXPECT_EQ(grid->get_cell(2, 2), dialog->html_fields[0]);
    EXPECT_EQ(grid->get_cell(3, 5), dialog->channel_fields[1][2]);
    EXPECT_EQ(grid->get_cell(3, 6), dialog->swatches[1]);
    EXPECT_EQ(grid->get_row(2)->column_count, 7);
    EXPECT_EQ(grid->get_row(5)->column_count, 5);
    const std::vector<std::string> captions = {"Find", "Load", "Regenerate"};
    // The buttons take columns 1 to 3, leaving columns 0 and 4 as the side margins.
    for (int32_t i = 0; i < 3; ++i) {
        const auto* button = dynamic_cast<const WM_BUTTON*>(grid->get_cell(5, 1 + i));
        ASSERT_NE(button, nullptr) << i;
        EXPECT_EQ(std::string(button->get_text()), captions[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(grid->get_row(6)->column_count, 3);
    ASSERT_EQ(grid->get_cell(6, 1), dialog->logo_holder);
    int32_t top = 0, bottom = 0;
    ASSERT_TRUE(grid->get_row_span(6, top, bottom));
    // The span includes both its ends, hence the + 1, and the spacing counts towards the 160: with
    // a spacing of 4, the span itself would be 156 pixels.
    EXPECT_EQ(bottom - top + 1 + grid->cell_style.y_spacing, 160);
    const WM_SCRIPT& holder = *dialog->logo_holder;
    ASSERT_NE(dialog->logo, nullptr);
    // Compares the gap left of the logo with the gap right of it. One pixel of difference is
    // allowed because an odd remainder cannot be halved: a 40-pixel logo in a 101-pixel holder
    // leaves 30 and 31.
    EXPECT_LE(std::abs((dialog->logo->x - holder.x) - (holder.x + holder.width - (dialog->logo->x + dialog->logo->width))),
              1);
    EXPECT_EQ(dialog->logo->get_parent(), &holder);
    // Each field and button lies inside the dialog.
    for (const WM_TEXT_EDIT* field : {dialog->html_fields[1], dialog->channel_fields[1][2]}) {
        EXPECT_GE(field->x, dialog->x);
        EXPECT_LE(field->x + field->width, dialog->x + dialog->width);
    }

    // Every area's flag is cleared first, so each 1 found after "OK" was set by it; "Find" is
    // checked on the current area only.
    for (int32_t area = 0; area < wm_system().area_count; ++area) wm_system().areas[area]->refresh_requested = 0;
    EXPECT_EQ(dialog->handle_code(LEAGUE_COLOR_DIALOG::CODE_OK), 4);
    for (int32_t area = 0; area < wm_system().area_count; ++area)
        EXPECT_EQ(wm_system().areas[area]->refresh_requested, 1) << area;
}

}  // namespace
