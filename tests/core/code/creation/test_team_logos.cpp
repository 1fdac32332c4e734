// Tests of league and team logos: pictures found under the club's names with their colour codes, composed
// logos from templates or the circle design, and the scaled copies.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "creation/team_colours.h"
#include "creation/team_logos.h"
#include "database/database.h"
#include "league_folders.h"
#include "recording_ui.h"
#include "test_support.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "zirk/folder.h"
#include "zirk/font.h"
#include "zirk/game_random.h"
#include "zirk/image.h"

namespace {

namespace fs = std::filesystem;

// Colours are written 0xAARRGGBB. The tests compare whole pixels, so the FF in the top byte counts
// too: a pixel of the right colour but with another opacity does not match.
constexpr uint32_t RED = 0xFFFF0000u;
constexpr uint32_t GREEN = 0xFF00FF00u;
constexpr uint32_t BLUE = 0xFF0000FFu;
constexpr uint32_t WHITE = 0xFFFFFFFFu;
constexpr uint32_t BLACK = 0xFF000000u;
constexpr uint32_t NAVY = 0xFF1E3A6Bu;
constexpr uint32_t GOLD = 0xFFC9A227u;

// Recording services whose skin has the fonts named in fonts (as the font id given).
class FONT_UI : public test_support::RECORDING_UI {
public:
    int32_t skin_font(const char* name) override {
        // The first entry with the name wins. With an empty list each name gives -1, the answer
        // the tests use for a skin that lacks the font.
        for (const auto& [font_name, id] : fonts)
            if (font_name == name) return id;
        return -1;
    }
    std::vector<std::pair<std::string, int32_t>> fonts;
};

using test_support::folder_at;

// The column is indexed straight into the row and nothing is checked here, so x and y must lie
// inside the picture's width and height.
uint32_t pixel(const IMAGE& image, int32_t x, int32_t y) { return image.row(y)[x]; }

// Each test gets a new league database, its images folder and two empty user folders. A test puts
// pictures into these folders, calls the logo functions and then looks at three results: the
// fields of the team or league, the picture in memory and the files on disk.
class TeamLogos : public league_folders::LEAGUE_FOLDERS {
protected:
    void SetUp() override {
        // A fatal failure inside the base SetUp only leaves that function. The wrapper passes it
        // on, so nothing below runs with folders that were not made.
        ASSERT_NO_FATAL_FAILURE(LEAGUE_FOLDERS::SetUp());
        install_ui_services(&fonts_ui);
        // The logo functions draw on the game's random numbers. A fixed seed gives the same draws
        // in each run.
        zirk_srand(5);
        database = make_database("logos.lg");
        images = league("logos.lg", "news/html/images");
        ASSERT_TRUE(fs::is_directory(images));
        fs::create_directories(temp.file("custom/logos"));
        fs::create_directories(temp.file("custom/logo_templates"));
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp: the database goes first, while what the base
        // class prepared still stands.
        database.reset();
        LEAGUE_FOLDERS::TearDown();
    }

    static std::unique_ptr<TEAM> make_team(const char* name, const char* nickname) {
        auto team = std::make_unique<TEAM>(ZIRK_STRING(name), ZIRK_STRING("BH"), ZIRK_STRING(nickname));
        // These two colours double as the mark for "not changed": a case whose file name carries
        // no colour code expects gold and black back. The fields are signed, hence the casts here
        // and in the comparisons.
        team->background_color = static_cast<int32_t>(GOLD);
        team->text_color = static_cast<int32_t>(BLACK);
        return team;
    }
    // A small opaque PNG of one colour.
    static void save_png(const std::string& folder, const std::string& name, int32_t width = 20,
                         int32_t height = 10, uint32_t colour = RED) {
        IMAGE picture;
        picture.set_size(width, height);
        picture.clear(colour, true);
        // A failed ASSERT only returns from this helper. Callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE so that the test itself stops as well.
        ASSERT_TRUE(picture.save_png(folder_at(folder), name.c_str()));
    }
    // A template: red in the top half, green bottom left, blue bottom right, a transparent corner.
    void save_template(const std::string& name) {
        IMAGE picture;
        picture.set_size(150, 150);
        picture.clear(0, true);
        picture.fill_rect(0, 0, 149, 74, RED, false);
        picture.fill_rect(0, 75, 74, 149, GREEN, false);
        // Blue ends at row 139 while the picture goes on to row 149, so rows 140 to 149 of the
        // right half keep the zero from clear and are the transparent corner.
        picture.fill_rect(75, 75, 149, 139, BLUE, false);
        ASSERT_TRUE(picture.save_png(folder_at(temp.file("custom/logo_templates")), name.c_str()));
    }
    std::vector<std::string> scaled_copies(const std::string& base, const std::string& extension) const {
        std::vector<std::string> present;
        // Only names that exist are returned, so a size of 6 means the full set for this base name
        // and extension, and an empty result means that none is there.
        for (const char* size : {"110", "90", "60", "50", "40", "25"}) {
            const std::string name = base + "_" + size + "." + extension;
            if (fs::exists(images + "/" + name)) present.push_back(name);
        }
        return present;
    }

    FONT_UI fonts_ui;
    test_support::RECORDING_UI quiet_ui;  // the services of a run without a window
    std::unique_ptr<DATABASE> database;
    std::string images;
};

TEST_F(TeamLogos, AFoundPictureTakesTheStandardNameAndItsColourCodes) {
    // The last three columns are the colours after the search. Codes fill background, text and
    // third colour in turn, and a bad code is passed over without using up its place. In the
    // nine-digit case 255128000 becomes FF8000 for the background, 999000000 is dropped, and
    // 000000255 becomes blue for the text, so the third stays as it was. A single code, as in the
    // New York case, changes the background only.
    const struct {
        const char* what;
        const char* folder;  // "images" or "logos"
        const char* file;
        const char* name;
        const char* nickname;
        bool found;
        const char* logo_file;
        uint32_t background;
        uint32_t text;
        uint32_t third;
    } cases[] = {
        {"six hex digits", "images", "hawks_logo_1E3A6B_FFFFFF.png", "Bay", "Hawks", true, "bay_hawks.png",
         NAVY, WHITE, 2},
        {"nine digits; a component above 255 uses no slot", "logos",
         "foxes_255128000_999000000_000000255.png", "Ridge", "Foxes", true, "ridge_foxes.png", 0xFFFF8000u,
         BLUE, 2},
        {"a user picture is copied under the standard name", "logos", "Cardinals.png", "St. Louis",
         "Cardinals", true, "st_louis_cardinals.png", GOLD, BLACK, 2},
        {"name with blanks kept", "logos", "New York_Bears_00FF00.jpg", "New York", "Bears", true,
         "new_york_bears.jpg", GREEN, BLACK, 2},
        {"a scaled copy is never the logo", "images", "bay_hawks_60.png", "Bay", "Hawks", false, "", GOLD,
         BLACK, 2},
        {"another picture kind", "logos", "hawks.gif", "Bay", "Hawks", false, "", GOLD, BLACK, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both folders are emptied before each case. Otherwise a picture or scaled copy left by an
        // earlier case could be found in place of the one under test.
        for (const std::string& folder : {temp.file("custom/logos"), images}) {
            for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
        }
        const std::string folder = std::string(c.folder) == "images" ? images : temp.file("custom/logos");
        const std::string extension = fs::path(c.file).extension().string();
        if (extension == ".jpg") {
            IMAGE picture;
            picture.set_size(8, 6);
            picture.clear(GREEN, true);
            ASSERT_TRUE(picture.save_jpeg(folder_at(folder), c.file, 90, false));
        } else {
            ASSERT_NO_FATAL_FAILURE(save_png(folder, c.file));
        }
        const auto team_owner = make_team(c.name, c.nickname);
        TEAM& team = *team_owner;
        // The value 2 is only a marker. None of the cases has a third usable code, so it must come
        // through the search untouched.
        team.secondary_color = 2;
        // The last argument chooses which folder is searched first: false for the league's images,
        // true for the user's logos. The other folder is still searched, since the cases with a
        // picture only in the user folder are found with false.
        EXPECT_EQ(find_team_logo_file(*database, team, false), c.found);
        EXPECT_EQ(std::string(team.logo_file.c_str()), c.logo_file);
        EXPECT_EQ(static_cast<uint32_t>(team.background_color), c.background);
        EXPECT_EQ(static_cast<uint32_t>(team.text_color), c.text);
        EXPECT_EQ(static_cast<uint32_t>(team.secondary_color), c.third);
        // For a picture that is not taken, the empty file name and the unchanged colours checked
        // above are the whole result. The file checks below need a logo.
        if (!c.found) continue;
        EXPECT_TRUE(fs::exists(images + "/" + c.logo_file));
        // A picture of the league folder is renamed, a user picture copied.
        EXPECT_EQ(fs::exists(folder + "/" + c.file), folder != images);
        const std::string stem = fs::path(c.logo_file).stem().string();
        const std::string ext = extension.substr(1);
        EXPECT_EQ(scaled_copies(stem, ext).size(), 6u);
        // The found picture keeps its own size; the copies are square.
        EXPECT_EQ(team.logo.get_width(), ext == "jpg" ? 8 : 20);
        IMAGE copy;
        ASSERT_TRUE(copy.load_image_file(folder_at(images), (stem + "_60." + ext).c_str()));
        EXPECT_EQ(copy.get_width(), 60);
        EXPECT_EQ(copy.get_height(), 60);
    }
}

TEST_F(TeamLogos, FoldersAreSearchedInTheOrderAskedAndHugePicturesSkipped) {
    ASSERT_NO_FATAL_FAILURE(save_png(images, "bay_hawks.png", 20, 10, RED));
    // Both pictures fit the same team but differ in colour, so one pixel of the loaded logo tells
    // which folder it came from.
    ASSERT_NO_FATAL_FAILURE(save_png(temp.file("custom/logos"), "hawks_0000FF.png", 12, 12, BLUE));
    const auto league_first_owner = make_team("Bay", "Hawks");
    TEAM& league_first = *league_first_owner;
    ASSERT_TRUE(find_team_logo_file(*database, league_first, false));
    EXPECT_EQ(pixel(league_first.logo, 0, 0), RED);
    const auto user_first_owner = make_team("Bay", "Hawks");
    TEAM& user_first = *user_first_owner;
    ASSERT_TRUE(find_team_logo_file(*database, user_first, true));
    EXPECT_EQ(pixel(user_first.logo, 0, 0), BLUE);
    // The blue background comes from the code 0000FF in the file name and not from the pixels of
    // the picture.
    EXPECT_EQ(static_cast<uint32_t>(user_first.background_color), BLUE);

    // A header that claims 4000 x 4000 pixels is not decoded.
    const std::string huge = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\x0dIHDR", 8) +
                             std::string("\0\0\x0f\xa0\0\0\x0f\xa0", 8) + "rest";
    // The size bytes 00 00 0F A0 give 15 x 256 + 160 = 4000 for width and for height. The pieces
    // are built with explicit lengths because they contain zero bytes, at which a plain C string
    // would end. No picture data follows, only the header can speak for the size.
    ASSERT_TRUE(test_support::write_file(temp.file("custom/logos/ridge_foxes.png"), huge));
    const auto foxes_owner = make_team("Ridge", "Foxes");
    TEAM& foxes = *foxes_owner;
    // The log text is shared by the whole program. It is emptied first so that the message found
    // below can only come from this search, and it is copied into a string before free_text lets
    // it go.
    startup_log_text() = "";
    EXPECT_FALSE(find_team_logo_file(*database, foxes, true));
    const std::string log = startup_log_text().c_str();
    startup_log_text().free_text();
    EXPECT_NE(log.find("picture larger than 2048 x 2048 skipped: ridge_foxes.png"), std::string::npos);
}

// The patterns are tried in turn over one listing of the folder: the standard name wins over a nickname
// picture that sorts before it, names match ignoring case, and a folder under a pattern's name is passed by.
TEST_F(TeamLogos, APictureUnderAnEarlierPatternWinsWhateverTheNameOrder) {
    ASSERT_NO_FATAL_FAILURE(save_png(images, "apes_0000FF.png", 12, 12, BLUE));
    fs::create_directories(images + "/zed_apes_a.png");
    // Besides proving that case is ignored, the red colour and the size set this picture apart
    // from the blue one, which only fits the nickname.
    ASSERT_NO_FATAL_FAILURE(save_png(images, "ZED_APES_b.png", 20, 10, RED));
    const auto team_owner = make_team("Zed", "Apes");
    TEAM& team = *team_owner;
    ASSERT_TRUE(find_team_logo_file(*database, team, false));
    EXPECT_EQ(pixel(team.logo, 0, 0), RED);
    EXPECT_EQ(std::string(team.logo_file.c_str()), "zed_apes.png");
    // The "b" at the end of the name is no colour code, so the background stays gold. Blue here
    // would mean that the code of the nickname picture had been read.
    EXPECT_EQ(static_cast<uint32_t>(team.background_color), GOLD);
    EXPECT_TRUE(fs::is_directory(images + "/zed_apes_a.png"));
    EXPECT_TRUE(fs::exists(images + "/apes_0000FF.png"));
}

TEST_F(TeamLogos, ScaledCopiesAreWrittenByTheExtensionAndKeptUnlessReplaced) {
    IMAGE logo;
    logo.set_size(150, 150);
    logo.clear(RED, true);
    // An extension for which no copies are written still counts as success. False is the answer to
    // a missing database or an empty file name, as the two calls further down show.
    EXPECT_TRUE(save_scaled_logo_copies(database.get(), "bears_cubs.gif", logo, false));
    EXPECT_TRUE(scaled_copies("bears_cubs", "gif").empty());
    EXPECT_FALSE(save_scaled_logo_copies(database.get(), "", logo, false));
    EXPECT_FALSE(save_scaled_logo_copies(nullptr, "bears_cubs.png", logo, false));

    ASSERT_TRUE(save_scaled_logo_copies(database.get(), "bears_cubs.png", logo, false));
    EXPECT_EQ(scaled_copies("bears_cubs", "png").size(), 6u);
    IMAGE copy;
    ASSERT_TRUE(copy.load_image_file(folder_at(images), "bears_cubs_25.png"));
    EXPECT_EQ(copy.get_width(), 25);
    EXPECT_EQ(pixel(copy, 3, 3), RED);

    // The logo is now blue while the copies on disk are still red, so the colour of a freshly
    // loaded copy shows whether it was written again. The last argument decides this: false leaves
    // an existing copy alone, true overwrites it.
    logo.clear(BLUE, true);
    save_scaled_logo_copies(database.get(), "bears_cubs.png", logo, false);
    ASSERT_TRUE(copy.load_image_file(folder_at(images), "bears_cubs_25.png"));
    EXPECT_EQ(pixel(copy, 3, 3), RED);  // kept
    save_scaled_logo_copies(database.get(), "bears_cubs.png", logo, true);
    ASSERT_TRUE(copy.load_image_file(folder_at(images), "bears_cubs_25.png"));
    EXPECT_EQ(pixel(copy, 3, 3), BLUE);  // replaced

    ASSERT_TRUE(save_scaled_logo_copies(database.get(), "bears_cubs.jpg", logo, false));
    EXPECT_EQ(scaled_copies("bears_cubs", "jpg").size(), 6u);
    // The extension is part of what is deleted: the png copies go and the jpg copies of the same
    // base name stay.
    EXPECT_TRUE(delete_scaled_logo_copies(database.get(), "bears_cubs.png"));
    EXPECT_TRUE(scaled_copies("bears_cubs", "png").empty());
    EXPECT_EQ(scaled_copies("bears_cubs", "jpg").size(), 6u);
    EXPECT_FALSE(delete_scaled_logo_copies(database.get(), ""));
}

TEST_F(TeamLogos, WithoutTemplatesATeamLogoIsTheCircleDesign) {
    // The font system is shared by all tests in the process. Its state is remembered so that it is
    // stopped at the end only if this test started it.
    const bool started = is_font_system_started();
    start_font_system();
    const auto team_owner = make_team("Bay", "Hawks");
    TEAM& team = *team_owner;
    // Blue differs from the gold background and from both rim colours, so the ring in the text
    // colour can be told apart below.
    team.text_color = static_cast<int32_t>(BLUE);
    ASSERT_TRUE(create_random_team_logo(*database, team));
    EXPECT_EQ(std::string(team.logo_file.c_str()), "bay_hawks.png");
    EXPECT_EQ(scaled_copies("bay_hawks", "png").size(), 6u);
    IMAGE saved;
    ASSERT_TRUE(saved.load_image_file(folder_at(images), "bay_hawks.png"));
    ASSERT_EQ(saved.get_width(), 150);
    ASSERT_EQ(saved.get_height(), 150);
    EXPECT_EQ(pixel(saved, 0, 0), 0u);  // transparent outside the rings
    // The samples go down the middle column from the edge inwards: the rim at row 3, the ring at
    // row 7 and the filled background at row 20. The rim may be white or silver, and both are
    // accepted.
    const uint32_t rim = pixel(saved, 75, 3);
    EXPECT_TRUE(rim == WHITE || rim == 0xFFC0C0C0u);
    EXPECT_EQ(pixel(saved, 75, 7), BLUE);   // the text colour's ring
    EXPECT_EQ(pixel(saved, 75, 20), GOLD);  // the background
    if (is_font_loaded(0)) {
        // The abbreviation at size 44 starts at row 56: nothing of it above.
        int32_t first_text_row = -1;
        // Looks for the topmost row with a pixel that is not background, in the middle columns 60
        // to 89 and starting below the rings. Rows from 110 on do not count, so the lower part of
        // the rings cannot be taken for text.
        for (int32_t y = 20; y < 130 && first_text_row < 0; ++y)
            for (int32_t x = 60; x < 90; ++x)
                if (pixel(saved, x, y) != GOLD && y < 110) first_text_row = y;
        // If no letter was drawn the row is still -1, and this check fails as well.
        EXPECT_GE(first_text_row, 56);
        EXPECT_LT(first_text_row, 75);
    }
    if (!started) stop_font_system();
}

TEST_F(TeamLogos, ATemplateIsRecolouredAndNeedsAFont) {
    // With one template in the folder the random choice can only fall on this one, so the expected
    // pixels are known.
    ASSERT_NO_FATAL_FAILURE(save_template("team_logo_1.png"));
    // The last three columns are what the red, green and blue areas of the template turn into. On
    // gold they become white, gold and black. On a white background white would not show, so red
    // becomes black, and both other areas become white.
    const struct {
        const char* what;
        bool with_font;
        uint32_t background;
        bool made;
        uint32_t top, bottom_left, bottom_right;
    } cases[] = {
        {"no font: no logo", false, GOLD, false, 0, 0, 0},
        {"white, background, black", true, GOLD, true, WHITE, GOLD, BLACK},
        {"on white: black, white, white", true, WHITE, true, BLACK, WHITE, WHITE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The logo of the previous case would otherwise still be there, and the check for the file
        // would say nothing about this case.
        fs::remove(images + "/bay_hawks.png");
        // A font the engine has not loaded draws nothing, so only the template shows.
        fonts_ui.fonts.clear();
        if (c.with_font) fonts_ui.fonts = {{"vera", 100}};
        const auto team_owner = make_team("Bay", "Hawks");
        TEAM& team = *team_owner;
        team.background_color = static_cast<int32_t>(c.background);
        EXPECT_EQ(create_random_team_logo(*database, team), c.made);
        EXPECT_EQ(fs::exists(images + "/bay_hawks.png"), c.made);
        if (!c.made) {
            EXPECT_TRUE(team.logo_file.is_empty());
            continue;
        }
        EXPECT_EQ(pixel(team.logo, 10, 10), c.top);
        EXPECT_EQ(pixel(team.logo, 10, 140), c.bottom_left);
        EXPECT_EQ(pixel(team.logo, 140, 100), c.bottom_right);
        // The shift leaves only the opacity byte. Row 145 lies below the blue area, which ends at
        // row 139.
        EXPECT_EQ(pixel(team.logo, 140, 145) >> 24, 0u);  // the template's transparency stays
    }
}

// Without a window the quiet services answer the logo fonts with the
// engine's fonts once the font system has started: the shipped templates
// then give lettered logos; before it has started there is no font and no
// template logo.
TEST_F(TeamLogos, ShippedTemplatesGiveLetteredLogosWithoutAWindow) {
    install_ui_services(&quiet_ui);
    // remove only takes away an empty folder, which this one still is after SetUp. The copy then
    // creates it anew and brings the files that lie directly in the shipped folder.
    fs::remove(temp.file("custom/logo_templates"));
    fs::copy(test_support::source_folder() + "/data/logo_templates", temp.file("custom/logo_templates"));
    const bool started = is_font_system_started();
    start_font_system();
    // A negative id means that the engine has no such font. GTEST_SKIP leaves the test at once, so
    // a font system started here has to be stopped before it.
    if (engine_logo_font("vera") < 0) {
        if (!started) stop_font_system();
        GTEST_SKIP() << "the engine's DejaVu Sans is not installed";
    }
    // Only exact matches count, so pixels blended at the edge of a letter are left out. The checks
    // below therefore ask for a minimum and not for an exact number.
    const auto count = [](const IMAGE& image, uint32_t colour) {
        int32_t n = 0;
        for (int32_t y = 0; y < image.get_height(); ++y)
            for (int32_t x = 0; x < image.get_width(); ++x) n += image.row(y)[x] == colour;
        return n;
    };
    // A colour that the recoloured areas do not use, so each teal pixel counted belongs to the
    // lettering.
    constexpr uint32_t TEAL = 0xFF108070u;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        zirk_srand(seed);
        fs::remove(images + "/bay_hawks.png");
        const auto team_owner = make_team("Bay", "Hawks");
        TEAM& team = *team_owner;
        team.text_color = static_cast<int32_t>(TEAL);
        ASSERT_TRUE(create_random_team_logo(*database, team));
        // The template's areas in white, the background and black, the text in the text colour.
        EXPECT_GT(count(team.logo, GOLD), 200);
        EXPECT_GT(count(team.logo, BLACK), 100);
        EXPECT_GT(count(team.logo, TEAL), 30);
        // Red, green and blue are the marking colours of a template. None may be left once its
        // areas have been recoloured, and the team uses none of the three itself.
        EXPECT_EQ(count(team.logo, RED) + count(team.logo, GREEN) + count(team.logo, BLUE), 0);
        EXPECT_EQ(scaled_copies("bay_hawks", "png").size(), 6u);
    }
    LEAGUE league;
    league.name = "Fictional Baseball League";
    league.abbr = "FBL";
    league.bg_color = 0x102060;
    league.text_color = 0xE0C020;
    ASSERT_TRUE(create_random_league_logo(*database, league));
    // League colours are held without an opacity byte, so 0x102060 appears in the picture as
    // 0xFF102060.
    EXPECT_GT(count(league.logo_image, 0xFF102060u), 500);
    EXPECT_GT(count(league.logo_image, 0xFFE0C020u), 30);

    if (started) return;  // another test's font system: the case without fonts cannot be shown here
    stop_font_system();
    EXPECT_EQ(engine_logo_font("vera"), -1);
    fs::remove(images + "/bay_hawks.png");
    const auto team_owner = make_team("Bay", "Hawks");
    // The templates are still in place, so the missing font ends in no logo and no file. The
    // circle design is not drawn instead, as it is when there are no templates.
    EXPECT_FALSE(create_random_team_logo(*database, *team_owner));
    EXPECT_FALSE(fs::exists(images + "/bay_hawks.png"));
}

TEST_F(TeamLogos, AWriteProtectedLogoFileIsReported) {
    // A target that cannot be deleted (here a folder of that name).
    fs::create_directories(images + "/bay_hawks.png");
    const auto team_owner = make_team("Bay", "Hawks");
    TEAM& team = *team_owner;
    EXPECT_FALSE(create_random_team_logo(*database, team));
    ASSERT_EQ(fonts_ui.errors.size(), 1u);
    EXPECT_EQ(
        fonts_ui.errors[0],
        "DATABASE::create_random_team_logo - could not save team logo, the target file already exists and "
        "seems to be write-protected!");
    // The name "bay_hawks.png" has 13 characters, so this compares the end of the message: the
    // user is told which file is in the way.
    EXPECT_EQ(fonts_ui.boxes.back().text.substr(fonts_ui.boxes.back().text.size() - 13), "bay_hawks.png");
    // The team gets its file name only when the logo was saved, so it does not point to a picture
    // that is not there.
    EXPECT_TRUE(team.logo_file.is_empty());
}

TEST_F(TeamLogos, LeagueLogos) {
    LEAGUE league;
    league.name = "Fictional Baseball League";
    league.abbr = "FBL";
    // Without a font no league logo is made, but the default colours are given.
    ensure_league_logo(*database, league);
    // The colour table gives values with an opacity byte, and the mask drops it because a league
    // keeps only the lower 24 bits.
    EXPECT_EQ(league.bg_color, get_team_color("TEAM_COLOR_BLUE_1") & 0xFFFFFF);
    EXPECT_EQ(league.text_color, get_team_color("TEAM_COLOR_RED_1") & 0xFFFFFF);
    EXPECT_TRUE(league.logo_file.is_empty());

    // League logos are lettered in another font than the team templates, which ask for "vera". The
    // id only has to be something other than -1 for the logo to be made.
    fonts_ui.fonts = {{"amaze", 100}};
    ASSERT_TRUE(create_random_league_logo(*database, league));
    EXPECT_EQ(std::string(league.logo_file.c_str()), "fictional_baseball_league.png");
    EXPECT_EQ(scaled_copies("fictional_baseball_league", "png").size(), 6u);
    EXPECT_EQ(pixel(league.logo_image, 75, 20), static_cast<uint32_t>(league.bg_color) | 0xFF000000u);

    // An empty abbreviation ends cleanly.
    LEAGUE blank;
    blank.name = "Blank";
    blank.bg_color = 0x102030;
    EXPECT_TRUE(create_random_league_logo(*database, blank));

    // A user picture under the league's name with colour codes; its copy
    // replaces the scaled copies an older logo had left.
    ASSERT_NO_FATAL_FAILURE(save_png(temp.file("custom/logos"), "Fenwold Pro League_102030_F0E0D0.png"));
    // An old copy in blue. Copies are normally kept if they exist, so finding red in this file
    // afterwards proves that the search asked for them to be replaced.
    ASSERT_NO_FATAL_FAILURE(save_png(images, "fenwold_pro_league_25.png", 25, 25, BLUE));
    LEAGUE found;
    found.name = "Fenwold Pro League";
    EXPECT_TRUE(find_league_logo_file(*database, found));
    // The first code in the name, 102030, is the background and the second, F0E0D0, the text
    // colour, the same order as for teams.
    EXPECT_EQ(found.bg_color, 0x102030);
    EXPECT_EQ(found.text_color, 0xF0E0D0);
    EXPECT_EQ(std::string(found.logo_file.c_str()), "fenwold_pro_league.png");
    IMAGE copy;
    ASSERT_TRUE(copy.load_image_file(folder_at(images), "fenwold_pro_league_25.png"));
    EXPECT_EQ(pixel(copy, 12, 5), RED);

    // A user picture named as the league is written, its dots kept, is found too and goes to the standard
    // name, which has none.
    ASSERT_NO_FATAL_FAILURE(save_png(temp.file("custom/logos"), "N.E. Coast League.png", 20, 10, GREEN));
    LEAGUE dotted;
    dotted.name = "N.E. Coast League";
    EXPECT_TRUE(find_league_logo_file(*database, dotted));
    EXPECT_EQ(std::string(dotted.logo_file.c_str()), "ne_coast_league.png");
    EXPECT_EQ(pixel(dotted.logo_image, 0, 0), GREEN);
}

TEST_F(TeamLogos, RelinkTakesTheInstalledPictureAsItIsNamed) {
    // This name has the form of a scaled copy and sorts before the real logo, yet it must be
    // passed over. It is red and the real logo green, so the pixel check below would show a wrong
    // choice.
    ASSERT_NO_FATAL_FAILURE(save_png(images, "bay_hawks_110.png"));
    ASSERT_NO_FATAL_FAILURE(save_png(images, "bay_hawks_1E3A6B_FFFFFF.png", 30, 30, GREEN));
    ASSERT_NO_FATAL_FAILURE(save_png(images, "ridge_foxes_60.png"));
    TEAM* hawks = new TEAM(ZIRK_STRING("Bay"), ZIRK_STRING("BH"), ZIRK_STRING("Hawks"));
    TEAM* foxes = new TEAM(ZIRK_STRING("Ridge"), ZIRK_STRING("RF"), ZIRK_STRING("Foxes"));
    database->add_team(hawks);
    database->add_team(foxes);
    relink_team_logos(*database);
    // Unlike find_team_logo_file, relinking does not rename the picture to the standard name. The
    // colour codes stay in the name, and the scaled copies are named after the long form too.
    EXPECT_EQ(std::string(hawks->logo_file.c_str()), "bay_hawks_1E3A6B_FFFFFF.png");
    EXPECT_EQ(static_cast<uint32_t>(hawks->background_color), NAVY);
    EXPECT_EQ(static_cast<uint32_t>(hawks->text_color), WHITE);
    EXPECT_EQ(pixel(hawks->logo, 0, 0), GREEN);
    EXPECT_TRUE(fs::exists(images + "/bay_hawks_1E3A6B_FFFFFF_60.png"));
    // A team's own scaled copy is not taken for its logo.
    EXPECT_TRUE(foxes->logo_file.is_empty());
}

}  // namespace
