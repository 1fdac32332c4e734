// Shared by the baseball card tests: a small generated world of eight clubs with its report tree, the
// shipped card templates in its custom data, the engine's fonts started, and helpers that give a player a
// season line and list the card files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "farm_world.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "reports/cards/card_files.h"
#include "reports/cards/picture_builder.h"
#include "test_support.h"
#include "zirk/font.h"

namespace card_world {

// Sets up one small generated league for a test and points the card code at it. CARD_WORLD
// generates the farm from these settings, makes its database the program's current one, copies the
// card templates into the custom data folder and resets the card counts. Its constructor stops
// early when the farm is not ready, so a test checks ready() before it touches the folders or
// players. The two line helpers then give a player known totals from which card texts can be
// worked out.
inline farm_world::FARM_SETTINGS settings(uint32_t seed) {
    farm_world::FARM_SETTINGS s;
    s.name = "Cards";
    s.seed = seed;
    s.teams = 8;
    s.games = 12;
    s.affiliate_levels = {};
    return s;
}

class CARD_WORLD {
public:
    explicit CARD_WORLD(uint32_t seed = 1) : farm(settings(seed)) {
        start_font_system();
        // Stopping here leaves templates, images and custom_path unset.
        if (!farm.ready()) return;
        gs_game_database = farm.database;
        farm.database->loaded = 1;
        farm.database->create_league_folders();
        FOLDER custom("$MYCUSTDATA");
        custom_path = custom.get_path();
        std::filesystem::copy(test_support::source_folder() + "/data/bb_cards", custom_path + "/bb_cards",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        templates.set_path("$MYCUSTDATA/bb_cards/templates");
        // images starts as a copy of the templates folder and then steps down, so templates itself
        // stays where it is.
        images = templates;
        images.enter_folder("images");
        // The counts are kept outside this object, so they are emptied here and again in the
        // destructor; otherwise one test's cards would show up in the next.
        clear_bb_card_counts();
        install_bb_card_services();
    }
    ~CARD_WORLD() { clear_bb_card_counts(); }

    bool ready() const { return farm.ready(); }
    DATABASE& database() { return *farm.database; }
    int32_t year() { return farm.world().current_date.year; }
    FOLDER& card_folder() { return *database().get_folder(LEAGUE_FOLDER_HTML_IMAGES_BB_CARDS); }

    // The first active player whose position is (pitcher) or is not (batter) 1.
    PLAYER* player(bool pitcher, int32_t skip = 0) {
        for (int32_t i = 0; i < database().players.get_count(); ++i) {
            auto* p = database().players.get_as<PLAYER>(i);
            if (p == nullptr || p->deleted != 0 || p->team_id == 0 || (p->position == 1) != pitcher) continue;
            // skip counts down on matching players alone: 0 gives the first match, 1 the second.
            // Too few matches give nullptr.
            if (skip-- == 0) return p;
        }
        return nullptr;
    }

    // The card files of the league's folder, sorted.
    std::vector<std::string> cards() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(card_folder().get_path()))
            names.push_back(entry.path().filename().string());
        // A directory iterator has no fixed order, so sorting makes the list comparable between
        // runs.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Writes a template file into the templates folder.
    void write_template(const std::string& name, const std::string& xml) {
        // The temporary stream closes at the end of the statement, so the file is complete when
        // the builder reads it.
        std::ofstream(templates.get_os_path(name.c_str()), std::ios::binary) << xml;
    }

    farm_world::FARM_WORLD farm;
    std::string custom_path;
    FOLDER templates;
    FOLDER images;
};

inline BASIC_BATTING_STATS* add_batting_line(PLAYER& player, int32_t year, int32_t at_bats, int32_t hits,
                                             int32_t home_runs) {
    auto* line = new BASIC_BATTING_STATS;
    line->year = static_cast<int16_t>(year);
    line->league_id = player.league_id;
    line->team_id = player.team_id;
    line->level_id = 1;
    line->split_id = STATS_SPLIT_OVERALL;
    line->g = 30;
    line->ab = static_cast<int16_t>(at_bats);
    // Plate appearances equal at bats, so the line holds no walks. The casts narrow: home runs
    // must stay within 0 to 255.
    line->pa = static_cast<int16_t>(at_bats);
    line->h = static_cast<int16_t>(hits);
    line->hr = static_cast<uint8_t>(home_runs);
    player.lists_part().season_batting_lines.add(line);
    return line;
}

inline BASIC_PITCHING_STATS* add_pitching_line(PLAYER& player, int32_t year, int32_t innings, int32_t earned_runs) {
    auto* line = new BASIC_PITCHING_STATS;
    line->year = static_cast<int16_t>(year);
    line->league_id = player.league_id;
    line->team_id = player.team_id;
    line->level_id = 1;
    line->split_id = STATS_SPLIT_OVERALL;
    line->g = 12;
    // Whole innings: 60 innings with 23 earned runs make 9 * 23 / 60 = 3.45.
    line->ip = static_cast<int16_t>(innings);
    line->er = static_cast<int16_t>(earned_runs);
    player.lists_part().season_pitching_lines.add(line);
    return line;
}

}  // namespace card_world
