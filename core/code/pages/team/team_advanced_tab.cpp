// The team page's "Advanced Info" tab: the team's money against its league - payroll and salaries, the
// payroll by roster, the best paid and most popular players, what its player expenses buy and who gives
// the most for his salary - and its attendance. Every rank is among the teams of its league, by one rule:
// equal values share the place of the first of them ("t-" before it). The tab only reads; the players'
// scratch totals it sums are put back. Below the attendance figures a chart shows every home game's crowd.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/panel_frame.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "mytools/number_texts.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_parts.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "zirk/image.h"

using namespace team_page_parts;

namespace {

// These are the arguments build_advanced_tab passes to get_split_record: the regular-season and
// the playoff home records are fetched separately with them and their games added up for the
// per-game figure.
constexpr int32_t REGULAR_SEASON = 0;
constexpr int32_t PLAYOFFS = 3;
constexpr int32_t SPLIT_HOME = 1;

// Rounds first and then holds the amount within the 32-bit range, because converting a larger
// double to int32_t is undefined: a sum of 2,500,000,000 is shown as 2,147,483,647. It uses
// gs_game_database without a test, so callers must have checked it, as build_advanced_tab does on
// entry.
std::string money(double amount) {
    const double fitted = std::clamp(std::round(amount), -2147483648.0, 2147483647.0);
    return gs_game_database->get_money_string(static_cast<int32_t>(fitted)).c_str();
}

// Each player of the team's organisation, as the organisation list has them.
template <typename VISIT>
void each_organisation_player(const TEAM& team, VISIT visit) {
    // The lambda captures nothing, so it can serve as a plain callback, and the real visitor
    // travels as the context pointer. That pointer leads to this function's own copy of the
    // visitor, good until the function returns; what the visitor captured by reference still
    // reaches the caller's totals.
    team.visit_organization([](PLAYER& player, void* context) { (*static_cast<VISIT*>(context))(player); }, &visit);
}

// The attendance chart: one pixel of height per 500 spectators, a scale line every 10,000 up to 70,000.
constexpr int32_t CHART_SPECTATORS_PER_PIXEL = 500;
constexpr int32_t CHART_SCALE_STEP = 10000;
constexpr int32_t CHART_SCALE_TOP = 70000;
// 70,000 / 500 gives a plot 140 pixels high. Keep the top of the scale a multiple of both the step
// and the spectators per pixel, so that the highest scale line falls exactly on the first pixel
// row.
constexpr int32_t CHART_PLOT_HEIGHT = CHART_SCALE_TOP / CHART_SPECTATORS_PER_PIXEL;
constexpr int32_t CHART_TITLE_HEIGHT = 22;
constexpr int32_t CHART_LABEL_WIDTH = 44;
// 22 for the title, 140 for the plot and 12 below it make 174 pixels. build_advanced_tab uses this
// height to decide whether the chart fits and where the third table has to end.
constexpr int32_t CHART_BOX_HEIGHT = CHART_TITLE_HEIGHT + CHART_PLOT_HEIGHT + 12;
constexpr uint32_t CHART_AXIS = 0xFF000000u;
constexpr uint32_t CHART_SCALE_LINE = 0xFFD8D8D8u;
constexpr uint32_t CHART_CAPACITY_LINE = 0xFF909090u;
constexpr uint32_t CHART_BAR = 0xFF2850C8u;

// The coordinates are relative to the box, not to the panel: the title sits at y 0, and texts
// beside the plot add CHART_TITLE_HEIGHT to a row of the image.
WM_SCRIPT* chart_text(WM_SCRIPT& box, const char* style, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                      const std::string& text) {
    auto* shown = new WM_SCRIPT(get_style_set(style), x1, y1, x2, y2, text.c_str());
    box.add_child(shown, true);
    return shown;
}

// Builds the box, then paints the plot in layers: scale lines, the capacity line, the bars and at
// last the axes. Later layers cover earlier ones, so the order decides what stays visible where
// they cross. Without a database, park or schedule the matching layer is left out, and the box
// with its scale still appears.
WM_SCRIPT* add_attendance_chart(PANEL_FRAME& frame, const TEAM& team, int32_t games_per_season, int32_t x1, int32_t y1,
                                int32_t x2) {
    DATABASE* db = gs_game_database;
    auto* box = new WM_SCRIPT(get_style_set("BOX_STATS"), x1, y1, x2, y1 + CHART_BOX_HEIGHT - 1, "");
    frame.add_child(box, true);
    chart_text(*box, "DEFAULT", 4, 0, x2 - x1 - 4, CHART_TITLE_HEIGHT - 3, "Attendance Chart");
    // The plot: the axes' corner at the bottom left, the last pixel row the horizontal axis.
    const int32_t room = std::max(x2 - x1 - CHART_LABEL_WIDTH - 4, 1);
    // One column for each scheduled game plus 20, cut to the room beside the labels: 162 games
    // give 182 pixels if they fit. About half the games are at home, so the bars normally end well
    // before the edge. The room is at least 1, which keeps the clamp's limits in order.
    const int32_t width = std::clamp(std::max(games_per_season, 0) + 20, 1, room);
    auto* plot = new WM_IMAGE(0, nullptr, CHART_PLOT_HEIGHT + 1, CHART_LABEL_WIDTH, CHART_TITLE_HEIGHT, width, 0, 0);
    box->add_child(plot, true);
    IMAGE& image = plot->image;
    // One row more than the plot height: rows 0 to 139 hold lines and bars, row 140 the horizontal
    // axis.
    image.set_size(width, CHART_PLOT_HEIGHT + 1);
    // Whole pixels, the remainder dropped: 25,300 spectators give 50, fewer than 500 give 0.
    // Crowds above 70,000 stop at 140, so nothing is drawn above the image.
    const auto height_of = [](int32_t spectators) {
        return std::clamp(spectators / CHART_SPECTATORS_PER_PIXEL, 0, CHART_PLOT_HEIGHT);
    };
    // Image rows count downwards, so a height is subtracted from the plot height: 10,000 is 20
    // pixels high and lands on row 120, 70,000 on row 0.
    for (int32_t step = CHART_SCALE_STEP; step <= CHART_SCALE_TOP; step += CHART_SCALE_STEP) {
        const int32_t y = CHART_PLOT_HEIGHT - height_of(step);
        image.fill_rect(0, y, width - 1, y, CHART_SCALE_LINE, false);
        chart_text(*box, "VERDANA_BLACK_SMALL", 0, CHART_TITLE_HEIGHT + y - 6, CHART_LABEL_WIDTH - 3,
                   CHART_TITLE_HEIGHT + y + 6, format_thousands(step).c_str());
    }
    const PARK* park = db != nullptr && team.park_id >= 1 ? db->get_park(team.park_id) : nullptr;
    if (park != nullptr && park->capacity > 0) {
        // A capacity of 45,000 is 90 pixels high and puts the line on row 50, with its caption
        // just above it. A capacity beyond the scale shares the topmost row with the 70,000 line;
        // the caption still gives the real number.
        const int32_t y = CHART_PLOT_HEIGHT - height_of(park->capacity);
        image.fill_rect(0, y, width - 1, y, CHART_CAPACITY_LINE, false);
        chart_text(*box, "VERDANA_BLACK_SMALL", CHART_LABEL_WIDTH + 4, std::max(CHART_TITLE_HEIGHT + y - 13, 0),
                   x2 - x1 - 2, std::max(CHART_TITLE_HEIGHT + y - 1, 12),
                   std::string("Capacity: ") + format_thousands(park->capacity).c_str());
    }
    // One bar a pixel wide for each home game played, in the schedule's order.
    int32_t x = 1;
    const PTRARRAY* games = db != nullptr && db->world != nullptr ? &db->world->scheduled_games : nullptr;
    // Bars start at column 1 because column 0 belongs to the vertical axis, and the loop ends when
    // the image is full, leaving out later games instead of drawing past the edge.
    for (int32_t i = 0; games != nullptr && i < games->get_count() && x < width; ++i) {
        const auto* game = games->get_as<SCHEDULED_GAME>(i);
        // The schedule belongs to the whole world, so the home team has to be compared for each
        // game. Unplayed and deleted games are passed over without using up a column, as are game
        // types other than regular season and playoffs.
        if (game == nullptr || game->played == 0 || game->deleted != 0 || game->home_team != team.team_id ||
            (game->game_type != GT_REGULAR && game->game_type != GT_PLAYOFF))
            continue;
        const int32_t bar = height_of(game->attendance);
        // A crowd too small for one pixel draws no bar, but x still moves on, so the game keeps
        // its column as a gap. Bars end one row above the horizontal axis.
        if (bar > 0) image.fill_rect(x, CHART_PLOT_HEIGHT - bar, x, CHART_PLOT_HEIGHT - 1, CHART_BAR, false);
        ++x;
    }
    image.fill_rect(0, 0, 0, CHART_PLOT_HEIGHT, CHART_AXIS, false);
    image.fill_rect(0, CHART_PLOT_HEIGHT, width - 1, CHART_PLOT_HEIGHT, CHART_AXIS, false);
    return box;
}

}  // namespace

// Takes the list by value because it sorts it; the caller's vector keeps its order. Costs of 3, 5,
// 5 and 9 with the lowest first rank as 1st, t-2nd, t-2nd and 4th. Teams without a value come last
// and tie with one another, so behind two valued teams two such teams are both t-3rd. A team id
// that isn't in the list gives an empty text.
std::string team_rank_text(std::vector<TEAM_RANK_VALUE> values, int32_t team_id, bool highest_first) {
    std::stable_sort(values.begin(), values.end(), [highest_first](const TEAM_RANK_VALUE& a, const TEAM_RANK_VALUE& b) {
        // Having a value is compared before the value itself, since entries without one carry a
        // placeholder 0.0 that would otherwise sort as the cheapest cost. The team id at the end
        // makes the order of tied teams fixed.
        if (a.has_value != b.has_value) return a.has_value;
        if (a.has_value && a.value != b.value) return highest_first ? a.value > b.value : a.value < b.value;
        return a.team_id < b.team_id;
    });
    auto equal = [](const TEAM_RANK_VALUE& a, const TEAM_RANK_VALUE& b) {
        return a.has_value == b.has_value && (!a.has_value || a.value == b.value);
    };
    int32_t rank = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        // The rank changes only where a new group of equal values begins, and then jumps to the
        // position in the list. That is why the place after a two-way tie for second is fourth.
        if (i == 0 || !equal(values[i], values[i - 1])) rank = static_cast<int32_t>(i) + 1;
        if (values[i].team_id != team_id) continue;
        const bool tied = (i > 0 && equal(values[i], values[i - 1])) ||
                          (i + 1 < values.size() && equal(values[i], values[i + 1]));
        return (tied ? "t-" : "") + english_ordinal(rank);
    }
    return "";
}

// National popularity weighs double: local 4 and national 3 score 4 + 2 * 3 = 10. A stored 7
// counts as -1 rather than as a high value, so a player with 7 in both fields scores -3 and sorts
// below one with two zeros.
int32_t popularity_score(const PLAYER& player) {
    auto known = [](int32_t value) { return value == 7 ? -1 : value; };
    return known(player.local_pop) + 2 * known(player.national_pop);
}

// Returns places counted from 1, with 0 as the mark for the "..." row between the two groups. For
// 12 players it gives 1 to 5, 0, 8 to 12. With fewer than ten the groups overlap: 7 players give 1
// to 5, 0, 3 to 7. A count of 0 still returns the mark alone, so the caller tests for an empty
// list first.
std::vector<int32_t> best_and_worst_places(int32_t count) {
    std::vector<int32_t> places;
    for (int32_t i = 1; i <= std::min(count, 5); ++i) places.push_back(i);
    places.push_back(0);
    for (int32_t i = std::max(count - 4, 1); i <= count; ++i) places.push_back(i);
    return places;
}

// Lays out three tables, gathers the figures of the league's teams in one pass and then fills the
// tables column by column, with a row counter that starts again at 0 for each. A missing league or
// one without financials gets a single message table instead. The sums borrow state from the
// players and from the team's player_list, so the order of the calls below matters.
void TEAM_PAGE::build_advanced_tab() {
    DATABASE* db = gs_game_database;
    if (db == nullptr) return;
    const int32_t w = panel_frame->get_centre_width();
    const int32_t h = panel_frame->get_centre_height();
    const int16_t one[1] = {1};
    LEAGUE* league = team->league_id > 0 ? db->get_league(team->league_id) : nullptr;
    if (league == nullptr || league->rules_financials == 0) {
        WM_GRID* grid = framed_table(*panel_frame, 0, 0, w - 1, h - 1, 1, one, 1, "GRID_BLUE_LINES_FILL_LINES");
        grid->add_label_row(0, "No financials in this league!", get_style_set("GRID_TITLE_LEFT"));
        advanced_grids[0] = grid;
        return;
    }
    // The buttons go into the frame's bottom holders, so they are made only for a frame that has
    // them. Editing the financials is offered to a commissioner alone.
    if ((panel_frame->options & PANEL_FRAME_BOTTOM_HOLDERS) != 0) {
        panel_frame->add_bottom_object(new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), TEAM_EVENT_SALARY_REPORT,
                                                     page_handle_callback, 0, 0, 159, 19, "Player Salary Report", nullptr,
                                                     0, WM_BUTTON_CLICK));
        if (db->current_human_manager != nullptr && db->current_human_manager->is_commissioner())
            panel_frame->add_bottom_object(new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), TEAM_EVENT_EDIT_FINANCIALS,
                                                         page_handle_callback, 0, 0, 139, 19, "Edit Financials", nullptr,
                                                         0, WM_BUTTON_CLICK));
    }
    const int32_t third = std::max(w / 3, 30);
    const int16_t weights[3] = {5, 2, 4};
    // The attendance chart below the third column when the area is tall enough for both.
    const bool chart = h >= 2 * CHART_BOX_HEIGHT + 120;
    // With the chart, the third table stops 5 pixels short of it: for a height of 500 the chart
    // takes rows 326 to 499 and the table ends at 321. The chart is given the same left and right
    // edges as this column, so change both together.
    for (int32_t c = 0; c < 3; ++c)
        advanced_grids[c] = framed_table(*panel_frame, c * third, 0, (c + 1) * third - 3,
                                         c == 2 && chart ? h - CHART_BOX_HEIGHT - 5 : h - 1, 3, weights, 40,
                                         "GRID_BLUE_LINES_FILL_LINES");
    attendance_chart = chart ? add_attendance_chart(*panel_frame, *team, league->rules_schedule_games_per_team, 2 * third,
                                                    h - CHART_BOX_HEIGHT, 3 * third - 3)
                             : nullptr;
    // The row is taken by reference and moved on, as in the line helper below, so consecutive
    // calls fill consecutive rows.
    auto title = [](WM_GRID* grid, int32_t& row, const char* text) {
        grid->add_label_row(row++, text, get_style_set("GRID_TITLE_LEFT"));
    };
    auto line = [](WM_GRID* grid, int32_t& row, const std::string& caption, const std::string& rank,
                   const std::string& amount, const char* style) {
        grid->set_cell(0, row, label("PANEL_PROFILE_LABEL", caption));
        grid->set_cell(1, row, label("GRID_ENTRY", rank));
        grid->set_cell(2, row++, label(style, amount));
    };
    // Unlike the other two helpers this one leaves the row where it is, so that the caller can
    // still put a figure in column 2 of the same row before moving on.
    auto name_button = [](WM_GRID* grid, int32_t row, const PLAYER& player, const std::string& caption) {
        auto* button = new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), GLOBAL_OPEN_PLAYER, global_handle_callback, 0, 0,
                                     9, 9, caption.c_str(), nullptr, player.id, WM_BUTTON_CLICK);
        grid->set_cell(0, row, button);
    };

    // The league's teams and their figures.
    PTRARRAY teams{0, 0};
    league->get_teams(teams);
    std::vector<TEAM_RANK_VALUE> payrolls, wins, losses, runs, allowed, vorps, attendance;
    double payroll_sum = 0.0;
    int64_t league_salaries = 0;
    int32_t league_salaried = 0;
    // Each vector gets one entry per team here, whether or not the team has a value, so the ranks
    // in the different lines are measured against the same set of teams.
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        TEAM* other = teams.get_as<TEAM>(i);
        if (other == nullptr) continue;
        // The same arguments as for the payroll shown in the first column; if they differed, the
        // rank would belong to another amount than the one beside it.
        const double payroll = other->get_player_payroll(false, false);
        payroll_sum += payroll;
        payrolls.push_back({other->team_id, payroll, true});
        const double expenses = other->finances.player_expenses;
        // Expenses of 60,000,000 and 80 wins give 750,000 per win. A statistic of zero or below
        // gives no value instead of a division by zero or a negative cost that would rank as the
        // cheapest.
        auto cost = [&](double statistic) { return TEAM_RANK_VALUE{other->team_id, statistic > 0 ? expenses / statistic : 0.0, statistic > 0}; };
        wins.push_back(cost(other->w));
        losses.push_back(cost(other->l));
        runs.push_back(cost(other->batting_stats.r));
        allowed.push_back(cost(other->pitching_stats.r));
        double vorp = 0.0;
        each_organisation_player(*other, [&](PLAYER& player) {
            // The league's average salary counts major contracts with years on them, in every
            // organisation of the league. The sum is 64 bits wide because a whole league's
            // salaries can pass the 32-bit limit.
            if (player.contract.is_major != 0 && player.contract.years != 0) {
                league_salaries += player.get_current_salary();
                ++league_salaried;
            }
        });
        // Goes through the world's players rather than the organisation, as a player with a line
        // for this team and year may have left it since. The work grows with teams times players,
        // so keep the cheap test for a line ahead of the summing.
        for (int32_t p = 0; p < db->players.get_count(); ++p) {
            PLAYER* player = db->players.get_as<PLAYER>(p);
            if (player == nullptr || !player->has_line_for_team_year(other->team_id, league->season_year)) continue;
            // These must be real copies, not references: the two sums below write into the very
            // totals that the accessors return. Nothing may leave this block before both are put
            // back, or the player would keep this team's partial figures.
            const BATTING_STATS batting = player->batting_stats();
            const PITCHING_STATS pitching = player->pitching_stats();
            player->sum_season_batting_stats(league->league_id, 0, other->team_id, STATS_SPLIT_OVERALL, -1);
            player->sum_season_pitching_stats(league->league_id, 0, other->team_id, STATS_SPLIT_OVERALL, -1);
            vorp += player->batting_stats().vorp + player->pitching_stats().vorp;
            player->batting_stats() = batting;
            player->pitching_stats() = pitching;
        }
        vorps.push_back(cost(vorp));
        // Until a team has drawn a crowd this season its figure from last season stands in. The
        // choice is made team by team, and the third column repeats it for the amount it shows, so
        // that amount and rank agree.
        const int32_t seen = other->finances.attendance != 0 ? other->finances.attendance : other->last_finances.attendance;
        attendance.push_back({other->team_id, static_cast<double>(seen), true});
    }
    const int32_t id = team->team_id;

    // First column: payroll, salaries, the best paid, the payroll by roster, the most popular.
    WM_GRID* first = advanced_grids[0];
    int32_t row = 0;
    title(first, row, "General Information");
    line(first, row, "Player Payroll", team_rank_text(payrolls, id, true), money(team->get_player_payroll(false, false)),
         "GRID_ENTRY_RIGHT");
    line(first, row, "League Average Payroll", "", money(teams.get_count() > 0 ? payroll_sum / teams.get_count() : 0.0),
         "GRID_ENTRY_RIGHT");
    line(first, row, "Average Player Salary", "", money(team->get_average_salary()), "GRID_ENTRY_RIGHT");
    line(first, row, "League Average Salary", "",
         money(league_salaried > 0 ? static_cast<double>(league_salaries) / league_salaried : 0.0), "GRID_ENTRY_RIGHT");
    ++row;
    title(first, row, "Highest Paid Players");
    std::vector<PLAYER*> organisation;
    each_organisation_player(*team, [&](PLAYER& player) { organisation.push_back(&player); });
    // Sorted as a copy, since the popularity list and the cost-effectiveness list below start from
    // the organisation's own order. The stable sort leaves equally paid players in that order.
    std::vector<PLAYER*> by_salary = organisation;
    std::stable_sort(by_salary.begin(), by_salary.end(),
                     [](const PLAYER* a, const PLAYER* b) { return a->get_current_salary() > b->get_current_salary(); });
    for (size_t i = 0; i < std::min<size_t>(5, by_salary.size()); ++i) {
        const PLAYER& player = *by_salary[i];
        name_button(first, row, player,
                    std::to_string(i + 1) + ") " + position_text(player) + " " + player.get_full_name(false).c_str());
        first->set_cell(2, row++, label("GRID_ENTRY_RIGHT", money(player.get_current_salary())));
    }
    ++row;
    title(first, row, "Payroll by Roster");
    TEAM& shown = *team;
    // Adds up whatever the team's player_list holds at that moment. The list_ calls below refill
    // this one list, so each has to come directly before the line that shows its sum; afterwards
    // the list keeps the last selection.
    auto listed_salaries = [&shown]() {
        int64_t total = 0;
        for (int32_t i = 0; i < shown.player_list.get_count(); ++i)
            if (const PLAYER* player = shown.player_list.get_as<PLAYER>(i)) total += player->get_current_salary();
        return static_cast<double>(total);
    };
    shown.list_active_roster();
    line(first, row, "Active Roster", "", money(listed_salaries()), "GRID_ENTRY_RIGHT");
    shown.list_disabled_list();
    line(first, row, "Disabled List", "", money(listed_salaries()), "GRID_ENTRY_RIGHT");
    bool affiliated = false;
    int64_t minors = 0;
    // Reads the affiliates' rosters by player id and so leaves their player_list alone. Ids of
    // zero or below and unknown ids are skipped. One existing affiliate is enough to show the
    // "Minor Leagues" line, even with a sum of 0; without one the reserve roster takes its place.
    for (int32_t affiliate_id : team->affiliates) {
        const TEAM* affiliate = affiliate_id > 0 ? db->get_team(affiliate_id) : nullptr;
        if (affiliate == nullptr) continue;
        affiliated = true;
        for (int32_t player_id : affiliate->roster)
            if (const PLAYER* player = player_id > 0 ? db->get_player(player_id) : nullptr) minors += player->get_current_salary();
    }
    if (affiliated) {
        line(first, row, "Minor Leagues", "", money(static_cast<double>(minors)), "GRID_ENTRY_RIGHT");
    }
    else {
        shown.list_reserve_players();
        line(first, row, "Reserve Roster", "", money(listed_salaries()), "GRID_ENTRY_RIGHT");
    }
    ++row;
    title(first, row, "Most Popular Players");
    std::vector<PLAYER*> by_popularity = organisation;
    std::stable_sort(by_popularity.begin(), by_popularity.end(),
                     [](const PLAYER* a, const PLAYER* b) { return popularity_score(*a) > popularity_score(*b); });
    for (size_t i = 0; i < std::min<size_t>(5, by_popularity.size()); ++i)
        name_button(first, row++, *by_popularity[i], by_popularity[i]->get_full_name(false).c_str());

    // Second column: what the player expenses buy, and who gives the most for his salary.
    WM_GRID* second = advanced_grids[1];
    row = 0;
    title(second, row, "Team Cost Efficiency");
    second->set_cell(2, row++, label("GRID_ENTRY_SMALL_RIGHT", "Measured by Player Expenses / Statistic"));
    const std::pair<const char*, const std::vector<TEAM_RANK_VALUE>*> costs[5] = {
        {"Cost per Win", &wins}, {"Cost per Loss", &losses}, {"Cost per Run", &runs}, {"Cost per RA", &allowed},
        {"Cost per VORP", &vorps}};
    for (const auto& [caption, values] : costs) {
        // A team without a value for the statistic still gets a rank, behind those that have one,
        // and shows "-" as its amount.
        const auto own = std::find_if(values->begin(), values->end(), [id](const TEAM_RANK_VALUE& v) { return v.team_id == id; });
        const bool has = own != values->end() && own->has_value;
        line(second, row, caption, team_rank_text(*values, id, false), has ? money(own->value) : "-", "GRID_ENTRY_RIGHT");
    }
    ++row;
    title(second, row, "Most & Least Cost Effective Players");
    second->set_cell(2, row++, label("GRID_ENTRY_SMALL_RIGHT", "Measured by VORP / Salary * League Min Salary"));
    std::vector<std::pair<PLAYER*, double>> effective;
    for (PLAYER* player : organisation) {
        const int32_t salary = player->get_current_salary();
        // The salary is the divisor below, so unpaid players have to be left out here, together
        // with those who are not on a major contract.
        if (player->contract.is_major == 0 || salary <= 0) continue;
        const BATTING_STATS batting = player->batting_stats();
        const PITCHING_STATS pitching = player->pitching_stats();
        double vorp = 0.0;
        // A pitcher is judged by his pitching value alone and other players by their batting,
        // whereas the team figures above add both. The scratch totals are saved and put back in
        // the same way as there.
        if (player->position == POSITION_PITCHER) {
            player->sum_season_pitching_stats(league->league_id, 0, 0, STATS_SPLIT_OVERALL, -1);
            vorp = player->pitching_stats().vorp;
        } else {
            player->sum_season_batting_stats(league->league_id, 0, 0, STATS_SPLIT_OVERALL, -1);
            vorp = player->batting_stats().vorp;
        }
        player->batting_stats() = batting;
        player->pitching_stats() = pitching;
        // 20 VORP at a salary of 5,000,000 with a league minimum of 400,000 gives 20 / 5,000,000 *
        // 400,000 = 1.6, the VORP obtained per minimum salary spent. Negative VORP gives a
        // negative figure and sorts to the end.
        effective.emplace_back(player, vorp / salary * static_cast<double>(league->rules_minimum_salary));
    }
    std::stable_sort(effective.begin(), effective.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    // Without this test a team with no such player would show a lone "..." row.
    if (!effective.empty()) {
        for (int32_t place : best_and_worst_places(static_cast<int32_t>(effective.size()))) {
            if (place == 0) {
                second->set_cell(0, row++, label("GRID_ENTRY_LEFT", "..."));
                continue;
            }
            const auto& [player, value] = effective[static_cast<size_t>(place - 1)];
            name_button(second, row, *player, std::to_string(place) + ") " + position_text(*player) + " " +
                                                  player->get_full_name(false).c_str());
            second->set_cell(2, row++, label("GRID_ENTRY_RIGHT", double_to_string(value, 1).c_str()));
        }
    }

    // Third column: attendance.
    WM_GRID* third_grid = advanced_grids[2];
    row = 0;
    title(third_grid, row, "Attendance Info");
    const int32_t seen = team->finances.attendance != 0 ? team->finances.attendance : team->last_finances.attendance;
    line(third_grid, row, "Total Attendance", team_rank_text(attendance, id, true), format_thousands(seen).c_str(),
         "GRID_ENTRY_RIGHT");
    WON_LOST_RECORD home;
    WON_LOST_RECORD playoff_home;
    team->get_split_record(home, REGULAR_SEASON, SPLIT_HOME, 0);
    team->get_split_record(playoff_home, PLAYOFFS, SPLIT_HOME, 0);
    const int32_t home_games = home.g + playoff_home.g;
    // The total is spread over regular-season and playoff home games: 2,430,000 over 81 games is
    // 30,000. Before the first regular home game the line shows 0, which also keeps the division
    // from a zero count.
    line(third_grid, row, "Attendance per Game", "",
         home.g > 0 ? format_thousands(round_to_int(static_cast<double>(seen) / home_games)).c_str() : "0", "GRID_ENTRY_RIGHT");
    // The change needs last season's figure and a schedule to measure it by; a new team has neither.
    const int32_t games = league->rules_schedule_games_per_team;
    const int32_t before_total = team->last_finances.attendance;
    if (home.g > 0 && team->finances.attendance > 0 && before_total > 0 && games > 0) {
        const double now = static_cast<double>(team->finances.attendance) / home.g;
        // Half the scheduled games count as home games: 162 * 0.5 = 81. If last season's 2,430,000
        // made 30,000 a game and this season stands at 33,000, the change is +10.0%.
        const double before = before_total / (games * 0.5);
        const double change = (now - before) / before * 100.0;
        const std::string text = double_to_string(change, 1).c_str();
        // Sign and colour follow the unrounded change, so a rise of 0.04 is still green and has a
        // plus although it rounds to zero. A minus needs no adding, as it comes with the number.
        line(third_grid, row, "Change from " + std::to_string(league->season_year - 1), "",
             (change > 0 ? "+" : "") + text + "%",
             change < 0 ? "GRID_ENTRY_RED_RIGHT" : change == 0 ? "GRID_ENTRY_RIGHT" : "GRID_ENTRY_GREEN_RIGHT");
    }
    ++row;
    title(third_grid, row, "Attendance History");
    // Runs backwards from the end of the history over at most ten entries; an empty entry uses up
    // one of the ten. The counter named shown hides the team reference of the same name inside
    // this loop.
    for (int32_t i = team->histories().get_count() - 1, shown = 0; i >= 0 && shown < 10; --i, ++shown) {
        const TEAM_HISTORY* season = team->histories().get_as<TEAM_HISTORY>(i);
        if (season == nullptr) continue;
        line(third_grid, row, std::to_string(season->year), "", format_thousands(season->attendance).c_str(),
             "GRID_ENTRY_RIGHT");
    }
}
