// The consistency check: the repair pass over sub-league indexes, rosters, All-Star teams and the teams'
// league ids.
#include <unordered_map>
#include <vector>

#include "database/database.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"

namespace {

// Clears the id from the four player-id lists of the team: the active roster
// and the disabled list always, the roster and the 40-man roster when asked.
// (The team's own removal also clears its depth charts, lineups and pitching
// staff; it takes this one's place once the team operations are built.)
void remove_id_from_team_lists(TEAM& team, int32_t player_id, bool from_roster, bool from_secondary) {
    for (int32_t k = 0; k < TEAM_ROSTER_SLOTS; ++k) {
        if (team.active_roster[k] == player_id) team.active_roster[k] = 0;
        if (team.disabled_list[k] == player_id) team.disabled_list[k] = 0;
        if (from_roster && team.roster[k] == player_id) team.roster[k] = 0;
        if (from_secondary && team.secondary_roster[k] == player_id) team.secondary_roster[k] = 0;
    }
}

// A team whose rosters the two-team check compares.
bool takes_part_in_roster_check(const TEAM* team) {
    return team != nullptr && team->allstar_team == 0 && team->inactive == 0;
}

bool holds_on_roster_or_active(const TEAM& team, int32_t player_id) {
    for (int32_t k = 0; k < TEAM_ROSTER_SLOTS; ++k)
        if (team.roster[k] == player_id || team.active_roster[k] == player_id) return true;
    return false;
}

}  // namespace

// Players on two teams. Each pair (P with the player on its roster, S with him
// on its roster or active roster) decides who keeps him: P when P is a human
// team and S is not, else S. Only the teams that hold a player can meet over
// him, so the pairs are formed per player from a map of player id to the
// teams that hold him, in teams order: one pass over the rosters instead of
// comparing every slot of every team with every slot of every other team.
void DATABASE::resolve_players_on_two_teams() {
    DATABASE& db = *this;
    std::unordered_map<int32_t, std::vector<TEAM*>> holders;
    std::vector<int32_t> ids_in_order;
    for (int32_t t = 0; t < db.teams.get_count(); ++t) {
        TEAM* team = db.teams.get_as<TEAM>(t);
        if (!takes_part_in_roster_check(team)) continue;
        for (int32_t k = 0; k < TEAM_ROSTER_SLOTS; ++k) {
            for (int32_t player_id : {team->roster[k], team->active_roster[k]}) {
                if (player_id <= 0) continue;
                std::vector<TEAM*>& teams = holders[player_id];
                if (teams.empty()) ids_in_order.push_back(player_id);
                if (teams.empty() || teams.back() != team) teams.push_back(team);
            }
        }
    }

    for (int32_t player_id : ids_in_order) {
        const std::vector<TEAM*>& teams = holders[player_id];
        if (teams.size() < 2) continue;
        for (TEAM* p : teams) {
            for (int32_t j = 0; j < TEAM_ROSTER_SLOTS; ++j) {
                for (TEAM* s : teams) {
                    if (s == p || p->roster[j] != player_id) continue;
                    if (!holds_on_roster_or_active(*s, player_id)) continue;
                    PLAYER* player = db.players.get_as<PLAYER>(player_id - 1);
                    if (player == nullptr) {
                        p->roster[j] = 0;
                        continue;
                    }
                    if (player->retired != 0 && player->stats_loaded == 0) db.load_retired_player(player);
                    TEAM* keeper = s->human_team == 0 && p->human_team != 0 ? p : s;
                    TEAM* loser = keeper == p ? s : p;
                    remove_id_from_team_lists(*loser, player_id, true, true);
                    player->join_team(keeper->team_id, keeper->league_id, keeper->parent_team_id);
                }
            }
        }
    }
}

// Dead and duplicate roster entries of one team.
static void repair_roster(DATABASE& db, TEAM& team) {
    for (int32_t k = 0; k < TEAM_ROSTER_SLOTS; ++k) {
        const int32_t player_id = team.roster[k];
        if (player_id <= 0) continue;
        for (int32_t j = 0; j < TEAM_ROSTER_SLOTS; ++j)
            if (j != k && team.roster[j] == player_id) team.roster[j] = 0;
        PLAYER* player =
            player_id <= db.players.get_count() ? db.players.get_as<PLAYER>(player_id - 1) : nullptr;
        if (player == nullptr) {
            remove_id_from_team_lists(team, player_id, true, true);
            continue;
        }
        if (player->retired != 0 && player->stats_loaded == 0) db.load_retired_player(player);
        if (player->deleted != 0 || player->team_id == 0) {
            remove_id_from_team_lists(team, player_id, true, true);
            player->make_free_agent();
        }
    }
}

void DATABASE::check_consistency() {
    for (int32_t t = 0; t < teams.get_count(); ++t) {
        TEAM* team = teams.get_as<TEAM>(t);
        if (team == nullptr) continue;
        const LEAGUE* league = get_league(team->league_id);
        if (league != nullptr && league->sub_leagues.get_count() == 1 && team->sub_league_id > 0)
            team->sub_league_id = 0;
    }

    resolve_players_on_two_teams();

    for (int32_t t = 0; t < teams.get_count(); ++t) {
        TEAM* team = teams.get_as<TEAM>(t);
        if (team != nullptr && team->allstar_team == 0) repair_roster(*this, *team);
    }

    if (world != nullptr) {
        for (int32_t l = 0; l < world->leagues.get_count(); ++l) {
            LEAGUE* league = world->leagues.get_as<LEAGUE>(l);
            if (league == nullptr || league->deleted != 0) continue;
            // A league without both All-Star teams has them created here
            // (when it plays an All-Star game) once the league operations
            // provide that.
            for (int32_t j = 0; j < league->sub_leagues.get_count(); ++j) {
                const SUB_LEAGUE* sub_league = league->sub_leagues.get_as<SUB_LEAGUE>(j);
                if (sub_league == nullptr) continue;
                for (int32_t d = 0; d < sub_league->divisions.get_count(); ++d) {
                    const DIVISION* division = sub_league->get_division(d);
                    if (division == nullptr) continue;
                    for (int32_t i = 0; i < division->get_team_count(); ++i) {
                        TEAM* team = get_team(division->get_team_id(i));
                        if (team == nullptr) continue;
                        team->league_id = league->league_id;
                        team->sub_league_id = j;
                    }
                }
            }
        }
    }
    // The nations' player pools are cleared of every player that is not
    // hidden (each entry replaced by a new player of that nation) and refilled
    // when they run low, once the nations keep such pools.
}
