// Tests of the faces collection: faces.dat attached to players, coaches and human managers, missing, empty
// and broken files.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "database/collection_file.h"
#include "database/database.h"
#include "league_folders.h"
#include "model/person/face_parameters.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/world/stored_forms.h"
#include "model/world/world.h"
#include "mytools/log_file.h"
#include "test_support.h"
#include "zirk/data_file.h"
#include "zirk/folder.h"
#include "zirk/image.h"

namespace {

class FacesCollection : public league_folders::LEAGUE_FOLDERS {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LEAGUE_FOLDERS::SetUp());
        database = make_database("Test.lg");
        // Players 1 and 2 (2 deleted), coach 1, no human manager.
        for (int32_t id = 1; id <= 2; ++id) {
            auto* player = new PLAYER;
            player->id = id;
            player->deleted = id == 2 ? 1 : 0;
            database->players.add(player);
        }
        auto* coach = new COACH;
        coach->id = 1;
        database->coaches.add(coach);
    }
    void TearDown() override {
        ptrarray_delete_all<PERSON>(database->players);
        ptrarray_delete_all<PERSON>(database->coaches);
        database.reset();
        LEAGUE_FOLDERS::TearDown();
    }

    PERSON* player(int32_t id) const { return database->get_person(id, PERSON_TYPE_PLAYER); }
    PERSON* coach(int32_t id) const { return database->get_person(id, PERSON_TYPE_COACH); }
    std::string path() const { return database->get_league_folder()->get_file_path("faces.dat"); }

    // faces.dat with one face per (kind, person id, photofit flag) row.
    void write_faces(std::initializer_list<std::array<int32_t, 3>> rows) {
        DATA_FILE* file =
            database->get_league_folder()->open_data_file("faces.dat", DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
        ASSERT_NE(file, nullptr);
        COLLECTION_FILE row;
        row.file_name = "faces.dat";
        row.version_written = FACE_RECORD_VERSION;
        ASSERT_TRUE(write_collection_header(*database, *file, row, static_cast<int32_t>(rows.size())));
        for (const auto& face_row : rows) {
            PERSON_FACE face(face_row[1], static_cast<uint8_t>(face_row[0]));
            face.from_photofit_file = static_cast<uint8_t>(face_row[2]);
            ASSERT_TRUE(file->write_object(face));
        }
        ASSERT_TRUE(close_data_file(&file));
    }

    std::unique_ptr<DATABASE> database;
};

TEST_F(FacesCollection, FacesGoToTheirPersons) {
    // Kind 2 id 1: no manager, so the coach; kind 0 id 2: a deleted player;
    // kind 1 id 9: nobody; kind 4: no such kind; person id -1: nobody.
    write_faces({{0, 1, 1}, {2, 1, 0}, {0, 2, 0}, {1, 9, 0}, {4, 1, 0}, {0, -1, 0}});
    coach(1)->stat_flags = 3;
    ASSERT_TRUE(database->load_faces());
    ASSERT_NE(player(1)->face, nullptr);
    EXPECT_EQ(player(1)->face->person_id, 1);
    EXPECT_EQ(player(1)->stat_flags, 2);  // a photo with a face
    ASSERT_NE(coach(1)->face, nullptr);
    EXPECT_EQ(coach(1)->stat_flags, 3);  // a known state stays
    EXPECT_EQ(player(2)->face, nullptr);
}

TEST_F(FacesCollection, SaveSkipsFacesOfNobodyAndRoundTrips) {
    player(1)->face = new PERSON_FACE(1, 2);  // the kind comes from the list
    player(1)->face->hair_style = 3;
    player(2)->face = new PERSON_FACE(-1, 0);  // belongs to nobody
    coach(1)->face = new PERSON_FACE(1, 0);
    ASSERT_TRUE(database->save_faces());
    EXPECT_EQ(player(1)->face->person_type, 0);
    EXPECT_EQ(coach(1)->face->person_type, 1);

    DATA_FILE* file =
        database->get_league_folder()->open_data_file("faces.dat", DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    ASSERT_NE(file, nullptr);
    COLLECTION_FILE row;
    row.file_name = "faces.dat";
    row.kind = RECORD_KIND_FACE;
    int32_t count = -1;
    STORED_FORMS forms;
    EXPECT_TRUE(read_collection_count(*database, *file, row, count, forms));
    EXPECT_EQ(forms.version(RECORD_KIND_FACE), FACE_RECORD_VERSION);
    EXPECT_EQ(count, 2);
    close_data_file(&file);

    ASSERT_TRUE(database->load_faces());
    ASSERT_NE(player(1)->face, nullptr);
    EXPECT_EQ(player(1)->face->hair_style, 3);
    EXPECT_EQ(player(1)->stat_flags, 1);  // a generated face
    EXPECT_NE(coach(1)->face, nullptr);
    EXPECT_EQ(player(2)->face, nullptr);
}

TEST_F(FacesCollection, AWorldBeforeFacesRegisterFiveHasItsPictureFilesRenamed) {
    // Pictures under the players' own keys in the report image folder: player 1's photo, player 3's drawn
    // face (its name begins with the prefix); player 2 is deleted and keeps his file.
    FOLDER* images = database->get_images_folder();
    ASSERT_NE(images, nullptr);
    IMAGE picture;
    picture.set_size(4, 6);
    picture.fill_rect(0, 0, 3, 5, 0xFF336699u, false);
    auto* drawn = new PLAYER;
    drawn->id = 3;
    database->players.add(drawn);
    const struct {
        int32_t id;
        const char* file;
    } pictures[] = {{1, "smithjo01.png"}, {2, "gonegu01.png"}, {3, "Player_old3.png"}};
    for (const auto& p : pictures) {
        static_cast<PLAYER*>(player(p.id))->historical_id = std::string(p.file).substr(0, std::string(p.file).size() - 4).c_str();
        ASSERT_TRUE(picture.save_png(*images, p.file));
    }
    // faces.dat of register 4, the world's register for it.
    if (database->world != nullptr) database->world->stored_forms.set_version(RECORD_KIND_FACE, 4);
    DATA_FILE* file = database->get_league_folder()->open_data_file("faces.dat", DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    ASSERT_NE(file, nullptr);
    COLLECTION_FILE row;
    row.file_name = "faces.dat";
    row.version_written = 4;
    ASSERT_TRUE(write_collection_header(*database, *file, row, 0));
    ASSERT_TRUE(close_data_file(&file));

    ASSERT_TRUE(database->load_faces());
    EXPECT_TRUE(images->file_exists("player_1.png"));
    EXPECT_FALSE(images->file_exists("smithjo01.png"));
    EXPECT_EQ(player(1)->stat_flags, 3) << "a photo of a person without a face";
    EXPECT_EQ(player(1)->picture_state_known, 2);
    EXPECT_TRUE(images->file_exists("player_3.png"));
    EXPECT_FALSE(images->file_exists("Player_old3.png"));
    EXPECT_EQ(player(3)->stat_flags, 1) << "a drawn face";
    EXPECT_TRUE(images->file_exists("gonegu01.png"));
    EXPECT_FALSE(images->file_exists("player_2.png"));
    IMAGE back;
    ASSERT_TRUE(back.load_image_file(*images, "player_1.png"));
    EXPECT_EQ(back.get_width(), 4);
    EXPECT_EQ(back.get_height(), 6);

    // A world of register 5 keeps its files as they are.
    ASSERT_TRUE(picture.save_png(*images, "smithjo01.png"));
    write_faces({});
    ASSERT_TRUE(database->load_faces());
    EXPECT_TRUE(images->file_exists("smithjo01.png"));
}

TEST_F(FacesCollection, MissingEmptyAndBrokenFiles) {
    player(1)->face = new PERSON_FACE(1, 0);
    EXPECT_TRUE(database->load_faces());  // missing: the faces are freed
    EXPECT_EQ(player(1)->face, nullptr);

    set_trace_mode(true);
    open_log_streams();
    // A present file is read whole: empty is damage, not "no faces".
    test_support::write_file(path(), "");
    EXPECT_FALSE(database->load_faces());
    write_faces({{0, 1, 0}, {1, 1, 0}});
    const std::string bytes = test_support::read_file(path());
    test_support::write_file(path(), bytes.substr(0, bytes.size() - 4));
    EXPECT_FALSE(database->load_faces());  // the record cut short fails the load
    EXPECT_NE(player(1)->face, nullptr);   // the faces before it stay
    close_log_streams();
    set_trace_mode(false);
    const std::string log = log_text();
    EXPECT_NE(log.find("load_faces: Could not load file. It exists but does not contain any data"),
              std::string::npos);
    EXPECT_NE(log.find("load_faces: Could not load faces record!"), std::string::npos);
}

TEST_F(FacesCollection, FreeDatabaseEmptiesWhatALoadFilled) {
    player(1)->face = new PERSON_FACE(1, 0);
    database->active_players.add(player(1));
    database->world = new WORLD;
    database->loaded = 1;
    test_support::write_file(database->get_league_folder()->get_file_path("retired.dat"), "x");
    database->retired_players_file =
        database->get_league_folder()->open_data_file("retired.dat", DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    ASSERT_NE(database->retired_players_file, nullptr);

    database->free_database();
    EXPECT_EQ(database->players.get_count(), 0);
    EXPECT_EQ(database->active_players.get_count(), 0);
    EXPECT_EQ(database->coaches.get_count(), 0);
    EXPECT_EQ(database->world, nullptr);
    EXPECT_EQ(database->retired_players_file, nullptr);
    EXPECT_EQ(database->loaded, 0);
}

}  // namespace
