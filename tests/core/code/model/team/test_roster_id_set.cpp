// The id sets of the organisation passes: every set alive at once answers for its own lists only, and a
// set gone leaves nothing behind for the sets made after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "model/team/roster_id_set.h"

namespace roster_id_set_test {

using SLOTS = int32_t[TEAM_ROSTER_SLOTS];
struct LIST {
    SLOTS ids;
};

// The answer of the lists themselves, slot by slot.
bool slots_hold(const SLOTS& ids, int32_t id) {
    return id != 0 && std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

void fill(SLOTS& ids, std::initializer_list<int32_t> values) {
    std::fill(std::begin(ids), std::end(ids), 0);
    int32_t at = 0;
    for (int32_t id : values) ids[at++] = id;
}

TEST(RosterIdSet, ManySetsAliveAtOnceEachAnswerForTheirOwnListsAsTheSlotsDo) {
    // More sets than the shared table has bits: the ones beyond answer from their own sorted ids.
    constexpr int32_t SETS = 11;
    std::vector<std::unique_ptr<LIST>> lists;
    std::vector<std::unique_ptr<ROSTER_ID_SET>> sets;
    for (int32_t s = 0; s < SETS; ++s) {
        lists.push_back(std::make_unique<LIST>());
        // Overlapping ids, a large id that grows the table, a negative one and a duplicate.
        fill(lists.back()->ids, {s + 1, s + 2, 3 * s + 7, 50000 + s, -(s + 1), s + 1});
        sets.push_back(std::make_unique<ROSTER_ID_SET>());
        sets.back()->add(lists.back()->ids);
        sets.back()->seal();
    }
    for (int32_t s = 0; s < SETS; ++s) {
        for (int32_t id : {0, -1, -3, -12, 1, 2, 3, 6, 7, 10, 12, 13, 37, 40, 49999, 50000, 50005, 50010, 50011}) {
            EXPECT_EQ(sets[s]->holds(id), slots_hold(lists[s]->ids, id)) << "set " << s << ", id " << id;
        }
    }
}

TEST(RosterIdSet, ASetGoneLeavesNoMarkForTheSetsMadeAfterIt) {
    SLOTS first;
    fill(first, {4, 9, 120, 7000});
    SLOTS second;
    fill(second, {9, 11});
    ROSTER_ID_SET kept;
    kept.add(second);
    kept.seal();
    for (int32_t round = 0; round < 20; ++round) {
        // Sets made and gone in turn, as the passes of a day make them: each takes a bit another left.
        ROSTER_ID_SET gone;
        gone.add(first);
        gone.seal();
        EXPECT_TRUE(gone.holds(7000));
    }
    ROSTER_ID_SET fresh;
    fresh.add(second);
    fresh.seal();
    for (int32_t id : {4, 9, 11, 120, 7000}) {
        EXPECT_EQ(fresh.holds(id), slots_hold(second, id)) << id;
        EXPECT_EQ(kept.holds(id), slots_hold(second, id)) << id;
    }
    // Two lists added to one set: it holds the ids of both.
    ROSTER_ID_SET both;
    both.add(first);
    both.add(second);
    both.seal();
    for (int32_t id : {4, 9, 11, 120, 7000, 5, 0})
        EXPECT_EQ(both.holds(id), slots_hold(first, id) || slots_hold(second, id)) << id;
}

}  // namespace roster_id_set_test
