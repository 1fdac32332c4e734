// LEAGUE: turning the year over at the preseason.
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/record_lookups.h"

namespace {

// The player belongs to the league's family: its league or one of its children, or no league as a
// free agent.
bool in_family(const PLAYER& player, int32_t league_id) {
    if (player.free_agent != 0 || player.league_id == league_id) return true;
    const LEAGUE* own = lookups().league(player.league_id);
    return own != nullptr && own->parent_league_id == league_id;
}

}  // namespace

void LEAGUE::reset_for_new_season() {
    const PTRARRAY* players = lookups().players();
    if (parent_league_id == 0 && players != nullptr) {
        for (int32_t i = 0; i < players->get_count(); ++i) {
            PLAYER* player = players->get_as<PLAYER>(i);
            if (player == nullptr || !in_family(*player, league_id)) continue;
            player->dl_days_this_year = 0;
            if (player->days_on_waivers_left == 0 && player->claimed_team_id == 0) player->is_on_waivers = 0;
            player->mlb_service_days_this_year = 0;
            player->secondary_service_days_this_year = 0;
        }
    }
    PTRARRAY teams{0, 0};
    get_teams(teams);
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        TEAM* team = teams.get_as<TEAM>(i);
        if (team == nullptr) continue;
        reset_season_stats(*team);
        team->clear_game_results();
    }
    for (BATTING_STATS& totals : season_batting_totals) totals = BATTING_STATS();
    season_pitching_totals = PITCHING_STATS();
    for (FIELDING_STATS& totals : season_fielding_totals) totals = FIELDING_STATS();
    league_totals_line_drives = 0;
    clear_playoff_series();
    reset_regular_season_games();
    clear_option_flags();
}

void LEAGUE::clear_option_flags() {
    const PTRARRAY* players = lookups().players();
    if (players == nullptr) return;
    for (int32_t i = 0; i < players->get_count(); ++i) {
        PLAYER* player = players->get_as<PLAYER>(i);
        if (player != nullptr && player->option_used_this_year != 0 && player->has_played_in_league(league_id, true))
            player->option_used_this_year = 0;
    }
}
