// The league history page on a generated world: the champion of a season and his roster cards, the Hall of
// Fame tables, the milestone watch, the single game record books and their clearing (kept after save and
// load), the evolution log typed into and kept after save and load, the player tables, the report tabs
// and the page's link.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "browser/browser_panel.h"
#include "database/names_database.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "model/league/league.h"
#include "model/league/league_history_note.h"
#include "model/league/league_records.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/stats/record_book.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "pages/league/league_history_page.h"
#include "pages/lists/player_list_panel.h"
#include "../world_page_fixture.h"
#include "wm_date_selector.h"
#include "wm_menu.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_screen_object.h"
#include "wm_script.h"
#include "wm_text_edit.h"
#include "zirk/input_keys.h"
#include "zirk/text_draw.h"

namespace {

// Drives the league history page inside a running program and compares what it shows with data the
// tests put straight into the model. SetUp starts the program, generates a world, makes its top
// league the current one and remembers a second league, whose lines and clubs serve as
// counterexamples. The helpers below add players, statistics lines, awards and records to that
// world. A test then opens a tab, reads the tables' rows or widgets, and opens the tab again after
// changing the model. Where a load follows, objects are looked up again by id, since pointers
// taken before it belong to the earlier world.
class LEAGUE_HISTORY_TEST : public ui_test::WORLD_PAGE_TEST {
protected:
    // The order matters: the world is made in the started program, and the league ids can be read
    // only once the world exists. ASSERT_NO_FATAL_FAILURE is needed because a fatal failure inside
    // a helper leaves only that helper, and SetUp would otherwise carry on without a program or a
    // world.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start_program(WITH_DIALOG_SIZES));
        // The report pages' templates, as the program ships them.
        std::filesystem::copy(test_support::source_folder() + "/data/templates", temp_.file("custom/templates"),
                              std::filesystem::copy_options::recursive);
        ASSERT_NO_FATAL_FAILURE(make_world(small_world_settings("History"), 4101));
        open_frame();
        LEAGUE* top = database_->get_top_league();
        ASSERT_NE(top, nullptr);
        local_user().active_league_id = top->league_id;
        // With several other leagues the last one in the list is kept. The tests need just one
        // league that is not the top league, whichever it is.
        for (int32_t i = 0; i < database_->world->leagues.get_count(); ++i) {
            auto* other = database_->world->leagues.get_as<LEAGUE>(i);
            if (other != nullptr && other != top) other_league_id_ = other->league_id;
        }
        ASSERT_GT(other_league_id_, 0) << "the small world has an affiliated league";
    }
    // GoogleTest runs this even after a fatal failure in SetUp, so it can meet a program that has
    // no world or no second league yet.
    void TearDown() override { stop_program(); }

    // Reads the current league's id afresh on each call, so the result follows a link that changes
    // the current league. The id must name an existing league, because the pointer is dereferenced
    // at once.
    LEAGUE& league() { return *database_->get_league(local_user().active_league_id); }
    int32_t league_id() { return local_user().active_league_id; }

    // Opens the tab for the current league. It checks with EXPECT because ASSERT macros cannot be
    // used in a function that returns a value; callers therefore test the returned pointer
    // themselves. apply_pages comes before shown(), so that the page returned is the new one and
    // not the one it replaces.
    LEAGUE_HISTORY_PAGE* open_history(int32_t tab) {
        EXPECT_TRUE(open_page(LEAGUE_HISTORY_PAGE_ID, tab, 0));
        apply_pages();
        return shown();
    }
    // Null when the main area holds no page or a page of another type, so a wrong page shows up as
    // a failed null check and not as a bad cast.
    static LEAGUE_HISTORY_PAGE* shown() {
        return dynamic_cast<LEAGUE_HISTORY_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
    // The name is set both as pointer and as id, and the two must agree. The player is handed to
    // the database, and no test deletes him. No player id is set here; callers read it after
    // add_player has returned.
    PLAYER* make_player(const char* first, const char* last, uint8_t position) {
        auto* player = new PLAYER;
        player->first_name = add_first_name(*database_, first);
        player->first_name_id = player->first_name->id;
        player->last_name = add_last_name(*database_, last);
        player->last_name_id = player->last_name->id;
        player->position = position;
        player->age = 30;
        database_->add_player(player);
        return player;
    }
    // Adds a season line under split 1 and returns it still in the player's list, so the caller
    // fills in just the figures his case needs. The line is in the list before those figures are
    // set, so they have to be complete before a page is opened.
    static BASIC_BATTING_STATS& add_batting(PLAYER& player, int32_t league, int32_t year) {
        auto* line = new BASIC_BATTING_STATS;
        line->league_id = league;
        line->year = static_cast<int16_t>(year);
        line->split_id = 1;
        player.lists_part().season_batting_lines.add(line);
        return *line;
    }
    // The pitching counterpart of add_batting. Whole innings go into ip and the odd thirds into
    // ipf, which a caller sets on the returned line.
    static BASIC_PITCHING_STATS& add_pitching(PLAYER& player, int32_t league, int32_t year) {
        auto* line = new BASIC_PITCHING_STATS;
        line->league_id = league;
        line->year = static_cast<int16_t>(year);
        line->split_id = 1;
        player.lists_part().season_pitching_lines.add(line);
        return *line;
    }
    static void add_award(PLAYER& player, int32_t league, uint8_t award) {
        auto* entry = new PLAYER_AWARD;
        entry->league_id = league;
        entry->award_id = award;
        player.lists_part().awards.add(entry);
    }
    // The button of that caption anywhere under the object, cards inside grid cells too.
    static WM_BUTTON* deep_button(WM_SCREEN_OBJECT* parent, const std::string& caption) {
        // Grid cells may be empty, so the recursion can arrive here with null; this check lets the
        // loops below pass cells on untested.
        if (parent == nullptr) return nullptr;
        if (auto* found = dynamic_cast<WM_BUTTON*>(parent); found != nullptr && caption == found->get_text()) return found;
        // Cells are searched through the grid's rows, in addition to the children below, as the
        // cards sit in cells. The search goes depth first and stops at the first match, so of two
        // buttons with one caption the earlier is returned.
        if (auto* grid = dynamic_cast<WM_GRID*>(parent))
            for (const WM_GRID_ROW* row : grid->rows)
                for (WM_SCREEN_OBJECT* cell : row->cells)
                    if (WM_BUTTON* found = deep_button(cell, caption)) return found;
        for (WM_SCREEN_OBJECT* child : parent->get_children())
            if (WM_BUTTON* found = deep_button(child, caption)) return found;
        return nullptr;
    }
    // The result points into the caller's vector: it is valid only as long as that vector lives
    // unchanged, so a temporary must not be passed. In return, two results from one vector can be
    // compared to see which row comes first.
    static const std::string* row_with(const std::vector<std::string>& rows, const std::string& text) {
        for (const std::string& row : rows)
            if (row.find(text) != std::string::npos) return &row;
        return nullptr;
    }
    // Sums over all categories and game kinds, so a clearing that missed a single list would still
    // leave the count above zero.
    static int32_t count_entries(const RECORD_BOOK& book) {
        int32_t count = 0;
        for (int32_t c = 0; c < RECORD_BOOK_CATEGORIES; ++c)
            for (int32_t k = 0; k < RECORD_BOOK_GAME_KINDS; ++k) count += book.get_entry_count(c, k);
        return count;
    }
    // The record goes into the regular season list and carries one fixed date, 3 May 2010
    // (set_date takes month, year, day). Records added here therefore differ only by category,
    // player, club and value.
    static void add_record(RECORD_BOOK& book, int32_t category, int32_t player_id, int32_t team_id, int32_t value) {
        auto* entry = new RECORD_ENTRY;
        entry->player_id = player_id;
        entry->team_id = team_id;
        entry->value = static_cast<uint16_t>(value);
        entry->date.set_date(5, 2010, 3);
        book.get_list(category, RECORD_REGULAR_SEASON)->add(entry);
    }

    // A menu without a popup gives an empty list. Rows without a button are skipped, so an index
    // in the result need not be the popup's row number.
    static std::vector<std::string> menu_texts(const WM_MENU& menu) {
        std::vector<std::string> out;
        for (int32_t row = 0; menu.popup != nullptr && row < menu.popup->get_row_count(); ++row)
            if (const WM_BUTTON* item = menu.popup->get_item(row)) out.emplace_back(item->get_text());
        return out;
    }
    // Null when the menu has no popup or no item of that caption; tests check for it before
    // clicking.
    static WM_BUTTON* menu_item(const WM_MENU& menu, const std::string& caption) {
        for (int32_t row = 0; menu.popup != nullptr && row < menu.popup->get_row_count(); ++row) {
            WM_BUTTON* item = menu.popup->get_item(row);
            if (item != nullptr && caption == item->get_text()) return item;
        }
        return nullptr;
    }

    // Stays 0 until SetUp finds a second league; SetUp fails the test if it does not, so test
    // bodies can use it unchecked.
    int32_t other_league_id_ = 0;
};

// Works in stages on one world: no history, then two seasons with a full roster, then a manager,
// then the year menu. The page is opened again after each change of the model. The last part calls
// the position functions directly, without a page.
TEST_F(LEAGUE_HISTORY_TEST, ChampionsShowTheChosenSeasonAndItsRosterAsCards) {
    LEAGUE& top = league();
    const int32_t year = top.season_year;
    // A new league has no season behind it: last season (before the season ends) shows nothing.
    top.league_state = 1;
    LEAGUE_HISTORY_PAGE* page = open_history(HISTORY_TAB_CHAMPIONS);
    ASSERT_NE(page, nullptr);
    // In state 1 the page looks at the season before the current one; further down, state 4 makes
    // it choose the current season.
    EXPECT_EQ(page->champions_year, year - 1);
    EXPECT_EQ(rows_of(page->table), std::vector<std::string>{"No champions yet!"});

    // Seasons two and zero years back have records, the one between has none.
    PTRARRAY clubs;
    // The array is only a means to pick a club. Emptying it leaves the teams themselves alive, as
    // champion is used through the rest of the test.
    top.get_teams(clubs);
    TEAM* champion = clubs.get_as<TEAM>(0);
    clubs.remove_all();
    ASSERT_NE(champion, nullptr);
    // Leaving out the year between shows that the year menu lists recorded seasons and not a plain
    // range: it must offer year and year - 2, the newest first.
    for (int32_t y : {year - 2, year}) {
        auto* record = new LEAGUE_HISTORY(&top);
        record->year = y;
        record->playoffs.winner = champion->team_id;
        top.histories.add(record);
    }
    // The club's own season record supplies the win and loss line, the score, the roster and the
    // manager of the page. pct fits the other figures: 30 wins in 40 games are 0.75, shown as
    // ".750".
    auto* season = new TEAM_HISTORY(champion->team_id);
    season->year = year;
    season->w = 30;
    season->l = 10;
    season->pct = 0.75;
    season->season_score = 88;
    champion->histories().add(season);
    std::vector<PLAYER*> hitters;
    // Ten hitters against fourteen pitchers make the two card columns differ in length, so the row
    // count further down shows that the longer one decides. All hitters get position 7 as their
    // own, which is why a "1B" card can come only from fielding lines.
    for (int32_t i = 0; i < 10; ++i) {
        PLAYER* p = make_player("Hit", ("Hitter" + std::string(1, static_cast<char>('A' + i))).c_str(), 7);
        season->add_final_roster_id(p->id);
        hitters.push_back(p);
    }
    for (int32_t i = 0; i < 14; ++i) {
        PLAYER* p = make_player("Pit", ("Pitcher" + std::string(1, static_cast<char>('A' + i))).c_str(), 1);
        season->add_final_roster_id(p->id);
    }
    // 90 games at first base and 60 in left field make a first baseman's card.
    for (const auto& [position, games] : {std::pair{3, 90}, std::pair{7, 60}}) {
        auto* line = new BASIC_FIELDING_STATS;
        line->year = static_cast<int16_t>(year);
        line->team_id = champion->team_id;
        line->position = static_cast<int16_t>(position);
        line->g = static_cast<int16_t>(games);
        hitters[0]->lists_part().season_fielding_lines.add(line);
    }
    // A great season's figures on the second hitter's card.
    BASIC_BATTING_STATS& season_line = add_batting(*hitters[1], top.league_id, year);
    // The line needs the champion's id as well as the year. Its figures give a four-digit OPS: 230
    // hits with 40 doubles, 8 triples and 62 home runs are 472 total bases, 472 / 650 = .726; (230
    // + 110) / (650 + 110) = .447; together 1.174.
    season_line.team_id = champion->team_id;
    season_line.g = 162;
    season_line.pa = 770;
    season_line.ab = 650;
    season_line.h = 230;
    season_line.d = 40;
    season_line.t = 8;
    season_line.hr = 62;
    season_line.rbi = 155;
    season_line.r = 140;
    season_line.bb = 110;
    top.league_state = 4;
    page = open_history(HISTORY_TAB_CHAMPIONS);
    frame(3);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->champions_year, year);
    ASSERT_NE(page->year_menu, nullptr);
    EXPECT_EQ(menu_texts(*page->year_menu), (std::vector<std::string>{std::to_string(year), std::to_string(year - 2)}));
    // A fatal check, because the lines below index the texts up to 3 and would read past the end
    // of a shorter list.
    ASSERT_EQ(page->champion_texts.size(), 4u);
    EXPECT_EQ(std::string(page->champion_texts[1]->get_text()), std::to_string(year) + "  Winners")
        << "no round is named past the last one";
    EXPECT_EQ(std::string(page->champion_texts[2]->get_text()), "Record: 30 Wins, 10 Losses, .750 PCT");
    EXPECT_EQ(std::string(page->champion_texts[3]->get_text()), "Season Score: 88 out of 100");
    bool trophy = false;
    // The panel has other children too, so the picture is recognised by its type and box.
    // has_pixels is asked as well, because an image object of the right size could stand there
    // with nothing loaded into it.
    for (const WM_SCREEN_OBJECT* child : page->champion_panel->get_children())
        if (const auto* picture = dynamic_cast<const WM_IMAGE*>(child))
            trophy |= picture->width == 300 && picture->height == 400 && picture->image.has_pixels();
    EXPECT_TRUE(trophy) << "the skin's trophy in its 300 x 400 box";
    // No manager: the margin row, then 14 card rows each followed by a spacer.
    ASSERT_NE(page->table, nullptr);
    // That makes 29 rows: the 14 pitchers set the number of card rows, and the hitters fill ten of
    // them.
    EXPECT_EQ(page->table->get_row_count(), 1 + 2 * 14);
    int32_t hitter_cards = 0;
    int32_t pitcher_cards = 0;
    // Starts after the margin row and steps by two to pass over the spacers, so it visits rows 1,
    // 3 and so on to 27. Hitters stand in column 1 and pitchers in column 3.
    for (int32_t row = 1; row < page->table->get_row_count(); row += 2) {
        hitter_cards += page->table->get_cell(row, 1) != nullptr ? 1 : 0;
        pitcher_cards += page->table->get_cell(row, 3) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(hitter_cards, 10);
    EXPECT_EQ(pitcher_cards, 14);
    // Every caption and figure of a card shows whole ("HR" beside a season's "1.174"): each text is no wider
    // than its label, and the card's rows do not scroll (a scroll bar would take their room).
    int32_t texts = 0;
    for (int32_t row = 1; row < page->table->get_row_count(); row += 2) {
        for (const int32_t column : {1, 3}) {
            WM_SCREEN_OBJECT* card = page->table->get_cell(row, column);
            if (card == nullptr) continue;
            for (WM_SCREEN_OBJECT* child : card->get_children()) {
                auto* grid = dynamic_cast<WM_GRID*>(child);
                if (grid == nullptr) continue;
                EXPECT_EQ(grid->get_scrollbar(), nullptr) << row;
                // Row 0 of the card's grid is left out; the rows after it hold the captions and
                // figures, eight to a row. Cells that are not labels are passed over by the cast.
                for (int32_t r = 1; r < grid->get_row_count(); ++r)
                    for (int32_t c = 0; c < 8; ++c)
                        if (auto* text = dynamic_cast<WM_SCRIPT*>(grid->get_cell(r, c))) {
                            // Measured with the label's own font and sizes, so the result can be
                            // compared directly with the label's width.
                            const int32_t width = get_text_width(wm_target(), false, text->font_id, text->font_x_sz,
                                                                 text->font_y_sz, text->get_text());
                            EXPECT_LE(width, text->width) << text->get_text();
                            ++texts;
                        }
            }
        }
    }
    // 24 cards with 16 texts each make 384. Without this count the width checks would pass on a
    // page where the loops found no text at all.
    EXPECT_EQ(texts, 24 * 16);
    // The season's manager has his card above the players', without a scroll bar either.
    COACH* manager = database_->coaches.get_as<COACH>(0);
    ASSERT_NE(manager, nullptr);
    season->manager_id = manager->id;
    page = open_history(HISTORY_TAB_CHAMPIONS);
    ASSERT_NE(page, nullptr);
    frame(3);
    // With a manager the first card row is his, so the players' cards start further down and the
    // row numbers used above no longer hold. The players' buttons are therefore searched by
    // caption from here on.
    WM_SCREEN_OBJECT* manager_card = page->table->get_cell(1, 1);
    ASSERT_NE(manager_card, nullptr);
    EXPECT_NE(deep_button(manager_card, manager->get_full_name(false).c_str()), nullptr);
    for (WM_SCREEN_OBJECT* child : manager_card->get_children())
        if (auto* grid = dynamic_cast<WM_GRID*>(child)) EXPECT_EQ(grid->get_scrollbar(), nullptr);
    EXPECT_NE(deep_button(page->table, "1B Hit HitterA"), nullptr);
    EXPECT_NE(deep_button(page->table, "P Pit PitcherA"), nullptr);

    // The year menu's choice keeps the tab.
    click(*page->year_menu);
    WM_BUTTON* earlier = menu_item(*page->year_menu, std::to_string(year - 2));
    ASSERT_NE(earlier, nullptr);
    click(*earlier);
    apply_pages();
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->tab_item_id, HISTORY_TAB_CHAMPIONS);
    EXPECT_EQ(shown()->champions_year, year - 2);

    // A card's position: the one of most games for that club and year (the first on a tie), else his own;
    // a pitcher's is always "P".
    PLAYER* fielder = make_player("Ty", "Field", 8);
    PLAYER* pitcher = make_player("Al", "Arm", 1);
    // Adds one fielding line. The order of the calls is part of the cases, because a tie is
    // settled by which line comes first in the list.
    const auto line = [](PLAYER& p, int32_t year, int32_t team, int32_t position, int32_t games) {
        auto* l = new BASIC_FIELDING_STATS;
        l->year = static_cast<int16_t>(year);
        l->team_id = team;
        l->position = static_cast<int16_t>(position);
        l->g = static_cast<int16_t>(games);
        p.lists_part().season_fielding_lines.add(l);
    };
    // For 2009 and club 5 the 90 games at position 3 beat the 60 at position 7, so the card says
    // "1B". The 140 games at position 2 are the most of that year, yet they belong to club 6 and
    // must not count.
    line(*fielder, 2009, 5, 3, 90);
    line(*fielder, 2009, 5, 7, 60);
    line(*fielder, 2009, 6, 2, 140);  // another club
    line(*fielder, 2008, 5, 6, 40);
    line(*fielder, 2008, 5, 4, 40);   // a tie: the first line wins
    line(*pitcher, 2009, 5, 3, 100);
    struct CASE {
        PLAYER* player;
        int32_t year;
        const char* text;
    };
    // 2008 has 40 games at position 6 and 40 at position 4, so the first line gives "SS". 2007 has
    // no lines, and the player's own position 8 gives "CF". The pitcher stays "P" in spite of 100
    // games at first base.
    for (const CASE& c : {CASE{fielder, 2009, "1B"}, CASE{fielder, 2008, "SS"}, CASE{fielder, 2007, "CF"},
                          CASE{pitcher, 2009, "P"}})
        EXPECT_STREQ(champion_position_text(champion_card_position(*c.player, c.year, 5)), c.text) << c.year;
}

// Twelve pitchers share the same plain career, and the first three are then changed, each to check
// one column: innings, ERA, and the exclusion of other leagues. A member from the other league and
// a hitter who pitched check who belongs in which table.
TEST_F(LEAGUE_HISTORY_TEST, TheHallOfFameListsThisLeaguesMembersWithTheirCareersAndAwards) {
    const int32_t id = league_id();
    std::vector<PLAYER*> pitchers;
    for (int32_t i = 0; i < 12; ++i) {
        PLAYER* p = make_player("Hof", ("Arm" + std::string(1, static_cast<char>('A' + i))).c_str(), 1);
        p->hall_of_fame = 1;
        p->inducted = 2005;
        p->retired = 1;
        add_pitching(*p, id, 2000).ip = 10;
        pitchers.push_back(p);
    }
    // Added to the 10 innings of 2000 this makes 1234 innings and two thirds, shown as "1234.2":
    // the digit after the point counts thirds.
    BASIC_PITCHING_STATS& long_career = add_pitching(*pitchers[0], id, 2001);
    long_career.ip = 1224;
    long_career.ipf = 2;
    // Changes the line the loop already added instead of adding another, so the career is just
    // this season: one earned run in 18 innings is 9 * 1 / 18, an ERA of 0.50.
    BASIC_PITCHING_STATS& stingy =
        *pitchers[1]->lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(0);
    stingy.ip = 18;
    stingy.er = 1;
    add_pitching(*pitchers[2], other_league_id_, 2001).ip = 500;  // other leagues' lines stay out of the totals
    // Two awards here and one in the other league: the row must end in "|2|0", where counting all
    // leagues would give 3.
    add_award(*pitchers[0], id, 9);
    add_award(*pitchers[0], id, 9);
    add_award(*pitchers[0], other_league_id_, 9);
    // In the Hall of Fame by his flag, but with innings only in the other league, so he must be
    // missing from this league's table.
    PLAYER* elsewhere = make_player("Hof", "Elsewhere", 1);
    elsewhere->hall_of_fame = 1;
    add_pitching(*elsewhere, other_league_id_, 2000).ip = 50;
    PLAYER* hitter = make_player("Hof", "Bat", 3);
    hitter->hall_of_fame = 1;
    hitter->inducted = 2004;
    BASIC_BATTING_STATS& line = add_batting(*hitter, id, 2000);
    line.ab = 1000;
    line.h = 300;
    add_pitching(*hitter, id, 2000).ip = 3;  // a hitter who pitched stays a position player

    LEAGUE_HISTORY_PAGE* page = open_history(HISTORY_TAB_HOF_PITCHERS);
    ASSERT_NE(page, nullptr);
    std::vector<std::string> rows = rows_of(page->table);
    // One heading row, twelve members and the closing count. The fatal size check comes before the
    // rows are looked into.
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(rows.back(), "12 Pitchers inducted");
    EXPECT_EQ(row_with(rows, "Elsewhere"), nullptr);
    EXPECT_EQ(row_with(rows, "Hof Bat"), nullptr);
    const std::string* first = row_with(rows, "Hof ArmA|");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->find("|1234.2|"), std::string::npos) << *first;
    // The inner rfind finds the last bar and the outer one searches from just before it, so the
    // substring holds exactly the last two cells of the row.
    EXPECT_EQ(first->substr(first->rfind("|", first->rfind("|") - 1)), "|2|0") << *first;
    const std::string* second = row_with(rows, "Hof ArmB|");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->find("|0.50|"), std::string::npos) << *second;
    const std::string* third = row_with(rows, "Hof ArmC|");
    ASSERT_NE(third, nullptr);
    EXPECT_NE(third->find("|10.0|"), std::string::npos) << *third;

    page = open_history(HISTORY_TAB_HOF_POSITION_PLAYERS);
    rows = rows_of(page->table);
    // Heading, the one hitter and the count. His 300 hits in 1000 at bats appear as ".300".
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NE(rows[1].find("Hof Bat|2004|"), std::string::npos) << rows[1];
    EXPECT_NE(rows[1].find("|.300|"), std::string::npos) << rows[1];
    EXPECT_EQ(rows[2], "1 Position Players inducted");
}

// Each case becomes a player with a known career total of hits in this league, and the expected
// row is looked up by his name. A null row means he must not appear at all.
TEST_F(LEAGUE_HISTORY_TEST, TheMilestoneWatchListsActivePlayersWithinReachOfTheNextStep) {
    const int32_t id = league_id();
    struct CASE {
        const char* name;
        int32_t hits;
        bool retired;
        const char* row;  // null: not listed
    };
    // The distance to the next step decides: 2999 lacks 1 hit to 3000 and 1900 lacks 100 to 2000,
    // both within 200, while 1700 lacks 300. A total of 1400 shows that no step is watched at
    // 1500, and 3000 that a step already reached is not listed.
    const CASE cases[] = {
        {"Nearly", 2999, false, "|3000 Hits|2999 Hits|1 Hits"},
        {"Exactly", 3000, false, nullptr},
        {"Below", 1400, false, nullptr},
        {"Far", 1700, false, nullptr},
        {"Close", 1900, false, "|2000 Hits|1900 Hits|100 Hits"},
        {"Gone", 2999, true, nullptr},
    };
    for (const CASE& c : cases) {
        PLAYER* p = make_player("Mile", c.name, 3);
        p->retired = c.retired ? 1 : 0;
        // The total is split over two seasons, 2899 + 100 for "Nearly", so it appears only when
        // the seasons are added up. The 400 hits elsewhere would spoil the cases if counted:
        // "Close" would stand at 2300 and drop out.
        add_batting(*p, id, 2005).h = static_cast<int16_t>(c.hits - 100);
        add_batting(*p, id, 2006).h = 100;
        add_batting(*p, other_league_id_, 2004).h = 400;  // not this league's
    }
    LEAGUE_HISTORY_PAGE* page = open_history(HISTORY_TAB_MILESTONE_HITTERS);
    ASSERT_NE(page, nullptr);
    // The rows are kept in one vector to the end of the test, because the order check below
    // compares pointers into it.
    const std::vector<std::string> rows = rows_of(page->table);
    EXPECT_EQ(rows[0], "Milestone Hits... (Players within 200 Hits are listed)");
    EXPECT_EQ(rows[1], "Player|Age|Team|Milestone|Current|Needs");
    for (const CASE& c : cases) {
        const std::string* row = row_with(rows, std::string("Mile ") + c.name + "|");
        if (c.row == nullptr) {
            EXPECT_EQ(row, nullptr) << c.name;
        } else {
            ASSERT_NE(row, nullptr) << c.name;
            EXPECT_NE(row->find(c.row), std::string::npos) << *row;
        }
    }
    // The larger total comes first.
    EXPECT_LT(row_with(rows, "Mile Nearly|"), row_with(rows, "Mile Close|"));
    EXPECT_NE(row_with(rows, "Milestone Stolen Bases"), nullptr);
}

// Puts records into both books of the league, into the book of one of its clubs and into that of a
// club outside it. The clearing has to empty the first three and leave the last alone.
TEST_F(LEAGUE_HISTORY_TEST, RecordBooksRankTiesAndClearingEmptiesEveryBookOfTheLeague) {
    LEAGUE& top = league();
    PTRARRAY clubs;
    top.get_teams(clubs);
    TEAM* club = clubs.get_as<TEAM>(0);
    clubs.remove_all();
    TEAM* other_club = nullptr;
    for (int32_t i = 0; i < database_->teams.get_count(); ++i) {
        auto* team = database_->teams.get_as<TEAM>(i);
        if (team != nullptr && team->league_id == other_league_id_) other_club = team;
    }
    ASSERT_TRUE(club != nullptr && other_club != nullptr);
    PLAYER* star = make_player("Rec", "Star", 3);
    // The values 5, 5, 4 must be ranked 1, 1, 2: equal values share a rank and the next value
    // takes the following number, not 3.
    for (int32_t value : {5, 5, 4}) add_record(top.single_game_records[0], RECORD_HITS, star->id, club->team_id, value);
    add_record(top.single_game_records[1], RECORD_RUNS, star->id, club->team_id, 3);
    add_record(club->record_book, RECORD_HOME_RUNS, star->id, club->team_id, 2);
    add_record(other_club->record_book, RECORD_HOME_RUNS, star->id, other_club->team_id, 2);

    LEAGUE_HISTORY_PAGE* page = open_history(HISTORY_TAB_SINGLE_GAME_RECORDS);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->record_tables.size(), 12u);
    const std::vector<std::string> hits = rows_of(page->record_tables[RECORD_HITS]);
    // Title, column heads and the three records. A category without records keeps just the first
    // two rows, as the at bats table shows below.
    ASSERT_EQ(hits.size(), 5u);
    EXPECT_EQ(hits[0], "Hits");
    EXPECT_EQ(hits[1], "#|Player|Team|Date|H");
    EXPECT_EQ(hits[2].substr(0, 2), "1|");
    EXPECT_EQ(hits[3].substr(0, 2), "1|");
    EXPECT_EQ(hits[4].substr(0, 2), "2|");
    EXPECT_NE(hits[4].find("|4"), std::string::npos);
    EXPECT_EQ(rows_of(page->record_tables[RECORD_AT_BATS]).size(), 2u);

    // A scope without a book (a third sub-league, a club gone) shows the empty tables.
    for (int32_t scope : {2, 999999}) {
        // The link's numbers are league, tab, scope, record type and year, in this order. Scope 2
        // lies past the league's two books and 999999 stands for a club that does not exist; both
        // must lead to empty tables and not to a read outside the books.
        PAGE_LINK link(LEAGUE_HISTORY_PAGE_ID, "");
        for (int32_t value : {league_id(), static_cast<int32_t>(HISTORY_TAB_SINGLE_GAME_RECORDS), scope, 0, 0})
            link.write_int(value);
        ASSERT_TRUE(create_page_from_link(link));
        apply_pages();
        ASSERT_NE(shown(), nullptr);
        ASSERT_EQ(shown()->record_tables.size(), 12u);
        for (const WM_GRID* table : shown()->record_tables) EXPECT_EQ(rows_of(table).size(), 2u) << scope;
    }

    // Opened anew because the page on screen still has the scope without a book.
    page = open_history(HISTORY_TAB_SINGLE_GAME_RECORDS);
    WM_BUTTON* clear = button(page->panel_frame, "Clear Records");
    ASSERT_NE(clear, nullptr);
    // The click only brings up a question, found as the newest visible window. Cancel is tried
    // first: the three records of the first book must still be there before OK is tested.
    click(*clear);
    WM_BUTTON* cancel = button(wm_newest_visible_top_level(), "Cancel");
    ASSERT_NE(cancel, nullptr);
    click(*cancel);
    EXPECT_EQ(count_entries(top.single_game_records[0]), 3);
    click(*button(shown()->panel_frame, "Clear Records"));
    WM_BUTTON* ok = button(wm_newest_visible_top_level(), "OK");
    ASSERT_NE(ok, nullptr);
    click(*ok);
    // Ids are kept instead of pointers, because check runs a second time after the load and has to
    // find the league and the clubs in the database as it then is.
    const int32_t top_id = league_id();
    const int32_t other_club_id = other_club->team_id;
    // Looks at every club in the database: those of the cleared league must have empty books,
    // while the outside club must still have its one record, which would reveal a clearing that
    // went too far.
    const auto check = [&](DATABASE& db) {
        LEAGUE* l = db.get_league(top_id);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(count_entries(l->single_game_records[0]), 0);
        EXPECT_EQ(count_entries(l->single_game_records[1]), 0);
        for (int32_t i = 0; i < db.teams.get_count(); ++i) {
            const auto* team = db.teams.get_as<TEAM>(i);
            if (team == nullptr) continue;
            if (team->league_id == top_id) {
                EXPECT_EQ(count_entries(team->record_book), 0) << team->name.c_str();
            }
            if (team->team_id == other_club_id) {
                EXPECT_EQ(count_entries(team->record_book), 1);
            }
        }
    };
    check(*database_);
    // Saving and loading shows that the cleared state is what was stored. The load must succeed
    // before check looks at the database again.
    ASSERT_TRUE(database_->save_database(false));
    ASSERT_TRUE(database_->load_database(true));
    check(*database_);
}

// A quarter of the page is narrow: with a book long enough for a scroll bar, long names and full dates every
// text of every table still shows whole in its column.
TEST_F(LEAGUE_HISTORY_TEST, RecordTablesShowEveryTextWhole) {
    LEAGUE& top = league();
    PTRARRAY clubs;
    top.get_teams(clubs);
    TEAM* club = clubs.get_as<TEAM>(0);
    clubs.remove_all();
    ASSERT_NE(club, nullptr);
    PLAYER* star = make_player("Maximilian", "Wojciechowski", 3);
    // Four categories get 14 records each, with the values 28 down to 15. All differ, so the ranks
    // run up to 14 and the number column is tested with two digits.
    for (int32_t category : {RECORD_AT_BATS, RECORD_HITS, RECORD_RBI, RECORD_PITCHER_STRIKEOUTS})
        for (int32_t i = 0; i < 14; ++i) add_record(top.single_game_records[0], category, star->id, club->team_id, 28 - i);
    LEAGUE_HISTORY_PAGE* page = open_history(HISTORY_TAB_SINGLE_GAME_RECORDS);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->record_tables.size(), 12u);
    const IMAGE& target = wm_target();
    int32_t checked = 0;
    for (WM_GRID* table : page->record_tables) {
        for (int32_t r = 0; r < table->get_row_count(); ++r) {
            const WM_GRID_ROW* row = table->get_row(r);
            for (size_t c = 0; c < row->cells.size(); ++c) {
                int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                // Empty cells and cells for which the grid gives no position are passed over,
                // since there is no column width to compare with.
                if (row->cells[c] == nullptr || !table->get_cell_position(static_cast<int32_t>(c), r, x1, y1, x2, y2))
                    continue;
                int32_t width = 0;
                std::string text;
                if (const auto* label = dynamic_cast<const WM_SCRIPT*>(row->cells[c])) {
                    text = label->get_text();
                    width = get_text_width(target, false, label->font_id, label->font_x_sz, label->font_y_sz, text.c_str());
                } else if (const auto* link = dynamic_cast<const WM_BUTTON*>(row->cells[c])) {
                    text = link->get_text();
                    // 255 as a font and 0xFFFF as a size stand for the drawing target's defaults.
                    // They are replaced before measuring, as get_text_width is to be given a real
                    // font and real sizes.
                    const int32_t font = link->font_id == 255 ? target.get_default_font_id() : link->font_id;
                    const int32_t fx = link->font_x_size == 0xFFFF ? target.get_default_font_width() : link->font_x_size;
                    const int32_t fy = link->font_y_size == 0xFFFF ? target.get_default_font_height() : link->font_y_size;
                    width = get_text_width(target, false, font, fx, fy, text.c_str());
                }
                if (text.empty()) continue;
                // Both bounds belong to the cell, hence the + 1: from x1 = 10 to x2 = 59 there are
                // 50 pixels.
                EXPECT_LE(width, x2 - x1 + 1) << "\"" << text << "\" in row " << r << ", column " << c;
                ++checked;
            }
        }
    }
    // More than 100 texts must have been measured, so the test cannot pass because cells were
    // skipped or not recognised.
    EXPECT_GT(checked, 4 * 5 * 5);
}

// Follows entries from the page into the league's notes and through a save and load. Dates are set
// relative to the world's current day, so the expected order does not depend on the year the
// generated world starts in.
TEST_F(LEAGUE_HISTORY_TEST, TheEvolutionLogIsEditedInPlaceAndKeptAfterSaveAndLoad) {
    LEAGUE& top = league();
    // Starts from an empty log whatever the world brought along. Each note is taken out of its
    // slot before it is deleted, so the list never holds a pointer to a deleted note; the cast
    // gives delete the right type.
    while (top.history_notes.get_count() > 0) {
        delete static_cast<LEAGUE_HISTORY_NOTE*>(top.history_notes.set_at(0, nullptr));
        top.history_notes.remove_at(0);
    }
    const CALENDAR_DATE today = database_->world->current_date;
    top.add_evolution_entry("Founded", 0, 0);
    top.history_notes.get_as<LEAGUE_HISTORY_NOTE>(0)->date.set_date(today.month, today.year + 1, today.day);
    // Two entries of one later day keep their order in every build.
    for (const char* text : {"Renamed", "Moved"}) {
        top.add_evolution_entry(text, 0, 0);
        // The entry just added is the last in the list at this moment, so its date can be changed
        // there.
        top.history_notes.get_as<LEAGUE_HISTORY_NOTE>(top.history_notes.get_count() - 1)
            ->date.set_date(today.month, today.year + 2, today.day);
    }

    LEAGUE_HISTORY_PAGE* page = open_history(HISTORY_TAB_EVOLUTION);
    ASSERT_NE(page, nullptr);
    click(*button(page->panel_frame, "Add New Entry"));
    apply_pages();
    page = shown();
    ASSERT_NE(page, nullptr);
    // Today's new entry comes before the later one.
    const auto text_at = [&](int32_t row) {
        // The description is in column 1 and row 0 holds the heading, so entries count from 1. A
        // cell without an edit field gives "(none)", which fails the comparison instead of
        // crashing. page is captured by reference, so the lambda reads whichever page it points to
        // at the call.
        const auto* edit = dynamic_cast<const WM_TEXT_EDIT*>(page->table->get_cell(row, 1));
        return edit != nullptr ? std::string(edit->get_text()) : std::string("(none)");
    };
    EXPECT_EQ(text_at(1), "Enter Description...");
    EXPECT_EQ(text_at(2), "Founded");
    EXPECT_EQ(text_at(3), "Renamed");
    EXPECT_EQ(text_at(4), "Moved");
    auto* date = dynamic_cast<DATE_SELECTOR*>(page->table->get_cell(1, 0));
    ASSERT_NE(date, nullptr);
    EXPECT_TRUE(date->get_date().is_same_day(today));
    EXPECT_EQ(date->last_year - date->first_year, 100);

    // Typed over: the text goes into the league at once, an emptied field too.
    auto* edit = dynamic_cast<WM_TEXT_EDIT*>(page->table->get_cell(1, 1));
    ASSERT_NE(edit, nullptr);
    click(*edit);  // the field takes the focus with its whole text selected
    // The backspace removes the whole selected text at once, which makes the emptied field a case
    // of its own before new text is typed.
    harness.window().type_text("\b");
    frame(2);
    EXPECT_STREQ(edit->get_text(), "");
    // The new entry was added last but is note 0 now, so the order by date holds in the league's
    // list and not just on the page.
    EXPECT_STREQ(top.history_notes.get_as<LEAGUE_HISTORY_NOTE>(0)->text.c_str(), "");
    // Typed one character at a time with a frame after each, so each key is handled as a separate
    // change of the field.
    for (const char c : std::string("Expanded to 8 clubs")) {
        harness.window().type_text(std::string(1, c).c_str());
        frame();
    }
    frame(2);
    EXPECT_STREQ(top.history_notes.get_as<LEAGUE_HISTORY_NOTE>(0)->text.c_str(), "Expanded to 8 clubs");
    // An earlier year keeps this entry in front of the others, so index 0 still names it, also
    // after the load.
    date->get_year_list()->select_value(today.year - 3, false);
    frame(2);
    EXPECT_EQ(top.history_notes.get_as<LEAGUE_HISTORY_NOTE>(0)->date.year, today.year - 3);

    const int32_t top_id = league_id();
    ASSERT_TRUE(database_->save_database(false));
    ASSERT_TRUE(database_->load_database(true));
    LEAGUE* loaded = database_->get_league(top_id);
    ASSERT_NE(loaded, nullptr);
    // Founded, Renamed, Moved and the entry added on the page. From here on the league is reached
    // through loaded.
    ASSERT_EQ(loaded->history_notes.get_count(), 4);
    const auto* kept = loaded->history_notes.get_as<LEAGUE_HISTORY_NOTE>(0);
    EXPECT_STREQ(kept->text.c_str(), "Expanded to 8 clubs");
    EXPECT_EQ(kept->date.year, today.year - 3);

    // Deleting every entry leaves the empty row and "Add New Entry" in row 2.
    for (int32_t i = 0; i < 4; ++i) {
        // The page is opened again for each deletion, because the table and its buttons change
        // with the log. The button search then finds a Delete button of an entry that still
        // exists.
        page = open_history(HISTORY_TAB_EVOLUTION);
        click(*button(page->panel_frame, "Delete"));
        apply_pages();
    }
    page = shown();
    EXPECT_EQ(loaded->history_notes.get_count(), 0);
    const std::vector<std::string> rows = rows_of(page->table);
    // The heading, the empty row and the row with the button, whose caption is 13 characters long.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].substr(0, 13), "Add New Entry");
}

// Three players tell the tabs apart: one retired here, one retired in the other league and one
// still active here. Membership is tested instead of exact lists, because the generated world has
// players of its own.
TEST_F(LEAGUE_HISTORY_TEST, ThePlayerTablesAndTheReportTabs) {
    PLAYER* here = make_player("Old", "Here", 3);
    here->retired = 1;
    add_batting(*here, league_id(), 2000).h = 10;
    PLAYER* away = make_player("Old", "Away", 3);
    away->retired = 1;
    add_batting(*away, other_league_id_, 2000).h = 10;
    PLAYER* active = make_player("Now", "Active", 3);
    add_batting(*active, league_id(), 2009).h = 10;
    // Opens the tab and copies the pointers out of the page's list, so the result can still be
    // examined after the next tab has replaced the page. The players belong to the database and
    // outlive the page.
    const auto listed = [&](int32_t tab) {
        LEAGUE_HISTORY_PAGE* page = open_history(tab);
        std::vector<const PLAYER*> players;
        for (int32_t i = 0; page != nullptr && i < page->player_list.get_count(); ++i)
            players.push_back(page->player_list.get_as<PLAYER>(i));
        EXPECT_NE(page->player_list_panel, nullptr);
        return players;
    };
    const auto has = [](const std::vector<const PLAYER*>& list, const PLAYER* p) {
        return std::find(list.begin(), list.end(), p) != list.end();
    };
    // The retired tab goes by the flag alone, so the player of the other league is in it too. The
    // tab of all players goes by this league's statistics, which leaves him out and takes in the
    // active one.
    const std::vector<const PLAYER*> retired = listed(HISTORY_TAB_RETIRED);
    EXPECT_TRUE(has(retired, here) && has(retired, away));
    EXPECT_FALSE(has(retired, active));
    const std::vector<const PLAYER*> all = listed(HISTORY_TAB_ALL_PLAYERS);
    EXPECT_TRUE(has(all, here) && has(all, active));
    EXPECT_FALSE(has(all, away));

    // In this world neither report exists yet, so the panel must be there and say so in its title.
    for (int32_t tab : {static_cast<int32_t>(HISTORY_TAB_HISTORY), static_cast<int32_t>(HISTORY_TAB_SEASON_RECORDS)}) {
        LEAGUE_HISTORY_PAGE* page = open_history(tab);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->report_panel, nullptr) << tab;
        EXPECT_NE(page->report_panel->title().find("is not available yet"), std::string::npos)
            << page->report_panel->title();
        // A report tab is titled by the news network, not by the league.
        EXPECT_EQ(page->main_title, "VIZ News") << tab;
    }
}

// Three links are opened one after the other: a full one that must come back unchanged, a short
// one without a tab and one whose league does not exist.
TEST_F(LEAGUE_HISTORY_TEST, TheLinkKeepsLeagueTabScopeTypeAndYear) {
    PAGE_LINK stored(LEAGUE_HISTORY_PAGE_ID, "");
    for (int32_t value : {other_league_id_, static_cast<int32_t>(HISTORY_TAB_SINGLE_GAME_RECORDS), 1, 3, 2007})
        stored.write_int(value);
    ASSERT_TRUE(create_page_from_link(stored));
    apply_pages();
    LEAGUE_HISTORY_PAGE* page = shown();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(local_user().active_league_id, other_league_id_) << "the link's league becomes current";
    EXPECT_EQ(page->league_id, other_league_id_);
    EXPECT_EQ(page->record_type, 3);
    // Writing the page back and comparing bytes also covers the scope and the year, which are not
    // checked one by one above. Five numbers of four bytes make the 20 bytes.
    PAGE_LINK written(LEAGUE_HISTORY_PAGE_ID, "");
    ASSERT_TRUE(page->write_to_page_link(written));
    EXPECT_EQ(written.bytes, stored.bytes);
    EXPECT_EQ(written.bytes.size(), 20u);

    // The pending notice's short link names no tab: the history itself.
    ASSERT_TRUE(open_page(LEAGUE_HISTORY_PAGE_ID, 0, 0));
    apply_pages();
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->tab_item_id, HISTORY_TAB_HISTORY);

    // A league that does not exist: the top league is shown.
    PAGE_LINK stale(LEAGUE_HISTORY_PAGE_ID, "");
    // The first link left the other league current, so the top league shown here is a real
    // fallback and not merely the league that was current before.
    for (int32_t value : {987654, static_cast<int32_t>(HISTORY_TAB_CHAMPIONS), 0, 0, 0}) stale.write_int(value);
    ASSERT_TRUE(create_page_from_link(stale));
    apply_pages();
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->league_id, database_->get_top_league()->league_id);
}

}  // namespace
