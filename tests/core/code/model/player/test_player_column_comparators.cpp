// The player columns' orders: the flag's sense per kind of value, the name tie-breaks that reverse with it,
// the columns that keep one club's players A..Z, the zero-first columns, and the sort by column whose
// computed keys give the member's own order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/person/person.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/team/team.h"
#include "record_world.h"
#include "zirk/ptrarray.h"

namespace {

using record_world::RECORD_WORLD;

// Players with names of their own (null text: no name record).
class COLUMN_SORT_WORLD {
public:
    PLAYER& add(const char* first, const char* last) {
        PLAYER& player = world.add_player();
        if (first != nullptr) player.first_name = name(first);
        if (last != nullptr) player.last_name = name(last);
        return player;
    }

    std::vector<int32_t> sorted(PLAYER_COMPARATOR comparator, int32_t flag) {
        PTRARRAY list(0, 0);
        for (int32_t id = 1; world.player(id) != nullptr; ++id) list.add(world.player(id));
        list.sort<PLAYER>(comparator, flag);
        return ids_of(list);
    }

    static std::vector<int32_t> ids_of(PTRARRAY& list) {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < list.get_count(); ++i) ids.push_back(list.get_as<PLAYER>(i)->id);
        list.remove_all();
        return ids;
    }

    RECORD_WORLD world;

private:
    PERSON_NAME* name(const char* text) {
        names_.push_back(std::make_unique<PERSON_NAME>());
        names_.back()->name = text;
        return names_.back().get();
    }
    std::vector<std::unique_ptr<PERSON_NAME>> names_;
};

TEST(PlayerColumnComparators, NamesNumbersAndTheirTies) {
    COLUMN_SORT_WORLD w;
    PLAYER& smith = w.add("Al", "Smith");   // 1
    PLAYER& adams = w.add("Bo", "adams");   // 2
    PLAYER& twin_a = w.add("Cy", "Baker");  // 3
    PLAYER& twin_b = w.add("Cy", "Baker");  // 4
    PLAYER& upper = w.add("Al", "ADAMS");   // 5
    for (PLAYER* p : {&smith, &adams, &twin_a, &twin_b, &upper})
        p->ratings.shown_ratings.batting_ratings_overall.contact = 50;
    smith.ratings.shown_ratings.batting_ratings_overall.contact = 60;

    struct CASE {
        const char* what;
        PLAYER_COMPARATOR comparator;
        int32_t flag;
        std::vector<int32_t> ids;
    };
    const CASE cases[] = {
        // Case is ignored, so "ADAMS" and "adams" go by first name; namesakes the higher id first both ways.
        {"name A..Z", compare_players_by_name, 0, {5, 2, 4, 3, 1}},
        {"name Z..A", compare_players_by_name, 1, {1, 4, 3, 2, 5}},
        {"first name A..Z", compare_players_by_first_name, 0, {5, 1, 2, 4, 3}},
        // Equal contact: names A..Z under the largest-first flag, Z..A under the smallest-first one.
        {"contact largest first", compare_players_by_contact, 0, {1, 5, 2, 4, 3}},
        {"contact smallest first", compare_players_by_contact, 1, {4, 3, 2, 5, 1}},
        {"id", compare_players_by_id, 0, {5, 4, 3, 2, 1}},
    };
    for (const CASE& c : cases) EXPECT_EQ(w.sorted(c.comparator, c.flag), c.ids) << c.what;

    // A missing last-name record compares equal to anyone at that step, with no further step.
    PLAYER& nameless = w.add("Al", nullptr);
    EXPECT_EQ(compare_players_by_name(&nameless, &smith, 0), 0);
    EXPECT_EQ(compare_players_by_name(&smith, &nameless, 1), 0);
}

TEST(PlayerColumnComparators, ColumnsWithTheirOwnRules) {
    COLUMN_SORT_WORLD w;
    PLAYER& a = w.add("Al", "Able");
    PLAYER& b = w.add("Bo", "Bell");
    PLAYER& c = w.add("Cy", "Cole");

    // Innings: equal whole innings go to the outs in the same direction.
    a.pitching_stats().ip = 120;
    a.pitching_stats().ipf = 1;
    b.pitching_stats().ip = 120;
    b.pitching_stats().ipf = 2;
    c.pitching_stats().ip = 90;
    EXPECT_EQ(w.sorted(compare_players_by_pitching_ip, 0), (std::vector<int32_t>{2, 1, 3}));

    // Without a major-league salary the salary figure decides; a paid player against them by salary.
    a.contract.is_major = 0;
    a.club().arbitration_demand = 500;
    b.contract.is_major = 0;
    b.club().arbitration_demand = 900;
    c.contract.is_major = 1;
    c.contract.years = 2;
    c.contract.salary[0] = 700;
    EXPECT_LT(compare_players_by_salary(&b, &a, 0), 0);
    EXPECT_LT(compare_players_by_salary(&c, &a, 0), 0);
    // A finished or damaged contract's year outside the table reads 0, not a stray salary.
    c.contract.current_year = 12;
    EXPECT_EQ(compare_players_by_salary(&c, &a, 0), compare_players_by_salary_figure(&c, &a, 0));

    // Role and uniform number: 0 first in both directions, equal values A..Z in both.
    a.role = 12;
    b.role = 0;
    c.role = 12;
    EXPECT_EQ(w.sorted(compare_players_by_role, 0), (std::vector<int32_t>{2, 1, 3}));
    EXPECT_EQ(w.sorted(compare_players_by_role, 1), (std::vector<int32_t>{2, 1, 3}));
    a.uniform_number = 7;
    b.uniform_number = 0;
    c.uniform_number = 9;
    EXPECT_EQ(w.sorted(compare_players_by_uniform_number, 0), (std::vector<int32_t>{2, 3, 1}));
    EXPECT_EQ(w.sorted(compare_players_by_uniform_number, 1), (std::vector<int32_t>{2, 1, 3}));

    // National popularity 7 counts below 0; no tie-break leaves equal players where they were.
    a.national_pop = 7;
    b.national_pop = 0;
    c.national_pop = 0;
    EXPECT_EQ(w.sorted(compare_players_by_national_popularity, 0), (std::vector<int32_t>{2, 3, 1}));
    EXPECT_EQ(w.sorted(compare_players_by_national_popularity, 1), (std::vector<int32_t>{1, 2, 3}));

    // The pitches fall back to velocity before the name.
    a.ratings.shown_ratings.pitching_ratings_pitches.slider = 40;
    b.ratings.shown_ratings.pitching_ratings_pitches.slider = 40;
    b.ratings.shown_ratings.pitching_ratings_misc.velocity = 15;
    a.ratings.shown_ratings.pitching_ratings_misc.velocity = 12;
    EXPECT_LT(compare_players_by_slider(&b, &a, 0), 0);
}

TEST(PlayerColumnComparators, OneClubsPlayersStayAToZ) {
    COLUMN_SORT_WORLD w;
    TEAM& boston = w.world.add_team();
    boston.name = "Boston";
    TEAM& atlanta = w.world.add_team();
    atlanta.name = "Atlanta";
    w.add("Al", "Zeller").team_id = boston.team_id;  // 1
    w.add("Bo", "Adler").team_id = boston.team_id;   // 2
    w.add("Cy", "Moss").team_id = atlanta.team_id;   // 3
    w.add("Di", "Free");                             // 4, no team: equal to everyone
    EXPECT_EQ(w.sorted(compare_players_by_team_name, 0).size(), 4u);
    PTRARRAY clubs(0, 0);
    for (int32_t id = 1; id <= 3; ++id) clubs.add(w.world.player(id));
    clubs.sort<PLAYER>(compare_players_by_team_name, 0);
    EXPECT_EQ(COLUMN_SORT_WORLD::ids_of(clubs), (std::vector<int32_t>{3, 2, 1}));
    for (int32_t id = 1; id <= 3; ++id) clubs.add(w.world.player(id));
    clubs.sort<PLAYER>(compare_players_by_team_name, 1);
    EXPECT_EQ(COLUMN_SORT_WORLD::ids_of(clubs), (std::vector<int32_t>{2, 1, 3}));
}

// The value and key orders: equal values by id in the flag's direction, the sort keys falling to the
// talent value before the id.
TEST(PlayerValueComparators, ValuesAndKeysBreakTiesByTalentThenId) {
    COLUMN_SORT_WORLD w;
    for (int32_t i = 0; i < 4; ++i) {
        PLAYER& p = w.add("Ed", "Ames");
        p.values.overall_value = 50;
        p.sort_key_a = 7;
        p.sort_key_b = 3;
        p.values.talent_value = static_cast<int16_t>(i == 1 ? 90 : 60);
    }
    EXPECT_EQ(w.sorted(compare_players_by_overall_value, 0), (std::vector<int32_t>{4, 3, 2, 1}));
    EXPECT_EQ(w.sorted(compare_players_by_overall_value, 1), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(w.sorted(compare_players_by_overall_value_only, 0), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(w.sorted(compare_players_by_sort_keys, 0), (std::vector<int32_t>{2, 4, 3, 1}));
    EXPECT_EQ(w.sorted(compare_players_by_sort_keys, 1), (std::vector<int32_t>{1, 3, 4, 2}));
}

// The sort by column: the direction byte's sense, the columns without member, and the computed keys
// giving exactly the member's order.
TEST(PlayerListSortByColumn, DirectionsAndComputedKeys) {
    COLUMN_SORT_WORLD w;
    LEAGUE& majors = w.world.add_league();
    majors.league_level = 1;
    LEAGUE& minors = w.world.add_league();
    minors.league_level = 3;
    TEAM& high = w.world.add_team(majors.league_id);
    high.name = "Hawks";
    TEAM& low = w.world.add_team(minors.league_id);
    low.name = "Larks";
    const char* lasts[] = {"Reed", "Ames", "Cruz", "Ames", "Diaz", "Long", "Ames", "Kent"};
    for (int32_t i = 0; i < 8; ++i) {
        PLAYER& p = w.add("Ed", lasts[i]);
        p.team_id = i % 3 == 0 ? 0 : (i % 3 == 1 ? high.team_id : low.team_id);
        p.league_id =
            p.team_id == high.team_id ? majors.league_id : (p.team_id == low.team_id ? minors.league_id : 0);
        p.contract.years = static_cast<uint8_t>(1 + i % 2);
        p.contract.salary[0] = 100 * (i % 4);
        p.ratings.shown_ratings.fielding_ratings.infield_range = static_cast<uint8_t>(60 + 10 * (i % 2));
        p.ratings.shown_ratings.fielding_ratings.infield_arm = 70;
        p.ratings.shown_ratings.fielding_ratings.turn_doubleplay = 70;
        p.ratings.shown_ratings.fielding_ratings.infield_error = 70;
        p.ratings.true_ratings = p.ratings.shown_ratings;
        p.morale_player_role = static_cast<int16_t>(i % 3);
        p.bonus_demand = 1000 * (i % 3);
    }
    auto by_column = [&](int32_t column, int32_t direction) {
        PTRARRAY list(0, 0);
        for (int32_t id = 1; id <= 8; ++id) list.add(w.world.player(id));
        sort_players_by_column(list, column, direction);
        return COLUMN_SORT_WORLD::ids_of(list);
    };

    // "Last Name", "Name" and "Name (Short)": A..Z with the direction set, Z..A without.
    const std::vector<int32_t> a_to_z = w.sorted(compare_players_by_name, 0);
    const std::vector<int32_t> z_to_a = w.sorted(compare_players_by_name, 1);
    for (int32_t column : {2, 4, 5}) {
        EXPECT_EQ(by_column(column, 1), a_to_z) << column;
        EXPECT_EQ(by_column(column, 0), z_to_a) << column;
    }
    // "Tag Controls" and the gaps keep the list's order.
    const std::vector<int32_t> untouched{1, 2, 3, 4, 5, 6, 7, 8};
    for (int32_t column : {39, 215, 310, 523, 718, 41}) EXPECT_EQ(by_column(column, 0), untouched) << column;

    // The columns sorted through computed keys give their member's own order, in both directions.
    for (int32_t column : {19, 20, 21, 22, 23, 24, 26, 311, 313, 316, 803, 805, 813}) {
        for (int32_t direction : {0, 1}) {
            EXPECT_EQ(by_column(column, direction), w.sorted(get_player_column_comparator(column), direction))
                << column << " " << direction;
        }
    }
}

}  // namespace

namespace {

// The sort by column ranks the names once and compares the ranks: every column gives the order its member gives
// reading the names, in both directions, with names that fold together (case, accents, "AE") and tie.
TEST(PlayerListSortByColumn, RankedNamesGiveTheMembersOwnOrder) {
    COLUMN_SORT_WORLD w;
    const char* const firsts[] = {"Ann", "ann", "\xC9mile", "Emile", "\xC6lla", "AElla", "Bo", "Zed", "b"};
    const char* const lasts[] = {"Smith", "SMITH", "\xD6rn", "Orn", "Orne", "\xE6sir", "Aesir", "Ng", "O'Hara"};
    uint32_t seed = 11;
    const auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int32_t>((seed >> 16) & 0x7FFF);
    };
    for (int32_t i = 0; i < 60; ++i) {
        PLAYER& player = w.add(firsts[next() % 9], lasts[next() % 9]);
        player.position = static_cast<uint8_t>(next() % 10 + 1);
        player.role = player.position == 1 ? static_cast<uint8_t>(11 + next() % 3) : 0;
        player.age = static_cast<int16_t>(20 + next() % 3);
        player.morale = static_cast<int16_t>(next() % 3);
        player.ratings.shown_ratings.batting_ratings_overall.contact = static_cast<uint8_t>(next() % 3 + 1);
        player.batting_stats().hr = next() % 3;
    }
    for (int32_t column : {1, 2, 3, 4, 5, 7, 16, 17, 26, 29, 31, 101, 511, 526}) {
        PLAYER_COMPARATOR member = get_player_column_comparator(column);
        ASSERT_NE(member, nullptr) << column;
        const bool name_column = column >= 1 && column <= 5;
        for (int32_t direction : {0, 1}) {
            PTRARRAY list(0, 0);
            for (int32_t id = 1; w.world.player(id) != nullptr; ++id) list.add(w.world.player(id));
            EXPECT_NE(sort_players_by_column(list, column, direction), 0u) << "every player has his names";
            const int32_t flag = name_column ? (direction == 0 ? 1 : 0) : (direction != 0 ? 1 : 0);
            EXPECT_EQ(COLUMN_SORT_WORLD::ids_of(list), w.sorted(member, flag)) << column << " " << direction;
        }
    }
    // A ranking kept from an earlier sort serves the next while no other list ranks; then it is made anew.
    PTRARRAY list(0, 0);
    for (int32_t id = 1; w.world.player(id) != nullptr; ++id) list.add(w.world.player(id));
    const uint32_t ranking = rank_list_names(list);
    EXPECT_EQ(sort_players_by_column(list, 101, 1, ranking), ranking);
    PTRARRAY other(0, 0);
    other.add(w.world.player(3));
    EXPECT_NE(rank_list_names(other), ranking);
    EXPECT_FALSE(list_names_ranked(ranking));
    EXPECT_NE(sort_players_by_column(list, 101, 1, ranking), ranking);
    EXPECT_EQ(COLUMN_SORT_WORLD::ids_of(list), w.sorted(compare_players_by_contact, 1));
    // A player without a last name: the names are read, as the members read them.
    w.add("Al", nullptr);
    for (int32_t id = 1; w.world.player(id) != nullptr; ++id) list.add(w.world.player(id));
    EXPECT_EQ(sort_players_by_column(list, 2, 1), 0u);
    EXPECT_EQ(COLUMN_SORT_WORLD::ids_of(list), w.sorted(compare_players_by_name, 0));
}

}  // namespace
