// The tuning weights of the game simulation and the "engine.cfg" file that holds them.
#include "simulation/game/engine_values.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "mytools/log_file.h"
#include "zirk/config_file.h"
#include "zirk/folder.h"
#include "zirk/text_file.h"

// Holds the simulation's tuning weights and turns the text of the configuration file into them.
// One key table drives both directions: writing the file prints each key's name and default, and
// loading looks each name up and stores the checked number through the key's member pointer.
// Loading creates the file first when it does not exist, then reads it back, so both cases share
// one path. Bad values do not stop the load; they are replaced, counted and reported in one log
// entry after the last key.
ENGINE gs_engine;

// The array must stay as long as ENGINE_VALUE_COUNT: with fewer rows the remaining entries would
// be zero-filled, with a null name and a null field pointer. A default here should also match the
// one in ENGINE, because the loader falls back on this table while a fresh ENGINE uses its own
// initialisers; the last weight, at 50, is the one that differs from 100.
const ENGINE_KEY ENGINE_FILE_KEYS[ENGINE_VALUE_COUNT] = {
    {"GAME_GROUNDBALL_FLYBALL_FACTOR", &ENGINE::groundball_flyball_factor, 100},
    {"GAME_DEFENSE_INFLUENCE", &ENGINE::defense_influence, 100},
    {"GAME_FIELDING_ERROR_FREQUENCY", &ENGINE::fielding_error_frequency, 100},
    {"GAME_THROWING_ERROR_FREQUENCY", &ENGINE::throwing_error_frequency, 100},
    {"GAME_DOUBLE_PLAY_FREQUENCY", &ENGINE::double_play_frequency, 100},
    {"GAME_TRIPLE_PLAY_FREQUENCY", &ENGINE::triple_play_frequency, 100},
    {"GAME_LINE_DOUBLE_PLAY_FREQUENCY", &ENGINE::line_double_play_frequency, 100},
    {"GAME_TAGUP_FIRST_FREQUENCY", &ENGINE::tagup_first_frequency, 100},
    {"GAME_TAGUP_FIRST_SUCCESS", &ENGINE::tagup_first_success, 100},
    {"GAME_TAGUP_SECOND_FREQUENCY", &ENGINE::tagup_second_frequency, 100},
    {"GAME_TAGUP_SECOND_SUCCESS", &ENGINE::tagup_second_success, 100},
    {"GAME_TAGUP_THIRD_FREQUENCY", &ENGINE::tagup_third_frequency, 100},
    {"GAME_TAGUP_THIRD_SUCCESS", &ENGINE::tagup_third_success, 100},
    {"GAME_EXTRA_BASE_FROM_SECOND_FREQUENCY", &ENGINE::extra_base_from_second_frequency, 100},
    {"GAME_EXTRA_BASE_FROM_SECOND_SUCCESS", &ENGINE::extra_base_from_second_success, 100},
    {"GAME_EXTRA_BASE_FROM_THIRD_FREQUENCY", &ENGINE::extra_base_from_third_frequency, 100},
    {"GAME_EXTRA_BASE_FROM_THIRD_SUCCESS", &ENGINE::extra_base_from_third_success, 100},
    {"GAME_STEALING_SUCCESS", &ENGINE::stealing_success, 100},
    {"GAME_BUNTING_SUCCESS", &ENGINE::bunting_success, 100},
    {"GAME_BUNT_FOR_HIT_SUCCESS", &ENGINE::bunt_for_hit_success, 100},
    {"GAME_HIT_RUN_SUCCESS", &ENGINE::hit_run_success, 100},
    {"GAME_WILD_PITCH_FREQUENCY", &ENGINE::wild_pitch_frequency, 100},
    {"GAME_PASSED_BALL_FREQUENCY", &ENGINE::passed_ball_frequency, 100},
    {"GAME_BALK_FREQUENCY", &ENGINE::balk_frequency, 100},
    {"GAME_PICKOFF_FREQUENCY", &ENGINE::pickoff_frequency, 100},
    {"GAME_PICKOFF_SUCCESS", &ENGINE::pickoff_success, 100},
    {"HISTORICAL_SP_STAMINA_CALCULATION_IPGS_WEIGHT", &ENGINE::historical_sp_stamina_ipgs_weight, 100},
    {"HISTORICAL_SP_STAMINA_CALCULATION_CGP_WEIGHT", &ENGINE::historical_sp_stamina_cgp_weight, 50},
};

namespace {

constexpr const char* ENGINE_FILE_HEADER[] = {
    "#\tGame Engine configuration file\n",
    "#\tEditing is simple: When you want an event to occur more often, raise the number of the event.\n",
    "#\tDefault is 100.\n",
    ("#\tExample: If you want the double-play frequency to be increased by 20%, enter 120 instead of 100 "
     "under GAME_DOUBLE_PLAY_FREQUENCY\n"),
    "#\tFenwold Baseball: the tuning values of the game simulation\n",
    "\n",
};

}  // namespace

// Gives false as soon as the file cannot be opened or a write fails, so a failure midway can leave
// a file with only its first entries.
bool write_default_engine_config(const FOLDER& config_folder) {
    std::unique_ptr<TEXT_FILE> file(
        TEXT_FILE::open(config_folder, ENGINE_CONFIG_FILE_NAME, TEXT_FILE::MODE_WRITE));
    if (!file) return false;
    for (const char* line : ENGINE_FILE_HEADER) {
        if (!file->write_text(line)) return false;
    }
    char entry[160];
    for (const ENGINE_KEY& key : ENGINE_FILE_KEYS) {
        // The name has a line to itself and the value follows on the next, indented by a tab.
        // value_line counts on this layout.
        snprintf(entry, sizeof entry, "%s\n\t%d\n", key.name, key.default_value);
        if (!file->write_text(entry)) return false;
    }
    return true;
}

namespace {

// The line of the file that holds the key's value: the line after the key's
// own (0 when the key is not there).
int32_t value_line(const FOLDER& folder, const char* key) {
    // Binary mode delivers any carriage return as it is in the file, which is why the trimming
    // below removes it.
    FILE* file = folder.open_file(ENGINE_CONFIG_FILE_NAME, "rb");
    if (file == nullptr) return 0;
    const std::string wanted(key);
    std::string line;
    int32_t number = 1;
    int32_t found = 0;
    // End of file is handled like a line end, so a last line without a newline is still compared.
    // Only trailing blanks are trimmed: an indented key does not match.
    for (int c = std::fgetc(file); found == 0; c = std::fgetc(file)) {
        if (c == '\n' || c == EOF) {
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
            if (line == wanted) found = number + 1;
            if (c == EOF) break;
            line.clear();
            ++number;
        } else {
            line.push_back(static_cast<char>(c));
        }
    }
    std::fclose(file);
    return found;
}

}  // namespace

// The result tells only whether a needed default file could be written; bad or missing values
// still give true.
bool load_engine_config(const FOLDER& config_folder, ENGINE& engine) {
    engine = ENGINE();
    bool ok = true;
    if (!config_folder.file_exists(ENGINE_CONFIG_FILE_NAME)) ok = write_default_engine_config(config_folder);
    CONFIG_FILE file(config_folder, ENGINE_CONFIG_FILE_NAME, true);
    // Each weight is held to the range the simulation can multiply; the
    // file's problems are logged once, with the line of the first.
    int32_t problems = 0;
    std::string first_problem;
    for (const ENGINE_KEY& key : ENGINE_FILE_KEYS) {
        int32_t value = key.default_value;
        ZIRK_STRING text;
        const char* problem = nullptr;
        if (!file.get_string(key.name, text)) {
            problem = "is missing; its default is used";
        } else {
            // std::from_chars accepts neither leading blanks nor a plus sign, so both are skipped
            // here. It stops at the first character that is no digit, so "120 percent" reads as
            // 120.
            const char* first = text.c_str();
            while (*first == ' ' || *first == '\t' || *first == '+') ++first;
            const char* last = first + std::strlen(first);
            int64_t number = 0;
            const auto read = std::from_chars(first, last, number);
            // The number does not fit in 64 bits and was left unset, so the sign in the text
            // decides the bound.
            if (read.ec == std::errc::result_out_of_range) {
                value = *first == '-' ? ENGINE_VALUE_MIN : ENGINE_VALUE_MAX;
                problem = "is out of its range; the nearest bound is used";
            } else if (read.ec != std::errc()) {
                problem = "is not a number; its default is used";
            } else if (number < ENGINE_VALUE_MIN || number > ENGINE_VALUE_MAX) {
                // Reading into 64 bits lets a value such as 3000000000 arrive here intact and be
                // held to 10000, before the cast to 32 bits.
                value = number < ENGINE_VALUE_MIN ? ENGINE_VALUE_MIN : ENGINE_VALUE_MAX;
                problem = "is out of its range; the nearest bound is used";
            } else {
                value = static_cast<int32_t>(number);
            }
        }
        // The count goes up for each problem, but the text is built for the first alone, so the
        // file is scanned a second time at most once per load.
        if (problem != nullptr && problems++ == 0) {
            const int32_t line = value_line(config_folder, key.name);
            first_problem = std::string(ENGINE_CONFIG_FILE_NAME) +
                            (line > 0 ? ", line " + std::to_string(line) : std::string()) + ": " + key.name + " " +
                            problem;
        }
        engine.*key.field = value;
    }
    if (problems > 0) {
        if (problems > 1) first_problem += " (" + std::to_string(problems) + " problems in all)";
        add_to_log_file("load_engine_config", first_problem.c_str(), true);
    }
    return ok;
}

// A larger weight gives a smaller divisor and so a stronger influence: 100 gives 1000, 120 gives
// 800, 0 gives 2000. From 200 upwards the formula reaches zero or less, and the floor of 1
// prevents a division by zero.
int32_t defense_influence_scale(int32_t weight) {
    const int32_t scale = 1000 + 10 * (100 - weight);
    return scale < 1 ? 1 : scale;
}
