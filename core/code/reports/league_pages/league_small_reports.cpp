// Two small league pages: each team's record against every other team it has met, three boxes to a row, and
// the coaches of the world who are without a job.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/league/league_available_coaches.h"
#include "model/player/player_comparators.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "mytools/enum_person_texts.h"
#include "reports/league_pages/league_page_frame.h"
#include "reports/league_pages/league_pages.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"

// Builds a grid of head-to-head boxes from three nested templates: opponent lines are collected
// into a box, boxes fill the slots BOX1 to BOX3 of a row, and finished rows are joined and handed
// to the page as LINES. The coaches' page below is flat, with one filled line per coach gathered
// in g_report_text. Both methods leave early when begin_league_page fails, because p.league and
// p.page are used only after it has succeeded, and both end by returning finish_league_page.
ZIRK_STRING build_league_team_vs_team_report(int32_t league_id) {
    LEAGUE_PAGE p;
    if (!begin_league_page(p, league_id, "_team_vs_team.html", "league_team_vs_team_page.tpl"))
        return league_page_not_written(p.name);
    TEMPLATES_ENGINE* row = TEMPLATES_ENGINE::get_template("league_team_vs_team_line.tpl");
    TEMPLATES_ENGINE* box = TEMPLATES_ENGINE::get_template("league_team_vs_team_box.tpl");
    TEMPLATES_ENGINE* box_line = TEMPLATES_ENGINE::get_template("league_team_vs_team_box_line.tpl");
    set_league_page_title(p, "Team vs Team Standings");
    PTRARRAY list(32, 32);
    p.league->get_teams(list);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (TEAM* team = list.get_as<TEAM>(i)) teams.push_back(team);
    // The id decides between teams with the same name, so the order of the boxes and of the lines
    // inside them does not depend on the order in which the league listed its teams.
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) {
        const int by_name = std::strcmp(a->name.c_str(), b->name.c_str());
        return by_name != 0 ? by_name < 0 : a->team_id < b->team_id;
    });
    std::string rows, lines;
    // Zero means that no row is open; 1 to 3 is the slot for the next box. With four teams the
    // first three boxes fill a row and set this back to 0, the fourth opens a new row and leaves
    // it at 2, and the check after the loop adds that unfilled row.
    int32_t column = 0;
    int32_t line_number = 0;
    for (size_t i = 0; i < teams.size(); ++i) {
        const TEAM& team = *teams[i];
        if (column == 0) {
            row->clear_token_values();
            column = 1;
        }
        lines.clear();
        box->clear_token_values();
        box->set_token_number("Team_ID", team.team_id);
        box->set_token_text("Team_Name", (std::string(team.name.c_str()) + " " + team.nickname.c_str()).c_str());
        for (size_t k = 0; k < teams.size(); ++k) {
            // The pointer check also covers a team that is in the list twice, which would
            // otherwise get a line against itself.
            if (k == i || teams[k] == teams[i]) continue;
            const TEAM& other = *teams[k];
            WON_LOST_RECORD record;
            team.get_split_record(record, GT_REGULAR, WON_LOST_ALL, other.team_id);
            // Opponents not yet met in the regular season get no line; a team that has met nobody
            // still gets its box, with empty LINES.
            if (record.g < 1) continue;
            box_line->clear_token_values();
            box_line->set_token_number("Team_ID", other.team_id);
            box_line->set_token_text("Team_Name", (std::string(other.name.c_str()) + " " + other.nickname.c_str()).c_str());
            box_line->set_token_value("RECORD", (std::to_string(record.w) + "-" + std::to_string(record.l)).c_str());
            // The counter runs on from box to box and moves only for printed lines: after a box of
            // three lines (1, 2, 1) the next box starts with 2.
            box_line->set_token_value("LINE", line_number++ % 2 == 0 ? "1" : "2");
            lines += box_line->get_work_buffer();
        }
        box->set_token_value("LINES", lines.c_str());
        row->set_token_value(("BOX" + std::to_string(column)).c_str(), box->get_work_buffer().c_str());
        if (++column > 3) {
            rows += row->get_work_buffer();
            column = 0;
        }
    }
    if (column != 0) rows += row->get_work_buffer();
    p.page->set_token_value("LINES", rows.c_str());
    return finish_league_page(p);
}

// league_id only selects the page; the list of coaches is fetched without it, so the same coaches
// appear whichever league is asked for.
ZIRK_STRING build_league_available_coaches_report(int32_t league_id) {
    LEAGUE_PAGE p;
    if (!begin_league_page(p, league_id, "_available_coaches_page.html", "league_available_coaches_page.tpl"))
        return league_page_not_written(p.name);
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("league_available_coaches_line.tpl");
    set_league_page_title(p, "Available Coaches");
    PTRARRAY list(64, 64);
    get_available_coaches(list);
    std::vector<COACH*> coaches;
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (COACH* coach = list.get_as<COACH>(i)) coaches.push_back(coach);
    // The sort is stable, so coaches whose names compare equal stay in the order of the fetched
    // list.
    std::stable_sort(coaches.begin(), coaches.end(),
                     [](const COACH* a, const COACH* b) { return compare_persons_by_name(a, b, 0) < 0; });
    g_report_text.clear();
    for (size_t i = 0; i < coaches.size(); ++i) {
        const COACH& coach = *coaches[i];
        line->clear_token_values();
        line->set_token_text("Pos", get_coach_role_string(coach.occupation, true).c_str());
        line->set_token_number("Coach_ID", coach.id);
        line->set_token_text("Coach_Name", coach.get_full_name(false).c_str());
        line->set_token_number("Age", coach.age);
        line->set_token_number("Experience", coach.experience);
        // The first, third, fifth line and so on get the class; the others go without, because the
        // values were cleared at the top of the loop.
        if (i % 2 == 0) line->set_token_value("CLASS", "g");
        g_report_text += line->get_work_buffer();
    }
    p.page->set_token_value("LINES", g_report_text.c_str());
    return finish_league_page(p);
}
