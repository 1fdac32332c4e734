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
