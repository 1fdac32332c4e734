// The random player generator: one new, complete player of a creation mode for a league or a nation, and the
// generation steps that other parts of the game also call on their own.
//
// create_random_player is the one way the world gets new players: position
// and role, birth date and age, rating inputs, uniform number, personal
// numbers, two-way decision, hands, every rating block, workload, splits,
// prospect age scaling, body, injury proneness, personality, experience and
// service time, values, draft bookkeeping, names and origin, and for a
// draft prospect a school and last season's amateur line. The player is
// returned unattached: the caller adds him to the database and to a team
// or pool.
//
// Every draw comes from the game's 15-bit source through mytools/random_draws.h
// in a fixed order, so a seeded run repeats exactly. The state the steps of
// one call share (two-way flag and second position, utility flag, talent
// band, nick-name flag) lives in one GENERATOR_STATE that the call owns; a
// step called on its own runs with a fresh state (the normal band).
#pragma once

#include <cstdint>
#include <memory>

#include "model/player/rating_sets.h"

class DATABASE;
class LEAGUE;
class NATION;
class PERSON;
class PLAYER;

// What a new player is made as.
enum CREATION_MODE : int32_t {
    CREATION_DRAFT_PROSPECT = 0,         // a high-school or college amateur
    CREATION_FREE_AGENT = 1,             // early in his career, without a team
    CREATION_PROFESSIONAL = 2,           // any career stage, for an organisation
    CREATION_INTERNATIONAL_AMATEUR = 3,  // of a nation, no league
};

// Talent bands of the rating generators (one at a time; none = normal).
enum TALENT_BAND : uint8_t {
    TALENT_BAND_NORMAL = 0,
    TALENT_BAND_TOP = 1,  // pitchers only
    TALENT_BAND_STAR = 2,
    TALENT_BAND_GOOD = 3,
    TALENT_BAND_LOW = 4,
    TALENT_BAND_SPEED = 5,  // position players only
};

// The state the steps of one create_random_player call share.
struct GENERATOR_STATE {
    uint8_t two_way = 0;
    int32_t second_position = 0;  // the field position of a two-way pitcher; his own for a fielder
    uint8_t utility = 0;
    TALENT_BAND band = TALENT_BAND_NORMAL;
    // The band the batting draw gave: the batting line's, also of a two-way player, whose pitching draw then
    // gives `band`.
    TALENT_BAND batting_band = TALENT_BAND_NORMAL;
    uint8_t nick_name = 0;  // the most gifted get a nick name

    // Top, star or good.
    bool in_high_band() const {
        return band == TALENT_BAND_TOP || band == TALENT_BAND_STAR || band == TALENT_BAND_GOOD;
    }
    bool is_low() const { return band == TALENT_BAND_LOW; }
};

// The creation modifiers of the reference league (1.0 neutral).
struct CREATION_MODIFIERS {
    double contact = 1.0;
    double gap = 1.0;
    double power = 1.0;
    double eye = 1.0;
    double strikeouts = 1.0;
    double stuff = 1.0;
    double movement = 1.0;
    double control = 1.0;
    double speed = 1.0;
    double fielding = 1.0;
    double stamina = 1.0;
};

// The factors that carry a line from one level to another (1.0 the major leagues).
struct EQUIVALENCIES {
    double avg = 1.0;
    double hr = 1.0;
    double eb = 1.0;
    double bb = 1.0;
    double k = 1.0;
    double hp = 1.0;
};

// What the rating steps measure a new player against.
struct RATING_INPUTS {
    LEAGUE* reference_league = nullptr;
    CREATION_MODIFIERS modifiers;
    EQUIVALENCIES own;        // the player's own level
    EQUIVALENCIES reference;  // the reference level (the potential)
    // Ceilings of the overall ratings; 255 means none.
    BATTING_RATINGS batting_targets{255, 255, 255, 255, 255, 255, 255};
    PITCHING_RATINGS pitching_targets{255, 255, 255, 255, 255, 255};
    int32_t context_nation_id = 0;
};

// --- The generator -------------------------------------------------------------------

// A new player. position_request: 0 any position (and role), 1 a pitcher of
// any role, 11..13 a pitcher of that role, 2..10 that position; anything else
// is logged and taken as 0. league or nation: at least one is given (with
// neither the player gets the neutral inputs). low_band asks for a player of
// the low talent band; fill_in makes a stand-in ("Joe Unknown", no
// personality, no service time); amateur_history gives a draft prospect a
// school and last season's amateur line.
std::unique_ptr<PLAYER> create_random_player(int32_t position_request, DATABASE& database, int32_t mode,
                                             LEAGUE* league, NATION* nation, bool low_band, bool fill_in,
                                             bool amateur_history);

// A new international amateur of the nation, added to the database and to
// the nation's pool of player ids; the player, or null when he could not
// be kept.
PLAYER* add_generated_nation_player(DATABASE& database, NATION& nation);

// Installs what the records and the database ask of this layer: the
// nation's new player, the storyline talent effects.
void install_development_services();

// --- Steps that other parts of the game call on their own ---------------------------

// The rating inputs for a player made for the league (or, without one, for
// the nation); sets the player's college flag (feeder league) and hidden
// flag (nation without league). Reads the player's position (a pitcher's
// own average factor of a feeder league is raised).
RATING_INPUTS compute_rating_inputs(DATABASE& database, PLAYER& player, int32_t mode, LEAGUE* league,
                                    const NATION* nation);

// Stamina (with draw_stamina), hold and the sinker nudge of the ground-ball
// tendency. A player who is neither a pitcher nor two-way gets stamina and
// hold 1 when draw_stamina is set.
void generate_pitcher_role_values(PLAYER& player, const CREATION_MODIFIERS& modifiers, bool draw_stamina,
                                  const GENERATOR_STATE& state = GENERATOR_STATE());
// The pitching blocks against right- and left-handed batters from the
// overall block (random platoon factors with randomize); with lift_potential
// a potential whose stuff is not above 0.9 of the overall stuff becomes a
// copy of the overall block. world_year below 1920 keeps movement even.
void generate_pitcher_split_ratings(PLAYER& player, bool randomize, bool lift_potential, int32_t world_year);
// No potential below the current rating (batting contact, gap, power, eye,
// strikeouts; stuff, control, movement; every pitch); then the talent
// targets become copies of the potentials.
void raise_potential_to_current(PLAYER& player);
// The batting blocks against right- and left-handed pitchers from the
// overall block (contact excepted); with check_potential a potential BABIP
// at or below 0.9 of the overall one replaces the potential by the overall block.
void generate_batter_split_ratings(PLAYER& player, bool draw_factors, bool check_potential);

// Leg, back, arm and overall injury proneness; existing players (not new)
// are more prone and never injury-free.
void generate_player_injury_proneness(PLAYER& player, bool existing_player,
                                      const GENERATOR_STATE& state = GENERATOR_STATE());
// The fourteen personality bytes.
void generate_person_personality(PERSON& person, const GENERATOR_STATE& state = GENERATOR_STATE());

// Throws and bats by position.
void generate_player_handedness(PLAYER& player, const GENERATOR_STATE& state = GENERATOR_STATE());
// Height (centimetres) and weight (pounds, a multiple of 5) by position,
// power and speed.
void generate_player_height_weight(PLAYER& player, const GENERATOR_STATE& state = GENERATOR_STATE());
// Service days and years, professional years and options used from the
// experience; nothing without a league or for a feeder league.
void generate_service_time(PLAYER& player, const LEAGUE* league);

// Speed, stealing and baserunning.
void generate_player_running_ratings(PLAYER& player, const CREATION_MODIFIERS& modifiers,
                                     const GENERATOR_STATE& state = GENERATOR_STATE());
// Sacrifice bunt, bunt for hit and hitter type.
void generate_player_bunting_values(PLAYER& player, const GENERATOR_STATE& state = GENERATOR_STATE());
// The nine fielding ratings (the state's utility flag is drawn here).
void generate_player_fielding_ratings(PLAYER& player, const CREATION_MODIFIERS& modifiers,
                                      GENERATOR_STATE& state);
// Experience at the own position and at the positions the ratings allow.
void generate_player_fielding_experience(int32_t mode, PLAYER& player, GENERATOR_STATE& state);

// The share 0.1..1 of his ability a player of fractional age a has reached:
// base at about 23, step per year, uniform noise of width step.
double draw_age_development_fraction(double age, double base, double step);
// A draft prospect's current split ratings lowered to the share of his
// ability his age gives (stuff capped near the league's average stuff).
void derive_current_ratings_from_potential(PLAYER& player, const LEAGUE* league,
                                           const class CALENDAR_DATE& today);

// Last season's amateur line of a draft prospect (college or high school),
// pitching line first; the school strength byte is drawn (or the school's).
void generate_amateur_statistics(PLAYER& player, DATABASE& database,
                                 const GENERATOR_STATE& state = GENERATOR_STATE());

// --- Origin, languages and names -----------------------------------------------------------

// The primary and second language of a nation (both 0 for none or a
// language total of 0; the second keeps its value when its own draw finds nothing).
void pick_person_languages(const NATION* nation, int32_t& primary, int32_t& second);
// A city of the nation drawn by population (the first city when the draw finds none; 0 for a nation
// without cities).
int32_t draw_city_of_birth(const NATION* nation);
// Nationality, languages, names, ethnicity and city of birth.
void pick_random_nationality(DATABASE& database, PERSON& person, LEAGUE* league, int32_t context_nation_id);
// Makes the prospect the son ("Jr.") of a former player of the league; false
// when the league has 10 or fewer possible fathers.
bool make_son_of_former_player(DATABASE& database, PLAYER& prospect, LEAGUE& league);
// While one lives, the searches for a son's father in its league among its database's players ask each
// player already there at most once whether he has statistics in the league, instead of walking every
// player for each son: the first search gathers the players by age, a son's ages are asked when a son
// first needs them, and a player added since is asked each time. The fathers are those the walk finds, in
// its order. For a loop that makes new players and nothing else (a draft pool, the yearly free agents):
// nobody there ages, is deleted or gets a line in the league while it lives. Scopes nest; the innermost
// answers for its own database and league only.
class FATHER_SEARCH_SCOPE {
public:
    FATHER_SEARCH_SCOPE(DATABASE& database, const LEAGUE& league);
    ~FATHER_SEARCH_SCOPE();
    FATHER_SEARCH_SCOPE(const FATHER_SEARCH_SCOPE&) = delete;
    FATHER_SEARCH_SCOPE& operator=(const FATHER_SEARCH_SCOPE&) = delete;

    struct GATHERED;
    // The innermost scope's answers when it is for this database and league; null otherwise.
    static GATHERED* active(const DATABASE& database, int32_t league_id);

private:
    std::unique_ptr<GATHERED> gathered_;
    FATHER_SEARCH_SCOPE* outer_;
};
// "Randomize Player Names": every player of the database gets a new origin
// and names, and a new nick name where he has one.
void assign_random_nick_names(DATABASE& database);
