// Tests of the file-name and path texts: safe names, extensions, shortened paths, sizes and stamps.
#include <gtest/gtest.h>

#include <string>

#include "mytools/file_name_texts.h"
#include "zirk/text_encoding.h"

namespace {

std::string made_valid(const std::string& name, bool blanks) {
    ZIRK_STRING text(name.c_str());
    make_valid_file_name(text, blanks);
    return text.c_str();
}

TEST(FileNameTexts, MakeValidFileNameReplacesUnfitCharacters) {
    const struct {
        const char* name;
        bool blanks;
        const char* made;
    } cases[] = {{"a/b: c?", false, "a_b_ c_"},
                 {"a/b: c?", true, "a_b__c_"},
                 {"\"'/\\:*?<>|&,\r\n\t", false, "_______________"},
                 {"Team Name.lg", false, "Team Name.lg"},
                 {"Jos\351 N\372\361ez", true, "Jos\351_N\372\361ez"},
                 {"bell\007del\177c1\201", false, "bell_del_c1_"}};
    for (const auto& c : cases) EXPECT_EQ(made_valid(c.name, c.blanks), c.made) << c.name;

    ZIRK_STRING empty("");
    make_valid_file_name(empty, true);
    EXPECT_TRUE(empty.is_allocated());
    EXPECT_STREQ(empty.c_str(), "");
    ZIRK_STRING unallocated;
    make_valid_file_name(unallocated, true);
    EXPECT_FALSE(unallocated.is_allocated());
}

TEST(FileNameTexts, MadeNamesStayInsideTheirFolder) {
    const struct {
        const char* name;
        const char* made;
    } cases[] = {{".", "_"},
                 {"..", "_."},
                 {"../../etc/passwd", "_._.._etc_passwd"},
                 {".hidden", "_hidden"},
                 {"..\\up", "_._up"},
                 {"name.", "name."},
                 // Escaped "/" and "." are what the file system would see.
                 {"a\001,002F\001b", "a_b"},
                 {"\x01,002E\x01.", "_."},
                 // A name made only of a broken escape does not become the folder.
                 {"\x01zz\x01", "_"}};
    for (const auto& c : cases) {
        const std::string made = made_valid(c.name, false);
        EXPECT_EQ(made, c.made) << c.name;
        const std::string shown = cp1252_to_utf8(made);
        EXPECT_EQ(shown.find_first_of("/\\"), std::string::npos) << c.name;
        EXPECT_NE(shown, ".");
        EXPECT_NE(shown, "..");
        EXPECT_NE(shown[0], '.');
    }

    // Other escaped characters are kept as they are.
    const std::string wide = utf8_to_cp1252("\xd0\x96uk");  // Cyrillic Zhe, "uk"
    EXPECT_EQ(made_valid(wide, false), wide);
}

TEST(FileNameTexts, CopyFileExtension) {
    const struct {
        const char* name;
        const char* extension;
    } cases[] = {{"report.tar.gz", "gz"}, {"readme", ""}, {"ends.", ""}, {".cfg", "cfg"}, {nullptr, ""}};
    for (const auto& c : cases) {
        ZIRK_STRING extension("old");
        copy_file_extension(extension, c.name);
        EXPECT_STREQ(extension.c_str(), c.extension) << (c.name ? c.name : "(null)");
    }
}

TEST(FileNameTexts, ShortenPath) {
    const struct {
        const char* path;
        int16_t limit;
        const char* shortened;
    } cases[] = {{"C:\\a\\b\\c\\d\\e\\file.txt", 5, "C:\\a\\b\\...\\file.txt"},
                 {"C:\\a\\b\\c\\d\\e\\file.txt", 100, "C:\\a\\b\\c\\d\\e\\file.txt"},
                 // Stops as soon as the text fits.
                 {"C:\\a\\b\\cc\\dd\\ee\\file.txt", 22, "C:\\a\\b\\...\\ee\\file.txt"},
                 // Fewer than four backslashes: nothing to give way.
                 {"C:\\a\\b\\file.txt", 3, "C:\\a\\b\\file.txt"},
                 {"/home/user/games/world/news/file.txt", 10, "/home/user/.../file.txt"},
                 {"", 0, ""}};
    for (const auto& c : cases) {
        EXPECT_STREQ(shorten_path(c.path, c.limit).c_str(), c.shortened) << c.path << " @" << c.limit;
    }
    EXPECT_STREQ(shorten_path(nullptr, 10).c_str(), "");

    // Ten steps at most: the first only passes the leading part, the nine
    // others take d2 to d10.
    std::string deep = "C:";
    for (int32_t i = 0; i < 20; ++i) deep += "\\d" + std::to_string(i);
    deep += "\\f";
    EXPECT_STREQ(shorten_path(deep.c_str(), 1).c_str(),
                 "C:\\d0\\d1\\...\\d11\\d12\\d13\\d14\\d15\\d16\\d17\\d18\\d19\\f");
}

TEST(FileNameTexts, FileSizeString) {
    const struct {
        int32_t bytes;
        const char* text;
    } cases[] = {{-5, "0 byte"},       {0, "0 byte"},           {1, "1 bytes"},          {1023, "1023 bytes"},
                 {1024, "1.00 KB"},    {1536, "1.00 KB"},       {1048575, "1023.00 KB"}, {1048576, "1.00 MB"},
                 {3000000, "2.86 MB"}, {1073741824, "1.00 GB"}, {2147483647, "2.00 GB"}};
    for (const auto& c : cases) EXPECT_STREQ(get_file_size_string(c.bytes).c_str(), c.text) << c.bytes;
}

TEST(FileNameTexts, DateTimeStamp) {
    CALENDAR_DATE date;
    date.set_date_time(3, 2011, 7, 9, 5, 0);
    EXPECT_STREQ(get_date_time_stamp_string(date).c_str(), "20110307_090500");
    date.set_date_time(12, 1999, 31, 23, 59, 58);
    EXPECT_STREQ(get_date_time_stamp_string(date).c_str(), "19991231_235958");
}

}  // namespace
