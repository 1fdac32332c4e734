// What each field of an imported player or coach line may hold: the league roster file and the roster
// editor's "players.csv" share the player line's layout, "coaches.csv" has its own. A value outside its
// field's range refuses the whole file before anything changes (the readers otherwise hold a value to the
// type it is stored in, which turns a typing slip into a quiet wrong value).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class DATABASE;

// The fields of a player line (0-based): the 144 of the roster file, then the three status fields
// "players.csv" adds (retired, on the 40-man roster, on the disabled list).
inline constexpr int32_t PLAYER_LINE_FIELDS = 147;
inline constexpr int32_t ROSTER_LINE_FIELDS = 144;

// The ten yearly salaries of a player's contract and of its extension, each a run of fields of a player line.
inline constexpr int32_t CONTRACT_SALARY_FIELDS = 10;

// The 38 fields of a "coaches.csv" line (0-based).
inline constexpr int32_t COACH_LINE_FIELDS = 38;

// "" when every field of a line from first to last (0-based) fits its kind (an empty text always fits: the
// readers keep the value then), else what is wrong with the first that does not: "field Height (cm):
// \"tall\" is not a whole number from 0 to 255". text(i) is field i's text ("" beyond the line's end).
// The pitch fields of a player line: "players.csv" writes each pitch as its grade 0 to 5, the roster file as
// its rating 0 to 255 (0: not thrown).
enum class PITCH_COLUMNS : uint8_t { GRADES, RATINGS };
std::string check_player_line(int32_t first, int32_t last, const std::function<const char*(int32_t)>& text,
                              PITCH_COLUMNS pitches);
std::string check_coach_line(int32_t first, int32_t last, const std::function<const char*(int32_t)>& text);

// What the loaded world makes of a line beyond each field's kind: a team, nation or city id names one of the
// world's (0 naming none), a birth date is a real date (or day and month 0 for a date nobody knows) no later
// than the world's date and no earlier than PERSON_OLDEST_AGE years before its first season (world_first_season),
// giving an age of at least PERSON_YOUNGEST_AGE, a height and a weight lie in a person's ranges, a player's
// service is no more than the years since he was PERSON_YOUNGEST_AGE hold, an expected line he is to be rated
// from has its extra-base hits among its hits and its strikeouts among its outs, and a player's salary is 0 or at least his league's minimum salary (the
// league of the team the line names, a minor league's parent league; a line that names no team makes a free
// agent, whose salaries are not read), and a contract's or extension's salaries are the years as written: the
// first 0 or empty salary ends it and none follows. Only the
// fields that edited(i) says are edits are held to the world (a field that says what the record holds now,
// or the whole line when it makes a new record), so that a file that says what the world holds is never
// refused. "" or what is wrong with the first edited field that breaks a rule: "field Team ID: \"99999\"
// names no team of the world".
std::string check_player_line_in_world(DATABASE& database, const std::function<const char*(int32_t)>& text,
                                       const std::function<bool(int32_t)>& edited);
std::string check_coach_line_in_world(DATABASE& database, const std::function<const char*(int32_t)>& text,
                                      const std::function<bool(int32_t)>& edited);

// The edited salaries of a player's or coach's line above the cash maximum of his league (as above; a coach
// without a team is held to the top league's), and a club's coach's salary below the league's minimum salary:
// one text each ("contract y1 of $2,147,483,647 lies above the league's cash maximum of $10,000,000",
// "contract salary of $1 lies below the league's minimum salary of $400,000"). The imports ask about them
// before anything changes, as a contract offer beyond a club's means is asked about.
std::vector<std::string> player_salaries_above_cash_maximum(DATABASE& database,
                                                            const std::function<const char*(int32_t)>& text,
                                                            const std::function<bool(int32_t)>& edited);
std::vector<std::string> coach_salaries_above_cash_maximum(DATABASE& database,
                                                           const std::function<const char*(int32_t)>& text,
                                                           const std::function<bool(int32_t)>& edited);

// The first season of the world's history: its start year, or an earlier season a league's history holds
// (a league rebuilt from history). 0 without a world.
int32_t world_first_season(DATABASE& database);

// A person's body as the world's people have it, and the oldest a person of the world may be.
inline constexpr int32_t PERSON_HEIGHT_LOW = 120;   // centimetres
inline constexpr int32_t PERSON_HEIGHT_HIGH = 230;
inline constexpr int32_t PERSON_WEIGHT_LOW = 80;    // pounds
inline constexpr int32_t PERSON_WEIGHT_HIGH = 450;
inline constexpr int32_t PERSON_OLDEST_AGE = 100;
// The youngest a person of the world may be on its date (younger is a child).
inline constexpr int32_t PERSON_YOUNGEST_AGE = 15;
