// GAME_PAGE: the live game screen. It lives in the window manager's game area (area 3), outside the stack of
// ordinary pages, which stay hidden with both bars while a game is shown. One page owns the game; every change
// of view builds a new page in the same area and hands it the game and the state of its stepping (result 10),
// and the window manager deletes the old page, which no longer holds the game.
//
// Before the first pitch the page offers the game's options and both lineups ("Options & Preview", "Team
// Stats", the two lineup tabs) with "Start Game" and "Cancel Game"; in the game the broadcast view steps the
// game one phase per frame, stops for the user's pitching and batting orders, reveals each play's lines at the
// chosen pace and quick-plays on request; at the end it switches once to the box-score tab, whose recap writer
// and "LEAVE GAME" store the result and give the screen back to the page the user came from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/page_base.h"
#include "mytools/speech.h"
#include "pages/game/ball_flight.h"
#include "pages/game/field_cards.h"
#include "pages/game/game_screen_rules.h"
#include "pages/game/game_views.h"
#include "simulation/game/game.h"
#include "wm_button.h"
#include "zirk/input_key_queue.h"

class BROWSER_PANEL;
class ENTER_TEXT_DIALOG;
class GAME_PLAYER_VIEW;
class PANEL_FRAME;
class PLAYER_LIST_PANEL;
class SCHEDULED_GAME;
class TEXT_BOX_BASE;
class WM_BUTTON;
class WM_CHECK_BOX;
class WM_GRID;
class WM_SCRIPT;

// The screen modes: the codes of the page's tabs.
enum GAME_SCREEN_MODE : int32_t {
    GAME_MODE_BROADCAST = 1,
    GAME_MODE_WIDGETS = 2,
    GAME_MODE_WEBCAST = 3,
    GAME_MODE_BOX_SCORE = 4,
    GAME_MODE_GAME_LOG = 5,
    GAME_MODE_VISITORS = 6,
    GAME_MODE_HOME = 7,
    GAME_MODE_OPTIONS = 9,
    GAME_MODE_TEAM_STATS = 10,
    GAME_MODE_NETWORK = 11,
    GAME_MODE_PLAYER = 12,  // a player's views in place of the game (game_player_view.h)
};

// What the stepping keeps from one page of the game to the next.
struct GAME_SCREEN_STATE {
    int32_t step_phase = 0;        // the game's next step phase 1..6; 0 before the first
    size_t pbp_shown = 0;          // play-by-play lines of the game already revealed
    bool end_handled = false;      // the end of the game switched to the box score
    bool recap_open = false;
    bool recap_as_news = true;
    bool play_in_progress = false;
    bool waiting_for_continue = false;
    uint32_t pbp_line_time = 0;    // tick of the last line shown (0: none)
    uint32_t crowd_step_time = 0;
    std::vector<std::string> play_lines;  // the lines of the current play shown so far
    std::vector<std::string> last_play_lines;  // the last play's lines, for "Replay last PbP"
    bool replaying_lines = false;              // the last play's lines are shown again
    std::vector<int32_t> position_players_pitching;  // the position players confirmed on the user's mound
    SCOREBOARD_TEXTS board;  // what the scoreboard showed last (kept while a play's lines are told)
    // The ball over the field since the play's hit: where it flies, its mark, and whether it is shown and still
    // flying.
    BALL_FLIGHT ball;
    const char* ball_mark = "";
    bool ball_shown = false;
    bool ball_flying = false;
    // The quick-play buttons are away while a pitch is played and its play told (update_strategy_panel).
    bool quick_play_held = false;
};

class GAME_PAGE : public WM_PAGE_BASE {
public:
    GAME_PAGE(int32_t mode, std::unique_ptr<GAME> game, GAME_SCREEN_STATE state);
    ~GAME_PAGE() override;

    void create(WM_SYSTEM* system) override;
    int32_t handle(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) override;
    int32_t monitor() override;

    // Reveals the current play's lines at the pace of the settings, the crowd and the ball moving on with them;
    // false once every line is shown. From the page's own step the page then waits for the continue; called
    // while the game holds the screen inside a play (from_page false) it draws the screen itself.
    bool advance_play_by_play(bool from_page = true);
    // Before the game's question during a play: the order buttons as the pitch stands and the play's lines so
    // far, told at the chosen pace.
    void tell_lines_before_question();
    // Brings the order buttons up to date for the phase.
    void update_strategy_panel();
    // The scoreboard's and the batting side's lineup's labels from the game (as they stood before the play
    // whose lines are being told).
    void update_scoreboard();
    // The play's lines so far in the play-by-play grid, each broken into its width, the newest in view.
    void show_play_lines();
    // "Replay last PbP": the last play's lines shown again until the next continue.
    int32_t replay_last_lines();
    // At each pitch: the broadcast's pitcher and batter panels, or the widget desktop's boxes of the game as it
    // stands.
    void refresh_game_boxes();
    // A line's hit: the ball over the field from home plate to its landing point (there at once with instant).
    void launch_ball(bool instant);
    // The ball's label of the field shown at the ball, with its mark (nothing while no ball is shown).
    void show_ball();
    // Wider than 1024 and taller than 800 pixels: the play-by-play's larger rows.
    bool large_screen();
    // The broadcast's and the webcast's "Game Controls" box and the play-by-play box over it in that rectangle
    // of the holder (the play-by-play from the holder's top with the big box).
    void build_game_controls(WM_SCREEN_OBJECT& holder, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // The play-by-play box: the lines of the play on its blue panel and the prompt to go on; hidden between plays.
    void build_pbp_box(WM_SCREEN_OBJECT& holder, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

    std::unique_ptr<GAME> game;
    int32_t screen_mode = GAME_MODE_OPTIONS;
    GAME_SCREEN_STATE state;
    bool continuing = false;
    uint32_t continue_since = 0;  // tick when the play's last line was shown

    // Widgets of the last build.
    PANEL_FRAME* frame = nullptr;
    std::vector<WM_BUTTON*> strategy_buttons;  // ten; captions and events set by the panel
    WM_BUTTON* at_bat_button = nullptr;
    WM_BUTTON* mode_button = nullptr;
    WM_BUTTON* replay_button = nullptr;  // "Replay last PbP"
    WM_SCRIPT* defense_label = nullptr;  // "Defense:" over the alignment lists, the alignment at the batting stop
    WM_BUTTON* infield_list = nullptr;
    WM_BUTTON* outfield_list = nullptr;
    WM_BUTTON* leave_button = nullptr;
    std::vector<WM_BUTTON*> quick_play_buttons;
    // The scoreboard (the broadcast's or the widget desktop's): the half inning, the inning headings and each
    // side's abbreviation, nine inning cells, runs, hits and errors; the count and the last pitch's speed.
    WM_SCRIPT* inning_label = nullptr;
    WM_SCRIPT* inning_headings[9] = {};
    WM_SCRIPT* team_labels[GAME_SIDES] = {};
    WM_SCRIPT* inning_cells[GAME_SIDES][9] = {};
    WM_SCRIPT* run_labels[GAME_SIDES] = {};
    WM_SCRIPT* hit_labels[GAME_SIDES] = {};
    WM_SCRIPT* error_labels[GAME_SIDES] = {};
    WM_SCRIPT* balls_label = nullptr;
    WM_SCRIPT* strikes_label = nullptr;
    WM_SCRIPT* outs_label = nullptr;
    WM_SCRIPT* last_pitch_label = nullptr;
    WM_SCRIPT* pbp_box = nullptr;
    WM_GRID* pbp_grid = nullptr;  // the play's lines, a long one wrapped, scrolled back at will
    int32_t pbp_font = 0;         // the size of the lines' letters (0: the play-by-play style's own)
    WM_BUTTON* continue_hint = nullptr;
    // The batting side's lineup (the broadcast's box, or the widget desktop's offensive lineup): its title,
    // each slot's name button (it opens his views) and its Pos, B, AVG, HR, RBI and SB.
    WM_SCRIPT* lineup_title = nullptr;
    WM_BUTTON* lineup_buttons[GAME_LINEUP_SLOTS] = {};
    WM_SCRIPT* lineup_cells[GAME_LINEUP_SLOTS][6] = {};
    // The broadcast's pitcher and batter panels: the box and its inner panel, kept and filled again at each
    // pitch; the switch between them when only one fits.
    WM_SCRIPT* info_box = nullptr;
    WM_SCRIPT* info_panel = nullptr;
    WM_BUTTON* info_switch = nullptr;
    // The broadcast's field with the players' cards.
    FIELD_CARDS field_cards;
    TEXT_BOX_BASE* recap_headline = nullptr;
    TEXT_BOX_BASE* recap_text = nullptr;
    WM_CHECK_BOX* recap_news_box = nullptr;
    // The box score or game log page of those tabs.
    BROWSER_PANEL* report_panel = nullptr;
    std::string last_message;  // the last message box's text (the tests read it)
    // "Save Replay as...": its name dialog and the name waiting for the answer to "replace?".
    ENTER_TEXT_DIALOG* save_dialog = nullptr;
    std::string pending_save_name;
    // The game options list: its grid (caption and list per row) and the designated hitter's list.
    WM_GRID* options_grid = nullptr;
    // Beside it, each side's lineup and starting pitcher with their figures (a header row, the nine batters, a
    // header row and the starter).
    WM_GRID* lineup_grids[2] = {};
    WM_BUTTON* designated_hitter_menu = nullptr;
    // The lineup view: the side shown, its players' list, its batting order's name buttons and position boxes,
    // the pitcher's row and the bullpen with its status texts.
    int32_t lineup_team = 0;
    PLAYER_LIST_PANEL* lineup_list = nullptr;  // the side's players, the drag sources of the changes
    WM_GRID* lineup_grid = nullptr;            // the batting order with each batter's season for the club
    WM_GRID* pitcher_grid = nullptr;           // the pitcher and, with the warm-up rule, the bullpen
    WM_BUTTON* lineup_name_buttons[GAME_LINEUP_SLOTS] = {};
    WM_SCRIPT* lineup_blank_cells[GAME_LINEUP_SLOTS] = {};  // the name cell of an empty slot (a drop target)
    WM_BUTTON* position_boxes[GAME_LINEUP_SLOTS] = {};
    WM_SCRIPT* lineup_numbers[GAME_LINEUP_SLOTS] = {};
    WM_BUTTON* pitcher_button = nullptr;
    std::vector<WM_SCRIPT*> bullpen_status;  // the warm-up status of the bullpen's pitchers
    // The names of the bullpen's two warm-up slots (drop targets; with the warm-up rule during the game).
    WM_BUTTON* bullpen_slots[2] = {};
    // The empty name cells of the pitcher's row and of the two bullpen slots (drop targets too).
    WM_SCRIPT* pitcher_blank_cells[3] = {};
    // Why the side in the field cannot take it as it stands (null when it can).
    WM_SCRIPT* lineup_note = nullptr;
    TEXT_BOX_BASE* typed_delay = nullptr;
    // The spoken commentary's voice (none when it is off or the speech program is missing).
    SPEECH_HOLDER speech;
    // --- The player shown in place of the game (game_player_view.h): his id, the view, the mode
    // "RETURN TO GAME" goes back to, and the views' builder of the last build.
    int32_t shown_player_id = 0;
    int32_t player_view_id = 0;
    int32_t return_mode = GAME_MODE_BROADCAST;
    std::unique_ptr<GAME_PLAYER_VIEW> player_view;
    // --- (end of the player views)
    // The widgets of the widget desktop, webcast and network views of the last build.
    GAME_VIEW_WIDGETS views;

    // Who manages an area of a side (the event of its row: offence, baserunning, pitching, defence or
    // substitutions): the human (true) or the computer, in the game and its options. Substitutions carry the
    // lineup with them; handed to the computer during the game, the computer checks the side's lineup and
    // substitutions at once.
    void set_side_control(int32_t side, int32_t area, bool human);

    // A name of the lineup view dropped on the view: a pitching change on the pitcher's row, a pinch hitter,
    // pinch runner or defensive substitute on a batting-order slot.
    // from_card: dragged from the side's lineup card (before the first pitch), not from a list.
    void drop_player(int16_t player, WM_SCREEN_OBJECT* under, bool from_card = false);

    // A message box over the page, titled, with "Help" (the help code) and "OK"; its text kept in last_message.
    void message(const char* title, const std::string& text, int32_t help_code = 20000003);

private:
    void request_refresh_of_view();
    int32_t switch_to(int32_t mode);
    int32_t start_game();
    int32_t close_screen(bool store);
    int32_t give_order(int32_t event);
    int32_t run_to_end_of_plate_appearance();
    int32_t quick_play(int32_t event);
    void step_phase_once();
    void continue_after_play();
    // The rest of the play's lines taken as told (a view that tells no plays was chosen meanwhile): they stay for
    // "Replay last PbP", and the game goes on from the play's close.
    void finish_telling_play();
    void show_pbp_line(const std::string& text);
    // A play's first line: the compact cards and the wall distances in place of the full cards, with the ball
    // animation on.
    void show_play_cards();
    // The crowd's volume a step toward the play's noise; the ball's flight a step on.
    void ramp_crowd();
    void fly_ball();
    // Shows the commentary's line and plays its cues; its hit sends the ball off (lands it, instant).
    void show_commentary_line(size_t index, bool instant);
    // At a build during the game: the lineups' faulty spots lose their positions, a side the user must mend
    // shows its lineup view in place of the chosen one, and a position player on the user's mound is
    // confirmed with a message, once for each.
    void check_lineups_on_build();
    bool user_pitches() const;
    // Before a pitch: when a side the user changes cannot go on as it stands (the side in the field,
    // fielding_lineup_fault, then the side at bat, batting_lineup_fault), its substitutions view is shown
    // instead of the pitch (result 10); else 0. The side to mend, or -1.
    int32_t hold_for_lineup();
    int32_t lineup_to_mend() const;
    // The same whether or not a quick play runs: the quick play stops for it too.
    int32_t side_to_mend() const;
    // The user's side in the field has lost its pitcher (hurt or thrown out during a plate appearance): no
    // pitch is thrown, whatever the step, until he brings one in.
    bool fielding_side_lacks_pitcher() const;
    bool user_bats() const;
    // A pitching change the game's rules bar (GAME::pitching_change_bar; NO_GAME_PLAYER: the pitcher leaves
    // the mound) is refused with a message saying why; true then.
    bool pitching_change_refused(int32_t side, int16_t coming);
    bool fielding_alignment_by_user() const;
    size_t commentary_count() const;

    // The frame's title: the day, the league and the kind of game.
    std::string frame_title() const;
    // The game's frame with its nine tabs (bottom holders for the tabs but the three views of the field) over
    // the page less the quick-play bar.
    void build_game_frame(int32_t w, int32_t h, int32_t bar);
    // The title bar of the views with the board and of the options: the "Ratings Scouted by: " menu (the
    // association and the manager's scouting director, 2000000 + his id) and, while the computer makes
    // the orders of both sides, the "Pause after each play" check box.
    void add_title_controls();
    void build_pre_game();
    void build_options();
    // The game options list at the left of the middle area; its width.
    int32_t build_options_list(WM_SCREEN_OBJECT& holder, int32_t width, int32_t height);
    void build_broadcast();
    void build_box_score();
    void build_lineup(int32_t side);
    void build_team_stats();
    void build_quick_play_bar(int32_t height);
    void clear_scoreboard_members();

    KEY_QUEUE key_queue_;
    // The player lists' drop handler before the lineup view put its own in (none: not put).
    WM_DRAG_CALLBACK previous_list_drop_ = nullptr;
};

// The program-wide "spoken commentary" setting: the live game screen reads its play-by-play aloud.
extern uint8_t gs_spoken_commentary;

// The live game screen of the game's area, or null.
GAME_PAGE* live_game_page();

// Starts the scheduled game for the live game screen (start_live_game), hides the ordinary areas and both
// bars, draws the background and shows the game in area 3 on its options tab. False with a message when the
// game cannot be played. The caller returns frame result 10.
bool open_live_game_screen(SCHEDULED_GAME& scheduled);

// F1, or the help a bar asked for, on a page of the game area: the help of its screen and tab, or the named help
// page; true when it was served (nothing while a dialog or a pop-up has the key).
bool serve_game_area_help(WM_PAGE_BASE& page, int32_t screen, int32_t tab, const char* named = nullptr);

// The game area takes the screen: the ordinary areas and both bars hide, the background is drawn behind it. The
// page to show in the game area is made next; then show_game_area shows the area.
void hide_ordinary_areas();
void show_game_area();
// The game area gives the screen back: the page the user came from and the upper bar come back, the lower bar
// unless the user hides it, all built anew. The frame result that rebuilds them.
int32_t give_screen_back_from_game_area();

// Makes open_live_game_screen the opener of the upper bar's day cell (command 109).
void install_live_game_screen();
