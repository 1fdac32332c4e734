// Tests of TAR_FILE (the stored layout, extraction, refused and damaged members) and of gzip_file /
// gunzip_file, with the system's tar, gzip and Python's tarfile as outside readers and writers.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tar_members.h"
#include "test_support.h"
#include "zirk/folder.h"
#include "zirk/tar_file.h"
#include "zirk/text_file.h"

using test_support::folder_at;
using test_support::read_file;
using test_support::tar_header;
using test_support::tar_member;
using test_support::TAR_END;
using test_support::TEMP_FOLDER;
using test_support::write_file;

namespace {

bool tar_test_tool(const char* name) {
    const std::string command = std::string("command -v ") + name + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

int tar_test_run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }

// Writes an archive "out.tar" in the folder from files of that folder.
bool tar_test_write(const FOLDER& folder, const std::vector<std::string>& names) {
    TAR_FILE tar;
    if (!tar.open_for_writing("out.tar", folder)) return false;
    bool ok = true;
    for (const std::string& name : names) ok = tar.add_file("", name.c_str(), folder) && ok;
    ok = tar.write_end() && ok;
    return tar.close() && ok;
}

struct TAR_TEST_UNPACKED {
    bool ok = false;
    int32_t files = 0;
    std::string errors;
};

TAR_TEST_UNPACKED tar_test_unpack(const FOLDER& archive_folder, const char* name, const FOLDER& target,
                                  std::vector<std::string>* folders = nullptr) {
    TAR_TEST_UNPACKED result;
    TAR_FILE tar;
    if (!tar.open_for_reading(name, archive_folder)) return result;
    tar.set_folder_list(folders);
    result.ok = tar.unpack_all(target);
    result.files = tar.get_file_count();
    result.errors = tar.get_error_text();
    tar.close();
    return result;
}

}  // namespace

// The stored layout of a file's member: header, data blocks, padding, and the header's fields.
TEST(TarFile, MembersTakeAHeaderAndWholeDataBlocks) {
    struct CASE {
        size_t size;
        size_t blocks;  // data blocks after the header
    };
    const CASE cases[] = {{1024, 2}, {1, 1}, {0, 0}, {513, 2}};
    for (const CASE& c : cases) {
        TEMP_FOLDER temp;
        const FOLDER folder = folder_at(temp.path());
        std::string data(c.size, 'x');
        for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>('a' + i % 26);
        ASSERT_TRUE(write_file(temp.file("f.bin"), data));
        ASSERT_TRUE(tar_test_write(folder, {"f.bin"}));
        const std::string bytes = read_file(temp.file("out.tar"));
        ASSERT_EQ(bytes.size(), 512 * (1 + c.blocks) + 1024) << c.size;
        EXPECT_EQ(bytes.substr(0, 6), std::string("f.bin\0", 6));
        char size_field[13];
        std::snprintf(size_field, sizeof size_field, "%011o ", static_cast<unsigned>(c.size));
        EXPECT_EQ(bytes.substr(124, 12), size_field);
        EXPECT_EQ(bytes.substr(100, 8), std::string("000644 \0", 8));
        EXPECT_EQ(bytes.substr(257, 8), std::string("ustar\0" "00", 8));
        EXPECT_EQ(bytes[156], '0');
        EXPECT_EQ(bytes.substr(154, 2), std::string("\0 ", 2));
        EXPECT_EQ(bytes.substr(512, c.size), data);
        EXPECT_EQ(bytes.find_first_not_of('\0', 512 + c.size), std::string::npos) << "padding and end are zeros";
    }
}

// Names: the prefix joins with "/", and a member name that would not fit the name field is refused.
TEST(TarFile, AddFileRefusesNamesLongerThanTheNameField) {
    TEMP_FOLDER temp;
    const FOLDER folder = folder_at(temp.path());
    ASSERT_TRUE(write_file(temp.file("a.txt"), "abc"));
    TAR_FILE tar;
    EXPECT_FALSE(tar.add_file("", "a.txt", folder)) << "no archive open";
    ASSERT_TRUE(tar.open_for_writing("out.tar", folder));
    EXPECT_TRUE(tar.add_file(std::string(94, 'p').c_str(), "a.txt", folder)) << "exactly 100 bytes";
    EXPECT_FALSE(tar.add_file(std::string(95, 'p').c_str(), "a.txt", folder)) << "101 bytes";
    EXPECT_FALSE(tar.add_file("", "missing.txt", folder));
    EXPECT_TRUE(tar.write_end());
    EXPECT_TRUE(tar.close());
    const std::string bytes = read_file(temp.file("out.tar"));
    ASSERT_EQ(bytes.size(), 512u * 2 + 1024) << "only the fitting member was written";
    EXPECT_EQ(bytes.substr(0, 100), std::string(94, 'p') + "/a.txt");
}

// Extraction of our own archives: folders made from the names, files byte-identical, the empty file
// at the end written and counted like every other (the count is what was written), the folder list
// recording each folder once.
TEST(TarFile, UnpackAllMakesFoldersAndRecordsThemOnce) {
    TEMP_FOLDER temp;
    const FOLDER folder = folder_at(temp.path());
    std::string archive = tar_member("a/b/c.txt", "hello") + tar_member("a\\b\\d.txt", std::string(1024, 'd')) +
                          tar_member("top.txt", "t") + tar_member("e/", "") + tar_member("empty.txt", "") +
                          TAR_END;
    ASSERT_TRUE(write_file(temp.file("in.tar"), archive));
    mkdir(temp.file("out").c_str(), 0777);
    std::vector<std::string> folders;
    const TAR_TEST_UNPACKED result = tar_test_unpack(folder, "in.tar", folder_at(temp.file("out")), &folders);
    EXPECT_TRUE(result.ok) << result.errors;
    EXPECT_EQ(result.files, 4) << "four files; the folder is not counted";
    EXPECT_EQ(read_file(temp.file("out/a/b/c.txt")), "hello");
    EXPECT_EQ(read_file(temp.file("out/a/b/d.txt")), std::string(1024, 'd'));
    EXPECT_EQ(read_file(temp.file("out/top.txt")), "t");
    struct stat st {};
    EXPECT_EQ(stat(temp.file("out/e").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(stat(temp.file("out/empty.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 0);
    EXPECT_EQ(folders, (std::vector<std::string>{temp.file("out/a/b"), temp.file("out/a")}));
}

// An empty file followed by another member counts; the member after it is read from the right place.
TEST(TarFile, EmptyFileBeforeAnotherMemberCounts) {
    TEMP_FOLDER temp;
    const FOLDER folder = folder_at(temp.path());
    ASSERT_TRUE(write_file(temp.file("in.tar"), tar_member("e.txt", "") + tar_member("f.txt", "ff") + TAR_END));
    const TAR_TEST_UNPACKED result = tar_test_unpack(folder, "in.tar", folder_at(temp.path()));
    EXPECT_TRUE(result.ok) << result.errors;
    EXPECT_EQ(result.files, 2);
    EXPECT_EQ(read_file(temp.file("f.txt")), "ff");
}

// Members that would leave the target folder are passed over and reported, and the others still come out;
// an archive with a damaged header or cut short is refused whole before anything is written.
TEST(TarFile, UnsafeAndDamagedMembersAreRefusedAndReported) {
    std::string bad_sum = tar_member("bad.txt", "x");
    bad_sum[0] = 'B';  // the checksum no longer matches
    std::string no_magic = tar_member("old.txt", "x");
    std::memset(&no_magic[257], 0, 8);
    const std::string good = tar_member("good.txt", "ok");
    const std::string cut_member = tar_member("cut.txt", std::string(2000, 'c'));
    struct CASE {
        const char* what;
        std::string archive;
        bool good_extracted;  // the "good.txt" member still came out
        const char* error;    // part of the error text
        const char* outside;  // a path (below the temp folder) that must not exist
    };
    const CASE cases[] = {
        {"parent folder", tar_member("../escape.txt", "x") + good + TAR_END, true, "../escape.txt",
         "escape.txt"},
        {"parent inside", tar_member("a/../../escape.txt", "x") + good + TAR_END, true, "escape.txt",
         "escape.txt"},
        {"absolute", tar_member("/etc/evil.txt", "x") + good + TAR_END, true, "/etc/evil.txt", nullptr},
        {"backslash parent", tar_member("..\\escape.txt", "x") + good + TAR_END, true, "../escape.txt",
         "escape.txt"},
        {"drive letter", tar_member("C:\\evil.txt", "x") + good + TAR_END, true, "C:/evil.txt", nullptr},
        {"bad checksum", bad_sum + TAR_END, false, "checksum", nullptr},
        {"no magic", good + no_magic + TAR_END, false, "checksum or magic", nullptr},
        {"cut inside a member", good + cut_member.substr(0, 512 + 1024), false, "inside member cut.txt", nullptr},
        {"cut inside a header", good + cut_member.substr(0, 100), false, "inside a header", nullptr},
    };
    for (const CASE& c : cases) {
        TEMP_FOLDER temp;
        mkdir(temp.file("out").c_str(), 0777);
        ASSERT_TRUE(write_file(temp.file("in.tar"), c.archive));
        const TAR_TEST_UNPACKED result = tar_test_unpack(folder_at(temp.path()), "in.tar", folder_at(temp.file("out")));
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_NE(result.errors.find(c.error), std::string::npos) << c.what << ": " << result.errors;
        EXPECT_EQ(read_file(temp.file("out/good.txt")) == "ok", c.good_extracted) << c.what;
        EXPECT_EQ(result.files, c.good_extracted ? 1 : 0) << c.what;
        EXPECT_FALSE(read_file(temp.file("out/cut.txt")).size() > 0) << c.what << ": no partial file stays";
        if (c.outside != nullptr) {
            struct stat st {};
            EXPECT_NE(stat(temp.file(c.outside).c_str(), &st), 0) << c.what;
        }
    }
}

// A bound on the number of members holds whatever they hold: each header counts, taken or passed over, and
// an archive past the bound is refused whole, nothing written.
TEST(TarFile, AnArchiveOfMoreMembersThanItsBoundIsRefusedWhole) {
    std::string archive;
    for (int i = 0; i < 4; ++i) archive += tar_member("m" + std::to_string(i) + ".txt", "x");
    archive += TAR_END;
    const struct {
        int64_t bound;
        bool taken;
    } cases[] = {{3, false}, {4, true}, {0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bound);
        TEMP_FOLDER temp;
        mkdir(temp.file("out").c_str(), 0777);
        ASSERT_TRUE(write_file(temp.file("in.tar"), archive));
        TAR_FILE tar;
        ASSERT_TRUE(tar.open_for_reading("in.tar", folder_at(temp.path())));
        tar.set_limits(0, 0, c.bound);
        EXPECT_EQ(tar.unpack_all(folder_at(temp.file("out"))), c.taken) << tar.get_error_text();
        EXPECT_EQ(tar.get_file_count(), c.taken ? 4 : 0);
        if (!c.taken) {
            EXPECT_NE(tar.get_error_text().find("more than the 3 members an archive may have"), std::string::npos)
                << tar.get_error_text();
        }
        tar.close();
    }
}

// The size field is read one way by the one reader of headers: octal digits (blanks before them), ended by
// a zero byte or a blank with only those after, or twelve digits filling the field; anything else is damage.
TEST(TarFile, SizeFieldIsReadOneWay) {
    const struct {
        std::string field;
        bool read;
        int64_t size;
    } table[] = {
        {"00000001000 ", true, 512},
        {std::string("00000001000\0", 12), true, 512},
        {"000000002000", true, 1024},  // twelve digits, as some writers fill the field
        {std::string("    1000\0\0\0\0", 12), true, 512},
        {std::string("\0" "0000001000\0", 12), false, 0},  // an end before the digits
        {std::string("0001\0" "0000100\0", 12), false, 0},  // digits after the end
        {"00000001008 ", false, 0},
        {std::string("\x80\0\0\0\0\0\0\0\0\0\2\0", 12), false, 0},  // a base-256 number
        {std::string(12, ' '), false, 0},
    };
    for (const auto& row : table) {
        const std::string header = tar_header("a.txt", 0, '0', row.field);
        TAR_MEMBER member;
        std::string why;
        EXPECT_EQ(parse_tar_header(reinterpret_cast<const uint8_t*>(header.data()), member, why), row.read) << why;
        if (row.read) {
            EXPECT_EQ(member.size, row.size);
        }
    }
}

// A member whose folder cannot be made is passed over whole: the next member comes out intact.
TEST(TarFile, MemberWhoseFolderCannotBeMadeIsSkippedWhole) {
    TEMP_FOLDER temp;
    mkdir(temp.file("out").c_str(), 0777);
    ASSERT_TRUE(write_file(temp.file("out/x"), "a file where a folder should be"));
    ASSERT_TRUE(write_file(temp.file("in.tar"), tar_member("x/y.txt", std::string(1500, 'y')) +
                                                    tar_member("z.txt", "zz") + TAR_END));
    const TAR_TEST_UNPACKED result = tar_test_unpack(folder_at(temp.path()), "in.tar", folder_at(temp.file("out")));
    EXPECT_TRUE(result.ok) << result.errors;
    EXPECT_EQ(result.files, 1);
    EXPECT_EQ(read_file(temp.file("out/z.txt")), "zz");
}

// A file that cannot be made stops the extraction and says which one.
TEST(TarFile, AFileThatCannotBeMadeStopsTheExtraction) {
    TEMP_FOLDER temp;
    mkdir(temp.file("out").c_str(), 0777);
    mkdir(temp.file("out/a.txt").c_str(), 0777);  // a folder where the file goes
    ASSERT_TRUE(
        write_file(temp.file("in.tar"), tar_member("a.txt", "aa") + tar_member("b.txt", "bb") + TAR_END));
    const TAR_TEST_UNPACKED result =
        tar_test_unpack(folder_at(temp.path()), "in.tar", folder_at(temp.file("out")));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.errors, "TAR_FILE::unpack_file - cannot open target file a.txt");
    EXPECT_EQ(result.files, 0);
    EXPECT_FALSE(std::filesystem::exists(temp.file("out/b.txt")));
}

// The uninstall recording and the progress call-back of an extraction.
TEST(TarFile, RecordsExtractedFilesAndCallsBackByStep) {
    TEMP_FOLDER temp;
    const FOLDER folder = folder_at(temp.path());
    std::string archive;
    for (int i = 0; i < 5; ++i) archive += tar_member("d/f" + std::to_string(i), "x");
    ASSERT_TRUE(write_file(temp.file("in.tar"), archive + TAR_END));
    mkdir(temp.file("out").c_str(), 0777);
    TEXT_FILE* script = open_text_file(folder, "uninstall.txt", TEXT_FILE::MODE_APPEND);
    ASSERT_NE(script, nullptr);
    static std::vector<int32_t> calls;
    calls.clear();
    TAR_FILE tar;
    ASSERT_TRUE(tar.open_for_reading("in.tar", folder));
    tar.set_uninstall_recording(script, "del \"", "\"");
    tar.set_progress_callback([](int32_t count) { calls.push_back(count); }, 2, 0);
    EXPECT_TRUE(tar.unpack_all(folder_at(temp.file("out"))));
    tar.close();
    close_text_file(&script);
    EXPECT_EQ(calls, (std::vector<int32_t>{2, 4}));
    const std::string lines = read_file(temp.file("uninstall.txt"));
    EXPECT_NE(lines.find("del \"" + temp.file("out/d/f0") + "\"\r\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("del \"" + temp.file("out/d/f4") + "\"\r\n"), std::string::npos) << lines;
}

// Our archives read with the system's tar and Python's tarfile; archives of "tar --format=ustar" and
// of Python's tarfile extract byte-identical.
TEST(TarFile, ExchangesArchivesWithTarAndPython) {
    if (!tar_test_tool("tar") || !tar_test_tool("python3")) {
        GTEST_SKIP() << "tar or python3 missing";
    }
    TEMP_FOLDER temp;
    const FOLDER folder = folder_at(temp.path());
    std::string big(70000, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 % 251);
    ASSERT_TRUE(write_file(temp.file("big.bin"), big));
    ASSERT_TRUE(write_file(temp.file("one.txt"), "1"));
    ASSERT_TRUE(write_file(temp.file("empty.txt"), ""));
    ASSERT_TRUE(tar_test_write(folder, {"big.bin", "one.txt", "empty.txt"}));
    const std::string dir = "'" + temp.path() + "'";
    EXPECT_EQ(tar_test_run("tar -tvf " + dir + "/out.tar"), 0);
    EXPECT_EQ(tar_test_run("mkdir " + dir + "/t && tar -xf " + dir + "/out.tar -C " + dir + "/t"), 0);
    EXPECT_EQ(read_file(temp.file("t/big.bin")), big);
    const std::string python_check =
        "python3 -c \"import tarfile,sys; t=tarfile.open(sys.argv[1]); "
        "n=[(m.name,m.size) for m in t.getmembers()]; "
        "sys.exit(0 if n==[('big.bin',70000),('one.txt',1),('empty.txt',0)] and "
        "t.extractfile('big.bin').read()==open(sys.argv[2],'rb').read() else 1)\" " +
        dir + "/out.tar " + dir + "/big.bin";
    EXPECT_EQ(tar_test_run(python_check), 0);

    // The other way round.
    mkdir(temp.file("src").c_str(), 0777);
    mkdir(temp.file("src/sub").c_str(), 0777);
    mkdir(temp.file("src/sub/deeper").c_str(), 0777);
    ASSERT_TRUE(write_file(temp.file("src/sub/deeper/big.bin"), big));
    ASSERT_TRUE(write_file(temp.file("src/sub/a.txt"), "a text\n"));
    ASSERT_TRUE(write_file(temp.file("src/top.txt"), std::string(512, 'q')));
    ASSERT_EQ(tar_test_run("cd " + dir + "/src && tar --format=ustar -cf ../gnu.tar sub top.txt"), 0);
    ASSERT_EQ(tar_test_run("cd " + dir + "/src && python3 -c \"import tarfile; t=tarfile.open('../py.tar','w',"
                           "format=tarfile.USTAR_FORMAT); t.add('sub'); t.add('top.txt'); t.close()\""),
              0);
    for (const char* name : {"gnu.tar", "py.tar"}) {
        const std::string out = temp.file(std::string("x_") + name);
        mkdir(out.c_str(), 0777);
        const TAR_TEST_UNPACKED result = tar_test_unpack(folder, name, folder_at(out));
        EXPECT_TRUE(result.ok) << name << ": " << result.errors;
        EXPECT_EQ(result.files, 3) << name;
        EXPECT_EQ(read_file(out + "/sub/deeper/big.bin"), big) << name;
        EXPECT_EQ(read_file(out + "/sub/a.txt"), "a text\n") << name;
        EXPECT_EQ(read_file(out + "/top.txt"), std::string(512, 'q')) << name;
    }
}

// gzip_file writes a valid gzip copy beside the file, gunzip_file reads it back; equal names, missing
// and damaged sources are refused.
TEST(TarFile, GzipAndGunzipRoundTrip) {
    TEMP_FOLDER temp;
    const FOLDER folder = folder_at(temp.path());
    std::string data;
    for (int i = 0; i < 20000; ++i) data += "line " + std::to_string(i) + "\n";
    ASSERT_TRUE(write_file(temp.file("a.tar"), data));
    ASSERT_TRUE(gzip_file("a.tar", folder));
    EXPECT_EQ(read_file(temp.file("a.tar")), data) << "the plain file stays";
    const std::string compressed = read_file(temp.file("a.tar.gz"));
    ASSERT_GE(compressed.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(compressed[0]), 0x1F);
    EXPECT_EQ(static_cast<unsigned char>(compressed[1]), 0x8B);
    if (tar_test_tool("gzip")) {
        EXPECT_EQ(tar_test_run("gzip -t '" + temp.file("a.tar.gz") + "'"), 0);
    }

    EXPECT_TRUE(gunzip_file("b.tar", "a.tar.gz", folder));
    EXPECT_EQ(read_file(temp.file("b.tar")), data);

    EXPECT_FALSE(gunzip_file("a.tar.gz", "a.tar.gz", folder));
    EXPECT_EQ(read_file(temp.file("a.tar.gz")), compressed) << "equal names leave the file alone";
    EXPECT_FALSE(gunzip_file(nullptr, "a.tar.gz", folder));
    EXPECT_FALSE(gunzip_file("c.tar", "missing.gz", folder));
    EXPECT_FALSE(gzip_file("missing", folder));

    ASSERT_TRUE(write_file(temp.file("cut.gz"), compressed.substr(0, compressed.size() / 2)));
    EXPECT_FALSE(gunzip_file("d.tar", "cut.gz", folder));
    struct stat st {};
    EXPECT_NE(stat(temp.file("d.tar").c_str(), &st), 0) << "no partial target stays";
}
