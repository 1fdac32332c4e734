// The tuning weights of the game simulation and the "engine.cfg" file that holds them.
#include "simulation/game/engine_values.h"

#include <memory>

#include "zirk/config_file.h"
#include "zirk/folder.h"
#include "zirk/text_file.h"

ENGINE gs_engine;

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
    "#\tExample: If you want the double-play frequency to be increased by 20%, enter 120 instead of 100 "
    "under GAME_DOUBLE_PLAY_FREQUENCY\n",
    "#\tFenwold Baseball: the tuning values of the game simulation\n",
    "\n",
};

}  // namespace

bool write_default_engine_config(const FOLDER& config_folder) {
    std::unique_ptr<TEXT_FILE> file(
        TEXT_FILE::open(config_folder, ENGINE_CONFIG_FILE_NAME, TEXT_FILE::MODE_WRITE));
    if (!file) return false;
    for (const char* line : ENGINE_FILE_HEADER) {
        if (!file->write_text(line)) return false;
    }
    char entry[160];
    for (const ENGINE_KEY& key : ENGINE_FILE_KEYS) {
        snprintf(entry, sizeof entry, "%s\n\t%d\n", key.name, key.default_value);
        if (!file->write_text(entry)) return false;
    }
    return true;
}

bool load_engine_config(const FOLDER& config_folder, ENGINE& engine) {
    engine = ENGINE();
    bool ok = true;
    if (!config_folder.file_exists(ENGINE_CONFIG_FILE_NAME)) ok = write_default_engine_config(config_folder);
    CONFIG_FILE file(config_folder, ENGINE_CONFIG_FILE_NAME, true);
    for (const ENGINE_KEY& key : ENGINE_FILE_KEYS) {
        int32_t value = key.default_value;
        if (!file.get_int(key.name, value)) value = key.default_value;
        engine.*key.field = value;
    }
    return ok;
}

int32_t defense_influence_scale(int32_t weight) {
    const int32_t scale = 1000 + 10 * (100 - weight);
    return scale < 1 ? 1 : scale;
}
