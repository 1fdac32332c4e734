// The navigation history.
#include "framework/page_history.h"

#include "framework/page_links.h"

// Keeps one shared list of visited pages with a current position, storing each page's link as text
// and reading it back on request. Adding an entry cuts off what lies ahead of the position, while
// moving back or forward changes only the position. A caller therefore moves first and then
// fetches the link of the entry that has become current.
PAGE_HISTORY& page_history() {
    static PAGE_HISTORY history;
    return history;
}

PAGE_HISTORY_BROWSER& page_history_browser() {
    static PAGE_HISTORY_BROWSER hooks;
    return hooks;
}

int32_t add_page_history_entry(const PAGE_LINK& link, const void* page, const PAGE_HISTORY_DOCUMENT* document) {
    PAGE_HISTORY& history = page_history();
    // With 5 entries and current at 2, entries 3 and 4 go. An empty history has current -1, so 0 <
    // 0 skips the cut.
    if (history.current + 1 < static_cast<int32_t>(history.entries.size()))
        history.entries.resize(static_cast<size_t>(history.current + 1));
    PAGE_HISTORY_ENTRY entry;
    entry.page_id = link.page_id;
    entry.title = link.title;
    entry.link_text = page_link_to_text(link);
    entry.page = page;
    if (document != nullptr) {
        entry.has_browser = 1;
        entry.html_folder = document->folder;
        entry.html_name = document->name;
        entry.browser_id = document->browser_id;
        entry.scroll_position = document->scroll_position;
    }
    const auto full_path = [](const PAGE_HISTORY_ENTRY& e) {
        return e.has_browser != 0 ? e.html_folder + "/" + e.html_name : std::string();
    };
    // The page pointer, browser id and scroll position take no part in the comparison.
    const bool repeated = !history.entries.empty() && history.entries.back().page_id == entry.page_id &&
                          history.entries.back().title == entry.title &&
                          history.entries.back().link_text == entry.link_text &&
                          history.entries.back().has_browser == entry.has_browser &&
                          full_path(history.entries.back()) == full_path(entry);
    if (!repeated) {
        // Dropping the oldest entry moves the others down by one, so an index handed out earlier
        // no longer names the same entry.
        if (static_cast<int32_t>(history.entries.size()) >= PAGE_HISTORY_LIMIT)
            history.entries.erase(history.entries.begin());
        history.entries.push_back(entry);
    }
    history.current = static_cast<int32_t>(history.entries.size()) - 1;
    return history.current;
}

bool history_set_scroll_position(int32_t browser_id, int32_t position) {
    for (PAGE_HISTORY_ENTRY& entry : page_history().entries) {
        if (entry.has_browser == 0 || entry.browser_id != browser_id) continue;
        entry.scroll_position = position;
        return true;
    }
    return false;
}

bool history_back(bool skip) {
    PAGE_HISTORY& history = page_history();
    if (history.current < 1) return false;
    --history.current;
    // The first step back is unconditional. From index 3 with page ids 32, 4, 27, 10 the loop
    // passes 27 and 4 and stops at index 0, which is accepted whatever its id.
    while (skip && history.current > 0) {
        const int32_t id = history.entries[static_cast<size_t>(history.current)].page_id;
        if (id != 4 && id != 27 && id != 34) break;
        --history.current;
    }
    return true;
}

bool history_forward() {
    PAGE_HISTORY& history = page_history();
    if (history.current + 1 >= static_cast<int32_t>(history.entries.size())) return false;
    ++history.current;
    return true;
}

bool history_get_page_link(PAGE_LINK& link) {
    const PAGE_HISTORY& history = page_history();
    if (history.current < 0 || history.current >= static_cast<int32_t>(history.entries.size())) return false;
    const PAGE_HISTORY_ENTRY& entry = history.entries[static_cast<size_t>(history.current)];
    if (!page_link_from_text_quietly(entry.link_text.c_str(), link)) return false;
    // The entry's own id and title win over the text, whose title is cut to 255 characters on
    // reading and whose link may have been refreshed since.
    link.page_id = entry.page_id;
    link.title = entry.title;
    return true;
}

bool history_refresh_page_link(const PAGE_LINK& link, int32_t entry) {
    PAGE_HISTORY& history = page_history();
    if (entry < 0 || entry >= static_cast<int32_t>(history.entries.size())) return false;
    PAGE_HISTORY_ENTRY& target = history.entries[static_cast<size_t>(entry)];
    if (target.is_page_link == 0) return false;
    target.link_text = page_link_to_text(link);
    return true;
}

void history_clear() { page_history() = PAGE_HISTORY{}; }
