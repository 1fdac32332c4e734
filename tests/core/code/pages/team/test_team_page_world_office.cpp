// The team page's front office and statistics on a generated world (fixed seed, the human manager running
// the first club, one affiliated level): the team editor, the scouting budget, the finances, the personnel
// and the record tabs - what they show, what the fields store, what they refuse, that the edits are what
// the world holds after it has been saved and loaded again, and that the tabs that only show change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <type_traits>
#include <string>
#include <vector>

#include "creation/new_world.h"
#include "database/database.h"
#include "framework/dialog_base.h"
#include "framework/page_factory.h"
#include "framework/text_box.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/owner_traits.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/number_texts.h"
#include "pages/lists/profile_panel.h"
#include "pages/lists/rating_panels.h"
#include "pages/park/park_page.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_parts.h"
#include "memory_device.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/team/team_leaders.h"
#include "model/stats/statistics_lines.h"
#include "model/scouting/scouting_report.h"
#include "mytools/utility_functions.h"
#include "wm_system.h"
#include "zirk/text_draw.h"
#include "mytools/enum_codes.h"
#include "model/team/team_identity.h"
#include "mytools/enum_person_texts.h"
#include "framework/local_user.h"
#include "wm_button.h"
#include "wm_date_selector.h"
#include "../world_page_fixture.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_parameter.h"
#include "wm_script.h"
#include "wm_scrollbar.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/game_random.h"

namespace {

class FrontOfficeTest : public ui_test::WORLD_PAGE_TEST {
protected:
    // The random sequence is left as it was found, so that the tests after these draw what they expect.
    void SetUp() override {
        random_state_ = current_random_source().get_state();
        team_page_settings() = TEAM_PAGE_SETTINGS{};
        ASSERT_NO_FATAL_FAILURE(start_program(KEEP_SKIN_AS_LOADED));
        ASSERT_NO_FATAL_FAILURE(make_world(small_world_settings("Office"), 8501));
        ASSERT_NE(database_->current_human_manager, nullptr);
        open_frame();
    }
    void TearDown() override {
        stop_program();
        team_page_settings() = TEAM_PAGE_SETTINGS{};
        current_random_source().set_state(random_state_);
    }
    uint32_t random_state_ = 0;
    TEAM* club() { return database_->get_team(database_->current_human_manager->team_id); }
    LEAGUE* league() { return database_->get_league(club()->league_id); }
    COACH* owner() { return database_->get_coach(club()->staff[TEAM_STAFF_OWNER]); }
    void commissioner(bool on) { database_->current_human_manager->set_commissioner_rights(on); }
    static TEAM_PAGE* page() {
        return dynamic_cast<TEAM_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
    TEAM_PAGE& open(int32_t tab, TEAM* team = nullptr) {
        EXPECT_TRUE(open_page(TEAM_PAGE_ID, (team != nullptr ? team : club())->team_id, tab));
        wm_switch_pages(wm_system(), WM_AREA_MAIN);
        frame(3);
        EXPECT_NE(page(), nullptr);
        return *page();
    }
    // The widget of the grid that reports with that id (a list box reports through its change call-back).
    static bool reports_as(const WM_SCREEN_OBJECT* object, int32_t id) {
        if (const auto* box = dynamic_cast<const WM_LIST_BOX*>(object)) return box->change_user_data == id;
        return object != nullptr && object->user_data == id;
    }
    template <typename T>
    static T* widget(const WM_GRID* grid, int32_t id) {
        if (grid == nullptr) return nullptr;
        for (const WM_GRID_ROW* row : grid->rows)
            for (WM_SCREEN_OBJECT* cell : row->cells) {
                if (auto* found = dynamic_cast<T*>(cell); found != nullptr && reports_as(found, id)) return found;
                for (WM_SCREEN_OBJECT* child : cell != nullptr ? cell->get_children() : std::vector<WM_SCREEN_OBJECT*>{})
                    if (auto* found = dynamic_cast<T*>(child); found != nullptr && reports_as(found, id)) return found;
            }
        return nullptr;
    }
    // Types the text into the field of the grid and lets it report, as ENTER (or a live field) does.
    bool type(WM_GRID* grid, int32_t id, const char* text) {
        auto* field = widget<WM_TEXT_EDIT>(grid, id);
        if (field == nullptr) return false;
        field->set_text(text);
        wm_system().set_current_area(WM_AREA_MAIN);
        page_handle_callback(field, id, 0);
        frame(3);
        return true;
    }
    static std::string newest_message() {
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        return box != nullptr && box->get_text_box() != nullptr ? box->get_text_box()->get_text() : "";
    }
    // The club's players of a kind (pitchers or not), in the database's order.
    std::vector<PLAYER*> club_players(bool pitchers) {
        std::vector<PLAYER*> found;
        for (int32_t i = 0; i < database_->players.get_count(); ++i) {
            PLAYER* p = database_->players.get_as<PLAYER>(i);
            if (p != nullptr && p->team_id == club()->team_id && p->retired == 0 && p->deleted == 0 &&
                (p->position == POSITION_PITCHER) == pitchers)
                found.push_back(p);
        }
        return found;
    }
    // This season's overall line for the club.
    template <typename LINE>
    LINE* season_line(PTRARRAY& lines) {
        auto* line = new LINE;
        line->year = static_cast<int16_t>(league()->season_year);
        line->team_id = club()->team_id;
        line->league_id = club()->league_id;
        line->level_id = static_cast<uint8_t>(league()->league_level);
        line->split_id = STATS_SPLIT_OVERALL;
        lines.add(line);
        return line;
    }
    void bat(PLAYER& p, int16_t pa, int16_t h) {
        auto* line = season_line<BASIC_BATTING_STATS>(p.lists_part().season_batting_lines);
        line->g = 10;
        line->pa = line->ab = pa;
        line->h = h;
    }
    void pitch(PLAYER& p, uint8_t g, uint8_t gs, int16_t ip) {
        auto* line = season_line<BASIC_PITCHING_STATS>(p.lists_part().season_pitching_lines);
        line->g = g;
        line->gs = gs;
        line->ip = ip;
        line->w = 1;
        line->bf = static_cast<int16_t>(ip * 4);
        line->ab = static_cast<int16_t>(ip * 3);
    }
    void field(PLAYER& p, int16_t position, int16_t g) {
        auto* line = season_line<BASIC_FIELDING_STATS>(p.lists_part().season_fielding_lines);
        line->position = position;
        line->g = g;
        line->tc = line->po = static_cast<int16_t>(g * 2);
    }
    std::vector<int32_t> listed(int32_t code, int32_t position, int32_t kind) {
        PTRARRAY list{0, 0};
        build_team_leader_list(*club(), list, code, position, kind, 0);
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < list.get_count(); ++i) ids.push_back(list.get_as<PLAYER>(i)->id);
        return ids;
    }
    // Marks the club's first scheduled regular-season games played in April, the first `won` of them won;
    // no starter known. The number marked.
    int32_t play_club_games(int32_t count, int32_t won) {
        TEAM* t = club();
        int32_t played = 0;
        for (int32_t i = 0; i < database_->world->scheduled_games.get_count() && played < count; ++i) {
            auto* game = database_->world->scheduled_games.get_as<SCHEDULED_GAME>(i);
            if (game == nullptr || game->game_type != GT_REGULAR || game->deleted != 0 ||
                (game->home_team != t->team_id && game->away_team != t->team_id))
                continue;
            game->played = 1;
            game->month = 4;
            game->day = static_cast<uint8_t>(played + 1);
            game->starter0 = game->starter1 = 0;
            const bool home = game->home_team == t->team_id;
            const uint8_t own = played < won ? 6 : 1;
            const uint8_t other = played < won ? 2 : 4;
            game->runs1 = home ? own : other;
            game->runs0 = home ? other : own;
            ++played;
        }
        return played;
    }
    // A profile panel's lines: "label|value", the titles alone.
    static std::vector<std::string> lines_of(const WEXO_PROFILE_PANEL_GRID* panel) {
        std::vector<std::string> lines;
        for (int32_t row = 0; panel != nullptr && row < panel->row_count; ++row) {
            const WM_SCREEN_OBJECT* value = panel->grid->get_cell(row, 0);
            if (value == nullptr) continue;
            std::string text;
            if (const auto* l = dynamic_cast<const WM_SCRIPT*>(value)) text = l->get_text();
            if (const auto* b = dynamic_cast<const WM_BUTTON*>(value)) text = b->get_text();
            const auto* caption = value->get_children().empty()
                                      ? nullptr
                                      : dynamic_cast<const WM_SCRIPT*>(value->get_children().front());
            if (caption != nullptr) text = std::string(caption->get_text()) + "|" + text;
            if (!text.empty()) lines.push_back(text);
        }
        return lines;
    }
    static bool has_line(const WEXO_PROFILE_PANEL_GRID* panel, const std::string& text) {
        const std::vector<std::string> lines = lines_of(panel);
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
    static bool has_row(const WM_GRID* grid, const std::string& text) {
        const std::vector<std::string> rows = rows_of(grid);
        return std::find(rows.begin(), rows.end(), text) != rows.end();
    }
    static bool row_starting(const WM_GRID* grid, const std::string& start, std::string* found = nullptr) {
        for (const std::string& row : rows_of(grid))
            if (row.rfind(start, 0) == 0) {
                if (found != nullptr) *found = row;
                return true;
            }
        return false;
    }
};

// --- The team editor ------------------------------------------------------------------------------------

TEST_F(FrontOfficeTest, EditorEditsAreStoredClampedOrRefusedAndSurviveSaveAndLoad) {
    commissioner(true);
    ASSERT_NE(owner(), nullptr);
    open(TEAM_TAB_OPTIONS);
    ASSERT_NE(page()->editor_grid, nullptr);

    struct CASE {
        int32_t id;
        const char* text;
        int32_t expected;
    };
    auto interest = [&] { return int32_t{club()->finances.fan_interest}; };
    auto patience = [&] { return owner_patience(*owner()); };
    // The documented clamps: fan interest to 0..100, the owner's patience to 1..10.
    for (const CASE& c : {CASE{515, "150", 100}, CASE{515, "-3", 0}, CASE{515, "0", 0}, CASE{515, "42", 42}}) {
        ASSERT_TRUE(type(page()->editor_grid, c.id, c.text));
        EXPECT_EQ(interest(), c.expected) << c.text;
    }
    for (const CASE& c : {CASE{538, "0", 1}, CASE{538, "-5", 1}, CASE{538, "12", 10}, CASE{538, "7", 7}}) {
        ASSERT_TRUE(type(page()->editor_grid, c.id, c.text));
        EXPECT_EQ(patience(), c.expected) << c.text;
    }
    // Refused, with a message naming the field, and nothing changed: a fan modifier that does not fit its
    // 16-bit field, years that do not fit theirs, money that is no number.
    const int16_t modifier = club()->finances.fan_modifier;
    const int32_t budget = club()->finances.budget;
    const int32_t years = club()->finances.media_contract_expires;
    struct REFUSAL {
        int32_t id;
        const char* text;
        const char* field;
    };
    for (const REFUSAL& r : {REFUSAL{516, "40000", "Fan Interest Modifier"}, REFUSAL{527, "40000", "Media Contract Years Left"},
                             REFUSAL{527, "-1", "Media Contract Years Left"}, REFUSAL{522, "lots", "Budget"},
                             REFUSAL{515, "many", "Fan Interest (1 - 100)"}}) {
        wm_close_all_dialogs();
        ASSERT_TRUE(type(page()->editor_grid, r.id, r.text));
        EXPECT_NE(newest_message().find(r.field), std::string::npos) << r.text << ": " << newest_message();
    }
    wm_close_all_dialogs();
    EXPECT_EQ(club()->finances.fan_modifier, modifier);
    EXPECT_EQ(club()->finances.budget, budget);
    EXPECT_EQ(club()->finances.media_contract_expires, years);
    EXPECT_EQ(interest(), 42);

    // Accepted edits of every kind.
    ASSERT_TRUE(type(page()->editor_grid, 500, "Fenwick"));
    ASSERT_TRUE(type(page()->editor_grid, 505, "Lynxes"));
    ASSERT_TRUE(type(page()->editor_grid, 516, "-12"));
    ASSERT_TRUE(type(page()->editor_grid, 518, "11"));
    ASSERT_TRUE(type(page()->editor_grid, 521, "$1,500"));
    ASSERT_TRUE(type(page()->editor_grid, 520, "2,250,000"));
    ASSERT_TRUE(type(page()->editor_grid, 527, "4"));
    ASSERT_TRUE(type(page()->editor_grid, 535, "Oswin"));
    ASSERT_TRUE(type(page()->editor_grid, 539, "3"));
    ASSERT_TRUE(type(page()->ballpark_grid, 529, "Fenwick Field"));
    // The owner's date of birth, from 30 to 100 years before the game's year; his age follows it.
    const int32_t game_year = database_->world->current_date.year;
    auto* birth = widget<DATE_SELECTOR>(page()->editor_grid, 537);
    ASSERT_NE(birth, nullptr);
    wm_system().set_current_area(WM_AREA_MAIN);
    birth->get_year_list()->select_value(game_year - 45, false);
    frame(3);
    EXPECT_EQ(owner()->date_of_birth.year, game_year - 45);
    EXPECT_GE(owner()->age, 44);
    EXPECT_LE(owner()->age, 45);
    birth = widget<DATE_SELECTOR>(page()->editor_grid, 537);
    ASSERT_NE(birth, nullptr);
    birth->get_year_list()->select_value(game_year - 29, false);
    frame(3);
    EXPECT_EQ(owner()->date_of_birth.year, game_year - 45) << "no year past the list";
    EXPECT_EQ(std::string(club()->name.c_str()), "Fenwick");
    EXPECT_EQ(club()->finances.cash, 1500);
    EXPECT_EQ(club()->finances.media_revenue, 2250000);
    EXPECT_EQ(club()->finances.fan_loyalty, 10);
    // A debt is typed with its minus before or after the "$" (as the field shows it); the cents are cut.
    for (const auto& [typed, cash] : {std::pair{"$-5,000", -5000}, std::pair{"-$500", -500}, std::pair{"1,250.50", 1250}}) {
        ASSERT_TRUE(type(page()->editor_grid, 521, typed));
        EXPECT_EQ(club()->finances.cash, cash) << typed;
    }
    ASSERT_TRUE(type(page()->editor_grid, 521, "$1,500"));
    // The rebuilt row shows what the edit stored.
    open(TEAM_TAB_OPTIONS);
    auto* revenue = widget<WM_TEXT_EDIT>(page()->editor_grid, 520);
    ASSERT_NE(revenue, nullptr);
    EXPECT_EQ(std::string(revenue->get_text()), database_->get_money_string(2250000).c_str());

    const int32_t team_id = club()->team_id;
    const int32_t owner_id = club()->staff[TEAM_STAFF_OWNER];
    const int32_t park_id = club()->park_id;
    ASSERT_TRUE(database_->save_database(false));
    DATABASE loaded("Office.lg");
    gs_game_database = &loaded;
    ASSERT_TRUE(loaded.load_database(true));
    const TEAM* again = loaded.get_team(team_id);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(std::string(again->name.c_str()), "Fenwick");
    EXPECT_EQ(std::string(again->nickname.c_str()), "Lynxes");
    EXPECT_EQ(again->finances.fan_interest, 42);
    EXPECT_EQ(again->finances.fan_modifier, -12);
    EXPECT_EQ(again->finances.fan_loyalty, 10);
    EXPECT_EQ(again->finances.cash, 1500);
    EXPECT_EQ(again->finances.media_revenue, 2250000);
    EXPECT_EQ(again->finances.media_contract_expires, 4);
    EXPECT_EQ(again->finances.budget, budget);
    const COACH* stored_owner = loaded.get_coach(owner_id);
    ASSERT_NE(stored_owner, nullptr);
    EXPECT_EQ(std::string(stored_owner->get_first_name().c_str()), "Oswin");
    EXPECT_EQ(owner_patience(*stored_owner), 7);
    EXPECT_EQ(owner_fiscal(*stored_owner), 3);
    EXPECT_EQ(stored_owner->date_of_birth.year, game_year - 45);
    const PARK* park = loaded.get_park(park_id);
    ASSERT_NE(park, nullptr);
    EXPECT_EQ(std::string(park->name.c_str()), "Fenwick Field");
    loaded.loaded = 0;
    loaded.free_database();
    gs_game_database = database_;
}

TEST_F(FrontOfficeTest, EditorMoneyIsDividedByTheMoneyFactorOnce) {
    commissioner(true);
    for (const auto& [factor, expected] : {std::pair{1.0, 1500}, std::pair{2.0, 750}}) {
        database_->world->financial_coefficient = factor;
        open(TEAM_TAB_OPTIONS);
        ASSERT_TRUE(type(page()->editor_grid, 521, "$1,500"));
        EXPECT_EQ(club()->finances.cash, expected) << factor;
    }
}

TEST_F(FrontOfficeTest, EditorShowsWhatTheViewerMayEdit) {
    commissioner(false);
    open(TEAM_TAB_OPTIONS);
    // Offline, a plain manager gets the names, ids, nation, city and colours (rows 0 to 10) and the ballpark.
    ASSERT_NE(page()->editor_grid, nullptr);
    EXPECT_LE(page()->editor_grid->get_row_count(), 11);
    EXPECT_EQ(widget<WM_TEXT_EDIT>(page()->editor_grid, 515), nullptr);
    auto* chooser = widget<WM_LIST_BOX>(page()->ballpark_grid, 514);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->enabled, 0);
    EXPECT_EQ(button(page()->panel_frame, "Edit Ballpark"), nullptr);
    EXPECT_NE(button(page()->panel_frame, "Manage Team Colors, Logos and Textures"), nullptr);
    // A name typed without ENTER is not stored when the tab changes.
    const std::string name = club()->name.c_str();
    widget<WM_TEXT_EDIT>(page()->editor_grid, 500)->set_text("Unsaved");
    open(TEAM_TAB_ROSTER);
    EXPECT_EQ(std::string(club()->name.c_str()), name);
    // Online, no editor at all and a read-only ballpark name.
    database_->world->online_league_mode = 1;
    open(TEAM_TAB_OPTIONS);
    EXPECT_EQ(page()->editor_grid, nullptr);
    if (auto* park_name = widget<WM_TEXT_EDIT>(page()->ballpark_grid, 529)) {
        EXPECT_EQ(park_name->enabled, 0);
    }
    // And a commissioner gets every row and the ballpark editor's button.
    database_->world->online_league_mode = 0;
    commissioner(true);
    open(TEAM_TAB_OPTIONS);
    EXPECT_NE(widget<WM_TEXT_EDIT>(page()->editor_grid, 515), nullptr);
    WM_BUTTON* edit_park = button(page()->panel_frame, "Edit Ballpark");
    ASSERT_NE(edit_park, nullptr);
    // "Edit Ballpark" opens the club's park on its profile.
    const int32_t park_id = club()->park_id;
    wm_system().set_current_area(WM_AREA_MAIN);
    EXPECT_EQ(page_handle_callback(edit_park, edit_park->user_data, 0), 10);
    wm_switch_pages(wm_system(), WM_AREA_MAIN);
    frame(3);
    auto* park_page = dynamic_cast<PARK_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    ASSERT_NE(park_page, nullptr);
    EXPECT_EQ(park_page->park_id, park_id);
    EXPECT_EQ(park_page->tab, PARK_TAB_PROFILE);
}

TEST_F(FrontOfficeTest, EditorCitySearchAndBallparkFactors) {
    commissioner(true);
    auto* nation = new NATION;
    nation->nation_id = 9001;
    nation->name = "Fenland";
    nation->short_name = "Fenland";
    for (const auto& [id, name] : {std::pair{1, "Ashby"}, std::pair{2, "Ashwell"}, std::pair{3, "Brindle"}}) {
        auto* city = new CITY;
        city->city_id = id;
        city->name = name;
        nation->cities.add(city);
    }
    database_->world->nations.add(nation);
    club()->nation_id = 9001;
    club()->city_id = 0;
    PARK* park = database_->get_park(club()->park_id);
    ASSERT_NE(park, nullptr);
    park->avg = 0.985;
    open(TEAM_TAB_OPTIONS);
    EXPECT_TRUE(has_row(page()->ballpark_grid, "AVG Overall|.985"));
    // The titles span their rows, so that their captions are not cut.
    const std::pair<const WM_GRID*, size_t> titles[] = {
        {page()->editor_grid, 0}, {page()->ballpark_grid, 0}, {page()->ballpark_grid, 6}, {page()->ballpark_grid, 15}};
    for (const auto& [grid, row] : titles) {
        ASSERT_GT(grid->rows.size(), row);
        EXPECT_EQ(grid->rows[row]->column_count, 1) << row;
    }
    EXPECT_EQ(page()->ballpark_grid->rows[7]->column_count, 2);
    // Two halves of the area less the gap each, the ballpark's a gap to the right of the editor's (clear of the
    // right edge), each showing as many rows as the area holds; the ballpark's further rows scroll.
    {
        const int32_t gap = get_skin_constant("MIDDLE_AREA_PANEL_X_GAP");
        const int32_t half = page()->panel_frame->get_centre_width() / 2 - gap;
        const WM_GRID& editor = *page()->editor_grid;
        const WM_GRID& park_grid = *page()->ballpark_grid;
        EXPECT_EQ(park_grid.x - editor.x, half + gap);
        EXPECT_EQ(park_grid.width, editor.width);
        const int32_t rows = page()->panel_frame->get_centre_height() / get_skin_constant("PROFILE_PANEL_ROW_HEIGHT");
        EXPECT_EQ(editor.rows_per_page, rows);
        EXPECT_EQ(park_grid.rows_per_page, rows);
        EXPECT_STREQ(park_grid.scrollbar_style.get_name(), "TABLE_SCROLLBAR");
    }
    // One match is taken at once; two wait for a choice; none says so.
    ASSERT_TRUE(type(page()->editor_grid, 503, "brin"));
    EXPECT_EQ(club()->city_id, 3);
    ASSERT_TRUE(type(page()->editor_grid, 503, "Ash"));
    EXPECT_EQ(club()->city_id, 3);
    ASSERT_TRUE(type(page()->editor_grid, 503, "Zed"));
    auto* city_box = widget<WM_LIST_BOX>(page()->editor_grid, 504);
    ASSERT_NE(city_box, nullptr);
    EXPECT_EQ(std::string(city_box->get_text()), "No matching city found!");
    EXPECT_EQ(club()->city_id, 3);
    // The search finds a city by any part of its name, as every editor's city picker does.
    ASSERT_TRUE(type(page()->editor_grid, 503, "well"));
    EXPECT_EQ(club()->city_id, 2);
    // The nations are the picker's: the team's own is chosen.
    auto* nation_box = widget<WM_LIST_BOX>(page()->editor_grid, 501);
    ASSERT_NE(nation_box, nullptr);
    EXPECT_EQ(nation_box->selected_value, 9001);
}

// --- The scouting budget ---------------------------------------------------------------------------------

TEST_F(FrontOfficeTest, ScoutingBudgetIsCappedSpreadAndRefused) {
    LEAGUE* l = league();
    ASSERT_NE(l, nullptr);
    ASSERT_NE(l->rules_financials, 0);
    l->league_state = 0;
    l->rules_average_scouting_budget = 1000000;
    club()->finances.budget = 500000000;
    open(TEAM_TAB_SCOUTING);
    ASSERT_NE(page()->scouting_budget_field, nullptr);
    for (const char* text : {"7,500,000", "$7,500,000"}) {
        club()->finances.scouting_budget = 0;
        ASSERT_TRUE(type(page()->scouting_budget_grid, TEAM_EVENT_SCOUTING_BUDGET, text));
        EXPECT_EQ(club()->finances.scouting_budget, 5000000) << text;
        EXPECT_EQ(std::string(page()->scouting_budget_field->get_text()), database_->get_money_string(5000000).c_str());
    }
    // Text that is no amount changes nothing.
    ASSERT_TRUE(type(page()->scouting_budget_grid, TEAM_EVENT_SCOUTING_BUDGET, "lots"));
    EXPECT_NE(newest_message().find("Total Scouting Budget"), std::string::npos);
    wm_close_all_dialogs();
    EXPECT_EQ(club()->finances.scouting_budget, 5000000);

    // The shares: the moved slider gives way when the four pass 100.
    FINANCIAL_BLOCK& money = club()->finances;
    money.scouting_major = 40;
    money.scouting_minor = 30;
    money.scouting_international = 20;
    money.scouting_amateur = 10;
    money.scouting_budget = 2000000;
    open(TEAM_TAB_SCOUTING);
    WM_SCROLLBAR* amateur = page()->scouting_sliders[3];
    ASSERT_NE(amateur, nullptr);
    amateur->parameter->set_from_int(PARAMETER::CURRENT, 25);
    wm_system().set_current_area(WM_AREA_MAIN);
    page_handle_callback(amateur, TEAM_EVENT_SCOUTING_AMATEUR, 0);
    EXPECT_EQ(money.scouting_amateur, 10);
    EXPECT_EQ(std::string(page()->scouting_value_labels[4]->get_text()),
              std::string("0%, equals ") + database_->get_money_string(0).c_str());
    money.scouting_major = 35;
    page()->update_scouting_budget_labels();
    EXPECT_EQ(std::string(page()->scouting_value_labels[0]->get_text()),
              std::string("35%, equals ") + database_->get_money_string(700000).c_str());
    // Amounts past 32 bits: 35 % of 1,500,000,000.
    money.scouting_budget = 1500000000;
    page()->update_scouting_budget_labels();
    EXPECT_EQ(std::string(page()->scouting_value_labels[0]->get_text()),
              std::string("35%, equals ") + database_->get_money_string(525000000).c_str());
}

TEST_F(FrontOfficeTest, ScoutingBudgetWithNegativeProjectionLargeAverageAndOutsideThePreseason) {
    LEAGUE* l = league();
    l->league_state = 0;
    // Five times a large average passes 32 bits; the typed amount stands.
    l->rules_average_scouting_budget = 1000000000;
    club()->finances.budget = 2000000000;
    open(TEAM_TAB_SCOUTING);
    ASSERT_TRUE(type(page()->scouting_budget_grid, TEAM_EVENT_SCOUTING_BUDGET, "2,000,000,000"));
    EXPECT_EQ(club()->finances.scouting_budget, 2000000000);
    // With a negative projection the budget is cut to half the average; the field keeps the capped text.
    l->rules_average_scouting_budget = 1000000;
    club()->finances.budget = -500000000;
    ASSERT_LT(club()->get_remaining_budget(nullptr, false), 0);
    open(TEAM_TAB_SCOUTING);
    EXPECT_TRUE(row_starting(page()->scouting_budget_grid, "With a negative projected balance"));
    ASSERT_TRUE(type(page()->scouting_budget_grid, TEAM_EVENT_SCOUTING_BUDGET, "7,500,000"));
    EXPECT_EQ(club()->finances.scouting_budget, 500000);
    EXPECT_EQ(std::string(page()->scouting_budget_field->get_text()), database_->get_money_string(5000000).c_str());
    // In the season the field is closed and says why; the sliders set from the team report no change.
    l->league_state = 2;
    wm_close_all_dialogs();
    open(TEAM_TAB_SCOUTING);
    frame(3);
    EXPECT_EQ(newest_message(), "");
    EXPECT_EQ(page()->scouting_budget_field->enabled, 0);
    EXPECT_EQ(page()->scouting_sliders[0]->enabled, 0);
    EXPECT_TRUE(has_row(page()->scouting_budget_grid, "IMPORTANT: You can only edit the scouting budget during preseason!"));
    ASSERT_TRUE(type(page()->scouting_budget_grid, TEAM_EVENT_SCOUTING_BUDGET, "900,000"));
    EXPECT_EQ(club()->finances.scouting_budget, 500000);
    wm_close_all_dialogs();
    // The director's reports on upcoming opponents are switched in the season too; no director, no box.
    COACH* director = database_->get_coach(club()->staff[TEAM_STAFF_HEAD_SCOUT]);
    ASSERT_NE(director, nullptr);
    director->advance_scouting = 1;
    open(TEAM_TAB_SCOUTING);
    ASSERT_NE(page()->opponent_reports_box, nullptr);
    EXPECT_TRUE(page()->opponent_reports_box->is_checked());
    click(*page()->opponent_reports_box->tick_button);
    frame(3);
    EXPECT_EQ(director->advance_scouting, 0);
    open(TEAM_TAB_SCOUTING);
    ASSERT_NE(page()->opponent_reports_box, nullptr);
    EXPECT_FALSE(page()->opponent_reports_box->is_checked());
    const int32_t director_id = club()->staff[TEAM_STAFF_HEAD_SCOUT];
    club()->staff[TEAM_STAFF_HEAD_SCOUT] = 0;
    open(TEAM_TAB_SCOUTING);
    EXPECT_EQ(page()->opponent_reports_box, nullptr);
    club()->staff[TEAM_STAFF_HEAD_SCOUT] = director_id;
    // Without the scouting system the tab says so and nothing else.
    database_->world->scouting_system_enabled = 0;
    open(TEAM_TAB_SCOUTING);
    EXPECT_EQ(rows_of(page()->scouting_budget_grid), std::vector<std::string>{"No scouting in this game!"});
    EXPECT_EQ(page()->scouting_budget_field, nullptr);
}

// --- Owner and budget ------------------------------------------------------------------------------------

TEST_F(FrontOfficeTest, FinancesShowTheOwnerAndTheMoneyForSigningsUnderTheCap) {
    commissioner(true);
    LEAGUE* l = league();
    TEAM* t = club();
    const int64_t payroll = t->get_player_payroll(true, false);
    const int64_t room = t->get_remaining_budget(nullptr, true);
    struct CASE {
        int32_t cap_above_payroll;  // 0: no cap
        int64_t wanted;             // the budget-based amount
        int64_t shown;
        bool capped;
    };
    for (const CASE& c : {CASE{5000000, 8000000, 5000000, true}, CASE{5000000, 3000000, 3000000, false},
                          CASE{0, -2000000, 0, false}}) {
        l->rules_salary_cap = c.cap_above_payroll > 0 ? static_cast<int32_t>(payroll + c.cap_above_payroll) : 0;
        t->finances.cash = static_cast<int32_t>(c.wanted - room);
        bool capped = false;
        EXPECT_EQ(team_money_for_signings(*t, *l, false, capped), c.shown) << c.wanted;
        EXPECT_EQ(capped, c.capped) << c.wanted;
        open(TEAM_TAB_FINANCES);
        const std::string caption = std::string("$ for Free Agents") + (c.capped ? " (Cap)" : "");
        EXPECT_TRUE(has_row(page()->finance_grids[2], caption + "|=|" + database_->get_money_string(static_cast<int32_t>(c.shown)).c_str()))
            << c.wanted;
    }
    EXPECT_NE(button(page()->panel_frame, "Edit Financials"), nullptr);
    // The owner's patience in words.
    for (const auto& [value, text] : {std::pair{0, "Unmerciful"}, std::pair{1, "Unmerciful"}, std::pair{8, "Understanding"}}) {
        owner()->spare_a = static_cast<int16_t>(value);
        open(TEAM_TAB_FINANCES);
        EXPECT_TRUE(has_line(page()->owner_panel, std::string("Patience|") + text)) << value;
    }
    // Market, loyalty and interest as bars beside their words.
    t->finances.market = 7;
    t->finances.fan_loyalty = 3;
    open(TEAM_TAB_FINANCES);
    const int32_t interest = t->get_fan_interest();
    for (const auto& [row, bar, caption] : {std::tuple{4, 140, "Market Size||"}, std::tuple{5, 60, "Fan Loyalty||"},
                                            std::tuple{6, 2 * interest, "Fan Interest (1-100)||"}}) {
        const auto* panel = dynamic_cast<const RATING_PANEL*>(page()->finance_grids[1]->get_cell(row, 1));
        ASSERT_NE(panel, nullptr) << caption;
        EXPECT_EQ(panel->rating, bar) << caption;
        EXPECT_TRUE(row_starting(page()->finance_grids[1], caption)) << caption;
    }
    EXPECT_TRUE(has_row(page()->finance_grids[1], "Fan Interest (1-100)||" + std::to_string(interest)));
    // The projected payroll names next season's year during the season.
    l->league_state = 2;
    open(TEAM_TAB_FINANCES);
    EXPECT_TRUE(row_starting(page()->finance_grids[2], "Projected Payroll " + std::to_string(l->season_year + 1) + "|"));
    // A league without financial rules.
    l->rules_financials = 0;
    open(TEAM_TAB_FINANCES);
    EXPECT_EQ(rows_of(page()->finance_grids[0]), std::vector<std::string>{"No financials in this league!"});
    EXPECT_EQ(button(page()->panel_frame, "Edit Financials"), nullptr);
}

// The season's overview adds up, this season and the last: the preceding balance, the revenue sharing, the
// cash of the trades and what the owner put in or kept give the starting balance.
TEST_F(FrontOfficeTest, TheSeasonOverviewAddsUpToItsStartingBalance) {
    TEAM* t = club();
    const auto money = [this](int64_t amount) { return std::string(database_->get_money_string(static_cast<int32_t>(amount)).c_str()); };
    // Last season began with $2.0M of a $26.5M balance: the owner kept the rest. This one took $1.5M in a
    // trade and the sharing paid $3M, the owner covered $0.5M.
    t->last_finances.previous_balance = 26500000;
    t->last_finances.revenue_sharing = 0;
    t->last_finances.cash_from_trades = 0;
    t->last_finances.cash = 2000000;
    t->finances.previous_balance = -4000000;
    t->finances.revenue_sharing = 3000000;
    t->finances.cash_from_trades = 1500000;
    t->finances.cash = 1000000;
    open(TEAM_TAB_FINANCES);
    const WM_GRID* overview = page()->finance_grids[3];
    EXPECT_TRUE(has_row(overview, "PRECEDING YEAR BALANCE|" + money(-4000000)));
    EXPECT_TRUE(has_row(overview, "Cash from Trades|+|/|-|" + money(1500000)));
    EXPECT_TRUE(has_row(overview, "Cash from Owner|+|/|-|" + money(500000)));
    EXPECT_TRUE(has_row(overview, "STARTING BALANCE|=|" + money(1000000)));
    ASSERT_NE(button(page()->panel_frame, "Show Last Year"), nullptr);
    page()->handle_page(button(page()->panel_frame, "Show Last Year"), TEAM_EVENT_SHOW_LAST_YEAR, 0);
    frame(3);
    ASSERT_NE(button(page()->panel_frame, "Show Current Year"), nullptr);
    overview = page()->finance_grids[3];
    EXPECT_TRUE(has_row(overview, "PRECEDING YEAR BALANCE|" + money(26500000)));
    EXPECT_TRUE(has_row(overview, "Cash from Trades|+|/|-|" + money(0)));
    EXPECT_TRUE(has_row(overview, "Cash from Owner|+|/|-|" + money(-24500000)));
    EXPECT_TRUE(has_row(overview, "STARTING BALANCE|=|" + money(2000000)));
}

// Every caption of the finances stands whole in its cell: a grid's title runs across the grid (the overview's
// clear of its "Show Last Year" button), a caption without an operator takes the operator's room.
TEST_F(FrontOfficeTest, EveryFinancesCaptionStandsWholeInItsCell) {
    for (const bool last_year : {false, true}) {
        open(TEAM_TAB_FINANCES);
        if (last_year) {
            page()->handle_page(button(page()->panel_frame, "Show Last Year"), TEAM_EVENT_SHOW_LAST_YEAR, 0);
            frame(3);
        }
        const WM_BUTTON* toggle = button(page()->panel_frame, last_year ? "Show Current Year" : "Show Last Year");
        ASSERT_NE(toggle, nullptr);
        for (int32_t g = 1; g <= 3; ++g) {
            const WM_GRID* grid = page()->finance_grids[g];
            ASSERT_NE(grid, nullptr);
            ASSERT_FALSE(grid->rows.empty());
            EXPECT_EQ(grid->rows.front()->cells.size(), 1u) << "grid " << g << ": its title runs across it";
            for (const WM_GRID_ROW* row : grid->rows) {
                for (const WM_SCREEN_OBJECT* cell : row->cells) {
                    const auto* label = dynamic_cast<const WM_SCRIPT*>(cell);
                    if (label == nullptr || label->get_text() == nullptr || *label->get_text() == '\0') continue;
                    const int32_t needed = get_text_width(wm_target(), false, label->font_id, label->font_x_sz,
                                                          label->font_y_sz, label->get_text());
                    EXPECT_LE(needed, label->width) << "\"" << label->get_text() << "\" is cut";
                }
            }
        }
        // The overview's title ends before its button begins.
        const auto* title = dynamic_cast<const WM_SCRIPT*>(page()->finance_grids[3]->rows.front()->cells[0]);
        ASSERT_NE(title, nullptr);
        const int32_t title_x = title->x;
        const int32_t title_end = title_x + title->gap_left +
                                  get_text_width(wm_target(), false, title->font_id, title->font_x_sz,
                                                 title->font_y_sz, title->get_text());
        EXPECT_LT(title_end, toggle->x) << title->get_text();
    }
}

// Each finances grid shows as many rows as its height holds at the skin's profile row height, and scrolls:
// the general information below the owner, the budget and the overview over the whole height.
TEST_F(FrontOfficeTest, TheFinancesGridsShowRowsOfTheSkinsRowHeight) {
    open(TEAM_TAB_FINANCES);
    const int32_t row_height = get_skin_constant("PROFILE_PANEL_ROW_HEIGHT");
    ASSERT_GT(row_height, 0);
    const int32_t h = page()->panel_frame->get_centre_height();
    const int32_t owner_height = std::max(h / 2 - 4, 280);
    const int32_t expected[4] = {0, (h - 1 - (owner_height + 4) + 1) / row_height, h / row_height, h / row_height};
    for (int32_t g = 1; g <= 3; ++g) {
        const WM_GRID* grid = page()->finance_grids[g];
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->rows_per_page, expected[g]) << "grid " << g;
        EXPECT_STREQ(grid->scrollbar_style.get_name(), "TABLE_SCROLLBAR") << "grid " << g;
    }
}

// The amounts that may go either way show "+", "/" and "-" in columns of their own; the overview's starting
// balance stands in row 6, after a free row below the owner's cash; a thin grey line closes each calculation
// right under its last row: three in the budget, five in the overview.
TEST_F(FrontOfficeTest, CalculationsShowTheirOperatorsAndCloseWithAGreyLine) {
    open(TEAM_TAB_FINANCES);
    WM_GRID* budget = page()->finance_grids[2];
    WM_GRID* overview = page()->finance_grids[3];
    ASSERT_NE(budget, nullptr);
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(row_starting(budget, "Starting Balance|+|/|-|"));
    EXPECT_TRUE(row_starting(overview, "Revenue Sharing|+|/|-|"));
    const std::vector<std::string> rows = rows_of(overview);
    ASSERT_GT(rows.size(), 6u);
    EXPECT_EQ(rows[6].rfind("STARTING BALANCE|=|", 0), 0u) << rows[6];

    // The lines: the grid's labels that are none of its cells, top to bottom.
    const auto lines_of = [](const WM_GRID* grid) {
        std::vector<int32_t> ys;
        for (const WM_SCREEN_OBJECT* child : grid->get_children()) {
            bool cell = false;
            for (const WM_GRID_ROW* row : grid->rows)
                cell = cell || std::find(row->cells.begin(), row->cells.end(), child) != row->cells.end();
            if (!cell && dynamic_cast<const WM_SCRIPT*>(child) != nullptr) ys.push_back(child->y);
        }
        std::sort(ys.begin(), ys.end());
        return ys;
    };
    // Each lies just under the row before the one named: the remaining expenses, the offered contracts and
    // the projected payroll; the free row after the owner's cash, the merchandising revenue, the last
    // expense and the free rows before the season's result and the balance.
    const auto under_row_before = [&](WM_GRID* grid, const std::string& next) {
        const std::vector<std::string> texts = rows_of(grid);
        for (size_t i = 1; i < texts.size(); ++i) {
            if (texts[i].rfind(next, 0) != 0) continue;
            int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            if (grid->get_cell_position(0, static_cast<int32_t>(i) - 1, x1, y1, x2, y2)) return y2 + 1;
        }
        return -1;
    };
    std::vector<int32_t> expected_budget;
    for (const char* next : {"Proj. Budget Room|=|", "$ for Free Agents", "$ for Extensions"})
        expected_budget.push_back(under_row_before(budget, next));
    std::vector<int32_t> expected_overview;
    for (const char* next :
         {"STARTING BALANCE|", "Revenue Subtotal|", "Expenses Subtotal|", "Season Profit/Loss|", "CURRENT BALANCE|"})
        expected_overview.push_back(under_row_before(overview, next));
    EXPECT_EQ(lines_of(budget), expected_budget);
    EXPECT_EQ(lines_of(overview), expected_overview);
}

// The owner and the scouting director are shown as profiles with their portraits; without an owner the panel
// says so and has no picture.
TEST_F(FrontOfficeTest, OwnerAndScoutingDirectorShowTheirPortraitsBesideTheirProfiles) {
    const COACH* boss = owner();
    ASSERT_NE(boss, nullptr);
    open(TEAM_TAB_FINANCES);
    ASSERT_NE(page()->owner_panel, nullptr);
    EXPECT_EQ(page()->finance_grids[0], page()->owner_panel->grid);
    EXPECT_NE(page()->owner_panel->picture, nullptr) << "his picture, or the default photo standing in";
    const std::vector<std::string> owner_lines = lines_of(page()->owner_panel);
    ASSERT_FALSE(owner_lines.empty());
    EXPECT_EQ(owner_lines.front(), "Owner Information");
    EXPECT_TRUE(has_line(page()->owner_panel, std::string("Last Name|") + boss->get_last_name().c_str()));
    EXPECT_TRUE(has_line(page()->owner_panel, "Age|" + std::to_string(boss->age)));
    // His nation by its abbreviation with its flag, and the owner's mood as a face beside his opinion.
    const auto flag_shown = [&](const WEXO_PROFILE_PANEL_GRID* panel, int32_t nation_id) {
        const auto* value = dynamic_cast<const WM_SCRIPT*>(panel->grid->get_cell(7, 0));
        const IMAGE* flag = database_->get_nation_flag(nation_id);
        return value != nullptr && std::string(value->get_text()) == database_->get_nation_abbreviation(nation_id).c_str() &&
               (flag == nullptr || value->icon.get_width() == flag->get_width());
    };
    ASSERT_NE(database_->get_nation_flag(boss->nation_id), nullptr);
    EXPECT_TRUE(flag_shown(page()->owner_panel, boss->nation_id));
    ASSERT_GT(club()->get_owner_satisfaction(), 0);
    const auto* opinion = dynamic_cast<const WM_SCRIPT*>(page()->owner_panel->grid->get_cell(12, 0));
    ASSERT_NE(opinion, nullptr);
    EXPECT_GT(opinion->icon.get_width(), 0);

    const COACH* director = database_->get_coach(club()->staff[TEAM_STAFF_HEAD_SCOUT]);
    ASSERT_NE(director, nullptr);
    open(TEAM_TAB_SCOUTING);
    WEXO_PROFILE_PANEL_GRID* card = page()->scouting_director_panel;
    ASSERT_NE(card, nullptr);
    EXPECT_NE(card->picture, nullptr);
    EXPECT_EQ(lines_of(card).front(), "Scouting Director Details");
    EXPECT_TRUE(has_line(card, std::string("First Name|") + director->get_first_name().c_str()));
    EXPECT_TRUE(has_line(card, "Duration left|" + std::to_string(director->contract_years) + " Years"));
    EXPECT_TRUE(has_line(card, "Scouting Ratings"));
    EXPECT_TRUE(flag_shown(card, director->nation_id));
    EXPECT_TRUE(has_line(card, std::string("Projection|") +
                                   get_scouting_focus_string(director->scout_amateur_preference).c_str()));
    const std::string club_line = std::string("Team|") + get_full_name(*club(), true).c_str() + " (" +
                                  league()->abbr.c_str() + ")";
    EXPECT_TRUE(has_line(card, club_line)) << club_line;
    EXPECT_NE(dynamic_cast<WM_BUTTON*>(card->grid->get_cell(11, 0)), nullptr) << "the club's line opens its page";
    EXPECT_NE(button(page()->panel_frame, "Action"), nullptr) << "his action menu on the bottom bar";

    const int32_t owner_id = club()->staff[TEAM_STAFF_OWNER];
    club()->staff[TEAM_STAFF_OWNER] = 0;
    open(TEAM_TAB_FINANCES);
    EXPECT_EQ(lines_of(page()->owner_panel), (std::vector<std::string>{"Owner Information", "Owner|No Owner!"}));
    EXPECT_EQ(page()->owner_panel->picture, nullptr);
    club()->staff[TEAM_STAFF_OWNER] = owner_id;
}

TEST_F(FrontOfficeTest, TicketPriceIsCappedOrRefusedAndSurvivesSaveAndLoad) {
    LEAGUE* l = league();
    l->rules_average_ticket_price = 12.0;
    const double before = club()->finances.ticket_price;
    open(TEAM_TAB_FINANCES);
    for (const char* refused : {"-5", "cheap"}) {
        wm_close_all_dialogs();
        ASSERT_TRUE(type(page()->finance_grids[1], TEAM_EVENT_TICKET_PRICE, refused));
        EXPECT_NE(newest_message().find("Ticket Price"), std::string::npos) << refused;
        EXPECT_DOUBLE_EQ(club()->finances.ticket_price, before) << refused;
    }
    wm_close_all_dialogs();
    ASSERT_TRUE(type(page()->finance_grids[1], TEAM_EVENT_TICKET_PRICE, "$500.00"));
    EXPECT_DOUBLE_EQ(club()->finances.ticket_price, 120.0);
    ASSERT_TRUE(type(page()->finance_grids[1], TEAM_EVENT_TICKET_PRICE, "$14.50"));
    EXPECT_DOUBLE_EQ(club()->finances.ticket_price, 14.5);
    auto* focus = widget<WM_LIST_BOX>(page()->finance_grids[1], TEAM_EVENT_TEAM_FOCUS);
    ASSERT_NE(focus, nullptr);
    focus->select_value(2, false);
    frame(3);
    EXPECT_EQ(club()->team_focus, 2);

    const int32_t team_id = club()->team_id;
    ASSERT_TRUE(database_->save_database(false));
    DATABASE loaded("Office.lg");
    gs_game_database = &loaded;
    ASSERT_TRUE(loaded.load_database(true));
    ASSERT_NE(loaded.get_team(team_id), nullptr);
    EXPECT_DOUBLE_EQ(loaded.get_team(team_id)->finances.ticket_price, 14.5);
    EXPECT_EQ(loaded.get_team(team_id)->team_focus, 2);
    loaded.loaded = 0;
    loaded.free_database();
    gs_game_database = database_;
}

// --- Personnel -------------------------------------------------------------------------------------------

TEST_F(FrontOfficeTest, PersonnelShowsTheRolesTheOptionsGive) {
    auto captions = [&] {
        std::vector<std::string> found;
        for (const WM_GRID* grid : page()->personnel_grids) {
            const std::vector<std::string> rows = rows_of(grid);
            found.push_back(rows.empty() ? "" : rows[0].substr(0, rows[0].find('|')));
        }
        return found;
    };
    WORLD& world = *database_->world;
    struct CASE {
        uint8_t coaching, scouting;
        bool affiliate;
        std::vector<std::string> expected;
    };
    TEAM* affiliate = database_->get_team(club()->affiliates[0]);
    ASSERT_NE(affiliate, nullptr);
    affiliate->human_team = 0;
    for (const CASE& c : {CASE{0, 0, false, {}}, CASE{0, 1, false, {"Scouting Director"}},
                          CASE{1, 1, true, {"Manager", "Hitting Coach", "Pitching Coach"}},
                          CASE{1, 1, false,
                               {"General Manager", "Manager", "Bench Coach", "Hitting Coach", "Pitching Coach",
                                "Scouting Director", "Team Trainer"}}}) {
        world.coaching_system_enabled = c.coaching;
        world.scouting_system_enabled = c.scouting;
        open(TEAM_TAB_PERSONNEL, c.affiliate ? affiliate : nullptr);
        EXPECT_EQ(captions(), c.expected) << int{c.coaching} << int{c.scouting} << c.affiliate;
    }
    // The human manager runs the club: he is its general manager, with "-" for salary and contract.
    const std::vector<std::string> first = rows_of(page()->personnel_grids[0]);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1].rfind(std::string(database_->current_human_manager->get_full_name(false).c_str()) + "|", 0), 0u)
        << first[1];
    EXPECT_EQ(first[1].substr(first[1].size() - 4), "|-|-");
    // Ratings in words: 180 is legendary, 0 unknown.
    COACH* scout = database_->get_coach(club()->staff[TEAM_STAFF_HEAD_SCOUT]);
    ASSERT_NE(scout, nullptr);
    scout->scout_major = 180;
    scout->scout_minor = 0;
    open(TEAM_TAB_PERSONNEL);
    std::string row;
    for (const WM_GRID* grid : page()->personnel_grids)
        if (row_starting(grid, "Scouting Director")) row = rows_of(grid)[1];
    EXPECT_NE(row.find("|LEGENDARY|Unknown|"), std::string::npos) << row;
}

TEST_F(FrontOfficeTest, PersonnelContractsEndInTheSeasonTheyRunOutIn) {
    LEAGUE season;
    season.season_year = 2010;
    for (const auto& [state, expected] : {std::pair{2, 2011}, std::pair{0, 2011}, std::pair{4, 2012}}) {
        season.league_state = static_cast<uint8_t>(state);
        EXPECT_EQ(personnel_contract_end_year(&season, 2), expected) << state;
    }
}

// --- Leaders -------------------------------------------------------------------------------------------

TEST_F(FrontOfficeTest, BattingLeadersQualifyByTheTeamsGamesAndShareTiedPlaces) {
    std::vector<PLAYER*> hitters = club_players(false);
    ASSERT_GE(hitters.size(), 5u);
    // Plate appearances and hits: the second has the most hits but one appearance too few after 10 games.
    const int16_t pa[5] = {31, 30, 40, 40, 16};
    const int16_t hits[5] = {10, 12, 10, 10, 5};
    for (int32_t i = 0; i < 5; ++i) bat(*hitters[i], pa[i], hits[i]);
    const int32_t a = hitters[0]->id, b = hitters[1]->id, c = hitters[2]->id, d = hitters[3]->id, e = hitters[4]->id;
    auto contains = [](const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    club()->g = 10;
    std::vector<int32_t> average = listed(526, 0, 0);
    EXPECT_TRUE(contains(average, a) && contains(average, c) && contains(average, d));
    EXPECT_FALSE(contains(average, b) || contains(average, e));
    club()->g = 5;  // 15.5 rounds to 16
    average = listed(526, 0, 0);
    EXPECT_TRUE(contains(average, b) && contains(average, e));
    club()->g = 10;
    // The counting boxes list everyone with a game; the tied second places share their number.
    hitters[0]->batting_stats().h = 77;
    open(TEAM_TAB_BATTING_LEADERS);
    ASSERT_EQ(page()->leader_boxes.size(), 18u);
    const LEADER_BOX_WIDGETS& box = page()->leader_boxes[6];
    ASSERT_EQ(box.category->code, 505);
    ASSERT_GE(box.names.size(), 5u);
    EXPECT_EQ(box.names[0]->value, b);
    std::vector<std::string> labels;
    for (size_t i = 0; i < 4; ++i) labels.emplace_back(box.rank_labels[i]->get_text());
    EXPECT_EQ(labels, (std::vector<std::string>{"2.", "2.", "2.", "5."}));
    // The boxes leave the players' totals as they found them.
    EXPECT_EQ(hitters[0]->batting_stats().h, 77);
}

TEST_F(FrontOfficeTest, PitchingLeadersRelieversInningsAndTheMenu) {
    std::vector<PLAYER*> pitchers = club_players(true);
    ASSERT_GE(pitchers.size(), 4u);
    // The reliever test: fewer starts than half the games, the half rounded down.
    const uint8_t games[4] = {1, 2, 3, 4};
    const uint8_t starts[4] = {0, 0, 1, 1};
    for (int32_t i = 0; i < 4; ++i) pitch(*pitchers[i], games[i], starts[i], 0);
    // (Which ones, whatever the order of their tie.)
    std::vector<int32_t> relievers = listed(603, 0, 1);
    std::sort(relievers.begin(), relievers.end());
    EXPECT_EQ(relievers, (std::vector<int32_t>{std::min(pitchers[1]->id, pitchers[3]->id),
                                               std::max(pitchers[1]->id, pitchers[3]->id)}));
    for (PLAYER* p : pitchers) p->lists_part().season_pitching_lines.remove_all();

    // The innings the rate boxes ask: a third of the team's games for relievers, all of them otherwise.
    struct CASE {
        int32_t kind;
        int16_t team_games;
        int16_t innings;
        bool listed;
    };
    for (const CASE& c : {CASE{1, 10, 3, true}, CASE{1, 10, 2, false}, CASE{1, 20, 7, true}, CASE{1, 20, 6, false},
                          CASE{1, 50, 17, true}, CASE{1, 50, 16, false}, CASE{0, 10, 10, true}, CASE{0, 10, 9, false}}) {
        pitchers[0]->lists_part().season_pitching_lines.remove_all();
        pitch(*pitchers[0], 6, 0, c.innings);
        club()->g = c.team_games;
        const std::vector<int32_t> era = listed(634, 0, c.kind);
        EXPECT_EQ(std::find(era.begin(), era.end(), pitchers[0]->id) != era.end(), c.listed)
            << c.kind << " " << c.team_games << " " << c.innings;
    }
    // The fifth box follows the menu: games with the relievers, starts otherwise.
    local_user().leader_players = 1;
    open(TEAM_TAB_PITCHING_LEADERS);
    ASSERT_EQ(page()->leader_boxes.size(), 18u);
    EXPECT_EQ(page()->leader_boxes[4].category->code, 601);
    wm_system().set_current_area(WM_AREA_MAIN);
    page_handle_callback(page()->leaders_menu, TEAM_EVENT_LEADER_PLAYERS, 3);
    frame(3);
    EXPECT_EQ(local_user().leader_players, 3);
    EXPECT_EQ(page()->leader_boxes[4].category->code, 602);
    // The fielding tab puts the choice back to the first.
    open(TEAM_TAB_FIELDING_LEADERS);
    EXPECT_EQ(local_user().leader_players, 0);
}

// The team's innings box tells 100.2 from 100.1 by the outs, while equal innings share a number; its box of
// fielding independent pitching reads in runs per nine innings.
TEST_F(FrontOfficeTest, PitchingInningsRankOnTheirOutsAndIndependentPitchingReadsInRuns) {
    std::vector<PLAYER*> pitchers = club_players(true);
    ASSERT_GE(pitchers.size(), 4u);
    for (PLAYER* p : pitchers) p->lists_part().season_pitching_lines.remove_all();
    const int8_t outs[4] = {2, 1, 1, 0};
    for (int32_t i = 0; i < 4; ++i) {
        PTRARRAY& lines = pitchers[static_cast<size_t>(i)]->lists_part().season_pitching_lines;
        pitch(*pitchers[static_cast<size_t>(i)], 20, 10, 100);
        lines.get_as<BASIC_PITCHING_STATS>(lines.get_count() - 1)->ipf = outs[i];
    }
    club()->g = 10;
    local_user().leader_players = 0;
    open(TEAM_TAB_PITCHING_LEADERS);
    ASSERT_EQ(page()->leader_boxes.size(), 18u);
    const LEADER_BOX_WIDGETS& innings = page()->leader_boxes[5];
    ASSERT_EQ(innings.category->code, 612);
    ASSERT_EQ(innings.names.size(), 4u);
    EXPECT_EQ(std::string(innings.values[0]->get_text()), "100.2 IP");
    std::vector<std::string> labels;
    for (const WM_SCRIPT* label : innings.rank_labels) labels.emplace_back(label->get_text());
    EXPECT_EQ(labels, (std::vector<std::string>{"2.", "2.", "4."}));
    const LEADER_BOX_WIDGETS& independent = page()->leader_boxes[17];
    ASSERT_EQ(independent.category->code, 649);
    EXPECT_EQ(std::string(independent.title->get_text()), "Fielding Independent Pitching");
    ASSERT_FALSE(independent.values.empty());
    const std::string leader = independent.values[0]->get_text();
    EXPECT_EQ(leader.substr(leader.size() - 4), " R/9") << leader;
    for (PLAYER* p : pitchers) p->lists_part().season_pitching_lines.remove_all();
}

TEST_F(FrontOfficeTest, FieldingLeadersByPositionAndWithoutALeague) {
    std::vector<PLAYER*> hitters = club_players(false);
    std::vector<PLAYER*> pitchers = club_players(true);
    ASSERT_FALSE(hitters.empty());
    ASSERT_FALSE(pitchers.empty());
    // After 40 games a fielder needs 20 games for the rate boxes, a pitcher 6 (a player is looked at once he
    // has a batting or pitching line for the team).
    club()->g = 40;
    bat(*hitters[0], 60, 15);
    pitch(*pitchers[0], 6, 6, 30);
    field(*hitters[0], POSITION_FIRST_BASE, 20);
    field(*pitchers[0], POSITION_PITCHER, 6);
    EXPECT_EQ(listed(709, POSITION_FIRST_BASE, 0), std::vector<int32_t>{hitters[0]->id});
    EXPECT_EQ(listed(709, POSITION_PITCHER, 0), std::vector<int32_t>{pitchers[0]->id});
    hitters[0]->lists_part().season_fielding_lines.remove_all();
    pitchers[0]->lists_part().season_fielding_lines.remove_all();
    field(*hitters[0], POSITION_FIRST_BASE, 19);
    field(*pitchers[0], POSITION_PITCHER, 5);
    EXPECT_TRUE(listed(709, POSITION_FIRST_BASE, 0).empty());
    EXPECT_TRUE(listed(709, POSITION_PITCHER, 0).empty());
    EXPECT_EQ(listed(703, POSITION_FIRST_BASE, 0), std::vector<int32_t>{hitters[0]->id});
    // First base gets no catchers' boxes; the menu's choice is kept program-wide.
    open(TEAM_TAB_FIELDING_LEADERS);
    EXPECT_EQ(page()->leader_boxes.size(), 12u);
    wm_system().set_current_area(WM_AREA_MAIN);
    page_handle_callback(page()->leaders_menu, TEAM_EVENT_LEADER_POSITION, 20 + POSITION_FIRST_BASE);
    frame(3);
    EXPECT_EQ(local_user().leader_position, POSITION_FIRST_BASE);
    EXPECT_EQ(page()->leader_boxes.size(), 10u);
    // A team whose league is gone shows a notice, and the program goes on.
    club()->league_id = 99999;
    open(TEAM_TAB_FIELDING_LEADERS);
    EXPECT_NE(page()->leaders_notice, nullptr);
    EXPECT_TRUE(page()->leader_boxes.empty());
    open(TEAM_TAB_RANKINGS);
    EXPECT_TRUE(row_starting(page()->record_grids[0], "Overall record|"));
    EXPECT_TRUE(row_starting(page()->record_grids[1], "The team's league cannot be found."));
}

// --- Advanced info --------------------------------------------------------------------------------------

TEST_F(FrontOfficeTest, LeagueRanksShareTiedPlacesAndListsShowBestAndWorst) {
    const std::vector<TEAM_RANK_VALUE> payrolls = {{1, 100.0, true}, {2, 90.0, true}, {3, 90.0, true}, {4, 80.0, true}};
    struct CASE {
        int32_t team;
        const char* text;
    };
    for (const CASE& c : {CASE{1, "1st"}, CASE{2, "t-2nd"}, CASE{3, "t-2nd"}, CASE{4, "4th"}, CASE{9, ""}})
        EXPECT_EQ(team_rank_text(payrolls, c.team, true), c.text) << c.team;
    // Costs run lowest first; the teams without the statistic come after every team with it, sharing a place.
    const std::vector<TEAM_RANK_VALUE> per_win = {{1, 0.0, false}, {2, 5.0, true}, {3, 0.0, false}};
    EXPECT_EQ(team_rank_text(per_win, 2, false), "1st");
    EXPECT_EQ(team_rank_text(per_win, 1, false), "t-2nd");
    EXPECT_EQ(best_and_worst_places(8), (std::vector<int32_t>{1, 2, 3, 4, 5, 0, 4, 5, 6, 7, 8}));
    EXPECT_EQ(best_and_worst_places(3), (std::vector<int32_t>{1, 2, 3, 0, 1, 2, 3}));
    PLAYER unknown;
    unknown.local_pop = 7;
    unknown.national_pop = 7;
    EXPECT_EQ(popularity_score(unknown), -3);
}

TEST_F(FrontOfficeTest, AdvancedInfoShowsCostsAndTheAttendanceChangeOnlyWithAFigureToCompare) {
    TEAM* t = club();
    ASSERT_GE(play_club_games(6, 0), 6);
    t->w = 0;
    t->finances.attendance = 120000;
    t->last_finances.attendance = 0;
    open(TEAM_TAB_ADVANCED);
    std::string cost;
    ASSERT_TRUE(row_starting(page()->advanced_grids[1], "Cost per Win|", &cost)) << testing::PrintToString(rows_of(page()->advanced_grids[1]));
    EXPECT_EQ(cost.substr(cost.rfind('|')), "|-");
    EXPECT_FALSE(row_starting(page()->advanced_grids[2], "Change from "));
    t->last_finances.attendance = 100000;
    // The chart: a bar a pixel wide for each home game played, one pixel per 500 spectators, no higher than
    // 70,000.
    const int32_t crowds[3] = {10000, 35000, 100000};
    std::vector<int32_t> heights;
    for (int32_t i = 0; i < database_->world->scheduled_games.get_count(); ++i) {
        auto* game = database_->world->scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game == nullptr || game->played == 0 || game->deleted != 0 || game->home_team != t->team_id) continue;
        if (game->game_type != GT_REGULAR && game->game_type != GT_PLAYOFF) continue;
        game->attendance = crowds[heights.size() % 3];
        heights.push_back(std::min(game->attendance / 500, 140));
    }
    ASSERT_GE(heights.size(), 2u) << "the club played at home";
    open(TEAM_TAB_ADVANCED);
    EXPECT_TRUE(row_starting(page()->advanced_grids[2], "Change from " + std::to_string(league()->season_year - 1) + "|"))
        << testing::PrintToString(rows_of(page()->advanced_grids[2]));
    ASSERT_NE(page()->attendance_chart, nullptr);
    const WM_IMAGE* plot = nullptr;
    std::vector<std::string> texts;
    for (WM_SCREEN_OBJECT* child : page()->attendance_chart->get_children()) {
        if (const auto* image = dynamic_cast<const WM_IMAGE*>(child)) plot = image;
        else if (const auto* text = dynamic_cast<const WM_SCRIPT*>(child)) texts.emplace_back(text->get_text());
    }
    for (const char* text : {"Attendance Chart", "10,000", "70,000"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    ASSERT_NE(plot, nullptr);
    const IMAGE& image = plot->image;
    ASSERT_EQ(image.get_height(), 141);
    const uint32_t bar = image.row(139)[1];
    for (size_t g = 0; g < heights.size() && static_cast<int32_t>(g) + 1 < image.get_width(); ++g) {
        const int32_t x = static_cast<int32_t>(g) + 1;
        const int32_t top = 140 - heights[g];
        EXPECT_EQ(image.row(top)[x], bar) << g;
        if (top > 0) {
            EXPECT_NE(image.row(top - 1)[x], bar) << g;
        }
    }
    league()->rules_financials = 0;
    open(TEAM_TAB_ADVANCED);
    EXPECT_EQ(rows_of(page()->advanced_grids[0]), std::vector<std::string>{"No financials in this league!"});
}

// --- Player development report -------------------------------------------------------------------------

// A report of the player's history, days before the world's date, with his contact (or stuff).
SCOUTING_REPORT* history_report(PLAYER& player, int32_t scout_id, int32_t team_id, int32_t days_ago,
                                const CALENDAR_DATE& today, uint8_t rating) {
    auto* report = new SCOUTING_REPORT;
    report->player_id = player.id;
    report->scout_id = scout_id;
    report->team_id = team_id;
    report->date = today;
    report->date.subtract_days(days_ago);
    report->ratings.batting[SCOUTED_SPLIT_OVERALL].contact = rating;
    report->ratings.pitching[SCOUTED_SPLIT_OVERALL].stuff = rating;
    player.club().scouting_reports.add(report);
    return report;
}

// The first internal rating shown as that value on the scale.
uint8_t rating_shown_as(int32_t shown, int32_t scale) {
    for (int32_t r = 1; r <= 250; ++r)
        if (UTILITY_FUNCTIONS::get_rating_value(static_cast<int16_t>(r), scale) == shown) return static_cast<uint8_t>(r);
    return 0;
}

TEST_F(FrontOfficeTest, DevelopmentReportComparesWithTheReportOfTheTimeFrame) {
    PLAYER& player = *club_players(false).at(0);
    player.clear_scouting_reports();
    const CALENDAR_DATE today = database_->world->current_date;
    const int32_t scout = 77;
    const SCOUTING_REPORT* older = history_report(player, scout, 0, 800, today, 40);
    const SCOUTING_REPORT* newer = history_report(player, scout, 0, 400, today, 45);
    history_report(player, 99, 0, 100, today, 50);  // another scout's, for another team
    struct CASE {
        int32_t frame;
        const SCOUTING_REPORT* expected;
    };
    for (const CASE& c : {CASE{0, newer}, CASE{1, newer}, CASE{2, older}, CASE{3, nullptr}, CASE{4, older}, CASE{5, nullptr}})
        EXPECT_EQ(find_comparison_scouting_report(player, scout, 0, c.frame, today), c.expected) << c.frame;
    // A report made for the manager's team counts whoever made it (the association's view).
    const SCOUTING_REPORT* own = history_report(player, 55, club()->team_id, 10, today, 50);
    EXPECT_EQ(find_comparison_scouting_report(player, -1, club()->team_id, 0, today), own);
    player.clear_scouting_reports();
    history_report(player, scout, 0, 400, today, 40);
    EXPECT_EQ(find_comparison_scouting_report(player, scout, 0, 2, today), nullptr);
}

// Players of one position stand in the order of their names, whatever their order on the roster.
TEST_F(FrontOfficeTest, DevelopmentReportListsAPositionsPlayersByName) {
    const int32_t director = club()->get_scouting_director();
    ASSERT_GT(director, 0);
    const CALENDAR_DATE today = database_->world->current_date;
    club()->list_roster();
    std::vector<PLAYER*> roster;
    for (int32_t i = 0; i < club()->player_list.get_count(); ++i)
        if (PLAYER* p = club()->player_list.get_as<PLAYER>(i); p != nullptr && p->position != POSITION_PITCHER)
            roster.push_back(p);
    club()->player_list.remove_all();
    // Two hitters whose roster order is against their names' order.
    PLAYER* first = nullptr;
    PLAYER* second = nullptr;
    for (size_t i = 0; i < roster.size() && first == nullptr; ++i)
        for (size_t j = i + 1; j < roster.size() && first == nullptr; ++j)
            if (compare_players_by_name(roster[i], roster[j], 0) > 0) first = roster[i], second = roster[j];
    ASSERT_NE(first, nullptr);
    const int16_t positions[2] = {first->position, second->position};
    for (PLAYER* p : {first, second}) {
        p->position = POSITION_LEFT_FIELD;
        p->clear_scouting_reports();
        history_report(*p, director, club()->team_id, 30, today, 100);
        if (database_->find_scouting_report(director, p->id) == nullptr) {
            auto* current = new SCOUTING_REPORT;
            current->player_id = p->id;
            current->scout_id = director;
            club()->scouting_reports.add(current);
        }
    }
    local_user().team_report = TEAM_DEVELOPMENT_REPORT;
    open(TEAM_TAB_REPORTS);
    ASSERT_NE(page()->development_grid, nullptr);
    const std::vector<std::string> rows = rows_of(page()->development_grid);
    const auto row_of = [&](const PLAYER* p) {
        const std::string name = std::string(p->get_full_name(false).c_str()) + "|";
        return std::find_if(rows.begin(), rows.end(), [&](const std::string& r) { return r.rfind(name, 0) == 0; });
    };
    ASSERT_NE(row_of(first), rows.end());
    ASSERT_NE(row_of(second), rows.end());
    EXPECT_LT(row_of(second), row_of(first));
    first->position = positions[0];
    second->position = positions[1];
}

TEST_F(FrontOfficeTest, DevelopmentReportShowsTheChangesOfEveryTeamOfTheOrganisation) {
    ASSERT_NE(database_->world->scouting_system_enabled, 0);
    const int32_t director = club()->get_scouting_director();
    ASSERT_GT(director, 0);
    rating_scales[RATING_SCALE_ACTUAL] = RATING_SCALE_20_TO_80;
    const CALENDAR_DATE today = database_->world->current_date;
    std::vector<PLAYER*> hitters = club_players(false);
    ASSERT_GE(hitters.size(), 3u);
    // Earlier and current contact of three hitters on the 20-80 scale: up ten, down ten, unchanged.
    const int32_t earlier[3] = {50, 55, 50};
    const int32_t now[3] = {60, 45, 50};
    for (int32_t i = 0; i < 3; ++i) {
        PLAYER& p = *hitters[static_cast<size_t>(i)];
        p.clear_scouting_reports();
        history_report(p, director, club()->team_id, 30, today, rating_shown_as(earlier[i], RATING_SCALE_20_TO_80));
        SCOUTING_REPORT* current = database_->find_scouting_report(director, p.id);
        if (current == nullptr) {
            current = new SCOUTING_REPORT;
            current->player_id = p.id;
            current->scout_id = director;
            club()->scouting_reports.add(current);
        }
        current->ratings.batting[SCOUTED_SPLIT_OVERALL] =
            p.club().scouting_reports.get_as<SCOUTING_REPORT>(0)->ratings.batting[0];
        current->ratings.batting[SCOUTED_SPLIT_OVERALL].contact = rating_shown_as(now[i], RATING_SCALE_20_TO_80);
    }
    local_user().team_report = TEAM_DEVELOPMENT_REPORT;
    open(TEAM_TAB_REPORTS);
    ASSERT_NE(page()->development_grid, nullptr);
    struct CASE {
        size_t hitter;
        const char* change;
        const char* style;
    };
    const std::vector<std::string> rows = rows_of(page()->development_grid);
    for (const CASE& c : {CASE{0, "+ 10", "GRID_ENTRY_GREEN_RIGHT"}, CASE{1, "- 10", "GRID_ENTRY_RED_RIGHT"}, CASE{2, "", ""}}) {
        const std::string name = hitters[c.hitter]->get_full_name(false).c_str();
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const std::string& r) { return r.rfind(name + "|", 0) == 0; });
        ASSERT_NE(row, rows.end()) << name;
        // Player, age, position, date, grade, then the three change cells.
        std::vector<std::string> cells;
        for (size_t start = 0, bar; start <= row->size(); start = bar + 1) {
            bar = row->find('|', start);
            if (bar == std::string::npos) bar = row->size();
            cells.push_back(row->substr(start, bar - start));
        }
        ASSERT_GE(cells.size(), 8u);
        EXPECT_EQ(cells[5], c.change) << name;
        EXPECT_EQ(cells[6], "") << name;
        EXPECT_EQ(cells[7], "") << name;
        if (c.style[0] != '\0') {
            const auto index = static_cast<int32_t>(row - rows.begin());
            auto* cell = dynamic_cast<WM_SCRIPT*>(page()->development_grid->get_cell(index, 5));
            ASSERT_NE(cell, nullptr);
            WM_SCRIPT* styled = team_page_parts::label(c.style, "x");
            EXPECT_EQ(cell->text_colour, styled->text_colour) << name;
            delete styled;
        }
    }
    // One hitters' and one pitchers' section for the club and for each affiliate, the club's first.
    std::vector<std::string> sections;
    for (const std::string& r : rows)
        if (r.find(" Hitters|") != std::string::npos || r.find(" Pitchers|") != std::string::npos) sections.push_back(r);
    int32_t affiliates = 0;
    for (int32_t id : club()->affiliates) affiliates += id > 0 ? 1 : 0;
    EXPECT_EQ(static_cast<int32_t>(sections.size()), 2 * (1 + affiliates));
    ASSERT_FALSE(sections.empty());
    EXPECT_EQ(sections[0].rfind(std::string(club()->name.c_str()) + " ", 0), 0u);

    // The grade by the world's "Overall/Potential Rating": 20 to 80, gold (overall) or silver (potential)
    // stars, or nothing.
    const std::string first = hitters[0]->get_full_name(false).c_str();
    const uint8_t saved_display = database_->world->overall_rating_display;
    struct GRADE_CASE {
        uint8_t display;
        int32_t kind;
        bool stars;
        int32_t gold;
        bool on_the_scale;
    };
    for (const GRADE_CASE& g : {GRADE_CASE{1, 0, false, 0, true}, GRADE_CASE{0, 0, true, 1, false},
                                GRADE_CASE{0, 1, true, 0, false}, GRADE_CASE{2, 0, false, 0, false}}) {
        database_->world->overall_rating_display = g.display;
        page()->development_rating_kind = g.kind;
        page()->request_refresh();
        frame(3);
        ASSERT_NE(page()->development_grid, nullptr);
        const std::vector<std::string> shown_rows = rows_of(page()->development_grid);
        const auto row = std::find_if(shown_rows.begin(), shown_rows.end(),
                                      [&](const std::string& r) { return r.rfind(first + "|", 0) == 0; });
        ASSERT_NE(row, shown_rows.end()) << int{g.display};
        const auto index = static_cast<int32_t>(row - shown_rows.begin());
        for (const int32_t column : {4, 9}) {
            WM_SCREEN_OBJECT* cell = page()->development_grid->get_cell(index, column);
            const auto* stars = dynamic_cast<const STAR_PANEL*>(cell);
            EXPECT_EQ(stars != nullptr, g.stars) << int{g.display} << " " << column;
            if (stars != nullptr) {
                EXPECT_EQ(stars->gold, g.gold) << column;
            }
            const auto* text = dynamic_cast<const WM_SCRIPT*>(cell);
            if (!g.stars) {
                ASSERT_NE(text, nullptr) << column;
                const std::string value = text->get_text();
                EXPECT_EQ(value.size() > 5 && value.substr(value.size() - 5) == " / 80", g.on_the_scale) << value;
                if (!g.on_the_scale) {
                    EXPECT_EQ(value, "");
                }
            }
        }
    }
    database_->world->overall_rating_display = saved_display;
    rating_scales[RATING_SCALE_ACTUAL] = 4;
}

// --- Record and rankings -----------------------------------------------------------------------------------

TEST_F(FrontOfficeTest, GamesBehindReadAsTheRecordShowsThem) {
    for (const auto& [gb, text] : {std::pair{0.0, "-"}, std::pair{3.0, "3"}, std::pair{4.5, "4.5"}, std::pair{0.5, ".5"}})
        EXPECT_EQ(games_behind_figure(gb), text) << gb;
}

// Each of the three boxes lies over the club's logo, 150 by 150 and centred on the box.
TEST_F(FrontOfficeTest, RecordBoxesLieOverTheClubLogo) {
    ASSERT_TRUE(club()->logo.has_pixels());
    open(TEAM_TAB_RANKINGS);
    ASSERT_NE(page()->panel_frame, nullptr);
    ASSERT_NE(page()->panel_frame->centre_holder, nullptr);
    const auto& children = page()->panel_frame->centre_holder->get_children();
    const auto index_of = [&](const WM_SCREEN_OBJECT* object) {
        return std::find(children.begin(), children.end(), object) - children.begin();
    };
    std::vector<const WM_IMAGE*> logos;
    for (const WM_SCREEN_OBJECT* child : children)
        if (const auto* logo = dynamic_cast<const WM_IMAGE*>(child)) logos.push_back(logo);
    ASSERT_EQ(logos.size(), 3u);
    for (size_t b = 0; b < 3; ++b) {
        const WM_GRID* grid = page()->record_grids[b];
        ASSERT_NE(grid, nullptr);
        const WM_IMAGE& logo = *logos[b];
        EXPECT_EQ(logo.width, 150);
        EXPECT_EQ(logo.height, 150);
        EXPECT_EQ(logo.image.get_width(), 150);
        EXPECT_NEAR(logo.x + 75, grid->x + grid->width / 2, 3) << b;
        EXPECT_LT(index_of(&logo), index_of(grid)) << "the logo lies under its box";
    }
    // A club without a logo shows none.
    club()->logo.set_size(0, 0);
    open(TEAM_TAB_RANKINGS);
    for (const WM_SCREEN_OBJECT* child : page()->panel_frame->centre_holder->get_children())
        EXPECT_EQ(dynamic_cast<const WM_IMAGE*>(child), nullptr);
}

TEST_F(FrontOfficeTest, RecordShowsSplitsRanksAndTheWildCardRace) {
    TEAM* t = club();
    LEAGUE* l = league();
    // Eight played April games of the club: five won, three lost, no starter known.
    ASSERT_EQ(play_club_games(8, 5), 8);
    l->league_playoffs.num_wild_cards = 0;
    open(TEAM_TAB_RANKINGS);
    std::vector<std::string> rows = rows_of(page()->record_grids[0]);
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[3].rfind("At home|", 0), 0u) << rows[3];
    EXPECT_FALSE(row_starting(page()->record_grids[0], "Position in Wildcard"));
    EXPECT_TRUE(has_row(page()->record_grids[0], "Last 10 games|5-3, .625 PCT|")) << testing::PrintToString(rows);
    EXPECT_TRUE(has_row(page()->record_grids[0], "Versus left-handed SP|0-0, .000 PCT|")) << testing::PrintToString(rows);
    std::string first_month;
    ASSERT_TRUE(row_starting(page()->record_grids[0], "In ", &first_month));
    EXPECT_EQ(first_month.rfind("In April|", 0), 0u) << first_month;
    // Each box's heading is one cell over the whole row, not cut into the captions' column.
    for (WM_GRID* grid : page()->record_grids) {
        ASSERT_NE(grid, nullptr);
        const WM_SCREEN_OBJECT* heading = grid->get_cell(0, 0);
        const WM_SCREEN_OBJECT* caption = grid->get_cell(1, 0);
        ASSERT_NE(heading, nullptr);
        ASSERT_NE(caption, nullptr);
        EXPECT_GT(heading->width, caption->width * 3 / 2);
    }

    // Equal earned run averages share their place; no batter faced yet gives no defensive efficiency.
    PTRARRAY mates{0, 0};
    l->get_sub_league_teams(mates, t->sub_league_id);
    ASSERT_GE(mates.get_count(), 3);
    for (int32_t i = 0; i < mates.get_count(); ++i) {
        TEAM* mate = mates.get_as<TEAM>(i);
        mate->pitching_stats.era = mate == t ? 3.5 : 3.0 + i;
        mate->pitching_stats.bf = 0;
    }
    mates.get_as<TEAM>(mates.get_as<TEAM>(0) == t ? 1 : 0)->pitching_stats.era = 3.5;
    // Places 1.. by ERA: 3.0+i for the others; count those below 3.5.
    int32_t better = 0;
    for (int32_t i = 0; i < mates.get_count(); ++i)
        if (mates.get_as<TEAM>(i)->pitching_stats.era < 3.5) ++better;
    open(TEAM_TAB_RANKINGS);
    std::string era;
    ASSERT_TRUE(row_starting(page()->record_grids[2], "Earned Run Average |", &era));
    EXPECT_NE(era.find(std::string("3.50 -  tied for ") + get_ordinal_string(better + 1).c_str()), std::string::npos)
        << era;
    std::string efficiency;
    ASSERT_TRUE(row_starting(page()->record_grids[2], "Defensive Efficiency|", &efficiency));
    EXPECT_EQ(efficiency.rfind("Defensive Efficiency|.000 - ", 0), 0u) << efficiency;

    // With wild cards a division leader reads so, and the standings are as they were.
    l->league_playoffs.num_wild_cards = 1;
    l->update_standings();
    std::map<int32_t, int16_t> places;
    PTRARRAY all{0, 0};
    l->get_teams(all);
    for (int32_t i = 0; i < all.get_count(); ++i) places[all.get_as<TEAM>(i)->team_id] = all.get_as<TEAM>(i)->pos;
    if (t->pos == 1 && wild_card_place(*l, *t) == 0) {
        open(TEAM_TAB_RANKINGS);
        EXPECT_TRUE(has_row(page()->record_grids[0], "Position in Wildcard|None, leads Division|"));
    }
    open(TEAM_TAB_RANKINGS);
    EXPECT_TRUE(row_starting(page()->record_grids[0], "Position in Wildcard|"));
    for (int32_t i = 0; i < all.get_count(); ++i) EXPECT_EQ(all.get_as<TEAM>(i)->pos, places[all.get_as<TEAM>(i)->team_id]);
}

// The stored forms of the world's leagues, teams, coaches, managers, parks and players, as the save
// writes them, are the same bytes before and after every tab that only shows was built.
TEST_F(FrontOfficeTest, TabsThatOnlyShowLeaveTheStoredWorldAsItWas) {
    commissioner(true);
    league()->league_playoffs.num_wild_cards = 1;
    auto stored = [&] {
        test_support::MEMORY_DEVICE device;
        auto put_all = [&](PTRARRAY& list, auto* kind) {
            using KIND = std::remove_pointer_t<decltype(kind)>;
            for (int32_t i = 0; i < list.get_count(); ++i) {
                KIND* item = list.get_as<KIND>(i);
                EXPECT_TRUE(item == nullptr || item->put_to_data_device(device));
            }
        };
        put_all(database_->world->leagues, static_cast<LEAGUE*>(nullptr));
        put_all(database_->teams, static_cast<TEAM*>(nullptr));
        put_all(database_->coaches, static_cast<COACH*>(nullptr));
        put_all(database_->human_managers, static_cast<HUMAN_MANAGER*>(nullptr));
        put_all(database_->parks, static_cast<PARK*>(nullptr));
        put_all(database_->players, static_cast<PLAYER*>(nullptr));
        return device.text();
    };
    local_user().team_report = TEAM_DEVELOPMENT_REPORT;
    const std::string before = stored();
    ASSERT_FALSE(before.empty());
    for (int32_t tab : {TEAM_TAB_OPTIONS, TEAM_TAB_FINANCES, TEAM_TAB_SCOUTING, TEAM_TAB_PERSONNEL, TEAM_TAB_RANKINGS,
                        TEAM_TAB_ADVANCED, TEAM_TAB_REPORTS,
                        TEAM_TAB_BATTING_LEADERS, TEAM_TAB_PITCHING_LEADERS, TEAM_TAB_FIELDING_LEADERS}) {
        open(tab);
        EXPECT_TRUE(stored() == before) << tab;
    }
}

}  // namespace
