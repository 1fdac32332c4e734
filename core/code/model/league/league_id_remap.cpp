// A league merged from outside takes the new numbers of every record it names.
#include "model/league/division.h"
#include "model/league/draft.h"
#include "model/league/league.h"
#include "model/league/league_playoffs.h"
#include "model/league/league_records.h"
#include "model/league/sub_league.h"
#include "model/world/id_map.h"

namespace {

// Walks everything a league holds that names another record and replaces the old number with the
// one the map gives for that kind of record. remap_league_ids is the entry: it handles the
// league's own fields and passes sub-leagues, fixtures, drafts and past seasons to the helpers,
// some of which serve both the running season and the histories. Numbers are changed in place, so
// a second run over the same league would treat new numbers as old ones.
void remap_structure(PTRARRAY& sub_leagues, const ID_MAP& map) {
    for (int32_t s = 0; s < sub_leagues.get_count(); ++s) {
        SUB_LEAGUE* sub_league = sub_leagues.get_as<SUB_LEAGUE>(s);
        // The null test sits in the loop condition, so a missing sub-league ends the inner loop
        // before its divisions are touched.
        for (int32_t d = 0; sub_league != nullptr && d < sub_league->divisions.get_count(); ++d) {
            if (DIVISION* division = sub_league->get_division(d)) map.remap_all(ID_TEAM, division->teams);
        }
    }
}

void remap_fixtures(PTRARRAY& fixtures, const ID_MAP& map) {
    for (int32_t i = 0; i < fixtures.get_count(); ++i) {
        PLAYOFF_FIXTURE* fixture = fixtures.get_as<PLAYOFF_FIXTURE>(i);
        if (fixture == nullptr) continue;
        map.remap(ID_TEAM, fixture->team_id0);
        map.remap(ID_TEAM, fixture->team_id1);
        map.remap(ID_TEAM, fixture->winner);
    }
}

// The pick types differ but all have a team_id, so one template serves the three lists of a draft
// and the separate rule 5 order. The type must be named at the call, because the array does not
// carry it.
template <typename PICK>
void remap_picks(PTRARRAY& picks, const ID_MAP& map) {
    for (int32_t i = 0; i < picks.get_count(); ++i) {
        if (PICK* pick = picks.get_as<PICK>(i)) map.remap(ID_TEAM, pick->team_id);
    }
}

void remap_draft(DRAFT& draft, const ID_MAP& map) {
    map.remap(ID_LEAGUE, draft.league_id);
    remap_picks<DRAFT_PICK>(draft.pick_order, map);
    remap_picks<DRAFT_SUPPLEMENTAL_PICK>(draft.supplemental_picks, map);
    remap_picks<DRAFT_ADDED_PICK>(draft.added_picks, map);
    for (int32_t i = 0; i < draft.traded_picks.get_count(); ++i) {
        DRAFT_TRADED_PICK* pick = draft.traded_picks.get_as<DRAFT_TRADED_PICK>(i);
        if (pick == nullptr) continue;
        map.remap(ID_TEAM, pick->from_team_id);
        map.remap(ID_TEAM, pick->to_team_id);
    }
}

// A past season keeps its own sub-leagues, fixtures and playoff winner, so they need the same
// treatment as the league's current ones.
void remap_history(LEAGUE_HISTORY& season, const ID_MAP& map) {
    map.remap(ID_LEAGUE, season.league_id);
    for (int32_t s = 0; s < LEAGUE_HISTORY_SUB_LEAGUES; ++s) {
        map.remap(ID_PLAYER, season.best_hitter_id[s]);
        map.remap(ID_PLAYER, season.award10_winner_id[s]);
        map.remap(ID_PLAYER, season.best_pitcher_id[s]);
        map.remap(ID_PLAYER, season.best_rookie_id[s]);
        // The manager's number belongs to the coaches: sent through the players' map, it could
        // turn into an unrelated person's.
        map.remap(ID_COACH, season.best_manager_id[s]);
        map.remap_all(ID_PLAYER, season.best_fielder_id[s]);
        map.remap_all(ID_PLAYER, season.all_star[s]);
    }
    remap_structure(season.sub_leagues, map);
    remap_fixtures(season.playoff_fixtures, map);
    map.remap(ID_TEAM, season.playoffs.winner);
}

}  // namespace

void remap_league_ids(LEAGUE& league, const ID_MAP& map) {
    map.remap(ID_LEAGUE, league.parent_league_id);
    map.remap(ID_LEAGUE, league.feeding_league_id);
    map.remap(ID_NATION, league.nation_id);
    map.remap(ID_TEAM, league.allstar_team_id0);
    map.remap(ID_TEAM, league.allstar_team_id1);
    map.remap(ID_TEAM, league.league_playoffs.winner);
    remap_structure(league.sub_leagues, map);
    for (int32_t i = 0; i < league.histories.get_count(); ++i) {
        if (LEAGUE_HISTORY* season = league.histories.get_as<LEAGUE_HISTORY>(i)) remap_history(*season, map);
    }
    remap_fixtures(league.playoff_fixtures, map);
    // Each entry's team is its own: it goes through the teams' map, not the player's.
    for (int32_t i = 0; i < league.accomplishments.get_count(); ++i) {
        LEAGUE_ACCOMPLISHMENT* entry = league.accomplishments.get_as<LEAGUE_ACCOMPLISHMENT>(i);
        if (entry == nullptr) continue;
        map.remap(ID_PLAYER, entry->player_id);
        map.remap(ID_TEAM, entry->team_id);
    }
    remap_draft(league.draft, map);
    remap_draft(league.amateur_draft, map);
    // This draft does not go through remap_draft; its league and its pick order are handled here
    // directly.
    map.remap(ID_LEAGUE, league.rule5_draft.league_id);
    remap_picks<DRAFT_PICK>(league.rule5_draft.pick_order, map);
    for (RECORD_BOOK& book : league.single_game_records) remap_record_book_ids(book, map, ID_LEAGUE);
}
