// A player's popularity, morale and expectation, and how he likes a team.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/player/player_morale_codes.h"
#include "model/player/player_services.h"
#include "model/player/player_sub_records.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "mytools/enum_codes.h"
#include "record_world.h"
#include "zirk/game_random.h"

namespace {

using record_world::RECORD_WORLD;

// Both overrides turn a service call into a line of text in the inherited calls list, so a test
// can compare what was sent, to whom and in which order against plain strings.
class RECORDED_MORALE_EVENTS : public record_world::RECORDED_PLAYER_SERVICES {
public:
    void send_player_complaint_letter(PLAYER& player, TEAM& team) override {
        calls.push_back("message " + std::to_string(player.id) + " to " + std::to_string(team.team_id));
    }
    // A null league or player is written as 0, so the text keeps its three numbers. The true
    // returned tells the caller that the storyline began.
    bool start_storyline(int32_t trigger, TEAM*, LEAGUE* league, PLAYER* player) override {
        calls.push_back("storyline " + std::to_string(trigger) + " " +
                        std::to_string(league != nullptr ? league->league_id : 0) + " " +
                        std::to_string(player != nullptr ? player->id : 0));
        return true;
    }
};

// The test framework builds a new fixture, and so a new world and player, for each test. Both
// personality values are pinned at 100 because the changes expected in these tests depend on them;
// a test that wants another temperament sets its own.
class MORALE : public ::testing::Test {
protected:
    void SetUp() override {
        player = &world.add_player();
        player->personality_play_for_winner = 100;
        player->personality_loyalty = 100;
    }
    RECORD_WORLD world;
    PLAYER* player = nullptr;
};

// The expected figures follow from a base of 500 plus the parts, divided by ten and held between 1
// and 100. With all parts at zero that is 500 / 10 = 50.
TEST_F(MORALE, MoraleFromItsParts) {
    EXPECT_EQ(player->compute_morale(), 50);
    // 500 + 3 x 500 = 2000 would give 200, so the result stops at the upper limit of 100.
    player->morale_team_transactions = player->morale_team_performance = player->morale_player_performance =
        500;
    EXPECT_EQ(player->compute_morale(), 100);
    // 500 - 3 x 500 = -1000 is far below zero, and the lowest morale is 1, not 0.
    player->morale_team_transactions = player->morale_team_performance = player->morale_player_performance =
        -500;
    EXPECT_EQ(player->compute_morale(), 1);
    // Both values set here and in the role below lie outside their limits on purpose: 700 is cut
    // to 500 and -6000 to -5000.
    player->morale_team_transactions = 700;
    player->morale_team_performance = player->morale_player_performance = 0;
    // The role has a range ten times as wide as the other parts and counts for a tenth, so -5000
    // takes 500 from the sum.
    player->morale_player_role = -6000;
    // 500 + 500 - 500 = 500 -> 50
    EXPECT_EQ(player->compute_morale(), 50);
    // compute_morale writes the limited parts back into the player, so calling it changes the
    // record and is not a plain read.
    EXPECT_EQ(player->morale_team_transactions, 500);
    EXPECT_EQ(player->morale_player_role, -5000);
    auto* event = new PLAYER_EVENT;
    // An event's value joins the sum as it is: 500 + 95 = 595, and the division drops the
    // remainder, giving 59 and not 60.
    event->value = 95;
    player->lists_part().events.add(event);
    EXPECT_EQ(player->compute_morale(), 59);
}

TEST_F(MORALE, EventsMoveTheirParts) {
    struct CASE {
        int32_t type;
        // A pointer to member lets one loop check a different morale field for each row.
        int16_t PLAYER::*part;
        int32_t change;
    };
    // The changes hold for a player with both personality values at 100. Type 25 leaves 550, above
    // the 500 that compute_morale allows, so an event adds its full amount and the limit comes
    // only when morale is computed. Type 99 stands for a type that moves nothing.
    const CASE cases[] = {
        {7, &PLAYER::morale_team_performance, -50},    {8, &PLAYER::morale_team_performance, 150},
        {9, &PLAYER::morale_team_performance, 100},    {10, &PLAYER::morale_team_performance, -150},
        {11, &PLAYER::morale_team_performance, 250},   {12, &PLAYER::morale_team_performance, 15},
        {13, &PLAYER::morale_team_performance, -15},   {14, &PLAYER::morale_team_performance, 20},
        {15, &PLAYER::morale_team_performance, -40},   {16, &PLAYER::morale_team_transactions, 40},
        {17, &PLAYER::morale_team_transactions, -40},  {18, &PLAYER::morale_team_transactions, -200},
        {19, &PLAYER::morale_team_transactions, 200},  {20, &PLAYER::morale_team_transactions, -45},
        {21, &PLAYER::morale_team_transactions, 500},  {23, &PLAYER::morale_team_transactions, 150},
        {24, &PLAYER::morale_team_transactions, -300}, {25, &PLAYER::morale_team_transactions, 550},
        {26, &PLAYER::morale_team_transactions, -150}, {29, &PLAYER::morale_player_performance, 20},
        {30, &PLAYER::morale_player_performance, 70},  {31, &PLAYER::morale_player_performance, 150},
        {32, &PLAYER::morale_player_performance, 50},  {99, &PLAYER::morale_player_performance, 0},
    };
    for (const CASE& c : cases) {
        // A new player for each row starts from parts at zero, so the field read afterwards is the
        // change itself and not a running sum.
        PLAYER& subject = world.add_player();
        subject.personality_play_for_winner = 100;
        subject.personality_loyalty = 100;
        subject.apply_morale_event(c.type);
        EXPECT_EQ(subject.*c.part, c.change) << c.type;
        // These types only move a part. They leave no dated entry in the player's events, unlike
        // the trade demand tested further down.
        EXPECT_EQ(subject.lists().events.get_count(), 0) << c.type;
    }
}

TEST_F(MORALE, LostGamesAndMovesDown) {
    // With a winning personality of 40 instead of 100, one lost game takes 18 from the part: 320
    // becomes 302.
    player->personality_play_for_winner = 40;
    player->morale_team_performance = 320;
    player->apply_morale_event(MORALE_TEAM_LOST_GAME);
    EXPECT_EQ(player->morale_team_performance, 302);
    // The losses fit 45 for each year above 23, up to five years: at 25 it is 2 x 45 = 90, at 28
    // it is 5 x 45 = 225, and at 40 it is still 225.
    for (const auto& [age, loss] :
         {std::pair{23, 0}, std::pair{25, 90}, std::pair{28, 225}, std::pair{40, 225}}) {
        PLAYER& moved = world.add_player();
        moved.personality_loyalty = 100;
        moved.age = static_cast<int16_t>(age);
        moved.apply_morale_event(MORALE_MOVED_DOWN_BY_AGE);
        EXPECT_EQ(moved.morale_team_transactions, -loss) << age;
    }
}

TEST_F(MORALE, MarkersAreDatedEventsAndRecentForSixtyDays) {
    player->apply_morale_event(MORALE_DEMANDED_TRADE);
    ASSERT_EQ(player->lists().events.get_count(), 1);
    const PLAYER_EVENT* event = player->lists().events.get_as<PLAYER_EVENT>(0);
    EXPECT_EQ(event->type, 2);
    // A marker carries the value 0, so it records that something happened without moving the
    // morale sum, to which event values are added.
    EXPECT_EQ(event->value, 0);
    EXPECT_TRUE(event->date.is_same_day(world.calendar.current_date));
    EXPECT_TRUE(player->has_recent_event(2));
    EXPECT_FALSE(player->has_recent_event(1));
    // The edge is tested from both sides: 59 days after the event it is still recent, and one more
    // day, the sixtieth, ends that.
    world.calendar.current_date.add_days(59);
    EXPECT_TRUE(player->has_recent_event(2));
    world.calendar.current_date.add_days(1);
    EXPECT_FALSE(player->has_recent_event(2));
    // With the morale system switched off in the calendar, an event that would otherwise raise the
    // team performance part leaves it at 0.
    world.calendar.morale_system_enabled = 0;
    player->apply_morale_event(MORALE_TEAM_CHAMPION);
    EXPECT_EQ(player->morale_team_performance, 0);
}

TEST_F(MORALE, AnUnhappyVeteranWritesOnceToHisLosingManager) {
    RECORDED_MORALE_EVENTS events;
    LEAGUE& league = world.add_league();
    league.rules_trading = 1;
    // The league gets a dated event of type 5 as its trading deadline. set_date takes month, year,
    // day, so this is 31 July 2010.
    auto* deadline = new LEAGUE_EVENT;
    deadline->league_id = league.league_id;
    deadline->type = 5;
    deadline->start_date.set_date(7, 2010, 31);
    world.calendar.league_events.add(deadline);
    TEAM& team = world.add_team(league.league_id);
    // A nonzero human_id makes this a team with a human manager; the second half of the test sets
    // it to 0 and expects silence.
    team.human_id = 1;
    team.g = 50;
    team.pct = 0.4;
    player->team_id = team.team_id;
    player->league_id = league.league_id;
    player->personality_play_for_winner = 150;
    player->personality_loyalty = 20;
    player->mlb_service_years = 6;
    player->contract.years = 5;
    player->morale = -300;  // morale 20
    // A fixed seed makes the 200 tries below run the same way every time.
    zirk_srand(5);
    // The loop does not move the calendar, so all 200 events fall on one date and a trade demand
    // recorded on the way stays recent to the end. Exactly one letter and one storyline are
    // expected, the letter first.
    for (int32_t day = 0; day < 200; ++day) player->apply_morale_event(MORALE_TEAM_MISSED_PLAYOFFS);
    const std::vector<std::string> expected = {"message 1 to 1", "storyline 33 1 1"};
    EXPECT_EQ(events.calls, expected);
    EXPECT_TRUE(player->has_recent_event(MORALE_DEMANDED_TRADE));

    // A parent team run by the computer hears nothing.
    events.calls.clear();
    // The old demand is removed first, so the silence that follows cannot come from a demand still
    // counted as recent.
    player->clear_events();
    team.human_id = 0;
    for (int32_t day = 0; day < 200; ++day) player->apply_morale_event(MORALE_TEAM_MISSED_PLAYOFFS);
    EXPECT_TRUE(events.calls.empty());
}

// The shortstop level of 1000 is the yardstick for his overall value, so 1720 means 172 percent.
// His ten service days make him a ranked player, whose popularity comes from that value and not
// from his draft.
class POPULARITY : public ::testing::Test {
protected:
    void SetUp() override {
        top = &world.add_league();
        top->league_level = 1;
        top->season_year = 2010;
        top->position_rating_levels[0][POSITION_SHORTSTOP] = 1000;
        player = &world.add_player();
        player->position = POSITION_SHORTSTOP;
        player->mlb_service_days = 10;
        player->personal_number_a = 2;
        player->personal_number_b = 2;
        player->personality_greed = player->personality_intelligence = player->personality_leader = 100;
        player->personality_work_ethic = 200;  // u = 1 + e - 1.5
    }
    RECORD_WORLD world;
    LEAGUE* top = nullptr;
    PLAYER* player = nullptr;
};

// A player at 0 is placed at once, so 1720 takes him straight to 6. From any other start he moves
// one step toward the target: 3 goes to 4 and 5 to 4. The last step down to 0 is not taken, as 1
// stays 1.
TEST_F(POPULARITY, NationalPopularityMovesOneStepASeason) {
    // 1720 of 1000 on the fixed scale: (7, 2), e = 6.1, u = 5.6: 6. A value of 0: (0, 0), u below 0: 0.
    const struct {
        uint8_t before;
        int16_t value;
        uint8_t after;
    } cases[] = {{0, 1720, 6}, {3, 1720, 4}, {6, 1720, 6}, {1, 0, 1}, {5, 0, 4}, {0, 0, 0}};
    for (const auto& c : cases) {
        player->national_pop = c.before;
        player->values.overall_value = c.value;
        player->update_national_popularity();
        EXPECT_EQ(player->national_pop, c.after) << int(c.before) << " " << c.value;
    }
    player->lock_popularity = 1;
    player->national_pop = 0;
    player->update_national_popularity();
    EXPECT_EQ(player->national_pop, 0);
}

// Without service days or top level games the draft decides alone. Popularity starts at 5 in each
// row and goes directly to the result, not by single steps. In round one the first pick gives 4,
// picks up to 10 give 3, up to 20 give 2, and pick 21 gives 1.
TEST_F(POPULARITY, NeverRankedPlayersFromTheirDraft) {
    player->mlb_service_days = 0;
    const struct {
        uint8_t round, pick, popularity;
    } cases[] = {{1, 1, 4}, {1, 2, 3}, {1, 10, 3}, {1, 11, 2}, {1, 20, 2}, {1, 21, 1}, {2, 1, 0}, {0, 0, 0}};
    for (const auto& c : cases) {
        player->national_pop = 5;
        player->draft_round = c.round;
        player->draft_pick = c.pick;
        player->update_national_popularity();
        EXPECT_EQ(player->national_pop, c.popularity) << int(c.round) << "/" << int(c.pick);
    }
    // A career at the top level gets him ranked after all.
    auto* line = new BASIC_BATTING_STATS;
    // One game at level 1 in the overall split is enough to have him ranked, even with his service
    // days still 0. He then goes from 0 to 6 as in the test above.
    line->level_id = 1;
    line->split_id = 1;
    line->g = 1;
    player->lists_part().season_batting_lines.add(line);
    player->national_pop = 0;
    player->values.overall_value = 1720;
    player->update_national_popularity();
    EXPECT_EQ(player->national_pop, 6);
}

TEST_F(POPULARITY, SuspendedPlayersAreDislikedEverywhere) {
    TEAM& team = world.add_team(top->league_id);
    player->team_id = team.team_id;
    // One suspension puts 7 into both fields, whatever his value or team would give.
    player->suspension_count = 1;
    player->update_national_popularity();
    player->update_local_popularity();
    EXPECT_EQ(player->national_pop, 7);
    EXPECT_EQ(player->local_pop, 7);
}

TEST_F(POPULARITY, LocalPopularity) {
    // Without a team the local figure is simply the national one.
    player->national_pop = 3;
    player->update_local_popularity();  // no team
    EXPECT_EQ(player->local_pop, 3);
    TEAM& team = world.add_team(7);  // a league nobody knows: no season term
    player->team_id = team.team_id;
    player->personality_loyalty = 100;
    player->personality_leader = 100;
    // r1 = 2, r2 = 2: loyalty term 0 (r2 even, loyalty 50 or more), leader
    // -0.5, r2 mod 9 = 2 -1, r2 even -0.5: c = 1, held at the national 3.
    player->update_local_popularity();
    EXPECT_EQ(player->local_pop, 3);
    player->personal_number_a = 51;  // r1 mod 50 = 1: he may stay below it
    player->update_local_popularity();
    EXPECT_EQ(player->local_pop, 1);
    // Seasons with the team: 0.1 each.
    for (int32_t n = 0; n < 10; ++n) {
        auto* line = new BASIC_BATTING_STATS;
        line->team_id = team.team_id;
        line->split_id = 1;
        player->lists_part().season_batting_lines.add(line);
    }
    player->update_local_popularity();
    EXPECT_EQ(player->local_pop, 2);
    // The lock keeps the 2 although the national figure has risen. Unlocked, the same sum would be
    // 6 - 2 + 1 = 5.
    player->lock_popularity = 1;
    player->national_pop = 6;
    player->update_local_popularity();
    EXPECT_EQ(player->local_pop, 2);
}

// Only his season lines of the overall split with his team count at home: not the lines of split 0, nor the
// playoffs, nor another team's.
TEST_F(POPULARITY, LocalPopularityCountsTheOverallSeasonLinesWithHisTeam) {
    TEAM& team = world.add_team(7);
    player->team_id = team.team_id;
    player->personality_loyalty = 100;
    player->personality_leader = 100;
    player->personal_number_a = 51;  // he may stay below his national popularity
    player->national_pop = 3;        // the twists take 2: c = 1 before his seasons
    // The counts are chosen so that one wrong group shows. The four proper lines give 1.4, cut to
    // 1, while any group of six counted with them would make ten lines and give 2.
    const struct {
        int32_t split, team_id, count;
    } lines[] = {{STATS_SPLIT_OVERALL, team.team_id, 4},
                 {0, team.team_id, 6},
                 {STATS_SPLIT_PLAYOFFS, team.team_id, 6},
                 {STATS_SPLIT_OVERALL, team.team_id + 1, 6}};
    for (const auto& l : lines) {
        for (int32_t n = 0; n < l.count; ++n) {
            auto* line = new BASIC_BATTING_STATS;
            line->team_id = l.team_id;
            line->split_id = static_cast<uint8_t>(l.split);
            player->lists_part().season_batting_lines.add(line);
        }
    }
    player->update_local_popularity();
    EXPECT_EQ(player->local_pop, 1) << "1 + 4 x 0.1";
}

// Levels of 100 let a player's overall value be read as a percentage. The minor league has no
// levels of its own here and is tied to the major league by its parent id.
class EXPECTATIONS : public ::testing::Test {
protected:
    void SetUp() override {
        major = &world.add_league();
        major->position_rating_levels[0][POSITION_SHORTSTOP] = 100;
        major->position_rating_levels[0][PITCHER_ROLE_CLOSER] = 100;
        minor = &world.add_league();
        minor->parent_league_id = major->league_id;
    }
    RECORD_WORLD world;
    LEAGUE* major = nullptr;
    LEAGUE* minor = nullptr;
};

TEST_F(EXPECTATIONS, MinorLeaguersAndHitters) {
    struct CASE {
        const char* what;
        bool in_minor;
        int32_t years, value, speed, stealing;
        uint8_t expectation;
    };
    // The rows sit on the edges. A minor leaguer of 3 years needs more than 80 percent, one of 4
    // years gets by with 70, and 6 years are enough even at 10. For the top of the lineup, a
    // stealing rating of 130 falls short and 131 does not.
    const CASE cases[] = {
        {"minor leaguer, 4 years, 70%", true, 4, 70, 0, 0, EXPECTATION_MAJOR_LEAGUE_PLACE},
        {"minor leaguer, 3 years, 70%", true, 3, 70, 0, 0, EXPECTATION_NONE},
        {"minor leaguer, 3 years, 81%", true, 3, 81, 0, 0, EXPECTATION_MAJOR_LEAGUE_PLACE},
        {"minor leaguer, 3 years, 80%", true, 3, 80, 0, 0, EXPECTATION_NONE},
        {"minor leaguer, 6 years", true, 6, 10, 0, 0, EXPECTATION_MAJOR_LEAGUE_PLACE},
        {"fast hitter, 131", false, 5, 110, 131, 131, EXPECTATION_TOP_OF_LINEUP},
        {"fast hitter, 130", false, 5, 110, 131, 130, EXPECTATION_STARTING_LINEUP},
        {"slower hitter", false, 5, 90, 0, 0, EXPECTATION_BENCH},
        {"star hitter", false, 5, 126, 0, 0, EXPECTATION_MIDDLE_OF_LINEUP},
        // m = 0.9 + 0.02 x 0 = 0.9: 112 x 0.9 = 101 > 100
        {"young hitter", false, 0, 112, 131, 131, EXPECTATION_TOP_OF_LINEUP},
    };
    for (const CASE& c : cases) {
        PLAYER& player = world.add_player();
        player.position = POSITION_SHORTSTOP;
        player.league_id = c.in_minor ? minor->league_id : major->league_id;
        player.mlb_service_years = static_cast<uint8_t>(c.years);
        player.values.overall_value = static_cast<int16_t>(c.value);
        player.ratings.true_ratings.running_ratings.speed = static_cast<uint8_t>(c.speed);
        player.ratings.true_ratings.running_ratings.stealing = static_cast<uint8_t>(c.stealing);
        player.update_expectation();
        EXPECT_EQ(player.expectation, c.expectation) << c.what;
    }
    // A player with neither a current nor a last league expects nothing. Once a last league is set
    // he is measured against that one, and with no value given to him he ends on the bench.
    PLAYER& nowhere = world.add_player();
    nowhere.update_expectation();
    EXPECT_EQ(nowhere.expectation, EXPECTATION_NONE);
    nowhere.last_league_id = major->league_id;
    nowhere.position = POSITION_SHORTSTOP;
    nowhere.update_expectation();
    EXPECT_EQ(nowhere.expectation, EXPECTATION_BENCH);
}

TEST_F(EXPECTATIONS, RelieversAndClosers) {
    PLAYER& pitcher = world.add_player();
    pitcher.position = POSITION_PITCHER;
    pitcher.role = PITCHER_ROLE_RELIEVER;
    pitcher.league_id = major->league_id;
    pitcher.mlb_service_years = 5;
    // 101 is above the closer level of 100, yet he expects only the bullpen until his lines show
    // that he has recently closed.
    pitcher.values.overall_value = 101;
    pitcher.update_expectation();
    EXPECT_EQ(pitcher.expectation, EXPECTATION_BULLPEN);
    auto* line = new BASIC_PITCHING_STATS;
    line->year = 2007;  // the fourth season before 2010
    line->split_id = 1;
    // Saves must exceed 0.3 of the games: 5 / 16 = 0.3125 passes, while the 17 games set below
    // give 0.294.
    line->g = 16;
    line->s = 5;
    pitcher.lists_part().season_pitching_lines.add(line);
    EXPECT_TRUE(pitcher.was_recent_closer());
    pitcher.update_expectation();
    EXPECT_EQ(pitcher.expectation, EXPECTATION_CLOSER);
    // The list holds this same line, so changing it here changes what the next call reads. 2005 is
    // too far back to count, though the saves are unchanged.
    line->year = 2005;
    EXPECT_FALSE(pitcher.was_recent_closer());
    // The year goes back into the recent span, so that only the share of saves can turn the answer
    // to false.
    line->year = 2010;
    line->g = 17;  // 5 / 17 is not above 0.3
    EXPECT_FALSE(pitcher.was_recent_closer());
}

class PREFERENCE : public ::testing::Test {
protected:
    void SetUp() override {
        league = &world.add_league();
        team = &world.add_team(league->league_id);
        player = &world.add_player();
        player->personality_loyalty = 100;
        player->personality_play_for_winner = 100;
        player->trait_a = 100;  // home preference
    }
    RECORD_WORLD world;
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
    PLAYER* player = nullptr;
};

// At loyalty 100 the figures fit a base of 5 and 5 more for each season with the team: 5 + 3 x 5 =
// 20. A team id that is not in the world gets a middling 50.
TEST_F(PREFERENCE, LoyaltyAffinity) {
    EXPECT_EQ(player->get_loyalty_affinity(team->team_id), 5);
    for (int32_t n = 0; n < 3; ++n) {
        auto* line = new BASIC_BATTING_STATS;
        line->team_id = team->team_id;
        line->split_id = 1;
        player->lists_part().season_batting_lines.add(line);
    }
    EXPECT_EQ(player->get_loyalty_affinity(team->team_id), 20);
    EXPECT_EQ(player->get_loyalty_affinity(99), 50);
    // By the count above, 23 seasons would already give 5 + 115 = 120 before the higher loyalty,
    // so 100 shows where the affinity stops.
    player->personality_loyalty = 200;
    for (int32_t n = 0; n < 20; ++n) {
        auto* line = new BASIC_BATTING_STATS;
        line->team_id = team->team_id;
        player->lists_part().season_batting_lines.add(line);
    }
    EXPECT_EQ(player->get_loyalty_affinity(team->team_id), 100);
}

// Without league quality the preference is the rounded mean of three parts, winning, home and
// affinity: (50 + 50 + 5) / 3 = 35.
TEST_F(PREFERENCE, WinningPlayoffsHomeAndLeague) {
    // No record: winning appeal 50; home 50 (no cities); affinity 5.
    EXPECT_EQ(player->get_team_preference(team->team_id, false, false), 35);
    auto* history = new TEAM_HISTORY;
    // The winning appeal becomes 100, and (100 + 50 + 5) / 3 = 51.7 is rounded to 52.
    history->pct = 0.6;
    history->won_playoffs = 1;
    team->histories().add(history);
    EXPECT_EQ(player->get_team_preference(team->team_id, false, false), 52);
    // Asking for the preference also writes the team's sort_key, here the record of 0.6 times
    // 1000, so any order kept in that field is overwritten.
    EXPECT_EQ(team->sort_key, 600);
    history->pct = 0.3;  // a poor record, yet the champion has full appeal
    EXPECT_EQ(player->get_team_preference(team->team_id, false, false), 52);
    // Without the title a record of 0.3 has no appeal at all: (0 + 50 + 5) / 3 = 18.3, rounded to
    // 18.
    history->won_playoffs = 0;
    EXPECT_EQ(player->get_team_preference(team->team_id, false, false), 18);
    // League quality: the team's league is the top league, A = 100.
    league->league_level = 1;
    // The expected 51 fits a league quality of 100 counted twice beside the other three: (0 + 50 +
    // 5 + 2 x 100) / 5 = 51. An unknown team gives 0 here, unlike the 50 of the affinity.
    league->avg_rating_overall = 100;
    EXPECT_EQ(player->get_team_preference(team->team_id, true, false), 51);
    EXPECT_EQ(player->get_team_preference(99, true, false), 0);
}

TEST_F(PREFERENCE, AFreeAgentLikesTheTeamThatLetHimGoAThirdAsMuch) {
    // The batting line is his only tie to the team, as his team_id is not set.
    auto* line = new BASIC_BATTING_STATS;
    line->team_id = team->team_id;
    line->league_id = league->league_id;
    line->split_id = 1;
    player->lists_part().season_batting_lines.add(line);
    // The first answer is taken before he becomes a free agent, so the flag is the only difference
    // between the two calls. The third is a whole number division that drops the remainder.
    const int32_t liked = player->get_team_preference(team->team_id, false, false);
    player->free_agent = 1;
    EXPECT_EQ(player->get_team_preference(team->team_id, false, false), liked / 3);
}

}  // namespace
