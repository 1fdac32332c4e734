// The page link lists.
#include "framework/page_links.h"

#include <algorithm>
#include <cstring>

#include "database/database.h"
#include "framework/global_commands.h"
#include "framework/page_factory.h"
#include "framework/placeholder_page.h"
#include "mytools/ui_services.h"
#include "zirk/data_file.h"
#include "zirk/folder.h"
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

bool PAGE_LINK::create_page() const { return create_page_from_link(*this); }

PAGE_LINK_LISTS& page_links() {
    static PAGE_LINK_LISTS lists;
    return lists;
}

bool add_recent_page_link(const PAGE_LINK& link) {
    if (link.page_id == NEW_GAME_PAGE_ID) return false;
    std::vector<PAGE_LINK>& recent = page_links().recent;
    for (size_t i = 0; i < recent.size(); ++i) {
        if (!(recent[i] == link)) continue;
        // Listed already: it moves to the top with the title it has.
        std::rotate(recent.begin(), recent.begin() + static_cast<std::ptrdiff_t>(i),
                    recent.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        return true;
    }
    if (static_cast<int32_t>(recent.size()) >= RECENT_PAGE_LINK_LIMIT) recent.pop_back();
    recent.insert(recent.begin(), link);
    return true;
}

bool get_recent_page_link(int32_t index, PAGE_LINK& link) {
    const std::vector<PAGE_LINK>& recent = page_links().recent;
    if (index < 0 || index >= static_cast<int32_t>(recent.size())) return false;
    link = recent[static_cast<size_t>(index)];
    return true;
}

void clear_recent_page_links() { page_links().recent.clear(); }

bool add_bookmark_page_link(const PAGE_LINK& link) {
    for (PAGE_LINK& bookmark : page_links().bookmarks) {
        if (bookmark == link) {
            bookmark = link;
            return true;
        }
    }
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
    if (lists.starting.page_id == 0 && link.page_id != NEW_GAME_PAGE_ID) lists.starting = link;
    if (lists.first_of_run.page_id == 0) lists.first_of_run = link;
}

bool get_current_page_link(PAGE_LINK& link) {
    if (page_links().current.page_id == 0) return false;
    link = page_links().current;
    return true;
}

void clear_current_page_link() { page_links().current.page_id = 0; }

namespace {

bool write_link(DATA_DEVICE& device, const PAGE_LINK& link) {
    const std::string bytes = page_link_stored_bytes(link);
    return device.write(bytes.data(), static_cast<int32_t>(bytes.size())) == static_cast<int32_t>(bytes.size());
}

// Reads count bytes in pieces, so a damaged length ends at the file's end
// instead of allocating what it claims.
bool read_bytes(DATA_DEVICE& device, int32_t count, std::string& out) {
    out.clear();
    char piece[4096];
    while (count > 0) {
        const int32_t want = count < static_cast<int32_t>(sizeof piece) ? count : static_cast<int32_t>(sizeof piece);
        if (device.read(piece, want) != want) return false;
        out.append(piece, static_cast<size_t>(want));
        count -= want;
    }
    return true;
}

bool read_link(DATA_DEVICE& device, PAGE_LINK& link) {
    uint8_t order = 0;
    int32_t length = 0, title_length = 0;
    if (!device.read_byte(order) || !device.read_int(length) || length < 0) return false;
    if (!read_bytes(device, length, link.bytes) || !device.read_int(link.page_id)) return false;
    if (!device.read_int(title_length) || title_length < 0) return false;
    std::string title;
    if (!read_bytes(device, title_length, title)) return false;
    // Titles keep their first 255 characters.
    link.title = title.substr(0, 255);
    return true;
}

// The "page_links" folder of the loaded world; false without a world (or a folder, unless created).
bool page_links_folder(FOLDER& folder, bool create) {
    if (!world_is_loaded()) return false;
    const FOLDER* league = gs_game_database->get_league_folder();
    if (league == nullptr) return false;
    folder = *league;
    return folder.enter_folder("page_links", create);
}

// A data file closed when it goes out of scope; close() tells whether every write reached the disk.
struct OPEN_FILE {
    DATA_FILE* file = nullptr;
    bool close() { return file == nullptr || close_data_file(&file); }
    ~OPEN_FILE() { close(); }
};

bool fail(const char* message) {
    error_msgbox(message);
    return false;
}

}  // namespace

bool save_recent_page_links() {
    FOLDER folder;
    if (!page_links_folder(folder, true)) return false;
    OPEN_FILE data{folder.open_data_file("recent_page_links", DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE)};
    if (data.file == nullptr) return false;
    const std::vector<PAGE_LINK>& recent = page_links().recent;
    if (!data.file->write_short(static_cast<int16_t>(recent.size())))
        return fail("APP_FRAMEWORK::save_recent_page_links - unable to write number of recent page to file");
    for (const PAGE_LINK& link : recent)
        if (!write_link(*data.file, link))
            return fail("APP_FRAMEWORK::save_recent_page_links - unable to write page link to file");
    return data.close();
}

bool save_bookmark_page_links() {
    if (!world_is_loaded()) return false;
    FOLDER folder;
    if (!page_links_folder(folder, true))
        return fail("APP_FRAMEWORK::save_bookmark_page_links - unable to move down into page links directory");
    OPEN_FILE data{folder.open_data_file("bookmark_page_links", DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE)};
    if (data.file == nullptr) return fail("APP_FRAMEWORK::save_bookmark_page_links - unable to open data file");
    const PAGE_LINK_LISTS& lists = page_links();
    if (!data.file->write_short(static_cast<int16_t>(lists.bookmarks.size())))
        return fail("APP_FRAMEWORK::save_bookmark_page_links - unable to write number of bookmark page to file");
    for (const PAGE_LINK& link : lists.bookmarks)
        if (!write_link(*data.file, link))
            return fail("APP_FRAMEWORK::save_bookmark_page_links - unable to write page link to file");
    if (!write_link(*data.file, lists.starting))
        return fail("APP_FRAMEWORK::save_bookmark_page_links - unable to write starting page link to file");
    if (!write_link(*data.file, lists.first_of_run))
        return fail("APP_FRAMEWORK::save_bookmark_page_links - unable to write default page link to file");
    return data.close();
}

bool load_recent_page_links() {
    FOLDER folder;
    if (!page_links_folder(folder, false) || !folder.file_exists("recent_page_links")) return false;
    OPEN_FILE data{folder.open_data_file("recent_page_links", DATA_FILE_READ, DATA_FILE_ORDER_BYTE)};
    if (data.file == nullptr) return false;
    std::vector<PAGE_LINK>& recent = page_links().recent;
    recent.clear();
    int16_t count = 0;
    if (!data.file->read_short(count))
        return fail("APP_FRAMEWORK::load_recent_page_links - unable to read number of recent page links from file");
    if (count < 0) return fail("APP_FRAMEWORK::load_recent_page_links - invalid number of recent page links");
    for (int16_t i = 0; i < count; ++i) {
        PAGE_LINK link;
        if (!read_link(*data.file, link))
            return fail("APP_FRAMEWORK::load_recent_page_links - unable to read page link from file");
        recent.push_back(link);
    }
    return true;
}

bool load_bookmark_page_links() {
    FOLDER folder;
    if (!page_links_folder(folder, false) || !folder.file_exists("bookmark_page_links")) return false;
    OPEN_FILE data{folder.open_data_file("bookmark_page_links", DATA_FILE_READ, DATA_FILE_ORDER_BYTE)};
    if (data.file == nullptr) return false;
    PAGE_LINK_LISTS& lists = page_links();
    lists.bookmarks.clear();
    int16_t count = 0;
    if (!data.file->read_short(count))
        return fail("APP_FRAMEWORK::load_bookmark_page_links - unable to read number of bookmark page links from file");
    if (count < 0) return fail("APP_FRAMEWORK::load_bookmark_page_links - invalid number of bookmark page links");
    for (int16_t i = 0; i < count; ++i) {
        PAGE_LINK link;
        if (!read_link(*data.file, link))
            return fail("APP_FRAMEWORK::load_bookmark_page_links - unable to read page link from file");
        lists.bookmarks.push_back(link);
    }
    PAGE_LINK starting, first;
    if (!read_link(*data.file, starting))
        return fail("APP_FRAMEWORK::load_bookmark_page_links - unable to read starting page link from file");
    lists.starting = starting;
    if (!read_link(*data.file, first))
        return fail("APP_FRAMEWORK::load_bookmark_page_links - unable to read default page link from file");
    lists.first_of_run = first;
    return true;
}

void save_page_links() {
    ++page_links().saves;
    save_recent_page_links();
    save_bookmark_page_links();
}

namespace {

void append_int(std::string& bytes, int32_t value) {
    const uint32_t v = static_cast<uint32_t>(value);
    for (int32_t i = 0; i < 4; ++i) bytes += static_cast<char>((v >> (8 * i)) & 0xFFu);
}

}  // namespace

std::string page_link_stored_bytes(const PAGE_LINK& link) {
    std::string bytes(1, '\0');
    append_int(bytes, static_cast<int32_t>(link.bytes.size()));
    bytes += link.bytes;
    append_int(bytes, link.page_id);
    append_int(bytes, static_cast<int32_t>(link.title.size()));
    bytes += link.title;
    return bytes;
}

std::string page_link_to_text(const PAGE_LINK& link) {
    const std::string bytes = page_link_stored_bytes(link);
    MESSAGE message;
    if (message.write(bytes.data(), static_cast<int32_t>(bytes.size())) != static_cast<int32_t>(bytes.size()))
        return "";
    std::string text(static_cast<size_t>(message.get_text_length()) + 1, '\0');
    if (!message.to_text(text.data(), static_cast<int32_t>(text.size()))) return "";
    text.resize(static_cast<size_t>(message.get_text_length()));
    return text;
}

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
