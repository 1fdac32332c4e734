// The texts of a box score page that are worked out from a few values: notes, events, decisions, weather
// and the game's length.
#pragma once

#include <cstdint>
#include <string>

class GAME;
class BASIC_PITCHING_STATS;

// "a", "b", ... for substitution 1, 2, ... (after "z": "aa", "ab", ...).
std::string box_score_letter(int32_t substitution);

// "a - J. Smith pinch hit for K. Roe in the 7th" (entered at 11 pinch hit, 12 pinch ran, else substituted).
std::string substitution_note_text(int32_t substitution, const std::string& name, int32_t position_entered,
                                   const std::string& replaced, int32_t inning);

// "3rd Inning off K. Roe, 1 on, 2 outs".
struct BOX_SCORE_HIT_EVENT {
    int32_t inning = 0;
    std::string pitcher;
    int32_t runners = 0;
    int32_t outs = 0;
};
std::string hit_event_text(const BOX_SCORE_HIT_EVENT& event);

// "W (3-5)", "L (3-5)", "SV (4)", "H (2)", empty; "BS (2)" appended after a blown save.
struct PITCHER_DECISION {
    bool won = false;
    bool lost = false;
    bool saved = false;
    bool hold = false;
    bool blown_save = false;
    long wins = 0;
    long losses = 0;
    long saves = 0;
    long holds = 0;
    long blown_saves = 0;
};
std::string pitcher_result_text(const PITCHER_DECISION& decision);

// "Roof closed, 70 degrees" or "Clear skies (72 degrees), wind blowing Out to Left at 8 mph" / "no wind".
struct GAME_WEATHER_NOTE {
    bool roof_closed = false;
    int32_t sky = 1;
    int32_t temperature = 72;
    int32_t wind_speed = 0;
    int32_t wind_direction = 0;
};
std::string weather_text(const GAME_WEATHER_NOTE& weather);

// "2:05" for 125 minutes.
std::string game_length_text(int32_t minutes);
// 42 + 5 x innings + extra outs + strikeouts - 2 x (hits + runs + earned runs) - walks.
long game_score(const BASIC_PITCHING_STATS& line);
// The game's length in minutes: the pitches of both sides halved, 2 more, 1.5 per inning after the first,
// the runs of both sides and the weather's delay, rounded half away from zero.
int32_t estimate_game_minutes(const GAME& game);
// The recap text as page HTML: escaped, line breaks as "<BR>", the teams and players of the game linked.
std::string recap_html(const char* text, const GAME& game);
