// The team colours dialog on a small generated world without face pictures: the team colours change the team
// at once and survive a save and load, the uniform controls answer "Function not available", a logo file
// named with two colours sets both, and "Regenerate" composes a new logo only on "Yes". With face pictures
// the cap, jersey and preview pictures are drawn and the uniform controls act.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../pages/world_page_fixture.h"
#include "creation/team_colours.h"
#include "database/database.h"
#include "dialogs/select_colour_dialog.h"
#include "dialogs/team_color_dialog.h"
#include "faces/face_generator.h"
#include "faces/person_pictures.h"
#include "faces/team_uniforms.h"
#include "framework/dialog_base.h"
#include "framework/page_factory.h"
#include "framework/screen_frame.h"
#include "framework/text_box.h"
#include "model/person/face_parameters.h"
#include "model/person/face_random.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "pages/team/team_page.h"
#include "wm_button.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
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
    EXPECT_EQ(ui_.boxes.back().text,
              "This function is not available right now. This is typically because either Facegen is disabled on "
              "your machine, or you have elected not to use fictional faces.");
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

// "Select" opens the colour picker over the dialog, where it takes the clicks: a swatch and its "OK" set the
// team's colour, and the dialog answers again afterwards.
TEST_F(TeamColorDialogTest, SelectOpensAPickerThatTakesTheClicksAndItsOkSetsTheColour) {
    WM_BUTTON* select = button(dialog, "Select");
    ASSERT_NE(select, nullptr);
    click(*select);
    SELECT_COLOUR* picker = dialog->picker;
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(wm_newest_visible_top_level(), picker);
    EXPECT_NE(picker->visible, 0);
    // It is painted (unseen, it would hold every click and key), over the dialog, inside the screen.
    EXPECT_NE(picker->drawn, 0);
    EXPECT_GE(picker->y, 0);
    EXPECT_LE(picker->y + picker->height, 768);
    // The red swatch (the tenth), wherever the dialog keeps its widgets.
    WM_BUTTON* swatch = nullptr;
    std::vector<WM_SCREEN_OBJECT*> open{picker};
    while (!open.empty() && swatch == nullptr) {
        WM_SCREEN_OBJECT* object = open.back();
        open.pop_back();
        if (auto* found = dynamic_cast<WM_BUTTON*>(object); found != nullptr && found->value == SELECT_COLOUR::CODE_SWATCH + 9)
            swatch = found;
        for (WM_SCREEN_OBJECT* child : object->get_children()) open.push_back(child);
    }
    ASSERT_NE(swatch, nullptr);
    click(*swatch);
    EXPECT_EQ(picker->get_colour(), SELECT_COLOUR::SWATCHES[9]);
    WM_BUTTON* ok = picker->button_of_kind(BUTTON_POSITIVE);
    ASSERT_NE(ok, nullptr);
    click(*ok);
    EXPECT_EQ(dialog->picker, nullptr);
    EXPECT_EQ(static_cast<uint32_t>(team->background_color) & 0xFFFFFFu, SELECT_COLOUR::SWATCHES[9] & 0xFFFFFFu);
    EXPECT_EQ(wm_newest_visible_top_level(), dialog);
    // The dialog takes its own clicks again: its "OK" closes it.
    WM_BUTTON* close = button(dialog, "OK");
    ASSERT_NE(close, nullptr);
    click(*close);
    EXPECT_EQ(wm_newest_visible_top_level(), nullptr);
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
    // A name with more colours: the team's two, a third passed over, then the cap's two and the jersey's three.
    ASSERT_TRUE(picture.save_png(user, "club_000001_000002_000003_000004_000005_000006_000007_000008.png"));
    ASSERT_TRUE(dialog->import_logo(user, "club_000001_000002_000003_000004_000005_000006_000007_000008.png"));
    const int32_t TEAM::*const slots[] = {&TEAM::background_color,   &TEAM::text_color,
                                          &TEAM::ballcaps_main_color, &TEAM::ballcaps_visor_color,
                                          &TEAM::jersey_main_color,   &TEAM::jersey_secondary_color,
                                          &TEAM::jersey_pin_stripes_color};
    const uint32_t expected[] = {1, 2, 4, 5, 6, 7, 8};
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(static_cast<uint32_t>(team->*slots[i]) & 0xFFFFFFu, expected[i]) << i;
    // A jersey logo's three colours are the jersey's.
    ASSERT_TRUE(picture.save_png(user, "shirt_0000AA_0000BB_0000CC.png"));
    ASSERT_TRUE(dialog->import_picture(111, user, "shirt_0000AA_0000BB_0000CC.png"));
    EXPECT_EQ(static_cast<uint32_t>(team->jersey_main_color) & 0xFFFFFFu, 0xAAu);
    EXPECT_EQ(static_cast<uint32_t>(team->jersey_secondary_color) & 0xFFFFFFu, 0xBBu);
    EXPECT_EQ(static_cast<uint32_t>(team->jersey_pin_stripes_color) & 0xFFFFFFu, 0xCCu);
    // The question has "Help", "Yes" and "No"; its answers come back as their codes.
    dialog->handle_code(TEAM_COLOR_DIALOG::CODE_REGENERATE_LOGO);
    const auto* question = dynamic_cast<const DIALOG_BASE*>(wm_newest_visible_top_level());
    ASSERT_NE(question, nullptr);
    ASSERT_NE(question->button_of_kind(BUTTON_HELP), nullptr);
    EXPECT_STREQ(question->button_of_kind(BUTTON_HELP)->get_text(), "Help");
    EXPECT_EQ(dialog->handle_code(TEAM_COLOR_DIALOG::CODE_REGENERATE_NO), 4);
    EXPECT_EQ(team->logo.get_width(), 40);
    dialog->handle_code(TEAM_COLOR_DIALOG::CODE_REGENERATE_LOGO);
    EXPECT_EQ(dialog->handle_code(TEAM_COLOR_DIALOG::CODE_REGENERATE_YES), 4);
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

// "OK" builds every screen again: the team page behind the dialog is titled in the team's new colours.
TEST_F(TeamColorDialogTest, OkRetitlesTheTeamPageInTheNewColours) {
    wm_close_all_dialogs();
    frame(2);
    ASSERT_TRUE(open_page(TEAM_PAGE_ID, team->team_id, TEAM_TAB_HOME));
    apply_pages();
    auto* page = dynamic_cast<TEAM_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    ASSERT_NE(page, nullptr);
    WM_SCRIPT sender(get_style_set("DEFAULT"), 0, 0, 9, 9, "");
    page->handle_page(&sender, 528, 0);
    frame(2);
    dialog = dynamic_cast<TEAM_COLOR_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(dialog, nullptr);
    type(dialog->html_fields[0], "123456", TEAM_COLOR_DIALOG::CODE_HTML);
    ASSERT_NE(upper_area_page, nullptr);
    EXPECT_NE(upper_area_page->title_background_colour & 0xFFFFFFu, 0x123456u);
    WM_BUTTON* ok = button(dialog, "OK");
    ASSERT_NE(ok, nullptr);
    click(*ok);
    frame(3);
    EXPECT_EQ(wm_newest_visible_top_level(), nullptr);
    EXPECT_EQ(upper_area_page->title_background_colour & 0xFFFFFFu, 0x123456u);
}

class TeamUniformsTest : public ui_test::WORLD_PAGE_TEST {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start_program(WITH_DIALOG_SIZES));
        ASSERT_NO_FATAL_FAILURE(make_world(small_world_settings("Uniforms"), 737));
        gs_game_database = database_;
        database_->loaded = 1;
        std::string message;
        ASSERT_TRUE(start_face_pictures_from(test_support::folder_at(test_support::source_folder() + "/data/faces"),
                                             test_support::folder_at(test_support::source_folder() + "/data/jerseys"),
                                             FACE_SETTINGS{}, message))
            << message;
        face_random_source().seed(17);
        gs_temp_player = new PLAYER;  // the scratch player the start-up makes for the preview
        open_frame();
        team = database_->teams.get_as<TEAM>(0);
        ASSERT_NE(team, nullptr);
        dialog = open_team_color_dialog(team->team_id);
        ASSERT_NE(dialog, nullptr);
        frame(2);
        ASSERT_TRUE(dialog->faces_possible);
    }
    void TearDown() override {
        stop_face_pictures();
        stop_program();
        delete gs_temp_player;
        gs_temp_player = nullptr;
    }
    // Whether the picture shows anything.
    bool drawn(int32_t index) const {
        const WM_IMAGE* picture = dialog->pictures[index];
        if (picture == nullptr || !picture->image.has_pixels()) return false;
        const uint32_t* pixels = picture->image.get_pixels();
        const int32_t count = picture->image.get_width() * picture->image.get_height();
        for (int32_t i = 0; i < count; ++i)
            if ((pixels[i] >> 24) != 0) return true;
        return false;
    }
    std::string last_box() const { return ui_.boxes.empty() ? "" : ui_.boxes.back().text; }
    TEAM* team = nullptr;
    TEAM_COLOR_DIALOG* dialog = nullptr;
};

// A loaded team logo is worn where the team has no cap logo of its own: the cap logo picture shows it.
TEST_F(TeamUniformsTest, ALoadedLogoStandsInForAMissingCapLogo) {
    FOLDER& caps = *database_->get_folder(LEAGUE_FOLDER_BALLCAPS);
    const std::string cap_logo = get_cap_logo_file_name(*team, true).c_str();
    if (caps.file_exists(cap_logo.c_str())) ASSERT_TRUE(caps.delete_file(cap_logo.c_str()));
    FOLDER user;
    ASSERT_TRUE(user.set_absolute_path(temp_.file("user").c_str()));
    IMAGE picture;
    picture.set_size(40, 40);
    picture.clear(0xFF00AA00u, true);
    ASSERT_TRUE(picture.save_png(user, "club_0000FF_FFFF00.png"));
    ASSERT_TRUE(dialog->import_logo(user, "club_0000FF_FFFF00.png"));
    EXPECT_EQ(team->logo.get_pixels()[0], 0xFF00AA00u);
    const WM_IMAGE* shown = dialog->pictures[1];
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->image.has_pixels());
    const int32_t w = shown->image.get_width();
    const int32_t h = shown->image.get_height();
    EXPECT_EQ(shown->image.get_pixels()[(h / 2) * w + w / 2], 0xFF00AA00u);
    // The 40-pixel logo fills the 150-pixel square: its longer side becomes the square's.
    EXPECT_EQ(shown->image.get_pixels()[2 * w + 2], 0xFF00AA00u);
}

TEST_F(TeamUniformsTest, TheCapJerseyAndPreviewAreDrawnAndTheUniformControlsAct) {
    // Every picture is shown; the uniform rows are open; the style list starts with the custom jersey.
    for (int32_t index = 3; index < TEAM_PICTURES; ++index) EXPECT_TRUE(drawn(index)) << index;
    EXPECT_EQ(dialog->html_fields[4]->enabled, 1);
    ASSERT_NE(dialog->jersey_styles, nullptr);
    ASSERT_NE(dialog->beards_box, nullptr);
    ASSERT_GT(dialog->jersey_styles->item_count, 2);
    dialog->jersey_styles->select_index(0, true);
    EXPECT_EQ(dialog->jersey_styles->selected_value, -1);

    // Zoom and angle each come back after four presses, saying each setting.
    const FACE_SETTINGS before = myfacegen->settings();
    std::vector<std::string> zooms, angles;
    for (int32_t i = 0; i < 4; ++i) {
        dialog->handle_code(TEAM_COLOR_DIALOG::CODE_ZOOM);
        zooms.push_back(last_box());
        dialog->handle_code(TEAM_COLOR_DIALOG::CODE_ANGLE);
        angles.push_back(last_box());
    }
    EXPECT_EQ(myfacegen->settings().zoom, before.zoom);
    EXPECT_EQ(myfacegen->settings().angle, before.angle);
    EXPECT_EQ(zooms, (std::vector<std::string>{"The zoom has been set to 'Zoom out'", "The zoom has been set to 'Random zoom'",
                                               "The zoom has been set to 'Zoom in'", "The zoom has been set to 'No zoom'"}));
    EXPECT_EQ(angles, (std::vector<std::string>{"The angle of view has been set to 'Straight'",
                                                "The angle of view has been set to 'From the left'",
                                                "The angle of view has been set to 'From the right'",
                                                "The angle of view has been set to 'Random'"}));

    // A jersey style is taken by the team and its jersey texture written for the world.
    FOLDER& jerseys = *database_->get_folder(LEAGUE_FOLDER_JERSEYS);
    const std::string jersey_file = get_jersey_texture_file_name(*team).c_str();
    dialog->jersey_styles->select_index(2, true);
    const auto style = static_cast<int16_t>(dialog->jersey_styles->selected_value);
    dialog->handle_code(TEAM_COLOR_DIALOG::CODE_JERSEY_STYLE);
    EXPECT_EQ(team->default_jersey_id, style);
    EXPECT_TRUE(jerseys.file_exists(jersey_file.c_str()));
    EXPECT_TRUE(drawn(4));
    // "Regenerate" of the jersey texture deletes the file on "Yes" and makes it again; "No" keeps it.
    const std::string written = test_support::read_file(jerseys.get_os_path(jersey_file.c_str()));
    dialog->handle_code(126);
    const auto* question = dynamic_cast<const MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(std::string(question->get_text_box()->get_text()),
              "Do you really want to delete the current jersey texture and regenerate it using the current colors?");
    dialog->handle_code(TEAM_COLOR_DIALOG::CODE_REGENERATE_NO);
    EXPECT_EQ(test_support::read_file(jerseys.get_os_path(jersey_file.c_str())), written);
    dialog->handle_code(126);
    dialog->handle_code(TEAM_COLOR_DIALOG::CODE_REGENERATE_YES);
    EXPECT_TRUE(jerseys.file_exists(jersey_file.c_str()));

    // A cap logo whose name carries two colours becomes the team's cap logo with those cap colours.
    FOLDER user;
    ASSERT_TRUE(user.set_absolute_path(temp_.file("user").c_str()));
    IMAGE picture;
    picture.set_size(64, 64);
    picture.clear(0xFFAA0000u, true);
    ASSERT_TRUE(picture.save_png(user, "cap_112233_445566.png"));
    ASSERT_TRUE(dialog->import_picture(110, user, "cap_112233_445566.png"));
    EXPECT_EQ(static_cast<uint32_t>(team->ballcaps_main_color) & 0xFFFFFFu, 0x112233u);
    EXPECT_EQ(static_cast<uint32_t>(team->ballcaps_visor_color) & 0xFFFFFFu, 0x445566u);
    FOLDER& caps = *database_->get_folder(LEAGUE_FOLDER_BALLCAPS);
    EXPECT_TRUE(caps.file_exists(get_cap_logo_file_name(*team, true).c_str()));
    EXPECT_TRUE(drawn(1));
    // A file of a kind the import does not take changes nothing.
    ASSERT_TRUE(test_support::write_file(temp_.file("user") + "/logo.bmp", "BM"));
    const uint32_t jersey_main = static_cast<uint32_t>(team->jersey_main_color);
    EXPECT_FALSE(dialog->import_picture(111, user, "logo.bmp"));
    EXPECT_EQ(static_cast<uint32_t>(team->jersey_main_color), jersey_main);

    // The beards box writes the team's option.
    dialog->beards_box->set_checked(false);
    dialog->handle_code(TEAM_COLOR_DIALOG::CODE_BEARDS);
    EXPECT_EQ(team->allow_beards, 0);

    // A member with a face: "Update this team's member pictures" draws him and clears the changed mark; OK
    // after a change has his face drawn anew when next shown.
    PLAYER* member = nullptr;
    for (int32_t i = 0; i < database_->players.get_count() && member == nullptr; ++i) {
        auto* player = database_->players.get_as<PLAYER>(i);
        if (player != nullptr && player->team_id == team->team_id && player->retired == 0) member = player;
    }
    ASSERT_NE(member, nullptr);
    ASSERT_FALSE(make_player_mood_photo(*member, 0, nullptr, nullptr).empty());
    ASSERT_NE(member->face, nullptr);
    FOLDER& images = *database_->get_images_folder();
    images.delete_file(member->get_picture_file_name(true).c_str());
    EXPECT_TRUE(dialog->changed);
    dialog->handle_code(TEAM_COLOR_DIALOG::CODE_MEMBER_PICTURES);
    EXPECT_FALSE(dialog->changed);
    EXPECT_TRUE(images.file_exists(member->get_picture_file_name(true).c_str()));
    EXPECT_EQ(member->face->needs_regeneration, 0);
    dialog->handle_code(TEAM_COLOR_DIALOG::CODE_BEARDS);
    dialog->handle_code(TEAM_COLOR_DIALOG::CODE_OK);
    EXPECT_EQ(member->face->needs_regeneration, 1);
}

// New team colours render the team's jersey picture at once: the face pictures show no jersey of the colours
// before.
TEST_F(TeamUniformsTest, NewTeamColoursWriteTheJerseyPictureAtOnce) {
    FOLDER& jerseys = *database_->get_folder(LEAGUE_FOLDER_JERSEYS);
    const std::string jersey_file = get_jersey_texture_file_name(*team).c_str();
    if (jerseys.file_exists(jersey_file.c_str())) ASSERT_TRUE(jerseys.delete_file(jersey_file.c_str()));
    create_default_colors_and_logo(*database_, *team);
    EXPECT_TRUE(jerseys.file_exists(jersey_file.c_str()));
    ASSERT_NE(team->uniform_cache, nullptr);
}

}  // namespace
