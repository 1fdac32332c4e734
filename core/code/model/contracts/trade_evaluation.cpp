// The computer's judgement of a trade from one side's point of view: how the trade changes the team's
// organisation now, over the players' careers and in the future, weighed by the team's focus and the world's
// trading options, with the refusals for untouchables, overpaid and expiring players and ineligible ones.
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/contracts/contract.h"
#include "model/contracts/trade.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_comparators.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/number_helpers.h"
#include "zirk/ptrarray.h"

namespace {

constexpr int32_t GRADE_NO_TEAM = -3;
constexpr int32_t GRADE_OVERPAID = -6;
constexpr int32_t GRADE_UNTOUCHABLE = -7;
constexpr int32_t GRADE_EXPIRING = -8;
constexpr int32_t GRADE_INELIGIBLE = -9;
// Without affiliates the future counts a third less.
constexpr double NO_AFFILIATE_FUTURE_DIVISOR = 1.5;
// Each player gained or lost beyond the first costs or gives this much present value.
constexpr int32_t ROSTER_PLACE_VALUE = 100;

// The ratio's lower bounds of the grades 5 .. 1 (strictly above), 0 (above
// 1), and of -1 .. -4 (at least); below the last -5.
constexpr double GRADE_ABOVE[] = {1.07, 1.03, 1.015, 1.007, 1.002, 1.0};
constexpr double GRADE_AT_LEAST[] = {0.997, 0.993, 0.985, 0.97};
// A ratio inside the even band (grade 0).
constexpr double EVEN_RATIO = 1.001;

int32_t future_value(TEAM& team, PTRARRAY& list) {
    const int32_t value = team.compute_roster_value(list, 2);
    return team_has_affiliate(team) ? value : round_to_int(value / NO_AFFILIATE_FUTURE_DIVISOR);
}

// The average yearly salary the player would demand in the league; 0 for a
// demand of no years (no overpaid test is made then).
int32_t demanded_average(const PLAYER& player, const LEAGUE& league) {
    const PLAYER_CONTRACT demand = PLAYER_CONTRACT::make_contract_demand(player.id, league.league_id, false);
    if (demand.years == 0) return 0;
    int64_t sum = 0;
    for (int32_t year = 0; year < demand.years && year < CONTRACT_MAX_YEARS; ++year) sum += demand.salary[year];
    return static_cast<int32_t>(std::llround(static_cast<double>(sum) / demand.years));
}

// What the valuation of an organisation reads of one of its players.
struct MEMBER_KEY {
    const PLAYER* player = nullptr;
    int32_t id = 0;
    int32_t organization_id = 0;
    int32_t age = 0;
    int32_t position = 0;
    int32_t role = 0;
    int32_t injury_left = 0;
    int32_t injury_dl_left = 0;
    int32_t signing_cooldown_days = 0;
    int32_t trade_status = 0;
    int32_t service_years = 0;
    int32_t service_days = 0;
    int32_t pro_service_years = 0;
    int32_t draft_year = 0;
    int32_t options_used = 0;
    int32_t option_used_this_year = 0;
    int32_t on_waivers = 0;
    int32_t major_contract = 0;
    int32_t salary = 0;
    int32_t contract_years = 0;
    int32_t contract_year = 0;
    int32_t extension_salary = 0;
    PLAYER_VALUES values;
    bool operator==(const MEMBER_KEY&) const = default;
};

// The member's key as the player stands now.
MEMBER_KEY key_of(const PLAYER* player) {
    MEMBER_KEY key;
    key.player = player;
    if (player == nullptr) return key;
    key.id = player->id;
    key.organization_id = player->organization_id;
    key.age = player->age;
    key.position = player->position;
    key.role = player->role;
    key.injury_left = player->injury_left;
    key.injury_dl_left = player->injury_dl_left;
    key.signing_cooldown_days = player->signing_cooldown_days;
    key.trade_status = player->trade_status;
    key.service_years = player->mlb_service_years;
    key.service_days = player->mlb_service_days;
    key.pro_service_years = player->pro_service_years;
    key.draft_year = player->draft_year;
    key.options_used = player->options_used;
    key.option_used_this_year = player->option_used_this_year;
    key.on_waivers = player->is_on_waivers;
    key.major_contract = player->contract.is_major;
    key.salary = player->get_current_salary();
    key.contract_years = player->contract.years;
    key.contract_year = player->contract.current_year;
    key.extension_salary = player->club().contract_extension.salary[0];
    key.values = player->values;
    return key;
}

// A member as the round's valuation found him, and the marks it left on him: what the last of the three
// valuations left.
struct KEPT_MEMBER {
    MEMBER_KEY key;
    PLAYER_VALUES working_values;
    int32_t ai_value = 0;
    int32_t ai_position = 0;
    uint8_t was_on_active = 0;
};

// A club's figures of the round, with what they were made of.
struct KEPT_ORGANIZATION {
    uint64_t round = 0;  // 0 nothing kept
    int32_t league_id = 0;
    int32_t parent_team_id = 0;
    int32_t coach_id = 0;
    int32_t focus = 0;
    int32_t affiliates[TEAM_AFFILIATE_SLOTS] = {};
    int32_t active_roster[TEAM_ROSTER_SLOTS] = {};
    std::vector<KEPT_MEMBER> members;
    ORGANIZATION_FIGURES figures;
};

uint64_t open_round = 0;  // 0 closed
uint64_t last_round = 0;
std::vector<KEPT_ORGANIZATION> kept_organizations;  // by team id

// The kept figures still hold for the team, its organisation listed into its player list.
bool still_holds(const KEPT_ORGANIZATION& kept, const TEAM& team) {
    if (kept.round != open_round || kept.league_id != team.league_id || kept.parent_team_id != team.parent_team_id ||
        kept.coach_id != team.get_evaluating_coach_id() || kept.focus != team.team_focus ||
        !std::equal(std::begin(kept.affiliates), std::end(kept.affiliates), std::begin(team.affiliates)) ||
        !std::equal(std::begin(kept.active_roster), std::end(kept.active_roster), std::begin(team.active_roster)) ||
        kept.members.size() != static_cast<size_t>(team.player_list.get_count()))
        return false;
    for (int32_t i = 0; i < team.player_list.get_count(); ++i)
        if (kept.members[static_cast<size_t>(i)].key != key_of(team.player_list.get_as<PLAYER>(i)))
            return false;
    return true;
}

void keep(KEPT_ORGANIZATION& kept, const TEAM& team, const ORGANIZATION_FIGURES& figures) {
    kept.round = open_round;
    kept.league_id = team.league_id;
    kept.parent_team_id = team.parent_team_id;
    kept.coach_id = team.get_evaluating_coach_id();
    kept.focus = team.team_focus;
    std::copy(std::begin(team.affiliates), std::end(team.affiliates), std::begin(kept.affiliates));
    std::copy(std::begin(team.active_roster), std::end(team.active_roster), std::begin(kept.active_roster));
    kept.members.resize(static_cast<size_t>(team.player_list.get_count()));
    for (int32_t i = 0; i < team.player_list.get_count(); ++i) {
        KEPT_MEMBER& member = kept.members[static_cast<size_t>(i)];
        PLAYER* player = team.player_list.get_as<PLAYER>(i);
        member = KEPT_MEMBER();
        member.key = key_of(player);
        if (player == nullptr) continue;
        const PLAYER_LIVE_PART& live = player->live_part();
        member.working_values = live.working_values;
        member.ai_value = live.ai_value;
        member.ai_position = live.ai_position;
        member.was_on_active = player->was_on_active;
    }
    kept.figures = figures;
}

// The marks the valuation left, put back as it would leave them again.
void give_back_marks(const KEPT_ORGANIZATION& kept, TEAM& team) {
    for (int32_t i = 0; i < team.player_list.get_count(); ++i) {
        PLAYER* player = team.player_list.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        const KEPT_MEMBER& member = kept.members[static_cast<size_t>(i)];
        PLAYER_LIVE_PART& live = player->live_part();
        live.working_values = member.working_values;
        live.ai_value = member.ai_value;
        live.ai_position = member.ai_position;
        player->was_on_active = member.was_on_active;
    }
}

ORGANIZATION_FIGURES value_organization(TEAM& team) {
    ORGANIZATION_FIGURES figures;
    figures.now = team.compute_roster_value(team.player_list, 0);
    figures.career = team.compute_roster_value(team.player_list, 1);
    figures.future = future_value(team, team.player_list);
    return figures;
}

int32_t grade_of_ratio(double ratio) {
    for (int32_t i = 0; i < 5; ++i)
        if (ratio > GRADE_ABOVE[i]) return 5 - i;
    if (ratio > GRADE_ABOVE[5]) return 0;
    for (int32_t i = 0; i < 4; ++i)
        if (ratio >= GRADE_AT_LEAST[i]) return -1 - i;
    return -5;
}

}  // namespace

void open_grading_round() { open_round = ++last_round; }

void close_grading_round() { open_round = 0; }

ORGANIZATION_FIGURES organization_figures(TEAM& team) {
    team.list_organization();
    if (open_round == 0 || team.team_id <= 0) return value_organization(team);
    const auto at = static_cast<size_t>(team.team_id);
    if (kept_organizations.size() <= at) kept_organizations.resize(at + 1);
    KEPT_ORGANIZATION& kept = kept_organizations[at];
    if (still_holds(kept, team)) {
        give_back_marks(kept, team);
        return kept.figures;
    }
    const ORGANIZATION_FIGURES figures = value_organization(team);
    keep(kept, team, figures);
    return figures;
}

int32_t TRADE::evaluate_side(int32_t side) const {
    if (side != 0 && side != 1) return GRADE_INELIGIBLE;
    const int32_t other = 1 - side;
    TEAM* team = team_ids[side] > 0 ? lookups().team(team_ids[side]) : nullptr;
    if (team == nullptr) return GRADE_NO_TEAM;
    const LEAGUE* league = lookups().league(team->league_id);
    const WORLD* world = lookups().world();

    // The organisation now, and after the trade. One scratch list: the
    // engine grades many trades a day.
    static PTRARRAY after{64, 0};
    after.remove_all();
    const ORGANIZATION_FIGURES figures = organization_figures(*team);
    const int32_t v0 = figures.now;
    const int32_t v1 = figures.career;
    const int32_t v2 = figures.future;
    for (int32_t i = 0; i < team->player_list.get_count(); ++i) {
        PLAYER* player = team->player_list.get_as<PLAYER>(i);
        if (player != nullptr && !contains_player(player->id)) after.add(player);
    }
    int32_t received = 0;
    int32_t given = 0;
    for (int32_t id : player_ids[other]) {
        PLAYER* player = lookup_player(id);
        if (player == nullptr) continue;
        ++received;
        if (league != nullptr && !league->is_player_eligible(id, team->team_id, false)) return GRADE_INELIGIBLE;
        after.add(player);
    }
    for (int32_t id : player_ids[side])
        if (lookup_player(id) != nullptr) ++given;

    int64_t n0 = team->compute_roster_value(after, 0);
    const int64_t n1 = team->compute_roster_value(after, 1);
    int64_t n2 = future_value(*team, after);
    const int32_t extra_players = received - given;

    // Draft picks, weighed by the league's money scale of values.
    const int32_t value_scale0 = league != nullptr ? league->position_rating_levels[0][0] : 0;
    const int32_t value_scale5 = league != nullptr ? league->position_rating_levels[0][5] : 0;
    const int32_t pick_value = round_to_int(1.75 * value_scale0) - value_scale5;
    if (pick_value >= 1) {
        for (int32_t round : draft_pick_rounds[side])
            if (round > 0) n2 -= round_to_int(static_cast<double>(pick_value) / round);
        for (int32_t round : draft_pick_rounds[other])
            if (round > 0) n2 += round_to_int(0.95 * pick_value / round);
    }

    // Cash. A league without a fourth salary step has no scale for it: the
    // cash term is left out.
    const int64_t net = static_cast<int64_t>(cash[other]) - cash[side];
    if (league != nullptr) {
        const uint32_t salary4 = static_cast<uint32_t>(league->rules_player_salary[4]);
        if (std::llabs(net) > league->rules_player_salary[0] && salary4 != 0) {
            const double divisor = net < 0 ? 5.0 : 15.0;
            n0 += round_to_int(static_cast<double>(value_scale5) / salary4 * static_cast<double>(net) / divisor);
        }
        if (net > league->rules_player_salary[1] && n0 >= v0 && n1 >= v1 && n2 >= v2) return 1;
    }

    // Roster places: the first player gained or lost is free.
    const int32_t places = extra_players > 0 ? extra_players - 1 : extra_players < 0 ? extra_players + 1 : 0;
    n0 += static_cast<int64_t>(ROSTER_PLACE_VALUE) * places;

    const TEAM* other_team = team_ids[other] > 0 ? lookups().team(team_ids[other]) : nullptr;
    const int32_t difficulty = world != nullptr ? world->trading_difficulty : 0;
    const int32_t preference = world != nullptr ? world->trading_preference : 0;
    const double human_factor = other_team != nullptr && other_team->human_team != 0 ? 1.0 - 0.007 * difficulty : 1.0;
    double w0 = 2.5 - 0.5 * preference;
    const double w1 = 1.5 - 0.25 * preference;
    double w2 = 2.0 + 0.75 * preference;
    if (team->team_focus == 2) {
        w2 *= 2.0;
        w0 *= 0.5;
    } else if (team->team_focus == 1) {
        w0 *= 1.5;
        w2 *= 0.5;
    }
    const double before = w1 * v1 + w0 * v0 + w2 * v2;
    const double now = human_factor * (w1 * static_cast<double>(n1) + w0 * static_cast<double>(n0) +
                                       w2 * static_cast<double>(n2));
    // An organisation worth nothing before: nothing after is even, anything
    // more is a great gain, anything less a great loss.
    double ratio = 1.0;
    if (before != 0.0) {
        ratio = now / before;
    } else if (now > 0.0) {
        ratio = GRADE_ABOVE[0] + 1.0;
    } else if (now < 0.0) {
        ratio = 0.0;
    } else {
        ratio = EVEN_RATIO;
    }

    for (int32_t id : player_ids[side]) {
        const PLAYER* player = lookup_player(id);
        if (player != nullptr && player->trade_status == 1 && ratio < 1.015) return GRADE_UNTOUCHABLE;
    }

    if (league != nullptr && league->rules_financials != 0) {
        if (ratio < 1.01) {
            for (int32_t id : player_ids[other]) {
                const PLAYER* player = lookup_player(id);
                if (player == nullptr) continue;
                const int64_t demand = demanded_average(*player, *league);
                if (demand == 0) continue;
                const int64_t salary = player->contract.current_major_salary();
                if ((3 * demand < salary && salary - demand > 3000000) ||
                    (5 * demand < salary && salary - demand > 2000000))
                    return GRADE_OVERPAID;
            }
        }
        for (int32_t id : player_ids[other]) {
            const PLAYER* player = lookup_player(id);
            if (player == nullptr || !league->has_free_agency_service(id)) continue;
            if (player->contract.years - player->contract.current_year != 1 ||
                player->club().contract_extension.years != 0)
                continue;
            if (team->g > round_to_int(0.9 * league->rules_schedule_games_per_team) &&
                (league->league_state == LEAGUE_STATE_REGULAR_SEASON || league->league_state == LEAGUE_STATE_PLAYOFFS))
                return GRADE_EXPIRING;
            if (league->league_state == LEAGUE_STATE_OFFSEASON && world != nullptr &&
                world->has_pending_league_event(EVENT_FREE_AGENCY_FILING, league->league_id))
                return GRADE_EXPIRING;
        }
    }
    return grade_of_ratio(ratio);
}
