// PASSWORD_HASH: salted PBKDF2-HMAC-SHA256 password hashes through libcrypto, and their stored form.
#include "mytools/password_hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstring>

#include "zirk/data_io.h"

namespace {

// Keeps a password as a random salt, an iteration count and the digest libcrypto derives from
// both, so that a later check can repeat the derivation. Making a hash and checking a text go
// through the same helper, and each hash carries its own count, so a change of the shared count
// here touches only hashes made afterwards. The stored form is read and written by one routine,
// which accepts a record only if it could be checked later.
int32_t g_iterations = PASSWORD_HASH_ITERATIONS;

// The digest of the text under the salt; false when the library fails.
bool derive(const char* text, const uint8_t* salt, int32_t iterations, uint8_t* out) {
    const size_t length = std::strlen(text);
    // The salt and digest lengths are fixed here, so callers must pass arrays of at least 16 and
    // 32 bytes.
    return PKCS5_PBKDF2_HMAC(text, static_cast<int>(length), salt, PASSWORD_SALT_SIZE, iterations,
                             EVP_sha256(), PASSWORD_DIGEST_SIZE, out) == 1;
}

}  // namespace

int32_t get_password_hash_iterations() { return g_iterations; }

void set_password_hash_iterations_for_tests(int32_t iterations) {
    g_iterations =
        (iterations >= 1 && iterations <= PASSWORD_HASH_ITERATIONS) ? iterations : PASSWORD_HASH_ITERATIONS;
}

void PASSWORD_HASH::clear() {
    OPENSSL_cleanse(salt, sizeof salt);
    OPENSSL_cleanse(digest, sizeof digest);
    kind = PASSWORD_HASH_NONE;
    iterations = 0;
}

bool PASSWORD_HASH::set(const char* text) {
    if (text == nullptr || text[0] == '\0') {
        clear();
        return true;
    }
    // The hash is built in a local copy, so a return on either failure below leaves the members
    // untouched.
    PASSWORD_HASH fresh;
    fresh.kind = PASSWORD_HASH_PBKDF2_SHA256;
    fresh.iterations = g_iterations;
    if (RAND_bytes(fresh.salt, PASSWORD_SALT_SIZE) != 1) return false;
    if (!derive(text, fresh.salt, fresh.iterations, fresh.digest)) return false;
    *this = fresh;
    fresh.clear();
    return true;
}

bool PASSWORD_HASH::matches(const char* text) const {
    if (kind != PASSWORD_HASH_PBKDF2_SHA256 || text == nullptr) return false;
    // The time of a derivation grows with the count, so the range is tested before any work
    // starts.
    if (iterations < 1 || iterations > PASSWORD_HASH_MAX_ITERATIONS) return false;
    uint8_t candidate[PASSWORD_DIGEST_SIZE];
    const bool derived = derive(text, salt, iterations, candidate);
    // The candidate holds no usable bytes after a failed derivation, so the comparison runs only
    // when it succeeded.
    const bool equal = derived && CRYPTO_memcmp(candidate, digest, PASSWORD_DIGEST_SIZE) == 0;
    OPENSSL_cleanse(candidate, sizeof candidate);
    return equal;
}

bool PASSWORD_HASH::renew_salt() {
    if (!is_set()) return true;
    if (RAND_bytes(salt, PASSWORD_SALT_SIZE) == 1) return true;
    // Without a new salt the old password would still open: make the digest
    // one that no derivation produces in practice.
    std::memset(salt, 0, sizeof salt);
    // The kind stays as it was, so is_set still reports a password.
    std::memset(digest, 0xFF, sizeof digest);
    return false;
}

bool PASSWORD_HASH::serialize(DATA_IO& io) {
    io(kind);
    io(iterations);
    io.io_bytes(salt, PASSWORD_SALT_SIZE);
    io.io_bytes(digest, PASSWORD_DIGEST_SIZE);
    if (!io.ok()) return false;
    if (io.reading()) {
        // A record without a password passes whatever its count is: kind 0 with 0 iterations is
        // accepted, kind 1 with 0 iterations is refused, and so is kind 2.
        const bool known =
            kind == PASSWORD_HASH_NONE || (kind == PASSWORD_HASH_PBKDF2_SHA256 && iterations >= 1 &&
                                           iterations <= PASSWORD_HASH_MAX_ITERATIONS);
        if (!known) {
            clear();
            io.io_bytes(nullptr, 1);  // the record is unusable: fail every further step
            return false;
        }
    }
    return true;
}

bool PASSWORD_HASH::operator==(const PASSWORD_HASH& other) const {
    return kind == other.kind && iterations == other.iterations &&
           std::memcmp(salt, other.salt, sizeof salt) == 0 &&
           std::memcmp(digest, other.digest, sizeof digest) == 0;
}
