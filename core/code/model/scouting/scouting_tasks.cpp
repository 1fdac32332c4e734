// Scouting tasks: the days an assignment takes a scout, and the operations that give him one.
#include "model/scouting/scouting_tasks.h"

#include <algorithm>
#include <memory>
#include <new>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/scouting/scouting_record_services.h"
#include "model/scouting/scouting_report.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"

namespace {

// Scans the world's nation list from the start and passes over null slots. Null comes back without
// a world or a match, so callers must check before they use the result.
const NATION* find_nation(int32_t nation_id) {
    const WORLD* world = lookups().world();
    if (world == nullptr) return nullptr;
    for (int32_t i = 0; i < world->nations.get_count(); ++i) {
        const NATION* nation = world->nations.get_as<NATION>(i);
        if (nation != nullptr && nation->nation_id == nation_id) return nation;
    }
    return nullptr;
}

// A city is looked for only inside the nation given, so both ids have to fit together; a city id
// paired with another nation's id finds nothing there.
const CITY* find_city(int32_t nation_id, int32_t city_id) {
    const NATION* nation = find_nation(nation_id);
    if (nation == nullptr) return nullptr;
    for (int32_t i = 0; i < nation->cities.get_count(); ++i) {
        const CITY* city = nation->cities.get_as<CITY>(i);
        if (city != nullptr && city->city_id == city_id) return city;
    }
    return nullptr;
}

const CITY* first_city(int32_t nation_id) {
    const NATION* nation = find_nation(nation_id);
    return nation != nullptr ? nation->cities.get_as<CITY>(0) : nullptr;
}

// Null for a null team as well as for an unknown city, which lets callers pass a failed team
// lookup straight through to distance_term.
const CITY* team_city(const TEAM* team) {
    return team != nullptr ? find_city(team->nation_id, team->city_id) : nullptr;
}

// 0 within 500 miles, 2 from 4000 miles on, 1 between or when a city is unknown.
int32_t distance_term(const CITY* a, const CITY* b) {
    if (a == nullptr || b == nullptr) return 1;
    const int32_t miles = CITY::get_distance(a, *b);
    if (miles <= 500) return 0;
    return miles >= 4000 ? 2 : 1;
}

// Without a team list the loop body never runs and the count is 0.
int32_t count_league_teams(int32_t league_id) {
    const PTRARRAY* teams = lookups().teams();
    int32_t count = 0;
    for (int32_t i = 0; teams != nullptr && i < teams->get_count(); ++i) {
        const TEAM* team = teams->get_as<TEAM>(i);
        if (team != nullptr && team->league_id == league_id) ++count;
    }
    return count;
}

// A slot holding 0 is empty and may stand anywhere in the array, so the whole array is counted
// rather than stopping at the first gap.
int32_t count_affiliates(const TEAM& team) {
    return static_cast<int32_t>(std::count_if(std::begin(team.affiliates), std::end(team.affiliates),
                                              [](int32_t id) { return id != 0; }));
}

// Works from the closest tie between player and scout to the loosest, and the first tie that fits
// decides. The order of the tests therefore matters: a player of the scout's own team costs 1 day
// even though his league matches too.
int32_t days_for_player(const COACH& scout, const TEAM& scout_team, const PLAYER& player) {
    const int32_t sv = scout.scout_value;
    const int32_t experience = player.experience;
    // Not a random draw: the same player and scout value give the same answer each time. With a
    // value of 100, a number of 350 leaves 50 and passes, while 250 stays 250 and does not.
    const bool lucky = player.personal_number_a % 300 < sv;
    if (player.team_id != 0 && player.team_id == scout_team.team_id) return 1;
    // An id of 0 means none, so each comparison first rules it out; otherwise two people without a
    // team or organization would count as sharing one.
    if ((player.last_team_id != 0 && player.last_team_id == scout.last_team_id) ||
        (player.organization_id != 0 && player.organization_id == scout.organization_id)) {
        return experience > 2 ? 1 : 2;
    }
    if ((player.organization_id != 0 && player.organization_id == scout.last_organization_id) ||
        (player.last_organization_id != 0 && player.last_organization_id == scout.organization_id)) {
        return experience > 2 ? 2 : 3;
    }
    if (player.league_id != 0 && player.league_id == scout_team.league_id) {
        // Experience 2 gives 3 days, 5 gives 2 and 8 gives 1. The lucky day comes off only above
        // 1, so the result never drops below a day.
        int32_t days = experience <= 7 ? 3 : 2;
        if (experience > 2) --days;
        if (lucky && days > 1) --days;
        return days;
    }

    const TEAM* team = player.team_id != 0 ? lookups().team(player.team_id) : nullptr;
    const CITY* city = team_city(team);
    const LEAGUE* league = nullptr;
    // The first of the three ids that resolves to a league wins; one that is set but not found
    // falls through to the next.
    for (int32_t id : {player.league_id, player.last_league_id, player.draft_league_id}) {
        if (league == nullptr && id != 0) league = lookups().league(id);
    }
    int32_t base = 3;
    if (league == nullptr) {
        // With no league at all, the first city of the player's nation replaces even a city found
        // through his team. With a league, the league's nation only fills in for a missing city.
        city = first_city(player.nation_id);
    } else {
        const bool in_season = league->league_state >= 1 && league->league_state <= 3;
        base = in_season && player.free_agent == 0 ? 2 : 4;
        if (city == nullptr) city = first_city(league->nation_id);
    }
    // This step needs no guard because base is at least 2 here; the next two do. A free agent with
    // a league and 10 years of experience goes 4, 3, 2, then 1 if lucky, and a distance of 4000
    // miles makes it 3.
    if (experience > 7) --base;
    if (experience > 3 && base > 1) --base;
    if (lucky && base > 1) --base;
    return base + distance_term(city, team_city(&scout_team));
}

// The days of a team away from the scout's own: 12 - sv / 40, plus 6 - sv / 50 in another league.
int32_t days_for_other_team(int32_t sv, const TEAM& team, const TEAM& scout_team) {
    // Both divisions drop the remainder. A value of 100 gives 12 - 2 = 10 days, and another league
    // adds 6 - 2 = 4 for 14.
    int32_t days = 12 - sv / 40;
    if (team.league_id != scout_team.league_id) days += 6 - sv / 50;
    return days;
}

// The coach of the id for an assignment, or null (an id below 1 names none).
COACH* assignable_scout(int32_t scout_id) { return scout_id >= 1 ? lookups().coach(scout_id) : nullptr; }

// Overwrites whatever task the scout had; nothing of the old one is kept or queued.
void give_task(COACH& scout, int32_t type, int32_t target, int32_t days) {
    scout.current_task.type = type;
    scout.current_task.data = target;
    scout.current_task.days_left = days;
    scout.current_task.busy = 1;
}

void assign(int32_t scout_id, int32_t type, int32_t target) {
    if (COACH* scout = assignable_scout(scout_id)) {
        give_task(*scout, type, target, COACH::compute_scouting_days(scout_id, type, target));
    }
}

}  // namespace

int32_t COACH::compute_scouting_days(int32_t scout_id, int32_t task_type, int32_t target_id) {
    const COACH* scout = lookups().coach(scout_id);
    const TEAM* scout_team =
        scout != nullptr && scout->team_id != 0 ? lookups().team(scout->team_id) : nullptr;
    // A scout team implies a scout, so this one test also covers the dereference below. A scout
    // without a team gets 0 days for every kind of task, the quick player look included.
    if (scout_team == nullptr) return 0;
    const int32_t sv = scout->scout_value;
    switch (task_type) {
        case SCOUTING_TASK_PLAYER: {
            const PLAYER* player = lookups().player(target_id);
            return player != nullptr ? days_for_player(*scout, *scout_team, *player) : 0;
        }
        case SCOUTING_TASK_TEAM:
        case SCOUTING_TASK_QUICK_TEAM: {
            const TEAM* team = lookups().team(target_id);
            if (team == nullptr) return 0;
            const bool quick = task_type == SCOUTING_TASK_QUICK_TEAM;
            if (team == scout_team) return quick ? 2 : 3;
            int32_t days = days_for_other_team(sv, *team, *scout_team);
            // Halved before the distance is added, so a quick look saves no travel: 14 days become
            // 7, and a far city makes 9.
            if (quick) days /= 2;
            return std::max(1, days + distance_term(team_city(team), team_city(scout_team)));
        }
        case SCOUTING_TASK_ORGANIZATION:
        case SCOUTING_TASK_QUICK_ORGANIZATION: {
            const TEAM* team = lookups().team(target_id);
            if (team == nullptr) return 0;
            const bool quick = task_type == SCOUTING_TASK_QUICK_ORGANIZATION;
            const int32_t affiliates = count_affiliates(*team);
            int32_t days = 0;
            if (team == scout_team) {
                // With 4 affiliates this is 11, giving 15 days in full or 5 + 4 = 9 for a quick
                // look; the day per affiliate is added after the halving.
                const int32_t own = 2 * affiliates + 3;
                days = (quick ? own / 2 : own) + affiliates;
            } else {
                // The team itself counts beside its affiliates: 4 affiliates at 14 days each make
                // 5 * 14 = 70 before the additions.
                const int32_t all = (affiliates + 1) * days_for_other_team(sv, *team, *scout_team);
                days = (quick ? all / 2 : all) + affiliates +
                       distance_term(team_city(team), team_city(scout_team));
            }
            return std::max(1, days);
        }
        case SCOUTING_TASK_LEAGUE:
        case SCOUTING_TASK_QUICK_LEAGUE: {
            const LEAGUE* league = lookups().league(target_id);
            if (league == nullptr) return 0;
            const int32_t teams = count_league_teams(league->league_id);
            // For a value of 100 and 30 teams: 10 * 30 - 5 + 15 = 310. League state 0 or 4 adds 15
            // for 325, a quick look halves that to 162, and another nation adds its 3 days
            // unhalved.
            int32_t days = (12 - sv / 40) * teams - sv / 20 + teams / 2;
            if (league->league_state == 0 || league->league_state == 4) days += teams / 2;
            if (task_type == SCOUTING_TASK_QUICK_LEAGUE) days /= 2;
            if (league->nation_id != scout_team->nation_id) days += 3;
            return days;
        }
        case SCOUTING_TASK_DRAFT_POOL: {
            const LEAGUE* league = lookups().league(target_id);
            if (league == nullptr) return 0;
            return 28 - sv / 20 + (league->nation_id != scout_team->nation_id ? 2 : 0);
        }
        case SCOUTING_TASK_QUICK_PLAYER:
            return 1;
        default:
            return 0;  // nations, the next opponent and unknown tasks
    }
}

void COACH::assign_team_scouting(int32_t scout_id, int32_t team_id, bool quick) {
    assign(scout_id, quick ? SCOUTING_TASK_QUICK_TEAM : SCOUTING_TASK_TEAM, team_id);
}

void COACH::assign_organization_scouting(int32_t scout_id, bool quick, int32_t team_id) {
    assign(scout_id, quick ? SCOUTING_TASK_QUICK_ORGANIZATION : SCOUTING_TASK_ORGANIZATION, team_id);
}

void COACH::assign_league_scouting(int32_t scout_id, bool quick, int32_t league_id) {
    assign(scout_id, quick ? SCOUTING_TASK_QUICK_LEAGUE : SCOUTING_TASK_LEAGUE, league_id);
}

// The league id comes first here, unlike the scout id in the neighbouring methods; both are
// int32_t, so swapped arguments would still compile.
void COACH::assign_draft_pool_scouting(int32_t league_id, int32_t scout_id) {
    assign(scout_id, SCOUTING_TASK_DRAFT_POOL, league_id);
}

void COACH::assign_international_scouting(int32_t scout_id, int32_t nation_id) {
    if (COACH* scout = assignable_scout(scout_id)) {
        // Takes a fixed number of days because compute_scouting_days returns 0 for a nation task.
        give_task(*scout, SCOUTING_TASK_NATION, nation_id, INTERNATIONAL_SCOUTING_DAYS);
    }
}

void scout_player(bool quick, int32_t scout_id, int32_t player_id, bool immediately) {
    if (scout_id == SCOUTING_ASSOCIATION_ID || quick || immediately) {
        SCOUTING_SERVICES& services = record_scouting_services();
        if (SCOUTING_REPORT* report = player_services().find_scouting_report(scout_id, player_id)) {
            report->save_to_player_history(quick, services);
        } else if (auto made = std::unique_ptr<SCOUTING_REPORT>(new (std::nothrow) SCOUTING_REPORT())) {
            // Both ids are set before the report is handed over, since ownership moves with the
            // call. From then on only the returned pointer may be used, and a null one means there
            // is nothing to evaluate.
            made->player_id = player_id;
            made->scout_id = scout_id;
            if (SCOUTING_REPORT* filed = player_services().add_scouting_report(std::move(made))) {
                filed->evaluate(player_id, scout_id, quick, services);
            }
        }
        if (quick) return;
    }
    // The association's full report ends here too, as its id of -1 is below 1; only a real scout's
    // ordinary request goes on to become a task.
    if (scout_id < 1 || immediately) return;
    assign(scout_id, SCOUTING_TASK_PLAYER, player_id);
}
