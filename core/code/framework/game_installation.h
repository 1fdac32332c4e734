// Installation of the customisable game data: the archives of the program's "default_data" folder copied
// into the user's folders after a fresh installation, and patch archives installed again whenever they change.
#pragma once

#include <string>

class CONFIG_FILE;
class FOLDER;

// Set by the start-up when the user's customisable data folder has to be filled; the basic data loading
// installs it and clears the flag.
extern bool request_install_basic_user_data;
// Lines of the failed archive installations ("\nPatch installation failed: ..."), shown once by the
// start screen and then emptied.
extern std::string g_patch_report;

// The settings file ("app.cfg") that keeps the installation dates; the start-up hands over its own so
// that one cache holds every key. Until then (and with null) "app.cfg" in "$MYPREFDATA" is read and
// written directly.
void set_installation_config(CONFIG_FILE* config);

// The program's "default_data" folder, the source of every installation: beside the program (a build), else
// in the program's data folder (an installed program). False when neither has one.
bool open_default_data_folder(FOLDER& folder);
// A quick-start game ("Majors.quick") of the "quickstart_games" folder: the user's own (customisable data)
// first, else the one the build made beside the program, else the installed program's. False when none has it.
bool open_preset_game_folder(FOLDER& folder, const char* name);

// Unpacks every ".tar" archive of the source folder into the target; failures are logged and appended to
// g_patch_report, so the answer is always true.
bool install_game_files(FOLDER& source, FOLDER& target, bool show_progress);
// kind "app_data" or "cust_data": installs that patch archive of "default_data/patches" when its time
// differs from the one recorded in "app.cfg"; any other kind does nothing.
void install_patches(const char* kind);
// The same, answering whether the patch was installed now (its date is written only then).
bool install_patch_archive(const char* kind);
// The progress title of an archive: "league_files_update.tar" is "League files update".
std::string archive_progress_title(const char* archive_name);
// The basic user data installation of the basic game data loading (only while the request flag is set).
void install_basic_user_data();

// Whether the basic user data must be installed again because the installation's folders files changed: the
// times of "default_folders.ini" and "custom_folders.ini" in the program's data folder against those app.cfg
// kept at the last installation ("default_ini_date", "custom_ini_date"). With both files missing nothing is
// asked for. why: the start-up log's line of the decision ("" when the dates agree).
bool folders_files_request_installation(CONFIG_FILE& app, std::string& why);
// Ends the program with the start-up log (when not null) above the message.
[[noreturn]] void fatal_startup_error(const char* log_text, const char* message);
