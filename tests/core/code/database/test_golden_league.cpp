// Tests against the golden league: tests/data/league/ holds every .dat file of a small saved world as this
// program wrote it (a world saved, loaded and saved again). It must load whole, and saving it again must give
// the same bytes, so that a change of a stored form can never go unnoticed. With FENWOLD_WRITE_GOLDEN=1 the
// test writes the files anew (only when a stored form changes on purpose).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "database/data_file_header.h"
#include "database/save_transaction.h"
#include "small_world.h"
#include "stored_bytes.h"

namespace {

namespace fs = std::filesystem;
using test_support::read_file;

const std::string golden_folder = std::string(FENWOLD_SOURCE_DIR) + "/tests/data/league";

class GoldenLeague : public small_world::WORLD_FOLDERS {};

TEST_F(GoldenLeague, LoadsAndSavesTheSameBytes) {
    const char* write = std::getenv("FENWOLD_WRITE_GOLDEN");
    const bool writing = write != nullptr && std::string(write) == "1";
    if (writing) {
        {
            DATABASE db("Made.lg");
            // One league keeps world.dat small.
            small_world::build_world(db, 0, 1);
            ASSERT_TRUE(db.save_database(false));
            db.free_database();
        }
        DATABASE db("Made.lg");
        ASSERT_TRUE(db.load_database(true));
        ASSERT_TRUE(db.save_database(false));
        db.free_database();
        fs::create_directories(golden_folder);
        for (const std::string& name : saved_world_files()) {
            fs::copy_file(league("Made.lg", name), golden_folder + "/" + name, fs::copy_options::overwrite_existing);
        }
    }

    fs::create_directories(league("Golden.lg"));
    for (const std::string& name : saved_world_files()) {
        ASSERT_TRUE(fs::exists(golden_folder + "/" + name)) << name;
        // The fixture was sealed before the check covered the header: such a
        // world must go on loading.
        if (!writing) {
            EXPECT_EQ(read_file(golden_folder + "/" + name)[1 + DAT_FILE_CHECK_EXTENT_OFFSET], '\0') << name;
        }
        fs::copy_file(golden_folder + "/" + name, league("Golden.lg", name));
    }
    {
        DATABASE db("Golden.lg");
        ASSERT_TRUE(db.load_database(true));
        EXPECT_EQ(db.players.get_count(), 60);
        EXPECT_EQ(db.teams.get_count(), 4);
        EXPECT_EQ(db.world->leagues.get_count(), 1);
        ASSERT_TRUE(db.save_database(false));
        db.free_database();
    }
    for (const std::string& name : saved_world_files()) {
        const std::string golden = test_support::without_dat_write_time(read_file(golden_folder + "/" + name));
        const std::string again = league_folders::without_write_time(league("Golden.lg", name));
        EXPECT_TRUE(golden == again) << name << " differs from its golden file at byte "
                                     << test_support::first_difference(golden, again);
    }
}

}  // namespace
