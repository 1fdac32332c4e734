// TRADE: the side operations of a trade and the checks of cash and the trading deadline.
#include "model/contracts/trade.h"

#include "database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"

namespace {

bool valid_side(int32_t side) { return side >= 0 && side < TRADE_SIDES; }

// The league of the team with that id; null when either does not resolve.
LEAGUE* league_of_team(int32_t team_id) {
    if (team_id <= 0 || gs_game_database == nullptr) return nullptr;
    const TEAM* team = gs_game_database->get_team(team_id);
    if (team == nullptr) return nullptr;
    return gs_game_database->get_league(team->league_id);
}

}  // namespace

void TRADE::clear() {
    for (int32_t side = 0; side < TRADE_SIDES; ++side) {
        for (int32_t& player_id : player_ids[side]) player_id = 0;
        for (int32_t& round : draft_pick_rounds[side]) round = 0;
        cash[side] = 0;
    }
}

bool TRADE::add_player_id(int32_t side, int32_t player_id, int32_t* slot) {
    if (!valid_side(side) || player_id <= 0) return false;
    for (int32_t i = 0; i < TRADE_PLAYER_SLOTS; ++i) {
        if (player_ids[side][i] == 0) {
            player_ids[side][i] = player_id;
            if (slot != nullptr) *slot = i;
            return true;
        }
    }
    return false;
}

void TRADE::remove_player_id(int32_t player_id) {
    for (auto& side : player_ids)
        for (int32_t& slot : side)
            if (slot == player_id) slot = 0;
}

bool TRADE::contains_player(int32_t player_id) const {
    if (player_id <= 0) return false;
    for (const auto& side : player_ids) {
        for (int32_t slot : side) {
            if (slot == player_id) return true;
        }
    }
    return false;
}

bool TRADE::side_gives_players(int32_t side) const {
    if (!valid_side(side)) return false;
    for (int32_t slot : player_ids[side]) {
        if (slot != 0) return true;
    }
    return false;
}

bool TRADE::check_cash(int32_t side) const {
    if (!valid_side(side)) return false;
    if (cash[side] == 0) return true;
    if (gs_game_database == nullptr) return false;
    const TEAM* team = gs_game_database->get_team(team_ids[side]);
    if (team == nullptr) return false;
    const LEAGUE* league = gs_game_database->get_league(team->league_id);
    if (league != nullptr && league->rules_financials != 0 && cash[side] > team->finances.cash) return false;
    return true;
}

bool TRADE::needs_waivers() const {
    for (int32_t side = 0; side < TRADE_SIDES; ++side) {
        if (!side_gives_players(side)) continue;
        const LEAGUE* league = league_of_team(team_ids[side]);
        if (league != nullptr && league->trading_deadline != 0 && league->rules_waiver_period_length > 0) {
            return true;
        }
    }
    return false;
}

bool TRADE::is_blocked_by_deadline() const {
    if (waiting_for_waivers != 0) return false;
    for (int32_t side = 0; side < TRADE_SIDES; ++side) {
        if (!side_gives_players(side)) continue;
        const LEAGUE* league = league_of_team(team_ids[side]);
        if (league != nullptr && league->trading_deadline != 0 && league->rules_waiver_period_length == 0) {
            return true;
        }
    }
    return false;
}
