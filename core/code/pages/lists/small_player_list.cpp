// The compact roster list of an organisation.
#include "pages/lists/small_player_list.h"

#include <algorithm>
#include <string>
#include <vector>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/rating_styles.h"
#include "framework/wexo_style_sets.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/player_fatigue.h"
#include "model/staff/human_manager.h"
#include "model/stats/statistics_totals.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_calendar_texts.h"
#include "mytools/enum_position_texts.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/number_helpers.h"
#include "mytools/number_texts.h"
#include "mytools/ui_services.h"
#include "mytools/utility_functions.h"
#include "pages/lists/rating_panels.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"

namespace {

// Rows a notch of the mouse wheel scrolls.
constexpr int16_t SMALL_LIST_WHEEL_ROWS = 3;

// These codes come back to handle_callback as user_value. A row's check box carries ROW_CHECK_BOX
// plus the player's id, so player 25 sends 1025, and any further fixed code has to stay below
// 1000.
enum SMALL_LIST_CALLBACK : int32_t { LIST_KIND = 1, LIST_MODE = 2, HEADER_CHECK_BOX = 3, ROW_CHECK_BOX = 1000 };

// Lists that show the roster of a single team. create_objects and add_row both ask this to choose
// between the rating columns and a Team column, so the two stay in step.
bool is_roster_kind(int32_t kind) {
    return kind == SMALL_LIST_ACTIVE_ROSTER || kind == SMALL_LIST_RESERVE_ROSTER ||
           (kind >= SMALL_LIST_FIRST_AFFILIATE && kind <= SMALL_LIST_LAST_AFFILIATE);
}
// Together with the roster kinds, these are the lists whose names get the roster marks in add_row.
bool is_organisation_kind(int32_t kind) {
    return kind == SMALL_LIST_40_MAN_ROSTER || kind == SMALL_LIST_TRADING_BLOCK || kind == SMALL_LIST_UNTOUCHABLE;
}

// Appends the players the team's last list builder listed.
void append_listed(const TEAM& team, PTRARRAY& players) {
    // The list_ methods leave their result in the team, so this has to follow the matching call on
    // the same team. Entries are appended, because players may already hold those of another team,
    // as on the disabled list.
    PTRARRAY listed(50, 50);
    team.copy_player_list(listed);
    for (int32_t i = 0; i < listed.get_count(); ++i) players.add(listed.get(i));
}

// The text starts with a space so that it can follow a name directly: 24 and 26 give " (24/26
// Players)".
std::string count_of(int32_t count, int32_t limit) {
    return " (" + std::to_string(count) + "/" + std::to_string(limit) + " Players)";
}

// The team's abbreviation and its league's with the league's short level: "ABC (AL, AAA)".
std::string team_with_league(const TEAM& team) {
    // A team without a league still gets the brackets, with a blank for the league and the text of
    // level 0.
    const LEAGUE* league = lookups().league(team.league_id);
    std::string text = team.abbr.c_str();
    text += " (";
    text += league != nullptr ? league->abbr.c_str() : " ";
    text += ", ";
    text += get_league_level_string(league != nullptr ? league->league_level : 0, false).c_str();
    text += ")";
    return text;
}

// The drop of a name while no page has installed its roster moves (the team page installs them at start-up):
// the name goes back where it came from.
int32_t roster_drop_without_handler(WM_BUTTON*, WM_SCREEN_OBJECT*, int32_t, int32_t, int32_t, intptr_t, intptr_t) {
    return 0;
}

// One handler serves all the panels. It is a static inside a function, so it exists as soon as
// someone sets or reads it, whatever the start-up order of the source files.
WM_DRAG_CALLBACK& installed_drop_handler() {
    static WM_DRAG_CALLBACK handler = nullptr;
    return handler;
}

// The 0..9 rectangle is just a starting size, the same for each label; the cell's place comes from
// the grid.
WM_SCRIPT* cell_label(const WM_STYLE_SET& style, const std::string& text) {
    return new WM_SCRIPT(style, 0, 0, 9, 9, text.c_str());
}

// The season totals are summed into the player first and read afterwards, so each sum call must
// stay ahead of its stats accessor. Position 1 is a pitcher and gets a pitching line, anyone else
// a batting line. The short form serves lists that also have a Team column.
std::string stats_text(PLAYER& player, bool short_form) {
    std::string text;
    if (player.position == 1) {
        player.sum_season_pitching_stats(player.league_id, 0, 0, 1, -1);
        const PITCHING_STATS& p = player.pitching_stats();
        text = std::to_string(p.w) + "-" + std::to_string(p.l);
        // Saves appear in the long form and from the first one on, so a starter reads "12-5, 3.45
        // ERA, 150.1 IP" with no "0 SV" in between. In that text ip is 150 and ipf is 1.
        if (!short_form && p.s >= 1) text += ", " + std::to_string(p.s) + " SV";
        text += std::string(", ") + double_to_string(p.era, 2).c_str() + " ERA, " + std::to_string(p.ip) + "." +
                std::to_string(p.ipf) + " IP";
        if (!short_form) {
            text += std::string(", ") + double_to_string(p.whip, 2).c_str() + " WHIP";
            text += std::string(", ") + double_to_string(p.k9, 1).c_str() + " K/9";
        }
        return text;
    }
    player.sum_season_batting_stats(player.league_id, 0, 0, 1, -1);
    const BATTING_STATS& b = player.batting_stats();
    text = std::string(double_to_string(b.avg, 3).c_str()) + "/" + double_to_string(b.obp, 3).c_str() + "/" +
           double_to_string(b.slg, 3).c_str() + ", " + std::to_string(b.ab) + " AB";
    if (!short_form) text += ", " + std::to_string(b.hr) + " HR, " + std::to_string(b.sb) + " SB";
    return text;
}

}  // namespace

// Rows pick the handler up while they are built, so a new handler reaches the names made after
// this call and not those already in a grid.
void set_small_list_drop_handler(WM_DRAG_CALLBACK handler) { installed_drop_handler() = handler; }

// The result is never null: before a handler is installed, or after null is installed, the
// fallback that returns 0 is used.
WM_DRAG_CALLBACK small_list_drop_handler() {
    WM_DRAG_CALLBACK handler = installed_drop_handler();
    return handler != nullptr ? handler : roster_drop_without_handler;
}

SMALL_PLAYER_LIST_PANEL::SMALL_PLAYER_LIST_PANEL(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TEAM* shown_team,
                                                 SMALL_LIST_STATE* list_state, uint8_t with_check_boxes)
    : WM_SCREEN_OBJECT(true, nullptr, 0, 0),
      left(static_cast<int16_t>(x1)),
      top(static_cast<int16_t>(y1)),
      right(static_cast<int16_t>(x2)),
      bottom(static_cast<int16_t>(y2)),
      height_less_one(static_cast<int16_t>(y2 - y1)),
      width_less_one(static_cast<int16_t>(x2 - x1)),
      state(list_state),
      selectable(with_check_boxes),
      team(shown_team) {
    // A kind of 0 means none chosen yet; it is also the value of the separators in the list box.
    // It has to be replaced before create_objects, which collects the players by this value.
    if (state != nullptr && state->list_kind == 0) state->list_kind = SMALL_LIST_ACTIVE_ROSTER;
    x = left;
    y = top;
    // The corners passed in are inclusive, so x1 = 10 and x2 = 209 make a panel 200 pixels wide.
    width = static_cast<int16_t>(width_less_one + 1);
    height = static_cast<int16_t>(height_less_one + 1);
    // The background is made once and stays for the life of the panel. Each rebuild replaces what
    // lies on it, and create_objects fails without it.
    background = new WM_SCRIPT(ss_box_stats, 0, 0, width_less_one, height_less_one, "");
    add_child(background, true);
    if (!create_objects()) error_msgbox("SMALL_PLAYER_LIST_PANEL::SMALL_PLAYER_LIST_PANEL - unable to create objects");
}

// The state belongs to the caller and is written here, so it must outlive the panel. It carries
// the kind, the mode and the scroll row over to the next panel built on it.
SMALL_PLAYER_LIST_PANEL::~SMALL_PLAYER_LIST_PANEL() {
    // The row the user scrolled to, the first under the heading.
    if (state != nullptr && grid != nullptr) state->scroll_position = static_cast<int16_t>(grid->get_top_scrolled_row(1));
    players.clear();
}

void SMALL_PLAYER_LIST_PANEL::lock_kind() {
    // The flag is what lasts: each rebuild makes a new list box, and create_objects disables it
    // again from this. The direct call below covers the box already on screen.
    kind_locked = 1;
    if (kind_list != nullptr) kind_list->set_enabled(false);
}

int32_t SMALL_PLAYER_LIST_PANEL::monitor() {
    // handle_callback only asks for a rebuild, and it is done here on the next pass. Rebuilding at
    // once would delete the very widget whose callback is still running.
    if (rebuild_requested != 0) {
        create_objects();
        rebuild_requested = 0;
    }
    const int32_t result = WM_SCREEN_OBJECT::monitor();
    // The row is stored only when the grid has moved since the last look. Otherwise the old grid's
    // position would overwrite the -1 that handle_callback sets for a newly chosen list before the
    // rebuild has used it.
    if (grid != nullptr && state != nullptr && grid->scroll_position.to_int() != seen_scroll) {
        seen_scroll = grid->scroll_position.to_int();
        state->scroll_position = static_cast<int16_t>(grid->get_top_scrolled_row(1));
    }
    return result;
}

// Fills players for the kind in the state: a list_ method builds the list in the team, then
// append_listed takes it over. The entries are pointers to the PLAYER objects themselves, not
// copies. Without a team or a state the list stays empty.
void SMALL_PLAYER_LIST_PANEL::collect_players() {
    players.remove_all();
    // Cleared first, so that it is set only while an affiliate's roster is shown.
    affiliate = nullptr;
    if (team == nullptr || state == nullptr) return;
    const int32_t kind = state->list_kind;
    switch (kind) {
    case SMALL_LIST_ACTIVE_ROSTER:
        team->list_active_roster();
        append_listed(*team, players);
        break;
    case SMALL_LIST_40_MAN_ROSTER:
        team->list_secondary_roster();
        append_listed(*team, players);
        break;
    case SMALL_LIST_DISABLED_LIST:
        team->list_disabled_list();
        append_listed(*team, players);
        // The disabled list covers the whole organisation: the team's own players first, then
        // those of each affiliate. Slots with an id of 0 or less, or whose team is not found, are
        // passed over.
        for (int32_t id : team->affiliates) {
            TEAM* farm = id > 0 ? lookups().team(id) : nullptr;
            if (farm == nullptr) continue;
            farm->list_disabled_list();
            append_listed(*farm, players);
        }
        break;
    case SMALL_LIST_RESERVE_ROSTER:
        team->list_reserve_players();
        append_listed(*team, players);
        break;
    case SMALL_LIST_WAIVERS:
    case SMALL_LIST_DESIGNATED:
    case SMALL_LIST_TRADING_BLOCK:
    case SMALL_LIST_UNTOUCHABLE: {
        // These four lists have no builder of their own here; they are the organisation's players
        // filtered by a flag. For trade_status, 2 puts a player on the trading block and 1 among
        // the untouchables.
        team->list_organization();
        PTRARRAY organisation(50, 50);
        team->copy_player_list(organisation);
        for (int32_t i = 0; i < organisation.get_count(); ++i) {
            auto* player = organisation.get_as<PLAYER>(i);
            const bool wanted = (kind == SMALL_LIST_WAIVERS && player->is_on_waivers != 0) ||
                                (kind == SMALL_LIST_DESIGNATED && player->designated_for_assignment != 0) ||
                                (kind == SMALL_LIST_TRADING_BLOCK && player->trade_status == 2) ||
                                (kind == SMALL_LIST_UNTOUCHABLE && player->trade_status == 1);
            if (wanted) players.add(player);
        }
        break;
    }
    default:
        if (kind >= SMALL_LIST_FIRST_AFFILIATE && kind <= SMALL_LIST_LAST_AFFILIATE) {
            // The kind holds the affiliate's slot as an offset, the reverse of what add_kind_items
            // adds: the first affiliate kind plus 2 means slot 2.
            const int32_t id = team->affiliates[kind - SMALL_LIST_FIRST_AFFILIATE];
            affiliate = id > 0 ? lookups().team(id) : nullptr;
            if (affiliate != nullptr) {
                affiliate->list_active_roster();
                append_listed(*affiliate, players);
            }
        }
        break;
    }
    // Done on each collection, before add_row reads the players' state for the rows.
    for (int32_t i = 0; i < players.get_count(); ++i) players.get_as<PLAYER>(i)->update_condition();
}

// Fills the new kind_list; the value of each entry is the list kind that handle_callback stores.
// Which entries appear depends on the league's rules and on whether the team heads an
// organisation. The team must not be null, which create_objects has checked.
void SMALL_PLAYER_LIST_PANEL::add_kind_items() {
    const LEAGUE* own = lookups().league(team->league_id);
    const LEAGUE* top_league = own;
    // The active roster limit comes from the team's own league, while the 40-man, waiver and
    // assignment entries depend on the rules of the parent league where there is one. The lookup
    // can leave this null, hence the checks below.
    if (own != nullptr && own->parent_league_id > 0) top_league = lookups().league(own->parent_league_id);
    const std::string name = team->name.c_str();
    std::string active = name + " Active Roster";
    if (own != nullptr && own->rules_active_roster_limit != 0) {
        int32_t limit = own->rules_active_roster_limit;
        // The expanded limit counts only when it is higher and in force, and not for a playoff
        // team while league_state is 3. With limits of 25 and 40 and 28 players, the entry ends in
        // "(28/40 Players)" when the expanded limit applies.
        if (own->rules_expanded_roster_limit > limit && own->rosters_expanded != 0 &&
            (own->league_state != 3 || !own->is_playoff_team(team->team_id)))
            limit = own->rules_expanded_roster_limit;
        active += count_of(team->get_active_roster_count(), limit);
    }
    kind_list->add_item(active.c_str(), SMALL_LIST_ACTIVE_ROSTER, false);
    // The organisation's own lists belong to a top team of a league that feeds no other.
    const bool organisation = team->parent_team_id == 0 && (own == nullptr || own->feeding_league_id == 0);
    if (organisation && top_league != nullptr) {
        // The 40-man and reserve entries exclude each other: the reserve roster is offered where
        // there is no secondary limit, there is an active limit and the team has no affiliates.
        if (top_league->rules_secondary_roster_limit != 0) {
            std::string forty = name + " 40-Man Roster";
            if (own != nullptr && own->rules_secondary_roster_limit != 0)
                forty += count_of(team->get_secondary_roster_count(), own->rules_secondary_roster_limit);
            kind_list->add_item(forty.c_str(), SMALL_LIST_40_MAN_ROSTER, false);
        } else if (top_league->rules_active_roster_limit != 0 && !has_affiliates(*team)) {
            const std::string reserve =
                name + " Reserve Roster" + " (" + std::to_string(team->get_reserve_count()) + " Players)";
            kind_list->add_item(reserve.c_str(), SMALL_LIST_RESERVE_ROSTER, false);
        }
    }
    kind_list->add_item("Disabled List", SMALL_LIST_DISABLED_LIST, false);
    // Other teams end here with their active roster and the disabled list.
    if (!organisation) return;
    // Separators carry the value 0, which handle_callback takes as no choice.
    kind_list->add_item(" ", 0, true);
    for (int32_t slot = 0; slot < TEAM_AFFILIATE_SLOTS; ++slot) {
        const TEAM* farm = team->affiliates[slot] > 0 ? lookups().team(team->affiliates[slot]) : nullptr;
        // Empty slots are skipped without renumbering the rest: with slots 0 and 2 filled, the
        // entries are the first affiliate kind plus 0 and plus 2, which is what collect_players
        // expects.
        if (farm == nullptr) continue;
        const LEAGUE* league = lookups().league(farm->league_id);
        std::string text = farm->name.c_str();
        if (!farm->nickname.is_empty()) text += std::string(" ") + farm->nickname.c_str();
        text += " (";
        text += league != nullptr ? league->abbr.c_str() : " ";
        text += std::string(", ") + get_league_level_string(league != nullptr ? league->league_level : 0, true).c_str();
        text += ", " + std::to_string(farm->get_active_roster_count());
        if (league != nullptr && league->rules_active_roster_limit != 0)
            text += "/" + std::to_string(league->rules_active_roster_limit);
        text += " Players)";
        kind_list->add_item(text.c_str(), SMALL_LIST_FIRST_AFFILIATE + slot, false);
    }
    // Waivers and the designated list are offered only where the rule gives them a period longer
    // than none.
    if (top_league != nullptr && top_league->rules_waiver_period_length != 0) {
        kind_list->add_item(" ", 0, true);
        kind_list->add_item("Waivers", SMALL_LIST_WAIVERS, false);
    }
    if (top_league != nullptr && top_league->rules_dfa_period_length != 0)
        kind_list->add_item("Players Designated for Assignment", SMALL_LIST_DESIGNATED, false);
    kind_list->add_item(" ", 0, true);
    kind_list->add_item("Players on the Trading Block", SMALL_LIST_TRADING_BLOCK, false);
    kind_list->add_item("Untouchable Players", SMALL_LIST_UNTOUCHABLE, false);
}

// Rebuilds everything on the background from the state: players, the two list boxes, the columns,
// then the rows. It returns false only without a background; a missing team or state counts as an
// empty panel.
bool SMALL_PLAYER_LIST_PANEL::create_objects() {
    if (background == nullptr) {
        error_msgbox("SMALL_PLAYER_LIST_PANEL::create_objects - invalid background script");
        return false;
    }
    background->delete_children(false, true);
    // The old widgets went with the background's children, so the pointers are cleared before
    // anything can return early. lock_kind, monitor and the destructor test them for null.
    kind_list = nullptr;
    mode_list = nullptr;
    grid = nullptr;
    collect_players();
    if (team == nullptr || state == nullptr) return true;
    const int32_t w = background->width;
    const int32_t h = background->height;
    const int32_t kind = state->list_kind;

    kind_list = new WM_LIST_BOX(ss_dialog_list_box_item, ss_dialog_list_box_popup, ss_dialog_list_box_readout,
                                &ss_dialog_list_box_item_alternate, 4, 2, w - 5, 16, handle_callback,
                                reinterpret_cast<intptr_t>(this), LIST_KIND);
    add_kind_items();
    kind_list->select_value(kind, true);
    if (kind_locked != 0) kind_list->set_enabled(false);
    background->add_child(kind_list, true);
    // These three lists have fixed columns, so there is nothing to switch and mode_list stays
    // null.
    if (kind != SMALL_LIST_DISABLED_LIST && kind != SMALL_LIST_WAIVERS && kind != SMALL_LIST_DESIGNATED) {
        mode_list = new WM_LIST_BOX(ss_dialog_list_box_item, ss_dialog_list_box_popup, ss_dialog_list_box_readout,
                                    &ss_dialog_list_box_item_alternate, 4, h - 18, w - 5, h - 3, handle_callback,
                                    reinterpret_cast<intptr_t>(this), LIST_MODE);
        mode_list->add_item("Show Statistics", 1, false);
        mode_list->add_item("Show Ratings", 0, false);
        mode_list->select_value(state->show_statistics != 0 ? 1 : 0, true);
        background->add_child(mode_list, true);
    }
    // The ratings are set for the current scout before add_row reads shown_ratings and the grades.
    for (int32_t i = 0; i < players.get_count(); ++i)
        players.get_as<PLAYER>(i)->show_ratings_for_team(DATABASE::current_scout_id);

    // The columns of the list and mode.
    struct COLUMN {
        const char* caption;
        int16_t width;
        const WM_STYLE_SET* style;
    };
    // One entry per grid column, from left to right. add_row fills its cells in the same order
    // under the same conditions, so a column added, dropped or moved here needs the same change
    // there.
    std::vector<COLUMN> columns;
    if (selectable != 0) columns.push_back({"", -16, &ss_grid_title});
    const bool statistics = state->show_statistics != 0;
    const bool roster = is_roster_kind(kind);
    if (kind == SMALL_LIST_DISABLED_LIST) {
        columns.insert(columns.end(), {{"Pos", -32, &ss_grid_title}, {"Player", 1, &ss_grid_title_left},
                                       {"Time left on DL", 1, &ss_grid_title}, {"Injured Time left", 1, &ss_grid_title}});
    } else if (kind == SMALL_LIST_WAIVERS || kind == SMALL_LIST_DESIGNATED) {
        columns.insert(columns.end(),
                       {{"Pos", -32, &ss_grid_title}, {"Player", 1, &ss_grid_title_left}, {"Status", 3, &ss_grid_title}});
    } else if (roster && statistics) {
        columns.insert(columns.end(), {{"Pos", -32, &ss_grid_title}, {"Player", 1, &ss_grid_title_left},
                                       {"Age", -32, &ss_grid_title}, {"Stats", 2, &ss_grid_title}});
    } else if (roster) {
        // Each of the three captions names the batter's rating first and the pitcher's second, as
        // in contact or stuff; add_row picks the one that fits the player.
        columns.insert(columns.end(), {{"Pos", -32, &ss_grid_title}, {"Player", 6, &ss_grid_title_left},
                                       {"Age", -32, &ss_grid_title}, {"Con/Stu", 2, &ss_grid_title_small},
                                       {"Pow/Mov", 2, &ss_grid_title_small}, {"Eye/Con", 2, &ss_grid_title_small},
                                       {"Overall", 2, &ss_grid_title_small}, {"Potential", 2, &ss_grid_title_small}});
    } else if (statistics) {
        columns.insert(columns.end(), {{"Pos", -32, &ss_grid_title}, {"Player", 7, &ss_grid_title_left},
                                       {"Age", -32, &ss_grid_title}, {"Team", 4, &ss_grid_title}, {"Stats", 5, &ss_grid_title}});
    } else {
        columns.insert(columns.end(), {{"Pos", -32, &ss_grid_title}, {"Player", 9, &ss_grid_title_left},
                                       {"Age", -32, &ss_grid_title}, {"Team", 6, &ss_grid_title},
                                       {"Overall", 3, &ss_grid_title_small}, {"Potential", 3, &ss_grid_title_small}});
    }
    std::vector<int16_t> widths;
    for (const COLUMN& column : columns) widths.push_back(column.width);
    // At least one row, also in a skin whose rows have no height.
    const int32_t row_height = WM_GRID::get_grid_row_height(ss_grid_blue_stats);
    // The 46 is the 22 pixels above the grid plus the 24 below it. A background height of 400 with
    // rows of 16 gives 354 / 16 = 22 rows, and a panel too low for one row still gets one.
    const int32_t rows = std::max(1, row_height > 0 ? (h - 46) / row_height : 1);
    // The heading stays while the rows scroll under it, three rows a notch of the wheel.
    grid = new WM_GRID(ss_grid_blue_stats, 4, 22, w - 4, h - 24, static_cast<int32_t>(columns.size()), widths.data(),
                       rows, ss_table_scrollbar);
    grid->cell_style.extended_flags |= SSEF_GRID_FIX_TOP_ROW;
    grid->wheel_rows = SMALL_LIST_WHEEL_ROWS;
    for (size_t c = 0; c < columns.size(); ++c) {
        WM_SCRIPT* head = cell_label(*columns[c].style, columns[c].caption);
        if (selectable != 0 && c == 0) {
            auto* box = new WM_CHECK_BOX(ss_mass_select_check_box, reinterpret_cast<intptr_t>(this), handle_callback,
                                         0, 0, "", HEADER_CHECK_BOX);
            // The box is new after each rebuild, so its tick is restored from the panel.
            box->set_checked(all_selected != 0);
            head->add_child(box, true);
        }
        grid->set_cell(static_cast<int32_t>(c), 0, head);
    }

    // The disabled list mixes several teams and is therefore ordered by team; the other lists go
    // by position.
    if (kind == SMALL_LIST_DISABLED_LIST) players.sort<PLAYER>(compare_players_by_team_id, 1);
    else players.sort<PLAYER>(compare_players_by_position, 1);
    // Row 0 is the heading, so players start at 1.
    int32_t row = 1;
    bool gap_left = false;
    for (int32_t i = 0; i < players.get_count(); ++i) {
        auto* player = players.get_as<PLAYER>(i);
        // One empty row goes in ahead of the first player of another team; gap_left keeps further
        // teams from adding more.
        if (kind == SMALL_LIST_DISABLED_LIST && !gap_left && player->team_id != team->team_id) {
            grid->add_empty_row(row++);
            gap_left = true;
        }
        add_row(row++, *player);
    }
    background->add_child(grid, true);
    // A stored position of -1 leaves the new grid at its top.
    if (state->scroll_position >= 0) grid->scroll_row_to_top(state->scroll_position, 1);
    // Read after the restored scroll, so that monitor does not take the restoring for a move by
    // the user.
    seen_scroll = grid->scroll_position.to_int();
    if (grid->visible != 0) grid->redraw();
    return true;
}

// Writes one player's cells from left to right, with column counting up at each cell. The early
// returns end the lists that have fewer columns, so each must come exactly where that list's
// columns end in create_objects. The grid must exist already.
void SMALL_PLAYER_LIST_PANEL::add_row(int32_t row, PLAYER& player) {
    const int32_t kind = state->list_kind;
    const bool statistics = state->show_statistics != 0;
    int32_t column = 0;
    if (selectable != 0) {
        WM_SCRIPT* holder = cell_label(ss_grid_entry, "");
        auto* box = new WM_CHECK_BOX(ss_mass_select_check_box, reinterpret_cast<intptr_t>(this), handle_callback, 0,
                                     0, "", ROW_CHECK_BOX + player.id);
        // The selection is kept in the game database, not in the boxes, so the ticks survive a
        // rebuild and a change of list.
        box->set_checked(gs_game_database != nullptr && gs_game_database->is_player_selected(&player));
        holder->add_child(box, true);
        grid->set_cell(column++, row, holder);
    }
    grid->set_cell(column++, row, cell_label(ss_grid_entry, get_position_string(player.get_position_or_role(), false, false).c_str()));

    // The name: a link to his page, his action menu on the right button, dragged to the roster targets.
    std::string name = player.get_full_name(false).c_str();
    if (is_roster_kind(kind) || is_organisation_kind(kind)) {
        name += " ";
        name += player.get_roster_marks().c_str();
    }
    // Players of other teams on the disabled list have their team and level after the name, such
    // as " (ABC, AAA)", or "-" where the team is not found.
    if (kind == SMALL_LIST_DISABLED_LIST && player.team_id != team->team_id) {
        const TEAM* other = lookups().team(player.team_id);
        const LEAGUE* league = other != nullptr ? lookups().league(other->league_id) : nullptr;
        name += std::string(" (") + (other != nullptr ? other->abbr.c_str() : "-") + ", " +
                get_league_level_string(league != nullptr ? league->league_level : 0, false).c_str() + ")";
    }
    // The first match wins, so a suspended player who is also injured gets the suspension's style
    // and not the red one.
    const WM_STYLE_SET* style = &ss_table_cell;
    if (player.suspended != 0) {
        style = &get_style_set("TABLE_CELL_HIGHLIGHTED_VERY_HIGH_VALUE");
    } else if (player.status_code == LIST_STATUS_INJURED) {
        style = &ss_table_cell_red;
    } else if (player.status_code == LIST_STATUS_DAY_TO_DAY) {
        style = &ss_table_cell_orange;
    } else if (player.status_code == LIST_STATUS_TIRED || player.status_code == LIST_STATUS_VERY_TIRED) {
        style = &ss_table_cell_yellow;
    }
    auto* link = new WM_BUTTON(*style, GLOBAL_OPEN_PLAYER, global_handle_callback, 0, 0, 9, 9, name.c_str(), nullptr,
                               player.id, WM_BUTTON_CLICK);
    // The right button goes through the same global callback as the click; the user data tells it
    // to open the actions instead of the page.
    link->right_click_callback = global_handle_callback;
    link->right_click_user_data = GLOBAL_PLAYER_ACTIONS;
    link->right_click_value = player.id;
    // The drag carries the player's id and the kind of this list, so the drop handler can tell
    // which list the name came from.
    link->set_drag_callback(small_list_drop_handler(), player.id, kind, PLAYER_NAME_DRAG_EVENTS);
    grid->set_cell(column++, row, link);

    if (kind == SMALL_LIST_DISABLED_LIST) {
        // A count of 0 reads "None", 12 reads "12 day(s)", and the 60-day mark is added to either.
        std::string dl = player.injury_dl_left != 0 ? std::to_string(player.injury_dl_left) + " day(s)" : "None";
        if (player.is_on_dl60 != 0) dl += " (60-day DL)";
        grid->set_cell(column++, row, cell_label(ss_grid_entry, dl));
        // A career-ending injury takes precedence over any time left. The pointer into the
        // temporary duration text is valid here because the string copies it within the same
        // statement.
        const std::string injured = player.injury_career_ending != 0 ? "Career Over"
                                    : player.injury_left != 0     ? get_duration_string(player.injury_left, true).c_str()
                                                                  : "None";
        grid->set_cell(column++, row, cell_label(ss_grid_entry, injured));
        return;
    }
    if (kind == SMALL_LIST_WAIVERS || kind == SMALL_LIST_DESIGNATED) {
        std::string status;
        // Keeps the singular right: 1 gives "1 Day left", while 0 and 3 give "0 Days left" and "3
        // Days left".
        const auto days = [](int32_t left) { return left == 1 ? std::string("1 Day left") : std::to_string(left) + " Days left"; };
        if (kind == SMALL_LIST_DESIGNATED) {
            status = days(player.days_on_dfa_left);
        } else if (player.days_on_waivers_left != 0 || player.claimed_team_id != 0) {
            // Reached with days left or with a claim, even when the days have run out. Two days, a
            // recall and a claim read "2 Days left, pull back if claimed, Claimed by ABC".
            status = days(player.days_on_waivers_left);
            if (player.waiver_recall != 0) status += ", pull back if claimed";
            if (player.claimed_team_id != 0) {
                const TEAM* claiming = lookups().team(player.claimed_team_id);
                status += std::string(", Claimed by ") + (claiming != nullptr ? claiming->abbr.c_str() : "-");
            }
            if (player.irrevocable_waivers != 0) status += " (irrevocable)";
        } else {
            // Neither days nor a claim remain, which is taken as having passed through waivers.
            status = "CLEARED Waivers";
        }
        grid->set_cell(column++, row, cell_label(ss_grid_entry, status));
        return;
    }
    grid->set_cell(column++, row, cell_label(ss_grid_entry, std::to_string(player.age)));
    const bool roster = is_roster_kind(kind);
    // Only lists that span the organisation have a Team column; on a single team's roster it would
    // repeat the same name.
    if (!roster) {
        const TEAM* own = player.team_id > 0 ? lookups().team(player.team_id) : nullptr;
        grid->set_cell(column++, row, cell_label(ss_grid_entry_small, own != nullptr ? team_with_league(*own) : ""));
    }
    if (statistics) {
        // Beside a Team column there is less room, so those lists get the short line.
        grid->set_cell(column++, row, cell_label(ss_grid_entry_small_right, stats_text(player, !roster)));
        return;
    }
    if (roster) {
        const RATING_SET& shown = player.ratings.shown_ratings;
        const bool pitcher = player.position == 1;
        // The order must match the captions Con/Stu, Pow/Mov and Eye/Con.
        const int32_t values[3] = {
            pitcher ? shown.pitching_ratings_overall.stuff : shown.batting_ratings_overall.contact,
            pitcher ? shown.pitching_ratings_overall.movement : shown.batting_ratings_overall.power,
            pitcher ? shown.pitching_ratings_overall.control : shown.batting_ratings_overall.eye};
        const int32_t scale = rating_scales[RATING_SCALE_ACTUAL];
        for (int32_t value : values) {
            // The style is chosen by the converted number, whereas get_rating_string is given the
            // stored value and the scale.
            const int16_t display = UTILITY_FUNCTIONS::get_rating_value(static_cast<int16_t>(value), scale);
            grid->set_cell(column++, row,
                           cell_label(get_actual_rating_style_set(display),
                                      UTILITY_FUNCTIONS::get_rating_string(static_cast<int16_t>(value), scale)));
        }
    }
    // Overall and potential: stars, 20-80 grades or nothing, as the world shows them.
    const WORLD* world = lookups().world();
    // With the scouting system on and no scout chosen (-1), both columns show a dash instead of a
    // grade.
    if (DATABASE::current_scout_id == -1 && world != nullptr && world->scouting_system_enabled != 0) {
        grid->set_cell(column++, row, cell_label(ss_grid_entry, "-"));
        grid->set_cell(column++, row, cell_label(ss_grid_entry, "-"));
        return;
    }
    // Without a world the display falls back to 0, the stars.
    const int32_t display = world != nullptr ? world->overall_rating_display : 0;
    // The two columns keep their headings, but their cells are left unset.
    if (display == 2) return;
    const HUMAN_MANAGER* manager = gs_game_database != nullptr ? gs_game_database->current_human_manager : nullptr;
    // Grades are taken against the league of the human manager, or the player's own league when
    // there is no manager. The potential is measured against that league's parent where one
    // exists, so the two grades of a row can refer to different leagues.
    const int32_t league_id = manager != nullptr ? manager->league_id : player.league_id;
    const LEAGUE* parent = lookups().parent_league(league_id);
    const int32_t overall = player.get_scouting_grade(league_id, true);
    const int32_t potential = player.get_scouting_grade(parent != nullptr ? parent->league_id : league_id, false);
    if (display == 0) {
        // Gold stars show the overall grade and silver ones the potential, both starting from the
        // left.
        grid->set_cell(column++, row, new STAR_PANEL(1, ss_grid_entry, 0, rating_to_stars(overall)));
        grid->set_cell(column++, row, new STAR_PANEL(0, ss_grid_entry, 0, rating_to_stars(potential)));
    } else {
        grid->set_cell(column++, row, cell_label(get_rating_grid_style(overall), std::to_string(overall)));
        grid->set_cell(column++, row, cell_label(get_rating_grid_style(potential), std::to_string(potential)));
    }
}

// Shared by all the boxes of the panel: panel_data is the panel's address as given when the box
// was made, and user_value says which box it was. Changes go into the state or the database, and
// the widgets follow at the rebuild in monitor.
int32_t SMALL_PLAYER_LIST_PANEL::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t panel_data, intptr_t user_value) {
    auto* panel = reinterpret_cast<SMALL_PLAYER_LIST_PANEL*>(panel_data);
    if (panel == nullptr || widget == nullptr || panel->state == nullptr) return 0;
    if (user_value == LIST_KIND) {
        auto* list = static_cast<WM_LIST_BOX*>(widget);
        const auto chosen = static_cast<int16_t>(list->selected_value);
        if (chosen == 0) {
            // A separator was picked: the list keeps its kind.
            list->select_value(panel->state->list_kind, true);
            return 0;
        }
        // Another list starts at its top.
        if (chosen != panel->state->list_kind) panel->state->scroll_position = -1;
        panel->state->list_kind = chosen;
        panel->rebuild_requested = 1;
    } else if (user_value == LIST_MODE) {
        auto* list = static_cast<WM_LIST_BOX*>(widget);
        const uint8_t show = list->selected_value == 1 ? 1 : 0;
        // Picking the mode already shown costs no rebuild.
        if (show != panel->state->show_statistics) {
            panel->state->show_statistics = show;
            panel->rebuild_requested = 1;
        }
    } else if (user_value == HEADER_CHECK_BOX) {
        panel->all_selected = static_cast<WM_CHECK_BOX*>(widget)->is_checked() ? 1 : 0;
        if (gs_game_database != nullptr) {
            // Ticking the heading selects the players of this list, but clearing it empties the
            // whole selection, including players ticked on another list.
            if (panel->all_selected != 0) gs_game_database->select_players(panel->players);
            else gs_game_database->clear_selected_players();
        }
        // The row boxes read the selection only when they are made, so they need a rebuild to show
        // the change.
        panel->rebuild_requested = 1;
    } else if (user_value > ROW_CHECK_BOX && gs_game_database != nullptr) {
        PLAYER* player = gs_game_database->get_player(static_cast<int32_t>(user_value - ROW_CHECK_BOX));
        if (player == nullptr) return 0;
        if (static_cast<WM_CHECK_BOX*>(widget)->is_checked()) gs_game_database->select_player(player);
        else gs_game_database->deselect_player(player);
    }
    return 0;
}
