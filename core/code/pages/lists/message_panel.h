// MESSAGE_PANEL: one in-game message or news item in full: a header with the message id and two buttons
// that share it on outside services, its status, type, subject and date, the body as hyper text with its
// links (scrolling when long), and, when it concerns a player, his trading card at the foot. Showing a
// message to its recipient marks it read.
#pragma once

#include <cstdint>
#include <string>

#include "framework/app_framework.h"
#include "wm_screen_object.h"

class HYPER_TEXT;
class MAIL_MESSAGE;
class MESSAGE_RECIPIENT;
class TRADING_CARD;
class WM_GRID;
class WM_SCRIPT;

// The codes of the two share buttons (the message id travels with them).
constexpr int32_t MESSAGE_SHARE_FACEBOOK = GLOBAL_SHARE_FACEBOOK;
constexpr int32_t MESSAGE_SHARE_TWITTER = GLOBAL_SHARE_TWITTER;

class MESSAGE_PANEL : public WM_SCREEN_OBJECT {
public:
    // Corners inclusive, in the parent's coordinates. recipient: the current
    // manager's record of the message; null for league news.
    MESSAGE_PANEL(int32_t x1, int32_t y1, int32_t x2, int32_t y2, MAIL_MESSAGE* message, MESSAGE_RECIPIENT* recipient);

    bool create_objects();
    // The body as shown: every "(nl)" a line break, then every typed "\n" a blank.
    static std::string body_text(const char* text);

    int16_t x1 = 0;
    int16_t y1 = 0;
    int16_t x2 = 0;
    int16_t y2 = 0;
    MAIL_MESSAGE* message = nullptr;
    MESSAGE_RECIPIENT* recipient = nullptr;
    WM_SCRIPT* background = nullptr;
    // Built by create_objects (children of the background): the body, its
    // scrolling grid when it is too tall, and the card (null without a player).
    HYPER_TEXT* body = nullptr;
    WM_GRID* body_grid = nullptr;
    TRADING_CARD* card = nullptr;
};
