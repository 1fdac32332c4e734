// The grades of the trade finder's and the shop's rows.
#include "pages/transactions/trade_grades.h"

#include "database/database.h"
#include "framework/rating_styles.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/number_helpers.h"
#include "pages/lists/rating_panels.h"
#include "wm_script.h"
#include "wm_skin_access.h"

namespace {

// Decides whether grades are shown, which league they are measured against and how a single grade
// is drawn. The lists ask for the first two once and pass the league id on to each cell. The world
// is read through one helper that yields null without a database; a null world hides the grades.
const WORLD* loaded_world() { return gs_game_database != nullptr ? gs_game_database->world : nullptr; }

}  // namespace

bool trade_rows_show_grades() {
    const WORLD* world = loaded_world();
    return world != nullptr && (world->overall_rating_display == 0 || world->overall_rating_display == 1);
}

int32_t trade_grade_league_id() {
    const HUMAN_MANAGER* manager = gs_game_database != nullptr ? gs_game_database->current_human_manager : nullptr;
    const TEAM* team = manager != nullptr ? lookups().team(manager->team_id) : nullptr;
    const LEAGUE* league = team != nullptr ? lookups().league(team->league_id) : nullptr;
    // Goes up one level at most, and a parent id that names no league leaves the club's own league
    // in place.
    if (league != nullptr && league->parent_league_id > 0)
        if (const LEAGUE* parent = lookups().league(league->parent_league_id)) league = parent;
    if (league == nullptr) league = find_top_league(loaded_world());
    return league != nullptr ? league->league_id : 0;
}

WM_SCREEN_OBJECT* make_trade_grade_cell(PLAYER& player, int32_t league_id, bool overall) {
    const WORLD* world = loaded_world();
    // Both conditions count: with the scouting system off, scout -1 still gets a real grade.
    if (DATABASE::current_scout_id == -1 && world != nullptr && world->scouting_system_enabled != 0)
        return new WM_SCRIPT(get_style_set("VERDANA_BLACK"), 0, 0, 9, 9, "-");
    const int32_t grade = player.get_scouting_grade(league_id, overall);
    // Display 0 draws stars; any other setting falls through to the number.
    if (world != nullptr && world->overall_rating_display == 0)
        return new STAR_PANEL(overall ? 1 : 0, get_style_set("GRID_BLANK"), 0, rating_to_stars(grade));
    return new WM_SCRIPT(get_style_set(get_grade_style_name(grade)), 0, 0, 9, 9, std::to_string(grade).c_str());
}
