// A team's affiliates in the order the organisation pages show them.
#pragma once

#include <cstdint>
#include <vector>

class TEAM;

// The ids of the existing teams of the affiliate slots: the highest level first (Triple A before Double A),
// then the affiliate's league with the higher batting-average equivalency factor first, then the lower id.
std::vector<int32_t> list_affiliates(const TEAM& team);
