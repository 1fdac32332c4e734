// A followed report link of the loaded world writes its page through the report makers now and shows it
// from the report folder the page belongs to; a name no maker writes shows the file as it stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <string>

#include "browser/browser.h"
#include "browser/browser_panel.h"
#include "browser/html_document.h"
#include "browser/report_links.h"
#include "reports/report_makers.h"
#include "reports/report_sets.h"
#include "reports/settings_profile.h"
#include "report_templates.h"
#include "test_support.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "wm_script.h"
#include "zirk/image.h"
#include "../world_page_fixture.h"

namespace {

class ReportPageWriterTest : public ui_test::WORLD_PAGE_TEST {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start_program(KEEP_SKIN_AS_LOADED));
        ASSERT_NO_FATAL_FAILURE(make_world(small_world_settings("Links"), 7301));
        browser_navigation() = BROWSER_NAVIGATION();
    }
    void TearDown() override {
        browser_navigation() = BROWSER_NAVIGATION();
        stop_program();
    }
    std::string folder(LEAGUE_FOLDER which) const {
        const FOLDER* found = database_->get_folder(which);
        return found != nullptr && found->get_path() != nullptr ? found->get_path() : "";
    }
};

TEST_F(ReportPageWriterTest, AFollowedLinkWritesItsPageIntoItsReportFolder) {
    ASSERT_TRUE(report_page_writer() != nullptr);
    const int32_t team_id = database_->current_human_manager->team_id;
    const std::string teams = folder(LEAGUE_FOLDER_HTML_TEAMS);
    const std::string leagues = folder(LEAGUE_FOLDER_HTML_LEAGUES);
    ASSERT_FALSE(teams.empty());
    const std::string name = "team_" + std::to_string(team_id) + ".html";
    std::filesystem::remove(teams + "/" + name);
    BROWSER_NAVIGATION& nav = browser_navigation();
    open_internal_link(leagues, "../teams/" + name);
    ASSERT_TRUE(nav.pending);
    EXPECT_EQ(nav.name, name);
    EXPECT_EQ(std::filesystem::path(nav.folder), std::filesystem::path(teams));
    EXPECT_TRUE(std::filesystem::exists(teams + "/" + name));

    // A box score is written when its game ends: an unplayed game's link shows the file as it stands.
    nav = BROWSER_NAVIGATION();
    open_internal_link(leagues, "../box_scores/game_box_99999.html");
    EXPECT_TRUE(nav.pending);
    EXPECT_EQ(nav.name, "game_box_99999.html");
}

// The resolver's links as a followed link reaches them: each is written now into its own report folder and
// shown from there; a link the resolver does not know shows its file as it stands (the missing page's stand-in).
TEST_F(ReportPageWriterTest, TheResolversLinksWriteTheirPagesAndAnUnknownOneWritesNothing) {
    install_report_services();
    test_support::install_shipped_report_templates(*database_);
    const int32_t team_id = database_->current_human_manager->team_id;
    const int32_t league_id = database_->get_team(team_id)->league_id;
    const CALENDAR_DATE& today = database_->world->current_date;
    const std::string t = std::to_string(team_id), l = std::to_string(league_id);
    char date[48];
    std::snprintf(date, sizeof date, "%04d_%02d_%02d", static_cast<int>(today.year), static_cast<int>(today.month),
                  static_cast<int>(today.day));
    const struct {
        std::string link;
        LEAGUE_FOLDER folder;  // LEAGUE_FOLDER_HTML: no maker writes the page
        std::string name;
    } cases[] = {
        {"../teams/team_" + t + ".html", LEAGUE_FOLDER_HTML_TEAMS, "team_" + t + ".html"},
        {"../teams/team_" + t + "_news.html", LEAGUE_FOLDER_HTML_TEAMS, "team_" + t + "_news.html"},
        {"../teams/team.html", LEAGUE_FOLDER_HTML, "team.html"},
        {"../leagues/league_" + l + "_scores_" + date + ".html", LEAGUE_FOLDER_HTML_LEAGUES,
         "league_" + l + "_scores_" + date + ".html"},
        {"../leagues/league_" + l + "_scores_0_06_05.html", LEAGUE_FOLDER_HTML, "league_" + l + "_scores_0_06_05.html"},
        {"HTTP://somewhere/teams/TEAM_" + t + ".HTML", LEAGUE_FOLDER_HTML_TEAMS, "team_" + t + ".html"},
    };
    const std::string leagues = folder(LEAGUE_FOLDER_HTML_LEAGUES);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        BROWSER_NAVIGATION& nav = browser_navigation();
        nav = BROWSER_NAVIGATION();
        const std::string where = folder(c.folder == LEAGUE_FOLDER_HTML ? LEAGUE_FOLDER_HTML_LEAGUES : c.folder);
        std::filesystem::remove(where + "/" + c.name);
        open_internal_link(leagues, c.link);
        ASSERT_TRUE(nav.pending);
        EXPECT_EQ(nav.name, c.name);
        if (c.folder == LEAGUE_FOLDER_HTML) {
            EXPECT_FALSE(std::filesystem::exists(nav.folder + "/" + c.name)) << "nothing was written";
            continue;
        }
        EXPECT_EQ(std::filesystem::path(nav.folder), std::filesystem::path(where));
        const std::string text = test_support::read_file(where + "/" + c.name);
        EXPECT_NE(text.find("</html>"), std::string::npos) << "the page was written whole:\n" << text.substr(0, 300);
    }
    browser_navigation() = BROWSER_NAVIGATION();
}

// Every history page the report set writes is written again, byte for byte and under its own name, by
// following its link in the browser: the link's numbers carry the page's sub-league, division, season, team,
// position group, category and accomplishment kind to the history reports. (The set writes the people's pages
// too: its pages link only the pages it holds.)
TEST_F(ReportPageWriterTest, AFollowedHistoryLinkRebuildsThePageTheReportSetWrote) {
    install_report_services();
    test_support::install_shipped_report_templates(*database_);
    {
        REPORTS_SET set;
        set.load_settings("history_links");
        for (REPORTS_SET_LEAGUE& entry : set.entries)
            for (int32_t f = 0; f < REPORTS_SET_FLAGS; ++f) entry.flags[f] = f == 7 || f == 2 ? 1 : 0;
        for (SETTINGS_PROFILE_OPTION& option : set.profile->options) option.value = 1;
        set.report_level = 0;
        set.days_back = 0;
        set.save_settings();
    }
    ASSERT_TRUE(run_reports_set("history_links", "Generating reports..."));
    const std::string history = folder(LEAGUE_FOLDER_HTML_HISTORY);
    ASSERT_FALSE(history.empty());
    // The pages the set wrote, by name.
    std::map<std::string, std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(history)) {
        const std::string name = entry.path().filename().string();
        REPORT_REQUEST request;
        if (entry.path().extension() != ".html" || !resolve_report_link("../history/" + name, request) ||
            request.operation != "history")
            continue;
        written[name] = test_support::read_file(entry.path().string());
        EXPECT_NE(std::string::npos, written[name].find("</html>")) << name;
        EXPECT_EQ(std::string::npos, written[name].find("is not available yet")) << name;
    }
    // One page or more of every history kind the set writes: 52 to 87 but 54 with position group 1, which the
    // teams' page (87) replaces.
    std::map<int32_t, int32_t> kinds;
    for (const auto& [name, text] : written) {
        REPORT_REQUEST request;
        resolve_report_link("../history/" + name, request);
        ++kinds[request.args[0]];
    }
    for (int32_t type = 52; type <= 87; ++type) EXPECT_GT(kinds[type], 0) << "no page of type " << type;
    // The browser reads every one of them without a parse error (each would stop the page behind a box).
    std::map<std::string, std::string> parse_errors;
    for (const auto& [name, text] : written) {
        HTML_PARSER parser;
        parser.reset();
        std::string errors;
        parser.error_sink = [&errors](const char* title, const char* message) {
            errors += std::string(title) + ": " + message + "\n";
            return true;
        };
        ASSERT_TRUE(parser.parse(history, name));
        if (!errors.empty()) parse_errors[std::regex_replace(name, std::regex("[0-9]+"), "N")] = errors;
    }
    std::string shown;
    for (const auto& [name, errors] : parse_errors) shown += name + "\n" + errors.substr(0, 300);
    EXPECT_TRUE(parse_errors.empty()) << shown.substr(0, 4000);
    BROWSER_NAVIGATION& nav = browser_navigation();
    int32_t rebuilt = 0;
    for (const auto& [name, text] : written) {
        SCOPED_TRACE(name);
        std::filesystem::remove(history + "/" + name);
        nav = BROWSER_NAVIGATION();
        open_internal_link(history, "../history/" + name);
        ASSERT_TRUE(nav.pending);
        EXPECT_EQ(nav.name, name);
        EXPECT_EQ(std::filesystem::path(nav.folder), std::filesystem::path(history));
        const std::string again = test_support::read_file(history + "/" + name);
        const size_t differs = std::mismatch(text.begin(), text.end(), again.begin(), again.end()).first - text.begin();
        EXPECT_TRUE(again == text) << "the browser wrote another page from\n"
                                   << text.substr(differs > 80 ? differs - 80 : 0, 200) << "\nto\n"
                                   << again.substr(differs > 80 ? differs - 80 : 0, 200);
        if (again == text) ++rebuilt;
    }
    EXPECT_EQ(rebuilt, static_cast<int32_t>(written.size()));

    // The league history screen's leaderboards (no sub-league, no position group) and a sub-league's pages over
    // all its seasons carry "-1" in their names.
    const int32_t league_id = database_->get_team(database_->current_human_manager->team_id)->league_id;
    const std::string l = std::to_string(league_id);
    for (const auto& [type, name] : {std::pair{54, "league_" + l + "_-1_-1_leaderboards.html"},
                                     std::pair{64, "sl_stats_" + l + "_0_-1.html"},
                                     std::pair{71, "sl_division_" + l + "_1_0_-1.html"}}) {
        SCOPED_TRACE(name);
        HISTORY_REPORT_REQUEST request;
        request.report_type = type;
        request.league_id = league_id;
        request.sub_league_id = type == 54 ? -1 : type == 64 ? 0 : 1;
        request.division_id = type == 71 ? 0 : -1;
        ASSERT_EQ(name, make_history_report(nullptr, request).c_str());
        const std::string text = test_support::read_file(history + "/" + name);
        std::filesystem::remove(history + "/" + name);
        nav = BROWSER_NAVIGATION();
        open_internal_link(history, "../history/" + name);
        EXPECT_EQ(nav.name, name);
        EXPECT_TRUE(test_support::read_file(history + "/" + name) == text);
    }
}

// The pictures of persons a report page names are the persons' own: the picture file a player has, the cut-out
// of his club's logo for a player without one, the default photo for a free agent without one; each at the size
// the page gives.
TEST_F(ReportPageWriterTest, APagesPersonPicturesShowTheFaceTheClubLogoOrTheDefaultPhoto) {
    const std::string players = folder(LEAGUE_FOLDER_HTML_PLAYERS);
    const FOLDER& images = *database_->get_folder(LEAGUE_FOLDER_HTML_IMAGES);
    std::filesystem::create_directories(players);
    std::filesystem::create_directories(images.get_path());
    database_->world->player_pictures_for = 0;
    std::vector<PLAYER*> chosen;
    for (int32_t i = 0; i < database_->players.get_count() && chosen.size() < 3; ++i) {
        auto* player = database_->players.get_as<PLAYER>(i);
        if (player != nullptr && player->team_id > 0 && player->retired == 0) chosen.push_back(player);
    }
    ASSERT_EQ(chosen.size(), 3u);
    PLAYER& pictured = *chosen[0];
    PLAYER& club_player = *chosen[1];
    PLAYER& free_agent = *chosen[2];
    free_agent.team_id = 0;
    IMAGE face;
    face.set_size(90, 135);
    face.clear(0xFF123456u, true);
    ASSERT_TRUE(face.save_png(images, pictured.get_picture_file_name(true).c_str()));
    TEAM& club = *database_->get_team(club_player.team_id);
    club.logo.set_size(150, 150);
    club.logo.clear(0xFF00AA00u, true);
    std::string page = "<html><body>";
    for (const PLAYER* player : chosen)
        page += "<img src=\"../images/" + std::string(player->get_picture_file_name(true).c_str()) +
                "\" width=\"45\" height=\"67\">";
    page += "</body></html>";
    ASSERT_TRUE(test_support::write_file(players + "/pictures.html", page));
    BROWSER browser(0, 0, 600, 400, players, "pictures.html");
    std::vector<const WM_IMAGE*> shown;
    for (const HTML_PIECE* piece : browser.pieces)
        if (piece->kind == HP_IMAGE) shown.push_back(static_cast<const WM_IMAGE*>(piece->widget));
    ASSERT_EQ(shown.size(), 3u);
    for (const WM_IMAGE* image : shown) {
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(image->image.get_width(), 45);
        ASSERT_EQ(image->image.get_height(), 67);
    }
    EXPECT_EQ(shown[0]->image.row(30)[20], 0xFF123456u);
    EXPECT_EQ(shown[1]->image.row(30)[20], 0xFF00AA00u);
    EXPECT_NE(shown[2]->image.row(30)[20], 0xFF123456u);
    EXPECT_NE(shown[2]->image.row(30)[20], 0xFF00AA00u);
    EXPECT_TRUE(shown[2]->image.has_pixels());
}

}  // namespace
