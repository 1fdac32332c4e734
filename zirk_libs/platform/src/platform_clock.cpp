// The platform clock: the system's clocks unless a test installs its own.
#include "zirk/platform_clock.h"

#include <chrono>
#include <ctime>

namespace {

// Answers time queries from the installed clock, or from the system when none is set; the pointer
// is not owned, so the clock must outlive its installation.
PLATFORM_CLOCK* installed_clock = nullptr;

}  // namespace

void set_platform_clock(PLATFORM_CLOCK* clock) { installed_clock = clock; }

uint32_t get_tick_count() {
    if (installed_clock != nullptr) return installed_clock->tick_count();
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    // The 32-bit millisecond count wraps after about 49.7 days.
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

int32_t get_time_seconds() {
    if (installed_clock != nullptr) return installed_clock->time_seconds();
    return static_cast<int32_t>(std::time(nullptr));
}
