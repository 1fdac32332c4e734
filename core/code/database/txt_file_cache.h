// The write cache of the text logs: lines queued in memory and appended to their files in batches.
//
// The simulation writes many short lines to the league, team and player logs
// (text_logs.h). They are queued in the one global cache and appended when
// the cache is full, when the league is saved, at shutdown, and whenever code
// is about to read one of these files. All lines queued for one file are
// written in one opening, in the order they were queued.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zirk/calendar_date.h"

// Kinds an item has besides the log kinds of TXT_FILE_TYPE.
constexpr int32_t TXT_FILE_ITEM_EMPTY = 15;   // received an empty text
constexpr int32_t TXT_FILE_ITEM_UNUSED = 16;  // never used

// One queued line. The buffer is kept between uses and only grows.
struct TXT_FILE_CACHE_ITEM {
    TXT_FILE_CACHE_ITEM() = default;
    ~TXT_FILE_CACHE_ITEM();
    TXT_FILE_CACHE_ITEM(const TXT_FILE_CACHE_ITEM&) = delete;
    TXT_FILE_CACHE_ITEM& operator=(const TXT_FILE_CACHE_ITEM&) = delete;

    // Builds the line: the date as YYYYMMDD when one is given, a tab, the
    // text and a line feed. A null text changes nothing; an empty one makes
    // the item an empty one (nothing to write). The buffer holds at least 512
    // bytes and grows to exactly what a longer line needs; when it cannot, an
    // error box is shown and the item stays as it was.
    void init(int32_t kind, int32_t id, const CALENDAR_DATE* date, const char* text);
    // The line held ("" without a buffer).
    const char* get_line() const { return buffer != nullptr ? buffer : ""; }

    int32_t file_kind = TXT_FILE_ITEM_UNUSED;
    int32_t entity_id = 0;
    char* buffer = nullptr;
    int32_t buffer_size = 0;  // bytes allocated
    uint8_t written = 0;      // appended to its file
    uint8_t done = 1;         // nothing to write (new, empty, discarded or flushed)
};

class TXT_FILE_CACHE {
public:
    // As many items as the max_txt_file_cache_size setting asks for (3000
    // for a setting of 0 or less or above 10000); 10 when that many cannot be
    // had; none, after an error box, when even those cannot.
    TXT_FILE_CACHE();
    // Flushes, logs the cache's statistics (trace mode) and frees the items.
    ~TXT_FILE_CACHE();
    TXT_FILE_CACHE(const TXT_FILE_CACHE&) = delete;
    TXT_FILE_CACHE& operator=(const TXT_FILE_CACHE&) = delete;

    // Queues one line for the log of that kind and entity, flushing first
    // when the cache is full; the date may be null. A null or empty text
    // shows an error box; an unknown kind, or a cache without items, drops
    // the line with a log entry. True when the line was queued.
    bool add_line_to_txt_file(const char* text, int32_t kind, int32_t id, const CALENDAR_DATE* date);
    // Appends every queued line to its file and empties the cache. A file
    // that cannot be opened or written loses its lines (each is logged); the
    // other files are still written.
    void flush_txt_file_cache();
    // Drops the queued history lines of the player (a negative id: of all players).
    void discard_player_history_lines(int32_t player_id);

    int32_t get_capacity() const { return capacity_; }
    // Index of the next free item; -1 when nothing is queued.
    int32_t get_next_index() const { return next_index_; }
    // The item at the index, or null outside the cache.
    const TXT_FILE_CACHE_ITEM* get_item(int32_t index) const;

private:
    // One pass over the queued items; true when it found a pending one.
    bool flush_pass();
    // Appends the pending items order_[from, to), all of one file, in one write.
    void append_to_file(size_t from, size_t to);

    int32_t capacity_ = 0;
    int32_t next_index_ = -1;
    TXT_FILE_CACHE_ITEM* items_ = nullptr;
    // A flush's pending items grouped by file, and the bytes of one file's lines; kept between flushes.
    std::vector<int32_t> order_;
    std::vector<size_t> files_;
    std::string bytes_;
};

// The one cache, from the loading of the basic game data to shutdown; null
// outside that time.
extern TXT_FILE_CACHE* gs_txt_file_cache;

// The app.cfg setting max_txt_file_cache_size, read at start-up before the
// cache is made (3000 until then); the cache checks its range.
void set_max_txt_file_cache_size(int32_t size);
int32_t get_max_txt_file_cache_size();
