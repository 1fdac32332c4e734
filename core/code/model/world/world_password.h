// WORLD_PASSWORD: the commissioner password of a world, kept only as a salted slow hash, and its stored form.
//
// Older world files held the password enciphered under a key stored next to
// it in the same file (readable by everyone the file was sent to); such a
// password is deciphered once when read and kept from then on only as a
// PASSWORD_HASH (see mytools/password_hash.h).
#pragma once

#include <cstdint>

#include "mytools/password_hash.h"

class DATA_IO;

class WORLD_PASSWORD {
public:
    // Sets the password (a null or empty text: no password) and grants
    // access for this session. False, leaving the password as it was, when
    // the text could not be hashed.
    bool set_password(const char* text);
    // True while no password is set or once access was granted in this
    // session; otherwise true when the text is the password (exact,
    // case-sensitive), which then grants access until the world is loaded
    // again.
    bool check_password(const char* text);
    // True when a password is set and the text is it; grants nothing and
    // ignores the access granted in this session.
    bool matches(const char* text) const { return hash.is_set() && text != nullptr && hash.matches(text); }
    // True when a password is set.
    bool is_set() const { return hash.is_set(); }
    // Takes the password of an older file: the enciphered text and the key
    // it was enciphered with. An empty enciphered text means no password.
    // False when the deciphered text could not be hashed (no password then).
    bool set_from_enciphered(const char* enciphered, const char* key);

    // The stored hash (53 bytes); reading also withdraws the access granted
    // in this session.
    bool serialize(DATA_IO& io);

    // The salted hash of the password; unset when there is none.
    PASSWORD_HASH hash;
    // 1 once access was granted in this session; never stored.
    uint8_t password_given = 0;
};
