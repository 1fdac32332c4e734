// The commissioner's fictional players: generated, added and scouted by the association.
#include "creation/created_players.h"

#include <memory>

#include "database/database.h"
#include "development/player_generator.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/scouting/scouting_record_services.h"
#include "model/scouting/scouting_report.h"
#include "mytools/enum_position_texts.h"

void give_association_report(PLAYER& player) {
    SCOUTING_REPORT* report = player_services().find_scouting_report(SCOUTING_ASSOCIATION_ID, player.id);
    if (report != nullptr) {
        // An existing report is only saved to the history; it is not evaluated again on this path.
        report->save_to_player_history(false, record_scouting_services());
        return;
    }
    auto fresh = std::make_unique<SCOUTING_REPORT>();
    fresh->player_id = player.id;
    fresh->scout_id = SCOUTING_ASSOCIATION_ID;
    // The move empties fresh, so the report is reached from here on through the returned pointer,
    // which may be null.
    report = player_services().add_scouting_report(std::move(fresh));
    if (report != nullptr) report->evaluate(player.id, SCOUTING_ASSOCIATION_ID, false, record_scouting_services());
}

std::string create_fictional_players(DATABASE& database, const CREATED_PLAYERS_REQUEST& request) {
    if (request.count > MOST_CREATED_PLAYERS) return "";
    LEAGUE* league = database.get_league(request.league_id);
    if (league == nullptr) return "";
    std::string names;
    for (int32_t i = 1; i <= request.count; ++i) {
        std::unique_ptr<PLAYER> made = create_random_player(request.position, database, request.type, league,
                                                            nullptr, false, false, false);
        // A failed generation ends the loop. The players made before it stay in the database, and
        // the notice names them as usual.
        if (!made) break;
        PLAYER* player = made.release();
        player->draft_eligible = request.draft_eligible ? 1 : 0;
        // Only the notice text depends on i. With a count of 12, nine names are written, the tenth
        // player adds "..." and the last two add nothing, yet all twelve join the database.
        if (i < 10) {
            if (i > 1) names += ", ";
            names +=
                get_position_string(player->position == 1 ? player->role : player->position, false, false)
                    .c_str();
            names += " ";
            names += player->get_full_name(false).c_str();
        } else if (i == 10) {
            names += "...";
        }
        // Added before the report is made, because the report is looked up and filed under the
        // player's id. The unique_ptr has already released him, so the raw pointer is handed over
        // here.
        database.add_player(player);
        give_association_report(*player);
    }
    return "Created: " + names + ".";
}
