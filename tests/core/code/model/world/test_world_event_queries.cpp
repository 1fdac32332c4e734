// Questions about the league event calendar: the first event of a type, pending events, events of today and
// of a date, a stretch in date order, marking over and deleting the chosen event.
#include <gtest/gtest.h>

#include "model/league/league_records.h"
#include "model/world/world.h"
#include "zirk/ptrarray.h"

namespace {

class WORLD_EVENTS : public ::testing::Test {
protected:
    void SetUp() override { world.current_date.set_date(6, 2010, 10); }
    LEAGUE_EVENT& add(int32_t league_id, int32_t type, int32_t month, int32_t day) {
        auto* event = new LEAGUE_EVENT;
        event->league_id = league_id;
        event->type = type;
        event->start_date.set_date(month, 2010, day);
        world.league_events.add(event);
        return *event;
    }
    WORLD world;
};

TEST_F(WORLD_EVENTS, FindTakesTheFirstOfLeagueAndTypeWhateverItsState) {
    LEAGUE_EVENT& deleted = add(2, 5, 1, 1);
    deleted.deleted = 1;
    add(2, 5, 8, 1);
    add(3, 20, 7, 13);
    EXPECT_EQ(world.find_league_event(2, 5), &deleted);
    EXPECT_EQ(world.find_league_event(0, 20), world.league_events.get_as<LEAGUE_EVENT>(2));
    EXPECT_EQ(world.find_league_event(2, 20), nullptr);
    EXPECT_EQ(WORLD().find_league_event(0, 1), nullptr);
}

TEST_F(WORLD_EVENTS, PendingMeansAfterTodayAndNeitherOverNorDeleted) {
    struct CASE {
        int32_t month, day;
        uint8_t over, deleted;
        bool pending;
    };
    const CASE cases[] = {
        {6, 10, 0, 0, false},  // today
        {6, 11, 0, 0, true},   // tomorrow
        {6, 9, 0, 0, false},   // yesterday
        {6, 11, 1, 0, false}, {6, 11, 0, 1, false}, {1, 1, 0, 0, false},
    };
    for (const CASE& c : cases) {
        WORLD calendar;
        calendar.current_date = world.current_date;
        auto* event = new LEAGUE_EVENT;
        event->league_id = 4;
        event->type = 2;
        event->start_date.set_date(c.month, 2010, c.day);
        event->event_over = c.over;
        event->deleted = c.deleted;
        calendar.league_events.add(event);
        EXPECT_EQ(calendar.has_pending_league_event(2, 4), c.pending) << c.month << "/" << c.day;
        EXPECT_EQ(calendar.has_pending_league_event(2, 0), c.pending);
        EXPECT_FALSE(calendar.has_pending_league_event(2, 5));
        EXPECT_FALSE(calendar.has_pending_league_event(26, 4));
    }
}

TEST_F(WORLD_EVENTS, AnEventLaterTodayIsNotPending) {
    LEAGUE_EVENT& event = add(1, 2, 6, 10);
    event.start_date.set_date_time(6, 2010, 10, 23, 0, 0);
    EXPECT_FALSE(world.has_pending_league_event(2, 1));
}

TEST_F(WORLD_EVENTS, TodayCountsFinishedEventsOnlyWhenAsked) {
    struct CASE {
        uint8_t over, deleted;
        bool today, with_finished;
    };
    const CASE cases[] = {{0, 0, true, true}, {1, 0, false, true}, {0, 1, false, true}, {1, 1, false, true}};
    for (const CASE& c : cases) {
        WORLD calendar;
        calendar.current_date = world.current_date;
        auto* event = new LEAGUE_EVENT;
        event->league_id = 3;
        event->type = 12;
        event->start_date = world.current_date;
        event->event_over = c.over;
        event->deleted = c.deleted;
        calendar.league_events.add(event);
        EXPECT_EQ(calendar.is_league_event_today(false, 3, 12), c.today);
        EXPECT_EQ(calendar.is_league_event_today(true, 0, 12), c.with_finished);
        EXPECT_FALSE(calendar.is_league_event_today(true, 4, 12));
        EXPECT_FALSE(calendar.is_league_event_today(true, 3, 11));
    }
    add(1, 12, 6, 11);
    EXPECT_FALSE(world.is_league_event_today(true, 1, 12));
}

TEST_F(WORLD_EVENTS, LookupsByDateSkipTheAwardsAndFindCustomEventsAndDrafts) {
    add(1, 30, 6, 10);  // player of the week: skipped by the date lookup
    LEAGUE_EVENT& deadline = add(1, 5, 6, 10);
    deadline.event_over = 1;  // any flags
    LEAGUE_EVENT& custom = add(2, 0, 6, 10);
    LEAGUE_EVENT& draft = add(2, 2, 6, 12);
    EXPECT_EQ(world.find_league_event_on(1, world.current_date), &deadline);
    EXPECT_EQ(world.find_league_event_on(0, world.current_date), &deadline);
    EXPECT_EQ(world.find_league_event_on(2, world.current_date), &custom);
    EXPECT_EQ(world.find_todays_custom_event(0), &custom);
    EXPECT_EQ(world.find_todays_custom_event(1), nullptr);
    CALENDAR_DATE draft_day;
    draft_day.set_date(6, 2010, 12);
    EXPECT_TRUE(world.has_first_year_draft_on(2, draft_day));
    EXPECT_TRUE(world.has_first_year_draft_on(0, draft_day));
    EXPECT_FALSE(world.has_first_year_draft_on(1, draft_day));
    draft.deleted = 1;
    EXPECT_FALSE(world.has_first_year_draft_on(2, draft_day));
}

TEST_F(WORLD_EVENTS, CollectTakesBothEndsInDateOrderWithoutAwardsOrDeletedEvents) {
    LEAGUE_EVENT& end = add(1, 13, 3, 31);
    add(1, 27, 3, 15);  // month award
    LEAGUE_EVENT& deleted = add(1, 9, 3, 10);
    deleted.deleted = 1;
    LEAGUE_EVENT& start = add(1, 11, 3, 1);
    LEAGUE_EVENT& over = add(1, 5, 3, 20);
    over.event_over = 1;
    LEAGUE_EVENT& custom = add(1, 0, 3, 20);
    add(1, 10, 2, 28);
    add(1, 12, 4, 1);
    add(2, 12, 3, 5);  // another league
    CALENDAR_DATE from;
    CALENDAR_DATE to;
    from.set_date(3, 2010, 1);
    to.set_date(3, 2010, 31);
    PTRARRAY list{0, 0};
    world.collect_league_events(1, from, to, list);
    ASSERT_EQ(list.get_count(), 4);
    EXPECT_EQ(list.get_as<LEAGUE_EVENT>(0), &start);
    EXPECT_EQ(list.get_as<LEAGUE_EVENT>(1), &over);  // the same day in list order
    EXPECT_EQ(list.get_as<LEAGUE_EVENT>(2), &custom);
    EXPECT_EQ(list.get_as<LEAGUE_EVENT>(3), &end);
    PTRARRAY every{0, 0};
    world.collect_league_events(0, from, to, every);
    EXPECT_EQ(every.get_count(), 5);
}

TEST_F(WORLD_EVENTS, MarkingOverTouchesTodayOnlyAndTheChosenEventIsDeletedAndOver) {
    LEAGUE_EVENT& today = add(4, 2, 6, 10);
    LEAGUE_EVENT& later = add(4, 2, 6, 20);
    LEAGUE_EVENT& other_league = add(5, 2, 6, 10);
    world.mark_league_event_over(4, 2);
    EXPECT_EQ(today.event_over, 1);
    EXPECT_EQ(later.event_over, 0);
    EXPECT_EQ(other_league.event_over, 0);
    world.mark_league_event_over(0, 2);
    EXPECT_EQ(other_league.event_over, 1);
    later.event_id = 2;
    world.delete_chosen_league_event(2);
    EXPECT_EQ(later.deleted, 1);
    EXPECT_EQ(later.event_over, 1);
    EXPECT_EQ(today.deleted, 0);
    EXPECT_FALSE(world.has_pending_league_event(2, 4));
}

TEST_F(WORLD_EVENTS, AddingReusesTheFirstDeletedSlotOrAppendsAndMarksTheHumanEvents) {
    for (int32_t i = 0; i < 6; ++i) add(1, 12, 4, 1 + i).event_id = i + 1;
    world.league_events.get_as<LEAGUE_EVENT>(3)->deleted = 1;
    world.league_events.get_as<LEAGUE_EVENT>(5)->deleted = 1;
    CALENDAR_DATE day;
    day.set_date(7, 2010, 1);
    day.hour = 9;
    world.add_league_event(day, 5, 2, "Trading deadline");
    ASSERT_EQ(world.league_events.get_count(), 6);
    const LEAGUE_EVENT& reused = *world.league_events.get_as<LEAGUE_EVENT>(3);
    EXPECT_EQ(reused.event_id, 4);
    EXPECT_EQ(reused.type, 5);
    EXPECT_EQ(reused.league_id, 2);
    EXPECT_EQ(reused.deleted, 0);
    EXPECT_STREQ(reused.name.c_str(), "Trading deadline");
    EXPECT_EQ(reused.start_date.hour, 9);  // the whole date, time included
    world.add_league_event(day, 0, 2, nullptr);
    EXPECT_EQ(world.league_events.get_count(), 6);
    EXPECT_EQ(world.league_events.get_as<LEAGUE_EVENT>(5)->event_id, 6);
    EXPECT_STREQ(world.league_events.get_as<LEAGUE_EVENT>(5)->name.c_str(), "");

    // No deleted slot: appended with the new length as its number; the drafts
    // and the protection lists wait for a human.
    const struct {
        int32_t type;
        uint8_t needs_human;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 0}, {4, 1}, {5, 0}, {6, 1}, {7, 1}, {8, 0}, {12, 0}, {30, 0}};
    for (const auto& c : cases) {
        world.add_league_event(day, c.type, 2, "x");
        const int32_t n = world.league_events.get_count();
        const LEAGUE_EVENT& added = *world.league_events.get_as<LEAGUE_EVENT>(n - 1);
        EXPECT_EQ(added.event_id, n) << c.type;
        EXPECT_EQ(added.needs_human_action, c.needs_human) << c.type;
    }
}

TEST_F(WORLD_EVENTS, DeletingByTypeTakesTheLeagueExactlyWhateverTheDateAndFlags) {
    LEAGUE_EVENT& of_league_0 = add(0, 15, 6, 1);
    LEAGUE_EVENT& of_league_3 = add(3, 15, 9, 1);
    LEAGUE_EVENT& over = add(3, 15, 1, 1);
    over.event_over = 1;
    LEAGUE_EVENT& other_type = add(3, 16, 9, 1);
    world.delete_league_events(0, 15);
    EXPECT_EQ(of_league_0.deleted, 1);
    EXPECT_EQ(of_league_3.deleted, 0);  // league 0 is not "every league" here
    world.delete_league_events(3, 15);
    EXPECT_EQ(of_league_3.deleted, 1);
    EXPECT_EQ(over.deleted, 1);
    EXPECT_EQ(other_type.deleted, 0);
    EXPECT_FALSE(world.has_pending_league_event(15, 3));
}

}  // namespace
