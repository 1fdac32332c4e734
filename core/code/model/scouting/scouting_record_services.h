// RECORD_SCOUTING_SERVICES: the scouting services bound to the loaded world: the players, coaches, teams and
// leagues through the record lookups, the top league through the player services.
//
// The evaluation of a report reads the player and the scout from the records,
// writes the scouted ratings into the player's displayed block and grades the
// values the player's valuation gives for them against the league's ranking.
#pragma once

#include <cstdint>

#include "model/scouting/scouting_evaluation.h"

class RECORD_SCOUTING_SERVICES : public SCOUTING_SERVICES {
public:
    // The world's options; without a world the complete scouting system is off.
    SCOUTING_OPTIONS get_options() override;
    bool find_player(int32_t player_id, SCOUTING_PLAYER_FACTS& player) override;
    bool find_scout(int32_t coach_id, SCOUTING_SCOUT_FACTS& scout) override;
    void use_quick_look(int32_t coach_id) override;
    int32_t compute_stuff(int32_t player_id, const uint8_t (&pitches)[SCOUTED_PITCH_COUNT]) override;
    void show_scouted_ratings(int32_t player_id, const SCOUTED_RATINGS& ratings) override;
    SCOUTING_VALUES compute_values(int32_t player_id) override;
    int32_t get_starter_grade(int32_t player_id, bool use_potential) override;
    int32_t get_top_league_id() override;
    bool rank_in_league(int32_t league_id, int32_t value, int32_t code, bool by_overall_value,
                        int32_t& value_class, int32_t& step) override;
};

// The services of the loaded world, shared by every caller.
RECORD_SCOUTING_SERVICES& record_scouting_services();
