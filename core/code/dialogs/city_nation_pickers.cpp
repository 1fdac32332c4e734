// The nation and city pickers (see city_nation_pickers.h).
#include "dialogs/city_nation_pickers.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "database/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "mytools/text_transforms.h"
#include "wm_button.h"
#include "wm_menu.h"
#include "zirk/zirk_string.h"

namespace {

// Fills two kinds of pick list from the game database: nations, and the cities of one nation. Both
// fillers empty the list first, add records with their id as the item's value, and then select one
// item. The nation filler sorts a separate vector of pointers; the city filler collects matches in
// the nation's own order, sorts them and returns the resulting city id. City captions come from
// one helper that appends the region only when there is one, so "Springfield" with region "Ohio"
// reads "Springfield, Ohio".
std::string city_text(const CITY& city) {
    std::string text = city.name.c_str();
    if (city.region.get_length() > 0) text += std::string(", ") + city.region.c_str();
    return text;
}

}  // namespace

void fill_nation_picker_menu(WM_LIST_BOX& list, int32_t selected_nation_id, bool show_names) {
    list.remove_all_items();
    const WORLD* world = gs_game_database != nullptr ? gs_game_database->world : nullptr;
    if (world == nullptr) return;
    // A copy is sorted: the world's order is the one its seeded draws walk.
    std::vector<NATION*> nations;
    // Entries that are not a NATION are skipped here, so the comparator and the add step can
    // dereference without a test.
    for (int32_t i = 0; i < world->nations.get_count(); ++i)
        if (auto* nation = world->nations.get_as<NATION>(i)) nations.push_back(nation);
    // The flag that picks the sort key also picks the caption in the add step; the two must agree
    // or the list looks unsorted.
    std::stable_sort(nations.begin(), nations.end(), [show_names](const NATION* a, const NATION* b) {
        return (show_names ? compare_nations_by_short_name(a, b, 0) : compare_nations_by_nationality_name(a, b, 0)) < 0;
    });
    const auto add = [&](NATION& nation, bool separator) {
        WM_BUTTON* item = list.add_item(show_names ? nation.name.c_str() : nation.name_nationality.c_str(),
                                        nation.nation_id, separator);
        if (item != nullptr && nation.flag.has_pixels()) item->set_image(nation.flag);
    };
    // Nations above 4 are added here and again in the full pass, so their id occurs twice in the
    // list.
    for (NATION* nation : nations)
        if (nation->baseball_quality > 4) add(*nation, false);
    for (size_t i = 0; i < nations.size(); ++i) add(*nations[i], i == 0);
    list.select_value(selected_nation_id, true);
    list.show();
}

int32_t fill_city_picker_menu(WM_LIST_BOX& list, int32_t nation_id, std::string& search_text, int32_t current_city_id) {
    list.remove_all_items();
    const NATION* nation = gs_game_database != nullptr ? gs_game_database->find_nation(nation_id) : nullptr;
    if (nation == nullptr) return current_city_id;
    // Without a search text the id goes back unchanged, and the list stays empty when that id is
    // no city of this nation.
    if (search_text.empty()) {
        if (const CITY* city = gs_game_database->find_city(current_city_id, nation_id)) {
            list.add_item("(Clear)", 0, false);
            list.add_item(city_text(*city).c_str(), city->city_id, false);
            list.select_index(1, true);
        }
        return current_city_id;
    }
    std::vector<const CITY*> matches;
    // The limit ends the scan itself: the matches are the first 101 in the nation's order, and
    // only those are sorted by name.
    for (int32_t i = 0; i < nation->cities.get_count() && static_cast<int32_t>(matches.size()) < CITY_PICKER_MATCHES; ++i) {
        const auto* city = nation->cities.get_as<CITY>(i);
        if (city != nullptr && find_text_ignore_case(city->name.c_str(), search_text.c_str()) >= 0)
            matches.push_back(city);
    }
    // Emptied once used, so the next call without new typing takes the branch for the current
    // city.
    search_text.clear();
    if (matches.empty()) {
        list.add_item("No matching city found!", 0, false);
        list.select_index(0, true);
        return current_city_id;
    }
    // The only outcome that changes the caller's city id; with several matches the user still has
    // to choose.
    if (matches.size() == 1) {
        list.add_item("Clear", 0, false);
        list.add_item(city_text(*matches[0]).c_str(), matches[0]->city_id, false);
        list.select_index(1, true);
        return matches[0]->city_id;
    }
    // By name as the list panels fold it; equal names keep the lower city id first (the name comparator's tie
    // puts the higher first).
    std::stable_sort(matches.begin(), matches.end(), [](const CITY* a, const CITY* b) {
        const int32_t order = compare_text_folded(a->name.c_str(), b->name.c_str(), true);
        return order != 0 ? order < 0 : a->city_id < b->city_id;
    });
    list.add_item("(Select city)", 0, false);
    for (const CITY* city : matches) list.add_item(city_text(*city).c_str(), city->city_id, false);
    if (static_cast<int32_t>(matches.size()) >= CITY_PICKER_MATCHES) {
        char line[96];
        std::snprintf(line, sizeof(line), "(...and %ld other cities)",
                      static_cast<long>(nation->cities.get_count() - static_cast<int32_t>(matches.size())));
        list.add_item(line, 0, false);
    }
    list.select_index(0, true);
    return current_city_id;
}
