// Tests of the add-ons lists: the merge rules of servers and files, the archive rule, "addons.xml" written
// and read back (quotes and ampersands included), the installed marks and the names a download may take.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/addons_list.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "test_support.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;

// Fixture for lists without a dialog or a server. "addons" in a temporary folder is the folder the
// lists read from and write to, with "downloads" below it; ui_ records the message boxes. Tests
// build their own ADDONS_LIST from folder_, so two lists in one test share nothing but the files
// on disk.
class AddonsListTest : public testing::Test {
protected:
    // The downloads folder has to exist before a test puts a file there to make an entry count as
    // downloaded.
    void SetUp() override {
        fs::create_directories(temp_.file("addons/downloads"));
        ASSERT_TRUE(folder_.set_absolute_path(temp_.file("addons").c_str()));
        install_ui_services(&ui_);
    }
    void TearDown() override { install_ui_services(nullptr); }
    // The name is relative to the folder the lists work in, so parse_list() finds the file by the
    // same name.
    void write_list(const std::string& name, const std::string& body) {
        ASSERT_TRUE(test_support::write_file(temp_.file("addons/" + name), body));
    }
    // Keeps the order of the list, so a comparison checks the order of the servers along with
    // their names.
    static std::vector<std::string> names(const ADDONS_LIST& list) {
        std::vector<std::string> found;
        for (const ADDON_SERVER& server : list.servers) found.push_back(server.unique_name);
        return found;
    }

    test_support::TEMP_FOLDER temp_;
    test_support::RECORDING_UI ui_;
    FOLDER folder_;
};

TEST_F(AddonsListTest, ServersMergeByHostAndPathAndTheirNamesAreMadeUnique) {
    // Element and attribute names are read without regard to letter case. "Again" has the host and
    // path of the first entry except for case, so it merges into it. The last two lack a host or a
    // list path and are dropped.
    write_list("temp.xml",
               "<addons><Servers>"
               "<SERVER unique_name=\"Main\" host=\"a.example\" add_ons_info=\"/list.xml\"/>"
               "<server Unique_Name=\"main\" HOST=\"b.example\" add_ons_info=\"/list.xml\"/>"
               "<SERVER unique_name=\"MAIN\" host=\"c.example\" add_ons_info=\"/list.xml\"/>"
               "<SERVER unique_name=\"Again\" host=\"A.EXAMPLE\" add_ons_info=\"/LIST.xml\"/>"
               "<SERVER host=\"d.example\" add_ons_info=\"/x.xml\"/>"
               "<SERVER host=\"e.example\" add_ons_info=\"/x.xml\"/>"
               "<SERVER unique_name=\"NoHost\" add_ons_info=\"/x.xml\"/>"
               "<SERVER unique_name=\"NoList\" host=\"f.example\"/>"
               "</Servers></addons>");
    ADDONS_LIST list(folder_);
    ASSERT_TRUE(list.parse_list("temp.xml"));
    // Names are also compared without case but keep their spelling: "main" clashes with "Main" and
    // becomes "main1", "MAIN" becomes "MAIN2". The two servers without a name get "Server" and
    // then "Server1".
    EXPECT_EQ(names(list), (std::vector<std::string>{"Main", "main1", "MAIN2", "Server", "Server1"}));
    EXPECT_TRUE(list.files.empty());
}

TEST_F(AddonsListTest, FilesMergeByHostPathAndNameAndTheArchiveRuleNamesThem) {
    // Written before the list is parsed, so the entry for maps.tgz finds its file and comes out as
    // downloaded.
    ASSERT_TRUE(test_support::write_file(temp_.file("addons/downloads/maps.tgz"), "x"));
    // Of the seven files five remain: the one without a host is dropped, and "Pack again" equals
    // the first in host, path and name once case and the blanks around " pack.tar.gz " are
    // ignored.
    write_list("temp.xml",
               "<list><SERVER unique_name=\"S\" host=\"Files.Example\" add_ons_info=\"/l.xml\"/>"
               "<FILE title=\"Pack\" host=\"files.example\" path=\"/p\" name=\" pack.tar.gz \" target=\"$custdata\"/>"
               "<file TITLE=\"Upper\" host=\"files.example\" name=\"x.TAR.GZ\"/>"
               "<FILE title=\"Short\" host=\"files.example\" path=\"/p\" name=\".tar.gz\"/>"
               "<FILE title=\"Maps\" host=\"files.example\" path=\"/p\" name=\"maps.tgz\"/>"
               "<FILE title=\"Logo\" host=\"files.example\" path=\"/p\" name=\"logo.png\"/>"
               "<FILE title=\"No host\" path=\"/p\" name=\"lost.png\"/>"
               "<FILE title=\"Pack again\" host=\"FILES.example\" path=\"/P\" name=\"PACK.tar.gz\" target=\"$basedata\"/></list>");
    ADDONS_LIST list(folder_);
    ASSERT_TRUE(list.parse_list("temp.xml"));
    ASSERT_EQ(list.files.size(), 5u);
    struct CASE {
        const char* name;
        const char* extension;
        const char* base;
        bool compressed;
        bool archive;
    };
    // The rows stand in the order of list.files. "tar.gz" counts as one extension only when
    // something precedes it: "x.TAR.GZ" splits into "x" and "TAR.GZ", while ".tar.gz" falls back
    // to what follows the last dot, "gz", and is no archive.
    const CASE cases[] = {{"pack.tar.gz", "tar.gz", "pack", true, true},
                          {"x.TAR.GZ", "TAR.GZ", "x", true, true},
                          {".tar.gz", "gz", "", false, false},
                          {"maps.tgz", "tgz", "maps", true, true},
                          {"logo.png", "png", "", false, false}};
    for (size_t i = 0; i < 5; ++i) {
        const ADDON_FILE& file = list.files[i];
        EXPECT_EQ(file.name, cases[i].name);
        EXPECT_EQ(file.extension, cases[i].extension) << cases[i].name;
        EXPECT_EQ(file.base_name, cases[i].base) << cases[i].name;
        EXPECT_EQ(file.compressed, cases[i].compressed) << cases[i].name;
        EXPECT_EQ(file.archive, cases[i].archive) << cases[i].name;
    }
    EXPECT_EQ(list.files[1].path, "");
    // The duplicate gave its title and kept the first target.
    EXPECT_EQ(list.files[0].title, "Pack again");
    EXPECT_EQ(list.files[0].target, "$custdata");
    EXPECT_TRUE(list.files[3].downloaded);
    // The server's host differs from the files' only in letter case: it is not marked by them.
    list.servers[0].offers_addons = false;
    ADDON_FILE more;
    more.host = "files.example";
    more.name = "more.png";
    ASSERT_TRUE(list.add_file(more));
    EXPECT_FALSE(list.servers[0].offers_addons);
    EXPECT_FALSE(list.files[0].downloaded);
}

TEST_F(AddonsListTest, TheLocalListReadsBackTheSameWithQuotesAndAmpersands) {
    ADDONS_LIST list(folder_);
    ASSERT_TRUE(list.add_server({"Home & \"Away\"", "127.0.0.1:8000", "/lists/addons.xml"}));
    ADDON_FILE file;
    // The texts hold the characters that mean something in XML, so they come back unchanged only
    // if writing escapes them and reading undoes it.
    file.title = "Tom's \"Big\" Pack & <more>";
    file.description = "a < b & c";
    file.host = "127.0.0.1:8000";
    file.path = "/files";
    file.name = "pack.tar.gz";
    file.target = "$custdata";
    file.forum_link = "http://forum.example/?a=1&b=2";
    ASSERT_TRUE(list.add_file(file));
    ASSERT_TRUE(list.save_local_list());

    // Created after saving and before loading: the downloaded mark has to come from the folder,
    // since the list that was saved had no such file.
    ASSERT_TRUE(test_support::write_file(temp_.file("addons/downloads/pack.tar.gz"), "x"));
    ADDONS_LIST again(folder_);
    again.load_local_list();
    ASSERT_EQ(again.servers.size(), 1u);
    EXPECT_EQ(again.servers[0].unique_name, "Home & \"Away\"");
    ASSERT_EQ(again.files.size(), 1u);
    EXPECT_EQ(again.files[0].title, file.title);
    EXPECT_EQ(again.files[0].description, file.description);
    EXPECT_EQ(again.files[0].forum_link, file.forum_link);
    EXPECT_TRUE(again.files[0].downloaded);
    EXPECT_FALSE(again.files[0].installed);
    // The mark goes into "add-ons.dat" first; update_file_states() then brings the entries in line
    // with it.
    EXPECT_TRUE(again.mark_installed(again.files[0]));
    again.update_file_states();
    EXPECT_TRUE(again.files[0].installed);
    // Position 0 means that the mark begins with the file's name.
    EXPECT_EQ(test_support::read_file(temp_.file("addons/add-ons.dat")).find("pack.tar.gz"), 0u);
}

TEST_F(AddonsListTest, AMalformedListShowsItsLineAndTextAndKeepsTheEntriesReadBefore) {
    const std::string head =
        "<ADDONS>\n\t<SERVERS>\n\t\t<SERVER unique_name=\"A\" host=\"h.example\" add_ons_info=\"/l.xml\"/>\n"
        "\t</SERVERS>\n<FILE title=\"t\" <";
    struct CASE {
        std::string rest;    // what follows the bad character
        size_t detail_size;  // 0: the whole text at the error is shown
    } cases[] = {
        {"\n</ADDONS>\n", 0},
        {std::string(1200, 'x') + "\n</ADDONS>\n", 1023},
    };
    for (const CASE& c : cases) {
        write_list("bad.xml", head + c.rest);
        ADDONS_LIST list(folder_);
        // ui_ serves both cases, so the boxes of the first are cleared before the second counts
        // its own.
        ui_.boxes.clear();
        EXPECT_FALSE(list.parse_list("bad.xml"));
        ASSERT_EQ(list.servers.size(), 1u);
        ASSERT_EQ(ui_.boxes.size(), 1u);
        const std::string shown = ui_.boxes[0].text;
        ASSERT_EQ(shown.rfind("XML parsing error\n\n", 0), 0u) << shown;
        // "XML parsing error" and its two line breaks are 17 + 2 = 19 characters.
        const std::string detail = shown.substr(19);
        const size_t at = detail.find(" at line 5 \n\n");
        ASSERT_NE(at, std::string::npos) << detail;
        EXPECT_GT(at, 0u) << "the reader's message comes first";
        // The phrase searched for is 13 characters long; one more is skipped so that the text
        // starts after the first character shown from the error on.
        const std::string text = detail.substr(at + 14);
        ASSERT_FALSE(text.empty()) << detail;
        if (c.detail_size == 0)
            EXPECT_NE(text.find("</ADDONS>"), std::string::npos) << text;
        else
            EXPECT_EQ(detail.size(), c.detail_size);
    }
}

TEST_F(AddonsListTest, ADownloadTakesOnlyAPlainFileName) {
    struct CASE {
        const char* name;
        bool plain;
    };
    // Both kinds of slash are refused, and so are a leading dot and two dots in a row, even within
    // a name such as "x..y.png".
    for (const CASE& c : {CASE{"pack.tar.gz", true}, CASE{"../../evil", false}, CASE{"a/b.png", false},
                          CASE{"a\\b.png", false}, CASE{"..", false}, CASE{"", false}, CASE{"x..y.png", false},
                          CASE{".hidden", false}})
        EXPECT_EQ(ADDONS_LIST::is_plain_file_name(c.name), c.plain) << c.name;
    // Such a name in a list is never taken for a file of the downloads folder.
    ASSERT_TRUE(test_support::write_file(temp_.file("evil"), "outside"));
    ADDONS_LIST list(folder_);
    ADDON_FILE file;
    file.host = "h";
    file.name = "../../evil";
    // The entry is accepted into the list. From "addons/downloads" its name leads to the file
    // "evil" written above, so a mere look whether the file exists would call it downloaded.
    ASSERT_TRUE(list.add_file(file));
    EXPECT_FALSE(list.files[0].downloaded);
}

}  // namespace
