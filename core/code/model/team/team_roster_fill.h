// The roster the computer general manager would field if it could choose freely from a pool of players:
// the roster template of a league (catchers, regulars, designated hitter, rotation, bullpen and reserves)
// and the ordered fill of that template from the pool. The signing, prospect and cut-down routines each
// run the fill with their own keys and switches.
#pragma once

#include <cstdint>
#include <vector>

class LEAGUE;
class PLAYER;
class TEAM;

// The figure a fill ranks players by (their working values unless named stored).
enum class FILL_KEY : uint8_t {
    OVERALL,
    OFFENSIVE,
    PITCHING,
    PITCHING_VSL,
    PITCHING_TALENT,
    TALENT,
    CAREER,
    STORED_OFFENSIVE_TALENT,
};

// The places of a roster template (index by position 3..9 for the regulars).
struct ROSTER_TEMPLATE {
    int32_t catchers = 2;
    int32_t regulars[10] = {0, 0, 0, 1, 1, 1, 1, 1, 1, 1};
    int32_t designated_hitters = 0;
    int32_t starters = 5;
    int32_t relievers = 0;
    int32_t infield_reserves = 0;
    int32_t outfield_reserves = 0;
};

// The template of a roster of size R: two catchers, seven regulars, the designated hitter when the team's
// sub-league uses him, the league's typical rotation, and a bullpen and bench from the league's use of
// relievers and pitcher stamina. The counting form keeps one more bench place for a normal bullpen.
ROSTER_TEMPLATE make_roster_template(const LEAGUE& league, bool designated_hitter, int32_t roster_size,
                                     bool counting_form);

// What a chosen player was chosen as.
enum class FILL_PLACE : uint8_t { NONE, HELD, STARTER, RELIEVER, REGULAR, DESIGNATED_HITTER, RESERVE, COMPLETION };

struct FILL_OPTIONS {
    int32_t roster_size = 25;
    FILL_KEY first_key = FILL_KEY::OVERALL;  // the order of the pool before anything is chosen
    FILL_KEY pitcher_key = FILL_KEY::PITCHING;
    FILL_KEY regular_key = FILL_KEY::OVERALL;
    FILL_KEY dh_key = FILL_KEY::OFFENSIVE;
    FILL_KEY reserve_key = FILL_KEY::OVERALL;
    // A regular also plays a position where his rating reaches this (strictly above it with rating_above).
    int32_t regular_rating = 26;
    bool rating_above = false;
    bool rating_with_experience = true;
    bool unfilled_starters_to_bullpen = false;
    bool left_hander_rule = false;
    bool first_baseman_rule = false;
    bool completion = false;
    bool foreigner_test = false;
    // A held pitcher who cannot start takes a starter place when his role is starter.
    bool held_starter_by_role = false;
};

// One fill over a pool. The pool is the caller's (PLAYER*, in the caller's order); the held players are
// placed first: each with uses_slot clear is chosen without taking a place. The chosen list holds the
// players in the order they were chosen, with what each was chosen as.
class ROSTER_FILL {
public:
    struct HELD {
        PLAYER* player;
        bool uses_slot;
    };
    struct CHOSEN {
        PLAYER* player;
        FILL_PLACE place;
        int32_t position;  // the regular's position; 0 otherwise
    };

    // The fill on the team's behalf (its league's foreigner limits; the league of ratings for the starters).
    void run(TEAM& team, const LEAGUE& league, ROSTER_TEMPLATE slots, const FILL_OPTIONS& options,
             const std::vector<PLAYER*>& pool, const std::vector<HELD>& held);
    const std::vector<CHOSEN>& chosen() const { return chosen_; }
    bool is_chosen(const PLAYER* player) const;

private:
    struct ENTRY {
        PLAYER* player;
        bool chosen;
    };
    void sort_by(FILL_KEY key);
    bool try_foreigner(const TEAM& team, const LEAGUE& league, const PLAYER& player, bool as_pitcher) const;
    void choose(ENTRY& entry, FILL_PLACE place, int32_t position, const TEAM& team, const LEAGUE& league);

    std::vector<ENTRY> entries_;
    std::vector<CHOSEN> chosen_;
    bool foreigner_test_ = false;
    bool sorted_ = false;
    FILL_KEY sorted_key_ = FILL_KEY::OVERALL;
    int32_t foreign_pitchers_ = 0;
    int32_t foreign_hitters_ = 0;
};

// The player's working value of the key.
int32_t fill_key_value(const PLAYER& player, FILL_KEY key);
