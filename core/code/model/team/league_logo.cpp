// The league logo loaded with the world.
#include "model/team/league_logo.h"

#include <string>

#include "model/league/league.h"
#include "model/team/team_logo_services.h"
#include "zirk/data_file.h"
#include "zirk/folder.h"
#include "zirk/image.h"

namespace {

// The name after the last folder mark; empty for a name that is only a folder or a step up.
std::string plain_file_name(const char* name) {
    std::string plain = name;
    const size_t mark = plain.find_last_of("/\\");
    if (mark != std::string::npos) plain.erase(0, mark + 1);
    if (plain == "." || plain == "..") plain.clear();
    return plain;
}

bool has_extension(const std::string& name, const char* extension) {
    const size_t dot = name.rfind('.');
    return dot != std::string::npos && compare_text_folded(name.c_str() + dot + 1, extension, true) == 0;
}

}  // namespace

void load_league_logo(LEAGUE& league, const FOLDER& folder, bool make_default) {
    if (league.deleted != 0) return;
    const std::string name = plain_file_name(league.logo_file.c_str());
    bool loaded = false;
    if (!name.empty() && folder.file_exists(name.c_str())) {
        if (has_extension(name, "png")) {
            DATA_FILE* file = folder.open_data_file(name.c_str(), DATA_FILE_READ, 0);
            if (file != nullptr) {
                loaded = league.logo_image.read_png(*file);
                close_data_file(&file);
            }
        } else if (has_extension(name, "jpg")) {
            loaded = league.logo_image.load_jpeg_file(folder, name.c_str(), -1, -1);
        }
    }
    if (loaded) {
        team_logo_services().save_scaled_logo_copies(name.c_str(), league.logo_image);
        return;
    }
    // The services save what they find or make under the league's standard name.
    if (make_default) team_logo_services().make_default_league_logo(league);
}
