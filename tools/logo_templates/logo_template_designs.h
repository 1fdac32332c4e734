// The logo templates the program ships: 150 x 150 pictures on a transparent
// background whose pure red, green and blue areas take the three colours a
// composed logo gives them (team templates: white trim, the club's
// background, black outline; league templates: the league's background,
// white trim, black outline). Each design is a stack of shapes drawn back to
// front, each shape inset from one outline by a fixed distance, and every
// pixel is sampled 4 x 4 times so the outer edge fades through alpha.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class IMAGE;

constexpr int32_t LOGO_TEMPLATE_SIZE = 150;

struct LOGO_TEMPLATE_DESIGN {
    std::string file_name;  // "team_logo_<name>.png" or "league_logo_<name>.png"
    int32_t index = 0;      // which drawing (logo_template_designs' own numbering)
};

// Every design in file-name order of its kind: the team designs, then the league designs.
std::vector<LOGO_TEMPLATE_DESIGN> logo_template_designs();

// Draws the design into the image (resized to 150 x 150, cleared to transparent).
void draw_logo_template(const LOGO_TEMPLATE_DESIGN& design, IMAGE& image);
