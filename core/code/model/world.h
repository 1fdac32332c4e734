// WORLD: the world record, so far the fields that the database and its saved-game entry read.
#pragma once

#include "calendar_date.h"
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
};
