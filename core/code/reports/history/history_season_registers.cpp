// A sub-league season's batting, pitching and fielding registers and its positional leader boxes.
#include <algorithm>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "mytools/enum_position_texts.h"
#include "reports/history/history_reports.h"
#include "reports/templates_engine.h"

namespace {

// Fills named tokens in page templates and appends the results to an open file, one page per
// function. Every page function first has season_league check its inputs, so a false return comes
// before any output. The three registers take their players from season_players, have each player
// total his own stats for the season, then read those totals back from the player to fill a row.
// The positional page instead asks the league for a ranked list per position and category, driven
// by the table below. Because the totals sit in the shared player objects, they must be read
// before the next summing call on the same player.
struct POSITIONAL_CATEGORY {
    const char* caption;
    // Handed to build_leader_list unchanged to choose the statistic, so it has to match the
    // numbering that the league uses.
    int32_t code;
    char format;  // 'r' rate .000, '1' "%.1f", 'i' integer
};
// The order here is the layout of the page: four boxes to a row, so VORP at index 4 opens the
// second row. The page loop has the count of 20 written out as well and writes a row only after
// its fourth box, so a new entry means changing both numbers and keeping the total a multiple of
// four.
constexpr POSITIONAL_CATEGORY positional_categories[20] = {
    {"Batting Average", 526, 'r'}, {"On-Base Pct", 527, 'r'},     {"Slugging Pct", 528, 'r'}, {"OPS", 533, 'r'},
    {"VORP", 536, '1'},            {"Games", 501, 'i'},           {"At-Bats", 504, 'i'},      {"Runs", 515, 'i'},
    {"Hits", 505, 'i'},            {"Total Bases", 507, 'i'},     {"Singles", 508, 'i'},      {"Doubles", 509, 'i'},
    {"Triples", 510, 'i'},         {"Home Runs", 511, 'i'},       {"RBIs", 514, 'i'},         {"Stolen Bases", 512, 'i'},
    {"Caught Stealing", 513, 'i'}, {"Walks", 516, 'i'},           {"Hit by Pitch", 518, 'i'}, {"Strikeouts", 506, 'i'},
};

// The players with a batting or pitching line of that season in the league and sub-league, A to Z.
std::vector<PLAYER*> season_players(int32_t league_id, int32_t sub, int32_t year) {
    std::vector<PLAYER*> players;
    PTRARRAY& all = gs_game_database->players;
    for (int32_t i = 0; i < all.get_count(); ++i) {
        PLAYER* player = all.get_as<PLAYER>(i);
        // Slots in the player array can be null, so the pointer is tested before the stats lookup.
        if (player != nullptr && player->has_season_stats(year, sub, league_id)) players.push_back(player);
    }
    // Players whose names compare equal keep their database order, which makes the page come out
    // the same on every run.
    std::stable_sort(players.begin(), players.end(),
                     [](const PLAYER* a, const PLAYER* b) { return compare_players_by_name(a, b, 0) < 0; });
    return players;
}

// Fills the team columns of one row, using the abbreviation that applied in the given year rather
// than the present one. The name token can be changed for templates that call it something else.
void set_season_team(TEMPLATES_ENGINE& line, int32_t team_id, int32_t year, const char* name_token = "Team_Name") {
    const TEAM* team = team_id > 0 ? gs_game_database->get_team(team_id) : nullptr;
    // An id of zero or below is never looked up, and it ends here together with an id that finds
    // no team. Both tokens then get a single space, so the row still has a value in each.
    if (team == nullptr) {
        line.set_token_value("Team_ID", " ");
        line.set_token_value(name_token, " ");
        return;
    }
    line.set_token_number("Team_ID", team->team_id);
    line.set_token_text(name_token, get_historical_abbr(*team, year).c_str());
}

// The common entry check of the four pages: it yields the league only if the file, the database,
// the league and the sub-league are all there. The helpers that use gs_game_database without
// testing it rely on this having run first.
LEAGUE* season_league(FILE* file, int32_t league_id, int32_t sub) {
    LEAGUE* league = file != nullptr && gs_game_database != nullptr ? gs_game_database->get_league(league_id) : nullptr;
    return league != nullptr && history_sub_league(*league, sub) != nullptr ? league : nullptr;
}

}  // namespace

// Lists everyone with at least one game in the season's batting totals, one row each in name
// order. HISTORY_REGISTER_ROWS gets both headline templates and writes the rows, and its row count
// supplies the total at the foot.
bool make_history_batting_register_page(FILE* file, int32_t league_id, int32_t sub, int32_t year) {
    LEAGUE* league = season_league(file, league_id, sub);
    if (league == nullptr) return false;
    add_sl_page_sub_menu(file, *league, sub, year, 2);
    append_template(TEMPLATES_ENGINE::get_template("history_batting_reg_table_start.tpl"), file);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_batting_reg_line.tpl");
    HISTORY_REGISTER_ROWS rows(file, "history_batting_reg_headline.tpl", "history_batting_reg_headline_add.tpl");
    HISTORY_ROW_SHADE shade;
    for (PLAYER* player : season_players(league_id, sub, year)) {
        // Totals are limited to the year, league and sub-league, with 0 passed for the team. The
        // next line takes a reference to the result, so this call has to come first.
        player->sum_batting_stats(year, league_id, 0, sub, 0);
        const BATTING_STATS& b = player->batting_stats();
        // A player can be in the list for his pitching alone. Skipping him before shade.next() and
        // rows.write() keeps the striping regular and leaves him out of the count.
        if (b.g <= 0) continue;
        // The same line template serves every player, so the last player's values are dropped
        // before new ones go in.
        line->clear_token_values();
        line->set_token_number("Year", year);
        set_season_team(*line, b.team_id, year);
        line->set_token_number("Player_ID", player->id);
        line->set_token_text("Player_Name", player->get_full_name(false).c_str());
        set_batting_register_tokens(*line, b);
        line->set_token_value("CLASS", shade.next());
        rows.write(line);
    }
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("history_batting_reg_table_end.tpl");
    end->set_token_text("Count", (std::to_string(rows.rows()) + " Players").c_str());
    append_template(end, file);
    return true;
}

// Follows the batting register step by step, but with pitching totals, so a player from the shared
// list who never pitched that season is passed over.
bool make_history_pitching_register_page(FILE* file, int32_t league_id, int32_t sub, int32_t year) {
    LEAGUE* league = season_league(file, league_id, sub);
    if (league == nullptr) return false;
    add_sl_page_sub_menu(file, *league, sub, year, 3);
    append_template(TEMPLATES_ENGINE::get_template("history_pitching_reg_table_start.tpl"), file);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_pitching_reg_line.tpl");
    HISTORY_REGISTER_ROWS rows(file, "history_pitching_reg_headline.tpl", "history_pitching_reg_headline_add.tpl");
    HISTORY_ROW_SHADE shade;
    for (PLAYER* player : season_players(league_id, sub, year)) {
        player->sum_pitching_stats(year, league_id, 0, sub, 0);
        const PITCHING_STATS& p = player->pitching_stats();
        if (p.g <= 0) continue;
        line->clear_token_values();
        line->set_token_number("Year", year);
        set_season_team(*line, p.team_id, year);
        line->set_token_number("Player_ID", player->id);
        line->set_token_text("Player_Name", player->get_full_name(false).c_str());
        // Plain whole-number columns pair a template token with its figure and go through one
        // loop. Percentage, ERA and innings follow separately because they need their own
        // formatting.
        const std::pair<const char*, int32_t> counts[] = {{"W", p.w},   {"L", p.l},     {"G", p.g},   {"GS", p.gs},
                                                          {"CG", p.cg}, {"SHO", p.sho}, {"SV", p.s},  {"H", p.ha},
                                                          {"ER", p.er}, {"HR", p.hra},  {"BB", p.bb}, {"SO", p.k}};
        for (const auto& [token, value] : counts) line->set_token_number(token, value);
        line->set_token_value("Pct", history_rate_text(p.winp).c_str());
        line->set_token_value("ERA", history_fixed_text(p.era, 2).c_str());
        line->set_token_value("IP", history_innings_text(p.ip, p.ipf).c_str());
        line->set_token_value("CLASS", shade.next());
        rows.write(line);
    }
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("history_pitching_reg_table_end.tpl");
    end->set_token_text("Count", (std::to_string(rows.rows()) + " Players").c_str());
    append_template(end, file);
    return true;
}

// Writes one section for each position from 2 to 9, going through the same player list every time.
// A player who fielded at three of these positions therefore has three rows, each with the totals
// of that position alone.
bool make_history_fielding_register_page(FILE* file, int32_t league_id, int32_t sub, int32_t year) {
    LEAGUE* league = season_league(file, league_id, sub);
    if (league == nullptr) return false;
    add_sl_page_sub_menu(file, *league, sub, year, 4);
    append_template(TEMPLATES_ENGINE::get_template("history_fielding_reg_table_start.tpl"), file);
    const std::vector<PLAYER*> players = season_players(league_id, sub, year);
    // Whole-number division sets the mark for a regular: with 162 games it is 81, so 81 starts
    // earn the X and 80 do not. An odd 161 gives 80.
    const int32_t half_schedule = league->rules_schedule_games_per_team / 2;
    HISTORY_ROW_SHADE shade;
    for (int32_t position = 2; position <= 9; ++position) {
        // Position 2 has its own headline and line templates, and only its rows carry figures for
        // RSA, RTO and PB.
        const bool catcher = position == 2;
        TEMPLATES_ENGINE* title = TEMPLATES_ENGINE::get_template("history_fielding_reg_headline0.tpl");
        title->set_token_text("Title", get_position_name_string(position, true, true).c_str());
        append_template(title, file);
        const char* headline = catcher ? "history_fielding_reg_headline1.tpl" : "history_fielding_reg_headline2.tpl";
        const char* headline_add =
            catcher ? "history_fielding_reg_headline1_add.tpl" : "history_fielding_reg_headline2_add.tpl";
        TEMPLATES_ENGINE* head = TEMPLATES_ENGINE::get_template(headline);
        head->set_token_value("FieldingPct", "PCT");
        head->set_token_value("RangeFactor", "Range");
        append_template(head, file);
        TEMPLATES_ENGINE* line =
            TEMPLATES_ENGINE::get_template(catcher ? "history_fielding_reg_line1.tpl" : "history_fielding_reg_line2.tpl");
        int32_t count = 0;
        for (PLAYER* player : players) {
            // Position comes fourth and sub-league last here, while the batting and pitching sums
            // take the sub-league fourth. Swapping them would still compile, as both are plain
            // integers.
            player->sum_fielding_stats(year, league_id, 0, position, sub);
            const FIELDING_STATS& f = player->fielding_stats();
            if (f.g <= 0) continue;
            line->clear_token_values();
            line->set_token_number("Year", year);
            set_season_team(*line, f.team_id, year);
            line->set_token_number("Player_ID", player->id);
            line->set_token_text("Player_Name", player->get_full_name(false).c_str());
            line->set_token_value("Starter", f.gs >= half_schedule ? "X" : "");
            line->set_token_value("Inn", history_innings_text(f.ip, f.ipf).c_str());
            const std::pair<const char*, int32_t> counts[] = {{"GS", f.gs}, {"G", f.g}, {"PO", f.po},
                                                              {"A", f.a},   {"E", f.e}, {"DP", f.dp}};
            for (const auto& [token, value] : counts) line->set_token_number(token, value);
            line->set_token_value("FieldingPct", history_rate_text(f.pct).c_str());
            line->set_token_value("RangeFactor", history_fixed_text(f.range, 2).c_str());
            if (catcher) {
                line->set_token_number("RSA", f.sba);
                // The stored ratio is a fraction and is shown as a percentage with one decimal, so
                // 0.314 becomes 31.4.
                line->set_token_value("RTO", history_fixed_text(f.rtop * 100.0, 1).c_str());
                line->set_token_number("PB", f.pb);
            } else {
                // The other positions get a non-breaking space in these tokens, so that they hold
                // a value without showing a figure.
                for (const char* token : {"RSA", "RTO", "PB"}) line->set_token_value(token, "&#160;");
            }
            line->set_token_value("CLASS", shade.next());
            append_template(line, file);
            // The count starts again at each position, so a section of 65 rows repeats its
            // headline after rows 30 and 60. The repeated template needs its two caption tokens
            // set again.
            if (++count % 30 == 0) {
                TEMPLATES_ENGINE* again = TEMPLATES_ENGINE::get_template(headline_add);
                again->set_token_value("FieldingPct", "PCT");
                again->set_token_value("RangeFactor", "Range");
                append_template(again, file);
            }
        }
    }
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("history_fielding_reg_table_end.tpl");
    end->set_token_text("Count", (std::to_string(players.size()) + " Players").c_str());
    append_template(end, file);
    return true;
}

// Builds the page from the inside out: player lines are joined into a box, four boxes go into one
// outer row, and only that finished row is written to the file. Each of the eight positions gets
// five such rows.
bool make_history_positional_leaders_page(FILE* file, int32_t league_id, int32_t sub, int32_t year) {
    LEAGUE* league = season_league(file, league_id, sub);
    if (league == nullptr) return false;
    add_sl_page_sub_menu(file, *league, sub, year, 5);
    TEMPLATES_ENGINE* start = TEMPLATES_ENGINE::get_template("history_posleaders_table_start.tpl");
    start->set_token_text("Title", "Positional Leaderboards");
    append_template(start, file);
    TEMPLATES_ENGINE* outer = TEMPLATES_ENGINE::get_template("history_posleaders_line.tpl");
    TEMPLATES_ENGINE* box_start = TEMPLATES_ENGINE::get_template("history_posleaders_box_start.tpl");
    TEMPLATES_ENGINE* box_line = TEMPLATES_ENGINE::get_template("history_posleaders_box_line.tpl");
    TEMPLATES_ENGINE* box_end = TEMPLATES_ENGINE::get_template("history_posleaders_box_end.tpl");
    for (int32_t position = 2; position <= 9; ++position) {
        TEMPLATES_ENGINE* section = TEMPLATES_ENGINE::get_template("history_posleaders_section_start.tpl");
        section->set_token_text("Position", get_position_name_string(position, true, true).c_str());
        append_template(section, file);
        outer->clear_token_values();
        for (int32_t c = 0; c < 20; ++c) {
            const POSITIONAL_CATEGORY& category = positional_categories[c];
            PTRARRAY list{0, 0};
            std::vector<double> figures;
            // Fills two parallel results, the players in list and their figures under the same
            // index. Both are created afresh for each category, so nothing carries over from the
            // previous box.
            league->build_leader_list(list, category.code, sub, position, 0, year, false, &figures);
            box_start->clear_token_values();
            box_start->set_token_text("Category", category.caption);
            std::string box = box_start->get_work_buffer();
            HISTORY_ROW_SHADE shade;
            std::string previous;
            int32_t rank = 0;
            // A box shows at most five entries, even if the sixth is level with the fifth. A null
            // entry uses up one of the five places.
            for (int32_t n = 0; n < 5 && n < list.get_count(); ++n) {
                PLAYER* player = list.get_as<PLAYER>(n);
                if (player == nullptr) continue;
                // The bounds test covers a figures vector shorter than the player list; such a
                // player is shown with zero.
                const double figure = n < static_cast<int32_t>(figures.size()) ? figures[n] : 0.0;
                const std::string value = category.format == 'r'   ? history_rate_text(figure)
                                          : category.format == '1' ? history_fixed_text(figure, 1)
                                                                   : std::to_string(history_round(figure));
                // Ties are judged on the printed text, not on the raw figure, so two averages that
                // both print as .333 share a rank. Ranks do not skip after a tie: .350, .350, .340
                // gives 1, 1, 2, and both leaders appear in bold.
                if (n == 0 || value != previous) ++rank;
                previous = value;
                box_line->clear_token_values();
                box_line->set_token_number("Player_ID", player->id);
                box_line->set_token_text("Player_Name", player->get_full_name(false).c_str());
                set_season_team(*box_line, player->batting_stats().team_id, year);
                box_line->set_token_text("Value", value.c_str());
                box_line->set_token_value("CLASS", shade.next());
                box_line->set_token_value("LINKCLASS", rank == 1 ? "bold" : "a1");
                // Set for leaders only. Clearing the line template for each player keeps the mark
                // from passing to the next one.
                if (rank == 1) box_line->set_token_value("Bold", "b");
                box += box_line->get_work_buffer();
            }
            box_end->clear_token_values();
            box += box_end->get_work_buffer();
            // The index picks the place within the row: category 6 goes to Box3, and category 7
            // goes to Box4 and completes the row.
            outer->set_token_value(("Box" + std::to_string(c % 4 + 1)).c_str(), box.c_str());
            if (c % 4 == 3) {
                append_template(outer, file);
                outer->clear_token_values();
            }
        }
        append_template(TEMPLATES_ENGINE::get_template("history_posleaders_section_end.tpl"), file);
    }
    append_template(TEMPLATES_ENGINE::get_template("history_posleaders_table_end.tpl"), file);
    return true;
}
