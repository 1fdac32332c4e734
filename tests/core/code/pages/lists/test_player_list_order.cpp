// The player list's keyed order against the players' own orders: every column with an order, both ways, over
// players whose names differ only in case or accents, share texts, run past sixteen letters, and whose values
// tie; a filtered list; and the columns whose order no key can give.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "lists_world.h"
#include "model/player/player_comparators.h"
#include "pages/lists/player_sort_comparators.h"

namespace {

using lists_test::LISTS_WORLD;

// A fixed sequence of numbers for the players' values.
class SEQUENCE {
public:
    int32_t next(int32_t below) {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<int32_t>((state_ >> 16) & 0x7FFF) % below;
    }

private:
    uint32_t state_ = 977;
};

class PlayerListOrderTest : public testing::Test {
protected:
    void SetUp() override {
        // Names equal when folded ("Muller", "MULLER", "Müller"), a longer one that starts the same, names past
        // sixteen folded bytes that differ only at the end, an empty first name.
        static const char* const LAST[] = {"Muller",  "MULLER",         "M\xFCller",       "Mullers", "Aaron",
                                           "aaron",   "Vanderbergheren", "Vanderberghereno", "Vanderberghereni",
                                           "O'Neil",  "\xC6sop",        "Aesop"};
        static const char* const FIRST[] = {"Joe", "joe", "J\xF6rg", "Jorg", "Al", "", "Bartholomewson"};
        SEQUENCE s;
        for (int32_t i = 0; i < 90; ++i) {
            TEAM* team = i % 3 == 0 ? world.affiliate : world.parent;
            PLAYER& p = world.add_player(FIRST[s.next(7)], LAST[s.next(12)], team, static_cast<uint8_t>(s.next(10) + 1),
                                         true);
            p.role = p.position == 1 ? static_cast<uint8_t>(11 + s.next(3)) : static_cast<uint8_t>(s.next(2) * 12);
            p.uniform_number = static_cast<uint8_t>(s.next(4) * 7);
            p.age = static_cast<int16_t>(20 + s.next(4));
            p.date_of_birth.set_date(s.next(2) + 1, 1985 + s.next(2), s.next(2) + 1);
            p.height = static_cast<int16_t>(180 + s.next(3));
            p.weight = static_cast<int16_t>(190 + s.next(3));
            p.nation_id = s.next(3);
            p.personality_greed = static_cast<int16_t>(s.next(3) * 50);
            p.national_pop = static_cast<uint8_t>(s.next(8));
            p.local_pop = static_cast<uint8_t>(s.next(8));
            p.status_code = static_cast<int16_t>(s.next(4));
            p.morale = static_cast<int16_t>(s.next(5) * 20);
            p.list_overall_grade = 20 + s.next(3) * 10;
            p.list_potential_grade = 20 + s.next(3) * 10;
            p.competition_level = static_cast<uint8_t>(s.next(3));
            p.prone_overall = static_cast<uint8_t>(s.next(3));
            if (s.next(3) == 0) p.nick_name = world.db.add_nick_name(s.next(2) == 0 ? "Ace" : "ace");
            // Every rating of the shown set, some of them below 0.
            auto* bytes = reinterpret_cast<unsigned char*>(&p.ratings.shown_ratings);
            for (size_t b = 0; b < sizeof(RATING_SET); ++b) bytes[b] = static_cast<unsigned char>(s.next(3) * 90);
            p.batting_stats().hr = static_cast<int16_t>(s.next(4));
            p.batting_stats().avg = s.next(4) * 0.125;
            p.batting_stats().ops = s.next(3) == 0 ? -0.0 : s.next(3) * 0.5;
            p.pitching_stats().ip = static_cast<int16_t>(s.next(3));
            p.pitching_stats().ipf = static_cast<uint8_t>(s.next(3));
            p.pitching_stats().era = s.next(3) * 1.5;
            p.fielding_stats().ip = static_cast<int16_t>(s.next(3));
            p.fielding_stats().ipf = static_cast<int16_t>(s.next(3));
            p.fielding_stats().zr = (s.next(5) - 2) * 0.5;
            p.club().arbitration_demand = s.next(3) * 1000;
            p.contract.years = static_cast<int16_t>(s.next(3));
            p.mlb_service_days = static_cast<int16_t>(s.next(3) * 30);
            p.live_part().contract_scratch = s.next(3) * 500;
            players.add(&p);
        }
        // Two players of the same name and id: nothing tells them apart, they stay in the list's order.
        players.add(players.get(4));
    }

    // The players' own order of the list against the keyed one.
    void expect_same_order(const PTRARRAY& list, int32_t column_id, int32_t direction) {
        PTRARRAY expected(0, 0);
        PTRARRAY keyed(0, 0);
        for (int32_t i = 0; i < list.get_count(); ++i) {
            expected.add(list.get(i));
            keyed.add(list.get(i));
        }
        sort_players_by_column(expected, column_id, direction);
        ASSERT_TRUE(order.sort(keyed, column_id, direction)) << "column " << column_id;
        for (int32_t i = 0; i < expected.get_count(); ++i)
            ASSERT_EQ(keyed.get(i), expected.get(i)) << "column " << column_id << " direction " << direction << " row " << i;
        expected.remove_all();
        keyed.remove_all();
    }

    void take_rows() {
        order.clear();
        for (int32_t i = 0; i < players.get_count(); ++i) order.add_row(players.get_as<PLAYER>(i));
        order.rank_names();
    }

    LISTS_WORLD world;
    PTRARRAY players{100, 10};
    PLAYER_LIST_ORDER order;
};

TEST_F(PlayerListOrderTest, EveryColumnSortsAsThePlayersOwnOrderBothWays) {
    take_rows();
    int32_t columns = 0;
    for (int32_t id = 1; id <= 813; ++id) {
        if (get_player_column_comparator(id) == nullptr) continue;
        ++columns;
        for (int32_t direction : {0, 1}) expect_same_order(players, id, direction);
    }
    EXPECT_GT(columns, 250);
}

TEST_F(PlayerListOrderTest, AFilteredListAndTheFreeAgentsDemandSortAsTheirOwnOrders) {
    take_rows();
    PTRARRAY some(0, 0);
    for (int32_t i = 0; i < players.get_count(); i += 3) some.add(players.get(i));
    for (int32_t id : {1, 4, 6, 16, 26, 29, 101, 218, 533, 612, 801, 802})
        for (int32_t direction : {0, 1}) expect_same_order(some, id, direction);

    for (int32_t ascending : {0, 1}) {
        PTRARRAY expected(0, 0);
        PTRARRAY keyed(0, 0);
        for (int32_t i = 0; i < some.get_count(); ++i) {
            expected.add(some.get(i));
            keyed.add(some.get(i));
        }
        expected.sort<PLAYER>(compare_players_by_free_agent_demand, ascending);
        ASSERT_TRUE(order.sort_by_free_agent_demand(keyed, ascending));
        for (int32_t i = 0; i < keyed.get_count(); ++i) ASSERT_EQ(keyed.get(i), expected.get(i)) << ascending << " " << i;
        expected.remove_all();
        keyed.remove_all();
    }
    some.remove_all();
}

// Hundreds of players: their places by name, their ids and their values take more than one byte of a key.
TEST_F(PlayerListOrderTest, AListOfHundredsSortsAsThePlayersOwnOrder) {
    SEQUENCE s;
    for (int32_t i = 0; i < 700; ++i) {
        const std::string first = "F" + std::to_string(s.next(40));
        const std::string last = (s.next(2) == 0 ? "l" : "L") + std::to_string(s.next(450));
        PLAYER& p = world.add_player(first.c_str(), last.c_str(), i % 2 == 0 ? world.parent : world.affiliate,
                                     static_cast<uint8_t>(s.next(10) + 1), true);
        p.date_of_birth.set_date(s.next(12) + 1, 1970 + s.next(30), s.next(28) + 1);
        p.morale = static_cast<int16_t>(s.next(100) + 1);
        p.ratings.shown_ratings.batting_ratings_overall.contact = static_cast<uint8_t>(s.next(250) + 1);
        p.batting_stats().hr = static_cast<int16_t>(s.next(60));
        p.club().arbitration_demand = s.next(5) * 100000;
        players.add(&p);
    }
    take_rows();
    PTRARRAY some(0, 0);
    for (int32_t i = 0; i < players.get_count(); ++i)
        if (i % 5 != 1) some.add(players.get(i));
    for (const PTRARRAY* list : {&players, &some})
        for (int32_t id : {1, 2, 4, 5, 6, 26, 101, 511, 801})
            for (int32_t direction : {0, 1}) expect_same_order(*list, id, direction);
    some.remove_all();
}

// The keys of a sort are kept for the next sort by the column until the values are forgotten.
TEST_F(PlayerListOrderTest, ForgottenValuesAreReadAgain) {
    take_rows();
    expect_same_order(players, 101, 0);
    PLAYER* last = players.get_as<PLAYER>(players.get_count() - 2);
    last->ratings.shown_ratings.batting_ratings_overall.contact = 255;
    order.forget_values();
    expect_same_order(players, 101, 0);
    PTRARRAY sorted(0, 0);
    for (int32_t i = 0; i < players.get_count(); ++i) sorted.add(players.get(i));
    ASSERT_TRUE(order.sort(sorted, 101, 0));
    EXPECT_EQ(sorted.get(0), last) << "the highest contact first";
    sorted.remove_all();
}

// Orders that no key gives (an empty text equal to every other, a contract order without a league, a player
// without a name entry, a list that is not the rows in their order) are left to the players' own orders.
TEST_F(PlayerListOrderTest, OrdersWithoutKeysAreRefusedAndLeaveTheList) {
    PLAYER& free = world.add_player("Zed", "Zulu", nullptr, 3, false);
    players.add(&free);
    take_rows();
    struct CASE {
        int32_t column;
        const char* why;
    };
    const CASE refused[] = {{19, "no team name"}, {21, "no league name"}, {802, "no league to rank arbitration"}};
    for (const CASE& c : refused) {
        PTRARRAY list(0, 0);
        for (int32_t i = 0; i < players.get_count(); ++i) list.add(players.get(i));
        EXPECT_FALSE(order.sort(list, c.column, 0)) << c.why;
        for (int32_t i = 0; i < players.get_count(); ++i) ASSERT_EQ(list.get(i), players.get(i)) << c.why;
        list.remove_all();
    }
    // Keyed columns still sort the list with the player who has no club.
    expect_same_order(players, 4, 0);
    expect_same_order(players, 26, 1);

    PTRARRAY reversed(0, 0);
    for (int32_t i = players.get_count(); i-- > 0;) reversed.add(players.get(i));
    EXPECT_FALSE(order.sort(reversed, 4, 0)) << "not the rows in their order";
    reversed.remove_all();

    free.last_name = nullptr;
    take_rows();
    PTRARRAY list(0, 0);
    list.add(players.get(0));
    EXPECT_FALSE(order.sort(list, 101, 0)) << "a player without a last name entry";
    list.remove_all();
}

}  // namespace
