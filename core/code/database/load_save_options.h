// Program-wide switches that loading reads from a league's db.cfg, and the check a test can put before each
// step of a save.
#pragma once

#include <cstdint>

// The version of the report style sheet this program installs; a league
// whose db.cfg names another gets "styles.css" anew.
constexpr int32_t STYLES_CSS_VERSION = 4;

// db.cfg's load_real_pictures and load_photofit_files of the loaded league
// (1 until a league says otherwise).
extern uint8_t gs_load_real_pictures;
extern uint8_t gs_load_photofit_files;

// Called before each file operation of a save and a restore: with the file
// name before each of the sixteen writing steps, with "auto-save/" and the
// name before each file is copied to the auto-save folder, "auto-save swap"
// before that folder is swapped in, "seal/" and the name before a written
// file gets its content check, "settings/db_save_flag.txt" before the
// marker is deleted and "restore/" and the name before a file is restored
// from the backup. A false answer fails that operation as a failed write
// would (a full disk, a read-only folder). Tests install one; null (the
// default) lets every operation run.
using SAVE_STEP_CHECK = bool (*)(const char* file_name);
void set_save_step_check(SAVE_STEP_CHECK check);
