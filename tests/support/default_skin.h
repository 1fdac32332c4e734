// The default skin of the user-interface tests, loaded as the program loads it on every start after its first:
// from the skin's cache, which the test run builds once (make_test_skin, the ctest fixture default_skin, which
// names its folder in FENWOLD_TEST_SKIN), instead of from the skin's folders for every test. Without that
// folder (a test program run by itself) the first load builds the cache from the committed skin, as the
// program's first start does.
//
// A fixture lays the skin out under its application data folder and a cache folder of its own, names that cache
// folder while its test runs, and loads:
//
//     test_support::lay_out_default_skin(app_data, cache_root);
//     skin_cache.name(cache_root);
//     ASSERT_TRUE(test_support::load_default_skin());
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "test_support.h"
#include "wm_skin_access.h"
#include "zirk/folder.h"

namespace test_support {

inline constexpr char DEFAULT_SKIN_NAME[] = "fenwold default";

// The test run's skin folder (skins/<name> and cache/<name>/skin.bin in it), or empty when the run has none.
inline std::filesystem::path test_run_skin() {
    namespace fs = std::filesystem;
    const char* named = std::getenv("FENWOLD_TEST_SKIN");
    if (named == nullptr || named[0] == '\0') return {};
    const fs::path root = named;
    std::error_code error;
    if (!fs::is_directory(root / "skins" / DEFAULT_SKIN_NAME, error) ||
        !fs::is_regular_file(root / "cache" / DEFAULT_SKIN_NAME / "skin.bin", error))
        return {};
    return root;
}

// A copy of the committed default skin at app_data/skins/<name> (what was there goes), for a test that
// changes the skin's files.
inline void copy_default_skin(const std::filesystem::path& app_data) {
    namespace fs = std::filesystem;
    const fs::path skin = app_data / "skins" / DEFAULT_SKIN_NAME;
    fs::remove_all(skin);
    fs::create_directories(skin);
    fs::copy(fs::path(source_folder()) / "data" / "skins" / DEFAULT_SKIN_NAME, skin, fs::copy_options::recursive);
    fs::remove(skin / "skin.bin");
    copy_program_fonts((skin / "fonts").string());
}

// Puts the default skin where the program finds it, app_data/skins/<name>, and the run's cache of it in
// cache_root/<name>. The skin is a link to the run's copy: the program only reads a skin's folder (its cache
// goes to the cache folder), so a test that edits the skin makes its own copy first (copy_default_skin). The
// cache keeps its write time, so that it is used only while no file of the skin is newer, as in the program.
// Without the run's skin, a copy of the committed skin and no cache. Laying out again keeps what is there.
inline void lay_out_default_skin(const std::filesystem::path& app_data, const std::filesystem::path& cache_root) {
    namespace fs = std::filesystem;
    const fs::path skin = app_data / "skins" / DEFAULT_SKIN_NAME;
    fs::create_directories(cache_root / DEFAULT_SKIN_NAME);
    std::error_code error;
    if (fs::exists(fs::symlink_status(skin, error))) return;
    const fs::path run = test_run_skin();
    if (run.empty()) {
        copy_default_skin(app_data);
        return;
    }
    fs::create_directories(skin.parent_path());
    fs::create_directory_symlink(run / "skins" / DEFAULT_SKIN_NAME, skin);
    const fs::path built = run / "cache" / DEFAULT_SKIN_NAME / "skin.bin";
    const fs::path cache = cache_root / DEFAULT_SKIN_NAME / "skin.bin";
    fs::copy_file(built, cache, fs::copy_options::overwrite_existing);
    fs::last_write_time(cache, fs::last_write_time(built));
}

// Names a folder as the skins' cache folder while it lives, as the program names its user's cache folder.
class SKIN_CACHE_FOLDER {
public:
    SKIN_CACHE_FOLDER() = default;
    ~SKIN_CACHE_FOLDER() {
        if (named_) set_skin_cache_folder(nullptr);
    }
    SKIN_CACHE_FOLDER(const SKIN_CACHE_FOLDER&) = delete;
    SKIN_CACHE_FOLDER& operator=(const SKIN_CACHE_FOLDER&) = delete;

    // False when the folder does not exist.
    bool name(const std::filesystem::path& cache_root) {
        FOLDER folder;
        if (!folder.set_absolute_path(cache_root.c_str())) return false;
        set_skin_cache_folder(&folder);
        named_ = true;
        return true;
    }

private:
    bool named_ = false;
};

// Loads the default skin as the program does on its start: from the cache while it is current, else from the
// skin's folders (writing the cache).
inline bool load_default_skin() { return load_skin(DEFAULT_SKIN_NAME, false); }

}  // namespace test_support
