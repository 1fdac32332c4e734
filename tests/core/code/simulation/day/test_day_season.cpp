// A season driven only by the day driver: a league of generated teams goes through preseason, spring
// training, the regular season, the playoffs and the off-season along its events to the next preseason,
// and the standings add up; the same seed gives the same season.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "day_world.h"
#include "harness.h"
#include "test_support.h"
#include "model/league/league_playoffs.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "mytools/date_texts.h"
#include "mytools/pending_notice.h"
#include "simulation/day/day_services.h"
#include "simulation/day/world_day.h"
#include "zirk/main_window.h"
#include "zirk/window_backend.h"

namespace {

using day_world::date;
using day_world::DAY_WORLD;

constexpr int32_t GAMES_PER_TEAM = 20;

struct SEASONS {
    std::vector<int32_t> states;     // league states in the order reached
    std::vector<int32_t> wins;       // every team's wins at each season's end, season after season
    std::vector<int32_t> champions;  // each season's champion
    int32_t days = 0;
    int32_t next_season_year = 0;  // the season of the preseason after the last off-season
};

SEASONS play_seasons(uint32_t seed, int32_t seasons) {
    DAY_WORLD w(14, seed);
    WORLD& world = w.world();
    w.league->rules_schedule_games_per_team = GAMES_PER_TEAM;
    EXPECT_TRUE(w.schedule_2030_season(GAMES_PER_TEAM));
    SEASONS result;
    result.states.push_back(w.league->league_state);
    WORLD_DAY day(*w.database);
    int32_t completed = 0;
    for (int32_t i = 0; i < 400 * seasons && result.next_season_year == 0; ++i) {
        EXPECT_TRUE(day.simulate_day(false)) << date_to_string(world.current_date, 2).c_str();
        while (is_notice_pending()) clear_pending_notice();
        ++result.days;
        const int32_t state = w.league->league_state;
        if (state == result.states.back()) continue;
        result.states.push_back(state);
        if (state == LEAGUE_STATE_PLAYOFFS) {
            // The regular season is over: every team played all its games.
            int32_t total_wins = 0;
            int32_t total_losses = 0;
            for (int32_t t = 0; t < w.database->teams.get_count(); ++t) {
                const TEAM* team = w.database->teams.get_as<TEAM>(t);
                if (team->allstar_team != 0) continue;
                int32_t games = 0;
                for (int32_t g = 0; g < world.scheduled_games.get_count(); ++g) {
                    const SCHEDULED_GAME* game = world.scheduled_games.get_as<SCHEDULED_GAME>(g);
                    if (game->deleted != 0 || game->game_type != GT_REGULAR ||
                        game->year != w.league->season_year ||
                        (game->home_team != team->team_id && game->away_team != team->team_id)) {
                        continue;
                    }
                    EXPECT_NE(game->played, 0);
                    ++games;
                }
                EXPECT_GT(games, 0);
                EXPECT_EQ(team->w + team->l, games) << team->team_id;
                result.wins.push_back(team->w);
                total_wins += team->w;
                total_losses += team->l;
            }
            EXPECT_EQ(total_wins, total_losses);
        }
        if (state == LEAGUE_STATE_OFFSEASON) {
            result.champions.push_back(w.league->league_playoffs.winner);
            ++completed;
        }
        if (state == LEAGUE_STATE_PRESEASON && completed == seasons) result.next_season_year = w.league->season_year;
    }
    return result;
}

TEST(DaySeason, ALeagueGoesThroughItsSeasonDayByDayAndTheSameSeedRepeats) {
    const SEASONS first = play_seasons(11, 1);
    // Off-season, then preseason, spring training, regular season, playoffs,
    // off-season, and the next season's preseason.
    EXPECT_EQ(first.states, (std::vector<int32_t>{4, 0, 1, 2, 3, 4, 0}));
    EXPECT_EQ(first.next_season_year, 2031);
    ASSERT_EQ(first.champions.size(), 1u);
    EXPECT_NE(first.champions[0], 0);
    const SEASONS again = play_seasons(11, 1);
    EXPECT_EQ(first.wins, again.wins);
    EXPECT_EQ(first.champions, again.champions);
    EXPECT_EQ(first.days, again.days);
}

// A historical league that adjusts its totals modifiers measures each season it played at the next preseason
// against the era's real totals, before the preseason resets its season's totals: the first preseason has
// nothing played and keeps the modifiers, the second moves them.
TEST(DaySeason, AHistoricalLeaguesModifiersMoveByTheSeasonPlayedAtTheNextPreseason) {
    DAY_WORLD w(14, 5);
    namespace fs = std::filesystem;
    fs::create_directories(w.aliases.temp.file("database"));
    for (const char* name : {"era_stats.txt", "era_fielding.txt"})
        fs::copy_file(test_support::source_folder() + "/data/database/" + name,
                      w.aliases.temp.file(std::string("database/") + name));
    LEAGUE& league = *w.league;
    league.historical_league = 1;
    league.auto_adjust_totals_modifiers = 1;
    league.historical_year = 2008;
    league.rules_schedule_games_per_team = GAMES_PER_TEAM;
    ASSERT_TRUE(w.schedule_2030_season(GAMES_PER_TEAM));
    WORLD_DAY day(*w.database);
    struct MODIFIERS {
        double h, hr, k, bb;
        bool operator==(const MODIFIERS&) const = default;
    };
    const auto modifiers = [&league] {
        return MODIFIERS{league.league_totals_mod_h, league.league_totals_mod_hr, league.league_totals_mod_k,
                         league.league_totals_mod_bb};
    };
    std::vector<MODIFIERS> at_preseason;
    MODIFIERS before = modifiers();
    const int32_t totals_ab = league.league_totals_ab;
    int32_t state = league.league_state;
    for (int32_t i = 0; i < 800 && at_preseason.size() < 2; ++i) {
        ASSERT_TRUE(day.simulate_day(false)) << date_to_string(w.world().current_date, 2).c_str();
        while (is_notice_pending()) clear_pending_notice();
        if (league.league_state == state) {
            before = modifiers();
            continue;
        }
        state = league.league_state;
        if (state == LEAGUE_STATE_REGULAR_SEASON) EXPECT_EQ(league.season_batting_totals[0].ab, 0);
        if (state != LEAGUE_STATE_PRESEASON) continue;
        at_preseason.push_back(modifiers());
        if (at_preseason.size() == 1) {
            EXPECT_EQ(at_preseason.back(), before);  // nothing played yet
        } else {
            const MODIFIERS& after = at_preseason.back();
            EXPECT_NE(after.h, before.h);
            EXPECT_NE(after.hr, before.hr);
            EXPECT_NE(after.k, before.k);
            EXPECT_NE(after.bb, before.bb);
        }
        // A league that adjusts its modifiers keeps its totals (the modifiers follow the era instead), and
        // the season's own start empty.
        EXPECT_EQ(league.historical_year, 2008 + static_cast<int32_t>(at_preseason.size()));
        EXPECT_EQ(league.league_totals_ab, totals_ab);
        EXPECT_EQ(league.season_batting_totals[0].ab, 0);
    }
    EXPECT_EQ(at_preseason.size(), 2u);
}

// The preseason's league totals by the league's options, a child league by its parent's: a league that adjusts
// its modifiers keeps its totals unless its ratings are recalculated from one year of real statistics (then
// that year's totals and modifiers are taken); one that does not takes the year's totals when it recalculates
// its ratings or is historical.
TEST(DaySeason, ThePreseasonTakesTheYearsTotalsByTheLeaguesOptions) {
    struct CASE {
        const char* name;
        bool child;
        uint8_t historical, adjusts, recalculates, base;
        bool takes_totals;
    };
    const CASE cases[] = {
        {"historical, adjusting", false, 1, 1, 0, 0, false},
        {"historical, adjusting, recalculating over 3 years", false, 1, 1, 1, 1, false},
        {"historical, adjusting, recalculating from one year", false, 1, 1, 1, 0, true},
        {"historical, not adjusting", false, 1, 0, 0, 0, true},
        {"fictional, recalculating", false, 0, 0, 1, 0, true},
        {"fictional", false, 0, 0, 0, 0, false},
        {"child of a historical league", true, 1, 0, 0, 0, true},
        {"child of an adjusting league", true, 1, 1, 1, 0, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        DAY_WORLD w(4, 3);
        namespace fs = std::filesystem;
        fs::create_directories(w.aliases.temp.file("database"));
        ASSERT_TRUE(test_support::write_file(w.aliases.temp.file("database/era_stats.txt"),
                                             "1950,5000,1300,200,40,100,500,30,700\n"));
        LEAGUE child;
        LEAGUE& options = *w.league;
        LEAGUE& league = c.child ? child : options;
        if (c.child) child.parent_league_id = options.league_id;
        options.historical_league = c.historical;
        options.auto_adjust_totals_modifiers = c.adjusts;
        options.recalc_ratings_from_stats = c.recalculates;
        options.ratings_recalc_base = c.base;
        league.historical_year = 1950;
        league.league_totals_ab = 1234;
        DAY_SERVICES services;
        services.update_league_totals(league);
        EXPECT_EQ(league.league_totals_ab, c.takes_totals ? 5000 : 1234);
    }
}

// Records the order of each team's roster routine and morale pass.
class ROSTER_ORDER : public DAY_SERVICES {
public:
    void manage_roster_ai(TEAM& team, int32_t, bool) override {
        calls.push_back("roster " + std::to_string(team.team_id));
    }
    void update_player_morale(TEAM& team) override {
        calls.push_back("morale " + std::to_string(team.team_id));
        DAY_SERVICES::update_player_morale(team);
    }
    std::vector<std::string> calls;
};

TEST(DaySeason, EachTeamsMoralePassFollowsItsRosterRoutine) {
    DAY_WORLD w(14, 3);
    ROSTER_ORDER services;
    WORLD_DAY day(*w.database, services);
    EXPECT_TRUE(day.simulate_day(false));
    while (is_notice_pending()) clear_pending_notice();
    ASSERT_GE(services.calls.size(), 28u);
    for (int32_t team = 1; team <= 14; ++team) {
        const auto roster =
            std::find(services.calls.begin(), services.calls.end(), "roster " + std::to_string(team));
        ASSERT_NE(roster, services.calls.end()) << team;
        ASSERT_NE(roster + 1, services.calls.end()) << team;
        EXPECT_EQ(*(roster + 1), "morale " + std::to_string(team));
    }
}

// At spring training a parent club with affiliates takes its 40-man players back from the affiliates when its
// league keeps a 40-man roster and minor league options.
TEST(DaySeason, SpringTrainingRecallsTheFortyManRosterWhenTheLeagueHasOptions) {
    const struct {
        uint8_t prevent_moves;
        uint8_t options;
        bool recalled;
    } cases[] = {{0, 1, true}, {0, 0, false}};
    for (const auto& c : cases) {
        DAY_WORLD w(14, 3);
        w.league->rules_secondary_roster_limit = 40;
        w.league->rules_minor_league_options = c.options;
        TEAM& parent = *w.database->get_team(1);
        TEAM& affiliate = *w.database->get_team(2);
        parent.affiliates[0] = 2;
        parent.prevent_any_moves = c.prevent_moves;
        affiliate.parent_team_id = 1;
        affiliate.level = 2;
        PLAYER& optioned = *w.database->get_player(affiliate.roster[0]);
        optioned.organization_id = 1;
        parent.secondary_roster[0] = optioned.id;
        DAY_SERVICES services;
        services.recall_optioned_players(parent);
        SCOPED_TRACE(std::to_string(c.prevent_moves) + " " + std::to_string(c.options));
        EXPECT_EQ(optioned.team_id, c.recalled ? 1 : 2);
        EXPECT_EQ(std::count(std::begin(parent.roster), std::end(parent.roster), optioned.id), c.recalled ? 1 : 0);
        EXPECT_EQ(std::count(std::begin(affiliate.roster), std::end(affiliate.roster), optioned.id),
                  c.recalled ? 0 : 1);
    }
}

// The position conversions run once a year, at the season's wrap-up: the preseason that follows leaves a
// pitcher who would convert as he is.
TEST(DaySeason, ThePreseasonConvertsNobody) {
    DAY_WORLD w(14, 3);
    TEAM& team = *w.database->get_team(1);
    auto* pitcher = new PLAYER;
    pitcher->position = 1;
    pitcher->role = 12;
    pitcher->age = 22;
    pitcher->team_id = 1;
    pitcher->league_id = 1;
    pitcher->organization_id = 1;
    w.database->add_player(pitcher);
    RATING_SET& r = pitcher->ratings.true_ratings;
    FIELDING_RATINGS& f = r.fielding_ratings;
    f.infield_range = f.infield_arm = f.turn_doubleplay = f.outfield_range = f.outfield_arm = 200;
    f.catcher_arm = f.catcher_ability = f.infield_error = f.outfield_error = 200;
    for (uint8_t& experience : pitcher->ratings.fielding_experience) experience = 200;
    for (BATTING_RATINGS* b : {&r.batting_ratings_overall, &r.batting_ratings_talent}) {
        b->contact = b->gap = b->eye = b->strikeouts = 150;
        b->power = 150;
    }
    pitcher->compute_values(nullptr, nullptr, false, false);
    for (int32_t& slot : team.roster)
        if (slot == 0) {
            slot = pitcher->id;
            break;
        }
    DAY_SERVICES services;
    services.start_preseason(*w.league);
    EXPECT_EQ(pitcher->position, 1);
    EXPECT_EQ(pitcher->position_converted, 0);
    // The season's wrap-up would convert him.
    team.convert_player_positions();
    EXPECT_NE(pitcher->position, 1);
}

// A simulated day handles the window's waiting events but never waits for input: the pump's idle wait
// would cost every day of a season its length.
TEST(DaySeason, ADayPumpsTheWindowWithoutWaitingForInput) {
    DAY_WORLD w(14, 3);
    test_support::SCRIPTED_WINDOW window;
    set_platform_window(&window);
    const int32_t wait = pump_wait_time;
    pump_wait_time = 50;
    WORLD_DAY day(*w.database);
    for (int32_t i = 0; i < 3; ++i) EXPECT_TRUE(day.simulate_day(false));
    EXPECT_EQ(window.get_wait_count(), 0);
    EXPECT_EQ(pump_wait_time, 50);
    pump_wait_time = wait;
    set_platform_window(nullptr);
}

}  // namespace
