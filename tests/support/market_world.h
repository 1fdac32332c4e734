// Shared by the market tests and the free-agency benchmark: a pool of free agents and of unemployed coaches
// for a DAY_WORLD, so that its computer general managers have someone to sign and to hire.
#pragma once

#include <cstdint>

#include "day_world.h"
#include "game_fixture.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "mytools/enum_codes.h"
#include "zirk/game_random.h"

namespace market_world {

// Free agents around the teams' level (drawn on the game's generator): hitters at every position and
// pitchers (every other one a reliever), ages 20 to 36, values computed.
inline void add_free_agents(day_world::DAY_WORLD& w, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        auto* p = new PLAYER;
        const int32_t slot = i % game_fixture::PLAYERS_PER_TEAM;
        const uint8_t position = game_fixture::slot_position(slot);
        p->position = position;
        p->role = position == POSITION_PITCHER ? static_cast<uint8_t>(PITCHER_ROLE_STARTER) : 0;
        p->height = 183;
        p->age = static_cast<int16_t>(20 + i % 17);
        p->nation_id = 1;
        p->bats = p->throws = HANDEDNESS_RIGHT;
        p->free_agent = 1;
        w.database->add_player(p);
        p->personal_number_a = 1000003 + 7919 * p->id;
        p->personal_number_b = 2000029 + 104729 * p->id;
        p->personal_number_c = 3;
        game_fixture::HITTER h;
        const uint8_t bat = static_cast<uint8_t>(60 + zirk_rand() % 61);
        h.contact = h.gap = h.eye = bat;
        h.power = bat;
        game_fixture::set_hitter(*p, h);
        game_fixture::set_fielder(*p, position == POSITION_DESIGNATED_HITTER
                                          ? static_cast<int32_t>(POSITION_FIRST_BASE)
                                          : position);
        if (position == POSITION_PITCHER) {
            game_fixture::PITCHER pt;
            pt.stuff = pt.control = pt.movement = static_cast<uint8_t>(60 + zirk_rand() % 61);
            if (slot % 2 == 0) {
                pt.stamina = 40;
                p->role = PITCHER_ROLE_RELIEVER;
            }
            game_fixture::set_pitcher(*p, pt);
        }
        p->compute_values(nullptr, nullptr, false, false);
    }
}

// Unemployed coaches of every profession but owner, in turn, with job values and experience spread so
// that the teams' rankings of them differ.
inline void add_unemployed_coaches(day_world::DAY_WORLD& w, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        auto* coach = new COACH;
        coach->nation_id = 1;
        coach->height = 180;
        coach->age = static_cast<int16_t>(35 + i % 25);
        coach->position = static_cast<uint8_t>(COACH_OCCUPATION_MANAGER + i % 8);
        coach->experience = static_cast<uint8_t>(1 + i % 9);
        coach->free_agent = 1;
        const auto value = [&](int32_t k) { return static_cast<uint8_t>(60 + (37 * i + 11 * k) % 140); };
        coach->manager_value = value(1);
        coach->pitching_coach_value = value(2);
        coach->hitting_coach_value = value(3);
        coach->scout_value = value(4);
        coach->doctor_value = value(5);
        w.database->add_coach(coach);
    }
}

// A general manager for every team, each with his own preferences, so that the teams judge players each
// in their own way.
inline void give_general_managers(day_world::DAY_WORLD& w) {
    for (int32_t i = 0; i < w.database->teams.get_count(); ++i) {
        TEAM* team = w.database->teams.get_as<TEAM>(i);
        if (team == nullptr) continue;
        auto* coach = new COACH;
        coach->nation_id = 1;
        coach->height = 180;
        coach->age = static_cast<int16_t>(40 + i % 20);
        coach->position = COACH_OCCUPATION_GENERAL_MANAGER;
        coach->experience = 5;
        coach->favor_speed_to_power = i % 7 - 3;
        coach->favor_avg_to_obp = i % 5 - 2;
        coach->favor_defense_to_offense = i % 3 - 1;
        coach->favor_pitching_to_hitting = i % 9 - 4;
        coach->favor_veterans_to_prospects = i % 11 - 5;
        w.database->add_coach(coach);
        coach->team_id = team->team_id;
        coach->occupation = STAFF_SLOT_GENERAL_MANAGER;
        team->staff[TEAM_STAFF_GENERAL_MANAGER] = coach->id;
    }
}

}  // namespace market_world
