// Program-wide state that the world record reads and writes with world.dat.
#pragma once

#include <cstdint>

// Set by the world readers on meeting an old format; read and cleared by loading.
extern uint8_t gs_upgrade_flag;
// The league the user's pages start from.
extern int32_t gs_current_league_id;
