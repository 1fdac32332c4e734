// Tests of the trading card and the message panel: the card's text block with and without a nickname,
// a free agent, an affiliate's club line, the statistics rows of the last four seasons and the table's
// edges; the message's status row and read mark, its body text, the player whose card it shows and a
// body long enough to scroll.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/hyper_text.h"
#include "lists_test_fixture.h"
#include "lists_world.h"
#include "model/news/mail_message.h"
#include "model/news/message_recipient.h"
#include "model/stats/statistics_lines.h"
#include "pages/lists/message_panel.h"
#include "pages/lists/trading_card.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "zirk/font.h"
#include "zirk/text_draw.h"

namespace {

using lists_test::LISTS_TEST;
using lists_test::LISTS_WORLD;

// Each test builds cards as locals over its own world and reads them back through their child
// widgets, so the expectations cover what is laid out, not the card's internals.
class TradingCardTest : public LISTS_TEST {
protected:
    // The texts of the card's labels and buttons with their places relative to the card, in order.
    struct ITEM {
        // The y is measured from the card's top edge, so expected values hold wherever the card is
        // placed; link is true for buttons and false for plain labels.
        std::string text;
        int32_t y;
        bool link;
    };
    // Only direct children of the background are visited, so text nested deeper, such as a grid's
    // cells, is not collected. Labels with empty text are skipped, but a button is kept even when
    // its text is empty. The order is the child order, which the tests rely on when they read the
    // first item.
    static std::vector<ITEM> texts_of(const TRADING_CARD& card) {
        std::vector<ITEM> items;
        for (WM_SCREEN_OBJECT* child : card.background->get_children()) {
            if (auto* button = dynamic_cast<WM_BUTTON*>(child))
                items.push_back({button->get_text(), button->y - card.y, true});
            else if (auto* label = dynamic_cast<WM_SCRIPT*>(child); label != nullptr && label->get_text()[0] != 0)
                items.push_back({label->get_text(), label->y - card.y, false});
        }
        return items;
    }
    static bool has_text(const std::vector<ITEM>& items, const std::string& text) {
        for (const ITEM& item : items)
            if (item.text == text) return true;
        return false;
    }
    // The line goes straight into the player's season list, so it must be added before the card is
    // built to show in its table. Split 1 is the one that makes rows in these tests.
    static BASIC_BATTING_STATS* batting_line(PLAYER& player, int16_t year, int32_t team_id, uint8_t split,
                                             int16_t ab, int16_t h) {
        auto* line = new BASIC_BATTING_STATS;
        line->year = year;
        line->team_id = team_id;
        line->split_id = split;
        line->ab = ab;
        line->h = h;
        player.lists_part().season_batting_lines.add(line);
        return line;
    }
    // The test framework makes a new fixture object for every test, so players and lines never
    // carry over. As a member it also outlives the cards a test body declares.
    LISTS_WORLD world;
};

TEST_F(TradingCardTest, TheTextBlockStartsHigherForANicknameAndTheClubLineNamesTheParent) {
    PLAYER& plain = world.add_player("Ned", "Rowe", world.parent, 6, true);
    plain.uniform_number = 12;
    TRADING_CARD card(0, 0, &plain);
    const std::vector<ITEM> items = texts_of(card);
    ASSERT_GE(items.size(), 6u);
    EXPECT_EQ(items[0].text, "#12");
    // Without a nickname the block starts at 23; the nicknamed player below starts at 11, which is
    // 12 pixels higher, to make room for the extra line.
    EXPECT_EQ(items[0].y, 23);
    EXPECT_TRUE(has_text(items, "SS - Bats: R - Throws: R"));
    EXPECT_TRUE(has_text(items, "Age: 27"));
    EXPECT_TRUE(has_text(items, "Avon Owls"));
    EXPECT_TRUE(has_text(items, "Historical Stats"));

    PLAYER& nicknamed = world.add_player("Ed", "Lane", world.affiliate, 1, true);
    nicknamed.set_nick_name("Lefty", nullptr);
    nicknamed.throws = 2;
    TRADING_CARD second(0, 0, &nicknamed);
    const std::vector<ITEM> lines = texts_of(second);
    EXPECT_EQ(lines[0].y, 11);
    // The whole list is compared, so a missing link, a different order or an extra button directly
    // on the card fails. The affiliate's line carries the parent's abbreviation, ABC, in brackets,
    // whereas the parent's own player shows just the club name.
    const std::vector<std::string> expected_links = {"Ed", "\"Lefty\"", "Lane", "Brill Bats (ABC, ML)"};
    std::vector<std::string> links;
    for (const ITEM& item : lines)
        if (item.link) links.push_back(item.text);
    EXPECT_EQ(links, expected_links);
    EXPECT_TRUE(has_text(lines, "LHP - Bats: R - Throws: L"));
    // The nickname line pushes the last name down by 18.
    for (const ITEM& item : lines) {
        if (item.text == "Lane") {
            // That is 65 from the card's top: the start at 11, then 36, then the nickname's 18.
            EXPECT_EQ(item.y, 11 + 36 + 18);
        }
    }
}

// Every line of the text block shows whole within the block's 150 pixels, in a smaller font where the skin's
// would be too wide: the hands line of a left-handed outfielder and a long club name.
TEST_F(TradingCardTest, TheTextBlockLinesFitTheBlock) {
    // Text can only be measured with the fonts running, so they are started before the card is
    // built. They are stopped at the end only if this test started them, which leaves a font
    // system that was already running as it was.
    const bool fonts = is_font_system_started();
    if (!fonts) start_font_system();
    PLAYER& fielder = world.add_player("Maximilian", "Throckmorton-Smythe", world.affiliate, 7, true);
    fielder.bats = 2;
    fielder.throws = 2;
    TRADING_CARD card(0, 0, &fielder);
    const IMAGE& target = wm_target();
    int32_t lines = 0;
    for (WM_SCREEN_OBJECT* child : card.background->get_children()) {
        // The text block is recognised by its left edge, 120 pixels from the card's; children at
        // any other offset are ignored.
        if (child->x - card.x != 120) continue;
        int32_t width = 0;
        std::string text;
        if (auto* button = dynamic_cast<WM_BUTTON*>(child)) {
            text = button->get_text();
            // In a button, font id 255 and size 0xFFFF mean the target's default, so they are
            // replaced before measuring. A label's font values are passed on as they are.
            width = get_text_width(target, false, button->font_id == 255 ? target.get_default_font_id() : button->font_id,
                                   button->font_x_size == 0xFFFF ? target.get_default_font_width() : button->font_x_size,
                                   button->font_y_size == 0xFFFF ? target.get_default_font_height() : button->font_y_size,
                                   button->get_text());
        } else if (auto* label = dynamic_cast<WM_SCRIPT*>(child); label != nullptr && label->get_text()[0] != 0) {
            text = label->get_text();
            width = get_text_width(target, false, label->font_id, label->font_x_sz, label->font_y_sz, label->get_text());
        } else {
            continue;
        }
        ++lines;
        EXPECT_LE(width, child->width) << text;
    }
    // The count keeps the loop from passing without having measured anything, for example if the
    // block moved away from offset 120.
    EXPECT_EQ(lines, 6);
    EXPECT_TRUE(has_text(texts_of(card), "LF - Bats: L - Throws: L"));
    if (!fonts) stop_font_system();
}

TEST_F(TradingCardTest, AFreeAgentHasNoLogoAndOnlyRecentOverallLinesMakeRows) {
    PLAYER& free_agent = world.add_player("Al", "Free", nullptr, 3, false);
    // Of these five lines three make rows: both clubs of 2010 separately, and 2007, the oldest of
    // the four seasons 2007 to 2010. 2006 is one season too old, and the 2009 line is left out for
    // its split 3.
    batting_line(free_agent, 2010, world.parent->team_id, 1, 100, 30);
    batting_line(free_agent, 2010, world.affiliate->team_id, 1, 50, 10);
    batting_line(free_agent, 2007, world.parent->team_id, 1, 400, 120);
    batting_line(free_agent, 2006, world.parent->team_id, 1, 400, 120);
    batting_line(free_agent, 2009, world.parent->team_id, 3, 80, 20);
    // A position away from the origin makes the edge checks below fail if the table were placed
    // without adding the card's own x and y.
    TRADING_CARD card(10, 20, &free_agent);
    const std::vector<ITEM> items = texts_of(card);
    EXPECT_TRUE(has_text(items, "Free Agent"));
    int32_t pictures = 0;
    for (WM_SCREEN_OBJECT* child : card.background->get_children())
        if (dynamic_cast<WM_IMAGE*>(child) != nullptr) ++pictures;
    EXPECT_EQ(pictures, 2);  // the artwork and the photo, no logo
    ASSERT_NE(card.table, nullptr);
    // One heading row and three seasons. This must hold before the cells are read, since the
    // helper below casts them to labels without a check.
    ASSERT_EQ(card.table->get_row_count(), 4);
    const auto cell = [&](int32_t row, int32_t column) {
        return std::string(static_cast<WM_SCRIPT*>(card.table->get_cell(row, column))->get_text());
    };
    EXPECT_EQ(cell(1, 0), "2010");
    EXPECT_EQ(cell(1, 1), "ABC");
    EXPECT_EQ(cell(1, 2), "100");
    // 30 hits in 100 at bats, for the first club alone; the second club's 10 for 50 is not merged
    // in.
    EXPECT_EQ(cell(1, 6), ".300");
    EXPECT_EQ(cell(2, 1), "BRI");
    EXPECT_EQ(cell(3, 0), "2007");
    // A hitter's table ends 8 pixels from the card's edges, a pitcher's 10.
    EXPECT_EQ(card.table->x + card.table->width, card.x + TRADING_CARD::CARD_WIDTH - 8 + 1);
    PLAYER& pitcher = world.add_player("Cy", "Arm", world.parent, 1, true);
    TRADING_CARD pitcher_card(10, 20, &pitcher);
    EXPECT_EQ(pitcher_card.table->x + pitcher_card.table->width, pitcher_card.x + TRADING_CARD::CARD_WIDTH - 10 + 1);
    EXPECT_EQ(pitcher_card.table->y + pitcher_card.table->height, pitcher_card.y + TRADING_CARD::CARD_HEIGHT - 10 + 1);
    EXPECT_STREQ(static_cast<WM_SCRIPT*>(pitcher_card.table->get_cell(0, 6))->get_text(), "ERA");
    EXPECT_TRUE(ui.errors.empty());
}

TEST_F(TradingCardTest, TheMessagePanelShowsTheBodyTheStatusAndTheSecondPlayersCard) {
    // The marker (nl) becomes a line break, while a backslash followed by the letter n, two
    // characters in the stored text, becomes a space.
    EXPECT_EQ(MESSAGE_PANEL::body_text("A(nl)B\\nC"), "A\nB C");
    PLAYER& player = world.add_player("Ned", "Rowe", world.parent, 6, true);
    MAIL_MESSAGE message;
    message.id = 5;
    message.subject = "Big news";
    message.body = "A(nl)B\\nC";
    // An id of 0 is an empty slot, so the panel has to pass over it and take the player from the
    // second one.
    message.player_ids[0] = 0;
    message.player_ids[1] = player.id;
    MESSAGE_RECIPIENT recipient;
    recipient.read = 0;
    recipient.response_needed = 1;
    // The status row is itself a grid, so the scrolling body's grid has to be excluded to find it.
    // The text is in the second column; an empty string comes back if there is no such grid.
    const auto status_of = [](MESSAGE_PANEL& panel) {
        for (WM_SCREEN_OBJECT* child : panel.background->get_children())
            if (auto* grid = dynamic_cast<WM_GRID*>(child); grid != nullptr && grid != panel.body_grid)
                return std::string(static_cast<WM_SCRIPT*>(grid->get_cell(0, 1))->get_text());
        return std::string();
    };
    {
        // Building the panel is enough to set the read mark. The panel ends with this block,
        // before the message's body and players are changed for the next one.
        MESSAGE_PANEL panel(0, 0, 599, 499, &message, &recipient);
        EXPECT_EQ(status_of(panel), "Response Needed");
        EXPECT_EQ(recipient.read, 1);
        ASSERT_NE(panel.card, nullptr);
        EXPECT_EQ(panel.card->player, &player);
        // Corners 0 and 599 are both inside the panel, which makes it 600 wide; a card 480 wide is
        // centred at 60.
        EXPECT_EQ(panel.card->x - panel.x, (600 - 480) / 2);
        EXPECT_EQ(panel.body_grid, nullptr);
        ASSERT_NE(panel.body, nullptr);
        EXPECT_EQ(panel.body->get_text(), "A\nB C");
    }
    // League news has no recipient record: its status says so, and a long body scrolls.
    std::string long_body;
    // 200 lines cannot fit a panel 300 pixels high, so the body is put in a grid, which stays null
    // for the short text above.
    for (int32_t i = 0; i < 200; ++i) long_body += "Line " + std::to_string(i) + "(nl)";
    message.body = long_body.c_str();
    message.player_ids[1] = 0;
    MESSAGE_PANEL news(0, 0, 599, 299, &message, nullptr);
    EXPECT_EQ(status_of(news), "League News");
    EXPECT_EQ(news.card, nullptr);
    EXPECT_NE(news.body_grid, nullptr);
    EXPECT_TRUE(ui.errors.empty());
}

}  // namespace
