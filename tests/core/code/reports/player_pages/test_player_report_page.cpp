// The player's report page: its frame and header, season summary, ratings, personal data, game log,
// season and career tables, history and leader boards.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "database/text_logs.h"
#include "database/txt_file_cache.h"
#include "faces/person_pictures.h"
#include "model/league/league.h"
#include "model/person/person_photo.h"
#include "model/player/awards.h"
#include "model/team/team.h"
#include "mytools/number_helpers.h"
#include "mytools/rating_bars.h"
#include "zirk/image.h"
#include "player_page_world.h"

namespace {

using player_pages_test::all_of;
using player_pages_test::LINES_ASIDE;
using player_pages_test::PLAYER_PAGE_WORLD;

// One world serves all the tests. Its 24 games among eight clubs make 48 club games, six a club on
// average, which gives the lookups below players with several game lines. Tests that alter a
// player or a world setting put it back themselves.
class PlayerReportPageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { world = new PLAYER_PAGE_WORLD(24); }
    static void TearDownTestSuite() {
        delete world;
        world = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(world->ready()); }
    DATABASE& db() { return world->database(); }
    LEAGUE& top() { return *world->farm.top; }
    // The comparison is strict: 0 asks for at least one game line and 3 for at least four. The
    // result is null when nobody qualifies, so callers check it first.
    PLAYER* batter_with_games(int32_t games) {
        return world->find_player([&](const PLAYER& p) {
            return p.position != 1 && p.lists().game_batting_lines.get_count() > games;
        });
    }
    PLAYER* pitcher_with_games(int32_t games) {
        return world->find_player([&](const PLAYER& p) {
            return p.position == 1 && p.lists().game_pitching_lines.get_count() > games;
        });
    }

    static PLAYER_PAGE_WORLD* world;
};
PLAYER_PAGE_WORLD* PlayerReportPageTest::world = nullptr;

TEST_F(PlayerReportPageTest, NamesThePageAndWritesNothingForAnUnknownPlayer) {
    ZIRK_STRING name;
    // The file name is made from the id alone, so it comes back even though no such player exists
    // and no page is written.
    make_player_report(99999, name);
    EXPECT_STREQ("player_99999.html", name.c_str());
    EXPECT_FALSE(std::filesystem::exists(world->folder_path(LEAGUE_FOLDER_HTML_PLAYERS) + "/player_99999.html"));
    DATABASE* loaded = gs_game_database;
    // Without a loaded database the maker gives an empty name. The pointer is put back before
    // anything is checked, since it is global and the pages of later tests need it.
    gs_game_database = nullptr;
    make_player_report(1, name);
    gs_game_database = loaded;
    EXPECT_STREQ("", name.c_str());
    // Through the table of makers, as the report sets and the browser call it.
    EXPECT_STREQ("player_5.html", run_report_maker("make_player_report", REPORT_ARGS{5}).c_str());
    EXPECT_NE("", world->read(LEAGUE_FOLDER_HTML_PLAYERS, "player_5.html"));
}

TEST_F(PlayerReportPageTest, HeaderShowsTheTitleNamesTeamAndStanding) {
    PLAYER* player = batter_with_games(0);
    ASSERT_NE(nullptr, player);
    const uint8_t number = player->uniform_number;
    // A uniform number of 0 still appears in the title, as "#0" and two spaces, but is left out of
    // the header line, where it would follow the team's closing bracket.
    player->uniform_number = 0;
    // The quotes inside the nickname show both ways of writing it: escaped as &quot; within the
    // escaped quotes that surround a nickname, and turned into apostrophes in the header's full
    // name.
    player->set_nick_name("Big \"Q\"");
    std::string html = world->player_page(player->id);
    const std::string plain = player->get_full_name(false).c_str();
    EXPECT_NE(std::string::npos, html.find("<title>Player Report for #0  " + plain.substr(0, plain.find(' '))));
    EXPECT_NE(std::string::npos, html.find("&quot;Big &quot;Q&quot;&quot;")) << "the nickname as text";
    EXPECT_NE(std::string::npos, html.find("Big 'Q'")) << "the header's full name with apostrophes";
    const TEAM* team = db().get_team(player->team_id);
    ASSERT_NE(nullptr, team);
    const std::string standing = std::to_string(team->w) + "-" + std::to_string(team->l) + ", ";
    EXPECT_NE(std::string::npos, html.find(standing)) << html.substr(0, 3000);
    // A team level with the leader shows a dash instead of a number of games behind.
    EXPECT_NE(std::string::npos, html.find(team->gb == 0.0 ? "- GB" : " GB"));
    EXPECT_EQ(std::string::npos, html.find("] #0")) << "no uniform number";
    player->set_nick_name("");
    player->uniform_number = number;
}

TEST_F(PlayerReportPageTest, FreeAgentHasNoTeamTokensAndTakesNoStanding) {
    PLAYER* player = batter_with_games(0);
    ASSERT_NE(nullptr, player);
    const int32_t team_id = player->team_id, league_id = player->league_id;
    // Both ids are cleared, since with only the league id missing the page falls back on the
    // team's league, as the last part of this test shows. They are restored as soon as the page is
    // read, before the checks.
    player->team_id = 0;
    player->league_id = 0;
    const std::string html = world->player_page(player->id);
    player->team_id = team_id;
    player->league_id = league_id;
    EXPECT_NE(std::string::npos, html.find("src=\"../images/pixel.gif\" width=\"40\""));
    EXPECT_EQ(std::string::npos, html.find(" GB")) << "no standing";
    // A player whose own league id finds no league takes his team's.
    player->league_id = 999;
    // The team id is back by now, so the unknown league 999 can be replaced by the league of his
    // team, whose abbreviation stands in the header.
    const std::string own = world->player_page(player->id);
    player->league_id = league_id;
    EXPECT_NE(std::string::npos, own.find(std::string("(") + top().abbr.c_str() + ")"));
}

// With the program's photo lookup the header names a picture file that is there: the player's own picture
// once he has one, the default photo otherwise.
TEST_F(PlayerReportPageTest, TheHeaderNamesAPictureFileThatExists) {
    // The lookup stays installed for this test only and is taken out again at the end.
    install_person_photo_file_lookup();
    PLAYER* pictured = batter_with_games(0);
    PLAYER* plain = pitcher_with_games(0);
    ASSERT_NE(nullptr, pictured);
    ASSERT_NE(nullptr, plain);
    const FOLDER& images = *db().get_folder(LEAGUE_FOLDER_HTML_IMAGES);
    std::filesystem::create_directories(images.get_path());
    std::filesystem::copy_file(test_support::source_folder() + "/data/pictures/default_player_photo.jpg",
                               std::string(images.get_path()) + "/default_player_photo.jpg",
                               std::filesystem::copy_options::overwrite_existing);
    // What the picture shows does not matter; the page only has to find a file under the player's
    // own picture name.
    IMAGE face;
    face.set_size(90, 135);
    face.clear(0xFF336699u, true);
    ASSERT_TRUE(face.save_png(images, pictured->get_picture_file_name(true).c_str()));
    for (PLAYER* player : {pictured, plain}) {
        // The flag is cleared before each page, and again after the picture file is removed, so
        // that whether he has a picture is worked out anew and not taken from an earlier state.
        player->picture_state_known = 0;
        const std::string html = world->player_page(player->id);
        const std::string file = player == pictured ? pictured->get_picture_file_name(true).c_str() : "default_player_photo.jpg";
        EXPECT_NE(std::string::npos, html.find("src=\"../images/" + file + "\"")) << file;
        // The name in the link is not enough: the file must be there as well, for the default
        // photo too.
        EXPECT_TRUE(images.file_exists(file.c_str())) << file;
    }
    install_person_photo_lookup(nullptr);
    std::filesystem::remove(images.get_os_path(pictured->get_picture_file_name(true).c_str()));
    pictured->picture_state_known = plain->picture_state_known = 0;
}

TEST_F(PlayerReportPageTest, StarsFollowTheGradesOnlyWithoutScoutingAndWithTheStarsDisplay) {
    PLAYER* player = batter_with_games(0);
    ASSERT_NE(nullptr, player);
    WORLD& w = world->farm.world();
    const uint8_t scouting = w.scouting_system_enabled, display = w.overall_rating_display;
    // Either condition alone hides the stars: first scouting on, then scouting off with the other
    // display. The pattern "images/star_" covers gold and silver, whole and half.
    w.scouting_system_enabled = 1;
    EXPECT_EQ(0u, all_of(world->player_page(player->id), "images/star_").size());
    w.scouting_system_enabled = 0;
    w.overall_rating_display = 1;
    EXPECT_EQ(0u, all_of(world->player_page(player->id), "images/star_").size());
    w.overall_rating_display = 0;
    // Whole stars up to the grade's stars, a half star for the half that is left, for players of every grade.
    const auto whole = [](double s) { return static_cast<size_t>(s); };
    // Stars come in half steps, and lround rounds a half up: 2.5 gives 3 - 2 = 1 half star, 3.0
    // gives 3 - 3 = 0.
    const auto halves = [](double s) { return static_cast<size_t>(std::lround(s)) - static_cast<size_t>(s); };
    std::set<double> seen;
    // Every page costs time, so the loop stops once six different current grades have been seen.
    // Deleted players and those without a team are passed over.
    for (int32_t id = 1; id <= db().players.get_count() && seen.size() < 6; ++id) {
        PLAYER* p = db().get_player(id);
        if (p == nullptr || p->deleted != 0 || p->team_id == 0) continue;
        const std::string html = world->player_page(id);
        // The true argument gives the current grade, drawn in gold, and false the potential one,
        // drawn in silver.
        const double now = rating_to_stars(p->get_scouting_grade(0, true));
        const double later = rating_to_stars(p->get_scouting_grade(0, false));
        seen.insert(now);
        // "star_gold" does not match a half star, whose name has "half_" in between, so whole and
        // half stars are counted apart.
        EXPECT_EQ(whole(now), all_of(html, "images/star_gold").size()) << now;
        EXPECT_EQ(halves(now), all_of(html, "images/star_half_gold").size()) << now;
        EXPECT_EQ(whole(later), all_of(html, "images/star_silver").size()) << later;
        EXPECT_EQ(halves(later), all_of(html, "images/star_half_silver").size()) << later;
    }
    w.scouting_system_enabled = scouting;
    w.overall_rating_display = display;
    // Guards against a loop that met only one or two grades and so proved little.
    EXPECT_GE(seen.size(), 3u);
}

TEST_F(PlayerReportPageTest, BarIndexesStayAmongTheTwentyOnePictures) {
    struct CASE {
        int32_t value, scale, index;
    };
    // The index depends on the scale as well as the value: 50 on scale 5 is the middle picture 10,
    // and 80 is the last, 20. Values beyond a scale stop at the ends, -3 at 0 and 300 at 20.
    for (const CASE& c : {CASE{50, 5, 10}, CASE{3, 1, 12}, CASE{4, 2, 8}, CASE{80, 5, 20}, CASE{25, 4, 20},
                          CASE{300, 9, 20}, CASE{-3, 4, 0}, CASE{0, 6, 0}, CASE{100, 6, 20}})
        EXPECT_EQ(c.index, rating_to_bar_length(c.value, c.scale)) << c.value << " on scale " << c.scale;
}

TEST_F(PlayerReportPageTest, SummaryShowsInningsAveragesAndRates) {
    PLAYER* pitcher = pitcher_with_games(0);
    PLAYER* batter = batter_with_games(0);
    ASSERT_NE(nullptr, pitcher);
    ASSERT_NE(nullptr, batter);
    std::string pitcher_html, batter_html;
    {
        // The pitcher's own season lines are set aside, so the summary comes from the test's line
        // alone. At the end of the block the local line is destroyed before this guard, which then
        // only nulls and drops its slot and puts the old lines back. The page therefore has to be
        // made inside the block.
        LINES_ASIDE aside(pitcher->lists_part().season_pitching_lines);
        BASIC_PITCHING_STATS line;
        line.year = static_cast<int16_t>(top().season_year);
        line.league_id = top().league_id;
        line.team_id = pitcher->team_id;
        line.level_id = 1;
        line.split_id = 1;
        // 201 innings and two thirds are 201 * 3 + 2 = 605 outs. The earned run average is 50 * 27
        // / 605 = 2.231, shown as 2.23, and the innings are shown as 201.2, where the digit after
        // the point counts outs.
        line.ip = 201;
        line.ipf = 2;  // 605 outs
        line.er = 50;
        line.g = 30;
        pitcher->lists_part().season_pitching_lines.add(&line);
        pitcher_html = world->player_page(pitcher->id);
    }
    {
        LINES_ASIDE aside(batter->lists_part().season_batting_lines);
        BASIC_BATTING_STATS line;
        line.year = static_cast<int16_t>(top().season_year);
        line.league_id = top().league_id;
        line.team_id = batter->team_id;
        line.level_id = 1;
        line.split_id = 1;
        // 30 hits in 100 at bats make the .300 checked below, written without a leading zero.
        line.ab = 100;
        line.h = 30;
        line.g = 25;
        batter->lists_part().season_batting_lines.add(&line);
        batter_html = world->player_page(batter->id);
    }
    EXPECT_NE(std::string::npos, pitcher_html.find("<td>2.23</td><td>201.2</td>")) << pitcher_html.substr(0, 5000);
    EXPECT_NE(std::string::npos, batter_html.find("<td>25</td><td>100</td><td>30</td>"));
    EXPECT_NE(std::string::npos, batter_html.find("<td>.300</td>"));
}

}  // namespace

namespace {

// The world's own templates folder, which takes the place of the shipped templates while it exists: the
// shipped ones but those named.
class WORLD_TEMPLATES {
public:
    WORLD_TEMPLATES(DATABASE& db, std::initializer_list<const char*> missing) {
        FOLDER league;
        // A constructor cannot use the ASSERT macros, which return from the function, so this
        // failure is only recorded.
        EXPECT_TRUE(db.find_league_folder(league));
        path_ = std::string(league.get_path()) + "/templates";
        std::filesystem::copy(test_support::source_folder() + "/data/templates", path_,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        for (const char* name : missing) std::filesystem::remove(path_ + "/" + name);
        // Templates loaded earlier have to be dropped once the folder is complete, or pages could
        // still be made from them. The destructor does the same after removing the folder, so that
        // later pages use the shipped templates again.
        clear_templates();
    }
    ~WORLD_TEMPLATES() {
        std::filesystem::remove_all(path_);
        clear_templates();
    }

private:
    std::string path_;
};

TEST_F(PlayerReportPageTest, AMissingTemplateLeavesOutItsSectionOnly) {
    PLAYER* batter = batter_with_games(3);
    ASSERT_NE(nullptr, batter);
    ASSERT_TRUE(write_player_history_file(batter->id, "20080401\tFirst line\n20080402\tSecond line\n"));
    std::string html;
    {
        // Each missing file belongs to a different section: the history lines, the personal data
        // and the split batting lines. The block ends the replacement as soon as the page is read.
        WORLD_TEMPLATES templates(db(), {"player_report_history_line.tpl", "player_report_data4.tpl",
                                         "player_report_batting_stats2_line.tpl"});
        html = world->player_page(batter->id);
    }
    ASSERT_NE("", html);
    // The start and end templates of the history are still used, so its heading is followed
    // directly by the end of the table.
    EXPECT_NE(std::string::npos, html.find("<td colspan=\"2\">Player History</td></tr> </table>")) << "start and end";
    EXPECT_EQ(std::string::npos, html.find("First line"));
    EXPECT_EQ(std::string::npos, html.find("personal_data"));
    EXPECT_EQ(std::string::npos, html.find("Versus Left"));
    EXPECT_NE(std::string::npos, html.find("Batting Stats</td>"));
    EXPECT_NE(std::string::npos, html.find("Personality"));
    EXPECT_NE(std::string::npos, html.find("Career Batting Stats"));
    EXPECT_NE(std::string::npos, html.find("</html>"));

    // These two templates are different: without either one no page is written at all, though the
    // name is still returned.
    for (const char* frame : {"player_report_page_start.tpl", "page_header_player.tpl"}) {
        const std::string path = world->folder_path(LEAGUE_FOLDER_HTML_PLAYERS) + "/player_" + std::to_string(batter->id) + ".html";
        // The page written above has to go first, or its file would be taken for one made without
        // the template.
        std::filesystem::remove(path);
        WORLD_TEMPLATES templates(db(), {frame});
        ZIRK_STRING name;
        make_player_report(batter->id, name);
        EXPECT_EQ("player_" + std::to_string(batter->id) + ".html", std::string(name.c_str()));
        EXPECT_FALSE(std::filesystem::exists(path)) << frame;
    }
}

}  // namespace
