// The stand-ins of the game's services: they work on the records as they are.
#include "simulation/game/game_services.h"

#include "model/league/league.h"
#include "model/league/league_playoffs.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/record_lookups.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"

PLAYER* GAME_SERVICES::find_player(int32_t player_id) { return lookups().player(player_id); }

void GAME_SERVICES::list_active_roster(TEAM& team, std::vector<PLAYER*>& players) {
    players.clear();
    for (int32_t id : team.active_roster) {
        if (id == 0) continue;
        PLAYER* player = find_player(id);
        if (player != nullptr && !player->deleted) players.push_back(player);
    }
}

void GAME_SERVICES::list_reserve_players(TEAM& team, std::vector<PLAYER*>& players) {
    players.clear();
    for (int32_t id : team.roster) {
        if (id == 0) continue;
        bool active = false;
        for (int32_t active_id : team.active_roster) active = active || active_id == id;
        if (active) continue;
        PLAYER* player = find_player(id);
        if (player != nullptr && !player->deleted) players.push_back(player);
    }
}

bool GAME_SERVICES::computer_handles_roster(const TEAM& team) { return team.human_team == 0; }

bool GAME_SERVICES::repair_roster(TEAM&, LEAGUE&, int32_t) { return false; }

void GAME_SERVICES::arrange_game_roster(TEAM&) {}

int32_t GAME_SERVICES::get_player_payroll(TEAM&) { return 0; }

int32_t GAME_SERVICES::get_staff_payroll(TEAM&) { return 0; }

GAME_FATIGUE GAME_SERVICES::get_fatigue_state(PLAYER&, bool) { return GAME_FATIGUE(); }

bool GAME_SERVICES::is_available(PLAYER& player, bool check_fatigue) {
    if (player.injury_is_injured && !player.injury_dtd_injury) return false;
    if (player.dtd_injury_effect > PLAYER_DTD_AVAILABLE_LIMIT) return false;
    if (player.suspended) return false;
    return !check_fatigue || !get_fatigue_state(player, false).tired;
}

int32_t GAME_SERVICES::get_morale(PLAYER& player) { return player.morale; }

void GAME_SERVICES::apply_morale_event(PLAYER&, int32_t) {}

int32_t GAME_SERVICES::compute_relief_stuff(PLAYER& player) {
    return player.ratings.true_ratings.pitching_ratings_overall.stuff;
}

int32_t GAME_SERVICES::get_starter_grade(PLAYER& player, const LEAGUE* league) {
    return player.get_starter_grade(league != nullptr ? league->league_id : 0, false);
}

void GAME_SERVICES::add_hit_draw(int32_t, double, double, bool) {}

void GAME_SERVICES::add_pitch_out() {}

void GAME_SERVICES::enter_game_as_batter(PLAYER&, const SCHEDULED_GAME&, LEAGUE&, bool) {}
void GAME_SERVICES::enter_game_as_pitcher(PLAYER&, const SCHEDULED_GAME&, LEAGUE&, bool) {}
void GAME_SERVICES::record_fielding_game(PLAYER&, const SCHEDULED_GAME&, LEAGUE&, int32_t, bool) {}
void GAME_SERVICES::add_batting_to_lines(PLAYER&, const BASIC_BATTING_STATS&, const SCHEDULED_GAME&,
                                         const PLAYER*) {}
void GAME_SERVICES::add_pitching_to_lines(PLAYER&, const BASIC_PITCHING_STATS&, const SCHEDULED_GAME&, bool) {
}
void GAME_SERVICES::add_fielding_to_lines(PLAYER&, const BASIC_FIELDING_STATS&, const SCHEDULED_GAME&) {}
void GAME_SERVICES::add_batter_vs_pitcher(PLAYER&, int32_t, int32_t, bool) {}
void GAME_SERVICES::leave_game(PLAYER&) {}

void GAME_SERVICES::add_manager_result(TEAM& team, LEAGUE& league, bool won) {
    if (!team.human_team || team.human_id <= 0) return;
    HUMAN_MANAGER* manager = lookups().human_manager(team.human_id);
    if (manager == nullptr) return;
    TEAM_HISTORY* history = manager->get_team_history(team.team_id, league.season_year, true);
    if (history == nullptr) return;
    ++history->g;
    if (won) {
        ++history->w;
    } else {
        ++history->l;
    }
    history->pct = history->g > 0 ? static_cast<double>(history->w) / history->g : 0.0;
}

double GAME_SERVICES::get_race_threshold(LEAGUE&, int32_t) { return 1.0; }

PLAYOFF_FIXTURE* GAME_SERVICES::find_playoff_series(LEAGUE& league, int32_t team_a, int32_t team_b) {
    for (int32_t i = 0; i < league.playoff_fixtures.get_count(); ++i) {
        auto* series = league.playoff_fixtures.get_as<PLAYOFF_FIXTURE>(i);
        if (series == nullptr) continue;
        if ((series->team_id0 == team_a && series->team_id1 == team_b) ||
            (series->team_id0 == team_b && series->team_id1 == team_a)) {
            return series;
        }
    }
    return nullptr;
}

void GAME_SERVICES::cancel_series_games(LEAGUE& league, int32_t team_a, int32_t team_b) {
    WORLD* world = lookups().world();
    if (world == nullptr) return;
    for (int32_t i = 0; i < world->scheduled_games.get_count(); ++i) {
        auto* game = world->scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game == nullptr || game->deleted || game->played || game->league_id != league.league_id) continue;
        if (game->game_type != GT_PLAYOFF) continue;
        if ((game->home_team == team_a && game->away_team == team_b) ||
            (game->home_team == team_b && game->away_team == team_a)) {
            game->deleted = 1;
        }
    }
}

void GAME_SERVICES::crown_champion(LEAGUE&, const SCHEDULED_GAME&, int32_t) {}

PLAYER* GAME_SERVICES::create_player_for_position(TEAM&, LEAGUE&, int32_t) { return nullptr; }

GAME_SERVICES& default_game_services() {
    static GAME_SERVICES services;
    return services;
}
