// A league's schedule: from a default schedule file or the generator, and the schedule editor's rebuild.
#include <algorithm>
#include <string>

#include "model/league/league.h"
#include "model/world/record_lookups.h"
#include "model/world/schedule_generator.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"

// Builds a league's games either by importing its default file or by running the generator, and
// lets the schedule editor redo them. A regular schedule tries the file first and is finished if
// that loads. Otherwise the generator is prepared, the old games are deleted and the new ones
// placed, in that order. Teams left short of games are reported, but the call still succeeds. The
// rebuild goes through the same path after checking that no game has been played.
bool WORLD::create_league_schedule(int32_t league_id, int32_t games_per_team, const CALENDAR_DATE& start_date,
                                   int32_t typical_series, bool balanced, bool inter_league,
                                   int32_t game_type, bool strict) {
    LEAGUE* league = lookups().league(league_id);
    if (game_type == GT_REGULAR && league != nullptr) {
        // A default file replaces the season's games itself when it imports.
        const CALENDAR_DATE start = league->start_date;
        const CALENDAR_DATE preferred = league->preferred_start_date;
        if (league->load_default_schedule(false)) return true;
        // A failed load must not leave changed dates behind. schedule_rebuild passes
        // league->start_date itself by reference, so this also restores the start_date the
        // generator gets below.
        league->start_date = start;
        league->preferred_start_date = preferred;
    }
    if (strict && (inter_league || !balanced)) {
        error_msgbox(
            "Cannot generate schedule for league with interleague play enabled or with unbalanced schedule.\n"
            "Set 'Interleague Play' to Off, and 'Use Balanced Schedule Format' to On in the league "
            "settings.");
        return false;
    }
    SCHEDULE_GENERATOR2 generator(league_id, games_per_team, start_date, typical_series, game_type);
    // Nothing of the old schedule goes before the new one can be built.
    if (!generator.prepare()) return false;
    // Other game types are added beside the games already there.
    if (game_type == GT_REGULAR) delete_league_games(scheduled_games, league_id, false);
    generator.place();
    if (!generator.shortfall().empty() && league != nullptr) {
        // Starts at the full number, so the minimum is right whatever the order of the short
        // teams: 162 with teams at 160 and 158 gives 158.
        int32_t fewest = generator.get_games_per_team();
        for (const SCHEDULE_SHORT_TEAM& team : generator.shortfall()) fewest = std::min(fewest, team.games);
        const std::string detail =
            std::string(league->name.c_str()) + ": " + std::to_string(generator.shortfall().size()) +
            " teams play fewer than " + std::to_string(generator.get_games_per_team()) +
            " games (the fewest " + std::to_string(fewest) +
            "). An even number of teams in every sub-league " + "gives every team its games.";
        error_msgbox("The generated schedule is short of games", detail.c_str());
    }
    if (game_type == GT_REGULAR && league != nullptr) league->create_season_events(true);
    return true;
}

// Works from the league's stored schedule rules. Failures are only shown in a message box, since
// nothing is returned.
void schedule_rebuild(int32_t league_id) {
    WORLD* world = lookups().world();
    LEAGUE* league = lookups().league(league_id);
    if (league == nullptr || world == nullptr) {
        error_msgbox("schedule_rebuild - league id not found");
        return;
    }
    for (int32_t i = 0; i < world->scheduled_games.get_count(); ++i) {
        const SCHEDULED_GAME* game = world->scheduled_games.get_as<SCHEDULED_GAME>(i);
        // One played game of this league blocks the rebuild, because both the file import and the
        // generator replace the season's games. Deleted games do not count.
        if (game != nullptr && game->deleted == 0 && game->league_id == league_id && game->played != 0) {
            error_msgbox("Could not rebuild schedule because games have already been played");
            return;
        }
    }
    // Not strict, so interleague play or an unbalanced schedule is passed on to the generator
    // instead of being refused.
    if (!world->create_league_schedule(league_id, league->rules_schedule_games_per_team, league->start_date,
                                       league->rules_schedule_typical_series,
                                       league->rules_schedule_balanced != 0,
                                       league->rules_schedule_inter_league != 0, GT_REGULAR, false)) {
        error_msgbox("Error - could not generate schedule");
    }
}
