// Tests of the world password: open access without a password, a password that survives the stored form only as a hash, and the enciphered password of older files.
#include <gtest/gtest.h>

#include <string>

#include "memory_device.h"
#include "model/world/world_password.h"
#include "mytools/utility_functions.h"
#include "zirk/data_io.h"

namespace {

using test_support::MEMORY_DEVICE;

class WorldPassword : public ::testing::Test {
protected:
    void SetUp() override { set_password_hash_iterations_for_tests(50); }
    void TearDown() override { set_password_hash_iterations_for_tests(0); }
};

std::string stored(WORLD_PASSWORD& password) {
    MEMORY_DEVICE device;
    DATA_IO io(device, DATA_IO::WRITING, 1);
    EXPECT_TRUE(password.serialize(io));
    return device.text();
}

// A password read back from its stored bytes, as when the world is loaded.
bool read_back(const std::string& bytes, WORLD_PASSWORD& password) {
    MEMORY_DEVICE device(bytes);
    DATA_IO io(device, DATA_IO::READING, 1);
    return password.serialize(io) && device.position == static_cast<int32_t>(bytes.size());
}

TEST_F(WorldPassword, AnyTextOpensWhileNoPasswordIsSet) {
    WORLD_PASSWORD password;
    for (const char* text : {"", "x", "anything", static_cast<const char*>(nullptr)}) {
        EXPECT_TRUE(password.check_password(text));
    }
    WORLD_PASSWORD loaded;
    ASSERT_TRUE(read_back(stored(password), loaded));
    EXPECT_FALSE(loaded.is_set());
    EXPECT_TRUE(loaded.check_password("whatever"));
}

TEST_F(WorldPassword, LoadedWorldAcceptsOnlyThePasswordThenAnyTextThisSession) {
    WORLD_PASSWORD password;
    ASSERT_TRUE(password.set_password("x"));
    // Setting it grants access for this session.
    EXPECT_TRUE(password.check_password("wrong"));

    const std::string bytes = stored(password);
    EXPECT_EQ(bytes.size(), static_cast<size_t>(PASSWORD_HASH_STORED_SIZE));

    WORLD_PASSWORD loaded;
    ASSERT_TRUE(read_back(bytes, loaded));
    for (const char* wrong : {"", "X", "x ", "xx", static_cast<const char*>(nullptr)}) {
        EXPECT_FALSE(loaded.check_password(wrong)) << (wrong ? wrong : "(null)");
    }
    EXPECT_TRUE(loaded.check_password("x"));
    // Access granted until the world is loaded again.
    EXPECT_TRUE(loaded.check_password("wrong"));
    ASSERT_TRUE(read_back(bytes, loaded));
    EXPECT_FALSE(loaded.check_password("wrong"));
}

TEST_F(WorldPassword, ClearTextIsInNoStoredByte) {
    const std::string secret = "Commissioner-Secret";
    WORLD_PASSWORD password;
    ASSERT_TRUE(password.set_password(secret.c_str()));
    const std::string bytes = stored(password);
    EXPECT_EQ(bytes.find(secret), std::string::npos);
    EXPECT_EQ(bytes.find("Commissioner"), std::string::npos);
}

TEST_F(WorldPassword, OlderEncipheredPasswordIsDecipheredAndHashed) {
    const std::string key = "LeagueKey42";
    const std::string enciphered = UTILITY_FUNCTIONS::get_encrypted_string("Pennant", key.c_str());

    WORLD_PASSWORD password;
    ASSERT_TRUE(password.set_from_enciphered(enciphered.c_str(), key.c_str()));
    ASSERT_TRUE(password.is_set());
    EXPECT_FALSE(password.check_password("pennant"));
    EXPECT_FALSE(password.check_password(enciphered.c_str()));

    const std::string bytes = stored(password);
    EXPECT_EQ(bytes.find("Pennant"), std::string::npos);
    WORLD_PASSWORD loaded;
    ASSERT_TRUE(read_back(bytes, loaded));
    EXPECT_TRUE(loaded.check_password("Pennant"));

    // An empty enciphered text is no password.
    WORLD_PASSWORD open;
    EXPECT_TRUE(open.set_from_enciphered("", key.c_str()));
    EXPECT_FALSE(open.is_set());
    EXPECT_TRUE(open.check_password("anything"));
}

}  // namespace
