// The draft's rules and settings: the rules grid on the left (with the signing settings of a first-year
// player draft and the fixed team budgets of an inaugural draft), the current round's order on the right
// (the commissioner edits it pick by pick), and their events.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "database/database.h"
#include "dialogs/typed_amounts.h"
#include "framework/grid_rows.h"
#include "framework/hyper_text.h"
#include "framework/panel_frame.h"
#include "model/league/draft.h"
#include "model/league/draft_budgets.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "mytools/text_fields.h"
#include "pages/draft/draft_page.h"
#include "pages/draft/draft_page_parts.h"
#include "pages/lists/logo_pictures.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "wm_text_edit.h"

namespace {

// No manager counts as no commissioner. The tab uses this to choose its controls, and
// handle_rules_event asks again before it changes the order.
bool is_commissioner() {
    const HUMAN_MANAGER* manager = draft_manager();
    return manager != nullptr && manager->is_commissioner();
}

// The teams a round's picks go to: the league's teams, for an expansion draft the new ones only; for the
// commissioner's list boxes by name from A to Z, ties by team id.
std::vector<TEAM*> order_teams(const LEAGUE& league, const DRAFT& draft) {
    PTRARRAY list;
    league.get_teams(list);
    std::vector<TEAM*> teams;
    // Empty entries are dropped. The size of the result matters too: the tab takes it as the
    // number of picks in a regular round, so a filter changed here also changes how many picks are
    // listed.
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (TEAM* team = list.get_as<TEAM>(i); team != nullptr && (draft.draft_type != DRAFT_EXPANSION || team->expansion_team != 0))
            teams.push_back(team);
    // Titles are compared byte by byte, so capitals sort before small letters. The team id settles
    // equal titles and keeps the order the same from one drawing to the next.
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) {
        const std::string x = team_title(*a), y = team_title(*b);
        if (x != y) return x < y;
        return a->team_id < b->team_id;
    });
    return teams;
}

// Being on the clock takes precedence over being run by a human, so such a team shows red, not
// blue.
const char* team_button_style(const TEAM& team, bool on_clock) {
    if (on_clock) return "VERDANA_RED_BIG_BUTTON";
    return team.human_team != 0 ? "VERDANA_BLUE_BIG_BUTTON" : "VERDANA_BLACK_BIG_BUTTON";
}

// The leading digits of a text (0 when there are none).
int32_t leading_number(const char* text) {
    int64_t value = 0;
    // Stops at the first character that is no digit: "12abc" gives 12, while "abc", a leading
    // blank or a null text gives 0. The limit is tested before each digit, so the value can't pass
    // 999,999 and fits the return type.
    for (const char* c = text; c != nullptr && std::isdigit(static_cast<unsigned char>(*c)) != 0 && value < 100000; ++c)
        value = value * 10 + (*c - '0');
    return static_cast<int32_t>(value);
}

// Position 0, 0 is provisional, as arrange_bottom_objects places the buttons later. The user data
// has to suit the callback: the event code goes with page_handle_callback, the page itself with
// handle_callback.
WM_BUTTON* action_button(const char* caption, int32_t event, intptr_t user_data, WM_CALLBACK callback, int32_t width) {
    return new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), user_data, callback, 0, 0, width, 20, caption, nullptr,
                         event, WM_BUTTON_CLICK);
}

}  // namespace

// Builds the rules on the left row by row with one running index, then the order of the current
// round on the right. The controls raise the events that handle_rules_event carries out. A
// supplemental round has its own listing and leaves the method early.
void DRAFT_PAGE::create_draft_rules_tab(LEAGUE& league) {
    const bool commissioner = is_commissioner();
    // Copying works on the numbered picks of regular rounds. A supplemental round is kept in a
    // list of its own, so the button is withheld there.
    if (commissioner && draft->in_supplemental_round == 0)
        frame->add_bottom_object(action_button("Use current order for all remaining rounds", DRAFT_EVENT_COPY_ORDER,
                                               DRAFT_EVENT_COPY_ORDER, page_handle_callback, 300));
    // The order can be drawn by lot only until the draft starts, and not in a first-year player
    // draft; the handler tests the same two conditions again.
    if (draft->draft_type != DRAFT_FIRST_YEAR_PLAYER && draft->started == 0)
        frame->add_bottom_object(action_button("Random Draft Order", DRAFT_EVENT_RANDOM_ORDER,
                                               reinterpret_cast<intptr_t>(this), handle_callback, 160));
    frame->add_bottom_object(
        action_button("Continue Draft", DRAFT_EVENT_OPEN_ROOM, DRAFT_EVENT_OPEN_ROOM, page_handle_callback, 160));
    frame->arrange_bottom_objects();

    const int32_t w = frame->get_centre_width();
    const int32_t h = frame->get_centre_height();
    const int32_t gap = get_style_set("PANEL_FRAME_CENTRE").x_spacing;
    const int32_t row_h = profile_row_height();
    // A third of the width, less the gap, plus 50 pixels, but at least 40 pixels are left for the
    // other side. With w 900 and a gap of 10 this gives 340, and the order begins at 350.
    const int32_t rules_w = std::min(w / 3 - gap + 50, w - 40);
    const int16_t two[2] = {1, 1};
    WM_GRID* rules = draft_framed_grid(frame, 0, 0, rules_w, h - 1, row_h, 2, two, get_style_set("GRID_BLUE_FILL_LINES"),
                                     get_style_set("TABLE_SCROLLBAR"));
    const int16_t one[1] = {1};
    int32_t row = 0;
    // The layout applies to the rows filled afterwards, so each switch to one column has to be
    // followed by two_columns before the next rule, which fills two cells. The row passed in has
    // no effect.
    const auto one_column = [&](int32_t r) { rules->set_row_layout(1, one); (void)r; };
    const auto two_columns = [&]() { rules->set_row_layout(2, two); };
    one_column(row);
    put_cell(*rules, 0, row++, draft_label("GRID_TITLE_LEFT", "Draft Rules & Info"));
    two_columns();
    // Both cells go into the same row, and the index moves on with the second one. Code that fills
    // cells directly has to keep to the same pattern.
    const auto rule = [&](const char* label, WM_SCREEN_OBJECT* value) {
        put_cell(*rules, 0, row, draft_label("PANEL_PROFILE_LABEL", label));
        put_cell(*rules, 1, row++, value);
    };
    // A help text over the whole row, as high as its text and the gap asked for.
    const auto help_text = [&](const char* text, int32_t gap) {
        auto* help = new HYPER_TEXT(0, 0, std::max(rules->width - 3, 20), 19, "WHITE");
        // The text is parsed before its height is asked for, since the height depends on how it
        // wraps in the width given above.
        help->parse_tagged_text(text);
        one_column(row);
        const WM_STYLE_SET& cells = rules->cell_style;
        // Text height, gap, spacing and the cell's own gaps add up, with negative gaps counted as
        // 0: a height of 60, a gap of 8, a spacing of 1 and cell gaps of 2 and -1 give 71. The
        // height is set before the cell is filled and reset after it, or the rows that follow
        // would be as tall.
        rules->set_row_height(help->get_text_height() + gap + cells.y_spacing + std::max<int16_t>(cells.cell_top_gap, 0) +
                              std::max<int16_t>(cells.cell_bottom_gap, 0));
        put_cell(*rules, 0, row++, help);
        rules->set_row_height(row_h);
        two_columns();
    };
    const char* const kinds[] = {"First-Year Player Draft", "Inaugural Draft", "Expansion Draft"};
    // The clamp keeps the index inside the three names: -1 shows the first and 5 the last.
    rule("Draft Type", draft_label("GRID_ENTRY_LEFT", kinds[std::clamp(draft->draft_type, 0, 2)]));
    // A started draft, and a first-year player draft at any time, shows its mode as plain text;
    // otherwise it can be chosen from a list.
    if (draft->started != 0 || draft->draft_type == DRAFT_FIRST_YEAR_PLAYER) {
        rule("Draft Mode",
             draft_label("GRID_ENTRY_LEFT", draft->draft_mode == DRAFT_SERPENTINE ? "Serpentine Draft" : "Straight Draft"));
    } else {
        WM_LIST_BOX* box = draft_list_box(rules_w / 2 - 1, row_h - 2, reinterpret_cast<intptr_t>(this), DRAFT_EVENT_MODE,
                                          false);
        box->change_callback = handle_callback;
        box->add_item("Straight Draft", 0, false);
        box->add_item("Serpentine Draft", 1, false);
        // The list shows league.draft, the record that DRAFT_EVENT_MODE writes to. The item value
        // 1 stands for serpentine in both places.
        box->select_value(league.draft.draft_mode == DRAFT_SERPENTINE ? 1 : 0, true);
        rule("Draft Mode", box);
    }
    // The number of rounds can be typed only for an inaugural draft. The handler takes 6 to 999
    // and refuses a number below the current round.
    if (draft->draft_type == DRAFT_INAUGURAL) {
        auto* edit = new WM_TEXT_EDIT(get_style_set("GRID_ENTRY_LEFT"), reinterpret_cast<intptr_t>(this), handle_callback,
                                      0, 0, rules_w / 2 - 4, 5, std::to_string(draft->rounds).c_str(), DRAFT_EVENT_ROUNDS);
        rule("Number of Rounds", edit);
    } else {
        rule("Number of Rounds", draft_label("GRID_ENTRY_LEFT", std::to_string(draft->rounds)));
    }
    rule("Current Round", draft_label("GRID_ENTRY_LEFT", std::to_string(draft->current_round) +
                                                             (draft->in_supplemental_round != 0 ? " (Supplemental)" : "")));
    rule("Current Pick", draft_label("GRID_ENTRY_LEFT", std::to_string(draft->current_pick)));
    rule("Eligible Players", draft_label("GRID_ENTRY_LEFT", std::to_string(draft->pool.get_count())));
    // The reason for a refused entry gets a row of its own for one drawing: handle_rules_event
    // sets it and asks for the redraw that brings it here.
    if (!notice.empty()) {
        one_column(row);
        put_cell(*rules, 0, row++, draft_label("GRID_TITLE_LEFT", notice));
        two_columns();
        notice.clear();
    }
    // Signing bonuses exist only where the league uses financials, so without them the whole
    // section is left out.
    if (draft->draft_type == DRAFT_FIRST_YEAR_PLAYER && league.rules_financials != 0) {
        rules->add_empty_row(row++);
        help_text("Fenwold Baseball now supports more realistic first-year player drafts. If enabled, teams have to negotiate a "
                  "signing bonus and/or a signing bonus with the picked players. The players may choose to refuse to "
                  "sign, entering the draft pool again the following year. Teams will receive a compensation pick for "
                  "players who do not sign prior to the deadline. The deadline is usually 2 months after the draft has "
                  "concluded. If the advanced option is disabled, players will sign for their bonus demand "
                  "automatically when picked. All these rules only apply to players picked in the first 5 rounds.",
                  8);
        auto* box = draft_list_box(rules_w / 2 - 1, row_h - 2, reinterpret_cast<intptr_t>(this),
                                   DRAFT_EVENT_ADVANCED_SIGNINGS, false);
        box->change_callback = handle_callback;
        box->add_item("YES", 1, false);
        box->add_item("No", 0, false);
        box->select_value(league.advanced_draftee_signing != 0 ? 1 : 0, true);
        rule("Advanced Draftee Signings", box);
        // The baseline and the recalculation depend on the advanced option. Changing the option
        // redraws the tab, which makes these rows appear or vanish.
        if (league.advanced_draftee_signing != 0) {
            // The field starts with formatted money, and the handler reads it back with
            // read_money_amount, so the formatted text must remain something that function
            // accepts.
            auto* edit = new WM_TEXT_EDIT(get_style_set("GRID_ENTRY_LEFT"), reinterpret_cast<intptr_t>(this),
                                          handle_callback, 0, 0, rules_w / 2 - 4, 50,
                                          gs_game_database->get_money_string(league.slot_bonus_baseline).c_str(),
                                          DRAFT_EVENT_SLOT_BASELINE);
            put_cell(*rules, 0, row, draft_label("GRID_ENTRY_LEFT", "Slot Bonus Baseline"));
            put_cell(*rules, 1, row++, edit);
            help_text("If you have edited the slot bonus baseline or draft-eligible players, please use the function "
                      "below to recalculate the bonus demands of the players.",
                      0);
            put_cell(*rules, 0, row++,
                     new WM_BUTTON(get_style_set("PANEL_BUTTON_SMALL"), DRAFT_EVENT_RECALCULATE_DEMANDS,
                                   page_handle_callback, 0, 0, 9, 9, "Recalculate Player Demands", nullptr,
                                   DRAFT_EVENT_RECALCULATE_DEMANDS, WM_BUTTON_CLICK));
        }
    }

    if (draft->draft_type == DRAFT_INAUGURAL) {
        rules->add_empty_row(row++);
        help_text("Fenwold Baseball now supports drafts with a fixed team draft budget. Players have a salary demand, and you can "
                  "not draft players whose combined demands exceed the team draft budget. After the draft the team "
                  "financials will be adjusted using the draft budget as the base. Please enable the option below if "
                  "you want to use team draft budgets.",
                  8);
        auto* box = draft_list_box(rules_w / 2 - 1, row_h - 2, reinterpret_cast<intptr_t>(this),
                                   DRAFT_EVENT_FIXED_BUDGET, false);
        box->change_callback = handle_callback;
        box->add_item("YES", 1, false);
        box->add_item("No", 0, false);
        box->select_value(uses_fixed_draft_budgets(league) ? 1 : 0, true);
        rule("Draft with fixed Budget", box);
        // The list holds pointers to the edits of the previous drawing. It is emptied before the
        // new ones are made, even when budgets are off, because the handler finds a team by
        // comparing these pointers.
        budget_edits.clear();
        if (uses_fixed_draft_budgets(league)) {
            // The league's field and the teams' fields are built alike; the event code alone tells
            // the handler which kind was edited.
            const auto money_edit = [&](int32_t amount, int32_t event) {
                return new WM_TEXT_EDIT(get_style_set("GRID_ENTRY_LEFT"), reinterpret_cast<intptr_t>(this),
                                        handle_callback, 0, 0, rules_w / 2 - 4, 20,
                                        gs_game_database->get_money_string(amount).c_str(), event);
            };
            const auto small_button = [](const char* caption, int32_t event) {
                return new WM_BUTTON(get_style_set("PANEL_BUTTON_SMALL"), event, page_handle_callback, 0, 0, 9, 9,
                                     caption, nullptr, event, WM_BUTTON_CLICK);
            };
            // Typing here changes only the league's baseline. The teams keep their own budgets
            // until the button below applies the amount to them.
            rule("Team Draft Budget", money_edit(league.draft_value_baseline, DRAFT_EVENT_LEAGUE_BUDGET));
            put_cell(*rules, 0, row++, small_button("Apply Budget to all Teams", DRAFT_EVENT_APPLY_BUDGET));
            help_text("If you have edited the league financial settings since league creation, please use the "
                      "functions below to adjust demands & budgets. Player demands do NOT adjust to team budget "
                      "settings however.",
                      0);
            put_cell(*rules, 0, row, small_button("Recalculate Player Demands", DRAFT_EVENT_BUDGET_DEMANDS));
            put_cell(*rules, 1, row++, small_button("Recalculate Budgets", DRAFT_EVENT_RECALCULATE_BUDGETS));
            one_column(row);
            put_cell(*rules, 0, row++, draft_label("GRID_ENTRY_LEFT", "You may edit each team's budget below:"));
            two_columns();
            PTRARRAY teams;
            league.get_teams(teams);
            // The team fields share one event code, so each edit is remembered with its team's id.
            // An edit missing from budget_edits would be ignored by the handler.
            for (int32_t i = 0; i < teams.get_count(); ++i) {
                const TEAM* team = teams.get_as<TEAM>(i);
                if (team == nullptr) continue;
                WM_TEXT_EDIT* edit = money_edit(team->draft_budget, DRAFT_EVENT_TEAM_BUDGET);
                budget_edits.emplace_back(edit, team->team_id);
                rule(get_full_name(*team, true).c_str(), edit);
            }
            one_column(row);
            put_cell(*rules, 0, row++,
                     small_button("Adjust Budgets using City Population", DRAFT_EVENT_CITY_BUDGETS));
            two_columns();
        }
    }

    // The current round's order.
    const int32_t x0 = rules_w + gap;
    // Two halves of three cells each: number, team and logo. The left half starts at column 0 and
    // the right one at column 3, the offsets used when the cells are filled.
    const int16_t six[6] = {static_cast<int16_t>(-2 * row_h), 1, static_cast<int16_t>(-2 * row_h),
                            static_cast<int16_t>(-2 * row_h), 1, static_cast<int16_t>(-2 * row_h)};
    WM_GRID* order = draft_framed_grid(frame, x0, 0, w - 1, h - 1, row_h, 1, one,
                                     get_style_set(commissioner ? "GRID_BLUE_FILL_LINES" : "GRID_WHITE_FILL_LINES"),
                                     get_style_set("TABLE_SCROLLBAR"));
    const std::string title = std::string(draft->in_supplemental_round != 0 ? "Draft Order in Supplemental Round "
                                                                            : "Draft Order in Round ") +
                              std::to_string(draft->current_round);
    put_cell(*order, 0, 0, draft_label("GRID_TITLE_LEFT", title));
    // The grid begins with one column for the title; from here on rows have six columns and nearly
    // double height, such as 39 pixels for a row height of 20.
    order->set_row_layout(6, six);
    order->set_row_height(2 * row_h - 1);
    const std::vector<TEAM*> teams = order_teams(league, *draft);
    const int32_t on_clock = draft->get_team_on_the_clock();
    // A long club name is written smaller in its button, never cut.
    const auto fit_team_buttons = [&] {
        // Runs over the finished grid, so it must be called after the last cell is filled, on both
        // ways out. The cast picks out the buttons and passes over labels, list boxes, logos and
        // empty cells.
        for (int32_t r = 0; r < order->get_row_count(); ++r)
            if (const WM_GRID_ROW* row = order->get_row(r))
                for (WM_SCREEN_OBJECT* placed : row->cells)
                    if (auto* button = dynamic_cast<WM_BUTTON*>(placed))
                        fit_font_to_box(*button, button->caption_room(), button->height);
    };
    // Fills one half of a row for a regular pick. The commissioner gets a list box to change the
    // team, others a link button to it. The team is used without a test, so the caller has to make
    // sure it exists.
    const auto cell = [&](int32_t grid_row, int32_t column, int32_t number, TEAM* team, int32_t pick_number) {
        put_cell(*order, column, grid_row, draft_label("PANEL_PROFILE_LABEL", std::to_string(number) + ") "));
        if (commissioner && pick_number > 0) {
            WM_LIST_BOX* box = draft_list_box(120, row_h - 2, reinterpret_cast<intptr_t>(this), 0, true);
            box->change_user_data = DRAFT_EVENT_ORDER_PICK;
            // The pick's number travels with the list box and comes back as the value of
            // DRAFT_EVENT_ORDER_PICK, where it finds the pick in the current round.
            box->change_value = pick_number;
            // The items carry team ids, not positions in the list, so the sorting can change
            // without affecting what the handler stores.
            for (TEAM* t : teams) box->add_item(team_title(*t).c_str(), t->team_id, false);
            box->select_value(team->team_id, true);
            put_cell(*order, column + 1, grid_row, box);
        } else {
            put_cell(*order, column + 1, grid_row,
                     team_link_button(team_button_style(*team, team->team_id == on_clock), *team, team_title(*team)));
        }
        // The logo scaled into a 150 by 150 picture, which the cell shrinks to its size.
        put_cell(*order, column + 2, grid_row, make_team_logo_picture(*team, 0, 0, 150, 150));
    };
    int32_t grid_row = 1;
    if (draft->in_supplemental_round != 0) {
        const int32_t n = draft->supplemental_picks.get_count();
        // Rounded up, so that an odd count puts the extra pick on the left: five picks make three
        // rows, with 1, 2 and 3 on the left and 4 and 5 on the right. Entry 6 is past the end and
        // leaves its cells empty.
        const int32_t rows = (n + 1) / 2;
        for (int32_t r = 0; r < rows; ++r) {
            for (int32_t side = 0; side < 2; ++side) {
                const int32_t entry = side == 0 ? r + 1 : rows + r + 1;
                // Entries are numbered from 1 for display, while get_supplemental_pick counts from
                // 0.
                const DRAFT_SUPPLEMENTAL_PICK* pick = entry <= n ? draft->get_supplemental_pick(entry - 1) : nullptr;
                TEAM* team = pick != nullptr ? gs_game_database->get_team(pick->team_id) : nullptr;
                if (team == nullptr) continue;
                put_cell(*order, side * 3, grid_row, draft_label("PANEL_PROFILE_LABEL", std::to_string(entry) + ") "));
                // The highlight compares the pick's number, not the team, because one team may
                // hold several supplemental picks and only the current one is to be red. The
                // commissioner gets plain links here too.
                put_cell(*order, side * 3 + 1, grid_row,
                         team_link_button(team_button_style(*team, entry == draft->supplemental_pick), *team,
                                          team_title(*team)));
                put_cell(*order, side * 3 + 2, grid_row, make_team_logo_picture(*team, 0, 0, 150, 150));
            }
            ++grid_row;
        }
        fit_team_buttons();
        return;
    }
    // A round has one pick per listed team. With 30 teams there are 15 rows, the first with picks
    // 1 and 16 and the last with 15 and 30.
    const int32_t t = static_cast<int32_t>(teams.size());
    const int32_t rows = (t + 1) / 2;
    for (int32_t r = 0; r < rows; ++r) {
        const DRAFT_PICK* left = draft->find_pick(r + 1, draft->current_round);
        TEAM* left_team = left != nullptr ? gs_game_database->get_team(left->team_id) : nullptr;
        // The row index moves on only after a row is drawn, so a skipped one leaves no blank line
        // in the grid.
        if (left_team == nullptr) continue;
        cell(grid_row, 0, r + 1, left_team, r + 1);
        const DRAFT_PICK* right = draft->find_pick(rows + r + 1, draft->current_round);
        if (TEAM* right_team = right != nullptr ? gs_game_database->get_team(right->team_id) : nullptr)
            cell(grid_row, 3, rows + r + 1, right_team, rows + r + 1);
        ++grid_row;
    }
    fit_team_buttons();
}

// Applies a change made on the rules tab. Cases that break end in a redraw, which rebuilds the
// controls from the stored values. Cases that return leave the screen alone, as a typed number or
// amount does once it is accepted. The result is 0 on every path.
int32_t DRAFT_PAGE::handle_rules_event(int32_t event, WM_SCREEN_OBJECT* object, intptr_t value) {
    if (draft == nullptr || gs_game_database == nullptr) return 0;
    LEAGUE* league = gs_game_database->get_league(league_id);
    if (league == nullptr) return 0;
    // The current round's order is the commissioner's: only he is offered its list boxes and the copy button.
    if ((event == DRAFT_EVENT_ORDER_PICK || event == DRAFT_EVENT_COPY_ORDER) && !is_commissioner()) return 0;
    switch (event) {
    case DRAFT_EVENT_ROUNDS: {
        // The event must come from a text field; with another object, or none, nothing is changed.
        // The other cases that read a control test it in the same way.
        auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object);
        if (edit == nullptr) return 0;
        const int32_t rounds = leading_number(edit->get_text());
        // A number outside 6 to 999 is ignored and the typed text stays.
        if (rounds < 6 || rounds > 999) return 0;
        // Rounds already reached can't be removed: in round 8 the number 7 is refused with a
        // notice, while 8 is accepted and makes the current round the last.
        if (rounds < draft->current_round) {
            notice = "The number of rounds cannot be below the current round (" + std::to_string(draft->current_round) + ").";
            request_refresh();
            return 0;
        }
        draft->rounds = static_cast<int16_t>(rounds);
        return 0;
    }
    case DRAFT_EVENT_MODE:
        // Only the mode is stored; the picks are not reordered in this case. A value other than 1
        // means straight.
        if (auto* box = dynamic_cast<WM_LIST_BOX*>(object))
            league->draft.draft_mode = box->selected_value == 1 ? DRAFT_SERPENTINE : DRAFT_STRAIGHT;
        break;
    case DRAFT_EVENT_RANDOM_ORDER:
        // The conditions for offering the button are tested again, because the draft may have
        // started since the tab was drawn.
        if (draft->draft_type != DRAFT_FIRST_YEAR_PLAYER && draft->started == 0) draft->make_random_draft_order();
        break;
    case DRAFT_EVENT_ORDER_PICK:
        // The value is the pick's number and the selected item the new team's id. Just this one
        // pick changes; the other picks of both teams stay as they are.
        if (auto* box = dynamic_cast<WM_LIST_BOX*>(object))
            if (DRAFT_PICK* pick = draft->find_pick(static_cast<int32_t>(value), draft->current_round))
                pick->team_id = static_cast<int32_t>(box->selected_value);
        break;
    case DRAFT_EVENT_COPY_ORDER:
        for (int32_t i = 0; i < draft->pick_order.get_count(); ++i) {
            DRAFT_PICK* pick = draft->get_pick(i);
            // The current round is the pattern and earlier rounds are past, so only later rounds
            // are changed.
            if (pick == nullptr || pick->round <= draft->current_round) continue;
            // Picks are matched by their number within the round: with round 3 current, pick 5 of
            // round 4 and of each later round goes to the team that has pick 5 in round 3. A pick
            // without a counterpart keeps its team.
            if (const DRAFT_PICK* current = draft->find_pick(pick->pick, draft->current_round)) pick->team_id = current->team_id;
        }
        open_message_box(30000011, "Information", "Operation complete! The remaining draft rounds have been adjusted.");
        break;
    case DRAFT_EVENT_ADVANCED_SIGNINGS:
        if (auto* box = dynamic_cast<WM_LIST_BOX*>(object)) {
            league->advanced_draftee_signing = box->selected_value == 1 ? 1 : 0;
            // Switching the option on sets the demands at once, so that the players have them when
            // the tab is redrawn. Switching it off doesn't touch them here.
            if (league->advanced_draftee_signing != 0) league->set_draft_bonus_demands();
        }
        break;
    case DRAFT_EVENT_SLOT_BASELINE: {
        auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object);
        if (edit == nullptr) return 0;
        int32_t amount = 0;
        // A text that can't be read leaves the stored baseline alone, and the redraw replaces what
        // was typed with the old amount.
        if (!read_money_amount(edit->get_text(), amount)) {
            notice = "The slot bonus baseline is not an amount of money.";
            request_refresh();
            return 0;
        }
        // The players' demands aren't recalculated here; that is left to the button below the
        // field.
        league->slot_bonus_baseline = amount;
        show_stored_money(*edit, *gs_game_database, amount);
        return 0;
    }
    case DRAFT_EVENT_RECALCULATE_DEMANDS: league->set_draft_bonus_demands(); break;
    case DRAFT_EVENT_FIXED_BUDGET:
        if (auto* box = dynamic_cast<WM_LIST_BOX*>(object)) {
            // The choice is stored first, and uses_fixed_draft_budgets is then asked about the
            // league as it now stands. Its answer, not the list's value, decides whether demands
            // and budgets are set or the demands cleared.
            league->inaugural_draft_keep_contracts = box->selected_value == 1 ? 1 : 0;
            if (uses_fixed_draft_budgets(*league)) {
                league->set_draft_pool_demands();
                league->set_team_draft_budgets();
            } else {
                clear_inaugural_draft_demands(*league);
            }
        }
        break;
    // Demands and budgets are recalculated by separate buttons, so that budgets edited by hand
    // survive new demands.
    case DRAFT_EVENT_BUDGET_DEMANDS:
        league->set_draft_pool_demands();
        open_message_box(0, "Information", "Operation complete!");
        break;
    case DRAFT_EVENT_RECALCULATE_BUDGETS:
        league->set_team_draft_budgets();
        open_message_box(0, "Information", "Operation complete!");
        break;
    // The redraw after this case rebuilds the team fields, which then show the budgets as stored.
    case DRAFT_EVENT_APPLY_BUDGET: apply_team_draft_budget(*league); break;
    case DRAFT_EVENT_CITY_BUDGETS:
        adjust_draft_budgets_by_city_population(*league);
        open_message_box(0, "Information", "Operation complete!");
        break;
    case DRAFT_EVENT_LEAGUE_BUDGET:
    case DRAFT_EVENT_TEAM_BUDGET: {
        auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object);
        if (edit == nullptr) return 0;
        TEAM* team = nullptr;
        if (event == DRAFT_EVENT_TEAM_BUDGET) {
            // The team is found by the identity of its field. An unknown field has to stop here,
            // because further down a null team means the league's baseline, which would then be
            // overwritten by a team's amount.
            for (const auto& [budget_edit, id] : budget_edits)
                if (budget_edit == edit) team = gs_game_database->get_team(id);
            if (team == nullptr) return 0;
        }
        const std::string text = edit->get_text();
        int32_t amount = 0;
        // The amount is stored only after it has been read successfully, so a mistyped budget
        // changes nothing and is quoted in the notice.
        if (!read_money_amount(text.c_str(), amount)) {
            notice = "\"" + text + "\" is not an amount of money.";
            request_refresh();
            return 0;
        }
        (team != nullptr ? team->draft_budget : league->draft_value_baseline) = amount;
        show_stored_money(*edit, *gs_game_database, amount);
        return 0;
    }
    // An event that isn't handled here changes nothing and causes no redraw.
    default: return 0;
    }
    request_refresh();
    return 0;
}
