// SCHEDULE_GENERATOR2: builds one league's games for a regular season (with its All-Star break) or for spring
// training when no schedule file is used.
//
// Every sub-league is scheduled on its own (teams meet only teams of their
// sub-league). The teams are shuffled, paired turn by turn by the circle
// method, each turn becomes a series, and home and away games are evened out
// in three passes: on the series, by flipping single games and by swapping
// opponents on one date. All draws come from the game's random generator.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "zirk/calendar_date.h"

class LEAGUE;

// A team that the built schedule gives fewer games than asked.
struct SCHEDULE_SHORT_TEAM {
    int32_t team_id = 0;
    int32_t games = 0;
};

class SCHEDULE_GENERATOR2 {
public:
    // game_type 0 regular season, 2 spring training; an odd number of games
    // per team is raised by one, a typical series below 1 counts as 1. A
    // league id that names no league shows an error box; nothing can then be
    // generated.
    SCHEDULE_GENERATOR2(int32_t league_id, int32_t games_per_team, const CALENDAR_DATE& start_date,
                        int32_t typical_series, int32_t game_type);
    ~SCHEDULE_GENERATOR2();
    SCHEDULE_GENERATOR2(const SCHEDULE_GENERATOR2&) = delete;
    SCHEDULE_GENERATOR2& operator=(const SCHEDULE_GENERATOR2&) = delete;

    // prepare, then place; the result of prepare.
    bool generate();
    // Pairs the teams and builds every sub-league's series before anything
    // changes. False, after an error box, when there is no league or a table
    // cannot be made: then no game is deleted or created. True (with nothing
    // to place) for a league or sub-league without teams.
    bool prepare();
    // For the regular season removes the league's season games of each
    // sub-league, then creates its games, moves the All-Star break in and
    // evens out home and away games. The teams short of games are logged and
    // kept for shortfall().
    void place();

    int32_t get_games_per_team() const { return games_per_team_; }
    // The teams with fewer games than games per team (an odd team count gives
    // every turn a bye); empty when every team has its games.
    const std::vector<SCHEDULE_SHORT_TEAM>& shortfall() const { return shortfall_; }
    // Grid indices found out of range (each logged); 0 in a sound build.
    int32_t get_invalid_index_count() const { return invalid_indices_; }

    struct SUB_LEAGUE_BUILD;
    template <typename T>
    class GRID;

private:
    bool build_series(int32_t sub_league_index, SUB_LEAGUE_BUILD& build);
    void place_sub_league(SUB_LEAGUE_BUILD& build);
    void log(const char* ending) const;

    LEAGUE* league_ = nullptr;
    int32_t games_per_team_ = 0;
    int32_t typical_series_ = 1;
    int32_t game_type_ = 0;
    CALENDAR_DATE start_date_;
    std::vector<std::unique_ptr<SUB_LEAGUE_BUILD>> builds_;
    std::vector<SCHEDULE_SHORT_TEAM> shortfall_;
    int32_t invalid_indices_ = 0;
};
