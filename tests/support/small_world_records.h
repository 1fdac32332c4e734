// The records of the small world that the loading, saving and hostile-file tests and the fuzz targets of
// the files from outside build, without a test framework.
#pragma once

#include <cstdint>
#include <string>

#include "database/database.h"
#include "database/names_database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/world.h"

namespace small_world {

// A loaded world of two leagues (or one), four teams, 60 players (the last
// five retired), two coaches, a manager and a park; variant changes a value
// in every record kind, so that two variants differ in every file.
inline bool fill_small_world(DATABASE& db, int32_t variant, int32_t league_count = 2) {
    if (!db.create_league_folders()) return false;
    db.world = new WORLD;
    db.world->current_date.set_date_time(4, 2010 + variant, 1, 0, 0, 0);
    auto* nation = new NATION;
    nation->nation_id = 1;
    nation->name = "Fenwold";
    nation->short_name = "Fenwold";
    nation->abbreviation = "FEN";
    db.world->nations.add(nation);
    for (int32_t l = 1; l <= league_count; ++l) {
        auto* league = new LEAGUE;
        league->league_id = l;
        league->league_level = static_cast<uint8_t>(l);
        league->name = ("League " + std::to_string(l) + "-" + std::to_string(variant)).c_str();
        league->abbr = ("L" + std::to_string(l)).c_str();
        db.world->leagues.add(league);
    }
    for (int32_t t = 1; t <= 4; ++t) {
        auto* team =
            new TEAM(ZIRK_STRING(("Town " + std::to_string(t) + "-" + std::to_string(variant)).c_str()),
                     ZIRK_STRING(("T" + std::to_string(t)).c_str()), ZIRK_STRING("Owls"));
        team->league_id = t <= 2 || league_count == 1 ? 1 : 2;
        db.add_team(team);
    }
    for (int32_t p = 1; p <= 60; ++p) {
        auto* player = new PLAYER;
        player->first_name = add_first_name(db, ("First" + std::to_string(p)).c_str());
        player->first_name_id = player->first_name->id;
        player->last_name =
            add_last_name(db, ("Last" + std::to_string(p) + "v" + std::to_string(variant)).c_str());
        player->last_name_id = player->last_name->id;
        player->nation_id = 1;
        player->height = static_cast<int16_t>(170 + p % 20);
        player->weight = static_cast<int16_t>(160 + variant);
        // Ratings the overall blend keeps as they are.
        for (RATING_SET* set : {&player->ratings.true_ratings, &player->ratings.shown_ratings}) {
            for (BATTING_RATINGS* block : {&set->batting_ratings_overall, &set->batting_ratings_vsr,
                                           &set->batting_ratings_vsl, &set->batting_ratings_talent}) {
                block->contact = block->gap = block->eye = block->strikeouts = block->babip = 100;
                block->power = 100;
            }
            for (PITCHING_RATINGS* block : {&set->pitching_ratings_overall, &set->pitching_ratings_vsr,
                                            &set->pitching_ratings_vsl, &set->pitching_ratings_talent}) {
                block->control = block->movement = 100;
            }
        }
        player->blend_overall_ratings();
        player->retired = p > 55 ? 1 : 0;
        player->team_id = player->retired ? 0 : 1 + p % 4;
        player->league_id = player->retired ? 0 : (player->team_id <= 2 || league_count == 1 ? 1 : 2);
        db.add_player(player);
    }
    for (int32_t c = 1; c <= 2; ++c) {
        auto* coach = new COACH;
        coach->nation_id = 1;
        coach->height = static_cast<int16_t>(180 + variant);
        db.add_coach(coach);
    }
    auto* manager = new HUMAN_MANAGER;
    manager->random_a = 7;  // drawn by the constructor
    manager->random_b = 9;
    db.add_human_manager(manager);
    auto* park = new PARK;
    park->name = ("Park " + std::to_string(variant)).c_str();
    // A park with a climate keeps it (one without gets a random one on loading).
    for (int16_t& temperature : park->temperature) temperature = static_cast<int16_t>(60 + variant);
    park->wind_direction = 3;
    db.add_park(park);
    db.loaded = 1;
    return true;
}

// Team 1 as the human manager runs it: its own players on its roster and in its organisation, coach 1 on its
// staff, the manager its manager and the current one.
inline void run_team_one_by_the_manager(DATABASE& db) {
    TEAM& club = *db.get_team(1);
    int32_t slot = 0;
    for (int32_t id = 1; id <= db.players.get_count(); ++id) {
        PLAYER* player = db.get_player(id);
        if (player == nullptr || player->team_id != 1) continue;
        player->organization_id = 1;
        club.roster[slot] = id;
        if (slot < 5) club.active_roster[slot] = id;
        ++slot;
    }
    club.staff[0] = 1;
    db.get_coach(1)->team_id = 1;
    db.get_coach(1)->organization_id = 1;
    club.human_id = 1;
    club.human_team = 1;
    db.current_human_manager = db.human_managers.get_as<HUMAN_MANAGER>(0);
}

}  // namespace small_world
