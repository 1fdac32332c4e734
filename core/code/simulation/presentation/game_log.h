// The game log: one tagged line per pitch, play, substitution and half-inning of a game, written to
// "log_<game id>.txt" in its league's text news folder.
//
// While a game is played its log is a compact record: for every event the
// event, its five arguments (GAME_EVENT less 1000) and what the writers read
// of the game at that moment (the count, the ball in play, the runners, the
// score), each field stored only when it changed since the event before, a
// few bytes an event. The text is made from the record when somebody reads
// it: the writers give the same lines from the record as from the game. A
// watched game's file is written when it ends; an unwatched game's record
// goes to the day's store (game_log_store.h), and its file is made when a
// reader asks for it. In the short play-by-play the writers tell the game as
// it is played, without markup, to the play-by-play instead of the log.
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

// What a writer reads of the game at its event. Players are the game's player indices (-1 none). Every
// field is a 32-bit number; the record's mask gives them their bits in this order, those that change most
// often first.
struct GAME_LOG_FACTS {
    int32_t event = -1;
    int32_t balls = 0;
    int32_t strikes = 0;
    int32_t swinging = 0;  // the current pitch was swung at
    int32_t a2 = 0;
    int32_t ball_type = 0;
    int32_t hit_location = 0;
    int32_t ball_fielder = 0;
    int32_t covering_fielder = 0;
    int32_t a1 = 0;
    int32_t a3 = 0;
    int32_t a4 = 0;
    int32_t a5 = 0;
    int32_t relay_fielder = 0;
    int32_t batter = -1;
    int32_t runner_first = -1;
    int32_t runner_second = -1;
    int32_t runner_third = -1;
    int32_t pitcher = -1;
    int32_t lineup_player = -1;  // the defensive change's player at the position a2
    int32_t batter_pinch = 0;    // a pinch hitter without a plate appearance yet
    int32_t batter_bats = 0;
    int32_t pitcher_throws = 0;
    int32_t infield_hit = 0;
    int32_t home_run_distance = 0;
    int32_t squeeze = 0;  // the offence's call is the squeeze bunt
    int32_t inning = 1;
    int32_t batting_side = 0;
    int32_t fielding_side = 1;
    int32_t runs_away = 0;
    int32_t runs_home = 0;
    int32_t pending_runs = 0;  // the play's runs not booked on the score yet
    int32_t half_inning_hits = 0;
    int32_t half_inning_errors = 0;
    int32_t half_inning_lob = 0;
    int32_t half_start_runs = 0;  // the batting side's runs when its half-inning began
    int32_t keeps_log = 0;
    int32_t background = 0;  // nobody looks on

    int32_t runs_of(int32_t side) const { return side == 0 ? runs_away : runs_home; }
    // The runner on a base 0..2; -1 for an empty base or another base.
    int32_t runner_on(int32_t base) const {
        return base == 0 ? runner_first : base == 1 ? runner_second : base == 2 ? runner_third : -1;
    }
    int32_t count_runners() const { return (runner_first >= 0) + (runner_second >= 0) + (runner_third >= 0); }
};

// Who a log's lines name: the game's players by their index and the two clubs.
class GAME_LOG_NAMES {
public:
    virtual ~GAME_LOG_NAMES() = default;
    // The shown name and the report page's file name of a player in the game; null for nobody.
    virtual const char* shown_name(int32_t index) const = 0;
    virtual const char* page_name(int32_t index) const = 0;
    // A club's full name, with or without its nickname.
    virtual const char* team_name(int32_t side, bool with_nickname) const = 0;
};

// The names as a log keeps them once its game is over: the players its lines name and the clubs.
struct KEPT_LOG_NAMES final : GAME_LOG_NAMES {
    // A player's index and where his shown name and page name begin in the texts (each ends with a 0).
    struct PERSON {
        int32_t index = 0;
        uint32_t shown = 0;
        uint32_t page = 0;
    };
    std::vector<PERSON> persons;  // in index order
    std::string texts;
    std::string teams[2][2];  // by side: without, with the nickname

    const char* shown_name(int32_t index) const override;
    const char* page_name(int32_t index) const override;
    const char* team_name(int32_t side, bool with_nickname) const override;
    // Takes the names of the game's players the record names, and the clubs'.
    void take_from(const GAME& game, const std::vector<uint64_t>& named);
    // Adds a player's names (in index order).
    void add_person(int32_t index, const char* shown, const char* page);
};

// What the game log of one game keeps while it is played.
struct GAME_LOG {
    // The compact record: per event a mask of the facts that changed, then each changed fact.
    std::vector<uint8_t> record;
    // The facts of the last event recorded (facts[last]) and the room the next event's are taken into: the
    // two change places at each event, so that neither is copied.
    GAME_LOG_FACTS facts[2];
    uint8_t last = 0;
    std::vector<uint64_t> named;    // bits by player index: the players the record names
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

// A game-log event (0..36; any other adds nothing) with its arguments: recorded in the log, or in the short
// play-by-play written at once to short_lines.
void write_game_log_event(GAME_LOG& log, GAME& game, int32_t event, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                          int32_t a5);

// The log's lines from its record, tagged, in order (empty lines included, as the writers made them).
std::vector<std::string> game_log_lines(const std::vector<uint8_t>& record, const GAME_LOG_NAMES& names);
// The same for a game being played or just over, its players named as the game has them.
std::vector<std::string> game_log_lines(const GAME_LOG& log, const GAME& game);
// The text of the log file: every line that is not empty followed by "\n".
std::string game_log_text(const std::vector<uint8_t>& record, const GAME_LOG_NAMES& names);

// Writes the log of the game to "log_<game id>.txt" in the text news folder of the loaded world's league;
// nothing when there is no such folder. False when a file was to be written and could not be.
bool write_game_log_file(const GAME_LOG& log, const GAME& game);
// Writes the text as "log_<game id>.txt" into the folder.
bool write_game_log_file(const std::string& text, const FOLDER& folder, int32_t game_id);
// "log_<game id>.txt".
std::string game_log_file_name(int32_t game_id);

// A name as HTML text ("<" "&" ">" and '"' as their entities).
void append_html_escaped(std::string& text, const char* name);
