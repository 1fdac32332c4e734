// The coach page on a generated world: its tabs by the user's rights, the profile and the shortlist, the
// rating words and the strategy sliders (moved only by a commissioner, kept after save and load), the
// managerial history and the commissioner's editor with its refusals and the move to another club.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "shipped_face_pictures.h"
#include "dialogs/select_file_dialog.h"
#include "faces/face_generator.h"
#include "framework/dialog_base.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/text_box.h"
#include "model/league/league.h"
#include "model/person/face_parameters.h"
#include "model/person/face_random.h"
#include "model/person/face_styles.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "pages/coach/coach_page.h"
#include "model/world/nation.h"
#include "pages/lists/profile_panel.h"
#include "reports/cards/picture_builder.h"
#include "../world_page_fixture.h"
#include "wm_menu.h"
#include "wm_scrollbar.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/folder.h"
#include "zirk/image.h"
#include "zirk/input_keys.h"

namespace {

// The file chooser's shortcuts and recent folders read the program's, the preferences' and the saved games'
// folders.
void define_chooser_folders(const std::string& root) {
    // Pairs each folder macro with the subfolder of root it is pointed at, so the chooser works
    // inside the test's own folder.
    for (const auto& [alias, name] :
         {std::pair{"$MYAPP", "app"}, std::pair{"$MYPREFDATA", "prefs"}, std::pair{"$SAVEDGAMES", "saved"}}) {
        // A macro that already exists keeps its folder; a second definition here would move it
        // away from what the rest of the program uses.
        if (is_folder_macro_defined(alias)) continue;
        std::filesystem::create_directories(root + "/" + name);
        define_folder_macro(alias, test_support::folder_at(root + "/" + name));
    }
}


// Fixture for the coach page: SetUp builds a world, checks that it has a current human manager
// (ada() returns that manager) and opens the frame the pages are drawn in. The tests act through
// real clicks, keys or page events and then read grids, menus and model objects back. Pages can be
// replaced while frames run, so tests fetch the current one with shown() instead of relying on an
// old pointer.
class COACH_PAGE_TEST : public ui_test::WORLD_PAGE_TEST {
protected:
    void SetUp() override {
        // An ASSERT in a helper returns from that helper alone; the wrapper passes the failure on,
        // so SetUp stops here and does not go on with a half-built world.
        ASSERT_NO_FATAL_FAILURE(start_program(WITH_DIALOG_SIZES));
        ASSERT_NO_FATAL_FAILURE(make_world(small_world_settings("Coaches"), 8401));
        ASSERT_NE(database_->current_human_manager, nullptr);
        open_frame();
    }
    void TearDown() override { stop_program(); }

    HUMAN_MANAGER& ada() { return *database_->current_human_manager; }
    // Gives null when the main area shows a page of another type, which is why callers check the
    // result before they read from it.
    static COACH_PAGE* shown() {
        return dynamic_cast<COACH_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
    // Opening a page is a request that apply_pages carries out, so the page is fetched after both.
    // A refused request is recorded without stopping the test, and the result can then be null or
    // a page shown earlier.
    COACH_PAGE* open_coach(int32_t coach_id, int32_t tab) {
        EXPECT_TRUE(open_page(COACH_PAGE_ID, coach_id, tab));
        apply_pages();
        return shown();
    }
    // The manager of a club other than Ada's.
    COACH* club_manager(int32_t skip_team_id = 0) {
        // Clubs are tried in list order, so repeated calls give the same coach as long as no
        // club's staff changes. Clubs whose manager slot leads to no coach are passed over. A test
        // that needs two managers passes the first one's club as skip_team_id.
        for (int32_t i = 0; i < database_->teams.get_count(); ++i) {
            const auto* team = database_->teams.get_as<TEAM>(i);
            if (team == nullptr || team->team_id == ada().team_id || team->team_id == skip_team_id) continue;
            if (COACH* coach = database_->get_coach(team->staff[TEAM_STAFF_MANAGER])) return coach;
        }
        return nullptr;
    }
    // The panel may hang directly on the frame or inside its centre holder; direct children are
    // searched first, and null means neither place has one.
    static WEXO_PROFILE_PANEL_GRID* details_panel(const COACH_PAGE& page) {
        for (WM_SCREEN_OBJECT* child : page.panel_frame->get_children())
            if (auto* panel = dynamic_cast<WEXO_PROFILE_PANEL_GRID*>(child)) return panel;
        if (page.panel_frame->centre_holder != nullptr)
            for (WM_SCREEN_OBJECT* child : page.panel_frame->centre_holder->get_children())
                if (auto* panel = dynamic_cast<WEXO_PROFILE_PANEL_GRID*>(child)) return panel;
        return nullptr;
    }
    // Matches any part of a row. Rows are the cells' texts joined with "|", so a bar in the
    // searched text pins a cell border: "|2nd|WON Playoffs" needs two neighbouring cells, while
    // "No Team" may stand anywhere.
    static bool has_row(const std::vector<std::string>& rows, const std::string& text) {
        for (const std::string& row : rows)
            if (row.find(text) != std::string::npos) return true;
        return false;
    }
    // The editor's widget that reports the code.
    template <typename WIDGET>
    static WIDGET* field(const COACH_PAGE& page, int32_t code) {
        // Grids that were not built are null and are skipped, so a page without its editor gives
        // null here instead of failing.
        for (WM_GRID* grid : page.editor_grids) {
            if (grid == nullptr) continue;
            for (const WM_GRID_ROW* row : grid->rows)
                for (WM_SCREEN_OBJECT* cell : row->cells) {
                    auto* found = dynamic_cast<WIDGET*>(cell);
                    if (found == nullptr) continue;
                    // A list box is known by its change_value, any other widget by its value.
                    // Comparing value for a list box too would miss the lists that choose() looks
                    // for.
                    const auto* list = dynamic_cast<WM_LIST_BOX*>(cell);
                    if ((list != nullptr ? list->change_value : cell->value) == code) return found;
                }
        }
        return nullptr;
    }
    // Empties the field, types the text a key at a time, and presses ENTER when asked.
    void type_into(int32_t code, const std::string& text, bool enter) {
        // Looks the field up on the page shown now, as an earlier entry may have had the page
        // built again.
        WM_TEXT_EDIT* edit = field<WM_TEXT_EDIT>(*shown(), code);
        ASSERT_NE(edit, nullptr) << code;
        edit->set_text("");
        // The click makes this field the one that receives the keys that follow.
        click(*edit);
        // A frame runs after each key, so the page handles every intermediate text: "201" is seen
        // as 2, then 20, then 201. An empty text sends no key at all and leaves just the emptied
        // field.
        for (const char c : text) {
            harness.window().type_text(std::string(1, c).c_str());
            frame();
        }
        frame(2);
        if (enter) {
            harness.window().tap_key(VK_RETURN);
            frame(3);
        }
    }
    // The whole text in the field at once, then ENTER.
    void enter_text(int32_t code, const std::string& text) {
        WM_TEXT_EDIT* edit = field<WM_TEXT_EDIT>(*shown(), code);
        ASSERT_NE(edit, nullptr) << code;
        // Puts the text in without keystrokes, so the page has no shorter number to store on the
        // way. That matters for a refused value: typed key by key, "70000" would first pass
        // through 7 and 70.
        edit->set_text(text.c_str());
        click(*edit);
        harness.window().tap_key(VK_RETURN);
        frame(3);
    }
    void choose(int32_t code, int32_t value) {
        WM_LIST_BOX* list = field<WM_LIST_BOX>(*shown(), code);
        ASSERT_NE(list, nullptr) << code;
        list->select_value(value, false);
        // The frames let the page handle the choice before the caller looks at the page or makes
        // the next choice.
        frame(3);
    }
};

TEST_F(COACH_PAGE_TEST, AManagerSeesThreeTabsACommissionerFourAndTheProfileShowsTheClub) {
    COACH* coach = club_manager();
    ASSERT_NE(coach, nullptr);
    const TEAM* club = database_->get_team(coach->team_id);
    ASSERT_NE(club, nullptr);

    // The manager has no commissioner rights yet, so this first opening checks the plain manager's
    // view.
    COACH_PAGE* page = open_coach(coach->id, COACH_TAB_RATINGS);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->panel_frame, nullptr);
    EXPECT_EQ(page->panel_frame->tab_count, 3);
    EXPECT_EQ(page->main_title, std::string(coach->get_full_name(true).c_str()));
    WEXO_PROFILE_PANEL_GRID* details = details_panel(*page);
    ASSERT_NE(details, nullptr);
    const std::vector<std::string> rows = rows_of(details->grid);
    EXPECT_TRUE(has_row(rows, coach->get_last_name().c_str()));
    // The club's name is a button whose caption is the full name followed by the league's
    // abbreviation in brackets.
    EXPECT_NE(button(details, std::string(get_full_name(*club, true).c_str()) + " (" +
                                  database_->get_league(club->league_id)->abbr.c_str() + ")"),
              nullptr);
    // Without face pictures no face items: only the photo items and the cards.
    ASSERT_NE(page->picture_menu, nullptr);
    EXPECT_EQ(button(page->picture_menu, "Same picture"), nullptr);

    // A link naming the editor shows the frame without content for a manager.
    page = open_coach(coach->id, COACH_TAB_EDITOR);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->panel_frame, nullptr);
    // The tab asked for is not granted: the frame is there with its three tabs, but the editor's
    // first grid was not built.
    EXPECT_EQ(page->editor_grids[0], nullptr);
    EXPECT_EQ(page->panel_frame->tab_count, 3);

    // The page is opened again after the rights change, because the tabs and the editor are
    // checked on a page built under the new rights.
    ada().set_commissioner_rights(true);
    page = open_coach(coach->id, COACH_TAB_EDITOR);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->panel_frame->tab_count, 4);
    EXPECT_NE(page->editor_grids[0], nullptr);

    // The link brings back coach and tab; a coach without a club reads "No Team".
    PAGE_LINK link;
    // The link is written while the coach still has a club and followed after he has lost it, so
    // the page has to find him by his own id and not through a team.
    link.page_id = COACH_PAGE_ID;
    ASSERT_TRUE(page->write_to_page_link(link));
    coach->make_free_agent();
    ASSERT_TRUE(create_page_from_link(link));
    apply_pages();
    page = shown();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->coach_id, coach->id);
    EXPECT_EQ(page->tab_item_id, COACH_TAB_EDITOR);
    page = open_coach(coach->id, COACH_TAB_RATINGS);
    // Opens another tab for the same coach, now without a club, and reads the details panel of the
    // new page.
    EXPECT_TRUE(has_row(rows_of(details_panel(*page)->grid), "No Team"));
    EXPECT_TRUE(page->coach_picture.get_width() > 0) << "the default photo stands in";
}

TEST_F(COACH_PAGE_TEST, ShortlistAndUnshortlistFromTheBottomBar) {
    COACH* coach = club_manager();
    ASSERT_NE(coach, nullptr);
    COACH_PAGE* page = open_coach(coach->id, COACH_TAB_RATINGS);
    WM_BUTTON* add = button(page->panel_frame, "Shortlist");
    ASSERT_NE(add, nullptr);
    click(*add);
    EXPECT_TRUE(ada().is_coach_shortlisted(coach->id));
    // The click changes the button in the bar, so the page is fetched again and the button is
    // looked up by its new caption.
    WM_BUTTON* remove = button(shown()->panel_frame, "Unshortlist");
    ASSERT_NE(remove, nullptr);
    click(*remove);
    EXPECT_FALSE(ada().is_coach_shortlisted(coach->id));
    // After both clicks the bar is back where it began and offers "Shortlist" once more.
    EXPECT_NE(button(shown()->panel_frame, "Shortlist"), nullptr);
}

TEST_F(COACH_PAGE_TEST, RatingsReadAsAbilityWordsAndAnUnknownFocusAsADash) {
    COACH* coach = club_manager();
    ASSERT_NE(coach, nullptr);
    struct CASE {
        // A pointer to a member lets one table name different ratings; coach->*c.field below reads
        // or writes the one the case picks.
        int16_t COACH::*field;
        int16_t rating;
        int32_t grid;
        const char* row;
    };
    // The cases sit around the edges of the word scale: 179 is still "Outstanding" and 180 already
    // "LEGENDARY", 250 stays at the top word although the editor takes no rating above 200, and 19
    // reads "Unknown". The third value is the ratings grid in which the row must appear.
    const CASE cases[] = {{&COACH::handle_rookies, 179, 0, "Handle Rookies|Outstanding"},
                          {&COACH::teach_hitting, 180, 1, "Teach Hitting|LEGENDARY"},
                          {&COACH::scout_major, 250, 2, "Scout Major Leagues|LEGENDARY"},
                          {&COACH::heal_arms, 19, 3, "Heal Arms|Unknown"}};
    // The ratings are written before the page is opened, so the grids are built from them.
    for (const CASE& c : cases) coach->*c.field = c.rating;
    // 7 has no words of its own and shows as "-"; further down, 4 gives "Highly Favor Tools".
    coach->scout_amateur_preference = 7;
    COACH_PAGE* page = open_coach(coach->id, COACH_TAB_RATINGS);
    ASSERT_NE(page, nullptr);
    for (const CASE& c : cases) {
        ASSERT_NE(page->ratings_grids[c.grid], nullptr);
        EXPECT_TRUE(has_row(rows_of(page->ratings_grids[c.grid]), c.row)) << c.row;
    }
    EXPECT_TRUE(has_row(rows_of(page->ratings_grids[2]), "Projection|-"));
    coach->scout_amateur_preference = 4;
    // The page is opened anew so that the changed preference is read into the grid.
    page = open_coach(coach->id, COACH_TAB_RATINGS);
    EXPECT_TRUE(has_row(rows_of(page->ratings_grids[2]), "Projection|Highly Favor Tools"));
}

TEST_F(COACH_PAGE_TEST, OnlyACommissionerMovesASliderAndTheChangeIsSaved) {
    COACH* coach = club_manager();
    ASSERT_NE(coach, nullptr);
    // The id is kept because the coach is looked up again by it after every change and after the
    // load.
    const int32_t coach_id = coach->id;
    // Starts at 0, so that any push to the right shows as a value above it.
    coach->favor_veterans_to_prospects = 0;
    // Takes the first slider in row order, which the test relies on being the one between veterans
    // and prospects. Null means the grid has none.
    const auto first_slider = [](const COACH_PAGE& page) -> PANEL_SLIDER* {
        for (const WM_GRID_ROW* row : page.strategy_grid->rows)
            for (WM_SCREEN_OBJECT* cell : row->cells)
                if (auto* slider = dynamic_cast<PANEL_SLIDER*>(cell)) return slider;
        return nullptr;
    };
    const auto push_right = [&](PANEL_SLIDER& slider) {
        ASSERT_NE(slider.scroll_bar, nullptr);
        WM_SCROLLBAR& bar = *slider.scroll_bar;
        // Aims 3 pixels inside the bar's right end at half its height: a bar at x 100 with width
        // 120 is clicked at x 217.
        const int32_t x = bar.x + bar.width - 3;
        const int32_t y = bar.y + bar.height / 2;
        for (int32_t i = 0; i < 3; ++i) {
            // The pointer is moved and a frame is run before the click, so the window knows what
            // lies under it. Three rounds make the push large enough to show.
            harness.window().move(x, y);
            frame();
            harness.window().click(x, y);
            frame(3);
        }
    };
    struct CASE {
        bool commissioner;
        bool moves;
    };
    // The order counts: the manager's pass must come first, while the value is still 0. After the
    // commissioner's pass it is above 0, and the check that nothing moved would fail.
    for (const CASE c : {CASE{false, false}, CASE{true, true}}) {
        ada().set_commissioner_rights(c.commissioner);
        COACH_PAGE* page = open_coach(coach_id, COACH_TAB_STRATEGY);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->strategy_grid, nullptr);
        // The empty text between the two bars is the cell of the slider itself.
        EXPECT_TRUE(has_row(rows_of(page->strategy_grid), "Favor Veterans||Favor Prospects"));
        PANEL_SLIDER* slider = first_slider(*page);
        ASSERT_NE(slider, nullptr);
        push_right(*slider);
        const COACH* now = database_->get_coach(coach_id);
        if (c.moves) {
            EXPECT_GT(now->favor_veterans_to_prospects, 0);
        } else {
            EXPECT_EQ(now->favor_veterans_to_prospects, 0);
        }
    }
    // The moved value is copied before saving, and the loaded coach is fetched by id, so the
    // comparison does not lean on an object from before the load.
    const int32_t moved = database_->get_coach(coach_id)->favor_veterans_to_prospects;
    ASSERT_TRUE(database_->save_database(false));
    ASSERT_TRUE(database_->load_database(true));
    EXPECT_EQ(database_->get_coach(coach_id)->favor_veterans_to_prospects, moved);
}

TEST_F(COACH_PAGE_TEST, TheHistoryListsManagedSeasonsWithTotalsAndAwards) {
    COACH* coach = club_manager();
    ASSERT_NE(coach, nullptr);
    const TEAM* club = database_->get_team(coach->team_id);
    ASSERT_NE(club, nullptr);
    // Removes whatever the generated world gave him, so that the rows come from this test's
    // records alone.
    coach->clear_team_histories();
    // A coach who never managed: the headings, a 0-0 total and nothing qualified.
    COACH_PAGE* page = open_coach(coach->id, COACH_TAB_HISTORY);
    ASSERT_NE(page, nullptr);
    std::vector<std::string> rows = rows_of(page->history_grid);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], "Year|Team|Record|AVG|Runs|ERA|Runs allowed|Position|Playoffs");
    // With no games the percentage reads .000; the row is still shown and nothing is divided by
    // zero visibly in its text.
    EXPECT_TRUE(has_row(rows, "TOTAL||0-0, .000 PCT|")) << rows.back();
    EXPECT_TRUE(has_row(rows, "|0 time(s) qualified"));

    // The seasons are placed relative to the world's date, so the last one is the season under way
    // whatever year the world starts in.
    const int32_t this_year = database_->world->current_date.year;
    struct SEASON {
        int32_t year;
        int16_t games, wins, losses;
        double pct, gb;
        uint8_t made, won, award;
    };
    // In a world of 2024 the table covers 2018 to 2021 and 2024 itself; the years between stay
    // empty.
    const int32_t first = this_year - 6;
    // Each season tests something else: no games at all, a losing year with the award, a winning
    // year with a lost playoff run, a title with the award, and a season under way that already
    // has a playoff place.
    const SEASON seasons[] = {{first, 0, 0, 0, 0.0, 0.0, 0, 0, 0},
                              {first + 1, 162, 73, 89, 0.450, 3.5, 0, 0, 1},
                              {first + 2, 162, 89, 73, 0.550, 4.0, 1, 0, 0},
                              {first + 3, 162, 100, 62, 0.617, 0.0, 1, 1, 1},
                              {this_year, 20, 12, 8, 0.600, 0.0, 1, 0, 0}};
    for (const SEASON& s : seasons) {
        // The record goes to the coach's list and is not deleted here.
        auto* record = new TEAM_HISTORY();
        record->year = s.year;
        record->team_id = club->team_id;
        record->league_id = club->league_id;
        record->g = s.games;
        record->w = s.wins;
        record->l = s.losses;
        record->pct = s.pct;
        record->gb = s.gb;
        // Every season ends in second place, so the rows differ in their records, awards and
        // playoff results and all read "2nd".
        record->pos = 2;
        record->made_playoffs = s.made;
        record->won_playoffs = s.won;
        record->manager_of_the_year = s.award;
        // 25 hits in 100 at bats give .250 in each row and in the total. The four seasons with
        // games add up to 40 runs; if the season without games counted too, the total would show
        // 50.
        record->batting.ab = 100;
        record->batting.h = 25;
        record->batting.r = 10;
        coach->team_histories().add(record);
    }
    // The page opened earlier was built without these records, so it is opened again.
    page = open_coach(coach->id, COACH_TAB_HISTORY);
    rows = rows_of(page->history_grid);
    // A season without games gets no row. The year with a bar behind it is searched for, since a
    // bare year could also match the award line.
    EXPECT_FALSE(has_row(rows, std::to_string(first) + "|"));
    // The star marks a year with the award, and the bar right behind it closes the year's cell.
    EXPECT_TRUE(has_row(rows, std::to_string(first + 1) + "*|")) << rows[1];
    EXPECT_TRUE(has_row(rows, "|73-89, .450 PCT, 3.5 GB|.250|10|"));
    // Whole games behind lose their decimals, 4.0 reading "4 GB" while 3.5 keeps its half; 0.0 is
    // shown as "-".
    EXPECT_TRUE(has_row(rows, "|89-73, .550 PCT, 4 GB|"));
    EXPECT_TRUE(has_row(rows, std::to_string(first + 3) + "*|"));
    EXPECT_TRUE(has_row(rows, "|100-62, .617 PCT, - GB|"));
    EXPECT_TRUE(has_row(rows, "|2nd|WON Playoffs"));
    EXPECT_TRUE(has_row(rows, "|2nd|Not qualified"));
    // The season under way has its own row without a star. Its 10 runs are part of the total's 40,
    // yet of the three seasons marked with a playoff place just the two finished ones are counted
    // as qualified.
    EXPECT_TRUE(has_row(rows, std::to_string(this_year) + "|"));
    // The season under way is not counted, though the club holds a place.
    EXPECT_TRUE(has_row(rows, "|.250|40|0.00|0||2 time(s) qualified, won 1")) << rows[rows.size() - 2];
    // The award line is the last row, below the total, and lists the years in the order of the
    // records.
    EXPECT_EQ(rows.back(), "* Won Manager of the Year Award in " + std::to_string(first + 1) + ", " + std::to_string(first + 3));

    struct STYLE_CASE {
        double pct;
        const char* style;
    };
    // Both limits belong to the plain style: .450 and .550 are drawn normally, .449 is red and
    // .551 green.
    for (const STYLE_CASE c : {STYLE_CASE{0.449, "GRID_ENTRY_RED_RIGHT"}, STYLE_CASE{0.450, "GRID_ENTRY_RIGHT"},
                               STYLE_CASE{0.550, "GRID_ENTRY_RIGHT"}, STYLE_CASE{0.551, "GRID_ENTRY_GREEN_RIGHT"}})
        EXPECT_STREQ(coach_history_record_style(c.pct), c.style) << c.pct;
}

TEST_F(COACH_PAGE_TEST, ARetiredCoachsHistoryShowsTheSameWithHisRecordsPutAway) {
    COACH* coach = club_manager();
    ASSERT_NE(coach, nullptr);
    const TEAM* club = database_->get_team(coach->team_id);
    ASSERT_NE(club, nullptr);
    coach->clear_team_histories();
    const int32_t this_year = database_->world->current_date.year;
    // Counts down so that the oldest season is added first. The wins are 100, 90 and 80, and every
    // other figure that uses "back" differs too, so a lost or swapped season would change the
    // rows.
    for (int32_t back = 3; back >= 1; --back) {
        auto* record = new TEAM_HISTORY();
        record->year = this_year - back;
        record->team_id = club->team_id;
        record->league_id = club->league_id;
        record->g = 162;
        record->w = static_cast<int16_t>(70 + 10 * back);
        record->l = static_cast<int16_t>(162 - record->w);
        // For the oldest season 100 / 162 is 0.6173, shown as ".617".
        record->pct = record->w / 162.0;
        record->pos = static_cast<int16_t>(back);
        record->made_playoffs = back == 3 ? 1 : 0;
        record->batting.ab = 5500;
        record->batting.h = static_cast<int32_t>(1400 + back);
        record->batting.r = 700 + back;
        record->pitching.r = 650 + back;
        coach->team_histories().add(record);
    }
    // He retires before the first look, so both listings are of a retired coach and differ just in
    // where his records are kept.
    coach->retire();
    COACH_PAGE* page = open_coach(coach->id, COACH_TAB_HISTORY);
    ASSERT_NE(page, nullptr);
    const std::vector<std::string> in_memory = rows_of(page->history_grid);
    // Makes sure the first listing holds real seasons; two listings without them would also
    // compare equal.
    ASSERT_TRUE(has_row(in_memory, "|100-62, .617 PCT"));

    // Ending the day puts the retired coach's records away. The check after it proves that this
    // happened; otherwise the last comparison would read the same records twice.
    database_->settle_day_end();
    ASSERT_TRUE(coach->has_put_away_team_histories());
    // Opened again so that the rows are built from the records put away and not left over from
    // before.
    page = open_coach(coach->id, COACH_TAB_HISTORY);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(rows_of(page->history_grid), in_memory);
}

TEST_F(COACH_PAGE_TEST, TheEditorStoresFieldsAndRefusesWhatIsNoNumber) {
    COACH* coach = club_manager();
    ASSERT_NE(coach, nullptr);
    const int32_t coach_id = coach->id;
    ada().set_commissioner_rights(true);
    COACH_PAGE* page = open_coach(coach_id, COACH_TAB_EDITOR);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->editor_grids[1], nullptr);

    // Each change counts: 2, 20, then 201 is above the range and the rating stays 20.
    type_into(COACH_FIELD_HANDLE_ROOKIES, "201", false);
    EXPECT_EQ(coach->handle_rookies, 20);
    // Typed without ENTER, so the rating is stored as the text changes; 200 is the highest value
    // the field takes.
    type_into(COACH_FIELD_HANDLE_ROOKIES, "200", false);
    EXPECT_EQ(coach->handle_rookies, 200);
    struct REFUSAL {
        int32_t code;
        const char* text;
    };
    const int16_t height = coach->height;
    // The refusals cover text that is no number, a 0 below the rating's range, and a height of
    // 70000, which does not fit the 16-bit field (at most 32767).
    for (const REFUSAL r : {REFUSAL{COACH_FIELD_TEACH_HITTING, "abc"}, REFUSAL{COACH_FIELD_TEACH_HITTING, "0"},
                            REFUSAL{COACH_FIELD_HEIGHT, "x"}, REFUSAL{COACH_FIELD_HEIGHT, "70000"}}) {
        // Both values are checked in every pass, so a refused entry in one field is also shown not
        // to touch the other.
        const int16_t teach = coach->teach_hitting;
        // The recorded boxes are emptied first, so the "Error" box found below must come from this
        // entry.
        ui_.boxes.clear();
        enter_text(r.code, r.text);
        EXPECT_EQ(coach->teach_hitting, teach) << r.text;
        EXPECT_EQ(coach->height, height) << r.text;
        ASSERT_FALSE(ui_.boxes.empty()) << r.text;
        EXPECT_EQ(ui_.boxes.back().title, "Error");
    }
    type_into(COACH_FIELD_HEIGHT, "190", false);
    EXPECT_EQ(coach->height, 190);

    // Names on ENTER: an empty first name is kept, an empty nickname removed.
    const std::string first = coach->get_first_name().c_str();
    type_into(COACH_FIELD_FIRST_NAME, "", true);
    EXPECT_EQ(std::string(coach->get_first_name().c_str()), first);
    type_into(COACH_FIELD_NICK_NAME, "Ace", true);
    EXPECT_EQ(std::string(coach->get_nick_name().c_str()), "Ace");
    type_into(COACH_FIELD_NICK_NAME, "", true);
    EXPECT_EQ(std::string(coach->get_nick_name().c_str()), "");

    // The reload shows that the editor wrote to the coach's saved data; the pointer is set again
    // by id before anything is read through it.
    ASSERT_TRUE(database_->save_database(false));
    ASSERT_TRUE(database_->load_database(true));
    coach = database_->get_coach(coach_id);
    EXPECT_EQ(coach->handle_rookies, 200);
    EXPECT_EQ(coach->height, 190);
}

TEST_F(COACH_PAGE_TEST, TheEditorMovesACoachAndShowsPayOnlyWithFinancialRules) {
    COACH* coach = club_manager();
    ASSERT_NE(coach, nullptr);
    // Skips the coach's own club, so that "other" manages a different one and has a job to lose.
    COACH* other = club_manager(coach->team_id);
    ASSERT_NE(other, nullptr);
    TEAM* other_club = database_->get_team(other->team_id);
    ASSERT_NE(other_club, nullptr);
    LEAGUE* league = database_->get_league(coach->league_id);
    ASSERT_NE(league, nullptr);
    ada().set_commissioner_rights(true);

    struct PAY_CASE {
        uint8_t financials;
        bool shows_pay;
    };
    // The league's rule is changed before the page is opened, and each pass opens it anew, because
    // the salary rows are decided when the editor is built.
    for (const PAY_CASE c : {PAY_CASE{0, false}, PAY_CASE{1, true}}) {
        league->rules_financials = c.financials;
        COACH_PAGE* page = open_coach(coach->id, COACH_TAB_EDITOR);
        EXPECT_EQ(has_row(rows_of(page->editor_grids[0]), "Salary Data"), c.shows_pay) << int(c.financials);
    }

    // The salaries: typed money counts its whole dollars, and after Return reads as money.
    league->rules_financials = 1;
    open_coach(coach->id, COACH_TAB_EDITOR);
    // The dollar sign and the commas are accepted and the cents dropped, so 800000 is stored.
    // After ENTER the field is read again and shows the stored amount, not the typed text.
    type_into(COACH_FIELD_SALARY, "$800,000.50", true);
    EXPECT_EQ(coach->contract_salary, 800000);
    EXPECT_STREQ(field<WM_TEXT_EDIT>(*shown(), COACH_FIELD_SALARY)->get_text(), "$800,000");
    // Bare digits are put into the same money form once ENTER is pressed.
    type_into(COACH_FIELD_EXTENSION_SALARY, "9900000", true);
    EXPECT_EQ(coach->contract_extension_salary, 9900000);
    EXPECT_STREQ(field<WM_TEXT_EDIT>(*shown(), COACH_FIELD_EXTENSION_SALARY)->get_text(), "$9,900,000");

    // Taking the other club's manager job frees its manager.
    COACH_PAGE* page = open_coach(coach->id, COACH_TAB_EDITOR);
    // The choices go from the league to its club to the job. Each one runs frames and looks its
    // list up on the page then shown, so a list filled by the previous choice is the one used.
    choose(COACH_EVENT_MOVE_LEAGUE, other_club->league_id);
    choose(COACH_EVENT_MOVE_TEAM, other_club->team_id);
    // The job list is given STAFF_SLOT_MANAGER, while the club's staff array is indexed with
    // TEAM_STAFF_MANAGER; the two belong to different places and should not be exchanged.
    choose(COACH_EVENT_MOVE_JOB, STAFF_SLOT_MANAGER);
    page = shown();
    WM_BUTTON* apply = button(page->panel_frame, "Apply");
    ASSERT_NE(apply, nullptr);
    click(*apply);
    // A move has two sides that must agree: the coach names the club, and the club's manager slot
    // names the coach. The manager who was pushed out must have no club and be marked as a free
    // agent.
    EXPECT_EQ(coach->team_id, other_club->team_id);
    EXPECT_EQ(other_club->staff[TEAM_STAFF_MANAGER], coach->id);
    EXPECT_EQ(other->team_id, 0);
    EXPECT_EQ(other->free_agent, 1);

    // "None (Free Agent)" makes him a free agent.
    choose(COACH_EVENT_MOVE_TEAM, 0);
    // Value 0 in the club list stands for no club. Applying it has to clear the club's slot as
    // well, which the last check covers.
    click(*button(shown()->panel_frame, "Apply"));
    EXPECT_EQ(coach->team_id, 0);
    EXPECT_EQ(coach->free_agent, 1);
    EXPECT_NE(other_club->staff[TEAM_STAFF_MANAGER], coach->id);
}

// The texts of a menu's items (sub-menus included), in order.
std::vector<std::string> menu_texts(const WM_MENU& menu) {
    std::vector<std::string> texts;
    // A menu without a popup gives an empty list.
    for (int32_t row = 0; menu.popup != nullptr && row < menu.popup->get_row_count(); ++row) {
        WM_SCREEN_OBJECT* cell = menu.popup->item_grid->get_cell(row, 0);
        // A sub-menu adds its own caption and is not gone into; to read its entries, pass the
        // sub-menu itself to this function. Cells that are neither menus nor buttons are left out.
        if (const auto* sub = dynamic_cast<const WM_MENU*>(cell)) texts.emplace_back(sub->get_text());
        else if (const auto* item = dynamic_cast<const WM_BUTTON*>(cell)) texts.emplace_back(item->get_text());
    }
    return texts;
}

// The menu's item of that text, or null.
WM_BUTTON* menu_item(const WM_MENU& menu, const std::string& text) {
    for (int32_t row = 0; menu.popup != nullptr && row < menu.popup->get_row_count(); ++row) {
        auto* item = dynamic_cast<WM_BUTTON*>(menu.popup->item_grid->get_cell(row, 0));
        // The whole caption must match, so "Baseball Cards" does not find "Baseball Cards (3)".
        if (item != nullptr && text == item->get_text()) return item;
    }
    return nullptr;
}

TEST_F(COACH_PAGE_TEST, ThePictureMenuDrawsTheCoachsFaceAndAsksBeforeReplacingAPhoto) {
    // A named object, so that the face pictures stay available until the test ends.
    const test_support::SHIPPED_FACE_PICTURES faces;
    ASSERT_TRUE(faces.started()) << faces.message();
    // A fixed seed makes the random faces the same in every run.
    face_random_source().seed(11);
    COACH* coach = club_manager();
    ASSERT_NE(coach, nullptr);
    COACH_PAGE* page = open_coach(coach->id, COACH_TAB_RATINGS);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->picture_menu, nullptr);
    const auto has = [](const std::vector<std::string>& items, const char* text) {
        return std::find(items.begin(), items.end(), text) != items.end();
    };
    std::vector<std::string> items = menu_texts(*page->picture_menu);
    for (const char* text : {"Same picture", "New fictional picture", "Import PhotoFit (FaceGen) file", "Change beard",
                             "Change hair color", "Set facial type", "Baseball Cards"})
        EXPECT_TRUE(has(items, text)) << text;
    // The beard sub-menu offers the generator's styles by their names.
    std::vector<std::string> beards = {"No beard"};
    // The expected list is built from the loaded styles, leaving out those without a name. The
    // size check after it makes sure at least one real style is compared besides "No beard".
    for (const FACE_BEARD& style : gs_face_styles.beards)
        if (!style.name.empty()) beards.push_back(style.name);
    ASSERT_GT(beards.size(), 1u);
    const WM_MENU* beard_menu = nullptr;
    // Finds the sub-menu by its caption so that its entries can be read on their own.
    for (int32_t row = 0; page->picture_menu->popup != nullptr && row < page->picture_menu->popup->get_row_count(); ++row)
        if (const auto* sub = dynamic_cast<const WM_MENU*>(page->picture_menu->popup->item_grid->get_cell(row, 0));
            sub != nullptr && sub->get_text() == std::string("Change beard"))
            beard_menu = sub;
    ASSERT_NE(beard_menu, nullptr);
    EXPECT_EQ(menu_texts(*beard_menu), beards);

    // Each entry draws the face again; the sub-menus' items give their values.
    FOLDER& images = *database_->get_images_folder();
    const std::string file = coach->get_picture_file_name(true).c_str();
    // The event is handed straight to the page. In this test the answer is 5 where a face is
    // drawn, 4 for an answer to the question box, and 0 where a box is opened or the value is
    // refused.
    EXPECT_EQ(page->handle_page(nullptr, COACH_EVENT_PICTURE_NEW, 0), 5);
    ASSERT_NE(coach->face, nullptr);
    EXPECT_TRUE(images.file_exists(file.c_str()));
    EXPECT_EQ(coach->picture_state_known, 2);
    // A copy of the first face's parameters: "Same picture" must leave them equal, and a new
    // facial type must change them.
    const std::vector<uint8_t> face = coach->face->parameters;
    EXPECT_EQ(page->handle_page(nullptr, COACH_EVENT_PICTURE_SAME, 0), 5);
    EXPECT_EQ(coach->face->parameters, face);
    EXPECT_EQ(page->handle_page(nullptr, COACH_EVENT_PICTURE_BEARD, 2), 5);
    EXPECT_EQ(coach->face->beard, 2);
    EXPECT_EQ(page->handle_page(nullptr, COACH_EVENT_PICTURE_HAIR, 4), 5);
    EXPECT_EQ(coach->face->hair_color, 4);
    EXPECT_EQ(page->handle_page(nullptr, COACH_EVENT_PICTURE_FACIAL_TYPE, 3), 5);
    EXPECT_EQ(coach->facial_type, 3);
    EXPECT_NE(coach->face->parameters, face) << "a new face of the type";
    EXPECT_EQ(page->handle_page(nullptr, COACH_EVENT_PICTURE_HAIR, 9), 0) << "no such colour";
    frame(2);

    // The editor's "Facial Type" draws his picture anew at once; the type he has draws nothing.
    ada().set_commissioner_rights(true);
    open_coach(coach->id, COACH_TAB_EDITOR);
    // With the picture file gone, its return is the proof that a face was drawn. Type 3, which he
    // already has, leaves it missing; type 5 writes it again.
    ASSERT_TRUE(images.delete_file(file.c_str()));
    choose(COACH_FIELD_FACIAL_TYPE, 3);
    EXPECT_FALSE(images.file_exists(file.c_str())) << "the type he has";
    choose(COACH_FIELD_FACIAL_TYPE, 5);
    EXPECT_EQ(coach->facial_type, 5);
    ASSERT_NE(coach->face, nullptr);
    EXPECT_TRUE(images.file_exists(file.c_str())) << "a new face of the new type";

    // Over an imported photo: no same picture and no sub-menus; a new face asks first.
    coach->stat_flags = 3;
    coach->picture_state_known = 2;
    // The menu is built for the state the coach has when the page opens, hence the new page.
    page = open_coach(coach->id, COACH_TAB_RATINGS);
    ASSERT_NE(page, nullptr);
    items = menu_texts(*page->picture_menu);
    EXPECT_FALSE(has(items, "Same picture"));
    EXPECT_FALSE(has(items, "Change beard"));
    EXPECT_TRUE(has(items, "New fictional picture"));
    const std::vector<uint8_t> kept = coach->face->parameters;
    // The page asks instead of drawing, so the face must still be the kept one until the question
    // is answered.
    EXPECT_EQ(page->handle_page(nullptr, COACH_EVENT_PICTURE_NEW, 0), 0);
    frame(2);
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->get_text_box(), nullptr);
    EXPECT_EQ(std::string(box->get_text_box()->get_text()), "Do you really want to overwrite the current picture?");
    // Both answers are sent as events in place of clicks on the box: keeping leaves source and
    // face alone, overwriting draws and changes the source.
    EXPECT_EQ(page->handle_page(nullptr, COACH_EVENT_PICTURE_KEEP, 0), 4);
    EXPECT_EQ(coach->stat_flags, 3);
    EXPECT_EQ(coach->face->parameters, kept);
    EXPECT_EQ(page->handle_page(nullptr, COACH_EVENT_PICTURE_OVERWRITE, 0), 4);
    EXPECT_EQ(coach->stat_flags, 1);
    EXPECT_TRUE(images.file_exists(file.c_str()));
    EXPECT_TRUE(page->picture_loaded);
    // The answers did not come from the box's own buttons, so any box still open is closed here.
    wm_close_all_dialogs();
}

TEST_F(COACH_PAGE_TEST, TheCardsItemCountsTheCardsAndIsOffWhereTheWorldSaysSo) {
    COACH* coach = club_manager();
    ASSERT_NE(coach, nullptr);
    WORLD& world = *database_->world;
    struct CASE {
        uint16_t cards;
        uint8_t cards_enabled;
        uint8_t online;
        uint8_t picture_mode;
        const char* caption;
        bool enabled;
    };
    // No cards gives the bare caption, otherwise the count follows in brackets. Cards switched off
    // for the database disable the item but keep the count. In online mode a manager may use it
    // when the picture mode is 2 and not when it is 0.
    const CASE cases[] = {
        {0, 1, 0, 0, "Baseball Cards", true},
        {3, 1, 0, 0, "Baseball Cards (3)", true},
        {1, 0, 0, 0, "Baseball Cards (1)", false},
        // Online, a manager without commissioner rights: only over a fixed picture.
        {3, 1, 1, 0, "Baseball Cards (3)", false},
        {3, 1, 1, 2, "Baseball Cards (3)", true},
    };
    for (const CASE& c : cases) {
        set_bb_card_count(1, coach->id, c.cards);
        database_->cards_enabled = c.cards_enabled;
        world.online_league_mode = c.online;
        COACH_PAGE* page = open_coach(coach->id, COACH_TAB_RATINGS);
        ASSERT_NE(page, nullptr);
        // Set once the page is open and followed by a refresh, so the menu is built from the
        // case's value and not from what opening the page may have put there.
        coach->picture_state_known = c.picture_mode;
        page->request_refresh();
        frame(3);
        page = shown();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->picture_menu, nullptr);
        WM_BUTTON* cards = menu_item(*page->picture_menu, c.caption);
        ASSERT_NE(cards, nullptr) << c.caption;
        // The braces turn the byte into an int, so the message prints a number and not a
        // character.
        EXPECT_EQ(cards->enabled != 0, c.enabled) << c.caption << " online " << int{c.online};
    }
    // Both switches are put to ordinary play again before the fixture ends the program.
    world.online_league_mode = 0;
    database_->cards_enabled = 1;
}

// The coach's photo and face file come through the chooser; "Auto-reload picture" has them found again.
TEST_F(COACH_PAGE_TEST, ThePhotoAndFaceFileImportsTakeTheChosenFile) {
    const test_support::SHIPPED_FACE_PICTURES faces;
    ASSERT_TRUE(faces.started()) << faces.message();
    face_random_source().seed(11);
    FOLDER custom;
    // The files to import are placed in the custom data folder, because the chooser is later given
    // bare names without a path.
    ASSERT_TRUE(custom.set_path("$MYCUSTDATA"));
    {
        IMAGE photo;
        // 20 pixels wide on purpose: a drawn face is 90 wide, so the width alone tells which
        // import wrote the picture.
        photo.set_size(20, 30);
        photo.clear(0xFF804020u, true);
        ASSERT_TRUE(photo.save_png(custom, "coach.png"));
    }
    ASSERT_TRUE(test_support::write_file(custom.get_os_path("own.fg"),
                                         test_support::read_file(test_support::source_folder() + "/data/faces/fg0.fg")));
    // Has to come before the first import event, since the chooser reads these folders when it
    // opens.
    define_chooser_folders(temp_.path());
    COACH* coach = club_manager();
    ASSERT_NE(coach, nullptr);
    COACH_PAGE* page = open_coach(coach->id, COACH_TAB_RATINGS);
    ASSERT_NE(page, nullptr);
    FOLDER& images = *database_->get_images_folder();
    const std::string file = coach->get_picture_file_name(true).c_str();

    // A file that is no picture, or none at all, changes nothing.
    ASSERT_TRUE(test_support::write_file(custom.get_os_path("not_a_picture.png"), "no picture at all"));
    // Removes any earlier picture, so that a file found after a refused import could have come
    // from that import alone.
    images.delete_file(file.c_str());
    const int32_t source_before = coach->stat_flags;
    for (const char* name : {"not_a_picture.png", "missing.png"}) {
        EXPECT_EQ(page->handle_page(nullptr, COACH_EVENT_IMPORT_PHOTO, 0), 0);
        frame(2);
        auto* refused = dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level());
        ASSERT_NE(refused, nullptr) << name;
        // The name is set directly and the chooser is passed to the page as the sender, which is
        // where the page gets the chosen file from.
        refused->file_name = name;
        EXPECT_EQ(page->handle_page(refused, COACH_EVENT_PHOTO_LOAD, 0), 4) << name;
        // Closed in every pass, so that the newest window found in the next one is the newly
        // opened chooser.
        wm_close_all_dialogs();
        EXPECT_FALSE(images.file_exists(file.c_str())) << name;
        EXPECT_EQ(coach->stat_flags, source_before) << name;
    }

    EXPECT_EQ(page->handle_page(nullptr, COACH_EVENT_IMPORT_PHOTO, 0), 0);
    frame(2);
    auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(chooser, nullptr);
    EXPECT_STREQ(chooser->get_title_label()->get_text(), "Locate photo file");
    chooser->file_name = "coach.png";
    EXPECT_EQ(page->handle_page(chooser, COACH_EVENT_PHOTO_LOAD, 0), 4);
    wm_close_all_dialogs();
    // A photo import marks the source as 3 and drops the drawn face, so no face data stays behind
    // that does not match the picture.
    EXPECT_EQ(coach->stat_flags, 3);
    EXPECT_EQ(coach->picture_state_known, 2);
    EXPECT_EQ(coach->face, nullptr);
    IMAGE written;
    // Read back from the images folder under the coach's own file name, which shows that the photo
    // was stored there and not just displayed.
    ASSERT_TRUE(written.load_image_file(images, file.c_str()));
    EXPECT_EQ(written.get_width(), 20);
    EXPECT_TRUE(page->picture_loaded);

    EXPECT_EQ(page->handle_page(nullptr, COACH_EVENT_IMPORT_FACE, 0), 0);
    frame(2);
    chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level());
    ASSERT_NE(chooser, nullptr);
    EXPECT_STREQ(chooser->get_title_label()->get_text(), "Locate face data file");
    chooser->file_name = "own.fg";
    EXPECT_EQ(page->handle_page(chooser, COACH_EVENT_FACE_FILE_LOAD, 0), 4);
    wm_close_all_dialogs();
    // A face file gives source 2, and the coach has face data again, marked as coming from a file.
    EXPECT_EQ(coach->stat_flags, 2);
    ASSERT_NE(coach->face, nullptr);
    EXPECT_EQ(coach->face->from_photofit_file, 1);
    ASSERT_TRUE(written.load_image_file(images, file.c_str()));
    // The width changes from 20 to 90, so the photo has been replaced by a picture drawn from the
    // face file.
    EXPECT_EQ(written.get_width(), 90);

    EXPECT_EQ(page->handle_page(nullptr, COACH_EVENT_AUTO_RELOAD, 0), 0);
    // The source goes back to 0, and the known state is 2 again because the picture file is still
    // in the folder.
    EXPECT_EQ(coach->stat_flags, 0);
    EXPECT_EQ(coach->picture_state_known, 2);
}

}  // namespace
