#include "framework/online_options.h"

#include "framework/app_settings.h"
#include "online/ftp_client.h"
#include "zirk/debug_stream.h"

void apply_online_options() {
    const APP_SETTINGS& settings = current_app_settings();
    FTP_CLIENT_OPTIONS& options = ftp_client_options();
    options.timeout_milliseconds = settings.ftp_timeout_milliseconds;
    options.http_timeout_milliseconds = settings.http_timeout_milliseconds;
    options.handle_team_files_after_import = settings.handle_team_files_after_import;
    static DEBUG_STREAM* trace = nullptr;
    if (settings.ftp_trace_mode != 0 && trace == nullptr) trace = new DEBUG_STREAM("ftp_trace");
    options.trace = settings.ftp_trace_mode != 0 ? trace : nullptr;
}
