// The game log: one tagged line per pitch, play, substitution and half-inning of a game, kept while it is
// played and written to "log_<game id>.txt" in its league's text news folder when it is over.
//
// The writers read the game's record at the moment of the event and its five
// arguments (GAME_EVENT less 1000). In the short play-by-play the same lines
// go, without their markup, to the play-by-play instead of the log.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class FOLDER;
class GAME;

// The line kinds and their tags: "[%T]\t" title, "[%B]\t" block heading, "[%N]\t" text line, "[%F]\t" footer.
enum GAME_LOG_LINE : int32_t {
    LOG_LINE_TITLE = 1,
    LOG_LINE_BLOCK = 2,
    LOG_LINE_TEXT = 3,
    LOG_LINE_FOOTER = 4,
};

// What the game log of one game keeps: its lines, and where the short play-by-play sends them instead.
struct GAME_LOG {
    std::vector<std::string> lines;
    // Set while a line is written for the short play-by-play: it goes to short_lines, plain.
    uint8_t short_pbp_active = 0;
    std::vector<std::string> short_lines;
    // The batting side's runs when its half-inning began, so that its summary counts each run once.
    int32_t half_start_runs = 0;
};

// The hit-location code of an index 0..86; null outside the table.
const char* hit_location_code(int32_t index);
// Appends the batted ball's type and code in parentheses: " (Groundball, 6)", " (2F)", " (Flyball, UNKNOWN)".
void append_hit_location(std::string& text, int32_t ball_type, int32_t location);

// Writes the line of a game-log event (0..36; any other adds nothing) with its arguments.
void write_game_log_event(GAME_LOG& log, GAME& game, int32_t event, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                          int32_t a5);

// Adds a line of the kind: with the tag to the log; in the short play-by-play to short_lines as it is.
void add_game_log_line(GAME_LOG& log, const std::string& text, int32_t kind);

// Writes the kept lines, each followed by "\n" and empty ones left out, to "log_<game id>.txt" in the text
// news folder of the loaded world's league; nothing when there is no such folder. False when a file was
// to be written and could not be.
bool write_game_log_file(const GAME_LOG& log, const GAME& game);
// The same into a folder, for a game id.
bool write_game_log_file(const GAME_LOG& log, const FOLDER& folder, int32_t game_id);

// A name as HTML text ("<" "&" ">" and '"' as their entities).
void append_html_escaped(std::string& text, const char* name);
