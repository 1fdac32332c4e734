// TEAM: the quick strength figure of the active roster and the grades of its positions and pitching
// groups against the league's base values.
#include <algorithm>
#include <functional>
#include <vector>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/player_values.h"
#include "model/team/team.h"
#include "model/team/team_ideal_roster.h"
#include "model/team/working_values_memo.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/number_helpers.h"

namespace {

constexpr int32_t STARTER_GRADE = 3;
constexpr int32_t STARTER_STAMINA = 100;
constexpr int32_t BULLPEN_PLACES = 5;
constexpr int32_t STRENGTH_RELIEVER_PLACES = 4;
constexpr int32_t DEFAULT_ROTATION = 5;

// The staff chart's rotation size; a stored size of 0 or above 6 counts as 5.
int32_t rotation_places(const TEAM& team) {
    return team.rotation_size == 0 || team.rotation_size > TEAM_ROTATION_SLOTS ? DEFAULT_ROTATION
                                                                                : team.rotation_size;
}

// Without a league, or for a code outside the table, the base is 0. Every band in
// grade_against_base then collapses to 0, so a positive average grades 3 and an average of 0
// grades 0.
int32_t base_value(const LEAGUE* league, int32_t code) {
    return league != nullptr && code >= 0 && code < LEAGUE_RATING_LEVEL_GROUPS ? league->position_rating_levels[0][code]
                                                                               : 0;
}

// The stored values of the active roster recomputed (no evaluator). The trade talks ask for every club's
// needs each day and again after each trade, and an active player's ratings, age and statistical values
// seldom move from one day to the next: his values come from a memo of own values while all they are made
// of stands, the values a computation would make.
void recompute_active_values(TEAM& team) {
    // One memo serves every club and lives as long as the program. start_day must come before the
    // walk because it lets go of entries the last day did not use, and begin_walk(0) sets a walk
    // without a coach and drops the league scales read before.
    static WORKING_VALUES_MEMO own_values(WORKING_VALUES_MEMO::KIND::OWN);
    if (const WORLD* world = lookups().world())
        own_values.start_day(working_values_memo_day(world->current_date));
    own_values.begin_walk(0);
    team.list_active_roster();
    own_values.compute_each(team.player_list);
}

// The stored pitching value, highest first; ties by the lower player id.
int16_t by_pitching_value(const PLAYER* a, const PLAYER* b, int32_t) {
    // Ending on the id leaves no two different pitchers equal, so the order, and with it who gets
    // the last place of a group, does not depend on how the list was filled.
    if (a->values.pitching_value != b->values.pitching_value)
        return a->values.pitching_value > b->values.pitching_value ? -1 : 1;
    if (a->id != b->id) return a->id < b->id ? -1 : 1;
    return 0;
}

}  // namespace

// The first three bands are the upper bounds of grades -3, -2 and -1, the last three the lower
// bounds of 3, 2 and 1, so each half is tested from its outer bound inwards. With base 100 and the
// position bands, 84 is below 85 and grades -2, 126 grades 3, while exactly 125 is not above that
// bound and grades 2.
int32_t grade_against_base(int32_t average, int32_t base, const double (&bands)[6]) {
    if (average < round_to_int(bands[0] * base)) return -3;
    if (average < round_to_int(bands[1] * base)) return -2;
    if (average < round_to_int(bands[2] * base)) return -1;
    if (average > round_to_int(bands[3] * base)) return 3;
    if (average > round_to_int(bands[4] * base)) return 2;
    if (average > round_to_int(bands[5] * base)) return 1;
    return 0;
}

int32_t TEAM::get_team_strength() {
    recompute_active_values(*this);
    return get_team_strength_from_values();
}

// Works from the values as they are stored, so it suits a caller who has just recomputed them. It
// refills and re-sorts player_list, and whatever the list held before is lost.
int32_t TEAM::get_team_strength_from_values() {
    list_active_roster();
    player_list.sort<PLAYER>(compare_players_by_overall_value, 0);
    // Indexed by position for 2 to 10 and by pitching group for 11 to 13. Each place is used up by
    // the first player in sorted order who fits it.
    int32_t places[POSITION_NEEDS_ENTRIES] = {};
    for (int32_t position = 2; position <= 10; ++position) places[position] = 1;
    const int32_t rotation = rotation_places(*this);
    // The strength counts one starter fewer than the rotation holds, but at least one: a rotation
    // of 5 gives 4 full places, a rotation of 1 still gives 1.
    places[11] = rotation == 1 ? 1 : rotation - 1;
    places[12] = STRENGTH_RELIEVER_PLACES;
    places[13] = 1;
    int64_t strength = 0;
    PTRARRAY pitchers;
    for (int32_t i = 0; i < player_list.get_count(); ++i) {
        PLAYER* player = player_list.get_as<PLAYER>(i);
        if (player->position == 1) {
            pitchers.add(player);
            continue;
        }
        const int32_t position = player->position;
        if (position >= 2 && position <= 10 && places[position] > 0) {
            --places[position];
            strength += player->values.overall_value;
        } else {
            // A player without a free place counts half, rounded down. Two players at position 6
            // worth 80 and 61 add 80 + 30 = 110.
            strength += player->values.overall_value / 2;
        }
    }
    pitchers.sort<PLAYER>(by_pitching_value, 0);
    for (int32_t i = 0; i < pitchers.get_count(); ++i) {
        const PLAYER* pitcher = pitchers.get_as<PLAYER>(i);
        // Stamina of 100 or more puts a pitcher among the starters whatever his role. Below that
        // his role decides, and a role outside 11 to 13 counts as 12. When his group is full he
        // counts half; he is not moved to a group with places left.
        int32_t group = pitcher->ratings.true_ratings.pitching_ratings_misc.stamina >= STARTER_STAMINA ? 11 : pitcher->role;
        if (group < 11 || group > 13) group = 12;
        if (places[group] > 0) {
            --places[group];
            strength += pitcher->values.pitching_value;
        } else {
            strength += pitcher->values.pitching_value / 2;
        }
    }
    return clamp_to_int32(strength);
}

void TEAM::get_position_needs(POSITION_NEEDS& needs) {
    recompute_active_values(*this);
    get_position_needs_from_values(needs);
}

void TEAM::get_position_needs_from_values(POSITION_NEEDS& needs) {
    // Starting from a fresh record matters because only 2 to 9 and 11 to 13 are graded below;
    // entry 10 keeps its initial value.
    needs = POSITION_NEEDS();
    const LEAGUE* league = lookups().league(league_id);
    list_active_roster();
    player_list.sort<PLAYER>(compare_players_by_overall_value, 0);
    const int32_t rotation = rotation_places(*this);
    int32_t places[POSITION_NEEDS_ENTRIES] = {};
    for (int32_t position = 2; position <= 10; ++position) places[position] = 1;
    // Unlike the strength figure, the needs fill the whole rotation and five bullpen places.
    places[11] = rotation;
    places[12] = BULLPEN_PLACES;
    places[13] = 1;
    int64_t sums[POSITION_NEEDS_ENTRIES] = {};
    PTRARRAY pitchers;
    for (int32_t i = 0; i < player_list.get_count(); ++i) {
        PLAYER* player = player_list.get_as<PLAYER>(i);
        if (player->position == 1) {
            pitchers.add(player);
            continue;
        }
        const int32_t position = player->position;
        if (position >= 2 && position <= 10 && places[position] > 0) {
            --places[position];
            sums[position] += player->values.overall_value;
        }
    }
    pitchers.sort<PLAYER>(by_pitching_value, 0);
    for (int32_t i = 0; i < pitchers.get_count(); ++i) {
        const PLAYER* pitcher = pitchers.get_as<PLAYER>(i);
        // The pitchers come best first, so the order of these tests decides the groups: a pitcher
        // of starter grade joins the rotation while it has room, the best one left over takes the
        // single place 13, and the next five fill the bullpen. A starter who finds the rotation
        // full falls through to those places, and the rest are not counted.
        if (places[11] > 0 && pitcher->get_starter_grade(league_id, false) >= STARTER_GRADE) {
            --places[11];
            sums[11] += pitcher->values.overall_value;
        } else if (places[13] > 0) {
            --places[13];
            sums[13] += pitcher->values.pitching_value;
        } else if (places[12] > 0) {
            --places[12];
            sums[12] += pitcher->values.pitching_value;
        }
    }
    static constexpr double POSITION_BANDS[6] = {0.7, 0.85, 0.95, 1.25, 1.15, 1.05};
    static constexpr double PITCHING_BANDS[6] = {0.9, 0.93, 0.98, 1.15, 1.08, 1.03};
    // A position nobody fills has a sum of 0, which lies below the lowest band of any positive
    // base and grades -3.
    for (int32_t position = 2; position <= 9; ++position)
        needs.grades[position] = static_cast<int16_t>(grade_against_base(
            clamp_to_int32(sums[position]), base_value(league, position), POSITION_BANDS));
    // The sum is divided by the places, not by the pitchers found, so a missing starter drags the
    // grade down. Four starters of 100 in a rotation of 5 average 80, which against a base of 100
    // is below 90 and grades -3.
    needs.grades[11] = static_cast<int16_t>(grade_against_base(
        round_to_int(static_cast<double>(sums[11]) / rotation), base_value(league, 11), PITCHING_BANDS));
    needs.grades[12] = static_cast<int16_t>(grade_against_base(
        round_to_int(static_cast<double>(sums[12]) / BULLPEN_PLACES), base_value(league, 1), PITCHING_BANDS));
    // Place 13 holds one pitcher, so his value is compared without averaging and with the wider
    // position bands, against the same base as the bullpen.
    needs.grades[13] = static_cast<int16_t>(
        grade_against_base(clamp_to_int32(sums[13]), base_value(league, 1), POSITION_BANDS));
}

namespace {

constexpr int32_t ROSTER_VALUE_LONG_INJURY_DAYS = 30;
constexpr int32_t ROSTER_VALUE_DEFAULT_ROSTER = 25;
constexpr int32_t TRADE_STATUS_BLOCK = 2;
constexpr int32_t FOCUS_REBUILDING = 2;

// The future's multiplier of a young player's talent by how far above the league's base value it lies: the
// bounds (times the base) and the multipliers, highest first.
struct FUTURE_STEP {
    double above;
    double multiplier;
};
constexpr FUTURE_STEP PITCHER_FUTURE[] = {{1.4, 2.0}, {1.25, 1.6}, {1.1, 1.3}, {1.0, 1.15}};
constexpr FUTURE_STEP HITTER_FUTURE[] = {{1.6, 2.0}, {1.45, 1.6}, {1.3, 1.3}, {1.1, 1.1}};

template <size_t N>
double future_multiplier(int32_t talent, int32_t base, const FUTURE_STEP (&steps)[N]) {
    // The first bound exceeded wins, so the steps must stay ordered from highest to lowest. For a
    // pitcher of talent 130 against a base of 100, 140 is not exceeded but 125 is, which gives
    // 1.6. A talent at or below the last bound keeps 1.0.
    for (const FUTURE_STEP& step : steps)
        if (talent > round_to_int(step.above * base)) return step.multiplier;
    return 1.0;
}

// The player's figure in the evaluation (type 0 now, 1 over his career, 2 in the future), from his working
// values; the future also becomes his working talent.
int32_t evaluation_value(PLAYER& player, int32_t type, const LEAGUE* league, const TEAM& team) {
    // The working values must have been computed for the list before this is called;
    // compute_roster_value does so ahead of its loop.
    PLAYER_VALUES& w = player.live_part().working_values;
    const bool pitcher = listed_as_pitcher(player);
    if (type == 0) return pitcher ? w.pitching_value : w.overall_value;
    if (type == 1)
        return std::max(
            0, pitcher ? round_to_int((w.pitching_value_talent + w.pitching_value) / 2.0) : w.career_value);
    const int32_t base = pitcher ? w.pitching_value_talent : w.talent_value;
    double m = 1.0;
    if (pitcher) {
        if (player.age <= 25)
            m = future_multiplier(base, league != nullptr ? league->position_level(0, POSITION_PITCHER) : 0,
                                  PITCHER_FUTURE);
        // The grade adjustment applies at every age, the steps above only up to 25. A pitcher of
        // 22 with talent 132, base 100 and at least starter grade gets 1.6 + 0.15 = 1.75, so 231
        // before the later steps.
        m += player.get_starter_grade(team.league_id, true) < STARTER_GRADE ? -0.1 : 0.15;
    } else if (player.age <= 25) {
        // Measured at ai_position, which the caller has to set first or the base would belong to
        // an earlier evaluation.
        m = future_multiplier(base,
                              league != nullptr ? league->position_level(0, player.live().ai_position) : 0,
                              HITTER_FUTURE);
    }
    int32_t future = round_to_int(base * m);
    // Each year past 30 takes off a tenth: at 34 the figure loses 40 percent and at 40 nothing is
    // left. Beyond 40 it would turn negative, which the clamp below lifts to 0.
    if (player.age > 30) future -= round_to_int((player.age - 30) / 10.0 * future);
    if (player.age < 25 && team.team_focus == FOCUS_REBUILDING) future += round_to_int(1.2 * future);
    future = std::clamp(future, 0, PLAYER_VALUE_MAX);
    w.talent_value = static_cast<int16_t>(future);
    return future;
}

// Each place's share of the figure of the player chosen for it.
struct ROSTER_SUM {
    int64_t sum = 0;
    int32_t relievers = 0;
    int32_t catchers = 0;
    void add(const ROSTER_PICK& pick) {
        const int32_t v = pick.player->live().ai_value;
        switch (pick.stage) {
            case ROSTER_PICK_STAGE::STARTER:
                sum += round_to_int(1.1 * v);
                break;
            case ROSTER_PICK_STAGE::RELIEVER:
                ++relievers;
                sum += round_to_int((relievers == 1 ? 0.8 : relievers <= 3 ? 0.6 : 0.4) * v);
                break;
            case ROSTER_PICK_STAGE::REGULAR:
                if (pick.position == POSITION_FIRST_BASE) {
                    // The first catcher falls through to the full share and the second adds 0.3 of
                    // his figure. The increment sits behind the position test, so other regulars
                    // do not move the count.
                    sum += round_to_int(0.75 * v);
                } else if (pick.position == POSITION_CATCHER && ++catchers == 2) {
                    sum += round_to_int(0.3 * v);
                } else {
                    sum += v;
                }
                break;
            case ROSTER_PICK_STAGE::DESIGNATED_HITTER:
                sum += v / 3;
                break;
            default:
                sum += v / 4;
                break;
        }
    }
};

}  // namespace

// Rates the best roster that can be made of the list. It leaves marks on the players: working
// values, ai_position, ai_value and was_on_active are all overwritten, so figures from an earlier
// call do not survive. The kept scratch also means that a call must not start while another is
// running.
int32_t TEAM::compute_roster_value(PTRARRAY& players, int32_t type) {
    const LEAGUE* league = lookups().league(league_id);
    if (league == nullptr || players.get_count() == 0) return 0;
    // As the club's valuing coach sees them.
    compute_working_values(get_evaluating_coach_id(), &players);
    // Scratch kept between calls: the trade engine rates many lists a day.
    static std::vector<int32_t> active;
    active.clear();
    // An id of 0 is an empty roster place.
    for (const int32_t id : active_roster)
        if (id != 0) active.push_back(id);
    // The binary search below needs the ids in ascending order.
    std::sort(active.begin(), active.end());
    // An affiliate compares players by its parent club's id, since organization_id names the
    // parent.
    const int32_t organization = parent_team_id != 0 ? parent_team_id : team_id;
    static PTRARRAY candidates{64, 64};
    static IDEAL_ROSTER roster;
    candidates.remove_all();
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PLAYER* player = players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        PLAYER_LIVE_PART& live = player->live_part();
        player->was_on_active = std::binary_search(active.begin(), active.end(), player->id) ? 1 : 0;
        live.ai_position = player->get_best_position();
        int32_t value = evaluation_value(*player, type, league, *this);
        // A player his own club has put on the block is worth less to it.
        if (player->organization_id == organization && player->trade_status == TRADE_STATUS_BLOCK)
            value = round_to_int(0.7 * value);
        live.ai_value = value;
        // The sort keys take the club's wish to keep him (his figure stays).
        double keep = get_contract_keep_bonus(*league, *player) + get_focus_keep_bonus(*player);
        if (team_focus == FOCUS_REBUILDING && player->age >= 30 &&
            league->has_free_agency_service(player->id) &&
            player->contract.years - player->contract.current_year <= 1)
            keep -= 0.3;
        PLAYER_VALUES& w = live.working_values;
        // Done after evaluation_value has read these fields, so the bonus moves a player in the
        // selection without raising his ai_value. A key of 50 with a keep of 0.2 becomes 60.
        for (int16_t* key : {&w.overall_value, &w.offensive_value, &w.pitching_value})
            *key = static_cast<int16_t>(*key + round_to_int(*key * keep));
        // Tested last, so a player out for 30 days or more still gets his figure but cannot be
        // chosen for the roster.
        if (std::max<int32_t>(player->injury_dl_left, player->injury_left) >= ROSTER_VALUE_LONG_INJURY_DAYS) continue;
        candidates.add(player);
    }
    ROSTER_FILL_VARIANT variant;
    const int32_t limit = league->rules_active_roster_limit > 0 ? league->rules_active_roster_limit
                                                                : ROSTER_VALUE_DEFAULT_ROSTER;
    // The roster is filled past the league's limit: with a limit of 25, 27 players now or over the
    // career and 35 for the future.
    variant.roster_size = limit + (type == 2 ? 10 : 2);
    // Type 0 keeps the variant's default keys, and it alone applies the left-hander rule.
    if (type == 1) {
        variant.pitcher_key = variant.regulars_key = variant.dh_key = variant.reserves_key =
            ROSTER_KEY::CAREER;
    } else if (type == 2) {
        variant.pitcher_key = ROSTER_KEY::PITCHING_TALENT;
        variant.regulars_key = variant.dh_key = variant.reserves_key = ROSTER_KEY::TALENT;
    }
    variant.left_hander_rule = type == 0;
    variant.first_baseman_rule = false;
    select_ideal_roster(*this, *league, candidates, nullptr, variant, roster);
    ROSTER_SUM sum;
    for (const ROSTER_PICK& pick : roster.picks) sum.add(pick);
    // Keeps the static list from holding player pointers between calls.
    candidates.remove_all();
    return clamp_to_int32(sum.sum);
}
