// A team's batting and pitching registers: its own line of every season of its history, with totals and
// per-season averages, and the career with the team of every player who batted or pitched for it.
#include <algorithm>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_involvement.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "reports/history/history_reports.h"
#include "reports/templates_engine.h"

namespace {

// Every player who has lines with the team: its involvement list while it exists, else the database's.
std::vector<PLAYER*> players_of_team(const TEAM& team) {
    std::vector<PLAYER*> players;
    // The team's own list is preferred because the other branch has to ask each player in the
    // database whether he has stats for the team.
    if (PLAYER_ID_LIST* listed = team_involved_players(team.team_id)) {
        // The walk uses a cursor kept in the list itself. It is reset first, so that no player is
        // missed after an earlier walk that stopped midway, and again afterwards, so that the next
        // user starts at the front.
        listed->reset_cursor();
        while (PLAYER* player = player_id_list_next_player(*listed)) players.push_back(player);
        listed->reset_cursor();
    } else {
        PTRARRAY& all = gs_game_database->players;
        for (int32_t i = 0; i < all.get_count(); ++i) {
            PLAYER* player = all.get_as<PLAYER>(i);
            if (player != nullptr && player->has_stats_for_team(team.team_id)) players.push_back(player);
        }
    }
    // Sorted by last name, first name and then id. The id settles equal names, so the order does
    // not depend on which of the two sources supplied the players.
    std::stable_sort(players.begin(), players.end(), [](const PLAYER* a, const PLAYER* b) {
        const std::string la = a->get_last_name().c_str(), lb = b->get_last_name().c_str();
        if (la != lb) return la < lb;
        const std::string fa = a->get_first_name().c_str(), fb = b->get_first_name().c_str();
        if (fa != fb) return fa < fb;
        return a->id < b->id;
    });
    return players;
}

std::string per_game(int32_t runs, int32_t games) {
    // Less than one game gives 0.0 instead of a division by zero. The cast keeps the fraction: 750
    // runs in 162 games are about 4.63, printed as "4.6".
    return history_fixed_text(games < 1 ? 0.0 : static_cast<double>(runs) / games, 1);
}

// The season lines' shared tokens.
void fill_season(TEMPLATES_ENGINE& line, const TEAM& team, int32_t year) {
    line.set_token_number("Team_ID", team.team_id);
    line.set_token_number("Year", year);
    // The name is looked up for the row's own year, so a team that was renamed can show its former
    // name beside its older seasons.
    line.set_token_text("Team_Name", (std::to_string(year) + " " + get_historical_name(team, year, true).c_str()).c_str());
}

// The player table: headline before the first line, the second headline after every 30th.
template <typename FILL>
void write_players(FILE* file, const std::string& prefix, const std::vector<PLAYER*>& players, FILL fill) {
    // The prefix names all five templates used here, which is how the batting and the pitching
    // register share this code.
    append_template(TEMPLATES_ENGINE::get_template((prefix + "_p_table_start.tpl").c_str()), file);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template((prefix + "_p_line.tpl").c_str());
    HISTORY_ROW_SHADE shade;
    int32_t count = 0;
    for (PLAYER* player : players) {
        line->clear_token_values();
        // fill sums the player's stats for the team, sets the columns of its own register and
        // returns false if the player does not belong in the table. Nothing has been written for
        // him by then, so he leaves no trace in the count, the shading or the headlines.
        if (!fill(*player, *line)) continue;
        // The headline waits for the first accepted player, so a table without players has none.
        if (count == 0) append_template(TEMPLATES_ENGINE::get_template((prefix + "_p_headline.tpl").c_str()), file);
        line->set_token_number("Player_ID", player->id);
        // The years and the season count are read after fill has run the player's sum for this
        // team; keep that order.
        line->set_token_value("FromTo",
                              (std::to_string(player->first_stats_year) + "-" + std::to_string(player->last_stats_year)).c_str());
        line->set_token_number("Years", player->stats_season_count);
        line->set_token_value("CLASS", shade.next());
        append_template(line, file);
        ++count;
        // Only written lines count towards the thirty, so the extra headline comes after the 30th,
        // 60th and so on that the reader sees.
        if (count % 30 == 0) append_template(TEMPLATES_ENGINE::get_template((prefix + "_p_headline_add.tpl").c_str()), file);
    }
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template((prefix + "_p_table_end.tpl").c_str());
    end->set_token_text("Count", (std::to_string(count) + " Players").c_str());
    append_template(end, file);
}

// A count divided by the span's seasons, half away from zero; empty for a span without seasons.
std::string season_average(int64_t total, int32_t seasons) {
    // A span whose first year lies after its last has no seasons and gets an empty cell. Otherwise
    // the cast keeps the fraction for rounding: 1501 runs over 2 seasons are 750.5, shown as 751.
    if (seasons <= 0) return "";
    return std::to_string(history_round(static_cast<double>(total) / seasons));
}

}  // namespace

// Writes two tables. The first has a line for each season and closes with totals and averages; the
// second lists the players with their sums for this team. It returns false before writing when the
// file is null or the team is not found.
bool make_history_team_batting_register_page(FILE* file, int32_t team_id) {
    LEAGUE* league = nullptr;
    TEAM* team = file != nullptr ? find_history_team(team_id, &league) : nullptr;
    if (team == nullptr) return false;
    add_history_team_menus(file, *league, *team, 5);
    int32_t first = 0, last = 0;
    history_team_span(*team, *league, first, last);
    const std::string prefix = "history_team_batting_reg";
    append_template(TEMPLATES_ENGINE::get_template("history_team_batting_reg_t_table_start.tpl"), file);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_team_batting_reg_t_line.tpl");
    BATTING_STATS total;
    HISTORY_ROW_SHADE shade;
    // Serves both the season lines and the total line. The prefix goes in front of each token
    // name: with "" the home runs fill HR, with "Total" they fill TotalHR.
    auto fill = [](TEMPLATES_ENGINE& t, const std::string& p, const BATTING_STATS& b) {
        t.set_token_value((p + "RG").c_str(), per_game(b.r, b.g).c_str());
        const std::pair<const char*, int32_t> counts[] = {{"R", b.r},   {"G", b.g},   {"AB", b.ab}, {"H", b.h},
                                                          {"2B", b.d},  {"3B", b.t},  {"HR", b.hr}, {"BB", b.bb},
                                                          {"SO", b.k},  {"SB", b.sb}};
        for (const auto& [token, value] : counts) t.set_token_number((p + token).c_str(), value);
        t.set_token_value((p + "AVG").c_str(), history_rate_text(b.avg).c_str());
        t.set_token_value((p + "OBP").c_str(), history_rate_text(b.obp).c_str());
        t.set_token_value((p + "SLG").c_str(), history_rate_text(b.slg).c_str());
        t.set_token_value((p + "OPS").c_str(), history_rate_text(b.ops).c_str());
    };
    for (int32_t year = first; year <= last; ++year) {
        // Written together with the first season, so an empty span gets no headline.
        if (year == first) append_template(TEMPLATES_ENGINE::get_template("history_team_batting_reg_t_headline.tpl"), file);
        const HISTORY_TEAM_SEASON season = load_history_team_season(*team, year);
        // Clearing has to come before fill_season and fill, or it would wipe the values they set.
        line->clear_token_values();
        fill_season(*line, *team, year);
        fill(*line, "", season.batting);
        line->set_token_value("CLASS", shade.next());
        append_template(line, file);
        // The total line below takes its rates as well as its counts from this sum, so each season
        // shown has to be added.
        PLAYER::accumulate_batting(total, season.batting);
    }
    // Both ends count: 2005 to 2017 makes 13 seasons.
    const int32_t seasons = last - first + 1;
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("history_team_batting_reg_t_table_end.tpl");
    fill(*end, "Total", total);
    // Only counts are averaged per season; the rates for the whole span already stand in the total
    // line.
    const std::pair<const char*, int32_t> averages[] = {{"AvgR", total.r},   {"AvgG", total.g},   {"AvgAB", total.ab},
                                                        {"AvgH", total.h},   {"Avg2B", total.d},  {"Avg3B", total.t},
                                                        {"AvgHR", total.hr}, {"AvgBB", total.bb}, {"AvgSO", total.k},
                                                        {"AvgSB", total.sb}};
    for (const auto& [token, value] : averages) end->set_token_value(token, season_average(value, seasons).c_str());
    append_template(end, file);
    write_players(file, prefix, players_of_team(*team), [&](PLAYER& player, TEMPLATES_ENGINE& t) {
        // The sum is stored in the player object, and batting_stats() then reads it. Writing this
        // page therefore changes the stats the player holds, and the call has to come before the
        // first read.
        player.sum_batting_stats_for_team(team->team_id);
        const BATTING_STATS& b = player.batting_stats();
        // Players without a game in their batting stats for the team are left out, so the number
        // at the foot of the table covers batters only.
        if (b.g <= 0) return false;
        t.set_token_text("Player_Name", player.get_full_name(false).c_str());
        const std::pair<const char*, int32_t> counts[] = {{"G", b.g},   {"GS", b.gs}, {"AB", b.ab}, {"R", b.r},
                                                          {"H", b.h},   {"2B", b.d},  {"3B", b.t},  {"HR", b.hr},
                                                          {"RBI", b.rbi}, {"SB", b.sb}, {"CS", b.cs}, {"BB", b.bb},
                                                          {"SO", b.k}};
        for (const auto& [token, value] : counts) t.set_token_number(token, value);
        t.set_token_value("AVG", history_rate_text(b.avg).c_str());
        t.set_token_value("OBP", history_rate_text(b.obp).c_str());
        t.set_token_value("SLG", history_rate_text(b.slg).c_str());
        t.set_token_value("OPS", history_rate_text(b.ops).c_str());
        t.set_token_value("VORP", history_fixed_text(b.vorp, 1).c_str());
        return true;
    });
    return true;
}

// Built like the batting register, with pitching stats throughout: season lines with totals and
// averages first, then the players who pitched for the team.
bool make_history_team_pitching_register_page(FILE* file, int32_t team_id) {
    LEAGUE* league = nullptr;
    TEAM* team = file != nullptr ? find_history_team(team_id, &league) : nullptr;
    if (team == nullptr) return false;
    add_history_team_menus(file, *league, *team, 6);
    int32_t first = 0, last = 0;
    history_team_span(*team, *league, first, last);
    append_template(TEMPLATES_ENGINE::get_template("history_team_pitching_reg_t_table_start.tpl"), file);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("history_team_pitching_reg_t_line.tpl");
    PITCHING_STATS total;
    HISTORY_ROW_SHADE shade;
    // The plain token names stand for what the pitchers allowed: H comes from ha, HR from hra and
    // OAVG from avg. The prefix works as in the batting register, so the total line's ERA goes to
    // TotalERA.
    auto fill = [](TEMPLATES_ENGINE& t, const std::string& x, const PITCHING_STATS& p) {
        t.set_token_value((x + "RG").c_str(), per_game(p.r, p.g).c_str());
        const std::pair<const char*, int32_t> counts[] = {{"R", p.r},   {"G", p.g},   {"CG", p.cg}, {"SHO", p.sho},
                                                          {"SV", p.s},  {"H", p.ha},  {"HR", p.hra}, {"BB", p.bb},
                                                          {"SO", p.k}};
        for (const auto& [token, value] : counts) t.set_token_number((x + token).c_str(), value);
        t.set_token_value((x + "ERA").c_str(), history_fixed_text(p.era, 2).c_str());
        // Innings need both ip and ipf to show the part innings, so they are set as text and not
        // with the counts above.
        t.set_token_value((x + "IP").c_str(), history_innings_text(p.ip, p.ipf).c_str());
        t.set_token_value((x + "WHIP").c_str(), history_fixed_text(p.whip, 2).c_str());
        t.set_token_value((x + "OAVG").c_str(), history_rate_text(p.avg).c_str());
        t.set_token_value((x + "BABIP").c_str(), history_rate_text(p.babip).c_str());
    };
    for (int32_t year = first; year <= last; ++year) {
        if (year == first) append_template(TEMPLATES_ENGINE::get_template("history_team_pitching_reg_t_headline.tpl"), file);
        const HISTORY_TEAM_SEASON season = load_history_team_season(*team, year);
        line->clear_token_values();
        fill_season(*line, *team, year);
        fill(*line, "", season.pitching);
        line->set_token_value("CLASS", shade.next());
        append_template(line, file);
        // Keeps the sum that feeds both the total line and the averages.
        PLAYER::accumulate_pitching(total, season.pitching);
    }
    const int32_t seasons = last - first + 1;
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("history_team_pitching_reg_t_table_end.tpl");
    fill(*end, "Total", total);
    // The innings average uses the whole innings in ip alone: 4380 over 3 seasons gives 1460.
    const std::pair<const char*, int32_t> averages[] = {{"AvgR", total.r},    {"AvgG", total.g},  {"AvgCG", total.cg},
                                                        {"AvgSHO", total.sho}, {"AvgSV", total.s}, {"AvgIP", total.ip},
                                                        {"AvgH", total.ha},   {"AvgHR", total.hra}, {"AvgBB", total.bb},
                                                        {"AvgSO", total.k}};
    for (const auto& [token, value] : averages) end->set_token_value(token, season_average(value, seasons).c_str());
    append_template(end, file);
    write_players(file, "history_team_pitching_reg", players_of_team(*team), [&](PLAYER& player, TEMPLATES_ENGINE& t) {
        // As in the batting register, the sum overwrites the pitching stats held by the player and
        // must run before they are read.
        player.sum_pitching_stats_for_team(team->team_id);
        const PITCHING_STATS& p = player.pitching_stats();
        // A player who only batted for the team has no games here, so he is neither listed nor
        // counted.
        if (p.g <= 0) return false;
        // An asterisk after the name marks a player whose throws value is 2; the name is copied
        // into a std::string so that it can be added.
        t.set_token_text("Player_Name", (std::string(player.get_full_name(false).c_str()) + (player.throws == 2 ? "*" : "")).c_str());
        const std::pair<const char*, int32_t> counts[] = {{"W", p.w},   {"L", p.l},     {"G", p.g},   {"GS", p.gs},
                                                          {"CG", p.cg}, {"SHO", p.sho}, {"SV", p.s},  {"H", p.ha},
                                                          {"ER", p.er}, {"HR", p.hra},  {"BB", p.bb}, {"SO", p.k}};
        for (const auto& [token, value] : counts) t.set_token_number(token, value);
        t.set_token_value("Pct", history_rate_text(p.winp).c_str());
        t.set_token_value("ERA", history_fixed_text(p.era, 2).c_str());
        t.set_token_value("IP", history_innings_text(p.ip, p.ipf).c_str());
        // Returning true lets write_players add the id, the years and the shading and then write
        // the line.
        return true;
    });
    return true;
}
