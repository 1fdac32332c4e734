// A player's list of contract offers with its lookups, and the offer collection's add and lookup by id.
//
// The player embeds one PLAYER_OFFER_LIST: references to the offers made to
// him (not owned: the database's offer collection owns them) and the id of
// the offer he favours. "team" is a team id, "type" an offer type.
#pragma once

#include <cstdint>

#include "model/contracts/contract_offer.h"
#include "zirk/ptrarray.h"

class PLAYER_OFFER_LIST {
public:
    PLAYER_OFFER_LIST() : offers(10, 10) {}
    PLAYER_OFFER_LIST(const PLAYER_OFFER_LIST&) = delete;
    PLAYER_OFFER_LIST& operator=(const PLAYER_OFFER_LIST&) = delete;

    // The newest offer of the list from that team, of that type, neither
    // submitted nor void. When there is none, a new offer prepared as a
    // one-year minimum offer is added to the collection and to the list.
    // Null only when memory ran out.
    CONTRACT_OFFER* get_open_contract_offer(int32_t team, uint8_t type, int32_t player_id,
                                            PTRARRAY& collection, const CONTRACT_OFFER_SERVICES& services);
    // The newest offer from that team of that type that is submitted and not
    // answered, or null.
    CONTRACT_OFFER* find_pending_contract_offer(int32_t team, uint8_t type) const;
    // The newest offer from that team of that type that is submitted and
    // answered, or null.
    CONTRACT_OFFER* find_answered_contract_offer(int32_t team, uint8_t type) const;
    // Some offer from that team of that type is submitted and not answered.
    bool has_pending_contract_offer(int32_t team, uint8_t type) const;
    // Some offer of that type, from any team, is submitted and not answered.
    bool has_any_pending_contract_offer(uint8_t type) const;
    // best_contract_offer_id names an offer of the collection made by that team.
    bool favours_offer_from(int32_t team, const PTRARRAY& collection) const;
    // Every offer of the list becomes void, the list is emptied (the offers
    // stay in the collection) and no offer is favoured.
    void void_contract_offers();

    // CONTRACT_OFFER*, not owned.
    PTRARRAY offers;
    // Id of the offer he currently favours; 0 = none.
    int32_t best_contract_offer_id = 0;

private:
    // Index of the newest submitted offer from that team of that type that
    // is answered (or not), or -1.
    int32_t find_newest_submitted(int32_t team, uint8_t type, bool answered) const;
};

// Stores a copy of the offer in the collection (CONTRACT_OFFER*, owned by
// the collection's owner): into the lowest slot holding a void offer, whose
// object takes the new offer's fields, or appended. Sets offer_id to slot + 1
// and answers the stored offer; null when memory ran out. The void offer's
// object is reused rather than freed, so no reference to it can dangle.
CONTRACT_OFFER* add_contract_offer(PTRARRAY& collection, const CONTRACT_OFFER& offer);
// The offer with that id (slot + 1), or null outside the collection.
CONTRACT_OFFER* get_contract_offer(const PTRARRAY& collection, int32_t offer_id);
