// The game logs of a seeded day: every game of a generated league's opening day keeps its log, and the text
// a reader gets of each is the text in tests/data/game_logs/opening_day.txt, line for line. With
// FENWOLD_WRITE_GOLDEN=1 the test writes that file anew (only when the log's texts change on purpose).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "day_world.h"
#include "league_folders.h"
#include "model/player/player.h"
#include "model/world/scheduled_game.h"
#include "mytools/pending_notice.h"
#include "simulation/day/world_day.h"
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

// Every log of the day's games, each headed by its file name, in the order of the schedule.
std::string logs_of_the_day(DAY_WORLD& w, const CALENDAR_DATE& day) {
    const FOLDER* folder = w.database->get_folder(LEAGUE_FOLDER_TXT_LEAGUES);
    EXPECT_NE(folder, nullptr);
    if (folder == nullptr) return "";
    std::string all;
    const PTRARRAY& games = w.world().scheduled_games;
    for (int32_t i = 0; i < games.get_count(); ++i) {
        const auto* game = games.get_as<SCHEDULED_GAME>(i);
        if (game->played == 0 || !game->get_date().is_same_day(day)) continue;
        const std::string name = "log_" + std::to_string(game->game_id) + ".txt";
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
    WORLD_DAY day(*w.database);
    ASSERT_TRUE(day.simulate_day(false));
    if (is_notice_pending()) clear_pending_notice();
    const std::string logs = logs_of_the_day(w, opening);
    ASSERT_GT(logs.size(), 10000u);

    const char* write = std::getenv("FENWOLD_WRITE_GOLDEN");
    if (write != nullptr && std::string(write) == "1") {
        std::filesystem::create_directories(std::filesystem::path(golden_file).parent_path());
        std::ofstream(golden_file, std::ios::binary) << logs;
    }
    const std::string golden = test_support::read_file(golden_file);
    ASSERT_FALSE(golden.empty()) << golden_file;
    EXPECT_TRUE(logs == golden) << "the day's logs differ from " << golden_file;
}

}  // namespace
