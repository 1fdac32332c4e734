// The working values kept over a claims pass or a club's day, and the players' own values kept from one day's
// player update to the next: whatever changed in between, a player valued again gets what a fresh
// computation gives him.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/team/working_values_memo.h"
#include "zirk/ptrarray.h"
#include "record_world.h"

namespace {

using record_world::RECORD_WORLD;

void set_ratings(PLAYER& p, uint8_t rating) {
    RATING_SET& set = p.ratings.true_ratings;
    for (BATTING_RATINGS* bat : {&set.batting_ratings_overall, &set.batting_ratings_vsr, &set.batting_ratings_vsl,
                                 &set.batting_ratings_talent})
        bat->contact = bat->gap = bat->eye = bat->strikeouts = bat->babip = bat->power = rating;
    for (PITCHING_RATINGS* pitch : {&set.pitching_ratings_overall, &set.pitching_ratings_vsl,
                                    &set.pitching_ratings_vsr, &set.pitching_ratings_talent})
        pitch->stuff = pitch->movement = pitch->control = rating;
    set.pitching_ratings_misc.stamina = 70;
    set.pitching_ratings_misc.velocity = 12;
    set.fielding_ratings.infield_range = rating;
    set.running_ratings.speed = rating;
}

// A starter's ratings and three pitches.
void make_starter(PLAYER& p) {
    set_ratings(p, 160);
    for (PITCH_RATINGS* pitches :
         {&p.ratings.true_ratings.pitching_ratings_pitches, &p.ratings.true_ratings.pitching_ratings_pitches_talent}) {
        pitches->fastball = 60;
        pitches->slider = 40;
        pitches->changeup = 55;
    }
}

class WORKING_VALUES_KEPT : public ::testing::Test {
protected:
    void SetUp() override {
        league = &world.add_league();
        league->season_year = 2010;
        league->league_level = 1;
        league->avg_rating_stuff = 100;
        lower = &world.add_league();
        lower->season_year = 2010;
        lower->league_level = 2;
        lower->ml_equivalencies_k = 0.8;
        first = &world.add_coach();
        second = &world.add_coach();
        second->favor_pitching_to_hitting = 8;
        second->favor_speed_to_power = -3;
    }
    PLAYER& player(int32_t position) {
        PLAYER& p = world.add_player();
        p.league_id = league->league_id;
        p.age = 26;
        p.position = static_cast<uint8_t>(position);
        if (position == POSITION_PITCHER) p.role = PITCHER_ROLE_STARTER;
        set_ratings(p, 60);
        return p;
    }
    // What the memo gives the player, beside a fresh computation from the same working values.
    void expect_fresh(WORKING_VALUES_MEMO& memo, int32_t coach_id, PLAYER& p, const std::string& what) {
        PLAYER_VALUES fresh = p.live().working_values;
        p.compute_values(world.coach(coach_id), &fresh, false, false);
        memo.begin_walk(coach_id);
        memo.compute(p);
        EXPECT_EQ(p.live().working_values, fresh) << what;
    }
    RECORD_WORLD world;
    LEAGUE* league = nullptr;  // the top league
    LEAGUE* lower = nullptr;   // a minor league, whose starters are measured against a lower bar
    COACH* first = nullptr;
    COACH* second = nullptr;
};

TEST_F(WORKING_VALUES_KEPT, AValuedPlayerGetsAFreshComputationsValuesAfterEachChange) {
    struct CHANGE {
        const char* what;
        int32_t coach_id;
        std::function<void(PLAYER&)> apply;
    };
    const CHANGE changes[] = {
        {"nothing changed", 1, [](PLAYER&) {}},
        {"the values raised by the pass", 1,
         [](PLAYER& p) {
             p.live_part().working_values.overall_value = 4000;
             p.live_part().working_values.pitching_value = 4000;
             p.live_part().working_values.offensive_value = 4000;
         }},
        {"better ratings", 1, [](PLAYER& p) { set_ratings(p, 90); }},
        {"one talent rating", 1, [](PLAYER& p) { p.ratings.true_ratings.batting_ratings_talent.power = 30; }},
        {"older", 1, [](PLAYER& p) { p.age = 34; }},
        {"another evaluator", 2, [](PLAYER&) {}},
        {"his statistical value", 2, [](PLAYER& p) { p.values.stats_value = 300; }},
        {"his statistical weight", 2, [](PLAYER& p) { p.values.stats_mod = 40; }},
        {"the kept season performance", 2,
         [](PLAYER& p) { p.live_part().working_values.season_performance = 2.5; }},
        {"a pitcher's stamina", 2,
         [](PLAYER& p) { p.ratings.true_ratings.pitching_ratings_misc.stamina = 30; }},
        {"his statistics settled again", 1,
         [](PLAYER& p) { p.stats_value_done = p.stats_value_pitching_done = 0; }},
        {"a starter's ratings and three pitches", 2, make_starter},
        {"the evaluator's leanings", 2,
         [this](PLAYER&) {
             second->favor_pitching_to_hitting += 3;
             second->favor_speed_to_power += 2;
             second->favor_avg_to_obp += 2;
             second->favor_defense_to_offense += 1;
             second->favor_veterans_to_prospects += 4;
         }},
        {"moved to a lower league", 2, [this](PLAYER& p) { p.league_id = lower->league_id; }},
        {"the top league's averages", 2, [this](PLAYER&) { league->avg_rating_stuff -= 40; }},
        // The scales move without moving a grade: the values stand, measured by the new scales from now.
        {"the leagues' averages nudged", 2,
         [this](PLAYER&) {
             league->avg_rating_control += 1;
             lower->avg_rating_movement += 1;
         }},
        // No pitches of his own yet: his grade in his league stays what it is, his potential grade moves.
        {"his pitches yet to come", 2,
         [](PLAYER& p) { p.ratings.true_ratings.pitching_ratings_pitches = PITCH_RATINGS(); }},
        {"the top league's averages once more", 2, [this](PLAYER&) { league->avg_rating_stuff -= 40; }},
    };
    for (const int32_t position : {static_cast<int32_t>(POSITION_PITCHER), 6}) {
        PLAYER& p = player(position);
        PLAYER& other = player(position);
        WORKING_VALUES_MEMO memo;
        for (const CHANGE& change : changes) {
            const std::string what = std::string(change.what) + (position == POSITION_PITCHER ? " (pitcher)" : "");
            change.apply(p);
            expect_fresh(memo, change.coach_id, p, what);
            // Valued again at once, as the next claim of the pass does after raising them.
            p.live_part().working_values.overall_value = 1;
            expect_fresh(memo, change.coach_id, p, what + ", again");
            // Another player of the same memo keeps his own.
            expect_fresh(memo, change.coach_id, other, what + ", the other player");
        }
    }
}

TEST_F(WORKING_VALUES_KEPT, APlayersOwnValuesAreAFreshComputationsAfterEachChange) {
    struct CHANGE {
        const char* what;
        std::function<void(PLAYER&)> apply;
    };
    const CHANGE changes[] = {
        {"nothing changed", [](PLAYER&) {}},
        {"the season performance", [](PLAYER& p) { p.values.season_performance = 2.5; }},
        {"better ratings", [](PLAYER& p) { set_ratings(p, 90); }},
        {"one talent rating", [](PLAYER& p) { p.ratings.true_ratings.batting_ratings_talent.power = 30; }},
        {"one shown rating only", [](PLAYER& p) { p.ratings.shown_ratings.batting_ratings_overall.eye = 10; }},
        {"older", [](PLAYER& p) { p.age = 34; }},
        {"his statistical value", [](PLAYER& p) { p.values.stats_value = 300; }},
        {"his pitching statistical value", [](PLAYER& p) { p.values.stats_value_pitching = -200; }},
        {"his statistical weight", [](PLAYER& p) { p.values.stats_mod = 40; }},
        {"a pitcher's stamina", [](PLAYER& p) { p.ratings.true_ratings.pitching_ratings_misc.stamina = 30; }},
        {"his statistics settled again", [](PLAYER& p) { p.stats_value_done = p.stats_value_pitching_done = 0; }},
        {"a starter's ratings and three pitches",
         make_starter},
        {"moved to a lower league", [this](PLAYER& p) { p.league_id = lower->league_id; }},
        {"the top league's averages", [this](PLAYER&) { league->avg_rating_stuff -= 40; }},
        {"the leagues' averages nudged",
         [this](PLAYER&) {
             league->avg_rating_control += 1;
             lower->avg_rating_movement += 1;
         }},
        {"his pitches yet to come",
         [](PLAYER& p) { p.ratings.true_ratings.pitching_ratings_pitches = PITCH_RATINGS(); }},
        {"the top league's averages once more", [this](PLAYER&) { league->avg_rating_stuff -= 40; }},
        {"a reliever", [](PLAYER& p) { p.role = PITCHER_ROLE_RELIEVER; }},
    };
    // A fresh computation of his own values, then the memo's, from values that are stale but for the parts
    // a computation carries over.
    const auto expect_fresh = [](WORKING_VALUES_MEMO& memo, PLAYER& p, const std::string& what) {
        p.compute_values(nullptr, nullptr, false, false);
        const PLAYER_VALUES fresh = p.values;
        p.values.overall_value = p.values.talent_value = p.values.pitching_value = p.values.career_value = 1;
        memo.begin_walk(0);
        memo.compute(p);
        EXPECT_EQ(p.values, fresh) << what;
    };
    for (const int32_t position : {static_cast<int32_t>(POSITION_PITCHER), 6}) {
        PLAYER& p = player(position);
        PLAYER& other = player(position);
        WORKING_VALUES_MEMO memo(WORKING_VALUES_MEMO::KIND::OWN);
        for (const CHANGE& change : changes) {
            const std::string what = std::string(change.what) + (position == POSITION_PITCHER ? " (pitcher)" : "");
            change.apply(p);
            const PLAYER_VALUES working = p.live().working_values;
            expect_fresh(memo, p, what);
            expect_fresh(memo, p, what + ", again");
            expect_fresh(memo, other, what + ", the other player");
            // His working values are no business of this memo.
            EXPECT_EQ(p.live().working_values, working) << what;
        }
    }
}

TEST_F(WORKING_VALUES_KEPT, ManyPlayersWalkedInAnyOrderOverDaysEachGetTheirOwn) {
    // Enough players that the memo's index grows and, once most go unused for a day, is rebuilt.
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < 300; ++i) {
        PLAYER& p = player(i % 3 == 0 ? static_cast<int32_t>(POSITION_PITCHER) : 2 + i % 8);
        set_ratings(p, static_cast<uint8_t>(30 + i % 150));
        p.age = static_cast<int16_t>(19 + i % 17);
        players.push_back(&p);
    }
    struct DAY {
        const char* what;
        int32_t first, step, count;  // the walk: count players from first, step apart (mod 300)
        bool change;                 // every other walked player's ratings change before the walk
    };
    const DAY days[] = {
        {"in order", 0, 1, 300, false},
        {"backwards, half changed", 299, 299, 300, true},
        {"a third", 7, 3, 100, false},
        {"after most went unused", 11, 7, 300, true},
        {"again", 11, 7, 300, false},
    };
    WORKING_VALUES_MEMO memo;
    int64_t day_number = 0;
    for (const DAY& day : days) {
        memo.start_day(++day_number);
        for (int32_t n = 0; n < day.count; ++n) {
            PLAYER& p = *players[static_cast<size_t>((day.first + n * day.step) % 300)];
            if (day.change && n % 2 == 0) p.ratings.true_ratings.batting_ratings_overall.power += 7;
            expect_fresh(memo, n % 2 == 0 ? 1 : 2, p, std::string(day.what) + ", player " + std::to_string(p.id));
        }
        // One entry a player: every one valued before was found again.
        EXPECT_LE(memo.size(), 300) << day.what;
    }
}

TEST_F(WORKING_VALUES_KEPT, AListWalkedWholeValuesEachListedPlayerAsAFreshComputation) {
    // Longer than the walk looks ahead, with empty entries, players valued before and players new to it.
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < 20; ++i) {
        PLAYER& p = player(i % 4 == 0 ? static_cast<int32_t>(POSITION_PITCHER) : 2 + i % 8);
        set_ratings(p, static_cast<uint8_t>(40 + 7 * i));
        players.push_back(&p);
    }
    WORKING_VALUES_MEMO memo;
    memo.start_day(1);
    for (size_t i = 0; i < players.size(); i += 2) expect_fresh(memo, 1, *players[i], "valued before the walk");
    for (size_t i = 0; i < players.size(); i += 3) players[i]->ratings.true_ratings.batting_ratings_overall.power += 9;
    PTRARRAY list{0, 0};
    std::vector<PLAYER_VALUES> fresh;
    for (size_t i = 0; i < players.size(); ++i) {
        if (i % 5 == 1) list.add(nullptr);
        PLAYER& p = *players[i];
        PLAYER_VALUES values = p.live().working_values;
        p.compute_values(world.coach(1), &values, false, false);
        fresh.push_back(values);
        list.add(&p);
    }
    memo.begin_walk(1);
    memo.compute_each(list);
    for (size_t i = 0; i < players.size(); ++i)
        EXPECT_EQ(players[i]->live().working_values, fresh[i]) << "player " << players[i]->id;
}

TEST_F(WORKING_VALUES_KEPT, AMemoKeepsLittleRoomBeyondThePlayersItIsAskedFor) {
    // 400 players valued on the first day, 300 of them on the second: the hundred who went (more than an
    // eighth of those valued) are let go when the third begins, 20 more gone on the third are kept. The
    // room stays within a quarter of the entries (a doubling memo would hold room for twice its players).
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < 400; ++i) players.push_back(&player(2 + i % 8));
    const struct {
        int32_t held_at_start;
        int32_t valued;  // the first this many players
    } days[] = {{0, 400}, {400, 300}, {300, 280}, {300, 0}};
    WORKING_VALUES_MEMO memo;
    int64_t day_number = 0;
    for (const auto& day : days) {
        memo.start_day(++day_number);
        EXPECT_EQ(memo.size(), day.held_at_start) << "day " << day_number;
        for (int32_t i = 0; i < day.valued; ++i)
            expect_fresh(memo, 1, *players[static_cast<size_t>(i)], "player " + std::to_string(i));
        EXPECT_LE(memo.room(), memo.size() + memo.size() / 4 + 64) << "day " << day_number;
    }
}

// Players who come in the middle of a walk's list (a long-lived world's newcomers) leave the memo out of the
// walk's order until a day puts it in order again: each player still gets a fresh computation's values, the
// players left out of a day keep their entries through the reordering, and none is held twice.
TEST_F(WORKING_VALUES_KEPT, AMemoPutBackInItsWalksOrderGivesEachPlayerHisOwnOnce) {
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < 300; ++i) {
        PLAYER& p = player(i % 4 == 0 ? static_cast<int32_t>(POSITION_PITCHER) : 2 + i % 8);
        set_ratings(p, static_cast<uint8_t>(30 + i % 150));
        players.push_back(&p);
    }
    // The day-two list: the first 200 in order with the last 100 put between them, one after each second.
    std::vector<PLAYER*> mixed;
    for (int32_t i = 0; i < 200; ++i) {
        mixed.push_back(players[static_cast<size_t>(i)]);
        if (i % 2 == 1) mixed.push_back(players[static_cast<size_t>(200 + i / 2)]);
    }
    struct DAY {
        const char* what;
        bool first_200;   // the walk: the first 200 players in order, else the mixed list
        int32_t skipped;  // the mixed list's every skipped-th player left out (0: none)
        int32_t changed;  // every changed-th walked player's ratings change before he is valued (0: none)
        int32_t held;     // the memo's entries after the walk
    };
    const DAY days[] = {
        {"the first 200", true, 0, 0, 200},
        {"newcomers between them", false, 0, 3, 300},
        {"in the new order, a few left out", false, 20, 2, 300},
        {"all again, in the new order", false, 0, 5, 300},
        {"all again, unchanged", false, 0, 0, 300},
    };
    WORKING_VALUES_MEMO memo;
    int64_t day_number = 0;
    for (const DAY& day : days) {
        memo.start_day(++day_number);
        const std::vector<PLAYER*> walk =
            day.first_200 ? std::vector<PLAYER*>(players.begin(), players.begin() + 200) : mixed;
        for (size_t n = 0; n < walk.size(); ++n) {
            if (day.skipped != 0 && n % static_cast<size_t>(day.skipped) == 0) continue;
            PLAYER& p = *walk[n];
            if (day.changed != 0 && n % static_cast<size_t>(day.changed) == 0)
                p.ratings.true_ratings.batting_ratings_overall.contact += 3;
            expect_fresh(memo, 1, p, std::string(day.what) + ", player " + std::to_string(p.id));
        }
        EXPECT_EQ(memo.size(), day.held) << day.what;
    }
}

// The trade talks' needs take the active players' own values from such a memo: after each change, and from
// stale values (the talks leave the judge's figures on the players), the values and the needs are a fresh
// computation's.
TEST_F(WORKING_VALUES_KEPT, TheNeedsValueTheActivePlayersAsAFreshComputationAfterEachChange) {
    // Base values near the players' own, so that their changes move the grades.
    for (int32_t position = 2; position <= 10; ++position) league->position_rating_levels[0][position] = 400;
    league->position_rating_levels[0][1] = 1000;
    league->position_rating_levels[0][11] = 650;
    TEAM& team = world.add_team(league->league_id);
    team.rotation_size = 5;
    std::vector<PLAYER*> players;
    const auto join = [&](int32_t position, uint8_t rating) -> PLAYER& {
        PLAYER& p = player(position);
        set_ratings(p, rating);
        record_world::put_in(team.roster, p.id);
        record_world::put_in(team.active_roster, p.id);
        players.push_back(&p);
        return p;
    };
    for (int32_t position = 2; position <= 10; ++position) join(position, 60);
    PLAYER& ace = join(POSITION_PITCHER, 60);
    make_starter(ace);
    for (int32_t i = 0; i < 4; ++i) make_starter(join(POSITION_PITCHER, 60));
    join(POSITION_PITCHER, 60).role = PITCHER_ROLE_RELIEVER;
    PLAYER& closer = join(POSITION_PITCHER, 90);
    closer.role = PITCHER_ROLE_RELIEVER;
    PLAYER& catcher = *players[0];
    PLAYER& first_baseman = *players[1];
    PLAYER& shortstop = *players[4];
    PLAYER& called_up = player(POSITION_PITCHER);
    called_up.role = PITCHER_ROLE_RELIEVER;
    set_ratings(called_up, 140);

    struct CHANGE {
        const char* what;
        std::function<void()> apply;
    };
    const CHANGE changes[] = {
        {"nothing changed", [] {}},
        {"the catcher's ratings", [&] { set_ratings(catcher, 130); }},
        {"the shortstop older", [&] { shortstop.age = 37; }},
        {"the first baseman's statistical value", [&] { first_baseman.values.stats_value = 400; }},
        {"the ace's stamina gone", [&] { ace.ratings.true_ratings.pitching_ratings_misc.stamina = 10; }},
        {"the league's averages", [&] { league->avg_rating_stuff -= 60; }},
        {"the closer's pitches", [&] { make_starter(closer); }},
        {"the catcher moved to third base", [&] { catcher.position = 5; }},
        {"the statistics settled again", [&] { shortstop.stats_value_done = 0; }},
        {"a new day", [&] { world.calendar.current_date.add_days(1); }},
        {"the closer sent down, a reliever called up",
         [&] {
             for (int32_t& id : team.active_roster)
                 if (id == closer.id) id = called_up.id;
             players.back() = &called_up;
         }},
        {"a new day, nothing changed", [&] { world.calendar.current_date.add_days(1); }},
    };
    std::vector<std::vector<int16_t>> seen;
    for (const CHANGE& change : changes) {
        change.apply();
        std::vector<PLAYER_VALUES> fresh;
        for (PLAYER* p : players) {
            p->compute_values(nullptr, nullptr, false, false);
            fresh.push_back(p->values);
        }
        POSITION_NEEDS expected;
        team.get_position_needs_from_values(expected);
        for (PLAYER* p : players)
            p->values.overall_value = p->values.pitching_value = p->values.talent_value = p->values.career_value = 1;
        POSITION_NEEDS needs;
        team.get_position_needs(needs);
        for (size_t i = 0; i < players.size(); ++i)
            EXPECT_EQ(players[i]->values, fresh[i]) << change.what << ", player " << i;
        const std::vector<int16_t> grades(std::begin(needs.grades), std::end(needs.grades));
        EXPECT_EQ(grades, std::vector<int16_t>(std::begin(expected.grades), std::end(expected.grades)))
            << change.what;
        if (std::find(seen.begin(), seen.end(), grades) == seen.end()) seen.push_back(grades);
    }
    // The changes move the needs: a memo that never refreshed would not pass unseen.
    EXPECT_GE(seen.size(), 4u);
}

}  // namespace
