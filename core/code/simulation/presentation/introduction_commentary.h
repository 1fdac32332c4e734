// The play-by-play that introduces the players who come into the game: the starting pitcher and each
// reliever with their season lines and league ranks, a fielder who takes a position, each batter with his
// season, his day or his hitting streak, and each pinch runner.
#pragma once

#include <cstdint>

class GAME;
struct GAME_WATCH;

// Marks the players of the game's sub-leagues who rank among the top five in the ten leader categories
// (wins, saves, earned run average, strikeouts, innings pitched, batting average, home runs, runs batted in,
// runs, stolen bases), into the record's own table; the marks of an earlier game are cleared first.
// Nobody is marked before the regular season.
void mark_league_leaders(GAME_WATCH& watch, const GAME& game);

// The opening of a game: the welcome by the kind of game, the standings, streaks and season or playoff
// series, the attendance, the weather and the wind.
void comment_game_start(GAME_WATCH& watch, GAME& game);
void comment_pitcher_entry(GAME_WATCH& watch, GAME& game);
void comment_defensive_change(GAME_WATCH& watch, GAME& game, int32_t position);
// The batter (base 0) or the pinch runner on base 1..3.
void comment_batter_up(GAME_WATCH& watch, GAME& game, int32_t base);

// The categories the introductions ask the text engine for, ended by 0.
extern const int32_t INTRODUCTION_COMMENTARY_CATEGORIES[];
