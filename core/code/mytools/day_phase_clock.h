// The day's time by phase: what a season of the day driver spends on its games, the free-agent market,
// the roster routines, waivers, trades, saves and text logs, and the rest.
//
// Off until a measurer switches it on (the season benchmark): then every DAY_PHASE_SCOPE charges the
// time from its start to its end (the monotonic clock's, which a measurer pins to one processor) to its
// phase, less the time of the scopes opened inside it, which their own phases take; the time outside
// every scope is the rest's. The phases' seconds so add up to the time the clock ran.
#pragma once

#include <cstdint>

enum DAY_PHASE : uint8_t {
    DAY_PHASE_REST,
    DAY_PHASE_GAMES,
    DAY_PHASE_FREE_AGENCY,
    DAY_PHASE_ROSTER_MANAGEMENT,
    DAY_PHASE_WAIVERS,
    DAY_PHASE_TRADES,
    DAY_PHASE_SAVES,
    DAY_PHASE_TEXT_LOGS,
    DAY_PHASE_COUNT
};

// The phase's name as a measurer prints it ("games", "free_agency", ...).
const char* day_phase_name(DAY_PHASE phase);

// Starts the clock afresh (every phase at 0, the rest running) or stops it.
void start_day_phase_clock();
void stop_day_phase_clock();
bool day_phase_clock_running();
// The seconds of the phase since the clock started, the running phase's up to now.
double day_phase_seconds(DAY_PHASE phase);

class DAY_PHASE_SCOPE {
public:
    explicit DAY_PHASE_SCOPE(DAY_PHASE phase);
    ~DAY_PHASE_SCOPE();
    DAY_PHASE_SCOPE(const DAY_PHASE_SCOPE&) = delete;
    DAY_PHASE_SCOPE& operator=(const DAY_PHASE_SCOPE&) = delete;

private:
    DAY_PHASE outer_ = DAY_PHASE_REST;
    bool timed_ = false;
};
