// The defensive alignment: a branch-and-bound walk of the arrangements, and the answers of the tables asked lately.
#include "model/team/defensive_alignment.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using SCORES = int32_t[ALIGNMENT_MAX_PLACES][ALIGNMENT_MAX_PLACES];

// Every place gets a position, each once, place 0's varying slowest and each place's counting up; only a
// strictly larger sum replaces the best. A branch is cut only when even its best completion cannot beat
// the best found, so the winner is the one the full enumeration finds.
struct ALIGNMENT_SEARCH {
    int32_t places = 0;
    const SCORES* score = nullptr;
    int32_t best_remaining[ALIGNMENT_MAX_PLACES + 1] = {};  // best possible sum of places i.. (ignoring clashes)
    int32_t chosen[ALIGNMENT_MAX_PLACES] = {};
    DEFENSIVE_ALIGNMENT best;
    int32_t best_sum = 0;
    bool used[ALIGNMENT_MAX_PLACES] = {};

    void run() {
        const SCORES& s = *score;
        for (int32_t i = places - 1; i >= 0; --i) {
            int32_t top = 0;
            for (int32_t q = 0; q < places; ++q) top = std::max(top, s[i][q]);
            best_remaining[i] = best_remaining[i + 1] + top;
        }
        // Every place keeping its own position is one arrangement: the winner's sum is at least its sum,
        // so the search may start just below it. A branch cut by that bar sums no more than it, which the
        // winner (larger than every arrangement before it) passes.
        int32_t kept_sum = 0;
        bool kept_allowed = true;
        for (int32_t i = 0; i < places && kept_allowed; ++i) {
            kept_allowed = s[i][i] >= 0;
            kept_sum += s[i][i];
        }
        if (kept_allowed && kept_sum > 1) best_sum = kept_sum - 1;
        search(0, 0);
    }
    void search(int32_t place, int32_t sum) {
        if (place == places) {
            if (sum > best_sum) {
                best_sum = sum;
                best.found = true;
                std::copy(chosen, chosen + places, best.position_of);
            }
            return;
        }
        if (sum + best_remaining[place] <= best_sum) return;
        const SCORES& s = *score;
        for (int32_t q = 0; q < places; ++q) {
            if (used[q] || s[place][q] < 0) continue;
            used[q] = true;
            chosen[place] = q;
            search(place + 1, sum + s[place][q]);
            used[q] = false;
        }
    }
};

// The answers to the tables asked lately, each with its table's hash, one entry a place, the place by the
// hash; a new table takes its place's entry. A club's four depth charts often put the same starters in the
// same places, and its charts of one day mostly hold the tables of the day before.
struct KEPT_ALIGNMENT {
    uint64_t hash = 0;
    int32_t places = 0;  // 0: an empty slot
    SCORES score = {};
    DEFENSIVE_ALIGNMENT answer;
};
constexpr size_t KEPT_ALIGNMENTS = 4096;

uint64_t hash_of(const SCORES& score, int32_t places) {
    uint64_t h = 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(places);
    for (int32_t i = 0; i < places; ++i)
        for (int32_t q = 0; q < places; ++q) {
            h ^= static_cast<uint32_t>(score[i][q]);
            h *= 0x100000001B3ull;
            h ^= h >> 29;
        }
    return h;
}

bool same_table(const KEPT_ALIGNMENT& kept, uint64_t hash, const SCORES& score, int32_t places) {
    if (kept.places != places || kept.hash != hash) return false;
    for (int32_t i = 0; i < places; ++i)
        if (std::memcmp(kept.score[i], score[i], sizeof(int32_t) * static_cast<size_t>(places)) != 0) return false;
    return true;
}

}  // namespace

DEFENSIVE_ALIGNMENT best_defensive_alignment(const int32_t (&score)[ALIGNMENT_MAX_PLACES][ALIGNMENT_MAX_PLACES],
                                             int32_t places) {
    places = std::clamp(places, 0, ALIGNMENT_MAX_PLACES);
    ALIGNMENT_SEARCH search;
    search.places = places;
    search.score = &score;
    if (places == 0) return search.best;
    // The answers are the program's, one depth-chart builder at a time.
    static std::vector<KEPT_ALIGNMENT> kept(KEPT_ALIGNMENTS);
    const uint64_t hash = hash_of(score, places);
    KEPT_ALIGNMENT& slot = kept[(hash >> 40) % KEPT_ALIGNMENTS];
    if (same_table(slot, hash, score, places)) return slot.answer;
    search.run();
    slot.hash = hash;
    slot.places = places;
    for (int32_t i = 0; i < places; ++i) std::copy(score[i], score[i] + places, slot.score[i]);
    slot.answer = search.best;
    return search.best;
}
