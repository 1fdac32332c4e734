// The stop signals: the first is recorded for the main loop, a second ends the program at once.
#include "zirk/stop_signals.h"

#include <signal.h>

namespace {

volatile sig_atomic_t first_signal = 0;
bool installed = false;

constexpr int STOP_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

void on_stop_signal(int number) {
    if (first_signal != 0) {
        // The user insists: the default action ends the program now.
        signal(number, SIG_DFL);
        raise(number);
        return;
    }
    first_signal = number;
}

}  // namespace

void install_stop_signals() {
    if (installed) return;
    installed = true;
    first_signal = 0;
    struct sigaction action {};
    action.sa_handler = on_stop_signal;
    sigemptyset(&action.sa_mask);
    // Interrupted waits return early, so the pump's idle wait never delays the stop.
    action.sa_flags = 0;
    for (int number : STOP_SIGNALS) sigaction(number, &action, nullptr);
}

void remove_stop_signals() {
    if (!installed) return;
    installed = false;
    for (int number : STOP_SIGNALS) signal(number, SIG_DFL);
    first_signal = 0;
}

bool stop_signal_pending() { return first_signal != 0; }

int stop_signal_number() { return static_cast<int>(first_signal); }
