// A written box score opened from the file system in a headless Chromium (when installed): its title is
// the page's TITLE, its style sheet and every picture load, and the scoreboard has its cells.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <set>
#include <string>

#include "report_world.h"
#include "simulation/game/game.h"

namespace {

using report_world::REPORT_WORLD;

// A 1x1 PNG picture, standing in for the logos the world's logo service draws.
const unsigned char PNG_PIXEL[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00,
    0x0D, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x1F, 0x00, 0x05, 0x00, 0x01, 0xFF,
    0x89, 0x99, 0x3D, 0x1D, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

std::string run(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    pclose(pipe);
    return out;
}

TEST(PageInBrowser, ABoxScoreOpensWithItsStylesAndPictures) {
    if (std::system("command -v chromium > /dev/null 2>&1") != 0 || std::system("command -v python3 > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "chromium or python3 is not installed";
    REPORT_WORLD world;
    ASSERT_TRUE(world.ready());
    std::unique_ptr<GAME> game = world.play_and_keep();
    ASSERT_NE(nullptr, game);
    const std::string page = world.rewrite(*game);
    // The logos the page names, as the logo service leaves them in the report images.
    const std::string images = world.database().get_images_folder()->get_path();
    std::regex picture("src=\"\\.\\./images/([^\"]+)\"");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), picture); it != std::sregex_iterator(); ++it) {
        const std::string file = images + "/" + (*it)[1].str();
        if (test_support::read_file(file).empty()) {
            ASSERT_TRUE(test_support::write_file(file, std::string(reinterpret_cast<const char*>(PNG_PIXEL), sizeof PNG_PIXEL)));
        }
    }
    std::smatch title;
    ASSERT_TRUE(std::regex_search(page, title, std::regex("<title>([^<]*)</title>")));

    test_support::TEMP_FOLDER profile;
    const std::string report = run("python3 \"" + test_support::source_folder() + "/tests/e2e/cdp_report_page.py\" chromium \"" +
                                   world.box_score_path(*game->scheduled_game) + "\" \"" + profile.path() + "/chromium\" 60");
    SCOPED_TRACE(report);
    EXPECT_NE(std::string::npos, report.find("\"title\": \"" + title[1].str() + "\""));
    std::smatch styles;
    ASSERT_TRUE(std::regex_search(report, styles, std::regex("\"styles\": \\[([0-9]+)\\]")));
    EXPECT_GT(std::stoi(styles[1].str()), 10);
    EXPECT_NE(std::string::npos, report.find("\"failed\": []"));
    const int32_t columns = game->scheduled_game->innings + 4;
    EXPECT_NE(std::string::npos, report.find("\"scoreboard\": [1, " + std::to_string(columns) + ", " +
                                             std::to_string(columns) + ", " + std::to_string(columns) + "]"));
}

}  // namespace
