// The codes of a league's season state and of the league events of its calendar that the players and teams
// ask about.
#pragma once

#include <cstdint>

// LEAGUE::league_state.
enum LEAGUE_STATE : uint8_t {
    LEAGUE_STATE_PRESEASON = 0,
    LEAGUE_STATE_SPRING_TRAINING = 1,
    LEAGUE_STATE_REGULAR_SEASON = 2,
    LEAGUE_STATE_PLAYOFFS = 3,
    LEAGUE_STATE_OFFSEASON = 4,
};

// LEAGUE_EVENT::type of the events asked about here.
enum LEAGUE_EVENT_CODE : int32_t {
    LEAGUE_EVENT_AMATEUR_DRAFT = 2,
    LEAGUE_EVENT_TRADING_DEADLINE = 5,
    LEAGUE_EVENT_ARBITRATION_HEARINGS = 8,
    LEAGUE_EVENT_OPENING_DAY = 12,
    LEAGUE_EVENT_END_OF_REGULAR_SEASON = 13,
    LEAGUE_EVENT_FREE_AGENCY_FILING = 17,
    LEAGUE_EVENT_DRAFT_SIGNING_DEADLINE = 26,
};
