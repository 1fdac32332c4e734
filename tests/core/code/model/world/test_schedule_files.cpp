// Tests of the schedule key and schedule files: the reader, the importer's checks and the writer.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/schedule_file.h"
#include "model/world/scheduled_game.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "season_world.h"
#include "test_support.h"
#include "zirk/folder.h"

namespace {

using season_test::date;
using season_test::SEASON_RECORDS;

TEST(ScheduleKey, KeysOfLeaguesAndFiles) {
    SEASON_RECORDS records;
    LEAGUE& one = records.add_league();
    records.build_structure(one, {{5, 5, 4}});
    EXPECT_STREQ(one.get_schedule_key(-1).c_str(), "ILN_BGY_G162_T14_C_");
    EXPECT_STREQ(one.get_schedule_key(3).c_str(), "ILN_BGY_G162_T14_C_");  // no such sub-league: the first

    LEAGUE& two = records.add_league();
    records.build_structure(two, {{5, 5}, {5, 5}});
    two.rules_schedule_inter_league = 1;
    two.rules_schedule_balanced = 0;
    EXPECT_STREQ(two.get_schedule_key(-1).c_str(), "ILY_BGN_G162_SL1_D1_T5_D2_T5_SL2_D1_T5_D2_T5_C_");
    EXPECT_STREQ(two.get_schedule_key(1).c_str(), "ILY_BGN_G162_SL2_D1_T5_D2_T5_C_");
    two.rules_schedule_balanced = 1;
    EXPECT_STREQ(two.get_schedule_key(1).c_str(), "ILY_BGY_G162_T10_C_");

    EXPECT_STREQ(get_schedule_file_key("ILN_BGY_G162_T14_C_MyLeague.lsdl").c_str(), "iln_bgy_g162_t14_c_");
    EXPECT_STREQ(get_schedule_file_key("no_key_here.lsdl").c_str(), "");
}

// A league of two sub-leagues of two divisions of three teams, and a custom
// data folder for the files.
class ScheduleFiles : public ::testing::Test {
protected:
    void SetUp() override {
        FOLDER custom;
        custom.set_absolute_path(temp.path().c_str());
        define_folder_macro("$MYCUSTDATA", custom);
        folder.set_absolute_path(temp.path().c_str());
        league = &records.add_league();
        league->rules_schedule_games_per_team = 4;
        league->allstar_game = 0;
        records.build_structure(*league, {{3, 3}, {3, 3}});
        records.w().current_date = date(1, 1, 2030);
    }
    void write(const std::string& name, const std::string& text) {
        ASSERT_TRUE(test_support::write_file(temp.file(name), text));
    }
    // A file of the league's shape with the given game lines.
    std::string file(const std::string& games, const std::string& head_extra = "",
                     int32_t games_per_team = 4) {
        return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\n<SCHEDULE type=\"" +
               std::string(league->get_schedule_key(-1).c_str()) +
               "\" inter_league=\"0\" balanced_games=\"1\" games_per_team=\"" +
               std::to_string(games_per_team) + "\"" + head_extra + ">\n\t<GAMES>\n" + games +
               "\t</GAMES>\n</SCHEDULE>\n";
    }
    bool import(const std::string& name, std::string* error = nullptr, int32_t sub_league = -1) {
        SCHEDULE_IMPORTER importer(league->league_id, sub_league, folder, name.c_str());
        const bool done = importer.import();
        if (error != nullptr) *error = importer.get_error_text().c_str();
        return done;
    }
    // (day, month, home, away, type) of the league's live games, sorted.
    std::vector<std::tuple<int, int, int, int, int>> schedule() {
        std::vector<std::tuple<int, int, int, int, int>> out;
        for (SCHEDULED_GAME* g : records.games_of(league->league_id)) {
            out.emplace_back(g->month * 100 + g->day, g->year, g->home_team, g->away_team, g->game_type);
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    test_support::TEMP_FOLDER temp;
    FOLDER folder;
    SEASON_RECORDS records;
    LEAGUE* league = nullptr;
};

TEST_F(ScheduleFiles, ImportReplacesTheGamesByNumberAndDay) {
    records.add_game(league->league_id, 1, 2, date(3, 4, 2030));
    // Teams are numbered by name within each division: rename so that the
    // names run against the ids in the first division.
    records.team(1)->name = "Zeta";
    records.team(2)->name = "Alpha";
    write("a.lsdl", file("\t\t<GAME day=\"1\" time=\"1905\" away=\"1\" home=\"2\" />\n"
                         "\t\t<game DAY=\"3\" time=\"1305\" away=\"12\" home=\"7\" type=\"0\" />\n"));
    ASSERT_TRUE(import("a.lsdl"));
    const auto games = records.games_of(league->league_id);
    ASSERT_EQ(games.size(), 2u);
    // Number 1 is "Alpha" (team 2), number 2 "Team 3", then "Zeta" (team 1).
    EXPECT_EQ(games[0]->away_team, 2);
    EXPECT_EQ(games[0]->home_team, 3);
    EXPECT_TRUE(games[0]->get_date().is_same_day(date(1, 4, 2030)));
    EXPECT_EQ(games[0]->time, 1905);
    EXPECT_EQ(games[1]->away_team, 12);
    EXPECT_EQ(games[1]->home_team, 7);
    EXPECT_TRUE(games[1]->get_date().is_same_day(date(3, 4, 2030)));
}

TEST_F(ScheduleFiles, RefusedFilesLeaveTheLeagueAlone) {
    records.add_game(league->league_id, 1, 2, date(3, 4, 2030));
    const auto before = schedule();
    const CALENDAR_DATE start = league->start_date;
    struct CASE {
        std::string text;
        std::string error;
        bool teams_elsewhere = false;  // the league's teams name another league
    };
    const std::string game = "\t\t<GAME day=\"1\" time=\"1905\" away=\"1\" home=\"2\" />\n";
    const std::vector<CASE> cases = {
        {file(game, "", 154),
         "The number of 'Games Per Team' is 154. This does not match the number in your league settings, "
         "which is 4."},
        {file(""), "Error while parsing the file."},
        {file(game, " start_day=\"31\" start_month=\"4\""),
         "The parameter start_day in the loaded schedule is invalid for the given month!"},
        {file(game, " start_day=\"3\""), "The parameter start_month in the loaded schedule is invalid!"},
        {file("\t\t<GAME day=\"1\" away=\"0\" home=\"2\" />\n"),
         "Error importing schedule file 'x.lsdl' - Team ID must not be less than 1"},
        {file("\t\t<GAME day=\"1\" away=\"70000\" home=\"2\" />\n"),
         "The greatest team ID in the schedule file is greater than the number of teams in your league or "
         "sub "
         "league."},
        {file("\t\t<GAME day=\"70000\" away=\"1\" home=\"2\" />\n"),
         "Error importing schedule file 'x.lsdl' - Game day must not be greater than 32767"},
        {file("\t\t<GAME day=\"0\" away=\"1\" home=\"2\" />\n"),
         "Error importing schedule file 'x.lsdl' - Game day must not be less than 1"},
        {file("\t\t<GAME day=\"1\" time=\"2400\" away=\"1\" home=\"2\" />\n"),
         "Error importing schedule file 'x.lsdl' - Time must not be greater than 2359"},
        {file("\t\t<GAME day=\"1\" away=\"1\" home=\"2\" type=\"5\" />\n"),
         "Error importing schedule file 'x.lsdl' - Game type must not be greater than 4"},
        {file("\t\t<GAME day=\"1\" away=\"3\" home=\"4\" />\n\t\t<GAME day=\"2\" away=\"2\" home=\"2\" />\n"),
         "Error importing schedule file 'x.lsdl' - A team must not play itself"},
        {file(game), "Error importing schedule file 'x.lsdl' - The team is not a team of the league", true},
    };
    for (const CASE& c : cases) {
        write("x.lsdl", c.text);
        std::string error;
        for (int32_t id = 1; id <= 12; ++id)
            if (TEAM* team = records.team(id)) team->league_id += c.teams_elsewhere ? 1000 : 0;
        EXPECT_FALSE(import("x.lsdl", &error));
        for (int32_t id = 1; id <= 12; ++id)
            if (TEAM* team = records.team(id)) team->league_id -= c.teams_elsewhere ? 1000 : 0;
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(schedule(), before);
        EXPECT_TRUE(league->start_date.is_same_day(start));
    }
}

TEST_F(ScheduleFiles, StructureAndSettingsMustMatch) {
    const std::string game = "\t\t<GAME day=\"1\" away=\"1\" home=\"2\" />\n";
    std::string error;
    const std::string text = file(game);
    write("x.lsdl", text);
    league->rules_schedule_balanced = 0;
    EXPECT_FALSE(import("x.lsdl", &error));
    EXPECT_EQ(error,
              "The loaded schedule has a different setting for 'Balanced Games' as the current league.");

    // A historical league takes the file's setting, but only once every
    // check has passed.
    league->historical_league = 1;
    std::string wrong = text;
    wrong.replace(wrong.find("inter_league=\"0\""), 16, "inter_league=\"1\"");
    write("x.lsdl", wrong);
    EXPECT_FALSE(import("x.lsdl", &error));
    EXPECT_EQ(error, "The loaded schedule has a different setting for 'Interleague' as the current league.");
    EXPECT_EQ(league->rules_schedule_balanced, 0);
    write("x.lsdl", text);
    EXPECT_TRUE(import("x.lsdl", &error)) << error;
    EXPECT_EQ(league->rules_schedule_balanced, 1);

    // One sub-league's own file: its key, its teams numbered 1 to 6.
    league->historical_league = 0;
    std::string sub = text;
    const std::string key = league->get_schedule_key(-1).c_str();
    sub.replace(sub.find(key), key.size(), league->get_schedule_key(1).c_str());
    write("sub.lsdl", sub);
    EXPECT_TRUE(import("sub.lsdl", &error, 1)) << error;
    // The other sub-league's game stays.
    const auto games = records.games_of(league->league_id);
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0]->home_team, 2);
    EXPECT_EQ(games[1]->home_team, 8);
    EXPECT_FALSE(import("x.lsdl", &error, 1));
    EXPECT_EQ(error, "The loaded schedule has a different structure as the current league.");
}

TEST_F(ScheduleFiles, CutOrBrokenFilesImportNothing) {
    records.add_game(league->league_id, 1, 2, date(3, 4, 2030));
    const auto before = schedule();
    const std::string whole = file(
        "\t\t<GAME day=\"1\" away=\"1\" home=\"2\" />\n"
        "\t\t<GAME day=\"2\" away=\"2\" home=\"1\" />\n");
    // Cut inside the games: the parser accepts what it saw so far.
    write("cut.lsdl", whole.substr(0, whole.find("<GAME day=\"2\"")));
    std::string error;
    EXPECT_FALSE(import("cut.lsdl", &error));
    EXPECT_EQ(error.rfind("Error while parsing the file.", 0), 0u) << error;
    write("bad.lsdl", whole.substr(0, whole.find("/>")) + "<< />\n</SCHEDULE>\n");
    test_support::RECORDING_UI ui;
    install_ui_services(&ui);
    EXPECT_FALSE(import("bad.lsdl", &error));
    install_ui_services(nullptr);
    EXPECT_NE(error.find("line"), std::string::npos) << error;
    // The box shows the reader's message with its line and the text at the error.
    const auto* box = ui.find("Error", "XML parsing error\n\n");
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->text.find(" at line 5 \n\n<< />"), std::string::npos) << box->text;
    EXPECT_FALSE(import("missing.lsdl", &error));
    EXPECT_EQ(schedule(), before);
}

TEST_F(ScheduleFiles, AllStarDayAndBreak) {
    league->rules_schedule_games_per_team = 154;
    league->allstar_game = 1;
    league->allstar_team_id0 = 0;
    // A file for 154 games: an All-Star day past games - 10 becomes 79.
    std::string games;
    for (int32_t d = 1; d <= 20; ++d)
        games += "\t\t<GAME day=\"" + std::to_string(d) + "\" away=\"1\" home=\"2\" />\n";
    write("x.lsdl", file(games, " allstar_game_day=\"150\"", 154));
    SCHEDULE_IMPORTER importer(league->league_id, -1, folder, "x.lsdl");
    ASSERT_TRUE(importer.import()) << importer.get_error_text().c_str();
    EXPECT_EQ(importer.values().allstar_game_day, 79);

    // Without an All-Star day and game: the Tuesday after the Monday from
    // the middle day on, with three days off for the games from the day
    // before it.
    league->rules_schedule_games_per_team = 20;
    league->rules_schedule_auto_adjust_dates = 0;
    write("y.lsdl", file(games, "", 20));
    SCHEDULE_IMPORTER second(league->league_id, -1, folder, "y.lsdl");
    ASSERT_TRUE(second.import()) << second.get_error_text().c_str();
    // 1 April 2030 (Monday) + 9 days = 10 April, next Monday 15 April.
    EXPECT_TRUE(league->allstar_date.is_same_day(date(16, 4, 2030)))
        << int(league->allstar_date.day) << "/" << int(league->allstar_date.month) << "/"
        << league->allstar_date.year;
    std::set<int32_t> days;
    for (SCHEDULED_GAME* g : records.games_of(league->league_id)) days.insert(g->month * 100 + g->day);
    EXPECT_EQ(days.count(415), 0u);
    EXPECT_EQ(days.count(418), 1u);  // day 15 (15 April) moved three days on
    EXPECT_EQ(days.count(414), 1u);

    // A type-4 game gives the All-Star date and no break.
    write("z.lsdl", file(games + "\t\t<GAME day=\"11\" away=\"0\" home=\"0\" type=\"4\" />\n", "", 20));
    SCHEDULE_IMPORTER third(league->league_id, -1, folder, "z.lsdl");
    ASSERT_TRUE(third.import());
    EXPECT_TRUE(league->allstar_date.is_same_day(date(11, 4, 2030)));
    days.clear();
    for (SCHEDULED_GAME* g : records.games_of(league->league_id)) days.insert(g->month * 100 + g->day);
    EXPECT_EQ(days.count(420), 1u);
    EXPECT_EQ(days.count(423), 0u);

    // With dates adjusted automatically, an explicit 0 switches the game off.
    league->rules_schedule_auto_adjust_dates = 1;
    write("w.lsdl", file(games, " allstar_game_day=\"0\" start_on_weekday=\"9\"", 20));
    SCHEDULE_IMPORTER fourth(league->league_id, -1, folder, "w.lsdl");
    ASSERT_TRUE(fourth.import());
    EXPECT_EQ(fourth.values().start_day_of_week, 0);
    EXPECT_EQ(league->allstar_game, 0);
}

TEST_F(ScheduleFiles, ExportThenImportGivesTheSameSeason) {
    // Ids against names, and a season from a leap year across the new year.
    records.team(1)->name = "Zeta";
    records.team(4)->name = "Alpha";
    league->start_date = date(1, 11, 2032);
    league->preferred_start_date = league->start_date;
    league->allstar_game = 1;
    league->allstar_date = date(3, 1, 2033);
    records.add_game(league->league_id, 1, 2, date(1, 11, 2032)).time = 1305;
    records.add_game(league->league_id, 4, 6, date(28, 2, 2033));
    records.add_game(league->league_id, 12, 7, date(2, 3, 2033));
    records.add_game(league->league_id, 3, 1, date(5, 11, 2032), GT_PLAYOFF);
    records.add_game(league->league_id, 13, 14, date(3, 1, 2033), GT_ALLSTAR);
    // The playoff games come beside the 4 games a team plays in the season: team 1 has 7 games in all.
    for (int32_t day = 10; day <= 14; ++day)
        records.add_game(league->league_id, day % 2 == 0 ? 1 : 5, day % 2 == 0 ? 5 : 1, date(day, 3, 2033),
                         GT_PLAYOFF);
    const auto before = schedule();
    ASSERT_TRUE(export_schedule(league->league_id, &folder, "season.lsdl"));
    const std::string text = test_support::read_file(temp.file("season.lsdl"));
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n\r\n<SCHEDULE type=\"", 0), 0u);
    EXPECT_NE(text.find("\t\t<GAME day=\"1\" time=\"1305\" away=\""), std::string::npos);
    // The All-Star game's own teams have no numbers: they are written as -1.
    EXPECT_NE(text.find("\t\t<GAME day=\"64\" time=\"0\" away=\"-1\" home=\"-1\" type=\"4\" />\r\n"),
              std::string::npos);
    // 28 February 2033 is the 120th day of a season begun on 1 November 2032
    // (day of the year 306 of a leap year: adding 365 would give 119).
    EXPECT_NE(text.find("<GAME day=\"120\""), std::string::npos);

    std::string error;
    ASSERT_TRUE(import("season.lsdl", &error)) << error;
    auto after = schedule();
    // The All-Star game comes back as the date only.
    EXPECT_EQ(before.size(), after.size() + 1);
    std::vector<std::tuple<int, int, int, int, int>> expected;
    for (const auto& game : before) {
        if (std::get<4>(game) != GT_ALLSTAR) expected.push_back(game);
    }
    EXPECT_EQ(after, expected);
    EXPECT_TRUE(league->allstar_date.is_same_day(date(3, 1, 2033)));
}

TEST_F(ScheduleFiles, ExportFailures) {
    EXPECT_FALSE(export_schedule(99, &folder, "a.lsdl"));
    EXPECT_FALSE(export_schedule(league->league_id, nullptr, "a.lsdl"));
    EXPECT_FALSE(export_schedule(league->league_id, &folder, ""));
    // A folder in the way of the file.
    ASSERT_TRUE(folder.enter_folder("taken.lsdl", true));
    ASSERT_TRUE(folder.go_up());
    EXPECT_FALSE(export_schedule(league->league_id, &folder, "taken.lsdl"));
}

}  // namespace
