// The report upload against a local pure-ftpd: file by file along a files list, and the archive.
#include <gtest/gtest.h>

#include <filesystem>

#include "local_ftp_server.h"
#include "online/ftp_client.h"
#include "online/report_upload.h"
#include "small_world.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::write_file;

// Each test gets its own server, small world and REPORT_UPLOAD. The uploader's hooks write into
// statuses_ and pauses_, so a test can check the messages shown and the waits asked for after the
// run is over.
class ReportUpload : public small_world::WORLD_FOLDERS {
protected:
    void SetUp() override {
        // A skip leaves SetUp at once, but gtest still calls TearDown, so TearDown also runs for a
        // world that was never built.
        if (!test_support::LOCAL_FTP_SERVER::available())
            GTEST_SKIP() << "pure-ftpd is not installed (or the tests do not run as root)";
        // A fatal assertion inside a called function only returns from that function. The wrapper
        // makes SetUp stop too, instead of going on with half a world.
        ASSERT_NO_FATAL_FAILURE(WORLD_FOLDERS::SetUp());
        ASSERT_TRUE(server_.start());
        ASSERT_NO_FATAL_FAILURE(small_world::build_world(db_, 0));
        gs_game_database = &db_;
        // The options are shared by the whole process, so they are put back to their defaults
        // before the test's own timeout is set, and again in TearDown.
        ftp_client_options() = FTP_CLIENT_OPTIONS{};
        ftp_client_options().timeout_milliseconds = 5000;
        TRANSFER_SETTINGS& record = db_.world->report_upload;
        record.host = "127.0.0.1";
        record.user = test_support::LOCAL_FTP_SERVER::USER;
        record.password = test_support::LOCAL_FTP_SERVER::PASSWORD;
        record.port = server_.port();
        record.path = "/reports";
        record.transfer_mode = 2;
        server_.give_to_user();
        upload_.on_status = [this](const std::string& text) { statuses_.push_back(text); };
        // The wait is recorded instead of slept, which keeps the reconnect test from really
        // spending its 4 x 3000 ms.
        upload_.pause = [this](int32_t milliseconds) { pauses_.push_back(milliseconds); };
    }
    void TearDown() override {
        // The connection is closed first, while the world the uploader was built on still exists;
        // the base class's folders go last, the reverse of SetUp.
        upload_.close_connection();
        ftp_client_options() = FTP_CLIENT_OPTIONS{};
        db_.free_database();
        WORLD_FOLDERS::TearDown();
    }
    std::string local(LEAGUE_FOLDER folder, const std::string& name) {
        return db_.get_folder(folder)->get_file_path(name.c_str());
    }
    void write_list(const std::string& text) { ASSERT_TRUE(write_file(local(LEAGUE_FOLDER_IMPORT_EXPORT, "web_files.txt"), text)); }
    // Runs the list to its end as the dialog does, one line per frame.
    void run_list() {
        // The loop asks uploading() and ignores the return value, because a refused file returns
        // false while the list is still running. The limit of 1000 frames turns an upload that
        // never ends into a failed check instead of a hang.
        for (int32_t frame = 0; frame < 1000 && upload_.uploading(); ++frame) upload_.upload_next_file();
    }
    // The remote name exists as a folder, so the server refuses every upload of that name.
    void block_on_server(const std::string& path) {
        fs::create_directories(server_.home() + path);
        server_.give_to_user();
    }

    test_support::LOCAL_FTP_SERVER server_;
    // db_ must stay declared before upload_, which is constructed from it and has to be destroyed
    // before it.
    DATABASE db_{"Test.lg"};
    REPORT_UPLOAD upload_{db_};
    std::vector<std::string> statuses_;
    std::vector<int32_t> pauses_;
};

TEST_F(ReportUpload, AListOfFilesLandsInTheFoldersOfItsCodes) {
    // 120 lines, 3 of them with an unknown code, sorted by code as a report set writes them.
    const std::string codes = "abcdefghi";
    // Runs parallel to codes: the index of a letter is the index of its folder, so 'a' is the HTML
    // folder, 'c' the teams and 'i' the images.
    const LEAGUE_FOLDER folders[] = {LEAGUE_FOLDER_HTML, LEAGUE_FOLDER_HTML_LEAGUES, LEAGUE_FOLDER_HTML_TEAMS,
                               LEAGUE_FOLDER_HTML_PLAYERS, LEAGUE_FOLDER_HTML_BOX_SCORES, LEAGUE_FOLDER_HTML_GAME_LOGS,
                               LEAGUE_FOLDER_HTML_COACHES, LEAGUE_FOLDER_HTML_HISTORY, LEAGUE_FOLDER_HTML_IMAGES};
    std::string list;
    for (int32_t i = 0; i < 117; ++i) {
        // Spreads 117 pages evenly over nine codes, 13 to each: page 30 gives 270 / 117 = 2, the
        // teams folder, and page 116 gives 1044 / 117 = 8, the images folder.
        const size_t code = static_cast<size_t>(i) * codes.size() / 117;
        const std::string name = "page_" + std::to_string(i) + ".html";
        ASSERT_TRUE(write_file(local(folders[code], name), "page " + std::to_string(i)));
        list += std::string(1, codes[code]) + "\t" + name + "\r\n";
        // True for i = 20, 60 and 100, which adds the three unknown lines that bring the list to
        // 120.
        if (i % 40 == 20) list += "q\tunknown.html\r\n";
    }
    write_list(list);
    ASSERT_TRUE(upload_.start_upload("web_files.txt"));
    EXPECT_EQ(upload_.total(), 120);
    run_list();
    EXPECT_EQ(upload_.status(), "Uploaded 117 files, out of 120, with 3 errors");
    EXPECT_EQ(read_file(server_.home() + "/reports/html/page_0.html"), "page 0");
    EXPECT_EQ(read_file(server_.home() + "/reports/html/teams/page_30.html"), "page 30");
    EXPECT_EQ(read_file(server_.home() + "/reports/html/images/page_116.html"), "page 116");

    // The automator's loop stops at the first unknown code.
    write_list("a\tpage_0.html\nq\tunknown.html\na\tpage_1.html\n");
    ASSERT_TRUE(upload_.start_upload("web_files.txt"));
    // Here the return value drives the loop: page_0 returns true, the unknown code returns false,
    // and page_1 is never reached.
    int32_t sent = 0;
    while (upload_.upload_next_file()) ++sent;
    EXPECT_EQ(sent, 1);
}

TEST_F(ReportUpload, AMissingFileIsPassedOverAndNamedAndAFileTheServerRefusesIsAnError) {
    ASSERT_TRUE(write_file(local(LEAGUE_FOLDER_HTML_TEAMS, "refused.html"), "x"));
    ASSERT_TRUE(write_file(local(LEAGUE_FOLDER_HTML_TEAMS, "team.html"), "team"));
    block_on_server("/reports/html/teams/refused.html");
    write_list("c\tmissing.html\nc\trefused.html\nc\tteam.html\n");
    ASSERT_TRUE(upload_.start_upload("web_files.txt"));
    EXPECT_TRUE(upload_.upload_next_file());
    // A missing file still returns true, so last_error() is the only sign of it at this point.
    EXPECT_EQ(upload_.last_error(), "Could not upload file because source file does not exist: missing.html");
    // Tried three times, reconnecting in between, then given up.
    EXPECT_FALSE(upload_.upload_next_file());
    EXPECT_EQ(upload_.last_error(), "Could not FTP_UPLOAD file refused.html");
    // The "2 out of 3" is the file's place in the list, not the attempt, so the three attempts
    // leave the same text three times.
    EXPECT_EQ(std::count(statuses_.begin(), statuses_.end(), "Uploading refused.html (2 out of 3)"), 3);
    EXPECT_TRUE(upload_.uploading());
    run_list();
    // The count of 2 takes in the missing file as well as team.html; only the refused file is an
    // error.
    EXPECT_EQ(upload_.status(),
              "Uploaded 2 files, out of 3, with 1 errors. Not found on this computer: missing.html.");
    EXPECT_EQ(read_file(server_.home() + "/reports/html/teams/team.html"), "team");
}

// The automator's loop goes on past files this computer lacks, and its result names them.
TEST_F(ReportUpload, TheAutomatorsLoopPassesOverMissingFiles) {
    ASSERT_TRUE(write_file(local(LEAGUE_FOLDER_HTML, "page_1.html"), "one"));
    write_list("a\tgone_1.html\na\tpage_1.html\na\tgone_2.html\n");
    ASSERT_TRUE(upload_.start_upload("web_files.txt"));
    int32_t calls = 0;
    while (upload_.uploading() && upload_.upload_next_file()) ++calls;
    // The call that finds the end of the list also returns true, and it is uploading() that then
    // ends the loop.
    EXPECT_EQ(calls, 4);  // three lines and the end of the list
    EXPECT_TRUE(upload_.finished());
    EXPECT_EQ(upload_.missing_files(), (std::vector<std::string>{"gone_1.html", "gone_2.html"}));
    EXPECT_EQ(upload_.status(), "Uploaded 3 files, out of 3. Not found on this computer: gone_1.html, gone_2.html.");
    EXPECT_EQ(read_file(server_.home() + "/reports/html/page_1.html"), "one");
}

TEST_F(ReportUpload, AServerThatRefusesConnectionsEndsWithLostConnection) {
    ASSERT_TRUE(write_file(local(LEAGUE_FOLDER_HTML_TEAMS, "refused.html"), "x"));
    block_on_server("/reports/html/teams/refused.html");
    write_list("c\trefused.html\n");
    ASSERT_TRUE(upload_.start_upload("web_files.txt"));
    // The port changes only after start_upload() has connected. The blocked name makes the upload
    // fail over the open connection, and the reconnects then read the new port from the record.
    // Changed earlier, it would make start_upload() fail instead.
    db_.world->report_upload.port = test_support::LOCAL_FTP_SERVER::free_port();
    EXPECT_FALSE(upload_.upload_next_file());
    const std::vector<std::string> tail(statuses_.end() - 5, statuses_.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"FTP error, trying to reconnect (1st attempt)",
                                              "FTP error, trying to reconnect (2nd attempt)",
                                              "FTP error, trying to reconnect (3rd attempt)",
                                              "FTP error, trying to reconnect (4th attempt)", "Lost connection"}));
    EXPECT_EQ(pauses_, std::vector<int32_t>(4, 3000));
    // Unlike a file the server refuses, a lost connection ends the whole list.
    EXPECT_TRUE(upload_.finished());
    EXPECT_EQ(upload_.errors(), 1);
}

TEST_F(ReportUpload, EscapeEndsTheUploadAfterTheCurrentFile) {
    ASSERT_TRUE(write_file(local(LEAGUE_FOLDER_HTML, "a.html"), "a"));
    ASSERT_TRUE(write_file(local(LEAGUE_FOLDER_HTML, "b.html"), "b"));
    write_list("a\ta.html\na\tb.html\n");
    // Escape counts as typed from the start, yet a.html still arrives: the key takes effect after
    // a file, not before it. That call returns true, so only uploading() and the status show the
    // cancellation.
    upload_.escape_typed = [] { return true; };
    ASSERT_TRUE(upload_.start_upload("web_files.txt"));
    EXPECT_TRUE(upload_.upload_next_file());
    EXPECT_FALSE(upload_.uploading());
    EXPECT_EQ(upload_.status(), "Upload cancelled");
    EXPECT_TRUE(fs::exists(server_.home() + "/reports/html/a.html"));
    EXPECT_FALSE(fs::exists(server_.home() + "/reports/html/b.html"));
}

TEST_F(ReportUpload, MissingSettingsStartNothing) {
    struct CASE {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*spoil)(TRANSFER_SETTINGS&);
        const char* text;
    };
    const CASE cases[] = {
        {"host", [](TRANSFER_SETTINGS& r) { r.host = ""; },
         "Please enter a host name first. You'll find the FTP options in the Game Setup screen."},
        {"user", [](TRANSFER_SETTINGS& r) { r.user = ""; },
         "Please enter the FTP user name first. You'll find the FTP options in the Game Setup screen."},
        {"port", [](TRANSFER_SETTINGS& r) { r.port = 0; },
         "Please enter a valid FTP port first. You'll find the FTP options in the Game Setup screen."},
    };
    write_list("a\ta.html\n");
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // The full record is kept and put back after each case, so that one setting at a time is
        // missing and the wrong password below meets an otherwise complete record.
        TRANSFER_SETTINGS kept = db_.world->report_upload;
        c.spoil(db_.world->report_upload);
        EXPECT_FALSE(upload_.start_upload("web_files.txt"));
        EXPECT_EQ(upload_.box_title(), "Cannot start FTP Upload");
        EXPECT_EQ(upload_.box_text(), c.text);
        // The status is a single space here, not an empty string.
        EXPECT_EQ(upload_.status(), " ");
        EXPECT_FALSE(upload_.uploading());
        db_.world->report_upload = kept;
    }
    db_.world->report_upload.password = "wrong";
    EXPECT_FALSE(upload_.start_upload("web_files.txt"));
    EXPECT_EQ(upload_.box_text(), "Could not connect to FTP server!");
}

TEST_F(ReportUpload, TheArchiveAppearsOnlyWhenComplete) {
    FOLDER& folder = *db_.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
    const std::string archive = "Test_reports.tar.gz";
    ASSERT_TRUE(write_file(folder.get_file_path(archive.c_str()), std::string(300000, 'r')));
    // Cancelled from the progress dialog: nothing under the archive's name, no temporary copy left.
    upload_.archive_progress = [](int32_t) { return true; };
    ASSERT_TRUE(upload_.start_archive_upload(folder, archive));
    EXPECT_EQ(upload_.archive_size(), 300000);
    EXPECT_FALSE(upload_.upload_archive());
    EXPECT_EQ(upload_.status(), "Error: Could not upload archive file");
    // One check covers both the archive's name and the temporary one. It also needs the remote
    // folder to exist, since is_empty throws for a missing path.
    EXPECT_TRUE(fs::is_empty(server_.home() + "/reports"));

    // Without a hook the transfer runs through. The same uploader is used again after the
    // cancelled run, with a new start_archive_upload() call.
    upload_.archive_progress = nullptr;
    ASSERT_TRUE(upload_.start_archive_upload(folder, archive));
    EXPECT_TRUE(upload_.upload_archive());
    EXPECT_EQ(upload_.status(), "Archive file has been uploaded");
    EXPECT_EQ(fs::file_size(server_.home() + "/reports/" + archive), 300000u);
    EXPECT_FALSE(fs::exists(server_.home() + "/reports/" + archive + ".uploading"));
    EXPECT_TRUE(upload_.archive_done());

    // A missing source is already reported by the start call, so upload_archive() is not needed to
    // find it.
    EXPECT_FALSE(upload_.start_archive_upload(folder, "gone.tar.gz"));
    EXPECT_EQ(upload_.status(), "Error: could not open source file");
}

}  // namespace
