// The live game screen's scoreboard, lineup and the pitcher's and batter's information.
#include "pages/game/game_panels.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/database.h"
#include "framework/global_commands.h"
#include "framework/grid_rows.h"
#include "framework/local_user.h"
#include "framework/rating_styles.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/stats/statistics_totals.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/enum_calendar_texts.h"
#include "mytools/enum_codes.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_texts.h"
#include "mytools/utility_functions.h"
#include "pages/game/field_cards.h"
#include "pages/game/game_page.h"
#include "pages/game/game_screen_rules.h"
#include "pages/game/game_view_rules.h"
#include "pages/game/game_views.h"
#include "simulation/game/game_codes.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_style_set.h"
#include "zirk/image.h"
#include "zirk/ptrarray.h"

namespace {

// Both side bits are cleared before the wanted one is set, so a label whose style already carries
// one of them does not end up with both; 0 leaves neither. The same label is returned, so that the
// call can be wrapped around its creation and inside fitted().
WM_SCRIPT* aligned(WM_SCRIPT* label, uint32_t alignment) {
    label->label_flags = (label->label_flags & ~(WM_LABEL_LEFT | WM_LABEL_RIGHT)) | alignment;
    return label;
}

// The label with its font fitted to its own height.
WM_SCRIPT* fitted(WM_SCRIPT* label) {
    // The height is read from the label itself, so the label must already have its final size. A
    // label resized afterwards would keep letters fitted to the old height.
    fit_font_to_height(*label, label->height);
    return label;
}

// The count's captions ("Balls", "Strikes", "Outs", "LP") and their display cells in a row of the scoreboard:
// each caption at its x from caption_y to caption_y2, its cell from its x1 to x2 from cell_y (21 rows), the
// digits in it from digits_y down to its foot, aligned; the page's count labels are the digits.
struct COUNT_PLACE {
    // The x values are in the parent's coordinates: the caption starts at caption_x and has to end
    // before cell_x1, which is where the display cell begins.
    int32_t caption_x, cell_x1, cell_x2;
};
void add_count_cells(GAME_PAGE& page, WM_SCREEN_OBJECT& parent, const std::array<COUNT_PLACE, 4>& places,
                     int32_t caption_y, int32_t caption_y2, int32_t cell_y, int32_t digits_y, uint32_t alignment) {
    // The position in this array ties three things together: the caption, the page member in
    // labels and the entry of places. Reordering one of them alone would put, say, the strikes
    // under "Balls".
    static const char* const captions[] = {"Balls", "Strikes", "Outs", "LP"};
    WM_SCRIPT** const labels[] = {&page.balls_label, &page.strikes_label, &page.outs_label, &page.last_pitch_label};
    for (size_t i = 0; i < places.size(); ++i) {
        // The caption's room is the gap up to its cell less five pixels. For the broadcast's
        // "Balls" at 4 with its cell at 49 that is 49 - 4 - 5 = 40 pixels wide, and 99 - 79 = 20
        // high.
        const COUNT_PLACE& place = places[i];
        // Each caption ends before its cell ("Strikes" in the big font would reach into it).
        fit_font_to_box(*add_game_label(parent, "VERDANA_WHITE_BIG", place.caption_x, caption_y, -1, caption_y2, captions[i]),
                        place.cell_x1 - place.caption_x - 5, caption_y2 - caption_y);
        // The digits are a child of this cell, so their coordinates start at its corner. digits_y
        // moves several edges at once: with 0 they span rows 0 to 20 and end at width - 2, with 1
        // they span rows 1 to 19 and end at width - 1. They start empty; the page writes the
        // figures through the stored pointer.
        WM_SCRIPT& value = *add_game_label(parent, "DISPLAY_CELL", place.cell_x1, cell_y, place.cell_x2, cell_y + 20, "");
        *labels[i] = fitted(aligned(add_game_label(value, "YELLOW_DIGIT_BIG", 0, digits_y, value.width - 2 + digits_y,
                                                   20 - digits_y, ""),
                                    alignment));
    }
}

// A cell of a small grid: a label in the style, aligned (WM_LABEL_LEFT, WM_LABEL_RIGHT or 0, centred).
WM_SCRIPT* cell(const char* style, const std::string& text, uint32_t alignment) {
    // The label is made here and not kept; the callers hand it to append_grid_row, so a cell made
    // without being put into a row would belong to nobody.
    return aligned(new WM_SCRIPT(get_style_set(style), 0, 0, 10, 10, text.c_str()), alignment);
}

// A rating on the world's display scale of its kind, in the style of its grade (a rating without a grade in
// the grid's own white).
WM_SCRIPT* rating(int32_t value, int32_t scale_kind, uint32_t alignment) {
    // The ratings' own values are stored on an internal scale. The scale chosen for this kind
    // turns the value into the displayed figure, which decides the colour, while the text is made
    // from the internal value and the same scale.
    const auto internal = static_cast<int16_t>(value);
    const int32_t scale = rating_scales[scale_kind];
    const int16_t display = UTILITY_FUNCTIONS::get_rating_value(internal, scale);
    const WM_STYLE_SET& graded = scale_kind == RATING_SCALE_ACTUAL ? get_actual_rating_style_set(display)
                                                                   : get_other_rating_style_set(display);
    // The test compares addresses, not contents: a grade style that is the very "GRID_ENTRY" set
    // means that the rating has no colour of its own. A displayed value of 0 or less also takes
    // the white style, whatever grade style was found for it.
    const WM_STYLE_SET& style = display > 0 && &graded != &get_style_set("GRID_ENTRY")
                                    ? graded
                                    : get_style_set("VERDANA_WHITE_BOLD_SMALL");
    return aligned(new WM_SCRIPT(style, 0, 0, 10, 10, UTILITY_FUNCTIONS::get_rating_string(internal, scale)), alignment);
}

// A grid of that many rows filling its box, cells on the blank ground.
WM_GRID* small_grid(WM_SCREEN_OBJECT& parent, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t rows,
                    const char* cell_style = "GRID_BLANK") {
    // The box is divided in whole pixels and the remainder stays unused at its foot: the
    // statistics grid from z + 4 to z + 44 has 41 pixels for 3 rows, so each gets 13 and two are
    // left. The lower limit of 1 keeps a box smaller than its row count from giving a height of 0.
    // rows must not be 0.
    const int32_t pitch = std::max((y2 - y1 + 1) / rows, 1);
    auto* grid = new WM_GRID(x1, y1, x2, y2, pitch, 1, nullptr, get_style_set(cell_style), get_style_set("BLANK"),
                             nullptr, 0);
    parent.add_child(grid, true);
    return grid;
}

// The player's photo, 80 x 120 at (x, y), when he has one.
void add_photo(const GAME& game, const PLAYER& player, WM_SCREEN_OBJECT& parent, int32_t x, int32_t y) {
    // The image widget is added even when there is no photo, and then it simply stays empty. The
    // picture is copied before it is scaled, so the source keeps its own size. The widget's
    // constructor takes the height (120) before the position and the width (80) after it.
    const IMAGE* photo = game_player_photo(game, player);
    auto* shown = new WM_IMAGE(0, nullptr, 120, x, y, 80, 0, 0);
    if (photo != nullptr && photo->has_pixels()) {
        shown->image.copy_from(*photo);
        shown->image.scale_to_size(80, 120);
    }
    parent.add_child(shown, true);
}

// The club's logo cut to 150 x 120 (its middle rows) at (x, y).
void add_logo_cut(const TEAM* team, WM_SCREEN_OBJECT& parent, int32_t x, int32_t y) {
    // Unlike the photo, a missing club or logo adds no widget at all.
    if (team == nullptr || !team->logo.has_pixels()) return;
    IMAGE logo;
    logo.copy_from(team->logo);
    // The logo is first made square at 150 x 150, then 120 rows are taken from row 15 on, which
    // drops (150 - 120) / 2 = 15 rows at the top and 15 at the bottom. Working on a local copy
    // leaves the club's own logo at its size.
    logo.scale_to_size(150, 150);
    auto* shown = new WM_IMAGE(0, nullptr, 120, x, y, 150, 0, 0);
    shown->image.set_size(150, 120);
    shown->image.copy_rect_from(logo, 0, 0, 0, 15, 150, 120, IMAGE_COPY_REPLACE);
    parent.add_child(shown, true);
}

// --- The small grids of both layouts -----------------------------------------------------------------------

// The pitcher's figures, ratings and condition from the top z of his box (the statistics grid at z + 4), between
// x1 and x2. The broadcast's condition rows read "Stamina:" and "Hold:" beside each other, then "Status:"; the
// widget's "Stamina:", then "Status:".
void add_pitcher_grids(const GAME& game, PLAYER& pitcher, WM_SCREEN_OBJECT& parent, int32_t x1, int32_t x2,
                       int32_t z, bool broadcast) {
    // The game's entry for the pitcher holds today's line and his pitch count, while the PLAYER
    // holds his season and ratings. game.pitcher must name a real player here; the callers make
    // sure of it by testing player_of() for null first.
    const GAME_PLAYER& block = game.players[game.pitcher];
    // One weight per column, in the order of the headings. The heading, the season row and today's
    // row share the array so that their figures stand under each other; a column added to one row
    // needs a weight here and a cell in the others.
    static const int16_t stats_weights[8] = {7, 6, 6, 4, 4, 4, 4, 5};
    WM_GRID& stats = *small_grid(parent, x1, z + 4, x2, z + 44, 3);
    std::vector<WM_SCREEN_OBJECT*> heads = {cell("VERDANA_YELLOW", "Stats", WM_LABEL_LEFT)};
    for (const char* head : {"W-L", "IP", "H", "ER", "BB", "K", "ERA"}) heads.push_back(cell("VERDANA_YELLOW", head, WM_LABEL_RIGHT));
    append_grid_row(stats, heads, stats_weights);
    // The sum leaves its result in the player's own totals, and phase is only a reference to them.
    // The row has to be built before something else sums for this player, since the expanded table
    // later uses the same totals for its many rows.
    sum_phase_pitching_stats(game, pitcher);
    const PITCHING_STATS& phase = pitcher.pitching_stats();
    const auto figure = [](const std::string& text) { return cell("VERDANA_WHITE_BOLD_SMALL", text, WM_LABEL_RIGHT); };
    append_grid_row(stats,
                    {cell("VERDANA_WHITE_BOLD_SMALL", phase_word(game), WM_LABEL_LEFT),
                     figure(std::to_string(phase.w) + "-" + std::to_string(phase.l)), figure(innings_text(phase.ip, phase.ipf)),
                     figure(std::to_string(phase.ha)), figure(std::to_string(phase.er)), figure(std::to_string(phase.bb)),
                     figure(std::to_string(phase.k)), figure(era_text(phase.er, phase.ip, phase.ipf))},
                    stats_weights);
    // Today's row exists only once the player has a pitching line in this game. The null cells
    // hold the places of W-L and ERA, which are not shown for a single day; without them the
    // innings would slide under "W-L".
    if (block.has_pitching_line) {
        const BASIC_PITCHING_STATS& today = block.pitching;
        append_grid_row(stats,
                        {cell("VERDANA_WHITE_BOLD_SMALL", "Today", WM_LABEL_LEFT), nullptr,
                         figure(innings_text(today.ip, today.ipf)), figure(std::to_string(today.ha)),
                         figure(std::to_string(today.er)), figure(std::to_string(today.bb)),
                         figure(std::to_string(today.k)), nullptr},
                        stats_weights);
    }
    const RATING_SET& shown = pitcher.ratings.shown_ratings;
    // This is the side the batter stands on in this plate appearance, not the hand listed for him,
    // so against a switch hitter the second ratings row changes with the side he takes.
    const bool left = game.batter_left_side != 0;
    const PITCHING_RATINGS& against = left ? shown.pitching_ratings_vsl : shown.pitching_ratings_vsr;
    static const int16_t rating_weights[5] = {2, 1, 1, 1, 2};
    // The grid's 41 pixels give three rows of 13, so its rows end before z + 88, where the
    // condition grid starts.
    WM_GRID& ratings = *small_grid(parent, x1, z + 48, x2, z + 88, 3);
    append_grid_row(ratings,
                    {cell("VERDANA_YELLOW", "Ratings", WM_LABEL_LEFT), cell("VERDANA_YELLOW", "STU", 0),
                     cell("VERDANA_YELLOW", "MOV", 0), cell("VERDANA_YELLOW", "CON", 0),
                     cell("VERDANA_YELLOW", "VELO", WM_LABEL_RIGHT)},
                    rating_weights);
    const PITCHING_RATINGS& overall = shown.pitching_ratings_overall;
    append_grid_row(ratings,
                    {cell("VERDANA_WHITE_BOLD_SMALL", "Overall", WM_LABEL_LEFT),
                     rating(overall.stuff, RATING_SCALE_ACTUAL, 0), rating(overall.movement, RATING_SCALE_ACTUAL, 0),
                     rating(overall.control, RATING_SCALE_ACTUAL, 0),
                     figure(get_velocity_string(shown.pitching_ratings_misc.velocity).c_str())},
                    rating_weights);
    // Velocity has no value against one side, so its cell is left null and the column stays
    // aligned with the overall row.
    append_grid_row(ratings,
                    {cell("VERDANA_WHITE_BOLD_SMALL", left ? "Vs LHB" : "Vs RHB", WM_LABEL_LEFT),
                     rating(against.stuff, RATING_SCALE_ACTUAL, 0), rating(against.movement, RATING_SCALE_ACTUAL, 0),
                     rating(against.control, RATING_SCALE_ACTUAL, 0), nullptr},
                    rating_weights);
    // Two rows in 31 pixels, 15 each. The first one differs between the two layouts, the second,
    // "Status:", is common to both and follows after the branch.
    WM_GRID& condition = *small_grid(parent, x1, z + 88, x2, z + 118, 2);
    const int32_t stamina = shown.pitching_ratings_misc.stamina;
    if (broadcast) {
        static const int16_t four[4] = {1, 1, 1, 1};
        append_grid_row(condition,
                        {cell("VERDANA_YELLOW", "Stamina:", WM_LABEL_LEFT), rating(stamina, RATING_SCALE_OTHER, 0),
                         cell("VERDANA_YELLOW", "Hold:", WM_LABEL_RIGHT),
                         rating(shown.pitching_ratings_misc.hold, RATING_SCALE_OTHER, WM_LABEL_RIGHT)},
                        four);
    } else {
        // The widget's row has two cells with the same weights as the status row below, so
        // "Stamina:" and "Status:" have their values starting in the same column.
        static const int16_t two[2] = {2, 3};
        append_grid_row(condition,
                        {cell("VERDANA_YELLOW", "Stamina:", WM_LABEL_LEFT), rating(stamina, RATING_SCALE_OTHER, WM_LABEL_LEFT)},
                        two);
    }
    static const int16_t status_weights[2] = {2, 3};
    // The condition is worded from the pitches thrown so far against the pitcher's budget for the
    // game, both from the game's entry and not from his ratings.
    append_grid_row(condition,
                    {cell("VERDANA_YELLOW", "Status:", WM_LABEL_LEFT),
                     cell("VERDANA_WHITE", pitcher_condition(block.pitches_thrown, block.pitch_budget), WM_LABEL_RIGHT)},
                    status_weights);
}

// The batter's figures, ratings and bunting from the top z of his box, between x1 and x2.
void add_batter_grids(const GAME& game, PLAYER& batter, WM_SCREEN_OBJECT& parent, int32_t x1, int32_t x2, int32_t z) {
    // game.batter must name a real player, which the callers check through player_of(). The grids
    // stand at the same heights as the pitcher's, so the two panels can be stacked or exchanged
    // without other offsets.
    const GAME_PLAYER& block = game.players[game.batter];
    static const int16_t stats_weights[8] = {6, 3, 3, 3, 4, 4, 4, 4};
    WM_GRID& stats = *small_grid(parent, x1, z + 4, x2, z + 44, 3);
    std::vector<WM_SCREEN_OBJECT*> heads = {cell("VERDANA_YELLOW", "Stats", WM_LABEL_LEFT)};
    for (const char* head : {"AB", "H", "HR", "RBI", "AVG", "OBP", "OPS"}) heads.push_back(cell("VERDANA_YELLOW", head, WM_LABEL_RIGHT));
    append_grid_row(stats, heads, stats_weights);
    // As with the pitcher, the totals belong to the player and are overwritten by the next sum, so
    // the row's texts are made straight after this call.
    sum_phase_batting_stats(game, batter);
    const BATTING_STATS& phase = batter.batting_stats();
    const auto figure = [](const std::string& text) { return cell("VERDANA_WHITE_BOLD_SMALL", text, WM_LABEL_RIGHT); };
    append_grid_row(stats,
                    {cell("VERDANA_WHITE_BOLD_SMALL", phase_word(game), WM_LABEL_LEFT), figure(std::to_string(phase.ab)),
                     figure(std::to_string(phase.h)), figure(std::to_string(phase.hr)), figure(std::to_string(phase.rbi)),
                     figure(average_text(phase.avg)), figure(average_text(phase.obp)), figure(average_text(phase.ops))},
                    stats_weights);
    // Before the player has a batting line in the game there is no "Today" row. When there is one,
    // the three rates stay empty through null cells, because only counted figures are shown for
    // the day.
    if (block.has_batting_line) {
        const BASIC_BATTING_STATS& today = block.batting;
        append_grid_row(stats,
                        {cell("VERDANA_WHITE_BOLD_SMALL", "Today", WM_LABEL_LEFT), figure(std::to_string(today.ab)),
                         figure(std::to_string(today.h)), figure(std::to_string(today.hr)),
                         figure(std::to_string(today.rbi)), nullptr, nullptr, nullptr},
                        stats_weights);
    }
    const RATING_SET& shown = batter.ratings.shown_ratings;
    const PLAYER* pitcher = game.player_of(game.pitcher);
    // The value 2 stands for a left-handed thrower. With no pitcher on the mound the test is
    // false, so the row falls back to the ratings against right-handers and reads "Vs RHP".
    const bool left_arm = pitcher != nullptr && pitcher->throws == 2;
    const BATTING_RATINGS& against = left_arm ? shown.batting_ratings_vsl : shown.batting_ratings_vsr;
    const BATTING_RATINGS& overall = shown.batting_ratings_overall;
    static const int16_t rating_weights[6] = {2, 1, 1, 1, 1, 1};
    WM_GRID& ratings = *small_grid(parent, x1, z + 48, x2, z + 88, 3);
    std::vector<WM_SCREEN_OBJECT*> rating_heads = {cell("VERDANA_YELLOW", "Ratings", WM_LABEL_LEFT)};
    for (const char* head : {"CON", "POW", "EYE", "SPE", "STE"}) rating_heads.push_back(cell("VERDANA_YELLOW", head, 0));
    append_grid_row(ratings, rating_heads, rating_weights);
    append_grid_row(ratings,
                    {cell("VERDANA_WHITE_BOLD_SMALL", "Overall", WM_LABEL_LEFT),
                     rating(overall.contact, RATING_SCALE_ACTUAL, 0), rating(overall.power, RATING_SCALE_ACTUAL, 0),
                     rating(overall.eye, RATING_SCALE_ACTUAL, 0), rating(shown.running_ratings.speed, RATING_SCALE_OTHER, 0),
                     rating(shown.running_ratings.stealing, RATING_SCALE_OTHER, 0)},
                    rating_weights);
    // Speed and stealing are running ratings without a split by the pitcher's arm; their two cells
    // are null in this row and filled only in the overall one.
    append_grid_row(ratings,
                    {cell("VERDANA_WHITE_BOLD_SMALL", left_arm ? "Vs LHP" : "Vs RHP", WM_LABEL_LEFT),
                     rating(against.contact, RATING_SCALE_ACTUAL, 0), rating(against.power, RATING_SCALE_ACTUAL, 0),
                     rating(against.eye, RATING_SCALE_ACTUAL, 0), nullptr, nullptr},
                    rating_weights);
    static const int16_t bunting_weights[4] = {4, 1, 4, 1};
    // A single row of 17 pixels with two pairs of caption and rating. The weights 4, 1, 4, 1 leave
    // most of the width to the captions.
    WM_GRID& bunting = *small_grid(parent, x1, z + 98, x2, z + 114, 1);
    append_grid_row(bunting,
                    {cell("VERDANA_YELLOW", "Bunt for Hit:", WM_LABEL_LEFT),
                     rating(shown.batting_ratings_misc.bunt_for_hit, RATING_SCALE_OTHER, 0),
                     cell("VERDANA_YELLOW", "Sacrifice Bunt:", WM_LABEL_LEFT),
                     rating(shown.batting_ratings_misc.bunt, RATING_SCALE_OTHER, 0)},
                    bunting_weights);
}

std::string pitcher_caption(const PLAYER& pitcher) {
    return std::string("Pitching: ") + pitcher_hand_text(pitcher.throws) + " " + pitcher.get_full_name(false).c_str();
}

std::string batter_caption(const GAME& game, const PLAYER& batter) {
    // The position comes from the game's entry, so it follows changes made during the game. A code
    // above the designated hitter's is not a place in the field and is written as "PH" without
    // asking for a position code; the hand is the side he stands on now.
    const int32_t position = game.players[game.batter].game_position;
    return std::string("At Bat: ") + (game.batter_left_side != 0 ? "LHB" : "RHB") + " " +
           batter.get_full_name(false).c_str() + ", " +
           (position > GP_DESIGNATED_HITTER ? std::string("PH") : std::string(get_lineup_position_code(position).c_str()));
}

// --- The lineup rows of both layouts --------------------------------------------------------------------------

struct LINEUP_COLUMNS {
    // Coordinates are in the parent of the row. The six pairs of left and right edges follow the
    // order of the values in add_lineup_row: position, bats, average, home runs, runs batted in,
    // stolen bases.
    int32_t name_x1, name_x2;
    int32_t cells[6][2];
};

// A batting-order row at y of the side: the name button in its cell and the six figure cells, each a display
// cell holding a label in the row's style; the batter up (offence) in the yellow style.
void add_lineup_row(GAME_PAGE& page, WM_SCREEN_OBJECT& parent, const LINEUP_COLUMNS& columns, int32_t y,
                    int32_t slot, const SCOREBOARD_ROW& row, bool up, bool short_names, bool keep) {
    const WM_STYLE_SET& style = get_style_set(up ? "VERDANA_YELLOW_BIG_BOLD" : "VERDANA_WHITE_BIG_BOLD");
    // Only the colour is taken from the digit style; the letters keep the shape of the style
    // above. That is why the colour has to be set on each widget after it is made.
    const uint32_t colour = get_style_set(up ? "BRIGHT_YELLOW_DIGIT" : "YELLOW_DIGIT").fg_colour;
    // An empty slot returns before a widget is made and leaves the page's pointers for that slot
    // as they were, so code that updates the lineup has to cope with a slot that has no button or
    // cells.
    if (row.player_id == 0) return;
    WM_SCRIPT* name_cell = add_game_label(parent, "DISPLAY_CELL", columns.name_x1, y, columns.name_x2, y + 16, "");
    const std::string caption = std::to_string(slot + 1) + " " + (short_names ? row.short_name : row.full_name);
    // The button carries the player's id as its value, and the page's handler gets it together
    // with the event when the name is clicked. Its coordinates are inside the display cell, not in
    // the parent.
    auto* name = new WM_BUTTON(style, GLOBAL_OPEN_PLAYER, page_handle_callback, 2, 1, name_cell->width - 3, 16,
                               caption.c_str(), nullptr, row.player_id, WM_BUTTON_CLICK);
    // The size of 14 is set first and the fit comes after it. In the opposite order the fixed size
    // would replace the fitted one, and a long name would run out of its cell.
    name->font_x_size = name->font_y_size = 14;
    fit_font_to_box(*name, name->width, name->height);
    name->set_draw_flags(WM_BUTTON_LEFT);
    name->set_text_colour(colour);
    name_cell->add_child(name, true);
    const std::string values[6] = {row.position, row.bats, row.average, row.home_runs, row.runs_batted_in, row.stolen_bases};
    for (int32_t c = 0; c < 6; ++c) {
        WM_SCRIPT* box = add_game_label(parent, "DISPLAY_CELL", columns.cells[c][0], y, columns.cells[c][1], y + 16, "");
        auto* label = new WM_SCRIPT(style, 2, 1, box->width - 3, 16, values[c].c_str());
        label->font_x_sz = label->font_y_sz = 14;
        fit_font_to_box(*label, label->width, label->height);
        label->set_text_colour(colour);
        // The first two columns, position and batting hand, are centred; the figures from the
        // average on are set to the right so that their last digits line up.
        aligned(label, c < 2 ? 0u : static_cast<uint32_t>(WM_LABEL_RIGHT));
        box->add_child(label, true);
        // The page's members hold one lineup. A caller that builds a second one passes keep as
        // false, otherwise the later lineup's labels would take the place of those the page
        // updates.
        if (keep) page.lineup_cells[slot][c] = label;
    }
    if (keep) page.lineup_buttons[slot] = name;
}

}  // namespace

// --- The broadcast's column -----------------------------------------------------------------------------------

void build_broadcast_scoreboard(GAME_PAGE& page, WM_SCREEN_OBJECT& holder) {
    add_game_label(holder, "GREY_BACKGROUND", 0, 0, 351, 106, "");
    WM_SCRIPT& board = *add_game_label(holder, "BLACK_BACKGROUND", 1, 1, 350, 105, "");
    page.inning_label = fitted(aligned(add_game_label(board, "VERDANA_YELLOW", 2, 2, 46, 22, ""), 0));
    // Nine columns of 20 pixels follow from 50 on, so x is 50 + 180 = 230 after the loop. The
    // totals are placed from that value at 256, 286 and 316, and the space between 230 and 256
    // stays free for further headings.
    int32_t x = 50;
    for (int32_t i = 0; i < 9; ++i, x += 20) page.inning_headings[i] = fitted(aligned(add_game_label(board, "VERDANA_WHITE", x, 2, x + 17, 22, ""), 0));
    // An empty heading at x, then "R", "H" and "E".
    const int32_t totals[3] = {x + 26, x + 56, x + 86};
    static const char* const totals_heads[3] = {"R", "H", "E"};
    for (int32_t k = 0; k < 3; ++k) fitted(aligned(add_game_label(board, "VERDANA_WHITE", totals[k], 2, totals[k] + 27, 22, totals_heads[k]), 0));
    // Side 0 is the upper row at y 24 and side 1, the home side, the lower one at y 46. The order
    // of the members is therefore also the order on the screen.
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        const int32_t y = 24 + side * 22;
        WM_SCRIPT& team = *add_game_label(board, "DISPLAY_CELL", 2, y, 46, y + 19, "");
        page.team_labels[side] = fitted(aligned(add_game_label(team, "YELLOW_DIGIT_BIG", 2, 0, 42, 19, ""), 0));
        for (int32_t i = 0; i < 9; ++i) {
            // The cells repeat the headings' positions as a formula, 50 + 20 * i, so a change of
            // the start or the step above must be made here too. For the ninth inning, i = 8, the
            // cell runs from 210 to 227.
            WM_SCRIPT& inning = *add_game_label(board, "DISPLAY_CELL", 50 + 20 * i, y, 67 + 20 * i, y + 19, "");
            page.inning_cells[side][i] = fitted(aligned(add_game_label(inning, "YELLOW_DIGIT_BIG", 0, 0, 17, 19, ""), 0));
        }
        WM_SCRIPT** labels[3] = {&page.run_labels[side], &page.hit_labels[side], &page.error_labels[side]};
        for (int32_t k = 0; k < 3; ++k) {
            WM_SCRIPT& total = *add_game_label(board, "DISPLAY_CELL", totals[k], y, totals[k] + 27, y + 19, "");
            *labels[k] = fitted(aligned(add_game_label(total, "YELLOW_DIGIT_BIG", 0, 0, 25, 19, ""), WM_LABEL_RIGHT));
        }
    }
    // The count stands under the two sides' rows, the second of which ends at 46 + 19 = 65. The
    // last cell has no fixed end but reaches to four pixels before the board's width, which gives
    // the pitch speed more room than the single digits of the count.
    add_count_cells(page, board, {{{4, 49, 67}, {84, 149, 167}, {184, 229, 247}, {269, 304, board.width - 4}}}, 79, 99,
                    79, 0, WM_LABEL_RIGHT);
}

void build_broadcast_lineup(GAME_PAGE& page, WM_SCREEN_OBJECT& holder) {
    add_game_label(holder, "GREY_BACKGROUND", 0, 106, 351, 317, "");
    WM_SCRIPT& box = *add_game_label(holder, "BLACK_BACKGROUND", 1, 107, 350, 316, "");
    WM_SCRIPT& title = *add_game_label(box, "DISPLAY_CELL", 2, 4, 348, 20, "");
    // The title is made empty and kept by the page, which writes the text when it updates the
    // scoreboard and the batting side's lineup. The rows below are filled at once.
    page.lineup_title = fitted(aligned(add_game_label(title, "VERDANA_YELLOW_BIG_BOLD", 0, 0, title.width - 1, 16, ""), 0));
    WM_SCRIPT& band = *add_game_label(box, "WHITE_BACKGROUND", 0, 26, 349, 44, "");
    struct HEADING {
        const char* text;
        int32_t x1, x2;
    } const headings[] = {{"Player", 0, 160}, {"Pos", 162, 188}, {"B", 190, 208}, {"AVG", 210, 254},
                          {"HR", 256, 282}, {"RBI", 284, 316}, {"SB", 318, 344}};
    // The headings start with "Player" at x 0, and that position is what selects left alignment;
    // the others are centred. If the first heading were moved away from 0 it would be centred as
    // well.
    for (const HEADING& heading : headings)
        fitted(aligned(add_game_label(band, "WHITE_BACKGROUND", heading.x1, 0, heading.x2, 18, heading.text),
                       heading.x1 == 0 ? static_cast<uint32_t>(WM_LABEL_LEFT) : 0u));
    const SCOREBOARD_TEXTS texts = scoreboard_texts(*page.game, true);
    // Each column starts two pixels to the right of its heading, for example "Pos" at 162 and its
    // cells at 164, so the two tables have to be changed together.
    static const LINEUP_COLUMNS columns = {2, 162, {{164, 190}, {192, 210}, {212, 256}, {258, 284}, {286, 318}, {320, 346}}};
    // The rows are 17 pixels high at a distance of 18. The ninth starts at 46 + 8 * 18 = 190 and
    // ends at 206, still inside the box, which is 210 high.
    for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot)
        add_lineup_row(page, box, columns, 46 + 18 * slot, slot, texts.rows[slot], slot == texts.batter_slot, false, true);
}

// Each of the two panels takes 139 rows, a header of 19 and 120 for the contents, so 278 is the
// smallest height that holds both. The box starts at 315 of its holder and ends at height - 1,
// which makes 593 the smallest holder that shows the two together.
bool both_info_panels_fit(int32_t box_height) { return box_height > 277; }

// The first call makes the box and its inner panel, later calls keep them and replace only the
// contents. This lets the page refresh the panels at every pitch without building its whole view
// again.
void build_player_info_panels(GAME_PAGE& page, WM_SCREEN_OBJECT& holder, int32_t height) {
    if (page.game == nullptr) return;
    // A null info_box is the sign of a first build. After the widgets of a view are gone both
    // pointers have to be null again, or this function would fill a panel that no longer exists.
    // The max() calls keep the lower edge below the upper one in a very short holder.
    if (page.info_box == nullptr) {
        page.info_box = add_game_label(holder, "GREY_BACKGROUND", 0, 315, 351, std::max(height - 1, 316), "");
        page.info_panel = add_game_label(holder, "BLACK_BACKGROUND", 1, 316, 350, std::max(height - 2, 317), "");
    } else {
        // The loop runs over a copy of the list of children, because remove_child changes the
        // panel's own list while the loop is going on.
        for (WM_SCREEN_OBJECT* child : std::vector<WM_SCREEN_OBJECT*>(page.info_panel->get_children()))
            page.info_panel->remove_child(child, true, true);
    }
    // The switch was among the children just removed, so the old pointer must not survive. It
    // stays null when both panels fit, when the game is over and when the player to show is
    // missing.
    page.info_switch = nullptr;
    const GAME& game = *page.game;
    // After the last out the old contents are already gone, so what remains is the empty dark
    // panel.
    if (game.game_over) return;
    WM_SCRIPT& panel = *page.info_panel;
    const bool both = both_info_panels_fit(page.info_box->height);
    // When the height is too small for both, the user's setting decides, and the two tests are
    // opposites of each other, so exactly one panel is chosen. With enough height the setting has
    // no effect.
    const bool pitcher_shown = both || local_user().show_pitcher_info != 0;
    const bool batter_shown = both || local_user().show_pitcher_info == 0;
    PLAYER* pitcher = game.player_of(game.pitcher);
    PLAYER* batter = game.player_of(game.batter);
    const auto header = [&](int32_t top, const std::string& caption, const PLAYER* player, const char* other) {
        WM_SCRIPT& band = *add_game_label(panel, "WHITE_BACKGROUND", 0, top, 349, top + 18, "");
        // The band is a child of the panel and the name button a child of the band. A null player
        // gives the id 0, though both calls below come after a test for null.
        auto* name = new WM_BUTTON(get_style_set("WHITE_BACKGROUND"), GLOBAL_OPEN_PLAYER, page_handle_callback, 4, 0, 260, 18,
                                   caption.c_str(), nullptr, player != nullptr ? player->id : 0, WM_BUTTON_CLICK);
        name->set_draw_flags(WM_BUTTON_LEFT);
        fit_font_to_box(*name, name->width, name->height);
        band.add_child(name, true);
        if (!both) {
            // The other panel's switch, at the band's right end.
            WM_BUTTON* made = add_game_button(band, "VERDANA_RED_SMALL_BUTTON", GS_SWITCH_INFO_PANEL, 270, 3, -1, 15, other);
            // The switch is set against the right end at 346 but not further left than 270, which
            // keeps it clear of the name button that ends at 260. A button 60 wide goes to 286;
            // one 90 wide would go to 256 and is held at 270. The band's own x is added because
            // the move is not relative to the band.
            made->move_to(band.x + std::max(270, 346 - made->width), made->y);
            page.info_switch = made;
        }
    };
    if (pitcher_shown && pitcher != nullptr) {
        header(0, pitcher_caption(*pitcher), pitcher, "Show Batter");
        // The order makes the layers: the logo lies at the bottom, the half-transparent black dims
        // it, and the photo and grids come on top undimmed. Adding the logo later would cover the
        // figures.
        add_logo_cut(game.sides[game.fielding_side].team, panel, 200, 19);
        // This ground ends at 154, below the start of the batter's header at 139 when both panels
        // are shown. The batter's header band, 139 to 157, is added afterwards and covers the
        // overlap, so the pitcher has to come first.
        add_game_label(panel, "BLACK_TRANSPARENT_BACKGROUND", 0, 19, 349, 154, "");
        add_photo(game, *pitcher, panel, 0, 19);
        add_pitcher_grids(game, *pitcher, panel, 94, 348, 19, true);
    }
    if (batter_shown && batter != nullptr) {
        // The batter's panel starts right after the pitcher's 139 rows, or at the top when it is
        // alone; the rest of its positions follow from z.
        const int32_t top = both ? 139 : 0;
        const int32_t z = top + 19;
        header(top, batter_caption(game, *batter), batter, "Show Pitcher");
        add_logo_cut(game.sides[game.batting_side].team, panel, 200, z);
        add_game_label(panel, "BLACK_TRANSPARENT_BACKGROUND", 0, z, 349, z + 120, "");
        add_photo(game, *batter, panel, 0, z);
        add_batter_grids(game, *batter, panel, 94, 348, z);
    }
    // The fonts are fitted once at the end, when the grids of both panels have their rows.
    fit_grid_fonts_under(panel);
}

// --- The widget desktop ------------------------------------------------------------------------------------------

void build_widget_scoreboard(GAME_PAGE& page, WM_SCREEN_OBJECT& frame) {
    page.inning_label = fitted(aligned(add_game_label(frame, "VERDANA_YELLOW", 8, 23, 52, 43, ""), WM_LABEL_LEFT));
    // After nine steps of 20 cx is 54 + 180 = 234, which puts the totals at 260, 290 and 320. The
    // cells further down use the fixed form 260 + 30 * k, so both must be kept in step.
    int32_t cx = 54;
    for (int32_t i = 0; i < 9; ++i, cx += 20) page.inning_headings[i] = fitted(aligned(add_game_label(frame, "VERDANA_WHITE", cx, 23, cx + 18, 43, ""), 0));
    static const char* const totals_heads[3] = {"R", "H", "E"};
    const int32_t totals[3] = {cx + 26, cx + 56, cx + 86};
    for (int32_t k = 0; k < 3; ++k) fitted(aligned(add_game_label(frame, "VERDANA_WHITE", totals[k], 23, totals[k] + 28, 43, totals_heads[k]), 0));
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        const int32_t y = 41 + 22 * side;
        WM_SCRIPT& team = *add_game_label(frame, "DISPLAY_CELL", 8, y, 52, y + 20, "");
        page.team_labels[side] = fitted(aligned(add_game_label(team, "YELLOW_DIGIT_BIG", 2, 1, 42, 19, ""), WM_LABEL_LEFT));
        for (int32_t i = 0; i < 9; ++i) {
            WM_SCRIPT& inning = *add_game_label(frame, "DISPLAY_CELL", 54 + 20 * i, y, 72 + 20 * i, y + 20, "");
            page.inning_cells[side][i] = fitted(aligned(add_game_label(inning, "YELLOW_DIGIT_BIG", 0, 1, 18, 19, ""), 0));
        }
        const TEAM* club = page.game->sides[side].team;
        // The small logo fills the gap between the ninth inning's cell, which ends at 232, and the
        // runs at 260. It is added even without a picture, then as an empty image, and the club's
        // logo is copied before it is scaled down.
        auto* logo = new WM_IMAGE(0, nullptr, 20, 236, y, 20, 0, 0);
        if (club != nullptr && club->logo.has_pixels()) {
            logo->image.copy_from(club->logo);
            logo->image.scale_to_size(20, 20);
        }
        frame.add_child(logo, true);
        WM_SCRIPT** labels[3] = {&page.run_labels[side], &page.hit_labels[side], &page.error_labels[side]};
        for (int32_t k = 0; k < 3; ++k) {
            WM_SCRIPT& total = *add_game_label(frame, "DISPLAY_CELL", 260 + 30 * k, y, 288 + 30 * k, y + 20, "");
            *labels[k] = fitted(aligned(add_game_label(total, "YELLOW_DIGIT_BIG", 0, 1, 27, 19, ""), WM_LABEL_RIGHT));
        }
    }
    // The widget's digits start one row lower in their cells than the broadcast's and are centred,
    // not set to the right. The last cell ends 12 pixels before the frame's width, so it grows
    // with the frame.
    add_count_cells(page, frame, {{{8, 54, 72}, {78, 134, 152}, {169, 214, 232}, {266, 290, frame.width - 12}}}, 90,
                    108, 89, 1, 0);
}

void build_widget_lineup(GAME_PAGE& page, WM_SCREEN_OBJECT& frame, int32_t side, bool offence) {
    const GAME& game = *page.game;
    WM_SCRIPT& strip = *add_game_label(frame, "DISPLAY_CELL", 8, 23, frame.width - 11, 47, "");
    const TEAM* team = game.sides[side].team;
    WM_SCRIPT* title = fitted(aligned(add_game_label(strip, "VERDANA_YELLOW_BIG_BOLD", 0, 2, strip.width - 1, 23,
                                                     std::string(team != nullptr ? team->name.c_str() : "") + " Lineup"),
                                      0));
    // The page keeps the title of the batting side's lineup, since that is the one whose labels it
    // brings up to date during the game.
    page.lineup_title = offence ? title : nullptr;
    WM_SCRIPT& heads = *add_game_label(frame, "DISPLAY_CELL", 8, 49, frame.width - 11, 67, "");
    struct HEADING {
        const char* text;
        int32_t x1, x2;
        uint32_t alignment;
    } const headings[] = {{"Player", 12, 178, WM_LABEL_LEFT}, {"Pos", 180, 207, 0},         {"B", 209, 226, 0},
                          {"AVG", 228, 272, WM_LABEL_RIGHT},  {"HR", 274, 300, WM_LABEL_RIGHT}, {"RBI", 302, 334, WM_LABEL_RIGHT},
                          {"SB", 336, 361, WM_LABEL_RIGHT}};
    // A heading's right edge is cut to the strip's width, so in a narrow frame "SB" ends with the
    // strip and does not run out of it.
    for (const HEADING& heading : headings)
        fitted(aligned(add_game_label(heads, "VERDANA_YELLOW", heading.x1, 0, std::min(heading.x2, heads.width - 1), 18,
                                      heading.text),
                       heading.alignment));
    // The side's rows: its batter up (or next) in yellow.
    SCOREBOARD_ROW rows[GAME_LINEUP_SLOTS];
    // The texts are made for the side asked for, not for the side at bat, so the same code serves
    // the offensive and the defensive lineup.
    lineup_texts(game, side, rows);
    const int32_t up = game.sides[side].batting_slot;
    // These x values are in the frame, while the headings are in the strip that starts at 8: "Pos"
    // at 180 in the strip stands at 188 in the frame, where its cells begin.
    static const LINEUP_COLUMNS columns = {8, 186, {{188, 214}, {216, 234}, {236, 280}, {282, 308}, {310, 342}, {344, 370}}};
    for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot)
        add_lineup_row(page, frame, columns, 69 + 18 * slot, slot, rows[slot], slot == up, true, offence);
}

namespace {

// --- The tables of a player's splits: the widget desktop's expanded information and the webcast's panels --------

constexpr int16_t TABLE_WEIGHTS[10] = {3, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// How a table of splits looks and which span rows it has: the widget desktop's dark tables ("Last Yr." first,
// the month after home or away, an empty row before the pitcher's opponents) or the webcast's light panels
// (the season before, "Last Season", after the current phase; no month).
struct SPLITS_LOOK {
    // Besides the look, this flag decides which rows a table has and in which order; the styles
    // and weights below only change how the rows are drawn.
    bool webcast;
    const char* heading;
    const char* label;
    const char* value;
    // Ten weights, one for the label and nine for the figures of the pitcher's own rows. His
    // opponents' rows and the batter's table use TABLE_WEIGHTS instead.
    int16_t pitching_weights[10];
};
// The fifth weight belongs to IP and is larger than its neighbours because innings carry a
// fraction. The widget's last weight gives ERA the same extra room.
constexpr SPLITS_LOOK WIDGET_SPLITS{false, "STAT_HEADER", "STAT_HEADER", "STAT_LINE", {6, 2, 2, 2, 3, 2, 2, 2, 2, 3}};
constexpr SPLITS_LOOK WEBCAST_SPLITS{true, "VERDANA_BLACK_BOLD_SMALL", "VERDANA_BLACK_BOLD_SMALL", "VERDANA_BLACK_SMALL",
                                     {3, 1, 1, 1, 2, 1, 1, 1, 1, 1}};

// The table starts at 170, under the small grids: those begin at 47 and the pitcher's condition
// grid, the lowest, ends at 47 + 118 = 165. It takes the remaining height of the frame in rows of
// 12 pixels.
WM_GRID* expanded_table(WM_SCREEN_OBJECT& frame) {
    auto* grid = new WM_GRID(8, 170, frame.width - 11, frame.height - 8, 12, 1, nullptr, get_style_set("STAT_GRID"),
                             get_style_set("BLANK"), nullptr, 0);
    frame.add_child(grid, true);
    return grid;
}

// An empty text becomes a null cell, which keeps the column free without drawing something in it.
// The weights must cover the label and the values, so a row with the default weights has at most
// nine values.
void table_row(WM_GRID& grid, const SPLITS_LOOK& look, const std::string& label, const std::vector<std::string>& values,
               const int16_t* weights = TABLE_WEIGHTS) {
    std::vector<WM_SCREEN_OBJECT*> cells = {cell(look.label, label, WM_LABEL_LEFT)};
    for (const std::string& value : values) cells.push_back(value.empty() ? nullptr : cell(look.value, value, WM_LABEL_RIGHT));
    append_grid_row(grid, cells, weights);
}

void heading_row(WM_GRID& grid, const SPLITS_LOOK& look, const std::vector<const char*>& headings,
                 const int16_t* weights = TABLE_WEIGHTS) {
    std::vector<WM_SCREEN_OBJECT*> cells;
    // The first heading stands over the labels and is set to the left; the others are set to the
    // right like the figures beneath them.
    for (size_t i = 0; i < headings.size(); ++i) cells.push_back(cell(look.heading, headings[i], i == 0 ? WM_LABEL_LEFT : WM_LABEL_RIGHT));
    append_grid_row(grid, cells, weights);
}

// A batting total's columns as the opponents' or the batter's situation rows show them.
std::vector<std::string> opponent_columns(int32_t ab, int32_t r, int32_t h, int32_t hr, int32_t bb, int32_t k, double avg,
                                          double obp, double slg) {
    // The nine values must keep the order of the "Opp. Batting" heading: AB, R, H, HR, BB, K, AVG,
    // OBP, SLG. The function takes plain numbers because the rows come from two different types,
    // the pitcher's pitching totals and his batting totals.
    return {std::to_string(ab), std::to_string(r), std::to_string(h), std::to_string(hr), std::to_string(bb),
            std::to_string(k), average_text(avg), average_text(obp), average_text(slg)};
}

// The period rows' kind of game: 3 playoffs, 2 spring training, else a regular game.
int32_t game_type_of(const GAME& game) {
    // A game without a schedule entry counts as a regular one, so the tables then show the season
    // and not the playoffs or spring training.
    return game.scheduled_game != nullptr ? game.scheduled_game->game_type : static_cast<int32_t>(GT_REGULAR);
}

int32_t current_month() {
    // Without a loaded world the month is 1, so that the callers still get a valid month for their
    // split and their label.
    const DATABASE* database = gs_game_database;
    return database != nullptr && database->world != nullptr ? database->world->current_date.month : 1;
}

// The rows work in pairs: a call sums one period into the player's totals, then pitching_row or
// opponents_row turns those totals into texts. The totals are shared by all pairs, so a sum moved
// away from its row would show another period's figures under the label. After the function they
// hold the last sums, not the season.
void fill_pitcher_table(const GAME& game, PLAYER& pitcher, WM_GRID& grid, const SPLITS_LOOK& look) {
    const LEAGUE* league = game.league;
    const int32_t league_id = league != nullptr ? league->league_id : 0;
    const int32_t year = league != nullptr ? league->season_year : 0;
    const int32_t type = game_type_of(game);
    const SPAN_LABELS spans = span_row_labels(type);
    const int16_t* weights = look.pitching_weights;
    heading_row(grid, look, {"Stats", "W", "L", "S", "IP", "H", "HR", "BB", "K", "ERA"}, weights);
    const auto pitching_row = [&](const std::string& label) {
        const PITCHING_STATS& t = pitcher.pitching_stats();
        table_row(grid, look, label,
                  {std::to_string(t.w), std::to_string(t.l), std::to_string(t.s), innings_text(t.ip, t.ipf),
                   std::to_string(t.ha), std::to_string(t.hra), std::to_string(t.bb), std::to_string(t.k),
                   era_text(t.er, t.ip, t.ipf)},
                  weights);
    };
    // These two are only recipes and sum nothing until they are called, because the kind of game
    // and the look decide where in the table each of them is needed.
    const auto season = [&] { pitcher.sum_season_pitching_stats(league_id, 0, 0, STATS_SPLIT_OVERALL, -1); };
    const auto last_season = [&] { pitcher.sum_pitching_stats(year - 1, league_id, 0, -1, 0); };
    if (!look.webcast) {
        last_season();
        pitching_row("Last Yr.");
    }
    pitcher.sum_career_pitching_stats(league_id, STATS_SPLIT_OVERALL, 0, 0);
    pitching_row("Career");
    // The current row follows the kind of game: playoffs, spring training or the season. Its label
    // in spans is chosen from the same type, so a new kind of game needs both changed.
    if (type == GT_PLAYOFF || type == GT_SPRING) {
        pitcher.get_pitching_stats_for_span(type == GT_PLAYOFF ? STATS_SPLIT_PLAYOFFS : STATS_SPLIT_SPRING_TRAINING, league_id, 0, 0, 0);
    } else {
        season();
    }
    pitching_row(spans.current);
    if (look.webcast) {
        // In the playoffs the period before is this year's regular season; otherwise it is last
        // year. The label in spans.previous has to agree with this choice.
        type == GT_PLAYOFF ? season() : last_season();
        pitching_row(spans.previous);
    }
    // Side 1 is the home side, so the pitcher is at home when that side is in the field.
    const bool home = game.fielding_side == 1;
    pitcher.get_pitching_stats_for_span(home ? STATS_SPLIT_HOME : STATS_SPLIT_ROAD, league_id, 0, 0, 0);
    pitching_row(home ? "Home" : "Away");
    if (!look.webcast) {
        // The split code of a month is its number plus 5, so July is 7 + 5 = 12. In the playoffs
        // this place shows the season instead, because the current row above already went to the
        // playoff figures.
        const int32_t month = current_month();
        if (type == GT_PLAYOFF) {
            season();
        } else {
            pitcher.get_pitching_stats_for_span(month + 5, league_id, 0, 0, 0);
        }
        pitching_row(type == GT_PLAYOFF ? "Season" : get_month_string(month, true).c_str());
    }
    // The line of today is added to the totals, not written over them, so they are emptied first;
    // otherwise the row would contain the period before as well. The pitching version takes the
    // source first and the target second, the batting version the other way round.
    pitcher.pitching_stats() = PITCHING_STATS{};
    PLAYER::accumulate_basic_pitching(game.players[game.pitcher].pitching, pitcher.pitching_stats());
    pitching_row("Today");
    if (!look.webcast) append_grid_row(grid, {nullptr});
    // From here on the columns are the batters' figures, so the heading and the rows use the
    // default weights and not the pitcher's own.
    heading_row(grid, look, {"Opp. Batting", "AB", "R", "H", "HR", "BB", "K", "AVG", "OBP", "SLG"});
    const bool left = game.batter_left_side != 0;
    // The split follows the side the batter stands on now, as in the ratings, and both the career
    // and the season row use it.
    const int32_t split = left ? STATS_SPLIT_VERSUS_LEFT : STATS_SPLIT_VERSUS_RIGHT;
    const auto opponents_row = [&](const std::string& label) {
        const PITCHING_STATS& t = pitcher.pitching_stats();
        table_row(grid, look, label, opponent_columns(t.ab, t.r, t.ha, t.hra, t.bb, t.k, t.avg, t.obp, t.slg));
    };
    pitcher.sum_career_pitching_stats(league_id, split, 0, 0);
    opponents_row(left ? "Career vsL" : "Career vsR");
    pitcher.sum_season_pitching_stats(league_id, 0, 0, split, -1);
    opponents_row(left ? "Season vsL" : "Season vsR");
    // Every plate appearance he faced, today's too, gathered afresh for the rows and let go after them.
    PTRARRAY faced(256, 256);
    gather_faced_at_bats(pitcher, faced);
    // The three rows describe the moment of the game: the bases taken, the inning and the count.
    // They change from pitch to pitch, so the table is right only for the state in which it was
    // filled.
    const SITUATION_ROW rows[] = {bases_situation(game.runners[0] != NO_GAME_PLAYER, game.runners[1] != NO_GAME_PLAYER,
                                                  game.runners[2] != NO_GAME_PLAYER),
                                  inning_situation(game.inning()), count_situation(game.balls, game.strikes, false)};
    for (const SITUATION_ROW& row : rows) {
        // The sum over the gathered plate appearances goes into the pitcher's batting totals, not
        // his pitching totals, which is why the next line reads batting_stats(). Whatever batting
        // sums he had before are replaced.
        pitcher.sum_at_bats_for_situation(faced, row.split, league_id, 0, 0, 0);
        const BATTING_STATS& t = pitcher.batting_stats();
        table_row(grid, look, row.label, opponent_columns(t.ab, t.r, t.h, t.hr, t.bb, t.k, t.avg, t.obp, t.slg));
    }
    faced.remove_all();
}

void fill_batter_table(const GAME& game, PLAYER& batter, WM_GRID& grid, const SPLITS_LOOK& look) {
    const LEAGUE* league = game.league;
    const int32_t league_id = league != nullptr ? league->league_id : 0;
    const int32_t year = league != nullptr ? league->season_year : 0;
    const int32_t type = game_type_of(game);
    const SPAN_LABELS spans = span_row_labels(type);
    heading_row(grid, look, {"Stats", "AB", "H", "HR", "RBI", "BB", "K", "AVG", "OBP", "SLG"});
    // The lambda reads the batter's totals at the moment it is called, so here too the sum has to
    // stand directly before its row. The nine values follow the heading's order.
    const auto batting_row = [&](const std::string& label) {
        const BATTING_STATS& t = batter.batting_stats();
        table_row(grid, look, label,
                  {std::to_string(t.ab), std::to_string(t.h), std::to_string(t.hr), std::to_string(t.rbi),
                   std::to_string(t.bb), std::to_string(t.k), average_text(t.avg), average_text(t.obp),
                   average_text(t.slg)});
    };
    const auto season = [&] { batter.sum_season_batting_stats(league_id, 0, 0, STATS_SPLIT_OVERALL, -1); };
    const auto last_season = [&] { batter.sum_batting_stats(year - 1, league_id, 0, -1, 0); };
    if (!look.webcast) {
        last_season();
        batting_row("Last Yr.");
    }
    batter.sum_career_batting_stats(league_id, STATS_SPLIT_OVERALL, 0, 0, 0);
    batting_row("Career");
    // The choice of periods matches the pitcher's table, so both tables show the same spans for
    // the same kind of game.
    if (type == GT_PLAYOFF || type == GT_SPRING) {
        batter.get_batting_stats_for_span(type == GT_PLAYOFF ? STATS_SPLIT_PLAYOFFS : STATS_SPLIT_SPRING_TRAINING, league_id, 0, 0, 0);
    } else {
        season();
    }
    batting_row(spans.current);
    if (look.webcast) {
        type == GT_PLAYOFF ? season() : last_season();
        batting_row(spans.previous);
    }
    // When side 1, the home side, is in the field, the batter belongs to the visitors, so the test
    // is the opposite of the pitcher's.
    const bool away = game.fielding_side != 0;
    batter.get_batting_stats_for_span(away ? STATS_SPLIT_ROAD : STATS_SPLIT_HOME, league_id, 0, 0, 0);
    batting_row(away ? "Away" : "Home");
    if (!look.webcast) {
        const int32_t month = current_month();
        if (type == GT_PLAYOFF) {
            season();
        } else {
            batter.get_batting_stats_for_span(month + 5, league_id, 0, 0, 0);
        }
        batting_row(type == GT_PLAYOFF ? "Season" : get_month_string(month, true).c_str());
    }
    // Emptied first for the same reason as the pitcher's totals. The order of the arguments is
    // turned round here: the target comes first, then today's line.
    batter.batting_stats() = BATTING_STATS{};
    PLAYER::accumulate_basic_batting(batter.batting_stats(), game.players[game.batter].batting);
    batting_row("Today");
    const PLAYER* pitcher = game.player_of(game.pitcher);
    // Without a pitcher this row is left out, and the split rows further down treat him as a
    // right-hander.
    if (pitcher != nullptr) {
        // His newest record against this pitcher; none reads zeros.
        int32_t ab = 0;
        int32_t hits = 0;
        int32_t hr = 0;
        // The search runs from the end of the list and stops at the first record against this
        // opponent, so older ones are not added to it. An empty list does not enter the loop and
        // leaves the zeros.
        for (int32_t i = batter.lists().individual_batting_lines.get_count() - 1; i >= 0; --i) {
            const auto* line =
                static_cast<const INDIVIDUAL_BATTING_STATS*>(batter.lists().individual_batting_lines.get(i));
            if (line == nullptr || line->opponent_id != pitcher->id) continue;
            ab = line->ab;
            hits = line->h;
            hr = line->hr;
            break;
        }
        // This row does not go through the batter's totals. RBI, BB, K, OBP and SLG are empty
        // texts and become empty cells; the average is worked out from hits and at bats, so 3 for
        // 10 is passed as rate_text(3, 10).
        table_row(grid, look, std::string("Vs. ") + pitcher->get_last_name().c_str(),
                  {std::to_string(ab), std::to_string(hits), std::to_string(hr), "", "", "", rate_text(hits, ab), "", ""});
    }
    const bool left_arm = pitcher != nullptr && pitcher->throws == 2;
    const int32_t split = left_arm ? STATS_SPLIT_VERSUS_LEFT : STATS_SPLIT_VERSUS_RIGHT;
    batter.sum_career_batting_stats(league_id, split, 0, 0, 0);
    batting_row(left_arm ? "Career vsL" : "Career vsR");
    batter.sum_season_batting_stats(league_id, 0, 0, split, -1);
    batting_row(left_arm ? "Season vsL" : "Season vsR");
    const SITUATION_ROW rows[] = {bases_situation(game.runners[0] != NO_GAME_PLAYER, game.runners[1] != NO_GAME_PLAYER,
                                                  game.runners[2] != NO_GAME_PLAYER),
                                  inning_situation(game.inning()), count_situation(game.balls, game.strikes, true)};
    // For a batter the situations are split codes of the ordinary span sum, so no list of plate
    // appearances has to be gathered as for the pitcher. The count's label is asked for with true
    // here and with false in the pitcher's table.
    for (const SITUATION_ROW& row : rows) {
        batter.get_batting_stats_for_span(row.split, league_id, 0, 0, 0);
        batting_row(row.label);
    }
}

// The widget's name strip: an empty display cell with the name button over it.
void widget_name(GAME_PAGE&, WM_SCREEN_OBJECT& frame, const std::string& caption, const PLAYER& player) {
    add_game_label(frame, "DISPLAY_CELL", 8, 28, frame.width - 11, 46, "");
    // The button is not a child of the strip but lies over it in the frame's coordinates, so it
    // has to be added after the strip to be on top.
    auto* name = new WM_BUTTON(get_style_set("VERDANA_YELLOW"), GLOBAL_OPEN_PLAYER, page_handle_callback, 12, 28,
                               frame.width - 11, 46, caption.c_str(), nullptr, player.id, WM_BUTTON_CLICK);
    name->set_draw_flags(WM_BUTTON_LEFT);
    fit_font_to_box(*name, name->width, name->height);
    frame.add_child(name, true);
}

}  // namespace

void build_widget_pitcher_info(GAME_PAGE& page, WM_SCREEN_OBJECT& frame, bool expanded) {
    const GAME& game = *page.game;
    PLAYER* pitcher = game.player_of(game.pitcher);
    // With no pitcher or a finished game the frame keeps its own look and gets no contents.
    if (pitcher == nullptr || game.game_over) return;
    // The photo covers x 8 to 87, and the grids start at 102 beside it. Both begin at 47, just
    // under the name strip that ends at 46.
    add_photo(game, *pitcher, frame, 8, 47);
    widget_name(page, frame, pitcher_caption(*pitcher), *pitcher);
    add_pitcher_grids(game, *pitcher, frame, 102, frame.width - 11, 47, false);
    // The small grids are complete before the large table is filled; the table sums many periods
    // into the same player totals that the small grids read from.
    if (expanded) fill_pitcher_table(game, *pitcher, *expanded_table(frame), WIDGET_SPLITS);
    fit_grid_fonts_under(frame);
}

void build_widget_batter_info(GAME_PAGE& page, WM_SCREEN_OBJECT& frame, bool expanded) {
    const GAME& game = *page.game;
    PLAYER* batter = game.player_of(game.batter);
    // The same rule as for the pitcher: the test also protects the helpers below, which take the
    // game's entry of game.batter without asking again.
    if (batter == nullptr || game.game_over) return;
    add_photo(game, *batter, frame, 8, 47);
    widget_name(page, frame, batter_caption(game, *batter), *batter);
    add_batter_grids(game, *batter, frame, 102, frame.width - 11, 47);
    if (expanded) fill_batter_table(game, *batter, *expanded_table(frame), WIDGET_SPLITS);
    fit_grid_fonts_under(frame);
}

namespace {

// The webcast's panel of one player: its box with the player's name as a link over the light ground, and the
// grid the table of his splits fills.
WM_GRID& webcast_panel(WM_SCREEN_OBJECT& holder, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const std::string& title,
                       const PLAYER& player) {
    WM_SCRIPT& box = *add_game_label(holder, "BOX_STATS", x1, y1, x2, y2, "");
    // The light ground starts at 22, as does the grid, so the link with the name keeps the top of
    // the box to itself.
    add_game_label(box, "WHITE_TRANSPARENT_BACKGROUND", 2, 22, box.width - 3, box.height - 6, "");
    auto* name = new WM_BUTTON(get_style_set("DEFAULT"), GLOBAL_OPEN_PLAYER, page_handle_callback, 8, 1, box.width - 1, 19,
                               title.c_str(), nullptr, player.id, WM_BUTTON_CLICK);
    name->set_draw_flags(WM_BUTTON_LEFT);
    fit_font_to_box(*name, name->width, name->height);
    box.add_child(name, true);
    auto* grid = new WM_GRID(2, 22, box.width - 2, box.height - 2, 11, 1, nullptr, get_style_set("GRID_BLUE_STATS"),
                             get_style_set("BLANK"), nullptr, 0);
    box.add_child(grid, true);
    // The grid is returned while still empty; it already belongs to the box, and the caller only
    // fills it and then fits its fonts.
    return *grid;
}

}  // namespace

void build_webcast_player_panels(GAME_PAGE& page, WM_SCREEN_OBJECT& holder, int32_t x1, int32_t x2, int32_t batter_x1,
                                 int32_t y1, int32_t y2, int32_t right) {
    const GAME& game = *page.game;
    PLAYER* pitcher = game.player_of(game.pitcher);
    PLAYER* batter = game.player_of(game.batter);
    // The two panels are made together or not at all, because each table needs the other player:
    // the pitcher's splits go by the batter's side, the batter's by the pitcher's arm.
    if (pitcher == nullptr || batter == nullptr) return;
    // Indexed by the hand's code: 0 and 1 read "R", 2 is "L" and 3 is "S". The clamp at the use
    // keeps a code outside 0 to 3 within the array. The batter's letter is his listed hand, so a
    // switch hitter reads "SHB" whichever side he stands on.
    static const char* const letters[] = {"R", "R", "L", "S"};
    WM_GRID& pitching = webcast_panel(holder, x1, y1, x2, y2,
                                      std::string("Pitching: ") + letters[std::clamp<int32_t>(pitcher->throws, 0, 3)] +
                                          "HP " + pitcher->get_full_name(true).c_str(),
                                      *pitcher);
    fill_pitcher_table(game, *pitcher, pitching, WEBCAST_SPLITS);
    // The fit has to wait until the table is filled, since it works on the cells that are in the
    // grid.
    fit_grid_fonts(pitching);
    WM_GRID& batting = webcast_panel(holder, batter_x1, y1, right, y2,
                                     std::string("Batting: ") + letters[std::clamp<int32_t>(batter->bats, 0, 3)] + "HB " +
                                         batter->get_full_name(true).c_str(),
                                     *batter);
    fill_batter_table(game, *batter, batting, WEBCAST_SPLITS);
    fit_grid_fonts(batting);
}

// --- The pitches of the plate appearance ---------------------------------------------------------------------

namespace {

// Each pitch as its ball where it crossed the zone whose top-left corner is (zx, zy), numbered from 1; later
// pitches over earlier ones.
void add_pitch_markers(const GAME& game, WM_SCREEN_OBJECT& parent, int32_t zx, int32_t zy) {
    int32_t n = 0;
    for (const PITCH& pitch : game.pa_pitches) {
        // The number goes up for every pitch, also for one without a picture, so the numbers on
        // the zone stay in step with the order of the pitches.
        ++n;
        // A pitch's location is counted in pixels from the zone's corner and added without
        // scaling, so the zone must keep its size in both views. With the corner at (91, 100) a
        // location of (10, 20) gives a ball from (101, 120) to (116, 135); a negative value lies
        // outside the zone.
        const int32_t bx = zx + pitch.loc_x;
        const int32_t by = zy + pitch.loc_y;
        const char* picture = pitch_ball_picture(pitch.result);
        // An empty picture name means that no ball is drawn. The number is added after the ball in
        // the same square, so it is readable on top of it.
        if (picture[0] != '\0') add_game_label(parent, picture, bx, by, bx + 15, by + 15, "");
        fitted(add_game_label(parent, "VERDANA_WHITE_BOLD_SMALL", bx, by, bx + 15, by + 15, std::to_string(n)));
    }
}

}  // namespace

void build_pitch_location_view(GAME_PAGE& page, WM_SCREEN_OBJECT& frame) {
    const GAME& game = *page.game;
    const TEAM* batting = game.sides[game.batting_side].team;
    aligned(add_game_label(frame, "DEFAULT", 4, 1, 270, 19,
                           (batting != nullptr ? std::string(get_full_name(*batting, true).c_str()) : std::string()) + " Batting"),
            WM_LABEL_LEFT);
    WM_SCRIPT& inner = *add_game_label(frame, "BLACK_TRANSPARENT_BACKGROUND", 2, 21, frame.width - 2, frame.height - 2, "");
    // What follows is placed inside the inner panel, so its width counts and not the frame's. The
    // vertical rule right of the middle separates the zone from the ratings, the horizontal one at
    // 204 the upper part from the list.
    const int32_t w = inner.width;
    add_game_label(inner, "WHITE_BACKGROUND", w / 2 + 10, 0, w / 2 + 11, 205, "");
    add_game_label(inner, "WHITE_BACKGROUND", 0, 204, w - 1, 205, "");
    const bool left = game.batter_left_side != 0;
    // A left-handed batter's figure stands at 4 to 70 with the zone to the right of it, 91 to 131;
    // a right-handed one stands at 100 to 166 with the zone to the left, 35 to 75. The markers get
    // the same zx, so they move with the zone.
    const int32_t zx = left ? 91 : 35;
    add_game_label(inner, left ? "BATTER_LEFT" : "BATTER_RIGHT", left ? 4 : 100, 4, (left ? 4 : 100) + 66, 203, "");
    add_game_label(inner, "WHITE_TRANSPARENT_BACKGROUND", zx, 100, zx + 40, 160, "");
    add_pitch_markers(game, inner, zx, 100);
    // The list of the pitches under the rule.
    // (The cells on the grid's transparent ground: the panel's dark shows through.)
    auto* list = new WM_GRID(4, 206, w - 2, std::max(inner.height - 1, 218), 11, 1, nullptr, get_style_set("GRID_BLANK"),
                             get_style_set("TABLE_SCROLLBAR"), nullptr, 0);
    inner.add_child(list, true);
    append_grid_row(*list, {cell("VERDANA_WHITE_BOLD", "Pitch Sequence", 0)});
    // One weight for each of the five cells of a pitch: number, count, result, type and speed. The
    // heading above is a row of a single cell and needs none.
    static const int16_t sequence_weights[5] = {-24, -34, 3, 3, 2};
    for (const PITCH_ROW& row : pitch_sequence_rows(game.pa_pitches, false))
        append_grid_row(*list,
                        {cell("VERDANA_WHITE_BOLD_SMALL", row.number, WM_LABEL_LEFT),
                         cell("VERDANA_WHITE_BOLD_SMALL", row.count, WM_LABEL_LEFT), cell("VERDANA_WHITE_SMALL", row.result, WM_LABEL_LEFT),
                         cell("VERDANA_WHITE_SMALL", row.type, WM_LABEL_LEFT), cell("VERDANA_WHITE_SMALL", row.speed, WM_LABEL_RIGHT)},
                        sequence_weights);
    // The ratings that count in this pairing: the batter's against the pitcher's arm, the pitcher's against the
    // side the batter stands in.
    const PLAYER* batter = game.player_of(game.batter);
    const PLAYER* pitcher = game.player_of(game.pitcher);
    // The ratings need both players, since each one's split depends on the other; the zone and the
    // list are shown without them.
    if (batter != nullptr && pitcher != nullptr) {
        auto* ratings = new WM_GRID(w / 2 + 18, 4, w - 2, 204, 15, 1, nullptr, get_style_set("GRID_BLANK"), get_style_set("BLANK"),
                                    nullptr, 0);
        inner.add_child(ratings, true);
        static const char* const letters[] = {"R", "R", "L", "S"};
        static const int16_t caption_value[2] = {2, 1};
        const auto row = [&](const std::string& caption, int32_t value, int32_t scale_kind) {
            append_grid_row(*ratings, {cell("VERDANA_WHITE", caption, WM_LABEL_LEFT), rating(value, scale_kind, WM_LABEL_RIGHT)},
                            caption_value);
        };
        const RATING_SET& hitting = batter->ratings.shown_ratings;
        const RATING_SET& throwing = pitcher->ratings.shown_ratings;
        append_grid_row(*ratings, {cell("VERDANA_WHITE_BOLD",
                                        std::string(letters[std::clamp<int32_t>(batter->bats, 0, 3)]) + "HB " +
                                            batter->get_short_name(true).c_str(),
                                        0)});
        // The batter's split goes by the pitcher's arm, the pitcher's further down by the side the
        // batter stands on, and the two can differ. A switch hitter standing right against a
        // left-hander has his rows marked "vsL" and the pitcher's marked "vsR".
        const bool arm_left = pitcher->throws == 2;
        const BATTING_RATINGS& against_arm = arm_left ? hitting.batting_ratings_vsl : hitting.batting_ratings_vsr;
        const std::string arm = arm_left ? " vsL" : " vsR";
        row("Contact" + arm, against_arm.contact, RATING_SCALE_ACTUAL);
        row("Gap" + arm, against_arm.gap, RATING_SCALE_ACTUAL);
        row("Power" + arm, against_arm.power, RATING_SCALE_ACTUAL);
        row("Eye" + arm, against_arm.eye, RATING_SCALE_ACTUAL);
        row("Avoid K's" + arm, against_arm.strikeouts, RATING_SCALE_ACTUAL);
        append_grid_row(*ratings, {cell("VERDANA_WHITE_BOLD",
                                        std::string(letters[std::clamp<int32_t>(pitcher->throws, 0, 3)]) + "HP " +
                                            pitcher->get_short_name(true).c_str(),
                                        0)});
        const PITCHING_RATINGS& against_side = left ? throwing.pitching_ratings_vsl : throwing.pitching_ratings_vsr;
        const std::string side = left ? " vsL" : " vsR";
        row("Stuff" + side, against_side.stuff, RATING_SCALE_ACTUAL);
        row("Movement" + side, against_side.movement, RATING_SCALE_ACTUAL);
        row("Control" + side, against_side.control, RATING_SCALE_ACTUAL);
        row("Hold Runners", throwing.pitching_ratings_misc.hold, RATING_SCALE_ACTUAL);
        row("Stamina", throwing.pitching_ratings_misc.stamina, RATING_SCALE_OTHER);
        // The shares are the reverse of the rating rows: the velocity is a text and not a short
        // figure, so it gets the larger part of the row.
        static const int16_t velocity_weights[2] = {1, 2};
        append_grid_row(*ratings,
                        {cell("VERDANA_WHITE", "Velocity", WM_LABEL_LEFT),
                         cell("VERDANA_WHITE", get_velocity_string(throwing.pitching_ratings_misc.velocity).c_str(), WM_LABEL_RIGHT)},
                        velocity_weights);
    }
    // One call after both grids are filled covers the list and, when it was made, the ratings
    // grid.
    fit_grid_fonts_under(inner);
}

void build_widget_pitch_info(GAME_PAGE& page, WM_SCREEN_OBJECT& frame) {
    const GAME& game = *page.game;
    const bool left = game.batter_left_side != 0;
    // The zone keeps its 41 x 61 pixels here and only its corner differs from the larger view, so
    // add_pitch_markers can be used unchanged. The figure and the zone change sides with the
    // batter as they do there.
    const int32_t zx = left ? 88 : 32;
    add_game_label(frame, left ? "BATTER_LEFT" : "BATTER_RIGHT", left ? 8 : 82, 28, (left ? 8 : 82) + 66, 227, "");
    add_game_label(frame, "WHITE_TRANSPARENT_BACKGROUND", zx, 120, zx + 40, 180, "");
    add_pitch_markers(game, frame, zx, 120);
    // The list starts at 148, where the right-handed batter's figure ends (82 + 66), so it does
    // not cover either figure. It uses the rest of the frame's width and height.
    auto* list = new WM_GRID(148, 28, frame.width - 11, frame.height - 8, 12, 1, nullptr, get_style_set("STAT_GRID"),
                             get_style_set("HTML_SCROLLBAR"), nullptr, 0);
    frame.add_child(list, true);
    append_grid_row(*list, {cell("STAT_HEADER", "Pitch Sequence", WM_LABEL_LEFT)});
    static const int16_t sequence_weights[5] = {-16, -24, 3, 3, 2};
    for (const PITCH_ROW& row : pitch_sequence_rows(game.pa_pitches, true))
        append_grid_row(*list,
                        {cell("STAT_HEADER", row.number, WM_LABEL_LEFT), cell("STAT_LINE", row.count, WM_LABEL_LEFT),
                         cell("STAT_LINE", row.result, WM_LABEL_LEFT), cell("STAT_LINE", row.type, WM_LABEL_LEFT),
                         cell("STAT_LINE", row.speed, WM_LABEL_RIGHT)},
                        sequence_weights);
    // This view has a single grid, so it is fitted directly and after its last row.
    fit_grid_fonts(*list);
}
