// The team pages: the home page's boxes and tables, the roster page's blocks, the texts they share, and
// the pages of an unknown team.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "../report_world.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/team/team_identity.h"
#include "model/player/player.h"
#include "model/league/league_records.h"
#include "model/news/mail_message.h"
#include "mytools/enum_calendar_texts.h"
#include "mytools/number_texts.h"
#include "model/staff/coach.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "reports/team_pages/team_page_texts.h"
#include "reports/report_sets.h"
#include "reports/settings_profile.h"
#include "reports/team_pages/team_pages.h"

namespace {

using report_world::REPORT_WORLD;

// --- Shared texts --------------------------------------------------------------------------------------

TEST(TeamPageTexts, GamesBehindUseTheHalfSign) {
    // The half is the single byte BD, the half sign of ISO 8859-1, not the two bytes UTF-8 would
    // need. A whole part of zero is left out, so 0.5 gives the sign alone while 12.5 gives "12"
    // and the sign. Level with the leader, 0.0, is a dash and not "0".
    const struct {
        double games_behind;
        const char* text;
    } cases[] = {{0.0, "-"}, {3.0, "3"}, {3.5, "3\xBD"}, {0.5, "\xBD"}, {12.5, "12\xBD"}};
    // The number streamed after the check is printed on failure and tells which row of the table
    // went wrong.
    for (const auto& c : cases) EXPECT_EQ(c.text, games_behind_text(c.games_behind)) << c.games_behind;
}

TEST(TeamPageTexts, RecordsInjuriesAndDisabledList) {
    // The percentage has three decimals and loses its leading zero only below one: 0.6 becomes
    // ".600", 1.0 stays "1.000". The rate is passed in and not worked out from the two counts, so
    // 0-0 needs no division.
    EXPECT_EQ("45-30, .600 PCT", won_lost_record_text(45, 30, 0.6));
    EXPECT_EQ("0-0, .000 PCT", won_lost_record_text(0, 0, 0.0));
    EXPECT_EQ("1-0, 1.000 PCT", won_lost_record_text(1, 0, 1.0));

    // A name is cut at the first blank at index 30 or later, and "..." replaces the rest. In "a b
    // c d ..." the letters stand at even indexes and the blanks at odd ones, so "p" is at 30 and
    // the cut falls at 31, right after it. Without such a blank the name stays whole, however
    // long: the last case keeps its 46 characters.
    const struct {
        std::string name;
        std::string shown;
    } injuries[] = {
        {"Sprained left index finger aaaa", "Sprained left index finger aaaa"},  // 31, no blank from 30
        {"abcdefghijklmnopqrstuvwxyzabcd", "abcdefghijklmnopqrstuvwxyzabcd"},    // exactly 30
        // 44 characters whose first blank at index 30 or later is at 33.
        {"abcdefghijklmnopqrstuvwxyzabcdefg hijklmnopq", "abcdefghijklmnopqrstuvwxyzabcdefg..."},
        {"a b c d e f g h i j k l m n o p q r s t", "a b c d e f g h i j k l m n o p..."},
        {"abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrst", "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrst"},
    };
    for (const auto& c : injuries) EXPECT_EQ(c.shown, short_injury_name(c.name.c_str())) << c.name;

    // The first flag decides before all else: off the list, the 12 days and the 60-day flag of the
    // last case are ignored. On the list, zero days left turns the count into the eligibility
    // text, and the 60-day note is added to either form.
    EXPECT_EQ("12 day(s) left (60-day DL)", disabled_list_text(true, 12, true));
    EXPECT_EQ("On DL, eligible for return (60-day DL)", disabled_list_text(true, 0, true));
    EXPECT_EQ("3 day(s) left", disabled_list_text(true, 3, false));
    EXPECT_EQ("Not on DL", disabled_list_text(false, 12, true));
}

TEST(TeamPageTexts, ZoneRatingSignAndPositionWords) {
    // Only a rating above zero gets a plus sign; zero has no sign, and a negative number brings
    // its own minus.
    EXPECT_EQ("0.0", zone_rating_text(0.0));
    EXPECT_EQ("-1.5", zone_rating_text(-1.5));
    EXPECT_EQ("+2.3", zone_rating_text(2.3));
    // Positions 1 to 14 have a word, and the numbers just outside, 0 and 15, give "-". The
    // underscore in "First_Base" belongs to the expected text, while "Designated Hitter" has a
    // blank.
    const struct {
        int32_t position;
        const char* word;
    } words[] = {{1, "Pitcher"}, {3, "First_Base"}, {9, "Rightfield"}, {10, "Designated Hitter"}, {14, "All Batters"},
                 {0, "-"},       {15, "-"}};
    for (const auto& w : words) EXPECT_STREQ(w.word, get_position_token_name(w.position).c_str()) << w.position;
}

TEST(TeamPageTexts, BalanceColours) {
    // Red is for a negative balance, black for zero and green for a positive one.
    EXPECT_EQ("#FF0000", balance_colour_text(-1));
    EXPECT_EQ("#000000", balance_colour_text(0));
    EXPECT_EQ("#02CC49", balance_colour_text(1));
}

TEST(TeamPageTexts, ShortMoney) {
    // From one million the amount is shown in millions with one decimal, from 1,000 in rounded
    // thousands: 1,500 is 1.5 thousand and becomes "$2k". Below 1,000 the plain digits stand
    // without a dollar sign, and zero or a negative amount gives an empty text.
    const struct {
        int32_t value;
        const char* text;
    } cases[] = {{2345678, "$2.3m"}, {1000000, "$1.0m"}, {400000, "$400k"}, {1500, "$2k"}, {1000, "$1k"},
                 {999, "999"},       {1, "1"},          {0, ""},           {-5, ""}};
    for (const auto& c : cases) EXPECT_EQ(c.text, short_money_text(c.value)) << c.value;
}

TEST(TeamPageTexts, PitcherStatusByRestAndInjury) {
    // The rows sit on the edges of the steps: 9.9 is still totally exhausted and 10.0 no longer
    // is, while 75.0 still counts as slightly tired and 75.5 is rested. An injury outranks rest:
    // at 100.0 the pitcher is "Day-to-Day" or "Out", depending on the second flag.
    const struct {
        bool injured;
        bool day_to_day;
        double rest;
        const char* text;
    } cases[] = {
        {false, false, 9.9, "Totally Exhausted"}, {false, false, 10.0, "Exhausted"}, {false, false, 35.0, "Tired"},
        {false, false, 50.0, "Tired"},          {false, false, 75.0, "Slightly Tired"}, {false, false, 75.5, "Rested"},
        {true, true, 100.0, "Day-to-Day"},      {true, false, 100.0, "Out"},
    };
    for (const auto& c : cases) EXPECT_STREQ(c.text, pitcher_status_text(c.injured, c.day_to_day, c.rest)) << c.rest;
}

// --- Pages ---------------------------------------------------------------------------------------------

class TeamPagesTest : public ::testing::Test {
protected:
    // A fatal failure here keeps googletest from running the test body, so the tests may take a
    // ready world with its games played for granted.
    void SetUp() override {
        ASSERT_TRUE(world.ready());
        // The predicate accepts whatever game comes up, so each call stops after one game, and a
        // null result means that none was played. The statistics, records and standings lines on
        // the pages draw on these sixteen games.
        for (int32_t i = 0; i < 16; ++i) ASSERT_NE(nullptr, world.play_until([](SCHEDULED_GAME&) { return true; }, 1));
    }
    // The page makers return only a file name; the page itself has to be read back from this
    // folder.
    std::string teams_folder() { return world.database().get_folder(LEAGUE_FOLDER_HTML_TEAMS)->get_path(); }
    // The result is the text as it stood at the time of the call. After a page is made again it
    // must be read again, or the checks run on the old text.
    std::string page(const std::string& name) { return test_support::read_file(teams_folder() + "/" + name); }
    bool exists(const std::string& name) { return std::filesystem::exists(teams_folder() + "/" + name); }
    // The pointer is dereferenced without a check, so the id must be one the world has; the tests
    // pass 1 to 8. The reference leads to the world's own team, so a change made through it shows
    // on the next page made.
    TEAM& team(int32_t id) { return *world.database().get_team(id); }

    // The links of the home page's first box, in order, as (address, title) rows of two.
    static std::vector<std::pair<std::string, std::string>> links_box_lines(const std::string& html) {
        // The box runs to the first closing table tag after its start, which keeps the links of
        // later tables out of the matches below.
        const size_t start = html.find("<table class=\"team_box\">");
        const size_t end = html.find("</table>", start);
        const std::string box = html.substr(start, end - start);
        std::vector<std::pair<std::string, std::string>> lines;
        // Group 2 is the address of the left link and group 4 that of the right one; these two
        // make up the pair. The right half of a half-filled line links to "#": group 4 stops
        // before that sign and the optional "#" takes it, so the second string of the pair is
        // empty.
        const std::regex line(R"re(<tr class="line([12])_l"><td><a href="([^"]*)">([^<]*)</a></td><td><a href="([^"#]*)#?">)re");
        for (std::sregex_iterator it(box.begin(), box.end(), line), stop; it != stop; ++it)
            lines.emplace_back((*it)[2].str(), (*it)[4].str());
        return lines;
    }
    // Collects the link titles of the same box from left to right and line by line. A filler link
    // has no text and is left out, so the size of the result is the number of real links.
    static std::vector<std::string> titles(const std::string& html) {
        const size_t start = html.find("<table class=\"team_box\">");
        const std::string box = html.substr(start, html.find("</table>", start) - start);
        std::vector<std::string> out;
        const std::regex link(R"re(<a href="[^"]+">([^<]*)</a>)re");
        for (std::sregex_iterator it(box.begin(), box.end(), link), stop; it != stop; ++it)
            if ((*it)[1].length() > 0) out.push_back((*it)[1].str());
        return out;
    }

    // googletest builds a new fixture object for each test, so each test starts from its own world
    // and need not undo its changes for the next one.
    REPORT_WORLD world{"TeamPages", 8};
};

TEST_F(TeamPagesTest, LinksBoxFollowsTheOrganisationAndMoneyRules) {
    LEAGUE& league = *world.database().get_league(team(1).league_id);
    league.rules_financials = 0;
    // A club heading its organisation, without money rules or affiliates: 15 links, the eighth line half full.
    ASSERT_EQ("team_1.html", std::string(make_team_home_page(1).c_str()));
    std::string html = page("team_1.html");
    // Fifteen links at two to a line need eight lines, and the right half of the eighth is the
    // filler, hence the empty second address below.
    auto lines = links_box_lines(html);
    ASSERT_EQ(8u, lines.size());
    EXPECT_EQ("../teams/team_1_roster_page.html", lines[0].first);
    EXPECT_EQ("", lines[7].second);
    std::vector<std::string> shown = titles(html);
    EXPECT_EQ(15u, shown.size());
    EXPECT_EQ("Positional Strength", shown.back());
    EXPECT_EQ(shown.end(), std::find(shown.begin(), shown.end(), "Player Salaries"));
    // The home page links to the schedule page of the world's current month, and the file name
    // carries the month without a leading zero.
    const std::string month = std::to_string(world.farm.world().current_date.month);
    EXPECT_NE(std::string::npos, html.find("team_1_schedule_" + month + ".html\">Schedule"));

    // With money rules and one occupied affiliate slot: the salary, financial and system links.
    league.rules_financials = 1;
    // An affiliation has two ends: the parent's slot makes team 2 appear on the page of team 1,
    // and the parent id makes team 2 link back. Both are set because both pages are checked. The
    // slot used is not the first one, so the page has to look through the slots.
    team(1).affiliates[5] = 2;
    team(2).parent_team_id = 1;
    make_team_home_page(1);
    shown = titles(page("team_1.html"));
    // Fifteen links and three more make 18, or nine full lines. The new ones come last, in the
    // order compared next.
    ASSERT_EQ(18u, shown.size());
    EXPECT_EQ((std::vector<std::string>{"Player Salaries", "Financial Report", "Minor League System"}),
              std::vector<std::string>(shown.end() - 3, shown.end()));
    // The system box lists the affiliate with its record.
    html = page("team_1.html");
    // The search for the affiliate's link starts at the heading of the system box, because a link
    // to team 2 may also stand further up, for example in the standings.
    const size_t system = html.find("<tr class=\"head\"><td colspan=\"2\">Minor League System</td>");
    ASSERT_NE(std::string::npos, system);
    EXPECT_NE(std::string::npos, html.find("<a href=\"../teams/team_2.html\">", system));

    // The affiliate: its parent's link under the parent's name and nickname, never the money links; 14
    // links fill seven lines.
    make_team_home_page(2);
    html = page("team_2.html");
    lines = links_box_lines(html);
    EXPECT_EQ(7u, lines.size());
    // The parent's link is the fourteenth, the right half of the seventh line.
    EXPECT_EQ("../teams/team_1.html", lines[6].second);
    shown = titles(html);
    EXPECT_EQ(std::string(world.database().get_team_name(1, true).c_str()), shown.back());
    EXPECT_EQ(shown.end(), std::find(shown.begin(), shown.end(), "Financial Report"));
}

TEST_F(TeamPagesTest, HomePageBoxesAndTables) {
    TEAM& club = team(3);
    make_team_home_page(3);
    const std::string html = page("team_3.html");
    // Every box of the column: links, standings, information, the two rank boxes (no affiliates; the
    // headlines box only with messages).
    PTRARRAY messages;
    // The headlines box depends on whether the team has messages, so the expected number of boxes
    // is taken from the same world the page was made from.
    world.database().list_team_messages(0, messages, 3);
    const size_t boxes = messages.get_count() > 0 ? 6u : 5u;
    size_t count = 0;
    // Each search starts one character after the last hit, so every occurrence is counted once.
    // Without messages five boxes are expected, and four of them carry this class.
    for (size_t at = html.find("class=\"team_box\""); at != std::string::npos; at = html.find("class=\"team_box\"", at + 1))
        ++count;
    EXPECT_EQ(boxes - 1, count);  // the standings box has its own table
    EXPECT_NE(std::string::npos, html.find("<table class=\"standings\">"));
    // The text ends at the dash, so this checks the wins and leaves the losses open.
    EXPECT_NE(std::string::npos, html.find("Record overall</td><td class=\"value\">" + std::to_string(club.w) + "-"));
    EXPECT_NE(std::string::npos, html.find("Team Batting Stats &amp; Rankings"));
    EXPECT_NE(std::string::npos, html.find("Team Pitching Stats &amp; Rankings"));
    EXPECT_NE(std::string::npos, html.find(" GB</td>"));
    // Position players in three tables, both lineups, the staff.
    for (const char* title : {">Catchers<", ">Infielders<", ">Outfielders<", ">Pitching staff<"})
        EXPECT_NE(std::string::npos, html.find(title)) << title;
    LEAGUE& league = *world.database().get_league(club.league_id);
    // The lineup headings name the designated hitter only where the club's sub-league uses one, so
    // the expected titles follow the same rule.
    const bool dh = league.sub_league_uses_dh(club.sub_league_id);
    EXPECT_NE(std::string::npos, html.find(dh ? ">Lineup vs RHP+DH<" : ">Lineup vs RHP<"));
    // find gives offsets, and the smaller one is the earlier heading: the lineup against
    // right-handers comes first.
    EXPECT_LT(html.find(dh ? ">Lineup vs RHP+DH<" : ">Lineup vs RHP<"), html.find(dh ? ">Lineup vs LHP+DH<" : ">Lineup vs LHP<"));
    // Upcoming games: at most five, each headed by the weekday and the month and day without zeros.
    const std::regex game(R"re(<b>(Sun|Mon|Tue|Wed|Thu|Fri|Sat) ([1-9][0-9]?)/([1-9][0-9]?)</b> vs )re");
    // A default-constructed regex iterator marks the end, so the distance is the number of
    // matches. The pattern takes "4/7" but not "04/07", because month and day must each begin with
    // a digit from 1 to 9.
    const auto games = std::distance(std::sregex_iterator(html.begin(), html.end(), game), std::sregex_iterator());
    EXPECT_GE(games, 1);
    EXPECT_LE(games, 5);
}

// The home page's header carries the club's standing; the other team pages have the short header with their
// title.
TEST_F(TeamPagesTest, HomePageHeaderShowsTheClubsStanding) {
    TEAM& club = team(3);
    // The games were played one by one, not by the world's day, which brings the standings up to date
    // after its games: the header shows the place as the standings last left it.
    world.database().get_league(club.league_id)->update_standings();
    // The number is set after the standings were brought up to date, so that the update cannot
    // replace it before the page is made.
    club.magic_number = 7;
    make_team_home_page(3);
    const std::string html = page("team_3.html");
    // The split record supplies games and wins, and the header's losses are the difference: 6 wins
    // in 10 games read "Last 10: 6-4". With no game at all the cell would prove nothing, hence the
    // assertion.
    WON_LOST_RECORD last_ten;
    club.get_split_record(last_ten, GT_REGULAR, WON_LOST_LAST_TEN, 0);
    ASSERT_GT(last_ten.g, 0);
    // The format gives "0.563" for a rate below one, and the expected cell starts at the second
    // character, ".563". A perfect "1.000" begins with 1 and is kept whole.
    char pct[16];
    std::snprintf(pct, sizeof pct, "%.3f", club.pct);
    // The expected cells are built from the club's own fields and with the same money and ordinal
    // functions, so they hold for whatever results the played games gave.
    const std::string expected[] = {
        std::string("<td>") + get_ordinal_string(club.pos).c_str() + " place</td>",
        "<td>Record: " + std::to_string(club.w) + "-" + std::to_string(club.l) + " (" + (pct[0] == '0' ? pct + 1 : pct) +
            ")</td>",
        "<td>Magic number: 7</td>",
        "Last 10: " + std::to_string(last_ten.w) + "-" + std::to_string(last_ten.g - last_ten.w) + "</td>",
        "<td>Runs: " + std::to_string(club.batting_stats.r) + "</td>",
        "<td>Runs against: " + std::to_string(club.pitching_stats.r) + "</td>",
        std::string("<td>Payroll: ") + world.database().get_money_string(club.get_player_payroll(false, false)).c_str() +
            "</td>"};
    for (const std::string& cell : expected) EXPECT_NE(std::string::npos, html.find(cell)) << cell;
    // Two values are not shown as numbers: 1000 gives a dash and 0 gives "Clinched". The 7 set
    // above went through as it was.
    club.magic_number = 1000;
    make_team_home_page(3);
    EXPECT_NE(std::string::npos, page("team_3.html").find("<td>Magic number: -</td>"));
    club.magic_number = 0;
    make_team_home_page(3);
    EXPECT_NE(std::string::npos, page("team_3.html").find("<td>Magic number: Clinched</td>"));

    // The same club is used, so the missing magic number comes from the kind of header and not
    // from the club's data.
    make_team_roster_page(3);
    const std::string roster = page("team_3_roster_page.html");
    EXPECT_EQ(std::string::npos, roster.find("Magic number:"));
    EXPECT_NE(std::string::npos, roster.find("Roster Page</span>"));
}

// The staff table has a line per slot: a spot starter who also relieves is listed under each of his two roles.
TEST_F(TeamPagesTest, APitcherInTwoStaffSlotsIsListedUnderEachRole) {
    TEAM& club = team(5);
    // The loop keeps the last occupied middle relief slot; empty slots hold 0. The assertion makes
    // sure that one was found before his id goes into a second slot.
    int32_t reliever = 0;
    for (int32_t id : club.middle_relievers)
        if (id != 0) reliever = id;
    ASSERT_NE(0, reliever);
    // He stays in his relief slot as well, so the same id now stands in two slots of the staff.
    club.spot_starters[0].player_id = reliever;
    make_team_home_page(5);
    const std::string html = page("team_5.html");
    // The id is followed directly by ".html", so player 12 does not match a link to player 123.
    // The role is read from the start of the cell after the name, which keeps "Starter" from
    // matching inside "Spot Starter".
    const std::regex staff_line("player_" + std::to_string(reliever) +
                                R"re(\.html">[^<]*</a></td><td class="name">(Starter|Spot Starter|Mopup|Middle Reliever|Setup Reliever|Closer))re");
    std::vector<std::string> roles;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), staff_line); it != std::sregex_iterator(); ++it)
        roles.push_back((*it)[1].str());
    // Both the number of lines and their order count: the spot starters are listed before the
    // middle relievers. The check after it makes sure the two roles were not joined into one line
    // with a slash.
    EXPECT_EQ((std::vector<std::string>{"Spot Starter", "Middle Reliever"}), roles);
    EXPECT_EQ(std::string::npos, html.find(" / "));
}

TEST_F(TeamPagesTest, InjuriesAndEmptyLineupSlots) {
    TEAM& club = team(4);
    // The call fills the club's player_list, which is read right after it. The count is checked
    // first because the entry at index 0 is dereferenced.
    club.list_active_roster();
    ASSERT_GT(club.player_list.get_count(), 1);
    PLAYER& hurt = *club.player_list.get_as<PLAYER>(0);
    hurt.injury_is_injured = 1;
    // Out for three weeks when he was hurt, four days of it left: the box says what is left.
    hurt.injury_length = 21;
    // The days left differ from the full length on purpose of the check: only then can the page's
    // text tell which of the two fields it used.
    hurt.injury_left = 4;
    hurt.injury_id = 0;
    // A lineup slot without a player.
    for (auto& lineup : club.lineups) lineup[8].player_id = 0;
    make_team_home_page(4);
    const std::string html = page("team_4.html");
    EXPECT_NE(std::string::npos, html.find(">Injuries<"));
    EXPECT_NE(std::string::npos, html.find("player_" + std::to_string(hurt.id) + ".html\">"));
    // The expected wording comes from the same duration function the box is measured by, once for
    // 4 days, which must appear, and once for 21, which must not.
    EXPECT_NE(std::string::npos, html.find(get_duration_string(4, false).c_str())) << get_duration_string(4, false).c_str();
    EXPECT_EQ(std::string::npos, html.find(get_duration_string(21, false).c_str())) << get_duration_string(21, false).c_str();
    // Index 8 is the ninth place in the order. The page keeps the line with its number and puts a
    // dash that links to "#" where the player would be.
    EXPECT_NE(std::string::npos, html.find("<td class=\"line1\">9</td><td class=\"line1_l\"><a href=\"#\">-</a>"));
}

TEST_F(TeamPagesTest, MarkupInTheTeamNameIsEscaped) {
    TEAM& club = team(5);
    // The name holds an ampersand, both angle brackets and quotes, the characters that have a
    // meaning in HTML. Raw, the "<" would open a tag and a quote inside an attribute would end its
    // value.
    club.name = "A&M <\"x\">";
    club.list_active_roster();
    make_team_home_page(5);
    make_team_roster_page(5);
    for (const char* name : {"team_5.html", "team_5_roster_page.html"}) {
        const std::string html = page(name);
        // The raw form is searched for in the whole page, so one unescaped place, be it the title,
        // a heading or a link, is enough to fail.
        EXPECT_EQ(std::string::npos, html.find("A&M <")) << name;
        EXPECT_NE(std::string::npos, html.find("A&amp;M &lt;&quot;x&quot;&gt;")) << name;
    }
}

TEST_F(TeamPagesTest, RosterPageListsTheActiveRosterPitchersFirst) {
    TEAM& club = team(6);
    ASSERT_EQ("team_6_roster_page.html", std::string(make_team_roster_page(6).c_str()));
    const std::string html = page("team_6_roster_page.html");
    const size_t active_start = html.find(">Active Roster<");
    ASSERT_NE(std::string::npos, active_start);
    // Only the first block is cut out, so players who appear again in the blocks below it do not
    // mix into the comparison.
    const std::string active = html.substr(active_start, html.find("</table>", active_start) - active_start);
    // Exactly the active roster's players.
    std::set<int32_t> listed;
    const std::regex player(R"re(href="\.\./players/player_(\d+)\.html")re");
    for (std::sregex_iterator it(active.begin(), active.end(), player), stop; it != stop; ++it)
        listed.insert(std::stoi((*it)[1].str()));
    // The roster is listed afresh after the page was made, and ids are compared as sets: nobody
    // may be missing and nobody extra may be listed, while the order is checked further down.
    club.list_active_roster();
    std::set<int32_t> roster;
    for (int32_t i = 0; i < club.player_list.get_count(); ++i) roster.insert(club.player_list.get_as<PLAYER>(i)->id);
    EXPECT_EQ(roster, listed);
    // Group headers in order, pitchers by role SP, MR, CL.
    std::vector<size_t> at;
    // Rising offsets mean the groups stand in this order. If no heading were found, all four
    // offsets would be npos and would still count as sorted, so the first one is checked by itself
    // as well.
    for (const char* group : {">Pitchers<", ">Catchers<", ">Infielders<", ">Outfielders<"}) at.push_back(active.find(group));
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
    EXPECT_NE(std::string::npos, at[0]);
    // The last starter has to stand before the first middle reliever. A roster may lack one of the
    // roles, and then there is no order to compare.
    const size_t first_mr = active.find(">MR<");
    const size_t last_sp = active.rfind(">SP<");
    if (first_mr != std::string::npos && last_sp != std::string::npos) {
        EXPECT_LT(last_sp, first_mr);
    }
    // A top club of a league with a 40-man limit gets all three blocks; an affiliate only the first.
    LEAGUE& league = *world.database().get_league(club.league_id);
    // The page is made again under the new limit; the 40-man and disabled list blocks looked for
    // here depend on the league's rule and on the club having no parent.
    league.rules_secondary_roster_limit = 40;
    make_team_roster_page(6);
    EXPECT_NE(std::string::npos, page("team_6_roster_page.html").find(">40-Man Roster<"));
    EXPECT_NE(std::string::npos, page("team_6_roster_page.html").find(">Disabled List<"));
    // Only the parent id changes between the two pages, so the loss of both lower blocks is due to
    // the club now being an affiliate.
    club.parent_team_id = 7;
    make_team_roster_page(6);
    EXPECT_EQ(std::string::npos, page("team_6_roster_page.html").find(">40-Man Roster<"));
    EXPECT_EQ(std::string::npos, page("team_6_roster_page.html").find(">Disabled List<"));
}

// The calendar of February 2015 (28 days from a Sunday) for team 1: a double header lost then won, a tie,
// an All-Star game of the league on a free day, and games of impossible days.
TEST_F(TeamPagesTest, ScheduleCalendarOfAMonth) {
    WORLD& w = world.farm.world();
    // The world's date supplies the year of the calendar, and it is also what month 0 stands for
    // at the end of the test.
    w.current_date.set_date(2, 2015, 10);
    const int32_t league = team(1).league_id;
    // Adds one game of February 2015 and returns its id, which names its box score file. The score
    // is given with the home side first, whoever the club under test is.
    auto add = [&](int32_t day, int32_t home, int32_t away, int32_t time, int32_t played, int32_t home_runs,
                   int32_t away_runs, int16_t type) {
        auto* game = new SCHEDULED_GAME;
        // The id is one more than the number of games in the list, so ids stay distinct as games
        // are added one after the other.
        game->game_id = w.scheduled_games.get_count() + 1;
        game->league_id = league;
        game->home_team = home;
        game->away_team = away;
        game->day = static_cast<uint8_t>(day);
        game->month = 2;
        game->year = 2015;
        game->time = static_cast<uint16_t>(time);
        game->played = static_cast<uint8_t>(played);
        // runs1 is the home side's score and runs0 that of the visitors, so the names run against
        // the order of the arguments.
        game->runs1 = static_cast<uint8_t>(home_runs);
        game->runs0 = static_cast<uint8_t>(away_runs);
        game->game_type = type;
        // The list receives the pointer itself, and the game is not deleted here. Its last entry
        // is fetched again further down to change a field.
        w.scheduled_games.add(game);
        return game->game_id;
    };
    // Team 1 is at home and loses 3-5. In the game added next it is the visitor and wins 4-2,
    // although the home side's 2 comes first in the call; the calendar shows the club's own runs
    // first.
    add(3, 1, 2, 1305, 1, 3, 5, GT_REGULAR);
    const int32_t second = add(3, 3, 1, 1905, 1, 2, 4, GT_REGULAR);
    const int32_t tie = add(5, 1, 4, 1905, 1, 2, 2, GT_REGULAR);
    // Team 1 takes no part in this game. Day 7 is marked all the same, because the game belongs to
    // its league and the club has no game of its own that day.
    add(7, 5, 6, 1900, 0, 0, 0, GT_ALLSTAR);
    // The world kept the double header's box score, not the tie's: only the first is linked.
    const FOLDER& boxes = *world.database().get_folder(LEAGUE_FOLDER_HTML_BOX_SCORES);
    // The folder may not exist yet, and opening a file for writing does not create it.
    std::filesystem::create_directories(boxes.get_path());
    // An empty file is enough, as the page needs only its presence to link the result; nothing is
    // read from it.
    std::FILE* box = boxes.open_file(("game_box_" + std::to_string(second) + ".html").c_str(), "wb");
    ASSERT_NE(nullptr, box);
    std::fclose(box);
    // Not yet played and away from home: the cell has to show an away day and no result.
    add(9, 7, 1, 1900, 0, 0, 0, GT_REGULAR);
    // Days 0 and 40 lie outside the month. A calendar that took them in would need more cells than
    // the 28 that fill four weeks.
    add(0, 1, 2, 1900, 1, 1, 0, GT_REGULAR);
    add(40, 1, 2, 1900, 1, 1, 0, GT_REGULAR);

    ASSERT_EQ("team_1_schedule_2.html", std::string(make_team_schedule_page(1, 2).c_str()));
    const std::string html = page("team_1_schedule_2.html");
    // Each week is a table row that opens with a day cell, so counting these openings counts the
    // weeks. February 2015 starts on a Sunday and has 28 days, which makes four rows without a
    // blank cell before or after.
    size_t lines = 0;
    for (size_t at = html.find("<tr><td class=\"day_"); at != std::string::npos; at = html.find("<tr><td class=\"day_", at + 1))
        ++lines;
    EXPECT_EQ(4u, lines);
    EXPECT_EQ(std::string::npos, html.find("day_empty"));  // four full weeks
    // The double header: the later game's opponent with " (2)", both results, won.
    const std::string abbr3 = team(3).abbr.c_str();
    // One cell holds both games of day 3. The opponent and the "@" come from the later game, the
    // results stand in the order played, and the link leads to the second game's box score, the
    // only one on disk.
    EXPECT_NE(std::string::npos, html.find("@ <a href=\"../teams/team_3.html\">" + abbr3 + " (2)</a><br><a href=\"../box_scores/game_box_" +
                                           std::to_string(second) + ".html\">LOSS, 3-5<BR>WIN, 4-2</a>"));
    // The colour class follows the second result: the day counts as won although its first game
    // was lost.
    EXPECT_NE(std::string::npos, html.find("class=\"day_won\"><div class=\"day_number\">3<"));
    // A tied score is not a win, and the calendar words it as a loss.
    EXPECT_NE(std::string::npos, html.find(">LOSS, 2-2<"));
    // No file was made for the tie, so its result has to stand without a link.
    EXPECT_EQ(std::string::npos, html.find("game_box_" + std::to_string(tie) + ".html"));
    EXPECT_NE(std::string::npos, html.find("class=\"day_asg\"><div class=\"day_number\">7<"));
    EXPECT_NE(std::string::npos, html.find("class=\"day_away\"><div class=\"day_number\">9<"));
    EXPECT_NE(std::string::npos, html.find("class=\"day_off\"><div class=\"day_number\">28<"));
    // The month on show is bold and not a link, while the other months lead to their own pages.
    EXPECT_NE(std::string::npos, html.find("<b>Feb</b>"));
    EXPECT_NE(std::string::npos, html.find("team_1_schedule_12.html\">Dec</a>"));
    // The header names the club once: its name, then the page's own title.
    const std::string club = get_full_name(team(1), true).c_str();
    EXPECT_NE(std::string::npos, html.find("<b>" + club + "</b> Schedule February 2015")) << html;
    EXPECT_EQ(std::string::npos, html.find("</b> " + club + " Schedule"));

    // A month past December keeps its number in the name, is called "-" and shows no day and no game, not
    // even one whose month byte is 0; 0 is the current month.
    add(3, 1, 2, 1900, 1, 6, 1, GT_REGULAR);
    // The helper writes month 2 into every game, so the month is cleared afterwards on the entry
    // just added, the last in the list.
    w.scheduled_games.get_as<SCHEDULED_GAME>(w.scheduled_games.get_count() - 1)->month = 0;
    // Month 13 has no name and no days. The 6-1 win added above must stay away from this page too,
    // which it would not if an unknown month were treated as 0 and matched to the game's month
    // byte.
    ASSERT_EQ("team_1_schedule_13.html", std::string(make_team_schedule_page(1, 13).c_str()));
    const std::string past = page("team_1_schedule_13.html");
    EXPECT_NE(std::string::npos, past.find("Schedule - 2015")) << past;
    EXPECT_EQ(std::string::npos, past.find("Schedule February 2015"));
    EXPECT_EQ(std::string::npos, past.find("<tr><td class=\"day_"));
    EXPECT_EQ(std::string::npos, past.find("WIN, 6-1"));
    EXPECT_NE(std::string::npos, past.find("team_1_schedule_12.html\">Dec</a>"));
    // Month 0 is replaced by the current month before the file is named, unlike 13, which is kept.
    EXPECT_EQ("team_1_schedule_2.html", std::string(make_team_schedule_page(1, 0).c_str()));
}

// The leaders page: seven lines of boxes per section, the leaders bold, innings as whole innings and outs,
// the batting VORP with one decimal and the pitching VORP whole.
TEST_F(TeamPagesTest, LeadersPageBoxes) {
    // These games come on top of the sixteen of SetUp, to give the leader boxes enough players.
    // The result of each call is not needed here.
    for (int32_t i = 0; i < 40; ++i) world.play_until([](SCHEDULED_GAME&) { return true; }, 1);
    ASSERT_EQ("team_2_stats.html", std::string(make_team_stats_page(2).c_str()));
    const std::string html = page("team_2_stats.html");
    // This opening marks one line of boxes; seven in each of the two sections make 14.
    const std::string line = "<tr><td class=\"team_leader_cell\">";
    size_t lines = 0;
    for (size_t at = html.find(line); at != std::string::npos; at = html.find(line, at + 1)) ++lines;
    EXPECT_EQ(14u, lines);
    // The last line of each section has its first box only.
    const std::string empty_cells = "<td class=\"team_leader_cell\"></td><td class=\"team_leader_cell\"></td>"
                                    "<td class=\"team_leader_cell\"></td></tr>";
    // A line has room for four boxes, so one box leaves three empty cells. The text must be found
    // at two different places, once for each section, which is why the first and the last hit are
    // compared.
    ASSERT_NE(std::string::npos, html.find(empty_cells));
    EXPECT_NE(html.rfind(empty_cells), html.find(empty_cells));
    // Returns the text from a box's title to the end of its table, or an empty string if the title
    // does not occur at or after the given offset.
    auto box = [&](const std::string& title, size_t from) {
        const size_t start = html.find(">" + title + "</td>", from);
        return start == std::string::npos ? std::string() : html.substr(start, html.find("</table>", start) - start);
    };
    const std::string games = box("Games", 0);
    ASSERT_FALSE(games.empty());
    // The first row of the box must carry the bold class on the row and on the name's link.
    EXPECT_NE(std::string::npos, games.find("<tr class=\"b\"><td class=\"rank\">1.</td><td class=\"name\"><a class=\"bold\""));
    // Collects the filled value cells of a box; empty cells do not match and are left out.
    auto values = [](const std::string& text) {
        std::vector<std::string> out;
        const std::regex value(R"re(<td class="value">([^<]+)</td>)re");
        for (std::sregex_iterator it(text.begin(), text.end(), value), stop; it != stop; ++it) out.push_back((*it)[1].str());
        return out;
    };
    const std::vector<std::string> innings = values(box("Innings Pitched", 0));
    ASSERT_FALSE(innings.empty());
    // The digit after the point counts outs and is not a decimal, so only 0, 1 and 2 can occur: 50
    // innings and one out are "50.1".
    for (const std::string& v : innings) EXPECT_TRUE(std::regex_match(v, std::regex("[0-9]+\\.[012]"))) << v;
    // Both sections have a box titled "VORP". A search from the start finds the batting one, and a
    // search from this offset finds the pitching one.
    const size_t pitching = html.find("Team Pitching Leaderboards");
    for (const std::string& v : values(box("VORP", 0))) EXPECT_TRUE(std::regex_match(v, std::regex("-?[0-9]+\\.[0-9]"))) << v;
    for (const std::string& v : values(box("VORP", pitching))) EXPECT_TRUE(std::regex_match(v, std::regex("-?[0-9]+"))) << v;
    // The loop above would also pass over an empty list, so at least one pitching value is
    // demanded.
    EXPECT_FALSE(values(box("VORP", pitching)).empty());
}

// The batting and pitching families: the file name as asked, the split taken as the season outside the
// family, the choice lists' addresses, the table kind by set, and the shading over the rows written.
TEST_F(TeamPagesTest, StatisticsFamilies) {
    // The last two arguments are the set and the split. Split 0 does not exist in this family: the
    // file keeps the 0 it was asked for, while the title and the selected option show split 1,
    // "Overall".
    ASSERT_EQ("team_3_batting_stats_0_0.html", std::string(make_team_batting_stats_page(3, 0, 0).c_str()));
    std::string html = page("team_3_batting_stats_0_0.html");
    EXPECT_NE(std::string::npos, html.find("<title>Basic Batting Stats Report - Split: Overall</title>"));
    // Each choice list puts its own value in place of "TOKEN" and keeps the other part of the
    // address fixed. The fixed split here is already 1 and not the 0 of the file name, so the next
    // page gets a split that exists.
    EXPECT_NE(std::string::npos, html.find("'../teams/team_3_batting_stats_TOKEN_1.html'.replace('TOKEN', this.value)"));
    EXPECT_NE(std::string::npos, html.find("'../teams/team_3_batting_stats_0_TOKEN.html'"));
    // The width of the heading tells which table was chosen: 18 columns for set 0, and 16 for set
    // 2 further down.
    EXPECT_NE(std::string::npos, html.find("colspan=\"18\""));
    EXPECT_NE(std::string::npos, html.find("<option value=\"1\" selected=\"1\">Overall</option>"));
    EXPECT_NE(std::string::npos, html.find("<option value=\"72\""));
    // The shading runs over the rows written.
    const std::regex row(R"re(<tr><td class="line([12])_l"><a href="\.\./players/player_\d+\.html">)re");
    std::vector<std::string> shades;
    for (std::sregex_iterator it(html.begin(), html.end(), row), stop; it != stop; ++it) shades.push_back((*it)[1].str());
    // A handful of rows could match by chance, so ten at least are demanded before the alternation
    // is checked.
    ASSERT_GT(shades.size(), 9u);
    // The shades must go 1, 2, 1, 2 over the rows that reached the page. If players left out were
    // counted too, two neighbours would share a shade.
    for (size_t i = 0; i < shades.size(); ++i) EXPECT_EQ(i % 2 == 0 ? "1" : "2", shades[i]) << i;

    make_team_batting_stats_page(3, 2, 200);
    html = page("team_3_batting_stats_2_200.html");
    EXPECT_NE(std::string::npos, html.find("<title>Expanded 2 Batting Stats Report - Split: Overall</title>"));
    EXPECT_NE(std::string::npos, html.find("colspan=\"16\""));
    EXPECT_NE(std::string::npos, html.find(">wOBA<"));

    make_team_pitching_stats_page(3, 3, 2);
    html = page("team_3_pitching_stats_3_2.html");
    EXPECT_NE(std::string::npos, html.find("Opponent Pitching Stats Report - Split: Versus Left"));
    // Split 31 is not offered on pitching pages. Asked for by number, it therefore falls back to
    // "Overall" under a file name that keeps the 31.
    EXPECT_EQ(std::string::npos, html.find("<option value=\"31\""));
    make_team_pitching_stats_page(3, 0, 31);
    EXPECT_NE(std::string::npos, page("team_3_pitching_stats_0_31.html").find("Split: Overall"));

    // Fielding: a section for each position 1 to 9, also without players.
    ASSERT_EQ("team_3_fielding_stats.html", std::string(make_team_fielding_stats_page(3).c_str()));
    html = page("team_3_fielding_stats.html");
    for (const char* title : {"Fielding, Pitcher", "Fielding, Catcher", "Fielding, First Base", "Fielding, Right Field"})
        EXPECT_NE(std::string::npos, html.find(title)) << title;
    // A designated hitter does not field, so the sections end with position 9.
    EXPECT_EQ(std::string::npos, html.find("Designated"));
}

// A report set at its default level writes only the first page of each statistics family: the choice lists of
// those pages lead only to pages it wrote (on a web server every other choice would be a dead link), while a
// page written on demand, as the program's browser opens it, offers the whole family again.
TEST_F(TeamPagesTest, TheFirstPagesOfAReportSetOfferOnlyPagesItWrote) {
    REPORTS_SET set;
    ASSERT_TRUE(set.load_settings("complete"));
    // The comparison gives 1 for the two ids and 0 for every other option, so whatever the loaded
    // profile had switched on before is replaced.
    for (SETTINGS_PROFILE_OPTION& option : set.profile->options) option.value = static_cast<int16_t>(option.id == 43 || option.id == 48);
    set.set_days_back(0);
    set.report_level = 1;
    ASSERT_TRUE(set.create_reports(nullptr, "Test"));
    // The page a choice leads to: the list's address with the option's value for "TOKEN".
    const std::regex list(R"re(window\.location\.href='\.\./teams/([^']*)'\.replace\('TOKEN', this\.value\);">(.*?)</select>)re");
    // The lists and their options are matched in two steps, first the whole select element and
    // then the option values inside it. A minus sign is allowed in a value, so a negative one
    // would be followed to its page as well.
    const std::regex option(R"re(<option value="(-?\d+)")re");
    int32_t pages = 0;
    int32_t choices = 0;
    for (const char* family : {"batting", "pitching"}) {
        for (int32_t id = 1; id <= 8; ++id) {
            const std::string name = "team_" + std::to_string(id) + "_" + family + "_stats_0_1.html";
            ASSERT_TRUE(exists(name)) << name;
            ++pages;
            // The page and the option text are kept in named strings because a regex iterator
            // points into the text it walks; over a temporary it would read characters that are
            // gone.
            const std::string html = page(name);
            int32_t lists = 0;
            for (std::sregex_iterator it(html.begin(), html.end(), list), stop; it != stop; ++it, ++lists) {
                const std::string address = (*it)[1].str();
                const std::string options = (*it)[2].str();
                // The same end iterator serves both loops, since any finished regex iterator
                // compares equal to a default-constructed one.
                for (std::sregex_iterator o(options.begin(), options.end(), option); o != stop; ++o, ++choices) {
                    std::string target = address;
                    // This does what the page's script does when a reader picks an option: set
                    // list "batting_stats_TOKEN_1" with value 0 leads to "batting_stats_0_1".
                    target.replace(target.find("TOKEN"), 5, (*o)[1].str());
                    EXPECT_TRUE(exists(target)) << name << " offers " << target;
                }
            }
            EXPECT_EQ(2, lists) << name;
        }
    }
    // Eight teams in two families give 16 pages. With two lists on each, 32 choices mean one
    // option per list on average: the page itself.
    EXPECT_EQ(16, pages);
    EXPECT_EQ(32, choices);
    // Another set of the same family must not have been written; if it had been, leaving it out of
    // the lists would prove nothing.
    EXPECT_FALSE(exists("team_3_batting_stats_1_1.html"));

    // Written on demand, the first page offers every set and split of its family.
    make_team_batting_stats_page(3, 0, 1);
    // The page was written again under the same name, so this text replaces the short one of the
    // report set.
    const std::string html = page("team_3_batting_stats_0_1.html");
    EXPECT_NE(std::string::npos, html.find("<option value=\"1\">Expanded</option>"));
    EXPECT_NE(std::string::npos, html.find("<option value=\"72\""));
}

// The personnel page: human managers first, coaches by the world's options, the shading running on.
TEST_F(TeamPagesTest, PersonnelRowsAndShading) {
    DATABASE& db = world.database();
    WORLD& w = world.farm.world();
    // The expected staff is picked by hand from the world's coaches: those of team 4 that are not
    // marked as deleted.
    std::vector<COACH*> staff;
    for (int32_t i = 0; i < db.coaches.get_count(); ++i) {
        COACH* coach = db.coaches.get_as<COACH>(i);
        if (coach != nullptr && coach->deleted == 0 && coach->team_id == 4) staff.push_back(coach);
    }
    ASSERT_FALSE(staff.empty());
    // Counts how often a link's beginning occurs; with the coaches' address, one hit stands for
    // one listed coach.
    auto count_rows = [&](const std::string& html, const char* link) {
        size_t rows = 0;
        for (size_t at = html.find(link); at != std::string::npos; at = html.find(link, at + 1)) ++rows;
        return rows;
    };
    // Turns the coach rows into a string with one character each, "g" for a shaded row and "-" for
    // a plain one, so the whole pattern can be compared at once.
    auto shading = [&](const std::string& html) {
        std::string out;
        const std::regex row(R"re(<tr class="(g?)"><td class="name"><a href="\.\./coaches/)re");
        for (std::sregex_iterator it(html.begin(), html.end(), row), stop; it != stop; ++it)
            out += (*it)[1].length() > 0 ? "g" : "-";
        return out;
    };
    // With both systems off no coach is listed, though the team has some, as asserted above.
    w.scouting_system_enabled = 0;
    w.coaching_system_enabled = 0;
    ASSERT_EQ("team_4_personnel.html", std::string(make_team_personnel_page(4).c_str()));
    EXPECT_EQ(0u, count_rows(page("team_4_personnel.html"), "../coaches/coach_"));

    size_t scouts = 0;
    // Occupations 6 to 11 are the ones shown when only the scouting system is on; the other
    // coaches follow once the coaching system is on too.
    for (const COACH* coach : staff) scouts += coach->occupation >= 6 && coach->occupation <= 11 ? 1 : 0;
    w.scouting_system_enabled = 1;
    make_team_personnel_page(4);
    EXPECT_EQ(scouts, count_rows(page("team_4_personnel.html"), "../coaches/coach_"));
    w.coaching_system_enabled = 1;
    make_team_personnel_page(4);
    std::string html = page("team_4_personnel.html");
    EXPECT_EQ(staff.size(), count_rows(html, "../coaches/coach_"));
    // Without human managers the first coach row is shaded; then every second row.
    std::string expected;
    // A staff of three gives "g-g".
    for (size_t i = 0; i < staff.size(); ++i) expected += i % 2 == 0 ? "g" : "-";
    EXPECT_EQ(expected, shading(html));
    // A deleted coach is never listed.
    staff[0]->deleted = 1;
    // The flag alone has to keep him off the page, as he is still in the list of coaches with his
    // team unchanged. It is cleared again at the end.
    make_team_personnel_page(4);
    EXPECT_EQ(std::string::npos, page("team_4_personnel.html").find("coach_" + std::to_string(staff[0]->id) + ".html"));
    staff[0]->deleted = 0;
}

TEST(TeamPageTexts, PersonnelAge) {
    // The arguments are day, month and year in that order; the casts fit the narrow fields of the
    // date.
    auto date = [](int32_t d, int32_t m, int32_t y) {
        CALENDAR_DATE c;
        c.day = static_cast<uint8_t>(d);
        c.month = static_cast<uint8_t>(m);
        c.year = static_cast<int16_t>(y);
        return c;
    };
    // Against 15 June 2010 the birthday itself already counts: born on 15 June 1970 is 40, a day
    // later is 39. The month decides before the day, so 1 July is 39 although 1 is less than 15.
    // An incomplete date, here day 0, and a birth after today give 0 and not a negative age.
    const CALENDAR_DATE today = date(15, 6, 2010);
    EXPECT_EQ(40, personnel_age(date(15, 6, 1970), today));
    EXPECT_EQ(39, personnel_age(date(16, 6, 1970), today));
    EXPECT_EQ(39, personnel_age(date(1, 7, 1970), today));
    EXPECT_EQ(0, personnel_age(date(0, 6, 1970), today));
    EXPECT_EQ(0, personnel_age(date(1, 1, 2011), today));
}

// The team's financial page and the league's: attendance per game without games, the highest paid,
// the boxes by value, the players list of at most 25 and the team sections from Z to A.
TEST_F(TeamPagesTest, FinancialPages) {
    DATABASE& db = world.database();
    TEAM& club = team(1);
    LEAGUE& league = *db.get_league(club.league_id);
    // Without a scheduled number of games last season's average has no divisor, and its cell must
    // be blank instead of a division by zero.
    league.rules_schedule_games_per_team = 0;
    club.last_finances.attendance = 120000;
    ASSERT_EQ("team_1_financial_report.html", std::string(make_team_financial_report(1).c_str()));
    std::string html = page("team_1_financial_report.html");
    WON_LOST_RECORD home;
    club.get_split_record(home, 0, WON_LOST_HOME, 0);
    // This season's average divides by the home games decided so far and rounds to the nearest
    // whole number with thousands separators. Before the first home game the expected cell is the
    // non-breaking space.
    const std::string per_game = home.w + home.l == 0 ? "&#160;" : std::string(format_thousands(static_cast<int32_t>(
                                                                       std::llround(double(club.finances.attendance) / (home.w + home.l)))).c_str());
    EXPECT_NE(std::string::npos, html.find("Attendance per game</td><td class=\"value\">" + per_game +
                                           "</td><td class=\"value\">&#160;</td>"));
    // Last season's home games are half the schedule, half a game too: 120,000 over 80.5 games.
    league.rules_schedule_games_per_team = 161;
    // 120,000 over 80.5 is 1,490.7 and rounds to 1,491. Half of 161 cut down to 80 would give
    // 1,500, so this number shows that the half game is kept.
    make_team_financial_report(1);
    EXPECT_NE(std::string::npos, page("team_1_financial_report.html")
                                     .find("Attendance per game</td><td class=\"value\">" + per_game +
                                           "</td><td class=\"value\">1,491</td>"));
    league.rules_schedule_games_per_team = 0;
    // Counts which of the numbers "1) " to "5) " open an entry of the first page read. An
    // organisation with fewer than five players has fewer entries, hence the minimum below.
    size_t paid = 0;
    for (int32_t n = 1; n <= 5; ++n)
        paid += html.find("\">" + std::to_string(n) + ") ") != std::string::npos ? 1 : 0;
    club.list_organization();
    EXPECT_EQ(std::min<size_t>(5, static_cast<size_t>(club.player_list.get_count())), paid);

    // The league page.
    const std::string name = "league_" + std::to_string(league.league_id) + "_financial_report.html";
    ASSERT_EQ(name, std::string(make_league_financial_report(league.league_id).c_str()));
    html = test_support::read_file(std::string(db.get_folder(LEAGUE_FOLDER_HTML_LEAGUES)->get_path()) + "/" + name);
    PTRARRAY teams;
    league.get_teams(teams);
    const int32_t team_count = teams.get_count();
    // Every team in each of the six boxes.
    size_t team_rows = 0;
    // The six boxes and the players list both write a team link into a name cell, so this count
    // covers the two together.
    for (size_t at = html.find("<td class=\"name\"><a href=\"../teams/team_"); at != std::string::npos;
         at = html.find("<td class=\"name\"><a href=\"../teams/team_", at + 1))
        ++team_rows;
    size_t players_in_league = 0;
    for (int32_t i = 0; i < db.players.get_count(); ++i) {
        const PERSON* p = db.players.get_as<PERSON>(i);
        players_in_league += p != nullptr && p->deleted == 0 && p->league_id == league.league_id ? 1 : 0;
    }
    const size_t listed = std::min<size_t>(25, players_in_league);
    // With eight teams and a full players list that makes 6 x 8 + 25 = 73 rows.
    EXPECT_EQ(6u * static_cast<size_t>(team_count) + listed, team_rows);
    // Team sections Z to A.
    std::vector<std::string> sections;
    const std::regex section(R"re(<h3 class="team_title_bar" id="team_\d+"[^>]*><img[^>]*> ([^<]*)</h3>)re");
    for (std::sregex_iterator it(html.begin(), html.end(), section), stop; it != stop; ++it) sections.push_back((*it)[1].str());
    EXPECT_EQ(static_cast<size_t>(team_count), sections.size());
    // Read from the back the names must rise, which is the order from Z to A; equal neighbours are
    // allowed.
    EXPECT_TRUE(std::is_sorted(sections.rbegin(), sections.rend()));
    // Two clubs of one name are ordered by id, the higher first, whatever their nicknames.
    TEAM* lower = teams.get_as<TEAM>(0);
    TEAM* higher = teams.get_as<TEAM>(1);
    // After the swap the names of the two pointers are true whatever order the league returned its
    // teams in.
    if (lower->team_id > higher->team_id) std::swap(lower, higher);
    lower->name = "Zed City";
    lower->nickname = "Zebras";
    higher->name = "Zed City";
    higher->nickname = "Ants";
    make_league_financial_report(league.league_id);
    html = test_support::read_file(std::string(db.get_folder(LEAGUE_FOLDER_HTML_LEAGUES)->get_path()) + "/" + name);
    // The vector still holds the sections of the first page and has to be emptied before the new
    // ones are added.
    sections.clear();
    for (std::sregex_iterator it(html.begin(), html.end(), section), stop; it != stop; ++it) sections.push_back((*it)[1].str());
    ASSERT_GE(sections.size(), 2u);
    // Both clubs share the name, so the id decides and the higher one, the Ants, comes first.
    // Ordered by nickname from Z to A, the Zebras would lead.
    EXPECT_EQ("Zed City Ants", sections[0]);
    EXPECT_EQ("Zed City Zebras", sections[1]);

    // An unknown league still gets its file name back, but no file is written under it.
    EXPECT_EQ("league_999_financial_report.html", std::string(make_league_financial_report(999).c_str()));
    EXPECT_FALSE(std::filesystem::exists(std::string(db.get_folder(LEAGUE_FOLDER_HTML_LEAGUES)->get_path()) +
                                         "/league_999_financial_report.html"));
}

// The salary cells of a player with two contract years left, then the league minimum, arbitration
// estimates and free agency by his service time; the totals add every cell.
TEST_F(TeamPagesTest, SalaryCellsAndTotals) {
    DATABASE& db = world.database();
    TEAM& club = team(5);
    LEAGUE& league = *db.get_league(club.league_id);
    // The rules are fixed here so that the text of each later year can be told in advance:
    // contract years first, then minimum, arbitration and free agency.
    league.rules_salary_arbitration_minimum_years = 3;
    league.rules_fa_minimum_years = 6;
    league.rules_minimum_salary = 400000;
    db.world->financial_coefficient = 1.0;
    club.list_active_roster();
    PLAYER& player = *club.player_list.get_as<PLAYER>(0);
    player.mlb_service_years = 0;
    // Contract and extension are both reset, so nothing but the two years set here can fill a
    // cell. The extension is cleared as well because its years could otherwise follow the
    // contract's.
    player.contract = PLAYER_CONTRACT();
    player.contract.is_major = 1;
    player.contract.years = 2;
    player.contract.current_year = 0;
    player.contract.salary[0] = 3000000;
    player.contract.salary[1] = 3500000;
    player.club().contract_extension = PLAYER_CONTRACT();
    player.club().contract_extension.years = 0;
    // The function also hands back the cell's amount. It starts at -1, so a call that left it
    // alone would be noticed.
    int32_t amount = -1;
    EXPECT_EQ("$3.0m", std::string(get_salary_year_text(0, player, league, amount).c_str()));
    EXPECT_EQ(3000000, amount);
    EXPECT_EQ("$3.5m", std::string(get_salary_year_text(1, player, league, amount).c_str()));
    // The contract ends with year 1. Years 2 and 3 are at the league minimum, so a limit of 3
    // years of service still leaves year 3 below arbitration; year 4 is the first one checked with
    // an estimate.
    EXPECT_EQ("$400k", std::string(get_salary_year_text(2, player, league, amount).c_str()));
    EXPECT_EQ(400000, amount);
    EXPECT_EQ("$400k", std::string(get_salary_year_text(3, player, league, amount).c_str()));
    const std::string arbitration = get_salary_year_text(4, player, league, amount).c_str();
    EXPECT_EQ("(A)", arbitration.substr(arbitration.size() - 3));
    // The estimate depends on the player, so it is checked against its own amount: from 1,000 up
    // the short money text stands before "(A)", and below that the mark stands alone.
    EXPECT_EQ(amount >= 1000 ? short_money_text(amount) + "(A)" : "(A)", arbitration);
    // A year of free agency is one blank, not an empty text, and its amount is 0, so it adds
    // nothing to a total.
    EXPECT_EQ(" ", std::string(get_salary_year_text(7, player, league, amount).c_str()));
    EXPECT_EQ(0, amount);
    league.rules_minimum_salary = 0;
    // With no minimum set there is no amount to show, and the word takes its place.
    EXPECT_EQ("Minimum", std::string(get_salary_year_text(2, player, league, amount).c_str()));
    league.rules_minimum_salary = 400000;
    // Without a major league contract this year's cell is blank.
    player.contract.is_major = 0;
    EXPECT_EQ(" ", std::string(get_salary_year_text(0, player, league, amount).c_str()));
    // The contract is a major league one again before the page is made, so that this player's
    // 3,000,000 is part of the total.
    player.contract.is_major = 1;

    // The page: the organisation's paid players, highest first, and the total row adding every cell.
    ASSERT_EQ("team_5_player_salary_report.html", std::string(make_team_player_salary_report(5).c_str()));
    const std::string html = page("team_5_player_salary_report.html");
    // The sum is looked for only from the total row on, since a player's own cell may show the
    // same short text.
    const size_t total = html.find(">TOTAL</a>");
    ASSERT_NE(std::string::npos, total);
    club.list_organization();
    int64_t first_year = 0;
    for (int32_t i = 0; i < club.player_list.get_count(); ++i) {
        const PLAYER& p = *club.player_list.get_as<PLAYER>(i);
        // The expected total takes each major league contract at its current year and leaves out
        // years without pay. The sum is held in 64 bits and narrowed only for the text function.
        if (p.contract.is_major != 0 && p.contract.salary[p.contract.current_year] > 0)
            first_year += p.contract.salary[p.contract.current_year];
    }
    EXPECT_NE(std::string::npos, html.find("<td class=\"value\"><b>" + short_money_text(static_cast<int32_t>(first_year)) + "</b>", total));
    EXPECT_NE(std::string::npos, html.find("<td class=\"line0\">" + std::to_string(league.season_year) + "</td>"));

    // In the off-season, once the free agents have filed, the first column is the next season.
    const uint8_t state = league.league_state;
    league.league_state = 4;
    WORLD& w = world.farm.world();
    for (int32_t i = 0; i < w.league_events.get_count(); ++i)
        if (auto* event = w.league_events.get_as<LEAGUE_EVENT>(i); event != nullptr && event->type == 17) event->event_over = 1;
    // Every event of this type was marked as over above; one still pending would keep the first
    // column at the current season.
    ASSERT_FALSE(w.has_pending_league_event(17, league.league_id));
    make_team_player_salary_report(5);
    EXPECT_NE(std::string::npos, page("team_5_player_salary_report.html")
                                     .find("<td class=\"line0_l\">Player</td><td class=\"line0\">" +
                                           std::to_string(league.season_year + 1) + "</td>"));
    league.league_state = state;
}

// The ratings pages: a pitcher is in the pitchers, fielding and position tables but not among the batters
// of the ratings report, and in both tables of the potential report.
TEST_F(TeamPagesTest, RatingsPagesTables) {
    TEAM& club = team(6);
    club.list_active_roster();
    const PLAYER* pitcher = nullptr;
    // The loop ends at the first player with position 1, and the assertion after it covers a
    // roster without one.
    for (int32_t i = 0; i < club.player_list.get_count() && pitcher == nullptr; ++i)
        if (club.player_list.get_as<PLAYER>(i)->position == 1) pitcher = club.player_list.get_as<PLAYER>(i);
    ASSERT_NE(nullptr, pitcher);
    // The closing quote and bracket belong to the text, so a longer id with the same first digits
    // does not match.
    const std::string link = "player_" + std::to_string(pitcher->id) + ".html\">";
    // Cuts one table out of the page by its title. The same player is linked in several tables, so
    // a search of the whole page could not tell them apart.
    auto section = [](const std::string& html, const char* title) {
        const size_t start = html.find(std::string(">") + title + "</td>");
        return start == std::string::npos ? std::string() : html.substr(start, html.find("</table>", start) - start);
    };
    world.farm.world().scouting_system_enabled = 0;
    ASSERT_EQ("team_6_ratings_report.html", std::string(make_team_ratings_report(6, -1).c_str()));
    std::string html = page("team_6_ratings_report.html");
    EXPECT_NE(std::string::npos, html.find("Player Ratings Report - Scouted by: ZSB"));
    EXPECT_EQ(std::string::npos, section(html, "Batters").find(link));
    for (const char* title : {"Pitchers", "Fielding ratings", "Ratings by position"})
        EXPECT_NE(std::string::npos, section(html, title).find(link)) << title;
    ASSERT_EQ("team_6_potential_ratings_report.html", std::string(make_team_potential_ratings_report(6, -1).c_str()));
    html = page("team_6_potential_ratings_report.html");
    for (const char* title : {"Batters", "Pitchers"}) EXPECT_NE(std::string::npos, section(html, title).find(link)) << title;

    // With scouting on, a scout who never saw a player shows "-" for every rating and the velocity: only the
    // age and the position (or role) are filled.
    ASSERT_GT(world.database().coaches.get_count(), 0);
    // The first coach in the list serves as the scout. What matters is that he has no ratings of
    // these players, so that every rating cell falls back to the dash.
    const int32_t scout = world.database().coaches.get_as<COACH>(0)->id;
    world.farm.world().scouting_system_enabled = 1;
    const struct {
        bool potential;
        const char* title;
        size_t known;  // the cells before the ratings
    } tables[] = {{false, "Batters", 2},          {false, "Pitchers", 2}, {false, "Fielding ratings", 1},
                  {false, "Ratings by position", 0}, {true, "Batters", 2},  {true, "Pitchers", 2}};
    for (const auto& t : tables) {
        // The characters are copied into a std::string in the same statement, before the temporary
        // whose c_str is used is destroyed.
        const std::string name = t.potential ? make_team_potential_ratings_report(6, scout).c_str()
                                             : make_team_ratings_report(6, scout).c_str();
        const std::string table = section(page(name), t.title);
        int32_t rows = 0;
        // A row's cells are taken from the end of the name cell to the end of the row, so the name
        // itself is not counted as a cell.
        const std::regex row(R"re(</a></td>(.*?)</tr>)re");
        for (std::sregex_iterator it(table.begin(), table.end(), row), stop; it != stop; ++it) {
            const std::string cells = (*it)[1].str();
            const std::regex cell(R"re(<td class="line[12]">([^<]*)</td>)re");
            size_t index = 0;
            for (std::sregex_iterator c(cells.begin(), cells.end(), cell); c != stop; ++c, ++index)
                if (index >= t.known) {
                    EXPECT_EQ("-", (*c)[1].str()) << t.title << " cell " << index;
                }
            // More cells than the known ones must have been seen, and at least one row. Otherwise
            // the checks for dashes inside the loops could pass without having looked at a rating.
            EXPECT_GT(index, t.known) << t.title;
            ++rows;
        }
        EXPECT_GT(rows, 0) << t.title;
    }
    // Scouting is switched off again, as it was for the first part of the test.
    world.farm.world().scouting_system_enabled = 0;
}

// Who's hot: a closer's saves and earned run average, a starter's record, a batter's average and home runs.
TEST_F(TeamPagesTest, StretchRecords) {
    team(7).list_active_roster();
    PLAYER& player = *team(7).player_list.get_as<PLAYER>(0);
    std::string games;
    player.position = 1;
    // Both kinds of statistics are reset before use, so what the sixteen games left behind cannot
    // show up in the text.
    player.pitching_stats() = PITCHING_STATS();
    player.pitching_stats().s = 4;
    player.pitching_stats().era = 0.9;
    player.pitching_stats().g = 9;
    EXPECT_EQ("4 SV, 0.90", stretch_record_text(player, games));
    EXPECT_EQ("Last 9 games", games);
    // Without saves the same pitcher is described by his wins and losses; the earned run average
    // follows in both forms, with two decimals.
    player.pitching_stats().s = 0;
    player.pitching_stats().w = 3;
    player.pitching_stats().l = 1;
    player.pitching_stats().era = 2.25;
    EXPECT_EQ("3-1, 2.25", stretch_record_text(player, games));
    // The position alone selects the kind of text. The pitching numbers are still set, yet the
    // batting ones are shown, and the number of games changes from 9 to 14 with them.
    player.position = 8;
    player.batting_stats() = BATTING_STATS();
    player.batting_stats().avg = 0.412;
    player.batting_stats().hr = 5;
    player.batting_stats().g = 14;
    EXPECT_EQ(".412, 5 HR", stretch_record_text(player, games));
    EXPECT_EQ("Last 14 games", games);
}

// The headlines box: none without messages (the standings box takes "BOX_2"), the five newest of eight.
TEST_F(TeamPagesTest, HeadlinesBox) {
    PTRARRAY existing;
    world.database().list_team_messages(0, existing, 8);
    // The first half of the test needs a team without messages, and a message from the world
    // itself would also upset the count of eight.
    ASSERT_EQ(0, existing.get_count());
    make_team_home_page(8);
    std::string html = page("team_8.html");
    EXPECT_EQ(std::string::npos, html.find(">News</td>"));
    // The standings table follows the links box directly.
    const size_t links_end = html.find("</table>", html.find("<table class=\"team_box\">"));
    // The first table after the links box has to be the standings, so no empty headlines box
    // stands between them.
    EXPECT_EQ(html.find("<table class=\"standings\">"), html.find("<table", links_end + 1));

    // The date moves on by a day with each message, so the one with the highest number is the
    // newest.
    CALENDAR_DATE day = world.farm.world().current_date;
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < 8; ++i) {
        auto* message = new MAIL_MESSAGE;
        message->subject = ("Headline number " + std::to_string(i + 1)).c_str();
        message->date = day;
        message->add_team_id(8);
        ASSERT_TRUE(DATABASE::add_message(message, false));
        ids.push_back(message->id);
        day.add_days(1);
    }
    make_team_home_page(8);
    html = page("team_8.html");
    ASSERT_NE(std::string::npos, html.find(">News</td>"));
    for (int32_t i = 0; i < 8; ++i) {
        // The brackets around the text make it an exact title. Of the eight, numbers 4 to 8 are
        // the five newest, and those are the indexes from 3 up.
        const bool shown = html.find(">Headline number " + std::to_string(i + 1) + "<") != std::string::npos;
        EXPECT_EQ(i >= 3, shown) << i + 1;
    }
    // Within the box the newest headline stands first.
    EXPECT_LT(html.find(">Headline number 8<"), html.find(">Headline number 4<"));
}

// The month lines of "Team Information": only months with games, their shading counting only those.
TEST_F(TeamPagesTest, TeamInformationMonths) {
    WORLD& w = world.farm.world();
    const int32_t id = 7;
    // The club's games are set back to unplayed, so the two added below are the only ones its
    // month lines can count.
    for (int32_t i = 0; i < w.scheduled_games.get_count(); ++i) {
        auto* game = w.scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game != nullptr && (game->home_team == id || game->away_team == id)) game->played = 0;
    }
    // Adds a played home game of the club on the 10th of the given month in the current year; the
    // first score is the club's own.
    auto add = [&](int32_t month, int32_t home_runs, int32_t away_runs) {
        auto* game = new SCHEDULED_GAME;
        game->game_id = w.scheduled_games.get_count() + 1;
        game->league_id = team(id).league_id;
        game->home_team = id;
        game->away_team = id == 1 ? 2 : 1;
        game->day = 10;
        game->month = static_cast<uint8_t>(month);
        game->year = static_cast<uint16_t>(w.current_date.year);
        game->played = 1;
        game->runs1 = static_cast<uint8_t>(home_runs);
        game->runs0 = static_cast<uint8_t>(away_runs);
        game->game_type = GT_REGULAR;
        w.scheduled_games.add(game);
    };
    add(7, 5, 2);
    add(8, 1, 3);
    make_team_home_page(id);
    const std::string html = page("team_" + std::to_string(id) + ".html");
    // July is won 5-2 and August lost 1-3, and together they give the overall 1-1. July is plain
    // and August shaded, as the first and second month lines shown; months without games take no
    // part in the alternation.
    EXPECT_NE(std::string::npos, html.find("<tr class=\"\"><td class=\"name\">Record in July</td><td class=\"value\">1-0, 1.000 PCT</td>"));
    EXPECT_NE(std::string::npos, html.find("<tr class=\"g\"><td class=\"name\">Record in August</td><td class=\"value\">0-1, .000 PCT</td>"));
    EXPECT_EQ(std::string::npos, html.find("Record in April"));
    EXPECT_NE(std::string::npos, html.find("<tr class=\"g\"><td class=\"name\">Record overall</td><td class=\"value\">1-1, .500 PCT</td>"));
}

// Before any game: every team ties in every rank ("tied for 1st"), a sub-league without a name adds no
// " in ", and with nobody hot or cold and no leaders those sections are left out.
TEST(TeamHomePageBeforeTheSeason, TiesAndEmptySections) {
    // The world is built here and not by the fixture, whose SetUp would have played sixteen games
    // already.
    REPORT_WORLD world{"Preseason", 8};
    ASSERT_TRUE(world.ready());
    TEAM& club = *world.database().get_team(1);
    LEAGUE& league = *world.database().get_league(club.league_id);
    SUB_LEAGUE& sub = *league.get_sub_league(club.sub_league_id);
    // The name is copied into a string of its own because it is overwritten further down and put
    // back at the end.
    const std::string sub_name = sub.name.c_str();
    ASSERT_FALSE(sub_name.empty());
    make_team_home_page(1);
    const std::string folder = world.database().get_folder(LEAGUE_FOLDER_HTML_TEAMS)->get_path();
    std::string html = test_support::read_file(folder + "/team_1.html");
    // The text is put together from pieces that bring their own blanks, so there are two before
    // "tied" and two before "in". The expected string must keep them.
    EXPECT_NE(std::string::npos, html.find(">Hits</td><td class=\"value\">0 -  tied for 1st  in " + html_text(sub_name.c_str()) + "</td>"));
    EXPECT_EQ(std::string::npos, html.find("Who's hot"));
    EXPECT_EQ(std::string::npos, html.find("team_leaders"));
    // Without a name the line ends after the place and its blank; the word "in" must go together
    // with the name.
    sub.name = "";
    make_team_home_page(1);
    html = test_support::read_file(folder + "/team_1.html");
    EXPECT_NE(std::string::npos, html.find(">Hits</td><td class=\"value\">0 -  tied for 1st </td>"));
    sub.name = sub_name.c_str();
}

// Two teams level at the top of a rank share "1st", both "tied for"; the team after them is "3rd", and one
// level with nobody shows its place alone.
TEST(TeamHomePageBeforeTheSeason, TeamsLevelAtTheTopShareFirstAndTheNextIsThird) {
    REPORT_WORLD world{"Ranks", 8};
    ASSERT_TRUE(world.ready());
    TEAM& club = *world.database().get_team(1);
    LEAGUE& league = *world.database().get_league(club.league_id);
    // Ranks are counted within the sub-league, so the four teams under test are taken from that of
    // team 1.
    PTRARRAY same_sub_league{0, 0};
    league.get_sub_league_teams(same_sub_league, club.sub_league_id);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < same_sub_league.get_count(); ++i) teams.push_back(same_sub_league.get_as<TEAM>(i));
    ASSERT_GE(teams.size(), 4u);
    const int32_t hits[] = {90, 90, 70, 50};
    // Every further team gets 10 hits, fewer than the four under test, and so cannot take or share
    // one of their places.
    for (size_t i = 0; i < teams.size(); ++i) teams[i]->batting_stats.h = i < 4 ? hits[i] : 10;
    const std::string folder = world.database().get_folder(LEAGUE_FOLDER_HTML_TEAMS)->get_path();
    const std::string in = " in " + html_text(league.get_sub_league(club.sub_league_id)->name.c_str());
    // Two teams with 90 hits take the first two places, so 70 is third and 50 fourth; there is no
    // "2nd". The text for a tie has one blank more after the dash than that for a place held
    // alone.
    const struct {
        size_t team;
        std::string text;
    } cases[] = {{0, "90 -  tied for 1st "}, {1, "90 -  tied for 1st "}, {2, "70 - 3rd "}, {3, "50 - 4th "}};
    for (const auto& c : cases) {
        const int32_t id = teams[c.team]->team_id;
        make_team_home_page(id);
        const std::string html = test_support::read_file(folder + "/team_" + std::to_string(id) + ".html");
        EXPECT_NE(std::string::npos, html.find(">Hits</td><td class=\"value\">" + c.text + in + "</td>")) << c.text;
    }
}

TEST_F(TeamPagesTest, UnknownTeamWritesNothingAndKeepsTheName) {
    // Teams are numbered from 1 without gaps here, so one more than their count is an id that no
    // team has.
    const int32_t unknown = world.database().teams.get_count() + 1;
    const std::string home = "team_" + std::to_string(unknown) + ".html";
    const std::string roster = "team_" + std::to_string(unknown) + "_roster_page.html";
    // The makers return the usual name even when they write nothing. The name alone is therefore
    // no sign of success, and the file has to be looked for as well.
    EXPECT_EQ(home, std::string(make_team_home_page(unknown).c_str()));
    EXPECT_EQ(roster, std::string(make_team_roster_page(unknown).c_str()));
    EXPECT_EQ("team_0.html", std::string(make_team_home_page(0).c_str()));
    EXPECT_EQ("team_" + std::to_string(unknown) + "_schedule_3.html",
              std::string(make_team_schedule_page(unknown, 3).c_str()));
    EXPECT_EQ("team_" + std::to_string(unknown) + "_stats.html", std::string(make_team_stats_page(unknown).c_str()));
    EXPECT_EQ("team_" + std::to_string(unknown) + "_personnel.html", std::string(make_team_personnel_page(unknown).c_str()));
    EXPECT_EQ("team_" + std::to_string(unknown) + "_batting_stats_0_1.html",
              std::string(make_team_batting_stats_page(unknown, 0, 1).c_str()));
    EXPECT_FALSE(exists("team_" + std::to_string(unknown) + "_personnel.html"));
    EXPECT_FALSE(exists("team_" + std::to_string(unknown) + "_batting_stats_0_1.html"));
    EXPECT_FALSE(exists("team_" + std::to_string(unknown) + "_stats.html"));
    EXPECT_EQ("team_" + std::to_string(unknown) + "_financial_report.html",
              std::string(make_team_financial_report(unknown).c_str()));
    EXPECT_FALSE(exists("team_" + std::to_string(unknown) + "_financial_report.html"));
    EXPECT_EQ("team_" + std::to_string(unknown) + "_player_salary_report.html",
              std::string(make_team_player_salary_report(unknown).c_str()));
    EXPECT_FALSE(exists("team_" + std::to_string(unknown) + "_player_salary_report.html"));
    EXPECT_FALSE(exists(home));
    EXPECT_FALSE(exists(roster));
    EXPECT_FALSE(exists("team_" + std::to_string(unknown) + "_schedule_3.html"));
    // Top prospects and minor league system: an unknown team is an error, not a page.
    EXPECT_EQ("team_" + std::to_string(unknown) + "_top_prospects.html",
              std::string(make_team_top_prospects_page(unknown).c_str()));
    EXPECT_EQ("team_" + std::to_string(unknown) + "_minor_league_system.html",
              std::string(make_team_minor_league_system_report(unknown).c_str()));
    EXPECT_FALSE(exists("team_" + std::to_string(unknown) + "_top_prospects.html"));
    EXPECT_FALSE(exists("team_" + std::to_string(unknown) + "_minor_league_system.html"));

    // A team whose league is gone: no leaders, salary or system page; the salary page says why.
    TEAM& orphan = team(2);
    // The id is kept because the team is given back to its league after the pages have been tried.
    const int32_t league = orphan.league_id;
    orphan.league_id = 999;
    // The list in braces makes all four pages before the loop starts; the loop then only checks
    // that none of them reached the disk.
    for (const ZIRK_STRING& name : {make_team_stats_page(2), make_team_player_salary_report(2),
                                    make_team_minor_league_system_report(2), make_team_home_page(2)})
        EXPECT_FALSE(exists(name.c_str())) << name.c_str();
    orphan.league_id = league;

    // The errors raised by all the calls above were collected here, so this part has to come last.
    // The texts are looked for in any order and among others.
    const auto& errors = world.farm.ui.errors;
    EXPECT_NE(errors.end(), std::find(errors.begin(), errors.end(), "No league found for team!"));
    for (const char* text : {"Wrong Team ID in team roster page", "Wrong Team ID in team scheduler page",
                             "Wrong Team ID in team report!", "Wrong Team ID in team salary report"})
        EXPECT_NE(errors.end(), std::find(errors.begin(), errors.end(), text)) << text;
}

}  // namespace

namespace {

// tidy's status (0 clean, 1 warnings, 2 errors) and its messages.
int32_t tidy(const std::string& path, std::string& messages) {
    // tidy writes its messages to standard error, while the pipe carries only standard output,
    // hence the redirection. The options keep it to its errors and warnings and leave out the
    // tidied page, and the quotes hold a path with blanks together.
    const std::string command = "tidy -q -e --gnu-emacs yes \"" + path + "\" 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return -1;
    // A message longer than the buffer arrives in several pieces, which the appending joins again.
    // Reading goes on to the end of the output before the pipe is closed.
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) messages += buffer;
    const int status = pclose(pipe);
    // pclose returns a wait status, from which the exit code must be taken. A pipe that did not
    // open or a program ended by a signal gives -1, which the callers count as a failure because
    // it is not 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(TeamPagesTest, PagesAreValidHtml) {
    // The shell is asked whether tidy can be found; without it the test is skipped and not failed.
    if (std::system("command -v tidy > /dev/null 2>&1") != 0) GTEST_SKIP() << "tidy is not installed";
    // The world is changed to bring out the harder parts of the pages: a name full of markup, a
    // parent with an affiliate and an injured player.
    team(2).name = "A&M <\"x\">";
    team(1).affiliates[0] = 2;
    team(2).parent_team_id = 1;
    team(2).list_active_roster();
    PLAYER& hurt = *team(2).player_list.get_as<PLAYER>(0);
    hurt.injury_is_injured = 1;
    hurt.injury_length = 20;
    for (int32_t id = 1; id <= world.database().teams.get_count(); ++id) {
        // Twelve pages are made for each team, all of them before the first is checked. The
        // expected status is 0, so a mere warning fails the test too.
        for (const ZIRK_STRING& name : {make_team_home_page(id), make_team_roster_page(id), make_team_schedule_page(id, 0),
                                        make_team_stats_page(id), make_team_batting_stats_page(id, 1, 6),
                                        make_team_pitching_stats_page(id, 2, 1), make_team_fielding_stats_page(id),
                                        make_team_personnel_page(id), make_team_financial_report(id),
                                        make_team_player_salary_report(id), make_team_ratings_report(id, -1),
                                        make_team_potential_ratings_report(id, -1)}) {
            std::string messages;
            EXPECT_EQ(0, tidy(teams_folder() + "/" + name.c_str(), messages)) << name.c_str() << "\n" << messages;
            // Every token of the templates was recognised.
            EXPECT_EQ(std::string::npos, page(name.c_str()).find("[%")) << name.c_str();
        }
    }
    // The league's page lies in the folder of the leagues and not in that of the teams, so it is
    // checked apart from the loop.
    const int32_t league = team(1).league_id;
    std::string messages;
    const ZIRK_STRING name = make_league_financial_report(league);
    EXPECT_EQ(0, tidy(std::string(world.database().get_folder(LEAGUE_FOLDER_HTML_LEAGUES)->get_path()) + "/" + name.c_str(),
                      messages))
        << messages;
}

}  // namespace

namespace {

// The team page's "Starters' ERA" and "Bullpen ERA" are 9 x ER / IP of the starters' and the relievers' own
// game lines of the season (a starter's line is that of a game he started).
TEST_F(TeamPagesTest, StartersAndBullpenEraComeFromTheirOwnLines) {
    // Reads the number shown beside a label, up to the first blank, which leaves out the rank
    // after it: from "4.50 - 3rd" it takes "4.50". A missing label gives a text that cannot equal
    // a number, so the comparison fails.
    const auto shown = [](const std::string& html, const std::string& label) {
        const size_t at = html.find(">" + label + "</td><td class=\"value\">");
        if (at == std::string::npos) return std::string("(missing)");
        // The 14 is the length of the text searched for, so the number starts right behind it.
        const size_t start = html.find("class=\"value\">", at) + 14;
        return html.substr(start, html.find(' ', start) - start);
    };
    int32_t checked = 0;
    for (int32_t id = 1; id <= 8; ++id) {
        SCOPED_TRACE("team " + std::to_string(id));
        // In both arrays index 0 is for the starters and 1 for the bullpen.
        int32_t er[2] = {};
        int32_t outs[2] = {};
        for (int32_t i = 0; i < world.database().players.get_count(); ++i) {
            const auto* player = world.database().players.get_as<PLAYER>(i);
            for (int32_t g = 0; g < player->lists().game_pitching_lines.get_count(); ++g) {
                const auto* line = player->lists().game_pitching_lines.get_as<BASIC_PITCHING_STATS>(g);
                // The line's own team decides, not the player's present club, so a man who changed
                // teams counts for each by the games he pitched there.
                if (line->team_id != id) continue;
                const int32_t part = line->gs > 0 ? 0 : 1;
                er[part] += line->er;
                // Innings are stored as whole ones and outs left over; counted in outs they can be
                // added without fractions. Five innings and two outs are 5 x 3 + 2 = 17.
                outs[part] += line->ip * 3 + line->ipf;
            }
        }
        // A club without an out in one of the parts has no average there, and the formulas below
        // would divide by zero.
        if (outs[0] == 0 || outs[1] == 0) continue;
        make_team_home_page(id);
        const std::string html = page("team_" + std::to_string(id) + ".html");
        char starters[16];
        char bullpen[16];
        // Nine innings are 27 outs, so 9 x ER / IP becomes 27 x ER / outs: 4 runs in 17 outs give
        // 6.35.
        std::snprintf(starters, sizeof starters, "%.2f", 27.0 * er[0] / outs[0]);
        std::snprintf(bullpen, sizeof bullpen, "%.2f", 27.0 * er[1] / outs[1]);
        EXPECT_EQ(shown(html, "Starters' ERA"), starters);
        EXPECT_EQ(shown(html, "Bullpen ERA"), bullpen);
        // Only clubs that allowed an earned run are counted. For the others both averages are
        // 0.00, which would match even if the two parts were mixed up.
        checked += er[0] + er[1] > 0 ? 1 : 0;
    }
    // (The fixture's sixteen games reach some of the clubs.)
    EXPECT_GE(checked, 4);
}

}  // namespace
