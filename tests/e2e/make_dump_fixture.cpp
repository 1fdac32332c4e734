// Writes the database dumps of a small played world for the real-database road: the MySQL scripts, the
// Access scripts and the CSV files into <folder>/mysql, /access and /csv, and what the world holds into
// <folder>/expected.sh (shell assignments) and <folder>/name.txt (the awkward name, UTF-8).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "farm_world.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "reports/dump/db_dump_engine.h"
#include "simulation/day/game_runner.h"

// Builds a small league, plays up to six of its games, plants awkward values in it and dumps it in
// three forms, then writes the counts a reader of the dumps should find. The order matters: the
// changes to the game and the player come before the counting, and the counting before the dumps,
// so both describe the same world. It returns 2 without a folder argument and 1 when a step fails,
// in which case expected.sh is not written by that run.
int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const fs::path out = fs::absolute(argv[1]);
    farm_world::FARM_SETTINGS settings;
    settings.name = "Dump Road";
    settings.teams = 8;
    settings.games = 12;
    settings.affiliate_levels = {};
    farm_world::FARM_WORLD world(settings);
    if (!world.ready()) return 1;
    // Neither the game runner nor the dump engine is passed the database below, so the global is
    // set before both.
    gs_game_database = world.database;
    WORLD& w = world.world();
    SCHEDULED_GAME* long_game = nullptr;
    for (int32_t i = 0, played = 0; i < w.scheduled_games.get_count() && played < 6; ++i) {
        auto* game = w.scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game == nullptr || game->deleted || game->played || game->game_type != GT_REGULAR) continue;
        // A game that could not be played does not count towards the six.
        if (!play_game_unattended(*game)) continue;
        ++played;
        if (long_game == nullptr) {
            long_game = game;
            // Set after the game is played, so it changes the record and not the play; it makes
            // this game count for 24 score rows.
            game->innings = 12;
        }
    }
    if (long_game == nullptr) return 1;
    // A name with an accent, a double quote and a backslash, and no birth date.
    static PERSON_NAME awkward;
    // \351 is the single Latin-1 byte for the accented e, while name.txt holds the same letter as
    // two UTF-8 bytes.
    awkward.name = "Jos\351 O\"Brien\\X";
    PLAYER* chosen = nullptr;
    int32_t players = 0;
    for (int32_t i = 0; i < world.database->players.get_count(); ++i) {
        auto* player = world.database->players.get_as<PLAYER>(i);
        if (player == nullptr || player->deleted || player->hidden) continue;
        ++players;
        if (chosen == nullptr) {
            chosen = player;
            // The player keeps a pointer, so the name is static and outlives the world.
            player->first_name = &awkward;
            player->date_of_birth = CALENDAR_DATE();
        }
    }
    int32_t games = 0;
    int32_t score_rows = 0;
    for (int32_t i = 0; i < w.scheduled_games.get_count(); ++i) {
        auto* game = w.scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game == nullptr || game->deleted) continue;
        ++games;
        // Two rows an inning, one for each side; games not yet played count as games but add no
        // score rows.
        if (game->played) score_rows += 2 * game->innings;
    }
    const struct {
        int32_t mode;
        const char* folder;
    } forms[] = {{SQLDB_MODE_MYSQL, "mysql"}, {SQLDB_MODE_ACCESS, "access"}, {SQLDB_MODE_CSV, "csv"}};
    // The profile has to exist before the engines below ask for it by name.
    write_default_dump_profile("db_dump_road");
    for (const auto& form : forms) {
        fs::create_directories(out / form.folder);
        FOLDER target;
        target.set_absolute_path((out / form.folder).string().c_str());
        DB_DUMP_SETTINGS dump_settings;
        dump_settings.drop_table = true;
        DB_DUMP_ENGINE engine(form.mode, target, "db_dump_road", dump_settings, true);
        if (!engine.dump()) return 1;
    }
    int32_t clubs = 0;
    for (int32_t i = 0; i < world.database->teams.get_count(); ++i) {
        const auto* team = world.database->teams.get_as<TEAM>(i);
        if (team != nullptr && team->inactive == 0) ++clubs;
    }
    std::ofstream expected(out / "expected.sh");
    expected << "clubs=" << clubs << "\nplayers=" << players << "\ngames=" << games << "\ngames_score=" << score_rows
             << "\nlong_game=" << long_game->game_id << "\nawkward=" << chosen->id << "\n";
    std::ofstream(out / "name.txt") << "Jos\xc3\xa9 O\"Brien\\X";
    return 0;
}
