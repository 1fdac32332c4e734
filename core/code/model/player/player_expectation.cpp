// PLAYER: the role a player expects to hold.
#include <algorithm>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_morale_codes.h"
#include "model/world/record_lookups.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"


// Derives expectation from overall_value, service years and the position levels of the current
// league, or of the last one when he has none; without either it is EXPECTATION_NONE. In a league
// with a parent, the only question is whether he merits a place in that parent. Otherwise pitchers
// and position players go through separate tests in which the first match wins, so their order
// matters.
void PLAYER::update_expectation() {
    const LEAGUE* league = lookups().league(league_id);
    if (league == nullptr) league = lookups().league(last_league_id);
    if (league == nullptr) {
        expectation = EXPECTATION_NONE;
        return;
    }
    const LEAGUE* parent =
        league->parent_league_id > 0 ? lookups().league(league->parent_league_id) : nullptr;
    const int32_t value = values.overall_value;
    const int32_t years = mlb_service_years;

    if (parent != nullptr && parent != league) {
        const int32_t base = parent->position_level(0, get_position_or_role());
        // With a base of 100 he needs a value above 80, or above 65 after more than three years; a
        // sixth year suffices at any value.
        if (value > round_to_int(0.8 * base) || (years > 3 && value > round_to_int(0.65 * base)) || years > 5)
            expectation = EXPECTATION_MAJOR_LEAGUE_PLACE;
        else
            expectation = EXPECTATION_NONE;
        return;
    }

    // Service lifts the multiplier from 0.9 to a cap of 1.1 at ten years, so a value of 60 counts
    // as 54 for a newcomer and 66 for a veteran.
    const double m = std::min(1.1, 0.9 + 0.02 * years);
    const int32_t v = round_to_int(value * m);
    if (position == POSITION_PITCHER) {
        if (get_starter_grade(league->league_id, false) >= 3 &&
            ratings.true_ratings.pitching_ratings_misc.stamina > 80 &&
            v > round_to_int(0.85 * league->position_level(0, PITCHER_ROLE_STARTER)))
            expectation = EXPECTATION_STARTING_ROTATION;
        else if (v > league->position_level(0, PITCHER_ROLE_CLOSER) && was_recent_closer())
            expectation = EXPECTATION_CLOSER;
        else
            expectation = EXPECTATION_BULLPEN;
        return;
    }
    const int32_t base = league->position_level(0, position);
    const RUNNING_RATINGS& running = ratings.true_ratings.running_ratings;
    if (v > round_to_int(1.25 * base))
        expectation = EXPECTATION_MIDDLE_OF_LINEUP;
    else if (v > base && running.speed > 130 && running.stealing > 130)
        expectation = EXPECTATION_TOP_OF_LINEUP;
    else if (v > round_to_int(0.9 * league->position_level(0, get_position_or_role())))
        expectation = EXPECTATION_STARTING_LINEUP;
    else
        expectation = EXPECTATION_BENCH;
}
