// What a game tells each player about himself while it is played: the game he plays in, the lines the
// bookkeeping keeps for him during the game, his pitch repertoire and the streak codes.
//
// The operations are PLAYER members (declared in model/player/player.h,
// defined in game_bookkeeping.cpp): the entries into the game, the plate
// appearances and pitching charges, the fielding games with the fielding
// experience they grow, the batter-versus-pitcher records and the streaks.
// Once a player's lines of a game exist, a plate appearance or a pitching
// charge only adds counters: no allocation, no search, no text.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "model/stats/statistics_lines.h"

class LEAGUE;

// Positions a player can take in one game that are remembered.
constexpr int32_t PLAYER_GAME_POSITIONS = 10;
// Pitch types, in the order of the twelve pitch ratings (1 fastball .. 12 knuckle curve).
constexpr int32_t PITCH_TYPE_COUNT = 12;

// The streaks a player keeps per league.
enum STREAK_ID : uint8_t {
    STREAK_HITTING = 0,     // "Hitting Streak"
    STREAK_SCORING = 1,     // "Scoring Streak"
    STREAK_HOME_RUN = 2,    // "Home Run Streak"
    STREAK_RBI = 3,         // "RBI Streak"
    STREAK_SAVES = 4,       // "Saves Streak"
    STREAK_WINNING = 5,     // "Winning Streak"
    STREAK_LOSING = 6,      // "Losing Streak"
    STREAK_UNDEFEATED = 7,  // "Undefeated Streak"
};
// The longest a streak's stored length can show; a longer streak stays open at it.
constexpr uint8_t STREAK_MAX_LENGTH = 255;

// The game being played, as the statistics bookkeeping needs it.
struct GAME_STATS_CONTEXT {
    int32_t game_id = 0;
    int32_t league_id = 0;
    int32_t game_type =
        0;  // SCHEDULED_GAME_TYPE: 0 regular season, 1 exhibition, 2 spring, 3 playoffs, 4 All-Star
    int32_t season_year = 0;   // the league's season
    uint8_t level = 0;         // the league's level; 0 for an unknown league
    int32_t stats_detail = 0;  // the players keep the game's lines only above 0
    // A historical league that bases rookie fielding on the entire career,
    // in a season of 2008 or earlier: games grow no fielding experience.
    bool experience_frozen = false;

    // The game of that league. An unknown league gives level 0, no detail and
    // the world's current year as the season.
    static GAME_STATS_CONTEXT for_league(int32_t game_id, int32_t game_type, const LEAGUE* league,
                                         int32_t league_id);
    // The same with the league looked up by id.
    static GAME_STATS_CONTEXT for_game(int32_t game_id, int32_t game_type, int32_t league_id);
};

// One pitch the pitcher throws in the game being played.
struct PITCH_CHOICE {
    int32_t pitch_type = 0;  // 1..12
    double rating = 0.0;     // the true rating of the pitch
};

// The repertoire a player without a live part shows: twelve empty choices, never written.
extern const PITCH_CHOICE NO_PITCH_REPERTOIRE[PITCH_TYPE_COUNT];

// What the bookkeeping holds of one player during one game (not stored).
// The references point into the player's lists, or at the game's own lines
// of his live part when the league keeps no game lines.
struct PLAYER_GAME_LINES {
    BASIC_BATTING_STATS* batting = nullptr;           // season line: split 1, or 21 in the playoffs
    BASIC_BATTING_STATS* batting_vs_left = nullptr;   // split 2
    BASIC_BATTING_STATS* batting_vs_right = nullptr;  // split 3
    BASIC_BATTING_STATS* game_batting = nullptr;
    INDIVIDUAL_BATTING_STATS* batter_vs_pitcher = nullptr;  // the current matchup, when the game holds one
    BASIC_PITCHING_STATS* pitching = nullptr;
    BASIC_PITCHING_STATS* pitching_vs_left = nullptr;
    BASIC_PITCHING_STATS* pitching_vs_right = nullptr;
    BASIC_PITCHING_STATS* game_pitching = nullptr;
    BASIC_FIELDING_STATS* fielding = nullptr;  // season line of the position held
    BASIC_FIELDING_STATS* game_fielding = nullptr;
    // The pitch repertoire, the primary pitch first: repertoire_count choices of the live part's table
    // once it is built, else of NO_PITCH_REPERTOIRE.
    const PITCH_CHOICE* repertoire = NO_PITCH_REPERTOIRE;
    int32_t repertoire_count = 0;
};

// Where the player's batter-versus-pitcher records stand: the last record of each opponent, in a table
// hashed by opponent id and at most three quarters full. A slot is four bytes (the table grows with every
// opponent of a career): the record's place in the list and sixteen bits of the opponent's hash; the record
// found there is checked to be his. Rebuilt whenever the list changed under it. A list too long for a
// slot to name its places goes unindexed.
struct BATTER_VS_PITCHER_SLOT {
    uint32_t packed = 0;  // the place + 1 in the low half (0: an empty slot), the hash's tag in the high half
};

struct BATTER_VS_PITCHER_INDEX {
    std::vector<BATTER_VS_PITCHER_SLOT> entries;
    int32_t indexed_count = -1;  // the list's size the index describes; -1 none
};
