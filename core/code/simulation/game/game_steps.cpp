// The step driver: one pitch (or one pickoff or balk) and everything that happens on it, in six phases;
// the next batter, the next half-inning and the end of the game.
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "mytools/enum_codes.h"
#include "simulation/game/game.h"
#include "simulation/game/game_presentation.h"
#include "simulation/game/game_services.h"

namespace {

constexpr int32_t BREAK_WARMUP_ROUNDS = 6;

}  // namespace

// A decision of the computer for a side that a human may hold.
static bool computer_decides(const GAME& game, uint8_t human_flag) {
    return !human_flag || (game.quick_mode && !game.user_call_made && !game.quick_play_running);
}

static bool computer_decides_or_on_request(const GAME& game, uint8_t human_flag) {
    return !human_flag || ((game.user_call_made || game.quick_mode) && !game.user_call_running);
}

bool GAME::play_next_step(int32_t phase) {
    if (abandoned || not_started) return false;
    ++step_count;
    bool stop = false;
    GAME_SIDE& fielding = sides[fielding_side];
    GAME_SIDE& batting = sides[batting_side];

    if (keep_play_calls) {
        if (kept_defense_call != -1) defense_call = kept_defense_call;
        if (kept_offense_call != -1) offense_call = kept_offense_call;
    }
    if (phase == 0 || phase == 1) {
        if (computer_decides(*this, fielding.human_substitutions)) manage_fielding_side(fielding_side);
        if (computer_decides(*this, batting.human_substitutions)) manage_batting_side(batting_side);
    }
    if (phase == 0 || phase == 2) {
        outs_before = outs;
        for (int32_t base = 0; base < 3; ++base) runners_before[base] = runners[base];
        balls_before = balls;
        strikes_before = strikes;
        if (phase == 2 && !quick_mode &&
            (!fielding.human_alignment || (user_call_made && !user_call_running))) {
            decide_defensive_alignment(fielding_side);
        }
    }
    if (phase == 0 || phase == 3) {
        if (computer_decides_or_on_request(*this, fielding.human_defense_calls))
            decide_defense_call(fielding_side);
        if (computer_decides_or_on_request(*this, fielding.human_alignment)) {
            decide_defensive_alignment(fielding_side);
        }
    }

    half_inning_started = 0;
    if (new_pa) {
        pa_outcome = determine_plate_appearance_result();
        redo_batted_ball();
        new_pa = 0;
    } else if (defense_call != last_defense_call &&
               (defense_call == DEFENSE_PITCH_AROUND || defense_call == DEFENSE_HOLD_RUNNERS ||
                defense_call == DEFENSE_HIT_BATTER)) {
        pa_outcome = determine_plate_appearance_result();
        redo_batted_ball();
    }
    last_defense_call = defense_call;

    if ((phase == 0 || phase == 4) && computer_decides_or_on_request(*this, batting.human_offense_calls)) {
        decide_offense_call(batting_side);
    }

    if (phase == 0 || phase == 5) {
        // The welcome and the players new to the game come before the pitch, also while the user's order runs
        // the plate appearance on or a quick-played game is recorded: its balls and strikes are told too.
        introduce_new_players();
        if (resolve_balk_or_pickoff()) {
            if (outs >= 3) {
                half_inning_runs = static_cast<int16_t>(half_inning_runs + scorers.size());
                announce_event(EVENT_SIDE_RETIRED);
            }
            no_rbi = 1;
            stop = true;
        } else {
            generate_pitch();
            if (process_play()) stop = true;
            if (!game_over && play_weather_step()) stop = true;
            if (stop_requested) {
                stop_requested = 0;
                stop = true;
            }
            record_pitch();
        }
        // The lines are read only between plays (the play's end, the game's end, a caller's look).
        if (stop && unwritten_pitches > 0) write_pitches_seen();
        if (stop && unwritten_thrown > 0) write_pitches_thrown();
    }

    if (phase == 0 || phase == 6) {
        if (stop) settle_unearned_runners(0);
        score_runs();
        // Every pitch (or pickoff) is an entry of the replay, so that it steps pitch by pitch: its bases and
        // score are those after the play, its runs booked, before the next batter comes up.
        record_replay_entry();
        check_game_over();
        if (!game_over) {
            if (pa_over) next_batter();
            if (outs >= 3 && !abandoned) start_half_inning();
            // The players hurt on the play leave now that it is over.
            if (pending_removed_count > 0) replace_injured_players();
        } else if (outs < 3) {
            announce_event(EVENT_GAME_OVER);
            record_replay_entry();
        }
        check_game_over();
        advance_side_games();
        defense_call = DEFENSE_PITCH;
        offense_call = OFFENSE_SWING_AWAY;
        error_on_play = 0;
        if (options.bullpen_warmup) bullpen_warmup_round();
        if (!quick_mode) {
            compute_crowd_tension();
            update_crowd_volume();
        }
        if (ball_redraw_pending) get_ball_position(false, 0);
        ball_redraw_pending = 0;
        foul_flight_shown = 0;
    }

    if (!stop && kept_offense_call == OFFENSE_BUNT && strikes == 2) stop = true;
    if (game_over && !post_game_done && !abandoned) {
        post_game_done = 1;
        record_game_result();
        finish_game_statistics();
        report_finished_game();
    }
    if (stop && keep_play_calls) {
        kept_offense_call = -1;
        kept_defense_call = -1;
    }
    // A game followed in detail while it plays on quickly lets each play's objects go.
    if (detailed_game && quick_mode) release_play_objects();
    return stop;
}

void GAME::reset_ball_values(bool keep_outcome_before_defense) {
    infield_alignment = INFIELD_NORMAL;
    outfield_alignment = OUTFIELD_NORMAL;
    defense_call = DEFENSE_PITCH;
    offense_call = OFFENSE_SWING_AWAY;
    ball_type = BALL_NONE;
    hit_location = -1;
    converging_fielder = -1;
    ball_fielder = 0;
    covering_fielder = 0;
    relay_fielder = 0;
    retrieving_outfielder = 0;
    passed_infielder = 0;
    if (!keep_outcome_before_defense) outcome_before_defense = 0;
    new_pa = 1;
    pa_over = 0;
    pa_outcome = PA_NONE;
    pitch_result = PITCH_NONE;
    wind_play = 0;
    first_batter_of_half = 0;
    force_error = 0;
    infield_hit = 0;
    sacrifice_fly = 0;
    bunt_this_pa = 0;
    deep_double = 0;
    new_batter_comment = 0;
    ground_out_comment = 0;
    commentary_state = 0;
}

namespace {

bool bats_left_against(const PLAYER* batter, const PLAYER* pitcher) {
    if (batter == nullptr) return false;
    return batter->bats == HANDEDNESS_LEFT ||
           (batter->bats == HANDEDNESS_SWITCH && (pitcher == nullptr || pitcher->throws != HANDEDNESS_LEFT));
}

// A batter's record is cold when he comes up, and every pitch to him reads it in scattered places (his side,
// his injury, his ratings, his rust, his strategy flags and personal numbers): the lines holding those fields
// are asked for a whole plate appearance ahead, while the batter before him is up. Only a hint to the cache:
// nothing is read through it.
[[gnu::always_inline]] inline void prefetch_batter_fields(const PLAYER* player) {
    if (player == nullptr) return;
    __builtin_prefetch(&player->bats);
    __builtin_prefetch(&player->injury_is_injured);
    __builtin_prefetch(&player->ratings.true_ratings.batting_ratings_overall);
    __builtin_prefetch(&player->ratings.true_ratings.batting_ratings_misc);
    __builtin_prefetch(&player->ratings.true_ratings.running_ratings);
    __builtin_prefetch(&player->rust);
    __builtin_prefetch(&player->club().strategy_bunt_for_hit);
    __builtin_prefetch(&player->personal_number_a);
}

// The batter a number of places after the side's current place in its order, asked for ahead (an empty
// place asks nothing).
[[gnu::always_inline]] inline void prefetch_coming_batter(const GAME& game, int32_t side, int32_t places) {
    const GAME_SIDE& s = game.sides[side];
    int32_t slot = s.batting_slot + places;  // places 0 or 1: past the ninth comes the first
    if (slot >= GAME_LINEUP_SLOTS) slot -= GAME_LINEUP_SLOTS;
    const int16_t coming = s.order[slot].player;
    if (coming != NO_GAME_PLAYER) prefetch_batter_fields(game.players[coming].player);
}

}  // namespace

bool GAME::fill_empty_batter_slot(int32_t side) {
    GAME_SIDE& s = sides[side];
    GAME_ORDER_SLOT& entry = s.order[s.batting_slot];
    if (entry.player != NO_GAME_PLAYER) return true;
    int32_t position = entry.position != 0 ? entry.position : find_missing_position(side);
    if (position == 0) position = use_dh ? GP_DESIGNATED_HITTER : GP_LEFT_FIELD;
    const int16_t found = find_game_player(find_player_for_position(side, position));
    if (found == NO_GAME_PLAYER || players[found].used_in_game) {
        // Nobody can bat: the game cannot go on with an empty place in the order.
        abandoned = 1;
        game_over = 1;
        report_error("The game was abandoned: a lineup spot could not be filled.");
        return false;
    }
    entry.player = found;
    entry.position = static_cast<uint8_t>(position);
    GAME_PLAYER& block = players[found];
    block.used_in_game = 1;
    block.order_slot = static_cast<int8_t>(s.batting_slot);
    s.slot_players[s.batting_slot].push_back(found);
    if (position != GP_PITCHER) place_fielder(side, found, position, false);
    block.has_batting_line = 1;
    block.batting.g = 1;
    services->enter_game_as_batter(*block.player, stats_context, false);
    return true;
}

void GAME::bring_up_batter() {
    GAME_PLAYER& block = players[batter];
    block.responsible_pitcher = pitcher;
    block.reached_on_error = 0;
    block.bases_to_earn = 0;
    forget_introduction(block);
    // The plate appearance ends in his record against the pitcher. It is asked for in stages, one a
    // batter, each reading what the one before asked for: now his record, the next batter's slot of
    // his index and the fields that hold the index of the batter after him.
    if (stats_level >= 3 && is_regular_season() && pitcher != NO_GAME_PLAYER) {
        const int32_t pitcher_id = player_id_of(pitcher);
        const GAME_SIDE& s = sides[batting_side];
        int32_t slot = s.batting_slot;
        for (int32_t stage = 2; stage >= 0; --stage) {
            const int16_t up = s.order[slot].player;
            if (up != NO_GAME_PLAYER) players[up].player->ready_batter_vs_pitcher(pitcher_id, stage);
            if (++slot == GAME_LINEUP_SLOTS) slot = 0;
        }
    }
}

void GAME::next_batter() {
    balls = 0;
    strikes = 0;
    clear_pa_pitches();
    if (batter != NO_GAME_PLAYER) ++players[batter].trips;
    GAME_SIDE& s = sides[batting_side];
    s.batting_slot = static_cast<int16_t>((s.batting_slot + 1) % GAME_LINEUP_SLOTS);
    if (outs < 3) {
        batter = s.order[s.batting_slot].player;
        if (batter == NO_GAME_PLAYER) {
            report_error("NO BATTER");
            if (!fill_empty_batter_slot(batting_side)) return;
            batter = s.order[s.batting_slot].player;
        }
        bring_up_batter();
        prefetch_coming_batter(*this, batting_side, 1);
    } else {
        batter = NO_GAME_PLAYER;  // his trip is counted; the next half-inning brings the next batter
    }
    reset_ball_values(false);
    batter_left_side = bats_left_against(player_of(batter), player_of(pitcher));
}

void GAME::start_half_inning() {
    balls = 0;
    strikes = 0;
    clear_pa_pitches();
    last_pitch_speed = 0;
    unearned_runners.clear();
    half_inning_started = 1;
    if (batter != NO_GAME_PLAYER) ++players[batter].trips;
    if (batting_side == 1 && scheduled_game != nullptr && scheduled_game->innings < 255) {
        ++scheduled_game->innings;
    }
    fielding_side = batting_side;
    batting_side = static_cast<int16_t>(1 - fielding_side);

    // The side now in the field makes its late defensive replacements (its first step checks them again).
    if (computer_decides(*this, sides[fielding_side].human_substitutions))
        make_defensive_substitutions(fielding_side);
    pitcher = sides[fielding_side].fielders[GP_PITCHER];
    GAME_SIDE& s = sides[batting_side];
    if (s.order[s.batting_slot].player == NO_GAME_PLAYER && !fill_empty_batter_slot(batting_side)) return;
    batter = s.order[s.batting_slot].player;
    bring_up_batter();
    // The one after him, and the side now in the field's first batter of its next half-inning.
    prefetch_coming_batter(*this, batting_side, 1);
    prefetch_coming_batter(*this, fielding_side, 0);
    announce_event(EVENT_HALF_INNING_START);

    reset_ball_values(true);
    first_batter_of_half = 1;
    for (int16_t& runner : runners) runner = NO_GAME_PLAYER;
    outs = 0;
    half_inning_runs = 0;
    half_inning_hits = 0;
    half_inning_errors = 0;
    half_inning_lob = 0;
    for (GAME_SIDE& side : sides) {
        for (int32_t& outcome : side.recent_outcomes) outcome = 0;
        side.mound_visit_made = 0;
    }
    extra_outs = 0;
    log_pitch_mode = 0;
    batter_left_side = bats_left_against(player_of(batter), player_of(pitcher));
    if (options.bullpen_warmup) {
        for (int32_t round = 0; round < BREAK_WARMUP_ROUNDS; ++round) bullpen_warmup_round();
    }
}

namespace {

// Steps each of a watched game's side games whose own clock is behind the game's. Kept out of line: a
// step of it steps other games, and only a watched game has side games, so every other game's step pays
// for the test of the list alone, not for this walk's frame.
[[gnu::noinline]] void step_side_games_behind(GAME& game) {
    auto start_minutes = [](const SCHEDULED_GAME& scheduled) {
        return scheduled.time / 100 * 60 + scheduled.time % 100;
    };
    const int32_t live_clock = start_minutes(*game.scheduled_game) + game.get_elapsed_minutes();
    for (GAME* side_game : game.side_games) {
        if (side_game->game_over || side_game->scheduled_game == nullptr) continue;
        if (live_clock >= start_minutes(*side_game->scheduled_game) + side_game->get_elapsed_minutes()) {
            side_game->play_next_step(0);
        }
    }
}

}  // namespace

void GAME::advance_side_games() {
    if (side_games.empty() || scheduled_game == nullptr) return;
    step_side_games_behind(*this);
}

void GAME::check_game_over() {
    if (inning() < 9 || abandoned) return;
    const int32_t away = runs_of(0);
    const int32_t home = runs_of(1);
    if ((outs >= 3 && batting_side == 1 && home < away) || (outs >= 3 && batting_side == 0 && home > away) ||
        (batting_side == 1 && home > away)) {
        game_over = 1;
    }
}
