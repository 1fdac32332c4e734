// The league's history leaderboards: the single-season and career minimums at their edges, a season for
// two teams as one entry, the team seasons without a value, and the same boards with the player
// involvement caches and without them.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "model/league/history_leaderboards.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/player/player_involvement.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "season_world.h"

namespace {

using season_test::SEASON_RECORDS;

// Two leagues share one set of records: teams 1 and 2 belong to the league the boards are built
// for, team 3 to the other one. Team 3 lines and seasons are there to be filtered out.
struct HISTORY_WORLD {
    SEASON_RECORDS records;
    LEAGUE* league = nullptr;
    HISTORY_WORLD() {
        league = &records.add_league();  // 162 games
        records.build_structure(*league, {{2}});
        LEAGUE& other = records.add_league("Other");
        records.build_structure(other, {{1}});  // team 3
    }
    // The caches are created by a call that takes no world, so they would outlast this one.
    // Freeing them here runs before records is destroyed and keeps a later test from starting with
    // them.
    ~HISTORY_WORLD() { free_player_involvement_caches(); }
    // Only the number of histories matters to the career minimums, so the entries stay blank.
    // Earlier ones are deleted first, which makes the count exactly the argument.
    void set_history(int32_t seasons) {
        ptrarray_delete_all<LEAGUE_HISTORY>(league->histories);
        for (int32_t i = 0; i < seasons; ++i) league->histories.add(new LEAGUE_HISTORY);
    }
    PLAYER& batter(int32_t year, int32_t pa, int32_t hits, int32_t team_id = 1) {
        PLAYER& p = records.add_player();
        p.position = 6;
        bat(p, year, pa, hits, team_id);
        return p;
    }
    // At-bats equal plate appearances, so a batting average is simply hits / pa. The league
    // follows from the team, and a second call for the same year makes a season split between
    // teams.
    static void bat(PLAYER& p, int32_t year, int32_t pa, int32_t hits, int32_t team_id = 1) {
        auto* line = new BASIC_BATTING_STATS;
        line->year = static_cast<int16_t>(year);
        line->league_id = team_id == 3 ? 2 : 1;
        line->team_id = team_id;
        line->split_id = 1;
        line->g = 100;
        line->pa = static_cast<int16_t>(pa);
        line->ab = static_cast<int16_t>(pa);
        line->h = static_cast<int16_t>(hits);
        p.lists_part().season_batting_lines.add(line);
    }
    // ip holds whole innings and ipf the extra outs, so 161 and 2 is one out short of 162.
    PLAYER& pitcher(int32_t year, int32_t ip, int32_t ipf, int32_t er, int32_t wins) {
        PLAYER& p = records.add_player();
        p.position = 1;
        auto* line = new BASIC_PITCHING_STATS;
        line->year = static_cast<int16_t>(year);
        line->league_id = 1;
        line->team_id = 1;
        line->split_id = 1;
        line->g = 30;
        line->ip = static_cast<int16_t>(ip);
        line->ipf = static_cast<int16_t>(ipf);
        line->er = static_cast<int16_t>(er);
        line->w = static_cast<int16_t>(wins);
        p.lists_part().season_pitching_lines.add(line);
        return p;
    }
};

// Keeps the board's order, so comparing the result checks the ranking as well as who is listed.
std::vector<int32_t> ids(const std::vector<PLAYER_SEASON_LEADER>& list) {
    std::vector<int32_t> found;
    for (const PLAYER_SEASON_LEADER& e : list) found.push_back(e.player_id);
    return found;
}

std::vector<int32_t> ids(const PTRARRAY& list) {
    std::vector<int32_t> found;
    for (int32_t i = 0; i < list.get_count(); ++i) found.push_back(list.get_as<PLAYER>(i)->id);
    return found;
}

TEST(HistoryLeaderboards, SingleSeasonMinimumsAndOneEntryPerSeason) {
    HISTORY_WORLD w;
    // Rates need more than round(162 x 3.1) = 502 plate appearances, counts more than 324.
    const int32_t at_rate_edge = w.batter(2029, 502, 200).id;
    const int32_t over_rate_edge = w.batter(2029, 503, 150).id;
    // These 120 hits would rank between 150 and 90 on the hits board, so letting 324 through would
    // show.
    const int32_t at_count_edge = w.batter(2029, 324, 120).id;
    const int32_t over_count_edge = w.batter(2029, 325, 90).id;
    // Two teams in 2028: 300 + 300 in one entry; the other league's line does not count.
    PLAYER& traded = w.batter(2028, 300, 100, 1);
    HISTORY_WORLD::bat(traded, 2028, 300, 80, 2);
    HISTORY_WORLD::bat(traded, 2028, 300, 150, 3);

    std::vector<PLAYER_SEASON_LEADER> list;
    // The traded season passes only as a sum, since neither 300 alone exceeds 502. (100 + 80) /
    // 600 = .300 beats 150 / 503 = .298; with the other league's line it would be 330 / 900 =
    // .367.
    build_single_season_leaders(*w.league, list, 526, 0);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{traded.id, over_rate_edge}));
    EXPECT_EQ(list[0].year, 2028);
    EXPECT_NEAR(list[0].amount, 0.3, 1e-9);
    EXPECT_EQ(list[0].sub_league_id, 255);
    // The same list is passed again, and the exact comparison holds only if the builder replaces
    // the old entries.
    build_single_season_leaders(*w.league, list, 505, 0);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{at_rate_edge, traded.id, over_rate_edge, over_count_edge}));
    (void)at_count_edge;

    // ERA needs 162 innings; wins more than round(162 x 0.25) = 41.
    const int32_t full = w.pitcher(2029, 162, 0, 60, 12).id;
    // The better ERA, 30 earned runs against 60, misses the board for want of one out.
    const int32_t short_of_full = w.pitcher(2029, 161, 2, 30, 15).id;
    // Exactly 41 innings is not enough. With 9 wins this pitcher would otherwise stand third,
    // ahead of just_over.
    w.pitcher(2029, 41, 0, 10, 9);
    const int32_t just_over = w.pitcher(2029, 41, 1, 10, 5).id;
    build_single_season_leaders(*w.league, list, 634, 0);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{full}));
    build_single_season_leaders(*w.league, list, 603, 0);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{short_of_full, full, just_over}));
    // 612's figure is the innings and a tenth per out.
    build_single_season_leaders(*w.league, list, 612, 0);
    // Stops the test on a short list, because the lines below index into it.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_NEAR(list[1].amount, 161.2, 1e-9);
    EXPECT_NEAR(list[2].amount, 41.1, 1e-9);
}

TEST(HistoryLeaderboards, CareerMinimumGrowsWithHistoryUpToTheCap) {
    struct CASE {
        int32_t seasons;
        int32_t needed;
    };
    // No history: one season's 502. Ten: (11 x 162) / 4 = 445, x 3.1 = 1379.5. From 23 on, 3000.
    for (const CASE c : {CASE{0, 502}, CASE{10, 1380}, CASE{22, 2886}, CASE{23, 3000}, CASE{40, 3000}}) {
        HISTORY_WORLD w;
        w.set_history(c.seasons);
        // Spreads the total over seasons of at most 600, so the minimum has to be tested on the
        // sum: 1380 becomes 600, 600 and 180. The line for 2000 adds nothing.
        const auto career = [&w](int32_t pa) {
            PLAYER& p = w.batter(2000, 0, 0);
            for (int32_t left = pa, year = 2001; left > 0; left -= 600, ++year)
                HISTORY_WORLD::bat(p, year, std::min(left, 600), std::min(left, 600) / 4);
            return p.id;
        };
        const int32_t short_of = career(c.needed - 1);
        const int32_t enough = career(c.needed);
        PTRARRAY list(0, 0);
        build_career_leaders(*w.league, list, 527, 0);
        EXPECT_EQ(ids(list), (std::vector<int32_t>{enough})) << c.seasons;
        // 503 lists both careers, so the minimum that drops short_of from 527 does not apply to
        // it.
        build_career_leaders(*w.league, list, 503, 0);
        EXPECT_EQ(ids(list), (std::vector<int32_t>{enough, short_of})) << c.seasons;
    }
    // Pitchers: max(162, min(1000, (H + 1) x 162 / 4)); 10 seasons: 445 innings.
    HISTORY_WORLD w;
    w.set_history(10);
    PLAYER& in = w.pitcher(2020, 445, 0, 100, 30);
    // One out short of 445, yet better in both ERA and wins: absent from 634, first on 603.
    PLAYER& out = w.pitcher(2020, 444, 2, 50, 40);
    PTRARRAY list(0, 0);
    build_career_leaders(*w.league, list, 634, 0);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{in.id}));
    build_career_leaders(*w.league, list, 603, 0);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{out.id, in.id}));
}

TEST(HistoryLeaderboards, EqualCareerFiguresAreOrderedByName) {
    HISTORY_WORLD w;
    struct ROW {
        const char* first;
        const char* last;
        int32_t hits;
    };
    // Created in the reverse of the expected order, so a tie broken by creation would fail.
    // Moore's 160 hits come first despite the name; the ties then go by last name and by first
    // name within Adams.
    const ROW rows[] = {{"Ana", "Zeller", 150}, {"Ben", "Adams", 150}, {"Al", "Adams", 150}, {"Cy", "Moore", 160}};
    // Sized once, because the players keep pointers to the elements and growth could move them.
    std::vector<PERSON_NAME> names(2 * std::size(rows));
    std::vector<int32_t> player_ids;
    for (size_t i = 0; i < std::size(rows); ++i) {
        PLAYER& p = w.batter(2000, 600, rows[i].hits);
        names[2 * i].name = rows[i].first;
        names[2 * i + 1].name = rows[i].last;
        p.first_name = &names[2 * i];
        p.last_name = &names[2 * i + 1];
        player_ids.push_back(p.id);
    }
    PTRARRAY list(0, 0);
    build_career_leaders(*w.league, list, 505, 0);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{player_ids[3], player_ids[2], player_ids[1], player_ids[0]}));
}

TEST(HistoryLeaderboards, TeamSeasonsWithoutAValueAreLeftOut) {
    HISTORY_WORLD w;
    // Strikeouts are tied to home runs as 900 + hr, so one argument sets the figures for both
    // boards.
    const auto season = [&w](int32_t team_id, int32_t year, int32_t hr, int32_t wins, int32_t sub_league) {
        auto* h = new TEAM_HISTORY(team_id);
        h->year = year;
        h->league_id = team_id == 3 ? 2 : 1;
        h->sub_league_id = sub_league;
        h->batting.hr = hr;
        h->batting.k = 900 + hr;
        h->w = static_cast<int16_t>(wins);
        h->l = static_cast<int16_t>(162 - wins);
        w.records.team(team_id)->histories().add(h);
    };
    season(1, 2027, 150, 90, 0);
    // Zero home runs counts as no value and stays off the worst list too, where it would otherwise
    // lead. Its 900 strikeouts are a value and lead 511.
    season(1, 2028, 0, 70, 0);
    season(2, 2027, 180, 80, 0);
    season(2, 2028, 150, 95, 0);
    season(2, 2029, 200, 99, 1);  // another sub-league
    season(3, 2027, 250, 100, 0);  // another league
    std::vector<TEAM_SEASON_ENTRY> best;
    std::vector<TEAM_SEASON_ENTRY> worst;
    const auto pairs = [](const std::vector<TEAM_SEASON_ENTRY>& list) {
        std::vector<std::pair<int32_t, int32_t>> found;
        for (const TEAM_SEASON_ENTRY& e : list) found.emplace_back(e.team_id, e.year);
        return found;
    };
    using PAIRS = std::vector<std::pair<int32_t, int32_t>>;
    build_team_season_records(*w.league, best, worst, 509, 0);
    // The two seasons with 150 keep the same order in both lists, so worst is not simply best
    // reversed.
    EXPECT_EQ(pairs(best), (PAIRS{{2, 2027}, {1, 2027}, {2, 2028}}));
    EXPECT_EQ(pairs(worst), (PAIRS{{1, 2027}, {2, 2028}, {2, 2027}}));
    // Strikeouts: fewer is better.
    build_team_season_records(*w.league, best, worst, 511, 0);
    EXPECT_EQ(pairs(best).front(), (std::pair<int32_t, int32_t>{1, 2028}));
    EXPECT_EQ(pairs(worst).front(), (std::pair<int32_t, int32_t>{2, 2027}));
    build_team_season_records(*w.league, best, worst, 403, 0);
    // The 99 and 100 win seasons would beat 95 if the sub-league or league filter failed.
    EXPECT_NEAR(best.front().value, 95.0 / 162, 1e-9);
    build_team_season_records(*w.league, best, worst, 499, 0);
    // best was filled by the call before, so this also shows that old entries are cleared.
    EXPECT_TRUE(best.empty());
}

TEST(HistoryLeaderboards, BoardsAreTheSameWithTheCaches) {
    HISTORY_WORLD w;
    w.set_history(2);
    for (int32_t i = 0; i < 15; ++i) {
        if (i % 3 == 0) {
            PLAYER& p = w.pitcher(2027, 100 + 10 * i, i % 3, 20 + i, i);
            p.team_id = 1 + i % 2;
            p.league_id = 1;
        } else {
            // Teams here are 2 or 3, so every second batter has a 2027 line in the other league,
            // while the 2028 line below is always in this one.
            PLAYER& p = w.batter(2027, 400 + 15 * i, 100 + (i * 13) % 50, 1 + i % 3);
            HISTORY_WORLD::bat(p, 2028, 350 + 10 * i, 90 + i, 1 + (i + 1) % 2);
            if (i == 7) p.deleted = 1;
        }
    }
    struct BOARDS {
        std::vector<std::vector<int32_t>> careers;
        std::vector<std::vector<int32_t>> seasons;
        // Compares every list element by element, so a changed order fails as well.
        bool operator==(const BOARDS&) const = default;
    };
    const auto build = [&w] {
        BOARDS boards;
        PTRARRAY list(0, 0);
        std::vector<PLAYER_SEASON_LEADER> seasons;
        for (const int32_t code : {505, 526, 603, 634, 523}) {
            build_career_leaders(*w.league, list, code, 0);
            boards.careers.push_back(ids(list));
            build_single_season_leaders(*w.league, seasons, code, 0);
            boards.seasons.push_back(ids(seasons));
        }
        return boards;
    };
    // Has to run before the caches exist, as it is the reference for the second build.
    const BOARDS scanned = build();
    // Without the caches the second build would only repeat the first, and the comparison would
    // prove nothing.
    ASSERT_TRUE(create_player_involvement_caches());
    EXPECT_EQ(build(), scanned);
}

}  // namespace
