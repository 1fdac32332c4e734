// The engine's numbered warnings and errors, its error reporters, the fatal exit and the build banner.
#include "zirk/engine_messages.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "zirk/debug_stream.h"
#include "zirk/text_encoding.h"

namespace {

// Turns numbered codes or printf-style formats into message text and hands it to a box handler, or
// to standard error when no handler is set. Codes are looked up in two constant tables, one for
// warnings and one for errors, and are printed in hex ahead of the table's text. Warnings and
// show_error_box go through show_engine_message_box and return to the caller, while fatal errors
// go through end_program, which ends the process. The two handlers are shared static pointers, so
// each must be set before the first message that should reach a box.
struct ENGINE_MESSAGE {
    int32_t code;
    bool asks_more;  // the box asks whether more information is wanted
    const char* text;
};

// A warning entry says for itself whether the caller's detail is used: with takes_detail false,
// engine_warning_text drops the detail without notice. Error entries have no such switch.
struct ENGINE_WARNING {
    int32_t code;
    bool takes_detail;  // the caller's detail text is appended
    bool asks_more;
    const char* text;
};

// Warnings and errors are numbered apart: 0x0010 is a palette warning here and a swap image error
// in the next table. The lookup stops at the first match, so a second entry with the same code
// would not be reached.
constexpr ENGINE_WARNING ENGINE_WARNINGS[] = {
    {0x0000, true, false, "DEBUG MESSAGE:"},
    {0x0001, true, false, "Unable to create debug file"},
    {0x0002, true, false, "Unable to open debug file"},
    {0x0003, true, false, "Sound layer was unable to start"},
    {0x0010, false, true, "Too many colour for a 256 Palette"},
    {0x0020, false, false, "Scrollbar dimentions are invalid"},
    {0x0021, false, false, "Slider bar width is invalid"},
};

constexpr ENGINE_MESSAGE ENGINE_ERRORS[] = {
    {0x0000, true, "Main window pointer invalid"},
    {0x0001, false, "Unable to open screen mode"},
    {0x0002, true, "OpenGraphics() not called"},
    {0x0003, true, "COLOUR_INVISIBLE was passed as an invalid argument"},
    {0x0004, true, "No MicroSoft mouse driver installed"},
    {0x0005, true, "Two mouse handlers declared"},
    {0x0006, true, "Three joystick handlers declared"},
    {0x0007, true, "Two keyboard handlers declared"},
    {0x0008, false, "Unable to allocate keyboard buffer"},
    {0x0009, true, "Unable to open keyboard configuration file"},
    {0x000A, false, "Receive buffer ssize supplied to TCPIP::TCPIP() was invalid"},
    {0x000B, true, "Unable to allocate dynamic memory for TCP/IP layer"},
    {0x000C, false, "Path type constant passed to function FOLDER::set() was invalid"},
    {0x000D, false, "Platform OS ID read from disk in function FOLDER::get_from_data_device() was invalid"},
    {0x000E, false, "Attempted to read data from a file that was opened for writing"},
    {0x000F, false, "Attempted to write to a file that was opened for reading"},
    {0x0010, true, "Unable to create swap image"},
    {0x0011, true, "Unable to allocate dynamic memory for colour mapping array"},
    {0x0012, true, "The desktop colour depth is not supported"},
    {0x0013, true, "Unable to open the window"},
    {0x0014, true, "Two sound handlers declared"},
    {0x0015, true, "Unable to allocate dynamic memory for data file cache"},
    {0x0020, true, "Unable to allocate dynamic memory for image"},
    {0x0021, false, "Unable to startup the font system"},
    {0x0022, true, "Unable to load font from disk"},
    {0x0023, true, "Unable to allocate dynamic memory for font"},
    {0x0024, false, "Unable to set the font pixel size"},
    {0x0025, false, "Unable to render font glyph"},
    {0x0026, true, "Unable to open PCX image file"},
    {0x0027, true, "Unable to read PCX header from file"},
    {0x0028, false, "Invalid number of sprite images specified"},
    {0x0029, false, "Unable to allocate memory for sprite image"},
    {0x002A, false, "No PCX palatte found in file"},
    {0x0030, false, "Invalid number of stars specified for starfeild"},
    {0x0031, false, "Invalid starfield dimentions specifed"},
    {0x0032, false, "Unable to allocate memory for starfield"},
    {0x0040, true, "Invalid argument format for command line option:"},
    {0x0041, true, "No argument for command line option:"},
    {0x0042, true, "Unrecognised command line option:"},
    {0x0050, true, "Unable to allocate dynamic memory for http"},
    {0x0051, true, "Unable to open sockets"},
    {0x0060, true, "Screen object has invalid size"},
    {0x0061, false, "Unable to allocate memory for button title"},
    {0x0062, false, "Invalid button size or title"},
    {0x0063, false, "Unable to allocate memory for dialog title"},
    {0x0064, false, "Invalid dialog size or title"},
    {0x0065, false, "Unable to allocate memory for script title"},
    {0x0066, false, "Unable to allocate memory for about box close button"},
    {0x0067, false, "Unable to allocate memory for about box scripts"},
    {0x0068, false, "Unable to allocate memory for keypad data members"},
    {0x0069, true, "Invalid area count supplied to page manager"},
    {0x006A, true, "Two page managers declared"},
    {0x006B, false, "Unable to allocate memory for page manager areas"},
    {0x006C, true, "Two page tool managers declared"},
    {0x0070, false, "Srollbar slew values are invalid"},
    {0x0071, false, "Scrollbar is not on the drawable screen"},
    {0x0072, false, "The scrollbar slew variable pointer is invalid"},
    {0x0073, true, "Scrollbar slew variable is of the wrong type"},
    {0x0074, false, "Invalid scrollbar type"},
    {0x0080, false, "Invalid dimensions passed to edit box constructor"},
    {0x0081, false, "Unable to allocate memory for edit box buffer"},
    {0x0090, false, "Unable to allocate memory for text window screen buffer"},
    {0x0091, true, "Unable to allocate memory for text window data buffer"},
    {0x0100, false, "Invalid number of rows passed to list box"},
    {0x0101, false, "List box start selection not found in list"},
    {0x0110, false, "Invalid dimensions passed to progress bar constructor"},
    {0x0111, false, "Unable to allocate memory for progress bar title"},
    {0x1001, true, "Invalid player attributes passed to constructor"},
    {0x1010, true, "Unable to open dungeon amp config file"},
    {0x1011, false, "Unknown token read from dungeon map config file"},
    {0x1020, true, "Unable to allocate dynamic memory for table "},
    {0x1021, true, "Unable to allocate dynamic memory for fixture"},
    {0x1022, true, "Unable to allocate dynamic memory for competition"},
    {0x1023, false, "Invalid race entry found in "},
    {0x1024, false, "Invalid injury area found in "},
    {0x1025, true, "Unable to open competition file"},
};

// Text for the box only: no answer is read back from the handler.
constexpr const char* MORE_INFORMATION_QUESTION = "\n\nDo you require more information?";
constexpr const char* FATAL_EXIT_TEXT = "Application was unable to continue";
// Includes the terminator, so a formatted report keeps at most 4095 characters and the rest is
// cut.
constexpr int32_t REPORT_BUFFER_SIZE = 4096;

// Null means that messages go to standard error instead.
ENGINE_BOX_HANDLER message_box_handler = nullptr;
ENGINE_BOX_HANDLER fatal_error_handler = nullptr;

// Both texts are taken as Windows-1252 and converted to UTF-8; the separators are plain ASCII and
// need no conversion. The line is built first and written in one call. Title "Error" with text "x"
// gives "Error: x" and a line break, and a null title or text counts as empty.
void write_to_standard_error(const char* title, const char* text) {
    std::string line = cp1252_to_utf8(title != nullptr ? title : "");
    line += ": ";
    line += cp1252_to_utf8(text != nullptr ? text : "");
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

// Shows the fatal box, writes the text to standard error and ends the process.
[[noreturn]] void end_program(const char* title, const char* text) {
    if (fatal_error_handler != nullptr) {
        // Copied before the shared pointer is cleared, since the call below still needs it. A
        // handler that returns does not stop the exit.
        ENGINE_BOX_HANDLER handler = fatal_error_handler;
        fatal_error_handler = nullptr;  // a fatal error inside the handler ends at once
        handler(title, text);
    }
    // Written even after a handler has shown the box, so the reason also reaches the terminal
    // output.
    write_to_standard_error(title, text);
    write_to_standard_error(title, FATAL_EXIT_TEXT);
    zirk_platform_stream().write_entry(nullptr, 0, text, true);
    // _Exit need not flush stdio buffers, so the open output streams are flushed here or their
    // last lines could be lost.
    std::fflush(nullptr);
    // Skips static destructors and atexit handlers, so shared objects that were half changed at
    // the point of failure are not torn down.
    std::_Exit(FATAL_EXIT_CODE);
}

}  // namespace

// Holds one handler at a time: a new one replaces the last, and null brings back standard error.
void set_message_box_handler(ENGINE_BOX_HANDLER handler) { message_box_handler = handler; }

void set_fatal_error_handler(ENGINE_BOX_HANDLER handler) { fatal_error_handler = handler; }

// Uses one destination or the other, unlike end_program, which writes to standard error in either
// case.
void show_engine_message_box(const char* title, const char* text) {
    if (message_box_handler != nullptr) {
        message_box_handler(title, text);
    } else {
        write_to_standard_error(title, text);
    }
}

// Builds a heading, the table text and the optional parts. Code 0x0041 with detail "-w" gives
// "ERROR: 0041:", then "No argument for command line option: ", then "-w" on a line of its own,
// then the question, because that entry has asks_more set.
std::string engine_error_text(int32_t code, const char* detail) {
    for (const ENGINE_MESSAGE& entry : ENGINE_ERRORS) {
        if (entry.code != code) continue;
        // The longest heading is 7 characters, 8 hex digits, a colon, a line break and the
        // terminator, 18 bytes in all, so 32 is enough.
        char head[32];
        std::snprintf(head, sizeof head, "ERROR: %04X:\n", static_cast<unsigned>(code));
        std::string text = head;
        text += entry.text;
        text += ' ';
        if (detail != nullptr && detail[0] != '\0') text += std::string("\n") + detail;
        if (entry.asks_more) text += MORE_INFORMATION_QUESTION;
        return text;
    }
    // The code and the detail are both lost for a number that is not in the table.
    return "ERROR: Undefined error encountered";
}

// Differs from the error form in that the detail follows on the same line: code 0x0001 with
// "log.txt" ends in "Unable to create debug file log.txt".
std::string engine_warning_text(int32_t code, const char* detail) {
    for (const ENGINE_WARNING& entry : ENGINE_WARNINGS) {
        if (entry.code != code) continue;
        char head[32];
        std::snprintf(head, sizeof head, "WARNING: %04X:\n", static_cast<unsigned>(code));
        std::string text = head;
        text += entry.text;
        text += ' ';
        if (entry.takes_detail && detail != nullptr) text += detail;
        if (entry.asks_more) text += MORE_INFORMATION_QUESTION;
        return text;
    }
    return "WARNING: Undefined warning encountered";
}

void engine_warning(int32_t code, const char* detail) {
    std::string text = engine_warning_text(code, detail);
    // The text lives only until this function returns, so a handler that needs it later must keep
    // a copy.
    show_engine_message_box("Warning", text.c_str());
}

// Does not return, since end_program ends the process. An unknown code ends it too, with the
// undefined error text.
void fatal_engine_error(int32_t code, const char* detail) {
    std::string text = engine_error_text(code, detail);
    end_program("Error", text.c_str());
}

void show_error_box(const char* format, ...) {
    if (format == nullptr) return;
    char text[REPORT_BUFFER_SIZE];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    show_engine_message_box("Error", text);
}

void fatal_error_exit(const char* format, ...) {
    // A null format returns to the caller before anything is shown, so only a call with a format
    // ends the process.
    if (format == nullptr) return;
    char text[REPORT_BUFFER_SIZE];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    end_program("Error", text);
}

// The result points into a static string that the next call rewrites, so callers must copy it to
// keep it. The date and time are those of compiling this one source file, and stay the same when
// only other files are rebuilt.
const char* get_build_banner(const char* application_title) {
    static std::string banner;
    banner = application_title != nullptr ? application_title : "";
    banner += "\nBuilt on " __DATE__ " at " __TIME__ "\n\n";
    banner += "This program was developed with the ZIRK Development Libraries.";
    return banner.c_str();
}
