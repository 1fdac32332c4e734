#include "mytools/day_phase_clock.h"

#include <time.h>

namespace {

struct CLOCK_STATE {
    bool running = false;
    DAY_PHASE current = DAY_PHASE_REST;
    int64_t since = 0;  // the clock's nanoseconds when the current phase last took over
    int64_t nanoseconds[DAY_PHASE_COUNT] = {};
};

CLOCK_STATE& state() {
    static CLOCK_STATE clock;
    return clock;
}

// The monotonic clock: read without a call into the kernel (a phase is switched hundreds of thousands of
// times a season; the thread's processor-time clock would cost a system call each time).
int64_t clock_nanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The time since the last switch goes to the running phase, and the phase given runs from now.
void switch_to(CLOCK_STATE& clock, DAY_PHASE phase) {
    const int64_t now = clock_nanoseconds();
    clock.nanoseconds[clock.current] += now - clock.since;
    clock.since = now;
    clock.current = phase;
}

}  // namespace

const char* day_phase_name(DAY_PHASE phase) {
    switch (phase) {
        case DAY_PHASE_GAMES:
            return "games";
        case DAY_PHASE_FREE_AGENCY:
            return "free_agency";
        case DAY_PHASE_ROSTER_MANAGEMENT:
            return "roster_management";
        case DAY_PHASE_WAIVERS:
            return "waivers";
        case DAY_PHASE_TRADES:
            return "trades";
        case DAY_PHASE_SAVES:
            return "saves";
        case DAY_PHASE_TEXT_LOGS:
            return "text_logs";
        case DAY_PHASE_REST:
        case DAY_PHASE_COUNT:
            break;
    }
    return "rest";
}

void start_day_phase_clock() {
    CLOCK_STATE& clock = state();
    clock = CLOCK_STATE();
    clock.running = true;
    clock.since = clock_nanoseconds();
}

void stop_day_phase_clock() {
    CLOCK_STATE& clock = state();
    if (clock.running) switch_to(clock, DAY_PHASE_REST);
    clock.running = false;
}

bool day_phase_clock_running() { return state().running; }

double day_phase_seconds(DAY_PHASE phase) {
    CLOCK_STATE& clock = state();
    if (phase >= DAY_PHASE_COUNT) return 0.0;
    if (clock.running) switch_to(clock, clock.current);
    return static_cast<double>(clock.nanoseconds[phase]) / 1e9;
}

DAY_PHASE_SCOPE::DAY_PHASE_SCOPE(DAY_PHASE phase) {
    CLOCK_STATE& clock = state();
    if (!clock.running) return;
    timed_ = true;
    outer_ = clock.current;
    if (phase != clock.current) switch_to(clock, phase);
}

DAY_PHASE_SCOPE::~DAY_PHASE_SCOPE() {
    if (!timed_) return;
    CLOCK_STATE& clock = state();
    // A clock stopped or started afresh inside the scope owes it nothing.
    if (clock.running && clock.current != outer_) switch_to(clock, outer_);
}
