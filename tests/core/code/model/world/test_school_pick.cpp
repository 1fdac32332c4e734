// The school a new player comes from: near home by distance, else of the league's nation, drawn by the
// squares of the pick weights.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "model/world/nation.h"
#include "model/world/school.h"
#include "record_world.h"
#include "zirk/game_random.h"

namespace {

constexpr double HOME_LATITUDE = 40.0;
constexpr double HOME_LONGITUDE = -100.0;
constexpr double MILES_PER_DEGREE = 69.1;

class SCHOOL_PICK : public ::testing::Test {
protected:
    void SetUp() override {
        zirk_srand(20);
        for (int32_t id = 1; id <= 2; ++id) {
            auto* nation = new NATION;
            nation->nation_id = id;
            world.calendar.nations.add(nation);
        }
        auto* city = new CITY;
        city->city_id = 7;
        city->latitude = HOME_LATITUDE;
        city->longitude = HOME_LONGITUDE;
        world.calendar.nations.get_as<NATION>(0)->cities.add(city);
        world.add_league().nation_id = 1;  // league 1 in nation 1
        world.add_league().nation_id = 2;  // league 2 in nation 2
    }
    // A school of the nation miles north of the home city.
    SCHOOL& add_school(int32_t nation_id, double miles, uint8_t weight, uint8_t college = 1) {
        auto* school = new SCHOOL;
        school->school_id = world.calendar.schools.get_count() + 1;
        school->nation_id = nation_id;
        school->latitude = HOME_LATITUDE + miles / MILES_PER_DEGREE;
        school->longitude = HOME_LONGITUDE;
        school->pick_weight = weight;
        school->is_college = college;
        world.calendar.schools.add(school);
        return *school;
    }
    // The ids picked over n picks, with null picks counted under 0.
    std::map<int32_t, int32_t> picks(int32_t n, int32_t city_id, bool college, int32_t league_id,
                                     int32_t nation_id) {
        std::map<int32_t, int32_t> counts;
        for (int32_t i = 0; i < n; ++i) {
            const SCHOOL* school = world.calendar.pick_school(city_id, college, league_id, nation_id);
            ++counts[school != nullptr ? school->school_id : 0];
        }
        return counts;
    }
    record_world::RECORD_WORLD world;
};

TEST_F(SCHOOL_PICK, WeightsOneTwoThreeArePickedOneToFourToNine) {
    add_school(1, 100, 1);
    add_school(1, 200, 2);
    add_school(1, 300, 3);
    add_school(1, 300, 9, 0);  // a high school: never for a college pick
    // The home city is unknown: always the league's nation, by weight.
    const std::map<int32_t, int32_t> counts = picks(14000, 99, true, 1, 1);
    const double expected[] = {1000, 4000, 9000};
    double chi_square = 0;
    for (int32_t id = 1; id <= 3; ++id) {
        const double observed = counts.count(id) != 0 ? counts.at(id) : 0;
        chi_square += (observed - expected[id - 1]) * (observed - expected[id - 1]) / expected[id - 1];
    }
    EXPECT_LT(chi_square, 13.8);  // 2 degrees of freedom, 0.1 %
    EXPECT_EQ(counts.count(4), 0u);
    EXPECT_EQ(counts.count(0), 0u);
}

TEST_F(SCHOOL_PICK, NearHomeTakesTheTenNearestAndEveryOneWithinTenMiles) {
    // The player is foreign to league 2 (whose nation has no schools), so he
    // gets a school near his home or none.
    for (int32_t i = 0; i < 25; ++i) add_school(1, 0.2 * i, 1);
    std::map<int32_t, int32_t> counts = picks(8000, 7, true, 2, 1);
    std::set<int32_t> picked;
    for (const auto& [id, n] : counts)
        if (id != 0) picked.insert(id);
    EXPECT_EQ(picked.size(), 25u);
    EXPECT_GT(counts[0], 0);

    world.calendar.schools.remove_all();                                 // the list deletes its schools
    for (int32_t i = 0; i < 25; ++i) add_school(1, 500 - 18.75 * i, 1);  // 500 .. 50 miles
    counts = picks(8000, 7, true, 2, 1);
    picked.clear();
    for (const auto& [id, n] : counts)
        if (id != 0) picked.insert(id);
    EXPECT_EQ(picked, (std::set<int32_t>{16, 17, 18, 19, 20, 21, 22, 23, 24, 25}));
}

TEST_F(SCHOOL_PICK, WeightZeroIsNeverPickedAndAllZeroGivesNone) {
    add_school(1, 100, 0);
    add_school(1, 120, 1);
    std::map<int32_t, int32_t> counts = picks(2000, 7, false, 1, 1);
    EXPECT_EQ(counts.count(1), 0u);
    EXPECT_EQ(counts.count(2), 0u);  // high schools only
    add_school(1, 100, 0, 0);
    add_school(1, 120, 1, 0);
    counts = picks(2000, 7, false, 1, 1);
    EXPECT_EQ(counts.count(3), 0u);
    EXPECT_EQ(counts[4], 2000);
    world.calendar.schools.get_as<SCHOOL>(3)->pick_weight = 0;
    counts = picks(200, 7, false, 1, 1);
    EXPECT_EQ(counts[0], 200);
}

TEST_F(SCHOOL_PICK, AnUnknownLeagueGivesNoSchoolAndDrawsNothing) {
    add_school(1, 10, 1);
    const uint32_t state = current_random_source().get_state();
    EXPECT_EQ(world.calendar.pick_school(7, true, 9, 1), nullptr);
    EXPECT_EQ(current_random_source().get_state(), state);
}

}  // namespace
