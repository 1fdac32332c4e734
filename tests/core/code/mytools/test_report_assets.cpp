// Tests of the report asset list, copying assets and scripts into report folders, and picture file names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "mytools/report_assets.h"
#include "test_support.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;
using test_support::TEMP_FOLDER;
using test_support::read_file;
using test_support::write_file;

using test_support::folder_at;

TEST(ReportAssets, ListHoldsSeventyOneDistinctPictures) {
    // The set merges equal names, so overwriting one entry of the list with a copy of another
    // leaves 70 names and fails the count.
    std::set<std::string> names(report_asset_files, report_asset_files + REPORT_ASSET_COUNT);
    EXPECT_EQ(names.size(), 71u);
    for (const std::string& name : names) EXPECT_TRUE(is_image_file_name(name.c_str())) << name;
    // Bars run from 0 to 20 inclusive, 21 pictures with the number padded to two digits: bar 7 is
    // looked up as rating_bar_07.png, not rating_bar_7.png.
    for (int bar = 0; bar <= 20; ++bar) {
        char name[32];
        std::snprintf(name, sizeof name, "rating_bar_%02d.png", bar);
        EXPECT_EQ(names.count(name), 1u) << name;
    }
    EXPECT_STREQ(report_asset_files[0], "bg_bottom.jpg");
    EXPECT_STREQ(report_script_files[0], "sorttable.js");
    EXPECT_STREQ(report_script_files[1], "datecheck.js");
}

TEST(ReportAssets, CopiesMissingFilesOnlyUnlessForced) {
    TEMP_FOLDER home;
    setenv("FENWOLD_HOME", home.path().c_str(), 1);
    TEMP_FOLDER source;
    TEMP_FOLDER target;
    // Only some of the files exist in the source; the rest fail silently.
    for (const char* name : {"menu.jpg", "star_gold.png", "publication_logo.png", "sorttable.js"}) {
        // The content carries the file's own name, so a copy that ended up under another name
        // would show in the comparisons.
        write_file(source.file(name), std::string("new ") + name);
    }
    // This file exists in the source but not in the asset list. Its absence from the target shows
    // that copying goes by the list, not by what the folder holds.
    write_file(source.file("unlisted.png"), "never copied");
    // One file from each list is already in the target with different content, so the unforced
    // pass has something to leave alone.
    write_file(target.file("menu.jpg"), "kept");
    write_file(target.file("sorttable.js"), "kept");

    copy_report_assets(false, folder_at(target.path()), folder_at(source.path()));
    copy_report_scripts(false, folder_at(target.path()), folder_at(source.path()));
    EXPECT_EQ(read_file(target.file("menu.jpg")), "kept");
    EXPECT_EQ(read_file(target.file("sorttable.js")), "kept");
    EXPECT_EQ(read_file(target.file("star_gold.png")), "new star_gold.png");
    EXPECT_EQ(read_file(target.file("publication_logo.png")), "new publication_logo.png");
    EXPECT_FALSE(fs::exists(target.file("unlisted.png")));
    // datecheck.js is in the script list but missing from the source, and the failed copy must not
    // leave an empty file behind.
    EXPECT_FALSE(fs::exists(target.file("datecheck.js")));

    // The folders are the same as before and only the first argument changes, so the new content
    // comes from forcing alone.
    copy_report_assets(true, folder_at(target.path()), folder_at(source.path()));
    copy_report_scripts(true, folder_at(target.path()), folder_at(source.path()));
    EXPECT_EQ(read_file(target.file("menu.jpg")), "new menu.jpg");
    EXPECT_EQ(read_file(target.file("sorttable.js")), "new sorttable.js");
}

TEST(ReportAssets, RecognisesPictureFileNames) {
    const struct {
        const char* name;
        bool image;
    } cases[] = {
        {"LOGO.PNG", true},   {"team.jpeg", true},  {"x.gif", true},     {"a.Jpg", true},
        {"scan.pcx", true},   {"old.bmp", true},    {".gif", false},     {"data.txt", false},
        {"png", false},       {"filepng", false},   {"a.png.txt", false}, {"", false},
    };
    // The last extension decides, in either letter case, and needs a dot with something before it:
    // "a.png.txt", "filepng" and ".gif" all fail.
    for (const auto& c : cases) EXPECT_EQ(is_image_file_name(c.name), c.image) << c.name;
    EXPECT_FALSE(is_image_file_name(nullptr));
}

}  // namespace
