// The daily morale pass of a team: the role against the expectation, streaks, trade demands, extension
// wishes, veterans' retirement announcements, the off-season drift and the reserves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/player/player_morale_codes.h"
#include "model/player/player_services.h"
#include "model/player/player_sub_records.h"
#include "model/staff/human_manager.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "mytools/enum_codes.h"
#include "record_world.h"
#include "zirk/game_random.h"

namespace {

// A world whose teams may have a human manager.
class MORALE_WORLD : public record_world::RECORD_WORLD {
public:
    // The method is const yet has to hand out a manager that can be changed, hence the const_cast.
    // Any id other than the manager's gives nullptr.
    HUMAN_MANAGER* human_manager(int32_t id) const override {
        return id == manager.id ? const_cast<HUMAN_MANAGER*>(&manager) : nullptr;
    }
    HUMAN_MANAGER manager;
};

// Each override adds its call as one text to the inherited calls list, ending in the player's id
// or the storyline's trigger. The tests count these texts by how they begin, so a new wording here
// needs the same change in the prefixes they pass to count.
class RECORDED_MORALE : public record_world::RECORDED_PLAYER_SERVICES {
public:
    void send_player_role_letter(PLAYER& player, HUMAN_MANAGER&, bool trade_demand) override {
        calls.push_back((trade_demand ? "trade demand " : "complaint ") + std::to_string(player.id));
    }
    void send_player_extension_letter(PLAYER& player, HUMAN_MANAGER&) override {
        calls.push_back("extension " + std::to_string(player.id));
    }
    void send_player_retirement_letter(PLAYER& player, HUMAN_MANAGER&) override {
        calls.push_back("retirement letter " + std::to_string(player.id));
    }
    void send_retirement_news(TEAM&, PLAYER& player, LEAGUE*) override {
        calls.push_back("retirement news " + std::to_string(player.id));
    }
    void send_unhappy_player_news(PLAYER& player, TEAM&, LEAGUE*) override {
        calls.push_back("unhappy news " + std::to_string(player.id));
    }
    // Answers true, as if the storyline had started. The trigger goes into the text so that a test
    // can tell storyline 34 from 35.
    bool start_storyline(int32_t trigger, TEAM*, LEAGUE*, PLAYER*) override {
        calls.push_back("storyline " + std::to_string(trigger));
        return true;
    }
    int32_t count(const std::string& prefix) const {
        int32_t n = 0;
        // With a start of 0, rfind can match at the beginning of the text alone, so this asks for
        // a prefix. "retirement" would count letters and news together, "retirement news" just the
        // news.
        for (const std::string& call : calls) n += call.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
};

// One league, one team and one active shortstop, built anew for each test. The team begins without
// a human manager although the world has one; a test that wants the letters calls make_human_run
// first.
class MORALE_PASS : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed, so the tests that count random events over many days draw the same numbers
        // on each run.
        zirk_srand(5);
        league = &world.add_forty_man_major_league();
        league->league_id = 1;
        league->rules_fa_minimum_years = 6;
        team = &world.add_team(league->league_id);
        world.manager.id = 1;
        world.manager.team_id = team->team_id;
        player = &add_active(POSITION_SHORTSTOP);
    }

    // The new player is on the roster and the active roster but in no lineup, rotation or bullpen
    // list. A test that gives him an expectation must also give him the role, or the pass counts
    // it as a grievance.
    PLAYER& add_active(int32_t position) {
        PLAYER& p = world.add_player();
        p.position = static_cast<uint8_t>(position);
        p.role = position == POSITION_PITCHER ? PITCHER_ROLE_STARTER : 0;
        // Loyalty 100 is the neutral middle, where a loss is neither raised nor lowered. The
        // amounts expected in the other tests rest on it.
        p.personality_loyalty = 100;
        p.age = 28;
        p.team_id = team->team_id;
        p.organization_id = team->team_id;
        p.league_id = league->league_id;
        p.expectation = EXPECTATION_NONE;
        add_to(team->roster, p.id);
        add_to(team->active_roster, p.id);
        return p;
    }
    // Takes the first slot holding 0, the mark of an empty one. When the list is full the id is
    // dropped without a word.
    static void add_to(int32_t (&list)[TEAM_ROSTER_SLOTS], int32_t id) {
        for (int32_t& slot : list) {
            if (slot == 0) {
                slot = id;
                return;
            }
        }
    }
    // A line of this season (or an earlier one) in the league.
    void add_batting_line(PLAYER& p, int16_t year, int16_t games, int16_t at_bats, int16_t hits) {
        auto* line = new BASIC_BATTING_STATS;
        line->year = year;
        line->league_id = league->league_id;
        line->team_id = team->team_id;
        line->level_id = 1;
        line->split_id = STATS_SPLIT_OVERALL;
        line->g = games;
        line->ab = at_bats;
        line->h = hits;
        p.lists_part().season_batting_lines.add(line);
    }
    // Both fields are needed: human_id must match the id the world answers to, and human_team
    // marks the club as human-run.
    void make_human_run() { team->human_id = world.manager.id, team->human_team = 1; }

    MORALE_WORLD world;
    RECORDED_MORALE services;
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
    PLAYER* player = nullptr;
};

TEST_F(MORALE_PASS, NothingWithTheMoraleSystemOffOrWithoutALeague) {
    PLAYER& reserve = world.add_player();
    reserve.personality_loyalty = 100;
    // He is on the roster but not on the active roster, which makes him one for the reserve pass.
    add_to(team->roster, reserve.id);
    player->expectation = EXPECTATION_STARTING_LINEUP;
    // On the trading block he would lose team-transactions morale as well, so the zero below shows
    // that the pass stopped before that step too.
    player->trade_status = 2;
    world.calendar.morale_system_enabled = 0;
    team->update_player_morale();
    EXPECT_EQ(player->morale_player_role, 0);
    EXPECT_EQ(player->morale_team_transactions, 0);
    EXPECT_EQ(reserve.morale_player_role, 0) << "not even the reserve pass";

    world.calendar.morale_system_enabled = 1;
    // No league in this world has the id 99, so the team finds none.
    team->league_id = 99;
    team->update_player_morale();
    EXPECT_EQ(player->morale_player_role, 0);
    EXPECT_EQ(reserve.morale_player_role, 0);

    // The same setup now yields losses, which proves that the zeros above came from the two
    // switches and not from players with nothing to lose.
    team->league_id = league->league_id;
    team->update_player_morale();
    EXPECT_EQ(player->morale_player_role, -60) << "expects the lineup, is in none";
    EXPECT_EQ(reserve.morale_player_role, -50);
}

// The starter heads the rotation and the hitter bats in the middle of both lineups, so both have
// what they expect and gain 20 and 30 a day. From morale 50 each gain is 20 smaller, giving 0 and
// 10, and from 70 there is none. In the last case the old -100 first shrinks to -90, then the
// gains lead to -70 and -60.
TEST_F(MORALE_PASS, RoleAgainstExpectation) {
    PLAYER& starter = add_active(POSITION_PITCHER);
    team->rotation[0] = starter.id;
    starter.expectation = EXPECTATION_STARTING_ROTATION;
    player->expectation = EXPECTATION_MIDDLE_OF_LINEUP;
    team->lineups[0][2].player_id = player->id;  // third against right-handers
    team->lineups[1][4].player_id = player->id;  // fifth against left-handers
    struct CASE {
        int16_t morale;  // base part: -100 gives morale 40, 150 gives 65, 200 gives 70
        int16_t role_before;
        int32_t starter_role;  // the role part after the pass
        int32_t hitter_role;
    };
    const CASE cases[] = {
        {-100, 0, 20, 30},
        {150, 0, 0, 10},         // as expected with morale 50 or more: 0.2 less
        {200, 0, 0, 0},          // still good news at 70 or more: nothing
        {-100, -100, -70, -60},  // as expected: a grievance decays by a tenth first
    };
    for (const CASE& c : cases) {
        // The pass changes both parts, so they are set afresh for each case; otherwise the gains
        // of one case would run into the next.
        for (PLAYER* p : {&starter, player}) {
            p->morale = c.morale;
            p->morale_player_role = c.role_before;
        }
        team->update_player_morale();
        EXPECT_EQ(starter.morale_player_role, c.starter_role) << c.morale << " " << c.role_before;
        EXPECT_EQ(player->morale_player_role, c.hitter_role) << c.morale << " " << c.role_before;
    }

    // With the designated hitter the DH lineups count.
    player->morale = -100;
    player->morale_player_role = 0;
    // The team finds the designated-hitter rule through its sub-league, so the id 1 here and the
    // team's sub_league_id must agree.
    auto* sub_league = new SUB_LEAGUE(1, "North");
    sub_league->designated_hitter = 1;
    league->sub_leagues.add(sub_league);
    team->sub_league_id = 1;
    team->update_player_morale();
    EXPECT_EQ(player->morale_player_role, -85) << "in neither DH lineup";
    // Lineups 0 and 1 no longer count once the rule is on; 2 and 3 are their counterparts with the
    // designated hitter. Fourth place in both is again the middle of the lineup, hence the same
    // gain of 30 as before.
    team->lineups[2][3].player_id = player->id;
    team->lineups[3][3].player_id = player->id;
    player->morale_player_role = 0;
    team->update_player_morale();
    EXPECT_EQ(player->morale_player_role, 30);
}

// The loss is multiplied by 1.5 at loyalty 0, by 1 at 100 and by 0.5 at 200. The role loss of 60
// thus becomes 90, 60 and 30, and the reserve's 50 becomes 75, 50 and 25.
TEST_F(MORALE_PASS, LoyaltyScalesAGrievanceAndTheReserves) {
    PLAYER& reserve = world.add_player();
    add_to(team->roster, reserve.id);
    player->expectation = EXPECTATION_STARTING_LINEUP;  // in no lineup: N = -0.60
    const struct {
        uint8_t loyalty;
        int32_t role;
        int32_t reserve_role;
    } cases[] = {{0, -90, -75}, {100, -60, -50}, {200, -30, -25}};
    for (const auto& c : cases) {
        player->personality_loyalty = reserve.personality_loyalty = c.loyalty;
        // Back to 0 for each case, since the pass adds to what is there.
        player->morale_player_role = reserve.morale_player_role = 0;
        team->update_player_morale();
        EXPECT_EQ(player->morale_player_role, c.role) << int{c.loyalty};
        EXPECT_EQ(reserve.morale_player_role, c.reserve_role) << int{c.loyalty};
    }
}

TEST_F(MORALE_PASS, TradingBlockInjuriesAndTheMajorLeagueExpectation) {
    // Injured: no role, streak or grievance change, but the block's event.
    player->trade_status = 2;
    player->injury_is_injured = 1;
    player->expectation = EXPECTATION_STARTING_LINEUP;
    // With this flag set the performance part must still stay at 0 while he is injured.
    player->stretch_flag_a = 1;
    // He waits for a major-league job and already has one by standing on this active roster. That
    // is settled even while he is injured: the base part jumps to 200 and the old grievances are
    // wiped. The starting values differ from the results, so each reset shows.
    PLAYER& waiting = add_active(POSITION_CATCHER);
    waiting.injury_is_injured = 1;
    waiting.expectation = EXPECTATION_MAJOR_LEAGUE_PLACE;
    waiting.morale = 40;
    waiting.morale_player_role = -300;
    waiting.morale_team_performance = 25;
    team->update_player_morale();
    EXPECT_LT(player->morale_team_transactions, 0) << "event 27 on the block";
    EXPECT_EQ(player->morale_player_role, 0);
    EXPECT_EQ(player->morale_player_performance, 0);
    EXPECT_EQ(waiting.morale, 200) << "a major-league job is what he waited for";
    EXPECT_EQ(waiting.morale_player_role, 0);
    EXPECT_EQ(waiting.morale_team_performance, 0);
    // Which expectation follows is left open here; it just must not be the one already met, or the
    // jump to 200 would come again the next day.
    EXPECT_NE(waiting.expectation, EXPECTATION_MAJOR_LEAGUE_PLACE);

    // Out of season: the block's event every day too, then every part drifts
    // by 2 toward neutral (the base and role parts from 2, the others from 12).
    player->injury_is_injured = 0;
    player->morale_team_transactions = 0;
    league->league_state = 4;
    team->update_player_morale();
    const int16_t after_one_day = player->morale_team_transactions;
    EXPECT_LT(after_one_day, 0);
    // A second day must end lower than the first, so the loss from the block has to be larger than
    // the 2 points the drift gives back.
    team->update_player_morale();
    EXPECT_LT(player->morale_team_transactions, after_one_day);

    // Off the block there is no daily event any more, which leaves the drift alone and makes exact
    // numbers possible.
    player->trade_status = 0;
    // The limit of 12 holds on the positive side alone: 11 stays 11 in the other parts, while -2
    // and -9 move to 0 and -7 just like the base. At 1 and -1 nothing moves, because a step of 2
    // would cross zero.
    const struct {
        int16_t before;
        int16_t base_after;  // morale and the role part
        int16_t other_after;
    } drifts[] = {{12, 10, 10}, {11, 9, 11}, {2, 0, 2}, {1, 1, 1}, {-1, -1, -1}, {-2, 0, 0}, {-9, -7, -7}};
    for (const auto& d : drifts) {
        player->morale = player->morale_player_performance = player->morale_team_performance =
            player->morale_team_transactions = d.before;
        player->morale_player_role = d.before;
        team->update_player_morale();
        EXPECT_EQ(player->morale, d.base_after) << d.before;
        EXPECT_EQ(player->morale_player_role, d.base_after) << d.before;
        EXPECT_EQ(player->morale_player_performance, d.other_after) << d.before;
        EXPECT_EQ(player->morale_team_performance, d.other_after) << d.before;
        EXPECT_EQ(player->morale_team_transactions, d.other_after) << d.before;
    }
}

TEST_F(MORALE_PASS, AnUnhappyVeteranDemandsATrade) {
    player->expectation = EXPECTATION_STARTING_LINEUP;  // in no lineup
    player->mlb_service_years = 6;
    team->g = 30;
    team->pct = 0.4;
    // Each day a fresh start: morale 4 (below 20), no earlier demand.
    const auto run = [&](int32_t days, int32_t& demands, int32_t& on_block) {
        demands = on_block = 0;
        for (int32_t day = 0; day < days; ++day) {
            // Without this an earlier demand would still count as recent, and has_recent_event
            // would report it again on later days.
            player->clear_events();
            player->trade_status = 0;
            player->morale = -450;
            player->morale_player_role = 0;
            team->update_player_morale();
            demands += player->has_recent_event(MORALE_DEMANDED_TRADE) ? 1 : 0;
            on_block += player->trade_status == 2 ? 1 : 0;
        }
    };
    int32_t demands = 0;
    int32_t on_block = 0;
    run(1500, demands, on_block);
    // The demand comes by chance, so the bounds are loose. More than ten demands are needed for
    // the coin flip below to mean anything: with 11 fair flips, all falling the same way has a
    // chance of 2 in 2048.
    EXPECT_GT(demands, 10);
    EXPECT_GT(on_block, 0) << "a computer team puts him on the block on a coin flip";
    EXPECT_LT(on_block, demands);
    EXPECT_EQ(services.count("unhappy news"), demands) << "the news follows every demand";
    EXPECT_EQ(services.count("trade demand"), 0) << "no manager to write to";
    EXPECT_EQ(services.count("complaint"), 0);
    int32_t block_lines = 0;
    for (const auto& line : world.lines)
        block_lines += line.text.find("on the trading block.") != std::string::npos;
    EXPECT_EQ(block_lines, 2 * on_block) << "team news, shown in the league's news too";

    // The comparisons below cover the human-run days alone, so the calls of the first 1500 days
    // must go.
    services.calls.clear();
    make_human_run();
    run(600, demands, on_block);
    EXPECT_GT(demands, 0);
    // For a human-run club the pass writes a letter and leaves the trading block to the manager.
    EXPECT_EQ(on_block, 0);
    EXPECT_EQ(services.count("trade demand"), demands);
    EXPECT_EQ(services.count("unhappy news"), demands);

    // Morale 20 or more: a complaint with its storyline, not a demand.
    services.calls.clear();
    int32_t complaints = 0;
    for (int32_t day = 0; day < 600; ++day) {
        player->clear_events();
        // The base part alone gives 50 - 25 = 25, and the loss of the day takes it to 24, still
        // above the border of 20 where complaints turn into demands.
        player->morale = -250;  // morale 24 after the day's role loss
        player->morale_player_role = 0;
        team->update_player_morale();
        complaints += player->has_recent_event(MORALE_COMPLAINED_ABOUT_ROLE) ? 1 : 0;
        EXPECT_FALSE(player->has_recent_event(MORALE_DEMANDED_TRADE));
    }
    EXPECT_GT(complaints, 0);
    EXPECT_EQ(services.count("complaint"), complaints);
    EXPECT_EQ(services.count("storyline 34"), complaints);
}

TEST_F(MORALE_PASS, TheExtensionWishComesOnlyToAHumanRunClubInSeason) {
    player->mlb_service_years = 6;
    player->personal_number_a = 99;
    player->contract.is_major = 1;
    player->contract.years = 3;
    player->contract.current_year = 2;
    team->g = 30;
    team->pct = 0.6;
    make_human_run();
    // Calls and events are cleared once at the start and not day by day, so a wish made early on
    // holds back the later ones. Setting morale each day keeps the player content: 50 + 250 / 10 =
    // 75.
    const auto letters_over = [&](int32_t days) {
        services.calls.clear();
        player->clear_events();
        for (int32_t day = 0; day < days; ++day) {
            player->morale = 250;  // morale 75
            team->update_player_morale();
        }
        return services.count("extension");
    };
    EXPECT_EQ(letters_over(59), 1) << "once, then not again within 60 days";
    EXPECT_EQ(services.count("storyline 35"), 1);

    team->human_id = 0;
    team->human_team = 0;
    // The 100 days are longer than the 60-day pause and the events were cleared, so a count of 0
    // comes from the condition under test.
    EXPECT_EQ(letters_over(100), 0) << "computer-run";
    make_human_run();
    team->parent_team_id = 99;
    EXPECT_EQ(letters_over(100), 0) << "an affiliate";
    team->parent_team_id = 0;
    player->club().contract_extension.years = 2;
    EXPECT_EQ(letters_over(100), 0) << "already extended";
    player->club().contract_extension.years = 0;
    for (uint8_t state : {uint8_t{3}, uint8_t{4}}) {
        league->league_state = state;
        EXPECT_EQ(letters_over(100), 0) << "league state " << int{state};
    }
    // The wish comes back once the season is on, so none of the changes above has spoiled the
    // setup for good.
    league->league_state = 2;
    EXPECT_EQ(letters_over(59), 1);
}

TEST_F(MORALE_PASS, AVeteranNearAMilestonePlaysOn) {
    make_human_run();
    // Old and far below the level set for his position, 10 against 100, so that retirement is to
    // be expected but for his hits.
    player->age = 40;
    player->values.overall_value = 10;
    league->position_rating_levels[0][player->get_position_or_role()] = 100;
    // One line stands for a whole career, which is why its 10,000 at-bats fit no real season. Its
    // 2,900 hits leave him 100 short of 3,000.
    add_batting_line(*player, 2009, 150, 10000, 2900);
    // Returns the day of the announcement, counted from 1, so that 0 can mean that none came. The
    // announcement is random, hence the thousands of days.
    const auto days_to_announce = [&](int32_t most) {
        for (int32_t day = 1; day <= most; ++day) {
            team->update_player_morale();
            if (player->retirement_planned != 0) return day;
        }
        return 0;
    };
    EXPECT_EQ(days_to_announce(4000), 0) << "2,900 career hits";
    EXPECT_TRUE(services.calls.empty());

    // Nothing but the hits changes. With 2,000 he is 1,000 short instead of 100, and the
    // announcement comes.
    player->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(0)->h = 2000;
    EXPECT_GT(days_to_announce(4000), 0);
    EXPECT_EQ(services.count("retirement letter"), 1);
    EXPECT_EQ(services.count("retirement news"), 1);
    // Once retirement_planned is set, further passes must leave it at that; a second news text
    // would raise the count to 2.
    for (int32_t day = 0; day < 4000; ++day) team->update_player_morale();
    EXPECT_EQ(services.count("retirement news"), 1) << "announced once";
}

}  // namespace
