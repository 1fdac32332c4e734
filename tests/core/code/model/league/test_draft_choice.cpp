// Tests of the computer's draft choice: candidates are ranked as the choosing team's scout sees them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/draft.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "player_test_support.h"
#include "test_support.h"
#include "zirk/game_random.h"

namespace {

void set_batting(PLAYER& player, uint8_t rating) {
    RATING_SET& set = player.ratings.true_ratings;
    for (BATTING_RATINGS* block : {&set.batting_ratings_overall, &set.batting_ratings_vsr, &set.batting_ratings_vsl,
                                   &set.batting_ratings_talent}) {
        block->contact = rating;
        block->gap = rating;
        block->eye = rating;
        block->strikeouts = rating;
        block->babip = rating;
        block->power = rating;
    }
}

// A first-year draft of one pick in a league of one team. The pool holds a
// player whose stored (true) values are high but whose ratings are poor, and
// one whose stored values are low but whose ratings are strong.
class DraftChoice : public ::testing::Test {
protected:
    void SetUp() override {
        saved_game_database = gs_game_database;
        gs_game_database = &database;
        database.world = new WORLD;
        database.world->current_date.set_date(6, 2010, 1);
        league = new LEAGUE;
        league->league_id = 1;
        league->season_year = 2008;
        database.world->leagues.add(league);
        team = new TEAM;
        team->league_id = 1;
        database.add_team(team);
        scout = new COACH;
        database.add_coach(scout);
        strong = add_player(150, 100);  // id 1
        stale = add_player(1, 2000);   // id 2
        draft = &league->amateur_draft;
        draft->draft_type = DRAFT_FIRST_YEAR_PLAYER;
        draft->league_id = 1;
        draft->add_pick(1, 1, team->team_id);
        draft->current_round = 1;
        draft->current_pick = 1;
        draft->pool.add(strong);
        draft->pool.add(stale);
    }
    void TearDown() override {
        draft->pool.clear();
        gs_game_database = saved_game_database;
    }

    PLAYER* add_player(uint8_t rating, int16_t stored_talent_value) {
        auto* player = new PLAYER;
        player->position = 3;
        player->age = 21;
        set_batting(*player, rating);
        player->values.talent_value = stored_talent_value;
        database.add_player(player);
        return player;
    }

    test_support::CUSTOM_DATA_ALIASES aliases;
    DATABASE database{"draft_choice.lg"};
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
    COACH* scout = nullptr;
    PLAYER* strong = nullptr;
    PLAYER* stale = nullptr;
    DRAFT* draft = nullptr;
    DATABASE* saved_game_database = nullptr;
};

TEST_F(DraftChoice, CandidatesAreRankedAsTheTeamsScoutSeesThem) {
    const struct {
        const char* what;
        bool with_scout;
        bool human_run;
        bool complete_scouting;
        bool strong_chosen;
    } cases[] = {
        // Without a scout the scouted values are the stored ones.
        {"no scout", false, false, false, false},
        // A computer-run team's scout judges the true ratings.
        {"computer-run team", true, false, false, true},
        // A human-run team sees the ratings its organisation is shown:
        // all of them while the complete scouting system is off ...
        {"human-run team, scouting off", true, true, false, true},
        // ... and nothing of players it has no report of, so the two look
        // alike and the higher id is taken.
        {"human-run team, no reports", true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        team->staff[TEAM_STAFF_HEAD_SCOUT] = c.with_scout ? scout->id : 0;
        team->human_team = c.human_run ? 1 : 0;
        database.world->scouting_system_enabled = c.complete_scouting ? 1 : 0;
        strong->live_part().working_values = PLAYER_VALUES();
        stale->live_part().working_values = PLAYER_VALUES();
        PLAYER* chosen = draft->choose_player(0, 2, 0);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen == strong, c.strong_chosen);
        if (!c.with_scout) {
            EXPECT_EQ(stale->live().working_values, stale->values);
        } else if (!c.complete_scouting) {
            EXPECT_GT(strong->live().working_values.talent_value, stale->live().working_values.talent_value);
        }
        // The stored values are never touched by the scouting.
        EXPECT_EQ(stale->values.talent_value, 2000);
    }
}

// A historical league before 2009 with "Use pre-defined draft value for AI"
// ranks by the pre-defined value, ties by true talent value; otherwise the
// ratings' values decide (here the stored ones: no scout).
TEST_F(DraftChoice, AHistoricalLeagueDraftsByThePreDefinedValues) {
    const struct {
        const char* what;
        uint8_t historical;
        uint8_t use_predefined;
        int32_t season;
        int16_t strong_value, stale_value;
        bool strong_chosen;
    } cases[] = {
        {"fictional league", 0, 1, 2008, 900, 100, false},
        {"historical, 2008", 1, 1, 2008, 900, 100, true},
        {"historical, 2009", 1, 1, 2009, 900, 100, false},
        {"historical, option off", 1, 0, 2008, 900, 100, false},
        {"equal pre-defined values: talent decides", 1, 1, 2008, 500, 500, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        league->historical_league = c.historical;
        league->use_predefined_draft_values = c.use_predefined;
        league->season_year = c.season;
        strong->career_extra_f = c.strong_value;
        stale->career_extra_f = c.stale_value;
        for (int32_t strategy : {0, 2}) {
            PLAYER* chosen = draft->choose_player(0, strategy, 0);
            ASSERT_NE(chosen, nullptr);
            EXPECT_EQ(chosen == strong, c.strong_chosen) << "strategy " << strategy;
        }
    }
}

// A candidate the league would not accept on the team is passed over.
TEST_F(DraftChoice, IneligiblePlayersAreNotChosen) {
    league->nation_id = 1;
    team->nation_id = 1;
    strong->nation_id = 1;
    stale->nation_id = 1;
    const struct {
        const char* what;
        uint8_t age_maximum;
        int32_t stale_age;
        int32_t foreigner_limit;
        int32_t stale_nation;
        bool strong_chosen;
    } cases[] = {
        {"both eligible: the better stored value", 0, 21, 0, 1, false},
        {"over the league's age limit", 22, 23, 0, 1, true},
        {"a foreigner where only natives may play", 0, 21, -1, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        league->age_maximum = c.age_maximum;
        league->rules_foreigner_limit = c.foreigner_limit;
        stale->age = c.stale_age;
        stale->nation_id = c.stale_nation;
        PLAYER* chosen = draft->choose_player(0, 2, 0);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen == strong, c.strong_chosen);
    }
}

// A pitcher is wanted for the rotation by his listed role or his starter
// grade (3 or more), for the bullpen by his role or a grade below 3. The
// stale player has the higher stored value, so he is chosen whenever he is a
// candidate.
TEST_F(DraftChoice, PitchersAreMatchedByRoleOrStarterGrade) {
    league->avg_rating_stuff = 100;
    const auto make_pitcher = [](PLAYER& p, int32_t role, uint8_t stamina) {
        p.position = 1;
        p.role = role;
        RATING_SET& set = p.ratings.true_ratings;
        set.pitching_ratings_misc.stamina = stamina;
        set.pitching_ratings_misc.velocity = 15;
        for (int32_t pitch : {0, 1, 5}) set.pitching_ratings_pitches.set(pitch, 120);
    };
    constexpr uint8_t STARTER = 80, SHORT = 20;  // grade 4, grade 0
    const struct {
        const char* what;
        int32_t wanted;
        int32_t strong_role;
        uint8_t strong_stamina;
        int32_t stale_role;
        uint8_t stale_stamina;
        bool strong_chosen;
    } cases[] = {
        {"a listed reliever who can start is a starter", 11, 12, STARTER, 13, SHORT, true},
        {"a listed starter is a starter whatever his grade", 11, 11, SHORT, 12, SHORT, true},
        {"a listed closer who can start is no middle reliever", 12, 11, SHORT, 13, STARTER, true},
        {"a listed starter who cannot start is a closer", 13, 11, SHORT, 12, STARTER, true},
        {"a listed closer is a middle reliever when he cannot start", 12, 11, SHORT, 13, SHORT, false},
        {"nobody at short stop: any position", 6, 11, SHORT, 12, STARTER, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        make_pitcher(*strong, c.strong_role, c.strong_stamina);
        make_pitcher(*stale, c.stale_role, c.stale_stamina);
        ASSERT_EQ(strong->get_starter_grade(0, false) >= 3, c.strong_stamina == STARTER);
        ASSERT_EQ(stale->get_starter_grade(0, false) >= 3, c.stale_stamina == STARTER);
        PLAYER* chosen = draft->choose_player(c.wanted, 2, 0);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen == strong, c.strong_chosen);
    }
}

// In a historical league whose roles follow real statistics, the career
// ranking (strategy 1) scales each candidate's scouted values by his playing
// time in the league's season.
TEST_F(DraftChoice, LittlePlayingTimeLowersAHistoricalCandidatesValues) {
    league->historical_league = 1;
    league->roles_base_real_stats = 1;
    const struct {
        const char* what;
        int32_t position;
        uint8_t stamina;
        int16_t pa;
        int16_t ip;
        uint8_t ipf;
        int32_t strategy;
        int16_t career;  // the scouted career value of 1000 after the scaling
    } cases[] = {
        {"batter, 100 PA", 3, 0, 100, 0, 0, 1, 625},
        {"batter, 399 PA", 3, 0, 399, 0, 0, 1, 999},
        {"batter, 400 PA", 3, 0, 400, 0, 0, 1, 1000},
        {"batter who did not play", 3, 0, 0, 0, 0, 1, 1000},
        {"starter, 50 innings", 1, 120, 0, 50, 0, 1, 700},
        {"starter who did not pitch", 1, 120, 0, 0, 0, 1, 500},
        {"reliever, 20 1/3 innings", 1, 60, 0, 20, 1, 1, 754},
        {"reliever who did not pitch", 1, 60, 0, 0, 0, 1, 1000},
        {"reliever, 40 innings", 1, 60, 0, 40, 0, 1, 1000},
        {"another strategy: no scaling", 3, 0, 100, 0, 0, 2, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        strong->position = c.position;
        strong->role = c.position == 1 ? 11 : 0;
        strong->ratings.true_ratings.pitching_ratings_misc.stamina = c.stamina;
        strong->values.career_value = 1000;
        strong->values.offensive_value = 400;
        ptrarray_delete_all<BASIC_BATTING_STATS>(strong->lists_part().season_batting_lines);
        ptrarray_delete_all<BASIC_PITCHING_STATS>(strong->lists_part().season_pitching_lines);
        player_test::add_batting_line(strong->lists_part().season_batting_lines, 2008, 1, 1, 0, 20)->pa =
            c.pa;
        BASIC_PITCHING_STATS* pitching =
            player_test::add_pitching_line(strong->lists_part().season_pitching_lines, 2008, 1, 1, 0);
        pitching->ip = c.ip;
        pitching->ipf = c.ipf;
        // Another season's lines do not count.
        player_test::add_batting_line(strong->lists_part().season_batting_lines, 2007, 1, 1, 0, 20)->pa = 600;
        draft->choose_player(0, c.strategy, 0);
        EXPECT_EQ(strong->live().working_values.career_value, c.career);
        EXPECT_EQ(strong->live().working_values.offensive_value,
                  static_cast<int16_t>((c.career * 400 + 500) / 1000));
        EXPECT_EQ(strong->values.career_value, 1000);  // the true values stay
    }
}

// The strategy and the wanted position: a first-year draft ranks by talent
// and in round 2 about one pick in five wants a reliever; an inaugural
// draft's 26th pick of a 25-man league begins a new roster and takes the
// best available by career value.
TEST_F(DraftChoice, StrategyAndWantedPositionByDraftAndRound) {
    zirk_srand(11);
    draft->add_pick(2, 1, team->team_id);
    draft->add_pick(26, 1, team->team_id);
    draft->current_round = 2;
    int32_t relievers = 0;
    constexpr int32_t DRAWS = 2000;
    for (int32_t i = 0; i < DRAWS; ++i) {
        EXPECT_EQ(draft->choose_pick_strategy(0), 2);
        const int32_t wanted = draft->choose_needed_position(0);
        ASSERT_TRUE(wanted == 0 || wanted == 12 || wanted == 13) << wanted;
        relievers += wanted != 0;
    }
    EXPECT_GT(relievers, DRAWS * 15 / 100);
    EXPECT_LT(relievers, DRAWS * 25 / 100);

    // An inaugural draft with 25-man rosters: the team holds 25 players.
    league->rules_active_roster_limit = 25;
    draft->draft_type = DRAFT_INAUGURAL;
    for (int32_t i = 0; i < 25; ++i) {
        auto* held = new PLAYER;
        held->position = 2 + i % 8;
        database.add_player(held);
        team->roster[i] = held->id;
    }
    draft->current_round = 26;
    EXPECT_EQ(draft->choose_needed_position(0), 0);
    EXPECT_EQ(draft->choose_pick_strategy(0), 1);
    strong->values.career_value = 50;
    stale->values.career_value = 40;
    EXPECT_EQ(draft->choose_player(0, 1, 0), strong);
}

// From round 4 of a first-year draft a club without affiliates fills what its roster lacks, and a pick still
// in his bonus talks counts as one of its players: a club with one catcher wants a second one until it has
// drafted him.
TEST_F(DraftChoice, LaterRoundsCountThePicksInBonusTalksAsTheClubsOwn) {
    league->ai_rotation_size = 5;
    int32_t slot = 0;
    const auto hold = [&](int32_t position, int32_t role) {
        auto* held = new PLAYER;
        held->position = position;
        held->role = static_cast<uint8_t>(role);
        database.add_player(held);
        team->roster[slot++] = held->id;
        return held;
    };
    for (int32_t position = 2; position <= 9; ++position) hold(position, 0);
    for (int32_t i = 0; i < 6; ++i) hold(1, 11);  // more starters than the rotation
    for (int32_t i = 0; i < 8; ++i) hold(1, 12);  // more relievers than wanted
    draft->add_pick(4, 1, team->team_id);
    draft->current_round = 4;
    EXPECT_EQ(draft->choose_needed_position(0), 2);

    auto* catcher = new PLAYER;
    catcher->position = 2;
    database.add_player(catcher);
    team->unsigned_draft_picks.push_back(catcher->id);
    EXPECT_EQ(draft->choose_needed_position(0), 0);
}

// A wanted closer falls back to a middle reliever, then to any position.
TEST_F(DraftChoice, AWantedCloserFallsBackToAMiddleRelieverThenAnyPosition) {
    auto* reliever = new PLAYER;
    reliever->position = 1;
    reliever->role = 12;
    reliever->ratings.true_ratings.pitching_ratings_misc.stamina = 20;  // no starter
    reliever->values.talent_value = 5;
    database.add_player(reliever);
    draft->pool.add(reliever);
    EXPECT_EQ(draft->choose_player(13, 2, 0), reliever);
    EXPECT_EQ(draft->choose_player(12, 2, 0), reliever);
    draft->pool.remove_at(draft->pool.get_count() - 1);
    EXPECT_EQ(draft->choose_player(13, 2, 0), stale);  // any position: the best by talent
}

// The budget test of a first-year draft with bonus negotiations: small
// demands pass, so does a demand the team's money covers; beyond it the
// market caps the demand against the slot base, a big market passes, and a
// small one pays up to 1.2 times the pick's slot. A high-schooler set on
// holding out is only for a market above 5 after round 5 (strict test).
TEST_F(DraftChoice, TheFirstYearBudgetTestByMoneyMarketAndSlot) {
    league->rules_financials = 1;
    league->advanced_draftee_signing = 1;
    league->slot_bonus_baseline = 1000000;
    league->money_round_step = 10000;
    draft->add_pick(2, 1, team->team_id);
    draft->add_pick(5, 1, team->team_id);
    draft->add_pick(6, 1, team->team_id);
    draft->current_round = 2;
    const int32_t slot = league->get_draft_slot_bonus(2, 1);
    ASSERT_GT(slot, 400000);
    ASSERT_LT(slot, 2000000);
    const struct {
        const char* what;
        int32_t demand;
        int32_t cash;
        int16_t market;
        bool affordable;
    } cases[] = {
        {"a fifth of the slot base", 200000, 0, 0, true},
        {"covered by the team's cash", 5000000, 6000000, 0, true},
        {"market 1 above 1.5 x the base", 1600000, 0, 1, false},
        {"market 4 below 3 x the base", 2900000, 0, 4, true},
        {"market 4 above 3 x the base", 3100000, 0, 4, false},
        {"market 3 at the slot", slot, 0, 3, true},
        {"market 3 above 1.2 x the slot", slot * 13 / 10, 0, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        strong->bonus_demand = c.demand;
        team->finances.cash = c.cash;
        team->finances.market = c.market;
        EXPECT_EQ(draft->can_afford_player(*strong, true), c.affordable);
    }

    // The hold-out high-schooler (strict test only).
    strong->college = 0;
    strong->projected_draft_round = 3;
    strong->personal_number_b = 121 * 7 + 5;
    ASSERT_TRUE(strong->is_draft_holdout());
    strong->bonus_demand = 100000;  // small: the lenient test passes him
    team->finances.cash = 0;
    const struct {
        int16_t market;
        int32_t round;
        bool strict_affordable;
    } holdouts[] = {{6, 6, true}, {6, 5, false}, {5, 6, false}};
    for (const auto& h : holdouts) {
        SCOPED_TRACE(std::to_string(h.market) + " market, round " + std::to_string(h.round));
        team->finances.market = h.market;
        draft->current_round = h.round;
        EXPECT_EQ(draft->can_afford_player(*strong, true), h.strict_affordable);
        EXPECT_TRUE(draft->can_afford_player(*strong, false));
    }
}

// The page's candidate list ranks the whole pool as the computer's choice does, but without the
// budget test or a cap on its length; a wanted reliever or closer is any pitcher listed as either,
// and a kind nobody fits falls back to the next position's list.
TEST_F(DraftChoice, TheCandidateListRanksEveryPlayerOfTheWantedKind) {
    std::vector<int32_t> ids;
    const auto list = [&](int32_t position, int32_t strategy) {
        PTRARRAY found;
        draft->list_candidates(nullptr, position, strategy, 0, found);
        ids.clear();
        for (int32_t i = 0; i < found.get_count(); ++i) ids.push_back(found.get_as<PLAYER>(i)->id);
        return ids;
    };
    // Thirty more hitters, all tied on talent: equal values rank the higher id first.
    for (int32_t i = 0; i < 30; ++i) draft->pool.add(add_player(50, 10));
    const std::vector<int32_t> by_talent = list(0, 2);
    ASSERT_EQ(by_talent.size(), 32u);
    EXPECT_EQ(by_talent[0], stale->id);  // no scout: the stored values
    EXPECT_EQ(by_talent[1], strong->id);
    EXPECT_EQ(by_talent[2], 32);
    EXPECT_EQ(by_talent.back(), 3);

    // A demand the strict budget test refuses keeps the player on the list.
    league->rules_financials = 1;
    league->advanced_draftee_signing = 1;
    league->slot_bonus_baseline = 1000000;
    stale->bonus_demand = 50000000;
    ASSERT_FALSE(draft->can_afford_player(*stale, true));
    EXPECT_EQ(list(0, 2).front(), stale->id);
    EXPECT_NE(draft->choose_player(0, 2, 0), stale);

    // Relievers by their listed role alone; starters likewise.
    auto* closer = add_player(1, 7);
    closer->position = 1;
    closer->role = 13;
    closer->ratings.true_ratings.pitching_ratings_misc.stamina = 90;  // could start
    auto* starter = add_player(1, 6);
    starter->position = 1;
    starter->role = 11;
    draft->pool.add(closer);
    draft->pool.add(starter);
    EXPECT_EQ(list(12, 2), std::vector<int32_t>{closer->id});
    EXPECT_EQ(list(13, 2), std::vector<int32_t>{closer->id});
    EXPECT_EQ(list(11, 2), std::vector<int32_t>{starter->id});
    // No short stop in the pool: the list holds every player instead.
    EXPECT_EQ(list(6, 2).size(), 34u);
    // Without a reliever a wanted closer falls back to any position.
    draft->pool.remove_at(draft->pool.get_count() - 2);
    EXPECT_EQ(list(13, 2).size(), 33u);
}

}  // namespace
