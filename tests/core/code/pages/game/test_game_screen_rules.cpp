// The live game screen's rules apart from its widgets: the pace of the play-by-play, the orders offered at each
// stop, the crowd's ramp and the pitcher's answer to a mound visit.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "mytools/number_texts.h"
#include "pages/game/game_screen_rules.h"
#include "simulation/game/game.h"

namespace {

// The second argument picks the mode: 0 asks for the delay per line of play-by-play, 1 for the
// delay per character. The third is the typed value.
TEST(GameScreenRules, SpeedsGiveTheirDelaysPerLineAndPerCharacter) {
    struct CASE {
        int32_t speed;
        const char* name;
        int32_t per_line, per_character;
    };
    // From code 0 to 4 each step adds 400 to the delay per line and 15 to the delay per character;
    // code 6 is the one row without a delay in either mode.
    const CASE cases[] = {{0, "Very Fast", 200, 5}, {1, "Fast", 600, 20},       {2, "Normal", 1000, 35},
                          {3, "Slow", 1400, 50},    {4, "Very Slow", 1800, 65}, {6, "Instant", 0, 0}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(pbp_speed_name(c.speed), c.name);
        // 777 equals none of the delays in the table, so a preset that let the typed value through
        // would fail here.
        EXPECT_EQ(pbp_delay_setting(c.speed, 0, 777), c.per_line);
        EXPECT_EQ(pbp_delay_setting(c.speed, 1, 777), c.per_character);
    }
    // "Custom" keeps the typed value in both modes.
    EXPECT_EQ(pbp_delay_setting(PBP_SPEED_CUSTOM, 0, 777), 777);
    EXPECT_EQ(pbp_delay_setting(PBP_SPEED_CUSTOM, 1, 777), 777);
}

TEST(GameScreenRules, TheLineDelayNeverOverflowsAndATypedDelayIsItsLeadingNumber) {
    // 200 times this value is 429,496,729,400. Cut to 32 bits that would be -200, a negative
    // delay, so both the result and the expected product have to be 64 bits wide.
    const int32_t largest = std::numeric_limits<int32_t>::max();
    // A line of 200 characters at the largest typed value: far beyond 32 bits, still exact and positive.
    EXPECT_EQ(pbp_line_delay(1, largest, 200), int64_t{200} * largest);
    // In mode 0 the length of 200 has no part in the result: the delay comes back as it was given.
    EXPECT_EQ(pbp_line_delay(0, largest, 200), largest);
    // An empty line passes at once per character.
    EXPECT_EQ(pbp_line_delay(1, 35, 0), 0);
    EXPECT_EQ(pbp_line_delay(1, 0, 40), 0);
    struct CASE {
        const char* typed;
        int32_t delay;
    };
    // Reading stops at the first character that is no digit, so "12x" gives 12 and "abc" gives 0.
    // A number too large for 32 bits is held at the largest value, and a negative one becomes 0.
    const CASE cases[] = {{"", 0}, {"abc", 0}, {"12x", 12}, {"250", 250}, {"99999999999999", largest}, {"-5", 0}};
    for (const CASE& c : cases) EXPECT_EQ(parse_typed_delay(c.typed), c.delay) << c.typed;
}

// Reduces the offered orders to their captions, so one comparison covers which orders appear,
// their sequence and their numbering.
std::vector<std::string> captions(int32_t stop, const ORDER_SITUATION& situation) {
    std::vector<std::string> texts;
    for (const GAME_ORDER& order : offered_orders(stop, situation)) texts.push_back(order.caption);
    return texts;
}

TEST(GameScreenRules, OrdersFollowTheBasesTheCountAndTheMoundVisit) {
    struct CASE {
        const char* situation;
        int32_t stop;
        bool first, second, third;
        int32_t strikes;
        bool visited;
        std::vector<std::string> orders;
    };
    // The number in a caption is the order's place in the present list, not a fixed code. With two
    // strikes "Take Pitch" drops out and the bunt moves from 3 to 2. With the bases loaded "Steal
    // 2nd Base" is missing, since second is occupied.
    const std::vector<CASE> cases = {
        {"bases empty", ORDER_STOP_BATTING, false, false, false, 0, false,
         {"1 - Swing Away", "2 - Take Pitch", "3 - Bunt for Hit"}},
        {"two strikes", ORDER_STOP_BATTING, false, false, false, 2, false, {"1 - Swing Away", "2 - Bunt for Hit"}},
        {"bases loaded", ORDER_STOP_BATTING, true, true, true, 1, false,
         {"1 - Swing Away", "2 - Take Pitch", "3 - Squeeze Bunt", "4 - Steal Home", "5 - Send Forced",
          "6 - Hit & Run", "7 - Run & Hit"}},
        {"first and third, batting: ten orders", ORDER_STOP_BATTING, true, false, true, 0, false,
         {"1 - Swing Away", "2 - Take Pitch", "3 - Bunt", "4 - Squeeze Bunt", "5 - Safety Squeeze",
          "6 - Steal 2nd Base", "7 - Steal Home", "8 - Send Forced", "9 - Hit & Run", "10 - Run & Hit"}},
        {"first and third, pitching", ORDER_STOP_PITCHING, true, false, true, 0, false,
         {"1 - Pitch", "2 - Pitch Around", "3 - Hold Runner(s)", "4 - Throw to 1st", "5 - Throw to 3rd",
          "6 - Pitch Out", "7 - Intentional Walk", "8 - Hit Batter", "9 - Visit Mound"}},
        {"after the mound visit", ORDER_STOP_PITCHING, false, false, false, 0, true,
         {"1 - Pitch", "2 - Pitch Around", "3 - Pitch Out", "4 - Intentional Walk", "5 - Hit Batter"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.situation);
        // Built anew for each case, so no runner or strike carries over from the one before.
        ORDER_SITUATION situation;
        situation.runner[0] = c.first;
        situation.runner[1] = c.second;
        situation.runner[2] = c.third;
        situation.strikes = c.strikes;
        situation.mound_visit_made = c.visited;
        EXPECT_EQ(captions(c.stop, situation), c.orders);
    }
    // The pitch stop offers "Continue" only with the pause after each play.
    ORDER_SITUATION pause;
    pause.pause_after_each_play = true;
    EXPECT_EQ(captions(ORDER_STOP_PITCH, pause), std::vector<std::string>{"1 - Continue"});
    EXPECT_TRUE(captions(ORDER_STOP_PITCH, ORDER_SITUATION{}).empty());
    // The events carry the game's order codes.
    EXPECT_EQ(pitching_order_code(19), 9);
    EXPECT_EQ(batting_order_code(63), 13);
    EXPECT_EQ(pitching_order_code(29), 0);
}

TEST(GameScreenRules, TheCrowdRisesEvery60AndFallsEvery150Milliseconds) {
    // The ramp takes this tick by reference and moves it on only when the volume takes a step. Had
    // the call at 1059 stored its tick, the call at 1060 would see 1 ms passed instead of 60 and
    // the volume would stay at 10.
    uint32_t last = 1000;
    int32_t volume = 10;
    volume = ramp_crowd_volume(volume, 20, 1059, last);
    EXPECT_EQ(volume, 10);
    volume = ramp_crowd_volume(volume, 20, 1060, last);
    EXPECT_EQ(volume, 11);
    EXPECT_EQ(last, 1060u);
    // The fall is timed from the last rise at 1060: 1209 is 149 ms later and changes nothing, 1210
    // completes the 150. One call moves the volume by one unit, however far away the target is.
    volume = ramp_crowd_volume(volume, 0, 1209, last);
    EXPECT_EQ(volume, 11);
    volume = ramp_crowd_volume(volume, 0, 1210, last);
    EXPECT_EQ(volume, 10);
    // The tick count wraps around without a stall.
    last = 0xFFFFFFF0u;
    // In unsigned 32-bit arithmetic 0x30 - 0xFFFFFFF0 is 0x40, so 64 ms have passed and one step
    // of the rise is due.
    EXPECT_EQ(ramp_crowd_volume(5, 9, 0x30u, last), 6);
}

TEST(GameScreenRules, AMoundVisitAnswersByThePitchersTiredness) {
    struct CASE {
        int32_t pitches, limit, level;
    };
    // 85 % of the limit is level 1; the limit plus 5 is level 2 whatever the limit.
    const CASE cases[] = {{84, 100, 0}, {85, 100, 1}, {99, 100, 1},  {105, 100, 2}, {205, 200, 2},
                          {110, 100, 3}, {119, 100, 4}, {134, 100, 5}, {135, 100, 6}, {50, 0, 0}};
    // The pairs sit at the edges of the levels, such as 134 and 135 of 100 for levels 5 and 6. 205
    // of 200 is only 102.5 % yet reaches level 2, as 105 of 100 does. A limit of 0 gives level 0.
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.pitches) + " of " + std::to_string(c.limit));
        EXPECT_EQ(pitcher_tiredness_level(c.pitches, c.limit), c.level);
    }
    EXPECT_STREQ(pitcher_comment(1), "I'm OK Sir, I have some left in me.");
    EXPECT_STREQ(pitcher_comment(2), "I'm tiring a bit at the moment. But I got some strikes left!");
    EXPECT_STREQ(pitcher_comment(6), "Get me out of here, I can barely lift my arm!");
}

}  // namespace

namespace {

TEST(GameScreenRules, ThePanelsNameHandsAndRates) {
    struct HAND {
        int32_t bats, throws;
        const char* text;
    };
    // A switch hitter bats left against a right-hander and right against a left-hander.
    const HAND hands[] = {{1, 1, "RHB"}, {2, 1, "LHB"}, {3, 1, "LHB"}, {3, 2, "RHB"}, {2, 2, "LHB"}};
    // In both arguments 1 is right and 2 is left; 3 as the batting hand is the switch hitter.
    for (const HAND& h : hands) EXPECT_STREQ(batter_hand_text(h.bats, h.throws), h.text) << h.bats << "/" << h.throws;
    EXPECT_STREQ(pitcher_hand_text(2), "LHP");
    EXPECT_STREQ(pitcher_hand_text(1), "RHP");
    struct RATE {
        // Held as std::string, so the comparison below is between texts and not between pointers.
        std::string shown, wanted;
    };
    // The arguments of era_text are runs, whole innings and thirds: 3 runs in 6 innings are 3 * 9
    // / 6 = 4.50, and 1 run in one third is 27.00. Nothing pitched and no runs gives 0.00. A rate
    // below 1 loses its leading zero, and 2 of 3 rounds up to .667.
    const RATE rates[] = {{era_text(0, 0, 0), "0.00"}, {era_text(0, 9, 0), "0.00"}, {era_text(3, 6, 0), "4.50"},
                          {era_text(1, 0, 1), "27.00"}, {rate_text(0, 0), ".000"}, {rate_text(1, 3), ".333"},
                          {rate_text(4, 4), "1.000"}, {rate_text(2, 3), ".667"}};
    for (const RATE& r : rates) EXPECT_EQ(r.shown, r.wanted);
}

}  // namespace

namespace {

TEST(GameScreenRules, RankingLinesMarkSharedRanks) {
    // The blanks belong to the expected text: two after the dash of a tied rank and two before
    // "in". With an empty group name the line ends in the blank after the rank.
    EXPECT_EQ(ranking_text(".265", 1, true, "East"), ".265 -  tied 1st  in East");
    EXPECT_EQ(ranking_text(".265", 4, false, "East"), ".265 - 4th  in East");
    EXPECT_EQ(ranking_text("12", 2, false, ""), "12 - 2nd ");
    struct FIGURE {
        double value;
        int32_t decimals;
        const char* text;
    };
    // With 0 decimals the figure is cut, not rounded: 12.9 shows as "12". Three decimals drop the
    // zero before the point, two decimals keep it.
    const FIGURE figures[] = {{0.525, 3, ".525"}, {1.0, 3, "1.000"}, {0.95, 2, "0.95"}, {12.9, 0, "12"}};
    for (const FIGURE& f : figures) EXPECT_EQ(ranking_figure(f.value, f.decimals), f.text);
}

}  // namespace
