// Shared helpers of the unit tests: scratch folders and the real-data root.
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace test_support {

TEMP_FOLDER::TEMP_FOLDER() {
    // mkdtemp replaces the six X characters in place with a unique ending, so it needs a writable
    // buffer, and the pattern holds the real path afterwards.
    std::string pattern = (fs::temp_directory_path() / "fenwold_test_XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TEMP_FOLDER::~TEMP_FOLDER() {
    // The error_code form keeps remove_all from throwing out of a destructor; a folder that cannot
    // be removed does not fail the test.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

// The temp member is constructed before this body runs, so its path is ready for both aliases.
CUSTOM_DATA_ALIASES::CUSTOM_DATA_ALIASES() {
    folder.set_absolute_path(temp.path().c_str());
    define_folder_macro("$MYCUSTDATA", folder);
    define_folder_macro("$MYAPPDATA", folder);
}

std::string TEMP_FOLDER::file(const std::string& name) const { return path_ + "/" + name; }

bool write_file(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// An empty file and an unreadable one give the same result; a test that must tell them apart has
// to check for the file itself.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string shared_data_folder() {
    const char* env = std::getenv("FENWOLD_SHARED_DATA");
    // A variable that is set but empty counts as unset, and the folder fixed at build time is
    // used.
    std::string dir = env && *env ? env : FENWOLD_SHARED_DATA;
    std::error_code ec;
    return fs::is_directory(dir, ec) ? dir : std::string();
}

std::string source_folder() { return FENWOLD_SOURCE_DIR; }

void copy_program_fonts(const std::string& folder) {
    std::error_code error;
    // This error is not checked by itself: the copies below overwrite it, and a folder that could
    // not be made shows up as their failure.
    fs::create_directories(folder, error);
    for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        fs::copy_file(fs::path(FENWOLD_PROGRAM_FONTS) / name, fs::path(folder) / name,
                      fs::copy_options::overwrite_existing, error);
        EXPECT_FALSE(error) << FENWOLD_PROGRAM_FONTS << "/" << name << ": " << error.message();
    }
}

FOLDER folder_at(const std::string& path) {
    FOLDER folder;
    // EXPECT_TRUE records a failure without stopping, so the caller still gets a folder back.
    EXPECT_TRUE(folder.set_absolute_path(path.c_str())) << path;
    return folder;
}

}  // namespace test_support
