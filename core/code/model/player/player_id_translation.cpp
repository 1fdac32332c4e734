// A player merged from outside takes the new numbers of every record he names.
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/scouting/scouting_report.h"
#include "model/stats/statistics_lines.h"
#include "model/world/id_map.h"

namespace {

// The team, league and (in game lines) game of every line of a list.
template <typename LINE>
void translate_lines(PTRARRAY& lines, const ID_MAP& map) {
    // The caller picks LINE, and it has to match what the list really holds, since get_as is told
    // the type rather than finding it out. Null entries are skipped.
    for (int32_t i = 0; i < lines.get_count(); ++i) {
        LINE* line = lines.get_as<LINE>(i);
        if (line == nullptr) continue;
        map.remap(ID_TEAM, line->team_id);
        map.remap(ID_LEAGUE, line->league_id);
        // Decided at compile time: a line type without a game_id member drops this call, so one
        // template serves every kind of line.
        if constexpr (requires { line->game_id; }) map.remap(ID_GAME, line->game_id);
    }
}

void translate_contract(PLAYER_CONTRACT& contract, const ID_MAP& map) {
    map.remap(ID_TEAM, contract.contract_team_id);
    map.remap(ID_LEAGUE, contract.contract_league_id);
}

}  // namespace

// Rewrites the ids in place, in the player and in the records he holds. Run it once per merged
// player: a second pass would look up the new numbers as if they were old ones. Each id goes with
// its kind, because team 12 and player 12 are different records and may get different new numbers.
void translate_player_ids(PLAYER& player, const ID_MAP& map) {
    remap_person_ids(player, map);
    translate_contract(player.contract, map);
    // The extension names its own team and league, so it is translated separately from the running
    // contract.
    translate_contract(player.club().contract_extension, map);
    map.remap(ID_LEAGUE, player.draft_league_id);
    map.remap(ID_TEAM, player.draft_team_id);
    map.remap(ID_TEAM, player.claimed_team_id);

    // The loop runs over the addresses of the player's own lists, so the lines themselves are
    // changed and not copies. All four lists hold the same line type, as the template argument
    // requires.
    for (PTRARRAY* lines :
         {&player.lists_part().season_batting_lines, &player.lists_part().real_batting_lines,
          &player.lists_part().neutralized_batting_lines, &player.lists_part().game_batting_lines}) {
        translate_lines<BASIC_BATTING_STATS>(*lines, map);
    }
    for (PTRARRAY* lines :
         {&player.lists_part().season_pitching_lines, &player.lists_part().real_pitching_lines,
          &player.lists_part().neutralized_pitching_lines, &player.lists_part().game_pitching_lines}) {
        translate_lines<BASIC_PITCHING_STATS>(*lines, map);
    }
    // Fielding has three lists here, with no per-game list as batting and pitching have.
    for (PTRARRAY* lines :
         {&player.lists_part().season_fielding_lines, &player.lists_part().real_fielding_lines,
          &player.lists_part().neutralized_fielding_lines}) {
        translate_lines<BASIC_FIELDING_STATS>(*lines, map);
    }
    for (int32_t i = 0; i < player.lists_part().at_bats.get_count(); ++i) {
        SHORT_BATTING_STATS* at_bat = player.lists().at_bats.get_as<SHORT_BATTING_STATS>(i);
        if (at_bat == nullptr) continue;
        map.remap(ID_TEAM, at_bat->team_id);
        // The opponent is a player too, so his number has to be translated along with the team and
        // the game, or the at-bat would point to someone else.
        map.remap(ID_PLAYER, at_bat->opponent_player_id);
        map.remap(ID_GAME, at_bat->game_id);
    }
    for (int32_t i = 0; i < player.lists().individual_batting_lines.get_count(); ++i) {
        INDIVIDUAL_BATTING_STATS* line =
            player.lists().individual_batting_lines.get_as<INDIVIDUAL_BATTING_STATS>(i);
        // These lines are totals against one opponent, and his id is the only one translated.
        if (line != nullptr) map.remap(ID_PLAYER, line->opponent_id);
    }
    for (int32_t i = 0; i < player.lists().awards.get_count(); ++i) {
        PLAYER_AWARD* award = player.lists().awards.get_as<PLAYER_AWARD>(i);
        if (award == nullptr) continue;
        map.remap(ID_TEAM, award->team_id);
        map.remap(ID_LEAGUE, award->league_id);
    }
    for (int32_t i = 0; i < player.lists().streaks.get_count(); ++i) {
        PLAYER_STREAK* streak = player.lists().streaks.get_as<PLAYER_STREAK>(i);
        if (streak != nullptr) map.remap(ID_LEAGUE, streak->league_id);
    }
    for (int32_t i = 0; i < player.lists().league_leaders.get_count(); ++i) {
        PLAYER_LEAGUE_LEADER* leader = player.lists().league_leaders.get_as<PLAYER_LEAGUE_LEADER>(i);
        if (leader != nullptr) map.remap(ID_LEAGUE, leader->league_id);
    }
    for (int32_t i = 0; i < player.club().scouting_reports.get_count(); ++i) {
        SCOUTING_REPORT* report = player.club().scouting_reports.get_as<SCOUTING_REPORT>(i);
        if (report == nullptr) continue;
        map.remap(ID_PLAYER, report->player_id);
        // The scout is looked up among the coaches, hence ID_COACH and not ID_PLAYER, which is
        // used for the player the report names.
        map.remap(ID_COACH, report->scout_id);
        map.remap(ID_TEAM, report->team_id);
        map.remap(ID_LEAGUE, report->league_id);
    }
}
