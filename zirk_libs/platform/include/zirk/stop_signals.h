// The signals that ask the program to stop: SIGINT (Ctrl+C in the terminal), SIGTERM (the desktop session's
// end, a service manager, kill) and SIGHUP (the terminal closed).
//
// The first of them only records itself: the main loop ends at its next round and the program shuts down as
// its Quit does (the loops inside a frame - a blocking box, a run of days - end first, see their callers). A
// second signal of the three, while the first is still pending or the shutdown runs, ends the program at once
// by the signal's default action.
#pragma once

// Installs the handler for the three signals (again: nothing more happens).
void install_stop_signals();
// Puts the signals' default actions back and forgets a pending stop.
void remove_stop_signals();
// A first signal arrived and the program has not ended.
bool stop_signal_pending();
// The number of the first signal, 0 while none arrived.
int stop_signal_number();
