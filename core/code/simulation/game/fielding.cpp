// Fielding the ball: which fielder takes it (shifts, the fielder tables, the league's outfield
// modifiers), how hard it is hit, how hard the chance is, and who retrieves a hit through the infield.
#include <array>
#include <cstddef>
#include <cstdint>

#include "model/league/league.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"
#include "simulation/game/game.h"
#include "simulation/game/hit_locations.h"

namespace {

// Works out who plays a batted ball and how, from its location code, its type and the defensive
// alignment. A shift may name the fielder outright; otherwise the fielder tables, the league's
// modifiers and the location's own zone are tried in turn. The methods pass results through GAME's
// fields, so order matters: the difficulty needs the chosen fielder, and the outfield assignment
// needs the fielder, the difficulty and the sector that fielding may have adjusted. Codes outside
// the location table are given fallback values instead of being looked up.
template <size_t N>
bool listed(int32_t code, const int32_t (&codes)[N]) {
    for (int32_t c : codes) {
        if (c == code) return true;
    }
    return false;
}

// The difficulty of a chance by the fielder and the code (any other code: 4).
struct DIFFICULTY_ROW {
    // A list of five codes has no room for -1 and ends with the array. A shorter one needs the -1,
    // since the unused places are zero and would otherwise count as code 0.
    int32_t codes[4][5];  // codes of difficulty 0..3; -1 ends a list
};

// The row index is the fielder's position number. Row 0 belongs to no fielder; its zeros would
// match code 0, but set_fielding_difficulty lets only positions 1 to 9 through.
constexpr DIFFICULTY_ROW DIFFICULTY[10] = {
    {},
    {{{0, 2, -1}, {1, 3, -1}, {4, 6, -1}, {8, 10, 15, -1}}},
    {{{-1}, {8, 10, -1}, {9, 11, -1}, {4, 5, 6, 7, -1}}},
    {{{12, -1}, {20, -1}, {18, 19, 21, -1}, {13, 16, 17, -1}}},
    {{{22, -1}, {-1}, {13, 27, -1}, {15, 23, 24, 26, -1}}},
    {{{28, -1}, {34, 36, -1}, {29, 31, 32, 35, 37}, {33, -1}}},
    {{{38, -1}, {39, 42, 43, -1}, {29, 40, -1}, {31, 41, -1}}},
    {{{55, -1}, {46, 56, -1}, {45, 48, 51, 52, -1}, {49, 53, -1}}},
    {{{62, 66, -1}, {63, 67, -1}, {45, 46, 58, 61, 65}, {44, 57, 59, 64, 68}}},
    {{{76, -1}, {59, 77, -1}, {58, 69, 72, 73, -1}, {70, 74, -1}}},
};

// The rows above as one level per fielder and code, looked up once per batted ball.
using DIFFICULTY_LEVELS = std::array<std::array<uint8_t, HIT_LOCATION_COUNT>, 10>;

// Evaluated at compile time. The easiest level that lists a code wins, because the search ends
// once found is no longer 4. Fielder 3 with code 19 is missing from levels 0 and 1 and is found in
// level 2.
constexpr DIFFICULTY_LEVELS build_difficulty_levels() {
    DIFFICULTY_LEVELS levels{};
    for (int32_t fielder = 0; fielder < 10; ++fielder) {
        for (int32_t code = 0; code < HIT_LOCATION_COUNT; ++code) {
            int32_t found = 4;
            for (int32_t level = 0; level < 4 && found == 4; ++level) {
                for (int32_t c : DIFFICULTY[fielder].codes[level]) {
                    if (c < 0) break;
                    if (c == code) {
                        found = level;
                        break;
                    }
                }
            }
            levels[static_cast<size_t>(fielder)][static_cast<size_t>(code)] = static_cast<uint8_t>(found);
        }
    }
    return levels;
}

constexpr DIFFICULTY_LEVELS DIFFICULTY_LEVEL = build_difficulty_levels();

// Checks the code only; the caller must pass a fielder from 0 to 9.
int32_t difficulty_of(int32_t fielder, int32_t code) {
    if (code < 0 || code >= HIT_LOCATION_COUNT) return 4;
    return DIFFICULTY_LEVEL[static_cast<size_t>(fielder)][static_cast<size_t>(code)];
}

}  // namespace

// Picks ball_fielder. When a shift settles the matter the method returns at once, so the league's
// modifiers, the catcher's rule and the sector changes below do not apply to that ball.
void GAME::field_batted_ball() {
    ball_fielder = 0;
    covering_fielder = 0;
    relay_fielder = 0;
    if ((infield_alignment == INFIELD_SHIFT_LEFT || infield_alignment == INFIELD_SHIFT_RIGHT) &&
        assign_shift_fielder()) {
        return;
    }
    const bool left = batter_left_side != 0;
    const FIELDER_ENTRY* entry = nullptr;
    // The tables are tried from the most specific situation to the most general. With the infield
    // in and the bases loaded the order is: both together, infield in, bases loaded, normal.
    if (infield_alignment == INFIELD_IN) {
        if (bases_loaded())
            entry = find_fielder_entry(ball_type, left, hit_location, FIELDER_INFIELD_IN_BASES_LOADED);
        if (entry == nullptr) entry = find_fielder_entry(ball_type, left, hit_location, FIELDER_INFIELD_IN);
    }
    if (entry == nullptr && bases_loaded()) {
        entry = find_fielder_entry(ball_type, left, hit_location, FIELDER_BASES_LOADED);
    }
    if (entry == nullptr) entry = find_fielder_entry(ball_type, left, hit_location, FIELDER_NORMAL);
    if (entry != nullptr) {
        // A sole candidate is taken without a random draw; changing that would shift the sequence
        // of draws that follows.
        ball_fielder =
            entry->count == 1 ? entry->shares[0].position : pick_fielder(*entry, random_draw(entry->range));
    }

    // The league's outfield modifiers.
    if (league != nullptr) {
        // Turns a range modifier into a percentage to draw against: 1.2 gives m = 20, and 1.0
        // gives m = 0.
        auto moves = [&](int32_t position) {
            const int32_t d = random_draw_capped(100);
            const int32_t m = round_to_int((league->position_range_modifier[position] - 1.0) * 100);
            return d < m;
        };
        // The draw stands first in each condition, so it is made even if the fielder or the code
        // then rules the move out. A later branch draws only when the earlier ones failed, which
        // makes one to three draws per ball.
        if (moves(GP_LEFT_FIELD) && ball_fielder == GP_CENTER_FIELD && in_closed_range(hit_location, 44, 47)) {
            ball_fielder = GP_LEFT_FIELD;
        } else if (moves(GP_RIGHT_FIELD) && ball_fielder == GP_CENTER_FIELD && in_closed_range(hit_location, 57, 60)) {
            ball_fielder = GP_RIGHT_FIELD;
        } else if (moves(GP_CENTER_FIELD) && ball_fielder != GP_CENTER_FIELD &&
                   (in_closed_range(hit_location, 44, 47) || in_closed_range(hit_location, 57, 60))) {
            ball_fielder = GP_CENTER_FIELD;
        }
    }
    // Overrides whatever the tables and modifiers chose for this location.
    if (hit_location == HIT_LOCATION_2F) ball_fielder = GP_CATCHER;
    // Moves the sector to the side that suits the outfielder: a left fielder's ball in sector 3
    // becomes sector 2, a center fielder's in sector 5 becomes 4. assign_outfielders reads the
    // result, and looks for a second outfielder only in sectors 2 and 4.
    if (ball_fielder == GP_LEFT_FIELD && ball_sector == 3) ball_sector = 2;
    if (ball_fielder == GP_RIGHT_FIELD && ball_sector == 3) ball_sector = 4;
    if (ball_fielder == GP_CENTER_FIELD && ball_sector == 5) ball_sector = 4;
    if (ball_fielder == GP_CENTER_FIELD && ball_sector == 1) ball_sector = 2;
    // Last resort when no table has an entry. If the zone has no fielder either, the error is
    // reported and ball_fielder stays 0.
    if (ball_fielder == 0) {
        ball_fielder = get_zone_fielder();
        if (ball_fielder == 0) report_error("NO BALL PERSON :(");
    }
}

// Sets ball_fielder only when the code is covered by the shift; on false it is untouched and the
// caller goes on to the tables. The same code can change hands with the side: 22 goes to first
// base in a left shift and to second base in a right one.
bool GAME::assign_shift_fielder() {
    const int32_t c = hit_location;
    int32_t fielder = 0;
    if (infield_alignment == INFIELD_SHIFT_LEFT) {
        static constexpr int32_t FIRST[] = {27, 59, 74, 75, 77};
        static constexpr int32_t SECOND[] = {63, 67};
        static constexpr int32_t SHORT[] = {38, 39, 43, 46, 53, 54, 56};
        if (in_closed_range(c, 12, 23) || listed(c, FIRST)) {
            fielder = GP_FIRST_BASE;
        } else if (in_closed_range(c, 24, 26) || in_closed_range(c, 40, 42) || listed(c, SECOND)) {
            fielder = GP_SECOND_BASE;
        } else if (in_closed_range(c, 28, 32) || listed(c, SHORT)) {
            fielder = GP_SHORTSTOP;
        } else if (in_closed_range(c, 33, 37)) {
            fielder = GP_THIRD_BASE;
        }
    } else if (infield_alignment == INFIELD_SHIFT_RIGHT) {
        static constexpr int32_t FIRST[] = {12, 74, 75, 77};
        static constexpr int32_t SECOND[] = {22, 23, 27, 59, 67};
        static constexpr int32_t THIRD[] = {46, 53, 54, 56};
        if (in_closed_range(c, 16, 21) || listed(c, FIRST)) {
            fielder = GP_FIRST_BASE;
        } else if (in_closed_range(c, 13, 15) || listed(c, SECOND)) {
            fielder = GP_SECOND_BASE;
        } else if (in_closed_range(c, 24, 26) || in_closed_range(c, 40, 43) || c == 63) {
            fielder = GP_SHORTSTOP;
        } else if (in_closed_range(c, 28, 39) || listed(c, THIRD)) {
            fielder = GP_THIRD_BASE;
        }
    }
    if (fielder == 0) return false;
    ball_fielder = fielder;
    return true;
}

int32_t GAME::get_zone_fielder() const {
    if (hit_location < 0 || hit_location >= HIT_LOCATION_COUNT) return 0;
    return HIT_LOCATIONS[hit_location].fielder;
}

// Reads the type, the depth and, for a ground ball, the infield depth and the outcome of the plate
// appearance, so these must be set beforehand.
void GAME::set_ball_speed() {
    ball_speed = BALL_MEDIUM;
    switch (ball_type) {
        case BALL_FLY:
            ball_speed = BALL_MEDIUM;
            break;
        case BALL_POPUP:
            ball_speed = ball_depth >= 3 ? BALL_MEDIUM : BALL_SOFT;
            break;
        case BALL_LINE_DRIVE:
            // The draw comes before the depth test and is therefore made for deep line drives too,
            // although those are hard in either case.
            ball_speed = random_draw(3) == 1 && ball_depth < 3 ? BALL_MEDIUM : BALL_HARD;
            break;
        case BALL_GROUND: {
            // For ground balls the location outranks the outcome: first its soft flag, then
            // infield depths 4 and 3. Only at other depths does the kind of hit matter.
            if (hit_location >= 0 && hit_location < HIT_LOCATION_COUNT && HIT_LOCATIONS[hit_location].soft) {
                ball_speed = BALL_SOFT;
            } else if (infield_depth == 4) {
                ball_speed = BALL_HARD;
            } else if (infield_depth == 3) {
                ball_speed = random_coin_flip() ? BALL_HARD : BALL_MEDIUM;
            } else if (pa_outcome == PA_SINGLE) {
                ball_speed =
                    fielding_difficulty < 3 ? BALL_HARD : (random_draw(3) == 1 ? BALL_MEDIUM : BALL_HARD);
            } else if (pa_outcome == PA_DOUBLE || pa_outcome == PA_TRIPLE) {
                ball_speed = BALL_HARD;
            } else {
                ball_speed = random_draw(3) == 1 ? BALL_HARD : BALL_MEDIUM;
            }
            break;
        }
        default:
            break;
    }
}

// The shift rules come first and answer on their own, so a popup in their code ranges takes their
// value as well.
void GAME::set_fielding_difficulty() {
    const int32_t p = ball_fielder;
    const int32_t c = hit_location;
    const bool not_fly = ball_type != BALL_FLY;
    // On the first-base side a left shift makes the chance hardest (4) and a right shift easiest
    // (0). The block after this one is its mirror image for second base through shortstop.
    if (p == GP_FIRST_BASE && not_fly && in_closed_range(c, 12, 27)) {
        if (infield_alignment == INFIELD_SHIFT_LEFT) {
            fielding_difficulty = 4;
            return;
        }
        if (infield_alignment == INFIELD_SHIFT_RIGHT) {
            fielding_difficulty = 0;
            return;
        }
    }
    if (p >= GP_SECOND_BASE && p <= GP_SHORTSTOP && not_fly && in_closed_range(c, 28, 43)) {
        if (infield_alignment == INFIELD_SHIFT_LEFT) {
            fielding_difficulty = 0;
            return;
        }
        if (infield_alignment == INFIELD_SHIFT_RIGHT) {
            fielding_difficulty = 4;
            return;
        }
    }
    if (ball_type == BALL_POPUP) {
        fielding_difficulty = 0;
        return;
    }
    // Without a valid fielder the earlier difficulty is kept.
    if (p < 1 || p > 9) return;
    fielding_difficulty = difficulty_of(p, c);
    // A line drive is one step harder, up to 4: fielder 5 with code 34 has level 1, so a line
    // drive there gets 2.
    if (ball_type == BALL_LINE_DRIVE && fielding_difficulty < 4) ++fielding_difficulty;
}

// Names the outfielder who gets the ball and, for a hit through the infield, the infielder it
// passed. Both are cleared first so that nothing remains from an earlier ball.
void GAME::assign_outfielders() {
    retrieving_outfielder = 0;
    passed_infielder = 0;
    if (ball_fielder >= GP_LEFT_FIELD) retrieving_outfielder = ball_fielder;
    // The comparison depends on the order of the outcome values: only those numbered after
    // PA_FLY_OUT count as a ball that got through.
    if (pa_outcome > PA_FLY_OUT && !infield_hit && hit_location >= 0 && hit_location <= LAST_INFIELD_CODE) {
        passed_infielder = ball_fielder;
        switch (ball_sector) {
            case 0:
            case 1:
                retrieving_outfielder = GP_LEFT_FIELD;
                break;
            case 2:
                // In the gaps the center fielder takes two of the three possible draws, the corner
                // outfielder one.
                retrieving_outfielder = random_draw(3) == 1 ? GP_LEFT_FIELD : GP_CENTER_FIELD;
                break;
            case 3:
                retrieving_outfielder = GP_CENTER_FIELD;
                break;
            case 4:
                retrieving_outfielder = random_draw(3) == 1 ? GP_RIGHT_FIELD : GP_CENTER_FIELD;
                break;
            default:
                retrieving_outfielder = GP_RIGHT_FIELD;
                break;
        }
    }
    // Here -1 stands for nobody, while the two fields above use 0.
    converging_fielder = -1;
    // The draw is made only for a fly with difficulty above 1. The second man is then the other
    // outfielder bordering the gap, so a ball to center in sector 2 also brings the left fielder.
    if (ball_type == BALL_FLY && fielding_difficulty > 1 && random_draw(3) == 1) {
        if (ball_sector == 2 && ball_fielder == GP_CENTER_FIELD) converging_fielder = GP_LEFT_FIELD;
        if (ball_sector == 2 && ball_fielder == GP_LEFT_FIELD) converging_fielder = GP_CENTER_FIELD;
        if (ball_sector == 4 && ball_fielder == GP_CENTER_FIELD) converging_fielder = GP_RIGHT_FIELD;
        if (ball_sector == 4 && ball_fielder == GP_RIGHT_FIELD) converging_fielder = GP_CENTER_FIELD;
    }
}

// Copies both values from the location table. An unknown code gets depth 2, which set_ball_speed
// treats as an ordinary grounder judged by its outcome.
void GAME::set_infield_lane_and_depth() {
    if (hit_location < 0 || hit_location >= HIT_LOCATION_COUNT) {
        infield_lane = 0;
        infield_depth = 2;
        return;
    }
    infield_lane = HIT_LOCATIONS[hit_location].lane;
    infield_depth = HIT_LOCATIONS[hit_location].infield_depth;
}

bool GAME::is_foul_ground_play() const {
    return hit_location >= 0 && hit_location < HIT_LOCATION_COUNT && HIT_LOCATIONS[hit_location].foul;
}

bool GAME::is_fielder_playing_in(int32_t position) const {
    switch (position) {
        case GP_FIRST_BASE:
            return infield_alignment == INFIELD_IN || infield_alignment == INFIELD_CORNERS_IN ||
                   infield_alignment == INFIELD_FIRST_IN;
        case GP_THIRD_BASE:
            return infield_alignment == INFIELD_IN || infield_alignment == INFIELD_CORNERS_IN ||
                   infield_alignment == INFIELD_THIRD_IN;
        case GP_SECOND_BASE:
        case GP_SHORTSTOP:
            return infield_alignment == INFIELD_IN;
        case GP_RIGHT_FIELD:
            return outfield_alignment == OUTFIELD_IN;
        default:
            return false;
    }
}
