// GAME_DATABASE_PLAYER_SERVICES: the player services of the game database (gs_game_database): its injury
// tables, scouting reports, contract offers, current manager and money texts, and the storylines the
// players, awards and contracts start.
//
// The layers above the database derive from it to add their own services
// (the news layer's letters, for one) and install the derived object.
#pragma once

#include <cstdint>
#include <memory>

#include "model/player/player_services.h"

class GAME_DATABASE_PLAYER_SERVICES : public PLAYER_SERVICES {
public:
    INJURY* get_injury(int32_t injury_id) override;
    INJURY* pick_random_injury(int32_t type, int32_t length) override;
    OFF_FIELD_INJURY* pick_random_off_field_injury(bool allow_restricted) override;
    INJURY* find_injury_by_name(const char* name) override;
    SCOUTING_REPORT* find_scouting_report(int32_t scout_id, int32_t player_id) override;
    SCOUTING_REPORT* add_scouting_report(std::unique_ptr<SCOUTING_REPORT> report) override;
    PTRARRAY* get_contract_offers() override;
    HUMAN_MANAGER* get_current_human_manager() override;
    void forget_departed_scout(int32_t coach_id) override;
    const ZIRK_STRING& get_money_string(int32_t amount) override;
    PTRARRAY* get_trades() override;
    TRADE* get_open_trade(int32_t team_a, int32_t team_b) override;
    bool is_player_tradeable(int32_t player_id) override;
    bool is_player_in_computer_offer(int32_t player_id, int32_t team_id) override;
    void close_overlapping_trades(const TRADE& trade) override;
    void count_computer_trade(int32_t step) override;
    void count_staff_firing(bool by_affiliate) override;
    int32_t staff_firings(bool by_affiliate) override;
    void reset_staff_firings() override;
    // The storyline of the trigger in the league, about the player (first) and his team (second; the
    // team alone when there is no player); false without a database or when none started.
    bool start_storyline(int32_t trigger, TEAM* team, LEAGUE* league, PLAYER* player) override;
    // About the manager: the coach who manages a club, or a human manager.
    bool start_manager_storyline(int32_t trigger, LEAGUE* league, PERSON& manager, bool human) override;
    // The game database's text_logs_suspended.
    bool set_transactions_quiet(bool quiet) override;
};
