// Tests of saving a world: the transaction through the auto-save folder, its roll-back, the direct mode, and
// saves cut off by a kill.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <type_traits>

#include "model/stats/statistics_lines.h"
#include "mytools/block_pool.h"
#include "small_world.h"

namespace {

namespace fs = std::filesystem;
using small_world::fingerprint;
using test_support::read_file;

// Every .dat file of a folder with its bytes.
std::map<std::string, std::string> dat_files(const std::string& folder) {
    std::map<std::string, std::string> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".dat") {
            files[entry.path().filename().string()] = read_file(entry.path().string());
        }
    }
    return files;
}

// A failure of the teams step that has left half a file behind.
const char* half_written_teams_folder = nullptr;
bool fail_teams(const char* name) {
    if (std::string(name) != "teams.dat") return true;
    test_support::write_file(std::string(half_written_teams_folder) + "/teams.dat", "WEXO half");
    return false;
}
// The same, and the league folder's teams.dat cannot be replaced any more.
bool fail_teams_for_good(const char* name) {
    if (std::string(name) != "teams.dat") return true;
    fs::remove(std::string(half_written_teams_folder) + "/teams.dat");
    fs::create_directory(std::string(half_written_teams_folder) + "/teams.dat");
    return false;
}
// The copy of teams.dat for the auto-save folder fails.
bool fail_teams_backup(const char* name) { return std::string(name) != "auto-save/teams.dat"; }

class DatabaseSave : public small_world::WORLD_FOLDERS {
protected:
    // Saves variant v of the world into "Test.lg".
    bool save_variant(int32_t variant) {
        DATABASE db("Test.lg");
        small_world::build_world(db, variant);
        const bool saved = db.save_database(false);
        db.free_database();
        return saved;
    }
    std::string folder(const std::string& sub = "") const { return league("Test.lg", sub); }
};

TEST_F(DatabaseSave, TwoSavesLeaveTheFirstInAutoSaveAndMoveStaleFiles) {
    ASSERT_TRUE(save_variant(0));
    const auto first = dat_files(folder());
    EXPECT_EQ(first.size(), 17u) << "sixteen steps, players.dat and retired.dat";
    ASSERT_TRUE(test_support::write_file(folder("old_kind.dat"), "an old file"));

    ASSERT_TRUE(save_variant(1));
    auto backup = dat_files(folder("auto-save"));
    EXPECT_EQ(backup["old_kind.dat"], "an old file");
    backup.erase("old_kind.dat");
    EXPECT_EQ(backup, first);
    const auto second = dat_files(folder());
    EXPECT_EQ(second.size(), 17u);
    EXPECT_EQ(second.count("old_kind.dat"), 0u);
    EXPECT_NE(second.at("teams.dat"), first.at("teams.dat"));
    EXPECT_FALSE(fs::exists(folder("settings/db_save_flag.txt")));
    EXPECT_FALSE(fs::exists(folder("auto-save.new")));
    EXPECT_FALSE(fs::exists(folder("auto-save.old")));
}

TEST_F(DatabaseSave, FailedTeamsWriteRollsBackToThePreviousSave) {
    ASSERT_TRUE(save_variant(0));
    const auto previous = dat_files(folder());
    const std::string league_path = folder();
    half_written_teams_folder = league_path.c_str();
    set_save_step_check(fail_teams);
    ui.boxes.clear();

    EXPECT_FALSE(save_variant(1));
    EXPECT_EQ(dat_files(folder()), previous);
    EXPECT_FALSE(fs::exists(folder("settings/db_save_flag.txt")));
    EXPECT_TRUE(ui.saw("Error",
                       "DATABASE::save_database - could not save teams file\n\n"
                       "Fenwold Baseball tries to roll back the transaction"));
    EXPECT_TRUE(ui.saw("Please read", "Fenwold Baseball successfully restored the database files."));
    // The box names its own help page.
    ASSERT_NE(ui.find("Please read", "Fenwold Baseball successfully restored"), nullptr);
    EXPECT_EQ(ui.find("Please read", "Fenwold Baseball successfully restored")->help_topic, "database_files_restored");
}

TEST_F(DatabaseSave, FailedRollBackKeepsTheMarkerForTheNextLoad) {
    ASSERT_TRUE(save_variant(0));
    const std::string league_path = folder();
    half_written_teams_folder = league_path.c_str();
    set_save_step_check(fail_teams_for_good);

    EXPECT_FALSE(save_variant(1));
    EXPECT_TRUE(ui.saw("Please read", "Fenwold Baseball could not restore the database files!"));
    ASSERT_NE(ui.find("Please read", "Fenwold Baseball could not restore"), nullptr);
    EXPECT_EQ(ui.find("Please read", "Fenwold Baseball could not restore")->help_topic, "could_not_restore_database_files");
    EXPECT_TRUE(fs::exists(folder("settings/db_save_flag.txt")));

    // Once the obstacle is gone, the next load offers the restore.
    set_save_step_check(nullptr);
    fs::remove(folder("teams.dat"));
    ui.boxes.clear();
    DATABASE db("Test.lg");
    EXPECT_TRUE(db.load_database(true));
    EXPECT_TRUE(ui.saw("Database Problem", "A problem occurred the last time you saved"));
    EXPECT_TRUE(ui.saw("Success", "Your saved game has been restored"));
    EXPECT_FALSE(fs::exists(folder("settings/db_save_flag.txt")));
    db.free_database();
}

TEST_F(DatabaseSave, FailedBackupCopyWritesNothing) {
    ASSERT_TRUE(save_variant(0));
    ASSERT_TRUE(save_variant(1));
    const auto league_files = dat_files(folder());
    const auto backup = dat_files(folder("auto-save"));
    set_save_step_check(fail_teams_backup);

    EXPECT_FALSE(save_variant(2));
    EXPECT_TRUE(ui.saw("Error", "Error moving league files to the 'auto-save' folder!"));
    EXPECT_EQ(dat_files(folder()), league_files);
    EXPECT_EQ(dat_files(folder("auto-save")), backup);
    EXPECT_FALSE(fs::exists(folder("settings/db_save_flag.txt")));
    EXPECT_FALSE(fs::exists(folder("auto-save.new")));
}

TEST_F(DatabaseSave, DirectModeMakesNoAutoSaveFolder) {
    gs_dat_file_mode = DAT_FILE_MODE_DIRECT;
    ASSERT_TRUE(save_variant(0));
    ASSERT_TRUE(save_variant(1));
    EXPECT_EQ(dat_files(folder()).size(), 17u);
    EXPECT_FALSE(fs::exists(folder("auto-save")));
    EXPECT_FALSE(fs::exists(folder("settings/db_save_flag.txt")));
}

TEST_F(DatabaseSave, NothingIsWrittenWithoutALoadedWorld) {
    DATABASE db("Test.lg");
    small_world::build_world(db, 0);
    db.free_database();
    EXPECT_FALSE(db.save_database(false));
    EXPECT_TRUE(dat_files(folder()).empty());
}

// Each retired player of the small world is given a career of this many season lines, which take this
// many of the batting lines' pool chunks: what the pool grows by in a save tells how many careers the save
// held at once.
constexpr int32_t CAREER_LINES = 2048;
constexpr size_t CAREER_CHUNKS =
    CAREER_LINES / std::remove_reference_t<decltype(block_pool_of<BASIC_BATTING_STATS>())>::BLOCKS_PER_CHUNK;

// Line n of a career names its player and n, its year in the order of the lines.
void add_career_line(PLAYER& player, int32_t n) {
    auto* line = new BASIC_BATTING_STATS;
    line->year = static_cast<int16_t>(1000 + n);
    line->ab = static_cast<int16_t>(player.id);
    line->h = static_cast<int16_t>(n);
    player.lists_part().season_batting_lines.add(line);
}

void give_careers(DATABASE& db) {
    for (int32_t i = 0; i < db.players.get_count(); ++i) {
        PLAYER* player = db.players.get_as<PLAYER>(i);
        if (player == nullptr || player->retired == 0) continue;
        for (int32_t n = 0; n < CAREER_LINES; ++n) add_career_line(*player, n);
    }
}

// "" when every retired player pages in with his whole career (the player longer_id's one line longer),
// else the first who does not; with release, each goes back to disk after his check.
std::string careers_kept(DATABASE& db, int32_t longer_id, bool release) {
    for (int32_t id = 1; id <= db.players.get_count(); ++id) {
        PLAYER* player = db.get_player(id);
        if (player == nullptr || player->retired == 0) continue;
        const PTRARRAY& lines = player->lists().season_batting_lines;
        bool whole = lines.get_count() == CAREER_LINES + (id == longer_id ? 1 : 0);
        for (int32_t n = 0; whole && n < lines.get_count(); ++n) {
            const auto* line = lines.get_as<BASIC_BATTING_STATS>(n);
            whole = line != nullptr && line->ab == id && line->h == n;
        }
        if (!whole) return "player " + std::to_string(id) + ": " + std::to_string(lines.get_count()) + " lines";
        if (release) player->unload_stats();
    }
    return "";
}

// A save reads the retired players' careers from the old retired.dat one at a time, and a save that fails
// after the players' files were written leaves every career where the world can page it in: in the
// auto-save mode the roll-back restores the old file, in the direct mode the old file has lost its name.
TEST_F(DatabaseSave, RetiredCareersAreSavedOneAtATimeAndSurviveAFailedSave) {
    struct CASE {
        const char* league;
        int32_t mode;
    };
    for (const CASE& c : {CASE{"Auto.lg", DAT_FILE_MODE_AUTO_SAVE}, CASE{"Direct.lg", DAT_FILE_MODE_DIRECT}}) {
        SCOPED_TRACE(c.league);
        gs_dat_file_mode = c.mode;
        {
            DATABASE world(c.league);
            small_world::build_world(world, 0);
            give_careers(world);
            ASSERT_TRUE(world.save_database(false));
            world.free_database();
        }
        DATABASE db(c.league);
        ASSERT_TRUE(db.load_database(true));

        give_back_empty_pool_chunks();
        const size_t chunks = block_pool_of<BASIC_BATTING_STATS>().chunk_count();
        ASSERT_TRUE(db.save_database(false));
        EXPECT_LE(block_pool_of<BASIC_BATTING_STATS>().chunk_count(), chunks + CAREER_CHUNKS);
        EXPECT_EQ(careers_kept(db, 0, true), "");

        // The first retired player's career grows, so that the failed save's file has the others elsewhere.
        PLAYER* grown = db.get_player(56);
        ASSERT_NE(grown, nullptr);
        ASSERT_EQ(grown->retired, 1);
        add_career_line(*grown, CAREER_LINES);
        const std::string league_path = league(c.league, "");
        half_written_teams_folder = league_path.c_str();
        set_save_step_check(fail_teams);
        EXPECT_FALSE(db.save_database(false));
        set_save_step_check(nullptr);
        EXPECT_EQ(careers_kept(db, 56, false), "");

        ASSERT_TRUE(db.save_database(false));
        db.free_database();
        DATABASE again(c.league);
        ASSERT_TRUE(again.load_database(true));
        EXPECT_EQ(careers_kept(again, 56, true), "");
        again.free_database();
    }
}

using FINGERPRINT = std::map<std::string, std::vector<std::string>>;

// What each lane of the kill test must see: children killed inside a save,
// and loads that found the marker and took the restore path.
constexpr int32_t KILLS_WANTED = 5;
constexpr int32_t RESTORES_WANTED = 2;

// Saves the world in a child process; the child's id.
pid_t save_in_child(DATABASE& world) {
    const pid_t child = fork();
    if (child == 0) _exit(world.save_database(false) ? 0 : 1);
    return child;
}

// One lane of the kill test, in its own league folder: a good save of
// world 0, then rounds of saving the other world in a child killed at a
// random moment, each followed by a load that must give the last good world
// or, when the save had finished, the new one. Rounds go on until enough
// children were killed inside a save and enough loads took the restore path
// (at most max_rounds). The first failure, or "".
std::string run_kill_lane(int32_t lane, int32_t min_rounds, int32_t max_rounds, const FINGERPRINT expected[2]) {
    const std::string name = "Lane" + std::to_string(lane) + ".lg";
    DATABASE worlds[2] = {DATABASE(name.c_str()), DATABASE(name.c_str())};
    // One league: the league records make most of a save's time.
    small_world::build_world(worlds[0], 0, 1);
    small_world::build_world(worlds[1], 1, 1);

    // The good save, timed to spread the kills over one save.
    int status = 0;
    const auto started = std::chrono::steady_clock::now();
    if (waitpid(save_in_child(worlds[0]), &status, 0) <= 0 || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return "the first save failed";
    }
    const int64_t save_time =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started)
            .count();

    std::mt19937 random(static_cast<uint32_t>(20101 + lane));
    // The kills aim inside a save: a save that ended before its kill narrows the window, a kill widens it
    // again, so that a first save slowed by a busy machine does not leave the later kills after their saves.
    int64_t window = save_time;
    int32_t last_good = 0;
    int32_t killed = 0;
    int32_t restored = 0;
    int32_t round = 0;
    for (; round < max_rounds && (round < min_rounds || killed < KILLS_WANTED || restored < RESTORES_WANTED);
         ++round) {
        const int32_t next = 1 - last_good;
        const pid_t child = save_in_child(worlds[next]);
        if (child <= 0) return "fork failed";
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int64_t>(0, window)(random)));
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        if (WIFSIGNALED(status)) {
            ++killed;
            window = std::min(save_time, window + window / 8 + 1);
        } else {
            window = std::max<int64_t>(window / 2, 1);
        }

        const std::string where = name + " round " + std::to_string(round) + ": ";
        FOLDER settings;
        const bool marker = DATABASE(name.c_str()).find_league_folder(settings) &&
                            settings.enter_folder("settings") && settings.file_exists("db_save_flag.txt");
        if (marker) ++restored;
        DATABASE db(name.c_str());
        if (!db.load_database(true)) return where + "the load failed";
        const FINGERPRINT loaded = fingerprint(db);
        db.free_database();
        if (loaded == expected[next]) {
            last_good = next;
        } else {
            const std::string difference = small_world::difference(loaded, expected[last_good]);
            if (!difference.empty()) return where + difference;
        }
        if (settings.file_exists("db_save_flag.txt")) return where + "the marker is left";
    }
    for (DATABASE& world : worlds) world.free_database();
    if (killed < KILLS_WANTED || restored < RESTORES_WANTED) {
        return name + ": after " + std::to_string(round) + " rounds only " + std::to_string(killed) +
               " saves were killed and " + std::to_string(restored) + " loads restored";
    }
    return "";
}

// A save killed at any moment loses nothing: at least 50 saves killed at
// random moments, in five lanes side by side, each lane going on until it saw
// enough kills inside a save and enough restores.
TEST_F(DatabaseSave, SaveKilledAtRandomMomentsLosesNothing) {
    FINGERPRINT expected[2];
    for (int32_t variant = 0; variant < 2; ++variant) {
        DATABASE world("Test.lg");
        small_world::build_world(world, variant, 1);
        ASSERT_TRUE(world.save_database(false));
        world.free_database();
        DATABASE db("Test.lg");
        ASSERT_TRUE(db.load_database(true));
        expected[variant] = fingerprint(db);
        db.free_database();
    }
    ASSERT_NE(small_world::difference(expected[0], expected[1]), "");

    constexpr int32_t LANES = 5;
    constexpr int32_t ROUNDS = 10;
    constexpr int32_t MAX_ROUNDS = 40;
    pid_t lanes[LANES];
    for (int32_t lane = 0; lane < LANES; ++lane) {
        lanes[lane] = fork();
        ASSERT_GE(lanes[lane], 0);
        if (lanes[lane] == 0) {
            const std::string failure = run_kill_lane(lane, ROUNDS, MAX_ROUNDS, expected);
            if (!failure.empty()) std::fprintf(stderr, "%s\n", failure.c_str());
            _exit(failure.empty() ? 0 : 1);
        }
    }
    for (int32_t lane = 0; lane < LANES; ++lane) {
        int status = 0;
        ASSERT_EQ(waitpid(lanes[lane], &status, 0), lanes[lane]);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "lane " << lane;
    }
}

}  // namespace
