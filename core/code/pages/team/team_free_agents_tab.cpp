// The team page's "Possible Free Agents": the organisation's players who may leave this season - in the
// last year of a contract that takes them to free agency, or minor leaguers with the service years for
// minor league free agency - and the offer of a one-year minor league extension to every minor leaguer
// who qualifies.
#include <string>

#include "database/database.h"
#include "framework/panel_frame.h"
#include "model/contracts/contract_offer.h"
#include "model/contracts/offer_list.h"
#include "model/contracts/record_offer_services.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "pages/lists/player_list_panel.h"
#include "pages/team/team_page.h"
#include "wm_menu.h"

namespace {

LEAGUE* league_of(int32_t league_id) {
    DATABASE* db = gs_game_database;
    return db != nullptr && league_id > 0 ? db->get_league(league_id) : nullptr;
}

// A minor leaguer with at least `years` of pro service beyond his secondary or his major league service.
bool has_minor_league_fa_years(const PLAYER& player, int32_t years) {
    return years > 0 && player.club().contract_extension.years == 0 &&
           (player.pro_service_years - player.secondary_service_years >= years ||
            player.pro_service_years - player.mlb_service_years >= years) &&
           player.contract.is_major == 0;
}

}  // namespace

void TEAM_PAGE::build_free_agents_tab() {
    team->list_organization();
    possible_free_agents.remove_all();
    LEAGUE* own = league_of(team->league_id);
    LEAGUE* top = own != nullptr && own->parent_league_id > 0 ? league_of(own->parent_league_id) : own;
    const int32_t years = top != nullptr ? top->rules_minor_league_fa_minimum_years : 0;
    for (int32_t i = 0; i < team->player_list.get_count(); ++i) {
        PLAYER* player = team->player_list.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        const bool leaves = player->club().contract_extension.years == 0 &&
                            player->contract.years - player->contract.current_year == 1 && top != nullptr &&
                            top->reaches_free_agency_this_season(player->id);
        const bool minor = has_minor_league_fa_years(*player, years) && player->is_on_secondary == 0;
        if (!leaves && !minor) continue;
        // The list can show what he would ask of the club.
        player->live_part().contract_scratch = player->get_free_agent_demand_average(team->team_id);
        possible_free_agents.add(player);
    }
    const int32_t w = panel_frame->get_centre_width();
    const int32_t h = panel_frame->get_centre_height();
    list_panel = new PLAYER_LIST_PANEL(possible_free_agents, std::max(w - 2, 10), std::max(h - 1, 10),
                                       PLAYER_LIST_FREE_AGENTS, 0, panel_frame, 0,
                                       team_page_settings().list_view_setting);
    panel_frame->add_child(list_panel, true);
    bool organisation = team->parent_team_id > 0;
    for (int32_t id : team->affiliates) organisation = organisation || id > 0;
    if (years > 0 && organisation && has_rights()) {
        WM_MENU* menu = new_bottom_menu("Action", 420);
        menu->add_item("Offer all minor league free agents minor league contract extensions", 0, page_handle_callback,
                       TEAM_EVENT_EXTENSION_OFFERS, false);
        holder_area_menu = menu;
        action_menu = menu;
    }
}

// Every minor leaguer of the organisation with the league's service years for minor league free agency,
// without an extension and without an unanswered extension offer of this team, gets a one-year minor
// league extension offer.
void TEAM_PAGE::offer_minor_league_extensions() {
    DATABASE* db = gs_game_database;
    team->list_organization();
    const LEAGUE* own = league_of(team->league_id);
    const int32_t years = own != nullptr ? own->rules_minor_league_fa_minimum_years : 0;
    int32_t count = 0;
    for (int32_t i = 0; db != nullptr && i < team->player_list.get_count(); ++i) {
        PLAYER* player = team->player_list.get_as<PLAYER>(i);
        if (player == nullptr || !has_minor_league_fa_years(*player, years)) continue;
        if (player->club().contract_offers.has_pending_contract_offer(team->team_id,
                                                                      CONTRACT_OFFER_EXTENSION))
            continue;
        CONTRACT_OFFER offer;
        offer.prepare(team->team_id, CONTRACT_OFFER_EXTENSION, player->id, false, record_offer_services());
        offer.is_major = 0;
        offer.years = 1;
        offer.negotiation_round = 1;
        CONTRACT_OFFER* stored = db->add_contract_offer(offer);
        if (stored == nullptr) break;
        player->club().contract_offers.offers.add(stored);
        stored->is_submitted = 1;
        ++count;
    }
    const std::string text =
        std::to_string(count) + " players have received a minor league contract extension offer.";
    open_message_box(0, "Information", text.c_str());
}
