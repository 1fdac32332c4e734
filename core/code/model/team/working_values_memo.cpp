// The working values of one pass, kept while what they are made of stands.
#include "model/team/working_values_memo.h"

#include "model/staff/coach.h"
#include "model/world/record_lookups.h"

namespace {

// The parts of a player's values that a new computation carries over from the old.
PLAYER_VALUES kept_parts(const PLAYER_VALUES& values) {
    PLAYER_VALUES kept;
    kept.stats_value = values.stats_value;
    kept.stats_value_pitching = values.stats_value_pitching;
    kept.stats_mod = values.stats_mod;
    kept.season_performance = values.season_performance;
    return kept;
}

bool same_profile(const PLAYER_PROFILE& a, const PLAYER_PROFILE& b) {
    return a.bats == b.bats && a.throws == b.throws && a.position == b.position && a.role == b.role &&
           a.height == b.height && a.birth_year == b.birth_year && a.personal_number_a == b.personal_number_a &&
           a.personal_number_b == b.personal_number_b && a.personal_number_c == b.personal_number_c;
}

}  // namespace

void WORKING_VALUES_MEMO::fill_key(ENTRY& entry, int32_t coach_id, const PLAYER& player) {
    entry.player = &player;
    entry.coach_id = coach_id;
    entry.ratings = player.ratings;
    entry.profile = player.get_rating_profile();
    entry.age = player.age;
    entry.kept_in = kept_parts(player.working_values);
    entry.own = kept_parts(player.values);
    entry.stats_value_done = player.stats_value_done;
    entry.stats_value_pitching_done = player.stats_value_pitching_done;
}

bool WORKING_VALUES_MEMO::same_key(const ENTRY& a, const ENTRY& b) {
    return a.player == b.player && a.coach_id == b.coach_id && a.age == b.age && a.kept_in == b.kept_in &&
           a.own == b.own && a.stats_value_done == b.stats_value_done &&
           a.stats_value_pitching_done == b.stats_value_pitching_done && same_profile(a.profile, b.profile) &&
           a.ratings == b.ratings;
}

void WORKING_VALUES_MEMO::compute(int32_t coach_id, PLAYER& player) {
    ENTRY now;
    fill_key(now, coach_id, player);
    ENTRY* kept = nullptr;
    for (ENTRY& entry : entries_) {
        if (entry.player == &player) {
            kept = &entry;
            break;
        }
    }
    if (kept != nullptr && same_key(*kept, now)) {
        player.working_values = kept->made;
        return;
    }
    const COACH* coach = coach_id != 0 ? lookups().coach(coach_id) : nullptr;
    player.compute_values(coach, &player.working_values, false, false);
    // A computation that first settles the player's statistical values reads them part-way through their
    // settling (a pitcher's two): only one that found them settled is what the next would give again.
    if (now.stats_value_done == 0 || (player.position == POSITION_PITCHER && now.stats_value_pitching_done == 0))
        return;
    now.made = player.working_values;
    if (kept != nullptr) {
        *kept = now;
    } else {
        entries_.push_back(now);
    }
}
