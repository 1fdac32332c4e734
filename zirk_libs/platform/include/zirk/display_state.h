// Whether the program has a display to show its window on.
#pragma once

#include <cstdint>

// Set by the program entry when no display could be opened: the window is the headless screen image,
// which nobody sees unless the application serves it to a browser.
extern uint8_t no_display;
