// TRADE: the side operations of a trade, the checks of cash, finances and the trading deadline, the vetoes
// and recent draftees, and the processing decision.
#include "model/contracts/trade.h"

#include <algorithm>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "zirk/ptrarray.h"

namespace {

// Guards the per-side arrays. Other code takes 1 - side as the opposite side, which works only for
// sides 0 and 1.
bool valid_side(int32_t side) { return side >= 0 && side < TRADE_SIDES; }

// The league of the team with that id; null when either does not resolve.
LEAGUE* league_of_team(int32_t team_id) {
    const TEAM* team = team_id > 0 ? lookups().team(team_id) : nullptr;
    return team != nullptr ? lookups().league(team->league_id) : nullptr;
}

// The records resolve through the installed lookups (a retired player is paged in by them).
// A veto holder is morale-driven from these marks on (1..100).
constexpr int32_t VETO_MORALE_FLOOR = 30;
// In find_veto a morale of 30 or less never blocks and 71 or more always does; from 31 to 70 the
// player's affinity to the two teams decides.
constexpr int32_t VETO_MORALE_CERTAIN = 70;
// Ten major-league years, more than four seasons with the organisation.
constexpr int32_t VETERAN_RIGHTS_SERVICE_YEARS = 10;
// The comparison is strict: four seasons do not give the right, five do.
constexpr int32_t VETERAN_RIGHTS_SEASONS_WITH_TEAM = 4;
// A draftee may be traded once a full year lies behind his draft.
constexpr int32_t DRAFTEE_WAIT_DAYS = 365;
// Compared with the league's running season, not with the player's draft year.
constexpr int32_t DRAFTEE_RULE_FIRST_SEASON = 1986;
// Injured for longer than this: no computer trade.
constexpr int32_t LONG_INJURY_DAYS = 30;

// The ten-and-five right: ten major-league service years and more than
// four seasons with his present organisation.
bool has_ten_and_five_rights(const PLAYER& player) {
    return player.mlb_service_years >= VETERAN_RIGHTS_SERVICE_YEARS &&
           player.count_seasons_with_team(player.organization_id) > VETERAN_RIGHTS_SEASONS_WITH_TEAM;
}

// The organisation's players on neither side of the trade, then the players
// the other side gives: the organisation after the trade. One scratch list
// (the program runs on one thread), so a trade check allocates nothing once
// it has grown.
PTRARRAY& list_after_trade(const TRADE& trade, TEAM& team, int32_t side) {
    // The next call overwrites this list, so a caller must finish with the result before it starts
    // another check.
    static PTRARRAY after{64, 0};
    after.remove_all();
    // Must come before the loop, which reads the player_list that this call prepares.
    team.list_organization();
    for (int32_t i = 0; i < team.player_list.get_count(); ++i) {
        PLAYER* player = team.player_list.get_as<PLAYER>(i);
        if (player != nullptr && !trade.contains_player(player->id)) after.add(player);
    }
    // Ids that do not resolve are skipped, so the finished list holds no null entries;
    // check_finances depends on that.
    for (int32_t id : trade.player_ids[1 - side]) {
        if (PLAYER* player = lookup_player(id)) after.add(player);
    }
    return after;
}

}  // namespace

// Empties only what the sides give. The team ids, the date and the status flags keep their values.
void TRADE::clear() {
    for (int32_t side = 0; side < TRADE_SIDES; ++side) {
        for (int32_t& player_id : player_ids[side]) player_id = 0;
        for (int32_t& round : draft_pick_rounds[side]) round = 0;
        cash[side] = 0;
    }
}

void TRADE::make_computer_proposal(const CALENDAR_DATE& today) {
    accepted = 1;
    computer_made = 1;
    date = today;
}

// Takes the lowest empty slot, so gaps left by remove_player_id are filled first. It does not look
// for duplicates; add_player does that before calling. slot is written only on success, and a full
// side gives false.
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
    // The slot is set to 0 and the others do not move up, so slot numbers handed out earlier still
    // fit their players.
    for (auto& side : player_ids)
        for (int32_t& slot : side)
            if (slot == player_id) slot = 0;
}

bool TRADE::contains_player(int32_t player_id) const {
    // Empty slots hold 0, so without this test an id of 0 would be found in every trade with a
    // free slot.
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
    // A side that gives no cash passes even when its team does not resolve.
    if (cash[side] == 0) return true;
    const TEAM* team = team_ids[side] > 0 ? lookups().team(team_ids[side]) : nullptr;
    if (team == nullptr) return false;
    const LEAGUE* league = lookups().league(team->league_id);
    // The limit applies only in a league with financials, and giving exactly all the cash the team
    // has still passes.
    if (league != nullptr && league->rules_financials != 0 && cash[side] > team->finances.cash) return false;
    return true;
}

bool TRADE::needs_waivers() const {
    for (int32_t side = 0; side < TRADE_SIDES; ++side) {
        if (!side_gives_players(side)) continue;
        const LEAGUE* league = league_of_team(team_ids[side]);
        // is_blocked_by_deadline tests the same deadline flag: a waiver period above 0 sends the
        // trade through waivers, a period of 0 blocks it. Only sides that give players count, so a
        // deal of cash and picks meets neither rule.
        if (league != nullptr && league->trading_deadline != 0 && league->rules_waiver_period_length > 0) {
            return true;
        }
    }
    return false;
}

bool TRADE::is_blocked_by_deadline() const {
    // process sets this flag once the players are on waivers; from then on the deadline no longer
    // stops the trade.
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

bool TRADE::side_gives_anything(int32_t side) const {
    if (!valid_side(side)) return false;
    if (side_gives_players(side) || cash[side] != 0) return true;
    for (int32_t round : draft_pick_rounds[side])
        if (round != 0) return true;
    return false;
}

bool TRADE::has_content() const { return side_gives_anything(0) || side_gives_anything(1); }

bool TRADE::add_player(int32_t player_id) {
    const PLAYER* player = lookup_player(player_id);
    if (player == nullptr || contains_player(player_id)) return false;
    if (!player_services().is_player_tradeable(player_id)) return false;
    for (int32_t side = 0; side < TRADE_SIDES; ++side) {
        // The player's organisation decides his side, not the caller. The test for a positive team
        // id keeps a player with organisation 0 off a side that has no team yet.
        if (team_ids[side] > 0 && player->organization_id == team_ids[side]) return add_player_id(side, player_id);
    }
    return false;
}

// Runs side by side and stops at the first failure. strict adds the tests for tradeable, recently
// signed and long-injured players; the vetoes and the draftee rule apply either way and come last,
// as they look at the whole trade.
bool TRADE::is_legal(bool strict) const {
    for (int32_t side = 0; side < TRADE_SIDES; ++side) {
        if (team_ids[side] == 0) return false;
        for (int32_t id : player_ids[side]) {
            const PLAYER* player = lookup_player(id);
            if (player == nullptr) continue;
            if (player->injury_is_injured != 0) return false;
            if (strict && (!player_services().is_player_tradeable(id) || player->is_recently_signed() ||
                           player->injury_left > LONG_INJURY_DAYS || player->injury_career_ending != 0))
                return false;
        }
        // Each side must give something here, whereas has_content is satisfied with one.
        if (!side_gives_anything(side)) return false;
        if (!check_cash(side) || !check_finances(side)) return false;
    }
    return find_veto() == 0 && find_recent_draftee() == 0;
}

bool TRADE::check_finances(int32_t side) const {
    if (!valid_side(side)) return false;
    TEAM* team = lookup_team(team_ids[side]);
    if (team == nullptr) return false;
    const LEAGUE* league = lookups().league(team->league_id);
    // A league without a parent and without financials sets no limits. A league with a parent goes
    // on, because its refusal test below applies whatever the financial rules are.
    if (league == nullptr || (league->parent_league_id == 0 && league->rules_financials == 0)) return true;

    const PTRARRAY& after_list = list_after_trade(*this, *team, side);
    if (league->parent_league_id != 0) {
        // These are the incoming players: one who can refuse assignment to this team stops the
        // trade.
        for (int32_t id : player_ids[1 - side]) {
            const PLAYER* player = lookup_player(id);
            if (player != nullptr && player->can_refuse_assignment(team->team_id)) return false;
        }
    }
    int64_t payroll = 0;
    for (int32_t i = 0; i < after_list.get_count(); ++i) {
        const PLAYER* player = after_list.get_as<PLAYER>(i);
        const PLAYER_CONTRACT& contract = player->contract;
        // The test on current_year keeps the index inside the ten salaries. Minor-league contracts
        // do not count towards the payroll.
        if (contract.is_major != 0 && contract.current_year < CONTRACT_MAX_YEARS)
            payroll += contract.salary[contract.current_year];
    }
    int64_t net_cash = static_cast<int64_t>(cash[1 - side]) - cash[side];
    // Cash above the league's maximum brings no room: with 9 million in hand, 3 million coming in
    // and a maximum of 10 million, only 1 million counts. A trade without net cash is not trimmed.
    if (net_cash != 0 && static_cast<int64_t>(team->finances.cash) + net_cash > league->rules_cash_maximum)
        net_cash = static_cast<int64_t>(league->rules_cash_maximum) - team->finances.cash;
    const int64_t before = team->get_remaining_budget(nullptr, true);
    const int64_t after = net_cash + team->get_remaining_budget(&after_list, true);
    // Has to come before the two limits below: a team already over budget may still make a trade
    // that does not worsen it, such as going from -5 million to -3 million.
    if (after >= before) return true;
    if (after < 0) return false;
    // A cap of 0 means no cap. Players and staff count together, and a sum equal to the cap
    // passes.
    return !(league->rules_salary_cap > 0 && payroll + team->get_staff_payroll() > league->rules_salary_cap);
}

void TRADE::get_budget_room(int32_t side, int32_t& before, int32_t& after) const {
    // Each early return leaves before and after untouched, so the caller must give them values
    // first.
    if (!valid_side(side)) return;
    TEAM* team = lookup_team(team_ids[side]);
    if (team == nullptr) return;
    const LEAGUE* league = lookups().league(team->league_id);
    if (league == nullptr || (league->parent_league_id == 0 && league->rules_financials == 0)) return;
    const PTRARRAY& after_list = list_after_trade(*this, *team, side);
    const int64_t room = static_cast<int64_t>(team->get_remaining_budget(&after_list, true)) + cash[1 - side] -
                         cash[side];
    before = team->get_remaining_budget(nullptr, true);
    // The room is added up in 64 bits and held to the 32-bit range, since a plain narrowing could
    // turn a large surplus into a debt.
    after = static_cast<int32_t>(std::clamp<int64_t>(room, INT32_MIN, INT32_MAX));
}

// Gives the id of the first player who blocks the trade, or 0. A veto needs a major-league
// contract with either a no-trade clause or the ten-and-five right; morale and affinity then
// decide whether he uses it.
int32_t TRADE::find_veto() const {
    for (int32_t side = 0; side < TRADE_SIDES; ++side) {
        for (int32_t id : player_ids[side]) {
            PLAYER* player = lookup_player(id);
            if (player == nullptr || player->contract.is_major == 0) continue;
            if (player->contract.no_trade == 0 && !has_ten_and_five_rights(*player)) continue;
            const int32_t morale = player->compute_morale();
            if (morale <= VETO_MORALE_FLOOR) continue;
            // At morale 50, a player with affinity 2 for the new team and 5 for his present one
            // refuses; with equal affinities he agrees.
            if (player->get_loyalty_affinity(team_ids[1 - side]) < player->get_loyalty_affinity(team_ids[side]) ||
                morale > VETO_MORALE_CERTAIN)
                return id;
        }
    }
    return 0;
}

int32_t TRADE::find_recent_draftee() const {
    const WORLD* world = lookups().world();
    if (world == nullptr) return 0;
    for (int32_t side = 0; side < TRADE_SIDES; ++side) {
        for (int32_t id : player_ids[side]) {
            const PLAYER* player = lookup_player(id);
            // More than one year in either count takes the player out of the rule.
            if (player == nullptr || player->experience > 1 || player->pro_service_years > 1) continue;
            const LEAGUE* league = lookups().league(player->league_id);
            // A league with a parent is judged by the parent's draft rules, season and draft date.
            if (league != nullptr && league->parent_league_id > 0)
                league = lookups().league(league->parent_league_id);
            if (league == nullptr || league->rules_amateur_draft == 0 ||
                league->season_year < DRAFTEE_RULE_FIRST_SEASON || league->allow_trading_recent_draftees != 0 ||
                player->draft_year <= 0)
                continue;
            // A copy, so that setting the year leaves the league's record alone. The league's
            // draft day in the player's own draft year stands for the day he was drafted.
            CALENDAR_DATE drafted = league->draft_date;
            drafted.set_year(player->draft_year);
            // 364 days after that day he still blocks the trade; at 365 he no longer does.
            if (CALENDAR_DATE::get_days_difference(world->current_date, drafted) < DRAFTEE_WAIT_DAYS) return id;
        }
    }
    return 0;
}

// A narrower test than is_legal: it repeats only ownership and money, so an injury, a veto or an
// empty side does not fail it.
bool TRADE::is_still_valid() const {
    for (int32_t side = 0; side < TRADE_SIDES; ++side) {
        for (int32_t id : player_ids[side]) {
            // Empty slots must be skipped first, because an id that does not resolve makes the
            // trade invalid here.
            if (id == 0) continue;
            const PLAYER* player = lookup_player(id);
            if (player == nullptr || player->organization_id != team_ids[side]) return false;
        }
        if (!check_cash(side) || !check_finances(side)) return false;
    }
    return true;
}

// True means the trade was carried out, false that it now waits for waivers.
bool TRADE::process() {
    // Done before the branch, so overlapping trades are closed whether this one executes now or
    // waits.
    player_services().close_overlapping_trades(*this);
    if (!needs_waivers()) {
        execute();
        return true;
    }
    for (int32_t side = 0; side < TRADE_SIDES; ++side) {
        TEAM* team = lookup_team(team_ids[side]);
        for (int32_t id : player_ids[side]) {
            PLAYER* player = lookup_player(id);
            // Players already on waivers are left as they are and not placed a second time.
            if (player != nullptr && team != nullptr && player->is_on_waivers == 0) team->place_on_waivers(*player, false);
        }
    }
    waiting_for_waivers = 1;
    return false;
}

TRADE* trade_in_list(const PTRARRAY& trades, int32_t index) {
    // The casts check nothing, so the list must hold only trades. A null entry stays null through
    // both.
    return static_cast<TRADE*>(static_cast<DATA_DEVICE_CLIENT*>(trades.get(index)));
}
