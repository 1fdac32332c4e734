// Tests of the salted password hash: matching, salting, the stored form and its checks when read.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "memory_device.h"
#include "mytools/password_hash.h"
#include "zirk/data_io.h"

namespace {

using test_support::MEMORY_DEVICE;

// A small iteration count keeps the hashing quick. The count is a global setting that outlives a
// test, so TearDown sets it again even after a test that changed it itself.
class PasswordHash : public ::testing::Test {
protected:
    void SetUp() override { set_password_hash_iterations_for_tests(50); }
    void TearDown() override { set_password_hash_iterations_for_tests(0); }
};

// Takes a non-const reference because serialize both writes and reads the object. EXPECT is used
// since ASSERT macros cannot return from a function with a result.
std::string stored(PASSWORD_HASH& hash) {
    MEMORY_DEVICE device;
    DATA_IO io(device, DATA_IO::WRITING, 1);
    EXPECT_TRUE(hash.serialize(io));
    return device.text();
}

TEST_F(PasswordHash, MatchesOnlyTheTextItWasMadeFrom) {
    PASSWORD_HASH hash;
    EXPECT_FALSE(hash.is_set());
    EXPECT_FALSE(hash.matches(""));

    ASSERT_TRUE(hash.set("Secret\x80 pass"));
    EXPECT_TRUE(hash.is_set());
    EXPECT_EQ(hash.iterations, 50);
    EXPECT_TRUE(hash.matches("Secret\x80 pass"));
    // The wrong texts differ by one letter's case, a missing last letter or an added space, so
    // trimming or case folding would be noticed. The list type is spelled out because nullptr and
    // string literals do not deduce to one type.
    for (const char* wrong : std::initializer_list<const char*>{"secret\x80 pass", "Secret\x80 pas",
                                                                "Secret\x80 pass ", "", nullptr}) {
        EXPECT_FALSE(hash.matches(wrong)) << (wrong ? wrong : "(null)");
    }

    // The same text under another salt gives another digest.
    PASSWORD_HASH other;
    ASSERT_TRUE(other.set("Secret\x80 pass"));
    EXPECT_FALSE(other == hash);
    EXPECT_TRUE(other.matches("Secret\x80 pass"));

    // An empty text means no password.
    ASSERT_TRUE(hash.set(""));
    // Setting the empty text succeeds and removes the earlier password, and a hash that is not set
    // matches nothing, not even "".
    EXPECT_FALSE(hash.is_set());
    EXPECT_FALSE(hash.matches("Secret\x80 pass"));
}

// The count travels with each hash, so changing the global setting affects new hashes but leaves
// existing ones checkable.
TEST_F(PasswordHash, KeepsItsOwnIterationCountAndRenewingTheSaltLocksIt) {
    PASSWORD_HASH hash;
    ASSERT_TRUE(hash.set("pitch"));
    set_password_hash_iterations_for_tests(7);
    EXPECT_TRUE(hash.matches("pitch"));  // checked with its own 50 iterations
    PASSWORD_HASH later;
    ASSERT_TRUE(later.set("pitch"));
    EXPECT_EQ(later.iterations, 7);

    // Out-of-range test values restore the default.
    set_password_hash_iterations_for_tests(PASSWORD_HASH_ITERATIONS + 1);
    EXPECT_EQ(get_password_hash_iterations(), PASSWORD_HASH_ITERATIONS);

    // The plain text is not at hand when the salt changes, so the digest cannot be made to fit
    // again: the hash still counts as set, but the old password no longer matches.
    EXPECT_TRUE(hash.renew_salt());
    EXPECT_TRUE(hash.is_set());
    EXPECT_FALSE(hash.matches("pitch"));
}

TEST_F(PasswordHash, StoredFormRoundTripsAndRefusesUnknownOrRunawayHashes) {
    PASSWORD_HASH hash;
    ASSERT_TRUE(hash.set("curveball"));
    const std::string bytes = stored(hash);
    // ASSERT, because the code below indexes and cuts these bytes by the expected size.
    ASSERT_EQ(bytes.size(), static_cast<size_t>(PASSWORD_HASH_STORED_SIZE));
    EXPECT_EQ(bytes.find("curveball"), std::string::npos);

    MEMORY_DEVICE device(bytes);
    PASSWORD_HASH back;
    DATA_IO io(device, DATA_IO::READING, 1);
    ASSERT_TRUE(back.serialize(io));
    EXPECT_TRUE(back == hash);
    EXPECT_TRUE(back.matches("curveball"));
    EXPECT_EQ(stored(back), bytes);

    struct CASE {
        const char* what;
        uint8_t kind;
        int32_t iterations;
        bool readable;
    };
    // A count is accepted from 1 to the maximum when a password is set, and 0 is fine without one.
    // The upper bound matters because matching runs as many iterations as the stored count says.
    const CASE cases[] = {
        {"no password, any count", PASSWORD_HASH_NONE, 0, true},
        {"unknown kind", 2, 50, false},
        {"no iterations", PASSWORD_HASH_PBKDF2_SHA256, 0, false},
        {"negative iterations", PASSWORD_HASH_PBKDF2_SHA256, -5, false},
        {"runaway iterations", PASSWORD_HASH_PBKDF2_SHA256, PASSWORD_HASH_MAX_ITERATIONS + 1, false},
        {"largest count", PASSWORD_HASH_PBKDF2_SHA256, PASSWORD_HASH_MAX_ITERATIONS, true},
    };
    for (const CASE& c : cases) {
        std::string changed = bytes;
        changed[0] = static_cast<char>(c.kind);
        // Byte 0 holds the kind and bytes 1 to 4 the count, lowest byte first: 50 becomes 32 00 00
        // 00 in hex and -5 becomes FB FF FF FF. The remaining bytes stay those of the real hash,
        // so the header alone decides the outcome.
        for (int32_t i = 0; i < 4; ++i) changed[1 + i] = static_cast<char>((c.iterations >> (8 * i)) & 0xFF);
        MEMORY_DEVICE source(changed);
        DATA_IO reader(source, DATA_IO::READING, 1);
        PASSWORD_HASH read;
        EXPECT_EQ(read.serialize(reader), c.readable) << c.what;
        // A refusal must also mark the reader as failed, so that code which checks the stream
        // later notices it.
        EXPECT_EQ(reader.ok(), c.readable) << c.what;
    }

    // Cut short.
    MEMORY_DEVICE short_device(bytes.substr(0, PASSWORD_HASH_STORED_SIZE - 1));
    DATA_IO short_reader(short_device, DATA_IO::READING, 1);
    PASSWORD_HASH cut;
    EXPECT_FALSE(cut.serialize(short_reader));
}

}  // namespace
