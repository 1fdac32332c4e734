// Shared by the face tests: scratch user folders with the face content drawn into "$MYCUSTDATA/faces" and
// "$MYCUSTDATA/jerseys", a loaded database with its world and a human manager, the generator started
// from the content and the faces' generator seeded.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "database/database.h"
#include "face_content.h"
#include "faces/face_generator.h"
#include "faces/person_pictures.h"
#include "league_folders.h"
#include "model/person/face_random.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "test_support.h"

namespace face_world {

// The content is drawn once per test program.
inline const std::string& drawn_content() {
    static test_support::TEMP_FOLDER folder;
    static const bool drawn = draw_face_content(folder.path());
    EXPECT_TRUE(drawn);
    static const std::string path = folder.path();
    return path;
}

class FACE_WORLD : public league_folders::LEAGUE_FOLDERS {
protected:
    void SetUp() override {
        LEAGUE_FOLDERS::SetUp();
        namespace fs = std::filesystem;
        fs::copy(drawn_content() + "/faces", temp.file("custom/faces"), fs::copy_options::recursive);
        fs::copy(drawn_content() + "/jerseys", temp.file("custom/jerseys"), fs::copy_options::recursive);
        face_random_source().seed(7);
    }
    void TearDown() override {
        stop_face_pictures();
        if (database != nullptr) {
            gs_game_database = nullptr;
            database->loaded = 0;
            database.reset();
        }
        LEAGUE_FOLDERS::TearDown();
    }

    // Starts the generator from the installed content.
    void start(FACE_SETTINGS settings = {}) {
        std::string message;
        ASSERT_TRUE(start_face_pictures(settings, message)) << message;
    }
    // A loaded world with a human manager, the game database.
    void make_world() {
        database = make_database("Faces");
        database->world = new WORLD();
        database->world->current_date.set_date(1, 2010, 1);
        database->loaded = 1;
        auto* manager = new HUMAN_MANAGER();
        database->add_human_manager(manager);
        database->current_human_manager = manager;
        gs_game_database = database.get();
    }
    PLAYER& add_player(int16_t age = 25) {
        auto* player = new PLAYER();
        player->age = age;
        player->height = 185;
        player->weight = 190;
        player->facial_type = 4;
        player->personality_loyalty = 120;
        database->add_player(player);
        return *player;
    }
    FOLDER& images() { return *database->get_folder(LEAGUE_FOLDER_HTML_IMAGES); }
    std::string image_path(const std::string& name) { return images().get_os_path(name.c_str()); }

    std::unique_ptr<DATABASE> database;
};

}  // namespace face_world
