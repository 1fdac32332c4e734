// The coach page's "Coach Profile & Ratings" and "Strategy Preferences" tabs.
#include "pages/coach/coach_page.h"

#include <algorithm>
#include <vector>

#include "database/database.h"
#include "framework/grid_rows.h"
#include "framework/panel_frame.h"
#include "framework/rating_styles.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "mytools/enum_person_texts.h"
#include "mytools/utility_functions.h"
#include "pages/lists/profile_panel.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_scrollbar.h"
#include "wm_skin_access.h"

namespace {

// Fills the two coach tabs with grids whose rows come from static tables. Each table row pairs its
// captions with a pointer to a member, so one loop can read that field from whichever coach is
// shown. The ratings tab turns fields into coloured words in four boxes, while the strategy tab
// hands the address of each field to a slider. Users other than a commissioner get disabled
// sliders bound to copies kept in the page. Both tabs build the profile panels first and place
// their grids to the right of the first third of the frame.
WM_SCRIPT* cell_label(const char* text, const WM_STYLE_SET& style) { return new WM_SCRIPT(style, 0, 0, 10, 10, text); }
// Looks the style set up by name and passes it to the overload above; the default suits plain
// left-aligned entries.
WM_SCRIPT* cell_label(const char* text, const char* style = "GRID_ENTRY_LEFT") {
    return cell_label(text, get_style_set(style));
}

// The member pointer names a field without naming a coach, which lets the tables be static and
// serve every coach shown.
struct RATING_ROW {
    const char* label;
    int16_t COACH::*field;
};

// The ability word of a rating, coloured by its grade on the world's coach rating scale.
WM_SCRIPT* rating_cell(int16_t rating) {
    // The scaled value picks only the colour; the word is made from the unscaled rating.
    const int16_t shown = UTILITY_FUNCTIONS::get_rating_value(rating, rating_scales[RATING_SCALE_COACH]);
    return cell_label(get_coach_ability_string(rating).c_str(), get_coach_rating_style_set(shown));
}

}  // namespace

void COACH_PAGE::create_ratings_tab() {
    COACH* shown = coach();
    if (shown == nullptr || panel_frame == nullptr) return;
    create_profile_panels();
    const int32_t w = panel_frame->get_centre_width();
    const int32_t h = panel_frame->get_centre_height();
    // The lower limits keep the boxes usable in a small frame: a width of 900 gives 300, while a
    // width of 150 gives 60 instead of 50.
    const int32_t third = std::max(w / 3, 60);
    const int32_t half_height = std::max(h / 2, 40);
    // One entry for each cell of a rating row. Title rows hold a single cell and pass null
    // instead.
    static const int16_t two[2] = {1, 1};
    static const RATING_ROW managing[] = {{"Handle Rookies", &COACH::handle_rookies},
                                          {"Handle Veterans", &COACH::handle_veterans},
                                          {"Handle Players", &COACH::handle_players}};
    static const RATING_ROW coaching[] = {{"Teach Hitting", &COACH::teach_hitting},
                                          {"Teach Pitching", &COACH::teach_pitching},
                                          {"Teach Fielding", &COACH::teach_fielding}};
    static const RATING_ROW scouting[] = {{"Scout Major Leagues", &COACH::scout_major},
                                          {"Scout Minor Leagues", &COACH::scout_minor},
                                          {"International Scouting", &COACH::scout_international},
                                          {"Scout Amateurs", &COACH::scout_amateur}};
    static const RATING_ROW trainer[] = {{"Heal Arms", &COACH::heal_arms},
                                         {"Heal Legs", &COACH::heal_legs},
                                         {"Heal Back", &COACH::heal_back},
                                         {"Heal Other", &COACH::heal_other},
                                         {"Fatigue Recovery", &COACH::heal_rest}};
    // The tables differ in length and are held as plain pointers, so each box carries its own row
    // count.
    struct BOX {
        const char* title;
        const RATING_ROW* rows;
        size_t count;
    };
    // Each count must equal the number of entries in its table. One too high would read past the
    // array, and one too low would hide a rating.
    const BOX boxes[4] = {{"Managing Ratings", managing, 3},
                          {"Coaching Ratings", coaching, 3},
                          {"Scouting Ratings", scouting, 4},
                          {"Trainer Ratings", trainer, 5}};
    for (int32_t i = 0; i < 4; ++i) {
        // The boxes form two columns and two rows beside the left third. With a width of 900 and a
        // height of 600, boxes 0 to 3 start at (300, 0), (600, 0), (300, 300) and (600, 300).
        const int32_t left = third * (1 + i % 2);
        const int32_t top = i < 2 ? 0 : half_height;
        // A gap of 5 is left between neighbouring boxes, and the right edge is held inside the
        // frame: at width 900 the second column ends at 895.
        WM_GRID* grid = add_framed_grid_with_rows(panel_frame, left, top, std::min(left + third - 5, w - 1),
                                                  std::max(top + half_height - 5, top + 20), 2, two, 7,
                                                  get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
        panel_frame->add_child(grid, true);
        // The page keeps each grid under its box index, so the order of the boxes table also fixes
        // the meaning of ratings_grids.
        ratings_grids[i] = grid;
        append_grid_row(*grid, {cell_label(boxes[i].title, "GRID_TITLE_LEFT")}, nullptr);
        for (size_t r = 0; r < boxes[i].count; ++r)
            append_grid_row(*grid, {cell_label(boxes[i].rows[r].label), rating_cell(shown->*(boxes[i].rows[r].field))}, two);
        // The scouting box gets one more row, which shows a preference as text. It is not a
        // rating, so it cannot go through the table and its rating cell.
        if (i == 2)
            append_grid_row(*grid,
                    {cell_label("Projection"), cell_label(get_scouting_focus_string(shown->scout_amateur_preference).c_str(),
                                                          "GRID_ENTRY")},
                    two);
    }
}

void COACH_PAGE::create_strategy_tab() {
    COACH* shown = coach();
    if (shown == nullptr || panel_frame == nullptr) return;
    create_profile_panels();
    const int32_t w = panel_frame->get_centre_width();
    const int32_t h = panel_frame->get_centre_height();
    const int32_t third = std::max(w / 3, 60);
    // A single grid fills the space right of the left third. The row figure follows the height, 30
    // for a height of 600, and is at least 1 in a very low frame.
    WM_GRID* grid = add_framed_grid_with_rows(panel_frame, third, 0, w - 1, std::max(h - 1, 40), 4, nullptr,
                                              std::max(1, h / 20), get_style_set("GRID_BLUE_FILL_LINES"),
                                              get_style_set("TABLE_SCROLLBAR"));
    panel_frame->add_child(grid, true);
    strategy_grid = grid;
    const HUMAN_MANAGER* manager = gs_game_database->current_human_manager;
    // Only a commissioner may edit here; with no current human manager the tab is read-only.
    const bool movable = manager != nullptr && manager->is_commissioner();
    // A user who may not change the coach sees sliders bound to copies of his values.
    shown_strategy_values.clear();
    // Collected while the rows are built so that all sliders can be disabled together at the end.
    std::vector<PANEL_SLIDER*> sliders;
    // Makes a slider running from -range to range around 0. For a commissioner it gets the address
    // of the coach's own field. Otherwise the value is copied into shown_strategy_values and the
    // slider gets the address of that copy, which outlives this method because the vector belongs
    // to the page.
    const auto slider = [&](int32_t* field, int32_t range) {
        int32_t* target = field;
        if (!movable) {
            shown_strategy_values.push_back(*field);
            target = &shown_strategy_values.back();
        }
        auto* made = new PANEL_SLIDER(target, -range, range, 0);
        sliders.push_back(made);
        return made;
    };
    // Must come before the first slider is made. The sliders hold pointers into this vector, and
    // growing it would move the values and leave those pointers dangling. The tables below need 25
    // values, 5 for the roster and 20 for the tendencies; raise this number if they ever pass 32.
    shown_strategy_values.reserve(32);
    // Entries per cell for the three-cell roster rows; the tendency rows have a caption in front
    // and use the four-entry array.
    static const int16_t three[3] = {2, 3, 2};
    static const int16_t four[4] = {3, 2, 3, 2};
    append_grid_row(*grid, {cell_label("Overall Roster Strategy", "GRID_TITLE_LEFT")}, nullptr);
    // These fields lie directly in COACH, while the tendency rows further down point into its
    // STRATEGY_SETTINGS, so the two need separate row types.
    struct ROSTER_ROW {
        const char* low;
        int32_t COACH::*field;
        const char* high;
    };
    static const ROSTER_ROW roster[] = {{"Favor Veterans", &COACH::favor_veterans_to_prospects, "Favor Prospects"},
                                        {"Favor Pitching", &COACH::favor_pitching_to_hitting, "Favor Hitting"},
                                        {"Favor Defense", &COACH::favor_defense_to_offense, "Favor Offense"},
                                        {"Favor Speed", &COACH::favor_speed_to_power, "Favor Power"},
                                        {"Favor AVG", &COACH::favor_avg_to_obp, "Favor OBP"}};
    // Roster preferences run from -10 to 10, with the low caption on the left and the high one on
    // the right.
    for (const ROSTER_ROW& row : roster)
        append_grid_row(*grid, {cell_label(row.low, "GRID_ENTRY_RIGHT"), slider(&(shown->*row.field), 10), cell_label(row.high)},
                three);
    struct TENDENCY_ROW {
        const char* caption;
        const char* low;
        int32_t STRATEGY_SETTINGS::*field;
        const char* high;
    };
    static const TENDENCY_ROW offense[] = {{"Stealing Bases", "Never", &STRATEGY_SETTINGS::stealing, "Frequently"},
                                           {"Base-Running", "Conservative", &STRATEGY_SETTINGS::running, "Aggressive"},
                                           {"Use Hit & Run", "Never", &STRATEGY_SETTINGS::hit_run, "Frequently"},
                                           {"Use Run & Hit", "Never", &STRATEGY_SETTINGS::run_hit, "Frequently"},
                                           {"Sacrifice Bunt", "Never", &STRATEGY_SETTINGS::bunt, "Frequently"},
                                           {"Bunt for a Hit", "Never", &STRATEGY_SETTINGS::bunt_hit, "Frequently"},
                                           {"Use Squeeze Bunt Play", "Never", &STRATEGY_SETTINGS::squeeze, "Frequently"}};
    static const TENDENCY_ROW defense[] = {{"Pitch Around", "Never", &STRATEGY_SETTINGS::pitch_around, "Frequently"},
                                           {"Intentional Walk", "Never", &STRATEGY_SETTINGS::intentional_walk, "Frequently"},
                                           {"Hold Baserunners", "Never", &STRATEGY_SETTINGS::hold_runner, "Frequently"},
                                           {"Guard Lines", "Never", &STRATEGY_SETTINGS::guard_lines, "Frequently"},
                                           {"Play Infield In", "Never", &STRATEGY_SETTINGS::infield_in, "Frequently"},
                                           {"Play Corners In", "Never", &STRATEGY_SETTINGS::corners_in, "Frequently"},
                                           {"Use Infield Shift", "Never", &STRATEGY_SETTINGS::shift_if, "Frequently"}};
    // The captions must match the direction of the stored value: for both hook settings the low
    // end reads "Quick" and the high end "Slow".
    static const TENDENCY_ROW substitution[] = {
        {"Use Pinch Runners", "Never", &STRATEGY_SETTINGS::pinchrun, "Frequently"},
        {"Pinch-Hit for Position Players", "Never", &STRATEGY_SETTINGS::pinchhit_pos, "Frequently"},
        {"Pinch-Hit for Pitchers", "Never", &STRATEGY_SETTINGS::pinchhit_pitch, "Frequently"},
        {"Hook Starting Pitchers", "Quick", &STRATEGY_SETTINGS::hook_start, "Slow"},
        {"Hook Relievers", "Quick", &STRATEGY_SETTINGS::hook_relief, "Slow"},
        {"Favor L/R Matchup", "Don't Care", &STRATEGY_SETTINGS::lr_matchup, "Prefer"}};
    struct SECTION {
        const char* title;
        const TENDENCY_ROW* rows;
        size_t count;
    };
    // As with the rating boxes, each count must match its table, here 7, 7 and 6.
    const SECTION sections[3] = {{"Offensive Strategy Tendencies", offense, 7},
                                 {"Pitching & Defensive Strategy Tendencies", defense, 7},
                                 {"Substitution Strategy Tendencies", substitution, 6}};
    for (const SECTION& section : sections) {
        append_grid_row(*grid, {cell_label(section.title, "GRID_TITLE_LEFT")}, nullptr);
        for (size_t r = 0; r < section.count; ++r) {
            const TENDENCY_ROW& row = section.rows[r];
            // Tendencies use the narrower range of -5 to 5. The field is reached in two steps,
            // first the coach's strategy member and then the member the row points to.
            append_grid_row(*grid,
                    {cell_label(row.caption), cell_label(row.low, "GRID_ENTRY_RIGHT"),
                     slider(&(shown->strategy.*row.field), 5), cell_label(row.high)},
                    four);
        }
    }
    // The copies keep the coach's values apart from the sliders, and disabling the scroll bars
    // stops the user from moving them. A slider without a scroll bar is passed over.
    if (!movable)
        for (PANEL_SLIDER* made : sliders)
            if (made->scroll_bar != nullptr) made->scroll_bar->set_enabled(false);
}
