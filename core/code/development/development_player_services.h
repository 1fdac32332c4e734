// DEVELOPMENT_PLAYER_SERVICES: the player services with this layer's answers added: the development setback
// and the running decline that injuries and suspensions apply, and the clubs' new owners.
//
// Derives from the news layer's services (letters and news), which derive
// from the database's (injury tables, reports, offers); the layers above may
// derive from it in turn, and install_game_model_services installs the most
// derived object.
#pragma once

#include "news/news_services.h"

class DEVELOPMENT_PLAYER_SERVICES : public NEWS_PLAYER_SERVICES {
public:
    // A talent drop of the loaded world's player (big when severe; event: an
    // injury or suspension, which spares the eye); nothing without a world.
    void apply_development_setback(PLAYER& player, bool severe, bool event) override;
    // One step of running decline (at least half the time with the flag).
    void apply_speed_decline_step(PLAYER& player, bool at_least_half) override;
    // The loaded world's new owners (development/team_owners.h); null without a world.
    COACH* create_new_owner(TEAM& team) override;
    COACH* create_successor_owner(TEAM& team, COACH& old_owner) override;
    // A generated player of the league added to the loaded world, and his deletion.
    PLAYER* create_ghost_player(LEAGUE& league, int32_t position_or_role) override;
    void delete_ghost_player(PLAYER& player) override;
};
