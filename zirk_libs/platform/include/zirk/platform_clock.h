// The platform's clock: the millisecond tick count and the time in whole seconds, which tests can replace.
#pragma once

#include <cstdint>

// A source of time. The system clock is used unless another one is installed.
class PLATFORM_CLOCK {
public:
    virtual ~PLATFORM_CLOCK() = default;
    // Milliseconds since some fixed moment; wraps around after 2^32.
    virtual uint32_t tick_count() = 0;
    // Whole seconds since 1970.
    virtual int32_t time_seconds() = 0;
};

// Installs a clock (not owned; it must outlive its use); null puts the system clock back.
void set_platform_clock(PLATFORM_CLOCK* clock);

// Milliseconds from the installed clock (the system's monotonic clock by default).
uint32_t get_tick_count();
// Whole seconds since 1970 from the installed clock (the C library's time by default).
int32_t get_time_seconds();
