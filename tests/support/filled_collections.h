// Shared by the database tests: small filled collections of teams, coaches, human managers, contract
// offers and trades.
#pragma once

#include "database/database.h"
#include "model/contracts/contract_offer.h"
#include "model/contracts/trade.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"

namespace filled_collections {

// Adds a few records to a database that already exists, one function for each collection, with
// some fields moved off their defaults. The functions can run separately: ids such as player 6 or
// team 5 in the offers are plain numbers, and nothing here creates records for them. fill_offers
// reads the current date through db.world, so the world must be set before it runs.
inline void fill_teams(DATABASE& db) {
    db.add_team(new TEAM(ZIRK_STRING("Boston"), ZIRK_STRING("BOS"), ZIRK_STRING("Pilgrims")));
    TEAM* second = new TEAM(ZIRK_STRING("Halifax"), ZIRK_STRING("HAL"), ZIRK_STRING("Gulls"));
    second->affiliates[0] = 1;
    db.add_team(second);
}
inline void fill_coaches(DATABASE& db) {
    for (int32_t i = 0; i < 3; ++i) db.add_coach(new COACH());
    db.get_coach(2)->scout_major = 140;
}
inline void fill_managers(DATABASE& db) {
    db.add_human_manager(new HUMAN_MANAGER());
    db.add_human_manager(new HUMAN_MANAGER());
    db.get_human_manager(2)->injury_limit_days = 14;
}
// Two open offers, a void one and one with every stored field set (void
// offers keep their slots in a saved world, so those two are appended).
inline void fill_offers(DATABASE& db) {
    // Gives one offer each to players 1 and 2, both from team 3. The offer is declared inside the
    // loop, so the second starts from defaults.
    for (int32_t i = 1; i <= 2; ++i) {
        CONTRACT_OFFER offer;
        offer.player_id = i;
        offer.contract_team_id = 3;
        offer.is_answered = 1;
        offer.offer_date = db.world->current_date;
        db.add_contract_offer(offer);
    }
    auto* voided = new CONTRACT_OFFER();
    voided->player_id = 1;
    voided->offer_type = CONTRACT_OFFER_EXTENSION;
    voided->is_answered = 1;
    voided->is_void = 1;
    voided->offer_date = db.world->current_date;
    voided->offer_date.subtract_days(3);
    db.contract_offers.add(voided);
    // Set after the add, so the count already includes this record: with two offers stored before
    // it, the id becomes 3.
    voided->offer_id = db.contract_offers.get_count();

    auto* full = new CONTRACT_OFFER();
    // The values climb by one from field to field, so a swapped or dropped field shows up as a
    // wrong number. They are not realistic settings.
    full->is_major = 1;
    full->no_trade = 2;
    full->last_year_player_option = 3;
    full->last_year_team_option = 4;
    full->contract_team_id = 5;
    full->player_id = 6;
    full->contract_league_id = 7;
    for (int32_t i = 0; i < CONTRACT_MAX_YEARS; ++i) full->salary[i] = 8 + i;
    full->years = 18;
    full->current_year = 19;
    full->season_year = 20;
    full->minimum_pa = 21;
    full->minimum_pa_bonus = 22;
    full->minimum_ip = 23;
    full->minimum_ip_bonus = 24;
    full->mvp_bonus = 25;
    full->top_pitcher_award_bonus = 26;
    full->offer_id = 27;
    full->is_void = 28;
    full->offer_type = 29;
    full->is_answered = 30;
    full->is_submitted = 31;
    full->answer_code = 32;
    full->negotiation_round = 33;
    full->answer_years = 34;
    full->answer_gap = 35;
    // The arguments run month, year, day, then the time: 31 December 2011, 23:58:59.
    full->offer_date.set_date_time(12, 2011, 31, 23, 58, 59);
    db.contract_offers.add(full);
}
inline void fill_trades(DATABASE& db) {
    db.get_open_trade(1, 2)->player_ids[0][0] = 17;
    db.get_open_trade(2, 3)->sent = 1;
}

}  // namespace filled_collections
