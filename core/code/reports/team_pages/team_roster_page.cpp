// The roster page "team_<id>_roster_page.html": the active roster, the 40-man roster and the disabled list,
// one row per player with his personal data and salary, grouped under position headers.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "mytools/enum_person_texts.h"
#include "mytools/enum_position_texts.h"
#include "mytools/ui_services.h"
#include "mytools/utility_functions.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"
#include "reports/team_pages/team_page_texts.h"
#include "reports/team_pages/team_pages.h"
#include "zirk/zirk_string.h"

namespace {

// Pitchers, catchers, infielders, outfielders; -1 for a player without a position.
int32_t roster_group(int32_t position) {
    // There is no upper bound on the last range, so a code above 9 also counts as an outfielder.
    // Zero and negative codes fall through to -1.
    if (position == 1) return 0;
    if (position == 2) return 1;
    if (position >= 3 && position <= 6) return 2;
    if (position >= 7) return 3;
    return -1;
}

// Indexed by the result of roster_group, so the order must match its return values. The -1 must
// not be used as an index; make_roster_block keeps it out.
const char* const GROUP_TITLES[] = {"Pitchers", "Catchers", "Infielders", "Outfielders"};

// Position, then a pitcher's role, then last and first name without regard to case or accents; the sort
// is stable, so players equal in all keep the roster's order.
bool roster_order(const PLAYER* a, const PLAYER* b) {
    // Position has to be the first key: the groups are ranges of positions, so this order keeps
    // each group in one run. make_roster_block writes a header whenever the group changes and
    // would repeat headers if another key came first.
    if (a->position != b->position) return a->position < b->position;
    // The role counts for pitchers alone. For the others it is replaced by 0, so a role stored on
    // a fielder can't split his position's name order.
    const int32_t role_a = a->position == 1 ? a->role : 0;
    const int32_t role_b = b->position == 1 ? b->role : 0;
    if (role_a != role_b) return role_a < role_b;
    const int32_t last = compare_text_folded(a->get_last_name().c_str(), b->get_last_name().c_str(), true);
    if (last != 0) return last < 0;
    return compare_text_folded(a->get_first_name().c_str(), b->get_first_name().c_str(), true) < 0;
}

// The four templates are fetched once per page and refilled for each block and row. The struct
// holds them without owning them; the page writer releases them at the end, after which these
// pointers must not be used.
struct ROSTER_TEMPLATES {
    TEMPLATES_ENGINE* block_header;
    TEMPLATES_ENGINE* data_header;
    TEMPLATES_ENGINE* line;
    TEMPLATES_ENGINE* footer;
};

// Fills the shared line template for one player and writes nothing itself. The caller must take
// the work buffer before the next player is set.
void set_roster_line(TEMPLATES_ENGINE* line, const PLAYER& player, bool odd_line) {
    // Team and DOB are set under conditions further down, so without this reset a row could show
    // the values of the player before.
    line->clear_token_values();
    line->set_token_value("LINE", odd_line ? "1" : "2");
    char number[8];
    // An unsigned short needs at most five digits, so eight bytes hold it with the terminator.
    std::snprintf(number, sizeof number, "%hu", static_cast<unsigned short>(player.uniform_number));
    line->set_token_value("Uniform Number", number);
    line->set_token_text("PLAYER_URL", player.get_page_file_name());
    const std::string name = std::string(player.get_last_name().c_str()) + ", " + player.get_first_name().c_str();
    line->set_token_text("PLAYER_NAME", name.c_str());
    // A pitcher is shown by his role instead of position 1, which would read the same for the
    // whole staff.
    const int32_t code = player.position == 1 ? player.role : player.position;
    line->set_token_value("Pos", get_position_string(code, false, false).c_str());
    // Team id 0 means no club. An id that finds no team leaves the token unset, so the row is
    // still written.
    if (player.team_id == 0) {
        line->set_token_value("Team", "Free Agent");
    } else if (const TEAM* team = gs_game_database->get_team(player.team_id); team != nullptr) {
        // The team's link, its name written as HTML text.
        const std::string link = std::string("<a href=\"../teams/") + get_html_file_name(*team).c_str() + "\">" +
                                 html_text(get_full_name(*team, true).c_str()) + "</a>";
        line->set_token_value("Team", link.c_str());
    }
    char age[8];
    std::snprintf(age, sizeof age, "%hd", player.age);
    line->set_token_value("Age", age);
    // Without a known birth date the token is left unset instead of formatting an empty date.
    if (player.date_of_birth.is_set()) line->set_token_value("DOB", report_date_text(player.date_of_birth, 2).c_str());
    const ZIRK_STRING& city = player.get_birth_city_name(false);
    line->set_token_text("POB", city.is_empty() ? "Unknown" : city.c_str());
    line->set_token_text("Nationality", gs_game_database->get_nation_abbreviation(player.nation_id).c_str());
    line->set_token_value("Bats", get_handedness_string(player.bats, true).c_str());
    line->set_token_value("Throws", get_handedness_string(player.throws, true).c_str());
    line->set_token_text("Height", UTILITY_FUNCTIONS::get_player_height_string(static_cast<uint8_t>(player.height)));
    line->set_token_text("Weight", UTILITY_FUNCTIONS::get_player_weight_string(player.weight));
    const PLAYER_CONTRACT& contract = player.contract;
    const int32_t year = contract.current_year;
    // The bound keeps a contract whose running year has reached CONTRACT_MAX_YEARS from reading
    // past the salary array. Its salary then counts as 0 and the row shows a dash.
    const int32_t salary = year < CONTRACT_MAX_YEARS ? contract.salary[year] : 0;
    // Money is shown only for a major league contract with a positive salary in its running year;
    // a minor league contract gets the dash even if it holds a figure.
    if (contract.is_major != 0 && salary > 0)
        line->set_token_text("Salary", gs_game_database->get_money_string(salary).c_str());
    else
        line->set_token_value("Salary", "-");
}

// One block into g_report_text; block 2, the disabled list, has one "Player" header and no groups.
void make_roster_block(TEAM& team, ROSTER_TEMPLATES& t, int32_t block) {
    // Indexed by block, which must be 0, 1 or 2.
    static const char* const titles[] = {"Active Roster", "40-Man Roster", "Disabled List"};
    t.block_header->clear_token_values();
    t.block_header->set_token_value("TITLE", titles[block]);
    // This assigns instead of appending, so it drops the block made before. The caller has to hand
    // g_report_text to the page before it asks for the next block.
    g_report_text = t.block_header->get_work_buffer();
    // The chosen call leaves its players in team.player_list, which is shared by the three
    // rosters, so it has to be read before another list is made.
    if (block == 0) team.list_active_roster();
    else if (block == 1) team.list_secondary_roster();
    else team.list_disabled_list();
    // The pointers are copied out so that sorting leaves the team's own list in its order; the
    // players stay owned elsewhere.
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < team.player_list.get_count(); ++i)
        if (PLAYER* player = team.player_list.get_as<PLAYER>(i)) players.push_back(player);
    std::stable_sort(players.begin(), players.end(), roster_order);
    // No group has the number -1, so the first row is sure to get a header.
    int32_t shown_group = -1;  // the last group header of the block
    int32_t row_group = 0;     // the group of the row before: pitchers at the top
    bool odd_line = true;
    for (size_t i = 0; i < players.size(); ++i) {
        const PLAYER& player = *players[i];
        if (block < 2) {
            const int32_t group = roster_group(player.position);
            // A player without a position stays in the group of the row above him. Position 0
            // sorts to the top, where roster_group gives -1 and row_group is still 0, so he is
            // listed under "Pitchers".
            if (group >= 0) row_group = group;
            if (row_group != shown_group) {
                t.data_header->clear_token_values();
                t.data_header->set_token_value("TITLE", GROUP_TITLES[row_group]);
                g_report_text += t.data_header->get_work_buffer();
                shown_group = row_group;
            }
        } else if (i == 0) {
            // This hangs on the first row, so an empty disabled list has its block header and
            // footer but no "Player" header.
            t.data_header->clear_token_values();
            t.data_header->set_token_value("TITLE", "Player");
            g_report_text += t.data_header->get_work_buffer();
        }
        set_roster_line(t.line, player, odd_line);
        // The shading alternates across the whole block and does not start again under a new group
        // header.
        odd_line = !odd_line;
        g_report_text += t.line->get_work_buffer();
    }
    t.footer->clear_token_values();
    g_report_text += t.footer->get_work_buffer();
}

}  // namespace

// Makes up to three blocks one after the other in g_report_text and moves each into its page token
// before the next. The file name is returned on failure too, so it does not prove that a page was
// written.
ZIRK_STRING write_team_roster_page(int32_t team_id) {
    char file_name[48];
    std::snprintf(file_name, sizeof file_name, "team_%ld_roster_page.html", static_cast<long>(team_id));
    g_report_text.clear();
    TEAM* team = nullptr;
    // Team ids run from 1 up to and including the count. The database pointer is tested first
    // because the count is read through it.
    if (gs_game_database != nullptr && team_id >= 1 && team_id <= gs_game_database->teams.get_count())
        team = gs_game_database->get_team(team_id);
    if (team == nullptr) {
        error_msgbox("Wrong Team ID in team roster page");
        return file_name;
    }
    TEMPLATES_ENGINE* page = TEMPLATES_ENGINE::get_template("team_roster_page.tpl");
    FILE* file = open_team_page_file(page, file_name);
    if (file == nullptr) return file_name;
    ROSTER_TEMPLATES t{TEMPLATES_ENGINE::get_template("team_roster_page_data_block_header.tpl"),
                       TEMPLATES_ENGINE::get_template("team_roster_page_data_header.tpl"),
                       TEMPLATES_ENGINE::get_template("team_roster_page_data_line.tpl"),
                       TEMPLATES_ENGINE::get_template("team_roster_page_data_footer.tpl")};
    page->set_token_value("TITLE", "Roster Page");
    fill_team_page_top(page, *team, "Roster Page");
    g_report_text.clear();
    g_report_text.reserve(16384);

    const LEAGUE* league = gs_game_database->get_league(team->league_id);
    // A club with a parent team, or one whose league has a feeding league id, shows its active
    // roster alone. A missing league does not rule a parentless club out.
    const bool heads_system = team->parent_team_id == 0 && (league == nullptr || league->feeding_league_id == 0);
    const LEAGUE* governing = gs_game_database->get_parent_league(team->league_id);
    make_roster_block(*team, t, 0);
    page->set_token_value("Active_Roster", g_report_text.c_str());
    // The 40-man block also needs a governing league that sets a limit above 0; otherwise its
    // token stays unset.
    if (heads_system && governing != nullptr && governing->rules_secondary_roster_limit > 0) {
        make_roster_block(*team, t, 1);
        page->set_token_value("40_Men_Roster", g_report_text.c_str());
    }
    if (heads_system) {
        make_roster_block(*team, t, 2);
        page->set_token_value("Disabled_List", g_report_text.c_str());
    }
    set_page_footer(*page);
    // The tokens must all be set by now, since this writes the filled page out. Releasing the
    // templates comes last because page and the members of t point to them.
    page->write_buffer_to_target_file(file);
    page->close_target_file(file);
    release_templates_after_page();
    return file_name;
}
