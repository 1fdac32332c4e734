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
#include "zirk/data_io.h"
#include "zirk/zirk_string.h"
#include "zirk/folder.h"
#include "zirk/message.h"

// Implements page links as byte devices and keeps the application's lists of them. A page writes
// its fields into a link through the device methods, which share one position for reading and
// writing. The whole link can then be stored as a record of flag, data, page id and title, and
// that one record serves both the list files and the text form. The recent and bookmark lists, the
// current, starting and default links live in one shared object, which the save and load functions
// write to and refill from the loaded world's folder.
bool PAGE_LINK::seek(int32_t position, bool from_end) {
    const int32_t size = static_cast<int32_t>(bytes.size());
    int32_t target = from_end ? size + position : position;
    if (target < 0) return false;
    position_ = target > size ? size : target;
    return true;
}

// Hands out what is left when fewer bytes remain than asked for, so callers must compare the
// result with count. With 10 bytes and the position at 8, a read of 4 gives 2 and leaves the
// position at 10.
int32_t PAGE_LINK::read(void* buffer, int32_t count) {
    const int32_t size = static_cast<int32_t>(bytes.size());
    if (count <= 0 || position_ >= size) return 0;
    const int32_t taken = count < size - position_ ? count : size - position_;
    std::memcpy(buffer, bytes.data() + position_, static_cast<size_t>(taken));
    position_ += taken;
    return taken;
}

// Overwrites from the position on and grows the data only when the end is passed. It never
// shortens the data, so a shorter record written over a longer one leaves the old tail behind.
int32_t PAGE_LINK::write(const void* buffer, int32_t count) {
    if (count < 0 || (count > 0 && buffer == nullptr)) return 0;
    const size_t end = static_cast<size_t>(position_) + static_cast<size_t>(count);
    if (end > bytes.size()) bytes.resize(end);
    // A count of 0 may come with a null buffer, which must not reach memcpy.
    if (count > 0) std::memcpy(bytes.data() + position_, buffer, static_cast<size_t>(count));
    position_ += count;
    return count;
}

int64_t PAGE_LINK::bytes_remaining() { return static_cast<int64_t>(bytes.size()) - position_; }

bool PAGE_LINK::read_int(size_t& cursor, int32_t& value) const {
    if (cursor + 4 > bytes.size()) return false;
    uint32_t v = 0;
    // The lowest byte comes first whatever the link's byte-order flag says: 2C 01 00 00 gives 300.
    // The cast to uint8_t keeps a byte of 80 hex or more from spreading its sign into the higher
    // bits.
    for (int32_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[cursor + i])) << (8 * i);
    cursor += 4;
    value = static_cast<int32_t>(v);
    return true;
}

// Clamps like the link's own seek but moves only the reader's position. The reader refers to the
// link's bytes without owning them, so the link must outlive it.
bool PAGE_LINK::READER::seek(int32_t position, bool from_end) {
    const int32_t size = static_cast<int32_t>(bytes_.size());
    int32_t target = from_end ? size + position : position;
    if (target < 0) return false;
    position_ = target > size ? size : target;
    return true;
}

int32_t PAGE_LINK::READER::read(void* buffer, int32_t count) {
    const int32_t size = static_cast<int32_t>(bytes_.size());
    if (count <= 0 || position_ >= size) return 0;
    const int32_t taken = count < size - position_ ? count : size - position_;
    std::memcpy(buffer, bytes_.data() + position_, static_cast<size_t>(taken));
    position_ += taken;
    return taken;
}

namespace {

// Reads count bytes in pieces, so a damaged length ends at the data's end instead of allocating what it
// claims.
bool read_piecewise(DATA_DEVICE& device, int32_t count, std::string& out) {
    // A count of 5000 is read as 4096 and then 904 bytes. On failure the output keeps the pieces
    // read so far.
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

// Answers false so that a caller can report and fail in one return statement.
bool report(const char* message) {
    error_msgbox(message);
    return false;
}

}  // namespace

// Replaces the link in stages: when the page id or the title cannot be read, the data, position
// and byte order are already the new ones. The device must be another object than this link, whose
// own bytes are exchanged midway.
bool PAGE_LINK::get_from_data_device(DATA_DEVICE& device) {
    uint8_t order = 0;
    int32_t length = 0;
    std::string data;
    // The negative length is refused here because read_piecewise would take it for nothing to read
    // and succeed.
    if (!device.read_byte(order) || !device.read_int(length) || length < 0 || !read_piecewise(device, length, data))
        return report("PAGE_LINK::get_from_data_device - unable to get from data device");
    bytes = std::move(data);
    position_ = 0;
    set_swap_bytes(order != 0);
    if (!device.read_int(page_id)) return report("PAGE_LINK::get_from_data_device - unable to read page id from data device");
    int32_t title_length = 0;
    std::string text;
    // The title is read to its full stored length even if it will be cut, since in the list files
    // the next link starts right behind it.
    if (!device.read_int(title_length) || title_length < 0 || !read_piecewise(device, title_length, text))
        return report("PAGE_LINK::get_from_data_device - unable to read title string from data device");
    // A title keeps its first 255 characters; the rest was read past.
    if (text.size() > 255) text.resize(255);
    title = std::move(text);
    return true;
}

// Writes the fields in the order in which get_from_data_device and page_link_from_text_quietly
// read them, so the three must change together. It takes the data straight from the bytes and
// leaves the link's position alone. The device must not be this link itself, as writing would
// change the bytes being stored.
bool PAGE_LINK::put_to_data_device(DATA_DEVICE& device) {
    if (!device.write_byte(swap_bytes() ? 1 : 0) || !device.write_int(static_cast<int32_t>(bytes.size())) ||
        device.write(bytes.data(), static_cast<int32_t>(bytes.size())) != static_cast<int32_t>(bytes.size()))
        return report("PAGE_LINK::put_to_data_device - unable to put to data device");
    if (!device.write_int(page_id)) return report("PAGE_LINK::put_to_data_device - unable to write page id to data device");
    if (!device.write_int(static_cast<int32_t>(title.size())) ||
        device.write(title.data(), static_cast<int32_t>(title.size())) != static_cast<int32_t>(title.size()))
        return report("PAGE_LINK::put_to_data_device - unable to write title string to data device");
    return true;
}

bool PAGE_LINK::create_page() const { return create_page_from_link(*this); }

// Built on first use and shared by all the list functions below.
PAGE_LINK_LISTS& page_links() {
    static PAGE_LINK_LISTS lists;
    return lists;
}

// Pages are compared by id and data, not by title. If A, B, C are listed and C is added again, the
// order becomes C, A, B.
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
    // Room is made before the insertion, so a 16th page pushes out the oldest and the list stays
    // at 15.
    if (static_cast<int32_t>(recent.size()) >= RECENT_PAGE_LINK_LIMIT) recent.pop_back();
    recent.insert(recent.begin(), link);
    return true;
}

// A bad index is an ordinary false here, without the message box that the bookmark counterpart
// shows, and the caller's link stays as it was.
bool get_recent_page_link(int32_t index, PAGE_LINK& link) {
    const std::vector<PAGE_LINK>& recent = page_links().recent;
    if (index < 0 || index >= static_cast<int32_t>(recent.size())) return false;
    link = recent[static_cast<size_t>(index)];
    return true;
}

void clear_recent_page_links() { page_links().recent.clear(); }

// Unlike a recent link, a bookmark found again takes the new title while keeping its place in the
// order.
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
    if (index < 0 || index >= static_cast<int32_t>(bookmarks.size())) {
        error_msgbox("APP_FRAMEWORK::get_bookmark_page_link - invalid index");
        return false;
    }
    link = bookmarks[static_cast<size_t>(index)];
    return true;
}

void clear_bookmark_page_links() { page_links().bookmarks.clear(); }

// A page id of 0 marks a link as not set, so the starting and default links keep the first value
// they get. If page 22 and then page 32 are shown on empty lists, the default becomes 22, the
// starting page 32 and the current one 32.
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

// Clearing the id is enough because get_current_page_link tests nothing else; the old title and
// data remain in place.
void clear_current_page_link() { page_links().current.page_id = 0; }

namespace {

bool write_link(DATA_DEVICE& device, const PAGE_LINK& link) {
    // Storing is a non-const method of the link, so a const link is written through a copy.
    PAGE_LINK copy(link);
    return copy.put_to_data_device(device);
}

bool read_link(DATA_DEVICE& device, PAGE_LINK& link) { return link.get_from_data_device(device); }

// The "page_links" folder of the loaded world; false without a world (or a folder, unless created).
bool page_links_folder(FOLDER& folder, bool create) {
    // Answers false without a message, which leaves each caller to decide whether that deserves a
    // report.
    if (!world_is_loaded()) return false;
    const FOLDER* league = gs_game_database->get_league_folder();
    if (league == nullptr) return false;
    folder = *league;
    return folder.enter_folder("page_links", create);
}

// A data file closed when it goes out of scope; close() tells whether every write reached the disk.
struct OPEN_FILE {
    DATA_FILE* file = nullptr;
    // A null file counts as closed, so the destructor also works after a failed open.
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
    // The count goes first because the loader uses it to know how many records follow.
    if (!data.file->write_short(static_cast<int16_t>(recent.size())))
        return fail("APP_FRAMEWORK::save_recent_page_links - unable to write number of recent page to file");
    for (const PAGE_LINK& link : recent)
        if (!write_link(*data.file, link))
            return fail("APP_FRAMEWORK::save_recent_page_links - unable to write page link to file");
    // The result of closing is part of the answer, since a write may fail only when the file is
    // closed. The early returns above leave closing to the destructor.
    return data.close();
}

bool save_bookmark_page_links() {
    // Tested separately because page_links_folder also answers false without a world, and saving
    // would then show an error box in a normal situation.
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
    // The starting and default links are written even when not set, with page id 0, because the
    // loader expects both after the bookmarks.
    if (!write_link(*data.file, lists.starting))
        return fail("APP_FRAMEWORK::save_bookmark_page_links - unable to write starting page link to file");
    if (!write_link(*data.file, lists.first_of_run))
        return fail("APP_FRAMEWORK::save_bookmark_page_links - unable to write default page link to file");
    return data.close();
}

bool load_recent_page_links() {
    FOLDER folder;
    // The folder must be entered before the file is looked for, and loading does not create it.
    if (!page_links_folder(folder, false) || !folder.file_exists("recent_page_links")) return false;
    OPEN_FILE data{folder.open_data_file("recent_page_links", DATA_FILE_READ, DATA_FILE_ORDER_BYTE)};
    if (data.file == nullptr) return false;
    std::vector<PAGE_LINK>& recent = page_links().recent;
    // The old list goes only once the file is open, so a missing file leaves it untouched. A
    // record that fails later leaves the links read before it in the list.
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
    // Each link is read into a local one first, because a failed read can leave its target half
    // replaced. The stored starting or default link takes effect only after its whole record was
    // read.
    PAGE_LINK starting, first;
    if (!read_link(*data.file, starting))
        return fail("APP_FRAMEWORK::load_bookmark_page_links - unable to read starting page link from file");
    lists.starting = starting;
    if (!read_link(*data.file, first))
        return fail("APP_FRAMEWORK::load_bookmark_page_links - unable to read default page link from file");
    lists.first_of_run = first;
    return true;
}

// Counts the attempt, not the success: both results are dropped, and the bookmarks are saved even
// if the recent links could not be.
void save_page_links() {
    ++page_links().saves;
    save_recent_page_links();
    save_bookmark_page_links();
}

std::string page_link_stored_bytes(const PAGE_LINK& link) {
    // This link serves only as a growing byte buffer: the record of the copy lands in its bytes.
    PAGE_LINK out;
    PAGE_LINK copy(link);
    copy.put_to_data_device(out);
    return out.bytes;
}

// Gives an empty text on failure, which both readers below refuse for being too short.
std::string page_link_to_text(const PAGE_LINK& link) {
    const std::string bytes = page_link_stored_bytes(link);
    MESSAGE message;
    if (message.write(bytes.data(), static_cast<int32_t>(bytes.size())) != static_cast<int32_t>(bytes.size()))
        return "";
    // The extra character is room for the terminating null and is cut off again below.
    std::string text(static_cast<size_t>(message.get_text_length()) + 1, '\0');
    if (!message.to_text(text.data(), static_cast<int32_t>(text.size()))) return "";
    text.resize(static_cast<size_t>(message.get_text_length()));
    return text;
}

namespace {

// The stored form of a link inside a message (its text form decoded).
bool link_from_message(const MESSAGE& message, PAGE_LINK& link) {
    // The bytes are set directly, so the position of the new link stays at 0 and reading starts
    // with the flag. An empty message leaves no bytes, and the read then fails with its report.
    PAGE_LINK stored;
    if (message.get_length() > 0)
        stored.bytes.assign(reinterpret_cast<const char*>(message.get_buffer()), static_cast<size_t>(message.get_length()));
    return link.get_from_data_device(stored);
}

}  // namespace

bool page_link_from_text(const char* text, PAGE_LINK& link) {
    MESSAGE message;
    // The null test must come before strlen. Texts of up to 8 characters are refused without being
    // decoded.
    if (text == nullptr || std::strlen(text) <= 8 || !message.from_text(text)) {
        error_msgbox("PAGE_DEFINITION::set_from_string - unable to get from string");
        return false;
    }
    // A record that does not read is reported twice, first by get_from_data_device and then here,
    // and the caller's link may be partly changed.
    if (!link_from_message(message, link)) {
        error_msgbox("PAGE_DEFINITION::set_from_string - unable to get from data device");
        return false;
    }
    return true;
}

// Repeats the parsing of get_from_data_device, because that one shows a message box on each
// failure. The caller's link is assigned only after the whole record was read, so a failure leaves
// it unchanged.
bool page_link_from_text_quietly(const char* text, PAGE_LINK& link) {
    MESSAGE message;
    if (text == nullptr || std::strlen(text) <= 8 || !message.from_text(text)) return false;
    PAGE_LINK stored;
    if (message.get_length() > 0)
        stored.bytes.assign(reinterpret_cast<const char*>(message.get_buffer()), static_cast<size_t>(message.get_length()));
    // Reads the record without its reports.
    uint8_t order = 0;
    int32_t length = 0, title_length = 0;
    std::string data, title;
    if (!stored.read_byte(order) || !stored.read_int(length) || length < 0 || !read_piecewise(stored, length, data))
        return false;
    int32_t id = 0;
    if (!stored.read_int(id) || !stored.read_int(title_length) || title_length < 0 ||
        !read_piecewise(stored, title_length, title))
        return false;
    if (title.size() > 255) title.resize(255);
    link.bytes = std::move(data);
    link.page_id = id;
    link.title = std::move(title);
    // The target may have been read before; without this its old position would apply to the new
    // data.
    link.rewind();
    link.set_swap_bytes(order != 0);
    return true;
}

// --- The search page's link --------------------------------------------------------------------

bool transfer_global_find_link(DATA_IO& io, int32_t& user_id, ZIRK_STRING& text) {
    // The direction lies in the DATA_IO, so one order of calls serves writing and reading and the
    // two cannot drift apart.
    io(user_id);
    io(text);
    return io.ok();
}

PAGE_LINK global_find_page_link(const char* text) {
    PAGE_LINK link(32, "");
    int32_t user_id = 0;
    ZIRK_STRING searched(text != nullptr ? text : "");
    // Writing moves the link's position, and the returned link keeps it behind the fields. Whoever
    // reads through the link itself must call rewind() first, while a reader() starts at the first
    // byte.
    DATA_IO io(link, DATA_IO::WRITING, 1);
    transfer_global_find_link(io, user_id, searched);
    return link;
}
