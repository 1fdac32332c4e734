// The installed choice of a new team's default jersey.
#include "database/default_jersey_choice.h"

namespace {
DEFAULT_JERSEY_CHOICE installed = nullptr;
}

void install_default_jersey_choice(DEFAULT_JERSEY_CHOICE choice) { installed = choice; }

int32_t pick_default_jersey_id() { return installed != nullptr ? installed() : -1; }
