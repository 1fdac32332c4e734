// A loaded world holds its nations in the byte order of their short names: capitals before small letters,
// accented letters (code page 1252) after every plain one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "small_world.h"

namespace {

class NationOrderOnLoad : public small_world::WORLD_FOLDERS {};

TEST_F(NationOrderOnLoad, ShortNamesInByteOrder) {
    {
        DATABASE db("Nations.lg");
        small_world::build_world(db, 0, 1);
        int32_t next_id = 2;
        for (const char* name : {"\xC5land", "iceland", "Zambia", "Angola"}) {
            auto* nation = new NATION;
            nation->nation_id = next_id++;
            nation->name = name;
            nation->short_name = name;
            nation->abbreviation = "XXX";
            db.world->nations.add(nation);
        }
        ASSERT_TRUE(db.save_database(false));
        db.free_database();
    }
    DATABASE db("Nations.lg");
    ASSERT_TRUE(db.load_database(true));
    std::vector<std::string> names;
    for (int32_t i = 0; i < db.world->nations.get_count(); ++i) {
        names.push_back(db.world->nations.get_as<NATION>(i)->short_name.c_str());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Angola", "Fenwold", "Zambia", "iceland", "\xC5land"}));
    db.free_database();
}

}  // namespace
