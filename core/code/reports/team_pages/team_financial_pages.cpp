// The money pages: a team's financial report "team_<id>_financial_report.html" and a league's
// "league_<id>_financial_report.html" (six rankings of its teams, its best-paid players, then every team's
// figures as on its own page).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_average_salary.h"
#include "model/team/team_identity.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/number_texts.h"
#include "mytools/ui_services.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"
#include "reports/team_pages/team_page_texts.h"
#include "reports/team_pages/team_pages.h"
#include "zirk/zirk_string.h"

namespace {

// The contract's current year is an index into its salary array. An index of CONTRACT_MAX_YEARS or
// more gives 0 and the array is not read.
int32_t current_salary(const PLAYER& player) {
    const PLAYER_CONTRACT& contract = player.contract;
    return contract.current_year < CONTRACT_MAX_YEARS ? contract.salary[contract.current_year] : 0;
}

// What a player counts in the salary orders: his current-year salary on a major league contract, else 0.
int32_t counted_salary(const PLAYER& player) { return player.contract.is_major != 0 ? current_salary(player) : 0; }

// Highest counted salary first; equal salaries by last and first name, A to Z; the stable sort keeps the
// list's order among players equal in all.
bool salary_order(const PLAYER* a, const PLAYER* b) {
    // A minor league contract enters as 0, so a major league salary of 700,000 stands before a
    // minor league one of 900,000. Names are compared byte by byte. Two players equal in all three
    // keys give false both ways round, as the standard sort requires of its comparison.
    const int32_t sa = counted_salary(*a);
    const int32_t sb = counted_salary(*b);
    if (sa != sb) return sa > sb;
    const int32_t last = std::strcmp(a->get_last_name().c_str(), b->get_last_name().c_str());
    if (last != 0) return last < 0;
    return std::strcmp(a->get_first_name().c_str(), b->get_first_name().c_str()) < 0;
}

// The std::string takes its own copy of the characters, so callers can keep or join the result
// freely. A loaded game database is required.
std::string money(int32_t amount) { return gs_game_database->get_money_string(amount).c_str(); }

// The season's block and its balance (the team's current or last season's final balance).
void set_season(TEMPLATES_ENGINE* content, const FINANCIAL_BLOCK& f, int32_t balance, const char* suffix) {
    // Token names are stem plus suffix, so one list of stems serves both columns: "CASH" with
    // "Curr" fills CASHCurr, with "LastSeason" it fills CASHLastSeason. A new figure needs one
    // line below and a token for each suffix in the template.
    auto set = [&](const char* stem, const std::string& value) {
        content->set_token_value((std::string(stem) + suffix).c_str(), value.c_str());
    };
    set("GateRevenue", money(f.gate_revenue));
    set("PlayoffRevenue", money(f.playoff_revenue));
    set("MediaRevenue", money(f.media_revenue));
    set("MerchandisingRevenue", money(f.merchandising_revenue));
    set("RevenueSharing", money(f.revenue_sharing));
    set("CASHColor", balance_colour_text(f.cash));
    set("CASH", money(f.cash));
    set("PlayerExpenses", money(f.player_expenses));
    set("StaffExpenses", money(f.staff_expenses));
    set("BALANCEColor", balance_colour_text(balance));
    set("BALANCE", money(balance));
}

// Zero games, as before the first home game, give a non-breaking space instead of a division by
// zero. Otherwise the average is rounded to a whole number: 100,000 visitors in 3 games are 33,333
// per game.
std::string per_game_text(int32_t attendance, double games) {
    if (games <= 0.0) return "&#160;";
    return format_thousands(static_cast<int32_t>(std::llround(static_cast<double>(attendance) / games))).c_str();
}

}  // namespace

// Red below zero, black at exactly zero, green above.
std::string balance_colour_text(int32_t amount) {
    if (amount < 0) return "#FF0000";
    if (amount == 0) return "#000000";
    return "#02CC49";
}

// Fills the figures of one team and leaves the finished text in g_report_text, which both the
// team's own page and the league page then place in their CONTENT token. A caller must take the
// text before anything else writes to that shared buffer. With a null argument the buffer is left
// empty.
void fill_team_financial_content(TEAM* team, LEAGUE* league, TEMPLATES_ENGINE* content) {
    g_report_text.clear();
    if (team == nullptr || league == nullptr || content == nullptr) return;
    // The league page passes the same template for one team after another. Without this, a team
    // with three players would show the fourth and fifth best-paid players of the team before it.
    content->clear_token_values();
    std::string name = get_full_name(*team, true).c_str();
    // Teams of level 1 go by name alone; the others have their level added in parentheses.
    if (team->level != 1) name += std::string(" (") + get_league_level_string(team->level, false).c_str() + ")";
    content->set_token_text("TEAM_NAME", name.c_str());
    content->set_token_value("TITLE", "Team Financial Report");
    content->set_token_value("TEAM_BG_COLOR", colour_text(get_background_color(*team)).c_str());
    content->set_token_value("TEAM_FG_COLOR", colour_text(get_text_color(*team)).c_str());
    content->set_token_value("DATE", report_date_text(report_world_date(), 2).c_str());
    content->set_numbered_image_tokens(get_logo_file_name(*team, true).c_str(), "TEAM_LOGO_");
    content->set_token_number("TEAM_ID", team->team_id);
    static const char* const focus[] = {"Neutral", "Win Now!", "Rebuilding"};
    // The focus value is an index into the three texts; a value above 2 gives an empty text
    // instead of a read past the table.
    content->set_token_value("Focus", team->team_focus <= 2 ? focus[team->team_focus] : "");
    content->set_token_value("StaffPayroll", money(team->get_staff_payroll()).c_str());
    content->set_token_value("PlayerPayroll", money(team->get_player_payroll(false, false)).c_str());
    content->set_token_value("CurrentBudget", money(team->finances.budget).c_str());
    // Colour and amount come from this one value, so they cannot disagree.
    const int32_t projected = team->get_remaining_budget(nullptr, true);
    content->set_token_value("ProjectedBalanceColor", balance_colour_text(projected).c_str());
    content->set_token_value("ProjectedBalance", money(projected).c_str());
    content->set_token_value("AveragePlayerSalary", money(get_average_player_salary(*team)).c_str());
    content->set_token_value("LeagueAverageSalary", money(get_average_player_salary(*league)).c_str());

    // The loop reads team->player_list, the team's shared working list, which this call sets up
    // for the purpose. Other page steps fill the same list with other selections, so it has to be
    // listed again right before use.
    team->list_organization();
    std::vector<PLAYER*> paid;
    for (int32_t i = 0; i < team->player_list.get_count(); ++i)
        if (PLAYER* player = team->player_list.get_as<PLAYER>(i)) paid.push_back(player);
    // Sorting a separate vector of pointers leaves the team's list in its own order.
    std::stable_sort(paid.begin(), paid.end(), salary_order);
    // Places count from 1 in the token names but from 0 in the vector. A team with fewer than five
    // players leaves the remaining places unset.
    for (size_t n = 1; n <= 5 && n <= paid.size(); ++n) {
        const PLAYER& player = *paid[n - 1];
        const std::string number = std::to_string(n);
        content->set_token_number(("HighestPaidPlayerID" + number).c_str(), player.id);
        content->set_token_text(("HighestPaidPlayerName" + number).c_str(),
                                (number + ") " + player.get_full_name(false).c_str()).c_str());
        // The amount is the current-year salary whatever the contract type, while the order above
        // counts a contract that is not major league as 0.
        content->set_token_value(("HighestPaidPlayerSalary" + number).c_str(), money(current_salary(player)).c_str());
    }

    // Only the games count of the home record is used, as the divisor for this season's attendance
    // per game.
    WON_LOST_RECORD home;
    team->get_split_record(home, 0, WON_LOST_HOME, 0);
    content->set_token_value("AttendanceCurr", format_thousands(team->finances.attendance).c_str());
    content->set_token_value("AttendancePerGameCurr",
                             per_game_text(team->finances.attendance, home.g).c_str());
    set_season(content, team->finances, team->get_current_balance(), "Curr");
    content->set_token_value("AttendanceLastSeason", format_thousands(team->last_finances.attendance).c_str());
    // Half the schedule is played at home (half of an odd schedule too, not rounded); a league without a
    // schedule length shows no figure.
    content->set_token_value("AttendancePerGameLastSeason",
                             per_game_text(team->last_finances.attendance, league->rules_schedule_games_per_team / 2.0).c_str());
    // The same stems are filled again from last season's block, this time with that season's final
    // balance instead of the current one.
    set_season(content, team->last_finances, team->get_last_season_final_balance(), "LastSeason");
    g_report_text = content->get_work_buffer();
}

// Finds the team and its league, opens the page, has the figures made in g_report_text and writes
// everything in one go. The file name comes back on failures too, so it is no sign that the page
// exists.
ZIRK_STRING write_team_financial_page(int32_t team_id) {
    char file_name[48];
    std::snprintf(file_name, sizeof file_name, "team_%d_financial_report.html", team_id);
    g_report_text.clear();
    TEAM* team = report_team(team_id);
    // A failed lookup shows a message and leaves before any template has been fetched. A team that
    // was found also proves that the game database is loaded, which the league lookup below relies
    // on.
    if (team == nullptr) {
        error_msgbox("Wrong Team ID in team report!");
        return file_name;
    }
    LEAGUE* league = gs_game_database->get_league(team->league_id);
    if (league == nullptr) {
        error_msgbox("No league found for team!");
        return file_name;
    }
    TEMPLATES_ENGINE* page = TEMPLATES_ENGINE::get_template("team_financial_report_page.tpl");
    FILE* file = open_team_page_file(page, file_name);
    if (file == nullptr) return file_name;
    page->set_token_value("TITLE", "Team Financial Report");
    fill_team_page_top(page, *team, "Team Financial Report");
    // The figures come back through g_report_text and are placed at once. If the content template
    // is not available, the page is still written, without its CONTENT.
    if (TEMPLATES_ENGINE* content = TEMPLATES_ENGINE::get_template("team_financial_report_content.tpl")) {
        fill_team_financial_content(team, league, content);
        page->set_token_value("CONTENT", g_report_text.c_str());
    }
    set_page_footer(*page);
    page->write_buffer_to_target_file(file);
    page->close_target_file(file);
    release_templates_after_page();
    return file_name;
}

// The page is written in three stages to one file: the start template with the six boxes and the
// best-paid players, then one section per team, then the end. The file name is returned whether or
// not the page could be made.
ZIRK_STRING write_league_financial_page(int32_t league_id) {
    char file_name[48];
    std::snprintf(file_name, sizeof file_name, "league_%ld_financial_report.html", static_cast<long>(league_id));
    g_report_text.clear();
    LEAGUE* league = gs_game_database != nullptr ? gs_game_database->get_league(league_id) : nullptr;
    const FOLDER* folder = gs_game_database != nullptr ? gs_game_database->get_folder(LEAGUE_FOLDER_HTML_LEAGUES) : nullptr;
    // Covers a missing database, an unknown league and a missing folder in one test, so the code
    // below can use all three without asking again.
    if (league == nullptr || folder == nullptr) {
        release_templates_after_page();
        return file_name;
    }
    DATABASE& db = *gs_game_database;
    TEMPLATES_ENGINE* start = TEMPLATES_ENGINE::get_template("league_financial_report_start.tpl");
    add_head_bits(start);
    FILE* file = start->open_target_file(file_name, *folder);
    if (file == nullptr) {
        release_templates_after_page();
        return file_name;
    }
    const std::string title = std::string("League Financial Report for ") + league->name.c_str();
    start->set_token_text("TITLE", title.c_str());
    start->set_token_text("LEAGUE_NAME", league->name.c_str());
    fill_league_page_header(league, start, "Financial Report");
    TEMPLATES_ENGINE* box_start = TEMPLATES_ENGINE::get_template("league_financial_report_box_start.tpl");
    TEMPLATES_ENGINE* box_line = TEMPLATES_ENGINE::get_template("league_financial_report_box_line.tpl");
    TEMPLATES_ENGINE* box_end = TEMPLATES_ENGINE::get_template("league_financial_report_box_end.tpl");

    // The league's teams are gathered in an array and copied, without null entries, to a vector
    // that can be sorted again and again while the league's own order stays as it is.
    PTRARRAY listed{0, 0};
    league->get_teams(listed);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < listed.get_count(); ++i)
        if (TEAM* team = listed.get_as<TEAM>(i)) teams.push_back(team);
    static const char* const box_titles[] = {"Payroll", "Attendance", "Gate Revenue", "Media Revenue", "Merchandising",
                                             "Current Budget"};
    // Each round gives every team a sort_key, sorts the teams by it and builds one box. The same
    // vector is sorted every time, so teams with equal values in a later box stand in the order
    // that the box before it left.
    for (int32_t box = 1; box <= 6; ++box) {
        for (TEAM* team : teams) {
            const FINANCIAL_BLOCK& f = team->finances;
            // The order of the values must match box_titles, since both are read with box - 1. The
            // player payroll is widened to 64 bits before the staff payroll is added, so that the
            // sum cannot overflow 32 bits.
            const int64_t values[] = {static_cast<int64_t>(team->get_player_payroll(false, false)) + team->get_staff_payroll(),
                                      f.attendance, f.gate_revenue, f.media_revenue, f.merchandising_revenue, f.budget};
            team->sort_key = values[box - 1];
        }
        // Equal values keep the league's order, so that a world writes the same page twice.
        std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) { return a->sort_key > b->sort_key; });
        box_start->clear_token_values();
        box_start->set_token_value("TITLE", box_titles[box - 1]);
        // Box 2, the attendance, is the only one that is not an amount of money; it therefore has
        // its own sort code here and its own number format below.
        box_start->set_token_value("SORTCODE", box == 2 ? "n" : "u");
        // Assigning the box start, rather than appending it, drops the text of the box before.
        g_report_text = box_start->get_work_buffer();
        for (size_t i = 0; i < teams.size(); ++i) {
            const TEAM& team = *teams[i];
            box_line->clear_token_values();
            char rank[16];
            std::snprintf(rank, sizeof rank, "%hd", static_cast<int16_t>(i + 1));
            box_line->set_token_value("RANK", rank);
            box_line->set_token_number("TEAM_ID", team.team_id);
            box_line->set_token_text("TEAM_NAME", get_full_name(team, true).c_str());
            // The formatting functions take 32-bit numbers, so a larger total is shown at the
            // limit: 3,000,000,000 would appear as 2,147,483,647. The ranking itself used the full
            // value.
            const int32_t value = static_cast<int32_t>(std::clamp<int64_t>(team.sort_key, INT32_MIN, INT32_MAX));
            box_line->set_token_value("VALUE", box == 2 ? format_thousands(value).c_str() : money(value).c_str());
            // Shades the first line and every second one after it; the others keep CLASS unset
            // because the tokens were cleared.
            if (i % 2 == 0) box_line->set_token_value("CLASS", "g");
            g_report_text += box_line->get_work_buffer();
        }
        box_end->clear_token_values();
        g_report_text += box_end->get_work_buffer();
        start->set_token_value(("BOX" + std::to_string(box)).c_str(), g_report_text.c_str());
    }

    std::vector<PLAYER*> players;
    // The world's list holds persons, hence the cast. Deleted players and those of other leagues
    // are left out.
    for (int32_t i = 0; i < db.players.get_count(); ++i) {
        PLAYER* player = static_cast<PLAYER*>(db.players.get_as<PERSON>(i));
        if (player != nullptr && player->deleted == 0 && player->league_id == league_id) players.push_back(player);
    }
    std::stable_sort(players.begin(), players.end(), salary_order);
    TEMPLATES_ENGINE* players_start = TEMPLATES_ENGINE::get_template("league_financial_report_players_start.tpl");
    TEMPLATES_ENGINE* players_line = TEMPLATES_ENGINE::get_template("league_financial_report_players_line.tpl");
    TEMPLATES_ENGINE* players_end = TEMPLATES_ENGINE::get_template("league_financial_report_players_end.tpl");
    players_start->clear_token_values();
    g_report_text = players_start->get_work_buffer();
    // At most 25 lines; a smaller league simply ends earlier.
    for (size_t i = 0; i < players.size() && i < 25; ++i) {
        const PLAYER& player = *players[i];
        players_line->clear_token_values();
        char rank[16];
        std::snprintf(rank, sizeof rank, "%hd", static_cast<int16_t>(i + 1));
        players_line->set_token_value("RANK", rank);
        players_line->set_token_number("PLAYER_ID", player.id);
        players_line->set_token_text("PLAYER_NAME", player.get_full_name(false).c_str());
        // A player whose team id names no team keeps his line, but without the team's tokens.
        if (const TEAM* team = report_team(player.team_id)) {
            players_line->set_token_number("TEAM_ID", team->team_id);
            players_line->set_token_text("TEAM_NAME", get_full_name(*team, false).c_str());
        }
        // Shows the same value the list is sorted by, so the amounts never rise from one line to
        // the next.
        players_line->set_token_value("VALUE", money(counted_salary(player)).c_str());
        if (i % 2 == 0) players_line->set_token_value("CLASS", "g");
        g_report_text += players_line->get_work_buffer();
    }
    players_end->clear_token_values();
    g_report_text += players_end->get_work_buffer();
    start->set_token_value("PLAYERS", g_report_text.c_str());
    // The start template goes to the file only now, when its boxes and the player list are filled
    // in. The team sections must follow it, as the file is written from top to bottom.
    start->write_buffer_to_target_file(file);

    // The team sections by name from Z to A (the nickname plays no part), equal names the higher id first.
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) {
        // Name and then id settle the order of any two teams with different ids, so the order left
        // by the last box has no influence here.
        const int32_t order = std::strcmp(a->name.c_str(), b->name.c_str());
        if (order != 0) return order > 0;
        return a->team_id > b->team_id;
    });
    TEMPLATES_ENGINE* section = TEMPLATES_ENGINE::get_template("league_financial_report_team.tpl");
    // One section template and one content template serve all teams in turn, which is why both are
    // cleared for each team.
    TEMPLATES_ENGINE* content = TEMPLATES_ENGINE::get_template("team_financial_report_content.tpl");
    for (TEAM* team : teams) {
        g_report_text.clear();
        section->clear_token_values();
        section->set_token_value("TEAM_BG_COLOR", colour_text(get_background_color(*team)).c_str());
        section->set_token_value("TEAM_FG_COLOR", colour_text(get_text_color(*team)).c_str());
        section->set_token_number("Team_ID", team->team_id);
        section->set_token_text("TEAM_NAME", get_full_name(*team, true).c_str());
        section->set_numbered_image_tokens(get_logo_file_name(*team, true).c_str(), "TEAM_LOGO_");
        // Leaves this team's figures in g_report_text; they go into the section with the next
        // call, before the following round empties the buffer.
        fill_team_financial_content(team, league, content);
        section->set_token_value("CONTENT", g_report_text.c_str());
        section->write_buffer_to_target_file(file);
    }
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("league_financial_report_end.tpl");
    set_page_footer(*end);
    end->write_buffer_to_target_file(file);
    // The section and end templates wrote to the file as well, but the start template opened it
    // and is the one to close it, before all templates are released.
    start->close_target_file(file);
    release_templates_after_page();
    return file_name;
}
