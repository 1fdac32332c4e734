// The league's standings report (every division, and the wild-card race of each sub-league) and the power
// rankings, whose weekly build keeps each team's place for the next week's comparison.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "database/database.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/team/team.h"
#include "reports/league_pages/league_page_frame.h"
#include "reports/league_pages/league_pages.h"
#include "reports/report_blocks.h"
#include "reports/report_boxes.h"
#include "reports/templates_engine.h"

namespace {

// Adds one team's row to the end of g_report_text. The division and wild-card tables share it, so
// a new column shows up in both. The one template object serves row after row, hence the clearing
// first: a token left over from the previous team would otherwise carry into this one. row counts
// from 0 within its table and only picks the alternating LINE value.
void append_standings_line(TEMPLATES_ENGINE* line, const TEAM& team, int32_t row) {
    line->clear_token_values();
    line->set_token_value("LINE", row % 2 == 0 ? "1" : "2");
    line->set_token_value("TEAM_URL", team_page_link(team.team_id).c_str());
    line->set_token_text("TEAM_NAME", (std::string(team.name.c_str()) + " " + team.nickname.c_str()).c_str());
    line->set_token_number("W", team.w);
    line->set_token_number("L", team.l);
    line->set_token_value("PCT", average_text(team.pct).c_str());
    line->set_token_text("GB", games_behind_text(team.gb).c_str());
    // The expected record is laid over the games actually played: 50 expected wins in 90 games
    // print as 50-40. Diff is then real wins minus expected ones, so a team with 54 wins shows 4,
    // and a negative number means fewer wins than expected.
    const int32_t expected = expected_wins(team);
    line->set_token_value("Pyt.Rec", (std::to_string(expected) + "-" + std::to_string(team.g - expected)).c_str());
    line->set_token_number("Diff", team.w - expected);
    line->set_token_value("Home", split_record_text(team, WON_LOST_HOME).c_str());
    line->set_token_value("Away", split_record_text(team, WON_LOST_AWAY).c_str());
    line->set_token_value("XInn", split_record_text(team, WON_LOST_EXTRA_INNINGS).c_str());
    line->set_token_value("1Run", split_record_text(team, WON_LOST_ONE_RUN).c_str());
    // The value 1000 stands for no number to show and prints as a blank; other values go through
    // the text helper.
    line->set_token_text("M#", team.magic_number == 1000 ? " " : report_magic_number_text(team.magic_number).c_str());
    line->set_token_text("Streak", league_streak_text(team.streak).c_str());
    const WIN_LOSS last_ten = last_ten_record(team);
    line->set_token_value("Last10", (std::to_string(last_ten.w) + "-" + std::to_string(last_ten.l)).c_str());
    g_report_text += line->get_work_buffer();
}

// The three templates that append_team_table needs, fetched once per report and passed along
// together. The pointers are only borrowed here; nothing in this struct frees them.
struct STANDINGS_TEMPLATES {
    TEMPLATES_ENGINE* division_header;
    TEMPLATES_ENGINE* division_footer;
    TEMPLATES_ENGINE* line;
};

// Writes header, rows and footer for one group of teams. The caller's vector is sorted in place,
// and row numbers start again at 0, so the shading begins the same way in each table. An empty
// vector still gives a header and a footer.
void append_team_table(const STANDINGS_TEMPLATES& t, const char* title, std::vector<TEAM*>& teams) {
    sort_teams_as_standings(teams);
    t.division_header->clear_token_values();
    t.division_header->set_token_text("DIVISION_TITLE", title);
    g_report_text += t.division_header->get_work_buffer();
    for (size_t i = 0; i < teams.size(); ++i) append_standings_line(t.line, *teams[i], static_cast<int32_t>(i));
    t.division_footer->clear_token_values();
    g_report_text += t.division_footer->get_work_buffer();
}

}  // namespace

// Leaves the finished tables in g_report_text instead of returning them, so a caller has to take
// the text before anything else writes to that buffer. It is cleared before the league is looked
// up: with no database or an unknown league the result is an empty text, not the remains of an
// earlier report.
void make_league_standings_table(int32_t league_id) {
    g_report_text.clear();
    LEAGUE* league = gs_game_database != nullptr ? gs_game_database->get_league(league_id) : nullptr;
    if (league == nullptr) return;
    TEMPLATES_ENGINE* sub_header = TEMPLATES_ENGINE::get_template("league_standings_report_sub_league_header.tpl");
    TEMPLATES_ENGINE* sub_footer = TEMPLATES_ENGINE::get_template("league_standings_report_sub_league_footer.tpl");
    const STANDINGS_TEMPLATES t{TEMPLATES_ENGINE::get_template("league_standings_report_division_header.tpl"),
                                TEMPLATES_ENGINE::get_template("league_standings_report_division_footer.tpl"),
                                TEMPLATES_ENGINE::get_template("league_standings_report_division_line.tpl")};
    for (int32_t s = 0; s < league->sub_leagues.get_count(); ++s) {
        const SUB_LEAGUE* sub = league->get_sub_league(s);
        if (sub == nullptr) continue;
        // Runs again for each sub-league, not once before the loop, since the wild-card update of
        // the previous round has come in between. The division tables below then start from
        // division standings.
        league->update_standings();
        sub_header->clear_token_values();
        sub_header->set_token_text("SUBLEAGUE_TITLE", (std::string(sub->name.c_str()) + "  Standings").c_str());
        g_report_text += sub_header->get_work_buffer();
        for (int32_t d = 0; d < sub->divisions.get_count(); ++d) {
            const DIVISION* division = sub->get_division(d);
            if (division == nullptr) continue;
            std::vector<TEAM*> teams;
            for (int32_t i = 0; i < division->get_team_count(); ++i)
                if (TEAM* team = gs_game_database->get_team(division->get_team_id(i))) teams.push_back(team);
            append_team_table(t, division->name.c_str(), teams);
        }
        // The wild-card block has to follow the division tables: both kinds print from the same
        // TEAM fields, so the division rows must already be text when the wild-card update runs.
        // It is left out when the league has no wild cards or its playoffs are disabled.
        if (league->league_playoffs.num_wild_cards > 0 && league->playoffs_disabled == 0) {
            league->update_wild_card_standings();
            PTRARRAY list(32, 32);
            league->get_sub_league_teams(list, s);
            std::vector<TEAM*> teams;
            for (int32_t i = 0; i < list.get_count(); ++i) {
                TEAM* team = list.get_as<TEAM>(i);
                // pos is read after the wild-card update; teams standing at 0 there are kept out
                // of the table.
                if (team != nullptr && team->pos != 0) teams.push_back(team);
            }
            append_team_table(t, (std::string(sub->abbr.c_str()) + "  Wild Card").c_str(), teams);
        }
        sub_footer->clear_token_values();
        g_report_text += sub_footer->get_work_buffer();
    }
}

ZIRK_STRING build_league_standings_report(int32_t league_id) {
    LEAGUE_PAGE page;
    if (!begin_league_page(page, league_id, "_standings.html", "league_standings_report.tpl"))
        return league_page_not_written(page.name);
    set_league_page_title(page, "Standings Report");
    // The table builder looks the league up again by id and clears the shared buffer itself, so
    // its text is picked up directly after the call.
    make_league_standings_table(league_id);
    page.page->set_token_value("STANDINGS", g_report_text.c_str());
    return finish_league_page(page);
}

// The winning percentage carries most of the weight, and the streak and the last ten games shift
// it by a few points. A streak of 3, a pct of .600 and a 7-3 run give 3 + 108 + 4 = 115.
double power_points(int32_t streak, double pct, const WIN_LOSS& last_ten) {
    return streak + 180.0 * pct + (last_ten.w - last_ten.l);
}

// Compares two places, where a smaller number is better, so a positive difference is a climb. From
// 5th to 2nd is 3 and gives "++", from 5th to 4th gives "+", from 5th to 7th is -2 and gives "-".
// A last_week of 0 means that no place has been stored, and the mark stays blank.
std::string power_tendency(int32_t last_week, int32_t place) {
    if (last_week == 0) return " ";
    const int32_t d = last_week - place;
    if (d == 0) return "o";
    if (d >= 3) return "++";
    if (d > 0) return "+";
    if (d <= -3) return "--";
    return "-";
}

// Ranks the teams by power_points, writes a line for each when the page is open, and with store
// set records the new places in the teams. Each storing run replaces the base of the next
// comparison, so store belongs to the weekly build and not to a mere redraw of the page.
ZIRK_STRING build_league_power_rankings_report(int32_t league_id, bool store) {
    LEAGUE_PAGE page;
    const bool open = begin_league_page(page, league_id, "_team_power_rankings_page.html",
                                        "league_team_power_rankings_page.tpl");
    // The places are kept for next week even when the page itself cannot be written.
    if (page.league == nullptr || (!open && !store)) return league_page_not_written(page.name);
    PTRARRAY list(32, 32);
    page.league->get_teams(list);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (TEAM* team = list.get_as<TEAM>(i)) {
            // The points are parked in the team's sort_value, where both the comparator and the
            // Points column read them; sorting by anything else in between would overwrite the
            // figure.
            team->sort_value = power_points(team->streak, team->pct, last_ten_record(*team));
            teams.push_back(team);
        }
    // Most points first; on equal points the higher team_id goes ahead. Places come from the
    // position in this order, so teams level on points still get different places.
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) {
        if (a->sort_value != b->sort_value) return a->sort_value > b->sort_value;
        return a->team_id > b->team_id;
    });
    // A null line is the sign for ranking without output: the loop then skips the text and only
    // stores places.
    TEMPLATES_ENGINE* line = open ? TEMPLATES_ENGINE::get_template("league_team_power_rankings_line.tpl") : nullptr;
    for (size_t i = 0; i < teams.size(); ++i) {
        TEAM& team = *teams[i];
        const int32_t place = static_cast<int32_t>(i) + 1;
        if (line != nullptr) {
            line->clear_token_values();
            const std::string last_week = team.power_rank_last_week == 0 ? "-" : ordinal_text(team.power_rank_last_week);
            line->set_token_value("RankLastWeek", (ordinal_text(place) + "  (" + last_week + ")").c_str());
            line->set_token_number("Team_ID", team.team_id);
            line->set_token_text("Team_Name", team.name.c_str());
            line->set_token_number("Points", static_cast<int32_t>(std::lround(team.sort_value)));
            line->set_token_text("Tendency", power_tendency(team.power_rank_last_week, place).c_str());
            line->set_token_value("Record", (std::to_string(team.w) + "-" + std::to_string(team.l)).c_str());
            line->set_token_value("PCT", average_text(team.pct).c_str());
            line->set_token_value("AVG", average_text(team.batting_stats.avg).c_str());
            char era[32];
            std::snprintf(era, sizeof era, "%.2f", team.pitching_stats.era);
            line->set_token_value("ERA", era);
            const int32_t expected = expected_wins(team);
            line->set_token_value("PytRec", (std::to_string(expected) + "-" + std::to_string(team.g - expected)).c_str());
            line->set_token_number("Diff", team.w - expected);
            if (i % 2 == 0) line->set_token_value("CLASS", "g");
            g_report_text += line->get_work_buffer();
        }
        // This must stay below the line output, which still needs the old place for RankLastWeek
        // and Tendency. Stored earlier, each team would be compared with its own new place and
        // show no movement.
        if (store) team.power_rank_last_week = static_cast<int16_t>(place);
    }
    // Reached without an open page only when store was set; the places are kept by now, and the
    // caller still learns that no page was written.
    if (!open) return league_page_not_written(page.name);
    set_league_page_title(page, "Team Power Rankings");
    page.page->set_token_value("LINES", g_report_text.c_str());
    return finish_league_page(page);
}
