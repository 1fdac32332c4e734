// The selection and valuation services: the keep bonuses, a team's strength at a position, the
// prospect trade target and who counts as a prospect, and prospect values.
#include <gtest/gtest.h>

#include <cmath>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/young_player_values.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "mytools/enum_codes.h"
#include "record_world.h"

namespace {

using record_world::RECORD_WORLD;

// Each test gets a new world with one major league, rising salary tiers and one team. Players made
// here belong to the team by id only; a test adds them to player_list or active_roster itself,
// depending on which one the tested method walks.
class SELECTION : public ::testing::Test {
protected:
    void SetUp() override {
        league = &world.add_forty_man_major_league();
        league->rules_financials = 1;
        const int32_t tiers[] = {750000, 1000000, 1500000, 2500000, 4000000, 8000000, 12000000, 16000000};
        for (int32_t i = 0; i < 8; ++i) league->rules_player_salary[i] = tiers[i];
        league->avg_rating_stuff = 100;
        team = &world.add_team(league->league_id);
    }
    // A neutral player: at 28 and drafted in 2000 he gets no keep bonus by himself, so a bonus in
    // a test comes from what that test changes.
    PLAYER& player(int32_t position) {
        PLAYER& p = world.add_player();
        p.position = static_cast<uint8_t>(position);
        p.team_id = team->team_id;
        p.age = 28;
        p.draft_year = 2000;
        return p;
    }

    RECORD_WORLD world;
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
};

TEST_F(SELECTION, TheContractKeepBonus) {
    struct CASE {
        int32_t salary;
        int16_t draft_year;
        double bonus;
    };
    // Tiers count from their exact amount: 999,999 gives nothing and 1,000,000 gives .01. Reaching
    // only the lowest tier of 750,000 gives nothing either. The last two rows have no salary, so
    // the draft year alone lowers the bonus.
    for (const CASE& c : {CASE{16000000, 2000, 0.5}, CASE{12000000, 2000, 0.35}, CASE{749999, 2000, 0.0},
                          CASE{999999, 2000, 0.0}, CASE{1000000, 2000, 0.01}, CASE{0, 2010, -0.04},
                          CASE{0, 2008, -0.02}}) {
        PLAYER& p = player(POSITION_SHORTSTOP);
        // A contract of one year, so that salary[0] is the amount that counts.
        p.contract.years = 1;
        p.contract.salary[0] = c.salary;
        p.draft_year = c.draft_year;
        EXPECT_NEAR(c.bonus, team->get_contract_keep_bonus(*league, p), 1e-9) << c.salary << " " << c.draft_year;
    }
    // Service time counts half.
    PLAYER& veteran = player(POSITION_SHORTSTOP);
    // Days and years are separate fields and both are set. The five steps add up to .13, and half
    // of that is .065.
    veteran.mlb_service_days = 10;
    veteran.mlb_service_years = 9;
    EXPECT_NEAR((0.02 + 0.02 + 0.05 + 0.02 + 0.02) * 0.5, team->get_contract_keep_bonus(*league, veteran), 1e-9);
}

TEST_F(SELECTION, ARecentArrivalAHallOfFamerOnHisWayAndAYoungTalentOutOfOptionsAreKept) {
    league->rules_minor_league_options = 1;
    league->hof_hits = 3000;
    // The talent a young player must exceed at this position: 201 passes and 200 does not.
    league->position_rating_levels[BASE_VALUE_ROW][POSITION_SHORTSTOP] = 200;
    // The kind decides which fields of the player the value and years of a row go into.
    enum KIND { ARRIVAL, HALL_OF_FAME, OUT_OF_OPTIONS };
    struct CASE {
        const char* name;
        KIND kind;
        int32_t value;  // days since arrival left, hits, talent
        int32_t years;  // a major contract's years, professional years, age
        double bonus;
    };
    // The rows stand in pairs on both sides of a limit. More than 60 days left gives .15 and not
    // .1; the hall of fame needs more than 3000 hits and at least 12 years. A player out of
    // options has .02 in any of these rows, and talent above the league's at 25 or younger lifts
    // it to .12.
    const CASE cases[] = {
        {"just come on a major contract", ARRIVAL, 61, 1, 0.15},
        {"a month on a major contract", ARRIVAL, 60, 1, 0.1},
        {"settled in", ARRIVAL, 0, 1, 0.0},
        {"just come on a minor contract", ARRIVAL, 90, 0, 0.0},
        {"3001 hits in 12 years", HALL_OF_FAME, 3001, 12, 3.0},
        {"3001 hits in 11 years", HALL_OF_FAME, 3001, 11, 0.0},
        {"3000 hits in 12 years", HALL_OF_FAME, 3000, 12, 0.0},
        {"a talent of 25", OUT_OF_OPTIONS, 201, 25, 0.12},
        {"the league's talent", OUT_OF_OPTIONS, 200, 25, 0.02},
        {"a talent of 26", OUT_OF_OPTIONS, 201, 26, 0.02},
    };
    for (const CASE& c : cases) {
        PLAYER& p = player(POSITION_SHORTSTOP);
        if (c.kind == ARRIVAL) {
            p.signing_cooldown_days = static_cast<uint8_t>(c.value);
            p.contract.is_major = static_cast<uint8_t>(c.years);
        } else if (c.kind == HALL_OF_FAME) {
            auto* line = new BASIC_BATTING_STATS;
            line->league_id = league->league_id;
            line->split_id = 1;
            line->h = c.value;
            // Four at-bats for each hit, a plain .250 average, so that only the number of hits is
            // unusual.
            line->ab = c.value * 4;
            p.lists_part().season_batting_lines.add(line);
            p.pro_service_years = static_cast<uint8_t>(c.years);
        } else {
            // Three used options leave him without any under the league's option rule.
            p.options_used = 3;
            p.values.talent_value = static_cast<int16_t>(c.value);
            p.age = static_cast<int16_t>(c.years);
        }
        EXPECT_NEAR(c.bonus, team->get_contract_keep_bonus(*league, p), 1e-9) << c.name;
    }
}

TEST_F(SELECTION, AVeteransHallOfFameAnswerKeptForARunOfDecisionsFollowsHisLinesAndTheLeague) {
    // A veteran of 12 professional years with hits in the league's season lines, asked in a run of decisions,
    // then asked again after a change: the second answer is the one a question outside any run gives.
    league->hof_hits = 3000;
    // The same limit of 3000 hits as the first league, so a different answer can only come from
    // the player having no lines here.
    LEAGUE& other = world.add_forty_man_major_league();
    other.hof_hits = 3000;
    // What happens between the first and the second question. Two of the changes touch his lines
    // within the run, one waits until the run is over, and one changes only the league asked
    // about.
    enum CHANGE { LINE_ADDED, LINE_REMOVED, HITS_RAISED_FOR_THE_NEXT_RUN, ASKED_FOR_ANOTHER_LEAGUE, NONE };
    struct CASE {
        const char* name;
        int32_t hits;  // of his one line, before the change
        CHANGE change;
        bool live_part;
        double first, second;
    };
    // The hits lie close to the limit so that a small change turns the answer: 2999 + 2 = 3001 is
    // above 3000 and gives 3.0. An answer kept too long would show as the first value in place of
    // the second.
    const CASE cases[] = {
        {"a line of two hits added in the run", 2999, LINE_ADDED, true, 0.0, 3.0},
        {"his only line taken away in the run", 3001, LINE_REMOVED, true, 3.0, 0.0},
        {"his line's hits raised between two runs", 2999, HITS_RAISED_FOR_THE_NEXT_RUN, true, 0.0, 3.0},
        {"another league, where his hits are not", 3001, ASKED_FOR_ANOTHER_LEAGUE, true, 3.0, 0.0},
        {"asked twice", 3001, NONE, true, 3.0, 3.0},
        {"without a live part, raised between two runs", 2999, HITS_RAISED_FOR_THE_NEXT_RUN, false, 0.0, 3.0},
    };
    // Lines of the season, which his games change.
    const auto add_line = [this](PLAYER& p, int32_t hits) {
        // The line is returned as well as added, so that a case can later raise its hits or delete
        // it.
        auto* line = new BASIC_BATTING_STATS;
        line->year = static_cast<int16_t>(league->season_year);
        line->league_id = league->league_id;
        line->split_id = 1;
        line->h = static_cast<int16_t>(hits);
        line->ab = static_cast<int16_t>(hits * 4);
        p.lists_part().season_batting_lines.add(line);
        return line;
    };
    for (const CASE& c : cases) {
        PLAYER& p = player(POSITION_SHORTSTOP);
        p.pro_service_years = 12;
        // Called only for its effect of giving the player a live part. The last row skips it, so
        // the answers must also hold for a player without one.
        if (c.live_part) (void)p.live_part();
        BASIC_BATTING_STATS* line = add_line(p, c.hits);
        const LEAGUE* asked = league;
        {
            // The run lasts as long as this object, so the braces around it decide which questions
            // belong to it.
            const KEEP_BONUS_RUN run;
            EXPECT_NEAR(c.first, team->get_contract_keep_bonus(*league, p), 1e-9) << c.name;
            {
                // The inner run closes before the change is made, so the second question below is
                // asked with only the outer run open.
                const KEEP_BONUS_RUN nested;  // part of the run
                EXPECT_NEAR(c.first, team->get_contract_keep_bonus(*league, p), 1e-9) << c.name;
            }
            switch (c.change) {
                case LINE_ADDED:
                    add_line(p, 2);
                    break;
                case LINE_REMOVED:
                    p.lists_part().season_batting_lines.remove_all();
                    // The list has been emptied but the line itself still exists, so the test
                    // frees it. From here on the pointer must not be used, and only the case that
                    // raises hits uses it later.
                    delete line;
                    break;
                case ASKED_FOR_ANOTHER_LEAGUE:
                    asked = &other;
                    break;
                case HITS_RAISED_FOR_THE_NEXT_RUN:
                case NONE:
                    break;
            }
            // The raised hits are written only after this run has ended, so that case has no
            // second answer to check yet.
            if (c.change != HITS_RAISED_FOR_THE_NEXT_RUN)
                EXPECT_NEAR(c.second, team->get_contract_keep_bonus(*asked, p), 1e-9) << c.name;
        }
        if (c.change == HITS_RAISED_FOR_THE_NEXT_RUN) {
            // Changes the number inside an existing line, without adding or removing one. A new
            // run must still see it and not take over the 0.0 kept by the run before.
            line->h = static_cast<int16_t>(line->h + 2);
            const KEEP_BONUS_RUN next;
            EXPECT_NEAR(c.second, team->get_contract_keep_bonus(*asked, p), 1e-9) << c.name;
        }
        // The yardstick: with no run open, the answer must be the same as the one given within the
        // run.
        EXPECT_NEAR(c.second, team->get_contract_keep_bonus(*asked, p), 1e-9) << c.name << ", outside a run";
    }
}

TEST_F(SELECTION, TheFocusKeepBonus) {
    PLAYER& p = player(POSITION_SHORTSTOP);
    // Focus 0 gives no bonus at all. Focus 1 goes by service time, from -.07 for a newcomer to .05
    // after nine years.
    team->team_focus = 0;
    EXPECT_EQ(0.0, team->get_focus_keep_bonus(p));
    team->team_focus = 1;
    p.mlb_service_years = 0;
    EXPECT_DOUBLE_EQ(-0.07, team->get_focus_keep_bonus(p));
    p.mlb_service_years = 9;
    EXPECT_DOUBLE_EQ(0.05, team->get_focus_keep_bonus(p));
    // Focus 2 goes by age: .12 at 25 and -.08 at 38, with the nine years of service unchanged
    // between the two.
    team->team_focus = 2;
    p.age = 25;
    EXPECT_DOUBLE_EQ(0.12, team->get_focus_keep_bonus(p));
    p.age = 38;
    EXPECT_DOUBLE_EQ(-0.08, team->get_focus_keep_bonus(p));
}

TEST_F(SELECTION, ReliefStrengthSumsTheBestRelievers) {
    league->ai_rotation_size = 5;
    // Seven relievers valued 100 to 160, two more than are counted, so the sum also shows that the
    // weakest, 100 and 110, are left out.
    for (int32_t i = 0; i < 7; ++i) {
        PLAYER& p = player(POSITION_PITCHER);
        p.role = PITCHER_ROLE_RELIEVER;
        p.values.pitching_value = static_cast<int16_t>(100 + i * 10);
        team->active_roster[i] = p.id;
    }
    // 10 - 5 = five relievers: 160 + 150 + 140 + 130 + 120.
    EXPECT_DOUBLE_EQ(700.0, team->get_position_strength(0, POSITION_RELIEVER));
    // The last one created has the highest value, 160, and the id 7.
    EXPECT_EQ(7, team->find_top_player_at_position(0, POSITION_RELIEVER)->id);
    // Too few at a position gives nothing.
    EXPECT_DOUBLE_EQ(0.0, team->get_position_strength(0, POSITION_CATCHER));
}

// A current player counts at his list value: his overall value with his performance of the league's season
// (as the top-players list has it). The pool is ordered by the overall value, equal ones the higher player id
// first.
TEST_F(SELECTION, CurrentStrengthTakesTheSeasonsPerformanceAndTiesGoByTheHigherId) {
    league->season_year = 2010;
    league->rules_schedule_games_per_team = 162;
    PLAYER& first = player(POSITION_CATCHER);
    PLAYER& second = player(POSITION_CATCHER);
    for (PLAYER* p : {&first, &second}) {
        p->values.overall_value = 120;
        // A low pitching value beside the 120 shows that a catcher is taken at his overall value.
        p->values.pitching_value = 10;
    }
    team->active_roster[0] = first.id;
    team->active_roster[1] = second.id;
    // 120 and not 240: at catcher only the best one counts, though two are active.
    EXPECT_DOUBLE_EQ(120.0, team->get_position_strength(0, POSITION_CATCHER));
    EXPECT_EQ(&second, team->find_top_player_at_position(0, POSITION_CATCHER));
    // A season at the top level moves the best one's value; the order stays that of the overall values.
    auto* line = new BASIC_BATTING_STATS;
    // Year, level, league and split must fit the season asked about below for the line to count as
    // its performance.
    line->year = 2010;
    line->level_id = 1;
    line->league_id = league->league_id;
    line->team_id = team->team_id;
    line->split_id = STATS_SPLIT_OVERALL;
    line->ab = 500;
    line->h = 180;
    line->d = 40;
    line->hr = 40;
    line->bb = 80;
    line->pa = 580;
    second.lists_part().season_batting_lines.add(line);
    // The bonus is a whole percentage, cut off after the conversion. With a bonus of 10, for
    // example, the strength would be 120 x 1.10 = 132.
    const auto bonus = static_cast<int32_t>(second.compute_season_performance(2010, 1));
    // With a bonus of zero the next check would pass even if performance were ignored.
    ASSERT_NE(bonus, 0);
    EXPECT_DOUBLE_EQ(std::round(120 * (1.0 + bonus / 100.0)), team->get_position_strength(0, POSITION_CATCHER));
    EXPECT_EQ(&second, team->find_top_player_at_position(0, POSITION_CATCHER));
}

// The trade pickers walk the organisation by overall value, equal values the lower id first, whatever the
// order of player_list.
TEST_F(SELECTION, TradeTargetsAreTheNthBestFitEqualValuesTheLowerIdFirst) {
    // Creation order sets the ids, so of the two tied at 250 the older one has the lower id and
    // comes first.
    auto shortstop = [&](int32_t overall, int32_t age) -> PLAYER& {
        PLAYER& p = player(POSITION_SHORTSTOP);
        p.values.overall_value = static_cast<int16_t>(overall);
        p.age = static_cast<int16_t>(age);
        return p;
    };
    PLAYER& best = shortstop(300, 23);
    PLAYER& older_tied = shortstop(250, 30);
    PLAYER& younger_tied = shortstop(250, 27);
    PLAYER& last = shortstop(200, 31);
    PLAYER& pitcher = player(POSITION_PITCHER);
    // The highest value in the organisation, but a pitcher: he must not turn up when a hitter is
    // asked for.
    pitcher.values.overall_value = 400;
    // Added out of order on purpose. A picker that followed player_list would give other answers
    // than the table.
    for (PLAYER* p : {&last, &younger_tied, &pitcher, &older_tied, &best}) team->player_list.add(p);
    struct CASE {
        const char* name;
        bool veteran;
        int32_t code;
        const PLAYER* target;
    };
    // At 23 the best is no veteran, so the veterans in order are the two tied at 250 and then the
    // one at 200. The second of them is the 27-year-old with the higher id.
    const CASE cases[] = {
        {"the best at the position", false, POSITION_SHORTSTOP, &best},
        {"the best hitter", false, POSITION_DESIGNATED_HITTER, &best},
        {"nobody at the position", false, POSITION_CATCHER, nullptr},
        {"the second veteran, of two tied the higher id", true, POSITION_SHORTSTOP, &younger_tied},
        {"the second veteran hitter", true, POSITION_DESIGNATED_HITTER, &younger_tied},
        {"too few veterans", true, POSITION_CATCHER, nullptr},
    };
    ASSERT_LT(older_tied.id, younger_tied.id);
    TRADE_ORGANIZATION organization;
    // Listed after the players are in player_list. The list is made once and used for all the
    // rows, and picking from it must agree with picking straight from the team.
    team->list_trade_organization(organization);
    for (const CASE& c : cases) {
        EXPECT_EQ(c.target, c.veteran ? team->pick_veteran_trade_target(c.code) : team->pick_trade_target(c.code))
            << c.name;
        EXPECT_EQ(c.target, c.veteran ? team->pick_veteran_trade_target(organization, c.code)
                                      : team->pick_trade_target(organization, c.code))
            << c.name << " (listed)";
    }
}

// Relievers are drawn from the best two (veterans the third and fourth) of no starter grade, closers are
// not drawn; the trading block gives one of its players.
TEST_F(SELECTION, PitchingTargetsAndTheTradingBlockAreDrawn) {
    std::vector<PLAYER*> relievers;
    // Values run 200, 190, 180, 170 and 160. The fifth reliever is there to show that neither draw
    // reaches past the fourth.
    for (int32_t i = 0; i < 5; ++i) {
        PLAYER& p = player(POSITION_PITCHER);
        p.role = PITCHER_ROLE_RELIEVER;
        p.values.overall_value = static_cast<int16_t>(200 - 10 * i);
        relievers.push_back(&p);
        team->player_list.add(&p);
    }
    PLAYER& hitter = player(POSITION_SHORTSTOP);
    // Worth more than the relievers, so he would win a pick that forgot to look at the position.
    hitter.values.overall_value = 500;
    team->player_list.add(&hitter);
    // With nobody on the block and no starter among the pitchers, both questions give null and not
    // a substitute.
    EXPECT_EQ(nullptr, team->pick_trading_block_player());
    EXPECT_EQ(nullptr, team->pick_trade_target(POSITION_STARTING_PITCHER));
    // Status 2 puts a player on the trading block, here one reliever and the hitter.
    relievers[1]->trade_status = 2;
    hitter.trade_status = 2;
    bool seen[5] = {};
    bool block_seen[2] = {};
    // Each draw must stay within its pair, and over all the draws both of the pair must turn up.
    // If the odds are even, 60 draws miss one of them about once in 2 to the power of 59.
    for (int32_t draw = 0; draw < 60; ++draw) {
        const PLAYER* target = team->pick_trade_target(POSITION_RELIEVER);
        ASSERT_TRUE(target == relievers[0] || target == relievers[1]);
        seen[target == relievers[0] ? 0 : 1] = true;
        const PLAYER* veteran = team->pick_veteran_trade_target(POSITION_RELIEVER);
        ASSERT_TRUE(veteran == relievers[2] || veteran == relievers[3]);
        seen[veteran == relievers[2] ? 2 : 3] = true;
        // A closer is not drawn: the second.
        ASSERT_EQ(relievers[1], team->pick_veteran_trade_target(POSITION_CLOSER));
        ASSERT_EQ(relievers[0], team->pick_trade_target(POSITION_CLOSER));
        const PLAYER* block = team->pick_trading_block_player();
        ASSERT_TRUE(block == &hitter || block == relievers[1]);
        // The block has its own flags, since the second reliever can be seen both there and as a
        // trade target.
        block_seen[block == &hitter ? 0 : 1] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
    EXPECT_TRUE(block_seen[0] && block_seen[1]);
}

TEST_F(SELECTION, AProspectTradeTargetNeedsFiveCandidates) {
    // One candidate short of the five needed, so the answer is null although all four are young
    // and far below their talent.
    for (int32_t i = 0; i < 4; ++i) {
        PLAYER& p = player(POSITION_SHORTSTOP);
        p.age = 21;
        p.values.talent_value = static_cast<int16_t>(400 + i);
        p.values.overall_value = 100;
        team->player_list.add(&p);
    }
    EXPECT_EQ(nullptr, team->pick_prospect_trade_target(0));
    for (int32_t i = 0; i < 11; ++i) {
        PLAYER& p = player(POSITION_SHORTSTOP);
        p.age = 22;
        // Talents of 300 down to 290 sort behind the first four, which have 403 to 400. Places 0
        // to 4 are therefore 403, 402, 401, 400 and 300, and places 5 to 9 hold 299 to 295.
        p.values.talent_value = static_cast<int16_t>(300 - i);
        p.values.overall_value = 100;
        team->player_list.add(&p);
    }
    // Fifteen candidates: the middle third is 5..9 of the talent order.
    for (int32_t draw = 0; draw < 20; ++draw) {
        const PLAYER* target = team->pick_prospect_trade_target(1);
        ASSERT_NE(nullptr, target);
        EXPECT_LE(target->values.talent_value, 299);
        EXPECT_GE(target->values.talent_value, 295);
    }
}

TEST_F(SELECTION, AProspectIsShortOfHisTalentOrOfTheLeaguesBaseValue) {
    league->position_rating_levels[BASE_VALUE_ROW][POSITION_SHORTSTOP] = 200;
    struct CASE {
        const char* name;
        int32_t age, overall, talent;
        bool prospect;
    };
    // Seven tenths of the base value of 200 is 140: with a talent of 150, an overall value of 139
    // still makes a prospect and 140 does not. The last row repeats the first with only the age
    // changed, so at 25 age alone rules him out.
    const CASE cases[] = {
        {"far short of his talent", 22, 100, 300, true},
        {"near his talent, short of the base value", 22, 139, 150, true},
        {"near his talent at seven tenths of the base value", 22, 140, 150, false},
        {"too old", 25, 100, 300, false},
    };
    for (const CASE& c : cases) {
        PLAYER& p = player(POSITION_SHORTSTOP);
        p.age = static_cast<int16_t>(c.age);
        p.values.overall_value = static_cast<int16_t>(c.overall);
        p.values.talent_value = static_cast<int16_t>(c.talent);
        EXPECT_EQ(c.prospect, is_trade_prospect(p, league)) << c.name;
    }
}

TEST_F(SELECTION, ProspectValues) {
    // Both kinds of pitcher have the same age, talent and stamina. Only the two changeup ratings
    // differ, 120 or 100, and they decide the starter grade.
    auto pitcher = [&](int32_t grade) -> PLAYER& {
        PLAYER& p = player(POSITION_PITCHER);
        p.age = 22;
        p.values.talent_value = 100;
        p.ratings.true_ratings.pitching_ratings_misc.stamina = 60;
        PITCH_RATINGS& pitches = p.ratings.true_ratings.pitching_ratings_pitches_talent;
        if (grade == 3) pitches.changeup = 120, pitches.circlechange = 120, pitches.curveball = 50;
        else pitches.changeup = 100, pitches.circlechange = 100, pitches.curveball = 50;
        return p;
    };
    PLAYER& two = pitcher(2);
    PLAYER& three = pitcher(3);
    // Confirms that the ratings give the intended grades; otherwise the values below would test
    // something else.
    ASSERT_EQ(2, two.get_starter_grade(0, true));
    ASSERT_EQ(3, three.get_starter_grade(0, true));
    PLAYER& old = pitcher(2);
    // Too old at 26. The next pitcher is only 21, so his one year of major league service is what
    // keeps him out.
    old.age = 26;
    PLAYER& served = pitcher(2);
    served.age = 21;
    served.mlb_service_years = 1;
    PLAYER& batter = player(POSITION_SHORTSTOP);
    batter.age = 20;
    batter.values.talent_value = 105;
    PTRARRAY list{10, 10};
    // Added out of order, with the two who do not count in between, so both the filter and the
    // sorting have work to do.
    for (PLAYER* p : {&three, &old, &two, &served, &batter}) list.add(p);
    // Works on the list in place: five players go in, and the three prospects remain, highest
    // value first. Each one's value is left in sort_key_a.
    compute_prospect_values(2010, list, 0);
    ASSERT_EQ(3, list.get_count());
    EXPECT_EQ(&two, list.get_as<PLAYER>(0));
    // Equal talents of 100 end apart, at 108 for grade 2 and 103 for grade 3. The batter keeps his
    // 105 and so falls between them.
    EXPECT_EQ(108, two.sort_key_a);
    EXPECT_EQ(&batter, list.get_as<PLAYER>(1));
    EXPECT_EQ(105, batter.sort_key_a);
    EXPECT_EQ(&three, list.get_as<PLAYER>(2));
    EXPECT_EQ(103, three.sort_key_a);
}

}  // namespace
