// The "Player Comparison" tab of the player search page: two players side by side, each with his profile and
// the players whose careers are most like his, and between them one section of ratings or statistics.
#include <algorithm>
#include <string>
#include <vector>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/panel_frame.h"
#include "framework/person_picture.h"
#include "framework/rating_styles.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/enum_codes.h"
#include "mytools/enum_person_texts.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_helpers.h"
#include "mytools/number_texts.h"
#include "mytools/text_transforms.h"
#include "mytools/utility_functions.h"
#include "pages/standings/standings_tables.h"
#include "pages/lists/profile_panel.h"
#include "pages/lists/rating_panels.h"
#include "pages/search/comparable_players.h"
#include "pages/search/search_pages.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"

namespace {

// The height of the menus and the "Action" button.
constexpr int32_t CONTROL_HEIGHT = 20;

// The caller owns the new cell until a grid takes it; the callers here delete it when set_cell
// returns null.
WM_SCRIPT* comparison_text_cell(const std::string& text, const char* style) {
    return new WM_SCRIPT(get_style_set(style), 0, 0, 10, 10, text.c_str());
}

// Gives a closed menu without entries. The callers add their items first and then call
// place_popup.
WM_MENU* new_menu(const char* caption, const char* style) {
    return new WM_MENU(0, 0, 219, CONTROL_HEIGHT, get_style_set(style), caption, WM_PLACE_BELOW, get_style_set("PANEL_MENU_POPUP"),
                       &get_style_set("PANEL_MENU_ITEM"), &get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                       &get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr);
}

}  // namespace

// The Hall of Fame picture is tried first, and a failure at any step (no database, no folder, no
// key, no file, or a file that won't load) falls through to the ordinary picture at the end.
void load_comparison_player_picture(IMAGE& picture, const PLAYER& player) {
    if (player.hall_of_fame != 0 && gs_game_database != nullptr) {
        if (const FOLDER* hof = gs_game_database->get_folder(LEAGUE_FOLDER_HTML_IMAGES_HOF)) {
            ZIRK_STRING key;
            player.get_name_file_key(key);
            // The name the Hall of Fame card gave the picture.
            const std::string file = lower_case(key.c_str()) + ".png";
            // An empty key would turn into the bare file name ".png", so it is ruled out before
            // the folder is asked.
            if (!key.is_empty() && hof->file_exists(file.c_str()) && picture.load_image_file(*hof, file.c_str())) return;
        }
    }
    load_person_picture(picture, player);
}

// Pitchers with a role of 11 or more show the code of that role; other pitchers and the hitters
// show the code of their position. The full name follows after a space.
std::string comparison_player_item_text(const PLAYER& player) {
    const ZIRK_STRING& code = player.position == POSITION_PITCHER && player.role >= 11
                                  ? get_pitcher_role_string(player.role, false)
                                  : get_position_string(player.position, false, false);
    return std::string(code.c_str()) + " " + player.get_full_name(false).c_str();
}

namespace {

// Fills one row of the middle grid, whose columns are the left value, the label and the right
// value. A null argument leaves its cell as it is, which lets the two players fill the same row in
// separate calls. The function takes over both widgets and deletes one that the grid refuses.
void fill_row(WM_GRID& grid, int32_t row, WM_SCREEN_OBJECT* left, const char* label, WM_SCREEN_OBJECT* right) {
    static const int16_t weights[3] = {2, 3, 2};
    // Rows are added until the index exists: a grid that holds just its title row and is asked for
    // row 3 gets rows 1, 2 and 3. Skipped rows thus become empty rows.
    while (grid.get_row_count() <= row) {
        grid.set_row_layout(3, weights);
        grid.add_empty_row(grid.get_row_count());
    }
    if (left != nullptr && grid.set_cell(0, row, left) == nullptr) delete left;
    if (label != nullptr) {
        WM_SCRIPT* middle = comparison_text_cell(label, "GRID_ENTRY");
        if (grid.set_cell(1, row, middle) == nullptr) delete middle;
    }
    if (right != nullptr && grid.set_cell(2, row, right) == nullptr) delete right;
}

// One line of a ratings section. The getter is a plain function pointer, so the lambdas in the
// tables must not capture anything.
struct RATING_ROW {
    const char* label;  // null: an empty row
    int32_t (*rating)(const PLAYER& player);
};

// Makes a getter for one field of the player's shown ratings. Those depend on the scout chosen
// last, so show_ratings_for_team has to run before a table is read.
#define SHOWN(path) [](const PLAYER& p) -> int32_t { return p.ratings.shown_ratings.path; }

// The order here is the order on the screen, and a null entry still uses up a row. When the two
// overall rows stand above, the table starts at row 3: "Contact" is in row 3, the gap in row 8 and
// "Contact Potential" in row 9.
const RATING_ROW BATTING_ROWS[] = {
    {"Contact", SHOWN(batting_ratings_overall.contact)},
    {"Gap Power", SHOWN(batting_ratings_overall.gap)},
    {"HR Power", SHOWN(batting_ratings_overall.power)},
    {"Eye", SHOWN(batting_ratings_overall.eye)},
    {"Avoid K's", SHOWN(batting_ratings_overall.strikeouts)},
    {nullptr, nullptr},
    {"Contact Potential", SHOWN(batting_ratings_talent.contact)},
    {"Gap Power Potential", SHOWN(batting_ratings_talent.gap)},
    {"HR Power Potential", SHOWN(batting_ratings_talent.power)},
    {"Eye Potential", SHOWN(batting_ratings_talent.eye)},
    {"Avoid K's Potential", SHOWN(batting_ratings_talent.strikeouts)},
    {nullptr, nullptr},
    {"Contact vs. LHP", SHOWN(batting_ratings_vsl.contact)},
    {"HR Power vs. LHP", SHOWN(batting_ratings_vsl.power)},
    {"Eye vs. LHP", SHOWN(batting_ratings_vsl.eye)},
    {nullptr, nullptr},
    {"Contact vs. RHP", SHOWN(batting_ratings_vsr.contact)},
    {"HR Power vs. RHP", SHOWN(batting_ratings_vsr.power)},
    {"Eye vs. RHP", SHOWN(batting_ratings_vsr.eye)},
    {nullptr, nullptr},
    {"Sacrifice Bunt", SHOWN(batting_ratings_misc.bunt)},
    {"Bunt for Hit", SHOWN(batting_ratings_misc.bunt_for_hit)},
    {"Running Speed", SHOWN(running_ratings.speed)},
    {"Stealing Bases", SHOWN(running_ratings.stealing)},
    {"Baserunning Instincts", SHOWN(running_ratings.baserunning)},
};

// These 11 entries come first in the pitching section; the groundball share and the velocity
// follow them, and then the pitches. Starting at row 3 they take rows 3 to 13, with groundball in
// 14, velocity in 15 and the twelve pitches in 16 to 27.
const RATING_ROW PITCHING_ROWS[] = {
    {"Stuff", SHOWN(pitching_ratings_overall.stuff)},
    {"Movement", SHOWN(pitching_ratings_overall.movement)},
    {"Control", SHOWN(pitching_ratings_overall.control)},
    {nullptr, nullptr},
    {"Stuff Potential", SHOWN(pitching_ratings_talent.stuff)},
    {"Movement Potential", SHOWN(pitching_ratings_talent.movement)},
    {"Control Potential", SHOWN(pitching_ratings_talent.control)},
    {nullptr, nullptr},
    {"Stuff Vs. LHB", SHOWN(pitching_ratings_vsl.stuff)},
    {"Stuff Vs. RHB", SHOWN(pitching_ratings_vsr.stuff)},
    {"Stamina", SHOWN(pitching_ratings_misc.stamina)},
};

// The twelve pitches are listed for both players whatever their ratings, which keeps the left and
// right values on the same rows.
const RATING_ROW PITCH_ROWS[] = {
    {"Fastball", SHOWN(pitching_ratings_pitches.fastball)},      {"Sinker", SHOWN(pitching_ratings_pitches.sinker)},
    {"Cutter", SHOWN(pitching_ratings_pitches.cutter)},          {"Curveball", SHOWN(pitching_ratings_pitches.curveball)},
    {"Slider", SHOWN(pitching_ratings_pitches.slider)},          {"Changeup", SHOWN(pitching_ratings_pitches.changeup)},
    {"Splitter", SHOWN(pitching_ratings_pitches.splitter)},      {"Forkball", SHOWN(pitching_ratings_pitches.forkball)},
    {"Circle Change", SHOWN(pitching_ratings_pitches.circlechange)}, {"Screwball", SHOWN(pitching_ratings_pitches.screwball)},
    {"Knuckle Curve", SHOWN(pitching_ratings_pitches.knucklecurve)}, {"Knuckleball", SHOWN(pitching_ratings_pitches.knuckleball)},
};

// The null entry at the end is needed: it leaves the gap before the "Rating at" rows, which
// create_comparison_tab adds after the table. The table fills rows 1 to 12, so the nine positions
// take rows 13 to 21.
const RATING_ROW DEFENSE_ROWS[] = {
    {"Catcher Ability", SHOWN(fielding_ratings.catcher_ability)},
    {"Catcher Arm", SHOWN(fielding_ratings.catcher_arm)},
    {nullptr, nullptr},
    {"Infield Range", SHOWN(fielding_ratings.infield_range)},
    {"Infield Error", SHOWN(fielding_ratings.infield_error)},
    {"Infield Arm", SHOWN(fielding_ratings.infield_arm)},
    {"Turn Double Play", SHOWN(fielding_ratings.turn_doubleplay)},
    {nullptr, nullptr},
    {"Outfield Range", SHOWN(fielding_ratings.outfield_range)},
    {"Outfield Error", SHOWN(fielding_ratings.outfield_error)},
    {"Outfield Arm", SHOWN(fielding_ratings.outfield_arm)},
    {nullptr, nullptr},
};

#undef SHOWN

// The index is the section number that the "Compare" menu sends and create_comparison_tab tests: 0
// to 2 are ratings, 3 and 4 are statistics. Changing the order here means changing those tests
// too.
const char* const SECTION_CAPTIONS[5] = {"Batting Ratings", "Pitching Ratings", "Defensive Ratings", "Batting Stats",
                                         "Pitching Stats"};

// The rows of the statistics sections: a label and the text of one player's totals.
struct STAT_ROW {
    const char* label;
    // One of the two getters is set and the other is null, depending on the table. A caller must
    // therefore read the batting table through this one and the pitching table through the next.
    std::string (*batting)(const BATTING_STATS& s);
    std::string (*pitching)(const PITCHING_STATS& s);
};

std::string whole(int32_t value) { return std::to_string(value); }
// The count is the number of decimals asked for, such as 3 for an average and 2 for an ERA.
std::string places(double value, int32_t count) { return double_to_string(value, count).c_str(); }

// Each macro expands to two initialisers, the getter and a null, in the order of the struct's
// fields. Swapping those fields would break both macros.
#define BAT(expr) [](const BATTING_STATS& s) -> std::string { return expr; }, nullptr
#define PIT(expr) nullptr, [](const PITCHING_STATS& s) -> std::string { return expr; }

// The 19 entries are used twice, for the season and for the career. With a heading above each
// block, the season takes rows 2 to 20, the career heading row 21 and the career rows 22 to 40.
const STAT_ROW BATTING_STAT_ROWS[] = {
    {"Games", BAT(whole(s.g))},          {"Plate Appearances", BAT(whole(s.pa))}, {"At Bats", BAT(whole(s.ab))},
    {"Hits", BAT(whole(s.h))},           {"Doubles", BAT(whole(s.d))},            {"Triples", BAT(whole(s.t))},
    {"Home Runs", BAT(whole(s.hr))},     {"RBI", BAT(whole(s.rbi))},              {"Runs", BAT(whole(s.r))},
    {"Bases on Balls", BAT(whole(s.bb))}, {"Strikeouts", BAT(whole(s.k))},        {"Stolen Bases", BAT(whole(s.sb))},
    {"Batting AVG", BAT(places(s.avg, 3))}, {"On-Base PCT", BAT(places(s.obp, 3))}, {"Slugging PCT", BAT(places(s.slg, 3))},
    {"On-Base + Slugging", BAT(places(s.ops, 3))}, {"OPS+", BAT(whole(round_to_int(s.ops_plus)))},
    {"wOBA", BAT(places(s.woba, 3))},     {"VORP", BAT(places(s.vorp, 1))},
};

// Innings are put together from two whole numbers: 6 and 2 give "6.2", which is baseball notation
// for six and two thirds and not a decimal. The 22 entries put the second heading in row 24.
const STAT_ROW PITCHING_STAT_ROWS[] = {
    {"Games", PIT(whole(s.g))}, {"Games Started", PIT(whole(s.gs))}, {"Wins", PIT(whole(s.w))}, {"Losses", PIT(whole(s.l))},
    {"Saves", PIT(whole(s.s))}, {"Innings Pitched", PIT(whole(s.ip) + "." + whole(s.ipf))},
    {"Hits Against", PIT(whole(s.ha))}, {"Runs", PIT(whole(s.r))}, {"Earned Runs", PIT(whole(s.er))},
    {"Home Runs Against", PIT(whole(s.hra))}, {"Bases on Balls", PIT(whole(s.bb))}, {"Strikeouts", PIT(whole(s.k))},
    {"ERA", PIT(places(s.era, 2))}, {"Opponents AVG", PIT(places(s.avg, 3))}, {"BABIP", PIT(places(s.babip, 3))},
    {"WHIP", PIT(places(s.whip, 2))}, {"VORP", PIT(places(s.vorp, 1))}, {"ERA+", PIT(whole(round_to_int(s.era_plus)))},
    {"BB/9", PIT(places(s.bb9, 1))}, {"K/9", PIT(places(s.k9, 1))}, {"K/BB", PIT(places(s.kbb, 1))},
    {"HR/9", PIT(places(s.hr9, 1))},
};

#undef BAT
#undef PIT

}  // namespace

// Shows the ratings the chosen scout has of the player; without a report the manager's head scout is asked,
// then the association, and the choice is kept for the next build.
void choose_comparison_scout(PLAYER& player) {
    DATABASE& database = *gs_game_database;
    // This is a reference to the shared setting, so the assignments below change the scout for
    // other users of DATABASE::current_scout_id too.
    int32_t& scout = DATABASE::current_scout_id;
    // A scout chosen earlier is kept as long as he has a report on this player. The value 0 means
    // no choice yet, and -1 stands for the association.
    if (scout != 0 && player.show_ratings_for_team(scout)) return;
    const HUMAN_MANAGER* manager = database.current_human_manager;
    const TEAM* team = manager != nullptr && manager->team_id != 0 ? database.get_team(manager->team_id) : nullptr;
    const int32_t head_scout = team != nullptr ? team->staff[TEAM_STAFF_HEAD_SCOUT] : 0;
    // An id of 0 covers three cases: no manager, a manager without a team, and a team without a
    // head scout. The setting changes only once his report is known to exist.
    if (head_scout > 0 && player.show_ratings_for_team(head_scout)) {
        scout = head_scout;
        return;
    }
    // The last resort. The result of the call isn't tested because there is nobody left to ask.
    scout = -1;
    player.show_ratings_for_team(-1);
}

// Builds the whole tab from the page's state: the scout menu, then for each side a profile with
// its comparable players, then the middle grid. The scout must be settled before ratings are read,
// and both players must be known before the middle grid is filled. An empty slot still gets its
// panel and menu, so that a player can be picked.
void MANAGER_PLAYER_SEARCH_PAGE::create_comparison_tab() {
    DATABASE& database = *gs_game_database;
    const WORLD* world = database.world;
    HUMAN_MANAGER* manager = database.current_human_manager;
    if (world == nullptr || panel_frame == nullptr) return;
    const LEAGUE* league = current_league_or_top();
    // Without a league the id is 0, which the comparable lists take as every league.
    const int32_t league_id = league != nullptr ? league->league_id : 0;
    // Ids of 0 or less mean an empty slot. A positive id may still give null, so the code below
    // tests the pointers and not the ids.
    PLAYER* players[2] = {compared_player_ids[0] > 0 ? database.get_player(compared_player_ids[0]) : nullptr,
                          compared_player_ids[1] > 0 ? database.get_player(compared_player_ids[1]) : nullptr};
    // Done before the menus are built, so that the list of recent players already takes this visit
    // into account.
    if (players[0] != nullptr && manager != nullptr) manager->add_recent_player(players[0]->id);
    static int32_t down_hint = -1, up_hint = -1, right_hint = -1;
    const IMAGE& arrow_down = get_skin_image("MENU_ARROW_DOWN", &down_hint);
    const IMAGE& arrow_up = get_skin_image("MENU_ARROW_UP", &up_hint);
    const IMAGE& arrow_right = get_skin_image("MENU_ARROW_RIGHT_BLACK", &right_hint);
    // The result can be null, so the callers test it before adding items.
    const auto add_submenu = [&](WM_MENU& menu, const char* caption) {
        WM_MENU* sub = menu.add_submenu(caption, false);
        if (sub != nullptr) sub->set_image(arrow_right);
        return sub;
    };

    // Whose reports the ratings come from, with the complete scouting system.
    if (world->scouting_system_enabled != 0 && players[0] != nullptr) {
        // The choice comes before the caption because it can change the scout: if it falls back to
        // -1, the menu must say "ZSB" and not the name of the scout who had no report.
        choose_comparison_scout(*players[0]);
        const COACH* scout = DATABASE::current_scout_id > 0 ? database.get_coach(DATABASE::current_scout_id) : nullptr;
        const std::string caption =
            std::string("Ratings Scouted by: ") + (scout != nullptr ? scout->get_full_name(false).c_str() : "ZSB");
        WM_MENU* menu = new_menu(caption.c_str(), "PANEL_ACTION_BUTTON");
        menu->add_item("ZSB", -1, page_handle_callback, PLAYER_SEARCH_SCOUT, false);
        const TEAM* team = manager != nullptr && manager->team_id != 0 ? database.get_team(manager->team_id) : nullptr;
        // The director is looked up only for a manager with a team; otherwise the pointer is null
        // and the menu keeps its single entry.
        if (const COACH* director = team != nullptr ? database.get_coach(team->get_scouting_director()) : nullptr)
            menu->add_item((std::string(director->get_full_name(false).c_str()) + " (Scouting Director)").c_str(),
                           director->id, page_handle_callback, PLAYER_SEARCH_SCOUT, false);
        menu->place_popup();
        menu->set_image(arrow_down);
        panel_frame->add_title_object(menu);
        panel_frame->arrange_title_objects();
        scout_menu = menu;
    }

    const int32_t width = panel_frame->get_centre_width();
    const int32_t height = panel_frame->get_centre_height();
    // Three columns with small gaps. A width of 900 gives a column of 296: the left panel spans 0
    // to 295, the middle grid 300 to 596 and the right panel 600 to 895. Below a width of 192 the
    // minimum of 60 applies and the columns can run past the frame.
    const int32_t column = std::max(width / 3 - 4, 60);
    // Every grid of the view has the skin's profile row height.
    const int32_t pitch = std::max<int32_t>(get_skin_constant("PROFILE_PANEL_ROW_HEIGHT"), 10);
    // Eighteen rows: the title in row 0, the profile in rows 1 to 16 and the "Action" button in
    // row 17. A new profile row needs this count and the panel's own 18 raised together.
    const int32_t profile_height = 18 * pitch;
    const int32_t lefts[2] = {0, 2 * column + 8};
    for (int32_t side = 0; side < 2; ++side) {
        PLAYER* player = players[side];
        const int32_t left = lefts[side];
        auto* profile = new WEXO_PROFILE_PANEL_GRID(left, 0, left + column - 1, profile_height - 1, 18,
                                                    (std::string("Player #") + std::to_string(side + 1)).c_str());
        profile_panels[side] = profile;
        // "Select Player": the recently visited players, the shortlist and the manager's own roster.
        WM_MENU* select = new_menu("Select Player", "PANEL_BUTTON_MENU");
        // Both sides offer the same players, so the event code is what tells the handler which
        // slot the chosen id belongs to.
        const int32_t code = side == 0 ? PLAYER_SEARCH_FIRST_PLAYER : PLAYER_SEARCH_SECOND_PLAYER;
        // Null entries are skipped here, which lets the lists below be passed on unchecked. The
        // value of an item is the player's id.
        const auto add_players = [&](WM_MENU& menu, const std::vector<PLAYER*>& list) {
            for (PLAYER* listed : list)
                if (listed != nullptr) menu.add_item(comparison_player_item_text(*listed).c_str(), listed->id, page_handle_callback, code, false);
        };
        if (manager != nullptr) {
            std::vector<PLAYER*> recent;
            // Goes from the last entry to the first. Ids that no longer lead to a player are left
            // out.
            for (int32_t i = static_cast<int32_t>(manager->recent_players.size()) - 1; i >= 0; --i)
                if (PLAYER* found = database.get_player(manager->get_recent_player(i))) recent.push_back(found);
            if (WM_MENU* sub = add_submenu(*select, "Recently visited players   ")) add_players(*sub, recent);
            std::vector<PLAYER*> shortlist;
            for (int32_t i = 0; i < manager->shortlist_players.get_count(); ++i)
                shortlist.push_back(manager->shortlist_players.get_as<PLAYER>(i));
            if (WM_MENU* sub = add_submenu(*select, "Shortlisted players")) add_players(*sub, shortlist);
            if (TEAM* team = manager->team_id != 0 ? database.get_team(manager->team_id) : nullptr) {
                // The roster is listed first and player_list read afterwards. The players are
                // copied to a vector, so the sort below leaves the team's own list in its order.
                team->list_roster();
                std::vector<PLAYER*> roster;
                for (int32_t i = 0; i < team->player_list.get_count(); ++i) roster.push_back(team->player_list.get_as<PLAYER>(i));
                // The stable sort keeps players whom the comparison rates as equal in the order of
                // the roster.
                std::stable_sort(roster.begin(), roster.end(), [](const PLAYER* a, const PLAYER* b) {
                    return compare_players_by_position(a, b, 0) < 0;
                });
                const std::string caption = std::string(database.get_team_name(team->team_id, false).c_str()) + " players";
                if (WM_MENU* sub = add_submenu(*select, caption.c_str())) add_players(*sub, roster);
            }
        }
        select->place_popup();
        select->set_image(arrow_down);
        // At the panel's top right corner, inside it.
        if (select->width > column) select->resize(column, select->height, true);
        // Placed after the possible resize, since the position depends on the final width: a menu
        // 219 wide in a column of 296 starts at 77.
        select->move_to(column - select->width, 0);
        profile->add_child(select, true);

        if (player == nullptr) {
            profile->set_text_row("", 1, "No Player Selected!", 0);
        } else {
            IMAGE picture;
            load_comparison_player_picture(picture, *player);
            // A width of 0 means that no picture could be loaded; the panel then goes without one.
            if (picture.get_width() > 0) profile->set_picture(picture);
            // This can change the shared scout when he has no report on this player. The ratings
            // of both players are therefore shown again further down, with the scout that stands
            // after both panels are done.
            choose_comparison_scout(*player);
            auto* action = new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), GLOBAL_PLAYER_ACTIONS, global_handle_callback,
                                         0, 0, 79, pitch - 3, "Action", nullptr, player->id, WM_BUTTON_CLICK);
            action->set_image(arrow_up);
            // In the panel's last row, clear of the profile rows above it.
            action->move_to(column - 82, profile_height - pitch);
            profile->add_child(action, true);
            profile->set_text_row(player->get_first_name().c_str(), 1, "First Name", 0);
            profile->set_text_row(player->get_last_name().c_str(), 2, "Last Name", 0);
            profile->set_text_row(player->get_nick_name().c_str(), 3, "Nickname", 0);
            profile->set_text_row(std::to_string(player->roster_uniform_number).c_str(), 4, "Uniform Number", 0);
            // The clamp comes before the narrowing to eight bits, which would otherwise turn a
            // height of 300 into 44.
            profile->set_text_row(UTILITY_FUNCTIONS::get_player_height_string(static_cast<uint8_t>(std::clamp<int16_t>(player->height, 0, 255))), 5, "Height", 0);
            profile->set_text_row(UTILITY_FUNCTIONS::get_player_weight_string(player->weight), 6, "Weight", 0);
            profile->set_text_row(format_date_string(player->date_of_birth, 2).c_str(), 7, "Date of Birth", 0);
            profile->set_text_row(std::to_string(player->age).c_str(), 8, "Age", 0);
            profile->set_text_row(player->get_birth_city_name(true).c_str(), 9, "City of Birth", 0);
            profile->set_button_row(10, "Nationality", database.get_nation_nationality(player->nation_id).c_str(),
                                    GLOBAL_OPEN_NATION, player->nation_id);
            profile->set_text_row(get_handedness_string(player->bats, true).c_str(), 11, "Bats", 0);
            profile->set_text_row(get_handedness_string(player->throws, true).c_str(), 12, "Throws", 0);
            std::string position = get_position_string(player->position, true, false).c_str();
            if (player->position == POSITION_PITCHER)
                position += std::string(" (") + get_pitcher_role_string(player->role, true).c_str() + ")";
            profile->set_text_row(position.c_str(), 13, "Position", 0);
            if (const TEAM* team = player->team_id != 0 ? database.get_team(player->team_id) : nullptr) {
                const LEAGUE* team_league = database.get_league(team->league_id);
                // The bracket stays open here and is closed when the row is set, so that the
                // organisation can still be added: "Name (ABC)" for a team without a parent, "Name
                // (ABC, XYZ)" for one that has a parent.
                std::string text = std::string(database.get_team_name(team->team_id, true).c_str()) + " (" +
                                   (team_league != nullptr ? team_league->abbr.c_str() : "");
                if (team->parent_team_id != 0)
                    if (const TEAM* organisation = database.get_team(player->organization_id))
                        text += std::string(", ") + organisation->abbr.c_str();
                profile->set_button_row(14, "Team", (text + ")").c_str(), GLOBAL_OPEN_TEAM, team->team_id);
            } else {
                // Team id 0 and an id without a team both end here, and the retired flag decides
                // between the two texts.
                profile->set_text_row(player->retired != 0 ? "Retired" : "No Team", 14, "Team", 0);
            }
            profile->set_text_row(get_popularity_string(player->national_pop).c_str(), 15, "National Popularity", 0);
            profile->set_text_row(get_popularity_string(player->local_pop).c_str(), 16, "Local Popularity", 0);
        }
        panel_frame->add_child(profile, true);

        // The comparable players: over the career, or the best at each age.
        // The rank or age in a fixed narrow column; name, score and seasons share the rest.
        static const int16_t list_weights[4] = {-28, 3, 1, 2};
        // Keeps some room for the list in a low window: with a height of 300 and a profile of 360
        // the bottom is 400 instead of 299, so the grid reaches below the visible area.
        const int32_t list_bottom = std::max(height - 1, profile_height + 40);
        WM_GRID* list = add_framed_grid(panel_frame, left, profile_height + 4, left + column - 1, list_bottom, pitch, 4,
                                        list_weights, get_style_set("GRID_BLUE_STATS"), get_style_set("TABLE_SCROLLBAR"));
        panel_frame->add_child(list, true);
        comparable_grids[side] = list;
        // The title row has a single cell. The layout is switched to four columns before the first
        // player row is filled.
        list->set_row_layout(1, nullptr);
        WM_SCRIPT* title = comparison_text_cell("Comparable Players (Career)", "GRID_TITLE_LEFT");
        if (list->set_cell(0, 0, title) == nullptr) delete title;
        auto* by_age = new WM_CHECK_BOX(get_style_set("DIALOG_CHECK_BOX"), PLAYER_SEARCH_BY_AGE, page_handle_callback, 0, 0,
                                        "By Age", PLAYER_SEARCH_BY_AGE);
        by_age->set_checked(comparable_by_age != 0);
        // Sits over the title row, 100 pixels from the right edge, and at the left edge when the
        // column is narrower than that.
        by_age->move_to(std::max(column - 100, 0), 0);
        list->add_child(by_age, true);
        if (player != nullptr) {
            // Costly, because the careers of the league's players are compared again at each build
            // of the tab, once per filled side. It also overwrites the player's career totals, so
            // the statistics sections below sum their own before reading.
            const std::vector<COMPARABLE_PLAYER> rows = comparable_by_age != 0 ? list_age_comparables(database, *player, league_id)
                                                                               : list_career_comparables(database, *player, league_id);
            // Row 0 holds the title.
            int32_t row_index = 1;
            for (const COMPARABLE_PLAYER& row : rows) {
                list->set_row_layout(4, list_weights);
                // By age the label reads "23:", by rank "#1".
                const std::string label = comparable_by_age != 0 ? std::to_string(row.label) + ":" : "#" + std::to_string(row.label);
                std::string name = row.player->get_full_name(false).c_str();
                // The asterisk marks members of the Hall of Fame.
                if (row.player->hall_of_fame != 0) name += "*";
                auto* button = new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), GLOBAL_OPEN_PLAYER, global_handle_callback,
                                             0, 0, 10, 10, name.c_str(), nullptr, row.player->id, WM_BUTTON_CLICK);
                // A left click opens the player and a right click his action menu. The right click
                // has its own callback, event and value, so the id must be set for both.
                button->right_click_callback = global_handle_callback;
                button->right_click_user_data = GLOBAL_PLAYER_ACTIONS;
                button->right_click_value = row.player->id;
                std::string years = "(" + std::to_string(row.first_year);
                // The seasons read "(1998-2005)", or "(1998)" when the last year is 0.
                if (row.last_year != 0) years += "-" + std::to_string(row.last_year);
                years += ")";
                WM_SCREEN_OBJECT* cells[4] = {comparison_text_cell(label, "GRID_ENTRY_LEFT"), button,
                                              comparison_text_cell(std::to_string(row.score), "GRID_ENTRY_LEFT"),
                                              comparison_text_cell(years, "GRID_ENTRY_LEFT")};
                for (int32_t c = 0; c < 4; ++c)
                    if (list->set_cell(c, row_index, cells[c]) == nullptr) delete cells[c];
                ++row_index;
            }
        }
    }

    // The middle grid: the chosen section for both players.
    static const int16_t middle_weights[3] = {2, 3, 2};
    WM_GRID* middle = add_framed_grid(panel_frame, column + 4, 0, 2 * column + 4, std::max(height - 1, 40), pitch, 3,
                                      middle_weights, get_style_set("GRID_BLUE_STATS"), get_style_set("TABLE_SCROLLBAR"));
    panel_frame->add_child(middle, true);
    compare_grid = middle;
    // The stored section is used as an array index, so it is forced into range first: -1 becomes 0
    // and 7 becomes 4.
    const int32_t section = std::clamp(compare_section, 0, 4);
    WM_MENU* compare = new_menu((std::string("Compare: ") + SECTION_CAPTIONS[section]).c_str(), "PANEL_BUTTON_MENU");
    for (int32_t i = 0; i < 5; ++i) compare->add_item(SECTION_CAPTIONS[i], i, page_handle_callback, PLAYER_SEARCH_SECTION, false);
    compare->place_popup();
    compare->set_image(arrow_down);
    middle->set_row_layout(1, nullptr);
    if (middle->set_cell(0, 0, compare) == nullptr) delete compare;
    // A comparison needs both players. The menu is already in place by now, so the section can be
    // chosen before the second player is.
    if (players[0] == nullptr || players[1] == nullptr) return;

    const int32_t scale = rating_scales[RATING_SCALE_ACTUAL];
    // True when the ratings come from the association under the scouting system; the overall and
    // potential rows then show a dash.
    const bool association_only = DATABASE::current_scout_id == -1 && world->scouting_system_enabled != 0;
    // The first pass makes the rows with labels and left values, the second fills the right
    // column. This works only while both passes count rows alike, so whether a row exists must
    // depend on the section and the settings and not on the player.
    for (int32_t side = 0; side < 2; ++side) {
        PLAYER& player = *players[side];
        // The profiles above may have switched scouts in between; this call puts both players on
        // the same final choice.
        player.show_ratings_for_team(DATABASE::current_scout_id);
        // Values lean toward the labels: the left player's to the right, the right player's to the
        // left.
        const char* text_style = side == 0 ? "GRID_ENTRY_RIGHT" : "GRID_ENTRY_LEFT";
        // Sends a value to its side's column and passes the label on the first pass alone, as a
        // second one would replace the cell already there. The widget's ownership goes to
        // fill_row.
        const auto put = [&](int32_t row, WM_SCREEN_OBJECT* value, const char* label) {
            fill_row(*middle, row, side == 0 ? value : nullptr, side == 0 ? label : nullptr, side == 1 ? value : nullptr);
        };
        const auto rating = [&](int32_t value) { return new RATING_PANEL(value, scale, 1, side == 0 ? 1 : 0); };
        int32_t row = 1;
        // Overall grades belong to the batting and pitching ratings, sections 0 and 1, and a
        // display setting of 2 hides them. They use rows 1 and 2, so the tables then start at row
        // 3 instead of 1.
        if (section <= 1 && world->overall_rating_display != 2) {
            for (int32_t potential = 0; potential < 2; ++potential) {
                const char* label = potential == 0 ? "Overall Rating" : "Potential Rating";
                if (association_only) {
                    put(row + potential, comparison_text_cell("-", "GRID_ENTRY"), label);
                    continue;
                }
                // The grade is taken for the manager's own league and falls back to the page's
                // league when there is no manager. The first pass of the loop asks for the current
                // grade, the second for the potential.
                const int32_t grade = player.get_scouting_grade(manager != nullptr ? manager->league_id : league_id, potential == 0);
                if (world->overall_rating_display == 1) {
                    // The grade's own colour, toward the middle.
                    WM_SCRIPT* number = comparison_text_cell(std::to_string(grade), get_grade_style_name(grade));
                    // Both alignment bits are cleared first, so that the one from the style can't
                    // stay set beside the new one.
                    number->label_flags = (number->label_flags & ~(WM_LABEL_LEFT | WM_LABEL_RIGHT)) |
                                          (side == 0 ? WM_LABEL_RIGHT : WM_LABEL_LEFT);
                    put(row + potential, number, label);
                } else {
                    // A grade of 0 or less shows no stars and is not converted.
                    put(row + potential, new STAR_PANEL(0, get_style_set("BLANK"), side == 0 ? 1 : 0, grade > 0 ? rating_to_stars(grade) : 0.0),
                        label);
                }
            }
            row = 3;
        }
        // Advances the outer row counter by reference, also for null entries, so the rows that
        // follow a table start right below it.
        const auto rating_rows = [&](const RATING_ROW* rows, size_t count) {
            for (size_t i = 0; i < count; ++i, ++row)
                if (rows[i].label != nullptr) put(row, rating(rows[i].rating(player)), rows[i].label);
        };
        if (section == 0) rating_rows(BATTING_ROWS, std::size(BATTING_ROWS));
        if (section == 1) {
            rating_rows(PITCHING_ROWS, std::size(PITCHING_ROWS));
            put(row++, comparison_text_cell(std::to_string(player.ratings.shown_ratings.batting_ratings_misc.groundball_pct) + "%", "GRID_ENTRY"),
                "Groundball %");
            put(row++, comparison_text_cell(get_velocity_string(player.ratings.shown_ratings.pitching_ratings_misc.velocity).c_str(), "GRID_ENTRY"),
                "Velocity");
            rating_rows(PITCH_ROWS, std::size(PITCH_ROWS));
        }
        if (section == 2) {
            rating_rows(DEFENSE_ROWS, std::size(DEFENSE_ROWS));
            // The loop covers positions 1 to 9, pitcher to right fielder. The row moves on with
            // the position, and the label is made anew for each one.
            for (int32_t position = 1; position <= 9; ++position, ++row)
                put(row, rating(player.get_position_rating_current(position, true)),
                    (std::string("Rating at ") + get_position_string(position, true, false).c_str()).c_str());
        }
        if (section >= 3) {
            const std::string abbreviation = league != nullptr ? league->abbr.c_str() : "";
            // Block 0 is the season, block 1 the career. Both use the same totals of the player,
            // so the season's cells have to be made before the career is summed over them; the
            // cells keep their own text.
            for (int32_t block = 0; block < 2; ++block) {
                const std::string heading = abbreviation + (block == 0 ? " Season Stats" : " Career Stats");
                // The heading is shared and made on the first pass, but the row counter moves on
                // in both, or the right player's values would end up one row too high.
                if (side == 0) {
                    WM_SCRIPT* title = comparison_text_cell(heading, "GRID_TITLE");
                    // With three nulls this only makes sure that the row exists before the heading
                    // is set.
                    fill_row(*middle, row, nullptr, nullptr, nullptr);
                    if (middle->set_cell(1, row, title) == nullptr) delete title;
                }
                ++row;
                if (section == 3) {
                    if (block == 0) {
                        player.sum_season_batting_stats(league_id, 0, 0, 1, -1);
                        // Worked out from the totals just summed, so it must follow the sum and
                        // come before the rows are made.
                        player.batting_stats().compute_ops_plus();
                    } else {
                        player.sum_career_batting_stats(league_id, 1, 0, 0, 0);
                    }
                    // The rows are the same for the season and the career; the text is read from
                    // whatever totals were summed last.
                    for (const STAT_ROW& stat : BATTING_STAT_ROWS)
                        put(row++, comparison_text_cell(stat.batting(player.batting_stats()), text_style),
                            stat.label);
                } else {
                    // The same two steps for section 4, with the pitching totals and the pitching
                    // table.
                    if (block == 0) {
                        player.sum_season_pitching_stats(league_id, 0, 0, 1, -1);
                        // As with OPS+, the value needs the season's totals in place first.
                        player.pitching_stats().compute_era_plus();
                    } else {
                        player.sum_career_pitching_stats(league_id, 1, 0, 0);
                    }
                    for (const STAT_ROW& stat : PITCHING_STAT_ROWS)
                        put(row++, comparison_text_cell(stat.pitching(player.pitching_stats()), text_style),
                            stat.label);
                }
            }
        }
    }
}
