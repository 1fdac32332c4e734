// The pitching staff: editing the chart, the race's pressure, the day's and the coming days' starters
// and the computer's staff builder.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_playoffs.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "mytools/enum_codes.h"
#include "record_world.h"

namespace {

using record_world::RECORD_WORLD;

class PITCHING_STAFF : public ::testing::Test {
protected:
    void SetUp() override {
        league = &world.add_forty_man_major_league();
        league->avg_rating_stuff = 100;  // a good pitch is rated 65
        league->rules_schedule_games_per_team = 162;
        team = &world.add_team(league->league_id);
        team->level = 1;
    }
    // A pitcher of starter grade 0..4 (by his pitches), stamina and values.
    PLAYER& pitcher(int32_t grade, int32_t overall, int32_t relief = 0, int32_t stamina = 60) {
        PLAYER& p = world.add_player();
        p.position = POSITION_PITCHER;
        p.league_id = league->league_id;
        p.team_id = team->team_id;
        RATING_SET& set = p.ratings.true_ratings;
        set.pitching_ratings_misc.stamina = static_cast<uint8_t>(stamina);
        PITCH_RATINGS& pitches = set.pitching_ratings_pitches;
        // Changeups count their rating; a curveball 0.8 of it without velocity.
        switch (grade) {
            case 4: pitches.changeup = 80, pitches.circlechange = 80, pitches.curveball = 100; break;
            case 3: pitches.changeup = 120, pitches.circlechange = 120, pitches.curveball = 50; break;
            case 2: pitches.changeup = 100, pitches.circlechange = 100, pitches.curveball = 50; break;
            default: pitches.changeup = 100; break;
        }
        p.values.overall_value = static_cast<int16_t>(overall);
        p.values.talent_value = static_cast<int16_t>(overall);
        p.values.relief_value = static_cast<int16_t>(relief != 0 ? relief : overall);
        p.values.relief_value_talent = p.values.relief_value;
        p.values.pitching_value = static_cast<int16_t>(overall);
        p.values.pitching_value_talent = static_cast<int16_t>(overall);
        team->player_list.add(&p);
        return p;
    }
    std::set<int32_t> rotation_ids(int32_t size) const {
        std::set<int32_t> ids;
        for (int32_t i = 0; i < size; ++i)
            if (team->rotation[i] != 0) ids.insert(team->rotation[i]);
        return ids;
    }

    RECORD_WORLD world;
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
};

TEST_F(PITCHING_STAFF, TheGradesOfTheFixturePitchers) {
    for (int32_t grade : {4, 3, 2}) EXPECT_EQ(grade, pitcher(grade, 100).get_starter_grade(league->league_id, false));
}

TEST_F(PITCHING_STAFF, AFiveManRotationTakesFiveDistinctStartersAndFillsTheBullpen) {
    league->ai_rotation_size = 5;
    std::vector<int32_t> starters;
    for (int32_t i = 0; i < 6; ++i) starters.push_back(pitcher(3, 500 - i * 10).id);
    PLAYER& ace = pitcher(4, 800);
    PLAYER& weak = pitcher(2, 900, 0, 95);  // best value, no starter's repertoire
    std::vector<int32_t> relievers;
    for (int32_t i = 0; i < 8; ++i) relievers.push_back(pitcher(1, 300, 400 - i * 10).id);
    team->auto_set_pitching_staff();

    EXPECT_EQ(5, team->rotation_size);
    const std::set<int32_t> rotation = rotation_ids(5);
    EXPECT_EQ(5u, rotation.size());
    EXPECT_TRUE(rotation.count(ace.id));
    EXPECT_FALSE(rotation.count(weak.id));
    EXPECT_EQ(ace.id, team->rotation[0]);
    EXPECT_EQ(PITCHER_ROLE_STARTER, ace.role);
    EXPECT_NE(PITCHER_ROLE_STARTER, weak.role);
    // The closer has the best relief value of those left; then setup, middle,
    // mop-up by relief value: the two starters left over first.
    EXPECT_EQ(weak.id, team->closers[0]);
    EXPECT_EQ(starters[4], team->setup_relievers[0]);
    EXPECT_EQ(starters[5], team->setup_relievers[1]);
    EXPECT_EQ(relievers[0], team->middle_relievers[0]);
    EXPECT_EQ(relievers[5], team->mop_up_relievers[1]);
    EXPECT_EQ(0, team->closers[1]);
    EXPECT_EQ(0, team->setup_relievers[2]);
    EXPECT_EQ(0, team->spot_starters[1].player_id);
    for (int32_t id : rotation) EXPECT_EQ(STAFF_ROLE_ROTATION, team->get_pitcher_staff_role(id));
}

TEST_F(PITCHING_STAFF, AGradeTwoPitcherStartsOnlyThroughTheFillRounds) {
    league->ai_rotation_size = 5;
    for (int32_t i = 0; i < 4; ++i) pitcher(3, 500);
    PLAYER& tireless = pitcher(2, 900, 0, 85);
    PLAYER& short_stint = pitcher(2, 950, 0, 60);
    team->auto_set_pitching_staff();
    // The first pass takes the four starters; round 0 wants stamina above 80.
    EXPECT_EQ(tireless.id, team->rotation[4]);
    EXPECT_NE(STAFF_ROLE_ROTATION, team->get_pitcher_staff_role(short_stint.id));
}

TEST_F(PITCHING_STAFF, ASpotStarterMayAlsoPitchInRelief) {
    league->ai_rotation_size = 4;
    for (int32_t i = 0; i < 4; ++i) pitcher(4, 900 - i);
    PLAYER& swingman = pitcher(4, 500, 450);
    for (int32_t i = 0; i < 3; ++i) pitcher(1, 300, 600);
    team->auto_set_pitching_staff();
    EXPECT_EQ(swingman.id, team->spot_starters[0].player_id);
    EXPECT_EQ(SPOT_STARTER_DAYS, team->spot_starters[0].days);
    // Behind the closer and two setup men he is the first middle reliever too.
    EXPECT_EQ(swingman.id, team->middle_relievers[0]);
    EXPECT_EQ(STAFF_ROLE_MIDDLE, team->get_pitcher_staff_role(swingman.id));
}

TEST_F(PITCHING_STAFF, RotationModesOfTheComputer) {
    struct CASE {
        int32_t season;
        int16_t setting_size;
        int16_t setting_mode;
        uint8_t expected_mode;
    };
    for (const CASE& c : {CASE{2004, 5, 0, 0}, CASE{2005, 5, 0, 2}, CASE{2010, 4, 0, 1}, CASE{2010, 5, 2, 1}}) {
        league->season_year = c.season;
        league->ai_rotation_size = c.setting_size;
        league->ai_rotation_mode = c.setting_mode;
        team->player_list.clear();
        for (int32_t i = 0; i < 6; ++i) pitcher(3, 500);
        team->auto_set_pitching_staff();
        EXPECT_EQ(c.expected_mode, team->rotation_mode) << c.season << " size " << c.setting_size;
    }
}

TEST_F(PITCHING_STAFF, APlayoffSeriesShortensTheRotation) {
    league->ai_rotation_size = 5;
    league->league_state = 3;
    league->league_playoffs.round = 1;
    auto* fixture = new PLAYOFF_FIXTURE;
    fixture->team_id0 = team->team_id;
    fixture->team_id1 = 99;
    fixture->round = 1;
    league->playoff_fixtures.add(fixture);
    for (int32_t i = 0; i < 6; ++i) pitcher(4, 500 - i);
    for (const auto& [games, size] : {std::pair{3, 3}, std::pair{7, 4}}) {
        fixture->best_of = static_cast<uint8_t>(games);
        team->auto_set_pitching_staff();
        EXPECT_EQ(size, team->rotation_size) << games;
        EXPECT_EQ(0, team->rotation_mode);
        EXPECT_EQ(static_cast<size_t>(size), rotation_ids(size).size());
    }
}

TEST_F(PITCHING_STAFF, EditingTheChart) {
    const int32_t a = pitcher(4, 500).id;
    const int32_t b = pitcher(4, 400).id;
    EXPECT_TRUE(team->set_staff_slot(a, 0, STAFF_ROLE_SETUP));
    EXPECT_TRUE(team->set_staff_slot(a, 1, STAFF_ROLE_SPOT_STARTER));
    EXPECT_EQ(STAFF_ROLE_SETUP, team->get_pitcher_staff_role(a));
    EXPECT_EQ(SPOT_STARTER_DAYS, team->spot_starters[1].days);
    // Into the rotation he leaves every other role.
    EXPECT_TRUE(team->set_staff_slot(a, 2, STAFF_ROLE_ROTATION));
    EXPECT_EQ(0, team->setup_relievers[0]);
    EXPECT_EQ(0, team->spot_starters[1].player_id);
    EXPECT_EQ(a, team->rotation[2]);
    // Out of the rotation into a relief role.
    EXPECT_TRUE(team->set_staff_slot(a, 1, STAFF_ROLE_CLOSER));
    EXPECT_EQ(0, team->rotation[2]);
    EXPECT_EQ(a, team->closers[1]);
    // Drag and drop: b takes a's slot, a goes to the other slot.
    team->set_staff_slot(b, 0, STAFF_ROLE_MIDDLE);
    EXPECT_TRUE(team->swap_staff_slots(1, STAFF_ROLE_CLOSER, STAFF_ROLE_MIDDLE, 0, b));
    EXPECT_EQ(b, team->closers[1]);
    EXPECT_EQ(a, team->middle_relievers[0]);

    // Indexes and roles a page hands in outside the chart change nothing.
    const TEAM_STAFF_ROLE roles[] = {STAFF_ROLE_ROTATION, STAFF_ROLE_CLOSER, STAFF_ROLE_SPOT_STARTER};
    for (int32_t index : {-1, 6, 100}) {
        for (TEAM_STAFF_ROLE role : roles) {
            EXPECT_FALSE(team->set_staff_slot(a, index, role));
            EXPECT_FALSE(team->swap_staff_slots(index, role, STAFF_ROLE_MIDDLE, 0, a));
        }
    }
    EXPECT_FALSE(team->set_staff_slot(a, 0, 7));
    EXPECT_FALSE(team->set_staff_slot(a, 0, STAFF_ROLE_NONE));
    EXPECT_EQ(a, team->middle_relievers[0]);
    EXPECT_EQ(b, team->closers[1]);

    team->remove_from_pitching_staff(a);
    EXPECT_EQ(STAFF_ROLE_NONE, team->get_pitcher_staff_role(a));
    team->rotation_size = 4;
    team->next_starter = 3;
    team->rotation_mode = 2;
    team->clear_pitching_staff();
    EXPECT_EQ(STAFF_ROLE_NONE, team->get_pitcher_staff_role(b));
    EXPECT_EQ(4, team->rotation_size);
    EXPECT_EQ(3, team->next_starter);
    EXPECT_EQ(2, team->rotation_mode);
}

TEST_F(PITCHING_STAFF, StoredSizesOutsideTheChartCountAsDefaults) {
    struct CASE {
        uint8_t size, next;
        int32_t size_in_force, spot;
    };
    for (const CASE& c : {CASE{5, 3, 5, 3}, CASE{0, 0, 5, 1}, CASE{9, 7, 5, 1}, CASE{255, 200, 5, 1},
                          CASE{3, 4, 3, 1}, CASE{6, 6, 6, 6}}) {
        team->rotation_size = c.size;
        team->next_starter = c.next;
        EXPECT_EQ(c.size_in_force, team->get_rotation_size_in_force());
        EXPECT_EQ(c.spot, team->get_next_starter_spot());
    }
    // The probable starter never reads past the rotation.
    for (int32_t i = 0; i < TEAM_ROTATION_SLOTS; ++i) team->rotation[i] = 100 + i;
    team->rotation_size = 5;
    team->next_starter = 200;
    EXPECT_EQ(100, team->get_probable_starter(0));
    team->rotation_mode = 1;
    EXPECT_EQ(100, team->get_probable_starter(3));
}

// A starter out hurt for months is nobody's probable starter, in any rotation mode: his turn goes to the next
// pitcher of the rotation who can pitch; one day-to-day keeps his turn.
TEST_F(PITCHING_STAFF, APitcherOutHurtIsNoProbableStarter) {
    world.calendar.current_date.set_date(6, 2010, 1);
    std::vector<PLAYER*> staff;
    for (int32_t i = 0; i < 5; ++i) {
        staff.push_back(&pitcher(4, 100 - i));
        team->rotation[i] = staff.back()->id;
    }
    team->rotation_size = 5;
    for (int32_t day : {1, 2, 3}) {
        auto* game = new SCHEDULED_GAME;
        game->day = static_cast<uint8_t>(day);
        game->month = 6;
        game->year = 2010;
        game->home_team = team->team_id;
        game->away_team = 50;
        world.calendar.scheduled_games.add(game);
    }
    PLAYER& hurt = *staff[1];
    hurt.injury_is_injured = 1;
    hurt.injury_left = 400;
    for (const uint8_t mode : {0, 1, 2}) {
        SCOPED_TRACE(static_cast<int>(mode));
        team->rotation_mode = mode;
        team->next_starter = 2;
        EXPECT_EQ(staff[2]->id, team->get_probable_starter(0));
        std::set<int32_t> next_days;
        for (int32_t days = 0; days <= 3; ++days) next_days.insert(team->get_probable_starter(days));
        EXPECT_EQ(0u, next_days.count(hurt.id));
    }
    // Strict: the turns run on past him.
    team->rotation_mode = 1;
    team->next_starter = 1;
    EXPECT_EQ(staff[0]->id, team->get_probable_starter(0));
    EXPECT_EQ(staff[2]->id, team->get_probable_starter(1));
    EXPECT_EQ(staff[3]->id, team->get_probable_starter(2));
    hurt.injury_dtd_injury = 1;
    EXPECT_EQ(staff[1]->id, team->get_probable_starter(1));
}

TEST_F(PITCHING_STAFF, StrictRotationAdvancesOnlyOnGameDays) {
    world.calendar.current_date.set_date(6, 2010, 1);
    for (int32_t i = 0; i < 5; ++i) team->rotation[i] = 100 + i;
    team->rotation_size = 5;
    team->next_starter = 2;
    team->rotation_mode = 1;
    // Games on 1, 2 and 4 June; none on the 3rd.
    for (int32_t day : {1, 2, 4}) {
        auto* game = new SCHEDULED_GAME;
        game->day = static_cast<uint8_t>(day);
        game->month = 6;
        game->year = 2010;
        game->home_team = team->team_id;
        game->away_team = 50;
        world.calendar.scheduled_games.add(game);
    }
    EXPECT_EQ(101, team->get_probable_starter(0));
    EXPECT_EQ(102, team->get_probable_starter(1));
    EXPECT_EQ(103, team->get_probable_starter(2));
    EXPECT_EQ(103, team->get_probable_starter(3));  // the 3rd is an off day
    EXPECT_EQ(104, team->get_probable_starter(4));
    EXPECT_EQ(0, team->get_probable_starter(-1));
    // The mode that keeps the spot does not move it.
    team->choose_next_starter();
    EXPECT_EQ(2, team->next_starter);
}

TEST_F(PITCHING_STAFF, PennantPressure) {
    struct CASE {
        uint8_t state;
        int16_t games_played;
        int16_t place;
        double gb;
        int16_t magic;
        int32_t expected;
    };
    // 162 games: r is 162 - games played.
    const CASE cases[] = {
        {3, 0, 3, 20.0, 0, 2},      // playoffs
        {1, 150, 1, 0.0, 1, 0},     // spring training
        {2, 162, 2, 10.0, 0, 2},    // no games left
        {2, 100, 1, 0.0, 60, 0},    // 62 left: too early
        {2, 156, 1, 0.0, 6, 2},     // leader, magic number 6 of 6 left
        {2, 156, 1, 0.0, 4, 1},     // 4 / 6 = 0.67
        {2, 156, 1, 0.0, 3, 0},     // 0.5
        {2, 152, 1, 0.0, 10, 1},    // 10 left: lowered by one
        {2, 159, 2, 3.0, 0, 2},     // behind by exactly the games left, three or fewer
        {2, 158, 2, 4.0, 0, 0},     // behind by all four left
        {2, 157, 2, 6.0, 0, 0},     // out of reach
        {2, 150, 2, 4.0, 0, 0},     // 12 left, 4 behind: 1, lowered by one
        {2, 156, 2, 2.0, 0, 2},     // close
        {2, 156, 2, 3.5, 0, 1},
    };
    for (const CASE& c : cases) {
        league->league_state = c.state;
        team->g = c.games_played;
        team->pos = c.place;
        team->gb = c.gb;
        team->magic_number = c.magic;
        EXPECT_EQ(c.expected, team->get_pennant_pressure()) << "games " << c.games_played << " gb " << c.gb;
    }
}

TEST_F(PITCHING_STAFF, TheRestedStarterTakesTheBall) {
    league->league_state = 2;
    team->g = 10;  // far from the race
    team->rotation_size = 5;
    team->rotation_mode = 0;
    team->next_starter = 1;
    for (int32_t i = 0; i < 5; ++i) {
        PLAYER& p = pitcher(4, 500);
        team->rotation[i] = p.id;
        p.fatigue_pitches[PLAYER_FATIGUE_DAYS - 1 - i] = 100;  // spot i+1 pitched i days ago
    }
    // Spot 5 pitched four days ago: four days of rest is short of five; none is rested enough,
    // so the readiest starter goes.
    team->choose_next_starter();
    const int32_t first_choice = team->next_starter;
    EXPECT_GE(first_choice, 1);
    EXPECT_LE(first_choice, 5);
    // Give spot 3 a full week off: he is the first with five days of rest.
    PLAYER* third = world.player(team->rotation[2]);
    for (int16_t& pitches : third->fatigue_pitches) pitches = 0;
    team->choose_next_starter();
    EXPECT_EQ(3, team->next_starter);
    // An injured pitcher is passed over.
    third->injury_is_injured = 1;
    team->choose_next_starter();
    EXPECT_NE(3, team->next_starter);
}

// The mixed rotation: the first spot in order that has rested long enough takes the ball, the ace before a
// later starter who has rested longer; one day short of full rest is enough every second day (by the
// pitcher's personal number and the day of the month). Only when no spot is rested enough does the
// starter idle longest go.
TEST_F(PITCHING_STAFF, TheMixedRotationGivesTheBallToTheFirstRestedSpotInOrder) {
    league->league_state = 2;
    team->g = 10;  // far from the race
    team->rotation_size = 5;
    team->rotation_mode = 2;
    world.calendar.current_date.set_date(6, 2010, 10);
    struct CASE {
        const char* what;
        int32_t rest[5];  // days of rest of spots 1..5
        int32_t personal_number;
        int32_t expected;
    };
    const CASE cases[] = {
        {"the ace a day short, on his day, before a fully rested fourth", {5, 2, 1, 6, 3}, 0, 1},
        {"the ace a day short, not on his day: the fully rested fourth", {5, 2, 1, 6, 3}, 1, 4},
        {"nobody rested enough: the longest idle", {4, 5, 1, 2, 3}, 1, 2},
    };
    for (const CASE& c : cases) {
        for (int32_t i = 0; i < 5; ++i) {
            PLAYER& p = pitcher(4, 500);
            p.personal_number_a = c.personal_number;
            team->rotation[i] = p.id;
            // A light outing that many days ago; five days or more leave him fully ready.
            if (c.rest[i] < PLAYER_FATIGUE_DAYS) p.fatigue_pitches[PLAYER_FATIGUE_DAYS - 1 - c.rest[i]] = 10;
            ASSERT_EQ(c.rest[i], p.get_days_of_rest()) << c.what;
            FATIGUE_STATE state;
            if (c.rest[i] >= 5) {
                ASSERT_GE(p.get_fatigue_state(state, true).readiness, 100.0) << c.what << ", spot " << i + 1;
            }
        }
        team->next_starter = 3;
        team->choose_next_starter();
        EXPECT_EQ(c.expected, team->next_starter) << c.what;
    }
}

}  // namespace
