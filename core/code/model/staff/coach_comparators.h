// Orders of coaches for PTRARRAY::sort: a negative answer puts a first, a positive one after b.
//
// Numbers: the flag set puts the smallest first; ties by compare_coaches_by_name
// with the same flag, so one flag reverses the whole order. Names run A..Z
// with the flag clear. The coach lists' columns map to these members.
#pragma once

#include <cstdint>

class COACH;

// Last name, then first name (accents folded, case ignored), then the higher
// person id first whatever the flag; a missing name record compares equal there.
int16_t compare_coaches_by_name(const COACH* a, const COACH* b, int32_t flag);
// Last name then first name (or first then last), byte by byte, then the id;
// the whole result reversed with the flag, namesakes the higher id first both ways.
int16_t compare_coaches_by_last_name(const COACH* a, const COACH* b, int32_t flag);
int16_t compare_coaches_by_first_name(const COACH* a, const COACH* b, int32_t flag);
// The nickname byte by byte; ties by name A..Z whatever the flag.
int16_t compare_coaches_by_nickname(const COACH* a, const COACH* b, int32_t flag);
// The person id alone.
int16_t compare_coaches_by_id(const COACH* a, const COACH* b, int32_t flag);
// The job code, ties by name.
int16_t compare_coaches_by_position(const COACH* a, const COACH* b, int32_t flag);
// The nation's name byte by byte, A..Z with the flag clear; no tie-break.
int16_t compare_coaches_by_nationality(const COACH* a, const COACH* b, int32_t flag);
// The texts of his team and league, byte by byte, A..Z with the flag clear;
// an empty text on either side compares equal; one club's coaches by name A..Z.
int16_t compare_coaches_by_team_name(const COACH* a, const COACH* b, int32_t flag);
int16_t compare_coaches_by_team_abbreviation(const COACH* a, const COACH* b, int32_t flag);
int16_t compare_coaches_by_league_name(const COACH* a, const COACH* b, int32_t flag);
int16_t compare_coaches_by_league_abbreviation(const COACH* a, const COACH* b, int32_t flag);
// One number each, ties by name: age, birth city id, experience, the
// ratings and the values the staff hiring judges by.
int16_t compare_coaches_by_age(const COACH* a, const COACH* b, int32_t flag);
int16_t compare_coaches_by_city_of_birth(const COACH* a, const COACH* b, int32_t flag);
int16_t compare_coaches_by_experience(const COACH* a, const COACH* b, int32_t flag);
int16_t compare_coaches_by_scout_major(const COACH* a, const COACH* b, int32_t flag);
int16_t compare_coaches_by_scout_minor(const COACH* a, const COACH* b, int32_t flag);
int16_t compare_coaches_by_scout_international(const COACH* a, const COACH* b, int32_t flag);
int16_t compare_coaches_by_scout_amateur(const COACH* a, const COACH* b, int32_t flag);
int16_t compare_coaches_by_scout_amateur_preference(const COACH* a, const COACH* b, int32_t flag);
int16_t compare_coaches_by_teach_hitting(const COACH* a, const COACH* b, int32_t flag);
int16_t compare_coaches_by_teach_pitching(const COACH* a, const COACH* b, int32_t flag);
int16_t compare_coaches_by_teach_fielding(const COACH* a, const COACH* b, int32_t flag);
int16_t compare_coaches_by_handle_veterans(const COACH* a, const COACH* b, int32_t flag);
int16_t compare_coaches_by_handle_rookies(const COACH* a, const COACH* b, int32_t flag);
int16_t compare_coaches_by_handle_players(const COACH* a, const COACH* b, int32_t flag);
int16_t compare_coaches_by_heal_legs(const COACH* a, const COACH* b, int32_t flag);
int16_t compare_coaches_by_heal_arms(const COACH* a, const COACH* b, int32_t flag);
int16_t compare_coaches_by_heal_back(const COACH* a, const COACH* b, int32_t flag);
int16_t compare_coaches_by_heal_other(const COACH* a, const COACH* b, int32_t flag);
int16_t compare_coaches_by_heal_rest(const COACH* a, const COACH* b, int32_t flag);
int16_t compare_coaches_by_manager_value(const COACH* a, const COACH* b, int32_t flag);
int16_t compare_coaches_by_pitching_coach_value(const COACH* a, const COACH* b, int32_t flag);
int16_t compare_coaches_by_hitting_coach_value(const COACH* a, const COACH* b, int32_t flag);
int16_t compare_coaches_by_scout_value(const COACH* a, const COACH* b, int32_t flag);
int16_t compare_coaches_by_doctor_value(const COACH* a, const COACH* b, int32_t flag);
