// Lineups and depth charts: the computer's depth charts, the batting orders filled from them, the
// utility players' starts and the editing operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/team/depth_chart_builder.h"
#include "model/team/team.h"
#include "model/team/team_chart_edits.h"
#include "mytools/enum_codes.h"
#include "record_world.h"

namespace {

using record_world::RECORD_WORLD;

class LINEUPS : public ::testing::Test {
protected:
    void SetUp() override {
        league = &world.add_forty_man_major_league();
        team = &world.add_team(league->league_id);
        team->level = 1;
    }
    // A fielder who has played only his position (rated there alone with his
    // experience), values by hand vsr / vsl.
    PLAYER& fielder(int32_t position, int32_t vsr, int32_t vsl = -1, int32_t offense = -1) {
        PLAYER& p = world.add_player();
        p.position = static_cast<uint8_t>(position);
        p.league_id = league->league_id;
        FIELDING_RATINGS& f = p.ratings.true_ratings.fielding_ratings;
        f.infield_range = f.infield_arm = f.turn_doubleplay = f.infield_error = 150;
        f.outfield_range = f.outfield_arm = f.outfield_error = 150;
        if (position == POSITION_CATCHER) f.catcher_arm = f.catcher_ability = 150;
        if (position >= POSITION_CATCHER && position <= POSITION_RIGHT_FIELD) p.ratings.fielding_experience[position] = 200;
        PLAYER_VALUES& v = p.values;
        v.overall_value = static_cast<int16_t>(vsr);
        v.overall_value_vsr = static_cast<int16_t>(vsr);
        v.overall_value_vsl = static_cast<int16_t>(vsl >= 0 ? vsl : vsr);
        v.offensive_value_vsr = static_cast<int16_t>(offense >= 0 ? offense : vsr);
        v.offensive_value_vsl = static_cast<int16_t>(offense >= 0 ? offense : v.overall_value_vsl);
        v.talent_value = v.overall_value;
        v.leadoff_value_vsr = static_cast<int16_t>(vsr / 2);
        v.leadoff_value_vsl = static_cast<int16_t>(vsr / 2);
        team->player_list.add(&p);
        return p;
    }
    // The 25-man roster: 12 pitchers, 2 catchers, a regular at every other
    // field position and five reserves.
    void build_roster() {
        for (int32_t i = 0; i < 12; ++i) {
            PLAYER& p = world.add_player();
            p.position = POSITION_PITCHER;
            team->player_list.add(&p);
        }
        fielder(POSITION_CATCHER, 400);
        fielder(POSITION_CATCHER, 250);
        for (int32_t q = POSITION_FIRST_BASE; q <= POSITION_RIGHT_FIELD; ++q) fielder(q, 300 + q * 10);
        fielder(POSITION_FIRST_BASE, 200);
        fielder(POSITION_SHORTSTOP, 150);
        fielder(POSITION_CENTER_FIELD, 180);
        fielder(POSITION_DESIGNATED_HITTER, 350);
        ASSERT_EQ(25, team->player_list.get_count());
    }
    void use_dh(bool dh) {
        auto* sub = new SUB_LEAGUE;
        sub->designated_hitter = dh ? 1 : 0;
        league->sub_leagues.add(sub);
    }

    RECORD_WORLD world;
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
};

TEST_F(LINEUPS, FourContextsGiveCompleteDepthChartsAndLineups) {
    build_roster();
    for (int32_t c = 0; c < TEAM_LINEUPS; ++c) team->auto_set_depth_chart(c, false);
    ASSERT_TRUE(team->fill_all_lineups_from_depth_charts());
    for (int32_t c = 0; c < TEAM_LINEUPS; ++c) {
        const bool dh = c >= 2;
        std::set<int32_t> ids;
        std::set<int32_t> positions;
        for (int32_t s = 0; s < TEAM_LINEUP_SLOTS; ++s) {
            const LINEUP_SLOT& slot = team->lineups[c][s];
            if (slot.player_id == 0) {
                EXPECT_FALSE(dh) << "context " << c;
                EXPECT_EQ(8, s) << "the pitcher bats last";
                continue;
            }
            ids.insert(slot.player_id);
            positions.insert(slot.position);
            const PLAYER* p = world.player(slot.player_id);
            EXPECT_NE(POSITION_PITCHER, p->position);
        }
        EXPECT_EQ(dh ? 9u : 8u, ids.size()) << "context " << c;
        EXPECT_EQ(dh ? 9u : 8u, positions.size());
        EXPECT_EQ(POSITION_CATCHER, *positions.begin());
        EXPECT_EQ(dh ? POSITION_DESIGNATED_HITTER : POSITION_RIGHT_FIELD, *positions.rbegin());
        // The DH is no catcher.
        if (dh) {
            const PLAYER* designated = world.player(team->depth_charts[c][POSITION_DESIGNATED_HITTER].starter_id);
            ASSERT_NE(nullptr, designated);
            EXPECT_NE(POSITION_CATCHER, designated->position);
        }
        // Every position has its depth starter and a backup.
        for (int32_t q = POSITION_CATCHER; q <= (dh ? 10 : 9); ++q)
            EXPECT_NE(0, team->depth_charts[c][q].starter_id) << c << " " << q;
        EXPECT_EQ(world.player(team->depth_charts[c][POSITION_CATCHER].starter_id)->values.overall_value, 400);
    }
}

TEST_F(LINEUPS, TheWholeRosterBuildGivesTheChartsOfFourSingleBuilds) {
    build_roster();
    // Players with experience at several positions, so that the alignment and the substitutes have
    // choices to make, and a reserve who has a better position than his own.
    for (int32_t i = 12; i < team->player_list.get_count(); ++i) {
        PLAYER* p = team->player_list.get_as<PLAYER>(i);
        for (int32_t q = POSITION_FIRST_BASE; q <= POSITION_RIGHT_FIELD; ++q)
            if ((i + q) % 3 == 0) p->ratings.fielding_experience[q] = static_cast<uint8_t>(60 + 10 * ((i * q) % 14));
        FIELDING_RATINGS& f = p->ratings.true_ratings.fielding_ratings;
        f.infield_range = static_cast<uint8_t>(80 + (i * 37) % 120);
        f.outfield_range = static_cast<uint8_t>(80 + (i * 53) % 120);
    }
    std::vector<uint8_t> positions;
    for (int32_t i = 0; i < team->player_list.get_count(); ++i)
        positions.push_back(team->player_list.get_as<PLAYER>(i)->position);
    auto restart = [&]() {
        for (int32_t i = 0; i < team->player_list.get_count(); ++i) {
            PLAYER* p = team->player_list.get_as<PLAYER>(i);
            p->position = positions[static_cast<size_t>(i)];
            p->best_position_cache = 0;
            std::fill(std::begin(p->live_part().position_rating_scratch),
                      std::end(p->live_part().position_rating_scratch), int16_t{0});
        }
    };
    struct BUILT {
        std::vector<int32_t> ids;
        std::vector<uint8_t> positions;
    };
    auto built = [&]() {
        BUILT b;
        for (int32_t c = 0; c < TEAM_LINEUPS; ++c)
            for (const DEPTH_CHART_ENTRY& entry : team->depth_charts[c]) {
                b.ids.push_back(entry.starter_id);
                for (const DEPTH_CHART_BACKUP& backup : entry.backups) {
                    b.ids.push_back(backup.player_id);
                    b.ids.push_back(backup.setting_a);
                }
            }
        for (int32_t i = 0; i < team->player_list.get_count(); ++i)
            b.positions.push_back(team->player_list.get_as<PLAYER>(i)->position);
        return b;
    };
    for (int32_t c = 0; c < TEAM_LINEUPS; ++c) team->auto_set_depth_chart(c, false);
    const BUILT singles = built();
    restart();
    set_all_depth_charts(*team);
    const BUILT whole = built();
    EXPECT_EQ(singles.ids, whole.ids);
    EXPECT_EQ(singles.positions, whole.positions);
    EXPECT_NE(positions, whole.positions) << "the builds move players to better positions";
}

TEST_F(LINEUPS, TheFourLineupsTogetherFillAsFourSingleFills) {
    build_roster();
    // Batting ratings that differ by the pitcher's hand and from man to man, so that each hand's
    // expected line orders the lineups its own way.
    for (int32_t i = 12; i < team->player_list.get_count(); ++i) {
        PLAYER* p = team->player_list.get_as<PLAYER>(i);
        RATING_SET& shown = p->ratings.shown_ratings;
        for (BATTING_RATINGS* block : {&shown.batting_ratings_vsr, &shown.batting_ratings_vsl}) {
            const int32_t hand = block == &shown.batting_ratings_vsr ? 0 : 1;
            block->contact = static_cast<uint8_t>(40 + (i * 17 + hand * 29) % 150);
            block->gap = static_cast<uint8_t>(40 + (i * 23 + hand * 11) % 150);
            block->eye = static_cast<uint8_t>(40 + (i * 31 + hand * 7) % 150);
            block->strikeouts = static_cast<uint8_t>(40 + (i * 13 + hand * 41) % 150);
            block->babip = static_cast<uint8_t>(40 + (i * 19 + hand * 3) % 150);
            block->power = static_cast<int16_t>(40 + (i * 37 + hand * 53) % 150);
        }
    }
    set_all_depth_charts(*team);
    // The regular shortstop sits against left-handers with the designated hitter: his last start of the
    // four is against a right-hander, after his line against left-handers was made.
    const int32_t regular = team->depth_charts[0][POSITION_SHORTSTOP].starter_id;
    ASSERT_EQ(regular, team->depth_charts[2][POSITION_SHORTSTOP].starter_id);
    ASSERT_EQ(regular, team->depth_charts[1][POSITION_SHORTSTOP].starter_id);
    ASSERT_EQ(regular, team->depth_charts[3][POSITION_SHORTSTOP].starter_id);
    int32_t reserve = 0;
    for (int32_t i = 12; i < team->player_list.get_count() && reserve == 0; ++i) {
        const PLAYER* p = team->player_list.get_as<PLAYER>(i);
        bool starts = false;
        for (int32_t q = POSITION_CATCHER; q <= POSITION_DESIGNATED_HITTER; ++q)
            starts = starts || team->depth_charts[3][q].starter_id == p->id;
        if (!starts) reserve = p->id;
    }
    ASSERT_NE(0, reserve);
    team->depth_charts[3][POSITION_SHORTSTOP].starter_id = reserve;

    struct FILLED {
        std::vector<int32_t> slots;  // each lineup's ids and positions
        std::vector<double> lines;   // each player's batting totals as the fills leave them
    };
    auto filled = [&]() {
        FILLED f;
        for (int32_t c = 0; c < TEAM_LINEUPS; ++c)
            for (const LINEUP_SLOT& slot : team->lineups[c]) {
                f.slots.push_back(slot.player_id);
                f.slots.push_back(slot.position);
            }
        for (int32_t i = 0; i < team->player_list.get_count(); ++i) {
            const PLAYER* p = team->player_list.get_as<PLAYER>(i);
            const BATTING_STATS& b = p->batting_stats();
            for (double figure : {static_cast<double>(b.ab), static_cast<double>(b.h), static_cast<double>(b.hr),
                                  static_cast<double>(b.bb), b.avg, b.slg, b.obp})
                f.lines.push_back(figure);
            f.lines.push_back(p->pitching_stats().era);
        }
        return f;
    };
    auto clear_totals = [&]() {
        for (int32_t i = 0; i < team->player_list.get_count(); ++i) {
            PLAYER* p = team->player_list.get_as<PLAYER>(i);
            p->batting_stats() = BATTING_STATS();
            p->pitching_stats().era = 99.0;  // as a summing query might leave it
        }
    };
    for (const uint8_t sabermetric : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(sabermetric != 0 ? "sabermetric lineups" : "traditional lineups");
        world.calendar.sabermetric_lineups = sabermetric;
        clear_totals();
        for (int32_t c = 0; c < TEAM_LINEUPS; ++c) team->fill_lineup_from_depth_chart(sabermetric == 0, c);
        const FILLED singles = filled();
        clear_totals();
        team->fill_all_lineups_from_depth_charts();
        const FILLED together = filled();
        EXPECT_EQ(singles.slots, together.slots);
        EXPECT_EQ(singles.lines, together.lines);
        const PLAYER* shortstop = world.player(regular);
        EXPECT_GT(shortstop->batting_stats().ab, 0) << "his line is there";
    }
}

TEST_F(LINEUPS, TheBattingOrderFollowsItsKeys) {
    build_roster();
    team->auto_set_depth_chart(0, false);
    ASSERT_TRUE(team->fill_lineup_from_depth_chart(false, 0));
    // Spot 3 has the best offensive value versus right-handers of the starters.
    int32_t best = 0;
    int32_t best_id = 0;
    for (int32_t q = POSITION_CATCHER; q <= POSITION_RIGHT_FIELD; ++q) {
        const PLAYER* p = world.player(team->depth_charts[0][q].starter_id);
        if (p->values.offensive_value_vsr > best) {
            best = p->values.offensive_value_vsr;
            best_id = p->id;
        }
    }
    EXPECT_EQ(best_id, team->lineups[0][2].player_id);
    // Each player keeps the position of his depth-chart slot.
    for (const LINEUP_SLOT& slot : team->lineups[0])
        if (slot.player_id != 0) {
            EXPECT_EQ(slot.player_id, team->depth_charts[0][slot.position].starter_id);
        }
}

TEST_F(LINEUPS, TheOnlyCatcherStaysBehindThePlate) {
    // He rates higher at first base than the first baseman, yet catches.
    PLAYER& catcher = fielder(POSITION_CATCHER, 500);
    catcher.ratings.fielding_experience[POSITION_FIRST_BASE] = 200;
    FIELDING_RATINGS& f = catcher.ratings.true_ratings.fielding_ratings;
    f.infield_range = f.infield_arm = f.turn_doubleplay = f.infield_error = 110;
    ASSERT_GT(catcher.get_position_rating(false, true, POSITION_FIRST_BASE),
              catcher.get_position_rating(false, true, POSITION_CATCHER));
    for (int32_t q = POSITION_FIRST_BASE; q <= POSITION_RIGHT_FIELD; ++q) fielder(q, 300);
    fielder(POSITION_FIRST_BASE, 100);
    team->auto_set_depth_chart(0, false);
    EXPECT_EQ(catcher.id, team->depth_charts[0][POSITION_CATCHER].starter_id);
    EXPECT_TRUE(team->fill_lineup_from_depth_chart(false, 0));
}

TEST_F(LINEUPS, AMissingStarterLeavesTheFillerShort) {
    for (int32_t q = POSITION_FIRST_BASE; q <= POSITION_RIGHT_FIELD; ++q) fielder(q, 300);
    // Seven field players: no catcher, and one place nobody can take.
    team->player_list.remove_at(team->player_list.get_count() - 1);
    team->auto_set_depth_chart(0, false);
    EXPECT_FALSE(team->fill_lineup_from_depth_chart(false, 0));
    EXPECT_FALSE(team->fill_all_lineups_from_depth_charts());
}

TEST_F(LINEUPS, AnAffiliateGivesAPlaceNobodyPlaysToTheFirstManLeft) {
    // A farm club without a catcher: the league keeps no rotation rule for its affiliates, so the place nobody
    // is rated at goes to the first unplaced man, as for a parent club.
    TEAM& parent = world.add_team(league->league_id);
    team->parent_team_id = parent.team_id;
    for (int32_t q = POSITION_FIRST_BASE; q <= POSITION_RIGHT_FIELD; ++q) fielder(q, 300);
    PLAYER& spare = fielder(POSITION_FIRST_BASE, 120);
    ASSERT_LT(spare.get_position_rating(false, false, POSITION_CATCHER), 1);
    team->auto_set_depth_chart(0, false);
    EXPECT_EQ(spare.id, team->depth_charts[0][POSITION_CATCHER].starter_id);
    EXPECT_TRUE(team->fill_lineup_from_depth_chart(false, 0));
}

TEST_F(LINEUPS, ADesignatedHitterByStrategyKeepsTheAlignment) {
    use_dh(true);
    fielder(POSITION_CATCHER, 300);
    for (int32_t q = POSITION_FIRST_BASE; q <= POSITION_RIGHT_FIELD; ++q) fielder(q, 300);
    PLAYER& hitter = fielder(POSITION_FIRST_BASE, 500);
    hitter.force_start_position = POSITION_DESIGNATED_HITTER;
    team->auto_set_depth_chart(2, false);
    EXPECT_EQ(hitter.id, team->depth_charts[2][POSITION_DESIGNATED_HITTER].starter_id);
    for (int32_t q = POSITION_CATCHER; q <= POSITION_RIGHT_FIELD; ++q)
        EXPECT_EQ(q, world.player(team->depth_charts[2][q].starter_id)->position);
}

TEST_F(LINEUPS, TheAlignmentMovesAPlayerToWhereHeIsWorthMore) {
    fielder(POSITION_CATCHER, 300);
    for (int32_t q = POSITION_FIRST_BASE; q <= POSITION_RIGHT_FIELD; ++q) fielder(q, 300);
    // The shortstop has played second base too, and the second baseman short;
    // both rate at both, and the alignment keeps the larger weighted sum.
    PLAYER* second = world.player(team->player_list.get_as<PLAYER>(2)->id);
    PLAYER* shortstop = world.player(team->player_list.get_as<PLAYER>(4)->id);
    ASSERT_EQ(POSITION_SECOND_BASE, second->position);
    ASSERT_EQ(POSITION_SHORTSTOP, shortstop->position);
    second->ratings.fielding_experience[POSITION_SHORTSTOP] = 200;
    shortstop->ratings.fielding_experience[POSITION_SECOND_BASE] = 200;
    shortstop->ratings.true_ratings.fielding_ratings.infield_range = 75;  // passes the shortstop gate barely
    team->auto_set_depth_chart(0, false);
    const int32_t at_short = team->depth_charts[0][POSITION_SHORTSTOP].starter_id;
    const int32_t at_second = team->depth_charts[0][POSITION_SECOND_BASE].starter_id;
    const auto sum = [&](const PLAYER* ss, const PLAYER* sb) {
        return static_cast<int32_t>(ss->get_position_rating(false, true, 6) * 1.25 + 0.5) +
               static_cast<int32_t>(sb->get_position_rating(false, true, 4) * 1.15 + 0.5);
    };
    const int32_t kept = sum(world.player(at_short), world.player(at_second));
    const int32_t other = sum(world.player(at_second), world.player(at_short));
    EXPECT_GE(kept, other);
}

TEST_F(LINEUPS, UtilityPlayersStartByTheirValueAgainstTheStarter) {
    struct CASE {
        int32_t utility_1_value;
        int32_t utility_2_value;
        int16_t code_1;
        int16_t code_2;
    };
    for (const CASE& c : {CASE{310, 305, 2, 5}, CASE{270, 270, 10, 10}, CASE{100, 100, 1, 0}}) {
        team->player_list.clear();
        fielder(POSITION_CATCHER, 300);
        for (int32_t q = POSITION_FIRST_BASE; q <= POSITION_RIGHT_FIELD; ++q) fielder(q, 300);
        PLAYER* starter = team->player_list.get_as<PLAYER>(4);
        starter->force_start_position = POSITION_SHORTSTOP;
        PLAYER& u1 = fielder(POSITION_SHORTSTOP, c.utility_1_value);
        PLAYER& u2 = fielder(POSITION_SHORTSTOP, c.utility_2_value - 1);
        u2.values.overall_value_vsr = static_cast<int16_t>(c.utility_2_value);
        u2.values.overall_value = static_cast<int16_t>(c.utility_2_value);
        team->auto_set_depth_chart(0, false);
        const DEPTH_CHART_ENTRY& entry = team->depth_charts[0][POSITION_SHORTSTOP];
        ASSERT_EQ(starter->id, entry.starter_id);
        // Equal values put the higher player id first.
        const bool tied = c.utility_1_value == c.utility_2_value;
        ASSERT_EQ((tied ? u2 : u1).id, entry.backups[0].player_id) << c.utility_1_value;
        ASSERT_EQ((tied ? u1 : u2).id, entry.backups[1].player_id);
        EXPECT_EQ(c.code_1, entry.backups[0].setting_a) << c.utility_1_value;
        EXPECT_EQ(c.code_2, entry.backups[1].setting_a) << c.utility_2_value;
    }
}

TEST_F(LINEUPS, EditingRefusesArgumentsOutsideTheCharts) {
    build_roster();
    team->auto_set_depth_chart(0, false);
    ASSERT_TRUE(team->fill_lineup_from_depth_chart(false, 0));
    const int32_t id = team->lineups[0][0].player_id;
    for (int32_t c : {-1, 4, 200}) {
        EXPECT_FALSE(team->fill_lineup_from_depth_chart(false, c));
        EXPECT_FALSE(team->set_lineup_spot(c, id, 1));
        EXPECT_FALSE(team->set_depth_chart_entry(c, 2, id, 0));
        EXPECT_EQ(0, team->get_batting_order_spot(c, id));
        team->auto_set_depth_chart(c, false);
        team->clear_depth_chart(c);
        team->remove_from_lineup(c, id);
    }
    EXPECT_FALSE(team->set_lineup_spot(0, id, 0));
    EXPECT_FALSE(team->set_lineup_spot(0, id, 10));
    EXPECT_FALSE(team->swap_lineup_spots(0, id, 10));
    EXPECT_FALSE(team->set_depth_chart_entry(0, 13, id, 0));
    EXPECT_FALSE(team->set_depth_chart_entry(0, 2, id, 4));
    EXPECT_FALSE(team->set_lineup_position(0, 11, id));
    team->remove_from_depth_chart_position(-1, id, 0, true);
    team->remove_from_depth_chart_position(13, id, 0, true);
    EXPECT_EQ(id, team->lineups[0][0].player_id);

    // Moves within the charts.
    EXPECT_TRUE(team->swap_lineup_spots(0, id, 5));
    EXPECT_EQ(5, team->get_batting_order_spot(0, id));
    team->remove_from_lineup(0, id);
    EXPECT_EQ(0, team->get_batting_order_spot(0, id));
    // Back into the empty spot: the pitcher's spot stays, so a second empty spot is needed.
    EXPECT_TRUE(team->set_lineup_spot(0, id, 1));
    const int32_t other = team->lineups[0][1].player_id;
    team->remove_from_lineup(0, other);
    EXPECT_TRUE(team->set_depth_chart_entry(0, POSITION_FIRST_BASE, id, 1));
    EXPECT_EQ(1, team->depth_charts[0][POSITION_FIRST_BASE].backups[0].setting_a);
    EXPECT_TRUE(team->set_depth_chart_entry(0, POSITION_FIRST_BASE, id, 0));
    EXPECT_EQ(id, team->depth_charts[0][POSITION_FIRST_BASE].starter_id);
    EXPECT_EQ(0, team->depth_charts[0][POSITION_FIRST_BASE].backups[0].player_id);
}

// The next game's lineup: membership and the spot and position edits of the roster tables and the
// live game screen, checked against the spots and the positions of the game's context.
TEST_F(LINEUPS, TheNextGamesLineupIsEditedLikeTheOthers) {
    build_roster();
    team->auto_set_depth_chart(2, false);
    const int32_t first = team->depth_charts[2][POSITION_SHORTSTOP].starter_id;
    const int32_t second = team->depth_charts[2][POSITION_CATCHER].starter_id;
    ASSERT_NE(0, first);
    EXPECT_FALSE(team->is_in_game_lineup(first));
    // Into a spot with his depth-chart position of the game's context.
    ASSERT_TRUE(team->set_game_lineup_spot(2, first, 1));
    ASSERT_TRUE(team->set_game_lineup_spot(2, second, 2));
    EXPECT_TRUE(team->is_in_game_lineup(first));
    EXPECT_EQ(POSITION_SHORTSTOP, team->game_lineup[0].position);
    EXPECT_EQ(POSITION_CATCHER, team->game_lineup[1].position);
    // Moved to another spot he keeps his position.
    ASSERT_TRUE(team->set_game_lineup_spot(2, first, 6));
    EXPECT_EQ(0, team->game_lineup[0].player_id);
    EXPECT_EQ(first, team->game_lineup[5].player_id);
    EXPECT_EQ(POSITION_SHORTSTOP, team->game_lineup[5].position);
    ASSERT_TRUE(team->swap_game_lineup_spots(first, 2));
    EXPECT_EQ(first, team->game_lineup[1].player_id);
    EXPECT_EQ(second, team->game_lineup[5].player_id);
    // A position taken from the spot that had it.
    ASSERT_TRUE(team->set_game_lineup_position(2, POSITION_CATCHER, first));
    EXPECT_EQ(POSITION_CATCHER, team->game_lineup[1].position);
    EXPECT_EQ(0, team->game_lineup[5].position);
    ASSERT_TRUE(team->set_game_lineup_position(2, POSITION_DESIGNATED_HITTER, second));

    // Spots outside 1..9, positions outside the context, a player not in the lineup and a context
    // outside the four change nothing.
    LINEUP_SLOT before[TEAM_LINEUP_SLOTS];
    std::copy(team->game_lineup, team->game_lineup + TEAM_LINEUP_SLOTS, before);
    EXPECT_FALSE(team->set_game_lineup_spot(2, first, 0));
    EXPECT_FALSE(team->set_game_lineup_spot(2, first, 10));
    EXPECT_FALSE(team->set_game_lineup_spot(4, first, 3));
    EXPECT_FALSE(team->swap_game_lineup_spots(first, 10));
    EXPECT_FALSE(team->swap_game_lineup_spots(first, -1));
    EXPECT_FALSE(team->set_game_lineup_position(2, POSITION_PITCHER, first));  // no pitcher bats with the DH
    EXPECT_FALSE(team->set_game_lineup_position(0, POSITION_DESIGNATED_HITTER, first));
    EXPECT_FALSE(team->set_game_lineup_position(2, 11, first));
    EXPECT_FALSE(team->set_lineup_position(0, POSITION_DESIGNATED_HITTER, first));
    EXPECT_FALSE(team->set_game_lineup_position(2, POSITION_SHORTSTOP, 999999));
    for (int32_t s = 0; s < TEAM_LINEUP_SLOTS; ++s) {
        EXPECT_EQ(before[s].player_id, team->game_lineup[s].player_id);
        EXPECT_EQ(before[s].position, team->game_lineup[s].position);
    }

    // A removed player leaves the lineup, and his spot is empty.
    team->remove_from_game_lineup(first);
    EXPECT_FALSE(team->is_in_game_lineup(first));
    EXPECT_EQ(0, team->game_lineup[1].player_id);
    EXPECT_EQ(0, team->game_lineup[1].position);
    EXPECT_TRUE(team->is_in_game_lineup(second));
}

}  // namespace

// Drag and drop within a depth chart: starters swap, a starter and a substitute trade places, the
// defensive substitute keeps his utility entry, and only the ids move.
TEST_F(LINEUPS, DepthChartDropsMoveOnlyTheIds) {
    constexpr int32_t SS = POSITION_SHORTSTOP;
    constexpr int32_t B2 = POSITION_SECOND_BASE;
    struct DROP_CASE {
        const char* name;
        int32_t target_position, target_entry, source_position, dragged;  // dragged: 1 starter a, 2 utility u
        int32_t ss_starter, b2_starter, ss_utility_1, b2_utility_2, b2_defensive_sub;  // ids by letter, 0 none
        bool moved;
    };
    // a starts at SS, b at 2B, u is SS's Utility 1 with starts code 5, d 2B's defensive substitute.
    enum { NONE = 0, A = 1, B = 2, U = 3, D = 4 };
    const DROP_CASE cases[] = {
        {"starter onto a starter swaps", B2, 0, SS, A, B, A, U, NONE, D, true},
        {"starter onto a utility entry trades", B2, 2, SS, A, NONE, B, U, A, D, true},
        {"utility onto a starter trades", B2, 0, SS, U, A, U, B, NONE, D, true},
        {"utility onto the defensive substitute stays in both", B2, 3, SS, U, A, B, U, NONE, U, true},
        {"utility onto a utility entry swaps", B2, 2, SS, U, A, B, NONE, U, D, true},
        {"a player in neither place", B2, 0, SS, B, A, B, U, NONE, D, false},
    };
    for (const DROP_CASE& test : cases) {
        SCOPED_TRACE(test.name);
        int32_t ids[5] = {0};
        for (int32_t i = 1; i < 5; ++i) ids[i] = world.add_player().id;
        team->clear_depth_chart(0);
        DEPTH_CHART_ENTRY(&chart)[TEAM_DEPTH_CHART_POSITIONS] = team->depth_charts[0];
        chart[SS].starter_id = ids[A];
        chart[B2].starter_id = ids[B];
        chart[SS].backups[0] = {ids[U], 5, 7};
        chart[B2].backups[2].player_id = ids[D];
        EXPECT_EQ(test.moved, move_depth_chart_entry(*team, 0, test.target_position, test.target_entry,
                                                            test.source_position, ids[test.dragged]));
        EXPECT_EQ(ids[test.ss_starter], chart[SS].starter_id);
        EXPECT_EQ(ids[test.b2_starter], chart[B2].starter_id);
        EXPECT_EQ(ids[test.ss_utility_1], chart[SS].backups[0].player_id);
        EXPECT_EQ(ids[test.b2_utility_2], chart[B2].backups[1].player_id);
        EXPECT_EQ(ids[test.b2_defensive_sub], chart[B2].backups[2].player_id);
        // The starts code stays with the slot.
        EXPECT_EQ(5, chart[SS].backups[0].setting_a);
        EXPECT_EQ(7, chart[SS].backups[0].setting_b);
    }
    EXPECT_FALSE(move_depth_chart_entry(*team, 4, B2, 0, SS, 1));
    EXPECT_FALSE(move_depth_chart_entry(*team, 0, 11, 0, SS, 1));
    EXPECT_FALSE(move_depth_chart_entry(*team, 0, B2, 4, SS, 1));
}

// The seven-day lineups: the day's DH flag and starter hand stand for the context, removal also takes
// the day's starting pitcher, and the days do not touch each other.
TEST_F(LINEUPS, SevenDayLineupsAreEditedPerDay) {
    build_roster();
    team->auto_set_depth_chart(1, false);
    team->auto_set_depth_chart(3, false);
    const int32_t shortstop = team->depth_charts[1][POSITION_SHORTSTOP].starter_id;
    const int32_t hitter = team->depth_charts[3][POSITION_DESIGNATED_HITTER].starter_id;
    ASSERT_NE(0, shortstop);
    ASSERT_NE(0, hitter);
    // Wednesday against a left-hander without the DH: positions from chart 1.
    team->day_lineup_vs_rhp[3] = 0;
    team->day_lineup_uses_dh[3] = 0;
    ASSERT_TRUE(set_day_lineup_spot(*team, 3, shortstop, 1));
    EXPECT_EQ(POSITION_SHORTSTOP, team->day_lineups[3][0].position);
    EXPECT_FALSE(set_day_lineup_position(*team, 3, POSITION_DESIGNATED_HITTER, shortstop));
    ASSERT_TRUE(set_day_lineup_position(*team, 3, POSITION_CATCHER, shortstop));
    EXPECT_EQ(POSITION_CATCHER, team->day_lineups[3][0].position);
    // Without the DH the last empty spot stays the pitcher's.
    for (int32_t s = 2; s <= 8; ++s) team->day_lineups[3][s - 1].player_id = world.add_player().id;
    const int32_t extra = world.add_player().id;
    EXPECT_FALSE(set_day_lineup_spot(*team, 3, extra, 9));
    // Thursday with the DH: chart 3, and the last spot may be filled.
    team->day_lineup_uses_dh[4] = 1;
    for (int32_t s = 1; s <= 8; ++s) team->day_lineups[4][s - 1].player_id = world.add_player().id;
    ASSERT_TRUE(set_day_lineup_spot(*team, 4, hitter, 9));
    EXPECT_EQ(POSITION_DESIGNATED_HITTER, team->day_lineups[4][8].position);
    ASSERT_TRUE(swap_day_lineup_spots(*team, 4, hitter, 1));
    EXPECT_EQ(hitter, team->day_lineups[4][0].player_id);
    // Removing takes him off the day's lineup and off its starter, nowhere else.
    team->day_starters[4] = hitter;
    team->day_starters[3] = hitter;
    remove_from_day_lineup(*team, 4, hitter);
    EXPECT_EQ(0, team->day_starters[4]);
    EXPECT_EQ(hitter, team->day_starters[3]);
    EXPECT_EQ(0, team->day_lineups[4][0].player_id);
    EXPECT_EQ(shortstop, team->day_lineups[3][0].player_id);
    for (int32_t day : {-1, 7}) {
        EXPECT_FALSE(set_day_lineup_spot(*team, day, shortstop, 1));
        EXPECT_FALSE(swap_day_lineup_spots(*team, day, shortstop, 1));
        EXPECT_FALSE(set_day_lineup_position(*team, day, POSITION_CATCHER, shortstop));
        remove_from_day_lineup(*team, day, shortstop);
    }
}
