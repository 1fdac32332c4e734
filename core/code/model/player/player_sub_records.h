// The small records a player owns: dated morale events, streaks, real-life fielding factors and draft-signing
// bonus offers.
//
// Events, streaks and fielding factors are list elements of PLAYER and are
// stored one after the other inside the player's record through their own
// stored forms. A bonus offer is embedded twice in the player and stored by
// the player's record itself, field by field.
#pragma once

#include <cstdint>

#include "mytools/block_pool.h"
#include "zirk/calendar_date.h"
#include "zirk/data_device.h"

class DATA_IO;

// The small player records have no version-dependent fields; their readers and
// writers use this version for DATA_IO.
constexpr int32_t PLAYER_SUB_RECORD_VERSION = 1;

// A dated morale event of the player (10 bytes stored).
class PLAYER_EVENT : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool serialize(DATA_IO& io) override;

    CALENDAR_DATE date;  // unset by default
    int16_t value = 0;
    uint8_t type = 0;
};

// A hitting or other streak of the player in one league (21 bytes stored). Every player keeps his, so it
// carries no virtual table of its own: its list always knows its class.
class PLAYER_STREAK {
public:
    // Made and dropped as a player's streaks begin and end after his games: taken from the class's block
    // pool.
    BLOCK_POOLED(PLAYER_STREAK)

    bool get_from_data_device(DATA_DEVICE& device);
    bool put_to_data_device(DATA_DEVICE& device);
    bool serialize(DATA_IO& io);

    int32_t league_id = 0;
    uint8_t streak_id = 0;  // 0 = hitting streak
    uint8_t value = 0;      // the length
    uint8_t has_ended = 0;
    CALENDAR_DATE started;
    CALENDAR_DATE ended;
};
static_assert(sizeof(PLAYER_STREAK) == 8 + 2 * sizeof(CALENDAR_DATE), "a streak holds its fields and no more");

// Real-life fielding factors of one season and position, weighted by games
// (53 bytes stored). Only the historical import creates them.
class REAL_FIELDING_RATINGS : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool serialize(DATA_IO& io) override;

    int16_t year = 0;
    uint8_t position = 0;
    int16_t games = 0;  // the weight of the entry
    double factor_1 = 0.0;
    double factor_2 = 0.0;
    double factor_3 = 0.0;
    double factor_4 = 0.0;
    double factor_5 = 0.0;
    double factor_6 = 0.0;
};

// Answer to a draft-signing bonus offer (PLAYER_BONUS_OFFER::offer_result).
enum BONUS_OFFER_RESULT : uint8_t {
    BONUS_OFFER_NONE = 0,
    BONUS_OFFER_ACCEPTED = 1,
    BONUS_OFFER_MORE_BONUS = 2,
    BONUS_OFFER_NEEDS_MAJOR_CONTRACT = 3,
    BONUS_OFFER_MORE_SALARY = 4,
    BONUS_OFFER_MORE_YEARS = 5,
    BONUS_OFFER_FEWER_YEARS = 6,
    BONUS_OFFER_WORTH_LESS = 7,  // worth less than the previous offer
};

// The result of a drafted player's answer (PLAYER::answer_draft_offer).
enum DRAFT_ANSWER : int32_t {
    DRAFT_ANSWER_REFUSED = 0,    // he refused this offer; the team may offer again
    DRAFT_ANSWER_SIGNED = 1,     // he signs
    DRAFT_ANSWER_BROKE_OFF = 2,  // he breaks off and will not sign
    DRAFT_ANSWER_NONE_YET = 3,   // no answer today
};

// One offer of the draft-signing negotiation ("Please enter a bonus.").
struct PLAYER_BONUS_OFFER {
    int32_t signing_bonus = 0;           // "Signing Bonus"
    uint8_t include_major_contract = 0;  // "Include major league contract"
    uint8_t contract_years = 0;          // "Contract Length"
    int32_t annual_salary = 0;           // "Annual ML salary"
    uint8_t offer_answered = 0;
    uint8_t offer_result = 0;  // BONUS_OFFER_RESULT
    uint8_t offer_pending = 0;
    CALENDAR_DATE offer_date;

    // Back to the state of a new player: all zero, the date unset.
    void clear() { *this = PLAYER_BONUS_OFFER(); }
};
