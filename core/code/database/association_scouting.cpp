// The scouting association's general report of a player.
#include "database/association_scouting.h"

#include "database/database.h"
#include "model/player/player.h"
#include "model/scouting/scouting_record_services.h"
#include "model/scouting/scouting_report.h"

namespace {

// Finds a player's report by scout id and player id, and either saves the one found to history or
// registers a blank one and evaluates it.
constexpr int32_t ASSOCIATION_SCOUT = -1;

}  // namespace

void scout_for_association(DATABASE& database, PLAYER& player) {
    if (SCOUTING_REPORT* report = database.find_scouting_report(ASSOCIATION_SCOUT, player.id)) {
        report->save_to_player_history(false, record_scouting_services());
        return;
    }
    auto* made = new SCOUTING_REPORT;
    made->player_id = player.id;
    made->scout_id = ASSOCIATION_SCOUT;
    database.add_scouting_report(made);
    // Looked up again so that the evaluation fills the report the database holds; when the add
    // left none to find, nothing is evaluated.
    if (SCOUTING_REPORT* report = database.find_scouting_report(ASSOCIATION_SCOUT, player.id))
        report->evaluate(player.id, ASSOCIATION_SCOUT, false, record_scouting_services());
}
