// The world page: the nations table and its link.
#include "pages/world/world_page.h"

#include <algorithm>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "mytools/number_texts.h"
#include "mytools/ui_services.h"
#include "pages/standings/standings_tables.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "zirk/engine_messages.h"

// Builds the nations table and the lookups and counts its cells need. The maker registered at the
// end constructs the page from a link, and create_page then lays out a frame, a grid with one
// title row and a row for each nation in the game database. The league, team and player figures
// are counted afresh from the database lists for each row, so the page keeps no totals of its own.
// The link carries just the user id, which the link constructor and write_to_page_link must handle
// alike.
const char* continent_name(int32_t continent_id) {
    static const char* const names[] = {"Africa", "Asia", "Europe", "North America", "Oceania", "South America"};
    return continent_id >= 1 && continent_id <= 6 ? names[continent_id - 1] : "";
}

// Quality levels start at 0 and index the names directly, unlike continent ids, which start at 1
// and are shifted down by one.
const char* baseball_quality_name(int32_t quality) {
    static const char* const names[] = {"Non-Existent", "Poor", "Fair", "Average", "Good", "Excellent"};
    return quality >= 0 && quality <= 5 ? names[quality] : "";
}

std::string shown_nation_population(int32_t population) {
    // The twentieth is an integer division, so its fraction is dropped: 1,000,050 gives 50,002
    // more and shows as 1,050,052. The sum is made in 64 bits because 2,100,000,000 would grow to
    // 2,205,000,000, past the 32-bit range; the next line caps that at INT32_MAX.
    const int64_t shown = static_cast<int64_t>(population) + population / 20;
    return format_thousands(static_cast<int32_t>(std::min<int64_t>(shown, INT32_MAX))).c_str();
}

// Walks the three lists in full on every call, and create_page calls it once per nation, so the
// cost grows with nations times list lengths. Without a world the league count stays 0, while
// teams and players are still counted. Null list entries are skipped.
NATION_COUNTS count_nation_members(DATABASE& db, int32_t nation_id) {
    NATION_COUNTS counts;
    for (int32_t i = 0; db.world != nullptr && i < db.world->leagues.get_count(); ++i) {
        const auto* league = static_cast<const LEAGUE*>(db.world->leagues.get(i));
        if (league != nullptr && league->nation_id == nation_id) ++counts.leagues;
    }
    for (int32_t i = 0; i < db.teams.get_count(); ++i) {
        const auto* team = static_cast<const TEAM*>(db.teams.get(i));
        if (team != nullptr && team->nation_id == nation_id && team->inactive == 0) ++counts.teams;
    }
    for (int32_t i = 0; i < db.players.get_count(); ++i) {
        const auto* player = static_cast<const PLAYER*>(db.players.get(i));
        if (player != nullptr && player->nation_id == nation_id && player->retired == 0 && player->hidden == 0 &&
            player->deleted == 0)
            ++counts.players;
    }
    return counts;
}

WORLD_PAGE::WORLD_PAGE() : PAGE_BASE(WORLD_PAGE_ID) {}

WORLD_PAGE::WORLD_PAGE(const PAGE_LINK& link) : PAGE_BASE(WORLD_PAGE_ID) {
    PAGE_LINK::READER reader = link.reader();
    // Has to read the same single integer that write_to_page_link writes; a field added to one
    // needs adding to the other in the same order.
    if (!reader.read_int(user_id)) error_msgbox("WORLD_PAGE::WORLD_PAGE - unable to read user id from page link");
}

bool WORLD_PAGE::write_to_page_link(PAGE_LINK& link) {
    if (!link.write_int(user_id)) fatal_error_exit("WORLD_PAGE::write_to_page_link - unable to write user id to page link");
    return true;
}

int32_t WORLD_PAGE::monitor() {
    // When the help service takes the call, the base monitor is skipped for this pass.
    if (serve_page_help(WORLD_PAGE_ID)) return 0;
    return PAGE_BASE::monitor();
}

void WORLD_PAGE::create_page() {
    grid = nullptr;
    frame = nullptr;
    auto* panel = new PANEL_FRAME(skin_holder(), 0, 0, std::max(get_width() - 1, 10), std::max(get_height() - 1, 10),
                                  "Database Info", nullptr, 0, -1, 0, nullptr, nullptr, 0);
    if (panel == nullptr) fatal_error_exit("WORLD_PAGE::create_page - unable to create panel frame");
    frame = panel;
    add_child(panel, true);
    DATABASE* db = gs_game_database;
    // One weight per column, the nation name counting double. The eight entries must keep step
    // with the grid's column count, the titles and the column numbers used below.
    static const int16_t weights[8] = {2, 1, 1, 1, 1, 1, 1, 1};
    const int32_t row_height = std::max<int32_t>(get_skin_constant("PROFILE_PANEL_ROW_HEIGHT"), 12);
    grid = add_framed_grid(panel, 0, 0, std::max(panel->get_centre_width() - 1, 10), std::max(panel->get_centre_height() - 1, 10),
                           row_height, 8, weights, get_style_set("GRID_BLUE_STATS"), get_style_set("TABLE_SCROLLBAR"));
    if (grid == nullptr) return;
    auto label = [](const char* style, const std::string& text) {
        return new WM_SCRIPT(get_style_set(style), 0, 0, 10, 10, text.c_str());
    };
    // A null result from set_cell means the grid did not take the cell, so it is deleted here
    // rather than leaked.
    auto put = [&](int32_t column, int32_t row, WM_SCREEN_OBJECT* cell) {
        if (grid->set_cell(column, row, cell) == nullptr) delete cell;
    };
    static const char* const titles[8] = {"Nation", "Abbreviation", "Continent", "Population",
                                          "Leagues", "Teams",        "Players",   "Baseball Quality"};
    for (int32_t c = 0; c < 8; ++c) put(c, 0, label(c < 3 ? "GRID_TITLE_LEFT" : "GRID_TITLE_RIGHT", titles[c]));
    // Row 0 holds the titles. The row number advances apart from the list index, so a null entry
    // leaves no gap: nations at indexes 0 and 2 land in rows 1 and 2.
    int32_t row = 1;
    for (int32_t i = 0; db != nullptr && db->world != nullptr && i < db->world->nations.get_count(); ++i) {
        auto* nation = static_cast<NATION*>(db->world->nations.get(i));
        if (nation == nullptr) continue;
        const NATION_COUNTS counts = count_nation_members(*db, nation->nation_id);
        // The button carries the nation id and goes to the global callback, since this page's own
        // handle_page does nothing.
        put(0, row,
            new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), GLOBAL_OPEN_NATION, global_handle_callback, 0, 0, -1, -1,
                          nation->name.c_str(), nullptr, nation->nation_id, WM_BUTTON_CLICK));
        WM_SCRIPT* abbreviation = label("GRID_ENTRY_LEFT", nation->abbreviation.c_str());
        if (nation->flag.has_pixels()) abbreviation->set_image(nation->flag);
        put(1, row, abbreviation);
        put(2, row, label("GRID_ENTRY_LEFT", continent_name(nation->continent_id)));
        put(3, row, label("GRID_ENTRY_RIGHT", shown_nation_population(nation->population)));
        put(4, row, label("GRID_ENTRY_RIGHT", std::to_string(counts.leagues)));
        put(5, row, label("GRID_ENTRY_RIGHT", std::to_string(counts.teams)));
        put(6, row, label("GRID_ENTRY_RIGHT", std::to_string(counts.players)));
        put(7, row, label("GRID_ENTRY_RIGHT", baseball_quality_name(nation->baseball_quality)));
        ++row;
    }
    panel->add_child(grid, true);
    if (!set_title("List of Nations", "", "Nation List")) error_msgbox("LEAGUE_STANDINGS_PAGE::create_page - unable to set title");
}

void install_world_page() {
    set_page_maker(WORLD_PAGE_ID, [](const PAGE_LINK& link) { return new WORLD_PAGE(link) != nullptr; });
}
