// The coach page's "Editor" tab: a commissioner changes a coach field by field and moves him to another
// club's staff or to free agency.
#include "pages/coach/coach_page.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "database/database.h"
#include "framework/grid_rows.h"
#include "framework/local_user.h"
#include "framework/panel_frame.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/staff/coach_job_market.h"
#include "model/staff/coach_services.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/enum_person_texts.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/text_fields.h"
#include "mytools/ui_services.h"
#include "mytools/utility_functions.h"
#include "dialogs/city_nation_pickers.h"
#include "dialogs/typed_amounts.h"
#include "faces/person_pictures.h"
#include "wm_button.h"
#include "wm_date_selector.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/calendar_date.h"

namespace {

// Builds the commissioner's form for one coach and writes accepted edits straight into the COACH
// object, with no separate save step for the fields. create_editor_tab lays out two grids whose
// widgets carry a field code; apply_editor_field gets the widget and its code back and stores the
// value. A move to another club works differently: the league, team and job picks stay in the
// page's selections until apply_team_move carries them out. Some lists depend on earlier picks and
// are filled only while the tab is built, which is why several edits ask for a refresh.
constexpr int32_t COACH_EDITOR_TAB_ROW_PITCH = 20;

WM_SCRIPT* editor_label(const std::string& text, const char* style = "GRID_ENTRY_LEFT") {
    return new WM_SCRIPT(get_style_set(style), 0, 0, 10, 10, text.c_str());
}

// A text field reporting every change of its text (or only ENTER) to the page.
WM_TEXT_EDIT* editor_field(int32_t code, const std::string& text, int32_t width, int32_t max_length, bool every_change) {
    // Widths under 20 are raised to 20. With the smallest left_width of 80, field_width is 30 and
    // the half-width height field would be 15, so it becomes 20 here.
    auto* edit = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), code, page_handle_callback, 0, 0, std::max(width, 20),
                                  max_length, text.c_str(), code);
    edit->notify_changes = every_change ? 1 : 0;
    return edit;
}

WM_LIST_BOX* editor_list(int32_t code, int32_t width) {
    return new WM_LIST_BOX(get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                           get_style_set("DIALOG_LIST_BOX_READOUT"), &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), 0, 0,
                           std::max(width, 20) - 1, COACH_EDITOR_TAB_ROW_PITCH - 3, page_handle_callback, code, code);
}

// One row of the ratings form: its label, the code its widget reports and the COACH member behind
// it. Showing and storing both go through this pointer to member, so a rating in a table needs no
// case of its own in apply_editor_field.
struct RATING_FIELD {
    const char* label;
    int32_t code;
    int16_t COACH::*field;
};

constexpr RATING_FIELD MANAGER_RATINGS[] = {
    {"Handle Players", COACH_FIELD_HANDLE_PLAYERS, &COACH::handle_players},
    {"Handle Veterans", COACH_FIELD_HANDLE_VETERANS, &COACH::handle_veterans},
    {"Handle Rookies", COACH_FIELD_HANDLE_ROOKIES, &COACH::handle_rookies},
    {"Teach Hitting", COACH_FIELD_TEACH_HITTING, &COACH::teach_hitting},
    {"Teach Pitching", COACH_FIELD_TEACH_PITCHING, &COACH::teach_pitching},
    {"Teach Fielding", COACH_FIELD_TEACH_FIELDING, &COACH::teach_fielding}};
constexpr RATING_FIELD SCOUT_RATINGS[] = {
    {"Scout Majors", COACH_FIELD_SCOUT_MAJOR, &COACH::scout_major},
    {"Scout Minors", COACH_FIELD_SCOUT_MINOR, &COACH::scout_minor},
    {"Scout Internationally", COACH_FIELD_SCOUT_INTERNATIONAL, &COACH::scout_international},
    {"Scout Amateurs", COACH_FIELD_SCOUT_AMATEUR, &COACH::scout_amateur}};
constexpr RATING_FIELD TRAINER_RATINGS[] = {
    {"Heal Arms", COACH_FIELD_HEAL_ARMS, &COACH::heal_arms},
    {"Heal Legs", COACH_FIELD_HEAL_LEGS, &COACH::heal_legs},
    {"Heal Back", COACH_FIELD_HEAL_BACK, &COACH::heal_back},
    {"Heal Other", COACH_FIELD_HEAL_OTHER, &COACH::heal_other},
    {"Fatigue Recovery", COACH_FIELD_HEAL_REST, &COACH::heal_rest}};

// Searches the three tables for the member that a field code edits. A code found in none of them
// gives null, which lets the default branch of apply_editor_field ignore codes it does not know.
int16_t COACH::*rating_field_of(int32_t code) {
    for (const auto* rows : {MANAGER_RATINGS, SCOUT_RATINGS, TRAINER_RATINGS}) {
        // In the list the arrays decay to pointers and lose their lengths, so the count is chosen
        // by comparing addresses. A row added to a table needs its count raised here and in the
        // matching rating_rows call.
        const size_t count = rows == MANAGER_RATINGS ? 6 : rows == SCOUT_RATINGS ? 4 : 5;
        for (size_t i = 0; i < count; ++i)
            if (rows[i].code == code) return rows[i].field;
    }
    return nullptr;
}

// Indexed by job number, so an entry's position matters. The 13 entries cover 0 to 12, the upper
// bound of the loop that fills the job list; a number with an empty name is not offered there.
const char* const JOB_NAMES[13] = {"",
                                   "General Manager",
                                   "Manager",
                                   "Bench Coach",
                                   "Pitching Coach ",
                                   "Hitting Coach ",
                                   "Scouting Director ",
                                   "",
                                   "",
                                   "",
                                   "",
                                   "",
                                   "Team Trainer "};

// The league whose rules set the coach's pay: his league, or its parent league.
const LEAGUE* salary_rules_league(const COACH& coach) {
    // Goes up one level only. If the parent id finds no league, the coach's own league stays in
    // force; if his own league is not found, the result is null and the caller leaves out the pay
    // section.
    const LEAGUE* league = gs_game_database->get_league(coach.league_id);
    if (league != nullptr && league->parent_league_id != 0)
        if (const LEAGUE* parent = gs_game_database->get_league(league->parent_league_id)) league = parent;
    return league;
}

void refuse(const char* text) { msgbox("Error", text); }

}  // namespace

// Sorts typed text into empty, refused, too high or OK, and writes value only for OK. With a range
// of 1 to 200, "0" is refused, "200" is stored and "201" is too high.
COACH_NUMBER_ENTRY read_coach_number(const char* text, int32_t least, int32_t most, int32_t& value) {
    if (text == nullptr || text[0] == '\0') return COACH_NUMBER_EMPTY;
    // strtoll alone would also take leading spaces, a sign or trailing text, reading "12 lb" as
    // 12, so the whole text is checked first.
    if (!is_digits_text(text)) return COACH_NUMBER_REFUSED;
    // strtoll sets errno on overflow but does not clear it on success. An ERANGE left by an
    // earlier call would make a good number look too high.
    errno = 0;
    const long long number = std::strtoll(text, nullptr, 10);
    // Two kinds of overflow end here: digits beyond long long give ERANGE, while 3000000000 fits
    // long long but not int32_t.
    if (errno == ERANGE || number > INT32_MAX) return COACH_NUMBER_TOO_HIGH;
    if (number < least) return COACH_NUMBER_REFUSED;
    if (number > most) return COACH_NUMBER_TOO_HIGH;
    value = static_cast<int32_t>(number);
    return COACH_NUMBER_OK;
}

// Builds the tab from the coach's present values and the page's selections. Nothing is built
// without a coach, a panel frame and a commissioner as the current manager. Building also changes
// state: it stores the city that the city list returns, and it clears the job selection when no
// team is chosen.
void COACH_PAGE::create_editor_tab() {
    COACH* shown = coach();
    const HUMAN_MANAGER* manager = gs_game_database != nullptr ? gs_game_database->current_human_manager : nullptr;
    if (shown == nullptr || panel_frame == nullptr || manager == nullptr || !manager->is_commissioner()) return;
    DATABASE& database = *gs_game_database;
    const WORLD* world = database.world;
    const int32_t w = panel_frame->get_centre_width();
    const int32_t h = panel_frame->get_centre_height();
    // The left grid takes three fifths of the width, but at least 80. A centre width of 1000 gives
    // 600 on the left with fields of 290, and rating fields of 190 in the right grid.
    const int32_t left_width = std::max(w * 3 / 5, 80);
    const int32_t field_width = left_width / 2 - 10;
    static const int16_t two[2] = {1, 1};
    // Column proportions. The 4:3:3 split is for the height and weight rows, which show a
    // converted value in a third column; rows given nullptr instead hold a single widget.
    static const int16_t three[3] = {4, 3, 3};

    WM_GRID* basic = add_framed_grid_with_rows(panel_frame, 0, 0, left_width - 5, std::max(h - 1, 40), 2, two,
                                               std::max(1, h / COACH_EDITOR_TAB_ROW_PITCH), get_style_set("GRID_BLUE_FILL_LINES"),
                                               get_style_set("TABLE_SCROLLBAR"));
    panel_frame->add_child(basic, true);
    editor_grids[0] = basic;
    append_grid_row(*basic, {editor_label("Basic Information (Hit ENTER after editing!)", "GRID_TITLE_LEFT")}, nullptr);
    append_grid_row(*basic, {editor_label("Coach ID"), editor_label(std::to_string(shown->id))}, two);
    // The name fields report only ENTER, because storing a name asks for a refresh, and doing that
    // at each keystroke would disturb the typing. Height, weight, pay and ratings report every
    // change, and their cases do not ask for a refresh.
    append_grid_row(*basic, {editor_label("First Name"), editor_field(COACH_FIELD_FIRST_NAME, shown->get_first_name().c_str(), field_width, 50, false)}, two);
    append_grid_row(*basic, {editor_label("Last Name"), editor_field(COACH_FIELD_LAST_NAME, shown->get_last_name().c_str(), field_width, 50, false)}, two);
    append_grid_row(*basic, {editor_label("Nick Name"), editor_field(COACH_FIELD_NICK_NAME, shown->get_nick_name().c_str(), field_width, 50, false)}, two);
    // Without a world there is no current date, so the range is built around the coach's own birth
    // year: born in 1960, he gets 2000 here and may be given the years 1900 to 1985.
    const int32_t year = world != nullptr ? world->current_date.year : shown->date_of_birth.year + 40;
    auto* birth = new DATE_SELECTOR(COACH_FIELD_BIRTH_DATE, page_handle_callback, field_width, COACH_EDITOR_TAB_ROW_PITCH - 3,
                                    shown->date_of_birth, year - 100, year - 15, "DIALOG", COACH_FIELD_BIRTH_DATE);
    append_grid_row(*basic, {editor_label("Date of Birth"), birth}, two);
    WM_LIST_BOX* nations = editor_list(COACH_FIELD_NATION, field_width);
    fill_nation_picker_menu(*nations, shown->nation_id);
    append_grid_row(*basic, {editor_label("Nationality"), nations}, two);
    WM_LIST_BOX* faces = editor_list(COACH_FIELD_FACIAL_TYPE, field_width);
    for (int32_t type = 1; type <= 5; ++type) faces->add_item(UTILITY_FUNCTIONS::get_ethnicity_string(type), type, false);
    faces->select_value(shown->facial_type, true);
    append_grid_row(*basic, {editor_label("Facial Type"), faces}, two);
    append_grid_row(*basic, {editor_label("City Search (Hit ENTER)"), editor_field(COACH_FIELD_CITY_SEARCH, city_search_text, field_width, 50, false)}, two);
    WM_LIST_BOX* cities = editor_list(COACH_FIELD_CITY, field_width);
    // The picker's return value is stored at once, so the coach's city follows the list when the
    // nation or the search text has changed.
    shown->city_of_birth_id =
        fill_city_picker_menu(*cities, shown->nation_id, city_search_text, shown->city_of_birth_id);
    append_grid_row(*basic, {editor_label("Select City of Birth"), cities}, two);
    // The conversion takes a uint8_t, so the height is clamped first; 300 would otherwise wrap to
    // 44. Only this text is limited, and the field beside it shows the stored number. The label is
    // kept in height_result so that a later edit can update it in place.
    height_result = editor_label(std::string(" => ") + UTILITY_FUNCTIONS::get_player_height_string(
                                                           static_cast<uint8_t>(std::clamp<int16_t>(shown->height, 0, 255))));
    append_grid_row(*basic, {editor_label("Height (in Centimetres)"), editor_field(COACH_FIELD_HEIGHT, std::to_string(shown->height), field_width / 2, 50, true), height_result}, three);
    weight_result = editor_label(std::string(" => ") + UTILITY_FUNCTIONS::get_player_weight_string(shown->weight));
    append_grid_row(*basic, {editor_label("Weight (in Pound)"), editor_field(COACH_FIELD_WEIGHT, std::to_string(shown->weight), field_width / 2, 50, true), weight_result}, three);
    WM_LIST_BOX* occupations = editor_list(COACH_FIELD_OCCUPATION, field_width);
    // Values 1 to 8 are the range apply_editor_field accepts for the position. They are chosen
    // separately from the job in the move section below, which has its own list and range.
    for (int32_t job = 1; job <= 8; ++job) occupations->add_item(get_coach_role_string(job, true).c_str(), job, false);
    occupations->select_value(shown->position, true);
    append_grid_row(*basic, {editor_label("Preferred Occupation"), occupations}, two);

    // The move to another club.
    append_grid_row(*basic, {editor_label("Team Information, Select new Team", "GRID_TITLE_LEFT")}, nullptr);
    WM_LIST_BOX* leagues = editor_list(COACH_EVENT_MOVE_LEAGUE, field_width * 2);
    leagues->add_item("No League selected", 0, false);
    // Stays null when no league is selected, or when the selected one is deleted or no longer
    // found. The list then falls back to entry 0 and no club list is built.
    const LEAGUE* chosen_league = nullptr;
    if (world != nullptr)
        for (int32_t i = 0; i < world->leagues.get_count(); ++i) {
            const auto* league = world->leagues.get_as<LEAGUE>(i);
            if (league == nullptr || league->deleted != 0) continue;
            const std::string text = std::string(league->name.c_str()) + " (" +
                                     get_league_level_string(league->league_level, false).c_str() + ")";
            leagues->add_item(text.c_str(), league->league_id, false);
            if (league->league_id == editor_league_selection) chosen_league = league;
        }
    leagues->select_value(chosen_league != nullptr ? editor_league_selection : 0, true);
    append_grid_row(*basic, {leagues}, nullptr);
    if (chosen_league != nullptr) {
        WM_LIST_BOX* clubs = editor_list(COACH_EVENT_MOVE_TEAM, field_width * 2);
        clubs->add_item("None (Free Agent)", 0, false);
        for (int32_t i = 0; i < database.teams.get_count(); ++i) {
            const auto* team = database.teams.get_as<TEAM>(i);
            if (team == nullptr || team->inactive != 0 || team->league_id != chosen_league->league_id) continue;
            std::string text = std::string(get_full_name(*team, false).c_str()) + " (";
            // Clubs with a parent club are told apart by it: the entry reads "Name (ABC, League -
            // Level)" with the parent's abbreviation, while a club without a parent reads "Name
            // (League)".
            const TEAM* parent = team->parent_team_id != 0 ? database.get_team(team->parent_team_id) : nullptr;
            if (parent != nullptr) {
                text += std::string(parent->abbr.c_str()) + ", " + chosen_league->name.c_str() + " - " +
                        get_league_level_string(chosen_league->league_level, false).c_str();
            } else {
                text += chosen_league->name.c_str();
            }
            clubs->add_item((text + ")").c_str(), team->team_id, false);
        }
        clubs->select_value(editor_team_selection, true);
        append_grid_row(*basic, {clubs}, nullptr);
    }
    // A job means nothing without a club. It has to be cleared here, before the job list and the
    // Apply button below read it.
    if (editor_team_selection == 0) editor_job_selection = 0;
    if (const TEAM* club = editor_team_selection != 0 ? database.get_team(editor_team_selection) : nullptr) {
        WM_LIST_BOX* jobs = editor_list(COACH_EVENT_MOVE_JOB, field_width);
        jobs->add_item("None Selected", 0, false);
        // The entry's value is the job number itself, so the list may have gaps: nameless numbers
        // and jobs the club reports as not available are left out.
        for (int32_t job = 1; job <= 12; ++job)
            if (JOB_NAMES[job][0] != '\0' && club->is_job_available(job)) jobs->add_item(JOB_NAMES[job], job, false);
        jobs->select_value(editor_job_selection, true);
        append_grid_row(*basic, {editor_label("Select Job: "), jobs}, two);
    }
    auto* apply = new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), COACH_EVENT_MOVE_APPLY, page_handle_callback, 0, 0, 99,
                                COACH_EDITOR_TAB_ROW_PITCH, "Apply", nullptr, COACH_EVENT_MOVE_APPLY, WM_BUTTON_CLICK);
    // Enabled for a move to free agency, which needs no job, or once a job is chosen. A team
    // without a job is the one combination left disabled, and apply_team_move turns the same one
    // away.
    if (!(editor_job_selection != 0 || editor_team_selection == 0)) apply->set_enabled(false);
    append_grid_row(*basic, {apply}, nullptr);

    // The pay, where the coach's league keeps financial rules.
    const LEAGUE* rules = salary_rules_league(*shown);
    if (rules != nullptr && rules->rules_financials != 0) {
        append_grid_row(*basic, {editor_label("Salary Data", "GRID_TITLE_LEFT")}, nullptr);
        const auto years_list = [&](int32_t code, int32_t years) {
            WM_LIST_BOX* list = editor_list(code, field_width);
            for (int32_t y = 1; y <= 10; ++y) list->add_item(std::to_string(y).c_str(), y, false);
            list->select_value(years, true);
            return list;
        };
        append_grid_row(*basic, {editor_label("Contract Length in Years"), years_list(COACH_FIELD_CONTRACT_YEARS, shown->contract_years)}, two);
        append_grid_row(*basic, {editor_label("Salary per Year"), editor_field(COACH_FIELD_SALARY, database.get_money_string(shown->contract_salary).c_str(), field_width, 50, true)}, two);
        append_grid_row(*basic, {editor_label("Contract Extension Years"), years_list(COACH_FIELD_EXTENSION_YEARS, shown->contract_extension_years)}, two);
        append_grid_row(*basic, {editor_label("Extension Salary per Year"), editor_field(COACH_FIELD_EXTENSION_SALARY, database.get_money_string(shown->contract_extension_salary).c_str(), field_width, 50, true)}, two);
    }

    // The ratings.
    WM_GRID* ratings = add_framed_grid_with_rows(panel_frame, left_width, 0, w - 1, std::max(h - 1, 40), 2, two,
                                                 std::max(1, h / COACH_EDITOR_TAB_ROW_PITCH), get_style_set("GRID_BLUE_FILL_LINES"),
                                                 get_style_set("TABLE_SCROLLBAR"));
    panel_frame->add_child(ratings, true);
    editor_grids[1] = ratings;
    const int32_t rating_width = (w - left_width) / 2 - 10;
    append_grid_row(*ratings, {editor_label("Ratings Editor (Range of Ratings: 1 - 200)", "GRID_TITLE_LEFT")}, nullptr);
    append_grid_row(*ratings, {editor_label("Years Experience"), editor_field(COACH_FIELD_EXPERIENCE, std::to_string(shown->experience), rating_width, 4, true)}, two);
    // Reads each value through the table's pointer to member. count is not checked against the
    // table, so it must not exceed the number of rows.
    const auto rating_rows = [&](const char* heading, const RATING_FIELD* rows, size_t count) {
        if (heading != nullptr) append_grid_row(*ratings, {editor_label(heading, "GRID_TITLE_LEFT")}, nullptr);
        for (size_t i = 0; i < count; ++i)
            append_grid_row(*ratings, {editor_label(rows[i].label), editor_field(rows[i].code, std::to_string(shown->*(rows[i].field)), rating_width, 4, true)}, two);
    };
    rating_rows("Manager Ratings", MANAGER_RATINGS, 6);
    rating_rows("Scouting Ratings", SCOUT_RATINGS, 4);
    // The projection is picked from a list of five values rather than typed, so it cannot be a
    // RATING_FIELD row and has its own case in apply_editor_field.
    WM_LIST_BOX* focus = editor_list(COACH_FIELD_PROJECTION, rating_width);
    for (int32_t f = 0; f <= 4; ++f) focus->add_item(get_scouting_focus_string(f).c_str(), f, false);
    focus->select_value(shown->scout_amateur_preference, true);
    append_grid_row(*ratings, {editor_label("Projection"), focus}, two);
    rating_rows("Trainer Ratings", TRAINER_RATINGS, 5);
}

// Stores one edited field, chosen by its code. The widget may be a text field, a list or a date
// selector; a cast that does not fit leaves text empty or chosen at 0. The cases that store a list
// value therefore test list first, so that a wrong widget does not write a 0 into the coach.
void COACH_PAGE::apply_editor_field(WM_SCREEN_OBJECT* widget, int32_t code) {
    COACH* shown = coach();
    const HUMAN_MANAGER* manager = gs_game_database != nullptr ? gs_game_database->current_human_manager : nullptr;
    if (shown == nullptr || widget == nullptr || manager == nullptr || !manager->is_commissioner()) return;
    const auto* edit = dynamic_cast<WM_TEXT_EDIT*>(widget);
    const auto* list = dynamic_cast<WM_LIST_BOX*>(widget);
    const char* text = edit != nullptr ? edit->get_text() : "";
    const int32_t chosen = list != nullptr ? static_cast<int32_t>(list->selected_value) : 0;
    int32_t number = 0;
    // A rating above the range is passed over quietly (the field keeps what was typed before); a height or
    // weight that does not fit its field is refused like text that is no number.
    const auto read_number = [&](int32_t least, int32_t most, const char* what, bool quiet_above = true) {
        // Empty text returns false without a message, since a field that reports every change is
        // empty for a moment while it is being retyped. With a range of 1 to 200, 0 brings up the
        // message, while 250 is ignored unless quiet_above is false. number is set only when the
        // result is true.
        const COACH_NUMBER_ENTRY entry = read_coach_number(text, least, most, number);
        if (entry == COACH_NUMBER_REFUSED || (entry == COACH_NUMBER_TOO_HIGH && !quiet_above))
            refuse((std::string("Please enter a whole number from ") + std::to_string(least) + " to " + std::to_string(most) +
                    " as the " + what + ".")
                       .c_str());
        return entry == COACH_NUMBER_OK;
    };
    // Set ahead of the switch because each case returns on its own and nothing after the switch
    // would be reached.
    shown->team_changed = 1;
    switch (code) {
    case COACH_FIELD_FIRST_NAME:
        // An empty first or last name is not stored, and the refresh brings the old one back into
        // the field. A nickname, by contrast, may be emptied.
        if (text[0] != '\0') shown->set_first_name(text);
        request_refresh();
        return;
    case COACH_FIELD_LAST_NAME:
        if (text[0] != '\0') shown->set_last_name(text);
        request_refresh();
        return;
    case COACH_FIELD_NICK_NAME:
        shown->set_nick_name(text);
        request_refresh();
        return;
    case COACH_FIELD_BIRTH_DATE:
        if (const auto* selector = dynamic_cast<DATE_SELECTOR*>(widget)) {
            shown->date_of_birth = selector->get_date();
            // The age is stored beside the birth date, so it has to be recomputed with it. Without
            // a world there is no current date and the old age stays.
            if (const WORLD* world = gs_game_database->world)
                shown->age = static_cast<int16_t>(CALENDAR_DATE::get_years_between(shown->date_of_birth, world->current_date));
        }
        return;
    case COACH_FIELD_NATION:
        if (list != nullptr) shown->nation_id = chosen;
        // The search text was typed for the previous nation's cities; left in place, it would also
        // filter the new nation's list.
        city_search_text.clear();
        request_refresh();
        return;
    case COACH_FIELD_FACIAL_TYPE:
        // Where pictures are drawn, a new type gives the coach a new face, drawn at once.
        if (list != nullptr && chosen >= 1 && chosen <= 5 && can_generate_face_pictures() &&
            chosen != shown->facial_type)
            apply_face_picture_action(*shown, FACE_ACTION_TYPE, chosen);
        request_refresh();
        return;
    case COACH_FIELD_CITY_SEARCH:
        // Kept in the page and not in the coach, because it only narrows the city list when the
        // tab is next built.
        city_search_text = text;
        request_refresh();
        return;
    case COACH_FIELD_CITY:
        if (list != nullptr) shown->city_of_birth_id = chosen;
        city_search_text.clear();
        request_refresh();
        return;
    case COACH_FIELD_HEIGHT:
        // Passing false makes a number that is too high bring up the message as well: 40000 is
        // above INT16_MAX (32767) and would not fit the member.
        if (read_number(1, INT16_MAX, "height", false)) {
            shown->height = static_cast<int16_t>(number);
            // The label is changed in place, without a refresh, so typing can go on. The number is
            // already at least 1 here, so only the upper end needs limiting for the uint8_t
            // argument.
            if (height_result != nullptr)
                height_result->set_text((std::string(" => ") + UTILITY_FUNCTIONS::get_player_height_string(
                                                                     static_cast<uint8_t>(std::min<int32_t>(number, 255))))
                                            .c_str());
        }
        return;
    case COACH_FIELD_WEIGHT:
        if (read_number(1, INT16_MAX, "weight", false)) {
            shown->weight = static_cast<int16_t>(number);
            if (weight_result != nullptr)
                weight_result->set_text((std::string(" => ") + UTILITY_FUNCTIONS::get_player_weight_string(shown->weight)).c_str());
        }
        return;
    case COACH_FIELD_OCCUPATION:
        // Checked before the cast, so that the 0 standing for "no list" or a value outside the
        // offered entries does not reach position.
        if (list != nullptr && chosen >= 1 && chosen <= 8) shown->position = static_cast<uint8_t>(chosen);
        return;
    case COACH_FIELD_CONTRACT_YEARS:
        if (list != nullptr) shown->contract_years = static_cast<uint8_t>(chosen);
        return;
    case COACH_FIELD_EXTENSION_YEARS:
        if (list != nullptr) shown->contract_extension_years = static_cast<uint8_t>(chosen);
        return;
    case COACH_FIELD_SALARY:
    case COACH_FIELD_EXTENSION_SALARY: {
        int32_t amount = 0;
        // The amount goes through a local first, so text that is no amount leaves the stored
        // salary as it was.
        if (!parse_money_text_checked(text, amount)) {
            refuse("Please enter an amount of money.");
            return;
        }
        (code == COACH_FIELD_SALARY ? shown->contract_salary : shown->contract_extension_salary) = amount;
        // Cast again because edit above points to a const widget, while here the field itself is
        // to be updated with the stored amount.
        if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(widget)) show_stored_money(*field, *gs_game_database, amount);
        return;
    }
    case COACH_FIELD_EXPERIENCE:
        // Starts at 0, unlike the ratings, as a coach may have no experience yet. The upper limit
        // of 200 fits the uint8_t member.
        if (read_number(0, 200, "experience")) shown->experience = static_cast<uint8_t>(number);
        return;
    case COACH_FIELD_PROJECTION:
        if (list != nullptr && chosen >= 0 && chosen <= 4) shown->scout_amateur_preference = static_cast<int16_t>(chosen);
        return;
    default:
        // The codes of the three rating tables arrive here. The limits match the range named in
        // the heading of the ratings grid, and numbers above 200 are passed over without a
        // message.
        if (int16_t COACH::*field = rating_field_of(code))
            if (read_number(1, 200, "rating")) shown->*field = static_cast<int16_t>(number);
        return;
    }
}

// Carries out the selected move in a fixed order: the coach leaves his old club, the present
// holder of the job is released, and only then is the coach hired. With no team selected it ends
// after the first step, leaving him a free agent. A team without a job is turned back before
// anything changes, so he does not lose his old post for nothing.
void COACH_PAGE::apply_team_move() {
    COACH* shown = coach();
    if (shown == nullptr || gs_game_database == nullptr) return;
    DATABASE& database = *gs_game_database;
    if (editor_team_selection != 0 && editor_job_selection == 0) return;
    if (TEAM* old_club = shown->team_id != 0 ? database.get_team(shown->team_id) : nullptr) {
        old_club->release_coach(*shown, false);
        shown->make_free_agent();
        shown->free_agent = 1;
    }
    TEAM* club = editor_team_selection != 0 ? database.get_team(editor_team_selection) : nullptr;
    if (club == nullptr) return;
    const int32_t job = editor_job_selection;
    // The manager is read straight from the staff slots, the other jobs through get_staff_in_job.
    // An id of zero or less is taken as a vacant job.
    const int32_t holder_id = job == STAFF_SLOT_MANAGER ? club->staff[TEAM_STAFF_MANAGER] : club->get_staff_in_job(job);
    // The coach's own id is left out, so that he is not released as his own predecessor when he
    // already holds this job.
    if (COACH* holder = holder_id > 0 && holder_id != shown->id ? database.get_coach(holder_id) : nullptr) {
        club->release_coach(*holder, false);
        holder->make_free_agent();
        holder->free_agent = 1;
        holder->team_changed = 1;
    }
    COACH_SERVICES services(database);
    services.begin_pass();
    // Computed after both releases, so the demand comes from a coach already free of his old club.
    // Its salary and years become the new contract; the tab does not ask for them as part of the
    // move.
    const COACH_CONTRACT_DEMAND demand = shown->compute_contract_demand(club->team_id, false, services);
    club->hire_coach(*shown, job, demand.salary, demand.years);
    shown->team_changed = 1;
}
