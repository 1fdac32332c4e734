// The bounds of a downloaded league archive: each folder holds at most the files a league of many seasons
// holds there, so a small download of empty members is refused before anything is written, and an archive
// of a league's own size in every bounded folder passes with every file counted.
#include <gtest/gtest.h>

#include <string>

#include "online/league_download.h"
#include "tar_members.h"
#include "test_support.h"

namespace {

using test_support::tar_member;

// An archive of count empty files in the folder (and the league's world file), written to a file.
std::string archive_of(const test_support::TEMP_FOLDER& temp, const std::string& folder, int32_t count) {
    std::string bytes = tar_member("world.dat", "W") + tar_member(folder + "/", "", '5');
    for (int32_t i = 0; i < count; ++i) bytes += tar_member(folder + "/m" + std::to_string(i) + ".dat", "");
    bytes += test_support::TAR_END;
    const std::string path = temp.file(folder.substr(0, folder.find('/')) + ".tar");
    EXPECT_TRUE(test_support::write_file(path, bytes));
    return path;
}

TEST(BadInputLeagueArchive, EachFolderHoldsAtMostItsBoundAndEveryFileIsCounted) {
    test_support::TEMP_FOLDER temp;
    for (const char* folder : {"messages", "news/txt/teams"}) {
        SCOPED_TRACE(folder);
        int32_t bound = 0;
        for (const LEAGUE_FOLDER_BOUND& entry : LEAGUE_FOLDER_BOUNDS)
            if (std::string(entry.folder) == folder) bound = entry.files;
        ASSERT_GT(bound, 0);
        std::string error;
        EXPECT_EQ(check_league_archive(archive_of(temp, folder, bound), error), bound + 1) << error;
        EXPECT_EQ(check_league_archive(archive_of(temp, folder, bound + 1), error), -1);
        EXPECT_NE(error.find("more than the " + std::to_string(bound) + " files a league holds in \"" + folder + "\""),
                  std::string::npos)
            << error;
    }
}

}  // namespace

namespace {

// Files spread over the folders, each within its own bound, are bounded in all: an archive one file beyond the
// whole bound is refused, saying so, and one at it passes.
TEST(BadInputLeagueArchive, TheWholeArchiveHoldsAtMostWhatALeagueHoldsInAllItsFolders) {
    test_support::TEMP_FOLDER temp;
    const auto spread = [&](int32_t files) {
        // The players' logs to their bound, the rest among the pictures.
        std::string bytes = test_support::tar_member("world.dat", "W");
        int32_t players = 0;
        for (const LEAGUE_FOLDER_BOUND& entry : LEAGUE_FOLDER_BOUNDS)
            if (std::string(entry.folder) == "news/txt/players") players = entry.files;
        for (int32_t i = 0; i + 1 < files; ++i) {
            const char* folder = i < players ? "news/txt/players" : "news/html/images";
            bytes += test_support::tar_member(std::string(folder) + "/m" + std::to_string(i) + ".png", "");
        }
        bytes += test_support::TAR_END;
        const std::string path = temp.file("spread.tar");
        EXPECT_TRUE(test_support::write_file(path, bytes));
        return path;
    };
    std::string error;
    EXPECT_EQ(check_league_archive(spread(LEAGUE_ARCHIVE_FILES), error), LEAGUE_ARCHIVE_FILES) << error;
    EXPECT_EQ(check_league_archive(spread(LEAGUE_ARCHIVE_FILES + 1), error), -1);
    EXPECT_NE(error.find("more than the " + std::to_string(LEAGUE_ARCHIVE_FILES) + " files a league holds in all its folders"),
              std::string::npos)
        << error;
}

}  // namespace
