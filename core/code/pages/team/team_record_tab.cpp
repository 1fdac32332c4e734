// The team page's "Team Total Rankings" tab: the team's season in three boxes - its record with its
// standing and splits, its batting and its pitching and defence, each figure with its rank in the team's
// sub-league. The tab only reads: the wild-card place comes from the league's list of candidates, not
// from a rerun of the standings, so that building the tab changes nothing the world stores.
#include <algorithm>
#include <cmath>
#include <string>

#include "database/database.h"
#include "framework/panel_frame.h"
#include "model/league/league.h"
#include "model/league/league_stat_codes.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/enum_calendar_texts.h"
#include "mytools/number_texts.h"
#include "pages/team/team_page.h"
#include "pages/lists/logo_pictures.h"
#include "pages/team/team_page_parts.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"

using namespace team_page_parts;

namespace {

// Lays out three boxes side by side, then fills them row by row. build_record_tab keeps each box's
// grid in record_grids, and the rest of the method writes through those pointers, so the boxes
// must exist before a row is set. The first box mixes stored team figures with split records and
// the results of wild_card_place and count_team_games. The other two are driven by tables of stat
// codes: team_figure reads the value, the team is ranked on the same code, and both go into one
// cell. A team without a league still gets its record.
constexpr int32_t SPLIT_HOME = 1;
constexpr int32_t SPLIT_FIRST_MONTH = 5;  // 5..16: January to December
constexpr int32_t REGULAR_SEASON = 0;

// A box colour that lets the logo under the box show through faintly.
uint32_t see_through(uint32_t colour) { return (colour & 0x00FFFFFFu) | 0xC8000000u; }

// The percentage is worked out here from the two counts: 7 and 3 give 7 / 10 = 0.7. A split
// without games shows 0 instead of dividing by zero.
std::string record_text(int32_t w, int32_t l) {
    const double pct = w + l > 0 ? static_cast<double>(w) / (w + l) : 0.0;
    return std::to_string(w) + "-" + std::to_string(l) + ", " + double_to_string(pct, 3).c_str() + " PCT";
}

// One line of a ranked box. The code both fetches the team's own figure and ranks it, so the two
// cannot drift apart.
struct RANKED_ROW {
    const char* caption;
    int32_t code;
    int32_t decimals;  // 0: the whole part
};

// The loop that prints the rows runs to a fixed 11 for both tables, so each must keep exactly 11
// entries unless that bound changes with them.
const RANKED_ROW batting_rows[] = {
    {"Batting Average", 526, 3}, {"On-Base Percentage", 527, 3}, {"Slugging Percentage", 528, 3},
    {"On-Base + Slugging", 533, 3}, {"Runs Scored", 515, 0},     {"Hits", 505, 0},
    {"Extra-Base Hits", 524, 0},  {"Home Runs", 511, 0},         {"Bases-On-Balls", 516, 0},
    {"Strikeouts", 506, 0},       {"Stolen Bases", 512, 0}};
// Codes 635 and 636 are ranked by hand in build_record_tab; the other codes here go through the
// league's own sort.
const RANKED_ROW pitching_rows[] = {
    {"Earned Run Average ", 634, 2}, {"Starters' ERA", 636, 2}, {"Bullpen ERA", 635, 2},
    {"Runs allowed", 622, 0},        {"Hits allowed", 615, 0},  {"Opponents AVG", 637, 3},
    {"BABIP", 641, 3},               {"Home Runs allowed", 619, 0}, {"Bases-On-Balls", 624, 0},
    {"Strikeouts", 625, 0},          {"Defensive Efficiency", 718, 3}};

// The figure starts at zero, so a code for which the call sets nothing reads as 0.0.
double team_figure(const TEAM& team, int32_t code) {
    double value = 0.0;
    get_team_stat_figure(code, team, value);
    return value;
}

}  // namespace

std::string games_behind_figure(double gb) {
    if (gb == 0.0) return "-";
    if (std::round(gb) == gb) return std::to_string(static_cast<int64_t>(std::round(gb)));
    return double_to_string(gb, 1).c_str();
}

// Returns 0 for a team that is not among the candidates, 1 for a team that holds a place or is
// level with the last holder, and otherwise its place in the race counted from 1. With two wild
// cards, a team at index 3 that trails the second holder gets 4.
int32_t wild_card_place(const LEAGUE& league, const TEAM& team) {
    PTRARRAY race{0, 0};
    league.get_wild_card_candidates(team.sub_league_id, race);
    // At least one place is assumed, so that places - 1 below is a valid index even when the
    // league's setting is 0.
    const int32_t places = std::max<int32_t>(league.league_playoffs.num_wild_cards, 1);
    int32_t found = -1;
    for (int32_t i = 0; i < race.get_count(); ++i)
        if (race.get_as<TEAM>(i) == &team) found = i;
    if (found < 0) return 0;
    if (found < places || race.get_count() < places) return 1;
    const TEAM* last_holder = race.get_as<TEAM>(places - 1);
    // Games behind, written with games and wins alone. A holder at 50-40 and a team at 48-43 give
    // (91 - 90) * 0.5 + (50 - 48) = 2.5. Zero or less means the team is level or ahead, whatever
    // its index in the list.
    const double behind = (team.g - last_holder->g) * 0.5 + (last_holder->w - team.w);
    return behind > 0.0 ? found + 1 : 1;
}

// Walks the schedule from its end, so the first ten matching games found are the latest ones as
// long as the list runs in date order. The caller's list is read and left as it is.
TEAM_SPLIT_COUNT count_team_games(const TEAM& team, const PTRARRAY& scheduled_games) {
    TEAM_SPLIT_COUNT count;
    DATABASE* db = gs_game_database;
    int32_t last_ten = 0;
    for (int32_t i = scheduled_games.get_count() - 1; i >= 0; --i) {
        const auto* game = scheduled_games.get_as<SCHEDULED_GAME>(i);
        // Passes over games that are unplayed, deleted, of another league or type, or without this
        // team, so they do not use up one of the last ten.
        if (game == nullptr || game->played == 0 || game->deleted != 0 || game->league_id != team.league_id ||
            game->game_type != REGULAR_SEASON || (game->home_team != team.team_id && game->away_team != team.team_id))
            continue;
        const bool home = game->home_team == team.team_id;
        // Index 0 is the visiting side and index 1 the home side. With runs0 = 3 and runs1 = 5 the
        // home team has won and the visitors have lost.
        const bool won = home ? game->runs1 > game->runs0 : game->runs0 > game->runs1;
        // Counted before the starter is looked up, so a game whose starter is unknown still
        // belongs to the last ten, though it enters neither of the pitcher splits.
        if (last_ten < 10) {
            ++last_ten;
            (won ? count.last_ten_w : count.last_ten_l)++;
        }
        // The starter wanted is the opponent's, hence the other side's index: the home team faced
        // starter0.
        const int32_t starter_id = home ? game->starter0 : game->starter1;
        const PLAYER* starter = db != nullptr && starter_id > 0 ? db->get_player(starter_id) : nullptr;
        if (starter == nullptr) continue;
        // A throwing hand of 2 counts as left and 1 as right; a starter with another value adds to
        // neither split.
        if (starter->throws == 2) (won ? count.lefty_w : count.lefty_l)++;
        if (starter->throws == 1) (won ? count.righty_w : count.righty_l)++;
    }
    return count;
}

// Leaves the tab empty when there is no database or world; the team pointer itself is used without
// a test, so it must be set before the call.
void TEAM_PAGE::build_record_tab() {
    DATABASE* db = gs_game_database;
    if (db == nullptr || db->world == nullptr) return;
    const int32_t w = panel_frame->get_centre_width();
    const int32_t h = panel_frame->get_centre_height();
    // A third of the width less a gap of 4. A width of 900 gives boxes of 296 at x = 0, 300 and
    // 600, the last ending at 895. The lower bound of 40 keeps the sizes positive in a very narrow
    // panel.
    const int32_t box = std::max(w / 3 - 4, 40);
    const int16_t weights[3] = {8, 8, -8};
    const std::string team_name = std::string(team->name.c_str()) + " " + team->nickname.c_str();
    const char* titles[3] = {" Record", " Batting Stats", " Pitching & Defense Stats"};
    const char* headings[3] = {"Team Record", "Team Batting Stats & Rankings", "Team Pitching and Defense Stats & Rankings"};
    for (int32_t b = 0; b < 3; ++b) {
        const int32_t x = b * (box + 4);
        // The club's logo lies under the box, which lets it show through.
        if (WM_IMAGE* logo = make_team_logo_picture(*team, x + box / 2 - 75, h / 2 - 75, 150, 150))
            panel_frame->add_child(logo, true);
        auto* frame = new WM_SCRIPT(get_style_set("BOX_STATS"), x, 0, x + box - 1, std::max(h - 1, 30), "");
        // The new top byte, 0xC8, is 200 of 255, so the box keeps about four fifths of its
        // strength; the lower 24 bits of the colour are unchanged.
        frame->set_background_colour(see_through(get_style_set("BOX_STATS").bg_colour));
        panel_frame->add_child(frame, true);
        WM_SCRIPT* title = label("DEFAULT", team_name + titles[b]);
        title->move_to(x + 4, 1);
        title->resize(std::max(box - 8, 10), 19);
        panel_frame->add_child(title, true);
        auto* grid = new WM_GRID(get_style_set("GRID_BLUE_STATS"), x + 2, 22, x + box - 2, std::max(h - 2, 40), 3,
                                 weights, 40, get_style_set("TABLE_SCROLLBAR"));
        // The cells need the same treatment as the frame, or their solid background would cover
        // the logo again.
        grid->cell_style.bg_colour = see_through(grid->cell_style.bg_colour);
        panel_frame->add_child(grid, true);
        grid->set_fixed_row_height(16);
        // The heading is one cell over the whole row; the rows under it have the three columns.
        grid->set_row_layout(1, nullptr);
        if (WM_SCREEN_OBJECT* heading = grid->add_label_row(0, headings[b], get_style_set("VERDANA_BLACK_BOLD")))
            if (auto* text = dynamic_cast<WM_SCRIPT*>(heading)) text->label_flags &= ~(WM_LABEL_LEFT | WM_LABEL_RIGHT);
        grid->set_row_layout(3, weights);
        record_grids[b] = grid;
    }
    // Captions read from the left; a figure too long for its cell keeps its start (the rank's league name
    // gives way).
    auto row = [](WM_GRID* grid, int32_t r, const std::string& caption, const std::string& value, bool bold) {
        WM_SCRIPT* left = label(bold ? "VERDANA_BLACK_BOLD" : "VERDANA_BLACK", caption);
        // The right flag is cleared before the left one is set, so the label does not carry both.
        left->label_flags = (left->label_flags & ~WM_LABEL_RIGHT) | WM_LABEL_LEFT;
        grid->set_cell(0, r, left);
        grid->set_cell(1, r, label("VERDANA_BLACK", value));
    };

    // The record.
    WM_GRID* record = record_grids[0];
    // May be null. The wild-card row is then left out and the ranked boxes get a message.
    const LEAGUE* league = team->league_id > 0 ? db->get_league(team->league_id) : nullptr;
    // Uses the stored percentage and games behind, where the split rows below compute theirs with
    // record_text.
    row(record, 1, "Overall record",
        std::to_string(team->w) + "-" + std::to_string(team->l) + ", " + double_to_string(team->pct, 3).c_str() +
            " PCT, " + games_behind_figure(team->gb) + " GB",
        true);
    row(record, 2, "Position in Division", std::string(get_ordinal_string(team->pos).c_str()) + " place", true);
    // The next free row. It is counted from here on because the wild-card row and the month rows
    // may be missing, and the rows after them must close up.
    int32_t r = 3;
    if (league != nullptr && league->league_playoffs.num_wild_cards != 0) {
        const int32_t place = wild_card_place(*league, *team);
        row(record, r++, "Position in Wildcard",
            place == 0 ? "None, leads Division" : std::string(get_ordinal_string(place).c_str()) + " place", true);
    }
    const char* split_captions[4] = {"At home", "On the road", "Extra-inning games", "One-run games"};
    // The captions must stay in the order of the split codes, which run from SPLIT_HOME upwards: s
    // = 2 asks for code 3, the extra-inning games.
    for (int32_t s = 0; s < 4; ++s) {
        WON_LOST_RECORD split;
        team->get_split_record(split, REGULAR_SEASON, SPLIT_HOME + s, 0);
        row(record, r++, split_captions[s], record_text(split.w, split.l), false);
    }
    const TEAM_SPLIT_COUNT counted = count_team_games(*team, db->world->scheduled_games);
    row(record, r++, "Versus left-handed SP", record_text(counted.lefty_w, counted.lefty_l), false);
    row(record, r++, "Versus right-handed SP", record_text(counted.righty_w, counted.righty_l), false);
    row(record, r++, "Last 10 games", record_text(counted.last_ten_w, counted.last_ten_l), false);
    // m counts from 0, the split codes from 5 and the month names from 1: m = 3 reads split 8 and
    // is captioned as April.
    for (int32_t m = 0; m < 12; ++m) {
        WON_LOST_RECORD split;
        team->get_split_record(split, REGULAR_SEASON, SPLIT_FIRST_MONTH + m, 0);
        // A month without games takes no row, and r stays where it is.
        if (split.w + split.l == 0) continue;
        row(record, r++, std::string("In ") + get_month_string(m + 1, true).c_str(), record_text(split.w, split.l), false);
    }

    // The ranked figures; without the league the boxes say so.
    if (league == nullptr) {
        for (int32_t b = 1; b < 3; ++b) record_grids[b]->add_label_row(1, "The team's league cannot be found.", get_style_set("VERDANA_BLACK"));
        return;
    }
    const SUB_LEAGUE* sub_league = league->get_sub_league(team->sub_league_id);
    // Carries its own leading space and is empty when the sub-league is missing or unnamed, so the
    // rank then stands without a name.
    const std::string in_name =
        sub_league != nullptr && !sub_league->name.is_empty() ? std::string(" in ") + sub_league->name.c_str() : "";
    PTRARRAY ranked{0, 0};
    for (int32_t b = 1; b < 3; ++b) {
        const RANKED_ROW* rows = b == 1 ? batting_rows : pitching_rows;
        for (int32_t i = 0; i < 11; ++i) {
            const RANKED_ROW& ranked_row = rows[i];
            bool tied = false;
            int32_t rank = 0;
            const double figure = team_figure(*team, ranked_row.code);
            if (ranked_row.code == 635 || ranked_row.code == 636) {
                // The league's figures know only the whole staff: these two rank on the split totals, lowest
                // first, sharing the place of the first of equal values.
                league->get_sub_league_teams(ranked, team->sub_league_id);
                // The rank is one more than the number of teams with a lower figure. Among 3.10,
                // 3.45, 3.45 and 4.02, a team at 3.45 has one below it and one equal, so it is
                // tied for 2nd.
                rank = 1;
                int32_t equal = 0;
                for (int32_t t = 0; t < ranked.get_count(); ++t) {
                    const TEAM* other = ranked.get_as<TEAM>(t);
                    // The team itself is passed over; otherwise it would equal its own figure and
                    // each rank would read as tied.
                    if (other == nullptr || other == team) continue;
                    const double value = team_figure(*other, ranked_row.code);
                    if (value < figure) ++rank;
                    if (value == figure) ++equal;
                }
                tied = equal > 0;
            } else {
                // The sort comes first because the rank is looked up in the list it leaves in
                // ranked.
                league->sort_teams_by_stat(ranked, ranked_row.code, team->sub_league_id);
                rank = league->get_team_stat_rank(ranked, team->team_id, ranked_row.code, tied);
            }
            // The cast cuts off a fraction and does not round, which suits the counting stats that
            // have 0 decimals.
            const std::string value = ranked_row.decimals > 0
                                          ? std::string(double_to_string(figure, ranked_row.decimals).c_str())
                                          : std::to_string(static_cast<int64_t>(figure));
            // Row 0 holds the heading, so entry i goes to row 1 + i.
            row(record_grids[b], 1 + i, ranked_row.caption,
                value + " - " + (tied ? " tied for " : "") + get_ordinal_string(rank).c_str() + " " + in_name, true);
        }
    }
}
