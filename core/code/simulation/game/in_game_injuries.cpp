// In-game injuries: after each risky moment the player involved may be hurt. The chance follows the
// cause's model (pitching, running, contact, throwing, hit by pitch), the length comes from the cause's
// table and the injury from the injury catalogue (through the game's services); the player is marked,
// the game notes and the texts written, lasting damage drawn, and the step asked to stop so that his
// side replaces him.
#include <algorithm>
#include <cstddef>

#include "model/league/league.h"
#include "model/player/injury.h"
#include "model/player/player.h"
#include "model/world/scheduled_game.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"
#include "simulation/game/game.h"
#include "simulation/game/game_presentation.h"
#include "simulation/game/game_services.h"

namespace {

// The limit is exclusive, so 14 days can still be day-to-day and 15 cannot. Up to
// SHORT_INJURY_DAYS the day-to-day form is certain where the injury allows it; from 8 to 14 days a
// coin decides.
constexpr int32_t DAY_TO_DAY_LIMIT = 15;
constexpr int32_t SHORT_INJURY_DAYS = 7;
constexpr int32_t CAREER_ENDING_DAYS = 500;
// Shared by in_game_injury_chance and kept_pitching_injury_chance, so a kept chance is measured
// against the same range as a newly computed one.
constexpr int32_t PITCHING_INJURY_RANGE = 105000;

enum INJURY_MODEL : int32_t {
    MODEL_NONE,
    MODEL_PITCHING,
    MODEL_RUNNING,
    MODEL_CONTACT,
    MODEL_THROWING,
    MODEL_HIT
};

// A cause without a model, such as a fight, gets MODEL_NONE. in_game_injury_chance then returns 0
// with a range of 0, and check_in_game_injury hurts nobody.
INJURY_MODEL model_of(int32_t cause) {
    switch (cause) {
        case INJURY_CAUSE_PITCHING:
            return MODEL_PITCHING;
        case INJURY_CAUSE_RUNNING:
        case INJURY_CAUSE_STEALING:
            return MODEL_RUNNING;
        case INJURY_CAUSE_DEFENSE:
        case INJURY_CAUSE_BASE_COLLISION:
        case INJURY_CAUSE_PLATE_COLLISION:
            return MODEL_CONTACT;
        case INJURY_CAUSE_THROWING:
            return MODEL_THROWING;
        case INJURY_CAUSE_HIT_BY_PITCH:
            return MODEL_HIT;
        default:
            return MODEL_NONE;
    }
}

// The catalogue's injury kind of a model: arm 1, running 2, contact 3, hit by pitch 4.
int32_t pick_kind_of(INJURY_MODEL model) {
    switch (model) {
        case MODEL_PITCHING:
        case MODEL_THROWING:
            return 1;
        case MODEL_RUNNING:
            return 2;
        case MODEL_CONTACT:
            return 3;
        default:
            return 4;
    }
}

// The cause is the index, so the order here and in activity_phrase must follow the cause values up
// to INJURY_CAUSE_FIGHT. A cause outside that span reads as a defensive play. The leading space is
// needed because the phrase is appended straight after the player's name.
const char* subject_phrase(int32_t cause) {
    static const char* const phrases[] = {" was injured while pitching.",
                                          " was injured while running the bases.",
                                          " was injured while stealing a base.",
                                          " was injured on a defensive play.",
                                          " was injured on a defensive play.",
                                          " was injured in a collision at a base.",
                                          " was injured in a collision at home plate.",
                                          " was injured while throwing the ball.",
                                          " was injured being hit by a pitch.",
                                          " was injured in a fight."};
    return cause >= 0 && cause <= INJURY_CAUSE_FIGHT ? phrases[cause] : phrases[INJURY_CAUSE_DEFENSE];
}

const char* activity_phrase(int32_t cause) {
    static const char* const phrases[] = {"throwing a pitch",
                                          "running the bases",
                                          "stealing a base",
                                          "making a defensive play",
                                          "making a defensive play",
                                          "colliding with a player at a base",
                                          "colliding with a player at home plate",
                                          "throwing the ball",
                                          "being hit by a pitch",
                                          "fighting"};
    return cause >= 0 && cause <= INJURY_CAUSE_FIGHT ? phrases[cause] : phrases[INJURY_CAUSE_DEFENSE];
}

// A flat amount in the units of the model's range, added after the spring, injured and tired
// multipliers so that these do not enlarge it. The arm models are lowest at 26 to 30 and also
// charge the young: a pitcher of 19 adds 100, one of 28 nothing, one of 39 adds 175. Running and
// contact add nothing up to 30.
int32_t age_addition(INJURY_MODEL model, int32_t age) {
    switch (model) {
        case MODEL_PITCHING:
            if (age <= 18) return 150;
            if (age <= 20) return 100;
            if (age <= 25) return 50;
            if (age <= 30) return 0;
            if (age <= 32) return 50;
            if (age <= 34) return 75;
            if (age <= 36) return 100;
            if (age <= 38) return 125;
            return 175;
        case MODEL_THROWING:
            if (age <= 18) return 150;
            if (age <= 20) return 100;
            if (age <= 22) return 75;
            if (age <= 25) return 50;
            if (age <= 30) return 0;
            if (age <= 32) return 50;
            if (age <= 36) return 75;
            if (age <= 38) return 125;
            return 150;
        case MODEL_RUNNING:
            if (age <= 30) return 0;
            if (age <= 32) return 20;
            if (age <= 36) return 50;
            if (age <= 38) return 75;
            return 200;
        case MODEL_CONTACT:
            if (age <= 30) return 0;
            if (age <= 32) return 50;
            if (age <= 36) return 100;
            if (age <= 38) return 150;
            return 300;
        default:
            return 0;
    }
}

// A length a..b days.
int32_t days_between(int32_t a, int32_t b) { return a - 1 + random_1_to_n(b - a + 1); }

// A band is taken when the draw is below its bound, and the bands stand in rising order. A bound
// of 0 takes whatever is left, so it must close each table. A high of 0 means a career-ending
// injury instead of a length.
struct LENGTH_BAND {
    int32_t bound;
    int32_t low;
    int32_t high;
};

}  // namespace

// Returns the chance as a count out of range, before the game's injury rate is applied. Steps run
// in a fixed order: proneness base, multipliers, age, overrides for special cases, and last the
// cut for players with very low overall proneness. It draws no random numbers and changes nothing
// in the block.
int32_t in_game_injury_chance(const GAME& game, const GAME_PLAYER& block, int32_t cause, int32_t& range) {
    const INJURY_MODEL model = model_of(cause);
    const PLAYER& p = *block.player;
    const int32_t ov = p.prone_overall;
    const int32_t type =
        game.scheduled_game != nullptr ? game.scheduled_game->game_type : static_cast<int32_t>(GT_REGULAR);
    const bool spring = type == GT_SPRING;
    const bool injured = p.injury_is_injured != 0;
    int32_t c = 0;
    range = 0;
    switch (model) {
        case MODEL_PITCHING:
        case MODEL_THROWING: {
            // Overall 100, back 50 and arm 100 give 100 + 250 / 5 = 150; the base is capped at 200
            // before any multiplier.
            c = std::min(200, 100 + (ov + p.prone_back + p.prone_arm) / 5);
            if (spring) c = round_to_int(c * 1.1);
            if (model == MODEL_PITCHING) {
                if (block.pitching.gs > 0 || block.started_game) c /= 2;
                const int32_t over = block.pitches_thrown - block.pitch_budget;
                const int32_t j = ((game.league != nullptr ? game.league->ai_pitcher_stamina : 0) + 3) * 5;
                // Past the allowance the chance grows with each pitch. With no league the
                // allowance is (0 + 3) * 5 = 15, so a pitcher 27 over his budget is 12 beyond it
                // and his chance is multiplied by 12 / 6 + 1 = 3.
                if (over > j) c = round_to_int(((over - j) / 6.0 + 1) * c);
            }
            if (injured) c *= 3;
            c += age_addition(model, p.age);
            if (model == MODEL_PITCHING) {
                // A side down to six pitchers or fewer gets a flat 30, which replaces everything
                // worked out so far, overwork and an existing injury included.
                if (game.sides[game.fielding_side].roster_pitchers <= 6) c = 30;
                range = PITCHING_INJURY_RANGE;
            } else {
                // Players at positions 1 to 6 keep a tenth of the throwing chance, age addition
                // included; the rest keep it whole.
                if (block.game_position >= 1 && block.game_position <= 6) c /= 10;
                range = 15000;
            }
            break;
        }
        case MODEL_RUNNING:
        case MODEL_CONTACT: {
            c = model == MODEL_RUNNING ? std::min(200, 100 + (ov + 2 * p.prone_leg) / 8)
                                       : std::min(200, 100 + (ov + p.prone_leg + 2 * p.prone_back) / 8);
            if (spring) c = round_to_int(c * 1.1);
            if (injured) c *= 3;
            if (block.tired) c *= 3;
            c += age_addition(model, p.age);
            c = std::min(c, 10000);
            // Speed lowers the risk of a steal. Speed 100 divides by 100 / 5 + 1 = 21, so 210
            // becomes 10; the added 1 keeps the divisor above zero for speeds below 5.
            if (cause == INJURY_CAUSE_STEALING) {
                c = round_to_int(c /
                                 static_cast<double>(p.ratings.true_ratings.running_ratings.speed / 5 + 1));
            }
            // Overrides proneness, injury, tiredness and age with 1000 in 12000, one in twelve.
            // The cut for low overall proneness below still applies.
            if (cause == INJURY_CAUSE_PLATE_COLLISION) c = 1000;
            range = model == MODEL_RUNNING ? 10000 : 12000;
            break;
        }
        case MODEL_HIT:
            c = spring ? 132 : 120;
            if (injured) c *= 3;
            if (block.tired) c *= 2;
            c = std::min(c, 1000);
            range = 4000;
            break;
        default:
            return 0;
    }
    // Overall proneness of 1 or less sets the chance to 10 whatever the cause, even a plate
    // collision. From 2 to 10 the chance is quartered.
    if (ov <= 1) {
        c = 10;
    } else {
        if (ov <= 10) c /= 4;
        // Overwork has no ceiling of its own, so this holds a pitch to 10000 in 105000.
        if (model == MODEL_PITCHING) c = std::min(c, 10000);
    }
    return c;
}

// One draw picks a band of the cause's table, and a second draw picks the days inside it. For
// pitching, a first draw of 700 passes the bound of 600, falls below 750 and gives 8 to 15 days.
// Only the contact table ends in a career-ending entry, reached by draws of 1155 and more.
int32_t draw_in_game_injury_length(int32_t cause, bool& career_ending) {
    static const LENGTH_BAND pitching[] = {
        {600, 1, 7}, {750, 8, 15}, {850, 16, 30}, {1050, 46, 140}, {0, 121, 420}};
    static const LENGTH_BAND running[] = {{650, 1, 7},    {800, 8, 15},    {950, 16, 30},
                                          {1100, 32, 45}, {1130, 46, 140}, {0, 121, 300}};
    static const LENGTH_BAND throwing[] = {{650, 1, 7},    {800, 8, 15},    {950, 16, 30},
                                           {1130, 32, 45}, {1150, 46, 140}, {0, 121, 420}};
    static const LENGTH_BAND hit[] = {{700, 1, 7},    {850, 8, 15},    {1000, 16, 30},
                                      {1150, 32, 45}, {1156, 46, 140}, {0, 121, 180}};
    static const LENGTH_BAND contact[] = {{300, 1, 15},    {450, 8, 15},     {900, 16, 30}, {1030, 32, 45},
                                          {1130, 46, 140}, {1155, 121, 300}, {0, 0, 0}};
    career_ending = false;
    const LENGTH_BAND* bands = hit;
    switch (model_of(cause)) {
        case MODEL_PITCHING:
            bands = pitching;
            break;
        case MODEL_RUNNING:
            bands = running;
            break;
        case MODEL_THROWING:
            bands = throwing;
            break;
        case MODEL_CONTACT:
            bands = contact;
            break;
        default:
            break;
    }
    const int32_t v = random_draw(1160);
    // The loop has no end test and relies on the closing entry with bound 0.
    for (const LENGTH_BAND* band = bands;; ++band) {
        if (band->bound != 0 && v >= band->bound) continue;
        if (band->high == 0) {
            career_ending = true;
            return CAREER_ENDING_DAYS;
        }
        return days_between(band->low, band->high);
    }
}

// Within his pitches the chance is the same for every pitch of an appearance unless he is hurt or his
// side's staff changes, so it is worked out once and kept with those inputs; past his pitches it grows
// with each one and is worked out every time.
int32_t kept_pitching_injury_chance(const GAME& game, GAME_PLAYER& block, int32_t& range) {
    // Must stay the same formula as in in_game_injury_chance. If the two differed, a chance that
    // grows with each pitch could be kept and reused.
    const int32_t allowed = ((game.league != nullptr ? game.league->ai_pitcher_stamina : 0) + 3) * 5;
    if (block.pitches_thrown - block.pitch_budget > allowed)
        return in_game_injury_chance(game, block, INJURY_CAUSE_PITCHING, range);
    // Bit 1 is set in each key, so a stored 0 means nothing is kept. The others stand for a
    // starter (2), an injured pitcher (4) and a short staff (8); a healthy starter with a full
    // staff gives 3. Proneness and age are not in the key, which is why apply_in_game_injury
    // clears it.
    const uint8_t key = static_cast<uint8_t>(1 | (block.pitching.gs > 0 || block.started_game ? 2 : 0) |
                                             (block.player->injury_is_injured != 0 ? 4 : 0) |
                                             (game.sides[game.fielding_side].roster_pitchers <= 6 ? 8 : 0));
    if (block.pitching_injury_key != key) {
        block.pitching_injury_chance = in_game_injury_chance(game, block, INJURY_CAUSE_PITCHING, range);
        block.pitching_injury_key = key;
    }
    // When the kept value is used, in_game_injury_chance is not called and range would otherwise
    // stay unset.
    range = PITCHING_INJURY_RANGE;
    return block.pitching_injury_chance;
}

// Returns true only when an injury was applied. Cheap exclusions come first, so an exempt player
// uses no random draws.
bool GAME::check_in_game_injury(int16_t index, int32_t cause) {
    if (index == NO_GAME_PLAYER || static_cast<size_t>(index) >= players.size() || !setup.injuries_enabled)
        return false;
    // A game without a schedule entry counts as regular season, so injuries can happen in it.
    const int32_t type =
        scheduled_game != nullptr ? scheduled_game->game_type : static_cast<int32_t>(GT_REGULAR);
    if (type == GT_EXHIBITION || type == GT_ALLSTAR) return false;
    GAME_PLAYER& block = players[index];
    // A stand-in filling a roster is exempt.
    if (block.player->fill_in != 0) return false;
    int32_t range = 0;
    const int32_t c = cause == INJURY_CAUSE_PITCHING ? kept_pitching_injury_chance(*this, block, range)
                                                     : in_game_injury_chance(*this, block, cause, range);
    if (c <= 0 || range <= 0) return false;
    // A forced injury skips the chance draw once, at the next pitching check that gets this far,
    // and the flag is cleared there.
    if (cause == INJURY_CAUSE_PITCHING && force_injury) {
        force_injury = 0;
    } else if (!random_chance_scaled(c, range, round_to_int(injury_rate_factor * 100))) {
        return false;
    }
    bool career_ending = false;
    int32_t days = draw_in_game_injury_length(cause, career_ending);
    // No matching injury in the catalogue leaves the player unhurt, though the draws are already
    // spent.
    const INJURY* injury = services->pick_random_injury(pick_kind_of(model_of(cause)), days, career_ending);
    if (injury == nullptr) return false;
    // Only the part beyond 60 days is halved: 420 days become 360 / 2 + 60 = 240.
    if (model_of(cause) == MODEL_THROWING && days > 60) days = (days - 60) / 2 + 60;

    apply_in_game_injury(index, cause, *injury, days, career_ending);
    return true;
}

// Applies an injury already decided on, with no chance draw and no check of the index, so the
// caller must pass a valid one.
void GAME::apply_in_game_injury(int16_t index, int32_t cause, const INJURY& injury, int32_t days,
                                bool career_ending) {
    GAME_PLAYER& block = players[index];
    PLAYER& p = *block.player;
    p.injury_is_injured = 1;
    p.injury_id = injury.injury_id;
    p.injury_dtd_injury = 0;
    block.injured_in_game = 1;
    // A shorter new injury is added to the time still left: 10 days on top of 30 make 40. One at
    // least as long replaces it. This has to run before injury_left is overwritten below.
    if (days < p.injury_left) days += p.injury_left;
    if (career_ending) {
        p.injury_career_ending = 1;
        p.dtd_injury_effect = 0;
        days = CAREER_ENDING_DAYS;
    } else if (injury.dtd_base > 0 && days < DAY_TO_DAY_LIMIT &&
               (days <= SHORT_INJURY_DAYS || !random_coin_flip())) {
        // Tested on the length after any addition above, so a short new injury on top of a long
        // one does not become day-to-day.
        p.injury_dtd_injury = 1;
        p.dtd_injury_effect = static_cast<int16_t>(injury.dtd_base + random_1_to_n(5));
    }
    p.injury_left = static_cast<int16_t>(std::min(days, 32767));
    p.injury_length = p.injury_left;
    p.injury_setbacks = 0;
    p.team_changed = 1;
    // Lasting damage below may change his proneness: his pitching chance is worked out again.
    block.pitching_injury_key = 0;
    sides[block.side].fresh_relievers = -1;
    sides[block.side].reliever_available = -1;

    // The notes and the texts.
    ZIRK_STRING line(get_position_string(p.get_position_or_role(), false, false).c_str());
    line.append(" ");
    line.append(p.get_html_link_text().c_str());
    line.append(subject_phrase(cause));
    notes_text.append(line.c_str());
    injury_activity = activity_phrase(cause);
    services->report_in_game_injury(*this, p, line.c_str());

    // Lasting damage.
    const bool older = p.age >= 30;
    // The score is the chance out of 1200 of lasting damage. A pitcher of 25 out for 40 days
    // scores 2 * 40 + 150 = 230, and one of 30 scores 460.
    int32_t score = 0;
    if (cause == INJURY_CAUSE_PITCHING) {
        score = older ? 4 * days + 300 : 2 * days + 150;
    } else {
        score = days >= 30 ? 3 * days + 200 : 23 * days - 400;
    }
    // Dividing by the injury rate offsets more frequent injuries with less damage from each: at a
    // factor of 2, 230 becomes 115. The clamp keeps the result between 10 and 700.
    score = std::clamp(round_to_int(score / injury_rate_factor), 10, 700);
    if (older && score > 50 && cause != INJURY_CAUSE_PITCHING && random_coin_flip()) score = 50;
    // Injuries under 28 days leave no lasting damage, whatever the score. The later conditions are
    // drawn only when the earlier ones pass, so reordering them would change the sequence of
    // random draws.
    if (days >= 28 && random_1_to_n(1200) <= score && !setup.development_disabled &&
        random_1_to_n(100) < setup.talent_change_randomness) {
        // Beyond 60 days the odds of severe damage rise with the length: 400 days give 399 in 800.
        const bool severe = days > 60 && random_1_to_n(800) < days;
        services->apply_injury_damage(p, severe);
    }
    if (block.game_position == GP_DESIGNATED_HITTER) dh_lost = 1;
    if (!quick_mode) presentation->injury_comment(*this, index);
    stop_requested = 1;
    // An injured pitcher is left out because check_pitcher_injury replaces him at once. Others
    // wait in the list for replace_injured_players, and the count check keeps the write inside the
    // array.
    if (cause != INJURY_CAUSE_PITCHING && pending_removed_count < GAME_PENDING_REMOVALS) {
        pending_removed[pending_removed_count++] = index;
    }
}

void GAME::check_pitcher_injury() {
    if (pitcher == NO_GAME_PLAYER) return;
    if (check_in_game_injury(pitcher, INJURY_CAUSE_PITCHING)) replace_pitcher(fielding_side);
}

// Handles the waiting players in the order they were hurt, each for his own side. The count is
// read again on every pass and cleared only at the end, so the same removals are not repeated on
// the next call.
void GAME::replace_injured_players() {
    for (int32_t i = 0; i < pending_removed_count; ++i) {
        const int16_t index = pending_removed[i];
        replace_removed_player(players[index].side, index);
    }
    pending_removed_count = 0;
}
