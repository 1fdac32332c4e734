// Staff appointments within an organisation.
#include "model/team/team_staff_appointments.h"

#include "model/staff/coach.h"
#include "model/staff/coach_services.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "mytools/enum_codes.h"

namespace {

// The job of a staff slot (the scouts' slots included); 0 for none.
int32_t job_of_slot(int32_t slot) {
    for (int32_t job = STAFF_SLOT_GENERAL_MANAGER; job <= STAFF_SLOT_TEAM_TRAINER; ++job)
        if (get_staff_slot_of_job(job) == slot) return job;
    return 0;
}

// The slot the coach holds on the team's staff; -1 for none.
int32_t slot_of_coach(const TEAM& team, int32_t coach_id) {
    for (int32_t s = 0; s < TEAM_STAFF_SLOTS; ++s)
        if (s != TEAM_STAFF_OWNER && team.staff[s] == coach_id) return s;
    return -1;
}

// The coach takes the job of `to`; the holder of that job takes the coach's old slot at `from` (or, when
// the coach held none there, leaves `to` without a new job).
void exchange(TEAM& from, COACH& coach, TEAM& to, int32_t job) {
    const int32_t target_slot = get_staff_slot_of_job(job);
    const int32_t holder = to.staff[target_slot];
    const int32_t old_slot = slot_of_coach(from, coach.id);
    if (old_slot >= 0) from.staff[old_slot] = 0;
    if (holder != 0 && holder != coach.id && old_slot < 0) to.fire_coach(holder, false);
    to.staff[target_slot] = 0;
    to.set_staff_slot(coach.id, job);
    if (holder != 0 && holder != coach.id && old_slot >= 0) from.set_staff_slot(holder, job_of_slot(old_slot));
    coach.clear_tasks();
    coach.team_changed = 1;
    if (COACH* moved = holder != 0 ? lookups().coach(holder) : nullptr) {
        moved->clear_tasks();
        moved->team_changed = 1;
    }
}

}  // namespace

bool is_staff_job_in_use(const TEAM& team, int32_t job) {
    switch (job) {
    case STAFF_SLOT_MANAGER:
    case STAFF_SLOT_BENCH_COACH:
    case STAFF_SLOT_PITCHING_COACH:
    case STAFF_SLOT_HITTING_COACH:
    case STAFF_SLOT_SCOUTING_DIRECTOR:
    case STAFF_SLOT_TEAM_TRAINER: return team.is_job_available(job);
    default: return false;
    }
}

bool promote_staff_to_organisation(TEAM& organisation, TEAM& from, COACH& coach, int32_t job, bool commissioner,
                                   COACH_SERVICES& services) {
    const int32_t slot = get_staff_slot_of_job(job);
    if (slot < 0 || &organisation == &from) return false;
    const COACH* holder = organisation.staff[slot] != 0 ? lookups().coach(organisation.staff[slot]) : nullptr;
    if (holder != nullptr && holder != &coach && !commissioner && !holder->accepts_job_talks(from.team_id, services))
        return false;
    exchange(from, coach, organisation, job);
    return true;
}

bool move_staff_to_team(TEAM& from, COACH& coach, int32_t job, TEAM& target, bool commissioner,
                        COACH_SERVICES& services) {
    if (get_staff_slot_of_job(job) < 0) return false;
    if (!commissioner && !coach.accepts_job_talks(target.team_id, services)) return false;
    if (&from == &target) {
        target.move_coach_to_job(coach.id, job);
        return true;
    }
    exchange(from, coach, target, job);
    return true;
}
