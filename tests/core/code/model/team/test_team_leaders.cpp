// The team's season, best-season and career leaders: the playing-time minimums at their edges, the kinds
// of list, the unsorted codes, and the same lists with the player involvement caches and without them.
#include <gtest/gtest.h>

#include <vector>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_involvement.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/team/team_leaders.h"
#include "season_world.h"

namespace {

using season_test::SEASON_RECORDS;

// Each test builds its own world and gets one league and team 1 from it. The helpers below write
// league 1 and team 1 as plain numbers, so they hold only while the league made here is the first
// one and the tests ask about this team.
struct LEADERS_WORLD {
    SEASON_RECORDS records;
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
    LEADERS_WORLD() {
        league = &records.add_league();  // 162 games, season 2030
        records.build_structure(*league, {{2}});
        team = records.team(1);
    }
    // The caches are not part of this struct, so they would outlive it and carry over into the
    // next test. The destructor body runs before the members are destroyed, so they are released
    // while the players still exist.
    ~LEADERS_WORLD() { free_player_involvement_caches(); }
    // Puts the man on team 1 whatever his lines say. The lists are about where the figures were
    // made, which is why the line helpers store a team of their own.
    PLAYER& player(int32_t position) {
        PLAYER& p = records.add_player();
        p.team_id = 1;
        p.league_id = league->league_id;
        p.position = static_cast<uint8_t>(position);
        return p;
    }
    // At-bats are set equal to plate appearances, so there are no walks and the average is simply
    // hits over pa: 160 hits in 503 give 160/503. The games are fixed at 100, which leaves pa as
    // the one measure of playing time a test varies.
    static void bat(PLAYER& p, int32_t team_id, int32_t year, int32_t pa, int32_t hits, int32_t hr = 0) {
        auto* line = new BASIC_BATTING_STATS;
        line->year = static_cast<int16_t>(year);
        line->league_id = 1;
        line->team_id = team_id;
        line->split_id = 1;
        line->g = 100;
        line->pa = static_cast<int16_t>(pa);
        line->ab = static_cast<int16_t>(pa);
        line->h = static_cast<int16_t>(hits);
        line->hr = static_cast<int16_t>(hr);
        p.lists_part().season_batting_lines.add(line);
    }
    // Innings are whole numbers, so a test can sit exactly on a minimum or one inning below it.
    // Games against starts decide who counts as a reliever.
    static void pitch(PLAYER& p, int32_t year, int32_t g, int32_t gs, int32_t ip, int32_t er, int32_t saves = 0) {
        auto* line = new BASIC_PITCHING_STATS;
        line->year = static_cast<int16_t>(year);
        line->league_id = 1;
        line->team_id = 1;
        line->split_id = 1;
        line->g = static_cast<int16_t>(g);
        line->gs = static_cast<int16_t>(gs);
        line->ip = static_cast<int16_t>(ip);
        line->er = static_cast<int16_t>(er);
        line->s = static_cast<int16_t>(saves);
        p.lists_part().season_pitching_lines.add(line);
    }
    static void field(PLAYER& p, int32_t year, int32_t position, int32_t g, int32_t po, int32_t e) {
        auto* line = new BASIC_FIELDING_STATS;
        line->year = static_cast<int16_t>(year);
        line->league_id = 1;
        line->team_id = 1;
        line->position = static_cast<int16_t>(position);
        line->g = static_cast<int16_t>(g);
        line->po = static_cast<int16_t>(po);
        line->e = static_cast<int16_t>(e);
        p.lists_part().season_fielding_lines.add(line);
    }
};

// Keeps the order of the list, so a comparison checks the ranking as well as the membership.
std::vector<int32_t> ids(const PTRARRAY& list) {
    std::vector<int32_t> found;
    for (int32_t i = 0; i < list.get_count(); ++i) found.push_back(list.get_as<PLAYER>(i)->id);
    return found;
}

// Leaves out the amount, so that only whole numbers are compared exactly; the tests check amounts
// separately with a tolerance.
std::vector<std::pair<int32_t, int32_t>> seasons(const std::vector<PLAYER_SEASON_LEADER>& list) {
    std::vector<std::pair<int32_t, int32_t>> found;
    for (const PLAYER_SEASON_LEADER& e : list) found.emplace_back(e.player_id, e.year);
    return found;
}

// The minimum is 3.1 x 162 = 502.2, rounded to 502. The season list takes 502 itself, while the
// best-season list wants more and keeps only the man with 503.
TEST(TeamLeaders, SeasonMinimumIsReachedAtItsEdgeButBestSeasonsNeedMore) {
    LEADERS_WORLD w;
    // round(3.1 x 162) = 502.
    PLAYER& short_of = w.player(6);
    LEADERS_WORLD::bat(short_of, 1, 2029, 501, 200);
    PLAYER& exact = w.player(6);
    LEADERS_WORLD::bat(exact, 1, 2029, 502, 150);
    PLAYER& over = w.player(6);
    LEADERS_WORLD::bat(over, 1, 2029, 503, 160);
    // His 250 hits in 600 would lead every list here, but he made them for team 2. He is on team 1
    // now, so only the team on the line keeps him out.
    PLAYER& elsewhere = w.player(6);
    LEADERS_WORLD::bat(elsewhere, 2, 2029, 600, 250);

    PTRARRAY list(0, 0);
    std::vector<double> figures;
    // The arguments after the code end with the kind and the year. The same list is passed to each
    // call, and the exact comparisons hold only if a build replaces the earlier contents.
    build_team_leader_list(*w.team, list, 526, 0, 0, 2029, &figures);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{over.id, exact.id}));
    EXPECT_NEAR(figures[0], 160.0 / 503, 1e-9);
    // Kind 2 drops the minimum; a count needs none.
    build_team_leader_list(*w.team, list, 526, 0, 2, 2029);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{short_of.id, over.id, exact.id}));
    build_team_leader_list(*w.team, list, 505, 0, 0, 2029);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{short_of.id, over.id, exact.id}));

    std::vector<PLAYER_SEASON_LEADER> best;
    build_team_season_leader_list(*w.team, best, 526);
    EXPECT_EQ(seasons(best), (std::vector<std::pair<int32_t, int32_t>>{{over.id, 2029}}));
    EXPECT_NEAR(best[0].amount, 160.0 / 503, 1e-9);
}

TEST(TeamLeaders, CurrentSeasonMinimumFollowsTheTeamsGames) {
    LEADERS_WORLD w;
    w.team->g = 10;  // round(3.1 x 10) = 31
    PLAYER& enough = w.player(6);
    LEADERS_WORLD::bat(enough, 1, 2030, 31, 9);
    PLAYER& short_of = w.player(6);
    LEADERS_WORLD::bat(short_of, 1, 2030, 30, 15);
    // With 40 plate appearances he is above the minimum of 31 and has the best average, so only
    // his retired flag can drop him from the list for year 0, the running season.
    PLAYER& retired = w.player(6);
    retired.retired = 1;
    LEADERS_WORLD::bat(retired, 1, 2030, 40, 22);
    PTRARRAY list(0, 0);
    build_team_leader_list(*w.team, list, 526, 0, 0, 0);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{enough.id}));
    // The same season asked by its year: the whole schedule and retired players too.
    build_team_leader_list(*w.team, list, 526, 0, 2, 2030);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{retired.id, short_of.id, enough.id}));
}

// Each pair stands at a minimum and one below it. The man left out has the better figures, such as
// 40 earned runs in 161 innings against 70 in 162, so he would come first if the minimum failed.
TEST(TeamLeaders, CareerMinimumsOfATeamWithoutHistory) {
    LEADERS_WORLD w;
    // 162 games, no histories: 502 plate appearances, 162 innings, 27 fielding games.
    PLAYER& batter_in = w.player(6);
    // Neither season reaches 502 alone, but 300 + 202 = 502 does: the career minimum is held
    // against the sum of the seasons.
    LEADERS_WORLD::bat(batter_in, 1, 2028, 300, 80);
    LEADERS_WORLD::bat(batter_in, 1, 2029, 202, 60);
    PLAYER& batter_out = w.player(6);
    LEADERS_WORLD::bat(batter_out, 1, 2029, 501, 200);
    PLAYER& pitcher_in = w.player(1);
    LEADERS_WORLD::pitch(pitcher_in, 2029, 30, 30, 162, 70);
    PLAYER& pitcher_out = w.player(1);
    LEADERS_WORLD::pitch(pitcher_out, 2029, 30, 30, 161, 40);
    PLAYER& fielder_in = w.player(6);
    LEADERS_WORLD::bat(fielder_in, 1, 2029, 10, 1);
    LEADERS_WORLD::field(fielder_in, 2029, 6, 27, 40, 2);
    PLAYER& fielder_out = w.player(6);
    LEADERS_WORLD::bat(fielder_out, 1, 2029, 10, 1);
    LEADERS_WORLD::field(fielder_out, 2029, 6, 26, 40, 0);

    PTRARRAY list(0, 0);
    build_team_career_leader_list(*w.team, list, 526);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{batter_in.id}));
    build_team_career_leader_list(*w.team, list, 634);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{pitcher_in.id}));
    build_team_career_leader_list(*w.team, list, 709);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{fielder_in.id}));
    // Counts need no minimum: every batter, most hits first.
    build_team_career_leader_list(*w.team, list, 505);
    // The hits are 200, 80 + 60 = 140, 1 and 1. The two fielders are level, and the one added
    // first stays ahead.
    EXPECT_EQ(ids(list), (std::vector<int32_t>{batter_out.id, batter_in.id, fielder_in.id, fielder_out.id}));
}

// A man with 5 starts in 10 games is no reliever, one with 4 in 10 is. The earned run averages
// over 60 innings are 3.00 for the starter, 1.50 for the swingman and 2.25 for the closer, which
// gives the orders expected below.
TEST(TeamLeaders, RelieversKindAndUnsortedCodes) {
    LEADERS_WORLD w;
    PLAYER& starter = w.player(1);
    LEADERS_WORLD::pitch(starter, 2029, 10, 5, 60, 20, 0);  // half his games started
    PLAYER& swingman = w.player(1);
    LEADERS_WORLD::pitch(swingman, 2029, 10, 4, 60, 10, 1);
    PLAYER& closer = w.player(1);
    LEADERS_WORLD::pitch(closer, 2029, 60, 0, 60, 15, 30);
    PTRARRAY list(0, 0);
    build_team_leader_list(*w.team, list, 607, 0, 1, 2029);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{closer.id, swingman.id}));
    // ERA of relievers: a third of the innings minimum (round(0.33 x 162) = 53), lowest first.
    build_team_leader_list(*w.team, list, 634, 0, 1, 2029);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{swingman.id, closer.id}));
    // Kind 3: everybody.
    build_team_leader_list(*w.team, list, 634, 0, 3, 2029);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{swingman.id, closer.id, starter.id}));

    // 523 names no figure: the players stay in the database's order.
    PLAYER& a = w.player(6);
    LEADERS_WORLD::bat(a, 1, 2029, 100, 10, 1);
    PLAYER& b = w.player(6);
    LEADERS_WORLD::bat(b, 1, 2029, 100, 30, 9);
    build_team_leader_list(*w.team, list, 523, 0, 0, 2029);
    // The second man has more hits and home runs, so any sorting would put him first, as code 511
    // does just after.
    EXPECT_EQ(ids(list), (std::vector<int32_t>{a.id, b.id}));
    build_team_leader_list(*w.team, list, 511, 0, 0, 2029);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{b.id, a.id}));
    std::vector<PLAYER_SEASON_LEADER> best;
    build_team_season_leader_list(*w.team, best, 523);
    EXPECT_EQ(seasons(best), (std::vector<std::pair<int32_t, int32_t>>{{a.id, 2029}, {b.id, 2029}}));
    build_team_season_leader_list(*w.team, best, 709);
    // No player in this world has a fielding line. The vector still held two entries from the call
    // before, so this also shows that a build empties it.
    EXPECT_TRUE(best.empty());
}

// Builds every list twice from the same data, first without the caches and then with them. No
// expected order is written down, so the data has to be varied enough for a difference to show.
TEST(TeamLeaders, ListsAreTheSameWithTheCaches) {
    LEADERS_WORLD w;
    for (int32_t i = 0; i < 12; ++i) {
        PLAYER& p = w.player(i % 3 == 0 ? 1 : 6);
        // Players 3, 7 and 11 now belong to team 2 but keep their lines with team 1, so the
        // present roster alone would miss them.
        if (i % 4 == 3) p.team_id = 2;  // moved on
        for (int32_t year = 2027; year <= 2030; ++year) {
            // Leaves gaps of one or two seasons in each career: player 1 has no lines for 2027 and
            // 2030, player 2 none for 2029.
            if ((i + year) % 3 == 0) continue;
            if (p.position == 1) {
                // Even numbers never start and odd ones start 15 of 23 or 29 games, so the
                // relievers' kind has men to take and to refuse.
                LEADERS_WORLD::pitch(p, year, 20 + i, i % 2 == 0 ? 0 : 15, 40 + 9 * i, 10 + i);
            } else {
                // Some seasons are split between teams: in 2029 player 1 bats for team 2, since 1
                // + 2029 divides by 5, yet fields for team 1.
                LEADERS_WORLD::bat(p, (i + year) % 5 == 0 ? 2 : 1, year, 300 + 20 * i, 80 + (i * 7) % 40, i % 5);
                LEADERS_WORLD::field(p, year, 6, 80 + i, 100 + i, i % 4);
            }
        }
    }
    w.team->g = 40;
    struct LISTS {
        std::vector<std::vector<int32_t>> players;
        std::vector<std::vector<std::pair<int32_t, int32_t>>> seasons;
        bool operator==(const LISTS&) const = default;
    };
    // Each code adds 12 lists, three years by four kinds, and then its career list, 13 in all. A
    // failing index can be traced back: 30 is 2 x 13 + 4, so code 607, year 2027, kind 0.
    const auto build = [&w] {
        LISTS lists;
        PTRARRAY list(0, 0);
        for (const int32_t code : {505, 526, 607, 634, 709, 523}) {
            for (const int32_t year : {0, 2027, 2029}) {
                for (const int32_t kind : {0, 1, 2, 3}) {
                    build_team_leader_list(*w.team, list, code, 0, kind, year);
                    lists.players.push_back(ids(list));
                }
            }
            build_team_career_leader_list(*w.team, list, code);
            lists.players.push_back(ids(list));
            std::vector<PLAYER_SEASON_LEADER> best;
            build_team_season_leader_list(*w.team, best, code);
            lists.seasons.push_back(seasons(best));
        }
        return lists;
    };
    // This has to run before the caches exist, or both passes would use them and the comparison
    // would prove nothing.
    const LISTS scanned = build();
    ASSERT_TRUE(create_player_involvement_caches());
    const LISTS cached = build();
    // Stops the test on unequal sizes, because the loop below indexes both vectors by the size of
    // one.
    ASSERT_EQ(cached.players.size(), scanned.players.size());
    for (size_t i = 0; i < cached.players.size(); ++i) EXPECT_EQ(cached.players[i], scanned.players[i]) << i;
    EXPECT_EQ(cached.seasons, scanned.seasons);
}

}  // namespace
