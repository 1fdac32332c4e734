// The FTP client against a local pure-ftpd: plain and explicit TLS, active and passive.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "local_ftp_server.h"
#include "online/ftp_client.h"
#include "zirk/debug_stream.h"

namespace fs = std::filesystem;

namespace {

struct CONNECTION {
    int32_t mode;
    int32_t security;
};

class FtpClientTest : public ::testing::TestWithParam<CONNECTION> {
protected:
    void SetUp() override {
        // A skip here leaves the test body out, but TearDown still runs.
        if (!test_support::LOCAL_FTP_SERVER::available()) GTEST_SKIP() << "pure-ftpd is not installed (or the tests do not run as root)";
        ASSERT_TRUE(server_.start()) << "pure-ftpd did not start";
        // The options are shared by the whole program, so values left by an earlier test are
        // dropped before this test's own are set.
        ftp_client_options() = FTP_CLIENT_OPTIONS{};
        ftp_client_options().timeout_milliseconds = 5000;
        ftp_client_options().ca_file = server_.ca_file();
        // Tested for presence only: an empty value switches the trace on as well.
        if (std::getenv("FENWOLD_FTP_TRACE")) {
            // Set to see each step of the client on the console.
            trace_.set_flags(DEBUG_STREAM::WRITE_TO_CONSOLE);
            ftp_client_options().trace = &trace_;
        }
        local_ = server_.work() + "/local";
        fs::create_directories(local_);
    }
    // Also drops the pointer to trace_, which is a member of this fixture and dies with it.
    void TearDown() override { ftp_client_options() = FTP_CLIENT_OPTIONS{}; }

    void write_local(const std::string& name, const std::string& bytes) {
        // The unnamed stream closes at the end of the statement, so the bytes are on disk before a
        // transfer reads them.
        std::ofstream(local_ + "/" + name, std::ios::binary) << bytes;
    }
    void write_remote(const std::string& path, const std::string& bytes) {
        fs::path target = fs::path(server_.home()) / path;
        fs::create_directories(target.parent_path());
        std::ofstream(target, std::ios::binary) << bytes;
        // The file was made by the test process and not through the server, so it is handed over
        // after each write.
        server_.give_to_user();
    }
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool open(FTP_CLIENT& client, const char* password = test_support::LOCAL_FTP_SERVER::PASSWORD) {
        client.set_timeouts();
        return client.open(password, test_support::LOCAL_FTP_SERVER::USER, "127.0.0.1",
                           static_cast<uint16_t>(server_.port()), GetParam().mode, GetParam().security);
    }
    // Host first, then password; the download function below takes them the other way round. Both
    // are plain character pointers, so a swap would compile.
    int16_t upload(const char* name, const char* folder) {
        return ftp_upload_file("127.0.0.1", test_support::LOCAL_FTP_SERVER::PASSWORD, local_.c_str(), name, folder,
                               test_support::LOCAL_FTP_SERVER::USER, static_cast<uint16_t>(server_.port()),
                               GetParam().mode, GetParam().security);
    }
    // The password can be replaced, by a wrong one or by null, to reach the log-in errors.
    int16_t download(const char* name, const char* folder, const char* password = test_support::LOCAL_FTP_SERVER::PASSWORD) {
        return ftp_download_file(password, "127.0.0.1", local_.c_str(), name, folder,
                                 test_support::LOCAL_FTP_SERVER::USER, static_cast<uint16_t>(server_.port()),
                                 GetParam().mode, GetParam().security);
    }

    test_support::LOCAL_FTP_SERVER server_;
    DEBUG_STREAM trace_{"ftp_trace"};
    std::string local_;
};

TEST_P(FtpClientTest, SingleFileTransfersWalkAndCreateTheRemoteFolders) {
    // 70003 bytes with a distinct tail: a transfer cut short or missing its last piece cannot
    // compare equal.
    write_local("team_7.wexo", std::string(70000, 'x') + "end");
    // Levels are created one by one from the root; an empty folder stays in the log-in folder.
    EXPECT_EQ(upload("team_7.wexo", "/league/teams/2010"), FTP_OK);
    // Compared inside EXPECT_TRUE, so a mismatch does not print both long strings.
    EXPECT_TRUE(read(fs::path(server_.home()) / "league/teams/2010/team_7.wexo") == std::string(70000, 'x') + "end");
    EXPECT_EQ(upload("team_7.wexo", ""), FTP_OK);
    EXPECT_TRUE(fs::exists(fs::path(server_.home()) / "team_7.wexo"));

    // With the local copy gone, whatever appears in the folder later must have come from the
    // server.
    fs::remove(local_ + "/team_7.wexo");
    // A missing folder is neither entered nor created and nothing lands locally.
    EXPECT_EQ(download("team_7.wexo", "/no/such"), FTP_DOWNLOAD_WRONG_PATH);
    // Looking for the top level is enough: had any part of "/no/such" been created, "no" would
    // exist.
    EXPECT_FALSE(fs::exists(fs::path(server_.home()) / "no"));
    EXPECT_TRUE(fs::is_empty(local_));
    EXPECT_EQ(download("team_7.wexo", "/league/teams/2010"), FTP_OK);
    EXPECT_TRUE(read(local_ + "/team_7.wexo") == std::string(70000, 'x') + "end");
    fs::remove(local_ + "/team_7.wexo");
    EXPECT_EQ(download("team_7.wexo", ""), FTP_OK);
    // The folder exists and only the file is missing, hence a different code from the wrong path
    // above.
    EXPECT_EQ(download("missing.wexo", ""), FTP_DOWNLOAD_ERROR);
    EXPECT_FALSE(fs::exists(local_ + "/missing.wexo"));
    // The whole folder is compared, so a leftover under any name fails the test.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(local_)) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"team_7.wexo"}) << "no temporary file is left";
}

TEST_P(FtpClientTest, QueriesRenamesAndDeletes) {
    write_remote("files/a.txt", "12345");
    FTP_CLIENT client;
    ASSERT_TRUE(open(client));
    EXPECT_TRUE(client.cd("files"));
    EXPECT_FALSE(client.cd("nowhere"));
    // The refused change to "nowhere" has left the client in the folder it entered before.
    EXPECT_EQ(client.current_folder(), "/files");
    // Starts at a value no file can have, so the 5 below must have been written by the call.
    int64_t size = -1;
    EXPECT_TRUE(client.get_remote_file_size("a.txt", size));
    EXPECT_EQ(size, 5);
    EXPECT_FALSE(client.get_remote_file_size("b.txt", size));
    // Starts filled, to show that the query for a missing file clears it. Unlike the size query,
    // that one still returns true.
    std::string time = "x";
    EXPECT_TRUE(client.get_remote_file_mod_time("b.txt", time));
    EXPECT_EQ(time, "") << "no such file: true and empty";
    EXPECT_TRUE(client.get_remote_file_mod_time("a.txt", time));
    // "20" and twelve more digits: fourteen in all, year to second without separators.
    EXPECT_TRUE(std::regex_match(time, std::regex("20[0-9]{12}"))) << time;
    // The new name comes first: afterwards "b.txt" is listed and "a.txt" is not.
    EXPECT_TRUE(client.rename_remote_file("b.txt", "a.txt"));
    std::string listing;
    EXPECT_TRUE(client.get_dir_listing("*.txt", listing));
    EXPECT_NE(listing.find("b.txt"), std::string::npos);
    EXPECT_EQ(listing.find("a.txt"), std::string::npos);
    EXPECT_TRUE(client.mkdir("sub"));
    EXPECT_TRUE(fs::is_directory(fs::path(server_.home()) / "files/sub"));
    EXPECT_TRUE(client.remove_remote_file("b.txt"));
    EXPECT_FALSE(client.remove_remote_file("b.txt"));
    EXPECT_FALSE(fs::exists(fs::path(server_.home()) / "files/b.txt"));
    EXPECT_EQ(client.session_log(), "") << "without tracing the session keeps no log";
    client.close();
}

TEST_P(FtpClientTest, ProgressCallsAndCancel) {
    write_remote("big.bin", std::string(3 << 20, 'b'));
    FTP_CLIENT client;
    ASSERT_TRUE(open(client));
    std::vector<int32_t> calls;
    // For downloads and uploads alike, true from the callback means stop and false means carry on.
    client.set_download_progress([&](int32_t percent) {
        calls.push_back(percent);
        return true;
    });
    EXPECT_FALSE(client.get(local_.c_str(), "big.bin"));
    EXPECT_EQ(calls.size(), 1u) << "the first answer true stops the transfer";
    EXPECT_TRUE(fs::is_empty(local_)) << "a cancelled download leaves no file";
    EXPECT_EQ(client.last_error(), "Download canceled by user");

    // An empty file has no size to measure: 0 % throughout.
    write_local("empty.txt", "");
    // The vector still holds the call of the cancelled download. The same client goes on to upload
    // without being opened again.
    calls.clear();
    client.set_upload_progress([&](int32_t percent) {
        calls.push_back(percent);
        return false;
    });
    EXPECT_TRUE(client.put(local_.c_str(), "empty.txt"));
    // Without a call the loop below would check nothing and pass.
    ASSERT_FALSE(calls.empty());
    for (int32_t percent : calls) EXPECT_EQ(percent, 0);
    client.close();
}

TEST_P(FtpClientTest, ServerCopyAfterDownloadFollowsTheSetting) {
    write_remote("t/team_7.wexo", "seven");
    write_remote("t/team_8.wexo", "eight");
    // With 2 the server's copy is renamed after the download, with 1 it is deleted; the download
    // reports FTP_OK either way.
    ftp_client_options().handle_team_files_after_import = 2;
    EXPECT_EQ(download("team_7.wexo", "/t"), FTP_OK);
    bool renamed = false;
    for (const auto& entry : fs::directory_iterator(fs::path(server_.home()) / "t")) {
        // Collected over all entries, since "team_8.wexo" lies there too and the order of a
        // directory walk is not fixed.
        renamed |= std::regex_match(entry.path().filename().string(),
                                    std::regex("team_7\\.wexo\\.imported_[0-9]{8}_[0-9]{6}"));
    }
    EXPECT_TRUE(renamed);
    EXPECT_FALSE(fs::exists(fs::path(server_.home()) / "t/team_7.wexo"));
    ftp_client_options().handle_team_files_after_import = 1;
    EXPECT_EQ(download("team_8.wexo", "/t"), FTP_OK);
    EXPECT_FALSE(fs::exists(fs::path(server_.home()) / "t/team_8.wexo"));
    EXPECT_EQ(read(local_ + "/team_8.wexo"), "eight");
}

TEST_P(FtpClientTest, RefusedLogInsAndModes) {
    write_local("f.txt", "f");
    // Shows that the right password works, so the refusals below come from the password, and puts
    // "f.txt" on the server for the later downloads.
    EXPECT_EQ(upload("f.txt", "") , FTP_OK);
    EXPECT_EQ(ftp_upload_file("127.0.0.1", "wrong", local_.c_str(), "f.txt", "", "league",
                              static_cast<uint16_t>(server_.port()), GetParam().mode, GetParam().security),
              FTP_UPLOAD_CONNECT_ERROR);
    EXPECT_EQ(download("f.txt", "", "wrong"), FTP_DOWNLOAD_CONNECT_ERROR);
    EXPECT_EQ(get_ftp_error_text(FTP_UPLOAD_CONNECT_ERROR), "Connect error");
    EXPECT_EQ(get_ftp_error_text(FTP_DOWNLOAD_CONNECT_ERROR), "Connect error");
    EXPECT_EQ(download("f.txt", "", nullptr), FTP_MISSING_LOGIN);

    FTP_CLIENT client;
    // Opens in passive mode whatever the parameter says, so that the following open with mode 0
    // has a known mode to keep.
    ASSERT_TRUE(client.open(test_support::LOCAL_FTP_SERVER::PASSWORD, "league", "127.0.0.1",
                            static_cast<uint16_t>(server_.port()), 2, GetParam().security));
    ASSERT_TRUE(client.open(test_support::LOCAL_FTP_SERVER::PASSWORD, "league", "127.0.0.1",
                            static_cast<uint16_t>(server_.port()), 0, GetParam().security));
    EXPECT_TRUE(client.is_passive()) << "mode 0 keeps the mode of the last open";
    EXPECT_TRUE(client.get(local_.c_str(), "f.txt"));

    if (GetParam().security != 0) {
        // Without the CA file nothing vouches for the server's certificate. Plain connections show
        // none, so they are left out.
        ftp_client_options().ca_file.clear();
        FTP_CLIENT stranger;
        EXPECT_FALSE(open(stranger)) << "a certificate of an unknown CA is refused";
        // The error text may be shown to users, so it must not carry the password.
        EXPECT_EQ(stranger.last_error().find(test_support::LOCAL_FTP_SERVER::PASSWORD), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Connections, FtpClientTest,
                         // Active TLS is left out: the data connection of an active TLS transfer hangs in the
                         // libcurl of Debian 12 (7.88), a fault of that version.
                         ::testing::Values(CONNECTION{1, 0}, CONNECTION{2, 0}, CONNECTION{2, 1}, CONNECTION{2, 2}),
                         [](const ::testing::TestParamInfo<CONNECTION>& info) {
                             // Names must be unique within the suite: {2, 1} becomes "PassiveSsl"
                             // and {2, 2} "PassiveTls".
                             return std::string(info.param.mode == 1 ? "Active" : "Passive") +
                                    (info.param.security == 0 ? "Plain" : info.param.security == 1 ? "Ssl" : "Tls");
                         });

// The codes stand as numbers, so renumbering one shows up here. Success (0) and a code outside the
// known ones (-106) both give an empty text.
TEST(FtpClientTexts, ResultCodesAndTheirTexts) {
    const std::pair<int32_t, const char*> table[] = {
        {-100, "Missing login data"}, {-101, "Connect error"}, {-102, "Download error"}, {-103, "Wrong path"},
        {-104, "File not found"},     {-105, "Unknown error"}, {-201, "Connect error"},  {-202, "Upload error"},
        {-203, "Wrong path"},         {-204, "Wrong base folder"}, {0, ""},             {-106, ""}};
    for (const auto& [code, text] : table) EXPECT_EQ(get_ftp_error_text(code), text) << code;
}

}  // namespace
