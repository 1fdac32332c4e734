// Scouting every player at once, with its progress.
#include "model/scouting/scouting_pass.h"

#include "model/player/player.h"
#include "model/scouting/scouting_report.h"
#include "model/scouting/scouting_tasks.h"
#include "model/team/team.h"
#include "zirk/ptrarray.h"
#include "mytools/ui_services.h"

namespace {

// Walks a player list once per scout and hands each player that is not deleted to scout_player.
// run_scouting_pass repeats scout_every_player for the association and then club by club, and each
// round begins and ends its own progress through the caller's callbacks.
constexpr int32_t PLAYERS_PER_PROGRESS_STEP = 50;

}  // namespace

SCOUTING_PROGRESS scouting_progress_dialog() {
    SCOUTING_PROGRESS progress;
    // The callbacks capture nothing and fetch the services on each call, so the returned object
    // may outlive this function.
    progress.begin = [](const char* message, int32_t steps) {
        ui_services().show_progress_dialog("Please wait...", message, steps, false);
    };
    progress.step = [] { ui_services().step_progress_dialog(); };
    progress.end = [] { ui_services().close_progress_dialog(); };
    return progress;
}

void scout_every_player(const PTRARRAY& players, int32_t scout_id, const std::string& message,
                        const SCOUTING_PROGRESS& progress) {
    const int32_t count = players.get_count();
    // Any callback may be left empty: calling an empty std::function would throw, so each is
    // tested first.
    if (progress.begin) progress.begin(message.c_str(), count / PLAYERS_PER_PROGRESS_STEP);
    for (int32_t i = 0; i < count; ++i) {
        // Counts list positions before the checks below, so null and deleted entries advance the
        // progress too.
        if (i % PLAYERS_PER_PROGRESS_STEP == 0 && progress.step) progress.step();
        const PLAYER* player = players.get_as<PLAYER>(i);
        if (scout_id != 0 && player != nullptr && player->deleted == 0) scout_player(false, scout_id, player->id, true);
    }
    if (progress.end) progress.end();
}

void run_scouting_pass(const PTRARRAY& players, const PTRARRAY& teams, const SCOUTING_PROGRESS& progress) {
    scout_every_player(players, SCOUTING_ASSOCIATION_ID, "ZSB Scouting Players", progress);
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        const TEAM* team = teams.get_as<TEAM>(i);
        if (team == nullptr || team->human_team == 0 || team->inactive != 0) continue;
        scout_every_player(players, team->get_scouting_director(), std::string(team->name.c_str()) + " is scouting players",
                           progress);
    }
}
