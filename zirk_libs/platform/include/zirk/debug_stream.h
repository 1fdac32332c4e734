// Named diagnostic channels, each switched by its own file in "$USERPREFS/debug".
//
// A stream writes nothing unless its configuration file
// "<name>_release.cfg" in "$USERPREFS/debug" (or the command-line option
// "--zirk-showdebug=") switches an output on. Every stream is registered in
// creation order; its index is its channel number on the command line. The
// engine's own streams always hold channels 0 to 4.
//
// Configuration is read when a stream is made after the engine has started
// (start_debug_streams); streams made before (static objects) are configured
// by start_debug_streams itself, once the folders can be resolved.
#pragma once

#include <cstdint>
#include <string>

class TEXT_FILE;

class DEBUG_STREAM {
public:
    // Output switches and the configuration keys that set them.
    static constexpr uint16_t WRITE_TO_CONSOLE = 1;              // "write_to_console"
    static constexpr uint16_t WRITE_TO_POPUP_DIALOG = 2;         // "write_to_popup_dialog"
    static constexpr uint16_t WRITE_TO_FILE = 4;                 // "write_to_file"
    static constexpr uint16_t TRUNCATE_FILE_ON_FIRST_WRITE = 8;  // "truncate_file_on_first_write"
    static constexpr uint16_t KEEP_FILE_OPEN = 16;               // "keep_file_open"
    static constexpr uint16_t WRITE_FILE_HEADER = 32;            // "write_file_header"
    static constexpr uint16_t WRITE_STREAM_NAME = 64;            // "write_stream_name"
    static constexpr uint16_t WRITE_CODE_LOCATION = 128;         // "write_code_location"
    static constexpr uint16_t TRIGGER_BREAKPOINT = 256;          // "trigger_breakpoint" (written, never read)
    static constexpr uint16_t FILE_ROLLING_BACKUP = 512;         // "file_rolling_backup"
    // The debug streams dialog's two options that the configuration file does not keep: a stream with
    // SAVE_CONFIGURATION_ON_CLOSE writes its configuration file when it is destroyed during the run, or else
    // at the program's normal exit.
    static constexpr uint16_t SAVE_CONFIGURATION_ON_CLOSE = 1024;
    static constexpr uint16_t WRITE_TIMESTAMP = 2048;

    static constexpr int32_t NAME_SIZE = 256;
    static constexpr int32_t ENTRY_SIZE = 2048;
    static constexpr int16_t DEFAULT_ROLLING_LIMIT = 100;

    // Registers the stream; a null or empty name gives "Debug Stream %p".
    explicit DEBUG_STREAM(const char* name);
    // Unregisters the stream (later channels move down by one), closes its file.
    ~DEBUG_STREAM();
    DEBUG_STREAM(const DEBUG_STREAM&) = delete;
    DEBUG_STREAM& operator=(const DEBUG_STREAM&) = delete;

    // Reads "<name>_release.cfg" from "$USERPREFS/debug": all switches off
    // first; a missing file or a non-zero "disabled" leaves them off.
    void load_configuration();
    // Writes "<name>_release.cfg" in "$USERPREFS/debug" (made when missing): the file name, "disabled" 0,
    // every switch as 0 or 1 ("trigger_breakpoint" among them) and the rolling limit. False when the
    // folder or the file cannot be written.
    bool save_configuration() const;

    // Writes one entry to every output switched on. source_file may be null.
    void write_entry(const char* source_file, int32_t source_line, const char* text, bool newline);
    // printf-style entry (cut to 2047 characters), without source and newline.
    // A null format does nothing.
    void print(const char* format, ...) __attribute__((format(printf, 2, 3)));

    const char* get_name() const { return name_.c_str(); }
    const char* get_file_name() const { return file_name_.c_str(); }
    uint16_t get_flags() const { return flags_; }
    void set_flags(uint16_t flags);
    // True when any output (console, pop-up or file) is switched on.
    bool is_active() const {
        return (flags_ & (WRITE_TO_CONSOLE | WRITE_TO_POPUP_DIALOG | WRITE_TO_FILE)) != 0;
    }
    int16_t get_rolling_limit() const { return rolling_limit_; }
    int16_t get_entry_count() const { return entry_count_; }

private:
    // Writes the entry to the log file in "$USERPREFS/debug"; failures skip it.
    void write_to_file(const std::string& entry, bool newline);
    void close_file();

    std::string name_;
    std::string file_name_;
    uint16_t flags_ = 0;
    uint8_t first_write_pending_ = 1;
    TEXT_FILE* file_ = nullptr;
    int16_t entry_count_ = 0;
    int16_t rolling_limit_ = DEFAULT_ROLLING_LIMIT;
    uint8_t writing_ = 0;  // an entry is being written (nested entries are dropped)
};

// The stream of a channel number; null for a negative or too large number.
DEBUG_STREAM* get_debug_stream(int32_t channel);
// The number of registered streams.
int32_t get_debug_stream_count();

// Engine start-up: from now on new streams read their configuration at once,
// and every stream registered so far reads it now. Then the folder trace goes
// to "Default Path Trace" whenever that stream has an output switched on.
void start_debug_streams();
// True once start_debug_streams has run.
bool debug_streams_started();

// The engine's own streams (channels 0 to 4, in this order).
DEBUG_STREAM& default_path_trace_stream();  // "Default Path Trace": folder alias resolution
DEBUG_STREAM& wav_loading_stream();         // "WAV file loading debug"
DEBUG_STREAM& sound_manager_stream();       // "Sound Manager Debug"
DEBUG_STREAM& zirk_platform_stream();       // "ZIRK Platform": configuration and colour errors
DEBUG_STREAM& zirk_modules_stream();        // "ZIRK Modules"
