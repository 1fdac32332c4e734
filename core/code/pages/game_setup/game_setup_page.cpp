// The game setup page's object, its link, its frame with the tab bar, the league selector, the title bar's
// league menu and the bottom bar's menus, and the page's events.
#include "pages/game_setup/game_setup_page.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

#include "database/database.h"
#include "dialogs/playoff_dialog.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/team/team.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/ui_services.h"
#include "pages/game_setup/game_setup_widgets.h"
#include "pages/game_setup/league_configuration_page.h"
#include "pages/new_game/league_editor.h"
#include "pages/new_game/league_wizard.h"
#include "wm_date_selector.h"
#include "zirk/config_file.h"
#include "zirk/engine_messages.h"

using namespace game_setup_widgets;

namespace {

// Builds the page through the constructor that reads the link. The new object's pointer is not
// kept here, just as open_tab does not keep the one it makes, and the result is true whenever
// construction finishes.
bool make_game_setup_page(const PAGE_LINK& link) {
    new GAME_SETUP_PAGE(link);
    return true;
}

// The long names of the league levels the title bar's menu shows.
const char* const long_level_names[] = {"Major League Level", "Triple A",      "Double A", "Single A",
                                        "Short Season A",     "Rookie League", "International",
                                        "Winter League",      "College",       "High School"};

// Levels count from 1 and the table from 0, so level 2 gives "Triple A". Levels outside 1 to 10
// give an empty text instead of reading past the table; the upper bound has to follow the table's
// length.
const char* long_level_name(int32_t level) {
    return level >= 1 && level <= 10 ? long_level_names[level - 1] : "";
}

// A plain range check, so it depends on SETUP_TAB_NAMES being the lowest tab number and
// SETUP_TAB_HISTORICAL the highest. A tab numbered outside that span would be turned into the
// global tab by both constructors.
bool is_setup_tab(int32_t tab) { return tab >= SETUP_TAB_NAMES && tab <= SETUP_TAB_HISTORICAL; }

// Makes an empty menu in the bar's style whose popup opens upwards, since it sits at the lower
// edge. The caller adds the items and hands the menu to the frame with add_bottom_object. The
// height is one row, but at least 18.
WM_MENU* bottom_menu(const char* caption, int32_t width) {
    const int32_t bar = std::max(row_pitch(), 18);
    auto* menu = new WM_MENU(0, 0, width, bar, get_style_set("PANEL_ACTION_BUTTON"), caption, WM_PLACE_ABOVE,
                             get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                             &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                             nullptr, nullptr, nullptr);
    menu->set_image(get_skin_image("MENU_ARROW_UP"));
    return menu;
}

}  // namespace

// The config file holds texts, so the flag is stored as its decimal number: 1 becomes "1". A
// uint8_t has at most three digits, so the buffer cannot overflow. The result is the one set_value
// reports.
bool set_config_flag(uint8_t value, CONFIG_FILE& config, const char* key) {
    char text[256];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    return config.set_value(key, text);
}

// Turns a wished league number into one that can be shown. A number the database knows comes back
// unchanged; 0 or an unknown number gives the first league in the world's list that is not
// deleted. 0 comes back when there is no world or no such league, so callers must still expect "no
// league".
int32_t game_setup_league_id(DATABASE& database, int32_t league_id) {
    if (database.world == nullptr) return 0;
    if (league_id != 0) {
        const LEAGUE* chosen = database.get_league(league_id);
        if (chosen != nullptr) return league_id;
    }
    const PTRARRAY& leagues = database.world->leagues;
    // Slots of the list can be null, so each is tested before its deleted flag is read.
    for (int32_t i = 0; i < leagues.get_count(); ++i) {
        const LEAGUE* league = leagues.get_as<LEAGUE>(i);
        if (league != nullptr && league->deleted == 0) return league->league_id;
    }
    return 0;
}

// --- Construction and the link -------------------------------------------------------------------------

GAME_SETUP_PAGE::GAME_SETUP_PAGE(int32_t league, int32_t tab)
    : PAGE_BASE(GAME_SETUP_PAGE_ID), league_id(league), tab_item_id(is_setup_tab(tab) ? tab : SETUP_TAB_GLOBAL) {}

// The number of readable fields decides what they mean. Three fields are user, league and tab, in
// the order write_to_page_link stores them; two are league and tab, or a tab followed by 0. The
// reads share one cursor, and each is tried only if the one before it worked, so the have_ flags
// can only be true from the front.
GAME_SETUP_PAGE::GAME_SETUP_PAGE(const PAGE_LINK& link) : PAGE_BASE(GAME_SETUP_PAGE_ID) {
    size_t cursor = 0;
    int32_t first = 0;
    int32_t second = 0;
    int32_t third = 0;
    const bool have_first = link.read_int(cursor, first);
    const bool have_second = have_first && link.read_int(cursor, second);
    const bool have_third = have_second && link.read_int(cursor, third);
    if (have_third) {
        user_id = first;
        // A link with -1 for both user and league names no league. It becomes 0, which
        // resolve_league later replaces with the first league that is not deleted.
        league_id = first == -1 && second == -1 ? 0 : second;
        tab_item_id = third;
    } else if (have_second) {
        // The two fields the bars and pages open the page with: the league and the tab, or a world tab
        // alone.
        if (is_setup_tab(first) && second == 0 && first >= SETUP_TAB_GLOBAL) {
            // Only the tab is taken from such a link; the 0 behind it is not stored as a league.
            tab_item_id = first;
        } else {
            league_id = first;
            tab_item_id = second;
        }
    } else {
        // Unreadable: the first league that is played and the world's own settings; never the number of
        // whoever is signed in, which names no league.
        league_id = 0;
        tab_item_id = SETUP_TAB_GLOBAL;
    }
    // Runs after all the branches, because the tab may have come straight from the link. From here
    // on tab_item_id lies within the range is_setup_tab accepts.
    if (!is_setup_tab(tab_item_id)) tab_item_id = SETUP_TAB_GLOBAL;
}

// The order user, league, tab must match the three-field branch of the link constructor; swapping
// two writes would reopen the page with a league number taken for a tab. If the user number cannot
// be written, the program stops with an error.
bool GAME_SETUP_PAGE::write_to_page_link(PAGE_LINK& link) {
    if (!link.write_int(user_id)) fatal_error_exit("GAME_SETUP_PAGE::write_to_page_link - unable to write user id to page link");
    link.write_int(league_id);
    link.write_int(tab_item_id);
    return true;
}

// Looks the league up anew on each call, so the page keeps a number and not a pointer that could
// outlive its league. The result is null without a database or world and for a league_id of 0 or
// less; callers have to test it.
LEAGUE* GAME_SETUP_PAGE::league() const {
    DATABASE* db = gs_game_database;
    if (db == nullptr || db->world == nullptr || league_id <= 0) return nullptr;
    return db->get_league(league_id);
}

// Writes the resolved number back into league_id, so that league(), open_tab and the page link all
// work with the same league afterwards.
void GAME_SETUP_PAGE::resolve_league() {
    DATABASE* db = gs_game_database;
    if (db == nullptr) return;
    league_id = game_setup_league_id(*db, league_id);
}

// Copies the league's shape into one flat array: [0] holds the number of sub leagues, [1] and [2]
// their division counts, [3] to [52] the team counts of the first sub league's divisions and [53]
// to [102] those of the second. Two sub leagues and 50 divisions each are the most that fit, hence
// the std::min calls.
void GAME_SETUP_PAGE::load_structure_from_league() {
    // Cleared first, so that without a league the array is all zeros, and with a single sub league
    // the second one's slots are zero, not left over from the league shown before.
    std::fill(std::begin(structure_buffer), std::end(structure_buffer), 0);
    const LEAGUE* chosen = league();
    if (chosen == nullptr) return;
    const int32_t subs = std::min(chosen->sub_leagues.get_count(), 2);
    structure_buffer[0] = subs;
    for (int32_t k = 0; k < subs; ++k) {
        const SUB_LEAGUE* sub = chosen->get_sub_league(k);
        // A null sub league counts as having no divisions. That also keeps the loop below from
        // using sub, because d < divisions is then never true.
        const int32_t divisions = sub != nullptr ? std::min(sub->divisions.get_count(), 50) : 0;
        structure_buffer[1 + k] = divisions;
        for (int32_t d = 0; d < 50; ++d) {
            const DIVISION* division = d < divisions ? sub->divisions.get_as<DIVISION>(d) : nullptr;
            // Slots past the last division get 2, while a null division inside the count gets 0.
            // With three divisions of five teams in the first sub league, [3] to [5] hold 5 and
            // [6] to [52] hold 2. Division 4 of the second sub league lands in 3 + 50 + 4 = 57.
            structure_buffer[3 + k * 50 + d] = d < divisions ? (division != nullptr ? static_cast<int32_t>(division->teams.size()) : 0) : 2;
        }
    }
}

// --- Building ------------------------------------------------------------------------------------------

void GAME_SETUP_PAGE::create_page() {
    // The pointers are cleared before any of the early returns below, so a page that ends up empty
    // holds null pointers and not those of an earlier build. handle_page relies on this when it
    // compares the sender with frame.
    frame = nullptr;
    current_text_field = nullptr;
    allstar_date_selector = trade_deadline_date_selector = roster_expand_date_selector = nullptr;
    draft_date_selector = start_date_selector = nullptr;
    left_grid = right_grid = third_grid = nullptr;
    text_dialog = nullptr;
    league_menu = files_menu = functions_menu = minor_league_menu = templates_menu = nullptr;
    add_league_button = nullptr;
    DATABASE* db = gs_game_database;
    if (db == nullptr || db->world == nullptr) return;
    // An online league's settings stay closed until its commissioner password is given.
    const WORLD& world = *db->world;
    // All three conditions must hold to keep the page closed: the world is online, a password is
    // set, and it has not been given yet. The return comes before the frame is made, so no tab and
    // no menu exists.
    if (world.online_league_mode != 0 && world.password.is_set() && world.password.password_given == 0) return;
    // Has to come before the frame, because build_setup_frame asks for the league to decide
    // whether there is a "Historical" tab.
    resolve_league();
    // Lives until the function ends, so it spans the building of the frame, the menus and the tab
    // contents. handle_page holds one for its events too.
    const SETTINGS_DATABASE_SCOPE scope(db);
    build_setup_frame();
    if (frame == nullptr) return;
    // Read after the frame is built, as is the tab below: build_setup_frame may have changed
    // tab_item_id from the historical tab to the league tab, and the switch must see the final
    // value. The world's tabs are already filled by then; only the league's own are left.
    LEAGUE* chosen = league();
    if (on_league_tab() && chosen != nullptr) {
        build_league_menus(*chosen);
        switch (tab_item_id) {
        case SETUP_TAB_NAMES: build_names_tab(*chosen); break;
        case SETUP_TAB_RULES:
        case SETUP_TAB_OPTIONS:
        case SETUP_TAB_STRATEGY:
        case SETUP_TAB_HISTORICAL: build_settings_tab(*chosen, tab_item_id); break;
        case SETUP_TAB_LEAGUE: build_league_functions_tab(*chosen); break;
        default: break;
        }
    }
}

// Makes the tab list, the frame, the content of the world tabs and the bottom objects shared by
// all tabs. A null frame afterwards means that memory ran out, and create_page then stops.
void GAME_SETUP_PAGE::build_setup_frame() {
    // The list is a member, so without this a second build would append all tabs again.
    tabs.clear();
    const auto add = [this](const char* caption, bool sub, int32_t id) {
        PANEL_FRAME_TAB tab;
        init_panel_frame_tab(tab, caption, sub, id);
        tabs.push_back(tab);
    };
    add("Global Setup", false, SETUP_TAB_GLOBAL);
    add("Player & Picture Options", false, SETUP_TAB_PLAYERS);
    add("AI Options", false, SETUP_TAB_AI);
    add("Almanac Options", false, SETUP_TAB_ALMANAC);
    add("Online Options", false, SETUP_TAB_ONLINE);
    add("League Setup", false, SETUP_TAB_LEAGUE);
    // Shares its number with the "League Setup" heading above, so choosing the heading opens this
    // tab.
    add("Functions", true, SETUP_TAB_LEAGUE);
    add("Names & Affiliations", true, SETUP_TAB_NAMES);
    add("Rules", true, SETUP_TAB_RULES);
    add("Options", true, SETUP_TAB_OPTIONS);
    const LEAGUE* chosen = league();
    const bool historical = chosen != nullptr && chosen->historical_league != 0;
    // Added between "Options" and "Strategy", and only for a league with the historical flag;
    // without a league it is left out.
    if (historical) add("Historical", true, SETUP_TAB_HISTORICAL);
    add("Strategy", true, SETUP_TAB_STRATEGY);
    // A historical tab of a league that no longer is one shows the league's first tab.
    if (tab_item_id == SETUP_TAB_HISTORICAL && !historical) tab_item_id = SETUP_TAB_LEAGUE;

    // The frame is one less than the page in each direction and never below 10, so a page 800 wide
    // gives 799 and one 5 wide gives 10. It reads the finished list through tabs.data(), so the
    // tabs are all added before this.
    frame = new (std::nothrow)
        PANEL_FRAME(skin_holder(), 0, 0, std::max(get_width() - 1, 10), std::max(get_height() - 1, 10), nullptr,
                    tabs.data(), static_cast<int32_t>(tabs.size()), tab_item_id, PANEL_FRAME_BOTTOM_HOLDERS, nullptr,
                    page_handle_callback, 0);
    if (frame == nullptr) return;
    add_child(frame, true);
    // Needs the frame, which supplies the title of the selected tab.
    set_title("Game Setup", "", ("Setup - " + frame->tab_title).c_str());

    // The selector is no entry of the tab list, so it is reached by its tab number alone. League
    // tabs fall through to default here and are filled by create_page.
    switch (tab_item_id) {
    case SETUP_TAB_GLOBAL:
    case SETUP_TAB_PLAYERS:
    case SETUP_TAB_AI:
    case SETUP_TAB_ALMANAC:
    case SETUP_TAB_ONLINE: build_world_tab(tab_item_id); break;
    case SETUP_TAB_SELECTOR: build_league_selector(); break;
    default: break;
    }

    templates_menu = bottom_menu("Templates", 99);
    // A menu item reports its owner value to the page as the event.
    templates_menu->add_item("Add Template to World", SETUP_EVENT_ADD_TEMPLATE, page_handle_callback,
                             SETUP_EVENT_ADD_TEMPLATE, false);
    templates_menu->add_item("Save this World as Template", SETUP_EVENT_SAVE_TEMPLATE, page_handle_callback,
                             SETUP_EVENT_SAVE_TEMPLATE, true);
    frame->add_bottom_object(templates_menu);
    // Buttons and some menu items carry the page as an integer, because handle_callback is a plain
    // callback and needs the owner to find its way back to the object.
    const auto self = reinterpret_cast<intptr_t>(this);
    auto* button = new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), self, handle_callback, 0, 0, -1,
                                 std::max(row_pitch(), 18), "Add League", nullptr, SETUP_CODE_ADD_LEAGUE, WM_BUTTON_CLICK);
    frame->add_bottom_object(button);
    add_league_button = button;
}

// Fills the whole centre of the frame with one button for each league that is not deleted, in the
// order of the world's list. It uses the world without a test, which holds because create_page
// returns early when there is none.
void GAME_SETUP_PAGE::build_league_selector() {
    const int32_t w = frame->get_centre_width();
    const int32_t h = frame->get_centre_height();
    WM_GRID* grid = add_framed_grid_with_rows(frame, 0, 0, w - 1, std::max(h - 1, 10), 1, nullptr, rows_in(h - 1),
                                              get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    frame->add_child(grid, true);
    left_grid = grid;
    GRID_ROWS rows(grid);
    rows.heading("Select League:");
    const auto self = reinterpret_cast<intptr_t>(this);
    const PTRARRAY& leagues = gs_game_database->world->leagues;
    for (int32_t i = 0; i < leagues.get_count(); ++i) {
        const LEAGUE* each = leagues.get_as<LEAGUE>(i);
        if (each == nullptr || each->deleted != 0) continue;
        std::string caption = each->name.c_str();
        // Only levels above 1 get their level in brackets; a league of level 1 shows its bare
        // name.
        if (each->league_level > 1)
            caption += std::string(" (") + get_league_level_string(each->league_level, false).c_str() + ")";
        // The league travels inside the button's code: league 7 gets SETUP_CODE_LEAGUE_BUTTON + 7.
        // The codes above that base therefore have to stay free for league numbers.
        rows.alone(new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), self, handle_callback, 0, 0, -1, -1,
                                 caption.c_str(), nullptr, SETUP_CODE_LEAGUE_BUTTON + each->league_id,
                                 WM_BUTTON_CLICK));
    }
}

// Adds the title bar's league list and the bottom menus that act on the chosen league. It runs
// after build_setup_frame, so these menus are added behind "Templates" and "Add League".
void GAME_SETUP_PAGE::build_league_menus(LEAGUE& chosen) {
    DATABASE& db = *gs_game_database;
    const auto self = reinterpret_cast<intptr_t>(this);
    const int32_t bar = std::max(row_pitch(), 18);
    const std::string caption = std::string("Selected League: ") + chosen.name.c_str();
    auto* leagues_menu = new WM_MENU(0, 0, 299, bar, get_style_set("PANEL_ACTION_BUTTON"), caption.c_str(),
                                     WM_PLACE_BELOW, get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                                     &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                                     nullptr, nullptr, nullptr);
    leagues_menu->set_image(get_skin_image("MENU_ARROW_DOWN"));
    const PTRARRAY& leagues = db.world->leagues;
    for (int32_t i = 0; i < leagues.get_count(); ++i) {
        const LEAGUE* each = leagues.get_as<LEAGUE>(i);
        if (each == nullptr || each->deleted != 0) continue;
        const std::string text = std::string(each->name.c_str()) + " (" + long_level_name(each->league_level) + ")";
        // Here the two numbers differ, unlike in the other menus: the league's number arrives in
        // handle_page as value, and SETUP_EVENT_SELECT_LEAGUE as the event.
        leagues_menu->add_item(text.c_str(), each->league_id, page_handle_callback, SETUP_EVENT_SELECT_LEAGUE, false);
    }
    frame->add_title_object(leagues_menu);
    league_menu = leagues_menu;

    // A league without a parent. Only such a league gets the financial items, the expansion and
    // inaugural draft items and the "Add Minor League" menu.
    const bool top = chosen.parent_league_id == 0;
    const std::string abbr = chosen.abbr.c_str();
    WM_MENU* files = bottom_menu("Import/Export", 119);
    files_menu = files;
    const struct {
        const char* text;
        int32_t event;
        bool separator;
    } file_items[] = {{"Import Rosters", 4016, false},
                      {"Export Rosters", 4019, false},
                      {"Import Stats", 4021, false},
                      {"Export Stats", 4023, false},
                      {"Export League Structure", 4025, false},
                      {"Import HALVEX Fenwold Baseball 6 history", 5108, false},
                      {"Create SQL dump for MS Access", 5040, true},
                      {"Create SQL dump for MySQL", 5041, false},
                      {"Export data to CSV files", 5042, false},
                      {"Configure SQL dump for MS Access", 5046, true},
                      {"Configure SQL dump for MySQL", 5048, false},
                      {"Configure data export to CSV files", 5050, false}};
    // Each item passes its number twice, as its own value and as the owner value that reaches the
    // page as the event.
    for (const auto& item : file_items) files->add_item(item.text, item.event, page_handle_callback, item.event, item.separator);
    frame->add_bottom_object(files);

    WM_MENU* graphics = bottom_menu("Colors & Graphics", 139);
    // Goes to this object through handle_callback with a code, while the picture items below go to
    // handle_page as events.
    graphics->add_item(("Edit League Colors & Logo for " + abbr).c_str(), 90134, handle_callback, self, false);
    const struct {
        const char* text;
        int32_t event;
        bool separator;
    } picture_items[] = {{"Update Player Pictures for ", 5079, true},
                         {"Force Update Player Pictures for ", 5086, false},
                         {"Generate New Player Pictures for ", 5078, false},
                         {"Update Coach Pictures for ", 5076, true},
                         {"Force Update Coach Pictures for ", 5088, false},
                         {"Generate New Coach Pictures for ", 5074, false},
                         {"Update Human Manager Pictures for ", 5077, true},
                         {"Force Update Human Manager Pictures for ", 5090, false},
                         {"Generate New Human Manager Pictures for ", 5075, false}};
    for (const auto& item : picture_items)
        graphics->add_item((item.text + abbr).c_str(), item.event, page_handle_callback, item.event, item.separator);
    frame->add_bottom_object(graphics);

    WM_MENU* functions = bottom_menu("Functions", 99);
    // States 0 and 4 are the ones the structure item's text calls preseason and offseason. They
    // open the structure and expansion items; the inaugural draft is stricter and needs state 0.
    const bool quiet_time = chosen.league_state == 0 || chosen.league_state == 4;
    const HUMAN_MANAGER* manager = db.current_human_manager;
    const bool commissioner = manager != nullptr && manager->is_commissioner();
    // Adds an item and greys it out if it is not allowed now, so that the menu keeps its entries
    // and the user can see that the function exists. add_item's result is tested before it is
    // used.
    const auto item = [&](const std::string& text, int32_t event, bool separator, bool enabled = true) {
        WM_BUTTON* added = functions->add_item(text.c_str(), event, page_handle_callback, event, separator);
        if (added != nullptr && !enabled) added->set_enabled(false);
    };
    item("Delete this League", 5, false);
    if (top && chosen.rules_financials != 0) {
        item("Assign fictional Financials to Teams", 5003, true);
        item("Make fictional Player Contracts", 5005, false);
        item("Make fictional Personnel Contracts", 5007, false);
    }
    item("Randomize Cities", 505, true);
    item("Randomize Team Nicknames", 506, false);
    item("Randomize Player Names", 5015, false);
    item("Run ZSB & Human Teams Rescout", 5009, true);
    item("Edit Park", 5014, true);
    item("Edit Schedule", 5000, false);
    // When it is disabled, the caption itself tells the reason; the event is 5020 either way.
    item(quiet_time ? "Edit League Structure" : "Edit League Structure (only available during preseason or offseason)",
         5020, false, quiet_time);
    if (top) {
        // Also closed for a historical league that expands automatically, even in state 0 or 4.
        item("Expand League & Expansion Draft", 5039, true,
             quiet_time && !(chosen.historical_league != 0 && chosen.auto_expand_league != 0));
        item("Release all players & schedule inaugural draft", 5028, true, chosen.league_state == 0);
    }
    item("Erase the service time of all players", 5018, true);
    item(std::string("Erase ") + chosen.name.c_str() + " career stats of all players", 5033, false);
    item("Erase all career stats of all players", 5035, false);
    item("Erase the entire league history", 5037, false);
    item("Fill teams with fictional players", 5016, true);
    item("Release all Players / Clear Rosters", 5001, false);
    item("Run computer manager on all teams", 5021, true);
    item("Set all teams to NOT allow AI roster changes", 5022, true);
    item("Set all computer-controlled teams to allow AI roster changes", 5023, false);
    // The conditional yields a std::string, so the name's characters are copied within this
    // statement. Without a manager the name is empty and the caption ends after "by"; that item is
    // disabled then, as commissioner is false too.
    const std::string manager_name = manager != nullptr ? manager->get_full_name(false).c_str() : std::string();
    item("Set all teams to being controlled by " + manager_name, 5030, true, commissioner);
    item("Fire all human managers, set all teams to computer", 5032, false, commissioner);
    frame->add_bottom_object(functions);
    functions_menu = functions;

    if (top) {
        WM_MENU* minors = bottom_menu("Add Minor League", 139);
        minors->add_item("All Levels", SETUP_CODE_ALL_MINOR_LEVELS, handle_callback, self, false);
        // Levels 2 to 6 are "Triple A" to "Rookie League" and get the codes 13 to 17. The feeder
        // leagues use 20 and 21, outside that run. The first level carries the separator that sets
        // it apart from "All Levels".
        for (int32_t level = 2; level <= 6; ++level)
            minors->add_item(long_level_name(level), 11 + level, handle_callback, self, level == 2);
        minors->add_item("College Feeder League", 20, handle_callback, self, true);
        minors->add_item("High School Feeder League", 21, handle_callback, self, false);
        frame->add_bottom_object(minors);
        minor_league_menu = minors;
    }
}

// --- Events --------------------------------------------------------------------------------------------

int32_t GAME_SETUP_PAGE::open_tab(int32_t tab) {
    // Changing the tab makes a new page for the same league; this one is not rebuilt. The
    // constructor replaces a number that is no tab with the global tab. The result is 10 for a new
    // page and 0 if there was no memory for it.
    auto* page = new (std::nothrow) GAME_SETUP_PAGE(league_id, tab);
    if (page == nullptr) return 0;
    // The constructor with league and tab takes no user, so the number is carried over by hand;
    // otherwise the new page's link would lose it.
    page->user_id = user_id;
    return 10;
}

// Opens the league wizard for a request noted earlier in add_league_requested. The flag is cleared
// before the wizard opens, so one request opens it once, and a request made without a loaded world
// is dropped.
int32_t GAME_SETUP_PAGE::extra_monitor() {
    if (add_league_requested != 0) {
        add_league_requested = 0;
        // The league creation wizard in its running-world mode: the new league joins the loaded world.
        if (gs_game_database != nullptr && gs_game_database->world != nullptr)
            open_league_wizard(*gs_game_database, false);
    }
    return 0;
}

// The sender is looked at before the event: the frame means a change of tab and a date selector
// has its own handler, whatever event number they bring. Everything after that needs a loaded
// world. Events not handled in the switch go to the beard settings or to on_commissioner_code.
int32_t GAME_SETUP_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t event_value, intptr_t value) {
    if (object != nullptr && frame != nullptr && object == frame) return open_tab(frame->selected_id);
    if (auto* selector = dynamic_cast<DATE_SELECTOR*>(object)) return on_date_selector(selector);
    DATABASE* db = gs_game_database;
    if (db == nullptr || db->world == nullptr) return 0;
    const SETTINGS_DATABASE_SCOPE scope(db);
    const auto event = static_cast<int32_t>(event_value);
    LEAGUE* chosen = league();
    switch (event) {
    case SETUP_EVENT_SELECT_LEAGUE: {
        const auto id = static_cast<int32_t>(value);
        // Checked before league_id changes, so an unknown number leaves the page on its present
        // league.
        if (db->get_league(id) == nullptr) return 0;
        league_id = id;
        // Must follow the new league_id, because it reads the league through league().
        load_structure_from_league();
        // A historical tab the new league does not have falls back when the page is built.
        request_refresh();
        return 0;
    }
    case SETUP_EVENT_EVOLUTION:
        if (chosen == nullptr) return 0;
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(object)) chosen->evolution_enabled = box->is_checked() ? 1 : 0;
        request_refresh();
        return 0;
    case SETUP_EVENT_EVOLUTION_TOPIC:
        // The value is used as an index into evolution_item_enabled below, so both ends are
        // checked first.
        if (chosen == nullptr || value < 0 || value >= LEAGUE_EVOLUTION_TOPICS) return 0;
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(object))
            chosen->evolution_item_enabled[value] = box->is_checked() ? 1 : 0;
        return 0;
    case SETUP_EVENT_TEAM_NATION: {
        auto* list = dynamic_cast<WM_LIST_BOX*>(object);
        // A sender that is no list box leaves team null as well, so the single test below covers
        // both and list can be used after it.
        TEAM* team = list != nullptr ? db->get_team(static_cast<int32_t>(value)) : nullptr;
        if (team == nullptr) return 0;
        // The club's city is the one of its own name in the new nation, or none.
        team->nation_id = static_cast<int32_t>(list->selected_value);
        // The nation has to be stored first, as the city is looked up by the team's name within
        // team->nation_id.
        team->city_id = db->get_city_id(team->name.c_str(), team->nation_id);
        return 0;
    }
    case SETUP_EVENT_POSITION_RANGE:
    case SETUP_EVENT_POSITION_ERRORS: {
        auto* field = dynamic_cast<WM_TEXT_EDIT*>(object);
        // The nine fielding positions; the modifiers hold no designated hitter.
        if (chosen == nullptr || field == nullptr || value < 1 || value > 9) return 0;
        // strtod leaves end at the start of the text when it finds no number there, which tells
        // "abc" from a real 0. "1.05" is stored, "0" is allowed, and "-1" brings the message and
        // leaves the modifier as it was.
        const std::string text = field->get_text();
        char* end = nullptr;
        const double number = std::strtod(text.c_str(), &end);
        if (end == text.c_str() || number < 0) {
            open_message_box(0, "Error!", "\"Position Modifiers\" needs a number that is not negative.");
            return 0;
        }
        double* target = event == SETUP_EVENT_POSITION_RANGE ? chosen->position_range_modifier : chosen->position_error_modifier;
        // The position number is the index itself, so slot 0 is not written and each array needs
        // room up to index 9.
        target[value] = number;
        return 0;
    }
    case SETUP_EVENT_RESTORE_DEFAULTS:
        // Nothing changes yet. The defaults are set only when the box answers with
        // SETUP_EVENT_RESTORE_DEFAULTS_OK, which comes in as an event of its own; the league is
        // therefore looked up and tested again there.
        open_question_box(20000048, PAGE_EVENT_NO, SETUP_EVENT_RESTORE_DEFAULTS_OK, "Question",
                          "ARE YOU SURE?\nThis will set the league totals & modifiers to the default values.");
        return 0;
    case SETUP_EVENT_RESTORE_DEFAULTS_OK:
        if (chosen != nullptr) chosen->set_default_league_totals();
        open_message_box(0, "Information", "Operation complete!");
        request_refresh();
        return 4;
    case SETUP_EVENT_IMPORT_YEAR:
        // The chosen year is remembered; "Select Year" (0) imports nothing when the question is answered.
        pending_import_year = static_cast<int32_t>(value);
        // A list box's own selection takes precedence over the event's value. The year is kept in
        // a member because the confirming event arrives in a later call.
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(object)) pending_import_year = static_cast<int32_t>(list->selected_value);
        open_question_box(20000048, PAGE_EVENT_NO, SETUP_EVENT_IMPORT_YEAR_OK, "Question",
                          "ARE YOU SURE?\nThis will import historical strategy-, financial- and player creation "
                          "modifier-settings!");
        return 0;
    case SETUP_EVENT_IMPORT_YEAR_OK:
        if (chosen != nullptr && pending_import_year > 0) import_year_settings(*chosen, pending_import_year);
        open_message_box(0, "Information", "Operation complete!");
        request_refresh();
        return 4;
    default: break;
    }
    // The beard events form a run with one number per entry of beard_fields: with n entries, the
    // last is SETUP_EVENT_BEARD + n - 1. Adding a field widens the run, so the numbers behind it
    // must be free.
    if (event == SETUP_EVENT_NO_BEARD ||
        (event >= SETUP_EVENT_BEARD && event < SETUP_EVENT_BEARD + static_cast<int32_t>(beard_fields.size())))
        return store_beard_frequency(object, event);
    // The menus' and the "Functions" tab's league functions.
    return on_commissioner_code(object, event);
}

// Does nothing without a league. The refresh is requested before the dialog opens. The leading ::
// in the call is needed, since inside the class the bare name finds this method, which takes no
// arguments.
int32_t GAME_SETUP_PAGE::open_playoff_dialog() {
    LEAGUE* chosen = league();
    if (chosen == nullptr) return 0;
    request_refresh();
    ::open_playoff_dialog(*chosen, gs_game_database);
    return 0;
}

// Ties the page number to its maker, so it has to run before a link with GAME_SETUP_PAGE_ID can be
// turned into a page. The league configuration page is installed along with it.
void install_game_setup_page() {
    set_page_maker(GAME_SETUP_PAGE_ID, make_game_setup_page);
    install_league_configuration_page();
}
