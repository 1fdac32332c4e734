// Player development: the context of one player's weekly step (his team, league, coaching, season state,
// playing-time focus and four career parameters), the growth, prime and aging steps, talent drift, talent
// raises and drops, and the driver that develops a seventh of all players each day.
//
// set_player_development_context fills a PLAYER_DEVELOPMENT_CONTEXT for one
// player; every step reads it. A step allocates nothing, opens no file and
// looks nothing up by name: the lookups happen once, when the context is
// filled. Every draw comes from the game's source in the order the steps
// give, so a seeded run repeats exactly.
#pragma once

#include <cstdint>

class DATABASE;
class LEAGUE;
class PERSON;
class PLAYER;
class TEAM;
class WORLD;

struct PLAYER_DEVELOPMENT_CONTEXT;
// The world's development speed of the kind (a WORLD member); 1 without a world.
double world_speed(const PLAYER_DEVELOPMENT_CONTEXT& context, double WORLD::*speed);

struct PLAYER_DEVELOPMENT_CONTEXT {
    DATABASE* database = nullptr;
    const WORLD* world = nullptr;
    PLAYER* player = nullptr;  // null for a person who is no player
    PERSON* person = nullptr;  // set instead of player for coaches and managers
    TEAM* team = nullptr;
    TEAM* parent_team = nullptr;
    LEAGUE* league = nullptr;      // of the organisation; for a player without team his draft league's
    LEAGUE* top_league = nullptr;  // the league's parent league, or the league itself
    int32_t coaching = 0;
    int32_t fielding_coaching = 0;
    int32_t doctor = 0;
    int32_t performance = 0;  // above 0 a good season, below 0 a poor one
    bool in_season = false;
    bool amateur = false;
    bool pitching_focus = false;
    bool batting_focus = false;
    int32_t growth_end_age = 0;    // the last age at which he grows
    int32_t development_rate = 0;  // 1..15, higher grows faster
    int32_t decline_age = 0;       // the first age at which he ages (28..43)
    int32_t aging_rate = 0;        // 1..10, higher declines faster
    int32_t season_year = 0;
};

// Fills the context for the person of the database (clearing it first) and
// prunes a player's fielding experience at positions he no longer plays.
void set_player_development_context(DATABASE& database, PERSON& person, PLAYER_DEVELOPMENT_CONTEXT& context);

// The career parameters from the personal numbers, personality and coaching
// (the decline age draws one coin).
int32_t compute_growth_end_age(int32_t a, int32_t b, int32_t work_ethic, int32_t intelligence,
                               int32_t coaching);
int32_t compute_development_rate(int32_t a, int32_t b, int32_t work_ethic, int32_t intelligence,
                                 int32_t coaching);
int32_t compute_decline_age(int32_t c, int32_t d, int32_t position);
int32_t compute_aging_rate(int32_t a, int32_t d, int32_t speed, int32_t intelligence, int32_t work_ethic,
                           int32_t coaching);
// Speed ages from a few years before the decline age (earlier without work ethic).
bool is_speed_aging_due(const PLAYER_DEVELOPMENT_CONTEXT& context);

// --- The steps -------------------------------------------------------------------------------
// Growth toward the talent targets; boost (a fresh talent raise) also grows
// on a coin where the draw fails.
void develop_batting_growth(const PLAYER_DEVELOPMENT_CONTEXT& context, bool boost);
void develop_pitching_growth(const PLAYER_DEVELOPMENT_CONTEXT& context, bool boost);
// The prime years: ratings wander around the talent.
void fluctuate_batting_prime(const PLAYER_DEVELOPMENT_CONTEXT& context);
void fluctuate_pitching_prime(const PLAYER_DEVELOPMENT_CONTEXT& context);
// Aging from the decline age on; running aging (the injury code calls it
// with boost, several times in a row).
void age_batting(const PLAYER_DEVELOPMENT_CONTEXT& context);
void age_pitching(const PLAYER_DEVELOPMENT_CONTEXT& context);
void age_running(const PLAYER_DEVELOPMENT_CONTEXT& context, bool boost);
// The talent follows its target; pending stamina and velocity come back;
// minor ratings wander.
void drift_talent_and_minor_ratings(const PLAYER_DEVELOPMENT_CONTEXT& context);
// The weekly roll for a talent change, and the changes themselves.
void roll_talent_change(const PLAYER_DEVELOPMENT_CONTEXT& context);
void raise_talent(const PLAYER_DEVELOPMENT_CONTEXT& context, bool big);
void lower_talent(const PLAYER_DEVELOPMENT_CONTEXT& context, bool big, bool injury);
// A pitch type the pitcher does not throw (index 0..10 of the pitch array,
// never the knuckleball), or -1.
int32_t pick_new_pitch_slot(const PLAYER& player);

// The single operations that injuries, suspensions and storylines apply,
// each with a freshly filled context: a talent drop (injury spares the eye)
// or raise, and one step of running decline (boost: at least half the time).
void apply_talent_drop(DATABASE& database, PLAYER& player, bool big, bool injury);
void apply_talent_raise(DATABASE& database, PLAYER& player, bool big);
void apply_running_decline(DATABASE& database, PLAYER& player, bool boost);

// One weekly step of the context's player: growth, prime or aging by age,
// running aging when due, drift, the personal numbers A and B now and then,
// the talent-change roll.
void develop_player(const PLAYER_DEVELOPMENT_CONTEXT& context);

// The list positions the weekday (1 Sunday .. 7 Saturday) covers in a list of n players: (n / 7) x
// (weekday - 1) up to (n / 7) x weekday - 1, on Saturday up to n - 1. The day driver develops them, one
// step each, unless the world's "Disable Player Development" is set.
void get_development_day_range(int32_t n, int32_t weekday, int32_t& first, int32_t& last);
