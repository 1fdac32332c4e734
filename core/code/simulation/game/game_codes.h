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

// The events a game reports to its presentation (GAME_PRESENTATION::event). The ids 1000..1037 are the
// play-by-play's: the presentation writes their commentary and, where the event has one, their game-log
// line (the game-log event is the id less 1000). The ids 0..36 (GAME_LOG_EVENT) reach the game log alone.
enum GAME_EVENT : int32_t {
    EVENT_CALLED_STRIKE = 1000,
    EVENT_SWINGING_STRIKE = 1001,
    EVENT_BALL = 1002,
    EVENT_FOUL = 1003,              // a2 1 hit into foul ground, 0 fouled off
    EVENT_STRIKEOUT = 1004,         // a2 0 plain, 1 wild pitch, 2 passed ball, 3 out at first, 4 argued, 5 ejected
    EVENT_WALK = 1005,              // a2 1 intentional
    EVENT_CATCHER_INTERFERENCE = 1006,
    EVENT_HIT_BY_PITCH = 1007,      // a1 1 a bench-clearing brawl follows
    EVENT_SINGLE = 1008,            // a2 0 plain, 1 out stretching, 2 and 3 a runner struck by the ball
    EVENT_DOUBLE = 1009,            // a2 1 out at third stretching, 2 off an infielder
    EVENT_DOUBLE_ARRIVAL = 1010,    // a2 1 no play at second
    EVENT_TRIPLE = 1011,
    EVENT_HOME_RUN = 1012,          // a2 1 inside the park
    EVENT_GROUND_BALL = 1013,       // a1 runner of the play (1 batter .. 4), a2 kind, a3 safe, a4 tag
    EVENT_FLY_OUT = 1014,
    EVENT_DOUBLE_PLAY = 1015,       // a1 base, a2 play kind, a3 runner back, a4 one out only, a5 no relay
    EVENT_TRIPLE_PLAY = 1016,       // a1 1 only two outs made, a2 play kind
    EVENT_ERROR = 1017,             // a1 the position charged, a2 kind (ERROR_KIND), a3 and a4 as the kind has them
    EVENT_RUNNER_ADVANCE = 1018,    // a1 bases moved, a2 base started from (0 first .. 2 third)
    EVENT_EXTRA_BASE_TRY = 1019,    // a1 tag-up, a2 base 1..3; before its throw (1020)
    EVENT_EXTRA_BASE_THROW = 1020,  // a1 0 safe 1 out, a2 base 1..3, a3 tag-up, a4 the throw, a5 trailer's base
    EVENT_STEAL = 1021,             // a1 1 out, a2 base 1..3 or STEAL_CALLED_OFF, a3 no throw, a4 on a strikeout
    EVENT_BALK = 1022,
    EVENT_WILD_PITCH = 1023,
    EVENT_PASSED_BALL = 1024,
    EVENT_PICKOFF = 1025,           // a1 0 nothing 1 out 2 error, a2 base 0..2
    EVENT_CATCHER_PICKOFF = 1026,   // a1 0 back safely 1 out 2 error, a2 0
    EVENT_BUNT = 1027,              // a1 strikeout flag or bunt kind, a2 pitch result, a3 outcome
    EVENT_BATTER_UP = 1028,         // a2 0 the batter, 1..3 a pinch runner on that base
    EVENT_PITCHER_ENTRY = 1029,
    EVENT_DEFENSIVE_CHANGE = 1030,  // a2 the position
    EVENT_GAME_START = 1031,
    EVENT_GAME_OVER = 1032,
    EVENT_SIDE_RETIRED = 1033,
    EVENT_HALF_INNING_START = 1034,
    EVENT_PLAY_REMARK = 1035,       // a2 the kind of remark
    EVENT_SPECIAL_PLAY = 1036,      // a1 outcome, a2 kind (RARE_PLAY)
    EVENT_SINGLE_GAME_RECORD = 1037,
};

// The base of a steal (EVENT_STEAL a2) that was called off: the runner is held; the log has no line for it.
constexpr int32_t STEAL_CALLED_OFF = 4;

// The game-log events (0..36, the play-by-play id less 1000) the game sends to the game log alone.
enum GAME_LOG_EVENT : int32_t {
    GAME_LOG_BATTER_UP = 28,      // a2 0 the batter, 1..3 a runner on that base
    GAME_LOG_NEW_PITCHER = 29,
    GAME_LOG_NEW_FIELDER = 30,    // a2 the position
    GAME_LOG_HALF_INNING = 34,
};

// The kinds of the error commentary, with what EVENT_ERROR's a3 and a4 hold for each (bases 0 first .. 3 home).
enum ERROR_KIND : int32_t {
    ERROR_KIND_FIELDING = 0,             // a3 the batter takes two bases
    ERROR_KIND_THROWING = 1,             // a3 the base thrown to, a4 the throw leaves the field
    ERROR_KIND_FOUL_FLY = 2,
    ERROR_KIND_RECEIVING = 3,            // a3 the thrower's position, a4 the base thrown to
    ERROR_KIND_HIT = 4,
    ERROR_KIND_OUTFIELD_THROW = 5,       // a3 the base thrown to
    ERROR_KIND_CATCHER_STEAL_THROW = 6,  // a3 the base thrown to (1 second, 2 third)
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
