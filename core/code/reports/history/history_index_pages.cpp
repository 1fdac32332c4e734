// The two entry pages of the history: the list of the world's leagues and one league's seasons.
#include <string>

#include "database/database.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "mytools/enum_stats_texts.h"
#include "reports/history/history_reports.h"
#include "reports/templates_engine.h"

// Writes one row for each listed league between the table's start and end. Without a world the
// table has no rows but is still complete, and the result is true; only a missing file gives
// false.
bool make_history_index_page(FILE* file) {
    if (file == nullptr) return false;
    append_template(TEMPLATES_ENGINE::get_template("history_index_table_start.tpl"), file);
    append_template(TEMPLATES_ENGINE::get_template("history_index_headline.tpl"), file);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_index_dataline.tpl");
    HISTORY_ROW_SHADE shade;
    WORLD* world = gs_game_database != nullptr ? gs_game_database->world : nullptr;
    for (int32_t i = 0; world != nullptr && i < world->leagues.get_count(); ++i) {
        LEAGUE* league = world->leagues.get_as<LEAGUE>(i);
        // A deleted league stays in the list as long as it has recorded seasons, so its history
        // can still be reached. A skipped league does not advance the row shade.
        if (league == nullptr || (league->deleted != 0 && league->histories.get_count() == 0)) continue;
        // One template serves all rows. The parent tokens are set only for leagues that have a
        // parent, so without clearing, a row could show the parent of the league before it.
        line->clear_token_values();
        line->set_token_number("ID", league->league_id);
        line->set_token_text("Name", league->name.c_str());
        line->set_token_text("Level", get_league_level_string(league->league_level, false).c_str());
        const std::string span =
            std::to_string(league->get_first_season_year()) + "-" + std::to_string(league->season_year);
        line->set_token_text("FromTo", span.c_str());
        if (league->parent_league_id != 0) {
            line->set_token_number("ParentLeagueID", league->parent_league_id);
            const LEAGUE* parent = gs_game_database->get_league(league->parent_league_id);
            if (parent != nullptr) line->set_token_text("ParentLeagueName", parent->name.c_str());
        }
        line->set_token_value("CLASS", shade.next());
        append_template(line, file);
    }
    append_template(TEMPLATES_ENGINE::get_template("history_index_table_end.tpl"), file);
    return true;
}

namespace {

// The columns of one sub-league on a season's line: its totals and its finalist.
void fill_sub_league_season(TEMPLATES_ENGINE& line, LEAGUE& league, int32_t year, int32_t index) {
    // Template names count sub-leagues from 1 while the code counts from 0: index 0 fills
    // "Lg1_Abbr" and "Champion1_ID", yet the value of "Lg1_ID" is the index itself, "0".
    const std::string n = std::to_string(index + 1);
    const SUB_LEAGUE* sub = history_sub_league(league, index);
    // Loads the totals of this year and sub-league into the league's shared scratch records. It
    // must come before the average and ERA are read below, and the next call for another
    // sub-league or year loads over them.
    league.load_year_totals(year, index);
    line.set_token_text(("Lg" + n + "_Abbr").c_str(), sub != nullptr ? sub->abbr.c_str() : "");
    line.set_token_value(("Lg" + n + "_ID").c_str(), std::to_string(index).c_str());
    line.set_token_value(("LgAvg" + n).c_str(), history_rate_text(league.scratch_batting_totals.avg).c_str());
    line.set_token_value(("LgERA" + n).c_str(), history_fixed_text(league.scratch_pitching_totals.era, 2).c_str());
    const int32_t finalist = league.get_pennant_winner(year, index);
    const TEAM* team = finalist > 0 && gs_game_database != nullptr ? gs_game_database->get_team(finalist) : nullptr;
    // The finalist appears under the name the team had in that year. If no team is found, a single
    // space is printed and the id is 0.
    line.set_token_text(("Champion" + n + "_Name").c_str(),
                        team != nullptr ? get_historical_name(*team, year, true).c_str() : " ");
    line.set_token_number(("Champion" + n + "_ID").c_str(), team != nullptr ? finalist : 0);
    const int32_t champion = league.get_champion_of_year(year);
    // The finalist who also won the title is shown in bold: with finalists 12 and 30 and champion
    // 30, only the second sub-league's team gets the "bold" class.
    line.set_token_value(("LINKCLASS" + n).c_str(), (team != nullptr ? finalist : 0) == champion ? "bold" : "a1");
}

}  // namespace

// Writes the menus and then one row per season, oldest first. Both checks come before any output,
// so a false result means that nothing was added to the page.
bool make_history_league_index_page(FILE* file, int32_t league_id) {
    LEAGUE* league = gs_game_database != nullptr ? gs_game_database->get_league(league_id) : nullptr;
    if (league == nullptr || file == nullptr) return false;
    add_team_menu(file, *league, nullptr, 1, 0);
    add_player_menu(file, *league, 1, "");
    append_template(TEMPLATES_ENGINE::get_template("history_league_index_table_start.tpl"), file);
    // The league's present number of sub-leagues picks the header and the row template together,
    // so that their columns agree for the whole table.
    const bool two = league->sub_leagues.get_count() >= 2;
    append_template(TEMPLATES_ENGINE::get_template(two ? "history_league_index_header2.tpl"
                                                       : "history_league_index_header1.tpl"),
                    file);
    TEMPLATES_ENGINE* line =
        TEMPLATES_ENGINE::get_template(two ? "history_league_index_dataline2.tpl" : "history_league_index_dataline1.tpl");
    HISTORY_ROW_SHADE shade;
    // Both ends are included, so the current season has a row as well.
    for (int32_t year = league->get_first_season_year(); year <= league->season_year; ++year) {
        // Needed for seasons with a single sub-league: their second set of columns is not filled,
        // and would otherwise repeat the values of the year before.
        line->clear_token_values();
        line->set_token_number("Year", year);
        line->set_token_number("League_ID", league->league_id);
        fill_sub_league_season(*line, *league, year, 0);
        const LEAGUE_HISTORY* record = league->find_league_history(year);
        // A season's own record decides whether it had two sub-leagues; a year without a record
        // follows the present layout. A league that grew from one to two leaves the second columns
        // of its early years unset.
        const bool had_two = record != nullptr ? record->sub_leagues.get_count() > 1 : league->sub_leagues.get_count() > 1;
        if (had_two && league->sub_leagues.get_count() > 1) fill_sub_league_season(*line, *league, year, 1);
        line->set_token_value("CLASS", shade.next());
        append_template(line, file);
    }
    append_template(TEMPLATES_ENGINE::get_template("history_league_index_table_end.tpl"), file);
    const int32_t rounds = league->league_playoffs.max_round;
    std::string round_name;
    // The last round's name sits at rounds - 1, so a playoff of 3 rounds reads entry 2. The range
    // check keeps a league without playoffs from reading before the array, and an empty name falls
    // back to the general title below.
    if (rounds >= 1 && rounds <= PLAYOFF_ROUND_COUNT) round_name = league->league_playoffs.round_names[rounds - 1].c_str();
    if (round_name.empty()) round_name = "World Championship";
    // Explains the bold class that the season rows give to the champion.
    add_history_hint(file, ("Bold indicates " + round_name + " Champion").c_str());
    return true;
}
