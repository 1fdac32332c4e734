// The consistency check: the repair pass over sub-league indexes, rosters, All-Star teams, the teams'
// league ids and the nations' player pools.
#include <unordered_map>
#include <vector>

#include "database/database.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/world.h"

namespace {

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
                    loser->remove_player_from_lists(player, true, true);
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
            team.remove_player_id_from_all_lists(player_id);
            continue;
        }
        if (player->retired != 0 && player->stats_loaded == 0) db.load_retired_player(player);
        if (player->deleted != 0 || player->team_id == 0) {
            team.remove_player_from_lists(player, true, true);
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

    if (world == nullptr) return;
    // The league operations that make All-Star teams and players act on the program's current world: a
    // database that is not the current one has its rosters and league ids repaired only.
    const bool current = gs_game_database == this;
    for (int32_t l = 0; l < world->leagues.get_count(); ++l) {
        LEAGUE* league = world->leagues.get_as<LEAGUE>(l);
        if (league == nullptr || league->deleted != 0) continue;
        // A league without both All-Star teams makes them (when it plays an All-Star game).
        if (current && (get_team(league->allstar_team_id0) == nullptr || get_team(league->allstar_team_id1) == nullptr))
            league->create_allstar_teams();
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
    if (!current) return;

    // The nations' pools hold hidden players only: every entry of a player who is not hidden makes way for a
    // new player of that nation, in the players' order and, for each, the nations' order.
    std::unordered_map<int32_t, int32_t> pooled;  // player id: pool entries holding it
    int64_t pool_entries = 0;
    for (int32_t n = 0; n < world->nations.get_count(); ++n) {
        const NATION* nation = world->nations.get_as<NATION>(n);
        if (nation == nullptr) continue;
        for (const int32_t id : nation->player_ids) ++pooled[id];
        pool_entries += static_cast<int64_t>(nation->player_ids.size());
    }
    if (!pooled.empty()) {
        const int32_t count = players.get_count();  // players made here are hidden
        for (int32_t i = 0; i < count; ++i) {
            const PLAYER* player = players.get_as<PLAYER>(i);
            if (player == nullptr || player->hidden != 0 || pooled.count(player->id) == 0) continue;
            for (int32_t n = 0; n < world->nations.get_count(); ++n) {
                NATION* nation = world->nations.get_as<NATION>(n);
                if (nation == nullptr) continue;
                const size_t before = nation->player_ids.size();
                if (!nation->remove_player_id(player->id)) continue;
                const size_t removed = before - nation->player_ids.size();
                for (size_t k = 0; k < removed; ++k) nation->add_generated_player(*this);
            }
        }
        pool_entries = 0;
        for (int32_t n = 0; n < world->nations.get_count(); ++n) {
            if (const NATION* nation = world->nations.get_as<NATION>(n))
                pool_entries += static_cast<int64_t>(nation->player_ids.size());
        }
    }
    // Pools run dry are filled again.
    if (pool_entries < 10 && world->hidden_players_enabled != 0) player_services().populate_nations();
}
