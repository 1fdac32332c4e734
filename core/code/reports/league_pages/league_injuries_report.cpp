// The league's injury report: team by team (by name), every injured player of the roster with his position,
// injury, the days he is still out and disabled-list status, each line written to the page as it is filled.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "mytools/enum_calendar_texts.h"
#include "reports/league_pages/league_page_frame.h"
#include "reports/league_pages/league_pages.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"

namespace {

// Codes outside 1 to 13 fall back to the dash, so the index cannot leave the 14-entry table: 1
// gives "P", 10 gives "DH", and 0 or -1 gives "-".
const char* listed_position(int32_t position) {
    static const char* const POSITIONS[] = {"-", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    return position >= 1 && position <= 13 ? POSITIONS[position] : "-";
}

}  // namespace

// The list flag decides first: off the list, neither the days nor the 60-day flag is looked at.
// For example (true, 12, true) gives "12 day(s) left (60-day DL)", while (true, 0, false) gives
// "On DL, eligible for return".
std::string disabled_list_status(bool on_list, int32_t days_left, bool sixty_day) {
    if (!on_list) return "Not on DL";
    std::string text = days_left != 0 ? std::to_string(days_left) + " day(s) left" : "On DL, eligible for return";
    if (sixty_day) text += " (60-day DL)";
    return text;
}

ZIRK_STRING build_league_injuries_report(int32_t league_id) {
    const std::string name = league_page_name(league_id, "_injuries_report.html");
    g_report_text.clear();
    LEAGUE* league = gs_game_database != nullptr ? gs_game_database->get_league(league_id) : nullptr;
    if (league == nullptr) return league_page_not_written(name);
    league->update_standings();
    LEAGUE_PAGE p;
    if (!begin_league_page(p, league_id, "_injuries_report.html", "league_injuries_report_header.tpl"))
        return league_page_not_written(name);
    // These templates are fetched once and refilled for each team or player, so their tokens are
    // cleared before every refill; otherwise values from the previous block would carry over.
    TEMPLATES_ENGINE* footer = TEMPLATES_ENGINE::get_template("league_injuries_report_footer.tpl");
    TEMPLATES_ENGINE* start = TEMPLATES_ENGINE::get_template("league_injuries_report_table_start.tpl");
    TEMPLATES_ENGINE* end = TEMPLATES_ENGINE::get_template("league_injuries_report_table_end.tpl");
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("league_injuries_report_line.tpl");
    set_league_page_title(p, "Injury Report");
    set_page_header_wide(*p.page, league_id);
    // The header must reach the file before the first team, because every later block is written
    // to the same open file in page order.
    p.page->write_buffer_to_target_file(p.file);

    PTRARRAY list(32, 32);
    league->get_teams(list);
    std::vector<TEAM*> teams;
    // Null entries are dropped here, so the comparator and the team loop can dereference every
    // pointer.
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (TEAM* team = list.get_as<TEAM>(i)) teams.push_back(team);
    // Names compare byte by byte and case counts. Two teams with the same name are ordered by the
    // lower team_id, which keeps the page order independent of the order in the league's list.
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) {
        const int by_name = std::strcmp(a->name.c_str(), b->name.c_str());
        return by_name != 0 ? by_name < 0 : a->team_id < b->team_id;
    });
    for (TEAM* team : teams) {
        // Called before player_list is read, so that the loop works on this team's roster.
        team->list_roster();
        std::vector<PLAYER*> injured;
        for (int32_t i = 0; i < team->player_list.get_count(); ++i) {
            PLAYER* player = team->player_list.get_as<PLAYER>(i);
            if (player != nullptr && player->injury_is_injured != 0) injured.push_back(player);
        }
        // Decided before the table start is written, so a team with nobody injured leaves no
        // heading or empty table.
        if (injured.empty()) continue;
        start->clear_token_values();
        start->set_token_value("TEAM_BG_COLOR", html_hex_colour(get_background_color(*team)).c_str());
        start->set_token_value("TEAM_FG_COLOR", html_hex_colour(get_text_color(*team)).c_str());
        start->set_numbered_image_tokens(get_logo_file_name(*team, true).c_str(), "TEAM_LOGO_");
        start->set_token_text("TEAM_NAME", (std::string(team->name.c_str()) + " " + team->nickname.c_str()).c_str());
        start->write_buffer_to_target_file(p.file);
        for (size_t i = 0; i < injured.size(); ++i) {
            const PLAYER& player = *injured[i];
            line->clear_token_values();
            line->set_token_number("Player_ID", player.id);
            line->set_token_text("Player_Name", (std::string(listed_position(player.position)) + " " +
                                                 player.get_full_name(false).c_str()).c_str());
            line->set_token_text("Injury", player.get_injury_name().c_str());
            // A career-ending injury takes precedence over any remaining duration. The duration
            // string is a temporary that lives until the end of this statement, so its pointer
            // stays valid during the call.
            line->set_token_text("OutFor", player.injury_career_ending != 0
                                               ? "Career Over!"
                                               : get_duration_string(player.injury_left, false).c_str());
            // Membership is asked of the team, while the days and the 60-day flag come from the
            // player. Days still stored on a player who is not on this team's list are therefore
            // not shown.
            line->set_token_value("DLS", disabled_list_status(team->is_on_disabled_list(player.id, false),
                                                              player.injury_dl_left, player.is_on_dl60 != 0).c_str());
            // The index restarts with each team, so the first row of every table gets "g". Odd
            // rows keep CLASS unset from the clearing above.
            if (i % 2 == 0) line->set_token_value("CLASS", "g");
            line->write_buffer_to_target_file(p.file);
        }
        end->clear_token_values();
        end->write_buffer_to_target_file(p.file);
    }
    set_page_footer(*footer);
    footer->write_buffer_to_target_file(p.file);
    // The footer is the last block written before closing; the handle is then nulled so that p
    // does not keep a pointer to a closed file.
    p.page->close_target_file(p.file);
    p.file = nullptr;
    return league_page_not_written(name);
}
