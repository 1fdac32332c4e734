// The league's average ratings pass over the best players of each position group.
#include "model/league/league_average_ratings.h"

#include <algorithm>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/position_ratings.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/date_values.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"

namespace {

constexpr int32_t GROUP_COUNT = LEAGUE_RATING_LEVEL_GROUPS;
// Keys of the two combined lists. Hitters' groups lie below 10 and pitchers' groups above it,
// which the averaging loop uses to tell them apart.
constexpr int32_t ALL_HITTERS_GROUP = 10;
constexpr int32_t ALL_PITCHERS_GROUP = 1;
constexpr int32_t DAYS_PER_YEAR = 365;

// Any one of the three ties is enough, so a player without a club still counts in the league he
// last belonged to.
bool tied_to_league(const PLAYER& p, int32_t league_id) {
    return !p.retired &&
           (p.draft_league_id == league_id || p.league_id == league_id || p.last_league_id == league_id);
}

// The player's position group; -1 when he has none.
int32_t position_group(const PLAYER& p, int32_t league_id) {
    if (p.position == POSITION_PITCHER) {
        if (p.role == POSITION_RELIEVER || p.role == POSITION_CLOSER) {
            // A reliever or closer with a good enough starter grade is counted among the starters,
            // and so uses up a place in their quota.
            return p.get_starter_grade(league_id, false) > STARTER_GRADE_CAN_START
                       ? static_cast<int32_t>(POSITION_STARTING_PITCHER)
                       : p.role;
        }
        // A pitcher with any other role has no group and is left out of all averages.
        return p.role == POSITION_STARTING_PITCHER ? POSITION_STARTING_PITCHER : -1;
    }
    if (p.position == POSITION_DESIGNATED_HITTER) return POSITION_FIRST_BASE;
    if (p.position >= POSITION_CATCHER && p.position <= POSITION_RIGHT_FIELD) return p.position;
    return -1;
}

void add_value(PTRARRAY& list, int32_t group, int32_t value) {
    LEAGUE_VALUE* entry = new LEAGUE_VALUE;
    entry->key = static_cast<uint8_t>(group);
    entry->value = value;
    // The list takes the entry over only when add succeeds; otherwise it is freed here.
    if (!list.add(entry)) delete entry;
}

struct GROUP_SUMS {
    int32_t count = 0;
    double overall = 0.0;
    double second = 0.0;
    double potential = 0.0;
};

// Average rounded, or the old value when nothing was counted.
template <typename T>
void set_average(T& field, double sum, int32_t count) {
    if (count > 0) field = static_cast<T>(round_to_int(sum / count));
}

}  // namespace

// Fills a quota for each position group from the players in sorted order, then averages those who
// got a place. The value lists and the average age are reset at the start, while the other
// averages keep their old value when nobody was counted.
void compute_league_average_ratings(LEAGUE& league, const PTRARRAY& players, int32_t team_count,
                                    const CALENDAR_DATE& today, RECOMPUTE_PLAYER_VALUES recompute_values) {
    league.clear_value_lists();
    league.avg_rating_age = 0.0;
    const int32_t league_id = league.league_id;

    int32_t quota[GROUP_COUNT];
    for (int32_t g = 0; g < GROUP_COUNT; ++g) {
        int32_t k = 1;
        if (g == POSITION_STARTING_PITCHER) k = league.ai_rotation_size;
        if (g == POSITION_RELIEVER) k = 5;
        // With 30 teams a normal group takes 10 + 30 = 40 players, relievers 10 + 150 = 160, and
        // starters the same if the rotation is 5. With no teams all quotas are 0 and nobody is
        // counted.
        quota[g] = team_count / 3 + team_count * k;
    }

    std::vector<PLAYER*> candidates;
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PLAYER* p = players.get_as<PLAYER>(i);
        if (p == nullptr || !tied_to_league(*p, league_id)) continue;
        // Must run before the sort, since both the sort and the sums read the player's values. A
        // null callback means the stored values are used as they are.
        if (recompute_values != nullptr) recompute_values(*p);
        candidates.push_back(p);
    }
    // A stable sort keeps equal players in world order, so the same ones take the last places of a
    // quota on each run.
    std::stable_sort(candidates.begin(), candidates.end(), [](const PLAYER* a, const PLAYER* b) {
        return compare_players_by_overall_value_only(a, b, 0) < 0;
    });

    GROUP_SUMS groups[GROUP_COUNT];
    double fielding_sum[LEAGUE_POSITION_COUNT] = {};
    int32_t fielding_count[LEAGUE_POSITION_COUNT] = {};
    double contact = 0, gap = 0, power = 0, eye = 0, strikeouts = 0, batter_hp = 0, babip = 0;
    double stuff = 0, control = 0, movement = 0, pitcher_hp = 0;
    int32_t batters = 0, pitchers = 0;
    double ages = 0.0;
    const int32_t today_day = get_day_of_year(today);

    for (PLAYER* p : candidates) {
        const int32_t group = position_group(*p, league_id);
        if (group < 0 || quota[group] <= 0 || !tied_to_league(*p, league_id)) continue;
        // Once a group's quota is used up, its later players are skipped by the test above.
        --quota[group];
        const PLAYER_VALUES& v = p->values;
        GROUP_SUMS& sums = groups[group];
        ++sums.count;
        sums.overall += v.overall_value;
        sums.second += v.ratings_value;
        sums.potential += v.talent_value;

        add_value(league.rating_values, group, v.overall_value);
        add_value(league.potential_values, group, v.talent_value);
        // Each counted player enters the lists twice, under his own group and under the combined
        // key: a first baseman under his position and under 10. Pitchers' combined entries use the
        // pitching values instead of the overall ones.
        if (group < ALL_HITTERS_GROUP) {
            add_value(league.rating_values, ALL_HITTERS_GROUP, v.overall_value);
            add_value(league.potential_values, ALL_HITTERS_GROUP, v.talent_value);
        } else if (group > ALL_HITTERS_GROUP) {
            add_value(league.rating_values, ALL_PITCHERS_GROUP, v.pitching_value);
            add_value(league.potential_values, ALL_PITCHERS_GROUP, v.pitching_value_talent);
        }

        int32_t days = today_day - get_day_of_year(p->date_of_birth);
        // Adds the part of a year since the last birthday. On day 100, a player of 25 born on day
        // 300 has -200 + 365 = 165 days, so he counts as 25.45.
        if (days < 0) days += DAYS_PER_YEAR;
        ages += p->age + static_cast<double>(days) / DAYS_PER_YEAR;

        const RATING_SET& r = p->ratings.true_ratings;
        if (p->position == POSITION_PITCHER) {
            stuff += r.pitching_ratings_overall.stuff;
            control += r.pitching_ratings_overall.control;
            movement += r.pitching_ratings_overall.movement;
            pitcher_hp += r.pitching_ratings_overall.hp;
            ++pitchers;
        } else {
            const BATTING_RATINGS& b = r.batting_ratings_overall;
            contact += b.contact;
            gap += b.gap;
            eye += b.eye;
            strikeouts += b.strikeouts;
            batter_hp += b.hp;
            babip += b.babip;
            power += b.power;
            ++batters;
        }
        // Fielding goes by the player's own position, not his group: a designated hitter counted
        // with the first basemen adds nothing here. Players without a group were dropped above, so
        // the index is a real position.
        if (p->position < POSITION_DESIGNATED_HITTER) {
            fielding_sum[p->position] += p->get_position_rating(false, true, p->position);
            ++fielding_count[p->position];
        }
    }

    for (int32_t pos = 0; pos < LEAGUE_POSITION_COUNT; ++pos) {
        set_average(league.avg_rating_fielding[pos], fielding_sum[pos], fielding_count[pos]);
    }
    // Signals the change only after the last entry has been added to the value lists.
    league.mark_value_lists_changed();
    for (int32_t g = 0; g < GROUP_COUNT; ++g) {
        const GROUP_SUMS& sums = groups[g];
        // Level 0 is the overall average that rate_free_agent_class scales its performance bonus
        // by.
        set_average(league.position_rating_levels[0][g], sums.overall, sums.count);
        set_average(league.position_rating_levels[1][g], sums.second, sums.count);
        set_average(league.position_rating_levels[2][g], sums.potential, sums.count);
        set_average(league.position_rating_levels[3][g], sums.potential, sums.count);
    }
    set_average(league.avg_rating_contact, contact, batters);
    set_average(league.avg_rating_gap, gap, batters);
    set_average(league.avg_rating_power, power, batters);
    set_average(league.avg_rating_eye, eye, batters);
    set_average(league.avg_rating_strikeouts, strikeouts, batters);
    set_average(league.avg_rating_extra3, babip, batters);
    // Stored without the rounding of set_average, so the division needs its own guard against zero
    // batters.
    if (batters > 0) league.avg_rating_extra1 = batter_hp / batters;
    set_average(league.avg_rating_stuff, stuff, pitchers);
    set_average(league.avg_rating_control, control, pitchers);
    set_average(league.avg_rating_movement, movement, pitchers);
    if (pitchers > 0) league.avg_rating_extra2 = pitcher_hp / pitchers;
    if (batters + pitchers > 0) league.avg_rating_age = ages / (batters + pitchers);
    // Built from the averages just stored, so it has to come last. Strikeouts, hp and babip are
    // not part of it.
    league.avg_rating_overall =
        (league.avg_rating_contact + league.avg_rating_gap + league.avg_rating_power + league.avg_rating_eye +
         league.avg_rating_stuff + league.avg_rating_movement + league.avg_rating_control) /
        7;
}

void compute_league_average_ratings(LEAGUE& league, RECOMPUTE_PLAYER_VALUES recompute_values) {
    const RECORD_LOOKUPS& records = lookups();
    const WORLD* world = records.world();
    // Without a world, teams or players the league keeps its previous figures, value lists
    // included.
    if (world == nullptr || records.teams() == nullptr || records.players() == nullptr) return;
    compute_league_average_ratings(league, *records.players(), count_league_teams(league, *records.teams()),
                                   world->current_date, recompute_values);
}

int32_t count_league_teams(const LEAGUE& league, const PTRARRAY& teams) {
    int32_t count = 0;
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        const TEAM* team = teams.get_as<TEAM>(i);
        // Inactive and all-star teams are left out because each team counted raises the quota of
        // every position group.
        if (team != nullptr && team->league_id == league.league_id && team->inactive == 0 && team->allstar_team == 0)
            ++count;
    }
    return count;
}
