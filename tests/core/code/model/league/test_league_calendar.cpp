// Tests of a league's calendars: the season dates, the regular season's events, the start date on its weekday
// and the off-season's events.
#include <gtest/gtest.h>

#include <vector>

#include "model/league/league.h"
#include "model/league/league_records.h"
#include "season_world.h"

namespace {

using season_test::date;
using season_test::SEASON_RECORDS;

// Gives each test a league in season 2030 with the world's date at 1 January 2030. Tests change
// rules and dates, run one planning method and read the result back from the world's event list.
// The date helper takes day, month, year.
class Calendar : public ::testing::Test {
protected:
    void SetUp() override {
        league = &records.add_league();
        records.build_structure(*league, {{2}});
        league->season_year = 2030;
        records.w().current_date = date(1, 1, 2030);
    }
    // The live events of the league of that type.
    std::vector<LEAGUE_EVENT*> events(int32_t type) {
        std::vector<LEAGUE_EVENT*> out;
        for (int32_t i = 0; i < records.w().league_events.get_count(); ++i) {
            auto* e = records.w().league_events.get_as<LEAGUE_EVENT>(i);
            // Deleted events can still be in the world's list, so they are skipped here; otherwise
            // a replanned calendar would seem to hold its events twice. The result keeps the order
            // of that list, which the tests rely on when they read the first award.
            if (e->deleted == 0 && e->league_id == league->league_id && e->type == type) out.push_back(e);
        }
        return out;
    }
    // The single live event of a type, its day checked.
    void expect_one(int32_t type, const CALENDAR_DATE& day) {
        const auto found = events(type);
        // A failed assertion leaves only this helper, which is enough to keep found[0] from being
        // read on an empty list; the calling test goes on with its next check.
        ASSERT_EQ(found.size(), 1u) << "type " << type;
        EXPECT_TRUE(found[0]->start_date.is_same_day(day))
            << "type " << type << " on " << int(found[0]->start_date.day) << "/"
            << int(found[0]->start_date.month) << "/" << found[0]->start_date.year;
    }
    SEASON_RECORDS records;
    LEAGUE* league = nullptr;
};

TEST_F(Calendar, SeasonDatesByLevel) {
    league->league_level = 3;
    // The year comes from the argument, not from the league's season, which is still 2030.
    league->set_season_dates(2031);
    EXPECT_TRUE(league->start_date.is_same_day(date(8, 4, 2031)));
    EXPECT_TRUE(league->allstar_date.is_same_day(date(7, 7, 2031)));
    // Weekdays count from Sunday as 1, so 3 is a Tuesday, the weekday of 8 April 2031.
    EXPECT_EQ(league->rules_schedule_preferred_start_day, 3);
    EXPECT_TRUE(league->draft_date.is_same_day(date(15, 6, 2031)));
    // The level and the historical flag change together, so the second set of dates belongs to the
    // pair and does not show which of the two moves which date.
    league->league_level = 6;
    league->historical_league = 1;
    league->set_season_dates(2031);
    EXPECT_TRUE(league->start_date.is_same_day(date(20, 6, 2031)));
    EXPECT_TRUE(league->draft_date.is_same_day(date(1, 11, 2031)));
    EXPECT_EQ(league->draft.league_id, league->league_id);
}

TEST_F(Calendar, RegularSeasonEvents) {
    league->rules_spring_training = 1;
    league->stats_detail = 1;
    league->rules_amateur_draft = 1;
    league->draft_date = date(15, 6, 2030);
    league->draft_pool_reveal_days = 30;
    league->rules_trading = 1;
    league->trade_deadline_date = date(31, 7, 2030);
    league->rules_expanded_roster_limit = 40;
    league->roster_expand_date = date(1, 9, 2030);
    // The last game on the schedule fixes the end of the regular season: event 13 falls on its day
    // and event 15 two days later.
    records.add_game(league->league_id, 1, 2, date(28, 9, 2030));
    league->create_season_events(true);

    // Spring training opens 30 days before the start: 1 April back to 2 March.
    expect_one(11, date(2, 3, 2030));
    expect_one(12, date(1, 4, 2030));
    // 1 April 2030 is a Monday: the first weekly award comes on 8 April.
    ASSERT_FALSE(events(30).empty());
    EXPECT_TRUE(events(30)[0]->start_date.is_same_day(date(8, 4, 2030)));
    EXPECT_TRUE(events(27)[0]->start_date.is_same_day(date(1, 5, 2030)));
    // Rookie awards are planned in step with the monthly awards, one for each.
    EXPECT_EQ(events(29).size(), events(27).size());
    expect_one(2, date(15, 6, 2030));
    // The pool appears 30 days before the draft: 15 June back to 16 May.
    expect_one(3, date(16, 5, 2030));
    expect_one(5, date(31, 7, 2030));
    expect_one(9, date(1, 9, 2030));
    expect_one(13, date(28, 9, 2030));
    expect_one(15, date(30, 9, 2030));

    // Planned again: the old events are replaced, not doubled.
    league->create_season_events(true);
    expect_one(12, date(1, 4, 2030));
    expect_one(11, date(2, 3, 2030));

    // A child league gets no draft, pool, deadline, expansion or rookie events.
    league->parent_league_id = 9;
    league->create_season_events(true);
    for (int32_t type : {2, 3, 5, 9, 29}) EXPECT_TRUE(events(type).empty()) << "type " << type;
    // The monthly awards do not depend on the league being a top one, so they remain.
    EXPECT_FALSE(events(27).empty());
}

TEST_F(Calendar, MonthlyAwardsNeedSixteenDays) {
    league->stats_detail = 1;
    // A start on 20 June leaves fewer than sixteen days of that month, so there is no award on 1
    // July, and the first one, on 1 August, covers July.
    league->start_date = date(20, 6, 2030);
    records.add_game(league->league_id, 1, 2, date(15, 9, 2030));
    league->create_season_events(true);
    ASSERT_FALSE(events(27).empty());
    EXPECT_TRUE(events(27)[0]->start_date.is_same_day(date(1, 8, 2030)));
    // Planning again without detailed statistics must also clear the awards planned by the call
    // before.
    league->stats_detail = 0;
    league->create_season_events(true);
    EXPECT_TRUE(events(27).empty());
    EXPECT_TRUE(events(30).empty());
}

TEST_F(Calendar, PassedDraftPoolDayPublishesTomorrow) {
    league->rules_amateur_draft = 1;
    league->draft_date = date(15, 6, 2030);
    league->draft_pool_reveal_days = 30;
    // The regular day would be 16 May, which has already passed on 1 June.
    records.w().current_date = date(1, 6, 2030);
    league->create_season_events(true);
    // No pool could be collected: the pool is published tomorrow.
    expect_one(3, date(2, 6, 2030));
}

TEST_F(Calendar, StartDateOnTheForcedWeekday) {
    league->season_year = 2021;
    league->preferred_start_date = date(1, 4, 2021);  // a Thursday
    league->rules_schedule_force_start_day = 1;
    // Weekday 2 is a Monday, and the search runs forward from the preferred date: Thursday 1 April
    // moves to Monday 5 April.
    league->rules_schedule_preferred_start_day = 2;
    league->apply_start_date();
    EXPECT_TRUE(league->start_date.is_same_day(date(5, 4, 2021)));

    // No weekday, or no preferred date: no endless search, the start stays.
    league->rules_schedule_preferred_start_day = 9;
    league->apply_start_date();
    EXPECT_TRUE(league->start_date.is_same_day(date(1, 4, 2021)));
    league->rules_schedule_preferred_start_day = 2;
    // The step before left the start on 1 April, and without a preferred date that value has to
    // stand, so the order of these steps matters.
    league->preferred_start_date = CALENDAR_DATE();
    league->apply_start_date();
    EXPECT_TRUE(league->start_date.is_same_day(date(1, 4, 2021)));
}

TEST_F(Calendar, PreseasonMovesTheSpringTrainingEvent) {
    league->league_state = 0;
    league->preferred_start_date = date(10, 4, 2030);
    // An event planned for the former start on 1 April. The new start on 10 April puts it on 11
    // March, again 30 days ahead, and the check for a single event proves that the old one is
    // gone.
    records.w().add_league_event(date(2, 3, 2030), 11, league->league_id, "old");
    league->apply_start_date();
    expect_one(11, date(11, 3, 2030));
}

TEST_F(Calendar, OffseasonOfATopLevelLeague) {
    league->rules_financials = 1;
    league->rules_fa_minimum_years = 6;
    league->rules_salary_arbitration_minimum_years = 3;
    league->rules_rule_5 = 1;
    league->rules_spring_training = 1;
    league->rule_5_draft_date = date(1, 12, 2028);
    league->preferred_start_date = date(1, 4, 2030);
    records.w().current_date = date(1, 10, 2030);
    league->league_state = 3;
    league->create_offseason_events();

    // Days after 1 October, paired by index with the event types below: 25 days give 26 October
    // for type 17, and 49 days give 19 November for type 19. A new pair also needs the loop's
    // bound of 10 raised.
    const int32_t days[] = {1, 11, 12, 13, 14, 15, 22, 25, 45, 49};
    const int32_t types[] = {16, 25, 24, 21, 23, 22, 8, 17, 18, 19};
    for (int32_t i = 0; i < 10; ++i) {
        CALENDAR_DATE day = date(1, 10, 2030);
        day.add_days(days[i]);
        expect_one(types[i], day);
    }
    EXPECT_STREQ(events(16)[0]->name.c_str(), "Playoffs are over, the Offseason starts");
    // The rule 5 date of two seasons ago: this year's date is passed too.
    expect_one(4, date(1, 12, 2030));
    // The event keeps this winter's day while the league's stored date has already moved on to the
    // next one.
    EXPECT_TRUE(league->rule_5_draft_date.is_same_day(date(1, 12, 2031)));
    // The new season starts one year after the preferred date, and the spring event below follows
    // that new start.
    EXPECT_TRUE(league->start_date.is_same_day(date(1, 4, 2031)));
    expect_one(10, date(31, 1, 2031));
    expect_one(11, date(2, 3, 2031));
    expect_one(12, date(1, 4, 2031));
}

TEST_F(Calendar, OffseasonOfAChildLeagueWithoutPlayoffs) {
    league->parent_league_id = 5;
    league->playoffs_disabled = 1;
    records.w().current_date = date(1, 10, 2030);
    league->create_offseason_events();
    expect_one(16, date(2, 10, 2030));
    // The wording depends on whether playoffs are held, so this league's text does not mention
    // them.
    EXPECT_STREQ(events(16)[0]->name.c_str(), "Offseason starts");
    expect_one(25, date(12, 10, 2030));
    // Types 24 and 21 are not planned here, and the later events close the gap: type 23 comes 12
    // days after 1 October instead of 14, and type 22 after 13 instead of 15.
    expect_one(23, date(13, 10, 2030));
    expect_one(22, date(14, 10, 2030));
    for (int32_t type : {4, 8, 17, 18, 19, 21, 24}) EXPECT_TRUE(events(type).empty()) << "type " << type;
}

TEST_F(Calendar, AllStarDateFollowsTheStartWeekday) {
    league->season_year = 2021;
    league->start_date = date(1, 4, 2021);  // Thursday
    league->preferred_start_date = date(1, 4, 2021);
    league->rules_schedule_force_start_day = 1;
    league->rules_schedule_preferred_start_day = 2;
    league->allstar_game = 1;
    // This date already lies in the next year, so the roll-over must not add another one.
    league->allstar_date = date(13, 7, 2022);  // moved on when the teams were announced
    records.w().current_date = date(5, 10, 2021);
    league->create_offseason_events();
    EXPECT_TRUE(league->start_date.is_same_day(date(4, 4, 2022)));
    // 1 April 2022 is a Friday, so the start moves three days to Monday 4 April. The All-Star date
    // shifts by the same three days, from 13 to 16 July.
    EXPECT_TRUE(league->allstar_date.is_same_day(date(16, 7, 2022)));
}

TEST_F(Calendar, LeapDayStartsAndDraftsFindTheirDayInTheNextYear) {
    league->season_year = 2031;
    // A leap day has no counterpart in the following year, so adding one to the year alone would
    // produce a date that does not exist, both here and for the rule 5 draft.
    league->preferred_start_date = date(29, 2, 2032);
    league->rules_schedule_force_start_day = 1;
    league->rules_schedule_preferred_start_day = 2;
    league->rules_rule_5 = 1;
    league->rule_5_draft_date = date(29, 2, 2032);
    records.w().current_date = date(1, 10, 2032);
    league->season_year = 2032;
    league->create_offseason_events();
    // 2033 has no 29 February: the 28th, moved to its Monday.
    EXPECT_TRUE(league->start_date.is_same_day(date(28, 2, 2033)));
    // This asks only that a real date comes out of the leap day, not which one.
    EXPECT_TRUE(league->rule_5_draft_date.is_set());
    expect_one(12, date(28, 2, 2033));
}

}  // namespace
