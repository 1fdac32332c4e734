// Installation of the customisable game data (to be filled in: for now nothing is installed).
#include "framework/game_installation.h"

#include <cstdio>
#include <cstdlib>

bool request_install_basic_user_data = false;
std::string g_patch_report;

bool install_game_files(FOLDER&, FOLDER&, bool) { return true; }

void install_patches(const char*) {}

void install_basic_user_data() { request_install_basic_user_data = false; }

void fatal_startup_error(const char* log_text, const char* message) {
    if (log_text != nullptr) std::fprintf(stderr, "%s\n", log_text);
    if (message != nullptr) std::fprintf(stderr, "%s\n", message);
    std::exit(1);
}
