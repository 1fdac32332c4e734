// The exhibition game dialog.
#include "dialogs/exhibition_dialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "browser/help_engine.h"
#include "database/database.h"
#include "framework/global_commands.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/team/team_comparators.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "model/world/world_state.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

// Lets the user pick two teams through four dependent lists and plays them at once. A selection
// reaches handle_callback, is stored by handle_code in the matching member and raises
// refresh_pending; the next monitor pass then runs setup, which replaces the grid and fills new
// lists from those members. The members, not the list boxes, hold the choice, so it outlives each
// rebuild. "Play" leads through handle_code to play, which puts a game into the world's schedule
// and hands it to start_game.
constexpr int32_t EXHIBITION_DIALOG_WIDTH = 540;
constexpr int32_t EXHIBITION_DIALOG_HEIGHT = 200;
constexpr uint16_t EVENING = 1900;

// The upper bar's day cell plays a game of today's schedule on the live game screen (command 109).
bool start_on_live_game_screen(SCHEDULED_GAME& game) {
    // An empty-text script on the stack serves as the sender for the length of the call. Only a
    // result of 10 counts as started; any other makes play take the game out of the schedule
    // again.
    WM_SCRIPT sender("", 0, 0, 9, 9, 255, -1, -1, 0xFFFFFFFFu, 0, true, 0);
    constexpr int32_t PLAY_GAME_OF_DAY = 109;
    return dispatch_frame_command(&sender, PLAY_GAME_OF_DAY, game.game_id) == 10;
}

}  // namespace

EXHIBITION_DIALOG::GAME_STARTER EXHIBITION_DIALOG::start_game = start_on_live_game_screen;

// Both sides start in the current league with no team chosen (0), so "Play" is disabled until the
// user has picked two teams.
EXHIBITION_DIALOG::EXHIBITION_DIALOG()
    : DIALOG_BASE(EXHIBITION_DIALOG_WIDTH, EXHIBITION_DIALOG_HEIGHT, "Play Exhibition Game"),
      away_league(gs_current_league_id),
      home_league(gs_current_league_id) {
    if (content_area != nullptr) {
        const int32_t w = content_area->width;
        const int32_t h = std::max(get_skin_constant("DIALOG_DEFAULT_CONTROL_HEIGHT"), 20);
        const int32_t y = content_area->height - h - 8;
        const WM_STYLE_SET& style = get_style_set("DIALOG_BUTTON_NORMAL");
        // The two buttons share the right half of the bottom line. For a content width of 540,
        // "Play" covers 262 to 396 and "Cancel" 405 to 539, which leaves 8 pixels between them.
        play_button = new WM_BUTTON(style, reinterpret_cast<intptr_t>(this), handle_callback, w - 2 * (w / 4) - 8, y,
                                    w - w / 4 - 9, y + h - 1, "Play", nullptr, ID_PLAY, WM_BUTTON_CLICK);
        add_child(play_button, true);
        cancel_button = new WM_BUTTON(style, reinterpret_cast<intptr_t>(this), handle_callback, w - w / 4, y, w - 1,
                                      y + h - 1, "Cancel", nullptr, ID_CANCEL, WM_BUTTON_CLICK);
        add_child(cancel_button, true);
        set_key_buttons(play_button, cancel_button);
    }
    // setup also fails when there is no content area, so skipping the block above ends in this
    // message.
    if (!setup()) error_msgbox("EXHIBITION_DIALOG::EXHIBITION_DIALOG - unable to setup");
}

// Can be run repeatedly: the buttons stay and only the grid is replaced. It returns false before
// changing anything when the content area or the world is absent.
bool EXHIBITION_DIALOG::setup() {
    if (content_area == nullptr || gs_game_database == nullptr || gs_game_database->world == nullptr) return false;
    // Two different teams: a team playing itself is no game.
    const bool playable = away_league != 0 && home_league != 0 && away_team != 0 && home_team != 0 &&
                          away_team != home_team;
    if (play_button != nullptr) {
        play_button->set_enabled(playable);
        if (play_button->visible != 0) play_button->show();
    }
    if (grid != nullptr) {
        // The entries of lists belong to the old grid until make_list overwrites them; the loop
        // below covers all four codes, so none is left pointing there.
        remove_child(grid, true, true);
        grid = nullptr;
    }
    // Four rows of two equal columns, a pixel apart, in a grid 80 pixels high.
    constexpr int32_t GRID_HEIGHT = 80;
    // Three one-pixel gaps come off before dividing: (80 - 3) / 4 gives rows of 19 pixels, and 4 *
    // 19 + 3 = 79 fits the grid.
    const int32_t h = (GRID_HEIGHT - 3) / 4;
    const int16_t weights[2] = {1, 1};
    grid = new WM_GRID(0, 0, content_area->width - 1, GRID_HEIGHT - 1, h, 2, weights, get_style_set("DIALOG_LIST_GRID"),
                       get_style_set("DIALOG_LIST_SCROLLBAR"), nullptr, 0);
    grid->set_cell(0, 0, new WM_SCRIPT(get_style_set("DIALOG_LABEL"), 0, 0, -1, -1, "Select Away Team"));
    grid->set_cell(0, 2, new WM_SCRIPT(get_style_set("DIALOG_LABEL"), 0, 0, -1, -1, "Select Home Team"));
    const WORLD& world = *gs_game_database->world;
    // The code has two uses: it indexes lists and comes back through handle_callback. The four
    // list ids must therefore stay 0 to 3.
    const auto make_list = [&](int32_t column, int32_t row, int32_t code) {
        grid->set_cell(column, row, nullptr);
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        grid->get_cell_position(column, row, x1, y1, x2, y2);
        auto* list = new WM_LIST_BOX(get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                                     get_style_set("DIALOG_LIST_BOX_READOUT"),
                                     &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), x1, y1, std::max(x1, x2),
                                     std::max(y1, y2), handle_callback, reinterpret_cast<intptr_t>(this), code);
        grid->set_cell(column, row, list);
        lists[code] = list;
        return list;
    };
    // Side 0 (away) fills row 1 and side 1 (home) row 3, below their labels: leagues in column 0,
    // the teams of the chosen league in column 1.
    for (const int32_t side : {0, 1}) {
        const int32_t league_id = side == 0 ? away_league : home_league;
        WM_LIST_BOX* leagues = make_list(0, 1 + 2 * side, side == 0 ? ID_AWAY_LEAGUE : ID_HOME_LEAGUE);
        leagues->add_item("No League Selected", 0, false);
        for (int32_t i = 0; i < world.leagues.get_count(); ++i) {
            const auto* league = world.leagues.get_as<LEAGUE>(i);
            if (league == nullptr || league->deleted != 0) continue;
            const std::string text = std::string(league->name.c_str()) + " (" +
                                     get_league_level_string(league->league_level, false).c_str() + ")";
            leagues->add_item(text.c_str(), league->league_id, false);
        }
        leagues->select_value(league_id, true);
        WM_LIST_BOX* teams = make_list(1, 1 + 2 * side, side == 0 ? ID_AWAY_TEAM : ID_HOME_TEAM);
        teams->add_item("No Team Selected", 0, false);
        const LEAGUE* league = gs_game_database->get_league(league_id);
        // Without a league the list keeps just its "No Team Selected" item.
        if (league != nullptr) {
            PTRARRAY found(32, 0);
            league->get_teams(found);
            std::vector<const TEAM*> sorted;
            for (int32_t i = 0; i < found.get_count(); ++i)
                if (const auto* team = found.get_as<TEAM>(i)) sorted.push_back(team);
            std::stable_sort(sorted.begin(), sorted.end(),
                             [](const TEAM* a, const TEAM* b) { return compare_teams_by_name(a, b, 1) < 0; });
            for (const TEAM* team : sorted) {
                // Only the home list leaves out the other side's team. The away list still offers
                // the home team; picking it makes both ids equal, and the test at the top of setup
                // disables "Play".
                if (side == 1 && team->team_id == away_team) continue;
                const std::string text = std::string(team->name.c_str()) + " " + team->nickname.c_str();
                teams->add_item(text.c_str(), team->team_id, false);
            }
        }
        teams->select_value(side == 0 ? away_team : home_team, true);
    }
    add_child(grid, true);
    return true;
}

// Expects two different teams to be chosen, which setup ensures by enabling the button only then.
int32_t EXHIBITION_DIALOG::play() {
    if (!world_is_loaded()) return 4;
    WORLD& world = *gs_game_database->world;
    const LEAGUE* league = gs_game_database->get_league(home_league);
    const TEAM* home = gs_game_database->get_team(home_team);
    auto* game = new SCHEDULED_GAME;
    // The game is filed under the home team's league, also when the away team comes from another
    // one.
    game->league_id = home_league;
    game->home_team = home_team;
    game->away_team = away_team;
    game->day = static_cast<uint8_t>(world.current_date.day);
    game->month = static_cast<uint8_t>(world.current_date.month);
    game->year = static_cast<uint16_t>(world.current_date.year);
    game->time = EVENING;
    game->game_type = GT_EXHIBITION;
    game->result_byte_a = 1;
    game->result_byte_b = 1;
    // The home team's sub-league decides about the designated hitter; if the league or the team is
    // not found, the game is played without one.
    game->dh = league != nullptr && home != nullptr && league->sub_league_uses_dh(home->sub_league_id) ? 1 : 0;
    // Appended at the end of the schedule, so that a start that fails can take it away again.
    int32_t search_from = world.scheduled_games.get_count();
    if (!add_scheduled_game(world.scheduled_games, game, search_from)) return 4;
    // Ids run one ahead of the index: the game with id 1201 sits in slot 1200.
    const int32_t slot = game->game_id - 1;
    if (!start_game(*game)) {
        world.scheduled_games.remove_at(slot);
        return 4;
    }
    // This dialog is among those closed, so no member is touched afterwards.
    wm_close_all_dialogs();
    return 11;
}

int32_t EXHIBITION_DIALOG::handle_code(int32_t code, int32_t value) {
    switch (code) {
    case ID_AWAY_LEAGUE: away_league = value; break;
    case ID_HOME_LEAGUE: home_league = value; break;
    case ID_AWAY_TEAM: away_team = value; break;
    case ID_HOME_TEAM: home_team = value; break;
    case ID_CANCEL: return 4;
    case ID_PLAY: return play();
    default: return 0;
    }
    // The rebuild waits for monitor because setup removes the very list box whose callback is
    // still running here. Cancel and Play return earlier and cause no rebuild.
    refresh_pending = true;
    return 0;
}

int32_t EXHIBITION_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code) {
    auto* self = reinterpret_cast<EXHIBITION_DIALOG*>(dialog);
    if (widget == nullptr || self == nullptr) {
        error_msgbox("EXHIBITION_DIALOG::handle_callback - invalid object");
        return 0;
    }
    // The buttons send no value; their codes ignore the 0.
    int32_t value = 0;
    if (auto* list = dynamic_cast<WM_LIST_BOX*>(widget)) value = static_cast<int32_t>(list->selected_value);
    return self->handle_code(static_cast<int32_t>(code), value);
}

int32_t EXHIBITION_DIALOG::monitor() {
    if (refresh_pending) {
        // Cleared first, so several selections made before this pass cost one rebuild.
        refresh_pending = false;
        setup();
    }
    if (input_state.last_key == VK_F1) {
        // The key is used up here, otherwise the next pass would open the help again.
        input_state.last_key = -1;
        open_help_for(nullptr, 1027);
        return 0;
    }
    return DIALOG_BASE::monitor();
}

EXHIBITION_DIALOG* open_exhibition_dialog() {
    if (!world_is_loaded()) return nullptr;
    auto* dialog = new EXHIBITION_DIALOG();
    if (WM_SCREEN_AREA* area = wm_area(WM_AREA_UPPER)) area->add_top_level_object(dialog, false);
    dialog->show();
    return dialog;
}

void install_exhibition_dialog() {
    set_frame_dialog_opener(98, [] { open_exhibition_dialog(); });
}
