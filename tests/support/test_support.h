// Shared helpers of the unit tests: scratch folders and the real-data root.
#pragma once

#include <cstddef>
#include <string>

#include "zirk/folder.h"

namespace test_support {

// A fresh folder under the system's temporary folder, removed with
// everything in it when the object goes out of scope.
class TEMP_FOLDER {
public:
    TEMP_FOLDER();
    ~TEMP_FOLDER();
    TEMP_FOLDER(const TEMP_FOLDER&) = delete;
    TEMP_FOLDER& operator=(const TEMP_FOLDER&) = delete;

    const std::string& path() const { return path_; }
    // path() + "/" + name
    std::string file(const std::string& name) const;

private:
    std::string path_;
};

// A scratch folder named by the custom-data and application-data aliases
// ($MYCUSTDATA, $MYAPPDATA), which a database needs for its folders.
struct CUSTOM_DATA_ALIASES {
    CUSTOM_DATA_ALIASES();
    TEMP_FOLDER temp;
    FOLDER folder;  // the scratch folder
};

// Writes bytes to a file, replacing it; false when it cannot.
bool write_file(const std::string& path, const std::string& bytes);
// The whole content of a file; empty when it cannot be read.
std::string read_file(const std::string& path);
// A folder at an absolute path (the test fails when the path is refused).
FOLDER folder_at(const std::string& path);

// Where the write time lies in a data file's common header (behind the
// byte-order byte, the initials, five numbers, the name and the game date).
constexpr size_t DAT_WRITE_TIME_OFFSET = 1 + 4 + 5 * 4 + 50 + 3 * 4;
constexpr size_t DAT_WRITE_TIME_LENGTH = 6 * 4;
// Where the content check and the byte saying what it covers lie (they
// follow from the other bytes, the write time among them).
constexpr size_t DAT_CHECK_OFFSET = 1 + 120;
constexpr size_t DAT_CHECK_LENGTH = 5;
// A data file's bytes with the header's write time and content check
// blanked, so that two saves of the same records compare equal whenever they
// were written (and a file sealed before the check covered the header
// compares equal to one sealed since).
inline std::string without_dat_write_time(std::string bytes) {
    if (bytes.size() >= DAT_WRITE_TIME_OFFSET + DAT_WRITE_TIME_LENGTH) {
        bytes.replace(DAT_WRITE_TIME_OFFSET, DAT_WRITE_TIME_LENGTH, DAT_WRITE_TIME_LENGTH, '\0');
    }
    if (bytes.size() >= DAT_CHECK_OFFSET + DAT_CHECK_LENGTH) bytes.replace(DAT_CHECK_OFFSET, DAT_CHECK_LENGTH, DAT_CHECK_LENGTH, '\0');
    return bytes;
}

// Folder of the shared real data set, or "" when it is not present
// (tests that need it skip then).
std::string shared_data_folder();

// Folder holding the source tree (for small committed fixtures in tests/data).
std::string source_folder();

// Copies the program's fonts, which the build puts beside the program (never into the source tree), into the
// folder (made when missing): where a copied skin or data folder keeps its fonts.
void copy_program_fonts(const std::string& folder);

}  // namespace test_support
