// The program's argument list, the engine's own command-line options and the console.
#include "zirk/command_line.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "zirk/debug_stream.h"
#include "zirk/text_encoding.h"

namespace {

// Turns the process arguments into code page 1252 text, carries out the options that begin with
// the engine prefix and writes console text to standard output as UTF-8. split_command_line keeps
// the texts in file-level vectors and hands out pointers into them; filter_engine_options then
// copies the remaining pointers into an array of its own. That array borrows its entries, so it
// must not be used after free_command_line has released the texts. Both builders drop their
// earlier result first, which ends the life of a list handed out before.
constexpr const char* ENGINE_PREFIX = "--zirk";
constexpr const char* SHOWDEBUG_PREFIX = "--zirk-showdebug=";

// Owns the bytes that argument_list points into, so the two are filled and cleared together.
std::vector<std::string> argument_texts;
std::vector<char*> argument_list;

char** filtered_list = nullptr;

char fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// A text shorter than the prefix fails at its terminator, which differs from the prefix character
// there, so the loop does not read past the end.
bool begins_with_ignoring_case(const char* text, const char* prefix) {
    for (; *prefix != '\0'; ++text, ++prefix) {
        if (fold(*text) != fold(*prefix)) return false;
    }
    return true;
}

bool equals_ignoring_case(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        if (fold(*a) != fold(*b)) return false;
    }
    // One side may have ended first: "--zirk" against "--zirk-x" compares the terminator with '-'
    // and gives false.
    return *a == *b;
}

void console_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void console_printf(const char* format, ...) {
    char text[2048];
    va_list args;
    va_start(args, format);
    // Output longer than 2047 characters is cut; vsnprintf still sets the terminator.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    write_console(text);
}

void write_usage(const char* program) {
    console_printf("usage: %s [--zirk | --zirk-listdebug | --zirk-showdebug=x]\n\n", program);
    write_console("  --zirk             - show usage and exit\n");
    write_console("  --zirk-listdebug   - list debug channels\n");
    write_console("  --zirk-showdebug=x - show debug channel x (where x is channel number or \"all\")\n\n");
}

void write_channel_list() {
    write_console("ID   Name\n--------------------\n\n");
    for (int32_t channel = 0; channel < get_debug_stream_count(); ++channel) {
        console_printf("%2d   %s\n", channel, get_debug_stream(channel)->get_name());
    }
    write_console("\n");
}

// "--zirk-showdebug=" with its value: false when the channel does not exist.
bool show_debug_channel(const char* value) {
    if (equals_ignoring_case(value, "all")) {
        int32_t count = get_debug_stream_count();
        console_printf("Enabling all %d debug channels\n", count);
        for (int32_t channel = 0; channel < count; ++channel) {
            DEBUG_STREAM* stream = get_debug_stream(channel);
            // The flag is added to those already set, so the stream's other outputs stay as they
            // were.
            stream->set_flags(stream->get_flags() | DEBUG_STREAM::WRITE_TO_CONSOLE);
        }
        return true;
    }
    auto channel = static_cast<int16_t>(std::strtol(value, nullptr, 10));
    console_printf("Enabling debug channel %d\n", channel);
    DEBUG_STREAM* stream = get_debug_stream(channel);
    if (stream == nullptr) {
        console_printf("ERROR: Stream %d was not found\n\n", channel);
        return false;
    }
    stream->set_flags(stream->get_flags() | DEBUG_STREAM::WRITE_TO_CONSOLE);
    return true;
}

std::string program_file_path(const char* fallback) {
    char path[2048];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    // readlink adds no terminator, so its return value sets the length of the string; on failure
    // argv[0] stands in.
    if (length <= 0) return fallback != nullptr ? fallback : "";
    return std::string(path, static_cast<size_t>(length));
}

}  // namespace

int32_t engine_options_exit_code(ENGINE_OPTIONS_OUTCOME outcome) {
    switch (outcome) {
        case ENGINE_OPTIONS_CONTINUE:
        case ENGINE_OPTIONS_EXIT_SUCCESS:
            return 0;
        case ENGINE_OPTIONS_EXIT_FAILURE:
            break;
    }
    return 2;
}

char** split_command_line(int32_t argc, char** argv, int32_t* out_count) {
    free_command_line();
    const char* first = (argc > 0 && argv != nullptr) ? argv[0] : nullptr;
    argument_texts.push_back(utf8_to_cp1252(program_file_path(first)));
    // A null entry becomes an empty text, so the later arguments keep their positions.
    for (int32_t i = 1; i < argc && argv != nullptr; ++i) {
        argument_texts.push_back(utf8_to_cp1252(argv[i] != nullptr ? argv[i] : ""));
    }
    // Pointers are taken after the last push_back, because a growing vector moves its strings and
    // would leave earlier pointers dangling.
    for (std::string& text : argument_texts) argument_list.push_back(text.data());
    // The closing null follows the argv convention and is not part of the count.
    argument_list.push_back(nullptr);
    if (out_count != nullptr) *out_count = static_cast<int32_t>(argument_texts.size());
    return argument_list.data();
}

void free_command_line() {
    argument_list.clear();
    argument_list.shrink_to_fit();
    argument_texts.clear();
    argument_texts.shrink_to_fit();
}

ENGINE_OPTIONS_OUTCOME filter_engine_options(int32_t count, char** list, int32_t* out_count,
                                             char*** out_list) {
    free_engine_options();
    if (out_count == nullptr || out_list == nullptr) return ENGINE_OPTIONS_EXIT_FAILURE;
    if (count < 0 || list == nullptr) count = 0;
    // calloc zeroes the slots, so the extra one ends the list with a null pointer however many
    // entries are kept.
    filtered_list = static_cast<char**>(std::calloc(static_cast<size_t>(count) + 1, sizeof(char*)));
    if (filtered_list == nullptr) {
        // No memory for the output: the application gets the list unchanged.
        *out_count = count;
        *out_list = list;
        return ENGINE_OPTIONS_CONTINUE;
    }
    int32_t kept = 0;
    *out_count = 0;
    *out_list = filtered_list;
    const char* program = count > 0 ? list[0] : "";

    ENGINE_OPTIONS_OUTCOME outcome = ENGINE_OPTIONS_CONTINUE;
    // The first option that ends the run stops the loop, so the output then holds just the
    // application entries that came before it.
    for (int32_t i = 0; i < count && outcome == ENGINE_OPTIONS_CONTINUE; ++i) {
        char* entry = list[i];
        if (entry == nullptr) continue;
        // The whole prefix belongs to the engine: "--zirkfoo" is not passed on but ends in the
        // unknown option branch.
        if (!begins_with_ignoring_case(entry, ENGINE_PREFIX)) {
            filtered_list[kept++] = entry;
        } else if (equals_ignoring_case(entry, ENGINE_PREFIX)) {
            write_usage(program);
            outcome = ENGINE_OPTIONS_EXIT_SUCCESS;
        } else if (equals_ignoring_case(entry, "--zirk-listdebug")) {
            write_channel_list();
            outcome = ENGINE_OPTIONS_EXIT_SUCCESS;
        } else if (begins_with_ignoring_case(entry, SHOWDEBUG_PREFIX)) {
            // An enabled channel leaves the outcome at CONTINUE, so several of these options can
            // be given in one call.
            if (!show_debug_channel(entry + std::char_traits<char>::length(SHOWDEBUG_PREFIX))) {
                outcome = ENGINE_OPTIONS_EXIT_FAILURE;
            }
        } else {
            console_printf("ERROR: Command line option \"%s\" is not known\n\n", entry);
            write_usage(program);
            outcome = ENGINE_OPTIONS_EXIT_FAILURE;
        }
    }
    *out_count = kept;
    return outcome;
}

void free_engine_options() {
    std::free(filtered_list);
    filtered_list = nullptr;
}

void write_console(const char* text) {
    if (text == nullptr || text[0] == '\0') return;
    std::string bytes = cp1252_to_utf8(text);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}
