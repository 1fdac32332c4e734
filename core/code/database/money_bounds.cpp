// The league's bounds of a salary.
#include "database/money_bounds.h"

#include <limits>

#include "database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"

// Finds the league whose salary limits hold for a team and words the limit a salary breaks. Both
// checks go through money_rules_league and so share its fallback: an id of 0 or less, an unknown
// team or a team without a parent league leads to the top league. An empty string means no
// objection, which is also the answer without a league or with a limit of 0 or less.
LEAGUE* money_rules_league(DATABASE& database, int32_t team_id) {
    const TEAM* team = team_id > 0 ? database.get_team(team_id) : nullptr;
    LEAGUE* league = team != nullptr ? database.get_parent_league(team->league_id) : nullptr;
    return league != nullptr ? league : database.get_top_league();
}

std::string below_minimum_salary(DATABASE& database, int32_t team_id, int64_t salary) {
    const LEAGUE* league = money_rules_league(database, team_id);
    const int32_t minimum = league != nullptr ? league->rules_minimum_salary : 0;
    if (salary <= 0 || minimum <= 0 || salary >= minimum) return "";
    return std::string("is below the league's minimum salary of ") + database.get_money_string(minimum).c_str();
}

std::string above_cash_maximum(DATABASE& database, int32_t team_id, int64_t salary) {
    const LEAGUE* league = money_rules_league(database, team_id);
    const int32_t maximum = league != nullptr ? league->rules_cash_maximum : 0;
    if (maximum <= 0 || salary <= maximum) return "";
    // The money text is made from an int32_t, so 3,000,000,000 is shown as plain digits instead.
    const std::string amount = salary <= std::numeric_limits<int32_t>::max()
                                   ? std::string(database.get_money_string(static_cast<int32_t>(salary)).c_str())
                                   : std::to_string(salary);
    return amount + " lies above the league's cash maximum of " + database.get_money_string(maximum).c_str();
}
