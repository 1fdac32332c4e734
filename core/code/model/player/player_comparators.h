// Orders of players for PTRARRAY::sort: negative when a sorts first. With ascending set the smallest
// first, else the largest first; ties go by player id in the same direction.
#pragma once

#include <cstdint>

class PLAYER;

// By the stored overall value, ties by player id.
int16_t compare_players_by_overall_value(const PLAYER* a, const PLAYER* b, int32_t ascending);

// By sort_key_a, then sort_key_b, then player id (the caller fills the keys).
int16_t compare_players_by_sort_keys(const PLAYER* a, const PLAYER* b, int32_t ascending);

// By one field of working_values (the computer's own judgement), ties by player id: overall value
// (c), offensive value (a), pitching value (b), talent (d), pitching value versus left-handed batters,
// pitching talent and career value.
int16_t compare_players_by_ai_work_value_a(const PLAYER* a, const PLAYER* b, int32_t ascending);
int16_t compare_players_by_ai_work_value_b(const PLAYER* a, const PLAYER* b, int32_t ascending);
int16_t compare_players_by_ai_work_value_c(const PLAYER* a, const PLAYER* b, int32_t ascending);
int16_t compare_players_by_ai_work_value_d(const PLAYER* a, const PLAYER* b, int32_t ascending);
int16_t compare_players_by_ai_work_pitching_vsl(const PLAYER* a, const PLAYER* b, int32_t ascending);
int16_t compare_players_by_ai_work_pitching_talent(const PLAYER* a, const PLAYER* b, int32_t ascending);
int16_t compare_players_by_ai_work_career_value(const PLAYER* a, const PLAYER* b, int32_t ascending);
// By the stored offensive talent, ties by player id.
int16_t compare_players_by_offensive_value_talent(const PLAYER* a, const PLAYER* b, int32_t ascending);

// The list panels' orders of names and numbers. By name with direction 0 from A to Z: first name, then
// last name; or last name, then first name, then player id.
int16_t compare_players_by_first_and_last_name(const PLAYER* a, const PLAYER* b, int32_t direction);
int16_t compare_players_by_last_and_first_name(const PLAYER* a, const PLAYER* b, int32_t direction);
// By number with direction 0 the largest first: the player's id, or the league of his team (0 for none).
int16_t compare_players_by_person_id(const PLAYER* a, const PLAYER* b, int32_t direction);
int16_t compare_players_by_team_league_id(const PLAYER* a, const PLAYER* b, int32_t direction);
