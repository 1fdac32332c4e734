// CONFIG_FILE: key/value settings files (a key line, then its value on a tab-indented line), and the engine
// error state.
//
// The format, as written:
//
//     key
//     <tab>value
//
// one entry after the other, UTF-8 text with CR LF line ends (through
// TEXT_FILE). When reading, lines that begin with "#" and empty (or blank)
// lines before a key line are comments; leading blanks and tabs of key and
// value lines are skipped; a key keeps at most 79 characters and a value at
// most 255. Keys are compared by exact bytes.
//
// A CONFIG_FILE either reads the file on every access (direct mode, which
// also keeps comments and the order of entries when it writes) or loads it
// once into a cache sorted by key (cached mode, which rewrites the whole file
// without its comments).
//
// Every public operation clears the engine error state first; a failure
// answers false and sets the state's code and argument (see
// get_engine_error_text). When the "ZIRK Platform" debug stream has an output
// switched on, the error text goes there too.
#pragma once

#include <cstdint>
#include <vector>

#include "zirk/folder.h"

class ZIRK_STRING;
class TEXT_FILE;

// --- Engine error state --------------------------------------------------------

constexpr int16_t ENGINE_ERROR_NONE = 0;
constexpr int16_t ENGINE_ERROR_ENTRY_NOT_FOUND = 256;     // argument: the key
constexpr int16_t ENGINE_ERROR_UNEXPECTED_END = 257;      // the file ends inside an entry
constexpr int16_t ENGINE_ERROR_COLOUR_PERCENTAGE = 4096;  // darkening outside -100..100
constexpr int16_t ENGINE_ERROR_INVALID_KEY = 4097;        // empty, null or unusable key
constexpr int16_t ENGINE_ERROR_CONFIG_OPEN = 4098;        // argument: the file name
constexpr int16_t ENGINE_ERROR_NO_CALLBACK = 4099;
constexpr int16_t ENGINE_ERROR_CONFIG_MEMORY = 4100;

constexpr int32_t ENGINE_ERROR_ARGUMENT_SIZE = 1024;

// The process-wide engine error state.
extern int16_t engine_error_code;
extern char engine_error_argument[ENGINE_ERROR_ARGUMENT_SIZE];

// Sets code and argument (null: ""; cut to 1023 characters). A non-zero code
// is also written, with the reporting source location, to the "ZIRK Platform"
// debug stream when that stream has an output switched on.
void set_engine_error(const char* argument, int32_t code, const char* file = __builtin_FILE(),
                      int32_t line = __builtin_LINE());
// The text of the current code with the argument put in where the text has
// "%s"; "Unknown Error Code" for a code without a text (shared buffer).
const char* get_engine_error_text();

// --- Configuration files -------------------------------------------------------

constexpr int32_t CONFIG_FILE_NAME_SIZE = 256;
constexpr int32_t CONFIG_KEY_SIZE = 80;     // 79 characters and the terminator
constexpr int32_t CONFIG_VALUE_SIZE = 256;  // 255 characters and the terminator

// One entry of the cache.
struct CONFIG_ENTRY {
    int32_t order = 0;  // position in the file when the cache was filled
    char name[CONFIG_KEY_SIZE] = {};
    char value[CONFIG_VALUE_SIZE] = {};
};

// Called once per entry by CONFIG_FILE::for_each_entry.
using CONFIG_ENTRY_CALLBACK = void (*)(const char* key, const char* value, void* user_value);

class CONFIG_FILE : public FOLDER {
public:
    // Folder "$USERPREFS", file "settings", cache on.
    CONFIG_FILE();
    // The folder part copies the folder's path; file name null: "settings".
    CONFIG_FILE(const FOLDER& folder, const char* file_name, bool cache_on);
    ~CONFIG_FILE() override;

    // Stores the file name (null: "settings") and the mode, and empties the cache.
    void set_file(const char* file_name, bool cache_on);
    const char* get_file_name() const { return file_name_; }
    bool is_cache_on() const { return cache_on_ != 0; }

    // Copies the key's value into output (CONFIG_VALUE_SIZE bytes). False, with
    // output unchanged, when the key is null, empty or unusable (4097), the
    // file cannot be opened (4098), the key is missing (256) or the file ends
    // inside an entry (257). folder names where the file lies.
    bool get_value(const FOLDER& folder, const char* key, char* output);
    bool get_value(const char* key, char* output) { return get_value(*this, key, output); }

    // Writes or replaces the entry (value null: ""). A key is cut to 79
    // characters, a value to 255 and at its first line end. False when the
    // key is null, empty or unusable (4097), the file cannot be written
    // (4098), or memory runs out (4100); the file and the cache are then as
    // they were.
    bool set_value(const FOLDER& folder, const char* key, const char* value);
    bool set_value(const char* key, const char* value) { return set_value(*this, key, value); }

    // Calls callback for every entry: in key order with the cache on, in file
    // order otherwise. No callback: 4099; file not readable: 4098.
    bool for_each_entry(const FOLDER& folder, CONFIG_ENTRY_CALLBACK callback, void* user_value);
    bool for_each_entry(CONFIG_ENTRY_CALLBACK callback, void* user_value) {
        return for_each_entry(*this, callback, user_value);
    }

    // get_value, then the value scanned as a decimal number and narrowed to
    // the output's width. False when the entry cannot be read; a value that
    // does not begin with a number leaves output unchanged and answers true.
    bool get_int(const char* key, int32_t& output);
    bool get_short(const char* key, int16_t& output);
    bool get_byte(const char* key, uint8_t& output);
    // The value as the string's text when found.
    bool get_string(const char* key, ZIRK_STRING& output);

    // set_value with the number as decimal text.
    bool set_int_value(const char* key, int32_t number);
    bool set_short_value(const char* key, int16_t number);
    bool set_byte_value(const char* key, uint8_t number);
    // set_value with the text; an empty or unallocated string writes "".
    bool set_string_value(const char* key, const ZIRK_STRING& text);

private:
    // Reads one entry (skipping comments, copied to comments_out when given).
    // False at the end of the file (no error) or inside an entry (257).
    static bool read_entry(TEXT_FILE& file, TEXT_FILE* comments_out, CONFIG_ENTRY& entry);
    // Fills the cache from the file; a missing file is an error (4098) only
    // with missing_is_error.
    bool load_cache(const FOLDER& folder, bool missing_is_error);
    // Writes the cache in file order; false (4098) when the file cannot be written.
    bool write_cache(const FOLDER& folder);
    bool cached_get(const FOLDER& folder, const char* key, char* output);
    bool cached_set(const FOLDER& folder, const char* key, const char* value);
    bool direct_get(const FOLDER& folder, const char* key, char* output);
    bool direct_set(const FOLDER& folder, const char* key, const char* value);
    void sort_cache_by_key();
    // Index of the first entry with the key, or -1.
    int32_t find_cached(const char* key) const;

    char file_name_[CONFIG_FILE_NAME_SIZE] = {};
    std::vector<CONFIG_ENTRY> entries_;
    uint8_t cache_on_ = 0;
};
