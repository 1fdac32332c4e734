// The defensive alignment of the depth-chart builder: the best arrangement, ties broken by the order of
// the full enumeration.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/team/defensive_alignment.h"

namespace {

using SCORES = int32_t[ALIGNMENT_MAX_PLACES][ALIGNMENT_MAX_PLACES];

// Every arrangement in turn, place 0's index varying slowest; a larger sum replaces the best, a tie does
// not; found when the best sum is positive.
struct ENUMERATION {
    ENUMERATION(const SCORES& s, int32_t n) : score(s), places(n) {}
    const SCORES& score;
    int32_t places;
    int32_t chosen[ALIGNMENT_MAX_PLACES] = {};
    bool used[ALIGNMENT_MAX_PLACES] = {};
    DEFENSIVE_ALIGNMENT best;
    int32_t best_sum = 0;

    void walk(int32_t place, int32_t sum) {
        if (place == places) {
            if (sum > best_sum) {
                best_sum = sum;
                best.found = true;
                for (int32_t i = 0; i < places; ++i) best.position_of[i] = chosen[i];
            }
            return;
        }
        for (int32_t q = 0; q < places; ++q) {
            if (used[q] || score[place][q] < 0) continue;
            used[q] = true;
            chosen[place] = q;
            walk(place + 1, sum + score[place][q]);
            used[q] = false;
        }
    }
};

DEFENSIVE_ALIGNMENT enumerated(const SCORES& score, int32_t places) {
    ENUMERATION e(score, places);
    e.walk(0, 0);
    return e.best;
}

void expect_same(const DEFENSIVE_ALIGNMENT& want, const DEFENSIVE_ALIGNMENT& got, int32_t places) {
    ASSERT_EQ(want.found, got.found);
    if (!want.found) return;
    for (int32_t i = 0; i < places; ++i) EXPECT_EQ(want.position_of[i], got.position_of[i]) << "place " << i;
}

// A small generator of the test's own, so the tables repeat.
struct DRAW {
    uint32_t state;
    int32_t below(int32_t n) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<int32_t>(state % static_cast<uint32_t>(n));
    }
};

TEST(DEFENSIVE_ALIGNMENT_SEARCH, HandMadeTablesGiveTheirArrangements) {
    struct CASE {
        const char* what;
        int32_t places;
        std::vector<std::vector<int32_t>> rows;
        bool found;
        std::vector<int32_t> positions;
    };
    const std::vector<CASE> cases = {
        {"each place best at its own position", 3, {{9, 1, 1}, {1, 9, 1}, {1, 1, 9}}, true, {0, 1, 2}},
        {"a swap worth more than the kept places", 2, {{5, 8}, {6, 4}}, true, {1, 0}},
        {"equal sums keep the first arrangement", 3, {{2, 2, 2}, {2, 2, 2}, {2, 2, 2}}, true, {0, 1, 2}},
        {"a tie between a swap and the kept places keeps the places", 2, {{3, 4}, {2, 3}}, true, {0, 1}},
        {"barred positions force the only arrangement", 3, {{-1, -1, 1}, {1, -1, -1}, {-1, 1, -1}}, true, {2, 0, 1}},
        {"a place barred everywhere leaves none", 3, {{5, 5, 5}, {-1, -1, -1}, {5, 5, 5}}, false, {}},
        {"nothing but zeros is not an alignment", 3, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, false, {}},
        {"one place", 1, {{4}}, true, {0}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        SCORES score = {};
        for (int32_t i = 0; i < c.places; ++i)
            for (int32_t q = 0; q < c.places; ++q) score[i][q] = c.rows[i][q];
        const DEFENSIVE_ALIGNMENT got = best_defensive_alignment(score, c.places);
        ASSERT_EQ(c.found, got.found);
        for (int32_t i = 0; i < static_cast<int32_t>(c.positions.size()); ++i) EXPECT_EQ(c.positions[i], got.position_of[i]);
        expect_same(enumerated(score, c.places), got, c.places);
    }
}

TEST(DEFENSIVE_ALIGNMENT_SEARCH, DrawnTablesGiveTheEnumerationsArrangement) {
    // Scores from a few values make many ties; from a wide range, few; barred places now and then leave
    // some tables without any arrangement.
    DRAW draw{2463534242u};
    for (int32_t spread : {3, 200}) {
        for (int32_t round = 0; round < 300; ++round) {
            const int32_t places = 7 + round % 2;
            SCORES score = {};
            for (int32_t i = 0; i < places; ++i)
                for (int32_t q = 0; q < places; ++q) score[i][q] = draw.below(4) == 0 ? -1 : draw.below(spread);
            SCOPED_TRACE(testing::Message() << "spread " << spread << " round " << round);
            expect_same(enumerated(score, places), best_defensive_alignment(score, places), places);
        }
    }
}

TEST(DEFENSIVE_ALIGNMENT_SEARCH, AChangedScoreIsNotAnsweredFromTheKeptTable) {
    // The same starters with one rating moved: the kept answer of the first table is not the second's.
    SCORES kept_places = {};
    for (int32_t i = 0; i < 7; ++i)
        for (int32_t q = 0; q < 7; ++q) kept_places[i][q] = i == q ? 50 : 20;
    SCORES swapped = {};
    std::copy(&kept_places[0][0], &kept_places[0][0] + ALIGNMENT_MAX_PLACES * ALIGNMENT_MAX_PLACES, &swapped[0][0]);
    swapped[0][1] = 90;
    swapped[1][0] = 90;
    for (int32_t round = 0; round < 3; ++round) {
        const DEFENSIVE_ALIGNMENT first = best_defensive_alignment(kept_places, 7);
        EXPECT_EQ(0, first.position_of[0]);
        EXPECT_EQ(1, first.position_of[1]);
        const DEFENSIVE_ALIGNMENT second = best_defensive_alignment(swapped, 7);
        EXPECT_EQ(1, second.position_of[0]);
        EXPECT_EQ(0, second.position_of[1]);
        // The same scores over fewer places are another table.
        const DEFENSIVE_ALIGNMENT fewer = best_defensive_alignment(swapped, 1);
        EXPECT_TRUE(fewer.found);
        EXPECT_EQ(0, fewer.position_of[0]);
    }
}

}  // namespace
