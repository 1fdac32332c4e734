// PLAYER: his answers to the contract offers made to him. The contract negotiation fills this step; until
// then offers wait unanswered.
#include "model/player/player.h"

void PLAYER::process_contract_offers() {}
