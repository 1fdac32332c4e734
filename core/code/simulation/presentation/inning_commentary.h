// The play-by-play that closes a half-inning (the side retired, its summary and the score) and a game (the
// crowd, the closing phrase, the shutout story or the winning margin).
#pragma once

class GAME;
struct GAME_WATCH;

void comment_side_retired(GAME_WATCH& watch, GAME& game);
void comment_game_over(GAME_WATCH& watch, GAME& game);
// What a playoff game's result means for its series (nothing for other games).
void comment_series_standing(GAME_WATCH& watch, GAME& game);
