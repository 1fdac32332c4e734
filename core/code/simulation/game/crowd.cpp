// The crowd of a presented game: its tension from the situation and the sound events queued for the
// presentation (cheers, groans, the batter's announcement). Nothing here runs in a game nobody watches.
#include <algorithm>

#include "model/player/player.h"
#include "model/world/scheduled_game.h"
#include "mytools/random_draws.h"
#include "simulation/game/game.h"
#include "simulation/game/game_presentation.h"

namespace {

// These numbers become the kind of a queued GAME_PBP_SOUND. Kinds 9 and 10 are also in use,
// written as plain numbers in queue_sound_kind9_10.
constexpr int32_t SOUND_RUN = 0;
// The home crowd's reactions: cheers for the home side's successes, groans for the visitors'.
constexpr int32_t SOUND_CHEER = 3;
constexpr int32_t SOUND_BIG_CHEER = 4;
constexpr int32_t SOUND_GROAN = 5;
constexpr int32_t SOUND_BIG_GROAN = 6;
constexpr int32_t SOUND_TENSE = 11;
constexpr int32_t SOUND_BATTER_CHEER = 12;
constexpr int32_t SOUND_ANNOUNCEMENT = 13;

// Keeps a reaction between 30 and 70, so a dull game is still heard and a tense one does not drown
// everything else.
int32_t reaction_volume(int32_t level) { return std::clamp(level, 30, 70); }

}  // namespace

int32_t GAME::crowd_level() const { return crowd_tension + crowd_base; }

// Adds up the situation from the home crowd's side. The lead steps pile up: visitors ahead by 6
// cost 2 + 3 + 5 = 10, and by 11 they cost 15. A big home lead costs less, and in a playoff game
// nothing.
void GAME::compute_crowd_tension() {
    const int32_t away_lead = runs_of(0) - runs_of(1);
    const int32_t in = inning();
    const int32_t on = count_runners();
    const bool playoff = scheduled_game != nullptr && scheduled_game->game_type == GT_PLAYOFF;
    const bool away_hitless = scheduled_game != nullptr && scheduled_game->hits0 == 0;
    int32_t tension = 0;
    if (away_lead > 2) tension -= 2;
    if (away_lead > 3) tension -= 3;
    if (away_lead > 5) tension -= 5;
    if (away_lead > 10) tension -= 5;
    if (!playoff) {
        if (-away_lead > 5) tension -= 3;
        if (-away_lead > 10) tension -= 3;
    }
    // Tied from the seventh on with the home side batting: in the ninth with two on this adds 27 +
    // 4 - 6 = 25.
    if (away_lead == 0 && in > 6 && batting_side == 1) tension += 3 * in + 2 * on - 6;
    // The visitors' lead is no larger than the runners plus the batter, so one home run would at
    // least tie it.
    if (in >= 9 && away_lead > 0 && away_lead <= on + 1) tension += 10;
    // Visitors still without a hit: 7 in the sixth inning, rising by 7 each inning to 28 in the
    // ninth.
    if (in > 5 && batting_side == 0 && away_hitless) tension += 7 * in - 35;
    if (in >= 9 && batting_side == 0 && away_lead < 0) {
        if (is_close_game(3) || playoff) {
            tension += 4 * outs + 10;
        } else {
            // An assignment, not an addition: in a lopsided regular game the earlier terms are
            // thrown away and only 2, 4 or 6 remains, by outs.
            tension = 2 * outs + 2;
        }
    }
    crowd_tension = tension;
    // The screen's swell of the crowd with the play's lines starts again.
    crowd_extra = 0;
}

void GAME::update_crowd_volume() { presentation->update_crowd(*this); }

void GAME::queue_sound(int32_t kind, int32_t intensity) {
    GAME_PBP_SOUND sound;
    sound.kind = kind;
    sound.intensity = intensity;
    sound_events.push_back(sound);
}

// Home runs on the scoreboard count 8 each and visitors' runs 5, so three runs give 24 or 15. The
// value goes into extra, and intensity is not set.
void GAME::queue_run_sound(int32_t runs) {
    GAME_PBP_SOUND sound;
    sound.kind = SOUND_RUN;
    sound.extra = runs * (batting_side == 1 ? 8 : 5);
    sound_events.push_back(sound);
}

// The floor lifts a quiet crowd, but there is no upper limit here as there is in reaction_volume.
void GAME::queue_sound_at_least(int32_t kind, int32_t least) { queue_sound(kind, std::max(crowd_level(), least)); }

void GAME::queue_sound_kind9_10(bool loud) {
    const int32_t level = std::max(crowd_level(), 80);
    if (loud) {
        queue_sound(10, level + 5);
    } else {
        queue_sound(9, level);
    }
}

// The crowd's answer to a play by the defence. With the home side batting it is bad news and can
// queue tense sounds and groans, more than one per call. With the visitors batting, the importance
// of the moment is added to level and at most one cheer results.
void GAME::queue_defense_reaction(int32_t level) {
    const int32_t away_lead = runs_of(0) - runs_of(1);
    const int32_t in = inning();
    const int32_t on = count_runners();
    const bool close = is_close_game(3);
    if (batting_side == 1) {
        if (in >= 9 && away_lead > 0 && outs == 2)
            queue_sound(SOUND_BIG_GROAN, reaction_volume(crowd_level() + 15));
        if (fielding_difficulty >= 3 || level > 0 || (on >= 2 && in >= 7 && close && away_lead >= 0) ||
            (outs == 2 && on == 3) || (outs == 2 && on == away_lead)) {
            queue_sound_at_least(SOUND_TENSE, 40);
        }
        if (level >= 2) queue_sound(SOUND_BIG_GROAN, reaction_volume(crowd_level() + 15));
        return;
    }
    // c rates the moment from 1 to 4 by inning and closeness, and counts for nothing once the
    // visitors lead by 8. In a close seventh inning c is 2. Two outs make d 3, and a level of 1
    // gives 4, a big cheer at crowd level plus 20.
    int32_t c = 1;
    if (in >= 9 && close && away_lead <= 0) {
        c = 4;
    } else if ((in >= 9 && close) || (in >= 8 && close && away_lead <= 0)) {
        c = 3;
    } else if (in >= 6 && close) {
        c = 2;
    }
    int32_t d = (outs == 2 ? 1 : 0) + (away_lead < 8 ? c : 0);
    const bool hitless = scheduled_game != nullptr && scheduled_game->hits0 == 0;
    if (hitless) {
        if (in > 5) ++d;
        if (in > 7) ++d;
        // From the ninth inning on a hitless visiting side sets d to 4 outright, whatever the
        // score.
        if (in > 8) d = 4;
    }
    if (on == 3) ++d;
    int32_t result = level + d;
    if (fielding_difficulty == 3) result += 1;
    if (fielding_difficulty == 4) result += 2;
    result = std::min(result, 4);
    if (result == 0) return;
    queue_sound(result > 2 ? SOUND_BIG_CHEER : SOUND_CHEER, reaction_volume(crowd_level() + 5 * result));
}

// The mirror of the defence's reaction: cheers when the home side bats, groans when the visitors
// do. In the bottom of the ninth, one behind with one on, level 1 becomes 1 + 2 + 1 = 4, a big
// cheer.
void GAME::queue_offense_reaction(int32_t level) {
    const int32_t away_lead = runs_of(0) - runs_of(1);
    const int32_t in = inning();
    const int32_t on = count_runners();
    if (batting_side == 1) {
        if (in >= 9 && on >= away_lead) {
            level += 2;
        } else if (in >= 8 && on >= away_lead && away_lead >= 0) {
            level += 1;
        }
        if (away_lead < 5) ++level;
        if (on == 0) --level;
        if (away_lead > 9) --level;
        queue_sound(level > 2 ? SOUND_BIG_CHEER : SOUND_CHEER, reaction_volume(crowd_level() + 5 * level));
        return;
    }
    // Visitors' success hurts less while the game is young or not close.
    if (in < 7 || !is_close_game(3)) --level;
    if (in >= 4 && pitcher != NO_GAME_PLAYER) {
        const BASIC_PITCHING_STATS& line = players[pitcher].pitching;
        if (line.er >= line.ip + 1) ++level;
    }
    if (in >= 6 && scheduled_game != nullptr && scheduled_game->hits0 == 0) queue_sound_at_least(SOUND_TENSE, 40);
    queue_sound(level > 2 ? SOUND_BIG_GROAN : SOUND_GROAN, reaction_volume(crowd_level() + 5 * level));
}

// The name is announced first, and a cheer may follow it in the queue. Only a home batter can get
// the cheer, and not when flag2 is already set.
void GAME::queue_batter_sound(int16_t index) {
    if (index == NO_GAME_PLAYER) return;
    const PLAYER& player = *players[index].player;
    const int32_t on = count_runners();
    const bool close = is_close_game(3);
    const int32_t in = inning();
    GAME_PBP_SOUND sound;
    sound.kind = SOUND_ANNOUNCEMENT;
    sound.intensity = 90;
    sound.text = player.get_full_name(false);
    sound.flag1 = 1;
    // Marks a strong batter, other than the pitcher, who comes up with the bases full or with a
    // runner on late in a close game.
    sound.flag2 = index != pitcher && player.get_talent_class() >= 5 &&
                          (on == 3 || (close && in >= 7 && on > 0))
                      ? 1
                      : 0;
    sound_events.push_back(sound);
    if (batting_side != 1 || sound.flag2 != 0) return;
    const int32_t home_lead = runs_of(1) - runs_of(0);
    bool cheer = false;
    if (home_lead == 0 || (home_lead < 0 && home_lead > -6 && on > 0) || (close && on > 0)) {
        // No cheer before the third inning, a coin flip from the third to the sixth, and certain
        // from the seventh.
        cheer = in >= 3 && (in >= 7 || random_coin_flip());
    } else {
        cheer = on == 3 || (on >= 2 && random_1_to_n(3) == 1);
    }
    if (cheer) queue_sound_at_least(SOUND_BATTER_CHEER, 60);
}
