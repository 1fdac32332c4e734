// The database's list of the league's almanacs: the "almanac_" folders of its news folder.
#include "database/almanac_list.h"

#include <cctype>
#include <string>
#include <vector>

#include "database/database.h"

void update_almanac_list(DATABASE& database) {
    database.almanac_list.remove_all();
    const FOLDER* league = database.get_league_folder();
    if (league == nullptr) return;
    FOLDER news(*league);
    if (!news.enter_folder("news")) return;
    // A folder named "Almanac_2009" by hand counts as well; the list holds the names in lower case, which
    // the almanac menu shows and opens (a folder is found again ignoring case). A file of that name is no
    // almanac: it could not be opened as one.
    std::vector<FOLDER_ENTRY> entries;
    news.list_entries(entries, nullptr, MATCH_BEGINS_WITH, false, true);
    for (const FOLDER_ENTRY& entry : entries) {
        std::string lower(entry.name);
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower.compare(0, 8, "almanac_") != 0) continue;
        ZIRK_STRING* name = new ZIRK_STRING(lower.c_str());
        if (!database.almanac_list.add(name)) delete name;
    }
}
