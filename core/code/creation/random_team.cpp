// A new team of an existing league completed at random (see random_team.h).
#include "creation/random_team.h"

#include <algorithm>
#include <memory>

#include "creation/team_cities.h"
#include "creation/team_colours.h"
#include "database/database.h"
#include "model/league/league.h"
#include "model/person/face_parameters.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "zirk/game_random.h"

namespace {

// 1 + trunc(rand() / 32767 x n), not capped (n + 1 when rand() is 32767).
int32_t draw(int32_t n) { return 1 + static_cast<int32_t>(zirk_rand() / 32767.0 * n); }
bool half() { return static_cast<int32_t>(zirk_rand() / 32767.0 * 100) < 50; }

// A park level of the "A" kind: mostly 2..4, else 1..5 or 3.
int32_t random_team_offense_like_level() {
    if (draw(3) == 1) return half() ? std::min(5, draw(5)) : 3;
    return 1 + std::min(3, draw(3));
}

}  // namespace

bool create_random_team(DATABASE& database, int32_t league_id, TEAM& team) {
    ZIRK_STRING city, abbreviation, nickname;
    int32_t city_id = 0;
    if (!pick_random_team_identity(database, league_id, city, abbreviation, nickname, &city_id)) return false;
    LEAGUE* league = database.get_league(league_id);
    team.nickname = nickname;
    team.name = city;
    team.abbr = abbreviation;
    team.nation_id = league != nullptr ? league->nation_id : 0;
    team.city_id = city_id;
    create_default_colors_and_logo(database, team);
    // The park's levels, drawn A, B, C, D and given as capacity D, offense A, size C and walls B.
    const int32_t a = random_team_offense_like_level();
    const int32_t b = random_team_offense_like_level();
    int32_t c = 0;
    if (half()) {
        c = 6 - a;
    } else if (half()) {
        c = 1 + std::min(3, draw(3));
    }
    const int32_t d = half() ? 1 + std::min(3, draw(3)) : std::min(5, draw(5));
    auto park = std::make_unique<PARK>();
    park->generate_random_park(team.team_id, d, a, c, b, true);
    PARK* added = park.release();
    database.add_park(added);
    team.park_id = added->park_id;
    team.list_roster();
    for (int32_t i = 0; i < team.player_list.get_count(); ++i) {
        PLAYER* player = team.player_list.get_as<PLAYER>(i);
        if (player != nullptr && player->face != nullptr) player->face->needs_regeneration = 1;
    }
    return true;
}
