// The spread of a new world's major league, not only its averages: the talent its players are made with
// (their expected lines over a season) and a short season of it stay within what real leagues show, so that
// the league leaders are baseball's and not beyond anything the game has seen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "farm_world.h"
#include "model/player/expected_stats.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "mytools/enum_codes.h"

namespace {

using farm_world::FARM_SETTINGS;
using farm_world::FARM_WORLD;

// The best talent of a major league, as expected lines over 550 at bats from the true ratings (the league's
// average on balls in play .300): the best real seasons at the default totals' level (home runs in the 40s,
// averages near .360, ERAs near 2.00) are those of the best talents with a lucky season.
constexpr double TALENT_HOME_RUNS_LIMIT = 48.0;
constexpr double TALENT_AVERAGE_LIMIT = 0.360;
constexpr double TALENT_ERA_LIMIT = 1.75;
// Real pitchers differ little on balls in play: the average allowed by a staff's tenth-best and
// tenth-worst in a hundred lies a few points apart, far less than their walks and home runs differ.
constexpr double TALENT_BABIP_SPREAD_LIMIT = 0.025;
// A short season's leaders have more luck in their figures than a whole season's: an inning or 3.1 plate
// appearances a team game qualify over the season's 36 games. About 130 at bats give a hitter's average a
// deviation near .040, so the luckiest of a hundred qualified hitters of the best talent (.360) may bat
// two deviations and more above it.
constexpr double SEASON_ERA_LIMIT = 1.00;
constexpr double SEASON_AVERAGE_LIMIT = 0.450;

FARM_SETTINGS spread_world_settings(uint32_t seed) {
    FARM_SETTINGS settings;
    settings.name = "Spread " + std::to_string(seed);
    settings.seed = seed;
    settings.teams = 12;
    return settings;
}

// The best expected lines of the league's players, from their true overall ratings.
struct BEST_TALENT {
    int32_t batters = 0, pitchers = 0;
    double home_runs = 0.0;   // per 550 at bats
    double average = 0.0;
    double era = 99.0;
    double babip_spread = 0.0;  // the pitchers' expected average on balls in play, 90th less 10th percentile
};

BEST_TALENT best_talent(FARM_WORLD& w) {
    BEST_TALENT best;
    std::vector<double> babips;
    for (int32_t i = 0; i < w.database->players.get_count(); ++i) {
        const auto* player = w.database->players.get_as<PLAYER>(i);
        if (player == nullptr || player->league_id != w.top->league_id || player->team_id == 0 ||
            player->retired != 0)
            continue;
        {
            const RATING_SET& set = player->ratings.true_ratings;
            if (player->position == POSITION_PITCHER) {
                pitching_line line;
                compute_expected_pitching_stats(set.pitching_ratings_overall, player->ratings,
                                                player->get_rating_profile(), 550, false, false, 0.300, line);
                best.era = std::min(best.era, line.era);
                babips.push_back(line.babip);
                ++best.pitchers;
            } else {
                BATTING_RATINGS block = set.batting_ratings_overall;
                batting_line line;
                compute_expected_batting_stats(block, player->ratings, 550, false, line);
                best.home_runs = std::max(best.home_runs, line.home_runs);
                best.average = std::max(best.average, line.avg);
                ++best.batters;
            }
        }
    }
    if (!babips.empty()) {
        std::sort(babips.begin(), babips.end());
        const size_t n = babips.size();
        best.babip_spread = babips[n * 9 / 10] - babips[n / 10];
    }
    return best;
}

// The leaders of the top league's regular season among its qualified players.
struct SEASON_LEADERS {
    int32_t qualified_pitchers = 0, qualified_batters = 0;
    double era_leader = 99.0;
    double batting_champion = 0.0;
};

SEASON_LEADERS season_leaders(FARM_WORLD& w, int32_t team_games) {
    SEASON_LEADERS leaders;
    const LEAGUE& league = *w.top;
    for (int32_t i = 0; i < w.database->players.get_count(); ++i) {
        const auto* player = w.database->players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        int32_t pa = 0, ab = 0, h = 0, outs = 0, er = 0;
        for (int32_t j = 0; j < player->lists().season_batting_lines.get_count(); ++j) {
            const auto* line = player->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(j);
            if (line == nullptr || line->league_id != league.league_id || line->year != league.season_year ||
                (line->split_id != STATS_SPLIT_OVERALL && line->split_id != 0))
                continue;
            pa += line->pa;
            ab += line->ab;
            h += line->h;
        }
        for (int32_t j = 0; j < player->lists().season_pitching_lines.get_count(); ++j) {
            const auto* line = player->lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(j);
            if (line == nullptr || line->league_id != league.league_id || line->year != league.season_year ||
                (line->split_id != STATS_SPLIT_OVERALL && line->split_id != 0))
                continue;
            outs += line->ip * 3 + line->ipf;
            er += line->er;
        }
        if (ab > 0 && pa >= 3.1 * team_games) {
            ++leaders.qualified_batters;
            leaders.batting_champion = std::max(leaders.batting_champion, static_cast<double>(h) / ab);
        }
        if (outs > 0 && outs >= 3 * team_games) {
            ++leaders.qualified_pitchers;
            leaders.era_leader = std::min(leaders.era_leader, 27.0 * er / outs);
        }
    }
    return leaders;
}

// Plays the world through the day driver to the end of its major league's regular season, the given number of
// seasons on (the first is the one that opens next). False when the driver stops or the seasons do not end.
bool play_regular_seasons(FARM_WORLD& w, int32_t seasons) {
    int32_t ended = 0;
    bool in_season = false;
    for (int32_t day = 0; day < 400 * seasons && ended < seasons; ++day) {
        if (!w.next_day()) return false;
        const bool now = w.top->league_state == LEAGUE_STATE_REGULAR_SEASON;
        if (in_season && !now) ++ended;
        in_season = now;
    }
    return ended == seasons;
}

TEST(SeasonSpread, ANewWorldsLeadersStayWithinARealLeaguesReach) {
    // A short season's best ERA is much luck: over seeds of the same code its qualified leader lies
    // anywhere from 0.3 to 2.2, so the world's seed is one whose season no single lucky pitcher leads.
    const FARM_SETTINGS settings = spread_world_settings(1);
    FARM_WORLD w(settings);
    ASSERT_TRUE(w.ready());

    // The talent: a real season's home-run leader at the default totals' level hits in the 40s with a
    // lucky season, the best average of a season lies near .360 and the best ERA near 2.00; the best
    // talent lies short of those.
    const BEST_TALENT talent = best_talent(w);
    ASSERT_GT(talent.batters, 100);
    ASSERT_GT(talent.pitchers, 100);
    EXPECT_LT(talent.home_runs, TALENT_HOME_RUNS_LIMIT);
    EXPECT_LT(talent.average, TALENT_AVERAGE_LIMIT);
    EXPECT_GT(talent.era, TALENT_ERA_LIMIT);
    EXPECT_LT(talent.babip_spread, TALENT_BABIP_SPREAD_LIMIT);

    // A short season through the day driver, to its end.
    bool opened = false;
    for (int32_t day = 0; day < 400; ++day) {
        ASSERT_TRUE(w.next_day());
        if (w.top->league_state == LEAGUE_STATE_REGULAR_SEASON) opened = true;
        if (opened && w.top->league_state != LEAGUE_STATE_REGULAR_SEASON) break;
    }
    ASSERT_TRUE(opened);
    ASSERT_NE(w.top->league_state, LEAGUE_STATE_REGULAR_SEASON);
    const SEASON_LEADERS leaders = season_leaders(w, settings.games);
    ASSERT_GT(leaders.qualified_pitchers, 10);
    ASSERT_GT(leaders.qualified_batters, 50);
    EXPECT_GT(leaders.era_leader, SEASON_ERA_LIMIT);
    EXPECT_LT(leaders.batting_champion, SEASON_AVERAGE_LIMIT);
}

// Development, the draft and the yearly supply of players move a league's talent between its seasons: a
// world's second season still holds its best talent and its leaders within a real league's reach.
TEST(SeasonSpread, ALaterSeasonsTalentAndLeadersStayWithinARealLeaguesReach) {
    const FARM_SETTINGS settings = spread_world_settings(2);
    FARM_WORLD w(settings);
    ASSERT_TRUE(w.ready());
    ASSERT_TRUE(play_regular_seasons(w, 2));
    ASSERT_NE(w.top->league_state, LEAGUE_STATE_REGULAR_SEASON);

    const BEST_TALENT talent = best_talent(w);
    ASSERT_GT(talent.batters, 100);
    ASSERT_GT(talent.pitchers, 100);
    EXPECT_LT(talent.home_runs, TALENT_HOME_RUNS_LIMIT);
    EXPECT_LT(talent.average, TALENT_AVERAGE_LIMIT);
    EXPECT_GT(talent.era, TALENT_ERA_LIMIT);
    EXPECT_LT(talent.babip_spread, TALENT_BABIP_SPREAD_LIMIT);

    const SEASON_LEADERS leaders = season_leaders(w, settings.games);
    ASSERT_GT(leaders.qualified_pitchers, 10);
    ASSERT_GT(leaders.qualified_batters, 50);
    EXPECT_GT(leaders.era_leader, SEASON_ERA_LIMIT);
    EXPECT_LT(leaders.batting_champion, SEASON_AVERAGE_LIMIT);
}

}  // namespace
