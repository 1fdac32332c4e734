// Schedule files (".lsdl"): the XML form of one league season's games by day number and team number, their
// reader, the importer that checks a file against a league and replaces its games, and the writer.
//
// A file numbers the teams 1, 2, 3, ... by sub-league, division, the team's
// name in lower case and then its id, over the sub-leagues it covers; both
// the writer and the importer number them so, so that a file written by a
// league maps back to the same teams. Day 1 is the league's start date.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zirk/folder.h"
#include "zirk/xml_parser.h"
#include "zirk/zirk_string.h"

class LEAGUE;

// The key of a schedule file's name: the name in lower case up to and
// including the first "_c_"; empty when it holds none.
ZIRK_STRING get_schedule_file_key(const char* file_name);

// One GAME item as read. The numbers are kept wider than the file's 16-bit
// fields, so that a number out of their range is refused, not wrapped.
struct SCHEDULE_FILE_GAME {
    int32_t home = 0;
    int32_t away = 0;
    int32_t time = 0;
    int32_t day = 0;
    int32_t type = 0;
};

// The values a schedule file holds, with their defaults for absent attributes.
struct SCHEDULE_FILE_VALUES {
    ZIRK_STRING type;  // the schedule key the file was made for
    bool inter_league = false;
    bool balanced = false;
    int32_t games_per_team = 0;
    int32_t start_day_of_week = 0;  // 1 Sunday .. 7 Saturday; 0 none
    int32_t allstar_game_day = -1;  // -1 absent; 0 no All-Star game
    int32_t start_day = 0;
    int32_t start_month = 0;
    int32_t highest_team_number = -1;
    int32_t highest_day = 0;
    std::vector<SCHEDULE_FILE_GAME> games;  // in file order
};

// Reads a schedule file into plain values. Element and attribute names are
// matched without regard to case; unknown ones are ignored; a GAME counts
// wherever it stands.
class SCHEDULE_PARSER final : public XML_PARSER {
public:
    explicit SCHEDULE_PARSER(SCHEDULE_FILE_VALUES& values) : values_(values) {}

    void start_tag(const char* name, const char** attributes) override;
    void end_tag(const char* name) override;
    // Keeps the message and line and shows the "XML parsing error" box with the
    // text at the error; the file is a user's file, so the program goes on.
    void report_error(const char* message, const char* context, int32_t line) override;

    // The SCHEDULE end tag was read: the file was read to its end.
    bool finished() const { return finished_; }
    bool failed() const { return failed_; }
    const std::string& error_message() const { return error_message_; }
    int32_t error_line() const { return error_line_; }

private:
    SCHEDULE_FILE_VALUES& values_;
    bool finished_ = false;
    bool failed_ = false;
    std::string error_message_;
    int32_t error_line_ = 0;
};

// The team ids of a league's teams in the order that numbers them in a file
// (number = index + 1): of one sub-league, or of all for -1.
std::vector<int32_t> schedule_team_numbering(const LEAGUE& league, int32_t sub_league_index);

// A team's place in the tables of schedules: two order keys (its sub-league and division) and its id.
struct SCHEDULE_ROW {
    int16_t first_key = 0;
    int16_t second_key = 0;
    int32_t team_id = 0;
};
// Both keys, then the team id, all ascending.
int16_t compare_schedule_rows(const SCHEDULE_ROW* a, const SCHEDULE_ROW* b);
// Both keys ascending, then the club's name (lower-cased, byte by byte) A..Z.
int16_t compare_schedule_rows_by_team_name(const SCHEDULE_ROW* a, const SCHEDULE_ROW* b);

// Checks a schedule file against a league (or one of its sub-leagues) and
// replaces that league's season games by the file's games.
class SCHEDULE_IMPORTER {
public:
    // sub_league_index -1: the whole league.
    SCHEDULE_IMPORTER(int32_t league_id, int32_t sub_league_index, const FOLDER& folder,
                      const char* file_name);

    // True when the games were replaced. A file that fails a check leaves the
    // league's games, dates and settings as they were; the error text says why.
    bool import();
    // Every error of the last import, joined by single blanks.
    const ZIRK_STRING& get_error_text() const { return error_text_; }
    // Appends the text to the error text and logs it under "Import_schedule".
    void report_error(const char* text);
    // Forgets everything the last import read.
    void clear();

    const SCHEDULE_FILE_VALUES& values() const { return values_; }

private:
    // The checks before anything changes; false after reporting the first
    // that fails.
    bool check(LEAGUE& league, std::vector<int32_t>& numbering);
    // Start date and All-Star settings from the file, then its games.
    void apply(LEAGUE& league, const std::vector<int32_t>& numbering);

    int32_t league_id_ = 0;
    int32_t sub_league_index_ = -1;
    FOLDER folder_;
    ZIRK_STRING file_name_;
    ZIRK_STRING error_text_;
    SCHEDULE_FILE_VALUES values_;
};

// Writes every game of the league to the file (created or replaced) in the
// folder; false, after an error box, when the league, the folder or the name
// is missing or the file cannot be created.
bool export_schedule(int32_t league_id, const FOLDER* folder, const char* file_name);
