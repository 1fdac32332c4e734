// The play-by-play of a pitch: its run-up (the situation before the first pitch, the delivery, the runners
// going) and its result (called and swinging strikes, balls, fouls, strikeouts, walks, catcher's
// interference, hit batters), with the crowd's cues.
#pragma once

#include <cstdint>

class GAME;
struct GAME_WATCH;

// The commentary of a pitch event (1000..1007 with its arguments); false for any other event.
bool comment_pitch_event(GAME_WATCH& watch, GAME& game, int32_t id, int32_t a2);

// The categories the pitch writers ask the text engine for, ended by 0.
extern const int32_t PITCH_COMMENTARY_CATEGORIES[];
