// Named diagnostic channels: the registry, their configuration files and their outputs.
#include "zirk/debug_stream.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <vector>

#include "zirk/command_line.h"
#include "zirk/config_file.h"
#include "zirk/engine_messages.h"
#include "zirk/folder.h"
#include "zirk/text_file.h"

namespace {

constexpr const char* DEBUG_FOLDER = "$USERPREFS/debug";
constexpr const char* HEADER_RULE = "======================================\n";

// Never destroyed, so streams may unregister from any static destructor.
std::vector<DEBUG_STREAM*>& registry() {
    static auto* streams = new std::vector<DEBUG_STREAM*>();
    return *streams;
}

bool started = false;

// The engine's own streams, made before any other stream so that they hold
// channels 0 to 4. Never destroyed: any code may report to them at exit.
struct ENGINE_STREAMS {
    DEBUG_STREAM path_trace{"Default Path Trace"};
    DEBUG_STREAM wav_loading{"WAV file loading debug"};
    DEBUG_STREAM sound_manager{"Sound Manager Debug"};
    DEBUG_STREAM zirk_platform{"ZIRK Platform"};
    DEBUG_STREAM zirk_modules{"ZIRK Modules"};
};

bool creating_engine_streams = false;

ENGINE_STREAMS& engine_streams() {
    static ENGINE_STREAMS* streams = [] {
        creating_engine_streams = true;
        auto* made = new ENGINE_STREAMS();
        creating_engine_streams = false;
        return made;
    }();
    return *streams;
}

// At the program's normal exit every stream asked to save its configuration on close does so, and then
// forgets the option: the engine's own streams are never destroyed, and the program's static ones are
// destroyed after what the folders resolve with. A stream deleted during the run saves in its destructor.
void save_stream_configurations_at_exit() {
    const std::vector<DEBUG_STREAM*> streams = registry();
    for (DEBUG_STREAM* stream : streams) {
        const uint16_t flags = stream->get_flags();
        if ((flags & DEBUG_STREAM::SAVE_CONFIGURATION_ON_CLOSE) == 0) continue;
        stream->save_configuration();
        stream->set_flags(static_cast<uint16_t>(flags & ~DEBUG_STREAM::SAVE_CONFIGURATION_ON_CLOSE));
    }
}

// Registered when the option is first switched on, during the run: the exit then runs it before it destroys
// anything made before.
void save_configurations_at_exit() {
    static const bool registered = std::atexit(save_stream_configurations_at_exit) == 0;
    (void)registered;
}

void write_path_trace(const char* text) { engine_streams().path_trace.write_entry(nullptr, 0, text, false); }

// The folder module resolves its trace (the alias list) only while a writer
// is installed, so the writer is there only while the stream can show it.
void update_folder_trace_writer() {
    if (!started) return;
    set_folder_trace_writer(engine_streams().path_trace.is_active() ? write_path_trace : nullptr);
}

// "Thu, 01 Jan 1970 00:00:00 GMT"
std::string web_date(std::time_t when) {
    static const char* const DAYS[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const MONTHS[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm parts{};
    gmtime_r(&when, &parts);
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", DAYS[parts.tm_wday % 7],
                  parts.tm_mday, MONTHS[parts.tm_mon % 12], parts.tm_year + 1900, parts.tm_hour, parts.tm_min,
                  parts.tm_sec);
    return text;
}

// The text's first size characters, made afresh (a string shortened in place may still sit in its short
// buffer, whose length the optimiser cannot bound).
std::string cut(std::string_view text, size_t size) { return std::string(text.substr(0, size)); }

// The stream's switches as its configuration file names them. A configuration read never sets the breakpoint
// trigger (a debugger's choice for the running program); the file written keeps its line.
struct STREAM_SWITCH {
    const char* key;
    uint16_t bit;
    bool read;
};
constexpr STREAM_SWITCH STREAM_SWITCHES[] = {
    {"write_to_console", DEBUG_STREAM::WRITE_TO_CONSOLE, true},
    {"write_to_popup_dialog", DEBUG_STREAM::WRITE_TO_POPUP_DIALOG, true},
    {"write_to_file", DEBUG_STREAM::WRITE_TO_FILE, true},
    {"truncate_file_on_first_write", DEBUG_STREAM::TRUNCATE_FILE_ON_FIRST_WRITE, true},
    {"keep_file_open", DEBUG_STREAM::KEEP_FILE_OPEN, true},
    {"write_file_header", DEBUG_STREAM::WRITE_FILE_HEADER, true},
    {"write_stream_name", DEBUG_STREAM::WRITE_STREAM_NAME, true},
    {"write_code_location", DEBUG_STREAM::WRITE_CODE_LOCATION, true},
    {"trigger_breakpoint", DEBUG_STREAM::TRIGGER_BREAKPOINT, false},
    {"file_rolling_backup", DEBUG_STREAM::FILE_ROLLING_BACKUP, true},
};

}  // namespace

DEBUG_STREAM::DEBUG_STREAM(const char* name) {
    if (!creating_engine_streams) engine_streams();
    if (name != nullptr && name[0] != '\0') {
        name_ = cut(name, NAME_SIZE - 1);
    } else {
        char text[64];
        std::snprintf(text, sizeof text, "Debug Stream %p", static_cast<void*>(this));
        name_ = text;
    }
    file_name_ = cut(name_ + ".txt", NAME_SIZE - 1);
    registry().push_back(this);
    if (started) load_configuration();
}

DEBUG_STREAM::~DEBUG_STREAM() {
    if ((flags_ & SAVE_CONFIGURATION_ON_CLOSE) != 0) save_configuration();
    auto& streams = registry();
    streams.erase(std::remove(streams.begin(), streams.end(), this), streams.end());
    close_file();
}

void DEBUG_STREAM::set_flags(uint16_t flags) {
    flags_ = flags;
    if ((flags & SAVE_CONFIGURATION_ON_CLOSE) != 0) save_configurations_at_exit();
    if (started && this == &engine_streams().path_trace) update_folder_trace_writer();
}

void DEBUG_STREAM::load_configuration() {
    flags_ = 0;
    rolling_limit_ = DEFAULT_ROLLING_LIMIT;
    file_name_ = cut(name_ + ".txt", NAME_SIZE - 1);

    FOLDER folder;
    if (!folder.set_path(DEBUG_FOLDER)) return;
    const std::string configuration_name = name_ + "_release.cfg";
    // A stream without a configuration file stays silent, and says nothing about the missing file either.
    TEXT_FILE* probe = folder.open_text_file(configuration_name.c_str(), TEXT_FILE::MODE_READ);
    if (probe == nullptr) return;
    close_text_file(&probe);
    CONFIG_FILE configuration(folder, configuration_name.c_str(), true);

    char value[CONFIG_VALUE_SIZE];
    if (configuration.get_value("filename", value) && value[0] != '\0') file_name_ = cut(value, NAME_SIZE - 1);
    int32_t disabled = 0;
    if (configuration.get_int("disabled", disabled) && disabled != 0) return;

    for (const auto& entry : STREAM_SWITCHES) {
        int32_t on = 0;
        if (entry.read && configuration.get_int(entry.key, on) && on != 0) flags_ |= entry.bit;
    }
    int32_t limit = DEFAULT_ROLLING_LIMIT;
    configuration.get_int("file_rolling_limit", limit);
    rolling_limit_ = static_cast<int16_t>(limit);
}

bool DEBUG_STREAM::save_configuration() const {
    FOLDER folder;
    if (!folder.set_path(DEBUG_FOLDER, true, nullptr, true)) return false;
    const std::string configuration_name = name_ + "_release.cfg";
    CONFIG_FILE configuration(folder, configuration_name.c_str(), false);
    bool written = configuration.set_value("filename", file_name_.c_str());
    // The option that has the file written is on, so the stream is not disabled.
    written = configuration.set_int_value("disabled", 0) && written;
    for (const auto& entry : STREAM_SWITCHES)
        written = configuration.set_int_value(entry.key, (flags_ & entry.bit) != 0 ? 1 : 0) && written;
    return configuration.set_int_value("file_rolling_limit", rolling_limit_) && written;
}

void DEBUG_STREAM::write_entry(const char* source_file, int32_t source_line, const char* text, bool newline) {
    if (!is_active() || writing_ != 0) return;
    writing_ = 1;

    std::string entry;
    if ((flags_ & WRITE_STREAM_NAME) != 0) entry += "<" + name_ + ">: ";
    size_t body = entry.size();
    if ((flags_ & WRITE_CODE_LOCATION) != 0 && source_file != nullptr) {
        char location[NAME_SIZE + 32];
        std::snprintf(location, sizeof location, "(%s,%d) ", source_file, source_line);
        entry += location;
    }
    if (text != nullptr) entry += text;
    entry = cut(entry, ENTRY_SIZE - 1);

    if ((flags_ & WRITE_TO_CONSOLE) != 0) {
        write_console(entry.c_str());
        if (newline) write_console("\n");
    }
    if ((flags_ & WRITE_TO_FILE) != 0) write_to_file(entry, newline);
    if ((flags_ & WRITE_TO_POPUP_DIALOG) != 0) {
        show_engine_message_box(name_.c_str(), entry.c_str() + std::min(body, entry.size()));
    }
    writing_ = 0;
}

void DEBUG_STREAM::print(const char* format, ...) {
    if (format == nullptr) return;
    char text[ENTRY_SIZE];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    write_entry(nullptr, 0, text, false);
}

void DEBUG_STREAM::write_to_file(const std::string& entry, bool newline) {
    FOLDER folder;
    if (!folder.set_path(DEBUG_FOLDER, true, nullptr, true)) return;

    if ((flags_ & FILE_ROLLING_BACKUP) != 0 && entry_count_ >= rolling_limit_) {
        close_file();
        std::string backup = file_name_ + ".bak";
        folder.delete_file(backup.c_str());
        folder.rename_file(file_name_.c_str(), folder, backup.c_str());
        entry_count_ = 0;
    }
    if (file_ == nullptr) {
        bool fresh = first_write_pending_ != 0 && (flags_ & TRUNCATE_FILE_ON_FIRST_WRITE) != 0;
        file_ =
            folder.open_text_file(file_name_.c_str(), fresh ? TEXT_FILE::MODE_WRITE : TEXT_FILE::MODE_APPEND);
        if (file_ == nullptr) return;
    }
    if (first_write_pending_ != 0 && (flags_ & WRITE_FILE_HEADER) != 0) {
        std::string header = HEADER_RULE;
        header += "> Debug stream: " + name_ + "\n";
        header += "> Written: " + web_date(std::time(nullptr)) + "\n\n";
        file_->write_text(header.c_str());
    }
    file_->write_text(entry.c_str());
    if (newline) file_->write_text("\n");
    ++entry_count_;
    if ((flags_ & KEEP_FILE_OPEN) == 0) close_file();
    first_write_pending_ = 0;
}

void DEBUG_STREAM::close_file() { close_text_file(&file_); }

DEBUG_STREAM* get_debug_stream(int32_t channel) {
    engine_streams();
    auto& streams = registry();
    if (channel < 0 || channel >= static_cast<int32_t>(streams.size())) return nullptr;
    return streams[static_cast<size_t>(channel)];
}

int32_t get_debug_stream_count() {
    engine_streams();
    return static_cast<int32_t>(registry().size());
}

void start_debug_streams() {
    engine_streams();
    started = true;
    // A copy: a configuration load may (in principle) make streams.
    std::vector<DEBUG_STREAM*> streams = registry();
    for (DEBUG_STREAM* stream : streams) stream->load_configuration();
    update_folder_trace_writer();
}

bool debug_streams_started() { return started; }

DEBUG_STREAM& default_path_trace_stream() { return engine_streams().path_trace; }
DEBUG_STREAM& wav_loading_stream() { return engine_streams().wav_loading; }
DEBUG_STREAM& sound_manager_stream() { return engine_streams().sound_manager; }
DEBUG_STREAM& zirk_platform_stream() { return engine_streams().zirk_platform; }
DEBUG_STREAM& zirk_modules_stream() { return engine_streams().zirk_modules; }
