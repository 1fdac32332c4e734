// The players whose careers are most like one player's, for the comparison view: the nine best over the
// career, or the best at each age the player played. A pitcher is compared with pitchers only, a hitter with
// hitters; the player himself and deleted players never appear. Equal scores keep the lower player id first,
// so a list comes out the same every time.
//
// The lists sum the career of every player with statistics in the league: build them once per chosen player,
// never per frame.
#pragma once

#include <cstdint>
#include <vector>

class DATABASE;
class PLAYER;

struct COMPARABLE_PLAYER {
    PLAYER* player = nullptr;
    int32_t label = 0;       // the rank 1..9, or the age of the by-age row
    int32_t score = 0;       // the similarity, 0..1000
    int32_t first_year = 0;  // the years of the brackets; last_year 0 shows the first alone
    int32_t last_year = 0;
};

constexpr int32_t COMPARABLE_CAREER_ROWS = 9;

// The career list of the player in the league (0: every league).
std::vector<COMPARABLE_PLAYER> list_career_comparables(DATABASE& database, PLAYER& subject, int32_t league_id);
// One row per age of the player's seasons in the league, each with the best match up to that age.
std::vector<COMPARABLE_PLAYER> list_age_comparables(DATABASE& database, PLAYER& subject, int32_t league_id);
