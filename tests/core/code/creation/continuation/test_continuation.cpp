// A world saved and loaded into a fresh program goes on exactly as the same world never saved: a seeded small
// world is played day by day without ever being saved (each save of a case is made by a copy of the process);
// at each case's day its saved world is loaded by a program of its own (continuation_load), which plays 1, 7
// and 30 more days and saves after each; every saved file must hold the bytes the never-saved world saves on
// the same day (the headers' write times apart), both read back and saved again (an unset date stored comes
// back with day 1).
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "continuation_world.h"
#include "creation/new_world.h"
#include "model/league/league_codes.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "stored_bytes.h"

extern char** environ;

namespace {

using namespace continuation;

// The league's first team has played half of its regular season.
bool half_of_season_played(DATABASE& database, const LEAGUE& league) {
    if (league.league_state != LEAGUE_STATE_REGULAR_SEASON) return false;
    for (int32_t i = 0; i < database.teams.get_count(); ++i) {
        const auto* team = database.teams.get_as<TEAM>(i);
        if (team != nullptr && team->league_id == league.league_id && team->allstar_team == 0)
            return team->g >= league.rules_schedule_games_per_team / 2;
    }
    return false;
}

// Runs the loader on one case's folder; its exit code (-1 when it did not run or end).
int32_t run_loader(const std::string& root, const std::string& case_folder) {
    const std::string program = CONTINUATION_LOADER;
    std::vector<char*> arguments{const_cast<char*>(program.c_str()), const_cast<char*>(root.c_str()),
                                 const_cast<char*>(case_folder.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST(Continuation, AWorldSavedAndLoadedGoesOnAsTheWorldNeverSaved) {
    test_support::TEMP_FOLDER temp;
    const char* kept = std::getenv("CONTINUATION_DEBUG_FOLDER");
    const std::string root = kept != nullptr ? kept : temp.path();
    const std::string running = root + "/running";
    const auto case_folder = [&](int32_t which) { return root + "/case_" + std::to_string(which); };
    std::array<int32_t, CASE_COUNT> case_day{};
    case_day.fill(-1);
    std::array<std::string, CASE_COUNT> case_date;
    {
        PROGRAM_STATE program(root, running);
        NEW_WORLD_SETTINGS settings;
        settings.game_name = GAME_NAME;
        settings.structure = LEAGUE_STRUCTURE::uniform(2, 2, 2);
        settings.affiliate_levels = {2};
        settings.inaugural_draft = false;
        settings.games_per_team = 36;
        DATABASE* database = create_new_fictional_world(settings, 7);
        ASSERT_NE(database, nullptr);
        ASSERT_NE(database->world, nullptr);
        // The world is saved by the cases alone.
        database->world->auto_save = 0;
        WORLD& world = *database->world;
        LEAGUE* top = top_league(*database);
        ASSERT_NE(top, nullptr);
        const int32_t start_year = world.current_date.year;
        const std::string league_folder = running + "/" + FOLDER_NAME;
        int32_t state = top->league_state;
        bool done = false;
        for (int32_t day = 1; day <= 500 && !done; ++day) {
            ASSERT_TRUE(next_day(*database)) << "day " << day;
            const int32_t now = top->league_state;
            const bool today[CASE_COUNT] = {
                world.is_league_event_today(true, top->league_id, EVENT_PRESEASON),
                half_of_season_played(*database, *top),
                world.is_league_event_today(true, top->league_id, EVENT_TRADING_DEADLINE),
                now == LEAGUE_STATE_PLAYOFFS && state != LEAGUE_STATE_PLAYOFFS,
                world.is_league_event_today(true, top->league_id, EVENT_FIRST_YEAR_DRAFT),
                world.current_date.year > start_year && world.current_date.month == 1 &&
                    world.current_date.day == 1,
            };
            state = now;
            done = true;
            for (int32_t which = 0; which < CASE_COUNT; ++which) {
                if (case_day[which] < 0 && today[which]) {
                    case_day[which] = day;
                    case_date[which] = std::to_string(world.current_date.year) + "-" +
                                       std::to_string(world.current_date.month) + "-" +
                                       std::to_string(world.current_date.day);
                }
                if (case_day[which] >= 0) {
                    for (const int32_t after : days_after()) {
                        if (day != case_day[which] + after) continue;
                        ASSERT_TRUE(save_copy_of_world(*database, league_folder,
                                                       case_folder(which) + "/saved_" + std::to_string(after)))
                            << case_name(which) << " + " << after;
                    }
                }
                if (case_day[which] < 0 || day < case_day[which] + days_after().back()) done = false;
            }
        }
        ASSERT_TRUE(done) << "not every case came within 500 days";
        database->loaded = 0;
        if (gs_game_database == database) gs_game_database = nullptr;
        delete database;
    }
    for (int32_t which = 0; which < CASE_COUNT; ++which) {
        SCOPED_TRACE(std::string(case_name(which)) + " on " + case_date[which]);
        ASSERT_EQ(run_loader(root, case_folder(which)), 0);
        for (const int32_t after : days_after()) {
            const std::string days = std::to_string(after);
            // Each as it reads back (a stored unset date comes back with day 1).
            const auto never_saved = saved_files(case_folder(which) + "/reference_" + days);
            const auto loaded = saved_files(case_folder(which) + "/loaded_read_back_" + days);
            ASSERT_FALSE(never_saved.empty());
            for (const auto& [name, bytes] : never_saved) {
                const auto found = loaded.find(name);
                ASSERT_NE(found, loaded.end()) << name << " after " << days << " days";
                EXPECT_TRUE(found->second == bytes)
                    << name << " after " << days << " days differs at byte "
                    << test_support::first_difference(bytes, found->second);
            }
        }
    }
}

}  // namespace
