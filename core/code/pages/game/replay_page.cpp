// The replay viewer: its tabs, its panels, its events and the per-frame playing of an entry.
#include "pages/game/replay_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "browser/help_engine.h"
#include "browser/report_page_writer.h"
#include "database/database.h"
#include "framework/dialog_base.h"
#include "framework/grid_rows.h"
#include "framework/local_user.h"
#include "framework/panel_frame.h"
#include "framework/screen_frame.h"
#include "framework/text_box.h"
#include "mytools/file_name_texts.h"
#include "mytools/random_draws.h"
#include "mytools/ui_services.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/park.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_texts.h"
#include "pages/game/field_cards.h"
#include "pages/game/game_page.h"
#include "pages/game/game_screen_rules.h"
#include "simulation/presentation/game_sound.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"
#include "zirk/input_keys.h"
#include "zirk/image.h"
#include "zirk/input_state.h"
#include "zirk/platform_clock.h"

// Plays a stored game back one entry at a time. The page owns the replay, and its entry pointer
// looks into it, so set_entry() keeps index and pointer together. create() builds the shown tab
// from the current entry, handle() turns buttons and lists into state changes and result codes,
// and monitor() runs each frame. A play goes from idle to play_in_progress, which tells the lines
// on a timer, then to waiting_for_continue, which ends with the next entry and a rebuild. The
// replay saving helpers and the openers at the end are free functions, so other pages can use them
// too.
const char* const REPLAY_EMPTY_TEXT = "This replay holds no plays.";

namespace {

// The page on screen. The drag call-back gets no page pointer, so it finds the page here. The
// constructor sets it and the destructor clears it.
REPLAY_PAGE* shown_page = nullptr;

// The draws of the replay's presentation (the ball's pace) come from a generator of its own.
int32_t half_away(double value) { return static_cast<int32_t>(std::lround(value)); }

// A marker's name dropped on the replay's field: the park's point of that marker moves by the drag.
int32_t replay_marker_drop(WM_BUTTON* name, WM_SCREEN_OBJECT*, int32_t x, int32_t y, int32_t event, intptr_t code,
                           intptr_t) {
    // The page can be gone while a call-back still arrives, so null is checked before use.
    REPLAY_PAGE* page = shown_page;
    if (event != 4 || page == nullptr) return 0;
    // The drop point plus the drag offset is where the name's corner would now stand; less its old
    // position, that gives the shift. With the name at x 100, an offset of -5 and a drop at 130,
    // the marker moves 25 pixels. The raw drop point goes along too, for the test that it lies on
    // the field.
    page->move_marker_point(static_cast<int32_t>(code), x + name->drag_offset_x - name->x,
                            y + name->drag_offset_y - name->y, x, y);
    return 0;
}

}  // namespace

// --- Rules ---------------------------------------------------------------------------------------------------

size_t replay_step_target(const GAME_REPLAY& replay, size_t index, int32_t step, int32_t inning) {
    // Finds the entry a button leads to, without changing anything. The result is a valid index
    // whenever the replay has entries; for an empty replay it is 0, which set_entry() turns into a
    // null entry.
    const size_t count = replay.entries.size();
    if (count == 0) return 0;
    // A jump looks from the first entry on, so "1st" goes to the game's first pitch.
    if (step == REPLAY_STEP_JUMP) {
        // The test is "at least", not "equal", so an inning without an entry leads to the next
        // later one. With entries in innings 1, 1, 2 and 4, a jump to 3 gives index 3, and a jump
        // to 9 finds none and gives the last entry, also 3.
        for (size_t next = 0; next < count; ++next) {
            if (replay.entries[next]->inning >= inning) return next;
        }
        return count - 1;
    }
    // An index past the end is pulled back to the last entry, so the comparison below always has
    // an entry to start from.
    index = std::min(index, count - 1);
    const GAME_REPLAY_ENTRY& from = *replay.entries[index];
    // The search starts after the current entry and compares with it, so it stops at the first
    // entry of the next half or inning. From the top of the 3rd, a half-inning step stops at the
    // first entry where the other side bats, while an inning step passes over the bottom half as
    // well.
    for (size_t next = index + 1; next < count; ++next) {
        const GAME_REPLAY_ENTRY& at = *replay.entries[next];
        const bool stop = step == REPLAY_STEP_HALF_INNING ? at.batting_side != from.batting_side
                                                          : at.inning != from.inning;
        if (stop) return next;
    }
    // No later half or inning exists, so the step ends on the game's last entry.
    return count - 1;
}

// Returns the whole file, or an empty string when it is missing, does not open or holds nothing;
// the caller cannot tell these cases apart. It is read in binary, so the line ends stay as they
// are in the file.
std::string read_box_score_text(const FOLDER& folder, const char* name) {
    std::string text;
    if (!folder.file_exists(name)) return text;
    FILE* file = folder.open_file(name, "rb");
    if (file == nullptr) return text;
    char chunk[4096];
    size_t read = 0;
    while ((read = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, read);
    std::fclose(file);
    return text;
}

// --- The page ------------------------------------------------------------------------------------------------

REPLAY_PAGE* shown_replay_page() { return shown_page; }

// The page takes over the replay and registers itself with the game area, which is why callers
// create it with a bare new and keep no pointer. With a null replay it is still registered, but
// create(), handle() and monitor() all check for that and build or play nothing.
REPLAY_PAGE::REPLAY_PAGE(size_t start_entry, std::unique_ptr<GAME_REPLAY> owned, int32_t shown_tab)
    : WM_PAGE_BASE(0, WM_AREA_GAME), replay(std::move(owned)), tab(shown_tab), entry_index(start_entry) {
    wm_register_page(WM_AREA_GAME, page_create_callback, page_delete_callback, static_cast<WM_PAGE_BASE*>(this),
                     page_monitor_callback, false, 0, nullptr);
    shown_page = this;
    if (replay == nullptr) return;
    // The entry is a plain pointer into the replay's own list and is valid just as long as the
    // replay lives. A start index past the end, as in a replay without entries, gives null.
    entry = entry_index < replay->entries.size() ? replay->entries[entry_index].get() : nullptr;
    crowd_volume = replay->crowd_volume;
    // Current records are used only while both clubs still exist under the names the replay keeps.
    if (gs_game_database != nullptr) {
        // The names are compared as well as the ids, so a club that was renamed, or another club
        // under the same id, does not lend its players and colours to an old game. The std::string
        // on the left makes this a comparison of text, not of pointers.
        TEAM* away = gs_game_database->get_team(replay->away_team_id);
        TEAM* home = gs_game_database->get_team(replay->home_team_id);
        teams_known = away != nullptr && home != nullptr &&
                      std::string(get_full_name(*away, true).c_str()) == replay->away_name.c_str() &&
                      std::string(get_full_name(*home, true).c_str()) == replay->home_name.c_str();
        // Teams and the replay's own park are taken together or not at all. Code further down
        // relies on teams_known meaning that both team pointers are set.
        if (teams_known) {
            teams[0] = away;
            teams[1] = home;
            park = gs_game_database->get_park(replay->park_id);
        }
        // Park 1 stands in when the clubs are not known or the replay's park is not found, so the
        // markers still have coordinates to stand on.
        if (park == nullptr) park = gs_game_database->get_park(1);
        if (park != nullptr) park->load_picture(false);
    }
}

REPLAY_PAGE::~REPLAY_PAGE() {
    // A change of tab creates the next page while this one still exists, and that page has already
    // put itself here. Clearing without the check would lose the new page.
    if (shown_page == this) shown_page = nullptr;
    local_user().replay_active = 0;
}

// Changes the index and the pointer together and goes back to the board before the play. It
// rebuilds nothing itself; callers ask for a new build of the area afterwards.
void REPLAY_PAGE::set_entry(size_t index) {
    entry_index = index;
    play_result_shown = false;
    entry = replay != nullptr && index < replay->entries.size() ? replay->entries[index].get() : nullptr;
}

// Shows a box over the page and keeps its text in last_message. While a top-level window is
// visible, monitor() returns early, so the telling of a play stands still behind the box.
void REPLAY_PAGE::message(const char* title, const std::string& text, bool error) {
    last_message = text;
    auto* box = new MESSAGE_BOX(skin_holder(), title, text.c_str(), BUTTON_CHOICE{"Help", 30000075, 0, BUTTON_HELP},
                                BUTTON_CHOICE{"OK", PAGE_EVENT_OK, 0, BUTTON_ACKNOWLEDGE}, page_handle_callback);
    (void)error;
    add_top_level_object(box, false);
    box->show();
}

// --- Building ------------------------------------------------------------------------------------------------

void REPLAY_PAGE::create(WM_SYSTEM*) {
    // create() runs again at each rebuild, so every pointer to an object of the last build is
    // dropped first. The update methods test these for null, and the tabs that do not make an
    // object leave it null.
    frame = nullptr;
    box_score_panel = nullptr;
    inning_label = lineup_title = matchup_box = field_view = marker_layer = ball_label = pbp_box = empty_notice = nullptr;
    std::fill(std::begin(team_cells), std::end(team_cells), nullptr);
    for (auto& side : inning_cells) std::fill(std::begin(side), std::end(side), nullptr);
    for (auto& side : total_cells) std::fill(std::begin(side), std::end(side), nullptr);
    std::fill(std::begin(count_cells), std::end(count_cells), nullptr);
    std::fill(std::begin(lineup_rows), std::end(lineup_rows), nullptr);
    std::fill(std::begin(jump_buttons), std::end(jump_buttons), nullptr);
    cards.clear();
    name_tags.clear();
    pbp_grid = nullptr;
    controls_box = nullptr;
    continue_button = at_bat_button = half_inning_button = inning_button = leave_button = continue_hint = nullptr;
    save_dialog = nullptr;
    options_grid = nullptr;
    typed_delay = nullptr;
    // The ball's label is made anew and its flight does not go on over a rebuild. The telling
    // state (play_in_progress, pbp_line_index, shown_lines) is left alone on purpose of the
    // rebuild that starts a play.
    ball_flying = false;
    // After leave() there is no replay left; the page then stays empty, with all its pointers
    // null.
    if (replay == nullptr) return;
    LOCAL_USER& user = local_user();
    user.replay_active = 1;
    user.last_game_mode = tab;
    // Until the area reports a size, the layout is made for 1024 by 768, so the widths worked out
    // below stay positive.
    const int32_t w = get_width() > 0 ? get_width() : 1024;
    const int32_t h = get_height() > 0 ? get_height() : 768;
    // The tabs are static so that the array outlives this call, as the frame is handed its
    // address.
    static PANEL_FRAME_TAB tabs[3];
    init_panel_frame_tab(tabs[0], "VIZ Broadcast Replay", false, REPLAY_TAB_BROADCAST);
    init_panel_frame_tab(tabs[1], "Options", false, REPLAY_TAB_OPTIONS);
    init_panel_frame_tab(tabs[2], "Final Box Scores", false, REPLAY_TAB_BOX_SCORE);
    frame = new PANEL_FRAME(skin_holder(), 4, 2, w - 3, h - 36, nullptr, tabs, 3, tab, 0, "GAME", page_handle_callback,
                            0);
    add_child(frame, true);
    frame->hide_title_objects();
    auto* save_button = new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), RS_SAVE, page_handle_callback, 0, 0, -1, -1,
                                      "Save Replay as...", nullptr, 0, WM_BUTTON_CLICK);
    frame->add_title_object(save_button);
    if (tab == REPLAY_TAB_BROADCAST) {
        auto* pause = new WM_CHECK_BOX(get_style_set("GAME_CHECK_BOX"), GS_PAUSE, page_handle_callback, 0, 0,
                                       "Pause after each play", 0);
        // The box starts from the user's setting, which GS_PAUSE in handle() writes back, so the
        // choice survives rebuilds and changes of tab.
        pause->set_checked(user.live_game_pauses != 0);
        frame->add_title_object(pause);
        pause->show();
    }
    frame->arrange_title_objects();
    frame->set_title_text(replay->title.c_str());
    add_child(new WM_SCRIPT(get_style_set("INFO_BAR_FRAME"), 0, h - 32, w - 1, h - 1, ""), true);
    WM_SCREEN_OBJECT& holder = *frame->centre_holder;
    const int32_t cw = frame->get_centre_width();
    const int32_t ch = frame->get_centre_height();
    if (tab == REPLAY_TAB_OPTIONS) {
        create_options_panel(holder, cw, ch);
    } else if (tab == REPLAY_TAB_BOX_SCORE) {
        create_box_score(holder, cw);
    } else if (entry == nullptr) {
        // A replay without entries is a valid file: it has nothing to show here, but its other tabs and the
        // way out work.
        empty_notice = add_game_label(holder, "DEFAULT", 8, 8, cw - 8, 28, REPLAY_EMPTY_TEXT);
        create_replay_controls(holder, ch);
    } else {
        // The order matters here. The controls are laid out from field_width and field_height,
        // which create_field_view() works out, and the last two calls show and fill the buttons
        // and cells that the builders before them made.
        create_scoreboard_panel(holder);
        create_matchup_panel(holder, ch);
        create_field_view(holder, cw, ch);
        create_replay_controls(holder, ch);
        update_advance_controls(false);
        update_scoreboard();
    }
    // Runs for each tab, so the crowd is heard on the options and the box score too.
    start_crowd();
}

// Builds the empty board and the lineup box; update_scoreboard() writes the figures and names into
// the cells kept here. The position codes and the batter's style are set from the entry during the
// build, which suffices because each change of entry builds the area again.
void REPLAY_PAGE::create_scoreboard_panel(WM_SCREEN_OBJECT& holder) {
    auto* box = add_game_label(holder, "GREY_BACKGROUND", 0, 0, 351, 106, "");
    auto* board = add_game_label(*box, "BLACK_BACKGROUND", 1, 1, 350, 105, "");
    inning_label = add_game_label(*board, "VERDANA_YELLOW", 2, 2, 46, 22, "");
    // The headings use the same first column as update_scoreboard(). Both must take it from
    // first_inning_column() of the entry's inning, or the runs would stand under the wrong inning.
    const int32_t first = first_inning_column(entry->inning);
    for (int32_t column = 0; column < 9; ++column)
        add_game_label(*board, "VERDANA_WHITE", 50 + column * 20, 2, 67 + column * 20, 22, std::to_string(first + column));
    // The totals start right of the nine inning columns of 20 pixels each: 50 + 9 * 20 = 230, so
    // "R" stands from 256 on.
    const int32_t x = 50 + 9 * 20;
    add_game_label(*board, "VERDANA_WHITE", x + 26, 2, x + 54, 22, "R");
    add_game_label(*board, "VERDANA_WHITE", x + 56, 2, x + 84, 22, "H");
    add_game_label(*board, "VERDANA_WHITE", x + 86, 2, x + 114, 22, "E");
    // A cell of the board: its figures in the digits' style, as high as the cell.
    const auto digits_cell = [&](int32_t x1, int32_t y1, int32_t x2, const std::string& text, uint32_t alignment) {
        WM_SCRIPT& cell = *add_game_label(*board, "DISPLAY_CELL", x1, y1, x2, y1 + 20, "");
        WM_SCRIPT* figures = add_game_label(cell, "YELLOW_DIGIT_BIG", 1, 0, cell.width - 2, 20, text);
        // The style's own left and right flags are cleared first, so the alignment passed in alone
        // decides: the totals are set to the right, the other cells get neither flag.
        figures->label_flags = (figures->label_flags & ~(WM_LABEL_LEFT | WM_LABEL_RIGHT)) | alignment;
        fit_font_to_height(*figures, figures->height);
        return figures;
    };
    // Side 0 is the away team and side 1 the home team, in the board as in the entry's
    // batting_side. Their rows stand at y 24 and 46.
    for (int32_t side = 0; side < 2; ++side) {
        const int32_t y = 24 + side * 22;
        team_cells[side] = digits_cell(2, y, 46, side == 0 ? replay->away_abbr.c_str() : replay->home_abbr.c_str(), 0);
        // An abbreviation wider than its cell takes a smaller font, not a cut.
        fit_font_to_box(*team_cells[side], team_cells[side]->width, team_cells[side]->height);
        for (int32_t column = 0; column < 9; ++column)
            inning_cells[side][column] = digits_cell(50 + column * 20, y, 67 + column * 20, "", 0);
        for (int32_t total = 0; total < 3; ++total)
            total_cells[side][total] = digits_cell(x + 26 + total * 30, y, x + 53 + total * 30, "", WM_LABEL_RIGHT);
    }
    // The count: each caption up to its cell.
    static const char* const captions[] = {"Balls", "Strikes", "Outs"};
    static const int32_t caption_x[] = {4, 84, 184};
    static const int32_t cell_x[] = {49, 149, 229};
    for (int32_t i = 0; i < 3; ++i) {
        add_game_label(*board, "VERDANA_WHITE_BIG", caption_x[i], 79, cell_x[i] - 2, 99, captions[i]);
        count_cells[i] = add_game_label(*board, "DISPLAY_CELL", cell_x[i], 79, cell_x[i] + 18, 99, "");
    }
    add_game_label(*board, "VERDANA_WHITE_BIG", 269, 79, 302, 99, "LP");
    add_game_label(*board, "DISPLAY_CELL", 304, 79, 346, 99, "");
    // The board's cells show their figures in the digits' yellow on the black board.
    const uint32_t digits = get_style_set("YELLOW_DIGIT_BIG").fg_colour;
    for (int32_t side = 0; side < 2; ++side) {
        for (WM_SCRIPT* cell : inning_cells[side]) cell->set_text_colour(digits);
        for (WM_SCRIPT* cell : total_cells[side]) cell->set_text_colour(digits);
    }
    for (WM_SCRIPT* cell : count_cells) cell->set_text_colour(digits);
    auto* lineup = add_game_label(holder, "GREY_BACKGROUND", 0, 106, 351, 317, "");
    auto* inner = add_game_label(*lineup, "WHITE_BACKGROUND", 1, 1, 350, 210, "");
    lineup_title = add_game_label(*inner, "VERDANA_YELLOW_BIG_BOLD", 2, 4, 348, 20, "");
    add_game_label(*inner, "VERDANA_BLACK", 0, 26, 160, 44, "Player");
    add_game_label(*inner, "VERDANA_BLACK", 162, 26, 188, 44, "Pos");
    // Nine rows of 18 pixels from y 46 on: the last starts at 190 and ends at 206, within the
    // inner box of 210.
    for (int32_t slot = 0; slot < 9; ++slot) {
        const int32_t y = 46 + slot * 18;
        lineup_rows[slot] = add_game_label(*inner, slot == entry->batter_slot ? "VERDANA_YELLOW_BIG_BOLD" : "VERDANA_BLACK_BIG_BOLD",
                                  2, y, 162, y + 16, "");
        // The rows' font is 14 pixels, to fit their 16.
        lineup_rows[slot]->font_x_sz = 14;
        lineup_rows[slot]->font_y_sz = 14;
        add_game_label(*inner, "VERDANA_BLACK", 164, y, 190, y + 16,
              get_lineup_position_code(entry->lineup_positions[static_cast<size_t>(slot)]).c_str());
    }
}

// Fills the cells from the board before or after the play, whichever shown_board() gives. It
// creates nothing, so it can be called again when a play has been told. On a tab without a
// scoreboard inning_label is null and it returns at once.
void REPLAY_PAGE::update_scoreboard() {
    if (entry == nullptr || inning_label == nullptr) return;
    inning_label->set_text(((entry->batting_side == 0 ? "Top " : "Btm ") + std::to_string(entry->inning)).c_str());
    const GAME_REPLAY_BOARD board = shown_board();
    const int32_t counts[3] = {board.balls, board.strikes, board.outs};
    for (int32_t i = 0; i < 3; ++i) count_cells[i]->set_text(std::to_string(counts[i]).c_str());
    const int32_t first = first_inning_column(entry->inning);
    const uint32_t digits = get_style_set("YELLOW_DIGIT_BIG").fg_colour;
    const uint32_t bright = get_style_set("BRIGHT_YELLOW_DIGIT_BIG").fg_colour;
    for (int32_t side = 0; side < 2; ++side) {
        // The side at bat in the bright digits.
        if (team_cells[side] != nullptr) team_cells[side]->set_text_colour(side == entry->batting_side ? bright : digits);
        for (int32_t column = 0; column < 9; ++column) {
            // The column's inning counts from the same first inning as the headings; with a first
            // inning of 3, column 2 shows the 5th.
            const int32_t inning = first + column;
            std::string cell;
            // The line score keeps REPLAY_INNINGS innings a side: later columns stay empty.
            const int32_t runs = inning >= 1 && inning <= REPLAY_INNINGS
                                     ? board.inning_runs[static_cast<size_t>(side)][static_cast<size_t>(inning - 1)]
                                     : -1;
            // Innings before the current one show their runs, zeros included. A negative value
            // marks a cell with no figure and leaves it blank.
            if (runs >= 0 && inning < entry->inning) cell = std::to_string(runs);
            if (runs >= 0 && inning == entry->inning) {
                // In the current inning a zero appears just for a half that is over. In the bottom
                // of the 5th the away side has batted, so its 0 is shown, while the home side
                // stays blank until its first run. In the top of the 5th the home cell is blank
                // and the away cell waits for a run.
                const bool batted = side == 0 && entry->batting_side == 1;
                const bool at_bat = side == entry->batting_side;
                if (batted || (at_bat && runs > 0)) cell = std::to_string(runs);
            }
            inning_cells[side][column]->set_text(cell.c_str());
            // The one cell of the half being played is bright; the colour is set on the others
            // too, so a cell that was bright before does not stay so.
            inning_cells[side][column]->set_text_colour(inning == entry->inning && side == entry->batting_side ? bright : digits);
        }
        const int32_t totals[3] = {board.runs[static_cast<size_t>(side)], board.hits[static_cast<size_t>(side)],
                                   board.errors[static_cast<size_t>(side)]};
        for (int32_t i = 0; i < 3; ++i) total_cells[side][i]->set_text(std::to_string(totals[i]).c_str());
    }
    const std::string batting_name = entry->batting_side == 0 ? replay->away_name.c_str() : replay->home_name.c_str();
    lineup_title->set_text((batting_name + " Lineup").c_str());
    for (int32_t slot = 0; slot < 9; ++slot) {
        // The name stored in the replay is the fallback. While the clubs are known, a player still
        // in the database is shown under his current short name; one no longer there keeps the
        // stored name.
        std::string name = entry->lineup_names[static_cast<size_t>(slot)].c_str();
        if (teams_known && gs_game_database != nullptr)
            if (const PLAYER* player = gs_game_database->get_player(entry->lineup_ids[static_cast<size_t>(slot)]))
                name = player->get_short_name(false).c_str();
        lineup_rows[slot]->set_text((std::to_string(slot + 1) + " " + name).c_str());
        // The batter's slot in the yellow, the others dark on the white box.
        lineup_rows[slot]->set_text_colour(
            get_style_set(slot == entry->batter_slot ? "VERDANA_YELLOW_BIG_BOLD" : "VERDANA_BLACK_BIG_BOLD").fg_colour);
    }
}

void REPLAY_PAGE::create_matchup_panel(WM_SCREEN_OBJECT& holder, int32_t height) {
    // The replay keeps no ratings: the panel names the pitcher and the batter while their clubs exist.
    if (!teams_known || gs_game_database == nullptr) return;
    // Index 1 of the fielders is the pitcher, since the fielders are numbered by position with 0
    // left out.
    const PLAYER* pitcher = gs_game_database->get_player(entry->fielder_ids[1]);
    // Held to 8 so that a slot outside the nine of the lineup cannot read past the array.
    const size_t slot = std::min<size_t>(entry->batter_slot, 8);
    const PLAYER* batter = gs_game_database->get_player(entry->lineup_ids[slot]);
    // The bottom edge is kept below the top even when the holder is too low for the panel, so the
    // box never turns inside out.
    auto* box = add_game_label(holder, "GREY_BACKGROUND", 0, 315, 351, std::max(height - 1, 316), "");
    matchup_box = add_game_label(*box, "BLACK_BACKGROUND", 1, 1, 350, std::max(height - 317, 2), "");
    if (pitcher != nullptr)
        add_game_label(*matchup_box, "WHITE_BACKGROUND", 0, 0, 350, 18,
              std::string("Pitching: ") + pitcher_hand_text(pitcher->throws) + " " +
                  pitcher->get_full_name(false).c_str());
    if (batter != nullptr)
        add_game_label(*matchup_box, "WHITE_BACKGROUND", 0, 158, 350, 176,
              std::string("At Bat: ") + batter->get_full_name(false).c_str());
    // Their pictures, 90 by 135: the pitcher's at the left, the batter's at the right.
    const auto picture = [&](const PLAYER* player, int32_t x) {
        const IMAGE* photo = player != nullptr ? photo_of(*player, -1) : nullptr;
        if (photo == nullptr) return;
        auto* shown = new WM_IMAGE(0, nullptr, 135, x, 19, 90, 0, 0);
        // The picture is copied before it is scaled, because photo_of() hands out the same cached
        // image again at later builds.
        shown->image.copy_from(*photo);
        shown->image.scale_to_size(90, 135);
        matchup_box->add_child(shown, true);
    };
    picture(pitcher, 0);
    picture(batter, 259);
}

// Loads a photo once for each player and top value and keeps it for the life of the page. A failed
// load is kept as well, so a player without a picture costs one attempt and not one at each
// rebuild. The page owns the image; callers must not delete it.
const IMAGE* REPLAY_PAGE::photo_of(const PLAYER& player, int32_t top) {
    auto [found, added] = photos_.try_emplace({player.id, top});
    if (added) found->second = load_card_photo(player, top);
    return found->second.get();
}

// Sizes and builds the field. The left column takes 357 pixels and the strip below 122, and the
// rest holds the largest 4 by 3 field. It also sets the scale used by the markers and the ball, so
// it must run before either is placed.
void REPLAY_PAGE::create_field_view(WM_SCREEN_OBJECT& holder, int32_t width_available, int32_t height_available) {
    int32_t width = std::max(width_available - 357, 64);
    int32_t height = std::max(height_available - 122, 48);
    // The tighter side decides. With 1000 by 700 available the first sizes are 643 and 578; a
    // height of 578 would need a width of 771, so the height falls to 482. With 1500 by 700 the
    // width of 1143 is more than enough and shrinks to 771.
    if (width < half_away(height * 4.0 / 3.0)) {
        height = half_away(width * 3.0 / 4.0);
    } else {
        width = half_away(height * 4.0 / 3.0);
    }
    field_width = width;
    field_height = height;
    // The park's points and the ball's path are given on a field of 640 by 480. At 800 by 600 both
    // scales are 1.25, so a point at x 320 is drawn at 400.
    field_scale_x = width / 640.0;
    field_scale_y = height / 480.0;
    field_view = add_game_label(holder, "GREY_BACKGROUND", 355, 0, width + 357, height + 2, "");
    add_game_label(*field_view, "WHITE_BACKGROUND", 0, 0, width + 2, 73, "");
    add_park_picture(*field_view, park, width, height);
    const LOCAL_USER& user = local_user();
    if (user.show_field_header) {
        // The clubs, with their logos, while they are the replay's; else the names the replay keeps.
        FIELD_HEADER_SIDE sides[2];
        // Each side starts with the texts of the replay and is replaced as a whole when its club
        // is known, so a header never mixes stored and current names for one club.
        for (int32_t side = 0; side < 2; ++side) {
            sides[side].name = side == 0 ? replay->away_abbr.c_str() : replay->home_abbr.c_str();
            sides[side].nickname = side == 0 ? replay->away_name.c_str() : replay->home_name.c_str();
            if (teams[side] != nullptr)
                sides[side] = {teams[side], teams[side]->name.c_str(), teams[side]->nickname.c_str(), ""};
        }
        add_field_header(*field_view, width, sides, "VIZ Replay");
    }
    // The players' cards and name tags stand on a clear layer of their own under the ball, refilled when the play
    // has been told.
    marker_layer = add_game_label(*field_view, "PLAYER_CELL", 0, 0, width + 2, height + 2, "");
    place_markers();
    // Made after the marker layer, so the ball is drawn over the cards, also when place_markers()
    // fills that layer again.
    ball_label = add_ball_label(*field_view);
}

// The one place that decides between the board before the play and the one after it. The
// scoreboard and the markers both ask here, so runs, outs and runners change together.
GAME_REPLAY_BOARD REPLAY_PAGE::shown_board() const {
    if (entry == nullptr) return GAME_REPLAY_BOARD{};
    return play_result_shown ? entry->after : board_before(*entry);
}

// Fills the marker layer from the shown board, at the build and again once the play has been told.
// Cards start visible and name tags hidden; monitor() swaps the two while a play runs with the
// ball animation on.
void REPLAY_PAGE::place_markers() {
    // Both lists point at children of the layer, so they are emptied before those children are
    // deleted.
    cards.clear();
    name_tags.clear();
    if (marker_layer == nullptr || entry == nullptr) return;
    marker_layer->delete_children(false, true);
    const GAME_REPLAY_BOARD board = shown_board();
    // The players: a card for each and a name tag shown while the play runs.
    const PARK_COORDINATES* points = park != nullptr ? &park->day : nullptr;
    // Any side but 0 counts as the home side, which keeps the index within the two teams.
    const TEAM* batting_team = teams_known ? teams[entry->batting_side != 0 ? 1 : 0] : nullptr;
    // The fielders' cards, which a runner's card stands clear of as on the live game's field.
    std::vector<std::pair<int32_t, int32_t>> fielders;
    // Gathered before any card is placed, as the runners' offsets need all the fielders' points.
    // Positions run from 1 to 9, and a position without a name takes no room.
    for (size_t position = 1; points != nullptr && position <= 9; ++position)
        if (!entry->fielder_names[position].is_empty())
            fielders.emplace_back(field_to_screen(points->positions_x[position], field_scale_x),
                                  field_to_screen(points->positions_y[position], field_scale_y));
    WM_SCRIPT& layer = *marker_layer;
    // Places one marker with its card and its name tag. The code says what it is and also goes to
    // the drag call-back: 1 to 9 are the fielders by position, 10 the batter from the left, 11 the
    // batter from the right, and 12 to 14 the runners on the three bases. An empty name places
    // nothing.
    const auto place = [&](int32_t px, int32_t py, int32_t id, const std::string& name, int32_t code) {
        if (name.empty()) return;
        const bool fielder = code <= 9;
        const int32_t tag_x = field_to_screen(px, field_scale_x);
        const int32_t tag_y = field_to_screen(py, field_scale_y);
        int32_t dx = 0;
        int32_t dy = 0;
        // Just the runners' cards give way. The name tag keeps the true point, so the offset is
        // added to the card alone.
        if (code >= 12) runner_card_offset(tag_x, tag_y, fielders, field_width, field_height, dx, dy);
        const int32_t x = tag_x + dx;
        const int32_t y = tag_y + dy;
        // With the photos on and the player's picture: the photo card tinted by the side at bat, else the plain one.
        const PLAYER* player = teams_known && gs_game_database != nullptr ? gs_game_database->get_player(id) : nullptr;
        // Fielders and the others ask for the photo with different top values, so photo_of() keeps
        // two images for a player who appears in both roles.
        const IMAGE* cut = player != nullptr && local_user().show_player_photos != 0 ? photo_of(*player, fielder ? 10 : 11)
                                                                                      : nullptr;
        WM_SCRIPT* card = add_game_label(layer, "PLAYER_CELL", x, y, x + 170, y + 52, "");
        if (cut != nullptr) {
            add_photo_card_face(*card, *cut, batting_team, fielder);
        } else {
            add_plain_card_face(*card, batting_team, fielder);
        }
        // The name drags the marker: dropped on the field it moves the park's point of that marker.
        WM_BUTTON* name_button = add_game_button(*card, "DEFAULT", 0, fielder ? 8 : 51, fielder ? 1 : 15, fielder ? 130 : 165,
                                        fielder ? 19 : 38, name);
        // The team's text colour gets its highest byte set to FF, which makes the letters opaque.
        if (batting_team != nullptr) name_button->set_text_colour(0xFF000000u | static_cast<uint32_t>(get_text_color(*batting_team)));
        name_button->set_drag_callback(replay_marker_drop, code, 0, 4);
        cards.push_back(card);
        // The tag's width is estimated at 8 pixels a letter: a name of 10 letters gets 80 pixels.
        auto* tag = add_game_label(layer, "VERDANA_WHITE_BP", tag_x + 40, tag_y + 15,
                                   tag_x + 40 + 8 * static_cast<int32_t>(name.size()), tag_y + 29, name);
        tag->hide();
        name_tags.push_back(tag);
    };
    const auto shown_name = [&](int32_t id, const ZIRK_STRING& stored) {
        if (teams_known && gs_game_database != nullptr)
            if (const PLAYER* player = gs_game_database->get_player(id)) return std::string(player->get_short_name(true).c_str());
        return std::string(stored.c_str());
    };
    // Without a park there are no coordinates, so the layer stays empty. The test also covers the
    // uses of park further down, as points is set just when park is.
    if (points == nullptr) return;
    const size_t slot = std::min<size_t>(entry->batter_slot, 8);
    const bool left = entry->batter_bats_left != 0;
    // The batter who reached base on the play told stands on his base alone.
    if (!(play_result_shown && batter_on_base(*entry, board))) {
        // The batter stands on the side of the plate he bats from, and the code 10 or 11 follows
        // it, so that a drag moves the point for that side.
        const int32_t bx = left ? points->batter_left_x : points->batter_right_x;
        const int32_t by = left ? points->batter_left_y : points->batter_right_y;
        const std::string batter_name = shown_name(entry->lineup_ids[slot], entry->lineup_names[slot]);
        place(bx, by, entry->lineup_ids[slot], batter_name, left ? 10 : 11);
        // A runner's card stands clear of the batter's too.
        if (!batter_name.empty()) fielders.emplace_back(field_to_screen(bx, field_scale_x), field_to_screen(by, field_scale_y));
    }
    for (size_t base = 0; base < 3; ++base)
        if (!board.runner_names[base].is_empty())
            place(points->bases_x[base], points->bases_y[base], board.runner_ids[base],
                  shown_name(board.runner_ids[base], board.runner_names[base]), 12 + static_cast<int32_t>(base));
    for (size_t position = 1; position <= 9; ++position)
        place(points->positions_x[position], points->positions_y[position], entry->fielder_ids[position],
              shown_name(entry->fielder_ids[position], entry->fielder_names[position]), static_cast<int32_t>(position));
    // The fence distances at their labels (ball locations 79 to 85), shown with the name tags.
    for (int32_t fence = 0; fence < 7; ++fence) {
        const int32_t x = field_to_screen(points->ball_locations_x[79 + fence] - (fence == 6 ? 28 : 0), field_scale_x);
        const int32_t y = field_to_screen(points->ball_locations_y[79 + fence], field_scale_y);
        auto* distance = add_game_label(layer, "VERDANA_WHITE_BP", x, y, x + 30, y + 14, std::to_string(park->distances[fence]));
        distance->hide();
        name_tags.push_back(distance);
    }
}

// Builds the controls box, the bottom bar with its buttons and the play-by-play box. With an entry
// it sits under the field and takes its width from it; without one it starts below the notice, at
// 32, and the bar holds just the way out.
void REPLAY_PAGE::create_replay_controls(WM_SCREEN_OBJECT& holder, int32_t holder_height) {
    const int32_t w = get_width() > 0 ? get_width() : 1024;
    const int32_t h = get_height() > 0 ? get_height() : 768;
    const int32_t bar = std::max(get_skin_constant("LOWER_AREA_HEIGHT"), 1);
    const int32_t top = entry != nullptr ? field_height : 32;
    const int32_t x1 = entry != nullptr ? 355 : 0;
    const int32_t x2 = entry != nullptr ? field_width + 356 : frame->get_centre_width() - 1;
    // The box is at least 60 pixels high, even where the field leaves less room.
    auto* controls = add_game_label(holder, "BOX_STATS", x1, top, x2, std::max(holder_height - 1, top + 60), "");
    controls_box = controls;
    // The clubs' logos at the box's right end while both clubs are still those of the replay.
    if (teams_known && entry != nullptr) add_club_logos(*controls, teams[0], teams[1]);
    add_game_label(*controls, "BLACK_TRANSPARENT_BACKGROUND", 2, 21, controls->width - 3, controls->height - 3, "");
    add_game_label(*controls, "DEFAULT", 4, 0, 200, 20, "Replay Controls")->label_flags |= WM_LABEL_LEFT;
    // Made without a caption or an event and kept hidden. update_advance_controls() gives it both
    // when the user has pauses on.
    continue_button = add_game_button(*controls, "GAME_SCREEN_PBP_BUTTON", 0, 8, 28, 168, 50, "");
    continue_button->hide();
    // The bottom bar.
    auto* strip = new WM_SCRIPT(get_style_set("GAME_SCREEN_BOTTOM_BAR"), 0, h - bar, w - 1, h - 1, "");
    add_child(strip, true);
    add_game_label(*strip, "BOOKMARK_BAR_HEADLINE", 0, 0, 100, bar - 1, "Advance...");
    int32_t x = 104;
    // Each button is as wide as its caption needs and the next one follows 2 pixels after it, so
    // the order of the calls is the order on the bar.
    const auto add = [&](const std::string& caption, int32_t event) {
        WM_BUTTON* made = add_game_button(*strip, "GAME_SCREEN_BOTTOM_BUTTON", event, x, 8, -1, bar - 5, caption);
        x += made->width + 2;
        return made;
    };
    if (entry != nullptr) {
        at_bat_button = add("At Bat (SPACE or Enter)", GS_CONTINUE);
        half_inning_button = add("Half Inning", GS_HALF_INNING);
        inning_button = add("Inning", GS_INNING);
        // The jumps are offered up to the 8th inning. All nine are made, so one can also jump back
        // to an earlier inning. The event is RS_JUMP_TO plus the inning, which handle() takes
        // apart again.
        if (entry->inning < 9) {
            add_game_label(*strip, "BOOKMARK_BAR_HEADLINE", x + 4, 0, x + 80, bar - 1, "Jump to:");
            x += 84;
            for (int32_t inning = 1; inning <= 9; ++inning) {
                jump_buttons[inning] = add(format_ordinal(inning), RS_JUMP_TO + inning);
                jump_buttons[inning]->hide();
            }
        }
        // The step buttons stay hidden until update_advance_controls() shows them.
        at_bat_button->hide();
        half_inning_button->hide();
        inning_button->hide();
    }
    leave_button = add("LEAVE REPLAY", GS_LEAVE_GAME);
    // The play-by-play box: over the controls, or over the whole column with the big box.
    const int32_t y0 = local_user().pbp_box != 0 ? 0 : top;
    // Made after the controls, so it lies over them when shown. It stays hidden until the first
    // line of a play is told.
    pbp_box = add_game_label(holder, "BOX_STATS", x1, y0, x2, std::max(holder_height - 1, y0 + 60), "");
    // The lines in the play-by-play's white letters on the dark panel.
    add_game_label(*pbp_box, "BLACK_TRANSPARENT_BACKGROUND", 2, 21, pbp_box->width - 3, pbp_box->height - 3, "");
    add_game_label(*pbp_box, "DEFAULT", 4, 0, 200, 20, "Play-by-Play")->label_flags |= WM_LABEL_LEFT;
    // The lines in a grid that scrolls back through the play (a row every 15 pixels, 19 on a large screen).
    pbp_grid = add_pbp_grid(*pbp_box, 4, 24, pbp_box->width - 8, pbp_box->height - 3, large_screen() ? 19 : 15);
    // The prompt in the title strip's dark letters (white ones would not show on the light strip).
    continue_hint = add_game_button(*pbp_box, "DEFAULT", GS_CONTINUE_HINT, 0, 6, pbp_box->width - 4, -1,
                                    local_user().live_game_pauses ? "Hit any key or click mouse to continue." : "");
    // monitor() shows the prompt when the last line has been told, and advance_to_next_entry()
    // hides it again.
    continue_hint->hide();
    // A rebuild while a play is shown shows its lines so far again.
    for (const std::string& line : shown_lines) add_pbp_rows(line);
    if (shown_lines.empty()) pbp_box->hide();
}

// Both sizes must be exceeded: 1920 by 800 does not count as large, 1920 by 1080 does. The rows'
// height and the letters' size both follow this test and must agree.
bool REPLAY_PAGE::large_screen() { return get_width() > 1024 && get_height() > 800; }

void REPLAY_PAGE::add_pbp_rows(const std::string& line) {
    // On a tab without a play-by-play box there is no grid, and the line is passed over.
    if (pbp_grid != nullptr) add_pbp_line(*pbp_grid, line, large_screen() ? 17 : 0);
}

// Shows or hides the buttons that move the replay on. The null tests are needed because slot 0 of
// the jump buttons is not filled, and none is made from the 9th inning on.
void REPLAY_PAGE::update_advance_controls(bool force_hide) {
    WM_BUTTON* steps[] = {at_bat_button, half_inning_button, inning_button};
    if (force_hide || replay == nullptr || entry == nullptr) {
        for (WM_BUTTON* b : steps)
            if (b != nullptr) b->hide();
        if (continue_button != nullptr) continue_button->hide();
        return;
    }
    for (WM_BUTTON* b : steps)
        if (b != nullptr) b->show();
    for (WM_BUTTON* b : jump_buttons)
        if (b != nullptr) b->show();
    // The continue button appears just with pauses on, and gets its event here. The key "1" in
    // monitor() needs that event, so it works under the same condition.
    if (continue_button != nullptr && local_user().live_game_pauses != 0) {
        continue_button->set_text("1 - Continue");
        continue_button->user_data = GS_CONTINUE;
        continue_button->show();
    }
}

void REPLAY_PAGE::create_options_panel(WM_SCREEN_OBJECT& holder, int32_t width, int32_t height) {
    LOCAL_USER& user = local_user();
    // Any speed but "Custom" sets the delay from itself and the mode, as the live game's options do.
    user.pbp_custom_delay = pbp_delay_setting(user.pbp_speed, user.pbp_delay_mode, user.pbp_custom_delay);
    // A quarter of the width left after three gaps, plus 20 pixels: with a width of 1020 and gaps
    // of 4 that gives 272.
    const int32_t gap = get_skin_constant("MIDDLE_AREA_PANEL_X_GAP");
    const int32_t right = (width - 3 * gap) / 4 + 20;
    auto* box = add_game_label(holder, "BOX_STATS", 0, 0, right, height - 1, "");
    add_game_label(*box, "WHITE_TRANSPARENT_BACKGROUND", 2, 22, box->width - 3, box->height - 6, "");
    add_game_label(*box, "DEFAULT", 4, 1, -1, 19, "Game Options")->label_flags |= WM_LABEL_LEFT;
    // The two row layouts: one cell across the whole row, or two of equal share.
    static const int16_t one[1] = {1};
    static const int16_t two[2] = {1, 1};
    options_grid = new WM_GRID(2, 24, box->width - 2, box->height - 2, 18, 1, one, get_style_set("GRID_WHITE_FILL_LINES"),
                               get_style_set("TABLE_SCROLLBAR"), nullptr, 0);
    box->add_child(options_grid, true);
    WM_GRID& grid = *options_grid;
    const auto text_cell = [](const char* style, const char* text, uint32_t alignment) {
        auto* cell = new WM_SCRIPT(get_style_set(style), 0, 0, 10, 10, text);
        // The style's left and right flags give way to the alignment asked for; 0 sets neither.
        cell->label_flags = (cell->label_flags & ~(WM_LABEL_LEFT | WM_LABEL_RIGHT)) | alignment;
        return cell;
    };
    const auto heading = [&](const char* text) {
        append_grid_row(grid, {text_cell("VERDANA_BLACK_BOLD", text, 0)}, one);
    };
    const auto list = [&](int32_t event, const std::vector<std::pair<const char*, int32_t>>& items, int32_t chosen,
                          bool enabled) {
        auto* made = new WM_LIST_BOX(get_style_set("HTML_LIST_BOX_ITEM"), get_style_set("HTML_LIST_BOX_POPUP"),
                                     get_style_set("HTML_LIST_BOX_READOUT"), &get_style_set("HTML_LIST_BOX_ITEM_ALTERNATE"),
                                     0, 0, 10, 15, page_handle_callback, event, 0);
        for (const auto& [text, value] : items) made->add_item(text, value, false);
        made->select_value(chosen, true);
        // A list that is not enabled still shows its value; the ball animation uses this while the
        // big box is on.
        made->set_enabled(enabled);
        return made;
    };
    // A caption of its own above a list across the row.
    const auto wide_row = [&](const char* caption, WM_SCREEN_OBJECT* cell) {
        append_grid_row(grid, {text_cell("VERDANA_BLUE_BOLD", caption, WM_LABEL_LEFT)}, one);
        append_grid_row(grid, {cell}, one);
    };
    // A caption and its control side by side.
    const auto row = [&](const char* caption, WM_SCREEN_OBJECT* cell) {
        append_grid_row(grid, {text_cell("VERDANA_BLUE_BOLD", caption, WM_LABEL_LEFT), cell}, two);
    };
    heading("General Game Options");
    wide_row("Show Player Photos", list(RS_SHOW_PHOTOS, {{"No, just info ", 0}, {"Yes, photos on the field", 1}},
                                        user.show_player_photos != 0 ? 1 : 0, true));
    wide_row("Show Field Header",
             list(RS_SHOW_HEADER, {{"No header", 0}, {"Yes, show header", 1}}, user.show_field_header != 0 ? 1 : 0, true));
    append_grid_row(grid, {nullptr}, one);
    heading("Play by Play Options");
    row("Game Sound", list(RS_GAME_SOUND, {{"Disabled", 0}, {"Enabled", 1}}, user.in_game_sound != 0 ? 1 : 0, true));
    // The big play-by-play box covers the field, where the ball would fly, so the animation cannot
    // be chosen with it. GS_BIG_BOX in handle() switches the animation off for the same reason.
    row("Ball Animation", list(GS_BALL_ANIMATION, {{"Disabled", 0}, {"Enabled", 1}}, user.ball_animation != 0 ? 1 : 0,
                               user.pbp_box == 0));
    row("PbP Box", list(GS_BIG_BOX, {{"Normal", 0}, {"Big", 1}}, user.pbp_box != 0 ? 1 : 0, true));
    std::vector<std::pair<const char*, int32_t>> speeds;
    for (int32_t speed : {PBP_SPEED_INSTANT, 0, 1, 2, 3, 4, PBP_SPEED_CUSTOM}) speeds.emplace_back(pbp_speed_name(speed), speed);
    row("PbP Speed", list(GS_SPEED, speeds, user.pbp_speed, true));
    row("Delay Mode", list(GS_DELAY_MODE, {{"Per Line", 0}, {"Per Character", 1}}, user.pbp_delay_mode, true));
    // The field for a typed delay exists just at the custom speed. GS_SPEED asks for a rebuild,
    // and that is what makes the field come and go.
    if (user.pbp_speed == PBP_SPEED_CUSTOM) {
        // The typed delay in a field 50 wide at the left of its cell (the cell keeps the field's size).
        auto* field = new FIXED_SIZE_WM_SCRIPT(get_style_set("BLANK"), "");
        field->width = 50;
        field->height = 16;
        typed_delay = new TEXT_BOX_BASE(skin_holder(), 0, 0, 49, 15, std::to_string(user.pbp_custom_delay).c_str(), 10,
                                        nullptr, TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE | TEXT_BOX_NOTIFY_CHANGES,
                                        "VERDANA_BLACK", page_handle_callback, GS_TYPED_DELAY, 0);
        field->add_child(typed_delay, true);
        row("Delay Millisec.", field);
    }
    // A caption longer than its half of the row takes a smaller letter rather than a cut.
    for (int32_t r = 0; r < grid.get_row_count(); ++r) {
        // Rows without a text in their first cell, such as the empty row and the lists across the
        // row, are passed over, as are rows not laid out yet.
        auto* caption = dynamic_cast<WM_SCRIPT*>(grid.get_cell(r, 0));
        const WM_GRID_ROW* laid = grid.get_row(r);
        if (caption == nullptr || laid == nullptr || laid->x_end_scrolled.empty()) continue;
        fit_font_to_box(*caption, laid->x_end_scrolled[0] - laid->x_start_scrolled[0] + 1, caption->height);
    }
}

void REPLAY_PAGE::create_box_score(WM_SCREEN_OBJECT& holder, int32_t width) {
    // The stored box score is written to "temp.html" and shown from there; a replay without one shows the
    // league's own box score page of the game. A "temp.html" that cannot be written leaves the tab empty.
    (void)holder;
    (void)width;
    std::string name = "game_box_" + std::to_string(replay->game_id) + ".html";
    if (!replay->box_score_html.is_empty()) {
        // The name stays empty until the file has been written in full, and an empty name ends the
        // build below. Half a page is thus not shown.
        name.clear();
        if (gs_game_database != nullptr)
            if (const FOLDER* folder = gs_game_database->get_folder(LEAGUE_FOLDER_HTML_BOX_SCORES))
                if (FILE* file = folder->open_file("temp.html", "wb")) {
                    // The length runs to the terminating zero, so the text is written without it.
                    const size_t length = std::strlen(replay->box_score_html.c_str());
                    const bool written = std::fwrite(replay->box_score_html.c_str(), 1, length, file) == length;
                    // The result of closing counts too: buffered bytes may reach the disk just
                    // then, and a full disk would show up here and not at the write.
                    if (std::fclose(file) == 0 && written) name = "temp.html";
                }
    }
    if (name.empty()) return;
    // The page fills the frame's holder.
    box_score_panel = show_report_page_in_frame(frame, LEAGUE_FOLDER_HTML_BOX_SCORES, name, frame->get_centre_height() - 1,
                                                frame->get_centre_width() - 1);
    if (box_score_panel == nullptr) error_msgbox("BROWSER_PAGE::create_page - unable to create browser_panel");
}

// Moves the park's point behind a marker by a drag given in screen pixels; the field's size goes
// along so that the shift can be turned into the park's own scale. The park belongs to the
// database and not to the replay, so the new point holds wherever that park's day coordinates are
// used.
void REPLAY_PAGE::move_marker_point(int32_t code, int32_t dx, int32_t dy, int32_t drop_x, int32_t drop_y) {
    if (tab != REPLAY_TAB_BROADCAST || park == nullptr || field_view == nullptr) return;
    const bool on_field = drop_x >= field_view->x && drop_x < field_view->x + field_view->width &&
                          drop_y >= field_view->y && drop_y < field_view->y + field_view->height;
    // A name dropped outside the field view leaves the point as it was.
    if (!on_field) return;
    // The rebuild is asked for just when a point was moved; it is what brings the card to its new
    // place.
    if (move_park_point(park->day, code, dx, dy, field_width, field_height)) request_area_refresh();
}

// --- Sound and the ball -------------------------------------------------------------------------------------

void REPLAY_PAGE::start_crowd() {
    // Each build sets the crowd back to the replay's base volume, from which ramp_crowd() moves it
    // to the mood of the entry again.
    crowd_volume = replay->crowd_volume;
    if (gs_game_sound == nullptr || local_user().in_game_sound == 0 || !gs_game_sound->has_buffers()) return;
    // play_crowd_sound leaves a buffer that still plays alone, so a rebuild starts nothing twice.
    gs_game_sound->play_crowd_sound(1, crowd_volume, true);
    // The second crowd buffer runs 20 below the first. set_crowd_volumes() keeps the same
    // distance, so the two do not drift apart.
    gs_game_sound->play_crowd_sound(2, crowd_volume - 20, true);
}

void REPLAY_PAGE::set_crowd_volumes() {
    if (gs_game_sound == nullptr || local_user().in_game_sound == 0 || !gs_game_sound->has_buffers()) return;
    gs_game_sound->set_volume(1, crowd_volume);
    gs_game_sound->set_volume(2, crowd_volume - 20);
}

// The ball is kept in the 640 by 480 field's units and scaled just here. The field view's own
// position is added because the label is moved in screen coordinates.
void REPLAY_PAGE::move_ball_label() {
    if (ball_label == nullptr || field_view == nullptr) return;
    ball_label->move_to(field_view->x + field_to_screen(ball.x, field_scale_x),
                     field_view->y + field_to_screen(ball.y, field_scale_y));
}

// Plays the sounds of one told line and starts the ball with the sound of the hit. Silent is the
// mode without delay, in which all the lines come at once: no sound is played, and the ball is
// laid at its end point.
void REPLAY_PAGE::play_sounds(const GAME_PBP& line, bool silent) {
    const bool animate = ball_label != nullptr && field_view != nullptr && local_user().ball_animation != 0;
    for (const GAME_PBP_SOUND& sound : line.sounds) {
        if (!silent) {
            // The entry pointer is const, but the page owns the replay, so the mood may be raised
            // in place. It rises up to 100 and a negative extra does not lower it: 90 with an
            // extra of 25 becomes 100, with -5 it stays 90. The raised mood stays in the entry and
            // feeds the target in ramp_crowd().
            auto* mutable_entry = const_cast<GAME_REPLAY_ENTRY*>(entry);
            mutable_entry->crowd_mood = static_cast<uint8_t>(std::min(mutable_entry->crowd_mood + std::max(sound.extra, 0), 100));
            if (gs_game_sound != nullptr && sound.kind > 0) gs_game_sound->play_crowd_sound(sound.kind, sound.intensity, false);
        }
        // Sounds of the kinds 8 to 10 put the ball in play; the others end here, and so does each
        // sound when the animation is off.
        if (sound.kind < 8 || sound.kind > 10 || !animate) continue;
        // One flight for each play: a ball already on the field is not started again by a later
        // sound.
        if (!silent && ball_label->visible) continue;
        ball_label->set_text(ball_mark(entry->is_foul != 0, entry->batted_ball_type));
        ball_label->show();
        if (silent) {
            // "Instant": the ball lies where its flight would end.
            ball.start(entry->ball_x, entry->ball_y, entry->ball_x, entry->ball_y, 1);
        } else {
            int16_t sx = 0;
            int16_t sy = 0;
            ball_start_point(park != nullptr ? &park->day : nullptr, sx, sy);
            ball.start(sx, sy, entry->ball_x, entry->ball_y, ball_step_ms(entry->ball_flight, entry->batted_ball_type));
            // monitor() steps the ball just while this is set. The branch for silent telling
            // leaves it alone, as that ball has nowhere to go.
            ball_flying = true;
        }
        move_ball_label();
    }
}

// Tells the line at pbp_line_index, or with no delay all lines from there on. The index must be
// within the lines; monitor() checks that before the call.
void REPLAY_PAGE::show_lines() {
    const std::vector<GAME_PBP>& lines = entry->lines;
    const bool instant = pbp_line_delay == 0;
    const auto put = [&](size_t index) {
        // Kept beside the grid's rows because a rebuild makes a new grid, which is filled again
        // from this list.
        shown_lines.push_back(lines[index].text);
        add_pbp_rows(lines[index].text);
        play_sounds(lines[index], instant);
    };
    if (instant) {
        for (size_t i = static_cast<size_t>(pbp_line_index); i < lines.size(); ++i) put(i);
        // Set to the last line, so that the next turn counts past the end and finishes the play in
        // the usual way. With 5 lines the index becomes 4, the next turn makes it 5, and the play
        // is over.
        pbp_line_index = static_cast<int32_t>(lines.size()) - 1;
    } else {
        put(static_cast<size_t>(pbp_line_index));
    }
    if (pbp_box != nullptr && !pbp_box->visible) pbp_box->show();
}

// Clears away the play that was told: the flags, the lines and the box. The move to the following
// entry is not made here but by monitor(), after this call.
void REPLAY_PAGE::advance_to_next_entry() {
    waiting_for_continue = false;
    play_in_progress = false;
    // The index -1 and the time 0 together mean that no line has been told yet.
    pbp_line_index = -1;
    pbp_line_time = 0;
    shown_lines.clear();
    if (continue_hint != nullptr) continue_hint->hide();
    if (pbp_grid != nullptr) pbp_grid->remove_all_rows(true);
    if (pbp_box != nullptr) pbp_box->hide();
    // Keys typed while the prompt stood are dropped, or the one that dismissed it could start the
    // next play as well.
    KEY_QUEUE::clear();
}

// --- Events --------------------------------------------------------------------------------------------------

int32_t REPLAY_PAGE::step(int32_t how, int32_t inning) {
    // Moves to the entry that the rules give and has the whole area built again, since the
    // headings, the lineup and the field all depend on the entry.
    if (entry == nullptr) return 0;
    set_entry(replay_step_target(*replay, entry_index, how, inning));
    return WM_RESULT_RECREATE_AREA;
}

// Saves the replay into the league's folder under the typed name and puts the text for the user
// into shown. It displays nothing itself. REPLAY_EXISTS means that nothing was replaced and the
// caller has to ask; a call with replace set then goes through.
REPLAY_SAVE_RESULT save_replay_as(GAME_REPLAY& replay, const std::string& typed, bool replace, std::string& shown) {
    const FOLDER* folder = gs_game_database != nullptr ? gs_game_database->get_folder(LEAGUE_FOLDER_REPLAYS) : nullptr;
    const std::string name = typed + ".rpl";
    // This also covers a missing database, so the code below can use the database without another
    // test.
    if (folder == nullptr) {
        shown = "The replay could not be saved as \"" + name + "\".";
        return REPLAY_NOT_WRITTEN;
    }
    // The box score goes with the replay, line ends and all.
    if (replay.box_score_html.is_empty())
        if (const FOLDER* boxes = gs_game_database->get_folder(LEAGUE_FOLDER_HTML_BOX_SCORES))
            replay.box_score_html =
                ZIRK_STRING(read_box_score_text(*boxes, ("game_box_" + std::to_string(replay.game_id) + ".html").c_str()).c_str());
    // A file that does not open is reported by the opener itself.
    const REPLAY_SAVE_RESULT result = save_replay(replay, *folder, name.c_str(), replace, false);
    if (result == REPLAY_NOT_OPENED) {
        // The user has been told already, and an empty text keeps the caller from a second
        // message.
        shown.clear();
    } else if (result == REPLAY_EXISTS) {
        shown = "A replay of this name exists already. Do you want to replace it?";
    } else if (result == REPLAY_NOT_WRITTEN) {
        shown = "The replay could not be saved as \"" + name + "\".";
    } else {
        // The path shown is made from the name after it was turned into a valid file name, so it
        // can differ from what was typed.
        ZIRK_STRING cleaned(name.c_str());
        make_valid_file_name(cleaned, false);
        shown = std::string("File saved as:\n") + folder->get_file_path(cleaned.c_str());
    }
    return result;
}

// Asks with "No" and "Yes" buttons whose events go to the page's own handler, which passes them to
// handle_replay_saving(). The answer is not known when this returns.
MESSAGE_BOX* ask_before_replacing_replay(WM_PAGE_BASE& page, const std::string& question) {
    auto* box = new MESSAGE_BOX(skin_holder(), "Replace Replay?", question.c_str(),
                                BUTTON_CHOICE{"No", RS_REPLACE_NO, 0, BUTTON_CANCEL},
                                BUTTON_CHOICE{"Yes", RS_REPLACE_YES, 0, BUTTON_POSITIVE}, page_handle_callback);
    page.add_top_level_object(box, false);
    box->show();
    return box;
}

// Opens the dialog and returns at once. The caller keeps the pointer, because the typed name is
// read from it when RS_SAVE_OK arrives.
ENTER_TEXT_DIALOG* open_replay_name_dialog(WM_PAGE_BASE& page) {
    auto* dialog = new ENTER_TEXT_DIALOG(skin_holder(), "Please enter the desired name of the file...", nullptr, "Name:",
                                         "", 32, 0, BUTTON_CHOICE{"OK", RS_SAVE_OK, 0, BUTTON_POSITIVE},
                                         BUTTON_CHOICE{"Cancel", RS_SAVE_CANCEL, 0, BUTTON_CANCEL}, page_handle_callback);
    page.add_top_level_object(dialog, false);
    dialog->show();
    return dialog;
}

// The saving conversation, shared by the pages that offer it. RS_SAVE opens the name dialog and
// RS_SAVE_OK tries to save. If the name is taken, it is kept in pending_name and the user is
// asked, and RS_REPLACE_YES saves again with that name. The page lends its dialog pointer and
// texts, as the state has to last between events. An event of another kind gives -1.
int32_t handle_replay_saving(WM_PAGE_BASE& page, int32_t event, GAME_REPLAY* replay, ENTER_TEXT_DIALOG*& dialog,
                             std::string& pending_name, std::string& last_message, const REPLAY_MESSAGE& message) {
    const auto save = [&](const std::string& typed, bool replace) {
        // The dialogs go first, so a message or question opened below is not closed with them. The
        // pointer is cleared because its dialog is gone.
        wm_close_all_dialogs();
        dialog = nullptr;
        if (replay == nullptr) {
            message("Error!", "This game recorded no replay.");
            return 0;
        }
        std::string shown;
        switch (save_replay_as(*replay, typed, replace, shown)) {
            case REPLAY_EXISTS:
                pending_name = typed;
                last_message = shown;
                ask_before_replacing_replay(page, shown);
                return 0;
            case REPLAY_NOT_WRITTEN: message("Error!", shown); return 0;
            // The failure to open was reported where it happened, so nothing more is shown.
            case REPLAY_NOT_OPENED: return 0;
            default: message("Information", shown); return 0;
        }
    };
    switch (event) {
        case RS_SAVE: dialog = open_replay_name_dialog(page); return 0;
        case RS_SAVE_OK: {
            // The text is copied out of the field before save() closes the dialog that holds it.
            // Without a dialog the name is empty.
            const std::string typed =
                dialog != nullptr && dialog->get_field() != nullptr ? dialog->get_field()->get_text() : std::string();
            return save(typed, false);
        }
        case RS_REPLACE_YES: return save(pending_name, true);
        case RS_REPLACE_NO:
        case RS_SAVE_CANCEL: dialog = nullptr; return WM_RESULT_CLOSE_WINDOW;
        default: return -1;
    }
}

// Stops the sounds and frees the replay before the screen goes back. The entry pointed into that
// replay, so it is cleared with it; from then on handle() and monitor() see a null replay and do
// little or nothing.
int32_t REPLAY_PAGE::leave() {
    if (gs_game_sound != nullptr) gs_game_sound->stop_all_sounds();
    replay.reset();
    entry = nullptr;
    return give_screen_back_from_game_area();
}

int32_t REPLAY_PAGE::handle(WM_SCREEN_OBJECT* object, intptr_t event_value, intptr_t value) {
    const auto event = static_cast<int32_t>(event_value);
    LOCAL_USER& user = local_user();
    // An options list reports the item chosen, not the value it was made with.
    if (const auto* list = dynamic_cast<const WM_LIST_BOX*>(object)) value = list->selected_value;
    // This and the pause box come before the test for a running play, so both work while lines are
    // being told.
    if (event == GS_CONTINUE_HINT) {
        advance_to_next_entry();
        return 0;
    }
    if (event == GS_PAUSE) {
        // The box tells its new state (its call-back's value is the one it was made with).
        const auto* box = dynamic_cast<const WM_CHECK_BOX*>(object);
        user.live_game_pauses = box != nullptr ? box->is_checked() : value != 0;
        return 0;
    }
    // Everything below waits until the play has been told. Otherwise a step or a change of tab
    // could take the entry away in the middle of its lines.
    if (play_in_progress || replay == nullptr) return 0;
    // The "Help" of a message box: the help of its code.
    if (event >= HELP_TOPIC_FIRST && event <= HELP_TOPIC_LAST) {
        open_help_for(object, event);
        return 0;
    }
    if (object != nullptr && object == frame) {
        // A change of tab makes a new page, which registers itself and takes the replay and the
        // current entry's index with it. This page's replay is null from here on, so nothing after
        // this line may use it.
        new REPLAY_PAGE(entry_index, std::move(replay), frame->selected_id);
        return WM_RESULT_SWITCH;
    }
    // The inning is the distance from RS_JUMP_TO: RS_JUMP_TO + 3 jumps to the 3rd.
    if (event > RS_JUMP_TO && event <= RS_JUMP_TO + 9) return step(REPLAY_STEP_JUMP, event - RS_JUMP_TO);
    switch (event) {
        case GS_CONTINUE:
            if (entry == nullptr) return 0;
            // The play is told again from its pitch.
            play_result_shown = false;
            update_scoreboard();
            update_advance_controls(true);
            // create() leaves these alone, so they outlast the rebuild asked for below. monitor()
            // then finds a play in progress with no line told and begins with the first one.
            play_in_progress = true;
            pbp_line_index = -1;
            pbp_line_time = 0;
            shown_lines.clear();
            return WM_RESULT_RECREATE_AREA;
        case GS_HALF_INNING: return step(REPLAY_STEP_HALF_INNING, 0);
        case GS_INNING: return step(REPLAY_STEP_INNING, 0);
        case RS_SAVE:
        case RS_SAVE_OK:
        case RS_REPLACE_YES:
        case RS_REPLACE_NO:
        case RS_SAVE_CANCEL:
            return handle_replay_saving(*this, event, replay.get(), save_dialog, pending_save_name, last_message,
                                        [this](const char* title, const std::string& text) {
                                            message(title, text, std::string(title) == "Error!");
                                        });
        case PAGE_EVENT_OK: return WM_RESULT_CLOSE_WINDOW;
        case GS_SPEED:
            // Held to the known speeds, as the value is used later to work out the delay.
            user.pbp_speed = std::clamp(static_cast<int32_t>(value), 0, PBP_SPEEDS - 1);
            request_area_refresh();
            return 0;
        case GS_DELAY_MODE:
            user.pbp_delay_mode = value != 0 ? 1 : 0;
            request_area_refresh();
            return 0;
        case GS_TYPED_DELAY:
            // No rebuild is asked for here: it would replace the text box while the user is still
            // typing in it.
            if (typed_delay != nullptr) user.pbp_custom_delay = parse_typed_delay(typed_delay->get_text());
            return 0;
        // Nothing on the options tab depends on this, so no rebuild is needed; the field reads it
        // when it is next built.
        case RS_SHOW_PHOTOS: user.show_player_photos = value == 1; return 0;
        case RS_SHOW_HEADER: user.show_field_header = value == 1; return 0;
        case GS_BIG_BOX:
            user.pbp_box = value == 1;
            // The big box hides the field, so the animation goes off with it. Setting the box back
            // to normal does not switch it on again.
            if (user.pbp_box) user.ball_animation = 0;
            request_area_refresh();
            return 0;
        case RS_GAME_SOUND:
            user.in_game_sound = value == 1;
            // The sound code has a switch of its own, which must follow the user's setting.
            gs_game_sound_on = user.in_game_sound;
            if (gs_game_sound != nullptr) {
                // Started or stopped at once, so the change is heard without waiting for the
                // rebuild.
                if (user.in_game_sound) {
                    gs_game_sound->play_crowd_sound(1, replay->crowd_volume, true);
                    gs_game_sound->play_crowd_sound(2, replay->crowd_volume - 20, true);
                } else {
                    gs_game_sound->stop_all_sounds();
                }
            }
            request_area_refresh();
            return 0;
        case GS_BALL_ANIMATION: user.ball_animation = value == 1; return 0;
        case GS_LEAVE_GAME: return leave();
        default: break;
    }
    return 0;
}

// Marks the game area for a rebuild instead of building here. It serves the places that cannot
// return a result code, such as the drag call-back, and does nothing when the area does not exist.
void REPLAY_PAGE::request_area_refresh() {
    if (WM_SCREEN_AREA* game_area = wm_area(WM_AREA_GAME)) game_area->refresh_requested = 1;
}

// Moves the crowd's volume step by step towards the entry's mood on top of the replay's base
// volume: a mood of 15 on a base of 60 aims at 75. The sound buffers are touched just when the
// value changed, not on each frame.
void REPLAY_PAGE::ramp_crowd() {
    if (entry == nullptr) return;
    const int32_t target = entry->crowd_mood + replay->crowd_volume;
    const int32_t before = crowd_volume;
    crowd_volume = ramp_crowd_volume(crowd_volume, target, game_clock_tick(), crowd_step_time);
    if (crowd_volume != before) set_crowd_volumes();
}

// The turn of each frame, with three states: waiting for the user after a play, telling a play,
// and idle between plays. The first two return before the idle part, so a key that continues
// cannot also start a play in the same turn.
int32_t REPLAY_PAGE::monitor() {
    if (replay == nullptr) return 0;
    // F1 (or the help asked for elsewhere): the replay screen's help for the tab shown.
    if (serve_game_area_help(*this, 42, tab)) return 0;
    // The other tabs have nothing to play. A play cannot be left half told there, as a change of
    // tab is refused while one runs.
    if (tab != REPLAY_TAB_BROADCAST) return 0;
    // An open dialog or message stops the telling and leaves the keys to that window.
    if (wm_newest_visible_top_level() != nullptr) return 0;
    const LOCAL_USER& user = local_user();
    const uint32_t tick = game_clock_tick();
    if (waiting_for_continue) {
        // The last line may come before the ball is down, so its flight goes on while the prompt
        // stands.
        if (ball_flying && ball_label != nullptr && ball_label->visible && user.ball_animation != 0) {
            ball.step(tick);
            move_ball_label();
        }
        // The key is taken out at once, so one press counts for one turn.
        const int32_t key = input_state.last_key;
        input_state.last_key = -1;
        const bool typed = key != -1 || !KEY_QUEUE::is_empty();
        // With pauses off the replay goes on by itself. The time runs from the turn that ended the
        // play, which set pbp_line_time.
        const bool timed_out = user.live_game_pauses == 0 && tick - pbp_line_time > AUTO_CONTINUE_MS;
        // Clicks in the right 50 pixels of the box, or further right, do not continue. With the
        // box at x 355 and 643 wide, a click counts left of 948.
        const bool clicked = (input_state.mouse_buttons & MOUSE_BUTTON_LEFT) != 0 && pbp_box != nullptr &&
                             input_state.mouse_x < pbp_box->x + pbp_box->width - 50;
        if (!typed && !timed_out && !clicked) return 0;
        advance_to_next_entry();
        // After the last entry the index stays where it is and play_result_shown stays set, so the
        // rebuilt page keeps showing the final result.
        if (entry_index + 1 < replay->entries.size()) set_entry(entry_index + 1);
        request_area_refresh();
        return 0;
    }
    if (play_in_progress) {
        if (entry == nullptr) {
            play_in_progress = false;
            return 0;
        }
        const int32_t setting = pbp_delay_setting(user.pbp_speed, user.pbp_delay_mode, user.pbp_custom_delay);
        // The delay before the next line depends on the line now shown, so that a longer text can
        // stay longer. Before the first line there is no text, and the plain setting is used.
        const size_t length = pbp_line_index >= 0 && !shown_lines.empty() ? shown_lines.back().size() : 0;
        const int64_t delay = pbp_line_index >= 0 ? ::pbp_line_delay(user.pbp_delay_mode, setting, length) : setting;
        // A setting of 0 or less means no delay, and show_lines() then tells all the lines at
        // once. The upper limit keeps the value within 32 bits.
        pbp_line_delay = setting <= 0 ? 0 : static_cast<uint32_t>(std::min<int64_t>(delay, UINT32_MAX / 2));
        ramp_crowd();
        if (ball_flying && ball_label != nullptr && ball_label->visible && user.ball_animation != 0) {
            ball.step(tick);
            move_ball_label();
        }
        // Until the first line is told, the cards make way for the small name tags, so that the
        // ball can be seen on the field. place_markers() brings the cards back at the end.
        if (pbp_line_index == -1 && ball_label != nullptr && field_view != nullptr && user.ball_animation != 0) {
            for (WM_SCRIPT* card : cards) card->hide();
            for (WM_SCRIPT* tag : name_tags) tag->show();
        }
        // A time of 0 lets the first line come at once, without waiting out a delay.
        if (pbp_line_time == 0 || static_cast<int64_t>(tick - pbp_line_time) >= static_cast<int64_t>(pbp_line_delay)) {
            pbp_line_time = tick;
            ++pbp_line_index;
            if (pbp_line_index < static_cast<int32_t>(entry->lines.size())) {
                show_lines();
                return 0;
            }
            // The flags change together: the play is over for handle(), which takes events again,
            // and the next turn waits for the user.
            play_in_progress = false;
            waiting_for_continue = true;
            // The play told, the field and the board show what it left: its runners on their bases (the batter who
            // reached alone on his), its runs, hits and errors, the outs and the count after its pitch.
            play_result_shown = true;
            // Both read shown_board(), so play_result_shown has to be set before them.
            update_scoreboard();
            place_markers();
            if (continue_hint != nullptr) continue_hint->show();
            // Keys pressed while the lines were told are forgotten, so the result stays until a
            // new key, a click or the time limit.
            KEY_QUEUE::clear();
            input_state.last_key = -1;
        }
        return 0;
    }
    ramp_crowd();
    if (entry == nullptr) return 0;
    // Waiting for "At Bat": "1" presses the continue button once however often it was typed.
    if (!KEY_QUEUE::is_empty()) {
        const char typed = KEY_QUEUE::pop_char();
        // The button has its event just while pauses are on; without it the "1" does nothing.
        if (typed == '1' && continue_button != nullptr && continue_button->user_data != 0) {
            // Takes the further "1"s out of the queue, up to and including the first other
            // character, so held or repeated keys do not carry over into the play.
            while (!KEY_QUEUE::is_empty())
                if (KEY_QUEUE::pop_char() != '1') break;
            input_state.last_key = -1;
            return handle(continue_button, continue_button->user_data, 0);
        }
        if (typed == ' ' || typed == '\r' || typed == '\n') {
            input_state.last_key = -1;
            // The handler's result is returned, since it asks for the rebuild that starts the
            // telling.
            return handle(at_bat_button, GS_CONTINUE, 0);
        }
    }
    // A second way in, for a space or Enter that is known as the last key but has left no
    // character in the queue. The queue is cleared so that the same press is not seen twice.
    if (input_state.last_key == VK_SPACE || input_state.last_key == VK_RETURN) {
        input_state.last_key = -1;
        KEY_QUEUE::clear();
        return handle(at_bat_button, GS_CONTINUE, 0);
    }
    return 0;
}

// --- Opening -------------------------------------------------------------------------------------------------

bool open_replay_screen(const FOLDER& folder, const char* file_name) {
    // Loads first and touches the screen just after success, so an unreadable file leaves the user
    // where he was, with a message.
    std::unique_ptr<GAME_REPLAY> replay = load_replay(folder, file_name);
    if (replay == nullptr) {
        auto* box = new MESSAGE_BOX(skin_holder(), "Error!", REPLAY_LOAD_FAILED,
                                    BUTTON_CHOICE{"Help", 30000075, 0, BUTTON_HELP},
                                    BUTTON_CHOICE{"OK", PAGE_EVENT_OK, 0, BUTTON_ACKNOWLEDGE}, page_handle_callback);
        WM_SCREEN_AREA* area = wm_area(WM_AREA_MAIN);
        // The box needs an area that is on screen; when the main one is missing or hidden, the
        // upper one takes it.
        if (area == nullptr || area->visible == 0) area = wm_area(WM_AREA_UPPER);
        if (area != nullptr) area->add_top_level_object(box, false);
        box->show();
        return false;
    }
    // The ordinary areas are put away before the page is made, and the game area is shown last,
    // when the page has registered itself there. The replay passes to the page, which begins at
    // the first entry.
    wm_close_all_dialogs();
    hide_ordinary_areas();
    new REPLAY_PAGE(0, std::move(replay), REPLAY_TAB_BROADCAST);
    show_game_area();
    return true;
}

// Looks just for the file's presence. One that is there but cannot be read still gives true here,
// and open_game_replay() then reports it.
bool game_replay_exists(int32_t game_id) {
    const FOLDER* replays = gs_game_database != nullptr ? gs_game_database->get_folder(LEAGUE_FOLDER_REPLAYS) : nullptr;
    return replays != nullptr && replays->file_exists(replay_file_name(game_id).c_str());
}

bool open_game_replay(int32_t game_id) {
    const FOLDER* folder = gs_game_database != nullptr ? gs_game_database->get_folder(LEAGUE_FOLDER_REPLAYS) : nullptr;
    // Without a database or its replays folder there is nothing to load, and the answer is false
    // at once; the message box comes from open_replay_screen(), for a file that fails to load.
    if (folder == nullptr) return false;
    return open_replay_screen(*folder, replay_file_name(game_id).c_str());
}
