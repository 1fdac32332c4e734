// The draft lists of online leagues: the pool above, the user's list of one round below (four slots a row,
// "And"/"Or" between neighbours), the round menu, "Hide unavailable players" and the Action menu.
#include <algorithm>
#include <string>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/grid_rows.h"
#include "model/league/draft.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_position_texts.h"
#include "pages/lists/small_player_list.h"
#include "pages/lists/player_list_panel.h"
#include "pages/transactions/transactions_page.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "zirk/engine_messages.h"

// Declared here because the buttons of filled slots take it as their drag callback.
int32_t roster_drag_and_drop_callback(WM_BUTTON* button, WM_SCREEN_OBJECT* under, int32_t x, int32_t y,
                                      int32_t event, intptr_t player_id, intptr_t kind);

namespace {

// At four slots a row, a list opens with at least 40 slots.
constexpr int32_t FIRST_ROWS = 10;
constexpr int32_t RULE5_DRAFT_LISTS = 10;  // a rule 5 draft keeps ten lists whatever its rounds
// Caps a list at 400 slots, for building rows as well as for marking listed players.
constexpr int32_t LAST_ROW = 100;

// Null without a database, a current manager or a team found for that manager, so callers test the
// result before using it.
TEAM* user_team() {
    const HUMAN_MANAGER* manager =
        gs_game_database != nullptr ? gs_game_database->current_human_manager : nullptr;
    return manager != nullptr ? lookups().team(manager->team_id) : nullptr;
}

}  // namespace

// Leaves exactly one of draft and rule5_draft set. Both are cleared first, because the methods
// that read them test rule5_draft before draft and a leftover pointer would select the wrong pool.
void LEAGUE_TRANSACTIONS_PAGE::choose_pool_draft(LEAGUE& league, bool collect) {
    draft = nullptr;
    rule5_draft = nullptr;
    const WORLD* world = gs_game_database != nullptr ? gs_game_database->world : nullptr;
    if (world != nullptr && world->is_league_event_today(false, league.league_id, EVENT_RULE_5_DRAFT)) {
        rule5_draft = &league.rule5_draft;
        // The pool is gathered on request or when it is empty; otherwise the one already collected
        // is kept.
        if (collect || rule5_draft->pool.get_count() == 0) rule5_draft->collect_pool();
        return;
    }
    // The condition is the whole "or": an inaugural draft or a coming expansion draft uses
    // league.draft, anything else the amateur draft.
    draft = league.start_fantasy_draft != 0 || league.next_draft_type == DRAFT_EXPANSION ? &league.draft
                                                                                        : &league.amateur_draft;
    if (collect || draft->pool.get_count() == 0) draft->collect_draft_pool();
}

// Returns a reference to the chosen draft's own pool, not a copy. The static empty array gives
// callers something valid to refer to when no draft is chosen.
const PTRARRAY& LEAGUE_TRANSACTIONS_PAGE::pool_of_chosen_draft() const {
    static const PTRARRAY none{0, 0};
    if (rule5_draft != nullptr) return rule5_draft->pool;
    return draft != nullptr ? draft->pool : none;
}

// A draft whose rounds are still 0 counts as having one, so the round menu has an entry; the
// result is 0 only when no draft is chosen.
int32_t LEAGUE_TRANSACTIONS_PAGE::draft_list_count() const {
    if (rule5_draft != nullptr) return RULE5_DRAFT_LISTS;
    return draft != nullptr ? std::max<int32_t>(draft->rounds, 1) : 0;
}

// Works in order: choose the draft, fill player_list and the marks, build the pool panel, then the
// slots of the current round, and last the round menu, check box and Action menu. It also records
// the slot widgets that drop_on_draft_list later looks up.
void LEAGUE_TRANSACTIONS_PAGE::build_draft_list_tab(TEAM& team, LEAGUE& league) {
    choose_pool_draft(league, false);
    const PTRARRAY& pool = pool_of_chosen_draft();
    // The pool above, without the players marked unavailable when they are hidden.
    // Hiding the unavailable players also clears the pool's green marks; the players on the round's list
    // are marked again, so the pool shows them green.
    player_list.remove_all();
    for (int32_t i = 0; i < pool.get_count(); ++i) {
        auto* p = pool.get_as<PLAYER>(i);
        if (p == nullptr) continue;
        // Comes before the skip below, so a player who is left out of the pool loses the mark too.
        if (hide_unavailable != 0) p->lineup_mark = 0;
        if (hide_unavailable != 0 && p->unavailable_for_draft_lists != 0) continue;
        player_list.add(p);
    }
    // Runs after the pool loop, which would otherwise wipe these marks. Only entries of the
    // current round with a rank from 1 to 400 count, the slots the grid can show.
    for (int32_t i = 0; i < team.draft_lists.get_count(); ++i) {
        const auto* entry = team.draft_lists.get_as<DRAFT_LIST>(i);
        if (entry == nullptr || entry->list_number != draft_list_round || entry->rank < 1 || entry->rank > 4 * LAST_ROW)
            continue;
        if (PLAYER* listed = lookups().player(entry->player_id)) listed->lineup_mark = 1;
    }
    // The minimums keep the sizes below usable in a very small panel: with a height of 80 the pool
    // gets 36 and the slots start at 40.
    const int32_t width = std::max(panel_frame->get_centre_width(), 60);
    const int32_t height = std::max(panel_frame->get_centre_height(), 80);
    // Takes player_list, which therefore has to be filled by now. The draft layout is used for the
    // amateur draft alone; the other drafts get the general one.
    player_list_panel = new PLAYER_LIST_PANEL(player_list, width - 1, std::max(height / 2 - 4, 10),
                                              draft == &league.amateur_draft ? PLAYER_LIST_DRAFT : PLAYER_LIST_ALL, 0,
                                              panel_frame, 0, 0);
    panel_frame->add_child(player_list_panel, true);
    // The list of the round below.
    std::fill(std::begin(draft_slot_buttons), std::end(draft_slot_buttons), nullptr);
    // Both arrays are emptied before the slots are built, since each slot fills only one of them.
    // A pointer left from an earlier build could make a drop land on the wrong slot.
    std::fill(std::begin(draft_slot_labels), std::end(draft_slot_labels), nullptr);
    // The minimum of 10 also keeps the division in the row count below from dividing by zero.
    const int32_t pitch = std::max(get_skin_constant("PROFILE_PANEL_ROW_HEIGHT"), 10);
    // Three columns per slot (number, player, "And"/"Or"), repeated four times, so the slot in
    // column c starts at grid column 3 * c.
    static const int16_t weights[] = {-25, 1, -60, -25, 1, -60, -25, 1, -60, -25, 1, -60};
    draft_list_grid = add_framed_grid_with_rows(
        panel_frame, 0, height / 2, width - 1, height - 1, 12, weights, std::max((height / 2) / pitch, 1),
        get_style_set("GRID_BLUE_LINES_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    panel_frame->add_child(draft_list_grid, true);
    WM_GRID& grid = *draft_list_grid;
    // The title row is a single column; each slot row switches back to the twelve columns.
    grid.set_row_layout(1, nullptr);
    // Tests in the same order as choose_pool_draft, so the title names the draft whose pool is
    // shown.
    const char* kind = rule5_draft != nullptr                 ? " Rule 5 Draft List"
                       : league.start_fantasy_draft != 0          ? " Inaugural Draft List"
                       : league.next_draft_type == DRAFT_EXPANSION ? " Expansion Draft List"
                                                                  : " First-Year Player Draft List";
    grid.add_label_row(0, (std::string(get_full_name(team, true).c_str()) + kind).c_str(),
                       get_style_set("GRID_TITLE_LEFT"));
    const int32_t round = draft_list_round;
    // Lives outside both loops, so an "Or" in the last slot of a row still colours the first
    // player of the next. Empty slots leave it alone, which carries it across gaps.
    bool previous_or = false;
    // Grows while the loop runs. At row 10 the list is asked for entries from rank 40 on; if there
    // are some, this becomes 12 and the loop goes on, then asks again at row 12, until LAST_ROW.
    int32_t rows = FIRST_ROWS;
    int32_t row = 1;
    for (; row <= rows && row <= LAST_ROW; ++row) {
        grid.set_row_layout(12, weights);
        for (int32_t column = 0; column < 4; ++column) {
            // Slots count from 1 and equal the rank of their entry: row 3, column 2 is 4 * 2 + 2 +
            // 1 = 11.
            const int32_t slot = 4 * (row - 1) + column + 1;
            put_grid_cell(grid, 3 * column, row,
                new WM_SCRIPT(get_style_set("GRID_ENTRY_LEFT"), 0, 0, 9, 9, std::to_string(slot).c_str()));
            DRAFT_LIST* entry = team.find_draft_list_entry(round, slot);
            // An entry whose player cannot be found is shown as an empty slot.
            PLAYER* player = entry != nullptr ? lookups().player(entry->player_id) : nullptr;
            auto* link = new WM_LIST_BOX(
                get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                get_style_set("DIALOG_LIST_BOX_READOUT"), &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), 0,
                0, 59, 17, page_handle_callback, TX_EVENT_DRAFT_LIST_LINK, 0);
            link->add_item("And", 0, false);
            link->add_item("Or", 1, false);
            link->select_value(entry != nullptr ? entry->flag : 0, true);
            // All the link boxes send the same event code, so the slot travels in the box;
            // handle_draft_list_event uses it to find the entry to change.
            link->change_value = slot;
            if (player != nullptr) {
                // Cyan while the entry or the filled slot before it is an "Or".
                const bool cyan = entry->flag != 0 || previous_or;
                // Updated after cyan is worked out, because cyan needs the value from the slot
                // before. With an "Or" in slot 1 and "And" in slots 2 and 3, slots 1 and 2 are
                // cyan and slot 3 is red.
                previous_or = entry->flag != 0;
                const std::string caption =
                    std::string(get_position_string(player->position, false, false).c_str()) + " " +
                    player->get_full_name(false).c_str();
                auto* button =
                    new WM_BUTTON(get_style_set(cyan ? "GRID_ENTRY_BUTTON_CYAN" : "GRID_ENTRY_BUTTON_RED"),
                                  GLOBAL_OPEN_PLAYER, global_handle_callback, 0, 0, 9, 9, caption.c_str(),
                                  nullptr, player->id, WM_BUTTON_CLICK);
                button->right_click_callback = global_handle_callback;
                button->right_click_user_data = GLOBAL_PLAYER_ACTIONS;
                button->right_click_value = player->id;
                // The slot goes along as the source of the drag. It is at least 1, which leaves 0
                // to mean a player dragged from the pool in drop_on_draft_list.
                button->set_drag_callback(roster_drag_and_drop_callback, player->id, slot, PLAYER_NAME_DRAG_EVENTS);
                draft_slot_buttons[slot - 1] = button;
                put_grid_cell(grid, 3 * column + 1, row, button);
            } else {
                auto* empty = new WM_SCRIPT(get_style_set("GRID_ENTRY"), 0, 0, 9, 9, "");
                // Remembered so that a drop on this label can be traced back to the empty slot.
                draft_slot_labels[slot - 1] = empty;
                // There is no player here to join to the next one, so the choice is locked.
                link->set_enabled(false);
                put_grid_cell(grid, 3 * column + 1, row, empty);
            }
            put_grid_cell(grid, 3 * column + 2, row, link);
        }
        // Two more rows while the list holds entries that far down.
        if (row >= FIRST_ROWS && row % 2 == 0 && row == rows && team.draft_list_has_rank_from(round, 4 * row))
            rows += 2;
    }
    // The loop ends one past the last row built: after ten rows, row is 11 and 10 is stored.
    draft_list_rows = row - 1;
    // -1 means there is no stored position; otherwise the list returns to where it was scrolled
    // before the tab was rebuilt.
    if (draft_list_scroll != -1) grid.set_scroll_value(draft_list_scroll);
    // The round menu over the right end of the title row.
    auto* rounds =
        new WM_LIST_BOX(get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                        get_style_set("DIALOG_LIST_BOX_READOUT"),
                        &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), width - 120, height / 2, width - 1,
                        height / 2 + 16, page_handle_callback, TX_EVENT_DRAFT_LIST_ROUND, 0);
    for (int32_t r = 1; r <= draft_list_count(); ++r)
        rounds->add_item(("Round " + std::to_string(r)).c_str(), r, false);
    // The items' values are the round numbers themselves, so the stored round selects its item
    // directly and the handler can store the selected value unchanged.
    rounds->select_value(draft_list_round, true);
    panel_frame->add_child(rounds, true);
    auto* hide = new WM_CHECK_BOX(get_style_set("GAME_CHECK_BOX"), TX_EVENT_DRAFT_LIST_HIDE,
                                  page_handle_callback, 0, 0, "Hide unavailable players", 0);
    hide->set_checked(hide_unavailable != 0);
    panel_frame->add_title_object(hide);
    panel_frame->arrange_title_objects();
    // The Action menu.
    auto* menu = new WM_MENU(0, 0, 159, 20, get_style_set("PANEL_ACTION_BUTTON"), "Action", WM_PLACE_ABOVE,
                             get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                             &get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                             &get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr);
    if (menu == nullptr)
        fatal_error_exit(
            "PLAYER_PAGE::create_additional_holder_area_menus - unable to create the holder area menu");
    // A team with a parent uses the parent's scouting director. If the parent cannot be found, the
    // menu is worded as if there were none.
    const TEAM* organisation = team.parent_team_id != 0 ? lookups().team(team.parent_team_id) : &team;
    const bool director = organisation != nullptr && organisation->get_scouting_director() > 0;
    // Adds one item and disables it on request; the button is tested first because add_item may
    // yield none.
    const auto item = [&](const char* text, int32_t code, bool separator, bool enabled = true) {
        WM_BUTTON* added = menu->add_item(text, 0, page_handle_callback, code, separator);
        if (added != nullptr && !enabled) added->set_enabled(false);
    };
    item("Clear this list", TX_EVENT_DRAFT_LIST_CLEAR, false);
    item("Clear ALL lists", TX_EVENT_DRAFT_LIST_CLEAR_ALL, false);
    // Nobody ranks a rule 5 draft's pool for the user.
    if (rule5_draft == nullptr) {
        // The director changes only the wording: both texts send the same event, which ends in
        // fill_draft_list_round.
        item(director ? "Ask Scouting Director for this round" : "Ask AI for this round", TX_EVENT_DRAFT_LIST_ASK,
             true);
        item(director ? "Ask Scouting Director for ALL rounds" : "Ask AI for ALL rounds",
             TX_EVENT_DRAFT_LIST_ASK_ALL, false);
    }
    item("Copy list", TX_EVENT_DRAFT_LIST_COPY, true);
    // Stays disabled until a round has been copied; rounds start at 1, so 0 or less means none
    // has.
    item("Paste list", TX_EVENT_DRAFT_LIST_PASTE, false, draft_list_copy_round > 0);
    item("Paste list to all rounds", TX_EVENT_DRAFT_LIST_PASTE_ALL, false, draft_list_copy_round > 0);
    item("Consolidate list", TX_EVENT_DRAFT_LIST_CONSOLIDATE, true);
    item("Consolidate all lists", TX_EVENT_DRAFT_LIST_CONSOLIDATE_ALL, false);
    menu->place_popup();
    static int32_t arrow_hint = -1;
    menu->set_image(get_skin_image("MENU_ARROW_UP", &arrow_hint));
    panel_frame->add_bottom_object(menu);
}

// Replaces one round's list with the ranking the draft itself makes for this team: a strategy and
// a needed position are chosen for the round, and the candidates they give become ranks 1, 2, 3
// and so on.
void LEAGUE_TRANSACTIONS_PAGE::fill_draft_list_round(TEAM& team, DRAFT& ranking, int32_t round) {
    // Cleared first, so that a new ranking shorter than the old list leaves no old entries at its
    // end.
    team.clear_draft_list(round);
    const int32_t strategy = ranking.choose_pick_strategy(round);
    const int32_t position = ranking.choose_needed_position(round);
    PTRARRAY ranked{0, 0};
    ranking.list_candidates(&team, position, strategy, round, ranked);
    // Candidates beyond the last rank a list can hold are dropped.
    const int32_t count = std::min(ranked.get_count(), DRAFT_LIST_LAST_RANK);
    for (int32_t i = 0; i < count; ++i) {
        const auto* player = ranked.get_as<PLAYER>(i);
        team.set_draft_list_entry(player->id, round, i + 1, 1);
        // The flag joins neighbours of the same position or role with "Or". For three players at
        // SS, SS and C the flags are 1, 0, 0; the last one has no neighbour and gets "And".
        const auto* next = i + 1 < count ? ranked.get_as<PLAYER>(i + 1) : nullptr;
        if (DRAFT_LIST* entry = team.find_draft_list_entry(round, i + 1))
            entry->flag =
                next != nullptr && next->get_position_or_role() == player->get_position_or_role() ? 1 : 0;
    }
    ranked.remove_all();
}

// Applies a command to the user's lists. It returns 0 in every case; a missing team or league or
// an unknown code leaves without a refresh, while handled codes request one even if nothing
// changed.
int32_t LEAGUE_TRANSACTIONS_PAGE::handle_draft_list_event(int32_t code, WM_SCREEN_OBJECT* object,
                                                          intptr_t value) {
    TEAM* team = user_team();
    LEAGUE* league = lookups().league(league_id);
    if (team == nullptr || league == nullptr) return 0;
    // The lists of the draft the tab showed.
    if (draft == nullptr && rule5_draft == nullptr) choose_pool_draft(*league, false);
    // Depends on the chosen draft, so it must follow the choice above.
    const int32_t rounds = draft_list_count();
    switch (code) {
        case TX_EVENT_DRAFT_LIST_LINK:
            // The box supplies both the slot and the choice. If the slot has no entry, there is no
            // flag to set and only the refresh follows.
            if (auto* box = dynamic_cast<WM_LIST_BOX*>(object))
                if (DRAFT_LIST* entry = team->find_draft_list_entry(draft_list_round,
                                                                    static_cast<int32_t>(box->change_value)))
                    entry->flag = box->selected_value == 1 ? 1 : 0;
            break;
        case TX_EVENT_DRAFT_LIST_ROUND:
            if (auto* box = dynamic_cast<WM_LIST_BOX*>(object))
                draft_list_round = static_cast<int32_t>(box->selected_value);
            break;
        case TX_EVENT_DRAFT_LIST_CLEAR:
            team->clear_draft_list(draft_list_round);
            break;
        case TX_EVENT_DRAFT_LIST_CLEAR_ALL:
            // No round has the number 0; it is passed here to clear the lists of all rounds.
            team->clear_draft_list(0);
            break;
        case TX_EVENT_DRAFT_LIST_ASK:
            // The draft is null while a rule 5 draft is shown. The menu leaves the item out then,
            // and the test covers an event that arrives anyway.
            if (draft != nullptr) fill_draft_list_round(*team, *draft, draft_list_round);
            break;
        case TX_EVENT_DRAFT_LIST_ASK_ALL:
            for (int32_t r = 1; draft != nullptr && r <= rounds; ++r) fill_draft_list_round(*team, *draft, r);
            break;
        case TX_EVENT_DRAFT_LIST_CONSOLIDATE:
            team->compact_draft_list(draft_list_round);
            break;
        case TX_EVENT_DRAFT_LIST_CONSOLIDATE_ALL:
            // Runs over fixed round numbers instead of stopping at rounds, so lists kept for
            // rounds beyond the current draft's last one are packed too.
            for (int32_t r = 1; r <= 499; ++r) team->compact_draft_list(r);
            break;
        case TX_EVENT_DRAFT_LIST_COPY:
            // Only the round number is remembered, not the entries. They are read when pasting, so
            // changes made to that round after "Copy list" are pasted as well.
            draft_list_copy_round = draft_list_round;
            break;
        case TX_EVENT_DRAFT_LIST_PASTE:
            if (draft_list_copy_round > 0) team->copy_draft_list(draft_list_copy_round, draft_list_round);
            break;
        case TX_EVENT_DRAFT_LIST_PASTE_ALL:
            // The copied round itself is passed over, as it already holds the list.
            if (draft_list_copy_round > 0)
                for (int32_t r = 1; r <= rounds; ++r)
                    if (r != draft_list_copy_round) team->copy_draft_list(draft_list_copy_round, r);
            break;
        case TX_EVENT_DRAFT_LIST_HIDE:
            // Flips the stored state instead of reading the box; the rebuilt tab then sets the box
            // from it.
            hide_unavailable = hide_unavailable == 0 ? 1 : 0;
            break;
        default:
            return 0;
    }
    (void)value;
    request_refresh();
    return 0;
}

// Finishes a drag by where it started and ended: pool to slot places the player, slot to anywhere
// outside the slots removes him, slot to a filled slot swaps the two, and slot to an empty slot
// moves him.
void LEAGUE_TRANSACTIONS_PAGE::drop_on_draft_list(int32_t player_id, int32_t source_slot,
                                                  WM_SCREEN_OBJECT* under) {
    TEAM* team = user_team();
    if (team == nullptr || tab_item_id != TX_TAB_DRAFT_LIST) return;
    const int32_t round = draft_list_round;
    // Stays 0 when the drop did not land on a slot.
    int32_t target_slot = 0;
    bool on_name = false;
    // The null test matters: unused elements of both arrays are null, so a drop over nothing would
    // otherwise match them and be taken for a slot.
    for (int32_t s = 0; s < 1000 && under != nullptr; ++s) {
        // A label marks an empty slot and a button a filled one; index 10 in either array is slot
        // 11.
        if (under == draft_slot_labels[s]) target_slot = s + 1;
        if (under == draft_slot_buttons[s]) {
            target_slot = s + 1;
            on_name = true;
        }
    }
    const int32_t rounds = std::max<int32_t>(round, 1);
    if (source_slot == 0) {
        // From the pool onto a slot.
        if (target_slot == 0) return;
        // Whoever held the slot is taken off first, so a drop from the pool replaces him.
        team->remove_draft_list_entry(round, target_slot);
        team->set_draft_list_entry(player_id, round, target_slot, rounds);
    } else if (target_slot == 0) {
        team->remove_draft_list_entry(round, source_slot);
    } else if (on_name) {
        const DRAFT_LIST* other = team->find_draft_list_entry(round, target_slot);
        // The swap names the two players, not their slots, within the round shown.
        if (other != nullptr) team->swap_draft_list_players(player_id, other->player_id, round);
    } else {
        // The old entry goes before the new one is set, so the player does not end up on the list
        // twice.
        team->remove_draft_list_entry(round, source_slot);
        team->set_draft_list_entry(player_id, round, target_slot, rounds);
    }
    // Not reached by a drag from the pool that missed the slots, since that changes nothing.
    request_refresh();
}
