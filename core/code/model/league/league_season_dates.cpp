// The last day of a league's regular season, from the world's schedule.
#include "model/league/league.h"
#include "model/world/record_lookups.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"

CALENDAR_DATE LEAGUE::get_last_regular_season_date() const {
    CALENDAR_DATE last = start_date;
    const WORLD* world = lookups().world();
    if (world == nullptr) return last;
    for (int32_t i = 0; i < world->scheduled_games.get_count(); ++i) {
        const SCHEDULED_GAME* game = world->scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game == nullptr || game->deleted != 0 || game->game_type != GT_REGULAR || game->league_id != league_id)
            continue;
        // A date out of range reads as unset (set_date zeroes it).
        CALENDAR_DATE date;
        date.set_date(game->month, game->year, game->day);
        if (date.is_set() && date.is_later_than(last)) last = date;
    }
    return last;
}
