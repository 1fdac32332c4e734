// COACH: the day's work (ageing, job values, scouting assignments and their reports, growth on the job) and
// the scouting status text.
#include <memory>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/scouting/scouting_report.h"
#include "model/staff/coach.h"
#include "model/staff/coach_services.h"
#include "model/staff/coach_world.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"

namespace {

// Ratings stop growing on the job here.
constexpr int16_t GROWTH_RATING_CAP = 200;
// A rating grows when a draw of 1..2000 is at most its limit.
constexpr int32_t GROWTH_DRAW_RANGE = 2000;
// A limit of 10 in 2000 is a 0.5% chance a day, so 365 daily draws add about 1.8 points to a
// rating on average.
constexpr int32_t GROWTH_MAIN = 10;
// At 6 in 2000, or 0.3% a day, the same 365 draws add about 1.1 points.
constexpr int32_t GROWTH_SIDE = 6;

// One draw; the rating grows by one when it is below the cap and the draw
// is at most the limit.
void grow_rating(COACH& coach, int16_t& rating, int32_t limit) {
    // The draw comes before the cap is tested, so a rating already at 200 still uses up one random
    // number and the draws that follow keep their places in the sequence.
    const int32_t draw = random_in_range(1, GROWTH_DRAW_RANGE);
    if (rating < GROWTH_RATING_CAP && draw <= limit) {
        ++rating;
        // Raised only when a rating really moved. Signing a new contract in
        // process_contract_offers sets the same flag.
        coach.team_changed = 1;
    }
}

// Keeps the derived rating equal to the rounded mean of the two it comes from, so 120 and 130 give
// 125. It has to run after both may have grown, otherwise handle_players lags behind them.
void update_handle_players(COACH& coach) {
    coach.handle_players =
        static_cast<int16_t>(round_to_int((coach.handle_veterans + coach.handle_rookies) * 0.5));
}

// Growth of the ratings his job exercises, in the order they are drawn.
void grow_on_the_job(COACH& coach) {
    // Each grow_rating call takes one draw, so a manager or bench coach uses five a day, a
    // pitching or hitting coach three, and an occupation not listed none. Reordering the calls
    // would hand the same random numbers to other ratings.
    switch (coach.occupation) {
        case STAFF_SLOT_MANAGER:
        case STAFF_SLOT_BENCH_COACH:
            grow_rating(coach, coach.handle_veterans, GROWTH_MAIN);
            grow_rating(coach, coach.handle_rookies, GROWTH_MAIN);
            grow_rating(coach, coach.teach_hitting, GROWTH_SIDE);
            grow_rating(coach, coach.teach_pitching, GROWTH_SIDE);
            grow_rating(coach, coach.teach_fielding, GROWTH_SIDE);
            update_handle_players(coach);
            break;
        case STAFF_SLOT_PITCHING_COACH:
            grow_rating(coach, coach.teach_pitching, GROWTH_MAIN);
            grow_rating(coach, coach.handle_veterans, GROWTH_SIDE);
            grow_rating(coach, coach.handle_rookies, GROWTH_SIDE);
            update_handle_players(coach);
            break;
        case STAFF_SLOT_HITTING_COACH:
            grow_rating(coach, coach.teach_hitting, GROWTH_MAIN);
            grow_rating(coach, coach.handle_veterans, GROWTH_SIDE);
            grow_rating(coach, coach.handle_rookies, GROWTH_SIDE);
            update_handle_players(coach);
            break;
        case STAFF_SLOT_SCOUTING_DIRECTOR:
            grow_rating(coach, coach.scout_major, GROWTH_MAIN);
            grow_rating(coach, coach.scout_minor, GROWTH_MAIN);
            grow_rating(coach, coach.scout_international, GROWTH_MAIN);
            grow_rating(coach, coach.scout_amateur, GROWTH_MAIN);
            break;
        case STAFF_SLOT_TEAM_TRAINER:
            grow_rating(coach, coach.heal_legs, GROWTH_MAIN);
            grow_rating(coach, coach.heal_arms, GROWTH_MAIN);
            grow_rating(coach, coach.heal_back, GROWTH_MAIN);
            grow_rating(coach, coach.heal_rest, GROWTH_MAIN);
            grow_rating(coach, coach.heal_other, GROWTH_MAIN);
            break;
        default:
            break;
    }
}

// A report on the player by this coach: his existing one refreshed, else a
// new one stored and filled.
SCOUTING_REPORT* make_report(COACH& coach, int32_t player_id, bool quick, COACH_SERVICES& services) {
    // A coach has one report per player here, looked up by the pair of ids. When it exists,
    // nothing is added to the store and the same object is returned.
    SCOUTING_REPORT* report = services.find_scouting_report(coach.id, player_id);
    if (report != nullptr) {
        services.save_to_player_history(*report, quick);
        return report;
    }
    // Both ids are set before the report is handed over. After the move fresh is empty, so the
    // code goes on with the pointer that add_scouting_report returns; if that is null, nothing is
    // evaluated and null goes back to the caller.
    auto fresh = std::make_unique<SCOUTING_REPORT>();
    fresh->player_id = player_id;
    fresh->scout_id = coach.id;
    report = services.add_scouting_report(std::move(fresh));
    if (report != nullptr) services.evaluate_report(*report, player_id, coach.id, quick);
    return report;
}

void report_on_list(COACH& coach, const PTRARRAY& players, bool quick, COACH_SERVICES& services) {
    for (int32_t i = 0; i < players.get_count(); ++i) {
        const PLAYER* player = players.get_as<PLAYER>(i);
        if (player != nullptr) make_report(coach, player->id, quick, services);
    }
}

// The nation assignment's daily search for a player nobody has found yet.
void search_nation(COACH& coach, COACH_SERVICES& services) {
    // For a nation task, data holds the nation's id. An unknown nation ends the day's search
    // without a draw.
    NATION* nation = services.world.coach_world_nation(coach.current_task.data);
    if (nation == nullptr) return;
    const int32_t count = services.get_nation_pool_count(*nation);
    // An empty pool stops before the draw. Otherwise a higher scout_value narrows the range and a
    // fuller pool raises the limit: with scout_value 200 and 40 players the draw is 1 to 8000 and
    // must be at most 50, a chance of about 0.6% a day.
    if (count <= 0 || random_1_to_n(10 * (1000 - coach.scout_value)) > count + 10) return;
    // The draw is 1 to count while pool positions start at 0, hence the minus one.
    const int32_t player_id = services.get_nation_pool_player_id(*nation, random_1_to_n(count) - 1);
    PLAYER* player = services.world.coach_world_player(player_id);
    // Only a player who is still hidden and a free agent can be discovered. Otherwise the day ends
    // without a report and the pool is left as it was.
    if (player == nullptr || player->hidden == 0 || player->free_agent == 0) return;
    SCOUTING_REPORT* report = make_report(coach, player_id, false, services);
    // Taking the id out keeps a later search from drawing the same player from this pool, and a
    // generated player is then requested for the nation.
    services.remove_nation_player_id(*nation, player_id);
    services.add_generated_player(*nation);
    // Found: no longer hidden, and the scout's club alone knows of him until
    // the wait runs out.
    player->hidden = 0;
    player->free_agent_countdown = DISCOVERY_WAIT_DAYS;
    services.send_nation_discovery_letter(*player, coach, *nation, report);
}

// The reports and the letter of a finished assignment.
void complete_task(COACH& coach, COACH_SERVICES& services) {
    COACH_WORLD& world = services.world;
    // A reference, not a copy: the task must stay unchanged until this method returns, which is
    // why work_on_task calls start_next_task afterwards.
    const COACH_TASK& task = coach.current_task;
    const bool notify = task.notify != 0;
    switch (task.type) {
        case SCOUTING_TASK_PLAYER: {
            PLAYER* player = world.coach_world_player(task.data);
            if (player == nullptr) break;
            // The letter about a single player goes out whatever notify says; the team,
            // organization, league and draft pool letters depend on it.
            SCOUTING_REPORT* report = make_report(coach, player->id, false, services);
            services.send_scout_shortlist_letter(*player, coach, report);
            break;
        }
        case SCOUTING_TASK_TEAM:
        case SCOUTING_TASK_QUICK_TEAM: {
            TEAM* team = world.coach_world_team(task.data);
            if (team == nullptr) break;
            // This case and the organization case read the same player_list, so the matching
            // listing call has to come directly before report_on_list.
            services.list_roster(*team);
            report_on_list(coach, team->player_list, task.type == SCOUTING_TASK_QUICK_TEAM, services);
            if (notify) services.send_team_scouting_letter(*team, coach);
            break;
        }
        case SCOUTING_TASK_ORGANIZATION:
        case SCOUTING_TASK_QUICK_ORGANIZATION: {
            TEAM* team = world.coach_world_team(task.data);
            if (team == nullptr) break;
            services.list_organization(*team);
            report_on_list(coach, team->player_list, task.type == SCOUTING_TASK_QUICK_ORGANIZATION, services);
            if (notify) services.send_organization_scouting_letter(*team, coach);
            break;
        }
        case SCOUTING_TASK_LEAGUE:
        case SCOUTING_TASK_QUICK_LEAGUE: {
            const bool quick = task.type == SCOUTING_TASK_QUICK_LEAGUE;
            for (const PLAYER* player : services.get_league_scouting_players(task.data)) {
                make_report(coach, player->id, quick, services);
            }
            if (notify) services.send_league_scouting_letter(world.coach_world_league(task.data), coach);
            break;
        }
        case SCOUTING_TASK_DRAFT_POOL: {
            LEAGUE* league = world.coach_world_league(task.data);
            // A missing league and a missing pool both end the case here, so league is not null
            // when the letter is sent below.
            const PTRARRAY* pool = league != nullptr ? services.collect_draft_pool(*league) : nullptr;
            if (pool == nullptr) break;
            report_on_list(coach, *pool, false, services);
            // An empty pool sends no letter, even when one was asked for.
            if (pool->get_count() > 0 && notify) services.send_draft_pool_scouting_letter(*league, coach);
            break;
        }
        default:
            break;  // a player in quick mode and the next opponent make no report
    }
}

// The day's share of the current assignment.
void work_on_task(COACH& coach, COACH_SERVICES& services) {
    // The reference follows current_task through the whole method, so the last test sees what the
    // branches above left in days_left.
    COACH_TASK& task = coach.current_task;
    // A nation task first runs down its days. A day that begins with days_left at 0 is a search
    // day; the day that counts 1 down to 0 does not search. The task's busy flag is not cleared in
    // this branch.
    if (task.type == SCOUTING_TASK_NATION) {
        if (task.days_left > 0) {
            --task.days_left;
        } else {
            search_nation(coach, services);
        }
    } else {
        --task.days_left;
        // The queued copy counts down with the current task, so both show the same days left. This
        // must happen while current_task still names this assignment, because the match is made on
        // its type and data.
        coach.count_down_matching_tasks();
        if (task.days_left < 1) {
            // Clearing busy and the days leaves type, data and notify in place, and complete_task
            // still needs those three.
            task.busy = 0;
            task.days_left = 0;
            complete_task(coach, services);
        }
    }
    // Reached with zero days by a finished task, and by a nation task after each search, so the
    // queue gets its turn on those days too.
    if (task.days_left == 0) coach.start_next_task(services);
}

// Recomputed days of a queued task.
void refresh_days(const COACH& coach, COACH_TASK& task, COACH_SERVICES& services) {
    task.days_left = services.compute_scouting_days(coach.id, task.type, task.data);
}

// Type and data are kept on purpose: start_next_task uses them to find where in the queue the last
// assignment stood.
void make_idle(COACH_TASK& task) {
    task.busy = 0;
    task.days_left = 0;
}

// An id of 0 means no target. The next opponent is exempt because it names no record in data.
bool has_no_target(const COACH_TASK& task) {
    return task.data == 0 && task.type != SCOUTING_TASK_NEXT_OPPONENT;
}

}  // namespace

// The order matters. Job values come first because the nation search and the contract demands read
// them. Growth comes later, so a rating gained today enters those values at the next
// compute_job_values. Offers are handled last, since a signing can change his club and job.
void COACH::daily_update(COACH_SERVICES& services) {
    COACH_WORLD& world = services.world;
    update_age();
    compute_job_values(world);
    update_quick_left();

    TEAM* team = team_id != 0 ? world.coach_world_team(team_id) : nullptr;
    // Without a club run by a human he loses his current task and his queue every day, though the
    // start_next_task call below still runs for him.
    if (team == nullptr || team->human_team == 0) {
        current_task.busy = 0;
        clear_tasks();
    }

    // An assignment without a target is stopped first, so that the next line can replace it on the
    // same day.
    if (current_task.busy != 0 && has_no_target(current_task)) make_idle(current_task);
    if (current_task.busy == 0) start_next_task(services);

    // The null test on team must precede the two uses of it. The letter is limited to the coach
    // who is this team's scouting director.
    if (services.options.use_organization_scout != 0 && advance_scouting == 1 && team != nullptr &&
        team->human_team != 0 && services.get_scouting_director(*team) == id) {
        // Zeroed beforehand, so if no home value is filled in, no letter is sent.
        int32_t series[COACH_NEXT_SERIES_VALUES] = {};
        services.get_next_series(team->team_id, series);
        if (series[COACH_SERIES_HOME] != 0 && advance_scouting_letter == 1)
            services.send_advance_scouting_letter(*this, series);
    }

    // With the option off the assignment stands still: its days do not count down and no reports
    // are made.
    if (current_task.busy != 0 && services.options.use_organization_scout != 0) work_on_task(*this, services);

    if (free_agent == 0) grow_on_the_job(*this);

    process_contract_offers(services);
}

void COACH::start_next_task(COACH_SERVICES& services) {
    // Without an existing club nothing is touched, and the current task stays as it is.
    if (team_id == 0 || services.world.coach_world_team(team_id) == nullptr) return;
    const int32_t count = tasks.get_count();

    // The stored index serves when the current task is not found in the queue; otherwise the
    // position after the match replaces it.
    int32_t candidate = task_index;
    // The search runs from the back, so among duplicates the last one decides. With a queue of A,
    // B, A and A as current task the candidate is 3, the end of the queue.
    for (int32_t i = count - 1; i >= 0; --i) {
        COACH_TASK* queued = tasks.get_as<COACH_TASK>(i);
        if (queued == nullptr || queued->type != current_task.type || queued->data != current_task.data)
            continue;
        // The countdown has worn this entry down along with the current task, so it gets its full
        // days back for another round.
        refresh_days(*this, *queued, services);
        candidate = i + 1;
        break;
    }

    // Null stands for both a position past the end and an empty slot, and either one leads on to
    // the repeat and default branches.
    const COACH_TASK* next =
        candidate >= 0 && candidate < count ? tasks.get_as<COACH_TASK>(candidate) : nullptr;
    if (next != nullptr) {
        current_task.type = next->type;
        current_task.data = next->data;
        current_task.notify = next->notify;
        // A queued task lasts at least one day. The repeat and default branches take the days as
        // computed, 0 included.
        current_task.days_left = next->days_left != 0 ? next->days_left : 1;
        current_task.busy = 1;
        task_index = static_cast<int16_t>(candidate);
    } else if (repeat_tasks == 1 && count > 0) {
        // Every entry is recomputed before the first is copied, because the copy below takes its
        // days_left from the queue.
        for (int32_t i = 0; i < count; ++i) {
            COACH_TASK* queued = tasks.get_as<COACH_TASK>(i);
            if (queued != nullptr) refresh_days(*this, *queued, services);
        }
        const COACH_TASK* first = tasks.get_as<COACH_TASK>(0);
        if (first != nullptr) {
            current_task.type = first->type;
            current_task.data = first->data;
            current_task.notify = first->notify;
            current_task.days_left = first->days_left;
        }
        current_task.busy = 1;
        task_index = 0;
    } else if (default_task.type > 0) {
        // Reached when the queue has no next entry and does not start over. The default task lives
        // outside the queue, so it can begin again each time it ends.
        current_task.type = default_task.type;
        current_task.data = default_task.data;
        current_task.days_left = services.compute_scouting_days(id, default_task.type, default_task.data);
        current_task.notify = default_task.notify;
        current_task.busy = 1;
        task_index = 0;
    } else {
        make_idle(current_task);
    }

    // Checked again because the task just chosen may itself have no target; he is then idle until
    // a later call.
    if (current_task.busy != 0 && has_no_target(current_task)) make_idle(current_task);
}

// Every queued entry with the same type and data is counted down, duplicates included, and stops
// at 0. A different notify does not prevent a match.
void COACH::count_down_matching_tasks() {
    for (int32_t i = 0; i < tasks.get_count(); ++i) {
        COACH_TASK* queued = tasks.get_as<COACH_TASK>(i);
        if (queued == nullptr || queued->type != current_task.type || queued->data != current_task.data)
            continue;
        if (queued->days_left > 0) --queued->days_left;
    }
}

COACH_TASK* COACH::add_own_team_scouting_task(COACH_SERVICES& services) {
    // The task is appended, not started. The pointer returned is the very object the queue now
    // holds, so changes through it change the queue.
    auto* task = new COACH_TASK;
    task->type = SCOUTING_TASK_TEAM;
    task->data = team_id;
    task->days_left = services.compute_scouting_days(id, SCOUTING_TASK_TEAM, team_id);
    tasks.add(task);
    return task;
}

void COACH::get_scouting_status_text(ZIRK_STRING& out, COACH_WORLD& world) const {
    // An idle coach yields one blank, not an empty text.
    if (current_task.busy == 0) {
        out.assign(" ");
        return;
    }
    out.assign(get_full_name(false).c_str());
    const int32_t target = current_task.data;
    // The cases that turn this off have no end date to tell. The others finish their clause with a
    // comma, as in "is busy scouting the X, it'll take him 3 more day(s)."
    bool with_days = true;
    switch (current_task.type) {
        case SCOUTING_TASK_PLAYER:
        case SCOUTING_TASK_QUICK_PLAYER:
            out.append(" is busy scouting Player ");
            out.append(world.coach_world_player_name(target));
            out.append(",");
            break;
        case SCOUTING_TASK_TEAM:
        case SCOUTING_TASK_QUICK_TEAM:
            out.append(" is busy scouting the ");
            out.append(world.coach_world_team_name(target));
            out.append(",");
            break;
        case SCOUTING_TASK_ORGANIZATION:
        case SCOUTING_TASK_QUICK_ORGANIZATION:
            out.append(" is busy scouting the ");
            out.append(world.coach_world_team_name(target));
            out.append(" organization");
            out.append(",");
            break;
        case SCOUTING_TASK_LEAGUE:
        case SCOUTING_TASK_QUICK_LEAGUE:
            out.append(" is busy scouting the ");
            out.append(world.coach_world_league_abbreviation(target));
            out.append(",");
            break;
        case SCOUTING_TASK_DRAFT_POOL:
            out.append(" is busy scouting the ");
            out.append(world.coach_world_league_abbreviation(target));
            out.append(" draft pool, ");
            break;
        case SCOUTING_TASK_NATION:
            out.append(" is busy scouting ");
            out.append(world.coach_world_nation_name(target));
            out.append(".");
            with_days = false;
            break;
        case SCOUTING_TASK_NEXT_OPPONENT:
            out.append(" is busy scouting next opponent.");
            with_days = false;
            break;
        default:
            with_days = false;
            break;
    }
    if (!with_days) return;
    out.append(" it'll take him ");
    out.append_int(current_task.days_left);
    out.append(" more day(s).");
}
