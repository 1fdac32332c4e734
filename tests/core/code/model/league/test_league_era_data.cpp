// The era data of a historical league from small fixture files: the real totals, the money rules with
// their salary tiers and media scaling, the total modifiers (the later row of a year, short rows and long
// lines skipped), the era strategy, the creation modifiers, and the yearly adjustment of the modifiers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "season_world.h"
#include "test_support.h"

namespace {

using season_test::SEASON_RECORDS;

struct ERA_WORLD {
    test_support::CUSTOM_DATA_ALIASES aliases;
    SEASON_RECORDS records;
    LEAGUE* league = nullptr;
    ERA_WORLD() {
        std::filesystem::create_directories(aliases.temp.file("database"));
        league = &records.add_league();
        records.build_structure(*league, {{2}});
        league->historical_league = 1;
        league->historical_year = 1950;
    }
    void write(const char* name, const std::string& text) {
        ASSERT_TRUE(test_support::write_file(aliases.temp.file(std::string("database/") + name), text));
    }
};

TEST(LeagueEraData, TheRealTotalsOfTheYearAndTheirRateOfHitsOnBallsInPlay) {
    ERA_WORLD w;
    w.write("era_stats.txt",
            "1949,1,1,1,1,1,1,1,1\n\n1950,5000,1300,200,40,100,500,30,700\n1950,9,9,9,9,9,9,9,9\n"
            "1951,100,30,0,0,30,0,0,70\n");
    w.league->import_historical_totals();
    EXPECT_EQ(w.league->league_totals_ab, 5000);  // the first row of the year
    EXPECT_EQ(w.league->league_totals_k, 700);
    EXPECT_EQ(w.league->league_totals_pa, 5530);
    EXPECT_DOUBLE_EQ(w.league->league_totals_babip, 1200.0 / 4200.0);
    // A year whose at-bats are all home runs and strikeouts keeps the previous rate.
    w.league->historical_year = 1951;
    w.league->import_historical_totals();
    EXPECT_EQ(w.league->league_totals_ab, 100);
    EXPECT_DOUBLE_EQ(w.league->league_totals_babip, 1200.0 / 4200.0);
    // A year without a row changes nothing.
    w.league->historical_year = 1960;
    w.league->import_historical_totals();
    EXPECT_EQ(w.league->league_totals_ab, 100);
}

TEST(LeagueEraData, MoneyRulesTakeTheTiersFromLastYearAndScaleTheMediaContractToTheSchedule) {
    struct CASE {
        const char* rows;
        int32_t games;
        int32_t top_tier;
        int32_t media;
    };
    // Year's row: cash 5,000,000, coach 20,000, minimum 6,000, the tiers (highest first), media base
    // 1,000,000, attendance 10,000, ticket $2.50. Media = round(1,000,000 x 1.2) + 5 x tier 2.
    const std::string year_row =
        "1950,x,\"$5,000,000\",20000,6000,80,70,60,50,40,30,20000,10000,1000000,10000,$2.50\n";
    const std::string last_row = "1949,x,1,1,1,800,700,600,500,400,300,200,100,1,1,1\n";
    const CASE cases[] = {
        {"only the year's row", 162, 80, 1200000 + 5 * 30},
        {"last year's tiers", 162, 800, 1200000 + 5 * 300},
        {"154 games", 154, 800, 0},
    };
    for (const CASE& c : cases) {
        ERA_WORLD w;
        const bool with_last = std::string(c.rows) != "only the year's row";
        w.write("financials.txt", (with_last ? last_row : std::string()) + year_row);
        w.league->rules_schedule_games_per_team = static_cast<int16_t>(c.games);
        w.league->rules_average_attendance = 7;
        w.league->import_historical_financials(false);
        EXPECT_EQ(w.league->rules_cash_maximum, 5000000) << c.rows;
        EXPECT_EQ(w.league->rules_average_scouting_budget, 200000) << c.rows;
        EXPECT_EQ(w.league->rules_player_salary[7], c.top_tier) << c.rows;
        EXPECT_EQ(w.league->slot_bonus_baseline, w.league->rules_player_salary[2]) << c.rows;
        EXPECT_DOUBLE_EQ(w.league->rules_average_ticket_price, 2.50) << c.rows;
        EXPECT_EQ(w.league->rules_average_attendance, 7) << c.rows;  // not asked for
        const int32_t unscaled = 1200000 + 5 * 300;
        EXPECT_EQ(w.league->rules_average_media_contract,
                  c.games == 154 ? static_cast<int32_t>(unscaled * 324.0 / 316.0 + 0.5) : c.media)
            << c.rows;
    }
}

TEST(LeagueEraData, TotalModifiersTakeTheLaterRowOfTheYearAndSkipShortRowsAndLongLines) {
    ERA_WORLD w;
    std::string full = "1950";
    for (int32_t field = 1; field <= 40; ++field) full += "," + std::to_string(1.0 + field / 100.0);
    std::string later = "1950";
    for (int32_t field = 1; field <= 40; ++field) later += ",0.5";
    const std::string too_long = "1950," + std::string(5000, '7');
    w.write("total_modifiers.txt",
            "/ a comment,1950\n" + full + "\n" + later + "\n1950,0.1,0.1\n" + too_long + "\n");
    w.league->league_totals_mod_h = 1.0;
    w.league->import_total_modifiers();
    EXPECT_DOUBLE_EQ(w.league->league_totals_mod_h, 0.5);  // the later whole row
    EXPECT_DOUBLE_EQ(w.league->engine_mod_line_dp, 0.5);
    EXPECT_DOUBLE_EQ(w.league->position_error_modifier[9], 0.5);

    // Only the first full row: its values land in their fields.
    ERA_WORLD one;
    one.write("total_modifiers.txt", full + "\n1950,0.1\n");
    one.league->import_total_modifiers();
    EXPECT_DOUBLE_EQ(one.league->league_totals_mod_h, 1.01);
    EXPECT_DOUBLE_EQ(one.league->league_totals_mod_e, 1.09);
    EXPECT_DOUBLE_EQ(one.league->engine_mod_sp_stamina, 1.10);
    EXPECT_DOUBLE_EQ(one.league->engine_mod_line_dp, 1.22);
    EXPECT_DOUBLE_EQ(one.league->position_range_modifier[1], 1.23);
    EXPECT_DOUBLE_EQ(one.league->position_error_modifier[1], 1.24);
    EXPECT_DOUBLE_EQ(one.league->position_error_modifier[9], 1.40);

    // The creation modifiers: a short row is skipped, the values stay.
    ERA_WORLD creation;
    creation.write("era_modifiers.txt", "1951,2,2,2\n1950,1.1,1.2,1.3,1.4,1.5,1.6,1.7,1.8,1.9,2.0\n");
    creation.league->player_creation_modifier_contact = 0.75;
    creation.league->import_historical_creation_modifiers(true);
    EXPECT_DOUBLE_EQ(creation.league->player_creation_modifier_contact, 0.75);
    creation.league->import_historical_creation_modifiers(false);
    EXPECT_DOUBLE_EQ(creation.league->player_creation_modifier_contact, 1.1);
    EXPECT_DOUBLE_EQ(creation.league->player_creation_modifier_fielding, 2.0);
}

TEST(LeagueEraData, TheEraStrategyFollowsTheYear) {
    struct CASE {
        int32_t year;
        int16_t rotation, closers, stealing;
    };
    const CASE cases[] = {
        {1878, 1, -2, 1}, {1900, 4, -2, 1}, {1901, 4, -2, 0}, {1992, 5, 2, -1}, {2011, 9, 9, 9}};
    for (const CASE& c : cases) {
        ERA_WORLD w;
        w.league->ai_rotation_size = w.league->ai_use_of_closers = w.league->ai_stealing_bases = 9;
        w.league->historical_year = static_cast<int16_t>(c.year);
        w.league->set_era_settings();
        EXPECT_EQ(w.league->ai_rotation_size, c.rotation) << c.year;
        EXPECT_EQ(w.league->ai_use_of_closers, c.closers) << c.year;
        EXPECT_EQ(w.league->ai_stealing_bases, c.stealing) << c.year;
    }
}

// The adjustment: a simulated league against a real row, field by field.
struct ADJUST_WORLD : ERA_WORLD {
    ADJUST_WORLD() {
        BATTING_STATS& b = league->season_batting_totals[0];
        b.ab = 5000, b.h = 1300, b.d = 260, b.t = 26, b.hr = 100, b.bb = 500, b.hp = 30, b.k = 700;
        b.pa = 5530, b.sh = 0, b.sb = 100, b.cs = 50, b.gdp = 100, b.sf = 40;
        PITCHING_STATS& p = league->season_pitching_totals;
        p.ip = 1300, p.k = 700, p.wp = 30, p.bk = 5, p.gb = 1000, p.fb = 1000;
        for (double* m :
             {&league->league_totals_mod_h, &league->league_totals_mod_d, &league->league_totals_mod_hr,
              &league->league_totals_mod_k, &league->league_totals_mod_e, &league->engine_mod_sp_stamina,
              &league->engine_mod_sac_bunt, &league->engine_mod_wild_pitch})
            *m = 1.0;
        league->engine_mod_outfield_assists = 0.1;
        league->historical_year = 1951;  // the new season; 1950 was played
    }
    // A real row of the year: the same rates as simulated, but twice the strikeouts and the wild pitches.
    void write_era(int32_t year) {
        std::string row = std::to_string(year) + ",5000,1300,260,26,100,500,30,1400";
        for (int32_t field = 9; field <= 40; ++field) row += field == 37 ? ",0.0153846" : ",0";
        write("era_stats.txt", "1900,1,1,1,1,1,1,1,1\n" + row + "\n");
        write("era_fielding.txt", "1951\n");
    }
};

TEST(LeagueEraData, TheAdjustmentScalesEachModifierByRealOverSimulatedAndKeepsWhatItCannotMeasure) {
    ADJUST_WORLD w;
    w.write_era(1950);  // no row of 1951: the last row serves
    w.league->adjust_total_modifiers(100, 50);
    EXPECT_NEAR(w.league->league_totals_mod_k, 2.0, 1e-12);  // 1400 / 5000 against 700 / 5000
    EXPECT_NEAR(w.league->league_totals_mod_h,
                1.0 * (1200.0 / 3500.0) / ((1300.0 - 100.0) / (5000.0 - 700.0 - 100.0)), 1e-12);
    EXPECT_NEAR(w.league->league_totals_mod_hr, (100.0 / 3600.0) / (100.0 / 4300.0), 1e-12);
    EXPECT_NEAR(w.league->engine_mod_wild_pitch, 0.0153846 / (30.0 / 3900.0), 1e-6);
    EXPECT_DOUBLE_EQ(w.league->engine_mod_sac_bunt, 1.0);          // no bunts simulated
    EXPECT_DOUBLE_EQ(w.league->engine_mod_outfield_assists, 0.2);  // raised to its floor
    EXPECT_DOUBLE_EQ(w.league->engine_mod_sp_stamina, 1.0);        // no games started: untouched
    EXPECT_DOUBLE_EQ(w.league->league_totals_mod_e, 1.0);          // no fielding: nothing to measure
    EXPECT_DOUBLE_EQ(w.league->league_totals_mod_d, 1.0 * (260.0 / 1300.0) / (260.0 / 1300.0));

    // Without simulated at-bats nothing changes.
    ADJUST_WORLD empty;
    empty.write_era(1951);
    empty.league->season_batting_totals[0].ab = 0;
    empty.league->adjust_total_modifiers(100, 50);
    EXPECT_DOUBLE_EQ(empty.league->league_totals_mod_k, 1.0);
    EXPECT_DOUBLE_EQ(empty.league->engine_mod_outfield_assists, 0.1);
}

TEST(LeagueEraData, AnEmptyFieldOfTheSeasonLeavesItsModifier) {
    ADJUST_WORLD w;
    w.league->engine_mod_sb_attempts = 1.5;
    w.league->engine_mod_sac_fly = 1.25;
    std::string row = "1950,5000,1300,260,26,100,500,30,1400";
    for (int32_t field = 9; field <= 40; ++field) row += ",";
    w.write("era_stats.txt", row + "\n");
    w.write("era_fielding.txt", "1951\n");
    w.league->adjust_total_modifiers(100, 50);
    EXPECT_NEAR(w.league->league_totals_mod_k, 2.0, 1e-12);  // the counts are there
    EXPECT_DOUBLE_EQ(w.league->engine_mod_wild_pitch, 1.0);
    EXPECT_DOUBLE_EQ(w.league->engine_mod_sb_attempts, 1.5);
    EXPECT_DOUBLE_EQ(w.league->engine_mod_sac_fly, 1.25);
    EXPECT_DOUBLE_EQ(w.league->engine_mod_sac_bunt, 1.0);
}

TEST(LeagueEraData, BallparksOfTheYearGoToTheParksOfTheLeaguesTeams) {
    ERA_WORLD w;
    PARK& park = w.records.add_park();
    park.type = 2;
    park.turf = 0;
    w.records.team(1)->park_id = park.park_id;
    w.records.team(1)->historical_id = "BOS";
    w.records.team(2)->historical_id = "NYA";  // no park: passed over
    std::string row = "1950,x,BOS,x,x,Fenway,x,1.2,0.8,1.0,1.4,x,x,x,35000,dx,t";
    for (int32_t k = 0; k < 14; ++k) row += "," + std::to_string(300 + k);
    w.write("era_ballparks.txt", "1949,x,BOS,x,x,Old Park\n" + row + "\n1950,x,NYA,x,x,Stadium\n");
    w.league->import_ballparks(1950);
    EXPECT_STREQ(park.name.c_str(), "Fenway");
    EXPECT_DOUBLE_EQ(park.avg_l, 1.1);
    EXPECT_DOUBLE_EQ(park.d, 0.9);
    EXPECT_DOUBLE_EQ(park.hr_r, 1.2);
    EXPECT_EQ(park.capacity, 35000);
    EXPECT_EQ(park.type, 2);  // "dx" is not "d"
    EXPECT_EQ(park.turf, 1);
    EXPECT_EQ(park.distances[0], 300);
    EXPECT_EQ(park.wall_heights[6], 313);
}

// An empty field is a value the era's data cannot give: the park, the money rules and the modifiers keep
// their own, and a money value derived from an empty one is left as well.
TEST(LeagueEraData, AnEmptyFieldKeepsTheParksAndTheLeaguesValue) {
    ERA_WORLD w;
    PARK& park = w.records.add_park();
    park.name = "Old Grounds";
    park.capacity = 31000;
    park.d = 0.95;
    park.distances[3] = 400;
    park.wall_heights[0] = 12;
    w.records.team(1)->park_id = park.park_id;
    w.records.team(1)->historical_id = "BOS";
    // Only the name and the batting factor.
    w.write("era_ballparks.txt", "1950,AL,BOS,BOS,BOS07,Fenway Park,,1.2,,,,,,,,,,,,,,,,,,,,,,,\n");
    w.league->import_ballparks(1950);
    EXPECT_STREQ(park.name.c_str(), "Fenway Park");
    EXPECT_DOUBLE_EQ(park.avg, 1.1);
    EXPECT_DOUBLE_EQ(park.d, 0.95);
    EXPECT_EQ(park.capacity, 31000);
    EXPECT_EQ(park.distances[3], 400);
    EXPECT_EQ(park.wall_heights[0], 12);

    // The money rules: the minimum salary and the tiers of the year before, the attendance; no cash
    // maximum, coach salary, media base or ticket price.
    LEAGUE& league = *w.league;
    league.rules_cash_maximum = 7;
    league.rules_average_coach_salary = 8;
    league.rules_average_scouting_budget = 80;
    league.rules_average_media_contract = 9000000;
    league.rules_average_ticket_price = 12.5;
    league.rules_schedule_games_per_team = 154;
    league.slot_bonus_baseline = 11;
    w.write("financials.txt", "1949,,,,400000,8,7,6,5,4,3,2,1,,20000,\n1950,,,,500000,,,,,,,,,,25000,\n");
    league.import_historical_financials(true);
    EXPECT_EQ(league.rules_minimum_salary, 500000);
    EXPECT_EQ(league.rules_player_salary[7], 8);
    EXPECT_EQ(league.rules_player_salary[0], 1);
    EXPECT_EQ(league.slot_bonus_baseline, 3);
    EXPECT_EQ(league.rules_average_attendance, 27500);
    EXPECT_EQ(league.rules_cash_maximum, 7);
    EXPECT_EQ(league.rules_average_coach_salary, 8);
    EXPECT_EQ(league.rules_average_scouting_budget, 80);
    EXPECT_DOUBLE_EQ(league.rules_average_ticket_price, 12.5);
    // Neither made anew nor scaled to the schedule again.
    EXPECT_EQ(league.rules_average_media_contract, 9000000);
    // A year whose tiers are empty in the row before keeps the tiers and the slot bonus base.
    league.historical_year = 1951;
    w.write("financials.txt", "1950,,,,500000,,,,,,,,,,25000,\n1951,,,,,,,,,,,,,,,\n");
    league.import_historical_financials(false);
    EXPECT_EQ(league.rules_minimum_salary, 500000);
    EXPECT_EQ(league.rules_player_salary[7], 8);
    EXPECT_EQ(league.slot_bonus_baseline, 3);

    // The modifiers: the empty ones stay.
    std::string row = "1951,0.9";
    for (int32_t field = 2; field <= 40; ++field) row += ",";
    w.write("total_modifiers.txt", row + "\n");
    league.engine_mod_line_dp = 1.3;
    league.position_error_modifier[4] = 1.2;
    league.import_total_modifiers();
    EXPECT_DOUBLE_EQ(league.league_totals_mod_h, 0.9);
    EXPECT_DOUBLE_EQ(league.engine_mod_line_dp, 1.3);
    EXPECT_DOUBLE_EQ(league.position_error_modifier[4], 1.2);
    w.write("era_modifiers.txt", "1951,,1.2,,,,,,,,\n");
    league.player_creation_modifier_contact = 0.8;
    league.import_historical_creation_modifiers(false);
    EXPECT_DOUBLE_EQ(league.player_creation_modifier_contact, 0.8);
    EXPECT_DOUBLE_EQ(league.player_creation_modifier_gap, 1.2);
}

}  // namespace
