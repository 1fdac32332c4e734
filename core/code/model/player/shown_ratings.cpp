// The shown rating set: the copy of the true set and the finishing steps every filling of the shown set goes
// through.
//
// Pages never show the true ratings. Whoever fills the shown set (a scouting
// report, or the copy below when scouting is off or a complete picture is
// needed) ends with the same steps: potentials raised to at least the current
// values, the shown movement without the ground-ball effect, the shown stuff
// from the shown pitches and the displayed pitch ratings.
#include <algorithm>
#include <cstdint>

#include "model/player/pitch_repertoire.h"
#include "model/player/player.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"

namespace {

// The movement that gives the same home runs per 550 at bats as m with the
// ground-ball tendency gf, once the ground-ball term is left out.
uint8_t movement_without_groundball(uint8_t m, int32_t gf) {
    const double home_runs = ((54 - gf) * 0.6 + 18 + (200 - m) / 6.0) * 0.5;
    return static_cast<uint8_t>(std::clamp(200 - round_to_int(home_runs * 5), 1, 250));
}

// How much of the velocity (10 x grade), the pitch rating itself and the
// movement make up a displayed pitch rating; by pitch index 0..11.
struct PITCH_MIX {
    double velocity;
    double rating;
    double movement;
};
constexpr PITCH_MIX PITCH_MIXES[PITCH_KIND_COUNT] = {
    {0.6, 0.4, 0.0},  // fastball
    {0.3, 0.7, 0.0},  // slider
    {0.2, 0.8, 0.0},  // curveball
    {0.2, 0.8, 0.0},  // screwball
    {0.4, 0.4, 0.2},  // forkball
    {0.0, 1.0, 0.0},  // changeup
    {0.3, 0.3, 0.4},  // sinker
    {0.4, 0.4, 0.2},  // splitter
    {0.0, 1.0, 0.0},  // knuckleball
    {0.4, 0.4, 0.2},  // cutter
    {0.0, 1.0, 0.0},  // circlechange
    {0.2, 0.8, 0.0},  // knucklecurve
};

}  // namespace

void PLAYER::show_true_ratings() {
    // The rating set holds exactly the blocks that are shown; the initial
    // talents, the fielding experience and the split ratios stay single.
    RATING_SET& shown = ratings.shown_ratings;
    shown = ratings.true_ratings;

    BATTING_RATINGS& talent = shown.batting_ratings_talent;
    const BATTING_RATINGS& overall = shown.batting_ratings_overall;
    raise_to(talent.contact, overall.contact);
    raise_to(talent.gap, overall.gap);
    raise_to(talent.power, overall.power);
    raise_to(talent.eye, overall.eye);
    raise_to(talent.strikeouts, overall.strikeouts);
    for (int32_t i = 0; i < PITCH_KIND_COUNT; ++i) {
        const uint8_t pitch = shown.pitching_ratings_pitches.get(i);
        if (shown.pitching_ratings_pitches_talent.get(i) < pitch)
            shown.pitching_ratings_pitches_talent.set(i, pitch);
    }

    set_shown_movement();
    set_shown_stuff(false);
    set_shown_pitch_ratings();

    PITCHING_RATINGS& pitching_talent = shown.pitching_ratings_talent;
    const PITCHING_RATINGS& pitching = shown.pitching_ratings_overall;
    raise_to(pitching_talent.stuff, pitching.stuff);
    raise_to(pitching_talent.movement, pitching.movement);
    raise_to(pitching_talent.control, pitching.control);
}

void PLAYER::set_shown_movement() {
    RATING_SET& shown = ratings.shown_ratings;
    const int32_t gf = ratings.true_ratings.pitching_ratings_misc.ground_fly;
    for (PITCHING_RATINGS* block : {&shown.pitching_ratings_overall, &shown.pitching_ratings_vsl,
                                    &shown.pitching_ratings_vsr, &shown.pitching_ratings_talent}) {
        block->movement = movement_without_groundball(block->movement, gf);
    }
}

void PLAYER::set_shown_stuff(bool keep_reported_stuff) {
    RATING_SET& shown = ratings.shown_ratings;
    uint8_t& true_velocity = ratings.true_ratings.pitching_ratings_misc.velocity;
    const uint8_t kept_velocity = true_velocity;
    true_velocity = shown.pitching_ratings_misc.velocity;

    const bool reliever = role > PITCHER_ROLE_STARTER;
    const int32_t from_pitches =
        compute_stuff_from_pitches(ratings, shown.pitching_ratings_pitches, reliever);
    const bool keep = keep_reported_stuff && shown.pitching_ratings_overall.stuff >= 2 && from_pitches == 1;
    if (!keep) {
        shown.pitching_ratings_overall.stuff = static_cast<uint8_t>(std::clamp(from_pitches, 1, 255));
        shown.pitching_ratings_talent.stuff = static_cast<uint8_t>(std::clamp(
            compute_stuff_from_pitches(ratings, shown.pitching_ratings_pitches_talent, reliever), 1, 255));
    }

    const double platoon = get_platoon_factor(ratings, get_rating_profile());
    const double ratio = ratings.split_ratios.stuff;
    const double share =
        throws == HANDEDNESS_RIGHT ? platoon * ratio * 0.55 + 0.45 : platoon * ratio * 0.75 + 0.25;
    const int32_t vsl = share != 0.0
                            ? std::clamp(round_to_int(shown.pitching_ratings_overall.stuff / share), 1, 255)
                            : shown.pitching_ratings_overall.stuff;
    shown.pitching_ratings_vsl.stuff = static_cast<uint8_t>(vsl);
    shown.pitching_ratings_vsr.stuff =
        static_cast<uint8_t>(std::clamp(round_to_int(vsl * platoon * ratio), 1, 255));

    true_velocity = kept_velocity;
}

void PLAYER::set_shown_pitch_ratings() {
    RATING_SET& shown = ratings.shown_ratings;
    const double velocity = 10.0 * ratings.true_ratings.pitching_ratings_misc.velocity;
    const double movement = shown.pitching_ratings_overall.movement;
    const double movement_talent = shown.pitching_ratings_talent.movement;
    for (int32_t i = 0; i < PITCH_KIND_COUNT; ++i) {
        const uint8_t pitch = shown.pitching_ratings_pitches.get(i);
        if (pitch == 0) continue;  // not thrown
        const PITCH_MIX& mix = PITCH_MIXES[i];
        const uint8_t talent = shown.pitching_ratings_pitches_talent.get(i);
        shown.pitching_ratings_pitches.set(
            i, round_to_rating(mix.velocity * velocity + mix.rating * pitch + mix.movement * movement));
        shown.pitching_ratings_pitches_talent.set(
            i,
            round_to_rating(mix.velocity * velocity + mix.rating * talent + mix.movement * movement_talent));
    }
}
