// The page link lists.
#include "framework/page_links.h"

#include <cstring>

#include "framework/placeholder_page.h"
#include "zirk/message.h"

void PAGE_LINK::write_int(int32_t value) {
    const uint32_t v = static_cast<uint32_t>(value);
    for (int32_t i = 0; i < 4; ++i) bytes += static_cast<char>((v >> (8 * i)) & 0xFFu);
}

bool PAGE_LINK::read_int(size_t& cursor, int32_t& value) const {
    if (cursor + 4 > bytes.size()) return false;
    uint32_t v = 0;
    for (int32_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[cursor + i])) << (8 * i);
    cursor += 4;
    value = static_cast<int32_t>(v);
    return true;
}

bool PAGE_LINK::create_page() const { return open_placeholder_page_from_link(*this); }

PAGE_LINK_LISTS& page_links() {
    static PAGE_LINK_LISTS lists;
    return lists;
}

void add_recent_page_link(const PAGE_LINK& link) { page_links().recent.push_back(link); }

bool get_recent_page_link(int32_t index, PAGE_LINK& link) {
    const std::vector<PAGE_LINK>& recent = page_links().recent;
    if (index < 0 || index >= static_cast<int32_t>(recent.size())) return false;
    link = recent[recent.size() - 1 - static_cast<size_t>(index)];
    return true;
}

void clear_recent_page_links() { page_links().recent.clear(); }

bool add_bookmark_page_link(const PAGE_LINK& link) {
    page_links().bookmarks.push_back(link);
    return true;
}

bool get_bookmark_page_link(int32_t index, PAGE_LINK& link) {
    const std::vector<PAGE_LINK>& bookmarks = page_links().bookmarks;
    if (index < 0 || index >= static_cast<int32_t>(bookmarks.size())) return false;
    link = bookmarks[static_cast<size_t>(index)];
    return true;
}

void clear_bookmark_page_links() { page_links().bookmarks.clear(); }

void set_current_page_link(const PAGE_LINK& link) {
    PAGE_LINK_LISTS& lists = page_links();
    lists.current = link;
    if (lists.starting.page_id == 0) lists.starting = link;
    if (lists.first_of_run.page_id == 0 && link.page_id != 22) lists.first_of_run = link;
}

bool get_current_page_link(PAGE_LINK& link) {
    if (page_links().current.page_id == 0) return false;
    link = page_links().current;
    return true;
}

void clear_current_page_link() { page_links().current.page_id = 0; }

void save_page_links() { ++page_links().saves; }

bool page_link_from_text(const char* text, PAGE_LINK& link) {
    if (text == nullptr) return false;
    MESSAGE message;
    if (!message.from_text(text)) return false;
    const uint8_t* bytes = message.get_buffer();
    const size_t length = static_cast<size_t>(message.get_length());
    size_t at = 0;
    const auto next_int = [&](int32_t& value) {
        if (at + 4 > length) return false;
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
        at += 4;
        value = static_cast<int32_t>(v);
        return true;
    };
    if (bytes == nullptr || length < 1) return false;
    at = 1;
    int32_t data_length = 0;
    if (!next_int(data_length) || data_length < 0 || at + static_cast<size_t>(data_length) > length) return false;
    link.bytes.assign(reinterpret_cast<const char*>(bytes + at), static_cast<size_t>(data_length));
    at += static_cast<size_t>(data_length);
    int32_t title_length = 0;
    if (!next_int(link.page_id) || !next_int(title_length) || title_length < 0 ||
        at + static_cast<size_t>(title_length) > length)
        return false;
    link.title.assign(reinterpret_cast<const char*>(bytes + at), static_cast<size_t>(title_length));
    return true;
}
