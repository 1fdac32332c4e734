// Shared by the roster tests and benchmarks: teams filled with rated players (12 pitchers and 13 fielders in
// every 25, values by a running seed) and a major league's organisations with their affiliates.
#pragma once

#include <cstdint>
#include <vector>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "mytools/enum_codes.h"
#include "record_world.h"

namespace roster_world {

// A roster of 12 pitchers and 13 fielders in every 25 players (one of them a designated hitter), rated at
// their positions (and a second position for every third fielder), values by the running seed; the first
// 25 are active.
inline void fill_team(record_world::RECORD_WORLD& world, TEAM& team, int32_t& seed, int32_t count) {
    const int32_t organization = team.parent_team_id != 0 ? team.parent_team_id : team.team_id;
    for (int32_t i = 0; i < count; ++i) {
        PLAYER& p = world.add_player();
        seed = static_cast<int32_t>((static_cast<uint32_t>(seed) * 1103515245u + 12345u) & 0x7fffffffu);
        const int32_t value = 200 + seed % 300;
        p.team_id = team.team_id;
        p.league_id = team.league_id;
        p.organization_id = organization;
        p.age = static_cast<int16_t>(20 + seed % 15);
        PLAYER_VALUES& v = p.values;
        v.overall_value = v.overall_value_vsl = v.overall_value_vsr = static_cast<int16_t>(value);
        v.offensive_value = v.offensive_value_vsl = v.offensive_value_vsr = static_cast<int16_t>(value - 20);
        v.talent_value = static_cast<int16_t>(value + 30);
        v.pitching_value = v.pitching_value_talent = static_cast<int16_t>(value);
        v.relief_value = v.relief_value_talent = static_cast<int16_t>(value - (seed % 50));
        RATING_SET& set = p.ratings.true_ratings;
        if (i % 25 < 12) {
            p.position = POSITION_PITCHER;
            set.pitching_ratings_misc.stamina = static_cast<uint8_t>(30 + seed % 60);
            set.pitching_ratings_pitches.changeup = static_cast<uint8_t>(60 + seed % 80);
            set.pitching_ratings_pitches.circlechange = static_cast<uint8_t>(50 + seed % 90);
            set.pitching_ratings_pitches.curveball = static_cast<uint8_t>(40 + seed % 100);
        } else {
            const int32_t position = 2 + (i % 25 - 12) % 9;
            p.position = static_cast<uint8_t>(position);
            FIELDING_RATINGS& f = set.fielding_ratings;
            f.infield_range = f.infield_arm = f.turn_doubleplay = f.infield_error =
                static_cast<uint8_t>(80 + seed % 100);
            f.outfield_range = f.outfield_arm = f.outfield_error = static_cast<uint8_t>(90 + seed % 100);
            f.catcher_arm = f.catcher_ability = position == POSITION_CATCHER ? 150 : 0;
            if (position <= POSITION_RIGHT_FIELD) {
                p.ratings.fielding_experience[position] = 200;
                if (i % 3 == 0)
                    p.ratings.fielding_experience[position == POSITION_RIGHT_FIELD ? 3 : position + 1] = 150;
            }
        }
        add_to_roster_slots(team.roster, p.id);
        if (i < 25) add_to_roster_slots(team.active_roster, p.id);
    }
}

// A major league of the 2010 regular season with 40-man rules, minor leagues at levels 2 and down (25
// places each, in season), and the organisations: a parent of 25 players and its affiliates, one per
// minor league, of affiliate_players each.
struct ORGANISATIONS {
    LEAGUE* major = nullptr;
    std::vector<LEAGUE*> minors;
    std::vector<TEAM*> parents;
};

inline ORGANISATIONS build_organisations(record_world::RECORD_WORLD& world, int32_t organisations,
                                         int32_t affiliates, int32_t affiliate_players, int32_t seed) {
    ORGANISATIONS made;
    made.major = &world.add_forty_man_major_league();
    made.major->avg_rating_stuff = 100;
    made.major->ai_rotation_size = 5;
    made.major->rules_disabled_list_days = 15;
    for (int32_t level = 2; level < 2 + affiliates; ++level) {
        LEAGUE& minor = world.add_league();
        minor.league_level = static_cast<uint8_t>(level);
        minor.parent_league_id = made.major->league_id;
        minor.rules_active_roster_limit = 25;
        minor.league_state = 2;
        made.minors.push_back(&minor);
    }
    for (int32_t o = 0; o < organisations; ++o) {
        TEAM& parent = world.add_team(made.major->league_id);
        parent.level = 1;
        fill_team(world, parent, seed, 25);
        for (int32_t a = 0; a < affiliates; ++a) {
            TEAM& affiliate = world.add_team(made.minors[static_cast<size_t>(a)]->league_id);
            affiliate.level = made.minors[static_cast<size_t>(a)]->league_level;
            affiliate.parent_team_id = parent.team_id;
            parent.affiliates[a] = affiliate.team_id;
            fill_team(world, affiliate, seed, affiliate_players);
        }
        made.parents.push_back(&parent);
    }
    return made;
}

}  // namespace roster_world
