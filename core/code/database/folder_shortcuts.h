// The folder shortcuts that file dialogs offer: the program's data folders and, with a league loaded, the league's picture folders.
#pragma once

#include <cstdint>

#include "zirk/folder.h"
#include "zirk/ptrarray.h"
#include "zirk/zirk_string.h"

// One entry of the shortcut list.
struct FOLDER_SHORTCUT {
    FOLDER folder;
    ZIRK_STRING name;           // shown in the menu
    uint8_t standard = 0;       // 0 in the list; file dialogs mark their own copies
    uint8_t group_start = 0;    // 1: the menu puts a separator above the entry
};

// The list (FOLDER_SHORTCUT*, owned), rebuilt on demand; empty until built.
PTRARRAY& get_folder_shortcut_list();

// Frees the list, then appends, in order: "Data Folder" ("$MYCUSTDATA"),
// "Program Folder" ("$MYAPP"), "Saved Games" ("$SAVEDGAMES"), "Quick-Start
// Games", "Schedules", "Logos" (group start) and "Logo Templates" (the
// folders quickstart_games, schedules, logos and logo_templates of
// "$MYCUSTDATA", not created; one that does not exist stays at
// "$MYCUSTDATA"), "Caps" and "Jerseys" (the program's folders); with a
// league loaded also "League Images" (group start), "League Caps" and
// "League Jerseys" (its report images, ballcaps and jerseys folders).
void build_folder_shortcut_list();
// Frees every entry and empties the list (at shutdown).
void free_folder_shortcut_list();
