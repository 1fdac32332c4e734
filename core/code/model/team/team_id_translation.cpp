// A team merged from outside takes the new numbers of every record it names.
#include "model/scouting/scouting_report.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/id_map.h"

namespace {

// Changes the chart in place. The parameter is a reference to an array of fixed length, so a chart
// of another size does not compile and the loop needs no count.
void translate_depth_chart(DEPTH_CHART_ENTRY (&chart)[TEAM_DEPTH_CHART_POSITIONS], const ID_MAP& map) {
    for (DEPTH_CHART_ENTRY& position : chart) {
        map.remap(ID_PLAYER, position.starter_id);
        for (DEPTH_CHART_BACKUP& backup : position.backups) map.remap(ID_PLAYER, backup.player_id);
    }
}

void translate_lineup(LINEUP_SLOT (&lineup)[TEAM_LINEUP_SLOTS], const ID_MAP& map) {
    for (LINEUP_SLOT& slot : lineup) map.remap(ID_PLAYER, slot.player_id);
}

}  // namespace

// Works in place on one season, and translate_team_template_ids runs it over the whole history.
// division_id keeps its value because it is an index within the sub-league, not a record number.
void remap_team_history_ids(TEAM_HISTORY& season, const ID_MAP& map) {
    map.remap(ID_TEAM, season.team_id);
    map.remap(ID_LEAGUE, season.league_id);
    map.remap(ID_PLAYER, season.best_hitter_id);
    map.remap(ID_PLAYER, season.best_pitcher_id);
    map.remap(ID_PLAYER, season.best_rookie_id);
    // A human manager keeps his own number: managers are not merged.
    if (season.human_manager == 0) map.remap(ID_COACH, season.manager_id);
    // Walks all ten entries, so an entry no series has filled passes its default opponent_id of 0
    // to remap as well.
    for (TEAM_HISTORY_SERIES& series : season.playoff_series) map.remap(ID_TEAM, series.opponent_id);
    map.remap_all(ID_PLAYER, season.final_roster);
}

// Run this once per team: a second pass would look up the new numbers as if they were still the
// old ones. The team's own team_id is left as it is here.
void translate_team_template_ids(TEAM& team, const ID_MAP& map) {
    map.remap(ID_NATION, team.nation_id);
    map.remap(ID_LEAGUE, team.league_id);
    map.remap(ID_PARK, team.park_id);
    // Cleared rather than mapped: human managers are not merged, so an old number kept here could
    // match a different manager in this world.
    team.human_id = 0;
    team.human_team = 0;
    map.remap(ID_TEAM, team.parent_team_id);
    map.remap_all(ID_TEAM, team.affiliates);
    for (int32_t i = 0; i < team.histories().get_count(); ++i) {
        if (TEAM_HISTORY* season = team.histories().get_as<TEAM_HISTORY>(i))
            remap_team_history_ids(*season, map);
    }
    for (int32_t i = 0; i < team.game_results.get_count(); ++i) {
        if (GAME_RESULT* result = team.game_results.get_as<GAME_RESULT>(i))
            map.remap(ID_TEAM, result->opponent_team_id);
    }
    // The braces hold pointers to whole arrays, so *list still has its length when it reaches
    // remap_all. A list added here must have exactly TEAM_ROSTER_SLOTS entries.
    for (int32_t(*list)[TEAM_ROSTER_SLOTS] : {&team.roster, &team.active_roster, &team.secondary_roster,
                                              &team.disabled_list, &team.previous_active_roster}) {
        map.remap_all(ID_PLAYER, *list);
    }
    for (auto& chart : team.depth_charts) translate_depth_chart(chart, map);
    // The copied chart holds player ids of its own, so translating depth_charts does not reach
    // them; the same goes for copied_lineup and game_lineup below.
    translate_depth_chart(team.copied_depth_chart, map);
    for (auto& lineup : team.lineups) translate_lineup(lineup, map);
    for (auto& lineup : team.day_lineups) translate_lineup(lineup, map);
    translate_lineup(team.copied_lineup, map);
    translate_lineup(team.game_lineup, map);
    map.remap_all(ID_PLAYER, team.day_starters);
    map.remap_all(ID_PLAYER, team.rotation);
    map.remap_all(ID_PLAYER, team.mop_up_relievers);
    map.remap_all(ID_PLAYER, team.middle_relievers);
    map.remap_all(ID_PLAYER, team.setup_relievers);
    map.remap_all(ID_PLAYER, team.closers);
    for (SPOT_STARTER& starter : team.spot_starters) map.remap(ID_PLAYER, starter.player_id);
    // Staff entries are coach ids, unlike the player lists around them; the wrong kind would look
    // them up among the players' numbers.
    map.remap_all(ID_COACH, team.staff);
    for (int32_t i = 0; i < team.scouting_reports.get_count(); ++i) {
        SCOUTING_REPORT* report = team.scouting_reports.get_as<SCOUTING_REPORT>(i);
        if (report == nullptr) continue;
        map.remap(ID_PLAYER, report->player_id);
        // The scout is a coach, so a report needs four kinds of lookup for its four ids.
        map.remap(ID_COACH, report->scout_id);
        map.remap(ID_TEAM, report->team_id);
        map.remap(ID_LEAGUE, report->league_id);
    }
    for (int32_t i = 0; i < team.draft_lists.get_count(); ++i) {
        if (DRAFT_LIST* entry = team.draft_lists.get_as<DRAFT_LIST>(i))
            map.remap(ID_PLAYER, entry->player_id);
    }
    map.remap_all(ID_PLAYER, team.unsigned_draft_picks);
    remap_record_book_ids(team.record_book, map, ID_TEAM);
}
