// The league's organisations ranked by their farm systems: points for every prospect among the league's top
// hundred, and each organisation's five best of them.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "reports/league_pages/league_page_frame.h"
#include "reports/league_pages/league_pages.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"

namespace {

// Prospects past this place earn no points and are not named in any row, since the list is cut to
// this length before either step.
constexpr size_t COUNTED = 100;

// Index 0 of the table is a filler, so that code 1 is "P", code 6 is "SS" and code 13 is "CL". The
// range test keeps other codes from reading outside the table and gives them "-". A new position
// needs both a new entry and a higher limit.
const char* position_text(int32_t code) {
    static const char* const POSITIONS[] = {"-", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    return code >= 1 && code <= 13 ? POSITIONS[code] : "-";
}

}  // namespace

// The index counts from 0. The best prospect gets 30 + 20 + 1 = 51, index 3 gets 25 + 19 + 1 = 45
// (97 / 5 is 19.4, rounded to 19), and index 99 gets 0 + 0 + 1 = 1. The final 1 keeps the last of
// the hundred from being worth nothing.
int32_t system_points(int32_t index) {
    int32_t tier = 0;
    if (index <= 2) tier = 30;
    else if (index <= 4) tier = 25;
    else if (index <= 9) tier = 20;
    else if (index <= 14) tier = 15;
    else if (index <= 19) tier = 10;
    else if (index <= 29) tier = 7;
    else if (index <= 39) tier = 4;
    else if (index <= 49) tier = 2;
    return tier + static_cast<int32_t>(std::lround((100 - index) / 5.0)) + 1;
}

ZIRK_STRING build_league_top_systems_report(int32_t league_id) {
    LEAGUE_PAGE p;
    if (!begin_league_page(p, league_id, "_top_minor_league_systems.html", "league_top_minor_league_systems.tpl"))
        return league_page_not_written(p.name);
    LEAGUE& league = *p.league;
    TEMPLATES_ENGINE& page = *p.page;
    TEMPLATES_ENGINE* row = TEMPLATES_ENGINE::get_template("league_top_minor_league_systems_line.tpl");
    TEMPLATES_ENGINE* item = TEMPLATES_ENGINE::get_template("league_top_minor_league_systems_item.tpl");
    const char* title = "Top Minor League Systems";
    fill_league_page_header(&league, &page, title);
    page.set_token_value("LEAGUE_FG_COLOR", html_hex_colour(league.get_text_color()).c_str());
    page.set_token_value("LEAGUE_BG_COLOR", html_hex_colour(league.get_background_color()).c_str());
    if (gs_game_database->world != nullptr)
        page.set_token_value("DATE", date_to_string(gs_game_database->world->current_date, 2).c_str());
    page.set_token_text("LEAGUE_NAME", league.name.c_str());
    page.set_token_text("TITLE", title);
    set_page_header_wide(page, league_id);

    std::vector<PLAYER*> prospects = league_prospect_list(league);
    // The place in this list is the prospect's rank, for the points as well as for the number
    // shown behind his name, so the order must not change from here on.
    if (prospects.size() > COUNTED) prospects.resize(COUNTED);
    PTRARRAY list(32, 32);
    league.get_teams(list);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (TEAM* team = list.get_as<TEAM>(i)) {
            // The points are added up in the sort_key of the shared TEAM objects, so whatever was
            // left there must be cleared first. The points stay in it after the page is done.
            team->sort_key = 0;
            teams.push_back(team);
        }
    // A prospect whose organisation is not among the league's teams adds no points, but he still
    // takes up his place in the ranking.
    for (size_t i = 0; i < prospects.size(); ++i)
        for (TEAM* team : teams)
            if (team->team_id == prospects[i]->organization_id) team->sort_key += system_points(static_cast<int32_t>(i));
    // Equal points keep the league's team order.
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) { return a->sort_key > b->sort_key; });

    std::string rows;
    for (size_t t = 0; t < teams.size(); ++t) {
        const TEAM& team = *teams[t];
        std::string items;
        int32_t shown = 0;
        // The prospects are walked from the best down, so the first five that belong to the team
        // are its five best.
        for (size_t i = 0; i < prospects.size() && shown < 5; ++i) {
            const PLAYER& player = *prospects[i];
            if (player.organization_id != team.team_id) continue;
            item->clear_token_values();
            // The separator belongs to the item after it, so the list neither starts nor ends with
            // a comma.
            item->set_token_value("Pos", shown == 0 ? "" : ", ");
            item->set_token_number("Player_ID", player.id);
            item->set_token_text("Player_Name", (std::string(position_text(player.position)) + " " +
                                                 player.get_short_name(true).c_str()).c_str());
            // This is the rank among all the league's prospects, not within the organisation: the
            // prospect at index 11 is shown with the ordinal of 12.
            item->set_token_value("Text", ("(" + ordinal_text(static_cast<int32_t>(i) + 1) + ")").c_str());
            items += item->get_work_buffer();
            ++shown;
        }
        row->clear_token_values();
        // The rank is the place in the sorted list, so teams with equal points still get different
        // ranks.
        row->set_token_value("Rank", ordinal_text(static_cast<int32_t>(t) + 1).c_str());
        row->set_token_number("Team_ID", team.team_id);
        row->set_token_text("Team_Name", (std::string(team.name.c_str()) + " " + team.nickname.c_str()).c_str());
        row->set_token_value("Points", std::to_string(team.sort_key).c_str());
        row->set_token_value("Top5Prospects", items.c_str());
        if (t % 2 == 0) row->set_token_value("CLASS", "g");
        rows += row->get_work_buffer();
    }
    page.set_token_value("SYSTEMS", rows.c_str());
    // The standings token stays empty: this page has no standings of its own to show.
    page.set_token_value("STANDINGS", "");
    return finish_league_page(p);
}
