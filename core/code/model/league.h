// LEAGUE: the league record, so far the fields that the database and its saved-game entry read.
#pragma once

#include <cstdint>

#include "zirk_string.h"

class LEAGUE {
public:
    virtual ~LEAGUE() = default;

    int32_t id = 0;
    ZIRK_STRING name;
    ZIRK_STRING abbr;
    ZIRK_STRING logo_file_name;  // in the league's report images folder
    uint8_t deleted = 0;
    uint8_t level = 1;                // 1 the major leagues .. 10
    double avg_rating_overall = 0.0;  // average overall rating of its players
    int32_t parent_league_id = 0;     // the league above it; 0 = none
    int32_t season_year = 0;          // the season being played
};
