// The salary arbitration page.
#include "pages/arbitration/arbitration_page.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/grid_rows.h"
#include "framework/hyper_text.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "model/contracts/contract.h"
#include "model/contracts/offer_list.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/enum_codes.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_texts.h"
#include "mytools/text_fields.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_text_edit.h"
#include "zirk/engine_messages.h"

namespace {

// Height of the Submit and Withdraw buttons. It also divides the panel's height to give the grid's
// row count and, less one, is the starting height of the explanation text.
constexpr int32_t ARBITRATION_ROW = 20;

// Not a printf format: arbitration_explanation replaces %d with the event's date and %n with a
// number of years. Keep "Before " directly in front of %d, because the replacement without a date
// looks for exactly that word.
const char* const ARBITRATION_TEXT =
    "The players above are eligible for salary arbitration. Before %d, you must submit a new one-year contract offer "
    "to each player you wish to take to arbitration, or withdraw the current offer. The values set by default "
    "reflect the estimated value and have been submitted already, so you might want to offer lower amounts! Players "
    "who are not offered a contract will become free agents.\n\nPlayers with a * are 'Super 2' arbitration cases. "
    "They became eligible for arbitration because they were in the top 17% of service time among players with at "
    "least %n years of service time.";
// The %d must stay directly behind " on ", since that is how arbitration_explanation recognises
// the clause it can cut out when no date is known.
const char* const FREE_AGENCY_TEXT =
    "The players above are eligible for free agency. In order to qualify for draft pick compensation for lost free "
    "agents, you must offer these players arbitration. In the unlikely event that a player accepts arbitration, he "
    "will receive a 1-year contract on %d at a salary determined by the arbitrators. If the player does not accept, "
    "he will become a free agent, and you will receive a compensatory draft pick if he signs with another team. If "
    "he is a Type-A free agent, you will receive the first-round pick of the signing team, plus a pick in the "
    "supplemental first round. (If the first-round pick has already been taken, or is in the first half of the "
    "round, then it becomes a second-round pick or later.) If the player is a Type-B free agent, you will receive a "
    "pick in the supplemental first round.";
const char* const WITHDRAWN_TEXT = "You withdrew a contract offer. The player will become a free agent if no offer is made!";

WM_SCRIPT* arbitration_cell(const std::string& text, const char* style = "GRID_ENTRY_LEFT") {
    return new WM_SCRIPT(get_style_set(style), 0, 0, 10, 10, text.c_str());
}

// The season's line: innings, record, saves and ERA of a pitcher; at-bats, slash line, homers and steals
// of a hitter.
std::string season_text(PLAYER& player, int32_t league_id) {
    // The season sums are first written into the player's own statistics record and then read back
    // through the reference, so the sum call has to come before the accessor's values are used.
    // Pitchers and hitters have separate records.
    if (player.position == POSITION_PITCHER) {
        player.sum_season_pitching_stats(league_id, 0, 0, 1, -1);
        const PITCHING_STATS& s = player.pitching_stats();
        std::string text = std::to_string(s.ip) + "." + std::to_string(s.ipf) + " IP, " + std::to_string(s.w) + "-" +
                           std::to_string(s.l) + ", ";
        // Saves appear only when there are some, so a starter's line goes straight from the record
        // to the ERA.
        if (s.s > 0) text += std::to_string(s.s) + " SV, ";
        return text + format_double_2(s.era) + " ERA";
    }
    player.sum_season_batting_stats(league_id, 0, 0, 1, -1);
    const BATTING_STATS& s = player.batting_stats();
    return std::to_string(s.ab) + " AB, " + double_to_string(s.avg, 3).c_str() + "/" + double_to_string(s.obp, 3).c_str() +
           "/" + double_to_string(s.slg, 3).c_str() + ", " + std::to_string(s.hr) + " HR, " + std::to_string(s.sb) + " SB";
}

// True in the final season of a major league contract that has no extension. current_year counts
// from 0: with years = 3 the last season is current_year 2, as 2 + 1 == 3. Both sections of the
// page use this test.
bool in_last_major_year(const PLAYER& player) {
    return player.contract.is_major != 0 && player.contract.years > 0 &&
           player.club().contract_extension.years == 0 &&
           player.contract.current_year + 1 == player.contract.years;
}

// Decides the # mark behind a player's name. An offer carrying the team's id settles it at once;
// otherwise the answer comes from the offer list's own pending check. List entries that are not
// contract offers are skipped.
bool holds_offer_from(const PLAYER& player, int32_t team_id) {
    for (int32_t i = 0; i < player.club().contract_offers.offers.get_count(); ++i)
        if (const auto* offer = player.club().contract_offers.offers.get_as<CONTRACT_OFFER>(i))
            if (offer->contract_team_id == team_id) return true;
    return player.club().contract_offers.has_any_pending_contract_offer(1);
}

// The player plays in the club's organisation.
bool in_organisation(const PLAYER& player, int32_t club_id) {
    // A manager without a team has team id 0. Without the first test that 0 would match a player
    // whose own organisation or team id is 0, and such a manager could change his arbitration
    // data.
    return club_id != 0 && (player.organization_id == club_id || player.team_id == club_id);
}

// The left click sends GLOBAL_OPEN_PLAYER and the right click GLOBAL_PLAYER_ACTIONS, both to the
// global handler and both with the player's id as value, so these clicks do not pass through
// handle_page. The marks are part of the button's text.
WM_BUTTON* player_button(const PLAYER& player, const std::string& marks) {
    const std::string text = std::string(get_position_string(player.get_position_or_role(), false, false).c_str()) + " " +
                             player.get_full_name(false).c_str() + marks;
    auto* button = new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), GLOBAL_OPEN_PLAYER, global_handle_callback, 0, 0, 10, 10,
                                 text.c_str(), nullptr, player.id, WM_BUTTON_CLICK);
    button->right_click_callback = global_handle_callback;
    button->right_click_user_data = GLOBAL_PLAYER_ACTIONS;
    button->right_click_value = player.id;
    return button;
}

}  // namespace

// Classifies the typed amount without changing the player; submit acts on the result. The order
// matters: unreadable text is sorted out first, and 0 has to be recognised as a withdrawal before
// the limits, which would otherwise report it as too low.
ARBITRATION_FIGURE check_arbitration_figure(const char* text, const PLAYER& player, const LEAGUE& league, int32_t& figure) {
    figure = 0;
    if (!parse_money_text_checked(text, figure)) return ARBITRATION_FIGURE_NO_AMOUNT;
    if (figure == 0) return ARBITRATION_FIGURE_WITHDRAWN;
    // 80% of the current salary, rounded to the nearest unit. With a salary of 1,000,000 the limit
    // is 800,000: 799,999 is refused and 800,000 accepted, provided the league's minimum salary is
    // not higher. The result is 64 bits wide, so the comparison does not narrow it.
    const int64_t least_share = std::llround(static_cast<double>(player.get_current_salary()) * 0.8);
    if (figure < league.rules_minimum_salary || figure < least_share) return ARBITRATION_FIGURE_TOO_LOW;
    return ARBITRATION_FIGURE_ACCEPTED;
}

// Fills the placeholders of one of the two texts above. The date is the start of the league's
// event of the given type; a missing database, world or event leads to wording that needs no date.
// Only the first %d and the first %n are replaced.
std::string arbitration_explanation(const char* text, const LEAGUE& league, int32_t event_type) {
    std::string out = text;
    const WORLD* world = gs_game_database != nullptr ? gs_game_database->world : nullptr;
    const LEAGUE_EVENT* event = world != nullptr ? world->find_league_event(league.league_id, event_type) : nullptr;
    const size_t at = out.find("%d");
    if (at != std::string::npos) {
        if (event != nullptr) {
            out.replace(at, 2, format_date_string(event->start_date, 2).c_str());
        } else if (at >= 7 && out.compare(at - 7, 7, "Before ") == 0) {
            out.replace(at, 2, "the deadline");
        } else {
            // "... a 1-year contract on %d at a salary ..." without a date: the clause goes.
            const size_t start = out.rfind(" on ", at);
            // rfind gives the last " on " up to the placeholder; start + 4 == at makes sure it
            // touches the %d and is not an earlier "on" in the sentence. The 6 characters erased
            // are " on " and "%d", which leaves "a 1-year contract at a salary" with a single
            // space.
            if (start != std::string::npos && start + 4 == at) {
                out.erase(start, 6);
            } else {
                out.replace(at, 2, "the deadline");
            }
        }
    }
    const size_t years = out.find("%n");
    // The text speaks of the year before regular eligibility, hence the minus 1: a league that
    // asks for 3 years gets "at least 2 years of service time".
    if (years != std::string::npos) out.replace(years, 2, std::to_string(league.rules_salary_arbitration_minimum_years - 1));
    return out;
}

ARBITRATION_PAGE::ARBITRATION_PAGE() : PAGE_BASE(ARBITRATION_PAGE_ID) {}

// Rebuilds the page from a link. If the link holds no user id, the current human manager's id is
// taken, or -1 when there is none.
ARBITRATION_PAGE::ARBITRATION_PAGE(const PAGE_LINK& link) : PAGE_BASE(ARBITRATION_PAGE_ID) {
    PAGE_LINK::READER reader(link);
    if (!reader.read_int(user_id)) {
        user_id = -1;
        if (gs_game_database != nullptr && gs_game_database->current_human_manager != nullptr)
            user_id = gs_game_database->current_human_manager->id;
    }
}

// Writes the one value that the constructor above reads back. A further field has to be added in
// both places and in the same order.
bool ARBITRATION_PAGE::write_to_page_link(PAGE_LINK& link) {
    if (!link.write_int(user_id)) fatal_error_exit("ARBITRATION_PAGE::write_to_page_link - unable to write user id to page link");
    return true;
}

// Builds the whole page from the database on every call. The two pointers are cleared first
// because the early returns leave the page with only a title. Building is not purely reading: a
// player's arbitration demand is estimated and stored here when it is still 0.
void ARBITRATION_PAGE::create_page() {
    panel_frame = nullptr;
    grid = nullptr;
    DATABASE* database = gs_game_database;
    const HUMAN_MANAGER* manager = database != nullptr ? database->current_human_manager : nullptr;
    TEAM* club = manager != nullptr && manager->team_id != 0 ? database->get_team(manager->team_id) : nullptr;
    if (club == nullptr) {
        set_title("You don't manage a team!", " ", "You don't manage a team!");
        return;
    }
    set_title("Salary Arbitration", " ", "Salary Arbitration", static_cast<uint32_t>(get_text_color(*club)),
              static_cast<uint32_t>(get_background_color(*club)), club->logo.get_width() > 0 ? &club->logo : nullptr);
    LEAGUE* league = database->get_league(club->league_id);
    // Leagues without financials, or with the arbitration years set to 0, have no arbitration, so
    // the page keeps its title and gets no panel or grid.
    if (league == nullptr || league->rules_financials == 0 || league->rules_salary_arbitration_minimum_years == 0) return;
    panel_frame = new PANEL_FRAME(skin_holder(), 0, 0, std::max(get_width() - 1, 10), std::max(get_height() - 1, 10),
                                  "Salary Arbitration", nullptr, 0, -1, 0, nullptr, page_handle_callback, 0);
    if (panel_frame == nullptr) fatal_error_exit("ARBITRATION_PAGE::create_page - unable to create panel frame");
    panel_frame->set_title_text("Salary Arbitration");
    add_child(panel_frame, true);
    const int32_t w = panel_frame->get_centre_width();
    const int32_t h = panel_frame->get_centre_height();
    // Column widths for the two sections: eight cells for arbitration rows, six for free agency
    // rows. Each append_grid_row call must pass the table that has as many entries as its row has
    // cells.
    static const int16_t eight[8] = {5, 1, 2, 5, 2, 3, 2, 2};
    static const int16_t six[6] = {5, 1, 2, 5, 2, 4};
    // The row count is the panel's height divided by the row height, so 600 gives 30 rows; the max
    // keeps it at 1 or more in a very low panel.
    grid = add_framed_grid_with_rows(panel_frame, 0, 0, std::max(w - 1, 40), std::max(h - 1, 40), 8, eight,
                                     std::max(1, h / ARBITRATION_ROW), get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    panel_frame->add_child(grid, true);

    // Has to run before the loop below, which takes the organisation's players from player_list.
    club->list_organization();
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < club->player_list.get_count(); ++i)
        if (auto* player = club->player_list.get_as<PLAYER>(i)) players.push_back(player);
    // The sort is stable, so players who compare as equal keep their order from the organisation
    // list. Both sections walk this same sorted vector.
    std::stable_sort(players.begin(), players.end(),
                     [](const PLAYER* a, const PLAYER* b) { return compare_players_by_position(a, b, 0) < 0; });
    const int32_t year = league->season_year;

    append_grid_row(*grid, {arbitration_cell("Arbitration Eligible Players", "GRID_TITLE_LEFT")}, nullptr);
    std::vector<WM_SCREEN_OBJECT*> header;
    for (const char* heading : {"Player", "Age", "Service", "Stats", "Current Salary", "Team Offers", " ", " "})
        header.push_back(arbitration_cell(heading, "GRID_TITLE_LEFT"));
    append_grid_row(*grid, header, eight);
    for (PLAYER* player : players) {
        if (player->free_agent != 0 || player->retired != 0 || !in_last_major_year(*player)) continue;
        if (!league->is_arbitration_eligible(player->id)) continue;
        // A player without statistics in this league's season is still listed if he is on the
        // disabled list; otherwise he is left out.
        if (!player->has_season_stats(year, -1, league->league_id) && !club->is_on_disabled_list(player->id, true)) continue;
        std::string marks;
        if (league->is_super_two_player(player->id, false)) marks += "*";
        if (holds_offer_from(*player, club->team_id)) marks += "#";
        // Days beyond the full service years. If the league counts 172 days as a year, a player
        // with 530 days and 3 years shows 530 - 3 * 172 = 14, that is "3 Ys, 14 Days".
        const int32_t days = player->mlb_service_days - player->mlb_service_years * league->rules_min_service_days;
        const std::string service = std::to_string(player->mlb_service_years) + " Ys, " + std::to_string(days) + " Days";
        // 0 means that no demand has been worked out yet. The first year's salary of the estimated
        // contract is stored with the player, so a later build of the page keeps that figure
        // instead of estimating again.
        if (player->club().arbitration_demand == 0) {
            PLAYER_CONTRACT estimate;
            league->make_arbitration_contract(player->id, estimate);
            player->club().arbitration_demand = estimate.salary[0];
        }
        // The field is created before the two buttons because they carry its address as their
        // click value. It shows the stored offer, so a refresh puts back the stored amount in
        // place of whatever was typed.
        auto* field =
            new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), 0, nullptr, 0, 0, 100, 50,
                             database->get_money_string(player->club().arbitration_offer).c_str(), 0);
        // The event number is the base plus the player's id, from which handle_page subtracts the
        // base again; the value is the text field. This gives submit both the player and the typed
        // amount.
        auto* submit = new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), ARBITRATION_SUBMIT + player->id, page_handle_callback,
                                     0, 0, 10, ARBITRATION_ROW, "Submit", nullptr, reinterpret_cast<intptr_t>(field), WM_BUTTON_CLICK);
        auto* withdraw = new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), ARBITRATION_WITHDRAW + player->id,
                                       page_handle_callback, 0, 0, 10, ARBITRATION_ROW, "Withdraw", nullptr,
                                       reinterpret_cast<intptr_t>(field), WM_BUTTON_CLICK);
        // With no offer stored there is nothing to withdraw.
        if (player->club().arbitration_offer == 0) withdraw->set_enabled(false);
        append_grid_row(*grid,
                 {player_button(*player, marks), arbitration_cell(std::to_string(player->age)), arbitration_cell(service),
                  arbitration_cell(season_text(*player, league->league_id)),
                  arbitration_cell(database->get_money_string(player->get_current_salary()).c_str()), field, submit, withdraw},
                 eight);
    }
    append_explanation(arbitration_explanation(ARBITRATION_TEXT, *league, EVENT_ARBITRATION));

    // Without free agent compensation the second section is omitted and the page ends after the
    // arbitration text.
    if (league->rules_fa_compensation == 0) return;
    append_grid_row(*grid, {arbitration_cell("Free Agency Eligible Players", "GRID_TITLE_LEFT")}, nullptr);
    std::vector<WM_SCREEN_OBJECT*> fa_header;
    for (const char* heading : {"Player", "Age", "FA Type", "Stats", "Current Salary", " "})
        fa_header.push_back(arbitration_cell(heading, "GRID_TITLE_LEFT"));
    append_grid_row(*grid, fa_header, six);
    for (PLAYER* player : players) {
        if (!in_last_major_year(*player) || !league->has_free_agency_service(player->id)) continue;
        // Type 3 is shown as A and type 2 as B; any other value reads "None".
        const char* type = player->free_agent_type == 3 ? "A" : player->free_agent_type == 2 ? "B" : "None";
        // Unlike the Submit button, the check box uses one fixed event for all players and passes
        // the player's address as value, which handle_page casts back.
        auto* offer = new WM_CHECK_BOX(get_style_set("DIALOG_CHECK_BOX"), ARBITRATION_OFFER_CHECK, page_handle_callback, 0, 0,
                                       "Offer Arbitration", reinterpret_cast<intptr_t>(player));
        offer->set_checked(player->club().arbitration_offered != 0);
        append_grid_row(*grid,
                 {player_button(*player, ""), arbitration_cell(std::to_string(player->age)), arbitration_cell(type),
                  arbitration_cell(season_text(*player, league->league_id)),
                  arbitration_cell(database->get_money_string(player->get_current_salary()).c_str()), offer},
                 six);
    }
    append_explanation(arbitration_explanation(FREE_AGENCY_TEXT, *league, EVENT_FREE_AGENCY_FILING));
}

// Adds a text as a single full-width row. The grid's row height is raised just for this row, so
// the text is measured first at its final width.
void ARBITRATION_PAGE::append_explanation(const std::string& text) {
    // Over the grid's whole width, as high as its lines.
    auto* explanation = new HYPER_TEXT(0, 0, std::max(grid->width - 24, 40), ARBITRATION_ROW - 1, "WHITE");
    explanation->parse_tagged_text(text.c_str());
    // The normal row height plus spacing, remembered so that it can be set again after the text
    // row. With a spacing of 2, a text 90 high needs 90 + 6 + 2 = 98; a short text still gets at
    // least the normal height.
    const int32_t pitch = grid->row_height + grid->cell_style.y_spacing;
    grid->set_row_height(std::max<int32_t>(explanation->get_text_height() + 6 + grid->cell_style.y_spacing, pitch));
    static const int16_t one[1] = {1};
    append_grid_row(*grid, {explanation}, one);
    // Without this reset the free agency rows that follow would be as high as the explanation.
    grid->set_row_height(pitch);
}

// Stores or clears the offer according to check_arbitration_figure. Manager, club, league and
// player are looked up again at the click instead of being kept from create_page.
void ARBITRATION_PAGE::submit(int32_t player_id, WM_SCREEN_OBJECT* field) {
    const auto* edit = dynamic_cast<WM_TEXT_EDIT*>(field);
    if (edit == nullptr) return;
    DATABASE* database = gs_game_database;
    const HUMAN_MANAGER* manager = database != nullptr ? database->current_human_manager : nullptr;
    const TEAM* club = manager != nullptr && manager->team_id != 0 ? database->get_team(manager->team_id) : nullptr;
    const LEAGUE* league = club != nullptr ? database->get_league(club->league_id) : nullptr;
    PLAYER* player = database != nullptr ? database->get_player(player_id) : nullptr;
    // Only the manager's own organisation.
    if (league == nullptr || player == nullptr || !in_organisation(*player, club->team_id)) {
        request_refresh();
        return;
    }
    int32_t figure = 0;
    switch (check_arbitration_figure(edit->get_text(), *player, *league, figure)) {
    case ARBITRATION_FIGURE_ACCEPTED:
        player->club().arbitration_offer = figure;
        open_message_box(0, "Information",
                         (std::string("You submitted the following contract figure: ") + database->get_money_string(figure).c_str()).c_str());
        break;
    case ARBITRATION_FIGURE_WITHDRAWN:
        player->club().arbitration_offer = 0;
        open_message_box(0, "Information", WITHDRAWN_TEXT);
        break;
    case ARBITRATION_FIGURE_TOO_LOW:
        // A refused figure is no offer: the player goes to free agency unless a valid one is submitted.
        player->club().arbitration_offer = 0;
        open_message_box(0, "Error", "You submitted a value lower than the minimum salary or less than 80% of the previous salary!");
        break;
    // Unreadable input leaves the stored offer as it was, unlike a refused figure, which clears
    // it.
    case ARBITRATION_FIGURE_NO_AMOUNT: open_message_box(0, "Error", "Please enter an amount of money."); break;
    }
    // Reached in all four cases. The refresh makes the row follow the stored offer, including the
    // text in the field and whether Withdraw is enabled.
    player->team_changed = 1;
    request_refresh();
}

// Sorts events by number. The check box has its own exact number and is tested first; then come
// the numbers above the withdraw base, then those between the two bases. ARBITRATION_SUBMIT + 57
// therefore means Submit for player 57, which works as long as player ids stay below the distance
// between the bases.
int32_t ARBITRATION_PAGE::handle_page(WM_SCREEN_OBJECT*, intptr_t event, intptr_t value) {
    if (event == ARBITRATION_OFFER_CHECK) {
        auto* player = reinterpret_cast<PLAYER*>(value);
        const HUMAN_MANAGER* manager = gs_game_database != nullptr ? gs_game_database->current_human_manager : nullptr;
        if (player != nullptr && manager != nullptr && in_organisation(*player, manager->team_id)) {
            // Flips the stored flag without asking the check box for its state. The two agree
            // because create_page sets the box from this same flag.
            player->club().arbitration_offered = player->club().arbitration_offered == 0 ? 1 : 0;
            player->team_changed = 1;
        }
        return 0;
    }
    if (event > ARBITRATION_WITHDRAW) {
        if (value == 0) return 0;
        PLAYER* player = gs_game_database != nullptr ? gs_game_database->get_player(static_cast<int32_t>(event - ARBITRATION_WITHDRAW)) : nullptr;
        const HUMAN_MANAGER* manager = gs_game_database != nullptr ? gs_game_database->current_human_manager : nullptr;
        if (player != nullptr && manager != nullptr && in_organisation(*player, manager->team_id)) {
            // The typed text plays no part here: the offer is cleared whatever the field contains.
            player->club().arbitration_offer = 0;
            player->team_changed = 1;
            open_message_box(0, "Information", WITHDRAWN_TEXT);
        }
        // Requested even if the player is not in the manager's organisation, so the page is
        // rebuilt from the stored data in either case.
        request_refresh();
        return 0;
    }
    if (event > ARBITRATION_SUBMIT && event < ARBITRATION_WITHDRAW && value != 0)
        submit(static_cast<int32_t>(event - ARBITRATION_SUBMIT), reinterpret_cast<WM_SCREEN_OBJECT*>(value));
    return 0;
}

namespace {

bool make_arbitration_page(const PAGE_LINK& link) {
    new ARBITRATION_PAGE(link);
    return true;
}

}  // namespace

// Registers the maker under the same id that the constructors hand to PAGE_BASE. It has to be
// called before a link to this page is opened.
void install_arbitration_page() { set_page_maker(ARBITRATION_PAGE_ID, make_arbitration_page); }
