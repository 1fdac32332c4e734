// A club's logo as a picture widget of a given size, for the pages that show logos beside or behind their
// boxes.
#pragma once

#include <cstdint>

class TEAM;
class WM_IMAGE;

// A picture widget at (x, y) of the size holding a copy of the team's logo scaled to it; null when the team
// has no logo.
WM_IMAGE* make_team_logo_picture(const TEAM& team, int32_t x, int32_t y, int32_t width, int32_t height);
