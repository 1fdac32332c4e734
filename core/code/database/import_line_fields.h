// What each field of an imported player or coach line may hold: the league roster file and the roster
// editor's "players.csv" share the player line's layout, "coaches.csv" has its own. A value outside its
// field's range refuses the whole file before anything changes (the readers otherwise hold a value to the
// type it is stored in, which turns a typing slip into a quiet wrong value).
#pragma once

#include <cstdint>
#include <string>

enum class IMPORT_FIELD_KIND : uint8_t {
    TEXT,     // anything
    ID,       // the record's id, checked by the reader's own rule
    WHOLE,    // a whole number from low to high
    DECIMAL,  // a decimal number (".265", "1.0500") from low to high
};

struct IMPORT_FIELD {
    const char* name;  // as the file's header names it
    IMPORT_FIELD_KIND kind;
    int64_t low;
    int64_t high;
};

// The fields of a player line (0-based): the 144 of the roster file, then the three status fields
// "players.csv" adds (retired, on the 40-man roster, on the disabled list).
inline constexpr int32_t PLAYER_LINE_FIELDS = 147;
inline constexpr int32_t ROSTER_LINE_FIELDS = 144;
const IMPORT_FIELD& player_line_field(int32_t index);

// The 38 fields of a "coaches.csv" line (0-based).
inline constexpr int32_t COACH_LINE_FIELDS = 38;
const IMPORT_FIELD& coach_line_field(int32_t index);

// "" when the text fits the field (an empty text always fits: the readers keep the value then), else what
// is wrong with it: "field Height (cm): \"tall\" is not a whole number from 0 to 255".
std::string check_import_field(const IMPORT_FIELD& field, const char* text);
