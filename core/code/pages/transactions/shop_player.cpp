// The offers of "Shop a Player" and the tab that lists them.
#include "pages/transactions/shop_player.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/grid_rows.h"
#include "framework/local_user.h"
#include "framework/person_picture.h"
#include "model/contracts/trade.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_position_texts.h"
#include "mytools/ui_services.h"
#include "pages/lists/logo_pictures.h"
#include "pages/transactions/trade_grades.h"
#include "pages/transactions/transactions_page.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"

// Finds the players other clubs would give one for one for a chosen player and lists them on a
// tab. The search walks the candidate clubs and their players in a fixed order, drops most by a
// plain value comparison and has a scratch trade judge the rest from both sides. The tab stores
// the resulting ids in the local user's record beside the shopped player's id and searches again
// when that id differs. Drawing repeats the same walk and picks out the stored ids, so the rows
// come grouped by club. Dropping a player merely records him; the search runs when the tab is next
// built.
int32_t shop_trade_value(const PLAYER& player) {
    if (player.age < 27) return std::max<int32_t>(player.values.overall_value, player.values.talent_value);
    return player.values.overall_value;
}

bool in_shop_window(int32_t shopped_value, int32_t candidate_value) {
    // Both bounds are rounded before the strict comparison, so small values admit nobody: 2 gives
    // the bounds 2 and 3 with nothing between them, while 3 gives 2 and 4 and admits 3. A value of
    // 50 gives 40 and 65 and admits 41 to 64.
    const auto low = static_cast<int32_t>(std::lround(0.8 * shopped_value));
    const auto high = static_cast<int32_t>(std::lround(1.3 * shopped_value));
    return candidate_value > low && candidate_value < high;
}

std::vector<TEAM*> shop_candidate_teams(const TEAM& user_team) {
    std::vector<TEAM*> teams;
    if (gs_game_database == nullptr) return teams;
    const LEAGUE* own = lookups().league(user_team.league_id);
    const PTRARRAY& all = gs_game_database->teams;
    for (int32_t i = 0; i < all.get_count(); ++i) {
        auto* team = all.get_as<TEAM>(i);
        if (team == nullptr || team->inactive != 0 || team->parent_team_id != 0 || team->allstar_team != 0 ||
            team->team_id == user_team.team_id || team->human_team != 0)
            continue;
        // A club of the user's own league skips these tests. For another league both league
        // records must exist and both must allow trades with other leagues, and the other one must
        // have trading switched on at all.
        if (team->league_id != user_team.league_id) {
            const LEAGUE* other = lookups().league(team->league_id);
            if (own == nullptr || own->rules_trades_other_leagues == 0 || other == nullptr ||
                other->rules_trading == 0 || other->rules_trades_other_leagues == 0)
                continue;
        }
        teams.push_back(team);
    }
    return teams;
}

std::vector<PLAYER*> shop_organisation_order(TEAM& team) {
    // The list is read after list_organization() has been called on the team, which is why the
    // team is not const.
    team.list_organization();
    std::vector<PLAYER*> players;
    players.reserve(static_cast<size_t>(team.player_list.get_count()));
    for (int32_t i = 0; i < team.player_list.get_count(); ++i)
        if (auto* p = team.player_list.get_as<PLAYER>(i)) players.push_back(p);
    // The sort works on the copied pointers and leaves the club's player_list in its own order.
    // The order matters to the search, which stops after a club's first five hits and so keeps
    // those with the highest career value.
    std::stable_sort(players.begin(), players.end(), [](const PLAYER* a, const PLAYER* b) {
        return compare_players_by_career_value(a, b, 0) < 0;
    });
    return players;
}

std::vector<int32_t> compute_shop_offers(PLAYER& shopped, TEAM& user_team) {
    std::vector<int32_t> offers;
    const int32_t value = shop_trade_value(shopped);
    // A local trade, not one fetched from the database, so trying out hundreds of pairs leaves the
    // user's own offers alone.
    TRADE scratch;
    const std::vector<TEAM*> teams = shop_candidate_teams(user_team);
    UI_SERVICES& ui = ui_services();
    ui.show_progress_dialog("Please wait...", "Fielding Offers...", static_cast<int32_t>(teams.size()), false);
    for (TEAM* team : teams) {
        // The two club ids are set once per club, while clear() runs for each candidate; the loop
        // counts on clear() leaving them in place. Side 0 is the user's, side 1 the other club's.
        scratch.team_ids[0] = user_team.team_id;
        scratch.team_ids[1] = team->team_id;
        int32_t from_team = 0;
        for (PLAYER* candidate : shop_organisation_order(*team)) {
            // The value comparison comes first because it is cheap; it spares most players the
            // building and judging of a trade.
            if (!in_shop_window(value, shop_trade_value(*candidate))) continue;
            scratch.clear();
            scratch.add_player(shopped.id);
            if (!scratch.add_player(candidate->id)) continue;
            // The tests stop at the first failure, so a trade that is not legal is never
            // evaluated. Grades of -1 for the user and 1 for the club still pass; -2 and 3 do not.
            if (!scratch.is_legal(false) || scratch.evaluate_side(0) < -1 || scratch.evaluate_side(1) < 1)
                continue;
            offers.push_back(candidate->id);
            // Counts accepted offers, not tries. The break leaves the player loop alone, so the
            // progress step below still runs for this club and the steps add up to the number of
            // clubs given to the dialog.
            if (++from_team >= 5) break;
        }
        ui.step_progress_dialog();
    }
    ui.close_progress_dialog();
    return offers;
}

namespace {

// An offer's row holds the player's picture.
constexpr int32_t OFFER_ROW_HEIGHT = 40;

WM_SCRIPT* shop_label(const char* style, const std::string& text) {
    return new WM_SCRIPT(get_style_set(style), 0, 0, 9, 9, text.c_str());
}

// The position as a lower-case noun; a pitcher's is his role's ("starting pitcher", "reliever", "closer").
std::string position_noun(const PLAYER& p) {
    return get_position_name_string(p.position == 1 ? p.role : p.position, false, false).c_str();
}

}  // namespace

bool LEAGUE_TRANSACTIONS_PAGE::shop_player(int32_t player_id) {
    HUMAN_MANAGER* manager = gs_game_database != nullptr ? gs_game_database->current_human_manager : nullptr;
    PLAYER* player = lookups().player(player_id);
    if (manager == nullptr || player == nullptr) return false;
    // The refusals come before any change, so a false return leaves the day's allowance, the
    // player's morale and the present choice as they were. Dropping the player who is already
    // being shopped uses up nothing.
    if (manager->shop_players_left == 0) {
        open_message_box(0, "Error!", "You may only shop around three players per day.");
        return false;
    }
    if (player_id == shop_player_id) return false;
    if (player->organization_id != manager->team_id) return false;
    shop_player_id = player_id;
    // From here on the drop counts: it costs the player a morale event and the manager one of the
    // day's tries, whether or not a club turns out to offer anything.
    player->apply_morale_event(28);
    --manager->shop_players_left;
    request_refresh();
    return true;
}

int32_t LEAGUE_TRANSACTIONS_PAGE::open_shop_trade(int32_t offered_id) {
    DATABASE& db = *gs_game_database;
    const HUMAN_MANAGER* manager = db.current_human_manager;
    const PLAYER* offered = lookups().player(offered_id);
    if (manager == nullptr || offered == nullptr || manager->team_id == 0) return 0;
    // Takes the open trade between the user's club and the offered player's organisation. Whatever
    // it held is cleared before the two players go in, so an offer begun earlier with that club is
    // replaced. The result is the trade's id, or 0 when nothing could be opened.
    TRADE* offer = db.get_open_trade(manager->team_id, offered->organization_id);
    if (offer == nullptr) return 0;
    offer->clear();
    offer->add_player(shop_player_id);
    offer->add_player(offered_id);
    return offer->trade_id;
}

void LEAGUE_TRANSACTIONS_PAGE::build_shop_tab() {
    DATABASE& db = *gs_game_database;
    LOCAL_USER& user = local_user();
    HUMAN_MANAGER* manager = db.current_human_manager;
    TEAM* user_team = manager != nullptr ? lookups().team(manager->team_id) : nullptr;
    const int32_t width = std::max(panel_frame->get_centre_width(), 60);
    const int32_t height = std::max(panel_frame->get_centre_height(), 60);
    // A null answer also means that the manager has a club, which is what allows user_team to be
    // dereferenced from here on.
    if (const char* refusal = trading_refusal(false)) {
        show_message(refusal, height / 2);
        return;
    }
    add_scouting_menu(*user_team);
    // A shopped player who left the organisation, or whose id names nobody any more, is dropped.
    PLAYER* shopped = shop_player_id != 0 ? lookups().player(shop_player_id) : nullptr;
    if (shopped == nullptr || shopped->organization_id != user_team->team_id) {
        shop_player_id = 0;
        shopped = nullptr;
    }
    const int32_t gap = std::max(get_skin_constant("MIDDLE_AREA_PANEL_X_GAP"), 2);
    const int32_t left_width = std::max(width / 2 - gap, 40);
    auto* selected = new WM_SCRIPT(get_style_set("BOX_STATS"), 0, 0, left_width - 1, 59, "");
    panel_frame->add_child(selected, true);
    selected->add_child(new WM_SCRIPT(get_style_set("DEFAULT"), 0, 0, left_width - 1, 19, "Selected Player"),
                        true);
    // The user's club's logo at the box's right end.
    if (WM_IMAGE* logo = make_team_logo_picture(*user_team, left_width - 57, 2, 55, 55)) selected->add_child(logo, true);
    if (shopped != nullptr) {
        selected->add_child(make_person_picture(shopped, 10, 20, 25, 38), true);
        const std::string name = std::to_string(shopped->age) + "-year old " + position_noun(*shopped) + " " +
                                 shopped->get_full_name(true).c_str();
        auto* named = new WM_BUTTON(get_style_set("VERDANA_BLUE_BIG_BUTTON"), GLOBAL_OPEN_PLAYER,
                                    global_handle_callback, 44, 20, left_width - 60, 38, name.c_str(), nullptr,
                                    shopped->id, WM_BUTTON_CLICK);
        // A long name is written smaller, never cut.
        fit_font_to_box(*named, named->caption_room(), named->height);
        selected->add_child(named, true);
        std::string allowance = "You may shop %n more player(s) today.";
        // The text must contain "%n": without it find() would give npos and replace() would throw.
        allowance.replace(allowance.find("%n"), 2, std::to_string(manager->shop_players_left));
        selected->add_child(new WM_SCRIPT(get_style_set("VERDANA_BLACK_SMALL_LEFT"), 44, 40, left_width - 60,
                                          57, allowance.c_str()),
                            true);
    } else {
        selected->add_child(
            new WM_SCRIPT(get_style_set("VERDANA_BLACK_BIG"), 4, 22, left_width - 60, 57,
                          manager->shop_players_left > 0 ? "Please drag & drop a player here!"
                                                         : "You may not shop any more players today!"),
            true);
    }
    shop_drop_area = new WM_SCRIPT(get_style_set("BLANK"), 0, 0, left_width - 1, 59, " ");
    // The drop area lies over the box and lets it show.
    shop_drop_area->fill_background = 0;
    panel_frame->add_child(shop_drop_area, true);
    // Static, so that the list's state outlives the panel, which is built anew with the tab and is
    // handed a pointer to it.
    static SMALL_LIST_STATE shop_list_state;
    // The list starts at 64, below the box that ends at 59, and is left out unless more than 60
    // pixels remain: a height of 124 shows none, 125 does.
    if (height > 64 + 60) {
        auto* list =
            new SMALL_PLAYER_LIST_PANEL(0, 64, left_width - 1, height - 1, user_team, &shop_list_state, 0);
        panel_frame->add_child(list, true);
    }
    const int32_t right_left = left_width + gap;
    auto* box = new WM_SCRIPT(get_style_set("BOX_STATS"), right_left, 0, width - 1, height - 1, "");
    panel_frame->add_child(box, true);
    box->add_child(
        new WM_SCRIPT(get_style_set("DEFAULT"), 0, 2, width - right_left - 1, 20, "Offers by other Teams"),
        true);
    // Emptied before the early returns below, so that it never holds the offers of an earlier
    // build.
    shop_offers.clear();
    if (shopped == nullptr) return;
    // The offers are worked out once per shopped player and kept by id for the run.
    if (user.shop_player_id != shopped->id) {
        const std::vector<int32_t> computed = compute_shop_offers(*shopped, *user_team);
        user.shop_player_id = shopped->id;
        // The array is zeroed first and its last element is never written, so a 0 always ends the
        // list; an array of 10 would take at most 9 offers. The reading loop further down stops at
        // that 0.
        std::fill(std::begin(user.shop_offer_ids), std::end(user.shop_offer_ids), 0);
        std::copy_n(computed.begin(), std::min<size_t>(computed.size(), std::size(user.shop_offer_ids) - 1),
                    user.shop_offer_ids);
    }
    const int32_t box_width = box->width;
    const int32_t box_height = box->height;
    // The picture, the name, position and age, a gap, the grades and "Trade".
    static const int16_t weights[] = {-30, 4, 1, 1, -8, 2, 2, 2};
    // The row count is what fits at 20 pixels a row below the title, and at least 1: a box 326
    // high gives 15.
    shop_grid = new WM_GRID(get_style_set("GRID_BLANK"), 4, 24, std::max(box_width - 3, 20),
                            std::max(box_height - 3, 40), 8, weights, std::max((box_height - 26) / 20, 1),
                            get_style_set("TABLE_SCROLLBAR"));
    box->add_child(shop_grid, true);
    // The normal row pitch, kept so that it can be put back after each tall offer row.
    const int32_t line_pitch = shop_grid->row_height + shop_grid->cell_style.y_spacing;
    // One column for the messages below, so that they run across the whole grid; the eight columns
    // are set again before the header.
    shop_grid->set_row_layout(1, nullptr);
    // Asked on each build and not stored with the offers: while the player is tied up this line
    // stands in their place, and the stored ids stay for a later build.
    if (!db.is_player_tradeable(shopped->id)) {
        shop_grid->add_label_row(
            0, "The player is either already included in a pending offer or will be a free agent soon!",
            get_style_set("VERDANA_BLACK"));
        return;
    }
    // Ids that no longer name a player are skipped.
    std::vector<int32_t> kept;
    for (int32_t id : user.shop_offer_ids) {
        if (id == 0) break;
        if (lookups().player(id) != nullptr) kept.push_back(id);
    }
    if (kept.empty()) {
        shop_grid->add_label_row(0, "No team offers a one-for-one trade!", get_style_set("VERDANA_BLACK"));
        return;
    }
    const bool grades = trade_rows_show_grades();
    const int32_t league_id = trade_grade_league_id();
    int32_t row = 0;
    shop_grid->set_row_layout(8, weights);
    // Without grades the grid keeps its eight columns; the two captions are blank and "Trade"
    // moves up to column 5.
    const char* header[] = {
        "", "Player", "Pos", "Age", "", grades ? "Overall" : "", grades ? "Potential" : "", ""};
    for (int32_t c = 0; c < 8; ++c)
        put_grid_cell(*shop_grid, c, row, shop_label("VERDANA_BLACK_BOLD_SMALL", header[c]));
    ++row;
    // The same clubs and order as in the search. A stored player whose organisation is no longer
    // among the candidates gets no row, even though his id was kept above.
    for (TEAM* team : shop_candidate_teams(*user_team)) {
        bool named = false;
        for (PLAYER* p : shop_organisation_order(*team)) {
            if (std::find(kept.begin(), kept.end(), p->id) == kept.end()) continue;
            // The club's line is written at its first stored player, so a club without an offer
            // leaves no heading behind.
            if (!named) {
                shop_grid->set_row_layout(1, nullptr);
                shop_grid->add_label_row(
                    row++, (std::string(get_full_name(*team, true).c_str()) + " offers: ").c_str(),
                    get_style_set("VERDANA_BLACK"));
                named = true;
            }
            // Filled in the order of the rows, which can differ from the order of the stored ids.
            shop_offers.push_back(p->id);
            // The grades the rating scout's report of him gives.
            p->show_ratings_for_team(DATABASE::current_scout_id);
            shop_grid->set_row_layout(8, weights);
            shop_grid->set_row_height(OFFER_ROW_HEIGHT);
            put_grid_cell(*shop_grid, 0, row, make_person_picture_label(*p, "VERDANA_BLACK", 25, 38));
            put_grid_cell(*shop_grid, 1, row,
                     new WM_BUTTON(get_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON"), GLOBAL_OPEN_PLAYER,
                                   global_handle_callback, 0, 0, 9, 9, p->get_full_name(false).c_str(),
                                   nullptr, p->id, WM_BUTTON_CLICK));
            put_grid_cell(*shop_grid, 2, row,
                     shop_label("VERDANA_BLACK", trade_position_abbreviation(p->position, p->role)));
            put_grid_cell(*shop_grid, 3, row, shop_label("VERDANA_BLACK", std::to_string(p->age)));
            put_grid_cell(*shop_grid, 4, row, shop_label("VERDANA_BLACK", ""));
            int32_t trade_column = 5;
            if (grades) {
                put_grid_cell(*shop_grid, 5, row, make_trade_grade_cell(*p, league_id, true));
                put_grid_cell(*shop_grid, 6, row, make_trade_grade_cell(*p, league_id, false));
                trade_column = 7;
            }
            put_grid_cell(
                *shop_grid, trade_column, row,
                new WM_BUTTON(get_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON"), TX_EVENT_SHOP_TRADE,
                              page_handle_callback, 0, 0, 9, 9, "Trade", nullptr, p->id, WM_BUTTON_CLICK));
            // Back to the normal pitch, or the next club's heading would be as tall as a picture
            // row.
            shop_grid->set_row_height(line_pitch);
            ++row;
        }
    }
    // -1 stands for no remembered position. The value is set last, when the rows to scroll through
    // exist.
    if (shop_grid_scroll != -1) shop_grid->set_scroll_value(shop_grid_scroll);
}
