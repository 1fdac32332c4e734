// The account data files of an online league: written by a commissioner only, read all or nothing, with the
// fixed keys every copy of the program shares.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>

#include "database/account_data_files.h"
#include "small_world.h"
#include "stored_bytes.h"
#include "zirk/config_file.h"

namespace {

namespace fs = std::filesystem;
using test_support::read_file;

// The written clock of the common header (behind the byte-order byte and 74 bytes of identity, name and game
// date): the only bytes that differ between two writes.
constexpr size_t CLOCK_OFFSET = 1 + 4 + 20 + 50 + 12;
// The clock lies at bytes 87 to 110 of the file, well before the body, which starts at 173;
// blanking it can never touch account data.
constexpr size_t CLOCK_SIZE = 24;
constexpr size_t BODY_OFFSET = 1 + 172;

std::string le32(int32_t value) { return test_support::le_bytes(value, 4); }

// Bodies are compared as hex text, so a failed comparison prints readable byte pairs instead of
// raw control characters.
std::string hex(const std::string& bytes) {
    std::string text;
    char pair[4];
    for (unsigned char c : bytes) {
        std::snprintf(pair, sizeof pair, "%02X ", c);
        text += pair;
    }
    return text;
}

// A text as the file stores it: each character XOR the byte sum of the key, as two hex digits and a blank.
std::string scrambled(const std::string& text, const std::string& key) {
    // The sum is kept in eight bits and wraps at 256, so each XOR result fits the two hex digits
    // of a group.
    uint8_t sum = 0;
    for (char c : key) sum = static_cast<uint8_t>(sum + static_cast<uint8_t>(c));
    std::string stored;
    for (char c : text) {
        char group[4];
        std::snprintf(group, sizeof group, "%02X ", static_cast<unsigned>(static_cast<uint8_t>(c) ^ sum));
        stored += group;
    }
    // The length in front counts stored characters, three for each character of the text: "gm"
    // gives le32(6) and six characters, ten bytes in all. An empty text is just four zero bytes.
    return le32(static_cast<int32_t>(stored.size())) + stored;
}

// A small league whose current manager is a commissioner, with recognisable values in the transfer
// and e-mail settings. Tests change single values of it before saving, and compare files or the
// world afterwards.
class AccountDataFiles : public small_world::WORLD_FOLDERS {
protected:
    void SetUp() override {
        // A fatal assertion inside a called function leaves only that function. The wrapper stops
        // SetUp as well, so the lines below never work on a half-built world.
        ASSERT_NO_FATAL_FAILURE(WORLD_FOLDERS::SetUp());
        ASSERT_NO_FATAL_FAILURE(small_world::build_world(db_, 0));
        db_.league_settings = new CONFIG_FILE(*db_.get_folder(LEAGUE_FOLDER_SETTINGS), "db.cfg", true);
        // The manager belongs to the database's list and this pointer is only borrowed, so it must
        // not be used after free_database().
        manager_ = db_.human_managers.get_as<HUMAN_MANAGER>(0);
        manager_->set_commissioner_rights(true);
        db_.current_human_manager = manager_;
        WORLD& world = *db_.world;
        world.league_file_download.host = "ftp.example";
        world.league_file_download.user = "gm";
        world.league_file_download.password = "secret";
        world.league_file_download.path = "/league";
        world.league_file_download.file_name = "Ace League";
        world.league_file_download.port = 2121;
        world.league_file_download.flag = 1;
        world.league_file_download.transfer_mode = 2;
        world.league_file_download.security_mode = 2;
        world.team_file_transfer.host = "teams.example";
        world.report_upload.host = "reports.example";
        world.league_file_upload.password = "upload-pass";
        world.email_password = "mail-pass";
        world.smtp_server = "smtp.example";
        world.smtp_port = 587;
    }
    void TearDown() override {
        // The database goes before the base class takes down its folders, the reverse of the order
        // in SetUp.
        db_.free_database();
        WORLD_FOLDERS::TearDown();
    }
    std::string settings(const char* name) const { return league("Test.lg", std::string("settings/") + name); }
    static std::string without_clock(std::string bytes) {
        // The clock is overwritten with as many zero bytes, so the size and all other offsets stay
        // comparable. Content too short to hold a whole clock comes back unchanged.
        if (bytes.size() > CLOCK_OFFSET + CLOCK_SIZE) bytes.replace(CLOCK_OFFSET, CLOCK_SIZE, CLOCK_SIZE, '\0');
        return bytes;
    }
    std::string config_value(const char* key) {
        ZIRK_STRING value;
        return db_.league_settings->get_string(key, value) ? value.c_str() : "<none>";
    }

    DATABASE db_{"Test.lg"};
    HUMAN_MANAGER* manager_ = nullptr;
};

// These literals are repeated here on purpose: a changed constant would leave existing account
// files unreadable, as a load with another key is refused.
TEST_F(AccountDataFiles, KeysAndCheckTextAreFixedForEveryCopy) {
    EXPECT_STREQ(ACCOUNTS_DEFAULT_COMMISSIONER_KEY, "Q7mTfR2xLk9PwZ4cHn8V");
    EXPECT_STREQ(ACCOUNTS_DEFAULT_GENERAL_MANAGERS_KEY, "Bd5YsJ3qNe6GtU1rMa0X");
    EXPECT_STREQ(ACCOUNTS_KEY_SUFFIX, "k4Rw9ZpE2m");
    EXPECT_STREQ(ACCOUNTS_CHECK_TEXT, "FenwoldAccounts");
    for (const char* key : {ACCOUNTS_DEFAULT_COMMISSIONER_KEY, ACCOUNTS_DEFAULT_GENERAL_MANAGERS_KEY}) {
        // The cast matters because isalnum() is undefined for negative values, which a plain char
        // can have.
        for (const char* c = key; *c; ++c) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(*c))) << key;
    }
}

TEST_F(AccountDataFiles, GeneralManagersFileHasItsExactBytes) {
    ASSERT_TRUE(save_accounts_data(db_, false));
    const std::string bytes = read_file(settings(ACCOUNTS_GENERAL_MANAGERS_FILE));
    ASSERT_GT(bytes.size(), BODY_OFFSET);
    EXPECT_EQ(bytes[0], '\0') << "byte-order byte";
    EXPECT_EQ(bytes.substr(1, 4), "WEXO");
    // No key has been set in the league settings, so the save takes the default one; the suffix is
    // appended before the byte sum is formed.
    const std::string key = std::string(ACCOUNTS_DEFAULT_GENERAL_MANAGERS_KEY) + ACCOUNTS_KEY_SUFFIX;
    // Builds one transfer record: six length-prefixed texts, the last one empty here, then 15
    // bytes of fixed fields. A record without any texts is therefore 24 + 15 = 39 bytes long.
    auto record = [&](const std::string& host, const std::string& user, const std::string& password,
                      const std::string& path, const std::string& file, int32_t port, uint8_t use_ftp, uint8_t mode,
                      uint8_t security) {
        return scrambled(host, key) + scrambled(user, key) + scrambled(password, key) + scrambled(path, key) +
               scrambled(file, key) + scrambled("", key) + le32(port) + le32(0) + std::string(1, char(use_ftp)) +
               std::string(1, char(mode)) + std::string(1, char(security)) + le32(1234);
    };
    // The check text comes first, then the league download and the team transfer. Comparing the
    // whole body also proves that the upload password and the e-mail settings from SetUp do not
    // get into the general managers' file.
    const std::string body = scrambled("FenwoldAccounts", key) +
                             record("ftp.example", "gm", "secret", "/league", "Ace League", 2121, 1, 2, 2) +
                             record("teams.example", "", "", "", "", 21, 0, 0, 0);
    EXPECT_EQ(hex(bytes.substr(BODY_OFFSET)), hex(body));
    EXPECT_EQ(config_value("key_gms"), ACCOUNTS_DEFAULT_GENERAL_MANAGERS_KEY) << "the default is written back";

    // Two saves differ only in the clock of the header.
    ASSERT_TRUE(save_accounts_data(db_, false));
    EXPECT_EQ(without_clock(read_file(settings(ACCOUNTS_GENERAL_MANAGERS_FILE))), without_clock(bytes));
}

TEST_F(AccountDataFiles, CommissionerSaveWritesBothAndAGeneralManagerNeither) {
    db_.world->online_league_mode = 1;
    ASSERT_TRUE(db_.save_database(false));
    EXPECT_TRUE(fs::exists(settings(ACCOUNTS_COMMISSIONER_FILE)));
    EXPECT_TRUE(fs::exists(settings(ACCOUNTS_GENERAL_MANAGERS_FILE)));

    // Both files are removed first, since leftovers of the commissioner's save would hide whether
    // the next one wrote anything.
    fs::remove(settings(ACCOUNTS_COMMISSIONER_FILE));
    fs::remove(settings(ACCOUNTS_GENERAL_MANAGERS_FILE));
    manager_->set_commissioner_rights(false);
    EXPECT_FALSE(save_accounts_data(db_, true));
    EXPECT_FALSE(save_accounts_data(db_, false));
    // The database save itself still succeeds for a general manager; it just leaves the account
    // files out.
    ASSERT_TRUE(db_.save_database(false));
    EXPECT_FALSE(fs::exists(settings(ACCOUNTS_COMMISSIONER_FILE)));
    EXPECT_FALSE(fs::exists(settings(ACCOUNTS_GENERAL_MANAGERS_FILE)));
}

// An account file the save cannot write does not fail the save: it is named in one warning box after it,
// the box's text and its detail apart, with the box's own help page.
TEST_F(AccountDataFiles, AnUnwrittenAccountFileIsAWarningOfTheSave) {
    db_.world->online_league_mode = 1;
    // The upload host is stored in the commissioner's file only, so one text that is too long
    // stops that file while the general managers' file is still written.
    db_.world->league_file_upload.host = std::string(86, 'h').c_str();
    ui.boxes.clear();
    ASSERT_TRUE(db_.save_database(false));
    EXPECT_TRUE(fs::exists(settings(ACCOUNTS_GENERAL_MANAGERS_FILE)));
    EXPECT_FALSE(fs::exists(settings(ACCOUNTS_COMMISSIONER_FILE)));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].title, "Warning");
    EXPECT_EQ(ui.boxes[0].text,
              "The following uncritical error occurred while saving the database:\n\n"
              "Could not save commish accounts data file.\n");
    EXPECT_EQ(ui.boxes[0].help_topic, "db_save_warnings");
}

TEST_F(AccountDataFiles, RoundTripWithAMissingKeyAndSmtpPortZero) {
    db_.world->smtp_port = 0;
    db_.world->league_file_download.file_name = "";
    ASSERT_TRUE(save_accounts_data(db_, true));
    ASSERT_TRUE(save_accounts_data(db_, false));
    WORLD& world = *db_.world;
    // The values in memory are spoiled after saving, so the expectations below can only be met by
    // what the load reads back. They cover both files: the download host from one, the passwords
    // from the other.
    world.league_file_download.host = "changed";
    world.email_password = "changed";
    world.league_file_upload.password = "changed";
    // A general manager's "db.cfg" without keys reads with the defaults.
    fs::remove(settings("db.cfg"));
    // Removing the file is not enough, because the open settings object still holds the keys the
    // saves wrote back. A new object starts without them.
    delete db_.league_settings;
    db_.league_settings = new CONFIG_FILE(*db_.get_folder(LEAGUE_FOLDER_SETTINGS), "db.cfg", true);
    load_accounts_data(db_);
    EXPECT_STREQ(world.league_file_download.host.c_str(), "ftp.example");
    EXPECT_STREQ(world.league_file_download.file_name.c_str(), "Test.lg") << "an empty name is the league's folder";
    EXPECT_STREQ(world.league_file_upload.password.c_str(), "upload-pass");
    EXPECT_STREQ(world.email_password.c_str(), "mail-pass");
    // Port 0 was saved and is still in memory, so the 25 comes from the load.
    EXPECT_EQ(world.smtp_port, 25);
    EXPECT_EQ(world.league_file_download.transfer_mode, 2);
    // The settings were empty before the load, so it is the load that has put the default key
    // back.
    EXPECT_EQ(config_value("key_gms"), ACCOUNTS_DEFAULT_GENERAL_MANAGERS_KEY);
}

TEST_F(AccountDataFiles, WrongKeyAndCutFilesChangeNothing) {
    ASSERT_TRUE(save_accounts_data(db_, true));
    const std::string whole = read_file(settings(ACCOUNTS_COMMISSIONER_FILE));
    WORLD& world = *db_.world;
    // "kept" marks fields the file holds other values for; a load that fills the world before it
    // has read everything would overwrite them.
    world.smtp_server = "kept";
    world.league_file_upload.password = "kept";

    db_.league_settings->set_value("key_commish", "another key");
    EXPECT_FALSE(load_account_data_file(db_, true));
    // An empty value counts as no key: the default applies again, as the successful load at the
    // end shows. From here on only the cuts can make a load fail.
    db_.league_settings->set_value("key_commish", "");
    // Cut inside the e-mail block (its last 20 bytes) and inside the first record.
    for (size_t cut : {whole.size() - 20, whole.size() - 1, BODY_OFFSET + 60}) {
        ASSERT_TRUE(test_support::write_file(settings(ACCOUNTS_COMMISSIONER_FILE), whole.substr(0, cut)));
        EXPECT_FALSE(load_account_data_file(db_, true)) << cut;
    }
    EXPECT_STREQ(world.smtp_server.c_str(), "kept");
    EXPECT_STREQ(world.league_file_upload.password.c_str(), "kept");

    // The uncut file loads under the same settings, which proves that the refusals came from the
    // missing bytes.
    ASSERT_TRUE(test_support::write_file(settings(ACCOUNTS_COMMISSIONER_FILE), whole));
    EXPECT_TRUE(load_account_data_file(db_, true));
    EXPECT_STREQ(world.smtp_server.c_str(), "smtp.example");
}

TEST_F(AccountDataFiles, TextsLongerThanTheFieldAreRefusedByName) {
    // The limit follows from the stored form: 85 characters become 255 stored ones and pass, 86
    // become 258 and are refused.
    db_.world->league_file_upload.host = std::string(85, 'h').c_str();
    EXPECT_EQ(find_too_long_account_text(*db_.world, true), nullptr);
    db_.world->league_file_upload.host = std::string(86, 'h').c_str();
    ASSERT_NE(find_too_long_account_text(*db_.world, true), nullptr);
    EXPECT_STREQ(find_too_long_account_text(*db_.world, true), "League file upload: host");
    EXPECT_FALSE(save_accounts_data(db_, true));
    EXPECT_FALSE(fs::exists(settings(ACCOUNTS_COMMISSIONER_FILE)));
    db_.world->email_password = std::string(90, 'p').c_str();
    // With the host short again, the search gets past it and names the next text that does not
    // fit, here 90 characters or 270 stored ones.
    db_.world->league_file_upload.host = "h";
    EXPECT_STREQ(find_too_long_account_text(*db_.world, true), "E-mail: password");
}

TEST(FtpModeList, PairsAndIndexes) {
    const struct {
        // The index is (mode - 1) * 3 + security for modes 1 and 2 and securities 0 to 2, so mode
        // 2 with security 1 gives 3 + 1 = 4. Every other pair in the table gives -1.
        int32_t mode, security, index;
    } table[] = {{1, 0, 0}, {1, 1, 1}, {1, 2, 2}, {2, 0, 3}, {2, 1, 4}, {2, 2, 5}, {0, 0, -1}, {3, 0, -1}, {1, 3, -1}};
    for (const auto& row : table) {
        TRANSFER_SETTINGS settings;
        settings.transfer_mode = row.mode;
        settings.security_mode = row.security;
        EXPECT_EQ(get_ftp_mode_index(settings), row.index) << row.mode << "," << row.security;
        // A pair without an index has no way back, so only the six valid rows are tried in the
        // other direction.
        if (row.index < 0) continue;
        TRANSFER_SETTINGS chosen;
        set_ftp_mode_from_index(chosen, row.index);
        EXPECT_EQ(chosen.transfer_mode, row.mode);
        EXPECT_EQ(chosen.security_mode, row.security);
    }
    TRANSFER_SETTINGS unchanged;
    unchanged.transfer_mode = 2;
    // 6 is one past the last index and -1 is the "no index" result; both must leave the settings
    // as they are.
    set_ftp_mode_from_index(unchanged, 6);
    set_ftp_mode_from_index(unchanged, -1);
    EXPECT_EQ(unchanged.transfer_mode, 2);
}

}  // namespace
