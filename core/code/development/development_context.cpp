// The development context of one player: organisation, coaching, doctor, season state, playing-time focus,
// season performance and the four career parameters; and the fielding experience he no longer keeps.
#include <algorithm>

#include "database/database.h"
#include "development/player_development.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"

namespace {

// The rate band 1..10 of a figure v (round(v / 3.2)).
int32_t rate_band(int32_t v) {
    // Both callers pass a remainder below 2500 plus personality and coaching points. The remainder
    // alone gives at most 2499 / 3.2, about 781, which is band 7, so bands 8 to 10 need those
    // extra points. A figure of 1600 gives r = 500, which fails r < 500 and lands in band 6.
    const int32_t r = round_to_int(v / 3.2);
    if (r > 1000) return 10;
    if (r < 20) return 1;
    if (r < 60) return 2;
    if (r < 100) return 3;
    if (r < 250) return 4;
    if (r < 500) return 5;
    if (r < 750) return 6;
    if (r < 900) return 7;
    if (r < 940) return 8;
    if (r < 980) return 9;
    return 10;
}

// Null for a missing team, an empty slot (id 0 or less), an unknown id or a deleted person, so a
// caller needs one null test. The cast relies on the lookup being limited to coaches.
COACH* staff_member(const DATABASE& database, const TEAM* team, int32_t slot) {
    if (team == nullptr || team->staff[slot] <= 0) return nullptr;
    PERSON* person = database.find_person(team->staff[slot], PERSON_TYPE_COACH);
    return person != nullptr && person->deleted == 0 ? static_cast<COACH*>(person) : nullptr;
}

// Both limits belong to the middle group: ages 24 and 32 still use handle_players.
int32_t handling(const COACH& coach, int32_t age) {
    if (age < 24) return coach.handle_rookies;
    if (age > 32) return coach.handle_veterans;
    return coach.handle_players;
}

// Games of the season lines of the year and the year before, below the amateur levels. The season lines are
// kept in year order: the walk goes back from the newest and ends at the first line of an earlier year, so
// that a long career's seasons before them are not read.
template <typename LINE>
int32_t recent_games(const PTRARRAY& lines, int32_t year) {
    // For 2024 this sums the lines of 2023 and 2024. Lines later than the given year are passed
    // over without ending the walk; only an earlier year ends it, so lines out of year order would
    // cut the sum short.
    int32_t games = 0;
    for (int32_t i = lines.get_count() - 1; i >= 0; --i) {
        const LINE* line = lines.get_as<LINE>(i);
        if (line == nullptr) continue;
        if (line->year < year - 1) break;
        if (line->year > year || line->level_id >= LEAGUE_LEVEL_COLLEGE) continue;
        if (line->split_id > STATS_SPLIT_OVERALL) continue;
        games += line->g;
    }
    return games;
}

// Both conditions are needed: a high school league that feeds no other league does not count.
bool is_amateur_feeder(const LEAGUE* league) {
    return league != nullptr && league->league_level == LEAGUE_LEVEL_HIGH_SCHOOL &&
           league->feeding_league_id != 0;
}

}  // namespace

// Tries windows of the last three digits of a_number for ages 18 to 24 and, when none fits, lets
// b_number choose among later ages. Work ethic, intelligence and coaching shift and narrow the
// windows, so that fewer numbers stop early.
int32_t compute_growth_end_age(int32_t a_number, int32_t b_number, int32_t w, int32_t i, int32_t coaching) {
    const int32_t a = a_number % 1000;
    const int32_t k = coaching / 100;
    int32_t lower = 20 - i / 10 - w / 10 - k;
    if (a < lower) return 18;
    int32_t upper = lower + 30 - k - w / 8 - i / 8;
    if (lower <= a && a <= upper) return 19;
    struct WINDOW {
        int32_t age;
        int32_t width;
        int32_t divisor;
    };
    constexpr WINDOW windows[] = {{20, 50, 7}, {21, 80, 6}, {22, 120, 5}, {23, 160, 5}, {24, 250, 5}};
    for (const WINDOW& window : windows) {
        // A window starts at the sum of the two previous bounds, which leaves gaps. With w, i and
        // coaching all 0 the windows are 20-50, 70-120, 190-270 and 460-580; a = 60 fits none of
        // them and b decides.
        lower = lower + upper;
        upper = lower + window.width - i / window.divisor - w / window.divisor - k;
        if (lower <= a && a <= upper) return window.age;
    }
    // With e = 0, b = 200 gives 25, 300 gives 26, 800 gives 27, and 900 falls through to the final
    // 26. The shared bound 280 goes to 25 because that test comes first.
    const int32_t b = b_number % 1000;
    const int32_t e = w / 5 + i / 5 - coaching / 50;
    if (0 <= b && b <= e + 280) return 25;
    if (e + 280 <= b && b <= 2 * e + 440) return 26;
    if (3 * e + 720 <= b && b <= 4 * e + 840) return 27;
    if (7 * e + 1560 <= b && b <= 8 * e + 1640) return 28;
    return 26;
}

// Example: a = 1584, b = 16, w = 100, i = 100 and coaching 500 give v = 2250, r = 703 and band 6;
// since 16 % 15 is 1, the rate ends at 9.
int32_t compute_development_rate(int32_t a, int32_t b, int32_t w, int32_t i, int32_t coaching) {
    const int32_t v = (a + b) % 2500 + w + i / 2 + coaching;
    int32_t rate = rate_band(v);
    if (w > 100) rate += round_to_int(w / 75.0);
    // The cap comes before the bonus of 3, so the highest possible rate is 15, not 12.
    rate = std::min(rate, 12);
    if (b % 15 == 1) rate += 3;
    return rate;
}

// The first bound above the number sets the age, from 28 up; 995 and more keep 44. A remainder of
// 500 is first below 650, the ninth bound, and gives 36. A catcher usually loses 300 first, so his
// 500 becomes 200 and gives 34.
int32_t compute_decline_age(int32_t c, int32_t d, int32_t position) {
    int32_t a = c % 1000;
    if (position == POSITION_CATCHER && d % 4 != 1 && a > 300) a -= 300;
    constexpr int32_t bounds[16] = {10,  20,  30,  50,  100, 200, 350, 450,
                                    650, 750, 850, 935, 960, 980, 990, 995};
    int32_t age = 44;
    for (int32_t k = 0; k < 16; ++k) {
        if (a < bounds[k]) {
            age = 28 + k;
            break;
        }
    }
    // The coin makes the result differ by a year between calls for the same player, and each
    // player context that is built takes this draw from the random stream.
    if (random_coin_flip()) ++age;
    return std::min(age, 45);
}

// The band is turned round: a high figure means slow aging. v = 1600 is band 6 and gives rate 5;
// the results run from 1 to 10.
int32_t compute_aging_rate(int32_t a, int32_t d, int32_t speed, int32_t intelligence, int32_t w,
                           int32_t coaching) {
    const int32_t v = (d + a) % 2500 + speed / 2 + intelligence / 2 + coaching + w;
    return std::max(1, 11 - rate_band(v));
}

// Running declines ahead of the other ratings. With decline age 36 and work ethic 100 the limit is
// 36 + 2 - 8 = 30. Needs a context whose player is set.
bool is_speed_aging_due(const PLAYER_DEVELOPMENT_CONTEXT& context) {
    const PLAYER& player = *context.player;
    return player.age >= context.decline_age + round_to_int(player.personality_work_ethic / 50.0) - 8;
}

// Fills the context in dependency order: team, leagues, staff, season, focus, and last the career
// parameters, which need the coaching sum. It also changes the player, since fielding experience
// he no longer uses is set to 0.
void set_player_development_context(DATABASE& database, PERSON& person, PLAYER_DEVELOPMENT_CONTEXT& context) {
    // Starting from a fresh context matters because the coaching sums below are partly built with
    // +=, and values of an earlier player would otherwise be carried along.
    context = PLAYER_DEVELOPMENT_CONTEXT();
    context.database = &database;
    context.world = database.world;
    TEAM* team = database.get_team(person.team_id);
    if (team == nullptr) team = database.get_team(person.last_team_id);
    context.team = team;
    if (team != nullptr) {
        context.league = database.get_league(team->league_id);
        // Must be read from the team's own league, before the parent team's league takes its place
        // below.
        context.amateur = is_amateur_feeder(context.league);
        context.parent_team = team->parent_team_id > 0 ? database.get_team(team->parent_team_id) : nullptr;
        if (context.parent_team != nullptr)
            context.league = database.get_league(context.parent_team->league_id);
    }
    if (context.league != nullptr) {
        context.top_league = context.league->parent_league_id > 0
                                 ? database.get_league(context.league->parent_league_id)
                                 : context.league;
    }
    // For anyone but a player the context stops here with player still unset; callers test
    // context.player before they use it.
    if (person.person_type != PERSON_TYPE_PLAYER) {
        context.person = &person;
        return;
    }
    PLAYER& player = static_cast<PLAYER&>(person);
    context.player = &player;
    // A player without any team takes his league from the draft he belongs to.
    if (context.league == nullptr && player.draft_league_id != 0) {
        context.league = database.get_league(player.draft_league_id);
        context.top_league = database.get_parent_league(player.draft_league_id);
    }

    if (team != nullptr) {
        // Without a world the coaching system counts as switched on.
        const bool coaching_system = context.world == nullptr || context.world->coaching_system_enabled != 0;
        if (!coaching_system) {
            context.coaching = 500;
            context.fielding_coaching = 120;
            context.doctor = 150;
        } else {
            const int32_t age = player.age;
            if (const COACH* manager = staff_member(database, team, TEAM_STAFF_MANAGER)) {
                // The manager sets the base and the others add to it. A manager's 100, a bench
                // coach's 80 and a hitting coach's 120 make 100 + 20 + 240 = 360.
                context.coaching = handling(*manager, age);
                context.fielding_coaching = manager->teach_fielding / 2;
            }
            if (const COACH* bench = staff_member(database, team, TEAM_STAFF_BENCH_COACH)) {
                context.coaching += handling(*bench, age) / 4;
                context.fielding_coaching += bench->teach_fielding;
            }
            if (player.position == POSITION_PITCHER) {
                if (const COACH* coach = staff_member(database, team, TEAM_STAFF_PITCHING_COACH))
                    context.coaching += 2 * coach->teach_pitching;
            } else if (const COACH* coach = staff_member(database, team, TEAM_STAFF_HITTING_COACH)) {
                context.coaching += 2 * coach->teach_hitting;
            }
            const COACH* doctor = staff_member(database, team, TEAM_STAFF_DOCTOR);
            // Only the doctor is looked up at the parent team as well; the other staff must be the
            // team's own.
            if (doctor == nullptr) doctor = staff_member(database, context.parent_team, TEAM_STAFF_DOCTOR);
            context.doctor = doctor != nullptr ? doctor->doctor_value : 0;
        }
    }

    if (context.league != nullptr) {
        context.season_year = context.league->season_year;
        context.in_season = context.league->league_state == 1 || context.league->league_state == 2;
    } else {
        context.season_year = context.world != nullptr ? context.world->current_date.year : 0;
    }
    // Overrides the league's answers, so a draft-eligible player counts as amateur and in season
    // whatever state the league is in.
    if (player.draft_eligible != 0) {
        context.in_season = true;
        context.amateur = true;
    }

    context.pitching_focus = player.position == POSITION_PITCHER;
    context.batting_focus = player.position != POSITION_PITCHER;
    const int32_t g_bat =
        recent_games<BASIC_BATTING_STATS>(player.lists().season_batting_lines, context.season_year);
    const int32_t g_pit =
        recent_games<BASIC_PITCHING_STATS>(player.lists().season_pitching_lines, context.season_year);
    uint8_t(&experience)[10] = player.ratings.fielding_experience;
    // A player drafted in 2020 first passes in 2023, so the seasons right after the draft cannot
    // cost him a position.
    const bool drafted_long_ago = player.draft_year + 2 < context.season_year;
    if (player.position == POSITION_PITCHER) {
        if (g_bat == 0 && g_pit > 10 && drafted_long_ago) {
            for (int32_t p = POSITION_CATCHER; p <= POSITION_RIGHT_FIELD; ++p) experience[p] = 0;
        }
    } else if (g_pit == 0 && g_bat > 10 && experience[POSITION_PITCHER] > 0 && drafted_long_ago) {
        experience[POSITION_PITCHER] = 0;
    }
    // These two lines only add a second focus. With 60 batting and 20 pitching games, 40 / 3 + 1 =
    // 14 is below 20 and 20 / 3 + 1 = 7 is below 40, so both are on.
    if ((g_bat - g_pit) / 3 + 1 < g_pit) context.pitching_focus = true;
    if (g_pit / 3 + 1 < g_bat - g_pit) context.batting_focus = true;

    context.performance = round_to_int(player.compute_season_performance(context.season_year, 0));
    const int32_t w = player.personality_work_ethic;
    const int32_t i = player.personality_intelligence;
    // The function returns 18 to 28, and the added year makes the stored age 19 to 29;
    // develop_player still counts that age as growth.
    context.growth_end_age =
        compute_growth_end_age(player.personal_number_a, player.personal_number_b, w, i, context.coaching) +
        1;
    context.development_rate =
        compute_development_rate(player.personal_number_a, player.personal_number_b, w, i, context.coaching);
    context.decline_age = std::min(
        compute_decline_age(player.personal_number_c, player.personal_number_d, player.position), 43);
    context.aging_rate =
        compute_aging_rate(player.personal_number_a, player.personal_number_d,
                           player.ratings.true_ratings.running_ratings.speed, i, w, context.coaching);
    // A player who declines only after 40 ages at rate 4 or faster once he does.
    if (context.decline_age > 40 && context.aging_rate < 4) context.aging_rate = 4;
}
