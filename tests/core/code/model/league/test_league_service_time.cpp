// The service classes of a player under a league's rules, and the super-two ranking.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "record_world.h"

namespace {

using record_world::RECORD_WORLD;

class SERVICE_TIME : public ::testing::Test {
protected:
    void SetUp() override {
        league = &world.add_league();
        league->rules_salary_arbitration_minimum_years = 3;
        league->rules_fa_minimum_years = 6;
        league->rules_min_service_days = 172;
        league->season_year = 2010;
        league->league_state = 2;
    }
    PLAYER& player_with_years(int32_t years) {
        PLAYER& player = world.add_player();
        player.mlb_service_years = static_cast<uint8_t>(years);
        return player;
    }
    // A member of the class one year short of arbitration with a season line in the league.
    PLAYER& class_member(int32_t days, bool pitcher = false) {
        PLAYER& player = player_with_years(2);
        player.mlb_service_days = static_cast<int16_t>(days);
        player.mlb_service_days_this_year = 10;
        if (pitcher) {
            auto* line = new BASIC_PITCHING_STATS;
            line->year = 2010;
            line->league_id = league->league_id;
            player.lists_part().season_pitching_lines.add(line);
        } else {
            auto* line = new BASIC_BATTING_STATS;
            line->year = 2010;
            line->league_id = league->league_id;
            player.lists_part().season_batting_lines.add(line);
        }
        return player;
    }
    LEAGUE_EVENT& add_event(int32_t type, int32_t month, int32_t day) {
        auto* event = new LEAGUE_EVENT;
        event->league_id = league->league_id;
        event->type = type;
        event->start_date.set_date(month, 2010, day);
        world.calendar.league_events.add(event);
        return *event;
    }

    RECORD_WORLD world;
    LEAGUE* league = nullptr;
};

TEST_F(SERVICE_TIME, ClassesByServiceYears) {
    struct CASE {
        int32_t arbitration, free_agency, years;
        bool pre_arbitration, arbitration_eligible, free_agency_service;
    };
    const CASE cases[] = {
        {3, 6, 0, true, false, false},  {3, 6, 2, true, false, false},  {3, 6, 3, false, true, false},
        {3, 6, 5, false, true, false},  {3, 6, 6, false, false, true},  {0, 6, 5, true, false, false},
        {0, 6, 6, false, false, true},  {3, 0, 1, false, false, false}, {3, 0, 9, false, false, false},
        {0, 0, 9, false, false, false},
    };
    for (const CASE& c : cases) {
        league->rules_salary_arbitration_minimum_years = static_cast<int16_t>(c.arbitration);
        league->rules_fa_minimum_years = static_cast<int16_t>(c.free_agency);
        const int32_t id = player_with_years(c.years).id;
        EXPECT_EQ(league->is_pre_arbitration_player(id), c.pre_arbitration)
            << c.arbitration << c.free_agency << c.years;
        EXPECT_EQ(league->is_arbitration_eligible(id), c.arbitration_eligible)
            << c.arbitration << c.free_agency << c.years;
        EXPECT_EQ(league->has_free_agency_service(id), c.free_agency_service)
            << c.arbitration << c.free_agency << c.years;
        if (c.free_agency == 0) {
            EXPECT_FALSE(league->reaches_free_agency_this_season(id));
        }
    }
    EXPECT_FALSE(league->is_pre_arbitration_player(999));
    EXPECT_FALSE(league->is_arbitration_eligible(999));
    EXPECT_FALSE(league->has_free_agency_service(999));
    EXPECT_FALSE(league->reaches_free_agency_this_season(999));
    EXPECT_FALSE(league->is_super_two_player(999, true));
}

TEST_F(SERVICE_TIME, SuperTwoTakesTheTopSeventeenPercentAndTheirTies) {
    // 30 members: cut = round(5.1) = 5. Days 100, 99, ..., with positions 5..7 tied at 95.
    std::vector<int32_t> ids;
    const int32_t days[] = {100, 99, 98, 97, 96, 95, 95, 95, 94, 93, 92, 91, 90, 89, 88,
                            87,  86, 85, 84, 83, 82, 81, 80, 79, 78, 77, 76, 75, 74, 73};
    for (int32_t i = 0; i < 30; ++i) ids.push_back(class_member(days[29 - i], i % 2 == 0).id);
    // Not members: no days this year, no line of the season, another league's line, another class.
    PLAYER& idle = class_member(200);
    idle.mlb_service_days_this_year = 0;
    PLAYER& no_line = player_with_years(2);
    no_line.mlb_service_days = 200;
    no_line.mlb_service_days_this_year = 5;
    PLAYER& elsewhere = class_member(200);
    elsewhere.lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(0)->league_id = 9;
    PLAYER& older = class_member(200);
    older.mlb_service_years = 3;

    for (int32_t i = 0; i < 30; ++i) {
        const bool qualifies = days[29 - i] >= 95;
        EXPECT_EQ(league->is_super_two_player(ids[static_cast<size_t>(i)], true), qualifies) << days[29 - i];
    }
    for (const PLAYER* outsider : {&idle, &no_line, &elsewhere, &older})
        EXPECT_FALSE(league->is_super_two_player(outsider->id, true)) << outsider->id;

    // Unforced only in the off-season while the free-agency filing is to come.
    const int32_t best = ids[29];
    EXPECT_FALSE(league->is_super_two_player(best, false));
    league->league_state = 4;
    EXPECT_FALSE(league->is_super_two_player(best, false));
    LEAGUE_EVENT& filing = add_event(17, 6, 2);
    EXPECT_TRUE(league->is_super_two_player(best, false));
    EXPECT_TRUE(league->is_arbitration_eligible(best));
    EXPECT_FALSE(league->is_arbitration_eligible(ids[0]));
    filing.event_over = 1;
    EXPECT_FALSE(league->is_super_two_player(best, false));
}

TEST_F(SERVICE_TIME, SuperTwoRanksAnewWhenServiceTimeChanges) {
    std::vector<PLAYER*> members;
    for (int32_t i = 0; i < 10; ++i) members.push_back(&class_member(100 + i));
    // cut = round(1.7) = 2: days 109, 108, 107 qualify.
    EXPECT_TRUE(league->is_super_two_player(members[7]->id, true));
    EXPECT_FALSE(league->is_super_two_player(members[6]->id, true));
    members[6]->mlb_service_days = 150;
    note_service_time_changed();
    EXPECT_TRUE(league->is_super_two_player(members[6]->id, true));
    EXPECT_FALSE(league->is_super_two_player(members[7]->id, true));
    // A new day ranks anew too.
    members[5]->mlb_service_days = 160;
    world.calendar.current_date.add_days(1);
    EXPECT_TRUE(league->is_super_two_player(members[5]->id, true));
    EXPECT_FALSE(league->is_super_two_player(members[8]->id, true));
    // An empty class qualifies nobody.
    league->rules_salary_arbitration_minimum_years = 5;
    EXPECT_FALSE(league->is_super_two_player(members[5]->id, true));
}

TEST_F(SERVICE_TIME, SuperTwoWithAnActiveListCountsThePlayersOffItAsTheWholeWalkDoes) {
    // Six listed members (100..105 days) and two retired players off the list: one retired this season
    // with his days kept (110), one with no days this year (120) who is not in the class yet.
    std::vector<PLAYER*> members;
    for (int32_t i = 0; i < 6; ++i) members.push_back(&class_member(100 + i));
    PLAYER& retired_kept = class_member(110);
    PLAYER& retired_idle = class_member(120);
    retired_idle.mlb_service_days_this_year = 0;
    for (PLAYER* off : {&retired_kept, &retired_idle}) off->retired = 1;
    PTRARRAY active{0, 0};
    for (PLAYER* member : members) active.add(member);
    world.active_list = &active;
    const int32_t other_team = 7;

    struct STEP {
        const char* what;
        std::function<void()> change;
        std::vector<const PLAYER*> qualifying;
    };
    const STEP steps[] = {
        // 7 in the class: cut = round(1.19) = 1.
        {"the first ranking", [] {}, {&retired_kept, members[5]}},
        {"a retired player still in an organisation gets service time",
         [&] {
             retired_idle.mlb_service_days_this_year = 5;
             retired_idle.mlb_service_days = 130;
             note_service_time_changed();
         },
         {&retired_idle, &retired_kept}},
        {"a listed player's service on a new day",
         [&] {
             members[4]->mlb_service_days = 140;
             note_service_time_changed(true);
             world.calendar.current_date.add_days(1);
         },
         {members[4], &retired_idle}},
        {"retired in mid-season with his days, off the list at the day's end",
         [&] {
             members[4]->retired = 1;
             active.remove_at(4);
             world.calendar.current_date.add_days(1);
         },
         {members[4], &retired_idle}},
        {"released",
         [&] {
             members[5]->free_agent = 1;
             members[5]->team_id = 0;
             world.calendar.current_date.add_days(1);
         },
         {members[4], &retired_idle}},
        {"traded within the league (a second season line), the list holding him twice",
         [&] {
             auto* line = new BASIC_BATTING_STATS;
             line->year = 2010;
             line->league_id = league->league_id;
             line->team_id = other_team;
             members[3]->lists_part().season_batting_lines.add(line);
             members[3]->mlb_service_days = 135;
             active.add(members[3]);
             note_service_time_changed(true);
         },
         {members[4], members[3]}},
        {"a new season: no days this year and no line of it yet",
         [&] {
             for (int32_t i = 0; i < world.players()->get_count(); ++i)
                 world.players()->get_as<PLAYER>(i)->mlb_service_days_this_year = 0;
             league->season_year = 2011;
             world.calendar.current_date.add_days(1);
         },
         {}},
        {"the new season's first line and day",
         [&] {
             auto* line = new BASIC_PITCHING_STATS;
             line->year = 2011;
             line->league_id = league->league_id;
             retired_kept.lists_part().season_pitching_lines.add(line);
             retired_kept.mlb_service_days_this_year = 1;
             note_service_time_changed();
         },
         {&retired_kept}},
    };
    for (const STEP& step : steps) {
        step.change();
        for (int32_t i = 0; i < world.players()->get_count(); ++i) {
            const PLAYER* player = world.players()->get_as<PLAYER>(i);
            const bool expected =
                std::find(step.qualifying.begin(), step.qualifying.end(), player) != step.qualifying.end();
            EXPECT_EQ(league->is_super_two_player(player->id, true), expected)
                << step.what << ": " << player->id;
        }
    }
    world.active_list = nullptr;
}

TEST_F(SERVICE_TIME, ReachingFreeAgencyNeedsTheDaysBeforeTheSeasonEnds) {
    // 5 of 6 years, 100 days, 20 this year: needed 72, room 152.
    PLAYER& player = player_with_years(5);
    player.mlb_service_days = 100;
    player.mlb_service_days_this_year = 20;
    EXPECT_FALSE(league->reaches_free_agency_this_season(player.id));  // no season end
    LEAGUE_EVENT& season_end = add_event(13, 8, 12);                   // 72 days after 1 June
    EXPECT_TRUE(league->reaches_free_agency_this_season(player.id));
    season_end.start_date.set_date(8, 2010, 11);  // 71 days
    EXPECT_FALSE(league->reaches_free_agency_this_season(player.id));
    season_end.start_date.set_date(9, 2010, 30);
    player.mlb_service_days_this_year = 101;  // room 71 < 72
    EXPECT_FALSE(league->reaches_free_agency_this_season(player.id));
    player.mlb_service_days_this_year = 20;
    league->league_state = 3;
    EXPECT_FALSE(league->reaches_free_agency_this_season(player.id));
    league->league_state = 2;
    EXPECT_TRUE(league->reaches_free_agency_this_season(player.id));
    EXPECT_TRUE(league->reaches_free_agency_this_season(player_with_years(6).id));
    EXPECT_FALSE(league->reaches_free_agency_this_season(player_with_years(4).id));
    league->rules_min_service_days = 0;
    EXPECT_FALSE(league->reaches_free_agency_this_season(player.id));
}

// A team of nation 1 whose roster holds `count` players, the first `foreign` of them from nation 2.
TEAM& team_with_roster(RECORD_WORLD& world, int32_t count, int32_t foreign, int32_t foreign_pitchers = 0) {
    TEAM& team = world.add_team();
    team.nation_id = 1;
    for (int32_t i = 0; i < count; ++i) {
        PLAYER& player = world.add_player();
        player.nation_id = i < foreign ? 2 : 1;
        player.position = i < foreign_pitchers ? 1 : 6;
        team.roster[i] = player.id;
        team.active_roster[i] = player.id;
    }
    return team;
}

TEST_F(SERVICE_TIME, ForeignersPerTwentyFivePlayersOnTheRoster) {
    league->nation_id = 1;
    league->foreign_limit_by_team_nation = 1;
    league->rules_foreigner_limit = 3;
    PLAYER& foreigner = world.add_player();
    foreigner.nation_id = 2;
    foreigner.position = 6;
    PLAYER& native = world.add_player();
    native.nation_id = 1;
    struct CASE {
        int32_t roster, foreign;
        bool accepted;
    };
    // 40 players: c = 2, room for 6; 24 players: c = 1, room for 3.
    const CASE cases[] = {{40, 5, true}, {40, 6, false}, {24, 2, true}, {24, 3, false}};
    for (const CASE& c : cases) {
        const TEAM& team = team_with_roster(world, c.roster, c.foreign);
        EXPECT_EQ(league->is_player_eligible(foreigner.id, team.team_id, true), c.accepted)
            << c.roster << " " << c.foreign;
        EXPECT_TRUE(league->is_player_eligible(foreigner.id, team.team_id, false));
        EXPECT_TRUE(league->is_player_eligible(native.id, team.team_id, true));
    }
    // The separate pitcher and hitter limits: 2 foreign pitchers already, limit 2.
    league->rules_foreigner_pitcher_limit = 2;
    league->rules_foreigner_hitter_limit = 1;
    const TEAM& team = team_with_roster(world, 24, 2, 2);
    PLAYER& foreign_pitcher = world.add_player();
    foreign_pitcher.nation_id = 2;
    foreign_pitcher.position = 1;
    EXPECT_FALSE(league->is_player_eligible(foreign_pitcher.id, team.team_id, true));
    EXPECT_TRUE(league->is_player_eligible(foreigner.id, team.team_id, true));
}

TEST_F(SERVICE_TIME, NoForeignersAndAgeLimits) {
    league->nation_id = 1;
    league->rules_foreigner_limit = -1;
    PLAYER& foreigner = world.add_player();
    foreigner.nation_id = 2;
    PLAYER& native = world.add_player();
    native.nation_id = 1;
    native.age = 20;
    TEAM& team = world.add_team();
    team.nation_id = 2;
    // By the league's nation: refused with or without a team.
    league->foreign_limit_by_team_nation = 0;
    EXPECT_FALSE(league->is_player_eligible(foreigner.id, 0, true));
    EXPECT_FALSE(league->is_player_eligible(foreigner.id, team.team_id, false));
    // By the team's nation: only a team tells.
    league->foreign_limit_by_team_nation = 1;
    EXPECT_TRUE(league->is_player_eligible(foreigner.id, 0, true));
    EXPECT_TRUE(league->is_player_eligible(foreigner.id, team.team_id, true));
    EXPECT_FALSE(league->is_player_eligible(native.id, team.team_id, true));
    // Age limits hold at their ends; 0 is no limit.
    league->rules_foreigner_limit = 0;
    league->age_minimum = 20;
    league->age_maximum = 20;
    EXPECT_TRUE(league->is_player_eligible(native.id, 0, false));
    native.age = 21;
    EXPECT_FALSE(league->is_player_eligible(native.id, 0, false));
    native.age = 19;
    EXPECT_FALSE(league->is_player_eligible(native.id, 0, false));
    league->age_minimum = 0;
    EXPECT_TRUE(league->is_player_eligible(native.id, 0, false));
    EXPECT_FALSE(league->is_player_eligible(999, 0, false));
}

TEST_F(SERVICE_TIME, ActiveRosterForeignersAgainstTheLimitsAsTheyStand) {
    league->nation_id = 1;
    league->foreign_limit_by_team_nation = 1;
    league->rules_foreigner_limit = 3;
    // No scaling: 40 active players with 4 foreigners exceed a limit of 3.
    EXPECT_FALSE(league->active_roster_meets_foreigner_limits(team_with_roster(world, 40, 4).team_id));
    EXPECT_TRUE(league->active_roster_meets_foreigner_limits(team_with_roster(world, 40, 3).team_id));
    league->rules_foreigner_pitcher_limit = 1;
    EXPECT_FALSE(league->active_roster_meets_foreigner_limits(team_with_roster(world, 25, 2, 2).team_id));
    league->rules_foreigner_hitter_limit = 1;
    EXPECT_FALSE(league->active_roster_meets_foreigner_limits(team_with_roster(world, 25, 3, 1).team_id));
    EXPECT_TRUE(league->active_roster_meets_foreigner_limits(team_with_roster(world, 25, 2, 1).team_id));
    // Without a limit, or without a team, nothing is exceeded.
    EXPECT_TRUE(league->active_roster_meets_foreigner_limits(0));
    league->rules_foreigner_limit = 0;
    EXPECT_TRUE(league->active_roster_meets_foreigner_limits(team_with_roster(world, 25, 25, 10).team_id));
}

}  // namespace
