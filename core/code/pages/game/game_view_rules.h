// The rules of the live game screen's other views that do not depend on their widgets: where the widgets of
// the widget desktop stand and how big they may grow, the full-screen field, the rows of the pitch sequence,
// the day's other games by league and the turning of the out-of-town scores.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class GAME;
class LEAGUE;
class TEAM;
struct PITCH;

// --- The widget desktop -------------------------------------------------------------------------------------
constexpr int32_t GAME_WIDGETS = 12;
enum GAME_WIDGET : int32_t {
    WIDGET_FIELD = 1,
    WIDGET_CONTROLS = 2,
    WIDGET_SCOREBOARD = 3,
    WIDGET_LINEUP_OFFENSE = 4,
    WIDGET_LINEUP_DEFENSE = 5,
    WIDGET_PITCHER = 6,
    WIDGET_BATTER = 7,
    WIDGET_QUICKBOX_VISITOR = 8,
    WIDGET_QUICKBOX_HOME = 9,
    WIDGET_TEAM_INFO = 10,
    WIDGET_PITCH_INFO = 11,
    WIDGET_OUT_OF_TOWN = 12,
};
// The widget frame's buttons: smaller, bigger, hide.
enum WIDGET_BUTTON_EVENT : int32_t { WIDGET_SMALLER = 251, WIDGET_BIGGER = 252, WIDGET_HIDE = 253 };
// The title bars' drag value: 20 + the widget.
constexpr int32_t WIDGET_DRAG_BASE = 20;

// The largest size of a widget: 4 the field, 2 the controls, 1 the pitcher, batter and team information, 0
// the others.
int32_t widget_max_size(int32_t widget);
// Which frame buttons a widget has, and whether one is enabled at the size.
bool widget_has_button(int32_t widget, int32_t event);
bool widget_button_enabled(int32_t widget, int32_t size, int32_t event);
// The size after a frame button: smaller down to 0, bigger up to the widget's largest, hide -1.
int32_t widget_size_after(int32_t widget, int32_t size, int32_t event);
// The widget's frame size (width, height) at its size; the field by its picture.
void widget_frame_size(int32_t widget, int32_t size, int32_t& width, int32_t& height);
// The field picture of a field widget size 1..4: 640 x 480, 800 x 600, 1024 x 768, 1280 x 960.
void field_picture_size(int32_t size, int32_t& width, int32_t& height);

// Where a widget saved at (x, y) stands on an area of aw x ah: one beyond the right or bottom edge comes back
// at the edge + 16 u - 160; one left of or above the area is moved in so that its title bar stays reachable.
void place_widget(int32_t widget, int32_t x, int32_t y, int32_t aw, int32_t ah, int32_t& placed_x, int32_t& placed_y);

// The full-screen field (size 0): the largest 4:3 picture on the area, standing left (alignment 0), centred (1)
// or right (2).
struct FIELD_PLACE {
    int32_t x = 0;
    int32_t width = 0;
    int32_t height = 0;
};
FIELD_PLACE full_screen_field(int32_t aw, int32_t ah, int32_t alignment);

// --- The pitch sequence -------------------------------------------------------------------------------------
struct PITCH_ROW {
    std::string number;  // "1)"
    std::string count;   // the count before the pitch, "0-2"
    std::string result;  // "Ball", "Swinging Strike", ...
    std::string type;    // "Fastball"
    std::string speed;   // "94 Mph"
};
// The rows of the plate appearance's pitches, oldest first. A foul or a ball in play with two strikes leaves
// the count. short_words: "Swinging S." and "Called S." (the widget desktop's narrower list).
std::vector<PITCH_ROW> pitch_sequence_rows(const std::vector<PITCH>& pitches, bool short_words);
// The skin picture of a pitch's result ("BALL_GREEN" a ball, ...), "" for none.
const char* pitch_ball_picture(int32_t result);

// --- The day's other games ----------------------------------------------------------------------------------
struct LEAGUE_GAMES {
    const LEAGUE* league = nullptr;
    std::string title;  // "Games from the <league>" or "No games scheduled in the <league>"
    std::vector<const GAME*> games;
};
// The game's own league first, then every other league of the list that is not deleted, each with its
// games among the others, in their order.
std::vector<LEAGUE_GAMES> other_games_by_league(const LEAGUE* own, const std::vector<const LEAGUE*>& leagues,
                                                const std::vector<const GAME*>& others);
// The place of a league's game in the network's rows of three boxes: the games fill the columns 0 to 2 in
// turn, and the fourth starts a new row.
struct GAME_BOX_CELL {
    int32_t column = 0;
    int32_t row = 0;
};
GAME_BOX_CELL other_game_cell(size_t index);
// The other games of the day in the game's league, in the background list's order.
std::vector<const GAME*> out_of_town_games(const GAME& game);

// The out-of-town scores' turning: the game shown, paused or not, and when it last moved on.
struct OUT_OF_TOWN_SCORES {
    int32_t index = 0;
    bool paused = false;
    uint32_t changed = 0;
};
constexpr uint32_t OUT_OF_TOWN_CYCLE_MS = 4000;
// Shared by every live game screen of the run: a new one starts with the game shown last.
OUT_OF_TOWN_SCORES& out_of_town_scores();
// "<< Previous" (-1) and "Next >>" (+1), wrapping round; the change time becomes now.
void turn_out_of_town(OUT_OF_TOWN_SCORES& scores, int32_t step, int32_t count, uint32_t now);
// The automatic turn: true (and turned) when not paused and more than four seconds have passed.
bool cycle_out_of_town(OUT_OF_TOWN_SCORES& scores, int32_t count, uint32_t now);

// The short text of a game of the day: "NYC 3, BOS 2 (Top 5th)" and "Final" at its end.
std::string game_summary_line(const GAME& game);
// The game summary box's texts. Its title: the playoff round's name and " Game", "Spring Training Game", the
// sub-league's name and " Game" when both clubs play in it, else "Interleague Game". Its state: the start
// time for another game of the day not begun yet, else "Top 5", "Btm 7" or "Final 9". The base situation
// ("Bases empty", "Runner on 1st & 3rd", "Bases loaded"). Its text, with link tags: the decisions once the game
// is over ("W: <tag> (5-2) L: <tag> (1-4) S: <tag> (12)", the figures to the game's date), else the batter
// ("Batting: <tag> (1-3)") and the pitcher with his line of the game; then the game's home runs ("HR - None",
// or each side's hitters with their count of the game above one and their season's total, "NYC: <tag> 2 (14)");
// the season figures and the hitters only above the league's low statistics detail; in the playoffs the
// series ("Series is tied at 1." or "<team tag> leads series, 2 to 1.").
std::string summary_title(const GAME& game);
bool game_not_begun(const GAME& game);
std::string summary_state_text(const GAME& game, bool own_game);
std::string base_situation_text(const GAME& game);
std::string summary_text(const GAME& game, bool own_game);
std::string series_line(int32_t away_wins, int32_t home_wins, const TEAM& away, const TEAM& home);

// --- The webcast ---------------------------------------------------------------------------------------------
// The weather line: under a closed roof "Weather: Roof closed, 72 degrees"; else the sky (1 "Clear skies", 2
// "Partly Cloudy", 3 "Cloudy", otherwise "Snow" up to 33 degrees and "Rain" above), the temperature and the
// wind ("no wind" at 0 mph, else "wind Out to Left at 12 mph").
std::string weather_text(bool roof_closed, int32_t sky, int32_t temperature, int32_t wind_speed, int32_t direction);
// The players' photos of the defence box by the field picture's height: 32 x 48 up to 520, 52 x 78 up to 560,
// 64 x 96 above.
void defence_photo_size(int32_t field_height, int32_t& width, int32_t& height);
// The defence box's line under a runner: "<speed> SP, <stealing> ST, <baserunning> BR".
std::string runner_ratings_line(const std::string& speed, const std::string& stealing, const std::string& baserunning);
// The line under a fielder of the position: the pitcher "<pitches today> Pi, <strikes> St", the catcher
// "<arm> Arm, <ability> Ability", an infielder "<rating> at 1B", an outfielder "<rating> at LF, <arm> Arm".
std::string fielder_ratings_line(int32_t position, const std::string& first, const std::string& second);
// A bench player the manager can still send in: not in the game yet, not hurt unless day-to-day with an effect
// of at most 20.
bool available_off_the_bench(bool entered, bool injured, bool day_to_day, int32_t day_to_day_effect);

// --- The pitcher's and batter's information --------------------------------------------------------------------
// A situation row of the expanded tables: its label and the split code its figures come from.
struct SITUATION_ROW {
    const char* label = "";
    int32_t split = 0;
};
// The bases: "Bases loaded", "Scoring Pos." (second or third taken), "Runner on 1st", "Bases Empty".
SITUATION_ROW bases_situation(bool first, bool second, bool third);
// The inning: "Inning 1-3", "Inning 4-6", "Inning 7-9", "Inning 10+".
SITUATION_ROW inning_situation(int32_t inning);
// The count from the pitcher's side (for the batter's the ahead and behind rows swap): "First Pitch" at 0-0,
// "Full Count" at 3-2, "Ahead in Count" with fewer balls than strikes, "Behind in Count" with more, "Count 2-2",
// "Count 1-1".
SITUATION_ROW count_situation(int32_t balls, int32_t strikes, bool for_batter);
// The pitcher's state by his pitches in the game against his limit: "Exhausted" above 1.2 times it, "Tired"
// above it, else "OK ", then "(", the count, " Pitches)".
std::string pitcher_condition(int32_t pitches, int32_t limit);
// Its word alone: "Exhausted", "Tired" or "OK ".
const char* pitcher_condition_word(int32_t pitches, int32_t limit);
// The season row's period by the league's state: "Playoffs" (split 21), "Spring" (19), "Season" (0: the season
// lines).
SITUATION_ROW season_period(int32_t league_state);

// --- The team information ----------------------------------------------------------------------------------
// A reliever the manager can call on rested: out of the rotation (staff role 1), available, not tired.
bool rested_reliever(int32_t staff_role, bool available, bool tired);
// His row under "Rested Relievers:": the arm's letter ("R", "L", "S" for a switch thrower), "HP ", the last name,
// ", ", his earned run average (era_text) and " ERA".
std::string reliever_line(int32_t throws, const std::string& last_name, int32_t earned_runs, int32_t innings,
                          int32_t outs);

// --- The webcast's pitcher and batter panels ---------------------------------------------------------------
// The labels of the three span rows by the game's type (2 spring training, 3 playoffs): "Career", then
// "Playoffs" / "Spring" / "Season", then "Season" in the playoffs, else "Last Season".
struct SPAN_LABELS {
    const char* career = "Career";
    const char* current = "Season";
    const char* previous = "Last Season";
};
SPAN_LABELS span_row_labels(int32_t game_type);
