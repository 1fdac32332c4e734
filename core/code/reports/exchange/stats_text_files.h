// The players' season batting, pitching and fielding lines as three comma-separated text files in the
// league's "import_export" folder, written for outside editing and read back.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

class BASIC_BATTING_STATS;
class BASIC_FIELDING_STATS;
class BASIC_PITCHING_STATS;
class DATABASE;

inline constexpr const char* BATTING_STATS_FILE = "player_batting_stats.txt";
inline constexpr const char* PITCHING_STATS_FILE = "player_pitching_stats.txt";
inline constexpr const char* FIELDING_STATS_FILE = "player_fielding_stats.txt";

// Writes the regular-season (split 1) lines of every player who is not deleted, by name; players and teams
// by their ids, or in historical mode by historical id and nickname (retired players then left out).
// "Export COMPLETED to path:\n <folder>", "Could not create file:\n <file>" or
// "Could not open import_export folder".
std::string export_stats_text_files(DATABASE& database, bool historical);

// The three files read and checked whole, waiting to be applied. Every data line must hold the format's
// fields ending with "eol", the player and team ids (id mode) and the year must be whole numbers, and each
// column what it may hold (counts from 0 to the largest their field holds, innings with 0 to 2 outs).
class STATS_TEXT_PLAN {
public:
    STATS_TEXT_PLAN();
    ~STATS_TEXT_PLAN();
    STATS_TEXT_PLAN(const STATS_TEXT_PLAN&) = delete;
    STATS_TEXT_PLAN& operator=(const STATS_TEXT_PLAN&) = delete;

    // Reads the batting, pitching and fielding files; "" when all three read whole, else the refusal:
    // "ERROR: <file>: line <n>: <rule>", "ERROR: Could not open file:\n <file>" or "Error - Could not open
    // import_export folder". Nothing is changed. Besides its fields' kinds a line is held to the world (in id
    // mode its player id names a player, or one of also_named that an import adds first; unless it is a line
    // the player holds now, its year lies within the world's seasons, its team names a team of the world and
    // its figures do not contradict each other).
    std::string read(DATABASE& database, bool historical, const std::set<int32_t>* also_named = nullptr);
    // The regular-season lines of each kind of every player a line names are replaced by the file's lines
    // (his playoff lines stay); the players are found now, so a player added since read can be named.
    void apply(DATABASE& database) const;
    // How many players apply would give other lines than they hold (a player named with his own lines is
    // left as he is).
    int32_t replaced_players(DATABASE& database) const;
    // Whether the three files hold no data line (comments alone, or nothing).
    bool empty() const;

private:
    struct LINES;
    std::unique_ptr<LINES> lines_;
    bool historical_ = false;
};

// The figures of a line that contradict each other: "" or the rule the first pair breaks, naming the column
// and its value ("h \"200\": more than the line's ab (150)"). A batting line's games started, at-bats (pa 0
// stands for them counted), hits, home runs, extra-base hits, strikeouts (among the at-bats without a hit) and
// intentional walks; a pitching line's starts, decisions, relief appearances, complete games, quality starts,
// earned runs, home runs, extra-base hits and singles against, strikeouts and at-bats among its batters faced,
// intentional walks; a fielding line's position (1 to 10), starts, errors, runners thrown out (among the steal
// attempts) and its total chances (putouts, assists and errors).
std::string batting_contradiction(const BASIC_BATTING_STATS& line);
std::string pitching_contradiction(const BASIC_PITCHING_STATS& line);
std::string fielding_contradiction(const BASIC_FIELDING_STATS& line);

// "The statistics files replace the regular-season lines of <n> players."
std::string stats_replacement_text(int32_t players);

inline constexpr const char* STATS_IMPORT_CANCELLED = "Import cancelled: nothing was changed.";
inline constexpr const char* STATS_IMPORT_NOTHING_READ =
    "Nothing was imported: the statistics files hold no line of statistics.";

// Reads and checks the three files whole (STATS_TEXT_PLAN); files that hold no data line give
// STATS_IMPORT_NOTHING_READ; when they replace any player's lines, asks first, naming how many ("...
// Import?"), and the answer No gives STATS_IMPORT_CANCELLED with nothing changed. Then applies them: "Import
// COMPLETE!", or the refusal with no player changed.
std::string import_stats_text_files(DATABASE& database, bool historical);
