// The fictional league generator: a league with sub-leagues, divisions and placeholder teams from a
// structure buffer, fresh, as an affiliated minor league below a parent, or rebuilt from an existing league.
#pragma once

#include <cstdint>

class DATABASE;
class LEAGUE;

constexpr int32_t LEAGUE_STRUCTURE_MAX_SUB_LEAGUES = 2;
constexpr int32_t LEAGUE_STRUCTURE_MAX_DIVISIONS = 50;
// More teams than any division may sensibly hold.
constexpr int32_t LEAGUE_STRUCTURE_MAX_TEAMS = 64;
constexpr int32_t LEAGUE_STRUCTURE_SIZE = 3 + LEAGUE_STRUCTURE_MAX_SUB_LEAGUES * LEAGUE_STRUCTURE_MAX_DIVISIONS;
// The first id a league made here may take.
constexpr int32_t FIRST_FICTIONAL_LEAGUE_ID = 100;

// The structure buffer: element 0 the sub-leagues (1 or 2), elements 1 and
// 2 the divisions of each, element 3 + 50 s + d the teams of division d of
// sub-league s.
struct LEAGUE_STRUCTURE {
    int32_t values[LEAGUE_STRUCTURE_SIZE] = {};

    // sub_leagues x divisions x teams, every division alike.
    static LEAGUE_STRUCTURE uniform(int32_t sub_leagues, int32_t divisions, int32_t teams);
    int32_t teams(int32_t sub_league, int32_t division) const { return values[3 + 50 * sub_league + division]; }
    // 0 to 2 sub-leagues, 0 to 50 divisions each, 0 to LEAGUE_STRUCTURE_MAX_TEAMS teams a division.
    bool is_valid() const;
};

// The long and short texts of a league level ("Triple A" / "AAA").
const char* league_level_text(int32_t level, bool long_form);

// Builds the league and adds it to the database's world; answers its id (0,
// with a log line, for a structure that is not valid). parent_league_id 0
// makes a fresh league (nation 0: "The United States"); a parent's teams
// become the parents of the new teams. A template is rebuilt in place: it
// keeps its id, rules and teams in their slots, new slots get new teams and
// teams without a slot leave the world. The clubs of a new league take
// their cities, then the divisions their places give them
// (place_divisions_by_geography; a top league's within reach,
// place_divisions_within_reach), then their nicknames.
int32_t create_fictional_league(DATABASE& database, const LEAGUE_STRUCTURE& structure, int32_t parent_league_id,
                                int32_t level, int32_t nation_id, LEAGUE* template_league);

