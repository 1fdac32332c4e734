// The league's teams page (every division's teams with their logos, three to a row), its players pages (a
// letter menu and a table per initial of the last name) and its history frame page.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "mytools/enum_person_texts.h"
#include "mytools/utility_functions.h"
#include "reports/league_pages/league_page_frame.h"
#include "reports/league_pages/league_pages.h"
#include "reports/report_blocks.h"
#include "reports/report_boxes.h"
#include "reports/templates_engine.h"

namespace {

// The limit is exclusive: 20 players still get one letter menu, 21 get a second one.
constexpr int32_t LONG_LIST = 20;

// For pitchers (position 1) the role code replaces the position, so a pitcher with role 11 shows
// "SP" instead of "P". Whichever code is chosen is range-checked before indexing, and anything
// outside 1 to 13 shows "-".
const char* position_text(const PLAYER& player) {
    static const char* const POSITIONS[] = {"-", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    const int32_t code = player.position == 1 ? player.role : player.position;
    return code >= 1 && code <= 13 ? POSITIONS[code] : "-";
}

// Builds the menu as one string of links with a delimiter between neighbours, so 26 letters would
// give 25 delimiters. It collects into a local string and leaves g_report_text alone. Each link
// gets the letter in both cases; the lower-case form is the one build_league_players_page puts in
// its file names.
std::string letter_menu(int32_t league_id) {
    std::vector<ZIRK_STRING> letters;
    fill_letter_list(letters);
    TEMPLATES_ENGINE* link = TEMPLATES_ENGINE::get_template("player_sub_menu_link.tpl");
    TEMPLATES_ENGINE* delim = TEMPLATES_ENGINE::get_template("player_sub_menu_delim.tpl");
    std::string menu;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (i > 0) {
            delim->clear_token_values();
            menu += delim->get_work_buffer();
        }
        const std::string upper = letters[i].c_str();
        std::string lower = upper;
        // The cast to unsigned char is required: std::tolower is undefined for negative values,
        // which a plain char can hold for bytes above 127.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        link->clear_token_values();
        link->set_token_number("League_ID", league_id);
        link->set_token_value("Letter", upper.c_str());
        link->set_token_value("Letter_Lower", lower.c_str());
        menu += link->get_work_buffer();
    }
    return menu;
}

// Tests just the first character of the last name against the letter, through the folded
// comparison. A player whose last name is null or empty matches no letter and so appears on none
// of the letter pages.
bool starts_with_letter(const PLAYER& player, const std::string& letter) {
    const char* last = player.get_last_name().c_str();
    if (last == nullptr || *last == '\0') return false;
    const char first[2] = {last[0], '\0'};
    return compare_text_folded(first, letter.c_str(), true) == 0;
}

// Fills the caller's line template for one player and leaves it filled; the caller must take the
// work buffer before the next call clears it. The row is zero-based, so row 0 gets style "1" and
// row 1 gets style "2".
void append_player_line(TEMPLATES_ENGINE* line, PLAYER& player, int32_t row) {
    line->clear_token_values();
    line->set_token_value("LINE", row % 2 == 0 ? "1" : "2");
    line->set_token_value("PLAYER_URL", player.get_page_file_name());
    line->set_token_text("PLAYER_NAME",
                         (std::string(player.get_last_name().c_str()) + ", " + player.get_first_name().c_str()).c_str());
    line->set_token_value("Pos", position_text(player));
    // Both a team_id of 0 or less and an id the database does not find end up as "Free Agent".
    const TEAM* team = player.team_id > 0 ? gs_game_database->get_team(player.team_id) : nullptr;
    line->set_token_value("Team", team != nullptr ? team_link_html(*team, true).c_str() : "Free Agent");
    line->set_token_number("Age", player.age);
    line->set_token_value("DOB", report_date_text(player.date_of_birth, 2).c_str());
    line->set_token_text("POB", player.get_birth_city_name(false).c_str());
    line->set_token_text("Nationality", gs_game_database->get_nation_abbreviation(player.nation_id).c_str());
    line->set_token_value("Bats", get_handedness_string(player.bats, true).c_str());
    line->set_token_value("Throws", get_handedness_string(player.throws, true).c_str());
    line->set_token_text("Height", UTILITY_FUNCTIONS::get_player_height_string(static_cast<uint8_t>(player.height)));
    line->set_token_text("Weight", UTILITY_FUNCTIONS::get_player_weight_string(player.weight));
    const PLAYER_CONTRACT& contract = player.contract;
    // The current year indexes the salary array directly, so current_year 2 reads the third entry.
    // A year at or past CONTRACT_MAX_YEARS counts as salary 0 instead of reading beyond the array.
    const int32_t salary = contract.current_year < CONTRACT_MAX_YEARS ? contract.salary[contract.current_year] : 0;
    // An amount is printed just for a major contract with a positive salary; a minor contract
    // shows "-" even if it holds a salary.
    line->set_token_text("Salary",
                         contract.is_major != 0 && salary > 0 ? gs_game_database->get_money_string(salary).c_str() : "-");
}

}  // namespace

// Walks sub-leagues, their divisions and the teams in each, collecting the finished blocks in
// g_report_text, which becomes the page's CONTENT in one piece. Headers and footers are added at
// each level even when nothing lies between them, so a division without teams still shows its
// title.
ZIRK_STRING build_league_teams_page(int32_t league_id) {
    LEAGUE_PAGE p;
    if (!begin_league_page(p, league_id, "_teams.html", "league_teams_page.tpl")) return league_page_not_written(p.name);
    set_league_page_title(p, "Teams");
    TEMPLATES_ENGINE* sub_header = TEMPLATES_ENGINE::get_template("league_teams_page_sub_league_header.tpl");
    TEMPLATES_ENGINE* sub_footer = TEMPLATES_ENGINE::get_template("league_teams_page_sub_league_footer.tpl");
    TEMPLATES_ENGINE* division_header = TEMPLATES_ENGINE::get_template("league_teams_page_division_header.tpl");
    TEMPLATES_ENGINE* division_footer = TEMPLATES_ENGINE::get_template("league_teams_page_division_footer.tpl");
    TEMPLATES_ENGINE* row = TEMPLATES_ENGINE::get_template("league_teams_page_division_line.tpl");
    TEMPLATES_ENGINE* cell = TEMPLATES_ENGINE::get_template("league_teams_page_team_table.tpl");
    // Without a world there is no current date, and the team cells get month 1.
    const int32_t month = gs_game_database->world != nullptr ? gs_game_database->world->current_date.month : 1;
    // From here until CONTENT is set, the shared buffer holds the page so far. A helper called in
    // between that wrote to it would damage the page.
    g_report_text.clear();
    for (int32_t s = 0; s < p.league->sub_leagues.get_count(); ++s) {
        const SUB_LEAGUE* sub = p.league->get_sub_league(s);
        if (sub == nullptr) continue;
        sub_header->clear_token_values();
        sub_header->set_token_text("SUBLEAGUE_TITLE", sub->name.c_str());
        g_report_text += sub_header->get_work_buffer();
        for (int32_t d = 0; d < sub->divisions.get_count(); ++d) {
            const DIVISION* division = sub->get_division(d);
            if (division == nullptr) continue;
            division_header->clear_token_values();
            division_header->set_token_text("DIVISION_TITLE", division->name.c_str());
            g_report_text += division_header->get_work_buffer();
            std::vector<TEAM*> teams;
            // The division stores team ids, not pointers; ids that find no team are dropped before
            // the cells are numbered, so they leave no gap in a row.
            for (int32_t i = 0; i < division->get_team_count(); ++i)
                if (TEAM* team = gs_game_database->get_team(division->get_team_id(i))) teams.push_back(team);
            sort_teams_as_standings(teams);
            for (size_t i = 0; i < teams.size(); ++i) {
                // Column within the row, 1 to 3: indexes 0, 1, 2 give 1, 2, 3 and index 3 starts
                // again at 1.
                const int32_t k = static_cast<int32_t>(i % 3) + 1;
                // Cleared just at the first column, since the row has to keep its earlier cells
                // while it fills up. The clearing also leaves the unused columns of a short last
                // row without a team from the row above.
                if (k == 1) row->clear_token_values();
                const TEAM& team = *teams[i];
                cell->clear_token_values();
                cell->set_numbered_image_tokens(get_logo_file_name(team, true).c_str(), "TEAM_LOGO_");
                cell->set_token_number("TEAM_ID", team.team_id);
                cell->set_token_text("TEAM_NAME", (std::string(team.name.c_str()) + " " + team.nickname.c_str()).c_str());
                cell->set_token_number("MONTH", month);
                // The finished cell is itself a token value of the row: TEAM_1, TEAM_2 or TEAM_3.
                row->set_token_value(("TEAM_" + std::to_string(k)).c_str(), cell->get_work_buffer().c_str());
                // A row is emitted at its third cell or at the last team. With five teams that
                // happens at indexes 2 and 4, giving one row of three and one of two.
                if (k == 3 || i + 1 == teams.size()) g_report_text += row->get_work_buffer();
            }
            division_footer->clear_token_values();
            g_report_text += division_footer->get_work_buffer();
        }
        sub_footer->clear_token_values();
        g_report_text += sub_footer->get_work_buffer();
    }
    p.page->set_token_value("CONTENT", g_report_text.c_str());
    return finish_league_page(p);
}

// Without a letter this writes the entry page with the player count and the menu; with one it
// writes the table for that letter. Just the first character of the argument matters, so "abc"
// leads to "_players_a.html" with the title letter 'A'.
ZIRK_STRING build_league_players_page(int32_t league_id, const char* letter_argument) {
    std::string upper, lower;
    if (letter_argument != nullptr && *letter_argument != '\0') {
        upper.assign(1, static_cast<char>(std::toupper(static_cast<unsigned char>(letter_argument[0]))));
        lower.assign(1, static_cast<char>(std::tolower(static_cast<unsigned char>(letter_argument[0]))));
    }
    LEAGUE_PAGE p;
    const std::string suffix = lower.empty() ? "_players.html" : "_players_" + lower + ".html";
    if (!begin_league_page(p, league_id, suffix.c_str(), "league_players_page.tpl")) return league_page_not_written(p.name);
    const std::string title = upper.empty() ? "Players List" : "Players List, Letter '" + upper + "'";
    set_league_page_title(p, title.c_str());
    std::vector<PLAYER*> players;
    // Counts every player of the league whatever his initial, while the vector takes just those
    // matching the letter; the count is shown on the entry page.
    int32_t found = 0;
    DATABASE& db = *gs_game_database;
    for (int32_t i = 0; i < db.active_players.get_count(); ++i) {
        PLAYER* player = db.active_players.get_as<PLAYER>(i);
        if (player == nullptr || player->deleted != 0 || player->retired != 0) continue;
        // A free agent still belongs to the league he last played in, even though his league_id no
        // longer names it. Without the second condition he would be missing from the lists.
        const bool in_league = player->league_id == league_id ||
                               (player->free_agent != 0 && player->last_league_id == league_id);
        if (!in_league) continue;
        ++found;
        if (!upper.empty() && starts_with_letter(*player, upper)) players.push_back(player);
    }
    const std::string menu = letter_menu(league_id);
    p.page->set_token_value("LETTERS", menu.c_str());
    // The entry page ends here, before any sorting or table building, because no players were
    // collected for it.
    if (upper.empty()) {
        p.page->set_token_value("CONTENT", ("<br>Found " + std::to_string(found) +
                                            " players. Click on a letter to show a list of players whose names start "
                                            "with that letter.<br><br>").c_str());
        return finish_league_page(p);
    }
    // A long table gets the same menu a second time, under its own token; on shorter lists
    // LETTERS2 stays unset.
    if (static_cast<int32_t>(players.size()) > LONG_LIST) p.page->set_token_value("LETTERS2", menu.c_str());
    // The comparison returns a signed result like strcmp, so "less than zero" turns it into the
    // strict ordering the sort needs.
    std::stable_sort(players.begin(), players.end(),
                     [](const PLAYER* a, const PLAYER* b) { return compare_players_by_name(a, b, 0) < 0; });
    TEMPLATES_ENGINE* header = TEMPLATES_ENGINE::get_template("player_list_data_header.tpl");
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template("player_list_data_line.tpl");
    TEMPLATES_ENGINE* footer = TEMPLATES_ENGINE::get_template("player_list_data_footer.tpl");
    g_report_text.clear();
    header->clear_token_values();
    header->set_token_value("LETTER", upper.c_str());
    g_report_text += header->get_work_buffer();
    // The line text is copied right after each fill because all players share one template. With
    // no matches the page still gets the table's header and footer.
    for (size_t i = 0; i < players.size(); ++i) {
        append_player_line(line, *players[i], static_cast<int32_t>(i));
        g_report_text += line->get_work_buffer();
    }
    footer->clear_token_values();
    g_report_text += footer->get_work_buffer();
    p.page->set_token_value("CONTENT", g_report_text.c_str());
    return finish_league_page(p);
}

// No CONTENT is assembled here: just the title, league name, id and page header are filled in.
// p.league may be dereferenced because a failed begin_league_page has already returned.
ZIRK_STRING build_league_history_page(int32_t league_id) {
    LEAGUE_PAGE p;
    if (!begin_league_page(p, league_id, "_history.html", "league_history_page.tpl"))
        return league_page_not_written(p.name);
    const std::string title = std::string("League History Page for ") + p.league->name.c_str();
    p.page->set_token_text("TITLE", title.c_str());
    p.page->set_token_text("LEAGUE_NAME", p.league->name.c_str());
    p.page->set_token_number("LEAGUE_ID", league_id);
    set_page_header_wide(*p.page, league_id);
    return finish_league_page(p);
}
