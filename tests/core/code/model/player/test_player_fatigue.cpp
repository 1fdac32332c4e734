// How tired a player is, whether he is available, his list status, his foreigner status and the day's turn
// every player takes, with the drug test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_fatigue.h"
#include "model/player/player_services.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "mytools/enum_codes.h"
#include "record_world.h"
#include "zirk/game_random.h"

namespace {

using record_world::RECORD_WORLD;

// Records what the players ask of the news and of development.
class RECORDED_EVENTS : public record_world::RECORDED_PLAYER_SERVICES {
public:
    void send_drug_suspension_news(PLAYER& player, TEAM* team) override {
        // A null team is logged as 0, so a player without a club still gives a readable entry,
        // such as "drug news 1 0".
        calls.push_back("drug news " + std::to_string(player.id) + " " +
                        std::to_string(team != nullptr ? team->team_id : 0));
    }
    // The unnamed flag is ignored. Only the last one reaches the log, so a setback passed without
    // it reads "setback 1 plain" and fails the comparison with "setback 1 event".
    void apply_development_setback(PLAYER& player, bool, bool event) override {
        calls.push_back("setback " + std::to_string(player.id) + (event ? " event" : " plain"));
    }
};

// Sets the game's generator so that its next two draws are the given ones
// (the first below 1639, the second 0): a drug test that is taken and failed.
void next_draws_fail_a_drug_test() {
    // Multiplier and increment of the generator's step, state * a + c mod 2^32. Unsigned
    // arithmetic supplies the wrap-around, so signed types would not do here.
    constexpr uint32_t a = 214013u;
    constexpr uint32_t c = 2531011u;
    uint32_t inverse = a;  // Newton's iteration for a^-1 mod 2^32
    // An odd number is its own inverse mod 8, so the start value has 3 correct bits. Each round
    // doubles them (6, 12, 24, 48), so five rounds more than cover 32 bits.
    for (int32_t i = 0; i < 5; ++i) inverse *= 2u - a * inverse;
    const auto back = [&](uint32_t state) { return (state - c) * inverse; };
    // A draw is bits 16 to 30 of the state. A draw of 0 therefore fixes those 15 bits and leaves
    // 17 free, the low 16 and bit 31, and the loop can go through every such state.
    for (uint32_t candidate = 0; candidate < (1u << 17); ++candidate) {
        const uint32_t second = ((candidate >> 16) << 31) | (candidate & 0xFFFFu);
        const uint32_t first = back(second);
        // Keeps a state only when the draw before the 0 is at most 1638, which 1639 of the 32768
        // possible values satisfy, about one in twenty.
        if (((first >> 16) & 0x7FFFu) > 1638) continue;
        // The generator steps before it gives a number, so it is set one step before the first
        // draw. Setting it to the first state itself would make the 0 come out first.
        current_random_source().set_state(back(first));
        return;
    }
    // FAIL returns from this function only, which must be void for it. The calling test is marked
    // failed but runs on.
    FAIL() << "no state found";
}

// Googletest builds a new fixture for each test, so each starts with its own world and no settings
// or players carry over from another.
class FATIGUE : public ::testing::Test {
protected:
    PLAYER& pitcher(int32_t stamina, uint8_t role) {
        PLAYER& player = world.add_player();
        player.position = POSITION_PITCHER;
        player.role = role;
        player.ratings.true_ratings.pitching_ratings_misc.stamina = static_cast<uint8_t>(stamina);
        return player;
    }
    RECORD_WORLD world;
};

TEST_F(FATIGUE, PitchersLoadsFromTheirLastSixDays) {
    struct CASE {
        const char* what;
        int32_t stamina;
        uint8_t role;
        // Oldest day first: index 5 is the latest day, and the day's turn moves entries towards
        // index 0.
        int16_t days[PLAYER_FATIGUE_DAYS];
        int32_t pitches_left, max_pitches;
        bool tired;
    };
    const CASE cases[] = {
        {"rested starter", 50, PITCHER_ROLE_STARTER, {0, 0, 0, 0, 0, 0}, 90, 90, false},
        // l 90, h 171, e = min(171 + 10 - 100, 90) = 81; gap 3, U 0: V 3, round(81 x 0.85) = 69
        {"starter four days after 100 pitches",
         50,
         PITCHER_ROLE_STARTER,
         {0, 100, 0, 0, 0, 0},
         69,
         90,
         false},
        // gap 0: V 0 + U, e = 81 - round(3 x 0.3 x 81) = 8
        {"starter the day after 100 pitches", 50, PITCHER_ROLE_STARTER, {0, 0, 0, 0, 100, 0}, 8, 90, true},
        // l 44; f 44; four days: round(0.4 f) = 18; run 4: round(0.2 x 18) = 4
        {"reliever four days running", 40, PITCHER_ROLE_RELIEVER, {0, 0, 10, 10, 10, 10}, 4, 44, true},
        // three days: round(0.5 x 44) = 22; run 3: round(0.4 x 22) = 9
        {"reliever three days running", 40, PITCHER_ROLE_RELIEVER, {0, 0, 0, 10, 10, 10}, 9, 44, true},
        {"rested reliever", 40, PITCHER_ROLE_RELIEVER, {0, 0, 0, 0, 0, 0}, 44, 44, false},
        // any day above 70 pitches makes the load a starter's: l = round(-2.7) + 90 = 87
        {"reliever after a long outing", 40, PITCHER_ROLE_RELIEVER, {71, 0, 0, 0, 0, 0}, 87, 87, false},
    };
    for (const CASE& c : cases) {
        // A new player for each case keeps the pitches of one row out of the next.
        PLAYER& player = pitcher(c.stamina, c.role);
        std::copy(std::begin(c.days), std::end(c.days), player.fatigue_pitches);
        FATIGUE_STATE state;
        player.get_fatigue_state(state, false);
        EXPECT_EQ(state.pitches_left, c.pitches_left) << c.what;
        EXPECT_EQ(state.max_pitches, c.max_pitches) << c.what;
        EXPECT_EQ(state.tired, c.tired) << c.what;
        // Readiness is the share of the full load still left: 69 of 90 gives about 76.7 and is not
        // tired, while 8 of 90 gives about 8.9 and is. Starting with 100.0 keeps the division in
        // floating point.
        EXPECT_DOUBLE_EQ(state.readiness, 100.0 * c.pitches_left / c.max_pitches) << c.what;
    }
}

TEST_F(FATIGUE, LeagueStaminaKnuckleballAndTheDoctor) {
    // Coaching is off at first, so the staff has no part in the maximum loads or in the baseline
    // for recovery taken further down.
    world.calendar.coaching_system_enabled = 0;
    LEAGUE& league = world.add_league();
    league.ai_pitcher_stamina = 2;
    TEAM& team = world.add_team(league.league_id);
    PLAYER& player = pitcher(80, PITCHER_ROLE_STARTER);
    player.team_id = team.team_id;
    player.organization_id = team.team_id;
    // All five calls below fill this one state, so each must overwrite what the call before it
    // left.
    FATIGUE_STATE state;
    // s 2, m 1.65: l = round(30 x 0.3 x 1.65) + 90 = 105.
    EXPECT_EQ(player.get_fatigue_state(state, false).max_pitches, 105);
    player.ratings.true_ratings.pitching_ratings_pitches.knuckleball = 40;
    // The knuckleball lifts the maximum by a fifth, from 105 to 126. It is taken away again before
    // the recovery figures are compared.
    EXPECT_EQ(player.get_fatigue_state(state, false).max_pitches, 126);
    player.ratings.true_ratings.pitching_ratings_pitches.knuckleball = 0;
    // A tired arm recovers at the doctor's pace: without a doctor (rest 0) e x 0.9.
    player.fatigue_pitches[4] = 100;
    // The baseline, with coaching off. The 100 pitches of the day before last stay in place for
    // all three figures, so only the staff setting can make them differ.
    const int32_t with_default = player.get_fatigue_state(state, false).pitches_left;
    world.calendar.coaching_system_enabled = 1;
    const int32_t without_doctor = player.get_fatigue_state(state, false).pitches_left;
    COACH& doctor = world.add_coach();
    doctor.heal_rest = 200;
    // The staff slot holds the coach's id, so the doctor must be added to the world before he can
    // be assigned.
    team.staff[TEAM_STAFF_DOCTOR] = doctor.id;
    const int32_t with_doctor = player.get_fatigue_state(state, false).pitches_left;
    EXPECT_LT(without_doctor, with_default);
    EXPECT_GT(with_doctor, with_default);
}

// Counts the empty days after the latest outing. With no outing it gives 6, the whole record;
// pitches at index 3 leave days 4 and 5, so 2; a single pitch at index 5 is enough for 0.
TEST_F(FATIGUE, DaysOfRest) {
    PLAYER& player = pitcher(50, PITCHER_ROLE_STARTER);
    EXPECT_EQ(player.get_days_of_rest(), 6);
    player.fatigue_pitches[3] = 20;
    EXPECT_EQ(player.get_days_of_rest(), 2);
    player.fatigue_pitches[5] = 1;
    EXPECT_EQ(player.get_days_of_rest(), 0);
}

TEST_F(FATIGUE, PositionPlayersTolerateByAgeAndWorkEthic) {
    PLAYER& player = world.add_player();
    player.position = POSITION_SHORTSTOP;
    player.age = 30;
    player.personality_work_ethic = 100;  // tolerance 90 - 10 + 130 = 210
    // Readiness loses one point for every two fatigue points above the tolerance: 250 is 40 over,
    // giving 80, and 410 is 200 over, giving 0. At 600 it stays at 0. At 211 the half point is
    // dropped, so readiness is still 100 although he is already tired; the tired flag cannot be
    // derived from readiness.
    const struct {
        int16_t points;
        double readiness;
        bool tired;
    } cases[] = {
        {210, 100.0, false}, {211, 100.0, true}, {250, 80.0, true}, {410, 0.0, true}, {600, 0.0, true}};
    for (const auto& c : cases) {
        player.fatigue_points = c.points;
        FATIGUE_STATE state;
        player.get_fatigue_state(state, false);
        EXPECT_DOUBLE_EQ(state.readiness, c.readiness) << c.points;
        EXPECT_EQ(state.tired, c.tired) << c.points;
        // For a position player the pitches left stay at 50 however tired he is.
        EXPECT_EQ(state.pitches_left, 50);
    }
}

// Each obstacle is cleared before the next is set, so every refusal has a single cause.
TEST_F(FATIGUE, Availability) {
    PLAYER& player = world.add_player();
    player.position = POSITION_CATCHER;
    player.age = 30;
    EXPECT_TRUE(player.is_available(true));
    player.entered_game = 1;
    EXPECT_FALSE(player.is_available(false));
    player.entered_game = 0;
    player.suspended = 1;
    EXPECT_FALSE(player.is_available(false));
    player.suspended = 0;
    player.injury_is_injured = 1;
    EXPECT_FALSE(player.is_available(false));
    // A day-to-day injury keeps him out only when its effect is above 20: he may play at exactly
    // 20 and may not at 21.
    player.injury_dtd_injury = 1;
    player.dtd_injury_effect = 20;
    EXPECT_TRUE(player.is_available(false));
    player.dtd_injury_effect = 21;
    EXPECT_FALSE(player.is_available(false));
    player.injury_is_injured = player.injury_dtd_injury = 0;
    player.dtd_injury_effect = 0;
    player.fatigue_points = 300;
    // The argument decides whether fatigue counts. With 300 points he is refused under true and
    // accepted under false.
    EXPECT_FALSE(player.is_available(true));
    EXPECT_TRUE(player.is_available(false));
}

TEST_F(FATIGUE, ListStatusTakesTheFirstThatHolds) {
    PLAYER& player = world.add_player();
    player.position = POSITION_CATCHER;
    player.age = 30;  // tolerance 210 with work ethic 0: 220
    struct CASE {
        uint8_t injured, dtd;
        int16_t points, extra;
        uint8_t hot, cold;
        int16_t status;
    };
    // Rows set several marks at once to prove the order. The first carries an injury, 500 points,
    // the extra mark and the hot flag, and the injury wins; with both stretch flags set, hot comes
    // before cold. For the tired rows, 360 points are 140 above the tolerance of 220, and half of
    // that off 100 leaves 30.
    const CASE cases[] = {
        {1, 0, 500, 1, 1, 0, LIST_STATUS_INJURED},    {1, 1, 500, 1, 1, 0, LIST_STATUS_DAY_TO_DAY},
        {0, 0, 360, 1, 1, 0, LIST_STATUS_VERY_TIRED},  // readiness 30
        {0, 0, 280, 1, 1, 0, LIST_STATUS_TIRED},       // readiness 70
        {0, 0, 0, 1, 1, 0, LIST_STATUS_EXTRA_MARK},   {0, 0, 0, 0, 1, 1, LIST_STATUS_HOT},
        {0, 0, 0, 0, 0, 1, LIST_STATUS_COLD},         {0, 0, 0, 0, 0, 0, LIST_STATUS_NONE},
    };
    // One player serves all rows, so every field is written again each time. The last row also
    // shows that an earlier status falls back to none.
    for (const CASE& c : cases) {
        player.injury_is_injured = c.injured;
        player.injury_dtd_injury = c.dtd;
        player.fatigue_points = c.points;
        player.status_extra = c.extra;
        player.stretch_flag_a = c.hot;
        player.stretch_flag_b = c.cold;
        player.update_condition();
        EXPECT_EQ(player.status_code, c.status);
    }
}

TEST_F(FATIGUE, ForeignersByLeagueOrTeamNation) {
    LEAGUE& league = world.add_league();
    league.nation_id = 1;
    league.foreign_limit_by_team_nation = 0;
    TEAM& team = world.add_team(league.league_id);
    team.nation_id = 2;
    PLAYER& player = world.add_player();
    player.nation_id = 2;
    // With the switch at 0 the league's nation counts: player 2 against league 1 is foreign. With
    // it at 1 the team's nation 2 counts, and the same player is not.
    EXPECT_TRUE(player.is_foreigner_for(team.team_id, league.league_id));
    league.foreign_limit_by_team_nation = 1;
    EXPECT_FALSE(player.is_foreigner_for(team.team_id, league.league_id));
    // An unknown team makes nobody a foreigner. Falling back on the league's nation would give
    // true here, since 2 differs from 1. An unknown league gives false as well.
    EXPECT_FALSE(player.is_foreigner_for(99, league.league_id));
    player.nation_id = 1;
    EXPECT_TRUE(player.is_foreigner_for(team.team_id, league.league_id));
    EXPECT_FALSE(player.is_foreigner_for(team.team_id, 42));
}

TEST_F(FATIGUE, PositionsPlayedKeepTheFirstTen) {
    PLAYER& player = world.add_player();
    // The twelve calls give 1 to 9 and then 1, 2, 3. The list keeps the repeated 1 as its tenth
    // entry and drops the last two, while the current position still follows the final call to 3.
    for (int32_t n = 0; n < 12; ++n) player.set_game_position(n % 9 + 1);
    EXPECT_EQ(player.game_position, 3);
    for (int32_t i = 0; i < PLAYER_GAME_POSITIONS; ++i)
        EXPECT_EQ(player.live().positions_played[i], i % 9 + 1);
}

TEST_F(FATIGUE, TheDaysTurn) {
    // Injuries and drug tests are switched off so that chance events cannot disturb the exact
    // values expected below.
    world.calendar.injuries_enabled = 0;
    world.calendar.drug_suspensions_enabled = 0;
    PLAYER& player = pitcher(50, 0);
    player.date_of_birth.set_date(7, 1980, 1);
    // Six different values, 10 to 15, make the shift visible: the oldest, 10, drops out and a 0
    // enters at the end for the new day.
    for (int16_t d = 0; d < PLAYER_FATIGUE_DAYS; ++d)
        player.fatigue_pitches[d] = static_cast<int16_t>(10 + d);
    player.fatigue_points = 200;
    player.signing_cooldown_days = 2;
    player.free_agent_countdown = 1;
    player.best_position_cache = 5;
    player.recalled_from_waivers_today = 1;
    player.suspended = 1;
    player.team_changed = 0;
    player.daily_upkeep();
    const int16_t moved[PLAYER_FATIGUE_DAYS] = {11, 12, 13, 14, 15, 0};
    for (int32_t d = 0; d < PLAYER_FATIGUE_DAYS; ++d) EXPECT_EQ(player.fatigue_pitches[d], moved[d]) << d;
    // A day of rest takes 150 points off, 200 to 50. The next turn finds only 50 and stops at 0
    // instead of going negative.
    EXPECT_EQ(player.fatigue_points, 50);
    EXPECT_EQ(player.signing_cooldown_days, 1);
    EXPECT_EQ(player.free_agent_countdown, 0);
    EXPECT_EQ(player.best_position_cache, 0);
    EXPECT_EQ(player.recalled_from_waivers_today, 0);
    EXPECT_EQ(player.suspended, 0);
    EXPECT_EQ(player.role, PITCHER_ROLE_RELIEVER);
    EXPECT_EQ(player.team_changed, 1);
    player.daily_upkeep();
    EXPECT_EQ(player.fatigue_points, 0);
    // A day he played keeps his fatigue points.
    player.fatigue_points = 300;
    player.fatigue_played_today = 1;
    // Called directly, so only the fatigue step runs. The played flag spares the points once and
    // is then cleared, so the next day counts as rest unless he plays again.
    player.shift_fatigue_day();
    EXPECT_EQ(player.fatigue_points, 300);
    EXPECT_EQ(player.fatigue_played_today, 0);
}

TEST_F(FATIGUE, ASuspendedFreeAgentServesNothingWhileUnsigned) {
    LEAGUE& league = world.add_league();
    league.league_state = 2;
    PLAYER& player = world.add_player();
    player.free_agent = 1;
    player.last_league_id = league.league_id;
    player.suspended = 1;
    player.suspension_games_left = 12;
    // Five turns with the league in state 2 would lower the 12 games if days without a club
    // counted towards the suspension.
    for (int32_t day = 0; day < 5; ++day) player.daily_upkeep();
    EXPECT_EQ(player.suspension_games_left, 12);
    EXPECT_EQ(player.suspended, 1);
}

TEST_F(FATIGUE, FailedDrugTestsSuspendLongerEachTime) {
    RECORDED_EVENTS events;
    LEAGUE& league = world.add_league();
    league.rules_schedule_games_per_team = 162;
    TEAM& team = world.add_team(league.league_id);
    PLAYER& player = world.add_player();
    player.team_id = team.team_id;
    player.league_id = league.league_id;
    player.personality_work_ethic = 50;
    player.personality_leader = 50;
    player.national_pop = 3;
    // The third suspension equals the 162 scheduled games set for the league above. Each length
    // replaces the one before: the second leaves 50, not 60.
    const int16_t games[] = {10, 50, 162};
    for (int32_t n = 0; n < 3; ++n) {
        // The check uses up draws, so the generator is set again before every call.
        next_draws_fail_a_drug_test();
        player.check_drug_test();
        EXPECT_EQ(player.suspension_count, n + 1);
        EXPECT_EQ(player.suspended, 1);
        EXPECT_EQ(player.suspension_games_left, games[n]);
        // Both popularity values stay at 7 in later rounds too, so repeated suspensions do not
        // keep adding to them.
        EXPECT_EQ(player.national_pop, 7);
        EXPECT_EQ(player.local_pop, 7);
        // A suspended player is not tested.
        next_draws_fail_a_drug_test();
        player.check_drug_test();
        EXPECT_EQ(player.suspension_count, n + 1);
        // Lifted by hand so that the next round is tested; the count stays, and with it the longer
        // penalty.
        player.suspended = 0;
    }
    // Morale drops by two for each game and adds up over the rounds: -20, then -120, then -444.
    EXPECT_EQ(player.morale_player_performance, -2 * (10 + 50 + 162));
    const std::string news = "drug news " + std::to_string(player.id) + " " + std::to_string(team.team_id);
    // News comes before the setback in each round. Six entries for six calls also show that the
    // checks made while he was suspended reported nothing.
    const std::vector<std::string> expected = {news, "setback 1 event", news, "setback 1 event",
                                               news, "setback 1 event"};
    EXPECT_EQ(events.calls, expected);

    // Sound players, the option off, no development: no test, no setback.
    player.suspended = 0;
    // He is no longer suspended and the draws would fail him, so only the work ethic of 100 can
    // keep the count at 3.
    player.personality_work_ethic = 100;
    next_draws_fail_a_drug_test();
    player.check_drug_test();
    EXPECT_EQ(player.suspension_count, 3);
    player.personality_work_ethic = 50;
    world.calendar.drug_suspensions_enabled = 0;
    next_draws_fail_a_drug_test();
    player.check_drug_test();
    EXPECT_EQ(player.suspension_count, 3);
    world.calendar.drug_suspensions_enabled = 1;
    // With development disabled the test itself still takes place: the count rises to 4 and the
    // news goes out, and only the setback is left out.
    world.calendar.player_development_disabled = 1;
    events.calls.clear();
    next_draws_fail_a_drug_test();
    player.check_drug_test();
    EXPECT_EQ(player.suspension_count, 4);
    EXPECT_EQ(events.calls, std::vector<std::string>{news});
}

}  // namespace
