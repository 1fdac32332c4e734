// The Ratings tab: beside the header, the defensive and position ratings, and every batting and pitching
// rating overall, against each hand and as potential, with the other ratings, the projected role and the
// pitch repertoire.
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "database/database.h"
#include "framework/page_base.h"
#include "framework/panel_frame.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "mytools/enum_position_texts.h"
#include "mytools/enum_stats_texts.h"
#include "pages/lists/rating_panels.h"
#include "pages/player/player_page.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/text_draw.h"

namespace {

// Returns a new object that the caller must pass on to a grid or free. In this tab nearly all go
// straight into ratings_row, which sees to both cases.
WM_SCRIPT* ratings_text(const char* style, const std::string& text) {
    return new WM_SCRIPT(get_style_set(style), 0, 0, 10, 10, text.c_str());
}

// Sets the row's own layout and then its cells, so neighbouring rows may have different column
// counts. Null cells are skipped and a cell the grid refuses is freed. The row number is the
// caller's to keep; nothing is counted here, and a row of nulls gets no special handling.
void ratings_row(WM_GRID& grid, int32_t row, const std::vector<WM_SCREEN_OBJECT*>& cells, const int16_t* weights) {
    grid.set_row_layout(static_cast<int32_t>(cells.size()), weights);
    for (size_t column = 0; column < cells.size(); ++column) {
        if (cells[column] == nullptr) continue;
        if (grid.set_cell(static_cast<int32_t>(column), row, cells[column]) == nullptr) delete cells[column];
    }
}

// Indexed by position less one, with the pitcher at entry 0.
const char* const ratings_position_names[] = {"Pitcher",  "Catcher",   "First Base",  "Second Base", "Third Base",
                                              "Shortstop", "Left Field", "Center Field", "Right Field"};

// Ties a pitch's name to its field, so the same entry reads both the current and the talent set.
struct RATINGS_PITCH {
    const char* name;
    uint8_t PITCH_RATINGS::*field;
};
// The order here is the order of the rows in the pitch list.
const RATINGS_PITCH ratings_pitches[] = {
    {"Fastball", &PITCH_RATINGS::fastball},   {"Sinker", &PITCH_RATINGS::sinker},
    {"Cutter", &PITCH_RATINGS::cutter},       {"Curveball", &PITCH_RATINGS::curveball},
    {"Slider", &PITCH_RATINGS::slider},       {"Changeup", &PITCH_RATINGS::changeup},
    {"Splitter", &PITCH_RATINGS::splitter},   {"Forkball", &PITCH_RATINGS::forkball},
    {"Circle Change", &PITCH_RATINGS::circlechange}, {"Screwball", &PITCH_RATINGS::screwball},
    {"Knuckle Curve", &PITCH_RATINGS::knucklecurve}, {"Knuckleball", &PITCH_RATINGS::knuckleball}};

// The weights of a row of the game screen's view, which names the ratings in full: the label column's (the
// first) raised until it holds the widest of the labels whole, the other columns keeping their shares.
std::vector<int16_t> weights_holding(const WM_GRID& grid, const int16_t* weights, size_t count,
                                     std::initializer_list<const char*> labels) {
    // Works on a copy, since the weights passed in are shared constants.
    std::vector<int16_t> fitted(weights, weights + count);
    // The larger numbers keep the same proportions but make each step finer: 5 and 4 become 80 and
    // 64, so raising the first by one widens the label column only slightly.
    for (int16_t& weight : fitted) weight = static_cast<int16_t>(weight * 16);
    // A label used only for its font and gaps, so that the texts are measured in the style they
    // will be drawn in. It never goes into a grid, so the unique_ptr frees it.
    const std::unique_ptr<WM_SCRIPT> probe(ratings_text("PANEL_PROFILE_LABEL", ""));
    int32_t needed = 0;
    for (const char* label : labels)
        needed = std::max(needed, get_text_width(wm_target(), false, probe->font_id, probe->font_x_sz, probe->font_y_sz,
                                                 label) +
                                      probe->gap_left + probe->gap_right + 2);
    while (fitted[0] < 30000 && grid.column_widths(fitted)[0] < needed) ++fitted[0];
    return fitted;
}

}  // namespace

// The projected-role list box of the Profile and Ratings tabs: "No League Selected", then every league not
// marked deleted; the page's league chosen.
WM_LIST_BOX* make_role_league_box(const PLAYER_TAB_BUILDER& page, int32_t height) {
    // Without a database or a world the list is still made, with "No League Selected" as its only
    // entry.
    const WORLD* world = gs_game_database != nullptr ? gs_game_database->world : nullptr;
    // A choice in the box is reported through page_handle_callback as PLAYER_EVENT_ROLE_LEAGUE.
    auto* box = new WM_LIST_BOX(get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                                get_style_set("DIALOG_LIST_BOX_READOUT"), &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                                0, 0, 10, height, page_handle_callback, PLAYER_EVENT_ROLE_LEAGUE, 0);
    // The value 0 stands for no league, the other items carrying their league's id.
    box->add_item("No League Selected", 0, false);
    for (int32_t i = 0; world != nullptr && i < world->leagues.get_count(); ++i) {
        const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i));
        if (league == nullptr || league->deleted != 0) continue;
        // The abbreviation is followed by the level in brackets: "XYZ" at a level named "AAA"
        // reads "XYZ (AAA)".
        const std::string item = std::string(league->abbr.c_str()) + " (" +
                                 get_league_level_string(league->league_level, false).c_str() + ")";
        // The item's value is the league's id and not its place in the list, because skipped
        // leagues would make the two differ.
        box->add_item(item.c_str(), league->league_id, false);
    }
    // Comes after the items, as the entry to be chosen must already be in the list.
    box->select_value(page.league_id, true);
    return box;
}

// Lays out four grids to the right of the header: defence above positions in a narrow column,
// batting above pitching in the wide rest. The view comes from the caller, and decides the label
// texts, some of the weights and whether the projected role is shown.
void PLAYER_TAB_BUILDER::create_ratings_tab(bool game_screen_view) {
    create_player_header_panel();
    PLAYER* player = shown_player();
    if (player == nullptr || frame == nullptr) return;
    const WORLD* world = gs_game_database->world;
    const WM_STYLE_SET& centre = get_style_set("PANEL_FRAME_CENTRE");
    const WM_STYLE_SET& lines_style = get_style_set("GRID_BLUE_LINES_FILL_LINES");
    const WM_STYLE_SET& fill_style = get_style_set("GRID_BLUE_FILL_LINES");
    const WM_STYLE_SET& scrollbar = get_style_set("TABLE_SCROLLBAR");
    const int32_t r = profile_row_height(lines_style);
    const int32_t tab_width = frame->get_centre_width();
    const int32_t tab_height = frame->get_centre_height();
    const int32_t actual = world != nullptr ? world->actual_ratings_scale : 4;
    const int32_t potential = world != nullptr ? world->potential_ratings_scale : 4;
    const int32_t other = world != nullptr ? world->other_ratings_scale : 4;
    const RATING_SET& shown = player->ratings.shown_ratings;
    // Makes a new panel for a cell; the row it is put in takes it over. The scale must be that of
    // the value's kind: actual, potential or other.
    auto rating = [](int32_t value, int32_t scale) { return new RATING_PANEL(value, scale, 1, 0); };

    int32_t x = header_width + centre.x_spacing;
    // The narrow column is a quarter of the space beside the header, less a gap. With a tab 1000
    // wide, a header of 220 and a gap of 5 it is 775 / 4 - 5 = 188, so the wide grids start at 225
    // + 5 + 188 = 418 and run to 999.
    const int32_t column_width = (tab_width - centre.x_spacing - header_width) / 4 - centre.x_spacing;
    // Both upper grids end here and both lower ones start at lower, so the two halves line up
    // across the tab. At a height of 600 and a gap of 5, top is 275 and lower is 280.
    const int32_t top = tab_height / 2 - centre.y_spacing - 20;
    const int32_t lower = top + centre.y_spacing;
    static const int16_t label_weights[] = {5, 4};
    static const int16_t one[] = {1};

    // Defence and positions.
    // The game screen's narrow column takes the labels' width; the page's short names fit its shares.
    const auto pair_for = [&](const WM_GRID& grid, std::initializer_list<const char*> labels) {
        // The page's branch copies the plain shares into a vector as well, so that callers can use
        // the result in the same way for either view.
        return game_screen_view ? weights_holding(grid, label_weights, 2, labels)
                                : std::vector<int16_t>(std::begin(label_weights), std::end(label_weights));
    };
    if (WM_GRID* grid = add_framed_grid(frame, x, 0, x + column_width, top, r, 2, label_weights, lines_style, scrollbar)) {
        // The title is one cell across the whole row, although the grid was made with two columns;
        // each row brings its own layout.
        ratings_row(*grid, 0, {ratings_text("GRID_TITLE_LEFT", "Defensive Ratings")}, one);
        const FIELDING_RATINGS& f = shown.fielding_ratings;
        // Runs in step with both label arrays below: entry n of the values belongs to entry n of
        // the labels, so a rating must be added or moved in all three.
        const int32_t values[] = {f.catcher_ability, f.catcher_arm,     f.infield_range,  f.infield_error, f.infield_arm,
                                  f.turn_doubleplay, f.outfield_range, f.outfield_error, f.outfield_arm};
        // The page's narrow column takes the short names; the game screen's view writes them out.
        static const char* const short_labels[] = {"Catcher Abil.", "Catcher Arm",   "Infield Rng",
                                                   "Infield Err.",  "Infield Arm",   "Turn DP",
                                                   "Outfield Rng.", "Outfield Err.", "Outfield Arm"};
        static const char* const full_labels[] = {"Catcher Ability", "Catcher Arm",    "Infield Range",
                                                  "Infield Error",   "Infield Arm",    "Turn DP",
                                                  "Outfield Range",  "Outfield Error", "Outfield Arm"};
        const char* const* labels = game_screen_view ? full_labels : short_labels;
        // Measured against all nine labels at once, so every row gets the same weights and the
        // ratings stand in one column.
        const std::vector<int16_t> weights =
            pair_for(*grid, {labels[0], labels[1], labels[2], labels[3], labels[4], labels[5], labels[6], labels[7], labels[8]});
        // Row 0 holds the title, so row 1 shows entry 0 and row 9 shows entry 8.
        for (int32_t row = 1; row <= 9; ++row)
            ratings_row(*grid, row,
                        {ratings_text("PANEL_PROFILE_LABEL", labels[row - 1]), rating(values[row - 1], other)},
                        weights.data());
        frame->add_child(grid, true);
    }
    if (WM_GRID* grid = add_framed_grid(frame, x, lower, x + column_width, std::max(tab_height - 1, lower + 10), r, 2,
                                        label_weights, lines_style, scrollbar)) {
        ratings_row(*grid, 0, {ratings_text("GRID_TITLE_LEFT", "Position Ratings")}, one);
        const char* const* names = ratings_position_names;
        const std::vector<int16_t> weights =
            pair_for(*grid, {names[0], names[1], names[2], names[3], names[4], names[5], names[6], names[7], names[8]});
        // The row number is the position itself. Every position keeps its row, rated or not, which
        // is why a missing rating is drawn as a dash here instead of being left out as on the
        // Profile tab.
        for (int32_t position = 1; position <= 9; ++position) {
            const int32_t value = player->get_position_rating_current(position, true);
            // The cast is needed because the two branches give pointers to different classes, and
            // the conditional operator needs one common type.
            WM_SCREEN_OBJECT* cell = value > 0 ? static_cast<WM_SCREEN_OBJECT*>(rating(value, other))
                                               : ratings_text("GRID_ENTRY_RIGHT", "-");
            ratings_row(*grid, position, {ratings_text("PANEL_PROFILE_LABEL", names[position - 1]), cell}, weights.data());
        }
        frame->add_child(grid, true);
    }

    // Batting and pitching.
    x += centre.x_spacing + column_width;
    // An other rating's row: the game screen's rows stand in the three columns of its pitch rows, the page's in
    // two of its own shares.
    const auto other_ratings_row = [&](WM_GRID& grid, int32_t row, const char* label, WM_SCREEN_OBJECT* value,
                                       const int16_t* page_pair) {
        // In the game screen's view these weights stand in for page_pair, which is then ignored.
        static const int16_t game_triple[] = {6, 5, 18};
        if (game_screen_view) {
            // The null third cell makes the layout three columns wide and leaves the last one
            // empty.
            ratings_row(grid, row, {ratings_text("PANEL_PROFILE_LABEL", label), value, nullptr}, game_triple);
        } else {
            ratings_row(grid, row, {ratings_text("PANEL_PROFILE_LABEL", label), value}, page_pair);
        }
    };
    // The label column and then four pairs, each a narrow gap of 1 before a value of 4.
    static const int16_t page_nine[] = {3, 1, 4, 1, 4, 1, 4, 1, 4};
    // The batting and the pitching grids share their columns: the first holds the longest of their labels.
    std::vector<int16_t> nine_weights(std::begin(page_nine), std::end(page_nine));
    // head_row and four_row capture this pointer by reference, so they use whatever it points to
    // when they are called, not when they are defined.
    const int16_t* nine = nine_weights.data();
    // Builds the title cell and then a spacer and a heading for each of the four heads: 1 + 4 x 2
    // = 9 cells, the count nine has weights for. The parameter's type accepts only arrays of
    // exactly four.
    auto head_row = [&](WM_GRID& grid, const char* title, const char* const (&heads)[4]) {
        std::vector<WM_SCREEN_OBJECT*> cells = {ratings_text("GRID_TITLE_LEFT", title)};
        for (const char* head : heads) {
            cells.push_back(ratings_text("GRID_TITLE", " "));
            cells.push_back(ratings_text("GRID_TITLE_RIGHT", head));
        }
        ratings_row(grid, 0, cells, nine);
    };
    auto four_row = [&](WM_GRID& grid, int32_t row, const char* label, int32_t overall, int32_t left, int32_t right,
                        int32_t talent) {
        // Nulls fill the gap columns, so the values land under their headings. The first three are
        // drawn on the actual scale and the last on the potential one.
        ratings_row(grid, row,
                    {ratings_text("PANEL_PROFILE_LABEL", label), nullptr, rating(overall, actual), nullptr,
                     rating(left, actual), nullptr, rating(right, actual), nullptr, rating(talent, potential)},
                    nine);
    };
    // The row count is the number of whole rows that fit in the height, and at least one.
    if (WM_GRID* grid = add_framed_grid_with_rows(frame, x, 0, std::max(tab_width - 1, x + 10), top, 9, nine,
                                                  std::max(1, top / r), fill_style, get_style_set("BLANK"))) {
        // Done in both views. The pitching labels are measured here too, because the lower grid
        // uses the same weights; a new label in either grid's nine-column rows belongs in this
        // list.
        nine_weights = weights_holding(*grid, page_nine, 9,
                                       {"Batting", "Contact", "Gap", "Power", "Eye", "Avoid K's", "Pitching", "Stuff",
                                        "Movement", "Control"});
        // The assignment above may give the vector a new buffer, so the pointer has to be taken
        // again before any row is written.
        nine = nine_weights.data();
        // A batter's splits go by the pitcher's hand; the pitching grid below has the batter's
        // hand in the same places.
        static const char* const heads[4] = {"Overall", "Vs. LHP", "Vs. RHP", "Potential"};
        head_row(*grid, "Batting", heads);
        const BATTING_RATINGS& o = shown.batting_ratings_overall;
        const BATTING_RATINGS& vl = shown.batting_ratings_vsl;
        const BATTING_RATINGS& vr = shown.batting_ratings_vsr;
        const BATTING_RATINGS& t = shown.batting_ratings_talent;
        four_row(*grid, 1, "Contact", o.contact, vl.contact, vr.contact, t.contact);
        four_row(*grid, 2, "Gap", o.gap, vl.gap, vr.gap, t.gap);
        four_row(*grid, 3, "Power", o.power, vl.power, vr.power, t.power);
        four_row(*grid, 4, "Eye", o.eye, vl.eye, vr.eye, t.eye);
        four_row(*grid, 5, "Avoid K's", o.strikeouts, vl.strikeouts, vr.strikeouts, t.strikeouts);
        // From here on the grid leaves the nine columns for a title across the row and then
        // label-and-value rows.
        ratings_row(*grid, 6, {ratings_text("GRID_TITLE_LEFT", "Other Batting Ratings")}, one);
        static const int16_t page_pair[] = {3, 1};
        const auto other_row = [&](int32_t row, const char* label, WM_SCREEN_OBJECT* value) {
            other_ratings_row(*grid, row, label, value, page_pair);
        };
        const std::pair<const char*, int32_t> others[] = {{"Running Speed", shown.running_ratings.speed},
                                                          {"Stealing Bases", shown.running_ratings.stealing},
                                                          {"Baserunning", shown.running_ratings.baserunning},
                                                          {"Sacrifice Bunt", shown.batting_ratings_misc.bunt},
                                                          {"Bunt for Hit", shown.batting_ratings_misc.bunt_for_hit}};
        // The five ratings take rows 7 to 11, which leaves row at 12 for the hitter type.
        int32_t row = 7;
        for (const auto& [label, value] : others) other_row(row++, label, rating(value, other));
        other_row(row, "Hitter Type",
                  ratings_text("GRID_ENTRY_RIGHT", get_hitter_type_string(shown.batting_ratings_misc.hitter_type).c_str()));
        frame->add_child(grid, true);
    }
    // Uses the weights fitted in the batting block. Had that grid not been made, nine would still
    // point to the page's plain shares.
    if (WM_GRID* grid = add_framed_grid_with_rows(frame, x, lower, std::max(tab_width - 1, x + 10),
                                                  std::max(tab_height - 1, lower + 10), 9, nine,
                                                  std::max(1, (tab_height - lower) / r), fill_style, scrollbar)) {
        static const char* const heads[4] = {"Overall", "Vs. LHB", "Vs. RHB", "Potential"};
        head_row(*grid, "Pitching", heads);
        const PITCHING_RATINGS& o = shown.pitching_ratings_overall;
        const PITCHING_RATINGS& vl = shown.pitching_ratings_vsl;
        const PITCHING_RATINGS& vr = shown.pitching_ratings_vsr;
        const PITCHING_RATINGS& t = shown.pitching_ratings_talent;
        four_row(*grid, 1, "Stuff", o.stuff, vl.stuff, vr.stuff, t.stuff);
        four_row(*grid, 2, "Movement", o.movement, vl.movement, vr.movement, t.movement);
        four_row(*grid, 3, "Control", o.control, vl.control, vr.control, t.control);
        ratings_row(*grid, 4, {ratings_text("GRID_TITLE_LEFT", "Other Pitching Ratings")}, one);
        // The 6 to 5 split gives the label less room than the 3 to 1 of the batting grid, and
        // matches the first two shares of the pitch rows below.
        static const int16_t page_pair[] = {6, 5};
        const auto other_row = [&](int32_t row, const char* label, WM_SCREEN_OBJECT* value) {
            other_ratings_row(*grid, row, label, value, page_pair);
        };
        // The page names the pitcher's projected role in a league beside his stamina; the game screen does not.
        if (game_screen_view) {
            // With a null label update_projected_role returns at once, so nothing tries to write a
            // role in this view.
            role_label = nullptr;
            other_row(5, "Stamina", rating(shown.pitching_ratings_misc.stamina, other));
        } else {
            // "Projected Role in" is given the room of its text.
            static const int16_t role_weights[] = {5, 5, 8, 5, 6};
            // Kept in role_label as well as put in the row, since the role's text is filled in
            // afterwards and can be rewritten there.
            role_label = ratings_text("GRID_ENTRY_LEFT", "");
            // One row carries the stamina pair, the role's label, its list box and the role
            // itself, hence five cells and weights of its own.
            ratings_row(*grid, 5,
                        {ratings_text("PANEL_PROFILE_LABEL", "Stamina"), rating(shown.pitching_ratings_misc.stamina, other),
                         ratings_text("PANEL_PROFILE_LABEL", "Projected Role in"), make_role_league_box(*this, r),
                         role_label},
                        role_weights);
            // Called once role_label is set, so the label shows the role for the page's league
            // from the start.
            update_projected_role();
        }
        other_row(6, "Hold Runners", rating(shown.pitching_ratings_misc.hold, other));
        other_row(7, "Groundball %", ratings_text("GRID_ENTRY_RIGHT", std::to_string(shown.pitching_ratings_misc.ground_fly)));
        other_row(8, "Velocity",
                  ratings_text("GRID_ENTRY_RIGHT", get_velocity_string(shown.pitching_ratings_misc.velocity).c_str()));
        // Label, current value, a narrow gap, potential value and an empty remainder. Both value
        // columns have a share of 5, so their panels are equally wide, and the heading and pitch
        // rows share these weights.
        static const int16_t pitch_weights[] = {6, 5, 1, 5, 13};
        ratings_row(*grid, 9,
                    {ratings_text("GRID_TITLE_LEFT", "Pitches"), ratings_text("GRID_TITLE_RIGHT", "Current"),
                     ratings_text("GRID_TITLE", " "), ratings_text("GRID_TITLE_RIGHT", "Potential"),
                     ratings_text("GRID_TITLE", " ")},
                    pitch_weights);
        // Advances only when a pitch is written, so the pitches he does not throw leave no empty
        // rows between the others.
        int32_t row = 10;
        for (const RATINGS_PITCH& pitch : ratings_pitches) {
            const int32_t current = shown.pitching_ratings_pitches.*pitch.field;
            // The test is on the current rating alone, so a talent value without a current one
            // does not bring up a row.
            if (current <= 0) continue;
            ratings_row(*grid, row++,
                        {ratings_text("PANEL_PROFILE_LABEL", pitch.name), rating(current, actual), nullptr,
                         rating(shown.pitching_ratings_pitches_talent.*pitch.field, potential), nullptr},
                        pitch_weights);
        }
        frame->add_child(grid, true);
    }
}
