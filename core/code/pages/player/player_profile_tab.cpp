// The Profile tab: beside the header, three columns of ratings (defence, batting or pitching, others),
// and below them this season's lines, the projection and the last seasons.
#include <algorithm>
#include <string>
#include <vector>

#include "database/database.h"
#include "framework/grid_rows.h"
#include "framework/hyper_text.h"
#include "framework/page_base.h"
#include "framework/panel_frame.h"
#include "framework/rating_styles.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/stats/statistics_lines.h"
#include "model/stats/statistics_totals.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/enum_position_texts.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/number_helpers.h"
#include "pages/lists/rating_panels.h"
#include "pages/player/player_page.h"
#include "pages/player/stat_rows.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"

namespace {

// Weights are relative shares, not pixels: 2 to 1 gives the label two thirds of the row and the
// rating one third.
const int16_t label_and_rating[] = {2, 1};
const int16_t even_pair[] = {1, 1};
const int16_t single[] = {1};

// Writes one row whose column count is the number of cells, so weights must point to at least that
// many entries. The layout is set before any cell goes in, and it stays in force on the grid
// afterwards; a caller that goes back to another column count must set its own layout again. A
// null cell leaves its column empty.
void put_cells(WM_GRID& grid, int32_t row, const std::vector<WM_SCREEN_OBJECT*>& cells, const int16_t* weights) {
    grid.set_row_layout(static_cast<int32_t>(cells.size()), weights);
    bool any = false;
    for (size_t column = 0; column < cells.size(); ++column) {
        if (cells[column] == nullptr) continue;
        // A null return means the grid did not take the cell, so it is freed here; a cell that was
        // taken is no longer this function's to delete.
        if (grid.set_cell(static_cast<int32_t>(column), row, cells[column]) == nullptr) {
            delete cells[column];
        } else {
            any = true;
        }
    }
    // Reached when every cell was null or refused. The row is still added as an empty one, so the
    // rows below keep the numbers the caller counts on.
    if (!any) grid.add_empty_row(row);
}

// The rows of one rating column, written from row 0 down; a blank row is a row left empty.
class RATING_COLUMN {
public:
    // Holds the grid by reference and never frees it, so the grid has to outlive this object. In
    // the tab each one lives only inside the block that fills its grid.
    explicit RATING_COLUMN(WM_GRID& grid) : grid_(grid) {}
    // A title is a single cell laid out over the full width. Like the other row writers it moves
    // row_ on by one, so the order of the calls is the order on the screen.
    void title(const char* text) { put_cells(grid_, row_++, {grid_text_cell("GRID_TITLE_LEFT", text)}, single); }
    // Draws value against scale with the weights found in rating_weights at the time of the call.
    // Changing that member affects only the rating rows written later, so it must be set before
    // the first one.
    void rating(const std::string& label, int32_t value, int32_t scale) {
        put_cells(grid_, row_++,
                  {grid_text_cell("PANEL_PROFILE_LABEL", label), new RATING_PANEL(value, scale, 1, 0)}, rating_weights);
    }
    // The weights of the rating rows (label and rating).
    const int16_t* rating_weights = label_and_rating;
    // A label beside plain text. Unlike the rating rows it ignores rating_weights and splits the
    // row evenly unless the caller passes other weights.
    void text(const std::string& label, const std::string& value, const int16_t* weights = even_pair,
              const char* style = "GRID_ENTRY_RIGHT") {
        put_cells(grid_, row_++, {grid_text_cell("PANEL_PROFILE_LABEL", label), grid_text_cell(style, value)}, weights);
    }
    // Puts a ready-made object beside the label. The object is given away here: put_cells frees it
    // if the grid refuses it.
    void object(const std::string& label, WM_SCREEN_OBJECT* value, const int16_t* weights = label_and_rating) {
        put_cells(grid_, row_++, {grid_text_cell("PANEL_PROFILE_LABEL", label), value}, weights);
    }
    // Adds the empty row to the grid and counts it, unlike blank_skip, which only counts.
    void blank() { grid_.add_empty_row(row_++); }
    // Moves past a row the caller filled itself.
    void blank_skip() { ++row_; }
    // The next row to be written, not the last one written. A caller that fills this row itself
    // must call blank_skip afterwards, or the next row would land on the same number.
    int32_t row() const { return row_; }
    WM_GRID& grid() { return grid_; }

private:
    WM_GRID& grid_;
    // Starts at 0 and only grows, so a row once passed is not written again through this class.
    int32_t row_ = 0;
};

// Indexed by position less one: position 1 is entry 0, "Pitcher", and position 9 is entry 8,
// "Right Field".
const char* const position_long_names[] = {"Pitcher",  "Catcher",   "First Base",  "Second Base", "Third Base",
                                           "Shortstop", "Left Field", "Center Field", "Right Field"};

// The pointer to member lets one entry read the same pitch from two PITCH_RATINGS objects, the
// current ratings and the talent ones, so a pitch's name and field are paired in one place.
struct PITCH_ROW {
    const char* name;
    uint8_t PITCH_RATINGS::*field;
};
// The order of the entries is the order in which the pitches appear on the tab.
const PITCH_ROW pitch_rows[] = {{"Fastball", &PITCH_RATINGS::fastball},     {"Sinker", &PITCH_RATINGS::sinker},
                                {"Cutter", &PITCH_RATINGS::cutter},         {"Curveball", &PITCH_RATINGS::curveball},
                                {"Slider", &PITCH_RATINGS::slider},         {"Changeup", &PITCH_RATINGS::changeup},
                                {"Splitter", &PITCH_RATINGS::splitter},     {"Forkball", &PITCH_RATINGS::forkball},
                                {"Circle Change", &PITCH_RATINGS::circlechange},
                                {"Screwball", &PITCH_RATINGS::screwball},
                                {"Knuckle Curve", &PITCH_RATINGS::knucklecurve},
                                {"Knuckleball", &PITCH_RATINGS::knuckleball}};

}  // namespace

// Builds the tab in two passes over the same x: first the statistics grid at the bottom, then the
// three rating columns, each of which moves x to the right. Each grid is filled before it is added
// to the frame, and a grid that could not be made is passed over without stopping the rest.
void PLAYER_TAB_BUILDER::create_profile_tab() {
    PLAYER* player = shown_player();
    if (player == nullptr || frame == nullptr) return;
    DATABASE* db = gs_game_database;
    const WORLD* world = db->world;
    create_player_header_panel();
    const WM_STYLE_SET& centre = get_style_set("PANEL_FRAME_CENTRE");
    const WM_STYLE_SET& lines_style = get_style_set("GRID_BLUE_LINES_FILL_LINES");
    const WM_STYLE_SET& stats_style = get_style_set("GRID_BLUE_STATS");
    const WM_STYLE_SET& scrollbar = get_style_set("TABLE_SCROLLBAR");
    const int32_t r = profile_row_height(lines_style);
    const int32_t tab_width = frame->get_centre_width();
    const int32_t tab_height = frame->get_centre_height();
    // The left edge of both the statistics grid and the first rating column. It moves only in
    // new_column, so the statistics block has to come before the columns; after them it would
    // start too far right.
    int32_t x = header_width + centre.x_spacing;
    // This flag picks the statistics table, the middle column's ratings and the pitcher-only rows
    // of the third column. It goes by the listed position alone, so a fielder who can also pitch
    // gets the batting layout.
    const bool pitcher = player->position == 1;

    // --- The statistics grid ---------------------------------------------------------------------
    {
        const int32_t top = status_top;
        // As many whole rows as fit below top, but at least one: with a tab 600 high, top at 300
        // and rows of 20 this gives 15.
        const int32_t rows = std::max(1, (tab_height - top) / r);
        static const int16_t batter_widths[] = {250, 250, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80,
                                                100, 100, 100, 100, 100, 100};
        static const int16_t pitcher_widths[] = {270, 270, 80, 80, 80, 100, 80, 80, 120, 100,
                                                 100, 100, 80, 100, 100, 120, 120, 120, 100};
        static const char* const batter_heads[] = {"Split", "Team", "G",   "AB",  "R",   "H",   "2B",
                                                   "3B",    "HR",   "RBI", "BB",  "K",   "SB",  "CS",
                                                   "AVG",   "OBP",  "SLG", "OPS", "OPS+", "VORP"};
        static const char* const pitcher_heads[] = {"Split", "Team", "W",  "L",  "SV",   "ERA",  "G",
                                                    "GS",    "IP",   "HA", "R",  "ER",   "HR",   "BB",
                                                    "K",     "WHIP", "OAVG", "BABIP", "ERA+"};
        // Must equal the length of the chosen widths and heads arrays, 19 entries each for a
        // pitcher and 20 for a batter, because the header loop reads both by this count. Adding a
        // column means changing all three.
        const int32_t columns = pitcher ? 19 : 20;
        const int16_t* widths = pitcher ? pitcher_widths : batter_widths;
        const char* const* heads = pitcher ? pitcher_heads : batter_heads;
        // The right and bottom edges are held at least 10 beyond the left and top ones, so a very
        // small frame does not give a grid with its edges reversed.
        WM_GRID* grid = add_framed_grid_with_rows(frame, x, top, std::max(tab_width - 1, x + 10),
                                                  std::max(tab_height - 1, top + 10), columns, widths, rows, stats_style,
                                                  scrollbar);
        if (grid != nullptr) {
            int32_t row = 0;
            int32_t column = 0;
            // Writes a heading row at the current row and moves on. It sets the full column layout
            // itself, so it can follow a one-cell row. When first is given it replaces only the
            // "Split" heading; the other headings stay the same.
            auto header = [&](const char* first) {
                grid->set_row_layout(columns, widths);
                for (int32_t c = 0; c < columns; ++c) {
                    const char* text = c == 0 && first != nullptr ? first : heads[c];
                    // The first two columns hold names and take the plain title style; the number
                    // columns from the third on take the small right-aligned one.
                    auto* cell = grid_text_cell(c < 2 ? "GRID_TITLE" : "GRID_TITLE_SMALL_RIGHT", text);
                    if (grid->set_cell(c, row, cell) == nullptr) delete cell;
                }
                ++row;
            };
            header(nullptr);
            // A player in a league goes by that league's season year, which is asked of the
            // database; one without a league goes by the world's date, or by 0 when there is no
            // world.
            const int32_t year = player->league_id > 0 ? db->get_league_season_year(player->league_id)
                                                       : (world != nullptr ? world->current_date.year : 0);
            bool any = false;
            PTRARRAY lines(20, 20);
            if (pitcher) {
                // Pitchers are listed for split 1 only, while the batters below run through splits
                // 1 to 3.
                player->list_pitching_lines(lines, year, 0, 1);
                for (int32_t i = 0; i < lines.get_count(); ++i) {
                    const auto* line = static_cast<const BASIC_PITCHING_STATS*>(lines.get(i));
                    // A fresh total for each line, so nothing adds up from one line to the next
                    // and each line becomes its own row.
                    PITCHING_STATS total;
                    PLAYER::accumulate_basic_pitching(*line, total);
                    // The year, team, league, level and split are copied by hand before
                    // compute_era_plus runs, so that whatever it and the row writer read from
                    // total is already in place. Keep that order.
                    total.year = line->year;
                    total.team_id = line->team_id;
                    total.league_id = line->league_id;
                    total.level_id = line->level_id;
                    total.split_id = line->split_id;
                    total.compute_era_plus();
                    add_pitching_stats_row(*grid, row, column, total, nullptr, true);
                    any = true;
                }
                // The projection is built in the player's own pitching_stats(), used here as
                // working space. It is emptied first so that old figures cannot pass for a
                // projection, and emptied again after the row is written so the projected figures
                // do not remain as the player's statistics. Whatever it held before the tab was
                // built is lost.
                player->pitching_stats() = PITCHING_STATS();
                player->project_season_pitching_stats(player->league_id);
                // Only a projection with at least one game gets a row. The row leaves any
                // untouched, so the message below depends on real lines alone.
                if (player->pitching_stats().g > 0)
                    add_pitching_stats_row(*grid, row, column, player->pitching_stats(), "Projected", true);
                player->pitching_stats() = PITCHING_STATS();
            } else {
                for (int32_t split = 1; split <= 3; ++split) {
                    // The same list serves all three passes and is emptied before each, so that
                    // one split's lines are not carried into the next.
                    lines.remove_all();
                    player->list_batting_lines(lines, year, 0, split);
                    for (int32_t i = 0; i < lines.get_count(); ++i) {
                        const auto* line = static_cast<const BASIC_BATTING_STATS*>(lines.get(i));
                        BATTING_STATS total;
                        // The arguments run the other way round from the pitching version: here
                        // the total comes first and the line second.
                        PLAYER::accumulate_basic_batting(total, *line);
                        total.year = line->year;
                        total.team_id = line->team_id;
                        total.league_id = line->league_id;
                        total.level_id = line->level_id;
                        total.split_id = line->split_id;
                        total.compute_ops_plus();
                        add_batting_stats_row(*grid, row, column, total, nullptr, true, true);
                        any = true;
                    }
                }
                // The same use of the player's own object as for pitching: emptied, projected
                // into, shown if there are games, emptied again.
                player->batting_stats() = BATTING_STATS();
                player->project_season_batting_stats(player->league_id);
                if (player->batting_stats().g > 0)
                    add_batting_stats_row(*grid, row, column, player->batting_stats(), "Projected", true,
                                          true);
                player->batting_stats() = BATTING_STATS();
            }
            if (!any) {
                // The message takes the whole width as a single cell, which leaves the grid laid
                // out with one column.
                put_cells(*grid, row++, {grid_text_cell("GRID_ENTRY", "No Stats so far this Year")}, single);
                // Puts the many-column layout back after the one-cell message.
                grid->set_row_layout(columns, widths);
            }
            header("Past 3 yrs.");
            // Counted from the world's current year where there is a world, not from the league's
            // season year. In 2030 the bound is 2027: a line of 2026 is passed over and one of
            // 2027 is kept.
            const int32_t first_year = (world != nullptr ? world->current_date.year : year) - 3;
            if (pitcher) {
                for (int32_t i = 0; i < player->lists().season_pitching_lines.get_count(); ++i) {
                    const auto* line = static_cast<const BASIC_PITCHING_STATS*>(
                        player->lists().season_pitching_lines.get(i));
                    // Split 1 alone is shown here, for pitchers and batters alike, so a season
                    // does not appear once for each split.
                    if (line == nullptr || line->year < first_year || line->split_id != 1) continue;
                    PITCHING_STATS total;
                    PLAYER::accumulate_basic_pitching(*line, total);
                    total.year = line->year;
                    total.team_id = line->team_id;
                    total.league_id = line->league_id;
                    total.level_id = line->level_id;
                    total.split_id = line->split_id;
                    total.compute_era_plus();
                    // The year replaces the split's name in the first column. The temporary string
                    // lives until the call returns, so its c_str() is valid for the length of the
                    // call but not beyond it.
                    add_pitching_stats_row(*grid, row, column, total, std::to_string(line->year).c_str(), true);
                }
            } else {
                for (int32_t i = 0; i < player->lists().season_batting_lines.get_count(); ++i) {
                    const auto* line =
                        static_cast<const BASIC_BATTING_STATS*>(player->lists().season_batting_lines.get(i));
                    // Null entries are tested first, because the other two conditions read the
                    // line.
                    if (line == nullptr || line->year < first_year || line->split_id != 1) continue;
                    BATTING_STATS total;
                    PLAYER::accumulate_basic_batting(total, *line);
                    total.year = line->year;
                    total.team_id = line->team_id;
                    total.league_id = line->league_id;
                    total.level_id = line->level_id;
                    total.split_id = line->split_id;
                    total.compute_ops_plus();
                    add_batting_stats_row(*grid, row, column, total, std::to_string(line->year).c_str(), true, true);
                }
            }
            frame->add_child(grid, true);
        }
    }

    // --- The rating columns ----------------------------------------------------------------------
    const RATING_SET& shown = player->ratings.shown_ratings;
    // Each kind of rating has its own scale, and a panel must be given the one that matches its
    // value. Without a world all three fall back to 4.
    const int32_t actual = world != nullptr ? world->actual_ratings_scale : 4;
    const int32_t potential = world != nullptr ? world->potential_ratings_scale : 4;
    const int32_t other = world != nullptr ? world->other_ratings_scale : 4;
    // Takes the gap off each third so that three columns and their gaps end at the tab's edge.
    // With a tab 1000 wide, a header of 220 and a gap of 5 this is 780 / 3 - 5 = 255: the columns
    // start at 225, 485 and 745, and the last one ends at 999.
    const int32_t column_width = (tab_width - header_width) / 3 - centre.x_spacing;
    const int32_t band = header_rows * r;
    auto new_column = [&]() {
        // All three columns have the same height, the header's number of rows times the row
        // height.
        WM_GRID* grid = add_framed_grid(frame, x, 0, x + column_width - 1, band, r, 2, label_and_rating, lines_style, scrollbar);
        // x moves on even when the grid could not be made, so the remaining columns keep their
        // places.
        x += column_width + centre.x_spacing;
        return grid;
    };
    const FIELDING_RATINGS& f = shown.fielding_ratings;

    // Defence.
    const bool game = game_screen_view();
    if (WM_GRID* grid = new_column()) {
        RATING_COLUMN c(*grid);
        const bool personality = world != nullptr && world->personality_ratings_enabled != 0;
        // The game screen's view gives label and rating the same width without the personality text.
        if (game && !personality) c.rating_weights = even_pair;
        if (personality) {
            c.title("Personality");
            ZIRK_STRING text;
            player->make_personality_text(text);
            // The text is laid out as wide as its cell will be (the grid's frame and the cell's gaps take some
            // of the column), so that the row's height is that of the lines it shows.
            const std::vector<int32_t> cell_widths = grid->column_widths({single[0]});
            const int32_t text_width =
                std::min(column_width - 2, cell_widths.empty() ? column_width - 2 : cell_widths[0]);
            // The object is given its width before the text is parsed, since the wrapped height
            // read next depends on it. The width is kept from falling below 10, less one, when the
            // column is very narrow.
            auto* hyper = new HYPER_TEXT(0, 0, std::max(text_width, 10) - 1, 20, "WHITE");
            hyper->parse_tagged_text(text.c_str());
            // A text without height falls back to a normal row instead of one that is only the
            // margin high.
            const int32_t height = hyper->get_text_height() > 0 ? hyper->get_text_height() + 8 : r;
            // The row height has to be set before the text's row is written and put back to r
            // afterwards, or the ratings below would be as tall as the text.
            grid->set_row_height(height);
            put_cells(*grid, c.row(), {hyper}, single);
            c.blank_skip();
            grid->set_row_height(r);
            c.title("Defensive Ratings");
        } else {
            c.title("Defensive Ratings");
        }
        const int32_t p = player->position;
        // Only the group that fits the listed position is shown: 2 gets the catching rows, 1 and 3
        // to 6 the infield rows, 7 to 10 the outfield rows. Any other position has the title and
        // no rows of this group.
        if (p == 2) {
            c.rating("Catcher Ability", f.catcher_ability, other);
            c.rating("Catcher Arm", f.catcher_arm, other);
        } else if (p == 1 || (p >= 3 && p <= 6)) {
            c.rating("Infield Range", f.infield_range, other);
            c.rating("Infield Error", f.infield_error, other);
            c.rating("Infield Arm", f.infield_arm, other);
            c.rating("Turn Double Play", f.turn_doubleplay, other);
        } else if (p >= 7 && p <= 10) {
            c.rating("Outfield Range", f.outfield_range, other);
            c.rating("Outfield Error", f.outfield_error, other);
            c.rating("Outfield Arm", f.outfield_arm, other);
        }
        // On the player page a blank row leads the position ratings; the game screen's view has none.
        if (!game) c.blank();
        // Decides whether the list starts at position 1 or 2. With the personality text only a
        // listed pitcher gets the pitcher's row; without it, a fielder whose experience at
        // position 1 reaches pitcher_row_experience() gets it too.
        const bool from_pitcher = personality ? p == 1 : (p == 1 || player->ratings.fielding_experience[1] >= pitcher_row_experience());
        for (int32_t i = from_pitcher ? 1 : 2; i <= 9; ++i) {
            const int32_t rating = player->get_position_rating_current(i, true);
            // A position without a rating is left out and takes no row, so the list closes up.
            if (rating <= 0) continue;
            // Copied into a std::string in the same statement, while the text behind c_str() still
            // exists.
            const std::string name = personality ? position_long_names[i - 1] : get_position_string(i, false, false).c_str();
            c.rating("Rating at " + name, rating, other);
        }
        frame->add_child(grid, true);
    }

    // Batting or pitching.
    if (WM_GRID* grid = new_column()) {
        RATING_COLUMN c(*grid);
        if (pitcher) {
            const PITCHING_RATINGS& now = shown.pitching_ratings_overall;
            const PITCHING_RATINGS& talent = shown.pitching_ratings_talent;
            c.title("Basic Pitching Ratings");
            c.rating("Stuff", now.stuff, actual);
            c.rating("Movement", now.movement, actual);
            c.rating("Control", now.control, actual);
            c.blank();
            c.rating("Stuff Potential", talent.stuff, potential);
            c.rating("Movement Potential", talent.movement, potential);
            c.rating("Control Potential", talent.control, potential);
            c.blank();
            c.rating("Stamina", shown.pitching_ratings_misc.stamina, other);
            c.text("Groundball %", std::to_string(shown.pitching_ratings_misc.ground_fly) + " %");
            c.text("Velocity", get_velocity_string(shown.pitching_ratings_misc.velocity).c_str());
            // This height is for the heading row alone; r is put back once the row is written,
            // before the pitches follow.
            grid->set_row_height(16);
            static const int16_t pitch_heads[] = {3, 2, 2};
            put_cells(*grid, c.row(),
                      {grid_text_cell("GRID_TITLE_LEFT", "Pitches"), grid_text_cell("GRID_TITLE_RIGHT", "Current"),
                       grid_text_cell("GRID_TITLE_RIGHT", "Potential")},
                      pitch_heads);
            c.blank_skip();
            grid->set_row_height(r);
            for (const PITCH_ROW& pitch : pitch_rows) {
                const int32_t current = shown.pitching_ratings_pitches.*pitch.field;
                // The current rating decides: a pitch whose current value is 0 is left out even
                // when its talent value is higher.
                if (current <= 0) continue;
                // Three cells do not fit the label-and-value methods, so the row is written
                // directly at c.row() and then counted with blank_skip. The weights 3, 2, 2 are
                // shared with the heading so the columns line up.
                put_cells(*grid, c.row(),
                          {grid_text_cell("PANEL_PROFILE_LABEL", pitch.name), new RATING_PANEL(current, actual, 1, 0),
                           new RATING_PANEL(shown.pitching_ratings_pitches_talent.*pitch.field, potential, 1, 0)},
                          pitch_heads);
                c.blank_skip();
            }
        } else {
            const BATTING_RATINGS& now = shown.batting_ratings_overall;
            const BATTING_RATINGS& talent = shown.batting_ratings_talent;
            c.title("Basic Batting Ratings");
            c.rating("Contact", now.contact, actual);
            c.rating("Gap Power", now.gap, actual);
            c.rating("Homerun Power", now.power, actual);
            c.rating("Eye / Discipline", now.eye, actual);
            c.rating("Avoid K's", now.strikeouts, actual);
            c.blank();
            c.rating("Contact Potential", talent.contact, potential);
            c.rating("Gap Potential", talent.gap, potential);
            c.rating("Power Potential", talent.power, potential);
            c.rating("Eye Potential", talent.eye, potential);
            c.rating("Avoid K's Potential", talent.strikeouts, potential);
        }
        frame->add_child(grid, true);
    }

    // Others.
    if (WM_GRID* grid = new_column()) {
        RATING_COLUMN c(*grid);
        c.title("Other Ratings");
        // 2 leaves the grades and their blank row out altogether, 1 shows them as numbers, and any
        // other value, 0 for a missing world included, shows stars.
        const int32_t display = world != nullptr ? world->overall_rating_display : 0;
        if (display != 2) {
            const bool scouting = world != nullptr && world->scouting_system_enabled != 0;
            // Both grade against the current manager's league (not the league of the projected role, which the
            // user picks). The game screen's view hides the grades when the complete scouting system leaves a
            // manager without a club no scout; the player page hides them while the association's report is
            // shown.
            const HUMAN_MANAGER* manager = db->current_human_manager;
            const TEAM* user_team = manager != nullptr && manager->team_id > 0 ? db->get_team(manager->team_id) : nullptr;
            // With the scouting system off both branches are false and the grades are shown.
            // Hidden grades still take their rows, with "-" for the value.
            const bool hidden = game ? scouting && user_team == nullptr : DATABASE::current_scout_id == -1 && scouting;
            // Stays 0 when there is no manager, when he has no club, or when the database does not
            // find his club.
            const int32_t grade_league = user_team != nullptr ? user_team->league_id : 0;
            static const int16_t star_weights[] = {4, 3};
            for (int32_t kind = 0; kind < 2; ++kind) {
                const char* label = kind == 0 ? "Overall Rating" : "Potential Rating";
                if (hidden) {
                    c.text(label, "-", label_and_rating);
                    continue;
                }
                // The second argument asks for the overall grade on the first pass and the
                // potential one on the second.
                const int32_t grade = player->get_scouting_grade(grade_league, kind == 0);
                if (display == 1) {
                    c.text(label, std::to_string(grade), label_and_rating, get_grade_style_name(grade));
                } else {
                    // A grade of 0 or less is drawn as no stars, without asking rating_to_stars.
                    c.object(label,
                             new STAR_PANEL(kind == 0 ? 1 : 0, get_style_set("BLANK"), 1,
                                            grade > 0 ? rating_to_stars(grade) : 0.0),
                             game ? star_weights : label_and_rating);
                }
            }
            c.blank();
        }
        // The pitcher's extra row comes with its own blank row, so a batter's list starts straight
        // with the running ratings.
        if (pitcher) {
            c.rating("Hold Runners", shown.pitching_ratings_misc.hold, other);
            c.blank();
        }
        const RUNNING_RATINGS& run = shown.running_ratings;
        c.rating("Running Speed", run.speed, other);
        c.rating("Stealing Bases", run.stealing, other);
        c.rating("Baserunning Instincts", run.baserunning, other);
        c.rating("Sacrifice Bunt", shown.batting_ratings_misc.bunt, other);
        c.rating("Bunt for Hit", shown.batting_ratings_misc.bunt_for_hit, other);
        c.text("Hitter Type", get_hitter_type_string(shown.batting_ratings_misc.hitter_type).c_str());
        // The projected role is the player page's; the game screen's view has none.
        if (pitcher && !game) {
            c.blank();
            // The box is as high as a normal row and opens on the page's current league.
            WM_LIST_BOX* box = make_role_league_box(*this, r);
            c.object("Projected Role in", box, even_pair);
            static const int16_t role_weights[] = {1, 10};
            // Created empty and kept in role_label, so that the text can be changed later without
            // building the tab again.
            role_label = grid_text_cell("GRID_ENTRY_LEFT", "");
            // The null first cell serves as an indent of one part in eleven before the role.
            put_cells(*grid, c.row(), {nullptr, role_label}, role_weights);
            c.blank_skip();
            // Has to follow the assignment of role_label, since it returns at once while that is
            // null.
            update_projected_role();
        }
        frame->add_child(grid, true);
    }
    x = 0;
}

// Rewrites the text of the existing label from the player's grade in the league now held in
// league_id. Both tabs call it after creating their label; without a label or a player it does
// nothing.
void PLAYER_TAB_BUILDER::update_projected_role() {
    PLAYER* player = shown_player();
    if (role_label == nullptr || player == nullptr) return;
    static const char* const grades[] = {"Strictly Bullpen", "Bullpen", "Bullpen / Emergency Starter",
                                         "Borderline Starter", "Starter"};
    const int32_t grade = player->get_starter_grade(league_id, false);
    // Grades 0 to 3 index the table directly and everything else takes the last entry, so the
    // table is never read outside its bounds: 1 gives "Bullpen" and 7 gives "Starter".
    const std::string role = grade >= 0 && grade <= 3 ? grades[grade] : grades[4];
    // Where the role stands after its list box, it is led by a colon, so that box and role read as
    // one phrase.
    role_label->set_text((role_after_its_list() ? ":  " + role : role).c_str());
}
