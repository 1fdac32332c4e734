// Shared helpers of the unit tests: scratch folders and the real-data root.
#pragma once

#include <string>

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

// Writes bytes to a file, replacing it; false when it cannot.
bool write_file(const std::string& path, const std::string& bytes);
// The whole content of a file; empty when it cannot be read.
std::string read_file(const std::string& path);

// Folder of the shared real data set, or "" when it is not present
// (tests that need it skip then).
std::string shared_data_folder();

// Folder holding the source tree (for small committed fixtures in tests/data).
std::string source_folder();

}  // namespace test_support
