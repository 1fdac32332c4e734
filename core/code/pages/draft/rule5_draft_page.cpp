// The rule 5 draft page: its link, the order tab, the room and the pick events. A pick or a skip is made
// only for a team on the clock that the manager may act for, and a pick only with an eligible player.
#include "pages/draft/rule5_draft_page.h"

#include <algorithm>
#include <string>
#include <utility>

#include "database/database.h"
#include "framework/local_user.h"
#include "framework/message_box.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "model/league/draft.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/ui_services.h"
#include "mytools/enum_person_texts.h"
#include "mytools/utility_functions.h"
#include "pages/draft/draft_page.h"
#include "pages/draft/draft_page_parts.h"
#include "pages/lists/logo_pictures.h"
#include "pages/lists/player_list_panel.h"
#include "pages/standings/standings_tables.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "wm_system.h"

namespace {

// The array is static and filled on the first call, so each page built later shares the same two
// tabs and the pointer handed to the frame stays valid after the function returns.
PANEL_FRAME_TAB* rule5_tabs() {
    static PANEL_FRAME_TAB tabs[2];
    static bool filled = false;
    if (!filled) {
        // The last argument is the tab's id, the same value create_page() compares tab_item_id
        // with.
        init_panel_frame_tab(tabs[0], "Draft Order", false, RULE5_TAB_ORDER);
        init_panel_frame_tab(tabs[1], "Continue Draft", false, RULE5_TAB_ROOM);
        filled = true;
    }
    return tabs;
}

// Looks through the pool from the start and compares ids, not pointers. The pool must have been
// collected first, which create_page() does before it builds either tab.
bool eligible(const RULE5_DRAFT& draft, int32_t player_id) {
    for (int32_t i = 0; i < draft.pool.get_count(); ++i)
        if (const PLAYER* player = draft.pool.get_as<PLAYER>(i); player != nullptr && player->id == player_id) return true;
    return false;
}

// The organisation team of a team: its parent, else itself.
int32_t organisation_id(const TEAM& team) { return team.parent_team_id > 0 ? team.parent_team_id : team.team_id; }

// As the draft counts it: a league without a 40-man limit has no room for a rule 5 pick.
bool roster_full(const TEAM& team, const LEAGUE& league) {
    // At the limit counts as full: with a limit of 40, a team with 39 has room and one with 40 has
    // none. With a limit of 0, even a count of 0 is full.
    return team.get_secondary_roster_count() >= league.rules_secondary_roster_limit;
}

// The team on the clock is red whether a human runs it or not; only the other teams are told apart
// by blue and black.
const char* order_style(const TEAM& team, bool on_clock) {
    if (on_clock) return "VERDANA_RED_BIG_BUTTON";
    return team.human_team != 0 ? "VERDANA_BLUE_BIG_BUTTON" : "VERDANA_BLACK_BIG_BUTTON";
}

// The corners are inclusive, so a box at x = 336 with w = 326 ends at 661. The empty box is added
// before its title, which would otherwise lie beneath it.
void box_heading(PANEL_FRAME& frame, int32_t x, int32_t y, int32_t w, int32_t h, const char* heading) {
    frame.add_child(new WM_SCRIPT(get_style_set("BOX_STATS"), x, y, x + w - 1, y + h - 1, ""), true);
    auto* title = new WM_SCRIPT(get_style_set("DEFAULT"), x + 22, y, x + w - 7, y + 19, heading);
    title->label_flags = (title->label_flags & ~static_cast<uint32_t>(WM_LABEL_RIGHT)) | WM_LABEL_LEFT;
    frame.add_child(title, true);
}

WM_GRID* rule5_box_grid(PANEL_FRAME& frame, int32_t x, int32_t y, int32_t w, int32_t h, const int16_t* weights) {
    // The grid ends 30 pixels above the lower edge of the box, which leaves room for the button
    // that box 1 places in its last 24. The lower limits keep a small window usable: a profile row
    // of 20 gives rows of 16, one of 12 gives 10 and not 8.
    auto* grid = new WM_GRID(x + 8, y + 24, x + w - 9, std::max(y + h - 30, y + 40), std::max(profile_row_height() - 4, 10),
                             2, weights, get_style_set("GRID_BLANK"), get_style_set("TABLE_SCROLLBAR"), nullptr, 0);
    frame.add_child(grid, true);
    return grid;
}

WM_SCRIPT* value_label(const std::string& text) { return draft_label("VERDANA_BLUE_BOLD", text); }

}  // namespace

// The league is not a parameter: it is taken from the local user's draft league, so that must be
// set before the page is made.
RULE5_DRAFT_PAGE::RULE5_DRAFT_PAGE(int32_t tab, int32_t selected_player) : PAGE_BASE(RULE5_DRAFT_PAGE_ID) {
    league_id = local_user().draft_league_id;
    tab_item_id = tab;
    selected_player_id = selected_player;
}

// Reads three numbers in the order in which write_to_page_link() writes them: league, selected
// player, tab. The two must be changed together.
RULE5_DRAFT_PAGE::RULE5_DRAFT_PAGE(const PAGE_LINK& link) : PAGE_BASE(RULE5_DRAFT_PAGE_ID) {
    size_t cursor = 0;
    // These values stand in for numbers the link does not deliver.
    int32_t values[3] = {-1, 0, RULE5_TAB_ORDER};
    const char* const names[] = {"user id", "selected player id", "tab item id"};
    for (int32_t i = 0; i < 3; ++i) {
        if (!link.read_int(cursor, values[i])) {
            error_msgbox((std::string("RULE5_DRAFT_PAGE::RULE5_DRAFT_PAGE - unable to read ") + names[i] +
                          " from page link").c_str());
            // A link that breaks off keeps only the league id, which is -1 if not even that was
            // read. The selected player and the tab are not taken over, and the local user's draft
            // league stays as it was.
            league_id = values[0];
            return;
        }
    }
    league_id = values[0];
    selected_player_id = values[1];
    tab_item_id = values[2];
    // create_page() takes the league from the local user and not from league_id, so without this
    // line the link would open whichever league was used last.
    local_user().draft_league_id = league_id;
}

bool RULE5_DRAFT_PAGE::write_to_page_link(PAGE_LINK& link) {
    for (int32_t value : {league_id, selected_player_id, tab_item_id}) link.write_int(value);
    return true;
}

// Rebuilds the whole page from the league's current state. The pointers are cleared first, since
// they refer to the previous build, and the early returns below rely on that: pick(),
// choose_player() and drop_player() treat null as nothing to act on.
void RULE5_DRAFT_PAGE::create_page() {
    selected_player_holder = nullptr;
    eligible_list_panel = nullptr;
    panel_frame = nullptr;
    draft = nullptr;
    DATABASE* database = gs_game_database;
    if (database == nullptr || database->world == nullptr) return;
    LEAGUE* league = database->get_league(local_user().draft_league_id);
    // An unknown league id falls back to the top league, and the choice is written back so that
    // the next page opens the same league.
    if (league == nullptr) {
        league = database->get_top_league();
        if (league == nullptr) return;
        local_user().draft_league_id = league->league_id;
    }
    league_id = league->league_id;
    // Any tab id other than the room becomes the order tab, so a strange number from a link still
    // shows a page.
    if (tab_item_id != RULE5_TAB_ROOM) tab_item_id = RULE5_TAB_ORDER;
    panel_frame = new PANEL_FRAME(skin_holder(), 0, 0, get_width() - 1, get_height() - 1, nullptr, rule5_tabs(), 2,
                                  tab_item_id, PANEL_FRAME_BOTTOM_HOLDERS, nullptr, page_handle_callback, 0);
    add_child(panel_frame, true);
    const std::string title = std::string(league->name.c_str()) + " Rule 5 Draft";
    // If the title cannot be set, the frame stays empty and draft stays null, so no pick can be
    // made from this build.
    if (!set_title(title.c_str(), "", title.c_str(), 0, 0, nullptr, &league->logo_image, &league->logo_image)) {
        error_msgbox("RULE5_DRAFT_PAGE::create_page - unable to set title");
        return;
    }
    // On a day without the draft the function leaves before draft is set. Pick events that still
    // arrive then only refresh the page.
    if (!database->world->is_league_event_today(false, league->league_id, EVENT_RULE_5_DRAFT)) {
        // No draft to show: the page says why instead of standing empty.
        const char* why = league->rule5_draft.finished != 0 ? "The Rule 5 Draft is over." : "There is no Rule 5 Draft today.";
        panel_frame->add_child(new WM_SCRIPT(get_style_set("GRID_ENTRY_LEFT"), 8, 8,
                                             std::max(panel_frame->get_centre_width() - 9, 20), 28, why),
                               true);
        return;
    }
    // This points into the league, which owns the draft; the page must not delete it.
    draft = &league->rule5_draft;
    // Collected before either tab is built: the order tab shows its size, and the room lists it
    // and tests the selection against it.
    draft->collect_pool();
    if (tab_item_id == RULE5_TAB_ROOM) {
        create_draft_room_tab(*league);
    } else {
        create_draft_order_tab(*league);
    }
}

// Shows the draft's figures on the left third and, on the rest, the picks of the current round in
// two halves side by side.
void RULE5_DRAFT_PAGE::create_draft_order_tab(LEAGUE& league) {
    panel_frame->add_bottom_object(new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), RULE5_EVENT_OPEN_ROOM,
                                                 page_handle_callback, 0, 0, 200, 20, "Continue Rule-5 Draft", nullptr,
                                                 RULE5_EVENT_OPEN_ROOM, WM_BUTTON_CLICK));
    panel_frame->arrange_bottom_objects();
    const int32_t w = panel_frame->get_centre_width();
    const int32_t h = panel_frame->get_centre_height();
    const int32_t gap = get_style_set("PANEL_FRAME_CENTRE").x_spacing;
    const int32_t row_h = profile_row_height();
    const int16_t one[1] = {1};
    const int16_t two[2] = {1, 1};
    // With w = 900 and gap = 10 this grid ends at 290 and the order grid begins at 300.
    WM_GRID* info = draft_framed_grid(panel_frame, 0, 0, std::max(w / 3 - gap, 20), h - 1, row_h, 1, one,
                                    get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    put_cell(*info, 0, 0, draft_label("GRID_TITLE_LEFT", "Draft Info"));
    // The layout changes after the title is placed, so the title keeps the full width and the rows
    // below it split into label and value.
    info->set_row_layout(2, two);
    const std::pair<const char*, int32_t> rows[] = {{"Number of Max. Rounds", draft->rounds},
                                                    {"Current Round", draft->current_round},
                                                    {"Current Pick", draft->current_pick},
                                                    {"Eligible Players", draft->pool.get_count()}};
    int32_t row = 1;
    for (const auto& [label, value] : rows) {
        put_cell(*info, 0, row, draft_label("PANEL_PROFILE_LABEL", label));
        put_cell(*info, 1, row++, draft_label("GRID_ENTRY_LEFT", std::to_string(value)));
    }
    WM_GRID* order = draft_framed_grid(panel_frame, w / 3, 0, w - 1, h - 1, row_h, 1, one,
                                     get_style_set("GRID_WHITE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    put_cell(*order, 0, 0, draft_label("GRID_TITLE_LEFT", "Draft Order"));
    // The four columns are caption and logo, twice. The logo columns and the row height set below
    // both come from 2 * row_h, so that a logo has matching room in both directions; change them
    // together.
    const auto h2 = static_cast<int16_t>(-2 * row_h);
    const int16_t four[4] = {1, h2, 1, h2};
    order->set_row_layout(4, four);
    order->set_row_height(2 * row_h);
    const int32_t n = league.get_team_count(-1);
    // Rounded up, so the left half takes the odd team: 30 teams give 15 and 15, while 31 give 1 to
    // 16 on the left and 17 to 31 on the right, where the search for number 32 finds no pick.
    const int32_t half = (n + 1) / 2;
    const int32_t on_clock = draft->get_team_on_the_clock();
    // Fills two neighbouring columns, the caption in the given one and the logo in the next, which
    // is why it is called with 0 and 2. A team without a logo leaves the second cell empty.
    const auto entry = [&](int32_t grid_row, int32_t column, int32_t number, const TEAM& team) {
        const std::string caption = std::to_string(number) + " - " + team.name.c_str();
        put_cell(*order, column, grid_row,
                 team_link_button(order_style(team, team.team_id == on_clock), team, caption));
        // A copy of the logo, shrunk by the cell to its size (at its own size the cell showed a letter of it).
        if (team.logo.get_width() > 0) put_cell(*order, column + 1, grid_row, make_team_logo_picture(team, 0, 0, 150, 150));
    };
    row = 1;
    // Row j pairs pick j with pick j + half of the current round; with half = 15 the first row
    // shows 1 and 16. The row number moves on only after a left entry was placed, so a missing
    // pick leaves no blank line.
    for (int32_t j = 1; j <= half; ++j) {
        const DRAFT_PICK* left = draft->find_pick(j, draft->current_round);
        if (left == nullptr) continue;
        const TEAM* left_team = gs_game_database->get_team(left->team_id);
        if (left_team == nullptr) continue;
        entry(row, 0, j, *left_team);
        if (const DRAFT_PICK* right = draft->find_pick(j + half, draft->current_round))
            if (const TEAM* right_team = gs_game_database->get_team(right->team_id)) entry(row, 2, j + half, *right_team);
        ++row;
    }
}

// The upper half lists the eligible players; below it stand three boxes for the selected player,
// the team on the clock and the draft. The buttons along the bottom depend on whose turn it is.
void RULE5_DRAFT_PAGE::create_draft_room_tab(LEAGUE& league) {
    DATABASE& database = *gs_game_database;
    const HUMAN_MANAGER* manager = draft_manager();
    // In an online league the room is built for the commissioner alone; anyone else sees an empty
    // frame.
    if (database.world->online_league_mode != 0 && (manager == nullptr || !manager->is_commissioner())) return;
    const int32_t w = panel_frame->get_centre_width();
    const int32_t h = panel_frame->get_centre_height();
    eligible_list_panel =
        new PLAYER_LIST_PANEL(draft->pool, std::max(w - 1, 10), std::max(h / 2, 10), PLAYER_LIST_ALL, 0, panel_frame, 0, 0);
    panel_frame->add_child(eligible_list_panel, true);
    // The lambda captures nothing and gets the page back as an integer through row_click_owner. A
    // click on a row thus runs the same tests as a drop on box 1; the result is dropped because a
    // click has no use for it.
    eligible_list_panel->row_click = [](intptr_t page, int32_t player_id) {
        (void)reinterpret_cast<RULE5_DRAFT_PAGE*>(page)->choose_player(player_id);
    };
    eligible_list_panel->row_click_owner = reinterpret_cast<intptr_t>(this);
    // The selection may come from a link or from before the last picks. It is cleared before box 1
    // is drawn, so the box does not offer a player who has left the pool.
    if (selected_player_id != 0 && (database.get_player(selected_player_id) == nullptr || !eligible(*draft, selected_player_id)))
        selected_player_id = 0;
    TEAM* on_clock = draft->get_current_team();
    const bool may_act = on_clock != nullptr && DRAFT_PAGE::may_act_for(on_clock->team_id);
    if (draft->finished != 0) {
        // Once the draft is finished, drawing the room marks the league's event as over, and no
        // draft buttons are added.
        database.world->mark_league_event_over(league.league_id, EVENT_RULE_5_DRAFT);
    } else {
        auto* menu = new WM_MENU(0, 0, 160, 20, get_style_set("PANEL_ACTION_BUTTON"), "Auto-Draft", WM_PLACE_ABOVE,
                                 get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                                 &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                                 nullptr, nullptr, nullptr);
        menu->add_item("Complete Draft", RULE5_EVENT_COMPLETE, page_handle_callback, RULE5_EVENT_COMPLETE, false);
        menu->add_item("Current Round", RULE5_EVENT_ROUND, page_handle_callback, RULE5_EVENT_ROUND, true);
        // The entry names the manager's own team, so it is left out for a manager without one.
        const TEAM* own = manager != nullptr && manager->team_id > 0 ? database.get_team(manager->team_id) : nullptr;
        if (own != nullptr)
            menu->add_item((std::string("Until next Pick by ") + own->name.c_str()).c_str(), RULE5_EVENT_UNTIL_USER,
                           page_handle_callback, RULE5_EVENT_UNTIL_USER, false);
        menu->place_popup();
        panel_frame->add_bottom_object(menu);
        menu->set_image(get_skin_image("MENU_ARROW_UP"));
        // Narrower than may_act: this compares with the manager's own team only, while may_act
        // asks DRAFT_PAGE::may_act_for(). The bottom buttons follow own_turn, the contents of box
        // 1 follow may_act.
        const bool own_turn = on_clock != nullptr && manager != nullptr && on_clock->team_id == manager->team_id;
        // A recommendation is offered only while the roster has room.
        if (own_turn && !roster_full(*on_clock, league))
            panel_frame->add_bottom_object(new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), RULE5_EVENT_RECOMMEND,
                                                         page_handle_callback, 0, 0, 260, 20,
                                                         "Scouting Director Recommendation", nullptr,
                                                         RULE5_EVENT_RECOMMEND, WM_BUTTON_CLICK));
        // Shown while another team is on the clock, for a single automatic pick. Unlike the other
        // buttons it calls this class's handle_callback and carries the page's address as its
        // first value.
        if (!own_turn && on_clock != nullptr)
            panel_frame->add_bottom_object(new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"),
                                                         reinterpret_cast<intptr_t>(this), handle_callback, 0, 0, 160, 20,
                                                         "Continue Draft", nullptr, RULE5_EVENT_CONTINUE_PICK,
                                                         WM_BUTTON_CLICK));
        panel_frame->arrange_bottom_objects();
    }
    const int32_t sx = get_style_set("PANEL_FRAME_CENTRE").x_spacing;
    const int32_t y0 = h / 2 + get_style_set("PANEL_FRAME_CENTRE").y_spacing;
    // Three boxes share the width with two gaps: w = 1000 and sx = 10 give (1000 - 20) / 3 = 326,
    // so the boxes begin at 0, 336 and 672. The division rounds down, which leaves a few pixels
    // free at the right.
    const int32_t b = std::max((w - 2 * sx) / 3, 30);
    const int32_t bh = std::max(h - y0, 40);
    const int16_t even[2] = {1, 1};
    const int16_t wide[2] = {4, 6};
    // Box 1: the selected player, over its drop target (the skin paints "BLANK").
    auto* holder = new WM_SCRIPT(get_style_set("BLANK"), 0, y0, b - 1, y0 + bh - 1, "");
    // Added before the box and its contents so that it lies beneath them; drop_player() therefore
    // tests the position too and not only the object hit.
    panel_frame->add_child(holder, true);
    selected_player_holder = holder;
    box_heading(*panel_frame, 0, y0, b, bh, "Selected Player");
    const PLAYER* player = selected_player_id > 0 ? database.get_player(selected_player_id) : nullptr;
    // Both captions send the same event. pick() tells them apart by the selected player: with an
    // id it drafts him, with 0 it passes the pick.
    const auto bottom_button = [&](const char* caption) {
        panel_frame->add_child(new WM_BUTTON(get_style_set("DIALOG_BUTTON"), RULE5_EVENT_DRAFT_PLAYER, page_handle_callback,
                                             8, y0 + bh - 24, b - 8, y0 + bh - 4, caption, nullptr,
                                             RULE5_EVENT_DRAFT_PLAYER, WM_BUTTON_CLICK),
                               true);
    };
    if (player != nullptr) {
        WM_GRID* grid = rule5_box_grid(*panel_frame, 0, y0, b, bh, even);
        add_person_picture(*panel_frame, *player, *grid, 0, y0, b);
        int32_t row = 0;
        // A row of a label in two fifths and its value, beside the picture or below it: each whole in the box.
        const auto add_row = [&](const char* label, WM_SCREEN_OBJECT* shown) { profile_row(*grid, b, row, label, shown); };
        add_row("Name", player_link_button("VERDANA_BLUE_BOLD_SMALL_BUTTON", player->id, player->get_full_name(true).c_str()));
        add_row("Nationality", nationality_label(player->nation_id));
        add_row("Date of Birth", value_label(format_date_string(player->date_of_birth, 2).c_str()));
        add_row("Age", value_label(std::to_string(player->age)));
        add_row("Height", value_label(UTILITY_FUNCTIONS::get_player_height_string(static_cast<uint8_t>(player->height))));
        add_row("Weight", value_label(UTILITY_FUNCTIONS::get_player_weight_string(player->weight)));
        add_row("Bats", value_label(get_handedness_string(player->bats, true).c_str()));
        add_row("Throws", value_label(get_handedness_string(player->throws, true).c_str()));
        // Only "DH" is written out here; the other positions are shown as draft_position_name()
        // returns them.
        add_row("Position", value_label(draft_position_name(player->position, player->role) == "DH"
                                            ? "Designated Hitter"
                                            : draft_position_name(player->position, player->role)));
        // Drawn whoever is on the clock; the right to pick is tested in pick() when the button is
        // pressed.
        bottom_button("Draft Player");
    } else {
        // A finished draft comes before the question of whose turn it is, so the last team is not
        // asked for another player.
        const char* text = draft->finished != 0 ? "The Draft is finished!"
                           : may_act             ? "DRAG & DROP A PLAYER HERE"
                                                 : "Not your turn!";
        panel_frame->add_child(new WM_SCRIPT(get_style_set("VERDANA_BLACK"), 8, y0 + 24, b - 9, y0 + bh - 30, text), true);
        if (draft->finished == 0 && may_act) bottom_button("Skip this Pick");
    }
    // Box 2: the team on the clock.
    box_heading(*panel_frame, b + sx, y0, b, bh, "Team Info");
    if (on_clock != nullptr) {
        add_team_logo(*panel_frame, *on_clock, b + sx, y0, b, bh);
        WM_GRID* grid = rule5_box_grid(*panel_frame, b + sx, y0, b, bh, wide);
        draft_info_row(*grid, 0, "Name", team_link_button("VERDANA_BLUE_BOLD_SMALL_BUTTON", *on_clock, team_title(*on_clock)));
        // list_roster() and list_organization() fill the same list inside the team, so each result
        // is copied before the next call replaces it. In the other order the two numbers below
        // would change places.
        on_clock->list_roster();
        PTRARRAY roster;
        on_clock->copy_player_list(roster);
        on_clock->list_organization();
        PTRARRAY organisation;
        on_clock->copy_player_list(organisation);
        draft_info_row(*grid, 1, "Total Players",
                 value_label(std::to_string(roster.get_count()) + " (" + std::to_string(organisation.get_count()) +
                             " in Organization)"));
        grid->add_empty_row(2);
        // A pitcher is counted by his role and anyone else by his position, so nobody is counted
        // twice: a player with position 1 and role 11 adds to code 11 only.
        const auto count_at = [](const PTRARRAY& list, int32_t code) {
            int32_t count = 0;
            for (int32_t i = 0; i < list.get_count(); ++i)
                if (const PLAYER* p = list.get_as<PLAYER>(i)) count += (p->position == 1 ? p->role : p->position) == code;
            return count;
        };
        // Rows 0 and 1 hold the name and the totals and row 2 is empty, so code 2 lands in row 3
        // and code 13 in row 14. A cell such as "3 (12)" means three on the roster and twelve in
        // the whole organisation.
        for (int32_t code = 2; code <= 13; ++code) {
            const std::string name = code == 10 ? "Designated Hitter" : draft_position_name(code, 0);
            put_cell(*grid, 0, code + 1, draft_label("VERDANA_BLACK", name));
            put_cell(*grid, 1, code + 1, draft_label("VERDANA_BLUE", std::to_string(count_at(roster, code)) + " (" +
                                                                         std::to_string(count_at(organisation, code)) + ")"));
        }
    }
    // Box 3: the draft.
    box_heading(*panel_frame, 2 * (b + sx), y0, b, bh, "Draft Info");
    WM_GRID* info = rule5_box_grid(*panel_frame, 2 * (b + sx), y0, b, bh, wide);
    draft_info_row(*info, 0, "Current Round",
             value_label(std::to_string(draft->current_round) + " (" + std::to_string(draft->rounds) + " Total Rounds)"));
    draft_info_row(*info, 1, "Current Pick", value_label(std::to_string(draft->current_pick)));
    draft_info_row(*info, 2, "Players available", value_label(std::to_string(draft->pool.get_count())));
    // -1 stands for a pick that was passed. Other values that are not above 0, and ids that find
    // no player, add no lines about a last pick.
    if (draft->last_pick_player_id == -1) {
        info->add_empty_row(3);
        draft_info_row(*info, 4, "Last Pick", value_label("NO PICK!"));
    } else if (const PLAYER* last = draft->last_pick_player_id > 0 ? database.get_player(draft->last_pick_player_id) : nullptr) {
        // The team is read from the player as he stands now and raised to its parent, so a player
        // who is with an affiliate is still shown under the main team.
        const TEAM* team = database.get_team(last->team_id);
        if (team != nullptr && team->parent_team_id > 0)
            if (const TEAM* parent = database.get_team(team->parent_team_id)) team = parent;
        if (team != nullptr) {
            info->add_empty_row(3);
            draft_info_row(*info, 4, "Last Pick", team_link_button("VERDANA_BLUE_BOLD_SMALL_BUTTON", *team, team_title(*team)));
            draft_info_row(*info, 5, "Selection",
                     player_link_button("VERDANA_BLUE_BOLD_SMALL_BUTTON", last->id,
                                        draft_position_code(last->position) + " " + last->get_full_name(true).c_str()));
        }
    }
}

// A request for help is served first and ends this round; otherwise the base class does its usual
// work.
int32_t RULE5_DRAFT_PAGE::monitor() {
    if (serve_page_help(RULE5_DRAFT_PAGE_ID)) return 0;
    return PAGE_BASE::monitor();
}

int32_t RULE5_DRAFT_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t event_value, intptr_t) {
    // The frame itself is the sender when a tab is clicked. Its selected_id becomes the tab of a
    // new page, and the selected player goes along, so changing tabs does not lose him.
    if (object != nullptr && object == panel_frame) {
        new RULE5_DRAFT_PAGE(panel_frame->selected_id, selected_player_id);
        return 10;
    }
    const auto event = static_cast<int32_t>(event_value);
    if (event == RULE5_EVENT_OPEN_ROOM) {
        new RULE5_DRAFT_PAGE(RULE5_TAB_ROOM, selected_player_id);
        return 10;
    }
    // The range test needs the pick events to be numbered without strangers between
    // RULE5_EVENT_DRAFT_PLAYER and RULE5_EVENT_COMPLETE. A new event placed between them reaches
    // pick(), where the default case does nothing with it except clear the selection and refresh.
    if (event >= RULE5_EVENT_DRAFT_PLAYER && event <= RULE5_EVENT_COMPLETE) return pick(event);
    return 0;
}

// A static way back into the page for the Continue Draft button: page_value is the address stored
// when the button was made, so the button must not outlive the page. Values other than
// RULE5_EVENT_CONTINUE_PICK are ignored.
int32_t RULE5_DRAFT_PAGE::handle_callback(WM_SCREEN_OBJECT* object, intptr_t page_value, intptr_t value) {
    auto* page = reinterpret_cast<RULE5_DRAFT_PAGE*>(page_value);
    if (object == nullptr || page == nullptr) {
        error_msgbox("RULE5_DRAFT_PAGE::handle_callback - invalid object given to the call-back");
        return 0;
    }
    if (value == RULE5_EVENT_CONTINUE_PICK) page->pick(RULE5_EVENT_CONTINUE_PICK);
    return 0;
}

// Carries out one draft event and redraws the page. The draft object does the picking; this method
// decides whether a human pick may go ahead and turns a refusal into a message.
int32_t RULE5_DRAFT_PAGE::pick(int32_t event) {
    // The draft may be missing or over by the time the event arrives; the refresh then shows its
    // present state.
    if (draft == nullptr || draft->finished != 0) {
        request_refresh();
        return 0;
    }
    const HUMAN_MANAGER* manager = draft_manager();
    const int32_t on_clock = draft->get_team_on_the_clock();
    // The selection is copied and cleared before the switch, so no event leaves an old player
    // selected, not even a refused pick. Only the recommendation sets a new one.
    const int32_t player_id = selected_player_id;
    selected_player_id = 0;
    switch (event) {
    // The tests run from right to pick, through eligibility, to the pick itself, and the first
    // that fails gives the message. An id of 0 skips the eligibility test because it means
    // passing, and goes to make_human_pick() as 0.
    case RULE5_EVENT_DRAFT_PLAYER:
        // The selection may come from a link or a bookmark: who picks and whom is checked again here.
        if (!DRAFT_PAGE::may_act_for(on_clock)) {
            open_message_box(0, "Error!", "You may not pick for the team on the clock!");
        } else if (player_id != 0 && !eligible(*draft, player_id)) {
            open_message_box(0, "Error!", "The player is no longer eligible in this draft!");
        } else if (!draft->make_human_pick(player_id)) {
            open_message_box(0, "Error!", "Cannot draft player, your roster is full!");
        }
        break;
    case RULE5_EVENT_RECOMMEND:
        // The suggested player is only selected. The pick is made when the user presses Draft
        // Player, which runs the full tests.
        if (DRAFT_PAGE::may_act_for(on_clock)) selected_player_id = draft->suggest_player();
        break;
    // Without a manager the team id handed over is 0.
    case RULE5_EVENT_UNTIL_USER: draft->run_to_users_pick(manager != nullptr ? manager->team_id : 0); break;
    case RULE5_EVENT_ROUND: draft->run_to_end_of_round(); break;
    case RULE5_EVENT_COMPLETE: draft->run_to_end(); break;
    case RULE5_EVENT_CONTINUE_PICK: draft->make_automatic_pick(); break;
    default: break;
    }
    request_refresh();
    return 0;
}

// The drop counts if the holder was hit or the position lies in its area, with the right and lower
// edges outside. choose_player() runs only after that, so a drop elsewhere shows no message.
bool RULE5_DRAFT_PAGE::drop_player(WM_SCREEN_OBJECT* under, int32_t x, int32_t y, int32_t player_id) {
    const WM_SCREEN_OBJECT* holder = selected_player_holder;
    const bool inside = holder != nullptr && (under == holder || (x >= holder->x && x < holder->x + holder->width &&
                                                                  y >= holder->y && y < holder->y + holder->height));
    return inside && choose_player(player_id);
}

// Selects a player for the team on the clock without drafting him. Row clicks and drops both come
// through here. False means there was no draft to act on or no right to act; true means the
// request was dealt with, even if it ended in the message.
bool RULE5_DRAFT_PAGE::choose_player(int32_t player_id) {
    if (draft == nullptr || draft->finished != 0 || gs_game_database == nullptr) return false;
    const TEAM* on_clock = draft->get_current_team();
    if (on_clock == nullptr || !DRAFT_PAGE::may_act_for(on_clock->team_id)) return false;
    const PLAYER* player = gs_game_database->get_player(player_id);
    const TEAM* his = player != nullptr ? gs_game_database->get_team(player->team_id) : nullptr;
    // The organisations are compared, not the teams: for team 12 on the clock, a player of team 40
    // with parent 12 is refused, as 12 equals 12. A player whose team is not found belongs to
    // nobody and may be selected.
    if (player != nullptr && (his == nullptr || organisation_id(*his) != organisation_id(*on_clock))) {
        // Membership of the pool is not tested here. The refresh rebuilds the room, which clears a
        // selection that is not eligible, and pick() tests it once more.
        selected_player_id = player_id;
    } else {
        open_message_box(0, "Error!", "The player is already part of your organization!");
    }
    request_refresh();
    return true;
}

namespace {

// Accepts two forms of link and tells them apart by length. Two four-byte numbers, tab and
// selected player, fit in 8 bytes; the full form from write_to_page_link() has three numbers and
// goes to the constructor that also reads the league.
bool make_rule5_draft_page(const PAGE_LINK& link) {
    if (link.bytes.size() <= 8) {
        size_t cursor = 0;
        int32_t tab = 0;
        int32_t selected = 0;
        // The results are not tested, because a short or empty link is allowed here: the values
        // begin at 0, and create_page() turns an unknown tab into the order tab.
        link.read_int(cursor, tab);
        link.read_int(cursor, selected);
        new RULE5_DRAFT_PAGE(tab, selected);
        return true;
    }
    new RULE5_DRAFT_PAGE(link);
    return true;
}

}  // namespace

// Has to run before a link to this page is opened, since it ties the page id to the function that
// builds the page.
void install_rule5_draft_page() { set_page_maker(RULE5_DRAFT_PAGE_ID, make_rule5_draft_page); }
