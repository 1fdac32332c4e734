// The league pages written into a scratch report tree: the home page with its boxes, the standings and the
// power rankings, with their failures (no league, no writable folder) and the weekly places the day driver keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "../report_world.h"
#include "database/database.h"
#include "model/league/league.h"
#include "model/news/mail_message.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/stats/statistics_lines.h"
#include "model/stats/statistics_totals.h"
#include "model/team/team.h"
#include "mytools/enum_calendar_texts.h"
#include "mytools/ui_services.h"
#include "news/social_posts.h"
#include "reports/league_pages/league_page_frame.h"
#include "reports/league_pages/league_pages.h"
#include "reports/report_blocks.h"
#include "reports/report_makers.h"
#include "recording_ui.h"

namespace {

using report_world::REPORT_WORLD;

// Counts the matches of a regular expression that do not overlap. Callers must escape markup
// characters that are special in a pattern, as in "\\(-\\)" for the text "(-)". A pattern that
// never occurs gives 0, and several tests use that to prove a table or link is absent, so a
// mistyped pattern would pass there unnoticed.
int32_t count_of(const std::string& text, const std::string& pattern) {
    // The expression needs a name of its own: a regex iterator keeps a pointer to it, so a
    // temporary would be gone while the matches are still being walked.
    std::regex re(pattern);
    return static_cast<int32_t>(std::distance(std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator()));
}

// Gives one entry per match, in page order: the first group if the pattern has one, else the whole
// match. A group that matched nothing still yields an entry, the empty string. The shading checks
// depend on this: "(g?)" gives "g" for a shaded row and "" for a plain one, so index i stays row
// i.
std::vector<std::string> all_of(const std::string& text, const std::string& pattern) {
    std::vector<std::string> found;
    std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        found.push_back(it->size() > 1 ? (*it)[1].str() : (*it)[0].str());
    return found;
}

TEST(LeaguePageFigures, GamesBehindExpectedRecordPointsAndTendency) {
    // The byte BD is the one-half sign in Latin-1, a single byte and not UTF-8. A half game alone
    // is written without a leading zero, so 0.5 is the sign by itself and 2.5 is "2" and the sign,
    // while no distance at all is a dash.
    const struct {
        double gb;
        std::string text;
    } behind[] = {{0.0, "-"}, {0.5, "\xBD"}, {2.5, "2\xBD"}, {3.0, "3"}, {11.5, "11\xBD"}};
    for (const auto& c : behind) EXPECT_EQ(c.text, games_behind_text(c.gb)) << c.gb;

    // More runs scored than allowed must give more than half the games: 700 against 650 over 162
    // games gives 86, above the even 81. The next two cases fix the ends, where one side of the
    // run ratio is zero: no runs scored means no wins, no runs allowed means a win in each of the
    // 20 games.
    EXPECT_EQ(86, expected_wins(700, 650, 162));
    EXPECT_EQ(0, expected_wins(0, 40, 20));
    EXPECT_EQ(20, expected_wins(40, 0, 20));

    WIN_LOSS seven_three;
    seven_three.w = 7;
    seven_three.l = 3;
    EXPECT_DOUBLE_EQ(117.0, power_points(5, 0.6, seven_three));

    // Defensive efficiency: 1 - (H + ROE - HR) / (BF - HBP - HR - BB - K), 0 without balls in play.
    PITCHING_STATS pitching;
    FIELDING_STATS fielding;
    // With these figures the hits part is 150 + 10 - 20 = 140 and the balls in play are 700 - 10 -
    // 20 - 70 - 100 = 500, so the result is 1 - 0.28 = 0.72.
    pitching.bf = 700;
    pitching.hp = 10;
    pitching.hra = 20;
    pitching.bb = 70;
    pitching.k = 100;
    pitching.ha = 150;
    fielding.roe = 10;
    EXPECT_DOUBLE_EQ(1.0 - 140.0 / 500.0, defensive_efficiency(pitching, fielding));
    // The four subtracted figures sum to 10 + 20 + 70 + 100 = 200, so 200 batters faced leave
    // exactly zero balls in play. The function must answer 0 here and not divide by zero.
    pitching.bf = 200;
    EXPECT_DOUBLE_EQ(0.0, defensive_efficiency(pitching, fielding));
    const struct {
        double zr;
        const char* text;
    } zones[] = {{0.0, "0.0"}, {2.5, "+2.5"}, {-1.5, "-1.5"}};
    // A plus sign is written for positive ratings, and zero carries no sign at all.
    for (const auto& z : zones) EXPECT_EQ(z.text, zone_rating_text(z.zr));

    // The rows fix which input wins. Not being on the list beats the other two, so 5 days and the
    // sixty-day flag are ignored in the last row. Zero days left on the list reads as eligible for
    // return, not as "0 day(s) left", and the sixty-day note is added to either wording.
    const struct {
        bool on_list;
        int32_t days;
        bool sixty;
        const char* text;
    } lists[] = {{true, 12, true, "12 day(s) left (60-day DL)"},
                 {true, 0, true, "On DL, eligible for return (60-day DL)"},
                 {true, 3, false, "3 day(s) left"},
                 {false, 5, true, "Not on DL"}};
    for (const auto& l : lists) EXPECT_EQ(l.text, disabled_list_status(l.on_list, l.days, l.sixty));

    // Draft pool pages of a thousand players: their first index and the menu's numbers.
    const std::vector<DRAFT_POOL_PAGE> pages = draft_pool_pages(2500);
    // Each page carries a zero-based first index for building it and one-based bounds for the
    // menu. For 2500 players the third page starts at index 2000 and reads 2001 to 2500, its end
    // cut to the number of players.
    ASSERT_EQ(3u, pages.size());
    const int32_t expected[3][3] = {{0, 1, 1000}, {1000, 1001, 2000}, {2000, 2001, 2500}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(expected[i][0], pages[i].first);
        EXPECT_EQ(expected[i][1], pages[i].from);
        EXPECT_EQ(expected[i][2], pages[i].to);
    }
    // Exactly one thousand players fill one page; a second, empty page here would be an error in
    // the rounding up.
    EXPECT_EQ(1u, draft_pool_pages(1000).size());

    // Game performances: 2 for 4 with a run and a run batted in; 4 for 4 with 2 home runs, 3 runs and 4 batted
    // in; seven innings of two hits, one earned run, a walk and eight strikeouts.
    BASIC_BATTING_STATS two_hits, four_hits;
    two_hits.ab = 4;
    two_hits.h = 2;
    two_hits.r = 1;
    two_hits.rbi = 1;
    four_hits.ab = 4;
    four_hits.h = 4;
    four_hits.hr = 2;
    four_hits.r = 3;
    four_hits.rbi = 4;
    EXPECT_EQ(12, batting_performance_score(two_hits));
    EXPECT_EQ(67, batting_performance_score(four_hits));
    // The expected 76 agrees with the classic game score sum: 50 to start, 21 for the outs of
    // seven innings, 6 for the three innings completed after the fourth, 8 for the strikeouts,
    // less 4 for two hits, 4 for the earned run and 1 for the walk.
    BASIC_PITCHING_STATS seven;
    seven.ip = 7;
    seven.ha = 2;
    seven.r = 1;
    seven.er = 1;
    seven.bb = 1;
    seven.k = 8;
    EXPECT_EQ(76, pitching_performance_score(seven));

    // The farm systems' points of the prospects 1, 4, 50, 51 and 100.
    const int32_t points[][2] = {{0, 51}, {3, 45}, {49, 13}, {50, 11}, {99, 1}};
    // The argument is the zero-based place in the ranking, so prospect 1 is passed as 0 and earns
    // 51 points, and prospect 100 is passed as 99 and still earns 1.
    for (const auto& pt : points) EXPECT_EQ(pt[1], system_points(pt[0])) << pt[0];
    EXPECT_EQ("4th", rank_text(4, false));
    EXPECT_EQ("Tied for 11th", rank_text(11, true));

    // A move of three places or more doubles the sign: from 5 to 2 is "++", from 4 to 2 is still
    // "+". A lower place number is the better one, so a falling number is a rise. Last week's
    // place 0 means none was kept, and it gives a single space and not an enormous fall.
    const struct {
        int32_t last_week, place;
        const char* text;
    } moves[] = {{5, 2, "++"}, {3, 2, "+"}, {4, 2, "+"}, {2, 4, "-"}, {2, 5, "--"}, {6, 6, "o"}, {0, 3, " "}};
    for (const auto& c : moves) EXPECT_EQ(c.text, power_tendency(c.last_week, c.place)) << c.last_week << ">" << c.place;
}

// Builds a report world for each test and offers short ways to its top league, that league's teams
// and the pages written to disk. The makers answer a file name, which page() turns into the file's
// text. GoogleTest makes a new fixture object per test, so a test may change teams, games and
// players without putting them back; settings outside the world, such as the installed UI
// services, the news servers or the template cache, must be restored by the test that changes
// them.
class LeaguePagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with the
        // null league pointer.
        ASSERT_TRUE(world.ready());
        league = world.farm.top;
        id = league->league_id;
    }
    std::string folder() { return world.database().get_folder(LEAGUE_FOLDER_HTML_LEAGUES)->get_path(); }
    std::string page(const std::string& name) { return test_support::read_file(folder() + "/" + name); }
    bool exists(const std::string& name) { return std::filesystem::exists(folder() + "/" + name); }
    // Copies the team pointers out of a scratch list, in the order the league lists them. The
    // teams belong to the world and not to the list, so the pointers stay usable after it is gone.
    // Tests call this again and again and count on teams()[0] being the same team each time.
    std::vector<TEAM*> teams() {
        PTRARRAY list(16, 16);
        league->get_teams(list);
        std::vector<TEAM*> out;
        for (int32_t i = 0; i < list.get_count(); ++i) out.push_back(list.get_as<TEAM>(i));
        return out;
    }
    // Adds stories named "Story 1" to "Story N" for the league, dated on the world's current day.
    // The body holds a bare ampersand so that a page that shows it must escape it. The function
    // has to return void because ASSERT_TRUE leaves it with a plain return; such a failure ends
    // this helper but not the calling test.
    void add_news(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            auto* message = new MAIL_MESSAGE();
            message->scope = 1;
            message->add_league_id(id);
            message->date = world.farm.world().current_date;
            message->subject = ("Story " + std::to_string(i + 1)).c_str();
            message->body = "Text & more";
            ASSERT_TRUE(DATABASE::add_message(message, false));
        }
    }
    // The leagues folder replaced by a file, so that no page can be created there.
    void block_folder() {
        // The rename must come first: it frees the path for the plain file and keeps the pages
        // already written. A file in the folder's place stops page creation even for a user whom
        // folder permissions would not hold back.
        std::filesystem::rename(folder(), folder() + "_kept");
        test_support::write_file(folder(), "not a folder");
    }
    void unblock_folder() {
        std::filesystem::remove(folder());
        std::filesystem::rename(folder() + "_kept", folder());
    }

    REPORT_WORLD world;
    LEAGUE* league = nullptr;
    int32_t id = 0;
};

TEST_F(LeaguePagesTest, AMissingLeagueOrFolderWritesNothingAndAnswersTheName) {
    // Pairs each maker's registered name with the ending of the page it answers by default. The
    // table is walked with a league that does not exist and then with the real league and no
    // folder to write into, so a new maker added here gets both failure checks.
    const struct {
        const char* maker;
        const char* suffix;
    } makers[] = {{"make_league_home_page", "_home.html"},
                  {"make_league_standings_report", "_standings.html"},
                  {"make_league_power_rankings_report", "_team_power_rankings_page.html"},
                  {"make_league_stats_page", "_stats.html"},
                  {"make_league_teams_page", "_teams.html"},
                  {"make_league_players_page", "_players.html"},
                  {"make_league_history_page", "_history.html"},
                  {"make_league_scores_page", "_scores.html"},
                  {"make_league_batting_report", "_batting_report.html"},
                  {"make_league_pitching_report", "_pitching_report.html"},
                  {"make_league_fielding_report", "_fielding_report.html"},
                  {"make_league_injuries_report", "_injuries_report.html"},
                  {"make_league_schedule_evaluation_report", "_schedule_evaluation.html"},
                  {"make_schedule_grid_report", "_schedule_grid.html"},
                  {"make_league_free_agents_report", "_free_agents_report_0.html"},
                  {"make_league_team_vs_team_report", "_team_vs_team.html"},
                  {"make_league_available_coaches_report", "_available_coaches_page.html"},
                  {"make_league_top_prospects_report", "_top_prospects.html"},
                  {"make_league_top_players_report", "_top_players_page.html"},
                  {"make_league_trading_block_report", "_trading_block.html"},
                  {"make_league_waiver_wire_report", "_waiver_wire_block.html"},
                  {"make_league_top_performances_report", "_top_game_performances.html"},
                  {"make_league_top_systems_report", "_top_minor_league_systems.html"},
                  {"make_league_positional_strength_teams_report", "_positional_strength_overview_teams.html"},
                  {"make_league_positional_strength_positions_report", "_positional_strength_overview_positions.html"}};
    for (const auto& m : makers) {
        REPORT_ARGS args;
        // First pass: number 999 belongs to no league in this world. The answer is still the name
        // the page would have had, because callers build links from it, yet no such file may
        // appear.
        args.id = 999;
        // The schedule grid and the schedule evaluation of a league that does not exist name no page at all.
        const bool unnamed = std::string(m.maker) == "make_schedule_grid_report" ||
                             std::string(m.maker) == "make_league_schedule_evaluation_report";
        EXPECT_EQ(unnamed ? std::string() : "league_999" + std::string(m.suffix), run_report_maker(m.maker, args).c_str())
            << m.maker;
        EXPECT_FALSE(exists("league_999" + std::string(m.suffix))) << m.maker;
    }
    block_folder();
    // Second pass: the league is real but its page cannot be created. The makers must come back
    // normally and still answer the page's name, apart from the one exception below.
    for (const auto& m : makers) {
        REPORT_ARGS args;
        args.id = id;
        // The schedule evaluation names no page it could not write: the schedule editor then tells the user.
        const bool unnamed = std::string(m.maker) == "make_league_schedule_evaluation_report";
        EXPECT_EQ(unnamed ? std::string() : league_page_name(id, m.suffix), run_report_maker(m.maker, args).c_str())
            << m.maker;
    }
    unblock_folder();
    // This check waits until the folder is back. While a plain file stands in its place nothing
    // below that path exists, so the test would pass whatever the makers had done.
    for (const auto& m : makers) EXPECT_FALSE(exists(league_page_name(id, m.suffix))) << m.maker;
}

TEST_F(LeaguePagesTest, StandingsShowEveryTeamOnceEscapedWithWildCardsOnlyWhenPlayed) {
    world.play_until([](SCHEDULED_GAME&) { return false; }, 12);
    // The name holds each kind of character that HTML must escape: an ampersand, angle brackets
    // and quotes. The checks below want the escaped form present and the raw beginning absent.
    teams()[0]->name = "A&M <\"Sox\">";
    // The wild-card table needs two conditions together: at least one wild card, and playoffs that
    // are not disabled. The middle row has the wild card but disabled playoffs, so it must draw no
    // such table.
    const struct {
        int16_t wild_cards;
        uint8_t disabled;
        bool wild_table;
    } cases[] = {{0, 0, false}, {1, 1, false}, {1, 0, true}};
    for (const auto& c : cases) {
        league->league_playoffs.num_wild_cards = c.wild_cards;
        league->playoffs_disabled = c.disabled;
        const std::string name = make_league_standings_report(id).c_str();
        ASSERT_EQ(league_page_name(id, "_standings.html"), name);
        const std::string html = page(name);
        EXPECT_NE(std::string::npos, html.find("<title>Standings Report</title>"));
        EXPECT_NE(std::string::npos, html.find("A&amp;M &lt;&quot;Sox&quot;&gt;"));
        EXPECT_EQ(std::string::npos, html.find("A&M <"));
        const int32_t wild_rows = c.wild_table ? count_of(html, "Wild Card") : 0;
        // Two headings are expected because each of the two sub-leagues gets a wild-card table of
        // its own.
        EXPECT_EQ(c.wild_table ? 2 : 0, wild_rows);
        // Division tables hold every team once; a wild-card table holds the teams that do not lead alone.
        int32_t leaders = 0;
        for (TEAM* team : teams())
            if (team->pos == 0) ++leaders;
        // A team outside first place has a row in its division table and another in the wild-card
        // table. With eight teams of which four have pos 0, the page holds 8 + (8 - 4) = 12 rows,
        // and without the wild-card table just 8.
        const int32_t rows = count_of(html, "class=\"team_row\"");
        EXPECT_EQ(static_cast<int32_t>(teams().size()) + (c.wild_table ? static_cast<int32_t>(teams().size()) - leaders : 0),
                  rows);
        // Each division table restarts its alternation.
        const std::vector<std::string> lines = all_of(html, "<tr class=\"team_row\"><td class=\"line([12])_l\"");
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ("1", lines[0]);
    }
}

TEST_F(LeaguePagesTest, PowerRankingsKeepPlacesOnlyWhenStoringEvenWithoutAPage) {
    world.play_until([](SCHEDULED_GAME&) { return false; }, 16);
    const std::string name = league_page_name(id, "_team_power_rankings_page.html");
    // Reads the stored place of each team in league order. It is called before and after each
    // build, so that a build that must not store can be told from one that does.
    auto places = [&] {
        std::vector<int16_t> out;
        for (TEAM* team : teams()) out.push_back(team->power_rank_last_week);
        return out;
    };
    const std::vector<int16_t> none(teams().size(), 0);
    // The report set's builds compare nothing and store nothing.
    ASSERT_EQ(name, make_league_power_rankings_report(id, 0).c_str());
    const std::string first = page(name);
    // With no week stored there is nothing to compare with, so each team's line carries the "(-)"
    // mark.
    EXPECT_EQ(static_cast<int32_t>(teams().size()), count_of(first, "\\(-\\)"));
    EXPECT_EQ(none, places());
    make_league_power_rankings_report(id, 0);
    // Building again without storing must give the same table. The comparison starts at the data
    // table, so whatever differs in the page's head does not matter.
    EXPECT_EQ(first.substr(first.find("<table class=\"data")), page(name).substr(page(name).find("<table class=\"data")));
    EXPECT_EQ(none, places());
    // The weekly build stores the places shown, also when its page cannot be written.
    block_folder();
    // The second argument 1 asks for the places to be stored. The folder is blocked on purpose:
    // keeping the places must not depend on the page being written, or one failed write would lose
    // a week's comparison.
    make_league_power_rankings_report(id, 1);
    unblock_folder();
    const std::vector<int16_t> stored = places();
    EXPECT_EQ(none.size(), stored.size());
    // Places start at 1, which leaves 0 free to mean that no place was kept.
    for (int16_t place : stored) EXPECT_GT(place, 0);
    // Nothing was played since the places were stored, so this build finds each team where it was,
    // and each trend cell shows "o". The argument 0 keeps the stored places as they are.
    make_league_power_rankings_report(id, 0);
    const std::string second = page(name);
    EXPECT_EQ(static_cast<int32_t>(teams().size()), count_of(second, "<td class=\"trend\">o</td>"));
    // "g" on every other line from the first.
    const std::vector<std::string> classes = all_of(second, "<tr class=\"(g?)\"><td>\\d");
    ASSERT_EQ(teams().size(), classes.size());
    for (size_t i = 0; i < classes.size(); ++i) EXPECT_EQ(i % 2 == 0 ? "g" : "", classes[i]);
}

// The line score of a played game on its date's page: the header's inning cells and the two inning lines.
struct LINE_SCORE {
    // The three cell lists have thirteen entries once the score is found, one for each inning
    // column of the table. If the game's box score link is not on the page they stay empty.
    std::vector<std::string> header, away, home;
    std::string away_class, home_class, notes;
};

LINE_SCORE line_score_of(const std::string& html, int32_t game_id) {
    LINE_SCORE out;
    // The link to the box score is the one mark on the page that holds the game's number, and it
    // stands after the game's table. The search therefore goes forward to the link and then
    // backward to the nearest table start, which picks this game's table when the page shows
    // several games.
    const size_t link = html.find("game_box_" + std::to_string(game_id) + ".html");
    if (link == std::string::npos) return out;
    const size_t start = html.rfind("<table class=\"scoreboard linescore\">", link);
    const std::string table = html.substr(start, link - start);
    std::vector<std::string> rows;
    // Cuts the table into rows, each from its opening tag up to but not including its closing tag.
    // The rows are, in order, the innings header, the away line, the home line and the notes; with
    // fewer than four the table is not a full line score and the empty result is returned.
    for (size_t at = table.find("<tr"); at != std::string::npos; at = table.find("<tr", at + 1))
        rows.push_back(table.substr(at, table.find("</tr>", at) - at));
    if (rows.size() < 4) return out;
    out.header = all_of(rows[0], "<td class=\"ic\">([^<]*)</td>");
    // Padding to thirteen lets the tests index any inning column. A cell the page never drew is
    // then an empty string, which differs from the "&#160;" of a drawn filler cell, so a missing
    // column cannot pass as a blank one.
    out.header.resize(13);
    out.away = all_of(rows[1], "<td class=\"ic\">([^<]*)</td>");
    out.home = all_of(rows[2], "<td class=\"ic\">([^<]*)</td>");
    out.away.resize(13);
    out.home.resize(13);
    out.away_class = all_of(rows[1], "<td class=\"(winner|loser)\">").front();
    out.home_class = all_of(rows[2], "<td class=\"(winner|loser)\">").front();
    out.notes = rows[3];
    return out;
}

TEST_F(LeaguePagesTest, ScoresPageNamesItsDateAndDrawsLineScores) {
    const std::string current = report_date_text(world.farm.world().current_date, 8);
    // A date with no month and day counts as no date: the page takes the undated name and shows
    // the current day. A full date that is not in the calendar, 30 February, keeps its numbers in
    // the file name but also shows the current day. The file name thus follows the request and the
    // title follows the day really shown.
    const struct {
        int32_t year, month, day;
        std::string name, shown;
    } dates[] = {{0, 0, 0, "_scores.html", current},
                 {2010, 0, 0, "_scores.html", current},
                 {2010, 4, 5, "_scores_2010_04_05.html", "Monday, April 5th, 2010"},
                 {2010, 2, 30, "_scores_2010_02_30.html", current}};
    for (const auto& d : dates) {
        const std::string name = make_league_scores_page(id, d.year, d.month, d.day).c_str();
        EXPECT_EQ(league_page_name(id, d.name.c_str()), name);
        EXPECT_NE(std::string::npos, page(name).find("<title>Scoreboard: " + d.shown + "</title>")) << name;
    }
    EXPECT_EQ("league_999_scores_2010_04_05.html", std::string(make_league_scores_page(999, 2010, 4, 5).c_str()));
    EXPECT_FALSE(exists("league_999_scores_2010_04_05.html"));

    SCHEDULED_GAME* game = world.play_until([](SCHEDULED_GAME&) { return true; }, 1);
    ASSERT_NE(nullptr, game);
    // Rewrites the inning lines of the one played game, rebuilds the page of its date and reads
    // the line score back. The run totals are summed from the innings so that the two agree. Both
    // lists need at least the given number of innings. Slots past that number are not cleared, so
    // after the fifteen-inning draw the nine-inning draws also prove that the page goes by the
    // innings count and not by what is left in the array.
    auto draw = [&](int32_t innings, std::vector<int32_t> away, std::vector<int32_t> home) {
        game->innings = static_cast<uint8_t>(innings);
        game->runs0 = game->runs1 = 0;
        for (int32_t i = 0; i < innings; ++i) {
            game->line_score[0][i] = static_cast<uint8_t>(away[static_cast<size_t>(i)]);
            game->line_score[1][i] = static_cast<uint8_t>(home[static_cast<size_t>(i)]);
            game->runs0 = static_cast<uint8_t>(game->runs0 + away[static_cast<size_t>(i)]);
            game->runs1 = static_cast<uint8_t>(game->runs1 + home[static_cast<size_t>(i)]);
        }
        const CALENDAR_DATE date = game->get_date();
        return line_score_of(page(make_league_scores_page(id, date.year, date.month, date.day).c_str()), game->game_id);
    };
    const std::string blank = "&#160;";
    // Fifteen innings: the last thirteen, no filler.
    std::vector<int32_t> zeros(15, 0), one_late(15, 0);
    // Index 14 is the fifteenth inning. Thirteen columns for fifteen innings begin at inning 15 -
    // 13 + 1 = 3, so the deciding run lands in the last column, index 12.
    one_late[14] = 1;
    LINE_SCORE s = draw(15, zeros, one_late);
    EXPECT_EQ((std::vector<std::string>{"3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}), s.header);
    EXPECT_EQ("1", s.home[12]);
    EXPECT_EQ("winner", s.home_class);
    EXPECT_EQ("loser", s.away_class);
    // Nine innings, the home side ahead without batting in the ninth: "X", filler columns 10 to 13.
    std::vector<int32_t> away9(9, 0), home9(9, 0);
    // The home side leads 2-0 through its third inning. The stored ninth is a plain 0, so the "X"
    // below must come from the score and the innings, not from the data of that inning.
    home9[2] = 2;
    s = draw(9, away9, home9);
    EXPECT_EQ("9", s.header[8]);
    for (int32_t c = 9; c < 13; ++c) {
        EXPECT_EQ(blank, s.header[static_cast<size_t>(c)]);
        EXPECT_EQ(blank, s.away[static_cast<size_t>(c)]);
        EXPECT_EQ(blank, s.home[static_cast<size_t>(c)]);
    }
    EXPECT_EQ("X", s.home[8]);
    EXPECT_EQ("0", s.away[8]);
    // A tie: both sides on the first inning line.
    away9[4] = 2;
    s = draw(9, away9, home9);
    EXPECT_EQ("loser", s.away_class);
    EXPECT_EQ("loser", s.home_class);
    EXPECT_EQ("0", s.home[8]);
    // Without game statistics no home runs are looked for.
    league->stats_detail = 0;
    s = draw(9, away9, home9);
    EXPECT_NE(std::string::npos, s.notes.find("HR - None"));
}

TEST_F(LeaguePagesTest, StatisticsPageBoxesAndTeamTablesPerSubLeague) {
    world.play_until([](SCHEDULED_GAME&) { return false; }, 16);
    // Team totals set by hand: runs scored and allowed by team order, one staff with 201 innings and 2 outs.
    std::vector<TEAM*> all = teams();
    // Runs rise by one with each team, so no two teams tie and the order of the tables is fully
    // determined. Scored and allowed runs lie in separate hundreds, so a column taken from the
    // wrong statistics shows at once.
    for (size_t i = 0; i < all.size(); ++i) {
        all[i]->batting_stats.r = static_cast<int32_t>(100 + i);
        all[i]->pitching_stats.r = static_cast<int32_t>(200 + i);
        all[i]->pitching_stats.ip = 100;
        all[i]->pitching_stats.ipf = 0;
    }
    all[0]->pitching_stats.ip = 201;
    all[0]->pitching_stats.ipf = 2;
    all[1]->name = "A&M <\"Sox\">";
    const std::string name = make_league_stats_page(id).c_str();
    ASSERT_EQ(league_page_name(id, "_stats.html"), name);
    const std::string html = page(name);
    EXPECT_NE(std::string::npos, html.find("<title>League Stats Page for " + std::string(league->name.c_str()) + "</title>"));
    EXPECT_NE(std::string::npos, html.find("A&amp;M &lt;&quot;Sox&quot;&gt;"));
    EXPECT_EQ(std::string::npos, html.find("A&M <"));
    // Per sub-league two leader sections of seven rows, the seventh with its first box alone.
    EXPECT_EQ(4, count_of(html, "<table class=\"leader_boards\">"));
    EXPECT_EQ(4 * 7, count_of(html, "<tr><td class=\"quarter\">"));
    EXPECT_EQ(4 * 3, count_of(html, "<td class=\"quarter\"></td>"));
    // In every box the bold leaders are the first ones, all with the first leader's value.
    std::regex box_re("<table class=\"leader_box\">([\\s\\S]*?)</table>");
    int32_t boxes = 0;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), box_re); it != std::sregex_iterator(); ++it, ++boxes) {
        const std::string box = (*it)[1].str();
        const std::vector<std::string> classes = all_of(box, "<tr class=\"(b?)\"><td><a class=\"(?:bold|a1)\"");
        const std::vector<std::string> values = all_of(box, "<td class=\"value\">([^<]*)</td>");
        for (size_t k = 0; k < classes.size(); ++k) {
            // A row without a value is a place no player fills, so its style says nothing about
            // who leads.
            if (values[k].empty()) continue;
            // Players tied with the first one are leaders too. Values of 12, 12 and 11 must give
            // bold, bold and plain.
            EXPECT_EQ(values[k] == values[0] ? "b" : "", classes[k]) << box;
        }
    }
    EXPECT_EQ(100, boxes);
    // Team tables: batting by runs scored, most first; pitching by runs allowed, fewest first; totals and
    // averages of the sub-league's own teams.
    for (int32_t s = 0; s < 2; ++s) {
        PTRARRAY list(16, 16);
        league->get_sub_league_teams(list, s);
        std::vector<int32_t> scored, allowed;
        int32_t total_scored = 0, total_ip = 0;
        for (int32_t i = 0; i < list.get_count(); ++i) {
            const TEAM* team = list.get_as<TEAM>(i);
            scored.push_back(team->batting_stats.r);
            allowed.push_back(team->pitching_stats.r);
            total_scored += team->batting_stats.r;
            total_ip += team->pitching_stats.ip;
        }
        std::sort(scored.rbegin(), scored.rend());
        std::sort(allowed.begin(), allowed.end());
        size_t at = 0;
        // Moves to the block of sub-league s by searching once for the first and twice for the
        // second. Adding one to the last hit keeps the search from finding the same block again.
        for (int32_t k = 0; k <= s; ++k) at = html.find("<div class=\"sub_league_block\">", at + 1);
        const std::string block = html.substr(at, html.find("</div>\n</div>", at) - at);
        const size_t pitching_at = block.find("Team Pitching");
        const std::string batting = block.substr(0, pitching_at), pitching = block.substr(pitching_at);
        // After the team's link the first value cell is skipped and the second, the runs, is
        // captured. The same pattern serves the pitching table, which has its runs in the same
        // column.
        std::vector<std::string> shown_scored = all_of(batting, "</a></td><td class=\"value\">[^<]*</td><td class=\"value\">(\\d+)</td>");
        std::vector<std::string> shown_allowed = all_of(pitching, "</a></td><td class=\"value\">[^<]*</td><td class=\"value\">(\\d+)</td>");
        ASSERT_EQ(scored.size(), shown_scored.size());
        for (size_t k = 0; k < scored.size(); ++k) {
            EXPECT_EQ(std::to_string(scored[k]), shown_scored[k]);
            EXPECT_EQ(std::to_string(allowed[k]), shown_allowed[k]);
        }
        EXPECT_EQ("g", all_of(batting, "<tr class=\"(g?)\"><td class=\"name\"><a").front());
        EXPECT_EQ("", all_of(batting, "<tr class=\"(g?)\"><td class=\"name\"><a").at(1));
        EXPECT_EQ(std::to_string(total_scored),
                  all_of(batting, "<td class=\"name\">Total</td><td class=\"value\">[^<]*</td><td class=\"value\">(\\d+)<").front());
        // The sum counts whole innings and leaves out the two extra outs. If the sub-league of the
        // first team has four teams, 201 + 3 * 100 = 501, and 501 / 4 = 125.25 is shown as 125.
        const std::string average_ip = std::to_string(std::lround(total_ip / static_cast<double>(list.get_count())));
        EXPECT_NE(std::string::npos, pitching.find("<td class=\"value\">" + average_ip + "</td><td class=\"value\">")) << average_ip;
        if (s == all[0]->sub_league_id) {
            // Baseball notation: the digit after the point counts outs and is no decimal fraction,
            // so 201 innings and 2 outs read 201.2.
            EXPECT_NE(std::string::npos, pitching.find(">201.2<"));
        }
    }
}

TEST_F(LeaguePagesTest, TeamsAndPlayersPagesListTheLeague) {
    teams()[0]->name = "A&M <\"Sox\">";
    const std::string teams_html = page(make_league_teams_page(id).c_str());
    // Two teams to a division: one row each, its third cell empty.
    EXPECT_EQ(4, count_of(teams_html, "<tr><td class=\"third\">"));
    EXPECT_EQ(4, count_of(teams_html, "<td class=\"third\"></td></tr>"));
    EXPECT_EQ(8, count_of(teams_html, "<table class=\"team_cell\">"));
    EXPECT_NE(std::string::npos, teams_html.find("A&amp;M &lt;&quot;Sox&quot;&gt;"));

    // The league's players by initial; the players of a long list get a second letter menu.
    std::map<std::string, std::vector<PLAYER*>> by_letter;
    int32_t found = 0;
    DATABASE& db = world.database();
    for (int32_t i = 0; i < db.active_players.get_count(); ++i) {
        PLAYER* player = db.active_players.get_as<PLAYER>(i);
        if (player == nullptr || player->retired != 0 || player->deleted != 0) continue;
        // The league's own players and the free agents it had last.
        if (player->league_id != id && (player->free_agent == 0 || player->last_league_id != id)) continue;
        ++found;
        by_letter[std::string(1, static_cast<char>(std::toupper(player->get_last_name().c_str()[0])))].push_back(player);
    }
    const std::string all = page(make_league_players_page(id, "").c_str());
    EXPECT_NE(std::string::npos, all.find("<br>Found " + std::to_string(found) + " players."));
    EXPECT_EQ(26, count_of(all, "_players_[a-z].html\">[A-Z]</a>"));
    for (const auto& [letter, players] : by_letter) {
        std::string lower = letter;
        lower[0] = static_cast<char>(std::tolower(lower[0]));
        // Taking the major-league contract from the first player of the letter gives at least one
        // row whose cell must be a dash. The row is found again below by the player's page name.
        players.front()->contract.is_major = 0;
        const std::string name = make_league_players_page(id, lower.c_str()).c_str();
        ASSERT_EQ(league_page_name(id, ("_players_" + lower + ".html").c_str()), name);
        const std::string html = page(name);
        EXPECT_NE(std::string::npos, html.find("<title>Players List, Letter '" + letter + "'</title>"));
        EXPECT_EQ(static_cast<int32_t>(players.size()), count_of(html, "<a href=\"../players/player_\\d+.html\">"));
        // The menu has 26 letters. With more than 20 players it is repeated, giving 52 links;
        // exactly 20 players still get one menu.
        EXPECT_EQ(players.size() > 20 ? 52 : 26, count_of(html, "_players_[a-z].html\">[A-Z]</a>")) << letter;
        const std::string first = players.front()->get_page_file_name();
        const size_t line = html.find(first);
        ASSERT_NE(std::string::npos, line);
        EXPECT_NE(std::string::npos, html.substr(line, html.find("</tr>", line) - line).find(">-</td>"));
    }
}

TEST_F(LeaguePagesTest, NewsArticleAndNewsFrontPage) {
    // Article numbers start at 1, so 0 names no message: the maker answers the page's name but
    // writes nothing.
    EXPECT_EQ(league_page_name(id, "_news_0.html"), std::string(make_league_news_article_page(id, 0).c_str()));
    EXPECT_FALSE(exists(league_page_name(id, "_news_0.html")));
    add_news(1);
    // A message's number is its index plus one. The newest message therefore has the number
    // get_count(), and its object is found at that number less one.
    const int32_t message_id = world.database().messages.get_count();
    world.database().messages.get_as<MAIL_MESSAGE>(message_id - 1)->subject = "Big <news> & more";
    const std::string name = make_league_news_article_page(id, message_id).c_str();
    ASSERT_EQ(league_page_name(id, ("_news_" + std::to_string(message_id) + ".html").c_str()), name);
    const std::string html = page(name);
    EXPECT_NE(std::string::npos, html.find("<title>Big &lt;news&gt; &amp; more</title>"));
    // No news-post server: both share links stay inside the page.
    EXPECT_EQ(2, count_of(html, "<a href=\"#\">Share"));
    // With the servers set, the links are the news-post service's addresses for the item.
    set_news_post_servers("https://share.example", "https://short.example");
    // The servers are settings shared by the whole program. The page is read into a string while
    // they are set, and they are emptied again before the checks, so a failing check cannot leave
    // them for later tests.
    make_league_news_article_page(id, message_id);
    const std::string shared = page(name);
    set_news_post_servers("", "");
    EXPECT_EQ(1, count_of(shared, "<a href=\"https://share\\.example/[a-z]+\\.php\\?subject=Big%20[^\"]*&amp;news=[^\"]*\">Share</a>"));
    EXPECT_EQ(1, count_of(shared, "<a href=\"https://short\\.example/[a-z]+\\.php\\?subject=Big%20[^\"&]*\">Share a short note</a>"));

    const std::string root = world.database().get_folder(LEAGUE_FOLDER_HTML)->get_path();
    ASSERT_EQ("index.html", std::string(make_news_index_page().c_str()));
    std::string index = test_support::read_file(root + "/index.html");
    EXPECT_EQ(1, count_of(index, "<td><a href=\"leagues/league_\\d+_home.html\">"));
    // The index page lies in the report root and not in a folder below it, so its links must not
    // climb with "../".
    EXPECT_EQ(std::string::npos, index.find("\"../"));
    // A deleted league must drop out of the front page's list. The flag is put back as soon as the
    // page is built; the file on disk still shows the state at build time.
    league->deleted = 1;
    make_news_index_page();
    league->deleted = 0;
    index = test_support::read_file(root + "/index.html");
    EXPECT_EQ(0, count_of(index, "<td><a href=\"leagues/league_\\d+_home.html\">"));
}

TEST_F(LeaguePagesTest, TeamReportsTotalEachSubLeaguesOwnTeams) {
    std::vector<TEAM*> all = teams();
    for (size_t i = 0; i < all.size(); ++i) {
        // Each team gets its own figure, so a total that mixes in a team of the other sub-league
        // or leaves one out gives a different number. If the first four teams formed one
        // sub-league, its runs scored would total 10 + 20 + 30 + 40 = 100.
        all[i]->batting_stats.r = static_cast<int32_t>(10 * (i + 1));
        all[i]->pitching_stats.r = static_cast<int32_t>(i + 1);
        all[i]->fielding_stats.po = static_cast<int32_t>(100 + i);
    }
    const struct {
        const char* name;
        ZIRK_STRING (*make)(int32_t);
        int32_t (*figure)(const TEAM&);
        int32_t column;  // of the figure among the columns after the team's name
    } reports[] = {{"batting", make_league_batting_report, [](const TEAM& t) { return t.batting_stats.r; }, 6},
                   {"pitching", make_league_pitching_report, [](const TEAM& t) { return t.pitching_stats.r; }, 8},
                   {"fielding", make_league_fielding_report, [](const TEAM& t) { return t.fielding_stats.po; }, 4}};
    for (const auto& r : reports) {
        const std::string html = page(r.make(id).c_str());
        // The group takes the whole run of cells after the TOTALS label, and a second search
        // splits it into single cells. The column numbers of the table above count from zero in
        // that list.
        const std::vector<std::string> totals = all_of(html, ">TOTALS</a></td>((?:<td[^>]*>[^<]*</td>)+)</tr>");
        ASSERT_EQ(2u, totals.size()) << r.name;
        for (int32_t s = 0; s < 2; ++s) {
            int32_t sum = 0;
            for (TEAM* team : all)
                if (team->sub_league_id == s) sum += r.figure(*team);
            const std::vector<std::string> cells = all_of(totals[static_cast<size_t>(s)], "<td[^>]*>([^<]*)</td>");
            ASSERT_GT(cells.size(), static_cast<size_t>(r.column)) << r.name;
            EXPECT_EQ(std::to_string(sum), cells[static_cast<size_t>(r.column)]) << r.name << " " << s;
        }
        EXPECT_EQ(8, count_of(html, "<tr class=\"team_row\"><td class=\"line[12]_l\"></td><td class=\"line[12]_l\"><a href=\"../teams/team_"));
    }
}

TEST_F(LeaguePagesTest, InjuryReportListsTheInjuredOfEachTeam) {
    std::string html = page(make_league_injuries_report(id).c_str());
    for (TEAM* team : teams()) {
        // The roster list is filled on request, so list_roster has to run before player_list is
        // read. Healing everybody first makes the counts below depend on the two players hurt by
        // hand and on nobody the world had injured.
        team->list_roster();
        for (int32_t i = 0; i < team->player_list.get_count(); ++i)
            team->player_list.get_as<PLAYER>(i)->injury_is_injured = 0;
    }
    html = page(make_league_injuries_report(id).c_str());
    EXPECT_EQ(0, count_of(html, "<table class=\"data injuries\">"));
    EXPECT_NE(std::string::npos, html.find("<title>Injury Report</title>"));
    TEAM* team = teams()[2];
    team->list_roster();
    PLAYER* hurt = team->player_list.get_as<PLAYER>(0);
    PLAYER* ended = team->player_list.get_as<PLAYER>(1);
    hurt->injury_is_injured = ended->injury_is_injured = 1;
    // Fourteen days when he was hurt, five of them still to come: the report tells what is left.
    hurt->injury_length = 14;
    hurt->injury_left = 5;
    // A career-ending injury shows its own text in place of a duration, so the length of 3 set
    // next must not matter.
    ended->injury_career_ending = 1;
    ended->injury_length = 3;
    html = page(make_league_injuries_report(id).c_str());
    EXPECT_EQ(1, count_of(html, "<table class=\"data injuries\">"));
    EXPECT_EQ(2, count_of(html, "<td>Not on DL</td>"));
    EXPECT_EQ(1, count_of(html, "<td>Career Over!</td>"));
    EXPECT_EQ(1, count_of(html, (std::string("<td>") + get_duration_string(5, false).c_str() + "</td>").c_str()));
    EXPECT_EQ(0, count_of(html, (std::string("<td>") + get_duration_string(14, false).c_str() + "</td>").c_str()));
    EXPECT_EQ((std::vector<std::string>{"g", ""}), all_of(html, "<tr class=\"(g?)\"><td colspan=\"2\"><a href=\"../players/"));
}

TEST_F(LeaguePagesTest, ScheduleEvaluationCountsByWeekdayWithoutDeletedGames) {
    // One team's regular-season games moved to Mondays but one on a Sunday and one on a Saturday; one deleted.
    TEAM* team = teams()[0];
    std::vector<SCHEDULED_GAME*> own;
    WORLD& w = world.farm.world();
    for (int32_t i = 0; i < w.scheduled_games.get_count(); ++i) {
        auto* game = w.scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game != nullptr && game->deleted == 0 && game->game_type == GT_REGULAR &&
            (game->home_team == team->team_id || game->away_team == team->team_id))
            own.push_back(game);
    }
    ASSERT_GE(own.size(), 4u);
    // 5 April 2010 was a Monday, so the 4th and the 3rd fall on Sunday and Saturday. First the
    // whole list goes to Monday and then two games are moved away; in the other order the last
    // step would undo the moves.
    auto move = [](SCHEDULED_GAME* game, int32_t day) {
        game->year = 2010;
        game->month = 4;
        game->day = static_cast<uint8_t>(day);
    };
    for (SCHEDULED_GAME* game : own) move(game, 5);  // Monday
    move(own[0], 4);                                  // Sunday
    move(own[1], 3);                                  // Saturday
    own[2]->deleted = 1;
    const std::string name = make_league_schedule_evaluation_report(id).c_str();
    ASSERT_EQ(league_page_name(id, "_schedule_evaluation.html"), name);
    const std::string html = page(name);
    EXPECT_EQ(8, count_of(html, "<table class=\"data schedule_team_games\">"));
    // The team's section is found by its heading, the name followed by a comma. The totals row is
    // searched from there on, because each of the eight teams has such a row.
    const size_t section = html.find(std::string(">") + team->name.c_str() + ", ");
    ASSERT_NE(std::string::npos, section);
    const size_t total_at = html.find("<tr class=\"totals\">", section);
    const std::string total = html.substr(total_at, html.find("</tr>", total_at) - total_at);
    const std::vector<std::string> cells = all_of(total, "<td class=\"value\">(\\d+)</td>");
    // The row has eight groups of three cells, seven weekdays from Sunday and then the whole week.
    // The tests read the third cell of a group, index 3 * day + 2: Sunday 2, Monday 5, Saturday
    // 20, total 23. With ten games of which one is deleted, nine are kept: one Sunday, one
    // Saturday and 9 - 2 = 7 Mondays.
    ASSERT_EQ(24u, cells.size());
    const int32_t kept = static_cast<int32_t>(own.size()) - 1;
    EXPECT_EQ("1", cells[2]);                                // Sunday
    EXPECT_EQ(std::to_string(kept - 2), cells[5]);           // Monday
    EXPECT_EQ("1", cells[20]);                               // Saturday
    EXPECT_EQ(std::to_string(kept), cells[23]);
}

TEST_F(LeaguePagesTest, ScheduleGridRowsRunFromTheFirstGameDayWithOffDaysBetween) {
    // Four games kept: 3 April, 6 April, one of month 13 and one against a team outside the league.
    WORLD& w = world.farm.world();
    std::vector<SCHEDULED_GAME*> kept;
    for (int32_t i = 0; i < w.scheduled_games.get_count(); ++i) {
        auto* game = w.scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game == nullptr || game->league_id != id || game->deleted != 0) continue;
        // The first four regular games stay and the league's other games are marked deleted, so
        // the grid's days follow from the four dates set below and from nothing else.
        if (kept.size() < 4 && game->game_type == GT_REGULAR) kept.push_back(game);
        else game->deleted = 1;
    }
    ASSERT_EQ(4u, kept.size());
    const int32_t dates[4][2] = {{4, 3}, {4, 6}, {13, 4}, {4, 6}};
    for (size_t i = 0; i < 4; ++i) {
        kept[i]->year = 2010;
        kept[i]->month = static_cast<uint8_t>(dates[i][0]);
        kept[i]->day = static_cast<uint8_t>(dates[i][1]);
    }
    kept[3]->away_team = 9999;
    league->start_date.set_date(4, 2010, 1);
    // Returns the second of two neighbouring date cells of each row, in page order, so gaps,
    // repeats and a wrong first or last day all show in one comparison.
    const auto grid_days = [&](const std::string& html) {
        return all_of(html, "<td class=\"grid_date\">\\d+</td>\\s*<td class=\"grid_date\">(\\d+)</td>");
    };
    // The game of month 13 is no game day; it counts as the earliest date, which is no date, so the grid
    // starts at the league's start date (1 April).
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3", "4", "5", "6"}), grid_days(page(make_schedule_grid_report(id).c_str())));
    // With the game of month 13 gone the earliest date is 3 April. The grid then begins there,
    // although the league's start date is still 1 April.
    kept[2]->deleted = 1;
    const std::string html = page(make_schedule_grid_report(id).c_str());
    // The earliest game day wins over the start date.
    EXPECT_EQ((std::vector<std::string>{"3", "4", "5", "6"}), grid_days(html));
    // Each game day marks its two teams, one at home and one away; the off days mark none.
    EXPECT_EQ(2, count_of(html, "<td class=\"grid_home\">"));
    EXPECT_EQ(2, count_of(html, "<td class=\"grid_away\">"));
    EXPECT_EQ(2 + 8, count_of(html, "<td class=\"grid_head\">"));
}

TEST_F(LeaguePagesTest, FreeAgentsAndDraftPoolPages) {
    // Upcoming free agents: the title and legend follow the minor-league rule.
    const struct {
        int16_t rule;
        const char* title;
        bool legend;
    } rules[] = {{0, "League Upcoming Free Agents Report - Scouted by: ZSB", false},
                 {3, "League Upcoming FA Report - Scouted by: ZSB", true}};
    for (const auto& r : rules) {
        league->rules_minor_league_fa_minimum_years = r.rule;
        const std::string name = make_league_free_agents_report(id, 1, 0).c_str();
        ASSERT_EQ(league_page_name(id, "_upcoming_free_agents_report_0.html"), name);
        const std::string html = page(name);
        EXPECT_NE(std::string::npos, html.find(std::string("<title>") + r.title + "</title>")) << r.rule;
        EXPECT_EQ(r.legend, html.find("(* = Minor League FA)") != std::string::npos) << r.rule;
    }
    // Pages -1 (taken as 0) to 3 show their table; any other page none.
    const struct {
        int32_t number;
        const char* name;
        bool table;
    } numbers[] = {{-1, "_free_agents_report_0.html", true}, {3, "_free_agents_report_3.html", true},
                   {7, "_free_agents_report_7.html", false}};
    for (const auto& n : numbers) {
        const std::string name = make_league_free_agents_report(id, 0, n.number).c_str();
        ASSERT_EQ(league_page_name(id, n.name), name);
        EXPECT_EQ(n.table, page(name).find("<table class=\"data player_ratings\">") != std::string::npos) << n.number;
    }
    // The draft pool: batters on the first page; no page beyond the last player.
    int32_t batters = 0;
    DATABASE& db = world.database();
    for (int32_t i = 0; i < db.players.get_count(); ++i) {
        const PLAYER* player = db.players.get_as<PLAYER>(i);
        if (player != nullptr && player->position != 1 && player->draft_eligible != 0 && player->deleted == 0 &&
            player->retired == 0 && player->hidden == 0 && (player->draft_league_id == id || player->draft_league_id == 0))
            ++batters;
    }
    if (batters > 0) {
        const std::string name = make_league_draft_pool_report(1, id, 0).c_str();
        ASSERT_EQ(league_page_name(id, "_rookie_draft_pool_batter_report.html"), name);
        // One page holds at most a thousand players, so with more batters than that the first page
        // is measured against 1000 and not against the whole pool.
        EXPECT_GE(count_of(page(name), "<a href=\"../players/player_\\d+.html\">"), std::min(batters, 1000));
    }
    // The last argument is the index of the first player on the page. Past the end of the pool the
    // answer is an empty name, which tells the caller that there is no such page; with the pool
    // emptied below, index 0 still names a page but index 1000 does not.
    EXPECT_EQ("", std::string(make_league_draft_pool_report(1, id, 1000000).c_str()));
    // An empty pool (the draft held) still has its first page, which the home page's links box names, with
    // the table's heading and no player.
    for (int32_t i = 0; i < db.players.get_count(); ++i) {
        PLAYER* player = db.players.get_as<PLAYER>(i);
        if (player != nullptr) player->draft_eligible = 0;
    }
    const std::string empty = make_league_draft_pool_report(0, id, 0).c_str();
    ASSERT_EQ(league_page_name(id, "_rookie_draft_pool_pitcher_report.html"), empty);
    EXPECT_EQ(0, count_of(page(empty), "<a href=\"../players/player_\\d+.html\">"));
    EXPECT_EQ("", std::string(make_league_draft_pool_report(0, id, 1000).c_str()));
}

TEST_F(LeaguePagesTest, TeamVersusTeamBoxesAndAvailableCoaches) {
    // Before any game: eight boxes in rows of three, no lines.
    std::string html = page(make_league_team_vs_team_report(id).c_str());
    EXPECT_EQ(3, count_of(html, "<tr><td class=\"third\">"));
    EXPECT_EQ(8, count_of(html, "<table class=\"side_box\">"));
    // The third row holds two boxes and an empty third cell.
    EXPECT_EQ(1, count_of(html, "<td class=\"third\"></td></tr>"));
    EXPECT_EQ(0, count_of(html, "<td class=\"value\">\\d+-\\d+</td>"));
    // After games: each played game shows in both teams' boxes, records summing to the games played.
    int32_t played = 0;
    // The callback counts the games as they are played and never asks to stop, so the expected sum
    // rests on the games really played and not on the limit given.
    world.play_until([&](SCHEDULED_GAME&) { ++played; return false; }, 8);
    html = page(make_league_team_vs_team_report(id).c_str());
    int32_t games = 0;
    for (const std::string& record : all_of(html, "<td class=\"value\">(\\d+-\\d+)</td>")) {
        const size_t dash = record.find('-');
        games += std::stoi(record.substr(0, dash)) + std::stoi(record.substr(dash + 1));
    }
    // A game between two clubs adds one win or loss to the line in each club's box, so it is
    // counted twice. Eight games must make the wins and losses add up to 16.
    EXPECT_EQ(2 * played, games);

    // Every coach without a job, whatever his league, on every league's page.
    int32_t free = 0;
    DATABASE& db = world.database();
    for (int32_t i = 0; i < db.coaches.get_count(); ++i) {
        const COACH* coach = db.coaches.get_as<COACH>(i);
        if (coach != nullptr && coach->free_agent != 0 && coach->retired == 0 && coach->deleted == 0) ++free;
    }
    html = page(make_league_available_coaches_report(id).c_str());
    EXPECT_EQ(free, count_of(html, "<a href=\"../coaches/coach_\\d+.html\">"));
}

TEST_F(LeaguePagesTest, PlayerListsRankAcrossBothTables) {
    // The digits are optional in this pattern so that a row with an empty rank cell still gives an
    // entry. The waiver wire check at the end needs those rows.
    auto ranks = [](const std::string& html) { return all_of(html, "<td class=\"value\">(\\d*)</td><td class=\"name\">"); };
    auto classes = [](const std::string& html) { return all_of(html, "<tr class=\"(g?)\"><td class=\"value\">"); };
    // Top players: twenty of each kind at most, the shading running on from the batters into the pitchers.
    std::string html = page(make_league_top_players_report(id).c_str());
    std::vector<std::string> shown = ranks(html);
    ASSERT_EQ(40u, shown.size());
    EXPECT_EQ("1", shown[0]);
    EXPECT_EQ("20", shown[19]);
    EXPECT_EQ("1", shown[20]);
    const std::vector<std::string> shading = classes(html);
    for (size_t i = 0; i < shading.size(); ++i) EXPECT_EQ(i % 2 == 0 ? "g" : "", shading[i]) << i;

    // Trading block: one list numbered through both tables.
    world.farm.world().dynamic_top_prospects = 0;
    std::vector<PLAYER*> offered;
    for (TEAM* team : teams()) {
        team->list_roster();
        for (int32_t i = 0; i < team->player_list.get_count() && offered.size() < 6; ++i) {
            PLAYER* player = team->player_list.get_as<PLAYER>(i);
            // Picks players in turn: at an even count the next must not be a pitcher, at an odd
            // count he must be one. Six players thus come out as three for each table, which makes
            // sure that the numbering and shading across both tables are really exercised.
            if (offered.size() % 2 == (player->position == 1 ? 1u : 0u)) {
                player->trade_status = 2;
                offered.push_back(player);
            }
        }
    }
    html = page(make_league_trading_block_report(id).c_str());
    shown = ranks(html);
    ASSERT_EQ(offered.size(), shown.size());
    std::vector<int32_t> numbers;
    for (const std::string& r : shown) numbers.push_back(std::stoi(r));
    // The two tables split one ranking between them, so neither table alone need run 1, 2, 3.
    // Sorted together the numbers must be 1 to n, with none missing and none used twice.
    std::sort(numbers.begin(), numbers.end());
    for (size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(static_cast<int32_t>(i) + 1, numbers[i]);
    // The rows are shaded in turn through the batters table and then the pitchers table, whatever the list's
    // mix of the two.
    const std::vector<std::string> block_shading = classes(html);
    ASSERT_EQ(offered.size(), block_shading.size());
    for (size_t i = 0; i < block_shading.size(); ++i) EXPECT_EQ(i % 2 == 0 ? "g" : "", block_shading[i]) << i;

    // Prospects named once a year: none named, none shown; the named ones by their stored rank.
    html = page(make_league_top_prospects_report(id).c_str());
    EXPECT_TRUE(ranks(html).empty());
    int16_t rank = 0;
    for (PLAYER* player : offered)
        if (player->age < 26 && player->mlb_service_years == 0) player->prospect_rank = ++rank;
    html = page(make_league_top_prospects_report(id).c_str());
    EXPECT_EQ(static_cast<size_t>(rank), ranks(html).size());

    // The farm systems: every organisation listed, its points from its ranked prospects, the standings empty.
    html = page(make_league_top_systems_report(id).c_str());
    EXPECT_EQ(8, count_of(html, "<td class=\"value\">\\d+</td><td>"));
    int32_t total = 0;
    for (const std::string& points : all_of(html, "<td class=\"value\">(\\d+)</td><td>")) total += std::stoi(points);
    int32_t expected = 0;
    // Ranks start at 1 and system_points takes a zero-based place, so the loop from 0 covers ranks
    // 1 to rank. A single ranked prospect would make the organisations' points total 51.
    for (int32_t i = 0; i < rank; ++i) expected += system_points(i);
    EXPECT_EQ(expected, total);
    EXPECT_EQ(static_cast<int32_t>(rank), count_of(html, "<a href=\"../players/player_\\d+.html\">"));

    // The waiver wire shows no rank.
    offered.front()->is_on_waivers = 1;
    html = page(make_league_waiver_wire_report(id).c_str());
    for (const std::string& r : ranks(html)) EXPECT_EQ("", r);
}

TEST_F(LeaguePagesTest, TopPerformancesBestFirstAtMostTwentyFive) {
    std::string html = page(make_league_top_performances_report(id).c_str());
    EXPECT_EQ(0, count_of(html, "<td class=\"value\">\\d+</td><td class=\"name\">"));
    world.play_until([](SCHEDULED_GAME&) { return false; }, 24);
    html = page(make_league_top_performances_report(id).c_str());
    // The page shows batters and then pitchers, and the heading of the second table splits it.
    // Each half is checked alone, for the order starts anew in the second. The pattern allows a
    // minus sign because a poor game can score below zero.
    const size_t pitchers_at = html.find(">Pitcher</td>");
    for (const std::string& table : {html.substr(0, pitchers_at), html.substr(pitchers_at)}) {
        const std::vector<std::string> scores = all_of(table, "<td class=\"value\">(-?\\d+)</td><td><a href=\"../box_scores/");
        EXPECT_LE(scores.size(), 25u);
        EXPECT_FALSE(scores.empty());
        for (size_t i = 1; i < scores.size(); ++i) EXPECT_GE(std::stoi(scores[i - 1]), std::stoi(scores[i]));
    }
}

TEST_F(LeaguePagesTest, PositionalStrengthRanksEveryTeamAtEveryPosition) {
    world.play_until([](SCHEDULED_GAME&) { return false; }, 8);
    std::string html = page(make_league_positional_strength_positions_report(id).c_str());
    // Eleven positions, a row per team in each; the current-players ranks of a box run 1.. with ties sharing.
    EXPECT_EQ(11, count_of(html, "<div class=\"strength_box\">"));
    EXPECT_EQ(11 * 8, count_of(html, "<tr class=\"g?\"><td class=\"name\"><a href=\"../teams/team_"));
    // For each box this takes the first cell after the heading that reads as a rank, which belongs
    // to the team on top. It must be "1st" or "Tied for 1st". With eight teams no other rank
    // contains that text.
    const std::vector<std::string> firsts =
        all_of(html, "<tr class=\"head\"><td class=\"name\">Team</td>[\\s\\S]*?<td>((?:Tied for )?\\d+(?:st|nd|rd|th))</td>");
    ASSERT_EQ(11u, firsts.size());
    for (const std::string& first : firsts) EXPECT_NE(std::string::npos, first.find("1st")) << first;
    html = page(make_league_positional_strength_teams_report(id).c_str());
    EXPECT_EQ(8, count_of(html, "<div class=\"strength_box\">"));
    EXPECT_EQ(11 * 8, count_of(html, "<tr class=\"g?\"><td class=\"name\">[A-Z][a-z]"));
    // The team page, and a team that does not exist.
    const int32_t team_id = teams()[0]->team_id;
    const std::string name = make_team_positional_strength_page(team_id).c_str();
    ASSERT_EQ("team_" + std::to_string(team_id) + "_positional_strength_overview.html", name);
    const std::string team_html =
        test_support::read_file(std::string(world.database().get_folder(LEAGUE_FOLDER_HTML_TEAMS)->get_path()) + "/" + name);
    EXPECT_EQ(11, count_of(team_html, "<tr class=\"g?\"><td class=\"name\">"));
    EXPECT_EQ("team_99999_positional_strength_overview.html",
              std::string(make_team_positional_strength_page(99999).c_str()));
}

// The positional strength pages by teams and by positions open their own progress dialog, a step per team or
// per position, and close it; one already open (a report set's) is neither stepped nor closed by them.
TEST_F(LeaguePagesTest, PositionalStrengthPagesOpenTheirOwnProgressOnlyWhenNoneIsOpen) {
    // The services in place are remembered and put back at the end, because the recorder is a
    // local object and the program would otherwise keep a pointer to it after the test.
    UI_SERVICES* before = &ui_services();
    test_support::RECORDING_UI watch;
    install_ui_services(&watch);
    // The number in the dialog's text and the number of steps are checked apart: 8 and 8 for the
    // teams page, 10 and 11 for the positions page.
    const struct {
        ZIRK_STRING (*make)(int32_t);
        const char* shown;
        int32_t steps;
    } pages[] = {{make_league_positional_strength_teams_report, "Please wait...|Compiling Report|8", 8},
                 {make_league_positional_strength_positions_report, "Please wait...|Compiling Report|10", 11}};
    for (const auto& p : pages) {
        // Assigning a new recorder clears what was recorded but keeps the same object, so the
        // installed pointer stays valid and need not be set again for each case.
        watch = test_support::RECORDING_UI{};
        p.make(id);
        EXPECT_EQ((std::vector<std::string>{p.shown}), watch.dialogs);
        EXPECT_EQ(1, watch.closed);
        EXPECT_EQ(p.steps, watch.steps);
        EXPECT_FALSE(watch.progress_dialog_open());
        watch = test_support::RECORDING_UI{};
        // Plays the part of a report set whose dialog is already open. The page must then leave
        // the dialog to its owner: no new dialog, no step and no closing.
        watch.dialog_open = true;
        p.make(id);
        EXPECT_TRUE(watch.dialogs.empty());
        EXPECT_EQ(0, watch.closed);
        EXPECT_EQ(0, watch.steps);
    }
    install_ui_services(before);
}

TEST_F(LeaguePagesTest, UncachedTemplatesAreReadAgainAndWriteTheSameBytes) {
    world.play_until([](SCHEDULED_GAME&) { return false; }, 8);
    // With the cache off a template is read anew for each build, and the count checked after a
    // build must be zero. The setting is shared by the whole program, so it is switched on again
    // at the end.
    report_settings().cache_templates = 0;
    const struct {
        const char* name;
        // The makers take different arguments, so each is wrapped to take none and to answer the
        // page's name. The same call can then be made twice and its two pages compared.
        std::function<std::string()> build;
    } builders[] = {
        {"home", [&] { return std::string(make_league_home_page(id).c_str()); }},
        {"standings", [&] { return std::string(make_league_standings_report(id).c_str()); }},
        {"scores", [&] { return std::string(make_league_scores_page(id, 0, 0, 0).c_str()); }},
        {"stats", [&] { return std::string(make_league_stats_page(id).c_str()); }},
        {"schedule grid", [&] { return std::string(make_schedule_grid_report(id).c_str()); }},
    };
    for (const auto& b : builders) {
        const std::string first = page(b.build());
        EXPECT_EQ(0, cached_template_count()) << b.name;
        // The page stamp is the only clock text; it may move on between two builds.
        auto without_stamp = [](std::string html) {
            return std::regex_replace(html, std::regex("<div class=\"bottom_line\">[\\s\\S]*?</div>"), "");
        };
        EXPECT_EQ(without_stamp(first), without_stamp(page(b.build()))) << b.name;
    }
    report_settings().cache_templates = 1;
}

TEST_F(LeaguePagesTest, ADoubleheadersSecondGameShowsTheNextStarters) {
    // Two games of the same clubs on one day, the world's day: the second names each club's next starter.
    SCHEDULED_GAME* first = world.next_game();
    SCHEDULED_GAME* second = world.next_game();
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    // The second game is turned into a copy of the first in clubs and date, with a later starting
    // time so that it sorts after it. The world's date then moves to that day, since the home page
    // names starters for the games of the current date.
    second->home_team = first->home_team;
    second->away_team = first->away_team;
    second->year = first->year;
    second->month = first->month;
    second->day = first->day;
    second->time = static_cast<uint16_t>(first->time + 400);
    world.farm.world().current_date = first->get_date();
    TEAM* home = world.database().get_team(first->home_team);
    const std::string html = page(make_league_home_page(id).c_str());
    // Captures the player linked directly below the home club's link, once for each of the club's
    // games of the day. Two entries in page order are the starters of the first and the second
    // game.
    const std::vector<std::string> starters =
        all_of(html, "<a href=\"../teams/team_" + std::to_string(home->team_id) +
                         "\\.html\">[^<]*</a><br><a href=\"../players/player_(\\d+)\\.html\">");
    ASSERT_EQ(2u, starters.size());
    EXPECT_EQ(std::to_string(home->get_probable_starter(0)), starters[0]);
    EXPECT_EQ(std::to_string(home->get_probable_starter(1)), starters[1]);
    EXPECT_NE(starters[0], starters[1]);
}

// Today's probable starters are named with their throwing hand as its letter, a switch pitcher's too.
TEST_F(LeaguePagesTest, TodaysStartersNameTheirThrowingHand) {
    SCHEDULED_GAME* game = world.next_game();
    ASSERT_NE(nullptr, game);
    world.farm.world().current_date = game->get_date();
    TEAM* home = world.database().get_team(game->home_team);
    PLAYER* starter = world.database().get_player(home->get_probable_starter(0));
    ASSERT_NE(nullptr, starter);
    const struct {
        uint8_t throws;
        const char* letter;
    } hands[] = {{1, "R"}, {2, "L"}, {3, "S"}, {0, "-"}};
    for (const auto& hand : hands) {
        starter->throws = hand.throws;
        const std::string html = page(make_league_home_page(id).c_str());
        // The closing bracket in front proves that the letter begins the text and is not the end
        // of something longer. The number is turned into an int for the message because a uint8_t
        // would print as a character.
        EXPECT_NE(std::string::npos, html.find(std::string(">") + hand.letter + "HP " +
                                               starter->get_short_name(false).c_str() + " ("))
            << int(hand.throws);
    }
}

TEST_F(LeaguePagesTest, HomePageBoxesFollowTheNews) {
    const std::string name = make_league_home_page(id).c_str();
    ASSERT_EQ(league_page_name(id, "_home.html"), name);
    std::string html = page(name);
    EXPECT_NE(std::string::npos, html.find("No news yet!"));
    EXPECT_EQ(std::string::npos, html.find(">News</td>"));
    // No affiliates: 25 links, the last row "Waiver Wire" alone; the links box first, then a standings box per
    // sub-league.
    EXPECT_EQ(25, count_of(html, "<td class=\"half\"><a href=\"../leagues/league_" + std::to_string(id) + "_"));
    EXPECT_NE(std::string::npos, html.find(">Waiver Wire</a></td><td class=\"half\"><a href=\"#\"></a></td></tr>"));
    EXPECT_EQ(std::string::npos, html.find("_top_minor_league_systems.html"));
    const size_t links = html.find(">Links</td>");
    ASSERT_NE(std::string::npos, links);
    EXPECT_EQ(2, count_of(html.substr(links), "Standings</b>"));
    // A minor league's box links no prospects list and no financial report, which only major leagues have.
    league->parent_league_id = id + 1;
    const std::string minor = page(make_league_home_page(id).c_str());
    league->parent_league_id = 0;
    EXPECT_EQ(23, count_of(minor, "<td class=\"half\"><a href=\"../leagues/league_" + std::to_string(id) + "_"));
    EXPECT_EQ(std::string::npos, minor.find("_top_prospects.html"));
    EXPECT_EQ(std::string::npos, minor.find("_financial_report.html"));
    EXPECT_NE(std::string::npos, minor.find("_top_game_performances.html"));

    add_news(9);
    html = page(make_league_home_page(id).c_str());
    EXPECT_EQ(std::string::npos, html.find("No news yet!"));
    // The newest three as breaking news, the next five as headlines, the ninth not at all.
    EXPECT_EQ(3, count_of(html, "<div class=\"news_title\">Story"));
    EXPECT_EQ(5, count_of(html, "_news_\\d+.html\">Story"));
    // The 3 breaking stories and the 5 headlines make 8 in total. The count over the whole page
    // also proves that a breaking story is not repeated among the headlines and that the ninth
    // story is absent.
    EXPECT_EQ(8, count_of(html, "Story \\d"));
    EXPECT_NE(std::string::npos, html.find("Text &amp; more"));
    const size_t news_box = html.find(">News</td>");
    ASSERT_NE(std::string::npos, news_box);
    EXPECT_LT(news_box, html.find(">Links</td>"));
}

}  // namespace

namespace {

// Asks the shell whether it can find the program; a zero exit status means yes, and the output is
// thrown away.
bool have_tidy() { return std::system("command -v tidy > /dev/null 2>&1") == 0; }

// Runs tidy on one page and answers its exit status: 0 for a page without complaints, 1 with
// warnings, 2 with errors. The answer is -1 if the program could not be started or did not end by
// itself, so the caller's check for 0 fails then too. The complaints arrive on the error stream,
// which is joined to the pipe, and are added to the given text.
int32_t tidy(const std::string& path, std::string& messages) {
    const std::string command = "tidy -q -e --gnu-emacs yes \"" + path + "\" 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return -1;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) messages += buffer;
    // The pipe is closed after the output has been read to its end; closing waits for the program
    // and gives its status.
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every league page, with played and coming games, news and a team named with markup, passes tidy.
TEST_F(LeaguePagesTest, EveryPageIsValidHtml) {
    if (!have_tidy()) GTEST_SKIP() << "tidy is not installed";
    SCHEDULED_GAME* played = nullptr;
    // The callback overwrites the pointer with each game and never stops the run, so it ends on
    // the last game played.
    world.play_until([&](SCHEDULED_GAME& g) { played = &g; return false; }, 12);
    ASSERT_NE(nullptr, played);
    teams()[1]->name = "A&M <\"Sox\">";
    add_news(5);
    league->league_playoffs.num_wild_cards = 1;
    league->playoffs_disabled = 0;
    std::vector<std::string> pages;
    // The day after the last played game shows it as yesterday's; the next game's day shows today's games.
    CALENDAR_DATE& today = world.farm.world().current_date;
    today = played->get_date();
    today.add_days(1);
    pages.push_back(make_league_home_page(id).c_str());
    // Both home pages of this test have the same file name. The one with yesterday's games must be
    // read now, before the next build writes over it.
    const std::string yesterday = page(pages.back());
    EXPECT_NE(std::string::npos, yesterday.find("Yesterday's Games"));
    SCHEDULED_GAME* next = world.next_game();
    ASSERT_NE(nullptr, next);
    today = next->get_date();
    const std::string home_name = make_league_home_page(id).c_str();
    const std::string home = page(home_name);
    EXPECT_NE(std::string::npos, home.find("Today's Games"));
    EXPECT_NE(std::string::npos, home.find("HP "));
    const CALENDAR_DATE played_day = played->get_date();
    // The list is filled from left to right, so the pages are all on disk before the first one is
    // checked. Makers with arguments come in more than one form: players with and without a
    // letter, free agents of both kinds on several pages, and scores both undated and for the day
    // of the played game. The news article is the newest one, as its number equals the message
    // count.
    for (const std::string& name : {home_name, std::string(make_league_standings_report(id).c_str()),
                                    std::string(make_league_power_rankings_report(id, 0).c_str()),
                                    std::string(make_league_scores_page(id, 0, 0, 0).c_str()),
                                    std::string(make_league_stats_page(id).c_str()),
                                    std::string(make_league_teams_page(id).c_str()),
                                    std::string(make_league_players_page(id, "").c_str()),
                                    std::string(make_league_players_page(id, "s").c_str()),
                                    std::string(make_league_history_page(id).c_str()),
                                    std::string(make_league_batting_report(id).c_str()),
                                    std::string(make_league_pitching_report(id).c_str()),
                                    std::string(make_league_fielding_report(id).c_str()),
                                    std::string(make_league_injuries_report(id).c_str()),
                                    std::string(make_league_schedule_evaluation_report(id).c_str()),
                                    std::string(make_schedule_grid_report(id).c_str()),
                                    std::string(make_league_team_vs_team_report(id).c_str()),
                                    std::string(make_league_top_players_report(id).c_str()),
                                    std::string(make_league_top_performances_report(id).c_str()),
                                    std::string(make_league_top_systems_report(id).c_str()),
                                    std::string(make_league_positional_strength_teams_report(id).c_str()),
                                    std::string(make_league_positional_strength_positions_report(id).c_str()),
                                    std::string(make_league_top_prospects_report(id).c_str()),
                                    std::string(make_league_available_coaches_report(id).c_str()),
                                    std::string(make_league_free_agents_report(id, 1, 0).c_str()),
                                    std::string(make_league_free_agents_report(id, 0, 1).c_str()),
                                    std::string(make_league_free_agents_report(id, 0, 2).c_str()),
                                    std::string(make_league_free_agents_report(id, 1, 3).c_str()),
                                    std::string(make_league_news_article_page(id, world.database().messages.get_count()).c_str()),
                                    std::string(make_league_scores_page(id, played_day.year, played_day.month,
                                                                        played_day.day).c_str())})
        pages.push_back(name);
    for (const std::string& name : pages) {
        std::string messages;
        EXPECT_EQ(0, tidy(folder() + "/" + name, messages)) << name << "\n" << messages;
        EXPECT_EQ(std::string::npos, page(name).find("A&M <")) << name;
    }
}

}  // namespace

namespace {

// The cells of the team's line in a standings table, from its name on.
std::vector<std::string> standings_cells(const std::string& table, const std::string& team_name) {
    // Searches for the full text of the team's link, so the caller must pass the name as the page
    // shows it, nickname included. The result is empty if the team is not in the table. Cells with
    // the class ending "_l" are skipped, and of the thirteen left the tests use index 3 for games
    // behind, 10 for the magic number and 12 for the last ten.
    const size_t at = table.find(">" + team_name + "</a>");
    if (at == std::string::npos) return {};
    const std::string row = table.substr(at, table.find("</tr>", at) - at);
    return all_of(row, "<td class=\"line[12]\">([^<]*)</td>");
}

}  // namespace

// "Last10" counts the games played when there are fewer than ten; the wild-card table of a sub-league leaves
// out the sole leader of a division and keeps two teams level at the top of one.
TEST_F(LeaguePagesTest, LastTenOfAShortSeasonAndTheWildCardRaceOfTiedLeaders) {
    world.play_until([](SCHEDULED_GAME&) { return false; }, 28);
    std::vector<TEAM*> all = teams();
    for (size_t i = 0; i < all.size(); ++i) {
        // Plain, distinct names with one common nickname make each link text, such as "Club 1
        // Nine", easy to find and free of characters that would be escaped.
        all[i]->name = ("Club " + std::to_string(i + 1)).c_str();
        all[i]->nickname = "Nine";
    }
    league->league_playoffs.num_wild_cards = 1;
    league->playoffs_disabled = 0;
    std::string html = page(make_league_standings_report(id).c_str());
    int32_t short_seasons = 0;
    for (TEAM* team : all) {
        const WIN_LOSS last_ten = last_ten_record(*team);
        if (team->g >= 10) continue;
        ++short_seasons;
        // Below ten games the last ten are the whole season, so a team at 4-3 must show 4-3 and
        // not be filled up to ten.
        EXPECT_EQ(team->g, last_ten.w + last_ten.l) << team->name.c_str();
        EXPECT_EQ(team->w, last_ten.w) << team->name.c_str();
        const std::vector<std::string> cells = standings_cells(html, std::string(team->name.c_str()) + " Nine");
        ASSERT_EQ(13u, cells.size());
        EXPECT_EQ(std::to_string(last_ten.w) + "-" + std::to_string(last_ten.l), cells[12]);
    }
    // Guards the loop above: if no team had fewer than ten games, none of its checks would have
    // run and the test would prove nothing.
    EXPECT_GT(short_seasons, 0);

    // Records set by hand: in the first sub-league one division has two leaders level, the other one leader.
    const SUB_LEAGUE* sub = league->get_sub_league(0);
    ASSERT_NE(nullptr, sub);
    ASSERT_GE(sub->divisions.get_count(), 2);
    std::vector<TEAM*> level, alone;
    for (int32_t d = 0; d < 2; ++d) {
        const DIVISION* division = sub->get_division(d);
        ASSERT_GE(division->get_team_count(), 2);
        for (int32_t slot = 0; slot < division->get_team_count(); ++slot)
            (d == 0 ? level : alone).push_back(world.database().get_team(division->get_team_id(slot)));
    }
    // Sets the four record fields together so that they agree: 8 wins and 4 losses give 12 games
    // and a share of 0.667. The games must not sum to zero, for the share divides by them.
    auto record = [](TEAM* team, int16_t w, int16_t l) {
        team->w = w;
        team->l = l;
        team->g = static_cast<int16_t>(w + l);
        team->pct = static_cast<double>(w) / (w + l);
    };
    // The whole division first gets a poor record and its leaders are then raised. This order lets
    // the test work for divisions of more than two teams as well. Each record makes 12 games, so
    // no team is ahead merely by having played more.
    for (TEAM* team : level) record(team, 3, 9);
    record(level[0], 8, 4);
    record(level[1], 8, 4);
    for (TEAM* team : alone) record(team, 4, 8);
    record(alone[0], 10, 2);
    html = page(make_league_standings_report(id).c_str());
    // The magic numbers of the division tables: the sole leader has clinched, a team out of the race shows a
    // blank, the leaders level at the top need one more win.
    const struct {
        TEAM* team;
        const char* magic;
    } magic[] = {{alone[0], "Clinched"}, {alone[1], " "}, {level[0], "1"}, {level[1], "1"}};
    for (const auto& m : magic) {
        const std::vector<std::string> cells = standings_cells(html, std::string(m.team->name.c_str()) + " Nine");
        ASSERT_EQ(13u, cells.size());
        EXPECT_EQ(m.magic, cells[10]) << m.team->name.c_str();
    }
    const size_t wild = html.find(std::string(sub->abbr.c_str()) + "  Wild Card");
    ASSERT_NE(std::string::npos, wild);
    // Cuts out the wild-card table alone. The same names also stand in the division tables, so a
    // search through the whole page would find the sole leader there and could not show that he is
    // left out of the race.
    const std::string race = html.substr(wild, html.find("</table>", wild) - wild);
    for (TEAM* team : level) EXPECT_NE(std::string::npos, race.find(std::string(team->name.c_str()) + " Nine<")) << team->name.c_str();
    EXPECT_EQ(std::string::npos, race.find(std::string(alone[0]->name.c_str()) + " Nine<"));
    for (size_t i = 1; i < alone.size(); ++i)
        EXPECT_NE(std::string::npos, race.find(std::string(alone[i]->name.c_str()) + " Nine<"));
    // The two leaders level at the top of the race share its first place: neither is behind.
    EXPECT_EQ("-", standings_cells(race, std::string(level[0]->name.c_str()) + " Nine")[3]);
    EXPECT_EQ("-", standings_cells(race, std::string(level[1]->name.c_str()) + " Nine")[3]);
}
