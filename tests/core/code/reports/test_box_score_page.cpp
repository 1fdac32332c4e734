// Tests of the box score pages written by finished games of a small generated world, and of the texts the
// page works out from a few values.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "model/stats/statistics_totals.h"
#include "model/stats/statistics_lines.h"
#include "model/player/player.h"
#include "reports/box_score_texts.h"
#include "report_world.h"
#include "simulation/game/game.h"

namespace {

using report_world::REPORT_WORLD;

// The values of the scoreboard's cells of one side, in order.
std::vector<std::string> inning_cells(const std::string& page, int32_t side) {
    // The page must hold a scoreboard table. The search for its closing tag starts at the opening
    // one, so tables earlier or later on the page don't count.
    const size_t board = page.find("<table class=\"scoreboard\">");
    const size_t end = page.find("</table>", board);
    std::string rows = page.substr(board, end - board);
    std::vector<std::string> lines;
    size_t at = 0;
    // The row is found by counting "<tr" openings: the third is side 0, the visitors, and the
    // fourth is side 1, the home side. A row added above them on the page would shift both.
    for (int32_t row = 0; row < 3 + side; ++row) at = rows.find("<tr", at + 1);
    const size_t row_end = rows.find("</tr>", at);
    const std::string row = rows.substr(at, row_end - at);
    // The group also accepts an empty cell, so an inning without a value still counts as a column.
    // The totals carry another class and stay out.
    std::regex cell("<td class=\"inning\">([^<]*)</td>");
    std::vector<std::string> cells;
    // The iterator points into row, which therefore has to be a named string that outlives the
    // loop. Each captured value is copied into cells.
    for (auto it = std::sregex_iterator(row.begin(), row.end(), cell); it != std::sregex_iterator(); ++it)
        cells.push_back((*it)[1]);
    return cells;
}

TEST(BoxScoreTexts, NotesEventsDecisionsWeatherAndLength) {
    // The first argument gives the letter (1 is "a", 2 is "b") and the third picks the wording: 11
    // reads "pinch hit for", 12 "pinch ran for" and 6 "substituted for".
    EXPECT_EQ("a - J. Smith pinch hit for K. Roe in the 7th", substitution_note_text(1, "J. Smith", 11, "K. Roe", 7));
    EXPECT_EQ("b - J. Smith pinch ran for K. Roe in the 11th", substitution_note_text(2, "J. Smith", 12, "K. Roe", 11));
    // An empty name for the replaced player is printed as it is, which leaves two spaces before
    // "in".
    EXPECT_EQ("c - J. Smith substituted for  in the 2nd", substitution_note_text(3, "J. Smith", 6, "", 2));
    // The single letters end at 26, so note 27 starts again with two letters.
    EXPECT_EQ("aa", box_score_letter(27));

    // The values are the inning, the pitcher, the runners on base and the outs. The two events
    // differ in the last one to cover both "1 out" and "2 outs".
    BOX_SCORE_HIT_EVENT first{3, "K. Roe", 0, 1};
    BOX_SCORE_HIT_EVENT second{8, "L. Poe", 2, 2};
    EXPECT_EQ("3rd Inning off K. Roe, 0 on, 1 out", hit_event_text(first));
    EXPECT_EQ("8th Inning off L. Poe, 2 on, 2 outs", hit_event_text(second));

    // Five flags come first (win, loss, save, hold, blown save), then the five season counts in
    // the same order. A loss with a blown save joins both texts without a space, and the last case
    // shows that counts without a flag print nothing.
    const struct {
        PITCHER_DECISION decision;
        const char* expected;
    } decisions[] = {
        {{true, false, false, false, false, 3, 5, 0, 0, 0}, "W (3-5)"},
        {{false, true, false, false, true, 3, 5, 0, 0, 2}, "L (3-5)BS (2)"},
        {{false, false, true, false, false, 0, 0, 4, 0, 0}, "SV (4)"},
        {{false, false, false, true, false, 0, 0, 0, 6, 0}, "H (6)"},
        {{false, false, false, false, false, 1, 1, 1, 1, 1}, ""},
    };
    for (const auto& d : decisions) EXPECT_EQ(d.expected, pitcher_result_text(d.decision));

    // Sky value 4 reads as snow at 33 degrees and as rain at 34. A wind speed of 0 gives "no
    // wind", and a closed roof leaves out both sky and wind.
    const struct {
        GAME_WEATHER_NOTE weather;
        const char* expected;
    } weathers[] = {
        {{false, 4, 33, 0, 0}, "Snow (33 degrees), no wind"},
        {{false, 4, 34, 0, 0}, "Rain (34 degrees), no wind"},
        {{false, 1, 72, 8, 0}, "Clear skies (72 degrees), wind blowing Out to Left at 8 mph"},
        {{true, 2, 70, 8, 0}, "Roof closed, 70 degrees"},
    };
    for (const auto& w : weathers) EXPECT_EQ(w.expected, weather_text(w.weather));

    // The length is in minutes: 125 is 2 x 60 + 5, and the 5 is padded to "05".
    EXPECT_EQ("2:05", game_length_text(125));
    EXPECT_EQ("1:00", game_length_text(60));
}

// Seeded games of the small world write their pages through the installed maker.
class BoxScorePageTest : public ::testing::Test {
protected:
    // A world that is not ready fails here, and the test body is then not run. Every test gets its
    // own fixture object and so its own world, which keeps changed teams or settings from reaching
    // the next test.
    void SetUp() override { ASSERT_TRUE(world.ready()); }
    REPORT_WORLD world;
};

TEST_F(BoxScorePageTest, AFinishedGameWritesItsScoreboardAndLines) {
    SCHEDULED_GAME* game = world.play_until([](const SCHEDULED_GAME&) { return true; }, 1);
    ASSERT_NE(nullptr, game);
    const std::string page = test_support::read_file(world.box_score_path(*game));
    ASSERT_FALSE(page.empty());
    // The position must be 0: even a blank line ahead of the document type would fail.
    EXPECT_EQ(0u, page.find("<!DOCTYPE html>"));
    EXPECT_NE(std::string::npos, page.find("<meta charset=\"utf-8\">"));
    EXPECT_NE(std::string::npos, page.find("<!--RECAP_START--><!--RECAP_END-->"));
    for (int32_t side = 0; side < 2; ++side) {
        const std::vector<std::string> cells = inning_cells(page, side);
        // One cell per inning is expected on both sides, including a bottom half that was not
        // played. The fatal check also keeps the later call of back() off an empty list.
        ASSERT_EQ(static_cast<size_t>(game->innings), cells.size());
        int32_t runs = 0;
        // "X" marks a half inning that was not played. It has to be sorted out before std::stoi,
        // which throws on text that is not a number.
        for (const std::string& cell : cells) runs += cell == "X" ? 0 : std::stoi(cell);
        EXPECT_EQ(side == 0 ? game->runs0 : game->runs1, runs);
        // The home side skips its last turn only when it is already ahead.
        if (side == 1 && cells.back() == "X") {
            EXPECT_GT(game->runs1, game->runs0);
        }
    }
    EXPECT_NE(std::string::npos, page.find("colspan=\"" + std::to_string(game->innings + 4) + "\""));
    EXPECT_NE(std::string::npos, page.find("BATTING"));
    EXPECT_NE(std::string::npos, page.find("PITCHING"));
    EXPECT_NE(std::string::npos, page.find("Ballpark: "));
    EXPECT_NE(std::string::npos, page.find("Attendance: "));
}

TEST_F(BoxScorePageTest, WritingThePageLeavesTheRostersAsTheyWere) {
    // The rosters are copied by value before the game is played, because the page is written while
    // the game finishes. The later comparison is slot by slot, so a changed order fails as well.
    std::vector<std::vector<int32_t>> before;
    for (int32_t i = 0; i < world.database().teams.get_count(); ++i)
        before.emplace_back(std::begin(world.database().teams.get_as<TEAM>(i)->roster),
                            std::end(world.database().teams.get_as<TEAM>(i)->roster));
    SCHEDULED_GAME* game = world.play_until([](const SCHEDULED_GAME&) { return true; }, 1);
    ASSERT_NE(nullptr, game);
    // Without a written page, unchanged rosters would prove nothing.
    ASSERT_FALSE(test_support::read_file(world.box_score_path(*game)).empty());
    for (int32_t i = 0; i < world.database().teams.get_count(); ++i) {
        const TEAM* team = world.database().teams.get_as<TEAM>(i);
        EXPECT_EQ(before[static_cast<size_t>(i)], std::vector<int32_t>(std::begin(team->roster), std::end(team->roster)));
    }
}

TEST_F(BoxScorePageTest, AGamePlayedWithBoxScoresOffWritesNothing) {
    // The setting has to change before play starts, since the finished game writes its page by
    // itself.
    world.farm.world().save_box_scores_from = 5;
    SCHEDULED_GAME* game = world.play_until([](const SCHEDULED_GAME&) { return true; }, 1);
    ASSERT_NE(nullptr, game);
    EXPECT_TRUE(test_support::read_file(world.box_score_path(*game)).empty());
}

// Only a game whose log was kept links its log page; an All-Star team's logo is its league's and links no
// page of the team, which the report set never writes.
TEST_F(BoxScorePageTest, TheLogAndTheTeamsAreLinkedOnlyWhenTheirPagesAreWritten) {
    std::unique_ptr<GAME> game = world.play_and_keep();
    ASSERT_NE(nullptr, game);
    const int32_t id = game->scheduled_game->game_id;
    const std::string log_link = "<a href=\"../game_logs/log_" + std::to_string(id) + ".html\">Game Log</a>";
    const std::string log_file = std::string(world.database().get_folder(LEAGUE_FOLDER_TXT_LEAGUES)->get_path()) +
                                 "/log_" + std::to_string(id) + ".txt";
    // Removing a file that does not exist is no error, so the test starts without a log whether or
    // not the game left one.
    std::filesystem::remove(log_file);
    std::string page = world.rewrite(*game);
    EXPECT_EQ(std::string::npos, page.find(log_link));
    EXPECT_NE(std::string::npos, page.find(" - Game Log</div>"));
    // fopen creates the file but not its folders, so these come first. The log stays empty: its
    // existence alone turns the plain heading text into a link.
    std::filesystem::create_directories(std::filesystem::path(log_file).parent_path());
    { std::FILE* file = std::fopen(log_file.c_str(), "wb"); ASSERT_NE(nullptr, file); std::fclose(file); }
    page = world.rewrite(*game);
    EXPECT_NE(std::string::npos, page.find(log_link));

    // This is a reference to the world's own team, so the All-Star flag set below is visible to
    // the page writer. It is put back right after the rewrite, before any check.
    TEAM& home = *game->sides[1].team;
    const std::string home_link = "<a href=\"../teams/team_" + std::to_string(home.team_id) + ".html\">";
    // The link is shown to be there for an ordinary team first, so that its absence afterwards can
    // only come from the flag.
    EXPECT_NE(std::string::npos, page.find(home_link));
    home.allstar_team = 1;
    page = world.rewrite(*game);
    home.allstar_team = 0;
    EXPECT_EQ(std::string::npos, page.find(home_link));
    ZIRK_STRING league_logo;
    game->league->get_logo_file_name(league_logo, false);
    EXPECT_NE(std::string::npos, page.find(league_logo.c_str())) << league_logo.c_str();
}

TEST_F(BoxScorePageTest, InningsBeyondTheLineScoreRecapsDomesAndNamesWithMarkup) {
    std::unique_ptr<GAME> game = world.play_and_keep();
    ASSERT_NE(nullptr, game);
    SCHEDULED_GAME& scheduled = *game->scheduled_game;

    // The page takes its column count from the scheduled game: 12 innings and 4 further columns
    // give the colspan of 16.
    scheduled.innings = 12;
    std::string page = world.rewrite(*game);
    EXPECT_NE(std::string::npos, page.find("colspan=\"16\""));
    EXPECT_EQ(12u, inning_cells(page, 0).size());

    // The line score keeps 40 innings: the 41st shows an empty cell, the totals stay.
    scheduled.innings = 41;
    page = world.rewrite(*game);
    std::vector<std::string> cells = inning_cells(page, 0);
    ASSERT_EQ(41u, cells.size());
    EXPECT_EQ("", cells.back());
    EXPECT_NE(std::string::npos, page.find("<td class=\"total\">" + std::to_string(scheduled.runs0) + "</td>"));
    scheduled.innings = 9;

    // A recap typed by a manager is text: its markup is escaped, its line breaks kept.
    game->recap_headline = "Big <b>win</b>";
    game->recap_body = "First line\nSecond <script>x</script> line";
    page = world.rewrite(*game);
    EXPECT_NE(std::string::npos, page.find("<!--RECAP_START--><div class=\"recap_subject\"><!--RECAP_SUBJECT_START-->Big &lt;b&gt;win&lt;/b&gt;"
                                           "<!--RECAP_SUBJECT_END-->"));
    EXPECT_NE(std::string::npos, page.find("First line<BR>Second &lt;script&gt;x&lt;/script&gt; line<!--RECAP_TEXT_END-->"));
    EXPECT_LT(page.find("<!--RECAP_SUBJECT_START-->"), page.find("<!--RECAP_TEXT_START-->"));

    // A dome has no weather line.
    ASSERT_NE(nullptr, game->park);
    // The park belongs to the world, so its type is kept and restored. Type 0 prints the weather
    // line and type 1 leaves it out.
    const int16_t type = game->park->type;
    game->park->type = 0;
    EXPECT_NE(std::string::npos, world.rewrite(*game).find("Weather: "));
    game->park->type = 1;
    EXPECT_EQ(std::string::npos, world.rewrite(*game).find("Weather: "));
    game->park->type = type;

    TEAM& home = *game->sides[1].team;
    // The name is copied, not referenced, because the next line overwrites the original.
    const ZIRK_STRING name = home.name;
    home.name = "A&M <\"x\">";
    page = world.rewrite(*game);
    home.name = name;
    // "A&M" is not part of the escaped "A&amp;M", so this search finds an unescaped use of the
    // name anywhere on the page.
    EXPECT_EQ(std::string::npos, page.find("A&M"));
    EXPECT_NE(std::string::npos, page.find("A&amp;M &lt;&quot;x&quot;&gt;"));
}

TEST_F(BoxScorePageTest, ExtraBaseHitsListTheirEventsAndAFailedPageLeavesNoFile) {
    // The first of the seeded games with a double.
    std::string page;
    // The page starts empty, so at least one game is played. The loop stops at the first page with
    // a double or after 12 games, and the checks below then fail if none had one.
    for (int32_t i = 0; i < 12 && page.find("<b>Doubles: </b>") == std::string::npos; ++i) {
        SCHEDULED_GAME* game = world.play_until([](const SCHEDULED_GAME&) { return true; }, 1);
        ASSERT_NE(nullptr, game);
        page = test_support::read_file(world.box_score_path(*game));
    }
    // Each entry a linked name, the count when above 1 and the season total with the events in parentheses;
    // the entries apart by ", ".
    const std::string event = "[0-9]+(st|nd|rd|th) Inning off [^,<]*, [0-3] on, [0-2] outs?";
    // A batter with two doubles matches as a linked name followed by " 2 (14, 3rd Inning off K.
    // Roe, 0 on, 1 out; 8th Inning off L. Poe, 2 on, 2 outs)": the count, the season total, then
    // the events separated by "; ".
    const std::string entry = "<a href=\"\\.\\./players/player_[0-9]+\\.html\">[^<]+</a>( [2-9])? \\([0-9]+, " + event +
                              "(; " + event + ")*\\)";
    // The closing <br> makes the pattern cover the whole list, so stray text after the last entry
    // fails.
    const std::regex doubles("<b>Doubles: </b>" + entry + "(, " + entry + ")*<br>");
    EXPECT_TRUE(std::regex_search(page, doubles));
    // A game with two batters who doubled: their entries do not run together.
    const std::regex two("<b>Doubles: </b>" + entry + ", " + entry);
    // The search goes on from the page already found and plays no game if that one has two such
    // batters.
    for (int32_t i = 0; i < 40 && !std::regex_search(page, two); ++i) {
        SCHEDULED_GAME* game = world.play_until([](const SCHEDULED_GAME&) { return true; }, 1);
        ASSERT_NE(nullptr, game);
        page = test_support::read_file(world.box_score_path(*game));
    }
    EXPECT_TRUE(std::regex_search(page, two));
    EXPECT_TRUE(std::regex_search(page, doubles));

    std::unique_ptr<GAME> game = world.play_and_keep();
    ASSERT_NE(nullptr, game);
    test_support::TEMP_FOLDER scratch;
    // The target folder is a path that was never created. Writing there must neither create it nor
    // put the page into the custom data folder instead.
    FOLDER missing;
    missing.set_absolute_path(scratch.file("no_such_folder").c_str());
    write_boxscores("game_box_x.html", missing, game.get());
    EXPECT_FALSE(std::filesystem::exists(scratch.file("no_such_folder")));
    FOLDER custom("$MYCUSTDATA");
    EXPECT_FALSE(std::filesystem::exists(std::string(custom.get_path()) + "/game_box_x.html"));
}

TEST_F(BoxScorePageTest, APinchHitterGetsHisLetterAndNote) {
    // The first of the seeded games with a pinch hitter.
    std::string page;
    for (int32_t i = 0; i < 12 && page.find("pinch hit for") == std::string::npos; ++i) {
        SCHEDULED_GAME* game = world.play_until([](const SCHEDULED_GAME&) { return true; }, 1);
        ASSERT_NE(nullptr, game);
        page = test_support::read_file(world.box_score_path(*game));
    }
    // The match keeps positions inside page, so page must not change until the letter has been
    // read from it below.
    std::smatch note;
    ASSERT_TRUE(std::regex_search(page, note, std::regex("([a-z]) - ([A-Z]\\. [^<]+) pinch hit for [A-Z]\\. [^<]+ in the [0-9]+(st|nd|rd|th)<br>")));
    // His batting line is indented under the batter he hit for, with his letter.
    EXPECT_NE(std::string::npos, page.find("&#160;&#160; " + note[1].str() + "-<a href=\"../players/player_"));
}

}  // namespace

namespace {

class LiveGameBoxScores : public BoxScorePageTest {};

// The cells of the pitching line of the player on the page: IP, H, R, ER, BB, K, HR, PI, PS, ERA.
std::vector<std::string> pitching_cells(const std::string& page, const PLAYER& player) {
    // The closing quote makes the whole link address match, not just the start of a longer one.
    const std::string link = std::string("../players/") + player.get_page_file_name() + "\"";
    // Only the pitching tables: their heading row names IP.
    for (size_t table = page.find("<table class=\"lines\">"); table != std::string::npos;
         table = page.find("<table class=\"lines\">", table + 1)) {
        const size_t end = page.find("</table>", table);
        const std::string lines = page.substr(table, end - table);
        // Other tables share the same class, and a pitcher may be linked in one of them too, so a
        // table without the IP heading is passed over.
        if (lines.find("<td>IP</td>") == std::string::npos) continue;
        const size_t at = lines.find(link);
        if (at == std::string::npos) continue;
        // The cut starts at the link, so the heading row and the cells before the name are gone
        // and the first plain cell is IP.
        const std::string row = lines.substr(at, lines.find("</tr>", at) - at);
        std::regex cell("<td>([^<]*)</td>");
        std::vector<std::string> cells;
        for (auto it = std::sregex_iterator(row.begin(), row.end(), cell); it != std::sregex_iterator(); ++it)
            cells.push_back((*it)[1]);
        return cells;
    }
    // A player without a pitching line gives an empty list, which callers catch by requiring 10
    // cells before they index.
    return {};
}

// A day of the eight clubs: every pitcher's innings add up to the outs his side got, and his earned run
// average is 9 x ER / IP of his season, whole; runs given up without an out read INF.
TEST_F(LiveGameBoxScores, ADaysPitchersAddUpToTheOutsAndShowTheirExactEarnedRunAverages) {
    // The digit after the point counts outs, not tenths, so it can only be 0, 1 or 2.
    const std::regex innings("[0-9]+\\.[0-2]");
    const std::regex average("INF|[0-9]+\\.[0-9][0-9]");
    for (int32_t played = 0; played < 4; ++played) {
        std::unique_ptr<GAME> game = world.play_and_keep();
        ASSERT_NE(game, nullptr);
        const SCHEDULED_GAME& scheduled = *game->scheduled_game;
        const std::string page = world.rewrite(*game);
        ASSERT_FALSE(page.empty());
        const std::vector<std::string> home_cells = inning_cells(page, 1);
        ASSERT_FALSE(home_cells.empty());
        const bool home_batted_last = home_cells.back() != "X";
        const bool walk_off = home_batted_last && scheduled.runs1 > scheduled.runs0;
        // The home side fields every top half; the visitors field the bottoms, the last one unless it was not
        // needed or the home side won it before its third out.
        const int32_t outs_wanted[2] = {3 * (scheduled.innings - 1) + (walk_off ? game->outs : home_batted_last ? 3 : 0),
                                        3 * scheduled.innings};
        for (int32_t side = 0; side < GAME_SIDES; ++side) {
            int32_t outs = 0;
            for (const int16_t index : game->sides[side].pitchers_used) {
                const GAME_PLAYER& block = game->players[static_cast<size_t>(index)];
                PLAYER& pitcher = *block.player;
                SCOPED_TRACE(pitcher.get_last_name().c_str());
                // Whole innings and leftover outs are stored apart: 5 and 2 make 17 outs.
                outs += block.pitching.ip * 3 + block.pitching.ipf;
                const std::vector<std::string> cells = pitching_cells(page, pitcher);
                ASSERT_EQ(cells.size(), 10u);
                EXPECT_TRUE(std::regex_match(cells[0], innings)) << cells[0];
                EXPECT_EQ(cells[0], std::to_string(block.pitching.ip) + "." + std::to_string(block.pitching.ipf));
                EXPECT_TRUE(std::regex_match(cells[9], average)) << cells[9];
                // The season is summed first and then read through pitching_stats(), so the order
                // of these two calls matters.
                pitcher.sum_season_pitching_stats(scheduled.league_id, 0, 0, 1, -1);
                const PITCHING_STATS season = pitcher.pitching_stats();
                const int32_t recorded = season.ip * 3 + season.ipf;
                // Without an out the division below has no valid divisor, so the two possible
                // texts are checked directly.
                if (recorded == 0) {
                    EXPECT_EQ(cells[9], season.er > 0 ? "INF" : "0.00");
                } else {
                    char exact[32];
                    // The tiny addition rounds exact halves up: 1 earned run in 24 outs is 9 / 8 =
                    // 1.125, which shows as 1.13 and not 1.12.
                    std::snprintf(exact, sizeof exact, "%.2f", 9.0 * season.er / (recorded / 3.0) + 1e-9);
                    EXPECT_EQ(cells[9], exact);
                }
            }
            EXPECT_EQ(outs, outs_wanted[side]) << "side " << side;
        }
        // The infinite average is checked on the first game only; the other games end their round
        // here.
        if (played > 0) continue;
        // A pitcher whose season holds earned runs and no out: his earned run average is infinite.
        PLAYER& starter = *game->players[static_cast<size_t>(game->sides[0].pitchers_used.front())].player;
        // Each line is copied before it is overwritten. All of them are changed, because a single
        // line that still had outs would make the season's average finite again.
        std::vector<BASIC_PITCHING_STATS> kept;
        for (int32_t i = 0; i < starter.lists().season_pitching_lines.get_count(); ++i) {
            auto* line = static_cast<BASIC_PITCHING_STATS*>(starter.lists().season_pitching_lines.get(i));
            kept.push_back(*line);
            line->ip = 0;
            line->ipf = 0;
            line->er = 3;
        }
        const std::vector<std::string> cells = pitching_cells(world.rewrite(*game), starter);
        ASSERT_EQ(cells.size(), 10u);
        EXPECT_EQ(cells[9], "INF");
        // The copies go back in the order they were taken, so the games that follow in this world
        // work with the real season figures.
        for (int32_t i = 0; i < starter.lists().season_pitching_lines.get_count(); ++i)
            *static_cast<BASIC_PITCHING_STATS*>(starter.lists().season_pitching_lines.get(i)) =
                kept[static_cast<size_t>(i)];
    }
}

}  // namespace
