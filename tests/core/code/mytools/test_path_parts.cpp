// Tests of splitting path texts and of walking folders along path texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "mytools/path_parts.h"
#include "test_support.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;

// Building a std::string from a null pointer is undefined, so null gets a visible text and a
// mismatch prints normally.
std::string or_null(const char* text) { return text ? text : "(null)"; }

// Both slash kinds separate, and the last one of either kind ends the folder part, which keeps it.
// The extension starts after the last dot, so archive.tar.gz gives "gz" and the base name
// archive.tar.
TEST(PathParts, SplitsFolderNameAndExtension) {
    const struct {
        const char* path;
        const char* folder;
        const char* name;
        const char* extension;
        const char* base;
    } cases[] = {
        {"C:\\a\\b\\file.txt", "C:\\a\\b\\", "file.txt", "txt", "file"},
        {"/x/y/archive.tar.gz", "/x/y/", "archive.tar.gz", "gz", "archive.tar"},
        {"dir/noext", "dir/", "noext", "", "noext"},
        {"mixed/sep\\name.png", "mixed/sep\\", "name.png", "png", "name"},
        {"file.txt", "", "file.txt", "txt", ""},
        {"folder/", "folder/", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(or_null(get_folder_part(c.path)), c.folder);
        EXPECT_EQ(or_null(get_file_name_part(c.path)), c.name);
        EXPECT_EQ(or_null(find_file_extension(c.path)), c.extension);
        // Starts with a text so that a result left unwritten would show up as "previous", even
        // where an empty one is expected.
        ZIRK_STRING base("previous");
        get_file_base_name(base, c.path);
        EXPECT_STREQ(base.c_str(), c.base);
    }
    EXPECT_EQ(get_folder_part(nullptr), nullptr);
    EXPECT_EQ(get_file_name_part(nullptr), nullptr);
    EXPECT_EQ(find_file_extension(nullptr), nullptr);
}

// The results are pointers into the caller's text, here at offsets 4 ("c.txt") and 6 ("txt"). They
// own nothing and last only as long as that text does.
TEST(PathParts, NamePartPointsIntoTheArgument) {
    const char* path = "a/b/c.txt";
    EXPECT_EQ(get_file_name_part(path), path + 4);
    EXPECT_EQ(find_file_extension(path), path + 6);
}

// A scratch tree a/b and c with the program's aliases "$MYAPP" and "$SAVEDGAMES".
class PathFolders : public ::testing::Test {
protected:
    // The directories are created first because set_absolute_path has to succeed on them. The
    // aliases are global while the scratch root belongs to one test, so they are defined anew
    // before each test.
    void SetUp() override {
        fs::create_directories(root_.path() + "/a/b");
        fs::create_directories(root_.path() + "/c");
        fs::create_directories(root_.path() + "/app");
        fs::create_directories(root_.path() + "/saved/My League.lg");
        FOLDER app;
        ASSERT_TRUE(app.set_absolute_path((root_.path() + "/app").c_str()));
        define_folder_macro("$MYAPP", app);
        FOLDER saved;
        ASSERT_TRUE(saved.set_absolute_path((root_.path() + "/saved").c_str()));
        define_folder_macro("$SAVEDGAMES", saved);
    }
    // Hands out a fresh folder by value, so a walk in one case cannot shift the starting point of
    // the next.
    FOLDER at_root() const {
        FOLDER folder;
        folder.set_absolute_path(root_.path().c_str());
        return folder;
    }
    std::string path_of(const char* relative) const { return root_.path() + relative; }

    test_support::TEMP_FOLDER root_;
};

// A leading or trailing separator adds no step, and ".." goes up one level. In "a/missing/b" the
// middle step fails and is skipped, then b is entered from a: the result is false although the
// folder ends at /a/b. Callers must therefore check the result and not rely on the position.
TEST_F(PathFolders, RelativeWalkGoesOnAfterAFailedStep) {
    const struct {
        const char* path;
        bool result;
        const char* end;  // relative to the root
    } cases[] = {
        {"/a/b", true, "/a/b"},         {"a\\b\\", true, "/a/b"}, {"a/b/../../c", true, "/c"},
        {"a/missing/b", false, "/a/b"}, {"", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        FOLDER folder = at_root();
        EXPECT_EQ(move_folder_by_relative_path(folder, c.path), c.result);
        EXPECT_EQ(std::string(folder.get_path()), path_of(c.end));
    }
    FOLDER folder = at_root();
    // Null counts as a failure, while the empty path above is a successful walk of no steps.
    EXPECT_FALSE(move_folder_by_relative_path(folder, nullptr));
}

TEST_F(PathFolders, AbsolutePathsAreEnteredOrCreated) {
    FOLDER folder;
    EXPECT_TRUE(set_folder_from_path(path_of("/a/b").c_str(), folder, false));
    EXPECT_EQ(std::string(folder.get_path()), path_of("/a/b"));

    // A drive name the system does not have: the rest counts from the root.
    std::string with_drive = "X:" + path_of("/c");
    EXPECT_TRUE(set_folder_from_path(with_drive.c_str(), folder, false));
    EXPECT_EQ(std::string(folder.get_path()), path_of("/c"));

    // Neither "new" nor "deeper" exists yet, so the last argument has to create every missing
    // level and then enter it.
    EXPECT_TRUE(set_folder_from_path(path_of("/new/deeper").c_str(), folder, true));
    EXPECT_TRUE(fs::is_directory(path_of("/new/deeper")));
    EXPECT_EQ(std::string(folder.get_path()), path_of("/new/deeper"));
}

// After a failure the folder stands at the "$MYAPP" alias, neither at its old place nor at /a, the
// last level that exists. Without the create flag nothing is made on disk.
TEST_F(PathFolders, AFailedAbsolutePathLeavesTheFolderAtTheProgramFolder) {
    FOLDER folder = at_root();
    EXPECT_FALSE(set_folder_from_path(path_of("/a/missing").c_str(), folder, false));
    EXPECT_FALSE(fs::exists(path_of("/a/missing")));
    EXPECT_EQ(std::string(folder.get_path()), path_of("/app"));

    // Set back to the root because the failed call moved it. Otherwise the check below could not
    // show that empty and null paths leave the folder untouched, even with creation allowed.
    folder = at_root();
    EXPECT_FALSE(set_folder_from_path("", folder, true));
    EXPECT_FALSE(set_folder_from_path(nullptr, folder, true));
    EXPECT_EQ(std::string(folder.get_path()), root_.path());
}

// The folder argument is both input and output: the relative path starts from it and it ends in
// the file's folder. The name keeps its extension, the extension comes without the dot, and the
// case of "PNG" is preserved. The file itself need not exist.
TEST_F(PathFolders, SplitPathMovesTheFolderAndReturnsNameAndExtension) {
    FOLDER folder = at_root();
    ZIRK_STRING name, extension;
    EXPECT_TRUE(split_path("a/b/logo.PNG", folder, name, extension));
    EXPECT_EQ(std::string(folder.get_path()), path_of("/a/b"));
    EXPECT_STREQ(name.c_str(), "logo.PNG");
    EXPECT_STREQ(extension.c_str(), "PNG");
}

// SetUp made the directory "My League.lg" under the "$SAVEDGAMES" alias. A name without the ending
// gets it added, and ".LG" is taken as the same ending, so it is not appended a second time.
TEST_F(PathFolders, SavedGameIsFoundWithOrWithoutItsEnding) {
    EXPECT_TRUE(saved_game_exists(ZIRK_STRING("My League")));
    EXPECT_TRUE(saved_game_exists(ZIRK_STRING("My League.lg")));
    EXPECT_TRUE(saved_game_exists(ZIRK_STRING("My League.LG")));
    EXPECT_FALSE(saved_game_exists(ZIRK_STRING("Other League")));
}

}  // namespace
