// HUMAN_MANAGER: construction, destruction, the password, the commissioner rights and the notes.
#include "model/staff/human_manager.h"

#include <cstring>

#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/error_reports.h"
#include "mytools/random_draws.h"

namespace {

// The rights number: a commissioner's is a multiple of the divisor; the
// commissioner draw takes the factor from 1..RIGHTS_FACTOR_MAX; another
// manager's draw that hits a multiple is moved off it by the offset.
constexpr int32_t RIGHTS_DIVISOR = 7919;
// The largest product, 7919 * 250000 = 1979750000, still fits the int32_t rights number; a larger
// factor limit could overflow it.
constexpr int32_t RIGHTS_FACTOR_MAX = 250000;
constexpr int32_t RIGHTS_PLAIN_MAX = 100000;
constexpr int32_t RIGHTS_OFFSET = 1;
// The range of the two fixed random numbers.
constexpr int32_t MANAGER_RANDOM_MAX = 60000;

// The list hands its elements over as void*, so each function casts back to the real type before
// deleting; otherwise the element's destructor would not run.
void delete_team_history(void* element) { delete static_cast<TEAM_HISTORY*>(element); }
void delete_note(void* element) { delete static_cast<MANAGER_NOTE*>(element); }
void delete_job_contact(void* element) { delete static_cast<MANAGER_JOB_CONTACT*>(element); }

}  // namespace

// --- MANAGER_NOTE -------------------------------------------------------------------

MANAGER_NOTE::MANAGER_NOTE() : title(""), text(MANAGER_NOTE_DEFAULT_TEXT) { date.set_date(1, 2010, 1); }

// --- Construction -------------------------------------------------------------------

HUMAN_MANAGER::HUMAN_MANAGER() : email_address(""), pending_password(""), pending_confirmation("") {
    person_type = PERSON_TYPE_MANAGER;
    height = 183;
    weight = 190;
    personality_loyalty = 150;
    facial_type = 4;
    random_a = random_1_to_n(MANAGER_RANDOM_MAX);
    random_b = random_1_to_n(MANAGER_RANDOM_MAX);
    // From here on, clearing these three lists deletes their elements. The two shortlists get no
    // such function, so clearing them drops only the pointers.
    team_histories.set_element_destructor(delete_team_history);
    notes.set_element_destructor(delete_note);
    job_contacts.set_element_destructor(delete_job_contact);
}

HUMAN_MANAGER::~HUMAN_MANAGER() {
    team_histories.clear();
    free_notes();
    job_contacts.clear();
    shortlist_players.clear();
    shortlist_coaches.clear();
    password.clear();
}

void HUMAN_MANAGER::free_notes() { notes.clear(); }

void HUMAN_MANAGER::reset_session_state() {
    update_age();
    shop_players_left = MANAGER_SHOP_PLAYERS;
    login_flag = 0;
}

// --- Password -----------------------------------------------------------------------

bool HUMAN_MANAGER::set_password(const char* text) {
    if (password.set(text)) return true;
    silent_error_msg("HUMAN_MANAGER::set_password - could not hash the password", nullptr);
    return false;
}

bool HUMAN_MANAGER::check_password(const char* text, bool commissioner_session) const {
    // A stored password is ignored, not removed, while use_password is 0, and counts again once
    // the switch is set.
    if (use_password == 0 || !password.is_set()) return true;
    if (commissioner_session) return true;
    if (password.matches(text)) return true;
    // The world's commissioner password opens every manager.
    const WORLD* world = lookups().world();
    return world != nullptr && world->password.matches(text);
}

void HUMAN_MANAGER::generate_password_key() {
    if (!password.renew_salt()) {
        silent_error_msg("HUMAN_MANAGER::generate_password_key - could not draw a new salt", nullptr);
    }
}

int16_t compare_human_managers_by_last_name(const HUMAN_MANAGER* a, const HUMAN_MANAGER* b, int32_t flag) {
    if (a->last_name == nullptr || b->last_name == nullptr) {
        // Two managers without a last name compare equal, without the id tie-break. Returning here
        // also keeps the flag from moving nameless managers to the front.
        if (a->last_name == b->last_name) return 0;
        return static_cast<int16_t>(a->last_name == nullptr ? 1 : -1);
    }
    int32_t order = std::strcmp(a->last_name->get_name().c_str(), b->last_name->get_name().c_str());
    if (order == 0) order = a->id < b->id ? -1 : (a->id > b->id ? 1 : 0);
    if (order == 0) return 0;
    // Only the sign is returned, since narrowing strcmp's result to int16_t could change it. For
    // "Adams" against "Baker" order is negative: flag 1 gives -1, flag 0 gives 1.
    return static_cast<int16_t>((order < 0) == (flag != 0) ? -1 : 1);
}

// --- Rights -------------------------------------------------------------------------

void HUMAN_MANAGER::set_commissioner_rights(bool commissioner) {
    if (commissioner) {
        rights = RIGHTS_DIVISOR * random_1_to_n(RIGHTS_FACTOR_MAX);
        return;
    }
    rights = random_1_to_n(RIGHTS_PLAIN_MAX);
    // A draw of 15838 (2 * 7919) becomes 15839, which leaves remainder 1 and so grants no
    // commissioner rights.
    if (rights % RIGHTS_DIVISOR == 0) rights += RIGHTS_OFFSET;
    const PTRARRAY* teams = lookups().teams();
    for (int32_t i = 0; teams != nullptr && i < teams->get_count(); ++i) {
        const TEAM* team = teams->get_as<TEAM>(i);
        // Teams run by the computer carry human_id 0, so the zero test keeps a manager whose id is
        // still 0 from matching one of them. The first match wins; without one, team_id and
        // league_id stay as they were.
        if (team != nullptr && team->human_id != 0 && team->human_id == id) {
            team_id = team->team_id;
            league_id = team->league_id;
            return;
        }
    }
}

// Zero needs its own test because 0 % 7919 is also 0.
bool HUMAN_MANAGER::is_commissioner() const { return rights != 0 && rights % RIGHTS_DIVISOR == 0; }

bool HUMAN_MANAGER::has_team_rights(int32_t asked_team_id) const {
    if (is_commissioner()) return true;
    // Without this test a manager with no team (team_id 0) would match the parent_team_id 0 of
    // every club that has no parent, and gain rights over it.
    if (team_id == 0 || asked_team_id == 0) return false;
    if (asked_team_id == team_id) return true;
    const TEAM* team = lookups().team(asked_team_id);
    // Rights reach one level down only: a parent club's manager covers its affiliates, but an
    // affiliate's manager does not cover the parent.
    return team != nullptr && team->parent_team_id == team_id;
}
