// Questions about the league event calendar: the first event of a type and pending events.
#include <gtest/gtest.h>

#include "model/league/league_records.h"
#include "model/world/world.h"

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

}  // namespace
