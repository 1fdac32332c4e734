// The live game's field box: the park's picture with a card for the batter, each runner and each fielder. A full
// card shows the player's round-cut photo (or the plain card), his name as a button that opens his views and the
// ratings that count in his spot; a compact card is only his short name. The full cards show between plays, the
// compact ones and the wall distances while a play runs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "wm_button.h"

class GAME;
class IMAGE;
class PARK;
struct PARK_COORDINATES;
class PLAYER;
class TEAM;
class WM_BUTTON;
class WM_GRID;
class WM_IMAGE;
class WM_SCREEN_OBJECT;
class WM_SCRIPT;

// The widgets of the game screens: a label and a clicked button (its event and value to the page) added to the
// parent at the box, and the clock tick, never 0 (0 means "not yet").
WM_SCRIPT* add_game_label(WM_SCREEN_OBJECT& parent, const char* style, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                          const std::string& text);
WM_BUTTON* add_game_button(WM_SCREEN_OBJECT& parent, const char* style, int32_t event, int32_t x1, int32_t y1,
                           int32_t x2, int32_t y2, const std::string& caption, intptr_t value = 0);
uint32_t game_clock_tick();
// How far a runner's card with its top left corner at (x, y) of a field field_height tall is lowered to stand
// clear of the fielders' cards (their top left corners) it would lie under: the fielders near first, second and
// third base stand a little above the bases, so the card goes down to below the lowest of them, but no further
// than the room above the next fielder's card below it and the field allow. 0 where it lies under none.
int32_t runner_card_drop(int32_t x, int32_t y, const std::vector<std::pair<int32_t, int32_t>>& fielders,
                         int32_t field_height);
// Where a runner's card with its top left corner at (x, y) of a field field_width by field_height stands clear of
// the fielders' cards: lowered as runner_card_drop says where that clears them; where the field leaves no room
// below (a small field, the cards held inside its bottom edge), raised above the cards it would lie on, else
// moved aside to their right, else to their left, as the field allows; else lowered as far as it goes. The offset from
// (x, y) in dx and dy.
void runner_card_offset(int32_t x, int32_t y, const std::vector<std::pair<int32_t, int32_t>>& fielders,
                        int32_t field_width, int32_t field_height, int32_t& dx, int32_t& dy);
// The two clubs' logos (away, then home; none for a club not given) side by side at the right end of a box of
// the game screens' controls, under its title strip: each d by d, d = the box's height less its title and frame,
// at most 150.
void add_club_logos(WM_SCREEN_OBJECT& box, const TEAM* away, const TEAM* home);
// A line of text broken at its blanks into rows no wider than width in the font (a word longer than a row
// broken with a "-"); one empty row for an empty line.
std::vector<std::string> wrap_text_to_width(const std::string& text, int32_t font_id, int32_t font_width,
                                            int32_t font_height, int32_t width);

// A one-column grid for a play's lines from (x1, y1) to (x2, y2) of the parent, "GRID_BLANK" cells under the
// "HTML_SCROLLBAR", a row every row_pitch pixels; it scrolls back through the play.
WM_GRID* add_pbp_grid(WM_SCREEN_OBJECT& parent, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t row_pitch);
// A play's line at the grid's end in "PBP_TEXT" (its letters font_size pixels, 0 the style's), broken at its
// words into the width its scroll bar leaves; the grid shows its end.
void add_pbp_line(WM_GRID& grid, const std::string& line, int32_t font_size);

// One club on the field's header: its logo (none: no logo), its name, its nickname and its record ("" none).
struct FIELD_HEADER_SIDE {
    const TEAM* team = nullptr;
    std::string name;
    std::string nickname;
    std::string record;
};
// The header across the top of a field picture width wide: both clubs' logos with a white rule beside each, the
// "VIZ" picture over the caption ("VIZ Live", "VIZ Replay") in the middle, each club's name, nickname and record
// between its logo and the middle, and a white rule under it all.
void add_field_header(WM_SCREEN_OBJECT& box, int32_t width, const FIELD_HEADER_SIDE (&sides)[2], const char* caption);
// A club's record for the header: "(45-38, .542)".
std::string field_header_record(const TEAM& team);

// The field picture's size in a content area of cw x ch: the largest 4:3 box within (cw - 358) x (ch - 122).
void broadcast_field_size(int32_t cw, int32_t ch, int32_t& width, int32_t& height);

// The texts on a fielder's card: the name button's caption ("RHP J. Smith" for the pitcher, else the full name)
// and the line under it ("IP 5.2  BB 2  K 4  " for the pitcher; the rating captions of the others).
std::string fielder_card_caption(const GAME& game, int32_t position);
std::string pitcher_card_line(const GAME& game);

// The ball's label on a field: "VERDANA_WHITE", 50 x 12 at the parent's corner, the ball's picture at its left;
// hidden until a ball flies.
WM_SCRIPT* add_ball_label(WM_SCREEN_OBJECT& parent);

// A card's drag value: 1 to 9 the fielder at that position, 10 and 11 the batter at the left-handed and the
// right-handed batter's point, 12 to 14 the runner on first to third. Moves that point of the park by a drag of
// dx, dy screen pixels over a field picture width by height (in its 640 by 480 units, halves away from zero);
// false for any other value.
bool move_park_point(PARK_COORDINATES& points, int32_t code, int32_t dx, int32_t dy, int32_t width, int32_t height);
// The park's points of the picture the game shows: the night set in a night game (whose night picture is shown
// and whose balls fly by the night points), else the day set.
PARK_COORDINATES& game_park_points(const GAME& game, PARK& park);
const PARK_COORDINATES& game_park_points(const GAME& game, const PARK& park);

struct FIELD_CARDS {
    // Called with a card's name when it is dropped (its drag value above; none: the names are not dragged).
    // Kept through a build.
    WM_DRAG_CALLBACK drop = nullptr;
    WM_SCRIPT* box = nullptr;
    WM_SCRIPT* ball = nullptr;  // the ball's label (add_ball_label); none when the game is over
    std::vector<WM_SCREEN_OBJECT*> full;     // shown between plays
    std::vector<WM_SCREEN_OBJECT*> compact;  // shown while a play runs, with the wall distances
    std::vector<WM_SCREEN_OBJECT*> pictures_without_photo;  // the plain cards' pictures (tests read them)
    int32_t width = 0;
    int32_t height = 0;
    // What the cards show: the batter, the runners and the fielders by game index; rebuilt when it changes.
    int16_t shown[14] = {};
};

// Builds the field box at (x, y) of parent with the cards of the game's situation.
void build_field_cards(GAME& game, WM_SCREEN_OBJECT& parent, int32_t x, int32_t y, int32_t width, int32_t height,
                       FIELD_CARDS& cards);
// Refills the box's cards when the batter, a runner or a fielder changed since they were built.
void refresh_field_cards(GAME& game, FIELD_CARDS& cards);
// The park's loaded picture scaled into a widget at (1, 1) of parent; false, nothing added, without a picture.
bool add_park_picture(WM_SCREEN_OBJECT& parent, const PARK* park, int32_t width, int32_t height);
// Loads the picture of the game's park, the night picture for a game starting after 18:59; once per game.
void load_game_park_picture(GAME& game);
// Full cards between plays, compact cards and distances while a play runs.
void show_compact_cards(FIELD_CARDS& cards, bool compact);
// The player's photo, loaded once while the game is shown; null when he has none.
const IMAGE* game_player_photo(const GAME& game, const PLAYER& player);
// The photo cut round for a card: a disc of radius 43 around (45, 58) of the photo, the 90 x 100 area from
// (0, top) of it (top 11 for batters and runners, 10 for fielders).
void cut_round_photo(const IMAGE& photo, int32_t top, IMAGE& cut);
// The player's photo loaded now: whole (top < 0) or cut round for a card from that row; null when he has none.
std::unique_ptr<IMAGE> load_card_photo(const PLAYER& player, int32_t top);
// A photo card's face on a card of 171 x 53: the card image, its name plate recoloured by the team (none: as it
// is) and the round-cut photo, at the left for a batter or runner, at the right for a fielder.
void add_photo_card_face(WM_SCREEN_OBJECT& card, const IMAGE& cut, const TEAM* team, bool fielder);
// A card's face without a photo: the plain card image with its name plate recoloured by the team (none: as it is).
// The card's picture.
WM_IMAGE* add_plain_card_face(WM_SCREEN_OBJECT& card, const TEAM* team, bool fielder);
