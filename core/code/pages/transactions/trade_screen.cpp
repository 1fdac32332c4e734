// The trade screen ("Initiate Trade"): the partner's league and team, both sides' offered players, cash
// and draft picks, the organisation lists to drag from, the summary or the finder, and the action buttons.
#include <algorithm>
#include <cstring>
#include <string>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/grid_rows.h"
#include "framework/hyper_text.h"
#include "framework/local_user.h"
#include "model/contracts/trade.h"
#include "model/league/draft.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/number_texts.h"
#include "pages/transactions/trade_grades.h"
#include "pages/transactions/transactions_page.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_text_edit.h"
#include "zirk/engine_messages.h"

namespace {

// Builds the trade screen from the stored trade. The build finds the trade, stops with a message
// if trading is refused, empties the slots of departed players, then draws the two sides, the
// organisation lists, the buttons and the middle column. The middle column comes last because it
// switches on or off the buttons and cash fields made before it. It shows the trade's summary or,
// with the finder open, the players who would make the deal work. The steps share the page's trade
// pointer and partner id and the local user's chosen league.
WM_SCRIPT* label(const char* style, const std::string& text) {
    return new WM_SCRIPT(get_style_set(style), 0, 0, 9, 9, text.c_str());
}

// The code tells the page's handler which box was used, so each box on the tab needs a code of its
// own.
WM_LIST_BOX* list_box(int32_t code) {
    return new WM_LIST_BOX(get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                           get_style_set("DIALOG_LIST_BOX_READOUT"),
                           &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), 0, 0, 159, 17,
                           page_handle_callback, code, 0);
}

std::string team_title(const TEAM& team) { return get_full_name(team, true).c_str(); }

// Decides whether a league appears in the partner box. The user's own league is recognised by its
// address and needs no rule for trades with other leagues; when own is null, such leagues drop out
// altogether. A deadline other than 0 shuts a league out unless its waiver period is longer than
// 0.
bool allows_partner_league(const LEAGUE& league, const LEAGUE* own) {
    if (league.deleted != 0 || league.rules_trading == 0) return false;
    if (league.rules_trades_other_leagues == 0 && &league != own) return false;
    return league.trading_deadline == 0 || league.rules_waiver_period_length > 0;
}

// The league's first-year player draft is held today and still open.
bool draft_day(const LEAGUE& league) {
    // Without a world the answer is false, which leaves the draft pick boxes available.
    const WORLD* world = gs_game_database->world;
    return world != nullptr && world->is_league_event_today(false, league.league_id, EVENT_FIRST_YEAR_DRAFT);
}

}  // namespace

void LEAGUE_TRANSACTIONS_PAGE::build_trade_tab() {
    DATABASE& db = *gs_game_database;
    LOCAL_USER& user = local_user();
    HUMAN_MANAGER* manager = gs_game_database->current_human_manager;
    TEAM* user_team = manager != nullptr ? lookups().team(manager->team_id) : nullptr;
    LEAGUE* user_league = user_team != nullptr ? lookups().league(user_team->league_id) : nullptr;
    // Looked up anew in each build, so that a pointer from an earlier one is not used after its
    // trade has gone.
    trade = nullptr;
    if (user_team != nullptr) {
        // A trade opened by its id goes first, and the partner and league choices are made to
        // follow it. If the id names no trade, the open trade with the chosen partner is taken
        // below.
        if (trade_id != 0) {
            trade = db.get_trade(trade_id);
            if (trade != nullptr) {
                trade_partner_team_id = trade->team_ids[1];
                if (const TEAM* partner = lookups().team(trade_partner_team_id))
                    user.trade_league_id = partner->league_id;
            }
        }
        if (trade == nullptr) trade = db.get_open_trade(user_team->team_id, trade_partner_team_id);
        // With no league chosen yet, the boxes take over the partner of the trade that was found;
        // a league the user has already chosen is left alone.
        if (trade != nullptr && user.trade_league_id == 0) {
            trade_partner_team_id = trade->team_ids[1];
            if (const TEAM* partner = lookups().team(trade_partner_team_id))
                user.trade_league_id = partner->league_id;
        }
    }
    const int32_t pitch = std::max(get_skin_constant("PROFILE_PANEL_ROW_HEIGHT"), 10);
    const int32_t width = std::max(panel_frame->get_centre_width(), 60);
    const int32_t height = std::max(panel_frame->get_centre_height(), 60);
    // The upper half of the panel in whole rows, at least 4: a height of 610 at a pitch of 20
    // gives 15 rows, so the sides are 300 high.
    const int32_t rows = std::max(height / 2 / pitch, 4);
    // The guards: the first that holds is the tab's only content.
    const char* refusal = trading_refusal(true);
    if (refusal != nullptr) {
        // The trade may have been found already; it is dropped so that the page holds none while
        // the refusal is shown.
        trade = nullptr;
        show_message(refusal, rows * pitch);
        return;
    }
    // The side slots of players who left their side's organisation (or no longer exist) are emptied.
    if (trade != nullptr) {
        for (int32_t side = 0; side < 2; ++side)
            for (int32_t& id : trade->player_ids[side]) {
                if (id == 0) continue;
                const PLAYER* p = lookups().player(id);
                // The id is a reference, so the slot of the stored trade itself is emptied. This
                // comes before the drawing so that the side's rows and the summary both go by the
                // players who are left.
                if (p == nullptr || p->organization_id != trade->team_ids[side]) id = 0;
            }
    }
    // The user's club exists here, because trading_refusal() returns a text when there is none.
    add_scouting_menu(*user_team);
    const int32_t gap = std::max(get_skin_constant("MIDDLE_AREA_PANEL_X_GAP"), 2);
    const int32_t column = std::max(width / 3 - gap, 40);
    // Stays null without a trade; the right side then shows the league and team boxes but no
    // offer.
    TEAM* partner = trade != nullptr ? lookups().team(trade->team_ids[1]) : nullptr;
    build_trade_side(0, user_team, user_team, user_league, rows, column);
    build_trade_side(1, partner, user_team, user_league, rows, column);
    // The organisation lists in the lower half.
    static SMALL_LIST_STATE list_states[2];
    const int32_t lower = rows * pitch + std::max(get_skin_constant("MIDDLE_AREA_PANEL_Y_GAP"), 2);
    const int32_t half = (width - gap) / 2;
    TEAM* side_teams[2] = {user_team, partner};
    for (int32_t side = 0; side < 2; ++side) {
        // A side without a club gets no list, and neither side does when fewer than 60 pixels are
        // left below the offers.
        if (side_teams[side] == nullptr || lower + 60 > height) continue;
        // The kind of list is kept in the local user's record, with 0 for not chosen yet, which
        // becomes 1. It is written back after the panel has been made, so the record holds the
        // kind the state ends up with.
        list_states[side].list_kind = user.trade_list_kinds[side] != 0 ? user.trade_list_kinds[side] : 1;
        // With a width of 804 and a gap of 4 each half is 400 wide; the lists run from 0 to 399
        // and from 404 to 803.
        const int32_t left = side == 0 ? 0 : gap + half;
        organisation_lists[side] = new SMALL_PLAYER_LIST_PANEL(left, lower, left + half - 1, height - 1,
                                                               side_teams[side], &list_states[side], 0);
        panel_frame->add_child(organisation_lists[side], true);
        user.trade_list_kinds[side] = list_states[side].list_kind;
    }
    // The bottom bar.
    for (int32_t side = 0; side < 2 && trade != nullptr; ++side) {
        const TEAM* team = side_teams[side];
        if (team == nullptr) continue;
        const std::string caption = std::string(get_full_name(*team, false).c_str()) + " Report";
        panel_frame->add_bottom_object(
            new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), TX_EVENT_TEAM_REPORT, page_handle_callback, 0,
                          0, 139, 19, caption.c_str(), nullptr, team->team_id, WM_BUTTON_CLICK));
    }
    // Makes a button of the bottom bar and returns it, so that the three whose state depends on
    // the summary can be kept in members.
    const auto action = [&](const char* caption, int32_t code) {
        auto* button = new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), code, page_handle_callback, 0, 0,
                                     119, 19, caption, nullptr, 0, WM_BUTTON_CLICK);
        panel_frame->add_bottom_object(button);
        return button;
    };
    action("Clear Offer", TX_EVENT_CLEAR);
    force_button = action("Force Trade", TX_EVENT_FORCE);
    complete_button = action("Complete Trade", TX_EVENT_COMPLETE);
    submit_button = action("Submit Offer", TX_EVENT_SUBMIT);
    // Disabled until the summary has been worked out. With the finder open the middle column
    // returns before it enables them, so they stay off.
    force_button->set_enabled(false);
    complete_button->set_enabled(false);
    submit_button->set_enabled(false);
    // Must follow the two sides and the bottom bar: it uses the cash fields and the three buttons
    // they have set.
    build_trade_summary_column(column + gap, column, rows * pitch);
}

// Gives the first reason against trading, or null. The flag moves the commissioner test to the
// front or the end: an online manager with neither a club nor commissioner rights reads "You are
// not the commish!" with true, and that he manages no team with false. Both tabs rely on a null
// result meaning that the user's club exists, so that test must stay.
const char* LEAGUE_TRANSACTIONS_PAGE::trading_refusal(bool commissioner_first) const {
    DATABASE& db = *gs_game_database;
    const HUMAN_MANAGER* manager = db.current_human_manager;
    const TEAM* user_team = manager != nullptr ? lookups().team(manager->team_id) : nullptr;
    const LEAGUE* user_league = user_team != nullptr ? lookups().league(user_team->league_id) : nullptr;
    const bool online = db.world != nullptr && db.world->online_league_mode != 0;
    const bool commissioner = manager != nullptr && manager->is_commissioner();
    if (commissioner_first && online && !commissioner) return "You are not the commish!";
    if (user_team == nullptr || (user_league != nullptr && user_league->rules_trading == 0))
        return "You do not manage a team or your league does not allow trading!";
    // A deadline other than 0 refuses the trade only together with a waiver period of 0; the
    // partner box filters leagues by the same two fields.
    if (user_league != nullptr && user_league->trading_deadline != 0 &&
        user_league->rules_waiver_period_length == 0)
        return "The trading deadline has passed!";
    if (!commissioner_first && online && !commissioner) return "You are not the commish!";
    return nullptr;
}

void LEAGUE_TRANSACTIONS_PAGE::add_scouting_menu(const TEAM& user_team) {
    DATABASE& db = *gs_game_database;
    if (db.world == nullptr || db.world->scouting_system_enabled == 0) return;
    const int32_t scout = DATABASE::current_scout_id;
    // Ids below 1 are not looked up. The caption then reads "ZSB", as it does when the id no
    // longer names a coach.
    const COACH* coach = scout >= 1 ? lookups().coach(scout) : nullptr;
    const std::string caption = std::string("Ratings Scouted by: ") +
                                (coach != nullptr ? coach->get_full_name(false).c_str() : "ZSB");
    auto* menu = new WM_MENU(0, 0, 219, 20, get_style_set("PANEL_ACTION_BUTTON"), caption.c_str(),
                             WM_PLACE_BELOW, get_style_set("PANEL_MENU_POPUP"),
                             &get_style_set("PANEL_MENU_ITEM"), &get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                             &get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr);
    if (menu == nullptr) fatal_error_exit("TABLE::create_scouting_menu - unable to create filter menu");
    // The value -1 is the scout id for which the grade cells show "-" while the scouting system is
    // on.
    menu->add_item("ZSB", -1, page_handle_callback, TX_EVENT_RATING_SCOUT, false);
    const int32_t director = user_team.get_scouting_director();
    // The second item appears only when the club has a director and his id still names a coach.
    if (const COACH* d = director > 0 ? lookups().coach(director) : nullptr) {
        const std::string item = std::string(d->get_full_name(false).c_str()) + " (Scouting Director)";
        menu->add_item(item.c_str(), director, page_handle_callback, TX_EVENT_RATING_SCOUT, true);
    }
    menu->place_popup();
    // Static, so that the image lookup gets its hint back at the next build.
    static int32_t arrow_hint = -1;
    menu->set_image(get_skin_image("MENU_ARROW_DOWN", &arrow_hint));
    panel_frame->add_title_object(menu);
}

void LEAGUE_TRANSACTIONS_PAGE::build_trade_side(int32_t side, TEAM* team, TEAM* user_team,
                                                const LEAGUE* user_league, int32_t rows,
                                                int32_t column_width) {
    DATABASE& db = *gs_game_database;
    LOCAL_USER& user = local_user();
    const int32_t pitch = std::max(get_skin_constant("PROFILE_PANEL_ROW_HEIGHT"), 10);
    const int32_t gap = std::max(get_skin_constant("MIDDLE_AREA_PANEL_X_GAP"), 2);
    // Side 0 is the left column and side 1 the right; the one between them is left for the
    // summary. Columns of 260 with a gap of 4 start at 0, 264 and 528.
    const int32_t left = side == 0 ? 0 : 2 * (column_width + gap);
    // The drop area lies under the grid, so that the grid's buttons keep their clicks.
    trade_side_areas[side] =
        new WM_SCRIPT(get_style_set("BLANK"), left, 0, left + column_width - 1, rows * pitch, " ");
    panel_frame->add_child(trade_side_areas[side], true);
    WM_GRID* grid = add_framed_grid_with_rows(panel_frame, left, 0, left + column_width - 1, rows * pitch, 1,
                                              nullptr, rows, get_style_set("GRID_BLUE_LINES_FILL_LINES"),
                                              get_style_set("TABLE_SCROLLBAR"));
    panel_frame->add_child(grid, true);
    side_grids[side] = grid;
    int32_t row = 0;
    // The partner boxes are drawn before the return for a missing trade; otherwise there would be
    // no way to choose the club that a first trade needs.
    if (side == 1) {
        grid->add_label_row(row++, "Select the second Team", get_style_set("GRID_TITLE_LEFT"));
        WM_LIST_BOX* leagues = list_box(TX_EVENT_PARTNER_LEAGUE);
        leagues->add_item("No League Selected", 0, false);
        if (db.world != nullptr)
            for (int32_t i = 0; i < db.world->leagues.get_count(); ++i) {
                const auto* league = db.world->leagues.get_as<LEAGUE>(i);
                if (league == nullptr || !allows_partner_league(*league, user_league)) continue;
                const std::string item = std::string(league->name.c_str()) + " (" +
                                         get_league_level_string(league->league_level, false).c_str() + ")";
                leagues->add_item(item.c_str(), league->league_id, false);
            }
        // Selected after the items are in, since the league to be shown has to be among them.
        leagues->select_value(user.trade_league_id, true);
        grid->set_row_layout(1, nullptr);
        put_grid_cell(*grid, 0, row++, leagues);
        WM_LIST_BOX* teams = list_box(TX_EVENT_PARTNER_TEAM);
        teams->add_item("No Team Selected", 0, false);
        if (LEAGUE* league = lookups().league(user.trade_league_id)) {
            PTRARRAY list{0, 0};
            league->get_teams(list);
            std::vector<TEAM*> sorted;
            for (int32_t i = 0; i < list.get_count(); ++i) {
                auto* t = list.get_as<TEAM>(i);
                // Clubs with a parent club are left out, as is the user's own, which could
                // otherwise be picked as its own partner.
                if (t != nullptr && t->parent_team_id == 0 && t != user_team) sorted.push_back(t);
            }
            std::stable_sort(sorted.begin(), sorted.end(), [](const TEAM* a, const TEAM* b) {
                const int c = std::strcmp(a->name.c_str(), b->name.c_str());
                // Clubs of the same name are ordered by id, so their places do not depend on the
                // league's list.
                return c != 0 ? c < 0 : a->team_id < b->team_id;
            });
            for (const TEAM* t : sorted) teams->add_item(team_title(*t).c_str(), t->team_id, false);
        }
        teams->select_value(trade_partner_team_id, true);
        put_grid_cell(*grid, 0, row++, teams);
    }
    if (team != nullptr) {
        grid->add_label_row(row++, (team_title(*team) + " Offered Players").c_str(),
                            get_style_set("GRID_TITLE_LEFT"));
    } else {
        grid->add_label_row(row++, "Please Select a Team!", get_style_set("GRID_TITLE_LEFT"));
    }
    if (side == 0 && trade == nullptr)
        grid->add_label_row(row++, "Please Select a second Team", get_style_set("PANEL_PROFILE_LABEL"));
    // Everything below reads the trade, so a side without one ends after its headings.
    if (trade == nullptr) return;
    static const int16_t weights[] = {1, 4, 2};
    int32_t shown = 0;
    for (int32_t slot = 0; slot < TRADE_PLAYER_SLOTS; ++slot) {
        const int32_t id = trade->player_ids[side][slot];
        const PLAYER* p = id > 0 ? lookups().player(id) : nullptr;
        if (p == nullptr) continue;
        grid->set_row_layout(3, weights);
        // The number is that of the slot, not of the row: with the first and third slots filled
        // the rows read 1 and 3.
        put_grid_cell(*grid, 0, row, label("PANEL_PROFILE_LABEL", std::to_string(slot + 1)));
        const std::string name = std::string(trade_position_abbreviation(p->position, p->role)) + " " +
                                 p->get_full_name(false).c_str();
        auto* button =
            new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), GLOBAL_OPEN_PLAYER, global_handle_callback, 0,
                          0, 9, 9, name.c_str(), nullptr, p->id, WM_BUTTON_CLICK);
        button->right_click_callback = global_handle_callback;
        button->right_click_user_data = GLOBAL_PLAYER_ACTIONS;
        button->right_click_value = p->id;
        put_grid_cell(*grid, 1, row, button);
        // The button carries the player's id and not his slot, which holds good even if the slots
        // change before the click.
        put_grid_cell(*grid, 2, row,
            new WM_BUTTON(get_style_set("PANEL_BUTTON_SMALL"), TX_EVENT_REMOVE, page_handle_callback, 0, 0, 9,
                          9, "Remove", nullptr, p->id, WM_BUTTON_CLICK));
        ++row;
        ++shown;
    }
    grid->set_row_layout(1, nullptr);
    // Padded to three rows, so that the cash and pick rows keep their place with up to three
    // players: one player is followed by two empty rows, five by none. The row after the loop is
    // the spacing before the next block.
    for (; shown < 3; ++shown) grid->add_empty_row(row++);
    grid->add_empty_row(row++);
    const LEAGUE* trade_league = lookups().league(user.trade_league_id);
    // Cash needs the financial rules switched on in both leagues; a single league with them is not
    // enough.
    if (trade_league != nullptr && user_league != nullptr && trade_league->rules_financials != 0 &&
        user_league->rules_financials != 0) {
        grid->add_label_row(row++, "Add Cash (Please hit 'Enter' when finished)",
                            get_style_set("PANEL_PROFILE_LABEL"));
        // The side is added to the event code, which is how the handler tells the two fields
        // apart.
        auto* field = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), TX_EVENT_CASH_FIRST + side,
                                       page_handle_callback, 0, 0, 90, 50,
                                       db.get_money_string(trade->cash[side]).c_str(), 0);
        field->notify_changes = 0;
        // Kept so that the middle column can lock the field if the summary does not allow cash.
        cash_fields[side] = field;
        put_grid_cell(*grid, 0, row++, field);
    }
    // Picks are offered within one league only, since both sides' rounds are read from the user's
    // league's draft. The two pointers are compared, so both must come from the same league
    // records.
    if (trade_league != nullptr && trade_league == user_league &&
        user_league->rules_draft_pick_trading != 0 && user_league->rules_amateur_draft != 0 &&
        !draft_day(*user_league) && team != nullptr) {
        grid->add_label_row(row++, "Add Draft Picks", get_style_set("PANEL_PROFILE_LABEL"));
        const DRAFT& draft = user_league->amateur_draft;
        // A negative number of rounds counts as 0 and leaves just "No Pick Selected".
        const int32_t rounds = std::max<int32_t>(draft.rounds, 0);
        for (int32_t slot = 0; slot < TRADE_DRAFT_PICK_SLOTS; ++slot) {
            // The box's slot is added to the side's first code, so the two code ranges must lie at
            // least TRADE_DRAFT_PICK_SLOTS apart.
            WM_LIST_BOX* picks = list_box((side == 0 ? TX_EVENT_FIRST_PICK : TX_EVENT_SECOND_PICK) + slot);
            picks->add_item("No Pick Selected", 0, false);
            const int32_t chosen = trade->draft_pick_rounds[side][slot];
            for (int32_t round = 1; round <= rounds; ++round) {
                const int32_t used =
                    static_cast<int32_t>(std::count(std::begin(trade->draft_pick_rounds[side]),
                                                    std::end(trade->draft_pick_rounds[side]), round));
                // A round is offered while the club has a pick in it that this side's boxes have
                // not used. With one second-round pick chosen in the first box, 1 - 1 = 0 hides
                // round 2 from the other boxes; with two such picks, 2 - 1 = 1 keeps it. The box
                // that holds the round still lists it, or its own choice could not be selected
                // below.
                if (draft.count_team_picks_in_round(team->team_id, round) - used < 1 && chosen != round)
                    continue;
                const std::string item = std::string(get_ordinal_string(round).c_str()) + " Round Draft Pick";
                picks->add_item(item.c_str(), round, false);
            }
            picks->select_value(chosen, true);
            put_grid_cell(*grid, 0, row++, picks);
        }
    }
}

void LEAGUE_TRANSACTIONS_PAGE::build_trade_summary_column(int32_t left, int32_t width, int32_t height) {
    const HUMAN_MANAGER* manager = gs_game_database->current_human_manager;
    auto* back = new WM_SCRIPT(get_style_set("BOX_STATS"), left, 0, left + width - 1, height, "");
    panel_frame->add_child(back, true);
    auto* box = new WM_SCRIPT(get_style_set("BOX_STATS"), left, 0, left + width - 1, height, "");
    panel_frame->add_child(box, true);
    box->add_child(new WM_SCRIPT(get_style_set("DEFAULT"), 0, 2, width - 1, 20, "Trade Summary"), true);
    // The finder needs a trade to work on; build_trade_finder() dereferences it on the strength of
    // this test.
    const bool finder = trade != nullptr && trade_finder_open != 0;
    // Worked out in finder mode too, with the mode passed along, though its text is not drawn
    // there.
    summary = build_trade_summary(trade, manager != nullptr && manager->is_commissioner(), finder);
    if (finder) {
        build_trade_finder(*box);
        return;
    }
    force_button->set_enabled(summary.force_enabled);
    complete_button->set_enabled(summary.complete_enabled);
    submit_button->set_enabled(summary.submit_enabled);
    // This loop switches fields off and never on. A null entry belongs to a side without a cash
    // row.
    for (WM_TEXT_EDIT* field : cash_fields)
        if (field != nullptr && !summary.cash_enabled) field->set_enabled(false);
    int32_t top = 22;
    if (summary.make_work_shown) {
        make_work_button = new WM_BUTTON(get_style_set("PANEL_BUTTON_SMALL"), TX_EVENT_MAKE_WORK,
                                         page_handle_callback, 16, 24, std::max(width - 17, 40), 42,
                                         "Make this work now!", nullptr, 0, WM_BUTTON_CLICK);
        make_work_button->set_enabled(summary.make_work_enabled);
        box->add_child(make_work_button, true);
        // Moves the text below the button, which ends at 42.
        top = 44;
    }
    const int32_t right = std::max(width - 2, 20);
    const int32_t bottom = std::max(height - 1, top + 20);
    auto* text = new HYPER_TEXT(1, top, right, bottom, "BLACK");
    text->parse_tagged_text(summary.text.c_str());
    // Taller than its room: in a scrolling grid.
    const int32_t text_height = text->get_text_height();
    if (text_height > bottom - top) {
        auto* grid = new WM_GRID(1, top, right, bottom, 0, 1, nullptr, get_style_set("BLANK"),
                                 get_style_set("HTML_SCROLLBAR"), nullptr, 0);
        // Inside the grid the text's position counts from its cell, so the offset it had in the
        // box is taken off. The row is then made as tall as the text, which lets the grid scroll
        // through it.
        text->move_to(0, 0);
        grid->set_row_height(text_height);
        grid->set_cell(0, 0, text);
        box->add_child(grid, true);
    } else {
        box->add_child(text, true);
    }
}

namespace {
// Goes into the column weights as a negative number, which stands for a fixed width instead of a
// share.
constexpr int16_t FINDER_ADD_WIDTH = 34;
// The empty column between the age and the grades.
constexpr int16_t FINDER_GAP_WIDTH = 8;
}  // namespace

void LEAGUE_TRANSACTIONS_PAGE::build_trade_finder(WM_SCRIPT& box) {
    const int32_t width = box.width;
    const int32_t height = box.height;
    box.add_child(
        new WM_BUTTON(get_style_set("PANEL_BUTTON_SMALL"), TX_EVENT_NEVER_MIND, page_handle_callback, 16, 24,
                      std::max(width - 17, 40), 42, "Never mind!", nullptr, 0, WM_BUTTON_CLICK),
        true);
    const bool grades = trade_rows_show_grades();
    // The "Add" buttons keep their width whether the list scrolls or not (a share of the width left by the
    // scroll bar cut their caption).
    static const int16_t with_grades[] = {3, 1, 1, -FINDER_GAP_WIDTH, 2, 2, -FINDER_ADD_WIDTH};
    static const int16_t without[] = {3, 1, 1, -FINDER_GAP_WIDTH, -FINDER_ADD_WIDTH};
    // Must agree with the lengths of the two weight lists, 7 and 5, because the grid gets the list
    // as a bare pointer.
    const int32_t columns = grades ? 7 : 5;
    const int16_t* weights = grades ? with_grades : without;
    finder_grid =
        new WM_GRID(get_style_set("GRID_BLANK"), 4, 44, std::max(width - 3, 20), std::max(height - 3, 60),
                    columns, weights, std::max((height - 46) / 20, 1), get_style_set("TABLE_SCROLLBAR"));
    box.add_child(finder_grid, true);
    finder_ids = find_trade_makers(*trade, 20);
    if (finder_ids.empty()) {
        // A single column, so that the message runs across the grid instead of sitting in the
        // narrow first column.
        finder_grid->set_row_layout(1, nullptr);
        finder_grid->add_label_row(0, "You have no player who makes this deal work!",
                                   get_style_set("VERDANA_BLACK"));
        return;
    }
    finder_grid->set_row_layout(1, nullptr);
    finder_grid->add_label_row(
        0, "Any of these players makes the deal work now:", get_style_set("VERDANA_BLACK"));
    finder_grid->set_row_layout(columns, weights);
    const char* header[] = {"Player", "Pos", "Age", "", "Overall", "Potential", ""};
    // Without grades column 4 holds the "Add" buttons, while its caption in the list is "Overall";
    // captions from column 4 on are therefore blanked.
    for (int32_t c = 0; c < columns; ++c)
        put_grid_cell(*finder_grid, c, 1, label("VERDANA_BLACK_BOLD_SMALL", grades || c < 4 ? header[c] : ""));
    const int32_t league_id = trade_grade_league_id();
    // Rows 0 and 1 hold the message and the captions. The counter moves on only for a player who
    // is drawn, so an id that names nobody leaves no gap.
    int32_t row = 2;
    for (const int32_t id : finder_ids) {
        PLAYER* p = lookups().player(id);
        if (p == nullptr) continue;
        finder_grid->set_row_layout(columns, weights);
        auto* name = new WM_BUTTON(get_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON"), GLOBAL_OPEN_PLAYER,
                                   global_handle_callback, 0, 0, 9, 9, p->get_short_name(true).c_str(),
                                   nullptr, p->id, WM_BUTTON_CLICK);
        put_grid_cell(*finder_grid, 0, row, name);
        put_grid_cell(*finder_grid, 1, row, label("VERDANA_BLACK", trade_position_abbreviation(p->position, p->role)));
        put_grid_cell(*finder_grid, 2, row, label("VERDANA_BLACK", std::to_string(p->age)));
        put_grid_cell(*finder_grid, 3, row, label("VERDANA_BLACK", ""));
        // "Add" stands in the last column of either layout: 4 without grades, 6 with them.
        int32_t add_column = 4;
        if (grades) {
            put_grid_cell(*finder_grid, 4, row, make_trade_grade_cell(*p, league_id, true));
            put_grid_cell(*finder_grid, 5, row, make_trade_grade_cell(*p, league_id, false));
            add_column = 6;
        }
        put_grid_cell(*finder_grid, add_column, row,
            new WM_BUTTON(get_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON"), TX_EVENT_FINDER_ADD,
                          page_handle_callback, 0, 0, 9, 9, "Add", nullptr, p->id, WM_BUTTON_CLICK));
        ++row;
    }
}
