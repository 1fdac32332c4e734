// ENGINE: the 28 tuning weights of the game simulation, read from "engine.cfg" at start-up.
//
// Each weight is a percentage applied, as a rule together with the league's
// matching factor, to the chance of one kind of game event: 100 leaves the
// event as designed, 120 makes it about a fifth more frequent, 0 suppresses
// it. There is one ENGINE for the program (gs_engine); the game only reads it.
#pragma once

#include <cstdint>

class FOLDER;

// The weights in the order of the record.
struct ENGINE {
    int32_t groundball_flyball_factor = 100;
    int32_t defense_influence = 100;
    int32_t fielding_error_frequency = 100;
    int32_t throwing_error_frequency = 100;
    int32_t double_play_frequency = 100;
    int32_t line_double_play_frequency = 100;
    int32_t triple_play_frequency = 100;
    int32_t stealing_success = 100;
    int32_t bunting_success = 100;
    int32_t bunt_for_hit_success = 100;
    int32_t hit_run_success = 100;
    int32_t tagup_first_frequency = 100;
    int32_t tagup_first_success = 100;
    int32_t tagup_second_frequency = 100;
    int32_t tagup_second_success = 100;
    int32_t tagup_third_frequency = 100;
    int32_t tagup_third_success = 100;
    int32_t extra_base_from_second_frequency = 100;
    int32_t extra_base_from_second_success = 100;
    int32_t extra_base_from_third_frequency = 100;
    int32_t extra_base_from_third_success = 100;
    int32_t wild_pitch_frequency = 100;
    int32_t passed_ball_frequency = 100;
    int32_t balk_frequency = 100;
    int32_t pickoff_frequency = 100;
    int32_t pickoff_success = 100;
    int32_t historical_sp_stamina_ipgs_weight = 100;
    int32_t historical_sp_stamina_cgp_weight = 50;
};

constexpr int32_t ENGINE_VALUE_COUNT = 28;

// One key of "engine.cfg": its name, its field and its default.
struct ENGINE_KEY {
    const char* name;
    int32_t ENGINE::*field;
    int32_t default_value;
};

// The keys in the order the file lists them (it differs from the record's
// order in two places: the line double plays follow the triple plays, and
// the steal, bunt, bunt-for-hit and hit-and-run weights follow the base
// running ones).
extern const ENGINE_KEY ENGINE_FILE_KEYS[ENGINE_VALUE_COUNT];

// The program's weights (defaults until start-up reads the file).
extern ENGINE gs_engine;

// The name of the file in the "config" folder of the user's data.
inline constexpr const char* ENGINE_CONFIG_FILE_NAME = "engine.cfg";

// The range a weight of the file is held to: what the simulation's
// arithmetic holds without overflow (100 times the usual weight).
inline constexpr int32_t ENGINE_VALUE_MIN = 0;
inline constexpr int32_t ENGINE_VALUE_MAX = 10000;

// Reads "engine.cfg" from the folder into the weights: a missing file is
// created first with its comment lines and every default (false when it
// cannot be written; the weights are then the defaults); each key read by
// name, a missing key or a value that is no number takes its default, a
// value beyond ENGINE_VALUE_MIN..ENGINE_VALUE_MAX the nearest bound. The
// file's problems are logged once: the line of the first and their count.
bool load_engine_config(const FOLDER& config_folder, ENGINE& engine);
// Writes a new "engine.cfg" with the comment lines and every default.
bool write_default_engine_config(const FOLDER& config_folder);

// The divisor the defence influence uses: 1000 + 10 x (100 - weight), at least 1.
int32_t defense_influence_scale(int32_t weight);
