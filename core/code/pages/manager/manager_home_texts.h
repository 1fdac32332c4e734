// The texts of the manager home page: the advice items of the Welcome box, the words of the team and owner
// boxes and the last game's line score. They are built from the records alone, so the page's build and its
// tests share them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class DATABASE;
class HUMAN_MANAGER;
class LEAGUE;
class SCHEDULED_GAME;
class TEAM;

class PLAYER;

namespace manager_home {

// Replaces the first occurrence of the placeholder (nothing when it does not occur).
void replace_first(std::string& text, const char* placeholder, const std::string& value);

// The owner's satisfaction (1..100) in words, and the mood picture's skin name ("" below 1).
const char* owner_mood_text(int32_t satisfaction);
const char* owner_mood_picture(int32_t satisfaction);
// The owner's expectation 1..5 in words ("None" otherwise).
const char* owner_expectation_text(int32_t expectation);
// A general manager's reputation 0..10 in words.
const char* reputation_text(int32_t reputation);
// Fan interest plus modifier held to 1..100, then " / 100".
std::string fan_interest_text(int32_t interest_plus_modifier);
// The owner's view of the weak positions: ratings of positions 2..13 (index = position; below 0 weak,
// the designated hitter's skipped); "no weaknesses at all." when none.
std::string team_weaknesses_text(const int32_t (&ratings)[14]);
// A position's rating -3..3 from the team's rank (1 the best) among the league's teams: the best 3, the
// worst -3, evenly between; 0 for a rank of 0 (not ranked) or a league of one team.
int32_t rating_from_rank(int32_t rank, int32_t teams);
// The ratings of the team's positions 2..13 (the designated hitter's 0) by its strength rank in its league.
void rate_team_positions(const LEAGUE& league, const TEAM& team, int32_t (&ratings)[14]);

// "The following staff positions are still open in your organization: " and the open slots of the club
// ("Manager in <club>") and of its affiliates in organisation order ("Manager at Triple A <club>"); "" when
// every slot is filled.
std::string open_staff_positions_text(DATABASE& database, const TEAM& team);

// Where the new game's advice sends a user new to the program for a tutorial: the in-game help's index.
constexpr const char* NEW_GAME_TUTORIAL_ADDRESS = "the Help menu's 'Help Index'";

// One row of the advice list: the icon's skin name ("" for a text row) and the tagged text.
struct ADVICE_ITEM {
    std::string icon;
    std::string text;
};
// The advice items for the manager, in the order the Welcome box shows them; empty without a league.
std::vector<ADVICE_ITEM> make_advice(DATABASE& database, const HUMAN_MANAGER& manager);

// The league the home tab shows: the manager's, else the current league; null when neither exists.
LEAGUE* home_league(DATABASE& database, const HUMAN_MANAGER& manager);
// The manager's team, or null.
TEAM* home_team(DATABASE& database, const HUMAN_MANAGER& manager);

// The next unplayed, not deleted game of the team (earliest date, the lower game id on one date) and the
// last played one (latest date, the higher game id on one date); null when none.
SCHEDULED_GAME* next_game_of(DATABASE& database, int32_t team_id);
SCHEDULED_GAME* last_game_of(DATABASE& database, int32_t team_id);
// "Today" for a game of the world's date, else month/day/year.
std::string game_day_text(DATABASE& database, const SCHEDULED_GAME& game);

// The line score of a played game: nine inning columns, the first inning shown and the cells of each side
// ("" for an inning not played, "X" for the home side's bottom of the last inning it did not bat).
struct LINE_SCORE {
    int32_t first_inning = 1;
    std::string innings[9];
    std::string cells[2][9];
};
LINE_SCORE make_line_score(const SCHEDULED_GAME& game);

// The text under the last game's line score: the recap headline and a line break when it has one; "W: ",
// "L: " and "S: " with each pitcher's linked short name (and his record, or his saves, up to this game when
// the league keeps detailed statistics) and a blank; then "\nHR - " and the game's home runs, the away
// club's list ("ABC: " and entries "<name> (season total)", "<name> 2 (season total)" for two) before the
// home club's, or "None".
std::string last_game_text(DATABASE& database, const LEAGUE& league, const SCHEDULED_GAME& game);

// A prospect's line of the current regular season in his league: batters "G, avg/obp/slg, AB, HR, SB",
// pitchers "G, saves or won-lost, ERA, IP, BB/9, K/9" (sums into the player's scratch statistics).
std::string prospect_stats_text(PLAYER& player);

}  // namespace manager_home
