// The outcome of a plate appearance, drawn before its first pitch: the working ratings, the expected rates
// of batter and pitcher with their adjustments, and the chain of odds-ratio draws.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/projected_stats.h"
#include "model/world/scheduled_game.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"
#include "simulation/game/game.h"
#include "simulation/game/game_services.h"

namespace {

// Chances are whole numbers out of this scale, so 25000 is 25 percent. A draw succeeds when it is
// at or below the chance; draws start at 1, so a chance of 0 cannot succeed.
constexpr int32_t CHANCE_SCALE = 100000;
constexpr int32_t WALK_CHANCE_CAP = 60000;
constexpr int32_t INTERFERENCE_RANGE = 60000;
constexpr int32_t INTERFERENCE_CHANCES = 10;  // draws 1..9 of 60000
constexpr int32_t RATING_CEILING = 250;

// rating x factor, rounded; a product of 250 or more leaves the rating as it was.
template <typename T>
void scale_keeping_high(T& rating, double factor) {
    // The test is on the product, not on the old rating: 200 x 1.2 gives 240, but 240 x 1.1 would
    // give 264 and stays 240. A cut can be refused too: 255 x 0.99 rounds to 252 and leaves 255. A
    // negative factor ends at 0 instead of wrapping in an unsigned rating.
    const int32_t scaled = round_to_int(rating * factor);
    if (scaled < RATING_CEILING) rating = static_cast<T>(std::max(scaled, 0));
}

// rating x factor, rounded and capped at 250.
void scale_capped(uint8_t& rating, double factor) {
    // Unlike scale_keeping_high, a large product lands on the ceiling: 240 x 1.1 becomes 250. A
    // rating already above 250 comes down to it even at a factor of 1.
    rating = static_cast<uint8_t>(std::clamp(round_to_int(rating * factor), 0, RATING_CEILING));
}

double morale_change(int32_t morale) {
    if (morale > 90) return morale / 2000.0;
    if (morale < 30) return -(50 - morale) / 1500.0;
    return 0.0;
}

// The park's factors as the draws take them: an unset factor is neutral.
PARK_FACTORS drawn_park_factors(const PARK& park) {
    // The comparison also turns a negative factor, or one that is not a number, into 1.0.
    auto or_neutral = [](double value) { return value > 0 ? value : 1.0; };
    PARK_FACTORS factors;
    factors.avg_l = or_neutral(park.avg_l);
    factors.avg_r = or_neutral(park.avg_r);
    factors.d = or_neutral(park.d);
    factors.t = or_neutral(park.t);
    factors.hr_l = or_neutral(park.hr_l);
    factors.hr_r = or_neutral(park.hr_r);
    return factors;
}

// The batter's babip from his line; a line without at bats gets 550.
void recompute_batter_babip(batting_line& line) {
    // This writes to the line itself, so the strikeout and home-run rates that run_outcome_chain
    // takes afterwards divide by the same 550.
    if (line.at_bats <= 0) line.at_bats = 550;
    // Home runs and strikeouts leave both sides because neither puts a ball in play: 150 hits, 20
    // home runs and 110 strikeouts in 550 at bats give 130 / 420, about 0.310.
    const double divisor = line.at_bats - line.strikeouts - line.home_runs;
    line.babip = divisor != 0 ? (line.hits - line.home_runs) / divisor : 0.0;
}

// The tally keeps the league's recent plate appearances, halving its sums
// when they reach this many (two to three weeks of a major league's games):
// the players who bat and pitch change over a season (call-ups, injuries,
// development), and a tally of the whole season would measure the players of
// months ago.
constexpr double TALLY_WINDOW = 20000.0;

// Halving every sum together leaves each ratio between them unchanged while older plate
// appearances lose weight. A new field in the tally must join this list, or its ratios drift at
// the first halving.
void halve_tally(OUTCOME_TERMS_TALLY& tally) {
    for (int32_t t = 0; t < OUTCOME_TERM_COUNT; ++t) {
        tally.batter[t] *= 0.5;
        tally.pitcher[t] *= 0.5;
    }
    for (double* count : {&tally.plate_appearances, &tally.ended, &tally.at_bats, &tally.walks,
                          &tally.hit_by_pitch, &tally.called, &tally.called_walks, &tally.called_hit_by_pitch,
                          &tally.called_strikeouts, &tally.called_home_runs, &tally.called_hits_in_play,
                          &tally.hits, &tally.doubles, &tally.triples, &tally.kind_draws, &tally.double_chances,
                          &tally.triple_chances, &tally.hit_draws, &tally.drawn_hits, &tally.in_play_hits,
                          &tally.drawn_home_runs, &tally.home_runs}) {
        *count *= 0.5;
    }
}

// The expected line of the working ratings over 550 at bats, from the
// player's memo when it was computed from the same inputs. The computation
// sets a working babip of 0; the memo keeps the babip it set.
void expected_batting_line(GAME_PLAYER& player, BATTING_RATINGS& block, batting_line& line) {
    // The key is a byte copy of the whole block, so the block must fill it exactly; a field added
    // to the ratings stops the build here.
    static_assert(sizeof(BATTING_RATINGS) == sizeof(uint64_t));
    EXPECTED_BATTING_MEMO& memo = player.expected_batting;
    const PLAYER_RATINGS& ratings = player.player->ratings;
    // With the + 1, a speed rating of 0 is stored as 1, so a memo whose speed is still 0 does not
    // match it.
    const uint16_t speed = static_cast<uint16_t>(ratings.true_ratings.running_ratings.speed + 1);
    uint64_t key;
    // Taken before the computation, which changes the block's babip. A key copied afterwards would
    // describe the result and not the input.
    std::memcpy(&key, &block, sizeof key);
    if (memo.key == key && memo.speed == speed) {
        // A memo hit has to leave the same traces as a computation: the line and also the babip
        // set in the working ratings.
        block.babip = memo.babip_after;
        line = memo.line;
        return;
    }
    compute_expected_batting_stats(block, ratings, 550, false, line);
    memo.key = key;
    memo.speed = speed;
    memo.babip_after = block.babip;
    memo.line = line;
}

// The pitcher's expected line the same way, kept apart for each side the batter takes.
void expected_pitching_line(GAME_PLAYER& player, const PITCHING_RATINGS& block, double league_babip,
                            bool left_handed_batter, pitching_line& line) {
    // Six bytes of ratings leave exactly two of the key's eight for ground_fly and the traits.
    static_assert(sizeof(PITCHING_RATINGS) == 6);
    // One memo for each side keeps batters from alternate sides from displacing each other's line.
    // The side only picks the memo; the computation sees it through the ratings in the block.
    EXPECTED_PITCHING_MEMO& memo = left_handed_batter ? player.expected_pitching_left : player.expected_pitching;
    const PLAYER& pitcher = *player.player;
    const RATING_SET& ratings = pitcher.ratings.true_ratings;
    const PITCH_RATINGS& pitches = ratings.pitching_ratings_pitches;
    // The constant 128 makes every key nonzero, so a memo with a zero key cannot match. The two
    // low bits record a knuckleball without a fastball and a left-handed thrower.
    const uint64_t traits = 128u | (pitches.knuckleball != 0 && pitches.fastball == 0 ? 1u : 0u) |
                            (pitcher.throws == HANDEDNESS_LEFT ? 2u : 0u);
    uint64_t key = 0;
    std::memcpy(&key, &block, sizeof block);
    // The ratings fill bits 0 to 47, ground_fly 48 to 55 and the traits 56 to 63. Height and the
    // league babip do not fit and are compared separately.
    key |= static_cast<uint64_t>(ratings.pitching_ratings_misc.ground_fly) << 48 | traits << 56;
    if (memo.key == key && memo.height == pitcher.height && memo.league_babip == league_babip) {
        line = memo.line;
        return;
    }
    compute_expected_pitching_stats(block, pitcher.ratings, pitcher.get_rating_profile(), 550, false, false,
                                    league_babip, line);
    memo.key = key;
    memo.height = pitcher.height;
    memo.league_babip = league_babip;
    memo.line = line;
}

}  // namespace

// Adds one finished plate appearance. The first counts take in all of them; after that, called
// ones go to the called_ sums, and the others add their rates and results only when the outcome
// chain recorded its terms. Keeping the groups apart lets drawn rates be compared with the results
// of those same draws.
void tally_ended_plate_appearance(OUTCOME_TERMS_TALLY& tally, const BASIC_BATTING_STATS& line, bool called,
                                  const DRAWN_OUTCOME_TERMS& last_draw) {
    // Halving comes before the addition, so ended falls from 20000 to 10000 and then climbs again.
    if (tally.ended >= TALLY_WINDOW) halve_tally(tally);
    tally.ended += 1.0;
    tally.at_bats += line.ab;
    tally.walks += line.bb;
    tally.hit_by_pitch += line.hp;
    if (!called) {
        // The rates the league's average plate appearance draws at are those
        // of the draws that decide its plate appearances, each once.
        if (last_draw.drawn == 0) return;
        tally.plate_appearances += 1.0;
        // These are sums; dividing by plate_appearances gives the league's average terms.
        for (int32_t t = 0; t < OUTCOME_TERM_COUNT; ++t) {
            tally.batter[t] += last_draw.batter[t];
            tally.pitcher[t] += last_draw.pitcher[t];
        }
        tally.hits += line.h;
        tally.doubles += line.d;
        tally.triples += line.t;
        tally.drawn_home_runs += last_draw.home_run_drawn;
        tally.home_runs += line.hr;
        // hit_drawn is 0 when the chain stopped before the ball in play, 1 when that draw gave an
        // out and 2 when it gave a hit. drawn_hits counts what the draw said, in_play_hits what
        // the line finally shows, and the two may differ.
        if (last_draw.hit_drawn != 0) {
            tally.hit_draws += 1.0;
            if (last_draw.hit_drawn == 2) tally.drawn_hits += 1.0;
            tally.in_play_hits += line.h - line.hr;
        }
        // Sums the chances and not the outcomes, so they can be set against the doubles and
        // triples that were really credited.
        if (last_draw.kind_drawn != 0) {
            tally.kind_draws += 1.0;
            tally.double_chances += last_draw.double_chance;
            tally.triple_chances += last_draw.triple_chance;
        }
        return;
    }
    tally.called += 1.0;
    tally.called_walks += line.bb;
    tally.called_hit_by_pitch += line.hp;
    tally.called_strikeouts += line.k;
    tally.called_home_runs += line.hr;
    tally.called_hits_in_play += line.h - line.hr;
}

namespace {
// The chance of game_log5, forced inline into the outcome chain, which asks for up to seven of them a plate
// appearance.
[[gnu::always_inline]] inline int32_t clamped_log5(double batter_rate, double pitcher_rate,
                                                   double league_rate) {
    // A rate outside 0..1 (or not a number) would give an infinite or
    // undefined chance: rates are held to 0..1 and a league rate of 0 or 1
    // gives no chance at all.
    if (!(league_rate > 0.0 && league_rate < 1.0)) return 0;
    // A value that is not a number fails the comparison and becomes 0, which std::min alone would
    // not ensure.
    const double a = batter_rate > 0.0 ? std::min(batter_rate, 1.0) : 0.0;
    const double b = pitcher_rate > 0.0 ? std::min(pitcher_rate, 1.0) : 0.0;
    return log5_probability(a, b, league_rate);
}
}  // namespace

// Offers the chain's own calculation to other callers; both go through clamped_log5, so a change
// there moves them together.
int32_t game_log5(double batter_rate, double pitcher_rate, double league_rate) {
    return clamped_log5(batter_rate, pitcher_rate, league_rate);
}

// Picks the working ratings, adjusts them, turns them into expected lines and then bends those
// lines step by step before run_outcome_chain draws. The numbered steps depend on their order,
// since caps, multipliers and additions do not commute: a cap limits only what came before it.
int32_t GAME::determine_plate_appearance_result() {
    // Cleared before any early return, so a hit batter or an interference is not tallied with the
    // terms of the previous plate appearance.
    last_draw_terms.drawn = 0;
    if (defense_call == DEFENSE_HIT_BATTER) return PA_HIT_BY_PITCH;
    // Nine draws of 60000 succeed, about one plate appearance in 6700.
    if (random_draw_capped(INTERFERENCE_RANGE) < INTERFERENCE_CHANCES) return PA_CATCHER_INTERFERENCE;
    // Must stand before the lookups below, which use both values as indexes into players.
    if (batter == NO_GAME_PLAYER || pitcher == NO_GAME_PLAYER) return PA_OUT_IN_PLAY;

    const GAME_PLAYER& b = players[batter];
    const GAME_PLAYER& p = players[pitcher];
    const RATING_SET& batter_set = b.player->ratings.true_ratings;
    const RATING_SET& pitcher_set = p.player->ratings.true_ratings;
    const GAME_SIDE& fielding = sides[fielding_side];
    // The emptiness test protects front(). With no pitcher recorded, nobody counts as the first
    // one and the starter's rules are passed over.
    const bool first_pitcher = !fielding.pitchers_used.empty() && fielding.pitchers_used.front() == pitcher;

    // Working ratings.
    if (league != nullptr && league->historical_league) {
        batter_ratings = batter_set.batting_ratings_overall;
        pitcher_ratings = pitcher_set.pitching_ratings_overall;
        if (!first_pitcher && inning() >= 5)
            pitcher_ratings.stuff = static_cast<uint8_t>(p.relief_stuff & 0xFF);
    } else {
        // Each side is rated against the other's hand: the batter by the arm that throws, the
        // pitcher by the side the batter stands on.
        batter_ratings = p.player->throws == HANDEDNESS_LEFT ? batter_set.batting_ratings_vsl
                                                             : batter_set.batting_ratings_vsr;
        pitcher_ratings =
            batter_left_side ? pitcher_set.pitching_ratings_vsl : pitcher_set.pitching_ratings_vsr;
        // Relief stuff is an overall figure, so here it scales the split rating to keep the
        // difference between sides: overall 100, relief 120 and a split of 90 give 108. The
        // historical branch has no split and takes the relief figure directly.
        if (!first_pitcher && inning() >= 5 && p.relief_stuff != 0 && b.trips == 0) {
            const int32_t overall = pitcher_set.pitching_ratings_overall.stuff;
            const double ratio = overall != 0 ? static_cast<double>(p.relief_stuff) / overall : 1.0;
            pitcher_ratings.stuff =
                static_cast<uint8_t>(std::min(round_to_int(pitcher_ratings.stuff * ratio), 255));
        }
    }
    // Both adjustments must come before the expected lines, which are computed from the working
    // ratings and remembered under their adjusted values.
    adjust_ratings_for_condition();
    adjust_batter_for_day();

    // Expected rates.
    expected_batting_line(players[batter], batter_ratings, batter_expected);
    expected_pitching_line(players[pitcher], pitcher_ratings, league_pa_factor, batter_left_side != 0,
                           pitcher_expected);
    // References to the game's own members: run_outcome_chain reads the changes made through them.
    // The memos hold separate copies, so each plate appearance starts from unadjusted lines.
    batting_line& bx = batter_expected;
    pitching_line& px = pitcher_expected;
    const batting_line& lx = league_expected;

    // 1. The starter's home runs.
    if (!setup.fixed_rates_mode && first_pitcher && px.home_runs > 22) px.home_runs = 22;
    // 2. Pitch-count fatigue.
    const int32_t budget = p.pitch_budget < 1 ? 10 : p.pitch_budget;
    // Fatigue starts more than three pitches past the budget; a budget below 1 counts as 10, so
    // the divisor is at least 4. With a budget of 97 and 120 pitches, v is 1.2: 50 walks become
    // 70, 20 home runs 27 and 110 strikeouts about 82. The flat amounts apply in full from the
    // first pitch over.
    if (p.pitches_thrown > budget + 3) {
        const double v = std::min(static_cast<double>(p.pitches_thrown) / (budget + 3), 3.0);
        px.walks = std::min(v * px.walks + 10, 200.0);
        px.home_runs = std::min(v * px.home_runs + 3, 50.0);
        px.strikeouts = std::max(px.strikeouts / v - 10, 10.0);
        bx.hits = std::min(v * bx.hits, 250.0);
        recompute_batter_babip(bx);
        bx.babip = std::min(bx.babip, 0.5);
    }
    // 3. A batter who is not a pitcher.
    if (!b.is_pitcher) bx.strikeouts = std::min(bx.strikeouts, 150.0);
    // Without a league the year is 0, which switches off the rules that begin after 1919.
    const int32_t year = league != nullptr ? league->season_year : 0;
    // 4. The live ball.
    if (year > 1919) px.home_runs = std::max(px.home_runs, 2.0);
    // 5. and 6. Home-run caps against the league's rate.
    const double league_hr = ratio_of(lx.home_runs, lx.at_bats) * 550;
    if (league != nullptr && league->historical_league) {
        // Only a first pitcher with a historical id is held near his league. With a league rate of
        // 15 home runs his upper bound is 19.5, and after 1919 his lower bound is 3.
        const bool historical_starter = first_pitcher && p.player->historical_id.get_length() > 0;
        if (historical_starter && px.home_runs > 1.3 * league_hr) px.home_runs = 1.3 * league_hr;
        if (historical_starter && year > 1919 && px.home_runs < 0.2 * league_hr)
            px.home_runs = 0.2 * league_hr;
    } else if (!setup.fixed_rates_mode) {
        double reference = league_hr;
        // When the setup asks for the cap, the league's modifiers are not consulted and the plain
        // league rate is the reference.
        bool capped = setup.home_run_cap != 0;
        if (!capped && league != nullptr) {
            // Worked out once for each league and kept until the pointer changes, so the modifiers
            // are expected to stay put while a game uses them.
            if (league != home_run_caps_of) {
                int32_t outfield_checks = 0;
                for (int32_t position = GP_LEFT_FIELD; position <= GP_RIGHT_FIELD; ++position) {
                    if (league->position_range_modifier[position] > 1.0) ++outfield_checks;
                }
                // The cap applies unless at least three outfield modifiers are above 1.0.
                league_home_run_capped = outfield_checks < 3 ? 1 : 0;
                league_home_run_factor =
                    league->league_totals_mod_hr > 0 ? league->league_totals_mod_hr : 1.0;
                home_run_caps_of = league;
            }
            capped = league_home_run_capped != 0;
            reference = league_hr * league_home_run_factor;
        }
        if (capped) {
            if (first_pitcher && px.home_runs > 2 * reference) px.home_runs = 2 * league_hr;
            if (px.home_runs > 2.5 * reference) px.home_runs = 2.5 * league_hr;
        }
    }
    // 7. The park on the counts the draws read. The full park adjustment of a line also works out its
    // rates and the pitcher's hits, innings and era; no draw reads them, so the working lines keep those
    // as they were before the park.
    if (park != nullptr) {
        // The factors are copied only when the game meets another park object. The park follows
        // the home-run caps, so it can carry a pitcher past them.
        if (park != park_factors_of) {
            park_factors = drawn_park_factors(*park);
            park_factors_of = park;
        }
        apply_park_to_batting_counts(bx, park_factors, batter_left_side != 0);
        apply_park_to_pitching_home_runs(px, park_factors, batter_left_side != 0);
    }
    // 8. The era.
    if (setup.fixed_rates_mode) {
        // Each threshold adds to the ones before. Level 3 gives 1.5 home runs, 4 walks and 10
        // strikeouts; level 6 gives 3 home runs, 10 + 7 walks and 25 strikeouts.
        const int32_t level = setup.era_level;
        if (level > 1) bx.home_runs += 0.5 * level;
        if (level > 2) {
            bx.walks += 2 * level - 2;
            px.strikeouts += 5 * level - 5;
            bx.babip += 0.003 * (level - 1);
        }
        if (level == 6) {
            bx.babip += 0.02;
            bx.walks += 7;
        }
    } else {
        px.home_runs *= 0.97;
        px.strikeouts *= 0.98;
        // These multiply the two factors above: strikeouts end near 1.009 of their start and home
        // runs near 0.941.
        if (use_dh) {
            px.strikeouts *= 1.03;
            px.home_runs *= 0.97;
            px.walks *= 0.97;
        }
    }
    // 9. Doubles.
    bx.doubles = std::min(bx.doubles, 48.0);
    // 10. Home field.
    if (batting_side == 1) {
        // Strikeouts change on both lines and the odds-ratio draw combines them, so the effect
        // nearly doubles: for an average pair at 20 percent, two factors of 0.96 lower the chance
        // by about 8 percent.
        bx.strikeouts *= 0.96;
        bx.home_runs *= 1.03;
        px.strikeouts *= 0.96;
    } else {
        bx.strikeouts *= 1.03;
        bx.home_runs *= 0.96;
        px.strikeouts *= 1.03;
    }
    // 11. A reliever who comes in cold.
    if (options.bullpen_warmup && !p.warmed_up) {
        // The penalty is written on the batter's line although the pitcher causes it; the draw
        // combines both lines. Only warmed_up is tested, so a first pitcher needs that flag set as
        // well.
        bx.strikeouts *= 0.6;
        bx.home_runs *= 1.3;
        bx.walks *= 2;
    }
    // 12. The defensive call.
    if (defense_call == DEFENSE_HOLD_RUNNERS) {
        bx.home_runs *= 1.01;
        px.strikeouts *= 0.98;
    } else if (defense_call == DEFENSE_PITCH_AROUND) {
        bx.strikeouts *= 1.1;
        bx.home_runs *= 0.8;
        bx.hits *= 0.9;
        // The floor lifts batters who seldom walk: 40 walks would give 100 and become 120, while
        // 60 give 150. Fewer hits also lower the babip, which is derived again before the draws.
        bx.walks = std::max(bx.walks * 2.5, 120.0);
    }
    // 13. A batter having a big day.
    if (b.batting.hr > 1) {
        bx.home_runs *= 0.85;
        bx.walks *= 2.5;
    }
    // Independent of the home-run test above, so four hits with two home runs take both: walks x
    // 6.25 and home runs x 0.595.
    if (b.batting.h > 3) {
        bx.home_runs *= 0.7;
        bx.walks *= 2.5;
    }
    // 14. Times through the order.
    const int32_t grade = p.starter_grade;
    // The first meeting favours the pitcher in strikeouts and home runs, and later ones turn
    // toward the batter.
    if (b.trips == 0) {
        px.home_runs *= 0.97;
        px.strikeouts *= 1.05;
        px.walks *= 1.05;
    } else if (b.trips == 1) {
        px.home_runs *= 1.01;
        px.strikeouts *= 0.98;
        // A lower grade fades sooner: grade 3 multiplies by 0.95 and grade 0 by 0.92, on top of
        // the 0.98.
        if (first_pitcher && grade < 4) px.strikeouts *= 0.95 - 0.01 * (3 - grade);
    } else {
        px.home_runs *= 1.03;
        px.strikeouts *= 0.93;
        px.walks *= 0.95;
        // The same idea with a steeper slope: grade 3 still gets 0.95, but grade 0 falls to 0.80,
        // or 0.744 together with the 0.93.
        if (first_pitcher && grade < 4) px.strikeouts *= 0.95 - 0.05 * (3 - grade);
    }
    return run_outcome_chain();
}

// Draws in stages, each reached only when the one before decided nothing: walk or hit batter,
// strikeout or home run, hit or out in play, then the kind of hit. Each rate is therefore taken
// over its own base: plate appearances, at bats, balls in play and hits.
int32_t GAME::run_outcome_chain() {
    batting_line& bx = batter_expected;
    const pitching_line& px = pitcher_expected;
    const batting_line& lx = league_expected;

    const OUTCOME_REFERENCE& ref = outcome_reference;
    // Hits, strikeouts and home runs have moved since the line was computed, so babip is taken
    // from the counts as they now stand.
    recompute_batter_babip(bx);
    double batter_terms[OUTCOME_TERM_COUNT];
    double pitcher_terms[OUTCOME_TERM_COUNT];
    batter_terms[OUTCOME_TERM_WALK] = ratio_of(bx.walks, bx.plate_appearances);
    pitcher_terms[OUTCOME_TERM_WALK] = ratio_of(px.walks, px.batters_faced);
    batter_terms[OUTCOME_TERM_HIT_BY_PITCH] = ratio_of(bx.hit_by_pitch, bx.plate_appearances);
    pitcher_terms[OUTCOME_TERM_HIT_BY_PITCH] = ratio_of(px.hit_batsmen, px.batters_faced);
    batter_terms[OUTCOME_TERM_STRIKEOUT] = ratio_of(bx.strikeouts, bx.at_bats);
    pitcher_terms[OUTCOME_TERM_STRIKEOUT] = ratio_of(px.strikeouts, px.at_bats);
    batter_terms[OUTCOME_TERM_HOME_RUN] = ratio_of(bx.home_runs, bx.at_bats);
    pitcher_terms[OUTCOME_TERM_HOME_RUN] = ratio_of(px.home_runs, px.at_bats);
    batter_terms[OUTCOME_TERM_BABIP] = league_hits_factor * bx.babip;
    pitcher_terms[OUTCOME_TERM_BABIP] = px.babip;
    batter_terms[OUTCOME_TERM_DOUBLES] = ratio_of(league_doubles_factor * bx.doubles, bx.hits);
    pitcher_terms[OUTCOME_TERM_DOUBLES] = ratio_of(lx.doubles, lx.hits);
    batter_terms[OUTCOME_TERM_TRIPLES] = ratio_of(bx.triples * league_triples_factor, bx.hits);
    pitcher_terms[OUTCOME_TERM_TRIPLES] = ratio_of(lx.triples, lx.hits);
    if (ref.tallied && league != nullptr) {
        // Copied before the shifts are added. The tally thus measures the players' own rates, and
        // a correction does not feed back into later averages.
        std::memcpy(last_draw_terms.batter, batter_terms, sizeof batter_terms);
        std::memcpy(last_draw_terms.pitcher, pitcher_terms, sizeof pitcher_terms);
        last_draw_terms.drawn = 1;
        // determine_plate_appearance_result clears only drawn, so these marks may still describe
        // an earlier plate appearance.
        last_draw_terms.kind_drawn = 0;
        last_draw_terms.hit_drawn = 0;
        last_draw_terms.home_run_drawn = 0;
        // The league's level: every rate moves by the distance of the league's
        // average from the league's rates (a rate moved below 0 draws nothing).
        for (int32_t t = 0; t < OUTCOME_TERM_COUNT; ++t) {
            batter_terms[t] += ref.batter_shift[t];
            pitcher_terms[t] += ref.pitcher_shift[t];
        }
    }

    int32_t r = random_draw_capped(CHANCE_SCALE);
    const int32_t walk =
        std::min(clamped_log5(batter_terms[OUTCOME_TERM_WALK], pitcher_terms[OUTCOME_TERM_WALK], ref.walk),
                 WALK_CHANCE_CAP);
    const int32_t hit_by_pitch = clamped_log5(batter_terms[OUTCOME_TERM_HIT_BY_PITCH],
                                              pitcher_terms[OUTCOME_TERM_HIT_BY_PITCH], ref.hit_by_pitch);
    // Chances are stacked on one draw: with a walk at 9000 and a hit batter at 900, draws to 9000
    // walk, 9001 to 9900 hit the batter, and the rest go on to a new draw.
    if (r <= walk) return PA_WALK;
    if (r <= walk + hit_by_pitch) return PA_HIT_BY_PITCH;

    r = random_draw_capped(CHANCE_SCALE);
    const int32_t strikeout = clamped_log5(batter_terms[OUTCOME_TERM_STRIKEOUT],
                                           pitcher_terms[OUTCOME_TERM_STRIKEOUT], ref.strikeout);
    const int32_t home_run =
        clamped_log5(batter_terms[OUTCOME_TERM_HOME_RUN], pitcher_terms[OUTCOME_TERM_HOME_RUN], ref.home_run);
    if (r <= strikeout) return PA_STRIKEOUT;
    if (r <= strikeout + home_run) {
        // Copies drawn instead of writing 1, so the mark stays 0 when no terms were recorded.
        last_draw_terms.home_run_drawn = last_draw_terms.drawn;
        return PA_HOME_RUN;
    }

    r = random_draw_capped(CHANCE_SCALE);
    const int32_t hit =
        clamped_log5(batter_terms[OUTCOME_TERM_BABIP], pitcher_terms[OUTCOME_TERM_BABIP], ref.babip);
    // Counts every ball that reaches this draw, recorded terms or not, so tallies must point to an
    // object. The chance sum can be compared with hit_draw_hits; the babips are summed in
    // thousandths, 0.300 as 300.
    ++tallies->hit_draws;
    tallies->hit_chance_sum += hit / static_cast<double>(CHANCE_SCALE);
    tallies->batter_babip_sum += round_to_int(bx.babip * 1000);
    tallies->pitcher_babip_sum += round_to_int(px.babip * 1000);
    if (r <= hit) ++tallies->hit_draw_hits;
    if (last_draw_terms.drawn != 0) last_draw_terms.hit_drawn = r <= hit ? 2 : 1;
    if (r > hit) return PA_OUT_IN_PLAY;

    // The pitcher has no part in the kind of hit: the league's own shares stand in for him.
    r = random_draw_capped(CHANCE_SCALE);
    const int32_t doubled =
        clamped_log5(batter_terms[OUTCOME_TERM_DOUBLES], pitcher_terms[OUTCOME_TERM_DOUBLES], ref.doubles);
    const int32_t tripled =
        clamped_log5(batter_terms[OUTCOME_TERM_TRIPLES], pitcher_terms[OUTCOME_TERM_TRIPLES], ref.triples);
    if (last_draw_terms.drawn != 0) {
        last_draw_terms.kind_drawn = 1;
        last_draw_terms.double_chance = static_cast<double>(doubled) / CHANCE_SCALE;
        last_draw_terms.triple_chance = static_cast<double>(tripled) / CHANCE_SCALE;
    }
    int32_t outcome = PA_SINGLE;
    // With doubles at 20000 and triples at 2000, draws to 20000 are doubles, 20001 to 22000
    // triples, and the others stay singles.
    if (r <= doubled) {
        outcome = PA_DOUBLE;
    } else if (r <= doubled + tripled) {
        outcome = PA_TRIPLE;
    }
    // A hit that would end the game at home counts as the single that scores the winning run.
    if ((outcome == PA_DOUBLE || outcome == PA_TRIPLE) && batting_side == 1 && inning() >= 9) {
        // Counts the home side's lead if every runner scored. Tied with two on gives 2 and a
        // single; tied with one on gives 1, and the hit keeps its bases unless that runner is at
        // runners[2]. Home runs returned earlier and are untouched.
        const int32_t lead_with_runners = runs_of(1) + count_runners() - runs_of(0);
        if (lead_with_runners >= 2 || (runners[2] != NO_GAME_PLAYER && runs_of(0) == runs_of(1))) {
            outcome = PA_SINGLE;
        }
    }
    return outcome;
}

void GAME::adjust_ratings_for_condition() {
    if (pitcher == NO_GAME_PLAYER) return;
    const GAME_PLAYER& p = players[pitcher];
    PLAYER& player = *p.player;
    // The share of his ability the pitcher has now: rust of 10 gives 0.9.
    double e = 1.0 - player.rust / 100.0;
    // Measured from the bare budget, without the three pitches of grace used for the expected
    // rates. Twenty pitches over cost 0.4. The floor of 0.3 belongs to this step only; morale is
    // added after it.
    if (p.pitches_thrown > p.pitch_budget) e = std::max(e - (p.pitches_thrown - p.pitch_budget) / 50.0, 0.3);
    if (setup.morale_enabled) e += morale_change(p.morale);
    if (e != 1.0) {
        scale_keeping_high(pitcher_ratings.stuff, e);
        scale_keeping_high(pitcher_ratings.control, e);
    }
    const GAME_SIDE& fielding = sides[fielding_side];
    const bool starter = !fielding.pitchers_used.empty() && fielding.pitchers_used.front() == pitcher;
    if (starter) {
        static constexpr double GRADE_FACTORS[4] = {0.6, 0.7, 0.8, 0.9};
        // The table has four entries, so the test also guards the index. The factor comes on top
        // of the condition: stuff of 100 at 0.9 and grade 0 becomes 90, then 54.
        if (p.starter_grade < 4) {
            scale_keeping_high(pitcher_ratings.stuff, GRADE_FACTORS[p.starter_grade]);
            scale_keeping_high(pitcher_ratings.movement, GRADE_FACTORS[p.starter_grade]);
        }
    } else if (p.starter_grade >= 3 && inning() >= 4 && p.pitching.ip < 3) {
        const int32_t band = player.ratings.true_ratings.pitching_ratings_misc.velocity;
        double f = e;
        // Velocity sets the gain: a band of 12 gives 1.06 at grade 3 and 1.12 at grade 4.
        if (p.starter_grade == 3 && band >= 10) f = 1 + 0.005 * band;
        if (p.starter_grade == 4) f = 1 + 0.01 * band;
        scale_capped(pitcher_ratings.stuff, f);
        scale_capped(pitcher_ratings.movement, f);
    }
}

void GAME::adjust_batter_for_day() {
    if (batter == NO_GAME_PLAYER || pitcher == NO_GAME_PLAYER) return;
    const GAME_PLAYER& b = players[batter];
    PLAYER& player = *b.player;
    // Both numbers are fixed for the pair, so a batter meets the same pitcher with the same factor
    // each time and no random draw is spent. The 64-bit sum cannot overflow on 32-bit numbers.
    const int64_t s =
        static_cast<int64_t>(player.personal_number_a) + players[pitcher].player->personal_number_a;
    double factor = 1.0;
    // The order settles sums that fit two tests: 51 leaves 1 on division by 5 and 0 by 17, and
    // gets 0.9; 35 leaves 0 and 1, and gets 0.8.
    if (s % 5 == 1) {
        factor = 0.9;
    } else if (s % 17 == 1) {
        factor = 0.8;
    } else if (s % 5 == 0) {
        factor = 1.1;
    } else if (s % 17 == 0) {
        factor = 1.2;
    }
    // A rest of 70 takes off 0.1, as does rust of 10 below; the deductions add up.
    if (b.rest_percent < 90) factor -= (90 - b.rest_percent) / 200.0;
    factor -= player.rust / 100.0;
    if (setup.morale_enabled) factor += morale_change(b.morale);
    // Only strikeouts and power follow the day. Should the deductions push the factor below 0,
    // scale_keeping_high stops the ratings at 0.
    if (factor != 1.0) {
        scale_keeping_high(batter_ratings.strikeouts, factor);
        scale_keeping_high(batter_ratings.power, factor);
    }
}
