// The message panel: one message in full with its player's trading card.
#include "pages/lists/message_panel.h"

#include <string>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/hyper_text.h"
#include "framework/screen_frame.h"
#include "framework/wexo_style_sets.h"
#include "model/news/mail_message.h"
#include "model/news/message_recipient.h"
#include "model/player/player.h"
#include "news/social_posts.h"
#include "mytools/date_texts.h"
#include "mytools/ui_services.h"
#include "pages/lists/trading_card.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"

namespace {

void replace_all(std::string& text, const std::string& what, const std::string& with) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// The player whose card the message shows: the first attached one, else the second.
PLAYER* card_player(const MAIL_MESSAGE& message) {
    if (gs_game_database == nullptr) return nullptr;
    const int32_t first = message.player_ids[0];
    // Ids below 1 mean no player. The second id is tried both when the first is unset and when its
    // player is not found: ids 0 and 42 give player 42.
    PLAYER* player = first >= 1 ? gs_game_database->get_player(first) : nullptr;
    if (player == nullptr && message.player_ids[1] >= 1) player = gs_game_database->get_player(message.player_ids[1]);
    return player;
}

}  // namespace

MESSAGE_PANEL::MESSAGE_PANEL(int32_t left, int32_t top, int32_t right, int32_t bottom, MAIL_MESSAGE* shown,
                             MESSAGE_RECIPIENT* reader)
    : WM_SCREEN_OBJECT(true, nullptr, 0, 0),
      x1(static_cast<int16_t>(left)),
      y1(static_cast<int16_t>(top)),
      x2(static_cast<int16_t>(right)),
      y2(static_cast<int16_t>(bottom)),
      message(shown),
      recipient(reader) {
    x = x1;
    y = y1;
    // The corners are inclusive: left 10 and right 309 give a width of 300. Children are placed
    // relative to the panel, so the background starts at 0, 0.
    width = static_cast<int16_t>(x2 - x1 + 1);
    height = static_cast<int16_t>(y2 - y1 + 1);
    background = new WM_SCRIPT(ss_box_stats, 0, 0, x2 - x1, y2 - y1, "");
    add_child(background, true);
    // With a null message the panel still exists, but it shows only its background, and the error
    // box appears.
    if (!create_objects()) error_msgbox("MESSAGE_PANEL::MESSAGE_PANEL - unable to create objects");
}

// Turns the marker "(nl)" into a real line break, then the two characters backslash and n into a
// space. The breaks made in the first step are single characters and are not touched by the
// second. Null text gives an empty body.
std::string MESSAGE_PANEL::body_text(const char* text) {
    std::string body = text != nullptr ? text : "";
    replace_all(body, "(nl)", "\n");
    replace_all(body, "\\n", " ");
    return body;
}

// Builds the whole content anew from message and recipient, so it can run again on a panel that is
// already filled.
bool MESSAGE_PANEL::create_objects() {
    if (background == nullptr) {
        error_msgbox("MESSAGE_PANEL::create_objects - invalid background script");
        return false;
    }
    // The old content goes first. body, body_grid and card pointed into it, so they are cleared
    // before the early return below can leave them dangling.
    background->delete_children(false, true);
    body = nullptr;
    body_grid = nullptr;
    card = nullptr;
    if (message == nullptr) return false;
    const int32_t w = background->width;
    const int32_t h = background->height;
    const int32_t r = sc_profile_panel_row_height;
    const std::string id = "Message ID: " + std::to_string(message->id);
    background->add_child(new WM_SCRIPT(ss_default, 4, 0, 3, 20, id.c_str()), true);
    // The share buttons post through the news-post service of the settings; without its address a button
    // could only open nothing, so it is not shown.
    if (!get_facebook_news_post_server().is_empty()) {
        auto* facebook = new WM_BUTTON(ss_dialog_button, MESSAGE_SHARE_FACEBOOK, global_handle_callback, w - 280, 2,
                                       w - 142, 18, "Facebook", "Post this message on your Facebook wall",
                                       message->id, WM_BUTTON_CLICK);
        background->add_child(facebook, true);
    }
    if (!get_twitter_news_post_server().is_empty()) {
        auto* twitter = new WM_BUTTON(ss_dialog_button, MESSAGE_SHARE_TWITTER, global_handle_callback, w - 140, 2,
                                      w - 2, 18, "Twitter", "Post this message on Twitter", message->id,
                                      WM_BUTTON_CLICK);
        background->add_child(twitter, true);
    }

    // The details: status (showing it to its recipient marks the message read), type, subject and date.
    const int16_t widths[2] = {1, 3};
    // The grid ends at 20 + 4 * r and the body starts one below it: with a row height of 20 that
    // is 100 and 101. Changing the number of rows means changing body_top too.
    auto* details = new WM_GRID(ss_grid_white, 4, 20, w - 1, 20 + 4 * r, 2, widths, 4, ss_blank);
    const char* status = "League News";
    // A needed response decides the status before reading does, and a message without a recipient
    // record counts as league news.
    if (recipient != nullptr) {
        status = recipient->response_needed != 0 ? (recipient->responded != 0 ? "Responded" : "Response Needed")
                                                 : "Read";
        // Set on the recipient's record itself, and before the bars at the end count the unread
        // messages again.
        recipient->read = 1;
    }
    // The texts are copied into strings, because some of the pointers come from temporaries that
    // are gone after this statement.
    const std::string rows[4][2] = {{"Status", status},
                                    {"Message Type", get_message_category_name(message->category).c_str()},
                                    {"Subject", message->subject.c_str()},
                                    {"Date", date_to_string(message->date, 2).c_str()}};
    for (int32_t row = 0; row < 4; ++row) {
        // The grid takes the column first and then the row, the reverse of the list tables'
        // set_cell.
        details->set_cell(0, row, new WM_SCRIPT(ss_verdana_black_bold, 0, 0, 9, 9, rows[row][0].c_str()));
        details->set_cell(1, row, new WM_SCRIPT(ss_verdana_black, 0, 0, 9, 9, rows[row][1].c_str()));
    }
    background->add_child(details, true);

    // The body, in a scrolling grid when it is taller than its room.
    const int32_t body_top = 4 * r + 21;
    background->add_child(new WM_SCRIPT(ss_white_transparent_background, 1, body_top, w - 2, h - 3, ""), true);
    body = new HYPER_TEXT(1, body_top, w - 2, h - 3, "BLACK");
    // The text is laid out at its full width first, since its height is known only after parsing.
    // With h at 400 and body_top at 101 there is room for 299; a taller text goes into the grid.
    body->parse_tagged_text(body_text(message->body.c_str()).c_str());
    const int32_t text_height = body->get_text_height();
    if (text_height > h - body_top) {
        body_grid = new WM_GRID(1, body_top, w - 2, h - 3, 0, 1, nullptr, ss_blank, ss_html_scrollbar, nullptr, 0);
        // Inside the grid the body is a cell, so the position it had on the background is taken
        // back to 0, 0.
        body->move_to(0, 0);
        // The row is as tall as the whole text when the body goes in; the quarter of the grid's
        // height is set only after both cells are filled.
        body_grid->set_row_height(text_height);
        body_grid->set_cell(0, 0, body);
        body_grid->set_cell(0, 1, new WM_SCRIPT(ss_blank, 0, 0, 9, 9, ""));
        body_grid->set_row_height(body_grid->height / 4);
        background->add_child(body_grid, true);
    } else {
        // A body that fits hangs directly on the background, and body_grid stays null.
        background->add_child(body, true);
    }

    // The card of the player the message concerns.
    if (PLAYER* player = card_player(*message)) {
        // Centred across the panel, with its top always 184 above the lower edge: at a height of
        // 400 it starts at 216.
        card = new TRADING_CARD((w - TRADING_CARD::CARD_WIDTH) / 2, h - 184, player);
        background->add_child(card, true);
    }

    // The message may just have been read: both bars count the unread ones again.
    if (lower_area_page != nullptr) lower_area_page->refresh_news_button();
    if (upper_area_page != nullptr) upper_area_page->refresh_mail_count();
    return true;
}
