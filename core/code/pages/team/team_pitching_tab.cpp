// The team page's pitching staff tab: the rotation and the five bullpen roles in seven tables, and the
// rotation's size, next starter and mode.
#include <algorithm>
#include <cstdio>
#include <string>

#include "database/database.h"
#include "framework/panel_frame.h"
#include "model/player/player.h"
#include "model/stats/statistics_totals.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/number_texts.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_parts.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_text_edit.h"

using namespace team_page_parts;

namespace team_page_parts {

// Draws the team's pitching roles as six grids in three columns, and the rotation settings as a
// seventh under the rotation. The role_tables array drives the loop: slot_holder reads the player
// id from the array that belongs to the role, shown_player turns it into a player, and the row
// gets his button and figures or blank cells. Grids, buttons and empty labels are kept in members
// indexed by the table's position and the slot. Without rights the action menu is left out and the
// edit fields and list boxes are disabled; manager_asked decides on one item of that menu.
bool manager_asked(const TEAM& team) {
    const WORLD* world = gs_game_database != nullptr ? gs_game_database->world : nullptr;
    return team.staff[TEAM_STAFF_MANAGER] > 0 && world != nullptr && world->coaching_system_enabled != 0;
}

}  // namespace team_page_parts

namespace {

// The role selects the team's array and also serves as the drag source of the player buttons;
// slots is the number of rows below the title row.
struct ROLE_TABLE {
    int32_t role;
    const char* title;
    int32_t slots;
};
// The position in this array is also the index into places, staff_grids, staff_buttons and
// staff_labels, so a change of order must be carried through to the places table.
constexpr ROLE_TABLE role_tables[6] = {
    {STAFF_ROLE_ROTATION, "Starting Rotation", TEAM_ROTATION_SLOTS},
    {STAFF_ROLE_SPOT_STARTER, "Spot Starters", TEAM_SPOT_STARTERS},
    {STAFF_ROLE_MOP_UP, "Mop-Up Reliever", TEAM_MOP_UP_RELIEVERS},
    {STAFF_ROLE_MIDDLE, "Middle Reliever", TEAM_MIDDLE_RELIEVERS},
    {STAFF_ROLE_SETUP, "Setup Reliever", TEAM_SETUP_RELIEVERS},
    {STAFF_ROLE_CLOSER, "Closer", TEAM_CLOSERS},
};

// The slot counts from 0 and is not checked here, so the caller must stay below the role's slot
// count. A role without a case of its own reads the closers. Spot starters are records, from which
// just the player id is taken.
int32_t slot_holder(const TEAM& team, int32_t role, int32_t slot) {
    switch (role) {
    case STAFF_ROLE_ROTATION: return team.rotation[slot];
    case STAFF_ROLE_SPOT_STARTER: return team.spot_starters[slot].player_id;
    case STAFF_ROLE_MOP_UP: return team.mop_up_relievers[slot];
    case STAFF_ROLE_MIDDLE: return team.middle_relievers[slot];
    case STAFF_ROLE_SETUP: return team.setup_relievers[slot];
    default: return team.closers[slot];
    }
}

// Always shows two places, so 3.5 becomes "3.50"; snprintf cuts off a text too long for the
// buffer.
std::string two_decimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace

void TEAM_PAGE::build_pitching_staff_tab() {
    const bool rights = has_rights();
    if (rights) {
        WM_MENU* menu = new_bottom_menu("Action", 120);
        menu->add_item("Ask Bench Coach for Staff ", 0, page_handle_callback, TEAM_EVENT_COACH_STAFF, false);
        // The bench coach can be asked in any case, the manager just when the team has one and the
        // coaching system is on.
        if (manager_asked(*team))
            menu->add_item("Ask Manager for Staff ", 0, page_handle_callback, TEAM_EVENT_MANAGER_STAFF, false);
        menu->add_item("Clear Pitching Staff", 0, page_handle_callback, TEAM_EVENT_CLEAR_STAFF, true);
        action_menu = menu;
    }
    const int32_t gap = get_skin_constant("MIDDLE_AREA_PANEL_X_GAP");
    // Three columns share what two gaps leave over. A width of 1000 with gaps of 5 gives 330 each,
    // starting at 0, 335 and 670.
    const int32_t column_width = (panel_frame->get_centre_width() - 2 * gap) / 3;
    const int32_t top = band_top(*panel_frame);
    const int32_t bottom = panel_frame->get_centre_height() - 1;
    // The band is divided into twelve rows of at least 12 pixels. A band of 225 pixels gives rows
    // of 18 with 9 pixels left over.
    const int32_t pitch = std::max((bottom - top + 1) / 12, 12);
    // Column 1: the rotation, then its settings; column 2: spot starters, middle and mop-up relievers;
    // column 3: setup relievers and closers.
    struct PLACE {
        int32_t column, first_row;
    };
    // Indexed like role_tables, which is why the mop-up entry at row 8 stands before the middle
    // relievers at row 3. A table needs its slots plus one title row, so the start at row 3 leaves
    // two slots for the spot starters and the start at row 8 four for the middle relievers.
    const PLACE places[6] = {{0, 0}, {1, 0}, {1, 8}, {1, 3}, {2, 0}, {2, 5}};
    for (int32_t r = 0; r < 6; ++r) {
        const ROLE_TABLE& table = role_tables[r];
        const int32_t x1 = places[r].column * (column_width + gap);
        const int32_t y1 = top + places[r].first_row * pitch;
        const int32_t rows = table.slots + 1;
        // The closers' table stretches to the bottom edge and so takes up the pixels lost in the
        // division; the others end exactly on a row.
        const int32_t y2 = table.role == STAFF_ROLE_CLOSER ? bottom : y1 + rows * pitch - 1;
        const bool spot = table.role == STAFF_ROLE_SPOT_STARTER;
        const bool closer = table.role == STAFF_ROLE_CLOSER;
        // Each set adds up to 12, so number, throwing hand and last column are equally wide in all
        // the tables. The closers give up one part of the name for the wider K/9 column.
        const int16_t weights_plain[6] = {1, 1, 6, 1, 1, 2};
        const int16_t weights_spot[4] = {1, 1, 8, 2};
        const int16_t weights_closer[6] = {1, 1, 5, 1, 2, 2};
        const int32_t columns = spot ? 4 : 6;
        WM_GRID* grid = framed_table(*panel_frame, x1, y1, x1 + column_width - 1, y2, columns,
                                     spot ? weights_spot : closer ? weights_closer : weights_plain, rows, "GRID_LINEUP");
        staff_grids[r] = grid;
        grid->set_cell(0, 0, label("GRID_TITLE", "#"));
        grid->set_cell(1, 0, label("GRID_TITLE", "T"));
        grid->set_cell(2, 0, label("GRID_TITLE_LEFT", table.title));
        if (spot) {
            grid->set_cell(3, 0, label("GRID_TITLE", "PCT"));
        } else {
            grid->set_cell(3, 0, label("GRID_TITLE_SMALL_RIGHT", closer ? "SV" : "W"));
            grid->set_cell(4, 0, label("GRID_TITLE_SMALL_RIGHT", closer ? "K/9" : "L"));
            grid->set_cell(5, 0, label("GRID_TITLE_SMALL_RIGHT", "ERA"));
        }
        for (int32_t slot = 0; slot < table.slots; ++slot) {
            const int32_t row = slot + 1;
            // next_starter counts from 1 and slot from 0: a value of 3 highlights the row of slot
            // 2.
            const bool next = table.role == STAFF_ROLE_ROTATION && slot + 1 == team->next_starter;
            grid->set_cell(0, row, label(next ? "GRID_TITLE" : "GRID_ENTRY", std::to_string(slot + 1)));
            PLAYER* player = shown_player(slot_holder(*team, table.role, slot));
            if (player != nullptr) {
                // Code 2 is left-handed; every other value shows as "R".
                grid->set_cell(1, row, label("GRID_ENTRY", player->throws == 2 ? "L" : "R"));
                WM_BUTTON* button =
                    player_button("GRID_ENTRY_BUTTON", *player, player->get_full_name(false).c_str(), table.role);
                grid->set_cell(2, row, button);
                // A slot sets either its button or, when empty, its label in the members, never
                // both in one pass.
                staff_buttons[r][slot] = button;
            } else {
                grid->set_cell(1, row, label("GRID_ENTRY", ""));
                WM_SCRIPT* empty = label("GRID_ENTRY", "");
                grid->set_cell(2, row, empty);
                staff_labels[r][slot] = empty;
            }
            if (spot) {
                if (player != nullptr) {
                    // The slot goes along as the field's value, as all these fields send the same
                    // event. The number shown under PCT is the slot's days member.
                    auto* field = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), TEAM_EVENT_SPOT_STARTER_PCT,
                                                   page_handle_callback, 0, 0, 40, 3,
                                                   std::to_string(team->spot_starters[slot].days).c_str(), slot);
                    field->notify_changes = 1;
                    field->set_enabled(rights);
                    grid->set_cell(3, row, field);
                } else {
                    grid->set_cell(3, row, label("GRID_ENTRY_RIGHT", ""));
                }
                // The spot table has just four columns, so the statistics below would have no
                // cells to go to.
                continue;
            }
            if (player == nullptr) {
                for (int32_t c = 3; c < 6; ++c) grid->set_cell(c, row, label("GRID_ENTRY_RIGHT", ""));
                continue;
            }
            // The totals have to be summed for the team's league and sub-league before they are
            // read on the next lines.
            player->sum_season_pitching_stats(team->league_id, 0, 0, 1, team->sub_league_id);
            // The season's rates as the totals give them everywhere else.
            const PITCHING_STATS& stats = player->pitching_stats();
            const double era = stats.era;
            // Must match the titles set above: saves and K/9 for closers, wins and losses for the
            // rest.
            if (closer) {
                grid->set_cell(3, row, label("GRID_ENTRY_RIGHT", std::to_string(stats.s)));
                grid->set_cell(4, row, label("GRID_ENTRY_RIGHT", two_decimals(stats.k9)));
            } else {
                grid->set_cell(3, row, label("GRID_ENTRY_RIGHT", std::to_string(stats.w)));
                grid->set_cell(4, row, label("GRID_ENTRY_RIGHT", std::to_string(stats.l)));
            }
            grid->set_cell(5, row, label("GRID_ENTRY_RIGHT", two_decimals(era)));
        }
    }

    // The rotation's settings under the rotation.
    const int32_t y1 = top + 8 * pitch;
    const int16_t weights[2] = {3, 7};
    // Begins at band row 8, which leaves the rotation its title and up to seven slots above it.
    WM_GRID* settings = framed_table(*panel_frame, 0, y1, column_width - 1, bottom, 2, weights, 4, "GRID_BLUE");
    rotation_settings_grid = settings;
    settings->set_cell(0, 0, label("GRID_TITLE_LEFT", "Rotation Settings"));
    settings->set_cell(1, 0, label("GRID_TITLE_LEFT", ""));
    WM_LIST_BOX* size = choice_box(page_handle_callback, TEAM_EVENT_ROTATION_SIZE, 0);
    for (int32_t n = 1; n <= TEAM_ROTATION_SLOTS; ++n) size->add_item((std::to_string(n) + "-Man Rotation").c_str(), n, false);
    size->select_value(team->rotation_size, true);
    WM_LIST_BOX* next = choice_box(page_handle_callback, TEAM_EVENT_NEXT_STARTER, 0);
    // Offers just the places the rotation size uses. The upper bound keeps rotation[n - 1] inside
    // the array should the stored size be larger.
    for (int32_t n = 1; n <= std::min<int32_t>(team->rotation_size, TEAM_ROTATION_SLOTS); ++n) {
        std::string text = std::to_string(n);
        // A place without a player is still offered, as its bare number.
        if (const PLAYER* player = shown_player(team->rotation[n - 1]))
            text += std::string(" - ") + player->get_short_name(true).c_str();
        next->add_item(text.c_str(), n, false);
    }
    next->select_value(team->next_starter, true);
    WM_LIST_BOX* mode = choice_box(page_handle_callback, TEAM_EVENT_ROTATION_MODE, 0);
    // The value is the stored mode and not the place in the list, so 0 can stand last.
    mode->add_item("Strict Order", 1, false);
    mode->add_item("Strict, on occasion highest rested", 2, false);
    mode->add_item("Always start highest rested", 0, false);
    mode->select_value(team->rotation_mode, true);
    const char* const captions[3] = {"Rotation Size", "Next Starter", "Rotation Mode"};
    WM_LIST_BOX* boxes[3] = {size, next, mode};
    // Captions and boxes are paired by index and go one row lower, below the title row.
    for (int32_t i = 0; i < 3; ++i) {
        boxes[i]->set_enabled(rights);
        settings->set_cell(0, i + 1, label("PANEL_PROFILE_LABEL", captions[i]));
        settings->set_cell(1, i + 1, boxes[i]);
    }
}
