// The rules of the live game screen that do not depend on its widgets: the play-by-play pace, the orders
// offered at each stop of the game, the pitcher's answer to a mound visit, the line-score cells and the
// lineup check before the first pitch.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class GAME;
class PLAYER;

// --- Pace ---------------------------------------------------------------------------------------------------
constexpr int32_t PBP_SPEED_CUSTOM = 5;
constexpr int32_t PBP_SPEED_INSTANT = 6;
constexpr int32_t PBP_SPEEDS = 7;
// "Very Fast" .. "Very Slow", "Custom", "Instant"; "" outside 0..6.
const char* pbp_speed_name(int32_t speed);
// The delay setting of a speed: per line (mode 0) speed x 400 + 200 ms, per character (mode 1) speed x 15 + 5
// ms; "Custom" keeps the typed value, "Instant" gives 0.
int32_t pbp_delay_setting(int32_t speed, int32_t mode, int32_t typed);
// The pause before the next line: per character the line's length times the setting, else the setting.
// Worked out in 64 bits, so a large typed value cannot overflow; never negative.
int64_t pbp_line_delay(int32_t mode, int64_t setting, size_t line_length);
// A typed delay: its leading decimal number, 0 when it does not start with one; at most 2^31 - 1.
int32_t parse_typed_delay(const std::string& text);
// The crowd's volume one step nearer its target when the step's time has come: up one unit per 60 ms, down
// one per 150 ms. The tick of the last step moves on when a step is taken.
int32_t ramp_crowd_volume(int32_t volume, int32_t target, uint32_t now, uint32_t& last_step);
// How long the page shows a finished play before the next one when the computer runs both sides.
constexpr uint32_t AUTO_CONTINUE_MS = 700;

// Which rows of the game options can be changed: the designated hitter only before the first pitch of an
// exhibition game or for the commissioner; the typed delay only with the "Custom" speed.
bool designated_hitter_option_enabled(bool started, bool exhibition, bool commissioner);
bool typed_delay_option_enabled(int32_t speed);

// --- Orders -------------------------------------------------------------------------------------------------
// The events of the orders and controls.
enum GAME_SCREEN_EVENT : int32_t {
    GS_LEAVE_GAME = 2,
    GS_START_GAME = 3,
    GS_SWITCH_INFO_PANEL = 4,  // "Show Batter" / "Show Pitcher"
    GS_RETURN_TO_GAME = 5,
    GS_CANCEL_GAME = 6,
    GS_CONTINUE = 7,
    GS_VISIT_MOUND = 29,
    GS_INFIELD = 30,
    GS_OUTFIELD = 40,
    GS_INNING = 70,
    GS_HALF_INNING = 71,
    GS_AT_BAT = 72,
    GS_WHOLE_GAME = 73,
    GS_QUICK_PLAY_TO = 80,  // + the inning
    // Who manages an area of a side's game (the options list's control rows; the side rides with the row).
    GS_OFFENSE_CONTROL = 200,
    GS_PITCHING_CONTROL = 201,
    GS_DEFENSE_CONTROL = 202,
    GS_SUBSTITUTIONS_CONTROL = 203,
    GS_BASERUNNING_CONTROL = 259,
    GS_SPEED = 206,
    GS_DELAY_MODE = 207,
    GS_BACKGROUND = 208,
    GS_BALLPARK = 204,
    GS_DESIGNATED_HITTER = 205,
    GS_TYPED_DELAY = 209,
    GS_SHOW_PHOTOS = 210,
    GS_FIELD_HEADER = 211,
    GS_WARMUP_RULE = 212,
    GS_PBP_DETAIL = 214,
    GS_BIG_BOX = 215,
    GS_GAME_SOUND = 220,
    // "Ratings Scouted by:": the scouting association's ratings (220 is the sound's and 225 a replay answer's).
    GS_SCOUT_ASSOCIATION = 227,
    GS_SCOUT = 2000000,          // + the coach id: that scout's ratings
    GS_BALL_ANIMATION = 221,
    GS_MODE_SWITCH = 216,
    GS_RECAP = 217,
    GS_RECAP_TEXT = 218,
    GS_RECAP_HEADLINE = 219,
    GS_RECAP_AS_NEWS = 250,
    GS_PAUSE = 301,
    GS_POSITION = 100,  // + the batting-order slot
    GS_CONTINUE_HINT = 300,
    GS_REPLAY_PBP = 258,
};

struct GAME_ORDER {
    std::string caption;  // "1 - Pitch"
    int32_t event = 0;
};
// The stop of the game the orders are for.
enum ORDER_STOP : int32_t { ORDER_STOP_PITCHING = 3, ORDER_STOP_BATTING = 4, ORDER_STOP_PITCH = 5 };
// What the panel needs of the game's state.
struct ORDER_SITUATION {
    bool runner[3] = {false, false, false};  // first, second, third
    int32_t strikes = 0;
    bool mound_visit_made = false;
    bool pause_after_each_play = false;  // the pitch stop with nobody human: "Continue"
};
// The orders offered at a stop, numbered from 1 in the order they fill the ten buttons; never more than ten.
std::vector<GAME_ORDER> offered_orders(int32_t stop, const ORDER_SITUATION& situation);
// The alignment at the batting stop: "Defense: IF " + the infield's short text + "; OF " + the outfield's
// ("Defense: IF Corners In; OF Deep").
std::string defense_alignment_text(int32_t infield, int32_t outfield);
// The alignment lists' items, values 1 up: the infield's eight, the outfield's three.
const std::vector<const char*>& infield_alignment_items();
const std::vector<const char*>& outfield_alignment_items();
// The order code an event gives the game: pitching 11..28 -> 1..18, batting 51..69 -> 1..19; 0 for none.
int32_t pitching_order_code(int32_t event);
int32_t batting_order_code(int32_t event);

// --- The mound visit -----------------------------------------------------------------------------------------
// The pitcher's answer for his tiredness level 0..6 (GAME::get_pitcher_tiredness).
const char* pitcher_comment(int32_t level);

// --- The lineup view ----------------------------------------------------------------------------------------
// A bullpen pitcher's status from his warm-up counter: below 5 "Cold", up to 14 "Warming up", then "Ready".
const char* warmup_status(int32_t counter);
// The "#" cell of a batting-order slot: "1st" .. "3rd" for a runner whose slot is not the one up, else the
// slot's number.
std::string lineup_number_cell(const GAME& game, int32_t side, int32_t slot);

// --- The scoreboard ----------------------------------------------------------------------------------------
// The first inning column the line score shows: innings 1..9 until the 10th, then the last nine.
int32_t first_inning_column(int32_t innings_played);
// The text of a side's inning cell (inning 1-based): its runs once the side has batted in it, "X" for the home
// side that did not need to bat in the last inning of a finished game, else empty; innings the record cannot
// hold (beyond 40) are empty.
std::string inning_cell(const GAME& game, int32_t side, int32_t inning);

// What the scoreboard and the batting side's lineup show of the game at one moment. The page keeps the texts
// it showed while a play's lines are told, so that the board follows the narration, not the play ahead of it.
struct SCOREBOARD_ROW {
    int32_t player_id = 0;  // 0: an empty spot
    std::string full_name;
    std::string short_name;  // "J.Smith"
    std::string position;
    std::string bats;
    std::string average, home_runs, runs_batted_in, stolen_bases;
};
struct SCOREBOARD_TEXTS {
    bool made = false;
    bool with_lineup = false;
    std::string inning;  // "Top 5", "Btm 7", "Final 9"
    int32_t first_inning = 1;
    int32_t batting_side = 0;
    std::string abbreviations[2];
    std::string cells[2][9];
    bool bright[2][9] = {};  // the side at bat's runs of the inning under way
    std::string runs[2], hits[2], errors[2];
    std::string balls, strikes, outs;
    std::string last_pitch;  // the speed, "" before any pitch
    std::string lineup_title;
    int32_t batter_slot = 0;
    SCOREBOARD_ROW rows[9];
};
// The texts from the game as it stands; with_lineup also sums each batter's figures of the season's current
// phase (sum_phase_batting_stats).
SCOREBOARD_TEXTS scoreboard_texts(const GAME& game, bool with_lineup);
// The side's batting order with those figures.
void lineup_texts(const GAME& game, int32_t side, SCOREBOARD_ROW (&rows)[9]);

// --- The batter and pitcher panels -------------------------------------------------------------------------
// How the batter stands against the pitcher: "RHB" or "LHB" (a switch hitter bats from the side away from
// the pitcher's arm). bats: 1 right, 2 left, 3 switch; throws: 1 right, 2 left.
const char* batter_hand_text(int32_t bats, int32_t pitcher_throws);
// The "LP" cell: the last pitch's speed ("94 mph"); empty before the game's first pitch.
std::string last_pitch_text(const GAME& game);
// "RHP" or "LHP" by the pitcher's arm.
const char* pitcher_hand_text(int32_t throws);
// A batting rate of two counts with three decimals and no leading zero (".000", ".333", "1.000"); the earned
// run average is era_text of mytools/number_texts.h.
std::string rate_text(int32_t part, int32_t whole);

// The totals of the season's current phase in the game's league, into the player's statistics scratch: the
// spring-training games during spring training, the playoff games in the postseason, else the season's lines.
void sum_phase_batting_stats(const GAME& game, PLAYER& player);
void sum_phase_pitching_stats(const GAME& game, PLAYER& player);
// The phase's word: "Spring", "Playoffs" or "Season".
const char* phase_word(const GAME& game);
// A rating on the world's display scale (RATING_SCALE_ACTUAL or RATING_SCALE_OTHER), "-" when unknown.
std::string shown_rating_text(int32_t rating, int32_t scale_slot);

// --- Team Stats ------------------------------------------------------------------------------------------
// A ranking line's value: the figure, " - ", " tied " when the rank is shared, the ordinal rank, " " and, with a
// sub-league name, " in " and the name.
std::string ranking_text(const std::string& figure, int32_t rank, bool tied, const std::string& sub_league);
// The figure of a ranking line: decimals 0 truncates toward zero, 2 keeps the leading "0" (0.95), 3 drops it
// (.525).
std::string ranking_figure(double value, int32_t decimals);

// --- Before the first pitch --------------------------------------------------------------------------------
// A player the screen keeps out of the game: injured (not only day to day), or his day-to-day injury too grave.
bool injured_out_of_game(const PLAYER& player);
// The first fault of a side's lineup in the order the screen checks them (no fit starting pitcher, an injured
// or unknown player, a player twice, a position missing), as the message shown; "" when the side may start.
// The help code of the fault's message in help_code when one is given (30000031 to 30000034).
std::string lineup_fault(const GAME& game, int32_t side, int32_t* help_code = nullptr);
// What keeps the side the user manages from taking the field during the game, first found: its pitcher was
// pinch-hit for (a new pitcher must come in), no pitcher on the mound (he was hurt or thrown out), a batter without a fielding position (a pinch hitter or runner
// still named so, or none), or a position nobody holds; empty when the side may take the field.
std::string fielding_lineup_fault(const GAME& game, int32_t side);
// What keeps the side at bat from going on: a batting-order spot left without a player (a designated hitter or
// a batter hurt or thrown out whom the user replaces himself); empty when the side may bat.
std::string batting_lineup_fault(const GAME& game, int32_t side);
// The codes a batting-order slot's position list offers (0 "-", 1 "P" .. 10 "DH", 11 "PH", 12 "PR"), with the
// slot's position selected: during a game with the designated hitter a slot at DH offers only DH (and the
// list is locked); otherwise "-", the pitcher during a game without the designated hitter, the fielders, the
// designated hitter where the game may use him, and during the game the pinch hitter and runner.
std::vector<int32_t> position_list_codes(const GAME& game, int32_t position, bool& locked);
