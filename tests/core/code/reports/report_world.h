// Shared by the report page tests: a small new world of eight clubs (or as many as asked; no affiliates unless asked) with the report
// services installed and the shipped templates found through the program's data, and its games played
// one by one through the game runner.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "farm_world.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "reports/report_makers.h"
#include "reports/templates_engine.h"
#include "simulation/day/game_runner.h"
#include "simulation/game/game.h"
#include "test_support.h"

namespace report_world {

inline farm_world::FARM_SETTINGS settings(const char* name, int32_t teams, std::vector<int32_t> affiliate_levels = {}) {
    farm_world::FARM_SETTINGS s;
    s.name = name;
    s.teams = teams;
    s.games = 12;
    s.affiliate_levels = std::move(affiliate_levels);
    return s;
}

class REPORT_WORLD {
public:
    // The affiliated levels below the major league, one league each (none unless asked).
    explicit REPORT_WORLD(const char* name = "Reports", int32_t teams = 8, std::vector<int32_t> affiliate_levels = {})
        : farm(settings(name, teams, std::move(affiliate_levels))) {
        define_folder_macro("$APPDATA", test_support::folder_at(test_support::source_folder() + "/data"));
        clear_templates();
        install_report_services();
        if (!farm.ready()) return;
        gs_game_database = farm.database;
        // The shipped templates in the user's custom data, as an installed program has them, and the style
        // sheet and images copied into the report tree from there.
        FOLDER custom("$MYCUSTDATA");
        std::filesystem::copy(test_support::source_folder() + "/data/templates",
                              std::string(custom.get_path()) + "/templates",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        farm.database->refresh_report_assets();
    }
    ~REPORT_WORLD() { clear_templates(); }

    bool ready() const { return farm.ready(); }
    DATABASE& database() { return *farm.database; }

    // The next unplayed regular-season game of the schedule; null when none is left.
    SCHEDULED_GAME* next_game() {
        WORLD& world = farm.world();
        for (int32_t i = next_; i < world.scheduled_games.get_count(); ++i) {
            auto* game = world.scheduled_games.get_as<SCHEDULED_GAME>(i);
            if (game == nullptr || game->deleted || game->played || game->game_type != GT_REGULAR) continue;
            next_ = i + 1;
            return game;
        }
        return nullptr;
    }
    // Plays the next games until one passes the test (at most `tries`); null when none did.
    template <typename TEST>
    SCHEDULED_GAME* play_until(TEST test, int32_t tries) {
        for (int32_t i = 0; i < tries; ++i) {
            SCHEDULED_GAME* game = next_game();
            if (game == nullptr) return nullptr;
            if (play_game_unattended(*game) && test(*game)) return game;
        }
        return nullptr;
    }
    // The next game played through to its end and kept, so that its page can be written again.
    std::unique_ptr<GAME> play_and_keep() {
        SCHEDULED_GAME* scheduled = next_game();
        if (scheduled == nullptr) return nullptr;
        GAME_OPTIONS options;
        GAME_SETUP setup;
        if (!make_game_setup(database(), *scheduled, true, options, setup)) return nullptr;
        auto game = std::make_unique<GAME>(options, setup);
        if (!game->prepare_game()) return nullptr;
        game->start_game();
        while (!game->game_over) game->play_next_step(0);
        game->finish_game();
        return game;
    }
    // Writes the game's page again and answers it.
    std::string rewrite(GAME& game) {
        const std::string name = "game_box_" + std::to_string(game.scheduled_game->game_id) + ".html";
        write_boxscores(name.c_str(), *database().get_folder(LEAGUE_FOLDER_HTML_BOX_SCORES), &game);
        return test_support::read_file(box_score_path(*game.scheduled_game));
    }
    std::string box_score_path(const SCHEDULED_GAME& game) {
        return std::string(database().get_folder(LEAGUE_FOLDER_HTML_BOX_SCORES)->get_path()) + "/game_box_" +
               std::to_string(game.game_id) + ".html";
    }

    farm_world::FARM_WORLD farm;

private:
    int32_t next_ = 0;
};

}  // namespace report_world
