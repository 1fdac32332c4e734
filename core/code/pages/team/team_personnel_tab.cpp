// The team page's "Team Personnel" tab: the team's staff, one small table per role the world's coaching
// and scouting options give the team, with age, experience, the ratings of the role, salary and the last
// season of the contract. A coach's name opens his page; his action menu is on the right button.
#include <algorithm>
#include <string>
#include <vector>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/panel_frame.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/enum_person_texts.h"
#include "mytools/utility_functions.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_parts.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"

using namespace team_page_parts;

namespace {

// Turns the world's coaching and scouting options and the team's place in its organisation into a
// list of blocks, then draws each block as a grid of two rows, titles above and the person below,
// stacked from the top of the holder. A block's kind settles its rating columns: rating_titles
// gives the headings and ratings_of the values, and the two have to agree in order and number. The
// person comes from the team's staff slot or, for a human block, from the human manager. Each grid
// is also appended to personnel_grids.
constexpr int32_t BLOCK_GAP = 6;

// The kind fixes the width of the table: five columns for PLAIN, eleven for TEACHING with its six
// ratings, nine for SCOUTING and HEALING with four each.
enum BLOCK_KIND : uint8_t { PLAIN, TEACHING, SCOUTING, HEALING };

struct BLOCK {
    const char* caption;
    // Index into team->staff; not read when human is set.
    int32_t slot;
    BLOCK_KIND kind;
    // Fills the lower row when the slot holds no id or the id finds no coach.
    const char* empty_text;
    bool human;  // the human manager in the row (a coach otherwise)
};

// The raw rating is first turned into a value on the coach scale and then graded on that same
// scale; using two scales here would colour the cell wrongly. A grade outside 1 to 5 gets the
// neutral style.
const char* grade_style(int32_t rating) {
    const int32_t scale = rating_scales[RATING_SCALE_COACH];
    switch (UTILITY_FUNCTIONS::get_rating_grade(UTILITY_FUNCTIONS::get_rating_value(static_cast<int16_t>(rating), scale),
                                                scale)) {
    case 1: return "GRID_ENTRY_VERY_LOW_VALUE";
    case 2: return "GRID_ENTRY_LOW_VALUE";
    case 3: return "GRID_ENTRY_MEDIUM_VALUE";
    case 4: return "GRID_ENTRY_HIGH_VALUE";
    case 5: return "GRID_ENTRY_VERY_HIGH_VALUE";
    default: return "GRID_ENTRY";
    }
}

// The order here is the column order, and ratings_of must follow it entry for entry. PLAIN has no
// rating columns.
std::vector<const char*> rating_titles(BLOCK_KIND kind) {
    switch (kind) {
    case TEACHING:
        return {"Teach Hitting", "Teach Pitching", "Teach Fielding", "Handle Rookies", "Handle Veterans", "Handle Players"};
    case SCOUTING: return {"Scout Majors", "Scout Minors", "Interntl. Scouting", "Scout Amateurs"};
    case HEALING: return {"Heal Arms", "Heal Legs", "Heal Back", "Fatigue Recovery"};
    default: return {};
    }
}

// A list shorter or longer than rating_titles would move the salary and contract cells out from
// under their headings, as the row is filled by a running column counter.
std::vector<int32_t> ratings_of(const COACH& coach, BLOCK_KIND kind) {
    switch (kind) {
    case TEACHING:
        return {coach.teach_hitting, coach.teach_pitching, coach.teach_fielding, coach.handle_rookies, coach.handle_veterans,
                coach.handle_players};
    case SCOUTING: return {coach.scout_major, coach.scout_minor, coach.scout_international, coach.scout_amateur};
    case HEALING: return {coach.heal_arms, coach.heal_legs, coach.heal_back, coach.heal_rest};
    default: return {};
    }
}

}  // namespace

// The season a contract with that many years left (this one included) ends in.
int32_t personnel_contract_end_year(const LEAGUE* league, int32_t years_left) {
    // Without a league there is no season to count from, so the bare number of years is returned.
    if (league == nullptr) return years_left;
    // The current season counts as one of the years, except in league state 4. With season 2024
    // and 3 years left the result is 2026, and in state 4 it is 2027.
    return league->season_year + years_left - (league->league_state == 4 ? 0 : 1);
}

void TEAM_PAGE::build_personnel_tab() {
    DATABASE* db = gs_game_database;
    if (db == nullptr || db->world == nullptr) return;
    const bool coaching = db->world->coaching_system_enabled != 0;
    const bool scouting = db->world->scouting_system_enabled != 0;
    const bool top = team->parent_team_id == 0;
    const bool human_affiliate = !top && team->human_team != 0;
    const HUMAN_MANAGER* human = team->human_id > 0 ? db->get_human_manager(team->human_id) : nullptr;
    const LEAGUE* league = team->league_id > 0 ? db->get_league(team->league_id) : nullptr;

    // The order of the pushes is the order of the tables down the page.
    std::vector<BLOCK> blocks;
    // A human manager takes the general manager's row; otherwise the staff slot is shown.
    if (coaching && top) blocks.push_back({"General Manager", TEAM_STAFF_GENERAL_MANAGER, PLAIN, "No General Manager", human != nullptr});
    if (coaching && human_affiliate && human != nullptr) blocks.push_back({"Manager", TEAM_STAFF_MANAGER, PLAIN, "", true});
    // This condition and the one above exclude each other, so a team never gets two Manager
    // tables. An affiliate with human_team set shows the human manager or, when none is found, no
    // Manager table at all.
    if (coaching && (top || team->human_team == 0)) blocks.push_back({"Manager", TEAM_STAFF_MANAGER, TEACHING, "No Manager", false});
    if (coaching && top) blocks.push_back({"Bench Coach", TEAM_STAFF_BENCH_COACH, TEACHING, "No Bench Coach", false});
    if (coaching) blocks.push_back({"Hitting Coach", TEAM_STAFF_HITTING_COACH, TEACHING, "No Hitting Coach", false});
    if (coaching) blocks.push_back({"Pitching Coach", TEAM_STAFF_PITCHING_COACH, TEACHING, "No Pitching Coach", false});
    if (scouting && top) blocks.push_back({"Scouting Director", TEAM_STAFF_HEAD_SCOUT, SCOUTING, "No Scouting Director", false});
    if (coaching && top) blocks.push_back({"Team Trainer", TEAM_STAFF_DOCTOR, HEALING, "No Trainer", false});

    const int32_t w = panel_frame->get_centre_width();
    // The floor of 16 keeps the rows readable when the skin's constant is smaller.
    const int32_t row_height = std::max(get_skin_constant("PROFILE_PANEL_ROW_HEIGHT"), 16);
    int32_t y = 0;
    for (const BLOCK& block : blocks) {
        const std::vector<const char*> titles = rating_titles(block.kind);
        // Name, age and experience come first, then one weight per rating title, then salary and
        // last season. The column count is taken from this list, so a new rating needs no change
        // here.
        std::vector<int16_t> weights = {4, 1, 1};
        weights.insert(weights.end(), titles.size(), 2);
        weights.insert(weights.end(), {3, 1});
        const auto columns = static_cast<int32_t>(weights.size());
        WM_GRID* grid = framed_table(*panel_frame, 0, y, w - 1, y + 2 * row_height + 6, columns, weights.data(), 2, "GRID_BLUE");
        personnel_grids.push_back(grid);
        // With rows of 16 the first grid runs from 0 to 38 and the next begins at 44.
        y += 2 * row_height + 6 + BLOCK_GAP;
        int32_t c = 0;
        grid->set_cell(c++, 0, label("GRID_TITLE_LEFT", block.caption));
        for (const char* title : {"Age", "Exp"}) grid->set_cell(c++, 0, label("GRID_TITLE", title));
        for (const char* title : titles) grid->set_cell(c++, 0, label("GRID_TITLE", title));
        grid->set_cell(c++, 0, label("GRID_TITLE", "Salary"));
        grid->set_cell(c, 0, label("GRID_TITLE", "Through"));

        c = 0;
        if (block.human) {
            // The pointer needs no test here, as both blocks that can set the flag check it first.
            // Human blocks are PLAIN, so the two dashes fall under Salary and Through.
            grid->set_cell(c++, 1, label("GRID_ENTRY_LEFT", human->get_full_name(false).c_str()));
            grid->set_cell(c++, 1, label("GRID_ENTRY", std::to_string(human->age)));
            grid->set_cell(c++, 1, label("GRID_ENTRY", std::to_string(human->experience)));
            grid->set_cell(c++, 1, label("GRID_ENTRY", "-"));
            grid->set_cell(c, 1, label("GRID_ENTRY", "-"));
            continue;
        }
        const int32_t id = team->staff[block.slot];
        const COACH* coach = id > 0 ? db->get_coach(id) : nullptr;
        if (coach == nullptr) {
            grid->add_label_row(1, block.empty_text, get_style_set("GRID_ENTRY_LEFT"));
            continue;
        }
        auto* name = new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), GLOBAL_OPEN_COACH, global_handle_callback, 0, 0, 9,
                                   9, coach->get_full_name(false).c_str(), nullptr, coach->id, WM_BUTTON_CLICK);
        // The right button needs its own callback, event and value; it carries the same coach id
        // as the click.
        name->right_click_callback = global_handle_callback;
        name->right_click_user_data = GLOBAL_COACH_ACTIONS;
        name->right_click_value = coach->id;
        grid->set_cell(c++, 1, name);
        grid->set_cell(c++, 1, label("GRID_ENTRY", std::to_string(coach->age)));
        grid->set_cell(c++, 1, label("GRID_ENTRY", std::to_string(coach->experience)));
        // Leaves the counter on the salary column, whatever the number of ratings.
        for (int32_t rating : ratings_of(*coach, block.kind))
            grid->set_cell(c++, 1, label(grade_style(rating), get_coach_ability_string(rating).c_str()));
        grid->set_cell(c++, 1, label("GRID_ENTRY", db->get_money_string(coach->contract_salary).c_str()));
        grid->set_cell(c, 1, label("GRID_ENTRY", std::to_string(personnel_contract_end_year(league, coach->contract_years))));
    }
}
