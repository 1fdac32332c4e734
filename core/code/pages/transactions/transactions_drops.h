// The roster drop handler's share of the league transactions page.
#pragma once

#include <cstdint>

class WM_BUTTON;
class WM_SCREEN_OBJECT;

// A player name released on the page: over a side of the trade screen he goes into the offer.
int32_t transactions_drop_callback(WM_BUTTON* button, WM_SCREEN_OBJECT* under, int32_t x, int32_t y,
                                   int32_t event, intptr_t player_id, intptr_t kind);
