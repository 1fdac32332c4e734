// LEAGUE: how players are seen from outside the clubs. The scouting association's reports on the
// league's players at the start of the off-season, and the list of the best young players of a top league's
// organisations with its article (on Opening Day, after the inaugural draft and from the game set-up).
#include <memory>
#include <string>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/player/young_player_values.h"
#include "model/scouting/scouting_record_services.h"
#include "model/scouting/scouting_report.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "model/world/text_log_services.h"
#include "mytools/ui_services.h"
#include "zirk/ptrarray.h"

namespace {

constexpr int32_t PLAYERS_PER_PROGRESS_STEP = 50;
// Exclusive limit: players of 25 are the oldest on the list.
constexpr int32_t YOUNG_PLAYER_AGE_LIMIT = 26;
constexpr int32_t RANKS_WITH_HISTORY_LINE = 100;

}  // namespace

// Does nothing unless the world's scouting system is on. The loop covers the players of the whole
// world, so the progress dialog is sized by that count and not by the league's.
void LEAGUE::run_association_scouting() {
    const WORLD* world = lookups().world();
    if (world == nullptr || world->scouting_system_enabled == 0) return;
    const PTRARRAY* players = lookups().players();
    const int32_t count = players != nullptr ? players->get_count() : 0;
    const std::string title = std::string("ZSB Scouting ") + abbr.c_str();
    ui_services().show_progress_dialog(title.c_str(), "Please wait...", count / PLAYERS_PER_PROGRESS_STEP, false);
    for (int32_t i = 0; i < count; ++i) {
        PLAYER* player = players->get_as<PLAYER>(i);
        if (player != nullptr && player->league_id == league_id && player->hidden == 0) {
            SCOUTING_REPORT* report = player_services().find_scouting_report(SCOUTING_ASSOCIATION_ID, player->id);
            if (report != nullptr) {
                // A player with an association report has it saved to his history; evaluate is
                // called here only for a report that has just been made.
                report->save_to_player_history(false, record_scouting_services());
            } else {
                auto made = std::make_unique<SCOUTING_REPORT>();
                made->player_id = player->id;
                made->scout_id = SCOUTING_ASSOCIATION_ID;
                // The services take ownership of the new report. Only the pointer they return is
                // used from here on, and it may be null.
                report = player_services().add_scouting_report(std::move(made));
                if (report != nullptr)
                    report->evaluate(player->id, SCOUTING_ASSOCIATION_ID, false, record_scouting_services());
            }
        }
        // Stands outside the player test so that skipped players also move the progress bar.
        if (i % PLAYERS_PER_PROGRESS_STEP == 0) ui_services().step_progress_dialog();
    }
    ui_services().close_progress_dialog();
}

void LEAGUE::rank_top_prospects(PTRARRAY& ranked) {
    ranked.remove_all();
    const PTRARRAY* players = lookups().players();
    if (players == nullptr) return;
    for (int32_t i = 0; i < players->get_count(); ++i) {
        PLAYER* player = players->get_as<PLAYER>(i);
        if (player == nullptr || player->team_id == 0) continue;
        const LEAGUE* own = player->league_id == league_id ? this : lookups().league(player->league_id);
        // Accepts this league and the leagues directly below it, not those two levels down.
        if (own == nullptr || (own != this && own->parent_league_id != league_id)) continue;
        if (own->feeding_league_id != 0) continue;
        // The old rank is cleared before the age and service test, so a player who has outgrown
        // the list loses it too.
        player->prospect_rank = 0;
        if (player->age < YOUNG_PLAYER_AGE_LIMIT && player->mlb_service_years == 0) ranked.add(player);
    }
    // The ranks below are simply list positions, so the list must be in its final order once this
    // call returns.
    compute_prospect_values(season_year - 1, ranked, 0);
    const bool write_lines = !text_logs().logs_suspended();
    for (int32_t i = 0; i < ranked.get_count(); ++i) {
        PLAYER* player = ranked.get_as<PLAYER>(i);
        // Every listed player gets a rank, but only the first 100 get a history line, and none do
        // while logs are suspended.
        player->prospect_rank = static_cast<int16_t>(i + 1);
        if (i < RANKS_WITH_HISTORY_LINE && write_lines) {
            const std::string line = "Named the #" + std::to_string(i + 1) + " prospect in the " + abbr.c_str() +
                                     " by " + TOP_PROSPECTS_PUBLICATION + ".";
            player->add_history_line(line.c_str());
        }
    }
    player_services().send_top_prospects_news(ranked, *this);
}
