// The names database's entries and its random draws: new entries, the default names, weighted first and
// last names, ethnicities and nick names.
#include <algorithm>
#include <new>

#include "database/database.h"
#include "model/person/person.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "mytools/random_draws.h"

namespace {

// Callers test the set number here before using it as an index into the per-set lists and totals,
// so -1 or a number past the last set selects no list instead of reading outside the arrays.
bool in_name_sets(int32_t set) { return set >= 0 && set < DATABASE_NAME_SETS; }

// A name id that names no usable entry for a drawn first name.
constexpr int32_t LARGEST_FIRST_NAME_ID = 20000000;

// The entry a list of candidates gives for a uniform draw; null when empty.
PERSON_NAME* pick_uniform(const std::vector<PERSON_NAME*>& candidates) {
    const int32_t count = static_cast<int32_t>(candidates.size());
    if (count == 0) return nullptr;
    // The draw is 1-based and the vector 0-based. The empty case has returned above, so the draw
    // has at least one value to choose from.
    return candidates[static_cast<size_t>(random_1_to_n(count) - 1)];
}

}  // namespace

// --- The running sums of a names set ------------------------------------------------

int32_t DATABASE_NAME_LIST::find_weighted(int64_t r) const {
    // Maps a draw to an entry index, with each weight as the width of its entry's range. With
    // weights 5, 0, 3 the sums are 5, 5, 8: a draw of 5 gives index 0, a draw of 6 gives index 2,
    // and the zero weight is not reachable by a draw of 1 or more. Returns -1 when no sum reaches
    // the draw.
    const int32_t count = get_count();
    if (r <= 0) {
        // The walk itself: no sum before reaches a draw of 0 or less unless
        // weights are negative.
        int64_t sum = 0;
        for (int32_t i = 0; i < count; ++i) {
            const auto* entry = get_as<PERSON_NAME>(i);
            const int64_t before = sum;
            sum += entry != nullptr ? entry->weight : 0;
            // With weights -5 and 7 and a draw of 0, the sum falls to -5 and then rises to 2, so
            // index 1 is returned.
            if (before < r && r <= sum) return i;
        }
        return -1;
    }
    // The size test notices a changed entry count by itself. A weight edited in place leaves the
    // count as it was, so only the flag can force a rebuild then.
    if (!sums_valid_ || static_cast<int32_t>(running_max_.size()) != count) {
        running_max_.resize(static_cast<size_t>(count));
        int64_t sum = 0;
        int64_t highest = INT64_MIN;
        for (int32_t i = 0; i < count; ++i) {
            const auto* entry = get_as<PERSON_NAME>(i);
            sum += entry != nullptr ? entry->weight : 0;
            // A negative weight makes the plain sums fall, and the binary search needs them in
            // ascending order. Weights 5, -2, 4 give sums 5, 3, 7 but stored maxima 5, 5, 7, so a
            // draw of 6 still finds index 2, as the walk would.
            highest = std::max(highest, sum);
            running_max_[static_cast<size_t>(i)] = highest;
        }
        sums_valid_ = true;
    }
    // For r >= 1 the walk picks the first entry whose running sum reaches r
    // (the sums before it all lie below r, and 0 < r).
    const auto found = std::lower_bound(running_max_.begin(), running_max_.end(), r);
    if (found == running_max_.end()) return -1;
    return static_cast<int32_t>(found - running_max_.begin());
}

// --- Entries --------------------------------------------------------------------------

void DATABASE::join_name_set(PERSON_NAME& entry) {
    // Comes before the early return, so an entry that joins no set, such as a nick name, still
    // reports the change.
    names_changed();
    if (!in_name_sets(entry.name_group) || entry.is_nick_name != 0 || entry.excluded_from_draws != 0) return;
    const int32_t set = entry.name_group;
    const bool first = entry.is_first_name == 1;
    DATABASE_NAME_LIST& list = first ? first_name_lists[set] : last_name_lists[set];
    // The total grows only after the entry is in the list, because pick_random_names draws from 1
    // to that total and expects the list's weights to cover it.
    if (!list.add(&entry)) return;
    (first ? first_name_totals[set] : last_name_totals[set]) += entry.weight;
}

namespace {

PERSON_NAME* add_name_entry(DATABASE& database, const char* text, bool first, bool nick) {
    if (text == nullptr) return nullptr;
    PERSON_NAME* entry = new (std::nothrow) PERSON_NAME;
    if (entry == nullptr) return nullptr;
    entry->name.assign(text);
    entry->is_first_name = first ? 1 : 0;
    entry->is_nick_name = nick ? 1 : 0;
    if (!database.names.add(entry)) {
        delete entry;
        return nullptr;
    }
    // Ids are 1-based positions in names, so the count after adding is the new entry's id. It is
    // set before the entry joins a set, where draws can hand it out.
    entry->id = database.names.get_count();
    database.join_name_set(*entry);
    return entry;
}

}  // namespace

PERSON_NAME* DATABASE::add_last_name(const char* text) { return add_name_entry(*this, text, false, false); }

PERSON_NAME* DATABASE::add_first_name(const char* text) { return add_name_entry(*this, text, true, false); }

PERSON_NAME* DATABASE::add_nick_name(const char* text) { return add_name_entry(*this, text, false, true); }

// The nick flag wins: with both flags set the entry becomes a nick name, not a first name.
PERSON_NAME* DATABASE::new_name_entry(const char* text, bool first, bool nick) {
    if (nick) return add_nick_name(text);
    return first ? add_first_name(text) : add_last_name(text);
}

PERSON_NAME* DATABASE::find_or_add_default_name(bool first) {
    const char* text = first ? "Joe" : "Unknown";
    PERSON_NAME* entry = find_name(text);
    if (entry == nullptr) entry = first ? add_first_name(text) : add_last_name(text);
    if (entry != nullptr && entry->name.is_empty()) entry->name.assign(first ? "Joe" : "Smith");
    return entry;
}

// Either lookup may add an entry. If both names are missing from a list of 10, the last name gets
// id 11 and the first name id 12. A failed add leaves a null pointer paired with id 0.
void DATABASE::assign_default_person_names(PERSON& person) {
    PERSON_NAME* last = find_or_add_default_name(false);
    PERSON_NAME* first = find_or_add_default_name(true);
    person.last_name = last;
    person.last_name_id = last != nullptr ? last->id : 0;
    person.first_name = first;
    person.first_name_id = first != nullptr ? first->id : 0;
}

// --- Draws ------------------------------------------------------------------------------

const DATABASE::NAME_DRAW_LISTS& DATABASE::name_draw_lists() const {
    NAME_DRAW_LISTS& lists = name_draw_lists_;
    // The lists are rebuilt only when the generation or the number of names differs from the last
    // build. The returned reference is to shared storage, which a later call may refill.
    if (lists.generation == names_generation_ && lists.count == names.get_count()) return lists;
    lists.first_names.clear();
    lists.last_names.clear();
    lists.nick_names.clear();
    for (int32_t i = 0; i < names.get_count(); ++i) {
        PERSON_NAME* entry = names.get_as<PERSON_NAME>(i);
        if (entry == nullptr || entry->excluded_from_draws != 0) continue;
        // The nick name test comes first, so an entry flagged both ways is not drawn as a first
        // name.
        if (entry->is_nick_name != 0) {
            lists.nick_names.push_back(entry);
        } else {
            (entry->is_first_name != 0 ? lists.first_names : lists.last_names).push_back(entry);
        }
    }
    lists.generation = names_generation_;
    lists.count = names.get_count();
    return lists;
}

// Draws the first name, then the last. A valid, non-empty set is drawn by weight; otherwise the
// draw is uniform over all names of that kind not excluded from draws.
void DATABASE::pick_random_names(int32_t first_name_set, PERSON& person, int32_t last_name_set) {
    for (const bool first : {true, false}) {
        const int32_t set = first ? first_name_set : last_name_set;
        PERSON_NAME* chosen = nullptr;
        const DATABASE_NAME_LIST* list =
            in_name_sets(set) ? (first ? &first_name_lists[set] : &last_name_lists[set]) : nullptr;
        if (list != nullptr && list->get_count() > 0) {
            const int32_t total = first ? first_name_totals[set] : last_name_totals[set];
            const int32_t index = list->find_weighted(random_1_to_n(total));
            // An index of -1 leaves chosen null without trying the uniform draw; the person then
            // keeps the name already held, subject to the id checks below.
            if (index >= 0) chosen = list->get_as<PERSON_NAME>(index);
        } else {
            const NAME_DRAW_LISTS& lists = name_draw_lists();
            chosen = pick_uniform(first ? lists.first_names : lists.last_names);
        }
        if (first) {
            if (chosen != nullptr) {
                person.first_name = chosen;
                person.first_name_id = chosen->id;
            }
            // Tests the person's id rather than the drawn entry, so it also covers an id kept from
            // before when nothing was drawn. The replacement is a newly added entry, not a
            // looked-up one.
            if (person.first_name_id == 0 || person.first_name_id > LARGEST_FIRST_NAME_ID) {
                PERSON_NAME* joe = add_first_name("Joe");
                person.first_name = joe;
                person.first_name_id = joe != nullptr ? joe->id : 0;
            }
        } else {
            if (chosen != nullptr) {
                person.last_name = chosen;
                person.last_name_id = chosen->id;
            }
            if (person.last_name_id == 0) {
                PERSON_NAME* nobody = add_last_name("Nobody");
                person.last_name = nobody;
                person.last_name_id = nobody != nullptr ? nobody->id : 0;
            }
        }
    }
}

// Returns a 1-based ethnicity number. Set -1 takes the shares from the nation, other values from
// the first row with that id. An unknown nation or row gives 4 without using a random number.
int32_t DATABASE::pick_random_ethnicity(int32_t name_set, int32_t nation_id) const {
    int32_t shares[PERSON_ETHNICITY::COUNT] = {};
    if (name_set == -1) {
        const NATION* nation = find_nation(nation_id);
        if (nation == nullptr) return 4;
        for (int32_t i = 0; i < PERSON_ETHNICITY::COUNT; ++i) shares[i] = nation->ethnicity_pct[i];
    } else {
        const PERSON_ETHNICITY* row = nullptr;
        for (int32_t i = 0; i < ethnicities.get_count() && row == nullptr; ++i) {
            const auto* candidate = ethnicities.get_as<PERSON_ETHNICITY>(i);
            if (candidate != nullptr && candidate->id == name_set) row = candidate;
        }
        if (row == nullptr) return 4;
        for (int32_t i = 0; i < PERSON_ETHNICITY::COUNT; ++i) shares[i] = row->weights[i];
    }
    // Shares count in thousandths. If they begin 700, 200, a draw of 750 passes the first sum and
    // falls within 900, giving 2. Should all shares add up to only 900, draws of 901 to 1000 fall
    // through to 4.
    const int32_t b = random_1_to_n(1000);
    int64_t sum = 0;
    for (int32_t i = 0; i < PERSON_ETHNICITY::COUNT; ++i) {
        sum += shares[i];
        if (b <= sum) return i + 1;
    }
    return 4;
}

PERSON_NAME* DATABASE::pick_random_nick_name() const {
    const std::vector<PERSON_NAME*>& nick_names = name_draw_lists().nick_names;
    // At least 11 nick names must be available; with 10 or fewer the result is null, which callers
    // have to expect.
    if (nick_names.size() <= 10) return nullptr;
    return pick_uniform(nick_names);
}
