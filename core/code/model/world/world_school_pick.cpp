// WORLD: the school a new player comes from, near his home or anywhere in the league's nation, by weight.
#include <algorithm>
#include <vector>

#include "model/league/league.h"
#include "model/world/nation.h"
#include "model/world/record_lookups.h"
#include "model/world/school.h"
#include "model/world/world.h"
#include "mytools/random_draws.h"
#include "zirk/game_random.h"

namespace {

// The schools nearest home always taken, and the distance within which
// further schools are taken too.
constexpr size_t NEAREST_SCHOOLS = 10;
constexpr int32_t NEAR_HOME_MILES = 10;

const CITY* find_home_city(const WORLD& world, int32_t city_id, int32_t nation_id) {
    for (int32_t n = 0; n < world.nations.get_count(); ++n) {
        const NATION* nation = world.nations.get_as<NATION>(n);
        if (nation == nullptr || nation->nation_id != nation_id) continue;
        for (int32_t c = 0; c < nation->cities.get_count(); ++c) {
            const CITY* city = nation->cities.get_as<CITY>(c);
            if (city != nullptr && city->city_id == city_id) return city;
        }
        return nullptr;
    }
    return nullptr;
}

// trunc(r x 100) with r = rand() / 32767.
int32_t percent_draw() { return static_cast<int32_t>(zirk_rand() / 32767.0 * 100); }

}  // namespace

SCHOOL* WORLD::pick_school(int32_t city_id, bool college, int32_t league_id, int32_t nation_id) {
    const LEAGUE* league = lookups().league(league_id);
    if (league == nullptr) return nullptr;
    const CITY* city = find_home_city(*this, city_id, nation_id);
    const uint8_t kind = college ? 1 : 0;
    std::vector<SCHOOL*> candidates;

    // A foreign player stays near home one time in five; the others near
    // home by the kind's chance, when the home city is known.
    bool near_home = league->nation_id == nation_id || random_1_to_n(5) == 1;
    if (near_home && city == nullptr) near_home = false;
    if (near_home) near_home = college ? percent_draw() < 50 : random_1_to_n(8) != 1;
    if (near_home) {
        std::vector<SCHOOL*> by_distance;
        for (int32_t i = 0; i < schools.get_count(); ++i) {
            SCHOOL* school = schools.get_as<SCHOOL>(i);
            if (school == nullptr || school->is_college != kind || school->nation_id != nation_id) continue;
            school->distance = SCHOOL::get_distance(city, *school);
            by_distance.push_back(school);
        }
        std::stable_sort(by_distance.begin(), by_distance.end(),
                         [](const SCHOOL* a, const SCHOOL* b) { return compare_schools_by_distance(a, b, 1) < 0; });
        for (size_t i = 0; i < by_distance.size(); ++i) {
            if (i >= NEAREST_SCHOOLS && by_distance[i]->distance >= NEAR_HOME_MILES) break;
            candidates.push_back(by_distance[i]);
        }
    }
    if (candidates.empty()) {
        for (int32_t i = 0; i < schools.get_count(); ++i) {
            SCHOOL* school = schools.get_as<SCHOOL>(i);
            if (school != nullptr && school->is_college == kind && school->nation_id == league->nation_id)
                candidates.push_back(school);
        }
    }
    if (candidates.empty()) return nullptr;

    // The weighted draw over the squares of the pick weights.
    int64_t total = 0;
    for (SCHOOL* school : candidates) {
        school->distance = school->pick_weight * school->pick_weight;
        total += school->distance;
    }
    if (total == 0) return nullptr;
    int64_t target = static_cast<int64_t>(zirk_rand() / 32767.0 * static_cast<double>(total)) + 1;
    if (target > total) target = total;
    int64_t running = 0;
    for (SCHOOL* school : candidates) {
        if (target > running && target <= running + school->distance) return school;
        running += school->distance;
    }
    return nullptr;
}
