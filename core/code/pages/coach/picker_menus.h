// The pickers of a person's nation and city of birth that the editors share: the world's nations by name,
// and the cities of one nation by name whose names hold a search text.
#pragma once

#include <cstdint>

class WM_LIST_BOX;

// Adds every nation of the loaded world (value: its id), sorted by name, and selects the given one.
void fill_nation_picker_menu(WM_LIST_BOX& list, int32_t selected_nation_id);
// Adds the nation's cities whose names contain the search text (case ignored; an empty text matches all;
// value: the city id), sorted by name, and selects the given one when listed.
void fill_city_picker_menu(WM_LIST_BOX& list, int32_t nation_id, const char* search_text, int32_t selected_city_id);
