// Fly outs (the catch, a dropped ball, the line-drive triple play, runners doubled off, the tag-up and
// the sacrifice fly) and walks (the forced runners, the intentional walk and the bunt's ball four).
#include <algorithm>
#include <cstdint>

#include "model/player/player.h"
#include "simulation/game/game.h"
#include "simulation/game/game_presentation.h"
#include "simulation/game/game_services.h"

void GAME::resolve_fly_out() {
    pa_outcome = PA_FLY_OUT;
    const int32_t f = ball_fielder;
    sacrifice_fly = 0;
    if (check_fielding_error(f)) return;
    if (!resolve_line_drive_triple_play()) {
        announce_event(EVENT_FLY_OUT);
        credit_putout(f);
        record_out();
        if (!resolve_fly_double_play() && outs < 3) {
            if (runners[2] != NO_GAME_PLAYER) {
                advance_base_close(2);
            } else if (runners[1] != NO_GAME_PLAYER) {
                advance_base_close(1);
            } else if (runners[0] != NO_GAME_PLAYER) {
                advance_base_close(0);
            }
        }
    }
    if (fielding_difficulty >= 3) {
        const int16_t fielder = get_lineup_player(f);
        if (fielder != NO_GAME_PLAYER) check_in_game_injury(fielder, INJURY_CAUSE_DEFENSE);
    }
    BASIC_BATTING_STATS batting;
    BASIC_PITCHING_STATS pitching;
    const bool sacrifice = sacrifice_fly != 0;
    batting.pa = 1;
    pitching.bf = 1;
    pitching.fb = 1;
    if (sacrifice) {
        batting.sf = 1;
        pitching.sf = 1;
    } else {
        batting.ab = 1;
        pitching.ab = 1;
    }
    commit_plate_appearance(batting, pitching, true, sacrifice);
    sacrifice_fly = 0;
}

void GAME::resolve_walk(bool intentional, bool silent) {
    pa_outcome = PA_WALK;
    if (!silent) announce_event(EVENT_WALK, 0, intentional ? 1 : 0);
    // The forced runners are no longer running or stealing.
    if (runners[0] != NO_GAME_PLAYER) {
        runner_going[0] = steal[0] = 0;
        if (runners[1] != NO_GAME_PLAYER) {
            runner_going[1] = steal[1] = 0;
            if (runners[2] != NO_GAME_PLAYER) runner_going[2] = steal[2] = 0;
        }
    }
    if (!silent && !intentional) resolve_stolen_base();
    advance_runner(0, 1, false);
    runners[0] = batter;

    BASIC_BATTING_STATS batting;
    BASIC_PITCHING_STATS pitching;
    batting.pa = 1;
    batting.bb = 1;
    pitching.bf = 1;
    pitching.bb = 1;
    if (intentional) {
        batting.ibb = 1;
        pitching.iw = 1;
        ++tallies->events[TALLY_INTENTIONAL_WALK];
    }
    commit_plate_appearance(batting, pitching, false);
    if (intentional && pitcher != NO_GAME_PLAYER && balls < 3) {
        GAME_PLAYER& block = players[pitcher];
        const int32_t added = 3 - balls;
        block.pitches_thrown = static_cast<int16_t>(block.pitches_thrown + added);
        int16_t& today = block.player->fatigue_pitches[PLAYER_FATIGUE_DAYS - 1];
        today = static_cast<int16_t>(std::min<int32_t>(today + added, INT16_MAX));
    }
    if (intentional) {
        // The pitch of the walk is ball four: the count shows four balls, as after any walk, until the next
        // batter steps in.
        balls = 3;
        current_pitch.result = PITCH_BALL;
    }
    if (!silent && !intentional) announce_event(EVENT_PLAY_REMARK, 0, 2);
}
