// TEAM::load_logo: the team's logo picture from its file, else found under its name or made at random.
#include "model/team/team.h"
#include "model/team/team_logo_services.h"
#include "zirk/data_file.h"
#include "zirk/folder.h"

namespace {

// The text after the last "." of the name equals the extension, ignoring case.
bool has_extension(const ZIRK_STRING& name, const char* extension) {
    const int32_t dot = name.find_last(".", true);
    return dot >= 0 && compare_text_folded(name.c_str() + dot + 1, extension, true) == 0;
}

bool read_png_file(IMAGE& image, const FOLDER& folder, const char* name) {
    DATA_FILE* file = folder.open_data_file(name, DATA_FILE_READ, 0);
    if (file == nullptr) return false;
    const bool read = image.read_png(*file);
    close_data_file(&file);
    return read;
}

}  // namespace

void TEAM::load_logo(const FOLDER& folder, bool make_default) {
    if (inactive != 0 || logo_file.is_empty()) return;
    const char* file_name = logo_file.c_str();
    bool loaded = false;
    if (has_extension(logo_file, "png")) {
        loaded = folder.file_exists(file_name) && read_png_file(logo, folder, file_name);
    } else if (has_extension(logo_file, "jpg")) {
        loaded = logo.load_jpeg_file(folder, file_name, -1, -1);
    }
    if (!loaded && make_default) loaded = team_logo_services().make_default_logo(*this);
    if (loaded) team_logo_services().save_scaled_logo_copies(logo_file.c_str(), logo);
}
