// The player's values: hitters from their batting, fielding and running, pitchers from their pitching blocks
// and role.
#include "model/player/player_values.h"

#include <algorithm>
#include <cmath>

#include "model/player/expected_stats.h"
#include "model/player/pitch_repertoire.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"

namespace {

// The league babip the pitchers' expected lines are measured with.
constexpr double VALUE_LEAGUE_BABIP = 0.298;

// Every value is kept inside 0..2500, the blended ones included.
int16_t to_value(int32_t value) { return static_cast<int16_t>(std::clamp(value, 0, PLAYER_VALUE_MAX)); }

// The age term of an evaluator: the percentage he adds for youth (or for
// experience, with a negative preference).
int32_t age_bonus_percent(const COACH& evaluator, int32_t age) {
    // Age 27 is the neutral point. With a preference of 10, a player of 22 gains 5 * 10 / 5 = 10
    // percent and one of 32 loses 10 percent.
    return round_to_int(-(age - 27) * evaluator.favor_veterans_to_prospects / 5.0);
}

// An evaluator's view of a batting block: power, contact and eye by his
// preferences.
void shape_batting_block(BATTING_RATINGS& block, const COACH& evaluator) {
    // One preference moves contact and eye in opposite directions: a favor_avg_to_obp of 20 takes
    // 25 percent off contact and adds 25 percent to eye. A favor_speed_to_power of 20 adds 25
    // percent to power.
    const int32_t power_percent = round_to_int(1.25 * evaluator.favor_speed_to_power);
    const int32_t contact_percent = round_to_int(-1.25 * evaluator.favor_avg_to_obp);
    const int32_t eye_percent = round_to_int(1.25 * evaluator.favor_avg_to_obp);
    block.power = static_cast<int16_t>(
        std::clamp(block.power + round_to_int(power_percent * block.power / 100.0), 0, 250));
    // The limit has to come before the narrowing cast: a contact of 220 raised by 25 percent is
    // 275, which would wrap in a uint8_t.
    block.contact = static_cast<uint8_t>(
        std::clamp(block.contact + round_to_int(contact_percent * block.contact / 100.0), 0, 250));
    block.eye =
        static_cast<uint8_t>(std::clamp(block.eye + round_to_int(eye_percent * block.eye / 100.0), 0, 250));
}

}  // namespace

STEAL_ESTIMATE estimate_steals(int32_t speed, int32_t stealing) {
    STEAL_ESTIMATE result;
    // The two branches meet at a speed of 100, where both give 12 steals; above it each 1.7 points
    // add one more, so 200 gives 71.
    int32_t steals = speed < 100 ? round_to_int(0.12 * speed) : round_to_int((speed - 100) / 1.7 + 12);
    // The success rate is 66 percent at a stealing rating of 100 and moves 0.3 per point; what is
    // left of 100 is the share caught.
    int32_t caught = round_to_int(steals * (100 - ((stealing - 100) * 0.3 + 66)) / 100.0);
    // Below 120 the player also runs less often, in proportion to stealing / 1.2 percent. Speed
    // 100 with stealing 60 starts at 12 steals and 6 caught, and the share of 50 percent leaves 6
    // and 3.
    if (stealing < 120) {
        const double share = stealing / 1.2;
        const int32_t new_caught = round_to_int(share * caught / 100.0);
        steals = round_to_int(steals * share / 100.0);
        caught = new_caught;
    }
    result.steals = steals;
    result.caught = caught;
    return result;
}

int32_t compute_defense_value(const FIELDING_RATINGS& f) {
    const double infield =
        0.1 * f.infield_error + 0.7 * f.infield_range + 0.1 * f.infield_arm + 0.1 * f.turn_doubleplay;
    const double outfield = 0.12 * f.outfield_error + 0.8 * f.outfield_range + 0.08 * f.outfield_arm;
    const double catcher = 0.25 * f.catcher_ability + 0.75 * f.catcher_arm;
    // The mixes are compared before they are scaled, so the largest scaled number need not win:
    // infield 100, outfield 120 and catcher 60 give 1.3 * 120 = 156, not 170. An infield mix that
    // ties with another is preferred.
    if (outfield <= infield && infield >= catcher) return round_to_int(1.7 * infield);
    if (outfield <= catcher && infield <= catcher) return round_to_int(2 * catcher + 5);
    return round_to_int(1.3 * outfield);
}

int32_t pitching_value_from_era(double era) {
    double value;
    if (era < 1) {
        value = 2400;
    } else if (era < 5) {
        // An era of 3 gives 2 * 250 + 1100 = 1600. At exactly 1 the line starts from 2100, a step
        // below the flat 2400.
        value = (5 - era) * 250 + 1100;
    } else {
        value = 1100 - (era - 5) * 100;
    }
    return std::clamp(round_to_int(value), 0, PLAYER_VALUE_MAX);
}

int32_t compute_career_value(int32_t talent_value, int32_t overall_value, int32_t age, double young_years,
                             double old_years) {
    int32_t future = talent_value;
    // For a talent of 1000 and young_years of 25, age 22 adds 5 / 25 and makes the future 1200;
    // with an overall value of 600 the result is 900. From 27 on the talent shrinks instead, and
    // reaches 0 at 27 + old_years.
    if (age < 27) {
        future = talent_value + round_to_int((27 - age) / young_years * talent_value);
    } else {
        future = std::max(0, talent_value - round_to_int((age - 27) / old_years * talent_value));
    }
    return std::clamp(round_to_int((future + overall_value) / 2.0), 0, PLAYER_VALUE_MAX);
}

void PLAYER::compute_values(const COACH* evaluator, PLAYER_VALUES* output, bool use_shown,
                            bool full_starter) {
    // Without an output block the player's own values are overwritten. The fields set below depend
    // on the position, so whatever this call does not fill stays at the PLAYER_VALUES default
    // rather than keeping an old number.
    PLAYER_VALUES& out = output != nullptr ? *output : values;
    {
        // The statistical parts and the season performance survive.
        PLAYER_VALUES cleared;
        cleared.stats_value = out.stats_value;
        cleared.stats_value_pitching = out.stats_value_pitching;
        cleared.stats_mod = out.stats_mod;
        cleared.season_performance = out.season_performance;
        out = cleared;
    }
    const RATING_SET& set = use_shown ? ratings.shown_ratings : ratings.true_ratings;
    // Stamina, hold, velocity and running are read from the true ratings even when use_shown picks
    // the shown set for the rest.
    const RATING_SET& truth = ratings.true_ratings;

    if (position == POSITION_PITCHER) {
        const PLAYER_PROFILE profile = get_rating_profile();
        const PITCHING_RATINGS* blocks[4] = {&set.pitching_ratings_overall, &set.pitching_ratings_vsl,
                                             &set.pitching_ratings_vsr, &set.pitching_ratings_talent};
        for (int32_t pass = 1; pass <= 6; ++pass) {
            // Passes 1 to 4 rate the overall, vsl, vsr and talent blocks; 5 and 6 repeat overall
            // and talent with the stuff worked out from the pitches. The block is a copy, so the
            // player's ratings stay untouched.
            PITCHING_RATINGS block = pass <= 4 ? *blocks[pass - 1] : (pass == 5 ? *blocks[0] : *blocks[3]);
            if (pass >= 5) {
                const PITCH_RATINGS& pitches =
                    pass == 5 ? set.pitching_ratings_pitches : set.pitching_ratings_pitches_talent;
                block.stuff = static_cast<uint8_t>(
                    std::clamp(compute_stuff_from_pitches(ratings, pitches, true), 1, 255));
            }
            pitching_line line;
            compute_expected_pitching_stats(block, ratings, profile, 550, false, false, VALUE_LEAGUE_BABIP,
                                            line);
            const double era = line.era;
            int32_t y = pitching_value_from_era(era);

            // These fields are stored before the evaluator's preferences are applied, so they come
            // out the same for every coach. Passes 1 and 5 are the ones blended with statistics.
            switch (pass) {
                case 1:
                    out.pitching_ratings_value = to_value(y);
                    out.pitching_value = to_value(compute_stats_value(y, false, false));
                    break;
                case 2:
                    out.pitching_value_vsl = to_value(y);
                    break;
                case 3:
                    out.pitching_value_vsr = to_value(y);
                    break;
                case 4:
                    out.pitching_value_talent = to_value(y);
                    break;
                case 5:
                    out.relief_value = to_value(compute_stats_value(y, false, false));
                    break;
                default:
                    out.relief_value_talent = to_value(y);
                    break;
            }
            if (pass >= 5) continue;

            if (evaluator != nullptr) {
                // A favor_pitching_to_hitting of 10 cuts a pitcher by 10 percent here and raises a
                // hitter's offense by 10 percent further down. Age counts in the overall pass
                // alone, so the talent and split values of a pitcher carry no age term.
                y = round_to_int(y * (1 - evaluator->favor_pitching_to_hitting / 100.0));
                if (pass == 1) y = round_to_int(y * (1 + age_bonus_percent(*evaluator, age) / 100.0));
                y = std::max(y, 0);
            }

            int32_t s = 0;
            if (pass == 1 || pass == 4) {
                const int32_t grade = get_starter_grade(0, pass == 4);
                const int32_t stamina = truth.pitching_ratings_misc.stamina;
                double total;
                // The starter formula needs a grade of 3 or 4, or full_starter with the starter
                // role, and an era under 5. With y 1600, era 3 and stamina 100, grade 4 gives 1650
                // + 150 = 1800; grade 3 loses 5 percent before the era bonus is added.
                if ((grade > 2 || (full_starter && role == PITCHER_ROLE_STARTER)) && era < 5) {
                    total = y + stamina * 0.5;
                    if (grade == 3) total *= 0.95;
                    total += (5 - era) * 75;
                } else {
                    // Everybody else keeps 60 to 66 percent of y: stamina 80 gives m = 30 and a
                    // factor of 0.63. At a stamina of 50 or less m is 0 and the total is also held
                    // to 1300.
                    const int32_t m = std::clamp(stamina - 50, 0, 60);
                    total = (m * 0.001 + 0.6) * y;
                    if (m == 0) total = std::min(total, 1300.0);
                }
                const int32_t velocity = truth.pitching_ratings_misc.velocity;
                total += truth.pitching_ratings_misc.hold / 20.0 + velocity;
                if (velocity > 14) {
                    total += 5 * velocity - 70;
                } else if (velocity > 9) {
                    total += 3 * velocity - 27;
                }
                s = round_to_int(total * 0.95);
            }

            switch (pass) {
                case 1:
                    // overall_value takes the blend with statistics while ratings_value keeps the
                    // same s unblended. The two split values below use y, without the stamina,
                    // hold and velocity terms.
                    out.overall_value = to_value(compute_stats_value(s, false, true));
                    out.ratings_value = to_value(s);
                    break;
                case 2:
                    out.overall_value_vsl = to_value(y);
                    break;
                case 3:
                    out.overall_value_vsr = to_value(y);
                    break;
                default:
                    out.talent_value = to_value(s);
                    break;
            }
        }
        // This must follow the loop, since it reads overall_value from pass 1 and talent_value
        // from pass 4.
        out.career_value = to_value(compute_career_value(out.talent_value, out.overall_value, age, 25, 15));
        return;
    }

    const int32_t defense = compute_defense_value(set.fielding_ratings);
    const RUNNING_RATINGS& running = truth.running_ratings;
    STEAL_ESTIMATE steals = estimate_steals(running.speed, running.stealing);
    out.running_value = to_value((running.baserunning + 2 * running.speed) / 3);
    // Stored before the evaluator changes the steals, so his taste shows in the batting totals but
    // not in stealing_value. 12 steals with 4 caught give 10.
    out.stealing_value = to_value(std::max(0, round_to_int(steals.steals - 0.5 * steals.caught)));
    if (evaluator != nullptr) {
        // The sign is opposite to the power term of shape_batting_block: a preference of 5 halves
        // the steals, one of -5 adds half. Times caught stay as they were.
        const int32_t percent = round_to_int(-10.0 * evaluator->favor_speed_to_power);
        steals.steals += round_to_int(steals.steals * percent / 100.0);
    }
    const double n = steals.steals;
    const double c = steals.caught;

    const BATTING_RATINGS* blocks[4] = {&set.batting_ratings_overall, &set.batting_ratings_vsl,
                                        &set.batting_ratings_vsr, &set.batting_ratings_talent};
    for (int32_t pass = 1; pass <= 4; ++pass) {
        BATTING_RATINGS block = *blocks[pass - 1];
        if (evaluator != nullptr) shape_batting_block(block, *evaluator);
        batting_line line;
        compute_expected_batting_stats(block, ratings, 550, false, line);
        // A hit counts on its own and again in the 1.05 term, so a single is worth 2.05 and a home
        // run 5.2, against 1.4 for a walk and 1 for a steal.
        const double bases = line.hits +
                             1.05 * (line.doubles + line.hits + line.triples + 3 * line.home_runs) +
                             1.4 * (line.hit_by_pitch + line.walks) + n;
        const double chances = line.hit_by_pitch + line.walks + line.at_bats + c + n / 3;
        const double a = chances > 0 ? std::clamp(bases / chances * 2000, 0.0, 2500.0) : 0.0;
        // The lowest 800 points are cut away and the rest stretched: a ratio of 0.6 gives a = 1200
        // and am = 520. With a held to 2500, am cannot pass 2210.
        const double am = std::clamp((a - 800) * 1.3, 0.0, 2500.0);
        const int32_t offense = round_to_int(am);
        // 30 steals, 10 caught and an on-base figure of 0.350 give (0.08 + 0.35) * 1000 = 430.
        const int32_t leadoff = round_to_int(((n - c) / 250 + line.obp) * 1000);

        int32_t total;
        if (evaluator == nullptr) {
            total = round_to_int(am + defense);
        } else {
            const int32_t offense_view =
                round_to_int(am * (1 + evaluator->favor_pitching_to_hitting / 100.0));
            const int32_t defense_view = round_to_int(
                defense * (1 + round_to_int(-5.0 * evaluator->favor_defense_to_offense) / 100.0));
            // Unlike the pitchers' half, the age percentage is applied in all four passes, talent
            // and splits included.
            total = round_to_int((offense_view + defense_view) *
                                 (1 + age_bonus_percent(*evaluator, age) / 100.0));
        }
        total = std::clamp(total, 0, PLAYER_VALUE_MAX);

        switch (pass) {
            case 1:
                out.offensive_value = to_value(compute_stats_value(offense, false, true));
                out.overall_value = to_value(compute_stats_value(total, false, true));
                out.ratings_value = to_value(total);
                break;
            case 2:
                out.offensive_value_vsl = to_value(offense);
                out.leadoff_value_vsl = to_value(leadoff);
                out.overall_value_vsl = to_value(total);
                break;
            case 3:
                out.offensive_value_vsr = to_value(offense);
                out.leadoff_value_vsr = to_value(leadoff);
                out.overall_value_vsr = to_value(total);
                break;
            default:
                out.offensive_value_talent = to_value(offense);
                out.talent_value = to_value(total);
                break;
        }
    }
    // Hitters use shorter spans than pitchers: their talent counts for nothing from age 37, that
    // of a pitcher from 42.
    out.career_value = to_value(compute_career_value(out.talent_value, out.overall_value, age, 20, 10));
}
