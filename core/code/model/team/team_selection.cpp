// The small services the computer's roster, trade and signing decisions share: trade targets, a
// team's strength at a position, the value of keeping a player, and the foreigner limits.
#include <algorithm>

#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/player.h"
#include "model/player/top_player_values.h"
#include "model/player/young_player_values.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"

namespace {

constexpr int32_t PROSPECT_AGE = 24;
constexpr int32_t VETERAN_AGE = 25;
constexpr int32_t PROSPECT_POOL = 31;
// Days after his arrival in which a player counts as just come (of the 90 counted down).
constexpr int32_t RECENT_ARRIVAL_DAYS = 60;
constexpr int32_t HALL_OF_FAME_VETERAN_YEARS = 11;

constexpr int32_t TRADE_STATUS_BLOCK = 2;

// The player fits the query code: 2..9 his position, 10 any non-pitcher,
// 11 a pitcher able to start, 12 and 13 a pitcher of starter grade 2 or less.
bool fits_trade_code(const PLAYER& p, int32_t starter_grade, int32_t code) {
    if (code >= POSITION_CATCHER && code <= POSITION_RIGHT_FIELD) return p.position == code;
    if (code == POSITION_DESIGNATED_HITTER) return p.position != POSITION_PITCHER;
    if (p.position != POSITION_PITCHER) return false;
    return code == POSITION_STARTING_PITCHER ? starter_grade >= 3 : starter_grade <= 2;
}

// The strength walk's match: for relievers and closers the pitcher's role.
bool fits_strength_code(const PLAYER& p, int32_t code, int32_t league_id) {
    if (code == POSITION_RELIEVER || code == POSITION_CLOSER) return p.position == POSITION_PITCHER && p.role == code;
    if (code >= POSITION_CATCHER && code <= POSITION_RIGHT_FIELD) return p.position == code;
    if (code == POSITION_DESIGNATED_HITTER) return p.position != POSITION_PITCHER;
    return p.position == POSITION_PITCHER && p.get_starter_grade(league_id, false) >= 3;
}

int16_t compare_by_value_key(const PLAYER* a, const PLAYER* b, int32_t key) {
    auto value = [key](const PLAYER* p) -> int32_t {
        switch (key) {
            case 1: return p->values.talent_value;
            case 2: return p->values.pitching_value;
            case 3: return p->values.pitching_value_talent;
            default: return p->values.overall_value;
        }
    };
    const int32_t va = value(a);
    const int32_t vb = value(b);
    return va > vb ? -1 : (va < vb ? 1 : 0);
}

// The same order, equal values by player id, the higher first (the strength overviews' order).
int16_t compare_by_value_key_then_id(const PLAYER* a, const PLAYER* b, int32_t key) {
    const int16_t by_value = compare_by_value_key(a, b, key);
    if (by_value != 0) return by_value;
    return a->id > b->id ? -1 : (a->id < b->id ? 1 : 0);
}

int32_t disabled_window(const LEAGUE* league) {
    if (league == nullptr) return 90;
    switch (league->league_state) {
        case LEAGUE_STATE_PLAYOFFS: return 0;
        case LEAGUE_STATE_SPRING_TRAINING: return 15;
        case LEAGUE_STATE_REGULAR_SEASON: return 30;
        default: return 90;
    }
}

// The league's base value at the player's position, or his role for a pitcher; 0 without a league.
int32_t position_base_value(const LEAGUE* league, const PLAYER& player) {
    return league != nullptr ? league->position_level(BASE_VALUE_ROW, player.get_position_or_role()) : 0;
}

int32_t typical_rotation(const LEAGUE* league) {
    return league != nullptr && league->ai_rotation_size >= 1 && league->ai_rotation_size <= TEAM_ROTATION_SLOTS
               ? league->ai_rotation_size
               : 5;
}

}  // namespace

bool is_trade_prospect(const PLAYER& player, const LEAGUE* league) {
    if (player.age > PROSPECT_AGE || player.trade_status == 1) return false;
    const int32_t overall = player.values.overall_value;
    return overall < round_to_int(0.6 * player.values.talent_value) ||
           overall < 0.7 * position_base_value(league, player);
}

// --- Trade targets ----------------------------------------------------------------------------

namespace {

// The n-th member (from 1) who fits the code and is at least min_age years old; null when too few.
PLAYER* nth_trade_fit(const TRADE_ORGANIZATION& organization, int32_t code, int32_t min_age, int32_t n) {
    int32_t found = 0;
    for (const TRADE_ORGANIZATION::MEMBER& member : organization.members) {
        const PLAYER& p = *member.player;
        if (p.age >= min_age && fits_trade_code(p, member.starter_grade, code) && ++found == n) return member.player;
    }
    return nullptr;
}

// Starters and relievers are drawn from the best two (or the two after them).
bool rank_is_drawn(int32_t code) { return code == POSITION_STARTING_PITCHER || code == POSITION_RELIEVER; }

}  // namespace

void TEAM::list_trade_organization(TRADE_ORGANIZATION& organization) const {
    organization.members.clear();
    for (int32_t i = 0; i < player_list.get_count(); ++i) {
        PLAYER* p = player_list.get_as<PLAYER>(i);
        if (p == nullptr) continue;
        TRADE_ORGANIZATION::MEMBER member;
        member.player = p;
        if (p->position == POSITION_PITCHER)
            member.starter_grade = static_cast<int8_t>(p->get_starter_grade(league_id, false));
        organization.members.push_back(member);
    }
    std::sort(organization.members.begin(), organization.members.end(),
              [](const TRADE_ORGANIZATION::MEMBER& a, const TRADE_ORGANIZATION::MEMBER& b) {
                  if (a.player->values.overall_value != b.player->values.overall_value)
                      return a.player->values.overall_value > b.player->values.overall_value;
                  return a.player->id < b.player->id;
              });
}

PLAYER* TEAM::pick_trade_target(int32_t code) {
    TRADE_ORGANIZATION organization;
    list_trade_organization(organization);
    return pick_trade_target(organization, code);
}

PLAYER* TEAM::pick_trade_target(const TRADE_ORGANIZATION& organization, int32_t code) const {
    const int32_t n = rank_is_drawn(code) ? random_1_to_n(2) : 1;
    return nth_trade_fit(organization, code, 0, n);
}

PLAYER* TEAM::pick_veteran_trade_target(int32_t code) {
    TRADE_ORGANIZATION organization;
    list_trade_organization(organization);
    return pick_veteran_trade_target(organization, code);
}

PLAYER* TEAM::pick_veteran_trade_target(const TRADE_ORGANIZATION& organization, int32_t code) const {
    const int32_t n = rank_is_drawn(code) ? random_1_to_n(2) + 2 : 2;
    return nth_trade_fit(organization, code, VETERAN_AGE, n);
}

PLAYER* TEAM::pick_prospect_trade_target(int32_t part) {
    TRADE_ORGANIZATION organization;
    list_trade_organization(organization);
    return pick_prospect_trade_target(organization, part);
}

PLAYER* TEAM::pick_prospect_trade_target(TRADE_ORGANIZATION& organization, int32_t part) const {
    std::vector<PLAYER*>& candidates = organization.candidates;
    candidates.clear();
    const LEAGUE* league = lookups().league(league_id);
    for (const TRADE_ORGANIZATION::MEMBER& member : organization.members)
        if (is_trade_prospect(*member.player, league)) candidates.push_back(member.player);
    if (candidates.size() <= 4) return nullptr;
    std::sort(candidates.begin(), candidates.end(), [](const PLAYER* a, const PLAYER* b) {
        if (a->values.talent_value != b->values.talent_value) return a->values.talent_value > b->values.talent_value;
        return a->id < b->id;
    });
    const int32_t n = std::min<int32_t>(static_cast<int32_t>(candidates.size()), PROSPECT_POOL);
    // The part's third of the best, without the first three.
    const int32_t first = std::max(part * n / 3, 3);
    const int32_t last = std::min((part + 1) * n / 3, n);
    if (last <= first) return nullptr;
    return candidates[static_cast<size_t>(first + random_1_to_n(last - first) - 1)];
}

PLAYER* TEAM::pick_trading_block_player() {
    TRADE_ORGANIZATION organization;
    list_trade_organization(organization);
    return pick_trading_block_player(organization);
}

PLAYER* TEAM::pick_trading_block_player(TRADE_ORGANIZATION& organization) const {
    std::vector<PLAYER*>& block = organization.candidates;
    block.clear();
    for (const TRADE_ORGANIZATION::MEMBER& member : organization.members)
        if (member.player->trade_status == TRADE_STATUS_BLOCK) block.push_back(member.player);
    if (block.empty()) return nullptr;
    return block[static_cast<size_t>(random_1_to_n(static_cast<int32_t>(block.size())) - 1)];
}

// --- Strength at a position ------------------------------------------------------------------

void TEAM::list_strength_scope(int32_t scope, int32_t code, PTRARRAY& list) {
    list.remove_all();
    const LEAGUE* league = lookups().league(league_id);
    const int32_t season = league != nullptr ? league->season_year : 0;
    const bool pitching = code == POSITION_RELIEVER || code == POSITION_CLOSER;
    if (scope == 0) {
        for (int32_t id : active_roster)
            if (PLAYER* p = id != 0 ? lookups().player(id) : nullptr) list.add(p);
        const int32_t window = disabled_window(league);
        for (int32_t id : disabled_list) {
            PLAYER* p = id != 0 ? lookups().player(id) : nullptr;
            if (p != nullptr && p->injury_left <= window) list.add(p);
        }
        // Their list values, with this season's performances, as the league's top-players list has them.
        compute_top_player_values(season, list, code);
        for (int32_t i = 0; i < list.get_count(); ++i) {
            PLAYER* p = list.get_as<PLAYER>(i);
            p->live_part().ai_value = p->sort_key_a;
        }
        list.sort<PLAYER>(compare_by_value_key_then_id, pitching ? 2 : 0);
        return;
    }
    list_organization();
    for (int32_t i = 0; i < player_list.get_count(); ++i) {
        PLAYER* p = player_list.get_as<PLAYER>(i);
        if (p != nullptr && !(p->team_id == team_id && p->age > VETERAN_AGE)) list.add(p);
    }
    compute_prospect_values(season, list, code);
    for (int32_t i = 0; i < list.get_count(); ++i) {
        PLAYER* p = list.get_as<PLAYER>(i);
        p->live_part().ai_value = p->sort_key_a;
    }
    list.sort<PLAYER>(compare_by_value_key_then_id, pitching ? 3 : 1);
}

double TEAM::get_position_strength(int32_t scope, int32_t code) {
    if (scope == 2) return get_position_strength(0, code) + 0.5 * get_position_strength(1, code);
    if (scope != 0 && scope != 1) return 0.0;
    PTRARRAY list{200, 200};
    list_strength_scope(scope, code, list);
    const int32_t rotation = typical_rotation(lookups().league(league_id));
    int32_t k = code == POSITION_STARTING_PITCHER ? rotation - 1 : (code == POSITION_RELIEVER ? 10 - rotation : 1);
    if (scope == 1) ++k;
    if (k <= 0) return 0.0;
    double sum = 0.0;
    int32_t added = 0;
    for (int32_t i = 0; i < list.get_count() && added < k; ++i) {
        const PLAYER* p = list.get_as<PLAYER>(i);
        if (!fits_strength_code(*p, code, league_id)) continue;
        sum += p->live().ai_value;
        ++added;
    }
    if (added < k && (code == POSITION_RELIEVER || code == POSITION_CLOSER)) {
        for (int32_t i = 0; i < list.get_count() && added < k; ++i) {
            const PLAYER* p = list.get_as<PLAYER>(i);
            if (p->position != POSITION_PITCHER || p->role == PITCHER_ROLE_STARTER) continue;
            sum += p->live().ai_value;
            ++added;
        }
    }
    return added == k ? sum : 0.0;
}

PLAYER* TEAM::find_top_player_at_position(int32_t scope, int32_t code) {
    PTRARRAY list{200, 200};
    list_strength_scope(scope == 1 ? 1 : 0, code, list);
    const bool pitching = code == POSITION_RELIEVER || code == POSITION_CLOSER;
    for (int32_t i = 0; i < list.get_count(); ++i) {
        PLAYER* p = list.get_as<PLAYER>(i);
        if (pitching ? (p->position == POSITION_PITCHER && p->role == code) : fits_strength_code(*p, code, league_id))
            return p;
    }
    if (pitching) {
        for (int32_t i = 0; i < list.get_count(); ++i) {
            PLAYER* p = list.get_as<PLAYER>(i);
            if (p->position == POSITION_PITCHER && p->role > PITCHER_ROLE_STARTER) return p;
        }
    }
    return nullptr;
}

// --- Keeping a player ------------------------------------------------------------------------

namespace {

// The runs of the clubs' decisions (KEEP_BONUS_RUN): the keep bonus's Hall of Fame question walks every
// season line of a long career, and a club weighs its veterans again for every waiver candidate, every trade
// it looks at and every signing pass. Inside a run a player's answer is kept in his live part with the run's
// number, the league and the counts of his season lines, and asked again when one of them has changed.
struct KEEP_BONUS_RUNS {
    int32_t open = 0;
    uint64_t current = 0;  // the number of the open run (0: none yet)
};

KEEP_BONUS_RUNS& keep_bonus_runs() {
    static KEEP_BONUS_RUNS runs;
    return runs;
}

// The quick look first (a player who plays keeps the sums of his past seasons), then the full test.
bool passes_hall_of_fame_test(const LEAGUE& league, PLAYER& player) {
    const bool may_be = player.find_live_part() != nullptr ? league.may_be_hall_of_famer_keeping_past(player)
                                                           : league.may_be_hall_of_famer(player);
    return may_be && league.is_hall_of_famer(player);
}

bool on_his_way_to_hall_of_fame(const LEAGUE& league, PLAYER& player) {
    const KEEP_BONUS_RUNS& runs = keep_bonus_runs();
    if (runs.open <= 0 || player.find_live_part() == nullptr) return passes_hall_of_fame_test(league, player);
    PLAYER_LIVE_PART& live = player.live_part();
    const int32_t batting = player.lists().season_batting_lines.get_count();
    const int32_t pitching = player.lists().season_pitching_lines.get_count();
    if (live.keep_bonus_run != runs.current || live.keep_bonus_league_id != league.league_id ||
        live.keep_bonus_batting_lines != batting || live.keep_bonus_pitching_lines != pitching) {
        live.keep_bonus_run = runs.current;
        live.keep_bonus_league_id = league.league_id;
        live.keep_bonus_batting_lines = batting;
        live.keep_bonus_pitching_lines = pitching;
        live.keep_bonus_hall_of_famer = passes_hall_of_fame_test(league, player);
    }
    return live.keep_bonus_hall_of_famer;
}

}  // namespace

KEEP_BONUS_RUN::KEEP_BONUS_RUN() {
    // A run nested in another is part of it; each outermost run has a number of its own.
    if (keep_bonus_runs().open++ == 0) ++keep_bonus_runs().current;
}

KEEP_BONUS_RUN::~KEEP_BONUS_RUN() { --keep_bonus_runs().open; }

double TEAM::get_contract_keep_bonus(const LEAGUE& league, PLAYER& player) const {
    double bonus = 0.0;
    if (league.rules_financials != 0) {
        const int32_t salary = player.get_current_salary();
        static constexpr double TIER_BONUS[LEAGUE_SALARY_TIERS] = {0.0, 0.02, 0.05, 0.1, 0.2, 0.35, 0.7, 1.0};
        for (int32_t tier = LEAGUE_SALARY_TIERS - 1; tier >= 1; --tier) {
            if (salary >= league.rules_player_salary[tier]) {
                bonus = TIER_BONUS[tier];
                break;
            }
        }
        if (salary >= league.rules_player_salary[3] && player.contract.years - player.contract.current_year > 1)
            bonus += 0.1;
        if (player.club().contract_extension.salary[0] >= league.rules_player_salary[1]) bonus += 0.3;
        // A major leaguer who has just come is kept a while: more in his first month.
        if (player.contract.is_major != 0) {
            if (player.signing_cooldown_days > RECENT_ARRIVAL_DAYS) {
                bonus += 0.3;
            } else if (player.signing_cooldown_days > 0) {
                bonus += 0.2;
            }
        }
    }
    if (player.mlb_service_days > 0) bonus += 0.02;
    const int32_t years = player.mlb_service_years;
    if (years >= 1) bonus += 0.02;
    if (years > 2) bonus += 0.05;
    if (years > 4) bonus += 0.02;
    if (years > 8) bonus += 0.02;
    bonus *= 0.5;
    // A long-serving veteran on his way to the league's Hall of Fame is not let go.
    if (league.parent_league_id == 0 && player.pro_service_years > HALL_OF_FAME_VETERAN_YEARS &&
        on_his_way_to_hall_of_fame(league, player))
        bonus = 3.0;
    const int32_t since_draft = league.season_year - player.draft_year;
    if (since_draft < 4) bonus -= (4 - since_draft) * 0.01;
    if (league.rules_minor_league_options != 0 && player.options_used == 3 &&
        player.option_used_this_year == 0 && player.is_on_waivers == 0) {
        bonus += 0.02;
        // Out of options, young and more talented than the league's player at his position.
        if (player.age <= 25 && player.values.talent_value > position_base_value(&league, player))
            bonus += 0.1;
    }
    return bonus;
}

double TEAM::get_focus_keep_bonus(const PLAYER& player) const {
    if (team_focus == 1) {
        switch (player.mlb_service_years) {
            case 0: return -0.07;
            case 1: return -0.05;
            case 2:
            case 3: return -0.03;
            case 4:
            case 5: return 0.0;
            case 6:
            case 7: return 0.03;
            default: return 0.05;
        }
    }
    if (team_focus == 2) {
        if (player.age < 27) return player.mlb_service_years > 0 ? 0.12 : 0.1;
        if (player.age > 37) return -0.08;
        if (player.age >= 34) return -0.05;
        if (player.age >= 31) return -0.03;
    }
    return 0.0;
}

bool TEAM::can_add_foreigner(const LEAGUE& league, const PLAYER& player, int32_t foreign_pitchers,
                             int32_t foreign_hitters) const {
    if (league.rules_foreigner_limit == 0 || !player.is_foreigner_for(team_id, league.league_id)) return true;
    if (league.rules_foreigner_limit < 0) return false;
    if (player.position == POSITION_PITCHER) {
        return league.rules_foreigner_pitcher_limit > 0 ? foreign_pitchers < league.rules_foreigner_pitcher_limit
                                                         : foreign_pitchers + foreign_hitters < league.rules_foreigner_limit;
    }
    return league.rules_foreigner_hitter_limit > 0 ? foreign_hitters < league.rules_foreigner_hitter_limit
                                                    : foreign_pitchers + foreign_hitters < league.rules_foreigner_limit;
}
