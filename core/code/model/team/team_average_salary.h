// The average salary of an organisation's players and of a league's organisations.
#pragma once

#include <cstdint>

class LEAGUE;
class TEAM;

// The mean current-year salary of the organisation's players (the team's roster and its affiliates')
// who hold a major league contract with years, rounded half away from zero; 0 when there are none.
int32_t get_average_player_salary(const TEAM& team);
// The same mean over the organisations of every team of the league.
int32_t get_average_player_salary(const LEAGUE& league);
