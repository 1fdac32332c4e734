// The league files list and the archives made from files lists.
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include <sys/stat.h>
#include <utime.h>

#include <cstdlib>
#include <filesystem>

#include "model/news/mail_message.h"
#include "model/world/scheduled_game.h"
#include "mytools/app_framework_services.h"
#include "mytools/log_file.h"
#include "online/league_files.h"
#include "small_world.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::write_file;

// Checks the league files list and the archives against small files laid out in a test world's
// folders. A test makes files, sets up selection_ and compares listed() with exact lines, so the
// order of the list is checked as well as its contents. Every line is a one-letter path code, a
// tab and a bare file name; the code stands for the folder. archive() works from the other end: it
// writes its own text to the same import_export/league_files.txt and packs that, so a test can
// pass lines the selection would not write.
class LeagueFiles : public small_world::WORLD_FOLDERS {
protected:
    void SetUp() override {
        // A fatal failure inside a called function ends only that function. The wrapper ends SetUp
        // too, so no test is prepared on a half-built world.
        ASSERT_NO_FATAL_FAILURE(WORLD_FOLDERS::SetUp());
        ASSERT_NO_FATAL_FAILURE(small_world::build_world(db_, 0));
        // The arguments run month, year, day: this is 15 May 2010 at noon, the day from which the
        // day limits count back.
        db_.world->current_date.set_date_time(5, 2010, 15, 12, 0, 0);
        selection_.today = db_.world->current_date;
    }
    void TearDown() override {
        // The records go before the base class takes down its part, the reverse of the order in
        // SetUp.
        db_.free_database();
        WORLD_FOLDERS::TearDown();
    }
    std::string path(const std::string& sub) const { return league("Test.lg", sub); }
    // A failed write ends only this helper and marks the test as failed; the caller carries on.
    void make(const std::string& sub, const std::string& bytes = "x") { ASSERT_TRUE(write_file(path(sub), bytes)); }
    // The lines of the list written by the selection.
    std::vector<std::string> listed() {
        std::string error;
        // A negative count means failure, with the reason in the error text; otherwise it is the
        // number of lines written.
        const int32_t count = create_league_files_list(db_, selection_, error);
        EXPECT_GE(count, 0) << error;
        std::vector<std::string> lines;
        std::string text = read_file(path("import_export/league_files.txt"));
        size_t at = 0;
        while (at < text.size()) {
            size_t end = text.find('\n', at);
            lines.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        // Each use of listed() thus also checks the returned count against the file, even where
        // the caller drops the lines.
        EXPECT_EQ(count, static_cast<int32_t>(lines.size()));
        return lines;
    }
    // The id is the list's count plus one, so in a world without games the calls give 1, 2, 3 and
    // so on. The box score, log and replay are made for unplayed games too, so a game missing from
    // the list was left out for its record and not for want of files.
    void add_game(int32_t day, bool played) {
        auto* game = new SCHEDULED_GAME;
        game->game_id = db_.world->scheduled_games.get_count() + 1;
        game->day = static_cast<uint8_t>(day);
        game->month = 5;
        game->year = 2010;
        game->time = 1905;
        game->played = played ? 1 : 0;
        game->home_team = 1;
        game->away_team = 2;
        db_.world->scheduled_games.add(game);
        const std::string id = std::to_string(game->game_id);
        make("news/html/box_scores/game_box_" + id + ".html");
        make("news/txt/leagues/log_" + id + ".txt");
        make("replays/replay_" + id + ".rpl");
    }
    FILES_ARCHIVE archive(const std::string& list, const std::string& base = "Ace League") {
        make("import_export/league_files.txt", list);
        // Made on every call because ArchiveRefusals removes the folder between its rows.
        fs::create_directories(path("out"));
        FOLDER destination;
        EXPECT_TRUE(destination.set_absolute_path(path("out").c_str()));
        return create_files_archive(db_, LEAGUE_FILES_LIST, base, destination, true,
                                    "LEAGUE_FILES_UPLOAD_DIALOG::create_archive");
    }

    DATABASE db_{"Test.lg"};
    LEAGUE_FILES_SELECTION selection_;
};

// The files are made in another order than the one expected, so the sequence must come from the
// list maker: teams.dat comes before world.dat, and faces.dat comes last.
TEST_F(LeagueFiles, DataFilesInTheirOrderWithTheTwoBoxes) {
    for (const char* name : {"world.dat", "coaches.dat", "names.dat", "retired.dat", "teams.dat", "faces.dat"}) {
        make(name);
    }
    const std::vector<std::string> without = {"z\tcoaches.dat", "z\tteams.dat", "z\tworld.dat", "z\tfaces.dat"};
    EXPECT_EQ(listed(), without) << "no offers.dat, no names or retired unless chosen";
    selection_.include_names = true;
    selection_.include_retired = true;
    const std::vector<std::string> with = {"z\tcoaches.dat", "z\tnames.dat", "z\tretired.dat", "z\tteams.dat",
                                           "z\tworld.dat", "z\tfaces.dat"};
    EXPECT_EQ(listed(), with);
}

// The progress dialog names each stage of the data files and moves on after "messages.dat", after "players.dat",
// after the place of "retired.dat" and after the last data file, whether or not the two chosen files are listed.
TEST_F(LeagueFiles, DataFilesStagesOfTheProgressDialog) {
    make("players.dat");
    make("world.dat");
    struct CASE {
        bool chosen;
        std::vector<std::string> messages;
        std::map<std::string, int32_t> steps;  // by the message shown before them
    };
    // Both cases take four steps before "Changed images...": 1+1+1+1 with the chosen files, 1+3
    // without. The empty key counts steps taken before the first message. The maps are compared
    // whole, so a step under "Messages..." would fail the test.
    const CASE cases[] = {
        {true,
         {"Data files...", "names.dat...", "retired.dat...", "Changed images...", "Box Scores & Game Logs...",
          "Messages..."},
         {{"", 1}, {"Data files...", 1}, {"names.dat...", 1}, {"retired.dat...", 1}, {"Changed images...", 2},
          {"Box Scores & Game Logs...", 1}}},
        {false,
         {"Data files...", "Changed images...", "Box Scores & Game Logs...", "Messages..."},
         {{"", 1}, {"Data files...", 3}, {"Changed images...", 2}, {"Box Scores & Game Logs...", 1}}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.chosen);
        selection_.include_names = selection_.include_retired = c.chosen;
        selection_.include_images = true;
        // The recorder adds up over calls; without clearing, the second case would also hold the
        // messages and steps of the first.
        ui.progress.clear();
        ui.steps_under.clear();
        listed();
        EXPECT_EQ(ui.progress, c.messages);
        EXPECT_EQ(ui.steps_under, c.steps);
    }
}

TEST_F(LeagueFiles, GamesAndMessagesByDayLimit) {
    // The games get the ids 1 to 4 in this order, so game 1 is the one of 7 May and game 2 the one
    // of 8 May.
    add_game(7, true);
    add_game(8, true);
    add_game(15, true);
    add_game(16, false);  // not played: never listed, its files present or not
    auto* message = new MAIL_MESSAGE;
    message->id = 4;
    message->date.set_date_time(5, 2010, 7, 23, 0, 0);
    db_.messages.add(message);
    make("messages/message4.txt");
    const std::vector<std::string> all = {
        "e\tgame_box_1.html", "m\tlog_1.txt", "r\treplay_1.rpl", "e\tgame_box_2.html", "m\tlog_2.txt",
        "r\treplay_2.rpl",    "e\tgame_box_3.html", "m\tlog_3.txt", "r\treplay_3.rpl", "p\tmessage4.txt"};
    EXPECT_EQ(listed(), all);
    // The limits are an array, and the reference makes the loop write to it. With 7 days and today
    // the 15th, the first day admitted is 15 - 7 = 8, which drops game 1 and the message of the
    // 7th.
    for (int16_t& days : selection_.days) days = 7;
    const std::vector<std::string> week = {"e\tgame_box_2.html", "m\tlog_2.txt", "r\treplay_2.rpl",
                                           "e\tgame_box_3.html", "m\tlog_3.txt", "r\treplay_3.rpl"};
    EXPECT_EQ(listed(), week) << "8 May on is admitted, 7 May not";
}

TEST_F(LeagueFiles, ChangedImagesByTimeAndName) {
    // The extension counts in either case, so Logo.JPG is listed. The file thumbs.db is no
    // picture, and ".png" has no name before its extension; both stay out.
    for (const char* name : {"Logo.JPG", "photo.jpeg", "thumbs.db", ".png"}) make(std::string("news/html/images/") + name);
    make("world.dat");
    make("scouting.dat");
    selection_.include_images = true;
    const std::vector<std::string> images = {"i\tLogo.JPG", "i\tphoto.jpeg", "z\tscouting.dat", "z\tworld.dat"};
    EXPECT_EQ(listed(), images);
    // Logo.JPG is older than the last upload, photo.jpeg newer.
    utimbuf old_times{1262304000, 1262304000};  // 1 Jan 2010
    ASSERT_EQ(utime(path("news/html/images/Logo.JPG").c_str(), &old_times), 0);
    // This is 1 June 2015. It is compared with the file's time on disk and not with the world's
    // date: photo.jpeg, written during the test run, is newer, while Logo.JPG was set back to
    // 2010.
    selection_.last_upload.set_date_time(6, 2015, 1, 0, 0, 0);
    const std::vector<std::string> newer = {"i\tphoto.jpeg", "z\tscouting.dat", "z\tworld.dat"};
    EXPECT_EQ(listed(), newer);
}

TEST_F(LeagueFiles, NewsAndHistoryOfTheChosenLeagues) {
    // A player of league 2 is turned into a free agent whose last league is 1. Since the row of
    // league 2 has everything off, his history line shows that the last league decides.
    PLAYER* free_agent = nullptr;
    for (int32_t i = 0; i < db_.active_players.get_count(); ++i) {
        PLAYER* player = db_.active_players.get_as<PLAYER>(i);
        if (player->league_id == 2) {
            free_agent = player;
            break;
        }
    }
    ASSERT_NE(free_agent, nullptr);
    free_agent->league_id = 0;
    free_agent->team_id = 0;
    free_agent->free_agent = 1;
    free_agent->last_league_id = 1;
    const std::string history = "player_" + std::to_string(free_agent->id) + "_history.txt";
    make("news/txt/players/" + history);
    make("news/txt/leagues/league_1_news.txt");
    make("news/txt/leagues/league_2_news.txt");
    // Teams of both leagues get a news file, so leaving out those of league 2 is the work of its
    // row and not of missing files.
    for (int32_t i = 0; i < db_.teams.get_count(); ++i) {
        const TEAM* team = db_.teams.get_as<TEAM>(i);
        make("news/txt/teams/team_" + std::to_string(team->team_id) + "_news.txt");
    }
    selection_.rows.push_back({1, "First", true, true, true});
    selection_.rows.push_back({2, "Second", false, false, false});
    std::vector<std::string> expected = {"m\tleague_1_news.txt"};
    for (int32_t i = 0; i < db_.teams.get_count(); ++i) {
        const TEAM* team = db_.teams.get_as<TEAM>(i);
        if (team->league_id == 1) expected.push_back("n\tteam_" + std::to_string(team->team_id) + "_news.txt");
    }
    expected.push_back("o\t" + history);
    EXPECT_EQ(listed(), expected) << "a free agent is listed under his last league";
}

TEST_F(LeagueFiles, ArchivesPassTheSystemTarAndGzip) {
    // Tar stores contents in blocks of 512 bytes. 3000 bytes fill five blocks and 440 bytes of a
    // sixth, so the size in the header and the padding of 72 bytes both have to be right.
    make("world.dat", std::string(3000, 'w'));
    make("news/txt/leagues/league_1_news.txt", "news\r\n");
    const FILES_ARCHIVE made = archive("z\tworld.dat\nm\tleague_1_news.txt\n", "Ace League: 2010");
    ASSERT_TRUE(made.created) << made.error;
    // The colon becomes an underscore in the file name, while the spaces stay.
    EXPECT_EQ(made.name, "Ace League_ 2010.tar.gz");
    EXPECT_EQ(made.files, 2);
    EXPECT_FALSE(fs::exists(path("out/Ace League_ 2010.tar")));
    // The name holds spaces, so the shell needs the quotes.
    const std::string file = "'" + path("out/" + made.name) + "'";
    EXPECT_EQ(std::system(("gzip -t " + file).c_str()), 0);
    EXPECT_EQ(std::system(("tar -tzf " + file + " > '" + path("out/members") + "'").c_str()), 0);
    // The path codes have become folders: z is the league folder itself, m is news/txt/leagues.
    EXPECT_EQ(read_file(path("out/members")), "world.dat\nnews/txt/leagues/league_1_news.txt\n");
    fs::create_directories(path("unpacked"));
    EXPECT_EQ(std::system(("tar -xzf " + file + " -C '" + path("unpacked") + "'").c_str()), 0);
    // A plain comparison keeps a failure from printing 3000 characters twice.
    EXPECT_TRUE(read_file(path("unpacked/world.dat")) == std::string(3000, 'w'));
    EXPECT_EQ(read_file(path("unpacked/news/txt/leagues/league_1_news.txt")), "news\r\n");
}

TEST_F(LeagueFiles, ArchiveRefusals) {
    make("world.dat");
    std::string lines;
    // The same file 45 times: repeated lines are not merged, and the log below counts 45 files
    // archived.
    for (int i = 0; i < 45; ++i) lines += "z\tworld.dat\n";
    // With the performance tests on the packing is timed (written with the log off too).
    app_framework_settings().enable_performance_tests = 1;
    startup_log_text().assign("");
    const FILES_ARCHIVE long_list = archive(lines);
    // Copied into a string of its own, since the log's buffer is released on the next line.
    const std::string log = startup_log_text().c_str();
    startup_log_text().free_text();
    // The setting is shared by the whole program, so it is put back before the refusals run.
    app_framework_settings().enable_performance_tests = 0;
    EXPECT_TRUE(long_list.created);
    EXPECT_EQ(long_list.progress_steps, 2) << "a step at lines 20 and 40";
    EXPECT_NE(log.find("Performance Test: create_league_files_archive started\n"), std::string::npos) << log;
    EXPECT_TRUE(std::regex_search(log, std::regex("Performance Test: create_league_files_archive ended after [0-9]+ "
                                                  "sec\\., 45 files archived\n")))
        << log;

    // One bad line refuses the whole archive, even after a good one as in the first row. An empty
    // list makes no archive either, but gives no error text.
    const struct {
        std::string list;
        std::string error;
    } refused[] = {
        {"z\tworld.dat\nq\tworld.dat\n", "LEAGUE_FILES_UPLOAD_DIALOG::create_archive - unknown path code"},
        {"a\tindex.html\n", "LEAGUE_FILES_UPLOAD_DIALOG::create_archive - unknown path code"},
        {"z\tgone.dat\n", "LEAGUE_FILES_UPLOAD_DIALOG::create_archive - could not add gone.dat"},
        {"", ""},
    };
    for (const auto& row : refused) {
        // The long list above left an "Ace League.tar.gz" here, which the last check of each row
        // would otherwise find.
        fs::remove_all(path("out"));
        const FILES_ARCHIVE made = archive(row.list);
        EXPECT_FALSE(made.created) << row.list;
        EXPECT_EQ(made.error, row.error);
        // An unknown code is told in a box; a file that cannot be added fails without one.
        EXPECT_EQ(made.error_for_box, row.error.find("unknown path code") != std::string::npos) << row.list;
        EXPECT_FALSE(fs::exists(path("out/Ace League.tar.gz"))) << row.list;
    }
}

// A member must lie directly in an admitted folder: a deeper subfolder is refused, and so is a
// folder name with no file after it.
TEST(LeagueArchiveMembers, OnlyTheLeagueFoldersAndDataFiles) {
    const struct {
        const char* member;
        bool allowed;
    } table[] = {{"world.dat", true},
                 {"news/txt/leagues/log_1.txt", true},
                 {"news/html/images/logo.png", true},
                 {"replays/replay_3.rpl", true},
                 {"notes.txt", false},
                 {"news/html/index.html", false},
                 {"news/txt/leagues/deeper/x.txt", false},
                 {"settings/db.cfg", false},
                 {"messages/", false}};
    for (const auto& row : table) EXPECT_EQ(league_archive_member_allowed(row.member), row.allowed) << row.member;
}

}  // namespace
