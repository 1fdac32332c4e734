// The account data files of an online league: the commissioner's connection and e-mail settings
// ("accountsdata_commish.dat") and the general managers' ("accountsdata_gms.dat") in the league's
// "settings" folder. Every text is scrambled with the file's key (the key setting of "db.cfg", or its
// built-in default, and the fixed suffix); a check word shows that the key is right. The scrambling only
// hides the passwords from a glance.
//
// Layout: the byte-order byte, the common ".dat" header (format version 1, no records), the check word,
// then for the commissioner the league-file upload and report upload records and the e-mail block, for the
// general managers the league-file download and team-file transfer records. A record: host, user,
// password, path, file name and address (scrambled texts), port and the reserved number (int32), use-FTP,
// mode and security (bytes), the end marker 1234. The e-mail block: user name, password, sender address,
// server and sender name (scrambled), port (int32), SSL (byte), the end marker.
#pragma once

#include <cstdint>

class DATABASE;
class WORLD;
struct TRANSFER_SETTINGS;

constexpr const char* ACCOUNTS_COMMISSIONER_FILE = "accountsdata_commish.dat";
constexpr const char* ACCOUNTS_GENERAL_MANAGERS_FILE = "accountsdata_gms.dat";
// Every copy of the program reads every other's files with these: never change them.
constexpr const char* ACCOUNTS_DEFAULT_COMMISSIONER_KEY = "Q7mTfR2xLk9PwZ4cHn8V";
constexpr const char* ACCOUNTS_DEFAULT_GENERAL_MANAGERS_KEY = "Bd5YsJ3qNe6GtU1rMa0X";
constexpr const char* ACCOUNTS_KEY_SUFFIX = "k4Rw9ZpE2m";
constexpr const char* ACCOUNTS_CHECK_TEXT = "FenwoldAccounts";
constexpr int32_t ACCOUNTS_FORMAT_VERSION = 1;
constexpr int32_t ACCOUNTS_END_MARKER = 1234;
// The longest text a scrambled field keeps.
constexpr int32_t ACCOUNTS_MAX_TEXT = 85;

// The file's key: the trimmed key setting of "db.cfg" ("key_commish" or "key_gms"), an empty one replaced by
// its default (written back to "db.cfg"), followed by the suffix.
const char* get_accounts_key(DATABASE& database, bool commissioner_file, char* buffer, int32_t size);

// The label of the first text of the file's settings longer than ACCOUNTS_MAX_TEXT characters (such as
// "League file upload: host"); null when every text fits.
const char* find_too_long_account_text(const WORLD& world, bool commissioner_file);

// Writes one file: only for a commissioner, and only when every text fits (a longer one would no longer
// work once cut). False when nothing or not all was written.
bool save_accounts_data(DATABASE& database, bool commissioner_file);
// Loads one file into the world, all of it or nothing: the commissioner's only for a commissioner (true for
// anyone else), true without a file or for an empty one; false for a bad header, a wrong key, a damaged or
// cut file.
bool load_account_data_file(DATABASE& database, bool commissioner_file);
// The commissioner's file and then the general managers', each logged.
void load_accounts_data(DATABASE& database);

// The six-entry mode list: (mode, security) of index 0..5 are (1,0) (1,1) (1,2) (2,0) (2,1) (2,2); any
// other pair gives -1, any other index changes nothing.
int32_t get_ftp_mode_index(const TRANSFER_SETTINGS& settings);
void set_ftp_mode_from_index(TRANSFER_SETTINGS& settings, int32_t index);
