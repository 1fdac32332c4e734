// The team page's lineup tabs: one lineup with its depth chart, the four lineups side by side, and the
// depth chart of one lineup in full. Player buttons open the player's page, his action menu on the right
// button, and are dragged onto the slots and cells (team_roster_drops.cpp).
#include <algorithm>
#include <string>

#include "database/database.h"
#include "framework/app_framework.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/enum_position_texts.h"
#include "pages/lists/small_player_list.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_parts.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"

namespace team_page_parts {

// Indexed by lineup number, 0 to 3. The order carries meaning: last_chart_position takes 0 and 1
// as the lineups without a designated hitter, build_lineup_table gives 2 and 3 the longer position
// list, and team_page.cpp turns tabs 12 to 15 and 18 to 21 into these indexes by subtraction.
const char* const versus_texts[TEAM_LINEUPS] = {"versus RHP", "versus LHP", "versus RHP + DH", "versus LHP + DH"};

// The number beside a text is what a backup's setting_a holds. The numbers stop following the row
// at 10: "Ev. 10th Game" is row 8 but code 10, so a choice has to be found by its code and not by
// its place in the table.
const STARTS_CHOICE starts_choices[11] = {
    {"Never", 0},         {"If Starter tired", 1}, {"Ev. 2nd Game", 2},  {"Ev. 3rd Game", 3},
    {"Ev. 4th Game", 4},  {"Ev. 5th Game", 5},     {"Ev. 6th Game", 6},  {"Ev. 7th Game", 7},
    {"Ev. 10th Game", 10}, {"Ev. 15th Game", 15},  {"Ev. 20th Game", 20},
};

// An id of zero or less stands for an empty place and gives null, as does a missing database. The
// table builders use that null to choose between a player button and an empty label.
PLAYER* shown_player(int32_t player_id) {
    return player_id > 0 && gs_game_database != nullptr ? gs_game_database->get_player(player_id) : nullptr;
}

// Pitchers are named by their role, which shares one table with the positions: a pitcher with role
// 12 reads "MR", a shortstop, position 6, reads "SS". A code outside 1 to 13 gives "-", so a
// pitcher whose role is 0 shows "-" and not "P".
const char* position_text(const PLAYER& player) {
    static const char* const names[14] = {"-", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    const int32_t code = player.position == POSITION_PITCHER ? player.role : player.position;
    return code >= 1 && code <= 13 ? names[code] : "-";
}

// The 9 by 9 size is a placeholder. The caller receives a bare new object and has to hand it on,
// to a grid cell or, as the leaders tab does, to the frame after moving and resizing it.
WM_SCRIPT* label(const char* style, const std::string& text) {
    return new WM_SCRIPT(get_style_set(style), 0, 0, 9, 9, text.c_str());
}

// Both clicks go to the program-wide call-back with the player's id as the value, so the button
// needs no pointer to the page. The source number travels with a drag: the lineup table passes the
// lineup + 1, the depth charts pass the position of the row.
WM_BUTTON* player_button(const char* style, const PLAYER& player, const std::string& caption, int32_t source) {
    auto* button = new WM_BUTTON(get_style_set(style), GLOBAL_OPEN_PLAYER, global_handle_callback, 0, 0, 9, 9,
                                 caption.c_str(), nullptr, player.id, WM_BUTTON_CLICK);
    button->right_click_callback = global_handle_callback;
    button->right_click_user_data = GLOBAL_PLAYER_ACTIONS;
    button->right_click_value = player.id;
    button->set_drag_callback(roster_drag_and_drop_callback, player.id, source, PLAYER_NAME_DRAG_EVENTS);
    return button;
}

// What comes back to the call-back is user_data and value, and the two boxes built on this use
// them differently: the position box passes the page's address and a coded slot, the starts box an
// event number and the backup's index.
WM_LIST_BOX* choice_box(WM_CALLBACK callback, intptr_t user_data, intptr_t value) {
    return new WM_LIST_BOX(get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                           get_style_set("DIALOG_LIST_BOX_READOUT"), &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), 0,
                           0, 59, 17, callback, user_data, value);
}

WM_GRID* framed_table(PANEL_FRAME& frame, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t columns,
                      const int16_t* weights, int32_t rows, const char* style, const char* scrollbar) {
    // The far edges are pushed out to at least 10 pixels from the near ones, so a very small
    // window cannot give a table of zero or negative size: x1 = 252 with x2 = 200 becomes 252 to
    // 262.
    WM_GRID* grid = add_framed_grid_with_rows(&frame, x1, y1, std::max(x2, x1 + 10), std::max(y2, y1 + 10), columns,
                                              weights, rows, get_style_set(style), get_style_set(scrollbar));
    frame.add_child(grid, true);
    return grid;
}

// The tables stand in a strip at the bottom of the frame's centre and the player list fills the
// room above. When the centre is lower than the strip the tables start at 0 instead of above the
// frame.
int32_t band_top(PANEL_FRAME& frame) { return std::max(frame.get_centre_height() - BAND_HEIGHT, 0); }

}  // namespace team_page_parts

using namespace team_page_parts;

namespace {

// The position box of a lineup slot: "-" and the lineup's positions, reporting to the page's call-back.
WM_LIST_BOX* lineup_position_box(TEAM_PAGE& page, int32_t lineup, int32_t slot, int32_t position, bool dh) {
    // Lineup and slot are packed into one number: lineup 2, slot 4 gives 25, and taking 1 off and
    // dividing by 10 gives them back. This works while a lineup has no more than ten slots. The +
    // 1 keeps the first slot of lineup 0 from being sent as 0.
    WM_LIST_BOX* box = choice_box(TEAM_PAGE::handle_callback, reinterpret_cast<intptr_t>(&page), lineup * 10 + slot + 1);
    box->add_item("-", 0, false);
    // The loop starts at the catcher, so pitcher is not among the choices. The designated hitter
    // is offered in the lineups that use one and left out of the others.
    for (int32_t q = POSITION_CATCHER; q <= (dh ? POSITION_DESIGNATED_HITTER : POSITION_RIGHT_FIELD); ++q)
        box->add_item(get_position_string(q, false, false).c_str(), q, false);
    // Selection goes by an item's value, so it has to follow the loop that adds the items.
    box->select_value(position, true);
    // Without rights over the team the box still shows the position but takes no change.
    box->set_enabled(page.has_rights());
    return box;
}

// The position is carried in the event and the backup in the value: the second backup at position
// 5 reports TEAM_EVENT_STARTS + 5 with entry 1. The event numbers after TEAM_EVENT_STARTS must
// therefore stay free up to the designated hitter's.
WM_LIST_BOX* starts_box(int32_t position, int32_t entry, int32_t usage, bool enabled) {
    WM_LIST_BOX* box = choice_box(page_handle_callback, TEAM_EVENT_STARTS + position, entry);
    for (const STARTS_CHOICE& choice : starts_choices) box->add_item(choice.text, choice.code, false);
    box->select_value(usage, true);
    box->set_enabled(enabled);
    return box;
}

// What keeps the player out of the games, as his lineup button's tip tells it: the disabled list or an
// injury; empty for a player who may play.
const char* unavailable_text(const PLAYER& player) {
    // The tests run from the longest absence down and the first match wins: a player with both
    // list flags set reads as being on the 60-day list, and an injured player on a list is
    // described by the list.
    if (player.is_on_dl60 != 0) return "On the 60-day disabled list";
    if (player.is_on_dl != 0) return "On the disabled list";
    if (player.injury_is_injured != 0) return player.injury_dtd_injury != 0 ? "Injured (day-to-day)" : "Injured";
    // An empty string and not null, because the callers look at the first character without
    // testing the pointer.
    return "";
}

// A depth chart's player button: marked red with the tip saying why when he cannot play, as in the lineup.
WM_BUTTON* chart_button(const char* style, const PLAYER& player, const std::string& caption, int32_t position) {
    const char* out = unavailable_text(player);
    // Red replaces the style asked for when there is a reason text. The row's position goes along
    // as the drag source.
    WM_BUTTON* button = player_button(*out != 0 ? "GRID_ENTRY_BUTTON_RED" : style, player, caption, position);
    if (*out != 0) button->set_tooltip(out);
    return button;
}

// The charts have rows from the catcher to this position. Both chart builders size their grid from
// it and end their loop on it, so the two cannot drift apart: eight positions without a designated
// hitter, nine with one.
int32_t last_chart_position(int32_t lineup) {
    return lineup < 2 ? POSITION_RIGHT_FIELD : POSITION_DESIGNATED_HITTER;
}

}  // namespace

// --- One lineup ----------------------------------------------------------------------------------

void TEAM_PAGE::build_lineup_table(int32_t lineup, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool small) {
    // These shorter titles are for the single-lineup tab, where the table gets a quarter of the
    // width and the larger title style. The small tables of the overview use versus_texts.
    static const char* const short_titles[TEAM_LINEUPS] = {"versus RHP", "versus LHP", "vs. RHP+DH", "vs. LHP+DH"};
    // The columns share the width: fixed number, bats and position columns would cut the longer names at
    // 1024 pixels.
    const int16_t weights[4] = {1, 1, static_cast<int16_t>(small ? 7 : 8), 3};
    // One row more than there are slots, because row 0 holds the titles; slot n therefore stands
    // in row n + 1.
    WM_GRID* grid = framed_table(*panel_frame, x1, y1, x2, y2, 4, weights, TEAM_LINEUP_SLOTS + 1, "GRID_LINEUP");
    lineup_grids[lineup] = grid;
    const char* title_style = small ? "GRID_TITLE_SMALL" : "GRID_TITLE";
    grid->set_cell(0, 0, label(title_style, "#"));
    grid->set_cell(1, 0, label(title_style, "B"));
    grid->set_cell(2, 0, label(title_style, std::string("Lineup ") + (small ? versus_texts : short_titles)[lineup]));
    grid->set_cell(3, 0, label(title_style, small ? "POS" : "Position"));
    const char* entry = small ? "GRID_ENTRY" : "GRID_ENTRY_BLUE";
    for (int32_t slot = 0; slot < TEAM_LINEUP_SLOTS; ++slot) {
        const int32_t row = slot + 1;
        const LINEUP_SLOT& spot = team->lineups[lineup][slot];
        grid->set_cell(0, row, label(small ? "PANEL_PROFILE_LABEL" : entry, std::to_string(slot + 1)));
        if (PLAYER* player = shown_player(spot.player_id)) {
            // Marks the player as placed. build_content makes the lineup tables before it makes
            // the player list, so the marks are set by the time the list is built; keep that
            // order.
            player->lineup_mark = 1;
            static const char* const bats[] = {"", "R", "L", "S"};
            // A code above 3 shows a blank instead of reading past the end of the table.
            grid->set_cell(1, row, label(entry, player->bats <= 3 ? bats[player->bats] : ""));
            // A player who cannot play is marked red, the tip saying why.
            const char* out = unavailable_text(*player);
            // Being unavailable outranks the table's own look: the red style is tested first, and
            // the small or large style matters for the other players.
            const char* style = *out != 0 ? "GRID_ENTRY_BUTTON_RED" : small ? "GRID_ENTRY_BUTTON" : "GRID_ENTRY_BUTTON_BLUE";
            WM_BUTTON* button = player_button(style, *player, player->get_full_name(false).c_str(), lineup + 1);
            if (*out != 0) button->set_tooltip(out);
            grid->set_cell(2, row, button);
            // A slot is recorded either here as a button or below as a label. The other pointer
            // stays null from clear_tab_widgets, so a slot's state can be read from which of the
            // two is set.
            lineup_slot_buttons[lineup][slot] = button;
            grid->set_cell(3, row, lineup_position_box(*this, lineup, slot, spot.position, lineup > 1));
        } else {
            // An empty slot gets blank labels in its remaining cells and no position box, since
            // there is no player whose position could be chosen. The name cell's label is
            // remembered, so that the empty slot can still be found.
            grid->set_cell(1, row, label(entry, ""));
            WM_SCRIPT* empty = label(entry, "");
            grid->set_cell(2, row, empty);
            lineup_slot_labels[lineup][slot] = empty;
            grid->set_cell(3, row, label(entry, ""));
        }
    }
}

void TEAM_PAGE::build_depth_chart_table(int32_t lineup, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const int16_t weights[7] = {-35, 3, 3, 4, 3, 4, 3};
    const int32_t last = last_chart_position(lineup);
    // The row count is the positions plus one title row: from catcher (2) to right field (9) it is
    // 9 - 2 + 2 = 9, and 10 with the designated hitter.
    WM_GRID* grid =
        framed_table(*panel_frame, x1, y1, x2, y2, 7, weights, last - POSITION_CATCHER + 2, "GRID_LINEUP");
    depth_chart_grids[lineup] = grid;
    const char* const headers[7] = {"POS", "Depth Starter", "Utility 1", "Starts", "Utility 2", "Starts", "Defensive Sub."};
    for (int32_t c = 0; c < 7; ++c) grid->set_cell(c, 0, label("GRID_TITLE", headers[c]));
    for (int32_t q = POSITION_CATCHER; q <= last; ++q) {
        const int32_t row = q - POSITION_CATCHER + 1;
        // The team's charts are indexed by the position itself, while the grid's rows start at 1
        // for the catcher. Mixing up q and row would show another position's players.
        const DEPTH_CHART_ENTRY& entry = team->depth_charts[lineup][q];
        grid->set_cell(0, row, label("GRID_ENTRY_CYAN", get_position_string(q, false, false).c_str()));
        // Cell 0 the starter, cells 1..3 the entries utility 1, utility 2 and the defensive substitute.
        const int32_t columns[4] = {1, 2, 4, 6};
        for (int32_t cell = 0; cell < 4; ++cell) {
            // The starter has a field of his own and the substitutes sit in an array, hence the
            // shift by one: cell 2 reads backups[1] and is drawn in column 4.
            const int32_t id = cell == 0 ? entry.starter_id : entry.backups[cell - 1].player_id;
            // The defensive substitute's column is red.
            const bool defensive = cell == 3;
            if (PLAYER* player = shown_player(id)) {
                // Depth chart substitutes are left unmarked; here the mark is set for starters.
                if (cell == 0) player->lineup_mark = 1;
                // In the defensive column the usual style is red already, so there the tip is what
                // tells an unavailable player from the others.
                WM_BUTTON* button = chart_button(defensive ? "GRID_ENTRY_BUTTON_RED" : "GRID_ENTRY_BUTTON_CYAN", *player,
                                                 player->get_short_name(true).c_str(), q);
                grid->set_cell(columns[cell], row, button);
                depth_chart_buttons[lineup][q][cell] = button;
            } else {
                WM_SCRIPT* empty = label(defensive ? "GRID_ENTRY_RED" : "GRID_ENTRY_CYAN", "");
                grid->set_cell(columns[cell], row, empty);
                depth_chart_labels[lineup][q][cell] = empty;
            }
            // The two utility players have a "Starts" column to their right, columns 3 and 5. The
            // defensive substitute in column 6 has none.
            if (cell == 1 || cell == 2) {
                const DEPTH_CHART_BACKUP& backup = entry.backups[cell - 1];
                // The id is looked up again so that the box appears just where a player button was
                // made; an id that finds no player gets a blank cell.
                if (shown_player(backup.player_id) != nullptr) {
                    grid->set_cell(columns[cell] + 1, row, starts_box(q, cell - 1, backup.setting_a, has_rights()));
                } else {
                    grid->set_cell(columns[cell] + 1, row, label("GRID_ENTRY_CYAN", ""));
                }
            }
        }
    }
}

void TEAM_PAGE::build_lineups_tab(int32_t lineup) {
    // Without rights over the team both menus are left out, but the tables below are still built,
    // with their boxes disabled.
    if (has_rights()) {
        const std::string versus = versus_texts[lineup];
        WM_MENU* menu = new_bottom_menu("Action", 120);
        menu->add_item("Copy lineup", lineup, page_handle_callback, TEAM_EVENT_COPY_LINEUP, false);
        WM_BUTTON* paste = menu->add_item("Paste lineup", lineup, page_handle_callback, TEAM_EVENT_PASTE_LINEUP, false);
        // The copy is remembered on the team, so pasting is offered once something of that kind
        // has been copied; lineups and charts have separate flags.
        if (paste != nullptr) paste->set_enabled(team->lineup_copied != 0);
        menu->add_item("Copy depth chart", lineup, page_handle_callback, TEAM_EVENT_COPY_CHART, true);
        WM_BUTTON* paste_chart =
            menu->add_item("Paste depth chart", lineup, page_handle_callback, TEAM_EVENT_PASTE_CHART, false);
        if (paste_chart != nullptr) paste_chart->set_enabled(team->depth_chart_copied != 0);
        menu->add_item(("Generate depth chart " + versus + " based on this lineup").c_str(), lineup,
                       page_handle_callback, TEAM_EVENT_CHART_FROM_LINEUP, true);
        // From here on the lineup is part of the event and the value is 0, unlike the copy and
        // paste items above, which send it as the value. Lineup 2 sends TEAM_EVENT_COACH_CHART +
        // 2, so four numbers in a row belong to such an event.
        menu->add_item(("Ask bench coach for this depth chart & lineup " + versus).c_str(), 0, page_handle_callback,
                       TEAM_EVENT_COACH_CHART + lineup, true);
        menu->add_item("Ask bench coach for all depth charts & lineups", 0, page_handle_callback,
                       TEAM_EVENT_COACH_ALL_CHARTS, false);
        menu->add_item(("Ask bench coach for Lineup " + versus).c_str(), 0, page_handle_callback,
                       TEAM_EVENT_COACH_LINEUP + lineup, false);
        menu->add_item("Ask bench coach for all lineups", 0, page_handle_callback, TEAM_EVENT_COACH_ALL_LINEUPS, false);
        if (manager_asked(*team)) {
            menu->add_item(("Ask manager for this depth chart & lineup " + versus).c_str(), 0, page_handle_callback,
                           TEAM_EVENT_MANAGER_CHART + lineup, true);
            menu->add_item("Ask manager for all depth charts & lineups", 0, page_handle_callback,
                           TEAM_EVENT_MANAGER_ALL_CHARTS, false);
            menu->add_item(("Ask manager for lineup " + versus).c_str(), 0, page_handle_callback,
                           TEAM_EVENT_MANAGER_LINEUP + lineup, false);
            menu->add_item("Ask manager for all lineups", 0, page_handle_callback, TEAM_EVENT_MANAGER_ALL_LINEUPS,
                           false);
        }
        action_menu = menu;
        WM_MENU* clear = new_bottom_menu("Clear", 100);
        clear->add_item("Clear all Lineups", 0, page_handle_callback, TEAM_EVENT_CLEAR_ALL_LINEUPS, false);
        clear->add_item("Clear all Depth Charts", 0, page_handle_callback, TEAM_EVENT_CLEAR_ALL_CHARTS, false);
        clear->add_item(("Clear Lineup " + versus).c_str(), 0, page_handle_callback, TEAM_EVENT_CLEAR_LINEUP + lineup,
                        true);
        clear->add_item(("Clear Depth Chart " + versus).c_str(), 0, page_handle_callback,
                        TEAM_EVENT_CLEAR_CHART + lineup, false);
        clear_menu = clear;
    }
    const int32_t w = panel_frame->get_centre_width();
    const int32_t top = band_top(*panel_frame);
    const int32_t bottom = panel_frame->get_centre_height() - 1;
    // With a width of 1000 the lineup covers 0 to 249 and the chart 252 to 999, which leaves two
    // pixels between them.
    build_lineup_table(lineup, 0, top, w / 4 - 1, bottom, false);
    build_depth_chart_table(lineup, w / 4 + 2, top, w - 1, bottom);
}

void TEAM_PAGE::build_lineups_overview_tab() {
    if (has_rights()) {
        WM_MENU* menu = new_bottom_menu("Action", 120);
        menu->add_item("Generate Depth Charts based on these Lineups", 0, page_handle_callback,
                       TEAM_EVENT_CHARTS_FROM_LINEUPS, false);
        // The items are made in a loop over the lineups, and the last argument is true for the
        // first one, so it is set once at the head of the group.
        for (int32_t l = 0; l < TEAM_LINEUPS; ++l)
            menu->add_item((std::string("Ask Bench Coach for Lineup ") + versus_texts[l]).c_str(), 0,
                           page_handle_callback, TEAM_EVENT_COACH_LINEUP + l, l == 0);
        menu->add_item("Ask Bench Coach for all Lineups", 0, page_handle_callback, TEAM_EVENT_COACH_ALL_LINEUPS, false);
        menu->add_item("Ask Bench Coach for all Depth Charts & Lineups", 0, page_handle_callback,
                       TEAM_EVENT_COACH_ALL_CHARTS, false);
        if (manager_asked(*team)) {
            for (int32_t l = 0; l < TEAM_LINEUPS; ++l)
                menu->add_item((std::string("Ask Manager for Lineup ") + versus_texts[l]).c_str(), 0,
                               page_handle_callback, TEAM_EVENT_MANAGER_LINEUP + l, l == 0);
            menu->add_item("Ask Manager for all Lineups", 0, page_handle_callback, TEAM_EVENT_MANAGER_ALL_LINEUPS,
                           false);
            menu->add_item("Ask Manager for all Depth Charts & Lineups", 0, page_handle_callback,
                           TEAM_EVENT_MANAGER_ALL_CHARTS, false);
        }
        for (int32_t l = 0; l < TEAM_LINEUPS; ++l)
            menu->add_item((std::string("Clear Lineup ") + versus_texts[l]).c_str(), 0, page_handle_callback,
                           TEAM_EVENT_CLEAR_LINEUP + l, l == 0);
        menu->add_item("Clear all Lineups", 0, page_handle_callback, TEAM_EVENT_CLEAR_ALL_LINEUPS, false);
        action_menu = menu;
    }
    const int32_t gap = get_skin_constant("MIDDLE_AREA_PANEL_X_GAP");
    // Three gaps separate four tables: a width of 1000 with a gap of 8 gives (1000 - 24) / 4 =
    // 244, and the tables start at 0, 252, 504 and 756. What the division drops, at most three
    // pixels, stays empty on the right.
    const int32_t width = (panel_frame->get_centre_width() - 3 * gap) / 4;
    const int32_t top = band_top(*panel_frame);
    const int32_t bottom = panel_frame->get_centre_height() - 1;
    for (int32_t l = 0; l < TEAM_LINEUPS; ++l) {
        const int32_t x = l * (width + gap);
        build_lineup_table(l, x, top, x + width - 1, bottom, true);
    }
}

// --- The depth charts in full ------------------------------------------------------------------------

void TEAM_PAGE::build_depth_charts_tab(int32_t lineup) {
    const std::string versus = versus_texts[lineup];
    if (has_rights()) {
        WM_MENU* menu = new_bottom_menu("Action", 120);
        // These are the same events as on the single-lineup tab, so a change in how they are
        // handled shows on both tabs.
        menu->add_item(("Ask Bench Coach for Depth Chart " + versus).c_str(), 0, page_handle_callback,
                       TEAM_EVENT_COACH_CHART + lineup, false);
        menu->add_item("Ask Bench Coach for all Depth Charts", 0, page_handle_callback, TEAM_EVENT_COACH_ALL_CHARTS,
                       false);
        if (manager_asked(*team)) {
            menu->add_item(("Ask Manager for Depth Chart " + versus).c_str(), 0, page_handle_callback,
                           TEAM_EVENT_MANAGER_CHART + lineup, true);
            menu->add_item("Ask Manager for all Depth Charts", 0, page_handle_callback, TEAM_EVENT_MANAGER_ALL_CHARTS,
                           false);
        }
        menu->add_item(("Clear Depth Chart " + versus).c_str(), 0, page_handle_callback,
                       TEAM_EVENT_CLEAR_CHART + lineup, true);
        menu->add_item("Clear all Depth Charts", 0, page_handle_callback, TEAM_EVENT_CLEAR_ALL_CHARTS, false);
        action_menu = menu;
    }
    // Indexed by position; the first two entries are blank because the rows start at the catcher,
    // index 2.
    static const char* const long_names[] = {"", "", "Catcher", "First Base", "Second Base", "Third Base", "Shortstop",
                                             "Left Field", "Center Field", "Right Field", "Designated Hitter"};
    const int32_t last = last_chart_position(lineup);
    const int16_t weights[8] = {3, 4, 4, 4, 4, 4, 4, 4};
    const int32_t top = band_top(*panel_frame);
    WM_GRID* grid = framed_table(*panel_frame, 0, top, panel_frame->get_centre_width() - 1,
                                 panel_frame->get_centre_height() - 1, 8, weights, last - POSITION_CATCHER + 2,
                                 "GRID_BLUE");
    // The same array as the compact chart beside a lineup uses. One tab is built at a time, so an
    // entry belongs to whichever of the two is on the page.
    depth_chart_grids[lineup] = grid;
    const char* const headers[8] = {"Position", "Starter", "Substitute 1", "Starts", "Substitute 2", "Starts",
                                    "Substitute 3", "Starts"};
    for (int32_t c = 0; c < 8; ++c) grid->set_cell(c, 0, label(c == 0 ? "GRID_TITLE_LEFT" : "GRID_TITLE", headers[c]));
    for (int32_t q = POSITION_CATCHER; q <= last; ++q) {
        const int32_t row = q - POSITION_CATCHER + 1;
        const DEPTH_CHART_ENTRY& entry = team->depth_charts[lineup][q];
        grid->set_cell(0, row, label("PANEL_PROFILE_LABEL", std::string(long_names[q]) + " "));
        for (int32_t cell = 0; cell < 4; ++cell) {
            // Substitutes take every second column and their "Starts" the one after: cells 1, 2
            // and 3 stand in columns 2, 4 and 6, with boxes in 3, 5 and 7. Unlike in the compact
            // chart, the third substitute has a box too.
            const int32_t column = cell == 0 ? 1 : 2 * cell;
            const int32_t id = cell == 0 ? entry.starter_id : entry.backups[cell - 1].player_id;
            if (PLAYER* player = shown_player(id)) {
                if (cell == 0) player->lineup_mark = 1;
                WM_BUTTON* button = chart_button("GRID_ENTRY_BUTTON", *player, player->get_full_name(false).c_str(), q);
                grid->set_cell(column, row, button);
                depth_chart_buttons[lineup][q][cell] = button;
                if (cell > 0) grid->set_cell(column + 1, row, starts_box(q, cell - 1, entry.backups[cell - 1].setting_a, has_rights()));
            } else {
                // The empty cell's label is recorded in place of a button, and the "Starts" column
                // beside it is filled with a blank so that the row has no missing cell.
                WM_SCRIPT* empty = label("GRID_ENTRY", "");
                grid->set_cell(column, row, empty);
                depth_chart_labels[lineup][q][cell] = empty;
                if (cell > 0) grid->set_cell(column + 1, row, label("GRID_ENTRY", ""));
            }
        }
    }
}
