// TRADING_CARD: the 480 x 180 card of one player at the foot of a news message: the card artwork, his
// photo, his club's logo washed out behind the text, uniform number and names as links to his page,
// position and hands, age, his club as a link (or "Free Agent"), and his overall batting or pitching
// lines of the last four seasons.
#pragma once

#include <cstdint>

#include "wm_screen_object.h"

class PLAYER;
class WM_GRID;
class WM_SCRIPT;

class TRADING_CARD : public WM_SCREEN_OBJECT {
public:
    static constexpr int32_t CARD_WIDTH = 480;
    static constexpr int32_t CARD_HEIGHT = 180;

    // The card at (left, top) of its parent; a null player shows the artwork alone.
    TRADING_CARD(int32_t left, int32_t top, PLAYER* player);

    // Builds the content on the background; false without a player (the artwork stays) or background.
    bool create_objects();

    int16_t left = 0;
    int16_t top = 0;
    int16_t card_height = CARD_HEIGHT;
    int16_t card_width = CARD_WIDTH;
    WM_SCRIPT* background = nullptr;
    PLAYER* player = nullptr;
    // The statistics table (a child of the background), null until built.
    WM_GRID* table = nullptr;
};
