// Tests of a coach's job values, reputation, quick-report allowance, growth on the job, task queue, status
// text and season records.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "coach_test_support.h"
#include "model/staff/manager_history.h"
#include "model/world/nation.h"
#include "mytools/enum_codes.h"
#include "stored_bytes.h"

namespace {

using coach_test::CoachWorld;

// Coaches of a small test world get their ratings, season records and assignments written straight
// into their fields, and the tests check what the coach code makes of them. Season records lead to
// a reputation, and the reputation is added into the manager value, so the records have to be in
// place before the job values are computed. Growth and scouting both run through daily_update,
// which takes its random draws, options, assignment lengths and players from the fixture's
// services and leaves its reports and letters there for checking. Several tests build on the state
// left by their own earlier steps, so the order inside a test matters.
TEST_F(CoachWorld, JobValuesFollowTheRatings) {
    COACH& c = *coach(1);
    c.teach_hitting = 100;
    c.teach_pitching = 80;
    c.teach_fielding = 60;
    c.handle_players = 70;
    c.scout_amateur = 90;
    c.scout_major = 60;
    c.scout_minor = 45;
    c.scout_international = 30;
    c.heal_legs = 50;
    c.heal_arms = 60;
    c.heal_back = 70;
    c.heal_other = 80;
    c.heal_rest = 91;
    // The manager value sums hitting, pitching, fielding and player handling over 6: 100 + 80 + 60
    // + 70 = 310. The doctor value is the plain mean of the five healing ratings: 50 + 60 + 70 +
    // 80 + 91 = 351, and 70.2 rounds down to 70.
    c.compute_job_values(*database);
    EXPECT_EQ(c.manager_value, 52);         // 310 / 6 = 51.67, no seasons
    EXPECT_EQ(c.hitting_coach_value, 93);   // 92.5 rounds up
    EXPECT_EQ(c.pitching_coach_value, 78);  // 77.5
    EXPECT_EQ(c.scout_value, 63);           // 570 / 9
    EXPECT_EQ(c.doctor_value, 70);          // 351 / 5

    // Three .500 seasons at the top level: reputation 6 adds 60.
    for (int32_t i = 0; i < 3; ++i) add_season(c, 1, 0.5, 3);
    // The job values do not follow new seasons by themselves; they have to be computed again. Now
    // 51.67 + 60 = 111.67, which rounds to 112.
    c.compute_job_values(*database);
    EXPECT_EQ(c.manager_value, 112);

    // The manager value stops at 250.
    c.teach_hitting = c.teach_pitching = c.teach_fielding = c.handle_players = 250;
    c.compute_job_values(*database);
    EXPECT_EQ(c.manager_value, 227);  // 166.67 + 60
    // Four title seasons bring the count to seven and the reputation to 10, which adds 100: 166.67
    // + 100 = 266.67, cut to 250. The 227 above stays under the limit, so the two checks show both
    // sides of it.
    for (int32_t i = 0; i < 4; ++i) add_season(c, 1, 0.7, 1, 1, 1);
    c.compute_job_values(*database);
    EXPECT_EQ(c.get_reputation(*database), 10);
    EXPECT_EQ(c.manager_value, 250);
}

// Fewer than three seasons give their count as the reputation, whatever the results: one firing
// gives 1, two titles give 2. From three seasons on, the points per season are averaged into a
// grade, which three seasons still blend half and half with 6 and seven seasons take as it is.
TEST_F(CoachWorld, ReputationFromSeasonRecords) {
    // The fields stand in the order in which add_season takes them after the coach.
    struct SEASON {
        int32_t team;
        double pct;
        uint8_t position;
        uint8_t made;
        uint8_t won;
        uint8_t fired;
    };
    struct CASE {
        const char* name;
        std::vector<SEASON> seasons;
        int32_t reputation;
    };
    // T in the case notes is the running total of points and A is T divided by the seasons. A .500
    // season is worth 5 points, a .600 season 15. The level-3 case runs 15 / 2 = 7.5, then 22.5 /
    // 2 = 11.25, then 26.25 / 2 = 13.125, and 13.125 / 3 = 4.375.
    const CASE cases[] = {
        {"none", {}, 0},
        {"one", {{1, 0.3, 5, 0, 0, 1}}, 1},
        {"two", {{1, 0.7, 1, 1, 1, 0}, {1, 0.7, 1, 1, 1, 0}}, 2},
        // T = 15, A = 5, grade 6, (6 + 6) / 2.
        {"three even", {{1, 0.5, 3, 0, 0, 0}, {1, 0.5, 4, 0, 0, 0}, {1, 0.5, 3, 0, 0, 0}}, 6},
        // T = 45, A = 15, grade 8, 7.
        {"three good", {{1, 0.6, 3, 0, 0, 0}, {1, 0.6, 3, 0, 0, 0}, {1, 0.6, 3, 0, 0, 0}}, 7},
        // At a level-3 club each season halves the running total: A = 4.375, grade 6.
        {"three good minor", {{3, 0.6, 3, 0, 0, 0}, {3, 0.6, 3, 0, 0, 0}, {3, 0.6, 3, 0, 0, 0}}, 6},
        // Fired every year: A = -10, grade 3, (3 + 6) / 2 = 4.5 rounds to 5.
        {"fired", {{1, 0.45, 5, 0, 0, 1}, {1, 0.45, 5, 0, 0, 1}, {1, 0.45, 5, 0, 0, 1}}, 5},
        // Seven seasons take the grade itself: A = 4 + 10 = 14, grade 7;
        // a season of a team that no longer exists is not scaled.
        {"seven",
         {{1, 0.49, 3, 1, 0, 0},
          {1, 0.49, 3, 1, 0, 0},
          {1, 0.49, 3, 1, 0, 0},
          {1, 0.49, 3, 1, 0, 0},
          {1, 0.49, 3, 1, 0, 0},
          {1, 0.49, 3, 1, 0, 0},
          {99, 0.49, 3, 1, 0, 0}},
         7},
    };
    for (const CASE& test : cases) {
        // Each case needs a new coach, or the seasons of the case before would be counted too.
        COACH c;
        for (const SEASON& s : test.seasons) add_season(c, s.team, s.pct, s.position, s.made, s.won, s.fired);
        EXPECT_EQ(c.get_reputation(*database), test.reputation) << test.name;
    }
}

// The reputation is kept between askings: after every change of what it reads it must be the one worked out
// afresh. Each step changes the reputation, so a kept value that missed the change is caught.
TEST_F(CoachWorld, KeptReputationFollowsEveryChangeOfTheRecords) {
    COACH& c = *coach(1);
    COACH& other = *coach(2);
    // The last step reads this coach's record into the other one just after that one's seasons
    // were emptied. Without seasons here the reputation would stay at 0 and the step would show no
    // change.
    for (int32_t i = 0; i < 7; ++i) add_season(other, 1, 0.7, 1, 1, 1);
    const int32_t year = 2030;
    // Makes 2030 the running season of club 1's league, the season whose record the second and
    // third steps hand out.
    league(coach_test::MAJOR_LEAGUE)->season_year = year;
    // The steps build on each other and cannot be reordered freely: the running season is made
    // with the create flag true, and the next step asks with false and uses the pointer at once,
    // so the record must exist by then.
    const struct {
        const char* name;
        std::function<void()> change;
    } steps[] = {
        {"seasons added",
         [&] {
             for (int32_t i = 0; i < 3; ++i) add_season(c, 1, 0.6, 3);
         }},
        {"the running season made", [&] { c.get_team_history(year, 1, true, *database)->pct = 0.1; }},
        {"the running season's record changed",
         [&] { c.get_team_history(year, 1, false, *database)->pct = 0.8; }},
        {"fired by his club",
         [&] {
             // He is hired first so that there is a job to be fired from. A failed ASSERT leaves
             // only this lambda, not the test; the checks in the loop below still run.
             ASSERT_TRUE(team(1)->hire_coach(c, STAFF_SLOT_MANAGER, 1000, 1));
             team(1)->fire_coach(c.id, false);
         }},
        {"the records' club changed for a minor league one",
         [&] {
             // Writes to the records through the list itself, not through get_team_history, so
             // this way of reaching them must be noticed as well.
             for (int32_t i = 0; i < c.team_histories().get_count(); ++i)
                 c.team_histories().get_as<TEAM_HISTORY>(i)->team_id = 3;
         }},
        {"records emptied", [&] { c.clear_team_histories(); }},
        {"read in", [&] { ASSERT_TRUE(test_support::read_all(c, test_support::written(other))); }},
    };
    int32_t before = c.get_reputation(*database);
    for (const auto& step : steps) {
        step.change();
        // The kept value is asked for before the full walk, so the walk cannot have refreshed it
        // and hidden a missed change.
        const int32_t kept = c.get_reputation(*database);
        EXPECT_EQ(kept, c.work_out_reputation(*database)) << step.name;
        EXPECT_NE(kept, before) << step.name;
        before = kept;
    }
}

// The running season's record is handed out every game day and read at every asking, the older records
// are kept until one of them is handed out: each step changes the reputation, and each asking must give
// what the whole walk of the records gives.
TEST_F(CoachWorld, KeptReputationReadsTheRunningSeasonAtEveryAsking) {
    COACH& c = *coach(1);
    for (int32_t year = 2023; year <= 2030; ++year) add_season(c, 1, 0.5, 3);
    // add_season takes no year, so the records get 2023 to 2030 here in list order. The steps
    // below find them by year with the create flag false and would get no record otherwise.
    for (int32_t i = 0; i < c.team_histories().get_count(); ++i)
        c.team_histories().get_as<TEAM_HISTORY>(i)->year = 2023 + i;
    // This asking also fills the kept value before the first change. 8 x 5 = 40 points over 8
    // seasons make 5, grade 6, taken unblended because there are at least seven seasons.
    ASSERT_EQ(c.get_reputation(*database), 6);  // eight seasons of 5 points: average 5
    // Each expected value includes the changes of the steps before it. With .750 in 2030 the total
    // is 35 + 30 = 65 and the average 8.125, grade 7; once that last season belongs to the level-3
    // club the total is halved to 32.5, the average is about 4.06 and the grade is 6 again.
    const struct {
        const char* name;
        std::function<void()> change;
        int32_t reputation;
    } steps[] = {
        {"the running season's record changed", [&] { c.get_team_history(2030, 1, false, *database)->pct = 0.75; },
         7},
        {"the running season's club changed for a minor league one",
         [&] { c.get_team_history(2030, 1, false, *database)->team_id = 3; }, 6},
        {"an earlier season's record changed",
         [&] { c.get_team_history(2026, 1, false, *database)->won_playoffs = 1; }, 7},
        {"a season added",
         [&] {
             // The record is filled in after it was handed out, so the next asking has to read the
             // fields as they are then, not as they were when the record was made.
             TEAM_HISTORY* season = c.get_team_history(2031, 1, true, *database);
             season->pct = 0.1;
             season->position_in_division = 5;
             season->fired = 1;
         },
         6},
        {"his club's level changed",
         [&] {
             // The level is written straight into the club, so the test must raise the shared
             // count of level changes itself. That count is how a kept reputation can learn of a
             // change that touches none of the coach's own records.
             team(1)->level = 2;
             ++team_level_changes();
         },
         5},
    };
    for (const auto& step : steps) {
        step.change();
        EXPECT_EQ(c.get_reputation(*database), step.reputation) << step.name;
        EXPECT_EQ(c.work_out_reputation(*database), step.reputation) << step.name;
    }
}

// A scout value below 50 gives no quick reports. At the multiples of 25 in the table the allowance
// is value / 25 + 1: 50 gives 3, 125 gives 6 and 250 gives 11. Between them the steps are uneven:
// 51 already gets the 4 of 75 and 76 the 5 of 100, while 124 still has 5.
TEST_F(CoachWorld, QuickReportsLeftFollowTheScoutValue) {
    const struct {
        uint8_t scout_value;
        int16_t quick_left;
    } cases[] = {{49, 0},  {50, 3},  {51, 4},  {75, 4},  {76, 5},
                 {100, 5}, {124, 5}, {125, 6}, {200, 9}, {250, 11}};
    for (const auto& test : cases) {
        COACH c;
        c.scout_value = test.scout_value;
        c.update_quick_left();
        EXPECT_EQ(c.quick_left, test.quick_left) << int(test.scout_value);
    }
}

// A seed whose first growth draw (1..2000) is at most 10 and whose next four
// are above 10.
uint32_t seed_growing_first_rating_only() {
    // The search starts at 1 and goes up, so each run finds the same seed and the test repeats
    // exactly.
    for (uint32_t seed = 1;; ++seed) {
        GAME_RANDOM probe(seed);
        bool fits = true;
        for (int32_t i = 0; i < 5 && fits; ++i) {
            // Has to scale the generator's output as the growth code does, or the seed found would
            // not steer it. A draw of at most 10 needs next() to be 163 or less: 163 / 32767 x
            // 2000 = 9.95, cut to 9, plus 1 is 10.
            const int32_t draw = 1 + static_cast<int32_t>(probe.next() / 32767.0 * 2000);
            fits = i == 0 ? draw <= 10 : draw > 10;
        }
        if (fits) return seed;
    }
}

// Only the veterans rating is drawn to grow, from 80 to 81. Handling players is not grown by a
// draw of its own but set to the mean of the two: (81 + 60) / 2 = 70.5.
TEST_F(CoachWorld, ManagerGrowthKeepsHandlePlayersTheMean) {
    COACH& c = *coach(1);
    c.occupation = STAFF_SLOT_MANAGER;
    c.handle_veterans = 80;
    c.handle_rookies = 60;
    c.handle_players = 70;
    // Cleared so that the 1 checked at the end can only come from the update.
    c.team_changed = 0;
    // Seeded directly before the update, because any draw in between would shift the sequence and
    // another rating would grow.
    random.seed(seed_growing_first_rating_only());
    c.daily_update(*services);
    EXPECT_EQ(c.handle_veterans, 81);
    EXPECT_EQ(c.handle_rookies, 60);
    EXPECT_EQ(c.handle_players, 71);  // 70.5 rounds up
    EXPECT_EQ(c.team_changed, 1);
}

// One rating is watched through four situations: it rises for a scouting director below 200, and
// stays put at 200, without a club and in a job that does not train it.
TEST_F(CoachWorld, GrowthOnlyBelowTheCapAndOnlyWithAJob) {
    const struct {
        const char* name;
        uint8_t occupation;
        uint8_t free_agent;
        int16_t start;
        bool grows;
    } cases[] = {
        {"scouting director", STAFF_SLOT_SCOUTING_DIRECTOR, 0, 100, true},
        {"at the cap", STAFF_SLOT_SCOUTING_DIRECTOR, 0, 200, false},
        {"free agent", STAFF_SLOT_SCOUTING_DIRECTOR, 1, 100, false},
        {"general manager", STAFF_SLOT_GENERAL_MANAGER, 0, 100, false},
    };
    for (const auto& test : cases) {
        // The same coach serves all the cases, so each one sets every field it depends on.
        COACH& c = *coach(2);
        c.occupation = test.occupation;
        c.free_agent = test.free_agent;
        c.scout_major = test.start;
        random.seed(7);
        // A single day rarely brings growth, so one day could not tell a rating that may grow from
        // one that may not. The long run also gives a growing rating time to press against the
        // limit of 200.
        for (int32_t day = 0; day < 2000; ++day) c.daily_update(*services);
        EXPECT_EQ(c.scout_major > test.start, test.grows) << test.name;
        EXPECT_LE(c.scout_major, 200) << test.name;
    }
}

TEST_F(CoachWorld, TaskQueueRunsInOrderAndRepeats) {
    COACH& c = *coach(1);
    // Assignments run only for a coach whose club a human manages; the end of the test takes that
    // away again.
    c.team_id = 2;
    team(2)->human_team = 1;
    services->options.use_organization_scout = 1;
    // The services answer how long an assignment takes, looked up by its type and target.
    services->days[{SCOUTING_TASK_TEAM, 5}] = 3;
    services->days[{SCOUTING_TASK_PLAYER, 9}] = 2;
    for (auto [type, target, days] : {std::tuple{SCOUTING_TASK_TEAM, 5, 3}, {SCOUTING_TASK_PLAYER, 9, 2}}) {
        auto* task = new COACH_TASK;
        task->type = type;
        task->data = target;
        task->days_left = days;
        c.tasks.add(task);
    }
    // These two players are the ones the assignment on team 5 has to report on.
    team(5)->roster[0] = 4;
    team(5)->roster[1] = 6;

    // (type, target, days left) at the end of each day.
    const struct {
        int32_t type;
        int32_t target;
        int32_t days;
    } expected[] = {{SCOUTING_TASK_TEAM, 5, 2},
                    {SCOUTING_TASK_TEAM, 5, 1},
                    {SCOUTING_TASK_PLAYER, 9, 2},
                    {SCOUTING_TASK_PLAYER, 9, 1},
                    {SCOUTING_TASK_TEAM, 5, 4}};
    // The team assignment starts with 3 days and shows 2, then 1. On the third day it ends and the
    // player assignment takes over with its full 2 days, none of them used yet. That one ends on
    // the fifth day, and the team assignment comes round again from the back of the queue.
    for (size_t day = 0; day < std::size(expected); ++day) {
        // By now the team assignment has been finished and queued again. It still starts with 4
        // days on the last day, so its length is asked for when it starts, not when it is put
        // back.
        if (day == 3) services->days[{SCOUTING_TASK_TEAM, 5}] = 4;  // fresh days on the next round
        c.daily_update(*services);
        EXPECT_EQ(c.current_task.busy, 1) << day;
        EXPECT_EQ(c.current_task.type, expected[day].type) << day;
        EXPECT_EQ(c.current_task.data, expected[day].target) << day;
        EXPECT_EQ(c.current_task.days_left, expected[day].days) << day;
    }
    // The team's two players, then player 9, each reported once and not quick.
    ASSERT_EQ(services->evaluations.size(), 3u);
    EXPECT_EQ(services->evaluations[0], (std::vector<int32_t>{4, 1, 0}));
    EXPECT_EQ(services->evaluations[1], (std::vector<int32_t>{6, 1, 0}));
    EXPECT_EQ(services->evaluations[2], (std::vector<int32_t>{9, 1, 0}));
    EXPECT_EQ(services->letters, (std::vector<std::pair<int32_t, int32_t>>{{1, 5}, {0, 9}}));

    // A club no human runs loses the queue.
    team(2)->human_team = 0;
    c.daily_update(*services);
    EXPECT_EQ(c.tasks.get_count(), 0);
    EXPECT_EQ(c.current_task.busy, 0);
}

TEST_F(CoachWorld, ScoutingStatusTexts) {
    COACH& c = *coach(1);
    c.set_first_name("Cy", database.get());
    c.set_last_name("Young", database.get());
    ZIRK_STRING text;
    // A coach without an assignment gets a single blank, not an empty text.
    c.get_scouting_status_text(text, *database);
    EXPECT_STREQ(text.c_str(), " ");

    team(5)->name.assign("Denver");
    team(5)->nickname.assign("Bears");
    const struct {
        int32_t type;
        int32_t target;
        const char* text;
    } cases[] = {
        {SCOUTING_TASK_DRAFT_POOL, 2,
         "Cy Young is busy scouting the mL draft pool,  it'll take him 4 more day(s)."},
        {SCOUTING_TASK_QUICK_ORGANIZATION, 5,
         "Cy Young is busy scouting the Denver Bears organization, it'll take him 4 more day(s)."},
        {SCOUTING_TASK_LEAGUE, 1, "Cy Young is busy scouting the ML, it'll take him 4 more day(s)."},
        {SCOUTING_TASK_NEXT_OPPONENT, 0, "Cy Young is busy scouting next opponent."},
    };
    for (const auto& test : cases) {
        c.current_task.busy = 1;
        c.current_task.type = test.type;
        c.current_task.data = test.target;
        c.current_task.days_left = 4;
        // The same text object is passed in each time, so the call must replace what the previous
        // case left. The next-opponent text names no days although days_left is 4.
        c.get_scouting_status_text(text, *database);
        EXPECT_STREQ(text.c_str(), test.text);
    }
}

TEST_F(CoachWorld, SeasonRecordsAndCareer) {
    COACH& c = *coach(1);
    EXPECT_EQ(c.get_team_history(2029, 1, false, *database), nullptr);
    TEAM_HISTORY* first = c.get_team_history(2029, 1, true, *database);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->league_id, coach_test::MAJOR_LEAGUE);
    // A record belongs to a season and a club together, so a move within the season makes a second
    // record. Asking for the first pair again gives back the same object, and the pointer held in
    // first stays good while records are added.
    TEAM_HISTORY* moved = c.get_team_history(2029, 3, true, *database);  // same season, second club
    EXPECT_EQ(moved->league_id, coach_test::MINOR_LEAGUE);
    EXPECT_EQ(c.get_team_history(2029, 1, true, *database), first);
    // Experience counts seasons, not records: two clubs in 2029 are one year, and 2030 makes the
    // second.
    EXPECT_EQ(c.experience, 1);
    c.get_team_history(2030, 1, true, *database);
    EXPECT_EQ(c.experience, 2);

    first->g = 100;
    first->w = 60;
    first->l = 40;
    moved->g = 50;
    moved->w = 20;
    moved->l = 30;
    MANAGER_CAREER_RECORD record;
    // League 0 means all leagues. The percentage comes from the summed games, 80 / 150 = 0.533,
    // not from the mean of .600 and .400, which would be 0.5.
    c.get_career_record(record, 0);
    EXPECT_EQ(record.g, 150);
    EXPECT_EQ(record.w, 80);
    EXPECT_DOUBLE_EQ(record.pct, 80.0 / 150.0);
    c.get_career_record(record, coach_test::MINOR_LEAGUE);
    EXPECT_EQ(record.g, 50);
    EXPECT_DOUBLE_EQ(record.pct, 0.4);
    // The record still holds the minor league figures, so a league he never worked in must reset
    // it. With no games the percentage is 0 and nothing is divided by zero.
    c.get_career_record(record, 77);
    EXPECT_EQ(record.g, 0);
    EXPECT_EQ(record.pct, 0.0);

    EXPECT_TRUE(c.has_worked_in_league(coach_test::MINOR_LEAGUE));
    EXPECT_FALSE(c.has_worked_in_league(77));
    EXPECT_EQ(c.count_seasons_with_team(1), 2);
    EXPECT_EQ(c.count_seasons_with_team(3), 1);
}

TEST_F(CoachWorld, LeagueAssignmentReportsOnItsPlayersOnce) {
    COACH& c = *coach(1);
    c.team_id = 2;
    team(2)->human_team = 1;
    services->options.use_organization_scout = 1;
    // The assignment is put in place directly while the queue is empty, with one day left. One
    // update therefore finishes it, nothing follows, and the coach ends up idle.
    c.current_task.busy = 1;
    c.current_task.type = SCOUTING_TASK_QUICK_LEAGUE;
    c.current_task.data = coach_test::MINOR_LEAGUE;
    c.current_task.days_left = 1;
    // Players 1..3 in the minor league, 4 a free agent last in it, 5 a free
    // agent from elsewhere; 2 hidden, 3 retired.
    for (int32_t id : {1, 2, 3}) player(id)->league_id = coach_test::MINOR_LEAGUE;
    player(2)->hidden = 1;
    player(3)->retired = 1;
    player(4)->free_agent = 1;
    player(4)->last_league_id = coach_test::MINOR_LEAGUE;
    player(5)->free_agent = 1;
    player(5)->last_league_id = coach_test::MAJOR_LEAGUE;
    services->begin_pass();
    c.daily_update(*services);
    // Player 1 qualifies by his league and player 4 by the last league he played in. The closing 1
    // marks a quick report, where the full assignments above leave a 0.
    EXPECT_EQ(services->evaluations, (std::vector<std::vector<int32_t>>{{1, 1, 1}, {4, 1, 1}}));
    EXPECT_EQ(c.current_task.busy, 0);
}

// A nation assignment that finds a hidden free agent: the scout reports on
// him, the nation replaces him, and he waits out his days on the scout's
// manager's shortlist before the league may sign him.
TEST_F(CoachWorld, NationAssignmentDiscoversAHiddenFreeAgent) {
    auto* nation = new NATION;
    nation->nation_id = 7;
    database->world->nations.add(nation);
    // These services stand in for the fixture's own ones but work on the same database, so the
    // organization scout option has to be switched on here again.
    coach_test::POOL_SERVICES pool(*database);
    pool.options.use_organization_scout = 1;
    COACH& c = *coach(1);
    c.team_id = 2;
    team(2)->human_team = 1;

    // Player 4 is still hidden and a free agent; player 5 was found already.
    player(4)->hidden = 1;
    player(4)->free_agent = 1;
    player(5)->free_agent = 1;
    // The whole pool is filled with one player, so whichever place is drawn the search meets him
    // and the result does not depend on luck. The assignment is rebuilt each time because the
    // previous pass has used it up.
    auto search = [&](int32_t pooled) {
        pool.pool.assign(9990, pooled);  // 9990 + 10 covers every draw of 1..10 x (1000 - scout_value)
        c.current_task = COACH_TASK();
        c.current_task.busy = 1;
        c.current_task.type = SCOUTING_TASK_NATION;
        c.current_task.data = 7;
        pool.begin_pass();
        c.daily_update(pool);
    };
    // Meeting a player who is not hidden must neither announce him nor take him out of the pool.
    search(5);
    EXPECT_TRUE(pool.discoveries.empty());
    EXPECT_TRUE(pool.removed.empty());
    search(4);
    ASSERT_EQ(pool.discoveries.size(), 1u);
    EXPECT_EQ(pool.discoveries[0], (std::vector<int32_t>{4, 1, 7, 1}));
    EXPECT_EQ(pool.removed, std::vector<int32_t>{4});
    EXPECT_EQ(pool.generated, std::vector<int32_t>{7});
    EXPECT_EQ(pool.evaluations, (std::vector<std::vector<int32_t>>{{4, 1, 0}}));
    EXPECT_EQ(player(4)->hidden, 0);
    EXPECT_EQ(player(4)->free_agent_countdown, DISCOVERY_WAIT_DAYS);
    // The waiting days belong to the discovered player alone; the one drawn in the first search
    // keeps his 0.
    EXPECT_EQ(player(5)->free_agent_countdown, 0);
}

}  // namespace
