// Program-wide switches that loading reads from a league's db.cfg, and the check a test can put before each
// step of a save.
#pragma once

#include <cstdint>

// The version of the report style sheet this program installs; a league
// whose db.cfg names another gets "styles.css" anew.
constexpr int32_t STYLES_CSS_VERSION = 3;

// db.cfg's load_real_pictures and load_photofit_files of the loaded league
// (1 until a league says otherwise).
extern uint8_t gs_load_real_pictures;
extern uint8_t gs_load_photofit_files;

// Called with the file name before each of the sixteen writing steps of a
// save, and with "auto-save/" and the name before each file is copied to
// the auto-save folder; a false answer fails that step as a failed write
// would. Tests install one; null (the default) lets every step run.
using SAVE_STEP_CHECK = bool (*)(const char* file_name);
void set_save_step_check(SAVE_STEP_CHECK check);
