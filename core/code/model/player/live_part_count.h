// How many times a player has let go of his live part (PLAYER::release_live_part, and a player gone): a walk
// that keeps live parts' addresses from one pass to the next knows them still good while the count stands.
#pragma once

#include <cstdint>

uint64_t live_parts_let_go();
