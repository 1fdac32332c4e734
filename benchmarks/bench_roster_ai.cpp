// The computer general manager's hot paths: a Monday's rebuild of depth charts, lineups and pitching
// staffs, and one day of the roster routine over whole organisations.
#include <benchmark/benchmark.h>

#include <vector>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "mytools/enum_codes.h"
#include "record_world.h"

namespace {

using record_world::RECORD_WORLD;

// A roster of 12 pitchers and 13 fielders with ratings at their positions
// (and a second position for every third fielder), values by a running seed.
void fill_team(RECORD_WORLD& world, TEAM& team, int32_t& seed, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        PLAYER& p = world.add_player();
        seed = (seed * 1103515245 + 12345) & 0x7fffffff;
        const int32_t value = 200 + seed % 300;
        p.team_id = team.team_id;
        p.league_id = team.league_id;
        p.age = static_cast<int16_t>(20 + seed % 15);
        PLAYER_VALUES& v = p.values;
        v.overall_value = v.overall_value_vsl = v.overall_value_vsr = static_cast<int16_t>(value);
        v.offensive_value = v.offensive_value_vsl = v.offensive_value_vsr = static_cast<int16_t>(value - 20);
        v.talent_value = static_cast<int16_t>(value + 30);
        v.pitching_value = v.pitching_value_talent = static_cast<int16_t>(value);
        v.relief_value = v.relief_value_talent = static_cast<int16_t>(value - (seed % 50));
        RATING_SET& set = p.ratings.true_ratings;
        if (i % 25 < 12) {
            p.position = POSITION_PITCHER;
            set.pitching_ratings_misc.stamina = static_cast<uint8_t>(30 + seed % 60);
            set.pitching_ratings_pitches.changeup = static_cast<uint8_t>(60 + seed % 80);
            set.pitching_ratings_pitches.circlechange = static_cast<uint8_t>(50 + seed % 90);
            set.pitching_ratings_pitches.curveball = static_cast<uint8_t>(40 + seed % 100);
        } else {
            const int32_t position = 2 + (i % 25 - 12) % 9;
            p.position = static_cast<uint8_t>(position);
            FIELDING_RATINGS& f = set.fielding_ratings;
            f.infield_range = f.infield_arm = f.turn_doubleplay = f.infield_error = static_cast<uint8_t>(80 + seed % 100);
            f.outfield_range = f.outfield_arm = f.outfield_error = static_cast<uint8_t>(90 + seed % 100);
            f.catcher_arm = f.catcher_ability = position == POSITION_CATCHER ? 150 : 0;
            p.ratings.fielding_experience[position] = 200;
            if (i % 3 == 0) p.ratings.fielding_experience[position == 9 ? 3 : position + 1] = 150;
        }
        for (int32_t& slot : team.roster) {
            if (slot == 0) {
                slot = p.id;
                break;
            }
        }
        if (i < 25) {
            for (int32_t& slot : team.active_roster) {
                if (slot == 0) {
                    slot = p.id;
                    break;
                }
            }
        }
    }
}

void BM_MondayLineupRebuild(benchmark::State& state) {
    RECORD_WORLD world;
    LEAGUE& league = world.add_forty_man_major_league();
    league.avg_rating_stuff = 100;
    league.ai_rotation_size = 5;
    std::vector<TEAM*> teams;
    int32_t seed = 7;
    for (int32_t t = 0; t < 200; ++t) {
        TEAM& team = world.add_team(league.league_id);
        fill_team(world, team, seed, 25);
        teams.push_back(&team);
    }
    for (auto _ : state) {
        for (TEAM* team : teams) team->rebuild_lineups_and_staff();
        benchmark::DoNotOptimize(teams.front()->lineups[0][0].player_id);
    }
    state.counters["ms_per_team"] = benchmark::Counter(
        static_cast<double>(teams.size()) * 1000.0,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MondayLineupRebuild)->Unit(benchmark::kMillisecond);

void BM_DailyRosterRoutine(benchmark::State& state) {
    RECORD_WORLD world;
    world.calendar.current_date.set_date(6, 2010, 7);  // a Monday in season
    LEAGUE& major = world.add_forty_man_major_league();
    major.avg_rating_stuff = 100;
    major.ai_rotation_size = 5;
    major.rules_disabled_list_days = 15;
    std::vector<LEAGUE*> minors;
    for (int32_t level = 2; level <= 5; ++level) {
        LEAGUE& minor = world.add_league();
        minor.league_level = static_cast<uint8_t>(level);
        minor.parent_league_id = major.league_id;
        minor.rules_active_roster_limit = 25;
        minor.league_state = 2;
        minors.push_back(&minor);
    }
    std::vector<TEAM*> parents;
    int32_t seed = 11;
    for (int32_t o = 0; o < 30; ++o) {
        TEAM& parent = world.add_team(major.league_id);
        parent.level = 1;
        fill_team(world, parent, seed, 25);
        for (int32_t a = 0; a < 4; ++a) {
            TEAM& affiliate = world.add_team(minors[a]->league_id);
            affiliate.level = minors[a]->league_level;
            affiliate.parent_team_id = parent.team_id;
            parent.affiliates[a] = affiliate.team_id;
            fill_team(world, affiliate, seed, 27);
        }
        parents.push_back(&parent);
    }
    for (auto _ : state) {
        for (TEAM* parent : parents) parent->manage_roster_ai(true, false, false);
        benchmark::DoNotOptimize(parents.front()->rotation[0]);
    }
    state.counters["ms_per_organisation"] = benchmark::Counter(
        static_cast<double>(parents.size()) * 1000.0,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DailyRosterRoutine)->Unit(benchmark::kMillisecond);

}  // namespace
