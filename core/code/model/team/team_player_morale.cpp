// TEAM: the daily morale pass over a team's players: the role each holds against the role he expects, his
// streaks, complaints and trade demands, a wish for an extension and a veteran's retirement announcement;
// the drift toward neutral out of season and the reserves' loss of role morale.
#include <algorithm>
#include <string>
#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/player.h"
#include "model/player/player_morale_codes.h"
#include "model/player/player_services.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"

namespace {

constexpr uint8_t TRADE_STATUS_ON_BLOCK = 2;

// One cell of a role table: the daily role factor and whether the role is
// the one he expects.
struct ROLE_CELL {
    double factor;
    bool as_expected;
};

// Expectations 3, 4 and 5 (rotation, bullpen, closer) by staff role 0..6.
constexpr ROLE_CELL PITCHER_ROLES[3][7] = {
    {{0.0, false},
     {0.20, true},
     {-0.15, false},
     {-0.25, false},
     {-0.25, false},
     {-0.15, false},
     {-0.05, false}},
    {{-0.10, false}, {0.30, true}, {-0.10, false}, {-0.10, false}, {0.10, true}, {0.10, true}, {0.30, true}},
    {{0.0, false},
     {0.10, false},
     {-0.25, false},
     {-0.25, false},
     {-0.25, false},
     {-0.15, false},
     {0.20, true}},
};

// A hitter's table: rows by his spot against right-handers, columns by his
// spot against left-handers, each in the classes absent, 1-2, 3-5, 6-7, 8-9.
using HITTER_TABLE = ROLE_CELL[5][5];

constexpr HITTER_TABLE STARTING_LINEUP = {
    {{-0.60, false}, {-0.30, false}, {-0.25, false}, {-0.35, false}, {-0.35, false}},
    {{-0.10, false}, {0.20, false}, {0.25, false}, {0.15, false}, {0.15, false}},
    {{0.0, false}, {0.30, false}, {0.35, false}, {0.25, true}, {0.25, true}},
    {{0.0, false}, {0.30, false}, {0.35, false}, {0.25, true}, {0.25, true}},
    {{0.0, false}, {0.30, false}, {0.35, false}, {0.25, true}, {0.25, true}},
};

constexpr HITTER_TABLE TOP_OF_LINEUP = {
    {{-0.70, false}, {-0.30, false}, {-0.30, false}, {-0.45, false}, {-0.45, false}},
    {{-0.10, true}, {0.30, true}, {0.30, true}, {0.15, true}, {0.15, true}},
    {{-0.10, false}, {0.30, false}, {0.30, false}, {-0.05, false}, {-0.05, false}},
    {{-0.10, false}, {0.30, false}, {0.30, false}, {-0.20, false}, {-0.20, false}},
    {{-0.10, false}, {0.30, false}, {0.30, false}, {-0.25, false}, {-0.40, false}},
};

constexpr HITTER_TABLE MIDDLE_OF_LINEUP = {
    {{-0.85, false}, {-0.55, false}, {-0.40, false}, {-0.65, false}, {-0.65, false}},
    {{-0.45, false}, {-0.15, false}, {0.0, false}, {-0.25, false}, {-0.25, false}},
    {{-0.15, true}, {0.15, true}, {0.30, true}, {-0.15, false}, {-0.15, false}},
    {{-0.15, true}, {0.15, true}, {0.30, true}, {-0.40, false}, {-0.40, false}},
    {{-0.15, true}, {0.15, true}, {0.30, true}, {-0.35, false}, {-0.50, false}},
};

constexpr HITTER_TABLE BENCH = {
    {{0.20, true}, {0.40, true}, {0.60, true}, {0.40, true}, {0.40, true}},
    {{0.30, false}, {0.50, false}, {0.70, false}, {0.50, false}, {0.50, false}},
    {{0.50, false}, {0.70, false}, {0.90, false}, {0.20, false}, {0.20, false}},
    {{0.50, false}, {0.70, false}, {0.90, false}, {0.40, false}, {0.40, false}},
    {{0.50, false}, {0.70, false}, {0.90, false}, {0.20, false}, {0.40, false}},
};

// The class of a batting-order spot: 0 absent, 1 for 1-2, 2 for 3-5, 3 for 6-7, 4 for 8-9.
int32_t spot_class(int32_t spot) {
    if (spot <= 0) return 0;
    if (spot <= 2) return 1;
    if (spot <= 5) return 2;
    if (spot <= 7) return 3;
    return 4;
}

// 0.5 for the most loyal, 1.5 for the least.
double loyalty_factor(const PLAYER& player) { return (200 - player.personality_loyalty) / 200.0 + 0.5; }

void add_to_part(int16_t& part, int32_t change) {
    part = static_cast<int16_t>(std::clamp<int32_t>(part + change, INT16_MIN, INT16_MAX));
}

// A part drifts by 2 toward 0: down from `high` or more, up from -2 or less.
void drift(int16_t& part, int32_t high) {
    if (part >= high)
        part = static_cast<int16_t>(part - 2);
    else if (part <= -2)
        part = static_cast<int16_t>(part + 2);
}

// A parent team's player who waited for a major-league job has it.
void meet_major_league_expectation(const TEAM& team, PLAYER& player) {
    if (player.expectation != EXPECTATION_MAJOR_LEAGUE_PLACE || team.parent_team_id != 0) return;
    player.morale = 200;
    player.morale_player_performance = 0;
    player.morale_team_performance = 0;
    player.morale_team_transactions = 0;
    player.morale_player_role = 0;
    player.update_expectation();
}

// The daily role factor and whether the role is the expected one.
ROLE_CELL role_factor(const TEAM& team, const PLAYER& player, bool uses_dh) {
    const int32_t expectation = player.expectation;
    if (team.parent_team_id != 0) return {expectation == EXPECTATION_MAJOR_LEAGUE_PLACE ? -0.25 : 0.0, false};
    if (player.position == POSITION_PITCHER) {
        if (expectation < EXPECTATION_STARTING_ROTATION || expectation > EXPECTATION_CLOSER)
            return {0.0, false};
        const int32_t role = team.get_pitcher_staff_role(player.id);
        if (role < 0 || role > 6) return {0.0, false};
        return PITCHER_ROLES[expectation - EXPECTATION_STARTING_ROTATION][role];
    }
    const HITTER_TABLE* table = nullptr;
    switch (expectation) {
        case EXPECTATION_STARTING_LINEUP:
            table = &STARTING_LINEUP;
            break;
        case EXPECTATION_TOP_OF_LINEUP:
            table = &TOP_OF_LINEUP;
            break;
        case EXPECTATION_MIDDLE_OF_LINEUP:
            table = &MIDDLE_OF_LINEUP;
            break;
        case EXPECTATION_BENCH:
            table = &BENCH;
            break;
        default:
            return {0.0, false};
    }
    const int32_t versus_right = uses_dh ? 2 : 0;
    const int32_t a = spot_class(team.get_batting_order_spot(versus_right, player.id));
    const int32_t b = spot_class(team.get_batting_order_spot(versus_right + 1, player.id));
    return (*table)[a][b];
}

HUMAN_MANAGER* manager_of(const TEAM& team) {
    return team.human_id != 0 ? lookups().human_manager(team.human_id) : nullptr;
}

// Complaint or trade demand of an unhappy player of a losing team. True
// when its conditions held: his day ends here, whatever the draws gave.
bool voice_displeasure(TEAM& team, LEAGUE& league, PLAYER& player, double factor) {
    int32_t morale = player.compute_morale();
    if (morale >= 60 || factor >= -0.1 || team.g <= 20 || team.pct >= 0.55 ||
        player.get_loyalty_affinity(team.team_id) >= 80 || player.mlb_service_years <= 5)
        return false;
    if (random_1_to_n(2000) >= 200 - round_to_int(2.0 * morale)) return true;
    HUMAN_MANAGER* manager = manager_of(team);
    if (morale >= 20) {
        if (player.has_recent_event(MORALE_COMPLAINED_ABOUT_ROLE)) return true;
        if (manager != nullptr) player_services().send_player_role_letter(player, *manager, false);
        player.apply_morale_event(MORALE_COMPLAINED_ABOUT_ROLE);
        player_services().start_storyline(STORYLINE_TRIGGER_ROLE_COMPLAINT, &team, &league, &player);
        return true;
    }
    if (player.has_recent_event(MORALE_DEMANDED_TRADE) || random_1_to_n(3) != 1) return true;
    if (manager != nullptr) {
        player_services().send_player_role_letter(player, *manager, true);
    } else if (team.human_id == 0 && random_coin_flip()) {
        player.trade_status = TRADE_STATUS_ON_BLOCK;
        std::string text = "Put %n on the trading block.";
        text.replace(text.find("%n"), 2, player.build_html_link());
        team.add_news(text.c_str(), true);
    }
    player.apply_morale_event(MORALE_DEMANDED_TRADE);
    player_services().send_unhappy_player_news(player, team, &league);
    return true;
}

// A content player of a human-run club in the last year of his contract asks
// for an extension. True when he asked.
bool wish_for_extension(TEAM& team, LEAGUE& league, PLAYER& player, double factor) {
    if (team.parent_team_id != 0 || player.retirement_planned != 0) return false;
    if (player.compute_morale() <= 70 || random_1_to_n(10) != 1 || factor < 0.0) return false;
    HUMAN_MANAGER* manager = manager_of(team);
    if (manager == nullptr || team.g <= 20 || league.league_state != LEAGUE_STATE_REGULAR_SEASON)
        return false;
    const PLAYER_CONTRACT& contract = player.contract;
    if (contract.is_major == 0 || contract.years - 1 != contract.current_year) return false;
    if (player.club().contract_extension.years != 0) return false;
    if (player.wants_to_test_free_agency(team.team_id) || !league.has_free_agency_service(player.id) ||
        player.refuses_to_negotiate(team.team_id) || player.has_recent_event(MORALE_ASKED_FOR_EXTENSION))
        return false;
    if (player.club().contract_offers.find_pending_contract_offer(team.team_id, CONTRACT_OFFER_EXTENSION) !=
        nullptr)
        return false;
    player_services().send_player_extension_letter(player, *manager);
    player.apply_morale_event(MORALE_ASKED_FOR_EXTENSION);
    player_services().start_storyline(STORYLINE_TRIGGER_EXTENSION_WISH, &team, &league, &player);
    return true;
}

// The season gives an old player reason to stop: below the league's value at
// his position, a Hall of Famer, or a poor or short season in the league.
bool has_poor_season(LEAGUE& league, PLAYER& player) {
    const int32_t code = player.get_position_or_role();
    const int32_t base =
        code >= 0 && code < LEAGUE_RATING_LEVEL_GROUPS ? league.position_rating_levels[0][code] : 0;
    if (player.values.overall_value >= round_to_int(0.8 * base)) return false;
    if (league.is_hall_of_famer(player)) return true;
    if (player.position == POSITION_PITCHER) {
        player.sum_season_pitching_stats(league.league_id, 0, 0, STATS_SPLIT_OVERALL, -1);
        return player.pitching_stats().g <= 5 ||
               player.pitching_stats().era - 2.0 > league.season_pitching_totals.era;
    }
    player.sum_season_batting_stats(league.league_id, 0, 0, STATS_SPLIT_OVERALL, -1);
    return player.batting_stats().g <= 5 ||
           player.batting_stats().avg + 0.055 < league.season_batting_totals[0].avg;
}

// He stands just short of a round career figure and plays on for it.
bool nears_milestone(PLAYER& player) {
    if (player.position == POSITION_PITCHER) {
        player.sum_career_pitching_stats(0, STATS_SPLIT_OVERALL, 0, 0);
        const int32_t wins = player.pitching_stats().w;
        return wins >= 285 && wins <= 299;
    }
    player.sum_career_batting_stats(0, STATS_SPLIT_OVERALL, 0, 0, 0);
    const int32_t hits = player.batting_stats().h;
    const int32_t home_runs = player.batting_stats().hr;
    return (hits >= 2850 && hits <= 2999) || (home_runs >= 470 && home_runs <= 499);
}

// A veteran of a parent team announces his retirement at the season's end.
void consider_retirement(TEAM& team, LEAGUE& league, PLAYER& player) {
    if (team.parent_team_id != 0 || player.retirement_planned != 0 || player.age <= 35) return;
    if (player.club().contract_extension.years != 0) return;
    bool reason = has_poor_season(league, player);
    if (!reason) {
        if (player.compute_season_performance(league.season_year, 0) > 0.0) return;
        if (player.age >= 38 && random_1_to_n(6) == 1) reason = true;
        if (player.age >= 42 && random_coin_flip()) reason = true;
        if (!reason) return;
    }
    if (nears_milestone(player)) return;
    if (random_1_to_n(5000) >= 10) return;
    player.retirement_planned = 1;
    if (HUMAN_MANAGER* manager = manager_of(team))
        player_services().send_player_retirement_letter(player, *manager);
    player_services().send_retirement_news(team, player, &league);
}

void in_season_day(TEAM& team, LEAGUE& league, PLAYER& player, bool uses_dh) {
    if (player.trade_status == TRADE_STATUS_ON_BLOCK) player.apply_morale_event(MORALE_ON_TRADING_BLOCK);
    meet_major_league_expectation(team, player);
    if (player.injury_is_injured != 0) return;

    const ROLE_CELL cell = role_factor(team, player, uses_dh);
    double factor = cell.factor;
    if (player.stretch_flag_a != 0)
        add_to_part(player.morale_player_performance, 10);
    else if (player.stretch_flag_b != 0)
        add_to_part(player.morale_player_performance, -10);

    const int32_t morale = player.compute_morale();
    if (factor > 0.0 && cell.as_expected && morale >= 50) factor -= 0.2;
    if (factor > 0.0 && morale >= 70) factor = 0.0;
    if ((cell.as_expected || (factor > 0.0 && morale < 70)) && player.morale_player_role < 0)
        player.morale_player_role = static_cast<int16_t>(round_to_int(0.9 * player.morale_player_role));
    const double change = factor < 0.0 ? factor * loyalty_factor(player) : factor;
    add_to_part(player.morale_player_role, round_to_int(100.0 * change));

    if (voice_displeasure(team, league, player, factor)) return;
    if (wish_for_extension(team, league, player, factor)) return;
    consider_retirement(team, league, player);
}

void off_season_day(const TEAM& team, PLAYER& player) {
    if (player.trade_status == TRADE_STATUS_ON_BLOCK) player.apply_morale_event(MORALE_ON_TRADING_BLOCK);
    drift(player.morale, 2);
    drift(player.morale_player_role, 2);
    drift(player.morale_player_performance, 12);
    drift(player.morale_team_performance, 12);
    drift(player.morale_team_transactions, 12);
    meet_major_league_expectation(team, player);
}

// The players of player_list, copied: the pass's own queries may refill it.
void take_player_list(const TEAM& team, std::vector<PLAYER*>& players) {
    players.clear();
    for (int32_t i = 0; i < team.player_list.get_count(); ++i) {
        PLAYER* player = team.player_list.get_as<PLAYER>(i);
        if (player != nullptr) players.push_back(player);
    }
}

}  // namespace

void TEAM::update_player_morale() {
    const WORLD* world = lookups().world();
    if (world == nullptr || world->morale_system_enabled == 0) return;
    LEAGUE* league = lookups().league(league_id);
    if (league == nullptr) return;

    std::vector<PLAYER*> players;
    list_active_roster();
    take_player_list(*this, players);
    const bool uses_dh = league->sub_league_uses_dh(sub_league_id);
    const bool in_season =
        league->league_state == LEAGUE_STATE_REGULAR_SEASON || league->league_state == LEAGUE_STATE_PLAYOFFS;
    for (PLAYER* player : players) {
        if (in_season)
            in_season_day(*this, *league, *player, uses_dh);
        else
            off_season_day(*this, *player);
    }

    list_reserve_players();
    take_player_list(*this, players);
    for (PLAYER* player : players)
        add_to_part(player->morale_player_role, -round_to_int(50.0 * loyalty_factor(*player)));
}
