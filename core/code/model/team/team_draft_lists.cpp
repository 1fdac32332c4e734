// TEAM: the ranked draft lists a team keeps for the rounds of the coming draft, as the draft list
// page and the player menus edit them. All lists share one container; a list is the entries with
// its number, in container order.
#include <algorithm>
#include <vector>

#include "model/team/team.h"

namespace {

// Edits a team's ranked draft lists, which sit mixed together in the one container draft_lists and
// are told apart by list_number. The edit methods check their numbers with valid_list and
// valid_rank, then go through three helpers: find_player_entry to look up, append_entry to add and
// delete_entries to remove. The container holds bare pointers that this code creates and frees, so
// a pointer to an entry is good only until that entry is deleted. Lookups and edits step over null
// slots.
bool valid_list(int32_t list_number) { return list_number >= 1 && list_number <= DRAFT_LIST_LAST_NUMBER; }
bool valid_rank(int32_t rank) { return rank >= 1 && rank <= DRAFT_LIST_LAST_RANK; }

DRAFT_LIST* entry_at(const PTRARRAY& lists, int32_t i) { return lists.get_as<DRAFT_LIST>(i); }

// Deletes the entries that match, keeping the others in their order.
template <typename MATCH>
void delete_entries(PTRARRAY& lists, MATCH match) {
    // Runs from the end because remove_at moves later entries down: after index 2 is removed, the
    // old index 3 sits at 2 and has already been checked.
    for (int32_t i = lists.get_count() - 1; i >= 0; --i) {
        DRAFT_LIST* entry = entry_at(lists, i);
        if (entry == nullptr || !match(*entry)) continue;
        // The container has no element destructor: take the entry out, then free it.
        lists.set_at(i, nullptr);
        lists.remove_at(i);
        delete entry;
    }
}

DRAFT_LIST* find_player_entry(const PTRARRAY& lists, int32_t list_number, int32_t player_id) {
    for (int32_t i = 0; i < lists.get_count(); ++i) {
        DRAFT_LIST* entry = entry_at(lists, i);
        if (entry != nullptr && entry->list_number == list_number && entry->player_id == player_id) return entry;
    }
    return nullptr;
}

// Once add succeeds the container owns the entry. If add fails the entry is freed here, so the
// caller has nothing to clean up.
bool append_entry(PTRARRAY& lists, int32_t player_id, int32_t list_number, int32_t rank, uint8_t flag) {
    auto* entry = new DRAFT_LIST;
    entry->player_id = player_id;
    entry->list_number = list_number;
    entry->rank = rank;
    entry->flag = flag;
    if (lists.add(entry)) return true;
    delete entry;
    return false;
}

}  // namespace

// List number 0 means lists 1 to list_count: the player goes to the lowest free rank of each, and
// the rank argument is ignored. Any other number puts him at exactly that rank of that list.
bool TEAM::set_draft_list_entry(int32_t player_id, int32_t list_number, int32_t rank, int32_t list_count) {
    if (player_id <= 0) return false;
    if (list_number == 0) {
        if (list_count < 1 || list_count > DRAFT_LIST_LAST_NUMBER) return false;
        for (int32_t list = 1; list <= list_count; ++list) {
            // A player already on this list keeps the rank he has.
            if (find_player_entry(draft_lists, list, player_id) != nullptr) continue;
            // Rebuilt for each list and indexed by rank, so element 0 goes unused. The valid_rank
            // test below keeps a stored rank outside the range from indexing past the end.
            std::vector<bool> used(DRAFT_LIST_LAST_RANK + 1, false);
            for (int32_t i = 0; i < draft_lists.get_count(); ++i) {
                const DRAFT_LIST* entry = entry_at(draft_lists, i);
                if (entry != nullptr && entry->list_number == list && valid_rank(entry->rank)) used[entry->rank] = true;
            }
            // With ranks 1, 2 and 4 taken, r stops at 3. A list with no free rank gets no entry
            // and the outer loop moves on.
            for (int32_t r = 1; r <= DRAFT_LIST_LAST_RANK; ++r) {
                if (used[r]) continue;
                if (!append_entry(draft_lists, player_id, list, r, 0)) return false;
                break;
            }
        }
        return true;
    }
    if (!valid_list(list_number) || !valid_rank(rank)) return false;
    // The player's old entry goes first, so he is never on the list twice. Moving him from rank 2
    // to rank 5 leaves rank 2 empty. Deleting before the search below also means that held can't
    // point to a freed entry.
    delete_entries(draft_lists, [&](const DRAFT_LIST& e) { return e.list_number == list_number && e.player_id == player_id; });
    // A rank already held changes hands in place: its former player drops off this list, while the
    // entry keeps its position, rank and flag.
    if (DRAFT_LIST* held = find_draft_list_entry(list_number, rank)) {
        held->player_id = player_id;
        return true;
    }
    return append_entry(draft_lists, player_id, list_number, rank, 0);
}

// Both entries are found before either is written, since a search after the first write could
// match the wrong one. Only the ids change places; rank and flag stay with each entry. The same id
// given twice changes nothing.
bool TEAM::swap_draft_list_players(int32_t player_a, int32_t player_b, int32_t list_number) {
    if (!valid_list(list_number)) return false;
    DRAFT_LIST* a = find_player_entry(draft_lists, list_number, player_a);
    DRAFT_LIST* b = find_player_entry(draft_lists, list_number, player_b);
    if (a == nullptr || b == nullptr) return false;
    a->player_id = player_b;
    b->player_id = player_a;
    return true;
}

// Where entries share a rank, the first in container order is returned. The entry still belongs to
// the list, so the caller must not free it.
DRAFT_LIST* TEAM::find_draft_list_entry(int32_t list_number, int32_t rank) const {
    if (!valid_list(list_number) || !valid_rank(rank)) return nullptr;
    for (int32_t i = 0; i < draft_lists.get_count(); ++i) {
        DRAFT_LIST* entry = entry_at(draft_lists, i);
        if (entry != nullptr && entry->list_number == list_number && entry->rank == rank) return entry;
    }
    return nullptr;
}

// Covers all lists at once and leaves gaps in the ranks, which compact_draft_list can close.
void TEAM::remove_player_from_draft_lists(int32_t player_id) {
    delete_entries(draft_lists, [&](const DRAFT_LIST& e) { return e.player_id == player_id; });
}

// True means the numbers were in range, not that an entry was there. Entries sharing the rank all
// go.
bool TEAM::remove_draft_list_entry(int32_t list_number, int32_t rank) {
    if (!valid_list(list_number) || !valid_rank(rank)) return false;
    delete_entries(draft_lists, [&](const DRAFT_LIST& e) { return e.list_number == list_number && e.rank == rank; });
    return true;
}

bool TEAM::copy_draft_list(int32_t source_list, int32_t target_list) {
    if (!valid_list(source_list) || !valid_list(target_list)) return false;
    // Must come before the delete below, which would otherwise empty the very list to be copied.
    if (source_list == target_list) return true;
    delete_entries(draft_lists, [&](const DRAFT_LIST& e) { return e.list_number == target_list; });
    // The count is taken before anything is appended, so the loop visits only the entries that
    // were there at the start, not its own copies.
    const int32_t count = draft_lists.get_count();
    for (int32_t i = 0; i < count; ++i) {
        const DRAFT_LIST* entry = entry_at(draft_lists, i);
        if (entry == nullptr || entry->list_number != source_list) continue;
        if (!append_entry(draft_lists, entry->player_id, target_list, entry->rank, entry->flag)) return false;
    }
    return true;
}

// Ranks 2, 5, 5 and 9 become 1, 2, 2 and 3. The old ranks are all collected before any is
// rewritten, so lower_bound finds each one exactly, and its index plus 1 is the new rank.
bool TEAM::compact_draft_list(int32_t list_number) {
    if (!valid_list(list_number)) return false;
    // Each rank in use becomes its place among the ranks in use (shared ranks stay shared).
    std::vector<int32_t> ranks;
    for (int32_t i = 0; i < draft_lists.get_count(); ++i) {
        const DRAFT_LIST* entry = entry_at(draft_lists, i);
        if (entry != nullptr && entry->list_number == list_number) ranks.push_back(entry->rank);
    }
    std::sort(ranks.begin(), ranks.end());
    ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());
    for (int32_t i = 0; i < draft_lists.get_count(); ++i) {
        DRAFT_LIST* entry = entry_at(draft_lists, i);
        if (entry == nullptr || entry->list_number != list_number) continue;
        entry->rank = static_cast<int32_t>(std::lower_bound(ranks.begin(), ranks.end(), entry->rank) - ranks.begin()) + 1;
    }
    return true;
}

bool TEAM::clear_draft_list(int32_t list_number) {
    if (list_number == 0) {
        clear_draft_lists();
        return true;
    }
    if (!valid_list(list_number)) return false;
    delete_entries(draft_lists, [&](const DRAFT_LIST& e) { return e.list_number == list_number; });
    return true;
}

// The numbers are not range-checked: a list number that no entry carries simply gives false.
bool TEAM::draft_list_has_rank_from(int32_t list_number, int32_t rank) const {
    for (int32_t i = 0; i < draft_lists.get_count(); ++i) {
        const DRAFT_LIST* entry = entry_at(draft_lists, i);
        if (entry != nullptr && entry->list_number == list_number && entry->rank >= rank) return true;
    }
    return false;
}
