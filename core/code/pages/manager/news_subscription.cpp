// The news subscription rows shared by the manager options tab and the mail tab.
#include "pages/manager/news_subscription.h"

#include <algorithm>
#include <initializer_list>

#include "framework/page_base.h"
#include "model/staff/human_manager.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"

namespace {

// Builds the subscription controls as grid rows and writes a changed control back into the
// manager's record. Both halves hold no state between calls and meet in the event numbers: the
// caller must hand the same level_event and shortlisted_event to the function that builds the rows
// and to the one that applies an event. A kind event less NEWS_KIND_FIRST_EVENT is the index into
// news_categories, and a text's place in NEWS_LEVELS is the stored news_level.
constexpr int32_t SUBSCRIPTION_ROW_PITCH = 20;
// The shortlisted-players box, which stands last, has the page's own event.
constexpr int32_t SHORTLISTED_BOX = -1;

struct NEWS_BOX {
    const char* caption;
    int32_t event;
};
// The order fixes the layout, since entries are taken in pairs: 0 and 1 share the first row, 8 and
// 9 the last. The kind events must stay within 70..78, because each is turned into an array index.
constexpr NEWS_BOX NEWS_BOXES[10] = {
    {"General league news", 70}, {"Trades & transactions", 71}, {"Contract news", 72},
    {"VIZ news stories", 73},    {"Game performances", 74},     {"Special accomplishments", 75},
    {"Major awards", 76},        {"Minor awards", 77},          {"Injury news", 78},
    {"News involving shortlisted players", SHORTLISTED_BOX},
};
constexpr const char* NEWS_LEVELS[6] = {"No news, only personal messages",      "News from your team only",
                                        "News from your entire organization",   "News from your league",
                                        "News from your league & organization", "News from the entire world"};

// Appends one row after the grid's last. When weights are given there must be one for each cell;
// null gives the row no weights. A null cell leaves its column empty but still counts as a column.
void subscription_row(WM_GRID& grid, std::initializer_list<WM_SCREEN_OBJECT*> cells, const int16_t* weights) {
    const int32_t row = grid.get_row_count();
    grid.set_row_layout(static_cast<int32_t>(cells.size()), weights);
    bool any = false;
    int32_t column = 0;
    for (WM_SCREEN_OBJECT* cell : cells) {
        if (cell != nullptr) {
            // A null result means the grid did not take the cell, so it is still owned here and
            // must be deleted or it would leak.
            if (grid.set_cell(column, row, cell) == nullptr) {
                delete cell;
            } else {
                any = true;
            }
        }
        ++column;
    }
    if (!any) grid.add_empty_row(row);
}

WM_SCRIPT* subscription_label(const char* text, const char* style = "GRID_ENTRY_LEFT") {
    return new WM_SCRIPT(get_style_set(style), 0, 0, 10, 10, text);
}

}  // namespace

void add_news_subscription_rows(WM_GRID& grid, const HUMAN_MANAGER& manager, int32_t level_event,
                                int32_t shortlisted_event, int32_t list_width) {
    static const int16_t two[2] = {1, 1};
    subscription_row(grid, {subscription_label("News Subscription Settings", "GRID_TITLE_LEFT")}, nullptr);
    // The width is at least 20 before 1 is taken off, so a list_width of 5 gives 19.
    auto* level = new WM_LIST_BOX(get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                                  get_style_set("DIALOG_LIST_BOX_READOUT"), &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                                  0, 0, std::max(list_width, 20) - 1, SUBSCRIPTION_ROW_PITCH - 3, page_handle_callback,
                                  level_event, level_event);
    for (int32_t i = 0; i < 6; ++i) level->add_item(NEWS_LEVELS[i], i, false);
    level->select_value(manager.news_level, true);
    subscription_row(grid, {subscription_label("Subscribe to:"), level}, two);
    subscription_row(grid, {subscription_label("Subscriptions include:")}, nullptr);
    const auto box_of = [&](const NEWS_BOX& news) {
        const bool shortlisted = news.event == SHORTLISTED_BOX;
        const int32_t event = shortlisted ? shortlisted_event : news.event;
        auto* box = new WM_CHECK_BOX(get_style_set("DIALOG_CHECK_BOX"), event, page_handle_callback, 0, 0, news.caption,
                                     event);
        // Event 72 reads news_categories[2].
        box->set_checked(shortlisted ? manager.news_shortlisted != 0
                                     : manager.news_categories[news.event - NEWS_KIND_FIRST_EVENT] != 0);
        // At level 0 a kind box is only disabled: it still shows the stored choice, which comes
        // back into use with a higher level. The shortlisted-players box stays enabled at every
        // level.
        if (!shortlisted && manager.news_level == 0) box->set_enabled(false);
        return box;
    };
    for (int32_t i = 0; i < 10; i += 2) subscription_row(grid, {box_of(NEWS_BOXES[i]), box_of(NEWS_BOXES[i + 1])}, two);
}

bool apply_news_subscription_event(HUMAN_MANAGER& manager, WM_SCREEN_OBJECT* object, int32_t event,
                                   int32_t level_event, int32_t shortlisted_event, bool& refresh) {
    refresh = false;
    const auto* box = dynamic_cast<const WM_CHECK_BOX*>(object);
    // An object that is not a check box counts as unchecked, so a kind event sent without its box
    // stores 0.
    const uint8_t checked = box != nullptr && box->is_checked() ? 1 : 0;
    if (event >= NEWS_KIND_FIRST_EVENT && event <= NEWS_KIND_LAST_EVENT) {
        manager.news_categories[event - NEWS_KIND_FIRST_EVENT] = checked;
        return true;
    }
    if (event == shortlisted_event) {
        manager.news_shortlisted = checked;
        return true;
    }
    if (event == level_event) {
        const auto* list = dynamic_cast<const WM_LIST_BOX*>(object);
        // The clamp keeps the level a valid index into NEWS_LEVELS; an object that is not a list
        // box stores level 0.
        manager.news_level = std::clamp(list != nullptr ? static_cast<int32_t>(list->selected_value) : 0, 0, 5);
        refresh = true;
        return true;
    }
    return false;
}
