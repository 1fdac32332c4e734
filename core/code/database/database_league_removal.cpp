// Removing a league from the world with every link to it.
#include <vector>

#include "database/database.h"
#include "database/league_removal.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/player/player_upkeep.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"

// Cuts a league's links out of the world in a fixed order: games and events, players, coaches,
// teams, the league record, then the other leagues. Games, events and teams stay in their lists
// and are only flagged, while people lose their ids and become free agents. The ids of the
// league's teams are gathered first, because clearing parent and affiliate links depends on them.
// With remove set the league leaves the world's list; otherwise it stays there marked deleted and
// its players are released to the draft pool.
void delete_league(DATABASE& database, int32_t league_id, bool remove) {
    WORLD* world = database.world;
    // Id 0 is no league: free agents would be taken for its players.
    if (world == nullptr || league_id == 0) return;
    // A null result does not end the work: links that carry the id are still cleared, and only the
    // steps that need the record are skipped.
    LEAGUE* league = database.get_league(league_id);

    for (int32_t i = 0; i < world->scheduled_games.get_count(); ++i) {
        SCHEDULED_GAME* game = world->scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game != nullptr && game->league_id == league_id) game->deleted = 1;
    }
    for (int32_t i = 0; i < world->league_events.get_count(); ++i) {
        LEAGUE_EVENT* event = world->league_events.get_as<LEAGUE_EVENT>(i);
        if (event != nullptr && event->league_id == league_id) event->deleted = 1;
    }

    // A world under construction keeps no player of a league it drops. In the world played, every player
    // whose records are in memory loses the league's statistics lines, awards and streaks, and every league
    // leader entry (the leader lists are made again from the leagues that stay).
    const bool setup = &database == gs_setup_database;
    const bool played = &database == gs_game_database && league != nullptr;
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        PLAYER* player = database.players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        if (played && player->stats_loaded != 0) player->drop_league_statistics(league_id);
        if (player->league_id == league_id) {
            // Must run before the ids below are zeroed. A player on team 40 with organization 12
            // is taken off team 12's lists, since that club may belong to a league that stays.
            if (player->organization_id != 0 && player->organization_id != player->team_id) {
                if (TEAM* organization = database.get_team(player->organization_id))
                    organization->remove_player_id_from_all_lists(player->id);
            }
            player->league_id = 0;
            player->team_id = 0;
            player->organization_id = 0;
            player->free_agent = 1;
            player->void_contract_offers();
            if (setup) mark_deleted(*player);
        }
        // Stands outside the block above because a player who has since moved to another league
        // can still point back to this one.
        if (player->last_league_id == league_id) player->last_league_id = 0;
    }

    for (int32_t i = 0; i < database.coaches.get_count(); ++i) {
        COACH* coach = database.coaches.get_as<COACH>(i);
        if (coach == nullptr) continue;
        if (coach->league_id == league_id) {
            coach->league_id = 0;
            coach->team_id = 0;
            coach->organization_id = 0;
            coach->free_agent = 1;
        }
        if (coach->last_league_id == league_id) coach->last_league_id = 0;
    }

    std::vector<int32_t> dropped_teams;
    for (int32_t i = 0; i < database.teams.get_count(); ++i) {
        TEAM* team = database.teams.get_as<TEAM>(i);
        if (team == nullptr || team->league_id != league_id) continue;
        team->inactive = 1;
        dropped_teams.push_back(team->team_id);
    }
    const auto dropped = [&dropped_teams](int32_t team_id) {
        // Id 0 means no team, so an empty parent or affiliate link never counts as dropped.
        if (team_id == 0) return false;
        for (const int32_t id : dropped_teams) {
            if (id == team_id) return true;
        }
        return false;
    };
    // Needs a second pass, since a team can be stored ahead of the parent or affiliate that is
    // dropped.
    for (int32_t i = 0; i < database.teams.get_count(); ++i) {
        TEAM* team = database.teams.get_as<TEAM>(i);
        if (team == nullptr) continue;
        // If team 30 of a surviving league had dropped team 12 as parent, its parent becomes 0 and
        // its roster players get organization 30.
        if (team->league_id != league_id && dropped(team->parent_team_id)) {
            team->parent_team_id = 0;
            for (const int32_t player_id : team->roster) {
                if (PLAYER* player = player_id > 0 ? database.get_player(player_id) : nullptr)
                    player->organization_id = team->team_id;
            }
        }
        for (int32_t& affiliate : team->affiliates) {
            if (dropped(affiliate)) affiliate = 0;
        }
    }

    if (league != nullptr) {
        if (remove) {
            for (int32_t i = 0; i < world->leagues.get_count(); ++i) {
                if (world->leagues.get(i) == league) {
                    world->leagues.remove_at(i);
                    break;
                }
            }
            // A league found earlier must not be answered from the cache once it has left the
            // list.
            database.clear_league_cache();
        } else {
            league->deleted = 1;
            league->release_players_to_draft_pool(false);
        }
    }

    // Runs in both modes, even when no league record was found.
    for (int32_t i = 0; i < world->leagues.get_count(); ++i) {
        LEAGUE* other = world->leagues.get_as<LEAGUE>(i);
        if (other == nullptr) continue;
        if (other->parent_league_id == league_id) other->parent_league_id = 0;
        if (other->feeding_league_id == league_id) other->feeding_league_id = 0;
    }
}
