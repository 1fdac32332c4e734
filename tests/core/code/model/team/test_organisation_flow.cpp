// End to end over two organisations with affiliates: a sequence of signings and moves keeps the lists and
// the players' ids in step; a scripted game leaves season lines equal to the sum of its game lines.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "model/contracts/contract_offer.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/stats/game_bookkeeping.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "mytools/enum_codes.h"
#include "record_world.h"
#include "zirk/game_random.h"

namespace {

using record_world::RECORD_WORLD;

class ORGANISATIONS : public ::testing::Test {
protected:
    void SetUp() override {
        major = &world.add_forty_man_major_league();
        major->stats_detail = 1;
        LEAGUE& minor = world.add_league();
        minor.league_level = 2;
        minor.parent_league_id = major->league_id;
        minor.rules_active_roster_limit = 24;
        LEAGUE& lower = world.add_league();
        lower.league_level = 4;
        lower.parent_league_id = major->league_id;
        for (int32_t o = 0; o < 2; ++o) {
            TEAM& parent = world.add_team(major->league_id);
            parent.level = 1;
            parents[o] = &parent;
            for (int32_t a = 0; a < 2; ++a) {
                TEAM& affiliate = world.add_team(a == 0 ? minor.league_id : lower.league_id);
                affiliate.level = a == 0 ? 2 : 4;
                affiliate.parent_team_id = parent.team_id;
                parent.affiliates[a] = affiliate.team_id;
            }
        }
    }
    TEAM* team(int32_t id) const { return world.team(id); }

    // The invariants of the lists and of the players' ids.
    void check_invariants() const {
        const PTRARRAY& teams = *world.teams();
        for (int32_t t = 0; t < teams.get_count(); ++t) {
            const TEAM& team_record = *teams.get_as<TEAM>(t);
            const int32_t organization =
                team_record.parent_team_id > 0 ? team_record.parent_team_id : team_record.team_id;
            for (const int32_t(*list)[TEAM_ROSTER_SLOTS] :
                 {&team_record.roster, &team_record.active_roster, &team_record.secondary_roster,
                  &team_record.disabled_list}) {
                std::set<int32_t> seen;
                for (int32_t id : *list) {
                    if (id == 0) continue;
                    EXPECT_TRUE(seen.insert(id).second)
                        << "id " << id << " twice on a list of team " << team_record.team_id;
                }
            }
            for (int32_t id : team_record.active_roster) {
                if (id != 0) {
                    EXPECT_TRUE(team_record.is_on_roster(id))
                        << "active " << id << " off roster " << team_record.team_id;
                }
            }
            for (int32_t id : team_record.disabled_list) {
                if (id != 0) {
                    EXPECT_TRUE(team_record.is_on_roster(id)) << "disabled " << id;
                }
            }
            for (int32_t id : team_record.secondary_roster) {
                if (id == 0) continue;
                const PLAYER* player = world.player(id);
                ASSERT_NE(player, nullptr);
                EXPECT_EQ(player->organization_id, organization)
                    << "40-man " << id << " outside the organisation";
                EXPECT_TRUE(team(player->team_id)->is_on_roster(id)) << "40-man " << id;
            }
            for (int32_t id : team_record.roster) {
                if (id == 0) continue;
                const PLAYER* player = world.player(id);
                ASSERT_NE(player, nullptr);
                EXPECT_EQ(player->team_id, team_record.team_id) << "player " << id;
                EXPECT_EQ(player->league_id, team_record.league_id) << "player " << id;
                EXPECT_EQ(player->organization_id, organization) << "player " << id;
            }
        }
        // Nobody is on two rosters.
        std::map<int32_t, int32_t> roster_of;
        for (int32_t t = 0; t < teams.get_count(); ++t) {
            for (int32_t id : teams.get_as<TEAM>(t)->roster) {
                if (id == 0) continue;
                EXPECT_TRUE(roster_of.emplace(id, t).second) << "player " << id << " on two rosters";
            }
        }
    }

    RECORD_WORLD world;
    LEAGUE* major = nullptr;
    TEAM* parents[2] = {};
};

TEST_F(ORGANISATIONS, MovesKeepListsAndIdsInStep) {
    zirk_srand(42);
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < 80; ++i) {
        PLAYER& player = world.add_player();
        player.position = static_cast<uint8_t>(i % 9 + 1);
        player.role = player.position == POSITION_PITCHER ? PITCHER_ROLE_STARTER : 0;
        player.free_agent = 1;
        player.age = static_cast<int16_t>(20 + i % 15);
        player.contract.is_major = i % 3 == 0 ? 0 : 1;
        player.contract.years = 1;
        player.contract.salary[0] = 1000;
        players.push_back(&player);
    }
    // Signings into both organisations, some to the active roster.
    for (size_t i = 0; i < players.size(); ++i) {
        TEAM& parent = *parents[i % 2];
        ASSERT_TRUE(parent.add_player(players[i], nullptr, 0, i % 4 == 1, false, false));
    }
    check_invariants();
    // Random moves: promotions, demotions, active, 40-man and reserve rosters.
    for (int32_t step = 0; step < 400; ++step) {
        PLAYER& player = *players[static_cast<size_t>(zirk_rand() % static_cast<int32_t>(players.size()))];
        TEAM* current = team(player.team_id);
        ASSERT_NE(current, nullptr);
        TEAM* parent = current->parent_team_id > 0 ? team(current->parent_team_id) : current;
        const int32_t choice = zirk_rand() % 6;
        const int32_t target = choice < 2 ? parent->affiliates[zirk_rand() % 2] : parent->team_id;
        switch (choice) {
            case 0:
                parent->demote_player(player, target);
                break;
            case 1:
                parent->promote_player(player, target);
                break;
            case 2:
                parent->place_on_active_roster(player);
                break;
            case 3:
                parent->place_on_secondary_roster(player);
                break;
            case 4:
                current->place_on_reserve_roster(player);
                break;
            default:
                if (current != parent) parent->promote_player(player, parent->team_id);
                break;
        }
        check_invariants();
        if (HasFailure()) FAIL() << "after step " << step;
    }
}

TEST_F(ORGANISATIONS, AScriptedGameLeavesSeasonLinesEqualToTheSumOfItsGameLines) {
    zirk_srand(7);
    std::vector<PLAYER*> batters;
    std::vector<PLAYER*> pitchers;
    for (int32_t side = 0; side < 2; ++side) {
        for (int32_t b = 0; b < 9; ++b) {
            PLAYER& batter = world.add_player();
            batter.position = static_cast<uint8_t>(b + 2 <= 9 ? b + 2 : 10);
            batter.team_id = parents[side]->team_id;
            batter.bats = b % 2 == 0 ? HANDEDNESS_LEFT : HANDEDNESS_RIGHT;
            batters.push_back(&batter);
        }
        PLAYER& pitcher = world.add_player();
        pitcher.position = POSITION_PITCHER;
        pitcher.team_id = parents[side]->team_id;
        pitcher.throws = side == 0 ? HANDEDNESS_LEFT : HANDEDNESS_RIGHT;
        pitchers.push_back(&pitcher);
    }
    for (int32_t game_id = 1; game_id <= 3; ++game_id) {
        const GAME_STATS_CONTEXT game = GAME_STATS_CONTEXT::for_game(game_id, GT_REGULAR, major->league_id);
        for (int32_t side = 0; side < 2; ++side) {
            PLAYER& pitcher = *pitchers[static_cast<size_t>(1 - side)];
            pitcher.started_game = 1;
            pitcher.enter_game_as_pitcher(game, true);
            for (int32_t b = 0; b < 9; ++b) {
                PLAYER& batter = *batters[static_cast<size_t>(side * 9 + b)];
                batter.started_game = 1;
                batter.set_game_position(batter.position);
                batter.enter_game_as_batter(game, true);
                batter.record_fielding_game(game, true);
            }
            // Nine innings of three outs, a hit now and then.
            int32_t outs = 0;
            int32_t spot = 0;
            while (outs < 27) {
                PLAYER& batter = *batters[static_cast<size_t>(side * 9 + spot)];
                spot = (spot + 1) % 9;
                batter.facing_pitcher = &pitcher;
                BASIC_BATTING_STATS batting;
                BASIC_PITCHING_STATS pitching;
                batting.pa = 1;
                pitching.bf = 1;
                const int32_t result = zirk_rand() % 10;
                if (result < 3) {
                    batting.ab = batting.h = 1;
                    pitching.ab = pitching.ha = 1;
                    if (result == 0) batting.hr = pitching.hra = 1;
                } else if (result == 3) {
                    batting.bb = pitching.bb = 1;
                } else {
                    batting.ab = pitching.ab = 1;
                    pitching.ipf = 1;
                    ++outs;
                }
                batter.add_batting_to_lines(batting, game);
                batter.add_batter_vs_pitcher(
                    pitcher.id, result < 3 ? AT_BAT_RESULT_SINGLE : AT_BAT_RESULT_FLY_OUT, false);
                pitcher.add_pitching_to_lines(pitching, game, batter.bats == HANDEDNESS_LEFT);
            }
            for (int32_t b = 0; b < 9; ++b) batters[static_cast<size_t>(side * 9 + b)]->end_game();
            pitcher.end_game();
        }
    }
    for (PLAYER* batter : batters) {
        BASIC_BATTING_STATS sum;
        for (int32_t i = 0; i < batter->game_batting_lines.get_count(); ++i)
            sum.add(*batter->game_batting_lines.get_as<BASIC_BATTING_STATS>(i));
        const BASIC_BATTING_STATS* season = nullptr;
        for (int32_t i = 0; i < batter->season_batting_lines.get_count(); ++i) {
            const auto* line = batter->season_batting_lines.get_as<BASIC_BATTING_STATS>(i);
            if (line->split_id == STATS_SPLIT_OVERALL) season = line;
        }
        ASSERT_NE(season, nullptr);
        EXPECT_EQ(batter->game_batting_lines.get_count(), 3);
        EXPECT_EQ(season->g, 3);
        EXPECT_EQ(season->g, sum.g);
        EXPECT_EQ(season->gs, sum.gs);
        EXPECT_EQ(season->pa, sum.pa);
        EXPECT_EQ(season->ab, sum.ab);
        EXPECT_EQ(season->h, sum.h);
        EXPECT_EQ(season->hr, sum.hr);
        EXPECT_EQ(season->bb, sum.bb);
    }
    for (PLAYER* pitcher : pitchers) {
        BASIC_PITCHING_STATS sum;
        for (int32_t i = 0; i < pitcher->game_pitching_lines.get_count(); ++i)
            sum.add(*pitcher->game_pitching_lines.get_as<BASIC_PITCHING_STATS>(i));
        const BASIC_PITCHING_STATS* season = pitcher->season_pitching_lines.get_as<BASIC_PITCHING_STATS>(0);
        ASSERT_NE(season, nullptr);
        EXPECT_EQ(season->split_id, STATS_SPLIT_OVERALL);
        EXPECT_EQ(season->ip, 27);
        EXPECT_EQ(season->ipf, 0);
        EXPECT_EQ(season->g, sum.g);
        EXPECT_EQ(season->gs, sum.gs);
        EXPECT_EQ(season->ip, sum.ip);
        EXPECT_EQ(season->bf, sum.bf);
        EXPECT_EQ(season->ha, sum.ha);
        EXPECT_EQ(season->hra, sum.hra);
    }
}

}  // namespace
