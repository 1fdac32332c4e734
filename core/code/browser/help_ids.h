// The help ID table: every screen (with its tabs), dialog, message box and action menu entry that can ask
// for help has a help name; "team_page.roster" is screen 3, tab 4.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct HELP_ID_NODE {
    int32_t id = 0;
    std::string name;
    std::vector<HELP_ID_NODE> children;
};

// The table, in the order the help rebuild writes its pages (built once).
const std::vector<HELP_ID_NODE>& help_id_table();

// With a name: the screen and tab ids it names (ids that do not match stay as they were). Without one: the
// name of the screen and tab ("screen.tab", or the screen alone when the tab is not one of its tabs; empty
// when the screen is not in the table).
void convert_help_name(std::string& name, int32_t& screen_id, int32_t& tab_id);
