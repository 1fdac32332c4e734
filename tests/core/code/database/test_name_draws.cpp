// The names database's random draws: weighted names, the uniform draw over every set, the default entries,
// ethnicities, nick names and the foreign nation pick.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "database/database.h"
#include "model/person/person.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "mytools/random_draws.h"
#include "test_support.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"

namespace {

// A database needs the folder aliases of the custom data.
class NameDraws : public ::testing::Test {
protected:
    // Both folder aliases point at the one temporary folder, so a test reads and writes nothing in
    // a real data folder through them. This must run before a test body builds its DATABASE.
    void SetUp() override {
        FOLDER custom;
        custom.set_absolute_path(temp.path().c_str());
        define_folder_macro("$MYCUSTDATA", custom);
        define_folder_macro("$MYAPPDATA", custom);
    }
    test_support::TEMP_FOLDER temp;
};

// Relies on a fresh entry standing in list 0 and counting 1 in total 0. Both are undone here
// before the entry joins its new set, otherwise it would stay listed and counted in set 0 as well.
PERSON_NAME* add_named(DATABASE& db, const char* text, bool first, int32_t set, int16_t weight) {
    PERSON_NAME* entry = first ? db.add_first_name(text) : db.add_last_name(text);
    // Move it from set 0 into its own set with its weight.
    DATABASE_NAME_LIST& zero = first ? db.first_name_lists[0] : db.last_name_lists[0];
    // Going backwards, a removal shifts just the entries already looked at.
    for (int32_t i = zero.get_count() - 1; i >= 0; --i) {
        if (zero.get(i) == entry) zero.remove_at(i);
    }
    (first ? db.first_name_totals : db.last_name_totals)[0] -= 1;
    // The group and weight must be set before join_name_set, which is handed nothing but the
    // entry.
    entry->name_group = set;
    entry->weight = weight;
    db.join_name_set(*entry);
    return entry;
}

// The entry the walk of the names database picks for a draw r.
int32_t walk(const DATABASE_NAME_LIST& list, int64_t r) {
    // Entry i owns the draws above the sum before it, up to and including the sum after it. A
    // weight of 0 or less owns none, but a negative one lowers the sum, so later entries can cover
    // the same draws again and the first match wins. Weights 5, -3, 4 give sums 5, 2, 6: r = 4
    // picks entry 0 and r = 6 picks entry 2.
    int64_t sum = 0;
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const int64_t before = sum;
        sum += list.get_as<PERSON_NAME>(i)->weight;
        if (before < r && r <= sum) return i;
    }
    // Reached when r is below 1 or above the highest running sum.
    return -1;
}

TEST_F(NameDraws, WeightedSetPicksTheEntryTheWalkReaches) {
    DATABASE db("names.lg");
    add_named(db, "Ann", true, 5, 1);
    add_named(db, "Bea", true, 5, 2);
    add_named(db, "Cid", true, 5, 7);
    const DATABASE_NAME_LIST& set = db.first_name_lists[5];
    ASSERT_EQ(db.first_name_totals[5], 10);
    // The running sums are 1, 3 and 10, so 1 picks Ann, 2 and 3 pick Bea, and 4 to 10 pick Cid.
    // Draws count from 1: 0 and 11 fall outside.
    const int32_t expected[] = {-1, 0, 1, 1, 2, 2, 2, 2, 2, 2, 2, -1};
    for (int64_t r = 0; r <= 11; ++r) EXPECT_EQ(set.find_weighted(r), expected[r]) << "r = " << r;
}

TEST_F(NameDraws, BinarySearchAgreesWithTheWalkForAnyWeights) {
    DATABASE db("names.lg");
    // A fixed seed gives the same weights on each run, so a mismatch can be repeated.
    zirk_srand(77);
    // Weights of a damaged or hand-made file may be 0 or negative.
    for (int32_t i = 0; i < 300; ++i) {
        add_named(db, "N", false, 9, static_cast<int16_t>(random_in_range(-20, 60)));
    }
    const DATABASE_NAME_LIST& set = db.last_name_lists[9];
    for (int64_t r = -30; r <= 10000; ++r) ASSERT_EQ(set.find_weighted(r), walk(set, r)) << "r = " << r;
    // A later change of the set is seen by the next draw.
    add_named(db, "M", false, 9, 500);
    for (int64_t r = 9000; r <= 12000; r += 7) ASSERT_EQ(set.find_weighted(r), walk(set, r));
}

TEST_F(NameDraws, SetOutsideTheSetsDrawsUniformlyOverEveryListedName) {
    DATABASE db("names.lg");
    // If weights counted here, Ann would take nearly all of the draws; the even split expected
    // below shows that they do not.
    add_named(db, "Ann", true, 1, 1000);
    add_named(db, "Bea", true, 2, 1);
    add_named(db, "Cid", true, 39, 1);
    db.add_last_name("Smith");
    PERSON_NAME* unlisted = db.add_first_name("Gone");
    unlisted->excluded_from_draws = 1;
    // The flag was set directly on the entry, so the database is told of the change before the
    // next draw.
    db.names_changed();
    zirk_srand(3);
    for (int32_t set : {40, -1}) {
        std::map<std::string, int32_t> seen;
        for (int32_t i = 0; i < 3000; ++i) {
            PERSON person;
            db.pick_random_names(set, person, set);
            ++seen[person.first_name->name.c_str()];
            EXPECT_STREQ(person.last_name->name.c_str(), "Smith");
        }
        EXPECT_EQ(seen.count("Gone"), 0u);
        // 3000 draws over three names give 1000 each. The standard deviation is about 26, so 120
        // leaves ample room.
        for (const char* name : {"Ann", "Bea", "Cid"}) EXPECT_NEAR(seen[name], 1000, 120) << name;
    }
}

TEST_F(NameDraws, EmptyDatabaseGivesEveryNamelessPersonNewDefaultEntries) {
    DATABASE db("names.lg");
    PERSON first;
    PERSON second;
    db.pick_random_names(3, first, 3);
    db.pick_random_names(3, second, 3);
    EXPECT_STREQ(first.first_name->name.c_str(), "Joe");
    EXPECT_STREQ(first.last_name->name.c_str(), "Nobody");
    EXPECT_EQ(first.first_name_id, 1);
    // First and last names share one numbering, so the last name made second gets id 2.
    EXPECT_EQ(first.last_name_id, 2);
    // The new entries joined set 0, so the next draw over the empty set 3
    // (uniform over every listed name) finds them instead of adding more.
    EXPECT_EQ(second.first_name_id, 1);
    EXPECT_EQ(second.last_name_id, 2);
    EXPECT_EQ(db.names.get_count(), 2);
    // A person who has a name keeps it when nothing can be drawn.
    PERSON named;
    named.first_name = first.first_name;
    named.first_name_id = first.first_name_id;
    named.last_name = first.last_name;
    named.last_name_id = first.last_name_id;
    DATABASE empty("empty.lg");
    empty.pick_random_names(45, named, 45);
    EXPECT_EQ(named.first_name_id, first.first_name_id);
    EXPECT_EQ(named.last_name_id, first.last_name_id);
}

TEST_F(NameDraws, EthnicityFromSharesOfTheSetOrTheNation) {
    DATABASE db("names.lg");
    auto* row = new PERSON_ETHNICITY;
    row->id = 7;
    // The shares add up to 1000 and the result is the index plus 1: index 3 with 600 makes
    // ethnicity 4 come up in 12000 of 20000 draws.
    const int16_t shares[5] = {100, 200, 0, 600, 100};
    for (int32_t i = 0; i < 5; ++i) row->weights[i] = shares[i];
    db.ethnicities.add(row);
    auto* zero = new PERSON_ETHNICITY;
    zero->id = 8;
    db.ethnicities.add(zero);

    zirk_srand(11);
    std::map<int32_t, int32_t> seen;
    for (int32_t i = 0; i < 20000; ++i) ++seen[db.pick_random_ethnicity(7, 0)];
    EXPECT_NEAR(seen[1], 2000, 250);
    EXPECT_NEAR(seen[2], 4000, 300);
    EXPECT_EQ(seen[3], 0);
    EXPECT_NEAR(seen[4], 12000, 400);
    EXPECT_NEAR(seen[5], 2000, 250);
    // No row, all shares 0, no nation: Caucasian.
    EXPECT_EQ(db.pick_random_ethnicity(9, 0), 4);
    EXPECT_EQ(db.pick_random_ethnicity(8, 0), 4);
    // The database has been given no world yet, so nation 3 cannot be found. The same call gives 2
    // at the end of the test, once the nation exists.
    EXPECT_EQ(db.pick_random_ethnicity(-1, 3), 4);

    db.world = new WORLD;
    auto* nation = new NATION;
    nation->nation_id = 3;
    // With every other share cleared, index 1 holds the full 1000 and the result is 2 whatever the
    // random numbers are.
    for (int32_t& share : nation->ethnicity_pct) share = 0;
    nation->ethnicity_pct[1] = 1000;
    db.world->nations.add(nation);
    for (int32_t i = 0; i < 50; ++i) EXPECT_EQ(db.pick_random_ethnicity(-1, 3), 2);
}

TEST_F(NameDraws, NickNamesOnlyFromMoreThanTen) {
    DATABASE db("names.lg");
    for (int32_t i = 0; i < 10; ++i) db.add_nick_name(("Ace" + std::to_string(i)).c_str());
    // Exactly ten nick names is still too few; the eleventh, added next, turns the draw on.
    for (int32_t i = 0; i < 20; ++i) EXPECT_EQ(db.pick_random_nick_name(), nullptr);
    PERSON_NAME* eleventh = db.add_nick_name("Lefty");
    bool drawn = false;
    // If the eleven are equally likely, 200 draws miss the last one about 5 times in a billion.
    for (int32_t i = 0; i < 200; ++i) {
        PERSON_NAME* nick = db.pick_random_nick_name();
        ASSERT_NE(nick, nullptr);
        EXPECT_EQ(nick->is_nick_name, 1);
        drawn = drawn || nick == eleventh;
    }
    EXPECT_TRUE(drawn);
}

TEST_F(NameDraws, ForeignNationByWeightNeverTheHomeNation) {
    DATABASE db("names.lg");
    EXPECT_EQ(db.pick_foreign_nation(1), 0);
    db.world = new WORLD;
    // Nation 1 is the home nation, so its 500 must drop out of the total. The others add up to
    // 500, which gives nation 3 one fifth of the draws and nation 4 four fifths.
    const int32_t weights[] = {500, 0, 100, 400};
    for (int32_t i = 0; i < 4; ++i) {
        auto* nation = new NATION;
        nation->nation_id = i + 1;
        nation->quality_total = weights[i];
        db.world->nations.add(nation);
    }
    zirk_srand(5);
    std::map<int32_t, int32_t> seen;
    for (int32_t i = 0; i < 10000; ++i) ++seen[db.pick_foreign_nation(1)];
    EXPECT_EQ(seen[1], 0);
    EXPECT_EQ(seen[2], 0);
    EXPECT_NEAR(seen[3], 2000, 200);
    EXPECT_NEAR(seen[4], 8000, 200);
    // Weights of 0 everywhere else: the last other nation.
    db.world->nations.get_as<NATION>(2)->quality_total = 0;
    db.world->nations.get_as<NATION>(3)->quality_total = 0;
    // Nation 1 still weighs 500 and is passed over all the same; nation 4 stands last among the
    // others.
    EXPECT_EQ(db.pick_foreign_nation(1), 4);
}

}  // namespace
