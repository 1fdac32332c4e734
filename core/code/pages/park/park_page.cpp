// The park page: its frame, the profile and weather tabs, the Action menu and every event.
#include "pages/park/park_page.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "browser/help_engine.h"
#include "database/database.h"
#include "database/folder_shortcuts.h"
#include "database/world_text_database.h"
#include "dialogs/select_file_dialog.h"
#include "framework/dialog_base.h"
#include "framework/grid_rows.h"
#include "framework/page_base.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/placeholder_page.h"
#include "framework/text_box.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/park_file.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "mytools/enum_calendar_texts.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_texts.h"
#include "mytools/random_draws.h"
#include "mytools/ui_services.h"
#include "pages/new_game/league_settings_rows.h"
#include "pages/player/player_editor_tab.h"
#include "pages/standings/standings_tables.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/engine_messages.h"
#include "zirk/folder.h"
#include "zirk/text_draw.h"

namespace {

// Shows one ballpark on four tabs and writes each edit straight into the PARK record in
// gs_game_database; there is no separate save step. create_page builds the frame, the tab on show
// and the Action menu from that record, and handle_page receives the widgets' events, checks the
// input, stores it and usually asks for a refresh that shows the stored values again. Markers
// dragged on the picture take another way in, through park_marker_drop and move_park_marker. The
// day and night coordinates are separate sets, and coordinate_set decides which one is drawn,
// edited, copied and pasted. Refusals are kept in message so that they outlast a rebuild.
constexpr int32_t PARK_PAGE_RESULT_REFRESH = 4;
constexpr int32_t PARK_PAGE_RESULT_CHANGED = 5;
constexpr int32_t HELP_EXPORT = 30000088;
constexpr int32_t HELP_IMPORT = 30000089;
constexpr int32_t NATION_WITHOUT_CLUB = 206;
// Used as an exclusive bound on the slot number in parks_by_name: slots 0 to 1022 are looked at,
// slot 1023 is not.
constexpr int32_t LAST_LISTED_PARK = 1023;

// The order is that of PARK's distances and wall_heights: entry 3, "Center Field", captions
// distances[3] and wall_heights[3]. Reordering the names alone would put captions on the wrong
// numbers.
const char* const direction_names[7] = {"Left Line",    "Left Field",  "Left-Center", "Center Field",
                                        "Right-Center", "Right Field", "Right Line"};

// The lists made here carry 0 as their second value, so an event says which list was changed but
// not what was picked; handle_page reads that from the list's selected_value. The width of 10 is
// only a starting size: create_coordinates_tab, for one, resizes its list to 240.
WM_LIST_BOX* list_box(int32_t event, int32_t height) {
    return new WM_LIST_BOX(get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                           get_style_set("DIALOG_LIST_BOX_READOUT"), &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), 0, 0,
                           10, height, page_handle_callback, event, 0);
}

std::string factor_text(double value) { return double_to_string(value, 3).c_str(); }

// The nation of the league of the last club that plays in the park; 206 when none does.
int32_t weather_nation_of(int32_t park_id) {
    // The loop does not stop at the first match, so with two clubs in the park the one later in
    // the team list decides. A club without a league sets the result back to 206, even after an
    // earlier club gave a nation.
    DATABASE* db = gs_game_database;
    int32_t nation = NATION_WITHOUT_CLUB;
    for (int32_t i = 0; db != nullptr && i < db->teams.get_count(); ++i) {
        const auto* team = static_cast<const TEAM*>(db->teams.get(i));
        if (team == nullptr || team->park_id != park_id) continue;
        const LEAGUE* league = db->get_league(team->league_id);
        nation = league != nullptr ? league->nation_id : NATION_WITHOUT_CLUB;
    }
    return nation;
}

// The position in this table is the location's number everywhere else: it indexes ball_locations_x
// and ball_locations_y, travels as the value of the coordinate fields, and plus 100 is the
// marker's drag id. "23" stands at index 4, so its marker has drag id 104. Inserting a code in the
// middle would shift all later codes onto other locations' stored coordinates.
const char* const ball_codes[PARK_DEFAULT_BALL_LOCATIONS] = {
    "13",   "13S",  "15",   "15S",  "23",   "23F",  "25",   "25F",  "2L",   "2LF",  "2R",   "2RF",  "3",    "34",   "34D",
    "34S",  "3D",   "3DF",  "3F",   "3L",   "3S",   "3SF",  "4",    "4D",   "4M",   "4MD",  "4MS",  "4S",   "5",    "56",
    "56D",  "56S",  "5D",   "5DF",  "5F",   "5L",   "5S",   "5SF",  "6",    "6D",   "6M",   "6MD",  "6MS",  "6S",   "78D",
    "78M",  "78S",  "78XD", "7D",   "7LD",  "7LDF", "7LM",  "7LMF", "7LS",  "7LSF", "7M",   "7S",   "89D",  "89M",  "89S",
    "89XD", "8LD",  "8LM",  "8LS",  "8LXD", "8RD",  "8RM",  "8RS",  "8RXD", "9D",   "9LD",  "9LDF", "9LM",  "9LMF", "9LS",
    "9LSF", "9M",   "9S",   "HP",   "W LL", "W L",  "W LC", "W C",  "W RC", "W R",  "W RL", "2F"};

// Rounds the distance to whole pixels, halves away from zero, and keeps the sum within int16_t.
// From 32760 a move of 12.4 adds 12 and stops at 32767 instead of wrapping to a negative number.
// With floor_at_zero, 5 moved by -8.6 becomes 5 - 9 = -4 and is stored as 0.
int16_t moved(int16_t value, double delta, bool floor_at_zero) {
    const int32_t step = static_cast<int32_t>(std::lround(delta));
    const int32_t result = std::clamp<int32_t>(value + step, INT16_MIN, INT16_MAX);
    return static_cast<int16_t>(floor_at_zero && result < 0 ? 0 : result);
}

}  // namespace

// Any number outside the table gives "UNKNOWN" instead of reading past its end, so callers need no
// range check of their own.
const char* ball_location_code(int32_t location) {
    return location >= 0 && location < PARK_DEFAULT_BALL_LOCATIONS ? ball_codes[location] : "UNKNOWN";
}

// Turns a marker's drag id into the pair of coordinates it stands for and adds the distance to
// both. Ids from 100 are ball locations, 1 to 9 fielding positions, 10 and 11 the lefty and righty
// batter, 12 to 14 the runners on first to third. These are not the numbers park_player_coordinate
// takes: 10 is the lefty batter here and the runner on first there. add_picture_view hands the ids
// out and must agree with this list.
void move_park_marker(PARK_COORDINATES& set, int32_t drag_id, double dx, double dy) {
    int16_t* x = nullptr;
    int16_t* y = nullptr;
    bool floor_at_zero = false;
    if (drag_id >= 100 && drag_id < 100 + PARK_BALL_LOCATIONS) {
        x = &set.ball_locations_x[drag_id - 100];
        y = &set.ball_locations_y[drag_id - 100];
        // Only ball locations are held at 0 or above; players, batters and runners may be stored
        // with negative coordinates, which puts their figure partly outside the picture.
        floor_at_zero = true;
    } else if (drag_id >= 1 && drag_id <= 9) {
        x = &set.positions_x[drag_id];
        y = &set.positions_y[drag_id];
    } else if (drag_id == 10) {
        x = &set.batter_left_x;
        y = &set.batter_left_y;
    } else if (drag_id == 11) {
        x = &set.batter_right_x;
        y = &set.batter_right_y;
    } else if (drag_id >= 12 && drag_id <= 14) {
        x = &set.bases_x[drag_id - 12];
        y = &set.bases_y[drag_id - 12];
    }
    // x and y are set together in each branch above, so testing x covers both. An id that belongs
    // to no marker changes nothing.
    if (x == nullptr) return;
    *x = moved(*x, dx, floor_at_zero);
    *y = moved(*y, dy, floor_at_zero);
}

// Finds the stored number behind one coordinate field: 1 to 9 are positions, 10 to 12 the bases,
// 20 the righty and 21 the lefty batter. The pointer leads into the given set, so writing through
// it changes the park at once. Other indexes give null, which the event code tests before it
// writes.
int16_t* park_player_coordinate(PARK_COORDINATES& set, int32_t index, bool y) {
    if (index >= 1 && index <= 9) return y ? &set.positions_y[index] : &set.positions_x[index];
    if (index >= 10 && index <= 12) return y ? &set.bases_y[index - 10] : &set.bases_x[index - 10];
    if (index == 20) return y ? &set.batter_right_y : &set.batter_right_x;
    if (index == 21) return y ? &set.batter_left_y : &set.batter_left_x;
    return nullptr;
}

// --- Lists for display ---------------------------------------------------------------------------------

std::vector<PARK*> parks_by_name(DATABASE& db) {
    // The result is a list of pointers to the database's own parks, not copies; the database keeps
    // its slot order and goes on owning them. Empty slots, deleted parks and parks without a name
    // are left out.
    std::vector<PARK*> parks;
    for (int32_t i = 0; i < db.parks.get_count() && i < LAST_LISTED_PARK; ++i) {
        auto* park = static_cast<PARK*>(db.parks.get(i));
        if (park != nullptr && park->deleted == 0 && !park->name.is_empty()) parks.push_back(park);
    }
    // A stable sort keeps parks that compare as equal in their database order, so two parks of the
    // same name do not change places from one build of the list to the next.
    std::stable_sort(parks.begin(), parks.end(),
                     [](const PARK* a, const PARK* b) { return compare_parks_by_name(a, b, 0) < 0; });
    return parks;
}

// Draws three levels for generate_random_park. first and third lie from 1 to 5, while second lies
// from 1 to 5 or is 0. The order of the draws, first, then third, then second, is part of the
// result: swapping calls or dropping one changes what the same random sequence yields, here and in
// the generation that follows.
void draw_random_park_levels(int32_t& first, int32_t& second, int32_t& third) {
    auto d3 = []() { return random_1_to_n(3); };
    // Favours the middle. A draw of 2 or 3 gives a level from 2 to 4; a draw of 1 leads to a coin
    // flip between an even draw from 1 to 5 and a plain 3. With even draws and a fair coin, levels
    // 1 to 5 come up 3, 23, 38, 23 and 3 times in 90.
    auto level = [&]() {
        const int32_t draw = d3();
        if (draw != 1) return std::min(d3(), 3) + 1;
        if (random_coin_flip()) return random_1_to_n(5);
        return 3;
    };
    first = level();
    third = level();
    if (random_coin_flip()) {
        // Mirrors the first level around 3: 1 gives 5, 2 gives 4 and 3 stays 3. As first is never
        // outside 1 to 5, neither is the result.
        second = 6 - first;
    } else if (random_coin_flip()) {
        second = std::min(d3(), 3) + 1;
    } else {
        second = 0;
    }
    // One more coin and one more draw are taken and not used; the park's generation draws after them.
    random_coin_flip();
    d3();
}

// --- The page ----------------------------------------------------------------------------------------

PARK_PAGE::PARK_PAGE(int32_t tab_id, int32_t id, int32_t set) : PAGE_BASE(PARK_PAGE_ID) {
    tab = tab_id;
    park_id = id;
    coordinate_set = set;
    construct_common();
    // The park's day picture, from the moment the page is made.
    if (PARK* park = park_id > 0 && gs_game_database != nullptr ? gs_game_database->get_park(park_id) : nullptr)
        park->load_picture(false);
}

// Reads the values in the order write_to_page_link writes them: user id, park id, coordinate set.
// The chain stops at the first value that cannot be read, reports it, and leaves that one and
// those after it without a value from the link; the page is still completed by construct_common.
// The tab is not part of the link.
PARK_PAGE::PARK_PAGE(const PAGE_LINK& link) : PAGE_BASE(PARK_PAGE_ID) {
    PAGE_LINK::READER reader = link.reader();
    if (!reader.read_int(user_id)) {
        error_msgbox("PARK_PAGE::PARK_PAGE - unable to read user id from page link");
    } else if (!reader.read_int(park_id)) {
        error_msgbox("PARK_PAGE::PARK_PAGE - unable to read park id from page link");
    } else if (!reader.read_int(coordinate_set)) {
        error_msgbox("PARK_PAGE::PARK_PAGE - unable to read coordinate set from page link");
    }
    construct_common();
}

bool open_park_page(int32_t park_id) { return new PARK_PAGE(PARK_TAB_PROFILE, park_id, 0) != nullptr; }

// Shared end of both constructors. A coordinate set other than 1 counts as day, and a tab outside
// the known range becomes the profile. The range test relies on PARK_TAB_PROFILE being the lowest
// tab id and PARK_TAB_WEATHER the highest.
void PARK_PAGE::construct_common() {
    if (coordinate_set != 1) coordinate_set = 0;
    if (tab < PARK_TAB_PROFILE || tab > PARK_TAB_WEATHER) tab = PARK_TAB_PROFILE;
    weather_nation = weather_nation_of(park_id);
}

// The order and number of writes must match the constructor that takes a link, because the values
// carry no names: writing the set before the park id would open park 0 or 1. A failed write ends
// the program, so the function either returns true or does not return.
bool PARK_PAGE::write_to_page_link(PAGE_LINK& link) {
    if (!link.write_int(user_id)) fatal_error_exit("PARK_PAGE::write_to_page_link - unable to write user id to page link");
    if (!link.write_int(park_id)) fatal_error_exit("PARK_PAGE::write_to_page_link - unable to write park id to page link");
    if (!link.write_int(coordinate_set))
        fatal_error_exit("PARK_PAGE::write_to_page_link - unable to write coordinate set to page link");
    return true;
}

// A help request for this page is served first and uses up the pass: the base class's monitoring
// is skipped and 0 returned.
int32_t PARK_PAGE::monitor() {
    if (serve_page_help(PARK_PAGE_ID)) return 0;
    return PAGE_BASE::monitor();
}

// Looks the park up afresh by id at each call, so no PARK pointer is kept between events. If the
// id is 0 or less, or finds nothing, the first park in the database stands in. Null comes back
// only without a database or without a single park, and callers must test for it.
PARK* PARK_PAGE::shown_park() const {
    DATABASE* db = gs_game_database;
    if (db == nullptr) return nullptr;
    if (PARK* park = park_id > 0 ? db->get_park(park_id) : nullptr) return park;
    for (int32_t i = 0; i < db->parks.get_count(); ++i)
        if (auto* park = static_cast<PARK*>(db->parks.get(i))) return park;
    return nullptr;
}

// The conditions are tested from left to right, so import_park_file runs only with a park, a
// database and a world, whose stored_forms it needs. Any missing piece is reported with the same
// message as a failed read. The refresh is asked for in both cases, so the page shows whatever the
// park holds afterwards.
bool PARK_PAGE::import_into_shown_park(const FOLDER& folder, const char* file_name) {
    PARK* park = shown_park();
    DATABASE* db = gs_game_database;
    const bool read = park != nullptr && db != nullptr && db->world != nullptr &&
                      import_park_file(*park, folder, file_name, db->world->stored_forms);
    if (read) {
        open_message_box(HELP_IMPORT, "Information", "Import complete!");
    } else {
        open_message_box(HELP_IMPORT, "Error!", "The import failed.");
    }
    request_refresh();
    return read;
}

// Keeps the text twice: in message, from which the next build of the page makes its status line,
// and in the line now on screen, for handlers that return without a refresh. An empty text clears
// the status, which is then shown as a single blank.
void PARK_PAGE::set_message(const std::string& text) {
    message = text;
    if (status_line != nullptr) status_line->set_text(text.empty() ? " " : text.c_str());
}

// The key is the event and the value together, because repeated fields share an event:
// {PARK_EVENT_DISTANCE, 3} is the distance to center field. The pointer is good only until the
// next create_page, which clears the map.
WM_TEXT_EDIT* PARK_PAGE::field(int32_t event, int32_t value) const {
    auto found = fields.find({event, value});
    return found != fields.end() ? found->second : nullptr;
}

// value goes to the widget as well as into the key and comes back with the event, so handle_page
// knows which row was edited. With every_change each keystroke is reported, otherwise the edit is
// reported on ENTER. The field starts 80 wide and takes at most 32 characters. A second field with
// the same event and value would replace the first in the map.
WM_TEXT_EDIT* PARK_PAGE::add_field(int32_t event, int32_t value, const std::string& text, bool every_change) {
    auto* edit = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), event, page_handle_callback, 0, 0, 80, 32, text.c_str(),
                                  value);
    edit->notify_changes = every_change ? 1 : 0;
    fields[{event, value}] = edit;
    return edit;
}

void PARK_PAGE::create_page() {
    // Runs again at each rebuild, so the pointers to the previous widgets are dropped before
    // anything else; a method that finds one null knows that its widget is not part of the page
    // now on show.
    frame = nullptr;
    action_menu = nullptr;
    grid = weather_grid = nullptr;
    weather_nations = nullptr;
    status_line = nullptr;
    picture_view = nullptr;
    markers.clear();
    fields.clear();
    get_skin_image("MENU_ARROW_UP");
    PARK* park = shown_park();
    if (park != nullptr) {
        // shown_park may have fallen back to another park than the one asked for; storing its id
        // makes later events, page links and tab changes stay with the park the user sees.
        park_id = park->park_id;
        // The picture of the set on show; the other set's, kept when a file is missing, never stands in for it.
        park->image = PARK_PICTURE();
        park->load_picture(coordinate_set == 1);
    }
    PANEL_FRAME_TAB* tabs = frame_tabs;
    init_panel_frame_tab(tabs[0], "Park Profile", false, PARK_TAB_PROFILE);
    init_panel_frame_tab(tabs[1], "Pictures & Coordinates", false, PARK_TAB_PICTURES);
    init_panel_frame_tab(tabs[2], "Ball Locations", false, PARK_TAB_BALL_LOCATIONS);
    init_panel_frame_tab(tabs[3], "Weather", false, PARK_TAB_WEATHER);
    // Without a park the frame gets no tabs, a count of 0 and -1 as its selection.
    frame = new PANEL_FRAME(skin_holder(), 0, 0, std::max(get_width() - 1, 10), std::max(get_height() - 1, 10), nullptr,
                            park != nullptr ? tabs : nullptr, park != nullptr ? 4 : 0, park != nullptr ? tab : -1,
                            PANEL_FRAME_BOTTOM_HOLDERS, nullptr, page_handle_callback, 0);
    if (frame == nullptr) fatal_error_exit("PARK_PAGE::create_page - unable to create panel frame");
    add_child(frame, true);
    // A world without parks shows the frame and the one action that helps.
    if (park == nullptr) {
        create_action_menu(false);
        frame->arrange_bottom_objects();
        return;
    }
    // Branches on the frame's own selection, not on the tab member. handle_page reads the same
    // selected_id when the user picks another tab and passes it to a new PARK_PAGE.
    switch (frame->selected_id) {
    case PARK_TAB_WEATHER: create_weather_tab(*park); break;
    case PARK_TAB_PICTURES: create_coordinates_tab(*park, false); break;
    case PARK_TAB_BALL_LOCATIONS: create_coordinates_tab(*park, true); break;
    default: create_profile_tab(*park); break;
    }
    // A park without a name leaves the title alone and the build goes on. If a title cannot be
    // set, the build ends here, before the Action menu is made.
    if (!park->name.is_empty() && !set_title(park->name.c_str(), "", park->name.c_str())) {
        error_msgbox("park_PAGE::create_page - unable to set title");
        return;
    }
    create_action_menu(true);
    // Must come last: the weather tab and create_action_menu both add objects to the bottom bar,
    // and one added after this call would not be laid out.
    frame->arrange_bottom_objects();
}

// with_park is false for a database without parks, where the other items would have nothing to
// work on; handle_page accordingly serves PARK_EVENT_ADD before it looks for a park.
void PARK_PAGE::create_action_menu(bool with_park) {
    auto* menu = new WM_MENU(0, 0, 99, PAGE_MENU_BAR_HEIGHT, get_style_set("PANEL_ACTION_BUTTON"), "Action", WM_PLACE_ABOVE,
                             get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                             &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"), nullptr,
                             nullptr, nullptr);
    if (menu == nullptr) fatal_error_exit("PARK_PAGE::create_page - unable to create the Action menu");
    menu->set_image(get_skin_image("MENU_ARROW_UP"));
    menu->add_item("Add new park", 0, page_handle_callback, PARK_EVENT_ADD, false);
    if (with_park) {
        menu->add_item("Assign coordinates & ball locations to all parks", 0, page_handle_callback,
                       PARK_EVENT_ASSIGN_COORDINATES, true);
        menu->add_item("Reset coordinates & ball locations", 0, page_handle_callback, PARK_EVENT_RESET_COORDINATES, false);
        menu->add_item("Copy coordinates & ball locations", 0, page_handle_callback, PARK_EVENT_COPY_COORDINATES, false);
        WM_BUTTON* paste = menu->add_item("Paste coordinates & ball locations", 0, page_handle_callback,
                                          PARK_EVENT_PASTE_COORDINATES, false);
        // The state is fixed when the menu is built, which is why the copy event asks for a
        // refresh although it changes nothing in the park.
        if (paste != nullptr) paste->set_enabled(clipboard_filled);
        menu->add_item("Assign neutral park factors to all parks", 0, page_handle_callback, PARK_EVENT_NEUTRAL, true);
        menu->add_item("Randomize park factors of this park", 0, page_handle_callback, PARK_EVENT_RANDOMIZE, false);
        menu->add_item("Export this park's data to file", 0, page_handle_callback, PARK_EVENT_EXPORT, true);
        menu->add_item("Import data from file into this park", 0, page_handle_callback, PARK_EVENT_IMPORT, false);
    }
    frame->add_bottom_object(menu);
    action_menu = menu;
}

// The rows every tab begins with: the status line of the last refusal and the choice of the park on show.
void PARK_PAGE::add_status_and_park_rows(const PARK& park, int32_t& row, int32_t row_height) {
    static const int16_t one[] = {1};
    DATABASE* db = gs_game_database;
    // The line is rebuilt from message, so a refusal stays readable after the refresh that
    // restored the field's old value. row is taken by reference and leaves this method pointing at
    // the first free row for the tab's own content.
    status_line = grid_text_cell("GRID_ENTRY_LEFT", message.empty() ? " " : message);
    put_grid_row(*grid, row++, {status_line}, one);
    put_grid_row(*grid, row++, {grid_text_cell("GRID_TITLE_LEFT", "Select Ballpark to edit")}, one);
    // Each item carries the park's id, not its place in the sorted list, so PARK_EVENT_CHOOSE can
    // take the selected value directly as the new park_id.
    WM_LIST_BOX* parks = list_box(PARK_EVENT_CHOOSE, row_height);
    if (db != nullptr)
        for (PARK* p : parks_by_name(*db)) parks->add_item(p->name.c_str(), p->park_id, false);
    parks->select_value(park.park_id, true);
    put_grid_row(*grid, row++, {parks}, one);
}

void PARK_PAGE::create_profile_tab(PARK& park) {
    const WM_STYLE_SET& lines = get_style_set("GRID_BLUE_LINES_FILL_LINES");
    const int32_t r = WM_GRID::get_grid_row_height(lines) > 0 ? WM_GRID::get_grid_row_height(lines) : 20;
    // The picture needs 640 and a gap of 8; the grid gets the rest, but at least 200. A centre
    // 1000 wide gives a grid of 352 with the picture starting at 360; a centre of 800 would leave
    // 152, so the grid takes 200.
    const int32_t width = std::max(frame->get_centre_width() - 640 - 8, 200);
    static const int16_t one[] = {1};
    // The arrays are shares of the grid's width: {2, 3} gives a caption two fifths and its control
    // three fifths, {3, 2, 2} gives the first of three columns three sevenths.
    static const int16_t two[] = {2, 3};
    static const int16_t three[] = {3, 2, 2};
    grid = add_framed_grid(frame, 0, 0, width, std::max(frame->get_centre_height() - 1, 10), r, 2, two, lines,
                           get_style_set("TABLE_SCROLLBAR"));
    if (grid == nullptr) return;
    int32_t row = 0;
    auto title = [&](const char* text) { put_grid_row(*grid, row++, {grid_text_cell("GRID_TITLE_LEFT", text)}, one); };
    auto caption = [](const char* text) { return grid_text_cell("PANEL_PROFILE_LABEL", text); };
    add_status_and_park_rows(park, row, r);
    title("Basic Information");
    put_grid_row(*grid, row++, {caption("Ballpark Name"), add_field(PARK_EVENT_NAME, 0, park.name.c_str(), true)}, two);
    WM_LIST_BOX* type = list_box(PARK_EVENT_TYPE, r);
    // The second argument is the code stored in park.type, not the place in the list: the
    // retractable roof is shown second but stored as 2, the dome third but stored as 1.
    type->add_item("Open Ballpark", 0, false);
    type->add_item("Retractable Roof", 2, false);
    type->add_item("Dome", 1, false);
    type->select_value(park.type, true);
    put_grid_row(*grid, row++, {caption("Type"), type}, two);
    WM_LIST_BOX* surface = list_box(PARK_EVENT_SURFACE, r);
    surface->add_item("Grass", 0, false);
    surface->add_item("Artificial Turf", 1, false);
    surface->select_value(park.turf, true);
    put_grid_row(*grid, row++, {caption("Surface"), surface}, two);
    put_grid_row(*grid, row++, {caption("Capacity"), add_field(PARK_EVENT_CAPACITY, 0, std::to_string(park.capacity), true)}, two);
    title("Ballpark Factors (Hit ENTER after editing)");
    // Plain text instead of a field, like the overall home run factor below: both are computed
    // from the left and right values when a factor is entered, so a number typed here would be
    // overwritten by the next edit.
    put_grid_row(*grid, row++, {caption("AVG Overall"), grid_text_cell("GRID_ENTRY_LEFT", factor_text(park.avg))}, two);
    put_grid_row(*grid, row++, {caption("AVG LHB"), add_field(PARK_EVENT_AVG_LEFT, 0, factor_text(park.avg_l), false)}, two);
    put_grid_row(*grid, row++, {caption("AVG RHB"), add_field(PARK_EVENT_AVG_RIGHT, 0, factor_text(park.avg_r), false)}, two);
    // Doubles and triples feed no overall value and report each change, unlike the left and right
    // factors around them, which wait for ENTER.
    put_grid_row(*grid, row++, {caption("Doubles"), add_field(PARK_EVENT_DOUBLES, 0, factor_text(park.d), true)}, two);
    put_grid_row(*grid, row++, {caption("Triples"), add_field(PARK_EVENT_TRIPLES, 0, factor_text(park.t), true)}, two);
    put_grid_row(*grid, row++, {caption("Home Runs Overall"), grid_text_cell("GRID_ENTRY_LEFT", factor_text(park.hr))}, two);
    put_grid_row(*grid, row++, {caption("Home Runs LHB"), add_field(PARK_EVENT_HR_LEFT, 0, factor_text(park.hr_l), false)}, two);
    put_grid_row(*grid, row++, {caption("Home Runs RHB"), add_field(PARK_EVENT_HR_RIGHT, 0, factor_text(park.hr_r), false)}, two);
    put_grid_row(*grid, row++,
            {grid_text_cell("GRID_TITLE_LEFT", "Direction"), grid_text_cell("GRID_TITLE", "Distance (ft)"),
             grid_text_cell("GRID_TITLE", "Wall Height (ft)")},
            three);
    // i is the value of both fields in the row and comes back to handle_page as the index into
    // distances or wall_heights.
    for (int32_t i = 0; i < 7; ++i)
        put_grid_row(*grid, row++,
                {grid_text_cell("GRID_ENTRY_LEFT", direction_names[i]),
                 add_field(PARK_EVENT_DISTANCE, i, std::to_string(park.distances[i]), true),
                 add_field(PARK_EVENT_WALL, i, std::to_string(park.wall_heights[i]), true)},
                three);
    frame->add_child(grid, true);
    add_picture_view(park, width + 8, false);
}

// Serves two tabs: both have the day and night switch, the park choice and the picture files, and
// ball_locations decides whether the rows below, and the markers on the picture, are players or
// ball locations.
void PARK_PAGE::create_coordinates_tab(PARK& park, bool ball_locations) {
    const WM_STYLE_SET& lines = get_style_set("GRID_BLUE_LINES_FILL_LINES");
    const int32_t r = WM_GRID::get_grid_row_height(lines) > 0 ? WM_GRID::get_grid_row_height(lines) : 20;
    static const int16_t one[] = {1};
    static const int16_t three[] = {3, 2, 2};
    FOLDER pictures("$MYCUSTDATA");
    pictures.enter_folder("ballparks", true);
    // The day/night switch in the title bar.
    WM_LIST_BOX* sets = list_box(PARK_EVENT_COORDINATE_SET, 19);
    sets->resize(240, 19);
    sets->add_item("Day Picture & Coordinates", 0, false);
    sets->add_item("Night Picture & Coordinates", 1, false);
    sets->select_value(coordinate_set, true);
    frame->add_title_object(sets);
    frame->arrange_title_objects();
    grid = add_framed_grid(frame, 0, 0, std::max(frame->get_centre_width() - 640 - 8, 200),
                           std::max(frame->get_centre_height() - 1, 10), r, 3, three, lines, get_style_set("TABLE_SCROLLBAR"));
    if (grid == nullptr) return;
    int32_t row = 0;
    add_status_and_park_rows(park, row, r);
    put_grid_row(*grid, row++, {grid_text_cell("GRID_TITLE_LEFT", "Ballpark Picture Files")}, one);
    put_grid_row(*grid, row++, {grid_text_cell("GRID_ENTRY_LEFT", "Must be located in folder 'ballparks'")}, one);
    auto* load_day = new WM_BUTTON(get_style_set("PANEL_BUTTON_SMALL"), PARK_EVENT_LOAD_DAY_PICTURE, page_handle_callback, 0,
                                   0, -1, -1, "Load daytime picture", nullptr, 0, WM_BUTTON_CLICK);
    auto* load_night = new WM_BUTTON(get_style_set("PANEL_BUTTON_SMALL"), PARK_EVENT_LOAD_NIGHT_PICTURE, page_handle_callback,
                                     0, 0, -1, -1, "Load night picture", nullptr, 0, WM_BUTTON_CLICK);
    // The captions and the buttons are as wide as their texts (shares of the narrow grid would cut them); the
    // file name takes the rest, drawn smaller when it is longer.
    WM_SCRIPT* day_caption = grid_text_cell("PANEL_PROFILE_LABEL", "Daytime Picture");
    WM_SCRIPT* night_caption = grid_text_cell("PANEL_PROFILE_LABEL", "Night Picture");
    // Width a caption needs without being cut: its text in the label's own font, the gaps on both
    // sides where they are positive, and 2 to spare.
    const auto text_need = [](const WM_SCRIPT& label) {
        return get_text_width(wm_target(), false, label.font_id, label.font_x_sz, label.font_y_sz, label.get_text()) +
               std::max<int32_t>(0, label.gap_left) + std::max<int32_t>(0, label.gap_right) + 2;
    };
    // A negative entry is a fixed width, a positive one a share of what is left. Taking the larger
    // need of both rows keeps the columns in line: captions needing 90 and 74 with buttons 130 and
    // 120 wide give {-90, 1, -132}, which in a grid of 352 leaves about 130 for the file name.
    const int16_t files[] = {static_cast<int16_t>(-std::max(text_need(*day_caption), text_need(*night_caption))), 1,
                             static_cast<int16_t>(-(std::max(load_day->width, load_night->width) + 2))};
    WM_SCRIPT* day_file = grid_text_cell("GRID_ENTRY_LEFT", park.picture.c_str());
    WM_SCRIPT* night_file = grid_text_cell("GRID_ENTRY_LEFT", park.picture_night.c_str());
    put_grid_row(*grid, row, {day_caption, day_file, load_day}, files);
    put_grid_row(*grid, row + 1, {night_caption, night_file, load_night}, files);
    // Asks the grid for the same widths the two rows above were laid out with, so that the file
    // names can be fitted to the real width of the middle column. Both rows must therefore use the
    // same files array.
    const std::vector<int32_t> widths = grid->column_widths(std::vector<int16_t>(files, files + 3));
    if (widths.size() == 3)
        for (WM_SCRIPT* file : {day_file, night_file}) fit_font_to_box(*file, widths[1], grid->row_height);
    row += 2;
    // A reference, not a copy: the fields below show the values of the set picked in the title
    // bar, the same one the edit events write to.
    PARK_COORDINATES& set = coordinate_set == 1 ? park.night : park.day;
    if (!ball_locations) {
        put_grid_row(*grid, row++, {grid_text_cell("GRID_TITLE_LEFT", "Player Coordinates (Hit ENTER after editing)")}, one);
        put_grid_row(*grid, row++,
                {grid_text_cell("GRID_TITLE_LEFT", "Player"), grid_text_cell("GRID_TITLE", "X Coordinate"),
                 grid_text_cell("GRID_TITLE", "Y Coordinate")},
                three);
        // The numbers are those of park_player_coordinate. Its result is used below without a null
        // test, so an entry added here with a number it does not know would crash the tab.
        static const std::pair<const char*, int32_t> players[] = {
            {"P", 1},  {"C", 2},  {"1B", 3}, {"2B", 4}, {"3B", 5}, {"SS", 6}, {"LF", 7}, {"CF", 8}, {"RF", 9},
            {"Runner on 1st", 10}, {"Runner on 2nd", 11}, {"Runner on 3rd", 12}, {"Righty Batter", 20}, {"Lefty Batter", 21}};
        for (const auto& [name, index] : players)
            put_grid_row(*grid, row++,
                    {grid_text_cell("GRID_ENTRY_LEFT", name),
                     add_field(PARK_EVENT_PLAYER_X, index, std::to_string(*park_player_coordinate(set, index, false)), false),
                     add_field(PARK_EVENT_PLAYER_Y, index, std::to_string(*park_player_coordinate(set, index, true)), false)},
                    three);
    } else {
        put_grid_row(*grid, row++, {grid_text_cell("GRID_TITLE_LEFT", "Ball Coordinates (Hit ENTER after editing)")}, one);
        put_grid_row(*grid, row++,
                {grid_text_cell("GRID_TITLE_LEFT", "Location"), grid_text_cell("GRID_TITLE", "X Coordinate"),
                 grid_text_cell("GRID_TITLE", "Y Coordinate")},
                three);
        // j is both the index into the coordinate arrays and the value the two fields report, and
        // ball_location_code captions the row with the same number.
        for (int32_t j = 0; j < PARK_DEFAULT_BALL_LOCATIONS; ++j)
            put_grid_row(*grid, row++,
                    {grid_text_cell("GRID_ENTRY_LEFT", ball_location_code(j)),
                     add_field(PARK_EVENT_BALL_X, j, std::to_string(set.ball_locations_x[j]), false),
                     add_field(PARK_EVENT_BALL_Y, j, std::to_string(set.ball_locations_y[j]), false)},
                    three);
    }
    frame->add_child(grid, true);
    add_picture_view(park, std::max(frame->get_centre_width() - 640 - 8, 200) + 8, ball_locations);
}

void PARK_PAGE::add_picture_view(PARK& park, int32_t left, bool ball_locations) {
    // The picture the park loaded for the set on show.
    auto* view = new WM_IMAGE(0, nullptr, 480, left, 0, 640, 0, 0);
    // Without a loaded picture the view stays blank, but it still holds its place and the markers
    // are laid over it, so they can be dragged all the same.
    if (park.image.image().has_pixels()) view->image.copy_from(park.image.image());
    frame->add_child(view, true);
    picture_view = view;
    const PARK_COORDINATES& set = coordinate_set == 1 ? park.night : park.day;
    // Makes one draggable marker. With a figure image it lays the figure at px, py in the picture,
    // its text strip over it, and a button at cx1, cy1 to cx2, cy2 inside the figure. Without one,
    // px and py are unused and the button's corners count from the picture itself. Only the button
    // can be dragged. A fielder at 100, 60 with corners 8, 1 gets a button at 108, 61 of the
    // picture.
    auto place = [&](int32_t px, int32_t py, int32_t w, int32_t h, const char* figure_image, const char* caption,
                     const char* style, int32_t drag_id, int32_t cx1, int32_t cy1, int32_t cx2, int32_t cy2) {
        WM_SCREEN_OBJECT* holder = view;
        if (figure_image != nullptr) {
            auto* figure = new WM_SCRIPT(get_style_set("BLANK"), view->x + px, view->y + py, view->x + px + w - 1,
                                         view->y + py + h - 1, "");
            figure->set_image(get_skin_image(figure_image));
            frame->add_child(figure, false);
            // Covers exactly the figure's rectangle, with an image found by name:
            // "PLAYER_ATTACKING" needs a "PLAYER_ATTACKING_TEXT" in the skin as well.
            auto* strip = new WM_SCRIPT(get_style_set("BLANK"), figure->x, figure->y, figure->x + w - 1, figure->y + h - 1, "");
            strip->set_image(get_skin_image((std::string(figure_image) + "_TEXT").c_str()));
            frame->add_child(strip, false);
            holder = figure;
        }
        auto* label = new WM_BUTTON(get_style_set(style), 0, nullptr, holder->x + cx1, holder->y + cy1, holder->x + cx2,
                                    holder->y + cy2, caption, nullptr, 0, WM_BUTTON_CLICK);
        if (figure_image == nullptr) {
            // A location's square is as wide as its code ("8LXD"), and stays inside the picture.
            const WM_BUTTON sized(get_style_set(style), 0, nullptr, 0, 0, -1, -1, caption, nullptr, 0, WM_BUTTON_CLICK);
            // The helper button was made with -1 for both far corners, so its width comes from its
            // caption. A wider square is also pulled left where it would leave the picture: with a
            // need of 40, a square at 612 moves to 600.
            const int32_t need = sized.width;
            if (need > label->width) {
                label->width = static_cast<int16_t>(need);
                label->x = static_cast<int16_t>(std::min<int32_t>(label->x, view->x + 640 - need));
            }
        }
        label->set_drag_callback(park_marker_drop, drag_id, 0, 4);
        frame->add_child(label, false);
        // Keyed by drag id, the same number move_park_marker takes.
        markers[drag_id] = label;
    };
    if (ball_locations) {
        // A location's square has its upper left corner on the location; one at the picture's edge stands
        // inside the picture.
        for (int32_t j = 0; j < PARK_DEFAULT_BALL_LOCATIONS; ++j) {
            // Only the drawing is held inside the picture: a stored x of 630 is shown at 612 and
            // -5 at 0, while the set itself stays as it is.
            const int32_t mx = std::clamp<int32_t>(set.ball_locations_x[j], 0, 640 - 28);
            const int32_t my = std::clamp<int32_t>(set.ball_locations_y[j], 0, 480 - 14);
            place(set.ball_locations_x[j], set.ball_locations_y[j], 0, 0, nullptr, ball_location_code(j), "VERDANA_WHITE_BP",
                  100 + j, mx, my, mx + 27, my + 13);
        }
    } else {
        // Names and coordinates must keep this order, because the loop hands out k + 10 as the
        // drag id: lefty batter 10, righty batter 11, runners 12 to 14, just as move_park_marker
        // reads them.
        static const char* const attacking[5] = {"Lefty Batter", "Righty Batter", "Runner on 1st", "Runner on 2nd",
                                                 "Runner on 3rd"};
        const int16_t ax[5] = {set.batter_left_x, set.batter_right_x, set.bases_x[0], set.bases_x[1], set.bases_x[2]};
        const int16_t ay[5] = {set.batter_left_y, set.batter_right_y, set.bases_y[0], set.bases_y[1], set.bases_y[2]};
        for (int32_t k = 0; k < 5; ++k)
            place(ax[k], ay[k], 171, 53, "PLAYER_ATTACKING", attacking[k], "VERDANA_WHITE", k + 10, 51, 15, 165, 38);
        // Positions count from 1, so the position number serves as array index, name lookup and
        // drag id without conversion.
        for (int32_t position = 1; position <= 9; ++position)
            place(set.positions_x[position], set.positions_y[position], 171, 53, "PLAYER_DEFENDING",
                  get_position_name_string(position, true, false).c_str(), "VERDANA_BLACK", position, 8, 1, 130, 19);
    }
    const auto hint = [&](int32_t y, const char* text) {
        frame->add_child(new WM_SCRIPT(get_style_set(tab == PARK_TAB_PROFILE ? "DEFAULT" : "VERDANA_WHITE_BP"), view->x + 4,
                                       view->y + y, view->x + 560, view->y + y + 14, text),
                         false);
    };
    if (ball_locations) {
        hint(444, "Move locations via drag & drop!");
        hint(464, "The upper left corner of a location square indicates the exact location.");
    } else {
        hint(464, "Move positions via drag & drop!");
    }
}

// A free function that is given no page, so it takes the current page of the main area and goes on
// only if that is a PARK_PAGE; the cast gives null for any other page. Dropping outside the
// picture, or with no park on show, returns 0 and leaves the coordinates alone.
int32_t park_marker_drop(WM_BUTTON* button, WM_SCREEN_OBJECT*, int32_t x, int32_t y, int32_t event, intptr_t drag_id,
                         intptr_t) {
    if (event != 4 || button == nullptr) return 0;
    auto* page = dynamic_cast<PARK_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    // A marker is dropped on the picture.
    if (page == nullptr || page->picture_view == nullptr) return 0;
    const WM_SCREEN_OBJECT& area = *page->picture_view;
    // The point tested is where the drag ended, not the marker's corner, and the far edges no
    // longer count: with the picture at 360 and 640 wide, x from 360 to 999 is accepted.
    if (x < area.x || x >= area.x + area.width || y < area.y || y >= area.y + area.height) return 0;
    PARK* park = page->shown_park();
    if (park == nullptr) return 0;
    // Where the drag started: the button's place less the grip's offset.
    const int32_t start_x = button->x - button->drag_offset_x;
    const int32_t start_y = button->y - button->drag_offset_y;
    // Only the distance is applied, so it does not matter where the marker was gripped: a drag
    // from 300 to 340 turns a stored x of 120 into 160. The refresh then draws the marker from the
    // stored value.
    move_park_marker(page->coordinate_set == 1 ? park->night : park->day, static_cast<int32_t>(drag_id), x - start_x,
                     y - start_y);
    page->request_refresh();
    return PARK_PAGE_RESULT_CHANGED;
}

void PARK_PAGE::create_weather_tab(PARK& park) {
    DATABASE* db = gs_game_database;
    const WM_STYLE_SET& lines = get_style_set("GRID_BLUE_LINES_FILL_LINES");
    const int32_t r = WM_GRID::get_grid_row_height(lines) > 0 ? WM_GRID::get_grid_row_height(lines) : 20;
    // Each grid takes one half with a gap of 8 between them: a centre of 1000 gives 496 to the
    // left grid, and the right one runs from 504 to 999.
    const int32_t half = std::max(frame->get_centre_width() / 2 - 4, 100);
    const int32_t height = std::max(frame->get_centre_height() - 1, 10);
    static const int16_t one[] = {1};
    static const int16_t two[] = {3, 2};
    static const int16_t three[] = {2, 2, 2};
    grid = add_framed_grid(frame, 0, 0, half, height, r, 2, two, lines, get_style_set("TABLE_SCROLLBAR"));
    if (grid == nullptr) return;
    int32_t row = 0;
    add_status_and_park_rows(park, row, r);
    // The degree sign and the F are two literals on purpose. A hexadecimal escape takes in all hex
    // digits that follow, and F is one, so written together they would form a single, different
    // escape.
    put_grid_row(*grid, row++,
            {grid_text_cell("GRID_TITLE_LEFT", "Month"), grid_text_cell("GRID_TITLE", "AVG Temperature \xB0" "F"),
             grid_text_cell("GRID_TITLE", "AVG Chance of Rain (%)")},
            three);
    // The arrays count months from 0, get_month_string from 1. m goes out with the fields as their
    // value and comes back as the array index.
    for (int32_t m = 0; m < 12; ++m)
        put_grid_row(*grid, row++,
                {grid_text_cell("PANEL_PROFILE_LABEL", get_month_string(m + 1, true).c_str()),
                 add_field(PARK_EVENT_TEMPERATURE, m, std::to_string(park.temperature[m]), true),
                 add_field(PARK_EVENT_RAIN, m, std::to_string(park.rain[m]), true)},
                three);
    put_grid_row(*grid, row++,
            {grid_text_cell("PANEL_PROFILE_LABEL", "Average Wind Speed (MPH)"),
             add_field(PARK_EVENT_WIND, 0, std::to_string(park.wind), true)},
            two);
    WM_LIST_BOX* wind = list_box(PARK_EVENT_WIND_DIRECTION, r);
    // The codes 0 to 7 are stored as they are; handle_page accepts the same range, so both places
    // change together if directions are added.
    for (int32_t d = 0; d < 8; ++d) wind->add_item(get_wind_direction_string(d, true).c_str(), d, false);
    wind->select_value(park.wind_direction, true);
    put_grid_row(*grid, row++, {grid_text_cell("PANEL_PROFILE_LABEL", "Average Wind Direction"), wind}, two);
    frame->add_child(grid, true);

    weather_grid = add_framed_grid(frame, half + 8, 0, std::max(frame->get_centre_width() - 1, half + 20), height, r, 2, two,
                                   lines, get_style_set("TABLE_SCROLLBAR"));
    if (weather_grid == nullptr) return;
    // The second grid counts its own rows, so the counter used for the first one starts over.
    row = 0;
    put_grid_row(*weather_grid, row++,
            {grid_text_cell("GRID_TITLE_LEFT", "Select Weather Data (will overwrite current ballpark weather data!)")}, one);
    // The nations with their flags; a sorted copy: the world's own nation order is what the nation draws walk.
    auto* nations = new WM_LIST_BOX(get_style_set("DIALOG_LIST_BOX_ITEM_WITH_ICON"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                                    get_style_set("DIALOG_LIST_BOX_READOUT_WITH_ICON"),
                                    &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE_WITH_ICON"), 0, 0, 10, r,
                                    page_handle_callback, PARK_EVENT_WEATHER_NATION, 0);
    weather_nations = nations;
    // Each nation is listed under its id, and its flag is set only when it has pixels. Picking one
    // changes no weather yet: it only decides which records are listed below.
    if (db != nullptr && db->world != nullptr)
        for (const NATION* nation : nations_by_short_name(*db->world)) {
            WM_BUTTON* item = nations->add_item(nation->name.c_str(), nation->nation_id, false);
            if (item != nullptr && nation->flag.has_pixels()) item->set_image(nation->flag);
        }
    nations->select_value(weather_nation, true);
    put_grid_row(*weather_grid, row++, {grid_text_cell("PANEL_PROFILE_LABEL", "Select Nation"), nations}, two);
    for (int32_t i = 0; db != nullptr && i < db->weather.get_count(); ++i) {
        const auto* record = static_cast<const WEATHER*>(db->weather.get(i));
        if (record == nullptr || record->deleted != 0 || record->nation_id != weather_nation) continue;
        // City and region are put in front only when present, so a record without either is shown
        // by its nation alone.
        std::string caption;
        if (!record->city.is_empty()) caption += std::string(record->city.c_str()) + ", ";
        if (!record->region.is_empty()) caption += std::string(record->region.c_str()) + ", ";
        caption += db->get_nation_name(record->nation_id).c_str();
        // The button carries the slot number plus 1, so that 0 can mean no record; handle_page
        // subtracts it again. The record in slot 0 goes out as 1.
        put_grid_row(*weather_grid, row++,
                {new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), PARK_EVENT_WEATHER_RECORD, page_handle_callback, 0, 0,
                               -1, -1, caption.c_str(), nullptr, i + 1, WM_BUTTON_CLICK)},
                one);
    }
    frame->add_child(weather_grid, true);
    frame->add_bottom_object(new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), PARK_EVENT_REIMPORT_WEATHER,
                                           page_handle_callback, 0, 0, 199, PAGE_MENU_BAR_HEIGHT, "Re-Import Weather Database",
                                           nullptr, 0, WM_BUTTON_CLICK));
}

// --- Events -------------------------------------------------------------------------------------------

namespace {

// A factor typed: more than 0 and less than 5.
bool read_factor(const char* text, double& value) {
    // Both limits are excluded: 0 and 5 are refused, 0.001 and 4.999 are taken. value is to be
    // used only when the result is true.
    return read_editor_decimal(text, value) && value > 0.0 && value < 5.0;
}

std::string factor_message(const char* name) { return std::string(name) + " takes more than 0 and less than 5"; }

const ENTER_TEXT_DIALOG* enclosing_text_dialog(const WM_SCREEN_OBJECT* object) {
    // Climbs from the pressed button through its parents. The first text dialog met decides: if it
    // has no field the answer is null, and the climb does not go on to an outer dialog.
    for (; object != nullptr; object = object->get_parent())
        if (const auto* dialog = dynamic_cast<const ENTER_TEXT_DIALOG*>(object)) return dialog->get_field() != nullptr ? dialog : nullptr;
    return nullptr;
}

}  // namespace

int32_t PARK_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) {
    // An event of the frame itself means that another tab was picked. Each tab is a new page
    // object, so the park and the set are handed on, and the function returns at once without
    // touching this object again.
    if (frame != nullptr && object == frame) {
        if (new PARK_PAGE(frame->selected_id, park_id, coordinate_set) == nullptr)
            fatal_error_exit("PARK_PAGE::handle_page - unable to create PARK page");
        return PAGE_RESULT_REPLACED;
    }
    DATABASE* db = gs_game_database;
    if (db == nullptr) return 0;
    const int32_t code = static_cast<int32_t>(event);
    // Handled before the park lookup, because this is the one action offered when there is no
    // park. The new park's id is read after add_park, and the refresh then shows that park.
    if (code == PARK_EVENT_ADD) {
        auto* park = new PARK;
        park->generate_random_park(0, 0, 0, 0, 0, true);
        park->name.assign("New Ballpark");
        db->add_park(park);
        park_id = park->park_id;
        request_refresh();
        open_message_box(0, "Information", "Added the park, it is named 'New Ballpark' by default.");
        return PARK_PAGE_RESULT_REFRESH;
    }
    PARK* park = shown_park();
    if (park == nullptr) return 0;
    auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object);
    auto* list = dynamic_cast<WM_LIST_BOX*>(object);
    const char* text = edit != nullptr ? edit->get_text() : nullptr;
    // Lists are asked for their selection; any other widget supplies the value sent with the
    // event.
    const int32_t chosen = list != nullptr ? static_cast<int32_t>(list->selected_value) : static_cast<int32_t>(value);
    // Ends a case in one statement: the reason goes to the status line, and 0 is returned without
    // a refresh, so the text being typed stays in its field.
    auto refuse = [&](const std::string& why) {
        set_message(why);
        return 0;
    };
    // A whole number of the field's stored width.
    auto whole = [&](const char* name, int64_t low, int64_t high, int64_t& number) {
        // Sets the refusal itself, naming the range, so a caller only has to leave. number may be
        // stored only after true; the limits passed in are what make the later narrowing casts
        // lossless.
        if (read_editor_whole_number(text, number) && number >= low && number <= high) return true;
        set_message(std::string(name) + " takes " + std::to_string(low) + " to " + std::to_string(high));
        return false;
    };
    // Reaches all parks in the database, not just those in the list on the page; empty slots are
    // skipped.
    auto every_park = [&](auto apply) {
        for (int32_t i = 0; i < db->parks.get_count(); ++i)
            if (auto* p = static_cast<PARK*>(db->parks.get(i))) apply(*p);
    };

    switch (code) {
    case PARK_EVENT_NAME: {
        // A name of blanks only is refused, since a nameless park is left out of the park list.
        // The old name then stays stored while the typed text remains in the field.
        std::string name = text != nullptr ? text : "";
        if (name.find_first_not_of(' ') == std::string::npos) return refuse("Ballpark Name takes a name");
        set_message("");
        park->name.assign(name.c_str());
        return 0;
    }
    case PARK_EVENT_CHOOSE:
        // The id has to change before the refresh, because create_page finds its park through it.
        // The tab and the coordinate set stay as they are.
        park_id = chosen;
        set_message("");
        request_refresh();
        return PARK_PAGE_RESULT_CHANGED;
    case PARK_EVENT_TYPE:
        if (chosen >= 0 && chosen <= 2) park->type = static_cast<int16_t>(chosen);
        return 0;
    case PARK_EVENT_SURFACE: park->turf = chosen == 1 ? 1 : 0; return 0;
    case PARK_EVENT_AVG_LEFT:
    case PARK_EVENT_AVG_RIGHT:
    case PARK_EVENT_HR_LEFT:
    case PARK_EVENT_HR_RIGHT:
    case PARK_EVENT_DOUBLES:
    case PARK_EVENT_TRIPLES: {
        static const char* const names[6] = {"AVG LHB", "AVG RHB", "Home Runs LHB", "Home Runs RHB", "Doubles", "Triples"};
        double* targets[6] = {&park->avg_l, &park->avg_r, &park->hr_l, &park->hr_r, &park->d, &park->t};
        // Needs the six event codes to follow one another in the order of the two arrays above:
        // AVG left, AVG right, HR left, HR right, doubles, triples. Inserting a code between them
        // would send factors to the wrong member.
        const int32_t index = code - PARK_EVENT_AVG_LEFT;
        // An empty text is no refusal: fields that report each change pass through it while a
        // number is retyped, and the stored factor stays until a usable one arrives.
        if (text == nullptr || *text == '\0') return 0;
        double factor = 0.0;
        if (!read_factor(text, factor)) {
            set_message(factor_message(names[index]));
        } else {
            set_message("");
            *targets[index] = factor;
            // The overall factors weigh right-handed batters 0.65 and left-handed ones 0.35: 1.100
            // right and 0.900 left give 0.715 + 0.315 = 1.030. Both are recomputed after any of
            // the six edits, so they always follow the halves just stored.
            park->avg = 0.65 * park->avg_r + 0.35 * park->avg_l;
            park->hr = 0.65 * park->hr_r + 0.35 * park->hr_l;
        }
        // The four fields of ENTER show the stored value again.
        if (code <= PARK_EVENT_HR_RIGHT) {
            // Done after a refusal too, which puts the old number back while message keeps the
            // reason on view. Doubles and triples are left out, as rebuilding the page at each
            // keystroke would replace the field being typed in.
            request_refresh();
            return PARK_PAGE_RESULT_CHANGED;
        }
        return 0;
    }
    case PARK_EVENT_DISTANCE:
    case PARK_EVENT_WALL: {
        int64_t number = 0;
        // value picks one of the seven directions and is checked before it is used as an index. An
        // emptied field changes nothing, so a number can be cleared and typed anew.
        if (text == nullptr || *text == '\0' || value < 0 || value > 6) return 0;
        if (!whole(code == PARK_EVENT_DISTANCE ? "Distance" : "Wall Height", -32768, 32767, number)) return 0;
        set_message("");
        (code == PARK_EVENT_DISTANCE ? park->distances : park->wall_heights)[value] = static_cast<int16_t>(number);
        return 0;
    }
    case PARK_EVENT_CAPACITY: {
        int64_t number = 0;
        // Capacity is stored in 32 bits, so the upper limit is that of int32_t; negative numbers
        // are refused.
        if (text == nullptr || *text == '\0' || !whole("Capacity", 0, INT32_MAX, number)) return 0;
        set_message("");
        park->capacity = static_cast<int32_t>(number);
        return 0;
    }
    case PARK_EVENT_TEMPERATURE:
    case PARK_EVENT_RAIN:
    case PARK_EVENT_WIND: {
        int64_t number = 0;
        // For temperature and rain, value is the month from 0 to 11; the wind speed field sends 0
        // and does not use it as an index.
        if (text == nullptr || *text == '\0' || value < 0 || value > 11) return 0;
        const char* name = code == PARK_EVENT_TEMPERATURE ? "Temperature" : code == PARK_EVENT_RAIN ? "Chance of Rain" : "Wind Speed";
        if (!whole(name, -32768, 32767, number)) return 0;
        set_message("");
        if (code == PARK_EVENT_TEMPERATURE) park->temperature[value] = static_cast<int16_t>(number);
        if (code == PARK_EVENT_RAIN) park->rain[value] = static_cast<int16_t>(number);
        if (code == PARK_EVENT_WIND) park->wind = static_cast<int16_t>(number);
        return 0;
    }
    case PARK_EVENT_WIND_DIRECTION:
        if (chosen >= 0 && chosen <= 7) park->wind_direction = static_cast<int16_t>(chosen);
        return 0;
    case PARK_EVENT_WEATHER_RECORD:
        // value is the slot plus 1. Twelve months of temperature and rain and the wind speed are
        // copied into the park, so later edits do not touch the record; the wind direction is not
        // taken from it.
        if (value >= 1 && value <= db->weather.get_count()) {
            if (const auto* record = static_cast<const WEATHER*>(db->weather.get(static_cast<int32_t>(value) - 1))) {
                std::copy(record->temperature, record->temperature + 12, park->temperature);
                std::copy(record->rain, record->rain + 12, park->rain);
                park->wind = record->wind;
            }
        }
        request_refresh();
        return PARK_PAGE_RESULT_CHANGED;
    case PARK_EVENT_WEATHER_NATION:
        weather_nation = chosen;
        request_refresh();
        return PARK_PAGE_RESULT_CHANGED;
    case PARK_EVENT_REIMPORT_WEATHER:
        // Nothing is changed yet. Like the other changes that ask first, this only opens the
        // question, and a yes comes back as a second event with its own _OK code, which does the
        // work.
        open_question_box(0, PAGE_EVENT_NO, PARK_EVENT_REIMPORT_WEATHER_OK, "Question",
                          "ARE YOU SURE? This will import the complete weather database from the file "
                          "\\data\\database\\weather.txt, and assign the proper weather data to all ballparks.");
        return 0;
    case PARK_EVENT_REIMPORT_WEATHER_OK:
        // The order matters: the records are loaded first, so that assign_weather runs against the
        // new database and not the old one.
        load_weather_txt(*db);
        every_park([](PARK& p) { p.assign_weather(); });
        request_refresh();
        return PARK_PAGE_RESULT_REFRESH;
    case PARK_EVENT_ASSIGN_COORDINATES:
        open_question_box(0, PAGE_EVENT_NO, PARK_EVENT_ASSIGN_COORDINATES_OK, "Question",
                          "ARE YOU SURE? This will assign the current coordinates & ball locations to all ballparks in "
                          "the database.");
        return 0;
    case PARK_EVENT_ASSIGN_COORDINATES_OK: {
        // Copies, because the loop also passes over the park they come from. No refresh is needed:
        // the park on show receives its own values and looks the same.
        const PARK_COORDINATES day = park->day;
        const PARK_COORDINATES night = park->night;
        every_park([&](PARK& p) {
            p.day = day;
            p.night = night;
        });
        return PARK_PAGE_RESULT_REFRESH;
    }
    case PARK_EVENT_RANDOMIZE:
        open_question_box(0, PAGE_EVENT_NO, PARK_EVENT_RANDOMIZE_OK, "Question",
                          "ARE YOU SURE? This will assign random park factors and dimensions to this ballpark.");
        return 0;
    case PARK_EVENT_RANDOMIZE_OK: {
        int32_t first = 0;
        int32_t second = 0;
        int32_t third = 0;
        // The three levels must be drawn before the generation, which continues the same random
        // sequence.
        draw_random_park_levels(first, second, third);
        park->generate_random_park(0, 0, first, second, third, false);
        request_refresh();
        return PARK_PAGE_RESULT_REFRESH;
    }
    case PARK_EVENT_NEUTRAL:
        open_question_box(0, PAGE_EVENT_NO, PARK_EVENT_NEUTRAL_OK, "Question",
                          "ARE YOU SURE? This will assign neutral park factors to all ballparks in the database.");
        return 0;
    case PARK_EVENT_NEUTRAL_OK:
        // All eight factors are set, the overall ones included. That agrees with the weighting
        // used elsewhere, as 0.65 and 0.35 add up to 1.0.
        every_park([](PARK& p) { p.avg = p.avg_l = p.avg_r = p.d = p.t = p.hr = p.hr_r = p.hr_l = 1.0; });
        request_refresh();
        return PARK_PAGE_RESULT_REFRESH;
    case PARK_EVENT_RESET_COORDINATES:
        park->set_default_coordinates(false);
        request_refresh();
        return PARK_PAGE_RESULT_REFRESH;
    case PARK_EVENT_COPY_COORDINATES:
        // Takes only the set on show, day or night. Pasting also goes to the set on show, so
        // switching in between copies the day coordinates onto the night ones, or onto another
        // park.
        clipboard = coordinate_set == 1 ? park->night : park->day;
        clipboard_filled = true;
        request_refresh();
        return PARK_PAGE_RESULT_REFRESH;
    case PARK_EVENT_PASTE_COORDINATES:
        // Tested here as well as in the menu, so that an empty clipboard can never overwrite a
        // park's coordinates.
        if (!clipboard_filled) return 0;
        (coordinate_set == 1 ? park->night : park->day) = clipboard;
        request_refresh();
        return PARK_PAGE_RESULT_REFRESH;
    case PARK_EVENT_EXPORT: {
        auto* dialog = new ENTER_TEXT_DIALOG(skin_holder(), "Please enter the file name (i.e. 'Fenway')", nullptr, "Name:", "",
                                             32, 2, BUTTON_CHOICE{"OK", PARK_EVENT_EXPORT_OK, 0, BUTTON_POSITIVE},
                                             BUTTON_CHOICE{"Cancel", PARK_EVENT_EXPORT_CANCEL, 0, BUTTON_CANCEL},
                                             page_handle_callback);
        add_top_level_object(dialog, false);
        return 0;
    }
    case PARK_EVENT_EXPORT_CANCEL:
        wm_close_all_dialogs();
        return PARK_PAGE_RESULT_REFRESH;
    case PARK_EVENT_EXPORT_OK: {
        // The name is copied out of the dialog before all dialogs are closed, since neither object
        // nor dialog may be used after that. A missing dialog gives an empty name, which goes
        // through the same name check as a typed one.
        const ENTER_TEXT_DIALOG* dialog = enclosing_text_dialog(object);
        const std::string name = dialog != nullptr ? dialog->get_field()->get_text() : std::string();
        wm_close_all_dialogs();
        const std::string problem = park_export_name_problem(name);
        if (!problem.empty()) {
            open_message_box(HELP_EXPORT, "Error!", problem.c_str());
            return 0;
        }
        const FOLDER* folder = db->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
        std::string path;
        if (folder == nullptr || !export_park_file(*park, *folder, name, &path)) {
            open_message_box(HELP_EXPORT, "Error!", "The export failed.");
            return 0;
        }
        open_message_box(HELP_EXPORT, "Information", ("File saved as:\n" + path).c_str());
        return 0;
    }
    case PARK_EVENT_IMPORT: {
        const FOLDER* folder = db != nullptr ? db->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT) : nullptr;
        if (folder == nullptr) return 0;
        build_folder_shortcut_list();
        auto* chooser = new SELECT_FILE_DIALOG("Select the ballpark file...", "Load", PARK_EVENT_IMPORT_LOAD, -5,
                                               *folder, nullptr, "IMPORT_EXPORT");
        if (chooser == nullptr) fatal_error_exit("PARK_PAGE::handle_page - unable to create select file dialog");
        show_select_file_dialog(chooser, WM_AREA_MAIN);
        return 0;
    }
    case PARK_EVENT_IMPORT_LOAD: {
        // The chosen file read into the park on show; the chooser closes either way.
        if (const SELECT_FILE_DIALOG* chooser = enclosing_select_file_dialog(object)) {
            // The name is copied and the import run while the chooser is still open, because the
            // folder belongs to it. With no name selected nothing is imported.
            const std::string name = chooser->get_selected_name();
            if (!name.empty()) import_into_shown_park(chooser->get_folder(), name.c_str());
        }
        return 4;
    }
    case PARK_EVENT_LOAD_DAY_PICTURE:
    case PARK_EVENT_LOAD_NIGHT_PICTURE: {
        // Both buttons open the same chooser, whose Load event does not tell them apart; this
        // member remembers which picture PARK_EVENT_PICTURE_LOAD is to set.
        loading_night_picture = code == PARK_EVENT_LOAD_NIGHT_PICTURE;
        FOLDER pictures("$MYCUSTDATA");
        pictures.enter_folder("ballparks", true);
        build_folder_shortcut_list();
        auto* chooser = new SELECT_FILE_DIALOG(
            "Select the picture file...", pictures, nullptr, 0, nullptr, "BALLPARKS",
            BUTTON_CHOICE{"Help", PARK_EVENT_PICTURE_HELP, 0, BUTTON_HELP},
            BUTTON_CHOICE{"Load", PARK_EVENT_PICTURE_LOAD, 0, BUTTON_POSITIVE}, -5, 0, page_handle_callback);
        if (chooser == nullptr) fatal_error_exit("PARK_PAGE::handle_page - unable to create select file dialog");
        show_select_file_dialog(chooser, WM_AREA_MAIN);
        return 0;
    }
    case PARK_EVENT_PICTURE_HELP:
        open_help_for_page(this, PARK_PAGE_ID, 0);
        return 0;
    case PARK_EVENT_PICTURE_LOAD: {
        SELECT_FILE_DIALOG* chooser = enclosing_select_file_dialog(object);
        const std::string name = chooser != nullptr ? chooser->get_selected_name() : std::string();
        if (name.empty()) return 4;
        // The file is put in place before the park is changed, so a failure leaves the park with
        // the picture name it had. The recent folder is likewise saved only after success.
        const std::string failure = install_park_picture(chooser->get_folder(), name);
        if (!failure.empty()) {
            open_message_box(0, "Error!", failure.c_str());
            return 4;
        }
        chooser->save_recent_folder();
        (loading_night_picture ? park->picture_night : park->picture).assign(name.c_str());
        // The rebuild loads the picture of the set on show, so a night picture loaded while the
        // day set is up is seen only after switching.
        request_refresh();
        return 4;
    }
    case PARK_EVENT_COORDINATE_SET:
        coordinate_set = chosen == 1 ? 1 : 0;
        request_refresh();
        return PARK_PAGE_RESULT_CHANGED;
    case PARK_EVENT_PLAYER_X:
    case PARK_EVENT_PLAYER_Y:
    case PARK_EVENT_BALL_X:
    case PARK_EVENT_BALL_Y: {
        // The coordinates on both tabs share this case; the event decides between x and y, and
        // between a player, found by park_player_coordinate, and a ball location. An unknown
        // number leaves target null, and the event is dropped before the text is read.
        PARK_COORDINATES& set = coordinate_set == 1 ? park->night : park->day;
        const bool y = code == PARK_EVENT_PLAYER_Y || code == PARK_EVENT_BALL_Y;
        int16_t* target = nullptr;
        if (code == PARK_EVENT_PLAYER_X || code == PARK_EVENT_PLAYER_Y) {
            target = park_player_coordinate(set, static_cast<int32_t>(value), y);
        } else if (value >= 0 && value < PARK_BALL_LOCATIONS) {
            target = y ? &set.ball_locations_y[value] : &set.ball_locations_x[value];
        }
        int64_t number = 0;
        if (target == nullptr) return 0;
        if (text == nullptr || *text == '\0') {
            // An emptied field is the point 0.
            set_message("");
            *target = 0;
        } else if (whole(y ? "Y Coordinate" : "X Coordinate", -32768, 32767, number)) {
            set_message("");
            *target = static_cast<int16_t>(number);
        }
        // Also reached after a refusal, where it puts the stored number back into the field and
        // moves the marker only if a new one was stored.
        request_refresh();
        return PARK_PAGE_RESULT_CHANGED;
    }
    default: return 0;
    }
}

// Returns an empty string on success and otherwise the text for the error box. Success means that
// the file stands in the ballpark folder under the same name, which is all the park stores.
std::string install_park_picture(const FOLDER& chosen_folder, const std::string& file_name) {
    FOLDER pictures("$MYCUSTDATA");
    if (!pictures.enter_folder("ballparks", false)) return "PARK_PAGE::handle_page - could not open ballpark folder";
    const char* name = file_name.c_str();
    // The chooser gives a plain name; any other never names a file outside the folders.
    if (file_name.empty() || file_name == "." || file_name == ".." || file_name.find_first_of("/\\") != std::string::npos)
        return "PARK_PAGE::handle_page - could not copy picture to ballpark picture folder";
    // Has to come before the deletion below: with the file chosen from the ballpark folder itself,
    // source and target are one file, and replacing it would first delete the picture that was
    // picked.
    if (chosen_folder.equals(pictures)) return std::string();
    if (pictures.file_exists(name) && !pictures.delete_file(name))
        return "PARK_PAGE::handle_page - could not replace existing ballpark picture";
    if (!chosen_folder.copy_file_to(name, pictures, name))
        return "PARK_PAGE::handle_page - could not copy picture to ballpark picture folder";
    return std::string();
}

void install_park_page() {
    // Hands out the constructor that takes a link, the counterpart of write_to_page_link, so a
    // stored link can reopen the page on the same park and set.
    set_page_maker(PARK_PAGE_ID, [](const PAGE_LINK& link) { return new PARK_PAGE(link) != nullptr; });
}
