// The shipped face content is what the committed drawing code writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "face_world.h"

namespace {

// Paths are kept relative to the root so that trees in different places compare equal, and the set
// makes the order of the directory walk irrelevant. Folders themselves are not listed.
std::set<std::string> files_below(const std::string& root) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file()) names.insert(std::filesystem::relative(entry.path(), root).string());
    return names;
}

std::string bytes_of(const std::string& path) {
    // Binary mode keeps line-end translation from altering picture bytes; a file that cannot be
    // opened reads as empty.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(FaceContent, CommittedFilesAreTheDrawingProgramsOutput) {
    const std::string drawn = face_world::drawn_content();
    for (const char* folder : {"faces", "jerseys"}) {
        const std::string committed = test_support::source_folder() + "/data/" + folder;
        const std::set<std::string> names = files_below(drawn + "/" + folder);
        // An extra committed file shows up only here, since the loop below walks the drawn names.
        EXPECT_EQ(files_below(committed), names) << folder;
        // Comparing inside EXPECT_TRUE keeps raw file bytes out of the failure message.
        for (const std::string& name : names)
            EXPECT_TRUE(bytes_of(drawn + "/" + folder + "/" + name) == bytes_of(committed + "/" + name))
                << folder << "/" << name << " differs from the drawing program's output";
    }
}

}  // namespace
