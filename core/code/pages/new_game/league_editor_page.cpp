// The league settings editor on the right of the new game page: the frame with its tabs, title and menus,
// the Structure and "Names & Affiliations" tabs, the settings tabs built from the binding table, and the
// stores of the names, the date selectors and the team nations.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "creation/fictional_league.h"
#include "creation/team_cities.h"
#include "database/database.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/league_playoffs.h"
#include "model/league/sub_league.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "mytools/number_texts.h"
#include "mytools/enum_position_texts.h"
#include "mytools/ui_services.h"
#include "pages/new_game/league_editor.h"
#include "pages/new_game/new_game_page.h"
#include "pages/new_game/new_game_page_widgets.h"
#include "wm_date_selector.h"

using namespace new_game_widgets;

namespace {

DATABASE& setup_database() { return *gs_setup_database; }

bool is_feeder_league(const LEAGUE& league) { return league.feeding_league_id > 0; }

// The world's nations by short name A to Z (stable: equal names keep their order). A copy: the world's
// own list stays in id order, which the nation lookups of the setup database search.
std::vector<const NATION*> sorted_nations(const WORLD& world) {
    std::vector<const NATION*> nations;
    for (int32_t i = 0; i < world.nations.get_count(); ++i) nations.push_back(world.nations.get_as<NATION>(i));
    std::stable_sort(nations.begin(), nations.end(), [](const NATION* a, const NATION* b) {
        return std::string(a->short_name.c_str()) < std::string(b->short_name.c_str());
    });
    return nations;
}

TEAM* shown_team(const DIVISION& division, int32_t slot) {
    const int32_t id = division.get_team_id(slot);
    if (id < 1 || id > setup_database().teams.get_count()) return nullptr;
    return setup_database().get_team(id);
}

constexpr int16_t equal2[2] = {1, 1};

}  // namespace

// --- The frame --------------------------------------------------------------------------------------------

void GAME_CREATE_NEW_GAME_PAGE::build_league_editor() {
    LEAGUE* league = selected_league();
    int32_t count = 0;
    init_panel_frame_tab(league_tabs[count++], "Structure", false, LEAGUE_TAB_STRUCTURE);
    init_panel_frame_tab(league_tabs[count++], "Names & Affiliations", false, LEAGUE_TAB_NAMES);
    init_panel_frame_tab(league_tabs[count++], "Rules", false, LEAGUE_TAB_RULES);
    init_panel_frame_tab(league_tabs[count++], "Options", false, LEAGUE_TAB_OPTIONS);
    if (league != nullptr && league->historical_league != 0)
        init_panel_frame_tab(league_tabs[count++], "Historical Settings", false, LEAGUE_TAB_HISTORICAL);
    init_panel_frame_tab(league_tabs[count++], "Strategy & Equivalencies", false, LEAGUE_TAB_STRATEGY);

    const int32_t x1 = get_width() / 3 + 60;
    const int32_t x2 = std::max(get_width() - 2, x1 + 10);
    league_panel = new PANEL_FRAME(skin_holder(), x1, 0, x2, std::max(get_height() - 2, 10), nullptr, league_tabs, count,
                                   league_tab_item_id, PANEL_FRAME_BOTTOM_HOLDERS, nullptr, page_handle_callback, 0);
    add_child(league_panel, true);
    if (league == nullptr) {
        league_panel->set_title_text("No League Selected");
        return;
    }
    const auto self = reinterpret_cast<intptr_t>(this);
    const int32_t bar = std::max(row_pitch(), 18);
    auto* actions = new WM_MENU(0, 0, 99, bar, get_style_set("PANEL_ACTION_BUTTON"), "Action", WM_PLACE_ABOVE,
                                get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                                &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"), nullptr,
                                nullptr, nullptr);
    actions->set_image(get_skin_image("MENU_ARROW_UP"));
    actions->add_item("Delete this League", 0, page_handle_callback, NEW_GAME_DELETE_LEAGUE, false);
    actions->add_item("Randomize Cities", 0, page_handle_callback, NEW_GAME_RANDOM_CITIES, true);
    actions->add_item("Random Team Nicknames", 0, page_handle_callback, NEW_GAME_RANDOM_NICKNAMES, false);
    league_panel->add_bottom_object(actions);
    action_menu = actions;
    if (league->parent_league_id == 0 && !is_feeder_league(*league)) {
        auto* minors = new WM_MENU(0, 0, 139, bar, get_style_set("PANEL_ACTION_BUTTON"), "Add Minor League",
                                   WM_PLACE_ABOVE, get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                                   &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                                   nullptr, nullptr, nullptr);
        minors->set_image(get_skin_image("MENU_ARROW_UP"));
        minors->add_item("All Levels", 10, handle_callback, self, false);
        for (int32_t level = 2; level <= 6; ++level)
            minors->add_item(league_level_text(level, true), 11 + level, handle_callback, self, level == 2);
        minors->add_item("College Feeder League", 20, handle_callback, self, true);
        minors->add_item("High School Feeder League", 21, handle_callback, self, false);
        league_panel->add_bottom_object(minors);
        add_minor_league_menu = minors;
    }
    league_panel->set_title_text((std::string("Selected League: ") + league->name.c_str()).c_str());

    switch (league_tab_item_id) {
    case LEAGUE_TAB_STRUCTURE: build_structure_tab(*league); break;
    case LEAGUE_TAB_NAMES: build_names_tab(*league); break;
    case LEAGUE_TAB_RULES:
    case LEAGUE_TAB_OPTIONS:
    case LEAGUE_TAB_STRATEGY:
    case LEAGUE_TAB_HISTORICAL: build_settings_tab(*league, league_tab_item_id); break;
    default: break;
    }
    if (league_grid != nullptr && league_grid_scroll != -1) league_grid->set_scroll_value(league_grid_scroll);
}

// --- Structure ---------------------------------------------------------------------------------------------

void GAME_CREATE_NEW_GAME_PAGE::build_structure_tab(LEAGUE& league) {
    DATABASE& database = setup_database();
    load_structure_from_league();
    const int32_t w = league_panel->get_centre_width();
    const int32_t h = league_panel->get_centre_height();
    const int32_t pitch = row_pitch();
    const auto self = reinterpret_cast<intptr_t>(this);

    WM_GRID* overview = add_framed_grid_with_rows(league_panel, 0, 0, w - 1, 4 * pitch - 1, 2, equal2, 4,
                                                  get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("BLANK"));
    league_panel->add_child(overview, true);
    GRID_ROWS top(overview);
    top.heading("League Overview");
    WM_LIST_BOX* level = list_box(handle_callback, self, 25, w / 2);
    for (int32_t l = 1; l <= 10; ++l) level->add_item(league_level_text(l, true), l, false);
    level->select_value(league.league_level, true);
    top.setting("League Level", level);
    WM_LIST_BOX* nation = list_box(handle_callback, self, 26, w / 2, true);
    for (const NATION* n : sorted_nations(*database.world))
        if (WM_BUTTON* item = nation->add_item(n->name.c_str(), n->nation_id, false)) item->set_image(n->flag);
    nation->select_value(league.nation_id, true);
    top.setting("League Nation", nation);
    if (is_feeder_league(league)) {
        top.setting("Feeding League", GRID_ROWS::label(database.get_league_name(league.parent_league_id).c_str()));
    } else {
        top.setting("Parent League",
                    GRID_ROWS::label(league.parent_league_id < 1 ? "Not Affiliated"
                                                                 : database.get_league_name(league.parent_league_id).c_str()));
    }

    const int32_t* v = structure.values;
    const int32_t most_divisions = std::max(v[1], v[2]);
    const int32_t y = 4 * pitch + 2;
    const int32_t wanted = (most_divisions + 4) * pitch;
    const bool read_only = league.league_id < FIRST_FICTIONAL_LEAGUE_ID || league.historical_league != 0;
    const int32_t height = read_only ? wanted : std::min(wanted, std::max(h - y - 1, pitch));
    WM_GRID* grid = add_framed_grid_with_rows(league_panel, 0, y, w - 1, y + height, 2, equal2, rows_in(height),
                                              get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    league_panel->add_child(grid, true);
    structure_grid = grid;
    GRID_ROWS rows(grid);
    if (read_only) {
        rows.heading("League Structure Setup (cannot be edited because this is a standard or historical league)");
        rows.setting("Number of Sub Leagues", GRID_ROWS::label(std::to_string(v[0]).c_str()));
        for (int32_t s = 0; s < v[0]; ++s) {
            rows.heading(("Sub League " + std::to_string(s + 1)).c_str());
            rows.setting("Number of Divisions", GRID_ROWS::label(std::to_string(v[1 + s]).c_str()));
            for (int32_t d = 0; d < v[1 + s]; ++d)
                rows.setting(("Number of Teams in Division " + std::to_string(d + 1)).c_str(),
                             GRID_ROWS::label(std::to_string(v[3 + 50 * s + d]).c_str()));
        }
    } else {
        rows.heading("League Structure Setup (editing will reset team names and affiliations)");
        WM_LIST_BOX* subs = list_box(handle_callback, self, 27, w / 2);
        subs->add_item("1", 1, false);
        subs->add_item("2", 2, false);
        subs->select_value(v[0], true);
        rows.setting("Number of Sub Leagues", subs);
        const auto division_list = [&](int32_t code, int32_t selected, int32_t width) {
            WM_LIST_BOX* list = list_box(handle_callback, self, code, width);
            for (int32_t n = 1; n <= LEAGUE_STRUCTURE_MAX_DIVISIONS; ++n) list->add_item(std::to_string(n).c_str(), n, false);
            list->select_value(selected, true);
            return list;
        };
        const auto team_list = [&](int32_t code, int32_t selected, int32_t width) {
            WM_LIST_BOX* list = list_box(handle_callback, self, code, width);
            for (int32_t n = 2; n <= LEAGUE_STRUCTURE_MAX_DIVISIONS; ++n) list->add_item(std::to_string(n).c_str(), n, false);
            list->select_value(selected, true);
            return list;
        };
        if (v[0] >= 2) {
            static const int16_t four[4] = {2, 1, 2, 1};
            rows.cells({GRID_ROWS::label("Sub League 1", "GRID_TITLE_LEFT"), GRID_ROWS::label("Sub League 2", "GRID_TITLE_LEFT")},
                       equal2);
            rows.cells({GRID_ROWS::label("Number of Divisions"), division_list(28, v[1], w / 6),
                        GRID_ROWS::label("Number of Divisions"), division_list(29, v[2], w / 6)},
                       four);
            for (int32_t d = 0; d < most_divisions; ++d) {
                const std::string caption = "Number of Teams in Division " + std::to_string(d + 1);
                std::vector<WM_SCREEN_OBJECT*> cells(4, nullptr);
                if (d < v[1]) {
                    cells[0] = GRID_ROWS::label(caption.c_str());
                    cells[1] = team_list(50 + d, v[3 + d], w / 6);
                }
                if (d < v[2]) {
                    cells[2] = GRID_ROWS::label(caption.c_str());
                    cells[3] = team_list(101 + d, v[53 + d], w / 6);
                }
                rows.cells(cells, four);
            }
        } else {
            rows.heading("Sub League 1");
            rows.setting("Number of Divisions", division_list(28, v[1], w / 2));
            for (int32_t d = 0; d < v[1]; ++d)
                rows.setting(("Number of Teams in Division " + std::to_string(d + 1)).c_str(), team_list(50 + d, v[3 + d], w / 2));
        }
    }

    // The preview of the league's sub-leagues, divisions and teams.
    const int32_t gap_x = get_skin_constant("MIDDLE_AREA_PANEL_X_GAP");
    const int32_t preview_y = y + height + 1 + get_skin_constant("MIDDLE_AREA_PANEL_Y_GAP");
    if (preview_y + pitch >= h) return;
    const int32_t sub_leagues = std::min(league.sub_leagues.get_count(), 2);
    const int32_t column_width = w / 2 - gap_x / 2;
    for (int32_t s = 0; s < sub_leagues; ++s) {
        const SUB_LEAGUE* sub_league = league.get_sub_league(s);
        const int32_t px = s == 0 ? 0 : column_width + gap_x;
        WM_GRID* preview = add_framed_grid_with_rows(league_panel, px, preview_y, px + column_width - 1, h - 1, 1, nullptr,
                                                     rows_in(h - preview_y), get_style_set("GRID_BLUE_FILL_LINES"),
                                                     get_style_set("TABLE_SCROLLBAR"));
        league_panel->add_child(preview, true);
        GRID_ROWS lines(preview);
        if (sub_league->name.get_length() > 0 || (s == 0 && league.sub_leagues.get_count() == 2)) lines.heading(sub_league->name.c_str());
        for (int32_t d = 0; d < sub_league->divisions.get_count(); ++d) {
            const DIVISION& division = *sub_league->get_division(d);
            if (division.name.get_length() > 0) lines.heading(division.name.c_str());
            for (int32_t t = 0; t < division.get_team_count(); ++t) {
                const TEAM* team = shown_team(division, t);
                if (team == nullptr) continue;
                lines.note((std::string(team->name.c_str()) + " " + team->nickname.c_str()).c_str());
            }
        }
    }
}

// --- Names & Affiliations ------------------------------------------------------------------------------------

void GAME_CREATE_NEW_GAME_PAGE::build_names_tab(LEAGUE& league) {
    DATABASE& database = setup_database();
    const int32_t w = league_panel->get_centre_width();
    const int32_t h = league_panel->get_centre_height();
    const int32_t pitch = row_pitch();
    const auto self = reinterpret_cast<intptr_t>(this);
    const bool top_level = league.parent_league_id == 0;
    const bool feeder = is_feeder_league(league);
    const bool with_affiliation = !top_level && !feeder;

    // The parent league's teams, by name A to Z, equal names by id.
    std::vector<TEAM*> parents;
    if (with_affiliation) {
        if (const LEAGUE* parent = database.get_league(league.parent_league_id)) {
            PTRARRAY list;
            parent->get_teams_in_setup_database(list);
            for (int32_t i = 0; i < list.get_count(); ++i) parents.push_back(list.get_as<TEAM>(i));
            std::stable_sort(parents.begin(), parents.end(), [](const TEAM* a, const TEAM* b) {
                const int c = std::string(a->name.c_str()).compare(b->name.c_str());
                return c != 0 ? c < 0 : a->team_id < b->team_id;
            });
        }
    }
    // The nations once per build, sorted by short name.
    const std::vector<const NATION*> nations = sorted_nations(*database.world);

    const int32_t names_height = 20 * pitch;
    WM_GRID* grid = add_framed_grid_with_rows(league_panel, 0, 0, w - 1, std::min(names_height, h - 1), 2, equal2, 20,
                                              get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    league_panel->add_child(grid, true);
    names_grid = grid;
    GRID_ROWS rows(grid);
    rows.heading("League Name Setup");
    rows.setting("League Name", text_field(handle_callback, self, 200, league.name.c_str(), w / 2));
    rows.setting("League Abbreviation", text_field(handle_callback, self, 400, league.abbr.c_str(), w / 2));
    static const int16_t top_weights[2] = {4, 6};
    static const int16_t affiliated_weights[2] = {4, 11};
    static const int16_t team_weights[4] = {3, 3, 1, 2};
    static const int16_t affiliation_weights[5] = {3, 3, 1, 2, 3};
    const int16_t* pair = with_affiliation ? affiliated_weights : top_weights;
    for (int32_t s = 0; s < std::min(league.sub_leagues.get_count(), 2); ++s) {
        SUB_LEAGUE& sub_league = *league.get_sub_league(s);
        const std::string number = std::to_string(s + 1);
        rows.cells({GRID_ROWS::label(("Sub League " + number + " Name").c_str()),
                    text_field(handle_callback, self, 201 + s, sub_league.name.c_str(), w / 2)},
                   pair);
        rows.cells({GRID_ROWS::label(("Sub League " + number + " Abbreviation").c_str()),
                    text_field(handle_callback, self, 401 + s, sub_league.abbr.c_str(), w / 2)},
                   pair);
        for (int32_t d = 0; d < sub_league.divisions.get_count() && d < LEAGUE_STRUCTURE_MAX_DIVISIONS; ++d) {
            const DIVISION& division = *sub_league.get_division(d);
            const int32_t code = (s == 0 ? 250 : 301) + d;
            rows.cells({GRID_ROWS::label(("Division " + std::to_string(d + 1) + " Name").c_str()),
                        text_field(handle_callback, self, code, division.name.c_str(), w / 2)},
                       pair);
            if (with_affiliation) {
                rows.cells({GRID_ROWS::label("Team Name", "GRID_TITLE_LEFT"), GRID_ROWS::label("Team Nickname", "GRID_TITLE_LEFT"),
                            GRID_ROWS::label("Abbr.", "GRID_TITLE_LEFT"), GRID_ROWS::label("Nation", "GRID_TITLE_LEFT"),
                            GRID_ROWS::label("Affiliation", "GRID_TITLE_LEFT")},
                           affiliation_weights);
            } else {
                rows.cells({GRID_ROWS::label("Team Name"), GRID_ROWS::label("Team Nickname"), GRID_ROWS::label("Abbr."),
                            GRID_ROWS::label("Nation")},
                           team_weights);
            }
            for (int32_t t = 0; t < division.get_team_count(); ++t) {
                TEAM* team = shown_team(division, t);
                if (team == nullptr) continue;
                const int32_t id = team->team_id;
                std::vector<WM_SCREEN_OBJECT*> cells = {
                    text_field(handle_callback, self, 10000 + id, team->name.c_str(), w / 4),
                    text_field(handle_callback, self, 20000 + id, team->nickname.c_str(), w / 4),
                    text_field(handle_callback, self, 30000 + id, team->abbr.c_str(), w / 12)};
                WM_LIST_BOX* nation = list_box(page_handle_callback, NEW_GAME_TEAM_NATION, id, w / 6, true);
                for (const NATION* n : nations)
                    if (WM_BUTTON* item = nation->add_item(n->abbreviation.c_str(), n->nation_id, false))
                        item->set_image(n->flag);
                nation->select_value(team->nation_id, true);
                cells.push_back(nation);
                if (with_affiliation) {
                    WM_LIST_BOX* affiliation = list_box(handle_callback, self, 40000 + id, w / 4);
                    affiliation->add_item("None", 0, false);
                    for (const TEAM* parent : parents)
                        affiliation->add_item(DATABASE::get_team_full_name(parent).c_str(), parent->team_id, false);
                    affiliation->select_value(team->parent_team_id, true);
                    cells.push_back(affiliation);
                }
                rows.cells(cells, with_affiliation ? affiliation_weights : team_weights);
            }
        }
    }

    const int32_t award_y = names_height + 4;
    if (award_y + pitch >= h) return;
    WM_GRID* awards = add_framed_grid_with_rows(league_panel, 0, award_y, w - 1, h - 1, 2, equal2, rows_in(h - award_y),
                                                get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    league_panel->add_child(awards, true);
    league_grid = awards;
    GRID_ROWS award_rows(awards);
    award_rows.heading("Award Names Setup");
    award_rows.setting("Pitcher Award Name", text_field(handle_callback, self, 500, league.pitcher_award_name.c_str(), w / 2));
    award_rows.setting("Hitter Award Name", text_field(handle_callback, self, 501, league.hitter_award_name.c_str(), w / 2));
    award_rows.setting("Rookie Award Name", text_field(handle_callback, self, 502, league.rookie_award_name.c_str(), w / 2));
    award_rows.setting("Defense Award Name", text_field(handle_callback, self, 503, league.defense_award_name.c_str(), w / 2));
    award_rows.setting("Custom Award Name", text_field(handle_callback, self, 514, league.custom_award_name.c_str(), w / 2));
}

int32_t GAME_CREATE_NEW_GAME_PAGE::on_names_code(WM_SCREEN_OBJECT* object, int32_t code) {
    DATABASE& database = setup_database();
    LEAGUE* league = selected_league();
    if (league == nullptr) return 0;
    auto* field = dynamic_cast<WM_TEXT_EDIT*>(object);
    auto* list = dynamic_cast<WM_LIST_BOX*>(object);
    const char* text = field != nullptr ? field->get_text() : "";
    const auto sub_league = [&](int32_t index) { return league->get_sub_league(index); };
    if (code == 25 && list != nullptr) {
        league->league_level = static_cast<uint8_t>(list->selected_value);
        league->set_ml_equivalencies();
        return 0;
    }
    if (code == 26 && list != nullptr) {
        league->nation_id = static_cast<int32_t>(list->selected_value);
        PTRARRAY teams;
        league->get_teams_in_setup_database(teams);
        for (int32_t i = 0; i < teams.get_count(); ++i) teams.get_as<TEAM>(i)->nation_id = league->nation_id;
        league->set_ml_equivalencies();
        assign_random_team_cities(league_id, database);
        for (int32_t i = 0; i < database.world->leagues.get_count(); ++i) {
            LEAGUE* other = database.world->leagues.get_as<LEAGUE>(i);
            if (other != nullptr && other->parent_league_id == league_id) other->set_ml_equivalencies();
        }
        request_refresh();
        return 5;
    }
    if (field == nullptr && code < 40000) return 0;
    if (code == 200) {
        league->name.assign(text);
        build_setup_panel();
        league_panel->set_title_text((std::string("Selected League: ") + text).c_str());
    } else if (code == 400) {
        league->abbr.assign(text);
    } else if (code >= 500 && code <= 503) {
        ZIRK_STRING* names[] = {&league->pitcher_award_name, &league->hitter_award_name, &league->rookie_award_name,
                                &league->defense_award_name};
        names[code - 500]->assign(text);
    } else if (code == 514) {
        league->custom_award_name.assign(text);
    } else if (code == 201 || code == 202) {
        if (SUB_LEAGUE* s = sub_league(code - 201)) s->name.assign(text);
    } else if (code == 401 || code == 402) {
        if (SUB_LEAGUE* s = sub_league(code - 401)) s->abbr.assign(text);
    } else if (code >= 250 && code <= 299) {
        if (SUB_LEAGUE* s = sub_league(0))
            if (DIVISION* division = s->get_division(code - 250)) division->name.assign(text);
    } else if (code >= 301 && code <= 350) {
        if (SUB_LEAGUE* s = sub_league(1))
            if (DIVISION* division = s->get_division(code - 301)) division->name.assign(text);
    } else if (code >= 10000 && code < 40000) {
        TEAM* team = database.get_team(code % 10000);
        if (team == nullptr) return 0;
        if (code < 20000) {
            team->name.assign(text);
            team->city_id = database.get_city_id(text, team->nation_id);
        } else if (code < 30000) {
            team->nickname.assign(text);
        } else {
            team->abbr.assign(text);
        }
    } else if (code >= 40000 && code < 50000 && list != nullptr) {
        TEAM* team = database.get_team(code - 40000);
        if (team == nullptr) return 0;
        if (TEAM* old_parent = database.get_team(team->parent_team_id))
            for (int32_t& slot : old_parent->affiliates)
                if (slot == team->team_id) slot = 0;
        team->parent_team_id = 0;
        if (TEAM* parent = database.get_team(static_cast<int32_t>(list->selected_value))) {
            team->parent_team_id = parent->team_id;
            for (int32_t& slot : parent->affiliates) {
                if (slot == 0) {
                    slot = team->team_id;
                    break;
                }
            }
        }
    }
    return 0;
}

// --- Settings tabs -------------------------------------------------------------------------------------------

void GAME_CREATE_NEW_GAME_PAGE::build_settings_tab(LEAGUE& league, int32_t tab) {
    DATABASE& database = setup_database();
    const int32_t w = league_panel->get_centre_width();
    const int32_t h = league_panel->get_centre_height();
    const auto self = reinterpret_cast<intptr_t>(this);
    uint8_t table_tab = static_cast<uint8_t>(tab);
    if (tab == LEAGUE_TAB_RULES) {
        if (league.parent_league_id >= 1) {
            table_tab = SETTING_TAB_RULES_AFFILIATED;
        } else {
            // The two stores a build makes: the expanded limit is never below the active one, and picks
            // cannot be traded without an amateur draft.
            if (league.rules_expanded_roster_limit != 0 && league.rules_expanded_roster_limit < league.rules_active_roster_limit)
                league.rules_expanded_roster_limit = league.rules_active_roster_limit;
            if (league.rules_trading != 0 && league.rules_amateur_draft == 0) league.rules_draft_pick_trading = 0;
        }
    }
    // The yearly financial import needs financials.
    if ((tab == LEAGUE_TAB_HISTORICAL || tab == LEAGUE_TAB_OPTIONS) && league.rules_financials == 0)
        league.import_adjusted_financials = 0;
    if (tab == LEAGUE_TAB_OPTIONS) {
        // The playoff layout follows the structure; ghost players keep fictional players out of nothing.
        league.setup_playoff_structure();
        if (league.allow_ghost_players != 0) league.block_fictional_players = 0;
    }
    WM_GRID* grid = add_framed_grid_with_rows(league_panel, 0, 0, w - 1, std::max(h - 1, 10), 2, equal2, rows_in(h),
                                              get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    league_panel->add_child(grid, true);
    league_grid = grid;
    GRID_ROWS rows(grid);
    const int32_t first_year = database.world->world_start_year;
    std::vector<SETTING_CHOICE> choices;
    static const int16_t three[3] = {1, 1, 1};
    const std::vector<LEAGUE_SETTING_BINDING>& table = league_setting_bindings();
    const auto number_field = [&](const LEAGUE_SETTING_BINDING& binding, int32_t width) {
        WM_TEXT_EDIT* field = text_field(handle_callback, self, binding.code,
                                         league_setting_text(database, league, binding).c_str(), width);
        last_number_field = field;
        return field;
    };
    for (size_t index = 0; index < table.size(); ++index) {
        const LEAGUE_SETTING_BINDING& binding = table[index];
        if (binding.tab != table_tab) continue;
        if (binding.shown != nullptr && !binding.shown(league)) continue;
        if ((binding.rules & SETTING_TOTAL) != 0) {
            // Caption, total and the modifier of the next row when it stands beside this one.
            WM_SCREEN_OBJECT* beside = nullptr;
            if (index + 1 < table.size() && (table[index + 1].rules & SETTING_BESIDE) != 0 &&
                table[index + 1].caption == nullptr) {
                beside = number_field(table[index + 1], w / 3);
                ++index;
            }
            rows.cells({GRID_ROWS::label(binding.caption), number_field(binding, w / 3), beside}, three);
            continue;
        }
        if ((binding.rules & SETTING_BESIDE) != 0) {
            rows.cells({GRID_ROWS::label(binding.caption), nullptr, number_field(binding, w / 3)}, three);
            continue;
        }
        switch (binding.control) {
        case SETTING_HEADING: rows.heading(binding.caption); break;
        case SETTING_HEADING_PAIR: {
            static const int16_t two_one[2] = {2, 1};
            rows.cells({GRID_ROWS::label(binding.caption, "GRID_TITLE_LEFT"), GRID_ROWS::label(binding.check_text, "GRID_TITLE_LEFT")},
                       two_one);
            break;
        }
        case SETTING_VALUE:
            rows.setting(binding.caption,
                         GRID_ROWS::label(std::to_string(static_cast<int64_t>(league_setting_value(league, binding))).c_str()));
            break;
        case SETTING_PLAYOFFS: {
            const LEAGUE_PLAYOFFS& playoffs = league.league_playoffs;
            static const std::vector<SETTING_CHOICE> best_of = {{"Best Of One", 1},
                                                                {"Best Of Three", 3},
                                                                {"Best Of Five", 5},
                                                                {"Best Of Seven", 7},
                                                                {"Best Of Nine", 9}};
            for (int32_t r = 1; r <= playoffs.max_round && r <= PLAYOFF_ROUND_COUNT; ++r) {
                rows.setting(("Name of Round " + std::to_string(r)).c_str(),
                             text_field(handle_callback, self, PLAYOFF_ROUND_NAME_CODE + r - 1,
                                        playoffs.round_names[r - 1].c_str(), w / 2));
                WM_LIST_BOX* list = list_box(handle_callback, self, PLAYOFF_BEST_OF_CODE + r - 1, w / 2);
                fill_list(*list, best_of, playoffs.best_of[r - 1]);
                rows.setting(("Best Of in Round " + std::to_string(r)).c_str(), list);
            }
            break;
        }
        case SETTING_YEAR_IMPORT: {
            choices.clear();
            binding.choices(league, choices);
            WM_LIST_BOX* list = list_box(page_handle_callback, NEW_GAME_IMPORT_YEAR, 0, w / 2);
            fill_list(*list, choices, 0);
            rows.setting(binding.caption, list);
            break;
        }
        case SETTING_POSITIONS: {
            rows.cells({GRID_ROWS::label("Position Modifiers", "GRID_TITLE_LEFT"), GRID_ROWS::label("Range", "GRID_TITLE_LEFT"),
                        GRID_ROWS::label("Errors", "GRID_TITLE_LEFT")},
                       three);
            for (int32_t p = 1; p <= 9; ++p) {
                rows.cells({GRID_ROWS::label(get_position_string(p, true, false).c_str()),
                            text_field(page_handle_callback, NEW_GAME_POSITION_RANGE, p,
                                       double_to_string(league.position_range_modifier[p], 3).c_str(), w / 3),
                            text_field(page_handle_callback, NEW_GAME_POSITION_ERRORS, p,
                                       double_to_string(league.position_error_modifier[p], 3).c_str(), w / 3)},
                           three);
            }
            break;
        }
        case SETTING_NOTE: rows.note(binding.caption); break;
        case SETTING_LIST:
        case SETTING_FLAG_LIST: {
            choices.clear();
            binding.choices(league, choices);
            WM_LIST_BOX* list = list_box(handle_callback, self, binding.code, w / 2);
            const auto value = static_cast<int32_t>(league_setting_value(league, binding));
            fill_list(*list, choices, binding.control == SETTING_FLAG_LIST ? (value == 1 ? 1 : 0) : value);
            if (binding.enabled != nullptr && !binding.enabled(league)) list->set_enabled(false);
            rows.setting(binding.caption, list);
            break;
        }
        case SETTING_CHECK: {
            WM_CHECK_BOX* box = check_box(handle_callback, self, binding.code, binding.check_text,
                                          league_setting_value(league, binding) != 0);
            if (binding.enabled != nullptr && !binding.enabled(league)) box->set_enabled(false);
            if (binding.caption != nullptr) {
                rows.setting(binding.caption, box);
            } else {
                rows.alone(box);
            }
            break;
        }
        case SETTING_EVOLUTION: {
            rows.heading("Dynamically Evolving League");
            rows.alone(check_box(page_handle_callback, NEW_GAME_EVOLUTION, 0, "Enable automatic evolution of the league",
                                 league.evolution_enabled != 0));
            if (league.evolution_enabled == 0) break;
            rows.alone(GRID_ROWS::label("Select the things you want to change/happen from time to time:",
                                        "PANEL_PROFILE_LABEL"));
            for (int32_t first = 0; first < LEAGUE_EVOLUTION_TOPICS; first += 3) {
                std::vector<WM_SCREEN_OBJECT*> cells;
                for (int32_t k = first; k < first + 3 && k < LEAGUE_EVOLUTION_TOPICS; ++k)
                    cells.push_back(check_box(page_handle_callback, NEW_GAME_EVOLUTION_TOPIC, k,
                                              league_evolution_topics[k], league.evolution_item_enabled[k] != 0));
                while (cells.size() < 3) cells.push_back(nullptr);
                rows.cells(cells, three);
            }
            break;
        }
        case SETTING_DATE: {
            CALENDAR_DATE* date = nullptr;
            DATE_SELECTOR** keep = nullptr;
            const std::string setting = binding.setting;
            if (setting == "roster_expand_date") {
                date = &league.roster_expand_date;
                keep = &roster_expand_date_selector;
            } else if (setting == "trade_deadline_date") {
                date = &league.trade_deadline_date;
                keep = &trade_deadline_date_selector;
            } else if (setting == "draft_date") {
                date = &league.draft_date;
                keep = &draft_date_selector;
            } else if (setting == "allstar_date") {
                date = &league.allstar_date;
                keep = &allstar_date_selector;
            } else if (setting == "preferred_start_date") {
                date = &league.preferred_start_date;
                keep = &preferred_start_date_selector;
            }
            if (date == nullptr) break;
            // The season starts in the world's starting year; the other dates may fall in the next.
            const int32_t last_year = keep == &preferred_start_date_selector ? first_year : first_year + 1;
            auto* selector = new DATE_SELECTOR(0, page_handle_callback, w / 2 - 1, row_pitch() - 3, *date, first_year,
                                               last_year, "DIALOG", 0);
            *keep = selector;
            rows.setting(binding.caption, selector);
            break;
        }
        default: rows.setting(binding.caption, number_field(binding, w / 2)); break;
        }
    }
}

int32_t GAME_CREATE_NEW_GAME_PAGE::on_date_selector(DATE_SELECTOR* selector) {
    LEAGUE* league = selected_league();
    if (league == nullptr) return 0;
    CALENDAR_DATE date = selector->get_date();
    if (selector == roster_expand_date_selector) {
        league->roster_expand_date = date;
    } else if (selector == trade_deadline_date_selector) {
        league->trade_deadline_date = date;
    } else if (selector == draft_date_selector) {
        if (date.month == 1 || date.month == 2) {
            const int32_t day = date.day <= get_days_in_month(date.year, 3) ? date.day : 1;
            date.set_date(3, date.year, day);
            open_message_box(30000014, "Information", "The draft is only possible in March or later!");
        }
        league->draft_date = date;
    } else if (selector == preferred_start_date_selector) {
        league->preferred_start_date = date;
        league->apply_start_date();
    } else if (selector == allstar_date_selector) {
        league->allstar_date = date;
    }
    return 0;
}
