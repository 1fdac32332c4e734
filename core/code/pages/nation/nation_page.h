// NATION_PAGE: one nation of the world - its profile and cities, the players and coaches born in it, the
// manager's scouts sent to find its unknown amateurs, and for a commissioner the nation editor (names,
// baseball programme, name origins) with "Add a new nation".
// A nation id that names no nation shows the frame and says so.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "framework/page_base.h"
#include "zirk/ptrarray.h"

class DATABASE;
class NATION;
class PANEL_FRAME;
class WM_GRID;
class WM_SCRIPT;
class WM_TEXT_EDIT;

constexpr int32_t NATION_PAGE_ID = 30;

enum NATION_TAB : int32_t { NATION_TAB_PROFILE = 1, NATION_TAB_PLAYERS = 2, NATION_TAB_COACHES = 3, NATION_TAB_EDITOR = 4 };

enum NATION_PAGE_EVENT : int32_t {
    NATION_EVENT_NAME = 0,
    NATION_EVENT_ABBREVIATION = 1,
    NATION_EVENT_NATIONALITY = 2,
    NATION_EVENT_POPULATION = 3,
    NATION_EVENT_PROGRAMME = 4,
    NATION_EVENT_LANGUAGE = 5,        // value: the row
    NATION_EVENT_LANGUAGE_SHARE = 6,  // value: the row
    NATION_EVENT_ADD = 8,
    NATION_EVENT_ADD_OK = 9,
    NATION_EVENT_SCOUT_OK = 10,         // the question's "OK": pending_scout_id scouts the nation
    NATION_EVENT_SEND_SCOUT = 3000000,  // + the scout's coach id: the "Send Scout" menu
    NATION_EVENT_SEND_SCOUT_LAST = 3999999,
};

class NATION_PAGE : public PAGE_BASE {
public:
    NATION_PAGE(int32_t nation_id, int32_t tab);
    // From a link: user id, nation id and tab; a user id or nation id that does not read gives an error box
    // and the page is still made; a link without a tab (or with no tab of the page) opens the first tab.
    explicit NATION_PAGE(const PAGE_LINK& link);

    int32_t handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;
    int32_t monitor() override;

    NATION* shown_nation() const;
    void set_message(const std::string& text);
    WM_TEXT_EDIT* field(int32_t event, int32_t value = 0) const;

    int32_t user_id = 0;
    int32_t nation_id = 0;
    int32_t tab = NATION_TAB_PROFILE;
    std::string message;  // the editor's status line: why the last text was refused
    int32_t pending_scout_id = 0;  // the scout of the last "Send Scout" choice, until the next one
    PANEL_FRAME* frame = nullptr;
    WM_GRID* grid = nullptr;         // the profile's or the editor's grid
    WM_GRID* cities_grid = nullptr;  // the profile's cities
    WM_SCRIPT* status_line = nullptr;
    PTRARRAY players{100, 100};  // PLAYER*, not owned
    PTRARRAY coaches{50, 50};    // COACH*, not owned
    std::map<std::pair<int32_t, int32_t>, WM_TEXT_EDIT*> fields;
    std::map<std::pair<int32_t, int32_t>, WM_SCREEN_OBJECT*> choices;

private:
    void create_profile_tab(NATION& nation);
    // "Send Scout" in the bottom bar: the scouting director and scouts of the manager's organisation, while
    // the world keeps hidden players and uses the complete scouting system; false when it has none.
    bool add_scouting_menu();
    // A scout chosen: refused while he already scouts this nation, else the question of the assignment.
    int32_t handle_scouting_event(int32_t event);
    void create_editor_tab(NATION& nation);
    WM_TEXT_EDIT* add_field(int32_t event, int32_t value, const std::string& text);
};

// The lowest nation id from 1 to 999 that names no nation; 0 when every one is taken.
int32_t free_nation_id(const DATABASE& db);
// A new nation ("New Nation", "NN", "Nationals", the first name origin at 100 %) with the lowest free id,
// appended to the world's list; null, with nothing added, when no id is free.
NATION* add_new_nation(DATABASE& db);
// The sum of the name origins' shares.
int32_t language_share_total(const NATION& nation);

// Puts the nation page's maker into the page factory.
void install_nation_page();
