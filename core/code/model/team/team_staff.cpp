// TEAM: the staff jobs a team may fill, hiring and firing with their texts, moving a coach between
// jobs, the computer's daily offers for open jobs and the organisation's scouting director.
#include <algorithm>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/player_services.h"
#include "model/scouting/scouting_report.h"
#include "model/staff/coach.h"
#include "model/staff/coach_comparators.h"
#include "model/staff/coach_job_market.h"
#include "model/staff/coach_services.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/team/team_scouting_refresh.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/random_draws.h"

namespace {

// Values of a coach's `position`, a scale apart from the job numbers held in `occupation`: the
// general manager is job 1 in the table below but position 3 here.
constexpr uint8_t COACH_CAREER_MANAGER = 1;
constexpr uint8_t COACH_CAREER_GENERAL_MANAGER = 3;
constexpr uint8_t COACH_CAREER_OWNER = 9;
// An offer whose `answers` count has reached this is not reused for another round;
// `offer_staff_jobs` then adds a fresh one.
constexpr int16_t RENEWABLE_ROUNDS = 5;

// Both texts end in a space because the coach's link text is appended straight after them.
struct JOB_TEXTS {
    const char* hire;
    const char* fire;
};

// Indexed by job 1..12.
constexpr JOB_TEXTS JOB_TEXT[STAFF_SLOT_TEAM_TRAINER + 1] = {
    {"", ""},
    {"Signed general manager ", "Fired general manager "},
    {"Signed manager ", "Fired manager "},
    {"Signed bench coach ", "Fired bench coach "},
    {"Signed pitching coach ", "Fired Pitching coach "},
    {"Signed hitting coach ", "Fired hitting coach "},
    {"Signed scouting director ", "Fired scouting director "},
    {"Signed scout ", "Fired scout "},
    {"Signed scout ", "Fired scout "},
    {"Signed scout ", "Fired scout "},
    {"Signed scout ", "Fired scout "},
    {"Signed scout ", "Fired scout "},
    {"Signed team doctor ", "Fired team doctor "},
};

// May be null, so callers test it; the two system checks below then count their system as switched
// on.
const WORLD* the_world() { return lookups().world(); }
bool coaching_system() {
    const WORLD* world = the_world();
    return world == nullptr || world->coaching_system_enabled != 0;
}
bool scouting_system() {
    const WORLD* world = the_world();
    return world == nullptr || world->scouting_system_enabled != 0;
}

// A missing league counts as not amateur.
bool is_amateur(const LEAGUE* league) { return league != nullptr && league->league_level >= FIRST_AMATEUR_LEVEL; }

bool same_day(const CALENDAR_DATE& a, const CALENDAR_DATE& b) {
    return a.day == b.day && a.month == b.month && a.year == b.year;
}

// The coach becomes a member of the team (an affiliate's organisation is its parent).
void join(COACH& coach, const TEAM& team) {
    // Team 40 with parent 12 joins its coach to organisation 12; a team without a parent is its
    // own organisation.
    const int32_t organization = team.parent_team_id != 0 ? team.parent_team_id : team.team_id;
    // A coach already on this team is not joined again, but his free agent mark is cleared in both
    // cases.
    if (coach.team_id != team.team_id) coach.join_team(team.team_id, team.league_id, organization);
    coach.free_agent = 0;
}

// The order a pool of coaches is ranked in for a job: the higher job value first (experience for the
// general manager), ties by the coaches' names and then the higher id.
using COACH_ORDER = int16_t (*)(const COACH*, const COACH*, int32_t);
// The default order serves the team trainer. Scout jobs would land there too, but
// `can_hire_for_job` turns them away before an order is asked for.
COACH_ORDER job_rank_order(int32_t job) {
    switch (job) {
        case STAFF_SLOT_GENERAL_MANAGER:
            return compare_coaches_by_experience;
        case STAFF_SLOT_MANAGER:
        case STAFF_SLOT_BENCH_COACH:
            return compare_coaches_by_manager_value;
        case STAFF_SLOT_PITCHING_COACH:
            return compare_coaches_by_pitching_coach_value;
        case STAFF_SLOT_HITTING_COACH:
            return compare_coaches_by_hitting_coach_value;
        case STAFF_SLOT_SCOUTING_DIRECTOR:
            return compare_coaches_by_scout_value;
        default:
            return compare_coaches_by_doctor_value;
    }
}

}  // namespace

// One counter shared by the whole program, handed out by reference so that callers can change it;
// it starts at 0.
uint32_t& team_level_changes() {
    static uint32_t changes = 0;
    return changes;
}

// Turns a job number into an index of `staff`, which is numbered differently. The answer is -1 for
// a job without a slot, so a caller with an arbitrary job must test it before indexing.
int32_t get_staff_slot_of_job(int32_t job) {
    switch (job) {
        case STAFF_SLOT_GENERAL_MANAGER: return TEAM_STAFF_GENERAL_MANAGER;
        case STAFF_SLOT_MANAGER: return TEAM_STAFF_MANAGER;
        case STAFF_SLOT_BENCH_COACH: return TEAM_STAFF_BENCH_COACH;
        case STAFF_SLOT_PITCHING_COACH: return TEAM_STAFF_PITCHING_COACH;
        case STAFF_SLOT_HITTING_COACH: return TEAM_STAFF_HITTING_COACH;
        case STAFF_SLOT_SCOUTING_DIRECTOR: return TEAM_STAFF_HEAD_SCOUT;
        case STAFF_SLOT_TEAM_TRAINER: return TEAM_STAFF_DOCTOR;
        case STAFF_SLOT_OWNER: return TEAM_STAFF_OWNER;
        default:
            // The scouts keep their order: the job two after the first scout maps to the slot two
            // after `TEAM_STAFF_SCOUT_0`.
            if (job >= STAFF_SLOT_FIRST_SCOUT && job <= STAFF_SLOT_LAST_SCOUT)
                return TEAM_STAFF_SCOUT_0 + job - STAFF_SLOT_FIRST_SCOUT;
            return -1;
    }
}

// For an affiliate the parent club's setting for minor signings decides, not its own; its own
// transactions setting counts only if the parent can't be found.
bool TEAM::passes_staff_delegation() const {
    if (parent_team_id == 0) return computer_handles(CONTROL_TRANSACTIONS);
    const TEAM* parent = lookups().team(parent_team_id);
    return parent != nullptr ? parent->computer_handles(CONTROL_MINOR_SIGNINGS) : computer_handles(CONTROL_TRANSACTIONS);
}

// Tells whether the team has such a job at all, filled or not. An affiliate has at most a manager,
// a pitching coach and a hitting coach. Scouts and the owner answer false, which also keeps them
// out of the daily offers.
bool TEAM::is_job_available(int32_t job) const {
    switch (job) {
        case STAFF_SLOT_GENERAL_MANAGER: return coaching_system() && parent_team_id == 0 && human_team == 0;
        // A human-run team loses this job only as an affiliate; a human-run parent club still
        // employs a manager, though no general manager.
        case STAFF_SLOT_MANAGER: return coaching_system() && !(human_team != 0 && parent_team_id != 0);
        case STAFF_SLOT_BENCH_COACH:
        case STAFF_SLOT_TEAM_TRAINER: return coaching_system() && parent_team_id == 0;
        case STAFF_SLOT_PITCHING_COACH:
        case STAFF_SLOT_HITTING_COACH: return coaching_system();
        case STAFF_SLOT_SCOUTING_DIRECTOR: return scouting_system() && parent_team_id == 0;
        default: return false;
    }
}

// Three tests in rising order of cost: the team has the job, its slot is empty, and no offer made
// today for it is still unanswered.
bool TEAM::can_hire_for_job(int32_t job) const {
    if (!is_job_available(job)) return false;
    const int32_t slot = get_staff_slot_of_job(job);
    const bool filled = slot >= 0 && staff[slot] != 0;
    bool open = false;
    switch (job) {
        case STAFF_SLOT_GENERAL_MANAGER: open = parent_team_id == 0 && !filled && human_team == 0; break;
        case STAFF_SLOT_MANAGER: open = !filled && (parent_team_id == 0 || human_team == 0); break;
        case STAFF_SLOT_BENCH_COACH:
        case STAFF_SLOT_TEAM_TRAINER: open = parent_team_id == 0 && !filled; break;
        case STAFF_SLOT_PITCHING_COACH:
        case STAFF_SLOT_HITTING_COACH:
        case STAFF_SLOT_SCOUTING_DIRECTOR: open = !filled; break;
        default: break;
    }
    // A job the team can fill is still not open while its offer of today waits for an answer: the world's
    // coaches are searched for one only then.
    if (!open) return false;
    // Without a world or a coach list the offer search is skipped, and an empty slot alone makes
    // the job open.
    const WORLD* world = the_world();
    if (const PTRARRAY* coaches = lookups().coaches(); coaches != nullptr && world != nullptr) {
        for (int32_t i = 0; i < coaches->get_count(); ++i) {
            const COACH* coach = coaches->get_as<COACH>(i);
            if (coach == nullptr || coach->retired != 0 || coach->deleted != 0) continue;
            for (int32_t k = 0; k < coach->contract_offers.get_count(); ++k) {
                const auto* offer = coach->contract_offers.get_as<COACH_CONTRACT>(k);
                if (offer == nullptr || offer->job != job || offer->answered != 0) continue;
                // An unanswered offer from an earlier day doesn't hold the job; only one carrying
                // today's date does.
                if (!same_day(offer->date, world->current_date)) continue;
                // Offers carry the organisation as well as the team. One made by affiliate 40 of
                // club 12 has organisation 12 and team 40, so it matches for 40 through the team
                // and for 12 through the organisation.
                const bool ours = offer->organization_id == team_id || (parent_team_id != 0 && offer->team_id == team_id);
                if (ours) return false;
            }
        }
    }
    return true;
}

// Gives 0 for a vacant job and also for the manager, scouts and owner, which aren't covered. Code
// that may ask about the manager therefore reads `staff[TEAM_STAFF_MANAGER]` directly.
int32_t TEAM::get_staff_in_job(int32_t job) const {
    switch (job) {
        case STAFF_SLOT_GENERAL_MANAGER:
        case STAFF_SLOT_BENCH_COACH:
        case STAFF_SLOT_PITCHING_COACH:
        case STAFF_SLOT_HITTING_COACH:
        case STAFF_SLOT_SCOUTING_DIRECTOR:
        case STAFF_SLOT_TEAM_TRAINER: return staff[get_staff_slot_of_job(job)];
        default: return 0;
    }
}

int32_t TEAM::get_staff_job(int32_t coach_id) const {
    // Empty slots hold 0, so without this test id 0 would be found in the first vacant job.
    if (coach_id == 0) return 0;
    for (int32_t job : {STAFF_SLOT_GENERAL_MANAGER, STAFF_SLOT_MANAGER, STAFF_SLOT_BENCH_COACH, STAFF_SLOT_PITCHING_COACH,
                        STAFF_SLOT_HITTING_COACH, STAFF_SLOT_SCOUTING_DIRECTOR, STAFF_SLOT_TEAM_TRAINER}) {
        if (staff[get_staff_slot_of_job(job)] == coach_id) return job;
    }
    // A scout or an owner also ends here, since their slots aren't searched; `move_coach_to_job`
    // looks through the scout slots itself.
    return 0;
}

// Writes the slot without asking whether it is vacant and leaves the previous holder's record
// alone; placing or releasing him is up to the caller. The owner's slot can't be changed this way.
void TEAM::set_staff_slot(int32_t coach_id, int32_t job) {
    const int32_t slot = get_staff_slot_of_job(job);
    if (slot < 0 || job == STAFF_SLOT_OWNER) return;
    // Stored before the coach is looked up, so that id 0 empties the slot and the function then
    // stops.
    staff[slot] = coach_id;
    COACH* coach = coach_id > 0 ? lookups().coach(coach_id) : nullptr;
    if (coach == nullptr) return;
    coach->occupation = static_cast<uint8_t>(job);
    if (coach->team_id != team_id) join(*coach, *this);
}

bool TEAM::hire_coach(COACH& coach, int32_t job, int32_t salary, int32_t years) {
    // His offers end with his answer: the clubs he turned down have heard that he signed elsewhere, so a slot
    // taken by the time he comes leaves him without them too, and no offer he accepted is accepted again.
    coach.clear_contract_offers();
    const int32_t slot = get_staff_slot_of_job(job);
    // Refuses a slot held by somebody else but accepts the coach who already holds it, so his
    // contract can be written anew. `is_job_available` is not consulted here.
    if (slot < 0 || (staff[slot] != 0 && staff[slot] != coach.id)) return false;
    staff[slot] = coach.id;
    // The team takes over the general manager's roster sizes and preferences; `fire_coach` sets
    // the same seven fields back to 0.
    if (job == STAFF_SLOT_GENERAL_MANAGER) {
        num_pitchers = coach.num_pitchers;
        num_hitters = coach.num_hitters;
        favor_speed_to_power = coach.favor_speed_to_power;
        favor_avg_to_obp = coach.favor_avg_to_obp;
        favor_defense_to_offense = coach.favor_defense_to_offense;
        favor_pitching_to_hitting = coach.favor_pitching_to_hitting;
        favor_veterans_to_prospects = coach.favor_veterans_to_prospects;
    } else if (job == STAFF_SLOT_MANAGER) {
        const LEAGUE* league = lookups().league(league_id);
        const WORLD* world = the_world();
        const bool development_off = world != nullptr && world->player_development_disabled != 0;
        // The manager's strategy is left out in a historical league with player development
        // disabled; either condition alone doesn't prevent it.
        if (coaching_system() && league != nullptr && !(league->historical_league != 0 && development_off)) {
            // Each entry of each group receives the same settings, so earlier differences between
            // them are lost.
            for (auto& group : strategy)
                for (STRATEGY_SETTINGS& settings : group) settings = coach.strategy;
        }
        coach.position = COACH_CAREER_MANAGER;
    } else if (job == STAFF_SLOT_SCOUTING_DIRECTOR) {
        // A new director halves how often each player report counts as scouted: 6 becomes 3.
        for (int32_t i = 0; i < scouting_reports.get_count(); ++i) {
            auto* report = scouting_reports.get_as<SCOUTING_REPORT>(i);
            if (report != nullptr) report->times_scouted /= 2;
        }
    } else if (job == STAFF_SLOT_OWNER) {
        // The owner leaves before the contract and the transaction: he gets no salary or years,
        // and the hire texts cover only jobs 1 to 12.
        join(coach, *this);
        coach.occupation = STAFF_SLOT_OWNER;
        return true;
    }
    join(coach, *this);
    coach.contract_salary = salary;
    // Kept in one byte, so `years` must lie between 0 and 255.
    coach.contract_years = static_cast<uint8_t>(years);
    coach.occupation = static_cast<uint8_t>(job);
    // Runs after the counts were halved and the new director stands in his slot, so the refresh
    // starts from both changes.
    if (job == STAFF_SLOT_SCOUTING_DIRECTOR && human_team != 0) update_scouting_reports(*this);

    ZIRK_STRING text(JOB_TEXT[job].hire);
    text.append(coach.get_html_link_text().c_str());
    const LEAGUE* league = lookups().league(league_id);
    // A missing league is treated like one with financials. Three years give "Signed pitching
    // coach", his link and "to a 3-year," with the salary; without financials the sentence ends
    // after the link.
    if (league == nullptr || league->rules_financials != 0) {
        text.append(" to a ");
        text.append(std::to_string(years).c_str());
        text.append("-year, ");
        text.append(player_services().get_money_string(salary).c_str());
        text.append(" per year contract.");
    } else {
        text.append(".");
    }
    add_transaction(text.c_str(), true, true);
    return true;
}

// Swaps two jobs. If coach 7 is pitching coach and 9 is hitting coach, moving 7 to hitting coach
// puts 9 in the pitching job. A coach without a job here simply takes the slot, and its former
// holder is given no other.
void TEAM::move_coach_to_job(int32_t coach_id, int32_t job) {
    // Both the holder and the coach's present job must be read before the first slot is written,
    // or the swap would lose them.
    const int32_t holder = job == STAFF_SLOT_MANAGER ? staff[TEAM_STAFF_MANAGER] : get_staff_in_job(job);
    int32_t present = get_staff_job(coach_id);
    for (int32_t s = 0; present == 0 && s < TEAM_STAFF_SLOTS; ++s)
        if (staff[s] == coach_id && s >= TEAM_STAFF_SCOUT_0 && s < TEAM_STAFF_SCOUT_0 + 5)
            present = STAFF_SLOT_FIRST_SCOUT + s - TEAM_STAFF_SCOUT_0;
    set_staff_slot(coach_id, job);
    // With nobody in the target job the holder is 0, which empties the slot the coach came from.
    if (present != 0) set_staff_slot(holder, present);
    if (COACH* coach = lookups().coach(coach_id)) coach->clear_tasks();
}

void TEAM::fire_coach(int32_t coach_id, bool announce) {
    // Read while the coach still stands in his slot, because the rest of the function depends on
    // the job. A scout yields 0 and gets the plain "Fired " text.
    const int32_t job = get_staff_job(coach_id);
    const char* fire_text = job >= 1 && job <= STAFF_SLOT_TEAM_TRAINER ? JOB_TEXT[job].fire : "Fired ";
    if (job == STAFF_SLOT_GENERAL_MANAGER) {
        new_general_manager_wanted = 1;
        num_pitchers = 0;
        num_hitters = 0;
        favor_speed_to_power = 0;
        favor_avg_to_obp = 0;
        favor_defense_to_offense = 0;
        favor_pitching_to_hitting = 0;
        favor_veterans_to_prospects = 0;
    } else if (job == STAFF_SLOT_MANAGER) {
        new_manager_wanted = 1;
        // Puts the default strategy back without the league and system conditions that
        // `hire_coach` checks before copying one.
        for (auto& group : strategy)
            for (STRATEGY_SETTINGS& settings : group) settings = STRATEGY_SETTINGS();
    } else if (job == STAFF_SLOT_PITCHING_COACH) {
        new_pitching_coach_wanted = 1;
    } else if (job == STAFF_SLOT_HITTING_COACH) {
        new_hitting_coach_wanted = 1;
    }
    COACH* coach = coach_id > 0 ? lookups().coach(coach_id) : nullptr;
    // The changes to the team above hold even if the coach's record is missing; everything below
    // needs the record.
    if (coach == nullptr) return;
    player_services().count_staff_firing(parent_team_id != 0);
    if (job == STAFF_SLOT_MANAGER) {
        const LEAGUE* league = lookups().league(league_id);
        // Without a league the year is 0. Only the first season record matching both this year and
        // this team is marked, so his seasons elsewhere stay as they are.
        const int32_t year = league != nullptr ? league->season_year : 0;
        for (int32_t i = 0; i < coach->team_histories().get_count(); ++i) {
            auto* history = coach->team_histories().get_as<TEAM_HISTORY>(i);
            if (history != nullptr && history->year == year && history->team_id == team_id) {
                history->fired = 1;
                break;
            }
        }
    }
    ZIRK_STRING text(fire_text);
    text.append(coach->get_html_link_text().c_str());
    text.append(".");
    if (announce) {
        add_transaction(text.c_str(), true, true);
        // The news goes out for these two jobs only; the last argument tells a general manager
        // from a manager.
        if (job == STAFF_SLOT_GENERAL_MANAGER || job == STAFF_SLOT_MANAGER)
            player_services().send_manager_fired_news(*this, *coach, job == STAFF_SLOT_GENERAL_MANAGER);
    }
    // The employment ends, an announced firing with the rest of his contract paid; a coach fired without
    // announcement is free to be hired again too.
    release_coach(*coach, announce);
    coach->occupation = 0;
    coach->make_free_agent();
}

// An affiliate has no such job of its own, so it answers with the parent's director, or reads its
// own slot if the parent can't be found. The result is 0 while the job is vacant.
int32_t TEAM::get_scouting_director() const {
    const TEAM* parent = parent_team_id != 0 ? lookups().team(parent_team_id) : nullptr;
    return (parent != nullptr ? *parent : *this).staff[TEAM_STAFF_HEAD_SCOUT];
}

// Makes at most one offer for each open job per call and hires nobody. A job must pass the vacancy
// test and a random draw before the free agents are searched for it.
void TEAM::offer_staff_jobs(COACH_SERVICES& services) {
    if (!passes_staff_delegation()) return;
    const LEAGUE* league = lookups().league(league_id);
    const WORLD* world = the_world();
    const PTRARRAY* coaches = lookups().coaches();
    if (coaches == nullptr || world == nullptr) return;
    const int32_t organization = parent_team_id != 0 ? parent_team_id : team_id;
    // The free agents, gathered once: making offers changes no coach's standing.
    std::vector<COACH*> free_agents;
    bool gathered = false;
    std::vector<COACH*> candidates;
    for (int32_t job = STAFF_SLOT_GENERAL_MANAGER; job <= STAFF_SLOT_TEAM_TRAINER; ++job) {
        if (!can_hire_for_job(job)) continue;
        const int32_t holder = job == STAFF_SLOT_MANAGER ? staff[TEAM_STAFF_MANAGER] : get_staff_in_job(job);
        if (holder != 0) continue;
        // With even draws a job is tried 1 day in 10. During spring training and the regular
        // season a failed draw gets a second chance of 1 in 3, which makes 0.1 + 0.9 / 3 = 0.4.
        if (random_1_to_n(10) != 1) {
            const bool in_season = league != nullptr && (league->league_state == LEAGUE_STATE_SPRING_TRAINING ||
                                                         league->league_state == LEAGUE_STATE_REGULAR_SEASON);
            if (!in_season || random_1_to_n(3) != 1) continue;
        }
        if (!gathered) {
            for (int32_t i = 0; i < coaches->get_count(); ++i) {
                COACH* coach = coaches->get_as<COACH>(i);
                if (coach != nullptr && coach->free_agent != 0 && coach->retired == 0 && coach->deleted == 0)
                    free_agents.push_back(coach);
            }
            gathered = true;
        }
        // The best candidate first, each taken from a heap as it is reached: the search ends at the first
        // offer made, far short of the whole pool.
        const COACH_ORDER order = job_rank_order(job);
        // A standard heap keeps its largest element in front, so the arguments are swapped: a
        // coach is "less" when the other ranks ahead of him, and the best one comes out first.
        const auto ranks_after = [order](const COACH* a, const COACH* b) { return order(b, a, 0) < 0; };
        // Each job works on its own copy, because popping empties the list and the next job needs
        // the whole pool under another order.
        candidates = free_agents;
        std::make_heap(candidates.begin(), candidates.end(), ranks_after);
        while (!candidates.empty()) {
            std::pop_heap(candidates.begin(), candidates.end(), ranks_after);
            COACH* coach = candidates.back();
            candidates.pop_back();
            if (coach->position == COACH_CAREER_OWNER) continue;
            // One-sided: only a career general manager is considered for that job, yet he may also
            // be offered the others.
            if (job == STAFF_SLOT_GENERAL_MANAGER && coach->position != COACH_CAREER_GENERAL_MANAGER) continue;
            bool skip = false;
            COACH_CONTRACT* ours = nullptr;
            for (int32_t k = 0; k < coach->contract_offers.get_count(); ++k) {
                auto* offer = coach->contract_offers.get_as<COACH_CONTRACT>(k);
                if (offer == nullptr || offer->organization_id != organization) continue;
                // An unanswered offer from this organisation rules him out whatever its job or
                // date. This also keeps one call from offering the same coach two jobs.
                if (offer->answered == 0) skip = true;
                ours = offer;
            }
            if (skip) continue;
            // He has answered this organisation before. He is left alone if its offer is still his
            // best; otherwise a coin flip decides whether it tries again.
            if (ours != nullptr) {
                const COACH_CONTRACT* best = coach->get_best_offer(false, services);
                if (best != nullptr && best->organization_id == organization) continue;
                if (!random_coin_flip()) continue;
            }
            if (coach->last_league_id != 0) {
                const LEAGUE* last = lookups().league(coach->last_league_id);
                // Coaches don't cross between amateur and other leagues. Someone with no last
                // league, or one that can't be found, passes.
                if (last != nullptr && is_amateur(last) != is_amateur(league)) continue;
            }
            if (!coach->accepts_job_talks(team_id, services)) continue;

            COACH_CONTRACT* offer = coach->find_offer_from_team(organization);
            // An earlier offer is overwritten in place while its count is below 5: at 4 answers it
            // is reused, at 5 a new one joins the list.
            if (offer == nullptr || offer->answers >= RENEWABLE_ROUNDS) {
                offer = new COACH_CONTRACT;
                coach->contract_offers.add(offer);
            }
            const COACH_CONTRACT_DEMAND demand = coach->compute_contract_demand(team_id, false, services);
            // Today's date together with the cleared `answered` below makes `can_hire_for_job`
            // report the job as taken until he answers or the day ends.
            offer->date = world->current_date;
            // The team offers exactly what the coach demands, in salary and in years.
            offer->salary = demand.salary;
            offer->years = demand.years;
            offer->job = job;
            offer->team_id = team_id;
            offer->organization_id = organization;
            offer->coach_id = coach->id;
            // Only the answered mark is reset. The `answers` count stays, so a reused offer moves
            // on towards its limit.
            offer->answered = 0;
            offer->status = 0;
            offer->is_extension = 0;
            offer->days_waiting = 0;
            // Scored last, since the score is worked out from the offer and needs its terms filled
            // in.
            offer->score = get_offer_score(*offer, services);
            break;
        }
    }
}
