// The crash check of a saved game: the marker of the last simulated day, the question when it is later than
// the loaded game date, and the text logs cut back at their first later-dated line.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "database/last_date_simulated.h"
#include "database/text_logs.h"
#include "league_folders.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/log_file.h"
#include "test_support.h"

namespace {

using league_folders::LEAGUE_FOLDERS;
using test_support::read_file;
using test_support::write_file;

// The parameters run day, month, year while set_date takes month, year, day, so date(20, 4, 2030)
// is 20 April 2030.
CALENDAR_DATE date(int32_t day, int32_t month, int32_t year) {
    CALENDAR_DATE d;
    d.set_date(month, year, day);
    return d;
}

// Answers the yes/no question as told and keeps its text.
class ANSWERING_UI : public test_support::RECORDING_UI {
public:
    // Joins title, text and default answer with bars, so that one string comparison checks all
    // three. The value returned is the test's own choice and has no bearing on the default that is
    // recorded.
    bool ask_question(const char* title, const char* text, bool default_answer) override {
        questions.push_back(std::string(title) + "|" + text + "|" + (default_answer ? "yes" : "no"));
        return answer;
    }
    bool answer = false;
    std::vector<std::string> questions;
};

class CrashCheck : public LEAGUE_FOLDERS {
protected:
    void SetUp() override {
        LEAGUE_FOLDERS::SetUp();
        install_ui_services(&answering);
        database = make_database("crash_test");
        gs_game_database = database.get();
        database->world = new WORLD;
        auto* league = new LEAGUE;
        league->league_id = 1;
        database->world->leagues.add(league);
        auto* team = new TEAM;
        team->team_id = 1;
        database->teams.add(team);
        auto* player = new PLAYER;
        database->add_player(player);
        // The id is read back after add_player because log_path builds the name of the player's
        // history file from it.
        player_id = player->id;
    }
    void TearDown() override {
        // The global pointer is cleared before the database it points to is destroyed, and the
        // folders of the base class go last.
        gs_game_database = nullptr;
        database.reset();
        LEAGUE_FOLDERS::TearDown();
    }
    std::string log_path(int32_t kind, int32_t id) const {
        ZIRK_STRING name;
        make_txt_file_name(kind, id, 0, name);
        return get_txt_file_folder(kind)->get_file_path(name.c_str());
    }
    // write_last_date_simulated gets only the database, so the marker's date travels through the
    // world's current date. That date stays changed afterwards, which does no harm here:
    // check_date_simulated is given the game date as an argument.
    void write_marker(const CALENDAR_DATE& marker) {
        database->world->current_date = marker;
        write_last_date_simulated(*database);
    }

    ANSWERING_UI answering;
    std::unique_ptr<DATABASE> database;
    int32_t player_id = 0;
};

// Built the way ANSWERING_UI records a question: title, text, default. The closing "no" therefore
// demands that deleting entries is never the default answer.
constexpr const char* QUESTION =
    "Question|The game has found entries in text files which are newer than the current game date. Do you "
    "want to reset the text files to the current date and delete future entries?|no";

TEST_F(CrashCheck, ALaterMarkerAsksAndYesCutsEveryLogAtItsFirstLaterLine) {
    // With a game date of 12 April 2030, the line of that same day still belongs to the kept part,
    // and an undated line before the cut stays too.
    const std::string kept = "20300410\tSigned.\r\n\tcontinued without a date\r\n20300412\tTraded.\r\n";
    // The line of 13 April is the first later one, and everything from there on goes: the undated
    // header and even the entry of 11 April, which taken alone would not be too new.
    const std::string later = "20300413\tInjured.\r\nheader line\r\n20300411\tOut of order.\r\n";
    write_file(log_path(TXT_LEAGUE_NEWS, 1), kept + later);
    write_file(log_path(TXT_TEAM_TRANSACTIONS, 1), kept + later);
    write_file(log_path(TXT_PLAYER_HISTORY, player_id), "20300413\tAll later.\n");
    write_file(log_path(TXT_TEAM_NEWS, 1), kept);
    write_marker(date(20, 4, 2030));

    // No: nothing changes.
    check_date_simulated(*database, date(12, 4, 2030));
    ASSERT_EQ(answering.questions, (std::vector<std::string>{QUESTION}));
    EXPECT_EQ(read_file(log_path(TXT_LEAGUE_NEWS, 1)), kept + later);

    // The marker is still in place after the refusal, so the same check asks once more and this
    // time gets a yes.
    answering.answer = true;
    set_trace_mode(true);
    open_log_streams();
    check_date_simulated(*database, date(12, 4, 2030));
    close_log_streams();
    set_trace_mode(false);
    EXPECT_EQ(read_file(log_path(TXT_LEAGUE_NEWS, 1)), kept);  // CR LF kept
    EXPECT_EQ(read_file(log_path(TXT_TEAM_TRANSACTIONS, 1)), kept);
    EXPECT_EQ(read_file(log_path(TXT_PLAYER_HISTORY, player_id)), "");
    EXPECT_EQ(read_file(log_path(TXT_TEAM_NEWS, 1)), kept);
    EXPECT_FALSE(std::filesystem::exists(log_path(TXT_LEAGUE_NEWS, 1) + ".tmp"));
    const std::string log = log_text();
    EXPECT_NE(log.find("Looks like the game or the OS crashed w/o saving the database! Last simulated date = "
                       "04/20/2030, last game date in database = 04/12/2030"),
              std::string::npos);
    // The three lines are the injury, the header line and the entry out of order. The count covers
    // all that was cut, not just the lines with a later date.
    EXPECT_NE(log.find("Deleted 3 lines from league_1_news.txt because the game date of that line has been "
                       "greater than the database game date."),
              std::string::npos);
    EXPECT_NE(log.find("Deleted 1 lines from player_" + std::to_string(player_id) + "_history.txt"),
              std::string::npos);
}

TEST_F(CrashCheck, AMarkerNotLaterOrWithAZeroPartAsksNothing) {
    CALENDAR_DATE zero_day = date(20, 4, 2030);
    zero_day.day = 0;
    CALENDAR_DATE zero_year = date(20, 4, 2030);
    zero_year.year = 0;
    // The first marker equals the game date: only a strictly later marker may ask. All four run
    // against one list of questions, which is checked once after the loop.
    const CALENDAR_DATE markers[] = {date(12, 4, 2030), date(11, 4, 2030), zero_day, zero_year};
    for (const CALENDAR_DATE& marker : markers) {
        write_marker(marker);
        check_date_simulated(*database, date(12, 4, 2030));
    }
    EXPECT_TRUE(answering.questions.empty());
    // Without a marker file neither.
    std::filesystem::remove(database->get_league_folder()->get_file_path(LAST_DATE_SIMULATED_FILE));
    check_date_simulated(*database, date(1, 1, 2000));
    EXPECT_TRUE(answering.questions.empty());
}

TEST_F(CrashCheck, OnlyAPossibleDateLaterThanTheGameDateCutsTheLog) {
    const FOLDER& folder = *get_txt_file_folder(TXT_LEAGUE_NEWS);
    // A null left means that the file must come back unchanged. The game date is 12 February 2030,
    // so 20300231 is the larger number and yet cuts nothing, being no real date, while 20300301 in
    // the next line does. A last line without a line end counts as a line, hence 2 dropped in the
    // fourth case.
    const struct {
        const char* text;
        int32_t dropped;
        const char* left;
    } cases[] = {
        {"20300231\tA day that does not exist.\n20300301\tLater.\n", 1,
         "20300231\tA day that does not exist.\n"},
        {"20301301\tMonth 13.\n2030041x\tNo date.\n", 0, nullptr},
        {"20300212\tSame day.\n20300213\tNext day.\n", 1, "20300212\tSame day.\n"},
        {"20300301\tLater.\nno end of line", 2, ""},
        {"", 0, nullptr},
    };
    for (const auto& c : cases) {
        write_file(folder.get_file_path("league_9_news.txt"), c.text);
        EXPECT_EQ(delete_inconsistent_data(date(12, 2, 2030), folder, "league_9_news.txt"), c.dropped) << c.text;
        EXPECT_EQ(read_file(folder.get_file_path("league_9_news.txt")), c.left != nullptr ? c.left : c.text);
    }
    EXPECT_EQ(delete_inconsistent_data(date(12, 2, 2030), folder, "missing.txt"), 0);
}

TEST_F(CrashCheck, TheMarkerHoldsTheDateAndIsReadPlainOrCompressed) {
    // is_same_day compares the day only, so the hour gets a value of its own and is checked
    // separately.
    CALENDAR_DATE marker = date(3, 9, 2031);
    marker.hour = 7;
    write_marker(marker);
    CALENDAR_DATE read;
    ASSERT_TRUE(read_last_date_simulated(*database->get_league_folder(), read));
    EXPECT_TRUE(read.is_same_day(marker));
    EXPECT_EQ(read.hour, 7);
    const std::string path = database->get_league_folder()->get_file_path(LAST_DATE_SIMULATED_FILE);
    EXPECT_EQ(std::filesystem::file_size(path), 7u);
    // A compressed marker of an older saved game reads the same.
    const std::string plain = read_file(path);
    // Overwrites the marker with the same 7 bytes in gzip form. gzwrite returns the number of
    // uncompressed bytes it took, and gzclose must come before the next read because it writes out
    // what is still buffered.
    gzFile file = gzopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(gzwrite(file, plain.data(), static_cast<unsigned>(plain.size())), 7);
    gzclose(file);
    // Proves that the file on disk really changed its form, so the second read cannot pass on the
    // plain bytes.
    EXPECT_NE(read_file(path), plain);
    CALENDAR_DATE unpacked;
    ASSERT_TRUE(read_last_date_simulated(*database->get_league_folder(), unpacked));
    EXPECT_TRUE(unpacked.is_same_day(marker));
    EXPECT_EQ(unpacked.hour, 7);
}

}  // namespace
