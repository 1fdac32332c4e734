// The scouted-rating fill: what an evaluation needs of players, scouts, teams, leagues and the world, and the
// steps of the error.
//
// The error of a report is deterministic: it comes from the scout's and the
// player's fixed personal numbers, so the same scout sees the same picture of
// an unchanged player, a little sharper with every look. Its size depends on
// the scout's rating for the kind of player, on his team's scouting money
// against the league's average, on the player's experience and on the
// world's scouting accuracy. SCOUTING_REPORT::evaluate runs it.
#pragma once

#include <cstdint>

#include "model/scouting/scouting_ratings.h"
#include "zirk/calendar_date.h"

// Which of the scout's ratings and of the team's budget shares apply.
enum SCOUTING_TARGET : uint8_t {
    SCOUTING_TARGET_AMATEUR = 0,
    SCOUTING_TARGET_MAJOR = 1,
    SCOUTING_TARGET_MINOR = 2,
    SCOUTING_TARGET_INTERNATIONAL = 3,
    SCOUTING_TARGET_COUNT = 4,
};

// The world's scouting options and its current date and time.
struct SCOUTING_OPTIONS {
    uint8_t complete_scouting_system = 1;  // "Use Complete Scouting System"
    int16_t scouting_accuracy = 0;         // -2 "Very Low" .. 2 "Very High"
    uint8_t overall_rating_from_ai_evaluation = 0;
    uint8_t overall_rating_from_all_players = 0;
    CALENDAR_DATE current_date;
};

// The scouted player as the evaluation sees him.
struct SCOUTING_PLAYER_FACTS {
    SCOUTED_RATINGS true_ratings;
    int32_t age = 0;
    int16_t experience = 0;  // professional years
    uint8_t position = 0;    // 1 pitcher, 2..9 fielders, 10 DH
    uint8_t role = 0;        // 11 SP, 12 MR, 13 CL
    uint8_t throws = 1;      // 1 right, 2 left
    uint8_t hidden = 0;      // unsigned international player
    uint8_t free_agent = 0;
    uint8_t on_team = 0;               // he is on a team
    uint8_t team_has_parent = 0;       // that team is an affiliate
    uint8_t has_played_top_level = 0;  // a season line at level 1 or 7
    CALENDAR_DATE birth_date;
    int32_t personal_random_1 = 0;  // 1..10,000,000
    int32_t personal_random_2 = 0;
    double stuff_split = 1.0;  // stuff vs right-handed = stuff vs left-handed x this
    int32_t league_id = 0;
    int32_t last_league_id = 0;
    int32_t draft_league_id = 0;
};

// The scout, with the scouting money of his team and its league.
struct SCOUTING_SCOUT_FACTS {
    int32_t team_id = 0;
    int32_t league_id = 0;
    // By SCOUTING_TARGET: scout_amateur, scout_major, scout_minor, scout_international.
    int16_t ratings[SCOUTING_TARGET_COUNT] = {};
    uint8_t scout_amateur_preference = 2;  // 0 highly favour ability .. 4 highly favour tools
    int32_t personal_random_1 = 0;         // 1..65535
    int32_t personal_random_2 = 0;
    uint8_t rules_financials = 0;  // of the team's league
    int32_t scouting_budget = 0;   // the team's
    // By SCOUTING_TARGET: the budget's shares in percent (scouting_amateur ...).
    int16_t budget_shares[SCOUTING_TARGET_COUNT] = {};
    int32_t league_average_scouting_budget = 0;
};

// The values the player's value computation gives for the displayed ratings.
struct SCOUTING_VALUES {
    int32_t overall_value = 0;
    int32_t ratings_value = 0;  // pure-ratings value
    int32_t talent_value = 0;
    int32_t pitching_value = 0;
    int32_t pitching_ratings_value = 0;  // the pitchers' pure-ratings value
    int32_t pitching_value_talent = 0;
};

// What the evaluation asks of the records around it. The database, the
// player, coach, team and league records answer it once they exist.
class SCOUTING_SERVICES {
public:
    virtual ~SCOUTING_SERVICES() = default;
    virtual SCOUTING_OPTIONS get_options() = 0;
    // The player (a retired one read in first); false when there is none.
    virtual bool find_player(int32_t player_id, SCOUTING_PLAYER_FACTS& player) = 0;
    // The coach; false when there is none.
    virtual bool find_scout(int32_t coach_id, SCOUTING_SCOUT_FACTS& scout) = 0;
    // One quick look less for the coach (his quick_left goes down, past 0 too).
    virtual void use_quick_look(int32_t coach_id) = 0;
    // The player's stuff from twelve pitch ratings and his velocity.
    virtual int32_t compute_stuff(int32_t player_id, const uint8_t (&pitches)[SCOUTED_PITCH_COUNT]) = 0;
    // Writes the ratings into the player's displayed block (ground_fly and
    // hold from his true block).
    virtual void show_scouted_ratings(int32_t player_id, const SCOUTED_RATINGS& ratings) = 0;
    // The player's values computed from his displayed ratings into a scratch block.
    virtual SCOUTING_VALUES compute_values(int32_t player_id) = 0;
    // The pitcher's starter grade 0..4 without a league.
    virtual int32_t get_starter_grade(int32_t player_id, bool use_potential) = 0;
    // The top league's id; 0 when the world has none.
    virtual int32_t get_top_league_id() = 0;
    // The class and step of a value among the league's players of that code,
    // against the overall values (by_overall_value) or the pure-ratings
    // values; false when there is no such league. Ranks through the league's
    // value ranking (model/league/value_ranking.h).
    virtual bool rank_in_league(int32_t league_id, int32_t value, int32_t code, bool by_overall_value,
                                int32_t& value_class, int32_t& step);
};

// spread := max(1, round((1 - 0.45 x accuracy) x spread)).
int32_t scale_by_scouting_accuracy(int32_t spread, int16_t accuracy);

// The kind of player a scout looks at: amateur (no experience, not hidden),
// major league (on a parent team, or a free agent who played at the top
// level), minor league (on an affiliate), else international.
SCOUTING_TARGET get_scouting_target(const SCOUTING_PLAYER_FACTS& player);

// The budget factor B of the scout's team for that kind of target, from its
// share of the scouting budget against the league's average; the scout's
// rating (0 for major-league targets) when the league has no financial rules.
int32_t get_scouting_budget_factor(const SCOUTING_SCOUT_FACTS& scout, SCOUTING_TARGET target);

// The scouting ability C = round((2.5 B + 1.5 R) / 4), at most 200, 0 when
// not positive.
int32_t get_scouting_ability(int32_t budget_factor, int32_t rating);

// The spread S of a multiplicative rating group from its base, the ability C
// and the player's experience, after the floor and the accuracy scaling.
int32_t get_group_spread(int32_t base, int32_t zero_ability_term, int32_t ability, int32_t experience,
                         int16_t accuracy);

// The factor F of a group: 1 - S / 400 + (seed % S) / 200 + bias, moved 0.005
// per look toward 1 (away from it for a negative count), then mirrored so
// that odd scouts underrate and even ones overrate. A spread below 1 counts as 1.
double get_group_factor(int32_t seed, int32_t spread, double bias, int32_t times_scouted, bool odd);

// A 20..80 grade from a league ranking: round((10 class + step / 2) x 0.85) + 20.
int32_t get_scouting_grade(int32_t value_class, int32_t step);
