// Tests of a team's ranked draft lists: the edits of the draft list page and the player menus.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/team/team.h"

namespace {

using ENTRIES = std::vector<std::pair<int32_t, int32_t>>;  // (player id, rank) in container order

// Entries come in the order the container holds them, not sorted by rank, so the expected lists
// below pin that order too. All lists share one container, hence the filter on list_number.
ENTRIES list_of(const TEAM& team, int32_t list_number) {
    ENTRIES entries;
    for (int32_t i = 0; i < team.draft_lists.get_count(); ++i) {
        const DRAFT_LIST* e = team.draft_lists.get_as<DRAFT_LIST>(i);
        if (e->list_number == list_number) entries.emplace_back(e->player_id, e->rank);
    }
    return entries;
}

// Returns void because ASSERT_TRUE can only be used in a void function. A failed assertion leaves
// this helper, not the test that called it.
void fill(TEAM& team, int32_t list_number, const ENTRIES& entries) {
    for (const auto& [player, rank] : entries) ASSERT_TRUE(team.set_draft_list_entry(player, list_number, rank, 0));
}

TEST(TeamDraftLists, EditsOfTheLists) {
    // Each edit starts from list 1 with player 10 at rank 1 and 11 at rank 2, and list 2 with
    // player 10 at rank 1. list1 and list2 are what must be there afterwards. The lambdas capture
    // nothing, so they convert to the plain function pointer.
    const struct {
        const char* what;
        void (*edit)(TEAM&);
        ENTRIES list1;
        ENTRIES list2;
    } cases[] = {
        {"a player set at a held rank replaces its player",
         [](TEAM& t) { EXPECT_TRUE(t.set_draft_list_entry(7, 1, 2, 0)); }, {{10, 1}, {7, 2}}, {{10, 1}}},
        {"a player set at another rank of his list moves there",
         [](TEAM& t) { EXPECT_TRUE(t.set_draft_list_entry(10, 1, 5, 0)); }, {{11, 2}, {10, 5}}, {{10, 1}}},
        {"a player added to every list takes each list's first free rank, a list holding him is left",
         [](TEAM& t) { EXPECT_TRUE(t.set_draft_list_entry(11, 0, 0, 3)); }, {{10, 1}, {11, 2}},
         {{10, 1}, {11, 2}}},
        {"compacting the ranks 2, 5 and 9 gives 1, 2 and 3 in the same order", [](TEAM& t) {
             // With 12 at 5 and 13 at 9 the ranks are 1, 2, 5 and 9. Removing rank 1 takes player
             // 10 out and leaves the gaps that compacting closes.
             EXPECT_TRUE(t.set_draft_list_entry(12, 1, 5, 0));
             EXPECT_TRUE(t.set_draft_list_entry(13, 1, 9, 0));
             EXPECT_TRUE(t.remove_draft_list_entry(1, 1));
             EXPECT_TRUE(t.compact_draft_list(1));
         },
         {{11, 1}, {12, 2}, {13, 3}}, {{10, 1}}},
        {"a list copied onto itself stays", [](TEAM& t) { EXPECT_TRUE(t.copy_draft_list(1, 1)); },
         {{10, 1}, {11, 2}}, {{10, 1}}},
        {"a list copied onto another replaces its entries", [](TEAM& t) { EXPECT_TRUE(t.copy_draft_list(1, 2)); },
         {{10, 1}, {11, 2}}, {{10, 1}, {11, 2}}},
        {"clearing list 0 empties every list", [](TEAM& t) { EXPECT_TRUE(t.clear_draft_list(0)); }, {}, {}},
        {"the two players swap places", [](TEAM& t) { EXPECT_TRUE(t.swap_draft_list_players(11, 10, 1)); },
         {{11, 1}, {10, 2}}, {{10, 1}}},
        {"a swap with a player not in the list changes nothing",
         [](TEAM& t) { EXPECT_FALSE(t.swap_draft_list_players(11, 10, 2)); }, {{10, 1}, {11, 2}}, {{10, 1}}},
        {"a player leaves every list", [](TEAM& t) { t.remove_player_from_draft_lists(10); }, {{11, 2}}, {}},
        {"rank 0, rank 1000, list 1000 and a count of lists of 1000 are refused",
         [](TEAM& t) {
             // Rank 0 is refused for a named list, although the call for every list above passes
             // it, since each list then finds its own rank.
             EXPECT_FALSE(t.set_draft_list_entry(12, 1, 0, 0));
             EXPECT_FALSE(t.set_draft_list_entry(12, 1, 1000, 0));
             EXPECT_FALSE(t.set_draft_list_entry(12, 1000, 1, 0));
             EXPECT_FALSE(t.set_draft_list_entry(12, -1, 1, 0));
             EXPECT_FALSE(t.set_draft_list_entry(12, 0, 1, 1000));
             EXPECT_FALSE(t.set_draft_list_entry(0, 1, 3, 0));
             EXPECT_FALSE(t.remove_draft_list_entry(1, 1000));
             EXPECT_FALSE(t.copy_draft_list(1, 1000));
             // List 0 means every list when adding a player or clearing, but compacting does not
             // take it.
             EXPECT_FALSE(t.compact_draft_list(0));
             EXPECT_FALSE(t.clear_draft_list(1000));
             EXPECT_EQ(t.find_draft_list_entry(1, 0), nullptr);
         },
         {{10, 1}, {11, 2}}, {{10, 1}}},
    };
    // A new team for each case keeps one edit from reaching the next. Both lists are compared even
    // when the edit names one, so a change that spills into the other list shows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TEAM team;
        fill(team, 1, {{10, 1}, {11, 2}});
        fill(team, 2, {{10, 1}});
        c.edit(team);
        EXPECT_EQ(list_of(team, 1), c.list1);
        EXPECT_EQ(list_of(team, 2), c.list2);
    }
}

TEST(TeamDraftLists, RankQueriesAndAFullList) {
    TEAM team;
    // Ranks 2 and 3 stay free between the two players.
    fill(team, 1, {{10, 1}, {11, 4}});
    ASSERT_NE(team.find_draft_list_entry(1, 4), nullptr);
    EXPECT_EQ(team.find_draft_list_entry(1, 4)->player_id, 11);
    EXPECT_EQ(team.find_draft_list_entry(1, 2), nullptr);
    // The starting rank itself counts: 4 is the last rank held, so asking from 4 finds it and
    // asking from 5 finds nothing.
    EXPECT_TRUE(team.draft_list_has_rank_from(1, 4));
    EXPECT_FALSE(team.draft_list_has_rank_from(1, 5));
    // Every rank of list 2 used: a player added to every list finds no place there.
    for (int32_t r = 1; r <= DRAFT_LIST_LAST_RANK; ++r) team.set_draft_list_entry(1000 + r, 2, r, 0);
    // The call succeeds although list 2 has no room, as list 1 still takes him.
    EXPECT_TRUE(team.set_draft_list_entry(50, 0, 0, 2));
    // He gets rank 2, the first gap, yet stands behind player 11 at rank 4, because a new entry
    // goes to the end of the container.
    EXPECT_EQ(list_of(team, 1).back(), std::make_pair(50, 2));
    EXPECT_EQ(static_cast<int32_t>(list_of(team, 2).size()), DRAFT_LIST_LAST_RANK);
}

}  // namespace
