// Tests of the historical importer on small fixtures: reading the tables in both layouts, the league of a
// season, the yearly league batting line and the history of the seasons before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "creation/historical/historical_importer.h"
#include "creation/historical/historical_tables.h"
#include "historical_world.h"
#include "model/league/division.h"
#include "model/league/league_records.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/park.h"

namespace {

using historical_test::fixture_folder;
using historical_test::HISTORICAL_WORLD;
namespace fs = std::filesystem;

// Finds a club by the club id of the record, such as "NYA", and returns the first match in the
// list or null. After several imports in one test the match may belong to an earlier league, so
// such tests also compare league_id.
TEAM* team_of(DATABASE& database, const char* abbr) {
    for (int32_t i = 0; i < database.teams.get_count(); ++i) {
        TEAM* team = database.teams.get_as<TEAM>(i);
        if (team != nullptr && std::string(team->historical_id.c_str()) == abbr) return team;
    }
    return nullptr;
}

// Finds the first row with this id in column 0 and this year in year_column. Most tables have the
// year in column 1, but the awards have it in column 2, so their callers pass 2. The player table
// keeps its id in column 1 and is searched by hand. The pointer leads into the importer's own rows
// and is valid as long as they are.
const HISTORICAL_ROW* row_of(const HISTORICAL_IMPORTER& importer, HISTORICAL_TABLE table, const char* id,
                             int32_t year, int32_t year_column = 1) {
    for (const HISTORICAL_ROW& row : importer.rows(table).rows)
        if (historical_field(row, 0) == id && historical_int(row, year_column) == year) return &row;
    return nullptr;
}

// --- Reading the tables ------------------------------------------------------------------------

class HistoricalTables : public HISTORICAL_WORLD, public ::testing::WithParamInterface<const char*> {};

// Runs once for each layout with the same expectations. Whatever order the files use, the rows
// must come out in the one column order the rest of the importer reads.
TEST_P(HistoricalTables, EachTableLandsInTheImporterColumnsAndHeadersAreNoData) {
    use_folder(fixture_folder(GetParam()));
    HISTORICAL_IMPORTER importer(*database);
    // Reads and filters the tables without building a league, so the rows can be checked on their
    // own.
    ASSERT_TRUE(importer.load_league_rows());

    // A player with two clubs in the season is listed once; pitchers of the season come in after the batters.
    EXPECT_EQ(importer.player_ids(),
              (std::vector<std::string>{"ruthba01", "hoytwa01", "bentola01", "gehrilo01", "pennohe01"}));

    const HISTORICAL_ROW* ruth = row_of(importer, HISTORICAL_BATTING, "ruthba01", 1927);
    ASSERT_NE(ruth, nullptr);
    EXPECT_EQ(historical_field(*ruth, 3), "NYA");
    EXPECT_EQ(historical_int(*ruth, 5), 151);
    EXPECT_EQ(historical_int(*ruth, 7), 540);   // at-bats
    EXPECT_EQ(historical_int(*ruth, 9), 192);   // hits
    EXPECT_EQ(historical_int(*ruth, 12), 60);   // home runs
    EXPECT_EQ(historical_int(*ruth, 16), 137);  // walks
    EXPECT_EQ(historical_int(*ruth, 20), 14);   // sacrifice hits

    const HISTORICAL_ROW* hoyt = row_of(importer, HISTORICAL_PITCHING, "hoytwa01", 1927);
    ASSERT_NE(hoyt, nullptr);
    // Innings are kept as outs: 769 outs are 256 innings and one out.
    EXPECT_EQ(historical_int(*hoyt, 12), 769);   // outs
    EXPECT_EQ(historical_int(*hoyt, 24), 1045);  // batters faced

    const HISTORICAL_ROW* field = row_of(importer, HISTORICAL_FIELDING, "gehrilo01", 1927);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(historical_field(*field, 5), "1B");
    EXPECT_EQ(historical_int(*field, 9), 1662);
    const HISTORICAL_ROW* outfield = row_of(importer, HISTORICAL_FIELDING_OF, "ruthba01", 1927);
    ASSERT_NE(outfield, nullptr);
    EXPECT_EQ(historical_int(*outfield, 3), 90);
    EXPECT_EQ(historical_int(*outfield, 5), 61);

    const HISTORICAL_ROW* star = row_of(importer, HISTORICAL_ALLSTAR, "gehrilo01", 1927);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(historical_field(*star, 2), "AL");
    EXPECT_EQ(row_of(importer, HISTORICAL_ALLSTAR, "ruthba01", 1933), nullptr);  // after the season
    const HISTORICAL_ROW* award = row_of(importer, HISTORICAL_AWARDS, "gehrilo01", 1927, 2);
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(historical_field(*award, 1), "MVP");
    EXPECT_EQ(historical_field(*award, 3), "AL");

    // The Hall of Fame keeps the elected players up to the season, by their plain ids.
    ASSERT_EQ(importer.rows(HISTORICAL_HALL_OF_FAME).rows.size(), 1u);
    EXPECT_EQ(historical_field(importer.rows(HISTORICAL_HALL_OF_FAME).rows[0], 0), "wagneho01");

    const HISTORICAL_ROW* master = nullptr;
    for (const HISTORICAL_ROW& row : importer.rows(HISTORICAL_MASTER).rows)
        if (historical_field(row, 1) == "hoytwa01") master = &row;
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(historical_int(*master, 4), 1899);
    EXPECT_EQ(historical_field(*master, 7), "USA");
    EXPECT_EQ(historical_field(*master, 9), "Brooklyn");
    EXPECT_EQ(historical_field(*master, 16), "Waite");
    EXPECT_EQ(historical_field(*master, 17), "Hoyt");
    EXPECT_EQ(historical_int(*master, 21), 180);
    EXPECT_EQ(historical_int(*master, 22), 72);
    EXPECT_EQ(historical_field(*master, 23), "R");
    EXPECT_EQ(historical_field(*master, 25), "7/24/1918");
    // Five players are listed but four rows are kept, so a listed player need not have a row in
    // the player table. Code that looks one up has to allow for that.
    EXPECT_EQ(importer.rows(HISTORICAL_MASTER).rows.size(), 4u);

    // Rows beyond 25 seasons either way stay out without the complete history.
    EXPECT_EQ(row_of(importer, HISTORICAL_BATTING, "ruthba01", 1900), nullptr);
    EXPECT_EQ(row_of(importer, HISTORICAL_BATTING, "ruthba01", 1960), nullptr);
}

TEST_P(HistoricalTables, CompleteHistoryKeepsEarlierSeasonsButNeverAHeaderLine) {
    use_folder(fixture_folder(GetParam()));
    // The complete history lifts the limit towards the past alone. The row of 1900 now comes in,
    // while that of 1960 still stays out.
    options().import_complete_history = 1;
    HISTORICAL_IMPORTER importer(*database);
    ASSERT_TRUE(importer.load_league_rows());
    EXPECT_NE(row_of(importer, HISTORICAL_BATTING, "ruthba01", 1900), nullptr);
    EXPECT_EQ(row_of(importer, HISTORICAL_BATTING, "ruthba01", 1960), nullptr);
    // A header taken for data would show up as a player called "playerID". The checks below look
    // for the same text in the id column of every table, which is column 1 for the player table
    // and column 0 otherwise.
    EXPECT_FALSE(importer.is_listed_player("playerID"));
    EXPECT_NE(row_of(importer, HISTORICAL_AWARDS, "cobbty01", 1911, 2), nullptr);  // not a player of the season
    for (const HISTORICAL_ROW& row : importer.rows(HISTORICAL_MASTER).rows) EXPECT_NE(historical_field(row, 1), "playerID");
    for (int32_t t = 0; t < HISTORICAL_TABLE_COUNT; ++t)
        for (const HISTORICAL_ROW& row : importer.rows(static_cast<HISTORICAL_TABLE>(t)).rows)
            EXPECT_NE(historical_field(row, 0), "playerID");
}

// The parameter is both the name of the fixture folder and the layout under test.
INSTANTIATE_TEST_SUITE_P(BothLayouts, HistoricalTables, ::testing::Values("databank", "positional"));

TEST_F(HISTORICAL_WORLD, TodaysFileNamesAreFoundAndMissingTablesOfTheProgramReadAsEmpty) {
    const std::string folder = aliases.temp.file("stats");
    copy_fixture("databank", folder);
    // The renamed player table must be found under its other name and give the same four rows as
    // before.
    fs::rename(folder + "/Master.csv", folder + "/People.csv");
    use_folder(folder);
    HISTORICAL_IMPORTER importer(*database);
    ASSERT_TRUE(importer.load_league_rows());
    EXPECT_EQ(importer.rows(HISTORICAL_MASTER).rows.size(), 4u);
    EXPECT_FALSE(importer.rows(HISTORICAL_ALLSTAR).rows.empty());
    // These two tables are not in the folder. The load still succeeds and leaves them without
    // rows, whereas a missing table of the record makes it fail.
    EXPECT_TRUE(importer.rows(HISTORICAL_UNI_NUMBERS).rows.empty());
    EXPECT_TRUE(importer.rows(HISTORICAL_FIELDING2).rows.empty());

    // A table of the record itself is required.
    fs::remove(folder + "/Fielding.csv");
    // A second importer, because the first one already holds the rows it read while the file was
    // there.
    HISTORICAL_IMPORTER without(*database);
    EXPECT_FALSE(without.load_league_rows());
}

TEST_F(HISTORICAL_WORLD, RowsOfOnePlayerAreFoundInFileOrder) {
    use_folder(fixture_folder("databank"));
    HISTORICAL_IMPORTER importer(*database);
    ASSERT_TRUE(importer.load_league_rows());
    const HISTORICAL_ROW_LIST& batting = importer.rows(HISTORICAL_BATTING);
    // Gives positions in rows, not the rows themselves, so they have to be looked up in the same
    // list. This player has two rows because he changed clubs during the season.
    const std::vector<int32_t>& benton = batting.of_player("bentola01");
    ASSERT_EQ(benton.size(), 2u);
    // Column 2 numbers a player's clubs within the season; file order gives 1 and then 2.
    EXPECT_EQ(historical_int(batting.rows[static_cast<size_t>(benton[0])], 2), 1);
    EXPECT_EQ(historical_int(batting.rows[static_cast<size_t>(benton[1])], 2), 2);
    // An unknown id gives an empty list, so a caller can loop over the result without a check.
    EXPECT_TRUE(batting.of_player("nobody").empty());
}

TEST_F(HISTORICAL_WORLD, NeutralizedStatisticsWithoutTheirTablesAreRefusedBeforeAnythingIsBuilt) {
    use_folder(fixture_folder("databank"));
    options().neutralized_stats = 1;
    // Counted before the import, to be compared with the number after the refusal.
    const int32_t teams = database->teams.get_count();
    HISTORICAL_IMPORTER importer(*database);
    EXPECT_FALSE(importer.import_new_league());
    // Exactly one message tells the user why; the counts below show that neither a league nor a
    // club was made by then.
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, HISTORICAL_NEUTRALIZED_MISSING_TEXT);
    EXPECT_EQ(database->world->leagues.get_count(), 0);
    EXPECT_EQ(database->teams.get_count(), teams);
    EXPECT_EQ(database->world->hidden_players_enabled, 1);
}

// --- The league of a season --------------------------------------------------------------------

TEST_F(HISTORICAL_WORLD, The1927LeagueHasTwoUndividedSubLeaguesOfEightClubs) {
    use_folder(fixture_folder("databank"));
    // Leaves the players out, since this test is about the league, its clubs and their parks.
    options().import_players = 0;
    HISTORICAL_IMPORTER importer(*database);
    ASSERT_TRUE(importer.import_new_league());
    LEAGUE* made = league(importer.league_id());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(std::string(made->name.c_str()), "Major League 1927");
    EXPECT_EQ(std::string(made->abbr.c_str()), "ML");
    // League ids are given out from 100 upwards, and this world has no league yet.
    EXPECT_EQ(made->league_id, 100);
    EXPECT_EQ(made->rules_schedule_games_per_team, 154);
    EXPECT_EQ(made->historical_year, 1927);
    ASSERT_EQ(made->sub_leagues.get_count(), 2);
    for (int32_t s = 0; s < 2; ++s) {
        SUB_LEAGUE* sub = made->get_sub_league(s);
        EXPECT_EQ(std::string(sub->name.c_str()), s == 0 ? "American" : "National");
        EXPECT_EQ(sub->designated_hitter, 0);
        ASSERT_EQ(sub->divisions.get_count(), 1);
        // A sub-league without divisions still has one division object, with an empty name, and
        // its clubs are held there. Code that walks the divisions therefore works for undivided
        // seasons too.
        EXPECT_EQ(std::string(sub->get_division(0)->name.c_str()), "");
        EXPECT_EQ(sub->get_division(0)->get_team_count(), 8);
    }
    TEAM* yankees = team_of(*database, "NYA");
    ASSERT_NE(yankees, nullptr);
    EXPECT_EQ(std::string(yankees->name.c_str()), "New York");
    EXPECT_EQ(std::string(yankees->nickname.c_str()), "Yankees");
    EXPECT_EQ(yankees->sub_league_id, 0);
    EXPECT_EQ(yankees->nation_id, 1);
    // City 101 is New York, the first city of nation 1, so the club was matched to its city in the
    // world.
    EXPECT_EQ(yankees->city_id, 101);
    PARK* park = database->get_park(yankees->park_id);
    ASSERT_NE(park, nullptr);
    EXPECT_EQ(std::string(park->name.c_str()), "Yankee Stadium I");
    // The two park factors of the club's row, 98 and 100, are averaged and turned into a ratio
    // around 1: 198 / 200 = 0.99.
    EXPECT_DOUBLE_EQ(park->hr, (98 + 100) / 200.0);
    EXPECT_EQ(importer.target_league_id, made->league_id);
    // The import's end: ratings recalculated over three years, the thresholds kept by the world.
    EXPECT_EQ(made->ratings_recalc_base, 1);
    EXPECT_EQ(database->world->adjust_hitters_at_bats, 350);
    EXPECT_EQ(database->world->weaken_hitters_at_bats, 50);
    EXPECT_EQ(database->world->adjust_pitchers_innings, 40);
    EXPECT_EQ(database->world->weaken_pitchers_innings, 10);
    // The import also leaves its season in this global, which outlives the importer.
    EXPECT_EQ(gs_import_start_year, 1927);
}

TEST_F(HISTORICAL_WORLD, DivisionsDesignatedHitterAndCanadianClubsFollowTheSeason) {
    use_folder(fixture_folder("positional"));
    options().import_players = 0;
    // One line for each season. A first_round of 0 means that the length of the first round is not
    // checked for it.
    struct CASE {
        int32_t year;
        std::vector<std::string> divisions;
        int32_t clubs_of_first;
        uint8_t designated_hitter;
        int16_t games;
        int16_t first_round;
        const char* canadian;
    };
    const CASE cases[] = {
        {1969, {"Eastern Division", "Western Division"}, 6, 0, 162, 5, "MON"},
        {1994, {"Eastern Division", "Central Division", "Western Division"}, 5, 1, 162, 0, "TOR"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.year);
        // Both seasons are imported into the same world, so after the second round two leagues
        // exist side by side, each with its own clubs.
        options().import_year = c.year;
        HISTORICAL_IMPORTER importer(*database);
        ASSERT_TRUE(importer.import_new_league());
        LEAGUE* made = league(importer.league_id());
        SUB_LEAGUE* american = made->get_sub_league(0);
        ASSERT_EQ(american->divisions.get_count(), static_cast<int32_t>(c.divisions.size()));
        for (size_t d = 0; d < c.divisions.size(); ++d) {
            EXPECT_EQ(std::string(american->get_division(static_cast<int32_t>(d))->name.c_str()), c.divisions[d]);
            EXPECT_EQ(american->get_division(static_cast<int32_t>(d))->id, static_cast<int32_t>(d));
        }
        EXPECT_EQ(american->get_division(0)->get_team_count(), c.clubs_of_first);
        EXPECT_EQ(american->designated_hitter, c.designated_hitter);
        // In these two seasons the designated hitter can be on in the American sub-league alone,
        // so the rule is held for each sub-league and not for the whole league.
        EXPECT_EQ(made->get_sub_league(1)->designated_hitter, 0);
        EXPECT_EQ(importer.designated_hitter(), c.designated_hitter != 0);
        EXPECT_EQ(made->rules_schedule_games_per_team, c.games);
        if (c.first_round != 0) {
            EXPECT_EQ(made->league_playoffs.best_of[0], c.first_round);
        }
        TEAM* canadian = nullptr;
        for (int32_t i = 0; i < database->teams.get_count(); ++i) {
            TEAM* team = database->teams.get_as<TEAM>(i);
            // Compares the league as well as the club id, since clubs of the season imported
            // before are still in the database.
            if (team->league_id == made->league_id && std::string(team->historical_id.c_str()) == c.canadian)
                canadian = team;
        }
        ASSERT_NE(canadian, nullptr);
        EXPECT_EQ(canadian->nation_id, 2);
        // Any city will do: a value other than 0 shows that the club's city was found among those
        // of its nation.
        EXPECT_NE(canadian->city_id, 0);
    }
}

// A Teams.csv of a few clubs written for the test: year, league, club, division, full name, park factor.
std::string teams_line(int32_t year, const char* league, const char* club, const char* division, const char* name,
                       const char* factor) {
    // 48 empty fields, of which the test fills those it needs. The club id doubles as the
    // franchise id in column 3, and column 43 is a park factor, which may be empty.
    std::vector<std::string> fields(48);
    fields[0] = std::to_string(year);
    fields[1] = league;
    fields[2] = club;
    fields[3] = club;
    fields[4] = division;
    fields[40] = name;
    fields[41] = std::string(club) + " Park";
    fields[43] = factor;
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) line += (i > 0 ? "," : "") + fields[i];
    return line + "\n";
}

TEST_F(HISTORICAL_WORLD, SeasonRulesFollowTheYearTable) {
    const std::string folder = aliases.temp.file("stats");
    fs::create_directories(folder);
    std::string teams;
    // One club for each league is enough, since the rules depend on the year. 1871 has a league of
    // another name, and 1950 is left out so that a later step can ask for a season the table
    // lacks.
    for (int32_t year : {1871, 1903, 1919, 1960, 1961, 1972, 1973}) {
        // The first club has a park factor of 100 and the second has none; both must come out
        // neutral.
        teams += teams_line(year, year == 1871 ? "NA" : "AL", "AAA", "", "Boston Red Sox", "100");
        teams += teams_line(year, year == 1871 ? "NA" : "NL", "BBB", "", "Chicago Cubs", "");
    }
    ASSERT_TRUE(test_support::write_file(folder + "/Teams.csv", teams));
    use_folder(folder);
    options().import_players = 0;
    struct CASE {
        int32_t year;
        int16_t games;
        int16_t first_round;
        uint8_t designated_hitter;
    };
    // Neighbouring years sit on either side of a rule change: from 1960 to 1961 the schedule grows
    // from 154 to 162 games, and from 1972 to 1973 the designated hitter comes in. The first round
    // is best of 9, then 7, then 5.
    for (const CASE& c : {CASE{1903, 140, 9, 0}, CASE{1919, 140, 9, 0}, CASE{1960, 154, 7, 0},
                          CASE{1961, 162, 7, 0}, CASE{1972, 162, 5, 0}, CASE{1973, 162, 5, 1}}) {
        SCOPED_TRACE(c.year);
        options().import_year = c.year;
        HISTORICAL_IMPORTER importer(*database);
        ASSERT_TRUE(importer.import_new_league());
        LEAGUE* made = league(importer.league_id());
        EXPECT_EQ(made->rules_schedule_games_per_team, c.games);
        EXPECT_EQ(made->league_playoffs.best_of[0], c.first_round);
        EXPECT_EQ(made->get_sub_league(0)->designated_hitter, c.designated_hitter);
    }
    // A missing park factor is neutral; 100 too.
    for (int32_t i = 0; i < database->teams.get_count(); ++i) {
        const TEAM* team = database->teams.get_as<TEAM>(i);
        const PARK* park = database->get_park(team->park_id);
        ASSERT_NE(park, nullptr);
        EXPECT_DOUBLE_EQ(park->avg, 1.0);
        EXPECT_DOUBLE_EQ(park->hr_l, 1.0);
    }
    // A season of neither league puts every club into the National sub-league.
    options().import_year = 1871;
    HISTORICAL_IMPORTER early(*database);
    ASSERT_TRUE(early.import_new_league());
    LEAGUE* made = league(early.league_id());
    // With no club of its own the American sub-league has not even the unnamed division, so code
    // must not assume that a first division exists.
    EXPECT_EQ(made->get_sub_league(0)->divisions.get_count(), 0);
    ASSERT_EQ(made->get_sub_league(1)->divisions.get_count(), 1);
    EXPECT_EQ(made->get_sub_league(1)->get_division(0)->get_team_count(), 2);
    EXPECT_EQ(made->rules_schedule_games_per_team, 30);
    EXPECT_EQ(made->start_fantasy_draft, 1);

    // A season the table lacks builds nothing.
    options().import_year = 1950;
    // Taken after the earlier imports, so the comparison shows that the failed one added no league
    // to theirs.
    const int32_t leagues = database->world->leagues.get_count();
    HISTORICAL_IMPORTER missing(*database);
    EXPECT_FALSE(missing.import_new_league());
    EXPECT_EQ(database->world->leagues.get_count(), leagues);
}

TEST_F(HISTORICAL_WORLD, LeagueIdsTakenUpTo999GiveId1000) {
    // Fills every id from 100 to 999, so that the search for a free one has to go beyond three
    // digits.
    for (int32_t id = 100; id <= 999; ++id) {
        auto* taken = new LEAGUE;
        taken->league_id = id;
        database->world->leagues.add(taken);
    }
    // The leagues were added straight to the list, so the cached lookup is reset before the
    // importer searches for an id.
    database->clear_league_cache();
    use_folder(fixture_folder("databank"));
    options().import_players = 0;
    HISTORICAL_IMPORTER importer(*database);
    ASSERT_TRUE(importer.import_new_league());
    EXPECT_EQ(importer.league_id(), 1000);
}

TEST(HistoricalTeamNames, CityAndNicknameOfAFullName) {
    struct CASE {
        const char* full;
        const char* city;
        const char* nickname;
    };
    // Cutting at the last space would give "Boston Red" and "Sox", so nicknames of two words need
    // to be known. The cases also cover an addition after the nickname, which is dropped, three
    // spellings of one nickname that must become the same text, and a name without a space, for
    // which both parts are empty.
    const CASE cases[] = {
        {"New York Yankees", "New York", "Yankees"},
        {"Boston Red Sox", "Boston", "Red Sox"},
        {"Toronto Blue Jays", "Toronto", "Blue Jays"},
        {"Cleveland Forest Citys", "Cleveland", "Forest Citys"},
        {"Boston Red Stockings", "Boston", "Red Stockings"},
        {"Los Angeles Angels of Anaheim", "Los Angeles", "Angels"},
        {"Tampa Bay Devil Rays", "Tampa Bay", "Devil Rays"},
        {"Houston Colt .45 s", "Houston", "Colt .45's"},
        {"Houston Colt 45 s", "Houston", "Colt .45's"},
        {"Houston Colt .45's", "Houston", "Colt .45's"},
        {"Chicago White Sox", "Chicago", "White Sox"},
        {"Rockford", "", ""},
    };
    for (const CASE& c : cases) {
        std::string city;
        std::string nickname;
        // Both results are output arguments; they start empty in every case, so nothing is carried
        // over from the one before.
        split_historical_team_name(c.full, true, city, nickname);
        EXPECT_EQ(city, c.city) << c.full;
        EXPECT_EQ(nickname, c.nickname) << c.full;
    }
}

// --- The season's league batting line ----------------------------------------------------------

TEST_F(HISTORICAL_WORLD, LeagueBattingLineScalesTheSeasonTo550AtBats) {
    use_folder(fixture_folder("databank"));
    struct CASE {
        const char* file;
        int32_t year;
        std::vector<int32_t> expected;  // ab, h, d, t, hr, bb, hp, k, pa
    };
    // The line used when the file has nothing usable for the season. Its plate appearances are the
    // sum of at-bats, walks and hit batsmen: 550 + 50 + 6 = 606.
    const std::vector<int32_t> built_in = {550, 145, 29, 3, 17, 50, 6, 101, 606};
    // File lines hold the year and then ab, h, d, t, hr, bb, hp and k. Values are scaled by 550 /
    // ab: 5500 at-bats divide everything by ten, so 1500 hits become 150, and 1100 at-bats halve
    // it, so 300 hits become 150 as well. Plate appearances are then formed from the scaled
    // values, 550 + 50 + 4 = 604 in the second case.
    const CASE cases[] = {
        {"1990,1,1,1,1,1,1,1,1\n", 1927, built_in},
        // The last line without its line break.
        {"1990,1,1,1,1,1,1,1,1\n1927,5500,1500,250,80,100,500,40,600", 1927, {550, 150, 25, 8, 10, 50, 4, 60, 604}},
        // Two lines of a season: the first counts.
        {"1927,1100,300,50,10,20,100,10,120\n1927,5500,1,1,1,1,1,1,1\n", 1927, {550, 150, 25, 5, 10, 50, 5, 60, 605}},
        // A season without at-bats takes the built-in line.
        {"1927,0,300,50,10,20,100,10,120\n", 1927, built_in},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.file);
        // Replaces the file for each case, before the importer that reads it is made.
        write_era_stats(c.file);
        options().import_year = c.year;
        HISTORICAL_IMPORTER importer(*database);
        // Called on its own: the averages come from the era file and need none of the tables to be
        // loaded first.
        importer.import_league_averages(false);
        const BATTING_STATS& a = importer.league_average();
        EXPECT_EQ((std::vector<int32_t>{a.ab, a.h, a.d, a.t, a.hr, a.bb, a.hp, a.k, a.pa}), c.expected);
    }
}

TEST_F(HISTORICAL_WORLD, LeagueEraTotalsAndTheFieldingModifierBefore1950) {
    use_folder(fixture_folder("databank"));
    options().import_players = 0;
    // The line before it ends with field 8, and ten commas lead on from there to field 18, with
    // fields 9 to 17 empty.
    std::string fields(10, ',');  // field 18 follows
    write_era_stats("1927,5500,1500,250,80,100,500,40,600" + fields + "0.950\n1969,5500,1500,250,80,100,500,40,600" +
                    fields + "0.950\n");
    struct CASE {
        int32_t year;
        double factor;
    };
    for (const CASE& c : {CASE{1927, 2.0}, CASE{1969, 1.0}}) {
        options().import_year = c.year;
        HISTORICAL_IMPORTER importer(*database);
        ASSERT_TRUE(importer.import_new_league());
        LEAGUE* made = league(importer.league_id());
        // A league with the default totals gives the base value of the modifier, so the test holds
        // the ratio and not a fixed number.
        LEAGUE reference;
        reference.set_default_league_totals();
        // The league keeps the totals of the file as they are, 5500 and not 550, unlike the scaled
        // average line.
        EXPECT_EQ(made->league_totals_ab, 5500);
        EXPECT_EQ(made->league_totals_k, 600);
        EXPECT_EQ(made->league_totals_pa, 5500 + 500 + 40);
        // Hits without home runs over at-bats without strikeouts and home runs: 140 / 480, about
        // 0.292. The unscaled totals give the same ratio, 1400 / 4800.
        EXPECT_DOUBLE_EQ(made->league_totals_babip, (150.0 - 10) / (550 - 60 - 10));
        // The season before 1950 has the default modifier doubled, and the one after it has it
        // unchanged, although both lines hold the same 0.950 in field 18.
        EXPECT_NEAR(made->league_totals_mod_e, reference.league_totals_mod_e * c.factor, 1e-9) << c.year;
    }
}

// --- The history of the seasons before ---------------------------------------------------------

const TEAM_HISTORY* line_of(const TEAM& team, int32_t year) {
    // Returns the club's first record of that year, or null if it has none. Callers that follow
    // the pointer at once rely on the season being there.
    for (int32_t i = 0; i < team.histories().get_count(); ++i) {
        const auto* line = team.histories().get_as<TEAM_HISTORY>(i);
        if (line->year == year) return line;
    }
    return nullptr;
}

TEST_F(HISTORICAL_WORLD, HistoryHoldsEverySeasonBeforeWithStandingsSeriesAndFoldedClubs) {
    use_folder(fixture_folder("databank"));
    options().import_players = 0;
    options().import_complete_history = 1;
    options().import_year = 1994;
    HISTORICAL_IMPORTER importer(*database);
    ASSERT_TRUE(importer.import_new_league());
    LEAGUE* made = league(importer.league_id());
    // 123 seasons, one entry for each year and in order. The checks below depend on this when they
    // use the year minus 1871 as an index.
    ASSERT_EQ(made->histories.get_count(), 1993 - 1871 + 1);
    EXPECT_EQ(made->histories.get_as<LEAGUE_HISTORY>(0)->year, 1871);
    EXPECT_EQ(made->histories.get_as<LEAGUE_HISTORY>(made->histories.get_count() - 1)->year, 1993);

    // A National League club is in sub-league 0 before 1901, when its league was the only one, and in the
    // National sub-league from 1901 on.
    TEAM* brooklyn = team_of(*database, "LAN");  // the Brooklyn franchise of 1899, in Los Angeles by 1994
    ASSERT_NE(brooklyn, nullptr);
    ASSERT_NE(line_of(*brooklyn, 1899), nullptr);
    EXPECT_EQ(line_of(*brooklyn, 1899)->sub_league_id, 0);
    EXPECT_EQ(line_of(*brooklyn, 1901)->sub_league_id, 1);
    EXPECT_EQ(std::string(line_of(*brooklyn, 1899)->abbr.c_str()), "BRO");

    // A western club is in the second division before 1994.
    TEAM* oakland = team_of(*database, "OAK");
    ASSERT_NE(oakland, nullptr);
    EXPECT_EQ(line_of(*oakland, 1993)->division_id, 1);

    // Folded franchises become inactive clubs without a park.
    TEAM* spiders = nullptr;
    for (int32_t i = 0; i < database->teams.get_count(); ++i) {
        TEAM* team = database->teams.get_as<TEAM>(i);
        // Searched by franchise and not by club id, because a folded franchise is held under its
        // own id and no longer has a club in the imported season.
        if (std::string(team->historical_franchise_id.c_str()) == "CLV") spiders = team;
    }
    ASSERT_NE(spiders, nullptr);
    EXPECT_EQ(spiders->inactive, 1);
    EXPECT_EQ(spiders->park_id, 0);
    const TEAM_HISTORY* spiders_1899 = line_of(*spiders, 1899);
    ASSERT_NE(spiders_1899, nullptr);
    EXPECT_EQ(spiders_1899->w, 20);
    EXPECT_EQ(spiders_1899->l, 134);
    EXPECT_DOUBLE_EQ(spiders_1899->pct, 20.0 / 154);

    // The final series: the winner of column 2 and the games each side won.
    const LEAGUE_HISTORY* season_1927 = made->histories.get_as<LEAGUE_HISTORY>(1927 - 1871);
    TEAM* yankees = team_of(*database, "NYA");
    ASSERT_EQ(season_1927->playoff_fixtures.get_count(), 1);
    const auto* series = season_1927->playoff_fixtures.get_as<PLAYOFF_FIXTURE>(0);
    EXPECT_EQ(series->team_id0, yankees->team_id);
    EXPECT_EQ(series->winner, yankees->team_id);
    // The losing club takes the second slot, and the results follow the slots: 4 games for the
    // first club and 0 for the second, so 4 were played.
    EXPECT_EQ(series->team_id1, team_of(*database, "PIT")->team_id);
    EXPECT_EQ(series->result0, 4);
    EXPECT_EQ(series->result1, 0);
    EXPECT_EQ(series->played, 4);
    EXPECT_EQ(season_1927->playoffs.winner, yankees->team_id);
    EXPECT_EQ(made->histories.get_as<LEAGUE_HISTORY>(1969 - 1871)->playoff_fixtures.get_count(), 1);
    EXPECT_EQ(made->histories.get_as<LEAGUE_HISTORY>(1993 - 1871)->playoff_fixtures.get_count(), 0);

    // The standings rebuilt from the clubs' records: games behind the first club of each division by
    // percentage, its slot order breaking ties; the places follow the games behind, every club 0 behind first.
    for (const LEAGUE_HISTORY* season :
         {made->histories.get_as<LEAGUE_HISTORY>(1927 - 1871), made->histories.get_as<LEAGUE_HISTORY>(1993 - 1871)}) {
        for (int32_t s = 0; s < 2; ++s) {
            const SUB_LEAGUE* sub = season->sub_leagues.get_as<SUB_LEAGUE>(s);
            for (int32_t d = 0; d < sub->divisions.get_count(); ++d) {
                const DIVISION* division = sub->get_division(d);
                std::vector<const TEAM_HISTORY*> lines;
                // The division holds club ids, so each club's record of the year is looked up
                // through the database.
                for (int32_t k = 0; k < division->get_team_count(); ++k)
                    lines.push_back(line_of(*database->get_team(division->get_team_id(k)), season->year));
                // A division of a single club has nobody to be behind.
                if (lines.size() < 2) continue;
                const TEAM_HISTORY* leader = nullptr;
                for (const TEAM_HISTORY* line : lines)
                    if (leader == nullptr || line->pct > leader->pct) leader = line;
                for (const TEAM_HISTORY* line : lines) {
                    // The usual formula written with wins and games. For a leader with 90 wins in
                    // 154 games and a club with 88 in 152 it gives 2 + (152 - 154) / 2 = 1.
                    const double behind = line == leader ? 0.0 : (leader->w - line->w) + (line->g - leader->g) / 2.0;
                    ASSERT_GE(behind, 0.0) << season->year;
                    EXPECT_DOUBLE_EQ(line->gb, behind) << season->year;
                    // Holds in both directions: whoever is 0 games behind shares first place, and
                    // nobody else has it.
                    EXPECT_EQ(line->pos == 1, line->gb == 0.0) << season->year;
                    EXPECT_LE(line->pos, static_cast<int16_t>(lines.size()));
                    for (const TEAM_HISTORY* other : lines)
                        if (other->gb < line->gb) EXPECT_LT(other->pos, line->pos) << season->year;
                }
            }
        }
    }
}

TEST_F(HISTORICAL_WORLD, TheSeasonItselfJoinsTheHistoryWhenItsStatisticsAreKept) {
    const std::string folder = aliases.temp.file("stats");
    copy_fixture("databank", folder);
    fs::remove(folder + "/SeriesPost.csv");
    use_folder(folder);
    options().import_players = 0;
    options().import_complete_history = 1;
    // Adds the imported season itself to the history, which then has 124 entries from 1871 to 1994
    // instead of 123.
    options().keep_season_stats = 1;
    options().import_year = 1994;
    HISTORICAL_IMPORTER importer(*database);
    ASSERT_TRUE(importer.import_new_league());
    LEAGUE* made = league(importer.league_id());
    ASSERT_EQ(made->histories.get_count(), 1994 - 1871 + 1);
    // A western club is in the third division from 1994 on.
    EXPECT_EQ(line_of(*team_of(*database, "OAK"), 1994)->division_id, 2);
    // Without the series table the champions stay and the series are left out.
    const LEAGUE_HISTORY* season_1927 = made->histories.get_as<LEAGUE_HISTORY>(1927 - 1871);
    EXPECT_EQ(season_1927->playoff_fixtures.get_count(), 0);
    // The champion therefore does not depend on the series table, and a season can have a winner
    // without a series.
    EXPECT_EQ(season_1927->playoffs.winner, team_of(*database, "NYA")->team_id);
}

// --- A failed import --------------------------------------------------------------------------

class OutputsHistoricalImport : public HISTORICAL_WORLD {
protected:
    // What a failed import must leave unchanged. The defaulted comparison takes in all three
    // counts, and one added here is compared without further work.
    struct SETUP_STATE {
        int32_t leagues = 0;
        int32_t active_teams = 0;
        int32_t players = 0;
        bool operator==(const SETUP_STATE&) const = default;
    };
    // Leagues and players marked as deleted and clubs marked as inactive are left out. An import
    // may thus withdraw what it had made by marking it, and the state still counts as unchanged.
    SETUP_STATE state() const {
        SETUP_STATE made;
        for (int32_t i = 0; i < database->world->leagues.get_count(); ++i) {
            const auto* one = database->world->leagues.get_as<LEAGUE>(i);
            if (one != nullptr && one->deleted == 0) ++made.leagues;
        }
        for (int32_t i = 0; i < database->teams.get_count(); ++i) {
            const TEAM* team = database->teams.get_as<TEAM>(i);
            if (team != nullptr && team->inactive == 0) ++made.active_teams;
        }
        for (int32_t i = 0; i < database->active_players.get_count(); ++i) {
            const auto* player = database->active_players.get_as<PLAYER>(i);
            if (player != nullptr && player->deleted == 0) ++made.players;
        }
        return made;
    }
    // Keeps the header and the lines of the players given (none: the header alone).
    static void keep_lines(const std::string& file, const std::vector<std::string>& ids) {
        std::string text = test_support::read_file(file);
        std::string kept;
        size_t at = 0;
        // The flag is true for the first line alone, so the header is kept whatever its first
        // field says.
        for (bool first = true; at < text.size(); first = false) {
            // The last line may lack a line break. find() then gives its "not found" value, the
            // minimum turns that into the end of the text, and the next position lies beyond it
            // and ends the loop.
            const size_t end = std::min(text.find('\n', at), text.size());
            const std::string line = text.substr(at, end - at);
            // The id is the text before the first comma, or the whole line if there is none.
            const std::string id = line.substr(0, line.find(','));
            if (first || std::find(ids.begin(), ids.end(), id) != ids.end()) kept += line + "\n";
            at = end + 1;
        }
        ASSERT_TRUE(test_support::write_file(file, kept));
    }
};

TEST_F(OutputsHistoricalImport, ATableMissingOrWithoutTheSeasonIsNamedAndLeavesTheSetupAsItWas) {
    // Declared before the cases because one of them captures it by reference.
    const std::vector<std::string> pitchers = {"hoytwa01", "bentola01", "pennohe01"};
    struct CASE {
        const char* name;
        // Damages a fresh copy of the fixture, whose folder it is given.
        std::function<void(const std::string&)> spoil;
        const char* named;
    };
    const std::vector<CASE> cases = {
        {"batting missing", [](const std::string& f) { fs::remove(f + "/Batting.csv"); },
         "The historical data folder lacks the table Batting.csv."},
        {"batting header only", [](const std::string& f) { keep_lines(f + "/Batting.csv", {}); },
         "The table Batting.csv of the historical data folder holds no line of 1927."},
        {"fielding header only", [](const std::string& f) { keep_lines(f + "/Fielding.csv", {}); },
         "The table Fielding.csv of the historical data folder holds no line of 1927."},
        {"pitchers only", [&](const std::string& f) {
             // All three tables are cut down to pitchers, so that each still has lines of 1927 and
             // the import gets as far as counting position players.
             keep_lines(f + "/Batting.csv", pitchers);
             keep_lines(f + "/Fielding.csv", pitchers);
             keep_lines(f + "/FieldingOF.csv", pitchers);
             // Gives the two other pitchers a fielding line as well. The stream is a temporary,
             // closed at the end of the statement, so the lines are in the file before the import
             // reads it.
             std::ofstream(f + "/Fielding.csv", std::ios::app) << "bentola01,1927,1,NY1,NL,P,29,,,5,20,1,1,,,,,\n"
                                                                << "pennohe01,1927,1,NYA,AL,P,34,,,6,30,1,2,,,,,\n";
         },
         "The historical league of 1927 has no position players"},
    };
    int32_t n = 0;
    for (const CASE& c : cases) {
        // A folder for each case, so that the damage of one does not reach the next.
        const std::string folder = aliases.temp.file("stats" + std::to_string(++n));
        copy_fixture("databank", folder);
        c.spoil(folder);
        use_folder(folder);
        // Taken anew for each case. All cases share one world, so anything a failure left behind
        // would also weigh on the imports after it.
        const SETUP_STATE before = state();
        HISTORICAL_IMPORTER importer(*database);
        EXPECT_FALSE(importer.import_new_league()) << c.name;
        // Tests for the beginning of the message, which may go on after the part given here.
        EXPECT_EQ(importer.failure().rfind(c.named, 0), 0u) << c.name << ": " << importer.failure();
        EXPECT_EQ(importer.league_id(), 0) << c.name;
        EXPECT_TRUE(state() == before) << c.name;
    }
    // With the fixture's tables the league has its position players.
    use_folder(fixture_folder("databank"));
    // Runs in the world that has just seen the four failed imports, so it also shows that they do
    // not stand in the way of a good one.
    HISTORICAL_IMPORTER importer(*database);
    ASSERT_TRUE(importer.import_new_league()) << importer.failure();
    EXPECT_TRUE(importer.failure().empty());
    int32_t position_players = 0;
    // Position 1 is the pitcher, so 2 and above are position players. Retired players and free
    // agents are not counted, since they are on no club of the league.
    for (const PLAYER* player : importer.created_players())
        if (player->retired == 0 && player->free_agent == 0 && player->position >= 2) ++position_players;
    EXPECT_GE(position_players, 2);
}

}  // namespace
