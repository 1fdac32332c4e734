// The links of the default report set of a played world whose games lie further back than the set's days:
// every local link of every page in the report tree reaches a page (the pages the set writes today and the
// box scores of older games alike), and after the set's file-by-file upload to a local FTP server every
// link of an uploaded page reaches an uploaded page; the reports archive lays the pages out as that upload
// does (CTest label link-check). The world, the set and the upload are made once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../reports/report_tree.h"
#include "../reports/report_world.h"
#include "local_ftp_server.h"
#include "online/ftp_client.h"
#include "online/league_files.h"
#include "online/report_upload.h"
#include "reports/report_sets.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* SET = "reports_set_online_league";

// The broken local links of every page below the folder, as "page -> link", and how many pages there were.
std::set<std::string> broken_links_below(const fs::path& root, int32_t& pages) {
    std::set<std::string> broken;
    pages = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".html") continue;
        ++pages;
        for (const std::string& link : report_tree::broken_links(entry.path()))
            broken.insert(fs::relative(entry.path().parent_path(), root).string() + "/" + link);
    }
    return broken;
}

std::string first_of(const std::set<std::string>& links) {
    std::string shown;
    int32_t n = 0;
    for (const std::string& link : links)
        if (++n <= 12) shown += "\n  " + link;
    return shown;
}

// A world of eight clubs, some days of games and then more than the set's seven days later: its default
// report set written and uploaded to a local FTP server once.
struct LINKED_SET {
    LINKED_SET() {
        if (!world.ready()) return;
        for (int32_t i = 0; i < 24; ++i)
            if (world.play_until([](const SCHEDULED_GAME&) { return true; }, 1) == nullptr) return;
        // The days pass: the set's days back leave every game played so far out, while the pages still
        // name them.
        world.farm.world().current_date.add_days(10);
        for (int32_t i = 0; i < 4; ++i)
            if (world.play_until([](const SCHEDULED_GAME&) { return true; }, 1) == nullptr) return;
        report_tree::install_shipped_pictures(world);
        REPORTS_SET set;
        if (!set.load_settings(SET)) return;
        set.add_images = 1;
        if (!set.save_settings()) return;
        written = run_reports_set(SET, "Creating Reports...");
        if (!written || !test_support::LOCAL_FTP_SERVER::available() || !server.start()) return;
        server.give_to_user();
        ftp_client_options() = FTP_CLIENT_OPTIONS{};
        ftp_client_options().timeout_milliseconds = 5000;
        TRANSFER_SETTINGS& record = world.database().world->report_upload;
        record.host = "127.0.0.1";
        record.user = test_support::LOCAL_FTP_SERVER::USER;
        record.password = test_support::LOCAL_FTP_SERVER::PASSWORD;
        record.port = server.port();
        record.path = "/reports";
        record.transfer_mode = 2;
        REPORT_UPLOAD upload(world.database());
        upload.pause = [](int32_t) {};
        if (!upload.start_upload(std::string(SET) + "_files.txt")) return;
        for (int32_t file = 0; file < 100000 && upload.uploading(); ++file) upload.upload_next_file();
        uploaded = upload.finished() ? upload.uploaded() : -1;
        upload_errors = upload.errors();
        upload.close_connection();
        ftp_client_options() = FTP_CLIENT_OPTIONS{};
    }
    report_world::REPORT_WORLD world{"LinkCheck", 8};
    test_support::LOCAL_FTP_SERVER server;
    bool written = false;
    int32_t uploaded = -1;
    int32_t upload_errors = 0;
};

// One case over the one world and set (each case of a test program runs as a process of its own): the links
// at home, the archive's layout and its links once inflated, then the links on the server.
TEST(LinkCheckReportSet, EveryLinkReachesAPageAtHomeInTheInflatedArchiveAndAfterTheUpload) {
    LINKED_SET set;
    ASSERT_TRUE(set.written);
    DATABASE& database = set.world.database();
    {
        SCOPED_TRACE("the report tree at home");
        const fs::path root = database.get_folder(LEAGUE_FOLDER_HTML)->get_os_path();
        int32_t pages = 0;
        const std::set<std::string> broken = broken_links_below(root, pages);
        EXPECT_GT(pages, 100);
        EXPECT_TRUE(broken.empty()) << broken.size() << " broken links:" << first_of(broken);
    }
    {
        // The reports archive holds each page where the league's folders hold it ("news/html/..."); the site
        // that inflates it finds every link of the tree.
        SCOPED_TRACE("the reports archive");
        FOLDER* exchange = database.get_folder(LEAGUE_FOLDER_IMPORT_EXPORT);
        ASSERT_NE(exchange, nullptr);
        const FILES_ARCHIVE archive = create_files_archive(database, (std::string(SET) + "_files.txt").c_str(), "links",
                                                           *exchange, false, "test");
        ASSERT_TRUE(archive.created) << archive.error;
        const std::string path = exchange->get_file_path(archive.name.c_str());
        const std::string listing = report_tree::run("tar -tzf '" + path + "'");
        EXPECT_NE(listing.find("news/html/teams/team_1.html\n"), std::string::npos);
        EXPECT_NE(listing.find("news/html/leagues/"), std::string::npos);
        EXPECT_EQ(listing.find("\nhtml/"), std::string::npos);
        EXPECT_FALSE(exchange->file_exists("links.tar")) << "the archive before compression is removed";
        test_support::TEMP_FOLDER site;
        report_tree::run("tar -xzf '" + path + "' -C '" + site.path() + "'");
        int32_t pages = 0;
        const std::set<std::string> broken = broken_links_below(fs::path(site.path()) / "news" / "html", pages);
        EXPECT_GT(pages, 100);
        EXPECT_TRUE(broken.empty()) << broken.size() << " broken links in the inflated archive:" << first_of(broken);
    }
    if (!test_support::LOCAL_FTP_SERVER::available())
        GTEST_SKIP() << "the links at home and the archive checked; pure-ftpd is not installed (or the tests do not "
                        "run as root): the server's links are not";
    SCOPED_TRACE("the report tree on the server");
    ASSERT_GT(set.uploaded, 100);
    EXPECT_EQ(set.upload_errors, 0);
    const fs::path root = fs::path(set.server.home()) / "reports" / "html";
    ASSERT_TRUE(fs::is_directory(root));
    int32_t pages = 0;
    const std::set<std::string> broken = broken_links_below(root, pages);
    EXPECT_GT(pages, 100);
    EXPECT_TRUE(broken.empty()) << broken.size() << " broken links on the server:" << first_of(broken);
}

}  // namespace
