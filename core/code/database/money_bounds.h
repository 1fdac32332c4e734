// The league's own bounds of what a club pays a person: no major-league salary below the league's minimum
// salary, and a salary above the league's cash maximum (more than a club may hold) asked about, as a contract
// offer beyond a club's means is. The files a user hands the program and the player editor hold typed
// salaries to them.
#pragma once

#include <cstdint>
#include <string>

class DATABASE;
class LEAGUE;

// The league whose money rules count for a person of the team: the team's league, or its parent league for
// a minor league; the top league for no team. Null without one.
LEAGUE* money_rules_league(DATABASE& database, int32_t team_id);

// "" when the salary is 0 (no salary) or at least the league's minimum salary, else the rule it breaks: "is
// below the league's minimum salary of $400,000".
std::string below_minimum_salary(DATABASE& database, int32_t team_id, int64_t salary);

// "" when the salary is not above the league's cash maximum, else "<amount> lies above the league's cash
// maximum of $10,000,000".
std::string above_cash_maximum(DATABASE& database, int32_t team_id, int64_t salary);
