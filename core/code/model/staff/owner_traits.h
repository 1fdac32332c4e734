// The two traits of a team's owner (a COACH in the team's owner slot), 1..10 each, which the coach record
// keeps in its two spare ratings: his patience with the club's results and how freely he spends.
#pragma once

#include <cstdint>

#include "model/staff/coach.h"

inline int32_t owner_patience(const COACH& owner) { return owner.spare_a; }
inline int32_t owner_fiscal(const COACH& owner) { return owner.spare_b; }
