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
#include "framework/grid_rows.h"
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
#include "pages/new_game/league_settings_rows.h"
#include "pages/new_game/new_game_page.h"
#include "pages/new_game/new_game_page_widgets.h"
#include "wm_date_selector.h"

using namespace new_game_widgets;

namespace {

// Dereferences the global without a test, so a setup database must exist before a tab is built or
// a report is handled. editor_settings_page tests the pointer itself because it is the one place
// that tolerates null.
DATABASE& setup_database() { return *gs_setup_database; }

// The sign of a feeder league is its feeding_league_id alone. The editor treats such a league as
// neither top level nor affiliated: it gets no "Add Minor League" menu and no affiliation column,
// whatever its parent id is.
bool is_feeder_league(const LEAGUE& league) { return league.feeding_league_id > 0; }

// Turns a division's slot into its team. Team ids count from 1, so with 30 teams the ids 1 to 30
// are looked up, while 0 or 31 gives null. Callers must skip a null.
TEAM* shown_team(const DIVISION& division, int32_t slot) {
    const int32_t id = division.get_team_id(slot);
    if (id < 1 || id > setup_database().teams.get_count()) return nullptr;
    return setup_database().get_team(id);
}

}  // namespace

// Where the editor's league settings rows report, and the selectors it keeps.
static LEAGUE_SETTINGS_PAGE editor_settings_page(GAME_CREATE_NEW_GAME_PAGE& page, WM_CALLBACK callback) {
    // The struct is made anew on each call, for building rows and again in on_date_selector to
    // recognise the reporting selector. It therefore holds no state of its own: whatever has to
    // last between calls lives in the page.
    LEAGUE_SETTINGS_PAGE settings;
    settings.callback = callback;
    settings.page = reinterpret_cast<intptr_t>(&page);
    settings.import_year_event = NEW_GAME_IMPORT_YEAR;
    settings.position_range_event = NEW_GAME_POSITION_RANGE;
    settings.position_errors_event = NEW_GAME_POSITION_ERRORS;
    settings.evolution_event = NEW_GAME_EVOLUTION;
    settings.evolution_topic_event = NEW_GAME_EVOLUTION_TOPIC;
    settings.team_nation_event = NEW_GAME_TEAM_NATION;
    // Without a setup database or a world, first_year keeps the struct's default, and the last
    // start year is copied from it either way.
    if (gs_setup_database != nullptr && gs_setup_database->world != nullptr)
        settings.first_year = gs_setup_database->world->world_start_year;
    // The season starts in the world's starting year.
    settings.start_last_year = settings.first_year;
    // The slots take the addresses of the page's members, so they stay valid after this struct is
    // returned by value and for as long as the page lives. A new date kind needs a slot here as
    // well as a selector member in the page.
    settings.date_selectors[LEAGUE_DATE_ROSTER_EXPANSION] = &page.roster_expand_date_selector;
    settings.date_selectors[LEAGUE_DATE_TRADE_DEADLINE] = &page.trade_deadline_date_selector;
    settings.date_selectors[LEAGUE_DATE_DRAFT] = &page.draft_date_selector;
    settings.date_selectors[LEAGUE_DATE_ALLSTAR] = &page.allstar_date_selector;
    settings.date_selectors[LEAGUE_DATE_PREFERRED_START] = &page.preferred_start_date_selector;
    settings.last_number_field = &page.last_number_field;
    return settings;
}

// --- The frame --------------------------------------------------------------------------------------------

void GAME_CREATE_NEW_GAME_PAGE::build_league_editor() {
    // May be null. The frame, its tabs and a title are built all the same, but everything past the
    // early return below dereferences the league.
    LEAGUE* league = selected_league();
    // Counts the tabs filled so far, so the optional historical tab leaves no gap. With it,
    // Strategy is at index 5 and count ends at 6; without it, index 4 and 5. Tabs must therefore
    // be told apart by their LEAGUE_TAB id and not by position.
    int32_t count = 0;
    init_panel_frame_tab(league_tabs[count++], "Structure", false, LEAGUE_TAB_STRUCTURE);
    init_panel_frame_tab(league_tabs[count++], "Names & Affiliations", false, LEAGUE_TAB_NAMES);
    init_panel_frame_tab(league_tabs[count++], "Rules", false, LEAGUE_TAB_RULES);
    init_panel_frame_tab(league_tabs[count++], "Options", false, LEAGUE_TAB_OPTIONS);
    if (league != nullptr && league->historical_league != 0)
        init_panel_frame_tab(league_tabs[count++], "Historical Settings", false, LEAGUE_TAB_HISTORICAL);
    init_panel_frame_tab(league_tabs[count++], "Strategy & Equivalencies", false, LEAGUE_TAB_STRATEGY);

    // The editor starts 60 pixels right of the page's first third: for a page 1200 wide it runs
    // from 460 to 1198. The maximum below keeps the frame at least 10 pixels wide on a very narrow
    // page, and the height has the same lower limit.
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
    // The items of this menu report NEW_GAME codes to page_handle_callback, while the minor league
    // menu below reports small numbers to handle_callback along with the page pointer. An item
    // moved from one to the other needs a code of the other's kind.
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
    // Only a league without a parent that feeds no other may be given minor leagues, so affiliates
    // cannot be nested from here.
    if (league->parent_league_id == 0 && !is_feeder_league(*league)) {
        auto* minors = new WM_MENU(0, 0, 139, bar, get_style_set("PANEL_ACTION_BUTTON"), "Add Minor League",
                                   WM_PLACE_ABOVE, get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                                   &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                                   nullptr, nullptr, nullptr);
        minors->set_image(get_skin_image("MENU_ARROW_UP"));
        minors->add_item("All Levels", 10, handle_callback, self, false);
        // Levels 2 to 6 report 13 to 17, which keeps them clear of 10 for all levels and of 20 and
        // 21 for the feeder leagues. A level added above 8 would run into those.
        for (int32_t level = 2; level <= 6; ++level)
            minors->add_item(league_level_text(level, true), 11 + level, handle_callback, self, level == 2);
        minors->add_item("College Feeder League", 20, handle_callback, self, true);
        minors->add_item("High School Feeder League", 21, handle_callback, self, false);
        league_panel->add_bottom_object(minors);
        add_minor_league_menu = minors;
    }
    league_panel->set_title_text((std::string("Selected League: ") + league->name.c_str()).c_str());

    // The four settings tabs share one builder, which picks its rows by the tab id. An id without
    // a case leaves the frame with its title and menus only.
    switch (league_tab_item_id) {
    case LEAGUE_TAB_STRUCTURE: build_structure_tab(*league); break;
    case LEAGUE_TAB_NAMES: build_names_tab(*league); break;
    case LEAGUE_TAB_RULES:
    case LEAGUE_TAB_OPTIONS:
    case LEAGUE_TAB_STRATEGY:
    case LEAGUE_TAB_HISTORICAL: build_settings_tab(*league, league_tab_item_id); break;
    default: break;
    }
    // Has to follow the switch, because the tab builders create the grid. The settings tabs and
    // the award names set league_grid; the Structure tab keeps its grid in structure_grid, so its
    // position is not restored here. A scroll value of -1 means there is nothing to restore.
    if (league_grid != nullptr && league_grid_scroll != -1) league_grid->set_scroll_value(league_grid_scroll);
}

// --- Structure ---------------------------------------------------------------------------------------------

void GAME_CREATE_NEW_GAME_PAGE::build_structure_tab(LEAGUE& league) {
    DATABASE& database = setup_database();
    // Fills structure.values from the league and so must run before v is read below; otherwise the
    // lists would show the numbers of whatever was loaded before.
    load_structure_from_league();
    const int32_t w = league_panel->get_centre_width();
    const int32_t h = league_panel->get_centre_height();
    const int32_t pitch = row_pitch();
    const auto self = reinterpret_cast<intptr_t>(this);

    WM_GRID* overview = add_framed_grid_with_rows(league_panel, 0, 0, w - 1, 4 * pitch - 1, 2, EQUAL_TWO_COLUMNS, 4,
                                                  get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("BLANK"));
    league_panel->add_child(overview, true);
    GRID_ROWS top(overview);
    top.heading("League Overview");
    // The codes 25 and 26 of this list and the nation list are the ones on_names_code handles
    // before it turns to the names.
    WM_LIST_BOX* level = list_box(handle_callback, self, 25, w / 2);
    for (int32_t l = 1; l <= 10; ++l) level->add_item(league_level_text(l, true), l, false);
    level->select_value(league.league_level, true);
    top.setting("League Level", level);
    WM_LIST_BOX* nation = list_box(handle_callback, self, 26, w / 2, true);
    for (const NATION* n : nations_by_short_name(*database.world))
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

    // The layout of the values: v[0] is the number of sub leagues, v[1] and v[2] their divisions,
    // and v[3 + 50 * s + d] the teams of division d in sub league s, both from 0. The third
    // division of the second sub league is thus v[55].
    const int32_t* v = structure.values;
    const int32_t most_divisions = std::max(v[1], v[2]);
    const int32_t y = 4 * pitch + 2;
    // Four rows stand above the divisions: the heading, the sub league count, the sub league
    // titles and the division counts. With 3 and 2 divisions that makes 7 rows. The read-only form
    // lists the sub leagues one below the other, so it can need more rows than this height shows.
    const int32_t wanted = (most_divisions + 4) * pitch;
    // Leagues with an id below the first fictional one and historical leagues show their structure
    // as plain labels. No list box is created for them, so nothing here can report a change.
    const bool read_only = league.league_id < FIRST_FICTIONAL_LEAGUE_ID || league.historical_league != 0;
    // The editable grid is cut to the space left in the panel but keeps at least one row. The
    // read-only grid takes its wanted height uncut, and the preview is then left out if no room
    // remains.
    const int32_t height = read_only ? wanted : std::min(wanted, std::max(h - y - 1, pitch));
    WM_GRID* grid = add_framed_grid_with_rows(league_panel, 0, y, w - 1, y + height, 2, EQUAL_TWO_COLUMNS, rows_in(height),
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
        // Both helpers show the current number selected and report to the code given. This one
        // offers 1 up to the limit.
        const auto division_list = [&](int32_t code, int32_t selected, int32_t width) {
            WM_LIST_BOX* list = list_box(handle_callback, self, code, width);
            for (int32_t n = 1; n <= LEAGUE_STRUCTURE_MAX_DIVISIONS; ++n) list->add_item(std::to_string(n).c_str(), n, false);
            list->select_value(selected, true);
            return list;
        };
        // Team counts start at 2, so a division of one team cannot be chosen. The upper end is the
        // same constant as for the divisions, so changing it alters both lists.
        const auto team_list = [&](int32_t code, int32_t selected, int32_t width) {
            WM_LIST_BOX* list = list_box(handle_callback, self, code, width);
            for (int32_t n = 2; n <= LEAGUE_STRUCTURE_MAX_DIVISIONS; ++n) list->add_item(std::to_string(n).c_str(), n, false);
            list->select_value(selected, true);
            return list;
        };
        if (v[0] >= 2) {
            // The weights add up to 6, so a column of weight 1 is a sixth of the width; that is
            // why the lists in these rows are w / 6 wide.
            static const int16_t four[4] = {2, 1, 2, 1};
            rows.cells({GRID_ROWS::label("Sub League 1", "GRID_TITLE_LEFT"), GRID_ROWS::label("Sub League 2", "GRID_TITLE_LEFT")},
                       EQUAL_TWO_COLUMNS);
            rows.cells({GRID_ROWS::label("Number of Divisions"), division_list(28, v[1], w / 6),
                        GRID_ROWS::label("Number of Divisions"), division_list(29, v[2], w / 6)},
                       four);
            // Runs to the larger division count, so the shorter sub league leaves its two cells
            // null. With 3 and 2 divisions the third row has only its left half filled.
            for (int32_t d = 0; d < most_divisions; ++d) {
                const std::string caption = "Number of Teams in Division " + std::to_string(d + 1);
                std::vector<WM_SCREEN_OBJECT*> cells(4, nullptr);
                if (d < v[1]) {
                    cells[0] = GRID_ROWS::label(caption.c_str());
                    cells[1] = team_list(50 + d, v[3 + d], w / 6);
                }
                // The second sub league's team lists report from 101 and read from v[53], while
                // the first's report from 50 and read from v[3]. Division 3 is thus code 52 with
                // v[5] on the left, and code 103 with v[55] on the right.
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
    // The preview takes what is left below the structure grid. When not even one row fits, the tab
    // ends without it.
    const int32_t preview_y = y + height + 1 + get_skin_constant("MIDDLE_AREA_PANEL_Y_GAP");
    if (preview_y + pitch >= h) return;
    const int32_t sub_leagues = std::min(league.sub_leagues.get_count(), 2);
    // Two columns and the gap fill the panel: with w 800 and a gap of 6 each column is 397 wide,
    // the second starting at 403 and ending at 799. A single sub league still uses only the left
    // column.
    const int32_t column_width = w / 2 - gap_x / 2;
    for (int32_t s = 0; s < sub_leagues; ++s) {
        const SUB_LEAGUE* sub_league = league.get_sub_league(s);
        const int32_t px = s == 0 ? 0 : column_width + gap_x;
        WM_GRID* preview = add_framed_grid_with_rows(league_panel, px, preview_y, px + column_width - 1, h - 1, 1, nullptr,
                                                     rows_in(h - preview_y), get_style_set("GRID_BLUE_FILL_LINES"),
                                                     get_style_set("TABLE_SCROLLBAR"));
        league_panel->add_child(preview, true);
        GRID_ROWS lines(preview);
        // The first of exactly two sub leagues gets its heading row even when it has no name; in
        // other cases an unnamed sub league has none.
        if (sub_league->name.get_length() > 0 || (s == 0 && league.sub_leagues.get_count() == 2)) lines.heading(sub_league->name.c_str());
        for (int32_t d = 0; d < sub_league->divisions.get_count(); ++d) {
            const DIVISION& division = *sub_league->get_division(d);
            if (division.name.get_length() > 0) lines.heading(division.name.c_str());
            for (int32_t t = 0; t < division.get_team_count(); ++t) {
                const TEAM* team = shown_team(division, t);
                // A slot without a valid team is passed over and takes no row.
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
    // Three cases follow from these flags: top level, affiliated, and feeder. A feeder league with
    // a parent is neither top level nor given the affiliation column.
    const bool top_level = league.parent_league_id == 0;
    const bool feeder = is_feeder_league(league);
    const bool with_affiliation = !top_level && !feeder;

    // The parent league's teams, by name A to Z, equal names by id.
    std::vector<TEAM*> parents;
    if (with_affiliation) {
        // When the parent is not found the list stays empty, and the affiliation column is still
        // built, from an empty list of teams.
        if (const LEAGUE* parent = database.get_league(league.parent_league_id)) {
            PTRARRAY list;
            parent->get_teams_in_setup_database(list);
            for (int32_t i = 0; i < list.get_count(); ++i) parents.push_back(list.get_as<TEAM>(i));
            sort_teams_by_name(parents);
        }
    }
    // The nations once per build, sorted by short name.
    const std::vector<const NATION*> nations = nations_by_short_name(*database.world);

    // Room for 20 rows, cut to the panel's height. In a panel too low for them the awards' start
    // lies below its end, so the early return leaves the awards out.
    const int32_t names_height = 20 * pitch;
    WM_GRID* grid = add_framed_grid_with_rows(league_panel, 0, 0, w - 1, std::min(names_height, h - 1), 2, EQUAL_TWO_COLUMNS, 20,
                                              get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    league_panel->add_child(grid, true);
    names_grid = grid;
    GRID_ROWS rows(grid);
    rows.heading("League Name Setup");
    rows.setting("League Name", text_field(handle_callback, self, 200, league.name.c_str(), w / 2));
    rows.setting("League Abbreviation", text_field(handle_callback, self, 400, league.abbr.c_str(), w / 2));
    // Under any parent the sub-league rows give the field more room; the division rows and the team heading
    // change only where the affiliation column is shown.
    static const int16_t top_weights[2] = {4, 6};
    static const int16_t affiliated_weights[2] = {4, 11};
    // A top-level league uses 4 to 6 for both pairs and an affiliated one 4 to 11, which raises
    // the field's share from 60 to about 73 percent. A feeder league with a parent mixes them: 4
    // to 11 for its sub leagues, 4 to 6 for its divisions.
    LEAGUE_NAME_ROWS_LAYOUT layout;
    layout.sub_league_pair = top_level ? top_weights : affiliated_weights;
    layout.division_pair = with_affiliation ? affiliated_weights : top_weights;
    layout.team_heading_style = with_affiliation ? "GRID_TITLE_LEFT" : "GRID_ENTRY_LEFT";
    const LEAGUE_SETTINGS_PAGE settings = editor_settings_page(*this, handle_callback);
    add_league_name_rows(rows, database, league, w, layout, with_affiliation, parents, nations, settings);

    const int32_t award_y = names_height + 4;
    if (award_y + pitch >= h) return;
    WM_GRID* awards = add_framed_grid_with_rows(league_panel, 0, award_y, w - 1, h - 1, 2, EQUAL_TWO_COLUMNS, rows_in(h - award_y),
                                                get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    league_panel->add_child(awards, true);
    // The award grid, not the names grid, is the one whose scroll position build_league_editor
    // restores on this tab.
    league_grid = awards;
    GRID_ROWS award_rows(awards);
    add_award_name_rows(award_rows, league, w / 2, settings);
}

// Handles the reports of the level, nation and name controls. The casts tell which kind of control
// reported; codes 25 and 26 are stored here and the rest go to store_league_name. The answer is 0,
// except 5 after a nation change and refuse_input's answer for a refused text.
int32_t GAME_CREATE_NEW_GAME_PAGE::on_names_code(WM_SCREEN_OBJECT* object, int32_t code) {
    DATABASE& database = setup_database();
    LEAGUE* league = selected_league();
    if (league == nullptr) return 0;
    auto* field = dynamic_cast<WM_TEXT_EDIT*>(object);
    auto* list = dynamic_cast<WM_LIST_BOX*>(object);
    const char* text = field != nullptr ? field->get_text() : "";
    if (code == 25 && list != nullptr) {
        league->league_level = static_cast<uint8_t>(list->selected_value);
        // Called after the level is stored, so that it works on the new level.
        league->set_ml_equivalencies();
        return 0;
    }
    if (code == 26 && list != nullptr) {
        league->nation_id = static_cast<int32_t>(list->selected_value);
        // A new nation reaches beyond the league: its teams take it over first, and only then are
        // cities drawn for them, so the draw finds the new nation in place. The order of these
        // steps matters.
        PTRARRAY teams;
        league->get_teams_in_setup_database(teams);
        for (int32_t i = 0; i < teams.get_count(); ++i) teams.get_as<TEAM>(i)->nation_id = league->nation_id;
        league->set_ml_equivalencies();
        assign_random_team_cities(league_id, database);
        // Only leagues directly below this one are brought up to date; a league whose parent is
        // one of those is not reached by this loop.
        for (int32_t i = 0; i < database.world->leagues.get_count(); ++i) {
            LEAGUE* other = database.world->leagues.get_as<LEAGUE>(i);
            if (other != nullptr && other->parent_league_id == league_id) other->set_ml_equivalencies();
        }
        // The cities have changed along with the nation, so the controls on show are out of date
        // and the page must be rebuilt.
        request_refresh();
        return 5;
    }
    std::string problem;
    // A code that was not stored ends here, and so does a stored choice from a list; the steps
    // below concern typed texts only.
    if (!store_league_name(database, *league, code, object, &problem) || field == nullptr) return 0;
    // Comes before the title is changed, so a refused league name never appears in it.
    if (!problem.empty()) return refuse_input(problem);
    // The league's name also stands outside its own field, so the setup panel is built again and
    // the frame's title set directly. The editor itself is not rebuilt, which leaves the field
    // being typed into in place.
    if (code == 200) {
        build_setup_panel();
        league_panel->set_title_text((std::string("Selected League: ") + text).c_str());
    }
    return 0;
}

// --- Settings tabs -------------------------------------------------------------------------------------------

void GAME_CREATE_NEW_GAME_PAGE::build_settings_tab(LEAGUE& league, int32_t tab) {
    DATABASE& database = setup_database();
    const int32_t w = league_panel->get_centre_width();
    const int32_t h = league_panel->get_centre_height();
    // The page's tab id doubles as the table's tab number, so the LEAGUE_TAB and SETTING_TAB
    // values have to agree and fit in a byte. Only the rules tab can differ: 103 replaces it for a
    // league with a parent.
    uint8_t table_tab = static_cast<uint8_t>(tab);
    if (tab == LEAGUE_TAB_RULES) {
        // A league with a parent skips the corrections of the other branch. There an expanded
        // limit of 20 beside an active limit of 25 becomes 25, while an expanded limit of 0 is
        // left alone.
        if (league.parent_league_id >= 1) {
            table_tab = SETTING_TAB_RULES_AFFILIATED;
        } else {
            // The two stores a build makes: the expanded limit is never below the active one, and picks
            // cannot be traded without an amateur draft.
            if (league.rules_expanded_roster_limit != 0 && league.rules_expanded_roster_limit < league.rules_active_roster_limit)
                league.rules_expanded_roster_limit = league.rules_active_roster_limit;
            // Applies only while trading is on; with trading off the stored pick trading flag
            // keeps its value.
            if (league.rules_trading != 0 && league.rules_amateur_draft == 0) league.rules_draft_pick_trading = 0;
        }
    }
    // The yearly financial import needs financials.
    if ((tab == LEAGUE_TAB_HISTORICAL || tab == LEAGUE_TAB_OPTIONS) && league.rules_financials == 0)
        league.import_adjusted_financials = 0;
    // Like the other corrections here, it writes to the league before the rows are built, so the
    // controls show the corrected value. Opening a tab can therefore change the league without any
    // input.
    if (tab == LEAGUE_TAB_HISTORICAL) correct_locked_expansion_mode(league);
    if (tab == LEAGUE_TAB_OPTIONS) {
        // The playoff layout follows the structure; ghost players keep fictional players out of nothing.
        league.setup_playoff_structure();
        if (league.allow_ghost_players != 0) league.block_fictional_players = 0;
    }
    WM_GRID* grid = add_framed_grid_with_rows(league_panel, 0, 0, w - 1, std::max(h - 1, 10), 2, EQUAL_TWO_COLUMNS, rows_in(h),
                                              get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    league_panel->add_child(grid, true);
    // Makes this the grid whose scroll position is put back after a rebuild, so a setting that
    // refreshes the page does not throw the user back to the top.
    league_grid = grid;
    GRID_ROWS rows(grid);
    add_league_settings_rows(rows, database, league, table_tab, w, editor_settings_page(*this, handle_callback));
}

// One handler serves all the date selectors of the editor. It learns which date is meant by
// checking the reporting selector against those kept in the page, so a selector has to be stored
// in its slot when its row is built.
int32_t GAME_CREATE_NEW_GAME_PAGE::on_date_selector(DATE_SELECTOR* selector) {
    LEAGUE* league = selected_league();
    if (league == nullptr) return 0;
    const LEAGUE_DATE_KIND kind = league_date_kind(editor_settings_page(*this, handle_callback), selector);
    // A true answer here brings up the message and does not signal a plain success, unlike
    // store_league_setting, where true means stored.
    if (store_league_date(*league, kind, selector->get_date()))
        open_message_box(30000014, "Information", "The draft is only possible in March or later!");
    // Follows the store because it works from the date just chosen; the other dates need no such
    // step.
    if (kind == LEAGUE_DATE_PREFERRED_START) league->apply_start_date();
    return 0;
}
