// The codes of a game being played: plate-appearance outcomes, pitch results, play calls, ball kinds,
// alignments and positions.
#pragma once

#include <cstdint>

// How a plate appearance ends (`GAME::pa_outcome`); -1 not drawn yet.
enum PA_OUTCOME : int32_t {
    PA_NONE = -1,
    PA_STRIKEOUT = 1,
    PA_WALK = 2,
    PA_OUT_IN_PLAY = 3,  // turned into 4 or 5 by the batted ball before the first pitch
    PA_GROUND_OUT = 4,
    PA_FLY_OUT = 5,
    PA_SINGLE = 6,
    PA_DOUBLE = 7,
    PA_TRIPLE = 8,
    PA_HOME_RUN = 9,
    PA_HIT_BY_PITCH = 10,
    PA_CATCHER_INTERFERENCE = 11,
};

// True for the outcomes without a batted ball.
constexpr bool outcome_has_no_ball(int32_t outcome) {
    return outcome == PA_STRIKEOUT || outcome == PA_WALK || outcome == PA_HIT_BY_PITCH ||
           outcome == PA_CATCHER_INTERFERENCE;
}
// True for single, double, triple and home run.
constexpr bool outcome_is_hit(int32_t outcome) { return outcome >= PA_SINGLE && outcome <= PA_HOME_RUN; }

// The result of one pitch (`GAME::pitch_result`, `PITCH::result`); -1 none.
enum PITCH_RESULT : int32_t {
    PITCH_NONE = -1,
    PITCH_BALL = 0,
    PITCH_SWINGING_STRIKE = 1,
    PITCH_CALLED_STRIKE = 2,
    PITCH_FOUL = 3,
    PITCH_IN_PLAY = 4,  // the last pitch of a ball in play, a hit batter or interference
};

// The fielding side's play call.
enum DEFENSE_CALL : int32_t {
    DEFENSE_PITCH = 1,
    DEFENSE_PITCH_AROUND = 2,
    DEFENSE_HOLD_RUNNERS = 3,
    DEFENSE_THROW_TO_FIRST = 4,
    DEFENSE_THROW_TO_SECOND = 5,
    DEFENSE_THROW_TO_THIRD = 6,
    DEFENSE_INTENTIONAL_WALK = 7,
    DEFENSE_HIT_BATTER = 8,
    DEFENSE_PITCH_OUT = 9,
};

// The batting side's play call.
enum OFFENSE_CALL : int32_t {
    OFFENSE_SWING_AWAY = 1,
    OFFENSE_TAKE_PITCH = 2,
    OFFENSE_BUNT = 3,
    OFFENSE_SQUEEZE_BUNT = 4,
    OFFENSE_SAFETY_SQUEEZE = 5,
    OFFENSE_STEAL_SECOND = 6,
    OFFENSE_STEAL_THIRD = 7,
    OFFENSE_STEAL_HOME = 8,
    OFFENSE_DOUBLE_STEAL = 9,
    OFFENSE_TAKE_WITHOUT_BUTTON = 10,  // no button; treated like a take
    OFFENSE_SEND_FORCED = 11,
    OFFENSE_HIT_AND_RUN = 12,
    OFFENSE_RUN_AND_HIT = 13,
};

// The kind of a batted ball (`GAME::ball_type`); -1 none.
enum BALL_TYPE : int32_t {
    BALL_NONE = -1,
    BALL_GROUND = 0,
    BALL_LINE_DRIVE = 1,
    BALL_FLY = 2,
    BALL_POPUP = 3,
};

enum INFIELD_ALIGNMENT : int32_t {
    INFIELD_NORMAL = 1,
    INFIELD_IN = 2,
    INFIELD_CORNERS_IN = 3,
    INFIELD_THIRD_IN = 4,
    INFIELD_FIRST_IN = 5,
    INFIELD_GUARD_LINES = 6,
    INFIELD_SHIFT_LEFT = 7,
    INFIELD_SHIFT_RIGHT = 8,
};

enum OUTFIELD_ALIGNMENT : int32_t {
    OUTFIELD_NORMAL = 1,
    OUTFIELD_IN = 2,
    OUTFIELD_DEEP = 3,
};

// Fielding positions; bases in runner operations are 0 first, 1 second, 2 third.
enum GAME_POSITION : int32_t {
    GP_NONE = 0,
    GP_PITCHER = 1,
    GP_CATCHER = 2,
    GP_FIRST_BASE = 3,
    GP_SECOND_BASE = 4,
    GP_THIRD_BASE = 5,
    GP_SHORTSTOP = 6,
    GP_LEFT_FIELD = 7,
    GP_CENTER_FIELD = 8,
    GP_RIGHT_FIELD = 9,
    GP_DESIGNATED_HITTER = 10,
    GP_PINCH_HITTER = 11,  // in the batting order until the side takes the field
    GP_PINCH_RUNNER = 12,
};

// The ball speed (`GAME::ball_speed`).
enum BALL_SPEED : int32_t { BALL_SOFT = 0, BALL_MEDIUM = 1, BALL_HARD = 2 };

// Events of the game log (the presentation's event ids) that the game itself sends.
enum GAME_LOG_EVENT : int32_t {
    GAME_LOG_CALLED_STRIKE = 0,
    GAME_LOG_SWINGING_STRIKE = 1,
    GAME_LOG_BALL = 2,
    GAME_LOG_FOUL = 3,
    GAME_LOG_WALK = 5,
    GAME_LOG_CATCHER_INTERFERENCE = 6,
    GAME_LOG_HIT_BY_PITCH = 7,
    GAME_LOG_SINGLE = 8,
    GAME_LOG_DOUBLE = 9,
    GAME_LOG_TRIPLE = 11,
    GAME_LOG_HOME_RUN = 12,
    GAME_LOG_GROUND_OUT = 13,
    GAME_LOG_FLY_OUT = 14,
    GAME_LOG_DOUBLE_PLAY = 15,
    GAME_LOG_TRIPLE_PLAY = 16,
    GAME_LOG_ERROR = 17,
    GAME_LOG_RUNNER_MOVED = 18,
    GAME_LOG_EXTRA_BASE_TRY = 19,
    GAME_LOG_STEAL = 21,
    GAME_LOG_BALK = 22,
    GAME_LOG_WILD_PITCH = 23,
    GAME_LOG_PASSED_BALL = 24,
    GAME_LOG_PICKOFF = 25,
    GAME_LOG_CATCHER_THROW = 26,
    GAME_LOG_BUNT = 27,
    // Introductions, argument 2 the player: a runner (argument 1 his base
    // 1..3) or the batter (0), the pitcher, a fielder (argument 1 his position).
    GAME_LOG_NEW_PLAYER = 28,
    GAME_LOG_NEW_PITCHER = 29,
    GAME_LOG_NEW_FIELDER = 30,
    GAME_LOG_BATTING_RESULT = 35,
    GAME_LOG_END_OF_GAME = 32,
    GAME_LOG_END_OF_HALF = 33,
    GAME_LOG_HALF_INNING = 34,
    GAME_LOG_RARE_PLAY = 36,
};

// What the commentary introduces (GAME_PRESENTATION::introduce_player).
enum GAME_INTRODUCTION : int32_t {
    INTRODUCTION_WELCOME = 0,
    INTRODUCTION_PITCHER = 1,
    INTRODUCTION_FIELDER = 2,
    INTRODUCTION_RUNNER = 3,
    INTRODUCTION_BATTER = 4,
};

// Commentary events without a game-log line of their own.
enum COMMENTARY_EVENT : int32_t {
    COMMENTARY_STRIKEOUT = 1004,
    COMMENTARY_DOUBLE_NO_TRY = 1010,
    COMMENTARY_DEFLECTED_GROUND_OUT = 1013,
    COMMENTARY_DOUBLE_PLAY_SITUATION = 1015,
    COMMENTARY_STEAL = 1021,
    COMMENTARY_BUNT = 1027,
    COMMENTARY_CATCHER_THROW_BACK = 1026,
    COMMENTARY_AFTER_PLAY = 1035,
};

// The kinds of the error commentary.
enum ERROR_KIND : int32_t {
    ERROR_KIND_FIELDING = 0,
    ERROR_KIND_THROWING = 1,
    ERROR_KIND_FOUL_FLY = 2,
    ERROR_KIND_RECEIVING = 3,
    ERROR_KIND_HIT = 4,
    ERROR_KIND_OUTFIELD_THROW = 5,
    ERROR_KIND_CATCHER_STEAL_THROW = 6,
};

// The rare trick plays.
enum RARE_PLAY : int32_t {
    RARE_PLAY_HIDDEN_BALL = 0,
    RARE_PLAY_OUTFIELD_ASSIST_AT_FIRST = 1,
    RARE_PLAY_RUNDOWN_AFTER_SINGLE = 2,
    RARE_PLAY_RUNNER_CAUGHT_OFF_SECOND = 3,
};

// The cause of an in-game injury check.
enum INJURY_CAUSE : int32_t {
    INJURY_CAUSE_PITCHING = 0,
    INJURY_CAUSE_RUNNING = 1,
    INJURY_CAUSE_STEALING = 2,
    INJURY_CAUSE_DEFENSE_UNUSED = 3,
    INJURY_CAUSE_DEFENSE = 4,
    INJURY_CAUSE_BASE_COLLISION = 5,
    INJURY_CAUSE_PLATE_COLLISION = 6,
    INJURY_CAUSE_THROWING = 7,
    INJURY_CAUSE_HIT_BY_PITCH = 8,
    INJURY_CAUSE_FIGHT = 9,
};
