// The shipped report templates where an installed program has them: copied into the user's custom data, with
// the style sheet and pictures copied on into the world's report tree, so that pages and dialogs showing
// report pages write them as the program does.
#pragma once

#include <filesystem>
#include <string>

#include "database/database.h"
#include "reports/templates_engine.h"
#include "test_support.h"
#include "zirk/folder.h"

namespace test_support {

inline void install_shipped_report_templates(DATABASE& database) {
    clear_templates();
    FOLDER custom("$MYCUSTDATA");
    std::filesystem::copy(source_folder() + "/data/templates", std::string(custom.get_path()) + "/templates",
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    database.refresh_report_assets();
}

}  // namespace test_support
