// The coach list panel: its table, the occupation menu, the filter, the order by column and the cells.
#include "pages/lists/coach_list_panel.h"

#include <string>
#include <vector>

#include "browser/help_engine.h"
#include "database/database.h"
#include "dialogs/filter_dialogs.h"
#include "framework/app_framework.h"
#include "framework/local_user.h"
#include "framework/panel_frame.h"
#include "framework/table.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/player/player_comparators.h"
#include "model/staff/coach_comparators.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/enum_person_texts.h"
#include "mytools/enum_position_texts.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/table_catalogues.h"
#include "mytools/text_transforms.h"
#include "mytools/ui_services.h"
#include "mytools/utility_functions.h"
#include "pages/lists/list_reports.h"
#include "pages/lists/player_list_panel.h"
#include "pages/lists/table_cell_styles.h"
#include "wm_button.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"

namespace {

constexpr int32_t COACH_TABLE_OPTIONS = 0xE92;

using COACH_COMPARATOR = int16_t (*)(const COACH*, const COACH*, int32_t);

// Each column id that create_coach_list accepts has an entry here. A new column needs one too,
// besides its place in that method's id check and in make_cell; an id without an entry gives null,
// and sort_coaches then leaves the order alone.
COACH_COMPARATOR coach_column_comparator(int32_t id) {
    switch (id) {
        case 1001:
        case 1002: return compare_coaches_by_position;
        // The names as the player lists order them (accents folded, case ignored); the last and first name
        // columns byte by byte.
        case 1003:
        case 1004: return compare_coaches_by_name;
        case 1006: return compare_coaches_by_last_name;
        case 1005: return compare_coaches_by_nickname;
        case 1007: return compare_coaches_by_first_name;
        case 1008:
            // A lambda without captures converts to the plain function pointer that
            // COACH_COMPARATOR asks for, while the shared person comparator does the work.
            return [](const COACH* a, const COACH* b, int32_t flag) {
                return compare_persons_by_date_of_birth(a, b, flag);
            };
        case 1009: return compare_coaches_by_age;
        case 1010: return compare_coaches_by_city_of_birth;
        case 1011: return compare_coaches_by_nationality;
        case 1012: return compare_coaches_by_team_name;
        case 1013: return compare_coaches_by_team_abbreviation;
        case 1014: return compare_coaches_by_league_name;
        case 1015: return compare_coaches_by_league_abbreviation;
        // The level of the league of his club, as the player lists read it.
        case 1016:
        case 1017:
            return [](const COACH* a, const COACH* b, int32_t flag) {
                return compare_persons_by_league_level(a, b, flag);
            };
        case 1101: return compare_coaches_by_experience;
        case 1201: return compare_coaches_by_scout_major;
        case 1202: return compare_coaches_by_scout_minor;
        case 1203: return compare_coaches_by_scout_international;
        case 1204: return compare_coaches_by_scout_amateur;
        case 1205: return compare_coaches_by_scout_amateur_preference;
        case 1301: return compare_coaches_by_teach_hitting;
        case 1302: return compare_coaches_by_teach_pitching;
        case 1303: return compare_coaches_by_teach_fielding;
        case 1304: return compare_coaches_by_handle_veterans;
        case 1305: return compare_coaches_by_handle_rookies;
        case 1306: return compare_coaches_by_handle_players;
        case 1401: return compare_coaches_by_heal_legs;
        case 1402: return compare_coaches_by_heal_arms;
        case 1403: return compare_coaches_by_heal_back;
        case 1404: return compare_coaches_by_heal_other;
        case 1405: return compare_coaches_by_heal_rest;
        default: return nullptr;
    }
}

// The raw rating behind a column, or -1 when the column is not a rating. Column 1205 is a
// preference rather than a rating, so it gives -1 here and make_cell handles it before asking.
int32_t coach_rating(const COACH& coach, int32_t id) {
    switch (id) {
        case 1201: return coach.scout_major;
        case 1202: return coach.scout_minor;
        case 1203: return coach.scout_international;
        case 1204: return coach.scout_amateur;
        case 1301: return coach.teach_hitting;
        case 1302: return coach.teach_pitching;
        case 1303: return coach.teach_fielding;
        case 1304: return coach.handle_veterans;
        case 1305: return coach.handle_rookies;
        case 1306: return coach.handle_players;
        case 1401: return coach.heal_legs;
        case 1402: return coach.heal_arms;
        case 1403: return coach.heal_back;
        case 1404: return coach.heal_other;
        case 1405: return coach.heal_rest;
        default: return -1;
    }
}

// The long job name the captions show; none for the jobs the menu does not offer.
std::string occupation_name(int32_t job) {
    // The jobs let through, apart from 0, are those in the occupation menu: 1, 3, 4, 5, 7 and 8.
    // Job 0 is not caught here, so the caption for all coaches also takes its words from
    // get_coach_role_string.
    if (job == 2 || job == 6 || job >= 9 || job < 0) return {};
    return get_coach_role_string(job, true).c_str();
}

// The kind says which of the two values counts; the other keeps its default and must not be read.
struct COACH_CELL_VALUE {
    uint8_t kind = 0;  // 0 unknown, 1 text, 2 number
    std::string text;
    double number = 0.0;
};

// Gives the value a filter condition is tested against. filter_coaches also calls it with a blank
// coach, just to learn from the kind whether the column can be tested, and as text or as number.
// Columns without a case and without a rating, such as 1003 or 1205, stay at kind 0.
COACH_CELL_VALUE coach_filter_value(const COACH& coach, const TABLE_FILTER_CONDITION& condition) {
    COACH_CELL_VALUE cell;
    // Both helpers fill the one local cell by reference and return a copy of it, so each case can
    // return in a single step. A null text becomes an empty one.
    const auto text = [&cell](const char* value) {
        cell.kind = 1;
        cell.text = value != nullptr ? value : "";
        return cell;
    };
    const auto number = [&cell](double value) {
        cell.kind = 2;
        cell.number = value;
        return cell;
    };
    const int32_t id = condition.id;
    switch (id) {
        case 1001: return number(coach.position);
        case 1004: return text(coach.get_full_name(false).c_str());
        case 1005: return text(coach.get_nick_name().c_str());
        case 1006: return text(coach.get_last_name().c_str());
        case 1007: return text(coach.get_first_name().c_str());
        case 1009: return number(coach.age);
        case 1010: return text(coach.get_birth_city_name(true).c_str());
        case 1011:
            // "Is" and "is not" compare the nation's id as a number; the other operators need
            // letters to work on, so "begins with" gets the nation's name.
            if (condition.type == FILTER_OPERATOR_IS || condition.type == FILTER_OPERATOR_IS_NOT) return number(coach.nation_id);
            return text(gs_game_database != nullptr ? gs_game_database->get_nation_name(coach.nation_id).c_str() : "");
        case 1012: {
            // An id of 0 or less means no club and is not looked up; the coach then has an empty
            // text, which filter_coaches treats as untestable.
            const TEAM* team = coach.team_id > 0 ? lookups().team(coach.team_id) : nullptr;
            return text(team != nullptr ? team->name.c_str() : "");
        }
        case 1014: {
            const LEAGUE* league = coach.league_id > 0 ? lookups().league(coach.league_id) : nullptr;
            return text(league != nullptr ? league->name.c_str() : "");
        }
        case 1101: return number(coach.experience);
        default: break;
    }
    // What is left can only be a rating. It is converted to a rating scale first, so a condition's
    // number is compared with the scaled figure and not with the raw one.
    const int32_t rating = coach_rating(coach, id);
    if (rating >= 0)
        return number(UTILITY_FUNCTIONS::get_rating_value(static_cast<int16_t>(rating), rating_scales[RATING_SCALE_ACTUAL]));
    return cell;
}

// The operators that make sense for a text value. "Is" and "is not" belong to both this set and
// the number set. filter_coaches uses the two sets to report a mismatch; they do not decide who
// passes.
bool text_type(uint8_t type) {
    return type == FILTER_OPERATOR_IS || type == FILTER_OPERATOR_IS_NOT || type == FILTER_OPERATOR_CONTAINS ||
           type == FILTER_OPERATOR_BEGINS_WITH || type == FILTER_OPERATOR_ENDS_WITH;
}
bool number_type(uint8_t type) {
    return type == FILTER_OPERATOR_IS || type == FILTER_OPERATOR_IS_NOT || type == FILTER_OPERATOR_IS_BETWEEN ||
           type == FILTER_OPERATOR_IS_AT_LEAST || type == FILTER_OPERATOR_IS_BELOW;
}

WM_SCRIPT* coach_label(const WM_STYLE_SET& style, const std::string& text) {
    return new WM_SCRIPT(style, 0, 0, 9, 9, text.c_str());
}

// The code names what to open and the id travels as the button's value, so the id must suit the
// code: a coach's, a team's or a nation's.
WM_BUTTON* coach_link(const WM_STYLE_SET& style, intptr_t code, int32_t id, const std::string& text) {
    auto* link = new WM_BUTTON(style, code, global_handle_callback, 0, 0, 9, 9, text.c_str(), nullptr, id, WM_BUTTON_CLICK);
    // A person's link opens his action menu with the right button, as a player's does.
    if (code == GLOBAL_OPEN_COACH) {
        link->right_click_callback = global_handle_callback;
        link->right_click_user_data = GLOBAL_COACH_ACTIONS;
        link->right_click_value = id;
    }
    return link;
}

// A menu button of the given width (-1: as wide as its caption) and the height of its caption.
WM_MENU* coach_menu(const char* caption, const char* arrow, const char* button_style, int32_t placement,
                    int32_t width = -1) {
    auto* menu = new WM_MENU(0, 0, width > 0 ? width - 1 : -1, -1, get_style_set(button_style), caption, placement,
                             get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                             &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                             &get_style_set("PANEL_MENU_SCROLL_UP"), &get_style_set("PANEL_MENU_SCROLL_DOWN"), nullptr);
    menu->set_image(get_skin_image(arrow));
    return menu;
}

}  // namespace

// One setting shared by every coach list panel: the static lives on after a panel is closed, so
// the next one opens with the same occupation. 0 stands for all coaches. The reference lets
// handle_callback assign to it.
int32_t& coach_list_occupation_filter() {
    static int32_t occupation = 0;
    return occupation;
}

// Sets up the report menu, the background box and the table, then asks for the first fill, which
// arrives through table_callback. The source list is kept as a pointer and read again at each
// fill, so it has to outlive the panel's use of it.
COACH_LIST_PANEL::COACH_LIST_PANEL(int32_t panel_width, int32_t panel_height, uint8_t type, PTRARRAY* source,
                                   int32_t value, PANEL_FRAME* page_frame)
    : WM_SCREEN_OBJECT(true, nullptr, 0, 0),
      list_type(type),
      page_value(value),
      frame(page_frame),
      source_list(source) {
    x = 0;
    y = 0;
    // The sizes passed in are one less than the panel's: a panel_width of 799 makes the panel 800
    // wide, and the box below is given 799 again.
    width = static_cast<int16_t>(panel_width + 1);
    height = static_cast<int16_t>(panel_height + 1);
    create_report_menu();
    add_child(new WM_SCRIPT(get_style_set("BOX_STATS"), 0, 0, width - 1, height - 1, ""), true);
    TABLE_LIST_SETUP setup{};
    // A type without a setup ends the constructor before a table is made; that is why the later
    // methods test the table pointer.
    if (list_type == 0 || !get_table_list_setup(TABLE_LIST_COACHES, list_type, setup)) {
        error_msgbox("COACH_LIST_PANEL::COACH_LIST_PANEL - invalid type");
        return;
    }
    const TABLE_VIEW default_view(table_catalogue(setup.default_catalogue), setup.categories, "Default");
    int32_t options = COACH_TABLE_OPTIONS | TABLE_NO_FIRST_FILL;
    const int32_t count = source_list != nullptr ? source_list->get_count() : 0;
    // Paging depends on the length of the source list before filtering: 400 coaches still scroll
    // in one piece, 401 are paged if the user's setting asks for it.
    if (count > 400 && local_user().list_page_selectors != 0) options |= TABLE_PAGED;
    int16_t hint = 0;
    const int32_t row_height = get_skin_constant("PROFILE_PANEL_ROW_HEIGHT", &hint);
    // The panel's address goes along as the callback data, and table_callback casts it back. A
    // missing or zero row height in the skin is passed as -1.
    table = new TABLE(1, 1, width - 2, height - 1, default_view, table_callback, reinterpret_cast<intptr_t>(this),
                      options, row_height > 0 ? row_height : -1, setup.state_name, setup.views_name,
                      setup.filters_name);
    // The presets are added just while the table has no saved views, so views that are already
    // there are not doubled.
    if (table->saved_views.count() == 0) {
        for (const TABLE_PRESET& preset : get_table_list_presets(TABLE_LIST_COACHES, list_type)) {
            TABLE_VIEW view(table_catalogue(preset.catalogue), setup.categories, preset.name);
            table->add_saved_view(view);
        }
    }
    add_child(table, true);
    // The request comes last, when the table is a child of the panel and its presets are in place.
    table->request_rebuild();
}

// The array holds pointers to coaches it does not own: the same pointers stand in the source list,
// so they are dropped and not deleted.
COACH_LIST_PANEL::~COACH_LIST_PANEL() { rows.remove_all(); }

// Places the report menu in the frame's bottom bar. The menu items carry the panel as data and
// their command as value, which handle_callback tells apart.
void COACH_LIST_PANEL::create_report_menu() {
    if (frame == nullptr) return;
    report_menu = coach_menu("Report", "MENU_ARROW_UP", "PANEL_ACTION_BUTTON", WM_PLACE_ABOVE);
    report_menu->resize(100, 21);
    report_menu->add_item("Write report to disk", REPORT_TO_DISK, handle_callback, reinterpret_cast<intptr_t>(this), false);
    report_menu->add_item("Open report", OPEN_REPORT, handle_callback, reinterpret_cast<intptr_t>(this), false);
    frame->add_bottom_object(report_menu);
    // A frame without a bottom bar takes no menu.
    if (report_menu->get_parent() == nullptr) {
        delete report_menu;
        report_menu = nullptr;
        return;
    }
    // The search among other clubs' staff gets one more button. It reports to handle_callback in
    // the same way as the menu, with CLEAR_SHORTLIST as its value.
    if (list_type == COACH_LIST_SEARCH_OTHER)
        frame->add_bottom_object(new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), reinterpret_cast<intptr_t>(this),
                                               handle_callback, 0, 0, 119, 20, "Clear Shortlist", nullptr,
                                               CLEAR_SHORTLIST, WM_BUTTON_CLICK));
}

// Runs after each fill and builds the menu anew, placing it in the header space the table has at
// that moment.
void COACH_LIST_PANEL::create_occupation_menu() {
    if (table == nullptr) return;
    // The old menu leaves its ring while it still exists, is then taken from the table, and the
    // pointer is cleared so that nothing reaches the old object.
    if (occupation_menu != nullptr) {
        occupation_menu->leave_ring();
        table->remove_child(occupation_menu, true);
        occupation_menu = nullptr;
    }
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    table->get_header_space(x1, y1, x2, y2);
    const std::string caption = "Preferred Occupation: " + occupation_name(coach_list_occupation_filter());
    // From the free area's left edge to 300 pixels right of it, whichever occupation the caption names.
    occupation_menu = coach_menu(caption.c_str(), "MENU_ARROW_DOWN", "PANEL_BUTTON_MENU", WM_PLACE_BELOW, 301);
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    struct ITEM {
        const char* text;
        int32_t job;
        bool separator;
    };
    // These job numbers also stand in occupation_name and in the job_offered test of
    // filter_coaches. The three must be changed together: a job added here alone would have no
    // caption and give an empty list.
    static constexpr ITEM ITEMS[] = {{"All Coaches", 0, false},   {"Manager", 1, true},       {"General Manager", 3, false},
                                     {"Pitching Coach", 4, false}, {"Hitting Coach", 5, false}, {"Scout", 7, false},
                                     {"Team Trainer", 8, false}};
    // The job is packed into the item's value, so "Scout" sends OCCUPATION + 7 and handle_callback
    // gets 7 back by subtracting OCCUPATION.
    for (const ITEM& item : ITEMS) occupation_menu->add_item(item.text, OCCUPATION + item.job, handle_callback, self, item.separator);
    table->add_child(occupation_menu, true);
    // The header space is measured from the table's corner, so the table's own position is added.
    occupation_menu->move_to(table->x + x1, table->y + y1);
}

// Changes the caption of the existing menu without a rebuild, so the choice can be seen even
// before the next fill makes a new menu.
void COACH_LIST_PANEL::update_occupation_caption() {
    if (occupation_menu == nullptr) return;
    occupation_menu->set_text(("Preferred occupation: " + occupation_name(coach_list_occupation_filter())).c_str());
}

// Refills rows from the source list with the coaches who match both the chosen occupation and the
// filter. They stay in source order until sort_coaches runs, so a call to this method has to be
// followed by a new sort.
void COACH_LIST_PANEL::filter_coaches(const TABLE_FILTER& filter) {
    rows.remove_all();
    if (source_list == nullptr) return;
    const int32_t job = coach_list_occupation_filter();
    const int32_t conditions = filter.get_condition_count();
    const int32_t active = count_active_filter_conditions(filter);
    const int32_t count = source_list->get_count();
    // With no occupation and no active condition everybody is taken; null entries are left out
    // here as in the full test below.
    if (active == 0 && job == 0) {
        for (int32_t i = 0; i < count; ++i)
            if (source_list->get(i) != nullptr) rows.add(source_list->get(i));
        return;
    }
    // An enabled condition the list cannot test is reported once; the filter finds it false for everybody.
    COACH probe;
    // This pass checks the conditions and not the coaches, so a faulty one brings up its message
    // once per fill instead of once per coach.
    for (int32_t j = 0; j < conditions; ++j) {
        const TABLE_FILTER_CONDITION& condition = *filter.get_condition(j);
        if (condition.enabled == 0 || condition.id < 0) continue;
        const COACH_CELL_VALUE cell = coach_filter_value(probe, condition);
        if (cell.kind == 0) {
            // Column 1008 has no filter value either, but it goes without the message about an
            // unknown id.
            if (condition.id != 1008)
                error_msgbox(("COACH_LIST_PANEL::filter_coaches - unknown condition.get_id() " + std::to_string(condition.id)).c_str());
            error_msgbox("COACH_LIST_PANEL::filter_coaches - is_string/is_numeric flags not set");
        } else if (cell.kind == 1 && !text_type(condition.type)) {
            error_msgbox("COACH_LIST_PANEL::filter_coaches - unknown condition.get_type() for is_string");
        } else if (cell.kind == 2 && !number_type(condition.type)) {
            error_msgbox("COACH_LIST_PANEL::filter_coaches - unknown condition.get_type() for is_numeric");
        }
    }
    const bool job_offered = job == 1 || job == 3 || job == 4 || job == 5 || job == 7 || job == 8;
    for (int32_t i = 0; i < count; ++i) {
        auto* coach = source_list->get_as<COACH>(i);
        if (coach == nullptr) continue;
        // 0 skips the test. Another job that the menu does not offer, say 2, matches nobody, even
        // coaches who hold that position.
        if (job != 0 && !(job_offered && coach->position == job)) continue;
        // The cell is declared outside the lambda on purpose: of_text is given a pointer into its
        // text, which must still be alive when the lambda has returned and the filter compares.
        // Inside the lambda the string would be destroyed on return.
        COACH_CELL_VALUE cell;
        const bool passes = active == 0 || filter.passes_row([&](const TABLE_FILTER_CONDITION& condition) {
            cell = coach_filter_value(*coach, condition);
            // An empty text on either side holds for no text condition.
            if (cell.kind == 1)
                return cell.text.empty() || condition.string[0] == '\0' ? TABLE_CELL::unknown()
                                                                        : TABLE_CELL::of_text(cell.text.c_str());
            return cell.kind == 2 ? TABLE_CELL::of_number(cell.number) : TABLE_CELL::unknown();
        });
        if (passes) rows.add(coach);
    }
}

// Sorts rows in place by one column. It has to run after filter_coaches and before the cells are
// made, since a cell's row is the coach's index in rows.
void COACH_LIST_PANEL::sort_coaches(int32_t column_id, uint8_t direction) {
    const COACH_COMPARATOR compare = coach_column_comparator(column_id);
    if (compare == nullptr) return;
    const bool name = column_id >= 1003 && column_id <= 1007;
    // For the name columns 1003 to 1007 the direction is turned round: 0 is passed as 1 and
    // anything else as 0. The other columns pass it on unchanged, so a new name column needs to be
    // within this range to sort the same way.
    rows.sort<COACH>(compare, name ? (direction == 0 ? 1 : 0) : direction);
}

// Makes the control for one coach and one column, or null if the column has nothing to show. The
// new object belongs to the caller until the table accepts it.
WM_SCREEN_OBJECT* COACH_LIST_PANEL::make_cell(COACH& coach, int16_t id, bool highlighted) {
    const WM_STYLE_SET& plain = get_style_set(highlighted ? "TABLE_CELL_HIGHLIGHTED" : "TABLE_CELL");
    const WM_STYLE_SET& with_icon = get_style_set(highlighted ? "TABLE_CELL_WITH_ICON_HIGHLIGHTED" : "TABLE_CELL_WITH_ICON");
    const TEAM* team = coach.team_id > 0 ? lookups().team(coach.team_id) : nullptr;
    // The league is reached through the team, so a coach without a team shows "-" in the league
    // columns whatever his own league_id holds.
    const LEAGUE* league = team != nullptr ? lookups().league(team->league_id) : nullptr;
    switch (id) {
        case 1001:
        // The two position columns differ in the flag alone: 1001 asks for the long job name, 1002
        // for the other form. Columns 1016 and 1017 share a case in the same manner.
        case 1002: return coach_link(plain, GLOBAL_OPEN_COACH, coach.id, get_coach_role_string(coach.position, id == 1001).c_str());
        case 1003: return coach_link(plain, GLOBAL_OPEN_COACH, coach.id, coach.get_short_name(true).c_str());
        case 1004: return coach_link(plain, GLOBAL_OPEN_COACH, coach.id, coach.get_full_name(false).c_str());
        case 1005: return coach_link(plain, GLOBAL_OPEN_COACH, coach.id, coach.get_nick_name().c_str());
        case 1006: return coach_link(plain, GLOBAL_OPEN_COACH, coach.id, coach.get_last_name().c_str());
        case 1007: return coach_link(plain, GLOBAL_OPEN_COACH, coach.id, coach.get_first_name().c_str());
        case 1008: return coach_label(plain, format_date_string(coach.date_of_birth, 2).c_str());
        case 1009: {
            const WORLD* world = lookups().world();
            // The age is counted from the date of birth to the world's current date; the stored
            // age is used when there is no world.
            const int32_t years = world != nullptr ? CALENDAR_DATE::get_years_between(coach.date_of_birth, world->current_date) : coach.age;
            return coach_label(plain, std::to_string(years));
        }
        case 1010: return coach_label(plain, coach.get_birth_city_name(true).c_str());
        case 1011: {
            // This link opens the nation, so its value is nation_id and not the coach's id.
            auto* button = coach_link(with_icon, GLOBAL_OPEN_NATION, coach.nation_id,
                                      gs_game_database != nullptr ? gs_game_database->get_nation_abbreviation(coach.nation_id).c_str() : "");
            const IMAGE* flag = gs_game_database != nullptr ? gs_game_database->get_nation_flag(coach.nation_id) : nullptr;
            // An empty flag is not set, which leaves the button with its abbreviation alone.
            if (flag != nullptr && flag->get_width() > 0) button->set_image(*flag);
            return button;
        }
        case 1012:
        case 1013:
            // Without a club there is nothing to open, so the cell is a plain label and not a
            // link.
            if (team == nullptr) return coach_label(plain, "-");
            return coach_link(plain, GLOBAL_OPEN_TEAM, team->team_id, id == 1012 ? team->name.c_str() : team->abbr.c_str());
        case 1014:
        case 1015:
            if (league == nullptr) return coach_label(plain, "-");
            return coach_label(plain, id == 1014 ? league->name.c_str() : league->abbr.c_str());
        case 1016:
        case 1017:
            if (league == nullptr) return coach_label(plain, "-");
            return coach_label(plain, get_league_level_string(league->league_level, id == 1016).c_str());
        case 1101: return coach_label(plain, std::to_string(coach.experience) + " Yrs.");
        case 1205: return coach_label(plain, get_scouting_focus_string(coach.scout_amateur_preference).c_str());
        default: break;
    }
    const int32_t rating = coach_rating(coach, id);
    if (rating < 0) return nullptr;
    // The scaled figure picks the cell's style, while the words come from the raw rating; swapping
    // the two would give a wrong colour or a wrong word.
    const int16_t shown = UTILITY_FUNCTIONS::get_rating_value(static_cast<int16_t>(rating), rating_scales[RATING_SCALE_COACH]);
    return coach_label(get_rating_cell_style(shown, highlighted ? 1 : 0, 1), get_coach_ability_string(rating).c_str());
}

// Fills the table for the rows first to last. The order matters: filtering settles the number of
// records, sorting settles which coach stands in which row, and only then are cells made for the
// requested rows. The captions come last.
void COACH_LIST_PANEL::create_coach_list(TABLE* list_table, int32_t first, int32_t last) {
    // The pointer is stored at once, so the methods below and create_occupation_menu work on the
    // table that is asking, even if the constructor has not assigned it yet.
    table = list_table;
    if (table == nullptr) {
        error_msgbox("COACH_LIST_PANEL::create_coach_list - invalid table");
        return;
    }
    TABLE_FILTER& filter = table->current_filter;
    if (filter.get_condition_count() > 0) {
        bool named = false;
        // A condition with a negative id names no column and filter_coaches skips it. If all are
        // like that the filter tests nothing, so it is cleared; otherwise the caption would speak
        // of a filter.
        for (int32_t j = 0; j < filter.get_condition_count(); ++j) named = named || filter.get_condition(j)->id >= 0;
        if (!named) table->clear_filter();
    }
    filter_coaches(table->current_filter);
    const int32_t n = rows.get_count();
    // The table may ask for more rows than are left: with 30 coaches, a last of 49 becomes 29.
    // With none it becomes -1 and the row loop does not run.
    if (last > n - 1) last = n - 1;
    table->set_record_count(n, first, last);
    if (frame == nullptr) {
        error_msgbox("COACH_LIST_PANEL::create_coach_list - invalid panel frame");
        return;
    }
    const TABLE_VIEW& view = table->current_view;
    const TABLE_VIEW_COLUMN* sort_column = view.get_sort_column(0);
    // 0 is no column's id, as the accepted ones start at 1001, so without a sort column no cell is
    // highlighted.
    const int32_t sort_id = sort_column != nullptr ? sort_column->id : 0;
    if (sort_column != nullptr) sort_coaches(sort_id, sort_column->sort_ascending);
    // All columns are checked before the first cell is made, so an unknown id stops the fill with
    // no rows built instead of leaving some half filled.
    for (int32_t d = 0; d < view.get_displayed_count(); ++d) {
        const int32_t id = view.get_displayed_column(d)->id;
        if (!((id >= 1001 && id <= 1017) || id == 1101 || (id >= 1201 && id <= 1205) || (id >= 1301 && id <= 1306) ||
              (id >= 1401 && id <= 1405))) {
            error_msgbox("COACH_LIST_PANEL::create_coach_list - invalid column id");
            return;
        }
    }
    for (int32_t row = first < 0 ? 0 : first; row <= last; ++row) {
        auto* coach = rows.get_as<COACH>(row);
        if (coach == nullptr) continue;
        for (int32_t d = 0; d < view.get_displayed_count(); ++d) {
            const TABLE_VIEW_COLUMN* column = view.get_displayed_column(d);
            WM_SCREEN_OBJECT* cell = make_cell(*coach, column->id, column->id == sort_id);
            if (cell == nullptr) continue;
            table->set_cell(row, static_cast<int16_t>(d), cell);
            // The cell is read back to see whether the table took it. If another object or none
            // stands there, the new cell has no owner and is deleted here.
            if (table->get_cell(row, static_cast<int16_t>(d)) != cell) delete cell;
        }
        // The count goes up with each fill and is not reset in this method.
        ++rows_built;
    }
    // The lower title is put together from view, filter and occupation. A nameless view that is
    // not stored, with no conditions set, starts it as "Default View (not saved) - No Filter".
    std::string caption = view.name[0] == '\0' ? "Default View" : std::string(view.name) + " View";
    if (!table->is_view_stored()) caption += " (not saved)";
    caption += " - ";
    if (filter.get_condition_count() > 0) {
        caption += filter.name[0] == '\0' ? "Custom Filter" : filter.name;
        if (!table->is_filter_stored()) caption += " (not saved)";
    } else {
        caption += "No Filter";
    }
    caption += " - Preferred Occupation: " + occupation_name(coach_list_occupation_filter());
    table->set_lower_title(caption.c_str());
    // The number counts the coaches left after filtering, not those in the source list, and gives
    // one person the singular.
    const std::string count = n == 0 ? "No Persons found" : n == 1 ? "1 Person found" : std::to_string(n) + " Persons found";
    table->set_upper_title(count.c_str());
    table->check_scroll_position();
}

// The table's single way back into the panel. It is static, so the panel comes from the data the
// constructor handed over.
void COACH_LIST_PANEL::table_callback(TABLE* table, int32_t code, int32_t first, int32_t last, intptr_t data,
                                      DATA_FILE*, WM_MENU*) {
    auto* panel = reinterpret_cast<COACH_LIST_PANEL*>(data);
    if (panel == nullptr) {
        error_msgbox("COACH_LIST_PANEL::table_callback - invalid player list panel");
        return;
    }
    if (code == TABLE_EVENT_FILL_ROWS) {
        panel->create_coach_list(table, first, last);
        // The menu is made after the fill because it uses the table pointer create_coach_list has
        // stored and the header space of the table as just filled.
        panel->create_occupation_menu();
    } else if (code == TABLE_EVENT_CUSTOMIZE_FILTER && table != nullptr) {
        // The lists of every coach and the search among the other clubs' staff offer the attribute dialog.
        const uint8_t options =
            panel->list_type == COACH_LIST_ALL || panel->list_type == COACH_LIST_SEARCH_OTHER ? FILTER_DIALOG::OPTION_ATTRIBUTES : 4;
        auto* dialog =
            new FILTER_DIALOG(true, *table, options, handle_callback, reinterpret_cast<intptr_t>(panel),
                              reinterpret_cast<intptr_t>(panel));
        // The pointer is kept because the dialog answers later through handle_callback, which
        // needs it to apply the changes.
        panel->filter_dialog = dialog;
        panel->add_top_level_object(dialog, false);
        dialog->show();
    } else if (code == TABLE_EVENT_SAVED && table != nullptr) {
        table->request_rebuild();
    }
}

// Handles the filter dialog, the report menu, the shortlist button and the occupation menu, told
// apart by value alone. A new command therefore needs a value that none of the tests before it
// catches.
int32_t COACH_LIST_PANEL::handle_callback(WM_SCREEN_OBJECT*, intptr_t data, intptr_t value) {
    auto* panel = reinterpret_cast<COACH_LIST_PANEL*>(data);
    if (panel == nullptr) {
        error_msgbox("COACH_LIST_PANEL::handle_callback - invalid player list panel");
        return 0;
    }
    // These two values return 4 without touching the panel; it is the same result as value 2 gives
    // once the dialog's changes are applied.
    if (value == 1 || value == 4) return 4;
    if (value == 2) {
        auto* dialog = static_cast<FILTER_DIALOG*>(panel->filter_dialog);
        // If the dialog is missing or cannot apply its changes, the result is 0 and not 4.
        if (dialog == nullptr || !dialog->action_changes()) {
            error_msgbox("COACH_LIST_PANEL::handle_callback - unable to action changes");
            return 0;
        }
        return 4;
    }
    if (value == CLEAR_SHORTLIST) {
        clear_manager_shortlist(true);
        return 0;
    }
    if (value == REPORT_TO_DISK || value == OPEN_REPORT) {
        return run_list_report(panel->table, value == REPORT_TO_DISK ? "Coach List" : "Coaches List",
                               list_report_filter(panel->frame), value == REPORT_TO_DISK);
    }
    if (value >= OCCUPATION && value <= 949) {
        // The choice is written to the shared setting, so other coach lists follow it at their
        // next fill. It must be stored before the two calls below, as both the fill and the
        // caption read it.
        coach_list_occupation_filter() = static_cast<int32_t>(value - OCCUPATION);
        if (panel->table != nullptr) panel->table->request_rebuild();
        panel->update_occupation_caption();
        return 0;
    }
    // Values in this range are passed to the help engine unchanged, as the number of the entry to
    // open.
    if (value >= 20000000 && value <= 30000099) open_help_for(nullptr, static_cast<int32_t>(value));
    return 0;
}
