// The day driver's services of the world-creation layer for historical leagues.
#include "creation/creation_day_services.h"

#include "creation/historical/historical_importer.h"
#include "creation/historical_team_identities.h"
#include "database/database.h"
#include "development/league_player_supply.h"
#include "development/ratings_from_stats.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "simulation/day/world_day.h"

namespace {

constexpr int32_t ROOKIE_POTENTIAL_BASIS = 2;

}  // namespace

bool set_rookie_import_options(DATABASE& database, const LEAGUE& league, int32_t year, bool into_draft_pool) {
    const char* path = league.historical_import_path.c_str();
    // The test of the first character also turns away an empty path. On failure the function
    // returns before it writes the import options.
    if (path[0] != '/' || !database.import_settings.folder.set_absolute_path(path)) return false;
    HISTORICAL_IMPORT_OPTIONS options(database);
    options.import_year = year;
    options.adjust_hitters_ab = 250;
    options.weaken_hitters_ab = 50;
    options.adjust_pitchers_ip = 30;
    options.weaken_pitchers_ip = 10;
    options.potential_basis = ROOKIE_POTENTIAL_BASIS;
    // Without a world the splits are switched on.
    options.random_lr_splits = database.world != nullptr ? database.world->random_splits_enabled : 1;
    options.neutralized_stats = league.ratings_base_neutralized;
    options.fielding_basis = league.rookie_fielding_base;
    options.stamina_basis = league.pitcher_stamina_base;
    options.into_draft_pool = into_draft_pool ? 1 : 0;
    options.import_players = 1;
    options.import_complete_history = 0;
    options.keep_season_stats = 0;
    return true;
}

bool import_league_debut_players(DATABASE& database, LEAGUE& league, int32_t year, bool to_teams) {
    // The options must be set before the importer runs on the same database. Players bound for the
    // teams are the opposite of players bound for the draft pool, hence the negation.
    if (!set_rookie_import_options(database, league, year, !to_teams)) return false;
    HISTORICAL_IMPORTER importer(database);
    importer.target_league_id = league.league_id;
    return importer.import_new_season_players(to_teams);
}

void CREATION_DAY_SERVICES::import_historical_rookies(LEAGUE& league) {
    if (gs_game_database == nullptr) return;
    // Takes the debut players of historical_year itself, while the draft pool below asks for the
    // year after: with 1985 in the league, the clubs get the 1985 debuts and the pool those of
    // 1986.
    import_league_debut_players(*gs_game_database, league, league.historical_year, true);
}

void CREATION_DAY_SERVICES::import_historical_season(LEAGUE& league) {
    // The clubs and their parks follow the record only while the league expands at the historical time.
    if (league.auto_expand_league != 0 && gs_game_database != nullptr) {
        // The clubs are brought up to date before the ballparks of the following season are read
        // in.
        update_historical_teams(*gs_game_database, league);
        league.import_ballparks(league.season_year + 1);
    }
    if (league.recalc_ratings_from_stats != 0 && gs_game_database != nullptr) {
        DATABASE& database = *gs_game_database;
        // The roster management is handed in as a callback. WORLD_DAY gets this object, so the day
        // driver goes on using these same services during the recalculation.
        recalculate_ratings_from_stats(database, league, nullptr, [&](int32_t mode) {
            WORLD_DAY(database, *this).run_roster_management_for_all_teams(mode);
        });
    }
}

void CREATION_DAY_SERVICES::create_draft_pool(LEAGUE& league) {
    if (gs_game_database == nullptr) return;
    // The import is tried only with the rookie rule set. If it returns false, control falls
    // through to the generated pool, so a failed import does not end the method.
    if (league.rules_historical_import_rookies != 0 &&
        import_league_debut_players(*gs_game_database, league, league.historical_year + 1, false)) {
        return;
    }
    create_league_draft_pool(*gs_game_database, league);
}

CREATION_DAY_SERVICES& creation_day_services() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for whoever installs it.
    static CREATION_DAY_SERVICES services;
    return services;
}
