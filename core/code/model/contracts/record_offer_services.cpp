// What offers ask of the loaded world.
#include "model/contracts/record_offer_services.h"

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"

// Answers what a new offer asks about date, league, events and contracts from the records of the
// loaded world. The object holds no data and looks the records up at each call, so one shared
// instance serves every caller. A record that does not resolve turns into an unset date, false or
// null.
RECORD_CONTRACT_OFFER_SERVICES& record_offer_services() {
    static RECORD_CONTRACT_OFFER_SERVICES services;
    return services;
}

CALENDAR_DATE RECORD_CONTRACT_OFFER_SERVICES::get_current_date() const {
    const WORLD* world = lookups().world();
    return world != nullptr ? world->current_date : CALENDAR_DATE();
}

bool RECORD_CONTRACT_OFFER_SERVICES::get_governing_league(int32_t team_id,
                                                          CONTRACT_LEAGUE_TERMS& terms) const {
    const TEAM* team = lookups().team(team_id);
    const LEAGUE* league = team != nullptr ? find_governing_league(team->league_id) : nullptr;
    // Returns before terms is touched, so the caller's values stay as they were.
    if (league == nullptr) return false;
    terms.league_id = league->league_id;
    terms.rules_minimum_salary = league->rules_minimum_salary;
    terms.season_year = league->season_year;
    terms.state = league->league_state;
    return true;
}

bool RECORD_CONTRACT_OFFER_SERVICES::has_pending_league_event(int32_t event_type, int32_t league_id) const {
    const WORLD* world = lookups().world();
    return world != nullptr && world->has_pending_league_event(event_type, league_id);
}

const PLAYER_CONTRACT* RECORD_CONTRACT_OFFER_SERVICES::get_current_contract(int32_t player_id) const {
    const PLAYER* player = lookups().player(player_id);
    // Points into the player record itself, so it follows later changes and must not outlive the
    // record.
    return player != nullptr ? &player->contract : nullptr;
}
