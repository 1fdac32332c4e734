// WORLD_PASSWORD: setting, checking and storing the world password, and taking the enciphered password of older files.
#include "model/world/world_password.h"

#include <cstring>

#include <openssl/crypto.h>

#include "mytools/error_reports.h"
#include "mytools/utility_functions.h"
#include "zirk/data_io.h"

bool WORLD_PASSWORD::set_password(const char* text) {
    if (!hash.set(text)) {
        silent_error_msg("WORLD_PASSWORD::set_password - could not hash the password", nullptr);
        return false;
    }
    password_given = 1;
    return true;
}

bool WORLD_PASSWORD::check_password(const char* text) {
    if (!hash.is_set() || password_given == 1) return true;
    const bool granted = text != nullptr && hash.matches(text);
    password_given = granted ? 1 : 0;
    return granted;
}

bool WORLD_PASSWORD::set_from_enciphered(const char* enciphered, const char* key) {
    hash.clear();
    if (enciphered == nullptr || enciphered[0] == '\0') return true;
    // The deciphered text lives in a shared buffer: wipe it once hashed.
    char* clear_text = const_cast<char*>(UTILITY_FUNCTIONS::get_decrypted_string(enciphered, key));
    const bool ok = hash.set(clear_text);
    if (clear_text != nullptr) OPENSSL_cleanse(clear_text, std::strlen(clear_text));
    if (!ok) {
        hash.clear();
        silent_error_msg("WORLD_PASSWORD::set_from_enciphered - could not hash the password", nullptr);
    }
    return ok;
}

bool WORLD_PASSWORD::serialize(DATA_IO& io) {
    if (io.reading()) password_given = 0;
    return hash.serialize(io);
}
