// The two ratings blocks of the player's page: the grid of batting and pitching ratings with their bars,
// and the block of position, running, bunting and pitcher ratings with one line per pitch.
#include <string>

#include "database/database.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "mytools/enum_position_texts.h"
#include "mytools/rating_bars.h"
#include "mytools/utility_functions.h"
#include "reports/player_pages/player_page_parts.h"
#include "reports/report_blocks.h"

namespace player_page {

namespace {

// Turns a player's ratings into text and grade numbers for two blocks of his page, with different
// templates for pitchers and batters. fill_ratings_blocks walks a grid of 13 rows and 4 columns,
// asks grid_rating for each cell and sends the result to one block or the other, depending on the
// row and on whether he pitches. Three scales from the world steer the output, and a scale of 0
// switches off the parts that depend on it. Single ratings then go through set_rated, and
// pitch_lines adds the repertoire of a pitcher. Both blocks are put into the page only once their
// tokens are set; g_report_text is overwritten on the way.
struct SCALED {
    std::string text;
    int32_t grade = 0;
};

// Text and grade take different routes: the text is made from the raw rating, while the grade
// needs the rating converted to the scale first. Ratings are narrowed to 16 bits for these calls.
SCALED on_scale(int32_t rating, int32_t scale) {
    SCALED out;
    out.text = UTILITY_FUNCTIONS::get_rating_string(static_cast<int16_t>(rating), scale);
    const int16_t value = UTILITY_FUNCTIONS::get_rating_value(static_cast<int16_t>(rating), scale);
    out.grade = UTILITY_FUNCTIONS::get_rating_grade(value, scale);
    return out;
}

// The grid's rating of row r (1..13) and column c (1..4); 0 where the cell holds none.
int32_t grid_rating(const RATING_SET& shown, int32_t r, int32_t c) {
    // Rows 1 to 5 are batting, with the columns overall, against left, against right and talent.
    // Rows 6 to 8 use the same four columns for pitching.
    if (r <= 5) {
        const BATTING_RATINGS* block = c == 1   ? &shown.batting_ratings_overall
                                       : c == 2 ? &shown.batting_ratings_vsl
                                       : c == 3 ? &shown.batting_ratings_vsr
                                                : &shown.batting_ratings_talent;
        switch (r) {
            case 1: return block->contact;
            case 2: return block->gap;
            case 3: return block->power;
            case 4: return block->eye;
            default: return block->strikeouts;
        }
    }
    if (r <= 8) {
        const PITCHING_RATINGS* block = c == 1   ? &shown.pitching_ratings_overall
                                        : c == 2 ? &shown.pitching_ratings_vsl
                                        : c == 3 ? &shown.pitching_ratings_vsr
                                                 : &shown.pitching_ratings_talent;
        return r == 6 ? block->stuff : r == 7 ? block->movement : block->control;
    }
    const FIELDING_RATINGS& f = shown.fielding_ratings;
    // From row 9 on the columns change their meaning to catcher, infield and outfield. There is no
    // fielding talent, so column 4 holds nothing.
    if (c == 4) return 0;
    switch (r) {
        case 9: return c == 2 ? f.infield_range : c == 3 ? f.outfield_range : 0;
        case 10: return c == 2 ? f.infield_error : c == 3 ? f.outfield_error : 0;
        // The arm is the one fielding row with a value in all three columns; the other rows return
        // 0 for the columns they do not use.
        case 11: return c == 1 ? f.catcher_arm : c == 2 ? f.infield_arm : f.outfield_arm;
        case 12: return c == 2 ? f.turn_doubleplay : 0;
        default: return c == 1 ? f.catcher_ability : 0;
    }
}

// The fielding cells a batter sees as "-".
bool is_dash_cell(int32_t r, int32_t c) {
    // These are the cells of columns 1 to 3 for which grid_rating has no field and returns 0. Both
    // functions must be changed together, or a missing rating would be shown as a real 0, or a
    // real one as "-".
    return ((r == 9 || r == 10) && c == 1) || (r == 12 && (c == 1 || c == 3)) || (r == 13 && (c == 2 || c == 3));
}

// The template must hold a pair of tokens per rating: STAMINA takes the text and STAMINA_C the
// grade.
void set_rated(TEMPLATES_ENGINE& block, const char* token, int32_t rating, int32_t scale) {
    const SCALED scaled = on_scale(rating, scale);
    block.set_token_value(token, scaled.text.c_str());
    block.set_token_value((std::string(token) + "_C").c_str(), std::to_string(scaled.grade).c_str());
}

// Any grade outside 0 to 3 reads as Starter.
const char* suggested_role_text(int32_t grade) {
    switch (grade) {
        case 0: return "Strictly BP";
        case 1: return "Bullpen";
        case 2: return "BP/Emergency SP";
        case 3: return "Borderline SP";
        default: return "Starter";
    }
}

// The member pointer lets one entry read the same pitch from both the current and the talent
// ratings, which share the type PITCH_RATINGS.
struct PITCH_ENTRY {
    const char* text;
    uint8_t PITCH_RATINGS::*rating;
};
// The order here is the order of the lines on the page. A new pitch needs only an entry with its
// text and its field.
constexpr PITCH_ENTRY PITCHES[] = {
    {"Fastball", &PITCH_RATINGS::fastball},         {"Slider", &PITCH_RATINGS::slider},
    {"Curveball", &PITCH_RATINGS::curveball},       {"Changeup", &PITCH_RATINGS::changeup},
    {"Sinker", &PITCH_RATINGS::sinker},             {"Splitter", &PITCH_RATINGS::splitter},
    {"Cutter", &PITCH_RATINGS::cutter},             {"Screwball", &PITCH_RATINGS::screwball},
    {"Forkball", &PITCH_RATINGS::forkball},         {"Circle Change", &PITCH_RATINGS::circlechange},
    {"Knuckle Curve", &PITCH_RATINGS::knucklecurve}, {"Knuckleball", &PITCH_RATINGS::knuckleball},
};

std::string pitch_lines(const PLAYER& player, TEMPLATES_ENGINE& line, int32_t actual, int32_t potential) {
    const RATING_SET& shown = player.ratings.shown_ratings;
    std::string lines;
    int32_t k = 0;
    for (const PITCH_ENTRY& pitch : PITCHES) {
        const int32_t current = shown.pitching_ratings_pitches.*pitch.rating;
        // A current rating of 0 means that he does not throw the pitch. It gets no line, even if a
        // talent rating is set, and does not count in k, so the striping stays regular.
        if (current == 0) continue;
        line.clear_token_values();
        line.set_token_value("PITCH", pitch.text);
        const SCALED now = on_scale(current, actual);
        // The current rating is shown on the actual scale and the talent on the potential one, so
        // the two numbers of a line may be on different scales.
        const SCALED later = on_scale(shown.pitching_ratings_pitches_talent.*pitch.rating, potential);
        line.set_token_value("CURRENT", now.text.c_str());
        line.set_token_value("CURRENTC", std::to_string(now.grade).c_str());
        line.set_token_value("POTENTIAL", later.text.c_str());
        line.set_token_value("POTENTIALC", std::to_string(later.grade).c_str());
        // Every second line gets the "g" mark. The tokens are cleared at the start of each line,
        // so the mark does not carry over to the next one.
        if (k % 2 == 1) line.set_token_value("LINE", "g");
        lines += line.get_work_buffer();
        ++k;
    }
    // Pads the table to at least five lines, carrying on the striping. With three pitches k starts
    // at 3, so two blank lines follow and the first of them is marked; with five or more nothing
    // is added.
    for (; k < 5; ++k) {
        line.clear_token_values();
        line.set_token_value("PITCH", "&nbsp;");
        if (k % 2 == 1) line.set_token_value("LINE", "g");
        lines += line.get_work_buffer();
    }
    return lines;
}

}  // namespace

void fill_ratings_blocks(PLAYER& player, TEMPLATES_ENGINE& page) {
    const WORLD* world = gs_game_database != nullptr ? gs_game_database->world : nullptr;
    // The world holds the scales, so without it neither block can be filled.
    if (world == nullptr) return;
    const int32_t actual = world->actual_ratings_scale;
    const int32_t potential = world->potential_ratings_scale;
    const int32_t other = world->other_ratings_scale;
    const bool pitcher = player.position == 1;
    TEMPLATES_ENGINE* grid = part_template(pitcher ? "player_report_data2_pitcher.tpl" : "player_report_data2_batter.tpl");
    TEMPLATES_ENGINE* block = part_template(pitcher ? "player_report_data3_pitcher.tpl" : "player_report_data3_batter.tpl");
    TEMPLATES_ENGINE* pitch_line = pitcher ? part_template("player_report_data3_pitches_line.tpl") : nullptr;
    TEMPLATES_ENGINE* bar = part_template("player_report_data2_bar.tpl");
    // The second block is required: without it the first one is not put into the page either. A
    // missing grid or bar template only drops its own part.
    if (block == nullptr) return;
    const RATING_SET& shown = player.ratings.shown_ratings;

    for (int32_t c = 1; c <= 4; ++c) {
        for (int32_t r = 1; r <= 13; ++r) {
            const int32_t rating = grid_rating(shown, r, c);
            const int32_t main_scale = c == 4 ? potential : actual;
            // Bars are drawn only for the player's main trade: rows 6 to 8 for a pitcher, 1 to 5
            // for anyone else. They cover the overall and the talent column, so row 7 in column 4
            // fills BAR7b.
            const bool bar_row = pitcher ? (r >= 6 && r <= 8) : (r <= 5);
            if (grid != nullptr && bar != nullptr && bar_row && (c == 1 || c == 4) && main_scale != 0) {
                bar->clear_token_values();
                const int32_t value = UTILITY_FUNCTIONS::get_rating_value(static_cast<int16_t>(rating), main_scale);
                char index[8];
                // The bar length depends on the converted value and the same scale. It is padded
                // to two digits, so a length of 5 becomes "05".
                std::snprintf(index, sizeof index, "%02d", rating_to_bar_length(value, main_scale));
                bar->set_token_value("INDEX", index);
                const std::string token = "BAR" + std::to_string(r) + (c == 1 ? "a" : "b");
                grid->set_token_value(token.c_str(), bar->get_work_buffer().c_str());
            }
            // A pitcher's page has no fielding cells. A batter's fielding rows go on even when the
            // main scale is 0, because their text uses the other scale.
            if (pitcher && r >= 9) continue;
            if (r <= 8 && main_scale == 0) continue;
            TEMPLATES_ENGINE* target = nullptr;
            // A pitcher's own ratings go to the grid and his batting to the second block. For a
            // batter, rows 1 to 8 all go to the grid, pitching included, and only fielding goes to
            // the second block.
            if (r <= 8) target = pitcher ? (r >= 6 ? grid : block) : grid;
            else target = block;
            if (target == nullptr) continue;
            std::string text;
            int32_t grade = 0;
            if (r >= 9 && is_dash_cell(r, c)) {
                text = "-";
            } else {
                const int32_t text_scale = r <= 8 ? main_scale : other;
                text = on_scale(rating, text_scale).text;
                grade = on_scale(rating, main_scale).grade;
            }
            const std::string cell = std::to_string(r);
            // The column is always the last digit, which keeps the names distinct: VALUE123 is the
            // text of row 12, column 3, and VALUE12C3 its grade.
            target->set_token_value(("VALUE" + cell + "C" + std::to_string(c)).c_str(), std::to_string(grade).c_str());
            target->set_token_value(("VALUE" + cell + std::to_string(c)).c_str(), text.c_str());
        }
    }
    if (grid != nullptr) {
        // A column title is set only when its scale is on, matching the cells of rows 1 to 8
        // skipped above.
        if (actual != 0) grid->set_token_value("OVERALL_TITLE", "Overall");
        if (potential != 0) grid->set_token_value("POTENTIAL_TITLE", "Potential");
        page.set_token_value("PLAYER_DATA2", grid->get_work_buffer().c_str());
    }

    if (other != 0) {
        static const char* const POSITIONS[] = {"PITCHER",     "SHORTSTOP",  "CATCHER",   "LEFTFIELD", "FIRSTBASE",
                                                "CENTERFIELD", "SECONDBASE", "RIGHTFIELD", "THIRDBASE"};
        // Runs parallel to POSITIONS: entry i is the position number for the token with the same
        // index, so SHORTSTOP belongs to 6. Both lists must keep the same order and length.
        static const int32_t CODES[] = {1, 6, 2, 7, 3, 8, 4, 9, 5};
        // Without scouted fielding ratings (no report of the association) a position has no rating either, as
        // every other rating of the block reads "-".
        const FIELDING_RATINGS& fielding = shown.fielding_ratings;
        const bool scouted = fielding.catcher_ability != 0 || fielding.catcher_arm != 0 || fielding.infield_range != 0 ||
                             fielding.infield_error != 0 || fielding.infield_arm != 0 || fielding.turn_doubleplay != 0 ||
                             fielding.outfield_range != 0 || fielding.outfield_error != 0 || fielding.outfield_arm != 0;
        for (int32_t i = 0; i < 9; ++i)
            set_rated(*block, POSITIONS[i], scouted ? player.get_position_rating_current(CODES[i], true) : 0, other);
        set_rated(*block, "RUNNINGSPEED", shown.running_ratings.speed, other);
        set_rated(*block, "STEALINGABILITY", shown.running_ratings.stealing, other);
        set_rated(*block, "BASERUNNINGINSTINCTS", shown.running_ratings.baserunning, other);
        set_rated(*block, "SACRIFICEBUNT", shown.batting_ratings_misc.bunt, other);
        set_rated(*block, "BUNTFORHIT", shown.batting_ratings_misc.bunt_for_hit, other);
        // Velocity, stamina, ground ball share and holding runners are read from the true ratings,
        // unlike the running and bunting values above, which come from the shown ones.
        const PITCHING_RATINGS_MISC& own = player.ratings.true_ratings.pitching_ratings_misc;
        block->set_token_text("VELOCITY", get_velocity_string(own.velocity).c_str());
        set_rated(*block, "STAMINA", own.stamina, other);
        block->set_token_value("SUGGESTEDROLE", suggested_role_text(player.get_starter_grade(player.league_id, false)));
        block->set_token_value("GROUNDBALLPCT", (std::to_string(own.ground_fly) + " %").c_str());
        set_rated(*block, "HOLDRUNNERS", own.hold, other);
        set_rated(*block, "DEFENSE", player.get_position_rating(true, true, 1), other);
    }
    if (potential != 0) block->set_token_value("POTENTIAL_TITLE", "Pot.");
    // The line template is requested only for pitchers, so a batter's block gets no pitch lines.
    if (pitch_line != nullptr) {
        g_report_text = pitch_lines(player, *pitch_line, actual, potential);
        block->set_token_value("PITCHRATINGLINES", g_report_text.c_str());
    }
    page.set_token_value("PLAYER_DATA3", block->get_work_buffer().c_str());
}

}  // namespace player_page
