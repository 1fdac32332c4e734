// WORLD_PAGE: every nation of the world in one table - name (a link to its nation page), abbreviation with
// flag, continent, population, how many leagues, clubs and players belong to it, and its baseball quality.
#pragma once

#include <cstdint>
#include <string>

#include "framework/page_base.h"

class DATABASE;
class NATION;
class WM_GRID;

constexpr int32_t WORLD_PAGE_ID = 31;

class WORLD_PAGE : public PAGE_BASE {
public:
    WORLD_PAGE();
    // From a link: the user id; a link that does not read gives an error box and the page is still made.
    explicit WORLD_PAGE(const PAGE_LINK& link);

    int32_t handle_page(WM_SCREEN_OBJECT*, intptr_t, intptr_t) override { return 0; }
    bool write_to_page_link(PAGE_LINK& link) override;
    void create_page() override;
    int32_t monitor() override;

    // The page's frame (the nations table is inside it).
    WM_SCREEN_OBJECT* frame_object() const { return frame; }

    int32_t user_id = 0;
    WM_SCREEN_OBJECT* frame = nullptr;
    WM_GRID* grid = nullptr;  // the nations table
};

// The continent's name (1 "Africa" .. 6 "South America"); empty for any other id.
const char* continent_name(int32_t continent_id);
// The baseball programme's level (0 "Non-Existent" .. 5 "Excellent"); empty for any other value.
const char* baseball_quality_name(int32_t quality);
// The population the table shows: the cities' sum and a twentieth more, digits grouped.
std::string shown_nation_population(int32_t population);
// The world's leagues, the active clubs and the players in the game (not retired, hidden or deleted) of
// the nation.
struct NATION_COUNTS {
    int32_t leagues = 0;
    int32_t teams = 0;
    int32_t players = 0;
};
NATION_COUNTS count_nation_members(DATABASE& db, int32_t nation_id);

// Puts the world page's maker into the page factory.
void install_world_page();
