// The protection lists before an expansion draft: an existing team is chosen, its players are dragged into
// the protected list, taken off it again, chosen by the computer, and the list is submitted. Every change
// is tested against the manager's rights and the submitted flag when it arrives, not only when the buttons
// were built.
#include <algorithm>
#include <string>
#include <vector>

#include "database/database.h"
#include "framework/panel_frame.h"
#include "model/league/draft.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/number_helpers.h"
#include "pages/draft/draft_page.h"
#include "pages/draft/draft_page_parts.h"
#include "pages/lists/rating_panels.h"
#include "pages/lists/small_player_list.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"

namespace {

// The team whose organisation the player belongs to.
TEAM* organisation_of(const PLAYER& player) {
    // Without a database there is no organisation, and the callers below treat null as no right to
    // edit.
    if (gs_game_database == nullptr) return nullptr;
    // A nonzero organization_id goes before team_id: a player with organization_id 12 and team_id
    // 40 is looked up as team 12, one with organization_id 0 as team 40.
    TEAM* team = gs_game_database->get_team(player.organization_id != 0 ? player.organization_id : player.team_id);
    // One step up only. If the parent id finds no team, the team itself stands for the
    // organisation.
    if (team != nullptr && team->parent_team_id > 0)
        if (TEAM* parent = gs_game_database->get_team(team->parent_team_id)) team = parent;
    return team;
}

// Collects the flagged players of the whole organisation, so an affiliate's player appears in the
// list as well. list_organization() has to come before copy_player_list(), which copies whatever
// was listed last. The result is a vector of its own, so a caller may clear draft_protected while
// looping over it, as the compile event does.
std::vector<PLAYER*> protected_players(TEAM& team) {
    team.list_organization();
    PTRARRAY list;
    team.copy_player_list(list);
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (PLAYER* player = list.get_as<PLAYER>(i); player != nullptr && player->draft_protected != 0)
            players.push_back(player);
    return players;
}

// The organisation team of the manager's team, or null.
const TEAM* manager_organisation() {
    // A missing manager, or one with a team id of 0 or less, ends in null. The database itself is
    // not tested here, so it must be loaded before the call.
    const HUMAN_MANAGER* manager = draft_manager();
    const TEAM* team = manager != nullptr && manager->team_id > 0 ? gs_game_database->get_team(manager->team_id) : nullptr;
    if (team != nullptr && team->parent_team_id > 0)
        if (const TEAM* parent = gs_game_database->get_team(team->parent_team_id)) team = parent;
    return team;
}

// The menu that chooses whose reports the rating columns show: the scouting association or the scouting
// director of the manager's organisation.
void add_scouting_menu(PANEL_FRAME& frame) {
    // The scout id is a static value of DATABASE, so a choice made in this menu holds for every
    // reader of it, not only for this tab. Only an id above 0 is looked up as a coach; otherwise
    // the caption falls back to "ZSB".
    const int32_t scout = DATABASE::current_scout_id;
    const COACH* shown = scout > 0 ? gs_game_database->get_coach(scout) : nullptr;
    const std::string caption =
        std::string("Ratings Scouted by: ") + (shown != nullptr ? shown->get_full_name(false).c_str() : "ZSB");
    auto* menu = new WM_MENU(0, 0, 299, 20, get_style_set("PANEL_ACTION_BUTTON"), caption.c_str(), WM_PLACE_BELOW,
                             get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                             &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"), nullptr,
                             nullptr, nullptr);
    menu->set_image(get_skin_image("MENU_ARROW_DOWN"));
    // The value -1 is the one put_ratings() compares current_scout_id with;
    // handle_protection_event() stores it when the item is chosen.
    menu->add_item("ZSB", -1, page_handle_callback, DRAFT_EVENT_SCOUT, false);
    if (const TEAM* organisation = manager_organisation()) {
        // A director id of 0, or one that finds no coach, leaves the menu with its first entry
        // alone.
        const int32_t director = organisation->get_scouting_director();
        if (const COACH* coach = director > 0 ? gs_game_database->get_coach(director) : nullptr)
            menu->add_item((std::string(coach->get_full_name(false).c_str()) + " (Scouting Director)").c_str(), director,
                           page_handle_callback, DRAFT_EVENT_SCOUT, true);
    }
    frame.hide_title_objects();
    frame.add_title_object(menu);
    frame.arrange_title_objects();
}

// Overall and potential of a protected player as the world shows ratings: "-" for the scouting
// association's unpublished view, stars, 20 to 80 grades, or no cells (false).
bool put_ratings(WM_GRID& grid, int32_t row, PLAYER& player) {
    // The result tells the caller which columns are taken: after true, columns 4 and 5 are filled
    // and the Unprotect button goes to column 6; after false it moves up to column 4.
    const WORLD* world = gs_game_database->world;
    // The dashes need both conditions. With the scouting system switched off, a scout id of -1
    // still goes on to the stars or numbers below.
    if (DATABASE::current_scout_id == -1 && world->scouting_system_enabled != 0) {
        put_cell(grid, 4, row, draft_label("VERDANA_BLACK", "-"));
        put_cell(grid, 5, row, draft_label("VERDANA_BLACK", "-"));
        return true;
    }
    // 0 draws stars and 1 draws numbers. Any other setting adds no cells, and the test comes
    // before any grade is worked out.
    const int32_t display = world->overall_rating_display;
    if (display != 0 && display != 1) return false;
    const HUMAN_MANAGER* manager = draft_manager();
    // The two grades are measured against different leagues: overall against the manager's own
    // league, potential against its parent league, then the own league, then the top league, then
    // 0. For a manager in league 203 under parent 100, overall uses 203 and potential 100. Without
    // a league of his own, overall uses 0 and potential the top league.
    const int32_t league_id = manager != nullptr ? manager->league_id : 0;
    const LEAGUE* parent = league_id > 0 ? gs_game_database->get_parent_league(league_id) : nullptr;
    const LEAGUE* top = gs_game_database->get_top_league();
    const int32_t potential_league =
        parent != nullptr ? parent->league_id : league_id > 0 ? league_id : top != nullptr ? top->league_id : 0;
    const int32_t overall = player.get_scouting_grade(league_id, true);
    const int32_t potential = player.get_scouting_grade(potential_league, false);
    if (display == 0) {
        put_cell(grid, 4, row, new STAR_PANEL(1, get_style_set("GRID_BLANK"), 0, rating_to_stars(overall)));
        put_cell(grid, 5, row, new STAR_PANEL(0, get_style_set("GRID_BLANK"), 0, rating_to_stars(potential)));
    } else {
        put_cell(grid, 4, row, new WM_SCRIPT(get_rating_grid_style(overall), 0, 0, 9, 9, std::to_string(overall).c_str()));
        put_cell(grid, 5, row,
                 new WM_SCRIPT(get_rating_grid_style(potential), 0, 0, 9, 9, std::to_string(potential).c_str()));
    }
    return true;
}

void left_heading(PANEL_FRAME& frame, int32_t x, int32_t y, int32_t w, const std::string& text) {
    auto* title = new WM_SCRIPT(get_style_set("DEFAULT"), x + 4, y, x + w - 5, y + 19, text.c_str());
    // The label is turned to the left by clearing the right bit before setting the left one, so
    // both are not set at once; the other flags stay as the style made them.
    title->label_flags = (title->label_flags & ~static_cast<uint32_t>(WM_LABEL_RIGHT)) | WM_LABEL_LEFT;
    frame.add_child(title, true);
}

}  // namespace

// The submitted flag is tested first, so it locks out the commissioner too. After that a
// commissioner may edit any team, and another manager only his own team or one whose parent is his
// team.
bool DRAFT_PAGE::may_edit_protection(const TEAM& team) const {
    if (team.protection_list_submitted != 0) return false;
    const HUMAN_MANAGER* manager = draft_manager();
    if (manager == nullptr) return false;
    if (manager->is_commissioner()) return true;
    // The test for an id above 0 matters: without it, a manager with team id 0 would match every
    // team whose parent_team_id is 0.
    return manager->team_id > 0 && (manager->team_id == team.team_id || manager->team_id == team.parent_team_id);
}

// Builds the team choice and roster on the left and the protected list on the right. It also sets
// team_list_panel and protected_drop_zone; drop_player() needs the latter to recognise a drop on
// the right half.
void DRAFT_PAGE::create_protection_lists_tab(LEAGUE& league) {
    add_scouting_menu(*frame);
    const int32_t w = frame->get_centre_width();
    const int32_t h = frame->get_centre_height();
    const int32_t gap = get_style_set("PANEL_FRAME_CENTRE").x_spacing;
    // With w = 1000 and gap = 10 the left half is 490 wide, from 0 to 489, and the right half
    // begins at 490 + 10 = 500. The lower limit of 40 keeps a very narrow frame from giving a zero
    // or negative width.
    const int32_t left_w = std::max(w / 2 - gap, 40);
    frame->add_child(new WM_SCRIPT(get_style_set("BOX_STATS"), 0, 0, left_w - 1, 59, ""), true);
    left_heading(*frame, 0, 0, left_w, "Select Team");
    // The page's address travels through the list box as an integer, so the box must not outlive
    // the page.
    WM_LIST_BOX* box = draft_list_box(left_w - 12, 20, reinterpret_cast<intptr_t>(this), DRAFT_EVENT_SELECT_TEAM, false);
    box->change_callback = handle_callback;
    box->move_to(box->x + 6, box->y + 28);
    box->add_item("Select Team", 0, false);
    PTRARRAY list;
    league.get_teams(list);
    // Expansion teams are left out, as they have no protection list on this tab.
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (const TEAM* team = list.get_as<TEAM>(i); team != nullptr && team->expansion_team == 0)
            box->add_item(team_title(*team).c_str(), team->team_id, false);
    // A team_id of 0 selects the "Select Team" entry, which was added with that value.
    box->select_value(team_id, true);
    frame->add_child(box, true);
    TEAM* team = team_id > 0 ? gs_game_database->get_team(team_id) : nullptr;
    // The kept team_id can belong to another league or to an expansion team. Such a team counts as
    // no choice, and the tab shows the hint instead.
    if (team != nullptr && (team->league_id != league.league_id || team->expansion_team != 0)) team = nullptr;
    if (team != nullptr) {
        SMALL_LIST_STATE& state = draft_list_state();
        // The default is set only while no kind has been chosen, so a kind picked earlier survives
        // a rebuild. The panel gets the address of this state, which is why it is held as a
        // reference and not as a local copy.
        if (state.list_kind == 0) state.list_kind = SMALL_LIST_ACTIVE_ROSTER;
        team_list_panel = new SMALL_PLAYER_LIST_PANEL(0, 64, left_w - 1, h - 1, team, &state, 0);
        frame->add_child(team_list_panel, true);
    }
    const int32_t right_x = left_w + gap;
    // The drop target lies under the protected list (the skin paints "BLANK"): a drop anywhere over it counts.
    auto* zone = new WM_SCRIPT(get_style_set("BLANK"), right_x, 0, w - 1, h - 1, "");
    // Added before the box and the grid so that it lies beneath them.
    frame->add_child(zone, true);
    protected_drop_zone = zone;
    frame->add_child(new WM_SCRIPT(get_style_set("BOX_STATS"), right_x, 0, w - 1, h - 1, ""), true);
    left_heading(*frame, right_x, 0, w - right_x,
                 (team != nullptr ? team_title(*team) : std::string()) +
                     " Protected Players (Drag & Drop Players below to protect)");
    const int32_t row_h = profile_row_height();
    const int16_t seven[7] = {4, 1, 1, -8, 2, 2, 2};
    // Without a team the grid has a single column, which leaves the hint the whole width. With a
    // team there are seven, of which column 3 gets no cell and stays as a gap between the age and
    // the ratings.
    auto* grid = new WM_GRID(right_x + 4, 24, w - 5, h - 5, row_h, team != nullptr ? 7 : 1, seven,
                             get_style_set("GRID_BLANK"), get_style_set("TABLE_SCROLLBAR"), nullptr, 0);
    frame->add_child(grid, true);
    if (team == nullptr) {
        put_cell(*grid, 0, 0, draft_label("VERDANA_BLACK", "Choose a team to see its protected players."));
    } else {
        const bool editable = may_edit_protection(*team);
        int32_t row = 0;
        put_cell(*grid, 0, row, draft_label("VERDANA_BLACK_BOLD_SMALL", "Player"));
        put_cell(*grid, 1, row, draft_label("VERDANA_BLACK_BOLD_SMALL", "Pos"));
        put_cell(*grid, 2, row, draft_label("VERDANA_BLACK_BOLD_SMALL", "Age"));
        put_cell(*grid, 4, row, draft_label("VERDANA_BLACK_BOLD_SMALL", "Overall"));
        put_cell(*grid, 5, row++, draft_label("VERDANA_BLACK_BOLD_SMALL", "Potential"));
        for (PLAYER* player : protected_players(*team)) {
            put_cell(*grid, 0, row,
                     player_link_button("VERDANA_BLUE_BOLD_SMALL_BUTTON", player->id, player->get_full_name(false).c_str()));
            // Position 1 is the pitcher, and his role is shown in its place, so starters and
            // relievers can be told apart.
            put_cell(*grid, 1, row,
                     draft_label("VERDANA_BLACK", draft_position_code(player->position == 1 ? player->role : player->position)));
            put_cell(*grid, 2, row, draft_label("VERDANA_BLACK", std::to_string(player->age) + " yrs"));
            const bool rated = put_ratings(*grid, row, *player);
            // The button carries the player's id as its value; handle_protection_event() finds the
            // player again by that id, not by his row.
            if (editable)
                put_cell(*grid, rated ? 6 : 4, row, new WM_BUTTON(get_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON"), DRAFT_EVENT_UNPROTECT,
                                                      page_handle_callback, 0, 0, 9, 9, "Unprotect", nullptr, player->id,
                                                      WM_BUTTON_CLICK));
            ++row;
        }
        // The switch to one column comes after the last player row and before the total, so that
        // only the closing sentence runs across the full width.
        const int16_t one[1] = {1};
        grid->set_row_layout(1, one);
        // The number comes from the team's own count, the same one drop_player() holds against the
        // limit, and not from the rows drawn above.
        const int32_t count = team->count_draft_protected_players();
        put_cell(*grid, 0, row, draft_label("VERDANA_BLACK", std::to_string(count) + " players protected. Maximum is " +
                                                                  std::to_string(league.expansion_protected_players) + "!"));
        if (editable) {
            frame->add_bottom_object(new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), DRAFT_EVENT_SUBMIT,
                                                   page_handle_callback, 0, 0, 220, 20, "SUBMIT PROTECTION LIST", nullptr,
                                                   DRAFT_EVENT_SUBMIT, WM_BUTTON_CLICK));
            frame->add_bottom_object(new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), DRAFT_EVENT_COMPILE,
                                                   page_handle_callback, 0, 0, 220, 20, "Ask Manager to compile list",
                                                   nullptr, DRAFT_EVENT_COMPILE, WM_BUTTON_CLICK));
            frame->arrange_bottom_objects();
        }
    }
}

// What value means depends on the event: a coach id or -1 for the scout menu, a player id for
// Unprotect. The submit and compile events ignore it and work on the team chosen in the box.
int32_t DRAFT_PAGE::handle_protection_event(int32_t event, intptr_t value) {
    TEAM* team = gs_game_database != nullptr && team_id > 0 ? gs_game_database->get_team(team_id) : nullptr;
    switch (event) {
    case DRAFT_EVENT_SCOUT: DATABASE::current_scout_id = static_cast<int32_t>(value); break;
    case DRAFT_EVENT_UNPROTECT: {
        PLAYER* player = gs_game_database->get_player(static_cast<int32_t>(value));
        // The rights are tested for the organisation of the player himself, not for the team
        // chosen in the box.
        TEAM* organisation = player != nullptr ? organisation_of(*player) : nullptr;
        if (organisation != nullptr && may_edit_protection(*organisation)) player->draft_protected = 0;
        break;
    }
    case DRAFT_EVENT_SUBMIT:
        // A refusal leaves the switch and redraws the page, while an allowed request returns at
        // once after opening the question, with nothing changed yet.
        if (team == nullptr || !may_edit_protection(*team)) break;
        open_question_box(-1, PAGE_EVENT_NO, DRAFT_EVENT_SUBMIT_OK, "Question",
                          "Are you sure? This will submit the list to the commissioner. It cannot be edited afterwards! ");
        return 0;
    case DRAFT_EVENT_SUBMIT_OK:
        // The rights are tested again because the question box stood open in between. Once the
        // flag is set, may_edit_protection() refuses the team, so later drops, Unprotect and
        // compile events have no effect on it.
        if (team != nullptr && may_edit_protection(*team)) team->protection_list_submitted = 1;
        request_refresh();
        return 4;
    case DRAFT_EVENT_COMPILE:
        if (team == nullptr || !may_edit_protection(*team)) break;
        // The flags are cleared first, so that the computer starts from an empty list and choices
        // made by hand do not stay mixed in.
        for (PLAYER* player : protected_players(*team)) player->draft_protected = 0;
        team->choose_protected_players();
        break;
    default: return 0;
    }
    // Reached by refused requests too, so the page is redrawn from the flags as they now stand.
    request_refresh();
    return 0;
}

// --- Drops --------------------------------------------------------------------------------------------------

namespace {

// The right and lower edges are outside: an object at x = 500 with width 100 takes 500 to 599. A
// null object contains no point.
bool over(const WM_SCREEN_OBJECT* object, int32_t x, int32_t y) {
    return object != nullptr && x >= object->x && x < object->x + object->width && y >= object->y &&
           y < object->y + object->height;
}

}  // namespace

// On the protection tab a drop protects players; on the other tabs it selects one for the pick. On
// the protection tab, true means that the drop was taken, even if each player was then passed over
// for lack of rights or room.
bool DRAFT_PAGE::drop_player(WM_SCREEN_OBJECT* under, int32_t x, int32_t y, int32_t player_id) {
    if (gs_game_database == nullptr) return false;
    if (tab_item_id == DRAFT_TAB_PROTECTION) {
        // The object under the mouse is often the box or the grid lying over the zone, so the
        // position is tested as well as the object.
        if (protected_drop_zone == nullptr || !(under == protected_drop_zone || over(protected_drop_zone, x, y))) return false;
        LEAGUE* league = gs_game_database->get_league(league_id);
        PLAYER* dragged = gs_game_database->get_player(player_id);
        if (league == nullptr || dragged == nullptr) return false;
        std::vector<PLAYER*> players;
        // Dragging one player of a selection moves the whole selection. Dragging a player outside
        // it moves only him.
        if (gs_game_database->is_player_selected(dragged)) {
            for (int32_t i = 0; i < gs_game_database->selected_players.get_count(); ++i)
                if (auto* p = gs_game_database->selected_players.get_as<PLAYER>(i)) players.push_back(p);
        } else {
            players.push_back(dragged);
        }
        // A selection can mix organisations, so rights and limit are tested per player, and a
        // refused one does not stop the rest.
        for (PLAYER* player : players) {
            TEAM* organisation = organisation_of(*player);
            if (organisation == nullptr || !may_edit_protection(*organisation)) continue;
            // The count is asked anew for each player. With a limit of 15 and 14 already
            // protected, three unprotected players of one team dropped together give one protected
            // player and two passed over.
            if (organisation->count_draft_protected_players() >= league->expansion_protected_players) continue;
            player->draft_protected = 1;
        }
        request_refresh();
        return true;
    }
    if (selected_player_holder == nullptr || !(under == selected_player_holder || over(selected_player_holder, x, y)))
        return false;
    return choose_player(player_id);
}

bool DRAFT_PAGE::choose_player(int32_t player_id) {
    // This only marks the player for the pick; the draft itself does not change. Without a running
    // draft, or when another team is on the clock, the old selection stays.
    if (draft == nullptr || draft->finished != 0 || !may_act_for(draft->get_team_on_the_clock())) return false;
    selected_player_id = player_id;
    request_refresh();
    return true;
}
