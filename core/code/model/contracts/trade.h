// TRADE: one trade proposal between two teams, its side operations, deadline checks and its "trades.dat"
// stored form.
//
// Side 0 is the team that offers, side 1 the team that receives the offer.
// The database keeps every trade in its trades list and addresses it by its
// 1-based trade_id. The stored form is in trade_stored_form.cpp.
#pragma once

#include <cstdint>

#include "zirk/calendar_date.h"
#include "zirk/data_device.h"

class DATA_IO;

constexpr int32_t TRADE_SIDES = 2;
constexpr int32_t TRADE_PLAYER_SLOTS = 10;     // players one side may give
constexpr int32_t TRADE_DRAFT_PICK_SLOTS = 5;  // draft picks one side may give
// Bytes of one stored trade, and the reserved bytes that end it.
constexpr int32_t TRADE_STORED_SIZE = 166;
constexpr int32_t TRADE_RESERVED_BYTES = 9;

class TRADE : public DATA_DEVICE_CLIENT {
public:
    // Every field 0, the date unset.
    TRADE() = default;

    // One record of "trades.dat". Reading stops with false at the first
    // failed read (the reserved bytes are read and ignored); writing stops
    // likewise (the reserved bytes are written as 0).
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    // Both directions; the layout has a single version.
    bool serialize(DATA_IO& io) override;

    // Empties both sides: the player slots, the pick slots and the cash;
    // the team ids, the date and the state flags stay.
    void clear();
    // Puts the id into the first empty slot of the side (its index into
    // slot when given); false for a side other than 0 or 1, an id below 1,
    // or when all ten slots are used.
    bool add_player_id(int32_t side, int32_t player_id, int32_t* slot = nullptr);
    bool add_player_to_side(int32_t side, int32_t player_id) { return add_player_id(side, player_id); }
    // Clears every player slot of both sides that holds the id.
    void remove_player_id(int32_t player_id);
    // Any of the twenty player slots holds the id (ids below 1 never match).
    bool contains_player(int32_t player_id) const;
    // The side gives at least one player.
    bool side_gives_players(int32_t side) const;
    // The side can pay its cash: cash 0 passes; otherwise the side's team
    // must exist, and when its league runs the financial rules the cash may
    // not exceed the team's cash on hand.
    bool check_cash(int32_t side) const;
    // Some side that gives players belongs to a league past its trading
    // deadline with a waiver period: the trade goes through waivers.
    bool needs_waivers() const;
    // Not waiting for waivers, and some side that gives players belongs to a
    // league past its trading deadline without a waiver period.
    bool is_blocked_by_deadline() const;

    // --- The computer's view of a trade (trade_evaluation.cpp) ----------------
    // The least form the letters need until the trade engine judges trades:
    // the grade -9..5 the side's team gives the trade (what it receives
    // against what it gives, by the players' overall values, picks and cash),
    // and whether the trade may be made (every player exists and is active;
    // with strict, also none is retired or injured beyond day-to-day).
    int32_t evaluate_side(int32_t side) const;
    bool is_legal(bool strict) const;

    int32_t team_ids[TRADE_SIDES] = {};                                   // 0 none
    int32_t player_ids[TRADE_SIDES][TRADE_PLAYER_SLOTS] = {};             // 0 empty slot
    int32_t draft_pick_rounds[TRADE_SIDES][TRADE_DRAFT_PICK_SLOTS] = {};  // round, 1 first; 0 empty
    int32_t cash[TRADE_SIDES] = {};                                       // base currency units
    uint8_t waiting_for_waivers = 0;  // accepted after the deadline; its players are on waivers
    uint8_t computer_made = 0;        // made or proposed by the computer's trade engine
    CALENDAR_DATE date;               // the day the trade was created
    uint8_t sent = 0;                 // submitted to the other team
    uint8_t answered = 0;             // the receiving team has answered
    uint8_t accepted = 0;             // the answer (or the computer's proposal) accepts
    int32_t days_pending = 0;         // days an unanswered offer has waited
    int32_t trade_id = 0;             // 1-based id in the database's trades list
    uint8_t closed = 0;               // executed, refused, expired or cancelled
};
