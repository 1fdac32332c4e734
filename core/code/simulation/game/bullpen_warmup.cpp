// The bullpen's warm-up in a game played with it: a pitcher warming up gains a level each step and is
// ready above 16; one who stops cools down; the pitcher on the mound warms up until he is ready.
#include <algorithm>

#include "model/player/player.h"
#include "simulation/game/game.h"

namespace {

// Tracks how ready each pitcher is through a level from 0 to 20 and a warmed_up flag, both moved
// one step per call of bullpen_warmup_round. Each side has two request slots holding player ids,
// with 0 for an empty slot; warm_up_in_bullpen fills them and stop_warming_up clears them.
// pitching_change_bar reads the resulting state to decide whether a new pitcher may come in.
constexpr uint8_t WARMUP_MAX_LEVEL = 20;
constexpr uint8_t WARMED_UP_ABOVE = 16;
constexpr uint8_t STAYS_WARM_ABOVE = 17;

}  // namespace

void GAME::bullpen_warmup_round() {
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        const int16_t on_mound = sides[side].fielders[GP_PITCHER];
        for (int16_t index : sides[side].roster) {
            GAME_PLAYER& block = players[index];
            // From level 0 the flag is set in the 17th round, when the level reaches 17.
            if (block.warming_up) {
                if (block.warmup_level < WARMUP_MAX_LEVEL) ++block.warmup_level;
                if (block.warmup_level > WARMED_UP_ABOVE) block.warmed_up = 1;
            } else if (index != on_mound && block.warmup_level > 0) {
                // The flag is judged on the level before it drops. A pitcher who stops at 20 stays
                // ready for three rounds and loses the flag in the fourth, at 17.
                block.warmed_up = block.warmup_level > STAYS_WARM_ABOVE ? 1 : 0;
                --block.warmup_level;
            }
        }
    }
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        const int16_t on_mound = sides[side].fielders[GP_PITCHER];
        if (on_mound == NO_GAME_PLAYER) continue;
        GAME_PLAYER& block = players[on_mound];
        // Once ready, the pitcher on the mound gains nothing more here, and the first loop does
        // not cool him while he stays there.
        if (block.warmed_up) continue;
        if (block.warmup_level < WARMUP_MAX_LEVEL) ++block.warmup_level;
        if (block.warmup_level > WARMED_UP_ABOVE) block.warmed_up = 1;
    }
}

// Resolves the id in a slot to a roster index. An empty slot is turned away before the search, so
// 0 is never compared with a player's id.
int16_t GAME::bullpen_pitcher(int32_t side, int32_t slot) const {
    if (side < 0 || side >= GAME_SIDES || slot < 0 || slot > 1 || warmup_requests[side][slot] == 0)
        return NO_GAME_PLAYER;
    for (int16_t index : sides[side].roster) {
        const PLAYER* player = players[index].player;
        if (player != nullptr && player->id == warmup_requests[side][slot]) return index;
    }
    return NO_GAME_PLAYER;
}

void GAME::stop_warming_up(int32_t side, int16_t index) {
    if (side < 0 || side >= GAME_SIDES || index == NO_GAME_PLAYER) return;
    GAME_PLAYER& block = players[index];
    // The level is left alone, so later rounds cool him down gradually.
    block.warming_up = 0;
    for (int32_t& request : warmup_requests[side]) {
        if (block.player != nullptr && request == block.player->id) request = 0;
    }
}

bool GAME::warm_up_in_bullpen(int32_t side, int32_t slot, int16_t index) {
    if (!options.bullpen_warmup || side < 0 || side >= GAME_SIDES || slot < 0 || slot > 1 || index == NO_GAME_PLAYER)
        return false;
    const std::vector<int16_t>& roster = sides[side].roster;
    if (std::find(roster.begin(), roster.end(), index) == roster.end()) return false;
    GAME_PLAYER& block = players[index];
    if (!block.is_pitcher || block.used_in_game || block.player == nullptr) return false;
    const int32_t other = 1 - slot;
    // Read before the slot is overwritten below, since the displaced pitcher has to be told to
    // stop.
    const int16_t previous = bullpen_pitcher(side, slot);
    if (warmup_requests[side][other] == block.player->id) {
        // The two change places; both keep warming up.
        warmup_requests[side][other] = warmup_requests[side][slot];
    } else if (previous != NO_GAME_PLAYER && previous != index) {
        players[previous].warming_up = 0;
    }
    // One id never fills both slots this way: with 7 and 9 requested, asking for 9 in slot 0
    // leaves 9 and 7.
    warmup_requests[side][slot] = block.player->id;
    block.warming_up = 1;
    return true;
}

// The order of the tests matters: an injured or ejected pitcher may be replaced before the rule
// about facing a batter is applied.
int32_t GAME::pitching_change_bar(int32_t side, int16_t index) const {
    if (not_started || game_over || side < 0 || side >= GAME_SIDES) return PITCHING_CHANGE_ALLOWED;
    const GAME_SIDE& s = sides[side];
    const int16_t on_mound = s.fielders[GP_PITCHER];
    if (on_mound == index) return PITCHING_CHANGE_ALLOWED;
    // A side whose pitcher cannot go on must bring one in, ready or not.
    if (on_mound == NO_GAME_PLAYER || s.pitcher_batted_for != 0) return PITCHING_CHANGE_ALLOWED;
    const GAME_PLAYER& current = players[on_mound];
    if (current.injured_in_game != 0 || current.ejected != 0) return PITCHING_CHANGE_ALLOWED;
    const BASIC_PITCHING_STATS& line = current.pitching;
    if (line.bf == 0 && line.ip == 0 && line.ipf == 0) return PITCHING_CHANGE_FACE_A_BATTER;
    // With no newcomer named, the answer covers only whether the current pitcher may leave.
    if (index == NO_GAME_PLAYER) return PITCHING_CHANGE_ALLOWED;
    const GAME_PLAYER& coming = players[index];
    // Readiness is asked only of pitchers, so a position player can come in cold.
    if (options.bullpen_warmup && coming.is_pitcher && !coming.warmed_up && coming.warmup_level < WARMUP_READY_LEVEL)
        return PITCHING_CHANGE_NOT_WARMED_UP;
    return PITCHING_CHANGE_ALLOWED;
}
