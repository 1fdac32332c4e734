// Linked into the user-interface test programs (framework, dialogs, pages): before each test the file
// chooser's remembered folders (recent_paths.cfg) are bound to a fresh folder of that test, as the program's
// start-up binds them to the user's settings folder. A test program never starts up, and unbound the file
// lies in the settings alias's fallback, the first "data" folder above the program: the source tree's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "framework/app_startup.h"
#include "test_support.h"
#include "zirk/config_file.h"
#include "zirk/folder.h"

namespace {

class RECENT_PATHS_PER_TEST : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        folder_ = std::make_unique<test_support::TEMP_FOLDER>();
        FOLDER preferences;
        if (!preferences.set_absolute_path(folder_->path().c_str())) std::abort();
        recent_paths_config_file().copy_path_from(preferences);
    }
    void OnTestEnd(const testing::TestInfo&) override { folder_.reset(); }

    std::unique_ptr<test_support::TEMP_FOLDER> folder_;
};

const bool recent_paths_per_test_installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new RECENT_PATHS_PER_TEST);
    return true;
}();

}  // namespace
