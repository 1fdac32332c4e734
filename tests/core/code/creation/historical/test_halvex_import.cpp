// The import of a previous version's league history, on converted files written for the tests in the record's
// older column layout.
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "creation/historical/halvex_importer.h"
#include "historical_world.h"
#include "model/league/league_playoffs.h"
#include "model/league/league_records.h"
#include "model/league/sub_league.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "mytools/log_file.h"
#include "zirk/folder.h"

namespace halvex_test {

using historical_test::HISTORICAL_WORLD;
namespace fs = std::filesystem;

// One line of a converted file: the values at their columns, the others empty.
std::string line_of(const std::map<int32_t, std::string>& values) {
    // The map is ordered by key, so its last entry gives the highest column. For {{0, "a"}, {2,
    // "b"}} the loop runs over columns 0 to 2 and yields "a,,b" and a line break; an empty map
    // yields the line break alone.
    const int32_t last = values.empty() ? 0 : values.rbegin()->first;
    std::string line;
    for (int32_t column = 0; column <= last; ++column) {
        if (column > 0) line += ",";
        const auto found = values.find(column);
        if (found != values.end()) line += found->second;
    }
    return line + "\n";
}

// Columns 4, 5 and 6 are the birth year, month and day. The 5 and 12 agree with the date
// add_player() gives its players, so a test varies just the year and the names that decide whether
// a row is linked.
std::string master(const char* id, const char* year, const char* first, const char* last) {
    return line_of({{0, "1"}, {1, id}, {4, year}, {5, "5"}, {6, "12"}, {7, "USA"}, {16, first}, {17, last},
                    {21, "200"}, {22, "74"}, {23, "R"}, {24, "R"}});
}
// Column 6 holds the at-bats and column 8 the hits. The import drops a row with more hits than
// at-bats, so 160 of 550 keeps these rows valid whatever home runs a test asks for.
std::string batting(const char* id, const char* year, const char* team, const char* hr) {
    return line_of({{0, id}, {1, year}, {2, "1"}, {3, team}, {5, "150"}, {6, "550"}, {8, "160"}, {11, hr}, {12, "120"}});
}
// The games in column 6 matter for players made from the record: their position and experience are
// expected to follow from them.
std::string fielding(const char* id, const char* year, const char* team, const char* position, const char* games) {
    return line_of({{0, id}, {1, year}, {3, team}, {5, position}, {6, games}, {9, "100"}});
}
// Columns 8 and 9 are the wins and losses the standings are rebuilt from, and column 40 is the
// full name that is split into city and nickname. Each club has the same 5500 at-bats in column
// 15, so a league total shows how many clubs went into it.
std::string team_row(const char* year, const char* league, const char* team, const char* franchise,
                     const char* division, const char* wins, const char* losses, const char* name) {
    return line_of({{0, year}, {1, league}, {2, team}, {3, franchise}, {4, division}, {6, "162"}, {8, wins},
                    {9, losses}, {15, "5500"}, {16, "1400"}, {40, name}});
}
// The winner and loser arguments are merely the clubs of columns 2 and 4. A test may give the
// first club fewer wins, as in 1 to 4, to check that the result decides and not the column.
std::string series(const char* year, const char* winner, const char* loser, const char* wins, const char* losses) {
    return line_of({{0, year}, {1, "WS"}, {2, winner}, {4, loser}, {6, wins}, {7, losses}});
}

// A league in its 1990 season with two clubs and two players, beside a folder of converted tables
// reaching from 1955 to 1990. Each test calls import() and then inspects the league, its clubs and
// its players. The tables are written so that a single row usually carries one case, so a change
// to a row in SetUp() can shift the expectations of several tests.
class HalvexImport : public HISTORICAL_WORLD {
protected:
    // The base fixture comes first because the rest needs its database and temporary folder. The
    // save folders follow, then the league, its clubs and players, and last the tables to import.
    void SetUp() override {
        HISTORICAL_WORLD::SetUp();
        // The import saves the game into its league folder.
        fs::create_directories(aliases.temp.file("saved"));
        FOLDER saved;
        ASSERT_TRUE(saved.set_absolute_path(aliases.temp.file("saved").c_str()));
        // Points the saved games at the temporary folder before the league folders are made, so
        // that saves of the test stay there.
        define_folder_macro("$SAVEDGAMES", saved);
        ASSERT_TRUE(database->create_league_folders());
        // The import's closing save depends on this flag: AFailedSaveIsReported sets it to 0 to
        // make that save fail.
        database->loaded = true;
        league_ = new LEAGUE;
        league_->league_id = 100;
        // The dividing line of the import: seasons before 1990 become history, while the 1990 rows
        // in the tables below must leave no trace in it.
        league_->season_year = 1990;
        // Clubs created for franchises the league lacks are expected to take this nation, which is
        // why it differs from nation 1.
        league_->nation_id = 2;
        league_->name = "Test League";
        database->world->leagues.add(league_);
        // The league was put into the world's list directly, so the cached lookup is reset before
        // anything asks for league 100.
        database->clear_league_cache();
        yankees_ = add_team("New York", "NYA", "Yankees");
        add_team("Boston", "BOS", "Red Sox");
        present_ = add_player("Adam", "Present", 1961);
        // Differs from the "BOB" of Master.csv in letter case alone; the birth year is the same
        // 1960.
        case_ = add_player("Bob", "Case", 1960);
        // His own big season in the league, which the import records as an accomplishment.
        auto* line = new BASIC_BATTING_STATS;
        // No team_id is set here. Batting.csv has a 1988 row of this player for NYA, from which
        // the import fills in the club.
        line->year = 1988;
        line->league_id = 100;
        line->level_id = 1;
        line->split_id = 1;
        line->hr = 52;
        present_->lists_part().season_batting_lines.add(line);
        // A team-less line of a season the files have no row of keeps team 0.
        auto* earlier = new BASIC_BATTING_STATS;
        // Added after the 1988 line on purpose, so that the expected order 1987, 1988 can come
        // about only by the import's sorting.
        earlier->year = 1987;
        earlier->league_id = 100;
        earlier->level_id = 1;
        earlier->split_id = 1;
        present_->lists_part().season_batting_lines.add(earlier);
        folder_ = aliases.temp.file("halvex");
        fs::create_directories(folder_);
        // This table starts with a header, unlike the others here, which begin with data. The
        // header also counts as a line in the numbers the log reports.
        write("Master.csv", "lahmanID,playerID,managerID,hofID,birthYear\n" + master("presead01", "1961", "Adam", "Present") +
                                master("oldgu01", "1930", "Old", "Guy") + master("casebo01", "1960", "BOB", "Case"));
        write("Batting.csv", batting("presead01", "1988", "NYA", "52") + batting("oldgu01", "1955", "WS1", "10") +
                                 batting("oldgu01", "1956", "WS1", "12"));
        // The file has to be there although this history has no pitching rows; an empty table is
        // accepted.
        write("Pitching.csv", "");
        // The positions are given as text and arrive as numbers: 1B becomes 3, SS becomes 6 and 2B
        // is 4. The 140 games at SS against 9 at 2B decide the older player's position.
        write("Fielding.csv", fielding("presead01", "1988", "NYA", "1B", "150") +
                                  fielding("oldgu01", "1955", "WS1", "SS", "140") +
                                  fielding("oldgu01", "1956", "WS1", "2B", "9"));
        // The 1988 selection belongs to the history; the one of 1990 falls into the league's own
        // season and must be ignored.
        write("Allstar.csv", line_of({{0, "presead01"}, {1, "1988"}, {2, "AL"}}) +
                                 line_of({{0, "presead01"}, {1, "1990"}, {2, "AL"}}));
        // In the player's award list these arrive as kind 5 for the batter, 7 for the fielder, 6
        // for the rookie and 4 for the pitcher; an All-Star selection is kind 9. The rookie row is
        // of 1990 and so lies outside the history.
        write("AwardsPlayers.csv", line_of({{0, "presead01"}, {1, "Batter Award"}, {2, "1988"}, {3, "AL"}}) +
                                       line_of({{0, "presead01"}, {1, "Fielder Award"}, {2, "1988"}, {3, "AL"}}) +
                                       line_of({{0, "presead01"}, {1, "Rookie Award"}, {2, "1990"}, {3, "AL"}}) +
                                       line_of({{0, "oldgu01"}, {1, "Pitcher Award"}, {2, "1956"}, {3, "AL"}}));
        // The first line makes the retired player a member inducted in 1975. The second names a
        // player who is active in the league, and he must stay outside the Hall of Fame.
        write("HallOfFame.csv", line_of({{0, "oldgu01"}, {1, "1975"}, {6, "Y"}}) +
                                    line_of({{0, "presead01"}, {1, "1990"}, {6, "Y"}}));
        // LAD has no line here, yet the import is expected to make a club for it from Teams.csv.
        write("TeamsFranchises.csv", line_of({{0, "NYY"}, {2, "Y"}}) + line_of({{0, "WSA"}, {2, "N"}}));
        // The 1988 season has three league abbreviations, AL, NL and FL, to test the limit of two
        // sub-leagues. BOS has no row at all, so that club of the league stays without a record.
        write("Teams.csv",
              team_row("1955", "AL", "WS1", "WSA", "", "53", "101", "Washington Senators") +
                  team_row("1955", "AL", "NYA", "NYY", "", "96", "58", "New York Yankees") +
                  team_row("1956", "AL", "NYA", "NYY", "", "97", "57", "New York Yankees") +
                  team_row("1956", "AL", "WS1", "WSA", "", "59", "95", "Washington Senators") +
                  team_row("1988", "AL", "NYA", "NYY", "E", "85", "76", "New York Yankees") +
                  team_row("1988", "NL", "LAN", "LAD", "W", "94", "67", "Los Angeles Dodgers") +
                  team_row("1988", "FL", "XXX", "XXX", "", "1", "1", "Other Club") +
                  team_row("1989", "AL", "NYA", "NYY", "E", "74", "87", "New York Yankees") +
                  team_row("1989", "NL", "LAN", "LAD", "W", "77", "83", "Los Angeles Dodgers") +
                  team_row("1990", "AL", "NYA", "NYY", "E", "67", "95", "New York Yankees"));
        // The first 1989 row is level at 2 to 2 and the second is a 4 to 0 win for NYA. Expecting
        // LAN as champion therefore shows that the first row was used and the second was left out.
        write("SeriesPost.csv", series("1988", "NYA", "LAN", "1", "4") + series("1989", "LAN", "NYA", "2", "2") +
                                    series("1989", "NYA", "LAN", "4", "0"));
    }
    TEAM* add_team(const char* city, const char* abbr, const char* nickname) {
        auto* team = new TEAM(ZIRK_STRING(city), ZIRK_STRING(abbr), ZIRK_STRING(nickname));
        team->league_id = league_->league_id;
        team->level = 1;
        database->add_team(team);
        return team;
    }
    // Sets both the name objects and their ids from the database's name tables, since a player
    // holds the two side by side. The birth date has its year in the middle argument.
    PLAYER* add_player(const char* first, const char* last, int32_t year) {
        auto* player = new PLAYER;
        player->first_name = database->add_first_name(first);
        player->first_name_id = player->first_name->id;
        player->last_name = database->add_last_name(last);
        player->last_name_id = player->last_name->id;
        player->date_of_birth.set_date(5, year, 12);
        database->add_player(player);
        return player;
    }
    // Replaces the whole file. A failed assertion inside a void helper ends just the helper, not
    // the calling test.
    void write(const char* name, const std::string& text) {
        ASSERT_TRUE(test_support::write_file((fs::path(folder_) / name).string(), text));
    }
    // The returned text is the outcome: "Import Complete!" on success, otherwise one of two
    // messages that tell a failed load from a failed save.
    std::string import() { return import_halvex_history(*database, *league_, folder_); }
    PLAYER* by_record(const char* id) { return database->find_player_by_historical_id(ZIRK_STRING(id)); }
    // Looks in league 100 and also finds the inactive clubs the import creates for old franchises.
    TEAM* team_by_franchise(const char* id) { return database->find_team_by_franchise_id(id, 100, true); }
    // Returns the first award of that kind and season, or null when the player has none. The award
    // remains the player's, so the pointer lasts no longer than his list does.
    const PLAYER_AWARD* award(const PLAYER& player, int32_t kind, int32_t season) {
        for (int32_t i = 0; i < player.lists().awards.get_count(); ++i) {
            const auto* held = player.lists().awards.get_as<PLAYER_AWARD>(i);
            if (held->award_id == kind && held->season == season) return held;
        }
        return nullptr;
    }

    LEAGUE* league_ = nullptr;
    TEAM* yankees_ = nullptr;
    PLAYER* present_ = nullptr;
    PLAYER* case_ = nullptr;
    std::string folder_;
};

TEST_F(HalvexImport, TheSeasonsBeforeTheLeaguesOwnBecomeItsHistory) {
    ASSERT_EQ(import(), "Import Complete!");
    std::vector<int32_t> years;
    for (int32_t i = 0; i < league_->histories.get_count(); ++i)
        years.push_back(league_->histories.get_as<LEAGUE_HISTORY>(i)->year);
    // Teams.csv also has a row of 1990, but that is the season the league is playing. Years
    // without rows, such as 1957 to 1987, get no empty entry.
    EXPECT_EQ(years, (std::vector<int32_t>{1955, 1956, 1988, 1989}));

    // The present club takes its record ids; a franchise the league lacks is an inactive club of its nation.
    EXPECT_STREQ(yankees_->historical_id.c_str(), "NYA");
    EXPECT_STREQ(yankees_->historical_franchise_id.c_str(), "NYY");
    const TEAM* senators = team_by_franchise("WSA");
    ASSERT_NE(senators, nullptr);
    EXPECT_EQ(senators->inactive, 1);
    EXPECT_EQ(senators->nation_id, 2);
    // Taken from the full name "Washington Senators" of the team rows.
    EXPECT_STREQ(senators->nickname.c_str(), "Senators");

    // A new league abbreviation is the season's next sub-league; a third one is left out.
    const LEAGUE_HISTORY* season88 = league_->find_league_history(1988);
    ASSERT_NE(season88, nullptr);
    ASSERT_EQ(season88->sub_leagues.get_count(), 2);
    EXPECT_STREQ(season88->sub_leagues.get_as<SUB_LEAGUE>(1)->abbr.c_str(), "NL");
    EXPECT_EQ(season88->sub_leagues.get_as<SUB_LEAGUE>(1)->id, 1);
    EXPECT_EQ(team_by_franchise("XXX"), nullptr);
    // The total of sub-league 0, whose one club in 1988 has 5500 at-bats. Adding the NL club or
    // the club that was left out would give 11000 or more.
    EXPECT_EQ(season88->batting_stats[0].ab, 5500);

    // The club's season record in its history sub-league and division; the standings by percentage.
    const TEAM* dodgers = team_by_franchise("LAD");
    ASSERT_NE(dodgers, nullptr);
    EXPECT_EQ(get_historical_sub_league(*dodgers, 1988), 1);
    const LEAGUE_HISTORY* season55 = league_->find_league_history(1955);
    ASSERT_NE(season55, nullptr);
    for (int32_t i = 0; i < senators->histories().get_count(); ++i) {
        const auto* line = senators->histories().get_as<TEAM_HISTORY>(i);
        if (line->year == 1955) {
            // The leader won 96 and lost 58, this club won 53 and lost 101: ((96 - 53) + (101 -
            // 58)) / 2 = 43.
            EXPECT_DOUBLE_EQ(line->gb, 43.0);
        }
    }

    // The World Series: the larger result wins, equal results go to the second slot, one series a season.
    struct CASE {
        int32_t year;
        int32_t winner;
    };
    for (const CASE& c : {CASE{1988, dodgers->team_id}, CASE{1989, dodgers->team_id}}) {
        SCOPED_TRACE(c.year);
        const LEAGUE_HISTORY* season = league_->find_league_history(c.year);
        ASSERT_EQ(season->playoff_fixtures.get_count(), 1);
        const auto* fixture = season->playoff_fixtures.get_as<PLAYOFF_FIXTURE>(0);
        // The Yankees hold slot 0 in both seasons, although the 1989 row names LAN first. The
        // slots therefore do not follow the columns of the series table, and the results have to
        // be swapped along with the clubs.
        EXPECT_EQ(fixture->team_id0, yankees_->team_id);
        EXPECT_EQ(fixture->team_id1, dodgers->team_id);
        EXPECT_EQ(fixture->winner, c.winner);
        EXPECT_EQ(fixture->best_of, 7);
    }
}

TEST_F(HalvexImport, PresentPlayersAreLinkedAndHistoricalOnesComeRetired) {
    ASSERT_EQ(import(), "Import Complete!");
    // Birth year and the exact names link; a name in another letter case does not.
    EXPECT_STREQ(present_->historical_id.c_str(), "presead01");
    EXPECT_TRUE(case_->historical_id.is_empty());
    PLAYER* other_case = by_record("casebo01");
    ASSERT_NE(other_case, nullptr);
    EXPECT_NE(other_case, case_);
    EXPECT_EQ(other_case->retired, 1);

    // A present player gets his fielding lines and only the rookie and fielding awards and All-Star selections
    // of the seasons before the league's.
    ASSERT_EQ(present_->lists().season_fielding_lines.get_count(), 1);
    // Position 3 is the "1B" of the fielding row.
    EXPECT_EQ(present_->lists().season_fielding_lines.get_as<BASIC_FIELDING_STATS>(0)->position, 3);
    // The batter award is kept from his own list, although the season's history still names him as
    // best hitter further down.
    EXPECT_EQ(award(*present_, 5, 1988), nullptr);
    ASSERT_NE(award(*present_, 7, 1988), nullptr);
    EXPECT_EQ(award(*present_, 7, 1988)->position, 3);
    ASSERT_NE(award(*present_, 9, 1988), nullptr);
    EXPECT_EQ(award(*present_, 9, 1990), nullptr);
    EXPECT_EQ(award(*present_, 6, 1990), nullptr);
    EXPECT_EQ(present_->hall_of_fame, 0);
    // His lines come in year order (the world held them the other way round), each on its season's club.
    ASSERT_EQ(present_->lists().season_batting_lines.get_count(), 2);
    EXPECT_EQ(present_->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(0)->year, 1987);
    EXPECT_EQ(present_->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(0)->team_id, 0);
    EXPECT_EQ(present_->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(1)->year, 1988);
    EXPECT_EQ(present_->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(1)->team_id,
              yankees_->team_id);

    // A player of the history only: retired, his lines on the clubs of their seasons, all his awards, his
    // position and experience from his fielding, the Hall of Fame.
    PLAYER* old = by_record("oldgu01");
    ASSERT_NE(old, nullptr);
    // The save wrote his lines into the retired players' file.
    database->load_retired_player(old);
    EXPECT_EQ(old->retired, 1);
    EXPECT_EQ(old->draft_league_id, 100);
    // By the world's date at the start of 2010 he would be 79. Born in May 1930, he is 59 as the
    // league's 1990 season begins, so the age fits the league and not the world.
    EXPECT_EQ(old->age, 59);
    ASSERT_EQ(old->lists().season_batting_lines.get_count(), 2);
    EXPECT_EQ(old->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(0)->team_id,
              team_by_franchise("WSA")->team_id);
    EXPECT_EQ(old->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(1)->hr, 12);
    EXPECT_NE(award(*old, 4, 1956), nullptr);
    // He played 140 games at SS, position 6, and 9 at 2B, position 4. The first gives his position
    // and an experience of 200, while the few games at the other leave it at 0.
    EXPECT_EQ(old->position, 6);
    EXPECT_EQ(old->ratings.fielding_experience[6], 200);
    EXPECT_EQ(old->ratings.fielding_experience[4], 0);
    EXPECT_EQ(old->hall_of_fame, 1);
    EXPECT_EQ(old->inducted, 1975);

    // The history's slots and the active player's big season.
    const LEAGUE_HISTORY* season88 = league_->find_league_history(1988);
    // The first index is the sub-league, the second the fielding position, here first base.
    EXPECT_EQ(season88->best_fielder_id[0][3], present_->id);
    EXPECT_EQ(season88->best_hitter_id[0], present_->id);
    EXPECT_EQ(season88->all_star[0][0], present_->id);
    EXPECT_EQ(league_->find_league_history(1956)->best_pitcher_id[0], old->id);
    // The 52 home runs of 1988 come from the line that was in the game before the import. They
    // make one entry of kind 6 and none of kind 7.
    EXPECT_EQ(league_->count_accomplishments(6), 1);
    EXPECT_EQ(league_->count_accomplishments(7), 0);
}

TEST_F(HalvexImport, ASecondImportChangesNothing) {
    ASSERT_EQ(import(), "Import Complete!");
    // Flattens everything an import could add twice into one list of numbers, so that a single
    // comparison covers it. Both calls walk the objects in the same order, and a doubled season,
    // club or award would change either a number or the length of the list.
    auto counts = [&]() {
        std::vector<int32_t> all = {league_->histories.get_count(), database->teams.get_count(),
                                    league_->accomplishments.get_count(),
                                    database->players.get_count(), yankees_->histories().get_count()};
        for (int32_t i = 0; i < league_->histories.get_count(); ++i) {
            const auto* season = league_->histories.get_as<LEAGUE_HISTORY>(i);
            all.push_back(season->playoff_fixtures.get_count());
            all.push_back(season->batting_stats[0].ab);
            for (int32_t s = 0; s < season->sub_leagues.get_count(); ++s) {
                const auto* sub = season->sub_leagues.get_as<SUB_LEAGUE>(s);
                // A club entered twice into a division would show here even if the number of clubs
                // in the database stayed the same.
                for (int32_t d = 0; d < sub->divisions.get_count(); ++d) all.push_back(sub->get_division(d)->get_team_count());
            }
        }
        // The save puts a retired player's lines into a file, so they are loaded back before they
        // are counted. This is needed in both calls, since each follows an import.
        database->load_retired_player(by_record("oldgu01"));
        for (const PLAYER* player : {present_, by_record("oldgu01")}) {
            all.push_back(player->lists().awards.get_count());
            all.push_back(player->lists().season_fielding_lines.get_count());
            all.push_back(player->lists().season_batting_lines.get_count());
        }
        return all;
    };
    const std::vector<int32_t> first = counts();
    ASSERT_EQ(import(), "Import Complete!");
    EXPECT_EQ(counts(), first);
}

TEST_F(HalvexImport, AFailedLoadChangesNoPlayer) {
    // Each round hides one table and puts it back at the end, so exactly one is missing at a time.
    // The player and history counts must be unchanged after every round, which requires the import
    // to load all of its tables before it touches the game.
    for (const char* missing : {"HallOfFame.csv", "Fielding.csv", "Master.csv"}) {
        SCOPED_TRACE(missing);
        const fs::path file = fs::path(folder_) / missing;
        const fs::path kept = fs::path(folder_) / "kept";
        fs::rename(file, kept);
        const int32_t players = database->players.get_count();
        EXPECT_EQ(import(), "Could not load database!");
        EXPECT_TRUE(present_->historical_id.is_empty());
        EXPECT_EQ(database->players.get_count(), players);
        EXPECT_EQ(league_->histories.get_count(), 0);
        fs::rename(kept, file);
    }
    // Either All-Star file will do.
    fs::rename(fs::path(folder_) / "Allstar.csv", fs::path(folder_) / "Allstars.csv");
    EXPECT_EQ(import(), "Import Complete!");
    EXPECT_NE(award(*present_, 9, 1988), nullptr);
}

TEST_F(HalvexImport, AFailedSaveIsReported) {
    // Makes the save fail while the import itself runs through; the message keeps the two outcomes
    // apart.
    database->loaded = 0;
    EXPECT_EQ(import(), "The history was imported, but the game could not be saved!");
}

// Adds nothing to the fixture; the derived class gives these tests a suite name of their own.
class BadInputHalvexImport : public HalvexImport {};

// A row of the converted files that holds what no player or season can is named in the log by its file, line
// and field and is not imported: a player row makes no player, a batting row no line.
TEST_F(BadInputHalvexImport, ARowNoPlayerOrSeasonCanHaveIsLoggedAndNotImported) {
    const std::string master_text = test_support::read_file((fs::path(folder_) / "Master.csv").string());
    // Starts from a valid row and spoils one field. The row reads "...,1950,5,12,USA,...", so the
    // first ",5,12," is the birth month and day, and the six characters become ",13,12,".
    std::string bad_master = master("badmo01", "1950", "Bad", "Month");
    bad_master.replace(bad_master.find(",5,12,"), 6, ",13,12,");
    write("Master.csv", master_text + bad_master);
    const std::string batting_text = test_support::read_file((fs::path(folder_) / "Batting.csv").string());
    // 200 hits in 100 at-bats, for a player whose other rows are valid. He must still be imported,
    // without this line.
    const std::string impossible = line_of({{0, "oldgu01"}, {1, "1954"}, {2, "1"}, {3, "WS1"}, {5, "50"}, {6, "100"}, {8, "200"}});
    write("Batting.csv", batting_text + impossible);
    const auto lines = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
    // The log text is shared state, so it is emptied first to hold this import's entries alone.
    startup_log_text() = "";
    ASSERT_EQ(import(), "Import Complete!");
    // Copies the text into a string of its own before free_text() gives up the log's buffer.
    const std::string log = startup_log_text().c_str();
    startup_log_text().free_text();
    EXPECT_NE(log.find("Master.csv: line " + std::to_string(lines(master_text) + 1) +
                       ", field birthMonth: \"13\" is not a month; the line is not imported"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("Batting.csv: line " + std::to_string(lines(batting_text) + 1) +
                       ", field H: \"200\" is more than the line's AB (100); the line is not imported"),
              std::string::npos)
        << log;
    EXPECT_EQ(by_record("badmo01"), nullptr);
    PLAYER* old = by_record("oldgu01");
    ASSERT_NE(old, nullptr);
    for (int32_t i = 0; i < old->lists().season_batting_lines.get_count(); ++i)
        EXPECT_NE(old->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(i)->year, 1954);
}

}  // namespace halvex_test
