// The default jersey a new team starts with: the face pictures install their choice from their jersey
// list while they run; without them every team starts with -1 (none).
#pragma once

#include <cstdint>

using DEFAULT_JERSEY_CHOICE = int32_t (*)();
// Null goes back to "none".
void install_default_jersey_choice(DEFAULT_JERSEY_CHOICE choice);
// A jersey id from the installed choice, -1 without one.
int32_t pick_default_jersey_id();
