// A player's 20..80 scouting grade of current ability or potential against the players of his position in a
// league.
#include <algorithm>
#include <cstdint>

#include "model/league/league.h"
#include "model/league/value_ranking.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/scouting/scouting_evaluation.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"

namespace {

// From this age a potential never reads above the current ability.
constexpr int32_t NO_PROJECTION_AGE = 30;
// A potential this little below the current grade reads as equal to it.
constexpr int32_t POTENTIAL_SHORTFALL_SHOWN_EQUAL = 5;

// Both the current and the potential grade pass through this conversion, so they are on the same
// scale and can be compared.
int32_t grade_of(const VALUE_RANK& rank) { return get_scouting_grade(rank.value_class, rank.step); }

}  // namespace

void PLAYER::get_scouting_grades(int32_t league_id, int32_t& current_grade, int32_t* potential_grade) {
    // Both results are zeroed before the first return, so a caller reads 0 when no league is
    // found.
    current_grade = 0;
    if (potential_grade != nullptr) *potential_grade = 0;
    const WORLD* world = lookups().world();
    const LEAGUE* league = league_id != 0 ? lookups().league(league_id) : player_services().get_top_league();
    if (league == nullptr) return;
    // A league with a parent is replaced by that parent, so the player is graded against the
    // parent's players. The lookup can fail, hence the second null check.
    if (league->parent_league_id > 0) league = lookups().league(league->parent_league_id);
    if (league == nullptr) return;

    const bool complete_scouting = world != nullptr && world->scouting_system_enabled != 0;
    const bool by_evaluation = world != nullptr && world->overall_based_on_ai_evaluation != 0;
    const bool across_positions = world != nullptr && world->overall_based_on_all_players != 0;
    PLAYER_VALUES scratch;
    // The grades below are built from this local record and not from the values stored with the
    // player.
    compute_values(nullptr, &scratch, complete_scouting, false);

    int32_t current = by_evaluation ? scratch.overall_value : scratch.ratings_value;
    int32_t potential = scratch.talent_value;
    const bool pitcher = position == POSITION_PITCHER;
    int32_t code = pitcher ? role : position;
    // A sufficient starter grade overrides the assigned role, so a reliever able to start is
    // ranked among the starters.
    if (pitcher && get_starter_grade(0, false) >= STARTER_GRADE_TO_START) code = PITCHER_ROLE_STARTER;
    // Across positions, pitchers form a single group with their own pitching values, and all other
    // players are ranked under the designated hitter code.
    if (across_positions) {
        if (pitcher) {
            code = POSITION_PITCHER;
            current = by_evaluation ? scratch.pitching_value : scratch.pitching_ratings_value;
            potential = scratch.pitching_value_talent;
        } else {
            code = POSITION_DESIGNATED_HITTER;
        }
    }

    const int32_t id = league->league_id;
    current_grade =
        grade_of(by_evaluation ? rank_value_in_league_position(id, current, code)
                               : rank_ratings_value_in_league_position(id, current, code));
    if (potential_grade == nullptr) return;

    if (pitcher && !across_positions) {
        // The potential gets its own role check. A pitcher ranked as a starter above who misses
        // the mark here is compared with relievers, while a closer keeps his code.
        if (get_starter_grade(0, true) >= STARTER_GRADE_TO_START) {
            code = PITCHER_ROLE_STARTER;
        } else if (code == PITCHER_ROLE_STARTER) {
            code = PITCHER_ROLE_RELIEVER;
        }
    }
    int32_t& grade = *potential_grade;
    grade = grade_of(rank_ratings_value_in_league_position(id, potential, code));
    // At 30, a current grade of 50 with a potential of 60 reads 50.
    if (age >= NO_PROJECTION_AGE) grade = std::min(grade, current_grade);
    // With evaluation on, a current 55 lifts a potential of 50 to 55 but leaves one of 45 alone.
    // With it off, any shortfall is lifted to the current grade.
    if (grade < current_grade && (current_grade - grade <= POTENTIAL_SHORTFALL_SHOWN_EQUAL || !by_evaluation))
        grade = current_grade;
}

int32_t PLAYER::get_scouting_grade(int32_t league_id, bool current_only) {
    int32_t current = 0;
    int32_t potential = 0;
    // Passing a null pointer for the current grade alone ends the calculation before the potential
    // is ranked.
    get_scouting_grades(league_id, current, current_only ? nullptr : &potential);
    return current_only ? current : potential;
}

int32_t PLAYER::get_current_scouting_grade(int32_t league_id) { return get_scouting_grade(league_id, true); }
