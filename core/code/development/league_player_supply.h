// The yearly supply of new players of a league: the first-year draft pool of generated prospects and the
// free agents of leagues that get no players from a draft (league_player_supply.cpp).
#pragma once

#include <cstdint>

class DATABASE;
class LEAGUE;
class PLAYER;

// The roster status and service time of a new player, all 0: no level, list or waiver state, no service
// years or days, no options used, no rule 5 protection.
void clear_roster_status(PLAYER& player);

// New players a team slot of the league gets each year: 2 without child
// leagues, else 5 for the league and each of its children; 6 for a child
// of a historical league before 2010 without ghost players.
int32_t yearly_free_agents_per_team(DATABASE& database, const LEAGUE& league);
// The same from the count of the league and its children and that rule.
int32_t free_agents_per_team_slot(int32_t leagues, bool old_historical_parent);
// What one of the year's new free agents is made as: his creation mode and whether he is of the low band.
struct YEARLY_FREE_AGENT_KIND {
    int32_t mode = 0;
    bool low_band = false;
};
// Drawn for a league: a percent draw of 50 or more gives a professional early in his career, of the low band;
// else an amateur. A feeder league's are all amateurs, of the low band on a second draw of 2 or 3 from 1..3
// (about half of them).
YEARLY_FREE_AGENT_KIND draw_yearly_free_agent_kind(bool feeder);
// The year's new free agents of these kinds (a feeder league's dealt to its teams in turn, then one more
// amateur for each team). Nothing for a deleted league.
void create_league_free_agents(DATABASE& database, LEAGUE& league);
// Prospects to generate so that the pool holds teams x rounds; 0 when it does.
int32_t draft_prospects_to_generate(int32_t teams, int32_t rounds_per_team, int32_t pool_size);
// The first-year draft pool: draft_generated_rounds prospects per team
// (with feeder leagues only what the feeders leave short, and nothing when
// the feeders' players are the whole pool); each scouted by the association.
void create_league_draft_pool(DATABASE& database, LEAGUE& league);
