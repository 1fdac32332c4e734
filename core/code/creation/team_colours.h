// Team colours: the 19 team colours by name and number, the colours of a new fictional team from its
// nickname, the matching text colour, the uniform scheme, real club colours by nickname and the
// "Creating Logos" pass.
#pragma once

#include <cstdint>

class DATABASE;
class TEAM;

constexpr int32_t TEAM_COLOR_COUNT = 19;

// The skin's value (0xAARRGGBB) of a "TEAM_COLOR_" name or of
// "DEFAULT_TITLE_BACKGROUND_COLOUR"; until a skin answers, the default
// table's; other names 0.
int32_t get_team_color(const char* name);
// Team colour number 0..18 (BLACK, WHITE, BLUE_1 .. SILVER_1); 0 outside.
int32_t get_team_color_by_index(int32_t index);
// A text colour that goes with the background (BLACK for an unknown one).
int32_t pick_second_team_color(int32_t background);
// The cap and jersey colours drawn from the team's colours; the default
// jersey of the face kit's templates (-1 without any).
void randomize_uniform_colors(TEAM& team);
// Real clubs' colours by nickname (a later row overwrites an earlier match); a major league preset club's
// own nickname takes the colours of the club it stands for.
void set_default_colors_by_nickname(TEAM& team);
// A team without colours (1, 2, 0) gets a background from a colour word of
// its nickname, else at random, and its text colour; then its logo and
// uniform.
void create_default_colors_and_logo(DATABASE& database, TEAM& team);
// Colours and logos of every active team of every league (only those added
// later with the flag), then each league's logo.
void create_all_logos(DATABASE& database, bool only_added_later);
