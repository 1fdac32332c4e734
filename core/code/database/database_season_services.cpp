// The league season services of the game database: new teams join the loaded world (gs_game_database).
#include "database/database.h"
#include "model/league/league_season_services.h"
#include "model/team/team.h"

namespace {

class GAME_DATABASE_SEASON_SERVICES final : public LEAGUE_SEASON_SERVICES {
public:
    bool add_team(TEAM* team) override {
        if (gs_game_database == nullptr || team == nullptr) return false;
        const int32_t before = gs_game_database->teams.get_count();
        gs_game_database->add_team(team);
        return gs_game_database->teams.get_count() > before;
    }
};

GAME_DATABASE_SEASON_SERVICES game_database_season_services;

}  // namespace

void install_game_database_season_services() {
    install_league_season_services(&game_database_season_services);
}
