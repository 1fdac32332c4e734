// HUMAN_MANAGER: the manager takes over a team as its human general manager.
#include <string>

#include "model/contracts/contract_offer.h"
#include "model/contracts/offer_list.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/scouting/scouting_pass.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"

namespace {

// The offers the team made to coaches (for its own jobs, or as the organisation) are withdrawn.
void withdraw_staff_offers(const TEAM& team) {
    const PTRARRAY* coaches = lookups().coaches();
    if (coaches == nullptr) return;
    for (int32_t c = 0; c < coaches->get_count(); ++c) {
        COACH* coach = coaches->get_as<COACH>(c);
        if (coach == nullptr) continue;
        for (int32_t i = coach->contract_offers.get_count() - 1; i >= 0; --i) {
            auto* offer = coach->contract_offers.get_as<COACH_CONTRACT>(i);
            if (offer == nullptr ||
                (offer->team_id != team.team_id && offer->organization_id != team.team_id))
                continue;
            coach->contract_offers.remove_at(i);  // the list deletes the offer
        }
    }
}

// The offers the computer made to players for the team and the players have not answered yet are taken back,
// the players unhurt: their answers would reach the new manager as letters on offers he never made.
void withdraw_unanswered_player_offers(const TEAM& team) {
    const PTRARRAY* players = lookups().players();
    if (players == nullptr) return;
    for (int32_t p = 0; p < players->get_count(); ++p) {
        PLAYER* player = players->get_as<PLAYER>(p);
        if (player == nullptr || player->find_club_part() == nullptr) continue;
        PLAYER_OFFER_LIST& list = player->club().contract_offers;
        for (int32_t i = list.offers.get_count() - 1; i >= 0; --i) {
            auto* offer = list.offers.get_as<CONTRACT_OFFER>(i);
            if (offer == nullptr || offer->contract_team_id != team.team_id || offer->is_answered != 0)
                continue;
            if (list.best_contract_offer_id == offer->offer_id) list.best_contract_offer_id = 0;
            offer->is_void = 1;
            list.offers.remove_at(i);
            player->team_changed = 1;
        }
    }
}

}  // namespace

void HUMAN_MANAGER::take_over_team(TEAM& team) {
    // The computer's general manager (and an affiliate's manager) make way, quietly.
    if (team.staff[TEAM_STAFF_GENERAL_MANAGER] != 0)
        team.fire_coach(team.staff[TEAM_STAFF_GENERAL_MANAGER], false);
    if (team.parent_team_id != 0 && team.staff[TEAM_STAFF_MANAGER] != 0)
        team.fire_coach(team.staff[TEAM_STAFF_MANAGER], false);

    team.clear_scouting_list();
    team.human_team = 1;
    team.human_id = id;

    join_team(team.team_id, team.league_id, team.parent_team_id != 0 ? team.parent_team_id : team.team_id);
    retired = 0;
    joined_team_today = 1;

    player_services().send_manager_hired_news(team, *this);
    // The new director looks at every player of the world.
    if (const PTRARRAY* players = lookups().players())
        scout_every_player(*players, team.get_scouting_director(),
                           std::string(::get_full_name(team, false).c_str()) + " is scouting players",
                           scouting_progress_dialog());
    withdraw_staff_offers(team);
    withdraw_unanswered_player_offers(team);

    LEAGUE* league = lookups().league(team.league_id);
    if (league != nullptr && league->rules_financials != 0 &&
        league->rules_salary_arbitration_minimum_years != 0 && league->league_state == LEAGUE_STATE_OFFSEASON)
        league->prepare_arbitration_offers(team.team_id);
}

void HUMAN_MANAGER::leave_team_to_computer(TEAM* team) {
    retire();
    if (team == nullptr || team->human_team == 0 || team->human_id != id) return;
    team->human_team = 0;
    team->human_id = 0;
    team->clear_scouting_list();
    if (team->parent_team_id == 0) {
        team->new_general_manager_wanted = 1;
        team->staff[TEAM_STAFF_GENERAL_MANAGER] = 0;
    } else {
        team->new_manager_wanted = 1;
        team->staff[TEAM_STAFF_MANAGER] = 0;
    }
}
