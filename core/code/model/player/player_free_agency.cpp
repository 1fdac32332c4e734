// Whether a player becomes a free agent after this season.
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/world/record_lookups.h"

// Tests for a major contract in its last year with no extension agreed, such as year 4 of 5 by
// current_year, then applies the service minimum of the parent league if one is found, otherwise
// of his own.
bool PLAYER::is_pending_free_agent() const {
    if (contract.is_major == 0 || contract.years == 0 || contract.years - contract.current_year != 1) return false;
    if (club().contract_extension.years != 0) return false;
    const LEAGUE* league = lookups().league(league_id);
    if (league == nullptr) return false;
    if (league->parent_league_id != 0) {
        const LEAGUE* parent = lookups().league(league->parent_league_id);
        if (parent != nullptr) league = parent;
    }
    return league->rules_financials != 0 && league->rules_fa_minimum_years > 0 &&
           mlb_service_years >= league->rules_fa_minimum_years;
}
