/*
 * Moves connection and e-mail settings between the world and two scrambled files, one for the
 * commissioner and one for the general managers. Both directions pass through an ACCOUNT_SETTINGS
 * copy: a save fills it from the world and writes it, a load reads into it and hands it to the
 * world only after the last end marker matched. ACCOUNT_FORM walks the fields in one fixed order
 * for writing and reading alike, so the two cannot drift apart. The key has to be built before the
 * form, because the check word and the texts are scrambled with it. The mode functions at the end
 * work on a single settings record and touch no file.
 */
#include "database/account_data_files.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "database/data_file_header.h"
#include "database/database.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "mytools/log_file.h"
#include "mytools/utility_functions.h"
#include "zirk/config_file.h"
#include "zirk/data_file.h"
#include "zirk/data_io.h"

namespace {

// Pins the lengths of the built-in key parts, so an accidental edit that adds or drops a character
// stops the build. A default key with its suffix is 20 + 10 = 30 characters.
static_assert(std::char_traits<char>::length(ACCOUNTS_DEFAULT_COMMISSIONER_KEY) == 20);
static_assert(std::char_traits<char>::length(ACCOUNTS_DEFAULT_GENERAL_MANAGERS_KEY) == 20);
static_assert(std::char_traits<char>::length(ACCOUNTS_KEY_SUFFIX) == 10);

// The settings a file holds, so that one walk serves writing, reading and the length check.
struct ACCOUNT_SETTINGS {
    // For the commissioner's file these two are the league file upload and the report upload, for
    // the general managers' file the league file download and the team file transfer.
    TRANSFER_SETTINGS first;
    TRANSFER_SETTINGS second;
    ZIRK_STRING email_user_name;
    ZIRK_STRING email_password;
    ZIRK_STRING email_sender_address;
    ZIRK_STRING smtp_server;
    ZIRK_STRING email_sender_name;
    int32_t smtp_port = 25;
    uint8_t smtp_use_ssl = 0;
};

// Copies field by field, so a field added to TRANSFER_SETTINGS is carried by neither save nor load
// until it is named here and in ACCOUNT_FORM::record.
void copy_settings(TRANSFER_SETTINGS& to, const TRANSFER_SETTINGS& from) {
    to.host = from.host;
    to.user = from.user;
    to.password = from.password;
    to.path = from.path;
    to.file_name = from.file_name;
    to.url = from.url;
    to.port = from.port;
    to.value_b = from.value_b;
    to.flag = from.flag;
    to.transfer_mode = from.transfer_mode;
    to.security_mode = from.security_mode;
}

// Takes the e-mail values for both kinds of file, although the general managers' form neither
// writes nor reads them. The choice of records must match give_to_world and
// find_too_long_account_text.
void take_from_world(ACCOUNT_SETTINGS& settings, const WORLD& world, bool commissioner_file) {
    copy_settings(settings.first, commissioner_file ? world.league_file_upload : world.league_file_download);
    copy_settings(settings.second, commissioner_file ? world.report_upload : world.team_file_transfer);
    settings.email_user_name = world.email_user_name;
    settings.email_password = world.email_password;
    settings.email_sender_address = world.email_sender_address;
    settings.smtp_server = world.smtp_server;
    settings.email_sender_name = world.email_sender_name;
    settings.smtp_port = world.smtp_port;
    settings.smtp_use_ssl = world.smtp_use_ssl;
}

void give_to_world(const ACCOUNT_SETTINGS& settings, WORLD& world, bool commissioner_file) {
    copy_settings(commissioner_file ? world.league_file_upload : world.league_file_download, settings.first);
    copy_settings(commissioner_file ? world.report_upload : world.team_file_transfer, settings.second);
    // The general managers' file holds no e-mail block, so the world's e-mail settings stay as
    // they are when it is loaded.
    if (!commissioner_file) return;
    world.email_user_name = settings.email_user_name;
    world.email_password = settings.email_password;
    world.email_sender_address = settings.email_sender_address;
    world.smtp_server = settings.smtp_server;
    world.email_sender_name = settings.email_sender_name;
    world.smtp_port = settings.smtp_port;
    world.smtp_use_ssl = settings.smtp_use_ssl;
}

// The stored form of the file's body after the header, for both directions.
class ACCOUNT_FORM {
public:
    // Keeps the stream reference and the two pointers without copying, so what they refer to must
    // stay valid while the form is in use.
    ACCOUNT_FORM(DATA_IO& io, const char* key, const char* folder_name)
        : io_(io), key_(key), folder_name_(folder_name) {}

    // Writing scrambles into a temporary and leaves the field itself readable; an unallocated
    // field is written like an empty text. Reading assigns the field only after the stored text
    // arrived, so a failed read leaves its former value.
    bool text(ZIRK_STRING& field) {
        if (io_.writing()) {
            ZIRK_STRING stored(
                UTILITY_FUNCTIONS::get_encrypted_string(field.is_allocated() ? field.c_str() : "", key_));
            return io_(stored);
        }
        ZIRK_STRING stored;
        if (!io_(stored)) return false;
        field = UTILITY_FUNCTIONS::get_decrypted_string(stored.c_str(), key_);
        return true;
    }
    // Serves both directions: when writing, end keeps its value and the comparison holds by
    // itself; when reading, it is overwritten from the file, and a different number shows that the
    // reader is out of step with the layout.
    bool marker() {
        int32_t end = ACCOUNTS_END_MARKER;
        return io_(end) && end == ACCOUNTS_END_MARKER;
    }
    bool record(TRANSFER_SETTINGS& settings) {
        // The order of these calls is the file's layout, and the first failure skips the rest.
        // Reordering them would make existing files unreadable.
        bool ok = text(settings.host) && text(settings.user) && text(settings.password) && text(settings.path) &&
                  text(settings.file_name);
        // An empty file name is filled in on reading only, so a save still writes it empty and the
        // loading side uses its own league folder's name.
        if (ok && io_.reading() && settings.file_name.is_empty()) settings.file_name = folder_name_;
        return ok && text(settings.url) && io_(settings.port) && io_(settings.value_b) && io_(settings.flag) &&
               io_.u8(settings.transfer_mode) && io_.u8(settings.security_mode) && marker();
    }
    bool email(ACCOUNT_SETTINGS& settings) {
        bool ok = text(settings.email_user_name) && text(settings.email_password) &&
                  text(settings.email_sender_address) && text(settings.smtp_server) &&
                  text(settings.email_sender_name) && io_(settings.smtp_port);
        // A stored port of 0 or below becomes 25, the same default as in ACCOUNT_SETTINGS; higher
        // numbers are not checked.
        if (ok && io_.reading() && settings.smtp_port < 1) settings.smtp_port = 25;
        return ok && io_(settings.smtp_use_ssl) && marker();
    }
    bool body(ACCOUNT_SETTINGS& settings, bool commissioner_file) {
        return record(settings.first) && record(settings.second) && (!commissioner_file || email(settings));
    }

private:
    DATA_IO& io_;
    const char* key_;
    const char* folder_name_;
};

// Without a current manager the answer is no, which blocks saving and skips the commissioner's
// file on loading.
bool is_commissioner(const DATABASE& database) {
    return database.current_human_manager != nullptr && database.current_human_manager->is_commissioner();
}

const char* file_name_of(bool commissioner_file) {
    return commissioner_file ? ACCOUNTS_COMMISSIONER_FILE : ACCOUNTS_GENERAL_MANAGERS_FILE;
}

void log(const char* name, const char* message) { add_to_log_file(name, message, false); }

}  // namespace

// Can change the league settings as a side effect, on loading as well as on saving, since a blank
// key is replaced there by the default.
const char* get_accounts_key(DATABASE& database, bool commissioner_file, char* buffer, int32_t size) {
    const char* setting = commissioner_file ? "key_commish" : "key_gms";
    std::string key;
    ZIRK_STRING stored;
    if (database.league_settings != nullptr && database.league_settings->get_string(setting, stored)) {
        key = stored.c_str();
    }
    size_t first = key.find_first_not_of(" \t\r\n");
    // Trims blanks at both ends and keeps those inside: for "  abc " first is 2 and the last other
    // character is at 4, so 4 - 2 + 1 = 3 characters remain. A setting of blanks alone becomes
    // empty and falls through to the default.
    key = first == std::string::npos ? "" : key.substr(first, key.find_last_not_of(" \t\r\n") - first + 1);
    if (key.empty()) {
        key = commissioner_file ? ACCOUNTS_DEFAULT_COMMISSIONER_KEY : ACCOUNTS_DEFAULT_GENERAL_MANAGERS_KEY;
        if (database.league_settings != nullptr) database.league_settings->set_value(setting, key.c_str());
    }
    // The result is cut to the buffer. With the 128 bytes both callers here pass, a setting of up
    // to 117 characters keeps the whole suffix; the two sizes must stay equal so that saving and
    // loading cut a longer one alike.
    std::snprintf(buffer, static_cast<size_t>(size), "%s%s", key.c_str(), ACCOUNTS_KEY_SUFFIX);
    return buffer;
}

const char* find_too_long_account_text(const WORLD& world, bool commissioner_file) {
    struct FIELD {
        const char* label;
        const ZIRK_STRING& text;
    };
    const TRANSFER_SETTINGS& first = commissioner_file ? world.league_file_upload : world.league_file_download;
    const TRANSFER_SETTINGS& second = commissioner_file ? world.report_upload : world.team_file_transfer;
    const char* first_name = commissioner_file ? "League file upload" : "League file download";
    const char* second_name = commissioner_file ? "Report upload" : "Team file transfer";
    // Static because the returned pointer refers to it; a later call that finds another long text
    // overwrites it.
    static std::string label;
    auto check = [&](const char* record, const TRANSFER_SETTINGS& settings) -> bool {
        const FIELD fields[] = {{"host", settings.host}, {"user", settings.user},
                                {"password", settings.password}, {"path", settings.path},
                                {"file name", settings.file_name}, {"URL", settings.url}};
        for (const FIELD& field : fields) {
            // The limit itself still fits: 85 characters pass, 86 are reported.
            if (field.text.get_length() > ACCOUNTS_MAX_TEXT) {
                label = std::string(record) + ": " + field.label;
                return true;
            }
        }
        return false;
    };
    if (check(first_name, first) || check(second_name, second)) return label.c_str();
    if (!commissioner_file) return nullptr;
    const FIELD fields[] = {{"user name", world.email_user_name}, {"password", world.email_password},
                            {"sender address", world.email_sender_address}, {"SMTP server", world.smtp_server},
                            {"sender name", world.email_sender_name}};
    for (const FIELD& field : fields) {
        if (field.text.get_length() > ACCOUNTS_MAX_TEXT) {
            label = std::string("E-mail: ") + field.label;
            return label.c_str();
        }
    }
    return nullptr;
}

// The refusals for role, world, folder and text length come before the file is opened, so a
// refused save does not touch an existing file.
bool save_accounts_data(DATABASE& database, bool commissioner_file) {
    if (!is_commissioner(database) || database.world == nullptr) return false;
    FOLDER* folder = database.get_folder(LEAGUE_FOLDER_SETTINGS);
    if (folder == nullptr) return false;
    if (find_too_long_account_text(*database.world, commissioner_file) != nullptr) return false;
    char key[128];
    get_accounts_key(database, commissioner_file, key, sizeof key);
    const char* name = file_name_of(commissioner_file);
    DATA_FILE* file = folder->open_data_file(name, DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return false;
    if (!write_dat_file_header(file, name, ACCOUNTS_FORMAT_VERSION, 0, &database.world->current_date)) {
        log("save_accounts_data", "Could not write file header!");
        close_data_file(&file);
        return false;
    }
    ACCOUNT_SETTINGS settings;
    take_from_world(settings, *database.world, commissioner_file);
    DATA_IO io(*file, DATA_IO::WRITING, ACCOUNTS_FORMAT_VERSION);
    // Goes through the same scrambling as the settings and stands first, so that a load can
    // recognise a wrong key before it reads any of them.
    ZIRK_STRING check(ACCOUNTS_CHECK_TEXT);
    ACCOUNT_FORM form(io, key, database.get_league_folder_name().c_str());
    bool written = form.text(check) && form.body(settings, commissioner_file) && !file->had_write_error();
    // Closing comes first in the expression so that it also happens after a failed write; its own
    // result counts towards success.
    return close_data_file(&file) && written;
}

// True means that nothing was found wrong, not that settings were taken: a missing folder or world
// and a file that cannot be opened also give true.
bool load_account_data_file(DATABASE& database, bool commissioner_file) {
    if (commissioner_file && !is_commissioner(database)) return true;
    FOLDER* folder = database.get_folder(LEAGUE_FOLDER_SETTINGS);
    if (folder == nullptr || database.world == nullptr) return true;
    const char* name = file_name_of(commissioner_file);
    if (!folder->file_exists(name)) return true;
    DATA_FILE* file = folder->open_data_file(name, DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return true;
    if (file->get_length() <= 0) {
        log("load_accounts_data",
            "Could not load file. It exists but does not contain any data (file size = 0 bytes).");
        close_data_file(&file);
        return true;
    }
    char key[128];
    get_accounts_key(database, commissioner_file, key, sizeof key);
    int32_t version = -1;
    int32_t count = -1;
    int16_t byte_order = 0;
    if (!read_dat_file_header(file, name, version, count, byte_order)) {
        log("load_accounts_data", "Could not read file header!");
        close_data_file(&file);
        return false;
    }
    // Read into a copy: the world takes the settings only from a whole file.
    ACCOUNT_SETTINGS settings;
    take_from_world(settings, *database.world, commissioner_file);
    DATA_IO io(*file, DATA_IO::READING, version);
    ACCOUNT_FORM form(io, key, database.get_league_folder_name().c_str());
    ZIRK_STRING check;
    // The check word is compared before the body is read, so a wrong key ends the load there.
    bool sound = form.text(check) && check.equals_text(ACCOUNTS_CHECK_TEXT) && form.body(settings, commissioner_file);
    close_data_file(&file);
    if (sound) give_to_world(settings, *database.world, commissioner_file);
    return sound;
}

void load_accounts_data(DATABASE& database) {
    log("load_accounts_data", load_account_data_file(database, true) ? "Successfully loaded commish accounts data"
                                                                      : "Could not load commish accounts data");
    log("load_accounts_data", load_account_data_file(database, false) ? "Successfully loaded GM accounts data"
                                                                       : "Could not load GM accounts data");
}

int32_t get_ftp_mode_index(const TRANSFER_SETTINGS& settings) {
    if (settings.transfer_mode != 1 && settings.transfer_mode != 2) return -1;
    if (settings.security_mode < 0 || settings.security_mode > 2) return -1;
    // Mode 2 with security 1 gives (2 - 1) * 3 + 1 = 4; set_ftp_mode_from_index turns 4 back into
    // 4 / 3 + 1 = 2 and 4 % 3 = 1.
    return (settings.transfer_mode - 1) * 3 + settings.security_mode;
}

void set_ftp_mode_from_index(TRANSFER_SETTINGS& settings, int32_t index) {
    // Also lets the -1 of get_ftp_mode_index pass without effect, so a pair outside the list
    // survives being read and set again.
    if (index < 0 || index > 5) return;
    settings.transfer_mode = index / 3 + 1;
    settings.security_mode = index % 3;
}
