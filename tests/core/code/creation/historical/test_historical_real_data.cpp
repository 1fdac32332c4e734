// The historical importer on the real record (../shared/data/baseballdatabank); skipped when it is absent.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "creation/historical/historical_importer.h"
#include "creation/historical_team_identities.h"
#include "historical_world.h"
#include "model/league/division.h"
#include "model/league/draft.h"
#include "model/league/sub_league.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/world/park.h"

namespace {

using historical_test::HISTORICAL_WORLD;
namespace fs = std::filesystem;

// An empty string is the answer for "no record", and SetUp turns it into a skip. Only Teams.csv is
// looked for here, so a test that needs another table of the record has to check for it itself, as
// the pitchers' test does with Master.csv and Pitching.csv.
std::string databank() {
    const std::string shared = test_support::shared_data_folder();
    if (shared.empty() || !fs::exists(shared + "/baseballdatabank/Teams.csv")) return std::string();
    return shared + "/baseballdatabank";
}

// Copies each row out of the reader's callback, in the order the reader hands them over. The tests
// address the columns by position: 0 is the year, 1 the league, 2 the club's code and 4 the
// division letter. A change of the column order in the reader shifts what each check compares.
std::vector<HISTORICAL_ROW> team_rows(const std::string& folder) {
    std::vector<HISTORICAL_ROW> rows;
    read_historical_table(test_support::folder_at(folder), HISTORICAL_TEAMS,
                          [&](HISTORICAL_ROW& row) { rows.push_back(row); });
    return rows;
}

// Ties the importer's test world to the real record. The tests read their expected values from
// `folder` and point the importer at a copy in the temporary folder, so the shared data is only
// read.
class HistoricalRealData : public HISTORICAL_WORLD {
protected:
    void SetUp() override {
        // The base fixture is set up before the skip is decided, so its TearDown finds a complete
        // world even when the record is absent. GTEST_SKIP returns from SetUp and keeps the test
        // body from running.
        HISTORICAL_WORLD::SetUp();
        folder = databank();
        if (folder.empty()) GTEST_SKIP() << "the Baseball Databank is not in ../shared/data";
    }
    // A folder holding only the record's Teams.csv.
    std::string teams_only() {
        // Enough for an import with import_players at 0, which is how every caller uses it.
        // Replacing an existing copy lets the function be called again within one test.
        const std::string only = aliases.temp.file("teams_only");
        fs::create_directories(only);
        fs::copy_file(folder + "/Teams.csv", only + "/Teams.csv", fs::copy_options::overwrite_existing);
        return only;
    }
    std::string folder;
};

TEST_F(HistoricalRealData, EverySeasonHasItsClubsInTheirDivisionsAndTheGamesOfItsEra) {
    // The expected clubs come straight from the table, read once for all seasons, and not from the
    // league under test.
    const std::vector<HISTORICAL_ROW> rows = team_rows(folder);
    use_folder(teams_only());
    options().import_players = 0;
    for (int32_t year = 1876; year <= 2020; ++year) {
        SCOPED_TRACE(year);
        options().import_year = year;
        // Each season gets its own importer and a new league in the same database, so the leagues
        // pile up. The league is therefore looked up by this importer's id.
        HISTORICAL_IMPORTER importer(*database);
        ASSERT_TRUE(importer.import_new_league());
        LEAGUE* made = database->get_league(importer.league_id());
        // Compares with the shared function and not with a fixed number: this shows that the
        // league took the value for its year, not that the value itself is right.
        EXPECT_EQ(made->rules_schedule_games_per_team, historical_games_per_team(year));
        std::map<std::string, std::pair<int32_t, std::string>> placed;  // club: sub-league and division name
        for (int32_t s = 0; s < 2; ++s) {
            const SUB_LEAGUE* sub = made->get_sub_league(s);
            for (int32_t d = 0; d < sub->divisions.get_count(); ++d) {
                const DIVISION* division = sub->get_division(d);
                for (int32_t k = 0; k < division->get_team_count(); ++k) {
                    const TEAM* team = database->get_team(division->get_team_id(k));
                    placed[team->historical_id.c_str()] = {s, division->name.c_str()};
                }
            }
        }
        size_t clubs = 0;
        for (const HISTORICAL_ROW& row : rows) {
            // Clubs of other leagues are not counted. If the importer placed one of them, the size
            // check after this loop would fail.
            if (historical_int(row, 0) != year || (row[1] != "AL" && row[1] != "NL")) continue;
            ++clubs;
            const auto found = placed.find(row[2]);
            ASSERT_NE(found, placed.end()) << row[2];
            // Sub-league 0 holds the AL and sub-league 1 the NL.
            EXPECT_EQ(found->second.first, row[1] == "AL" ? 0 : 1) << row[2];
            const std::string& code = row[4];
            // Only the letters C and W are turned into a name to compare. A row with another
            // letter, or with none, leaves `expected` empty, and its club is checked for its
            // sub-league alone.
            const std::string expected = code == "C" ? "Central Division" : code == "W" ? "Western Division" : "";
            if (!expected.empty()) {
                EXPECT_EQ(found->second.second, expected) << row[2];
            }
        }
        // The loop showed that every club of the record was placed. Equal counts add the reverse:
        // the league holds no club the record lacks for that year.
        EXPECT_EQ(placed.size(), clubs);
    }
}

TEST_F(HistoricalRealData, The1977HistoryHoldsEveryClubSeasonOfTheRecord) {
    const std::vector<HISTORICAL_ROW> rows = team_rows(folder);
    use_folder(teams_only());
    fs::copy_file(test_support::source_folder() + "/data/database/era_stats.txt", aliases.temp.file("database/era_stats.txt"),
                  fs::copy_options::overwrite_existing);
    options().import_players = 0;
    options().import_complete_history = 1;
    options().keep_season_stats = 1;
    options().import_year = 1977;
    HISTORICAL_IMPORTER importer(*database);
    ASSERT_TRUE(importer.import_new_league());
    LEAGUE* made = database->get_league(importer.league_id());

    // Keyed by season and abbreviation, because a club can change its code over the years. The
    // pointers refer to lines held by the teams, so the teams must stay untouched while the map is
    // in use.
    std::map<std::pair<int32_t, std::string>, const TEAM_HISTORY*> lines;
    // Goes through every team in the database and not just the 1977 league's divisions, so the
    // history of a club that no longer plays in 1977 is found as well.
    for (int32_t i = 0; i < database->teams.get_count(); ++i) {
        const TEAM* team = database->teams.get_as<TEAM>(i);
        for (int32_t h = 0; h < team->histories().get_count(); ++h) {
            const auto* line = team->histories().get_as<TEAM_HISTORY>(h);
            lines[{line->year, line->abbr.c_str()}] = line;
        }
    }
    // Filled from the 1977 rows only, while the club lines are checked for all seasons from 1876
    // to 1977.
    int64_t sums[8] = {};
    size_t seasons = 0;
    for (const HISTORICAL_ROW& row : rows) {
        const int32_t year = historical_int(row, 0);
        if (year < 1876 || year > 1977 || (row[1] != "AL" && row[1] != "NL")) continue;
        ++seasons;
        const auto found = lines.find({year, row[2]});
        ASSERT_NE(found, lines.end()) << year << " " << row[2];
        const TEAM_HISTORY& line = *found->second;
        EXPECT_EQ(line.g, historical_int(row, 6));
        EXPECT_EQ(line.w, historical_int(row, 8));
        EXPECT_EQ(line.l, historical_int(row, 9));
        EXPECT_EQ(line.batting.r, historical_int(row, 14));
        EXPECT_EQ(line.pitching.r, historical_int(row, 26));
        EXPECT_EQ(line.attendance, historical_int(row, 42));
        const int32_t decisions = line.w + line.l;
        // The percentage rests on wins and losses, so games without a decision don't lower it: 81
        // wins and 81 losses give 0.5 even if the club played 163 games. A club without a decision
        // has 0.0 instead of a division by zero.
        EXPECT_DOUBLE_EQ(line.pct, decisions > 0 ? static_cast<double>(line.w) / decisions : 0.0);
        if (year == 1977) {
            // The order follows the league totals compared below, not the table. Column 24 stands
            // before 21 because sums[6] is held against league_totals_hp and sums[7] against
            // league_totals_k.
            const int32_t columns[8] = {15, 16, 17, 18, 19, 20, 24, 21};  // AB H 2B 3B HR BB HBP SO
            for (int32_t c = 0; c < 8; ++c) sums[c] += historical_int(row, columns[c]);
        }
    }
    // Together with the lookups above, this rules out history lines for club seasons the record
    // does not have.
    EXPECT_EQ(lines.size(), seasons);
    EXPECT_EQ(made->league_totals_ab, sums[0]);
    EXPECT_EQ(made->league_totals_h, sums[1]);
    EXPECT_EQ(made->league_totals_d, sums[2]);
    EXPECT_EQ(made->league_totals_t, sums[3]);
    EXPECT_EQ(made->league_totals_hr, sums[4]);
    EXPECT_EQ(made->league_totals_bb, sums[5]);
    EXPECT_EQ(made->league_totals_hp, sums[6]);
    EXPECT_EQ(made->league_totals_k, sums[7]);
}

// A historical league of 2010 made with the shipped era files: its minimum salary and attendance of 2010,
// the salary tiers of 2009 (and its slot bonus base from them), its clubs' parks of the season; what the
// record cannot give (the cash maximum, coach salaries, the ticket price, the parks' size) keeps the
// league's and the park's own value.
TEST_F(HistoricalRealData, AHistoricalLeagueTakesTheShippedEraFilesOfItsSeason) {
    use_folder(teams_only());
    // The files have to be in the world's database folder before the import runs.
    for (const char* name : {"era_stats", "era_fielding", "era_ballparks", "financials", "era_modifiers"}) {
        fs::copy_file(test_support::source_folder() + "/data/database/" + name + ".txt",
                      aliases.temp.file(std::string("database/") + name + ".txt"), fs::copy_options::overwrite_existing);
    }
    options().import_players = 0;
    options().import_year = 2010;
    HISTORICAL_IMPORTER importer(*database);
    ASSERT_TRUE(importer.import_new_league());
    LEAGUE* made = database->get_league(importer.league_id());
    EXPECT_EQ(made->rules_minimum_salary, 400000);
    EXPECT_EQ(made->rules_player_salary[7], 15000000);
    EXPECT_EQ(made->rules_player_salary[0], 750000);
    EXPECT_EQ(made->slot_bonus_baseline, made->rules_player_salary[2]);
    // The exact product is 33,069.3; the league keeps the whole number.
    EXPECT_EQ(made->rules_average_attendance, 33069);  // 30,063 a game, times 1.1
    EXPECT_EQ(made->rules_cash_maximum, 10000000);
    EXPECT_EQ(made->rules_average_coach_salary, 200000);
    EXPECT_DOUBLE_EQ(made->rules_average_ticket_price, 15.0);
    EXPECT_DOUBLE_EQ(made->player_creation_modifier_contact, 1.0);

    TEAM* boston = nullptr;
    for (int32_t i = 0; i < database->teams.get_count(); ++i) {
        TEAM* team = database->teams.get_as<TEAM>(i);
        // The league id is compared too, since the historical code alone would also match a club
        // of another league.
        if (team->league_id == made->league_id && std::string(team->historical_id.c_str()) == "BOS") boston = team;
    }
    ASSERT_NE(boston, nullptr);
    PARK* park = database->get_park(boston->park_id);
    ASSERT_NE(park, nullptr);
    // The capacity is set to a known number and the name is emptied, so the checks below can tell
    // a value that import_ballparks wrote from one it left alone.
    park->capacity = 37000;
    park->name = "";
    // The league's operations find its clubs in the current world.
    DATABASE* const previous = gs_game_database;
    // No ASSERT may stand between this swap and the restore below: it would leave the test at
    // once, with the global still pointing at this fixture's database.
    gs_game_database = database.get();
    made->import_ballparks(2010);
    gs_game_database = previous;
    EXPECT_STREQ(park->name.c_str(), "Fenway Park II");
    // The factor is averaged with a neutral 1.0, so 1.06 becomes 1.03.
    EXPECT_DOUBLE_EQ(park->hr, (1.06 + 1.0) * 0.5);  // the batting park factor of 106
    EXPECT_EQ(park->capacity, 37000);
}

TEST_F(HistoricalRealData, ShippedEraFilesAreTheScriptsOutput) {
    // The shell's exit status decides: anything but 0 counts as no Python, and the test is
    // skipped, not failed.
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    for (const char* name : {"era_stats", "era_fielding", "era_ballparks", "financials", "era_modifiers"}) {
        SCOPED_TRACE(name);
        const std::string written = aliases.temp.file(std::string(name) + ".txt");
        // Each script takes the record's folder first and the file to write second. The single
        // quotes keep a path with spaces in one piece.
        const std::string command = "python3 '" + test_support::source_folder() + "/tools/historical/make_" + name +
                                    ".py' '" + folder + "' '" + written + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
        // The whole text is compared, so a change to a script, or to the record it reads, fails
        // here until the shipped file is generated again.
        EXPECT_EQ(test_support::read_file(written),
                  test_support::read_file(test_support::source_folder() + "/data/database/" + name + ".txt"));
    }
    const std::string shipped = test_support::read_file(test_support::source_folder() + "/data/database/era_stats.txt");
    std::istringstream lines(shipped);
    std::string line;
    bool found = false;
    while (std::getline(lines, line)) {
        // With a start position of 0, rfind can match only at the beginning of the line, so a 2009
        // inside another line's figures is not taken for the year.
        if (line.rfind("2009,", 0) != 0) continue;
        found = true;
        // 37 characters are exactly the first seven fields with the commas between them.
        EXPECT_EQ(line.substr(0, 37), "2009,165849,43524,8737,949,5042,16620");
        // The commas on both sides make sure whole fields are matched, not the tail of a longer
        // number.
        EXPECT_NE(line.find(",1590,33591,"), std::string::npos);
    }
    // Without this, a file that has no line for 2009 would pass, because the checks in the loop
    // would never run.
    EXPECT_TRUE(found);
}

}  // namespace

namespace {

TEST_F(HistoricalRealData, The1977PitchersJoinTheirClubsWithTheirCareersAndRoles) {
    if (!fs::exists(folder + "/Master.csv") || !fs::exists(folder + "/Pitching.csv")) GTEST_SKIP() << "no players";
    const std::string record = aliases.temp.file("record");
    fs::create_directories(record);
    for (const char* name : {"Teams.csv", "Master.csv", "Pitching.csv"})
        fs::copy_file(folder + "/" + name, record + "/" + name);
    // The tables this copy lacks, with their header lines only; the batting and fielding tables with one
    // position player of the season (a league without any is refused).
    const char* const headers[][2] = {
        {"Batting.csv", "playerID,yearID,stint,teamID,lgID,G,AB,R,H,2B,3B,HR,RBI,SB,CS,BB,SO,IBB,HBP,SH,SF,GIDP\n"
                        "jacksre01,1977,1,NYA,AL,140,500,90,140,30,2,30,100,15,3,70,120,4,3,0,5,9\n"},
        {"Fielding.csv", "playerID,yearID,stint,teamID,lgID,POS,G,GS,InnOuts,PO,A,E,DP,PB,WP,SB,CS,ZR\n"
                         "jacksre01,1977,1,NYA,AL,OF,120,,,200,5,4,1,,,,,\n"},
        {"FieldingOF.csv", "playerID,yearID,stint,Glf,Gcf,Grf\n"},
        {"AllstarFull.csv", "playerID,yearID,gameNum,gameID,teamID,lgID,GP,startingPos\n"},
        {"AwardsPlayers.csv", "playerID,awardID,yearID,lgID,tie,notes\n"},
        {"HallOfFame.csv", "playerID,yearid,votedBy,ballots,needed,votes,inducted,category,needed_note\n"},
        {"SeriesPost.csv", "yearID,round,teamIDwinner,lgIDwinner,teamIDloser,lgIDloser,wins,losses,ties\n"},
    };
    // Each pair is a file name and its full content.
    for (const auto& h : headers) ASSERT_TRUE(test_support::write_file(record + "/" + h[0], h[1]));
    use_folder(record);
    options().import_complete_history = 1;
    options().import_year = 1977;
    HISTORICAL_IMPORTER importer(*database);
    ASSERT_TRUE(importer.import_new_league());

    // The record's pitching rows of every pitcher.
    std::map<std::string, std::vector<HISTORICAL_ROW>> rows;
    // Groups the rows by player id, so that a pitcher's seasons and stints lie together under one
    // key.
    read_historical_table(test_support::folder_at(record), HISTORICAL_PITCHING,
                          [&](HISTORICAL_ROW& row) { rows[row[0]].push_back(row); });
    std::map<std::string, const PLAYER*> players;
    for (const PLAYER* player : importer.created_players()) players[player->historical_id.c_str()] = player;
    int32_t checked = 0;
    for (const auto& [id, lines] : rows) {
        const HISTORICAL_ROW* season = nullptr;
        // A pitcher can have several rows for 1977, one for each stint. The first stint names the
        // club he is expected at: with stint 1 at one club and stint 2 at another, the first one
        // counts.
        for (const HISTORICAL_ROW& row : lines)
            if (historical_int(row, 1) == 1977 && historical_int(row, 2) == 1) season = &row;
        if (season == nullptr) continue;
        const auto found = players.find(id);
        ASSERT_NE(found, players.end()) << id;
        const PLAYER& player = *found->second;
        const TEAM* club = database->get_team(player.team_id);
        ASSERT_NE(club, nullptr) << id;
        EXPECT_EQ(std::string(club->historical_id.c_str()), (*season)[3]) << id;
        int32_t outs = 0;
        int32_t wins = 0;
        for (const HISTORICAL_ROW& row : lines) {
            // The career he brings along ends before the season he joins, so 1977 and later rows
            // stay out of the sums.
            if (historical_int(row, 1) >= 1977) continue;
            outs += historical_int(row, 12);
            wins += historical_int(row, 5);
        }
        int32_t career_outs = 0;
        int32_t career_wins = 0;
        for (int32_t i = 0; i < player.lists().season_pitching_lines.get_count(); ++i) {
            const auto* line = player.lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(i);
            // Innings are stored as whole innings and leftover outs, the record holds outs: 7
            // innings and 2 outs are 7 x 3 + 2 = 23. Comparing sums makes it irrelevant how the
            // seasons are split into lines.
            career_outs += line->ip * 3 + line->ipf;
            career_wins += line->w;
        }
        EXPECT_EQ(career_outs, outs) << id;
        EXPECT_EQ(career_wins, wins) << id;
        // The role of the starts and games of 1976 to 1978 (the default stamina basis): 25 starts make a starter.
        int32_t g = 0;
        int32_t gs = 0;
        int32_t saves = 0;
        for (const HISTORICAL_ROW& row : lines) {
            // Unlike the career sums, this window includes the season itself and the one after it.
            if (std::abs(historical_int(row, 1) - 1977) > 1) continue;
            g += historical_int(row, 7);
            gs += historical_int(row, 8);
            saves += historical_int(row, 11);
        }
        const double share = g > 0 ? static_cast<double>(gs) / g : 0.0;
        // 26 starts in 34 games are a share of 0.76 and make a starter. 12 starts in 30 games, a
        // share of 0.4, miss both conditions but meet those of `swing`.
        const bool starter = gs > 0 && ((gs >= 25 && share >= 0.5) || (gs >= 12 && share >= 0.75));
        const bool swing = !starter && gs > 0 && (gs >= 25 || (share >= 0.33 && gs >= 12));
        // Starters and swingmen share role 11. Role 13 needs at least ten saves and no fewer saves
        // than games, so 20 saves in 60 games still give 12.
        const int32_t role = starter || swing ? 11 : saves >= g && saves > 9 ? 13 : 12;
        EXPECT_EQ(player.role, role) << id;
        ++checked;
    }
    // Guards against a test that passes because the filters above left no pitcher to check.
    EXPECT_GT(checked, 250);
}

TEST_F(HistoricalRealData, ALeagueTurnedToTheNextSeasonTakesItsClubsDivisionsAndCalendar) {
    use_folder(teams_only());
    options().import_players = 0;
    // Makes a league for the season just played and carries it into the next one, so turn(1960)
    // shows the clubs of 1961. The league belongs to the database, so the reference outlives the
    // importer. EXPECT is used because an ASSERT can't return from a function that has a result.
    const auto turn = [&](int32_t played) -> LEAGUE& {
        options().import_year = played;
        HISTORICAL_IMPORTER importer(*database);
        EXPECT_TRUE(importer.import_new_league());
        LEAGUE& made = *database->get_league(importer.league_id());
        made.season_year = played;
        EXPECT_TRUE(update_historical_teams(*database, made));
        return made;
    };
    const auto club = [&](const LEAGUE& league, const char* code) -> const TEAM* {
        for (int32_t i = 0; i < database->teams.get_count(); ++i) {
            const TEAM* team = database->teams.get_as<TEAM>(i);
            // The leagues of the earlier turns are still in the database, so a code may occur in
            // several of them, and a folded club keeps its entry as inactive. Both have to be
            // filtered out.
            if (team != nullptr && team->league_id == league.league_id && team->inactive == 0 &&
                std::string(team->historical_id.c_str()) == code)
                return team;
        }
        return nullptr;
    };
    const auto division_of = [&](const LEAGUE& league, const TEAM& team) {
        const SUB_LEAGUE* sub = league.get_sub_league(team.sub_league_id);
        for (int32_t d = 0; d < sub->divisions.get_count(); ++d) {
            const DIVISION* division = sub->get_division(d);
            for (int32_t k = 0; k < division->get_team_count(); ++k)
                if (division->get_team_id(k) == team.team_id) return std::string(division->name.c_str());
        }
        // Never the name of a division, so a club missing from its sub-league fails the comparison
        // with a readable text.
        return std::string("none");
    };

    LEAGUE& sixty = turn(1960);
    const TEAM* twins = club(sixty, "MIN");
    ASSERT_NE(twins, nullptr);
    EXPECT_STREQ(twins->name.c_str(), "Minnesota");
    EXPECT_STREQ(twins->nickname.c_str(), "Twins");
    EXPECT_STREQ(twins->historical_franchise_id.c_str(), "MIN");  // the 1960 Washington club
    const TEAM* angels = club(sixty, "LAA");
    ASSERT_NE(angels, nullptr);
    EXPECT_EQ(angels->expansion_team, 1);
    // Not the club that became the Twins: that one kept its franchise and took a new code, while
    // this is a new Washington club beside it.
    const TEAM* senators = club(sixty, "WS2");
    ASSERT_NE(senators, nullptr);
    EXPECT_STREQ(senators->name.c_str(), "Washington");
    EXPECT_EQ(sixty.rules_schedule_games_per_team, 162);
    // A league replaying history takes its new clubs as history made them: no expansion draft.
    EXPECT_NE(sixty.draft.draft_type, DRAFT_EXPANSION);
    EXPECT_NE(sixty.next_draft_type, DRAFT_EXPANSION);

    LEAGUE& seventy_six = turn(1976);
    const TEAM* mariners = club(seventy_six, "SEA");
    const TEAM* blue_jays = club(seventy_six, "TOR");
    ASSERT_NE(mariners, nullptr);
    ASSERT_NE(blue_jays, nullptr);
    EXPECT_EQ(division_of(seventy_six, *mariners), "Western Division");
    EXPECT_EQ(division_of(seventy_six, *blue_jays), "Eastern Division");
    EXPECT_EQ(blue_jays->nation_id, database->get_nation_id("Canada"));

    // The season reached is 1919, with its shortened schedule of 140 games and a World Series over
    // nine games.
    LEAGUE& eighteen = turn(1918);
    EXPECT_EQ(eighteen.rules_schedule_games_per_team, 140);
    EXPECT_EQ(eighteen.league_playoffs.best_of[0], 9);

    // The season reached is 1973, the first with the designated hitter, and only in the AL, which
    // is sub-league 0.
    LEAGUE& seventy_two = turn(1972);
    EXPECT_EQ(seventy_two.get_sub_league(0)->designated_hitter, 1);
    EXPECT_EQ(seventy_two.get_sub_league(1)->designated_hitter, 0);
}

}  // namespace
