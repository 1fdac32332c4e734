// COACH: construction, destruction and the owned lists of tasks, season records and offers.
#include "model/staff/coach.h"

#include <algorithm>

#include "model/team/team_history.h"

namespace {

void delete_task(void* element) { delete static_cast<COACH_TASK*>(element); }
void delete_team_history(void* element) { delete static_cast<TEAM_HISTORY*>(element); }
void delete_offer(void* element) { delete static_cast<COACH_CONTRACT*>(element); }

}  // namespace

// The lists hold untyped pointers, so each gets a function that casts back to the real type before
// deleting.
COACH::COACH() {
    person_type = PERSON_TYPE_COACH;
    tasks.set_element_destructor(delete_task);
    team_histories_.set_element_destructor(delete_team_history);
    contract_offers.set_element_destructor(delete_offer);
}

COACH::~COACH() {
    // The shared list holds bare pointers, so a coach listed there must remove himself or leave a
    // dangling one behind.
    if (holds_histories_for_day != 0) {
        std::vector<const COACH*>& holding = retired_coaches_holding_histories();
        holding.erase(std::remove(holding.begin(), holding.end(), this), holding.end());
    }
    clear_tasks();
    clear_team_histories();
    clear_contract_offers();
}

void COACH::clear_tasks() {
    tasks.clear();
    task_index = 0;
}

void COACH::clear_contract_offers() { contract_offers.clear(); }

// Drops the put-away copy along with the list; otherwise held_team_histories would bring the old
// seasons back.
void COACH::clear_team_histories() {
    ++histories_changes_;
    team_histories_.clear();
    put_away_histories_.reset();
}

std::vector<const COACH*>& retired_coaches_holding_histories() {
    static std::vector<const COACH*> coaches;
    return coaches;
}

// Takes back first, so that the count below sees the restored seasons. The flag then keeps a
// retired coach from being listed twice, and tells the destructor to unlist him.
PTRARRAY& COACH::held_team_histories() const {
    if (put_away_histories_ != nullptr) take_back_team_histories();
    if (retired != 0 && holds_histories_for_day == 0 && team_histories_.get_count() != 0) {
        holds_histories_for_day = 1;
        retired_coaches_holding_histories().push_back(this);
    }
    return team_histories_;
}
