// Lays out the default skin once for a test run, as an installation holds it after the program's first start:
// a copy of the committed skin in TEST_SKIN/skins and the cache that start writes in TEST_SKIN/cache. The
// user-interface tests of the run read both (default_skin.h) instead of rebuilding the skin for every test.
//
//   make_test_skin SKINS_FOLDER TEST_SKIN
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "default_skin.h"
#include "harness.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/folder.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_test_skin SKINS_FOLDER TEST_SKIN\n");
        return 2;
    }
    const fs::path committed = fs::path(argv[1]) / test_support::DEFAULT_SKIN_NAME;
    const fs::path root = argv[2];
    const fs::path skin = root / "skins" / test_support::DEFAULT_SKIN_NAME;
    const fs::path cache = root / "cache";
    std::error_code error;
    // The cache goes first and the skin is copied anew: a test that finds the cache finds the skin it was built from.
    fs::remove_all(cache, error);
    fs::remove_all(skin, error);
    fs::create_directories(skin, error);
    if (!error) fs::copy(committed, skin, fs::copy_options::recursive, error);
    fs::remove(skin / "skin.bin", error);
    // The skin's fonts, as an installation's skin has them.
    if (!error) test_support::copy_program_fonts((skin / "fonts").string());
    if (!fs::create_directories(cache, error) && error) {
        std::fprintf(stderr, "make_test_skin: cannot lay out %s: %s\n", root.c_str(), error.message().c_str());
        return 1;
    }

    test_support::PLATFORM_HARNESS harness;
    if (!harness.open_window(1024, 768)) return 1;
    FOLDER app_data;
    FOLDER cache_folder;
    if (!app_data.set_absolute_path(root.c_str()) || !cache_folder.set_absolute_path(cache.c_str())) return 1;
    define_folder_macro("$MYAPPDATA", app_data);
    set_skin_cache_folder(&cache_folder);
    wm_system_build();
    const bool built = load_skin(test_support::DEFAULT_SKIN_NAME, true);
    wm_system_destroy();
    set_skin_cache_folder(nullptr);
    if (!built || !fs::is_regular_file(cache / test_support::DEFAULT_SKIN_NAME / "skin.bin", error)) {
        std::fprintf(stderr, "make_test_skin: the skin in %s did not load\n", skin.c_str());
        return 1;
    }
    return 0;
}
