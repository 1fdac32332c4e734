// The game logs of a seeded day: every game of a generated league's opening day keeps its log, the day
// writes no text file (only the day's file of records), and the text a reader gets of each afterwards is
// the text in tests/data/game_logs/opening_day.txt, line for line. With FENWOLD_WRITE_GOLDEN=1 the test
// writes that file anew (only when the log's texts change on purpose).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "day_world.h"
#include "league_folders.h"
#include "model/player/player.h"
#include "model/world/scheduled_game.h"
#include "mytools/pending_notice.h"
#include "simulation/day/world_day.h"
#include "simulation/presentation/game_log.h"
#include "simulation/presentation/game_log_store.h"
#include "test_support.h"
#include "zirk/folder.h"

namespace {

using day_world::date;
using day_world::DAY_WORLD;

const std::string golden_file = std::string(FENWOLD_SOURCE_DIR) + "/tests/data/game_logs/opening_day.txt";

// Names from a short list, some with the characters a page must write as entities.
void name_players(DATABASE& db) {
    static const char* const first[] = {"Ada", "Bert", "Cy", "Dee", "Eli", "Flo", "Gus", "Hal", "Ike", "Jo", "Kit"};
    static const char* const last[] = {"Abbott", "O'Brien", "Baker & Sons", "Cruz", "Diaz", "Ebner", "Fox",
                                       "Grant", "Hayes", "Irwin", "Jones", "<Kell>", "Lutz"};
    for (int32_t i = 0; i < db.players.get_count(); ++i) {
        auto* player = db.players.get_as<PLAYER>(i);
        player->first_name = db.add_first_name(first[i % std::size(first)]);
        player->first_name_id = player->first_name->id;
        player->last_name = db.add_last_name(last[(i / 3) % std::size(last)]);
        player->last_name_id = player->last_name->id;
    }
}

// The day's played games in the order of the schedule.
std::vector<const SCHEDULED_GAME*> games_of(DAY_WORLD& w, const CALENDAR_DATE& day) {
    std::vector<const SCHEDULED_GAME*> games;
    const PTRARRAY& all = w.world().scheduled_games;
    for (int32_t i = 0; i < all.get_count(); ++i) {
        const auto* game = all.get_as<SCHEDULED_GAME>(i);
        if (game->get_date().is_same_day(day)) games.push_back(game);
    }
    return games;
}

// Every log of the day's games as a reader gets it, each headed by its file name.
std::string logs_of_the_day(DAY_WORLD& w, const CALENDAR_DATE& day) {
    const FOLDER* folder = w.database->get_folder(LEAGUE_FOLDER_TXT_LEAGUES);
    EXPECT_NE(folder, nullptr);
    if (folder == nullptr) return "";
    std::string all;
    for (const SCHEDULED_GAME* game : games_of(w, day)) {
        if (game->played == 0) continue;
        const std::string name = game_log_file_name(game->game_id);
        EXPECT_TRUE(game_log_exists(*game)) << name;
        EXPECT_TRUE(make_game_log_file(*game)) << name;
        all += "== " + name + "\n";
        all += test_support::read_file(folder->get_os_path(name.c_str()));
    }
    return all;
}

class GameLogGolden : public league_folders::LEAGUE_FOLDERS {};

TEST_F(GameLogGolden, TheLogsOfASeededDayReadAsTheirGoldenText) {
    DAY_WORLD w(14, 7);
    w.database->loaded = 1;
    ASSERT_TRUE(w.database->create_league_folders());
    name_players(*w.database);
    w.world().save_game_logs_from = 0;  // every game keeps its log
    ASSERT_TRUE(w.schedule_2030_season(40));
    w.league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    const CALENDAR_DATE opening = date(1, 4, 2030);
    w.world().current_date = opening;
    // Text files of an earlier playing of the day's games are not theirs.
    const FOLDER* folder = w.database->get_folder(LEAGUE_FOLDER_TXT_LEAGUES);
    ASSERT_NE(folder, nullptr);
    for (const SCHEDULED_GAME* game : games_of(w, opening))
        ASSERT_TRUE(test_support::write_file(folder->get_os_path(game_log_file_name(game->game_id).c_str()), "old"));
    WORLD_DAY day(*w.database);
    ASSERT_TRUE(day.simulate_day(false));
    while (is_notice_pending()) clear_pending_notice();
    int32_t text_files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder->get_os_path()))
        text_files += entry.path().filename().string().rfind("log_", 0) == 0 ? 1 : 0;
    EXPECT_EQ(text_files, 0) << "the day writes the records of its games, not their texts";
    const std::string day_file = folder->get_os_path(game_log_day_file_name(opening).c_str());
    ASSERT_TRUE(std::filesystem::exists(day_file));
    // Read by a program started afresh: from the day's file.
    forget_kept_game_logs();
    const std::string logs = logs_of_the_day(w, opening);
    ASSERT_GT(logs.size(), 10000u);
    EXPECT_LT(std::filesystem::file_size(day_file) * 3, logs.size()) << "the records are smaller than the text";

    const char* write = std::getenv("FENWOLD_WRITE_GOLDEN");
    if (write != nullptr && std::string(write) == "1") {
        std::filesystem::create_directories(std::filesystem::path(golden_file).parent_path());
        std::ofstream(golden_file, std::ios::binary) << logs;
    }
    const std::string golden = test_support::read_file(golden_file);
    ASSERT_FALSE(golden.empty()) << golden_file;
    EXPECT_TRUE(logs == golden) << "the day's logs differ from " << golden_file;
}

// A game of a day already written played again the same day (a second batch of the day's games): the day's
// file is read back, so the day's other records stay beside the new one.
TEST_F(GameLogGolden, AGamePlayedAgainTheSameDayKeepsTheDaysOtherLogs) {
    DAY_WORLD w(14, 7);
    w.database->loaded = 1;
    ASSERT_TRUE(w.database->create_league_folders());
    w.world().save_game_logs_from = 0;
    ASSERT_TRUE(w.schedule_2030_season(40));
    w.league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    const CALENDAR_DATE opening = date(1, 4, 2030);
    w.world().current_date = opening;
    WORLD_DAY day(*w.database);
    ASSERT_GT(day.update_sim_status(false), -1);
    std::vector<const SCHEDULED_GAME*> games = games_of(w, opening);
    ASSERT_GE(games.size(), 2u);
    auto* again = const_cast<SCHEDULED_GAME*>(games.back());
    again->clear_result();
    again->played = 0;
    ASSERT_GT(day.update_sim_status(false), -1);
    while (is_notice_pending()) clear_pending_notice();
    forget_kept_game_logs();
    for (const SCHEDULED_GAME* game : games) {
        EXPECT_EQ(game->played, 1);
        EXPECT_TRUE(game_log_exists(*game)) << game_log_file_name(game->game_id);
    }
}

}  // namespace
