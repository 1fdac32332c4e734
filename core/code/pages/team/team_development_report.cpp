// The "Player Development Report" of the team page's reports tab: for every player of the organisation,
// his current scouting report beside an earlier one of the same scout, and how his three main ratings
// (contact, power and eye; stuff, movement and control) changed between them, as current or as potential
// ratings. The ratings are read from the two reports themselves, so the players' shown ratings stay as
// they are.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/panel_frame.h"
#include "framework/rating_styles.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/scouting/scouting_report.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "mytools/utility_functions.h"
#include "pages/lists/rating_panels.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_parts.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "zirk/calendar_date.h"
#include "zirk/engine_messages.h"

using namespace team_page_parts;

namespace {

// The index is the time frame itself: find_comparison_scouting_report multiplies 1 to 3 by 365
// days and treats 0 and 4 specially, and the menu codes are built from the same index. Reordering
// the names would make the menu promise another period than the one searched.
const char* const frame_names[5] = {"Previous Report", "At least 1 year", "At least 2 years", "At least 3 years",
                                    "First Report"};

// Month, day and year with leading zeros, such as 04/09/2031.
std::string date_text(const CALENDAR_DATE& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.month, date.day, date.year);
    return text;
}

}  // namespace

// The order of the three numbers is a contract with build_development_report, which heads them
// CON, POW, EYE for hitters and STU, MOV, CON for pitchers and compares two results position by
// position. The values are the report's raw ones; the caller converts them to the display scale.
std::array<int32_t, 3> development_ratings(const SCOUTING_REPORT& report, bool pitcher, bool potential) {
    const SCOUTED_RATINGS& r = report.ratings;
    if (pitcher) {
        const SCOUTED_PITCHING& now = r.pitching[SCOUTED_SPLIT_OVERALL];
        const SCOUTED_PITCHING& talent = r.pitching[SCOUTED_SPLIT_TALENT];
        if (!potential) return {now.stuff, now.movement, now.control};
        // A potential is never below the current rating.
        return {std::max(talent.stuff, now.stuff), std::max(talent.movement, now.movement),
                std::max(talent.control, now.control)};
    }
    const SCOUTED_BATTING& now = r.batting[SCOUTED_SPLIT_OVERALL];
    const SCOUTED_BATTING& talent = r.batting[SCOUTED_SPLIT_TALENT];
    if (!potential) return {now.contact, now.power, now.eye};
    // Raised to the current rating as for pitchers: a talent of 55 beside a current 60 gives 60.
    // std::max deduces one type from both arguments, so naming int32_t lets the power fields have
    // different types.
    return {std::max(talent.contact, now.contact), std::max<int32_t>(talent.power, now.power),
            std::max(talent.eye, now.eye)};
}

// Returns a report out of the player's own history, or null when none fits, so the pointer is good
// only as long as that history keeps the report. The search relies on the history running from
// oldest to newest. With reports 100, 500 and 900 days old, time frame 1 finds the one of 500
// days, 2 the one of 900, and 3, which asks for 1,095 days, finds none.
const SCOUTING_REPORT* find_comparison_scouting_report(const PLAYER& player, int32_t scout_id, int32_t manager_team_id,
                                                       int32_t time_frame, const CALENDAR_DATE& today) {
    auto matches = [&](const SCOUTING_REPORT* report) {
        // A report fits if it was made for the manager's team or by the given scout. The test for
        // a positive team id stops a manager without a team from matching reports whose team id is
        // 0.
        return report != nullptr && ((manager_team_id > 0 && report->team_id == manager_team_id) || report->scout_id == scout_id);
    };
    const PTRARRAY& history = player.club().scouting_reports;
    // The first report is found from the front of the history, without a look at its age, so it
    // may be quite recent.
    if (time_frame == 4) {
        for (int32_t i = 0; i < history.get_count(); ++i)
            if (matches(history.get_as<SCOUTING_REPORT>(i))) return history.get_as<SCOUTING_REPORT>(i);
        return nullptr;
    }
    if (time_frame < 0 || time_frame > 3) return nullptr;
    for (int32_t i = history.get_count() - 1; i >= 0; --i) {
        const SCOUTING_REPORT* report = history.get_as<SCOUTING_REPORT>(i);
        if (!matches(report)) continue;
        // Going backwards, the first report old enough is also the latest one that is. Time frame
        // 0 takes the newest match without an age test.
        if (time_frame == 0 || CALENDAR_DATE::get_days_difference(today, report->date) >= time_frame * 365) return report;
    }
    return nullptr;
}

// Sets up two menus for the kind of rating and the time frame, then one table with a block of
// hitters and one of pitchers for the team and each of its affiliates. The chosen settings come
// from development_rating_kind and development_time_frame.
void TEAM_PAGE::build_development_report() {
    DATABASE* db = gs_game_database;
    if (db == nullptr || db->world == nullptr) return;
    const int32_t w = panel_frame->get_centre_width();
    const int32_t h = panel_frame->get_centre_height();
    const HUMAN_MANAGER* manager = db->current_human_manager;
    // The reports are those of the manager's own club, whichever team's page is open, so the
    // director and the team id are taken from here and not from the shown team.
    const TEAM* own = manager != nullptr && manager->team_id > 0 ? db->get_team(manager->team_id) : nullptr;
    const bool complete = db->world->scouting_system_enabled != 0;
    const int32_t director = own != nullptr ? own->get_scouting_director() : 0;
    // A director is required only while the scouting system is on. When it is off, the search goes
    // on with scout id -1.
    if (complete && director <= 0) {
        const int16_t one[1] = {1};
        WM_GRID* grid = framed_table(*panel_frame, 0, 0, w - 1, h - 1, 1, one, 1, "GRID_BLUE_LINES_FILL_LINES");
        grid->add_label_row(0, "You do not have a scouting director!", get_style_set("GRID_TITLE_LEFT"));
        development_grid = grid;
        return;
    }
    const bool potential = development_rating_kind == 1;
    // The value indexes frame_names, so it is forced into 0 to 4 before use.
    const int32_t time_frame = std::clamp(development_time_frame, 0, 4);
    // Each menu is 260 pixels wide, so the second one at 268 leaves a gap of 8 between them.
    auto menu = [&](int32_t x, const std::string& caption) {
        auto* made = new WM_MENU(x, 0, x + 259, 20, get_style_set("PANEL_BUTTON_MENU"), caption.c_str(), WM_PLACE_BELOW,
                                 get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                                 &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                                 nullptr, nullptr, nullptr);
        if (made == nullptr) fatal_error_exit("TEAM_PAGE::create_development_report - unable to create menu");
        made->set_image(get_skin_image("MENU_ARROW_DOWN"));
        panel_frame->add_child(made, true);
        return made;
    };
    // The page's own address goes along with each item as the callback's data, so the page has to
    // outlive these menus.
    const auto page_data = reinterpret_cast<intptr_t>(this);
    development_menus[0] = menu(0, std::string("Displayed Ratings: ") + (potential ? "Potential" : "Current"));
    development_menus[0]->add_item("Current Ratings", TEAM_CODE_CURRENT_RATINGS, handle_callback, page_data, false);
    development_menus[0]->add_item("Potential Ratings", TEAM_CODE_CURRENT_RATINGS + 1, handle_callback, page_data, false);
    development_menus[1] = menu(268, std::string("Time Frame: ") + frame_names[time_frame]);
    for (int32_t f = 0; f < 5; ++f)
        development_menus[1]->add_item(frame_names[f], TEAM_CODE_FIRST_TIME_FRAME + f, handle_callback, page_data, false);
    // Done after both menus have received their items, so that the pop-ups are placed with their
    // full content.
    for (WM_MENU* made : development_menus) made->place_popup();

    // The same id serves for the earlier and the current report, so both sides of a row are looked
    // up for one scout.
    const int32_t scout = complete ? director : -1;
    const int32_t scale = rating_scales[potential ? RATING_SCALE_POTENTIAL : RATING_SCALE_ACTUAL];
    // The title weights are sums of the column weights below: Age and Pos give 1 + 1 = 2, and a
    // report date, OVR and three ratings give 2 + 1 + 1 + 1 + 1 = 6, twice. Change both arrays
    // together, or the titles no longer stand over their columns.
    const int16_t title_weights[4] = {-200, 2, 6, 6};
    const int16_t weights[13] = {-200, 1, 1, 2, 1, 1, 1, 1, 2, 1, 1, 1, 1};
    // The 24 pixels at the top are left for the menus. The row height is held at 1 or more,
    // because a skin constant of 0 would otherwise divide by zero.
    const int32_t rows = std::max((h - 24) / std::max(get_skin_constant("PROFILE_PANEL_ROW_HEIGHT"), 1), 1);
    WM_GRID* grid = framed_table(*panel_frame, 0, 24, w - 1, h - 1, 13, weights, rows, "GRID_BLUE_STATS");
    development_grid = grid;
    int32_t row = 0;
    std::vector<TEAM*> teams{team};
    for (int32_t id : team->affiliates)
        if (TEAM* affiliate = id > 0 ? db->get_team(id) : nullptr) teams.push_back(affiliate);
    for (TEAM* shown : teams) {
        // Refills the team's player_list, which is copied to a vector right away so that sorting
        // does not disturb the list.
        shown->list_roster();
        std::vector<PLAYER*> players;
        for (int32_t i = 0; i < shown->player_list.get_count(); ++i)
            if (PLAYER* player = shown->player_list.get_as<PLAYER>(i)) players.push_back(player);
        // By position, the pitchers by role, then by name.
        std::stable_sort(players.begin(), players.end(),
                         [](const PLAYER* a, const PLAYER* b) { return compare_players_by_position(a, b, 1) < 0; });
        for (const bool pitchers : {false, true}) {
            const std::string name = std::string(shown->name.c_str()) + " " + shown->nickname.c_str();
            // The title row needs four wide cells, so the layout is switched for it and set back
            // to 13 columns before the column heads are written.
            grid->set_row_layout(4, title_weights);
            grid->set_cell(0, row, label("GRID_TITLE_LEFT", name + (pitchers ? " Pitchers" : " Hitters")));
            grid->set_cell(1, row, label("GRID_TITLE_LEFT", ""));
            grid->set_cell(2, row, label("GRID_TITLE_LEFT", "Change since selected time frame"));
            grid->set_cell(3, row++, label("GRID_TITLE_LEFT", "Current Report"));
            grid->set_row_layout(13, weights);
            const char* const hitter_names[3] = {"CON", "POW", "EYE"};
            const char* const pitcher_names[3] = {"STU", "MOV", "CON"};
            const char* const* names = pitchers ? pitcher_names : hitter_names;
            // Counts the columns from left to right; heads and player rows must place their 13
            // cells in the same order.
            int32_t c = 0;
            for (const char* head : {"Player", "Age", "Pos", "Report Date"}) grid->set_cell(c++, row, label("GRID_TITLE_LEFT", head));
            grid->set_cell(c++, row, label("GRID_TITLE", "OVR"));
            for (int32_t k = 0; k < 3; ++k)
                grid->set_cell(c++, row, label("GRID_TITLE_RIGHT", std::string(names[k]) + " +/-"));
            grid->set_cell(c++, row, label("GRID_TITLE_LEFT", "Report Date"));
            grid->set_cell(c++, row, label("GRID_TITLE", "OVR"));
            for (int32_t k = 0; k < 3; ++k) grid->set_cell(c++, row, label("GRID_TITLE", names[k]));
            ++row;
            // The grade as the world shows overall and potential ratings: on the 20 to 80 scale, as gold
            // (overall) or silver (potential) stars, or not at all.
            const uint8_t grade_display = db->world->overall_rating_display;
            const auto grade_cell = [&](int32_t grade) -> WM_SCREEN_OBJECT* {
                if (grade_display == 1) return label("GRID_ENTRY", std::to_string(grade) + " / 80");
                if (grade_display == 0)
                    return new STAR_PANEL(potential ? 0 : 1, get_style_set("GRID_ENTRY"), 0, rating_to_stars(grade));
                return label("GRID_ENTRY", "");
            };
            for (PLAYER* player : players) {
                if ((player->position == POSITION_PITCHER) != pitchers) continue;
                const SCOUTING_REPORT* earlier = find_comparison_scouting_report(
                    *player, scout, own != nullptr ? own->team_id : 0, time_frame, db->world->current_date);
                const SCOUTING_REPORT* current = db->find_scouting_report(scout, player->id);
                // A player without both reports gets no row. If one and the same report serves as
                // both, he is listed with empty change cells.
                if (earlier == nullptr || current == nullptr) continue;
                const std::array<int32_t, 3> before = development_ratings(*earlier, pitchers, potential);
                const std::array<int32_t, 3> after = development_ratings(*current, pitchers, potential);
                auto* name_button = new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), GLOBAL_OPEN_PLAYER,
                                                  global_handle_callback, 0, 0, 9, 9,
                                                  player->get_full_name(false).c_str(), nullptr, player->id, WM_BUTTON_CLICK);
                name_button->right_click_callback = global_handle_callback;
                name_button->right_click_user_data = GLOBAL_PLAYER_ACTIONS;
                name_button->right_click_value = player->id;
                c = 0;
                grid->set_cell(c++, row, name_button);
                grid->set_cell(c++, row, label("GRID_ENTRY_LEFT", std::to_string(player->age)));
                grid->set_cell(c++, row, label("GRID_ENTRY_LEFT", position_text(*player)));
                grid->set_cell(c++, row, label("GRID_ENTRY_LEFT", date_text(earlier->date)));
                const int32_t old_grade = potential ? earlier->potential_grade : earlier->current_grade;
                grid->set_cell(c++, row, grade_cell(old_grade));
                for (int32_t k = 0; k < 3; ++k) {
                    // Both ratings are converted to the display scale before subtracting, so the
                    // change agrees with the numbers the user sees; two raw ratings that convert
                    // to the same number count as unchanged. From 50 to 60 gives "+ 10", from 60
                    // to 50 "- 10", and no change an empty text.
                    const int32_t d = UTILITY_FUNCTIONS::get_rating_value(static_cast<int16_t>(after[k]), scale) -
                                      UTILITY_FUNCTIONS::get_rating_value(static_cast<int16_t>(before[k]), scale);
                    const std::string text = d > 0 ? "+ " + std::to_string(d) : d < 0 ? "- " + std::to_string(-d) : "";
                    grid->set_cell(c++, row, label(d > 0 ? "GRID_ENTRY_GREEN_RIGHT" : d < 0 ? "GRID_ENTRY_RED_RIGHT" : "GRID_ENTRY", text));
                }
                grid->set_cell(c++, row, label("GRID_ENTRY_LEFT", date_text(current->date)));
                const int32_t new_grade = potential ? current->potential_grade : current->current_grade;
                grid->set_cell(c++, row, grade_cell(new_grade));
                for (int32_t k = 0; k < 3; ++k) {
                    const int16_t shown_value = UTILITY_FUNCTIONS::get_rating_value(static_cast<int16_t>(after[k]), scale);
                    // The colour is chosen by the converted value, while the text is made from the
                    // raw rating and the scale. Passing the converted value to get_rating_string
                    // would convert it twice.
                    auto* cell = new WM_SCRIPT(potential ? get_potential_rating_style_set(shown_value)
                                                         : get_actual_rating_style_set(shown_value),
                                               0, 0, 9, 9, UTILITY_FUNCTIONS::get_rating_string(static_cast<int16_t>(after[k]), scale));
                    grid->set_cell(c++, row, cell);
                }
                // Moves on only for a player who was listed, so those skipped above leave no empty
                // rows.
                ++row;
            }
        }
    }
}
