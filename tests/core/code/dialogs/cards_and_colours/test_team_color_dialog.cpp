// The team colours dialog on a small generated world without face pictures: the team colours change the team
// at once and survive a save and load, the uniform controls answer "Function not available", a logo file
// named with two colours sets both, and "Regenerate" composes a new logo only on "Yes".
#include <gtest/gtest.h>

#include <string>

#include "../../pages/world_page_fixture.h"
#include "database/database.h"
#include "dialogs/team_color_dialog.h"
#include "framework/page_factory.h"
#include "pages/team/team_page.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/font.h"
#include "zirk/image.h"

namespace {

class TeamColorDialogTest : public ui_test::WORLD_PAGE_TEST {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start_program(WITH_DIALOG_SIZES));
        ASSERT_NO_FATAL_FAILURE(make_world(small_world_settings("Uniforms"), 737));
        gs_game_database = database_;
        database_->loaded = 1;
        open_frame();
        team = database_->teams.get_as<TEAM>(0);
        ASSERT_NE(team, nullptr);
        dialog = open_team_color_dialog(team->team_id);
        ASSERT_NE(dialog, nullptr);
        frame(2);
        if (dialog->faces_possible) GTEST_SKIP() << "this world draws face pictures";
    }
    void TearDown() override { stop_program(); }
    void type(WM_TEXT_EDIT* field, const char* text, int32_t code) {
        field->set_text(text);
        dialog->handle_code(code);
    }
    TEAM* team = nullptr;
    TEAM_COLOR_DIALOG* dialog = nullptr;
};

TEST_F(TeamColorDialogTest, WithoutFacePicturesTheUniformsWaitAndTheTeamColoursAreSaved) {
    EXPECT_STREQ(dialog->get_title_label()->get_text(), "Team Colors, Logos and Uniforms");
    EXPECT_EQ(dialog->html_fields[2]->enabled, 0);
    EXPECT_EQ(dialog->html_fields[0]->enabled, 1);
    for (const int32_t code : {TEAM_COLOR_DIALOG::CODE_SELECT + 3, 104, 106, 108, 125, 130}) {
        dialog->handle_code(code);
        ASSERT_FALSE(ui_.boxes.empty());
        EXPECT_EQ(ui_.boxes.back().title, TEAM_COLOR_DIALOG::NOT_AVAILABLE_TITLE) << code;
        EXPECT_EQ(ui_.boxes.back().text, TEAM_COLOR_DIALOG::NOT_AVAILABLE_TEXT) << code;
    }
    type(dialog->html_fields[0], "12G4Z6", TEAM_COLOR_DIALOG::CODE_HTML);
    EXPECT_STREQ(dialog->html_fields[0]->get_text(), "12F4F6");
    type(dialog->channel_fields[1][0], "300", TEAM_COLOR_DIALOG::CODE_RED + 1);
    EXPECT_STREQ(dialog->channel_fields[1][0]->get_text(), "255");
    EXPECT_EQ(static_cast<uint32_t>(team->background_color), 0xFF12F4F6u);
    const int32_t text_colour = team->text_color;
    EXPECT_EQ((static_cast<uint32_t>(text_colour) >> 16) & 0xFFu, 255u);
    const int32_t id = team->team_id;
    wm_close_all_dialogs();
    frame(2);
    ASSERT_TRUE(database_->save_database(false));
    ASSERT_TRUE(database_->load_database(true));
    const TEAM* loaded = database_->get_team(id);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(static_cast<uint32_t>(loaded->background_color) & 0xFFFFFFu, 0x12F4F6u);
    EXPECT_EQ(loaded->text_color & 0xFFFFFF, text_colour & 0xFFFFFF);
}

TEST_F(TeamColorDialogTest, ALogoNamedWithTwoColoursSetsBothAndRegenerateAsksFirst) {
    start_font_system();
    FOLDER user;
    ASSERT_TRUE(user.set_absolute_path(temp_.file("user").c_str()));
    IMAGE picture;
    picture.set_size(40, 40);
    picture.clear(0xFF00AA00u, true);
    ASSERT_TRUE(picture.save_png(user, "club_0000FF_FFFF00.png"));
    ASSERT_TRUE(dialog->import_logo(user, "club_0000FF_FFFF00.png"));
    EXPECT_EQ(static_cast<uint32_t>(team->background_color) & 0xFFFFFFu, 0x0000FFu);
    EXPECT_EQ(static_cast<uint32_t>(team->text_color) & 0xFFFFFFu, 0xFFFF00u);
    EXPECT_EQ(team->logo.get_pixels()[0], 0xFF00AA00u);
    ui_.answers.push_back(MSGBOX_RESULT_NO);
    dialog->handle_code(TEAM_COLOR_DIALOG::CODE_REGENERATE_LOGO);
    EXPECT_EQ(team->logo.get_width(), 40);
    ui_.answers.push_back(MSGBOX_RESULT_YES);
    dialog->handle_code(TEAM_COLOR_DIALOG::CODE_REGENERATE_LOGO);
    ASSERT_TRUE(team->logo.has_pixels());
    EXPECT_NE(team->logo.get_width(), 40);
}

TEST_F(TeamColorDialogTest, TheTeamPagesEditorButtonOpensTheDialogOfItsTeam) {
    wm_close_all_dialogs();
    frame(2);
    TEAM* other = database_->teams.get_as<TEAM>(1);
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(open_page(TEAM_PAGE_ID, other->team_id, TEAM_TAB_HOME));
    apply_pages();
    auto* page = dynamic_cast<TEAM_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    ASSERT_NE(page, nullptr);
    WM_SCRIPT sender(get_style_set("DEFAULT"), 0, 0, 9, 9, "");
    page->handle_page(&sender, 528, 0);
    frame(2);
    auto* opened = dynamic_cast<TEAM_COLOR_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->team, other);
}

}  // namespace
