// Person pictures: the user's photos and face files against drawn faces, the fallbacks, and who may draw.
#include <gtest/gtest.h>

#include <filesystem>

#include "face_world.h"
#include "faces/face_passes.h"
#include "model/person/face_parameters.h"
#include "model/person/person_photo.h"
#include "model/staff/coach.h"

namespace {

using face_world::FACE_WORLD;

class PERSON_PICTURES : public FACE_WORLD {
protected:
    void SetUp() override {
        FACE_WORLD::SetUp();
        start();
        make_world();
        person_picture_options() = PERSON_PICTURE_OPTIONS{};
    }
    void TearDown() override {
        person_picture_options() = PERSON_PICTURE_OPTIONS{};
        install_person_photo_lookup(nullptr);
        FACE_WORLD::TearDown();
    }
    FOLDER custom(const char* name) {
        std::filesystem::create_directories(temp.file(std::string("custom/") + name));
        FOLDER folder;
        folder.set_absolute_path(temp.file(std::string("custom/") + name).c_str());
        return folder;
    }
    void photo(const std::string& name, int32_t w = 30, int32_t h = 40) {
        IMAGE picture;
        picture.set_size(w, h);
        picture.clear(0xFF336699u, true);
        FOLDER photos = custom("photos");
        ASSERT_TRUE(name.size() > 4 && name.substr(name.size() - 4) == ".jpg" ? picture.save_jpeg(photos, name.c_str(), 90, false)
                                                                              : picture.save_png(photos, name.c_str()));
    }
    void face_file(const std::string& name) {
        custom("fg_files");
        ASSERT_TRUE(write_face_file(temp.file("custom/fg_files/" + name), myfacegen->default_face));
    }
    // A player with a drawn picture and its face record, his status then set back to "not set".
    PLAYER& drawn_player() {
        PLAYER& player = add_player();
        player.historical_id = ZIRK_STRING("Joe_Smith");
        EXPECT_EQ(make_photo(player, 4, 0, -1, -1, nullptr, nullptr, 90, 135, false), player.get_picture_file_name(true).c_str());
        player.picture_state_known = 0;
        return player;
    }
};

TEST_F(PERSON_PICTURES, APhotoReplacesAnUnlockedDrawnPictureOnly) {
    photo("Joe_Smith.jpg");
    person_picture_options().load_photofit_files = false;
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked" : "unlocked");
        PLAYER& player = drawn_player();
        player.person_flag = locked ? 1 : 0;
        determine_picture_state(&player, player);
        EXPECT_EQ(player.picture_state_known, 2);
        EXPECT_EQ(player.stat_flags, locked ? 1 : 3);
        EXPECT_EQ(player.face == nullptr, !locked);
        IMAGE picture;
        ASSERT_TRUE(picture.load_image_file(images(), player.get_picture_file_name(true).c_str()));
        EXPECT_EQ(picture.get_width(), locked ? 90 : 30);
    }
    // A photo larger than 2,048 x 2,048 is not decoded.
    photo("Big_One.png", 2049, 4);
    PLAYER& big = add_player();
    big.historical_id = ZIRK_STRING("Big_One");
    database->world->player_pictures_for = 0;
    determine_picture_state(&big, big);
    EXPECT_EQ(big.picture_state_known, 1);
}

TEST_F(PERSON_PICTURES, TheSearchModeChoosesBetweenPhotoAndFaceFile) {
    photo("Joe_Smith.png");
    face_file("Joe_Smith.fg");
    for (const int32_t mode : {0, 1}) {
        SCOPED_TRACE(mode);
        person_picture_options().picture_search_mode = mode;
        PLAYER& player = add_player();
        player.historical_id = ZIRK_STRING("Joe_Smith");
        determine_picture_state(&player, player);
        EXPECT_EQ(player.picture_state_known, 2);
        EXPECT_EQ(player.stat_flags, mode == 0 ? 3 : 2);
        if (mode == 1) {
            ASSERT_NE(player.face, nullptr);
            EXPECT_EQ(player.face->from_photofit_file, 1);
        }
    }
    // Face files made by another program are refused.
    std::ofstream(temp.file("custom/fg_files/Other.fg"), std::ios::binary) << "FRFG0001xxxxxxxxxxxxxxxx";
    PLAYER& other = add_player();
    FOLDER files = custom("fg_files");
    EXPECT_FALSE(myfacegen->load_photofit_file(other, files, "Other.fg"));
}

// The debug information names the face data's size as a file size is written, and a byte order of 255 as -1.
TEST_F(PERSON_PICTURES, TheDebugInformationGivesTheFaceDataSizeAsAFileSize) {
    PLAYER& player = add_player();
    player.picture_state_known = 2;
    EXPECT_NE(face_debug_info(player).find(", No face data object\n"), std::string::npos);
    player.face = new PERSON_FACE(player.id, player.person_type);
    for (const auto& [bytes, shown] : {std::pair{size_t{0}, "0 byte"}, std::pair{size_t{700}, "700 bytes"},
                                       std::pair{size_t{1536}, "1.00 KB"}}) {
        player.face->parameters.assign(bytes, 0);
        player.face->parameter_format = 255;
        const std::string info = face_debug_info(player);
        EXPECT_NE(info.find(std::string(", buffer size: ") + shown + ", byte order: -1, "), std::string::npos) << info;
    }
}

TEST_F(PERSON_PICTURES, CoachesWithoutPicturesShowTheClubLogoOrTheDefaultPhoto) {
    database->world->coach_pictures_for = 0;
    IMAGE default_photo;
    default_photo.set_size(90, 135);
    default_photo.clear(0xFF777777u, true);
    auto* coach = new COACH();
    database->add_coach(coach);
    IMAGE picture;
    EXPECT_TRUE(load_person_picture(picture, *coach, true, &default_photo));
    EXPECT_EQ(coach->picture_state_known, 1);
    EXPECT_EQ(picture.row(50)[50], 0xFF777777u);
    auto* team = new TEAM();
    team->logo.set_size(150, 150);
    team->logo.clear(0xFF00FF00u, true);
    team->logo.row(7)[30] = 0xFF0000FFu;
    database->add_team(team);
    coach->team_id = team->team_id;
    EXPECT_TRUE(load_person_picture(picture, *coach, true, &default_photo));
    EXPECT_EQ(picture.get_width(), 90);
    EXPECT_EQ(picture.row(0)[0], 0xFF0000FFu);  // cut from (30, 7)
    EXPECT_FALSE(load_person_picture(picture, *coach, false, &default_photo));
}

TEST_F(PERSON_PICTURES, WhoGetsANewPicture) {
    // A manager of age 0 gets a birth date 51 to 60 years back.
    auto* manager = new HUMAN_MANAGER();
    manager->age = 0;
    database->add_human_manager(manager);
    ASSERT_FALSE(make_photo(*manager, 0, 0, -1, -1, nullptr, nullptr, 90, 135, false).empty());
    EXPECT_GE(manager->date_of_birth.year, 2010 - 61);
    EXPECT_LE(manager->date_of_birth.year, 2010 - 51);
    EXPECT_GE(manager->age, 50);
    EXPECT_LE(manager->age, 60);
    // In an online league a manager who is not the commissioner draws no pictures; forced calls do.
    database->world->online_league_mode = 1;
    database->current_human_manager->set_commissioner_rights(false);
    PLAYER& player = add_player();
    EXPECT_FALSE(can_generate_face_pictures());
    EXPECT_EQ(make_photo(player, 0, 0, -1, -1, nullptr, nullptr, 90, 135, false), "");
    EXPECT_EQ(make_photo(player, 0, 0, -1, -1, nullptr, "forced", 90, 135, true), "forced.png");
    database->current_human_manager->set_commissioner_rights(true);
    EXPECT_TRUE(can_generate_face_pictures());
}

TEST_F(PERSON_PICTURES, ACoachMadeFromAPlayerTakesHisPictureAndFace) {
    database->world->coach_pictures_for = 0;
    // Without a picture: only the face record.
    PLAYER& plain = add_player();
    plain.face = new PERSON_FACE(plain.id, plain.person_type);
    plain.face->hair_color = 3;
    plain.picture_state_known = 1;
    auto* coach = new COACH();
    database->add_coach(coach);
    copy_person_picture_and_face(*coach, plain);
    ASSERT_NE(coach->face, nullptr);
    EXPECT_EQ(coach->face->hair_color, 3);
    EXPECT_EQ(coach->face->person_type, coach->person_type);
    EXPECT_FALSE(images().file_exists(coach->get_picture_file_name(true).c_str()));
    // With a picture: the file as well.
    PLAYER& drawn = add_player();
    make_photo(drawn, 4, 0, -1, -1, nullptr, nullptr, 90, 135, false);
    auto* second = new COACH();
    database->add_coach(second);
    copy_person_picture_and_face(*second, drawn);
    EXPECT_TRUE(images().file_exists(second->get_picture_file_name(true).c_str()));
    EXPECT_EQ(second->picture_state_known, 2);
    EXPECT_EQ(second->face->needs_regeneration, 1);
}


// The photo file the report pages name, through the lookup the program installs at its start: the default
// photo for a person without a picture, his picture file once he has one; nothing without the lookup.
TEST_F(PERSON_PICTURES, TheInstalledLookupNamesThePictureOrTheDefaultPhoto) {
    database->world->player_pictures_for = 0;
    PLAYER& plain = add_player();
    PLAYER& drawn = add_player();
    ASSERT_FALSE(make_photo(drawn, 4, 0, -1, -1, nullptr, nullptr, 90, 135, false).empty());
    drawn.picture_state_known = 0;
    EXPECT_STREQ(plain.get_photo_file().c_str(), "");
    install_person_photo_file_lookup();
    EXPECT_STREQ(plain.get_photo_file().c_str(), "default_player_photo.jpg");
    EXPECT_STREQ(drawn.get_photo_file().c_str(), drawn.get_picture_file_name(true).c_str());
    EXPECT_TRUE(images().file_exists(drawn.get_photo_file().c_str()));
    // A player who is due a drawn face is named by his picture file, which the in-program browser draws.
    database->world->player_pictures_for = 2;
    PLAYER& due = add_player();
    EXPECT_STREQ(due.get_photo_file().c_str(), due.get_picture_file_name(true).c_str());
    EXPECT_EQ(due.picture_state_known, 3);
}

// A picture file a report page names: the person's picture, drawn when he is due one, or the stand-in of a
// person without one; any other name gives nothing.
TEST_F(PERSON_PICTURES, APictureNamedByAPageIsDrawnOrStoodInFor) {
    IMAGE default_photo;
    default_photo.set_size(90, 135);
    default_photo.clear(0xFF777777u, true);
    database->world->player_pictures_for = 2;
    database->world->coach_pictures_for = 0;
    PLAYER& due = add_player();
    due.picture_state_known = 3;
    auto* coach = new COACH();
    database->add_coach(coach);
    const std::string player_file = due.get_picture_file_name(true).c_str();
    const std::string coach_file = coach->get_picture_file_name(true).c_str();
    struct CASE {
        std::string name;
        bool loaded;
        bool stand_in;
    };
    const CASE cases[] = {
        {player_file, true, false},
        {coach_file, true, true},
        {"manager_99.png", false, false},
        {"player_x.png", false, false},
        {"player_.png", false, false},
        {"team_1.png", false, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        IMAGE picture;
        EXPECT_EQ(load_picture_by_file_name(0, c.name, picture, 0, &default_photo), c.loaded);
        if (!c.loaded) continue;
        ASSERT_EQ(picture.get_width(), 90);
        EXPECT_EQ(picture.row(60)[45] == 0xFF777777u, c.stand_in);
    }
    EXPECT_TRUE(images().file_exists(player_file.c_str()));
    EXPECT_EQ(due.picture_state_known, 2);
    EXPECT_FALSE(images().file_exists(coach_file.c_str()));
}

// The start screen's first face test: every ethnicity at three angles and two zooms, each picture kept under
// its name; the generator's angle and zoom are as before afterwards.
TEST_F(PERSON_PICTURES, TheFirstFaceTestKeepsThirtyPicturesUnderTheirNames) {
    const FACE_SETTINGS before = myfacegen->settings();
    EXPECT_EQ(run_face_test(1), 30);
    for (const char* name : {"test_faces_1_1_0.png", "test_faces_3_2_2.png", "test_faces_5_3_2.png"})
        EXPECT_TRUE(std::filesystem::exists(temp.file(std::string("custom/temp/") + name))) << name;
    EXPECT_EQ(myfacegen->settings().angle, before.angle);
    EXPECT_EQ(myfacegen->settings().zoom, before.zoom);
    EXPECT_EQ(run_face_test(4), 0);
}

}  // namespace

TEST_F(PERSON_PICTURES, ThePictureMenusBeardChoiceTakesAKitBeardOrStepsToTheNext) {
    PLAYER& player = drawn_player();
    ASSERT_NE(player.face, nullptr);
    ASSERT_GE(gs_face_styles.beards.size(), 2u);
    const int16_t first = gs_face_styles.beards[0].id;
    const int16_t second = gs_face_styles.beards[1].id;
    // A beard of the kit by its id, then no beard.
    EXPECT_TRUE(apply_face_picture_action(player, FACE_ACTION_BEARD, second));
    EXPECT_EQ(player.face->beard, second);
    EXPECT_TRUE(apply_face_picture_action(player, FACE_ACTION_BEARD, 0));
    EXPECT_EQ(player.face->beard, 0);
    // A value that names no beard of the kit is not stored: from no beard it steps to the kit's first beard.
    EXPECT_TRUE(apply_face_picture_action(player, FACE_ACTION_BEARD, 999));
    EXPECT_EQ(player.face->beard, first);
}
