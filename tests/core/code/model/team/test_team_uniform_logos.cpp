// Tests of a team's cap and jersey logo pictures: where they are found, the copy in the saved
// world and the colours their file names carry.
#include <gtest/gtest.h>

#include <string>

#include "model/team/team.h"
#include "test_support.h"
#include "zirk/colour.h"
#include "zirk/folder.h"
#include "zirk/image.h"

namespace {

// The top byte is alpha, then red, green and blue. The unsigned literal is beyond int32_t's range,
// so the cast turns it negative: 0xFF000080 becomes -16777088.
constexpr int32_t NAVY = static_cast<int32_t>(0xFF000080u);
constexpr int32_t GREY = static_cast<int32_t>(0xFF808080u);
constexpr int32_t GOLD = static_cast<int32_t>(0xFFFFD700u);
constexpr int32_t RED = static_cast<int32_t>(0xFFFF0000u);
constexpr int32_t WHITE = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t GREEN = static_cast<int32_t>(0xFF00FF00u);
constexpr int32_t BLUE = static_cast<int32_t>(0xFF0000FFu);

// ASSERT_TRUE returns from this helper only: a failed save is recorded, but the calling test goes
// on.
void save_logo(const FOLDER& folder, const char* name) {
    IMAGE picture;
    picture.set_size(4, 3);
    // The fill matches none of the colours above, so an expected colour cannot have come from the
    // pixels.
    picture.clear(make_colour(10, 20, 30), true);
    ASSERT_TRUE(picture.save_png(folder, name));
}

TEST(UniformLogos, CapLogosAreFoundCopiedAndReadWithTheirColours) {
    const struct {
        const char* what;
        const char* world_file;   // in the saved world's folder, or null
        const char* custom_file;  // in the custom folder, or null
        // Expected result of the load, and also whether the image has pixels and the world folder
        // holds the plain-named copy afterwards.
        bool loaded;
        // Team colours expected after the load. One the file name doesn't give keeps its earlier
        // value: _255000000_FFFFFF sets both, red from nine decimal digits and white from six
        // hexadecimal ones, while _00ff00 sets the main colour and leaves the visor GREY.
        int32_t main;
        int32_t visor;
    } cases[] = {
        {"decimal red and hexadecimal white", nullptr, "caps_logo_city_reds_255000000_FFFFFF.png", true, RED, WHITE},
        {"a component of 256 carries no colour", nullptr, "caps_logo_city_reds_256000000.png", true, NAVY, GREY},
        {"the plain logo of the saved world", "caps_logo_city_reds.png", nullptr, true, NAVY, GREY},
        {"the extension in upper case", nullptr, "caps_logo_city_reds_00ff00.PNG", true, GREEN, GREY},
        {"the saved world's logo comes first", "caps_logo_city_reds_0000ff.png", "caps_logo_city_reds_ff0000.png",
         true, BLUE, GREY},
        {"another club whose name begins alike", nullptr, "caps_logo_city_redsox_255000000.png", false, NAVY, GREY},
        {"a logo of another kind", nullptr, "caps_logo_city_reds.jpg", false, NAVY, GREY},
        {"no logo anywhere", nullptr, nullptr, false, NAVY, GREY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // New folders for each row, since a successful load leaves a copy in the world folder that
        // the next row would otherwise find.
        test_support::TEMP_FOLDER world_temp;
        test_support::TEMP_FOLDER custom_temp;
        FOLDER world_folder;
        FOLDER custom_folder;
        ASSERT_TRUE(world_folder.set_absolute_path(world_temp.path().c_str()));
        ASSERT_TRUE(custom_folder.set_absolute_path(custom_temp.path().c_str()));
        if (c.world_file != nullptr) save_logo(world_folder, c.world_file);
        if (c.custom_file != nullptr) save_logo(custom_folder, c.custom_file);
        // The file names carry "City" and "Reds" in lower case; "CTY" appears in none of them.
        TEAM team(ZIRK_STRING("City"), ZIRK_STRING("CTY"), ZIRK_STRING("Reds"));
        // Set before the load, so that a row expecting NAVY and GREY shows the load left them
        // alone.
        team.ballcaps_main_color = NAVY;
        team.ballcaps_visor_color = GREY;
        IMAGE image;
        EXPECT_EQ(team.load_cap_logo(image, world_folder, custom_folder), c.loaded);
        EXPECT_EQ(image.has_pixels(), c.loaded);
        EXPECT_EQ(team.ballcaps_main_color, c.main);
        EXPECT_EQ(team.ballcaps_visor_color, c.visor);
        // A read logo lies in the saved world under the plain name.
        EXPECT_EQ(world_folder.file_exists("caps_logo_city_reds.png"), c.loaded);
    }
}

TEST(UniformLogos, JerseyLogosTakeThreeColoursAndTheCacheStartsEmpty) {
    test_support::TEMP_FOLDER world_temp;
    test_support::TEMP_FOLDER custom_temp;
    FOLDER world_folder;
    FOLDER custom_folder;
    ASSERT_TRUE(world_folder.set_absolute_path(world_temp.path().c_str()));
    ASSERT_TRUE(custom_folder.set_absolute_path(custom_temp.path().c_str()));
    // Dots and underscores both part the pieces of the name. 000000255 gives blue, ffffff white,
    // v2 is passed over without using up a place, and 00ff00 gives green as the third colour.
    save_logo(custom_folder, "jerseys_logo_city_reds.000000255.ffffff_v2_00ff00_ff0000.png");
    TEAM team(ZIRK_STRING("City"), ZIRK_STRING("CTY"), ZIRK_STRING("Reds"));
    // None of these starting colours is expected below, so each of the three must be replaced by
    // the load.
    team.jersey_main_color = NAVY;
    team.jersey_secondary_color = GREY;
    team.jersey_pin_stripes_color = GOLD;
    IMAGE image;
    // The cap's folders hold no jersey logo.
    EXPECT_FALSE(team.load_cap_logo(image, world_folder, world_folder));
    ASSERT_TRUE(team.load_jersey_logo(image, world_folder, custom_folder));
    EXPECT_EQ(team.jersey_main_color, BLUE);
    EXPECT_EQ(team.jersey_secondary_color, WHITE);
    EXPECT_EQ(team.jersey_pin_stripes_color, GREEN);  // a fourth colour is left out
    EXPECT_TRUE(world_folder.file_exists("jerseys_logo_city_reds.png"));

    ZIRK_STRING found;
    // Only the result of the search is checked; these are mere starting values.
    int32_t colours[3] = {1, 2, 3};
    EXPECT_FALSE(team.find_uniform_logo(found, colours[0], colours[1], colours[2], custom_folder, false, false));

    // The loads above leave the cache unset.
    EXPECT_EQ(team.uniform_cache, nullptr);
    team.uniform_cache = std::make_unique<TEAM::UNIFORM_CACHE>();
    // Filled first, so that clearing has something to drop: the cache object itself must go, not
    // just its entries.
    team.uniform_cache->cap.resize(16);
    team.clear_uniform_cache();
    EXPECT_EQ(team.uniform_cache, nullptr);
}

}  // namespace
