// The installed world's settings, with defaults while no world is loaded.
#include "mytools/world_settings.h"

namespace {

const WORLD_SETTINGS default_settings;
const WORLD_SETTINGS* installed_settings = nullptr;
WORLD_SETTINGS_SOURCE settings_source = nullptr;

}  // namespace

const WORLD_SETTINGS& current_world_settings() {
    if (installed_settings != nullptr) return *installed_settings;
    if (settings_source == nullptr) return default_settings;
    // Static because the function returns a reference to it; the next call refills the same
    // record, so read values at once.
    static WORLD_SETTINGS from_source;
    // Starts from the defaults again, so a member the source leaves alone never keeps an earlier
    // call's value.
    from_source = default_settings;
    settings_source(from_source);
    return from_source;
}

void install_world_settings_source(WORLD_SETTINGS_SOURCE source) { settings_source = source; }

void install_world_settings(const WORLD_SETTINGS* settings) { installed_settings = settings; }
