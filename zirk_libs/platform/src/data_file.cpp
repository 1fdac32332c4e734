// DATA_FILE: the buffered binary file device, its cache pool, opening and closing, and the gzip read path.
#include "zirk/data_file.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

#include "zirk/engine_messages.h"

namespace {

// Engine errors of data files.
constexpr int32_t ERROR_READ_FROM_WRITE_FILE = 14;
constexpr int32_t ERROR_WRITE_TO_READ_FILE = 15;
constexpr int32_t ERROR_NO_CACHE_MEMORY = 21;

// The process-wide cache pool: parallel entries of buffer, size and user (the
// file holding the buffer; null when the entry is free).
struct CACHE_POOL {
    std::vector<uint8_t*> buffers;
    std::vector<int32_t> sizes;
    std::vector<DATA_FILE*> users;
};

// The pool is created on first use, so a DATA_FILE constructed during static initialisation finds
// it ready.
CACHE_POOL& cache_pool() {
    static CACHE_POOL pool;
    return pool;
}

// Read by the constructor alone, so a change affects files created later and not those that
// already have a cache.
int32_t g_cache_size = DATA_FILE_DEFAULT_CACHE_SIZE;

int32_t clamp_cache_size(int32_t size) {
    return std::clamp(size, DATA_FILE_MIN_CACHE_SIZE, DATA_FILE_MAX_CACHE_SIZE);
}

uint8_t* allocate_cache(int32_t size) {
    uint8_t* buffer = new (std::nothrow) uint8_t[static_cast<size_t>(size)];
    if (!buffer) fatal_engine_error(ERROR_NO_CACHE_MEMORY);
    return buffer;
}

// Size of an open C file; -1 when it cannot be told or exceeds 32 bits.
int64_t c_file_size(FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return -1;
    long size = std::ftell(file);
    if (size < 0 || size > INT32_MAX) return -1;
    return size;
}

// Inflates one or more concatenated gzip members; false on a damaged or
// truncated stream or a result beyond DATA_FILE_INFLATED_LIMIT. The last
// member's length field (the size modulo 2^32) sizes the buffer when it is
// believable; otherwise it doubles, never past the limit.
bool inflate_gzip(const std::vector<uint8_t>& in, std::vector<uint8_t>& out) {
    out.clear();
    z_stream zs{};
    // 15 is the largest window and the added 16 makes zlib accept the gzip format and nothing
    // else.
    if (inflateInit2(&zs, 15 + 16) != Z_OK) return false;
    size_t in_pos = 0;
    size_t out_fill = 0;
    constexpr auto limit = static_cast<size_t>(DATA_FILE_INFLATED_LIMIT);
    // deflate never shrinks data by more than about 1032 to 1.
    size_t first = std::max<size_t>(in.size() * 4, 4096);
    // The smallest gzip member has a 10-byte header and an 8-byte trailer, whose last four bytes
    // hold the length, low byte first.
    if (in.size() >= 18) {
        const size_t stated = static_cast<size_t>(in[in.size() - 4]) | static_cast<size_t>(in[in.size() - 3]) << 8 |
                              static_cast<size_t>(in[in.size() - 2]) << 16 |
                              static_cast<size_t>(in[in.size() - 1]) << 24;
        // For 10000 input bytes the first guess is 40000, and a stated length from there up to
        // 11000000 is believed. A wrong length costs memory or extra rounds but does not change
        // the result.
        if (stated >= first && stated <= in.size() * 1100) first = stated + 1;
    }
    // The one byte above the limit tells a result of exactly the limit, which passes, from a
    // longer one, which fails.
    out.resize(std::min(first, limit + 1));
    bool ok = false;
    for (;;) {
        if (out_fill == out.size()) {
            if (out.size() > limit) break;  // more than a data file may inflate to
            out.resize(std::min<size_t>(out.size() * 2, limit + 1));
        }
        size_t in_left = in.size() - in_pos;
        // Pointers are set anew in each round, because a resize may have moved the output buffer.
        // Lengths are capped, since zlib counts in uInt and a size_t can exceed that.
        zs.next_in = const_cast<Bytef*>(in.data() + in_pos);
        zs.avail_in = static_cast<uInt>(std::min<size_t>(in_left, UINT_MAX));
        zs.next_out = out.data() + out_fill;
        zs.avail_out = static_cast<uInt>(std::min<size_t>(out.size() - out_fill, UINT_MAX));
        uInt avail_in_before = zs.avail_in;
        uInt avail_out_before = zs.avail_out;
        int result = inflate(&zs, Z_NO_FLUSH);
        // What inflate consumed and produced is the drop in the two avail counters.
        in_pos += avail_in_before - zs.avail_in;
        out_fill += avail_out_before - zs.avail_out;
        if (out_fill > limit) break;
        if (result == Z_STREAM_END) {
            // Another member may follow; anything else ends the data.
            if (in.size() - in_pos >= 2 && in[in_pos] == 0x1F && in[in_pos + 1] == 0x8B) {
                // The reset prepares the stream for the next member; out_fill stays, so its data
                // is appended to that of the one before.
                if (inflateReset(&zs) != Z_OK) break;
                continue;
            }
            ok = true;
            break;
        }
        if (result == Z_BUF_ERROR && zs.avail_out != 0) break;  // input ended early
        // A full output buffer gets past both tests and is enlarged at the top of the loop.
        // Damaged data ends here with ok still false.
        if (result != Z_OK && result != Z_BUF_ERROR) break;
    }
    // The loop is left by break in each case, so the zlib state is released on success and on
    // failure.
    inflateEnd(&zs);
    if (!ok) {
        out.clear();
        out.shrink_to_fit();
        return false;
    }
    out.resize(out_fill);
    out.shrink_to_fit();
    return true;
}

}  // namespace

// --- Construction and the pool ---------------------------------------------

DATA_FILE::DATA_FILE() {
    buffer_size_ = clamp_cache_size(g_cache_size);
    CACHE_POOL& pool = cache_pool();
    const size_t count = pool.buffers.size();
    // The first pass looks for a free buffer that is large enough; the second fills a pool entry
    // that has no buffer yet. If neither finds one, the file allocates a cache of its own and
    // pool_slot_ stays negative, which later tells release_cache to delete it.
    for (size_t i = 0; i < count && pool_slot_ < 0; ++i) {
        if (!pool.users[i] && pool.buffers[i] && pool.sizes[i] >= buffer_size_) {
            pool_slot_ = static_cast<int16_t>(i);
        }
    }
    for (size_t i = 0; i < count && pool_slot_ < 0; ++i) {
        if (!pool.buffers[i]) {
            pool.buffers[i] = allocate_cache(buffer_size_);
            pool.sizes[i] = buffer_size_;
            pool_slot_ = static_cast<int16_t>(i);
        }
    }
    if (pool_slot_ >= 0) {
        buffer_ = pool.buffers[static_cast<size_t>(pool_slot_)];
        // The entry is marked as taken, so no other file is given this buffer until release_cache
        // clears the mark.
        pool.users[static_cast<size_t>(pool_slot_)] = this;
    } else {
        buffer_ = allocate_cache(buffer_size_);
    }
}

DATA_FILE::~DATA_FILE() {
    // Closing comes first, because it may still have to write bytes out of the cache that is
    // released next.
    close();
    release_cache();
}

void DATA_FILE::release_cache() {
    if (pool_slot_ >= 0) {
        CACHE_POOL& pool = cache_pool();
        // A pooled buffer stays allocated and is free for the next file.
        pool.users[static_cast<size_t>(pool_slot_)] = nullptr;
    } else {
        delete[] buffer_;
    }
    buffer_ = nullptr;
    pool_slot_ = -1;
}

void set_data_file_pool_size(int32_t count) {
    CACHE_POOL& pool = cache_pool();
    for (size_t i = 0; i < pool.buffers.size(); ++i) {
        // Changing the pool while files are open works by a change of owner: a file with a
        // negative pool_slot_ deletes its buffer itself in release_cache.
        if (pool.users[i]) {
            // Still in use: the file keeps the buffer as its own.
            pool.users[i]->pool_slot_ = -1;
        } else {
            delete[] pool.buffers[i];
        }
    }
    pool.buffers.clear();
    pool.sizes.clear();
    pool.users.clear();
    if (count > 0) {
        // The entries start without buffers; the DATA_FILE constructor allocates one when it first
        // needs it.
        pool.buffers.assign(static_cast<size_t>(count), nullptr);
        pool.sizes.assign(static_cast<size_t>(count), 0);
        pool.users.assign(static_cast<size_t>(count), nullptr);
    }
}

int32_t set_data_file_cache_size(int32_t size) {
    // Returns the size really in use, which differs from the request when that lies outside the
    // limits.
    g_cache_size = clamp_cache_size(size);
    return g_cache_size;
}

// --- Opening and closing ---------------------------------------------------

DATA_FILE* FOLDER::open_data_file(const char* name, int32_t mode, int32_t order) const {
    // The range check also protects open, which uses mode as an index into its table of C modes.
    // The caller owns the returned file and ends it with close_data_file.
    if (!name || !*name || mode < DATA_FILE_READ || mode > DATA_FILE_UPDATE) return nullptr;
    DATA_FILE* file = new (std::nothrow) DATA_FILE();
    if (!file) return nullptr;
    if (!file->open(*this, name, mode, order)) {
        delete file;
        return nullptr;
    }
    return file;
}

bool DATA_FILE::open(const FOLDER& folder, const char* name, int32_t mode, int32_t order) {
    // "wb" empties an existing file, while "r+b" needs the file to exist, so update mode does not
    // create one.
    static const char* const c_modes[] = {"rb", "wb", "r+b"};
    FILE* file = folder.open_file(name, c_modes[mode]);
    if (!file) return false;
    // Positions are 32-bit throughout, so a file too large for them is refused here.
    int64_t size = c_file_size(file);
    if (size < 0) {
        std::fclose(file);
        return false;
    }
    // file_ must be set before the calls below, since raw_read_at and raw_write_at work on it.
    file_ = file;
    mode_ = mode;
    folder_.copy_path_from(folder);
    name_.assign(name);

    // Compressed data is recognised by its first two bytes, not by the file name, and just for
    // reading; the other modes see the raw bytes.
    if (mode == DATA_FILE_READ && size >= 2) {
        uint8_t magic[2] = {0, 0};
        if (raw_read_at(0, magic, 2) == 2 && magic[0] == 0x1F && magic[1] == 0x8B) {
            std::vector<uint8_t> compressed(static_cast<size_t>(size));
            bool ok = raw_read_at(0, compressed.data(), static_cast<int32_t>(size)) == size &&
                      load_decompressed(compressed);
            if (!ok) {
                close();
                return false;
            }
            // From here on the size is that of the inflated data, so the order byte and the length
            // are taken from the content and not from the gzip file.
            size = static_cast<int64_t>(memory_.size());
        }
    }

    const int32_t length = static_cast<int32_t>(size);
    if (order == DATA_FILE_ORDER_BYTE) {
        has_order_byte_ = 1;
        uint8_t order_byte = 0;
        if (mode == DATA_FILE_READ) {
            file_length_ = length;
            if (raw_read_at(0, &order_byte, 1) == 1) set_swap_bytes(order_byte != 0);
            // The cache begins behind the order byte, so position 0 for the caller is offset 1 in
            // the file.
            buffer_file_offset_ = 1;
        } else if (mode == DATA_FILE_WRITE) {
            // The order byte goes straight to the file and not through the cache, so cached
            // positions start behind it.
            raw_write_at(0, &order_byte, 1);
            set_swap_bytes(false);
            file_length_ = buffer_file_offset_ = 1;
        } else {
            int32_t end = length;
            // An empty file opened for update gets its order byte now, as in write mode; one with
            // content keeps the order it states, and writing goes on at its end.
            if (length == 0) {
                raw_write_at(0, &order_byte, 1);
                set_swap_bytes(false);
                end = 1;
            } else {
                if (raw_read_at(0, &order_byte, 1) == 1) set_swap_bytes(order_byte != 0);
            }
            file_length_ = buffer_file_offset_ = end;
        }
    } else {
        has_order_byte_ = 0;
        // Without an order byte the caller's order decides, and the data starts at offset 0.
        set_swap_bytes(order != 0);
        if (mode == DATA_FILE_READ) {
            file_length_ = length;
            buffer_file_offset_ = 0;
        } else if (mode == DATA_FILE_WRITE) {
            file_length_ = buffer_file_offset_ = 0;
        } else {
            file_length_ = buffer_file_offset_ = length;  // writing appends
        }
    }
    // The window is derived from the mode, the offsets and the cache state, so it opens after
    // these are final.
    open_window();
    return true;
}

// On success the C file is closed and later reads come from memory_. On failure file_ stays open
// and open calls close to release it.
bool DATA_FILE::load_decompressed(const std::vector<uint8_t>& compressed) {
    if (!inflate_gzip(compressed, memory_)) return false;
    std::fclose(file_);
    file_ = nullptr;
    from_memory_ = 1;
    return true;
}

bool DATA_FILE::close() {
    // Bytes stored through the window are not yet marked dirty; without this step they would be
    // lost at closing.
    take_window();
    if (file_ || from_memory_) {
        if (dirty_) write_cache();
        if (file_) {
            // A failing close can lose the last buffered bytes of a written file.
            if (std::fclose(file_) != 0 && mode_ != DATA_FILE_READ) note_write_error();
            file_ = nullptr;
        }
        from_memory_ = 0;
        memory_.clear();
        memory_.shrink_to_fit();
        buffer_pos_ = buffer_fill_ = 0;
    }
    // A second close skips the block above and gives the same answer, since a write error is not
    // cleared.
    return write_error_ == 0;
}

bool close_data_file(DATA_FILE** file) {
    // Nothing to close counts as success, so a caller can use this for a pointer that was not
    // opened.
    if (!file || !*file) return true;
    bool ok = (*file)->close();
    delete *file;
    *file = nullptr;
    return ok;
}

bool load_object_from_file(const FOLDER& folder, const char* name, DATA_DEVICE_CLIENT& object) {
    DATA_FILE* file = folder.open_data_file(name, DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    if (!file) return false;
    bool ok = object.get_from_data_device(*file);
    close_data_file(&file);
    return ok;
}

// --- The file under the cache ----------------------------------------------

void DATA_FILE::note_write_error() {
    // write_error_ lasts until close reports it, while failed_ is overwritten by the next
    // primitive.
    write_error_ = 1;
    failed_ = 1;
}

// Returns the number of bytes delivered, which is short at the end of the data and 0 on failure.
// The cache state is not touched here; the callers keep the offsets.
int32_t DATA_FILE::raw_read_at(int32_t offset, void* buffer, int32_t count) {
    if (count <= 0 || offset < 0) return 0;
    if (from_memory_) {
        const int64_t available = static_cast<int64_t>(memory_.size()) - offset;
        if (available <= 0) return 0;
        const int32_t n = static_cast<int32_t>(std::min<int64_t>(available, count));
        std::memcpy(buffer, memory_.data() + offset, static_cast<size_t>(n));
        return n;
    }
    // The seek before each transfer sets the offset and is also what C requires between reading
    // and writing on one update stream.
    if (!file_ || std::fseek(file_, offset, SEEK_SET) != 0) return 0;
    return static_cast<int32_t>(std::fread(buffer, 1, static_cast<size_t>(count), file_));
}

// Every write is flushed to the system at once, so that a full disk shows at
// this write and not at some later call.
int32_t DATA_FILE::raw_write_at(int32_t offset, const void* buffer, int32_t count) {
    if (count <= 0) return 0;
    if (!file_ || std::fseek(file_, offset, SEEK_SET) != 0) {
        note_write_error();
        return 0;
    }
    size_t written = std::fwrite(buffer, 1, static_cast<size_t>(count), file_);
    if (std::fflush(file_) != 0) written = 0;  // nothing is known to have arrived
    // A short count is recorded as well as returned, so close reports it even when a caller
    // ignores the result.
    if (written != static_cast<size_t>(count)) note_write_error();
    return static_cast<int32_t>(written);
}

// --- The inline window ------------------------------------------------------

void DATA_FILE::take_window() {
    // The window is a pair of pointers into the cache that can move without a call to this class's
    // functions. Its progress is turned back into buffer_pos_ here, so the steps that follow can
    // rely on the members; open_window publishes the pointers again afterwards.
    if (get_ptr_) buffer_pos_ = static_cast<int32_t>(get_ptr_ - buffer_);
    if (put_ptr_) {
        const auto pos = static_cast<int32_t>(put_ptr_ - buffer_);
        if (pos != buffer_pos_) {  // the window only moves forward, by stores
            buffer_pos_ = pos;
            buffer_fill_ = std::max(buffer_fill_, pos);
            dirty_ = 1;
        }
    }
    // With the pointers cleared, a second call changes nothing.
    get_ptr_ = get_end_ = nullptr;
    put_ptr_ = put_end_ = nullptr;
}

void DATA_FILE::open_window() {
    if (!file_ && !from_memory_) return;
    // Update mode gets no window, so its accesses go through read and write, which can switch
    // between the two.
    if (mode_ == DATA_FILE_READ) {
        get_ptr_ = buffer_ + buffer_pos_;
        get_end_ = buffer_ + buffer_fill_;
    } else if (mode_ == DATA_FILE_WRITE) {
        // As write: an item that would reach the cache's last byte empties
        // the cache first, and no byte goes past the 32-bit positions.
        const int32_t end = std::min(buffer_size_ - 1, INT32_MAX - buffer_file_offset_);
        // With a cache of 4096 bytes and position 4000 the window ends at 4095 and takes 95 bytes;
        // the 96th would make write empty the cache. When nothing fits, put_ptr_ stays null.
        if (end > buffer_pos_) {
            put_ptr_ = buffer_ + buffer_pos_;
            put_end_ = buffer_ + end;
        }
    }
}

// Counts bytes stored through an open window without closing it, which lets get_length stay const.
int32_t DATA_FILE::live_fill() const {
    return put_ptr_ ? std::max(buffer_fill_, static_cast<int32_t>(put_ptr_ - buffer_)) : buffer_fill_;
}

// --- The device -------------------------------------------------------------

int32_t DATA_FILE::tell() {
    take_window();
    // The order byte is taken off: offset 1 and 4 bytes into the cache give position 4.
    const int32_t position = buffer_file_offset_ + buffer_pos_ - has_order_byte_;
    open_window();
    return position;
}

int32_t DATA_FILE::get_length() const {
    if (!file_ && !from_memory_) return 0;
    // The cache can reach past the length known so far, or lie in the middle of the file after a
    // seek, so the larger end counts.
    return std::max(buffer_file_offset_ + live_fill(), file_length_) - has_order_byte_;
}

bool DATA_FILE::seek(int32_t position, bool from_end) {
    if (!file_ && !from_memory_) return false;
    take_window();
    const bool ok = seek_in_cache(position, from_end);
    open_window();
    return ok;
}

bool DATA_FILE::seek_in_cache(int32_t position, bool from_end) {
    // Calculated in 64 bits, so a large position cannot overflow before the range check. From the
    // end, a negative position moves back.
    int64_t target =
        from_end ? static_cast<int64_t>(std::max(buffer_file_offset_ + buffer_fill_, file_length_)) + position
                 : static_cast<int64_t>(position) + has_order_byte_;
    // The order byte itself cannot be reached by a seek.
    if (target < has_order_byte_ || target > INT32_MAX) return false;
    const int32_t file_target = static_cast<int32_t>(target);
    if (file_target == buffer_file_offset_ + buffer_pos_) return true;
    // A target inside the cached bytes, end included, moves just the position and keeps the cache:
    // with offset 100 and 50 bytes cached, 100 to 150 need no file access.
    if (file_target >= buffer_file_offset_ && file_target <= buffer_file_offset_ + buffer_fill_) {
        buffer_pos_ = file_target - buffer_file_offset_;
        return true;
    }
    // The cache is written at its old offset first; it comes back empty, so the new offset can be
    // set.
    write_cache();
    buffer_file_offset_ = file_target;
    return true;
}

bool DATA_FILE::flush_buffer() {
    take_window();
    const bool ok = write_cache();
    open_window();
    return ok;
}

bool DATA_FILE::write_cache() {
    bool ok = true;
    // A clean cache takes the same path without the write, so callers can use this to drop it too.
    if (dirty_ && buffer_fill_ > 0) {
        ok = raw_write_at(buffer_file_offset_, buffer_, buffer_fill_) == buffer_fill_;
    }
    const int32_t old_offset = buffer_file_offset_;
    buffer_file_offset_ += buffer_fill_;
    file_length_ = std::max(file_length_, buffer_file_offset_);
    // The caller's position must survive: offset 100 with 50 cached bytes and position 20 leads to
    // offset 120, not 150, while the known length still becomes at least 150.
    if (buffer_pos_ < buffer_fill_) buffer_file_offset_ = old_offset + buffer_pos_;
    buffer_fill_ = buffer_pos_ = 0;
    dirty_ = 0;
    return ok;
}

int32_t DATA_FILE::read(void* buffer, int32_t count) {
    if (!file_ && !from_memory_) return 0;
    if (mode_ == DATA_FILE_WRITE) fatal_engine_error(ERROR_READ_FROM_WRITE_FILE);
    if (count <= 0) return 0;
    take_window();
    const int32_t copied = read_cache(buffer, count);
    open_window();
    return copied;
}

int32_t DATA_FILE::read_cache(void* buffer, int32_t count) {
    uint8_t* out = static_cast<uint8_t*>(buffer);
    int32_t copied = 0;
    for (;;) {
        // Takes what the cache holds and then refills it until the count is reached, so a large
        // read passes through the cache in several rounds.
        const int32_t take = std::min(buffer_fill_ - buffer_pos_, count - copied);
        if (take > 0) {
            std::memcpy(out + copied, buffer_ + buffer_pos_, static_cast<size_t>(take));
            buffer_pos_ += take;
            copied += take;
        }
        if (copied == count) return copied;
        // Make room: write a dirty cache, or step past the bytes of a clean one.
        if (dirty_) {
            // Here the cached bytes are used up, so write_cache moves the offset behind them, just
            // as the other branch does.
            write_cache();
        } else {
            buffer_file_offset_ += buffer_fill_;
            buffer_fill_ = buffer_pos_ = 0;
        }
        const int32_t got = raw_read_at(buffer_file_offset_, buffer_, buffer_size_);
        buffer_pos_ = 0;
        buffer_fill_ = std::max(got, 0);
        // No more data: the caller gets the number of bytes copied so far, possibly 0.
        if (buffer_fill_ == 0) return copied;
    }
}

int32_t DATA_FILE::write(const void* buffer, int32_t count) {
    if ((!file_ && !from_memory_) || count <= 0) return 0;
    if (mode_ == DATA_FILE_READ) fatal_engine_error(ERROR_WRITE_TO_READ_FILE);
    take_window();
    const int32_t written = write_cache(buffer, count);
    open_window();
    return written;
}

int32_t DATA_FILE::write_cache(const void* buffer, int32_t count) {
    // Positions are 32-bit: refuse to write past them.
    if (static_cast<int64_t>(buffer_file_offset_) + buffer_pos_ + count > INT32_MAX) return 0;
    // Reaching the last byte of the cache already empties it. As a result, a count of buffer_size_
    // or more finds the cache empty and buffer_file_offset_ at the current position.
    if (static_cast<int64_t>(buffer_pos_) + count >= buffer_size_) {
        // A failing write of the cache fails this write too, so the caller
        // stops at once instead of going on into a broken file.
        if (!write_cache()) return 0;
    }
    if (count < buffer_size_) {
        std::memcpy(buffer_ + buffer_pos_, buffer, static_cast<size_t>(count));
        buffer_pos_ += count;
        // Writing in the middle of cached data keeps the bytes behind it, so the fill grows only
        // when the position passes it.
        buffer_fill_ = std::max(buffer_fill_, buffer_pos_);
        dirty_ = 1;
        return count;
    }
    // An item that does not fit into the cache goes straight to the file, and the offset moves by
    // what really arrived.
    const int32_t written = raw_write_at(buffer_file_offset_, buffer, count);
    buffer_file_offset_ += written;
    file_length_ = std::max(file_length_, buffer_file_offset_);
    return written;
}

// Writes the length as an integer and then the bytes without a terminator: "abc" becomes the
// number 3 and three bytes. A null text is written like an empty one, as length 0.
bool DATA_FILE::write_string(const char* text) {
    const size_t length = text ? std::strlen(text) : 0;
    if (length > static_cast<size_t>(INT32_MAX)) {
        failed_ = 1;
        return false;
    }
    if (!write_int(static_cast<int32_t>(length))) return false;
    if (length == 0) return true;
    failed_ = write(text, static_cast<int32_t>(length)) == static_cast<int32_t>(length) ? 0 : 1;
    return !failed_;
}

int64_t DATA_FILE::bytes_remaining() {
    if (file_ == nullptr && !from_memory_) return -1;
    // Both numbers leave out the order byte, so the difference is right with and without one, and
    // the position does not move.
    return static_cast<int64_t>(get_length()) - tell();
}
