// DRAFT and RULE5_DRAFT: construction, pick records and the small queries on the order.
#include "model/league/draft.h"

#include "model/world/record_lookups.h"

namespace {

// The pick of the order with that round and number, or null.
DRAFT_PICK* find_in_order(const PTRARRAY& order, int32_t pick, int32_t round) {
    // A linear scan that skips null slots; if two entries share round and number, the earlier one
    // in the list wins.
    for (int32_t i = 0; i < order.get_count(); ++i) {
        DRAFT_PICK* entry = order.get_as<DRAFT_PICK>(i);
        if (entry != nullptr && entry->round == round && entry->pick == pick) return entry;
    }
    return nullptr;
}

// The list stores pointers, so the record is copied to the heap and the list owns the copy once
// add succeeds. When add refuses it, the copy has no owner and is deleted here.
template <typename T>
bool append(PTRARRAY& list, const T& record) {
    T* copy = new T(record);
    if (list.add(copy)) return true;
    delete copy;
    return false;
}

}  // namespace

// --- DRAFT ----------------------------------------------------------------------------

DRAFT::DRAFT() = default;

// The four record lists own their entries and must delete them. The pool only points at players
// owned elsewhere, so it is emptied without deleting anybody.
DRAFT::~DRAFT() {
    clear_pick_order();
    clear_traded_picks();
    clear_supplemental_picks();
    clear_added_picks();
    pool.clear();
}

int32_t DRAFT::get_team_on_the_clock() const {
    if (in_supplemental_round != 0) {
        // supplemental_pick counts from 1 and the list from 0, so pick 1 reads index 0. The
        // supplemental round is tested first because current_round stays 1 during it and would
        // find an ordinary pick.
        const DRAFT_SUPPLEMENTAL_PICK* pick = get_supplemental_pick(supplemental_pick - 1);
        return pick == nullptr ? 0 : pick->team_id;
    }
    const DRAFT_PICK* pick = find_pick(current_pick, current_round);
    return pick == nullptr ? 0 : pick->team_id;
}

TEAM* DRAFT::get_current_team() const { return lookup_team(get_team_on_the_clock()); }

DRAFT_PICK* DRAFT::find_pick(int32_t pick, int32_t round) const {
    return find_in_order(pick_order, pick, round);
}

int32_t DRAFT::count_picks_in_round(int32_t display_round) const {
    int32_t round = display_round;
    if (supplemental_picks.get_count() > 0) {
        if (display_round == 2) return supplemental_picks.get_count();
        // The supplemental round takes display place 2 and pushes later rounds down by one:
        // display round 3 counts the entries stored as round 2, while display round 1 is
        // unchanged.
        if (display_round > 2) round = display_round - 1;
    }
    int32_t count = 0;
    for (int32_t i = 0; i < pick_order.get_count(); ++i) {
        const DRAFT_PICK* pick = get_pick(i);
        if (pick != nullptr && pick->round == round) ++count;
    }
    return count;
}

int32_t DRAFT::count_team_picks_in_round(int32_t team_id, int32_t round) const {
    if (round < 1 || round > rounds) return 0;
    // Starts from the team's own pick. A team that gave away its pick of the round and received
    // two ends at 1 - 1 + 2 = 2. Compensation records count like trades, since the traded flag is
    // not looked at.
    int32_t count = 1;
    for (int32_t i = 0; i < traded_picks.get_count(); ++i) {
        const DRAFT_TRADED_PICK* traded = get_traded_pick(i);
        if (traded == nullptr || traded->round != round) continue;
        if (traded->from_team_id == team_id) --count;
        if (traded->to_team_id == team_id) ++count;
    }
    return count;
}

bool DRAFT::add_traded_pick(int32_t from_team_id, int32_t to_team_id, int32_t round, uint8_t traded) {
    DRAFT_TRADED_PICK record;
    record.from_team_id = from_team_id;
    record.to_team_id = to_team_id;
    record.round = static_cast<int16_t>(round);
    record.traded = traded;
    return append(traded_picks, record);
}

// Appends without sorting; the highest-first order comes from make_draft_order_by_record.
bool DRAFT::add_supplemental_pick(int32_t team_id, int32_t sort_value) {
    DRAFT_SUPPLEMENTAL_PICK record;
    record.team_id = team_id;
    record.sort_value = sort_value;
    return append(supplemental_picks, record);
}

// Takes round before pick, the reverse of find_pick; both are int32_t, so swapped arguments
// compile silently.
bool DRAFT::add_pick(int32_t round, int32_t pick, int32_t team_id) {
    return append(pick_order, DRAFT_PICK{round, pick, team_id});
}

// Kept apart from pick_order, so find_pick does not see it until apply_traded_picks inserts it.
bool DRAFT::add_added_pick(int32_t round, int32_t pick, int32_t team_id) {
    return append(added_picks, DRAFT_ADDED_PICK{round, pick, team_id});
}

// Pointers obtained earlier from get_pick or find_pick dangle after this.
void DRAFT::clear_pick_order() { ptrarray_delete_all<DRAFT_PICK>(pick_order); }
void DRAFT::clear_traded_picks() { ptrarray_delete_all<DRAFT_TRADED_PICK>(traded_picks); }
void DRAFT::clear_supplemental_picks() { ptrarray_delete_all<DRAFT_SUPPLEMENTAL_PICK>(supplemental_picks); }
void DRAFT::clear_added_picks() { ptrarray_delete_all<DRAFT_ADDED_PICK>(added_picks); }

// --- RULE5_DRAFT ----------------------------------------------------------------------

RULE5_DRAFT::RULE5_DRAFT() = default;

RULE5_DRAFT::~RULE5_DRAFT() {
    clear_pick_order();
    pool.clear();
}

// This draft has no supplemental round, so the pick order alone decides; 0 means no entry matches
// the current round and pick.
int32_t RULE5_DRAFT::get_team_on_the_clock() const {
    const DRAFT_PICK* pick = find_pick(current_pick, current_round);
    return pick == nullptr ? 0 : pick->team_id;
}

TEAM* RULE5_DRAFT::get_current_team() const { return lookup_team(get_team_on_the_clock()); }

DRAFT_PICK* RULE5_DRAFT::find_pick(int32_t pick, int32_t round) const {
    return find_in_order(pick_order, pick, round);
}

bool RULE5_DRAFT::add_pick(int32_t round, int32_t pick, int32_t team_id) {
    return append(pick_order, DRAFT_PICK{round, pick, team_id});
}

void RULE5_DRAFT::clear_pick_order() { ptrarray_delete_all<DRAFT_PICK>(pick_order); }
