// Tests of the player header (personal details, status, morale), the statistics row writers and the
// Profile tab.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/stats/statistics_totals.h"
#include "model/world/school.h"
#include "mytools/developer_tools.h"
#include "mytools/enum_stats_texts.h"
#include "pages/player/player_header.h"
#include "pages/player/stat_rows.h"
#include "dialogs/select_file_dialog.h"
#include "player_page_fixture.h"
#include "zirk/folder.h"

namespace {

using player_page_test::PLAYER_PAGE_TEST;

// Adds nothing to the fixture; it gives these tests a suite name of their own. Each test changes
// the fixture's players or world first and opens the page afterwards, because the rows it checks
// belong to the page that was opened last.
class PlayerHeaderTest : public PLAYER_PAGE_TEST {};

// A row is matched as its cell texts joined by "|". "Retired" is therefore a row of one cell, and
// "Status|Retired" a caption with its value; finding one does not prove the other.
TEST_F(PlayerHeaderTest, RetiredPlayerWithoutTeamReadsRetiredTwice) {
    open(*retiree, PLAYER_TAB_PROFILE);
    EXPECT_TRUE(has_row("Retired")) << testing::PrintToString(page_rows());
    EXPECT_TRUE(has_row("Status|Retired"));
    EXPECT_FALSE(has_row_starting("Injury History"));
    EXPECT_FALSE(has_row_starting("Health Status"));
}

TEST_F(PlayerHeaderTest, DisabledListTexts) {
    // The text depends on membership of the club's list as well as on the player's own fields: the
    // batter is put on the list here, while the closer, who is not added, reads "Not on DL" below.
    add_to_roster_slots(home->disabled_list, batter->id);
    struct CASE {
        int32_t days;
        uint8_t sixty;
        const char* text;
    };
    // Zero days left reads "May return" and not "0 day(s) left". The 60-day note appears only in
    // the case that sets the flag.
    const CASE cases[] = {{0, 0, "May return"}, {12, 1, "12 day(s) left (60-day DL)"}, {3, 0, "3 day(s) left"}};
    for (const CASE& test : cases) {
        // The cases write to the same batter, so the last one stays in force: 3 days without the
        // 60-day flag is what the opened page has to show after the loop. Reordering the table
        // would change that row.
        batter->injury_dl_left = static_cast<uint8_t>(test.days);
        batter->is_on_dl60 = test.sixty;
        EXPECT_EQ(disabled_list_text(*batter, home), test.text);
    }
    EXPECT_EQ(disabled_list_text(*closer, home), "Not on DL");
    open(*batter, PLAYER_TAB_PROFILE);
    EXPECT_TRUE(has_row("Disabled List Status|3 day(s) left"));
}

TEST_F(PlayerHeaderTest, RestTextsAndLevels) {
    struct CASE {
        double rest;
        const char* text;
        int32_t level;
    };
    // The percentage is rounded for the text, but the level comes from the unrounded value: 99.6
    // and 100.0 both read "100% - Rested ", with levels 4 and 5. Two wordings can share a level,
    // as 50 and 34 do at level 2. The space at the end belongs to the text.
    const CASE cases[] = {{50.0, "50% - Tired ", 2},          {75.0, "75% - Slightly Tired ", 3},
                          {99.6, "100% - Rested ", 4},        {100.0, "100% - Rested ", 5},
                          {9.0, "9% - Totally Exhausted ", 1}, {34.0, "34% - Exhausted ", 2}};
    for (const CASE& test : cases) {
        SCOPED_TRACE(test.rest);
        const PLAYER_REST_TEXT made = player_rest_text(test.rest);
        EXPECT_EQ(made.text, test.text);
        EXPECT_EQ(made.level, test.level);
    }
    // Level 2, that of a tired player, has a style of its own, while 0 falls back to the plain
    // grid entry.
    EXPECT_STREQ(level_style(2), "GRID_ENTRY_LOW_VALUE");
    EXPECT_STREQ(level_style(0), "GRID_ENTRY");
}

TEST_F(PlayerHeaderTest, MoralePartsAndTheirPictures) {
    // A part of -5 against 10 comes to 50, which selects the undecided picture. The calls after it
    // try a value of 0 and one near the top, 91.
    EXPECT_EQ(morale_part_value(-5, 10), 50);
    EXPECT_STREQ(player_mood_image(morale_part_value(-5, 10)), "PLAYER_MOOD_UNDECIDED");
    EXPECT_STREQ(player_mood_image(0), "PLAYER_MOOD_ANGRY");
    EXPECT_STREQ(player_mood_image(91), "PLAYER_MOOD_GREAT");

    batter->morale_team_performance = -5;
    // The choice between morale and status is kept outside the page and returned by reference, so
    // it can be set before the page is opened and is still there for the next one.
    player_morale_view() = true;
    open(*batter, PLAYER_TAB_PROFILE);
    EXPECT_TRUE(has_row("Morale Details"));
    EXPECT_TRUE(has_row("Normal"));
    EXPECT_FALSE(has_row("Status"));
    ASSERT_NE(details_panel(), nullptr);
    // Cell (17, 0) is filled in the morale view and empty in the status view. The same cell is
    // checked again below, once the morale system is off.
    EXPECT_NE(details_panel()->grid->get_cell(17, 0), nullptr);

    // The morale view is still chosen at this point. Opening a page with the system switched off
    // has to clear that choice as well as show the status, otherwise the flag would remain true
    // with no button to change it.
    db.world->morale_system_enabled = 0;
    open(*batter, PLAYER_TAB_PROFILE);
    EXPECT_FALSE(player_morale_view());
    ASSERT_NE(details_panel(), nullptr);
    EXPECT_EQ(details_panel()->grid->get_cell(17, 0), nullptr);
    EXPECT_TRUE(has_row("Status"));
    std::vector<std::string> captions;
    buttons_under(page()->frame, captions);
    EXPECT_EQ(std::count(captions.begin(), captions.end(), "Show Morale"), 0);
    db.world->morale_system_enabled = 1;
    open(*batter, PLAYER_TAB_PROFILE);
    // The vector is used twice; emptying it keeps the count below to the buttons of the page just
    // opened.
    captions.clear();
    buttons_under(page()->frame, captions);
    // Exactly one button is expected. Its caption offers morale because the earlier page reset the
    // view to the status.
    EXPECT_EQ(std::count(captions.begin(), captions.end(), "Show Morale"), 1);
}

TEST_F(PlayerHeaderTest, PitchCountsOnlyForPitchers) {
    // The counts keep today last: the fifth of the six is yesterday's, the last today's.
    closer->fatigue_pitches[4] = 23;
    closer->fatigue_pitches[5] = 77;
    open(*closer, PLAYER_TAB_PROFILE);
    EXPECT_TRUE(has_row("Pitches Today|77"));
    EXPECT_TRUE(has_row("Pitches Yesterday|23"));
    open(*batter, PLAYER_TAB_PROFILE);
    EXPECT_FALSE(has_row_starting("Pitches Today"));
    // A free agent, who has no club, gets his free agent type in the status and no rest row.
    open(*free_agent, PLAYER_TAB_PROFILE);
    EXPECT_TRUE(has_row_starting("Free Agent Type|"));
    EXPECT_FALSE(has_row_starting("Rest Status"));
}

// A draft prospect's status: his demand (or "Slot"), and while the league negotiates bonuses his school,
// competition and signability; a player not yet declared is listed by the league feeding the draft and his
// age at its draft date.
TEST_F(PlayerHeaderTest, DraftProspectRowsInTheStatus) {
    LEAGUE* college = add_league("Fenwold College", "FCO", 9, 0);
    // The link runs from the feeding league to the league that holds the draft: the college names
    // the major league, not the other way round.
    college->feeding_league_id = static_cast<int16_t>(major->league_id);
    // The year is the second argument of set_date, as the birth date set in the loop below also
    // shows.
    major->draft_date.set_date(6, 2010, 5);
    auto* school = new SCHOOL;
    school->school_id = 1;
    school->name = "Avon State";
    school->city = "Avon";
    school->region = "Westmark";
    db.world->schools.add(school);
    PLAYER& prospect = *free_agent;
    prospect.draft_league_id = major->league_id;
    prospect.bonus_demand = 250000;
    prospect.college = 1;
    prospect.school_id = 1;
    prospect.competition_level = 4;
    // The expected sum comes from the game's own formatter, so it follows the money format in
    // force. It is copied into a string because the table below keeps a bare pointer to the
    // characters; this string must outlive the table.
    const std::string money = db.get_money_string(250000).c_str();
    struct CASE {
        const char* name;
        uint8_t financials, negotiations, declared, projected_round;
        int32_t league, last_league, age;
        const char* demand;  // null: no draft rows
    };
    const int32_t c = college->league_id;
    // Neighbouring cases differ in as little as possible. The first two differ only in the
    // negotiations, which turn the sum into "Slot". The fourth and fifth differ only in age: a
    // current college player is listed at 22 but not at 21. The last two do the same for a player
    // whose last league was the college: listed at 22, no longer at 23.
    const CASE cases[] = {
        {"declared, fixed demands", 1, 0, 1, 3, 0, 0, 22, money.c_str()},
        {"declared, hard to sign", 1, 1, 1, 3, 0, 0, 22, "Slot"},
        {"declared, financial rules off", 0, 1, 1, 3, 0, 0, 22, nullptr},
        {"college player older than the draft age", 1, 1, 0, 1, c, 0, 22, money.c_str()},
        {"college player of the draft age", 1, 1, 0, 1, c, 0, 21, nullptr},
        {"last in college, one year over", 1, 1, 0, 1, 0, c, 22, money.c_str()},
        {"last in college, two years over", 1, 1, 0, 1, 0, c, 23, nullptr},
    };
    // One prospect and one league serve all cases, so every field a case depends on is written
    // again before the page is opened; a field left out would carry over from the case before.
    for (const CASE& test : cases) {
        SCOPED_TRACE(test.name);
        major->rules_financials = test.financials;
        major->advanced_draftee_signing = test.negotiations;
        prospect.draft_eligible = test.declared;
        prospect.projected_draft_round = test.projected_round;
        prospect.league_id = test.league;
        prospect.last_league_id = test.last_league;
        // Born on the first day of the year, the prospect has had his birthday by the draft date,
        // so his age there equals the age of the case: 22 gives 1988, and 2010 - 1988 = 22.
        prospect.date_of_birth.set_date(1, 2010 - test.age, 1);
        open(prospect, PLAYER_TAB_PROFILE);
        if (test.demand == nullptr) {
            EXPECT_FALSE(has_row_starting("Draft Bonus Demand|"));
            // Without draft rows the ordinary free agent row must be back, and the checks for a
            // prospect's rows are skipped.
            EXPECT_TRUE(has_row_starting("Free Agent Type|"));
            continue;
        }
        EXPECT_TRUE(has_row(std::string("Draft Bonus Demand|") + test.demand)) << testing::PrintToString(page_rows());
        // The prospect's rows take the place of the free agent's.
        EXPECT_FALSE(has_row_starting("Free Agent Type|"));
        // The school, competition and signability rows are compared with this flag instead of
        // merely being expected, so each case also proves that they are absent when the league
        // does not negotiate.
        const bool negotiated = test.negotiations != 0;
        EXPECT_EQ(has_row("Eligible from|College"), negotiated);
        EXPECT_EQ(has_row("School|Avon State (Avon, Westmark)"), negotiated);
        EXPECT_EQ(has_row("Competition Level|Good"), negotiated);
        EXPECT_EQ(has_row_starting("Signability for Avon|"), negotiated);
    }
}

// Without face pictures or a photo the details show the skin's default photo, and importing a photo
// says that it cannot be done yet.
TEST_F(PlayerHeaderTest, DefaultPhotoAndThePhotoChooser) {
    open(*batter, PLAYER_TAB_PROFILE);
    ASSERT_NE(details_panel(), nullptr);
    EXPECT_NE(details_panel()->picture, nullptr);
    const std::vector<std::string> items = item_texts(bottom_menu("Pictures"));
    // The whole list is compared, in order, so an additional item such as the developers' "Show
    // info" would fail here.
    EXPECT_EQ(items, (std::vector<std::string>{"Import photo file", "Auto-reload picture", "Baseball Cards"}));
    // The chooser's folders are set to the test's temporary directory before the event that opens
    // the dialog.
    define_chooser_folders(aliases.temp.path());
    report(nullptr, PLAYER_EVENT_IMPORT_PHOTO, 0);
    // The cast yields null when the newest window is of another kind, so the check after it covers
    // both that a dialog opened and that it is the right one.
    auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(chooser, nullptr);
    EXPECT_STREQ(chooser->get_title_label()->get_text(), "Locate photo file");
    wm_close_all_dialogs();
    // The face's information is offered to developers; without a face it says so.
    set_developer_tools_enabled(true);
    open(*batter, PLAYER_TAB_PROFILE);
    // The switch is needed only while the page is being opened. It is turned off at once, before
    // any check, so that it does not stay on for other tests; the menu read afterwards still has
    // the item.
    set_developer_tools_enabled(false);
    const std::vector<std::string> developer_items = item_texts(bottom_menu("Pictures"));
    EXPECT_NE(std::find(developer_items.begin(), developer_items.end(), "Show info"), developer_items.end());
    report(nullptr, PLAYER_EVENT_FACE_INFO, 0);
    EXPECT_TRUE(ui.saw("Info", "File name: default_player_photo.jpg, No face data object"));
}

// Runs a single statistics row writer on a small grid of its own and compares the texts of the
// cells, with no player page opened.
class StatRowsTest : public PLAYER_PAGE_TEST {
protected:
    // The writer receives the row and column by reference and must leave them at the start of the
    // next row, here row 1 and column 0. Only missing cells are skipped: a cell with an empty text
    // still counts, so indexes into the result follow the cells the writer made. If no row was
    // written the result is empty, which is why callers assert the size before they index.
    std::vector<std::string> row_of(const std::function<void(WM_GRID&, int32_t&, int32_t&)>& write) {
        // Twenty columns fit the longest row tested, the batting row with its 20 cells; the other
        // writers leave the rest unused.
        static const int16_t widths[20] = {2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        WM_GRID grid(get_style_set("GRID_BLUE_STATS"), 0, 0, 600, 200, 20, widths, 10, get_style_set("TABLE_SCROLLBAR"));
        int32_t row = 0;
        int32_t column = 0;
        write(grid, row, column);
        EXPECT_EQ(row, 1);
        EXPECT_EQ(column, 0);
        std::vector<std::string> cells;
        if (const WM_GRID_ROW* r = grid.get_row(0))
            for (WM_SCREEN_OBJECT* cell : r->cells)
                if (cell != nullptr) cells.push_back(text_of(cell));
        return cells;
    }
};

TEST_F(StatRowsTest, LabelsTeamsAndNumbers) {
    BATTING_STATS split;
    split.year = 2010;
    // Split 2 becomes "VS. Left" after the year, and level 2 becomes "(AAA)" after the club. Split
    // 1, used for the pitcher below, is the whole season.
    split.split_id = 2;
    split.avg = 0.25;
    split.team_id = farm->team_id;
    split.level_id = 2;
    std::vector<std::string> cells = row_of([&](WM_GRID& g, int32_t& r, int32_t& c) {
        add_batting_stats_row(g, r, c, split, nullptr, true, true);
    });
    ASSERT_EQ(cells.size(), 20u);
    EXPECT_EQ(cells[0], "2010 VS. Left");
    EXPECT_EQ(cells[1], "BRI (AAA)");
    EXPECT_EQ(cells[2], " ");
    // An average loses its leading zero and keeps three decimals: 0.25 reads ".250".
    EXPECT_EQ(cells[14], ".250");
    EXPECT_EQ(cells[18], "-");

    PITCHING_STATS career;
    career.split_id = 1;
    career.r9 = 3.5;
    career.ip = 45;
    // Innings are held as whole innings and a remainder, and shown with the remainder after the
    // point: 45 and 2 read "45.2".
    career.ipf = 2;
    cells = row_of([&](WM_GRID& g, int32_t& r, int32_t& c) {
        add_expanded_pitching_stats_2_row(g, r, c, career, nullptr, false);
    });
    ASSERT_EQ(cells.size(), 16u);
    // No year is set on this line, so the label is the split's name alone.
    EXPECT_EQ(cells[0], "Season");
    EXPECT_EQ(cells[10], "3.50");
    cells = row_of([&](WM_GRID& g, int32_t& r, int32_t& c) { add_pitching_stats_row(g, r, c, career, "TOTAL", true); });
    ASSERT_EQ(cells.size(), 19u);
    // A caption that is passed in replaces the label made from year and split. The club cell is
    // still written, as an empty text, so the figures keep their columns.
    EXPECT_EQ(cells[0], "TOTAL");
    EXPECT_EQ(cells[1], "");
    EXPECT_EQ(cells[8], "45.2");

    FIELDING_STATS fielder;
    fielder.position = 7;
    fielder.year = 2009;
    cells = row_of([&](WM_GRID& g, int32_t& r, int32_t& c) { add_fielding_stats_row(g, r, c, fielder); });
    ASSERT_EQ(cells.size(), 19u);
    EXPECT_EQ(cells[1], "LF");
    // Only a catcher has a value in the last cell. Other positions get a space there, so the row
    // has 19 cells either way.
    EXPECT_EQ(cells[18], " ");
    // A catcher's earned run average keeps its two decimals.
    fielder.position = 2;
    fielder.cera = 3.85;
    cells = row_of([&](WM_GRID& g, int32_t& r, int32_t& c) { add_fielding_stats_row(g, r, c, fielder); });
    ASSERT_EQ(cells.size(), 19u);
    EXPECT_EQ(cells[1], "C");
    EXPECT_EQ(cells[18], "3.85");
    // A fielding line's club carries its level whenever one is set, the majors' too; a line of no club is empty
    // (a batting line of the majors shows the club alone, above).
    struct CLUB_CASE {
        int32_t team_id;
        uint8_t level;
        std::string cell;
    };
    // The text for level 1 is asked of the game, not spelled out. Level 0 leaves the club bare,
    // and with no club the level alone shows nothing.
    for (const CLUB_CASE& c : {CLUB_CASE{home->team_id, 1, "AVO (" + std::string(get_league_level_string(1, false).c_str()) + ")"},
                               CLUB_CASE{farm->team_id, 2, "BRI (AAA)"}, CLUB_CASE{home->team_id, 0, "AVO"},
                               CLUB_CASE{0, 2, ""}}) {
        fielder.team_id = c.team_id;
        fielder.level_id = c.level;
        cells = row_of([&](WM_GRID& g, int32_t& r, int32_t& c2) { add_fielding_stats_row(g, r, c2, fielder); });
        ASSERT_EQ(cells.size(), 19u);
        // A uint8_t would be printed as a character in the failure message; widening it to int
        // prints the number.
        EXPECT_EQ(cells[2], c.cell) << int{c.level};
    }
}

TEST_F(StatRowsTest, PitchingSharesKeepTheirDecimalsAndALevelWithoutClubReadsADash) {
    // Two quality starts and one complete game in three starts, 5 ground balls to 6 fly balls, over clubs of a
    // minor level (no club of its own).
    PITCHING_STATS line;
    line.year = 2010;
    line.split_id = 1;
    line.level_id = 2;
    line.gs = 3;
    line.qs = 2;
    line.cg = 1;
    // Shares are stored as fractions of one: 2 / 3 reads ".667" on the page and ".7" on the game
    // screen, and 1 / 3 reads ".333" and ".3".
    line.qsp = 2.0 / 3.0;
    line.cgp = 1.0 / 3.0;
    // 5 / (5 + 6) is 0.4545. The page shows two decimals and the leading zero, "0.45"; the game
    // screen shows ".5".
    line.gbfbp = 5.0 / 11.0;
    using WRITER = void (*)(WM_GRID&, int32_t&, int32_t&, const PITCHING_STATS&, const char*, bool, bool, bool);
    // The player page's cell and the live game screen's player views' cell.
    struct CASE {
        const char* what;
        // A function pointer does not carry default arguments, so the call in the loop has to pass
        // all eight.
        WRITER writer;
        size_t cell;
        const char* page;
        const char* game_screen;
    } const cases[] = {
        {"quality starts", add_expanded_pitching_stats_row, 5, ".667", ".7"},
        {"complete games", add_expanded_pitching_stats_row, 7, ".333", ".3"},
        {"ground to fly balls", add_expanded_pitching_stats_2_row, 8, "0.45", ".5"},
        {"results' club", add_expanded_pitching_stats_row, 1, "-", "TOT (AAA)"},
        {"rates' club", add_expanded_pitching_stats_2_row, 1, "-", "TOT (AAA)"},
        {"opponents' club", add_opponent_batting_stats_row, 1, "-", "TOT (AAA)"},
    };
    for (const CASE& c : cases)
        for (const bool game_screen : {false, true}) {
            // Each case runs twice, once for each screen, on a new grid every time. Only the last
            // argument changes, so a difference in the text can come from nothing else.
            const std::vector<std::string> cells = row_of(
                [&](WM_GRID& g, int32_t& r, int32_t& col) { c.writer(g, r, col, line, nullptr, true, false, game_screen); });
            // The writers make rows of different lengths, so the check is only that the wanted
            // cell exists before it is read.
            ASSERT_GT(cells.size(), c.cell) << c.what;
            EXPECT_EQ(cells[c.cell], game_screen ? c.game_screen : c.page) << c.what << (game_screen ? " (game screen)" : "");
        }
    // The basic pitching row reads "-" on both.
    const std::vector<std::string> basic =
        row_of([&](WM_GRID& g, int32_t& r, int32_t& col) { add_pitching_stats_row(g, r, col, line, nullptr, true); });
    ASSERT_GT(basic.size(), 1u);
    EXPECT_EQ(basic[1], "-");

    // The game screen's fielding rows: a club's level below the majors only, the catcher's ERA whole.
    FIELDING_STATS catcher;
    catcher.year = 2010;
    catcher.position = 2;
    // The fraction is cut off, not rounded: 3.85 reads "3" on the game screen, where rounding
    // would give "4".
    catcher.cera = 3.85;
    struct FIELDING_CASE {
        int32_t team_id;
        uint8_t level;
        std::string club;
    };
    // The home club at level 1 reads "AVO" here, while the page's version of the same row adds the
    // level's name.
    for (const FIELDING_CASE& c : {FIELDING_CASE{home->team_id, 1, "AVO"}, FIELDING_CASE{farm->team_id, 2, "BRI (AAA)"},
                                   FIELDING_CASE{0, 2, ""}}) {
        catcher.team_id = c.team_id;
        catcher.level_id = c.level;
        const std::vector<std::string> cells =
            row_of([&](WM_GRID& g, int32_t& r, int32_t& col) { add_fielding_stats_row(g, r, col, catcher, true); });
        ASSERT_EQ(cells.size(), 19u);
        EXPECT_EQ(cells[2], c.club) << int{c.level};
        EXPECT_EQ(cells[18], "3");
    }
}

class ProfileTabTest : public PLAYER_PAGE_TEST {};

TEST_F(ProfileTabTest, BatterWithoutLinesThisSeasonShowsThePastBlock) {
    db.world->current_date.set_date(6, 2006, 1);
    major->season_year = 2006;
    // One line for each year, so index 3 below is the line of 2006. Once its year is changed, no
    // line carries 2006 itself.
    for (int32_t year : {2002, 2003, 2005, 2006}) add_batting_line(*batter, year, home->team_id, major->league_id, 1, 1);
    // A line of this season but of another year's form: none of this season.
    for (auto* line : {static_cast<BASIC_BATTING_STATS*>(batter->lists().season_batting_lines.get(3))})
        line->year = 2004;
    open(*batter, PLAYER_TAB_PROFILE);
    EXPECT_TRUE(has_row("No Stats so far this Year"));
    EXPECT_TRUE(has_row_starting("Past 3 yrs.|Team|G"));
    // With 2006 as the current season the block goes back to 2003, the first of its three years;
    // 2002 is one too old and must be missing.
    EXPECT_TRUE(has_row_starting("2003|AVO|10"));
    EXPECT_TRUE(has_row_starting("2005|AVO|10"));
    EXPECT_FALSE(has_row_starting("2002|"));
}

TEST_F(ProfileTabTest, ThisSeasonsSplitsAndMinorLeagueLines) {
    // The last two arguments are level and split: a major league season line, the same club
    // against left-handers, and a season line at level 2 for the farm club.
    add_batting_line(*batter, 2010, home->team_id, major->league_id, 1, 1);
    add_batting_line(*batter, 2010, home->team_id, major->league_id, 1, 2);
    add_batting_line(*batter, 2010, farm->team_id, triple_a->league_id, 2, 1);
    open(*batter, PLAYER_TAB_PROFILE);
    EXPECT_FALSE(has_row("No Stats so far this Year"));
    // The counts must be exactly one, so a line shown twice fails as well as a missing one.
    EXPECT_EQ(count_rows_starting("2010 Season|AVO|"), 1);
    EXPECT_EQ(count_rows_starting("2010 Season|BRI (AAA)|"), 1);
    EXPECT_EQ(count_rows_starting("2010 VS. Left|AVO|"), 1);
}

TEST_F(ProfileTabTest, RatingColumnsByPositionAndScale) {
    // Without the complete scouting system the page shows the true ratings.
    closer->ratings.true_ratings.pitching_ratings_pitches.fastball = 120;
    closer->ratings.true_ratings.pitching_ratings_pitches.slider = 90;
    closer->ratings.true_ratings.pitching_ratings_pitches.knuckleball = 60;
    open(*closer, PLAYER_TAB_PROFILE);
    const std::vector<std::string> rows = page_rows();
    auto at = std::find(rows.begin(), rows.end(), "Pitches|Current|Potential");
    ASSERT_NE(at, rows.end());
    // The heading and the three rows after it must exist before at[1] to at[3] are read.
    ASSERT_GE(rows.end() - at, 4);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the row begins with this text.
    EXPECT_EQ(at[1].rfind("Fastball|", 0), 0u);
    EXPECT_EQ(at[2].rfind("Slider|", 0), 0u);
    EXPECT_EQ(at[3].rfind("Knuckleball|", 0), 0u);
    EXPECT_TRUE(has_row_starting("Infield Range|"));
    EXPECT_TRUE(has_row_starting("Groundball %|"));

    open(*slugger, PLAYER_TAB_PROFILE);
    EXPECT_TRUE(has_row_starting("Outfield Range|"));
    EXPECT_FALSE(has_row_starting("Infield Range|"));

    batter->ratings.true_ratings.batting_ratings_overall.contact = 150;
    // Under scale 0 the contact row has "<>" as its text and not the number 150.
    db.world->actual_ratings_scale = 0;
    open(*batter, PLAYER_TAB_PROFILE);
    EXPECT_TRUE(has_row("Contact|<>")) << testing::PrintToString(page_rows());
}

// The grades are the current manager's league's: picking another league for the projected role leaves them.
TEST_F(ProfileTabTest, GradesStayTheManagersLeaguesWhenTheRoleLeagueChanges) {
    db.world->overall_rating_display = 1;
    // A league whose levels rank every player at its top.
    LEAGUE* other = add_league("Northern League", "NL", 1, 0);
    for (auto& row : other->position_rating_levels)
        for (int16_t& level : row) level = 1;
    // Collects the grade rows of the page as it is at the moment of the call, so the same lambda
    // serves before and after the change of league.
    const auto grades = [] {
        std::vector<std::string> found;
        for (const std::string& row : page_rows())
            if (row.rfind("Overall Rating|", 0) == 0 || row.rfind("Potential Rating|", 0) == 0) found.push_back(row);
        return found;
    };
    open(*closer, PLAYER_TAB_PROFILE);
    const std::vector<std::string> before = grades();
    // Both rows must be present; otherwise the comparison at the end could succeed on two empty
    // lists.
    ASSERT_EQ(before.size(), 2u) << testing::PrintToString(page_rows());
    // The list box is found by the event it reports when changed. Cells may be empty or of other
    // kinds, and the cast gives null for both.
    WM_LIST_BOX* leagues = nullptr;
    std::vector<WM_GRID*> tables;
    grids_under(page()->frame, tables);
    for (WM_GRID* grid : tables)
        for (const WM_GRID_ROW* row : grid->rows)
            for (WM_SCREEN_OBJECT* cell : row->cells)
                if (auto* box = dynamic_cast<WM_LIST_BOX*>(cell); box != nullptr && box->change_user_data == PLAYER_EVENT_ROLE_LEAGUE)
                    leagues = box;
    ASSERT_NE(leagues, nullptr);
    leagues->select_value(other->league_id, true);
    report(leagues, PLAYER_EVENT_ROLE_LEAGUE, 0);
    // Confirms that the page took the new league. Without this, unchanged grades would prove
    // nothing, since the choice might simply have been ignored.
    ASSERT_EQ(page()->league_id, other->league_id);
    page()->request_refresh();
    // The refresh is only requested above; frames have to run before the rows are read again, or
    // the comparison could be made with the old page.
    frame(3);
    EXPECT_EQ(grades(), before);
}

// A skin without the profile row height lays the header out in the row height of its grid style.
TEST_F(ProfileTabTest, SkinWithoutProfileRowHeightUsesTheGridRowHeight) {
    namespace fs = std::filesystem;
    test_support::copy_default_skin(aliases.temp.path());  // the skin's own copy, which this test edits
    const fs::path layout = fs::path(aliases.temp.path()) / "skins" / "fenwold default" / "constants" / "layout.cfg";
    std::string text = test_support::read_file(layout.string());
    const size_t at = text.find("PROFILE_PANEL_ROW_HEIGHT");
    ASSERT_NE(at, std::string::npos);
    // The name is replaced and its value left alone, so the file stays well formed but no longer
    // defines the constant.
    text.replace(at, std::string("PROFILE_PANEL_ROW_HEIGHT").size(), "UNUSED_PROFILE_ROW_CONSTANT");
    ASSERT_TRUE(test_support::write_file(layout.string(), text));
    ASSERT_TRUE(load_skin("fenwold default", true));
    load_wexo_style_sets();
    // A constant that the skin does not define reads as 0, which is the condition this test needs.
    // If the edit had missed, the test would stop here.
    ASSERT_EQ(get_skin_constant("PROFILE_PANEL_ROW_HEIGHT"), 0);

    PLAYER_PAGE& shown = open(*batter, PLAYER_TAB_PROFILE);
    const int32_t row = WM_GRID::get_grid_row_height(get_style_set("GRID_BLUE_LINES_FILL_LINES"));
    // A height of 0 would reduce the expected position to the spacing alone and hide a layout
    // without rows.
    ASSERT_GT(row, 0);
    // The status starts below 18 rows and one panel spacing. With a row of 20 and a spacing of 4,
    // for example, that is 18 * 20 + 4 = 364.
    EXPECT_EQ(shown.status_top, 18 * row + get_style_set("PANEL_FRAME_CENTRE").y_spacing);
    EXPECT_TRUE(has_row("Status"));
    // Every tab that counts its rows by that height still lays out its grids.
    const struct {
        int32_t tab;
        const char* row;
    } tabs[] = {{PLAYER_TAB_CONTRACT, "Roster Status Information"},
                {PLAYER_TAB_SCOUTING, "Pitching Reports"},
                {PLAYER_TAB_RATINGS, "Position Ratings"},
                {PLAYER_TAB_HISTORY, "Awards"}};
    for (const auto& test : tabs) {
        SCOPED_TRACE(test.tab);
        // The edited skin is still loaded, so these tabs are opened without the constant too. The
        // closer is used because one of the expected headings is for pitching reports.
        open(*closer, test.tab);
        EXPECT_TRUE(has_row_starting(test.row)) << testing::PrintToString(page_rows());
    }
}

}  // namespace
