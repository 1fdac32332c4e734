// The player list panel: construction with its table, the filter, the menus and the call-backs. The cells
// are made in player_list_cells.cpp.
#include "pages/lists/player_list_panel.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "browser/help_engine.h"
#include "database/database.h"
#include "dialogs/filter_dialogs.h"
#include "framework/app_framework.h"
#include "framework/local_user.h"
#include "framework/panel_frame.h"
#include "framework/table.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_position_texts.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/table_catalogues.h"
#include "mytools/text_transforms.h"
#include "mytools/ui_services.h"
#include "pages/lists/list_reports.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/input_state.h"

namespace {

constexpr int32_t TABLE_OPTIONS = 0x2A92;
// The comparison is strict, so exactly 5000 players are still prepared without a progress dialog
// and 5001 bring it up.
constexpr int32_t PROGRESS_THRESHOLD = 5000;
constexpr int32_t REASSIGN_PROGRESS_THRESHOLD = 2000;
constexpr int32_t LIVE_GAME_AREA = 3;

// The rating columns sit in three blocks of ids plus the two single ids 29 and 30.
// ratings_are_displayed asks this of the columns on show, and its answer decides whether the
// scouting menu appears and whether the double split menu is left out.
bool is_rating_id(int32_t id) {
    return id == 29 || id == 30 || (id >= 101 && id <= 120) || (id >= 201 && id <= 241) || (id >= 301 && id <= 319);
}
bool is_stats_id(int32_t id) {
    return (id >= 501 && id <= 537) || (id >= 601 && id <= 669) || (id >= 701 && id <= 720);
}
// This block is the middle one of is_stats_id, so a view that shows pitching stats counts as
// showing stats too. The two ranges have to be changed together.
bool is_pitching_stats_id(int32_t id) { return id >= 601 && id <= 669; }
bool is_tag_id(int32_t id) { return id == 39; }

// The human manager's league, within which the scouted grades are given.
int32_t grading_league(const PLAYER& player) {
    // Without a database, a manager or a league of the manager, the player's own league is used,
    // so the grading still has a league to work with.
    const HUMAN_MANAGER* manager = gs_game_database != nullptr ? gs_game_database->current_human_manager : nullptr;
    return manager != nullptr && manager->league_id > 0 ? manager->league_id : player.league_id;
}

// Both grades are kept in the player himself, which is why make_grades needs to remember no more
// than who has been graded.
void store_grades(PLAYER& player) {
    player.get_scouting_grades(grading_league(player), player.list_overall_grade, &player.list_potential_grade);
}

// Whole years between the birth date and the game date; 0 when either is not set.
int16_t age_on(const CALENDAR_DATE& birth, const CALENDAR_DATE& today) {
    if (birth.day == 0 || birth.month == 0 || birth.year == 0 || today.day == 0 || today.month == 0 ||
        today.year == 0)
        return 0;
    int32_t years = today.year - birth.year;
    // The plain difference of years is one too high until the birthday has come. Born 20 August
    // 1990 and seen on 19 August 2020, the difference of 30 becomes 29; on 20 August it stays 30.
    if (today.month < birth.month || (today.month == birth.month && today.day < birth.day)) --years;
    // A birth date later than the game date would give a negative number and is held at 0.
    return static_cast<int16_t>(std::max(0, years));
}

const char* position_caption(int32_t filter) { return get_position_string(filter, true, true).c_str(); }

// Values other than 15 and 16 read as "All Players", which fits 0, the value of no show filter.
std::string show_caption(int32_t show) {
    return std::string("Show: ") + (show == 16 ? "College Players" : show == 15 ? "High-School Players" : "All Players");
}

// The menu is made at 0, 0 and belongs to nobody yet. add_header_menu gives it to the table and
// moves it to its place in the header.
WM_MENU* new_header_menu(const char* caption, const char* arrow) {
    auto* menu = new WM_MENU(0, 0, -1, -1, get_style_set("PANEL_BUTTON_MENU"), caption, WM_PLACE_BELOW,
                             get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                             &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                             &get_style_set("PANEL_MENU_SCROLL_UP"), &get_style_set("PANEL_MENU_SCROLL_DOWN"), nullptr);
    menu->set_image(get_skin_image(arrow));
    return menu;
}

// The panel's address travels as the item's data and handle_callback casts it back, so the panel
// has to outlive the menu. The value alone tells handle_callback which choice was made.
void add_item(WM_MENU* menu, const char* text, int32_t value, PLAYER_LIST_PANEL* panel, bool separator) {
    menu->add_item(text, value, PLAYER_LIST_PANEL::handle_callback, reinterpret_cast<intptr_t>(panel), separator);
}

// The view names a change between batting and pitching positions swaps.
struct VIEW_SWAP {
    const char* from;
    const char* to;
};
// Read one way, from the left name to the right one. position_change looks the current view up by
// its exact name, so a renamed preset has to be renamed here as well.
constexpr VIEW_SWAP TO_PITCHING[] = {{"Batting Stats 1", "Pitching Stats 1"},
                                     {"Batting Stats 2", "Pitching Stats 2"},
                                     {"Batting Ratings", "Pitching Ratings"},
                                     {"Batting Potential", "Pitching Potential"}};
// This is more than the reverse of the table above: the two views of individual pitches have no
// batting counterpart and fall back to the batting ratings or potential. Going back to pitchers
// from there leads to "Pitching Ratings", not to the individual pitches.
constexpr VIEW_SWAP TO_BATTING[] = {{"Pitching Stats 1", "Batting Stats 1"},
                                    {"Pitching Stats 2", "Batting Stats 2"},
                                    {"Pitching Ratings", "Batting Ratings"},
                                    {"Pitching Potential", "Batting Potential"},
                                    {"Individual Pitch Ratings", "Batting Ratings"},
                                    {"Individual Pitch Potential", "Batting Potential"}};

// The names are compared as text, with case and spaces counting. Callers ask this before they
// select a view that the table may not hold.
bool has_saved_view(const TABLE& table, const char* name) {
    for (int32_t i = 0; i < table.saved_views.count(); ++i)
        if (std::string(table.saved_views.at(i)->name) == name) return true;
    return false;
}

}  // namespace

// Zero and negative ids both come out as -1, the value handle_callback also stores when the
// scouting association is chosen.
int32_t list_rating_scout() { return DATABASE::current_scout_id > 0 ? DATABASE::current_scout_id : -1; }

// The lists are compared by the players' addresses. If the last list showed A, B and C and the new
// one holds A and C, a selected B is deselected. A selected player who was not in the last list is
// left alone.
void drop_vanished_selections(const PTRARRAY& before, const PTRARRAY& now) {
    DATABASE* db = gs_game_database;
    if (db == nullptr || db->selected_players.get_count() == 0) return;
    // The set makes the test for each earlier player a single lookup instead of a walk through the
    // whole new list, which matters with thousands of players.
    std::unordered_set<const void*> kept;
    for (int32_t i = 0; i < now.get_count(); ++i) kept.insert(now.get(i));
    for (int32_t i = 0; i < before.get_count(); ++i) {
        auto* player = before.get_as<PLAYER>(i);
        if (player != nullptr && kept.count(player) == 0 && db->is_player_selected(player)) db->deselect_player(player);
    }
}

// There is one state for the whole program, made at the first call. It outlives the panels, which
// is how the filters, splits and view names carry over from one list to the next.
PLAYER_LIST_STATE& player_list_state() {
    static PLAYER_LIST_STATE state;
    return state;
}

void reset_player_list_state() {
    PLAYER_LIST_STATE& s = player_list_state();
    s.panel_players.remove_all();
    s.displayed_players.remove_all();
    s.position_filter = 0;
    s.show_filter = 0;
    s.scope_level = 0;
    s.scope_league = 0;
    s.scope_team = 0;
    // The splits start at 1, not 0, because the split menus count from 1 and 1 is their first
    // entry.
    s.split = 1;
    s.double_split = 1;
    s.selected_league = 1;
    s.keep_position_filter = 0;
    // An empty name makes the next panel with that slot choose its default view name again.
    for (std::string& name : s.remembered_views) name.clear();
}

// --- Construction ------------------------------------------------------------------------------------------

PLAYER_LIST_PANEL::PLAYER_LIST_PANEL(const PTRARRAY& players, int32_t panel_width, int32_t panel_height,
                                     uint8_t type, int32_t value, PANEL_FRAME* page_frame, uint8_t no_double,
                                     int32_t slot)
    : WM_SCREEN_OBJECT(true, nullptr, 0, 0),
      list_type(type),
      frame(page_frame),
      page_value(value),
      view_slot(slot),
      no_double_split(no_double) {
    x = 0;
    y = 0;
    // The outer size is one more than asked for. The background box takes that one off again, and
    // the table starts at 1, 1 inside it.
    width = static_cast<int16_t>(panel_width + 1);
    height = static_cast<int16_t>(panel_height + 1);
    PLAYER_LIST_STATE& state = player_list_state();
    // A new panel starts without a league scope, while the scope level, the position filter and
    // the show filter stay as the last list left them.
    state.keep_position_filter = 0;
    state.scope_league = 0;
    // A player the last list showed selected and this one no longer holds (he was moved) is no longer selected.
    drop_vanished_selections(state.displayed_players, players);
    // The old list may go only now, as the call above needed it to see who had been shown.
    state.displayed_players.remove_all();
    // The players passed in must not be this same array or the displayed one, as both are emptied
    // before the copying starts.
    state.panel_players.remove_all();
    // The pointers are copied, so the caller's array need not outlive the constructor. The players
    // themselves must live as long as the list uses them.
    for (int32_t i = 0; i < players.get_count(); ++i) state.panel_players.add(players.get(i));
    // This works on the shared array just filled and on the list type, so it cannot come earlier.
    prepare_players();
    // This list will offer no double split menu, so a choice left from another list is put back to
    // the first entry; the user could not undo it here.
    if (no_double_split != 0) state.double_split = 1;
    create_report_menu();
    add_child(new WM_SCRIPT(get_style_set("BOX_STATS"), 0, 0, width - 1, height - 1, ""), true);

    TABLE_LIST_SETUP setup{};
    // A type without a table is the invalid type: the panel stays without one.
    if (list_type == 0 || !get_table_list_setup(TABLE_LIST_PLAYERS, list_type, setup)) {
        error_msgbox("PLAYER_LIST_PANEL::PLAYER_LIST_PANEL - invalid type");
        // From here on the table stays null. The methods that can be reached without a table test
        // for that, and new ones must do the same.
        return;
    }
    const TABLE_VIEW default_view(table_catalogue(setup.default_catalogue), setup.categories, "Default");
    int32_t options = TABLE_OPTIONS;
    const int32_t count = state.panel_players.get_count();
    // Above 1000 players the table is paged in any case, from 201 to 1000 only if the user has
    // page selectors switched on. A list of exactly 200 is not paged.
    if (count > 1000 || (count > 200 && local_user().list_page_selectors != 0)) options |= TABLE_PAGED;
    int16_t hint = 0;
    const int32_t row_height = get_skin_constant("PROFILE_PANEL_ROW_HEIGHT", &hint);
    // The first fill is held back because the views are chosen further down. Filling now would
    // call back into a panel that is half built and make rows for a view about to be replaced.
    table = new TABLE(1, 1, width - 2, height - 1, default_view, table_callback, reinterpret_cast<intptr_t>(this),
                      options | TABLE_NO_FIRST_FILL, row_height > 0 ? row_height : -1, setup.state_name,
                      setup.views_name, setup.filters_name);
    if (list_type == PLAYER_LIST_FREE_AGENTS) {
        // A free agent list's "Demand" is the salary he asks (its cells say so), not a draft demand.
        table->set_heading_tooltip([](const TABLE_VIEW_COLUMN& column) -> const char* {
            return column.id == 813 ? "Salary Demand" : nullptr;
        });
    }
    // The presets go only into a table that came up without saved views, so existing ones are not
    // doubled. The flag remembers that the views are fresh, which the second slot asks about
    // below.
    bool presets_added = false;
    if (table->saved_views.count() == 0) {
        for (const TABLE_PRESET& preset : get_table_list_presets(TABLE_LIST_PLAYERS, list_type)) {
            TABLE_VIEW view(table_catalogue(preset.catalogue), setup.categories, preset.name);
            table->add_saved_view(view);
        }
        presets_added = true;
    }
    add_child(table, true);
    // Slots 1 to 4 use the names at 0 to 3. With another slot number the panel neither restores a
    // view nor stores one when it is destroyed.
    if (view_slot >= 1 && view_slot <= 4) {
        std::string& remembered = state.remembered_views[view_slot - 1];
        if (remembered.empty()) remembered = (view_slot == 1 || view_slot == 3) ? "Batting Stats Set 1" : "Pitching Stats Set 1";
        // With fresh presets the second slot starts on pitching. A remembered name that the table
        // does hold still wins, because it is selected after this.
        if (view_slot == 2 && presets_added) table->select_saved_view("Pitching Stats 1");
        // A remembered name that is not among the table's views leaves the current view as it is.
        if (has_saved_view(*table, remembered.c_str())) table->select_saved_view(remembered.c_str());
    }
    // A new list starts at its top; the list of a page rebuilt after a change stays on the row it showed.
    if (!table->continues_shown_position()) table->reset_scroll_position();
    // The rebuild is asked for last, once the view and the scroll position are settled, and makes
    // up for the first fill that was held back.
    table->request_rebuild();
}

// The name of the view goes into the shared state, where the next panel with the same slot finds
// it. The table is null if the list type was invalid, so it is tested first.
PLAYER_LIST_PANEL::~PLAYER_LIST_PANEL() {
    if (table != nullptr && view_slot >= 1 && view_slot <= 4)
        player_list_state().remembered_views[view_slot - 1] = table->current_view.name;
}

// A click is put together from two calls: the one that sees the left button go down notes the
// record, and the one that sees it come up compares. row_click is called only if both name the
// same record, so pressing on one row and letting go on another does nothing.
int32_t PLAYER_LIST_PANEL::monitor() {
    const int32_t result = WM_SCREEN_OBJECT::monitor();
    if (row_click == nullptr) return result;
    const bool down = (input_state.mouse_buttons & MOUSE_BUTTON_LEFT) != 0;
    const bool was_down = left_was_down != 0;
    // The button state is stored before the early return below. Otherwise a button released while
    // a box is open would look like a fresh release once the box has gone.
    left_was_down = down ? 1 : 0;
    // A box over the page takes the clicks; a call-back of the panel's own widgets may have rebuilt it.
    if (result != 0 || wm_newest_visible_top_level() != nullptr) {
        // Forgetting the press keeps a click that began before the box opened from being completed
        // after it has closed.
        pressed_record = -1;
        return result;
    }
    if (down && !was_down) {
        pressed_record = plain_record_under_pointer();
    } else if (!down && was_down) {
        const int32_t record = plain_record_under_pointer();
        const int32_t pressed = pressed_record;
        // The press is used up here, before the call-back, and whether or not it led to a click.
        pressed_record = -1;
        // The record is the row's index in the displayed players, which holds because the rows are
        // made from that array.
        const auto* player = record >= 0 && record == pressed
                                 ? player_list_state().displayed_players.get_as<PLAYER>(record)
                                 : nullptr;
        // The handler may replace the page and this panel with it. After the call only the local
        // result is used, and it should stay that way.
        if (player != nullptr) row_click(row_click_owner, player->id);
    }
    return result;
}

// Gives the index of the row under the mouse, or -1 if there is none or if the pointer is on
// something that handles clicks itself.
int32_t PLAYER_LIST_PANEL::plain_record_under_pointer() const {
    if (table == nullptr || table->grid == nullptr || visible == 0) return -1;
    const int32_t px = input_state.mouse_x;
    const int32_t py = input_state.mouse_y;
    const WM_SCREEN_OBJECT* hit = table->grid->object_at(px, py);
    // Only plain text cells count as part of the row; a check box or a button under the pointer
    // keeps its own click. The cast of a null pointer gives null, so hitting nothing ends here
    // too.
    if (dynamic_cast<const WM_SCRIPT*>(hit) == nullptr) return -1;
    // This start is an empty range: if it is left unchanged, the loop below does not run and the
    // result is -1.
    int32_t first = 0;
    int32_t last = -1;
    table->get_shown_range(first, last);
    const auto columns = static_cast<int16_t>(table->current_view.get_displayed_count());
    // The cell that was hit does not say which row it is in, so the cells on show are compared
    // with it one by one. The search is limited to the shown range, which keeps it short in a long
    // list.
    for (int32_t record = std::max(0, first); record <= last; ++record)
        for (int16_t column = 0; column < columns; ++column)
            if (table->get_cell(record, column) == hit) return record;
    return -1;
}

// Runs once for a new list and discards what was remembered about order and grades. It then adds a
// row of sort keys per entry and brings the players up to date; the names are ranked last, when
// the rows are complete.
void PLAYER_LIST_PANEL::prepare_players() {
    order_kept = 0;
    names_ranking = 0;
    graded_players.clear();
    PLAYER_LIST_STATE& state = player_list_state();
    const int32_t count = state.panel_players.get_count();
    order_keys.clear(count);
    // Retired players need just their age worked out from the dates. They get no scouted ratings,
    // status or streak here, and make_grades leaves them alone as well.
    if (list_type == PLAYER_LIST_RETIRED) {
        const WORLD* world = lookups().world();
        const CALENDAR_DATE today = world != nullptr ? world->current_date : CALENDAR_DATE{};
        for (int32_t i = 0; i < count; ++i) {
            auto* player = state.panel_players.get_as<PLAYER>(i);
            // A null entry gets a row too, so that the rows of the keys keep the same numbers as
            // the entries of the array.
            order_keys.add_row(player);
            if (player != nullptr) player->age = age_on(player->date_of_birth, today);
        }
        order_keys.rank_names();
        return;
    }
    const bool progress = count > PROGRESS_THRESHOLD;
    // The dialog gets one step per hundred players. With 5250 players that is 52 steps, taken at i
    // = 99, 199 and so on up to 5199; the last 50 players add none.
    if (progress) ui_services().show_progress_dialog("Please wait...", "Assigning Scouting Reports", count / 100, false);
    for (int32_t i = 0; i < count; ++i) {
        // The players lie anywhere: the parts the preparing reads are asked for two players ahead.
        if (i + 2 < count) {
            if (const auto* ahead = state.panel_players.get_as<PLAYER>(i + 2)) {
                // A prefetch is a hint to the processor and changes no value. Dropping these lines
                // would cost speed, not correctness.
                __builtin_prefetch(ahead);
                __builtin_prefetch(&ahead->ratings);
                __builtin_prefetch(&ahead->status_code);
                // What the condition reads: age and work ethic, injuries and fatigue, position, the marks.
                __builtin_prefetch(&ahead->age);
                __builtin_prefetch(&ahead->personality_work_ethic);
                __builtin_prefetch(&ahead->injury_is_injured);
                __builtin_prefetch(&ahead->fatigue_points);
                __builtin_prefetch(&ahead->position);
                __builtin_prefetch(&ahead->status_extra);
                // The lines above merely form addresses, but this one calls methods of the player,
                // so it first asks whether he has totals at all.
                if (ahead->has_stats_totals()) __builtin_prefetch(&ahead->batting_stats());
            }
        }
        auto* player = state.panel_players.get_as<PLAYER>(i);
        // The row is added before the null test below, for the same reason as in the retired list:
        // skipping it would shift the rows that follow.
        order_keys.add_row(player);
        if (player == nullptr) continue;
        player->show_ratings_for_team(list_rating_scout());
        player->update_status();
        player->find_hot_cold_stretch(player->league_id);
        if (progress && i % 100 == 99) ui_services().step_progress_dialog();
    }
    if (progress) ui_services().close_progress_dialog();
    order_keys.rank_names();
}

// Called after another scout has been chosen. It repeats only the part of prepare_players that
// depends on the scout; status, streaks and the ranked names stay as they are.
void PLAYER_LIST_PANEL::assign_scouting_reports() {
    order_kept = 0;
    order_keys.forget_values();
    PLAYER_LIST_STATE& state = player_list_state();
    const int32_t count = state.panel_players.get_count();
    const bool progress = count > REASSIGN_PROGRESS_THRESHOLD;
    if (progress) ui_services().show_progress_dialog("Please wait...", "Assigning Scouting Reports", count / 100, false);
    for (int32_t i = 0; i < count; ++i) {
        auto* player = state.panel_players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        player->show_ratings_for_team(list_rating_scout());
        if (progress && i % 100 == 99) ui_services().step_progress_dialog();
    }
    if (progress) ui_services().close_progress_dialog();
    // The grades follow the ratings shown now.
    graded_players.clear();
}

// Grades are made on demand, so players whose grades nobody asks for cost nothing. Although the
// method is const, it adds to the set of graded players and writes into the player.
void PLAYER_LIST_PANEL::make_grades(PLAYER& player) const {
    // The retired players' list shows the grades they were last given.
    if (list_type == PLAYER_LIST_RETIRED) return;
    // The insertion reports true only for a player not yet in the set. The first call for a player
    // makes his grades; further calls do nothing until the set is cleared.
    if (graded_players.insert(&player).second) store_grades(player);
}

// --- Column groups -----------------------------------------------------------------------------------------

bool PLAYER_LIST_PANEL::any_shown(bool (*wanted)(int32_t id), const char* failure) const {
    // Shared by the four questions below, each bringing its own test of a column id and its own
    // message. Without a table the answer is no, and the message is shown.
    if (table == nullptr) {
        error_msgbox(failure);
        return false;
    }
    const TABLE_VIEW& view = table->current_view;
    // Only the columns displayed in the current view are looked at, so the answers change with the
    // view.
    for (int32_t d = 0; d < view.get_displayed_count(); ++d) {
        const TABLE_VIEW_COLUMN* column = view.get_displayed_column(d);
        if (column != nullptr && wanted(column->id)) return true;
    }
    return false;
}

bool PLAYER_LIST_PANEL::ratings_are_displayed() const {
    return any_shown(is_rating_id, "PLAYER_LIST_PANEL::ratings_are_displayed - invalid table");
}
bool PLAYER_LIST_PANEL::stats_are_displayed() const {
    return any_shown(is_stats_id, "PLAYER_LIST_PANEL::stats_are_displayed - invalid table");
}
bool PLAYER_LIST_PANEL::pitching_stats_are_displayed() const {
    return any_shown(is_pitching_stats_id, "PLAYER_LIST_PANEL::stats_are_displayed - invalid table");
}
bool PLAYER_LIST_PANEL::tag_column_is_displayed() const {
    return any_shown(is_tag_id, "PLAYER_LIST_PANEL::stats_are_displayed - invalid table");
}

// --- Filtering ---------------------------------------------------------------------------------------------

namespace {

// The filter is a menu value less 800: 0 lets everybody through, 14 is the batters, 1 to 10 are
// positions and 11 to 13 the roles of pitchers.
bool passes_position(const PLAYER& player, int32_t filter) {
    if (filter == 0) return true;
    if (filter == 14 && player.position != 1) return true;
    if (filter == player.position) return true;
    // A player also passes for a position he can play without it being his own. With filter 4, a
    // shortstop passes if his current rating at 4 is not zero.
    if (filter >= 1 && filter <= 9 && player.get_position_rating_current(filter, true) != 0) return true;
    // The role counts for pitchers alone. A player with position 1 and role 12 passes filter 12;
    // the same role at another position does not.
    return filter == player.role && player.position == 1;
}

// "Is" and "Is Not" belong to this group and to the number operators below, the rest to one group
// only. filter_players uses the two tests to report an operator that does not fit the kind of its
// cell.
bool is_text_operator(uint8_t type) {
    return type == FILTER_OPERATOR_IS || type == FILTER_OPERATOR_IS_NOT || type == FILTER_OPERATOR_CONTAINS ||
           type == FILTER_OPERATOR_BEGINS_WITH || type == FILTER_OPERATOR_ENDS_WITH;
}
bool is_number_operator(uint8_t type) {
    return type == FILTER_OPERATOR_IS || type == FILTER_OPERATOR_IS_NOT || type == FILTER_OPERATOR_IS_BETWEEN ||
           type == FILTER_OPERATOR_IS_AT_LEAST || type == FILTER_OPERATOR_IS_BELOW;
}

}  // namespace

// Both the check of the conditions and the filtering itself go through here, so they see the same
// kind of cell. Kind 1 is a text, kind 2 a number and 0 means the list has no value for that
// column.
PLAYER_LIST_PANEL::FILTER_CELL PLAYER_LIST_PANEL::condition_cell(PLAYER& player,
                                                                 const TABLE_FILTER_CONDITION& condition) const {
    // The nation is a number for "Is" and "Is Not", else its name.
    if (condition.id == 9 && condition.type != FILTER_OPERATOR_IS && condition.type != FILTER_OPERATOR_IS_NOT) {
        FILTER_CELL cell;
        cell.kind = 1;
        if (gs_game_database != nullptr) cell.text = gs_game_database->get_nation_name(player.nation_id).c_str();
        return cell;
    }
    return filter_cell(player, condition.id);
}

// Rebuilds the displayed players from the panel's players, in the same order and without null
// entries. The panel's own array is not changed, so a looser filter can bring players back.
void PLAYER_LIST_PANEL::filter_players(const TABLE_FILTER& filter) {
    PLAYER_LIST_STATE& state = player_list_state();
    state.displayed_players.remove_all();
    const int32_t conditions = filter.get_condition_count();
    const int32_t active = count_active_filter_conditions(filter);
    // The show filter lives in the shared state and may be left over from a draft list. Testing
    // the list type keeps it from thinning out other lists, which have no menu to undo it.
    const bool show_test = list_type == PLAYER_LIST_DRAFT && state.show_filter != 0;
    const int32_t count = state.panel_players.get_count();
    // With nothing to test, the players are taken over directly and no cells are made.
    if (active == 0 && state.position_filter == 0 && !show_test) {
        for (int32_t i = 0; i < count; ++i)
            if (state.panel_players.get(i) != nullptr) state.displayed_players.add(state.panel_players.get(i));
        return;
    }

    // An enabled condition on a column or with an operator the list does not know is reported once here; the
    // filter finds it false for every player.
    PLAYER* probe = nullptr;
    // The kind of a cell can be learned from any one player, so the first entry that is not null
    // stands for all of them.
    for (int32_t i = 0; i < count && probe == nullptr; ++i) probe = state.panel_players.get_as<PLAYER>(i);
    for (int32_t j = 0; j < conditions; ++j) {
        const TABLE_FILTER_CONDITION& condition = *filter.get_condition(j);
        if (condition.enabled == 0 || condition.id < 0) continue;
        // This empty player takes the place of the probe if the list holds nobody, so the
        // conditions are checked for an empty list too.
        PLAYER dummy;
        const FILTER_CELL cell = condition_cell(probe != nullptr ? *probe : dummy, condition);
        if (cell.kind == 0) {
            // The message about the id is left out for column 6 and for a column that the current
            // view has. The message below it comes for each condition without a kind.
            if (condition.id != 6 && (table == nullptr || table->current_view.find_column(condition.id) < 0))
                error_msgbox((std::string("PLAYER_LIST_PANEL::filter_players - unknown condition.get_id() ") +
                              std::to_string(condition.id)).c_str());
            error_msgbox("PLAYER_LIST_PANEL::filter_players - is_string/is_numeric flags not set");
        } else if (cell.kind == 1 && !is_text_operator(condition.type)) {
            error_msgbox("PLAYER_LIST_PANEL::filter_players - unknown condition.get_type() for is_string");
        } else if (cell.kind == 2 && !is_number_operator(condition.type)) {
            error_msgbox("PLAYER_LIST_PANEL::filter_players - unknown condition.get_type() for is_numeric");
        }
    }

    for (int32_t i = 0; i < count; ++i) {
        auto* player = state.panel_players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        if (!passes_position(*player, state.position_filter)) continue;
        // Filter 16 keeps the players whose college field is set; another value, such as 15, keeps
        // those where it is 0.
        if (show_test && (state.show_filter == 16 ? player->college == 0 : player->college != 0)) continue;
        // The cell's text is kept alive while the condition reads it.
        FILTER_CELL cell;
        // Without active conditions no cell is made, and the player passes because he got through
        // the position and show tests above. Otherwise the filter calls back for the cells of the
        // conditions it examines, and a cell without a kind is handed over as unknown.
        const bool passes = active == 0 || filter.passes_row([&](const TABLE_FILTER_CONDITION& condition) {
            cell = condition_cell(*player, condition);
            return cell.kind == 1   ? TABLE_CELL::of_text(cell.text.c_str())
                   : cell.kind == 2 ? TABLE_CELL::of_number(cell.number)
                                    : TABLE_CELL::unknown();
        });
        if (passes) state.displayed_players.add(player);
    }
}

// --- Menus -------------------------------------------------------------------------------------------------

void PLAYER_LIST_PANEL::create_report_menu() {
    // There is no report menu in the live game area or without a frame to hold it, and report_menu
    // then keeps the value it had.
    if (wm_system().current_area_index == LIVE_GAME_AREA || frame == nullptr) return;
    report_menu = new WM_MENU(0, 0, 99, 20, get_style_set("PANEL_ACTION_BUTTON"), "Report", WM_PLACE_ABOVE,
                              get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                              &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                              &get_style_set("PANEL_MENU_SCROLL_UP"), &get_style_set("PANEL_MENU_SCROLL_DOWN"),
                              nullptr);
    report_menu->set_image(get_skin_image("MENU_ARROW_UP"));
    add_item(report_menu, "Write report to disk", PLAYER_LIST_REPORT_TO_DISK, this, false);
    add_item(report_menu, "Open report", PLAYER_LIST_OPEN_REPORT, this, false);
    // The frame becomes the menu's parent if it takes it, and this is how the next step tells
    // whether it did.
    frame->add_bottom_object(report_menu);
    // A frame without a bottom bar takes no menu.
    if (report_menu->get_parent() == nullptr) {
        // Nobody else holds the menu in this case, so it is deleted here. The pointer is cleared
        // so that it does not point at freed memory.
        delete report_menu;
        report_menu = nullptr;
        return;
    }
    // Reached only if the frame took the report menu, so this button needs no test of its own.
    if (list_type == PLAYER_LIST_SEARCH_OTHER)
        frame->add_bottom_object(new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), reinterpret_cast<intptr_t>(this),
                                               handle_callback, 0, 0, 119, 20, "Clear Shortlist", nullptr,
                                               PLAYER_LIST_CLEAR_SHORTLIST, WM_BUTTON_CLICK));
}

// Returns true only if the user agreed and the list was emptied. Without a manager no question is
// asked.
bool clear_manager_shortlist(bool coaches) {
    HUMAN_MANAGER* manager = gs_game_database != nullptr ? gs_game_database->current_human_manager : nullptr;
    if (manager == nullptr) return false;
    const char* text = coaches ? "ARE YOU SURE? This will remove every coach from your staff shortlist."
                               : "ARE YOU SURE? This will remove every player from your shortlist.";
    if (msgbox_with_help("Question", text, MSGBOX_YES_NO, "mb_clear_shortlist", nullptr) != MSGBOX_RESULT_YES)
        return false;
    (coaches ? manager->shortlist_coaches : manager->shortlist_players).remove_all();
    // The shortlist may be on show in more than one place, so all areas are refreshed and not just
    // this panel.
    wm_refresh_all_areas();
    return true;
}

// The pointer is taken by reference, so the panel's own member becomes null and a second call is
// harmless. The menus it removes are children of the table, as add_header_menu makes them.
void PLAYER_LIST_PANEL::remove_menu(WM_MENU*& menu) {
    if (menu == nullptr || table == nullptr) return;
    // The menu has to leave its ring while it is still a valid object; after the next line the
    // pointer is no longer used.
    menu->leave_ring();
    table->remove_child(menu, true);
    menu = nullptr;
}

// Places menus from left to right by moving next_x along. A menu 110 wide put at 320 with a
// spacing of 4 leaves next_x at 434. A menu that is not made leaves no gap. The table must exist.
WM_MENU* PLAYER_LIST_PANEL::add_header_menu(const char* caption, int32_t& next_x, int32_t menu_y) {
    WM_MENU* menu = new_header_menu(caption, "MENU_ARROW_DOWN");
    table->add_child(menu, true);
    menu->move_to(table->x + next_x, table->y + menu_y);
    next_x += menu->width + std::max<int32_t>(0, get_style_set("TABLE_BACKGROUND").x_spacing);
    return menu;
}

// Runs after each fill of the rows and makes the menus that fit the columns on show. Stats columns
// bring scope and split menus except in a draft list, rating columns bring the scouting menu.
void PLAYER_LIST_PANEL::create_filter_menus() {
    if (table == nullptr) return;
    PLAYER_LIST_STATE& state = player_list_state();
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    table->get_header_space(x1, y1, x2, y2);
    // Scrolling asks for rows again and again: menus that would come out the same are kept.
    const WORLD* world_now = lookups().world();
    // The signature joins what the menus depend on. With x1 at 320, stats but no ratings or
    // pitching stats shown, position filter 2, no show filter and 5 leagues it reads
    // "320/1/0/0/2/0/5". Whatever else a menu is made to depend on belongs in here, or the old
    // menus would be kept.
    const std::string signature = std::to_string(x1) + "/" + std::to_string(stats_are_displayed()) + "/" +
                                  std::to_string(ratings_are_displayed()) + "/" +
                                  std::to_string(pitching_stats_are_displayed()) + "/" +
                                  std::to_string(state.position_filter) + "/" + std::to_string(state.show_filter) + "/" +
                                  std::to_string(world_now != nullptr ? world_now->leagues.get_count() : 0);
    // The test for the position menu covers the first run, when there is nothing to keep.
    if (position_menu != nullptr && signature == menu_signature) return;
    menu_signature = signature;
    remove_menu(show_menu);
    remove_menu(position_menu);
    // A start outside 300 to 800 is replaced by 320: 250 and 801 both become 320, while 450 is
    // used as it is.
    int32_t next_x = (x1 < 300 || x1 > 800) ? 320 : x1;
    if (list_type == PLAYER_LIST_DRAFT) {
        show_menu = add_header_menu(show_caption(state.show_filter).c_str(), next_x, 1);
        add_item(show_menu, "All Players", PLAYER_LIST_SHOW, this, false);
        // The items carry a base plus the filter value, and handle_callback takes 900 off again:
        // 916 sets the show filter to 16.
        add_item(show_menu, "College Players", PLAYER_LIST_SHOW + 16, this, true);
        add_item(show_menu, "High-School Players", PLAYER_LIST_SHOW + 15, this, false);
    }
    const std::string position = std::string("Position: ") + position_caption(state.position_filter);
    position_menu = add_header_menu(position.c_str(), next_x, 1);
    struct ITEM {
        const char* text;
        int32_t value;
        bool separator;
    };
    // The values are 800 plus the position filter, so "All Batters" with 814 sets 14. A new entry
    // needs a value that passes_position and get_position_string can work with.
    static constexpr ITEM POSITIONS[] = {
        {"All Players", 800, false}, {"All Batters", 814, true},  {"All Pitchers", 801, false},
        {"Catcher", 802, true},      {"First Base", 803, false},  {"Second Base", 804, false},
        {"Third Base", 805, false},  {"Shortstop", 806, false},   {"Left Field", 807, false},
        {"Center Field", 808, false}, {"Right Field", 809, false}, {"Designated Hitter", 810, false},
        {"Starter", 811, true},      {"Reliever", 812, false},    {"Closer", 813, false}};
    for (const ITEM& item : POSITIONS) add_item(position_menu, item.text, item.value, this, item.separator);

    stats_shown = stats_are_displayed() ? 1 : 0;
    ratings_shown = ratings_are_displayed() ? 1 : 0;
    // These four are removed before it is known which will come back, so a menu disappears once
    // the columns it belongs to are no longer shown.
    remove_menu(scope_menu);
    remove_menu(split_menu);
    remove_menu(double_split_menu);
    remove_menu(scouting_menu);
    if (stats_shown != 0 && list_type != PLAYER_LIST_DRAFT) {
        scope_menu = add_header_menu("Scope", next_x, 1);
        // The values are 400 plus the level, and 400 itself gives level 0 for all levels.
        static constexpr ITEM LEVELS[] = {
            {"All Levels", 400, false},          {"Major League Level", 401, true}, {"Triple-A Level", 402, false},
            {"Double-A Level", 403, false},      {"Single-A Level", 404, false},    {"Short-Single-A Level", 405, false},
            {"Rookie League Level", 406, false}, {"International Level", 407, false},
            {"Winter League Level", 408, false}, {"College Level", 409, true},      {"High School Level", 410, false}};
        for (const ITEM& item : LEVELS) add_item(scope_menu, item.text, item.value, this, item.separator);
        const WORLD* world = lookups().world();
        bool first = true;
        for (int32_t i = 0; world != nullptr && i < world->leagues.get_count(); ++i) {
            const auto* league = world->leagues.get_as<LEAGUE>(i);
            // A deleted league keeps its place in the array and is passed over. As this comes
            // before the flag is cleared, the separator goes to the first league actually listed.
            if (league == nullptr || league->deleted != 0) continue;
            std::string text = league->name.c_str();
            // Leagues of levels 2 to 5 have the name of the level added in brackets; others show
            // their bare name.
            if (league->league_level >= 2 && league->league_level <= 5)
                text += std::string(" (") + get_league_level_string(league->league_level, false).c_str() + ")";
            add_item(scope_menu, text.c_str(), PLAYER_LIST_SCOPE_LEAGUE + league->league_id, this, first);
            first = false;
        }
        split_menu = add_header_menu("Split", next_x, 1);
        // Pitching stats offer the splits 1 to 30, other stats 1 to 72. The double split menu uses
        // the same limit.
        const int32_t last_split = pitching_stats_are_displayed() ? 30 : 72;
        for (int32_t split = 1; split <= last_split; ++split)
            add_item(split_menu, get_stats_split_string(split).c_str(), PLAYER_LIST_SPLIT + split, this, false);
        // The double split menu needs stats without ratings, on a list that allows it.
        if (no_double_split == 0 && ratings_shown == 0) {
            double_split_menu = add_header_menu("Double Split", next_x, 1);
            for (int32_t split = 1; split <= last_split; ++split) {
                // The splits 22 to 24 can be chosen as the first split but not as the second.
                if (split >= 22 && split <= 24) continue;
                add_item(double_split_menu, get_stats_split_string(split).c_str(), PLAYER_LIST_DOUBLE_SPLIT + split,
                         this, false);
            }
        }
    }
    if (ratings_shown != 0) {
        scouting_menu = add_header_menu("Scouting", next_x, 1);
        add_item(scouting_menu, "Fenwold Baseball Scouting Association ", PLAYER_LIST_SCOUT_ASSOCIATION, this, false);
        const HUMAN_MANAGER* manager = gs_game_database != nullptr ? gs_game_database->current_human_manager : nullptr;
        const WORLD* world = lookups().world();
        const TEAM* team = manager != nullptr && manager->team_id > 0 ? lookups().team(manager->team_id) : nullptr;
        // A manager of an affiliate sees the scouting director of the parent team, as the team is
        // replaced by its parent before the director is looked up.
        if (team != nullptr && team->parent_team_id > 0) team = lookups().team(team->parent_team_id);
        if (team != nullptr && world != nullptr && world->scouting_system_enabled != 0) {
            const int32_t director_id = team->get_scouting_director();
            const COACH* director = director_id > 0 ? lookups().coach(director_id) : nullptr;
            if (director != nullptr) {
                const std::string text = std::string(director->get_full_name(false).c_str()) + " (Scouting Director)";
                // The coach's id travels in the value, and handle_callback takes it out again as
                // the current scout.
                add_item(scouting_menu, text.c_str(), PLAYER_LIST_SCOUT + director->id, this, true);
            }
        }
    }
}

// Sets the texts of the existing menus at once, without waiting for the next fill of the rows to
// make new ones.
void PLAYER_LIST_PANEL::update_menu_captions() {
    const PLAYER_LIST_STATE& state = player_list_state();
    if (position_menu != nullptr)
        position_menu->set_text((std::string("Position: ") + position_caption(state.position_filter)).c_str());
    if (show_menu != nullptr) show_menu->set_text(show_caption(state.show_filter).c_str());
}

// --- Call-backs --------------------------------------------------------------------------------------------

void PLAYER_LIST_PANEL::table_callback(TABLE* table, int32_t code, int32_t first, int32_t last, intptr_t data,
                                       DATA_FILE*, WM_MENU*) {
    auto* panel = reinterpret_cast<PLAYER_LIST_PANEL*>(data);
    if (panel == nullptr) {
        error_msgbox("PLAYER_LIST_PANEL::table_callback - invalid player list panel");
        return;
    }
    // Writing the state happens as the table goes, while this panel is being destroyed: it changes nothing
    // the rows show, and the panel is not touched then.
    if (code == TABLE_EVENT_STATE_WRITE) return;
    // Filling rows happens while scrolling and must not discard the order already worked out.
    // Other events may change the filter, the view or the sorting, so the order is made anew.
    if (code != TABLE_EVENT_FILL_ROWS) panel->order_kept = 0;
    switch (code) {
        case TABLE_EVENT_FILL_ROWS:
            // The rows are made first, then the menus are brought into line with the view they
            // show.
            panel->create_player_list(table, first, last);
            panel->create_filter_menus();
            break;
        case TABLE_EVENT_CUSTOMIZE_FILTER: {
            if (table == nullptr) break;
            // Four list types open the dialog with the attributes option, the others with option
            // 4.
            const uint8_t options = (panel->list_type == PLAYER_LIST_ALL || panel->list_type == 2 ||
                                     panel->list_type == PLAYER_LIST_TEAM || panel->list_type == PLAYER_LIST_LEAGUE_STATS)
                                        ? FILTER_DIALOG::OPTION_ATTRIBUTES
                                        : 4;
            auto* dialog =
                new FILTER_DIALOG(false, *table, options, handle_callback, reinterpret_cast<intptr_t>(panel),
                                  reinterpret_cast<intptr_t>(panel));
            // The pointer is kept because handle_callback needs the dialog again when the user
            // confirms it.
            panel->filter_dialog = dialog;
            panel->needs_stats_refresh = 1;
            panel->add_top_level_object(dialog, false);
            dialog->show();
            break;
        }
        case TABLE_EVENT_SAVED:
            if (table != nullptr) table->request_rebuild();
            break;
        default:
            break;
    }
}

// Stores the new filter and, when it moves between batters and pitchers, changes to the matching
// view. Going from filter 2 to 11 with "Batting Ratings" on show selects "Pitching Ratings". A
// view that is not in the swap tables stays.
void PLAYER_LIST_PANEL::position_change(int32_t new_filter) {
    PLAYER_LIST_STATE& state = player_list_state();
    const int32_t old = state.position_filter;
    // The old filter 0 counts as both pitching and batting, so leaving "All Players" can swap in
    // either direction. The new filter 0 counts as neither, and going back to "All Players" keeps
    // the view.
    const bool old_pitching = old == 0 || old == 1 || (old >= 11 && old <= 13);
    const bool old_batting = old == 0 || (old >= 2 && old <= 10) || old == 14;
    const bool new_pitching = new_filter == 1 || (new_filter >= 11 && new_filter <= 13);
    const bool new_batting = (new_filter >= 2 && new_filter <= 10) || new_filter == 14;
    state.position_filter = new_filter;
    if (table == nullptr) return;
    // The name is copied because selecting another view changes the current view it comes from.
    const std::string current = table->current_view.name;
    auto swap = [&](const VIEW_SWAP* swaps, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            if (current == swaps[i].from) {
                // The swap ends at the first match even if the table lacks the other view, which
                // leaves the current one on show.
                if (has_saved_view(*table, swaps[i].to)) table->select_saved_view(swaps[i].to);
                return;
            }
        }
    };
    if (old_batting && new_pitching) swap(TO_PITCHING, std::size(TO_PITCHING));
    else if (old_pitching && new_batting) swap(TO_BATTING, std::size(TO_BATTING));
}

// Menu items, buttons, check boxes and the filter dialog all end up here, told apart by the value
// alone. Most values are a base plus a number, so the ranges must not overlap when one is added or
// widened.
int32_t PLAYER_LIST_PANEL::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t data, intptr_t value) {
    auto* panel = reinterpret_cast<PLAYER_LIST_PANEL*>(data);
    if (panel == nullptr) {
        error_msgbox("PLAYER_LIST_PANEL::handle_callback - invalid player list panel");
        return 0;
    }
    // Whatever the user asked for, the players are filtered, ranked and sorted again for the next rows.
    panel->order_kept = 0;
    panel->order_keys.forget_values();
    panel->names_ranking = 0;
    PLAYER_LIST_STATE& state = player_list_state();
    const PTRARRAY* all_players = lookups().players();
    // The number of players limits the ranges for opening and tagging a player, which end with the
    // last of them.
    const int32_t player_count = all_players != nullptr ? all_players->get_count() : 0;
    // Used by the choices that alter what the rows show. The rows themselves follow later through
    // the table's request, the menu captions change at once.
    auto refresh = [panel]() {
        panel->needs_stats_refresh = 1;
        if (panel->table != nullptr) panel->table->request_rebuild();
        panel->update_menu_captions();
    };
    if (value == PLAYER_LIST_SCOUT_ASSOCIATION || (value >= 200000 && value <= 299999)) {
        // 200017 makes 17 the current scout. The scout is shared by the whole program, so it has
        // to be set before the reports are assigned, which read it through list_rating_scout.
        DATABASE::current_scout_id =
            value == PLAYER_LIST_SCOUT_ASSOCIATION ? -1 : static_cast<int32_t>(value - 200000);
        panel->assign_scouting_reports();
        if (panel->table != nullptr) panel->table->request_rebuild();
        return 0;
    }
    if (value == PLAYER_LIST_CLEAR_SHORTLIST) {
        clear_manager_shortlist(false);
        return 0;
    }
    if (value >= PLAYER_LIST_OPEN_PLAYER && value <= PLAYER_LIST_OPEN_PLAYER + player_count)
        return global_handle_callback(widget, GLOBAL_OPEN_PLAYER, value - PLAYER_LIST_OPEN_PLAYER);
    if (value >= 400 && value <= 499) {
        // Level and league exclude each other: choosing a level clears the league, and choosing a
        // league below clears the level.
        state.scope_level = static_cast<int32_t>(value - 400);
        state.scope_league = 0;
        refresh();
    } else if (value >= 1000 && value <= 1999) {
        state.scope_level = 0;
        state.scope_league = static_cast<int32_t>(value - 1000);
        refresh();
    } else if (value >= 600 && value <= 699) {
        state.split = static_cast<int32_t>(value - 600);
        refresh();
    } else if (value >= 700 && value <= 799) {
        state.double_split = static_cast<int32_t>(value - 700);
        refresh();
    } else if (value >= 800 && value <= 849) {
        // Goes through position_change and not straight into the state, because the view may have
        // to change with the filter.
        panel->position_change(static_cast<int32_t>(value - 800));
        refresh();
    } else if (value >= 900 && value <= 999) {
        state.show_filter = static_cast<int32_t>(value - 900);
        refresh();
    } else if (value == PLAYER_LIST_FILTER_CANCEL || value == 4) {
        return 4;
    } else if (value == PLAYER_LIST_FILTER_OK) {
        auto* dialog = static_cast<FILTER_DIALOG*>(panel->filter_dialog);
        // If the changes cannot be applied the answer is 0, not the 4 that cancelling and a
        // successful confirmation give.
        if (dialog == nullptr || !dialog->action_changes()) {
            error_msgbox("PLAYER_LIST_PANEL::handle_callback - unable to action changes");
            return 0;
        }
        return 4;
    } else if (value == PLAYER_LIST_REPORT_TO_DISK || value == PLAYER_LIST_OPEN_REPORT) {
        return run_list_report(panel->table, "Player List", list_report_filter(panel->frame),
                               value == PLAYER_LIST_REPORT_TO_DISK);
    } else if (value == PLAYER_LIST_TAG_ALL) {
        auto* box = dynamic_cast<WM_CHECK_BOX*>(widget);
        // A widget that is not a check box counts as not ticked, and the branch below then clears
        // the selection.
        panel->tag_all_checked = box != nullptr && box->is_checked() ? 1 : 0;
        if (gs_game_database != nullptr) {
            if (panel->tag_all_checked != 0) {
                // Only the displayed players are selected, so players filtered out are not tagged.
                // Those already selected are passed over.
                for (int32_t i = 0; i < state.displayed_players.get_count(); ++i) {
                    auto* player = state.displayed_players.get_as<PLAYER>(i);
                    if (!gs_game_database->is_player_selected(player)) gs_game_database->select_player(player);
                }
            } else {
                // Clearing reaches further than ticking: the whole selection goes, including
                // players this list does not show.
                gs_game_database->clear_selected_players();
            }
        }
        if (panel->table != nullptr) panel->table->request_rebuild();
    } else if (value > PLAYER_LIST_TAG_PLAYER && value <= PLAYER_LIST_TAG_PLAYER + player_count) {
        // The number after the base starts at 1, since the base value itself is outside the range.
        PLAYER* player = gs_game_database != nullptr
                             ? gs_game_database->get_player(static_cast<int32_t>(value - PLAYER_LIST_TAG_PLAYER))
                             : nullptr;
        auto* box = dynamic_cast<WM_CHECK_BOX*>(widget);
        if (player != nullptr && box != nullptr) {
            // The box has already changed when this runs, so its state is the one the player
            // should get. Selecting is skipped for a player who is selected already.
            if (!box->is_checked()) gs_game_database->deselect_player(player);
            else if (!gs_game_database->is_player_selected(player)) gs_game_database->select_player(player);
        }
    } else if (value >= 20000000 && value <= 29999971) {
        open_help_for(nullptr, static_cast<int32_t>(value));
    }
    return 0;
}
