// Page links: what a page writes about itself to be built again (its page id, its title and its own
// fields as bytes), and the application's lists of them - recent pages, bookmarks, the current and the
// starting page. Kept in memory for now; the start-up's files come later.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PAGE_LINK {
    int32_t page_id = 0;
    std::string title;
    std::string bytes;

    void set_title_string(const char* text) { title = text != nullptr ? text : ""; }
    void write_int(int32_t value);
    // Reads the next int32 at the cursor; false when the bytes end first.
    bool read_int(size_t& cursor, int32_t& value) const;
    bool operator==(const PAGE_LINK& other) const {
        return page_id == other.page_id && bytes == other.bytes;
    }
    // Builds the page the link describes; false for a page id without a case.
    bool create_page() const;
};

// Rebuilds a link from its text form (the hex form of its stored bytes:
// byte-order flag, data length and data, page id, title length and title);
// false for a text that does not read.
bool page_link_from_text(const char* text, PAGE_LINK& link);

struct PAGE_LINK_LISTS {
    std::vector<PAGE_LINK> recent;     // oldest first
    std::vector<PAGE_LINK> bookmarks;  // in the user's order
    PAGE_LINK current;
    PAGE_LINK starting;
    PAGE_LINK first_of_run;
    int32_t saves = 0;  // how often the lists were saved
};
PAGE_LINK_LISTS& page_links();

void add_recent_page_link(const PAGE_LINK& link);
// Index 0 is the newest recent link.
bool get_recent_page_link(int32_t index, PAGE_LINK& link);
void clear_recent_page_links();
bool add_bookmark_page_link(const PAGE_LINK& link);
bool get_bookmark_page_link(int32_t index, PAGE_LINK& link);
void clear_bookmark_page_links();
void set_current_page_link(const PAGE_LINK& link);
bool get_current_page_link(PAGE_LINK& link);
void clear_current_page_link();
// Keeps the recent and bookmark lists for the next run.
void save_page_links();
