// Face pictures draw from their own generator: a seeded world and its season come out the same whether
// faces are drawn or not; only the jersey ids and the picture fields differ.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "farm_world.h"
#include "faces/face_generator.h"
#include "faces/person_pictures.h"
#include "league_folders.h"
#include "model/person/face_random.h"
#include "model/person/face_styles.h"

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
