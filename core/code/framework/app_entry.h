// The application's entry and the flags the program entry reads.
//
// application_entry (command_line.h) takes the single-instance lock, starts
// the application - pump_wait_time 20, the close hook, the data-file pool,
// the main window "Fenwold Baseball 11" of 1024 x 768, the skin, the screen
// frame (both bars over the manager's home placeholder, for a signed-in local
// user over an empty database until the start screen exists) - and, with the
// command-line option "web_server_mode", opens the web front-end with its two
// pages "index.html" and "screen.jpg". Then the program entry runs the main
// loop and, after it, application_shutdown.
#pragma once

#include <cstdint>

// Set by the option "web_server_mode": the main loop serves the web front-end.
extern uint8_t web_server_mode;
// Set by the option "web_server_all_addresses": the web front-end listens on
// every address of the machine instead of 127.0.0.1 alone.
extern uint8_t web_server_all_addresses;
// Set when the user confirmed quitting; the main loop stops before the next frame.
extern uint8_t application_quit_flag;

// The services the program runs with, installed at its start: the game model's of every layer (world
// creation's included), the report pages', the online team files', the dump settings and, last, the window's
// message boxes, questions and progress.
void install_program_services();

// The application's part of the end of a run: closes the web front-end and
// removes the close hook.
void application_shutdown();

// After a main loop that a stop signal ended (zirk/stop_signals.h): what the quit question's "Yes" does
// (the page links kept, the dialogs closed), so that the shutdown saves the world and the local user as
// after Quit. Nobody may be there to answer the question: a signal is its "Yes".
void application_stop_on_signal(int signal_number);

// The application's answer to the window's close button: records the quit
// request, which the shown page turns into the quit question, and answers
// false, so the request never ends the loop by itself.
bool application_close_request(int32_t reason);
