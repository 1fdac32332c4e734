// CREATION_DAY_SERVICES: the day driver's services with the world-creation layer's answers for a historical
// league: the debut players of each new season, the coming season's ballparks, the players who sit out the
// coming real season, and a draft pool of the season's debut players.
//
// The day driver lies below world creation, so the application (and the programs that run whole worlds)
// hand this object to install_game_model_services.
#pragma once

#include "simulation/day/day_services.h"

class DATABASE;

class CREATION_DAY_SERVICES : public DAY_SERVICES {
public:
    // The season's debut players (historical_year) join their real clubs of the league.
    void import_historical_rookies(LEAGUE& league) override;
    // The clubs and ballparks of the coming season, with the league's team data option; with its ratings option the
    // players are rated anew from their real statistics and the clubs sort their rosters.
    void import_historical_season(LEAGUE& league) override;
    // A league that imports its rookies takes the coming season's debut players as its pool; when the
    // record has none, or the league imports none, the pool is generated.
    void create_draft_pool(LEAGUE& league) override;
};

// The one object the application installs.
CREATION_DAY_SERVICES& creation_day_services();

// Sets the database's import options for a rookie import of the league in the year: its historical folder,
// the year, the league, thresholds 250, 50, 30 and 10, the world's split option and the league's three
// rating bases. False when the league's folder cannot be opened.
bool set_rookie_import_options(DATABASE& database, const LEAGUE& league, int32_t year, bool into_draft_pool);
// Imports the league's debut players of the year (to its clubs, or into its draft pool); false when the
// record cannot be read or holds none.
bool import_league_debut_players(DATABASE& database, LEAGUE& league, int32_t year, bool to_teams);
