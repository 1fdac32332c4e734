// Small upkeep of the person and player records (see player_upkeep.h).
#include "model/player/player_upkeep.h"

#include "model/league/league_season_services.h"
#include "model/player/awards.h"
#include "model/player/player.h"

namespace {
// Only ever goes up, so two readings that differ tell that somebody was marked in between.
uint64_t deletions = 0;
}

// The record is marked, not freed, and pointers to it stay valid. Marking the same person twice
// counts twice.
void mark_deleted(PERSON& person) {
    person.deleted = 1;
    person.delete_face();
    ++deletions;
}

uint64_t person_deletions() { return deletions; }

void induct_into_hall_of_fame(PLAYER& player, int32_t year) {
    // His fields are set before the card is requested, so the service is handed a player who
    // already counts as inducted.
    player.hall_of_fame = 1;
    player.inducted = static_cast<int16_t>(year);
    player.team_changed = 1;
    league_season_services().create_bb_card(year, player, "Inducted to Hall of Fame", "hof");
}

int32_t count_awards(const PLAYER& player, int32_t league_id, int32_t award_id) {
    int32_t count = 0;
    for (int32_t i = 0; i < player.lists().awards.get_count(); ++i) {
        const auto* award = player.lists().awards.get_as<PLAYER_AWARD>(i);
        // Empty slots are passed over, and an award won in several seasons counts once for each.
        if (award != nullptr && award->league_id == league_id && award->award_id == award_id) ++count;
    }
    return count;
}

void reset_morale(PLAYER& player, int16_t morale, uint8_t clear_all) {
    // Maps a 0..100 scale onto -500..500: 50 becomes 0 and 80 becomes 300.
    player.morale = static_cast<int16_t>(morale * 10 - 500);
    player.morale_player_performance = 0;
    player.morale_team_performance = 0;
    player.morale_team_transactions = 0;
    // The role part alone depends on clear_all; the other three are zeroed either way.
    if (clear_all != 0) player.morale_player_role = 0;
}

PLAYER& clear_waiver_claim(PLAYER& player) {
    player.is_on_waivers = 0;
    player.waiver_recall = 0;
    player.waiver_claim_flag = 0;
    player.irrevocable_waivers = 0;
    player.claimed_team_id = 0;
    return player;
}
