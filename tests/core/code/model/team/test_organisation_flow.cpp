// End to end over two organisations with affiliates: a sequence of signings and moves keeps the lists and
// the players' ids in step; a scripted game leaves season lines equal to the sum of its game lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/stats/game_bookkeeping.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "mytools/enum_codes.h"
#include "record_world.h"
#include "roster_world.h"
#include "stored_bytes.h"
#include "zirk/game_random.h"

namespace {

using record_world::RECORD_WORLD;

// The invariants of the lists and of the players' ids.
void check_invariants(const RECORD_WORLD& world) {
    const auto team = [&](int32_t id) { return world.team(id); };
    const PTRARRAY& teams = *world.teams();
    for (int32_t t = 0; t < teams.get_count(); ++t) {
        const TEAM& team_record = *teams.get_as<TEAM>(t);
        // A team without a parent is its own organisation. With parent 3 and affiliate 8, the
        // players on both rosters must carry organisation 3.
        const int32_t organization =
            team_record.parent_team_id > 0 ? team_record.parent_team_id : team_record.team_id;
        // The set of seen ids starts afresh for each list: a player may stand on the roster and
        // the active roster at once, but not twice on either.
        for (const int32_t(*list)[TEAM_ROSTER_SLOTS] :
             {&team_record.roster, &team_record.active_roster, &team_record.secondary_roster,
              &team_record.disabled_list}) {
            std::set<int32_t> seen;
            for (int32_t id : *list) {
                // Zero marks an empty slot. Slots are skipped one by one rather than ending the
                // walk, so gaps inside a list are allowed.
                if (id == 0) continue;
                EXPECT_TRUE(seen.insert(id).second)
                    << "id " << id << " twice on a list of team " << team_record.team_id;
            }
        }
        // The active list is a subset of the same team's roster, and so is the disabled list
        // below.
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
        // The 40-man list differs from the other two: its players may be on an affiliate's roster.
        // So the organisation is compared, and the roster looked at is that of the player's own
        // team, not of the team holding the list.
        for (int32_t id : team_record.secondary_roster) {
            if (id == 0) continue;
            const PLAYER* player = world.player(id);
            // A failed ASSERT returns from this function alone, before the null pointer is used.
            // The caller runs on, which is why the tests ask HasFailure afterwards.
            ASSERT_NE(player, nullptr);
            EXPECT_EQ(player->organization_id, organization)
                << "40-man " << id << " outside the organisation";
            EXPECT_TRUE(team(player->team_id)->is_on_roster(id)) << "40-man " << id;
        }
        for (int32_t id : team_record.roster) {
            if (id == 0) continue;
            const PLAYER* player = world.player(id);
            ASSERT_NE(player, nullptr);
            // The roster is taken as the truth here, and the player's three ids must follow it. A
            // move that changes the list but leaves one id behind shows up at this point.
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
            // The map keeps the first roster that named the id, so emplace fails on the second.
            // The checks above work team by team and would miss an id left behind on another
            // team's list.
            EXPECT_TRUE(roster_of.emplace(id, t).second) << "player " << id << " on two rosters";
        }
    }
}

// Two organisations in one major league, each with a level 2 and a level 4 affiliate; the
// affiliates of both share the same two minor leagues. The fixture keeps plain pointers to the
// league and the parents while more records are added, so the world must not move its records.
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
                // The link is written on both sides: the invariants find the organisation through
                // the affiliate's parent id, while the moves pick their target from the parent's
                // affiliate slots. Slot 0 is the level 2 team, slot 1 the level 4 team.
                parent.affiliates[a] = affiliate.team_id;
            }
        }
    }
    TEAM* team(int32_t id) const { return world.team(id); }

    // The leading :: is needed because the member's name hides the free function of the same name.
    void check_invariants() const { ::check_invariants(world); }

    RECORD_WORLD world;
    LEAGUE* major = nullptr;
    TEAM* parents[2] = {};
};

TEST_F(ORGANISATIONS, MovesKeepListsAndIdsInStep) {
    // A fixed seed makes the step named in a failure come out the same on the next run.
    zirk_srand(42);
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < 80; ++i) {
        PLAYER& player = world.add_player();
        // Cycles through positions 1 to 9, so both organisations receive players of every
        // position.
        player.position = static_cast<uint8_t>(i % 9 + 1);
        player.role = player.position == POSITION_PITCHER ? PITCHER_ROLE_STARTER : 0;
        player.free_agent = 1;
        player.age = static_cast<int16_t>(20 + i % 15);
        // Every third player, 27 of the 80, has a contract that is not a major league one, so the
        // moves meet both kinds.
        player.contract.is_major = i % 3 == 0 ? 0 : 1;
        player.contract.years = 1;
        player.contract.salary[0] = 1000;
        players.push_back(&player);
    }
    // Signings into both organisations, some to the active roster.
    for (size_t i = 0; i < players.size(); ++i) {
        TEAM& parent = *parents[i % 2];
        // Even indexes go to the first organisation and odd ones to the second, 40 each. The flag
        // i % 4 == 1 is true for odd indexes alone (1, 5, 9 and so on), so all 20 signings that
        // ask for the active roster are in the second.
        ASSERT_TRUE(parent.add_player(players[i], nullptr, 0, i % 4 == 1, false, false));
    }
    check_invariants();
    // Random moves: promotions, demotions, active, 40-man and reserve rosters.
    for (int32_t step = 0; step < 400; ++step) {
        PLAYER& player = *players[static_cast<size_t>(zirk_rand() % static_cast<int32_t>(players.size()))];
        TEAM* current = team(player.team_id);
        ASSERT_NE(current, nullptr);
        // Most moves are made through the top team, wherever the player is now; a player on an
        // affiliate is traced back to it by the parent id.
        TEAM* parent = current->parent_team_id > 0 ? team(current->parent_team_id) : current;
        const int32_t choice = zirk_rand() % 6;
        // The target matters for choices 0 and 1, which name one of the two affiliates. The extra
        // number is drawn for those two alone, so the count of draws differs from step to step.
        const int32_t target = choice < 2 ? parent->affiliates[zirk_rand() % 2] : parent->team_id;
        // The moves are not chosen to make sense: a player may be demoted to the team he is on, or
        // promoted to a lower one. The invariants have to hold whether a move is carried out or
        // refused, so no result is checked.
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
                // A call-up to the top team, left out when the player is already there.
                if (current != parent) parent->promote_player(player, parent->team_id);
                break;
        }
        check_invariants();
        // Stops at the first step that breaks an invariant; later steps would work on lists
        // already out of step and bury the cause.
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
            // The team id is set directly and no roster is filled. This test looks at stat lines,
            // so the list invariants are not checked here.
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
        // Each game has its own id, and from that come the three game lines per batter expected at
        // the end.
        const GAME_STATS_CONTEXT game = GAME_STATS_CONTEXT::for_game(game_id, GT_REGULAR, major->league_id);
        for (int32_t side = 0; side < 2; ++side) {
            // The batting side faces the other side's pitcher: side 0 bats with indexes 0 to 8
            // against pitcher 1, side 1 with 9 to 17 against pitcher 0.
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
            // The half ends by outs, not by plate appearances, so the number of batters varies
            // with the draws while each pitcher gets exactly 27 outs a game.
            while (outs < 27) {
                PLAYER& batter = *batters[static_cast<size_t>(side * 9 + spot)];
                // Advanced before the result is known, since every plate appearance uses up a turn
                // whatever comes of it; after spot 8 the order returns to 0.
                spot = (spot + 1) % 9;
                batter.live_part().facing_pitcher = &pitcher;
                // Both lines describe this one plate appearance and start empty, so what is added
                // below is a difference and not a running total.
                BASIC_BATTING_STATS batting;
                BASIC_PITCHING_STATS pitching;
                batting.pa = 1;
                pitching.bf = 1;
                // Of the ten values, 0 to 2 are hits (0 also a home run), 3 is a walk without an
                // at-bat, and 4 to 9 are outs.
                const int32_t result = zirk_rand() % 10;
                if (result < 3) {
                    batting.ab = batting.h = 1;
                    pitching.ab = pitching.ha = 1;
                    if (result == 0) batting.hr = pitching.hra = 1;
                } else if (result == 3) {
                    batting.bb = pitching.bb = 1;
                } else {
                    batting.ab = pitching.ab = 1;
                    // One out is a third of an inning. The season check relies on three of them
                    // being carried into a whole inning.
                    pitching.ipf = 1;
                    ++outs;
                }
                batter.add_batting_to_lines(batting, game);
                batter.add_batter_vs_pitcher(
                    pitcher.id, result < 3 ? AT_BAT_RESULT_SINGLE : AT_BAT_RESULT_FLY_OUT, false);
                pitcher.add_pitching_to_lines(pitching, game, batter.bats == HANDEDNESS_LEFT);
            }
            // Batters and pitcher leave after the last plate appearance of the half, when all
            // their lines for this game have been added.
            for (int32_t b = 0; b < 9; ++b) batters[static_cast<size_t>(side * 9 + b)]->end_game();
            pitcher.end_game();
        }
    }
    for (PLAYER* batter : batters) {
        BASIC_BATTING_STATS sum;
        for (int32_t i = 0; i < batter->lists().game_batting_lines.get_count(); ++i)
            sum.add(*batter->lists().game_batting_lines.get_as<BASIC_BATTING_STATS>(i));
        // A player may have several season lines, one for each split. The overall one is looked up
        // by its split id, since a narrower split would not match the sum of the games.
        const BASIC_BATTING_STATS* season = nullptr;
        for (int32_t i = 0; i < batter->lists().season_batting_lines.get_count(); ++i) {
            const auto* line = batter->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(i);
            if (line->split_id == STATS_SPLIT_OVERALL) season = line;
        }
        // Stops the test before the comparisons read through a null pointer when no overall line
        // was made.
        ASSERT_NE(season, nullptr);
        EXPECT_EQ(batter->lists().game_batting_lines.get_count(), 3);
        EXPECT_EQ(season->g, 3);
        // Compared with the fixed count above as well as with the sum: two empty sets of lines
        // would agree with each other and prove nothing.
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
        for (int32_t i = 0; i < pitcher->lists().game_pitching_lines.get_count(); ++i)
            sum.add(*pitcher->lists().game_pitching_lines.get_as<BASIC_PITCHING_STATS>(i));
        // Here the overall line is expected to come first in the list, and its split id is checked
        // below instead of being searched for.
        const BASIC_PITCHING_STATS* season =
            pitcher->lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(0);
        ASSERT_NE(season, nullptr);
        EXPECT_EQ(season->split_id, STATS_SPLIT_OVERALL);
        // Three games of 27 outs are 81 thirds, which make 27 whole innings with no third left
        // over.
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

// --- A month of the daily roster routine --------------------------------------------------------

constexpr int32_t MINIMUM_SALARY = 400000;
// Serves two checks: a parent must have exactly this many active players, an affiliate no more
// than this.
constexpr int32_t ACTIVE_PLACES = 25;

// Zero is refused before the search; an empty slot would match it, and an unfilled depth chart or
// rotation place would pass as a player on the list.
bool holds(const int32_t (&list)[TEAM_ROSTER_SLOTS], int32_t id) {
    return id != 0 && std::find(std::begin(list), std::end(list), id) != std::end(list);
}

// Counts filled slots, not different players; duplicates are caught by the invariants, which
// check_legal runs first.
int32_t count_ids(const int32_t (&list)[TEAM_ROSTER_SLOTS]) {
    return static_cast<int32_t>(std::count_if(std::begin(list), std::end(list), [](int32_t id) { return id != 0; }));
}

// What a legal organisation is after the routine: the lists in step, a full active roster paid at least the
// minimum, at most 40 on the 40-man roster, every affiliate within its limit, and complete depth charts,
// lineups and rotation of players on the active roster.
void check_legal(const RECORD_WORLD& world, const std::vector<TEAM*>& parents) {
    check_invariants(world);
    for (const TEAM* parent : parents) {
        SCOPED_TRACE("organisation " + std::to_string(parent->team_id));
        EXPECT_EQ(count_ids(parent->active_roster), ACTIVE_PLACES);
        EXPECT_LE(count_ids(parent->secondary_roster), 40);
        for (int32_t id : parent->active_roster) {
            if (id == 0) continue;
            const PLAYER& p = *world.player(id);
            EXPECT_EQ(p.contract.is_major, 1) << id;
            // The salary is read for the contract's current year, so a contract past its first
            // year is judged on what it pays now.
            EXPECT_GE(p.contract.salary[p.contract.current_year], MINIMUM_SALARY) << id;
        }
        for (int32_t c = 0; c < TEAM_LINEUPS; ++c) {
            // Lineup contexts 0 and 1 are played without a designated hitter, the later ones with
            // one. That decides both the last position checked and the number of batters.
            const bool dh = c >= 2;
            for (int32_t q = POSITION_CATCHER; q <= (dh ? POSITION_DESIGNATED_HITTER : POSITION_RIGHT_FIELD); ++q)
                EXPECT_TRUE(holds(parent->active_roster, parent->depth_charts[c][q].starter_id)) << c << " " << q;
            std::set<int32_t> batters;
            for (const LINEUP_SLOT& slot : parent->lineups[c]) {
                if (slot.player_id == 0) continue;
                EXPECT_TRUE(holds(parent->active_roster, slot.player_id)) << c;
                batters.insert(slot.player_id);
            }
            // The set drops repeats, so a player listed twice makes the count fall short. Without
            // the designated hitter exactly eight ids are expected: a ninth in the lineup would
            // fail as well.
            EXPECT_EQ(batters.size(), dh ? 9u : 8u) << "context " << c;
        }
        // Only the first five rotation places are required to be filled.
        for (int32_t s = 0; s < 5; ++s) EXPECT_TRUE(holds(parent->active_roster, parent->rotation[s])) << s;
        for (int32_t id : parent->affiliates) {
            const TEAM* affiliate = id != 0 ? world.team(id) : nullptr;
            // An affiliate slot may be empty or name a team that is not found; either is passed
            // over.
            if (affiliate != nullptr) {
                EXPECT_LE(count_ids(affiliate->active_roster), ACTIVE_PLACES) << id;
            }
        }
    }
}

// Four organisations with Triple A, Double A and Single A affiliates (two players more than their places
// each) in June: the routine's first full pass, then thirty days on which the test injures one active
// player of every organisation (for 3 to 75 days) and heals the injured. Returns every team's and
// player's stored form after the month.
std::vector<std::string> month_of_routine(int32_t seed, int32_t* most_disabled, int32_t* released) {
    RECORD_WORLD world;
    world.calendar.current_date.set_date(6, 2010, 1);
    const roster_world::ORGANISATIONS made = roster_world::build_organisations(world, 4, 3, 27, seed);
    LEAGUE& major = *made.major;
    major.rules_financials = 1;
    major.rules_minimum_salary = MINIMUM_SALARY;
    major.rules_schedule_games_per_team = 162;
    major.start_date.set_date(4, 2010, 5);
    // Starts the month's draws from a known state whatever ran before, which the comparison of two
    // runs in one process depends on.
    zirk_srand(static_cast<uint32_t>(seed));

    for (TEAM* parent : made.parents) parent->manage_roster_ai(false, false, false);
    check_legal(world, made.parents);
    static const int16_t INJURY_DAYS[] = {3, 10, 20, 75};
    // A failure ends the month early, since further days would run the routine on an organisation
    // already known to be broken.
    for (int32_t day = 0; day < 30 && !::testing::Test::HasFailure(); ++day) {
        world.calendar.current_date.add_days(1);
        const PTRARRAY& players = *world.players();
        for (int32_t i = 0; i < players.get_count(); ++i) {
            PLAYER& p = *players.get_as<PLAYER>(i);
            // Counted down before the test for injury, so the count goes on running for a player
            // who has healed in the meantime.
            if (p.injury_dl_left > 0) --p.injury_dl_left;
            if (p.injury_is_injured == 0) continue;
            // An injury of 3 days dealt today is at 2 tomorrow, 1 the day after and healed on the
            // third day. Healing comes before the new injuries and the routine, so the routine
            // sees the state of the current day.
            if (--p.injury_left <= 0) {
                p.injury_left = 0;
                p.injury_is_injured = 0;
                p.injury_dtd_injury = 0;
            }
        }
        for (TEAM* parent : made.parents) {
            // The filled slots are gathered first so that the draw cannot land on a gap. An empty
            // list is skipped, as the remainder by its size would divide by zero.
            std::vector<int32_t> active;
            for (int32_t id : parent->active_roster)
                if (id != 0) active.push_back(id);
            if (active.empty()) continue;
            PLAYER& hurt = *world.player(active[static_cast<size_t>(zirk_rand()) % active.size()]);
            // The player drawn may still be hurt from an earlier day; the new length then replaces
            // what was left of the old one.
            hurt.injury_is_injured = 1;
            hurt.injury_left = INJURY_DAYS[zirk_rand() % 4];
            // The flag goes with the 3 day injuries alone; those of 10, 20 and 75 days clear it.
            hurt.injury_dtd_injury = hurt.injury_left == 3 ? 1 : 0;
        }
        // Runs after every organisation has its injury for the day, so no parent's routine works
        // on a half-prepared day.
        for (TEAM* parent : made.parents) parent->manage_roster_ai(true, false, false);
        check_legal(world, made.parents);
        // Raises the caller's value and does not reset it, so the caller has to start it at zero.
        // The released count further down is added to in the same way.
        for (const TEAM* parent : made.parents) *most_disabled = std::max(*most_disabled, count_ids(parent->disabled_list));
    }

    std::vector<std::string> stored;
    const PTRARRAY& teams = *world.teams();
    // Teams by index, then players by index: the fixed order lets two runs be compared entry by
    // entry.
    for (int32_t t = 0; t < teams.get_count(); ++t) stored.push_back(test_support::written(*teams.get_as<TEAM>(t)));
    const PTRARRAY& players = *world.players();
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PLAYER& p = *players.get_as<PLAYER>(i);
        *released += p.free_agent != 0 ? 1 : 0;
        stored.push_back(test_support::written(p));
    }
    return stored;
}

// The same month is played twice from one seed, each time in a world of its own. Equal stored
// forms show that the routine depends on nothing the first run left behind.
TEST(ROSTER_ROUTINE, AMonthOfInjuriesKeepsEveryOrganisationLegalAndRepeats) {
    int32_t most_disabled = 0;
    int32_t released = 0;
    const std::vector<std::string> first = month_of_routine(5, &most_disabled, &released);
    // Also sees failures recorded inside the helper, so a broken month is not played again for
    // comparison.
    ASSERT_FALSE(HasFailure());
    // The month put players on the disabled lists (and others up in their place), and the spread over the
    // affiliates released whom no level took.
    EXPECT_GT(most_disabled, 2);
    EXPECT_GT(released, 0);
    int32_t ignored = 0;
    // Both counters of the second run go into one variable, as neither is looked at.
    EXPECT_EQ(first, month_of_routine(5, &ignored, &ignored));
}

// A major league of 26 places over minor leagues that set no limit of their own: the distribution fills an
// affiliate on 25 places, ten of them pitchers, and the daily look at the market judges him on as many. Judged
// on the major league's 26, an affiliate so filled was short of pitchers every day, signed one, and had the
// lowest level release one.
TEST(ROSTER_ROUTINE, AnAffiliateOfAMajorLeagueOfMorePlacesIsJudgedOnItsOwnTwentyFive) {
    RECORD_WORLD world;
    world.calendar.current_date.set_date(6, 2010, 1);
    const roster_world::ORGANISATIONS made = roster_world::build_organisations(world, 1, 2, 25, 7);
    made.major->rules_active_roster_limit = 26;
    for (LEAGUE* minor : made.minors) minor->rules_active_roster_limit = 0;
    for (int32_t code = 0; code < LEAGUE_RATING_LEVEL_GROUPS; ++code) made.major->position_rating_levels[0][code] = 1000;
    TEAM& parent = *made.parents[0];
    parent.prevent_any_moves = 1;  // the organisation is not spread again: the affiliate is judged as he stands
    TEAM& affiliate = *world.team(parent.affiliates[0]);
    // Ten pitchers and fifteen fielders, five of the pitchers starters.
    int32_t pitchers = 0;
    for (int32_t id : affiliate.roster) {
        if (id == 0) continue;
        PLAYER& p = *world.player(id);
        if (p.position != POSITION_PITCHER) continue;
        // The count goes on past ten, so with 12 pitchers the last two become fielders and ten
        // remain. The first five get the stamina of starters; the sixth to tenth stay as they were
        // built.
        if (++pitchers > 10) {
            p.position = POSITION_LEFT_FIELD;
            p.ratings.fielding_experience[POSITION_LEFT_FIELD] = 200;
        } else if (pitchers <= 5) {
            p.ratings.true_ratings.pitching_ratings_misc.stamina = 120;
        }
    }
    // Guards the setup: 12 pitchers found means two were turned into fielders, which leaves 10
    // pitchers and 15 fielders on a roster of 25. Another number from the builder would make the
    // checks below test something else.
    ASSERT_EQ(pitchers, 12);
    PLAYER& free_agent = world.add_player();
    free_agent.free_agent = 1;
    free_agent.age = 22;
    free_agent.position = POSITION_PITCHER;
    free_agent.values.overall_value = free_agent.values.pitching_value = 450;
    free_agent.values.talent_value = free_agent.values.pitching_value_talent = 1500;
    // A free agent has to be both flagged and on the league's list. The signing at the end shows
    // that he can be had, so the refusal before it is not for want of a candidate.
    made.major->free_agent_list.add(&free_agent);

    zirk_srand(7);
    // With ten pitchers on 25 places nothing is lacking, so nobody is signed and the free agent
    // keeps his flag.
    EXPECT_FALSE(affiliate.sign_free_agents_ai());
    EXPECT_EQ(free_agent.free_agent, 1);
    // One pitcher fewer is short-handed on 25 places too.
    for (int32_t id : affiliate.roster) {
        if (id != 0 && world.player(id)->position == POSITION_PITCHER) {
            // Turns the first pitcher found into a fielder and stops. The roster keeps its size
            // but has nine pitchers, four of them starters, so the need for a pitcher is all that
            // has changed since the refusal.
            world.player(id)->position = POSITION_RIGHT_FIELD;
            break;
        }
    }
    EXPECT_TRUE(affiliate.sign_free_agents_ai());
    EXPECT_EQ(free_agent.free_agent, 0);
    EXPECT_EQ(free_agent.team_id, affiliate.team_id);
    // The signing has to leave the new player's team, league and organisation ids in step with the
    // affiliate's roster, as any other move does.
    check_invariants(world);
}

}  // namespace
