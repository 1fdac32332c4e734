// PLAYER: how loyal a player is to a team and how much he likes it.
#include <algorithm>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/number_helpers.h"

namespace {

// Games a team must have played before its running season counts.
constexpr int16_t SEASON_GAMES_THAT_COUNT = 20;
// Distances up to and including 150 miles cost nothing. Just past that the penalty starts at its
// full size: 151 miles gives 100 - 151 / 50 = 97.
constexpr int32_t HOME_DISTANCE_FREE_MILES = 150;

// A city is looked up within one nation: the search ends at the first nation with the id, whether
// or not the city is in it. City id 0 gives null, as does a null world.
const CITY* find_city(const WORLD* world, int32_t nation_id, int32_t city_id) {
    if (world == nullptr || city_id == 0) return nullptr;
    for (int32_t i = 0; i < world->nations.get_count(); ++i) {
        const NATION* nation = world->nations.get_as<NATION>(i);
        if (nation == nullptr || nation->nation_id != nation_id) continue;
        for (int32_t c = 0; c < nation->cities.get_count(); ++c) {
            const CITY* city = nation->cities.get_as<CITY>(c);
            if (city != nullptr && city->city_id == city_id) return city;
        }
        return nullptr;
    }
    return nullptr;
}

}  // namespace

// Loyalty grows with the seasons at the team, counted one higher so that a newcomer gets
// something: a trait of 100 with 3 seasons gives 100 * 4 / 20 = 20. An unknown team gets half the
// trait, unclamped.
int32_t PLAYER::get_loyalty_affinity(int32_t for_team_id) const {
    if (lookups().team(for_team_id) == nullptr) return personality_loyalty / 2;
    const int32_t seasons = count_seasons_with_team(for_team_id);
    return std::clamp(round_to_int(personality_loyalty * (seasons + 1) / 20.0), 0, 100);
}

int32_t PLAYER::get_team_preference(int32_t for_team_id, bool with_league_quality,
                                    bool ignore_current_season) const {
    TEAM* team = lookups().team(for_team_id);
    if (team == nullptr) return 0;
    const int32_t affinity = get_loyalty_affinity(for_team_id);

    // The team's winning outlook: last season, and this one once it is under way.
    const double last = team->get_last_win_pct_x1000() / 1000.0;
    int32_t seasons = 0;
    double sum = 0.0;
    if (!ignore_current_season && team->g > SEASON_GAMES_THAT_COUNT) {
        seasons = 1;
        sum = team->pct;
    }
    double outlook = 0.5;
    if (last > 0.0) {
        ++seasons;
        sum += last;
        outlook = sum / seasons;
    }
    int32_t winning = 50;
    if (seasons > 0) {
        // The trait moves a window 0.10 wide: at 100 the wish is 0.1, so an outlook of 0.45 or
        // less gives 0, 0.50 gives 50 and 0.55 or more gives 100.
        const double wish = personality_play_for_winner / 1000.0;
        const double low = wish + 0.35;
        const double high = wish + 0.45;
        if (outlook <= low)
            winning = 0;
        else if (outlook >= high)
            winning = 100;
        else
            winning = round_to_int((outlook - low) * 1000.0);
    }
    const int32_t playoffs = team->get_last_playoff_result();
    if (playoffs == 2) winning = 100;
    if (playoffs == 1) winning = std::min(100, winning + 50);
    winning = std::clamp(winning, 0, 100);

    // Home: the distance between the team's city and his birthplace.
    const WORLD* world = lookups().world();
    const CITY* home = find_city(world, team->nation_id, team->city_id);
    const CITY* birth = find_city(world, nation_id, city_of_birth_id);
    // Full closeness stands when either city cannot be found. Otherwise 2000 miles gives 60, and
    // the floor of -50 is reached at 7500.
    int32_t closeness = 100;
    if (home != nullptr && birth != nullptr) {
        const int32_t miles = CITY::get_distance(home, *birth);
        if (miles > HOME_DISTANCE_FREE_MILES) closeness = std::clamp(100 - miles / 50, -50, 100);
    }
    const int32_t home_appeal = round_to_int(closeness * trait_a / 200.0);

    int32_t preference = 0;
    if (with_league_quality) {
        int32_t quality = 50;
        const LEAGUE* top = find_top_league(world);
        const LEAGUE* league = lookups().league(team->league_id);
        // A league averaging as much as the top one gets 100, three quarters of that 50, half or
        // less 0. The test for a positive top average also guards the division.
        if (top != nullptr && top->avg_rating_overall > 0 && league != nullptr)
            quality = std::clamp(
                round_to_int(
                    (static_cast<double>(league->avg_rating_overall) / top->avg_rating_overall - 0.5) *
                    200.0),
                0, 100);
        // League quality counts twice, so the weights add up to 5. A distant home can pull the sum
        // below zero, which is held at 0.
        preference = std::max(0, round_to_int((home_appeal + 2 * quality + winning + affinity) / 5.0));
    } else {
        preference = std::max(0, round_to_int((winning + home_appeal + affinity) / 3.0));
    }
    // For a free agent his own last club keeps a third of its appeal, by integer division: 50
    // becomes 16.
    if (free_agent != 0 && get_last_team_id(team->league_id, -1) == for_team_id) preference /= 3;
    return preference;
}

