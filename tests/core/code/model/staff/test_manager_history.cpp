// Tests of a manager's seasons, career record, reputation, shortlists, job contacts and reminders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manager_test_support.h"
#include "model/staff/human_manager.h"
#include "model/team/team_history.h"
#include "mytools/pending_notice.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"

namespace {

using manager_test::AFFILIATE_TEAM;
using manager_test::MAJOR_LEAGUE;
using manager_test::MAJOR_TEAM;
using manager_test::MINOR_LEAGUE;
using manager_test::OTHER_TEAM;
using test_support::RECORDING_UI;

// A season record with the values the reputation reads.
struct SEASON {
    int32_t year;
    int32_t team;
    int32_t league;
    int16_t games;
    double pct;
    uint8_t position;
    // The three flags default to zero, so a row that stops after the position describes a season
    // without playoffs or a firing.
    uint8_t made_playoffs = 0;
    uint8_t won_playoffs = 0;
    uint8_t fired = 0;
};

// gtest builds a new fixture for each test, so the manager starts without seasons each time.
// add_seasons puts records straight into team_histories and bypasses get_team_history, so it
// leaves seasons_managed alone.
class ManagerHistory : public manager_test::GameDatabase {
protected:
    // Appends the seasons, oldest first.
    void add_seasons(const std::vector<SEASON>& seasons) {
        for (const SEASON& s : seasons) {
            TEAM_HISTORY* h = new TEAM_HISTORY(0);
            h->year = s.year;
            h->team_id = s.team;
            h->league_id = s.league;
            h->g = s.games;
            // Adding 0.5 before the cast rounds to the nearest win, because the cast alone cuts
            // off the fraction. 8 games at 0.9 give 7.2 and so 7 wins; a product that lands just
            // under a whole number still reaches it.
            h->w = static_cast<int16_t>(s.games * s.pct + 0.5);
            h->l = static_cast<int16_t>(s.games - h->w);
            // The percentage comes from the rounded wins, so it agrees with the record: 8 games at
            // 0.9 are stored as 7 wins and 0.875. A season of no games gets 0.0 instead of a
            // division by zero.
            h->pct = s.games > 0 ? static_cast<double>(h->w) / s.games : 0.0;
            h->position_in_division = s.position;
            h->made_playoffs = s.made_playoffs;
            h->won_playoffs = s.won_playoffs;
            h->fired = s.fired;
            manager.team_histories.add(h);
        }
    }
    HUMAN_MANAGER manager;
};

TEST_F(ManagerHistory, SeasonRecordsAreFoundOrMadeAndCountSeasonsOnce) {
    // With the last argument false this is a pure lookup: a missing season gives null, and the
    // count of 1 further down shows that the miss was not counted.
    EXPECT_EQ(manager.get_team_history(MAJOR_TEAM, 2030, false), nullptr);
    TEAM_HISTORY* first = manager.get_team_history(MAJOR_TEAM, 2030, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->year, 2030);
    EXPECT_EQ(first->team_id, MAJOR_TEAM);
    EXPECT_EQ(first->league_id, MAJOR_LEAGUE);
    EXPECT_EQ(manager.seasons_managed, 1);
    // Asking again for the same team and year returns the same object, so a record must not be
    // made twice.
    EXPECT_EQ(manager.get_team_history(MAJOR_TEAM, 2030, true), first);

    // A second team in the same season: a record, but no new season.
    TEAM_HISTORY* second = manager.get_team_history(AFFILIATE_TEAM, 2030, true);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->league_id, MINOR_LEAGUE);
    EXPECT_EQ(manager.seasons_managed, 1);
    EXPECT_EQ(manager.team_histories.get_count(), 2);

    // A new year counts even for a known team. Three records now cover two seasons, so the two
    // numbers must not be used for each other.
    manager.get_team_history(MAJOR_TEAM, 2031, true);
    EXPECT_EQ(manager.seasons_managed, 2);
    EXPECT_EQ(manager.team_histories.get_count(), 3);
}

TEST_F(ManagerHistory, CareerRecordSumsSeasonsAndFillsMissingLeagues) {
    // The league of the 2029 season is left at 0, which is how a record with a missing league
    // looks.
    add_seasons({{2028, MAJOR_TEAM, MAJOR_LEAGUE, 100, 0.6, 1},
                 {2029, AFFILIATE_TEAM, 0, 50, 0.4, 1},
                 {2030, OTHER_TEAM, MAJOR_LEAGUE, 100, 0.5, 1}});
    MANAGER_CAREER_RECORD record;
    // A leftover value is planted here to show that the call resets the record it is given instead
    // of adding to it.
    record.streak = 9;
    // League 0 selects the seasons of all leagues: 100 + 50 + 100 games, and 40 + 30 + 50 losses.
    manager.get_career_record(record, 0);
    EXPECT_EQ(record.g, 250);
    EXPECT_EQ(record.w, 60 + 20 + 50);
    EXPECT_EQ(record.l, 120);
    // The percentage is taken from the summed wins and games, 0.52, and is not the average of the
    // three seasons' percentages, which would be 0.5.
    EXPECT_DOUBLE_EQ(record.pct, 130 / 250.0);
    EXPECT_EQ(record.streak, 0);
    // The record without a league took its team's.
    EXPECT_EQ(manager.team_histories.get_as<TEAM_HISTORY>(1)->league_id, MINOR_LEAGUE);

    // Only the 2029 season matches, by the league filled in above. The same record object is
    // reused, so 50 games instead of 300 shows that the totals start again on each call.
    manager.get_career_record(record, MINOR_LEAGUE);
    EXPECT_EQ(record.g, 50);
    EXPECT_EQ(record.w, 20);
    // A league he never managed in gives an empty record, with a percentage of 0.0 although there
    // are no games to divide by.
    manager.get_career_record(record, 99);
    EXPECT_EQ(record.g, 0);
    EXPECT_DOUBLE_EQ(record.pct, 0.0);
}

TEST_F(ManagerHistory, ReputationFollowsTheRecordOfHisSeasons) {
    struct CASE {
        const char* what;
        std::vector<SEASON> seasons;
        int32_t reputation;
    };
    // Each row is a whole career, oldest season first, with the reputation expected from it.
    // Playing time matters: minor seasons of 10 and 8 games earn nothing despite good percentages,
    // while one of 140 games earns 1.
    const CASE cases[] = {
        {"no seasons", {}, 0},
        {"two major seasons at .600, fourth",
         {{2029, MAJOR_TEAM, MAJOR_LEAGUE, 100, 0.6, 4}, {2030, MAJOR_TEAM, MAJOR_LEAGUE, 100, 0.6, 4}},
         7},
        {"short minor seasons only",
         {{2029, AFFILIATE_TEAM, MINOR_LEAGUE, 10, 0.7, 1}, {2030, AFFILIATE_TEAM, MINOR_LEAGUE, 8, 0.9, 1}},
         0},
        {"one full minor season", {{2030, AFFILIATE_TEAM, MINOR_LEAGUE, 140, 0.7, 1}}, 1},
        {"the level factor applies to the running total",
         {{2029, AFFILIATE_TEAM, MINOR_LEAGUE, 140, 0.6, 4}, {2030, MAJOR_TEAM, MAJOR_LEAGUE, 100, 0.7, 4}},
         6},
        {"won the playoffs, then fired", {{2030, MAJOR_TEAM, MAJOR_LEAGUE, 100, 0.45, 1, 1, 1, 1}}, 6},
        {"five established seasons",
         {{2026, MAJOR_TEAM, MAJOR_LEAGUE, 100, 0.5, 1},
          {2027, MAJOR_TEAM, MAJOR_LEAGUE, 100, 0.5, 1},
          {2028, MAJOR_TEAM, MAJOR_LEAGUE, 100, 0.5, 1},
          {2029, MAJOR_TEAM, MAJOR_LEAGUE, 100, 0.5, 1},
          {2030, MAJOR_TEAM, MAJOR_LEAGUE, 100, 0.5, 1}},
         7},
        {"five losing seasons",
         {{2026, MAJOR_TEAM, MAJOR_LEAGUE, 100, 0.3, 5},
          {2027, MAJOR_TEAM, MAJOR_LEAGUE, 100, 0.3, 5},
          {2028, MAJOR_TEAM, MAJOR_LEAGUE, 100, 0.3, 5},
          {2029, MAJOR_TEAM, MAJOR_LEAGUE, 100, 0.3, 5},
          {2030, MAJOR_TEAM, MAJOR_LEAGUE, 100, 0.3, 5, 0, 0, 1}},
         3},
    };
    for (const CASE& c : cases) {
        // The manager is shared by the cases, so the seasons of the previous row must go first or
        // they would count towards this one.
        manager.team_histories.clear();
        add_seasons(c.seasons);
        EXPECT_EQ(manager.get_reputation(), c.reputation) << c.what;
    }
}

TEST_F(ManagerHistory, LeagueHistoryQueries) {
    // The two records of 2030 are one season split between two teams of the same league. It counts
    // once, so three major league records make two seasons, and the year spent in the minor league
    // is not counted in between.
    add_seasons({{2028, MAJOR_TEAM, MAJOR_LEAGUE, 100, 0.5, 1},
                 {2029, AFFILIATE_TEAM, MINOR_LEAGUE, 100, 0.5, 1},
                 {2030, MAJOR_TEAM, MAJOR_LEAGUE, 60, 0.5, 1},
                 {2030, OTHER_TEAM, MAJOR_LEAGUE, 40, 0.5, 1}});
    EXPECT_TRUE(manager.has_managed_in_league(MAJOR_LEAGUE));
    EXPECT_EQ(manager.get_first_season_in_league(MAJOR_LEAGUE), 2028);
    EXPECT_EQ(manager.get_last_season_in_league(MAJOR_LEAGUE), 2030);
    EXPECT_EQ(manager.count_seasons_in_league(MAJOR_LEAGUE), 2);
    EXPECT_EQ(manager.count_seasons_in_league(MINOR_LEAGUE), 1);
    EXPECT_FALSE(manager.has_managed_in_league(99));
    // Year 0 stands for no season in that league, so callers have to test for it before using the
    // result as a year.
    EXPECT_EQ(manager.get_first_season_in_league(99), 0);
    EXPECT_EQ(manager.get_last_season_in_league(99), 0);
    EXPECT_EQ(manager.count_seasons_in_league(99), 0);
}

TEST_F(ManagerHistory, ShortlistsHoldEachExistingPersonOnce) {
    // Of these five calls two leave an entry: the second 4 is a repeat, and 99 and 0 name no
    // player.
    manager.add_to_shortlist(4);
    manager.add_to_shortlist(2);
    manager.add_to_shortlist(4);
    manager.add_to_shortlist(99);  // no such player
    manager.add_to_shortlist(0);
    ASSERT_EQ(manager.shortlist_players.get_count(), 2);
    EXPECT_TRUE(manager.is_shortlisted(4));
    manager.remove_from_shortlist(4);
    EXPECT_FALSE(manager.is_shortlisted(4));
    EXPECT_TRUE(manager.is_shortlisted(2));
    EXPECT_EQ(manager.shortlist_players.get_count(), 1);

    manager.add_coach_to_shortlist(3);
    manager.add_coach_to_shortlist(4);  // no such coach
    EXPECT_TRUE(manager.is_coach_shortlisted(3));
    EXPECT_EQ(manager.shortlist_coaches.get_count(), 1);
    // Removing a coach who is not on the list does nothing; coach 3 must still be there
    // afterwards.
    manager.remove_coach_from_shortlist(2);
    EXPECT_EQ(manager.shortlist_coaches.get_count(), 1);
    manager.remove_coach_from_shortlist(3);
    EXPECT_EQ(manager.shortlist_coaches.get_count(), 0);
    // The persons stay the database's.
    EXPECT_NE(database->get_person(3, PERSON_TYPE_COACH), nullptr);
}

TEST_F(ManagerHistory, RecentPlayersKeepTheNewestTenWithoutRepeats) {
    // Twelve additions to a list of ten push out the oldest, 1 and 2. Index 0 then holds 3 and
    // index 9 holds 12, so the newest player stands last.
    for (int32_t id = 1; id <= 12; ++id) manager.add_recent_player(id);
    ASSERT_EQ(manager.recent_players.size(), 10u);
    for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(manager.get_recent_player(i), i + 3);

    // A player already in the list moves to the end instead of being entered twice. The order
    // becomes 3, 4, 6 to 12, 5, so nobody is pushed out and index 2 now holds 6.
    manager.add_recent_player(5);
    ASSERT_EQ(manager.recent_players.size(), 10u);
    EXPECT_EQ(manager.get_recent_player(9), 5);
    EXPECT_EQ(manager.get_recent_player(2), 6);
    // An index just past the end gives 0, not an error.
    EXPECT_EQ(manager.get_recent_player(10), 0);
}

TEST_F(ManagerHistory, JobContactsAreDatedAndAgeOutAfterNinetyDays) {
    manager.record_job_contact(OTHER_TEAM);
    EXPECT_TRUE(manager.had_recent_job_contact(OTHER_TEAM));
    EXPECT_FALSE(manager.has_earlier_job_contact(OTHER_TEAM));  // dated today
    EXPECT_FALSE(manager.had_recent_job_contact(MAJOR_TEAM));

    // The arguments run month, year, day. The 89th day is the last that counts as recent; the 90th
    // is already too old.
    set_date(9, 2030, 12);  // 89 days on
    EXPECT_TRUE(manager.had_recent_job_contact(OTHER_TEAM));
    EXPECT_TRUE(manager.has_earlier_job_contact(OTHER_TEAM));
    set_date(9, 2030, 13);  // 90 days on
    EXPECT_FALSE(manager.had_recent_job_contact(OTHER_TEAM));

    manager.record_job_contact(OTHER_TEAM);  // a new offer renews the entry
    EXPECT_EQ(manager.job_contacts.get_count(), 1);
    EXPECT_TRUE(manager.had_recent_job_contact(OTHER_TEAM));
    EXPECT_FALSE(manager.has_earlier_job_contact(OTHER_TEAM));
}

TEST_F(ManagerHistory, RemindersFireOnTheirDayAndRepeat) {
    RECORDING_UI ui;
    // The manager's notices now go to the recorder, which keeps their texts in the order they are
    // shown.
    install_ui_services(&ui);
    auto note = [](const char* title, uint8_t active, uint8_t repeats, int32_t days) {
        MANAGER_NOTE* n = new MANAGER_NOTE();
        n->title = title;
        n->reminder_active = active;
        n->reminder_repeats = repeats;
        n->days_left = days;
        return n;
    };
    // All three have one day left, so a single count-down brings the two active ones due together
    // and shows that the inactive one is passed over.
    manager.notes.add(note("Once", 1, 0, 1));
    manager.notes.add(note("Weekly", 1, 1, 1));
    manager.notes.add(note("Plain note", 0, 0, 1));

    // The pending notice is kept outside the fixture, so one left from earlier would hold back the
    // first reminder.
    clear_pending_notice();
    manager.count_down_reminders();
    // The day's reminders are shown one after another, in the order of the list: the next once the first was
    // seen.
    EXPECT_EQ(ui.notices, (std::vector<std::string>{"Reminder: Once"}));
    clear_pending_notice();
    ASSERT_TRUE(is_notice_pending());
    EXPECT_EQ(ui.notices, (std::vector<std::string>{"Reminder: Once", "Reminder: Weekly"}));
    clear_pending_notice();
    // After firing, a single reminder rests at 0 and a repeating one starts again at 7. The
    // inactive note is not counted down at all.
    EXPECT_EQ(manager.notes.get_as<MANAGER_NOTE>(0)->days_left, 0);
    EXPECT_EQ(manager.notes.get_as<MANAGER_NOTE>(1)->days_left, 7);
    EXPECT_EQ(manager.notes.get_as<MANAGER_NOTE>(2)->days_left, 1);

    ui.notices.clear();
    // Six count-downs take the weekly reminder from 7 to 1, which is still silent. The single
    // reminder at 0 must not fire again either.
    for (int32_t day = 2; day <= 7; ++day) manager.count_down_reminders();
    EXPECT_TRUE(ui.notices.empty());
    manager.count_down_reminders();  // seven days after it fired
    EXPECT_EQ(ui.notices, (std::vector<std::string>{"Reminder: Weekly"}));
    // The recorder is a local object, so it has to be uninstalled before it goes out of scope.
    install_ui_services(nullptr);
}

}  // namespace
