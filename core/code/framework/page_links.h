// Page links: what a page writes about itself to be built again (its page id, its title and its own
// fields as bytes), and the application's lists of them - recent pages, bookmarks, the current, the
// starting and the default page - kept per world in the "page_links" folder of the loaded world.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "zirk/data_device.h"

// A link is the byte device through which its page writes its own fields (ints, texts, FOLDER and
// ZIRK_STRING records, DATA_IO records) and reads them back, one position for both like a MESSAGE; and
// a stored record itself (byte-order flag, data length and data, page id, title length and title).
// Two links denote the same page when page id and data agree; the title is not compared.
struct PAGE_LINK : public DATA_DEVICE, public DATA_DEVICE_CLIENT {
    int32_t page_id = 0;
    std::string title;
    std::string bytes;

    PAGE_LINK() = default;
    PAGE_LINK(int32_t id, std::string text, std::string data = {})
        : page_id(id), title(std::move(text)), bytes(std::move(data)) {}
    PAGE_LINK(const PAGE_LINK&) = default;
    PAGE_LINK& operator=(const PAGE_LINK&) = default;
    ~PAGE_LINK() override = default;

    // Null clears the title.
    void set_title_string(const char* text) { title = text != nullptr ? text : ""; }

    // --- The device over the link's bytes ----------------------------------------------------------
    int32_t tell() override { return position_; }
    // Clamped to the data; false for a position before the start.
    bool seek(int32_t position, bool from_end) override;
    int32_t read(void* buffer, int32_t count) override;
    // Writes at the position, growing the data.
    int32_t write(const void* buffer, int32_t count) override;
    int64_t bytes_remaining() override;
    using DATA_DEVICE::read_int;
    using DATA_DEVICE::write_int;
    // Reads the next int32 at the cursor without moving the link's own position; false when the bytes
    // end first.
    bool read_int(size_t& cursor, int32_t& value) const;
    // Moves the read position to the first byte (the factory does before each build).
    void rewind() const { position_ = 0; }
    // A device reading the link's bytes from the first, for makers handed a const link.
    class READER : public DATA_DEVICE {
    public:
        explicit READER(const PAGE_LINK& link) : bytes_(link.bytes) { set_swap_bytes(link.swap_bytes()); }
        int32_t tell() override { return position_; }
        bool seek(int32_t position, bool from_end) override;
        int32_t read(void* buffer, int32_t count) override;
        int32_t write(const void*, int32_t) override { return 0; }
        int64_t bytes_remaining() override { return static_cast<int64_t>(bytes_.size()) - position_; }

    private:
        const std::string& bytes_;
        int32_t position_ = 0;
    };
    READER reader() const { return READER(*this); }

    // --- The stored form ---------------------------------------------------------------------------
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    bool operator==(const PAGE_LINK& other) const {
        return page_id == other.page_id && bytes == other.bytes;
    }
    // Builds the page the link describes; false for a page id without a case.
    bool create_page() const;

private:
    mutable int32_t position_ = 0;
};

// The stored form of a link (byte-order flag 0, data length and data, page
// id, title length and title) and its text form (the hex form of those bytes).
std::string page_link_stored_bytes(const PAGE_LINK& link);
std::string page_link_to_text(const PAGE_LINK& link);

// Rebuilds a link from its text form (the hex form of its stored bytes:
// byte-order flag, data length and data, page id, title length and title);
// false for a text that does not read (reported).
bool page_link_from_text(const char* text, PAGE_LINK& link);
// The same without reports (the history's own entries).
bool page_link_from_text_quietly(const char* text, PAGE_LINK& link);

// The fields of the search page's link after its header: the user id (int32) and the searched text (int32
// length and its characters), read or written by the one function; false when the bytes end first or the
// length runs past them.
class DATA_IO;
class ZIRK_STRING;
bool transfer_global_find_link(DATA_IO& io, int32_t& user_id, ZIRK_STRING& text);
// The link of the search page (id 32) for the text, user id 0.
PAGE_LINK global_find_page_link(const char* text);

constexpr int32_t RECENT_PAGE_LINK_LIMIT = 15;
// The new-game page: never recent, never the starting page.
constexpr int32_t NEW_GAME_PAGE_ID = 22;

struct PAGE_LINK_LISTS {
    std::vector<PAGE_LINK> recent;     // newest first, at most 15
    std::vector<PAGE_LINK> bookmarks;  // in the user's order, no page twice
    PAGE_LINK current;
    PAGE_LINK starting;
    PAGE_LINK first_of_run;  // the default page: the first page titled in this run
    int32_t saves = 0;  // how often the lists were saved
};
PAGE_LINK_LISTS& page_links();

// Puts the link first (a page already listed moves up, keeping its title); false for the new-game page.
bool add_recent_page_link(const PAGE_LINK& link);
// Index 0 is the newest recent link.
bool get_recent_page_link(int32_t index, PAGE_LINK& link);
void clear_recent_page_links();
// Appends the link; a page already bookmarked is overwritten in place.
bool add_bookmark_page_link(const PAGE_LINK& link);
bool get_bookmark_page_link(int32_t index, PAGE_LINK& link);
void clear_bookmark_page_links();
void set_current_page_link(const PAGE_LINK& link);
bool get_current_page_link(PAGE_LINK& link);
void clear_current_page_link();
// The files "recent_page_links" (count, links newest first) and "bookmark_page_links" (count, bookmarks,
// starting link, default link) in the "page_links" folder of the loaded world; each does nothing without
// a loaded world. A missing folder or file loads as nothing.
bool save_recent_page_links();
bool save_bookmark_page_links();
bool load_recent_page_links();
bool load_bookmark_page_links();
// Keeps the recent and bookmark lists for the next run.
void save_page_links();
