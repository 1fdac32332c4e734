// The team page's "Scouting" tab: the scouting director on the left, the scouting budget and its spread
// over major league, minor league, international and amateur scouting on the right. The budget is set in
// the preseason by a manager with rights over the team; the amounts are worked out in 64 bits, so that
// large budgets do not overflow. A check box under the budget says whether the director sends reports on
// the upcoming opponents during the regular season.
#include <algorithm>
#include <string>

#include "database/database.h"
#include "dialogs/typed_amounts.h"
#include "framework/app_framework.h"
#include "framework/panel_frame.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/enum_codes.h"
#include "mytools/enum_person_texts.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/number_texts.h"
#include "mytools/ui_services.h"
#include "mytools/utility_functions.h"
#include "pages/lists/profile_panel.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_parts.h"
#include "pages/team/team_typed_values.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_parameter.h"
#include "wm_script.h"
#include "wm_scrollbar.h"
#include "wm_skin_access.h"
#include "wm_text_edit.h"

using namespace team_page_parts;
using namespace team_typed_values;

namespace {

// Returns null without a database or when the team has no league; both callers test for that
// before reading any rule.
LEAGUE* league_of(const TEAM& team) {
    return gs_game_database != nullptr && team.league_id > 0 ? gs_game_database->get_league(team.league_id) : nullptr;
}

// The order 0 to 3 must match the slider captions and the consecutive events from
// TEAM_EVENT_SCOUTING_MAJOR on, since the event handler subtracts that constant to get the index.
// The pointer leads into the team itself, so writing through it changes the stored share. An index
// outside 0 to 2 yields the amateur share.
int32_t* share_of(TEAM& team, int32_t index) {
    switch (index) {
    case 0: return &team.finances.scouting_major;
    case 1: return &team.finances.scouting_minor;
    case 2: return &team.finances.scouting_international;
    default: return &team.finances.scouting_amateur;
    }
}

// The money text of the share of the budget, cut toward zero to whole units.
std::string share_amount_text(int32_t percent, int32_t budget) {
    // The product is widened before the division: 30 percent of 100,000,000 passes through
    // 3,000,000,000, which does not fit in 32 bits, although the result of 30,000,000 does. The
    // clamp below matters for percentages outside 0 to 100, which the remaining share can reach if
    // the stored shares add up to more than 100.
    const int64_t amount = static_cast<int64_t>(percent) * budget / 100;
    const int32_t fitted = static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX));
    return std::to_string(percent) + "%, equals " + gs_game_database->get_money_string(fitted).c_str();
}

// The line style of a coach rating by its grade on the world's coach rating scale.
uint32_t grade_flags(int32_t rating) {
    // The raw rating is first converted to the coach scale, and the grade is then taken on that
    // same scale. Grades 2 to 5 pass through as profile levels; anything else, below or above,
    // uses level 1.
    const int32_t scale = rating_scales[RATING_SCALE_COACH];
    const int32_t grade =
        UTILITY_FUNCTIONS::get_rating_grade(UTILITY_FUNCTIONS::get_rating_value(static_cast<int16_t>(rating), scale), scale);
    return profile_level_flags(grade >= 2 && grade <= 5 ? grade : 1);
}

}  // namespace

// Builds the director's card on the left third and the budget grid on the rest. The two halves are
// independent: a vacant post leaves the left side blank but still gives the budget, and a league
// without financials or a team without rights replaces the budget by a notice but keeps the card.
// Without a world nothing is built.
void TEAM_PAGE::build_scouting_budget_tab() {
    DATABASE* db = gs_game_database;
    if (db == nullptr || db->world == nullptr) return;
    const int32_t w = panel_frame->get_centre_width();
    const int32_t h = panel_frame->get_centre_height();
    const int16_t one[1] = {1};
    if (db->world->scouting_system_enabled == 0) {
        WM_GRID* grid = framed_table(*panel_frame, 0, 0, w - 1, h - 1, 1, one, 1, "GRID_BLUE_LINES_FILL_LINES");
        grid->add_label_row(0, "No scouting in this game!", get_style_set("GRID_TITLE_LEFT"));
        scouting_budget_grid = grid;
        return;
    }
    const int32_t gap = 4;
    // Two gaps are taken off before dividing, but just one separates the card from the grid. With
    // a width of 904, third is 896 / 3 = 298, so the card covers 0 to 297 and the right part
    // starts at 302.
    const int32_t third = std::max((w - 2 * gap) / 3, 20);
    const int16_t two[2] = {1, 1};
    const int32_t director_id = team->staff[TEAM_STAFF_HEAD_SCOUT];
    COACH* director = director_id > 0 ? db->get_coach(director_id) : nullptr;
    if (director != nullptr) {
        auto* card = new WEXO_PROFILE_PANEL_GRID(0, 0, third - 1, h - 1, 24, "Scouting Director Details");
        panel_frame->add_child(card, true);
        scouting_director_panel = card;
        card->set_text_row(director->get_first_name().c_str(), 1, "First Name", 0);
        card->set_text_row(director->get_last_name().c_str(), 2, "Last Name", 0);
        card->set_text_row(director->get_nick_name().c_str(), 3, "Nickname", 0);
        card->set_text_row(std::to_string(director->age).c_str(), 4, "Age", 0);
        card->set_text_row(format_date_string(director->date_of_birth, 2).c_str(), 5, "Date of Birth", 0);
        card->set_text_row(director->get_birth_city_name(true).c_str(), 6, "", 0);
        if (WM_SCRIPT* nation = card->set_text_row(db->get_nation_abbreviation(director->nation_id).c_str(), 7,
                                                    "Nationality", 0))
            if (const IMAGE* flag = db->get_nation_flag(director->nation_id)) {
                // The flag stands just before the abbreviation, clear of the caption.
                nation->set_image(*flag);
                nation->label_flags |= WM_LABEL_ICON_ATTACHED | WM_LABEL_ICON_LEFT;
            }
        // The height is clamped before it is narrowed to one byte; otherwise a value of 300 would
        // wrap round to 44.
        card->set_text_row(UTILITY_FUNCTIONS::get_player_height_string(
                               static_cast<uint8_t>(std::clamp<int16_t>(director->height, 0, 255))),
                           8, "Height", 0);
        card->set_text_row(UTILITY_FUNCTIONS::get_player_weight_string(director->weight), 9, "Weight", 0);
        card->set_text_row(get_coach_role_string(director->position, true).c_str(), 10, "Normal Occupation", 0);
        const TEAM* club = director->team_id != 0 ? db->get_team(director->team_id) : nullptr;
        if (club != nullptr) {
            const LEAGUE* club_league = db->get_league(club->league_id);
            std::string name = std::string(get_full_name(*club, true).c_str()) + " (" +
                               (club_league != nullptr ? club_league->abbr.c_str() : "");
            // The level is named for a club outside the major league level, so a major league club
            // shows just the league's abbreviation in the brackets.
            if (club_league == nullptr || club_league->league_level != LEAGUE_LEVEL_MAJOR)
                name += std::string(", ") +
                        get_league_level_string(club_league != nullptr ? club_league->league_level : 0, true).c_str();
            name += ")";
            card->set_button_row(11, "Team", name.c_str(), GLOBAL_OPEN_TEAM, club->team_id);
        } else {
            card->set_text_row("No Team", 11, "Team", 0);
        }
        card->set_text_row(db->get_money_string(director->contract_salary).c_str(), 12, "Salary", 0);
        card->set_text_row((std::to_string(director->contract_years) + " Years").c_str(), 13, "Duration left", 0);
        // From here the rows are counted, because the two extension rows appear just for a
        // director with an agreed extension. The ratings heading lands on row 14 or 16 and the
        // last line on row 19 or 21, within the card's 24 rows.
        int32_t row = 14;
        if (director->contract_extension_years > 0) {
            card->set_text_row(db->get_money_string(director->contract_extension_salary).c_str(), row++,
                               "Extension Salary", 0);
            card->set_text_row((std::to_string(director->contract_extension_years) + " Years").c_str(), row++,
                               "Extension Duration", 0);
        }
        card->set_title_row(row++, "Scouting Ratings");
        const std::pair<const char*, int32_t> ratings[4] = {{"Scout Major Leagues", director->scout_major},
                                                            {"Scout Minor Leagues", director->scout_minor},
                                                            {"International Scouting ", director->scout_international},
                                                            {"Scout Amateurs", director->scout_amateur}};
        for (const auto& [caption, rating] : ratings)
            card->set_text_row(get_coach_ability_string(rating).c_str(), row++, caption, grade_flags(rating));
        card->set_text_row(get_scouting_focus_string(director->scout_amateur_preference).c_str(), row, "Projection", 0);
        show_portrait(*card, *director);
        // His action menu from the bottom bar.
        if ((panel_frame->options & PANEL_FRAME_BOTTOM_HOLDERS) != 0) {
            static int32_t arrow_hint = -1;
            auto* action = new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), GLOBAL_COACH_ACTIONS, global_handle_callback,
                                         0, 0, 99, 19, "Action", nullptr, director->id, WM_BUTTON_CLICK);
            action->set_image(get_skin_image("MENU_ARROW_UP", &arrow_hint));
            panel_frame->add_bottom_object(action);
        }
    }

    const int32_t left = third + gap;
    const LEAGUE* league = league_of(*team);
    // Fills the right part with a single line of text in place of the settings. The caller must
    // return afterwards, or the settings grid would be laid over it.
    auto notice = [&](const char* text) {
        WM_GRID* grid = framed_table(*panel_frame, left, 0, w - 1, h - 1, 1, one, 1, "GRID_BLUE_LINES_FILL_LINES");
        grid->add_label_row(0, text, get_style_set("GRID_TITLE_LEFT"));
        scouting_budget_grid = grid;
    };
    // Besides a missing league and switched-off financials, a league with a parent ends here too,
    // so farm clubs get no budget of their own to set.
    if (league == nullptr || league->rules_financials == 0 || league->parent_league_id != 0) {
        notice("No financials in this league, the scouting will just take scouting ratings into account!");
        return;
    }
    if (!has_rights()) {
        notice("You cannot control this team!");
        return;
    }
    // League state 0 is the one in which the budget can be edited. The handler makes the same test
    // again, so a change to the rule has to be made in both places.
    const bool preseason = league->league_state == 0;
    const int16_t five[5] = {4, 1, 5, 1, 4};
    // The fifteen rows are just enough: the settings use rows up to 9, row 10 stays free, and in
    // the fullest case row 11 takes the preseason notice, rows 12 and 13 the balance warning and
    // row 14 the check box. Another line needs a larger count here.
    WM_GRID* grid = framed_table(*panel_frame, left, 0, w - 1, h - 1, 2, two, 15, "GRID_BLUE_STATS");
    scouting_budget_grid = grid;
    grid->add_label_row(0, "Scouting Budget Settings", get_style_set("GRID_TITLE_LEFT"));
    grid->set_cell(0, 1, label("PANEL_PROFILE_LABEL", "Total Scouting Budget"));
    auto* field = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), TEAM_EVENT_SCOUTING_BUDGET, page_handle_callback, 0,
                                   0, 160, 50, db->get_money_string(team->finances.scouting_budget).c_str(), 0);
    field->set_enabled(preseason);
    grid->set_cell(1, 1, field);
    scouting_budget_field = field;
    grid->set_cell(0, 2, label("PANEL_PROFILE_LABEL", "League Average Scouting Budget"));
    grid->set_cell(1, 2, label("GRID_ENTRY_LEFT", db->get_money_string(league->rules_average_scouting_budget).c_str()));
    grid->add_label_row(3, "Scouting Budget Distribution", get_style_set("GRID_TITLE_LEFT"));
    // The grid starts with two columns, while the loop below fills columns 0 to 4, so the layout
    // has to change before it. The weights 4, 1, 5, 1, 4 give the slider a third of the width.
    grid->set_row_layout(5, five);
    static const char* const captions[5] = {"Major League Scouting", "Minor League Scouting", "Interntl. Scouting",
                                            "Amateur Scouting", "Remaining Budget"};
    for (int32_t i = 0; i < 5; ++i) {
        // The four shares take rows 4 to 7; the remaining budget goes to row 9, leaving row 8
        // empty as a divider.
        const int32_t row = i < 4 ? 4 + i : 9;
        // The value objects are created once and reused when the tab is built again, while the
        // sliders around them are new each time. The fifth slider just displays what is left: it
        // has event 0 and stays disabled even in the preseason.
        if (scouting_slider_values[i] == nullptr) scouting_slider_values[i] = new PARAMETER(100, 0, 0);
        auto* slider = new WM_SCROLLBAR(page_handle_callback, get_style_set("PANEL_SLIDER"), 0, 0, 199, 19,
                                        scouting_slider_values[i], i < 4 ? TEAM_EVENT_SCOUTING_MAJOR + i : 0);
        slider->set_enabled(i < 4 && preseason);
        scouting_sliders[i] = slider;
        grid->set_cell(0, row, label("PANEL_PROFILE_LABEL", captions[i]));
        grid->set_cell(1, row, label("GRID_ENTRY", "0%"));
        grid->set_cell(2, row, slider);
        grid->set_cell(3, row, label("GRID_ENTRY", "100%"));
        scouting_value_labels[i] = label("GRID_ENTRY", "");
        grid->set_cell(4, row, scouting_value_labels[i]);
    }
    grid->set_row_layout(1, one);
    int32_t row = 11;
    if (!preseason)
        grid->add_label_row(row++, "IMPORTANT: You can only edit the scouting budget during preseason!",
                            get_style_set("GRID_TITLE_LEFT"));
    // Announces the limit that the event handler applies to a typed budget when the projected
    // balance is negative.
    if (team->get_remaining_budget(nullptr, false) < 0) {
        grid->add_label_row(row++, "With a negative projected balance, the scouting", get_style_set("GRID_TITLE_LEFT"));
        grid->add_label_row(row++, "budget must be less than half the league average!", get_style_set("GRID_TITLE_LEFT"));
    }
    if (director != nullptr) {
        WM_SCRIPT* holder = label("GRID_ENTRY", "");
        auto* box = new WM_CHECK_BOX(get_style_set("DIALOG_CHECK_BOX"), TEAM_EVENT_OPPONENT_REPORTS, page_handle_callback,
                                     0, 0, "Send reports on upcoming opponents during regular season", 0);
        box->set_checked(director->advance_scouting != 0);
        holder->add_child(box, true);
        grid->set_cell(0, row, holder);
        opponent_reports_box = box;
    }
    // Has to come after the loop, because the value labels were created empty and the sliders
    // still hold the values from their creation or from an earlier build.
    update_scouting_budget_labels();
}

// Brings the sliders and amounts in line with the shares stored in the team. The fifth line is
// worked out, not stored: shares of 30, 25, 20 and 15 use 90, so it shows 10 percent. Widgets that
// were not built are skipped, which lets the handler call this freely.
void TEAM_PAGE::update_scouting_budget_labels() {
    if (team == nullptr || gs_game_database == nullptr) return;
    int32_t used = 0;
    for (int32_t i = 0; i < 4; ++i) used += *share_of(*team, i);
    for (int32_t i = 0; i < 5; ++i) {
        const int32_t percent = i < 4 ? *share_of(*team, i) : 100 - used;
        // The value is set before the slider's layout is updated, so that the layout works from
        // the new number.
        if (scouting_slider_values[i] != nullptr) scouting_slider_values[i]->set_from_int(PARAMETER::CURRENT, percent);
        if (scouting_sliders[i] != nullptr) scouting_sliders[i]->update_layout();
        if (scouting_value_labels[i] != nullptr)
            scouting_value_labels[i]->set_text(share_amount_text(percent, team->finances.scouting_budget).c_str());
    }
}

// The order of the tests matters: rights first, then the director's reports, which ignore the
// season, then slider events that change nothing, then the season, and the edits last. Each path
// returns 0, including refused edits and events it does not know.
int32_t TEAM_PAGE::handle_scouting_budget_event(WM_SCREEN_OBJECT* object, int32_t event) {
    DATABASE* db = gs_game_database;
    LEAGUE* league = league_of(*team);
    if (db == nullptr || league == nullptr) return 0;
    if (!has_rights()) {
        open_message_box(0, "Information", "You are not allowed to control this team.");
        request_refresh();
        return 0;
    }
    // The director's advance reports are his to send whatever the season.
    if (event == TEAM_EVENT_OPPONENT_REPORTS) {
        const int32_t director_id = team->staff[TEAM_STAFF_HEAD_SCOUT];
        COACH* director = director_id > 0 ? db->get_coach(director_id) : nullptr;
        auto* box = dynamic_cast<WM_CHECK_BOX*>(object);
        if (director != nullptr && box != nullptr) director->advance_scouting = box->is_checked() ? 1 : 0;
        return 0;
    }
    // A slider reports its value when it is set from the team as well: that is no change.
    if (event >= TEAM_EVENT_SCOUTING_MAJOR && event <= TEAM_EVENT_SCOUTING_AMATEUR) {
        auto* slider = dynamic_cast<WM_SCROLLBAR*>(object);
        const int32_t index = event - TEAM_EVENT_SCOUTING_MAJOR;
        const PARAMETER* value = slider != nullptr ? slider->parameter : scouting_slider_values[index];
        // This test must stay ahead of the season check. Outside the preseason, filling the
        // sliders while the tab is built would otherwise raise the message box below and ask for
        // another refresh, without the user having touched anything.
        if (value == nullptr || value->to_int() == *share_of(*team, index)) return 0;
    }
    if (league->league_state != 0) {
        open_message_box(0, "Information", "You can only edit the scouting budget during preseason!");
        request_refresh();
        return 0;
    }
    FINANCIAL_BLOCK& money = team->finances;
    if (event == TEAM_EVENT_SCOUTING_BUDGET) {
        auto* field = dynamic_cast<WM_TEXT_EDIT*>(object);
        if (field == nullptr) return 0;
        int32_t amount = 0;
        const READ read = read_money(field->get_text(), false, amount);
        // Text that is not yet a full amount is passed over silently, so no message interrupts the
        // typing; other unreadable input gets a refusal, and the stored budget stays as it was.
        if (read == READ::INCOMPLETE) return 0;
        if (read != READ::VALUE) {
            open_message_box(0, "Information",
                             refusal_text("Total Scouting Budget", read, "an amount of money such as $1,500").c_str());
            return 0;
        }
        // Held in 64 bits because five times the average can exceed 32 bits: 500,000,000 becomes
        // 2,500,000,000. With an average of 10,000,000, a typed 60,000,000 is cut to 50,000,000,
        // and the field is rewritten to show the cut.
        const int64_t average = league->rules_average_scouting_budget;
        int64_t budget = std::min<int64_t>(amount, 5 * average);
        if (budget < amount) field->set_text(db->get_money_string(static_cast<int32_t>(std::min<int64_t>(budget, INT32_MAX))).c_str());
        // With a negative projected balance the ceiling drops to half the average, so 5,000,000
        // for an average of 10,000,000. The balance is asked for before the new budget is stored,
        // so it still reflects the old one.
        if (team->get_remaining_budget(nullptr, false) < 0 && budget > average / 2) budget = average / 2;
        money.scouting_budget = static_cast<int32_t>(std::clamp<int64_t>(budget, 0, INT32_MAX));
        if (budget == amount) show_stored_money(*field, *db, amount);
        update_scouting_budget_labels();
        return 0;
    }
    if (event >= TEAM_EVENT_SCOUTING_MAJOR && event <= TEAM_EVENT_SCOUTING_AMATEUR) {
        const int32_t index = event - TEAM_EVENT_SCOUTING_MAJOR;
        auto* slider = dynamic_cast<WM_SCROLLBAR*>(object);
        const PARAMETER* value = slider != nullptr ? slider->parameter : scouting_slider_values[index];
        if (value == nullptr) return 0;
        int32_t& share = *share_of(*team, index);
        // The share is written first and then cut to what the other three leave: with others at
        // 75, a slider moved to 40 ends at 25. If the others already exceed 100, it becomes 0. The
        // label update then moves the slider back to the stored share, and an event from that move
        // ends at the no-change test above.
        share = std::clamp(value->to_int(), 0, 100);
        int32_t others = 0;
        for (int32_t i = 0; i < 4; ++i)
            if (i != index) others += *share_of(*team, i);
        if (share + others > 100) share = std::max(100 - others, 0);
        update_scouting_budget_labels();
    }
    return 0;
}
