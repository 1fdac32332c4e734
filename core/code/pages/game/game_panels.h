// The live game screen's boxes of the game in progress, in the broadcast's left column and on the widget
// desktop: the scoreboard with the count and the last pitch's speed, the batting side's lineup with each
// batter's figures of the season's current phase, and the pitcher's and the batter's information (photo, name,
// the phase's and today's figures, ratings overall and against the hand now facing him, the pitcher's
// condition, the batter's bunting). The scoreboard's and the broadcast lineup's labels are the page's, which
// GAME_PAGE::update_scoreboard writes; the information is built again at each pitch.
#pragma once

#include <cstdint>

class GAME_PAGE;
class WM_SCREEN_OBJECT;

// The broadcast's scoreboard (0, 0)-(351, 106) and its lineup box (0, 106)-(351, 317) in the frame's holder.
void build_broadcast_scoreboard(GAME_PAGE& page, WM_SCREEN_OBJECT& holder);
void build_broadcast_lineup(GAME_PAGE& page, WM_SCREEN_OBJECT& holder);
// The broadcast's pitcher and batter panels from y 315 down to the holder's foot (height = the holder's):
// both when the box is taller than 277 pixels, else the one the user chose, with its switch ("Show Batter",
// "Show Pitcher"). A second call empties the box and fills it again; nothing once the game is over.
void build_player_info_panels(GAME_PAGE& page, WM_SCREEN_OBJECT& holder, int32_t height);
bool both_info_panels_fit(int32_t box_height);

// The widget desktop's boxes, into a widget's frame of that width and height.
void build_widget_scoreboard(GAME_PAGE& page, WM_SCREEN_OBJECT& frame);
// The side's lineup (the offence's: its title is the page's lineup title, its rows follow the batter).
void build_widget_lineup(GAME_PAGE& page, WM_SCREEN_OBJECT& frame, int32_t side, bool offence);
// The pitcher's and the batter's information; expanded, with the table of his splits for the situation.
void build_widget_pitcher_info(GAME_PAGE& page, WM_SCREEN_OBJECT& frame, bool expanded);
void build_widget_batter_info(GAME_PAGE& page, WM_SCREEN_OBJECT& frame, bool expanded);

// The webcast's pitcher's panel from x1 to x2 and the batter's from batter_x1 to right, both from y1 to y2: each the
// player's name as a link over the table of his splits for the plate appearance (career, the phase, the season
// before or the regular season, home or away, today; the batter against this pitcher; against the hand facing
// him; the bases, the inning and the count).
void build_webcast_player_panels(GAME_PAGE& page, WM_SCREEN_OBJECT& holder, int32_t x1, int32_t x2, int32_t batter_x1,
                                 int32_t y1, int32_t y2, int32_t right);

// The pitches of the plate appearance: the webcast's pitch location view filling its frame (title, the batter
// beside the zone with each pitch where it crossed it, the list of the pitches with the count before each, and
// the ratings that count in the pairing), and the widget desktop's pitch information in its widget's frame
// (the same zone and list, the shorter result words, no ratings).
void build_pitch_location_view(GAME_PAGE& page, WM_SCREEN_OBJECT& frame);
void build_widget_pitch_info(GAME_PAGE& page, WM_SCREEN_OBJECT& frame);
