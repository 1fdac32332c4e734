// PARK_PAGE: the world's ballparks, one at a time - its profile (name, type, surface, capacity, factors,
// fences and walls) and its monthly weather, edited in place - with the Action menu's park-wide
// operations: adding a park, copying coordinate sets, neutral or random factors and the ballpark files.
// A text a field cannot take changes nothing and says so in the page's status line.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/page_base.h"
#include "framework/panel_frame.h"
#include "model/world/park.h"

class DATABASE;
class WM_BUTTON;
class WM_LIST_BOX;
class FOLDER;
class PANEL_FRAME;
class WM_GRID;
class WM_MENU;
class WM_SCRIPT;
class WM_TEXT_EDIT;

constexpr int32_t PARK_PAGE_ID = 36;

enum PARK_TAB : int32_t { PARK_TAB_PROFILE = 1, PARK_TAB_PICTURES = 2, PARK_TAB_BALL_LOCATIONS = 3, PARK_TAB_WEATHER = 4 };

// The page's events.
enum PARK_PAGE_EVENT : int32_t {
    PARK_EVENT_NAME = 10,
    PARK_EVENT_CHOOSE = 11,
    PARK_EVENT_TYPE = 12,
    PARK_EVENT_SURFACE = 13,
    PARK_EVENT_AVG_LEFT = 14,
    PARK_EVENT_AVG_RIGHT = 15,
    PARK_EVENT_HR_LEFT = 16,
    PARK_EVENT_HR_RIGHT = 17,
    PARK_EVENT_DOUBLES = 18,
    PARK_EVENT_TRIPLES = 19,
    PARK_EVENT_DISTANCE = 20,  // value: the direction
    PARK_EVENT_WALL = 21,      // value: the direction
    PARK_EVENT_CAPACITY = 22,
    PARK_EVENT_LOAD_DAY_PICTURE = 25,
    PARK_EVENT_LOAD_NIGHT_PICTURE = 26,
    PARK_EVENT_PICTURE_HELP = 27,  // the picture chooser's "Help"
    PARK_EVENT_PICTURE_LOAD = 28,  // its "Load"
    PARK_EVENT_PLAYER_X = 29,  // value: the field index (fielders 1..9, runners 10..12, batters 20 right, 21 left)
    PARK_EVENT_PLAYER_Y = 30,
    PARK_EVENT_BALL_X = 31,  // value: the ball location
    PARK_EVENT_BALL_Y = 32,
    PARK_EVENT_ASSIGN_COORDINATES = 33,
    PARK_EVENT_ASSIGN_COORDINATES_OK = 34,
    PARK_EVENT_RANDOMIZE = 35,
    PARK_EVENT_RANDOMIZE_OK = 36,
    PARK_EVENT_NEUTRAL = 37,
    PARK_EVENT_NEUTRAL_OK = 38,
    PARK_EVENT_TEMPERATURE = 39,  // value: the month - 1
    PARK_EVENT_RAIN = 40,         // value: the month - 1
    PARK_EVENT_WIND = 41,
    PARK_EVENT_WIND_DIRECTION = 42,
    PARK_EVENT_WEATHER_RECORD = 43,  // value: the record's id
    PARK_EVENT_WEATHER_NATION = 44,
    PARK_EVENT_REIMPORT_WEATHER = 45,
    PARK_EVENT_REIMPORT_WEATHER_OK = 46,
    PARK_EVENT_ADD = 47,
    PARK_EVENT_RESET_COORDINATES = 49,
    PARK_EVENT_EXPORT = 52,
    PARK_EVENT_EXPORT_OK = 53,
    PARK_EVENT_EXPORT_CANCEL = 54,
    PARK_EVENT_IMPORT = 55,
    PARK_EVENT_IMPORT_LOAD = 56,
    PARK_EVENT_COPY_COORDINATES = 58,
    PARK_EVENT_PASTE_COORDINATES = 59,
    PARK_EVENT_COORDINATE_SET = 60,
};

class PARK_PAGE : public PAGE_BASE {
public:
    PARK_PAGE(int32_t tab, int32_t park_id, int32_t coordinate_set);
    // From a link: user id, park id and coordinate set; a value that does not read gives an error box and
    // the page is still made.
    explicit PARK_PAGE(const PAGE_LINK& link);

    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;
    int32_t monitor() override;

    // The park shown: the one of the id, else the first park of the list; null in a world without parks.
    PARK* shown_park() const;
    // Reads a ballpark file into the park on show (keeping its id) and says how it went: "Import complete!"
    // or "The import failed." (the file chooser hands its choice here). True when the park took the file.
    bool import_into_shown_park(const FOLDER& folder, const char* file_name);
    void set_message(const std::string& text);

    int32_t user_id = 0;
    int32_t park_id = 0;
    int32_t weather_nation = 0;
    int32_t coordinate_set = 0;  // 0 day, 1 night
    bool loading_night_picture = false;  // which picture the picture chooser loads
    int32_t tab = PARK_TAB_PROFILE;
    PARK_COORDINATES clipboard;
    bool clipboard_filled = false;
    std::string message;  // the status line: why the last text was refused
    PANEL_FRAME* frame = nullptr;
    // The frame's tab records: the frame reads them while it lives.
    PANEL_FRAME_TAB frame_tabs[4];
    WM_MENU* action_menu = nullptr;
    WM_GRID* grid = nullptr;          // the profile's or the weather's left grid
    WM_GRID* weather_grid = nullptr;  // the weather records
    WM_LIST_BOX* weather_nations = nullptr;  // the weather tab's "Select Nation" list
    WM_SCRIPT* status_line = nullptr;
    std::map<std::pair<int32_t, int32_t>, WM_TEXT_EDIT*> fields;  // the text fields by event and value
    WM_SCREEN_OBJECT* picture_view = nullptr;  // the 640 x 480 park picture with its markers
    std::map<int32_t, WM_BUTTON*> markers;     // the draggable markers by drag id

    WM_TEXT_EDIT* field(int32_t event, int32_t value = 0) const;

private:
    void construct_common();
    void create_profile_tab(PARK& park);
    void create_weather_tab(PARK& park);
    void add_status_and_park_rows(const PARK& park, int32_t& row, int32_t row_height);
    void create_coordinates_tab(PARK& park, bool ball_locations);
    void add_picture_view(PARK& park, int32_t left, bool ball_locations);
    void create_action_menu(bool with_park);
    WM_TEXT_EDIT* add_field(int32_t event, int32_t value, const std::string& text, bool every_change);
};

// The parks of the list (ids 1 to 1023) that are not deleted and have a name, by name, ties by id: a copy
// for display, the list itself keeps its order.
std::vector<PARK*> parks_by_name(DATABASE& db);
// The random levels of "Randomize park factors of this park", drawn from the game's generator.
void draw_random_park_levels(int32_t& first, int32_t& second, int32_t& third);
// The code of a named ball location (0..86), "UNKNOWN" for any other.
const char* ball_location_code(int32_t location);
// A marker dropped dx, dy pixels from where its drag started (each rounded half away from zero): ball
// location j has drag id 100 + j and stops at 0; the batters (10 left, 11 right), runners (12..14) and
// fielders (1..9) move freely. Any other id changes nothing.
void move_park_marker(PARK_COORDINATES& set, int32_t drag_id, double dx, double dy);
// The place of a player's coordinate field index in a set (null for an index that names none).
int16_t* park_player_coordinate(PARK_COORDINATES& set, int32_t index, bool y);

// The drop of a dragged marker: on the picture it moves the marker's point of the set on show.
int32_t park_marker_drop(WM_BUTTON* button, WM_SCREEN_OBJECT* under, int32_t x, int32_t y, int32_t event,
                         intptr_t drag_id, intptr_t unused);

// Puts a chosen picture file into the ballparks folder of the customisable data ("$MYCUSTDATA/ballparks"):
// a file chosen elsewhere is copied there, replacing one of the same name. Empty when it is there, else the
// error to show (nothing is changed then).
std::string install_park_picture(const FOLDER& chosen_folder, const std::string& file_name);

// Puts the park page's maker into the page factory.
// Opens the park page on the park's profile (the first coordinate set), as the team editor's "Edit Park" and the
// game setup's "Edit Park" do; the caller returns frame result 10.
bool open_park_page(int32_t park_id);

void install_park_page();
