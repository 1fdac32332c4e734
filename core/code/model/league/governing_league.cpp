// The league that governs another: its parent league when it has one.
#include "model/league/league.h"
#include "model/world/record_lookups.h"

LEAGUE* find_governing_league(int32_t league_id) {
    LEAGUE* league = league_id != 0 ? lookups().league(league_id) : nullptr;
    if (league == nullptr || league->parent_league_id <= 0) return league;
    LEAGUE* parent = lookups().league(league->parent_league_id);
    return parent != nullptr ? parent : league;
}
