// Shared by the day driver's tests and benchmark: a loaded database with one league of generated teams
// (two sub-leagues of divisions, 25 players each with lineups, depth charts and a rotation built as the
// game fixture builds them, ratings varied from team to team), a park and the world's date.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "database/database.h"
#include "game_fixture.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "mytools/pending_notice.h"
#include "simulation/day/game_model_services.h"
#include "simulation/day/world_day.h"
#include "test_support.h"
#include "zirk/game_random.h"

namespace day_world {

// Closes the day as a user who reads every notice does: a notice that stops it (an injury of his club's, a
// message) is answered and the day closed again. False when it still does not close.
inline bool close_day(WORLD_DAY& day) {
    if (day.simulate_day(false)) return true;
    if (!is_notice_pending()) return false;
    while (is_notice_pending()) clear_pending_notice();
    return day.simulate_day(false);
}

inline CALENDAR_DATE date(int32_t day, int32_t month, int32_t year) {
    CALENDAR_DATE d;
    d.set_date(month, year, day);
    return d;
}

// The database is gs_game_database while the world lives.
class DAY_WORLD {
public:
    // teams: 14 or 30 (two sub-leagues of two or three divisions).
    explicit DAY_WORLD(int32_t teams = 14, uint32_t seed = 7) {
        zirk_srand(seed);
        install_game_model_services();
        database = std::make_unique<DATABASE>("day_test.lg");
        gs_game_database = database.get();
        auto* world = new WORLD;
        database->world = world;
        world->current_date = date(1, 2, 2030);
        world->auto_save = 0;
        auto* park = new PARK;
        park->set_default_values();
        park->capacity = 40000;
        database->add_park(park);
        league = new LEAGUE;
        league->league_id = 1;
        league->name = "Day League";
        league->abbr = "DL";
        league->league_level = 1;
        league->season_year = 2030;
        league->league_state = 4;
        league->nation_id = 1;
        league->rules_schedule_games_per_team = 40;
        league->rules_schedule_typical_series = 3;
        league->rules_schedule_balanced = 1;
        league->rules_active_roster_limit = 25;
        league->rules_average_attendance = 30000;
        league->rules_average_ticket_price = 20.0;
        league->set_default_league_totals();
        league->start_date = date(1, 4, 2030);
        league->preferred_start_date = league->start_date;
        world->leagues.add(league);
        const int32_t divisions = teams >= 30 ? 3 : 2;
        const int32_t per_sub_league = teams / 2;
        for (int32_t s = 0; s < 2; ++s) {
            auto* sub_league = new SUB_LEAGUE(s + 1, s == 0 ? "North" : "South");
            league->sub_leagues.add(sub_league);
            for (int32_t d = 0; d < divisions; ++d) {
                auto* division = new DIVISION(d + 1, ("Division " + std::to_string(d + 1)).c_str());
                sub_league->divisions.add(division);
                const int32_t count = per_sub_league / divisions + (d < per_sub_league % divisions ? 1 : 0);
                for (int32_t t = 0; t < count; ++t) {
                    TEAM& team = add_team(s);
                    division->add_team_id(team.team_id);
                }
            }
        }
    }
    ~DAY_WORLD() {
        gs_game_database = nullptr;
        database.reset();
    }
    DAY_WORLD(const DAY_WORLD&) = delete;
    DAY_WORLD& operator=(const DAY_WORLD&) = delete;

    WORLD& world() { return *database->world; }
    // The 2030 season's calendar: preseason on 2 February, spring training on 1 March, opening day on
    // 1 April with a schedule of that many games a team (series of three). True when the schedule was made.
    bool schedule_2030_season(int32_t games_per_team = 40) {
        world().add_league_event(date(2, 2, 2030), 10, 1, "2030 Preseason begins");
        world().add_league_event(date(1, 3, 2030), 11, 1, "2030 Spring Training Begins");
        world().add_league_event(date(1, 4, 2030), 12, 1, "2030 OPENING DAY");
        return world().create_league_schedule(1, games_per_team, date(1, 4, 2030), 3, true, false, 0, false);
    }

    test_support::CUSTOM_DATA_ALIASES aliases;
    std::unique_ptr<DATABASE> database;
    LEAGUE* league = nullptr;

private:
    TEAM& add_team(int32_t sub_league) {
        const int32_t id = database->teams.get_count() + 1;
        auto* team = new TEAM(ZIRK_STRING(("City " + std::to_string(id)).c_str()),
                              ZIRK_STRING(("C" + std::to_string(id)).c_str()),
                              ZIRK_STRING(("Club " + std::to_string(id)).c_str()));
        team->team_id = id;
        team->league_id = 1;
        team->sub_league_id = sub_league;
        team->level = 1;
        team->park_id = 1;
        team->finances.fan_interest = 50;
        team->finances.fan_loyalty = 50;
        team->finances.market = 10;
        team->finances.ticket_price = 20.0;
        database->teams.add(team);
        build_roster(*team);
        return *team;
    }

    // Ratings of the team's hitters and pitchers around the average, so
    // that the standings are not a coin's.
    void build_roster(TEAM& team) {
        using namespace game_fixture;
        game_fixture::HITTER hitter;
        game_fixture::PITCHER pitcher;
        const int32_t bat = 80 + zirk_rand() % 41;
        const int32_t arm = 80 + zirk_rand() % 41;
        hitter.contact = hitter.gap = hitter.eye = static_cast<uint8_t>(bat);
        hitter.power = static_cast<int16_t>(bat);
        pitcher.stuff = pitcher.control = pitcher.movement = static_cast<uint8_t>(arm);
        int32_t ids[PLAYERS_PER_TEAM] = {};
        for (int32_t slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            const uint8_t position = slot_position(slot);
            auto* p = new PLAYER;
            p->team_id = team.team_id;
            p->league_id = 1;
            p->organization_id = team.team_id;
            p->position = position;
            p->role = position == POSITION_PITCHER ? static_cast<uint8_t>(PITCHER_ROLE_STARTER) : 0;
            p->height = 183;
            p->morale = 60;
            p->age = 28;
            p->experience = 6;
            p->nation_id = 1;
            p->bats = HANDEDNESS_RIGHT;
            p->throws = HANDEDNESS_RIGHT;
            database->add_player(p);
            p->personal_number_a = 1000003 + 7919 * p->id;
            p->personal_number_b = 2000029 + 104729 * p->id;
            p->personal_number_c = 3;
            p->values.overall_value = static_cast<int16_t>(100 - p->id % PLAYERS_PER_TEAM);
            ids[slot] = p->id;
            game_fixture::HITTER h = hitter;
            if (slot % 3 == 1) h.bats = HANDEDNESS_LEFT;
            set_hitter(*p, h);
            set_fielder(*p, position == POSITION_DESIGNATED_HITTER ? static_cast<uint8_t>(POSITION_FIRST_BASE)
                                                                   : position);
            if (slot >= REGULARS + RESERVES) {
                game_fixture::PITCHER pt = pitcher;
                if (slot % 4 == 0) pt.throws = HANDEDNESS_LEFT;
                if (slot >= REGULARS + RESERVES + STARTERS) {
                    pt.stamina = 40;
                    p->role = PITCHER_ROLE_RELIEVER;
                }
                set_pitcher(*p, pt);
                game_fixture::HITTER weak;
                weak.contact = weak.gap = weak.eye = weak.strikeouts = 40;
                weak.power = 20;
                set_hitter(*p, weak);
            }
            team.roster[slot] = p->id;
            team.active_roster[slot] = p->id;
        }
        set_team_charts(team, ids);
    }
};

}  // namespace day_world
