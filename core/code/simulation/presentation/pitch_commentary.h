// The play-by-play of a pitch: its run-up (the situation before the first pitch, the delivery, the runners
// going) and its result (called and swinging strikes, balls, fouls, strikeouts, walks, catcher's
// interference, hit batters), with the crowd's cues.
#pragma once

#include <cstdint>

class GAME;
struct GAME_WATCH;

// The commentary of a pitch event (1000..1007 with its arguments); false for any other event.
bool comment_pitch_event(GAME_WATCH& watch, GAME& game, int32_t id, int32_t a2);

// The commentary of a ball in play (hits 1008..1012, ground balls 1013, caught balls 1014, double plays and
// fielder's choices 1015, triple plays 1016 with their arguments); false for any other event.
bool comment_play_event(GAME_WATCH& watch, GAME& game, int32_t id, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                        int32_t a5);

// The categories the pitch and ball-in-play writers ask the text engine for, ended by 0.
extern const int32_t PITCH_COMMENTARY_CATEGORIES[];

// A single-game record of the player (an id of the world's players) tied or set: scope 1 the team's record, 0
// its sub-league's; the category a RECORD_CATEGORY.
void comment_single_game_record(GAME_WATCH& watch, GAME& game, int32_t scope, int32_t category, int32_t player_id,
                                bool tied, int32_t value);
