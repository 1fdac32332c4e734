// New random players made on the commissioner's request ("Create Fictional Player(s)").
#pragma once

#include <cstdint>
#include <string>

class DATABASE;
class PLAYER;

constexpr int32_t MOST_CREATED_PLAYERS = 999;

// What to make: count players (at most MOST_CREATED_PLAYERS) of the generator's type (0 draft-eligible prospect,
// 1 young and slightly established, 2 established, 3 very young and raw) for the league, of the position or
// role (0 random), eligible for the next draft or not.
struct CREATED_PLAYERS_REQUEST {
    int32_t count = 1;
    int32_t type = 2;
    int32_t league_id = 0;
    int32_t position = 0;
    bool draft_eligible = false;
};

// Makes the players, adds them to the database and gives each the scouting association's report; the
// notice text "Created: C Abel Hitter, SP Bram Pitcher." (nine names, then "..."). A count of 0 or less makes
// nobody ("Created: ."); a count above MOST_CREATED_PLAYERS or a league that does not exist makes nobody
// either, and the text is then empty.
std::string create_fictional_players(DATABASE& database, const CREATED_PLAYERS_REQUEST& request);

// The scouting association's report of a player added to the database: its earlier one saved to his history,
// or a new one made.
void give_association_report(PLAYER& player);
