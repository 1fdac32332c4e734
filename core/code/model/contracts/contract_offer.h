// CONTRACT_OFFER: a contract together with the state of one negotiation, its stored form, and what offers ask
// of the world.
//
// An offer goes from created (not submitted) to submitted, to answered, and
// is either submitted again or ends void. The database owns the offers (id =
// slot + 1); a player only refers to them from his offer list.
#pragma once

#include <cstdint>

#include "model/contracts/contract.h"
#include "zirk/calendar_date.h"

class DATA_IO;
class PLAYER_OFFER_LIST;

// Bytes of an offer's stored form: the contract, then the offer fields.
constexpr int32_t CONTRACT_OFFER_STORED_SIZE = PLAYER_CONTRACT_STORED_SIZE + 23;

// Kinds of offer (offer_type).
enum CONTRACT_OFFER_TYPE : uint8_t {
    CONTRACT_OFFER_FREE_AGENT = 0,  // a contract that starts now
    CONTRACT_OFFER_EXTENSION = 1,   // a contract that starts when the current one ends
};

// The player's answers (answer_code); 0 = none.
enum CONTRACT_ANSWER : int16_t {
    CONTRACT_ANSWER_NONE = 0,
    CONTRACT_ANSWER_ACCEPTED = 1,
    CONTRACT_ANSWER_NOT_ENOUGH = 2,          // not enough money, or the wrong length
    CONTRACT_ANSWER_PREFERS_OTHER = 3,       // wants a major-league contract, or prefers another team
    CONTRACT_ANSWER_WANTS_NO_TRADE = 7,      // would win with a no-trade clause
    CONTRACT_ANSWER_BROKE_OFF = 8,           // broke off negotiations with this team
    CONTRACT_ANSWER_TESTS_FREE_AGENCY = 10,  // will test free agency after the season
    CONTRACT_ANSWER_EXTENSION_REFUSED = 11,  // worse than the offer he favours
};

// What offers ask of teams, leagues, players and the world's calendar. The
// database answers it once those records exist.
class CONTRACT_OFFER_SERVICES {
public:
    virtual ~CONTRACT_OFFER_SERVICES() = default;
    // The world's current game date and time.
    virtual CALENDAR_DATE get_current_date() const = 0;
    // The team's governing league (its league, or that league's parent
    // league); false when the team or the league is unknown.
    virtual bool get_governing_league(int32_t team_id, CONTRACT_LEAGUE_TERMS& league) const = 0;
    // An event of that type for the league is neither over nor deleted and
    // lies after the current date.
    virtual bool has_pending_league_event(int32_t event_type, int32_t league_id) const = 0;
    // The player's current contract; null for an unknown player.
    virtual const PLAYER_CONTRACT* get_current_contract(int32_t player_id) const = 0;
};

// The player's verdict on an offer (CONTRACT_OFFER::evaluate): its answer
// code (0: no decision), how far a refusal falls short and the hint on length.
struct CONTRACT_EVALUATION {
    int16_t answer_code = 0;
    int16_t answer_gap = 0;
    int16_t answer_years = 0;
};

class CONTRACT_OFFER : public PLAYER_CONTRACT {
public:
    // The contract of a new contract (is_major 1), every offer field 0.
    CONTRACT_OFFER() = default;
    // Copies every field, offer_id included.
    CONTRACT_OFFER(const CONTRACT_OFFER&) = default;
    CONTRACT_OFFER& operator=(const CONTRACT_OFFER&) = default;
    ~CONTRACT_OFFER() override = default;

    // The contract's stored form, then the offer fields in stored order;
    // false when any part fails.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool serialize(DATA_IO& io) override;

    // Copies every contract and offer field of the other offer except offer_id.
    void assign(const CONTRACT_OFFER& other);
    // offer_date := the world's current game date and time.
    void stamp_date(const CALENDAR_DATE& current_date) { offer_date = current_date; }
    // Fills the identity of an offer: type, player and team, the date, with
    // one_year_minimum one year at the governing league's minimum salary, and
    // the first season (the league's season, the next one in the off-season;
    // for an extension the first season after the current contract). The
    // season stays as it was when the team, its league or (for an extension)
    // the player is unknown.
    void prepare(int32_t team_id, uint8_t type, int32_t player, bool one_year_minimum,
                 const CONTRACT_OFFER_SERVICES& services);
    // The player's answer to this offer measured against the other (the
    // offer he favours or stands for his price; null: none): the answer code
    // in the result and returned (player_negotiation.cpp).
    int32_t evaluate(const CONTRACT_OFFER* other, CONTRACT_EVALUATION& result) const;

    uint8_t is_answered = 0;        // the player has answered
    uint8_t is_submitted = 0;       // the team has submitted it (0 while being prepared)
    int16_t negotiation_round = 0;  // submissions so far
    int16_t answer_code = 0;        // CONTRACT_ANSWER
    int16_t answer_gap = 0;         // a refusal falls short: -1 close, -2 moderately, -3 far; 0 not given
    int16_t answer_years = 0;       // 2 too long, else the year difference (-3..1); 0 not given
    CALENDAR_DATE offer_date;       // last submission (or creation)
    uint8_t offer_type = 0;         // CONTRACT_OFFER_TYPE
    int32_t offer_id = 0;           // 1-based id in the database's offer collection
    uint8_t is_void = 0;            // dead; its database slot may be reused
};
