// A player's offer list: open, pending and answered offers, the favoured team, voiding; the collection's add
// and lookup.
#include "model/contracts/offer_list.h"

#include <new>

// Tracks the offers made to one player as references into a shared collection that holds the
// objects. New offers go to the end of the list, so the lookups that want the newest scan
// backwards. Voiding marks an offer's slot for reuse by add_contract_offer, so the references to
// it must be dropped at the same time. Ids are the slot plus 1, which leaves 0 free to mean none.
int32_t PLAYER_OFFER_LIST::find_newest_submitted(int32_t team, uint8_t type, bool answered) const {
    for (int32_t i = offers.get_count() - 1; i >= 0; --i) {
        const CONTRACT_OFFER* offer = offers.get_as<CONTRACT_OFFER>(i);
        if (offer != nullptr && offer->contract_team_id == team && offer->offer_type == type &&
            offer->is_submitted != 0 && (offer->is_answered != 0) == answered) {
            return i;
        }
    }
    return -1;
}

CONTRACT_OFFER* PLAYER_OFFER_LIST::get_open_contract_offer(int32_t team, uint8_t type, int32_t player_id,
                                                           PTRARRAY& collection,
                                                           const CONTRACT_OFFER_SERVICES& services) {
    for (int32_t i = offers.get_count() - 1; i >= 0; --i) {
        CONTRACT_OFFER* offer = offers.get_as<CONTRACT_OFFER>(i);
        if (offer != nullptr && offer->contract_team_id == team && offer->offer_type == type &&
            offer->is_submitted == 0 && offer->is_void == 0) {
            return offer;
        }
    }
    // Only a local draft: the collection stores its own copy, and the list must refer to that
    // copy.
    CONTRACT_OFFER prepared;
    prepared.prepare(team, type, player_id, true, services);
    CONTRACT_OFFER* stored = add_contract_offer(collection, prepared);
    if (stored == nullptr) return nullptr;
    if (!offers.add(stored)) {
        // Not reachable from any list: let its slot be reused.
        stored->is_void = 1;
        return nullptr;
    }
    return stored;
}

CONTRACT_OFFER* PLAYER_OFFER_LIST::find_pending_contract_offer(int32_t team, uint8_t type) const {
    // Without a match the index is -1, so the null answer relies on get_as giving null outside the
    // array.
    return offers.get_as<CONTRACT_OFFER>(find_newest_submitted(team, type, false));
}

CONTRACT_OFFER* PLAYER_OFFER_LIST::find_answered_contract_offer(int32_t team, uint8_t type) const {
    return offers.get_as<CONTRACT_OFFER>(find_newest_submitted(team, type, true));
}

bool PLAYER_OFFER_LIST::has_pending_contract_offer(int32_t team, uint8_t type) const {
    for (int32_t i = 0; i < offers.get_count(); ++i) {
        const CONTRACT_OFFER* offer = offers.get_as<CONTRACT_OFFER>(i);
        if (offer != nullptr && offer->contract_team_id == team && offer->offer_type == type &&
            offer->is_submitted != 0 && offer->is_answered == 0) {
            return true;
        }
    }
    return false;
}

bool PLAYER_OFFER_LIST::has_any_pending_contract_offer(uint8_t type) const {
    for (int32_t i = 0; i < offers.get_count(); ++i) {
        const CONTRACT_OFFER* offer = offers.get_as<CONTRACT_OFFER>(i);
        if (offer != nullptr && offer->offer_type == type && offer->is_submitted != 0 &&
            offer->is_answered == 0) {
            return true;
        }
    }
    return false;
}

bool PLAYER_OFFER_LIST::favours_offer_from(int32_t team, const PTRARRAY& collection) const {
    // With no favourite the id is 0, the lookup gives null, and the answer is false for every
    // team.
    const CONTRACT_OFFER* favoured = get_contract_offer(collection, best_contract_offer_id);
    return favoured != nullptr && favoured->contract_team_id == team;
}

void PLAYER_OFFER_LIST::void_contract_offers() {
    for (int32_t i = 0; i < offers.get_count(); ++i) {
        CONTRACT_OFFER* offer = offers.get_as<CONTRACT_OFFER>(i);
        if (offer != nullptr) offer->is_void = 1;
    }
    // Emptied only after the marking loop, which needs the references to reach the offers. Kept
    // entries could later show another player's offer, once their slots are reused.
    offers.remove_all();
    // A kept id would soon name whatever offer takes over that slot.
    best_contract_offer_id = 0;
}

CONTRACT_OFFER* add_contract_offer(PTRARRAY& collection, const CONTRACT_OFFER& offer) {
    for (int32_t i = 0; i < collection.get_count(); ++i) {
        CONTRACT_OFFER* slot = collection.get_as<CONTRACT_OFFER>(i);
        if (slot != nullptr && slot->is_void != 0) {
            // assign keeps the slot's old id but copies is_void with the rest, so a live offer
            // takes the slot out of reuse.
            slot->assign(offer);
            slot->offer_id = i + 1;
            return slot;
        }
    }
    CONTRACT_OFFER* stored = new (std::nothrow) CONTRACT_OFFER(offer);
    if (stored == nullptr) return nullptr;
    if (!collection.add(stored)) {
        // The collection did not take the object, so it is still owned here and must be freed.
        delete stored;
        return nullptr;
    }
    // Read after the append: with 4 offers held before, the new one sits in slot 4 and the count
    // gives id 5.
    stored->offer_id = collection.get_count();
    return stored;
}

CONTRACT_OFFER* get_contract_offer(const PTRARRAY& collection, int32_t offer_id) {
    if (offer_id <= 0) return nullptr;
    return collection.get_as<CONTRACT_OFFER>(offer_id - 1);
}
