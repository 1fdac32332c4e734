// TRADE: one trade proposal between two teams, its side operations, deadline checks and its "trades.dat"
// stored form.
//
// Side 0 is the team that offers, side 1 the team that receives the offer.
// The database keeps every trade in its trades list and addresses it by its
// 1-based trade_id. The stored form is in trade_stored_form.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "zirk/calendar_date.h"
#include "zirk/data_device.h"

class DATA_IO;
class PTRARRAY;
class TEAM;

constexpr int32_t TRADE_SIDES = 2;
constexpr int32_t TRADE_PLAYER_SLOTS = 10;     // players one side may give
constexpr int32_t TRADE_DRAFT_PICK_SLOTS = 5;  // draft picks one side may give
// Bytes of one stored trade, and the reserved bytes that end it.
constexpr int32_t TRADE_STORED_SIZE = 166;
constexpr int32_t TRADE_RESERVED_BYTES = 9;
// The computer's offer steps, each with its own count of trades made.
constexpr int32_t COMPUTER_TRADE_STEPS = 6;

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
    // The computer's trade engine proposes the trade to a club whose manager answers himself: accepted on the
    // engine's side and dated today, so that the 14 days the proposal letter gives run from it (the engine may
    // have filled an older open trade between the two clubs).
    void make_computer_proposal(const CALENDAR_DATE& today);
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

    // The side that gives no player, no pick and no cash gives nothing.
    bool side_gives_anything(int32_t side) const;
    // No player, pick or cash slot of either side is set.
    bool has_content() const;

    // --- Players, legality and processing (trade.cpp) ----------------------------
    // Puts the player on the side whose team is his organisation (side 0
    // tested first); false when the id does not resolve, he is already in
    // the trade, the database refuses to trade him, his organisation is
    // neither side's team, or that side's ten slots are full.
    bool add_player(int32_t player_id);
    // The rules every trade must pass: both teams set, no injured player,
    // each side gives something and can pay and afford it, no veto and no
    // recent draftee. With strict (the computer's own trades) also no player
    // the database refuses, signed too recently, out for more than 30 days
    // or with a career-ending injury.
    bool is_legal(bool strict) const;
    // The side's team can afford the trade: the budget room after it is no
    // worse, or stays at 0 or more within the salary cap. A minor league's
    // side also needs every player it receives to accept the assignment.
    bool check_finances(int32_t side) const;
    // The side's projected budget room before and after the trade (for the
    // trade screen); untouched unless its league keeps financial rules or
    // has a parent league.
    void get_budget_room(int32_t side, int32_t& before, int32_t& after) const;
    // The first player who vetoes the trade with his no-trade or ten-and-five
    // rights; 0 when none.
    int32_t find_veto() const;
    // The first player drafted less than 365 days ago in a league that bars
    // trading recent draftees; 0 when none.
    int32_t find_recent_draftee() const;
    // Before an offer is answered: every player still with his side's
    // organisation, and the cash and finances of both sides still hold.
    bool is_still_valid() const;
    // Closes the other open trades that share a player, then executes the
    // trade (true), or, past the deadline of a league with waivers, puts its
    // players on waivers and waits for them (false).
    bool process();

    // --- The computer's view of a trade (trade_evaluation.cpp) ----------------
    // The grade -9..5 the side's team gives the trade: 5..1 it improves the
    // side, 0 even, -1..-5 it hurts; -6 a vastly overpaid player received,
    // -7 an untouchable given away, -8 a player received who becomes a free
    // agent after this season, -9 a player received the league does not
    // admit; -3 also when the side's team does not exist.
    int32_t evaluate_side(int32_t side) const;

    // --- Execution (trade_execution.cpp) --------------------------------------
    // Carries the trade out: players change organisation with their morale's
    // reaction and history lines, picks (same league, with a draft) and cash
    // (financial rules) change hands, the transaction texts and the news are
    // written and the trade is closed. A trade to an organisation without
    // room for its players moves nothing: it is closed and logged.
    void execute();
    // The history line of a player of the side: "Was traded by the A to the
    // B, along with ...  in exchange for ...".
    std::string make_history_line(int32_t player_id, int32_t side) const;

    // --- Computer trade offers (trade_finder.cpp) -----------------------------
    // Perhaps adds cash to the side giving the larger salaries (financial
    // rules in both leagues, never more than the payer's cash on hand).
    void add_balancing_cash();
    // Perhaps adds one draft pick (round 1..5) to the side (same league, pick
    // trading and a draft; never for a team of market 5 or less).
    void add_draft_pick(int32_t side);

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

// The trade at a 0-based index of the database's trades list (its records
// are the trades' stored-record bases); null for an empty slot.
TRADE* trade_in_list(const PTRARRAY& trades, int32_t index);

// What a grading weighs of a club's organisation before the trade: its value now, over the players' careers
// and in the future (trade_evaluation.cpp).
struct ORGANIZATION_FIGURES {
    int32_t now = 0;
    int32_t career = 0;
    int32_t future = 0;
    bool operator==(const ORGANIZATION_FIGURES&) const = default;
};
// The figures of the team's organisation, listed again into its player list. While a round of gradings is
// open they are kept from the club's last valuation of the round, and handed back while the organisation (its
// players in their order, the active roster, the focus, the valuing coach, the affiliates) and what the
// valuation reads of each player (his values of the day, age, positions, injuries, trade status, contract,
// service, draft year, options and waivers) are what they were; each player then gets back the marks the
// valuation left on him (working values, the position and value it judged by, the active-roster flag), as a
// valuation afresh would leave them. What the round does not compare (the players' ratings, the leagues'
// rules and state, the coaches' leanings) must not change while it is open.
ORGANIZATION_FIGURES organization_figures(TEAM& team);
// A round of gradings: the computer's trade talks open one when they are prepared for the day, and close it
// when they end. Closed, every grading values the organisations afresh.
void open_grading_round();
void close_grading_round();
