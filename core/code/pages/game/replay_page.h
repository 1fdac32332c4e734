// REPLAY_PAGE: a stored game replay played back in the game area (area 3) in the layout of the live game
// screen. Each entry of the replay is one pitch (or play between pitches): "At Bat" shows its lines at the pace of the game
// options with the crowd's cues and the ball's flight; the page then waits for a key (or moves on by itself
// without "Pause after each play"). "Half Inning", "Inning" and "Jump to:" step through the entries without
// showing lines. The replay can be saved under a typed name; "LEAVE REPLAY" gives the screen back.
//
// Like the live game screen, a tab change builds a new page in the same area and hands it the replay.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/page_base.h"
#include "pages/game/ball_flight.h"
#include "pages/game/replay_opener.h"
#include "simulation/presentation/game_replay.h"
#include "zirk/input_key_queue.h"

class BROWSER_PANEL;
class ENTER_TEXT_DIALOG;
class MESSAGE_BOX;
class FOLDER;
class IMAGE;
class PLAYER;
class PANEL_FRAME;
class PARK;
class TEAM;
class TEXT_BOX_BASE;
class WM_BUTTON;
class WM_GRID;
class WM_SCRIPT;

// The tabs of the replay page.
enum REPLAY_TAB : int32_t { REPLAY_TAB_BROADCAST = 1, REPLAY_TAB_BOX_SCORE = 2, REPLAY_TAB_OPTIONS = 3 };

// The events of the replay page besides those it shares with the live game screen.
enum REPLAY_EVENT : int32_t {
    RS_JUMP_TO = 80,  // + the inning 1..9
    RS_SHOW_PHOTOS = 210,
    RS_SHOW_HEADER = 211,
    RS_GAME_SOUND = 220,
    RS_SAVE = 222,
    RS_SAVE_OK = 223,
    RS_SAVE_CANCEL = 224,
    RS_REPLACE_YES = 225,
    RS_REPLACE_NO = 226,
};

// How the stepping buttons move through the entries.
enum REPLAY_STEP : int32_t { REPLAY_STEP_HALF_INNING = 0, REPLAY_STEP_INNING = 1, REPLAY_STEP_JUMP = 2 };
// The entry a step stops at: the next entry whose half (or inning) differs from the entry at the index, or
// for a jump the first entry after the first whose inning is at least the given one; the last entry when
// none does. An empty replay stays at 0.
size_t replay_step_target(const GAME_REPLAY& replay, size_t index, int32_t step, int32_t inning);

// The lines the replay embeds as its final box score: the file's whole text, every line with its line end.
// Empty when the file is missing.
std::string read_box_score_text(const FOLDER& folder, const char* name);

// "Save Replay as..." of the replay viewer and the live game: the typed name + ".rpl", made a valid file name,
// in the league's replays folder, with the game's box score embedded when the replay holds none. shown gets
// the text to show: "File saved as:" and the path, the question before replacing, or the error; nothing for a
// file that does not open, which the opener reports in its own box.
REPLAY_SAVE_RESULT save_replay_as(GAME_REPLAY& replay, const std::string& typed, bool replace, std::string& shown);
// The name dialog (OK RS_SAVE_OK, Cancel RS_SAVE_CANCEL) and the question before replacing (Yes RS_REPLACE_YES,
// No RS_REPLACE_NO), top-level objects of the page.
ENTER_TEXT_DIALOG* open_replay_name_dialog(WM_PAGE_BASE& page);
MESSAGE_BOX* ask_before_replacing_replay(WM_PAGE_BASE& page, const std::string& question);
// The events RS_SAVE to RS_REPLACE_NO of a page that saves the replay (null: the game recorded none): the
// dialog and the name waiting for "replace?" are the page's; message shows an information or error box. The
// page's result, or -1 for another event.
using REPLAY_MESSAGE = std::function<void(const char* title, const std::string& text)>;
int32_t handle_replay_saving(WM_PAGE_BASE& page, int32_t event, GAME_REPLAY* replay, ENTER_TEXT_DIALOG*& dialog,
                             std::string& pending_name, std::string& last_message, const REPLAY_MESSAGE& message);

class REPLAY_PAGE : public WM_PAGE_BASE {
public:
    REPLAY_PAGE(size_t start_entry, std::unique_ptr<GAME_REPLAY> replay, int32_t tab);
    ~REPLAY_PAGE() override;

    void create(WM_SYSTEM* system) override;
    int32_t handle(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    int32_t monitor() override;
    // A marker's name dropped at (drop_x, drop_y) after a drag by (dx, dy) screen pixels: the park's point of the
    // marker (1-9 a fielder's position, 10 and 11 the batter's boxes, 12-14 the runners' bases) moves by the
    // drag in field-picture units, when the drop lies on the field of the broadcast tab.
    void move_marker_point(int32_t code, int32_t dx, int32_t dy, int32_t drop_x, int32_t drop_y);

    std::unique_ptr<GAME_REPLAY> replay;
    int32_t tab = REPLAY_TAB_BROADCAST;
    size_t entry_index = 0;
    const GAME_REPLAY_ENTRY* entry = nullptr;
    bool teams_known = false;
    TEAM* teams[2] = {};
    PARK* park = nullptr;

    // The playing of the current entry.
    bool play_in_progress = false;
    // The field and the board show what the current entry's play left: from the end of its lines until another
    // entry comes up or the play is shown again; before, they show the bases and the board its pitch is made in.
    bool play_result_shown = false;
    bool waiting_for_continue = false;
    int32_t pbp_line_index = -1;
    uint32_t pbp_line_time = 0;
    uint32_t pbp_line_delay = 0;
    int32_t crowd_volume = 0;
    uint32_t crowd_step_time = 0;
    std::vector<std::string> shown_lines;
    BALL_FLIGHT ball;
    bool ball_flying = false;

    // The field picture's size on the screen and its scale over 640 by 480.
    int32_t field_width = 640;
    int32_t field_height = 480;
    double field_scale_x = 1.0;
    double field_scale_y = 1.0;

    // Widgets of the last build.
    PANEL_FRAME* frame = nullptr;
    BROWSER_PANEL* box_score_panel = nullptr;  // the final box score's page
    WM_SCRIPT* inning_label = nullptr;
    WM_SCRIPT* team_cells[2] = {};
    WM_SCRIPT* inning_cells[2][9] = {};
    WM_SCRIPT* total_cells[2][3] = {};
    WM_SCRIPT* count_cells[3] = {};  // balls, strikes, outs
    WM_SCRIPT* lineup_title = nullptr;
    WM_SCRIPT* lineup_rows[9] = {};
    WM_SCRIPT* matchup_box = nullptr;
    WM_SCRIPT* field_view = nullptr;
    WM_SCRIPT* marker_layer = nullptr;  // the players' cards and name tags on the field
    std::vector<WM_SCRIPT*> cards;      // the players' cards (their names drag them), hidden while a play is shown
    std::vector<WM_SCRIPT*> name_tags;  // the name tags and fence distances, shown while a play is shown
    WM_SCRIPT* ball_label = nullptr;
    WM_SCRIPT* controls_box = nullptr;  // "Replay Controls"
    WM_BUTTON* continue_button = nullptr;
    WM_BUTTON* at_bat_button = nullptr;
    WM_BUTTON* half_inning_button = nullptr;
    WM_BUTTON* inning_button = nullptr;
    WM_BUTTON* jump_buttons[10] = {};
    WM_BUTTON* leave_button = nullptr;
    WM_SCRIPT* pbp_box = nullptr;
    WM_GRID* pbp_grid = nullptr;  // the play's lines, one row each (a long line wrapped), scrolled back at will
    WM_BUTTON* continue_hint = nullptr;
    WM_SCRIPT* empty_notice = nullptr;
    WM_GRID* options_grid = nullptr;  // "Game Options"
    TEXT_BOX_BASE* typed_delay = nullptr;
    ENTER_TEXT_DIALOG* save_dialog = nullptr;
    std::string pending_save_name;  // the typed name waiting for the answer whether to replace the file
    std::string last_message;       // the last box's text (the tests read it)

private:
    void create_scoreboard_panel(WM_SCREEN_OBJECT& holder);
    void create_matchup_panel(WM_SCREEN_OBJECT& holder, int32_t height);
    void create_field_view(WM_SCREEN_OBJECT& holder, int32_t width, int32_t height);
    // The bases and the board shown: as the current entry's pitch is made, or as its play left them.
    GAME_REPLAY_BOARD shown_board() const;
    // The cards and name tags of the shown board's players, in place of those on the field.
    void place_markers();
    void create_replay_controls(WM_SCREEN_OBJECT& holder, int32_t holder_height);
    void create_options_panel(WM_SCREEN_OBJECT& holder, int32_t width, int32_t height);
    void create_box_score(WM_SCREEN_OBJECT& holder, int32_t width);
    void update_advance_controls(bool force_hide);
    void update_scoreboard();
    void start_crowd();
    void set_crowd_volumes();
    void ramp_crowd();
    void request_area_refresh();
    void play_sounds(const GAME_PBP& line, bool silent);
    void show_lines();
    void add_pbp_rows(const std::string& line);
    bool large_screen();
    void advance_to_next_entry();
    void move_ball_label();
    void set_entry(size_t index);
    int32_t step(int32_t how, int32_t inning);
    int32_t leave();
    void message(const char* title, const std::string& text, bool error);

    // The player's photo (top < 0: whole; else cut round for a card from that row), loaded once while the page
    // lives; null when he has none.
    const IMAGE* photo_of(const PLAYER& player, int32_t top);

    KEY_QUEUE key_queue_;
    std::map<std::pair<int32_t, int32_t>, std::unique_ptr<IMAGE>> photos_;
};

// The replay page of the game area, or null.
REPLAY_PAGE* shown_replay_page();

// Reads the replay file of the folder and shows it in the game area on its broadcast tab at the first entry,
// the ordinary areas and both bars hidden. False with "This replay could not be loaded!" in a box, the screen
// as it was, when the file is missing or damaged. The caller returns frame result 10 on success.
bool open_replay_screen(const FOLDER& folder, const char* file_name);

extern const char* const REPLAY_EMPTY_TEXT;
