// The game model's services wired in one place: every layer's answers in one installed object, kept when a
// database is created afterwards.
#include <gtest/gtest.h>

#include "database/database.h"
#include "development/development_player_services.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "simulation/day/game_model_services.h"
#include "test_support.h"

namespace {

TEST(GameModelServices, OneObjectAnswersForEveryLayerAndANewDatabaseKeepsIt) {
    test_support::CUSTOM_DATA_ALIASES aliases;
    install_player_services(nullptr);
    {
        // Without the start-up a database installs its own services.
        DATABASE database("services_test.lg");
        EXPECT_NE(dynamic_cast<GAME_DATABASE_PLAYER_SERVICES*>(&player_services()), nullptr);
        EXPECT_EQ(dynamic_cast<NEWS_PLAYER_SERVICES*>(&player_services()), nullptr);
    }
    install_game_model_services();
    PLAYER_SERVICES* installed = &player_services();
    EXPECT_NE(dynamic_cast<DEVELOPMENT_PLAYER_SERVICES*>(installed), nullptr);
    {
        DATABASE database("services_test.lg");
        EXPECT_EQ(&player_services(), installed);
    }
    // Installing again changes nothing.
    install_game_model_services();
    EXPECT_EQ(&player_services(), installed);
    // A setback without a loaded world does nothing and is no stand-in call (the services object
    // lives on from earlier tests of the program: start its count afresh).
    player_services().stand_in_calls.clear();
    PLAYER player;
    player_services().apply_development_setback(player, true, true);
    player_services().apply_speed_decline_step(player, true);
    EXPECT_TRUE(player_services().stand_in_calls.empty());
    install_player_services(nullptr);
    EXPECT_FALSE(player_services_installed());
}

}  // namespace
