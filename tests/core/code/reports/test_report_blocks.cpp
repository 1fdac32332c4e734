// Tests of the page building blocks: the magic number and games-behind texts, the leader box's lines and
// ties, the standings box's alternating rows, the team header's level text, the page count and letters.
#include <gtest/gtest.h>

#include <ctime>
#include <limits>
#include <regex>
#include <string>

#include "model/player/player.h"
#include "model/team/team.h"
#include "report_world.h"
#include "reports/report_blocks.h"
#include "model/team/team_leaders.h"
#include "reports/report_boxes.h"
#include "zirk/calendar_date.h"
#include "zirk/platform_clock.h"

namespace {

// The computer's clock at a fixed moment (14 November 2023, 22:13:20 UTC).
struct FIXED_CLOCK : PLATFORM_CLOCK {
    uint32_t tick_count() override { return 0; }
    int32_t time_seconds() override { return seconds; }
    // The test below derives its expected date from this same field, so the clock's answer and the
    // expectation cannot drift apart.
    int32_t seconds = 1700000000;
};

using report_world::REPORT_WORLD;

// Zero and anything below it read "Clinched", so -2 gives the same text as 0, while 1000 gives a
// dash instead of a number. Games behind keep one decimal, as in 11.0, but lose a leading zero, as
// in .5, and 0.0 becomes a dash.
TEST(ReportBlocks, MagicNumbersAndGamesBehind) {
    const struct {
        int32_t magic;
        const char* text;
    } magic[] = {{0, "Clinched"}, {-2, "Clinched"}, {1000, "-"}, {7, "7"}};
    for (const auto& m : magic) EXPECT_EQ(m.text, report_magic_number_text(m.magic)) << m.magic;
    const struct {
        double gb;
        const char* text;
    } behind[] = {{0.0, "-"}, {2.5, "2.5"}, {0.5, ".5"}, {11.0, "11.0"}};
    for (const auto& b : behind) EXPECT_EQ(b.text, report_games_behind_text(b.gb)) << b.gb;
}

// Flattens a box into one string, so that a case compares all its lines at once and a failure
// prints them together. The index is the zero-based place in the values and the rank counts from
// one, so a sole leader reads "#0 r1".
std::string describe(const std::vector<LEADER_LINE>& lines) {
    std::string text;
    for (const LEADER_LINE& l : lines) {
        if (!text.empty()) text += " | ";
        switch (l.kind) {
            case LEADER_LINE::PLAYER: text += "#" + std::to_string(l.index) + " r" + std::to_string(l.rank); break;
            case LEADER_LINE::TIE: text += std::to_string(l.tied) + " tied r" + std::to_string(l.rank); break;
            case LEADER_LINE::MORE_TIED: text += std::to_string(l.tied) + " more r" + std::to_string(l.rank); break;
            case LEADER_LINE::EMPTY: text += "-"; break;
        }
    }
    return text;
}

// A box has five lines, and equal texts share the rank of the first of them: after .350 and three
// times .340, the .330 at index 4 has rank 5. A tie running past the end has its remainder counted
// on the last line, so six at .340 show three and "3 more". A tie for first is announced on a line
// of its own, which pushes .290 out of the box. A tie that begins on the fifth line shows only its
// count.
TEST(ReportBlocks, LeaderBoxLinesRankAndTieByTheValueText) {
    const struct {
        const char* what;
        std::vector<std::string> values;
        const char* lines;
    } cases[] = {
        {"three tied for second", {".350", ".340", ".340", ".340", ".330"}, "#0 r1 | #1 r2 | #2 r2 | #3 r2 | #4 r5"},
        {"six tied for second", {".350", ".340", ".340", ".340", ".340", ".340", ".340", ".330"},
         "#0 r1 | #1 r2 | #2 r2 | #3 r2 | 3 more r2"},
        {"three tied for first", {".340", ".340", ".340", ".300", ".290"}, "3 tied r1 | #0 r1 | #1 r1 | #2 r1 | #3 r4"},
        {"a list of three", {"12", "9", "5"}, "#0 r1 | #1 r2 | #2 r3 | - | -"},
        {"a group beginning on the fifth line", {"9", "8", "7", "6", "5", "5"}, "#0 r1 | #1 r2 | #2 r3 | #3 r4 | 2 tied r5"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.lines, describe(leader_box_lines(c.values))) << c.what;
}

// Links are taken out for team 9 alone, and a bare "#" after the address still counts as its home
// page. An opening tag with no closing one leaves the text unchanged.
TEST(ReportBlocks, LinksToATeamsPageAreTakenOutWithTheirTextKept) {
    const struct {
        const char* html;
        const char* expected;
    } cases[] = {
        {"<a href=\"../teams/team_9.html\">CL</a> @ <a href=\"../teams/team_10.html\">CR</a>",
         "CL @ <a href=\"../teams/team_10.html\">CR</a>"},
        {"<td><a href=\"../teams/team_9.html\"><img src=\"x.png\" alt=\"\"></a><a href=\"../teams/team_9.html\">CL</a></td>",
         "<td><img src=\"x.png\" alt=\"\">CL</td>"},
        // Another team whose id begins alike, and a page of the team other than its home page, stay linked.
        {"<a href=\"../teams/team_90.html\">X</a><a href=\"../teams/team_9_roster_page.html\">R</a>",
         "<a href=\"../teams/team_90.html\">X</a><a href=\"../teams/team_9_roster_page.html\">R</a>"},
        {"<a href=\"../teams/team_9.html\">unclosed", "<a href=\"../teams/team_9.html\">unclosed"},
        {"<td><a href=\"../teams/team_9.html#\">CL</a></td>", "<td>CL</td>"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, without_team_page_links(c.html, 9)) << c.html;
}

TEST(ReportBlocks, PagesAreCountedUpToTheLargestCount) {
    test_support::CUSTOM_DATA_ALIASES aliases;
    define_folder_macro("$APPDATA", test_support::folder_at(test_support::source_folder() + "/data"));
    TEMPLATES_ENGINE page;
    page.load_template_text("page.tpl", "[%HEAD_BITS]");
    // A null engine is refused. The counter is set only after this call, so the counts below do
    // not depend on it.
    EXPECT_FALSE(add_head_bits(nullptr));
    g_reports_created = 5;
    EXPECT_TRUE(add_head_bits(&page));
    EXPECT_EQ(6u, g_reports_created);
    // At the largest value the next page leaves the counter where it is; a plain increment would
    // wrap it to 0.
    g_reports_created = std::numeric_limits<uint32_t>::max();
    add_head_bits(&page);
    EXPECT_EQ(std::numeric_limits<uint32_t>::max(), g_reports_created);
    // The counter is a global that outlives this test, so it goes back to zero.
    g_reports_created = 0;
    clear_templates();
    // The old entry must disappear: 26 letters starting at "A" show that the list is replaced, not
    // added to.
    std::vector<ZIRK_STRING> letters{ZIRK_STRING("old")};
    fill_letter_list(letters);
    ASSERT_EQ(26u, letters.size());
    EXPECT_EQ("A", std::string(letters.front().c_str()));
    EXPECT_EQ("Z", std::string(letters.back().c_str()));
}

TEST(ReportBlocksWorld, StandingsRowsAlternateAndTheMinorLevelIsNamed) {
    REPORT_WORLD world("Standings", 20);
    ASSERT_TRUE(world.ready());
    // The box is delivered in the global g_report_text, which is copied before anything else can
    // write to it.
    make_league_standings_box(world.farm.top->league_id, 0);
    const std::string box = g_report_text;
    // The group captures the row's class, either "g" or nothing, and the loop turns an empty one
    // into "-" so that plain rows show in the pattern too.
    std::regex row("<tr class=\"(g?)\"><td class=\"name\">");
    std::string classes;
    for (auto it = std::sregex_iterator(box.begin(), box.end(), row); it != std::sregex_iterator(); ++it)
        classes += (*it)[1].str().empty() ? "-" : "g";
    // The shading starts again with each division, hence the two neighbouring "g" in the middle:
    // "g-g-g" twice.
    EXPECT_EQ("g-g-gg-g-g", classes);  // two divisions of five clubs
    EXPECT_NE(std::string::npos, box.find("  Standings</b>"));

    TEAM& team = *world.farm.teams_of(*world.farm.top).front();
    // Level 2 adds "(AAA)" to the club's name in front of the page title, while the header's other
    // mention of the club stays without it.
    team.level = 2;
    TEMPLATES_ENGINE page;
    page.load_template_text("page.tpl", "[%PAGE_HEADER_TEAM]");
    fill_team_page_header(&page, "Roster", &team);
    const std::string header = page.get_work_buffer();
    const std::string name = std::string(team.name.c_str()) + " " + team.nickname.c_str();
    EXPECT_NE(std::string::npos, header.find("<b>" + name + " (AAA)</b> Roster"));
    EXPECT_NE(std::string::npos, header.find("<b>" + name + "</b> - "));
    team.level = 1;
}

TEST(ReportBlocksWorld, LeaderBoxesOfALeagueAndATeam) {
    REPORT_WORLD world("Leaders");
    ASSERT_TRUE(world.ready());
    // Four games a club, enough to qualify their regulars.
    for (int32_t i = 0; i < 16; ++i) ASSERT_NE(nullptr, world.play_until([](const SCHEDULED_GAME&) { return true; }, 1));
    const int32_t league = world.farm.top->league_id;
    // Counts the boxed lines by their rank cells. Empty lines have such a cell as well, so a full
    // box gives 5 however many leaders it names.
    auto lines = [](const std::string& box) {
        int32_t count = 0;
        for (size_t at = box.find("<td class=\"rank\">"); at != std::string::npos; at = box.find("<td class=\"rank\">", at + 1)) ++count;
        return count;
    };
    ASSERT_TRUE(get_leader_box(league, true, 1));
    EXPECT_NE(std::string::npos, g_report_text.find("<b>League Leaders HR</b>"));
    EXPECT_EQ(5, lines(g_report_text));
    EXPECT_NE(std::string::npos, g_report_text.find("src=\"../images/"));
    // The player's and the club's links stay apart after the white space is compacted.
    EXPECT_EQ(std::string::npos, g_report_text.find("</a><a")) << g_report_text;
    EXPECT_NE(std::string::npos, g_report_text.find("</a> <a")) << g_report_text;

    // The pages are stamped with the computer's date and time when they were made, not the world's date.
    {
        // The clock is a local object, so it must be uninstalled before this block ends or the
        // program would keep a dangling pointer.
        FIXED_CLOCK clock;
        set_platform_clock(&clock);
        // The title is copied while the fixed clock is still installed.
        const std::string stamp = make_report_title().c_str();
        set_platform_clock(nullptr);
        const std::time_t when = clock.seconds;
        std::tm local{};
        // The stamp is in local time, so the expected day is worked out the same way: 22:13 UTC is
        // already 15 November two hours further east.
        localtime_r(&when, &local);
        CALENDAR_DATE made;
        // The tm fields count months from 0 and years from 1900, so November 2023 arrives as 10
        // and 123. The setter takes month, year, day in that order.
        made.set_date_time(local.tm_mon + 1, local.tm_year + 1900, local.tm_mday, local.tm_hour, local.tm_min,
                           local.tm_sec);
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(stamp.rfind(report_date_text(made, 8) + " - Fenwold Baseball", 0), 0u) << stamp;
        // If the world were in the same year as the fixed clock, the check above could not tell
        // the two dates apart.
        ASSERT_NE(made.year, world.farm.today().year);
    }

    const TEAM& team = *world.farm.teams_of(*world.farm.top).front();
    // Whether this club has strikeout leaders depends on the games played, so both outcomes are
    // accepted, but a refusal must leave the text empty.
    if (get_leader_box(team.team_id, false, 5)) {
        EXPECT_NE(std::string::npos, g_report_text.find("<b>Team Leaders K</b>"));
        EXPECT_EQ(5, lines(g_report_text));
    } else {
        EXPECT_TRUE(g_report_text.empty());
    }

    // A box with fewer than five leaders (the qualified pitchers of a club's earned run average) fills its
    // lines with empty ones: no rank, no rank's full stop. Every line naming a player names his club beside
    // him, the first line too.
    int32_t empty_lines = 0;
    for (const TEAM* club : world.farm.teams_of(*world.farm.top)) {
        // The pattern begins with the closing tag of the player's link, so it matches only where
        // the club follows directly after the player.
        const std::string club_link =
            "</a> <a href=\"../teams/team_" + std::to_string(club->team_id) + ".html\">" + club->abbr.c_str() + "</a>";
        for (int32_t category = 0; category < 6; ++category) {
            if (!get_leader_box(club->team_id, false, category)) continue;
            int32_t named = 0;
            // From each player link, the first closing tag must be the place where the club link
            // pattern begins. A missing club link gives npos there and fails.
            for (size_t at = g_report_text.find("../players/player_"); at != std::string::npos;
                 at = g_report_text.find("../players/player_", at + 1), ++named)
                EXPECT_EQ(g_report_text.find(club_link, at), g_report_text.find("</a>", at)) << g_report_text;
            EXPECT_GT(named, 0);
            EXPECT_EQ(std::string::npos, g_report_text.find("<td class=\"rank\">.</td>")) << g_report_text;
            const std::string empty = "<td class=\"rank\">&#160;</td><td class=\"name\">&#160;</td>";
            for (size_t at = g_report_text.find(empty); at != std::string::npos; at = g_report_text.find(empty, at + 1))
                ++empty_lines;
        }
    }
    // Without at least one short box among all the clubs, the checks on empty lines would have had
    // nothing to look at.
    EXPECT_GT(empty_lines, 0);

    // A club's leaders are those who played for it this season: its runs-batted-in leader, traded away
    // since, still heads its box.
    {
        TEAM& club = *world.farm.teams_of(*world.farm.top).front();
        TEAM& other = *world.farm.teams_of(*world.farm.top).back();
        PTRARRAY list(100, 100);
        build_team_leader_list(club, list, 514, 0, 0, 0);
        ASSERT_GT(list.get_count(), 0);
        PLAYER& leader = *list.get_as<PLAYER>(0);
        const int32_t kept = leader.team_id;
        // Only the player's present club changes; what he did this season stays recorded as it
        // was.
        leader.team_id = other.team_id;
        ASSERT_TRUE(get_leader_box(club.team_id, false, 2));
        EXPECT_NE(std::string::npos, g_report_text.find("player_" + std::to_string(leader.id) + ".html")) << g_report_text;
        leader.team_id = kept;
    }

    // The categories run from 0 to 5, as in the loop above, so 6 is refused.
    EXPECT_FALSE(get_leader_box(league, true, 6));
    EXPECT_FALSE(get_leader_box(9999, true, 0));
    ASSERT_FALSE(world.farm.ui.errors.empty());
    EXPECT_EQ("get_leader_box - could not load league!", world.farm.ui.errors.back());
    EXPECT_TRUE(g_report_text.empty());
}

TEST(OutputsReportPages, TheFooterNamesThisProgramAndItsVersion) {
    set_report_version_text("11.2.28");
    const std::string title = make_report_title().c_str();
    set_report_version_text("");
    const std::string tail = " - Fenwold Baseball 11.2.28";
    // The sizes are unsigned, so a title shorter than the tail would make the subtraction below
    // wrap round and substr throw.
    ASSERT_GE(title.size(), tail.size());
    EXPECT_EQ(title.substr(title.size() - tail.size()), tail);
}


}  // namespace
