// The player page's face picture entries with the face pictures started on the shipped content.
#include <gtest/gtest.h>

#include <filesystem>

#include "faces/face_generator.h"
#include "faces/person_pictures.h"
#include "model/person/face_parameters.h"
#include "model/person/face_random.h"
#include "model/staff/human_manager.h"
#include "pages/player/player_editor_tab.h"
#include "player_page_fixture.h"
#include "wm_menu.h"

namespace {

using player_page_test::PLAYER_PAGE_TEST;

class PlayerPictureMenuTest : public PLAYER_PAGE_TEST {
protected:
    void SetUp() override {
        PLAYER_PAGE_TEST::SetUp();
        std::filesystem::create_directories(aliases.temp.file("saved"));
        define_folder_macro("$SAVEDGAMES", test_support::folder_at(aliases.temp.file("saved")));
        db.set_league_folder_name("Pictures");
        ASSERT_TRUE(db.create_league_folders());
        const FOLDER faces = test_support::folder_at(test_support::source_folder() + "/data/faces");
        const FOLDER jerseys = test_support::folder_at(test_support::source_folder() + "/data/jerseys");
        std::string message;
        ASSERT_TRUE(start_face_pictures_from(faces, jerseys, FACE_SETTINGS{}, message)) << message;
        face_random_source().seed(3);
    }
    void TearDown() override {
        stop_face_pictures();
        PLAYER_PAGE_TEST::TearDown();
    }
    std::string picture_bytes(const PLAYER& player) {
        return test_support::read_file(db.get_images_folder()->get_os_path(player.get_picture_file_name(true).c_str()));
    }
    // The entries and the sub-menus of the "Pictures" menu.
    std::vector<std::string> picture_items() {
        std::vector<std::string> texts;
        WM_MENU* menu = bottom_menu("Pictures");
        WM_GRID* grid = menu != nullptr && menu->popup != nullptr ? menu->popup->get_grid() : nullptr;
        for (int32_t row = 0; grid != nullptr && row < grid->get_row_count(); ++row)
            if (auto* item = dynamic_cast<WM_BUTTON*>(grid->get_cell(row, 0))) texts.emplace_back(item->get_text());
        return texts;
    }
};

TEST_F(PlayerPictureMenuTest, TheFaceEntriesChangeThePicture) {
    open(*batter, PLAYER_TAB_PROFILE);
    // Opening the page drew the player's face.
    ASSERT_NE(batter->face, nullptr);
    EXPECT_EQ(batter->picture_state_known, 2);
    const std::vector<std::string> items = picture_items();
    for (const char* entry : {"Same picture", "New fictional picture", "Change beard", "Change hair color",
                              "Set facial type"})
        EXPECT_NE(std::find(items.begin(), items.end(), entry), items.end()) << entry;
    std::string before = picture_bytes(*batter);
    ASSERT_FALSE(before.empty());
    const std::vector<uint8_t> face = batter->face->parameters;

    // "Same picture" draws the same face; the picture file is written anew.
    report(nullptr, PLAYER_EVENT_SAME_PICTURE, 0);
    EXPECT_EQ(batter->face->parameters, face);
    // "New fictional picture": another face.
    report(nullptr, PLAYER_EVENT_NEW_PICTURE, 0);
    ASSERT_NE(batter->face, nullptr);
    EXPECT_NE(batter->face->parameters, face);
    before = picture_bytes(*batter);
    // Beard, hair colour and facial type each change the picture.
    struct CASE {
        const char* name;
        int32_t event;
        int32_t value;
    };
    const CASE cases[] = {{"beard", PLAYER_EVENT_CHANGE_BEARD, 3},
                          {"hair colour", PLAYER_EVENT_CHANGE_HAIR, 4},
                          {"facial type", PLAYER_EVENT_FACIAL_TYPE, 1}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        report(nullptr, c.event, c.value);
        const std::string after = picture_bytes(*batter);
        EXPECT_NE(after, before);
        before = after;
        if (c.event == PLAYER_EVENT_CHANGE_BEARD) {
            EXPECT_EQ(batter->face->beard, 3);
        }
        if (c.event == PLAYER_EVENT_CHANGE_HAIR) {
            EXPECT_EQ(batter->face->hair_color, 4);
        }
    }
    EXPECT_EQ(batter->facial_type, 1);
    // "Show info" shows the face's data.
    report(nullptr, PLAYER_EVENT_FACE_INFO, 0);
    EXPECT_TRUE(ui.saw("Info", "File name: player_"));
}

// The commissioner's "Facial Type" of the Editor tab gives the player a new face of that type.
TEST_F(PlayerPictureMenuTest, TheEditorsFacialTypeDrawsANewFace) {
    manager.set_commissioner_rights(true);
    open(*batter, PLAYER_TAB_PROFILE);
    ASSERT_NE(batter->face, nullptr);
    const std::vector<uint8_t> face = batter->face->parameters;
    const std::string before = picture_bytes(*batter);
    open(*batter, PLAYER_TAB_EDITOR);
    ASSERT_NE(page()->editor, nullptr);
    auto* types = dynamic_cast<WM_LIST_BOX*>(page()->editor->choices[309]);
    ASSERT_NE(types, nullptr);
    const int32_t type = batter->facial_type == 4 ? 2 : 4;
    types->select_value(type, true);
    report(types, 309, 0);
    EXPECT_EQ(batter->facial_type, type);
    ASSERT_NE(batter->face, nullptr);
    EXPECT_NE(batter->face->parameters, face);
    EXPECT_NE(picture_bytes(*batter), before);
}

TEST_F(PlayerPictureMenuTest, ANewFaceOverALoadedPhotoAsksFirst) {
    open(*batter, PLAYER_TAB_PROFILE);
    batter->stat_flags = 3;
    batter->picture_state_known = 2;
    const std::string photo = picture_bytes(*batter);
    report(nullptr, PLAYER_EVENT_NEW_PICTURE, 0);
    EXPECT_EQ(newest_message(), "Do you really want to overwrite the current picture?");
    EXPECT_EQ(picture_bytes(*batter), photo);
    report(nullptr, PLAYER_EVENT_KEEP_PICTURE, 0);
    EXPECT_EQ(picture_bytes(*batter), photo);
    report(nullptr, PLAYER_EVENT_OVERWRITE_PICTURE, 0);
    EXPECT_NE(picture_bytes(*batter), photo);
    EXPECT_EQ(batter->stat_flags, 1);
}

}  // namespace
