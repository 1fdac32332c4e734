// Process play: what the current pitch does (runners in motion, runner events, or the plate appearance's
// resolver), and the bookkeeping of runs, earned runs and the pitchers in line for the win and the loss.
#include <algorithm>

#include "model/player/player.h"
#include "model/world/scheduled_game.h"
#include "simulation/game/game.h"
#include "simulation/game/game_presentation.h"
#include "simulation/game/game_services.h"

namespace {

// Settles one pitch and keeps the scoring books that follow from it. process_play reads the calls,
// the pitch result and pa_outcome, sets runners in motion, then either handles a mid-count pitch
// or resolves the plate appearance and closes it. Players who cross the plate wait in scorers
// until book_scored_runs credits them, updates the pitchers of record and empties the list. Runs
// that may still become earned wait in unearned_runners until settle_unearned_runners counts
// enough bases.
constexpr int32_t MAX_RUNS = 250;

// True when the current pitch ends the plate appearance.
bool ends_plate_appearance(int32_t outcome, int32_t result, int32_t balls, int32_t strikes) {
    // The count is the one before this pitch: with a strikeout planned, a called strike at 1
    // strike leaves the batter up, while at 2 it ends his turn.
    if (outcome == PA_STRIKEOUT) {
        return strikes == 2 && (result == PITCH_SWINGING_STRIKE || result == PITCH_CALLED_STRIKE);
    }
    if (outcome == PA_WALK) return balls == 3 && result == PITCH_BALL;
    return result == PITCH_IN_PLAY;
}

}  // namespace

// False comes back without a current pitch, for a bunt answer of 0, and for a mid-count pitch on
// which no steal, wild pitch or passed ball was resolved. The remaining paths return true.
bool GAME::process_play() {
    if (!has_current_pitch) {
        report_error("NO CURRENT PITCH IN PROCESS PLAY!");
        return false;
    }
    for (int32_t base = 0; base < 3; ++base) {
        runner_going[base] = 0;
        steal[base] = 0;
    }
    bunt_this_pitch = 0;
    const bool present = user_call_running || (detailed_game && quick_mode);

    if (defense_call == DEFENSE_INTENTIONAL_WALK) {
        if (present) announce_new_players();
        resolve_intentional_walk();
    } else {
        if (offense_call == OFFENSE_BUNT || offense_call == OFFENSE_SQUEEZE_BUNT ||
            offense_call == OFFENSE_SAFETY_SQUEEZE) {
            if (offense_call == OFFENSE_SQUEEZE_BUNT) {
                steal[2] = 1;
                runner_going[2] = 1;
            }
            const int32_t bunt = resolve_bunt();
            // A negative answer leaves the pitch to the ordinary path below, with a squeeze's
            // runner still marked as going. Zero or more returns at once, without a call to
            // end_plate_appearance here.
            if (bunt >= 0) {
                if (outs >= 3) {
                    half_inning_runs = static_cast<int16_t>(half_inning_runs + scorers.size());
                    announce_event(EVENT_SIDE_RETIRED);
                }
                return bunt != 0;
            }
        }
        const int32_t result = current_pitch.result;
        const bool final_free_pass = result == PITCH_IN_PLAY &&
                                     (pa_outcome == PA_HIT_BY_PITCH || pa_outcome == PA_CATCHER_INTERFERENCE);
        if (final_free_pass) {
            if (present) announce_new_players();
            resolve_outcome(pa_outcome);
        } else {
            // Runners in motion.
            switch (offense_call) {
                case OFFENSE_STEAL_SECOND:
                    steal[0] = runner_going[0] = 1;
                    break;
                case OFFENSE_STEAL_THIRD:
                    steal[1] = runner_going[1] = 1;
                    break;
                case OFFENSE_STEAL_HOME:
                    steal[2] = runner_going[2] = 1;
                    break;
                case OFFENSE_DOUBLE_STEAL:
                    steal[0] = runner_going[0] = 1;
                    steal[1] = runner_going[1] = 1;
                    break;
                case OFFENSE_HIT_AND_RUN:
                case OFFENSE_RUN_AND_HIT:
                    // With runners on first and third only, the man on third holds: the flags
                    // become 1, 1, 0, and clearing the empty second base further down leaves 1, 0,
                    // 0.
                    runner_going[0] = runner_going[1] = runner_going[2] = 1;
                    if (runners[1] == NO_GAME_PLAYER && runners[0] != NO_GAME_PLAYER) runner_going[2] = 0;
                    break;
                default:
                    break;
            }
            const bool forced_run =
                offense_call == OFFENSE_SEND_FORCED ||
                ((offense_call == OFFENSE_SWING_AWAY || offense_call == OFFENSE_TAKE_PITCH ||
                  offense_call == OFFENSE_TAKE_WITHOUT_BUTTON) &&
                 balls == 3 && strikes == 2 && outs == 2);
            if (forced_run && runners[0] != NO_GAME_PLAYER) {
                runner_going[0] = 1;
                // The chain stops at the first empty base: with men on first and third, only the
                // man on first is forced to go.
                if (runners[1] != NO_GAME_PLAYER) {
                    runner_going[1] = 1;
                    if (runners[2] != NO_GAME_PLAYER) runner_going[2] = 1;
                }
            }
            for (int32_t base = 0; base < 3; ++base) {
                if (runners[base] == NO_GAME_PLAYER) {
                    runner_going[base] = 0;
                    steal[base] = 0;
                }
            }
            // This has to follow the clearing of empty bases, or a steal call without a runner
            // would also reset borderline_pitch.
            if (runner_going[0] || runner_going[1] || runner_going[2]) borderline_pitch = 0;

            if (!ends_plate_appearance(pa_outcome, result, balls, strikes)) {
                if (result == PITCH_SWINGING_STRIKE) {
                    announce_event(EVENT_SWINGING_STRIKE);
                } else if (result == PITCH_CALLED_STRIKE) {
                    announce_event(EVENT_CALLED_STRIKE);
                } else if (result == PITCH_BALL && !bunt_this_pitch) {
                    // A ball the batter showed bunt on and took was announced as the bunt's pitch.
                    announce_event(EVENT_BALL);
                } else if (result == PITCH_FOUL) {
                    resolve_foul_ball();
                }
                // A wild pitch or passed ball is tried only when no steal was resolved. When
                // neither happens, the plate appearance simply goes on.
                if (!resolve_stolen_base() && !resolve_wild_pitch_or_passed_ball()) return false;
                // A run on a steal or a wild pitch is not batted in: book_scored_runs withholds
                // the RBI for the first scorer and then clears this flag.
                no_rbi = 1;
                if (outs >= 3) announce_event(EVENT_SIDE_RETIRED);
                return true;
            }

            if (present) announce_new_players();
            if (pa_outcome >= PA_OUT_IN_PLAY && pa_outcome <= PA_HOME_RUN) {
                fielder_choice_made = apply_defense_influence() ? 1 : 0;
                if (wind_play) fielder_choice_made = 0;
                if (fielder_choice_made) ball_redraw_pending = 1;
                const bool out_in_play = pa_outcome == PA_GROUND_OUT || pa_outcome == PA_FLY_OUT;
                // Credit is settled before resolve_fielder_result runs. Ground and fly outs count
                // by themselves, a hit only when the fielder's choice was made.
                if (zone_play && (out_in_play || (outcome_is_hit(pa_outcome) && fielder_choice_made))) {
                    credit_zone_play_for_ball(fielder_choice_made != 0);
                }
                if (fielder_choice_made && pa_outcome > PA_FLY_OUT) resolve_fielder_result();
            }
            // Counted before resolve_outcome can move anyone; end_plate_appearance later takes off
            // the runners who scored.
            if (batter != NO_GAME_PLAYER) {
                players[batter].runners_on_when_up = static_cast<int16_t>(count_runners());
            }
            resolve_outcome(pa_outcome);
            check_pitcher_injury();
        }
    }

    end_plate_appearance();
    if (outs >= 3) announce_event(EVENT_SIDE_RETIRED);
    return true;
}

// Has to run before book_scored_runs empties scorers, because the men left on are those on at the
// start less those who scored. Two on, a ground out, one scores: 2 - 1 = 1 goes to the batter's
// left_on_base, and to his side's as well if that was the third out.
void GAME::end_plate_appearance() {
    if (batter != NO_GAME_PLAYER) {
        GAME_PLAYER& b = players[batter];
        for (int16_t scorer : scorers) {
            if (scorer != batter && b.runners_on_when_up > 0) --b.runners_on_when_up;
        }
        if (pa_outcome == PA_STRIKEOUT || pa_outcome == PA_GROUND_OUT || pa_outcome == PA_FLY_OUT) {
            b.left_on_base = static_cast<int16_t>(b.left_on_base + b.runners_on_when_up);
            if (outs >= 3) {
                GAME_SIDE& s = sides[batting_side];
                s.left_on_base = static_cast<int16_t>(s.left_on_base + b.runners_on_when_up);
            }
        }
    }
    if (outs >= 3) half_inning_lob = static_cast<int16_t>(count_runners());
    int32_t* recent = sides[batting_side].recent_outcomes;
    std::copy(recent + 1, recent + GAME_RECENT_OUTCOMES, recent);
    recent[GAME_RECENT_OUTCOMES - 1] = pa_outcome;
    pa_over = 1;
    wind_play = 0;
}

// --- Runs -------------------------------------------------------------------------------------

void GAME::book_scored_runs() {
    const int32_t in = inning();
    const int16_t first_pitcher = sides[batting_side].pitchers_used.empty()
                                      ? NO_GAME_PLAYER
                                      : sides[batting_side].pitchers_used.front();
    for (size_t i = 0; i < scorers.size(); ++i) {
        const int16_t scorer = scorers[i];
        GAME_PLAYER& runner = players[scorer];
        uint8_t& runs = batting_side == 0 ? scheduled_game->runs0 : scheduled_game->runs1;
        // The counters are single bytes; stopping at 250 keeps them from wrapping past 255 to 0.
        if (runs < MAX_RUNS) ++runs;
        ++half_inning_runs;
        if (in >= 1 && in <= SCHEDULED_GAME::MAX_INNINGS) {
            uint8_t& frame = scheduled_game->line_score[batting_side][in - 1];
            if (frame < MAX_RUNS) ++frame;
        }
        BASIC_BATTING_STATS run;
        run.r = 1;
        add_batting(scorer, run);
        if (runner.at_bat_record != nullptr) runner.at_bat_record->r = 1;
        // no_rbi holds back the first scorer only: with the flag set and two runs in, the batter
        // still gets one RBI.
        if (batter != NO_GAME_PLAYER && !(no_rbi && i == 0)) {
            BASIC_BATTING_STATS batted_in;
            batted_in.rbi = 1;
            add_batting(batter, batted_in);
            if (players[batter].at_bat_record != nullptr) ++players[batter].at_bat_record->rbi;
        }
        const int16_t charged = runner.responsible_pitcher;
        // A run that later batters can still make earned waits with its own count and pitcher: the runner's own
        // fields start again should he reach base once more in the half-inning.
        if (runner.bases_to_earn > 0 && !runner.reached_on_error && charged != NO_GAME_PLAYER)
            unearned_runners.push_back({scorer, charged, runner.bases_to_earn, batter_left_side != 0});
        if (charged == NO_GAME_PLAYER) {
            report_error("NO OPPONENT PITCHER FOR SCORED RUNNER!");
        } else {
            BASIC_PITCHING_STATS allowed;
            allowed.r = 1;
            // extra_outs are added to the real outs: with 1 out and 2 extra, 1 + 2 = 3 makes the
            // run unearned, while 1 + 1 = 2 leaves the decision to the runner's own fields.
            const bool earned = !runner.reached_on_error && runner.bases_to_earn == 0 &&
                                !(extra_outs > 0 && outs + extra_outs >= 3);
            if (earned) {
                allowed.er = 1;
                charge_catcher_earned_run();
            }
            add_pitching(charged, allowed);
            if (charged != pitcher && pitcher != NO_GAME_PLAYER) ++players[pitcher].inherited_runners_scored;
        }
        if (first_pitcher != NO_GAME_PLAYER && sides[batting_side].fielders[GP_PITCHER] == first_pitcher) {
            BASIC_PITCHING_STATS support;
            support.rs = 1;
            add_pitching(first_pitcher, support);
        }
    }
    no_rbi = 0;
    // The change of lead is worked out from the totals just booked and the order of the scorers,
    // so this call belongs after the loop and before the clear.
    update_pitchers_of_record();
    scorers.clear();
}

// The leader is 0 for away, 1 for home and 2 for a tie. Runs that leave it unchanged return early,
// so adding to a lead does not move the win or the loss.
void GAME::update_pitchers_of_record() {
    const int32_t away = runs_of(0);
    const int32_t home = runs_of(1);
    const int16_t now = away > home ? 0 : home > away ? 1 : 2;
    if (now == leader) return;
    leader = now;
    int16_t charged = pitcher;
    if (now != 2) {
        // Finds the run that took the lead. A side behind 2-3 scores three for 5-3: 3 + 3 - 5 = 1,
        // so scorers[1] went ahead after scorers[0] tied it, and the pitcher responsible for him
        // is charged.
        const int32_t index =
            static_cast<int32_t>(scorers.size()) + runs_of(fielding_side) - runs_of(batting_side);
        if (index >= 0 && index < static_cast<int32_t>(scorers.size())) {
            charged = players[scorers[index]].responsible_pitcher;
            if (charged == NO_GAME_PLAYER) charged = pitcher;
        }
    }
    // Losing the lead, even to a tie, costs the present pitcher his save; clearing the flags keeps
    // the same one from being counted twice.
    if (pitcher != NO_GAME_PLAYER && players[pitcher].save_situation) {
        BASIC_PITCHING_STATS blown;
        blown.bs = 1;
        add_pitching(pitcher, blown);
        players[pitcher].save_situation = 0;
        players[pitcher].hold_situation = 0;
    }
    if (now == 2) {
        winning_pitcher_now = NO_GAME_PLAYER;
        losing_pitcher_now = NO_GAME_PLAYER;
    } else {
        winning_pitcher_now = sides[now].fielders[GP_PITCHER];
        losing_pitcher_now = charged;
    }
}

// For the outcomes listed, the batter's own gain replaces the argument: a double counts 2 whatever
// was passed. A run that needs 2 bases drops to 1 after a single and becomes earned after a
// following walk.
void GAME::settle_unearned_runners(int32_t bases) {
    if (extra_outs > 0 && extra_outs + outs >= 3) return;
    int32_t gained = bases;
    switch (pa_outcome) {
        case PA_WALK:
        case PA_SINGLE:
        case PA_HIT_BY_PITCH:
            gained = 1;
            break;
        case PA_DOUBLE:
            gained = 2;
            break;
        case PA_TRIPLE:
            gained = 3;
            break;
        case PA_HOME_RUN:
            gained = 4;
            break;
        default:
            break;
    }
    if (gained < 1) return;
    // The index moves on only when an entry stays, since erasing one brings the next into the same
    // slot.
    for (size_t i = 0; i < unearned_runners.size();) {
        UNEARNED_RUN& run = unearned_runners[i];
        run.bases_to_earn = static_cast<int16_t>(run.bases_to_earn - gained);
        if (run.bases_to_earn > 0) {
            ++i;
            continue;
        }
        // Copied before the erase, after which the reference no longer stands for this entry. The
        // run itself was booked when it scored, so only er is added.
        const int16_t pitcher_charged = run.pitcher;
        const bool batter_left = run.batter_left;
        unearned_runners.erase(unearned_runners.begin() + static_cast<std::ptrdiff_t>(i));
        BASIC_PITCHING_STATS earned;
        earned.er = 1;
        add_pitching(pitcher_charged, earned, batter_left);
        charge_catcher_earned_run();
    }
}

// Charges whoever is catching now, who need not be the man who caught when a late-settled run
// scored.
void GAME::charge_catcher_earned_run() {
    const int16_t catcher = sides[fielding_side].fielders[GP_CATCHER];
    if (catcher == NO_GAME_PLAYER) return;
    BASIC_FIELDING_STATS earned;
    earned.er = 1;
    add_fielding_credit(catcher, GP_CATCHER, earned, LEAGUE_TOTAL_NEVER);
}

// Reaches only runners still on base. One who already needed 1 base and gets 2 more added must
// gain 3 before his run can be earned.
void GAME::add_runner_bases_to_earn(int32_t bases) {
    for (int16_t runner : runners) {
        if (runner != NO_GAME_PLAYER)
            players[runner].bases_to_earn = static_cast<int16_t>(players[runner].bases_to_earn + bases);
    }
}

void GAME::redo_batted_ball() {
    // Outcomes without a batted ball leave the present ball data as it is.
    if (outcome_has_no_ball(pa_outcome) || pa_outcome == PA_NONE) return;
    compute_batted_ball(NO_FORCED_LOCATION, false);
    field_batted_ball();
    set_ball_speed();
    set_fielding_difficulty();
    assign_outfielders();
}
