// Tests of the shipped logo templates: the committed pictures are what the
// drawing program makes, and each has the three areas a composed logo
// recolours on a transparent ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "logo_template_designs.h"
#include "test_support.h"
#include "zirk/folder.h"
#include "zirk/image.h"

namespace {

namespace fs = std::filesystem;

std::string templates_folder() {
    std::string folder = test_support::source_folder();
    folder.append("/data/logo_templates");
    return folder;
}

bool load(const std::string& name, IMAGE& image) {
    FOLDER folder;
    return folder.set_absolute_path(templates_folder().c_str()) && image.load_image_file(folder, name.c_str());
}

// Regenerate with build/<dir>/tools/logo_templates/make_logo_templates "$PWD/data/logo_templates".
TEST(LogoTemplates, TheShippedPicturesAreTheDrawingProgramsOutput) {
    std::set<std::string> expected;
    for (const LOGO_TEMPLATE_DESIGN& design : logo_template_designs()) {
        SCOPED_TRACE(design.file_name);
        expected.insert(design.file_name);
        IMAGE drawn, shipped;
        draw_logo_template(design, drawn);
        ASSERT_TRUE(load(design.file_name, shipped));
        ASSERT_EQ(shipped.get_width(), drawn.get_width());
        ASSERT_EQ(shipped.get_height(), drawn.get_height());
        int32_t different = 0;
        for (int32_t y = 0; y < drawn.get_height(); ++y)
            for (int32_t x = 0; x < drawn.get_width(); ++x) different += drawn.row(y)[x] != shipped.row(y)[x];
        EXPECT_EQ(different, 0);
    }
    std::set<std::string> present;
    for (const auto& entry : fs::directory_iterator(templates_folder())) present.insert(entry.path().filename());
    EXPECT_EQ(present, expected);
}

TEST(LogoTemplates, EachHasItsThreeAreasOnATransparentGround) {
    int32_t team = 0, league = 0;
    for (const LOGO_TEMPLATE_DESIGN& design : logo_template_designs()) {
        SCOPED_TRACE(design.file_name);
        team += design.file_name.rfind("team_logo_", 0) == 0;
        league += design.file_name.rfind("league_logo_", 0) == 0;
        IMAGE image;
        draw_logo_template(design, image);
        ASSERT_EQ(image.get_width(), 150);
        ASSERT_EQ(image.get_height(), 150);
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{149, 0}, std::pair{0, 149}, std::pair{149, 149}})
            EXPECT_EQ(image.row(y)[x], 0u) << x << "," << y;
        // Opaque pixels of one pure channel mark the areas; the rest are edges.
        int32_t red = 0, green = 0, blue = 0, opaque = 0;
        for (int32_t y = 0; y < 150; ++y) {
            for (int32_t x = 0; x < 150; ++x) {
                const uint32_t p = image.row(y)[x];
                if ((p >> 24) != 0xFF) continue;
                ++opaque;
                red += p == 0xFFFF0000u;
                green += p == 0xFF00FF00u;
                blue += p == 0xFF0000FFu;
            }
        }
        EXPECT_GT(red, 150);
        EXPECT_GT(green, 150);
        EXPECT_GT(blue, 150);
        // Mixed pixels only along the borders between areas.
        EXPECT_GT(red + green + blue, opaque * 9 / 10);
        // The text is drawn over the middle: it is opaque there.
        EXPECT_EQ(image.row(75)[75] >> 24, 0xFFu);
    }
    EXPECT_GE(team, 10);
    EXPECT_LE(team, 20);
    EXPECT_GE(league, 3);
    EXPECT_LE(league, 5);
}

}  // namespace
