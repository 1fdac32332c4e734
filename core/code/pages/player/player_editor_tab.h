// The player page's Editor tab for the commissioner: the basic information grid on the left, the ratings
// editor with its resulting statistics on the right. Every accepted edit is written into the player at
// once; a text the field cannot take changes nothing and says so in the editor's status line.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class PLAYER;
class PLAYER_PAGE;
class WM_GRID;
class WM_SCREEN_OBJECT;
class WM_SCRIPT;
class WM_TEXT_EDIT;

// The resulting batting line of the ratings editor (typed or computed from the ratings).
struct EDITOR_BATTING_LINE {
    int32_t ab = 550;
    int32_t h = 0;
    int32_t doubles = 0;
    int32_t triples = 0;
    int32_t hr = 0;
    int32_t bb = 0;
    int32_t hp = 0;
    int32_t k = 0;
};

// The resulting pitching line: the typed counts and what follows from them.
struct EDITOR_PITCHING_LINE {
    int32_t ab = 900;
    int32_t hr = 0;
    int32_t bb = 0;
    int32_t hp = 0;
    int32_t k = 0;
    int32_t innings = 0;
    int32_t outs = 0;  // 0..2
    double babip = 0.298;
};

// What the pitching line gives: batters faced, hits allowed, average against, the innings and the earned
// run average (era_known false when the estimated innings are not positive, shown "-").
struct EDITOR_PITCHING_RESULT {
    int32_t bf = 0;
    int32_t ha = 0;
    double oavg = 0.0;
    int32_t innings = 0;
    int32_t outs = 0;
    double era = 0.0;
    bool era_known = false;
    double babip = 0.0;
};

// The ball-in-play average a pitcher allows: 0.298 (0.288 for a knuckleballer without a fastball), moved by
// his height, ground-ball tendency and throwing hand.
double editor_pitcher_babip(const PLAYER& player);
// The pitching line's derived values (the line's babip is used as it stands); a line without at-bats
// leaves everything 0.
EDITOR_PITCHING_RESULT compute_editor_pitching_result(const EDITOR_PITCHING_LINE& line, bool knuckleballer_without_fastball,
                                                      bool left_handed);
// Innings typed as whole innings, a point and the outs: 6.2 is six innings and two outs, 6.3 seven
// innings. False for a text that is no plain non-negative decimal number.
bool read_typed_innings(const char* text, int32_t& innings, int32_t& outs);

// A whole number typed into a field: optional blanks, an optional sign, digits, optional blanks; false for
// anything else or a number beyond 32 bits.
bool read_editor_whole_number(const char* text, int64_t& value);
// The same with an optional decimal point and fraction.
bool read_editor_decimal(const char* text, double& value);

// The editor's widgets and lines, kept by the page while the Editor tab is shown.
struct PLAYER_EDITOR {
    WM_GRID* ratings_grid = nullptr;
    WM_GRID* basic_grid = nullptr;
    WM_SCRIPT* status_lines[2] = {};
    std::string message;
    std::map<int32_t, WM_TEXT_EDIT*> fields;          // by event id
    std::map<int32_t, WM_SCREEN_OBJECT*> choices;     // list boxes and check boxes by event id
    std::map<std::string, WM_SCRIPT*> cells;  // computed cells by name
    EDITOR_BATTING_LINE batting;
    EDITOR_PITCHING_LINE pitching;
    int32_t team_list_league_id = 0;
    std::string city_search;
};

// The saved scroll position of the ratings grid (-1 none) and the typed lines kept across the rebuild
// that follows "Create ... ratings based on stats".
int32_t& editor_saved_scroll_position();
EDITOR_BATTING_LINE& editor_held_batting();
EDITOR_PITCHING_LINE& editor_held_pitching();
