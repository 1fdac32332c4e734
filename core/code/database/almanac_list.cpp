// The database's list of the league's almanacs: the "almanac_" folders of its news folder.
#include "database/almanac_list.h"

#include <cstring>
#include <vector>

#include "database/database.h"

void update_almanac_list(DATABASE& database) {
    database.almanac_list.remove_all();
    const FOLDER* league = database.get_league_folder();
    if (league == nullptr) return;
    FOLDER news(*league);
    if (!news.enter_folder("news")) return;
    std::vector<FOLDER_ENTRY> entries;
    news.list_entries(entries, nullptr, MATCH_BEGINS_WITH, false, true);
    for (const FOLDER_ENTRY& entry : entries) {
        if (std::strncmp(entry.name, "almanac_", 8) != 0) continue;
        ZIRK_STRING* name = new ZIRK_STRING(entry.name);
        if (!database.almanac_list.add(name)) delete name;
    }
}
