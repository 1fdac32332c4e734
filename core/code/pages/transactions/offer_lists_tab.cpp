// The user's pending contract offers to players (with "Withdraw") and the league's pending trades (with
// "Delete").
#include <algorithm>
#include <cmath>
#include <string>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/grid_rows.h"
#include "model/contracts/contract_offer.h"
#include "model/contracts/offer_list.h"
#include "model/contracts/trade.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/coach_services.h"
#include "model/staff/human_manager.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/enum_person_texts.h"
#include "mytools/number_texts.h"
#include "pages/transactions/transactions_page.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"

namespace {

// The player or coach named by the last "Withdraw", read back by the question's "OK".
int32_t withdraw_target_id = 0;

// Wraps a text in a script of the "GRID_ENTRY" style for one grid cell. The 9 by 9 box is a
// placeholder size shared by the cell objects built in this file.
WM_SCRIPT* entry(const std::string& text) {
    return new WM_SCRIPT(get_style_set("GRID_ENTRY"), 0, 0, 9, 9, text.c_str());
}

// Builds the grid that fills the centre of the panel and adds it to the frame, so callers only put
// cells into it. The lower limits keep the size usable when the frame is tiny or the skin constant
// is missing or zero.
WM_GRID* full_grid(PANEL_FRAME& frame, int32_t columns, const int16_t* weights) {
    // The minimum of 10 also keeps the division for the row count below from dividing by zero. A
    // height of 400 with a pitch of 18 gives 22 rows, and a height smaller than the pitch still
    // gives one.
    const int32_t pitch = std::max(get_skin_constant("PROFILE_PANEL_ROW_HEIGHT"), 10);
    const int32_t width = std::max(frame.get_centre_width(), 20);
    const int32_t height = std::max(frame.get_centre_height(), 40);
    WM_GRID* grid = add_framed_grid_with_rows(&frame, 0, 0, width - 1, height - 1, columns, weights,
                                              std::max(height / pitch, 1), get_style_set("GRID_BLUE_STATS"),
                                              get_style_set("TABLE_SCROLLBAR"));
    frame.add_child(grid, true);
    return grid;
}

// Fills row 0 with the titles, which is why the tabs start their data at row 1. The texts must
// hold at least as many entries as there are columns, since each column indexes them directly.
// Columns below left_count take the "GRID_TITLE_LEFT" style, the rest "GRID_TITLE".
void headings(WM_GRID& grid, int32_t columns, const int16_t* weights, const std::vector<const char*>& texts,
              int32_t left_count) {
    grid.set_row_layout(columns, weights);
    for (int32_t c = 0; c < columns; ++c)
        put_grid_cell(grid, c, 0,
            new WM_SCRIPT(get_style_set(c < left_count ? "GRID_TITLE_LEFT" : "GRID_TITLE"), 0, 0, 9, 9,
                          texts[c]));
}

// Both clicks go through global_handle_callback: the command travels as the callback's user data
// and the id as its value. A right command of 0 leaves the button without a right click, as the
// team names in the trades tab do.
WM_BUTTON* name_button(const std::string& text, int32_t left, int32_t right, int32_t id) {
    auto* button = new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), left, global_handle_callback, 0, 0, 9, 9,
                                 text.c_str(), nullptr, id, WM_BUTTON_CLICK);
    // The right button gives the second command (the person's action menu) with the same id.
    if (right != 0) {
        button->right_click_callback = global_handle_callback;
        button->right_click_user_data = right;
        button->right_click_value = id;
    }
    return button;
}

std::string position_abbreviation(const PLAYER& p) { return trade_position_abbreviation(p.position, p.role); }

// Goes through c_str() because the database's string type differs from the std::string used for
// cell texts here.
std::string money(int32_t amount) { return gs_game_database->get_money_string(amount).c_str(); }

}  // namespace

// What a pending offer's player said, for the offers tab.
std::string player_offer_reaction(const CONTRACT_OFFER& offer, const PLAYER& player) {
    // The order of the checks matters. An unanswered offer reads "Pending" whatever its code
    // holds, and the player's best offer reads "Favors Offer" before its answer code is looked at.
    if (offer.is_answered == 0) return "Pending";
    if (offer.offer_id == player.club().contract_offers.best_contract_offer_id) return "Favors Offer";
    switch (offer.answer_code) {
        case 1:
            return "Liked Offer but better offer was received";
        case 2:
            // Years that are not negative leave only the money as the complaint. With negative
            // years the gap decides: answer_years -1 and answer_gap -1 ask for both, answer_years
            // -1 and answer_gap 0 only for more years.
            if (offer.answer_years >= 0) return "Wants more $$";
            return offer.answer_gap < 0 ? "Wants more $$ and more years" : "Wants more years";
        case 3:
            return "Wants no minor league deal";
        case 5:
            return "Does not like league";
        case 6:
            return "Wants winning team";
        case 7:
            return "Wants no-trade clause";
        default:
            return "";
    }
}

// What one side of a pending trade gives: "P J.Smith, SS A.Jones, 2nd rd pick, $500,000".
std::string pending_trade_side_text(const TRADE& trade, int32_t side) {
    std::string text;
    // Puts the separator before an item only when something is already there, so the text has no
    // leading or trailing comma whichever kinds of item are missing. A side that gives nothing
    // yields an empty string.
    const auto add = [&text](const std::string& item) {
        if (!text.empty()) text += ", ";
        text += item;
    };
    // Ids of zero or less are unused slots and are passed over; an id the database cannot resolve
    // is dropped without a trace in the text.
    for (int32_t id : trade.player_ids[side]) {
        if (id <= 0) continue;
        if (const PLAYER* p = gs_game_database->get_player(id))
            add(position_abbreviation(*p) + " " + p->get_short_name(false).c_str());
    }
    for (int32_t round : trade.draft_pick_rounds[side])
        if (round > 0) add(std::string(get_ordinal_string(round).c_str()) + " rd pick");
    if (trade.cash[side] > 0) add(money(trade.cash[side]));
    return text;
}

// Shows at most one row per active player, for the offer the user's team has open with him. Major
// league offers fill seven columns and minor league ones five, so the layout is chosen again for
// each row before its cells are put in.
void LEAGUE_TRANSACTIONS_PAGE::build_player_offers_tab() {
    DATABASE& db = *gs_game_database;
    const HUMAN_MANAGER* manager = db.current_human_manager;
    const int32_t team_id = manager != nullptr ? manager->team_id : 0;
    static const int16_t weights[] = {2, 1, 1, 1, 1, 3, 1};
    // Both weight sets add up to 10. The third minor league column has weight 3, the same as the
    // average, years and total columns together, so the reaction and the button keep their share
    // of the width in either layout.
    static const int16_t minor_weights[] = {2, 1, 3, 3, 1};
    WM_GRID* grid = full_grid(*panel_frame, 7, weights);
    headings(*grid, 7, weights, {"Player", "Date", "Average Salary", "Years", "Total Value", "Reaction", ""},
             2);
    // Row 0 holds the headings. The counter moves only when a player's row is complete, so a value
    // still at 1 after the loop means that nothing was listed.
    int32_t row = 1;
    for (int32_t i = 0; i < db.active_players.get_count(); ++i) {
        auto* player = db.active_players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        const PTRARRAY& offers = player->club().contract_offers.offers;
        const CONTRACT_OFFER* offer = nullptr;
        // Walks from the end so that the last matching offer in the list wins, and stops at the
        // first hit. Answer code 8 is the mark that a confirmed withdrawal sets in
        // handle_offer_event, so withdrawn offers drop out of the tab although they remain in the
        // player's list.
        for (int32_t k = offers.get_count() - 1; k >= 0 && offer == nullptr; --k) {
            const auto* o = offers.get_as<CONTRACT_OFFER>(k);
            if (o != nullptr && o->contract_team_id == team_id && o->is_submitted != 0 && o->answer_code != 8)
                offer = o;
        }
        if (offer == nullptr) continue;
        const bool major = offer->is_major != 0;
        grid->set_row_layout(major ? 7 : 5, major ? weights : minor_weights);
        put_grid_cell(*grid, 0, row,
            name_button(position_abbreviation(*player) + " " + player->get_full_name(false).c_str(),
                        GLOBAL_OPEN_PLAYER, GLOBAL_PLAYER_ACTIONS, player->id));
        put_grid_cell(*grid, 1, row, entry(format_date_string(offer->offer_date, 2).c_str()));
        // The reaction sits in column 3 of the minor layout and column 5 of the major one; the
        // button follows in the next column, 4 or 6.
        int32_t reaction_column = 3;
        if (major) {
            const int32_t total = offer->get_total_salary();
            // At least one year is used for the division, while the years column prints the stored
            // value. The average is rounded, not cut off: a total of 2,000,000 over 3 years shows
            // 666,667.
            const int32_t years = std::max<int32_t>(offer->years, 1);
            put_grid_cell(*grid, 2, row,
                entry(money(static_cast<int32_t>(std::lround(static_cast<double>(total) / years)))));
            put_grid_cell(*grid, 3, row, entry(std::to_string(offer->years)));
            put_grid_cell(*grid, 4, row, entry(money(total)));
            reaction_column = 5;
        } else {
            put_grid_cell(*grid, 2, row, entry("Minor League Contract"));
        }
        put_grid_cell(*grid, reaction_column, row, entry(player_offer_reaction(*offer, *player)));
        // The button carries the player's id, not the offer's; the handler finds the team's offers
        // again from that id.
        put_grid_cell(*grid, reaction_column + 1, row,
            new WM_BUTTON(get_style_set("PANEL_BUTTON_SMALL"), TX_EVENT_WITHDRAW, page_handle_callback, 0, 0,
                          9, 9, "Withdraw", nullptr, player->id, WM_BUTTON_CLICK));
        ++row;
    }
    if (row == 1) {
        grid->set_row_layout(1, nullptr);
        put_grid_cell(*grid, 0, row, entry("No offers found!"));
    }
}

// Unlike the players' tab, this one gives each offer of the user's team its own row, so a coach
// with two such offers appears twice.
void LEAGUE_TRANSACTIONS_PAGE::build_personnel_offers_tab() {
    DATABASE& db = *gs_game_database;
    const HUMAN_MANAGER* manager = db.current_human_manager;
    const int32_t team_id = manager != nullptr ? manager->team_id : 0;
    static const int16_t weights[] = {2, 1, 2, 1, 1, 1, 3, 1};
    WM_GRID* grid = full_grid(*panel_frame, 8, weights);
    headings(*grid, 8, weights,
             {"Person", "Date", "Job", "Avg. Salary", "Years", "Total Value", "Reaction", " "}, 2);
    // Without a world the league counts as offline. Online leagues get no "Withdraw" buttons in
    // this tab.
    const bool online = db.world != nullptr && db.world->online_league_mode != 0;
    COACH_SERVICES services(db);
    int32_t row = 1;
    for (int32_t i = 0; i < db.coaches.get_count(); ++i) {
        auto* coach = db.coaches.get_as<COACH>(i);
        if (coach == nullptr) continue;
        const COACH_CONTRACT* favoured = nullptr;
        bool looked = false;
        for (int32_t k = 0; k < coach->contract_offers.get_count(); ++k) {
            const auto* offer = coach->contract_offers.get_as<COACH_CONTRACT>(k);
            if (offer == nullptr || offer->organization_id != team_id) continue;
            // The best offer is worked out only for coaches who have an offer from this team, and
            // once per coach. The separate flag is needed because a null result is a valid answer
            // and would otherwise cause the search to be repeated.
            if (!looked) {
                favoured = coach->get_best_offer(false, services);
                looked = true;
            }
            grid->set_row_layout(8, weights);
            // A coach without a job (a free agent's occupation 0 reads "All") is named without a code.
            const bool has_job = coach->occupation >= 1 && coach->occupation <= 9;
            const std::string code = has_job ? std::string(get_coach_role_string(coach->occupation, false).c_str()) + " " : "";
            put_grid_cell(*grid, 0, row,
                name_button(code + coach->get_full_name(false).c_str(), GLOBAL_OPEN_COACH, GLOBAL_COACH_ACTIONS,
                            coach->id));
            put_grid_cell(*grid, 1, row, entry(format_date_string(offer->date, 2).c_str()));
            put_grid_cell(*grid, 2, row, entry(get_staff_position_string(offer->job).c_str()));
            put_grid_cell(*grid, 3, row, entry(money(offer->salary)));
            put_grid_cell(*grid, 4, row, entry(std::to_string(offer->years)));
            // The salary is taken as the same for each year, so 500,000 over 3 years shows a total
            // of 1,500,000.
            put_grid_cell(*grid, 5, row, entry(money(offer->salary * offer->years)));
            // The tests run from top to bottom: no answer yet comes first, then a comparison by
            // address with the best offer, and only then the status. A status other than 0 or -1
            // reads as broken off.
            const char* reaction = offer->answered == 0  ? "Pending"
                                   : offer == favoured   ? "Favors Offer"
                                   : offer->status == 0  ? "Liked Offer but better offer was received"
                                   : offer->status == -1 ? "Wants more $$."
                                                         : "Broke off negotiations";
            put_grid_cell(*grid, 6, row, entry(reaction));
            if (!online)
                put_grid_cell(*grid, 7, row,
                    new WM_BUTTON(get_style_set("PANEL_BUTTON_SMALL"), TX_EVENT_WITHDRAW_COACH,
                                  page_handle_callback, 0, 0, 9, 9, "Withdraw", nullptr, coach->id,
                                  WM_BUTTON_CLICK));
            ++row;
        }
    }
    if (row == 1) {
        grid->set_row_layout(1, nullptr);
        put_grid_cell(*grid, 0, row, entry("No offers found!"));
    }
}

// Lists trades of the whole league, not just those of the user's team. Each row has a team button
// and the text of what that team gives, for both sides.
void LEAGUE_TRANSACTIONS_PAGE::build_pending_trades_tab() {
    DATABASE& db = *gs_game_database;
    const HUMAN_MANAGER* manager = db.current_human_manager;
    static const int16_t weights[] = {1, 3, 1, 3, 1};
    WM_GRID* grid = full_grid(*panel_frame, 5, weights);
    headings(*grid, 5, weights, {"Team #1", "Offers", "Team #2", "Offers", ""}, 2);
    const bool online = db.world != nullptr && db.world->online_league_mode != 0;
    // Offline anyone may delete; online only the commissioner. The delete event in
    // handle_offer_event applies the same rule, so a change here belongs there too.
    const bool may_delete = (manager != nullptr && manager->is_commissioner()) || !online;
    int32_t row = 1;
    for (int32_t i = 0; i < db.trades.get_count(); ++i) {
        const TRADE* t = trade_in_list(db.trades, i);
        if (t == nullptr || t->closed != 0) continue;
        // Three states count as pending: sent and unanswered, accepted but held by waivers, and
        // accepted without having been sent. A trade that was sent, answered and not accepted
        // matches none of them and is left out, as are closed trades.
        const bool waiting = t->sent != 0 && t->answered == 0;
        const bool waivers =
            t->sent != 0 && t->answered != 0 && t->accepted != 0 && t->waiting_for_waivers != 0;
        const bool proposed = t->sent == 0 && t->accepted != 0;
        if (!waiting && !waivers && !proposed) continue;
        grid->set_row_layout(5, weights);
        for (int32_t side = 0; side < 2; ++side) {
            // Side 0 fills columns 0 and 1, side 1 columns 2 and 3, which leaves column 4 for the
            // button.
            put_grid_cell(*grid, side * 2, row,
                name_button(db.get_team_name(t->team_ids[side], false).c_str(), GLOBAL_OPEN_TEAM, 0,
                            t->team_ids[side]));
            put_grid_cell(*grid, side * 2 + 1, row, entry(pending_trade_side_text(*t, side)));
        }
        if (may_delete)
            put_grid_cell(*grid, 4, row,
                new WM_BUTTON(get_style_set("PANEL_BUTTON_SMALL"), TX_EVENT_DELETE_TRADE,
                              page_handle_callback, 0, 0, 9, 9, "Delete", nullptr, t->trade_id,
                              WM_BUTTON_CLICK));
        ++row;
    }
    if (row == 1) {
        grid->set_row_layout(1, nullptr);
        put_grid_cell(*grid, 0, row, entry("No trades found!"));
    }
}

// Handles the buttons of the three tabs. A withdrawal takes two events: the first stores the id
// and opens the question, the second does the work once the user agrees. Codes it does not know
// return 0 and change nothing.
int32_t LEAGUE_TRANSACTIONS_PAGE::handle_offer_event(int32_t code, int32_t value) {
    DATABASE& db = *gs_game_database;
    const HUMAN_MANAGER* manager = db.current_human_manager;
    switch (code) {
        case TX_EVENT_DELETE_TRADE: {
            const bool online = db.world != nullptr && db.world->online_league_mode != 0;
            if (online && (manager == nullptr || !manager->is_commissioner())) return 0;
            // The trade stays in the database and is only marked closed, which is enough for the
            // tab to skip it after the refresh. An id that is not found changes no trade.
            if (TRADE* t = db.get_trade(value)) t->closed = 1;
            request_refresh();
            return 0;
        }
        case TX_EVENT_WITHDRAW:
            // Players and coaches share this variable, so the confirming event's code decides
            // which of the two the id is looked up as.
            withdraw_target_id = value;
            open_question_box(-1, 0, TX_EVENT_WITHDRAW_CONFIRMED, "Question",
                              "Are you sure you want to revoke your offer? The player will be upset!");
            return 0;
        case TX_EVENT_WITHDRAW_CONFIRMED: {
            // The id comes from the stored target, not from this event's value. With no player or
            // no team the data stays as it is, but the page is still refreshed.
            PLAYER* player = db.get_player(withdraw_target_id);
            const int32_t team_id = manager != nullptr ? manager->team_id : 0;
            if (player != nullptr && team_id != 0) {
                PLAYER_OFFER_LIST& list = player->club().contract_offers;
                for (int32_t k = 0; k < list.offers.get_count(); ++k) {
                    auto* offer = list.offers.get_as<CONTRACT_OFFER>(k);
                    if (offer == nullptr || offer->contract_team_id != team_id || offer->is_submitted == 0)
                        continue;
                    // The offer is kept and marked as answered with code 8, the value the offers
                    // tab filters out. All submitted offers of the team to this player are treated
                    // this way, not only the one that was shown.
                    offer->answer_code = 8;
                    offer->is_answered = 1;
                    if (db.world != nullptr) offer->offer_date = db.world->current_date;
                    // Clears the reference to the best offer, so that a withdrawn offer does not
                    // go on counting as the player's favourite.
                    if (list.best_contract_offer_id == offer->offer_id) list.best_contract_offer_id = 0;
                }
                player->team_changed = 1;
            }
            request_refresh();
            return 4;
        }
        case TX_EVENT_WITHDRAW_COACH:
            withdraw_target_id = value;
            open_question_box(-1, 0, TX_EVENT_WITHDRAW_COACH_CONFIRMED, "Question",
                              "Are you sure you want to revoke your offer? The person will be upset!");
            return 0;
        case TX_EVENT_WITHDRAW_COACH_CONFIRMED: {
            COACH* coach = db.get_coach(withdraw_target_id);
            const int32_t team_id = manager != nullptr ? manager->team_id : 0;
            if (coach != nullptr && team_id != 0) {
                // Runs backwards because offers are removed during the loop: taking out index 2
                // leaves indexes 1 and 0, which are still to be visited, where they were. All
                // offers of the team to this coach go, and the pointer must not be used after the
                // removal.
                for (int32_t k = coach->contract_offers.get_count() - 1; k >= 0; --k) {
                    auto* offer = coach->contract_offers.get_as<COACH_CONTRACT>(k);
                    if (offer == nullptr || offer->organization_id != team_id) continue;
                    coach->contract_offers.remove_at(k);  // the list owns and destroys its offers
                }
                coach->team_changed = 1;
            }
            request_refresh();
            return 4;
        }
        default:
            return 0;
    }
}
