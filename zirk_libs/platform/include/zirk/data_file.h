// DATA_FILE: the buffered binary file device, its pooled caches, and loading one object from a file.
//
// A data file is a plain binary file read and written through a cache (512 KB
// by default). With the order argument 255 its first byte is a byte-order
// byte (0: little-endian as written; otherwise the values are byte-reversed),
// and positions seen by callers start after it. A file that begins with the
// gzip bytes 1F 8B is read transparently decompressed, to at most
// DATA_FILE_INFLATED_LIMIT bytes (a file that inflates to more does not
// open); writing is always plain. Positions are 32-bit: a file beyond 2 GB cannot be opened and
// writing stops there. Every C library write, flush and close is checked: a
// failure sets the device's failed flag, is remembered, and makes
// close_data_file answer false.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "zirk/data_device.h"
#include "zirk/folder.h"
#include "zirk/zirk_string.h"

// The most bytes a gzip-compressed data file may inflate to (far more than any
// file a league exchanges compressed: a team file or a replay holds a few
// megabytes).
constexpr int64_t DATA_FILE_INFLATED_LIMIT = int64_t{64} << 20;

// Default cache size and the limits of cache sizes.
constexpr int32_t DATA_FILE_DEFAULT_CACHE_SIZE = 524288;
constexpr int32_t DATA_FILE_MIN_CACHE_SIZE = 1024;
constexpr int32_t DATA_FILE_MAX_CACHE_SIZE = 52428800;

// Open modes.
enum DATA_FILE_MODE : int32_t {
    DATA_FILE_READ = 0,    // existing file, read only
    DATA_FILE_WRITE = 1,   // create or truncate, write only
    DATA_FILE_UPDATE = 2,  // read and write; a missing file is created
};

// Order argument: the file's leading byte-order byte decides swapping.
constexpr int32_t DATA_FILE_ORDER_BYTE = 255;

class DATA_FILE : public DATA_DEVICE {
public:
    DATA_FILE();
    ~DATA_FILE() override;
    DATA_FILE(const DATA_FILE&) = delete;
    DATA_FILE& operator=(const DATA_FILE&) = delete;

    // Position after the byte-order byte.
    int32_t tell() override;
    // from_end: position is added to the end of the data; else taken from the
    // start. A seek inside the cached window only moves in the cache. False
    // for a target before the start or a closed file.
    bool seek(int32_t position, bool from_end) override;
    // Up to count bytes; 0 at the end. Reading a file opened for writing ends
    // the program (engine error 14).
    int32_t read(void* buffer, int32_t count) override;
    // count bytes (0 on failure). Writing a file opened for reading ends the
    // program (engine error 15).
    int32_t write(const void* buffer, int32_t count) override;

    // Length of the data (byte-order byte excluded); 0 when closed.
    int32_t get_length() const;
    // From the length, without moving the file (a seek outside the cache
    // would throw the cache away).
    int64_t bytes_remaining() override;
    // Writes a dirty cache and empties it; false when the write failed.
    bool flush_buffer();
    // A C text (null: empty) as a 32-bit length and its characters.
    bool write_string(const char* text);

    // True once any C library write, flush or positioning for a write of this
    // file failed (stays set).
    bool had_write_error() const { return write_error_ != 0; }
    int32_t get_mode() const { return mode_; }
    const FOLDER& get_folder() const { return folder_; }
    const ZIRK_STRING& get_name() const { return name_; }
    // True when the file was read from a gzip-compressed form.
    bool is_decompressed() const { return from_memory_ != 0; }

private:
    friend class FOLDER;
    friend bool close_data_file(DATA_FILE** file);
    friend void set_data_file_pool_size(int32_t count);

    bool open(const FOLDER& folder, const char* name, int32_t mode, int32_t order);
    // Writes a dirty cache, closes the C file; false when a write or the
    // close failed at any time.
    bool close();
    bool load_decompressed(const std::vector<uint8_t>& compressed);
    // The C library file under the cache (or the decompressed bytes).
    int32_t raw_read_at(int32_t offset, void* buffer, int32_t count);
    int32_t raw_write_at(int32_t offset, const void* buffer, int32_t count);
    void note_write_error();
    void release_cache();
    // The inline window of the typed primitives: a read window on the cache
    // of a file opened for reading, a write window on that of a file opened
    // for writing, none in update mode (where a read must not see bytes a
    // write window has not yet counted, nor a write be lost from the dirty
    // flag). take_window brings the position, fill and dirty flag up to date
    // and closes the window; every member that looks at them calls it first
    // and open_window last.
    void take_window();
    void open_window();
    // The fill of the cache counting bytes the open write window has stored.
    int32_t live_fill() const;
    // The members under the window: seek, flush_buffer, read and write on the
    // cache itself.
    bool seek_in_cache(int32_t position, bool from_end);
    bool write_cache();
    int32_t read_cache(void* buffer, int32_t count);
    int32_t write_cache(const void* buffer, int32_t count);

    uint8_t* buffer_ = nullptr;
    int32_t buffer_pos_ = 0;
    int32_t buffer_fill_ = 0;
    int32_t buffer_size_ = 0;
    int32_t mode_ = 0;
    FILE* file_ = nullptr;
    uint8_t has_order_byte_ = 0;
    uint8_t dirty_ = 0;
    FOLDER folder_;
    ZIRK_STRING name_;
    int32_t file_length_ = 0;
    int32_t buffer_file_offset_ = 0;
    int16_t pool_slot_ = -1;

    uint8_t write_error_ = 0;
    uint8_t from_memory_ = 0;
    std::vector<uint8_t> memory_;  // decompressed content in place of the file
};

// Writes a dirty cache, closes the file, deletes the object and nulls the
// handle; nothing for a null handle (true). False when any write, flush or
// close of that file failed: the file on disk may be incomplete.
bool close_data_file(DATA_FILE** file);

// Releases the pool's idle cache buffers and creates count empty entries
// (0 just releases). Files still holding a pooled buffer keep it as their own.
void set_data_file_pool_size(int32_t count);
// Cache size of files constructed from now on, clamped to the limits above;
// the size taken.
int32_t set_data_file_cache_size(int32_t size);

// Opens the file for reading with the order byte, lets the object read
// itself, closes; the object's answer (false when the file cannot be opened).
bool load_object_from_file(const FOLDER& folder, const char* name, DATA_DEVICE_CLIENT& object);
