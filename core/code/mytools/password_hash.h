// PASSWORD_HASH: a salted, slow hash of a log-in password (PBKDF2-HMAC-SHA256) and its 53-byte stored form.
//
// The password itself is never kept: only a random salt and the derived
// digest, from which the text cannot be recovered. A check derives the
// digest of the entered text with the stored salt and iteration count and
// compares the two in constant time.
//
// Stored form (53 bytes): u8 kind (0 no password, 1 PBKDF2-HMAC-SHA256),
// i32 iterations, 16 bytes salt, 32 bytes digest.
#pragma once

#include <cstdint>

class DATA_IO;

enum PASSWORD_HASH_KIND : uint8_t {
    PASSWORD_HASH_NONE = 0,
    PASSWORD_HASH_PBKDF2_SHA256 = 1,
};

constexpr int32_t PASSWORD_SALT_SIZE = 16;
constexpr int32_t PASSWORD_DIGEST_SIZE = 32;
// Bytes of the stored form.
constexpr int32_t PASSWORD_HASH_STORED_SIZE = 1 + 4 + PASSWORD_SALT_SIZE + PASSWORD_DIGEST_SIZE;
// Iterations of a new hash.
constexpr int32_t PASSWORD_HASH_ITERATIONS = 100000;
// Most iterations a stored hash may ask for (a larger count is refused when
// read, so that a damaged file cannot stall a check for hours).
constexpr int32_t PASSWORD_HASH_MAX_ITERATIONS = 10000000;

class PASSWORD_HASH {
public:
    // No password.
    bool is_set() const { return kind != PASSWORD_HASH_NONE; }
    // Forgets the password: no password.
    void clear();
    // Hashes the text under a new random salt. A null or empty text means no
    // password (cleared). False, leaving the hash as it was, when the random
    // source or the hash function fails.
    bool set(const char* text);
    // True when the text hashes to the stored digest; false without a
    // password. The digests are compared in constant time.
    bool matches(const char* text) const;
    // Draws a new salt and keeps the digest, so that no text matches any more
    // until set is called again. Nothing without a password; false when the
    // random source fails (the hash is then cleared of its digest as well,
    // still matching nothing).
    bool renew_salt();

    // The 53-byte stored form, both directions. Reading fails for an unknown
    // kind or, with a password, an iteration count outside
    // 1..PASSWORD_HASH_MAX_ITERATIONS.
    bool serialize(DATA_IO& io);

    bool operator==(const PASSWORD_HASH& other) const;

    uint8_t kind = PASSWORD_HASH_NONE;
    int32_t iterations = 0;
    uint8_t salt[PASSWORD_SALT_SIZE] = {};
    uint8_t digest[PASSWORD_DIGEST_SIZE] = {};
};

// The iteration count of new hashes: PASSWORD_HASH_ITERATIONS unless a test
// lowered it.
int32_t get_password_hash_iterations();
// Test hook: new hashes use this many iterations (1..PASSWORD_HASH_ITERATIONS);
// any other value restores the default. Hashes keep their own count, so
// hashes made under either setting stay checkable.
void set_password_hash_iterations_for_tests(int32_t iterations);
