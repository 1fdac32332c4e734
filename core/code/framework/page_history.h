// The navigation history of the program's pages: at most 100 entries and a current position. Creating a
// page records its link after the current entry (the entries ahead of it are dropped, an entry equal to
// the last one is not repeated); moving back or forward marks that the next page comes from the history,
// which the page reads when it is created and then clears.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PAGE_LINK;

struct PAGE_HISTORY_ENTRY {
    int32_t page_id = 0;
    std::string title;
    std::string link_text;  // the link in its text form
    uint8_t is_page_link = 1;
    uint8_t has_browser = 0;
    int32_t browser_id = -1;
    int32_t scroll_position = -1;
    const void* page = nullptr;  // the page object the entry was made for
    // With a browser: the document it showed.
    std::string html_folder;
    std::string html_name;
};

// The document a page's browser shows, for the history entry of that page.
struct PAGE_HISTORY_DOCUMENT {
    std::string folder;
    std::string name;
    int32_t browser_id = -1;
    int32_t scroll_position = -1;
};

constexpr int32_t PAGE_HISTORY_LIMIT = 100;

struct PAGE_HISTORY {
    std::vector<PAGE_HISTORY_ENTRY> entries;
    int32_t current = -1;  // -1 when empty
    // Set by a move back or forward: the next page comes from the history
    // and takes this entry as its own.
    bool moving = false;
    int32_t moved_to = -1;
};
PAGE_HISTORY& page_history();

// What the history needs of the pages' browsers, installed by the browser pages (each may be missing).
class WM_SCREEN_OBJECT;
struct PAGE_HISTORY_BROWSER {
    // The document that a page's own browser, inside the screen area given, shows; false without one.
    bool (*document_in)(const WM_SCREEN_OBJECT* area, PAGE_HISTORY_DOCUMENT& document) = nullptr;
    // The next page built opens its browser on the document where it was scrolled to (null: no longer).
    void (*open_next_on)(const PAGE_HISTORY_DOCUMENT* document) = nullptr;
    // The browser of the page shown now shows the document; false when that page has none.
    bool (*show_in_open_browser)(const PAGE_HISTORY_DOCUMENT& document) = nullptr;
    // The browser page on the document; false when it cannot be made.
    bool (*open_browser_page)(const PAGE_HISTORY_DOCUMENT& document) = nullptr;
};
PAGE_HISTORY_BROWSER& page_history_browser();

// Records a page after the current entry and makes it current; answers the entry's index. With a document
// the entry also holds the file its browser shows (an entry equal to the last, document too, is not repeated).
int32_t add_page_history_entry(const PAGE_LINK& link, const void* page, const PAGE_HISTORY_DOCUMENT* document = nullptr);
// Keeps the scroll position in the entry of the browser; false when no entry holds it.
bool history_set_scroll_position(int32_t browser_id, int32_t position);
// One entry back (with skip, on past player, coach and player contract pages while entries remain before);
// false at the first entry.
bool history_back(bool skip);
// One entry forward; false at the last entry.
bool history_forward();
// The current entry's link; false without one or when its text does not read.
bool history_get_page_link(PAGE_LINK& link);
// Rewrites the link of a page entry (a page wrote its state anew).
bool history_refresh_page_link(const PAGE_LINK& link, int32_t entry);
void history_clear();
