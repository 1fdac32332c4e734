// "add_model_league_data.sql": the structure of the loaded world (its leagues, their first two sub-leagues
// and their teams) as a MySQL script for an outside database of league models.
#pragma once

#include <cstdint>
#include <string>

class DATABASE;

inline constexpr const char* MODEL_LEAGUE_SCRIPT_FILE = "add_model_league_data.sql";

// Writes one model: titled "Major League <year>" (historical) for a year, else the game's name. A new file
// begins with the session's character set and quoting mode; without new_file the model is appended. False
// when the folder or the file cannot be had or a write fails.
bool generate_model_league_data_script(DATABASE& database, int32_t year, bool new_file);

// A text as a single-quoted SQL literal: quote and backslash doubled (read under the script's session mode).
std::string sql_text_literal(const char* text);
