// The installed world's settings, with defaults while no world is loaded.
#include "mytools/world_settings.h"

namespace {

const WORLD_SETTINGS default_settings;
const WORLD_SETTINGS* installed_settings = nullptr;

}  // namespace

const WORLD_SETTINGS& current_world_settings() {
    return installed_settings ? *installed_settings : default_settings;
}

void install_world_settings(const WORLD_SETTINGS* settings) { installed_settings = settings; }
