// The standings tables, compact leader lists and playoff bracket of the league pages.
#include "pages/standings/standings_tables.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "browser/help_engine.h"
#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/grid_rows.h"
#include "framework/local_user.h"
#include "framework/page_base.h"
#include "framework/panel_frame.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/number_texts.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "wm_system.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"
#include "zirk/ptrarray.h"
#include "zirk/zirk_string.h"

namespace {

// The picture is copied from the team into the new image, which the callers put straight into a
// grid cell. The width is 20 in the table rows and 150 in the bracket.
WM_IMAGE* logo_cell(const TEAM& team, int32_t width) {
    auto* image = new WM_IMAGE(0, nullptr, 9, 0, 0, width, 0, 0);
    image->image.copy_from(team.logo);
    return image;
}

// The space is added only together with a nickname, so a team without one gets its bare name and
// no trailing blank.
std::string team_full_name(const TEAM& team) {
    std::string name = team.name.c_str();
    if (!team.nickname.is_empty()) name += std::string(" ") + team.nickname.c_str();
    return name;
}

// Gives 0 when there is no database or no current manager. The leader list tests for a value above
// 0 before it compares, so 0 must stay the sign for "no team".
int32_t user_team_id() {
    const HUMAN_MANAGER* manager = gs_game_database != nullptr ? gs_game_database->current_human_manager : nullptr;
    return manager != nullptr ? manager->team_id : 0;
}

}  // namespace

WM_SCRIPT* standings_text_cell(const char* style, const std::string& text) {
    return new WM_SCRIPT(get_style_set(style), 0, 0, 9, 9, text.c_str());
}

// Expects steps of one half, because whatever is not a whole number ends in the half sign. 0 gives
// "-", 3.0 gives "3", 0.5 gives the half sign alone, 2.5 gives "2" with the sign and -0.5 gives
// "-" with the sign.
std::string standings_gb_text(double gb) {
    if (gb == 0.0) return "-";
    // The cast cuts toward zero, so the half is added away from zero first: -3.0 becomes -3.5 and
    // then -3. Comparing the result with gb tells whole numbers from halves, as 2.5 rounds to 3
    // and differs.
    const int32_t rounded = static_cast<int32_t>(gb > 0.0 ? gb + 0.5 : gb - 0.5);
    if (static_cast<double>(rounded) == gb) return std::to_string(rounded);
    if (gb == 0.5) return append_half_sign(ZIRK_STRING("")).c_str();
    const int32_t whole = static_cast<int32_t>(gb);
    // For -0.5 the cast gives 0, which would lose the sign, so a bare minus is used. From -1.5 on,
    // the whole part carries the minus itself. A positive 0.5 has already returned above.
    const std::string text = whole == 0 ? std::string("-") : std::to_string(whole);
    return append_half_sign(ZIRK_STRING(text.c_str())).c_str();
}

std::string winning_pct_text(double pct) { return double_to_string(pct, 3).c_str(); }

// The skin's constant takes precedence. A value of 0 or less counts as not set, and the pitch then
// comes from the style's own grid row height.
int32_t standings_row_pitch(const WM_STYLE_SET& style) {
    const int32_t pitch = get_skin_constant("PROFILE_PANEL_ROW_HEIGHT");
    return pitch > 0 ? pitch : WM_GRID::get_grid_row_height(style);
}

// Fills the same seven columns as add_standings_row: number, logo, team, wins, losses, percentage
// and games behind. The two must change together, and the grid needs a layout of seven columns for
// these rows. The title goes over the team names and the logo column gets an empty head.
void add_standings_header(WM_GRID& grid, int32_t row, const char* title, const WM_STYLE_SET& title_style) {
    put_grid_cell(grid, 0, row, standings_text_cell("GRID_TITLE", "#"));
    put_grid_cell(grid, 1, row, standings_text_cell("GRID_TITLE", ""));
    put_grid_cell(grid, 2, row, new WM_SCRIPT(title_style, 0, 0, 9, 9, title));
    const char* heads[] = {"W", "L", "PCT", "GB"};
    for (int32_t i = 0; i < 4; ++i) put_grid_cell(grid, 3 + i, row, standings_text_cell("GRID_TITLE_SMALL_RIGHT", heads[i]));
}

// Writes one team into the seven columns. A number below 1 shows as "-", and games_behind arrives
// as finished text, so the caller picks its format. With opens_team false the name is still a
// button carrying the team id, but it has code 0 and no callback.
void add_standings_row(WM_GRID& grid, int32_t row, int32_t number, TEAM& team, bool with_mark, int32_t wins,
                       int32_t losses, double pct, const std::string& games_behind, bool opens_team) {
    put_grid_cell(grid, 0, row, standings_text_cell("GRID_ENTRY", number >= 1 ? std::to_string(number) : std::string("-")));
    put_grid_cell(grid, 1, row, logo_cell(team, 20));
    std::string caption = with_mark ? team.standings_marker.c_str() : "";
    caption += team_full_name(team);
    put_grid_cell(grid, 2, row,
        new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), opens_team ? GLOBAL_OPEN_TEAM : 0,
                      opens_team ? global_handle_callback : nullptr, 0, 0, 9, 9, caption.c_str(), nullptr,
                      team.team_id, WM_BUTTON_CLICK));
    put_grid_cell(grid, 3, row, standings_text_cell("GRID_ENTRY_SMALL_RIGHT", std::to_string(wins)));
    put_grid_cell(grid, 4, row, standings_text_cell("GRID_ENTRY_SMALL_RIGHT", std::to_string(losses)));
    put_grid_cell(grid, 5, row, standings_text_cell("GRID_ENTRY_SMALL_RIGHT", winning_pct_text(pct)));
    put_grid_cell(grid, 6, row, standings_text_cell("GRID_ENTRY_SMALL_RIGHT", games_behind));
}

// Falls back step by step: no sub-league gives an empty text, a missing or unnamed division gives
// the sub-league's name, and a sub-league without an abbreviation gives the division's name alone.
// Otherwise the two are joined, such as "AL" and "East" to "AL East".
std::string division_title(const LEAGUE& league, int32_t sub_index, int32_t division_index) {
    const SUB_LEAGUE* sub = league.get_sub_league(sub_index);
    if (sub == nullptr) return "";
    const DIVISION* division = sub->get_division(division_index);
    if (division == nullptr || division->name.is_empty()) return sub->name.c_str();
    if (sub->abbr.is_empty()) return division->name.c_str();
    return std::string(sub->abbr.c_str()) + " " + division->name.c_str();
}

// Replays the team's played regular season games in the order of the world's list and splits them
// by count, not by date. Half 0 takes the first games up to half the schedule, half 1 those after
// it. With 162 games a team, half 0 covers games 1 to 81 and half 1 starts at the 82nd. Both
// outputs are set to 0 first, so they hold values even when the result is false.
bool half_season_record(const LEAGUE& league, const TEAM& team, int32_t half, int32_t& wins, int32_t& losses) {
    wins = losses = 0;
    const WORLD* world = gs_game_database != nullptr ? gs_game_database->world : nullptr;
    if (world == nullptr) return false;
    const int32_t half_games = league.rules_schedule_games_per_team / 2;
    int32_t counted = 0;
    for (int32_t i = 0; i < world->scheduled_games.get_count(); ++i) {
        const auto* game = world->scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game == nullptr || game->deleted != 0 || game->played == 0 || game->league_id != league.league_id ||
            game->game_type != GT_REGULAR)
            continue;
        const bool home = game->home_team == team.team_id;
        if (!home && game->away_team != team.team_id) continue;
        // The count must rise before the half is tested, since games of the first half also have
        // to be counted when only the second is wanted.
        ++counted;
        if (half == 1 && counted <= half_games) continue;
        // runs1 belongs to the home team and runs0 to the away team.
        const int32_t own = home ? game->runs1 : game->runs0;
        const int32_t other = home ? game->runs0 : game->runs1;
        if (own > other) {
            ++wins;
        } else {
            ++losses;
        }
        if (half == 0 && counted >= half_games) break;
    }
    // False means that no game fell into the half asked for, for example the second half before
    // the team has passed the midpoint.
    return wins + losses > 0;
}

// --- Leader lists ---------------------------------------------------------------------------------------

const LEADER_CATEGORY leader_categories[STANDINGS_LEADER_CATEGORY_COUNT] = {
    {"Batting AVG", 526, 0, 3},          {"Home Runs", 511, 2, -1}, {"RBI", 514, 2, -1},
    {"Stolen Bases", 512, 2, -1},        {"On-Base + Slugging %", 533, 0, 3},
    {"Batter VORP", 536, 0, 1},          {"Hitting Streak", 800, 0, -1}, {"Wins", 603, 3, -1},
    {"Saves", 607, 3, -1},               {"Strikeouts", 625, 3, -1}, {"ERA", 634, 0, 2},
    {"Pitcher VORP", 651, 3, 1},
};

// A negative number of decimals marks a counting figure, which is rounded to a whole number.
// Otherwise it is the number of places, so 3 suits a batting average.
std::string leader_value_text(const LEADER_CATEGORY& category, double figure) {
    if (category.decimals < 0) return std::to_string(static_cast<int32_t>(std::lround(figure)));
    return double_to_string(figure, category.decimals).c_str();
}

// The lines a category may use, its title included. A height of 600 gives 599 / 11 = 54 lines, and
// 54 / 12 = 4 places: a title and three players. At the floor of 33 lines the division gives 2,
// which is raised to 3 so that two players still fit. The line formula is repeated in
// add_leader_column and must stay the same there.
int32_t leader_places(int32_t inner_height) {
    const int32_t lines = std::max((inner_height - 1) / 11, 33);
    return std::max(lines / 12, 3);
}

// Builds a titled box 150 pixels wide with a grid that runs through the leader categories in table
// order. Without a database or the sub-league, nothing is added to the parent. With opens_player
// false the names get no callback.
void add_leader_column(WM_SCREEN_OBJECT& parent, const LEAGUE& league, int32_t sub_index, int32_t x, int32_t y1,
                       int32_t y2, bool opens_player) {
    const SUB_LEAGUE* sub = league.get_sub_league(sub_index);
    if (sub == nullptr || gs_game_database == nullptr) return;
    auto* box = new WM_SCRIPT(get_style_set("BOX_STATS"), x, y1, x + 149, y2, "");
    parent.add_child(box, true);
    const int32_t box_w = box->width;
    const int32_t box_h = box->height;
    const std::string heading = std::string(sub->abbr.c_str()) + " Leaders";
    auto* title = new WM_SCRIPT(get_style_set("DEFAULT"), 4, 1, box_w - 2, 19, heading.c_str());
    box->add_child(title, true);
    auto* inner = new WM_SCRIPT(get_style_set("WHITE_TRANSPARENT_BACKGROUND"), 2, 22, box_w - 2, box_h - 4, "");
    box->add_child(inner, true);
    const int32_t h = inner->height;
    // Lines of 11 pixels, at least 33 however low the box: the rest scrolls. The lines are as high as the small
    // type's letters, so their rows give the whole line to the letters.
    const int32_t lines = std::max((h - 1) / 11, 33);
    const int32_t places = leader_places(h);
    // The spacing is changed on a local copy, so the named style keeps its own gaps for other
    // grids.
    WM_STYLE_SET line_style;
    line_style.copy_from(get_style_set("GRID_WHITE_FILL_LINES"));
    line_style.y_spacing = 0;
    line_style.cell_top_gap = line_style.cell_bottom_gap = 0;
    auto* grid = new WM_GRID(line_style, 2, 0, std::max(inner->width - 4, 10), h - 1, 1, nullptr, lines,
                             get_style_set("TABLE_SCROLLBAR"));
    const int16_t weights[2] = {40, 11};
    const int32_t own_team = user_team_id();
    PTRARRAY list;
    std::vector<double> figures;
    int32_t row = 0;
    for (const LEADER_CATEGORY& category : leader_categories) {
        // The layout applies to the rows filled after it, so every category switches to one column
        // for its title and back to two for its players.
        grid->set_row_layout(1, nullptr);
        put_grid_cell(*grid, 0, row++, standings_text_cell("VERDANA_BLACK_BOLD_SMALL", category.title));
        // Only the category with code 800 is asked for the league's season year; the others pass
        // 0.
        const int32_t season = category.code == 800 ? league.season_year : 0;
        league.build_leader_list(list, category.code, sub_index, 0, category.kind, season, false, &figures);
        grid->set_row_layout(2, weights);
        // One of the places is taken by the title, hence the minus one. A shorter list takes fewer
        // rows, and the next title follows directly because row counts only what was filled.
        const int32_t shown = std::min(list.get_count(), places - 1);
        for (int32_t k = 0; k < shown; ++k) {
            auto* player = list.get_as<PLAYER>(k);
            if (player == nullptr) continue;
            std::string name = player->get_short_name(true).c_str();
            const TEAM* team = gs_game_database->get_team(player->team_id);
            name += std::string(" (") + (team != nullptr ? team->abbr.c_str() : "-") + ")";
            if (category.code == 800 && player->sort_key_b == 1) name += " *";
            // Marks the players of the user's own team in red. The test for own_team above 0 keeps
            // players with team id 0 from matching when the user has no team.
            const bool own = player->free_agent == 0 && own_team > 0 && player->team_id == own_team;
            put_grid_cell(*grid, 0, row,
                new WM_BUTTON(get_style_set(own ? "VERDANA_RED_BOLD_SMALL_LEFT" : "VERDANA_BLUE_SMALL_LEFT"),
                              opens_player ? GLOBAL_OPEN_PLAYER : 0, opens_player ? global_handle_callback : nullptr,
                              0, 0, 9, 9, name.c_str(), nullptr, player->id, WM_BUTTON_CLICK));
            // The figures run parallel to the list, so k must index both even after a skipped
            // player. Should there be fewer figures than players, 0 is shown.
            const double figure = static_cast<size_t>(k) < figures.size() ? figures[static_cast<size_t>(k)] : 0.0;
            put_grid_cell(*grid, 1, row, standings_text_cell("VERDANA_BLACK_SMALL_RIGHT", leader_value_text(category, figure)));
            ++row;
        }
    }
    // The buttons were given player ids, not pointers, so the grid does not need the list any
    // more.
    list.remove_all();
    inner->add_child(grid, true);
}

// --- The playoff bracket ----------------------------------------------------------------------------------

std::string playoff_round_name(const LEAGUE& league, int32_t round) {
    // Checks both the size of the name array and the league's own number of rounds, so a round
    // outside either gives an empty title.
    if (round < 0 || round >= PLAYOFF_ROUND_COUNT || round >= league.league_playoffs.max_round) return "";
    return league.league_playoffs.round_names[round].c_str();
}

// Draws one column per round from left to right and a last one for the winner. Going right, the
// places halve while the row height doubles, so a place stands beside the two that feed it. The
// height used is returned, so a caller can set further content below.
int32_t add_playoff_bracket(WM_SCREEN_OBJECT& parent, const LEAGUE& league, int32_t w, int32_t max_height,
                            int32_t gap) {
    const int32_t rounds = league.league_playoffs.max_round;
    // Only the last nine rounds are drawn: 512 places fill a grid's rows and no more fit on a screen.
    const int32_t first_round = std::max(0, rounds - 9);
    const int32_t shown = rounds - first_round;
    // Two places for each fixture of the first round drawn: three rounds give 8, then 4 and 2, and
    // the winner's column has 1. With no rounds the loop is skipped, and the 2 only gives the
    // winner's frame some height.
    int32_t slots = shown <= 0 ? 2 : (1 << shown);
    const WM_STYLE_SET& cell = get_style_set("GRID_BLUE");
    const int32_t base_pitch = standings_row_pitch(cell);
    // The extra share is for the winner's column.
    const int32_t column_w = w / (shown + 1) - gap;
    // The first column sets the height for all: a title row and its places, plus 2 pixels. With 8
    // places and a pitch of 20 that is 9 * 20 + 2 = 182, unless max_height is lower.
    const int32_t height = std::min((slots + 1) * base_pitch + 2, max_height);
    int32_t x = 0;
    int32_t factor = 1;
    for (int32_t round = first_round; round < rounds; ++round) {
        WM_GRID* grid = add_framed_grid_with_rows(&parent, x, 0, x + column_w, height, 1, nullptr, slots + 1, cell,
                                                  get_style_set("BLANK"));
        // The title row keeps the base pitch in all columns, so it has to be filled before the
        // taller pitch and the three-column layout are set for the team rows.
        grid->set_row_height(base_pitch);
        put_grid_cell(*grid, 0, 0, standings_text_cell("GRID_TITLE", playoff_round_name(league, round)));
        const int32_t pitch = factor * base_pitch;
        grid->set_row_height(pitch);
        // The logo column follows the row's height but stops at 150, the width the logo cell is
        // made with.
        const int16_t weights[3] = {static_cast<int16_t>(-std::min(pitch, 150)), 4, 1};
        grid->set_row_layout(3, weights);
        // Fixtures keep the order of the league's list, and that order alone decides which places
        // they take from top to bottom.
        std::vector<const PLAYOFF_FIXTURE*> fixtures;
        for (int32_t i = 0; i < league.playoff_fixtures.get_count(); ++i) {
            const auto* fixture = league.playoff_fixtures.get_as<PLAYOFF_FIXTURE>(i);
            if (fixture != nullptr && fixture->round == round) fixtures.push_back(fixture);
        }
        int32_t row = 1;
        for (int32_t s = 0; s < slots / 2; ++s) {
            const PLAYOFF_FIXTURE* fixture = static_cast<size_t>(s) < fixtures.size() ? fixtures[static_cast<size_t>(s)] : nullptr;
            // The row advances in the loop head, so the continue for a missing team still uses up
            // its row and the later fixtures stay in line.
            for (int32_t side = 0; side < 2; ++side, ++row) {
                const TEAM* team = nullptr;
                if (fixture != nullptr && gs_game_database != nullptr)
                    team = gs_game_database->get_team(side == 0 ? fixture->team_id0 : fixture->team_id1);
                if (team == nullptr) {
                    for (int32_t c = 0; c < 3; ++c) put_grid_cell(*grid, c, row, standings_text_cell("GRID_ENTRY", ""));
                    continue;
                }
                // Colours alternate by fixture, not by row, so the two opponents share one.
                const bool even = (s % 2) == 0;
                put_grid_cell(*grid, 0, row, logo_cell(*team, 150));
                put_grid_cell(*grid, 1, row,
                    new WM_BUTTON(get_style_set(even ? "GRID_ENTRY_BUTTON_BLUE" : "GRID_ENTRY_BUTTON_CYAN"),
                                  GLOBAL_OPEN_TEAM, global_handle_callback, 0, 0, 9, 9,
                                  gs_game_database->get_team_name(team->team_id, true).c_str(), nullptr,
                                  team->team_id, WM_BUTTON_CLICK));
                // The fixture cannot be null here, because a team is only looked up when there is
                // one.
                const int32_t result = side == 0 ? fixture->result0 : fixture->result1;
                put_grid_cell(*grid, 2, row, standings_text_cell(even ? "GRID_ENTRY_BLUE" : "GRID_ENTRY_CYAN", std::to_string(result)));
            }
        }
        parent.add_child(grid, true);
        x += column_w + gap;
        factor *= 2;
        slots = std::max(slots / 2, 1);
    }
    // This column runs to the right edge and so takes up the pixels lost in dividing the width; it
    // is at least 10 wide. By now factor has doubled once per round, so with 8 first places the
    // winner's row is 8 base rows high.
    WM_GRID* grid = add_framed_grid_with_rows(&parent, x, 0, std::max(w - 1, x + 10), height, 1, nullptr, slots + 1,
                                              cell, get_style_set("BLANK"));
    grid->set_row_height(base_pitch);
    put_grid_cell(*grid, 0, 0, standings_text_cell("GRID_TITLE", "WINNER"));
    const int32_t pitch = factor * base_pitch;
    grid->set_row_height(pitch);
    const int16_t weights[2] = {static_cast<int16_t>(-std::min(pitch, 150)), 1};
    grid->set_row_layout(2, weights);
    // A winner id of 0 or below means not decided yet. That case and an id without a team both
    // leave the cells blank.
    const TEAM* champion =
        gs_game_database != nullptr && league.league_playoffs.winner > 0 ? gs_game_database->get_team(league.league_playoffs.winner) : nullptr;
    if (champion != nullptr) {
        put_grid_cell(*grid, 0, 1, logo_cell(*champion, 150));
        const std::string caption = " " + team_full_name(*champion);
        put_grid_cell(*grid, 1, 1,
            new WM_BUTTON(get_style_set("VERDANA_BLACK_BIG_BUTTON"), GLOBAL_OPEN_TEAM, global_handle_callback, 0, 0, 9,
                          9, caption.c_str(), nullptr, champion->team_id, WM_BUTTON_CLICK));
    } else {
        put_grid_cell(*grid, 0, 1, standings_text_cell("GRID_ENTRY", ""));
        put_grid_cell(*grid, 1, 1, standings_text_cell("GRID_ENTRY", ""));
    }
    parent.add_child(grid, true);
    return height;
}

// Opens the help on F1 or on a pending request, and returns true only when it did.
bool serve_page_help(int32_t page_id) {
    PAGE_REQUESTS& requests = page_requests();
    if (input_state.last_key != VK_F1 && !requests.help) return false;
    // This test comes before the key and the request are cleared, so while a top-level object is
    // visible both are left as they are.
    if (wm_count_visible_top_level_objects() != 0) return false;
    // Both triggers are cleared before the help opens, so one key press or request does not open
    // it again on the next call.
    input_state.last_key = -1;
    requests.help = false;
    // The help of the page shown, on its tab.
    auto* page = dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    open_help_for_page(page, page_id, page != nullptr ? page->help_tab() : 0);
    return true;
}

// Falls back to the top league when the active one is missing or deleted, and stores that id as
// the active league so that later lookups agree. The result is null without a database or world,
// or when there is no top league, so callers have to check it.
LEAGUE* current_league_or_top() {
    if (gs_game_database == nullptr || gs_game_database->world == nullptr) return nullptr;
    LEAGUE* league = gs_game_database->get_league(local_user().active_league_id);
    if (league == nullptr || league->deleted != 0) {
        league = gs_game_database->get_top_league();
        if (league != nullptr) local_user().active_league_id = league->league_id;
    }
    return league;
}
