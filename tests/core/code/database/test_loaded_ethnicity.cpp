// A player stored without ethnicity gets one from his nation's shares when his world is loaded.
#include <gtest/gtest.h>

#include "small_world.h"

namespace {

class LoadedEthnicity : public small_world::WORLD_FOLDERS {};

TEST_F(LoadedEthnicity, PlayersWithoutEthnicityTakeTheirNationsShares) {
    {
        DATABASE db("Ethnic.lg");
        small_world::build_world(db, 0);
        // The nation is all of the fifth group; one player keeps his own.
        NATION* nation = db.find_nation(1);
        for (int32_t& share : nation->ethnicity_pct) share = 0;
        nation->ethnicity_pct[4] = 1000;
        db.get_player(7)->facial_type = 2;
        ASSERT_TRUE(db.save_database(false));
        db.free_database();
    }
    DATABASE db("Ethnic.lg");
    ASSERT_TRUE(db.load_database(true));
    for (int32_t id = 1; id <= 55; ++id) EXPECT_EQ(db.get_player(id)->facial_type, id == 7 ? 2 : 5) << id;
    db.free_database();
}

}  // namespace
