// The manager's news subscription as the options tab of the home page and the mail tab of the news page show
// it: the level list and the ten boxes of what the subscription includes, each change stored in his record.
#pragma once

#include <cstdint>

class HUMAN_MANAGER;
class WM_GRID;
class WM_SCREEN_OBJECT;

// The kind boxes send 70..78 (general league news to injury news); the level list and the shortlisted-players
// box send the page's own events. The kind boxes are disabled while the level is 0.
constexpr int32_t NEWS_KIND_FIRST_EVENT = 70;
constexpr int32_t NEWS_KIND_LAST_EVENT = 78;

// Appends "News Subscription Settings", "Subscribe to:" with the level list (list_width wide) and the boxes in
// two columns to the grid; the controls call the page's handler.
void add_news_subscription_rows(WM_GRID& grid, const HUMAN_MANAGER& manager, int32_t level_event,
                                int32_t shortlisted_event, int32_t list_width);

// Stores the control's state for one of these events: true when the event was one (refresh: the page must
// be built again, as for a new level that enables or disables the kind boxes).
bool apply_news_subscription_event(HUMAN_MANAGER& manager, WM_SCREEN_OBJECT* object, int32_t event,
                                   int32_t level_event, int32_t shortlisted_event, bool& refresh);
