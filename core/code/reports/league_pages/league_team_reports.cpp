// The league's team batting, pitching and fielding reports: every team by sub-league and division with its
// record and season totals, and a totals line of each sub-league's own teams.
#include <cstdio>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/stats/statistics_totals.h"
#include "model/team/team.h"
#include "model/team/team_zone_rating.h"
#include "reports/league_pages/league_page_frame.h"
#include "reports/league_pages/league_pages.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"

namespace {

// The values double as indexes into KINDS, so the order here and the order of the rows there must
// match.
enum REPORT_KIND : int32_t { BATTING, PITCHING, FIELDING };

// What sets the three reports apart in naming: the end of the page's file name, the stem of its
// template names, the page title, and the words put after a sub-league's name.
struct KIND_TEXTS {
    const char* suffix;
    // The template names are all made from this stem: "league_batting_report" leads to
    // "league_batting_report_division_line.tpl" and its siblings. A new kind needs a full set of
    // files under its own stem.
    const char* prefix;
    const char* title;
    const char* sub_title;
};
const KIND_TEXTS KINDS[3] = {
    {"_batting_report.html", "league_batting_report", "Batting Report", "  Batting"},
    {"_pitching_report.html", "league_pitching_report", "Pitching Report", "  Pitching"},
    {"_fielding_report.html", "league_fielding_report", "Fielding Report", "  Fielding"},
};

// Running sums for the totals line. Which of the members are filled depends on the kind of report.
struct TOTALS {
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    FIELDING_STATS fielding;
};

// Fills the batting columns of a row. Team rows and the totals row both come through here, as they
// do through the pitching and fielding setters, so a column added once appears in both.
void set_batting(TEMPLATES_ENGINE* line, const BATTING_STATS& b) {
    line->set_token_value("AVG", average_text(b.avg).c_str());
    line->set_token_number("HR", b.hr);
    line->set_token_number("R", b.r);
    line->set_token_number("AB", b.ab);
    line->set_token_number("H", b.h);
    line->set_token_number("2B", b.d);
    line->set_token_number("3B", b.t);
    line->set_token_number("BB", b.bb);
    line->set_token_number("K", b.k);
    line->set_token_value("OBP", average_text(b.obp).c_str());
    line->set_token_value("SLG", average_text(b.slg).c_str());
    line->set_token_value("OPS", average_text(b.ops).c_str());
    line->set_token_number("SB", b.sb);
}

void set_pitching(TEMPLATES_ENGINE* line, const PITCHING_STATS& p) {
    line->set_token_value("ERA", two_decimals(p.era).c_str());
    line->set_token_number("S", p.s);
    // Two integers joined by a point, not a decimal number: 200 and 1 give "200.1".
    line->set_token_value("IP", (std::to_string(p.ip) + "." + std::to_string(p.ipf)).c_str());
    line->set_token_number("HA", p.ha);
    line->set_token_number("R", p.r);
    line->set_token_number("ER", p.er);
    line->set_token_number("HRA", p.hra);
    line->set_token_number("BB", p.bb);
    line->set_token_number("K", p.k);
    line->set_token_value("OAVG", average_text(p.avg).c_str());
    line->set_token_number("CG", p.cg);
    line->set_token_number("SHO", p.sho);
}

void set_fielding(TEMPLATES_ENGINE* line, const FIELDING_STATS& f) {
    line->set_token_number("PO", f.po);
    line->set_token_number("A", f.a);
    line->set_token_number("TC", f.tc);
    line->set_token_number("DP", f.dp);
    line->set_token_number("TP", f.tp);
    line->set_token_number("E", f.e);
    line->set_token_value("FPCT", average_text(f.pct).c_str());
}

}  // namespace

// The share of balls in play that were turned into outs. With 6000 batters faced, 50 hit, 150 home
// runs, 500 walks and 1300 strikeouts, 4000 balls were in play; 1350 hits and 40 reached on error,
// less the 150 home runs, make 1240, and 1 - 1240 / 4000 is 0.69.
double defensive_efficiency(const PITCHING_STATS& pitching, const FIELDING_STATS& fielding) {
    // Home runs are taken out here and from the hits below, as no fielder could reach them; the
    // two subtractions belong together.
    const int32_t balls_in_play = pitching.bf - pitching.hp - pitching.hra - pitching.bb - pitching.k;
    // A team that has not pitched yet has nothing to divide by and gets 0.
    if (balls_in_play <= 0) return 0.0;
    return 1.0 - static_cast<double>(pitching.ha + fielding.roe - pitching.hra) / balls_in_play;
}

// One method serves the three reports; the kind chooses the texts, the templates and the columns,
// while the walk through sub-leagues, divisions and teams is shared. The text grows in
// g_report_text and is set into the page at the end.
ZIRK_STRING build_league_team_report(int32_t league_id, int32_t kind_index) {
    const REPORT_KIND kind = static_cast<REPORT_KIND>(kind_index);
    // kind_index is used as an index without a check, so callers must pass 0, 1 or 2.
    const KIND_TEXTS& texts = KINDS[kind];
    const std::string prefix = texts.prefix;
    LEAGUE_PAGE p;
    if (!begin_league_page(p, league_id, texts.suffix, (prefix + ".tpl").c_str())) return league_page_not_written(p.name);
    // The standings are brought up to date before any row is sorted or printed, as the rows carry
    // record and games behind next to the statistics.
    p.league->update_standings();
    TEMPLATES_ENGINE* sub_header = TEMPLATES_ENGINE::get_template((prefix + "_sub_league_header.tpl").c_str());
    TEMPLATES_ENGINE* sub_footer = TEMPLATES_ENGINE::get_template((prefix + "_sub_league_footer.tpl").c_str());
    TEMPLATES_ENGINE* division_header = TEMPLATES_ENGINE::get_template((prefix + "_division_header.tpl").c_str());
    TEMPLATES_ENGINE* division_footer = TEMPLATES_ENGINE::get_template((prefix + "_division_footer.tpl").c_str());
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template((prefix + "_division_line.tpl").c_str());
    set_league_page_title(p, texts.title);
    TOTALS totals;
    g_report_text.clear();
    for (int32_t s = 0; s < p.league->sub_leagues.get_count(); ++s) {
        const SUB_LEAGUE* sub = p.league->get_sub_league(s);
        if (sub == nullptr) continue;
        // Batting sums begin empty for each sub-league; the object lives outside the loop and
        // would otherwise carry the previous sub-league's teams along.
        totals.batting = BATTING_STATS();
        if (kind != FIELDING) totals.pitching = PITCHING_STATS();
        totals.fielding = FIELDING_STATS();
        sub_header->clear_token_values();
        sub_header->set_token_text("SUBLEAGUE_TITLE", (std::string(sub->name.c_str()) + texts.sub_title).c_str());
        g_report_text += sub_header->get_work_buffer();
        for (int32_t d = 0; d < sub->divisions.get_count(); ++d) {
            const DIVISION* division = sub->get_division(d);
            if (division == nullptr) continue;
            division_header->clear_token_values();
            division_header->set_token_text("DIVISION_TITLE", division->name.c_str());
            division_header->set_token_value("ROW_TITLE", "Team");
            g_report_text += division_header->get_work_buffer();
            std::vector<TEAM*> teams;
            // Divisions hold team ids, not teams. An id that the database does not know is passed
            // over, and a division left without teams still gets its header and footer.
            for (int32_t i = 0; i < division->get_team_count(); ++i)
                if (TEAM* team = gs_game_database->get_team(division->get_team_id(i))) teams.push_back(team);
            sort_teams_as_standings(teams);
            for (size_t i = 0; i < teams.size(); ++i) {
                const TEAM& team = *teams[i];
                line->clear_token_values();
                // i starts again in each division, so the first row of a division has the value 1.
                line->set_token_value("LINE", i % 2 == 0 ? "1" : "2");
                line->set_token_value("TEAM_URL", team_page_link(team.team_id).c_str());
                line->set_token_text("TEAM_NAME", (std::string(team.name.c_str()) + " " + team.nickname.c_str()).c_str());
                line->set_token_number("W", team.w);
                line->set_token_number("L", team.l);
                line->set_token_value("PCT", average_text(team.pct).c_str());
                line->set_token_text("GB", games_behind_text(team.gb).c_str());
                // Each case fills the columns and adds the same team to the totals in one go, so
                // the sums cover exactly the teams that were printed.
                switch (kind) {
                    case BATTING:
                        set_batting(line, team.batting_stats);
                        totals.batting.accumulate_batting(team.batting_stats);
                        break;
                    case PITCHING:
                        set_pitching(line, team.pitching_stats);
                        totals.pitching.accumulate_pitching(team.pitching_stats);
                        break;
                    case FIELDING:
                        set_fielding(line, team.fielding_stats);
                        // Needs both sets of statistics, because balls in play come from the
                        // pitching side and errors from the fielding side.
                        line->set_token_value("DEF",
                                              average_text(defensive_efficiency(team.pitching_stats, team.fielding_stats)).c_str());
                        line->set_token_value("ZR", zone_rating_text(get_total_zone_rating(team)).c_str());
                        totals.fielding.add_fielding_stats(team.fielding_stats);
                        totals.pitching.accumulate_pitching(team.pitching_stats);
                        break;
                }
                g_report_text += line->get_work_buffer();
            }
            division_footer->clear_token_values();
            g_report_text += division_footer->get_work_buffer();
        }
        // The totals reuse the division header and footer and so look like one more division, with
        // the sub-league's name in the title and no heading over the team column.
        division_header->clear_token_values();
        division_header->set_token_text("DIVISION_TITLE", (std::string(sub->name.c_str()) + " Totals").c_str());
        division_header->set_token_value("ROW_TITLE", "");
        g_report_text += division_header->get_work_buffer();
        // Clearing matters here: the template still holds the last team's link, record and games
        // behind, and the totals row sets none of these.
        line->clear_token_values();
        line->set_token_value("LINE", "1");
        line->set_token_value("TEAM_NAME", "TOTALS");
        if (kind == BATTING) set_batting(line, totals.batting);
        if (kind == PITCHING) set_pitching(line, totals.pitching);
        if (kind == FIELDING) {
            set_fielding(line, totals.fielding);
            // No efficiency is worked out for the sub-league as a whole; a dash takes its place.
            line->set_token_value("DEF", "-");
        }
        g_report_text += line->get_work_buffer();
        division_footer->clear_token_values();
        g_report_text += division_footer->get_work_buffer();
        sub_footer->clear_token_values();
        g_report_text += sub_footer->get_work_buffer();
    }
    p.page->set_token_value("CONTENT", g_report_text.c_str());
    return finish_league_page(p);
}
