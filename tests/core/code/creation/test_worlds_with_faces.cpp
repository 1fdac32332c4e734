// Face pictures draw from their own generator: a seeded world and its season come out the same whether
// faces are drawn or not; only the jersey ids and the picture fields differ.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "creation/league_functions.h"
#include "farm_world.h"
#include "faces/face_generator.h"
#include "faces/person_pictures.h"
#include "league_folders.h"
#include "model/person/face_random.h"
#include "model/person/face_styles.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"

namespace {

struct RUN {
    std::vector<int16_t> jerseys;
    std::map<std::string, std::string> dat_files;  // without their write times
    int32_t pictures = 0;
};

RUN run_world(bool pictures) {
    RUN run;
    // Both runs know the shipped hair and beard styles (the world stores its beard table); only the first
    // keeps the face pictures running.
    FOLDER faces, jerseys;
    faces.set_absolute_path((test_support::source_folder() + "/data/faces").c_str());
    jerseys.set_absolute_path((test_support::source_folder() + "/data/jerseys").c_str());
    std::string message;
    EXPECT_TRUE(start_face_pictures_from(faces, jerseys, FACE_SETTINGS{}, message)) << message;
    if (pictures)
        face_random_source().seed(5);
    else
        stop_face_pictures();
    farm_world::FARM_SETTINGS settings;
    settings.name = "Faces";
    settings.teams = 4;
    settings.games = 12;
    settings.affiliate_levels = {};
    settings.human_manager = true;
    settings.seed = 77;
    farm_world::FARM_WORLD farm(settings);
    EXPECT_TRUE(farm.ready());
    if (!farm.ready()) return run;
    DATABASE& database = *farm.database;
    for (int32_t i = 0; i < database.teams.get_count(); ++i)
        if (TEAM* team = database.teams.get_as<TEAM>(i)) run.jerseys.push_back(team->default_jersey_id);
    for (int32_t day = 0; day < 20; ++day) {
        if (pictures && day % 5 == 0) {
            // Pictures shown on some days: faces made and renewed.
            for (int32_t i = 0; i < 12 && i < database.players.get_count(); ++i) {
                auto* player = database.players.get_as<PLAYER>(i * 7 % database.players.get_count());
                if (player != nullptr && !make_player_mood_photo(*player, 0, nullptr, nullptr).empty()) ++run.pictures;
            }
        }
        EXPECT_TRUE(farm.next_day());
    }
    // The picture fields are the intended difference: set back before the world is written.
    for (int32_t i = 0; i < database.teams.get_count(); ++i)
        if (TEAM* team = database.teams.get_as<TEAM>(i)) team->default_jersey_id = -1;
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        if (auto* player = database.players.get_as<PLAYER>(i)) {
            player->stat_flags = 0;
            player->picture_state_known = 0;
        }
    }
    EXPECT_TRUE(database.save_database(false));
    const std::string folder = database.get_league_folder()->get_os_path();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".dat" && name != "faces.dat")
            run.dat_files[name] = league_folders::without_write_time(entry.path().string());
    }
    stop_face_pictures();
    return run;
}

TEST(WorldsWithFaces, ASeededWorldAndItsDaysAreTheSameWithFacesOnOrOff) {
    const FACE_STYLES styles = gs_face_styles;
    const RUN off = run_world(false);
    const RUN on = run_world(true);
    gs_face_styles = styles;
    EXPECT_GT(on.pictures, 0);
    ASSERT_EQ(on.jerseys.size(), off.jerseys.size());
    for (size_t i = 0; i < on.jerseys.size(); ++i) {
        EXPECT_EQ(off.jerseys[i], -1);
        EXPECT_GE(on.jerseys[i], 1);
    }
    ASSERT_FALSE(off.dat_files.empty());
    ASSERT_EQ(on.dat_files.size(), off.dat_files.size());
    for (const auto& [name, bytes] : off.dat_files) {
        const auto found = on.dat_files.find(name);
        ASSERT_NE(found, on.dat_files.end()) << name;
        EXPECT_TRUE(found->second == bytes) << name << " differs with faces drawn";
    }
}

}  // namespace

// Resetting the uniform textures makes each club's texture anew at once with the face kit: the jersey is
// written again into the world's jerseys folder, and the cap is composed into the club's kept pictures.
TEST(WorldsWithFaces, ResettingTheUniformTexturesMakesThemAnewAtOnce) {
    FOLDER faces, jerseys;
    faces.set_absolute_path((test_support::source_folder() + "/data/faces").c_str());
    jerseys.set_absolute_path((test_support::source_folder() + "/data/jerseys").c_str());
    std::string message;
    ASSERT_TRUE(start_face_pictures_from(faces, jerseys, FACE_SETTINGS{}, message)) << message;
    farm_world::FARM_SETTINGS settings;
    settings.name = "Uniforms";
    settings.teams = 4;
    settings.games = 12;
    settings.affiliate_levels = {};
    settings.seed = 78;
    farm_world::FARM_WORLD farm(settings);
    ASSERT_TRUE(farm.ready());
    DATABASE& database = *farm.database;
    DATABASE* previous = gs_game_database;
    gs_game_database = &database;
    const FOLDER* world_jerseys = database.get_folder(LEAGUE_FOLDER_JERSEYS);
    ASSERT_NE(world_jerseys, nullptr);
    std::vector<TEAM*> clubs;
    for (int32_t i = 0; i < database.teams.get_count(); ++i)
        if (TEAM* team = database.teams.get_as<TEAM>(i); team != nullptr && team->allstar_team == 0) clubs.push_back(team);
    ASSERT_FALSE(clubs.empty());

    reset_all_team_pictures(database, TEAM_PICTURE_JERSEY_TEXTURE);
    for (TEAM* team : clubs) {
        EXPECT_TRUE(world_jerseys->file_exists(get_jersey_texture_file_name(*team).c_str())) << team->team_id;
        ASSERT_NE(team->uniform_cache, nullptr) << team->team_id;
        EXPECT_FALSE(team->uniform_cache->jersey.empty()) << team->team_id;
        // The cap's kept picture is not the jersey reset's business.
        team->uniform_cache->cap.clear();
    }
    reset_all_team_pictures(database, TEAM_PICTURE_CAP_TEXTURE);
    for (TEAM* team : clubs) {
        ASSERT_NE(team->uniform_cache, nullptr) << team->team_id;
        EXPECT_FALSE(team->uniform_cache->cap.empty()) << team->team_id;
        EXPECT_FALSE(team->uniform_cache->jersey.empty()) << "the cap reset keeps the jersey " << team->team_id;
    }
    gs_game_database = previous;
    stop_face_pictures();
}
