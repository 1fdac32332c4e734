// The daily upkeep and the league events: who develops on which weekday, the re-rating days, the leagues
// that wait for their inaugural draft, the computer's team work in a random order, the draft pick signing
// deadline, the free agents, new schedule and contract roll-over of the off-season and the teams' scouting
// budgets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "day_world.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "simulation/day/day_services.h"
#include "recording_day_services.h"
#include "simulation/day/world_day.h"

namespace {

using day_world::date;
using day_world::DAY_WORLD;
using day_world::RECORDING_DAY_SERVICES;

class DayUpkeep : public ::testing::Test {
protected:
    // Keeps the first n players of the active list.
    void keep_active(int32_t n) {
        DATABASE_COLLECTION& active = w.database->active_players;
        while (active.get_count() > n) active.remove_at(active.get_count() - 1);
    }
    // The list positions of the players developed today.
    std::vector<int32_t> developed_positions() const {
        std::vector<int32_t> positions;
        const DATABASE_COLLECTION& active = w.database->active_players;
        for (const int32_t id : services.developed) {
            for (int32_t i = 0; i < active.get_count(); ++i)
                if (active.get_as<PLAYER>(i)->id == id) positions.push_back(i);
        }
        return positions;
    }
    static std::vector<int32_t> range(int32_t first, int32_t last) {
        std::vector<int32_t> values;
        for (int32_t i = first; i <= last; ++i) values.push_back(i);
        return values;
    }

    DAY_WORLD w{14, 3};
    RECORDING_DAY_SERVICES services{*w.database};
    WORLD_DAY day{*w.database, services};
};

TEST_F(DayUpkeep, EachWeekdayDevelopsItsSeventhOfTheActivePlayers) {
    // 7 April 2030 is a Sunday.
    const struct {
        int32_t players;
        int32_t day;
        std::vector<int32_t> positions;
    } cases[] = {
        {20, 7, range(0, 1)},  {20, 8, range(2, 3)},  {20, 12, range(10, 11)}, {20, 13, range(12, 19)},
        {5, 7, {}},            {5, 12, {}},           {5, 13, range(0, 4)},
    };
    for (const auto& c : cases) {
        keep_active(c.players);
        w.world().current_date = date(c.day, 4, 2030);
        services.developed.clear();
        day.daily_player_update();
        EXPECT_EQ(developed_positions(), c.positions) << c.players << " players, April " << c.day;
    }
}

TEST_F(DayUpkeep, WithoutDevelopmentTheFirstAndTheFifteenthStillReRate) {
    keep_active(20);
    w.world().player_development_disabled = 1;
    for (const int32_t d : {1, 2, 15, 16}) {
        w.world().current_date = date(d, 4, 2030);
        services.developed.clear();
        services.rerated.clear();
        day.daily_player_update();
        EXPECT_TRUE(services.developed.empty()) << d;
        EXPECT_EQ(services.rerated.size(), d == 1 || d == 15 ? 20u : 0u) << d;
    }
}

TEST_F(DayUpkeep, EveryActivePlayersValuesAreRecomputedEachDay) {
    // The real services: a value block gone stale overnight is whole again after the daily pass, on a
    // plain day and on a re-rating day alike.
    keep_active(6);
    w.world().player_development_disabled = 1;
    DAY_SERVICES real;
    WORLD_DAY real_day{*w.database, real};
    for (const int32_t d : {2, 15}) {
        w.world().current_date = date(d, 4, 2030);
        DATABASE_COLLECTION& active = w.database->active_players;
        std::vector<int16_t> expected;
        for (int32_t i = 0; i < active.get_count(); ++i) {
            PLAYER& player = *active.get_as<PLAYER>(i);
            player.compute_values(nullptr, nullptr, false, false);
            expected.push_back(player.values.overall_value);
            player.values.overall_value = 0;
            player.values.talent_value = 0;
        }
        real_day.daily_player_update();
        for (int32_t i = 0; i < active.get_count(); ++i) {
            const PLAYER& player = *active.get_as<PLAYER>(i);
            EXPECT_GT(player.values.talent_value, 0) << "April " << d << ", player " << player.id;
            if (d != 15) EXPECT_EQ(player.values.overall_value, expected[static_cast<size_t>(i)]) << player.id;
            else EXPECT_GT(player.values.overall_value, 0) << player.id;
        }
    }
}

TEST_F(DayUpkeep, ALeagueWaitingForItsInauguralDraftGetsNoDailyTransactionsOrUpdate) {
    w.league->next_draft_type = 1;
    day.daily_league_transactions();
    day.daily_league_update();
    EXPECT_EQ(services.count("waiver claims"), 0);
    EXPECT_EQ(services.count("league update"), 0);
    w.league->next_draft_type = 2;
    day.daily_league_transactions();
    day.daily_league_update();
    EXPECT_EQ(services.count("waiver claims"), 1);
    EXPECT_EQ(services.count("league update"), 1);
}

TEST_F(DayUpkeep, TheComputersTeamWorkVisitsEveryTeamOnceInARandomOrder) {
    w.database->get_team(3)->inactive = 1;
    day.daily_ai_team_management();
    std::vector<int32_t> visited = services.team_work;
    std::vector<int32_t> sorted = visited;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int32_t> expected = range(1, 14);
    expected.erase(expected.begin() + 2);
    EXPECT_EQ(sorted, expected);
    EXPECT_NE(visited, expected);  // not the list order
}

// The day's transaction lines go with their buffers, of a team the computer works and of one it does not.
TEST_F(DayUpkeep, TheComputersTeamWorkLetsGoOfTheDaysTransactionTexts) {
    w.database->get_team(3)->inactive = 1;
    const std::string busy_day(4000, 'x');
    for (int32_t id : {1, 3})
        for (ZIRK_STRING& text : w.database->get_team(id)->transaction_texts) text.assign(busy_day.c_str());
    day.daily_ai_team_management();
    for (int32_t id : {1, 3}) {
        for (const ZIRK_STRING& text : w.database->get_team(id)->transaction_texts) {
            EXPECT_FALSE(text.is_allocated()) << "team " << id;
            EXPECT_STREQ(text.c_str(), "");
        }
    }
}

// A team file imported yesterday kept its texts from being logged twice on that day; the new day lets
// the next file's texts be logged, and empties the two texts of the team's own logs.
TEST_F(DayUpkeep, TheTeamsUpkeepStartsTheDaysTextsAndImportMarkAfresh) {
    TEAM& team = *w.database->get_team(1);
    team.team_file_imported = 1;
    for (ZIRK_STRING& text : team.transaction_texts) text.assign("Released SS Somebody.\n");
    day.daily_team_upkeep();
    EXPECT_EQ(team.team_file_imported, 0);
    EXPECT_STREQ(team.transaction_texts[0].c_str(), "");
    EXPECT_STREQ(team.transaction_texts[1].c_str(), "");
}

TEST_F(DayUpkeep, TheSigningDeadlineRunsOnceAndAFeederLeagueCreatesItsFreeAgentsTwice) {
    w.world().current_date = date(15, 8, 2030);
    w.world().add_league_event(date(15, 8, 2030), EVENT_DRAFT_PICK_SIGNING_DEADLINE, 1, "Deadline");
    day.process_end_of_day_events();
    day.process_end_of_day_events();
    EXPECT_EQ(services.count("sign picks"), 1);
    EXPECT_EQ(w.world().league_events.get_as<LEAGUE_EVENT>(0)->event_over, 1);

    // The off-season's free agents: a top league without an amateur draft
    // once, a feeder league twice, a league with an amateur draft none.
    const struct {
        int32_t feeding_league_id;
        uint8_t amateur_draft;
        int32_t free_agent_runs;
    } cases[] = {{0, 0, 1}, {5, 0, 2}, {0, 1, 0}};
    for (const auto& c : cases) {
        w.league->feeding_league_id = c.feeding_league_id;
        w.league->rules_amateur_draft = c.amateur_draft;
        w.league->league_state = LEAGUE_STATE_PLAYOFFS;
        w.world().delete_league_events(1, EVENT_OFFSEASON);
        w.world().add_league_event(w.world().current_date, EVENT_OFFSEASON, 1, "Offseason starts");
        services.calls.clear();
        day.process_end_of_day_events();  // nothing at the end of the day
        EXPECT_EQ(w.league->league_state, LEAGUE_STATE_PLAYOFFS);
        day.process_league_events();
        EXPECT_EQ(w.league->league_state, LEAGUE_STATE_OFFSEASON);
        EXPECT_EQ(services.count("free agents"), c.free_agent_runs) << c.feeding_league_id;
    }
}

// The off-season start makes a new schedule for a league that gained teams during the season and clears
// the mark; a changed schedule length waits for the preseason. A top league with money but without free
// agency rolls its contracts over as the season closes; with free agency, or without money, it waits for
// its filing day.
TEST_F(DayUpkeep, TheOffseasonRemakesTheScheduleOfNewTeamsAndRollsOverALeagueWithoutFreeAgency) {
    const struct {
        const char* what;
        uint8_t new_teams;
        uint8_t length_changed;
        uint8_t fa_years;
        uint8_t financials;
        bool schedule_made;
        bool rolled_over;
    } cases[] = {
        {"new teams", 1, 0, 6, 1, true, false},
        {"a changed length only", 0, 1, 6, 1, false, false},
        {"no free agency", 0, 0, 0, 1, false, true},
        {"no free agency, no money", 0, 0, 0, 0, false, false},
    };
    for (const auto& c : cases) {
        DAY_WORLD world{8, 2};
        RECORDING_DAY_SERVICES recorded{*world.database};
        WORLD_DAY offseason{*world.database, recorded};
        LEAGUE& league = *world.league;
        league.evolution_season_done = c.new_teams;
        league.schedule_needs_rebuild = c.length_changed;
        league.rules_fa_minimum_years = c.fa_years;
        league.rules_financials = c.financials;
        league.contract_renewals_done = 0;
        league.league_state = LEAGUE_STATE_PLAYOFFS;
        world.world().add_league_event(world.world().current_date, EVENT_OFFSEASON, 1, "Offseason starts");
        const int32_t games_before = world.world().scheduled_games.get_count();
        offseason.process_league_events();
        ASSERT_EQ(league.league_state, LEAGUE_STATE_OFFSEASON) << c.what;
        EXPECT_EQ(world.world().scheduled_games.get_count() > games_before, c.schedule_made) << c.what;
        EXPECT_EQ(league.evolution_season_done, 0) << c.what;
        EXPECT_EQ(league.schedule_needs_rebuild, c.length_changed) << c.what;
        EXPECT_EQ(league.contract_renewals_done, c.rolled_over ? 1 : 0) << c.what;
        // The roll-over belongs to the season's close itself, before the free agents and the offers.
        league.contract_renewals_done = 0;
        DAY_SERVICES closing;
        closing.close_season(*world.database, league);
        EXPECT_EQ(league.contract_renewals_done, c.rolled_over ? 1 : 0) << c.what;
    }
}

// A child league of a historical parent that imports its rookies gets free agents only while the parent
// leaves no room for ghost players.
TEST_F(DayUpkeep, AChildOfAHistoricalParentGetsFreeAgentsOnlyWithoutGhostPlayers) {
    auto* parent = new LEAGUE;
    parent->league_id = 2;
    parent->historical_league = 1;
    parent->rules_historical_import_rookies = 1;
    w.world().leagues.add(parent);
    w.league->parent_league_id = 2;
    for (const uint8_t ghosts : {uint8_t{0}, uint8_t{1}}) {
        parent->allow_ghost_players = ghosts;
        w.league->league_state = LEAGUE_STATE_PLAYOFFS;
        w.world().delete_league_events(1, EVENT_OFFSEASON);
        w.world().add_league_event(w.world().current_date, EVENT_OFFSEASON, 1, "Offseason starts");
        services.calls.clear();
        day.process_league_events();
        EXPECT_EQ(services.count("free agents"), ghosts == 0 ? 1 : 0) << int(ghosts);
    }
    w.league->parent_league_id = 0;
}

// The daily staff moves run while the world keeps a staff, by its scouting or its coaching option: they
// refresh the league's available coaches; with both options off they do nothing.
TEST_F(DayUpkeep, TheStaffMovesFollowTheWorldsStaffOptions) {
    for (int32_t i = 0; i < 3; ++i) {
        auto* coach = new COACH;
        coach->id = w.database->coaches.get_count() + 1;
        coach->age = 50;
        coach->position = COACH_OCCUPATION_MANAGER;
        coach->free_agent = 1;
        w.database->coaches.add(coach);
    }
    const struct {
        uint8_t scouting, coaching;
        int32_t listed;
    } cases[] = {{0, 0, 0}, {1, 0, 3}, {0, 1, 3}, {1, 1, 3}};
    DAY_SERVICES plain;
    for (const auto& c : cases) {
        w.world().scouting_system_enabled = c.scouting;
        w.world().coaching_system_enabled = c.coaching;
        w.league->available_staff_list.remove_all();
        plain.staff_moves(*w.league);
        EXPECT_EQ(w.league->available_staff_list.get_count(), c.listed) << int(c.scouting) << int(c.coaching);
    }
}

TEST_F(DayUpkeep, TheBudgetUpkeepSetsTheComputersScoutingBudgetsAndCapsAHumanOnlyWhenShort) {
    w.world().scouting_system_enabled = 1;
    w.league->rules_financials = 1;
    w.league->rules_average_scouting_budget = 2000000;
    w.league->money_round_step = 100000;
    TEAM& rich = *w.database->get_team(1);
    TEAM& poor = *w.database->get_team(2);
    TEAM& human = *w.database->get_team(3);
    TEAM& short_human = *w.database->get_team(4);
    rich.finances.budget = 2000000000;
    poor.finances.budget = 0;
    human.human_team = 1;
    human.finances.budget = 2000000000;
    short_human.human_team = 1;
    short_human.finances.budget = -1000000;  // overspent
    for (TEAM* team : {&human, &short_human}) team->finances.scouting_budget = 3000000;
    DAY_SERVICES plain;
    plain.update_team_budgets(*w.league);
    EXPECT_EQ(rich.finances.scouting_budget, 10000000);  // a quarter of what is left, at most five averages
    EXPECT_EQ(poor.finances.scouting_budget, 1000000);   // at least half the average
    EXPECT_EQ(rich.finances.scouting_major + rich.finances.scouting_minor + rich.finances.scouting_amateur +
                  rich.finances.scouting_international,
              100);
    EXPECT_EQ(human.finances.scouting_budget, 3000000);
    EXPECT_EQ(short_human.finances.scouting_budget, 1000000);
}

}  // namespace
