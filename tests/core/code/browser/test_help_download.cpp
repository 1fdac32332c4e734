// Tests of the online help download against a local server: no request without the online mode or the
// manual's address, the fetch of an old template with its name percent-encoded, the server's "not found"
// marker and the retry under the name before conversion, the pictures saved under their plain names; and the
// HTTP client's time-out, progress and content length.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "browser/help_download.h"
#include "local_http_server.h"
#include "online/http_client.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

class HelpDownloadTest : public testing::Test {
protected:
    void SetUp() override {
        // "site" is what the server hands out, and "templates" and "images" are the program's
        // local folders. Keeping them apart lets a test tell a file that was downloaded from one
        // that was there before.
        for (const char* folder : {"site/pages", "site/uploads/pics", "templates", "images", "work"})
            fs::create_directories(temp_.file(folder));
        ASSERT_TRUE(server_.start(temp_.file("site"), temp_.file("work")));
        // In mode 2 the age of the local template decides: the tests below see one of 8 days
        // fetched again and one of 2 days kept.
        settings_.online_mode = 2;
        settings_.base_address = server_.address();
        settings_.timeout_milliseconds = 5000;
    }
    void page_on_server(const std::string& name, const std::string& text) {
        ASSERT_TRUE(test_support::write_file(temp_.file("site/pages/" + name), text));
    }
    // The file's time is set back after writing, since writing would set it to now. For 8 days it
    // moves by 8 * 24 * 60 * 60 = 691200 seconds.
    void local_template(const std::string& name, const std::string& text, int32_t days_old) {
        const std::string path = temp_.file("templates/" + name);
        ASSERT_TRUE(test_support::write_file(path, text));
        utimbuf times{};
        times.actime = times.modtime = std::time(nullptr) - days_old * 24 * 60 * 60;
        ASSERT_EQ(utime(path.c_str(), &times), 0);
    }
    // The request is taken by value, which gives the call a string of its own and lets the tests
    // pass plain literals.
    std::string fetch(std::string request) {
        return fetch_help_page(request, temp_.file("templates"), temp_.file("images"), conversions_, settings_);
    }
    std::string local(const std::string& name) { return test_support::read_file(temp_.file("templates/" + name)); }

    test_support::TEMP_FOLDER temp_;
    // Members are destroyed in reverse order, so the server goes before the temporary folder it
    // serves from. Swapping the two declarations would reverse that.
    test_support::LOCAL_HTTP_SERVER server_;
    HELP_DOWNLOAD_SETTINGS settings_;
    std::vector<std::pair<std::string, std::string>> conversions_;
};

TEST_F(HelpDownloadTest, NoRequestWithoutTheOnlineModeOrTheManualsAddress) {
    page_on_server("intro", "<p>new</p>");
    // The order of the cases matters: once the address is cleared it stays empty for the rest of
    // the loop. The case that still has an address must come first, or mode 0 would not be tested
    // on its own.
    for (const auto& [mode, address] : {std::pair{0, true}, std::pair{1, false}, std::pair{2, false}}) {
        settings_.online_mode = mode;
        if (!address) settings_.base_address.clear();
        const std::string source = fetch("intro.tpl");
        EXPECT_EQ(source, "This help page retrieved from your local machine.") << mode;
    }
    EXPECT_TRUE(server_.requests().empty());
    // No placeholder is written here for a template that is missing, even though the returned text
    // speaks of the local machine.
    EXPECT_FALSE(fs::exists(temp_.file("templates/intro.tpl")));
}

TEST_F(HelpDownloadTest, AnOldTemplateIsFetchedUnderItsEncodedNameAndAFreshOneIsKept) {
    page_on_server("a b+c", "<p>from the manual</p>");
    local_template("A B+C.tpl", "<p>old</p>", 8);
    const std::string source = fetch("A B+C.tpl");
    EXPECT_EQ(source.rfind("This help page retrieved dynamically from our online manual ", 0), 0u) << source;
    // The name is put into small letters and loses its extension. Then the blank becomes %20 and
    // the plus %2B, since a bare plus in a query is commonly read as a blank. The local file keeps
    // its capitals.
    EXPECT_EQ(server_.requests(), std::vector<std::string>{"/tools/fe.php?p=a%20b%2Bc"});
    EXPECT_EQ(local("A B+C.tpl"), "<p>from the manual</p>");

    local_template("fresh.tpl", "<p>kept</p>", 2);
    page_on_server("fresh", "<p>newer</p>");
    EXPECT_EQ(fetch("fresh.tpl").rfind("This help page retrieved from your local machine. Last updated", 0), 0u);
    EXPECT_EQ(local("fresh.tpl"), "<p>kept</p>");
    // The one request is the earlier fetch of the old template, so the fresh one was settled
    // without asking the server at all.
    EXPECT_EQ(server_.requests().size(), 1u);
}

TEST_F(HelpDownloadTest, TheNotFoundMarkerKeepsTheLocalTemplateAndAConvertedNameIsRetriedUnconverted) {
    // At 30 days the template is old enough to be asked for, but the server has no page of that
    // name. The answer must not replace the local text, and the returned source line is empty, not
    // the one for a local page.
    local_template("gone.tpl", "<p>local</p>", 30);
    const std::string source = fetch("gone.tpl");
    EXPECT_EQ(local("gone.tpl"), "<p>local</p>");
    EXPECT_EQ(source.rfind("This help page retrieved from your local machine.", 0), std::string::npos);
    EXPECT_TRUE(source.empty());

    // The server has a page for "foo" and none for "bar", so the converted name fails and the
    // second attempt under the first name succeeds. The text is saved as "foo.tpl", and the
    // request comes back unconverted.
    conversions_ = {{"foo", "bar"}};
    page_on_server("foo", "<p>foo page</p>");
    std::string request = "foo.tpl";
    settings_.developer_tools = true;
    const std::string shown = fetch_help_page(request, temp_.file("templates"), temp_.file("images"), conversions_, settings_);
    EXPECT_EQ(request, "foo.tpl");
    // The page's log shows the first request and its conversion; the retry is the program's log's.
    EXPECT_NE(shown.find("<br>After conversion: bar<br>"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Trying to load"), std::string::npos) << shown;
    EXPECT_EQ(local("foo.tpl"), "<p>foo page</p>");
    const std::vector<std::string> asked = server_.requests();
    ASSERT_GE(asked.size(), 2u);
    // The list still holds the request for "gone" from above, so the two attempts are counted from
    // its end. The size is asserted first because the index would wrap around on a shorter list.
    EXPECT_EQ(asked[asked.size() - 2], "/tools/fe.php?p=bar");
    EXPECT_EQ(asked.back(), "/tools/fe.php?p=foo");
}

TEST_F(HelpDownloadTest, PicturesAreSavedUnderTheirPlainNamesAndPathsThatClimbOutAreRefused) {
    ASSERT_TRUE(test_support::write_file(temp_.file("site/uploads/pics/a.png"), "PNG-A"));
    // The two pictures share a name but not their contents, so the saved file shows which was
    // fetched. Finding the paths leaves both in the list, and the one that climbs out is dropped
    // before a request is made.
    ASSERT_TRUE(test_support::write_file(temp_.file("site/a.png"), "OUTSIDE"));
    page_on_server("pictures", "<p><img src=\"pics/a.png\"> and <img src=\"../a.png\"> at the end</p>");
    EXPECT_EQ(help_page_picture_paths(test_support::read_file(temp_.file("site/pages/pictures"))),
              (std::vector<std::string>{"pics/a.png", "../a.png"}));
    fetch("pictures.tpl");
    EXPECT_EQ(test_support::read_file(temp_.file("images/a.png")), "PNG-A");
    for (const std::string& asked : server_.requests()) EXPECT_EQ(asked.find(".."), std::string::npos) << asked;
    EXPECT_FALSE(fs::exists(temp_.file("a.png")));

    struct CASE {
        const char* path;
        const char* name;
    };
    // An accepted path loses its folders, so "pics/a.png" is saved as "a.png". An empty result
    // means refusal: for a step upwards anywhere, an absolute path, a backslash, or a path without
    // a file name at its end.
    for (const CASE& c : {CASE{"pics/a.png", "a.png"}, CASE{"a.png", "a.png"}, CASE{"../a.png", ""},
                          CASE{"pics/../../a.png", ""}, CASE{"/etc/a.png", ""}, CASE{"pics\\a.png", ""},
                          CASE{"pics/", ""}, CASE{"pics/..", ""}})
        EXPECT_EQ(help_picture_file_name(c.path), c.name) << c.path;
}

TEST_F(HelpDownloadTest, TheClientTimesOutReportsProgressAndReadsTheLength) {
    // A time-out of 10 milliseconds is raised to the minimum of 1000, and the "slow" page takes
    // longer than that to answer.
    HTTP_PROGRESS quick(10);
    EXPECT_EQ(quick.timeout_milliseconds(), 1000);
    std::string text;
    EXPECT_FALSE(quick.get_to_memory(server_.address() + "slow", text));
    EXPECT_TRUE(quick.timed_out());

    ASSERT_TRUE(test_support::write_file(temp_.file("site/big.bin"), std::string(200000, 'x')));
    HTTP_PROGRESS client(5000);
    int64_t length = 0;
    ASSERT_TRUE(client.get_content_length(server_.address() + "big.bin", length));
    EXPECT_EQ(length, 200000);
    std::vector<int32_t> seen;
    client.set_progress(
        [&](int32_t percent) {
            seen.push_back(percent);
            // Returning true lets the transfer go on. The callback is asked as well as told, so
            // one that returns false stops the download.
            return true;
        },
        25);
    ASSERT_TRUE(client.get_to_file(server_.address() + "big.bin", temp_.file("work/big.bin")));
    EXPECT_EQ(fs::file_size(temp_.file("work/big.bin")), 200000u);
    // Paced in time (at most one notification each 25 ms): the percents told never go back.
    ASSERT_FALSE(seen.empty());
    EXPECT_LE(seen.back(), 100);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);

    // An answer "no" to the notification aborts and removes the partial file.
    client.set_progress([](int32_t) { return false; }, 1);
    EXPECT_FALSE(client.get_to_file(server_.address() + "big.bin", temp_.file("work/partial.bin")));
    EXPECT_TRUE(client.aborted());
    EXPECT_FALSE(fs::exists(temp_.file("work/partial.bin")));
    // The server's "not found" with no notification set: one that answers "no" would abort the request too,
    // before the answer, whenever the machine is slow enough for its first call to come first.
    client.set_progress(nullptr);
    // A 404 is a complete answer, yet the call returns false. A caller that needs to tell it from
    // a failed connection has to look at status().
    EXPECT_FALSE(client.get_to_memory(server_.address() + "nothing-here", text));
    EXPECT_EQ(client.status(), 404);
    EXPECT_EQ(HTTP_PROGRESS::normalised_address("ftp://host/x"), "");
    EXPECT_EQ(HTTP_PROGRESS::normalised_address("127.0.0.1:8/x"), "http://127.0.0.1:8/x");
}

}  // namespace
