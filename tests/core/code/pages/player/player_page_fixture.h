// The player page's tests: a scripted 1024 x 768 window with the program's default skin and both bars, a
// small world built in memory as the game database (a major league and its Triple A league, two clubs, a
// batter, a closer and a designated hitter with this season's and earlier lines, a retired player and a
// free agent), the signed-in manager of the first club, and the helpers that open the page, read its
// widgets and drive it through the toolkit's input.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "database/database.h"
#include "default_skin.h"
#include "framework/dialog_base.h"
#include "framework/local_user.h"
#include "framework/message_box.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/screen_frame.h"
#include "framework/text_box.h"
#include "framework/wexo_style_sets.h"
#include "harness.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/ui_services.h"
#include "pages/lists/player_list_panel.h"
#include "pages/lists/profile_panel.h"
#include "pages/lists/rating_panels.h"
#include "pages/player/player_page.h"
#include "recording_ui.h"
#include "test_support.h"
#include "wm_button.h"
#include "wm_dialog.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin.h"
#include "wm_skin_access.h"
#include "wm_system.h"

namespace player_page_test {

// Builds the toolkit, skin, services and world anew for each test and takes them down afterwards,
// putting back the process-wide database, services, scout and dialog animation it replaced. Tests
// go through open or report, which apply a waiting page switch and run frames, so the widget tree
// has settled before it is read. The readers flatten that tree into strings: page_rows walks the
// grids below the page's frame, text_of turns one cell into text, and the has_row helpers compare
// the results. The world's objects are held by plain pointers, so tests must not use them after
// TearDown.
class PLAYER_PAGE_TEST : public testing::Test {
protected:
    // The order matters: the skin files are laid out before the cache is named and the skin
    // loaded, the toolkit is built before its settings are changed, and the world exists before
    // the bars are made. The ASSERT macros end the set-up at the first failure, and then the test
    // body does not run.
    void SetUp() override {
        ASSERT_TRUE(harness.open_window(1024, 768));
        test_support::lay_out_default_skin(aliases.temp.path(), harness.home().file("skin_cache"));
        ASSERT_TRUE(skin_cache.name(harness.home().file("skin_cache")));
        wm_system_build();
        wm_system().transition_time = 0;
        // The default animation is global, so a copy is kept for TearDown. With no flags and no
        // durations a dialog opens in its final state, and a test need not run extra frames to
        // wait for it.
        saved_animation = wm_dialog_default_animation;
        wm_dialog_default_animation.flags = 0;
        wm_dialog_default_animation.duration = 0;
        wm_dialog_default_animation.fade_duration = 0;
        ASSERT_TRUE(test_support::load_default_skin());
        load_wexo_style_sets();
        // These globals outlive a test, so each starts from default values; otherwise a link list,
        // list state or morale view left by one test could change what the next one sees.
        local_user() = LOCAL_USER{};
        page_links() = PAGE_LINK_LISTS{};
        reset_player_list_state();
        player_morale_view() = false;
        saved_scout = DATABASE::current_scout_id;
        // The address of the installed services is kept, not a copy, so the same object goes back
        // in TearDown. The recording services are in place before any page exists, so whatever the
        // pages ask through ui_services reaches ui.
        saved_ui = &ui_services();
        install_ui_services(&ui);
        build_world();
        apply_screen_area_layout();
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        install_player_page();
        // The bars take their areas on the first frame step (else a test that opens no page leaves them).
        frame();
    }
    void TearDown() override {
        // Dialogs are closed while the toolkit, the recording services and the world still exist,
        // because closing them may run page code that uses all three.
        wm_close_all_dialogs();
        install_ui_services(saved_ui);
        local_user() = LOCAL_USER{};
        reset_player_list_state();
        player_morale_view() = false;
        DATABASE::current_scout_id = saved_scout;
        wm_system_destroy();
        wm_dialog_default_animation = saved_animation;
        skin_holder().skin->reset();
        // The manager is a member of the fixture, not an object allocated for the database. He is
        // declared after db and so destroyed before it; clearing the pointer keeps db from holding
        // a dangling one while it is destroyed.
        db.current_human_manager = nullptr;
        gs_game_database = saved_database;
    }

    // --- The world --------------------------------------------------------------------------------
    void build_world() {
        // The global pointer is switched before anything is added, so code that looks things up
        // through gs_game_database during the build already meets this world.
        saved_database = gs_game_database;
        gs_game_database = &db;
        db.world = new WORLD;
        // The arguments are month, year and day, so the world stands at 1 June 2010, within the
        // season_year of 2010 that add_league sets.
        db.world->current_date.set_date(6, 2010, 1);
        db.world->scouting_system_enabled = 0;
        major = add_league("Fenwold League", "FL", 1, 0);
        triple_a = add_league("Fenwold Triple A", "FTA", 2, major->league_id);
        home = add_team("Avon", "Owls", "AVO", major->league_id, 1);
        farm = add_team("Brill", "Bats", "BRI", triple_a->league_id, 2);
        // The link between the clubs is stored on both sides, the parent's id in the farm club and
        // the farm club's id in the parent's first affiliate slot. Changing one means changing the
        // other.
        farm->parent_team_id = home->team_id;
        home->g = farm->g = 20;  // the projections scale the season by the games played
        home->affiliates[0] = farm->team_id;
        batter = &add_player(home, "Abel", "Hitter", POSITION_SHORTSTOP, 7);
        closer = &add_player(home, "Bram", "Closer", POSITION_PITCHER, 51);
        // Replaces the role 11 that add_player gives to every pitcher, so the closer differs from
        // a pitcher added without further changes.
        closer->role = 13;
        slugger = &add_player(home, "Cato", "Slugger", POSITION_DESIGNATED_HITTER, 24);
        // He first joins the club like the others, then retire takes him off both rosters. The
        // free agent below goes the same way through leave_team, but his free_agent flag is set by
        // hand, since leave_team leaves it alone.
        retiree = &add_player(home, "Dean", "Retired", POSITION_CATCHER, 0);
        retire(*retiree);
        free_agent = &add_player(home, "Ezra", "Free", POSITION_LEFT_FIELD, 0);
        leave_team(*free_agent);
        free_agent->free_agent = 1;
        manager.team_id = home->team_id;
        db.current_human_manager = &manager;
        db.loaded = 1;
    }
    LEAGUE* add_league(const char* name, const char* abbr, uint8_t level, int32_t parent) {
        auto* league = new LEAGUE;
        // Ids count up from 1 in the order of adding: the major league gets 1 and Triple A gets 2.
        // A parent of 0, as passed for the major league, therefore never matches a league made
        // here.
        league->league_id = db.world->leagues.get_count() + 1;
        league->name = name;
        league->abbr = abbr;
        league->league_level = level;
        league->parent_league_id = parent;
        league->season_year = 2010;
        db.world->leagues.add(league);
        return league;
    }
    TEAM* add_team(const char* name, const char* nickname, const char* abbr, int32_t league_id, int32_t level) {
        // The constructor takes the abbreviation before the nickname, unlike this helper's own
        // parameters: Avon, AVO, Owls for the first club.
        auto* team = new TEAM(ZIRK_STRING(name), ZIRK_STRING(abbr), ZIRK_STRING(nickname));
        team->league_id = league_id;
        team->level = level;
        db.add_team(team);
        return team;
    }
    PLAYER& add_player(TEAM* team, const char* first, const char* last, uint8_t position, uint8_t number) {
        auto* player = new PLAYER;
        player->first_name = db.add_first_name(first);
        // The player carries both the name record and its id, and the two must agree, so the id is
        // copied from the record that the database returned.
        player->first_name_id = player->first_name->id;
        player->last_name = db.add_last_name(last);
        player->last_name_id = player->last_name->id;
        player->position = position;
        player->role = position == POSITION_PITCHER ? 11 : 0;
        player->age = 27;
        player->bats = 1;
        player->throws = 1;
        player->team_id = team->team_id;
        player->league_id = team->league_id;
        player->uniform_number = number;
        db.add_player(player);
        // The slots store player ids, so the player goes into the database first. He is put on the
        // full roster and on the active one, and leave_team has to clear both.
        add_to_roster_slots(team->roster, player->id);
        add_to_roster_slots(team->active_roster, player->id);
        return *player;
    }
    void leave_team(PLAYER& player) {
        // The club is looked up before the ids are zeroed, because team_id is the only way to it
        // here. The player must still belong to a club when this is called.
        TEAM* team = db.get_team(player.team_id);
        // A freed slot becomes 0 and the others stay where they are, so readers of a roster must
        // skip zeros anywhere in it, not stop at the first one.
        for (int32_t& slot : team->roster)
            if (slot == player.id) slot = 0;
        for (int32_t& slot : team->active_roster)
            if (slot == player.id) slot = 0;
        player.team_id = 0;
        player.league_id = 0;
        player.organization_id = 0;
    }
    void retire(PLAYER& player) {
        leave_team(player);
        player.retired = 1;
    }
    // A season batting line of the player.
    static BASIC_BATTING_STATS& add_batting_line(PLAYER& player, int32_t year, int32_t team_id, int32_t league_id,
                                                 uint8_t level, uint8_t split) {
        // The line starts with 10 hits in 40 at bats, an average of .250. The reference returned
        // lets a test change single counts after the line has joined the player's list.
        auto* line = new BASIC_BATTING_STATS;
        line->year = static_cast<int16_t>(year);
        line->team_id = team_id;
        line->league_id = league_id;
        line->level_id = level;
        line->split_id = split;
        line->g = 10;
        line->ab = 40;
        line->h = 10;
        player.lists_part().season_batting_lines.add(line);
        return *line;
    }

    // --- The page ---------------------------------------------------------------------------------
    static PLAYER_PAGE* page() {
        // The cast gives null when the main area holds no page or one of another type, so a test
        // can also use this to check that the player page is not showing.
        return dynamic_cast<PLAYER_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
    PLAYER_PAGE& open(const PLAYER& player, int32_t tab) {
        EXPECT_TRUE(open_page(PLAYER_PAGE_ID, player.id, tab));
        settle();
        EXPECT_NE(page(), nullptr);
        return *page();
    }
    void settle() {
        // Opening a page only queues it as far as this helper is concerned: the switch is made
        // here, then three frames let the new page lay out and draw before a test reads it.
        wm_switch_pages(wm_system(), WM_AREA_MAIN);
        frame(3);
    }
    int32_t frame(int32_t count = 1) {
        int32_t result = 0;
        for (int32_t i = 0; i < count; ++i) {
            // Window input is pumped before each step so that the step sees it. A result of 10
            // leads to the page switch at once, within the loop, so the next step already runs on
            // the new page. The result of the last step is returned, or 0 for a count of 0.
            harness.pump();
            result = wm_run_frame();
            if (result == 10) wm_switch_pages(wm_system(), WM_AREA_MAIN);
        }
        return result;
    }
    // A widget's report to the page, as the frame step of the page's area sends it.
    void report(WM_SCREEN_OBJECT* widget, int32_t event, int32_t value) {
        // The callback is called directly, outside the frame step, so the current area has to be
        // set by hand first. A result of 10 is treated as in frame.
        wm_system().set_current_area(WM_AREA_MAIN);
        if (page_handle_callback(widget, event, value) == 10) wm_switch_pages(wm_system(), WM_AREA_MAIN);
        frame(3);
    }
    static std::vector<std::string> item_texts(WM_MENU* menu) {
        std::vector<std::string> texts;
        // A null menu or one without a popup gives an empty list. Rows without an item are
        // skipped, so an index into the result need not be the popup's row number.
        for (int32_t row = 0; menu != nullptr && menu->popup != nullptr && row < menu->popup->get_row_count(); ++row)
            if (WM_BUTTON* item = menu->popup->get_item(row)) texts.emplace_back(item->get_text());
        return texts;
    }
    // The file chooser's shortcuts and recent folders read the program's, the preferences' and the saved games' folders.
    static void define_chooser_folders(const std::string& root) {
        for (const auto& [alias, name] :
             {std::pair{"$MYAPP", "app"}, std::pair{"$MYPREFDATA", "prefs"}, std::pair{"$SAVEDGAMES", "saved"}}) {
            // An alias that is already defined keeps its folder, so calling this again is
            // harmless. Otherwise the folder is created first and then bound: with root /tmp/x,
            // $MYAPP stands for /tmp/x/app.
            if (is_folder_macro_defined(alias)) continue;
            std::filesystem::create_directories(root + "/" + name);
            define_folder_macro(alias, test_support::folder_at(root + "/" + name));
        }
    }
    static std::string newest_message() {
        // Looks only at the topmost visible dialog. If that is not a message box, or has no text
        // box, the result is empty even when a message box lies below it.
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        return box != nullptr && box->get_text_box() != nullptr ? box->get_text_box()->get_text() : "";
    }

    // --- Reading the widgets ----------------------------------------------------------------------
    static std::string text_of(const WM_SCREEN_OBJECT* cell) {
        // The first matching type decides. A rating panel is put in angle brackets, so a rating of
        // 55 reads <55> and cannot be mistaken for a button or label with the text 55; a widget of
        // another type, or null, reads as empty.
        if (const auto* b = dynamic_cast<const WM_BUTTON*>(cell)) return b->get_text();
        if (const auto* l = dynamic_cast<const WM_SCRIPT*>(cell)) return l->get_text();
        if (const auto* r = dynamic_cast<const RATING_PANEL*>(cell))
            return r->background != nullptr ? "<" + std::string(r->background->get_text()) + ">" : "<>";
        return "";
    }
    // Every grid under the object, in tree order.
    static void grids_under(WM_SCREEN_OBJECT* object, std::vector<WM_GRID*>& grids) {
        if (object == nullptr) return;
        // A grid is recorded before its children are visited, so a grid nested in a cell follows
        // the one around it, and its rows come later in page_rows.
        if (auto* grid = dynamic_cast<WM_GRID*>(object)) grids.push_back(grid);
        for (WM_SCREEN_OBJECT* child : object->get_children()) grids_under(child, grids);
    }
    // The rows of every grid of the page, each row's cell texts joined by "|".
    static std::vector<std::string> page_rows() {
        std::vector<std::string> rows;
        std::vector<WM_GRID*> grids;
        if (page() != nullptr) grids_under(page()->frame, grids);
        for (WM_GRID* grid : grids) {
            for (int32_t row = 0; row < grid->get_row_count(); ++row) {
                const WM_GRID_ROW* r = grid->get_row(row);
                std::string text;
                // Empty cells keep their separator, so cells Abel, nothing and <55> give
                // Abel||<55> and a column stays at its place. A null row still adds an empty
                // string, which keeps the row positions of the grid.
                for (size_t c = 0; r != nullptr && c < r->cells.size(); ++c)
                    text += (c == 0 ? "" : "|") + text_of(r->cells[c]);
                rows.push_back(text);
            }
        }
        return rows;
    }
    static bool has_row(const std::string& row) {
        // The whole joined row has to match, with every separator; has_row_starting is for rows
        // whose later cells a test does not care about.
        const std::vector<std::string> rows = page_rows();
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    }
    static bool has_row_starting(const std::string& start) {
        for (const std::string& row : page_rows())
            if (row.rfind(start, 0) == 0) return true;
        return false;
    }
    static int32_t count_rows_starting(const std::string& start) {
        int32_t count = 0;
        for (const std::string& row : page_rows())
            if (row.rfind(start, 0) == 0) ++count;
        return count;
    }
    // The texts of the title bar's and the bottom bar's widgets.
    static std::vector<std::string> title_texts() {
        std::vector<std::string> texts;
        // Widgets without readable text give empty strings instead of being left out, so positions
        // in the result match those in title_objects.
        for (WM_SCREEN_OBJECT* object : page()->frame->title_objects) texts.push_back(text_of(object));
        return texts;
    }
    static std::vector<std::string> bottom_texts() {
        std::vector<std::string> texts;
        for (WM_SCREEN_OBJECT* object : page()->frame->bottom_objects) texts.push_back(text_of(object));
        return texts;
    }
    // The "Personal Details" panel of the header.
    static WEXO_PROFILE_PANEL_GRID* details_panel(WM_SCREEN_OBJECT* under = nullptr) {
        // The search goes depth first and returns the first panel met. The recursion passes each
        // child on, so the default of the page's frame applies to the outer call.
        if (under == nullptr) under = page()->frame;
        for (WM_SCREEN_OBJECT* child : under->get_children()) {
            if (auto* panel = dynamic_cast<WEXO_PROFILE_PANEL_GRID*>(child)) return panel;
            if (WEXO_PROFILE_PANEL_GRID* found = details_panel(child)) return found;
        }
        return nullptr;
    }
    // Every button under the object.
    static void buttons_under(WM_SCREEN_OBJECT* object, std::vector<std::string>& captions) {
        for (WM_SCREEN_OBJECT* child : object->get_children()) {
            if (auto* button = dynamic_cast<WM_BUTTON*>(child)) captions.emplace_back(button->get_text());
            buttons_under(child, captions);
        }
    }
    static WM_MENU* bottom_menu(const std::string& caption) {
        // The caption must match exactly, and bottom-bar buttons that are not menus are passed
        // over. Null means that no such menu is there.
        for (WM_SCREEN_OBJECT* object : page()->frame->bottom_objects)
            if (auto* menu = dynamic_cast<WM_MENU*>(object); menu != nullptr && caption == menu->get_text()) return menu;
        return nullptr;
    }

    // Declared first and so destroyed last: the window and its home folder outlast the aliases,
    // the skin cache and the database below.
    test_support::PLATFORM_HARNESS harness;
    test_support::CUSTOM_DATA_ALIASES aliases;
    test_support::SKIN_CACHE_FOLDER skin_cache;
    test_support::RECORDING_UI ui;
    UI_SERVICES* saved_ui = nullptr;
    WM_DIALOG_ANIMATION saved_animation;
    DATABASE* saved_database = nullptr;
    int32_t saved_scout = -1;
    DATABASE db{nullptr};
    HUMAN_MANAGER manager;
    // Set by build_world and owned elsewhere; they are shortcuts into db's lists, and the fixture
    // does not delete them.
    LEAGUE* major = nullptr;
    LEAGUE* triple_a = nullptr;
    TEAM* home = nullptr;
    TEAM* farm = nullptr;
    PLAYER* batter = nullptr;
    PLAYER* closer = nullptr;
    PLAYER* slugger = nullptr;
    PLAYER* retiree = nullptr;
    PLAYER* free_agent = nullptr;
};

}  // namespace player_page_test
