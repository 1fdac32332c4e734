// TEAM: the computer team's focus (neutral, win now, rebuilding) from the standings, and the trading
// block of the players about to leave.
#include <algorithm>
#include <string>

#include "model/contracts/contract_offer.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"
#include "mytools/day_phase_clock.h"

namespace {

constexpr uint8_t FOCUS_NEUTRAL = 0;
constexpr uint8_t FOCUS_WIN_NOW = 1;
constexpr uint8_t FOCUS_REBUILDING = 2;
constexpr uint8_t TRADE_STATUS_AVAILABLE = 0;
constexpr uint8_t TRADE_STATUS_ON_BLOCK = 2;
constexpr int16_t SMALL_MARKET = 4;
constexpr double OLDER_THAN_LEAGUE = 0.5;

// The text with "%n" replaced by the link.
std::string with_link(const char* text, const char* link) {
    std::string out(text);
    const std::string::size_type at = out.find("%n");
    if (at != std::string::npos) out.replace(at, 2, link);
    return out;
}

void announce(TEAM& team, const char* text) {
    team.add_news(with_link(text, get_html_link(team, true).c_str()).c_str(), true);
}

void announce_player(TEAM& team, const char* text, const PLAYER& player) {
    team.add_news(with_link(text, player.get_html_link_text().c_str()).c_str(), true);
}

bool acts_on_trading_block(const TEAM& team) { return team.human_team == 0 && team.parent_team_id == 0; }

}  // namespace

void TEAM::update_team_focus() {
    if (human_team != 0) return;
    const LEAGUE* league = lookups().league(league_id);
    if (league == nullptr || league->league_state != LEAGUE_STATE_REGULAR_SEASON) return;
    if (g < league->rules_schedule_games_per_team / 3 || league->trading_deadline != 0 || team_focus_flag != 0)
        return;
    const bool wild_cards = league->league_playoffs.num_wild_cards > 0;
    const bool far_behind = gb >= 8.0 && (sort_value >= 6.0 || !wild_cards);
    const bool in_contention = gb <= 3.0 || (sort_value <= 3.0 && wild_cards);

    if (team_focus == FOCUS_NEUTRAL) {
        const bool older = get_average_age() - OLDER_THAN_LEAGUE > league->avg_rating_age;
        if (far_behind && older) {
            team_focus = FOCUS_REBUILDING;
            team_focus_flag = 1;
            announce(*this, "The %n have announced that they set their team focus to 'Rebuilding'");
            put_expiring_players_on_trading_block();
        } else if (in_contention && (older || has_veteran_core())) {
            team_focus = FOCUS_WIN_NOW;
            team_focus_flag = 1;
            announce(*this, "The %n have announced that they set their team focus to 'Win Now'");
        }
    } else if (team_focus == FOCUS_REBUILDING) {
        if (in_contention) {
            team_focus = FOCUS_NEUTRAL;
            team_focus_flag = 1;
            announce(*this, "The %n have announced that they set their team focus from 'Rebuilding' to 'Neutral'");
            clear_trading_block();
        }
    } else if (far_behind) {
        team_focus = FOCUS_NEUTRAL;
        team_focus_flag = 1;
        announce(*this, "The %n have announced that they set their team focus from 'Win Now' to 'Neutral'");
    }
}

void TEAM::put_expiring_players_on_trading_block() {
    list_roster();
    const LEAGUE* league = find_governing_league(league_id);
    if (!acts_on_trading_block(*this) || league == nullptr || league->rules_trading == 0) return;
    // The list is copied: the owner's approval refills player_list.
    PTRARRAY players;
    copy_player_list(players);
    // Putting a player on the block changes nothing a payroll sums.
    const PAYROLL_HOLD payroll(*this);
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PLAYER* player = players.get_as<PLAYER>(i);
        if (player == nullptr || player->trade_status == TRADE_STATUS_ON_BLOCK) continue;
        if (player->contract.years - player->contract.current_year != 1 ||
            player->club().contract_extension.years != 0)
            continue;
        if (!league->has_free_agency_service(player->id)) continue;
        CONTRACT_OFFER demand;
        player->make_extension_demand_offer(demand, team_id);
        const bool too_dear_for_market =
            finances.market <= SMALL_MARKET && demand.salary[0] >= league->rules_player_salary[6];
        if (!too_dear_for_market && can_afford_contract_offer(demand)) continue;
        player->trade_status = TRADE_STATUS_ON_BLOCK;
        announce_player(*this, "Put %n on the trading block.", *player);
    }
}

void TEAM::clear_trading_block() {
    list_roster();
    if (!acts_on_trading_block(*this)) return;
    for (int32_t i = 0; i < player_list.get_count(); ++i) {
        PLAYER* player = player_list.get_as<PLAYER>(i);
        if (player == nullptr || player->trade_status != TRADE_STATUS_ON_BLOCK) continue;
        player->trade_status = TRADE_STATUS_AVAILABLE;
        announce_player(*this, "Removed %n from the trading block.", *player);
    }
}

void TEAM::update_trading_block() {
    const DAY_PHASE_SCOPE phase(DAY_PHASE_TRADES);
    if (team_focus != FOCUS_REBUILDING || !acts_on_trading_block(*this)) return;
    const LEAGUE* league = lookups().league(league_id);
    if (league == nullptr || league->league_state != LEAGUE_STATE_REGULAR_SEASON || league->trading_deadline != 0)
        return;
    put_expiring_players_on_trading_block();
}

// --- Expansion protection list

namespace {

constexpr int32_t PROTECTION_YOUNG_AGE = 25;
constexpr uint8_t ROLE_STARTER = 11;

// The working values as the valuing coach sees them, highest first; ties by the lower player id.
int16_t by_working(int16_t PLAYER_VALUES::*value, const PLAYER* a, const PLAYER* b) {
    const int16_t va = a->live().working_values.*value;
    const int16_t vb = b->live().working_values.*value;
    if (va != vb) return va > vb ? -1 : 1;
    return a->id < b->id ? -1 : (a->id > b->id ? 1 : 0);
}
int16_t by_overall(const PLAYER* a, const PLAYER* b, int32_t) {
    return by_working(&PLAYER_VALUES::overall_value, a, b);
}
int16_t by_pitching(const PLAYER* a, const PLAYER* b, int32_t) {
    return by_working(&PLAYER_VALUES::pitching_value, a, b);
}
int16_t by_talent_lower_id_first(const PLAYER* a, const PLAYER* b, int32_t) {
    return by_working(&PLAYER_VALUES::talent_value, a, b);
}

}  // namespace

void TEAM::choose_protected_players() {
    const LEAGUE* league = lookups().league(league_id);
    const int32_t limit = league != nullptr ? league->expansion_protected_players : 0;
    if (protection_list_done != 0 || protection_list_submitted != 0 || limit == 0) return;
    list_organization();
    // Ranked as the manager (of a human-run club) or the general manager sees them.
    compute_working_values(get_evaluating_coach_id(), &player_list);
    PTRARRAY players;
    for (int32_t i = 0; i < player_list.get_count(); ++i) {
        PLAYER* player = player_list.get_as<PLAYER>(i);
        player->draft_protected = 0;
        players.add(player);
    }
    // A historical league that keeps out fictional players protects only players with a historical id.
    const bool historical_only = league->historical_league != 0 && league->block_fictional_players != 0;
    // Quotas: a quarter young players, the rest half hitters, half pitchers
    // (at most four starters and four relievers, the surplus to the hitters).
    const int32_t young = limit / 4;
    const int32_t rest = limit - young;
    int32_t hitters = std::max(1, rest / 2);
    const int32_t pitchers = rest - rest / 2;
    int32_t relievers = pitchers / 2;
    int32_t starters = pitchers - relievers;
    if (starters > 4) {
        --starters;
        ++hitters;
    }
    if (relievers > 4) {
        --relievers;
        ++hitters;
    }
    int32_t chosen = 0;
    const auto may_protect = [historical_only](const PLAYER& player) {
        return player.draft_protected == 0 && !(historical_only && player.historical_id.is_empty());
    };
    const auto protect_from = [&](int32_t quota, const auto& wanted) {
        for (int32_t i = 0; i < players.get_count() && quota > 0 && chosen < limit; ++i) {
            PLAYER* player = players.get_as<PLAYER>(i);
            if (!may_protect(*player) || !wanted(*player)) continue;
            player->draft_protected = 1;
            ++chosen;
            --quota;
        }
    };
    players.sort<PLAYER>(by_overall, 0);
    protect_from(hitters, [](const PLAYER& p) { return p.position != 1; });
    players.sort<PLAYER>(by_pitching, 0);
    protect_from(starters, [](const PLAYER& p) { return p.position == 1 && p.role == ROLE_STARTER; });
    protect_from(relievers, [](const PLAYER& p) { return p.position == 1 && p.role > ROLE_STARTER; });
    players.sort<PLAYER>(by_talent_lower_id_first, 0);
    protect_from(young, [](const PLAYER& p) { return p.age <= PROTECTION_YOUNG_AGE; });
    players.sort<PLAYER>(by_overall, 0);
    protect_from(limit, [](const PLAYER&) { return true; });
    if (human_team == 0) protection_list_submitted = 1;
}
