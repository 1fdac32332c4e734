// The drops of player buttons on the team page: into and out of the lineups and depth charts, and into
// and out of the pitching staff. The slot or cell a widget stands for is found in the page's widget
// arrays; the player's button tells where he came from.
#include <string>
#include <utility>

#include "database/database.h"
#include "dialogs/player_actions.h"
#include "pages/lists/small_player_list.h"
#include "model/team/team.h"
#include "model/team/team_chart_edits.h"
#include "pages/draft/draft_page.h"
#include "pages/park/park_page.h"
#include "mytools/enum_codes.h"
#include "pages/team/team_page.h"
#include "pages/transactions/transactions_drops.h"
#include "pages/transactions/transactions_page.h"
#include "pages/voting/vote_page.h"
#include "wm_button.h"
#include "wm_script.h"
#include "wm_system.h"

namespace {

struct SLOT_HIT {
    int32_t lineup = -1;
    int32_t slot = -1;
    bool button = false;
};

SLOT_HIT find_lineup_slot(const TEAM_PAGE& page, const WM_SCREEN_OBJECT* object) {
    SLOT_HIT hit;
    if (object == nullptr) return hit;
    for (int32_t l = 0; l < TEAM_LINEUPS; ++l)
        for (int32_t s = 0; s < TEAM_LINEUP_SLOTS; ++s) {
            if (page.lineup_slot_labels[l][s] == object || page.lineup_slot_buttons[l][s] == object) {
                hit.lineup = l;
                hit.slot = s;
                hit.button = page.lineup_slot_buttons[l][s] == object;
                return hit;
            }
        }
    return hit;
}

struct CELL_HIT {
    int32_t position = -1;
    int32_t cell = -1;
};

CELL_HIT find_chart_cell(const TEAM_PAGE& page, int32_t lineup, const WM_SCREEN_OBJECT* object) {
    CELL_HIT hit;
    if (object == nullptr) return hit;
    for (int32_t q = 0; q < TEAM_DEPTH_CHART_POSITIONS; ++q)
        for (int32_t c = 0; c < 4; ++c)
            if (page.depth_chart_labels[lineup][q][c] == object || page.depth_chart_buttons[lineup][q][c] == object) {
                hit.position = q;
                hit.cell = c;
                return hit;
            }
    return hit;
}

struct STAFF_HIT {
    int32_t role = 0;
    int32_t slot = -1;
    bool button = false;
};

STAFF_HIT find_staff_slot(const TEAM_PAGE& page, const WM_SCREEN_OBJECT* object) {
    STAFF_HIT hit;
    if (object == nullptr) return hit;
    for (int32_t r = 0; r < 6; ++r)
        for (int32_t s = 0; s < 6; ++s)
            if (page.staff_labels[r][s] == object || page.staff_buttons[r][s] == object) {
                hit.role = r + 1;
                hit.slot = s;
                hit.button = page.staff_buttons[r][s] == object;
                return hit;
            }
    return hit;
}

// The lineup tabs (and the depth charts tab, whose cells take drops as the lineup tab's do).
void drop_on_lineups(TEAM_PAGE& page, int32_t lineup, WM_BUTTON* dragged, WM_SCREEN_OBJECT* under, int32_t id) {
    TEAM& team = *page.team;
    const SLOT_HIT target_slot = find_lineup_slot(page, under);
    const CELL_HIT target_cell = lineup >= 0 ? find_chart_cell(page, lineup, under) : CELL_HIT();
    const SLOT_HIT source_slot = find_lineup_slot(page, dragged);
    const CELL_HIT source_cell = lineup >= 0 ? find_chart_cell(page, lineup, dragged) : CELL_HIT();
    if (source_slot.lineup >= 0) {
        if (target_slot.lineup >= 0) {
            if (target_slot.button && target_slot.lineup == source_slot.lineup) {
                team.swap_lineup_spots(target_slot.lineup, id, target_slot.slot + 1);
            } else {
                team.set_lineup_spot(target_slot.lineup, id, target_slot.slot + 1);
            }
        } else if (target_cell.position >= 0) {
            team.set_depth_chart_entry(lineup, target_cell.position, id, target_cell.cell);
        } else {
            team.remove_from_lineup(source_slot.lineup, id);
        }
        return;
    }
    if (source_cell.position >= 0) {
        if (target_cell.position >= 0) {
            move_depth_chart_entry(team, lineup, target_cell.position, target_cell.cell, source_cell.position, id);
        } else if (target_slot.lineup >= 0) {
            team.set_lineup_spot(target_slot.lineup, id, target_slot.slot + 1);
        } else {
            team.remove_from_depth_chart_position(source_cell.position, id, lineup, true);
        }
        return;
    }
    // From outside the tables: onto a slot or a cell, anywhere else nothing.
    if (target_slot.lineup >= 0) {
        team.set_lineup_spot(target_slot.lineup, id, target_slot.slot + 1);
    } else if (target_cell.position >= 0) {
        team.set_depth_chart_entry(lineup, target_cell.position, id, target_cell.cell);
    }
}

void drop_on_staff(TEAM_PAGE& page, WM_BUTTON* dragged, WM_SCREEN_OBJECT* under, int32_t id) {
    TEAM& team = *page.team;
    const STAFF_HIT target = find_staff_slot(page, under);
    const STAFF_HIT source = find_staff_slot(page, dragged);
    if (!source.button) {
        if (target.role > 0) team.set_staff_slot(id, target.slot, target.role);
        return;
    }
    if (target.role == 0) {
        team.remove_from_staff_role(source.role, id);
    } else if (target.button) {
        team.swap_staff_slots(target.slot, target.role, source.role, source.slot, id);
    } else {
        team.set_staff_slot(id, target.slot, target.role);
    }
}

struct DAY_HIT {
    int32_t day = -1;
    int32_t slot = -1;  // -1: the starter cell
    bool button = false;
};

DAY_HIT find_day_cell(const TEAM_PAGE& page, const WM_SCREEN_OBJECT* object) {
    DAY_HIT hit;
    if (object == nullptr) return hit;
    for (int32_t d = 0; d < TEAM_DAYS_OF_WEEK; ++d) {
        if (page.seven_day_starter_labels[d] == object || page.seven_day_starter_buttons[d] == object) {
            hit.day = d;
            hit.button = page.seven_day_starter_buttons[d] == object;
            return hit;
        }
        for (int32_t s = 0; s < TEAM_LINEUP_SLOTS; ++s)
            if (page.seven_day_slot_labels[d][s] == object || page.seven_day_slot_buttons[d][s] == object) {
                hit.day = d;
                hit.slot = s;
                hit.button = page.seven_day_slot_buttons[d][s] == object;
                return hit;
            }
    }
    return hit;
}

// The seven-day lineups: slots and starters of the weekdays.
void drop_on_seven_days(TEAM_PAGE& page, WM_BUTTON* dragged, WM_SCREEN_OBJECT* under, int32_t id) {
    TEAM& team = *page.team;
    const DAY_HIT target = find_day_cell(page, under);
    const DAY_HIT source = find_day_cell(page, dragged);
    if (source.day < 0) {
        if (target.day < 0) return;
        if (target.slot < 0) {
            remove_from_day_lineup(team, target.day, id);
            team.day_starters[target.day] = id;
        } else {
            put_into_day_lineup(team, target.day, id, target.slot + 1);
        }
        return;
    }
    if (target.day < 0) {
        remove_from_day_lineup(team, source.day, id);
    } else if (target.slot < 0 && !target.button) {
        team.day_starters[target.day] = team.day_starters[source.day];
        if (target.day != source.day) team.day_starters[source.day] = 0;
    } else if (target.slot < 0) {
        std::swap(team.day_starters[target.day], team.day_starters[source.day]);
    } else if (target.button && target.day == source.day) {
        swap_day_lineup_spots(team, source.day, id, target.slot + 1);
    } else {
        put_into_day_lineup(team, target.day, id, target.slot + 1);
    }
}

bool holds_point(const WM_SCREEN_OBJECT* object, int32_t x, int32_t y) {
    return object != nullptr && object->visible != 0 && x >= object->x && x < object->x + object->width &&
           y >= object->y && y < object->y + object->height;
}

// The list kind of the roster table a name was dropped on (the widget under the point or the last of the
// page's tables whose rectangle holds it: its names, rows and empty part), -1 for a point outside every
// table (the strip below them, or anything else).
int32_t roster_drop_target(const TEAM_PAGE& page, WM_SCREEN_OBJECT* under, int32_t x, int32_t y) {
    for (WM_SCREEN_OBJECT* object = under; object != nullptr; object = object->get_parent()) {
        if (auto* list = dynamic_cast<SMALL_PLAYER_LIST_PANEL*>(object); list != nullptr && list->state != nullptr)
            return list->state->list_kind;
    }
    int32_t kind = -1;
    for (const SMALL_PLAYER_LIST_PANEL* list : page.roster_list_panels)
        if (list != nullptr && list->state != nullptr && holds_point(list, x, y)) kind = list->state->list_kind;
    return kind;
}

// A name of several selected players, dragged, stands for all of them: "3 Players".
void caption_selected_drag(WM_BUTTON* button, int32_t player_id) {
    DATABASE* database = gs_game_database;
    if (button == nullptr || database == nullptr || player_id <= 0) return;
    if (wm_system().current_area_index == WM_AREA_GAME || get_area_current_page_id(WM_AREA_MAIN) == PARK_PAGE_ID) return;
    PLAYER* player = database->get_player(player_id);
    const int32_t selected = database->selected_players.get_count();
    if (player == nullptr || selected < 2 || !database->is_player_selected(player)) return;
    button->set_text((std::to_string(selected) + " Players").c_str());
}

}  // namespace

int32_t roster_drag_and_drop_callback(WM_BUTTON* button, WM_SCREEN_OBJECT* under, int32_t x, int32_t y, int32_t event,
                                      intptr_t player_id, intptr_t) {
    // Named once the drag is under way: a plain click on a selected name (a release at its place) leaves it.
    if (event == 1) caption_selected_drag(button, static_cast<int32_t>(player_id));
    if (event != 4 || player_id <= 0) return 0;
    // The draft pages take their own drops: the draft room's selection, the protected list and the rule 5 room.
    if (draft_pages_take_drop(under, x, y, static_cast<int32_t>(player_id))) return 0;
    // The voting page's ballots take the candidates dragged out of its list.
    if (get_area_current_page_id(WM_AREA_MAIN) == VOTE_PAGE_ID)
        return vote_drop_callback(button, under, x, y, event, player_id, 0);
    // The trade screen takes names dropped into the offer.
    if (get_area_current_page_id(WM_AREA_MAIN) == TRANSACTIONS_PAGE_ID)
        return transactions_drop_callback(button, under, x, y, event, player_id, 0);
    auto* page = dynamic_cast<TEAM_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    if (page == nullptr || page->team == nullptr) return 0;
    if (!page->has_rights()) {
        page->open_message_box(0, "Information", "You are not allowed to control this team.");
        return 0;
    }
    const int32_t id = static_cast<int32_t>(player_id);
    const int32_t tab = page->tab_item_id;
    if (tab >= TEAM_TAB_LINEUP_FIRST && tab <= TEAM_TAB_LINEUPS_OVERVIEW) {
        drop_on_lineups(*page, tab <= TEAM_TAB_LINEUP_LAST ? tab - TEAM_TAB_LINEUP_FIRST : -1, button, under, id);
    } else if (tab >= TEAM_TAB_DEPTH_FIRST && tab <= TEAM_TAB_DEPTH_LAST) {
        drop_on_lineups(*page, tab - TEAM_TAB_DEPTH_FIRST, button, under, id);
    } else if (tab == TEAM_TAB_SEVEN_DAY) {
        drop_on_seven_days(*page, button, under, id);
    } else if (tab == TEAM_TAB_PLAYER_STRATEGY) {
        // A name dropped on the strip (its drop area or the grids over it) chooses the player.
        const WM_SCRIPT* area = page->player_strategy_area;
        if (area == nullptr || x < area->x || x >= area->x + area->width || y < area->y || y >= area->y + area->height)
            return 0;
        page->selected_player_id = id;
    } else if (tab == TEAM_TAB_PITCHING) {
        drop_on_staff(*page, button, under, id);
    } else if (tab >= TEAM_TAB_TRANSACTIONS && tab <= TEAM_TAB_TRADE_STATUS) {
        // Between the roster lists: the list the name came from and the one it was released over; the strip
        // below the lists releases him.
        if (button == nullptr || button->drag_value2 == 0) return 0;
        if (under == nullptr) return 0;
        const int32_t target = roster_drop_target(*page, under, x, y);
        run_roster_drop(id, page->team->team_id, static_cast<int32_t>(button->drag_value2), target);
        return 0;
    } else {
        return 0;
    }
    keep_team_player_list_state();
    page->request_refresh();
    return 0;
}
