// The play-by-play a game tells, gathered as it is played: a game followed in detail that plays on quickly
// lets each play's lines go at its next step (GAME::release_play_objects), so they are read after every step.
#pragma once

#include <string>
#include <vector>

#include "simulation/game/game.h"
#include "simulation/presentation/commentary_presentation.h"

namespace told_lines {

// Plays the game to its end, one whole step at a time, and returns every line told, in order.
inline std::vector<std::string> play_to_end_gathering_lines(GAME& game) {
    std::vector<std::string> lines;
    const auto take = [&](const std::vector<GAME_PBP>& told) {
        for (const GAME_PBP& line : told) lines.push_back(line.text);
    };
    for (int32_t guard = 0; !game.game_over && guard < 200000; ++guard) {
        game.play_next_step(0);
        // The step's lines were retired as it ended.
        if (const GAME_WATCH* watch = commentary_presentation().watch(game)) take(watch->retired_lines);
    }
    if (const GAME_WATCH* watch = commentary_presentation().watch(game)) take(watch->commentary);
    return lines;
}

}  // namespace told_lines
