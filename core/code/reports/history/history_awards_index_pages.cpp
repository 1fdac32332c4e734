// The league's awards index and its Hall of Fame register.
#include <algorithm>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/player_involvement.h"
#include "reports/history/history_reports.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"

namespace {

// The Hall of Famers of the league, batters or pitchers, A to Z.
std::vector<PLAYER*> hall_of_famers(const LEAGUE& league, bool pitchers) {
    std::vector<PLAYER*> found;
    auto consider = [&](PLAYER& player) {
        // Comparing the two truth values lets one test serve both lists: position 1 passes when
        // pitchers are wanted, any other position when they are not.
        if (player.hall_of_fame != 0 && (player.position == 1) == pitchers) found.push_back(&player);
    };
    // The list of players involved in the league spares a walk through the whole database. Without
    // one, all players are visited, and only those with statistics in the league are considered.
    if (PLAYER_ID_LIST* listed = league_involved_players(league.league_id)) {
        for_each_listed_player(*listed, consider);
    } else {
        PTRARRAY& players = gs_game_database->players;
        for (int32_t i = 0; i < players.get_count(); ++i) {
            PLAYER* player = players.get_as<PLAYER>(i);
            if (player != nullptr && player->has_stats_in_league(league.league_id)) consider(*player);
        }
    }
    // The comparison is strict, as the sort requires, and players whose names compare equal stay
    // in the order they were found.
    std::stable_sort(found.begin(), found.end(),
                     [](const PLAYER* a, const PLAYER* b) { return compare_players_by_name(a, b, 0) < 0; });
    return found;
}

}  // namespace

// Writes two links per sub-league, a third when the custom award has a name, and one closing link
// to the Hall of Fame. Two sub-leagues without a custom award thus make five lines.
bool make_history_awards_index_page(FILE* file, int32_t league_id) {
    LEAGUE* league = gs_game_database != nullptr ? gs_game_database->get_league(league_id) : nullptr;
    if (file == nullptr || league == nullptr) return false;
    g_report_text.clear();
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_league_awards_index_line.tpl");
    // Each call refills the same template and writes it at once, so the links appear in the order
    // of the calls.
    auto write_line = [&](const std::string& link, const std::string& text) {
        line->clear_token_values();
        line->set_token_text("LINK", link.c_str());
        line->set_token_text("TEXT", text.c_str());
        append_template(line, file);
    };
    const std::string l = std::to_string(league->league_id);
    for (int32_t i = 0; i < league->sub_leagues.get_count(); ++i) {
        const SUB_LEAGUE* sub = league->get_sub_league(i);
        if (sub == nullptr) continue;
        // The file names carry the sub-league's own id, not its place in the array. They have to
        // agree with the names under which the pages are saved.
        const std::string id = std::to_string(sub->id);
        const std::string name = sub->name.c_str();
        write_line("sl_award_winners_" + l + "_" + id + ".html", name + " Award Winners");
        write_line("sl_golden_glove_award_winners_" + l + "_" + id + ".html",
                   name + " " + league->defense_award_name.c_str() + " Winners");
        // A league that has not named its custom award gets no link to that page.
        if (!league->custom_award_name.is_empty())
            write_line("sl_custom_award_winners_" + l + "_" + id + ".html",
                       name + " " + league->custom_award_name.c_str() + " Winners");
    }
    write_line("league_" + l + "_hall_of_fame_inductees.html", "Hall of Fame Inductees");
    return true;
}

// Writes two tables into one file, batters first and then pitchers. Header and footer of both go
// out even when nobody has been inducted. A missing file or league returns false before anything
// is written.
bool make_history_hall_of_fame_page(FILE* file, int32_t league_id) {
    LEAGUE* league = gs_game_database != nullptr ? gs_game_database->get_league(league_id) : nullptr;
    if (file == nullptr || league == nullptr) return false;
    g_report_text.clear();
    // One shade runs through both tables, so after three batters the first pitcher takes the
    // fourth turn and does not start over.
    HISTORY_ROW_SHADE shade;
    const std::string span_separator = "-";
    append_template(TEMPLATES_ENGINE::get_template("history_league_hall_of_fame_batters_header.tpl"), file);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_league_hall_of_fame_batters_line.tpl");
    for (PLAYER* player : hall_of_famers(*league, false)) {
        // The career sums are built on demand inside the player, limited to this league. They have
        // to be made before the batting line is read, or the row would show whatever was summed
        // last.
        player->sum_career_batting_stats(league->league_id, 1, 0, 0, 0);
        const BATTING_STATS& b = player->batting_stats();
        line->clear_token_values();
        line->set_token_number("Player_ID", player->id);
        line->set_token_text("Player_Name", player->get_full_name(false).c_str());
        line->set_token_value("From-To", (std::to_string(player->first_stats_year) + span_separator +
                                          std::to_string(player->last_stats_year)).c_str());
        // Pairs each column token with its whole number. The field names are shorter than the
        // headings: doubles come from d, triples from t and strikeouts from k.
        const std::pair<const char*, int32_t> counts[] = {{"G", b.g},   {"AB", b.ab}, {"R", b.r},   {"H", b.h},
                                                          {"2B", b.d},  {"3B", b.t},  {"HR", b.hr}, {"RBI", b.rbi},
                                                          {"SB", b.sb}, {"CS", b.cs}, {"BB", b.bb}, {"SO", b.k}};
        for (const auto& [token, value] : counts) line->set_token_number(token, value);
        // The rates are formatted as text and so stay out of the list of whole numbers above.
        line->set_token_value("AVG", history_rate_text(b.avg).c_str());
        line->set_token_value("OBP", history_rate_text(b.obp).c_str());
        line->set_token_value("SLG", history_rate_text(b.slg).c_str());
        line->set_token_value("OPS", history_rate_text(b.ops).c_str());
        line->set_token_value("VORP", history_fixed_text(b.vorp, 1).c_str());
        line->set_token_value("CLASS", shade.next());
        append_template(line, file);
    }
    append_template(TEMPLATES_ENGINE::get_template("history_league_hall_of_fame_batters_footer.tpl"), file);
    append_template(TEMPLATES_ENGINE::get_template("history_league_hall_of_fame_pitchers_header.tpl"), file);
    // From here on the same pointer stands for the pitchers' row. The batters' rows are all
    // written by now, so nothing still needs the old template.
    line = TEMPLATES_ENGINE::get_template("history_league_hall_of_fame_pitchers_line.tpl");
    for (PLAYER* player : hall_of_famers(*league, true)) {
        // As with the batters, the sums come first and the reference to them after.
        player->sum_career_pitching_stats(league->league_id, 1, 0, 0);
        const PITCHING_STATS& p = player->pitching_stats();
        line->clear_token_values();
        line->set_token_number("Player_ID", player->id);
        line->set_token_text("Player_Name", player->get_full_name(false).c_str());
        line->set_token_value("From-To", (std::to_string(player->first_stats_year) + span_separator +
                                          std::to_string(player->last_stats_year)).c_str());
        // Some tokens differ from their fields here too: saves come from s and hits allowed from
        // ha. A batter's hits use the same token "H", but in another template.
        const std::pair<const char*, int32_t> counts[] = {{"W", p.w},   {"L", p.l},   {"G", p.g},   {"CG", p.cg},
                                                          {"SHO", p.sho}, {"SV", p.s}, {"H", p.ha}, {"ER", p.er},
                                                          {"BB", p.bb}, {"SO", p.k}};
        for (const auto& [token, value] : counts) line->set_token_number(token, value);
        line->set_token_value("Pct", history_rate_text(p.winp).c_str());
        line->set_token_value("ERA", history_fixed_text(p.era, 2).c_str());
        // Innings are kept in two fields, ip and ipf, and joined into one text by the helper. The
        // other columns each come from a single field.
        line->set_token_value("IP", history_innings_text(p.ip, p.ipf).c_str());
        line->set_token_value("VORP", history_fixed_text(p.vorp, 1).c_str());
        line->set_token_value("CLASS", shade.next());
        append_template(line, file);
    }
    append_template(TEMPLATES_ENGINE::get_template("history_league_hall_of_fame_pitchers_footer.tpl"), file);
    return true;
}
