// What each field of an imported player or coach line may hold: the league roster file and the roster
// editor's "players.csv" share the player line's layout, "coaches.csv" has its own. A value outside its
// field's range refuses the whole file before anything changes (the readers otherwise hold a value to the
// type it is stored in, which turns a typing slip into a quiet wrong value).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The fields of a player line (0-based): the 144 of the roster file, then the three status fields
// "players.csv" adds (retired, on the 40-man roster, on the disabled list).
inline constexpr int32_t PLAYER_LINE_FIELDS = 147;
inline constexpr int32_t ROSTER_LINE_FIELDS = 144;

// The 38 fields of a "coaches.csv" line (0-based).
inline constexpr int32_t COACH_LINE_FIELDS = 38;

// "" when every field of a line from first to last (0-based) fits its kind (an empty text always fits: the
// readers keep the value then), else what is wrong with the first that does not: "field Height (cm):
// \"tall\" is not a whole number from 0 to 255". text(i) is field i's text ("" beyond the line's end).
std::string check_player_line(int32_t first, int32_t last, const std::function<const char*(int32_t)>& text);
std::string check_coach_line(int32_t first, int32_t last, const std::function<const char*(int32_t)>& text);
