// What a new player's ratings are measured against: the reference league, its creation modifiers, the
// equivalencies of the player's own level and of the reference level, and the rating targets.
#include <algorithm>

#include "database/database.h"
#include "development/league_creation_modifiers.h"
#include "development/player_generator.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/world/nation.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"

// Copies the factors one by one, so a new creation modifier needs its own line here or it keeps
// whatever CREATION_MODIFIERS starts with. compute_rating_inputs passes in the reference league
// rather than the player's own, and the statistics pass uses it when it draws a pitcher's hold.
CREATION_MODIFIERS league_creation_modifiers(const LEAGUE& league) {
    CREATION_MODIFIERS m;
    m.contact = league.player_creation_modifier_contact;
    m.gap = league.player_creation_modifier_gap;
    m.power = league.player_creation_modifier_power;
    m.eye = league.player_creation_modifier_eye;
    m.strikeouts = league.player_creation_modifier_strikeouts;
    m.stuff = league.player_creation_modifier_stuff;
    m.movement = league.player_creation_modifier_movement;
    m.control = league.player_creation_modifier_control;
    m.speed = league.player_creation_modifier_speed;
    m.fielding = league.player_creation_modifier_fielding;
    m.stamina = league.player_creation_modifier_stamina;
    return m;
}

namespace {

// Used for the own and the reference league alike, so the two sets can be compared field by field.
EQUIVALENCIES equivalencies_of(const LEAGUE& league) {
    EQUIVALENCIES e;
    e.avg = league.ml_equivalencies_avg;
    e.hr = league.ml_equivalencies_hr;
    e.eb = league.ml_equivalencies_eb;
    e.bb = league.ml_equivalencies_bb;
    e.k = league.ml_equivalencies_k;
    e.hp = league.ml_equivalencies_hp;
    return e;
}

EQUIVALENCIES all_equal(double value) { return EQUIVALENCIES{value, value, value, value, value, value}; }

// Clamps before narrowing to a byte: 300 becomes 255, where a plain cast would wrap it to 44.
uint8_t target(double value) { return static_cast<uint8_t>(std::clamp(round_to_int(value), 0, 255)); }

// The nine targets, each f(the league's average of that rating). A league
// without players yet has averages of 0, which would make every target 0
// and every capped rating the worst: an average of 0 counts as 100.
template <typename F>
void set_targets(RATING_INPUTS& inputs, const LEAGUE& league, F f) {
    auto avg = [](int32_t value) { return value != 0 ? static_cast<double>(value) : 100.0; };
    BATTING_RATINGS& b = inputs.batting_targets;
    PITCHING_RATINGS& p = inputs.pitching_targets;
    b.contact = target(f(avg(league.avg_rating_contact)));
    // The average behind the babip target is kept in the league's avg_rating_extra3 field.
    b.babip = target(f(avg(league.avg_rating_extra3)));
    b.power = target(f(avg(league.avg_rating_power)));
    b.gap = target(f(avg(league.avg_rating_gap)));
    b.eye = target(f(avg(league.avg_rating_eye)));
    b.strikeouts = target(f(avg(league.avg_rating_strikeouts)));
    p.stuff = target(f(avg(league.avg_rating_stuff)));
    p.movement = target(f(avg(league.avg_rating_movement)));
    p.control = target(f(avg(league.avg_rating_control)));
}

}  // namespace

// Tries three sources in order: a league that feeds another, any other league, then a nation; with
// neither league nor nation the inputs come back as constructed. It also writes to the player:
// college in the first case, hidden in the third.
RATING_INPUTS compute_rating_inputs(DATABASE& database, PLAYER& player, int32_t mode, LEAGUE* league,
                                    const NATION* nation) {
    RATING_INPUTS inputs;
    // A feeder league is handled before the mode is looked at, so the mode changes nothing in this
    // branch.
    if (league != nullptr && league->feeding_league_id != 0) {
        inputs.context_nation_id = league->nation_id;
        LEAGUE* fed = database.get_league(league->feeding_league_id);
        // An id that finds no league falls back on the feeder itself, so the dereferences below
        // have a valid reference.
        LEAGUE* reference = fed != nullptr ? fed : league;
        inputs.reference_league = reference;
        player.college = league->league_level == LEAGUE_LEVEL_COLLEGE ? 1 : 0;
        inputs.own = equivalencies_of(*league);
        inputs.reference = equivalencies_of(*reference);
        inputs.modifiers = league_creation_modifiers(*reference);
        // Targets sit well below the reference league's averages: an average of 100 becomes 70 for
        // a college player and 55 for others.
        const double f = player.college != 0 ? 0.7 : 0.55;
        // Comes after both sets are filled, so a pitcher's extra 0.05 touches his own level and
        // not the reference.
        if (player.position == POSITION_PITCHER) inputs.own.avg += 0.05;
        set_targets(inputs, *reference, [f](double average) { return f * average; });
        return inputs;
    }
    if (league != nullptr) {
        inputs.context_nation_id = league->nation_id;
        LEAGUE* parent =
            league->parent_league_id > 0 ? database.get_league(league->parent_league_id) : nullptr;
        LEAGUE* reference = parent != nullptr ? parent : league;
        inputs.reference_league = reference;
        inputs.modifiers = league_creation_modifiers(*reference);
        inputs.own = equivalencies_of(*league);
        // Starts with equal levels, taken before own is scaled below. Modes other than the two
        // handled next keep them equal, even where a parent league exists.
        inputs.reference = inputs.own;
        if (mode == CREATION_INTERNATIONAL_AMATEUR) {
            // hp is not in the list and keeps the league's value.
            for (double* factor :
                 {&inputs.own.avg, &inputs.own.hr, &inputs.own.eb, &inputs.own.bb, &inputs.own.k}) {
                *factor *= 0.3;
            }
            inputs.reference = equivalencies_of(*reference);
        } else if (mode == CREATION_FREE_AGENT) {
            // One draw between 0.851 and 0.900 is shared by the five factors, so their proportions
            // to each other stay the same.
            const double u = random_1_to_n(50) / 1000.0 + 0.85;
            for (double* factor :
                 {&inputs.own.avg, &inputs.own.hr, &inputs.own.eb, &inputs.own.bb, &inputs.own.k}) {
                *factor *= u;
            }
            // In about half the cases the reference becomes the reference league's level;
            // otherwise it stays the league's own unscaled level from before the loop.
            if (!random_percent_chance(50)) inputs.reference = equivalencies_of(*reference);
        }
        // A player measured against his own league gets no targets here unless he is a free agent.
        if (reference != league || mode == CREATION_FREE_AGENT) {
            set_targets(inputs, *reference, [](double average) { return average; });
        }
        return inputs;
    }
    if (nation != nullptr) {
        inputs.context_nation_id = nation->nation_id;
        player.hidden = 1;
        LEAGUE* top = database.get_top_league();
        inputs.reference_league = top;
        const int32_t q = nation->baseball_quality;
        if (top == nullptr) {
            // Without a top league the quality alone sets the level: 0 gives 0.2 and 5 gives 1.0.
            // Modifiers and targets keep their initial values.
            inputs.own = all_equal(q * 0.16 + 0.2);
            inputs.reference = inputs.own;
            return inputs;
        }
        inputs.modifiers = league_creation_modifiers(*top);
        const double a = top->ml_equivalencies_avg;
        inputs.own = all_equal(q * a / 6.5 + a / 5);
        int32_t better = q;
        // A nation below quality 5 sometimes yields a player above its level. Quality 3 has 37
        // chances in 500 and then counts as 4 or 5. The q < 5 test also keeps the range 5 - q from
        // being zero. Only the reference and the targets use the raised value; own keeps q.
        if (q < 5 && random_1_to_n(500) <= 4 * q * q + 1) better = q + random_1_to_n(5 - q);
        inputs.reference = all_equal(better * a / 6.5 + a / 5);
        // Level 0 gives amateurs 30 percent of the top league's averages. Others get more with
        // quality: 3 gives 72 percent, 5 gives 100.
        const int32_t level = mode == CREATION_INTERNATIONAL_AMATEUR ? 0 : better;
        const double t = level * 70 / 5.0 + 30;
        set_targets(inputs, *top, [t](double average) { return t * average / 100; });
    }
    return inputs;
}
