// The write cache of the text logs: lines queued in memory and appended to their files in batches.
#include "database/txt_file_cache.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <utility>

#include "database/text_logs.h"
#include "mytools/day_phase_clock.h"
#include "mytools/error_reports.h"
#include "mytools/file_utilities.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "zirk/zirk_string.h"

TXT_FILE_CACHE* gs_txt_file_cache = nullptr;

namespace {

constexpr int32_t DEFAULT_CAPACITY = 3000;
constexpr int32_t MAX_CAPACITY = 10000;
constexpr int32_t FALLBACK_CAPACITY = 10;
// Buffers start at least this large, so that most lines never grow them.
constexpr size_t MIN_BUFFER_SIZE = 512;
// Room a line takes besides its text: the eight date digits, the tab, the
// line feed and the terminating zero.
constexpr size_t DATE_DIGITS = 8;

int32_t max_cache_size_setting = DEFAULT_CAPACITY;

// "what: name" logged without a box.
void log_file_error(const char* what, const ZIRK_STRING& name) {
    const std::string text = std::string("TXT_FILE_CACHE::flush_txt_file_cache - ") + what + name.c_str();
    silent_error_msg(text.c_str(), nullptr);
}

// The date as "%d%02d%02d" writes it: every line of the logs has one, so the digits of a usual date are put
// down without the formatter.
void write_date_digits(const CALENDAR_DATE& date, char* out, size_t size) {
    const int32_t year = date.year;
    const int32_t month = date.month;
    const int32_t day = date.day;
    if (year < 0 || year > 99999 || month < 0 || month > 99 || day < 0 || day > 99 || size < 10) {
        std::snprintf(out, size, "%d%02d%02d", year, month, day);
        return;
    }
    char digits[5];
    int32_t count = 0;
    int32_t rest = year;
    do {
        digits[count++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    while (count > 0) *out++ = digits[--count];
    *out++ = static_cast<char>('0' + month / 10);
    *out++ = static_cast<char>('0' + month % 10);
    *out++ = static_cast<char>('0' + day / 10);
    *out++ = static_cast<char>('0' + day % 10);
    *out = '\0';
}

}  // namespace

void set_max_txt_file_cache_size(int32_t size) { max_cache_size_setting = size; }

int32_t get_max_txt_file_cache_size() { return max_cache_size_setting; }

// --- One queued line -----------------------------------------------------------

TXT_FILE_CACHE_ITEM::~TXT_FILE_CACHE_ITEM() { std::free(buffer); }

void TXT_FILE_CACHE_ITEM::init(int32_t kind, int32_t id, const CALENDAR_DATE* date, const char* text) {
    if (text == nullptr) return;
    if (text[0] == '\0') {
        file_kind = TXT_FILE_ITEM_EMPTY;
        entity_id = 0;
        done = 1;
        written = 0;
        return;
    }

    // A year beyond four digits makes the date longer than its eight places.
    char date_text[32] = {};
    if (date != nullptr) write_date_digits(*date, date_text, sizeof date_text);
    const size_t date_length = std::strlen(date_text);
    const size_t text_length = std::strlen(text);
    const size_t limit = static_cast<size_t>(std::numeric_limits<int32_t>::max());
    const size_t needed =
        text_length < limit - 64 ? text_length + std::max(date_length, DATE_DIGITS) + 3 : limit;

    if (buffer == nullptr) {
        const size_t size = std::max(needed, MIN_BUFFER_SIZE);
        char* fresh = needed < limit ? static_cast<char*>(std::malloc(size)) : nullptr;
        if (fresh == nullptr) {
            error_msgbox("TXT_FILE_CACHE_ITEM::init - could not create buffer");
            return;
        }
        buffer = fresh;
        buffer_size = static_cast<int32_t>(size);
    } else if (static_cast<size_t>(buffer_size) < needed) {
        char* grown = needed < limit ? static_cast<char*>(std::realloc(buffer, needed)) : nullptr;
        if (grown == nullptr) {
            error_msgbox("TXT_FILE_CACHE_ITEM::init - could not reallocate buffer");
            return;
        }
        buffer = grown;
        buffer_size = static_cast<int32_t>(needed);
    }

    file_kind = kind;
    entity_id = id;
    written = 0;
    done = 0;
    char* out = buffer;
    std::memcpy(out, date_text, date_length);
    out += date_length;
    *out++ = '\t';
    std::memcpy(out, text, text_length);
    out += text_length;
    *out++ = '\n';
    *out = '\0';
}

// --- The cache -----------------------------------------------------------------

TXT_FILE_CACHE::TXT_FILE_CACHE() {
    int32_t capacity = get_max_txt_file_cache_size();
    if (capacity <= 0 || capacity > MAX_CAPACITY) capacity = DEFAULT_CAPACITY;
    items_ = new (std::nothrow) TXT_FILE_CACHE_ITEM[static_cast<size_t>(capacity)];
    if (items_ == nullptr) {
        capacity = FALLBACK_CAPACITY;
        items_ = new (std::nothrow) TXT_FILE_CACHE_ITEM[static_cast<size_t>(capacity)];
    }
    if (items_ == nullptr) {
        error_msgbox("TXT_FILE_CACHE::TXT_FILE_CACHE - could not create items array");
        capacity = 0;
    }
    capacity_ = capacity;
}

TXT_FILE_CACHE::~TXT_FILE_CACHE() {
    flush_txt_file_cache();
    int32_t pending = 0;
    double total = 0.0;
    double largest = 0.0;
    for (int32_t i = 0; i < capacity_; ++i) {
        if (!items_[i].done) ++pending;
        total += items_[i].buffer_size;
        largest = std::max(largest, static_cast<double>(items_[i].buffer_size));
    }
    char text[256];
    std::snprintf(
        text, sizeof text,
        "Deleting text file cache. Number of items: %d. Total buffer size: %.f. Max buffer size: %.f",
        pending, total, largest);
    add_to_log_file("TXT_FILE_CACHE", text, false);
    delete[] items_;
}

const TXT_FILE_CACHE_ITEM* TXT_FILE_CACHE::get_item(int32_t index) const {
    if (items_ == nullptr || index < 0 || index >= capacity_) return nullptr;
    return &items_[index];
}

bool TXT_FILE_CACHE::add_line_to_txt_file(const char* text, int32_t kind, int32_t id,
                                          const CALENDAR_DATE* date) {
    if (text == nullptr || text[0] == '\0') {
        error_msgbox("TXT_FILE_CACHE::add_line_to_txt_file - empty text");
        return false;
    }
    // A line of no known log would stop every later flush; a cache without
    // items has no place for any line.
    if (!is_txt_file_type(kind)) {
        silent_error_msg("TXT_FILE_CACHE::add_line_to_txt_file - unknown txt file type", text);
        return false;
    }
    if (next_index_ >= capacity_) flush_txt_file_cache();
    const int32_t index = std::max(next_index_, 0);
    if (items_ == nullptr || index >= capacity_) {
        silent_error_msg("TXT_FILE_CACHE::add_line_to_txt_file - no free item for the line", text);
        return false;
    }
    next_index_ = index;
    TXT_FILE_CACHE_ITEM& item = items_[next_index_++];
    item.init(kind, id, date, text);
    return !item.done;
}

void TXT_FILE_CACHE::flush_txt_file_cache() {
    const DAY_PHASE_SCOPE phase(DAY_PHASE_TEXT_LOGS);
    if (next_index_ < 0) return;
    // Every file is the program's own, named as it gives the name: a new one reads no folder's listing.
    while (flush_pass()) {
    }
    const int32_t used = std::min(next_index_, capacity_);
    for (int32_t i = 0; i < used; ++i) {
        TXT_FILE_CACHE_ITEM& item = items_[i];
        if (item.buffer != nullptr) item.buffer[0] = '\0';
        item.written = 0;
        item.done = 1;
    }
    next_index_ = -1;
}

bool TXT_FILE_CACHE::flush_pass() {
    const int32_t used = items_ != nullptr ? std::min(next_index_, capacity_) : 0;
    order_.clear();
    for (int32_t i = 0; i < used; ++i)
        if (!items_[i].written && !items_[i].done) order_.push_back(i);
    if (order_.empty()) return false;
    // Each file's lines together in queue order, the files in the order of their first line.
    const auto file_of = [this](int32_t i) { return std::make_pair(items_[i].file_kind, items_[i].entity_id); };
    std::stable_sort(order_.begin(), order_.end(), [&](int32_t a, int32_t b) { return file_of(a) < file_of(b); });
    files_.clear();
    for (size_t k = 0; k < order_.size(); ++k)
        if (k == 0 || file_of(order_[k]) != file_of(order_[k - 1])) files_.push_back(k);
    std::sort(files_.begin(), files_.end(), [this](size_t a, size_t b) { return order_[a] < order_[b]; });
    for (const size_t from : files_) {
        size_t to = from + 1;
        while (to < order_.size() && file_of(order_[to]) == file_of(order_[from])) ++to;
        append_to_file(from, to);
    }
    return true;
}

void TXT_FILE_CACHE::append_to_file(size_t from, size_t to) {
    const int32_t kind = items_[order_[from]].file_kind;
    const int32_t id = items_[order_[from]].entity_id;
    ZIRK_STRING name;
    if (!make_txt_file_name(kind, id, 0, name)) {
        // Dropped rather than left to stop this and every later flush.
        for (size_t k = from; k < to; ++k) {
            silent_error_msg("TXT_FILE_CACHE::flush_txt_file_cache - unknown txt file type",
                             items_[order_[k]].get_line());
            items_[order_[k]].done = 1;
        }
        return;
    }
    const FOLDER* folder = get_txt_file_folder(kind);
    FILE* file = folder != nullptr ? open_file_to_append_savely(*folder, name.c_str(), true) : nullptr;
    if (file == nullptr) {
        log_file_error("could not open target file for writing: ", name);
        for (size_t k = from; k < to; ++k) {
            log_file_error("target file has not been opened for writing: ", name);
            items_[order_[k]].done = 1;
        }
        return;
    }
    bytes_.clear();
    for (size_t k = from; k < to; ++k) bytes_.append(items_[order_[k]].get_line());
    const size_t written = std::fwrite(bytes_.data(), 1, bytes_.size(), file);
    // A line not wholly written is lost, as is each line after it.
    size_t end = 0;
    for (size_t k = from; k < to; ++k) {
        TXT_FILE_CACHE_ITEM& item = items_[order_[k]];
        end += std::strlen(item.get_line());
        if (end > written) log_file_error("could not write line to target file: ", name);
        item.written = 1;
    }
    // The file's last bytes go to disk on closing: lines can be lost there too.
    if (std::fclose(file) != 0) log_file_error("could not write line to target file: ", name);
}

void TXT_FILE_CACHE::discard_player_history_lines(int32_t player_id) {
    const int32_t used = items_ != nullptr ? std::min(next_index_, capacity_) : 0;
    for (int32_t i = 0; i < used; ++i) {
        TXT_FILE_CACHE_ITEM& item = items_[i];
        if (item.file_kind != TXT_PLAYER_HISTORY || (player_id >= 0 && item.entity_id != player_id)) continue;
        if (item.buffer != nullptr) item.buffer[0] = '\0';
        item.written = 0;
        item.done = 1;
    }
}
