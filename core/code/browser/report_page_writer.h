// Makes the browser's followed report links write their pages through the report makers of the loaded world.
#pragma once

#include <cstdint>
#include <string>

#include "database/database.h"

class BROWSER_PANEL;
class PANEL_FRAME;

void install_report_makers_as_page_writer();

// Shows a written report page (its file name, as the makers answer it) of a report folder of the loaded world
// in a browser panel filling the frame's centre holder, and adds it to the frame. Null, with nothing added,
// when the name is empty or the world has no such folder.
// A height above 0 gives the panel that height instead of the holder's, a width above 0 that width instead of
// the holder's less one pixel.
BROWSER_PANEL* show_report_page_in_frame(PANEL_FRAME* frame, LEAGUE_FOLDER folder, const std::string& name,
                                         int32_t height = 0, int32_t width = 0);
