// Tests of the world finishing steps: the inaugural draft of each top league that starts with one, and the
// season dates of a newly scheduled short season.
#include <gtest/gtest.h>

#include <string>

#include "creation/world_finishing.h"
#include "database/database.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/league/sub_league.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "test_support.h"
#include "zirk/game_random.h"

namespace {

constexpr int32_t INAUGURAL_DRAFT = 1;

class WorldFinishing : public ::testing::Test {
protected:
    void SetUp() override {
        saved = gs_game_database;
        gs_game_database = &database;
        database.world = new WORLD;
        database.world->current_date.set_date(1, 2010, 1);
        zirk_srand(4);
    }
    void TearDown() override { gs_game_database = saved; }

    // A league of two teams in one division, each with that many affiliates.
    LEAGUE& add_league(const char* abbr, int32_t roster_limit, int32_t affiliates) {
        auto* league = new LEAGUE;
        league->league_id = database.world->leagues.get_count() + 1;
        league->abbr = abbr;
        league->league_level = 1;
        league->start_fantasy_draft = 1;
        league->rules_active_roster_limit = static_cast<int16_t>(roster_limit);
        auto* sub_league = new SUB_LEAGUE(1, "Only");
        auto* division = new DIVISION(1, "Only");
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        database.world->leagues.add(league);
        for (int32_t t = 0; t < 2; ++t) {
            auto* team = new TEAM(ZIRK_STRING("Town"), ZIRK_STRING("TWN"), ZIRK_STRING("Owls"));
            team->league_id = league->league_id;
            database.add_team(team);
            division->add_team_id(team->team_id);
            for (int32_t a = 0; a < affiliates; ++a) team->affiliates[a] = 900 + a;  // only counted
        }
        return *league;
    }
    int32_t inaugural_events(const LEAGUE& league) const {
        int32_t n = 0;
        for (int32_t i = 0; i < database.world->league_events.get_count(); ++i) {
            const LEAGUE_EVENT* event = database.world->league_events.get_as<LEAGUE_EVENT>(i);
            n += event != nullptr && event->league_id == league.league_id && event->type == INAUGURAL_DRAFT;
        }
        return n;
    }

    test_support::CUSTOM_DATA_ALIASES aliases;
    DATABASE database{"finishing.lg"};
    DATABASE* saved = nullptr;
};

// Rounds: the organisation size times the roster limit (25 when 0), 20 more
// when that equals the league's own limit; the event is the next day, and a
// second call adds none.
TEST_F(WorldFinishing, EachTopLeagueGetsItsInauguralDraftOnce) {
    const struct {
        const char* abbr;
        int32_t roster_limit;
        int32_t affiliates;
        int32_t rounds;
    } cases[] = {{"AAL", 25, 0, 45}, {"BBL", 0, 0, 25}, {"CCL", 25, 2, 75}};
    for (const auto& c : cases) add_league(c.abbr, c.roster_limit, c.affiliates);
    LEAGUE& child = add_league("DDL", 25, 0);
    child.parent_league_id = 1;
    LEAGUE& without = add_league("EEL", 25, 0);
    without.start_fantasy_draft = 0;
    create_inaugural_draft(database);
    create_inaugural_draft(database);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.abbr);
        LEAGUE& league = *database.world->leagues.get_as<LEAGUE>(static_cast<int32_t>(i));
        EXPECT_EQ(league.draft.rounds, c.rounds);
        EXPECT_EQ(league.draft.draft_type, DRAFT_INAUGURAL);
        EXPECT_EQ(league.next_draft_type, DRAFT_INAUGURAL);
        EXPECT_EQ(league.draft.pick_order.get_count(), 2 * c.rounds);
        ASSERT_EQ(inaugural_events(league), 1);
        const LEAGUE_EVENT* event = database.world->find_league_event(league.league_id, INAUGURAL_DRAFT);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(std::string(event->name.c_str()), std::string(c.abbr) + " Inaugural Draft");
        CALENDAR_DATE tomorrow = database.world->current_date;
        tomorrow.add_days(1);
        EXPECT_EQ(CALENDAR_DATE::get_days_difference(tomorrow, event->start_date), 0);
    }
    EXPECT_EQ(inaugural_events(child), 0);
    EXPECT_EQ(inaugural_events(without), 0);
}

// A newly scheduled league of fewer than 140 games that starts on 1 April
// has its trade deadline and roster expansion pulled into its season: the
// deadline after two thirds of its games in days, the expansion after four
// fifths; a 150-game league keeps its dates.
TEST_F(WorldFinishing, AShortSeasonPullsItsDeadlinesIn) {
    const struct {
        int32_t games;
        int32_t deadline_month, deadline_day;
        int32_t expansion_month, expansion_day;
    } cases[] = {{100, 6, 7, 6, 20}, {150, 7, 31, 9, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.games);
        LEAGUE& league = add_league("SSL", 25, 0);
        league.start_fantasy_draft = 0;
        league.new_schedule = 1;
        league.rules_schedule_games_per_team = static_cast<int16_t>(c.games);
        league.rules_trading = 1;
        league.rules_expanded_roster_limit = 40;
        league.start_date.set_date(4, 2010, 1);
        league.trade_deadline_date.set_date(7, 2010, 31);
        league.roster_expand_date.set_date(9, 2010, 1);
        create_inaugural_draft(database);
        CALENDAR_DATE deadline, expansion;
        deadline.set_date(c.deadline_month, 2010, c.deadline_day);
        expansion.set_date(c.expansion_month, 2010, c.expansion_day);
        EXPECT_EQ(CALENDAR_DATE::get_days_difference(deadline, league.trade_deadline_date), 0);
        EXPECT_EQ(CALENDAR_DATE::get_days_difference(expansion, league.roster_expand_date), 0);
        league.new_schedule = 0;
    }
}

}  // namespace
