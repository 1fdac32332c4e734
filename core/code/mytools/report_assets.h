// The image and script files that every report folder needs, and the test for picture file names.
#pragma once

#include <cstdint>

#include "zirk/folder.h"

// The report images, in copying order.
constexpr int32_t REPORT_ASSET_COUNT = 71;
extern const char* const report_asset_files[REPORT_ASSET_COUNT];

// The report scripts, in copying order.
constexpr int32_t REPORT_SCRIPT_COUNT = 2;
extern const char* const report_script_files[REPORT_SCRIPT_COUNT];

// Copies each report image from source to target under the same name when
// force is set or the target lacks it. A file that cannot be copied (one
// missing in the source, say) is passed over without a word.
void copy_report_assets(bool force, const FOLDER& target, const FOLDER& source);
// The same for "sorttable.js" and "datecheck.js".
void copy_report_scripts(bool force, const FOLDER& target, const FOLDER& source);

// True when the name is longer than 4 characters and ends, in any case, in
// ".png", ".jpg", ".jpeg", ".gif", ".pcx" or ".bmp"; false for null.
bool is_image_file_name(const char* name);
