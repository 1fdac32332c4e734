// The commands of the screen frame: the upper bar's dispatcher of every program-wide command (pages,
// dialogs, simulation, saving, settings, recent screens and bookmarks). Pages, dialogs and actions of later
// parts of the program open their placeholder or the "Not available yet" box.
#pragma once

#include <cstdint>

#include "wm_screen_object.h"

// True when a world is loaded; the commands that act on one do nothing otherwise.
bool world_is_loaded();

// Runs a command of the bars; returns the frame result.
int32_t dispatch_frame_command(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t argument);

// Every command code the dispatcher has a case for (the tests send each).
const int32_t* frame_command_codes(int32_t& count);
