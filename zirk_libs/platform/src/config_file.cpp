// CONFIG_FILE: reading and writing key/value settings files, cached or direct, and the engine error state.
#include "zirk/config_file.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "zirk/debug_stream.h"
#include "zirk/text_encoding.h"
#include "zirk/text_file.h"
#include "zirk/zirk_string.h"

// Keeps settings as text, a key line followed by an indented value line, and reports failures
// through one error state shared by the whole process. get_value, set_value and for_each_entry
// clear that state, then work either on a cache sorted by key or directly on the file. Both ways
// use read_entry and write_entry_lines, so they agree on the format, and keys and values are first
// brought into the form they have when read back. The typed getters and setters go through
// get_value and set_value. A false return leaves the reason in the error state, which
// get_engine_error_text turns into a message.
int16_t engine_error_code = ENGINE_ERROR_NONE;
char engine_error_argument[ENGINE_ERROR_ARGUMENT_SIZE] = {};

namespace {

const char* const DEFAULT_FILE_NAME = "settings";
const char* const TEMP_SUFFIX = ".tmp";

// A text holds at most one "%s", since get_engine_error_text replaces just the first.
struct ERROR_TEXT {
    int32_t code;
    const char* text;
};

const ERROR_TEXT ERROR_TEXTS[] = {
    {0, "No Error"},
    {256, "Warning: The requested entry was not found in the config file (%s)."},
    {257, "Warning: Found end of config file before it was expected, this may indicate a corrupt file."},
    {4096, "Error: Colour darkening percentage was over 100% or less than -100% which makes no sense."},
    {4097, "Error: A blank or invalid ID arg was requested from the config file."},
    {4098, "Error: Error trying to open the config file %s."},
    {4099, "Error: Trying to read entire config file without supplying a callback function."},
    {4100,
     "Error: Unable to allocate dynamic memory for config file reader. Make sure that you have "
     "enough free memory by closing other running applications."},
    {4101, "Error: Unable to open the package file %s in append mode."},
    {4102, "Error: Unable to open the package file %s in write mode"},
    {4103, "Error: Unable to read from file %s."},
    {4104, "Error: Unable to write to file %s."},
    {4105, "Error: %s does not appear to be a package file."},
    {4106, "Error: %s has unsupported package version."},
    {4107,
     "Error: Unable to allocate dynamic memory for package system. Make sure that you have "
     "enough free memory by closing other running applications."},
    {4108, "Error: Can not open file %s as it was not found."},
    {4109, "Error: Package file did not open correctly."},
    {4110, "Error: Unable to open file %s for packing."},
    {4111, "Error: Unable to create file %s."},
    {4112, "Error: File %s not found in package."},
};

void clear_engine_error() { set_engine_error(nullptr, ENGINE_ERROR_NONE); }

// A key line with no value line at the end of the file is dropped by the
// operations that walk the whole file; they still succeed.
void forget_truncated_entry() {
    // Other codes stay, so a real failure is not hidden by this call.
    if (engine_error_code == ENGINE_ERROR_UNEXPECTED_END) clear_engine_error();
}

bool is_blank(int32_t c) { return c == ' ' || c == '\t'; }

// How a line read by read_line_codes ended.
enum LINE_END { LINE_NONE, LINE_AT_NEWLINE, LINE_AT_END_OF_FILE };

// Reads one whole line as characters (read_char's codes), however long.
// LINE_NONE: the file had ended before anything was read.
LINE_END read_line_codes(TEXT_FILE& file, std::vector<int32_t>& codes) {
    codes.clear();
    int32_t c = 0;
    while (file.read_char(c)) {
        if (c == '\n') return LINE_AT_NEWLINE;
        codes.push_back(c);
    }
    // A last line without a newline is still delivered: "abc" at the end of the file gives three
    // codes and LINE_AT_END_OF_FILE, and the next call gives LINE_NONE.
    return codes.empty() ? LINE_NONE : LINE_AT_END_OF_FILE;
}

// Builds the internal 8-bit text of characters [first, end) of codes, at most
// max_length bytes long (escape runs included and never cut in the middle of
// a group). read_char delivers code page 1252 bytes as themselves and other
// characters as their Unicode codes.
std::string internal_text(const std::vector<int32_t>& codes, size_t first, size_t max_length) {
    std::string out;
    bool run_open = false;
    for (size_t i = first; i < codes.size(); ++i) {
        const int32_t c = codes[i];
        const uint32_t code =
            c <= 0xFF ? cp1252_to_unicode(static_cast<uint8_t>(c)) : static_cast<uint32_t>(c);
        // Size and run state are remembered together, so a character that does not fit can be
        // taken back whole, with the escape bytes that came with it.
        const size_t size_before = out.size();
        const bool run_before = run_open;
        append_internal_char(out, run_open, code);
        // An open run counts one byte more, because close_escape_run still has to end it after the
        // loop.
        if (out.size() + (run_open ? 1 : 0) > max_length) {
            out.resize(size_before);
            run_open = run_before;
            break;
        }
    }
    close_escape_run(out, run_open);
    return out;
}

// The text as it reads back from the file: characters as the file carries
// them, cut to max_length bytes and at the first line end.
std::string normalised_text(const char* text, size_t max_length) {
    std::vector<int32_t> codes;
    // A null text is handled as an empty one, so a null value is stored as an empty value.
    ESCAPED_TEXT_DECODER decoder(text == nullptr ? "" : text);
    uint32_t code = 0;
    while (decoder.next(code)) {
        // An entry has one value line, so "a\nb" is kept as "a"; the rest would otherwise be read
        // back as a key.
        if (code == '\r' || code == '\n') break;
        // Back into read_char's terms: code page bytes as bytes.
        const int32_t byte = unicode_to_cp1252(code);
        codes.push_back(byte >= 0 ? byte : static_cast<int32_t>(code));
    }
    return internal_text(codes, 0, max_length);
}

// A key that can be written and found again: not empty, no line end, not
// beginning with a blank, a tab or "#" (the reader would skip those or take
// the line for a comment). The key as the file will hold it, or false.
bool usable_key(const char* key, std::string& out) {
    if (key == nullptr || key[0] == '\0' || is_blank(key[0]) || key[0] == '#') return false;
    if (std::strpbrk(key, "\r\n") != nullptr) return false;
    // The cut is the one read_entry makes for names, so an overlong key still compares equal to
    // its stored form.
    out = normalised_text(key, CONFIG_KEY_SIZE - 1);
    return !out.empty();
}

void copy_text(char* target, size_t size, const std::string& text) {
    // The size must be at least 1, as one byte is kept for the terminator.
    const size_t length = std::min(text.size(), size - 1);
    std::memcpy(target, text.data(), length);
    target[length] = '\0';
}

bool write_entry_lines(TEXT_FILE& file, const char* key, const char* value) {
    // The key "volume" with the value "7" becomes "volume\n\t7\n". The reader skips the tab, so it
    // does not become part of the value; blanks at the start of a value are skipped with it.
    std::string lines = key;
    lines += "\n\t";
    lines += value;
    lines += "\n";
    return file.write_text(lines.c_str());
}

// Sorting and the binary search in find_cached must share this byte order, or present keys would
// not be found.
bool key_less(const CONFIG_ENTRY& a, const CONFIG_ENTRY& b) { return std::strcmp(a.name, b.name) < 0; }

// A number scanned as "%d" would: optional blanks, a sign and digits.
bool scan_number(const char* text, int32_t& number) {
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (end == text) return false;
    // Values outside 32 bits stop at the nearest limit: "3000000000" gives 2147483647. Text after
    // the digits is ignored, so "12abc" gives 12.
    number = static_cast<int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
    return true;
}

}  // namespace

// --- Engine error state --------------------------------------------------------

void set_engine_error(const char* argument, int32_t code, const char* file, int32_t line) {
    engine_error_code = static_cast<int16_t>(code);
    std::snprintf(engine_error_argument, sizeof engine_error_argument, "%s",
                  argument == nullptr ? "" : argument);
    // Clearing the state ends here, so it leaves no entry in the debug stream.
    if (code == ENGINE_ERROR_NONE) return;
    DEBUG_STREAM& stream = zirk_platform_stream();
    if (stream.is_active()) {
        // The message is built from the globals set above, so they have to be stored before this
        // call.
        stream.write_entry(file, line, get_engine_error_text(), true);
    }
}

const char* get_engine_error_text() {
    // The result lives in this one buffer and the next call overwrites it; a caller that wants to
    // keep the text must copy it.
    static char text[ENGINE_ERROR_ARGUMENT_SIZE + 256];
    const char* pattern = "Unknown Error Code";
    for (const ERROR_TEXT& entry : ERROR_TEXTS) {
        if (entry.code == engine_error_code) pattern = entry.text;
    }
    // The argument is put in by hand: some texts hold a plain "%" sign.
    std::string result = pattern;
    // One replacement without a new search, so a "%s" inside the argument itself stays as plain
    // text.
    const size_t at = result.find("%s");
    if (at != std::string::npos) result.replace(at, 2, engine_error_argument);
    copy_text(text, sizeof text, result);
    return text;
}

// --- Construction --------------------------------------------------------------

CONFIG_FILE::CONFIG_FILE() {
    set_path("$USERPREFS");
    set_file(nullptr, true);
}

CONFIG_FILE::CONFIG_FILE(const FOLDER& folder, const char* file_name, bool cache_on) {
    copy_path_from(folder);
    set_file(file_name, cache_on);
}

CONFIG_FILE::~CONFIG_FILE() = default;

// A null name selects the default file name; a name longer than the field is cut.
void CONFIG_FILE::set_file(const char* file_name, bool cache_on) {
    std::snprintf(file_name_, sizeof file_name_, "%s", file_name == nullptr ? DEFAULT_FILE_NAME : file_name);
    cache_on_ = cache_on ? 1 : 0;
    // The entries belong to the file set before. An empty cache counts as not loaded, so the next
    // cached operation reads the new file.
    entries_.clear();
}

// --- Reading entries -----------------------------------------------------------

bool CONFIG_FILE::read_entry(TEXT_FILE& file, TEXT_FILE* comments_out, CONFIG_ENTRY& entry) {
    // The first line that is neither blank nor a comment is the key, and the line directly after
    // it is the value whatever it begins with, so a "#" there is ordinary value text. False means
    // that no further complete entry exists; a key without its value also sets the unexpected end
    // error.
    std::vector<int32_t> codes;
    LINE_END end = LINE_NONE;
    size_t first = 0;
    for (;;) {
        end = read_line_codes(file, codes);
        if (end == LINE_NONE) return false;
        first = 0;
        while (first < codes.size() && is_blank(codes[first])) ++first;
        // Empty and blank lines, and lines beginning with "#", are comments.
        const bool comment = first == codes.size() || codes[0] == '#';
        if (!comment) break;
        // Comments go out before the entry that follows them is returned, which keeps their place
        // when direct_set copies a file.
        if (comments_out != nullptr) {
            const std::string line = internal_text(codes, 0, SIZE_MAX) + "\n";
            comments_out->write_text(line.c_str());
        }
        // A comment that ends the file without a newline is a normal end, so no error is set.
        if (end == LINE_AT_END_OF_FILE) return false;
    }
    copy_text(entry.name, sizeof entry.name, internal_text(codes, first, CONFIG_KEY_SIZE - 1));
    // A caller that looks at the entry after a truncated file finds an empty value and not that of
    // the entry before.
    entry.value[0] = '\0';
    if (end == LINE_AT_END_OF_FILE) {
        set_engine_error(nullptr, ENGINE_ERROR_UNEXPECTED_END);
        return false;
    }

    int32_t c = 0;
    // Leading blanks are dropped. The newline is not a blank, so the loop cannot run on into the
    // next key line.
    do {
        if (!file.read_char(c)) {
            set_engine_error(nullptr, ENGINE_ERROR_UNEXPECTED_END);
            return false;
        }
    } while (is_blank(c));
    // A value line with nothing but blanks is a valid empty value.
    if (c == '\n') return true;

    // That character and the rest of its line; a value longer than the field
    // is cut, and the rest of its line is dropped with it.
    std::vector<int32_t> rest;
    // How this line ended does not matter: a value whose newline is missing at the end of the file
    // is complete.
    read_line_codes(file, rest);
    // The first character was taken from the file by the loop above, so it is put back in front of
    // the rest.
    codes.assign(1, c);
    codes.insert(codes.end(), rest.begin(), rest.end());
    copy_text(entry.value, sizeof entry.value, internal_text(codes, 0, CONFIG_VALUE_SIZE - 1));
    return true;
}

// --- The cache -----------------------------------------------------------------

void CONFIG_FILE::sort_cache_by_key() { std::stable_sort(entries_.begin(), entries_.end(), key_less); }

// Needs entries_ sorted by key. Returns the index or -1, and the index holds until the next sort
// or insertion. With duplicate keys it is the first one in the file, because the sort is stable,
// and direct_get picks that same one.
int32_t CONFIG_FILE::find_cached(const char* key) const {
    CONFIG_ENTRY probe;
    copy_text(probe.name, sizeof probe.name, key);
    const auto found = std::lower_bound(entries_.begin(), entries_.end(), probe, key_less);
    // lower_bound gives the first name that is not less than the key, which may be a different
    // key.
    if (found == entries_.end() || std::strcmp(found->name, key) != 0) return -1;
    return static_cast<int32_t>(found - entries_.begin());
}

bool CONFIG_FILE::load_cache(const FOLDER& folder, bool missing_is_error) {
    entries_.clear();
    TEXT_FILE* file = folder.open_text_file(file_name_, TEXT_FILE::MODE_READ);
    if (file == nullptr) {
        // cached_set passes false here: a missing file then counts as an empty one and is created
        // by the write.
        if (!missing_is_error) return true;
        set_engine_error(file_name_, ENGINE_ERROR_CONFIG_OPEN);
        return false;
    }
    bool ok = true;
    try {
        CONFIG_ENTRY entry;
        while (read_entry(*file, nullptr, entry)) {
            // The position in the file is kept, because sorting by key loses it and write_cache
            // needs it.
            entry.order = static_cast<int32_t>(entries_.size());
            entries_.push_back(entry);
        }
    } catch (const std::bad_alloc&) {
        // A partly loaded cache would look complete to later calls and a write from it would drop
        // entries, so it is emptied.
        entries_.clear();
        set_engine_error(file_name_, ENGINE_ERROR_CONFIG_MEMORY);
        ok = false;
    }
    close_text_file(&file);
    if (ok) {
        // read_entry may have ended on a key without a value; the entries before it are good, so
        // the load succeeds without an error.
        forget_truncated_entry();
        sort_cache_by_key();
    }
    return ok;
}

bool CONFIG_FILE::write_cache(const FOLDER& folder) {
    // The file is written in its own order, not in key order, so entries do not move when one
    // value changes.
    std::sort(entries_.begin(), entries_.end(),
              [](const CONFIG_ENTRY& a, const CONFIG_ENTRY& b) { return a.order < b.order; });
    bool ok = false;
    TEXT_FILE* file = folder.open_text_file(file_name_, TEXT_FILE::MODE_WRITE);
    if (file != nullptr) {
        ok = true;
        for (const CONFIG_ENTRY& entry : entries_) {
            if (!write_entry_lines(*file, entry.name, entry.value)) {
                ok = false;
                break;
            }
        }
        close_text_file(&file);
    }
    // Key order is restored on failure as well, since find_cached depends on it.
    sort_cache_by_key();
    if (!ok) set_engine_error(file_name_, ENGINE_ERROR_CONFIG_OPEN);
    return ok;
}

bool CONFIG_FILE::cached_get(const FOLDER& folder, const char* key, char* output) {
    // An empty cache is read again on each call, so a file that was missing or empty before is
    // noticed once it has entries.
    if (entries_.empty() && !load_cache(folder, true)) return false;
    const int32_t index = find_cached(key);
    if (index < 0) {
        set_engine_error(key, ENGINE_ERROR_ENTRY_NOT_FOUND);
        return false;
    }
    // Copies the whole field, so output must have room for CONFIG_VALUE_SIZE bytes however short
    // the text is.
    std::memcpy(output, entries_[index].value, CONFIG_VALUE_SIZE);
    return true;
}

bool CONFIG_FILE::cached_set(const FOLDER& folder, const char* key, const char* value) {
    if (entries_.empty() && !load_cache(folder, false)) return false;
    // The load above leaves the entries sorted, which this search relies on.
    const int32_t index = find_cached(key);
    if (index >= 0) {
        CONFIG_ENTRY& entry = entries_[index];
        // Kept as a copy, because the field is overwritten before the write is tried. write_cache
        // also reorders the vector, so after a failure the entry is looked up by key again.
        std::string old_value = entry.value;
        copy_text(entry.value, sizeof entry.value, value);
        if (write_cache(folder)) return true;
        // The file was not written: the cache goes back to what the file holds.
        copy_text(entries_[find_cached(key)].value, CONFIG_VALUE_SIZE, old_value);
        return false;
    }
    CONFIG_ENTRY added;
    // Order numbers run from 0 without gaps, so the size is the next free one: after entries 0, 1
    // and 2 the new one gets 3 and is written last.
    added.order = static_cast<int32_t>(entries_.size());
    copy_text(added.name, sizeof added.name, key);
    copy_text(added.value, sizeof added.value, value);
    try {
        entries_.push_back(added);
    } catch (const std::bad_alloc&) {
        set_engine_error(file_name_, ENGINE_ERROR_CONFIG_MEMORY);
        return false;
    }
    if (write_cache(folder)) return true;
    // After write_cache the new entry sits at its sorted place and not at the end, so it is found
    // by its order number, which no other entry has.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&](const CONFIG_ENTRY& e) { return e.order == added.order; }),
                   entries_.end());
    return false;
}

// --- Direct access ---------------------------------------------------------------

bool CONFIG_FILE::direct_get(const FOLDER& folder, const char* key, char* output) {
    TEXT_FILE* file = folder.open_text_file(file_name_, TEXT_FILE::MODE_READ);
    if (file == nullptr) {
        set_engine_error(file_name_, ENGINE_ERROR_CONFIG_OPEN);
        return false;
    }
    CONFIG_ENTRY entry;
    bool found = false;
    // The scan stops at the first match, so of duplicate keys the earliest counts.
    while (read_entry(*file, nullptr, entry)) {
        if (std::strcmp(entry.name, key) == 0) {
            found = true;
            break;
        }
    }
    close_text_file(&file);
    if (found) {
        std::memcpy(output, entry.value, CONFIG_VALUE_SIZE);
        return true;
    }
    // get_value cleared the state before this call, so a code present here comes from read_entry;
    // a truncated file is then reported as such and not as a missing entry.
    if (engine_error_code == ENGINE_ERROR_NONE) set_engine_error(key, ENGINE_ERROR_ENTRY_NOT_FOUND);
    return false;
}

// Writes through a ".tmp" copy of the old file so that comments and the order
// of the entries stay, and so that a failed write leaves the old file in place.
bool CONFIG_FILE::direct_set(const FOLDER& folder, const char* key, const char* value) {
    const std::string temp_name = std::string(file_name_) + TEMP_SUFFIX;
    auto fail = [&]() {
        set_engine_error(file_name_, ENGINE_ERROR_CONFIG_OPEN);
        return false;
    };

    // A copy left behind by an earlier run would block the rename.
    if (folder.file_exists(temp_name.c_str()) && !folder.delete_file(temp_name.c_str())) return fail();
    const bool had_old = folder.file_exists(file_name_);
    if (had_old && !folder.rename_file(file_name_, folder, temp_name.c_str())) return fail();

    // Puts the old state back after a failed write. The new file is closed and deleted first, so
    // that its name is free for the old one. Without an old file nothing remains.
    auto restore = [&](TEXT_FILE** written) {
        close_text_file(written);
        folder.delete_file(file_name_);
        if (had_old) folder.rename_file(temp_name.c_str(), folder, file_name_);
        return fail();
    };

    TEXT_FILE* out = folder.open_text_file(file_name_, TEXT_FILE::MODE_WRITE);
    if (out == nullptr) {
        if (had_old) folder.rename_file(temp_name.c_str(), folder, file_name_);
        return fail();
    }
    // With no old file there are no comments or entries to carry over, and the new entry is the
    // whole content.
    if (!had_old) {
        if (!write_entry_lines(*out, key, value)) return restore(&out);
        close_text_file(&out);
        return true;
    }

    TEXT_FILE* in = folder.open_text_file(temp_name.c_str(), TEXT_FILE::MODE_READ);
    if (in == nullptr) return restore(&out);
    bool ok = true;
    bool found = false;
    CONFIG_ENTRY entry;
    // read_entry also copies the comments to the output. The test of ok comes first, so nothing
    // more is read after a failed write.
    while (ok && read_entry(*in, out, entry)) {
        const bool match = std::strcmp(entry.name, key) == 0;
        found = found || match;
        // The loop goes on after a match, so duplicates of the key get the new value too.
        ok = write_entry_lines(*out, entry.name, match ? value : entry.value);
    }
    close_text_file(&in);
    forget_truncated_entry();
    // A new key goes to the end, behind the entries and comments copied before.
    if (ok && !found) ok = write_entry_lines(*out, key, value);
    if (!ok) return restore(&out);
    close_text_file(&out);
    // The copy is the way back for restore, so it is deleted after the last step that can call
    // restore.
    folder.delete_file(temp_name.c_str());
    return true;
}

// --- Public operations -----------------------------------------------------------

bool CONFIG_FILE::get_value(const FOLDER& folder, const char* key, char* output) {
    clear_engine_error();
    std::string usable;
    // A missing output buffer is reported with the same code as an unusable key.
    if (output == nullptr || !usable_key(key, usable)) {
        set_engine_error(nullptr, ENGINE_ERROR_INVALID_KEY);
        return false;
    }
    return cache_on_ != 0 ? cached_get(folder, usable.c_str(), output)
                          : direct_get(folder, usable.c_str(), output);
}

bool CONFIG_FILE::set_value(const FOLDER& folder, const char* key, const char* value) {
    clear_engine_error();
    std::string usable;
    if (!usable_key(key, usable)) {
        set_engine_error(nullptr, ENGINE_ERROR_INVALID_KEY);
        return false;
    }
    // Normalising before the choice of mode makes the cache hold the same text that a later load
    // would read from the file.
    const std::string text = normalised_text(value, CONFIG_VALUE_SIZE - 1);
    return cache_on_ != 0 ? cached_set(folder, usable.c_str(), text.c_str())
                          : direct_set(folder, usable.c_str(), text.c_str());
}

bool CONFIG_FILE::for_each_entry(const FOLDER& folder, CONFIG_ENTRY_CALLBACK callback, void* user_value) {
    clear_engine_error();
    if (callback == nullptr) {
        set_engine_error(nullptr, ENGINE_ERROR_NO_CALLBACK);
        return false;
    }
    if (cache_on_ != 0) {
        if (entries_.empty() && !load_cache(folder, true)) return false;
        // A copy: the callback may change this file's entries.
        const std::vector<CONFIG_ENTRY> snapshot = entries_;
        for (const CONFIG_ENTRY& entry : snapshot) callback(entry.name, entry.value, user_value);
        return true;
    }
    TEXT_FILE* file = folder.open_text_file(file_name_, TEXT_FILE::MODE_READ);
    if (file == nullptr) {
        set_engine_error(file_name_, ENGINE_ERROR_CONFIG_OPEN);
        return false;
    }
    CONFIG_ENTRY entry;
    while (read_entry(*file, nullptr, entry)) callback(entry.name, entry.value, user_value);
    close_text_file(&file);
    // A truncated last key made read_entry set an error; the complete entries were delivered, so
    // the walk counts as a success.
    forget_truncated_entry();
    return true;
}

// The return value tells whether the entry was found, not whether it was a number: a value such as
// "abc" gives true and leaves output unchanged.
bool CONFIG_FILE::get_int(const char* key, int32_t& output) {
    char value[CONFIG_VALUE_SIZE];
    if (!get_value(key, value)) return false;
    int32_t number = 0;
    if (scan_number(value, number)) output = number;
    return true;
}

bool CONFIG_FILE::get_short(const char* key, int16_t& output) {
    // Starts from the caller's value, because get_int leaves it alone for text that is not a
    // number.
    int32_t number = output;
    if (!get_int(key, number)) return false;
    output = static_cast<int16_t>(number);
    return true;
}

bool CONFIG_FILE::get_byte(const char* key, uint8_t& output) {
    int32_t number = output;
    if (!get_int(key, number)) return false;
    output = static_cast<uint8_t>(number);
    return true;
}

bool CONFIG_FILE::get_string(const char* key, ZIRK_STRING& output) {
    char value[CONFIG_VALUE_SIZE];
    if (!get_value(key, value)) return false;
    output.assign(value);
    return true;
}

bool CONFIG_FILE::set_int_value(const char* key, int32_t number) {
    // The longest text, "-2147483648", takes 11 characters and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", number);
    return set_value(key, text);
}

bool CONFIG_FILE::set_short_value(const char* key, int16_t number) { return set_int_value(key, number); }

// The byte is widened to an integer, so 65 is stored as the digits "65" and not as a letter.
bool CONFIG_FILE::set_byte_value(const char* key, uint8_t number) { return set_int_value(key, number); }

bool CONFIG_FILE::set_string_value(const char* key, const ZIRK_STRING& text) {
    return set_value(key, text.c_str());
}
