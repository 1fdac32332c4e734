// The cost of baseball cards: 100 cards of the shipped default template (ground, picture, recoloured frame,
// team logo, shrunk name and team texts, the season line) drawn and written as PNG files on a small world.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "farm_world.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "reports/cards/card_files.h"
#include "reports/cards/picture_builder.h"
#include "test_support.h"
#include "zirk/font.h"

namespace {

// Builds the world and picks the players for the cards. The pointers in players are borrowed from
// farm's database, so they are valid only as long as farm is.
struct CARDS_WORLD {
    CARDS_WORLD() : farm(settings()) {
        // Leaves players empty when the farm could not be made; the benchmark checks for both
        // before it draws.
        if (!farm.ready()) return;
        start_font_system();
        gs_game_database = farm.database;
        farm.database->loaded = 1;
        farm.database->create_league_folders();
        FOLDER custom("$MYCUSTDATA");
        // Without overwrite_existing, a template file already in the custom folder would make the
        // copy throw.
        std::filesystem::copy(test_support::source_folder() + "/data/bb_cards", std::string(custom.get_path()) + "/bb_cards",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        // Takes the first 100 players who have a team, passing over empty slots; a smaller world
        // gives a shorter list.
        for (int32_t i = 0; i < farm.database->players.get_count() && players.size() < 100; ++i) {
            auto* player = farm.database->players.get_as<PLAYER>(i);
            if (player != nullptr && player->team_id != 0) players.push_back(player);
        }
    }
    // Static because it runs in the constructor's initialiser list, before any member has been
    // built.
    static farm_world::FARM_SETTINGS settings() {
        farm_world::FARM_SETTINGS s;
        s.name = "Cards";
        s.teams = 8;
        s.games = 12;
        s.affiliate_levels = {};
        return s;
    }
    farm_world::FARM_WORLD farm;
    std::vector<PLAYER*> players;
};

void BM_DefaultTemplateCards(benchmark::State& state) {
    CARDS_WORLD world;
    // Fewer than 100 players would make the rate below wrong, since it counts 100 cards for each
    // pass.
    if (!world.farm.ready() || world.players.size() < 100) {
        state.SkipWithError("no world");
        return;
    }
    const int32_t year = world.farm.world().current_date.year;
    for (auto _ : state)
        for (PLAYER* player : world.players)
            create_bb_card(year, player, nullptr, nullptr, nullptr, "default", nullptr, false, nullptr, nullptr);
    // The library multiplies the 100 by the passes and divides by the time: three passes in 6
    // seconds give 50 cards per second.
    state.counters["cards_per_second"] = benchmark::Counter(100.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_DefaultTemplateCards)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
