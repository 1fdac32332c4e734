/*
 * Copies the current settings into the FTP client's shared options, switches the trace stream to
 * match, and shows the user why a transfer cannot start. The settings are copied, not referenced,
 * so a change counts only after apply_online_options runs again.
 */
#include "framework/online_options.h"

#include "framework/app_settings.h"
#include "framework/page_base.h"
#include "mytools/ui_services.h"
#include "online/ftp_client.h"
#include "wm_system.h"
#include "zirk/debug_stream.h"

void apply_online_options() {
    const APP_SETTINGS& settings = current_app_settings();
    FTP_CLIENT_OPTIONS& options = ftp_client_options();
    options.timeout_milliseconds = settings.ftp_timeout_milliseconds;
    options.http_timeout_milliseconds = settings.http_timeout_milliseconds;
    options.handle_team_files_after_import = settings.handle_team_files_after_import;
    DEBUG_STREAM* trace = ftp_trace_stream();
    const bool on = settings.ftp_trace_mode != 0;
    // Flags are set only when on and off really change, so a repeated call leaves a running trace
    // as it is.
    if (trace != nullptr && (trace->get_flags() != 0) != on)
        trace->set_flags(on ? static_cast<uint16_t>(DEBUG_STREAM::WRITE_TO_FILE | DEBUG_STREAM::TRUNCATE_FILE_ON_FIRST_WRITE)
                            : 0);
    options.trace = on ? trace : nullptr;
}

DEBUG_STREAM* ftp_trace_stream() {
    static DEBUG_STREAM* trace = new DEBUG_STREAM("ftp_trace");
    return trace;
}

void show_ftp_start_refusal(const char* title, const char* text, int32_t help_topic) {
    auto* page = dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    if (page != nullptr) {
        page->open_message_box(help_topic, title, text);
        return;
    }
    msgbox(title, text);
}
