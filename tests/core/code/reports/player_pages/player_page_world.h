// The world of the player, coach and manager page tests: a small new world of eight clubs with a human
// manager, the report services installed, the shipped templates and default photo in the user's custom data,
// and part of its season played.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "farm_world.h"
#include "model/player/player.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "reports/player_pages/player_report_pages.h"
#include "reports/report_makers.h"
#include "reports/templates_engine.h"
#include "simulation/day/game_runner.h"
#include "test_support.h"

namespace player_pages_test {

inline farm_world::FARM_SETTINGS world_settings() {
    farm_world::FARM_SETTINGS s;
    s.name = "Player Pages";
    s.teams = 8;
    s.games = 16;
    s.affiliate_levels = {};
    s.human_manager = true;
    return s;
}

class PLAYER_PAGE_WORLD {
public:
    // Plays that many regular-season games of the schedule.
    explicit PLAYER_PAGE_WORLD(int32_t games) : farm(world_settings()) {
        define_folder_macro("$APPDATA", test_support::folder_at(test_support::source_folder() + "/data"));
        clear_templates();
        install_report_services();
        if (!farm.ready()) return;
        gs_game_database = farm.database;
        FOLDER custom("$MYCUSTDATA");
        std::filesystem::copy(test_support::source_folder() + "/data/templates",
                              std::string(custom.get_path()) + "/templates",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        farm.database->refresh_report_assets();
        // The photo the pages name for a person without a picture, which the world's report folder gets from
        // the custom data when it is made.
        std::filesystem::copy_file(test_support::source_folder() + "/data/pictures/default_player_photo.jpg",
                                   folder_path(LEAGUE_FOLDER_HTML_IMAGES) + "/default_player_photo.jpg",
                                   std::filesystem::copy_options::overwrite_existing);
        WORLD& world = farm.world();
        for (int32_t i = 0, played = 0; i < world.scheduled_games.get_count() && played < games; ++i) {
            auto* game = world.scheduled_games.get_as<SCHEDULED_GAME>(i);
            if (game == nullptr || game->deleted || game->played || game->game_type != GT_REGULAR) continue;
            if (play_game_unattended(*game)) ++played;
        }
    }
    ~PLAYER_PAGE_WORLD() { clear_templates(); }

    bool ready() const { return farm.ready(); }
    DATABASE& database() { return *farm.database; }

    std::string folder_path(LEAGUE_FOLDER folder) { return database().get_folder(folder)->get_path(); }
    // The page's text; empty when it was not written.
    std::string read(LEAGUE_FOLDER folder, const std::string& name) {
        const std::string path = folder_path(folder) + "/" + name;
        if (!std::filesystem::exists(path)) return "";
        return test_support::read_file(path);
    }
    std::string player_page(int32_t id) {
        ZIRK_STRING name;
        make_player_report(id, name);
        return read(LEAGUE_FOLDER_HTML_PLAYERS, name.c_str());
    }

    // The first player of the top league's rosters that passes the test; null when none does.
    template <typename TEST>
    PLAYER* find_player(TEST test) {
        for (int32_t i = 0; i < database().players.get_count(); ++i) {
            auto* player = static_cast<PLAYER*>(database().players.get(i));
            if (player != nullptr && player->deleted == 0 && player->retired == 0 && player->team_id > 0 &&
                test(*player))
                return player;
        }
        return nullptr;
    }

    farm_world::FARM_WORLD farm;
};

// Holds the list's elements aside while a test puts its own there (which it owns); puts them back when it
// goes.
class LINES_ASIDE {
public:
    explicit LINES_ASIDE(PTRARRAY& list) : list_(list) {
        for (int32_t i = 0; i < list.get_count(); ++i) kept_.push_back(list.get(i));
        empty(list);
    }
    ~LINES_ASIDE() {
        empty(list_);
        for (void* line : kept_) list_.add(line);
    }
    // Takes the elements out without destroying them.
    static void empty(PTRARRAY& list) {
        while (list.get_count() > 0) {
            list.set_at(list.get_count() - 1, nullptr);
            list.remove_at(list.get_count() - 1);
        }
    }
    LINES_ASIDE(const LINES_ASIDE&) = delete;
    LINES_ASIDE& operator=(const LINES_ASIDE&) = delete;

private:
    PTRARRAY& list_;
    std::vector<void*> kept_;
};

// Every first group of the pattern's matches, in order.
inline std::vector<std::string> all_of(const std::string& text, const std::string& pattern) {
    std::vector<std::string> found;
    std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        found.push_back(it->size() > 1 ? (*it)[1].str() : (*it)[0].str());
    return found;
}

}  // namespace player_pages_test
