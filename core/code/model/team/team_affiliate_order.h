// A team's affiliates in the order the organisation pages show them.
#pragma once

#include <cstdint>
#include <vector>

class TEAM;

// The ids of the existing teams of the affiliate slots in the order of list_affiliates_sorted: the highest
// level first (Triple A before Double A), then the larger sum of the league's batting-average, walk and
// home-run equivalency factors, then the higher id.
std::vector<int32_t> list_affiliates(const TEAM& team);
