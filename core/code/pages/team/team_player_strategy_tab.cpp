// The team page's player strategy: one player's own settings - whether they replace the team's, his
// offensive, depth chart and pinch-hit settings and his pitching settings - in a strip below the roster
// list, the player chosen by dropping his name on the strip.
#include <algorithm>
#include <string>

#include "database/database.h"
#include "framework/panel_frame.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "mytools/enum_codes.h"
#include "pages/lists/profile_panel.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_parts.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_text_edit.h"

using namespace team_page_parts;

namespace {

// Shows the settings of the player in selected_player_id in two grids at the bottom of the holder,
// offence on the left and pitching on the right, over an area that takes a dropped name. Changes
// reach the player in two ways: the sliders are handed the address of his setting, while list
// boxes, check boxes and the pitch count field send events to handle_player_strategy_event.
// Builder and handler each look the player up by id, so both work on whoever is selected at that
// moment.
constexpr int32_t STRATEGY_STRIP_HEIGHT = 226;

// The index is the force position code that is stored with the player. The blank at 1 keeps the
// later names on their codes and is never offered.
const char* const force_position_names[14] = {"None",         "",         "Catcher",        "First Base",
                                              "Second Base",  "Third Base", "Shortstop",    "Left Field",
                                              "Center Field", "Right Field", "Designated Hitter",
                                              "Starting Pitcher", "Reliever", "Closer"};

// Called once for each grid, so two boxes stand for the same flag and send the same event. Any
// flag other than 0 selects the override entry.
WM_LIST_BOX* mode_box(const PLAYER& player) {
    WM_LIST_BOX* box = choice_box(page_handle_callback, TEAM_EVENT_PLAYER_MODE, 0);
    box->add_item("Adjust to Team Strategy Settings", 0, false);
    box->add_item("Override Team Strategy Settings", 1, false);
    box->select_value(player.club().strategy_override_team != 0 ? 1 : 0, true);
    return box;
}

// The slider gets the address of the player's own setting with -5 and 5 as its bounds, and no
// event code; that is why the handler below has no case for these rows.
void slider_row(WM_GRID& grid, int32_t row, const char* caption, const char* low, int32_t* field, const char* high) {
    grid.set_cell(0, row, label("PANEL_PROFILE_LABEL", caption));
    grid.set_cell(1, row, label("GRID_ENTRY", low));
    grid.set_cell(2, row, new PANEL_SLIDER(field, -5, 5, 0));
    grid.set_cell(3, row, label("GRID_ENTRY", high));
}

}  // namespace

// Ends in one of three ways: a notice when the user has no rights, two grids with a prompt when no
// player is found, or the full settings.
void TEAM_PAGE::build_player_strategy_tab() {
    const int32_t w = panel_frame->get_centre_width();
    const int32_t h = panel_frame->get_centre_height();
    // This way out comes before the drop area and the two player grids are made, so just
    // strategy_grid is set.
    if (!has_rights()) {
        const int16_t one[1] = {1};
        WM_GRID* grid = framed_table(*panel_frame, 0, 0, w - 1, 40, 1, one, 1, "GRID_BLUE_FILL_LINES");
        grid->set_cell(0, 0, label("GRID_TITLE", "You cannot see the strategy of a team you have no control over!"));
        strategy_grid = grid;
        return;
    }
    // The strip sits at the bottom edge: a holder of 600 puts its top at 374. One lower than the
    // strip starts it at 0, and the strip is then as high as the holder.
    const int32_t top = std::max(h - STRATEGY_STRIP_HEIGHT, 0);
    // The drop area lies under the two grids, over the whole strip.
    player_strategy_area = label("BLANK", "");
    player_strategy_area->move_to(0, top);
    player_strategy_area->resize(w, h - top);
    panel_frame->add_child(player_strategy_area, true);

    // No database, no selection and an id that finds nobody all end in the prompt below.
    PLAYER* player = gs_game_database != nullptr && selected_player_id > 0 ? gs_game_database->get_player(selected_player_id)
                                                                           : nullptr;
    const int16_t weights[4] = {5, 3, 6, 3};
    // The halves leave two pixels between them: at a width of 800 the left grid ends at 398 and
    // the right one starts at 401. The offence fills all twelve rows; the pitching grid has the
    // same number so that the rows line up.
    WM_GRID* offence = framed_table(*panel_frame, 0, top, w / 2 - 2, h - 1, 4, weights, 12, "GRID_BLUE_FILL_LINES");
    WM_GRID* pitching = framed_table(*panel_frame, w / 2 + 1, top, w - 1, h - 1, 4, weights, 12, "GRID_BLUE_FILL_LINES");
    // Kept before the test for a player, so that both members are set for the prompt as well.
    player_offence_grid = offence;
    player_pitching_grid = pitching;
    if (player == nullptr) {
        offence->add_label_row(0, "DRAG & DROP a Player here!", get_style_set("GRID_TITLE_LEFT"));
        pitching->add_label_row(0, "DRAG & DROP a Player here!", get_style_set("GRID_TITLE_LEFT"));
        return;
    }
    const std::string name = player->get_full_name(false).c_str();
    offence->add_label_row(0, ("Offensive Strategy Settings for " + name).c_str(), get_style_set("GRID_TITLE_LEFT"));
    offence->set_cell(0, 1, label("PANEL_PROFILE_LABEL", "Mode"));
    offence->set_cell(1, 1, mode_box(*player));
    slider_row(*offence, 2, "Stealing Bases", "Never", &player->club().strategy_stealing, "Frequently");
    slider_row(*offence, 3, "Base-Running", "Conservative", &player->club().strategy_running, "Aggressive");
    slider_row(*offence, 4, "Hit & Run", "Never", &player->club().strategy_hit_run, "Frequently");
    slider_row(*offence, 5, "Sacrifice Bunt", "Never", &player->club().strategy_sac_bunt, "Frequently");
    slider_row(*offence, 6, "Bunt for Hit", "Never", &player->club().strategy_bunt_for_hit, "Frequently");
    offence->add_label_row(7, "Depth Chart Settings", get_style_set("GRID_TITLE_LEFT"));
    offence->set_cell(0, 8, label("PANEL_PROFILE_LABEL", "Force Start/Use at Position"));
    WM_LIST_BOX* force = choice_box(page_handle_callback, TEAM_EVENT_FORCE_POSITION, 0);
    force->add_item("None", 0, false);
    const bool pitcher = player->position == POSITION_PITCHER;
    // Pitchers choose among codes 11 to 13, everyone else among the positions from catcher to
    // designated hitter. The code doubles as the item's value and the index of its name.
    for (int32_t q = pitcher ? 11 : POSITION_CATCHER; q <= (pitcher ? 13 : POSITION_DESIGNATED_HITTER); ++q)
        force->add_item(force_position_names[q], q, false);
    force->select_value(player->force_start_position, true);
    offence->set_cell(1, 8, force);
    player_force_box = force;
    offence->add_label_row(9, "Pinch Hit Settings", get_style_set("GRID_TITLE_LEFT"));
    // The check box is put into an empty label as its child, and the label fills the cell. The two
    // boxes differ by their event, as both pass the same value.
    auto check_row = [&](int32_t row, const char* caption, int32_t event, uint8_t checked) {
        WM_SCRIPT* holder = label("GRID_ENTRY", "");
        auto* box = new WM_CHECK_BOX(get_style_set("DIALOG_CHECK_BOX"), event, page_handle_callback, 0, 0, caption, 0);
        box->set_checked(checked != 0);
        holder->add_child(box, true);
        offence->set_cell(0, row, holder);
    };
    check_row(10, "Never lift for a Pinch Hitter", TEAM_EVENT_NEVER_PINCH_HIT,
              player->club().strategy_never_pinch_hit);
    check_row(11, "Never use as Pinch Hitter when tired", TEAM_EVENT_NO_PINCH_IF_TIRED,
              player->club().strategy_no_pinch_if_rested);

    pitching->add_label_row(0, ("Pitching Strategy Settings for " + name).c_str(), get_style_set("GRID_TITLE_LEFT"));
    pitching->set_cell(0, 1, label("PANEL_PROFILE_LABEL", "Mode"));
    pitching->set_cell(1, 1, mode_box(*player));
    slider_row(*pitching, 2, "Hook as Starter", "Quick", &player->club().strategy_hook_start, "Slow");
    slider_row(*pitching, 3, "Hook as Reliever", "Quick", &player->club().strategy_hook_relief, "Slow");
    pitching->add_label_row(4, "Pitch Count Limit (0 = No limit)", get_style_set("GRID_TITLE_LEFT"));
    pitching->set_cell(0, 5, label("PANEL_PROFILE_LABEL", "Enter Limit:"));
    // The field starts with the stored number, so a player without a limit shows 0.
    auto* limit =
        new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), TEAM_EVENT_PITCH_COUNT, page_handle_callback, 0,
                         0, 80, 6, std::to_string(player->club().strategy_pitch_count).c_str(), 0);
    limit->notify_changes = 1;
    pitching->set_cell(1, 5, limit);
    player_pitch_count_field = limit;
}

// The player is looked up anew for each event, and without one nothing is changed. Events not
// listed here are ignored, and the result is 0 in every case.
int32_t TEAM_PAGE::handle_player_strategy_event(WM_SCREEN_OBJECT* object, int32_t event) {
    PLAYER* player = gs_game_database != nullptr && selected_player_id > 0 ? gs_game_database->get_player(selected_player_id)
                                                                           : nullptr;
    if (player == nullptr) return 0;
    switch (event) {
    case TEAM_EVENT_PLAYER_MODE:
        // An object of another type yields null from the cast and leaves the setting as it is; the
        // other cases rely on the same test.
        if (auto* box = dynamic_cast<WM_LIST_BOX*>(object))
            player->club().strategy_override_team = box->selected_value == 1 ? 1 : 0;
        break;
    case TEAM_EVENT_FORCE_POSITION:
        // The bounds are those of force_position_names, and they also keep the cast to eight bits
        // from wrapping: -1 becomes 0 and 20 becomes 13.
        if (auto* box = dynamic_cast<WM_LIST_BOX*>(object))
            player->force_start_position = static_cast<uint8_t>(std::clamp<intptr_t>(box->selected_value, 0, 13));
        // Of the events handled here, this alone asks for a refresh.
        request_refresh();
        break;
    case TEAM_EVENT_NEVER_PINCH_HIT:
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(object))
            player->club().strategy_never_pinch_hit = box->is_checked() ? 1 : 0;
        break;
    case TEAM_EVENT_NO_PINCH_IF_TIRED:
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(object))
            player->club().strategy_no_pinch_if_rested = box->is_checked() ? 1 : 0;
        break;
    case TEAM_EVENT_PITCH_COUNT:
        if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(object)) {
            int64_t number = 0;
            // Reads digits up to the first other character: "95x" gives 95, while an empty text or
            // "-5" gives 0, which means no limit. Capping at every step keeps a long row of digits
            // from overflowing; the largest value before a cut is 10000009.
            for (const char* c = field->get_text(); *c >= '0' && *c <= '9'; ++c)
                number = std::min<int64_t>(number * 10 + (*c - '0'), 1000000);
            // The cap of 1000000 makes this narrowing lossless.
            player->club().strategy_pitch_count = static_cast<int32_t>(number);
        }
        break;
    default: break;
    }
    return 0;
}
