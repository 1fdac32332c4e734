// TEAM: construction, destruction, the owned lists and the team's defensive efficiency.
#include "model/team/team.h"

#include <utility>

#include "model/scouting/scouting_report.h"
#include "model/team/team_history.h"
#include "model/world/record_lookups.h"

TEAM::TEAM(ZIRK_STRING name_text, ZIRK_STRING abbr_text, ZIRK_STRING nickname_text)
    : name(std::move(name_text)), abbr(std::move(abbr_text)), nickname(std::move(nickname_text)) {
    logo_file.assign("");
    historical_id.assign("");
    historical_franchise_id.assign("");
}

TEAM::~TEAM() {
    clear_histories();
    clear_game_results();
    clear_scouting_reports();
    clear_draft_lists();
    record_book.clear();
    clear_unsigned_draft_picks();
    // The texts, the remaining lists, the statistics and the logo go with the
    // members; player_list does not own its players.
}

void TEAM::clear_histories() { ptrarray_delete_all<TEAM_HISTORY>(histories); }

void TEAM::clear_game_results() { ptrarray_delete_all<GAME_RESULT>(game_results); }

void TEAM::clear_scouting_reports() { ptrarray_delete_all<SCOUTING_REPORT>(scouting_reports); }

void TEAM::clear_draft_lists() { ptrarray_delete_all<DRAFT_LIST>(draft_lists); }

void TEAM::clear_unsigned_draft_picks() { unsigned_draft_picks.clear(); }

void TEAM::clear_scouting_list() {
    clear_scouting_reports();
    if (parent_team_id <= 0) return;
    TEAM* parent = lookups().team(parent_team_id);
    if (parent != nullptr && parent != this && parent->human_team == 0) parent->clear_scouting_reports();
}

double TEAM::get_defensive_efficiency() const {
    // Batters who reached on a ball in play, over the balls in play.
    const int64_t reached = static_cast<int64_t>(fielding_stats.roe) + pitching_stats.ha - pitching_stats.hra;
    const int64_t in_play = static_cast<int64_t>(pitching_stats.bf) - pitching_stats.hp - pitching_stats.bb -
                            pitching_stats.k - pitching_stats.hra;
    if (in_play < 1) return 0.0;
    return 1.0 - static_cast<double>(reached) / static_cast<double>(in_play);
}
