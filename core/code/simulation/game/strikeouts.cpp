// Strikeouts (the dropped third strike, the batter ejected for arguing a called third strike), hit batters
// (the bench-clearing brawl) and catcher's interference.
#include "model/player/player.h"
#include "mytools/number_texts.h"
#include "mytools/random_draws.h"
#include "simulation/game/engine_values.h"
#include "simulation/game/game.h"
#include "simulation/game/game_presentation.h"
#include "simulation/game/game_services.h"
#include "simulation/game/hit_locations.h"

namespace {

// The strikeout commentary kinds.
enum STRIKEOUT_KIND : int32_t {
    // These values travel as the last argument of announce_event(EVENT_STRIKEOUT, ...) and pick
    // the wording only. The out, the credits and the statistics are settled by the code around the
    // call.
    STRIKEOUT_PLAIN = 0,
    STRIKEOUT_WILD_PITCH = 1,
    STRIKEOUT_PASSED_BALL = 2,
    STRIKEOUT_CATCHER_THROW = 3,
    STRIKEOUT_EJECTED = 4,
};

// The lead runner goes first, so each base is vacated before the man behind needs it. Afterwards
// first base is free and the caller puts the batter there.
void move_every_runner_one_base(GAME& game) {
    game.advance_runner(2, 1, false);
    game.advance_runner(1, 1, false);
    game.advance_runner(0, 1, false);
}

// The note of an ejection: the text with %n, %m and %i (the inning as an ordinal) replaced.
void append_ejection_note(GAME& game, const char* text, int16_t first, int16_t second) {
    ZIRK_STRING note(text);
    note.replace("%n", game.players[first].player->get_full_name(false).c_str());
    // With NO_GAME_PLAYER as second the %m is left untouched, so such a text must not contain one;
    // the note on arguing a strike has only %n and %i.
    if (second != NO_GAME_PLAYER) note.replace("%m", game.players[second].player->get_full_name(false).c_str());
    note.replace("%i", get_ordinal_string(game.inning()).c_str());
    game.notes_text.append(note.c_str());
}

// Two records change: the game block, which marks him out of this game, and the player himself,
// who carries the suspension. The largest count passed in is 15, well within int16_t.
void suspend(GAME_PLAYER& block, int32_t games) {
    block.ejected = 1;
    block.player->suspended = 1;
    block.player->suspension_games_left = static_cast<int16_t>(games);
}

}  // namespace

// At most one of reached, thrown_out and argued becomes true, and those flags decide which later
// steps run. An automatic strikeout skips the dropped third strike and the argument but still gets
// its out and its statistics.
void GAME::resolve_strikeout(bool automatic) {
    pa_outcome = PA_STRIKEOUT;
    // With no pitches recorded the strikeout counts as swinging with zone_y 4. It can still be
    // dropped, but it does not pass as a low pitch (below 2) for the catcher's throw.
    const int32_t final_pitch = pa_pitches.empty() ? PITCH_SWINGING_STRIKE : pa_pitches.back().result;
    const int32_t final_zone_y = pa_pitches.empty() ? 4 : pa_pitches.back().zone_y;
    bool reached = false;
    bool thrown_out = false;
    bool argued = false;
    bool suspension = false;

    // The batter may run on a dropped third strike only when first base is empty or two are out,
    // hence both tests.
    if (!automatic && final_pitch == PITCH_SWINGING_STRIKE && (runners[0] == NO_GAME_PLAYER || outs == 2)) {
        const int32_t wild = pitcher_ratings.wild_pitch;
        const int16_t catcher = get_lineup_player(GP_CATCHER);
        // Without a catcher the ability is 0, which gives the passed ball its highest chance, 300
        // in the draw below, where an ability of 180 would give 120 and 300 or more none.
        const int32_t ability =
            catcher != NO_GAME_PLAYER ? players[catcher].player->ratings.true_ratings.fielding_ratings.catcher_ability
                                      : 0;
        // The three outcomes are tried in order and the first to succeed ends the chain. A wild
        // pitch rating of 0 skips its draw altogether.
        if (wild > 0 && random_chance_scaled(wild, 4000, gs_engine.wild_pitch_frequency)) {
            announce_event(EVENT_STRIKEOUT, 0, STRIKEOUT_WILD_PITCH);
            move_every_runner_one_base(*this);
            // The batter is placed after the runners have moved; placed earlier, he would be moved
            // along with them.
            runners[0] = batter;
            BASIC_PITCHING_STATS wild_pitch;
            wild_pitch.wp = 1;
            add_pitching(pitcher, wild_pitch);
            ++tallies->strikeout_wild_pitches;
            reached = true;
        } else if (ability < 300 && random_chance_scaled(300 - ability, 80000, gs_engine.passed_ball_frequency)) {
            announce_event(EVENT_STRIKEOUT, 0, STRIKEOUT_PASSED_BALL);
            // The runners are charged while the batter is not yet on base; he is marked through
            // reached_on_error instead.
            add_runner_bases_to_earn(1);
            move_every_runner_one_base(*this);
            runners[0] = batter;
            players[batter].reached_on_error = 1;
            if (catcher != NO_GAME_PLAYER) {
                BASIC_FIELDING_STATS passed;
                passed.pb = 1;
                add_fielding_credit(catcher, GP_CATCHER, passed, LEAGUE_TOTAL_REGULAR_SEASON);
            }
            ++tallies->strikeout_passed_balls;
            // A low pitch leads to the throw one time in four. In quick mode another pitch must
            // first pass a one in 25 draw, so one in 100 overall. The bases are tested after the
            // draws, which are therefore used up even with runners on.
            reached = true;
        } else if ((final_zone_y < 2 || (quick_mode && random_1_to_n(25) == 1)) && random_1_to_n(4) == 1 && bases_empty()) {
            ball_fielder = GP_CATCHER;
            covering_fielder = GP_FIRST_BASE;
            announce_event(EVENT_STRIKEOUT, 0, STRIKEOUT_CATCHER_THROW);
            credit_assist(GP_CATCHER);
            credit_putout(GP_FIRST_BASE);
            // The out is recorded here, and thrown_out keeps the common step below from recording
            // a second one.
            record_out();
            ++tallies->strikeout_catcher_throws;
            thrown_out = true;
        }
    }
    if (!reached && !thrown_out && !automatic) {
        // A called third strike is argued in 2 of 400 cases, never by a pitcher, with a runner
        // going, or with two out from the ninth inning on. One argument in eight also draws a
        // suspension.
        const bool anyone_going = runner_going[0] || runner_going[1] || runner_going[2];
        if (final_pitch == PITCH_CALLED_STRIKE && random_1_to_n(400) <= 2 && !players[batter].is_pitcher &&
            !(inning() >= 9 && outs == 2) && !anyone_going) {
            argued = true;
            if (random_1_to_n(8) == 1) {
                suspension = true;
                announce_event(EVENT_STRIKEOUT, 0, 5);
            } else {
                announce_event(EVENT_STRIKEOUT, 0, 4);
            }
        } else {
            announce_event(EVENT_STRIKEOUT);
        }
    }
    // An automatic strikeout comes through here too, without an announcement. The out is recorded
    // before the runners' steal is resolved, so the steal sees the new number of outs.
    if (!reached && !thrown_out) {
        record_out();
        credit_putout(GP_CATCHER);
        resolve_stolen_base(true);
    }

    // A batter who reached on the dropped strike is still charged with an at bat and a strikeout,
    // and the pitcher still gets his.
    BASIC_BATTING_STATS batting;
    BASIC_PITCHING_STATS pitching;
    batting.pa = 1;
    batting.ab = 1;
    batting.k = 1;
    pitching.bf = 1;
    pitching.ab = 1;
    pitching.k = 1;
    commit_plate_appearance(batting, pitching, true);

    if (argued) {
        // The index is copied because replace_removed_player can make the substitute the new
        // batter. The plate appearance is already committed, so it stays on the ejected man's
        // line.
        const int16_t ejected = batter;
        GAME_PLAYER& block = players[ejected];
        block.ejected = 1;
        if (suspension && setup.suspensions_enabled) {
            // One time in four he sits out 5 to 7 games, otherwise 2 to 4.
            suspend(block, random_1_to_n(4) == 1 ? random_1_to_n(3) + 4 : random_1_to_n(3) + 1);
            services->report_suspension(*block.player, nullptr, block.player->suspension_games_left, false);
        }
        append_ejection_note(*this, " %n was ejected in the %i inning for arguing a strike call.", ejected,
                             NO_GAME_PLAYER);
        replace_removed_player(batting_side, ejected);
    } else if (!reached && !thrown_out) {
        announce_event(EVENT_PLAY_REMARK, 0, 1);
    }
}

void GAME::resolve_hit_by_pitch() {
    pa_outcome = PA_HIT_BY_PITCH;
    const int32_t* recent = sides[batting_side].recent_outcomes;
    // Retaliation follows a home run one time in three, or two hit batters in a row half the time.
    // The outcomes are read before this plate appearance is committed.
    const bool provoked = (recent[GAME_RECENT_OUTCOMES - 1] == PA_HOME_RUN && random_1_to_n(3) == 1) ||
                          (recent[GAME_RECENT_OUTCOMES - 1] == PA_HIT_BY_PITCH &&
                           recent[GAME_RECENT_OUTCOMES - 2] == PA_HIT_BY_PITCH && random_percent_chance(50));
    // Both men will be ejected, so each side needs a replacement first. A pinch hitter's position
    // gets false from has_substitute, so hitting one starts no brawl.
    const bool brawl = provoked && has_substitute(batting_side, players[batter].game_position) &&
                       has_substitute(fielding_side, GP_PITCHER);
    announce_event(EVENT_HIT_BY_PITCH, brawl ? 1 : 0);
    award_first_base();
    BASIC_BATTING_STATS batting;
    BASIC_PITCHING_STATS pitching;
    batting.pa = 1;
    batting.hp = 1;
    pitching.bf = 1;
    pitching.hp = 1;
    commit_plate_appearance(batting, pitching, false);

    if (brawl) {
        const int16_t hit = batter;
        const int16_t thrower = pitcher;
        if (setup.suspensions_enabled) {
            int32_t games = 0;
            // Half the time both men get 2 to 5 games; otherwise 5 to 10, or one time in ten 8 to
            // 15. The two get the same number.
            if (random_coin_flip()) {
                games = random_1_to_n(4) + 1;
            } else {
                games = random_1_to_n(10) == 1 ? random_1_to_n(8) + 7 : random_1_to_n(6) + 4;
            }
            suspend(players[hit], games);
            suspend(players[thrower], games);
            services->report_suspension(*players[hit].player, players[thrower].player, games, true);
        }
        // The ejection holds even when suspensions are switched off and suspend was not called.
        players[hit].ejected = 1;
        players[thrower].ejected = 1;
        append_ejection_note(*this, " %n and %m were ejected in the %i inning for igniting a bench-clearing brawl.",
                             hit, thrower);
        // When a person runs the side, the slot is emptied first and this mark is what lets
        // insert_player_lineup give the substitute his base.
        players[hit].injured_in_game = 1;
        replace_removed_player(batting_side, hit);
        replace_pitcher(fielding_side);
        return;
    }
    announce_event(EVENT_PLAY_REMARK, 0, 10);
    // He already stands on first base, so a replacement takes over the base as well as the slot.
    if (check_in_game_injury(batter, INJURY_CAUSE_HIT_BY_PITCH)) replace_removed_player(batting_side, batter);
}

void GAME::resolve_catcher_interference() {
    pa_outcome = PA_CATCHER_INTERFERENCE;
    // The ball stays behind the plate.
    get_ball_position(true, HIT_LOCATION_2F);
    announce_event(EVENT_CATCHER_INTERFERENCE);
    award_first_base();
    charge_error(GP_CATCHER, false);
    ++half_inning_errors;
    // The plate appearance counts but no at bat does, so the batter's average is unaffected.
    BASIC_BATTING_STATS batting;
    BASIC_PITCHING_STATS pitching;
    batting.pa = 1;
    batting.ci = 1;
    pitching.bf = 1;
    pitching.ci = 1;
    commit_plate_appearance(batting, pitching, false);
}
