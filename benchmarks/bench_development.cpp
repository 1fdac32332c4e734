// Benchmarks of the random player generator and of player development: players made per second for draft
// prospects (mode 0, with amateur lines) and professionals (mode 2) in a world whose names database holds
// 5,000 last and 1,500 first names, and one simulated day's development (a seventh of the active players)
// in a world of 20,000 players with staff.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "database/database.h"
#include "development/player_development.h"
#include "development/player_generator.h"
#include "model/league/league.h"
#include "model/league/league_average_ratings.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "simulation/day/game_model_services.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t TEAMS = 30;

// Scratch user folders for the database, removed at the end of the run.
class SCRATCH {
public:
    // Both folder macros are pointed at the same scratch folder. The benchmarks make this object
    // before the database so that the macros are set first; locals go in reverse order, so the
    // database is gone before the folder is removed.
    SCRATCH() {
        char pattern[] = "/tmp/fenwold_dev_bench_XXXXXX";
        // The pattern is changed in place, and null comes back on failure, in which case the fixed
        // name is used.
        const char* made = mkdtemp(pattern);
        root_ = made != nullptr ? made : "/tmp/fenwold_dev_bench";
        fs::create_directories(root_ + "/custom");
        FOLDER custom;
        custom.set_absolute_path((root_ + "/custom").c_str());
        define_folder_macro("$MYCUSTDATA", custom);
        define_folder_macro("$MYAPPDATA", custom);
    }
    ~SCRATCH() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    SCRATCH(const SCRATCH&) = delete;
    SCRATCH& operator=(const SCRATCH&) = delete;

private:
    std::string root_;
};

// A world of one major league of 30 teams with staff, three nations and the
// names database of the benchmark.
std::unique_ptr<DATABASE> make_world() {
    // Installed before any model object is made.
    install_game_model_services();
    auto database = std::make_unique<DATABASE>("bench.lg");
    auto* world = new WORLD;
    database->world = world;
    world->current_date.set_date(4, 2026, 1);
    for (int32_t id = 1; id <= 3; ++id) {
        auto* nation = new NATION;
        nation->nation_id = id;
        nation->name = id == 1 ? "The United States" : id == 2 ? "Dominican Republic" : "Japan";
        // 4, 3 and 2 for the three nations; it is set before update_random_weight() is called.
        nation->baseball_quality = 5 - id;
        nation->update_random_weight();
        // One language for each nation, with ids 0 to 2. Its share and the total are both 100; the
        // total has to stay the sum of the shares.
        nation->language_ids[0] = id - 1;
        nation->language_ids_pct[0] = 100;
        nation->language_pct_total = 100;
        for (int32_t c = 1; c <= 50; ++c) {
            auto* city = new CITY;
            city->city_id = c;
            city->name = ("City " + std::to_string(c)).c_str();
            // City 50 has 2,850 people, and the fifty cities add 97,175 to their nation. City ids
            // start again at 1 in every nation.
            city->population = 1000 + 37 * c;
            nation->population += city->population;
            nation->cities.add(city);
        }
        world->nations.add(nation);
    }
    auto* league = new LEAGUE;
    // The benchmarks look the league up by this id, and the teams below refer to it.
    league->league_id = 1;
    league->league_level = 1;
    league->nation_id = 1;
    league->season_year = 2026;
    league->league_state = 2;
    league->foreigner_percentage = 30;
    world->leagues.add(league);
    for (int32_t t = 1; t <= TEAMS; ++t) {
        auto* team = new TEAM(ZIRK_STRING(("Town " + std::to_string(t)).c_str()), ZIRK_STRING("T"),
                              ZIRK_STRING("Owls"));
        team->league_id = 1;
        team->nation_id = 1;
        database->add_team(team);
        // Five staff members for each team, all with the same ratings of 100, so staff differences
        // don't favour one team's players.
        for (const int32_t slot : {TEAM_STAFF_MANAGER, TEAM_STAFF_BENCH_COACH, TEAM_STAFF_PITCHING_COACH,
                                   TEAM_STAFF_HITTING_COACH, TEAM_STAFF_DOCTOR}) {
            auto* coach = new COACH;
            coach->handle_rookies = coach->handle_players = coach->handle_veterans = 100;
            coach->teach_hitting = coach->teach_pitching = coach->teach_fielding = 100;
            coach->doctor_value = 100;
            database->add_coach(coach);
            // The id is read only after add_coach(), because it isn't set here and the slot refers
            // to the coach by it.
            team->staff[slot] = coach->id;
        }
    }
    // 5,000 last and 1,500 first names over three sets, weighted.
    for (int32_t i = 0; i < 5000; ++i) {
        // A new name is first filed at the end of set 0, where it counts 1 in the total. It is
        // taken out there, given its own set and weight, and filed again by join_name_set().
        // Without the removal it would stand in the lists twice. Name 100 ends up in set 1 with
        // weight 4.
        PERSON_NAME* entry = database->add_last_name(("Last" + std::to_string(i)).c_str());
        database->last_name_lists[0].remove_at(database->last_name_lists[0].get_count() - 1);
        database->last_name_totals[0] -= 1;
        entry->name_group = i % 3;
        entry->weight = static_cast<int16_t>(1 + i % 97);
        database->join_name_set(*entry);
    }
    for (int32_t i = 0; i < 1500; ++i) {
        // The same refiling as for the last names, with weights from 1 to 53: name 60 goes to set
        // 0 with weight 8.
        PERSON_NAME* entry = database->add_first_name(("First" + std::to_string(i)).c_str());
        database->first_name_lists[0].remove_at(database->first_name_lists[0].get_count() - 1);
        database->first_name_totals[0] -= 1;
        entry->name_group = i % 3;
        entry->weight = static_cast<int16_t>(1 + i % 53);
        database->join_name_set(*entry);
    }
    for (int32_t i = 0; i < 200; ++i) database->add_nick_name(("Ace" + std::to_string(i)).c_str());
    return database;
}

// Shared by both kinds of player. The world is built and the random numbers are seeded before the
// loop, so the two modes start from the same world and the same seed.
void made_per_second(benchmark::State& state, int32_t mode) {
    SCRATCH scratch;
    std::unique_ptr<DATABASE> database = make_world();
    LEAGUE* league = database->get_league(1);
    zirk_srand(1);
    for (auto _ : state) {
        // The player is freed at the end of each pass and not added to the database, so the world
        // stays the same size and the time includes freeing him. The last argument is true only
        // for draft prospects.
        std::unique_ptr<PLAYER> player = create_random_player(0, *database, mode, league, nullptr, false,
                                                              false, mode == CREATION_DRAFT_PROSPECT);
        benchmark::DoNotOptimize(player.get());
    }
    // Passes divided by time, and each pass makes one player.
    state.counters["players_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_CreateDraftProspects(benchmark::State& state) { made_per_second(state, CREATION_DRAFT_PROSPECT); }
BENCHMARK(BM_CreateDraftProspects)->Unit(benchmark::kMicrosecond);

void BM_CreateProfessionals(benchmark::State& state) { made_per_second(state, CREATION_PROFESSIONAL); }
BENCHMARK(BM_CreateProfessionals)->Unit(benchmark::kMicrosecond);

// One day's development of a 20,000-player world (the seven weekdays in turn).
void BM_DevelopmentDay(benchmark::State& state) {
    SCRATCH scratch;
    std::unique_ptr<DATABASE> database = make_world();
    LEAGUE* league = database->get_league(1);
    zirk_srand(2);
    // 20,000, from the Arg at the registration below.
    const int32_t count = static_cast<int32_t>(state.range(0));
    for (int32_t i = 0; i < count; ++i) {
        std::unique_ptr<PLAYER> made =
            create_random_player(0, *database, CREATION_PROFESSIONAL, league, nullptr, false, false, false);
        // The unique_ptr gives up the player, who is passed on as a raw pointer to add_player()
        // once his team, league and free-agent fields are set.
        PLAYER* player = made.release();
        // Deals the players round the 30 teams, which gives each 666 or 667 of the 20,000. This
        // relies on team ids running from 1 to 30.
        player->team_id = 1 + i % TEAMS;
        player->league_id = 1;
        player->free_agent = 0;
        database->add_player(player);
    }
    // Has to wait until all players have joined, since the averages are taken over the database's
    // list.
    compute_league_average_ratings(*league, database->players, TEAMS, database->world->current_date);
    int32_t weekday = 1;
    int64_t developed = 0;
    // The day's share of the active players developed, as the day driver's player update does it.
    PLAYER_DEVELOPMENT_CONTEXT context;
    for (auto _ : state) {
        // These starting values describe an empty range, so the loop below does nothing if no
        // range is filled in.
        int32_t first = 0;
        int32_t last = -1;
        // With 20,000 active players, a seventh is about 2,857 a day.
        get_development_day_range(database->active_players.get_count(), weekday, first, last);
        for (int32_t i = first; i <= last; ++i) {
            PLAYER* player = database->active_players.get_as<PLAYER>(i);
            if (player == nullptr || player->retired != 0 || player->deleted != 0) continue;
            // One context is filled again for each player. A null player in it afterwards means
            // there is nobody to develop, so he is passed over and not counted.
            set_player_development_context(*database, *player, context);
            if (context.player == nullptr) continue;
            develop_player(context);
            ++developed;
        }
        // Runs from 1 to 7 and round again: 7 % 7 + 1 = 1. Only the weekday moves, while the
        // world's date stays at 1 April 2026.
        weekday = weekday % 7 + 1;
    }
    // The average over all passes, because the seven daily shares needn't be equal in size.
    state.counters["players_per_day"] =
        static_cast<double>(developed) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DevelopmentDay)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
