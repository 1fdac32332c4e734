// The world the exchange tests share: a generated league of eight clubs with a Rookie League affiliate,
// played through one season, made once per test program.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "database/csv_line.h"
#include "database/database.h"
#include "farm_world.h"
#include "model/league/league.h"
#include "model/league/division.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "test_support.h"
#include "zirk/folder.h"

namespace exchange_test {

// The name of the first club: an ampersand, a comma and a double quote.
inline constexpr const char* ODD_TEAM_NAME = "Hill & Dale, \"North\"";

// Records the exchanges must step around: a deleted league at the end of the leagues list and a deleted
// (inactive) team at the end of the teams list that the top league's first division still lists.
inline void add_deleted_records(DATABASE& database, LEAGUE& top) {
    auto* gone = new LEAGUE;
    gone->name.assign("Gone League");
    gone->deleted = 1;
    gone->league_id = database.world->leagues.get_as<LEAGUE>(database.world->leagues.get_count() - 1)->league_id + 1;
    database.world->leagues.add(gone);
    auto* team = new TEAM;
    team->name.assign("Gone");
    team->inactive = 1;
    database.teams.add(team);
    team->team_id = database.teams.get_count();
    team->league_id = gone->league_id;
    top.get_sub_league(0)->get_division(0)->add_team_id(team->team_id);
}

inline farm_world::FARM_WORLD& played_world() {
    static std::unique_ptr<farm_world::FARM_WORLD> world = [] {
        farm_world::FARM_SETTINGS settings;
        settings.name = "Exchange";
        settings.seed = 7;
        settings.teams = 8;
        settings.games = 12;
        settings.affiliate_levels = {6};
        auto made = std::make_unique<farm_world::FARM_WORLD>(settings);
        if (!made->ready()) return made;
        // Through the regular season and the playoffs into the off-season.
        bool played = false;
        for (int32_t day = 0; day < 400; ++day) {
            if (!made->next_day()) break;
            const uint8_t state = made->top->league_state;
            if (state == LEAGUE_STATE_REGULAR_SEASON || state == LEAGUE_STATE_PLAYOFFS) played = true;
            if (played && state == LEAGUE_STATE_OFFSEASON) break;
        }
        made->database->get_team(1)->name.assign(ODD_TEAM_NAME);
        add_deleted_records(*made->database, *made->top);
        // A retired player kept only in "retired.dat": the save writes him there and lets his record go.
        DATABASE& database = *made->database;
        bool retired = false;
        for (int32_t i = 0; i < database.players.get_count() && !retired; ++i)
            retired = database.players.get_as<PLAYER>(i)->retired != 0;
        for (int32_t i = 0; i < database.players.get_count() && !retired; ++i) {
            auto* player = database.players.get_as<PLAYER>(i);
            if (player->deleted == 0 && player->team_id == 0 && player->draft_eligible == 0 && player->hidden == 0) {
                player->retire();
                retired = player->retired != 0;
            }
        }
        EXPECT_TRUE(database.save_database(false));
        return made;
    }();
    return *world;
}

inline DATABASE& played_database() { return *played_world().database; }

// A retired player whose record waits in "retired.dat"; null when there is none.
inline PLAYER* retired_on_disk(DATABASE& database) {
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        auto* player = database.players.get_as<PLAYER>(i);
        if (player->retired != 0 && player->deleted == 0 && player->stats_loaded == 0) return player;
    }
    return nullptr;
}

// The league's "import_export" folder on disk.
inline std::string import_export_path(DATABASE& database) {
    const FOLDER* folder = database.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    return folder != nullptr ? folder->get_os_path() : std::string();
}


// A text's lines (without their line feeds).
inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// The fields of one line of the files, as split_csv_line splits it.
inline std::vector<std::string> fields_of(std::string line) {
    CSV_FIELDS fields;
    split_csv_line(fields, line.data());
    std::vector<std::string> out;
    for (int32_t i = 0; i < fields.get_count(); ++i) out.push_back(get_field_string(fields, i).c_str());
    return out;
}

}  // namespace exchange_test
