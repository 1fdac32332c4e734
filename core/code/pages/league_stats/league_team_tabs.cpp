// The team statistics tabs of the league statistics page: the batting, pitching and fielding totals of the
// teams of one sub-league by division, and a TOTAL row that adds the teams' records as the players' totals
// are added.
#include <algorithm>
#include <string>
#include <vector>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/grid_rows.h"
#include "framework/local_user.h"
#include "framework/panel_frame.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_comparators.h"
#include "model/team/team_zone_rating.h"
#include "mytools/number_texts.h"
#include "pages/league_stats/league_stats_page.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "zirk/engine_messages.h"

namespace {

std::string integer(int32_t value) { return int_to_string(value).c_str(); }
std::string decimals(double value, int32_t count) { return double_to_string(value, count).c_str(); }
// The two parts are joined as text, so ip 45 and ipf 2 read "45.2"; the figure after the dot is
// ipf as it stands, not a decimal fraction.
std::string innings(int32_t ip, int32_t ipf) { return integer(ip) + "." + integer(ipf); }

// Headings and values meet by position alone: the 21 names must keep the order in which
// team_batting_values pushes its 17 counts and 4 rates.
const char* const BATTING_HEADS[21] = {"G",  "PA", "AB", "H",  "2B", "3B", "HR", "RBI", "R",   "BB",  "IBB",
                                       "HP", "K",  "SH", "SF", "SB", "CS", "AVG", "OBP", "SLG", "OPS"};
// The same rule ties these 23 names to team_pitching_values. "IP" is entry 4 and so lands in grid
// column 6, which build_team_tab widens by that number.
const char* const PITCHING_HEADS[23] = {"G",  "W",  "L",  "SV",  "IP",  "HA",  "R",   "ER",    "HR",  "BB",  "K",  "HP",
                                        "WP", "BK", "GB%", "CG", "SHO", "AVG", "OBP", "SLG", "OPS", "BABIP", "ERA"};
// These 15 names follow team_fielding_values; "DEF" is the result of defense_efficiency and "ZR"
// the text handed in as zone.
const char* const FIELDING_HEADS[15] = {"G",  "IP", "PO", "A",  "DP",      "TP", "E", "PCT",
                                        "RNG", "DEF", "ZR", "SB Att.", "CS", "CS%", "PB"};

}  // namespace

std::vector<std::string> team_batting_values(const BATTING_STATS& b) {
    std::vector<std::string> values;
    for (int32_t v : {b.g, b.pa, b.ab, b.h, b.d, b.t, b.hr, b.rbi, b.r, b.bb, b.ibb, b.hp, b.k, b.sh, b.sf, b.sb, b.cs})
        values.push_back(integer(v));
    for (double v : {b.avg, b.obp, b.slg, b.ops}) values.push_back(decimals(v, 3));
    return values;
}

std::vector<std::string> team_pitching_values(const PITCHING_STATS& p) {
    std::vector<std::string> values;
    for (int32_t v : {p.g, p.w, p.l, p.s}) values.push_back(integer(v));
    values.push_back(innings(p.ip, p.ipf));
    for (int32_t v : {p.ha, p.r, p.er, p.hra, p.bb, p.k, p.hp, p.wp, p.bk}) values.push_back(integer(v));
    // The stored share becomes a percentage with one decimal, so 0.457 reads "45.7".
    values.push_back(decimals(p.gbfbp * 100.0, 1));
    for (int32_t v : {p.cg, p.sho}) values.push_back(integer(v));
    for (double v : {p.avg, p.obp, p.slg, p.ops, p.babip}) values.push_back(decimals(v, 3));
    values.push_back(decimals(p.era, 2));
    return values;
}

// The share of balls in play that the defence turned into outs. With bf 6000, hp 50, bb 500, k
// 1200 and hra 150 there are 4100 in play; roe 60 and ha 1380 leave 60 + 1380 - 150 = 1290 lost,
// so the result is 1 - 1290 / 4100, about 0.685.
double defense_efficiency(const FIELDING_STATS& f, const PITCHING_STATS& p) {
    const int32_t in_play = p.bf - p.hp - p.bb - p.k - p.hra;
    // A team without balls in play gets 0.0 instead of a division by zero. The cast comes before
    // the division, which would otherwise drop the fraction.
    return in_play > 0 ? 1.0 - static_cast<double>(f.roe + p.ha - p.hra) / in_play : 0.0;
}

// The zone rating comes in as finished text because the TOTAL row passes "-" where a team row
// passes a figure. The pitching record is needed for the defence efficiency alone.
std::vector<std::string> team_fielding_values(const FIELDING_STATS& f, const PITCHING_STATS& p, const std::string& zone) {
    std::vector<std::string> values;
    values.push_back(integer(f.g));
    values.push_back(innings(f.ip, f.ipf));
    for (int32_t v : {f.po, f.a, f.dp, f.tp, f.e}) values.push_back(integer(v));
    values.push_back(decimals(f.pct, 3));
    values.push_back(decimals(f.range, 2));
    values.push_back(decimals(defense_efficiency(f, p), 3));
    values.push_back(zone);
    values.push_back(integer(f.sba));
    values.push_back(integer(f.rto));
    values.push_back(decimals(f.rtop * 100.0, 1));
    values.push_back(integer(f.pb));
    return values;
}

// Builds the menus and the grid for one tab; a tab that is neither batting nor pitching is treated
// as fielding. The division loop writes the rows and adds up the totals in the same pass, so a
// change to what a row shows usually needs the same change in what is accumulated.
void LEAGUE_STATS_PAGE::build_team_tab(LEAGUE& league, int32_t tab) {
    LOCAL_USER& user = local_user();
    static int32_t arrow_hint = -1;
    const IMAGE& arrow = get_skin_image("MENU_ARROW_DOWN", &arrow_hint);
    // Each menu is as wide as its caption.
    const auto new_menu = [&](int32_t x, const std::string& caption) {
        auto* menu = new WM_MENU(x, 0, -1, -1, get_style_set("PANEL_BUTTON_MENU"), caption.c_str(), WM_PLACE_BELOW,
                                 get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                                 &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                                 nullptr, nullptr, nullptr);
        if (menu == nullptr) fatal_error_exit("PLAYER_PAGE:: undable to create view menu");
        return menu;
    };
    scope_menu = new_menu(0, "Select Sub-League");
    // Item values start at 1, so the sub-league with index 0 is reported as 1.
    for (int32_t s = 0; s < league.sub_leagues.get_count(); ++s)
        scope_menu->add_item(league.get_sub_league(s)->name.c_str(), s + 1, page_handle_callback, LEADER_MENU_CODE, false);
    scope_menu->place_popup();
    frame->add_child(scope_menu, true);
    scope_menu->set_image(arrow);
    const bool batting = tab == STATS_TAB_TEAM_BATTING;
    const bool pitching = tab == STATS_TAB_TEAM_PITCHING;
    // The stored setting is forced into 0 to 2 because it indexes the three split names below.
    const int32_t split = std::clamp(user.team_pitching_split, 0, 2);
    if (pitching) {
        static const char* const splits[3] = {"Pitching Total", "Starting Pitching", "Bullpen"};
        split_menu = new_menu(scope_menu->width + 8, std::string("Split: ") + splits[split]);
        for (int32_t i = 0; i < 3; ++i) split_menu->add_item(splits[i], 6 + i, page_handle_callback, LEADER_MENU_CODE, i == 1);
        split_menu->place_popup();
        frame->add_child(split_menu, true);
        split_menu->set_image(arrow);
    }
    const int32_t w = frame->get_centre_width();
    const int32_t h = frame->get_centre_height();
    // Two leading columns, logo and name, come before the headings: 21 + 2, 23 + 2 and 15 + 2.
    const int32_t columns = batting ? 23 : pitching ? 25 : 17;
    std::vector<int16_t> weights(static_cast<size_t>(columns), 10);
    weights[0] = -24;
    weights[1] = -140;
    // "IP" takes two shares.
    if (pitching) weights[6] = 20;
    // A row is reckoned at 24 pixels, so an h of 601 gives 600 / 24 = 25 rows; the lower bound of
    // 1 covers a frame too low for a single one.
    team_table = add_framed_grid_with_rows(frame, 0, 28, w - 1, h - 1, columns, weights.data(), std::max((h - 1) / 24, 1),
                                           get_style_set("GRID_BLUE_STATS"), get_style_set("TABLE_SCROLLBAR"));
    WM_GRID& grid = *team_table;
    const auto put = [&](int32_t column, int32_t row, const char* style, const std::string& text) {
        auto* label = new WM_SCRIPT(get_style_set(style), 0, 0, 9, 9, text.c_str());
        // A null result means the grid did not take the label, so it is deleted here; the logo and
        // name cells below follow the same rule.
        if (grid.set_cell(column, row, label) == nullptr) delete label;
    };
    // The stored scope may not fit this league: scope 2 in a league with two sub-leagues falls
    // back to the first.
    const int32_t s = user.leader_scope >= 0 && user.leader_scope < league.sub_leagues.get_count() ? user.leader_scope : 0;
    const SUB_LEAGUE* sub = league.get_sub_league(s);
    BATTING_STATS batting_total;
    PITCHING_STATS pitching_total;
    FIELDING_STATS fielding_total;
    // Both the team row and the total read their record through this choice, which keeps the TOTAL
    // row on the split that is shown.
    const auto pitching_of = [&](const TEAM& team) -> const PITCHING_STATS& {
        if (!pitching) return team.pitching_stats;
        return split == 1 ? team.starting_pitching_stats : split == 2 ? team.bullpen_pitching_stats : team.pitching_stats;
    };
    int32_t row = 0;
    PTRARRAY list;
    // Without a sub-league the loop is skipped and the grid holds just the blank row and a TOTAL
    // of empty records.
    for (int32_t d = 0; sub != nullptr && d < sub->divisions.get_count(); ++d) {
        const DIVISION* division = sub->divisions.get_as<DIVISION>(d);
        put(0, row, "GRID_TITLE_SMALL_RIGHT", "");
        put(1, row, "GRID_TITLE_LEFT",
            std::string(sub->abbr.c_str()) + " " + (division != nullptr ? division->name.c_str() : ""));
        for (int32_t c = 2; c < columns; ++c)
            put(c, row, "GRID_TITLE_SMALL_RIGHT",
                batting ? BATTING_HEADS[c - 2] : pitching ? PITCHING_HEADS[c - 2] : FIELDING_HEADS[c - 2]);
        ++row;
        league.get_division_teams(list, s, d);
        std::vector<TEAM*> teams;
        for (int32_t i = 0; i < list.get_count(); ++i)
            if (auto* team = list.get_as<TEAM>(i)) teams.push_back(team);
        // The list is reused for each division, so it is emptied once its teams are in the vector.
        list.remove_all();
        // A stable sort keeps teams that compare as equal in the order the league listed them.
        std::stable_sort(teams.begin(), teams.end(),
                         [](const TEAM* a, const TEAM* b) { return compare_teams_by_games_behind(a, b, 1) < 0; });
        for (TEAM* team : teams) {
            // The logo as it is: the cell's picture scales it to the cell when drawn.
            auto* logo = new WM_IMAGE(0, nullptr, 20, 0, 0, 20, 0, 0);
            if (team->logo.has_pixels()) logo->image.copy_from(team->logo);
            if (grid.set_cell(0, row, logo) == nullptr) delete logo;
            auto* name = new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), GLOBAL_OPEN_TEAM, global_handle_callback, 0, 0,
                                       9, 9, team->name.c_str(), nullptr, team->team_id, WM_BUTTON_CLICK);
            if (grid.set_cell(1, row, name) == nullptr) delete name;
            std::vector<std::string> values;
            if (batting) {
                values = team_batting_values(team->batting_stats);
                batting_total.accumulate_batting(team->batting_stats);
            } else if (pitching) {
                values = team_pitching_values(pitching_of(*team));
                pitching_total.accumulate_pitching(pitching_of(*team));
            } else {
                const double zone = get_total_zone_rating(*team);
                values = team_fielding_values(team->fielding_stats, team->pitching_stats,
                                              leader_figure_text(LEADER_ZONE, zone, nullptr));
                fielding_total.add_fielding_stats(team->fielding_stats);
                // The fielding tab adds up pitching as well, since the TOTAL row's defence
                // efficiency needs bf, ha and the other pitching counts.
                pitching_total.accumulate_pitching(team->pitching_stats);
            }
            for (size_t c = 0; c < values.size(); ++c)
                put(2 + static_cast<int32_t>(c), row, "GRID_ENTRY_SMALL_RIGHT", values[c]);
            ++row;
        }
    }
    // The blank row takes the current index and the increment moves on to the TOTAL row.
    grid.add_empty_row(row++);
    put(0, row, "GRID_ENTRY", "");
    put(1, row, "GRID_ENTRY", "TOTAL");
    // The totals go through the same formatting functions as the team rows, so they line up under
    // the same headings. No zone rating is summed, hence the "-".
    const std::vector<std::string> totals = batting    ? team_batting_values(batting_total)
                                            : pitching ? team_pitching_values(pitching_total)
                                                       : team_fielding_values(fielding_total, pitching_total, "-");
    for (size_t c = 0; c < totals.size(); ++c) put(2 + static_cast<int32_t>(c), row, "GRID_ENTRY_SMALL_RIGHT", totals[c]);
    // A caption wider than its share of the width ("BABIP") is drawn smaller, never cut.
    fit_grid_fonts(grid);
    frame->add_child(team_table, true);
}
