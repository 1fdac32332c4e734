// The draft room: the pool, the selected player, the team on the clock and the state of the draft, and the
// pick events. Every pick is made by the draft's own operations; a pick is made only for a team on the
// clock that the manager may act for, and only with a player still in the pool.
#include <algorithm>
#include <string>

#include "database/database.h"
#include "framework/local_user.h"
#include "framework/message_box.h"
#include "framework/panel_frame.h"
#include "model/league/draft.h"
#include "model/league/draft_budgets.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "database/world_lookups.h"
#include "model/world/school.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/enum_person_texts.h"
#include "mytools/number_helpers.h"
#include "mytools/utility_functions.h"
#include "pages/draft/draft_page.h"
#include "pages/draft/draft_page_parts.h"
#include "pages/lists/player_list_panel.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "wm_system.h"

namespace {

// Indexed by draft_type in build_draft_info_box, so the order of the texts must follow the numeric
// types: a draft_type of 2 shows "Expansion Draft". Types outside 0 to 2 are mapped to entry 0
// there before the lookup.
const char* const DRAFT_KIND_TEXTS[] = {"First Year Player Draft", "Fantasy Draft", "Expansion Draft"};

// A linear search by id that skips empty pool entries. It serves twice: when the tab is drawn, to
// drop a stale selection, and again in make_room_pick, because the pool can change between drawing
// and clicking.
bool in_pool(const DRAFT& draft, int32_t player_id) {
    for (int32_t i = 0; i < draft.pool.get_count(); ++i)
        if (const PLAYER* player = draft.pool.get_as<PLAYER>(i); player != nullptr && player->id == player_id)
            return true;
    return false;
}

// A box of the room: its frame with the heading.
void add_room_box(PANEL_FRAME& frame, int32_t x, int32_t y, int32_t w, int32_t h, const char* heading) {
    // Corners are inclusive, hence the minus 1: a box at x 0 with a width of 300 covers the pixels
    // 0 to 299. The frame is added before its heading, which lies on top of it.
    frame.add_child(new WM_SCRIPT(get_style_set("BOX_STATS"), x, y, x + w - 1, y + h - 1, ""), true);
    auto* title = new WM_SCRIPT(get_style_set("DEFAULT"), x + 6, y, x + w - 7, y + 19, heading);
    // The right-alignment bit is cleared before the left one is set, so that the label doesn't
    // carry both; the other flags of the style stay as they were.
    title->label_flags = (title->label_flags & ~static_cast<uint32_t>(WM_LABEL_RIGHT)) | WM_LABEL_LEFT;
    frame.add_child(title, true);
}

// The grid starts 24 pixels down, below the heading that takes the first 20, and keeps clear of
// the box's edges. Rows are 4 pixels lower than a profile row but at least 10. The returned
// pointer is for filling; the grid is already in the frame.
WM_GRID* box_grid(PANEL_FRAME& frame, int32_t x, int32_t y, int32_t w, int32_t h, const int16_t* weights) {
    auto* grid = new WM_GRID(x + 8, y + 24, x + w - 9, y + h - 9, std::max(profile_row_height() - 4, 10), 2, weights,
                             get_style_set("GRID_BLANK"), get_style_set("TABLE_SCROLLBAR"), nullptr, 0);
    frame.add_child(grid, true);
    return grid;
}

// Without a database there is no currency format, and the bare number is shown instead.
std::string money_text(int32_t amount) {
    return gs_game_database != nullptr ? gs_game_database->get_money_string(amount).c_str() : std::to_string(amount);
}

// "name (city, region)", the city left out when it is the school's name; empty when the id names no school.
std::string school_text(int32_t school_id) {
    const SCHOOL* school = gs_game_database != nullptr && school_id > 0 ? get_school(*gs_game_database, school_id) : nullptr;
    if (school == nullptr) return std::string();
    std::string text = std::string(school->name.c_str()) + " (";
    // With the name "Lincoln High", the city "Springfield" and the region "IL" the result is
    // "Lincoln High (Springfield, IL)"; a school that is itself named "Springfield" gives
    // "Springfield (IL)".
    if (std::string(school->city.c_str()) != school->name.c_str()) text += std::string(school->city.c_str()) + ", ";
    return text + school->region.c_str() + ")";
}

}  // namespace

// Fills the upper half with the pool list, the bottom bar with the draft's controls and the lower
// half with three boxes. It uses gs_game_database and draft without testing them, so both must be
// set. The selection is cleaned up before the boxes are built, because build_selected_player_box
// reads it.
void DRAFT_PAGE::create_draft_room_tab(LEAGUE& league) {
    DATABASE& database = *gs_game_database;
    const HUMAN_MANAGER* manager = draft_manager();
    // In an online league the room belongs to the commissioner: other managers, or no manager at
    // all, leave here before anything is added and see an empty tab.
    if (database.world->online_league_mode != 0 && (manager == nullptr || !manager->is_commissioner())) return;
    const int32_t w = frame->get_centre_width();
    const int32_t h = frame->get_centre_height();
    const uint8_t type = draft->draft_type == DRAFT_FIRST_YEAR_PLAYER ? PLAYER_LIST_DRAFT : PLAYER_LIST_SECOND_DRAFT;
    // The pool takes the full width and half the height of the centre; the lower limits of 10
    // pixels keep a tiny window from giving a zero or negative size.
    pool_panel = new PLAYER_LIST_PANEL(draft->pool, std::max(w - 1, 10), std::max(h / 2, 10), type, 0, frame, 0, 0);
    frame->add_child(pool_panel, true);
    // The callback captures nothing, so the page travels as an integer in row_click_owner and is
    // cast back here. The two fields must be set together, and the owner must be this very page.
    pool_panel->row_click = [](intptr_t page, int32_t player_id) {
        (void)reinterpret_cast<DRAFT_PAGE*>(page)->choose_player(player_id);
    };
    pool_panel->row_click_owner = reinterpret_cast<intptr_t>(this);
    // A selection that names nobody, or a player who has left the pool, is dropped.
    if (selected_player_id != 0 && (database.get_player(selected_player_id) == nullptr || !in_pool(*draft, selected_player_id)))
        selected_player_id = 0;
    TEAM* on_clock = draft->get_current_team();
    // Nobody can be picked while no team is on the clock.
    if (on_clock == nullptr) selected_player_id = 0;
    // A finished draft gets no menu and no pick button, while the pool and the three boxes are
    // still shown.
    if (draft->finished == 0) {
        auto* menu = new WM_MENU(0, 0, 160, 20, get_style_set("PANEL_ACTION_BUTTON"), "Auto-Draft", WM_PLACE_ABOVE,
                                 get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                                 &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                                 nullptr, nullptr, nullptr);
        menu->add_item("Complete Draft", DRAFT_EVENT_COMPLETE, page_handle_callback, DRAFT_EVENT_COMPLETE, false);
        menu->add_item("Current Round", DRAFT_EVENT_ROUND, page_handle_callback, DRAFT_EVENT_ROUND, true);
        // The entry needs a manager whose own team exists and who works in this page's league:
        // make_room_pick passes his team_id to draft_until_user_pick as the place to stop.
        const TEAM* own = manager != nullptr && manager->team_id > 0 ? database.get_team(manager->team_id) : nullptr;
        if (own != nullptr && manager->league_id == league_id)
            menu->add_item((std::string("Until next Pick by ") + own->name.c_str()).c_str(), DRAFT_EVENT_UNTIL_USER,
                           page_handle_callback, DRAFT_EVENT_UNTIL_USER, false);
        menu->place_popup();
        frame->add_bottom_object(menu);
        menu->set_image(get_skin_image("MENU_ARROW_UP"));
        // With the manager's own team on the clock the button asks for a recommendation, which
        // only selects a player. For another team, or without a manager, it continues the draft by
        // one automatic pick. The first button carries its event code as user data for
        // page_handle_callback, the second carries the page for handle_callback.
        if (on_clock != nullptr) {
            if (manager != nullptr && on_clock->team_id == manager->team_id) {
                frame->add_bottom_object(new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), DRAFT_EVENT_RECOMMEND,
                                                       page_handle_callback, 0, 0, 260, 20,
                                                       "Scouting Director Recommendation", nullptr, DRAFT_EVENT_RECOMMEND,
                                                       WM_BUTTON_CLICK));
            } else {
                frame->add_bottom_object(new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"),
                                                       reinterpret_cast<intptr_t>(this), handle_callback, 0, 0, 160, 20,
                                                       "Continue Draft", nullptr, DRAFT_EVENT_CONTINUE_PICK,
                                                       WM_BUTTON_CLICK));
            }
        }
        // Called once after the menu and the optional button are in the bar, so that both are
        // placed together.
        frame->arrange_bottom_objects();
    }
    const int32_t gap_x = get_style_set("PANEL_FRAME_CENTRE").x_spacing;
    const int32_t gap_y = get_style_set("PANEL_FRAME_CENTRE").y_spacing;
    const int32_t top = h / 2 + gap_y;
    // Three boxes share the width with two gaps between them. With w 920 and a gap of 10 each is
    // (920 - 20) / 3 = 300 wide and they start at 0, 310 and 620, the last one ending at 919. The
    // division can leave up to two pixels unused on the right.
    const int32_t box_w = std::max((w - 2 * gap_x) / 3, 30);
    const int32_t box_h = std::max(h - top, 40);
    build_selected_player_box(league, 0, top, box_w, box_h);
    build_team_info_box(league, box_w + gap_x, top, box_w, box_h);
    build_draft_info_box(2 * (box_w + gap_x), top, box_w, box_h);
}

// Shows either a message or the profile of the selected player with the pick buttons. A notice
// appears only in the message form, which is why make_room_pick empties the selection before it
// sets one.
void DRAFT_PAGE::build_selected_player_box(LEAGUE& league, int32_t x, int32_t y, int32_t w, int32_t h) {
    // The drop target lies under the box and its contents (the skin paints "BLANK"): a drop anywhere over
    // the box is its drop.
    auto* holder = new WM_SCRIPT(get_style_set("BLANK"), x, y, x + w - 1, y + h - 1, "");
    frame->add_child(holder, true);
    selected_player_holder = holder;
    add_room_box(*frame, x, y, w, h, "Selected Player");
    const HUMAN_MANAGER* manager = draft_manager();
    PLAYER* player = selected_player_id > 0 ? gs_game_database->get_player(selected_player_id) : nullptr;
    const TEAM* on_clock = draft->get_current_team();
    if (player == nullptr) {
        std::string text;
        // The order of the tests decides the text: a finished draft comes before an empty clock.
        // The commissioner is invited to drop a player for whichever team is on the clock, another
        // manager only for his own.
        if (draft->finished != 0) {
            text = "The Draft is finished!";
        } else if (on_clock == nullptr) {
            text = "No team is on the clock";
        } else if (manager != nullptr && (manager->is_commissioner() || on_clock->team_id == manager->team_id)) {
            text = "DRAG & DROP A PLAYER HERE";
        } else {
            text = "Not your turn!";
        }
        // A message left by a refused pick takes precedence over the text about the state of the
        // draft.
        if (!notice.empty()) text = notice;
        frame->add_child(new WM_SCRIPT(get_style_set("VERDANA_BLACK"), x + 8, y + 24, x + w - 9, y + h - 9, text.c_str()),
                         true);
    } else {
        // Labels take two fifths of a row and the signing's long labels three: each whole in the box.
        const int16_t weights[2] = {2, 3};
        // The grid is given 34 pixels less than the box, so it ends at y + h - 43 and leaves the
        // strip from y + h - 30 for the buttons.
        WM_GRID* grid = box_grid(*frame, x, y, w, h - 34, weights);
        add_person_picture(*frame, *player, *grid, x, y, w);
        int32_t row = 0;
        const auto value = [](const std::string& text) { return draft_label("VERDANA_BLUE_BOLD", text); };
        // A row in the columns as weighted, beside the picture or below it.
        const auto add_row = [&](const char* label, WM_SCREEN_OBJECT* shown, int16_t label_weight = 2,
                                 int16_t value_weight = 3) {
            profile_row(*grid, w, row, label, shown, label_weight, value_weight);
        };
        add_row("Name", player_link_button("VERDANA_BLUE_BOLD_SMALL_BUTTON", player->id, player->get_full_name(true).c_str()));
        add_row("Nationality", nationality_label(player->nation_id));
        add_row("Date of Birth", value(format_date_string(player->date_of_birth, 2).c_str()));
        add_row("Age", value(std::to_string(player->age)));
        add_row("Height", value(UTILITY_FUNCTIONS::get_player_height_string(static_cast<uint8_t>(player->height))));
        add_row("Weight", value(UTILITY_FUNCTIONS::get_player_weight_string(player->weight)));
        add_row("Bats / Throws", value(std::string(get_handedness_string(player->bats, true).c_str()) + " / " +
                                       get_handedness_string(player->throws, true).c_str()));
        add_row("Position", value(draft_position_name(player->position, player->role)));
        // The league's setting counts only in a first-year player draft; it may be switched on
        // while a draft of another type runs, and must then have no effect here.
        const bool signings = draft->draft_type == DRAFT_FIRST_YEAR_PLAYER && league.advanced_draftee_signing != 0;
        if (draft->draft_type == DRAFT_FIRST_YEAR_PLAYER) {
            add_row("Out of", value(player->college != 0 ? "College" : "Highschool"));
            if (const std::string school = school_text(player->school_id); !school.empty()) {
                // The layout is changed before the row is filled, giving the long school text
                // three quarters of the width. The row is left out when the id names no school.
                profile_row_layout(*grid, w, row, 1, 3);
                draft_info_row(*grid, w, row++, "School", value(school), 1, 3);
            }
            if (league.rules_financials != 0) {
                // A demand below 1 shows as a dash. With advanced signings a player who is hard to
                // sign for the manager's team shows "Recommended Slot" in place of the amount,
                // whatever that amount is; the test uses the manager's team, not the one on the
                // clock.
                std::string demand = player->bonus_demand < 1 ? " - " : money_text(player->bonus_demand);
                if (signings && manager != nullptr && player->is_hard_to_sign(manager->team_id)) demand = "Recommended Slot";
                add_row("Bonus Demand", value(demand));
            }
            if (signings) {
                // This is the bonus of the current pick, the same value that make_room_pick reads
                // and offers for "Draft & Offer Slot".
                add_row("Recommended Slot Bonus", value(money_text(draft->get_current_slot_bonus())), 3, 2);
                // Signability is asked for the team on the clock, so a commissioner picking for
                // another club sees that club's chances.
                if (on_clock != nullptr)
                    add_row((std::string("Signability for ") + on_clock->name.c_str()).c_str(),
                            value(get_difficulty_string(player->get_signability(on_clock->team_id)).c_str()), 3, 2);
            }
        }
        // Stays true except in an inaugural draft with fixed budgets, where the team on the clock
        // may be unable to afford the demand. The button is then drawn but disabled, with the
        // reason in a row above it.
        bool approved = true;
        if (draft->draft_type == DRAFT_INAUGURAL && uses_fixed_draft_budgets(league)) {
            add_row("Demand", value(player->bonus_demand == 0 ? "None" : money_text(player->bonus_demand)));
            approved = draft->can_afford_player(*player, false);
            if (!approved) {
                const int16_t wide[2] = {2, 1};
                grid->set_row_layout(2, wide);
                put_cell(*grid, 0, row++, draft_label("VERDANA_BLACK", "Owner doesn't approve demand."));
            }
        }
        // The strip is split in two halves with 8 pixels between the buttons: in a box at x 0 with
        // a width of 300 they span 8 to 146 and 154 to 291.
        const int32_t half = w / 2;
        auto* draft_button = new WM_BUTTON(get_style_set("DIALOG_BUTTON"), DRAFT_EVENT_DRAFT_PLAYER, page_handle_callback,
                                           x + 8, y + h - 30, x + half - 4, y + h - 8, "Draft Player", nullptr,
                                           DRAFT_EVENT_DRAFT_PLAYER, WM_BUTTON_CLICK);
        if (!approved) draft_button->set_enabled(false);
        frame->add_child(draft_button, true);
        // An offer at slot value makes sense only where a bonus is negotiated: advanced signings,
        // league financials, a demand of at least 1 and rounds 1 to 5.
        if (draft->draft_type == DRAFT_FIRST_YEAR_PLAYER && signings && league.rules_financials != 0 &&
            player->bonus_demand >= 1 && draft->current_round < 6)
            frame->add_child(new WM_BUTTON(get_style_set("DIALOG_BUTTON"), DRAFT_EVENT_DRAFT_AND_OFFER,
                                           page_handle_callback, x + half + 4, y + h - 30, x + w - 9, y + h - 8,
                                           "Draft & Offer Slot", nullptr, DRAFT_EVENT_DRAFT_AND_OFFER, WM_BUTTON_CLICK),
                             true);
    }
    // A notice lasts for one drawing. It is cleared even when a profile was shown instead, so that
    // an old message can't surface at a later redraw.
    notice.clear();
}

// Describes the team on the clock: its money, where the draft's type calls for it, and its players
// by position. With no team on the clock only the headed box remains.
void DRAFT_PAGE::build_team_info_box(LEAGUE& league, int32_t x, int32_t y, int32_t w, int32_t h) {
    add_room_box(*frame, x, y, w, h, "Team Info");
    TEAM* team = draft->get_current_team();
    if (team == nullptr) return;
    add_team_logo(*frame, *team, x, y, w, h);
    const int16_t weights[2] = {4, 6};
    WM_GRID* grid = box_grid(*frame, x, y, w, h, weights);
    int32_t row = 0;
    draft_info_row(*grid, row++, "Name", team_link_button("VERDANA_BLUE_BOLD_SMALL_BUTTON", *team, team_title(*team)));
    if (draft->draft_type == DRAFT_FIRST_YEAR_PLAYER && league.advanced_draftee_signing != 0) {
        // The long labels of the budget take three quarters of the row.
        const int16_t wide[2] = {3, 1};
        // The layout holds for the rows filled after it, so the normal weights are put back below;
        // otherwise the following rows would keep the narrow value column.
        grid->set_row_layout(2, wide);
        const int32_t demands = team->get_draft_bonus_total();
        draft_info_row(*grid, w, row++, "Bonus Demands of Drafted Players",
                       draft_label("VERDANA_BLUE_BOLD", money_text(demands)), wide[0], wide[1]);
        // The demands of players already drafted count as spent: 5,000,000 available with demands
        // of 1,200,000 leaves 3,800,000. The result can be negative.
        draft_info_row(*grid, w, row++, "Available Budget Room",
                       draft_label("VERDANA_BLUE_BOLD", money_text(team->get_money_available(false, nullptr) - demands)),
                       wide[0], wide[1]);
        grid->set_row_layout(2, weights);
    }
    if (draft->draft_type == DRAFT_INAUGURAL && uses_fixed_draft_budgets(league)) {
        // The sum is kept in 64 bits, and so is the subtraction from the budget below. Both are
        // clamped before money_text, whose 32-bit parameter would otherwise wrap on a larger
        // total.
        const int64_t spent = organisation_bonus_demands(*team);
        draft_info_row(*grid, row++, "Money Spent", draft_label("VERDANA_BLUE_BOLD", money_text(clamp_to_int32(spent))));
        draft_info_row(*grid, row++, "Money Left", draft_label("VERDANA_BLUE_BOLD", money_text(clamp_to_int32(team->draft_budget - spent))));
    }
    // Both listings are read through the same copy_player_list, so each has to be copied before
    // the other one is made.
    team->list_roster();
    PTRARRAY roster;
    team->copy_player_list(roster);
    team->list_organization();
    PTRARRAY organisation;
    team->copy_player_list(organisation);
    draft_info_row(*grid, row++, "Total Players",
             draft_label("VERDANA_BLUE_BOLD", std::to_string(roster.get_count()) + " (" +
                                                  std::to_string(organisation.get_count()) + " in Organization)"));
    // Players at position 1 are counted by their role, the others by their position: position 1
    // with role 12 counts under code 12, while position 6 counts under 6 whatever the role. Empty
    // entries are skipped.
    const auto count_at = [](const PTRARRAY& list, int32_t code) {
        int32_t count = 0;
        for (int32_t i = 0; i < list.get_count(); ++i)
            if (const PLAYER* p = list.get_as<PLAYER>(i))
                count += (p->position == 1 ? p->role : p->position) == code ? 1 : 0;
        return count;
    };
    // The counts by position in rows of 14 pixels.
    grid->set_row_height(14);
    // One row for each code from 2 to 13, with the roster's count first and the organization's in
    // parentheses. Code 10 gets its text here instead of from draft_position_name.
    for (int32_t code = 2; code <= 13; ++code) {
        put_cell(*grid, 0, row, draft_label("VERDANA_BLACK", code == 10 ? "Designated Hitter" : draft_position_name(code, 0)));
        put_cell(*grid, 1, row++, draft_label("VERDANA_BLUE", std::to_string(count_at(roster, code)) + " (" +
                                                                  std::to_string(count_at(organisation, code)) + ")"));
    }
}

void DRAFT_PAGE::build_draft_info_box(int32_t x, int32_t y, int32_t w, int32_t h) {
    add_room_box(*frame, x, y, w, h, "Draft Info");
    const int16_t weights[2] = {4, 6};
    WM_GRID* grid = box_grid(*frame, x, y, w, h, weights);
    const auto value = [](const std::string& text) { return draft_label("VERDANA_BLUE_BOLD", text); };
    // Keeps the index inside DRAFT_KIND_TEXTS; an unknown type shows the first text.
    const int32_t kind = draft->draft_type >= 0 && draft->draft_type <= 2 ? draft->draft_type : 0;
    int32_t row = 0;
    draft_info_row(*grid, row++, "Draft Type", value(DRAFT_KIND_TEXTS[kind]));
    draft_info_row(*grid, row++, "Draft Mode", value(draft->draft_mode == DRAFT_SERPENTINE ? "Serpentine" : "Straight"));
    // Round 3 of 20 reads "3 (20 Total)", and during a supplemental round "3 (Suppl., 20 Total)".
    draft_info_row(*grid, row++, "Current Round",
             value(std::to_string(draft->current_round) + " (" + (draft->in_supplemental_round != 0 ? "Suppl., " : "") +
                   std::to_string(draft->rounds) + " Total)"));
    // A supplemental round counts its picks with its own counter, so the regular one would show
    // the wrong number there.
    draft_info_row(*grid, row++, "Current Pick",
             value(std::to_string(draft->in_supplemental_round != 0 ? draft->supplemental_pick : draft->current_pick)));
    draft_info_row(*grid, row++, "Players left", value(std::to_string(draft->pool.get_count())));
    const PLAYER* last = draft->last_pick_player_id > 0 ? gs_game_database->get_player(draft->last_pick_player_id) : nullptr;
    if (last == nullptr) return;
    // A drafted player who belongs to no team yet has team_id 0 and is shown under the team that
    // drafted him. A team with a parent is then replaced by that parent, one level up, unless the
    // parent's id finds no team.
    const TEAM* team = gs_game_database->get_team(last->team_id != 0 ? last->team_id : last->draft_team_id);
    if (team != nullptr && team->parent_team_id > 0)
        if (const TEAM* parent = gs_game_database->get_team(team->parent_team_id)) team = parent;
    if (team == nullptr) return;
    grid->add_empty_row(row++);
    draft_info_row(*grid, row++, "Last Pick", team_link_button("VERDANA_BLUE_BOLD_SMALL_BUTTON", *team, team_title(*team)));
    draft_info_row(*grid, row++, "Selection",
             player_link_button("VERDANA_BLUE_BOLD_SMALL_BUTTON", last->id,
                                draft_position_code(last->position) + " " + last->get_full_name(true).c_str()));
}

// --- The pick events ------------------------------------------------------------------------------------------------

int32_t DRAFT_PAGE::make_room_pick(int32_t event) {
    if (draft == nullptr) {
        request_refresh();
        return 0;
    }
    const HUMAN_MANAGER* manager = draft_manager();
    const int32_t result = event == DRAFT_EVENT_ROUND_OK ? 4 : 0;
    if (event == DRAFT_EVENT_RECOMMEND) {
        // Only the selection changes; the pick itself still needs "Draft Player". If the manager
        // may not act for the team, the previous selection stays.
        if (may_act_for(draft->get_team_on_the_clock())) selected_player_id = draft->get_recommended_player_id();
        request_refresh();
        return 0;
    }
    if (event == DRAFT_EVENT_DRAFT_PLAYER || event == DRAFT_EVENT_DRAFT_AND_OFFER) {
        // The selection may come from a link or a bookmark: the pick is checked again here.
        const int32_t player_id = selected_player_id;
        selected_player_id = 0;
        if (!may_act_for(draft->get_team_on_the_clock())) {
            notice = "You may not pick for the team on the clock!";
            open_message_box(0, "Information", notice.c_str());
            request_refresh();
            return 0;
        }
        if (!in_pool(*draft, player_id)) {
            notice = "The player is no longer available in this draft!";
            open_message_box(0, "Information", notice.c_str());
            request_refresh();
            return 0;
        }
        const PLAYER* chosen = gs_game_database->get_player(player_id);
        // The disabled button in the box doesn't cover every way to this event, so the demand is
        // tested again before the draft is changed.
        if (draft->draft_type == DRAFT_INAUGURAL && chosen != nullptr && !draft->can_afford_player(*chosen, false)) {
            notice = "Owner doesn't approve demand.";
            open_message_box(0, "Information", notice.c_str());
            request_refresh();
            return 0;
        }
        // Read before the pick, because the bonus belongs to the current pick and drafting the
        // player can move the draft on to the next one.
        const int32_t slot = draft->get_current_slot_bonus();
        if (!draft->draft_player_by_id(player_id)) {
            notice = "The player cannot be drafted by this team!";
            open_message_box(0, "Information", notice.c_str());
            request_refresh();
            return 0;
        }
        if (event == DRAFT_EVENT_DRAFT_AND_OFFER) {
            if (PLAYER* player = gs_game_database->get_player(player_id)) {
                // The order matters: clearing first keeps the new bonus from being wiped, and the
                // bonus must be in the first offer before that offer is submitted.
                player->clear_draft_negotiation();
                player->club().bonus_offers[0].signing_bonus = slot;
                player->submit_draft_offer();
            }
        }
    } else if (event == DRAFT_EVENT_CONTINUE_PICK) {
        // The automatic pick may take the very player who is selected, so the selection is given
        // up first; the branches below do the same.
        selected_player_id = 0;
        draft->make_automatic_pick();
    } else if (event == DRAFT_EVENT_UNTIL_USER) {
        selected_player_id = 0;
        draft->draft_until_user_pick(manager != nullptr ? manager->team_id : 0);
    } else if (event == DRAFT_EVENT_ROUND_OK) {
        selected_player_id = 0;
        draft->complete_round();
    } else if (event == DRAFT_EVENT_COMPLETE_OK) {
        selected_player_id = 0;
        draft->run_to_end();
        // The old dialogs are closed before the log opens in a new page. The method then returns
        // directly, without after_pick, so this page is not asked to redraw itself.
        wm_close_all_dialogs();
        wm_refresh_all_areas();
        new DRAFT_PAGE(DRAFT_TAB_LOG, 0);
        return 10;
    }
    after_pick();
    return result;
}

// The end of the draft affects more than this page, so all areas are refreshed then; after an
// ordinary pick the page alone is redrawn.
void DRAFT_PAGE::after_pick() {
    if (draft != nullptr && draft->finished != 0) wm_refresh_all_areas();
    request_refresh();
}
