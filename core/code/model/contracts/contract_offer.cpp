// The contract offer's stored form, copying, and the preparation of a new offer.
#include "model/contracts/contract_offer.h"

#include "model/league/league_codes.h"
#include "zirk/data_io.h"

// Stores an offer as its contract part followed by the negotiation fields, copies one offer over
// another, and fills in the terms of a new one. Appending the offer fields leaves the contract
// layout unchanged. Preparation asks the services for the date, the league and the current
// contract, and settles the first season last.
bool CONTRACT_OFFER::serialize(DATA_IO& io) {
    PLAYER_CONTRACT::serialize(io);
    io(offer_id);
    io(is_void);
    io(offer_type);
    io(is_answered);
    io(is_submitted);
    io(answer_code);
    io(negotiation_round);
    io(answer_years);
    io(answer_gap);
    if (!io.ok()) return false;
    return io(offer_date);
}

bool CONTRACT_OFFER::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, PLAYER_CONTRACT_RECORD_VERSION);
    return serialize(io);
}

bool CONTRACT_OFFER::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, PLAYER_CONTRACT_RECORD_VERSION);
    return serialize(io);
}

void CONTRACT_OFFER::assign(const CONTRACT_OFFER& other) {
    // The id belongs to the slot, so it is saved before the whole-object copy overwrites it.
    const int32_t own_id = offer_id;
    *this = other;
    offer_id = own_id;
}

void CONTRACT_OFFER::prepare(int32_t team_id, uint8_t type, int32_t player, bool one_year_minimum,
                             const CONTRACT_OFFER_SERVICES& services) {
    offer_type = type;
    player_id = player;
    contract_team_id = team_id;
    stamp_date(services.get_current_date());

    CONTRACT_LEAGUE_TERMS league;
    const bool league_known = services.get_governing_league(team_id, league);
    if (one_year_minimum) {
        years = 1;
        if (league_known) salary[0] = league.rules_minimum_salary;
    }
    // The identity, date and minimum year are already set here; only the season needs a league.
    if (!league_known) return;

    const bool offseason = league.state == LEAGUE_STATE_OFFSEASON;
    if (type == CONTRACT_OFFER_FREE_AGENT) {
        season_year = league.season_year + (offseason ? 1 : 0);
    } else if (type == CONTRACT_OFFER_EXTENSION) {
        const PLAYER_CONTRACT* current = services.get_current_contract(player);
        if (current == nullptr) return;
        // In season 2024, a 3-year contract at index 1 still covers 2024 and 2025: 2024 + (3 - 1)
        // = 2026.
        int32_t first_season = league.season_year + (current->years - current->current_year);
        // In the off-season the start moves one year on, 2026 to 2027 above, unless the league's
        // filing event is still to come.
        if (offseason &&
            !services.has_pending_league_event(EVENT_FREE_AGENCY_FILING, league.league_id)) {
            ++first_season;
        }
        season_year = first_season;
    }
}
