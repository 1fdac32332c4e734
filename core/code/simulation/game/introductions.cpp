// The introductions of the players: the commentary welcomes the game and introduces each pitcher, fielder
// and runner new to it once, and the batter once in each of his plate appearances; the game log introduces
// the same players with marks of its own, so neither one's introductions hide the other's. A game nobody
// watches introduces nobody.

#include <cstring>

#include "simulation/game/game.h"
#include "simulation/game/game_presentation.h"

namespace {

// What is introduced.
enum INTRODUCED : int32_t { INTRODUCED_PITCHER, INTRODUCED_FIELDER, INTRODUCED_RUNNER, INTRODUCED_BATTER };

// The players to introduce, in order, with their kind and place: the pitcher, the fielders at positions
// 2..9, the runners on first, second and third, then the batter.
template <typename INTRODUCE>
void for_each_player_to_introduce(const GAME& game, INTRODUCE&& introduce) {
    const GAME_SIDE& fielding = game.sides[game.fielding_side];
    introduce(INTRODUCED_PITCHER, fielding.fielders[GP_PITCHER], GP_PITCHER);
    for (int32_t position = GP_CATCHER; position <= GP_RIGHT_FIELD; ++position) {
        introduce(INTRODUCED_FIELDER, fielding.fielders[position], position);
    }
    for (int32_t base = 0; base < 3; ++base) introduce(INTRODUCED_RUNNER, game.runner_on(base), base + 1);
    introduce(INTRODUCED_BATTER, game.batter, 0);
}

// Whether the places hold the players the last walk found there (GAME::introduced_places, in the walk's
// order). Asked before nearly every pitch: the pitcher and the fielders are the fielding side's positions
// 1..9 in order and are compared as one block, then the runners and the batter.
bool same_places_as_introduced(const GAME& game) {
    static_assert(GAME::INTRODUCED_PLACES == 9 + 3 + 1 && GP_PITCHER == 1 && GP_RIGHT_FIELD == 9);
    const int16_t* places = game.introduced_places;
    if (places[12] != game.batter) return false;
    for (int32_t base = 0; base < 3; ++base) {
        if (places[9 + base] != game.runner_on(base)) return false;
    }
    return std::memcmp(places, &game.sides[game.fielding_side].fielders[GP_PITCHER], 9 * sizeof(int16_t)) == 0;
}

}  // namespace

void GAME::announce_new_players() {
    // The marks only keep the watchers from hearing of a player twice.
    if (nobody_watches(presentation)) return;
    const bool commentary_wanted = !quick_mode || user_call_running || detailed_game;
    if (!commentary_wanted && !keep_game_log) return;
    if (!game_introduced) {
        game_introduced = 1;
        if (commentary_wanted) announce_event(EVENT_GAME_START);
    }
    for_each_player_to_introduce(*this, [&](int32_t kind, int16_t index, int32_t where) {
        if (index == NO_GAME_PLAYER || players[index].announced) return;
        players[index].announced = 1;
        if (!commentary_wanted) return;
        if (kind == INTRODUCED_PITCHER) announce_event(EVENT_PITCHER_ENTRY);
        if (kind == INTRODUCED_FIELDER) announce_event(EVENT_DEFENSIVE_CHANGE, 0, where);
        if (kind == INTRODUCED_RUNNER || kind == INTRODUCED_BATTER) announce_event(EVENT_BATTER_UP, 0, where);
    });
}

void GAME::log_new_players() {
    if (!keep_game_log || nobody_watches(presentation)) return;
    for_each_player_to_introduce(*this, [&](int32_t kind, int16_t index, int32_t where) {
        if (index == NO_GAME_PLAYER || players[index].logged_in) return;
        players[index].logged_in = 1;
        const int32_t event = kind == INTRODUCED_PITCHER   ? GAME_LOG_NEW_PITCHER
                              : kind == INTRODUCED_FIELDER ? GAME_LOG_NEW_FIELDER
                                                           : GAME_LOG_BATTER_UP;
        announce_event(event, 0, kind == INTRODUCED_PITCHER ? 0 : where);
    });
}

void GAME::introduce_new_players() {
    if (nobody_watches(presentation)) return;
    if (!quick_mode || user_call_running || detailed_game) {
        introduced_places_known = 0;
        announce_new_players();
        log_new_players();
        return;
    }
    if (!keep_game_log) {
        introduced_places_known = 0;
        return;
    }
    // No commentary: one walk gives the players their commentary marks and the log its introductions.
    // Between pitches the places mostly hold the same players, all marked by the walk before: then no
    // mark is cleared since, and the walk would find nothing to do.
    if (introduced_places_known && same_places_as_introduced(*this)) return;
    game_introduced = 1;
    int32_t place = 0;
    for_each_player_to_introduce(*this, [&](int32_t kind, int16_t index, int32_t where) {
        introduced_places[place++] = index;
        if (index == NO_GAME_PLAYER) return;
        GAME_PLAYER& block = players[index];
        block.announced = 1;
        if (block.logged_in) return;
        block.logged_in = 1;
        const int32_t event = kind == INTRODUCED_PITCHER   ? GAME_LOG_NEW_PITCHER
                              : kind == INTRODUCED_FIELDER ? GAME_LOG_NEW_FIELDER
                                                           : GAME_LOG_BATTER_UP;
        announce_event(event, 0, kind == INTRODUCED_PITCHER ? 0 : where);
    });
    introduced_places_known = 1;
}

void GAME::forget_introduction(GAME_PLAYER& block) {
    block.announced = 0;
    block.logged_in = 0;
    introduced_places_known = 0;
}
