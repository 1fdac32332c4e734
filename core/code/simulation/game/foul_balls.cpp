// A foul pitch: the catchable foul fly that may be dropped, the flight of a foul ball for the
// presentation (the plate appearance's ball comes back unchanged), and the questions to a human
// manager during a play.
#include <string>

#include "model/player/player.h"
#include "mytools/random_draws.h"
#include "simulation/game/game.h"
#include "simulation/game/game_presentation.h"
#include "simulation/game/hit_locations.h"

namespace {

// The ball values of the plate appearance that a foul's flight or its error check overwrite.
struct BALL_STATE {
    // A field added here must also be added to the constructor and to restore, or its value from
    // the foul would leak into the plate appearance.
    int32_t ball_type;
    int32_t hit_location;
    int32_t fielding_difficulty;
    int32_t ball_fielder;
    int32_t covering_fielder;
    int32_t relay_fielder;
    int32_t converging_fielder;
    int32_t retrieving_outfielder;
    int32_t passed_infielder;
    int32_t ball_speed;
    int32_t ball_sector;
    int32_t ball_depth;
    int32_t infield_lane;
    int32_t infield_depth;
    uint8_t infield_hit;

    // Copies the values at the moment of construction, so the object has to be created before
    // anything changes the ball.
    explicit BALL_STATE(const GAME& g)
        : ball_type(g.ball_type),
          hit_location(g.hit_location),
          fielding_difficulty(g.fielding_difficulty),
          ball_fielder(g.ball_fielder),
          covering_fielder(g.covering_fielder),
          relay_fielder(g.relay_fielder),
          converging_fielder(g.converging_fielder),
          retrieving_outfielder(g.retrieving_outfielder),
          passed_infielder(g.passed_infielder),
          ball_speed(g.ball_speed),
          ball_sector(g.ball_sector),
          ball_depth(g.ball_depth),
          infield_lane(g.infield_lane),
          infield_depth(g.infield_depth),
          infield_hit(g.infield_hit) {}

    // Leaves the snapshot itself unchanged and writes back only the fields listed here; other
    // changes made to the game during the foul remain.
    void restore(GAME& g) const {
        g.ball_type = ball_type;
        g.hit_location = hit_location;
        g.fielding_difficulty = fielding_difficulty;
        g.ball_fielder = ball_fielder;
        g.covering_fielder = covering_fielder;
        g.relay_fielder = relay_fielder;
        g.converging_fielder = converging_fielder;
        g.retrieving_outfielder = retrieving_outfielder;
        g.passed_infielder = passed_infielder;
        g.ball_speed = ball_speed;
        g.ball_sector = ball_sector;
        g.ball_depth = ball_depth;
        g.infield_lane = infield_lane;
        g.infield_depth = infield_depth;
        g.infield_hit = infield_hit;
    }
};

}  // namespace

// True means that a foul fly was dropped, and the ball values are then left as the error check set
// them. False means an ordinary foul, whose flight has been announced and whose ball values are
// back as they were on entry.
bool GAME::resolve_foul_ball() {
    const BALL_STATE before(*this);
    // A dropped foul fly: the plate appearance goes on with a fresh outcome.
    if (check_foul_fly_error()) return true;
    // The check may have altered the ball even without an error, and the flight must take its own
    // snapshot from the original values.
    before.restore(*this);
    resolve_foul_ball_flight();
    return false;
}

// Borrows the game's ball fields to describe a foul, announces it and puts the fields back.
void GAME::resolve_foul_ball_flight() {
    const BALL_STATE before(*this);
    fielding_difficulty = 3;
    foul_flight_shown = 1;
    // Quick play without a user's call made or running: the foul is announced, but no detailed
    // flight is worked out.
    const bool quiet = quick_mode && !user_call_made && !user_call_running;
    // 79 of the 100 possible draws lead here. The draw precedes the quiet test, so quick play uses
    // it up too.
    if (random_1_to_n(100) < 80 || quiet) {
        // Behind or beside the field, where the foul's commentary sends it (behind the plate unless a watcher
        // is told more).
        ball_type = BALL_GROUND;
        hit_location = HIT_LOCATION_2F;
        announce_event(EVENT_FOUL);
        if (!quiet) {
            hit_location = presentation->foul_location(*this);
            compute_batted_ball(hit_location, false);
        }
    } else {
        const int32_t zone = current_pitch.zone_x;
        // Zone 3 counts toward the batter's own side: it is left for a left-handed batter and
        // right for a right-handed one.
        const bool left_side = batter_left_side ? zone <= 3 : zone < 3;
        // Draws of 60 to 100, 41 in all, give a grounder; the rest is a ball in the air.
        if (random_1_to_n(100) >= 60) {
            static const int32_t grounders[] = {5, 7, 9, 11, 17, 18, 21, 33, 34, 37};
            ball_type = BALL_GROUND;
            // The draw runs from 1 to 10 and the index from 0 to 9, so the draw's limit must
            // follow the length of the list.
            hit_location = grounders[random_1_to_n(10) - 1];
        } else {
            if (random_1_to_n(100) < 50) {
                ball_type = BALL_POPUP;
            } else {
                ball_type = random_coin_flip() ? BALL_FLY : BALL_LINE_DRIVE;
            }
            static const int32_t left_codes[] = {50, 52, 54};
            static const int32_t right_codes[] = {71, 73, 75};
            hit_location = (left_side ? left_codes : right_codes)[random_1_to_n(3) - 1];
        }
        // The steps run as for a ball in play: the location comes first, then the fielder, whose
        // choice the difficulty and the outfield assignment depend on. The announcement must come
        // before the restore, while the foul's values are still in place.
        compute_batted_ball(hit_location, false);
        field_batted_ball();
        set_ball_speed();
        set_fielding_difficulty();
        assign_outfielders();
        announce_event(EVENT_FOUL, 0, 1);
    }
    // The plate appearance's ball as it was.
    before.restore(*this);
    // Not part of the snapshot, so it outlasts the restore, as foul_flight_shown does.
    ball_redraw_pending = 1;
}

namespace {

// Depth 0 and any value outside 1 to 4 take the last wording.
const char* ball_depth_words(int32_t depth) {
    switch (depth) {
        case 4: return "very deep";
        case 3: return "deep";
        case 2: return "in average outfield depth";
        case 1: return "shallow";
        default: return "very shallow";
    }
}

// Each limit belongs to the better grade: 89 is "below-average", 90 is "normal". The top phrase
// reads properly only before a noun such as "arm".
const char* arm_words(int32_t arm) {
    if (arm < 20) return "pathetic";
    if (arm < 50) return "poor";
    if (arm < 90) return "below-average";
    if (arm < 120) return "normal";
    if (arm < 150) return "good";
    if (arm < 180) return "great";
    return "cannon for an";
}

// Replaces the first occurrence only and assumes a token of two characters; a text without the
// token stays as it is.
void fill_token(std::string& text, const char* token, const std::string& value) {
    const size_t at = text.find(token);
    if (at != std::string::npos) text.replace(at, 2, value);
}

}  // namespace

// Fills the runner, the depth, the fielder and his arm into the question and returns the manager's
// answer. A missing player becomes an empty name, and without a thrower the arm counts as 0, the
// lowest grade.
bool GAME::ask_manager_question(const char* text, int16_t runner) {
    // A quick-played or unwatched game has nobody to ask: the answer is yes.
    if (quick_mode || presentation == nullptr || nobody_watches(presentation)) return true;
    const auto name = [&](int16_t index) {
        const PLAYER* player = index != NO_GAME_PLAYER ? players[index].player : nullptr;
        return player != nullptr ? std::string(player->get_full_name(false).c_str()) : std::string();
    };
    const int16_t fielder = get_ball_fielder();
    const PLAYER* thrower = fielder != NO_GAME_PLAYER ? players[fielder].player : nullptr;
    std::string question = text;
    fill_token(question, "%n", name(runner));
    fill_token(question, "%b", ball_depth_words(ball_depth));
    fill_token(question, "%p", name(fielder));
    fill_token(question, "%a", arm_words(thrower != nullptr ? thrower->ratings.true_ratings.fielding_ratings.outfield_arm : 0));
    return presentation->ask_manager(*this, question.c_str());
}
