// The start screen: the program's first page, alone in its screen area, with the roads into a world.
#pragma once

// Builds a new start screen and shows it alone (the bars and the other pages hidden).
void open_entry_page();
