// COACH: construction, destruction and the owned lists of tasks, season records and offers.
#include "model/staff/coach.h"

#include "model/team/team_history.h"

namespace {

void delete_task(void* element) { delete static_cast<COACH_TASK*>(element); }
void delete_team_history(void* element) { delete static_cast<TEAM_HISTORY*>(element); }
void delete_offer(void* element) { delete static_cast<COACH_CONTRACT*>(element); }

}  // namespace

COACH::COACH() {
    person_type = PERSON_TYPE_COACH;
    tasks.set_element_destructor(delete_task);
    team_histories.set_element_destructor(delete_team_history);
    contract_offers.set_element_destructor(delete_offer);
}

COACH::~COACH() {
    clear_tasks();
    clear_team_histories();
    clear_contract_offers();
}

void COACH::clear_tasks() {
    tasks.clear();
    task_index = 0;
}

void COACH::clear_contract_offers() { contract_offers.clear(); }

void COACH::clear_team_histories() { team_histories.clear(); }
