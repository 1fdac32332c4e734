// CREATION_PLAYER_SERVICES: the player services with the world-creation layer's answers added: a club
// relocated to a new city of its league's nation or given a new nickname, and a league expanded by two teams.
//
// Derives from the development layer's services; the application and the
// programs that run whole worlds hand it to install_game_model_services.
#pragma once

#include "development/development_player_services.h"

class CREATION_PLAYER_SERVICES : public DEVELOPMENT_PLAYER_SERVICES {
public:
    // The loaded world's club moves to a free city of the league's nation with
    // a new name and colours (creation/team_cities.h), and the league's news
    // tell of it; false without a world or a free city.
    bool relocate_team_to_new_city(LEAGUE& league, TEAM& team) override;
    // The loaded world's league grows by two teams (creation/league_expansion.h).
    bool expand_league_by_two_teams(LEAGUE& league) override;
    // A random line of the nickname file, then colours, logo and uniform drawn anew.
    bool give_team_new_nickname(TEAM& team) override;
    // The loaded world's roster management (WORLD_DAY::run_roster_management_for_all_teams).
    void run_roster_management_for_all_teams(int32_t mode) override;
    // A generated player of any position on the team (creation/team_staff.h).
    PLAYER* add_generated_player(TEAM& team) override;
    // The loaded world's fictional pictures (faces/fictional_pictures.h).
    void generate_fictional_pictures() override;
    // The loaded world's nations' player pools (creation/world_finishing.h).
    void populate_nations() override;
};

// The one object the application installs.
CREATION_PLAYER_SERVICES& creation_player_services();
