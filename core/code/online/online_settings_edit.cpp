/*
 * Turns texts typed into the online settings form into stored FTP and e-mail settings, tests an
 * FTP record against its server, and loads the local connection preferences. Both store functions
 * clean the text first, then check its length and only then assign, so a refused text leaves the
 * setting as it was. The connection test changes no settings and returns its findings as text.
 */
#include "online/online_settings_edit.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "database/account_data_files.h"
#include "database/database.h"
#include "model/world/world.h"
#include "online/ftp_client.h"
#include "zirk/config_file.h"

namespace {

// The end is searched only once a first character is known to exist. For " a b " the first is at 1
// and the last at 3, so 3 characters are kept and the inner space stays.
std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string forward_slashes(std::string text) {
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

// A host or server name: trimmed, lower case, forward slashes, one trailing "/" less.
std::string host_name(const std::string& typed) {
    // " FTP.Host/ " becomes "ftp.host". Trimming comes before the slash is removed, since a
    // trailing blank would otherwise hide it.
    std::string text = forward_slashes(trimmed(typed));
    // The character goes through unsigned char because tolower is undefined for negative values,
    // which a signed char gives for letters outside ASCII.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!text.empty() && text.back() == '/') text.pop_back();
    return text;
}

// Exactly ACCOUNTS_MAX_TEXT characters still fit. Callers pass the cleaned text, so blanks that
// were trimmed away do not count.
bool fits(const std::string& text, const char* field, std::string& error) {
    if (static_cast<int32_t>(text.size()) <= ACCOUNTS_MAX_TEXT) return true;
    error = std::string("The ") + field + " may hold at most " + std::to_string(ACCOUNTS_MAX_TEXT) + " characters.";
    return false;
}

}  // namespace

bool store_transfer_field(TRANSFER_SETTINGS& record, int32_t field, const std::string& typed, std::string& error) {
    switch (field) {
    case TRANSFER_HOST: {
        const std::string text = host_name(typed);
        if (!fits(text, "host", error)) return false;
        record.host = text.c_str();
        return true;
    }
    // The user name and the password are stored exactly as typed, because a blank at either end
    // may belong to them.
    case TRANSFER_USER:
        if (!fits(typed, "user name", error)) return false;
        record.user = typed.c_str();
        return true;
    case TRANSFER_PASSWORD:
        if (!fits(typed, "password", error)) return false;
        record.password = typed.c_str();
        return true;
    // Text without a leading number gives 0, which the report upload later refuses as a port below
    // 1.
    case TRANSFER_PORT: record.port = static_cast<int32_t>(std::atol(typed.c_str())); return true;
    case TRANSFER_URL: {
        const std::string text = forward_slashes(trimmed(typed));
        if (!fits(text, "URL", error)) return false;
        record.url = text.c_str();
        return true;
    }
    case TRANSFER_PATH: {
        std::string text = forward_slashes(trimmed(typed));
        // The slash is added before the length check and counts towards it: 85 characters without
        // a leading "/" become 86 and are refused. An empty path becomes "/".
        if (text.empty() || text[0] != '/') text = "/" + text;
        if (!fits(text, "path", error)) return false;
        record.path = text.c_str();
        return true;
    }
    case TRANSFER_FILE_NAME: {
        const std::string text = trimmed(typed);
        if (!fits(text, "league file name", error)) return false;
        record.file_name = text.c_str();
        return true;
    }
    // An unknown field, such as the unused offset 6, gives false without touching the error text.
    default: return false;
    }
}

bool store_email_field(WORLD& world, int32_t id, const std::string& typed, std::string& error) {
    switch (id) {
    case 549: if (!fits(typed, "sender name", error)) return false; world.email_sender_name = typed.c_str(); return true;
    case 550:
        if (!fits(typed, "sender address", error)) return false;
        world.email_sender_address = typed.c_str();
        return true;
    case 551: if (!fits(typed, "user name", error)) return false; world.email_user_name = typed.c_str(); return true;
    case 552: if (!fits(typed, "password", error)) return false; world.email_password = typed.c_str(); return true;
    case 553: {
        const std::string text = host_name(typed);
        if (!fits(text, "SMTP server", error)) return false;
        world.smtp_server = text.c_str();
        return true;
    }
    case 554: world.smtp_port = static_cast<int32_t>(std::atol(typed.c_str())); return true;
    case 556:
        world.smtp_use_ssl = typed == "1" ? 1 : 0;
        // Ticking the box overwrites the port typed earlier, so a different port has to be stored
        // after it. Clearing the box leaves the port as it is.
        if (world.smtp_use_ssl != 0) world.smtp_port = 465;
        return true;
    default: return false;
    }
}

std::string ftp_connection_report(DATABASE& database, const TRANSFER_SETTINGS& record) {
    FTP_CLIENT client;
    client.set_timeouts();
    const std::string host = record.host.c_str();
    if (!client.open(record.password.c_str(), record.user.c_str(), record.host.c_str(),
                     static_cast<uint16_t>(record.port), get_effective_ftp_mode(&database, record.transfer_mode),
                     record.security_mode)) {
        return "Fenwold Baseball could not connect to " + host + ".";
    }
    const std::string path = record.path.c_str();
    // A folder that cannot be opened does not end the test; the result is kept and reported after
    // the connection has closed.
    const bool folder = ftp_change_remote_folder(&client, true, false, path.c_str());
    std::string report = "Fenwold Baseball connected successfully to " + host + ".";
    std::string listing;
    client.get_dir_listing("", listing);
    // An empty listing adds no line to the report, so a missing line is the only sign of it.
    if (!listing.empty()) report += "\nDirectory listing received.";
    client.close();
    report += folder ? "\nFolder '" + path + "' exists" : "\nAttention - Fenwold Baseball could not open the folder '" + path + "'";
    return report;
}

void read_local_connection_preferences(DATABASE& database) {
    if (database.world == nullptr) return;
    int32_t prefer_html = 0;
    int32_t forced_mode = 0;
    if (CONFIG_FILE* settings = database.league_settings) {
        // A key that cannot be read counts as 0, and without a settings file both preferences are
        // 0 as well. The world's copies are therefore overwritten in every case.
        if (!settings->get_int("prefer_html", prefer_html)) prefer_html = 0;
        if (!settings->get_int("force_ftp_mode", forced_mode)) forced_mode = 0;
    }
    database.world->prefer_html_download = prefer_html == 1 ? 1 : 0;
    // Values outside 0 to 2 fall back to 0, so a 3 in the settings gives 0.
    database.world->forced_ftp_mode = forced_mode >= 0 && forced_mode <= 2 ? forced_mode : 0;
}
