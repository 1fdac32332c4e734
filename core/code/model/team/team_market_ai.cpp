// The computer general manager's routines of the league's daily market pass: free-agent signings and waiver
// claims. Until the general manager judges the free-agent market and the waiver wire, they sign and claim
// nobody; the daily pass already calls them in their order.
#include "model/team/team.h"

bool TEAM::sign_free_agents_ai() { return false; }

bool TEAM::sign_offseason_free_agents_ai() { return false; }

bool TEAM::sign_minor_league_free_agents_ai() { return false; }

void TEAM::process_waiver_claims_ai() {}
