// PLAYER_PAGE: one player under a two-level tab list - his profile, contract and status, ratings, the
// statistics tabs that later parts of the program fill, his history and the news that name him. Every
// tab but the news starts with the header (personal details, then status or morale); the title bar steps
// through the list of players the page was opened from and chooses whose scouting the ratings show; the
// bottom bar carries the player's menus. The page is rebuilt from its fields on every change.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/page_base.h"
#include "framework/panel_frame.h"
#include "pages/player/player_tab_builder.h"
#include "zirk/ptrarray.h"

class BROWSER_PANEL;
class MESSAGE_LIST_PANEL;
class MESSAGE_PANEL;
class PLAYER;
struct PLAYER_EDITOR;
class PLAYER_AWARD;
class TEXT_BOX_BASE;
class WM_GRID;
class WM_MENU;
class WM_SCREEN_OBJECT;
class WM_SCRIPT;
class WM_STYLE_SET;

constexpr int32_t PLAYER_PAGE_ID = 4;

// Tab item ids of the player page.
enum PLAYER_TAB : int32_t {
    PLAYER_TAB_PROFILE = 1,
    PLAYER_TAB_CONTRACT = 2,
    PLAYER_TAB_SCOUTING = 3,
    PLAYER_TAB_RATINGS = 4,
    PLAYER_TAB_FIRST_STATS = 5,  // 5..22: the statistics tabs
    PLAYER_TAB_LAST_STATS = 22,
    PLAYER_TAB_HISTORY = 23,
    PLAYER_TAB_NEWS = 24,
    PLAYER_TAB_VIZ = 25,
    PLAYER_TAB_EDITOR = 26,
};

// The page's events.
enum PLAYER_PAGE_EVENT : int32_t {
    PLAYER_EVENT_SHORTLIST = 201,
    PLAYER_EVENT_UNSHORTLIST = 202,
    PLAYER_EVENT_POSITION = 219,
    PLAYER_EVENT_SCOUT_ASSOCIATION = 220,
    PLAYER_EVENT_NEXT = 221,
    PLAYER_EVENT_PREVIOUS = 222,
    PLAYER_EVENT_UNIFORM = 223,
    PLAYER_EVENT_HISTORY_EDIT = 225,
    PLAYER_EVENT_HISTORY_SAVE = 226,
    PLAYER_EVENT_MORALE_SWITCH = 230,
    PLAYER_EVENT_NEW_PICTURE = 231,
    PLAYER_EVENT_BASEBALL_CARDS = 234,
    PLAYER_EVENT_CHANGE_BEARD = 236,
    PLAYER_EVENT_CHANGE_HAIR = 237,
    PLAYER_EVENT_FACE_INFO = 238,
    PLAYER_EVENT_OVERWRITE_PICTURE = 239,
    PLAYER_EVENT_KEEP_PICTURE = 240,
    PLAYER_EVENT_FACIAL_TYPE = 244,
    PLAYER_EVENT_IMPORT_FACE = 248,
    PLAYER_EVENT_SAME_PICTURE = 249,
    PLAYER_EVENT_FACE_FILE_HELP = 250,
    PLAYER_EVENT_FACE_FILE_CANCEL = 251,
    PLAYER_EVENT_FACE_FILE_LOAD = 252,
    PLAYER_EVENT_NOTE = 253,
    PLAYER_EVENT_IMPORT_PHOTO = 254,
    PLAYER_EVENT_PHOTO_HELP = 255,
    PLAYER_EVENT_PHOTO_CANCEL = 256,
    PLAYER_EVENT_PHOTO_LOAD = 257,
    PLAYER_EVENT_AUTO_PICTURE = 258,
    PLAYER_EVENT_ROLE_LEAGUE = 513,
    PLAYER_EVENT_GAME_BOX = 600000,         // + the game id
    PLAYER_EVENT_SCOUT_DIRECTOR = 2000000,  // + the director's coach id
    PLAYER_EVENT_STATS_CHOICE = 3000000,    // a statistics menu entry; the value is its code
};

// The morale view switch of the header, shared by every player page (forced off while the world's morale
// option is off).
bool& player_morale_view();

class PLAYER_PAGE : public PAGE_BASE, public PLAYER_TAB_BUILDER {
public:
    PLAYER_PAGE(int32_t player_id, int32_t tab_item_id);
    // From a link: player id, tab item id and the history edit byte; a field that does not read stops the
    // reading with an error box, and the page is still made.
    explicit PLAYER_PAGE(const PAGE_LINK& link);

    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;
    // F1 (or the upper bar's help) with no dialog open shows the page's help.
    int32_t monitor() override;
    // A statistics menu's entry: its code into the statistics choices (player_stats_view.h); 5 when the
    // page is to be rebuilt, else 0. Without an object an error box.
    static int32_t handle_callback(WM_SCREEN_OBJECT* object, intptr_t unused, intptr_t code);

    // The shown player's place in the browse list (first match), -1 when there is none.
    void find_browse_index();
    // The player after (before) the shown one in the browse list, wrapping; null without a list (or, going
    // back, with fewer than two players).
    PLAYER* get_next_browse_player() const;
    PLAYER* get_previous_browse_player() const;
    void show_selected_message();

    // The tab list the page builds (kept while the frame lives) and its caption for a tab item.
    void build_tab_list(const PLAYER& player);
    std::string tab_caption(int32_t id) const;

    // The streaks tables share the page's height.
    int32_t area_height() override;
    bool role_after_its_list() const override;
    // The commissioner's Editor tab and its events (player_editor_tab*.cpp).
    void create_player_editor_tab();
    int32_t handle_player_editor_event(int32_t id, WM_SCREEN_OBJECT* object);
    // The "Pictures" menu's face entries (player_picture_events.cpp): -1 for another event.
    int32_t handle_picture_event(WM_SCREEN_OBJECT* object, PLAYER& player, int32_t code, intptr_t value);
    void add_face_picture_items(const PLAYER& player);
    void add_face_picture_submenus(const PLAYER& player);

    // --- Fields ----------------------------------------------------------------------------------
    int32_t pending_scout_id = 0;
    int32_t tab_item_id = 1;
    PTRARRAY messages{50, 50};
    const PTRARRAY* browse_list = nullptr;
    int32_t selected_message_id = 0;
    int32_t message_filter = 2010;
    int32_t browse_index = -1;
    MESSAGE_LIST_PANEL* message_list_panel = nullptr;
    MESSAGE_PANEL* message_panel = nullptr;
    std::vector<PANEL_FRAME_TAB> frame_tabs;
    WM_SCRIPT* unwritten_page_label = nullptr;  // the report tab whose page could not be written
    BROWSER_PANEL* report_panel = nullptr;  // the "VIZ Player Page" tab's report page
    WM_MENU* holder_menu = nullptr;
    WM_MENU* picture_menu = nullptr;
    WM_MENU* scouting_menu = nullptr;
    // The Editor tab's widgets and resulting lines (kept while the page lives).
    std::shared_ptr<PLAYER_EDITOR> editor;

private:
    void construct_common();
    void choose_ratings_scout(PLAYER& player);
    void create_holder_area_widgets(PLAYER& player);
    WM_MENU* new_bottom_menu(const char* caption, int32_t width);
    void add_bottom(WM_SCREEN_OBJECT* object);
    void create_scouting_menu(PLAYER& player);
    void set_page_title(PLAYER& player);
    void build_unwritten_page(const std::string& caption);
    void build_news_tab();
    void build_report_tab(const PLAYER& player);
    static int32_t handle_news_callback(WM_SCREEN_OBJECT* object, intptr_t page, intptr_t value);
    int32_t open_player(int32_t id, int32_t tab);
};

// The player page's position text of a title: the pitcher role's for a pitcher, else the position's.
const char* player_title_position(const PLAYER& player);
// Whether the player's picture is a photo the user imported (his picture's source is a photo).
bool has_imported_photo(const PLAYER& player);

class LEAGUE;
class HYPER_TEXT;
class WM_GRID;
class WM_SCRIPT;
// Puts a box's text (at 4, 24) into the box, or, when it is taller than the box below its title, into a grid
// that scrolls it; that grid, or null.
WM_GRID* place_box_text(WM_SCRIPT& box, HYPER_TEXT* text, int32_t box_width, int32_t box_height);
// An award's line on the History tab: the league part, a blank and the award part.
std::string award_text(const PLAYER_AWARD& award, bool with_abbreviation = true);
class WM_LIST_BOX;
// The projected-role list box of the Profile and Ratings tabs (event 513), the page's league chosen.
WM_LIST_BOX* make_role_league_box(const PLAYER_TAB_BUILDER& page, int32_t height);
// The league whose rules the contract tab reads: the player's league or its parent, else his last
// league or its parent, else his draft league; null when none.
LEAGUE* player_rules_league(const PLAYER& player);
// "Salary Arbitration Status" by major league service years against the league's arbitration and free
// agency years.
std::string arbitration_status_text(int32_t service, int32_t arbitration_years, int32_t free_agency_years,
                                    bool super_two);

class BASIC_PITCHING_STATS;
class PITCHING_STATS;
class PLAYER_STREAK;
class SCHEDULED_GAME;
// The pitching game log's decision: "W (w-l)", "L (w-l)", "SV (saves)" or "-" from the game's pitchers and
// the running total after the game; a blown save adds "BS (blown saves)".
std::string pitching_decision_text(int32_t player_id, const SCHEDULED_GAME& game, bool blown_save,
                                   const PITCHING_STATS& running);
// The game screen's game log decision: "W (w-l)" or "L (w-l)", a save's "SV (saves)" in their place, else "-".
std::string game_screen_decision_text(int32_t player_id, const SCHEDULED_GAME& game, const PITCHING_STATS& running);
// 42 + 5 x innings + outs + K - 2 x (H + R + ER) - BB of the game's line.
int32_t pitching_game_score(const BASIC_PITCHING_STATS& line);
// League id, then streak type; negative when a sorts first (ascending set).
int16_t compare_player_streaks_by_league(const PLAYER_STREAK* a, const PLAYER_STREAK* b, int32_t ascending);
// "1 Game", "12 Games", "1 Decision", "3 Opportunities" by the streak type's unit.
std::string streak_length_text(int32_t type, int32_t length);

// Puts the player page's maker into the page factory.
void install_player_page();
