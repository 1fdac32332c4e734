// What a player asks of a league and how he stands toward a team: the contract demand and request, the
// playing-time discount, preference steps, patience, minor-league deals and the attitude tests.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/contracts/contract.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/league/league_records.h"
#include "model/league/value_ranking.h"
#include "model/player/awards.h"
#include "model/player/contract_demands.h"
#include "model/player/pitch_repertoire.h"
#include "model/player/player.h"
#include "model/player/player_upkeep.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/enum_text_ring.h"
#include "mytools/number_helpers.h"

bool gs_contract_demands_own_league_only = false;

namespace {

constexpr int64_t TEN_MILLION = 10000000;
constexpr int32_t YOUNG_PLAYER_AGE = 27;
constexpr int32_t FULL_STARTER_GRADE = 4;
constexpr int32_t PITCHER_EXPERIENCE_TO_PITCH = 150;

int64_t round64(double value) { return round_to_int(value); }

// Whether a player played for a team this season, as refuses_to_negotiate asks it (PLAYER::has_played_for_team
// with year 0): a game line for the team, or a season line for it in its league's season. Every club asks it
// of every free agent on its walks of the market, and each answer walked all his lines: the teams his lines
// name are read once for a run of walks (FREE_AGENT_MARKET_WALKS), by player, and read again once a line list
// of his has gained or lost a line. Only a season line of the asked year can answer, and season lines are kept
// in year order: the read goes back from his newest season line and stops at the first one before the year it
// was made for, so that a long career's earlier seasons are not read every day; an ask for an earlier year
// reads again down to that year.
class PLAYED_FOR_TEAM_MEMO {
public:
    // A run of market walks begins (the outermost of nested ones) or ends: what was read before is let go.
    void begin() {
        if (open_++ == 0) ++run_;
    }
    // A record is kept for each player asked of, and each keeps the teams of his lines: none of it is read
    // again once the run is over, so it goes with the run.
    void end() {
        if (--open_ > 0) return;
        std::vector<uint32_t>().swap(slots_);
        std::vector<KEPT>().swap(players_);
    }

    bool ask(PLAYER& player, int32_t team_id) {
        const WORLD* world = lookups().world();
        if (open_ <= 0 || player.retired != 0 || player.id <= 0 || world == nullptr)
            return player.has_played_for_team(0, team_id);
        const int32_t day =
            world->current_date.year * 10000 + world->current_date.month * 100 + world->current_date.day;
        KEPT& kept = kept_for(player.id);
        const COUNTS now = counts_of(player);
        const TEAM* team = lookups().team(team_id);
        const int32_t year = lookups().league_season_year(team != nullptr ? team->league_id : 0);
        if (kept.run != run_ || kept.player != &player || kept.day != day || !(kept.counts == now) ||
            year < kept.first_year) {
            kept.run = run_;
            kept.player = &player;
            kept.day = day;
            kept.counts = now;
            kept.first_year = year;
            read_lines(player, kept);
        }
        if (std::find(kept.game_teams.begin(), kept.game_teams.end(), team_id) != kept.game_teams.end()) return true;
        for (const SEASON& season : kept.seasons)
            if (season.team_id == team_id && season.year == year) return true;
        return false;
    }

private:
    struct COUNTS {
        int32_t lines[4] = {};
        bool operator==(const COUNTS&) const = default;
    };
    struct SEASON {
        int32_t year;
        int32_t team_id;
    };
    struct KEPT {
        uint64_t run = 0;
        const PLAYER* player = nullptr;
        int32_t day = 0;
        int32_t first_year = 0;  // the seasons kept are those of this year and later
        COUNTS counts;
        std::vector<int32_t> game_teams;  // each team once
        std::vector<SEASON> seasons;
    };

    static COUNTS counts_of(const PLAYER& player) {
        COUNTS c;
        c.lines[0] = player.lists().game_batting_lines.get_count();
        c.lines[1] = player.lists().game_pitching_lines.get_count();
        c.lines[2] = player.lists().season_batting_lines.get_count();
        c.lines[3] = player.lists().season_pitching_lines.get_count();
        return c;
    }

    template <typename LINE>
    static void add_game_teams(const PTRARRAY& lines, std::vector<int32_t>& teams) {
        for (int32_t i = 0; i < lines.get_count(); ++i) {
            const LINE* line = lines.get_as<LINE>(i);
            if (line != nullptr && std::find(teams.begin(), teams.end(), line->team_id) == teams.end())
                teams.push_back(line->team_id);
        }
    }

    template <typename LINE>
    static void add_seasons(const PTRARRAY& lines, int32_t first_year, std::vector<SEASON>& seasons) {
        for (int32_t i = lines.get_count() - 1; i >= 0; --i) {
            const LINE* line = lines.get_as<LINE>(i);
            if (line == nullptr) continue;
            if (line->year < first_year) break;
            seasons.push_back({line->year, line->team_id});
        }
    }

    static void read_lines(const PLAYER& player, KEPT& kept) {
        kept.game_teams.clear();
        kept.seasons.clear();
        add_game_teams<BASIC_BATTING_STATS>(player.lists().game_batting_lines, kept.game_teams);
        add_game_teams<BASIC_PITCHING_STATS>(player.lists().game_pitching_lines, kept.game_teams);
        add_seasons<BASIC_BATTING_STATS>(player.lists().season_batting_lines, kept.first_year, kept.seasons);
        add_seasons<BASIC_PITCHING_STATS>(player.lists().season_pitching_lines, kept.first_year, kept.seasons);
    }

    // The record of the player with the id, made empty on his first ask of the run. The players asked of are
    // the market's, a few thousand, while ids run over every player the world has known (retired ones the
    // most of them): a record for each id up to the highest asked would make the table grow with the
    // world's history, and each step of its growth hold the old table and the new at once.
    KEPT& kept_for(int32_t id) {
        const auto index = static_cast<size_t>(id);
        if (index >= slots_.size()) slots_.resize(index + 1, 0);
        if (slots_[index] == 0) {
            players_.emplace_back();
            slots_[index] = static_cast<uint32_t>(players_.size());
        }
        return players_[slots_[index] - 1];
    }

    std::vector<uint32_t> slots_;  // by player id: the number of his record plus one, 0 for none
    std::vector<KEPT> players_;
    int32_t open_ = 0;
    uint64_t run_ = 0;
};

PLAYED_FOR_TEAM_MEMO& played_for_team_memo() {
    static PLAYED_FOR_TEAM_MEMO memo;
    return memo;
}


int32_t tier_salary(const LEAGUE& league, int32_t tier) {
    return league.rules_player_salary[std::clamp(tier, 0, LEAGUE_SALARY_TIERS - 1)];
}

// Cut down to a multiple of the step (a step of 0 or less leaves it).
int64_t cut_to_step(int64_t amount, int64_t step) { return step > 0 ? amount / step * step : amount; }

int32_t to_salary(int64_t amount) { return clamp_to_int32(amount); }

// The awards of the kind won in the league in one of the seasons first..last.
int32_t count_awards_in_seasons(const PLAYER& player, int32_t league_id, int32_t kind, int32_t first_season,
                                int32_t last_season) {
    int32_t count = 0;
    for (int32_t i = 0; i < player.lists().awards.get_count(); ++i) {
        const auto* award = player.lists().awards.get_as<PLAYER_AWARD>(i);
        if (award == nullptr || award->league_id != league_id || award->award_id != kind) continue;
        if (award->season < first_season || award->season > last_season) continue;
        ++count;
    }
    return count;
}

// The position 2..9 with the most games in the field in the season (the
// first of a tie); 0 when he played none.
int32_t most_played_position(PLAYER& player, int32_t year, int32_t league_id) {
    int32_t best = 0;
    int32_t most = 0;
    for (int32_t position = 2; position <= 9; ++position) {
        player.sum_fielding_stats(year, league_id, 0, position, -1);
        if (player.fielding_stats().g > most) {
            most = player.fielding_stats().g;
            best = position;
        }
    }
    return best;
}

// The valuation code of a pitcher from his pitching totals in the scratch
// totals: SP by starts, CL by saves, else MR; without games by his starter
// grade and role.
int32_t pitcher_code(const PLAYER& player, int32_t league_id) {
    const PITCHING_STATS& totals = player.pitching_stats();
    if (totals.g <= 0) {
        if (player.get_starter_grade(league_id, false) >= STARTER_GRADE_TO_START) return PITCHER_ROLE_STARTER;
        return player.role == PITCHER_ROLE_CLOSER ? PITCHER_ROLE_CLOSER : PITCHER_ROLE_RELIEVER;
    }
    if (totals.gs > totals.g / 2.0) return PITCHER_ROLE_STARTER;
    if (static_cast<double>(totals.s) / totals.g > 0.3) return PITCHER_ROLE_CLOSER;
    return PITCHER_ROLE_RELIEVER;
}

// The valuation code the demand prices him at: a pitcher with fewer than two
// pitches as a position player, a position player who pitches more than he
// bats (two pitches, pitching experience above 150) as a pitcher; the
// season's totals of the league (last season's when this one has no games)
// are left in his scratch totals.
int32_t demand_code(PLAYER& player, const LEAGUE& league) {
    const int32_t year = league.season_year;
    player.sum_batting_stats(year, league.league_id, 0, -1, 0);
    if (player.batting_stats().g == 0) player.sum_batting_stats(year - 1, league.league_id, 0, -1, 0);
    player.sum_pitching_stats(year, league.league_id, 0, -1, 0);
    if (player.pitching_stats().g == 0) player.sum_pitching_stats(year - 1, league.league_id, 0, -1, 0);

    const int32_t pitches = count_pitch_types(player.ratings, false);
    bool as_pitcher = player.position == POSITION_PITCHER && pitches >= 2;
    if (player.position != POSITION_PITCHER && pitches >= 2 &&
        player.ratings.fielding_experience[POSITION_PITCHER] > PITCHER_EXPERIENCE_TO_PITCH &&
        player.pitching_stats().g > player.batting_stats().g) {
        as_pitcher = true;
    }
    if (as_pitcher) return pitcher_code(player, league.league_id);

    int32_t code = most_played_position(player, year, league.league_id);
    if (code == 0) code = most_played_position(player, year - 1, league.league_id);
    if (code == 0)
        code = player.position == POSITION_PITCHER ? POSITION_FIRST_BASE : player.get_best_position();
    return code == POSITION_DESIGNATED_HITTER ? POSITION_FIRST_BASE : code;
}

// The leagues whose teams would bid for him: his governing league first,
// then (unless only his own counts) every other top league with financial
// rules that takes free agents from other leagues, where he has the service
// for free agency and his value reaches 80% of its base value.
std::vector<const LEAGUE*> candidate_leagues(const PLAYER& player, const LEAGUE& own, bool own_league_only) {
    std::vector<const LEAGUE*> leagues{&own};
    const WORLD* world = lookups().world();
    if (own_league_only || gs_contract_demands_own_league_only || world == nullptr) return leagues;
    for (int32_t i = 0; i < world->leagues.get_count(); ++i) {
        const LEAGUE* other = world->leagues.get_as<LEAGUE>(i);
        if (other == nullptr || other == &own || other->deleted != 0 || other->parent_league_id != 0)
            continue;
        if (other->feeding_league_id != 0 || other->rules_financials == 0) continue;
        if (other->rules_free_agents_from_other_leagues == 0) continue;
        if (!other->has_free_agency_service(player.id)) continue;
        const int32_t code = player.get_position_or_role();
        if (player.values.overall_value <= round_to_int(0.8 * other->position_level(0, code))) continue;
        leagues.push_back(other);
    }
    return leagues;
}

// Keeps the scratch totals, the value block, position and role of a player
// and gives them back when it goes, whatever path the demand leaves by.
class DEMAND_SCRATCH {
public:
    explicit DEMAND_SCRATCH(PLAYER& player)
        : player_(player),
          batting_(player.batting_stats()),
          pitching_(player.pitching_stats()),
          fielding_(player.fielding_stats()),
          values_(player.values),
          position_(player.position),
          role_(player.role) {}
    ~DEMAND_SCRATCH() {
        player_.batting_stats() = batting_;
        player_.pitching_stats() = pitching_;
        player_.fielding_stats() = fielding_;
        player_.values = values_;
        player_.position = position_;
        player_.role = role_;
    }
    DEMAND_SCRATCH(const DEMAND_SCRATCH&) = delete;
    DEMAND_SCRATCH& operator=(const DEMAND_SCRATCH&) = delete;

private:
    PLAYER& player_;
    BATTING_STATS batting_;
    PITCHING_STATS pitching_;
    FIELDING_STATS fielding_;
    PLAYER_VALUES values_;
    uint8_t position_;
    uint8_t role_;
};

}  // namespace

FREE_AGENT_MARKET_WALKS::FREE_AGENT_MARKET_WALKS() { played_for_team_memo().begin(); }

FREE_AGENT_MARKET_WALKS::~FREE_AGENT_MARKET_WALKS() { played_for_team_memo().end(); }

int32_t demand_years(const PLAYER& player, const LEAGUE& league, int32_t tier, int32_t code) {
    const int32_t a = player.age;
    const int32_t n = tier;
    const int32_t s = player.mlb_service_years;
    const int32_t r1 = player.personal_number_a;
    const int32_t r2 = player.personal_number_b;
    const bool talent_above_base = player.values.talent_value > league.position_level(0, code);
    int32_t y = 0;
    bool final_years = false;
    if (a <= 34 && n >= 5 && code <= PITCHER_ROLE_STARTER && s >= 6 &&
        r2 % 300 < player.personality_loyalty) {
        y = r1 % 4 + 4;
    } else if (s <= 2 && n >= 4 && talent_above_base) {
        y = 1;
        final_years = true;
    } else if (s < 5 && n >= 4 && talent_above_base) {
        y = league.rules_fa_minimum_years - s;
    } else if (a > 35 && n >= 4) {
        y = r2 % 2 + 2;
    } else if (a > 35 && n >= 3) {
        y = 2;
        final_years = true;
    } else if (a > 31 && n >= 4) {
        y = r2 % 2 + 3;
    } else if (a > 31 && n >= 3) {
        y = 3;
        final_years = true;
    } else if (code <= PITCHER_ROLE_STARTER && n >= 5) {
        y = r2 % 3 + 3;
    } else if (code <= PITCHER_ROLE_STARTER && n == 4) {
        y = r2 % 3 + 2;
    } else if (code <= PITCHER_ROLE_STARTER && n == 3) {
        y = r2 % 2 + 2;
    } else if (n <= 1) {
        y = 1;
        final_years = true;
    } else {
        y = r2 % 3 + 1;
    }
    if (!final_years && y < 1) y = 2;

    // Role and age limits.
    if (code == PITCHER_ROLE_CLOSER) {
        y = std::min(y, a > 32 && n <= 3 ? 2 : 3);
    } else if (code == PITCHER_ROLE_RELIEVER) {
        if (a > 30 && n <= 4) {
            y = 1;
        } else {
            y = std::min(y, a > 32 ? 2 : 3);
        }
    } else if (y > 3 && a + y >= 38) {
        y = 2;
    }
    if (y >= 3 && a + y >= 40) y = 2;
    if (y >= 2 && a + y >= 42) y = 1;

    if (a > 25 && n < 3) y = 1;
    if (y == 1 && league.contract_renewals_done == 0 && league.league_state > LEAGUE_STATE_REGULAR_SEASON)
        y = 2;
    if (a <= 25) y = std::min(y, 3);
    if (league.age_maximum != 0 && a + y > league.age_maximum) y = 1;
    return std::clamp(y, 1, CONTRACT_MAX_YEARS);
}

namespace {

// A bonus clause's amount: the tier 1 salary raised by the player's fixed
// share of up to 49%, cut down to ten money steps.
int32_t bonus_amount(const PLAYER& player, const LEAGUE& league) {
    const int64_t b = league.rules_player_salary[1];
    return to_salary(cut_to_step(b + round64(b * (player.personal_number_b % 50) / 100.0),
                                 10 * static_cast<int64_t>(league.money_round_step)));
}

// The clauses a veteran with the service for free agency asks for: award
// bonuses, playing-time bonuses, options and rising salaries.
void add_demand_clauses(const PLAYER& player, const LEAGUE& league, int32_t tier, int32_t code,
                        PLAYER_CONTRACT& demand) {
    const int32_t n = tier;
    const int32_t r1 = player.personal_number_a;
    const int32_t r2 = player.personal_number_b;
    const int32_t a = player.age;
    const int32_t y = demand.years;
    const int32_t games = league.rules_schedule_games_per_team;
    const bool award_rule = (n >= 7 && r2 % 3 != 1) || (n >= 6 && r2 % 3 == 1);
    if (player.values.overall_value > league.position_level(0, code) &&
        player.mlb_service_years > league.rules_fa_minimum_years) {
        if (code == PITCHER_ROLE_STARTER) {
            const bool won = count_awards(player, league.league_id, AWARD_PITCHER_OF_THE_YEAR) > 0;
            if (award_rule || (won && n >= 5)) demand.top_pitcher_award_bonus = bonus_amount(player, league);
        } else if (code < PITCHER_ROLE_STARTER) {
            const bool won = count_awards(player, league.league_id, AWARD_HITTER_OF_THE_YEAR) > 0;
            if (award_rule || (won && n >= 5)) demand.mvp_bonus = bonus_amount(player, league);
        }
    } else if ((n == 3 || n == 4) && r1 % 4 == 1 && a >= 32) {
        if (code < PITCHER_ROLE_STARTER) {
            demand.minimum_pa = static_cast<int16_t>((3 * games / 20) * 20 - (r1 % 10) * 10);
            demand.minimum_pa_bonus = bonus_amount(player, league);
        } else if (code == PITCHER_ROLE_STARTER) {
            demand.minimum_ip = static_cast<int16_t>((round_to_int(1.3 * games) / 20) * 20 - (r1 % 5) * 5);
            demand.minimum_ip_bonus = bonus_amount(player, league);
        }
    }
    if (y > 2 && a + y >= 34 && (r2 % 3 == 1 || a + y >= 38)) {
        if (n < 4) {
            demand.last_year_team_option = 1;
        } else if (n == 4) {
            demand.last_year_team_option = 1;
            if (r1 % 2 == 1) demand.last_year_player_option = 1;
        } else {
            demand.last_year_player_option = 1;
        }
    }
    const int64_t d = demand.salary[0];
    if (d >= league.rules_player_salary[4] && y > 2 && (static_cast<int64_t>(r1) + r2) % 2 != 0) {
        const int64_t rise = round64(0.1 * y * d);
        const int64_t base = (y * d - rise) / y;
        const int64_t step = rise / (y * (y - 1) / 2);
        for (int32_t j = 0; j < y; ++j) demand.salary[j] = to_salary(base + j * step);
    }
}

// Every salary of the contract's years at least the league minimum, none past them.
void hold_salaries(PLAYER_CONTRACT& contract, int32_t minimum) {
    for (int32_t i = 0; i < CONTRACT_MAX_YEARS; ++i) {
        if (i >= contract.years) {
            contract.salary[i] = 0;
        } else {
            contract.salary[i] = std::max(contract.salary[i], minimum);
        }
    }
}

}  // namespace

// --- The rules --------------------------------------------------------------------------------

int32_t demand_value(int32_t value, int32_t talent, int32_t age) {
    return value < talent && age < YOUNG_PLAYER_AGE ? (talent + 5 * value) / 6 : value;
}

int64_t demand_tier_salary(const LEAGUE& league, int32_t tier, int32_t step) {
    const int64_t s0 = tier_salary(league, tier);
    const int64_t s1 = tier < LEAGUE_SALARY_TIERS - 1 ? tier_salary(league, tier + 1)
                                                      : round64(1.1 * league.rules_player_salary[7]);
    int64_t salary = s0 + std::clamp(step, 0, 20) * round64((s1 - s0) / 20.0);
    if (salary > TEN_MILLION) salary = TEN_MILLION + round64(0.9 * (salary - TEN_MILLION));
    return salary;
}

int64_t demand_pitcher_share(int64_t salary, int32_t code) {
    if (code < PITCHER_ROLE_STARTER) return salary;
    salary = round64(salary * 0.85);
    if (code == PITCHER_ROLE_RELIEVER) return round64(salary * 0.4);
    if (code == PITCHER_ROLE_CLOSER) return round64(salary * 0.65);
    return salary;
}

int64_t demand_age_discount(int64_t salary, int32_t age) {
    if (age >= 40) return round64(salary * 0.7);
    if (age >= 38) return round64(salary * 0.8);
    if (age >= 35) return round64(salary * 0.9);
    return salary;
}

// --- The demand ---------------------------------------------------------------------------------

PLAYER_CONTRACT PLAYER_CONTRACT::make_contract_demand(int32_t player_id, int32_t league_id,
                                                      bool own_league_only) {
    PLAYER_CONTRACT demand;
    demand.is_major = 1;
    demand.player_id = player_id;
    demand.years = 1;
    PLAYER* player = lookups().player(player_id);
    const LEAGUE* league = find_governing_league(league_id);
    if (player == nullptr || league == nullptr) return demand;
    demand.contract_league_id = league->league_id;

    const DEMAND_SCRATCH scratch(*player);
    const std::vector<const LEAGUE*> candidates = candidate_leagues(*player, *league, own_league_only);
    const int32_t code = demand_code(*player, *league);
    if (code >= PITCHER_ROLE_STARTER) {
        player->position = POSITION_PITCHER;
        player->role = static_cast<uint8_t>(code);
    } else {
        player->position = static_cast<uint8_t>(code);
    }

    // The value, the trend of his last three seasons and his recent awards.
    player->compute_values(nullptr, nullptr, false, false);
    int32_t value = player->values.overall_value;
    if (code == PITCHER_ROLE_STARTER) {
        const int32_t grade = player->get_starter_grade(league->league_id, false);
        if (grade < FULL_STARTER_GRADE) value -= round_to_int((FULL_STARTER_GRADE - grade) * 0.15 * value);
    }
    value = demand_value(value, player->values.talent_value, player->age);
    const int32_t year = league->season_year;
    const double p0 = player->compute_season_performance(year, league->league_level);
    const double p1 = player->compute_season_performance(year - 1, league->league_level);
    const double p2 = player->compute_season_performance(year - 2, league->league_level);
    double trend = (p0 + 0.5 * p1 + 0.25 * p2) / 3.0;
    trend = std::clamp(trend >= 0.0 ? trend / 50.0 : trend / 100.0, -0.7, 0.5);
    double award_factor = 1.0;
    for (int32_t kind : {AWARD_PITCHER_OF_THE_YEAR, AWARD_HITTER_OF_THE_YEAR, AWARD_ROOKIE_OF_THE_YEAR}) {
        award_factor += 0.1 * count_awards_in_seasons(*player, league_id, kind, year - 1, year);
    }
    for (int32_t kind : {AWARD_DEFENSE, AWARD_ALL_STAR}) {
        award_factor += 0.05 * count_awards_in_seasons(*player, league_id, kind, year - 1, year);
    }
    const int32_t priced = round_to_int(award_factor * value);

    int64_t best = 0;
    int32_t tier = 0;
    for (const LEAGUE* candidate : candidates) {
        const int32_t base = candidate->position_level(0, code);
        int64_t x = priced + round_to_int(trend * base);
        if (player->mlb_service_years == 0 && x > base) x = base + round64(0.1 * (x - base));
        const VALUE_RANK rank =
            rank_value_in_league_position(candidate->league_id, to_salary(x), std::max(code, 10));
        tier = std::clamp(rank.value_class, 0, LEAGUE_SALARY_TIERS - 1);
        if (p0 < 0 && tier > 3) --tier;
        int64_t salary = demand_tier_salary(*candidate, tier, std::min(rank.step, 20));
        salary = demand_pitcher_share(salary, code);
        salary += round64((1 - player->personal_number_b % 3) * salary / 100.0);
        const double market =
            candidate->contract_salary_factor != 0.0 ? candidate->contract_salary_factor : 1.0;
        salary = cut_to_step(round64(salary * market), candidate->money_round_step);
        salary = std::max<int64_t>(salary, candidate->rules_minimum_salary);
        best = std::max(best, salary);
    }
    best = demand_age_discount(best, player->age);

    const int32_t years = demand_years(*player, *league, tier, code);
    demand.years = static_cast<uint8_t>(years);
    for (int32_t i = 0; i < years; ++i) demand.salary[i] = to_salary(best);

    const bool veteran = !league->is_pre_arbitration_player(player_id) &&
                         !league->is_arbitration_eligible(player_id) &&
                         league->has_free_agency_service(player_id) &&
                         !(player->free_agent != 0 && league->league_state == LEAGUE_STATE_REGULAR_SEASON);
    if (veteran) add_demand_clauses(*player, *league, tier, code, demand);
    hold_salaries(demand, league->rules_minimum_salary);
    return demand;
}

PLAYER_CONTRACT PLAYER::make_contract_request(int32_t league_id, bool own_league_only, bool honour_talent) {
    PLAYER_CONTRACT request = PLAYER_CONTRACT::make_contract_demand(id, league_id, own_league_only);
    const LEAGUE* league = find_governing_league(league_id);
    if (league == nullptr) return request;
    request.season_year = league->season_year;
    const int32_t minimum = league->rules_minimum_salary;
    const bool pre_arbitration = league->is_pre_arbitration_player(id);
    const int32_t talent = honour_talent || !pre_arbitration ? get_talent_class() : 0;

    if (!pre_arbitration || (honour_talent && talent > 3)) {
        if (league->is_arbitration_eligible(id) || pre_arbitration) {
            request.years = static_cast<uint8_t>(talent >= 5 ? personal_number_b % 3 + 1 : 1);
            request.years = static_cast<uint8_t>(std::clamp<int32_t>(request.years, 1, CONTRACT_MAX_YEARS));
            for (int32_t i = 0; i < request.years; ++i) {
                if (request.salary[i] == 0) request.salary[i] = request.salary[0];
            }
            for (int32_t i = 0; i < request.years; ++i) {
                const int64_t g = request.salary[i];
                double m = 0.9;
                if (g > league->rules_player_salary[4]) {
                    m = 0.5;
                } else if (g > league->rules_player_salary[3]) {
                    m = 0.6;
                } else if (g > league->rules_player_salary[2]) {
                    m = 0.7;
                } else if (g > league->rules_player_salary[1]) {
                    m = 0.8;
                }
                if (pre_arbitration) m -= 0.1;
                int64_t salary = round64(m * g) + round64(g * mlb_service_years * 3 / 100.0);
                if (m <= 0.8) salary += round64(0.2 * i * salary);
                request.salary[i] = to_salary(std::max<int64_t>(salary, minimum));
            }
            hold_salaries(request, minimum);
        } else if (league->has_free_agency_service(id)) {
            for (int32_t i = 0; i < request.years; ++i)
                request.salary[i] = to_salary(round64(1.1 * request.salary[i]));
            if (wants_no_trade_clause()) request.no_trade = 1;
        }
    } else {
        request.years = static_cast<uint8_t>(std::clamp(personal_number_b % 2 + 1, 1, 2));
        const int32_t salary = std::max(round_to_int(0.5 * request.salary[0]), minimum);
        for (int32_t i = 0; i < request.years; ++i) request.salary[i] = salary;
    }
    hold_salaries(request, minimum);
    return request;
}

void PLAYER::apply_playing_time_discount(PLAYER_CONTRACT& contract, int32_t league_id) {
    if (contract.years == 0 || !has_stats_in_league(league_id)) return;
    const LEAGUE* league = lookups().league(league_id);
    const LEAGUE* governing = find_governing_league(league_id);
    if (league == nullptr || governing == nullptr) return;

    const DEMAND_SCRATCH scratch(*this);
    const int32_t year = league->season_year;
    // This season's and last season's lines in the league.
    sum_batting_stats(year, league_id, 0, -1, 0);
    BATTING_STATS batting = batting_stats();
    sum_batting_stats(year - 1, league_id, 0, -1, 0);
    accumulate_batting(batting, batting_stats());
    sum_pitching_stats(year, league_id, 0, -1, 0);
    PITCHING_STATS pitching = pitching_stats();
    sum_pitching_stats(year - 1, league_id, 0, -1, 0);
    accumulate_pitching(pitching, pitching_stats());
    pitching_stats() = pitching;

    double yearly = contract.get_average_salary();
    const bool pitcher = position == POSITION_PITCHER;
    if (pitcher) {
        const int32_t code = pitcher_code(*this, league_id);
        yearly /= code == PITCHER_ROLE_STARTER ? 0.85 : code == PITCHER_ROLE_RELIEVER ? 0.45 : 0.65;
    }
    if (yearly < governing->rules_player_salary[4]) return;

    int32_t games = league->rules_schedule_games_per_team;
    bool first_season = true;
    for (int32_t i = 0; i < league->histories.get_count() && first_season; ++i) {
        const LEAGUE_HISTORY* history = league->histories.get_as<LEAGUE_HISTORY>(i);
        if (history != nullptr && history->year < year) first_season = false;
    }
    if (first_season) {
        const TEAM* team = lookups().team(team_id);
        games = team != nullptr ? team->g : 0;
    }
    if (games < 60) return;

    double ratio = 1.0;
    if (pitcher) {
        const double innings = pitching.ip + pitching.ipf / 3.0;
        if (innings >= games) return;
        ratio = innings / (0.35 * games);
    } else {
        const int32_t wanted = round_to_int(3.1 * games);
        if (batting.pa >= wanted) return;
        ratio = batting.pa / (3.1 * games);
    }
    if (ratio >= 1.0) return;
    ratio = std::max(ratio, 0.5);
    const int32_t minimum = governing->rules_minimum_salary;
    for (int32_t i = 0; i < contract.years && i < CONTRACT_MAX_YEARS; ++i) {
        if (contract.salary[i] <= 0) continue;
        int64_t salary = cut_to_step(round64(ratio * contract.salary[i]), 5000);
        if (salary < minimum) salary = minimum + minimum / 10;
        contract.salary[i] = to_salary(salary);
    }
    if (ratio < 0.8 && contract.years > 2) {
        contract.years = 2;
        for (int32_t i = 2; i < CONTRACT_MAX_YEARS; ++i) contract.salary[i] = 0;
    }
}

// --- Preference, patience and minor-league deals -----------------------------------------------

int32_t preference_steps(int32_t difference) {
    int32_t steps = difference / 15;
    if (steps > 0) ++steps;
    if (steps < 0) --steps;
    return std::clamp(steps, -5, 5);
}

int32_t PLAYER::get_preference_steps(int32_t team_a, int32_t team_b) const {
    return preference_steps(get_team_preference(team_a, true, false) -
                            get_team_preference(team_b, true, false));
}

int32_t PLAYER::get_patience(int32_t team_id) const {
    const int32_t preference = get_team_preference(team_id, false, false);
    const TEAM* team = lookups().team(team_id);
    const int32_t organisation = team != nullptr && team->parent_team_id > 0 ? team->parent_team_id : team_id;
    if (organisation != organization_id || organization_id == 0) return preference / 15 + 4;
    const int32_t morale_now = const_cast<PLAYER*>(this)->compute_morale();
    if (morale_now < 20) return 2;
    return round_to_int((morale_now - 40) / 10.0) + (preference + get_loyalty_affinity(team_id)) / 80 + 5;
}

bool PLAYER::accepts_minor_league_contract(int32_t team_id, bool ignore_history) {
    if (has_paid_major_contract()) return false;
    if (!ignore_history && free_agent != 0) {
        const TEAM* last = lookups().team(last_team_id);
        const LEAGUE* last_league = last != nullptr ? lookups().league(last->league_id) : nullptr;
        if (last_league != nullptr && last->level == 1 &&
            (has_line_for_team_year(last->team_id, last_league->season_year) ||
             has_line_for_team_year(last->team_id, last_league->season_year - 1))) {
            return false;
        }
    }
    const TEAM* team = lookups().team(team_id);
    if (team == nullptr) return false;
    if (team->parent_team_id > 0) {
        if (const TEAM* parent = lookups().team(team->parent_team_id)) team = parent;
    }
    if (!ignore_history && std::none_of(std::begin(team->affiliates), std::end(team->affiliates),
                                        [](int32_t id) { return id != 0; })) {
        return false;
    }
    const LEAGUE* league = lookups().league(team->league_id);
    if (league == nullptr) return false;
    const double c = league->position_level(0, get_position_or_role());
    double f = 1.0;
    if (free_agent != 0) {
        if (league->next_draft_type != 1) {
            switch (league->league_state) {
                case LEAGUE_STATE_PRESEASON:
                    f = 0.95;
                    break;
                case LEAGUE_STATE_SPRING_TRAINING:
                    f = 0.75;
                    break;
                case LEAGUE_STATE_REGULAR_SEASON:
                    f = 0.8;
                    break;
                default:
                    f = 1.0;
                    break;
            }
        }
    } else if (team->g > league->rules_schedule_games_per_team / 2.0 &&
               !has_played_in_league(league->league_id, false)) {
        f = 0.8;
    }
    const int32_t value = values.overall_value;
    if (value >= round_to_int(0.75 * c / f)) return false;
    if (value < round_to_int(0.5 * c / f)) return true;
    return value + round_to_int(value * mlb_service_years / 50.0) < round_to_int(0.8 * c / f);
}

// --- Attitude tests ------------------------------------------------------------------------------

bool PLAYER::wants_to_test_free_agency(int32_t team_id) {
    if (!is_pending_free_agent()) return false;
    const int32_t morale_now = compute_morale();
    const int32_t affinity = get_loyalty_affinity(team_id);
    if (morale_now < 40 && (morale_now + affinity / 3 < 30 || morale_now < 20)) return true;
    if (affinity > personality_greed / 10 + 50) return false;
    const int32_t x = (personality_greed / 2 - affinity + 100) / 2;
    const int32_t e = round_to_int(get_talent_class() * 15 * x / 100.0);
    return personal_number_a % 100 <= e && morale_now < 80;
}

bool PLAYER::wants_no_trade_clause() const {
    // A rare wish of veteran stars: 30 or older and of talent class 5 or more,
    // his fixed number under his loyalty, love of home and age, less 150.
    if (age < 30 || get_talent_class() < 5) return false;
    return personal_number_b % 700 < personality_loyalty + trait_a + age - 150;
}

bool PLAYER::refuses_outright_removal() const {
    const LEAGUE* league = find_governing_league(league_id);
    if (league == nullptr || league->rules_secondary_roster_limit == 0) return false;
    if (mlb_service_years <= 2 || is_on_dl60 != 0) return false;
    const int32_t low = round_to_int(0.8 * league->position_level(0, get_position_or_role()));
    const int32_t discount = round_to_int(get_team_preference(organization_id, false, false) / 200.0 * low);
    return values.overall_value - discount >= low;
}

bool PLAYER::can_refuse_assignment(int32_t team_id) const {
    const TEAM* team = lookups().team(team_id != 0 ? team_id : this->team_id);
    if (team == nullptr) return false;
    const LEAGUE* league = find_governing_league(team->league_id);
    if (league != nullptr && league->refuse_assignment_disabled != 0) return false;
    if (std::none_of(std::begin(team->affiliates), std::end(team->affiliates),
                     [](int32_t id) { return id != 0; }))
        return false;
    if (mlb_service_years <= 4 || !has_paid_major_contract()) return false;
    if (round_to_int(personality_loyalty / 30.0) + 6 < mlb_service_years) return true;
    if (league == nullptr) return false;
    const int32_t limit = round_to_int(0.75 * league->position_level(0, get_position_or_role()));
    const int32_t discount = round_to_int(get_team_preference(team->team_id, false, false) / 200.0 * limit);
    return values.overall_value - discount >= limit;
}

bool PLAYER::refuses_to_negotiate(int32_t team_id) {
    const PTRARRAY& offers = club().contract_offers.offers;
    for (int32_t i = 0; i < offers.get_count(); ++i) {
        const auto* offer = offers.get_as<CONTRACT_OFFER>(i);
        if (offer != nullptr && offer->contract_team_id == team_id && offer->is_answered != 0 &&
            offer->answer_code == CONTRACT_ANSWER_BROKE_OFF) {
            return true;
        }
    }
    if (free_agent == 0) return false;
    const TEAM* team = lookups().team(team_id);
    const LEAGUE* league = team != nullptr ? lookups().league(team->league_id) : nullptr;
    if (league == nullptr || league->league_state != LEAGUE_STATE_REGULAR_SEASON) return false;
    // Whether he played for the team this season is asked first: few free agents did, and his loyalty to
    // the team walks every season line of his career.
    return played_for_team_memo().ask(*this, team_id) && get_loyalty_affinity(team_id) < 50;
}

const ZIRK_STRING& PLAYER::get_roster_marks() const {
    static ENUM_TEXT_RING<3> ring;
    const LEAGUE* league = find_governing_league(league_id);
    if (league == nullptr) return ring.take("");
    std::string marks;
    if (league->rules_secondary_roster_limit > 0 && is_on_secondary != 0) marks += "*";
    if (league->rules_minor_league_options != 0 && is_out_of_options()) marks += "+";
    if (league->rules_rule_5 != 0 && league->feeding_league_id == 0 && is_rule5_candidate()) marks += "#";
    const TEAM* team = lookups().team(team_id);
    const bool in_organisation =
        team != nullptr &&
        (team->parent_team_id > 0 || std::any_of(std::begin(team->affiliates), std::end(team->affiliates),
                                                 [](int32_t id) { return id > 0; }));
    if (in_organisation && mlb_service_years > 4) marks += "^";
    return ring.take(marks.c_str());
}

bool PLAYER::is_recently_signed() const {
    const LEAGUE* league = find_governing_league(league_id);
    const TEAM* team = lookups().team(team_id);
    if (team != nullptr && team->parent_team_id > 0) team = lookups().team(team->parent_team_id);
    const WORLD* world = lookups().world();
    if (league == nullptr || team == nullptr ||
        (world != nullptr && league->season_year == world->world_start_year))
        return false;
    const bool before_season_end = league->league_state <= LEAGUE_STATE_PLAYOFFS;
    if (contract.is_major != 0 && contract.season_year == league->season_year && before_season_end &&
        team->g < league->rules_schedule_games_per_team / 3) {
        return true;
    }
    return pro_service_years == 0 && draft_year == league->season_year && before_season_end;
}
