// A general manager's load of the commissioner's league archive, by FTP from a local pure-ftpd and by HTTP,
// and the refusal of hostile or cut archives before the league is touched.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "database/account_data_files.h"
#include "local_ftp_server.h"
#include "local_http_server.h"
#include "online/ftp_client.h"
#include "online/league_download.h"
#include "online/league_files.h"
#include "online/league_upload.h"
#include "recording_ui.h"
#include "small_world.h"
#include "tar_members.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;
using test_support::gzipped;
using test_support::read_file;
using test_support::tar_member;
using test_support::write_file;

// Plays both sides of a league file exchange: a commissioner's league one year ahead is packed and
// put on a server, and a general manager's league fetches it through load_online_league_files. The
// fixture saves both leagues to disk first, and each test loads them from there. Results are
// judged by the message shown to the user, by the loaded world and by comparing the league folder
// before and after. A stored file time links successive FTP loads: while it matches the server's,
// nothing is downloaded. The user interface and the FTP options are global, so tests install their
// own and put them back.
constexpr const char* ARCHIVE = "Ace League_ 2010.tar.gz";

// A user interface whose progress dialog asks to cancel.
class CANCELLING_UI : public test_support::RECORDING_UI {
public:
    // Answers yes each time it is asked, so a download stops at the first progress call that asks.
    bool progress_cancel_requested() override { return true; }
};

// Holds the two saved leagues, "Comm.lg" and "GM.lg", and an FTP server that each test starts
// itself after checking that it is available.
class LeagueDownload : public small_world::WORLD_FOLDERS {
protected:
    void SetUp() override {
        // An ASSERT that fails inside the called function only leaves that function; this wrapper
        // ends the set-up too.
        ASSERT_NO_FATAL_FAILURE(WORLD_FOLDERS::SetUp());
        install_ui_services(&ui_);
        ftp_client_options() = FTP_CLIENT_OPTIONS{};
        ftp_client_options().timeout_milliseconds = 5000;
        // The commissioner's league (a later date) and the general manager's, each saved.
        for (const auto& [name, variant] : {std::pair<const char*, int32_t>{"Comm.lg", 1}, {"GM.lg", 0}}) {
            DATABASE db(name);
            ASSERT_NO_FATAL_FAILURE(small_world::build_world(db, variant));
            // The arguments run month, year, day: the commissioner's league stands at 05/15/2011
            // and the general manager's at 05/15/2010, so the date tells whose world is loaded.
            db.world->current_date.set_date_time(5, 2010 + variant, 15, 12, 0, 0);
            db.human_managers.get_as<HUMAN_MANAGER>(0)->set_commissioner_rights(true);
            db.current_human_manager = db.human_managers.get_as<HUMAN_MANAGER>(0);
            // The commissioner's own connection preferences travel in his world file.
            if (variant == 1) {
                // Values other than the 1 and 0 the general manager chooses in the load test, so
                // that preferences carried over by mistake would show.
                db.world->forced_ftp_mode = 2;
                db.world->prefer_html_download = 1;
            }
            ASSERT_TRUE(db.save_database(false));
            db.free_database();
        }
    }
    void TearDown() override {
        // The global pointer is cleared while ui_ still exists; the base class, set up first, is
        // torn down last.
        install_ui_services(nullptr);
        ftp_client_options() = FTP_CLIENT_OPTIONS{};
        WORLD_FOLDERS::TearDown();
    }
    // The commissioner's archive of his saved league, in "Comm.lg/import_export".
    void make_commissioner_archive() {
        // Works from the league saved on disk. The list of files comes first, because the archive
        // is made from that list.
        DATABASE db("Comm.lg");
        ASSERT_TRUE(db.load_database(true));
        LEAGUE_FILES_SELECTION selection;
        selection.include_names = true;
        selection.include_retired = true;
        std::string error;
        ASSERT_GT(create_league_files_list(db, selection, error), 0) << error;
        const FILES_ARCHIVE made = create_files_archive(db, LEAGUE_FILES_LIST, "Ace League: 2010",
                                                        *db.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT), true, "x");
        ASSERT_TRUE(made.created) << made.error;
        // Kept for the success message, which names the number of files loaded.
        files_ = made.files;
        db.free_database();
    }
    // Points the general manager's download settings at the server.
    void point_at_server(DATABASE& db, bool ftp, const std::string& url = "") {
        // The record belongs to db.world, which a load replaces with the commissioner's, so load()
        // fills it in anew each time.
        TRANSFER_SETTINGS& record = db.world->league_file_download;
        record.host = "127.0.0.1";
        record.user = test_support::LOCAL_FTP_SERVER::USER;
        record.password = test_support::LOCAL_FTP_SERVER::PASSWORD;
        record.port = server_.port();
        record.path = "/online/league";
        // The league's name, not the file's: on disk and on the server the colon becomes "_" and
        // ".tar.gz" is added, which gives ARCHIVE.
        record.file_name = "Ace League: 2010";
        record.transfer_mode = 2;
        // 1 fetches by FTP from the host and path above, 0 by HTTP from the url.
        record.flag = ftp ? 1 : 0;
        record.url = url.c_str();
    }
    // Needs make_commissioner_archive to have run, as it sends the file from the commissioner's
    // "import_export" over a plain passive connection.
    int16_t upload_archive() {
        return ftp_upload_file("127.0.0.1", test_support::LOCAL_FTP_SERVER::PASSWORD,
                               league("Comm.lg", "import_export").c_str(), ARCHIVE, "/online/league",
                               test_support::LOCAL_FTP_SERVER::USER, static_cast<uint16_t>(server_.port()), 2, 0);
    }
    // The general manager's league folder (its import_export and temp aside), file by file.
    std::map<std::string, std::string> snapshot() {
        std::map<std::string, std::string> files;
        const fs::path root = league("GM.lg");
        for (auto walk = fs::recursive_directory_iterator(root); walk != fs::recursive_directory_iterator(); ++walk) {
            const std::string relative = fs::relative(walk->path(), root).string();
            // rfind with position 0 is a starts-with test. Changes below these two folders do not
            // count as changes to the league.
            if (relative.rfind("import_export", 0) == 0 || relative.rfind("temp", 0) == 0) continue;
            // Folders are not recorded, so a new empty one would go unnoticed.
            if (walk->is_regular_file()) files[relative] = read_file(walk->path().string());
        }
        return files;
    }
    // Returns the message meant for the user, which is what the tests check; by default it loads
    // over FTP.
    std::string load(DATABASE& db, bool ftp = true, const std::string& url = "") {
        point_at_server(db, ftp, url);
        return load_online_league_files(db);
    }

    test_support::RECORDING_UI ui_;
    test_support::LOCAL_FTP_SERVER server_;
    int32_t files_ = 0;
};

TEST_F(LeagueDownload, FtpLoadThenNothingNewThenHttp) {
    if (!test_support::LOCAL_FTP_SERVER::available()) GTEST_SKIP() << "pure-ftpd is not installed (or the tests do not run as root)";
    ASSERT_TRUE(server_.start());
    ASSERT_NO_FATAL_FAILURE(make_commissioner_archive());
    ASSERT_EQ(upload_archive(), FTP_OK);
    EXPECT_TRUE(fs::exists(fs::path(server_.home()) / "online/league" / ARCHIVE)) << "the folder path was created";

    DATABASE gm("GM.lg");
    ASSERT_TRUE(gm.load_database(true));
    gm.current_human_manager = gm.human_managers.get_as<HUMAN_MANAGER>(0);
    // The opposite of what the commissioner's world file holds; after the load the world must show
    // these values.
    gm.league_settings->set_value("force_ftp_mode", "1");
    gm.league_settings->set_value("prefer_html", "0");
    EXPECT_EQ(load(gm), "Success! " + std::to_string(files_) +
                            " updated league files have been loaded. The new game date is 05/15/2011.");
    // The load has put a new world in place, so pointers into the old one must not be used past
    // this point.
    ASSERT_NE(gm.world, nullptr);
    EXPECT_EQ(gm.world->current_date.year, 2011);
    // The general manager's own preferences stand again over those the commissioner's world file brought.
    EXPECT_EQ(gm.world->forced_ftp_mode, 1);
    EXPECT_EQ(gm.world->prefer_html_download, 0);
    EXPECT_NE(gm.current_human_manager, nullptr) << "the same manager stays current";
    FOLDER* settings = gm.get_folder(LEAGUE_FOLDER_SETTINGS);
    // Fourteen digits, year to second. The next load finds the same time on the server and stops
    // there.
    EXPECT_EQ(read_league_file_time(*settings).size(), 14u);
    EXPECT_EQ(load(gm), "There is no updated league file available on the server.");

    // By HTTP the archive loads without a time, so the next FTP check downloads again.
    test_support::LOCAL_HTTP_SERVER http;
    fs::create_directories(league("GM.lg", "web"));
    fs::copy_file(league("Comm.lg", std::string("import_export/") + ARCHIVE), league("GM.lg", "web/league.tar.gz"));
    ASSERT_TRUE(http.start(league("GM.lg", "web"), league("GM.lg", "temp")));
    // Only the start of the message is compared, since the number of files and the date follow it.
    EXPECT_EQ(load(gm, false, http.address() + "league.tar.gz").rfind("Success! ", 0), 0u);
    EXPECT_EQ(read_league_file_time(*gm.get_folder(LEAGUE_FOLDER_SETTINGS)), "");
    // The archive on the server is still the one loaded first; it counts as new because the HTTP
    // load left no time behind.
    EXPECT_EQ(load(gm).rfind("Success! ", 0), 0u);

    // An archive packed as LZMA data loads as well.
    const std::string plain = league("GM.lg", "temp/plain.tar");
    // The LZMA data goes under the same ".tar.gz" name, so the loader has to tell the packing from
    // the content. The quotes are needed for the spaces in the archive's name.
    ASSERT_EQ(std::system(("gzip -dc '" + league("Comm.lg", std::string("import_export/") + ARCHIVE) + "' > '" +
                           plain + "' && lzma -c '" + plain + "' > '" + server_.home() + "/online/league/" +
                           ARCHIVE + "'")
                              .c_str()),
              0);
    server_.give_to_user();
    // Cleared so that the load cannot end early with "no updated league file".
    ASSERT_TRUE(write_league_file_time(*gm.get_folder(LEAGUE_FOLDER_SETTINGS), ""));
    EXPECT_EQ(load(gm).rfind("Success! ", 0), 0u);

    // A cancelled download changes nothing. (The server's times have whole seconds: the stored time is
    // cleared so that the upload of the same second still counts as new.)
    ASSERT_EQ(upload_archive(), FTP_OK);
    ASSERT_TRUE(write_league_file_time(*gm.get_folder(LEAGUE_FOLDER_SETTINGS), ""));
    // Taken after the stored time is cleared, so that this write is not mistaken for a change made
    // by the cancelled load.
    const auto before = snapshot();
    CANCELLING_UI cancelling;
    install_ui_services(&cancelling);
    EXPECT_EQ(load(gm), "Error: Could not download file.");
    // Put back before the comparison, as the cancelling interface is a local that ends with this
    // test.
    install_ui_services(&ui_);
    EXPECT_EQ(snapshot(), before);
    gm.free_database();
}

TEST_F(LeagueDownload, AutomatorUploadThenGeneralManagerLoad) {
    if (!test_support::LOCAL_FTP_SERVER::available()) GTEST_SKIP() << "pure-ftpd is not installed (or the tests do not run as root)";
    ASSERT_TRUE(server_.start());
    {
        // The block ends the commissioner's database before the general manager's is opened below.
        DATABASE commissioner("Comm.lg");
        ASSERT_TRUE(commissioner.load_database(true));
        TRANSFER_SETTINGS& record = commissioner.world->league_file_upload;
        record.host = "127.0.0.1";
        record.user = test_support::LOCAL_FTP_SERVER::USER;
        record.password = test_support::LOCAL_FTP_SERVER::PASSWORD;
        record.port = server_.port();
        record.path = "/online/league";
        record.file_name = "Ace League: 2010";
        record.transfer_mode = 2;
        // The options saved by "Archive & Upload League Files - Settings": no "names.dat", the archive made in
        // a folder of the commissioner's choice.
        LEAGUE_FILES_SELECTION options = default_league_files_selection(commissioner);
        // Differs from the selection used by make_commissioner_archive, so the missing "names.dat"
        // in the list proves that the saved options were read.
        options.include_names = false;
        const std::string published = league("Comm.lg", "published");
        ASSERT_TRUE(write_league_upload_options(*commissioner.get_folder(LEAGUE_FOLDER_SETTINGS), options, published));
        std::string log;
        ASSERT_TRUE(automator_league_file(commissioner, log)) << log;
        // Cuts out the last line: searching from size - 2 passes over the closing newline and
        // finds the one before it. With a single line the search gives npos, and npos + 1 is 0,
        // the whole log.
        EXPECT_EQ(log.substr(log.rfind('\n', log.size() - 2) + 1), "Archive file has been uploaded\n");
        EXPECT_TRUE(fs::exists(fs::path(published) / ARCHIVE));
        // The list stays in "import_export" even though the archive itself is made in the chosen
        // folder.
        const std::string list = read_file(league("Comm.lg", "import_export/league_files.txt"));
        EXPECT_NE(list.find("world.dat"), std::string::npos);
        EXPECT_EQ(list.find("names.dat"), std::string::npos);
        EXPECT_TRUE(read_last_upload_date(*commissioner.get_folder(LEAGUE_FOLDER_SETTINGS)).is_set());
        // A missing archive is said so and nothing lands on the server under a temporary name.
        std::string status;
        EXPECT_FALSE(upload_league_archive(commissioner, *commissioner.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT),
                                           "gone.tar.gz", status));
        EXPECT_EQ(status, "Error: Archive file not found");
        commissioner.free_database();
    }
    std::vector<std::string> on_server;
    for (const auto& entry : fs::directory_iterator(server_.home() + "/online/league")) {
        on_server.push_back(entry.path().filename().string());
    }
    // Exactly one file: neither the upload nor the failed attempt has left anything else in the
    // folder.
    EXPECT_EQ(on_server, std::vector<std::string>{ARCHIVE});

    DATABASE gm("GM.lg");
    ASSERT_TRUE(gm.load_database(true));
    const std::string result = load(gm);
    EXPECT_EQ(result.rfind("Success! ", 0), 0u) << result;
    EXPECT_NE(result.find("The new game date is 05/15/2011."), std::string::npos);
    EXPECT_EQ(load(gm), "There is no updated league file available on the server.");
    gm.free_database();
}

TEST_F(LeagueDownload, HostileArchivesChangeNothing) {
    if (!test_support::LOCAL_FTP_SERVER::available()) GTEST_SKIP() << "pure-ftpd is not installed (or the tests do not run as root)";
    ASSERT_TRUE(server_.start());
    // Two 512-byte blocks of zeros, the end mark of a TAR.
    const std::string end(1024, '\0');
    // A TAR member is a 512-byte header and its content padded to 512. Cut at 512 + 512 + 100
    // bytes, "world.dat" is whole and the second member's header breaks off after 100, so even a
    // good first member must not be unpacked.
    const std::string sound = tar_member("world.dat", "w") + tar_member("messages/message1.txt", "m") + end;
    const struct {
        const char* what;
        std::string archive;
        const char* error;
    } table[] = {
        {"a parent step", gzipped(tar_member("../x", "x") + end), "Error: could not unpack files from archive."},
        {"an absolute name", gzipped(tar_member("/etc/x", "x") + end), "Error: could not unpack files from archive."},
        {"a link", gzipped(tar_member("teams.dat", "", '2') + end), "Error: could not unpack files from archive."},
        {"another folder", gzipped(tar_member("settings/db.cfg", "x") + end),
         "Error: could not unpack files from archive."},
        {"an unknown top file", gzipped(tar_member("notes.txt", "x") + end),
         "Error: could not unpack files from archive."},
        {"a cut gzip", gzipped(sound).substr(0, 40), "Error: Could not unzip the league file."},
        {"a TAR cut inside a member", gzipped(sound.substr(0, 512 + 512 + 100)),
         "Error: could not unpack files from archive."},
    };
    // No upload runs in this test to create the path, so it is made directly in the server's home.
    fs::create_directories(server_.home() + "/online/league");
    DATABASE gm("GM.lg");
    ASSERT_TRUE(gm.load_database(true));
    const auto before = snapshot();
    for (const auto& row : table) {
        // Each row overwrites the last under the name the general manager's settings ask for.
        ASSERT_TRUE(write_file(server_.home() + "/online/league/" + ARCHIVE, row.archive));
        server_.give_to_user();
        const std::string result = load(gm);
        // Only the first line is compared; a message without a newline is taken whole.
        EXPECT_EQ(result.substr(0, result.find('\n')), row.error) << row.what;
        EXPECT_EQ(snapshot(), before) << row.what;
        // "../x" unpacked from inside "GM.lg" would land beside it, where the snapshot does not
        // look.
        EXPECT_FALSE(fs::exists(league("x"))) << row.what;
    }
    gm.free_database();
}

}  // namespace

namespace {

// The download's progress moves the dialog on to the percentage done once it stands 4 above where it was last
// moved, and answers the user's cancel.
TEST(LeagueDownloadProgress, MovesOnByFourOrMoreAndAnswersTheCancel) {
    test_support::RECORDING_UI ui;
    install_ui_services(&ui);
    LEAGUE_DOWNLOAD_PROGRESS progress;
    // One object takes the calls in order, and each result rests on the last move: 5 is 5 above 0
    // and moves, 8 is only 3 above 5 and stays, 9 is 4 above and moves, 52 is 2 above 50 and
    // stays.
    const struct {
        int32_t percent;
        int32_t position;  // the dialog's steps after the call
    } calls[] = {{0, 0}, {3, 0}, {5, 5}, {8, 5}, {9, 9}, {9, 9}, {50, 50}, {52, 50}, {100, 100}};
    for (const auto& call : calls) {
        // False means go on; true, as with the FTP client's callbacks, asks for the transfer to
        // stop.
        EXPECT_FALSE(progress(call.percent));
        EXPECT_EQ(ui.steps, call.position) << call.percent;
    }
    CANCELLING_UI cancelling;
    install_ui_services(&cancelling);
    EXPECT_TRUE(LEAGUE_DOWNLOAD_PROGRESS()(10));
    // Both interfaces are locals and no fixture cleans up here, so the global pointer is cleared
    // before they go.
    install_ui_services(nullptr);
}

}  // namespace
