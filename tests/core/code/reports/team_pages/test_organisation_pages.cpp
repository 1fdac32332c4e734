// The organisation pages of a world with Triple A and Double A affiliates: the top prospects in one ranking,
// the minor league system by affiliate, and the level suggestions.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "farm_world.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "mytools/enum_stats_texts.h"
#include "model/team/team.h"
#include "model/team/team_affiliate_order.h"
#include "model/world/world.h"
#include "reports/report_makers.h"
#include "reports/team_pages/team_pages.h"
#include "reports/templates_engine.h"
#include "test_support.h"

namespace {

// Builds a world of eight clubs with affiliates at levels 2 and 3, then checks the organisation
// pages and the level suggestions against players whose values the tests set by hand. The fixture
// installs the report services and templates and picks the top league's first team as the club. A
// page test changes the model, calls a maker, and reads the file back from the teams folder; the
// suggestion test calls the functions directly. The last test passes a range of team pages to
// tidy.
farm_world::FARM_SETTINGS organisation_settings() {
    farm_world::FARM_SETTINGS s;
    s.name = "Organisations";
    s.teams = 8;
    s.games = 12;
    s.affiliate_levels = {2, 3};
    return s;
}

// Each test gets its own fixture and with it its own world, so the tests change ages, ranks and
// ratings without putting them back.
class OrganisationPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come first, since everything below reaches into the world's database.
        ASSERT_TRUE(farm.ready());
        define_folder_macro("$APPDATA", test_support::folder_at(test_support::source_folder() + "/data"));
        clear_templates();
        install_report_services();
        // The page makers are handed a team id and no database, so the global one has to point at
        // this test's world before any page is made.
        gs_game_database = farm.database;
        FOLDER custom("$MYCUSTDATA");
        // Without overwrite_existing the copy would throw on a template already there. It has to
        // precede the refresh below, which takes its assets from the copied folder.
        std::filesystem::copy(test_support::source_folder() + "/data/templates",
                              std::string(custom.get_path()) + "/templates",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        farm.database->refresh_report_assets();
        // get_teams fills the list and answers how many it found; an empty league leaves the club
        // null, which the next line turns into a failure.
        club = farm.top->get_teams(teams) > 0 ? teams.get_as<TEAM>(0) : nullptr;
        ASSERT_NE(nullptr, club);
    }
    void TearDown() override { clear_templates(); }
    // Only reads what was written last. After a change to the model the maker must run again
    // before this shows it.
    std::string page(const std::string& name) {
        return test_support::read_file(std::string(farm.database->get_folder(LEAGUE_FOLDER_HTML_TEAMS)->get_path()) + "/" +
                                       name);
    }
    // The organisation's players.
    std::vector<PLAYER*> organisation_players() {
        std::vector<PLAYER*> out;
        for (int32_t i = 0; i < farm.database->players.get_count(); ++i) {
            auto* player = static_cast<PLAYER*>(farm.database->players.get_as<PERSON>(i));
            // Matched by organisation and not by team, so that players on the affiliates' rosters
            // count as well.
            if (player != nullptr && player->deleted == 0 && player->organization_id == club->team_id)
                out.push_back(player);
        }
        return out;
    }
    // The organisation's players that may be prospects.
    std::vector<PLAYER*> young_players() {
        std::vector<PLAYER*> out;
        for (int32_t i = 0; i < farm.database->players.get_count(); ++i) {
            auto* player = static_cast<PLAYER*>(farm.database->players.get_as<PERSON>(i));
            // The same two limits the prospects page keeps: under 26 and no major league service.
            // A player of 26 is already out.
            if (player != nullptr && player->deleted == 0 && player->organization_id == club->team_id &&
                player->age < 26 && player->mlb_service_years == 0)
                out.push_back(player);
        }
        return out;
    }

    farm_world::FARM_WORLD farm{organisation_settings()};
    PTRARRAY teams{0, 0};
    // Points at a team of the farm's database, which owns it; null until SetUp has run.
    TEAM* club = nullptr;
};

TEST_F(OrganisationPagesTest, TopProspectsShareOneRanking) {
    // Switches the dynamic list off, so that the stored ranks decide who is shown.
    farm.world().dynamic_top_prospects = 0;
    // Clears any rank the new world came with; otherwise the first page would not be empty.
    for (int32_t i = 0; i < farm.database->players.get_count(); ++i)
        if (auto* p = static_cast<PLAYER*>(farm.database->players.get_as<PERSON>(i))) p->prospect_rank = 0;
    const std::string name = "team_" + std::to_string(club->team_id) + "_top_prospects.html";
    ASSERT_EQ(name, std::string(make_team_top_prospects_page(club->team_id).c_str()));
    // Captures the number in the first cell of a table row, whether the row is shaded (class "g")
    // or not.
    const std::regex rank(R"re(<tr class="g?"><td class="value">(\d+)</td>)re");
    auto ranks = [&](const std::string& html) {
        std::vector<int32_t> out;
        for (std::sregex_iterator it(html.begin(), html.end(), rank), stop; it != stop; ++it) out.push_back(std::stoi((*it)[1].str()));
        return out;
    };
    EXPECT_TRUE(ranks(page(name)).empty());

    // Ranked players, one of them 26 and one with a service year: 1 to 20 across both tables. However many
    // young players the world gave the organisation, 22 of its players are made prospects.
    std::vector<PLAYER*> young = young_players();
    // Twenty-two are needed because two are ruled out below and twenty must remain. Players
    // already counted as young are passed over, so nobody is entered twice and given two ranks.
    for (PLAYER* player : organisation_players()) {
        if (young.size() >= 22) break;
        if (std::find(young.begin(), young.end(), player) != young.end()) continue;
        player->age = 22;
        player->mlb_service_years = 0;
        young.push_back(player);
    }
    ASSERT_GE(young.size(), 22u);
    // Ranks run from 1 without gaps, in the order of the list.
    for (size_t i = 0; i < young.size(); ++i) young[i]->prospect_rank = static_cast<int16_t>(i + 1);
    // The players ranked 1 and 2 are ruled out, one by age and one by service, so the first one
    // left has the stored rank 3. As the page must still show 1 to 20, it has to number the rows
    // itself and stop at twenty.
    young[0]->age = 26;
    young[1]->mlb_service_years = 1;
    make_team_top_prospects_page(club->team_id);
    const std::string html = page(name);
    std::vector<int32_t> shown = ranks(html);
    // The ranking is spread over two tables, so the numbers do not stand in order on the page.
    // Sorting them still catches a number that is missing or used twice.
    std::sort(shown.begin(), shown.end());
    std::vector<int32_t> expected;
    for (int32_t r = 1; r <= 20; ++r) expected.push_back(r);
    EXPECT_EQ(expected, shown);
    EXPECT_EQ(std::string::npos, html.find("player_" + std::to_string(young[0]->id) + ".html"));
    EXPECT_EQ(std::string::npos, html.find("player_" + std::to_string(young[1]->id) + ".html"));
}

// With the dynamic list a prospect stands at the level where he played most this season, and his statistics
// are those of that level; his stored playing level is left as it was.
TEST_F(OrganisationPagesTest, DynamicProspectsShowTheLevelTheyPlayedMostAt) {
    farm.world().dynamic_top_prospects = 1;
    PLAYER* prospect = nullptr;
    // Takes the first young player who is not a pitcher, because the season line added below is a
    // batting line.
    for (PLAYER* player : young_players())
        if (player->position != 1 && prospect == nullptr) prospect = player;
    ASSERT_NE(nullptr, prospect);
    const LEAGUE* own = farm.database->get_league(prospect->league_id);
    const int32_t own_level = own != nullptr ? own->league_level : 0;
    // Always a level other than his own: 2 for a player at level 3, otherwise 3. If the two were
    // equal, the test could not tell which one the page used.
    const int32_t played = own_level == 3 ? 2 : 3;
    prospect->values.talent_value = 30000;  // first on the list
    const uint8_t stored_level = prospect->playing_level;
    auto* line = new BASIC_BATTING_STATS;
    line->year = static_cast<int16_t>(farm.top->season_year);
    line->team_id = prospect->team_id;
    line->level_id = static_cast<int16_t>(played);
    line->split_id = 1;
    // Far more at-bats than a schedule of 12 games can give, so this line outweighs whatever he
    // has at other levels.
    line->ab = 5000;
    line->h = 1500;
    // A total no other line is likely to hold, so finding 77 on the page shows that the statistics
    // come from this line.
    line->hr = 77;
    prospect->lists_part().season_batting_lines.add(line);
    const std::string name = make_team_top_prospects_page(club->team_id).c_str();
    const std::string html = page(name);
    // Starts at the player's own link and runs to the first name cell followed by two value cells,
    // capturing the level and the home runs. The dot does not match a line break, so the match
    // stays within one line of the page.
    const std::regex row("player_" + std::to_string(prospect->id) +
                         R"re(\.html">.*?<td class="name">([^<]*)</td><td class="value">[^<]*</td><td class="value">(\d+)</td>)re");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(html, found, row));
    EXPECT_EQ(get_league_level_string(played, false).c_str(), found[1].str());
    EXPECT_EQ("77", found[2].str());
    // The level shown is worked out for the page alone; making the page must not write it back to
    // the player.
    EXPECT_EQ(stored_level, prospect->playing_level);
}

TEST_F(OrganisationPagesTest, MinorLeagueSystemByAffiliate) {
    const std::vector<int32_t> affiliates = list_affiliates(*club);
    ASSERT_EQ(2u, affiliates.size());
    // The affiliates come highest first, and a smaller number is a higher level: 2 before 3. The
    // later checks rely on this order.
    EXPECT_LT(farm.database->get_team(affiliates[0])->level, farm.database->get_team(affiliates[1])->level);
    const std::string name = "team_" + std::to_string(club->team_id) + "_minor_league_system.html";
    ASSERT_EQ(name, std::string(make_team_minor_league_system_report(club->team_id).c_str()));
    std::string html = page(name);
    EXPECT_LT(html.find("team_" + std::to_string(affiliates[0]) + ".html\">"),
              html.find("team_" + std::to_string(affiliates[1]) + ".html\">"));
    size_t sections = 0;
    // Each affiliate has one title bar, so counting the headings counts the sections.
    for (size_t at = html.find("<h2 class=\"team_title_bar\""); at != std::string::npos; at = html.find("<h2 class=\"team_title_bar\"", at + 1))
        ++sections;
    EXPECT_EQ(2u, sections);
    // Every pitcher row shows "P".
    EXPECT_EQ(std::string::npos, html.find("<td class=\"name\">SP</td>"));

    // The shading starts at a section's first batter and runs on into its pitchers: with an odd number of
    // batters on the first affiliate, its first pitcher row is not shaded.
    TEAM& first = *farm.database->get_team(affiliates[0]);
    // Fills player_list, which is read just below.
    first.list_roster();
    std::vector<PLAYER*> batters;
    for (int32_t i = 0; i < first.player_list.get_count(); ++i)
        if (PLAYER* player = first.player_list.get_as<PLAYER>(i); player != nullptr && player->position != 1)
            batters.push_back(player);
    ASSERT_GE(batters.size(), 2u);
    // An even count would hide the rule: after 14 batters the first pitcher row is shaded whether
    // the shading runs on or starts again. Turning one batter into a pitcher leaves 13, so the
    // pitcher row at index 13 must be plain.
    if (batters.size() % 2 == 0) {
        batters[0]->position = 1;
        batters[0]->role = 12;
    }
    // The page has to be made again, since the text held so far dates from before the change of
    // position.
    make_team_minor_league_system_report(club->team_id);
    html = page(name);
    // The pattern itself contains a bracket followed by a quotation mark, which would end a plain
    // raw string, hence the "re" delimiter.
    const std::regex row(R"re(<tr class="(g?)"><td class="name"><a href="../players/)re");
    // Cuts the page at its headings; the last section runs to the end of the page, and the npos it
    // stores in the position ends the loop.
    for (size_t at = html.find("<h2 class=\"team_title_bar\""); at != std::string::npos;) {
        const size_t next = html.find("<h2 class=\"team_title_bar\"", at + 1);
        const std::string section = html.substr(at, next == std::string::npos ? std::string::npos : next - at);
        // Starts again for each section but not between its batters and pitchers: even rows must
        // be shaded, odd ones plain.
        size_t k = 0;
        for (std::sregex_iterator it(section.begin(), section.end(), row), stop; it != stop; ++it, ++k)
            EXPECT_EQ(k % 2 == 0 ? "g" : "", (*it)[1].str()) << "row " << k;
        // A section without a matching row would otherwise pass unnoticed, as the inner loop would
        // check nothing.
        EXPECT_GT(k, 0u);
        at = next;
    }

    // A team without affiliates: the start and the end only.
    TEAM& lowest = *farm.database->get_team(affiliates[1]);
    const std::string lowest_name = "team_" + std::to_string(lowest.team_id) + "_minor_league_system.html";
    make_team_minor_league_system_report(lowest.team_id);
    html = page(lowest_name);
    EXPECT_EQ(std::string::npos, html.find("<h2 class=\"team_title_bar\""));
    // The closing tag shows that the page was written to its end and did not just break off before
    // the sections.
    EXPECT_NE(std::string::npos, html.find("</html>"));
}

TEST_F(OrganisationPagesTest, LevelSuggestions) {
    LEAGUE& top = *farm.top;
    top.allow_ghost_players = 0;
    const std::vector<int32_t> affiliates = list_affiliates(*club);
    ASSERT_EQ(2u, affiliates.size());
    TEAM& triple_a = *farm.database->get_team(affiliates[0]);
    TEAM& double_a = *farm.database->get_team(affiliates[1]);
    // Prefers a pitcher who has no games in his statistics, and falls back on the first player of
    // the roster, which is why the callers set the position to 1 themselves. Null for an empty
    // roster.
    auto pitcher_of = [](TEAM& team) -> PLAYER* {
        team.list_roster();
        for (int32_t i = 0; i < team.player_list.get_count(); ++i) {
            PLAYER* player = team.player_list.get_as<PLAYER>(i);
            if (player->position == 1 && player->pitching_stats().g == 0) return player;
        }
        return team.player_list.get_count() > 0 ? team.player_list.get_as<PLAYER>(0) : nullptr;
    };
    PLAYER* pitcher = pitcher_of(double_a);
    ASSERT_NE(nullptr, pitcher);
    pitcher->position = 1;
    LEAGUE& double_a_league = *farm.database->get_league(double_a.league_id);
    // Gives the comparison round numbers: the value of 200 set next is twice this level, the later
    // value of 10 a tenth of it.
    double_a_league.position_rating_levels[0][1] = 100;
    pitcher->values.pitching_value = 200;
    const double performance = pitcher->compute_season_performance(double_a_league.season_year, 0);
    // The wording is checked only when his performance is not negative; the suggested level below
    // is checked either way.
    if (performance >= 0.0) {
        EXPECT_EQ("Ready for Triple A", std::string(get_level_suggestion_text(double_a.level, *pitcher, top, double_a).c_str()));
    }
    // Starts out true so that the check for false shows the function has set it.
    bool borderline = true;
    // One step up from Double A, where he plays: level 3 to level 2.
    EXPECT_EQ(2, get_suggested_level(top, *pitcher, borderline));
    EXPECT_FALSE(borderline);
    // Far below his league: never "overmatched" on the lowest affiliate.
    pitcher->values.pitching_value = 10;
    // Level 4 lies below Double A, and this organisation has no affiliate there, so the text that
    // follows must be empty.
    EXPECT_EQ(4, get_suggested_level(top, *pitcher, borderline));
    EXPECT_EQ("", std::string(get_level_suggestion_text(double_a.level, *pitcher, top, double_a).c_str()));

    PLAYER* upper = pitcher_of(triple_a);
    ASSERT_NE(nullptr, upper);
    upper->position = 1;
    farm.database->get_league(triple_a.league_id)->position_rating_levels[0][1] = 100;
    // The same low value as for the Double A pitcher, but Triple A has an affiliate beneath it, so
    // here the warning must appear.
    upper->values.pitching_value = 10;
    EXPECT_EQ("Probably overmatched at Triple A",
              std::string(get_level_suggestion_text(triple_a.level, *upper, top, triple_a).c_str()));
    // Against the organisation's averages when it fills rosters with ghost players.
    top.allow_ghost_players = 1;
    // With ghost players on, the level is set on the top league and no longer on the affiliate's
    // own league.
    top.position_rating_levels[0][1] = 100;
    upper->values.pitching_value = 100;  // 75 after the pitchers' share, 86 at Triple A
    // The pitcher called overmatched with a value of 10 is now placed one level above Triple A.
    EXPECT_EQ(1, get_suggested_level(top, *upper, borderline));
    EXPECT_FALSE(borderline);
}

// tidy's status on a page (0 clean, 1 warnings, 2 errors) and its messages.
int32_t tidy_status(const std::string& path, std::string& messages) {
    FILE* pipe = popen(("tidy -q -e --gnu-emacs yes \"" + path + "\" 2>&1").c_str(), "r");
    if (pipe == nullptr) return -1;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) messages += buffer;
    // The exit code has to be taken out of the wait status; a failed start or a program ended by a
    // signal gives -1, which the caller's check for 0 rejects.
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(OrganisationPagesTest, OrganisationPagesAreValidHtml) {
    if (std::system("command -v tidy > /dev/null 2>&1") != 0) GTEST_SKIP() << "tidy is not installed";
    // With the dynamic list the prospects page does not depend on stored ranks, which this test
    // never sets.
    farm.world().dynamic_top_prospects = 1;
    const std::vector<int32_t> affiliates = list_affiliates(*club);
    const std::string folder = farm.database->get_folder(LEAGUE_FOLDER_HTML_TEAMS)->get_path();
    // The whole list is built before the first pass of the loop, so all the pages are written
    // before tidy reads any of them.
    for (const ZIRK_STRING& name :
         {make_team_top_prospects_page(club->team_id), make_team_minor_league_system_report(club->team_id),
          make_team_home_page(club->team_id), make_team_home_page(affiliates[0]), make_team_roster_page(affiliates[0]),
          make_team_financial_report(club->team_id), make_team_player_salary_report(club->team_id)}) {
        std::string messages;
        // Status 0 is required, so a mere warning fails the page too; the remaining pages are
        // still checked.
        EXPECT_EQ(0, tidy_status(folder + "/" + name.c_str(), messages)) << name.c_str() << "\n" << messages;
    }
}

}  // namespace
