// Orders of scheduled games by date and start time.
#include "model/world/scheduled_game_orders.h"

#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/scheduled_game.h"
#include "zirk/calendar_date.h"

namespace {

// The game's date as year * 10000 + month * 100 + day; 0 when a part is out of range.
int32_t date_key(const SCHEDULED_GAME& game) {
    const int32_t month = game.month >= 1 && game.month <= 12 ? game.month : 0;
    const int32_t year = game.year;
    // The month is tested first, so get_days_in_month is only asked about months 1 to 12. A 31
    // April gives day 0 and therefore key 0.
    const int32_t day = month != 0 && game.day >= 1 && game.day <= get_days_in_month(year, month) ? game.day : 0;
    if (month == 0 || year == 0 || day == 0) return 0;
    return year * 10000 + month * 100 + day;
}

// The club is run by a human, or its parent organisation is.
bool human_run(int32_t team_id) {
    // Ids of 0 or below mean no team and are not looked up; an id that finds no team counts as not
    // human-run.
    const TEAM* team = team_id > 0 ? lookups().team(team_id) : nullptr;
    if (team == nullptr) return false;
    if (team->human_team != 0) return true;
    // Looks just one level up: a parent of the parent is not considered.
    const TEAM* parent = team->parent_team_id > 0 ? lookups().team(team->parent_team_id) : nullptr;
    return parent != nullptr && parent->human_team != 0;
}

bool involves_human_club(const SCHEDULED_GAME& game) {
    return human_run(game.home_team) || human_run(game.away_team);
}

}  // namespace

int16_t compare_scheduled_games_by_date_and_time(const SCHEDULED_GAME* a, const SCHEDULED_GAME* b, int32_t flag) {
    const int32_t key_a = date_key(*a);
    const int32_t key_b = date_key(*b);
    if (key_a == 0 || key_b == 0) return 0;
    int16_t later = 0;
    // The start time decides only within one day: 1305 comes before 1905 when the flag is set, and
    // clearing the flag reverses date and time together.
    if (key_a != key_b) later = key_a > key_b ? 1 : -1;
    else if (a->time != b->time) later = a->time > b->time ? 1 : -1;
    return static_cast<int16_t>(flag != 0 ? later : -later);
}

int16_t compare_scheduled_games_human_first(const SCHEDULED_GAME* a, const SCHEDULED_GAME* b, int32_t flag) {
    const bool human_a = involves_human_club(*a);
    const bool human_b = involves_human_club(*b);
    // With flag 0 and a human club only in a, both sides of the test are true and the answer is
    // -1, so a goes first.
    if (human_a != human_b) return static_cast<int16_t>(human_a == (flag == 0) ? -1 : 1);
    // The fixed 1 keeps both groups earliest first; the flag only swaps the groups.
    return compare_scheduled_games_by_date_and_time(a, b, 1);
}
