// The ideal roster and the computer's active and 40-man rosters: the template of places, the ordered
// fill with its rules, and a parent team choosing its active roster from the organisation.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/team/team.h"
#include "model/team/team_ideal_roster.h"
#include "model/world/text_log_services.h"
#include "mytools/enum_codes.h"
#include "record_world.h"

namespace {

using record_world::RECORD_WORLD;

constexpr int32_t LEFT = 2;

class IDEAL : public ::testing::Test {
protected:
    void SetUp() override {
        league = &world.add_forty_man_major_league();
        league->avg_rating_stuff = 100;  // a good pitch is rated 65
        league->ai_use_of_relievers = 0;  // "Normal"
        league->ai_pitcher_stamina = 0;
        league->rules_schedule_games_per_team = 162;
        auto* sub = new SUB_LEAGUE;
        sub->designated_hitter = 1;
        league->sub_leagues.add(sub);
        parent = &world.add_team(league->league_id);
        parent->level = 1;
    }
    // A pitcher of starter grade 3 (a starter) or 1 (a reliever) with his values.
    PLAYER& pitcher(bool starter, int32_t value, TEAM* team = nullptr) {
        PLAYER& p = world.add_player();
        p.position = POSITION_PITCHER;
        p.role = static_cast<uint8_t>(starter ? POSITION_STARTING_PITCHER : POSITION_RELIEVER);
        PITCH_RATINGS& pitches = p.ratings.true_ratings.pitching_ratings_pitches;
        if (starter) pitches.changeup = 120, pitches.circlechange = 120, pitches.curveball = 50;
        else pitches.changeup = 100;
        p.ratings.true_ratings.pitching_ratings_misc.stamina = 60;
        set_values(p, value);
        join(p, team);
        return p;
    }
    // A fielder who plays his position only.
    PLAYER& fielder(int32_t position, int32_t value, TEAM* team = nullptr) {
        PLAYER& p = world.add_player();
        p.position = static_cast<uint8_t>(position);
        set_values(p, value);
        join(p, team);
        return p;
    }
    // A fielder rated at every infield position.
    PLAYER& infielder(int32_t position, int32_t value) {
        PLAYER& p = fielder(position, value);
        FIELDING_RATINGS& f = p.ratings.true_ratings.fielding_ratings;
        f.infield_range = f.infield_arm = f.turn_doubleplay = f.infield_error = 200;
        for (int32_t q = POSITION_FIRST_BASE; q <= POSITION_SHORTSTOP; ++q) p.ratings.fielding_experience[q] = 200;
        return p;
    }
    static void set_values(PLAYER& p, int32_t value) {
        PLAYER_VALUES& v = p.values;
        v.overall_value = v.offensive_value = v.pitching_value = static_cast<int16_t>(value);
        v.talent_value = v.pitching_value_talent = v.offensive_value_talent = static_cast<int16_t>(value);
        v.pitching_value_vsl = static_cast<int16_t>(value);
        p.live_part().working_values = v;
        p.live_part().ai_position = p.position;
    }
    void join(PLAYER& p, TEAM* team) {
        pool.add(&p);
        if (team == nullptr) return;
        p.team_id = team->team_id;
        p.league_id = team->league_id;
        p.organization_id = parent->team_id;
        add_to(team->roster, p.id);
    }
    static void add_to(int32_t (&list)[TEAM_ROSTER_SLOTS], int32_t id) {
        for (int32_t& slot : list) {
            if (slot == 0) {
                slot = id;
                return;
            }
        }
    }
    static int32_t count(const int32_t (&list)[TEAM_ROSTER_SLOTS]) {
        int32_t n = 0;
        for (int32_t id : list) n += id != 0 ? 1 : 0;
        return n;
    }
    static bool holds(const int32_t (&list)[TEAM_ROSTER_SLOTS], int32_t id) {
        for (int32_t slot : list)
            if (slot == id) return true;
        return false;
    }
    // A full team's worth: 5 starters, 8 relievers, 3 catchers and two players at every other
    // position, values falling with the index.
    void build_organisation(TEAM* major_team, TEAM* minor_team, int32_t on_major) {
        int32_t made = 0;
        auto team_for = [&]() { return made++ < on_major ? major_team : minor_team; };
        for (int32_t i = 0; i < 6; ++i) pitcher(true, 300 - i * 10, team_for());
        for (int32_t i = 0; i < 8; ++i) pitcher(false, 200 - i * 10, team_for());
        for (int32_t i = 0; i < 3; ++i) fielder(POSITION_CATCHER, 250 - i * 40, team_for());
        for (int32_t q = POSITION_FIRST_BASE; q <= POSITION_RIGHT_FIELD; ++q) {
            fielder(q, 260 + q, team_for());
            fielder(q, 150 + q, team_for());
        }
        fielder(POSITION_DESIGNATED_HITTER, 240, team_for());
    }
    std::vector<std::string> transactions() const { return world.lines_of(TXT_TEAM_ALL_TRANSACTIONS, parent->team_id); }

    RECORD_WORLD world;
    LEAGUE* league = nullptr;
    TEAM* parent = nullptr;
    PTRARRAY pool{50, 50};
};

TEST_F(IDEAL, TheTemplateByRosterSizeAndSettings) {
    struct CASE {
        const char* name;
        int32_t size;
        bool dh;
        int32_t relievers_setting;
        int32_t stamina;
        BENCH_COUNTING counting;
        int32_t relievers, infield, outfield, total;
    };
    const CASE cases[] = {
        {"25, DH, Normal", 25, true, 0, 0, BENCH_COUNTING::USUAL, 4, 3, 3, 25},
        {"25, DH, Often relievers", 25, true, 1, 0, BENCH_COUNTING::USUAL, 6, 2, 2, 25},
        {"25 without DH", 25, false, 0, 0, BENCH_COUNTING::USUAL, 5, 3, 3, 25},
        {"20, DH, Very Often", 20, true, 2, 0, BENCH_COUNTING::USUAL, 3, 0, 0, 18},
        {"25, Very Low stamina", 25, true, 0, -2, BENCH_COUNTING::USUAL, 5, 2, 3, 25},
        {"organisation way, Often", 25, true, 1, 0, BENCH_COUNTING::ORGANISATION, 4, 3, 3, 25},
        {"organisation way, Very Often", 25, true, 2, 0, BENCH_COUNTING::ORGANISATION, 6, 2, 2, 25},
    };
    for (const CASE& c : cases) {
        league->ai_use_of_relievers = static_cast<int16_t>(c.relievers_setting);
        league->ai_pitcher_stamina = static_cast<int16_t>(c.stamina);
        const ROSTER_TEMPLATE t = make_roster_template(*league, c.dh, c.size, c.counting);
        EXPECT_EQ(2, t.catcher_slots) << c.name;
        EXPECT_EQ(c.dh ? 1 : 0, t.dh_slots) << c.name;
        EXPECT_EQ(5, t.starter_slots) << c.name;
        EXPECT_EQ(c.relievers, t.reliever_slots) << c.name;
        EXPECT_EQ(c.infield, t.infield_bench_slots) << c.name;
        EXPECT_EQ(c.outfield, t.outfield_bench_slots) << c.name;
        EXPECT_EQ(c.total, t.total_slots()) << c.name;
    }
}

TEST_F(IDEAL, TheLastRelieverPlaceGoesToTheBestAgainstLeftHanders) {
    for (int32_t i = 0; i < 5; ++i) pitcher(true, 300 - i);
    PLAYER& right_a = pitcher(false, 100);
    PLAYER& right_b = pitcher(false, 90);
    PLAYER& right_c = pitcher(false, 80);
    PLAYER& right_d = pitcher(false, 70);
    right_d.live_part().working_values.pitching_value_vsl = 40;
    PLAYER& lefty = pitcher(false, 60);
    lefty.throws = LEFT;
    lefty.live_part().working_values.pitching_value_vsl = 150;
    ROSTER_FILL_VARIANT variant;
    variant.completion = false;
    IDEAL_ROSTER ideal;
    select_ideal_roster(*parent, *league, pool, nullptr, variant, ideal);
    for (const PLAYER* p : {&right_a, &right_b, &right_c, &lefty}) EXPECT_TRUE(ideal.holds(p)) << p->id;
    EXPECT_FALSE(ideal.holds(&right_d));

    // Without the rule the plain order decides.
    variant.left_hander_rule = false;
    select_ideal_roster(*parent, *league, pool, nullptr, variant, ideal);
    EXPECT_TRUE(ideal.holds(&right_d));
    EXPECT_FALSE(ideal.holds(&lefty));
}

TEST_F(IDEAL, ReservesSkipAThirdCatcherAndTakeOnePureFirstBaseman) {
    fielder(POSITION_CATCHER, 200);
    fielder(POSITION_CATCHER, 190);
    PLAYER& third_catcher = fielder(POSITION_CATCHER, 500);
    // No regular place and no designated hitter's, but the best reserve value left.
    third_catcher.live_part().working_values.overall_value = 180;
    third_catcher.live_part().working_values.offensive_value = 100;
    for (int32_t q = POSITION_FIRST_BASE; q <= POSITION_RIGHT_FIELD; ++q) fielder(q, 400);
    fielder(POSITION_DESIGNATED_HITTER, 400);
    PLAYER& pure_a = fielder(POSITION_FIRST_BASE, 170);
    PLAYER& pure_b = fielder(POSITION_FIRST_BASE, 160);
    PLAYER& versatile = infielder(POSITION_FIRST_BASE, 150);
    ASSERT_GE(versatile.get_position_rating(false, true, POSITION_SHORTSTOP), 26);
    ASSERT_LT(pure_b.get_position_rating(false, true, POSITION_SHORTSTOP), 26);
    PLAYER& second_baseman = fielder(POSITION_SECOND_BASE, 140);
    PLAYER& spare = fielder(POSITION_SHORTSTOP, 130);
    ROSTER_FILL_VARIANT variant;
    variant.completion = false;
    IDEAL_ROSTER ideal;
    select_ideal_roster(*parent, *league, pool, nullptr, variant, ideal);
    EXPECT_FALSE(ideal.holds(&third_catcher));
    EXPECT_TRUE(ideal.holds(&pure_a));
    EXPECT_FALSE(ideal.holds(&pure_b));
    EXPECT_TRUE(ideal.holds(&versatile));
    EXPECT_TRUE(ideal.holds(&second_baseman));
    EXPECT_FALSE(ideal.holds(&spare));  // three infield reserves
    EXPECT_EQ(3, ideal.places.infield_bench);

    // Completion takes the best of the rest, the catcher included, up to the roster size.
    variant.completion = true;
    variant.first_baseman_rule = false;
    variant.roster_size = 20;
    select_ideal_roster(*parent, *league, pool, nullptr, variant, ideal);
    EXPECT_TRUE(ideal.holds(&pure_b));
    EXPECT_TRUE(ideal.holds(&third_catcher));
    EXPECT_EQ(16, ideal.size());  // every candidate: fewer than 20
}

TEST_F(IDEAL, AForeignPitcherBeyondTheLimitIsSkipped) {
    league->nation_id = 1;
    league->foreign_limit_by_team_nation = 0;
    league->rules_foreigner_limit = 4;
    league->rules_foreigner_pitcher_limit = 1;
    PLAYER& foreign_a = pitcher(true, 300);
    PLAYER& foreign_b = pitcher(true, 290);
    PLAYER& home = pitcher(true, 100);
    foreign_a.nation_id = foreign_b.nation_id = 2;
    home.nation_id = 1;
    ROSTER_FILL_VARIANT variant;
    variant.completion = false;
    IDEAL_ROSTER ideal;
    select_ideal_roster(*parent, *league, pool, nullptr, variant, ideal);
    EXPECT_TRUE(ideal.holds(&foreign_a));
    EXPECT_FALSE(ideal.holds(&foreign_b));
    EXPECT_TRUE(ideal.holds(&home));
    EXPECT_EQ(1, ideal.foreign_pitchers);
}

// A market of hundreds: the fill reads each order only as far as it needs, yet picks as a whole sort of
// the candidates by each key would, whatever order they came in, and leaves them in the reserves key's
// order (or, when told the caller gives them up, as they came).
TEST_F(IDEAL, AMarketOfHundredsFillsAsWholeSortsWould) {
    // Values that repeat (ties go to the higher id) and differ from key to key.
    for (int32_t i = 0; i < 420; ++i) {
        const int32_t value = 40 + (i * 37) % 211;
        PLAYER& p = i % 3 == 0 ? pitcher(i % 2 == 0, value)
                               : fielder(POSITION_CATCHER + (i * 5) % 8, value);
        PLAYER_VALUES& v = p.live_part().working_values;
        v.offensive_value = static_cast<int16_t>(40 + (i * 53) % 199);
        v.pitching_value_vsl = static_cast<int16_t>(40 + (i * 71) % 97);
        if (i % 17 == 0) p.throws = LEFT;
    }
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < pool.get_count(); ++i) players.push_back(pool.get_as<PLAYER>(i));
    std::vector<PLAYER*> by_reserves_key = players;
    std::stable_sort(by_reserves_key.begin(), by_reserves_key.end(), [](const PLAYER* a, const PLAYER* b) {
        return compare_players_by_ai_work_value_c(a, b, 0) < 0;
    });

    const auto fill = [&](const std::vector<PLAYER*>& order, bool leave_in_order, std::vector<PLAYER*>& left) {
        PTRARRAY candidates{500, 50};
        for (PLAYER* p : order) candidates.add(p);
        ROSTER_FILL_VARIANT variant;
        variant.roster_size = 30;
        variant.leave_candidates_in_order = leave_in_order;
        IDEAL_ROSTER ideal;
        select_ideal_roster(*parent, *league, candidates, nullptr, variant, ideal);
        left.clear();
        for (int32_t i = 0; i < candidates.get_count(); ++i) left.push_back(candidates.get_as<PLAYER>(i));
        std::vector<std::pair<int32_t, int32_t>> picks;
        for (const ROSTER_PICK& pick : ideal.picks) picks.emplace_back(pick.player->id, static_cast<int32_t>(pick.stage));
        return picks;
    };
    std::vector<PLAYER*> left;
    const auto expected = fill(by_reserves_key, true, left);
    ASSERT_EQ(30, static_cast<int32_t>(expected.size()));
    std::vector<PLAYER*> reversed(players.rbegin(), players.rend());
    std::vector<PLAYER*> interleaved;
    for (size_t i = 0; i < players.size(); i += 2) interleaved.push_back(players[i]);
    for (size_t i = 1; i < players.size(); i += 2) interleaved.push_back(players[i]);
    for (const std::vector<PLAYER*>* order : {&players, &reversed, &interleaved}) {
        EXPECT_EQ(expected, fill(*order, true, left));
        EXPECT_EQ(by_reserves_key, left);
        EXPECT_EQ(expected, fill(*order, false, left));
        EXPECT_EQ(*order, left);
    }
}

// A fill with room for every candidate takes each exactly once, held ones first, however many it takes
// (beyond the few dozen a roster holds, the fill asks its picks themselves whether a player is taken).
TEST_F(IDEAL, AFillWithRoomForAllTakesEachCandidateOnce) {
    for (const int32_t count : {40, 127, 128, 129, 300}) {
        pool.remove_all();
        for (int32_t i = 0; i < count; ++i) {
            const int32_t value = 40 + (i * 37) % 211;
            if (i % 3 == 0)
                pitcher(i % 2 == 0, value);
            else
                fielder(POSITION_CATCHER + (i * 5) % 8, value);
        }
        PTRARRAY candidates{500, 50};
        PTRARRAY held{50, 50};
        for (int32_t i = 0; i < pool.get_count(); ++i) {
            candidates.add(pool.get(i));
            if (i % 9 == 4) held.add(pool.get(i));
        }
        ROSTER_FILL_VARIANT variant;
        variant.roster_size = count;
        variant.completion = true;
        variant.held_must_be_active_taken = true;
        IDEAL_ROSTER ideal;
        select_ideal_roster(*parent, *league, candidates, &held, variant, ideal);
        std::vector<int32_t> picked;
        for (const ROSTER_PICK& pick : ideal.picks) picked.push_back(pick.player->id);
        std::vector<int32_t> all;
        for (int32_t i = 0; i < pool.get_count(); ++i) all.push_back(pool.get_as<PLAYER>(i)->id);
        std::vector<int32_t> sorted = picked;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, all) << count;
        for (int32_t i = 0; i < held.get_count() && i < static_cast<int32_t>(ideal.picks.size()); ++i) {
            const ROSTER_PICK& pick = ideal.picks[static_cast<size_t>(i)];
            if (pick.stage != ROSTER_PICK_STAGE::HELD) break;
            EXPECT_TRUE(ideal.holds(pick.player)) << count;
        }
    }
}

TEST_F(IDEAL, EachPassTakesTheBestByItsOwnKey) {
    // Every value a key orders by ranks the candidates its own way (the stored offensive talent apart from
    // the working one): a pass ordered by another key's values, or by values read before a change, would
    // choose others.
    const auto value = [](int32_t i, int32_t step) { return static_cast<int16_t>(50 + (i * step) % 101); };
    const auto give_values = [&](PLAYER& p, int32_t i) {
        PLAYER_VALUES& v = p.live_part().working_values;
        v.offensive_value = value(i, 7);
        v.pitching_value = value(i, 13);
        v.pitching_value_talent = value(i, 29);
        v.pitching_value_vsl = value(i, 41);
        v.overall_value = value(i, 53);
        v.talent_value = value(i, 61);
        v.career_value = value(i, 3);
        v.offensive_value_talent = value(i, 17);
        p.values.offensive_value_talent = value(i, 89);
    };
    int32_t made = 0;
    for (int32_t i = 0; i < 12; ++i) give_values(pitcher(true, 100), made++);
    for (int32_t i = 0; i < 12; ++i) give_values(pitcher(false, 100), made++);
    for (int32_t i = 0; i < 4; ++i) give_values(fielder(POSITION_CATCHER, 100), made++);
    for (int32_t q = POSITION_FIRST_BASE; q <= POSITION_RIGHT_FIELD; ++q)
        for (int32_t i = 0; i < 3; ++i) give_values(fielder(q, 100), made++);
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < pool.get_count(); ++i) players.push_back(pool.get_as<PLAYER>(i));

    using COMPARE = int16_t (*)(const PLAYER*, const PLAYER*, int32_t);
    const std::pair<ROSTER_KEY, COMPARE> comparators[] = {
        {ROSTER_KEY::OFFENSIVE, compare_players_by_ai_work_value_a},
        {ROSTER_KEY::PITCHING, compare_players_by_ai_work_value_b},
        {ROSTER_KEY::PITCHING_VERSUS_LEFT, compare_players_by_ai_work_value_h},
        {ROSTER_KEY::PITCHING_TALENT, compare_players_by_ai_work_value_g},
        {ROSTER_KEY::TALENT, compare_players_by_ai_work_value_d},
        {ROSTER_KEY::CAREER, compare_players_by_ai_work_value_k},
        {ROSTER_KEY::STORED_OFFENSIVE_TALENT, compare_players_by_offensive_value_talent},
        {ROSTER_KEY::OVERALL, compare_players_by_ai_work_value_c}};
    const auto compare_of = [&](ROSTER_KEY key) {
        return std::find_if(std::begin(comparators), std::end(comparators),
                            [key](const auto& c) { return c.first == key; })
            ->second;
    };
    // The first n of those the test admits, by the key's comparator.
    const auto best = [&](ROSTER_KEY key, size_t n, const std::function<bool(const PLAYER&)>& admitted) {
        std::vector<PLAYER*> list;
        for (PLAYER* p : players)
            if (admitted(*p)) list.push_back(p);
        const COMPARE compare = compare_of(key);
        std::stable_sort(list.begin(), list.end(),
                         [compare](const PLAYER* a, const PLAYER* b) { return compare(a, b, 0) < 0; });
        list.resize(std::min(n, list.size()));
        return list;
    };

    // One list for every fill: each reads the values as they are when it begins.
    PTRARRAY candidates{100, 50};
    for (PLAYER* p : players) candidates.add(p);
    const auto check = [&](ROSTER_KEY pitcher_key, ROSTER_KEY regulars_key, ROSTER_KEY dh_key,
                           bool left_hander_rule) {
        SCOPED_TRACE(std::to_string(static_cast<int>(pitcher_key)) + "/" +
                     std::to_string(static_cast<int>(regulars_key)) + "/" +
                     std::to_string(static_cast<int>(dh_key)) + (left_hander_rule ? " left" : ""));
        ROSTER_FILL_VARIANT variant;
        variant.pitcher_key = pitcher_key;
        variant.regulars_key = regulars_key;
        variant.dh_key = dh_key;
        variant.reserves_key = regulars_key;
        variant.left_hander_rule = left_hander_rule;
        variant.first_baseman_rule = false;
        variant.completion = false;
        variant.foreigner_test = false;
        variant.leave_candidates_in_order = false;
        IDEAL_ROSTER ideal;
        select_ideal_roster(*parent, *league, candidates, nullptr, variant, ideal);
        std::vector<PLAYER*> starters, relievers, dhs;
        std::vector<PLAYER*> regulars[POSITION_RIGHT_FIELD + 1];
        for (const ROSTER_PICK& pick : ideal.picks) {
            if (pick.stage == ROSTER_PICK_STAGE::STARTER) starters.push_back(pick.player);
            if (pick.stage == ROSTER_PICK_STAGE::RELIEVER) relievers.push_back(pick.player);
            if (pick.stage == ROSTER_PICK_STAGE::REGULAR) regulars[pick.position].push_back(pick.player);
            if (pick.stage == ROSTER_PICK_STAGE::DESIGNATED_HITTER) dhs.push_back(pick.player);
        }
        const auto is_pitcher = [](const PLAYER& p) { return p.position == POSITION_PITCHER; };
        ASSERT_EQ(5u, starters.size());
        EXPECT_EQ(best(pitcher_key, 5, [&](const PLAYER& p) { return p.role == POSITION_STARTING_PITCHER; }),
                  starters);
        ASSERT_GE(relievers.size(), 3u);
        std::vector<PLAYER*> by_key(relievers.begin(), relievers.end() - (left_hander_rule ? 1 : 0));
        const auto not_starter = [&](const PLAYER& p) {
            return is_pitcher(p) && std::find(starters.begin(), starters.end(), &p) == starters.end();
        };
        EXPECT_EQ(best(pitcher_key, by_key.size(), not_starter), by_key);
        if (left_hander_rule) {
            // No left-hander among them: the last place goes to the best against left-handers left.
            const auto left_over = [&](const PLAYER& p) {
                return not_starter(p) && std::find(by_key.begin(), by_key.end(), &p) == by_key.end();
            };
            EXPECT_EQ(best(ROSTER_KEY::PITCHING_VERSUS_LEFT, 1, left_over),
                      std::vector<PLAYER*>{relievers.back()});
        }
        for (int32_t q = POSITION_CATCHER; q <= POSITION_RIGHT_FIELD; ++q) {
            const size_t places = q == POSITION_CATCHER ? 2 : 1;
            EXPECT_EQ(best(regulars_key, places, [q](const PLAYER& p) { return p.position == q; }),
                      regulars[q])
                << q;
        }
        std::vector<PLAYER*> before_dh;
        for (int32_t q = POSITION_CATCHER; q <= POSITION_RIGHT_FIELD; ++q)
            before_dh.insert(before_dh.end(), regulars[q].begin(), regulars[q].end());
        const auto open_hitter = [&](const PLAYER& p) {
            return !is_pitcher(p) && std::find(before_dh.begin(), before_dh.end(), &p) == before_dh.end();
        };
        EXPECT_EQ(best(dh_key, 1, open_hitter), dhs);
    };
    check(ROSTER_KEY::PITCHING, ROSTER_KEY::OVERALL, ROSTER_KEY::OFFENSIVE, false);
    check(ROSTER_KEY::PITCHING_TALENT, ROSTER_KEY::TALENT, ROSTER_KEY::STORED_OFFENSIVE_TALENT, false);
    check(ROSTER_KEY::PITCHING, ROSTER_KEY::CAREER, ROSTER_KEY::OFFENSIVE, true);
    // Values changed between two fills of the same list: the best of each key fall to the bottom.
    for (ROSTER_KEY key : {ROSTER_KEY::PITCHING, ROSTER_KEY::OVERALL, ROSTER_KEY::OFFENSIVE}) {
        for (PLAYER* p : best(key, 3, [](const PLAYER&) { return true; })) {
            PLAYER_VALUES& v = p->live_part().working_values;
            v.pitching_value = v.overall_value = v.offensive_value = 0;
        }
    }
    check(ROSTER_KEY::PITCHING, ROSTER_KEY::OVERALL, ROSTER_KEY::OFFENSIVE, false);
    check(ROSTER_KEY::PITCHING, ROSTER_KEY::OVERALL, ROSTER_KEY::OFFENSIVE, true);
}

TEST_F(IDEAL, SortsByAKeyOrderThePlayersAsTheComparatorsStableSort) {
    // Values that repeat within each key (ties go to the higher id, then the earlier place) and a player
    // listed twice.
    for (int32_t i = 0; i < 300; ++i) {
        PLAYER& p = i % 3 == 0 ? pitcher(i % 2 == 0, 40 + (i * 37) % 23) : fielder(POSITION_CATCHER + i % 8, 40 + (i * 37) % 23);
        PLAYER_VALUES& v = p.live_part().working_values;
        v.offensive_value = static_cast<int16_t>((i * 53) % 7 - 3);
        v.pitching_value = static_cast<int16_t>(i % 2 == 0 ? 500 : -500);
        v.talent_value = static_cast<int16_t>((i * 11) % 5);
        p.values.offensive_value_talent = static_cast<int16_t>((i * 13) % 9);
    }
    pool.add(pool.get(17));
    std::vector<PLAYER*> made;
    for (int32_t i = 0; i < pool.get_count(); ++i) made.push_back(pool.get_as<PLAYER>(i));
    const std::vector<PLAYER*>& as_made = made;
    const std::vector<PLAYER*> reversed(made.rbegin(), made.rend());
    const std::vector<PLAYER*> two(made.begin(), made.begin() + 2);

    const struct {
        ROSTER_KEY key;
        int16_t (*compare)(const PLAYER*, const PLAYER*, int32_t);
    } keys[] = {{ROSTER_KEY::OVERALL, compare_players_by_ai_work_value_c},
                {ROSTER_KEY::PITCHING, compare_players_by_ai_work_value_b},
                {ROSTER_KEY::OFFENSIVE, compare_players_by_ai_work_value_a},
                {ROSTER_KEY::TALENT, compare_players_by_ai_work_value_d},
                {ROSTER_KEY::STORED_OFFENSIVE_TALENT, compare_players_by_offensive_value_talent}};
    for (const auto& k : keys) {
        for (const std::vector<PLAYER*>* order : {&as_made, &reversed, &two}) {
            std::vector<PLAYER*> expected = *order;
            std::stable_sort(expected.begin(), expected.end(),
                             [&](const PLAYER* a, const PLAYER* b) { return k.compare(a, b, 0) < 0; });
            std::vector<PLAYER*> sorted = *order;
            sort_by_roster_key(sorted, k.key);
            EXPECT_EQ(expected, sorted) << static_cast<int>(k.key) << " " << order->size();
            PTRARRAY list{500, 50};
            for (PLAYER* p : *order) list.add(p);
            sort_by_roster_key(list, k.key);
            std::vector<PLAYER*> from_list;
            for (int32_t i = 0; i < list.get_count(); ++i) from_list.push_back(list.get_as<PLAYER>(i));
            EXPECT_EQ(expected, from_list) << static_cast<int>(k.key) << " " << order->size();
        }
    }
}

class ACTIVE_ROSTER : public IDEAL {
protected:
    void SetUp() override {
        IDEAL::SetUp();
        minor = &world.add_league();
        minor->league_level = 2;
        minor->parent_league_id = league->league_id;
        minor->league_state = 2;
        affiliate = &world.add_team(minor->league_id);
        affiliate->level = 2;
        affiliate->parent_team_id = parent->team_id;
        parent->affiliates[0] = affiliate->team_id;
    }
    void make_active(int32_t count) {
        int32_t made = 0;
        for (int32_t id : parent->roster)
            if (id != 0 && made++ < count) add_to(parent->active_roster, id);
    }

    LEAGUE* minor = nullptr;
    TEAM* affiliate = nullptr;
};

TEST_F(ACTIVE_ROSTER, AShortParentIsFilledFromTheOrganisation) {
    // The parent holds eight players; the organisation's best are on the affiliate.
    build_organisation(parent, affiliate, 8);
    make_active(8);
    parent->set_active_roster(false);
    EXPECT_EQ(25, count(parent->active_roster));
    std::set<int32_t> seen;
    for (int32_t id : parent->active_roster) {
        if (id == 0) continue;
        EXPECT_TRUE(seen.insert(id).second) << id;
        EXPECT_TRUE(holds(parent->roster, id)) << id;
        EXPECT_FALSE(holds(affiliate->roster, id)) << id;
        EXPECT_EQ(parent->team_id, world.player(id)->team_id);
        EXPECT_EQ(1, world.player(id)->is_active);
    }
    // Every active player is on the 40-man roster, which holds no more than 40.
    for (int32_t id : parent->active_roster) {
        if (id != 0) {
            EXPECT_TRUE(holds(parent->secondary_roster, id)) << id;
        }
    }
    EXPECT_LE(count(parent->secondary_roster), 40);
    // The best starter and the weakest of three catchers.
    EXPECT_TRUE(holds(parent->active_roster, 1));
    EXPECT_FALSE(holds(parent->active_roster, 17));
    // The lowest affiliate, without a limit, takes everyone else.
    EXPECT_EQ(7, count(affiliate->roster));
    for (int32_t id : affiliate->roster) {
        if (id != 0) {
            EXPECT_EQ(affiliate->team_id, world.player(id)->team_id) << id;
            EXPECT_FALSE(holds(parent->roster, id)) << id;
        }
    }
}

TEST_F(ACTIVE_ROSTER, DroppedPlayersByTheirOptionsAndTheFortyManTexts) {
    build_organisation(parent, affiliate, 40);
    make_active(25);
    league->rules_minor_league_options = 1;
    league->rules_waiver_period_length = 3;
    // The weakest reliever is active; out of options he goes on irrevocable waivers.
    PLAYER& out_of_options = *world.player(14);
    ASSERT_TRUE(holds(parent->active_roster, out_of_options.id));
    out_of_options.options_used = 3;
    // The fourth infield reserve has an option left and simply stays in the organisation.
    PLAYER& with_option = *world.player(19);
    ASSERT_TRUE(holds(parent->active_roster, with_option.id));
    with_option.options_used = 1;
    parent->set_active_roster(false);
    EXPECT_FALSE(holds(parent->active_roster, out_of_options.id));
    EXPECT_EQ(1, out_of_options.designated_for_assignment);
    EXPECT_EQ(1, out_of_options.is_on_waivers);
    EXPECT_EQ(1, out_of_options.irrevocable_waivers);
    EXPECT_EQ(3, out_of_options.days_on_waivers_left);
    EXPECT_EQ(0, with_option.is_on_waivers);
    EXPECT_EQ(0, with_option.designated_for_assignment);
    const std::vector<std::string> lines = transactions();
    const auto mentions = [&](const std::string& ending) {
        for (const std::string& line : lines)
            if (line.find(ending) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(mentions(" was designated for assignment and placed on irrevocable waivers."));
    EXPECT_TRUE(mentions(" was placed on the 40-man roster."));

    // A league without a 40-man limit writes no 40-man text.
    world.lines.clear();
    league->rules_secondary_roster_limit = 0;
    parent->set_active_roster(false);
    for (const std::string& line : transactions()) EXPECT_EQ(std::string::npos, line.find("40-man")) << line;
}

TEST_F(ACTIVE_ROSTER, AVeteranWhoRefusesToGoDown) {
    build_organisation(parent, affiliate, 40);
    make_active(25);
    // The third catcher is a veteran with a paid contract: he may refuse an assignment.
    PLAYER& veteran = *world.player(17);
    ASSERT_EQ(POSITION_CATCHER, veteran.position);
    veteran.mlb_service_years = 12;
    veteran.contract.is_major = 1;
    veteran.contract.years = 1;
    veteran.contract.salary[0] = 500000;
    ASSERT_TRUE(veteran.can_refuse_assignment(parent->team_id));
    struct CASE {
        int32_t waiver_days;
        bool released;
    };
    for (const CASE c : {CASE{3, false}, CASE{0, true}}) {
        league->rules_waiver_period_length = static_cast<int16_t>(c.waiver_days);
        world.lines.clear();
        parent->set_active_roster(false);
        EXPECT_FALSE(holds(parent->active_roster, veteran.id)) << c.waiver_days;
        if (c.released) {
            EXPECT_EQ(1, veteran.free_agent);
            EXPECT_FALSE(holds(parent->roster, veteran.id));
        } else {
            EXPECT_EQ(1, veteran.is_on_waivers);
            EXPECT_EQ(0, veteran.irrevocable_waivers);
            EXPECT_EQ(1, veteran.designated_for_assignment);
            const std::vector<std::string> lines = transactions();
            EXPECT_NE(lines.end(), std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
                          return line.find(" was designated for assignment and placed on waivers (from active).") !=
                                 std::string::npos;
                      }));
            // Back on the active roster for the next case.
            veteran.is_on_waivers = 0;
            veteran.designated_for_assignment = 0;
            veteran.days_on_waivers_left = 0;
            add_to(parent->active_roster, veteran.id);
        }
    }
}

TEST_F(ACTIVE_ROSTER, RuleFiveProtectionOnItsDayAtFourFifthsOfTheTalentStandard) {
    // Unprotected minor leaguers against talent standards of 100 at shortstop and 120 for relievers.
    league->position_rating_levels[3][POSITION_SHORTSTOP] = 100;
    league->position_rating_levels[3][POSITION_RELIEVER] = 120;
    struct CASE {
        bool pitcher;
        int32_t talent;
        bool protected_on_the_day;
    };
    const CASE cases[] = {{false, 80, true}, {false, 79, false}, {true, 96, true}, {true, 95, false}};
    std::vector<int32_t> ids;
    for (const CASE& c : cases) {
        PLAYER& p = c.pitcher ? pitcher(false, c.talent, affiliate) : fielder(POSITION_SHORTSTOP, c.talent, affiliate);
        p.contract.is_major = 0;
        ids.push_back(p.id);
    }
    for (const bool rule_5_day : {false, true}) {
        if (rule_5_day) world.calendar.add_league_event(world.calendar.current_date, 4, league->league_id, nullptr);
        parent->set_secondary_roster();
        for (size_t i = 0; i < ids.size(); ++i)
            EXPECT_EQ(rule_5_day && cases[i].protected_on_the_day, holds(parent->secondary_roster, ids[i]))
                << "talent " << cases[i].talent << (rule_5_day ? " on the day" : " before it");
    }
}

// A player who came with a major-league contract by a signing, a claim or a trade needs a 40-man place: off
// waivers unclaimed he stays a candidate, the 40-man run favours his values, and one it leaves off is
// designated even on a contract that pays nothing this year.
TEST_F(ACTIVE_ROSTER, AMajorLeagueArrivalNeedsAFortyManPlace) {
    league->rules_waiver_period_length = 3;
    // Off waivers unclaimed, with no days left.
    PLAYER& waived = fielder(POSITION_SHORTSTOP, 150, affiliate);
    // On the 40-man roster before, on a minor-league contract.
    PLAYER& favoured = fielder(POSITION_CATCHER, 200, affiliate);
    for (const bool arrival : {false, true}) {
        std::fill(std::begin(parent->secondary_roster), std::end(parent->secondary_roster), 0);
        waived.contract.is_major = 1;
        waived.is_on_waivers = 1;
        waived.days_on_waivers_left = 0;
        waived.claimed_team_id = 0;
        waived.was_on_secondary = waived.was_on_dl = 0;
        favoured.contract.is_major = 0;
        favoured.was_on_secondary = 1;
        set_values(favoured, 200);
        for (PLAYER* p : {&waived, &favoured}) p->secondary_spot_needed = arrival ? 1 : 0;
        parent->set_secondary_roster();
        EXPECT_EQ(arrival, holds(parent->secondary_roster, waived.id)) << arrival;
        EXPECT_TRUE(holds(parent->secondary_roster, favoured.id)) << arrival;
        // 0.1 for his place on the 40-man roster, 0.1 more as an arrival.
        EXPECT_EQ(arrival ? 240 : 220, favoured.live_part().working_values.overall_value) << arrival;
        EXPECT_EQ(arrival ? 1 : 0, waived.secondary_spot_needed) << "kept until he becomes a free agent";
    }

    // One place, taken by the better player: an arrival left off is designated for assignment.
    league->rules_secondary_roster_limit = 1;
    waived.is_on_waivers = 0;
    for (const bool arrival : {false, true}) {
        std::fill(std::begin(parent->secondary_roster), std::end(parent->secondary_roster), 0);
        world.lines.clear();
        waived.designated_for_assignment = waived.is_on_waivers = waived.irrevocable_waivers = 0;
        waived.was_on_secondary = 0;
        waived.secondary_spot_needed = arrival ? 1 : 0;
        favoured.was_on_secondary = 1;
        favoured.secondary_spot_needed = 0;
        set_values(favoured, 200);
        parent->set_secondary_roster();
        ASSERT_TRUE(holds(parent->secondary_roster, favoured.id)) << arrival;
        EXPECT_EQ(arrival ? 1 : 0, waived.designated_for_assignment) << arrival;
        EXPECT_EQ(arrival ? 1 : 0, waived.irrevocable_waivers) << arrival;
        const std::vector<std::string> lines = transactions();
        const bool told = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find(" was designated for assignment and placed on waivers.") != std::string::npos;
        });
        EXPECT_EQ(arrival, told) << arrival;
    }
}

class DISTRIBUTION : public ACTIVE_ROSTER {
protected:
    void SetUp() override {
        ACTIVE_ROSTER::SetUp();
        lower = &world.add_league();
        lower->league_level = 3;
        lower->parent_league_id = league->league_id;
        lower_team = &world.add_team(lower->league_id);
        lower_team->level = 3;
        lower_team->parent_team_id = parent->team_id;
        parent->affiliates[1] = lower_team->team_id;
    }
    LEAGUE* lower = nullptr;
    TEAM* lower_team = nullptr;
};

TEST_F(DISTRIBUTION, AnOrganisationWithoutAffiliatesIsUnchanged) {
    parent->affiliates[0] = parent->affiliates[1] = 0;
    for (int32_t i = 0; i < 3; ++i) fielder(POSITION_SHORTSTOP, 100, parent);
    const std::vector<int32_t> before(std::begin(parent->roster), std::end(parent->roster));
    parent->distribute_organization(pool, true);
    EXPECT_EQ(before, std::vector<int32_t>(std::begin(parent->roster), std::end(parent->roster)));
    EXPECT_EQ(3, pool.get_count());
}

TEST_F(DISTRIBUTION, TheSurplusOfTheLowestLevelIsReleasedUnlessNew) {
    // Out of season nobody rebuilds: Triple A takes only its own, Double A (three places) the best
    // by talent; of the three left the new signing and this season's draftee go up to Triple A,
    // which has room, and the settled one is released.
    minor->league_state = LEAGUE_STATE_OFFSEASON;
    minor->rules_active_roster_limit = 30;
    lower->league_state = LEAGUE_STATE_OFFSEASON;
    lower->rules_active_roster_limit = 3;
    for (int32_t i = 0; i < 6; ++i) fielder(POSITION_SHORTSTOP, 100, lower_team);
    PLAYER& settled = *world.player(1);
    PLAYER& newcomer = *world.player(2);
    PLAYER& draftee = *world.player(3);
    newcomer.signing_cooldown_days = 90;
    draftee.draft_year = 2010;
    settled.draft_year = newcomer.draft_year = 2000;
    for (int32_t id = 4; id <= 6; ++id) world.player(id)->draft_year = 2000;
    parent->distribute_organization(pool, false);
    for (int32_t id = 4; id <= 6; ++id) EXPECT_TRUE(holds(lower_team->roster, id)) << id;
    EXPECT_EQ(1, settled.free_agent);
    EXPECT_FALSE(holds(lower_team->roster, settled.id));
    for (const PLAYER* p : {&newcomer, &draftee}) {
        EXPECT_EQ(affiliate->team_id, p->team_id) << p->id;
        EXPECT_TRUE(holds(affiliate->roster, p->id)) << p->id;
        EXPECT_FALSE(holds(lower_team->roster, p->id)) << p->id;
    }
}

TEST_F(DISTRIBUTION, WithGhostPlayersEachLevelTakesOnlyPlayersAboveItsStandard) {
    // A thin pool of the parent's shortstops; the major league's base value at shortstop is 60, so
    // Triple A wants more than 42 and Double A more than 30. Without ghost players every level takes
    // whoever comes.
    league->position_rating_levels[0][POSITION_SHORTSTOP] = 60;
    minor->league_state = LEAGUE_STATE_OFFSEASON;
    minor->rules_active_roster_limit = 30;
    lower->league_state = LEAGUE_STATE_OFFSEASON;
    lower->rules_active_roster_limit = 30;
    struct CASE {
        int32_t value;
        int32_t level_with_ghosts;  // 0: released
    };
    const CASE cases[] = {{45, 2}, {43, 2}, {42, 3}, {31, 3}, {30, 0}, {20, 0}};
    for (const bool ghosts : {true, false}) {
        SCOPED_TRACE(ghosts ? "ghost players" : "no ghost players");
        league->allow_ghost_players = ghosts ? 1 : 0;
        pool.remove_all();
        std::vector<PLAYER*> players;
        for (const CASE& c : cases) players.push_back(&fielder(POSITION_SHORTSTOP, c.value, parent));
        parent->distribute_organization(pool, false);
        for (size_t i = 0; i < players.size(); ++i) {
            const PLAYER& p = *players[i];
            const int32_t level = ghosts ? cases[i].level_with_ghosts : 2;
            const TEAM* expected = level == 2 ? affiliate : level == 3 ? lower_team : nullptr;
            EXPECT_EQ(expected != nullptr ? expected->team_id : 0, p.team_id) << "value " << cases[i].value;
            EXPECT_EQ(expected == nullptr ? 1 : 0, p.free_agent) << "value " << cases[i].value;
            if (expected != nullptr) {
                EXPECT_TRUE(holds(expected->roster, p.id)) << "value " << cases[i].value;
            }
            EXPECT_FALSE(holds(parent->roster, p.id)) << "value " << cases[i].value;
        }
    }
}

TEST_F(DISTRIBUTION, SpringTrainingBringsTheFortyManRosterBack) {
    PLAYER& optioned = fielder(POSITION_SHORTSTOP, 100, affiliate);
    optioned.options_used = 2;
    add_to(parent->secondary_roster, optioned.id);
    PLAYER& used_this_year = fielder(POSITION_SHORTSTOP, 100, lower_team);
    used_this_year.options_used = 1;
    used_this_year.option_used_this_year = 1;
    add_to(parent->secondary_roster, used_this_year.id);
    parent->recall_secondary_roster_players();
    for (const PLAYER* p : {&optioned, &used_this_year}) {
        EXPECT_EQ(parent->team_id, p->team_id) << p->id;
        EXPECT_TRUE(holds(parent->roster, p->id)) << p->id;
        EXPECT_TRUE(holds(parent->secondary_roster, p->id)) << p->id;
    }
    EXPECT_FALSE(holds(affiliate->roster, optioned.id));
    EXPECT_FALSE(holds(lower_team->roster, used_this_year.id));
    EXPECT_EQ(3, optioned.options_used);
    EXPECT_EQ(1, optioned.option_used_this_year);
    EXPECT_EQ(1, used_this_year.options_used);
}

}  // namespace
