// The nation and city pickers of the person and team editors: the world's nations with their flags (the top
// baseball nations first), and the cities of one nation found by a typed search.
#pragma once

#include <cstdint>
#include <string>

class WM_LIST_BOX;

// The cities that more matches than this leave out of a search.
constexpr int32_t CITY_PICKER_MATCHES = 101;

// Rebuilds the list with the world's nations (value: the nation id; with show_names the nation names, else
// the nationality words): the nations of baseball level 5 first, then every nation after a separator, each
// part by short name (or nationality word); selects the given nation. The world's own list keeps its order.
void fill_nation_picker_menu(WM_LIST_BOX& list, int32_t selected_nation_id, bool show_names = true);
// Rebuilds the list with the nation's cities: without a search text the current city after "(Clear)"; with
// one the cities whose names hold it (case ignored, at most 101, by name with accents folded, ties by id)
// after "(Select city)" and before a line counting the others, "No matching city found!" without any, and a
// single match taken at once after "Clear". The search text is emptied. Answers the current city id (the
// single match's, else the one given).
int32_t fill_city_picker_menu(WM_LIST_BOX& list, int32_t nation_id, std::string& search_text, int32_t current_city_id);
