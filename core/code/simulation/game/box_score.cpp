// The box-score decision of a finished game: which games leave a page, and the page's file name.
#include <cstdio>

#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "simulation/game/game.h"
#include "simulation/game/game_presentation.h"

namespace {

enum BOX_SCORE_SETTING : int32_t {
    BOX_SCORES_ALL_LEAGUES = 0,
    BOX_SCORES_HUMAN_LEAGUES = 1,
    BOX_SCORES_HUMAN_ORGANIZATIONS = 2,
    BOX_SCORES_HUMAN_TEAMS = 3,
    BOX_SCORES_MAJOR_LEAGUES = 4,
};

}  // namespace

bool GAME::box_score_wanted() const {
    if (!options.unattended) return true;  // played or watched on the game screen
    if (scheduled_game != nullptr && scheduled_game->game_type == GT_ALLSTAR) return true;
    const bool human_side = (sides[0].team != nullptr && sides[0].team->human_team != 0) ||
                            (sides[1].team != nullptr && sides[1].team->human_team != 0);
    switch (setup.box_score_setting) {
        case BOX_SCORES_ALL_LEAGUES:
            return true;
        case BOX_SCORES_HUMAN_LEAGUES:
            return setup.league_needs_human != 0;
        case BOX_SCORES_HUMAN_ORGANIZATIONS:
            return human_side || setup.parent_human[0] != 0 || setup.parent_human[1] != 0;
        case BOX_SCORES_HUMAN_TEAMS:
            return human_side;
        case BOX_SCORES_MAJOR_LEAGUES:
            return league != nullptr && league->parent_league_id == 0 && league->feeding_league_id == 0;
        default:
            return false;
    }
}

void GAME::write_box_score_page() {
    // A game outside the schedule has no id to name its page by.
    if (scheduled_game == nullptr) return;
    char file_name[48];
    std::snprintf(file_name, sizeof file_name, "game_box_%ld.html", static_cast<long>(scheduled_game->game_id));
    if (box_score_wanted()) presentation->make_box_score_page(*this, file_name);
    else presentation->leave_no_box_score_page(*this, file_name);
}
