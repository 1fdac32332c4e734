// The ideal roster: the roster a team would field if it could choose freely from a pool of players.
//
// The computer general manager's routines share one fill: the template says how many players of each
// kind a roster holds under the league's pitching settings, and the fill picks, from the candidates
// ranked by their working values, starters, relievers, a regular at each position, the designated
// hitter, reserves and (when asked) anyone to complete the roster. Each routine runs the fill with its
// own variant (sort keys, thresholds, switches).
#pragma once

#include <cstdint>
#include <vector>

class LEAGUE;
class PLAYER;
class PTRARRAY;
class TEAM;

// The field of working_values a pass ranks by (highest first, ties by the higher player id).
enum class ROSTER_KEY : uint8_t {
    OVERALL,
    OFFENSIVE,
    PITCHING,
    PITCHING_VERSUS_LEFT,
    PITCHING_TALENT,
    TALENT,
    CAREER,
    STORED_OFFENSIVE_TALENT,  // the stored value block, not working_values
};

// How the extra bench places are counted: the usual way (none from "Often" relievers up), or the
// organisation's way (none only at "Very Often", else starting from 2 - use of relievers).
enum class BENCH_COUNTING : uint8_t { USUAL, ORGANISATION };

struct ROSTER_TEMPLATE {
    int32_t catcher_slots = 0;
    int32_t position_slots[10] = {};  // 3..9 used
    int32_t dh_slots = 0;
    int32_t starter_slots = 0;
    int32_t reliever_slots = 0;
    int32_t infield_bench_slots = 0;
    int32_t outfield_bench_slots = 0;
    // Places filled of each.
    int32_t catchers = 0;
    int32_t positions[10] = {};
    int32_t dhs = 0;
    int32_t starters = 0;
    int32_t relievers = 0;
    int32_t infield_bench = 0;
    int32_t outfield_bench = 0;

    // Slots at a fielding position 2..9 (catchers at 2), and the filled count.
    int32_t& slots_at(int32_t position) { return position == 2 ? catcher_slots : position_slots[position]; }
    int32_t& filled_at(int32_t position) { return position == 2 ? catchers : positions[position]; }
    // Every place of the template.
    int32_t total_slots() const;
};

// The places of a roster of size roster_size in the league, with or without the designated hitter.
// The starter slots are the league's typical rotation size (outside 1..6: 5).
ROSTER_TEMPLATE make_roster_template(const LEAGUE& league, bool designated_hitter, int32_t roster_size,
                                     BENCH_COUNTING counting);

// One routine's way of filling the template.
struct ROSTER_FILL_VARIANT {
    int32_t roster_size = 25;
    BENCH_COUNTING counting = BENCH_COUNTING::USUAL;
    int32_t starter_slot_change = 0;   // added to the template's starter slots
    int32_t reliever_slot_change = 0;  // added to its reliever slots
    ROSTER_KEY pitcher_key = ROSTER_KEY::PITCHING;
    ROSTER_KEY regulars_key = ROSTER_KEY::OVERALL;
    int32_t regular_rating_minimum = 26;  // a rating at the position reaching this qualifies
    bool regulars_rating_with_experience = true;
    ROSTER_KEY dh_key = ROSTER_KEY::OFFENSIVE;
    ROSTER_KEY reserves_key = ROSTER_KEY::OVERALL;
    bool unfilled_starters_to_relievers = true;
    bool left_hander_rule = true;
    bool first_baseman_rule = true;
    bool completion = true;
    bool foreigner_test = true;
    // Held players: a pitcher of starter role counts as able to start; a held player without a
    // place is still taken when he must be active.
    bool held_starter_role_starts = false;
    bool held_must_be_active_taken = false;
    // Whether a held player uses up the place he is given (null: every one does); one who does not is
    // chosen all the same, while a place of his kind is free.
    bool (*held_takes_place)(const PLAYER& player, const LEAGUE& league) = nullptr;
    // Whether the candidates are left in the order of the last pass's key (the reserves key), for a caller
    // that goes on through them; one that does not saves the whole order's making.
    bool leave_candidates_in_order = true;
};

// How a player came to be chosen.
enum class ROSTER_PICK_STAGE : uint8_t { HELD, STARTER, RELIEVER, REGULAR, DESIGNATED_HITTER, RESERVE, COMPLETION };

struct ROSTER_PICK {
    PLAYER* player = nullptr;
    ROSTER_PICK_STAGE stage = ROSTER_PICK_STAGE::HELD;
    int32_t position = 0;  // the regular's position, else ai_position
};

struct IDEAL_ROSTER {
    ROSTER_TEMPLATE places;
    std::vector<ROSTER_PICK> picks;  // in the order chosen
    int32_t foreign_pitchers = 0;
    int32_t foreign_hitters = 0;

    bool holds(const PLAYER* player) const;
    int32_t size() const { return static_cast<int32_t>(picks.size()); }
};

// The league's typical rotation size (outside 1..6: 5).
int32_t typical_rotation_size(const LEAGUE& league);

// Fills the ideal roster of team in league from candidates (sorted here, as the passes need, and left in
// the reserves key's order unless the variant says otherwise; every candidate's ai_position set by the caller) with the variant; held players (may be null) are placed
// first. Pitchers are players at position 1; the starter grade and position ratings are the team's
// league's.
void select_ideal_roster(const TEAM& team, const LEAGUE& league, PTRARRAY& candidates, const PTRARRAY* held,
                         const ROSTER_FILL_VARIANT& variant, IDEAL_ROSTER& result);
// The same over a template the caller made (another league's settings, places taken off); the
// variant's slot changes are not applied, and no count of places goes below 0.
void select_ideal_roster(const TEAM& team, const LEAGUE& league, const ROSTER_TEMPLATE& places,
                         PTRARRAY& candidates, const PTRARRAY* held, const ROSTER_FILL_VARIANT& variant,
                         IDEAL_ROSTER& result);

// Sorts the players as a stable sort by the key's working-value comparator (the key's stored value for
// the stored keys) leaves them: the higher value first, equal values by the higher id, then as listed.
// Each player's value is read once, not at every comparison (the organisation's lists and the market
// are sorted many times a day).
void sort_by_roster_key(PTRARRAY& players, ROSTER_KEY key);
void sort_by_roster_key(std::vector<PLAYER*>& players, ROSTER_KEY key);
