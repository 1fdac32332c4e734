// The edits of the online league's FTP and e-mail settings as the settings form stores them, and its FTP
// connection test. A text longer than the account data files keep (85 characters) is refused with its
// field named, since a cut password or host would no longer work.
#pragma once

#include <cstdint>
#include <string>

class DATABASE;
class WORLD;
struct TRANSFER_SETTINGS;

// The fields of a record by their offset in the form.
enum TRANSFER_FIELD : int32_t {
    TRANSFER_HOST = 0,
    TRANSFER_USER = 1,
    TRANSFER_PASSWORD = 2,
    TRANSFER_PORT = 3,
    TRANSFER_URL = 4,
    TRANSFER_PATH = 5,
    TRANSFER_FILE_NAME = 7,
};

// Stores a typed text into the record, cleaned as the field wants it (the host in lower case without
// a trailing "/", the path with forward slashes and a leading "/"). False, with the record unchanged and the
// reason in error, for a text too long.
bool store_transfer_field(TRANSFER_SETTINGS& record, int32_t field, const std::string& typed, std::string& error);

// The e-mail fields by the form's ids: 549 sender name, 550 sender address, 551 user name, 552 password,
// 553 server, 554 port; 556 the SSL box (typed "1" or "0"; ticking it sets the port to 465).
bool store_email_field(WORLD& world, int32_t id, const std::string& typed, std::string& error);

// The connection test of a record: the report of the box "FTP connection test completed.".
std::string ftp_connection_report(DATABASE& database, const TRANSFER_SETTINGS& record);

// The local user's two connection preferences of "db.cfg" ("prefer_html": on only for 1; "force_ftp_mode": 0, 1
// or 2, a missing key 0) into the world's copies, which the world file carries from the machine that saved it.
void read_local_connection_preferences(DATABASE& database);
