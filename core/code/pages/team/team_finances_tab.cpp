// The team page's "Finances" tab: the owner, the values that drive the team's revenue (ticket price, team
// focus, market, fans), the budget arithmetic - the room left this season, the money for free agents and
// for extensions under the salary cap - and the season's money, or last season's.
#include <algorithm>
#include <string>

#include "database/database.h"
#include "framework/panel_frame.h"
#include "framework/person_picture.h"
#include "framework/wexo_style_sets.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/owner_traits.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/enum_team_texts.h"
#include "mytools/number_texts.h"
#include "mytools/ui_services.h"
#include "mytools/utility_functions.h"
#include "pages/lists/profile_panel.h"
#include "pages/lists/rating_panels.h"
#include "pages/manager/manager_home_texts.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_parts.h"
#include "pages/team/team_typed_values.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_text_edit.h"
#include "zirk/image.h"

using namespace team_page_parts;
using namespace team_typed_values;

namespace {

// The display scale of the market, loyalty and interest bars.
constexpr int32_t RATING_BAR_SCALE = RATING_SCALE_1_TO_10;

// Picks the cell style by the sign alone: below zero is red, above zero green, and exactly zero
// stays plain, so an even result reads as neither gain nor loss.
const char* sign_style(int64_t amount) {
    return amount < 0 ? "GRID_ENTRY_RED_RIGHT" : amount == 0 ? "GRID_ENTRY_RIGHT" : "GRID_ENTRY_GREEN_RIGHT";
}

// Turns a 64-bit amount into the game's money text. The database is used without a check, so a
// caller must have made sure one is loaded; build_finances_tab() returns early when there is none.
std::string money(int64_t amount) {
    // The sums here are 64-bit while the amount is handed on as int32_t, so it is clamped first:
    // 3,000,000,000 is shown as 2,147,483,647 and does not wrap round to a negative figure.
    return gs_game_database->get_money_string(static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX))).c_str();
}

// Bands of two steps each, so 6 is still medium and 7 already high. Values outside the ten points
// fall into the end bands: 0 or less is very low, 11 or more very high.
const char* ten_point_style(int32_t value) {
    if (value <= 2) return "GRID_ENTRY_VERY_LOW_VALUE";
    if (value <= 4) return "GRID_ENTRY_LOW_VALUE";
    if (value <= 6) return "GRID_ENTRY_MEDIUM_VALUE";
    if (value <= 8) return "GRID_ENTRY_HIGH_VALUE";
    return "GRID_ENTRY_VERY_HIGH_VALUE";
}

// Covers the codes 1 to 5; 0 and every other code read as "None", so the owner's row has a text
// whatever is stored.
const char* expectation_text(int32_t expectation) {
    switch (expectation) {
    case 1: return "Close to .500-Ball";
    case 2: return "Play .500-Ball";
    case 3: return "Winning Record";
    case 4: return "Reach the Playoffs";
    case 5: return "Win the Championship!";
    default: return "None";
    }
}

// A grid filled row by row: two-column rows (caption, value), three-column calculation rows (caption,
// operator, amount) and five-column rows whose amount may be added or taken off (caption, "+", "/", "-",
// amount).
struct ROWS {
    // The grid is only referred to, not owned, so it has to outlive this helper.
    WM_GRID& grid;
    // The next row to be written; the last one written is therefore row - 1. Rows written to the
    // grid past this helper would not be counted.
    int32_t row = 0;

    // The resting layout. The methods that switch to another layout put this one back before they
    // return, because a calculation row in line() sets its three cells without choosing a layout
    // first. A new row kind has to do the same.
    static constexpr int16_t THREE[3] = {5, 1, 4};
    // A caption and its amount: the caption takes the operator's room too, the amount stands where the
    // calculation rows have theirs.
    static constexpr int16_t TWO[2] = {6, 4};
    // The three operators in fixed narrow columns; caption and amount share the rest as before.
    static constexpr int16_t FIVE[5] = {5, -10, -10, -10, 4};

    // A title across the whole grid.
    void title(const char* text) {
        // One column for the title row only; the row counter moves on in the next call, and the
        // three columns are restored after it.
        grid.set_row_layout(1, nullptr);
        grid.add_label_row(row++, text, get_style_set("GRID_TITLE_LEFT"));
        grid.set_row_layout(3, THREE);
    }
    // Only the counter moves and no cell is set, so the grid itself may not have this row yet;
    // grey_line() allows for that.
    void blank() { ++row; }
    // A row without an operator has two columns, a calculation row three (caption, operator, amount).
    void line(const std::string& caption, const char* op, const std::string& value, const char* style) {
        // An empty operator selects the two-column form; op is read at once and must not be null.
        // Both forms leave the amount 4 parts of 10 (6 and 4, or 5, 1 and 4), which is what keeps
        // the amounts under one another.
        const bool plain = op[0] == '\0';
        if (plain) grid.set_row_layout(2, TWO);
        grid.set_cell(0, row, label("PANEL_PROFILE_LABEL", caption));
        // The operator has its own colour, apart from the amount's style: "+" green, "-" red,
        // anything else, such as "=", plain.
        if (!plain)
            grid.set_cell(1, row, label(op[0] == '+' ? "GRID_ENTRY_GREEN_RIGHT" : op[0] == '-' ? "GRID_ENTRY_RED_RIGHT"
                                                                                                : "GRID_ENTRY_RIGHT",
                                        op));
        // The amount is the last cell in either form, in column 1 without an operator and column 2
        // with one, so the row counter moves on here and not earlier.
        grid.set_cell(plain ? 1 : 2, row++, label(style, value));
        if (plain) grid.set_row_layout(3, THREE);
    }
    // The operator is only drawn and never applied to the value: an expense is passed as a
    // positive amount with "-" beside it, and the caller works out the totals.
    void amount(const std::string& caption, const char* op, int64_t value, const char* style) {
        line(caption, op, money(value), style);
    }
    // An amount that may go either way: "+" in green, "/" plain and "-" in red before it.
    void either_way(const std::string& caption, int64_t value, const char* style) {
        // All three marks are drawn whatever the sign of the value; the direction has to be read
        // from the amount itself.
        grid.set_row_layout(5, FIVE);
        grid.set_cell(0, row, label("PANEL_PROFILE_LABEL", caption));
        grid.set_cell(1, row, label("GRID_ENTRY_GREEN_RIGHT", "+"));
        grid.set_cell(2, row, label("GRID_ENTRY_RIGHT", "/"));
        grid.set_cell(3, row, label("GRID_ENTRY_RED_RIGHT", "-"));
        grid.set_cell(4, row++, label(style, money(value)));
        grid.set_row_layout(3, THREE);
    }
    // A thin grey line across the grid just under the last row so far (which is made when it was left
    // blank).
    void grey_line() {
        // With no row written there is nothing to draw under.
        if (row < 1) return;
        // After blank() the row exists only in the counter. An empty label makes it, so that its
        // position can be asked for below.
        if (row - 1 >= grid.get_row_count()) grid.set_cell(0, row - 1, label("GRID_ENTRY", ""));
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // Without a position for the cell the line is left out; the rows are not affected.
        if (!grid.get_cell_position(0, row - 1, x1, y1, x2, y2)) return;
        // The right end comes from the grid and not from the cell, since cell 0 spans only the
        // caption's column and the line would stop there.
        const int32_t right = grid.x + grid.width - 1 - grid.cell_style.border_right_gap;
        grid.add_child(create_grey_background_script("", x1, y2 + 1, right, y2 + 2), false);
    }
};

}  // namespace

namespace team_page_parts {

// Maps the levels 1 to 5 to the colour flags of a profile row. 0, 1 and negative levels are very
// low, and everything from 5 up is very high, so no input is left without a flag.
uint32_t profile_level_flags(int32_t level) {
    switch (level) {
    case 2: return PROFILE_ROW_LOW;
    case 3: return PROFILE_ROW_MEDIUM;
    case 4: return PROFILE_ROW_HIGH;
    default: return level >= 5 ? PROFILE_ROW_VERY_HIGH : PROFILE_ROW_VERY_LOW;
    }
}

void show_portrait(WEXO_PROFILE_PANEL_GRID& panel, const PERSON& person) {
    IMAGE picture;
    // The picture is shown when the loader reports success, and also when it reports failure but
    // has still left an image with a width. Otherwise the panel is left as it is.
    if (load_person_picture(picture, person) || picture.get_width() > 0) panel.set_picture(picture);
}

}  // namespace team_page_parts

// The money a team may still spend on free agents or on extensions (the team's money available), and
// whether the league's salary cap is what limits it; never below 0.
int64_t team_money_for_signings(TEAM& team, const LEAGUE&, bool extensions, bool& capped) {
    // The league argument is not read: the amount and the cap flag both come from the team. The
    // flag is passed on by address, so the caller can mark the caption with "(Cap)".
    return team.get_money_available(extensions, nullptr, &capped);
}

// Lays the tab out in three columns: the owner's card above the general information, the budget,
// and the season overview. The panels are kept in owner_panel and finance_grids: 0 the owner's
// card, 1 the general information, 2 the budget, 3 the overview. The typed values come back
// through handle_finances_event().
void TEAM_PAGE::build_finances_tab() {
    DATABASE* db = gs_game_database;
    if (db == nullptr || db->world == nullptr) return;
    const int32_t w = panel_frame->get_centre_width();
    const int32_t h = panel_frame->get_centre_height();
    const int16_t one[1] = {1};
    const LEAGUE* league = team->league_id > 0 ? db->get_league(team->league_id) : nullptr;
    // A team without a league and a league without financials end alike, in a single grid with a
    // notice. Past this point league is not null, which the budget code relies on.
    if (league == nullptr || league->rules_financials == 0) {
        WM_GRID* grid = framed_table(*panel_frame, 0, 0, w - 1, h - 1, 1, one, 1, "GRID_BLUE_LINES_FILL_LINES");
        grid->add_label_row(0, "No financials in this league!", get_style_set("GRID_TITLE_LEFT"));
        // The notice takes the slot that the owner's card has on the full tab.
        finance_grids[0] = grid;
        return;
    }
    const HUMAN_MANAGER* viewer = db->current_human_manager;
    const bool commissioner = viewer != nullptr && viewer->is_commissioner();
    const bool rights = has_rights();
    const bool bottom = (panel_frame->options & PANEL_FRAME_BOTTOM_HOLDERS) != 0;
    // The button needs both a commissioner as viewer and a panel frame with bottom holders, as it
    // is placed in that bottom area.
    if (commissioner && bottom)
        panel_frame->add_bottom_object(new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), TEAM_EVENT_EDIT_FINANCIALS,
                                                     page_handle_callback, 0, 0, 139, 19, "Edit Financials", nullptr, 0,
                                                     WM_BUTTON_CLICK));
    const bool coaching = db->world->coaching_system_enabled != 0;
    const bool scouting = db->world->scouting_system_enabled != 0;
    const int32_t gap = get_skin_constant("MIDDLE_AREA_PANEL_X_GAP");
    // The gap is taken from each third, so the columns start at multiples of third + gap. With a
    // width of 900 and a gap of 6, third is 294 and the columns cover 0 to 293, 300 to 593 and 600
    // to 899. The floor of 40 keeps the widths positive in a narrow frame.
    const int32_t third = std::max(w / 3 - gap, 40);
    // Half the height, but at least 280 for the card's lines: a height of 700 gives 346, a height
    // of 500 gives 280 and not 246. The general information gets what is left below.
    const int32_t owner_height = std::max(h / 2 - 4, 280);
    const int16_t two[2] = {1, 1};
    const int16_t three[3] = {5, 1, 4};

    // The owner, with his portrait beside the lines.
    auto* owner_card = new WEXO_PROFILE_PANEL_GRID(0, 0, third - 1, owner_height - 1, 14, "Owner Information");
    panel_frame->add_child(owner_card, true);
    owner_panel = owner_card;
    finance_grids[0] = owner_card->grid;
    // A staff slot of 0 or less means there is no owner; an id that finds no coach is treated the
    // same way.
    const int32_t owner_id = team->staff[TEAM_STAFF_OWNER];
    const COACH* owner = owner_id > 0 ? db->get_coach(owner_id) : nullptr;
    if (owner == nullptr) {
        owner_card->set_text_row("No Owner!", 1, "Owner", 0);
    } else {
        owner_card->set_text_row(owner->get_first_name().c_str(), 1, "First Name", 0);
        owner_card->set_text_row(owner->get_last_name().c_str(), 2, "Last Name", 0);
        owner_card->set_text_row(std::to_string(owner->age).c_str(), 4, "Age", 0);
        owner_card->set_text_row(date_to_string(owner->date_of_birth, 2).c_str(), 5, "Date of Birth", 0);
        owner_card->set_text_row(owner->get_birth_city_name(true).c_str(), 6, "", 0);
        if (WM_SCRIPT* nation = owner_card->set_text_row(db->get_nation_abbreviation(owner->nation_id).c_str(), 7,
                                                          "Nationality", 0))
            if (const IMAGE* flag = db->get_nation_flag(owner->nation_id)) {
                // The flag stands just before the abbreviation, clear of the caption.
                nation->set_image(*flag);
                // The flags are added to those the label already has, so its other settings stay.
                nation->label_flags |= WM_LABEL_ICON_ATTACHED | WM_LABEL_ICON_LEFT;
            }
        const int32_t patience = owner_patience(*owner);
        const int32_t spending = owner_fiscal(*owner);
        // Halving turns the trait into one of the five levels: 0 and 1 give level 1, 4 and 5 give
        // level 3, 8 and more give level 5 or above, which has the top colour. The fiscal
        // personality uses the same steps.
        owner_card->set_text_row(get_owner_patience_string(patience).c_str(), 9, "Patience",
                                 profile_level_flags(patience / 2 + 1));
        owner_card->set_text_row(get_fiscal_personality_string(spending).c_str(), 10, "Fiscal Personality",
                                 profile_level_flags(spending / 2 + 1));
        owner_card->set_text_row(expectation_text(team->finances.owner_expectation), 11, "Season Expectation", 0);
        // The owner's opinion is shown only to the manager of this very team and to a
        // commissioner; other viewers get the card without that row.
        if ((viewer != nullptr && viewer->team_id == team->team_id) || commissioner) {
            const int32_t satisfaction = team->get_owner_satisfaction();
            WM_SCRIPT* opinion =
                owner_card->set_text_row(get_opinion_string(satisfaction).c_str(), 12, "Opinion on Performance", 0);
            // His mood as a face beside the words.
            if (opinion != nullptr && satisfaction > 0) {
                // Only a satisfaction above 0 gets a face; at 0 or below the words stand alone.
                opinion->set_image(get_skin_image(manager_home::owner_mood_picture(satisfaction)));
                opinion->label_flags |= WM_LABEL_ICON_ATTACHED | WM_LABEL_ICON_LEFT;
            }
        }
        show_portrait(*owner_card, *owner);
    }

    // The values that drive the revenue.
    // Each grid shows as many rows as its height holds at the skin's row height; the rest scroll.
    const int32_t row_height = std::max(get_skin_constant("PROFILE_PANEL_ROW_HEIGHT"), 1);
    // Both ends are pixel lines that belong to the grid, hence the + 1: from 0 to 599 at a row
    // height of 20 makes 30 rows. At least one row is always asked for. The parameter bottom hides
    // the flag of the same name outside.
    const auto rows_in = [row_height](int32_t top, int32_t bottom) { return std::max((bottom - top + 1) / row_height, 1); };
    WM_GRID* general = framed_table(*panel_frame, 0, owner_height + 4, third - 1, h - 1, 2, two,
                                    rows_in(owner_height + 4, h - 1), "GRID_BLUE_STATS", "TABLE_SCROLLBAR");
    finance_grids[1] = general;
    general->set_row_layout(1, nullptr);
    general->add_label_row(0, "General Information", get_style_set("GRID_TITLE_LEFT"));
    general->set_row_layout(2, two);
    const FINANCIAL_BLOCK& now = team->finances;
    general->set_cell(0, 1, label("PANEL_PROFILE_LABEL", "Ticket Price"));
    const std::string price = db->get_money_string_cents(now.ticket_price).c_str();
    // With rights the price and the focus are controls that send events; without them the same
    // values are plain labels. The handler checks the rights again before it stores anything.
    if (rights) {
        auto* field = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), TEAM_EVENT_TICKET_PRICE, page_handle_callback, 0,
                                       0, 120, 50, price.c_str(), 0);
        field->notify_changes = 1;
        general->set_cell(1, 1, field);
    } else {
        general->set_cell(1, 1, label("GRID_ENTRY_RIGHT", price));
    }
    general->set_cell(0, 2, label("PANEL_PROFILE_LABEL", "Team Focus"));
    if (rights) {
        // The item values 0, 1 and 2 are what team_focus stores. They have to match the range
        // accepted in handle_finances_event() and the texts of the label below.
        WM_LIST_BOX* focus = choice_box(page_handle_callback, TEAM_EVENT_TEAM_FOCUS, 0);
        focus->add_item("Neutral", 0, false);
        focus->add_item("Win Now!", 1, false);
        focus->add_item("Rebuild", 2, false);
        focus->select_value(team->team_focus, true);
        general->set_cell(1, 2, focus);
    } else {
        general->set_cell(1, 2, label("GRID_ENTRY_RIGHT", team->team_focus == 1 ? "Win Now!" : team->team_focus == 2 ? "Rebuilding" : "Neutral"));
    }
    const int32_t interest = team->get_fan_interest();
    // Rounds the interest to the nearest ten to fit the ten-point colours: 64 gives 6, 65 gives 7.
    const int32_t interest_level = (interest + 5) / 10;
    // Label, a bar on the 1 to 100 display scale (the ten-point values times 20) and the value's text.
    const int16_t bar_row[3] = {4, 3, 3};
    general->set_row_layout(3, bar_row);
    // The factors 20 and 2 bring both kinds of value to the same bar length: a market of 7 and an
    // interest of 70 both give 140. The level picks only the colour of the text.
    const struct {
        const char* caption;
        int32_t bar;
        int32_t level;
        std::string text;
    } bars[3] = {{"Market Size", 20 * now.market, now.market, get_market_size_string(now.market).c_str()},
                 {"Fan Loyalty", 20 * now.fan_loyalty, now.fan_loyalty, get_fan_loyalty_string(now.fan_loyalty).c_str()},
                 {"Fan Interest (1-100)", 2 * interest, interest_level, std::to_string(interest)}};
    // The bars take rows 4 to 6; row 3 stays empty as a gap below the team focus.
    for (int32_t i = 0; i < 3; ++i) {
        general->set_cell(0, 4 + i, label("PANEL_PROFILE_LABEL", bars[i].caption));
        general->set_cell(1, 4 + i, new RATING_PANEL(bars[i].bar, RATING_BAR_SCALE, 0, 0));
        general->set_cell(2, 4 + i, label(ten_point_style(bars[i].level), bars[i].text));
    }

    // The budget.
    WM_GRID* budget_grid = framed_table(*panel_frame, third + gap, 0, 2 * third + gap - 1, h - 1, 3, three,
                                        rows_in(0, h - 1), "GRID_BLUE_LINES_FILL_LINES", "TABLE_SCROLLBAR");
    finance_grids[2] = budget_grid;
    ROWS b{*budget_grid};
    b.title("Budget Information");
    // Both payrolls are fetched once and used again for the remaining expenses and, for the staff,
    // in the extensions block.
    const int64_t staff = team->get_staff_payroll();
    const int64_t payroll = team->get_player_payroll(false, false);
    if (coaching || scouting) b.amount("Staff Payroll", "", staff, "GRID_ENTRY_RIGHT");
    if (scouting) b.amount("Scouting Expenses", "", now.scouting_budget, "GRID_ENTRY_RIGHT");
    b.amount("Player Payroll", "", payroll, "GRID_ENTRY_RIGHT");
    b.blank();
    b.amount("Current Budget", "", now.budget, "GRID_ENTRY_RIGHT");
    // Widening the first term makes the whole sum 64-bit, so large expenses cannot overflow while
    // they are added. The other sums on this tab begin the same way.
    b.amount("Total Expenses to Date", "-", int64_t{now.scouting_budget} + now.staff_expenses + now.player_expenses,
             "GRID_ENTRY_RED_RIGHT");
    const int32_t games = league->rules_schedule_games_per_team;
    // Outside league state 4 the payrolls are scaled by the share of games still to play, rounded
    // half up: 10 in payroll with 3 of 4 games left is (10 * 3 * 2 + 4) / 8 = 8, for 7.5. More
    // games played than scheduled count as none left, and a schedule of 0 games gives 0 without
    // dividing. In state 4 the full sum stands.
    int64_t remaining = payroll + staff;
    if (league->league_state != 4)
        remaining = games > 0 ? (remaining * std::max(games - team->g, 0) * 2 + games) / (2 * games) : 0;
    b.amount("Remaining Expenses", "-", remaining, "GRID_ENTRY_RED_RIGHT");
    b.grey_line();
    // The result is the team's own figure and not a sum of the rows above, so a change to what the
    // budget counts has to be made in the team's calculation as well as in these rows.
    const int64_t room = team->get_remaining_budget(nullptr, false);
    b.amount("Proj. Budget Room", "=", room, sign_style(room));
    b.blank();
    b.title("Available Funds");
    b.amount("Proj. Budget Room", "", room, sign_style(room));
    b.either_way("Starting Balance", now.cash, sign_style(now.cash));
    b.amount("Offered Contracts", "-", team->get_pending_offer_total(), "GRID_ENTRY_RED_RIGHT");
    b.grey_line();
    bool capped = false;
    const int64_t free_agents = team_money_for_signings(*team, *league, false, capped);
    b.amount(std::string("$ for Free Agents") + (capped ? " (Cap)" : ""), "=", free_agents, sign_style(free_agents));
    b.blank();
    b.amount("Current Budget", "", now.budget, "GRID_ENTRY_RIGHT");
    // The balance is listed among the funds for extensions only when the league's rule does not
    // leave the budget to the owner.
    if (league->rules_owner_decides_budget == 0) b.either_way("Starting Balance", now.cash, sign_style(now.cash));
    if (coaching || scouting) b.amount("Staff Payroll", "-", staff, "GRID_ENTRY_RED_RIGHT");
    if (scouting) b.amount("Scouting Expenses", "-", now.scouting_budget, "GRID_ENTRY_RED_RIGHT");
    // The caption names the year after the season, or the one after that once the league is in
    // state 4 and its free agency filing is no longer pending: for season year 2030 that is 2031,
    // then 2032. Only the caption depends on this; the payroll call takes no year.
    const bool next_year_known = league->league_state == 4 &&
                                 !db->world->has_pending_league_event(EVENT_FREE_AGENCY_FILING, league->league_id);
    const int32_t projected_year = league->season_year + (next_year_known ? 2 : 1);
    b.amount("Projected Payroll " + std::to_string(projected_year), "-", team->get_player_payroll_next_season(),
             "GRID_ENTRY_RED_RIGHT");
    b.grey_line();
    const int64_t extensions = team_money_for_signings(*team, *league, true, capped);
    b.amount(std::string("$ for Extensions") + (capped ? " (Cap)" : ""), "=", extensions, sign_style(extensions));

    // The season's money, or last season's.
    WM_GRID* overview = framed_table(*panel_frame, 2 * (third + gap), 0, w - 1, h - 1, 3, three, rows_in(0, h - 1),
                                     "GRID_BLUE_LINES_FILL_LINES", "TABLE_SCROLLBAR");
    finance_grids[3] = overview;
    const bool last = show_last_year != 0;
    // One reference stands for either season, so the rows below are written once for both views.
    // Where the two need different calls, last is asked again.
    const FINANCIAL_BLOCK& m = last ? team->last_finances : team->finances;
    ROWS o{*overview};
    o.title(last ? "Last Season Overview" : "Current Financial Overview");
    o.amount("PRECEDING YEAR BALANCE", "", m.previous_balance, sign_style(m.previous_balance));
    o.either_way("Revenue Sharing", m.revenue_sharing, "GRID_ENTRY_RIGHT");
    // The season's cash is the preceding balance, the sharing, the cash of the trades and what the owner put
    // in or took out (a loss covered, the money above the league's cash limit kept): the lines add up.
    const int64_t from_owner = int64_t{m.cash} - m.previous_balance - m.revenue_sharing - m.cash_from_trades;
    o.either_way("Cash from Trades", m.cash_from_trades, "GRID_ENTRY_RIGHT");
    o.either_way("Cash from Owner", from_owner, "GRID_ENTRY_RIGHT");
    o.blank();
    o.grey_line();
    o.amount("STARTING BALANCE", "=", m.cash, sign_style(m.cash));
    o.blank();
    o.amount("Gate Revenue", "+", m.gate_revenue, "GRID_ENTRY_RIGHT");
    o.amount("Playoff Revenue", "+", m.playoff_revenue, "GRID_ENTRY_RIGHT");
    o.amount("Media Revenue", "+", m.media_revenue, "GRID_ENTRY_RIGHT");
    o.amount("Merchandising Revenue", "+", m.merchandising_revenue, "GRID_ENTRY_RIGHT");
    o.grey_line();
    o.amount("Revenue Subtotal", "=",
             int64_t{m.gate_revenue} + m.playoff_revenue + m.media_revenue + m.merchandising_revenue,
             "GRID_ENTRY_GREEN_RIGHT");
    o.blank();
    o.amount("Player Expenses", "-", m.player_expenses, "GRID_ENTRY_RIGHT");
    if (coaching || scouting) o.amount("Staff Expenses", "-", m.staff_expenses, "GRID_ENTRY_RIGHT");
    if (scouting) o.amount("Scouting Expenses", "-", m.scouting_budget, "GRID_ENTRY_RIGHT");
    o.grey_line();
    o.amount("Expenses Subtotal", "=", int64_t{m.scouting_budget} + m.staff_expenses + m.player_expenses,
             "GRID_ENTRY_RED_RIGHT");
    o.blank();
    o.grey_line();
    // The balance includes the starting cash, so the profit is the difference: a start of 20 and a
    // balance of 26 show 6 in green. The two seasons are asked from the team by different calls.
    const int64_t balance = last ? team->get_last_season_final_balance() : team->get_current_balance();
    o.amount("Season Profit/Loss", "=", balance - m.cash, sign_style(balance - m.cash));
    o.blank();
    o.grey_line();
    o.amount(last ? "FINAL BALANCE" : "CURRENT BALANCE", "=", balance, sign_style(balance));
    // A projection is shown only for the running season and only while scheduled games are left;
    // after the last game the current balance closes the list.
    if (!last && team->g < games) {
        const int64_t projected = team->get_projected_final_balance();
        o.amount("PROJ. FINAL BALANCE", "=", projected, sign_style(projected));
    }
    auto* toggle = new WM_BUTTON(get_style_set("PANEL_BUTTON_SMALL"), TEAM_EVENT_SHOW_LAST_YEAR, page_handle_callback, 0,
                                 0, 119, 17, last ? "Show Current Year" : "Show Last Year", nullptr, 0, WM_BUTTON_CLICK);
    // Placed at the right end of the overview's title line, but never left of where that column
    // starts: at a width of 900 the button begins at 774 and is 119 wide.
    toggle->move_to(std::max(w - 126, 2 * (third + gap)), 2);
    panel_frame->add_child(toggle, true);
}

// Handles the tab's own controls. The season toggle comes before the rights check because it
// changes only the view; whatever changes the team comes after it.
int32_t TEAM_PAGE::handle_finances_event(WM_SCREEN_OBJECT* object, int32_t event) {
    DATABASE* db = gs_game_database;
    if (db == nullptr) return 0;
    if (event == TEAM_EVENT_SHOW_LAST_YEAR) {
        // Only the flag is flipped here; the refresh rebuilds the tab, which reads it to choose
        // the season and the button's caption.
        show_last_year = show_last_year != 0 ? 0 : 1;
        request_refresh();
        return 0;
    }
    if (!has_rights()) {
        open_message_box(0, "Information", "You are not allowed to control this team.");
        // The rebuilt tab shows the stored values again in place of what was entered.
        request_refresh();
        return 0;
    }
    if (event == TEAM_EVENT_TEAM_FOCUS) {
        auto* box = dynamic_cast<WM_LIST_BOX*>(object);
        // The range check comes before the narrowing to uint8_t, so a list without a valid
        // selection cannot store a stray focus; the old one then stays.
        if (box != nullptr && box->selected_value >= 0 && box->selected_value <= 2)
            team->team_focus = static_cast<uint8_t>(box->selected_value);
        return 0;
    }
    // Every event not handled above is taken as the ticket price. The cast gives null for any
    // other kind of object, and the event is then dropped.
    auto* field = dynamic_cast<WM_TEXT_EDIT*>(object);
    const LEAGUE* league = team->league_id > 0 ? db->get_league(team->league_id) : nullptr;
    if (field == nullptr || league == nullptr) return 0;
    double price = 0.0;
    const READ read = read_money_with_cents(field->get_text(), price);
    // An amount still being typed is passed over in silence; the stored price stays and no box
    // interrupts the typing.
    if (read == READ::INCOMPLETE) return 0;
    // Any other unreadable or refused input is explained in a box, and the stored price is not
    // touched.
    if (read != READ::VALUE) {
        open_message_box(0, "Information",
                         refusal_text("Ticket Price", read, "an amount of money that is not negative, such as $12.50").c_str());
        return 0;
    }
    // The price is capped at ten times the league's average ticket price: with an average of 15,
    // an entry of 200 is stored as 150. No message tells of the cap.
    team->finances.ticket_price = std::min(price, 10.0 * league->rules_average_ticket_price);
    return 0;
}
