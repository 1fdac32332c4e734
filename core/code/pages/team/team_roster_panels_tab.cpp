// The transactions tabs of the team page: the organisation's roster lists side by side as compact list
// panels (the overview, the disabled list, the minor leagues, waivers and designated players, the trade
// status), the scout whose ratings they show, and the strip below them that explains the league's roster
// markers and takes the players dropped there for release. What a drop between two panels does is the
// shared roster drop handler's business (team_roster_drops.cpp).
#include <algorithm>
#include <string>

#include "database/database.h"
#include "framework/hyper_text.h"
#include "framework/panel_frame.h"
#include "framework/wexo_style_sets.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/team/team_page.h"
#include "wm_button.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "zirk/engine_messages.h"

namespace {

// Both thresholds are tested with a strict greater-than in build_roster_panels_tab, so a centre
// area of exactly 1400 by 720 pixels counts as neither wide nor tall.
constexpr int32_t WIDE_CONTENT = 1400;
constexpr int32_t TALL_CONTENT = 720;
constexpr int32_t ROSTER_STRIP_HEIGHT = 38;

// The panels field is the number to build. It can be smaller than columns times rows (three panels
// leave one cell of the 2 x 2 square empty) and smaller than the number asked for when the area is
// too small.
struct GRID_SHAPE {
    int32_t columns = 1;
    int32_t rows = 1;
    int32_t panels = 1;
};

// The grid of n panels (the overview's and the minor leagues' rule): up to two in one row, up to four in a
// square, five and six in three columns when wide or three rows when tall, more in a 3 x 3 grid when the
// area is both, else as many as the area takes.
GRID_SHAPE shape_for(int32_t n, bool wide, bool tall) {
    // Zero panels are raised to one, so a minor leagues tab without affiliates still gets a 1 x 1
    // grid and the column and row counts used as divisors later stay above zero.
    if (n <= 2) return {std::max(n, 1), 1, std::max(n, 1)};
    if (n <= 4) return {2, 2, n};
    if (n <= 6) {
        if (wide) return {3, 2, n};
        if (tall) return {2, 3, n};
        // In a small area five or six lists shrink to four panels; the lists that would have come
        // after the fourth slot get no default place.
        return {2, 2, 4};
    }
    if (wide && tall) return {3, 3, std::min(n, 9)};
    if (tall) return {2, 3, 6};
    if (wide) return {3, 2, 6};
    return {2, 2, 4};
}

LEAGUE* league_of(int32_t league_id) {
    DATABASE* db = gs_game_database;
    return db != nullptr && league_id > 0 ? db->get_league(league_id) : nullptr;
}

// The overview's defaults for a set of n panels, set when its first slot is still unchosen.
void fill_overview_defaults(SMALL_LIST_STATE* set, int32_t n, const TEAM& team, const LEAGUE* top) {
    // The first slot doubles as the mark that the set was filled before. Once it holds a kind, the
    // whole set is left alone, so lists chosen earlier survive a rebuild, but affiliates gained
    // later do not enter that set by themselves.
    if (set[0].list_kind != 0) return;
    set[0].list_kind = SMALL_LIST_ACTIVE_ROSTER;
    if (team.parent_team_id > 0) {
        if (n > 1) set[1].list_kind = SMALL_LIST_DISABLED_LIST;
        return;
    }
    const int32_t secondary = top != nullptr ? top->rules_secondary_roster_limit : 0;
    const int32_t active = top != nullptr ? top->rules_active_roster_limit : 0;
    int32_t i = 1;
    // Takes the next free slot and silently drops the kind when the set is full, so the order of
    // the calls below is the priority. With n = 4, a secondary roster limit and two affiliates,
    // the slots become active roster, 40-man roster, first and second affiliate; the disabled
    // list, waivers and designated players find no room.
    auto put = [&](int32_t kind) {
        if (i < n) set[i++].list_kind = static_cast<int16_t>(kind);
    };
    if (n > 1 && secondary > 0) put(SMALL_LIST_40_MAN_ROSTER);
    if (i < n && secondary == 0 && active > 0) put(SMALL_LIST_RESERVE_ROSTER);
    for (int32_t k = 0; k < TEAM_AFFILIATE_SLOTS; ++k)
        if (team.affiliates[k] > 0) put(SMALL_LIST_FIRST_AFFILIATE + k);
    put(SMALL_LIST_DISABLED_LIST);
    if (top != nullptr && top->rules_waiver_period_length > 0) put(SMALL_LIST_WAIVERS);
    if (top != nullptr && top->rules_dfa_period_length > 0) put(SMALL_LIST_DESIGNATED);
}

}  // namespace

// Builds the legend from the markers whose rules are in force in the given league. A null league
// drops the three rule-based markers, while the refusal marker depends on the team having a parent
// or at least one affiliate. With no marker at all the word LEGEND is left out and the release
// invitation stands alone.
std::string roster_strip_text(const TEAM& team, const LEAGUE* top) {
    std::string items;
    if (top != nullptr && top->rules_secondary_roster_limit > 0)
        items += " ... * = Player is on the secondary (40-man) roster  ";
    if (top != nullptr && top->rules_minor_league_options != 0)
        items += " ... + = Player is out of minor league options  ";
    if (top != nullptr && top->rules_rule_5 != 0) items += " ... # = Player is Rule 5 Draft eligible  ";
    bool organisation = team.parent_team_id > 0;
    for (int32_t id : team.affiliates) organisation = organisation || id > 0;
    if (organisation) items += " ... ^ = Player has right to refuse minors assignment  ";
    std::string text = items.empty() ? std::string() : "LEGEND: " + items;
    return text + "; DROP PLAYER HERE TO RELEASE HIM! (Use drag & drop to move players)";
}

void TEAM_PAGE::build_roster_panels_tab() {
    team->update_roster_status();
    LEAGUE* own = league_of(team->league_id);
    // A farm club's league takes its roster rules from its parent league, one level up; a league
    // without a parent is its own top. If the lookup fails, top is null, and the code below treats
    // each rule as switched off.
    LEAGUE* top = own != nullptr && own->parent_league_id > 0 ? league_of(own->parent_league_id) : own;
    int32_t affiliates = 0;
    for (int32_t id : team->affiliates) affiliates += id > 0 ? 1 : 0;

    if (affiliates > 0) {
        auto* button = new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), TEAM_EVENT_MINOR_SYSTEM_REPORT,
                                     page_handle_callback, 0, 0, 219, 20, "Minor League System Report", nullptr, 0,
                                     WM_BUTTON_CLICK);
        if ((panel_frame->options & PANEL_FRAME_BOTTOM_HOLDERS) != 0) {
            panel_frame->add_bottom_object(button);
        } else {
            panel_frame->add_title_object(button);
        }
        minor_system_button = button;
    }
    build_scouting_menu();

    const int32_t width = panel_frame->get_centre_width();
    const int32_t height = panel_frame->get_centre_height();
    const bool wide = width > WIDE_CONTENT;
    const bool tall = height > TALL_CONTENT;
    ROSTER_PANEL_VIEWS& views = team_page_settings().roster_panel_views;
    SMALL_LIST_STATE* set = nullptr;
    GRID_SHAPE shape;
    // Zero means no default for that slot. The overview leaves the whole array at zero because
    // fill_overview_defaults writes straight into its set.
    int32_t defaults[10] = {};
    switch (tab_item_id) {
    case TEAM_TAB_DISABLED_LIST:
        set = views.disabled_list;
        shape = {2, 1, 2};
        defaults[0] = SMALL_LIST_ACTIVE_ROSTER;
        defaults[1] = SMALL_LIST_DISABLED_LIST;
        break;
    case TEAM_TAB_MINOR_LEAGUES: {
        set = views.minor_leagues;
        shape = shape_for(affiliates, wide, tall);
        int32_t m = 0;
        // Empty affiliate slots are skipped without leaving a gap: affiliates in slots 0 and 2
        // give the first two panels the kinds SMALL_LIST_FIRST_AFFILIATE and
        // SMALL_LIST_FIRST_AFFILIATE + 2. The bound on m keeps the writes inside the array of ten.
        for (int32_t k = 0; k < TEAM_AFFILIATE_SLOTS && m < 9; ++k)
            if (team->affiliates[k] > 0) defaults[m++] = SMALL_LIST_FIRST_AFFILIATE + k;
        break;
    }
    case TEAM_TAB_WAIVERS:
    case TEAM_TAB_TRADE_STATUS: {
        const bool waivers = tab_item_id == TEAM_TAB_WAIVERS;
        set = waivers ? views.waivers : views.trade_status;
        shape = {2, 2, 4};
        const int32_t kinds[4] = {SMALL_LIST_ACTIVE_ROSTER, SMALL_LIST_40_MAN_ROSTER,
                                  waivers ? SMALL_LIST_WAIVERS : SMALL_LIST_TRADING_BLOCK,
                                  waivers ? SMALL_LIST_DESIGNATED : SMALL_LIST_UNTOUCHABLE};
        std::copy(kinds, kinds + 4, defaults);
        break;
    }
    default: {
        // Two panels suffice for a farm club or a club whose league is fed by another. Otherwise
        // the count grows with the organisation: a waiver period and four affiliates ask for 5 + 4
        // = 9 panels, shown as nine when wide and tall, six when just one of these, and four when
        // neither.
        int32_t n = 2;
        if (team->parent_team_id <= 0 && (own == nullptr || own->feeding_league_id == 0))
            n = (top != nullptr && top->rules_waiver_period_length > 0 ? 5 : 3) + affiliates;
        shape = shape_for(n, wide, tall);
        // The stored sets are indexed by panel count, so the choices made in a four-panel window
        // stay apart from those of a nine-panel one.
        set = views.overview[std::clamp(shape.panels, 0, 9)];
        fill_overview_defaults(set, shape.panels, *team, top);
        break;
    }
    }

    const int32_t x_gap = get_skin_constant("MIDDLE_AREA_PANEL_X_GAP");
    const int32_t y_gap = get_skin_constant("MIDDLE_AREA_PANEL_Y_GAP");
    // Both sizes are offsets to the far edge, hence the final minus one. With a width of 1000, two
    // columns and a gap of 4, w is 996 / 2 - 1 = 497: the panels run from 0 to 497 and from 501 to
    // 998. The 40 taken off the height keeps the rows clear of the 38 pixel strip.
    const int32_t w = (width - x_gap * (shape.columns - 1)) / shape.columns - 1;
    const int32_t h = (height - y_gap * (shape.rows - 1) - 40) / shape.rows - 1;
    int32_t x = 0;
    int32_t y = 0;
    for (int32_t k = 0; k < shape.panels && k < 10; ++k) {
        // The panel receives the address of this stored state, not a copy, so the settings must
        // outlive it. A default is written just where no kind has been chosen yet.
        SMALL_LIST_STATE& view = set[k];
        if (view.list_kind == 0 && defaults[k] != 0) view.list_kind = static_cast<int16_t>(defaults[k]);
        auto* panel = new SMALL_PLAYER_LIST_PANEL(x, y, x + std::max(w, 10), y + std::max(h, 10), team, &view, 0);
        panel_frame->add_child(panel, true);
        roster_list_panels[k] = panel;
        x += w + x_gap;
        if ((k + 1) % shape.columns == 0) {
            x = 0;
            y += h + y_gap;
        }
    }

    // The strip: a black frame around a white field with the legend and the invitation to drop.
    roster_strip = create_black_background_script("", 0, height - ROSTER_STRIP_HEIGHT, std::max(width - 1, 10), height - 1);
    panel_frame->add_child(roster_strip, true);
    WM_SCRIPT* field = create_white_background_script("", 1, 1, std::max(width - 3, 8), ROSTER_STRIP_HEIGHT - 2);
    roster_strip->add_child(field, true);
    auto* legend = new HYPER_TEXT(2, 2, std::max(width - 6, 6), ROSTER_STRIP_HEIGHT - 4, "BLACK");
    field->add_child(legend, true);
    legend->parse_tagged_text(roster_strip_text(*team, top).c_str());
    roster_strip_text_widget = legend;
}

// "Ratings Scouted by: " in the title bar: the scouting association, or the manager's scouting director.
void TEAM_PAGE::build_scouting_menu() {
    DATABASE* db = gs_game_database;
    const int32_t scout_id = DATABASE::current_scout_id;
    const COACH* scout = db != nullptr && scout_id > 0 ? db->get_coach(scout_id) : nullptr;
    const std::string caption =
        std::string("Ratings Scouted by: ") + (scout != nullptr ? scout->get_full_name(false).c_str() : "ZSB");
    auto* menu = new WM_MENU(0, 0, 299, 20, get_style_set("PANEL_ACTION_BUTTON"), caption.c_str(), WM_PLACE_BELOW,
                             get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                             &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                             nullptr, nullptr, nullptr);
    if (menu == nullptr) fatal_error_exit("TABLE::create_scouting_menu - unable to create filter menu");
    menu->set_image(get_skin_image("MENU_ARROW_DOWN"));
    // The entry carries -1, which lies outside the positive ids that are looked up as coaches
    // above.
    menu->add_item("ZSB", -1, page_handle_callback, TEAM_EVENT_RATINGS_SCOUT, false);
    // The director offered comes from the current human manager's own club, whichever team the
    // page shows. Without a manager, a club or a director, the menu keeps its single first entry.
    const HUMAN_MANAGER* manager = db != nullptr ? db->current_human_manager : nullptr;
    const TEAM* own = manager != nullptr && manager->team_id > 0 ? db->get_team(manager->team_id) : nullptr;
    const int32_t director_id = own != nullptr ? own->get_scouting_director() : 0;
    if (const COACH* director = director_id > 0 ? db->get_coach(director_id) : nullptr) {
        const std::string item = std::string(director->get_full_name(false).c_str()) + " (Scouting Director)";
        menu->add_item(item.c_str(), director->id, page_handle_callback, TEAM_EVENT_RATINGS_SCOUT, true);
    }
    panel_frame->add_title_object(menu);
    scouting_menu = menu;
}
