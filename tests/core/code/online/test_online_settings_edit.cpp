// The settings form's edits of the online league's FTP and e-mail settings, and its connection test
// against a local pure-ftpd.
#include <gtest/gtest.h>

#include <filesystem>

#include "database/database.h"
#include "local_ftp_server.h"
#include "model/world/world.h"
#include "online/ftp_client.h"
#include "online/online_settings_edit.h"

namespace {

// Checks how typed settings are stored and what the connection test reports. The store functions
// return whether the text was accepted and, on refusal, give a message that names the field; these
// tests need only memory. The report test logs in to a real local server and is skipped where none
// can run.
TEST(OnlineSettingsEdit, TypedTextsAreCleanedAsTheFieldWants) {
    // Cleaning depends on the field: the host is trimmed, put in lower case and loses its closing
    // slash; a path gets forward slashes and a leading one; a password keeps even its outer
    // spaces.
    const struct {
        int32_t field;
        const char* typed;
        const char* stored;
    } table[] = {
        {TRANSFER_HOST, "  Ftp.Example/ ", "ftp.example"},
        {TRANSFER_PATH, "league\\files\\2010", "/league/files/2010"},
        {TRANSFER_PATH, " /kept ", "/kept"},
        {TRANSFER_URL, " http:\\\\league.example\\files ", "http://league.example/files"},
        {TRANSFER_FILE_NAME, " Ace League: 2010 ", "Ace League: 2010"},
        {TRANSFER_PASSWORD, " as typed ", " as typed "},
    };
    for (const auto& row : table) {
        // A new record for each row, so no row can pass on text stored by an earlier one.
        TRANSFER_SETTINGS record;
        std::string error;
        ASSERT_TRUE(store_transfer_field(record, row.field, row.typed, error)) << row.typed;
        // Indexed by the field number. Slots 3 and 6 have no text here, so a row for either would
        // dereference null.
        const ZIRK_STRING* fields[] = {&record.host, &record.user, &record.password, nullptr, &record.url,
                                       &record.path, nullptr, &record.file_name};
        EXPECT_STREQ(fields[row.field]->c_str(), row.stored) << row.typed;
    }
}

TEST(OnlineSettingsEdit, LongTextsAreRefusedByNameAndSslSetsItsPort) {
    TRANSFER_SETTINGS record;
    record.host = "kept.example";
    std::string error;
    EXPECT_TRUE(store_transfer_field(record, TRANSFER_HOST, std::string(85, 'h'), error));
    EXPECT_FALSE(store_transfer_field(record, TRANSFER_HOST, std::string(86, 'h'), error));
    EXPECT_EQ(error, "The host may hold at most 85 characters.");
    // The refused text of 86 characters left the accepted 85 in place.
    EXPECT_EQ(record.host.get_length(), 85);
    EXPECT_FALSE(store_transfer_field(record, TRANSFER_PASSWORD, std::string(86, 'p'), error));
    EXPECT_EQ(error, "The password may hold at most 85 characters.");

    WORLD world;
    world.smtp_port = 25;
    EXPECT_TRUE(store_email_field(world, 553, " SMTP.Example/", error));
    EXPECT_STREQ(world.smtp_server.c_str(), "smtp.example");
    // Ticking SSL replaces port 25 with 465.
    EXPECT_TRUE(store_email_field(world, 556, "1", error));
    EXPECT_EQ(world.smtp_port, 465);
    EXPECT_TRUE(store_email_field(world, 556, "0", error));
    EXPECT_EQ(world.smtp_port, 465) << "unticking keeps the port";
    EXPECT_FALSE(store_email_field(world, 550, std::string(90, 'a'), error));
    EXPECT_EQ(error, "The sender address may hold at most 85 characters.");
}

TEST(OnlineSettingsEdit, ConnectionTestReports) {
    if (!test_support::LOCAL_FTP_SERVER::available()) GTEST_SKIP() << "pure-ftpd is not installed (or the tests do not run as root)";
    test_support::LOCAL_FTP_SERVER server;
    ASSERT_TRUE(server.start());
    std::filesystem::create_directories(server.home() + "/league");
    // Called after the league folder is made, so that the folder is handed over as well.
    server.give_to_user();
    // These options are shared by the program. The checks from here on do not end the test when
    // they fail, so the reset at the end is still reached.
    ftp_client_options().timeout_milliseconds = 5000;
    DATABASE database("Test.lg");
    TRANSFER_SETTINGS record;
    record.host = "127.0.0.1";
    record.user = test_support::LOCAL_FTP_SERVER::USER;
    record.password = test_support::LOCAL_FTP_SERVER::PASSWORD;
    record.port = server.port();
    record.transfer_mode = 2;
    record.path = "/league";
    EXPECT_EQ(ftp_connection_report(database, record),
              "Fenwold Baseball connected successfully to 127.0.0.1.\nFolder '/league' exists")
        << "an empty folder gives no listing";
    record.path = "/missing";
    EXPECT_EQ(ftp_connection_report(database, record),
              "Fenwold Baseball connected successfully to 127.0.0.1.\nDirectory listing received.\nAttention - Fenwold Baseball could not "
              "open the folder '/missing'")
        << "the log-in folder's listing (it holds the league folder)";
    // The path is still "/missing", but a refused log-in ends the report before any line about
    // listing or folder.
    record.password = "wrong";
    EXPECT_EQ(ftp_connection_report(database, record), "Fenwold Baseball could not connect to 127.0.0.1.");
    ftp_client_options() = FTP_CLIENT_OPTIONS{};
}

}  // namespace
