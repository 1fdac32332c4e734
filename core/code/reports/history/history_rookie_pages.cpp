// A sub-league season's rookies and drafted players: every player of the league who came into it that
// season, with his career in the league (a drafted player who has not played in it with his minor-league
// totals, marked).
#include <algorithm>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "reports/history/history_reports.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"

namespace {

// Both pages of this file share this for their batter rows. Each token name sits beside the field
// that feeds it, so a new column needs one pair here and the same token in the line templates of
// both pages. Counts go in as numbers; the four rates are formatted first and go in as text.
void fill_batting(TEMPLATES_ENGINE& line, const BATTING_STATS& b) {
    const std::pair<const char*, int32_t> counts[] = {{"G", b.g},   {"AB", b.ab}, {"R", b.r},   {"H", b.h},
                                                      {"2B", b.d},  {"3B", b.t},  {"HR", b.hr}, {"RBI", b.rbi},
                                                      {"SB", b.sb}, {"CS", b.cs}, {"BB", b.bb}, {"SO", b.k}};
    for (const auto& [token, value] : counts) line.set_token_number(token, value);
    line.set_token_value("AVG", history_rate_text(b.avg).c_str());
    line.set_token_value("OBP", history_rate_text(b.obp).c_str());
    line.set_token_value("SLG", history_rate_text(b.slg).c_str());
    line.set_token_value("OPS", history_rate_text(b.ops).c_str());
}

// The tokens H, HR and BB have the same names as in the batting rows, but here they carry what the
// pitcher gave up (ha, hra, bb). Innings need two fields, ip for the whole innings and ipf for the
// part, and neither is right alone.
void fill_pitching(TEMPLATES_ENGINE& line, const PITCHING_STATS& p) {
    const std::pair<const char*, int32_t> counts[] = {{"W", p.w},   {"L", p.l},     {"G", p.g},   {"GS", p.gs},
                                                      {"CG", p.cg}, {"SHO", p.sho}, {"SV", p.s},  {"H", p.ha},
                                                      {"ER", p.er}, {"HR", p.hra},  {"BB", p.bb}, {"SO", p.k}};
    for (const auto& [token, value] : counts) line.set_token_number(token, value);
    line.set_token_value("Pct", history_rate_text(p.winp).c_str());
    line.set_token_value("ERA", history_fixed_text(p.era, 2).c_str());
    line.set_token_value("IP", history_innings_text(p.ip, p.ipf).c_str());
}

// Gathers the checks both pages need before they write anything: an open file, a loaded database,
// a known league and an existing sub-league. A null result makes the page return false with the
// file untouched. After a non-null result the pages use gs_game_database without testing it again.
LEAGUE* page_league(FILE* file, int32_t league_id, int32_t sub) {
    LEAGUE* league = file != nullptr && gs_game_database != nullptr ? gs_game_database->get_league(league_id) : nullptr;
    return league != nullptr && history_sub_league(*league, sub) != nullptr ? league : nullptr;
}


}  // namespace

// Collects the season's newcomers in one pass over the database, sorts them once, then writes the
// batting and the pitching table from the same list. Players are chosen by league and year; sub is
// checked and goes to the menu.
bool make_history_rookies_page(FILE* file, int32_t league_id, int32_t sub, int32_t year) {
    LEAGUE* league = page_league(file, league_id, sub);
    if (league == nullptr) return false;
    g_report_text.clear();
    add_sl_page_sub_menu(file, *league, sub, year, 6);
    // Holds copies of the statistics, not references: a PLAYER has one working set that every sum
    // call fills anew, so a later sum for the same player would otherwise change rows already
    // collected.
    struct ROOKIE {
        PLAYER* player;
        BATTING_STATS batting;
        PITCHING_STATS pitching;
        int32_t first, last;
    };
    std::vector<ROOKIE> rookies;
    PTRARRAY& all = gs_game_database->players;
    for (int32_t i = 0; i < all.get_count(); ++i) {
        PLAYER* player = all.get_as<PLAYER>(i);
        if (player == nullptr || !player->is_first_season(year, league_id)) continue;
        // Only the set that fits the player's position is summed. The other one copied below holds
        // whatever the player had before, so it must not be printed; the table loop keeps to this
        // by splitting on the same position test.
        if (player->position == 1) player->sum_career_pitching_stats(league_id, 1, 0, 0);
        else player->sum_career_batting_stats(league_id, 1, 0, 0, 0);
        rookies.push_back({player, player->batting_stats(), player->pitching_stats(),
                           player->first_stats_year, player->last_stats_year});
    }
    // Stable, so players who compare equal by name stay in database order and the page comes out
    // the same each time.
    std::stable_sort(rookies.begin(), rookies.end(),
                     [](const ROOKIE& a, const ROOKIE& b) { return compare_players_by_name(a.player, b.player, 0) < 0; });
    for (const bool pitchers : {false, true}) {
        const std::string prefix = pitchers ? "history_sl_rookies_pitching" : "history_sl_rookies_batting";
        append_template(TEMPLATES_ENGINE::get_template((prefix + "_table_start.tpl").c_str()), file);
        TEMPLATES_ENGINE* section = TEMPLATES_ENGINE::get_template((prefix + "_section.tpl").c_str());
        section->set_token_text("Position", pitchers ? "Pitching Stats" : "Batting Stats");
        append_template(section, file);
        TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template((prefix + "_line.tpl").c_str());
        const std::string headline = prefix + "_headline.tpl";
        const std::string headline_add = prefix + "_headline_add.tpl";
        // Created anew for each table, as is the shade, so headings, row count and row colouring
        // start again with the pitchers.
        HISTORY_REGISTER_ROWS rows(file, headline.c_str(), headline_add.c_str());
        HISTORY_ROW_SHADE shade;
        for (const ROOKIE& rookie : rookies) {
            if ((rookie.player->position == 1) != pitchers) continue;
            // One line template serves all the rows; without clearing, a token that is not set for
            // this player would show the previous player's value.
            line->clear_token_values();
            line->set_token_number("Player_ID", rookie.player->id);
            line->set_token_text("Player_Name", rookie.player->get_full_name(false).c_str());
            std::string span = std::to_string(rookie.first);
            // A career within one year shows as "2015", a longer one as "2015-2019".
            if (rookie.last > rookie.first) span += "-" + std::to_string(rookie.last);
            line->set_token_value("FromTo", span.c_str());
            if (pitchers) fill_pitching(*line, rookie.pitching);
            else fill_batting(*line, rookie.batting);
            line->set_token_value("CLASS", shade.next());
            rows.write(line);
        }
        TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template((prefix + "_table_end.tpl").c_str());
        // The total stands once, below the second table, and covers both: 12 batters and 9
        // pitchers give "21 Players".
        if (pitchers) end->set_token_text("Count", (std::to_string(rookies.size()) + " Players").c_str());
        append_template(end, file);
    }
    return true;
}

// Works like the rookies page, but picks players by draft league and draft year, so those who have
// yet to play in the league are listed too.
bool make_history_drafted_players_page(FILE* file, int32_t league_id, int32_t sub, int32_t year) {
    LEAGUE* league = page_league(file, league_id, sub);
    if (league == nullptr) return false;
    g_report_text.clear();
    add_sl_page_sub_menu(file, *league, sub, year, 7);
    // The flag says that the copied figures are minor-league totals, which the row needs to know
    // after the sums are done.
    struct DRAFTED {
        PLAYER* player;
        BATTING_STATS batting;
        PITCHING_STATS pitching;
        bool marked;
    };
    std::vector<DRAFTED> drafted;
    PTRARRAY& all = gs_game_database->players;
    for (int32_t i = 0; i < all.get_count(); ++i) {
        PLAYER* player = all.get_as<PLAYER>(i);
        if (player == nullptr || player->draft_league_id != league_id || player->draft_year != year) continue;
        bool marked = false;
        if (player->position == 1) {
            player->sum_career_pitching_stats(league_id, 1, 0, 0);
            // The league sum has to come first, because its game count decides. With no league
            // games the minor-league sum replaces it in the player's working set; a single league
            // game is enough to keep the league figures, and the two are not added together.
            if (player->pitching_stats().g <= 0) {
                player->sum_minor_league_pitching_stats();
                marked = true;
            }
        } else {
            player->sum_career_batting_stats(league_id, 1, 0, 0, 0);
            if (player->batting_stats().g <= 0) {
                player->sum_minor_league_batting_stats();
                marked = true;
            }
        }
        drafted.push_back({player, player->batting_stats(), player->pitching_stats(), marked});
    }
    // Round and pick, the earliest first; equal picks by name from Z to A.
    std::stable_sort(drafted.begin(), drafted.end(), [](const DRAFTED& a, const DRAFTED& b) {
        return compare_players_by_draft_pick(a.player, b.player, 1) < 0;
    });
    for (const bool pitchers : {false, true}) {
        const std::string prefix = pitchers ? "history_sl_drafted_pitchers" : "history_sl_drafted_batters";
        append_template(TEMPLATES_ENGINE::get_template((prefix + "_table_start.tpl").c_str()), file);
        TEMPLATES_ENGINE* section = TEMPLATES_ENGINE::get_template((prefix + "_section.tpl").c_str());
        section->set_token_text("Position", pitchers ? "Pitchers" : "Batters");
        append_template(section, file);
        TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template((prefix + "_line.tpl").c_str());
        const std::string headline = prefix + "_headline.tpl";
        const std::string headline_add = prefix + "_headline_add.tpl";
        HISTORY_REGISTER_ROWS rows(file, headline.c_str(), headline_add.c_str());
        HISTORY_ROW_SHADE shade;
        for (const DRAFTED& entry : drafted) {
            PLAYER* player = entry.player;
            if ((player->position == 1) != pitchers) continue;
            line->clear_token_values();
            line->set_token_number("Rd", player->draft_round);
            line->set_token_number("Pick", player->draft_pick);
            // An id of zero or less means no drafting team and leaves a blank in the column.
            // Otherwise the abbreviation is the one the team had in the draft year.
            const TEAM* team = player->draft_team_id > 0 ? gs_game_database->get_team(player->draft_team_id) : nullptr;
            line->set_token_text("By", team != nullptr ? get_historical_abbr(*team, year).c_str() : " ");
            line->set_token_number("Player_ID", player->id);
            line->set_token_text("Player_Name", player->get_full_name(false).c_str());
            if (pitchers) fill_pitching(*line, entry.pitching);
            else fill_batting(*line, entry.batting);
            // Both tokens depend on the same flag, so the row colour and the player link of a
            // marked entry change together.
            line->set_token_value("COLOR", entry.marked ? "m" : "s");
            line->set_token_value("LINKCLASS", entry.marked ? "m" : "a1");
            line->set_token_value("CLASS", shade.next());
            rows.write(line);
        }
        TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template((prefix + "_table_end.tpl").c_str());
        // Counts the rows of this table alone, so the batters and the pitchers each get their own
        // total.
        end->set_token_text("Count", (std::to_string(rows.rows()) + (pitchers ? " Pitchers Drafted" : " Batters Drafted")).c_str());
        append_template(end, file);
    }
    return true;
}
