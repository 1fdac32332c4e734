// Tests of a league's playoffs: the layout, tie-breakers, the first round, the series and their games, the
// rounds and the champion.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/text_log_services.h"
#include "season_world.h"
#include "zirk/game_random.h"

namespace {

using season_test::date;
using season_test::SEASON_RECORDS;
using season_test::set_record;

TEST(PlayoffLayout, ExamplesOfThePart) {
    struct CASE {
        std::vector<std::vector<int32_t>> shape;
        int16_t mode, rounds, wild_cards;
    };
    const CASE cases[] = {
        {{{3, 3, 3}, {3, 3, 3}}, 1, 3, 1},
        {{{3, 3}, {3, 3}}, 0, 2, 0},
        {{{4}}, 1, 1, 1},
        {{{2, 2, 2, 2}}, 0, 2, 0},
        {{}, 0, 0, 0},  // no sub-league: nothing read that is not there
    };
    for (const CASE& c : cases) {
        SEASON_RECORDS records;
        LEAGUE& league = records.add_league();
        records.build_structure(league, c.shape);
        league.league_playoffs.play_off_mode = 0;
        league.setup_playoff_structure();
        EXPECT_EQ(league.league_playoffs.play_off_mode, c.mode) << c.shape.size();
        EXPECT_EQ(league.league_playoffs.max_round, c.rounds) << c.shape.size();
        EXPECT_EQ(league.league_playoffs.num_wild_cards, c.wild_cards) << c.shape.size();
    }
}

class Playoffs : public ::testing::Test {
protected:
    void SetUp() override {
        zirk_srand(7);
        records.w().current_date = date(1, 10, 2030);
    }
    LEAGUE& make(const std::vector<std::vector<int32_t>>& shape) {
        league = &records.add_league();
        league->league_state = 2;
        records.build_structure(*league, shape);
        league->league_playoffs.play_off_mode = 0;
        league->setup_playoff_structure();
        return *league;
    }
    TEAM& team(int32_t id) { return *records.team(id); }
    std::vector<PLAYOFF_FIXTURE*> fixtures() {
        std::vector<PLAYOFF_FIXTURE*> out;
        for (int32_t i = 0; i < league->playoff_fixtures.get_count(); ++i) {
            out.push_back(league->playoff_fixtures.get_as<PLAYOFF_FIXTURE>(i));
        }
        return out;
    }
    // Days after today of the series' games at the home-field team (home)
    // and at the other team.
    void game_days(const PLAYOFF_FIXTURE& f, std::vector<int32_t>& home, std::vector<int32_t>& away) {
        for (SCHEDULED_GAME* g : records.games_of(league->league_id, GT_PLAYOFF)) {
            const int32_t day = CALENDAR_DATE::get_days_difference(g->get_date(), date(1, 10, 2030));
            if (g->home_team == f.team_id1 && g->away_team == f.team_id0) home.push_back(day);
            if (g->home_team == f.team_id0 && g->away_team == f.team_id1) away.push_back(day);
        }
        std::sort(home.begin(), home.end());
        std::sort(away.begin(), away.end());
    }
    SEASON_RECORDS records;
    LEAGUE* league = nullptr;
};

TEST_F(Playoffs, FourQualifiersAvoidAMeetingOfOneDivision) {
    make({{3, 3, 3}});  // one wild card, three rounds
    ASSERT_EQ(league->league_playoffs.num_wild_cards, 1);
    // Division winners 1, 4, 7; the wild card comes from division 1 with the
    // fourth record: T1 = 1, T2 = 4, T3 = 7, T4 = 2 (wild card).
    set_record(team(1), 100, 62);
    set_record(team(2), 84, 78);
    set_record(team(3), 60, 102);
    set_record(team(4), 90, 72);
    set_record(team(5), 70, 92);
    set_record(team(6), 65, 97);
    set_record(team(7), 85, 77);
    set_record(team(8), 80, 82);
    set_record(team(9), 50, 112);
    league->update_standings();
    ASSERT_TRUE(league->setup_playoffs());
    const auto f = fixtures();
    ASSERT_EQ(f.size(), 2u);
    // T1 and T4 share a division: T1 meets T3 and T2 meets T4.
    EXPECT_EQ(f[0]->team_id1, 1);
    EXPECT_EQ(f[0]->team_id0, 7);
    EXPECT_EQ(f[1]->team_id1, 4);
    EXPECT_EQ(f[1]->team_id0, 2);
    // Morale: 8 for the qualifiers, 7 for the others.
    std::set<int32_t> reached;
    for (const auto& [id, event] : records.services.morale_events) {
        if (event == 8) reached.insert(id);
    }
    EXPECT_EQ(reached, (std::set<int32_t>{1, 2, 4, 7}));
    EXPECT_TRUE(league->is_playoff_team(7));
    EXPECT_EQ(league->find_playoff_series(2, 4), f[1]);
}

TEST_F(Playoffs, BestOfSevenGamesAndTheDecidingWin) {
    make({{2}, {2}});
    league->league_playoffs.best_of[0] = 7;
    league->create_playoff_series(3, 1);
    const PLAYOFF_FIXTURE& f = *fixtures()[0];
    std::vector<int32_t> home, away;
    game_days(f, home, away);
    EXPECT_EQ(home, (std::vector<int32_t>{1, 2, 8, 9}));
    EXPECT_EQ(away, (std::vector<int32_t>{4, 5, 6}));
    for (int32_t g = 0; g < 3; ++g) EXPECT_TRUE(league->record_playoff_result(1, 3));
    EXPECT_TRUE(league->record_playoff_result(3, 1));
    EXPECT_EQ(f.winner, 0);
    EXPECT_EQ(records.games_of(league->league_id, GT_PLAYOFF).size(), 7u);
    EXPECT_TRUE(league->record_playoff_result(1, 3));
    EXPECT_EQ(f.winner, 1);
    EXPECT_EQ(f.finished, 1);
    EXPECT_EQ(f.result1, 4);
    EXPECT_EQ(f.result0, 1);
    EXPECT_EQ(f.played, 5);
    // The games not played are gone.
    EXPECT_EQ(records.games_of(league->league_id, GT_PLAYOFF).size(), 0u);
    EXPECT_FALSE(league->record_playoff_result(1, 3));
    EXPECT_FALSE(league->record_playoff_result(2, 4));

    // A length no pattern knows is played over the round's default.
    league->league_playoffs.best_of[0] = 4;
    league->create_playoff_series(4, 2);
    EXPECT_EQ(fixtures()[1]->best_of, 5);
}

TEST_F(Playoffs, RoundsToAChampion) {
    make({{2}, {2}});
    league->season_year = 2030;
    for (int32_t id = 1; id <= 4; ++id) set_record(team(id), 80 + id, 82 - id);
    PLAYER& star = records.add_player();
    team(4).roster[3] = star.id;
    // Two series of round 0 decided.
    league->create_playoff_series(1, 2);
    league->create_playoff_series(3, 4);
    EXPECT_FALSE(league->advance_playoffs());
    auto f = fixtures();
    f[0]->winner = 2;
    EXPECT_FALSE(league->advance_playoffs());
    f[1]->winner = 4;
    ASSERT_TRUE(league->advance_playoffs());
    EXPECT_EQ(league->league_playoffs.round, 1);
    f = fixtures();
    ASSERT_EQ(f.size(), 3u);
    // The better record has the home field in the final.
    EXPECT_EQ(f[2]->team_id1, 4);
    EXPECT_EQ(f[2]->team_id0, 2);
    f[2]->winner = 4;
    ASSERT_TRUE(league->advance_playoffs());
    EXPECT_EQ(league->league_playoffs.winner, 4);
    const auto history = records.lines_of(TXT_PLAYER_HISTORY, star.id);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0],
              "Won the 2030 Test League Round 2 with the <a href=\"../teams/team_4.html\">Team 4 Owls</a>!");
    // The off-season is planned from tomorrow.
    bool offseason = false;
    for (int32_t i = 0; i < records.w().league_events.get_count(); ++i) {
        auto* e = records.w().league_events.get_as<LEAGUE_EVENT>(i);
        offseason = offseason || (e->type == 16 && e->deleted == 0);
    }
    EXPECT_TRUE(offseason);
}

TEST_F(Playoffs, FinalHomeFieldByAllStarResultOrCoinFlip) {
    make({{2}, {2}});
    league->allstar_team_id0 = 90;
    league->allstar_team_id1 = 91;
    auto final_home = [&](bool homefield, int32_t allstar_winner) {
        league->clear_playoff_series();
        league->league_playoffs.round = 0;
        league->league_playoffs.allstar_winner_homefield = homefield ? 1 : 0;
        league->record_allstar_result(allstar_winner);
        league->create_playoff_series(1, 2);
        league->create_playoff_series(3, 4);
        fixtures()[0]->winner = 2;
        fixtures()[1]->winner = 4;
        league->advance_playoffs();
        return fixtures()[2]->team_id1;
    };
    for (int32_t id = 1; id <= 4; ++id) set_record(team(id), 81, 81);
    EXPECT_EQ(final_home(true, 90), 2);  // sub-league 0's All-Stars won
    EXPECT_EQ(final_home(true, 91), 4);
    std::set<int32_t> homes;
    for (int32_t i = 0; i < 20; ++i) homes.insert(final_home(false, 90));
    EXPECT_EQ(homes, (std::set<int32_t>{2, 4}));  // equal records: a coin flip
}

TEST_F(Playoffs, AnOddRoundGivesAByeAndAnEmptyOneCrownsTheBestRecord) {
    make({{3}, {3}});
    for (int32_t id = 1; id <= 6; ++id) set_record(team(id), 70 + id, 92 - id);
    league->create_playoff_series(1, 2);
    league->create_playoff_series(3, 4);
    league->create_playoff_series(5, 6);
    for (PLAYOFF_FIXTURE* f : fixtures()) f->winner = f->team_id1;
    ASSERT_TRUE(league->advance_playoffs());
    // 2 and 4 meet; 6 goes through.
    auto f = fixtures();
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f[4]->winner, 6);
    f[3]->winner = 4;
    ASSERT_TRUE(league->advance_playoffs());
    f = fixtures();
    ASSERT_EQ(f.size(), 6u);
    EXPECT_EQ(f[5]->team_id1, 6);
    EXPECT_EQ(f[5]->team_id0, 4);

    // A league with one qualifier: no series at all, the best record wins.
    SEASON_RECORDS other;
    LEAGUE& single = other.add_league();
    other.build_structure(single, {{1}});
    single.league_state = 2;
    single.league_playoffs.play_off_mode = 0;
    single.setup_playoff_structure();
    single.league_playoffs.num_wild_cards = 0;
    set_record(*other.team(1), 90, 72);
    ASSERT_TRUE(single.setup_playoffs());
    EXPECT_EQ(single.playoff_fixtures.get_count(), 0);
    EXPECT_EQ(single.league_playoffs.winner, 1);
    EXPECT_TRUE(single.advance_playoffs());
}

TEST_F(Playoffs, TiesAtQualifyingPlacesGetTieBreakers) {
    make({{3}, {3}});
    league->league_playoffs.num_wild_cards = 0;
    // A three-way tie for first: three games on three days.
    set_record(team(1), 90, 72);
    set_record(team(2), 90, 72);
    set_record(team(3), 90, 72);
    set_record(team(4), 95, 67);
    EXPECT_FALSE(league->setup_playoffs());
    EXPECT_EQ(league->playoff_fixtures.get_count(), 0);
    const auto games = records.games_of(league->league_id, GT_REGULAR);
    ASSERT_EQ(games.size(), 3u);
    std::set<int32_t> days;
    for (SCHEDULED_GAME* g : games) {
        EXPECT_EQ(g->added_by_league, 1);
        days.insert(CALENDAR_DATE::get_days_difference(g->get_date(), date(1, 10, 2030)));
    }
    EXPECT_EQ(days, (std::set<int32_t>{0, 1, 2}));

    // Two teams level for first without wild cards: one game at the second's park.
    for (SCHEDULED_GAME* g : games) g->deleted = 1;
    set_record(team(3), 80, 82);
    EXPECT_FALSE(league->setup_playoffs());
    const auto single = records.games_of(league->league_id, GT_REGULAR);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_TRUE(single[0]->get_date().is_same_day(date(1, 10, 2030)));
}

TEST_F(Playoffs, CustomPairingsThatFailCreateNoSeries) {
    make({{2}, {2}});
    for (int32_t id = 1; id <= 4; ++id) set_record(team(id), 80 + id, 82 - id);
    LEAGUE_PLAYOFFS& p = league->league_playoffs;
    p.use_custom_playoffs = 1;
    // Four qualifiers: the first pairing resolves, the second asks for a
    // third place that no division has.
    p.custom_qualifier_grid[0][0][0] = p.custom_qualifier_grid[0][0][1] = 1;
    p.custom_qualifier_grid[1][0][0] = p.custom_qualifier_grid[1][0][1] = 1;
    p.custom_pairing_table[0][0][0] = {0, 0, 0, 1, 0};
    p.custom_pairing_table[0][0][1] = {0, 1, 0, 1, 0};
    p.custom_pairing_table[1][0][0] = {0, 0, 0, 3, 0};
    p.custom_pairing_table[1][0][1] = {0, 1, 0, 2, 0};
    ASSERT_TRUE(league->setup_playoffs());
    EXPECT_EQ(p.use_custom_playoffs, 0);
    // The standard layout: the two division winners meet; no custom series
    // or its games were left behind.
    ASSERT_EQ(league->playoff_fixtures.get_count(), 1);
    const PLAYOFF_FIXTURE& f = *fixtures()[0];
    EXPECT_EQ(std::set<int32_t>({f.team_id0, f.team_id1}), (std::set<int32_t>{2, 4}));
    EXPECT_EQ(records.games_of(league->league_id, GT_PLAYOFF).size(), 5u);
}

}  // namespace
