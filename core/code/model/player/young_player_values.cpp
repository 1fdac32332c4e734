// The values that rank young players of a list.
#include "model/player/young_player_values.h"

#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "zirk/ptrarray.h"

namespace {

constexpr int32_t LOWEST_PROFESSIONAL_LEVEL = 6;
constexpr int32_t PROSPECT_AGE_LIMIT = 26;

}  // namespace

void compute_prospect_values(int32_t year, PTRARRAY& players, int32_t position_code) {
    // The index moves on only when an entry stays; after a removal the same index is read again,
    // because the next entry has taken that place.
    for (int32_t i = 0; i < players.get_count();) {
        PLAYER* p = players.get_as<PLAYER>(i);
        if (p == nullptr) {
            players.remove_at(i);
            continue;
        }
        const int32_t base = position_code >= POSITION_RELIEVER ? p->values.pitching_value_talent : p->values.talent_value;
        p->sort_key_b = p->get_main_level(year);
        int32_t bonus = 0;
        for (int32_t level = LOWEST_PROFESSIONAL_LEVEL; level >= 1; --level) {
            if (p->has_played_at_level(level, year))
                bonus += static_cast<int32_t>(p->compute_season_performance(year, level));
        }
        // Example: a talent value of 100 with a bonus of 10 gives 110; a pitcher gets 113.3, and
        // one below starter grade 3 gets 118.965, stored as 119.
        double value = base * (1.0 + bonus / 100.0);
        if (p->position == POSITION_PITCHER) {
            value *= 1.03;
            if (p->get_starter_grade(0, true) < 3) value *= 1.05;
        }
        p->sort_key_a = round_to_int(value);
        // The test comes after the keys are written, so a player who leaves the list has had his
        // sort keys overwritten too.
        if (p->age >= PROSPECT_AGE_LIMIT || p->mlb_service_years >= 1) {
            players.remove_at(i);
            continue;
        }
        ++i;
    }
    players.sort<PLAYER>(compare_players_by_sort_keys, 0);
}
