// The nation and city pickers.
#include "pages/coach/picker_menus.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "wm_menu.h"

namespace {

// Fills a list box with nations or with one nation's cities. Both pickers gather name and id pairs
// from the loaded world, then hand them to one helper that sorts, adds and selects. Entries are
// added to what the list already holds.
std::string lower_text(const char* text) {
    std::string out = text != nullptr ? text : "";
    // The cast is needed because tolower is undefined for negative char values, which accented
    // letters can have.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

struct PICK {
    std::string name;
    int32_t value;
};

void add_sorted(WM_LIST_BOX& list, std::vector<PICK>& picks, int32_t selected) {
    // A stable sort keeps entries of equal name in the order the world lists them.
    std::stable_sort(picks.begin(), picks.end(), [](const PICK& a, const PICK& b) { return a.name < b.name; });
    for (const PICK& pick : picks) list.add_item(pick.name.c_str(), pick.value, false);
    // Selection comes last because the entry must be in the list first.
    list.select_value(selected, true);
}

}  // namespace

void fill_nation_picker_menu(WM_LIST_BOX& list, int32_t selected_nation_id) {
    const WORLD* world = gs_game_database != nullptr ? gs_game_database->world : nullptr;
    if (world == nullptr) return;
    std::vector<PICK> picks;
    for (int32_t i = 0; i < world->nations.get_count(); ++i)
        if (const auto* nation = world->nations.get_as<NATION>(i)) picks.push_back({nation->name.c_str(), nation->nation_id});
    add_sorted(list, picks, selected_nation_id);
}

void fill_city_picker_menu(WM_LIST_BOX& list, int32_t nation_id, const char* search_text, int32_t selected_city_id) {
    const NATION* nation = gs_game_database != nullptr ? gs_game_database->find_nation(nation_id) : nullptr;
    if (nation == nullptr) return;
    // Null text becomes empty and so filters nothing.
    const std::string wanted = lower_text(search_text);
    std::vector<PICK> picks;
    for (int32_t i = 0; i < nation->cities.get_count(); ++i) {
        const auto* city = nation->cities.get_as<CITY>(i);
        if (city == nullptr) continue;
        // A match anywhere in the name counts, so "york" finds "New York".
        if (!wanted.empty() && lower_text(city->name.c_str()).find(wanted) == std::string::npos) continue;
        picks.push_back({city->name.c_str(), city->city_id});
    }
    add_sorted(list, picks, selected_city_id);
}
