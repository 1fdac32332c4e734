// The articles of a finished game's outstanding performances (feats) and of the career milestones reached in
// it, the sentence of a batter's plate appearances, and the rules that decide which feats a game produced.
//
// The game is passed to the texts as its TEXT_GAME_VIEW (may be null: the
// texts' game tokens then read nothing). Each composer fills the player's
// statistics scratch totals with this game's line before its texts, so the
// statistics tokens read the game; the season summary at the end refills them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class BASIC_BATTING_STATS;
class BASIC_PITCHING_STATS;
class PLAYER;
class TEAM;
class TEXT_GAME_VIEW;

// --- The feat articles ------------------------------------------------------------------------
// Pitchers: the game's pitching line.
void send_shutout_news(PLAYER& player, TEAM& team, TEAM& opponent, const TEXT_GAME_VIEW* game,
                       const BASIC_PITCHING_STATS& line);
void send_strikeout_game_news(PLAYER& player, TEAM& team, TEAM& opponent, const TEXT_GAME_VIEW* game,
                              const BASIC_PITCHING_STATS& line);
void send_no_hitter_news(PLAYER& player, TEAM& team, TEAM& opponent, const TEXT_GAME_VIEW* game,
                         const BASIC_PITCHING_STATS& line);
void send_perfect_game_news(PLAYER& player, TEAM& team, TEAM& opponent, const TEXT_GAME_VIEW* game,
                            const BASIC_PITCHING_STATS& line);
// Batters: the game's batting line; the plate appearances are his game_work_list.
void send_three_homer_game_news(PLAYER& player, TEAM& team, TEAM& opponent, const TEXT_GAME_VIEW* game,
                                const BASIC_BATTING_STATS& line);
void send_four_homer_game_news(PLAYER& player, TEAM& team, TEAM& opponent, const TEXT_GAME_VIEW* game,
                               const BASIC_BATTING_STATS& line);
void send_five_hit_game_news(PLAYER& player, TEAM& team, TEAM& opponent, const TEXT_GAME_VIEW* game,
                             const BASIC_BATTING_STATS& line);
void send_cycle_news(PLAYER& player, TEAM& team, TEAM& opponent, const TEXT_GAME_VIEW* game,
                     const BASIC_BATTING_STATS& line);
// The open streak (20 games or more) grew; after the streak was updated.
void send_hitting_streak_news(PLAYER& player, TEAM& team, TEAM& opponent, const TEXT_GAME_VIEW* game,
                              const BASIC_BATTING_STATS& line);
// The open streak of 20 or more ends with this game; before the streak is updated.
void send_hitting_streak_end_news(PLAYER& player, TEAM& team, TEAM& opponent, const TEXT_GAME_VIEW* game,
                                  const BASIC_BATTING_STATS& line);
// "<tag> singled in the 1st, struck out in the 3rd and hit a solo-shot off
// <pitcher> in the 6th."; " " without plate appearances.
std::string describe_game_at_bats(const PLAYER& player);

// --- Which feats a game produced ------------------------------------------------------------------
// Game types of the scheduled games.
enum FEAT_GAME_TYPE : int32_t {
    FEAT_GAME_REGULAR = 0,
    FEAT_GAME_SPRING = 2,
    FEAT_GAME_PLAYOFF = 3,
};

// One player's lines of the game (either may be null).
struct GAME_FEAT_LINE {
    PLAYER* player = nullptr;
    int32_t side = 0;  // 0 the visitors, 1 the home team
    const BASIC_BATTING_STATS* batting = nullptr;
    const BASIC_PITCHING_STATS* pitching = nullptr;
};

// What the end-of-game bookkeeping knows of a finished game.
struct GAME_FEAT_FACTS {
    const TEXT_GAME_VIEW* game = nullptr;
    int32_t game_type = FEAT_GAME_REGULAR;
    TEAM* teams[2] = {};
    int32_t innings = 9;            // innings played
    int32_t errors[2] = {};         // errors by side
    int32_t pitchers_used[2] = {};  // pitchers each side used
    PLAYER* winning_pitcher = nullptr;
    PLAYER* losing_pitcher = nullptr;
    PLAYER* save_pitcher = nullptr;  // credited with the save
    std::vector<GAME_FEAT_LINE> lines;  // every player with a line, both sides
};

// The feats of the game. Call with before_streaks set before the hitting
// streaks are updated (pitchers, home runs, the cycle, four or five hits,
// six or more RBI, the career milestones of a regular-season game, the end
// of a streak), and again with it clear afterwards (a streak reaching 20,
// 25, 30, 31 ...). Besides the articles: the club news lines of the games
// that make no article, the accomplishments (milestones, 15 strikeouts, an
// ended streak) and the players' performance morale.
void post_game_feats(const GAME_FEAT_FACTS& facts, bool before_streaks);

// --- Career milestones ---------------------------------------------------------------------------------
// Milestone types (also the types of their accomplishments).
enum CAREER_MILESTONE : int32_t {
    MILESTONE_HITS = 10,
    MILESTONE_HOME_RUNS = 11,
    MILESTONE_RBI = 12,
    MILESTONE_RUNS = 13,
    MILESTONE_WINS = 14,
    MILESTONE_STRIKEOUTS = 15,
    MILESTONE_SAVES = 16,
};
// The milestone a game reached: the career total after the game crossed a
// multiple of the type's step from its first mark on (2000 hits by 500, 300
// home runs by 100, 1000 RBI or runs by 500, 200 wins by 50, 3000
// strikeouts by 500, 300 saves by 100); 0 when none.
int32_t career_milestone_reached(int32_t type, int32_t career_total, int32_t game_count);
// The article and club news line of a milestone reached in a regular-season
// game; the line is the player's game line of the kind (batting for hits and
// home runs, pitching for wins and saves). RBI, runs and strikeouts have no
// article.
void send_career_milestone_news(int32_t type, PLAYER& player, TEAM& team, TEAM& opponent,
                                const TEXT_GAME_VIEW* game, int32_t milestone,
                                const BASIC_BATTING_STATS* batting, const BASIC_PITCHING_STATS* pitching);
