// RECORD_CONTRACT_OFFER_SERVICES: what offers ask of the loaded world, answered through the record lookups.
#pragma once

#include "model/contracts/contract_offer.h"

class RECORD_CONTRACT_OFFER_SERVICES : public CONTRACT_OFFER_SERVICES {
public:
    // The world's date and time; an unset date without a world.
    CALENDAR_DATE get_current_date() const override;
    bool get_governing_league(int32_t team_id, CONTRACT_LEAGUE_TERMS& league) const override;
    bool has_pending_league_event(int32_t event_type, int32_t league_id) const override;
    const PLAYER_CONTRACT* get_current_contract(int32_t player_id) const override;
};

// The services of the loaded world, shared by every caller.
RECORD_CONTRACT_OFFER_SERVICES& record_offer_services();
