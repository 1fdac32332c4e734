// A historical league through the turn of its seasons: the players who sit out the coming real season, the
// uniform numbers of the season, the debut players of each new season and the draft pool of a league that
// imports them, answered by world creation's day services.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "creation/creation_day_services.h"
#include "creation/historical/historical_database_file.h"
#include "creation/historical/historical_importer.h"
#include "creation/historical_team_identities.h"
#include "development/ratings_from_stats.h"
#include "historical_world.h"
#include "model/league/division.h"
#include "model/league/draft.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/league/league_codes.h"
#include "model/league/league_historical_seasons.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/player/rates_from_stats.h"
#include "model/scouting/scouting_report.h"
#include "model/stats/statistics_totals.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/text_log_services.h"
#include "mytools/enum_codes.h"
#include "simulation/day/world_day.h"
#include "zirk/colour.h"
#include "zirk/folder.h"
#include "zirk/image.h"

namespace {

using historical_test::HISTORICAL_WORLD;

class RECORDING_HISTORY : public TEXT_LOG_SERVICES {
public:
    bool logs_suspended() const override { return false; }
    void add_line(const char* text, int32_t kind, int32_t entity_id) const override {
        if (kind == TXT_PLAYER_HISTORY) lines[entity_id].push_back(text);
    }
    mutable std::map<int32_t, std::vector<std::string>> lines;
};

class HistoricalSeasons : public HISTORICAL_WORLD {
protected:
    void SetUp() override {
        HISTORICAL_WORLD::SetUp();
        saved_ = gs_game_database;
        gs_game_database = database.get();
        install_text_log_services(&history);
        folder = aliases.temp.file("stats");
        copy_fixture("databank", folder);
        use_folder(folder);
    }
    void TearDown() override {
        install_text_log_services(nullptr);
        install_day_services(nullptr);
        gs_game_database = saved_;
        HISTORICAL_WORLD::TearDown();
    }
    // The 1927 league with its players.
    LEAGUE& import_1927() {
        HISTORICAL_IMPORTER importer(*database);
        EXPECT_TRUE(importer.import_new_league());
        LEAGUE* made = league(importer.league_id());
        made->season_year = 1927;
        return *made;
    }
    PLAYER* player(const char* id) {
        for (int32_t i = 0; i < database->players.get_count(); ++i) {
            auto* p = database->players.get_as<PLAYER>(i);
            if (p != nullptr && std::string(p->historical_id.c_str()) == id) return p;
        }
        return nullptr;
    }

    RECORDING_HISTORY history;
    std::string folder;

private:
    DATABASE* saved_ = nullptr;
};

TEST_F(HistoricalSeasons, PlayersWithoutTheComingSeasonButWithALaterOneMissItAsAnInjury) {
    LEAGUE& made = import_1927();
    PLAYER* ruth = player("ruthba01");       // lines of 1926, 1927 and 1960
    PLAYER* pennock = player("pennohe01");   // pitched 1928
    ASSERT_NE(ruth, nullptr);
    ASSERT_NE(pennock, nullptr);

    // Without the league's option nothing happens; with it only the player who sits 1928 out.
    day_services().apply_missed_seasons(made);
    EXPECT_EQ(ruth->injury_is_injured, 0);
    made.miss_seasons_by_history = 1;
    day_services().apply_missed_seasons(made);
    EXPECT_EQ(ruth->injury_is_injured, 1);
    EXPECT_EQ(ruth->injury_left, 365);
    EXPECT_EQ(ruth->injury_dtd_injury, 0);
    EXPECT_EQ(ruth->injury_id, 0);
    EXPECT_STREQ(ruth->club().injury_text.c_str(), "Missed Season IRL");
    EXPECT_EQ(history.lines[ruth->id], (std::vector<std::string>{"Misses upcoming season according to history."}));
    EXPECT_EQ(pennock->injury_is_injured, 0);
    EXPECT_TRUE(history.lines[pennock->id].empty());
    EXPECT_TRUE(day_services().stand_in_calls.empty());

    // A player of another league is none of its business.
    ruth->injury_is_injured = 0;
    ruth->league_id = made.league_id + 1;
    EXPECT_EQ(mark_missed_seasons(made), 0);
    EXPECT_EQ(ruth->injury_is_injured, 0);
}

TEST_F(HistoricalSeasons, UniformNumbersComeFromTheFirstLineOfTheSeasonThatHasOne) {
    LEAGUE& made = import_1927();
    ASSERT_TRUE(test_support::write_file(folder + "/UniNumbers.csv",
                                         "/ player, season, number\n"
                                         "ruthba01,1927,3\n"
                                         "ruthba01,1927,4\n"
                                         "hoytwa01,1927,\n"
                                         "hoytwa01,1927,11\n"
                                         "pennohe01,1926,12\n"));
    player("pennohe01")->uniform_number = 77;
    import_uniform_numbers(made);
    EXPECT_EQ(player("ruthba01")->uniform_number, 3);
    EXPECT_EQ(player("hoytwa01")->uniform_number, 11);
    EXPECT_EQ(player("pennohe01")->uniform_number, 77);  // a line of another season
    // Without the file (or the folder) nothing changes.
    made.historical_import_path = (folder + "/missing").c_str();
    player("ruthba01")->uniform_number = 9;
    import_uniform_numbers(made);
    EXPECT_EQ(player("ruthba01")->uniform_number, 9);
}

TEST_F(HistoricalSeasons, DebutPlayersJoinTheirClubsOrFormTheDraftPool) {
    options().import_players = 0;
    LEAGUE& made = import_1927();
    install_day_services(&creation_day_services());
    DAY_SERVICES& day = day_services();

    // The preseason of 1923 brings the season's debut player to his club.
    made.historical_year = 1923;
    day.import_historical_rookies(made);
    const PLAYER* benton = player("bentola01");
    ASSERT_NE(benton, nullptr);
    const TEAM* club = database->get_team(benton->team_id);
    ASSERT_NE(club, nullptr);
    EXPECT_STREQ(club->historical_id.c_str(), "BSN");
    EXPECT_EQ(benton->draft_eligible, 0);
    EXPECT_NE(player_services().find_scouting_report(SCOUTING_ASSOCIATION_ID, benton->id), nullptr);

    // The draft pool of a league that imports its rookies is the coming season's debut players: nobody
    // is generated.
    made.rules_historical_import_rookies = 1;
    made.historical_year = 1917;  // Hoyt's debut season is 1918
    const int32_t players_before = database->players.get_count();
    day.create_draft_pool(made);
    EXPECT_EQ(database->players.get_count(), players_before + 1);
    const PLAYER* hoyt = player("hoytwa01");
    ASSERT_NE(hoyt, nullptr);
    EXPECT_EQ(hoyt->draft_eligible, 1);
    EXPECT_EQ(hoyt->draft_league_id, made.league_id);
    EXPECT_EQ(hoyt->team_id, 0);

    // A season without debut players generates the pool.
    made.historical_year = 1949;
    made.draft_generated_rounds = 1;
    const int32_t before_generated = database->players.get_count();
    day.create_draft_pool(made);
    PTRARRAY teams{0, 0};
    made.get_teams(teams);
    EXPECT_EQ(database->players.get_count(), before_generated + teams.get_count());
    EXPECT_EQ(day.stand_in_calls.count("import_historical_rookies"), 0u);
}

TEST(HistoricalPitcherRoles, StartsGamesOutsAndSavesGiveTheRoleAndStamina) {
    struct CASE {
        int32_t g, gs, outs, saves, sample;
        int32_t role, stamina;
    };
    const CASE cases[] = {
        {30, 26, 500, 0, 25, 11, 165},  // a starter: (500 - 9 x 4) / 26 x 9.25
        {4, 3, 60, 0, 5, 11, 157},      // three starts of four are enough with a sample of 5
        {20, 12, 200, 0, 25, 11, 49},   // a swingman: (200 - 9 x 8) / 12 x 4.625
        {60, 0, 210, 0, 5, 12, 12},     // a reliever: 210 / 60 x 3.5
        {10, 0, 30, 10, 5, 13, 11},     // as many saves as games and more than 9: a closer
        {40, 0, 120, 12, 5, 12, 11},    // saves short of his games
        {5, 5, 0, 0, 100, 12, 1},       // starts below the sample, no relief games
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.g << " games, " << c.gs << " starts");
        PITCHING_STATS total;
        total.g = c.g;
        total.gs = c.gs;
        total.ip = c.outs / 3;
        total.ipf = c.outs % 3;
        total.s = c.saves;
        const PITCHER_ROLE_STAMINA made = pitcher_role_from_totals(total, c.sample);
        EXPECT_EQ(made.role, c.role);
        EXPECT_EQ(made.stamina, c.stamina);
    }
}

TEST_F(HistoricalSeasons, TheRatingsPassRatesThePlayersFromTheSeasonsOfItsWindow) {
    LEAGUE& made = import_1927();
    made.season_year = 1926;  // rates 1927
    PLAYER* ruth = player("ruthba01");  // batted 1926 and 1927 (and two odd seasons far away)
    ASSERT_NE(ruth, nullptr);
    // The clubs sort their rosters once per pass, in the daily mode, by the ratings the pass gave.
    std::vector<int32_t> roster_modes;
    BATTING_RATINGS sorted_by;
    const auto rate = [&](int32_t base, bool double_weight) {
        made.ratings_recalc_base = static_cast<uint8_t>(base);
        made.double_weight_current_year = double_weight ? 1 : 0;
        recalculate_ratings_from_stats(*database, made, nullptr, [&](int32_t mode) {
            roster_modes.push_back(mode);
            sorted_by = ruth->ratings.true_ratings.batting_ratings_overall;
        });
        EXPECT_EQ(sorted_by, ruth->ratings.true_ratings.batting_ratings_overall);
        return ruth->ratings.true_ratings.batting_ratings_overall;
    };
    const BATTING_RATINGS one = rate(0, false);
    const BATTING_RATINGS three = rate(1, false);
    const BATTING_RATINGS five = rate(2, false);
    const BATTING_RATINGS weighted = rate(1, true);
    EXPECT_NE(one, three);      // 1926 joins the window
    EXPECT_EQ(three, five);     // nothing in 1925 or 1928 and 1929
    EXPECT_NE(three, weighted); // 1927 counts twice
    EXPECT_EQ(roster_modes, std::vector<int32_t>(4, 1));
    // The reference line of the rated season, scaled to 550 at-bats.
    EXPECT_EQ(made.player_batting_totals.ab, 550);
    EXPECT_EQ(made.player_batting_totals.pa, 550 + made.player_batting_totals.bb + made.player_batting_totals.hp);
    EXPECT_GT(made.player_batting_totals.hr, 0);
    // The pitcher of the season keeps a starter's or reliever's role from his real lines.
    const PLAYER* pennock = player("pennohe01");
    EXPECT_TRUE(pennock->role == 11 || pennock->role == 12 || pennock->role == 13);
    EXPECT_GT(pennock->ratings.true_ratings.pitching_ratings_overall.stuff, 0);
}

// The day services of world creation, recording the clubs whose rosters the computer manages.
class ROSTER_RECORDING_SERVICES : public CREATION_DAY_SERVICES {
public:
    void manage_roster_ai(TEAM& team, int32_t mode, bool day_flag) override {
        managed.push_back({team.team_id, mode});
        EXPECT_FALSE(day_flag);
    }
    std::vector<std::pair<int32_t, int32_t>> managed;  // team id, mode
};

TEST_F(HistoricalSeasons, TheOffSeasonOfALeagueThatReratesItsPlayersRunsThePass) {
    LEAGUE& made = import_1927();
    made.season_year = 1926;
    // A club of another league: the rosters of every club are sorted, not only the league's.
    auto* other = new TEAM();
    other->team_id = database->teams.get_count() + 1;
    other->league_id = made.league_id + 50;
    database->teams.add(other);
    ROSTER_RECORDING_SERVICES services;
    install_day_services(&services);
    PLAYER* ruth = player("ruthba01");
    ruth->ratings.true_ratings.batting_ratings_overall = BATTING_RATINGS();
    made.recalc_ratings_from_stats = 0;
    day_services().import_historical_season(made);
    EXPECT_EQ(ruth->ratings.true_ratings.batting_ratings_overall, BATTING_RATINGS());  // the option is off
    EXPECT_TRUE(services.managed.empty());
    made.recalc_ratings_from_stats = 1;
    day_services().import_historical_season(made);
    EXPECT_GT(ruth->ratings.true_ratings.batting_ratings_overall.power, 100);
    EXPECT_TRUE(day_services().stand_in_calls.empty());
    std::vector<std::pair<int32_t, int32_t>> every_club;
    for (int32_t i = 0; i < database->teams.get_count(); ++i) {
        const TEAM* team = database->teams.get_as<TEAM>(i);
        if (team->inactive == 0 && team->allstar_team == 0) every_club.push_back({team->team_id, 1});
    }
    EXPECT_EQ(services.managed, every_club);
}

TEST(HistoricalRunning, AttemptRatesPlaceTheSpeedInsideTheirBands) {
    struct CASE {
        double rate;
        int32_t low, high;
    };
    for (const CASE& c : {CASE{0.0, 6, 10}, CASE{11.9, 61, 70}, CASE{12.0, 81, 90}, CASE{30.0, 146, 155},
                          CASE{80.0, 231, 240}}) {
        SCOPED_TRACE(c.rate);
        for (int32_t draw = 0; draw < 20; ++draw) {
            const int32_t speed = speed_for_attempt_rate(c.rate);
            EXPECT_GE(speed, c.low);
            EXPECT_LE(speed, c.high);
        }
    }
}

TEST(HistoricalRunning, TheSeasonsGamesGiveTheProneness) {
    struct CASE {
        bool pitcher;
        int32_t games, starts, scheduled, rotation;
        int32_t proneness;
    };
    const CASE cases[] = {
        {false, 152, 0, 154, 5, 1},     // every game but two
        {false, 20, 0, 154, 5, 160},
        {false, 148, 0, 154, 5, 15},    // 96 % of the schedule
        {false, 140, 0, 154, 5, 35},    // 90 %
        {false, 77, 0, 154, 5, 90},     // 180 - 180 x 77 / 154
        {true, 40, 32, 154, 5, 1},      // starts - 1 above 154 div 5
        {true, 11, 0, 154, 5, 154},     // 180 - 360 x 11 / 154
        {true, 10, 0, 154, 5, 160},
        {false, 100, 0, 0, 5, -1},      // no schedule: the drawn proneness stays
        {true, 30, 20, 154, 0, -1},     // no rotation
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pitcher << " " << c.games << " games");
        EXPECT_EQ(proneness_from_games(c.pitcher, c.games, c.starts, c.scheduled, c.rotation), c.proneness);
    }
}

TEST_F(HistoricalSeasons, TheClubsFollowTheRecordIntoTheComingSeason) {
    options().import_players = 0;
    LEAGUE& made = import_1927();
    install_day_services(&creation_day_services());
    const auto club = [&](const char* franchise) -> TEAM* {
        for (int32_t i = 0; i < database->teams.get_count(); ++i) {
            TEAM* team = database->teams.get_as<TEAM>(i);
            if (team != nullptr && team->league_id == made.league_id &&
                std::string(team->historical_franchise_id.c_str()) == franchise)
                return team;
        }
        return nullptr;
    };
    const int32_t parks_before = database->parks.get_count();

    // 1928 of a hand-made record: the Browns renamed, the Senators folded, a park without factor.
    std::string teams = test_support::read_file(folder + "/Teams.csv");
    std::string next = teams.substr(0, teams.find('\n') + 1);
    size_t at = 0;
    while ((at = teams.find("\n1927,", at)) != std::string::npos) {
        const size_t end = teams.find('\n', at + 1);
        std::string row = teams.substr(at + 1, end - at - 1);
        at = end;
        if (row.find(",MIN,") != std::string::npos) continue;
        row.replace(0, 4, "1928");
        if (row.find(",BAL,") != std::string::npos) {
            const size_t name = row.find("St. Louis Browns");
            row.replace(name, 16, "Houston Colt 45 s");
        }
        next += row + "\n";
    }
    ASSERT_TRUE(test_support::write_file(folder + "/Teams.csv", teams + next));
    made.season_year = 1927;
    // Without "Automatically expand league" the clubs stay as they are.
    made.auto_expand_league = 0;
    day_services().import_historical_season(made);
    const TEAM* browns = club("BAL");
    ASSERT_NE(browns, nullptr);
    EXPECT_STREQ(browns->name.c_str(), "St. Louis");
    EXPECT_EQ(club("MIN")->inactive, 0);
    made.auto_expand_league = 1;
    day_services().import_historical_season(made);
    EXPECT_STREQ(browns->name.c_str(), "Houston");
    EXPECT_STREQ(browns->nickname.c_str(), "Colt .45's");
    EXPECT_EQ(club("MIN")->inactive, 1);
    EXPECT_EQ(club("NYY")->inactive, 0);
    const SUB_LEAGUE* american = made.get_sub_league(0);
    ASSERT_EQ(american->divisions.get_count(), 1);
    EXPECT_EQ(american->get_division(0)->get_team_count(), 7);
    EXPECT_STREQ(american->get_division(0)->name.c_str(), "");
    EXPECT_EQ(made.rules_schedule_games_per_team, 154);
    EXPECT_EQ(database->parks.get_count(), parks_before);  // no new franchise, no new park

    // The record's own 1969 after a 1968 season: two divisions of six in each sub-league, new franchises in
    // Canada and elsewhere with parks, 162 games, a best-of-five first round, the folded club back.
    ASSERT_TRUE(test_support::write_file(folder + "/Teams.csv", teams));
    // The saved world's uniform folders, and a cap and a jersey logo of the coming Montreal club in the
    // custom data, whose names carry their colours.
    FOLDER saved_before;
    const bool had_saved_games = is_folder_macro_defined("$SAVEDGAMES") && saved_before.set_path("$SAVEDGAMES");
    FOLDER saved_games;
    ASSERT_TRUE(saved_games.set_absolute_path(aliases.temp.path().c_str()));
    define_folder_macro("$SAVEDGAMES", saved_games);
    ASSERT_TRUE(database->create_league_folders());
    for (const char* kind : {"ballcaps", "jerseys"}) fs::create_directories(aliases.temp.file(kind));
    IMAGE logo;
    logo.set_size(4, 3);
    logo.clear(make_colour(10, 20, 30), true);
    ASSERT_TRUE(logo.save_png(test_support::folder_at(aliases.temp.file("ballcaps")),
                              "caps_logo_montreal_expos_255000000_FFFFFF.png"));
    ASSERT_TRUE(logo.save_png(test_support::folder_at(aliases.temp.file("jerseys")),
                              "jerseys_logo_montreal_expos_000000255.png"));
    made.season_year = 1968;
    // A world whose Canada has no Montreal yet.
    NATION* canada = database->find_nation(database->get_nation_id("Canada"));
    ASSERT_NE(canada, nullptr);
    for (int32_t c = canada->cities.get_count() - 1; c >= 0; --c) {
        CITY* city = canada->cities.get_as<CITY>(c);
        if (city != nullptr && city->name.equals_text("Montreal")) canada->cities.remove_at(c);
    }
    ASSERT_EQ(database->get_city_id("Montreal", canada->nation_id), 0);
    ASSERT_TRUE(update_historical_teams(*database, made));
    for (int32_t s = 0; s < 2; ++s) {
        const SUB_LEAGUE* sub_league = made.get_sub_league(s);
        ASSERT_EQ(sub_league->divisions.get_count(), 2);
        EXPECT_STREQ(sub_league->get_division(0)->name.c_str(), "Eastern Division");
        EXPECT_STREQ(sub_league->get_division(1)->name.c_str(), "Western Division");
        EXPECT_EQ(sub_league->get_division(0)->get_team_count(), 6);
        EXPECT_EQ(sub_league->get_division(1)->get_team_count(), 6);
    }
    EXPECT_EQ(made.rules_schedule_games_per_team, 162);
    EXPECT_EQ(made.league_playoffs.best_of[0], 5);
    EXPECT_EQ(made.allstar_game, 1);
    const TEAM* expos = club("WSN");
    ASSERT_NE(expos, nullptr);
    EXPECT_STREQ(expos->name.c_str(), "Montreal");
    EXPECT_EQ(expos->nation_id, database->get_nation_id("Canada"));
    // Its city is the nation's city of that name, added to the nation when it had none.
    const CITY* home = database->find_city(expos->city_id, expos->nation_id);
    ASSERT_NE(home, nullptr);
    EXPECT_STREQ(home->name.c_str(), "Montreal");
    EXPECT_EQ(expos->expansion_team, 1);
    ASSERT_NE(database->get_park(expos->park_id), nullptr);
    // The import holds "Hold Expansion Draft" and the replay's lock: history's new franchises come without an
    // expansion draft.
    EXPECT_EQ(made.expansion_draft_mode, 1);
    EXPECT_EQ(made.expansion_draft_locked, 1);
    EXPECT_NE(made.next_draft_type, DRAFT_EXPANSION);
    for (int32_t i = 0; i < database->world->league_events.get_count(); ++i) {
        const LEAGUE_EVENT* event = database->world->league_events.get_as<LEAGUE_EVENT>(i);
        if (event == nullptr || event->deleted != 0 || event->league_id != made.league_id) continue;
        EXPECT_NE(event->type, EVENT_PROTECTION_LISTS);
        EXPECT_NE(event->type, EVENT_EXPANSION_DRAFT);
    }
    // Its logos were read: their colours are the club's, and the saved world keeps them.
    EXPECT_EQ(expos->ballcaps_main_color, static_cast<int32_t>(0xFFFF0000u));
    EXPECT_EQ(expos->ballcaps_visor_color, static_cast<int32_t>(0xFFFFFFFFu));
    EXPECT_EQ(expos->jersey_main_color, static_cast<int32_t>(0xFF0000FFu));
    EXPECT_TRUE(database->get_folder(LEAGUE_FOLDER_BALLCAPS)->file_exists("caps_logo_montreal_expos.png"));
    EXPECT_TRUE(database->get_folder(LEAGUE_FOLDER_JERSEYS)->file_exists("jerseys_logo_montreal_expos.png"));
    if (had_saved_games) {
        define_folder_macro("$SAVEDGAMES", saved_before);
    } else {
        remove_folder_macro("$SAVEDGAMES");
    }
    EXPECT_EQ(club("MIN")->inactive, 0);
    EXPECT_STREQ(club("MIN")->name.c_str(), "Minnesota");
    EXPECT_TRUE(day_services().stand_in_calls.empty());

    // After 2007 the record's clubs are no longer followed.
    made.season_year = 2008;
    EXPECT_FALSE(update_historical_teams(*database, made));
}

}  // namespace

namespace {

class HistoricalSingleImport : public HistoricalSeasons {
protected:
    // A club of the season in the league (the 1927 Yankees' row under another code and name), with one
    // batter of the record.
    void add_club(const std::string& league, const std::string& code, const std::string& name) {
        std::string teams = test_support::read_file(folder + "/Teams.csv");
        const size_t at = teams.find("\n1927,AL,NYA,NYY,");
        ASSERT_NE(at, std::string::npos);
        std::string row = teams.substr(at + 1, teams.find('\n', at + 1) - at - 1);
        row.replace(row.find(",AL,NYA,NYY,"), 12, "," + league + "," + code + "," + code + ",");
        row.replace(row.find("New York Yankees"), 16, name);
        ASSERT_TRUE(test_support::write_file(folder + "/Teams.csv", teams + row + "\n"));
        const std::string batting = test_support::read_file(folder + "/Batting.csv");
        ASSERT_TRUE(test_support::write_file(
            folder + "/Batting.csv", batting + "bentola01,1927,3," + code + "," + league + ",1,1,0,0,0,0,0,0,0,0,0,0,,0,0,,\n"));
    }
    int32_t count_of(const DATABASE_COLLECTION& list) {
        int32_t n = 0;
        for (int32_t i = 0; i < list.get_count(); ++i) n += list.get(i) != nullptr ? 1 : 0;
        return n;
    }
};

TEST_F(HistoricalSingleImport, AClubOfASeasonJoinsTheChosenDivisionWithItsParkAndPlayers) {
    // A Minnesota club of the season, whose home is looked up as Minneapolis.
    ASSERT_NO_FATAL_FAILURE(add_club("AL", "MIN", "Minnesota Twins"));
    auto* city = new CITY;
    city->city_id = 150;
    city->name = "Minneapolis";
    database->world->nations.get_as<NATION>(0)->cities.add(city);

    options().import_players = 0;
    LEAGUE& made = import_1927();
    const int32_t teams_before = count_of(database->teams);
    const int32_t parks_before = count_of(database->parks);
    // A club the season does not have, and one without a player in the record, add nothing.
    for (const char* code : {"XXX", "BOS"}) {
        SCOPED_TRACE(code);
        HISTORICAL_IMPORTER importer(*database);
        importer.target_league_id = made.league_id;
        EXPECT_FALSE(importer.import_team(1, 0, code));
        EXPECT_EQ(count_of(database->teams), teams_before);
        EXPECT_EQ(count_of(database->parks), parks_before);
    }

    HISTORICAL_IMPORTER importer(*database);
    importer.target_league_id = made.league_id;
    ASSERT_TRUE(importer.import_team(1, 0, "NYA"));
    ASSERT_EQ(count_of(database->teams), teams_before + 1);
    const TEAM* yankees = database->teams.get_as<TEAM>(database->teams.get_count() - 1);
    EXPECT_STREQ(yankees->name.c_str(), "New York");
    EXPECT_STREQ(yankees->nickname.c_str(), "Yankees 1927");
    EXPECT_EQ(yankees->sub_league_id, 1);
    const DIVISION* division = made.get_division(1, 0);
    EXPECT_EQ(division->get_team_id(division->get_team_count() - 1), yankees->team_id);
    const PARK* park = database->get_park(yankees->park_id);
    ASSERT_NE(park, nullptr);
    EXPECT_NE(std::string(park->name.c_str()), "");
    std::vector<std::string> roster;
    for (const PLAYER* p : importer.created_players()) {
        EXPECT_EQ(p->team_id, yankees->team_id);
        roster.push_back(p->historical_id.c_str());
    }
    std::sort(roster.begin(), roster.end());
    EXPECT_EQ(roster, (std::vector<std::string>{"hoytwa01", "pennohe01", "ruthba01"}));
    EXPECT_GT(player("ruthba01")->age, 15);

    HISTORICAL_IMPORTER twins(*database);
    twins.target_league_id = made.league_id;
    ASSERT_TRUE(twins.import_team(0, 0, "MIN"));
    EXPECT_EQ(database->teams.get_as<TEAM>(database->teams.get_count() - 1)->city_id, 150);
}

// A club of another league than the two majors: the CSV set does not import it, the converted database
// file does.
TEST_F(HistoricalSingleImport, TheDatabaseFileTakesAClubOfAnyLeague) {
    ASSERT_NO_FATAL_FAILURE(add_club("FL", "BLF", "Baltimore Terrapins"));
    options().import_players = 0;
    LEAGUE& made = import_1927();
    const int32_t teams_before = count_of(database->teams);
    {
        HISTORICAL_IMPORTER importer(*database);
        importer.target_league_id = made.league_id;
        EXPECT_FALSE(importer.import_team(1, 0, "BLF"));
        EXPECT_EQ(count_of(database->teams), teams_before);
    }
    std::string message;
    ASSERT_TRUE(convert_historical_database(test_support::folder_at(folder), message)) << message;
    HISTORICAL_IMPORTER importer(*database);
    importer.target_league_id = made.league_id;
    ASSERT_TRUE(importer.import_team(1, 0, "BLF"));
    ASSERT_EQ(count_of(database->teams), teams_before + 1);
    const TEAM* terrapins = database->teams.get_as<TEAM>(database->teams.get_count() - 1);
    EXPECT_STREQ(terrapins->name.c_str(), "Baltimore");
    EXPECT_STREQ(terrapins->nickname.c_str(), "Terrapins 1927");
}

TEST_F(HistoricalSingleImport, APlayerInAnyLetterCaseBecomesAFreeAgentOrAProspect) {
    options().import_players = 0;
    LEAGUE& made = import_1927();
    for (const bool pool : {false, true}) {
        SCOPED_TRACE(pool);
        database->import_settings.text = "RuthBA01";
        options().into_draft_pool = pool ? 1 : 0;
        HISTORICAL_IMPORTER importer(*database);
        importer.target_league_id = made.league_id;
        ASSERT_TRUE(importer.import_player());
        ASSERT_EQ(importer.created_players().size(), 1u);
        const PLAYER* ruth = importer.created_players()[0];
        EXPECT_STREQ(ruth->historical_id.c_str(), "ruthba01");
        EXPECT_EQ(ruth->free_agent, 1);
        EXPECT_EQ(ruth->team_id, 0);
        EXPECT_EQ(ruth->draft_eligible, pool ? 1 : 0);
        EXPECT_EQ(ruth->date_of_birth.year, 1895 + 2010 - 1927);  // moved to the world's date
    }
    database->import_settings.text = "nobody01";
    HISTORICAL_IMPORTER none(*database);
    none.target_league_id = made.league_id;
    EXPECT_FALSE(none.import_player());
}

TEST(HistoricalBirthDates, AMovedBirthDateKeepsTheAgeOfTheSeason) {
    struct CASE {
        int32_t year, month, day, moved_by, experience;
        int32_t birth_year, birth_day;
    };
    const CASE cases[] = {
        {1895, 2, 6, 83, 0, 1978, 6},    // moved with the world
        {1904, 2, 29, 4, 0, 1908, 29},   // a leap year into a leap year
        {1996, 2, 29, 2, 3, 1986, 0},    // younger than 15 at today: 21 plus his 3 seasons, and no February 29
        {1904, 2, 29, 1, 0, 1989, 0},    // no February 29 in 1905: no day, no age, 21 years
    };
    CALENDAR_DATE today;
    today.set_date(1, 2010, 1);
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << " + " << c.moved_by);
        PLAYER player;
        player.experience = static_cast<int16_t>(c.experience);
        player.date_of_birth.set_date(c.month, c.year, c.day);
        move_historical_birth_year(player, c.moved_by, today);
        EXPECT_EQ(player.date_of_birth.year, c.birth_year);
        EXPECT_EQ(player.date_of_birth.day, c.birth_day);
    }
}

}  // namespace

namespace {

TEST_F(HistoricalSeasons, TheDayDriverTurnsAHistoricalLeagueThroughItsOffSeasonAndPreseason) {
    LEAGUE& made = import_1927();
    made.miss_seasons_by_history = 1;
    made.recalc_ratings_from_stats = 1;
    made.league_state = LEAGUE_STATE_PLAYOFFS;
    ASSERT_TRUE(test_support::write_file(folder + "/UniNumbers.csv", "pennohe01,1928,12\n"));
    WORLD& world = *database->world;
    world.current_date.set_date(10, 1927, 20);
    PLAYER* ruth = player("ruthba01");
    ruth->ratings.true_ratings.batting_ratings_overall = BATTING_RATINGS();
    CREATION_DAY_SERVICES services;
    WORLD_DAY day(*database, services);

    world.add_league_event(world.current_date, EVENT_OFFSEASON, made.league_id, "Offseason starts");
    day.process_league_events();
    EXPECT_EQ(made.league_state, LEAGUE_STATE_OFFSEASON);
    EXPECT_EQ(ruth->injury_is_injured, 1);  // no season of 1928, one later
    EXPECT_STREQ(ruth->club().injury_text.c_str(), "Missed Season IRL");
    EXPECT_NE(ruth->ratings.true_ratings.batting_ratings_overall, BATTING_RATINGS());  // rated anew

    world.current_date.set_date(3, 1928, 1);
    world.add_league_event(world.current_date, EVENT_PRESEASON, made.league_id, "1928 Preseason begins");
    day.process_league_events();
    EXPECT_EQ(made.historical_year, 1928);
    EXPECT_EQ(player("pennohe01")->uniform_number, 12);
    for (const char* hook : {"import_historical_rookies", "import_historical_season", "apply_missed_seasons"})
        EXPECT_EQ(services.stand_in_calls.count(hook), 0u) << hook;
}

}  // namespace

namespace {

TEST(HistoricalRatingsPass, APitcherMeetsHalfTheHittersLimitsWithTheSameTargets) {
    // The pass's own limits 250 and 50: a pitcher of 30 at-bats is above half of 50, below half of 250.
    const RATES_FILL_CHOICE pitcher = batting_rates_fill(30, 250, 50, true);
    EXPECT_EQ(pitcher.mode, RATES_FILL_ADJUST);
    EXPECT_EQ(pitcher.target, 250);
    const RATES_FILL_CHOICE hitter = batting_rates_fill(30, 250, 50, false);
    EXPECT_EQ(hitter.mode, RATES_FILL_WEAKEN);
    EXPECT_EQ(hitter.target, 150);
}

}  // namespace
