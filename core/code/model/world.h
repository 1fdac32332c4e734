// WORLD: the world record, so far the fields that the database, its saved-game entry and the lookups read.
#pragma once

#include <cstdint>

#include "calendar_date.h"
#include "model/world_settings.h"
#include "ptrarray.h"

class LEAGUE;

class WORLD {
public:
    WORLD();
    virtual ~WORLD();
    WORLD(const WORLD&) = delete;
    WORLD& operator=(const WORLD&) = delete;

    // The game date.
    CALENDAR_DATE current_date;
    // The world's last backup: the clock time it was made and the game date
    // it holds.
    CALENDAR_DATE last_backup_time;
    CALENDAR_DATE last_backup_game_date;
    // The leagues (LEAGUE*, owned), league id = slot + 1.
    PTRARRAY leagues;
    // The nations (NATION*, owned), in world order.
    PTRARRAY nations;
    // The settings the world installs while it is the loaded one (currency
    // factor, rating cap).
    WORLD_SETTINGS settings;
    // 0: faces lose their beards.
    uint8_t allow_beards = 1;
    // Weight of "no beard" in the beard draw of a new face.
    int32_t no_beard_weight = 70;
};
