// The world's settings that the game utilities read, reachable while no world record exists.
//
// The loaded world owns these values and installs its record here; with no
// world loaded the defaults answer (currency factor 1.0, ratings not capped).
#pragma once

#include <cstdint>

struct WORLD_SETTINGS {
    // Internal money amounts are multiplied by it for display.
    double currency_factor = 1.0;
    // Non-zero: rating texts and numbers are capped at the top of their scale.
    uint8_t cap_ratings = 0;
};

// The loaded world's settings, or the defaults when no world is loaded.
const WORLD_SETTINGS& current_world_settings();
// The layer that holds the loaded world fills the settings from it each time they are asked for, so a
// value changed in the world (its currency factor edited) is read at once; a record installed with
// install_world_settings answers before it.
using WORLD_SETTINGS_SOURCE = void (*)(WORLD_SETTINGS& settings);
void install_world_settings_source(WORLD_SETTINGS_SOURCE source);
// Called by the world when it is loaded (its settings) and freed (null).
// The caller keeps ownership and keeps the record alive while installed.
void install_world_settings(const WORLD_SETTINGS* settings);
