// The two error channels of the game code: logged only, or logged and shown in a box.
#include "mytools/error_reports.h"

#include <string>

#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "zirk/engine_messages.h"

// Passes error texts to the log and, for visible errors, to a message box as well. Null and empty
// arguments are caught before they are used and mostly answered with boxes that name the bad call.
// XML errors are first assembled into one detail text and then handed to error_msgbox.
void silent_error_msg(const char* text, const char* data) {
    if (text != nullptr) {
        add_to_log_file("ERROR", text, false);
    } else {
        show_error_box("%s", "Error, silent_error_msg called with invalid parameter");
        show_error_box("%s", "add_to_log_file - missing parameter!");
    }
    if (data != nullptr && data[0] != '\0') add_to_log_file("Data", data, false);
}

void visible_error_msg(const char* text) {
    if (text == nullptr) {
        show_error_box("%s", "Error, visible_error_msg called with invalid parameter");
        show_error_box("%s", "add_to_log_file - missing parameter!");
        show_error_box("%s", "error_msgbox() called with invalid parameters!");
        return;
    }
    // Logged before the empty check, so an empty text still reaches this call although its box is
    // replaced by the complaint below.
    add_to_log_file("ERROR", text, false);
    if (text[0] == '\0') {
        show_error_box("%s", "error_msgbox() called with invalid parameters!");
        return;
    }
    msgbox("Error", text, MSGBOX_OK, 0);
    add_to_log_file("error_msgbox", text, true);
}

void xml_error_report(const char* message, const char* context, int32_t line) {
    std::string detail = std::string(message != nullptr ? message : "") + " at line " + std::to_string(line) + " \n\n";
    if (context != nullptr) detail += context;
    // Cuts from the end, so the message and line number at the front outlast a long context.
    if (detail.size() > 1023) detail.resize(1023);
    error_msgbox("XML parsing error", detail.c_str());
}
