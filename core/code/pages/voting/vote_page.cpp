// The voting page: its link, frame, menus, the award ballots and the All-Star rosters, the drops that fill
// them and the actions that finish the votes.
#include "pages/voting/vote_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/grid_rows.h"
#include "framework/local_user.h"
#include "framework/page_base.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_helpers.h"
#include "mytools/ui_services.h"
#include "news/articles.h"
#include "pages/lists/player_list_panel.h"
#include "pages/lists/player_sort_comparators.h"
#include "pages/standings/standings_tables.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/engine_messages.h"

namespace {

// Returned by handle_page after either confirmation event, whether the vote was finished or the
// error box came up instead.
constexpr int32_t RESULT_FINISHED = 4;
// Index of the defense ballot, directly after the four awards 0 to 3. Loops tell the two ballot
// shapes apart by it: three places below it, nine positions at it.
constexpr int32_t BALLOT_DEFENSE = 4;

// Indexed like the second dimension of ballots.defense, by position number minus one: a shortstop
// is position 6 and stands at index 5.
const char* const POSITION_CODES[9] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

// Ids start at 1, so with 500 players the ids 1 to 500 pass, while 0 and 501 give null. Ids from
// links, drops and events go through this check, and a null result stands for an empty place or a
// refusal.
PLAYER* find_player(int32_t id) {
    if (gs_game_database == nullptr || id <= 0 || id > gs_game_database->players.get_count()) return nullptr;
    return gs_game_database->get_player(id);
}

// Id 0 means no team here, so callers may pass an unset All-Star team id and get null. Only the
// lower bound is checked; the upper one is left to get_team.
TEAM* find_team(int32_t id) { return gs_game_database != nullptr && id > 0 ? gs_game_database->get_team(id) : nullptr; }

// The name and club of a ballot slot: full name, and ", " with the club's abbreviation when he has a club.
std::string name_and_club(const PLAYER& player) {
    std::string text = player.get_full_name(false).c_str();
    if (player.team_id != 0 && gs_game_database != nullptr)
        text += std::string(", ") + gs_game_database->get_team_abbreviation(player.team_id).c_str();
    return text;
}

// The button starts at 0, 0 and gets its place from arrange_bottom_objects, which create_page
// calls after the tab has been built. Clicks arrive in handle_page with the given code as the
// event.
WM_BUTTON* bottom_button(PANEL_FRAME& frame, const char* caption, int32_t code) {
    auto* button = new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), code, page_handle_callback, 0, 0, -1, -1, caption,
                                 nullptr, 0, WM_BUTTON_CLICK);
    frame.add_bottom_object(button);
    return button;
}

// The right and lower edges are excluded: a widget at x 10 with width 20 covers 10 to 29, so two
// widgets that touch never both claim a point. Null contains nothing, which lets the callers walk
// slot arrays that are only partly built.
bool contains(const WM_SCREEN_OBJECT* object, int32_t x, int32_t y) {
    return object != nullptr && x >= object->x && x < object->x + object->width && y >= object->y &&
           y < object->y + object->height;
}

}  // namespace

// The drop handler of the page's slots and of the candidate names it is given to.
int32_t vote_drop_callback(WM_BUTTON* button, WM_SCREEN_OBJECT* under, int32_t x, int32_t y, int32_t event,
                           intptr_t player_id, intptr_t kind) {
    // slot_button registers this callback with the same 4 as its last argument. Other events and
    // drags without a player are ignored.
    if (event != 4 || player_id <= 0) return 0;
    // The callback is a free function without a page pointer, so it asks for the page the main
    // area shows now and gives up if that is not a voting page.
    auto* page = dynamic_cast<VOTE_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    if (page == nullptr) return 0;
    // The target: the widget under the drop, else the slot or drop area the point lies in.
    WM_SCREEN_OBJECT* target = under;
    // A slot whose rectangle holds the point wins over the widget reported under the drop. The
    // All-Star areas are tried last, and only while no slot has matched.
    for (auto& award : page->award_slot_buttons)
        for (auto& sub : award)
            for (WM_BUTTON* slot : sub)
                if (contains(slot, x, y)) target = slot;
    for (auto& sub : page->defense_slot_buttons)
        for (WM_BUTTON* slot : sub)
            if (contains(slot, x, y)) target = slot;
    for (WM_SCRIPT* area : page->all_star_drop_areas)
        if (target == under && contains(area, x, y)) target = area;
    page->drop_player(target, static_cast<int32_t>(player_id), static_cast<int32_t>(kind), button);
    return 0;
}

const char* vote_position_abbreviation(const PLAYER& player) {
    static const char* const codes[14] = {"-",  "P",  "C",  "1B", "2B", "3B", "SS",
                                          "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    // A pitcher is shown by his role, others by their position: position 6 gives "SS", while
    // position 1 with role 11 gives "SP". A value outside 1 to 13, such as a pitcher without a
    // role, gives "-".
    const int32_t value = player.position == 1 ? player.role : player.position;
    return value >= 1 && value <= 13 ? codes[value] : "-";
}

bool all_star_voting_open(const LEAGUE& league) {
    const WORLD* world = gs_game_database != nullptr ? gs_game_database->world : nullptr;
    if (world == nullptr) return false;
    // A copy is moved back 30 days, so the league keeps its own All-Star date. An All-Star game on
    // July 15 gives June 15 as the opening.
    CALENDAR_DATE opening = league.allstar_date;
    opening.subtract_days(30);
    // Both conditions are needed: the date begins the voting, and the pending announcement ends
    // it. Once the announcement is no longer pending the voting is closed, even if the game has
    // not been played.
    return world->current_date.is_later_than(opening) &&
           world->has_pending_league_event(EVENT_ALL_STARS_ANNOUNCED, league.league_id);
}

// --- Construction and the link ---------------------------------------------------------------------

VOTE_PAGE::VOTE_PAGE(int32_t tab) : PAGE_BASE(VOTE_PAGE_ID), tab_item_id(tab) {}

// Reads the fields in exactly the order write_to_page_link writes them: league, tab, 24 award
// places, 18 defense places, then two lists with a count in front. A link that ends early stops
// the reading; what was read until then stays and the remaining members keep their initial values.
VOTE_PAGE::VOTE_PAGE(const PAGE_LINK& link) : PAGE_BASE(VOTE_PAGE_ID) {
    size_t cursor = 0;
    int32_t id = 0;
    if (!link.read_int(cursor, id)) {
        error_msgbox("VOTE_PAGE::VOTE_PAGE - unable to read user id from page link");
        return;
    }
    league_id = id;
    if (!link.read_int(cursor, tab_item_id)) {
        // The statistics page's text, which the voting page has always shown.
        error_msgbox("LEAGUE_STATS_PAGE::LEAGUE_STATS_PAGE - unable to read tab item id from page link");
        return;
    }
    // The bars' and the notices' commands give the tab first and nothing after it: the current league stays.
    if (tab_item_id == 0 && cursor == link.bytes.size()) {
        // In this short form the first number was read as the league id but is really the tab, so
        // it is moved over. Anything other than the All-Star tab opens the awards. League id -1
        // then leaves the choice to current_league_or_top in create_page.
        tab_item_id = id == VOTE_TAB_ALL_STARS ? VOTE_TAB_ALL_STARS : VOTE_TAB_AWARDS;
        league_id = -1;
        return;
    }
    // Fails only when the link has no more numbers. An id without a player, such as the 0 written
    // for an empty place, gives a null slot and the reading goes on.
    const auto read_player = [&](PLAYER*& slot) {
        int32_t player_id = 0;
        if (!link.read_int(cursor, player_id)) return false;
        slot = find_player(player_id);
        return true;
    };
    bool complete = true;
    for (int32_t s = 0; s < 2 && complete; ++s)
        for (int32_t place = 0; place < 3 && complete; ++place)
            for (int32_t award = 0; award < 4 && complete; ++award) complete = read_player(award_slot(award, s, place));
    for (int32_t s = 0; s < 2 && complete; ++s)
        for (int32_t p = 0; p < 9 && complete; ++p) complete = read_player(ballots.defense[s][p]);
    for (int32_t s = 0; s < 2 && complete; ++s) {
        int32_t count = 0;
        complete = link.read_int(cursor, count);
        // The count must fit the bytes that are left before a slot is taken.
        if (complete && (count < 0 || static_cast<size_t>(count) > (link.bytes.size() - cursor) / 4)) {
            error_msgbox("VOTE_PAGE::VOTE_PAGE - player count beyond the page link");
            complete = false;
        }
        for (int32_t i = 0; i < count && complete; ++i) {
            int32_t player_id = 0;
            complete = link.read_int(cursor, player_id);
            // Ids that no longer lead to a player are left out, so a carried list can come back
            // shorter than it was written.
            if (PLAYER* player = complete ? find_player(player_id) : nullptr) carried_player_lists[s].add(player);
        }
    }
    // The user's active league changes only when the whole link was read, so a broken link cannot
    // switch it.
    if (complete && league_id > 0) local_user().active_league_id = league_id;
}

VOTE_PAGE::~VOTE_PAGE() {
    candidates.remove_all();
    carried_player_lists[0].remove_all();
    carried_player_lists[1].remove_all();
}

// Returns a reference to the stored pointer, so callers both read and fill a place through it. The
// sub-league must be 0 or 1 and the place 0 to 2. Every other award value lands in the custom
// ballot, so the defense index must not be passed here; drop_player separates it beforehand.
PLAYER*& VOTE_PAGE::award_slot(int32_t award, int32_t sub_league, int32_t place) {
    switch (award) {
    case VOTE_HITTER: return ballots.hitter[sub_league][place];
    case VOTE_PITCHER: return ballots.pitcher[sub_league][place];
    case VOTE_ROOKIE: return ballots.rookie[sub_league][place];
    default: return ballots.custom[sub_league][place];
    }
}

bool VOTE_PAGE::write_to_page_link(PAGE_LINK& link) {
    const auto id_of = [](const PLAYER* player) { return player != nullptr ? player->id : 0; };
    link.write_int(league_id);
    link.write_int(tab_item_id);
    // The nesting order, sub-league then place then award, is part of the link format. Changing it
    // here without the constructor would put players into the wrong ballots without an error.
    for (int32_t s = 0; s < 2; ++s)
        for (int32_t place = 0; place < 3; ++place)
            for (int32_t award = 0; award < 4; ++award) link.write_int(id_of(award_slot(award, s, place)));
    for (int32_t s = 0; s < 2; ++s)
        for (int32_t p = 0; p < 9; ++p) link.write_int(id_of(ballots.defense[s][p]));
    // The count goes first because the lists have no fixed length; the constructor checks it
    // against the bytes left. The candidates are not written, since add_candidate_list collects
    // them anew on each build.
    for (PTRARRAY& list : carried_player_lists) {
        link.write_int(list.get_count());
        for (int32_t i = 0; i < list.get_count(); ++i) link.write_int(id_of(list.get_as<PLAYER>(i)));
    }
    return true;
}

int32_t VOTE_PAGE::monitor() {
    // A help request that was served ends this round, and the base class does not get to see it.
    if (serve_page_help(VOTE_PAGE_ID)) return 0;
    return PAGE_BASE::monitor();
}

// --- Building ----------------------------------------------------------------------------------------

void VOTE_PAGE::clear_widgets() {
    // Only forgets the pointers and deletes nothing. It must run before a build because each tab
    // fills only its own slots: an old award button left in the array while the All-Star tab is
    // shown could still match a drop.
    frame = nullptr;
    list_panel = nullptr;
    message.clear();
    // 24 places are 4 awards by 2 sub-leagues by 3 places; the 18 of the next line are 2
    // sub-leagues by 9 positions. Both counts must follow the array dimensions.
    std::fill(&award_slot_buttons[0][0][0], &award_slot_buttons[0][0][0] + 24, nullptr);
    std::fill(&defense_slot_buttons[0][0], &defense_slot_buttons[0][0] + 18, nullptr);
    all_star_drop_areas[0] = all_star_drop_areas[1] = nullptr;
}

// Builds in a fixed order: widgets forgotten, frame, title, menus, the tab's content, then the
// arrangement of the bottom buttons. The tab functions rely on the frame being there, since they
// take their sizes from its centre. Without a league only the empty frame with its tabs is shown.
void VOTE_PAGE::create_page() {
    clear_widgets();
    static int32_t arrow_hint = -1;
    const IMAGE& arrow = get_skin_image("MENU_ARROW_DOWN", &arrow_hint);
    // A stale league id shows the top league, which becomes the current one.
    LEAGUE* league = current_league_or_top();
    PANEL_FRAME_TAB* tabs = frame_tabs;
    init_panel_frame_tab(tabs[0], "Award Voting", false, VOTE_TAB_AWARDS);
    init_panel_frame_tab(tabs[1], "All-Star Voting", false, VOTE_TAB_ALL_STARS);
    // A page that has no size yet would give -1 here, so the frame gets at least 10 by 10.
    frame = new PANEL_FRAME(skin_holder(), 0, 0, std::max(get_width() - 1, 10), std::max(get_height() - 1, 10), nullptr,
                            tabs, 2, tab_item_id, PANEL_FRAME_BOTTOM_HOLDERS, nullptr, page_handle_callback, 0);
    if (frame == nullptr) fatal_error_exit("VOTE_PAGE::create_page - unable to create panel frame");
    add_child(frame, true);
    if (league == nullptr) return;
    league_id = league->league_id;
    const std::string title = std::string(league->name.c_str()) + " Voting";
    if (!set_title(title.c_str(), "", title.c_str(), 0, 0, nullptr, &league->logo_image, &league->logo_image)) {
        error_msgbox("VOTE_PAGE::create_page - unable to set title");
        return;
    }
    LOCAL_USER& user = local_user();
    const int32_t sub_leagues = league->sub_leagues.get_count();
    // The choice is kept with the user and not with the league, so it can come from a league with
    // more sub-leagues. In a league with one, a stored 1 is above 0 and falls back to 0. The value
    // -1 for both passes unchanged.
    if (user.vote_sub_league > sub_leagues - 1) user.vote_sub_league = 0;

    // The code given here comes back to handle_page as the event and the number of the chosen item
    // as its value, so the item numbers must be the ones the user settings store.
    const auto add_menu = [&](const std::string& caption, int32_t code,
                              const std::vector<std::pair<std::string, int32_t>>& items) {
        auto* menu = new WM_MENU(0, 0, 219, 20, get_style_set("PANEL_ACTION_BUTTON"), caption.c_str(), WM_PLACE_BELOW,
                                 get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                                 &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                                 nullptr, nullptr, nullptr);
        if (menu == nullptr) fatal_error_exit("DATABASE_INFO_PAGE::create_page - unable to create tools menu");
        for (size_t i = 0; i < items.size(); ++i)
            menu->add_item(items[i].first.c_str(), items[i].second, page_handle_callback, code, i > 0 && i != 2);
        menu->place_popup();
        frame->add_title_object(menu);
        menu->set_image(arrow);
    };
    static const char* const qualify[] = {"Qualify: All Players", "Qualify: Batting Qualifiers",
                                          "Qualify: Pitching Qualifiers"};
    add_menu(user.qualify_type >= 0 && user.qualify_type <= 2 ? qualify[user.qualify_type] : "", VOTE_QUALIFY,
             {{"All Players", 0}, {"Batting Qualifiers (3.1 PA per team game)", 1},
              {"Pitching Qualifiers (1 IP per team game)", 2}});
    add_menu(user.rookies_only != 0 ? "Players: Rookies" : "Players: All", VOTE_ROOKIES,
             {{"All Players", 0}, {"Rookies", 1}});
    // Only a league with exactly two sub-leagues gets this menu. With -1 stored no sub-league is
    // looked up and the caption reads "League: Both".
    if (sub_leagues == 2) {
        const SUB_LEAGUE* chosen = user.vote_sub_league >= 0 ? league->get_sub_league(user.vote_sub_league) : nullptr;
        const std::string which = chosen != nullptr ? chosen->abbr.c_str() : "Both";
        std::vector<std::pair<std::string, int32_t>> items{{"Both", -1}};
        for (int32_t s = 0; s < 2; ++s) items.push_back({league->get_sub_league(s)->name.c_str(), s});
        auto* menu = new WM_MENU(0, 0, 219, 20, get_style_set("PANEL_ACTION_BUTTON"), ("League: " + which).c_str(),
                                 WM_PLACE_BELOW, get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                                 &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                                 nullptr, nullptr, nullptr);
        if (menu == nullptr) fatal_error_exit("DATABASE_INFO_PAGE::create_page - unable to create tools menu");
        for (size_t i = 0; i < items.size(); ++i)
            menu->add_item(items[i].first.c_str(), items[i].second, page_handle_callback, VOTE_SUB_LEAGUE, i > 0);
        menu->place_popup();
        frame->add_title_object(menu);
        menu->set_image(arrow);
    }
    frame->arrange_title_objects();
    // Any tab id other than the awards tab shows the All-Star voting.
    if (tab_item_id == VOTE_TAB_AWARDS) create_award_voting_tab(*league);
    else create_all_star_voting_tab(*league);
    frame->arrange_bottom_objects();
}

// Takes the place of a tab's content, so the callers return right after it and add neither
// candidates nor buttons.
void VOTE_PAGE::show_message(const char* text) {
    message = text;
    const int32_t w = frame->get_centre_width();
    const int32_t h = frame->get_centre_height();
    const int32_t row = std::max(get_skin_constant("PROFILE_PANEL_ROW_HEIGHT"), 16);
    // The grid takes about half the height in whole rows: a centre height of 600 with rows of 20
    // gives 15 rows and a grid 300 high. The lower limits, 16 for the row and 1 for the count,
    // prevent a division by zero and a grid without rows.
    const int32_t rows = std::max((h / 2) / row, 1);
    WM_GRID* grid = add_framed_grid_with_rows(frame, 0, 0, w - 1, rows * row, 1, nullptr, rows,
                                              get_style_set("GRID_BLUE_LINES"), get_style_set("TABLE_SCROLLBAR"));
    grid->set_row_height(row);
    auto* label = new WM_SCRIPT(get_style_set("GRID_TITLE"), 0, 0, 9, 9, text);
    // A label the grid did not take has no owner, so it is deleted here.
    if (grid->set_cell(0, 0, label) == nullptr) delete label;
    frame->add_child(grid, true);
}

// Fills the upper half with the players that pass the user's three filters. The panel is built on
// the page's own candidates list, which is why that is a member and not a local variable. A filter
// change in handle_page asks for a rebuild, and the list is collected again here.
void VOTE_PAGE::add_candidate_list(LEAGUE& league) {
    const LOCAL_USER& user = local_user();
    candidates.remove_all();
    league.get_qualified_players(candidates, user.qualify_type, user.rookies_only != 0, user.vote_sub_league);
    const int32_t w = frame->get_centre_width();
    const int32_t h = frame->get_centre_height();
    list_panel = new PLAYER_LIST_PANEL(candidates, std::max(w, 10), std::max(h / 2 + 1, 10), PLAYER_LIST_ALL, 0, frame, 0, 0);
    frame->add_child(list_panel, true);
}

namespace {

// A box of the lower half: the background, its white inside, the caption and the grid of its rows.
WM_GRID* add_vote_box(PANEL_FRAME& frame, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const std::string& caption,
                      int32_t columns, const int16_t* weights, WM_SCRIPT** box_out = nullptr) {
    auto* box = new WM_SCRIPT(get_style_set("BOX_STATS"), x1, y1, x2, y2, "");
    frame.add_child(box, true);
    const int32_t bw = box->width;
    const int32_t bh = box->height;
    box->add_child(new WM_SCRIPT(get_style_set("WHITE_TRANSPARENT_BACKGROUND"), 2, 22, bw - 3, bh - 6, ""), true);
    box->add_child(new WM_SCRIPT(get_style_set("DEFAULT"), 2, 0, bw - 3, 19, caption.c_str()), true);
    // The caption and margins take 26 of the height, the rest is cut into rows of 20: a box 320
    // high shows 14 rows. A very low box still gets one row.
    auto* grid = new WM_GRID(get_style_set("GRID_BLANK"), 4, 24, std::max(bw - 2, 10), std::max(bh - 2, 30), columns,
                             weights, std::max((bh - 26) / 20, 1), get_style_set("TABLE_SCROLLBAR"));
    grid->set_row_height(20);
    box->add_child(grid, true);
    // Only the All-Star tab asks for the box, because it lays its drop area over it.
    if (box_out != nullptr) *box_out = box;
    return grid;
}

// A filled slot opens the player on a click and can be dragged. An empty one has neither an event
// nor a drag and only shows its hint, for example "Drag & drop the #2 here!" or, for the defense,
// "Drag & drop the #SS here!".
WM_BUTTON* slot_button(PLAYER* player, const std::string& label, const std::string& empty_mark) {
    const std::string text = player != nullptr ? label + name_and_club(*player)
                                               : "Drag & drop the #" + empty_mark + " here!";
    auto* button = new WM_BUTTON(get_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON"), player != nullptr ? GLOBAL_OPEN_PLAYER : 0,
                                 player != nullptr ? global_handle_callback : nullptr, 0, 0, 9, 9, text.c_str(), nullptr,
                                 player != nullptr ? player->id : 0, WM_BUTTON_CLICK);
    // The 1 is the kind that reaches drop_player and marks a drag that began in a ballot slot.
    // Without it a move between places would be handled like a new candidate.
    if (player != nullptr) button->set_drag_callback(vote_drop_callback, player->id, 1, 4);
    return button;
}

}  // namespace

void VOTE_PAGE::create_award_voting_tab(LEAGUE& league) {
    // Tested before the league state, so a league whose awards are out says that the voting is
    // over, also outside the offseason.
    if (league.awards_announced != 0) {
        show_message("The award voting is over!");
        return;
    }
    if (league.league_state != 4) {
        show_message("The award voting is only available in the offseason!");
        return;
    }
    add_candidate_list(league);
    const int32_t w = frame->get_centre_width();
    const int32_t h = frame->get_centre_height();
    const int32_t gap = get_skin_constant("MIDDLE_AREA_PANEL_X_GAP");
    // Five boxes with four gaps between them. A width of 1004 with gaps of 5 gives 983 / 5 = 196,
    // and the last box runs from 804 to 1000, still inside the centre.
    const int32_t box_width = (w - 4 * gap - 1) / 5;
    const std::string captions[5] = {
        league.hitter_award_name.c_str(), league.pitcher_award_name.c_str(), league.rookie_award_name.c_str(),
        league.custom_award_name.c_str()[0] != '\0' ? league.custom_award_name.c_str() : "Custom Award",
        league.defense_award_name.c_str()};
    // The ballots and the button arrays have room for two sub-leagues, so further ones are not
    // shown.
    const int32_t sub_leagues = std::min(league.sub_leagues.get_count(), 2);
    for (int32_t k = 0; k < 5; ++k) {
        const int32_t x = k * (box_width + gap);
        WM_GRID* grid = add_vote_box(*frame, x, h / 2 + gap, x + box_width, h - 1, captions[k], 1, nullptr);
        // The row runs on across both sub-leagues. An award box with two of them fills 2 * (1 + 3)
        // = 8 rows, the defense box 2 * (1 + 9) = 20.
        int32_t row = 0;
        for (int32_t s = 0; s < sub_leagues; ++s) {
            put_grid_cell(*grid, 0, row++, new WM_SCRIPT(get_style_set("VERDANA_BLACK"), 0, 0, 9, 9,
                                                    league.get_sub_league(s)->name.c_str()));
            if (k < BALLOT_DEFENSE) {
                for (int32_t place = 0; place < 3; ++place) {
                    const std::string number = std::to_string(place + 1);
                    WM_BUTTON* button = slot_button(award_slot(k, s, place), number + ") ", number);
                    // Remembered so that a drop can be traced back from the button to its place; a
                    // slot missing from this array could be neither a target nor a source.
                    award_slot_buttons[k][s][place] = button;
                    put_grid_cell(*grid, 0, row++, button);
                }
            } else {
                for (int32_t p = 0; p < 9; ++p) {
                    WM_BUTTON* button =
                        slot_button(ballots.defense[s][p], std::string(POSITION_CODES[p]) + ": ", POSITION_CODES[p]);
                    defense_slot_buttons[s][p] = button;
                    put_grid_cell(*grid, 0, row++, button);
                }
            }
        }
    }
    bottom_button(*frame, "Ask Computer", VOTE_ASK_AWARDS);
    bottom_button(*frame, "FINISH", VOTE_FINISH_AWARDS);
}

// Unlike the award tab, which edits ballots held by the page, this tab edits the rosters of the
// two All-Star teams directly. Adding or removing a player therefore takes effect before FINISH is
// pressed.
void VOTE_PAGE::create_all_star_voting_tab(LEAGUE& league) {
    if (!all_star_voting_open(league)) {
        show_message("The All-Star voting is not available now! It becomes available 30 days before the All-Star game.");
        return;
    }
    add_candidate_list(league);
    // The teams are made the first time the tab is opened while the voting is on. One missing id
    // is enough to ask for them.
    if (league.allstar_team_id0 == 0 || league.allstar_team_id1 == 0) league.create_allstar_teams();
    const int32_t w = frame->get_centre_width();
    const int32_t h = frame->get_centre_height();
    const int32_t gap = get_skin_constant("MIDDLE_AREA_PANEL_X_GAP");
    const int32_t box_width = (w - gap - 1) / 2;
    static const int16_t weights[2] = {2, 1};
    int32_t x = 0;
    // Read only after the creation above, which would otherwise leave zeros here.
    const int32_t ids[2] = {league.allstar_team_id0, league.allstar_team_id1};
    for (int32_t s = 0; s < 2; ++s) {
        TEAM* team = find_team(ids[s]);
        // A missing team gets no box and its drop area stays null. The x position is not advanced
        // either, so the other team's box moves to the left side.
        if (team == nullptr) continue;
        team->list_roster();
        WM_SCRIPT* box = nullptr;
        WM_GRID* grid = add_vote_box(*frame, x, h / 2 + gap, x + box_width, h - 1, get_full_name(*team, true).c_str(),
                                     2, weights, &box);
        put_grid_cell(*grid, 0, 0, new WM_SCRIPT(get_style_set("VERDANA_BLACK"), 0, 0, 9, 9, "Drag & drop players here!"));
        for (int32_t i = 0; i < team->player_list.get_count(); ++i) {
            const PLAYER* player = team->player_list.get_as<PLAYER>(i);
            if (player == nullptr) continue;
            const std::string text = std::string(vote_position_abbreviation(*player)) + " " + name_and_club(*player);
            // Row 0 holds the hint, so the player at index i stands in row i + 1. A null entry
            // leaves its row blank.
            put_grid_cell(*grid, 0, i + 1,
                     new WM_BUTTON(get_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON"), GLOBAL_OPEN_PLAYER,
                                   global_handle_callback, 0, 0, 9, 9, text.c_str(), nullptr, player->id, WM_BUTTON_CLICK));
            // The side is carried in the event code and the player in the value; handle_page picks
            // the team from the code, so the two codes must stay next to each other.
            put_grid_cell(*grid, 1, i + 1,
                     new WM_BUTTON(get_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON"), VOTE_REMOVE_ALL_STAR + s,
                                   page_handle_callback, 0, 0, 9, 9, "Remove", nullptr, player->id, WM_BUTTON_CLICK));
        }
        // The list was needed only for building the rows. The buttons keep the text and the id,
        // not the list.
        team->player_list.remove_all();
        // Spans nearly the whole box, so a drop counts anywhere in it and not just on the hint
        // row. vote_drop_callback finds it by its coordinates.
        all_star_drop_areas[s] = new WM_SCRIPT(get_style_set("BLANK"), 2, 2, box->width - 3, box->height - 2, "");
        box->add_child(all_star_drop_areas[s], true);
        x += box_width + gap;
    }
    bottom_button(*frame, "Ask Computer", VOTE_ASK_ALL_STARS);
    bottom_button(*frame, "FINISH", VOTE_FINISH_ALL_STARS);
}

// --- Drops -------------------------------------------------------------------------------------------

bool VOTE_PAGE::drop_player(WM_SCREEN_OBJECT* target, int32_t player_id, int32_t kind, WM_SCREEN_OBJECT* source) {
    // The target decides in this order: a ballot slot takes the player, a slot's name dropped
    // elsewhere is taken off, and an All-Star area adds a candidate to its roster. Any other drop
    // changes nothing and returns false.
    PLAYER* player = find_player(player_id);
    if (player == nullptr) return false;
    // The slot a widget stands for: its ballot (0..3 the awards, 4 the defense), sub-league and place.
    struct SLOT {
        int32_t ballot = -1, sub = 0, place = 0;
    };
    const auto slot_of = [&](const WM_SCREEN_OBJECT* widget) {
        // The null test matters because the slots of the tab not shown are null too; without it a
        // drop on no widget would match one of them.
        SLOT found;
        for (int32_t k = 0; k < 4; ++k)
            for (int32_t s = 0; s < 2; ++s)
                for (int32_t p = 0; p < 3; ++p)
                    if (widget != nullptr && award_slot_buttons[k][s][p] == widget) found = {k, s, p};
        for (int32_t s = 0; s < 2; ++s)
            for (int32_t p = 0; p < 9; ++p)
                if (widget != nullptr && defense_slot_buttons[s][p] == widget) found = {BALLOT_DEFENSE, s, p};
        return found;
    };
    const auto entry = [&](const SLOT& slot) -> PLAYER*& {
        return slot.ballot == BALLOT_DEFENSE ? ballots.defense[slot.sub][slot.place]
                                             : award_slot(slot.ballot, slot.sub, slot.place);
    };
    const SLOT to = slot_of(target);
    if (to.ballot >= 0) {
        // The source counts only for a drag that began in a slot. For a candidate the ballot stays
        // -1 and the player is simply entered.
        const SLOT from = kind == 1 ? slot_of(source) : SLOT{};
        // Within one ballot the two places are exchanged: #1 dragged onto #3 puts the former #3
        // first, and onto an empty place it leaves #1 empty. Only the ballot is compared, so this
        // also works between sub-leagues. From another ballot the player is copied and keeps his
        // old place.
        if (from.ballot >= 0 && from.ballot == to.ballot) {
            PLAYER* earlier = entry(to);
            entry(to) = player;
            entry(from) = earlier;
        } else {
            entry(to) = player;
        }
        request_refresh();
        return true;
    }
    if (kind != 0 && slot_of(source).ballot >= 0) {
        // A name dragged out of a place onto no place leaves every place of the five ballots.
        bool removed = false;
        for (int32_t k = 0; k <= BALLOT_DEFENSE; ++k)
            for (int32_t s = 0; s < 2; ++s)
                for (int32_t p = 0; p < (k == BALLOT_DEFENSE ? 9 : 3); ++p) {
                    PLAYER*& held = entry(SLOT{k, s, p});
                    if (held == nullptr || held->id != player_id) continue;
                    held = nullptr;
                    removed = true;
                }
        if (removed) request_refresh();
        return removed;
    }
    // On the award tab both drop areas are null, and a null target would match them in the loop
    // below.
    if (target == nullptr) return false;
    for (int32_t s = 0; s < 2; ++s) {
        if (target != all_star_drop_areas[s] || kind != 0) continue;
        LEAGUE* league = gs_game_database != nullptr ? gs_game_database->get_league(league_id) : nullptr;
        TEAM* teams[2] = {find_team(league != nullptr ? league->allstar_team_id0 : 0),
                          find_team(league != nullptr ? league->allstar_team_id1 : 0)};
        bool added = false;
        // A player may stand in only one of the two teams, so both rosters are searched although
        // just one is filled. If either team is missing nobody is added.
        if (teams[0] != nullptr && teams[1] != nullptr &&
            !roster_slots_hold(teams[0]->active_roster, player_id) && !roster_slots_hold(teams[1]->active_roster, player_id)) {
            TEAM& team = *teams[s];
            // Zero marks a free place in these arrays.
            int32_t* free_active = std::find(std::begin(team.active_roster), std::end(team.active_roster), 0);
            int32_t* free_roster = std::find(std::begin(team.roster), std::end(team.roster), 0);
            // He stands on both lists or on neither; a full list refuses him without a word.
            if (free_active != std::end(team.active_roster) && free_roster != std::end(team.roster)) {
                *free_active = player_id;
                *free_roster = player_id;
                added = true;
            }
        }
        request_refresh();
        return added;
    }
    return false;
}

// --- The computer's ballots --------------------------------------------------------------------------

void VOTE_PAGE::compute_award_ballots() {
    // Fills the hitter, pitcher, rookie and defense ballots from the season's statistics and
    // leaves the custom award to the user. Existing picks are overwritten wherever a candidate is
    // found; places without one keep what they held.
    LEAGUE* league = gs_game_database != nullptr ? gs_game_database->get_league(league_id) : nullptr;
    if (league == nullptr) return;
    std::vector<PLAYER*> all;
    for (int32_t i = 0; i < gs_game_database->players.get_count(); ++i) {
        PLAYER* player = gs_game_database->players.get_as<PLAYER>(i);
        if (player == nullptr || player->deleted != 0 || player->retired != 0) continue;
        if (player->has_season_stats(league->season_year, -1, league->league_id)) all.push_back(player);
    }
    const int32_t lid = league->league_id;
    // A player belongs to the sub-league of his last team in this league. Without such a team he
    // gets -1, which matches no ballot.
    const auto sub_league_of = [&](PLAYER& player) {
        const TEAM* team = find_team(player.get_last_team_id(lid, -1));
        return team != nullptr ? static_cast<int32_t>(team->sub_league_id) : -1;
    };
    const auto on_playoff_club = [&](const PLAYER& player) {
        return player.team_id != 0 && league->is_playoff_team(player.team_id);
    };
    // For the hitter award the power term is hr / 3 and the base 1.0. With rbi 100, vorp 50, hr
    // 30, r 100, sb 20 and ops 1.0 the score is (10 + 50 + 10 + 10 + 2) * 2 = 164. Rookies use tb
    // / 10 and a base of 1.5.
    const auto hitter_score = [](const BATTING_STATS& b, int32_t power, double ops_base) {
        return (b.rbi / 10 + b.vorp + power + b.r / 10 + b.sb / 10) * (b.ops + ops_base);
    };
    // With ip 180, er 60, k 240, w 15, l 5 and neither s nor bs, the pitcher award gives 100 - 60
    // + 20 + 80 = 140. The rookie award divides k by 10 instead of 12, which makes it 144.
    const auto pitcher_score = [](const PITCHING_STATS& p, double k_divisor) {
        return 5.0 * p.ip / 9.0 - p.er + p.k / k_divisor + 2.5 * p.s + 2.0 * (3 * p.w - p.l) - 2.0 * p.bs;
    };
    const int32_t sub_leagues = std::min(league->sub_leagues.get_count(), 2);
    for (int32_t award = VOTE_HITTER; award <= VOTE_ROOKIE; ++award) {
        for (int32_t s = 0; s < sub_leagues; ++s) {
            std::vector<PLAYER*> collected;
            for (PLAYER* player : all) {
                const bool pitcher = player->position == 1;
                if (award == VOTE_HITTER && pitcher) continue;
                if (award == VOTE_PITCHER && !pitcher) continue;
                if (award == VOTE_ROOKIE && !player->is_rookie(lid)) continue;
                if (sub_league_of(*player) != s) continue;
                double score = 0.0;
                if (award == VOTE_ROOKIE) {
                    player->batting_stats() = BATTING_STATS();
                    player->pitching_stats() = PITCHING_STATS();
                }
                // The sums land in the player's own statistics, so the score has to be taken
                // before the next sum for him. Rookie hitters and pitchers are scored by different
                // formulas but compete in one list.
                if (pitcher) {
                    player->sum_season_pitching_stats(lid, 0, 0, 1, s);
                    score = pitcher_score(player->pitching_stats(), award == VOTE_ROOKIE ? 10.0 : 12.0);
                } else {
                    player->sum_season_batting_stats(lid, 0, 0, 1, s);
                    const BATTING_STATS& b = player->batting_stats();
                    score = award == VOTE_ROOKIE ? hitter_score(b, b.tb / 10, 1.5) : hitter_score(b, b.hr / 3, 1.0);
                }
                // A flat bonus for a playoff club: 5 in the hitter award, 6 in the pitcher and
                // rookie awards. A hitter at 164 goes to 169.
                if (on_playoff_club(*player)) score += award == VOTE_HITTER ? 5.0 : 6.0;
                // The score travels on the player to the sort below. A rookie is scored again for
                // his second award and the value is overwritten, so each list must be sorted
                // before the next one is scored.
                player->live_part().award_vote_score = score;
                collected.push_back(player);
            }
            // Equal scores keep the candidates' order.
            std::stable_sort(collected.begin(), collected.end(), [](const PLAYER* a, const PLAYER* b) {
                return compare_players_by_sort_value(a, b, 0) < 0;
            });
            for (int32_t place = 0; place < 3 && place < static_cast<int32_t>(collected.size()); ++place)
                award_slot(award, s, place) = collected[static_cast<size_t>(place)];
        }
    }
    for (int32_t s = 0; s < sub_leagues; ++s) {
        for (int32_t position = 1; position <= 9; ++position) {
            // The starts a fielder must exceed: with 162 games a pitcher's limit is 24.3, rounded
            // to 24, so he needs 25, and the other positions need more than 97.
            const int32_t threshold =
                round_to_int(league->rules_schedule_games_per_team * (position == 1 ? 0.15 : 0.6));
            PLAYER* best = nullptr;
            double best_score = 0.0;
            for (PLAYER* player : all) {
                // Must come before the test below, which already reads the starts from these sums.
                player->sum_season_fielding_stats(lid, 0, 0, position, s);
                const FIELDING_STATS& f = player->fielding_stats();
                if (player->get_last_team_id(lid, -1) <= 0 || f.gs <= threshold) continue;
                // Starts without a whole inning score nothing.
                double score = f.ip > 0 ? f.tc * 9.0 / f.ip : 0.0;
                // With tc 700 and ip 1400 the first factor is 4.5; a pct of 0.980 and a rating of
                // 200 make it 4.5 * 0.28 * 1.2 = 1.512. A pct of 0.7 or less gives no positive
                // score, so such a fielder is never picked. Catchers are also weighted by rtop.
                score *= (f.pct - 0.7) * (player->get_position_rating(false, false, position) / 1000.0 + 1.0);
                if (position == 2) score *= f.rtop + 0.5;
                // On equal scores the later player wins here, while the award lists above keep the
                // earlier one in front.
                if (score > 0.0 && (best == nullptr || score >= best_score)) {
                    best = player;
                    best_score = score;
                }
            }
            if (best != nullptr) ballots.defense[s][position - 1] = best;
        }
    }
}

// --- Events ------------------------------------------------------------------------------------------

int32_t VOTE_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) {
    LOCAL_USER& user = local_user();
    // An event from the frame itself means that another tab was picked. It is handled before the
    // switch, so its event number is never taken for one of the page's codes, and the function
    // returns at once because a new page takes over.
    if (frame != nullptr && object == frame) {
        if (new VOTE_PAGE(frame->selected_id) == nullptr)
            fatal_error_exit("VOTE_PAGE::handle_page - unable to create NATION page");
        return PAGE_RESULT_REPLACED;
    }
    // May be null; the cases that need a league check it themselves, while the filter settings are
    // stored without one.
    LEAGUE* league = gs_game_database != nullptr ? gs_game_database->get_league(league_id) : nullptr;
    switch (event) {
    case VOTE_QUALIFY: user.qualify_type = static_cast<int32_t>(value); break;
    case VOTE_ROOKIES: user.rookies_only = value == 1 ? 1 : 0; break;
    case VOTE_SUB_LEAGUE: user.vote_sub_league = static_cast<int32_t>(value); break;
    case VOTE_ASK_AWARDS: compute_award_ballots(); break;
    case VOTE_ASK_ALL_STARS:
        if (league != nullptr) league->select_allstars(false);
        break;
    case VOTE_REMOVE_ALL_STAR:
    case VOTE_REMOVE_ALL_STAR + 1: {
        const int32_t id = league == nullptr                     ? 0
                           : event == VOTE_REMOVE_ALL_STAR ? league->allstar_team_id0
                                                                 : league->allstar_team_id1;
        TEAM* team = find_team(id);
        PLAYER* player = find_player(static_cast<int32_t>(value));
        if (team != nullptr && player != nullptr) team->remove_player_from_lists(player, true, true);
        break;
    }
    // FINISH only asks. The question box sends the confirm code for a yes, and until then nothing
    // is changed or redrawn.
    case VOTE_FINISH_AWARDS:
        open_question_box(-1, PAGE_EVENT_NO, VOTE_CONFIRM_AWARDS, "Question",
                          "ARE YOU SURE? This will finish the award voting and update news & history.");
        return 0;
    case VOTE_FINISH_ALL_STARS:
        open_question_box(-1, PAGE_EVENT_NO, VOTE_CONFIRM_ALL_STARS, "Question",
                          "ARE YOU SURE? This will finish the allstar voting and update news & history.");
        return 0;
    case VOTE_CONFIRM_AWARDS:
        // finish_award_voting decides whether the ballots are complete. When it refuses, or there
        // is no league, the error box is shown and the page is not rebuilt. On success all areas
        // are refreshed, not just this page.
        if (league != nullptr && finish_award_voting(*league, ballots)) wm_refresh_all_areas();
        else open_message_box(0, "Error", "Not every position is filled properly!");
        return RESULT_FINISHED;
    case VOTE_CONFIRM_ALL_STARS:
        // The news goes out only after the selections were announced, so a refused roster produces
        // no article.
        if (league != nullptr && announce_all_star_selections(*league)) {
            send_league_event_news(EVENT_ALL_STARS_ANNOUNCED, *league);
            wm_refresh_all_areas();
        } else {
            open_message_box(0, "Error", "Not every team is filled properly!");
        }
        return RESULT_FINISHED;
    default: return 0;
    }
    // Reached by the filters, the computer's picks and the removal of an All-Star, which all
    // change what the page shows and need it built again. Unknown events have already returned 0.
    request_refresh();
    return PAGE_RESULT_REBUILD;
}

// --- The factory ------------------------------------------------------------------------------------

namespace {

// Reports success even for a link that could not be read: the constructor shows the error itself
// and leaves a page with what it had read.
bool make_vote_page(const PAGE_LINK& link) {
    new VOTE_PAGE(link);
    return true;
}

}  // namespace

// Must have run before a link with this page id is opened, since the maker is what turns such a
// link into a page.
void install_vote_page() { set_page_maker(VOTE_PAGE_ID, make_vote_page); }
