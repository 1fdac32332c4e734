// The statistics text files: what the export writes, and the import replacing a named player's
// regular-season lines of a kind while his playoff lines and every other player's lines stay.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "database/csv_line.h"
#include "database/import_line_fields.h"
#include "exchange_world.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "reports/exchange/stats_text_files.h"
#include "recording_ui.h"
#include "world_files.h"

namespace {

using exchange_test::import_export_path;
using exchange_test::played_database;
using exchange_test::played_world;

// A player's lines of one list as texts: split, year, team, league, level and the counters the files carry.
std::vector<std::string> batting_lines(const PLAYER& player, bool playoffs) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < player.lists().season_batting_lines.get_count(); ++i) {
        const auto* l = player.lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(i);
        // Split ids 0 and 1 are the regular season, higher ones the playoffs. Asked for playoffs,
        // split 1 gives true == true and is passed over, while split 2 gives false == true and is
        // kept.
        if ((l->split_id <= 1) == playoffs) continue;
        out.push_back(std::to_string(l->split_id) + "/" + std::to_string(l->year) + "/" + std::to_string(l->team_id) +
                      "/" + std::to_string(l->league_id) + "/" + std::to_string(l->level_id) + "/" +
                      std::to_string(l->ab) + "/" + std::to_string(l->h) + "/" + std::to_string(l->hr));
    }
    return out;
}

int32_t count_lines(const PTRARRAY& lines) { return lines.get_count(); }

// Gives each test a user interface that records questions and answers them, and finds its files in
// the played world's folder. Lines that a test imports stay in that world, so the tests take what
// they compare from the state they find and not from fixed numbers.
class StatsTextFiles : public ::testing::Test {
protected:
    // The user answers Yes when the import names the players whose lines it replaces.
    void SetUp() override {
        ASSERT_TRUE(played_world().ready());
        // One answer is used up per question; a fresh fixture fills the queue again for every
        // test.
        yes.questions_answered = std::deque<bool>(4, true);
        install_ui_services(&yes);
    }
    // The services hold a pointer to a member of this fixture, so it is taken out before the
    // fixture is destroyed.
    void TearDown() override { install_ui_services(nullptr); }
    test_support::RECORDING_UI yes;
    std::string file(const char* name) { return import_export_path(database) + "/" + name; }
    void write(const char* name, const std::string& text) { test_support::write_file(file(name), text); }
    // The first player with regular-season and playoff batting lines.
    PLAYER* playoff_batter() {
        for (int32_t i = 0; i < database.players.get_count(); ++i) {
            auto* player = database.players.get_as<PLAYER>(i);
            // Both kinds of lines are needed: an import is meant to replace the one and leave the
            // other, which a player with only one kind could not show.
            if (player->deleted == 0 && !batting_lines(*player, true).empty() && !batting_lines(*player, false).empty())
                return player;
        }
        // Null when no player has both; each test asserts on it before going on.
        return nullptr;
    }
    DATABASE& database = played_database();
};

TEST_F(StatsTextFiles, AnUnchangedRoundTripKeepsEveryLineAndWritesTheSameFilesAgain) {
    PLAYER* batter = playoff_batter();
    ASSERT_NE(batter, nullptr) << "the season had no playoffs";
    const std::vector<std::string> playoffs = batting_lines(*batter, true);
    const std::vector<std::string> season = batting_lines(*batter, false);
    // Fielding lines are compared by number only, with regular-season and playoff lines counted
    // together.
    const int32_t fielding_lines = count_lines(batter->lists().season_fielding_lines);

    // The second argument chooses how the lines name their records: false uses the ids of players
    // and teams, true the historical id or the name of the player and the nickname of the team.
    const std::string exported = export_stats_text_files(database, false);
    EXPECT_EQ(exported, "Export COMPLETED to path:\n " + std::string(database.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT)->get_path()));
    // Held in the order batting, pitching, fielding, which the column counts below follow.
    const std::string files[] = {test_support::read_file(file(BATTING_STATS_FILE)),
                                 test_support::read_file(file(PITCHING_STATS_FILE)),
                                 test_support::read_file(file(FIELDING_STATS_FILE))};
    EXPECT_EQ(import_stats_text_files(database, false), "Import COMPLETE!");

    // Comparing the text vectors covers the order of the lines as well as their content.
    EXPECT_EQ(batting_lines(*batter, true), playoffs);
    EXPECT_EQ(batting_lines(*batter, false), season);
    EXPECT_EQ(count_lines(batter->lists().season_fielding_lines), fielding_lines)
        << "playoff fielding stays apart";
    EXPECT_EQ(export_stats_text_files(database, false), exported);
    EXPECT_TRUE(test_support::read_file(file(BATTING_STATS_FILE)) == files[0]) << BATTING_STATS_FILE;
    EXPECT_TRUE(test_support::read_file(file(PITCHING_STATS_FILE)) == files[1]) << PITCHING_STATS_FILE;
    EXPECT_TRUE(test_support::read_file(file(FIELDING_STATS_FILE)) == files[2]) << FIELDING_STATS_FILE;

    // The header lists the teams; every data line ends in ",eol" and has the column count of its file.
    const size_t columns[] = {29, 47, 20};
    for (size_t f = 0; f < 3; ++f) {
        size_t start = 0;
        int32_t data = 0;
        while (start < files[f].size()) {
            const size_t end = files[f].find('\n', start);
            std::string line = files[f].substr(start, end - start);
            start = end + 1;
            // Lines that begin with a slash are the header and the list of teams, which do not
            // have the columns of a data line.
            if (line[0] == '/') continue;
            ++data;
            ASSERT_GE(line.size(), 4u);
            EXPECT_EQ(line.substr(line.size() - 4), ",eol");
            CSV_FIELDS fields;
            // The splitter is given the line's own writable buffer, which is why line is a
            // separate, non-const copy.
            split_csv_line(fields, line.data());
            EXPECT_EQ(static_cast<size_t>(fields.get_count()), columns[f]) << line;
        }
        // Without this, a file that holds comments alone would pass the loop unchecked.
        EXPECT_GT(data, 0);
    }
    // In the header's team list the name stands with its comma and double quotes unchanged, since
    // a comment line is not split into fields.
    EXPECT_NE(files[0].find("//1 => " + std::string(exchange_test::ODD_TEAM_NAME)), std::string::npos);
    // Lines end in a bare newline on every platform.
    EXPECT_EQ(files[0].find("\r"), std::string::npos);
}

TEST_F(StatsTextFiles, ANamedPlayerGetsTheFilesRegularSeasonLinesAndNothingElseChanges) {
    PLAYER* batter = playoff_batter();
    ASSERT_NE(batter, nullptr);
    PLAYER* other = nullptr;
    for (int32_t i = 0; i < database.players.get_count() && other == nullptr; ++i) {
        auto* player = database.players.get_as<PLAYER>(i);
        // He needs regular-season lines of his own, or the later check that they stay would
        // compare two empty lists.
        if (player != batter && player->deleted == 0 && !batting_lines(*player, false).empty()) other = player;
    }
    ASSERT_NE(other, nullptr);
    const std::vector<std::string> playoffs = batting_lines(*batter, true);
    const std::vector<std::string> others = batting_lines(*other, false);
    const int32_t pitching = count_lines(batter->lists().season_pitching_lines);
    const std::string id = std::to_string(batter->id);
    // Two lines of the world's season for the batter, one of them with team 0, and a blank line among them;
    // comments only for pitching; no fielding file at first.
    write(BATTING_STATS_FILE, "// comment\n" + id + ",A,B,2010,1,10,9,40,35,10,2,1,3,4,5,1,0,4,1,6,0,0,1,0,0,120,.5,,eol\n\n" +
                                  id + ",A,B,2010,0,3,3,12,10,2,0,0,0,1,1,0,0,2,0,3,0,0,0,0,0,40,-1.5,,eol\n");
    write(PITCHING_STATS_FILE, "//player ID, lastname\n//NOTE\n");
    // Taken away so that the first import finds two files but not the third.
    std::filesystem::remove(file(FIELDING_STATS_FILE));

    // The three files are read before any line changes: a missing one changes nothing.
    const std::vector<std::string> before = batting_lines(*batter, false);
    // The error gives the full path of the file that could not be opened.
    EXPECT_EQ(import_stats_text_files(database, false),
              "ERROR: Could not open file:\n " +
                  std::string(database.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT)->get_file_path(FIELDING_STATS_FILE)));
    EXPECT_EQ(batting_lines(*batter, false), before);
    write(FIELDING_STATS_FILE, "// no lines\n");
    // It names what it replaces and asks; No changes nothing.
    test_support::RECORDING_UI ui;
    // The two answers serve two imports: the first is refused by No and the second goes through by
    // Yes.
    ui.questions_answered = {false, true};
    // Takes the place of the fixture's own interface, so that the questions of these two imports
    // are recorded apart.
    install_ui_services(&ui);
    EXPECT_EQ(import_stats_text_files(database, false), STATS_IMPORT_CANCELLED);
    EXPECT_EQ(batting_lines(*batter, false), before);
    // The same files again: a refused import leaves nothing behind that would change the next
    // attempt.
    const std::string imported = import_stats_text_files(database, false);
    install_ui_services(nullptr);
    EXPECT_EQ(imported, "Import COMPLETE!");
    // Both lines in the file belong to the one batter, so the question counts one player, in the
    // singular, and it is asked the same way each time.
    EXPECT_EQ(ui.questions, std::vector<std::string>(2, "The statistics files replace the regular-season lines of 1 player. Import?"));
    // The files have no column for league and level; the import takes both from the team that the
    // line names.
    const std::string first_team = std::to_string(database.get_team(1)->league_id) + "/" +
                                   std::to_string(database.get_team(1)->level);
    // Both lines arrive in file order with split 1, the blank line between them ignored. Team 0
    // has no record to take values from, and its line gets league 0 and level 1.
    EXPECT_EQ(batting_lines(*batter, false),
              (std::vector<std::string>{"1/2010/1/" + first_team + "/35/10/3", "1/2010/0/0/1/10/2/0"}));
    EXPECT_EQ(batting_lines(*batter, true), playoffs);
    EXPECT_EQ(batting_lines(*other, false), others);
    EXPECT_EQ(count_lines(batter->lists().season_pitching_lines), pitching)
        << "a comment-only file changes nothing";
    // The texts compared above leave out most counters, so the line of team 1 is fetched to look
    // at two of them directly.
    const BASIC_BATTING_STATS* line = nullptr;
    for (int32_t i = 0; i < batter->lists().season_batting_lines.get_count() && line == nullptr; ++i) {
        const auto* held = batter->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(i);
        if (held->split_id == 1 && held->team_id == 1) line = held;
    }
    ASSERT_NE(line, nullptr);
    // The file's ".5" has no zero before the point and must still be read as one half.
    EXPECT_DOUBLE_EQ(line->vorp, 0.5);
    EXPECT_EQ(line->pitches_seen, 120);
}

TEST_F(StatsTextFiles, ValuesAreWrittenAndReadInTheirFileForms) {
    PLAYER* player = playoff_batter();
    ASSERT_NE(player, nullptr);
    const std::string id = std::to_string(player->id);
    // Innings 45.2, a batting value of 0.5, pitching values of 3.9 and -3.9 (three hits allowed, one of
    // each kind of extra-base hit, no single; ten starts and no relief appearance).
    write(BATTING_STATS_FILE, id + ",A,B,2010,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0.5,,eol\n");
    // With the two loops of columns below, the line has 47 fields. The 8th column of the loop is
    // field 19 and the 23rd is field 34, so the hits add up as 0 + 1 + 1 + 1 = 3 and the
    // appearances as 10 starts + 0 in relief = 10, which the import requires.
    std::string pitching = id + ",A,B,2010,1,10,10,5,3,0,45.2,3";
    // The columns r to runsupport: 1b (the 8th) and reliefapp (the 23rd) 0, every other 1.
    for (int32_t i = 0; i < 32; ++i) pitching += i == 7 || i == 22 ? ",0" : ",1";
    // The second line leaves its counters blank: five commas open the fields 5 to 9, "1.0" is
    // field 10 for the innings, 33 more commas open 11 to 43, and the value lands in field 44 as
    // it does in the first line.
    write(PITCHING_STATS_FILE, pitching + ",3.9,,eol\n" + id + ",A,B,2010,1" + std::string(5, ',') + ",1.0" +
                                   std::string(33, ',') + ",-3.9,,eol\n");
    // The 3 chances are 1 putout, 1 assist and 1 error, a sum that the import checks.
    write(FIELDING_STATS_FILE, id + ",A,B,2010,1,6,10,10,80.1,3,1,1,1,1,0,0,0,0,,eol\n");
    // The files call him "A,B", which plays no part here, since in this mode the id finds him; the
    // new name matters for the export below.
    player->set_last_name("O\"Brien, Jr");
    ASSERT_EQ(import_stats_text_files(database, false), "Import COMPLETE!");
    const BASIC_PITCHING_STATS* pitched = nullptr;
    for (int32_t i = 0; i < player->lists().season_pitching_lines.get_count(); ++i) {
        const auto* line = player->lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(i);
        // The second pitching line has no games, so ten games single out the line with 45.2
        // innings.
        if (line->split_id == 1 && line->year == 2010 && line->g == 10) pitched = line;
    }
    ASSERT_NE(pitched, nullptr);
    // The digit after the point counts outs and is not a decimal fraction: 45.2 is kept as 45
    // innings and 2 outs.
    EXPECT_EQ(pitched->ip, 45);
    EXPECT_EQ(pitched->ipf, 2);

    ASSERT_EQ(export_stats_text_files(database, false).rfind("Export COMPLETED", 0), 0u);
    const std::string batting = test_support::read_file(file(BATTING_STATS_FILE));
    const std::string pitched_text = test_support::read_file(file(PITCHING_STATS_FILE));
    const std::string fielding = test_support::read_file(file(FIELDING_STATS_FILE));
    // As in the CSV export, the comma in the name becomes a space and the double quote a single
    // one, so the name cannot open a field or end one early. The last name comes before the first.
    const std::string name = id + ",O'Brien  Jr," + std::string(player->get_first_name().c_str()) + ",";
    // The batting value is written with its fraction but without the leading zero, 0.5 as ".5".
    EXPECT_NE(batting.find(name + "2010,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,.5,"), std::string::npos);
    // The innings come back out in the same form, whole innings and then outs.
    EXPECT_NE(pitched_text.find(name + "2010,1,10,10,5,3,0,45.2,3,1,"), std::string::npos);
    // The pitching value loses its fraction on the way through, 3.9 to 3. The column before "eol"
    // was blank in the imported file and is filled with the team's historical id in the exported
    // one.
    EXPECT_NE(pitched_text.find(",3," + std::string(database.get_team(1)->historical_id.c_str()) + ",eol\n"), std::string::npos);
    // The cut goes toward zero, so -3.9 ends as -3; rounding down would give -4.
    EXPECT_NE(pitched_text.find(",-3," + std::string(database.get_team(1)->historical_id.c_str()) + ",eol\n"), std::string::npos);
    EXPECT_NE(fielding.find(name + "2010,1,6,10,10,80.1,"), std::string::npos);
}

TEST_F(StatsTextFiles, HistoricalModeFindsPlayersByHistoricalIdElseByFullNameAndTeamsByNickname) {
    // The player at index 0 is the one to be found by historical id; both searches below stop
    // before they reach him.
    auto* by_id = database.players.get_as<PLAYER>(0);
    // Players whose names no other player of the world has.
    const auto alone_in_name = [&](const PLAYER& player) {
        // A deleted player or one without a last name cannot be used to try the search by name.
        if (player.deleted != 0 || player.get_last_name().get_length() == 0) return false;
        for (int32_t i = 0; i < database.players.get_count(); ++i) {
            const auto* other = database.players.get_as<PLAYER>(i);
            // Skips the player himself and deleted players, so a deleted namesake does not make a
            // name shared.
            if (other != &player && other->deleted == 0 &&
                other->get_full_name(false).equals(player.get_full_name(false)))
                return false;
        }
        return true;
    };
    PLAYER* by_name = nullptr;
    // Searches from the end and stops above index 0, which is already taken.
    for (int32_t i = database.players.get_count() - 1; i > 0 && by_name == nullptr; --i) {
        auto* player = database.players.get_as<PLAYER>(i);
        if (alone_in_name(*player)) by_name = player;
    }
    ASSERT_NE(by_name, nullptr);
    // A player the record does not know, whose line gives an empty id (as the export writes it): his name finds him.
    PLAYER* by_empty_id = nullptr;
    // Stops above index 1, because the player there is given an empty historical id below and must
    // not be the one expected.
    for (int32_t i = database.players.get_count() - 1; i > 1 && by_empty_id == nullptr; --i) {
        auto* player = database.players.get_as<PLAYER>(i);
        if (player != by_name && player->historical_id.get_length() == 0 && alone_in_name(*player))
            by_empty_id = player;
    }
    ASSERT_NE(by_empty_id, nullptr);
    // Another player's id is empty text, as an import of a record without one leaves it: he is not the player
    // of an empty id.
    database.players.get_as<PLAYER>(1)->historical_id.assign("");
    by_id->historical_id.assign("histo01");
    TEAM& team = *database.get_team(2);
    // The nickname stands for the team in this mode; a team without one is written by its name.
    const std::string nickname = team.nickname.get_length() > 0 ? team.nickname.c_str() : team.name.c_str();
    // Everything after the three naming fields, the same for all three lines: 30 plate
    // appearances, 28 at-bats, 9 hits and 2 home runs.
    const std::string tail = ",2010," + nickname + ",7,7,30,28,9,1,0,2,3,4,0,0,2,0,5,0,0,0,0,0,90,1.0,,eol\n";
    // Each line takes another way to its player. The first has a known id and wrong names, so the
    // id must win; the second has an id that nobody holds and the right name; the third has no id
    // at all.
    write(BATTING_STATS_FILE, "histo01,X,Y" + tail + "nobody," + std::string(by_name->get_last_name().c_str()) + "," +
                                  by_name->get_first_name().c_str() + tail + "," +
                                  by_empty_id->get_last_name().c_str() + "," + by_empty_id->get_first_name().c_str() +
                                  tail);
    // The import needs all three files to open, but an empty one changes no lines of its kind.
    write(PITCHING_STATS_FILE, "");
    write(FIELDING_STATS_FILE, "");
    ASSERT_EQ(import_stats_text_files(database, true), "Import COMPLETE!");
    for (PLAYER* player : {by_id, by_name, by_empty_id}) {
        const std::vector<std::string> lines = batting_lines(*player, false);
        // Exactly one line each: the earlier regular-season lines are gone, and no other line of
        // the file has reached the wrong player.
        ASSERT_EQ(lines.size(), 1u) << player->id;
        // Team, league and level are those of the record that the nickname led to.
        EXPECT_EQ(lines[0], "1/2010/" + std::to_string(team.team_id) + "/" + std::to_string(team.league_id) + "/" +
                                std::to_string(team.level) + "/28/9/2");
    }
}

// The statistics text exchange as a round trip over the saved world: the files imported unchanged change no
// world file and ask nothing; one edited count changes that count of that player alone.
TEST(RoundTripStatsText, AnUnchangedImportChangesNoWorldFileAndAnEditedCountItsOwnField) {
    ASSERT_TRUE(played_world().ready());
    DATABASE& database = played_database();
    const std::string batting = import_export_path(database) + "/" + BATTING_STATS_FILE;
    // Saved first, so that the files on disk match the records in memory and any later difference
    // comes from the import.
    ASSERT_TRUE(database.save_database(false));
    const std::map<std::string, std::string> saved = test_support::saved_world_files(database);
    export_stats_text_files(database, false);
    const std::string exported = test_support::read_file(batting);
    test_support::RECORDING_UI ui;
    install_ui_services(&ui);
    EXPECT_EQ(import_stats_text_files(database, false), "Import COMPLETE!");
    // An import that would change nothing has nothing to ask about; this interface has no answer
    // queued.
    EXPECT_TRUE(ui.questions.empty());
    ASSERT_TRUE(database.save_database(false));
    // changed_files gives the names of the files that differ, so an empty text means that none
    // did.
    EXPECT_EQ(test_support::changed_files(saved, test_support::saved_world_files(database)), "");

    // The hits (the tenth field) of the first data line with fewer hits than at-bats one more.
    std::vector<std::string> lines = exchange_test::lines_of(exported);
    size_t at = 0;
    // The tests run from left to right, so blank and comment lines are skipped before a field is
    // turned into a number. Fewer hits than at-bats are needed so that one more hit does not
    // exceed them.
    while (at < lines.size() &&
           (lines[at].empty() || lines[at][0] == '/' ||
            std::stoi(exchange_test::fields_of(lines[at])[9]) >= std::stoi(exchange_test::fields_of(lines[at])[8])))
        ++at;
    ASSERT_LT(at, lines.size());
    std::vector<std::string> fields = exchange_test::fields_of(lines[at]);
    fields[9] = std::to_string(std::stoi(fields[9]) + 1);
    std::string edited;
    // The comma goes in front of every field but the first, so the line is joined as it was split.
    for (size_t i = 0; i < fields.size(); ++i) edited += (i > 0 ? "," : "") + fields[i];
    const std::string original = lines[at];
    lines[at] = edited;
    // lines_of gives the lines without their ends, so each gets its newline back.
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    test_support::write_file(batting, text);
    // The edited count is a real change, so this import asks once and needs one Yes.
    ui.questions_answered = {true};
    EXPECT_EQ(import_stats_text_files(database, false), "Import COMPLETE!");
    install_ui_services(nullptr);
    EXPECT_EQ(ui.questions.size(), 1u);
    export_stats_text_files(database, false);
    // The file exported after the import must equal the edited text, so no other figure in the
    // batting file moved along with the hits.
    EXPECT_EQ(test_support::read_file(batting), text) << "only the edited count differs";
    lines[at] = original;
}

}  // namespace

namespace {

// A statistics line that names nothing of the world, lies outside its seasons or whose figures contradict each
// other refuses the three files before the question, naming the line and the field; every player keeps his
// lines.
TEST(BadInputStatsTextFiles, ALineTheWorldCannotHoldIsRefusedByLineAndField) {
    ASSERT_TRUE(played_world().ready());
    DATABASE& database = played_database();
    const auto file = [&](const char* name) { return import_export_path(database) + "/" + name; };
    // Writes a valid set of files first; each case then spoils a single line of one of them.
    ASSERT_EQ(export_stats_text_files(database, false).rfind("Export COMPLETED", 0), 0u);
    const std::map<std::string, std::string> exported = {
        {BATTING_STATS_FILE, test_support::read_file(file(BATTING_STATS_FILE))},
        {PITCHING_STATS_FILE, test_support::read_file(file(PITCHING_STATS_FILE))},
        {FIELDING_STATS_FILE, test_support::read_file(file(FIELDING_STATS_FILE))}};
    // The world's current year is the last season that a line may name.
    const int32_t year = database.world->current_date.year;
    // A case overwrites the listed fields of the first data line and gives the rule expected in
    // the message after the file and line number.
    struct CASE {
        const char* file;
        std::vector<std::pair<size_t, std::string>> fields;  // 0-based
        std::string rule;  // {first}: the earliest season the line may name
    };
    // Several fields are set together so that only the rule under test is broken. With pa at 20
    // the 10 at-bats are in order, and 11 hits are the figure refused. Where 10 at-bats less 3
    // hits leave 7 outs, 8 strikeouts are one too many. In the sums, 2 + 1 + 1 extra-base hits are
    // 4 against 3 hits, and 1 + 2 + 3 fielding plays are 6 and not the 9 given.
    const std::vector<CASE> cases = {
        {BATTING_STATS_FILE, {{0, "99999"}}, "the player id \"99999\" names no player of the world"},
        {BATTING_STATS_FILE, {{4, "99999"}}, "the team id \"99999\" names no team of the world"},
        {BATTING_STATS_FILE, {{3, "1850"}}, "the year \"1850\" lies outside the world's seasons {first} to " + std::to_string(year)},
        {BATTING_STATS_FILE, {{3, "2999"}}, "the year \"2999\" lies outside the world's seasons {first} to " + std::to_string(year)},
        {PITCHING_STATS_FILE, {{3, ""}}, "the year \"\" lies outside the world's seasons {first} to " + std::to_string(year)},
        {BATTING_STATS_FILE, {{7, "20"}, {8, "10"}, {9, "11"}}, "h \"11\": more than the line's ab (10)"},
        {BATTING_STATS_FILE, {{7, "20"}, {8, "10"}, {9, "2"}, {10, "0"}, {11, "0"}, {12, "3"}}, "hr \"3\": more than the line's h (2)"},
        {BATTING_STATS_FILE, {{7, "20"}, {8, "10"}, {9, "3"}, {10, "2"}, {11, "1"}, {12, "1"}}, "2b + 3b + hr \"4\": more than the line's h (3)"},
        {PITCHING_STATS_FILE, {{12, "2"}, {13, "3"}}, "er \"3\": more than the line's r (2)"},
        {PITCHING_STATS_FILE, {{10, "45.15"}}, "ip \"45.15\": not a number of innings and outs (0 to 2)"},
        {FIELDING_STATS_FILE, {{8, "80.3"}}, "ip \"80.3\": not a number of innings and outs (0 to 2)"},
        {FIELDING_STATS_FILE, {{4, "99999"}}, "the team id \"99999\" names no team of the world"},
        // Every figure held to the others of its line, in every file.
        {BATTING_STATS_FILE, {{5, "3"}, {6, "4"}}, "gs \"4\": more than the line's g (3)"},
        {BATTING_STATS_FILE, {{7, "10"}, {8, "11"}}, "ab \"11\": more than the line's pa (10)"},
        {BATTING_STATS_FILE, {{7, "20"}, {8, "10"}, {9, "3"}, {10, "0"}, {11, "0"}, {12, "0"}, {19, "8"}},
         "k \"8\": more than the line's ab less its h (7)"},
        {BATTING_STATS_FILE, {{17, "2"}, {23, "3"}}, "ibb \"3\": more than the line's bb (2)"},
        {PITCHING_STATS_FILE, {{5, "3"}, {6, "4"}}, "gs \"4\": more than the line's g (3)"},
        {PITCHING_STATS_FILE, {{5, "3"}, {6, "0"}, {7, "2"}, {8, "2"}, {31, "0"}, {35, "0"}, {36, "0"}},
         "w + l \"4\": more than the line's g (3)"},
        {PITCHING_STATS_FILE, {{5, "3"}, {6, "2"}, {7, "0"}, {8, "0"}, {31, "0"}, {34, "2"}, {35, "0"}, {36, "0"}},
         "gs + reliefapp \"4\": more than the line's g (3)"},
        {PITCHING_STATS_FILE, {{11, "5"}, {19, "6"}, {20, "0"}, {21, "0"}, {22, "0"}},
         "1b + 2b + 3b + hr \"6\": more than the line's ha (5)"},
        {PITCHING_STATS_FILE, {{16, "1000"}, {17, "1"}}, "k \"1000\": more than the line's bf (1)"},
        {PITCHING_STATS_FILE, {{14, "2"}, {27, "3"}}, "iw \"3\": more than the line's bb (2)"},
        {FIELDING_STATS_FILE, {{5, "99"}}, "position \"99\": not a position (1 to 10)"},
        {FIELDING_STATS_FILE, {{6, "3"}, {7, "4"}}, "gs \"4\": more than the line's g (3)"},
        {FIELDING_STATS_FILE, {{9, "2"}, {10, "1"}, {11, "0"}, {12, "3"}}, "e \"3\": more than the line's tc (2)"},
        {FIELDING_STATS_FILE, {{16, "2"}, {17, "3"}}, "cs \"3\": more than the line's sb attempts (2)"},
        {FIELDING_STATS_FILE, {{9, "9"}, {10, "1"}, {11, "2"}, {12, "3"}}, "tc \"9\": not the line's po + a + e (6)"},
        // What no line of text holds is named as such.
        {PITCHING_STATS_FILE, {{1, std::string("Sm\0th", 5)}},
         "it holds a NUL character (byte 0), which no text line holds (save the file as text)"},
        {BATTING_STATS_FILE, {{1, "\"Smith"}},
         "a double quote opens a field that the line does not close (a line break inside double quotes splits a line)"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.file + (" " + c.rule));
        // Each case starts from the three valid texts, since another case may have spoiled a
        // different file.
        for (const auto& [name, text] : exported) ASSERT_TRUE(test_support::write_file(file(name.c_str()), text));
        std::vector<std::string> lines = exchange_test::lines_of(exported.at(c.file));
        size_t at = 0;
        while (at < lines.size() && (lines[at].empty() || lines[at][0] == '/')) ++at;
        ASSERT_LT(at, lines.size());
        std::vector<std::string> fields = exchange_test::fields_of(lines[at]);
        // Looked up from the line's own id before the fields are replaced; the case with id 99999
        // would otherwise find no player.
        const PLAYER* player = database.get_player(std::stoi(fields[0]));
        ASSERT_NE(player, nullptr);
        for (const auto& [field, text] : c.fields) fields[field] = text;
        std::string line;
        for (size_t i = 0; i < fields.size(); ++i) line += (i > 0 ? "," : "") + fields[i];
        lines[at] = line;
        std::string text;
        for (const std::string& each : lines) text += each + "\n";
        ASSERT_TRUE(test_support::write_file(file(c.file), text));
        // The earliest season: the world's first, or the player's own first line of the file's kind.
        const PTRARRAY& held = c.file == std::string(BATTING_STATS_FILE)    ? player->lists().season_batting_lines
                               : c.file == std::string(PITCHING_STATS_FILE) ? player->lists().season_pitching_lines
                                                                            : player->lists().season_fielding_lines;
        // A copy, because the year cases have their mark replaced below; the other rules are used
        // as they stand.
        std::string rule = c.rule;
        if (const size_t mark = rule.find("{first}"); mark != std::string::npos) {
            // The first season is held to the current year at the latest, so the range in the
            // message never runs backwards.
            int32_t earliest = std::min(world_first_season(database), year);
            for (int32_t i = 0; i < held.get_count(); ++i) {
                const int32_t y = c.file == std::string(BATTING_STATS_FILE)
                                      ? held.get_as<BASIC_BATTING_STATS>(i)->year
                                      : c.file == std::string(PITCHING_STATS_FILE)
                                            ? held.get_as<BASIC_PITCHING_STATS>(i)->year
                                            : held.get_as<BASIC_FIELDING_STATS>(i)->year;
                // A line without a year does not count; an older season of the player's own moves
                // the limit back.
                if (y > 0) earliest = std::min(earliest, y);
            }
            // 7 is the length of the mark "{first}".
            rule.replace(mark, 7, std::to_string(earliest));
        }
        // No answer is queued, and a question asked in spite of the error would be found in its
        // list.
        test_support::RECORDING_UI ui;
        install_ui_services(&ui);
        // The message counts lines from 1, comments and blank lines included, while at counts from
        // 0.
        EXPECT_EQ(import_stats_text_files(database, false),
                  "ERROR: " + std::string(c.file) + ": line " + std::to_string(at + 1) + ": " + rule);
        install_ui_services(nullptr);
        EXPECT_TRUE(ui.questions.empty());
        // The new export writes over the spoiled file from the records in memory, so equal texts
        // show that no player's lines changed.
        ASSERT_EQ(export_stats_text_files(database, false).rfind("Export COMPLETED", 0), 0u);
        for (const auto& [name, was] : exported) EXPECT_TRUE(test_support::read_file(file(name.c_str())) == was) << name;
    }
}

}  // namespace

namespace {

// The rules a line is held to are never broken by what the world plays: every regular-season line of a world
// played through a season passes them.
TEST(BadInputStatsTextRules, EveryLineOfAPlayedWorldPassesThem) {
    ASSERT_TRUE(played_world().ready());
    DATABASE& database = played_database();
    int32_t lines = 0;
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        auto* player = database.players.get_as<PLAYER>(i);
        if (player->deleted != 0) continue;
        // The lists of a player whose statistics are not loaded have to be read in first, or his
        // lines would not be checked.
        if (player->stats_loaded == 0) database.load_retired_player(player);
        // Each list is walked without a look at the split id, so playoff lines are held to the
        // same rules. The three functions answer with an empty text when a line agrees with itself
        // and with the contradiction otherwise.
        const PLAYER_STATS_LISTS& lists = player->lists();
        for (int32_t l = 0; l < lists.season_batting_lines.get_count(); ++l, ++lines)
            ASSERT_EQ(batting_contradiction(*lists.season_batting_lines.get_as<BASIC_BATTING_STATS>(l)), "") << player->id;
        for (int32_t l = 0; l < lists.season_pitching_lines.get_count(); ++l, ++lines)
            ASSERT_EQ(pitching_contradiction(*lists.season_pitching_lines.get_as<BASIC_PITCHING_STATS>(l)), "") << player->id;
        for (int32_t l = 0; l < lists.season_fielding_lines.get_count(); ++l, ++lines)
            ASSERT_EQ(fielding_contradiction(*lists.season_fielding_lines.get_as<BASIC_FIELDING_STATS>(l)), "") << player->id;
    }
    // Shows that the loops met a real body of lines and did not pass on empty lists.
    EXPECT_GT(lines, 1000);
}

// With the developer tools a line names its player by his historical id, else by his name: an empty id with a
// name that several players of the world share is refused by line and field (the lines of one would replace
// another's), and every player keeps his lines.
TEST(BadInputStatsTextFiles, ANameSeveralPlayersShareIsRefusedWithoutAHistoricalId) {
    ASSERT_TRUE(played_world().ready());
    DATABASE& database = played_database();
    const auto file = [&](const char* name) { return import_export_path(database) + "/" + name; };
    // Exported in the mode that names players by historical id and name, the mode the import below
    // uses.
    ASSERT_EQ(export_stats_text_files(database, true).rfind("Export COMPLETED", 0), 0u);
    std::map<std::string, std::string> exported;
    for (const char* name : {BATTING_STATS_FILE, PITCHING_STATS_FILE, FIELDING_STATS_FILE})
        exported[name] = test_support::read_file(file(name));
    const std::vector<std::string> lines = exchange_test::lines_of(exported.at(BATTING_STATS_FILE));
    size_t at = 0;
    std::string name;
    int32_t players = 0;
    // The step to the next line runs before the condition is tested, so at the end at stands one
    // past the line found. That is already the line's number counted from 1, and the message below
    // uses it without adding one.
    for (; at < lines.size() && players < 2; ++at) {
        if (lines[at].empty() || lines[at][0] == '/') continue;
        const std::vector<std::string> fields = exchange_test::fields_of(lines[at]);
        ASSERT_GT(fields.size(), 2u);
        // The case rests on an empty id: a line with a historical id would not have to go by the
        // name.
        ASSERT_EQ(fields[0], "") << "the played world's players have no historical id";
        // The file has the last name before the first, while the full name of a record runs the
        // other way round.
        name = fields[2] + " " + fields[1];
        // Counted anew for each line, so that the total belongs to the name held at the end.
        players = 0;
        for (int32_t i = 0; i < database.players.get_count(); ++i) {
            const auto* player = database.players.get_as<PLAYER>(i);
            if (player->deleted == 0 && name == player->get_full_name(false).c_str()) ++players;
        }
    }
    // Exactly two, because the expected message names that number.
    ASSERT_EQ(players, 2) << "the played world holds no two players of one name";
    test_support::RECORDING_UI ui;
    // A Yes stands ready, so a question would let the import go on; the empty list of questions
    // shows that the refusal came first.
    ui.questions_answered = {true};
    install_ui_services(&ui);
    EXPECT_EQ(import_stats_text_files(database, true),
              "ERROR: " + std::string(BATTING_STATS_FILE) + ": line " + std::to_string(at) + ": the name \"" + name +
                  "\" is that of 2 players, whom the line's player id \"\" does not tell apart");
    install_ui_services(nullptr);
    EXPECT_TRUE(ui.questions.empty());
    ASSERT_EQ(export_stats_text_files(database, true).rfind("Export COMPLETED", 0), 0u);
    for (const auto& [each, was] : exported) EXPECT_TRUE(test_support::read_file(file(each.c_str())) == was) << each;
}

// Files that hold no line of statistics (comments alone, or nothing) import nothing and say so; a line naming
// an All-Star team (by id, or by nickname) is refused by line and field, as the roster files refuse it.
TEST(BadInputStatsTextFiles, FilesOfNoLineSayNothingWasReadAndAnAllStarTeamIsRefused) {
    ASSERT_TRUE(played_world().ready());
    DATABASE& database = played_database();
    const auto file = [&](const char* name) { return import_export_path(database) + "/" + name; };
    ASSERT_EQ(export_stats_text_files(database, false).rfind("Export COMPLETED", 0), 0u);
    std::map<std::string, std::string> exported;
    for (const char* name : {BATTING_STATS_FILE, PITCHING_STATS_FILE, FIELDING_STATS_FILE})
        exported[name] = test_support::read_file(file(name));
    // Two ways of holding no data line: comments alone, and a file of length zero. All three files
    // get the same text, since a line in any of them would be something to read.
    for (const char* empty : {"// comments alone\n//\n", ""}) {
        for (const auto& [name, text] : exported) ASSERT_TRUE(test_support::write_file(file(name.c_str()), empty));
        test_support::RECORDING_UI ui;
        install_ui_services(&ui);
        EXPECT_EQ(import_stats_text_files(database, false), STATS_IMPORT_NOTHING_READ);
        install_ui_services(nullptr);
        EXPECT_TRUE(ui.questions.empty());
    }
    const TEAM* all_stars = nullptr;
    // Ids are tried from 1 up to the number of teams, and an id without a record is passed over.
    for (int32_t t = 1; t <= database.teams.get_count() && all_stars == nullptr; ++t)
        if (const TEAM* team = database.get_team(t); team != nullptr && team->allstar_team != 0) all_stars = team;
    if (all_stars != nullptr) {
        // The loop above has left the files without data, so the valid texts are put back before
        // one line is changed.
        for (const auto& [name, text] : exported) ASSERT_TRUE(test_support::write_file(file(name.c_str()), text));
        std::vector<std::string> lines = exchange_test::lines_of(exported.at(BATTING_STATS_FILE));
        size_t at = 0;
        while (at < lines.size() && (lines[at].empty() || lines[at][0] == '/')) ++at;
        ASSERT_LT(at, lines.size());
        std::vector<std::string> fields = exchange_test::fields_of(lines[at]);
        // Field 4 names the team, here by its id.
        fields[4] = std::to_string(all_stars->team_id);
        lines[at].clear();
        for (size_t i = 0; i < fields.size(); ++i) lines[at] += (i > 0 ? "," : "") + fields[i];
        std::string text;
        for (const std::string& each : lines) text += each + "\n";
        ASSERT_TRUE(test_support::write_file(file(BATTING_STATS_FILE), text));
        EXPECT_EQ(import_stats_text_files(database, false),
                  "ERROR: " + std::string(BATTING_STATS_FILE) + ": line " + std::to_string(at + 1) + ": the team id \"" +
                      std::to_string(all_stars->team_id) + "\" names an All-Star team, which has no season");
        // By its nickname, as the files name teams with the developer tools.
        ASSERT_EQ(export_stats_text_files(database, true).rfind("Export COMPLETED", 0), 0u);
        lines = exchange_test::lines_of(test_support::read_file(file(BATTING_STATS_FILE)));
        at = 0;
        while (at < lines.size() && (lines[at].empty() || lines[at][0] == '/')) ++at;
        ASSERT_LT(at, lines.size());
        fields = exchange_test::fields_of(lines[at]);
        // The same field takes the nickname in this mode, and the message then says "the team"
        // where it said "the team id".
        fields[4] = all_stars->nickname.c_str();
        lines[at].clear();
        for (size_t i = 0; i < fields.size(); ++i) lines[at] += (i > 0 ? "," : "") + fields[i];
        text.clear();
        for (const std::string& each : lines) text += each + "\n";
        ASSERT_TRUE(test_support::write_file(file(BATTING_STATS_FILE), text));
        EXPECT_EQ(import_stats_text_files(database, true),
                  "ERROR: " + std::string(BATTING_STATS_FILE) + ": line " + std::to_string(at + 1) + ": the team \"" +
                      all_stars->nickname.c_str() + "\" names an All-Star team, which has no season");
    } else {
        // A world without an All-Star team fails the test, which would otherwise pass without
        // having tried the refusal.
        ADD_FAILURE() << "the played world holds no All-Star team";
    }
    for (const auto& [name, text] : exported) ASSERT_TRUE(test_support::write_file(file(name.c_str()), text));
    // Exported by id again, from the records, so equal texts show that the refused imports changed
    // no line.
    ASSERT_EQ(export_stats_text_files(database, false).rfind("Export COMPLETED", 0), 0u);
    for (const auto& [name, was] : exported) EXPECT_TRUE(test_support::read_file(file(name.c_str())) == was) << name;
}

}  // namespace
