// "add_model_league_data.sql": the structure of the loaded world (its leagues, their first two sub-leagues
// and their teams) as a MySQL script for an outside database of league models, and the same of every season
// of the historical database, one model per season.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class DATABASE;

inline constexpr const char* MODEL_LEAGUE_SCRIPT_FILE = "add_model_league_data.sql";

// Writes one model: titled "Major League <year>" (historical) for a year, else the game's name. A new file
// begins with the session's character set and quoting mode; without new_file the model is appended. False
// when the folder or the file cannot be had or a write fails.
bool generate_model_league_data_script(DATABASE& database, int32_t year, bool new_file);

// The seasons the historical script covers.
inline constexpr int32_t FIRST_MODEL_SEASON = 1871;
inline constexpr int32_t LAST_MODEL_SEASON = 2008;

// What the script of the historical seasons made.
struct HISTORICAL_MODELS {
    bool written = false;
    std::vector<int32_t> modelled;  // the seasons with a model, in order
    std::vector<int32_t> skipped;   // the seasons the historical database holds no league of
    std::string failure;            // why nothing was written ("" when it was)
};

// One new script in the loaded league's "import_export" folder with a model of each season from first to
// last: the season's league is built from the loaded database's historical data folder by the historical
// importer, without players (the script holds none), in a database of its own, so that the loaded world
// stays as it is. A season the historical database holds no league of is skipped. Nothing is written when
// the folder lacks the clubs' table or the file cannot be written (failure says which).
HISTORICAL_MODELS generate_historical_model_league_scripts(DATABASE& loaded, int32_t first = FIRST_MODEL_SEASON,
                                                           int32_t last = LAST_MODEL_SEASON);

// The years as short text: runs of consecutive years joined ("1872-1900, 1902").
std::string year_ranges_text(const std::vector<int32_t>& years);

// A text as a single-quoted SQL literal: quote and backslash doubled (read under the script's session mode).
std::string sql_text_literal(const char* text);
