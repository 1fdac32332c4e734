// The steps every play resolver shares: the dispatch to the resolver of an outcome, the booking of a
// finished plate appearance, the announcement, the runners after an error, the fielding, throwing,
// receiving and hit error checks, the rare trick plays and the fielders kept for the box score.
#include <algorithm>
#include <cstring>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"
#include "simulation/game/engine_values.h"
#include "simulation/game/game.h"
#include "simulation/game/game_presentation.h"
#include "simulation/game/game_services.h"
#include "simulation/game/hit_locations.h"

namespace {

// The error base of a rating against its reference R, by the fielder's experience at the position.
int32_t experience_base(int32_t reference, int32_t rating, int32_t experience) {
    // The less experience, the steeper the gap counts. With a gap of 80, experience 10 gives 4 *
    // 80 + 200 = 520, 60 gives 260 and 150 gives 130. Experience above 200 or a rating above the
    // reference can pull the result below zero, so every caller applies a floor of its own.
    const int32_t gap = reference - rating;
    if (experience < 20) return 4 * gap + 200;
    if (experience < 50) return 3 * gap + 150;
    if (experience < 100) return 2 * gap + 100;
    return gap + (200 - experience);
}

int32_t times(int32_t value, double factor) { return round_to_int(value * factor); }

const FIELDING_RATINGS& fielding_of(const GAME& game, int16_t fielder) {
    return game.players[fielder].player->ratings.true_ratings.fielding_ratings;
}

int32_t experience_of(const GAME& game, int16_t fielder, int32_t position) {
    // A position outside 1 to 9 has no entry to read and counts as no experience, which puts the
    // fielder in the steepest band of experience_base.
    if (position < 1 || position > 9) return 0;
    return game.players[fielder].player->ratings.fielding_experience[position];
}

// The weight of an error kind times the league's modifier of the position.
int32_t error_weight(const GAME& game, int32_t weight, int32_t position) {
    double modifier = 1.0;
    // Without a league, or for a position outside 1 to 9, the weight passes through unchanged.
    // Otherwise it is scaled and rounded back to a whole number: 1000 at a modifier of 0.9 becomes
    // 900.
    if (game.league != nullptr && position >= 1 && position <= 9)
        modifier = game.league->position_error_modifier[position];
    return round_to_int(weight * modifier);
}

// Books a batter who reached on an error: a plate appearance and an at-bat without a hit, mirrored
// on the pitcher's line. The error checks call it last, and only when the error ended the plate
// appearance.
void book_error_at_bat(GAME& game) {
    BASIC_BATTING_STATS batting;
    BASIC_PITCHING_STATS pitching;
    batting.pa = 1;
    batting.ab = 1;
    pitching.bf = 1;
    pitching.ab = 1;
    game.commit_plate_appearance(batting, pitching, true);
}

void keep_fielders(GAME_SIDE& side, GAME_PLAY_FIELDERS* sequences, int16_t& kept, int32_t first, int32_t second,
                   int32_t third) {
    // The lists have a fixed size; once a side has filled its list, further plays are dropped
    // silently. The counter is the side's own, taken by reference, so the increment below lasts.
    if (kept >= GAME_PLAY_SEQUENCES) return;
    GAME_PLAY_FIELDERS& entry = sequences[kept++];
    const int32_t positions[3] = {first, second, third};
    for (int32_t i = 0; i < 3; ++i) {
        // Anything outside pitcher to right field is stored as 0 with no player, so a play with
        // only two fielders can pass 0 for the third. The player is looked up now, so a later
        // substitution does not alter an entry already kept.
        const int32_t position = positions[i] >= GP_PITCHER && positions[i] <= GP_RIGHT_FIELD ? positions[i] : 0;
        entry.positions[i] = static_cast<uint8_t>(position);
        entry.players[i] = position != 0 ? side.fielders[position] : NO_GAME_PLAYER;
    }
}

}  // namespace

// Gives the chance that check_fielding_error rolls on a scale of 8000. A shortstop rated 150 with
// experience 200 has a base of 80, times 1.25 is 100, and on a dry grounder the closing factor of
// 1.2 makes it 120.
int32_t infield_error_chance(int32_t position, int32_t rating, int32_t experience, int32_t ball_type, bool rain) {
    int32_t c = experience_base(230, rating, experience);
    switch (position) {
        case GP_PITCHER:
            c = times(c / 3, 0.7);
            break;
        case GP_CATCHER:
            c = times(c, 0.7);
            break;
        case GP_FIRST_BASE:
            c += 10;
            break;
        case GP_SECOND_BASE:
            c = times(c, 0.9);
            break;
        case GP_THIRD_BASE:
            c = times(c, 1.55);
            break;
        // Shortstop falls here, and so would any position without a case of its own.
        default:
            c = times(c, 1.25);
            break;
    }
    // The cut for balls off the ground comes before the floor, so it cannot push the chance below
    // the minimum: a base of 200 falls to 40, is lifted to 75 and ends at 90.
    if (ball_type != BALL_GROUND) c /= 5;
    if (rain) c *= 2;
    // The floor is applied before the last factor and the ceiling after it, so results run from 90
    // to 800.
    c = std::max(c, 75);
    return std::min(times(c, 1.2), 800);
}

// --- Dispatch ------------------------------------------------------------------------------------

void GAME::resolve_outcome(int32_t outcome) {
    // The resolvers need a batter; with none the outcome is dropped without any booking.
    if (batter == NO_GAME_PLAYER) return;
    switch (outcome) {
        case PA_STRIKEOUT:
            resolve_strikeout(false);
            break;
        case PA_WALK:
            resolve_walk(false, false);
            break;
        case PA_HIT_BY_PITCH:
            resolve_hit_by_pitch();
            break;
        case PA_CATCHER_INTERFERENCE:
            resolve_catcher_interference();
            break;
        case PA_SINGLE:
            resolve_single(false);
            break;
        case PA_DOUBLE:
            resolve_double();
            break;
        case PA_TRIPLE:
            resolve_triple();
            break;
        case PA_HOME_RUN:
            resolve_home_run();
            break;
        case PA_FLY_OUT:
            resolve_fly_out();
            break;
        // Both outcomes share the ground-out resolver; only PA_FLY_OUT goes to the fly-out one.
        case PA_OUT_IN_PLAY:
        case PA_GROUND_OUT:
            resolve_ground_out();
            break;
        default:
            break;
    }
}

// Has an entry of its own because resolve_outcome passes false for the flag that is set here, so
// PA_WALK alone cannot express it.
void GAME::resolve_intentional_walk() { resolve_walk(true, false); }

// --- The plate appearance ----------------------------------------------------------------

void GAME::commit_plate_appearance(const BASIC_BATTING_STATS& batting, const BASIC_PITCHING_STATS& pitching,
                                   bool versus_record, bool sacrifice) {
    if (batter == NO_GAME_PLAYER) return;
    GAME_PLAYER& b = players[batter];
    // Filled as a value of its own and copied once: the kept record is then written straight from the
    // values, not read back from the game's copy just written field by field.
    SHORT_BATTING_STATS record;
    // A game without a schedule entry is recorded under game id 0.
    record.game_id = scheduled_game != nullptr ? scheduled_game->game_id : 0;
    record.opponent_player_id = player_id_of(pitcher);
    record.team_id =
        static_cast<uint16_t>(sides[batting_side].team != nullptr ? sides[batting_side].team->team_id : 0);
    // The batting slot counts from 0, the recorded spot from 1.
    record.spot = static_cast<uint8_t>(sides[batting_side].batting_slot + 1);
    // A walk is recorded with three balls whatever the counter holds by now; other outcomes keep
    // the current count.
    record.balls = static_cast<uint8_t>(pa_outcome == PA_WALK ? 3 : balls);
    record.strikes = static_cast<uint8_t>(strikes);
    record.result = static_cast<uint8_t>(pa_outcome);
    record.sac = sacrifice ? 1 : 0;
    // Bases and outs come from the state kept before the play, because the resolvers and error
    // checks may have moved runners already when they commit. Reading the live runners here would
    // record the situation after the play.
    record.base1 = runners_before[0] != NO_GAME_PLAYER;
    record.base2 = runners_before[1] != NO_GAME_PLAYER;
    record.base3 = runners_before[2] != NO_GAME_PLAYER;
    record.close = is_close_game(3) ? 1 : 0;
    record.inning = static_cast<uint8_t>(inning());
    record.outs = static_cast<uint8_t>(outs_before);
    record.batter_id = b.player->id;
    // Only the copy kept with the player depends on the statistics level; the game's own
    // at_bat_record is set on every commit that has a batter.
    if (stats_level > 1) b.at_bat_record = b.player->add_plate_appearance(record, true);
    at_bat_record = record;

    add_batting(batter, batting);
    // The batter-against-pitcher record needs the caller's consent, a statistics level of at least
    // 3 and a regular season game, all three together.
    if (versus_record && stats_level >= 3 && is_regular_season()) {
        services->add_batter_vs_pitcher(*b.player, player_id_of(pitcher), pa_outcome, sacrifice);
    }
    add_pitching(pitcher, pitching);
    // The league's tally measures the players of its regular season, whose
    // totals its rates come from: spring training's squads (with the
    // organisation's minor leaguers) and the best players of the playoffs and
    // the All-Star game are other players.
    if (outcome_reference.tallied && league != nullptr && is_regular_season()) {
        // An intentional walk or a bunt is flagged to the tally as called, which sets it apart
        // from a plate appearance left to the ordinary draw.
        const bool called = batting.ibb != 0 || bunt_this_pitch != 0;
        tally_ended_plate_appearance(league->outcome_terms, batting, called, last_draw_terms);
    }
    // Cleared on every commit, tallied or not, so that the terms drawn for this plate appearance
    // are not taken for the next one's.
    last_draw_terms.drawn = 0;
}

void GAME::announce_event(int32_t id, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5) {
    presentation->event(*this, id, a1, a2, a3, a4, a5);
}

void GAME::record_replay_entry() {
    if (detailed_game) presentation->record_replay_entry(*this);
}

void GAME::release_play_objects() {
    sound_events.clear();
    presentation->release_play_lines(*this);
}

void GAME::award_first_base() {
    // Only forced runners move, the lead runner first so that each base is vacated before the next
    // man arrives. With runners on first and third, the man on first goes to second and the man on
    // third stays.
    if (runners[0] != NO_GAME_PLAYER) {
        if (runners[1] != NO_GAME_PLAYER) {
            if (runners[2] != NO_GAME_PLAYER) advance_runner(2, 1, false);
            advance_runner(1, 1, false);
        }
        advance_runner(0, 1, false);
    }
    if (runners[0] == NO_GAME_PLAYER) runners[0] = batter;
}

// The runner on third moves one base, which is all he needs to score; the others move by the full
// number. With two bases, a runner on first reaches third and the batter takes second. The moves
// run from third back to first so that nobody lands on an occupied base.
void GAME::put_batter_on_after_error(int32_t bases, bool place_batter) {
    add_runner_bases_to_earn(bases);
    advance_runner(2, 1, false);
    advance_runner(1, bases, false);
    advance_runner(0, bases, false);
    // place_batter is false when the error came during a throw on the runners and the batter is
    // still at the plate.
    if (place_batter && batter != NO_GAME_PLAYER) runners[bases >= 2 ? 1 : 0] = batter;
    if (outs == 2) no_rbi = 1;
}

// --- Error checks ----------------------------------------------------------------------------------

bool GAME::check_fielding_error(int32_t position) {
    // A ball harder than difficulty 2 is never charged as an error; a miss on it is no misplay.
    if (fielding_difficulty > 2) return false;
    const int16_t fielder = get_lineup_player(position);
    if (position < GP_PITCHER || fielder == NO_GAME_PLAYER) return false;
    // A ball that is no grounder is not misplayed on foul ground.
    if (ball_type != BALL_GROUND && is_foul_ground_play()) return false;
    const FIELDING_RATINGS& ratings = fielding_of(*this, fielder);
    const int32_t experience = experience_of(*this, fielder, position);
    const int32_t weight = error_weight(*this, gs_engine.fielding_error_frequency, position);
    if (position <= GP_SHORTSTOP) {
        // The infield fly: a pop-up with runners on first and second and fewer than two outs.
        if (ball_type == BALL_POPUP && runners[0] != NO_GAME_PLAYER && runners[1] != NO_GAME_PLAYER && outs < 2)
            return false;
        int32_t c = infield_error_chance(position, ratings.infield_error, experience, ball_type, rain_seen != 0);
        // Far above the scale of 8000 used below. The returns above still come first, so a forced
        // error does not override the infield fly or a ball that is too difficult.
        if (force_error) c = 100000;
        // On 8000 (7500 in the first tuning), as on 7800 for the throws below: errors at the real rate, the
        // real seasons 1950-2019 played with their totals 1.7% under theirs on average, 2009 0.58 a team game
        // against 0.59 (8300 and 8100 left them 4.3% under; the first tuning gave a tenth more unearned runs
        // than real).
        if (!random_chance_scaled(c, 8000, weight)) return false;
        error_on_play = 1;
        ++extra_outs;
        announce_event(EVENT_ERROR, position, ERROR_KIND_FIELDING);
        if (batter != NO_GAME_PLAYER) players[batter].reached_on_error = 1;
        put_batter_on_after_error(1, true);
    } else {
        // In left field, a rating of 180 with experience 200 gives 40, plus 50 for the corner is
        // 90, times 1.2 is 108, rolled on 19000.
        int32_t c = experience_base(220, ratings.outfield_error, experience);
        if (position != GP_CENTER_FIELD) c += 50;
        c = std::max(c, 50);
        // Unlike in the infield, the pop-up cut follows the floor, so a chance of 50 can drop to 5
        // and end at 6.
        if (ball_type == BALL_POPUP) c /= 10;
        c = times(c, 1.2);
        if (force_error) c = 100000;
        if (!random_chance_scaled(c, 19000, weight)) return false;
        bool two_bases = false;
        if (ball_type != BALL_POPUP) {
            // The conditions add up: a line drive at depth 3 with fewer than two outs costs two
            // bases five times in six, as it escapes only on a lost coin flip and a one-in-three
            // draw. With two outs it is always two, but the draws are still made, and skipping
            // them would shift the random sequence.
            if (ball_type == BALL_LINE_DRIVE && random_coin_flip()) two_bases = true;
            if (ball_depth >= 3 && random_1_to_n(3) != 1) two_bases = true;
            if (outs == 2) two_bases = true;
        }
        error_on_play = 1;
        ++extra_outs;
        announce_event(EVENT_ERROR, position, ERROR_KIND_FIELDING, two_bases ? 1 : 0);
        if (batter != NO_GAME_PLAYER) players[batter].reached_on_error = 1;
        put_batter_on_after_error(two_bases ? 2 : 1, true);
    }
    // Charging the fielder and booking the at-bat are common to both branches. The second argument
    // of charge_error is true in those checks where the error itself put the batter on.
    charge_error(position, true);
    ++half_inning_errors;
    book_error_at_bat(*this);
    return true;
}

bool GAME::check_foul_fly_error() {
    // Only about one call in fifty gets past this draw; the fielder's own chance is rolled after
    // it.
    if (random_draw(1000) > 20) return false;
    int32_t position = GP_CATCHER;
    const char* spot = "2RF";
    // One ball in three goes to the outfield corners, split evenly. The rest divide equally among
    // catcher, third and first, so each of these gets two in nine and each corner one in six.
    if (random_draw(3) == 1) {
        ball_depth = 1;
        const bool left = random_percent_chance(50);
        position = left ? GP_LEFT_FIELD : GP_RIGHT_FIELD;
        spot = left ? "7LSF" : "9LSF";
    } else {
        ball_depth = 0;
        switch (random_draw(3)) {
            case 1:
                break;
            case 2:
                position = GP_THIRD_BASE;
                spot = "5F";
                break;
            default:
                position = GP_FIRST_BASE;
                spot = "3F";
                break;
        }
    }
    // The location code is the index of the matching text in the table; if no text matched,
    // hit_location would keep its earlier value.
    for (int32_t code = 0; code < HIT_LOCATION_COUNT; ++code) {
        if (std::strcmp(HIT_LOCATIONS[code].text, spot) == 0) hit_location = code;
    }
    const int16_t fielder = get_lineup_player(position);
    if (fielder == NO_GAME_PLAYER) return false;
    const FIELDING_RATINGS& ratings = fielding_of(*this, fielder);
    const bool outfield = position >= GP_LEFT_FIELD;
    int32_t c = experience_base(outfield ? 220 : 230, outfield ? ratings.outfield_error : ratings.infield_error,
                                experience_of(*this, fielder, position));
    c = std::max(c, 10);
    if (ball_type == BALL_POPUP) c /= 10;
    if (outfield) c = times(c, 1.2);
    if (!random_chance_scaled(c, 5000, error_weight(*this, gs_engine.fielding_error_frequency, position)))
        return false;
    error_on_play = 1;
    ball_type = BALL_POPUP;
    ball_redraw_pending = 1;
    ++extra_outs;
    if (batter != NO_GAME_PLAYER) players[batter].reached_on_error = 1;
    // The event is announced with the erring fielder as ball_fielder, so that the presentation
    // sees him; the earlier value is put back straight after.
    const int32_t fielder_before = ball_fielder;
    ball_fielder = position;
    announce_event(EVENT_ERROR, position, ERROR_KIND_FOUL_FLY);
    ball_fielder = fielder_before;
    // No runner moves and no at-bat is booked here, since a dropped foul does not put the batter
    // on base.
    charge_error(position, false);
    ++half_inning_errors;
    new_pa = 1;
    return true;
}

// target is a base index, 0 for first and 1 for second. batter_reaches is false for a throw on a
// runner while the batter is still at the plate.
bool GAME::check_throwing_error(int32_t position, int32_t target, bool batter_reaches) {
    const int16_t fielder = get_lineup_player(position);
    if (position < GP_PITCHER || fielder == NO_GAME_PLAYER) return false;
    if (!batter_reaches) no_rbi = 1;
    const FIELDING_RATINGS& ratings = fielding_of(*this, fielder);
    // A catcher is judged by his ability alone, without experience: 180 gives 2 * (260 - 180) =
    // 160, which the common factor of 1.2 raises to 192.
    int32_t c = position == GP_CATCHER
                    ? 2 * (260 - ratings.catcher_ability)
                    : experience_base(220, ratings.infield_error, experience_of(*this, fielder, position));
    switch (position) {
        case GP_PITCHER:
            // From a base of 100, a pitcher's throw to first comes to 60, 42 and finally 50, while
            // one to second goes through 300 and 210 to 252.
            if (target == 0) c = times(c, 0.6);
            if (target == 1) c *= 3;
            c = times(c, 0.7);
            break;
        case GP_FIRST_BASE:
            c /= 2;
            break;
        case GP_SECOND_BASE:
            c = times(c, 0.55);
            break;
        case GP_THIRD_BASE:
            c = times(c, 1.6);
            break;
        case GP_SHORTSTOP:
            c = times(c, 1.05);
            break;
        default:
            break;
    }
    c = times(c, 1.2);
    if (bunt_this_pitch) c *= 2;
    c = std::clamp(c, 75, 600);
    // Set after the clamp, which would otherwise cut a forced error back to 600.
    if (force_error) c = 100000;
    if (!random_chance_scaled(c, 7800, error_weight(*this, gs_engine.throwing_error_frequency, position)))
        return false;
    error_on_play = 1;
    // A wild throw to first gives the batter second one time in three: most such throws are stopped by the
    // first baseman or the fence behind him.
    bool two_bases = target == 0 && random_1_to_n(3) == 1;
    if (position == GP_CATCHER) two_bases = true;
    // On a steal throw the runners take two bases, but the batter is not placed and no out is
    // counted as lost.
    if (position == GP_CATCHER && !batter_reaches) {
        announce_event(EVENT_ERROR, position, ERROR_KIND_CATCHER_STEAL_THROW, target, 1);
        put_batter_on_after_error(2, false);
    } else {
        announce_event(EVENT_ERROR, position, ERROR_KIND_THROWING, target, two_bases ? 1 : 0);
        if (batter_reaches) {
            ++extra_outs;
            if (batter != NO_GAME_PLAYER) players[batter].reached_on_error = 1;
            if (outs == 2) no_rbi = 1;
        }
        put_batter_on_after_error(two_bases ? 2 : 1, batter_reaches);
    }
    charge_error(position, batter_reaches);
    ++half_inning_errors;
    // When the batter is still at the plate his appearance goes on, so booking it here would count
    // it twice.
    if (batter_reaches) book_error_at_bat(*this);
    return true;
}

bool GAME::check_outfield_throw_error(int32_t position, int32_t target) {
    const int16_t fielder = get_lineup_player(position);
    if (position < GP_PITCHER || fielder == NO_GAME_PLAYER) return false;
    if (target == 3 && count_runners() < 2) return false;
    const FIELDING_RATINGS& ratings = fielding_of(*this, fielder);
    int32_t c = experience_base(220, ratings.outfield_error, experience_of(*this, fielder, position));
    if (position != GP_CENTER_FIELD) c += 50;
    // The floor follows the factor here, so 20 is the smallest chance actually rolled, on a scale
    // of 4000.
    c = std::max(times(c, 1.2), 20);
    if (!random_chance_scaled(c, 4000, error_weight(*this, gs_engine.throwing_error_frequency, position)))
        return false;
    error_on_play = 1;
    // Every runner gains one base, from third backwards. The batter is left alone and no at-bat is
    // booked, because this error comes on top of a play that has its own result.
    add_runner_bases_to_earn(1);
    announce_event(EVENT_ERROR, position, ERROR_KIND_OUTFIELD_THROW, target, 1);
    advance_runner(2, 1, false);
    advance_runner(1, 1, false);
    advance_runner(0, 1, false);
    ++half_inning_errors;
    charge_error(position, false);
    return true;
}

bool GAME::check_receiving_error(int32_t position, int32_t thrower, int32_t target) {
    // Only throws from the pitcher, catcher and infielders can be dropped here; throws from the
    // outfield have check_outfield_throw_error.
    if (thrower > GP_SHORTSTOP) return false;
    if (target == 1 && count_runners() < 2) return false;
    const int16_t fielder = get_lineup_player(position);
    if (position < GP_PITCHER || fielder == NO_GAME_PLAYER) return false;
    const FIELDING_RATINGS& ratings = fielding_of(*this, fielder);
    int32_t c = std::max(experience_base(220, ratings.outfield_error, experience_of(*this, fielder, position)), 10);
    switch (position) {
        case GP_PITCHER:
            // The factors apply before the common 1.2: from a base of 100 a pitcher ends at 252
            // and a first baseman at 30, rolled on 17000.
            c = times(c * 3, 0.7);
            break;
        case GP_FIRST_BASE:
            c /= 4;
            break;
        case GP_SECOND_BASE:
            c = times(c, 0.8);
            break;
        case GP_SHORTSTOP:
            c = times(c, 1.3);
            break;
        case GP_CATCHER:
            c = times(c, 0.7);
            break;
        default:
            break;
    }
    c = times(c, 1.2);
    if (!random_chance_scaled(c, 17000, error_weight(*this, gs_engine.fielding_error_frequency, position)))
        return false;
    ++extra_outs;
    error_on_play = 1;
    if (batter != NO_GAME_PLAYER) players[batter].reached_on_error = 1;
    add_runner_bases_to_earn(1);
    announce_event(EVENT_ERROR, position, ERROR_KIND_RECEIVING, thrower, target);
    advance_runner(2, 1, false);
    advance_runner(1, 1, false);
    advance_runner(0, 1, false);
    // Placed after the runners have moved, when first base has been vacated; if it is still
    // occupied the batter is not written over that runner.
    if (runners[0] == NO_GAME_PLAYER) runners[0] = batter;
    charge_error(position, true);
    ++half_inning_errors;
    book_error_at_bat(*this);
    return true;
}

bool GAME::check_hit_error(int32_t position) {
    // A hit that stayed in the air as a fly or pop-up brings no extra error here.
    if (ball_type == BALL_FLY || ball_type == BALL_POPUP) return false;
    const int16_t fielder = get_lineup_player(position);
    if (position < GP_PITCHER || fielder == NO_GAME_PLAYER) return false;
    const FIELDING_RATINGS& ratings = fielding_of(*this, fielder);
    int32_t c = std::max(experience_base(220, ratings.outfield_error, experience_of(*this, fielder, position)), 10);
    c = times(c, 1.2);
    if (!random_chance_scaled(c, 16000, error_weight(*this, gs_engine.fielding_error_frequency, position)))
        return false;
    error_on_play = 1;
    announce_event(EVENT_ERROR, position, ERROR_KIND_HIT);
    add_runner_bases_to_earn(1);
    advance_runner(2, 1, false);
    // Runners on first and second take two bases, which clears second for the batter. He keeps his
    // hit, so no at-bat is booked and reached_on_error is not set.
    advance_runner(1, 2, false);
    advance_runner(0, 2, false);
    if (batter != NO_GAME_PLAYER && outs < 3) {
        runners[1] = batter;
        players[batter].bases_to_earn = 3;
    }
    ++half_inning_errors;
    charge_error(position, false);
    return true;
}

// Tries the misplays in the order of the play: fielding, throwing, receiving. The first one that
// happens ends the search, as each check moves the runners and books the plate appearance itself.
// After true the caller must not book it again. A negative target skips the throw, a receiver of 0
// the catch.
bool GAME::misplay_on_throw(int32_t fielder, int32_t target, int32_t receiver) {
    if (check_fielding_error(fielder)) return true;
    if (target >= 0 && check_throwing_error(fielder, target, true)) return true;
    return receiver > 0 && check_receiving_error(receiver, fielder, target);
}

// --- Rare plays -----------------------------------------------------------------------------------

bool GAME::check_rare_play(int32_t kind) {
    if (is_game_ending()) return false;
    switch (kind) {
        case RARE_PLAY_HIDDEN_BALL:
            // One value out of 1000 triggers the play, and the draw is made only with a runner on
            // third.
            if (runners[2] == NO_GAME_PLAYER || random_1_to_n(1000) != 77) return false;
            ball_fielder = GP_THIRD_BASE;
            // Announced while the runner is still on base, before he is removed.
            announce_event(EVENT_SPECIAL_PLAY, 0, kind);
            remove_runner(2);
            credit_putout(GP_THIRD_BASE);
            record_out();
            return true;
        case RARE_PLAY_OUTFIELD_ASSIST_AT_FIRST: {
            if ((infield_lane != 1 && infield_lane != 9) || infield_depth < 2 || random_1_to_n(500) != 1) return false;
            infield_depth = 4;
            ball_speed = BALL_HARD;
            announce_event(EVENT_SPECIAL_PLAY, 0, kind);
            credit_assist(retrieving_outfielder);
            credit_putout(GP_FIRST_BASE);
            record_out();
            // This play books the plate appearance itself, so true leaves nothing for the ordinary
            // resolver to book.
            book_ground_out(false);
            return true;
        }
        case RARE_PLAY_RUNDOWN_AFTER_SINGLE:
            if (ball_sector != 6 || ball_fielder != GP_LEFT_FIELD || ball_type != BALL_LINE_DRIVE || random_1_to_n(200) != 1)
                return false;
            // Half of these rundowns end in an out, one qualifying single in 400. The other half
            // are only announced and return false, so the single continues as usual.
            if (random_coin_flip()) {
                covering_fielder = GP_FIRST_BASE;
                credit_assist(GP_LEFT_FIELD);
                credit_assist(GP_FIRST_BASE);
                credit_assist(GP_SECOND_BASE);
                credit_assist(GP_SECOND_BASE);
                credit_putout(GP_FIRST_BASE);
                record_out();
                announce_event(EVENT_SPECIAL_PLAY, 1, kind);
                return true;
            }
            announce_event(EVENT_SPECIAL_PLAY, 0, kind);
            return false;
        case RARE_PLAY_RUNNER_CAUGHT_OFF_SECOND: {
            if (ball_fielder != GP_CENTER_FIELD || runners[0] == NO_GAME_PLAYER || runners[1] == NO_GAME_PLAYER ||
                random_1_to_n(50) != 1) {
                return false;
            }
            const int32_t baserunning =
                players[runners[0]].player->ratings.true_ratings.running_ratings.baserunning;
            // A rating of 150 succeeds on draws 1 to 149, just under half the time. The advance
            // needs third base empty; otherwise the runners stay where they are.
            if (random_1_to_n(300) < baserunning) {
                announce_event(EVENT_SPECIAL_PLAY, 0, kind);
                if (runners[2] == NO_GAME_PLAYER) {
                    runners[2] = runners[1];
                    runners[1] = NO_GAME_PLAYER;
                }
                // True means that the play was handled here, not that an out was made.
                return true;
            }
            announce_event(EVENT_SPECIAL_PLAY, 1, kind);
            credit_assist(GP_CENTER_FIELD);
            credit_assist(GP_THIRD_BASE);
            credit_assist(GP_SECOND_BASE);
            credit_putout(GP_SHORTSTOP);
            remove_runner(1);
            record_out();
            return true;
        }
        default:
            return false;
    }
}

// --- The box score's fielders -----------------------------------------------------------------------

void GAME::append_double_play_fielders(int32_t first, int32_t second, int32_t third) {
    // Must be called while the fielders of the play are still in the field, since keep_fielders
    // reads the current line-up of the fielding side.
    GAME_SIDE& side = sides[fielding_side];
    keep_fielders(side, side.double_play_fielders, side.double_play_texts, first, second, third);
}

void GAME::append_triple_play_fielders(int32_t first, int32_t second, int32_t third) {
    GAME_SIDE& side = sides[fielding_side];
    // Triple plays fill a list and counter of their own, so they take no room from the double
    // plays.
    keep_fielders(side, side.triple_play_fielders, side.triple_play_texts, first, second, third);
}
