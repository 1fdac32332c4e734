// The nation page: its frame, the profile with the cities, the players' and coaches' lists, the nation
// editor and its events.
#include "pages/nation/nation_page.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "database/database.h"
#include "framework/grid_rows.h"
#include "framework/page_base.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "mytools/developer_tools.h"
#include "mytools/number_texts.h"
#include "mytools/ui_services.h"
#include "pages/lists/coach_list_panel.h"
#include "pages/lists/player_list_panel.h"
#include "pages/lists/profile_panel.h"
#include "pages/player/player_editor_tab.h"
#include "pages/standings/standings_tables.h"
#include "pages/world/world_page.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_text_edit.h"
#include "zirk/engine_messages.h"

namespace {

// Shows one nation on up to four tabs and lets a commissioner edit nations or add one. create_page
// looks the nation up by id, settles which tab may be shown, builds the frame and fills it with
// that tab's content. The controls report to handle_page, which tells tab clicks, scouting events
// and editor events apart and writes edits straight into the NATION record. The message text
// outlives a rebuild, while the widget pointers and maps are set anew by each create_page. Sending
// a scout takes two events, with pending_scout_id carrying the choice from the first to the
// second.
constexpr int32_t NATION_PAGE_RESULT_REFRESH = 4;
constexpr int32_t LAST_NATION_ID = 999;
constexpr int32_t LISTED_CITIES = 1026;

// The name origins a nation's languages choose from, in list order ("French " is a second entry of 8).
const std::pair<const char*, int32_t> name_origins[] = {
    {"African", 19},    {"Albanian", 21},  {"Arabic", 17},     {"Armenian", 26},   {"Australian", 28},
    {"Austrian", 31},   {"Azerbaijan", 29}, {"Canadian", 32},  {"Chinese", 4},     {"Czech", 14},
    {"Danish", 25},     {"Dutch", 6},      {"Filipino", 34},   {"Finnish", 11},    {"French", 8},
    {"French ", 8},     {"German", 7},     {"Greek", 23},      {"Hispanic", 1},    {"Indian", 27},
    {"Indonesian", 36}, {"Irish", 18},     {"Italian", 9},     {"Japanese", 2},    {"Korean", 3},
    {"Pakistani", 37},  {"Polish", 15},    {"Polynesian", 30}, {"Portugese", 5},   {"Romanian", 35},
    {"Russian", 13},    {"Scandinavien", 10}, {"Scottish", 16}, {"Serbian", 22},   {"Swedish", 12},
    {"Turkish", 24},    {"U.S. (Historical)", 39}, {"U.S. (Modern)", 0}, {"UK", 20}, {"Vietnamese", 38}};

// Builds a list box with the dialog styles. The value comes back to handle_page with the event,
// which is how several lists can share one event number: each language list sends its row index.
WM_LIST_BOX* list_box(int32_t event, int32_t value, int32_t height) {
    return new WM_LIST_BOX(get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                           get_style_set("DIALOG_LIST_BOX_READOUT"), &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), 0, 0,
                           10, height, page_handle_callback, event, value);
}

// Asked afresh at each build and each event, so a change of rights takes effect at once. With no
// database or no current manager the answer is false.
bool is_commissioner() {
    const HUMAN_MANAGER* manager = gs_game_database != nullptr ? gs_game_database->current_human_manager : nullptr;
    return manager != nullptr && manager->is_commissioner();
}

// A scout the current manager may send abroad, and whether he is the scouting director.
struct SENDABLE_SCOUT {
    COACH* coach;
    bool director;
};

// The scouts the current manager may send abroad: his organisation's scouting director and scouts, in
// staff order; none while the world keeps no hidden players or does without the complete scouting system.
std::vector<SENDABLE_SCOUT> organisation_scouts() {
    std::vector<SENDABLE_SCOUT> scouts;
    DATABASE* db = gs_game_database;
    const HUMAN_MANAGER* manager = db != nullptr ? db->current_human_manager : nullptr;
    if (manager == nullptr || db->world == nullptr || db->world->scouting_system_enabled == 0 ||
        db->world->hidden_players_enabled == 0)
        return scouts;
    // A team_id of 0 or less means the manager has no team, so there are no scouts to send.
    const TEAM* team = manager->team_id > 0 ? db->get_team(manager->team_id) : nullptr;
    if (team == nullptr) return scouts;
    // A farm team leads to its parent, whose staff holds the scouts; a team without a parent is
    // its own organisation.
    const TEAM* organisation = team->parent_team_id > 0 ? db->get_team(team->parent_team_id) : team;
    if (organisation == nullptr) return scouts;
    // The director's slot, then the five scouts' (slots 1..5).
    for (int32_t slot = TEAM_STAFF_HEAD_SCOUT; slot < TEAM_STAFF_MANAGER; ++slot) {
        // A slot holding 0 or less is empty, and an id that no longer finds a coach is skipped, so
        // the coach pointers in the result are never null.
        COACH* scout = organisation->staff[slot] > 0 ? db->get_coach(organisation->staff[slot]) : nullptr;
        if (scout != nullptr) scouts.push_back({scout, slot == TEAM_STAFF_HEAD_SCOUT});
    }
    return scouts;
}

}  // namespace

// Takes the lowest gap: with 1, 2 and 4 in use it gives 3. The result 0 means that all ids up to
// LAST_NATION_ID are taken, so 0 must never be used as a nation's id.
int32_t free_nation_id(const DATABASE& db) {
    for (int32_t id = 1; id <= LAST_NATION_ID; ++id)
        if (db.find_nation(id) == nullptr) return id;
    return 0;
}

// Adds up all language slots, unused ones included as whatever they hold. It must be taken again
// whenever a share changes, because language_pct_total is a stored copy of this sum.
int32_t language_share_total(const NATION& nation) {
    int32_t total = 0;
    for (int32_t share : nation.language_ids_pct) total += share;
    return total;
}

// Both reasons to fail are checked before the allocation, so a null result leaves nothing behind.
// The new record is handed to the world's nation list, and the caller gets a pointer to that same
// record, not a copy.
NATION* add_new_nation(DATABASE& db) {
    const int32_t id = free_nation_id(db);
    if (id == 0 || db.world == nullptr) return nullptr;
    auto* nation = new NATION;
    nation->nation_id = id;
    nation->name.assign("New Nation");
    nation->abbreviation.assign("NN");
    nation->name_nationality.assign("Nationals");
    // The first language slot takes the whole share, and the stored total is set to match it, as
    // later edits of the shares do.
    nation->language_ids_pct[0] = 100;
    nation->language_pct_total = 100;
    nation->ethnicity_pct[0] = 1000;
    db.world->nations.add(nation);
    return nation;
}

// Neither the nation nor the tab is checked here; create_page corrects a bad tab and shows a
// notice for an id that finds no nation.
NATION_PAGE::NATION_PAGE(int32_t id, int32_t tab_id) : PAGE_BASE(NATION_PAGE_ID) {
    nation_id = id;
    tab = tab_id;
}

NATION_PAGE::NATION_PAGE(const PAGE_LINK& link) : PAGE_BASE(NATION_PAGE_ID) {
    PAGE_LINK::READER reader = link.reader();
    // The reads must keep the order in which write_to_page_link writes: user id, nation id, tab.
    // The chain stops at the first failure, so the later members keep their defaults.
    if (!reader.read_int(user_id)) {
        error_msgbox("NATION_PAGE::NATION_PAGE - unable to read user id from page link");
    } else if (!reader.read_int(nation_id)) {
        error_msgbox("NATION_PAGE::NATION_PAGE - unable to read nation id from page link");
    } else if (!reader.read_int(tab)) {
        // A link that names the nation and no tab (a link written by hand or by another screen) opens the
        // nation's first tab.
        tab = NATION_TAB_PROFILE;
    }
}

bool NATION_PAGE::write_to_page_link(PAGE_LINK& link) {
    if (!link.write_int(user_id)) fatal_error_exit("NATION_PAGE::write_to_page_link - unable to write user id to page link");
    if (!link.write_int(nation_id)) fatal_error_exit("NATION_PAGE::write_to_page_link - unable to write nation id to page link");
    if (!link.write_int(tab)) fatal_error_exit("NATION_PAGE::write_to_page_link - unable to write tab to page link");
    return true;
}

int32_t NATION_PAGE::monitor() {
    // A served help request ends this round; the base page's own monitoring is then left out.
    if (serve_page_help(NATION_PAGE_ID)) return 0;
    return PAGE_BASE::monitor();
}

// The nation is looked up by id on each call instead of keeping a pointer, so callers must be
// ready for null when the database or the nation is gone.
NATION* NATION_PAGE::shown_nation() const {
    return gs_game_database != nullptr ? gs_game_database->find_nation(nation_id) : nullptr;
}

// Keeps the text for the next build of the editor tab and shows it at once if a status line
// stands. An empty text is shown as a single space.
void NATION_PAGE::set_message(const std::string& text) {
    message = text;
    if (status_line != nullptr) status_line->set_text(text.empty() ? " " : text.c_str());
}

// Finds an editor field by its event and value, or gives null when the current tab did not build
// it.
WM_TEXT_EDIT* NATION_PAGE::field(int32_t event, int32_t value) const {
    auto found = fields.find({event, value});
    return found != fields.end() ? found->second : nullptr;
}

// The pair of event and value is the key, so the five-odd share fields under one event stay apart
// by their row index. Adding the same pair again would replace the earlier entry in the map.
WM_TEXT_EDIT* NATION_PAGE::add_field(int32_t event, int32_t value, const std::string& text) {
    auto* edit = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), event, page_handle_callback, 0, 0, 80, 40, text.c_str(),
                                  value);
    edit->notify_changes = 1;
    fields[{event, value}] = edit;
    return edit;
}

void NATION_PAGE::create_page() {
    // The pointers of a former build are dropped first, because each tab sets only those it uses.
    // On the players' tab status_line stays null, and set_message depends on that to know there is
    // nothing to write to.
    frame = nullptr;
    grid = cities_grid = nullptr;
    status_line = nullptr;
    fields.clear();
    choices.clear();
    NATION* nation = shown_nation();
    // The editor falls back to the profile for anyone but a commissioner, and so does a number
    // outside the tab range, as a link may carry either.
    if ((tab == NATION_TAB_EDITOR && !is_commissioner()) || tab < NATION_TAB_PROFILE || tab > NATION_TAB_EDITOR)
        tab = NATION_TAB_PROFILE;
    std::vector<PANEL_FRAME_TAB> tabs;
    if (nation != nullptr) {
        const std::string name = nation->name.c_str();
        // The editor's tab comes last, so leaving it out does not move the other three.
        tabs.resize(is_commissioner() ? 4 : 3);
        init_panel_frame_tab(tabs[0], "Nation Profile", false, NATION_TAB_PROFILE);
        init_panel_frame_tab(tabs[1], ("Players from " + name).c_str(), false, NATION_TAB_PLAYERS);
        init_panel_frame_tab(tabs[2], ("Coaches from " + name).c_str(), false, NATION_TAB_COACHES);
        if (tabs.size() == 4) init_panel_frame_tab(tabs[3], "Nation Editor", false, NATION_TAB_EDITOR);
    }
    // Worked out before the frame is made, because the frame must be told at construction whether
    // it needs its bottom holders. The editor tab has its own button there and never shows the
    // scouting menu.
    const bool scouting = nation != nullptr && tab != NATION_TAB_EDITOR && !organisation_scouts().empty();
    frame = new PANEL_FRAME(skin_holder(), 0, 0, std::max(get_width() - 1, 10),
                            std::max(get_height() - 1, 10), nullptr, tabs.empty() ? nullptr : tabs.data(),
                            static_cast<int32_t>(tabs.size()), tabs.empty() ? -1 : tab,
                            tab == NATION_TAB_EDITOR || scouting ? PANEL_FRAME_BOTTOM_HOLDERS : 0, nullptr,
                            page_handle_callback, 0);
    if (frame == nullptr) fatal_error_exit("NATION_PAGE::create_page - unable to create panel frame");
    add_child(frame, true);
    // A stale link: the frame says so and nothing more.
    if (nation == nullptr) {
        status_line = grid_text_cell("GRID_ENTRY_LEFT", "This nation does not exist.");
        frame->add_child(status_line, true);
        return;
    }
    DATABASE& db = *gs_game_database;
    const int32_t width = std::max(frame->get_centre_width() - 2, 10);
    const int32_t height = std::max(frame->get_centre_height() - 1, 10);
    // The frame's selected tab decides, not the page's own member, so the content agrees with the
    // tab that is highlighted.
    switch (frame->selected_id) {
    case NATION_TAB_EDITOR: create_editor_tab(*nation); break;
    case NATION_TAB_PLAYERS: {
        // The list is a member of the page, so without this a second build would add the same
        // players again.
        players.remove_all();
        for (int32_t i = 0; i < db.players.get_count(); ++i) {
            auto* player = static_cast<PLAYER*>(db.players.get(i));
            // Retired, hidden and deleted players are left out. Draft-eligible ones are listed
            // here, although the profile's count of active professionals leaves them out, so the
            // two figures can differ.
            if (player != nullptr && player->nation_id == nation_id && player->retired == 0 && player->hidden == 0 &&
                player->deleted == 0)
                players.add(player);
        }
        frame->add_child(new PLAYER_LIST_PANEL(players, width, height, PLAYER_LIST_ALL, 0, frame, 0, 0), true);
        break;
    }
    case NATION_TAB_COACHES: {
        // Emptied for the same reason as the players' list.
        coaches.remove_all();
        for (int32_t i = 0; i < db.coaches.get_count(); ++i) {
            auto* coach = static_cast<COACH*>(db.coaches.get(i));
            if (coach != nullptr && coach->nation_id == nation_id && coach->retired == 0 && coach->deleted == 0)
                coaches.add(coach);
        }
        frame->add_child(new COACH_LIST_PANEL(width, height, COACH_LIST_ALL, &coaches, 0, frame), true);
        break;
    }
    default: create_profile_tab(*nation); break;
    }
    if (scouting) add_scouting_menu();
    if (!set_title(nation->name.c_str(), "", nation->name.c_str(), 0, 0, nullptr,
                   nation->flag.has_pixels() ? &nation->flag : nullptr))
        error_msgbox("nation_PAGE::create_page - unable to set title");
    // Comes last, when the editor's button or the scouting menu has already been added to the
    // bottom.
    frame->arrange_bottom_objects();
}

void NATION_PAGE::create_profile_tab(NATION& nation) {
    DATABASE& db = *gs_game_database;
    const WM_STYLE_SET& lines = get_style_set("GRID_BLUE_LINES_FILL_LINES");
    // A style that reports no row height falls back to 20, which also keeps the division below
    // from dividing by zero.
    const int32_t r = WM_GRID::get_grid_row_height(lines) > 0 ? WM_GRID::get_grid_row_height(lines) : 20;
    // The profile takes less than half: a centre 1000 wide puts the dividing line at 400, and a
    // narrow one keeps at least 100.
    const int32_t half = std::max(frame->get_centre_width() / 2 - 100, 100);
    const int32_t height = std::max(frame->get_centre_height() - 1, 10);
    // The profile's lines: each label over its value's line, so a long label stands whole beside a short value.
    const int32_t lines_per_box = std::max(12, (height + 1) / r);
    auto* profile = new WEXO_PROFILE_PANEL_GRID(0, 0, half - 8, height, lines_per_box, "Nation Profile");
    grid = profile->grid;
    int32_t row = 1;
    // Writes at the running row and moves it on, so the order of the calls below is the order on
    // the page.
    const auto line = [&](const char* label, const std::string& value) {
        return profile->set_text_row(value.c_str(), row++, label, 0);
    };
    int32_t active = 0;
    for (int32_t i = 0; i < db.players.get_count(); ++i) {
        const auto* player = static_cast<const PLAYER*>(db.players.get(i));
        if (player != nullptr && player->nation_id == nation.nation_id && player->retired == 0 && player->hidden == 0 &&
            player->draft_eligible == 0 && player->deleted == 0)
            ++active;
    }
    // Leagues and teams are counted for the nation in one call; the active players are counted by
    // the loop above with its own conditions.
    const NATION_COUNTS counts = count_nation_members(db, nation.nation_id);
    // The name with the nation's flag beside it.
    if (WM_SCRIPT* name = line("Name", nation.name.c_str()); name != nullptr && nation.flag.has_pixels())
        name->set_image(nation.flag);
    line("Abbreviation", nation.abbreviation.c_str());
    line("Estimated Population", format_thousands(nation.population).c_str());
    line("Number of Cities > 1000 Inhabitants", std::to_string(nation.cities.get_count()));
    if (developer_tools_enabled()) line("Hidden players", std::to_string(nation.player_ids.size()));
    // Skips one row to set the baseball figures apart from the general ones.
    ++row;
    line("Baseball Program Quality", baseball_quality_name(nation.baseball_quality));
    line("Number of Leagues", std::to_string(counts.leagues));
    line("Number of Teams", std::to_string(counts.teams));
    line("Number of Active Professional Players", std::to_string(active));
    frame->add_child(profile, true);
    static const int16_t five[] = {2, 2, 1, 1, 1};
    cities_grid = add_framed_grid(frame, half, 0, std::max(frame->get_centre_width() - 1, half + 10), height, r, 5, five,
                                  get_style_set("GRID_BLUE_STATS"), get_style_set("TABLE_SCROLLBAR"));
    // The profile has already been added by now, so without a cities grid the page still shows the
    // left half.
    if (cities_grid == nullptr) return;
    put_grid_row(*cities_grid, 0,
            {grid_text_cell("GRID_TITLE_LEFT", "City"), grid_text_cell("GRID_TITLE_LEFT", "Region"),
             grid_text_cell("GRID_TITLE_RIGHT", "Population"), grid_text_cell("GRID_TITLE_RIGHT", "Latitude"),
             grid_text_cell("GRID_TITLE_RIGHT", "Longitude")},
            five);
    // Row 0 holds the headings, so city i stands in row i + 1. The list stops after LISTED_CITIES
    // entries, while the profile's city count gives the full number. A null entry is passed over
    // without moving the later cities up.
    for (int32_t i = 0; i < nation.cities.get_count() && i < LISTED_CITIES; ++i) {
        const auto* city = static_cast<const CITY*>(nation.cities.get(i));
        if (city == nullptr) continue;
        put_grid_row(*cities_grid, i + 1,
                {grid_text_cell("GRID_ENTRY_LEFT", city->name.c_str()), grid_text_cell("GRID_ENTRY_LEFT", city->region.c_str()),
                 grid_text_cell("GRID_ENTRY_RIGHT", format_thousands(city->population).c_str()),
                 grid_text_cell("GRID_ENTRY_RIGHT", double_to_string(city->latitude, 2).c_str()),
                 grid_text_cell("GRID_ENTRY_RIGHT", double_to_string(city->longitude, 2).c_str())},
                five);
    }
    frame->add_child(cities_grid, true);
}

void NATION_PAGE::create_editor_tab(NATION& nation) {
    const WM_STYLE_SET& lines = get_style_set("GRID_BLUE_LINES_FILL_LINES");
    const int32_t r = WM_GRID::get_grid_row_height(lines) > 0 ? WM_GRID::get_grid_row_height(lines) : 20;
    static const int16_t one[] = {1};
    static const int16_t two[] = {1, 1};
    static const int16_t three[] = {3, 2, 1};
    grid = add_framed_grid(frame, 0, 0, std::max(frame->get_centre_width() / 2, 100), std::max(frame->get_centre_height() - 1, 10),
                           r, 2, two, lines, get_style_set("TABLE_SCROLLBAR"));
    if (grid == nullptr) return;
    int32_t row = 0;
    auto caption = [](const char* text) { return grid_text_cell("PANEL_PROFILE_LABEL", text); };
    // The line is made from the stored message, so a notice set before a rebuild is still shown
    // after it.
    status_line = grid_text_cell("GRID_ENTRY_LEFT", message.empty() ? " " : message);
    put_grid_row(*grid, row++, {status_line}, one);
    put_grid_row(*grid, row++, {grid_text_cell("GRID_TITLE_LEFT", "Basic Information")}, one);
    put_grid_row(*grid, row++, {caption("Nation Name"), add_field(NATION_EVENT_NAME, 0, nation.name.c_str())}, two);
    put_grid_row(*grid, row++, {caption("Nation Abbriviation"), add_field(NATION_EVENT_ABBREVIATION, 0, nation.abbreviation.c_str())},
            two);
    put_grid_row(*grid, row++, {caption("Nationality"), add_field(NATION_EVENT_NATIONALITY, 0, nation.name_nationality.c_str())}, two);
    // Typed here it lasts until the world is loaded again, which sets it to the sum of the nation's cities.
    put_grid_row(*grid, row++, {caption("Population"), add_field(NATION_EVENT_POPULATION, 0, std::to_string(nation.population))},
                 two);
    WM_LIST_BOX* programme = list_box(NATION_EVENT_PROGRAMME, 0, r);
    // The item values 0 to 5 are the levels themselves, the same range handle_page accepts.
    for (int32_t level = 0; level <= 5; ++level) programme->add_item(baseball_quality_name(level), level, false);
    programme->select_value(nation.baseball_quality, true);
    choices[{NATION_EVENT_PROGRAMME, 0}] = programme;
    put_grid_row(*grid, row++, {caption("Baseball Program"), programme}, two);
    put_grid_row(*grid, row++, {grid_text_cell("GRID_TITLE_LEFT", "Language Information (last column = %)")}, one);
    // The index i goes out as the value of both the list and the share field, and handle_page uses
    // it to find the slot in language_ids or language_ids_pct. Slot numbers start at 0, the
    // captions at 1.
    for (int32_t i = 0; i < NATION_LANGUAGES; ++i) {
        WM_LIST_BOX* origin = list_box(NATION_EVENT_LANGUAGE, i, r);
        for (const auto& [text, value] : name_origins) origin->add_item(text, value, false);
        origin->select_value(nation.language_ids[i], true);
        choices[{NATION_EVENT_LANGUAGE, i}] = origin;
        put_grid_row(*grid, row++,
                {caption(("Language / Name Origin #" + std::to_string(i + 1)).c_str()), origin,
                 add_field(NATION_EVENT_LANGUAGE_SHARE, i, std::to_string(nation.language_ids_pct[i]))},
                three);
    }
    frame->add_child(grid, true);
    frame->add_bottom_object(new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), NATION_EVENT_ADD, page_handle_callback, 0, 0,
                                           149, PAGE_MENU_BAR_HEIGHT, "Add a new nation", nullptr, 0, WM_BUTTON_CLICK));
}

// Gives false and adds nothing when the manager has no scout to send. create_page has made the
// same test before, so the frame then has its bottom holders.
bool NATION_PAGE::add_scouting_menu() {
    const std::vector<SENDABLE_SCOUT> scouts = organisation_scouts();
    if (scouts.empty()) return false;
    auto* menu = new WM_MENU(0, 0, 199, PAGE_MENU_BAR_HEIGHT, get_style_set("PANEL_ACTION_BUTTON"),
                             "Send Scout", WM_PLACE_ABOVE, get_style_set("PANEL_MENU_POPUP"),
                             &get_style_set("PANEL_MENU_ITEM"), &get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                             &get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr);
    if (menu == nullptr) fatal_error_exit("NATION_PAGE::create_page - unable to create scouting menu");
    menu->set_image(get_skin_image("MENU_ARROW_UP"));
    for (const SENDABLE_SCOUT& scout : scouts) {
        const std::string item = std::string(scout.coach->get_full_name(false).c_str()) +
                                 (scout.director ? " (Scouting Director)" : " (Scout)");
        // The coach id is packed into the event number: the scout with id 42 sends
        // NATION_EVENT_SEND_SCOUT + 42, and handle_scouting_event subtracts the base again.
        menu->add_item(item.c_str(), 0, page_handle_callback, NATION_EVENT_SEND_SCOUT + scout.coach->id,
                       false);
    }
    frame->add_bottom_object(menu);
    return true;
}

// Serves both steps of sending a scout. The menu choice checks the scout, remembers him and asks;
// the question's OK event then gives him the task.
int32_t NATION_PAGE::handle_scouting_event(int32_t event) {
    const NATION* nation = shown_nation();
    if (nation == nullptr) return 0;
    if (event == NATION_EVENT_SCOUT_OK) {
        // The OK event names no scout, so the id remembered when the question was asked is used,
        // together with the nation of this page.
        COACH::assign_international_scouting(pending_scout_id, nation_id);
        request_refresh();
        return NATION_PAGE_RESULT_REFRESH;
    }
    // Only a scout of the manager's own organisation is sent.
    const int32_t scout_id = event - NATION_EVENT_SEND_SCOUT;
    // The list is drawn up again instead of trusting the event number, so an id that is not among
    // the organisation's scouts is ignored.
    const std::vector<SENDABLE_SCOUT> scouts = organisation_scouts();
    const auto found = std::find_if(scouts.begin(), scouts.end(),
                                    [scout_id](const SENDABLE_SCOUT& s) { return s.coach->id == scout_id; });
    if (found == scouts.end()) return 0;
    COACH& scout = *found->coach;
    // Must be set before the question opens, since the answer reads it.
    pending_scout_id = scout.id;
    const std::string name = scout.get_full_name(false).c_str();
    const COACH_TASK& task = scout.current_task;
    // All three must hold for the refusal: the task is of the nation kind, it names this nation
    // and it is still running. A finished task for the same nation does not stop him from going
    // again.
    if (task.type == SCOUTING_TASK_NATION && task.data == nation_id && task.busy != 0) {
        open_message_box(
            0, "Information",
            (std::string(nation->name.c_str()) + " is already being scouted by " + name + "!").c_str());
        return 0;
    }
    std::string text;
    // A scout who is busy elsewhere is not refused; his present status is put before the question,
    // so the manager can decide knowing it.
    if (task.busy != 0) {
        ZIRK_STRING status;
        scout.get_scouting_status_text(status, *gs_game_database);
        text = std::string(status.c_str()) + " ";
    }
    text += "Send " + name + " to scout " + nation->name.c_str() + "? This would take " +
            std::to_string(INTERNATIONAL_SCOUTING_DAYS) + " day(s).";
    // Nothing has been assigned yet; only NATION_EVENT_SCOUT_OK does that.
    open_question_box(-1, 0, NATION_EVENT_SCOUT_OK, "Question", text.c_str());
    return 0;
}

// The order of the tests matters. Tab clicks and scouting come before the commissioner check
// because every manager may use them, and everything after it edits the nation. For the language
// controls value is the slot index.
int32_t NATION_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) {
    if (frame != nullptr && object == frame) {
        // A tab click opens a new page for the same nation with the chosen tab, and the result
        // reports that this page was replaced.
        if (new NATION_PAGE(nation_id, frame->selected_id) == nullptr)
            fatal_error_exit("NATION_PAGE::handle_page - unable to create NATION page");
        return PAGE_RESULT_REPLACED;
    }
    if (event == NATION_EVENT_SCOUT_OK ||
        (event > NATION_EVENT_SEND_SCOUT && event <= NATION_EVENT_SEND_SCOUT_LAST))
        return handle_scouting_event(static_cast<int32_t>(event));
    NATION* nation = shown_nation();
    if (nation == nullptr || gs_game_database == nullptr || !is_commissioner()) return 0;
    // At most one of the two casts succeeds for a control. The other leaves its default, an empty
    // text or a choice of 0, so each case must read only the one that fits its event.
    auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object);
    auto* list = dynamic_cast<WM_LIST_BOX*>(object);
    const std::string text = edit != nullptr ? edit->get_text() : "";
    const int32_t chosen = list != nullptr ? static_cast<int32_t>(list->selected_value) : 0;
    // An empty text counts as blank as well, because the search finds no character other than a
    // space.
    const bool blank = text.find_first_not_of(' ') == std::string::npos;
    switch (static_cast<int32_t>(event)) {
    case NATION_EVENT_NAME:
        // A refused text leaves the old name in the record while the field keeps what was typed;
        // the next accepted text clears the message.
        if (blank) {
            set_message("Nation Name takes a name");
            return 0;
        }
        set_message("");
        nation->name.assign(text.c_str());
        return 0;
    case NATION_EVENT_ABBREVIATION:
        if (blank) {
            set_message("Nation Abbriviation takes an abbreviation");
            return 0;
        }
        set_message("");
        nation->abbreviation.assign(text.c_str());
        return 0;
    case NATION_EVENT_NATIONALITY:
        // Unlike the name and the abbreviation, the nationality may be left blank.
        set_message("");
        nation->name_nationality.assign(text.c_str());
        return 0;
    case NATION_EVENT_POPULATION: {
        int64_t population = 0;
        // A blank field stores 0. The number is read into 64 bits so that 3000000000 is seen to be
        // over INT32_MAX and refused, where a direct 32-bit value could not hold it.
        if (!blank && (!read_editor_whole_number(text.c_str(), population) || population < 0 ||
                       population > INT32_MAX)) {
            set_message("Population takes a whole number of 0 or more");
            return 0;
        }
        set_message("");
        nation->population = static_cast<int32_t>(population);
        return 0;
    }
    case NATION_EVENT_PROGRAMME:
        if (chosen < 0 || chosen > 5) return 0;
        nation->baseball_quality = chosen;
        // Called after the new quality is stored, so the update can work from the new value.
        nation->update_random_weight();
        return 0;
    case NATION_EVENT_LANGUAGE:
        // The slot is checked before it is used as an index; a value outside the languages changes
        // nothing.
        if (value < 0 || value >= NATION_LANGUAGES) return 0;
        nation->language_ids[value] = chosen;
        return 0;
    case NATION_EVENT_LANGUAGE_SHARE: {
        // An emptied field is ignored without a message, so clearing it to type a new number keeps
        // the old share meanwhile.
        if (value < 0 || value >= NATION_LANGUAGES || text.empty()) return 0;
        int64_t share = 0;
        // Each share is checked by itself and the sum is not held to 100: shares of 60 and 50 are
        // both taken and give a total of 110.
        if (!read_editor_whole_number(text.c_str(), share) || share < 0 || share > 100) {
            set_message("Language share takes 0 to 100");
            return 0;
        }
        set_message("");
        nation->language_ids_pct[value] = static_cast<int32_t>(share);
        // The name-origin draw walks the shares up to this total.
        nation->language_pct_total = language_share_total(*nation);
        return 0;
    }
    case NATION_EVENT_ADD:
        // Only asks; the nation is made when NATION_EVENT_ADD_OK comes back.
        open_question_box(-1, PAGE_EVENT_NO, NATION_EVENT_ADD_OK, "Question",
                          "ARE YOU SURE? This will add a new nation. Keep in mind that nations can not deleted!");
        return 0;
    case NATION_EVENT_ADD_OK: {
        NATION* added = add_new_nation(*gs_game_database);
        if (added == nullptr) {
            set_message("No nation was added: every nation id from 1 to 999 is taken.");
            return 0;
        }
        set_message("");
        // The page moves to the new nation before the refresh, so the rebuild shows its record,
        // and as the tab is unchanged the editor stays open on it.
        nation_id = added->nation_id;
        request_refresh();
        return NATION_PAGE_RESULT_REFRESH;
    }
    default: return 0;
    }
}

// Registers how a page link with this id becomes a NATION_PAGE; it has to run before such a link
// is opened.
void install_nation_page() {
    set_page_maker(NATION_PAGE_ID, [](const PAGE_LINK& link) { return new NATION_PAGE(link) != nullptr; });
}
