// The all-time award pages of a sub-league: the batter, pitcher and rookie awards, the custom award and the
// fielding awards, one line per finished season.
#include <string>

#include "database/database.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "reports/history/history_reports.h"
#include "reports/templates_engine.h"

namespace {

// Writes the award tables of one sub-league, walking from the league's first season to the current
// one and adding a row for each year that has a history record. The three page makers share the
// same course: check the input, write the start template, refill one line template per season,
// write the end. award_winner turns a stored id into a player, or null when there is none, and the
// columns of a null winner stay unset while the row still goes out. WINNER_COLOUR keeps its state
// across the seasons, so the years have to be visited in order.
PLAYER* award_winner(int32_t id) {
    if (id <= 0 || gs_game_database == nullptr) return nullptr;
    return gs_game_database->get_player(id);
}

// A winner's columns n of a season line: team, player and his season text.
void fill_winner(TEMPLATES_ENGINE& line, int32_t n, PLAYER& player, bool pitching, int32_t league_id, int32_t sub,
                 int32_t year) {
    int32_t team_id = 0;
    // Besides the text, these calls set team_id through their last argument. The team lookup below
    // depends on it and so has to come after them.
    const std::string text = pitching ? history_award_pitching_text(player, league_id, sub, year, team_id)
                                      : history_award_batting_text(player, league_id, sub, year, team_id);
    char suffix[8];
    // The column number ends each token name, so column 2 fills "TEAM_ID2", "PLAYER_ID2" and so
    // on. The names have to match those in the line templates.
    std::snprintf(suffix, sizeof suffix, "%hd", static_cast<short>(n));
    const std::string k = suffix;
    const TEAM* team = team_id > 0 ? gs_game_database->get_team(team_id) : nullptr;
    if (team != nullptr) {
        line.set_token_number(("TEAM_ID" + k).c_str(), team->team_id);
        line.set_token_text(("TEAM_NAME" + k).c_str(), get_historical_abbr(*team, year).c_str());
    } else {
        // With no team found, the two team columns hold a blank.
        line.set_token_value(("TEAM_ID" + k).c_str(), " ");
        line.set_token_value(("TEAM_NAME" + k).c_str(), " ");
    }
    line.set_token_number(("PLAYER_ID" + k).c_str(), player.id);
    line.set_token_text(("PLAYER_NAME" + k).c_str(), player.get_full_name(false).c_str());
    line.set_token_text(("TEXT" + k).c_str(), text.c_str());
}

// One colour per award, kept while the same player wins season after season.
class WINNER_COLOUR {
public:
    // The shade flips only when the winner differs from the last one passed in: 7, 7, 9 gives
    // true, true, false. Callers skip seasons without a winner before calling, so 7, nobody, 7
    // still counts as one run.
    bool next(int32_t winner) {
        if (winner != last_) shaded_ = !shaded_;
        last_ = winner;
        return shaded_;
    }

private:
    bool shaded_ = false;
    // award_winner turns away ids of 0 and below, so the first real winner always differs from
    // this start value and comes out shaded.
    int32_t last_ = 0;
};

void fill_season(TEMPLATES_ENGINE& line, const LEAGUE& league, const SUB_LEAGUE& sub, int32_t index, int32_t year) {
    line.set_token_number("YEAR", year);
    line.set_token_number("SUB_LEAGUE_ID", index);
    line.set_token_text("SUB_LEAGUE_ABBR", sub.abbr.c_str());
    line.set_token_number("LEAGUE_ID", league.league_id);
}

}  // namespace

bool make_history_award_winners_page(FILE* file, int32_t league_id, int32_t sub) {
    LEAGUE* league = gs_game_database != nullptr ? gs_game_database->get_league(league_id) : nullptr;
    const SUB_LEAGUE* record = league != nullptr ? history_sub_league(*league, sub) : nullptr;
    // A found record implies a found league, so the league needs no check of its own. The upper
    // limit on sub guards the per-sub-league arrays of the season records indexed below.
    if (record == nullptr || file == nullptr || sub >= LEAGUE_HISTORY_SUB_LEAGUES) return false;
    TEMPLATES_ENGINE* start = TEMPLATES_ENGINE::get_template("history_sl_all_award_winners_table_start.tpl");
    start->set_token_text("MostValuablePlayer", league->hitter_award_name.c_str());
    start->set_token_text("MostValuablePitcher", league->pitcher_award_name.c_str());
    start->set_token_text("RookieoftheYear", league->rookie_award_name.c_str());
    append_template(start, file);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_sl_all_award_winners_line.tpl");
    HISTORY_ROW_SHADE shade;
    WINNER_COLOUR colours[2];
    for (int32_t year = league->get_first_season_year(); year <= league->season_year; ++year) {
        const LEAGUE_HISTORY* season = league->find_league_history(year);
        // Years without a history record get no row and leave shades and colours as they were.
        if (season == nullptr) continue;
        // One line template serves the whole table. Without the clearing, a season lacking a
        // winner would repeat the one from the row before.
        line->clear_token_values();
        fill_season(*line, *league, *record, sub, year);
        // The order has to match the numbered columns of the template: 1 batter, 2 pitcher, 3
        // rookie.
        const int32_t winners[3] = {season->best_hitter_id[sub], season->best_pitcher_id[sub], season->best_rookie_id[sub]};
        for (int32_t n = 1; n <= 3; ++n) {
            PLAYER* player = award_winner(winners[n - 1]);
            if (player == nullptr) continue;
            // The rookie award can go to either sort of player, so the position decides his season
            // text; position 1 is the pitcher.
            const bool pitching = n == 2 || (n == 3 && player->position == 1);
            fill_winner(*line, n, *player, pitching, league->league_id, sub, year);
            // Only the first two columns are coloured. The test on n comes first, so the rookie
            // column never reaches past the two entries of colours.
            if (n <= 2 && colours[n - 1].next(winners[n - 1]))
                line->set_token_value(("COLOR" + std::to_string(n)).c_str(), "g");
        }
        line->set_token_value("CLASS", shade.next());
        append_template(line, file);
    }
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("history_sl_all_award_winners_table_end.tpl");
    append_template(end, file);
    return true;
}

// Follows the course of the award page above with a single winner column. The header shows the
// league's own name for the award.
bool make_history_custom_award_winners_page(FILE* file, int32_t league_id, int32_t sub) {
    LEAGUE* league = gs_game_database != nullptr ? gs_game_database->get_league(league_id) : nullptr;
    const SUB_LEAGUE* record = league != nullptr ? history_sub_league(*league, sub) : nullptr;
    if (record == nullptr || file == nullptr || sub >= LEAGUE_HISTORY_SUB_LEAGUES) return false;
    TEMPLATES_ENGINE* start = TEMPLATES_ENGINE::get_template("history_sl_custom_award_winners_table_start.tpl");
    start->set_token_text("CustomPlayer", league->custom_award_name.c_str());
    append_template(start, file);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_sl_custom_award_winners_line.tpl");
    HISTORY_ROW_SHADE shade;
    WINNER_COLOUR colour;
    for (int32_t year = league->get_first_season_year(); year <= league->season_year; ++year) {
        const LEAGUE_HISTORY* season = league->find_league_history(year);
        if (season == nullptr) continue;
        line->clear_token_values();
        fill_season(*line, *league, *record, sub, year);
        const int32_t winner = season->award10_winner_id[sub];
        if (PLAYER* player = award_winner(winner)) {
            // The custom award is not tied to batters or pitchers, so the text follows the
            // winner's position.
            fill_winner(*line, 1, *player, player->position == 1, league->league_id, sub, year);
            if (colour.next(winner)) line->set_token_value("COLOR1", "g");
        }
        line->set_token_value("CLASS", shade.next());
        append_template(line, file);
    }
    append_template(TEMPLATES_ENGINE::get_template("history_sl_custom_award_winners_table_end.tpl"), file);
    return true;
}

bool make_history_fielding_award_winners_page(FILE* file, int32_t league_id, int32_t sub) {
    LEAGUE* league = gs_game_database != nullptr ? gs_game_database->get_league(league_id) : nullptr;
    const SUB_LEAGUE* record = league != nullptr ? history_sub_league(*league, sub) : nullptr;
    if (record == nullptr || file == nullptr || sub >= LEAGUE_HISTORY_SUB_LEAGUES) return false;
    // Indexed by fielding position and used as the start of the token names: position 6 fills
    // "SS_ID", "SS_NAME" and "SS_COLOUR". Entry 0 only keeps the numbering in step.
    static const char* const labels[10] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    append_template(TEMPLATES_ENGINE::get_template("history_sl_golden_glove_award_winners_table_start.tpl"), file);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_sl_golden_glove_award_winners_line.tpl");
    HISTORY_ROW_SHADE shade;
    // One run of winners per position, indexed like labels with entry 0 unused, so a repeat winner
    // at shortstop does not affect the colour at second base.
    WINNER_COLOUR colours[10];
    for (int32_t year = league->get_first_season_year(); year <= league->season_year; ++year) {
        const LEAGUE_HISTORY* season = league->find_league_history(year);
        if (season == nullptr) continue;
        line->clear_token_values();
        fill_season(*line, *league, *record, sub, year);
        for (int32_t p = 1; p <= 9; ++p) {
            const int32_t winner = season->best_fielder_id[sub][p];
            PLAYER* player = award_winner(winner);
            if (player == nullptr) continue;
            const std::string label = labels[p];
            line->set_token_number((label + "_ID").c_str(), player->id);
            line->set_token_text((label + "_NAME").c_str(), player->get_short_name(true).c_str());
            if (colours[p].next(winner)) line->set_token_value((label + "_COLOUR").c_str(), "g");
        }
        line->set_token_value("CLASS", shade.next());
        append_template(line, file);
    }
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("history_sl_golden_glove_award_winners_table_end.tpl");
    // The total is the number of history records the league holds.
    end->set_token_text("YEARS", (std::to_string(league->histories.get_count()) + " Years").c_str());
    append_template(end, file);
    return true;
}
