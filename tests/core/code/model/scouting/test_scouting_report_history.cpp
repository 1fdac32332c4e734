// A report refreshed with its copy in the player's history, and the displayed ratings as a team sees them.
#include <gtest/gtest.h>

#include <memory>

#include "model/player/player.h"
#include "model/scouting/scouting_record_services.h"
#include "model/scouting/scouting_report.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "player_services_fake.h"
#include "record_world.h"

namespace {

using player_services_fake::FAKE_PLAYER_SERVICES;
using record_world::RECORD_WORLD;

// Team 1 (league 1) with its scouting director, coach 1; team 2, an
// affiliate of team 1, with scout 2; a player on team 1 with true ratings.
class ReportHistory : public ::testing::Test {
protected:
    void SetUp() override {
        world.add_league();
        TEAM& parent = world.add_team(1);
        TEAM& affiliate = world.add_team(1);
        affiliate.parent_team_id = parent.team_id;
        parent.staff[TEAM_STAFF_HEAD_SCOUT] = 1;
        for (int32_t team : {1, 2}) {
            COACH& coach = world.add_coach();
            coach.team_id = team;
            coach.scout_major = 100;
        }
        PLAYER& p = world.add_player();
        p.team_id = 1;
        p.league_id = 1;
        p.position = 6;
        p.age = 27;
        p.experience = 5;
        p.personal_number_a = 1234567;
        p.personal_number_b = 7654321;
        RATING_SET& r = p.ratings.true_ratings;
        r.batting_ratings_overall = {100, 90, 80, 70, 5, 60, 110};
        r.batting_ratings_vsr = r.batting_ratings_vsl = r.batting_ratings_overall;
        r.batting_ratings_talent = {120, 100, 90, 80, 5, 60, 130};
        r.running_ratings = {90, 80, 70};
        r.fielding_ratings.infield_range = 140;
        player = &p;
    }
    SCOUTING_REPORT& report_of(int32_t scout) {
        auto made = std::make_unique<SCOUTING_REPORT>();
        made->player_id = player->id;
        made->scout_id = scout;
        SCOUTING_REPORT* filed = services.add_scouting_report(std::move(made));
        filed->evaluate(player->id, scout, false, record_scouting_services());
        return *filed;
    }

    RECORD_WORLD world;
    FAKE_PLAYER_SERVICES services;
    PLAYER* player = nullptr;
};

TEST_F(ReportHistory, OneHistoryCopyPerTeamAndYear) {
    world.calendar.current_date.set_date(6, 2010, 1);
    SCOUTING_REPORT& report = report_of(2);  // the affiliate's scout
    EXPECT_EQ(report.team_id, 2);
    EXPECT_EQ(report.times_scouted, 1);

    // The first refresh archives the report and looks again, now through the
    // organisation's scouting director.
    const SCOUTED_RATINGS first_look = report.ratings;
    EXPECT_EQ(report.save_to_player_history(false, record_scouting_services()), 0);
    ASSERT_EQ(player->club().scouting_reports.get_count(), 1);
    const auto* copy = player->club().scouting_reports.get_as<SCOUTING_REPORT>(0);
    EXPECT_EQ(copy->scout_id, 2);
    EXPECT_EQ(copy->team_id, 2);
    EXPECT_EQ(copy->ratings, first_look);
    EXPECT_TRUE(copy->date.is_same_day(world.calendar.current_date));
    EXPECT_EQ(report.scout_id, 1);
    EXPECT_EQ(report.team_id, 1);
    EXPECT_EQ(report.times_scouted, 2);

    // The director's first refresh archives his look of 1 June 2010.
    report.save_to_player_history(false, record_scouting_services());
    EXPECT_EQ(player->club().scouting_reports.get_count(), 2);
    // A report looked at 362 days after that copy adds none, one of 363 days adds one.
    report.date.set_date(5, 2011, 29);
    report.save_to_player_history(false, record_scouting_services());
    EXPECT_EQ(player->club().scouting_reports.get_count(), 2);
    report.date.set_date(5, 2011, 30);
    report.save_to_player_history(false, record_scouting_services());
    EXPECT_EQ(player->club().scouting_reports.get_count(), 3);

    // Without a scouting director the report is only stamped: -1.
    world.team(1)->staff[TEAM_STAFF_HEAD_SCOUT] = 0;
    EXPECT_EQ(report.save_to_player_history(false, record_scouting_services()), -1);
    EXPECT_EQ(report.scout_id, 0);
}

TEST_F(ReportHistory, TheAssociationKeepsNoHistoryWhileScoutingIsOn) {
    SCOUTING_REPORT& report = report_of(SCOUTING_ASSOCIATION_ID);
    report.save_to_player_history(false, record_scouting_services());
    EXPECT_EQ(player->club().scouting_reports.get_count(), 0);
    EXPECT_EQ(report.scout_id, SCOUTING_ASSOCIATION_ID);
    world.calendar.scouting_system_enabled = 0;
    report.save_to_player_history(false, record_scouting_services());
    EXPECT_EQ(player->club().scouting_reports.get_count(), 1);
}

TEST_F(ReportHistory, DisplayedRatingsAsTheTeamSeesThem) {
    // With the complete scouting system off the true ratings are shown.
    world.calendar.scouting_system_enabled = 0;
    EXPECT_TRUE(player->show_ratings_for_team(1));
    EXPECT_EQ(player->ratings.shown_ratings.batting_ratings_overall,
              player->ratings.true_ratings.batting_ratings_overall);

    // With it on, a scout without a report sees nothing at all.
    world.calendar.scouting_system_enabled = 1;
    EXPECT_FALSE(player->show_ratings_for_team(1));
    EXPECT_EQ(player->ratings.shown_ratings, RATING_SET());

    // With a report, the report's ratings, talents at least the current values.
    SCOUTING_REPORT& report = report_of(1);
    player->ratings.shown_ratings = RATING_SET();
    EXPECT_TRUE(player->show_ratings_for_team(1));
    const RATING_SET& shown = player->ratings.shown_ratings;
    EXPECT_EQ(shown.batting_ratings_overall.contact, report.ratings.batting[SCOUTED_SPLIT_OVERALL].contact);
    EXPECT_EQ(shown.running_ratings.speed, 90);  // speed is never scouted
    EXPECT_GE(shown.batting_ratings_talent.contact, shown.batting_ratings_overall.contact);
    EXPECT_GE(shown.pitching_ratings_talent.control, shown.pitching_ratings_overall.control);
    // The same report copied keeps what it shows.
    RATING_SET before = shown;
    player->ratings.shown_ratings = RATING_SET();
    report.copy_to_player(*player);
    EXPECT_EQ(player->ratings.shown_ratings.batting_ratings_overall, before.batting_ratings_overall);
}

}  // namespace
