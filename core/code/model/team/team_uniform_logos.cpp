// TEAM: the cap and jersey logo pictures, found in the saved world or the custom data, with the
// colours their file names carry.
#include <cstring>
#include <string>
#include <vector>

#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "zirk/colour.h"
#include "zirk/data_file.h"
#include "zirk/folder.h"

namespace {

// An empty part passes here and in is_hex_digits, so part_colour checks the length first.
bool is_digits(const std::string& part) {
    for (char ch : part)
        if (ch < '0' || ch > '9') return false;
    return true;
}

bool is_hex_digits(const std::string& part) {
    for (char ch : part)
        if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F'))) return false;
    return true;
}

// The colour a part of a logo file name stands for: nine decimal digits RRRGGGBBB (each component
// at most 255) or six hexadecimal digits RRGGBB; false for any other part.
bool part_colour(const std::string& part, int32_t& colour) {
    if (part.size() == 9 && is_digits(part)) {
        // Three digits are at most 999, so the conversion cannot overflow; the range test then
        // rejects anything above 255 and leaves colour untouched. "255128000" gives 0xFFFF8000,
        // with the top byte set to full opacity.
        const int32_t r = std::stoi(part.substr(0, 3));
        const int32_t g = std::stoi(part.substr(3, 3));
        const int32_t b = std::stoi(part.substr(6, 3));
        if (r > 255 || g > 255 || b > 255) return false;
        colour = static_cast<int32_t>(0xFF000000u | static_cast<uint32_t>(r << 16 | g << 8 | b));
        return true;
    }
    if (part.size() == 6 && is_hex_digits(part)) {
        std::string text = "#";
        // The letters are raised to capitals before parsing, so "ff8000" and "FF8000" give the
        // same colour.
        for (char ch : part) text += static_cast<char>(ch >= 'a' && ch <= 'f' ? ch - 'a' + 'A' : ch);
        uint32_t value = 0;
        parse_colour(text.c_str(), value);
        colour = static_cast<int32_t>(value | 0xFF000000u);
        return true;
    }
    return false;
}

// Only the text after the last dot counts, and a name without a dot fails.
bool has_png_extension(const char* name) {
    const char* dot = std::strrchr(name, '.');
    return dot != nullptr && compare_text_folded(dot + 1, "png", true) == 0;
}

bool read_png_file(IMAGE& image, const FOLDER& folder, const char* name) {
    DATA_FILE* file = folder.open_data_file(name, DATA_FILE_READ, 0);
    if (file == nullptr) return false;
    const bool read = image.read_png(*file);
    // The file is closed whether or not the picture could be read.
    close_data_file(&file);
    return read;
}

// The saved world's copy of the logo named by prefix, found in the world's folder or else the
// custom one, read into image; the colours of the found name over colours[0..2].
bool load_uniform_logo(const TEAM& team, bool cap, IMAGE& image, const FOLDER& world_folder,
                       const FOLDER& custom_folder, int32_t (&colours)[3]) {
    // The full name the picture must have in the world's folder. find_uniform_logo searches by the
    // shorter form of the name, so what it finds may be called something else.
    const ZIRK_STRING expected(cap ? get_cap_logo_file_name(team, true) : get_jersey_logo_file_name(team, true));
    bool copied = false;
    // The world's folder comes first, so the custom one is tried only when the world has no logo
    // or its copy failed.
    for (const FOLDER* folder : {&world_folder, &custom_folder}) {
        ZIRK_STRING found;
        // Each folder starts from a copy of the caller's colours, so one whose copy fails leaves
        // no trace in them.
        int32_t found_colours[3] = {colours[0], colours[1], colours[2]};
        if (!team.find_uniform_logo(found, found_colours[0], found_colours[1], found_colours[2], *folder, cap, !cap))
            continue;
        const bool in_world = folder == &world_folder;
        if (in_world && found == expected) {
            copied = true;
        } else {
            // A logo from the custom folder, or one in the world's folder under another name, is
            // copied to the expected name, so the picture is read from one place in every case.
            copied = folder->copy_file_to(found.c_str(), world_folder, expected.c_str());
        }
        if (copied) {
            for (int32_t i = 0; i < 3; ++i) colours[i] = found_colours[i];
            break;
        }
    }
    return copied && world_folder.file_exists(expected.c_str()) && read_png_file(image, world_folder, expected.c_str());
}

}  // namespace

bool TEAM::find_uniform_logo(ZIRK_STRING& file_name, int32_t& colour_1, int32_t& colour_2, int32_t& colour_3,
                             const FOLDER& folder, bool cap, bool jersey) const {
    if (!cap && !jersey) return false;
    // When both flags are set the cap wins.
    const ZIRK_STRING prefix(cap ? get_cap_logo_file_name(*this, false) : get_jersey_logo_file_name(*this, false));
    const size_t prefix_length = std::strlen(prefix.c_str());
    std::vector<FOLDER_ENTRY> entries;
    folder.list_entries(entries, prefix.c_str(), MATCH_BEGINS_WITH, false, false);
    for (const FOLDER_ENTRY& entry : entries) {
        const char* name = entry.name;
        // The names are compared again byte for byte, so an entry that the folder's listing
        // matched more loosely is passed over.
        if (entry.is_folder != 0 || std::strncmp(name, prefix.c_str(), prefix_length) != 0) continue;
        // The prefix must end at a mark: "cityreds" does not take "cityredsox"'s logo.
        const char next = name[prefix_length];
        if ((next != '_' && next != '.') || !has_png_extension(name)) continue;
        file_name = ZIRK_STRING(name);
        int32_t* outputs[3] = {&colour_1, &colour_2, &colour_3};
        int32_t found = 0;
        std::string part;
        // The walk goes on to the terminating zero so that the last part is closed too.
        // "cityreds_255000000_0000FF.png" sets colour_1 to red and colour_2 to blue, while
        // colour_3 keeps what the caller put there. Colours past the third are ignored.
        for (const char* p = name;; ++p) {
            if (*p == '_' || *p == '.' || *p == '\0') {
                int32_t colour = 0;
                if (found < 3 && part_colour(part, colour)) *outputs[found++] = colour;
                part.clear();
                if (*p == '\0') break;
            } else {
                part += *p;
            }
        }
        // The first fitting entry in the listing's order is taken.
        return true;
    }
    return false;
}

bool TEAM::load_cap_logo(IMAGE& image, const FOLDER& world_folder, const FOLDER& custom_folder) {
    const int32_t visor = get_cap_visor_color(*this);
    // The club's current colours go in first, so a file name that carries fewer colours leaves the
    // others as they are. A cap uses two; the third only fills the array and is not stored.
    int32_t colours[3] = {get_cap_main_color(*this), visor, visor};
    if (!load_uniform_logo(*this, true, image, world_folder, custom_folder, colours)) return false;
    ballcaps_main_color = colours[0];
    ballcaps_visor_color = colours[1];
    return true;
}

bool TEAM::load_jersey_logo(IMAGE& image, const FOLDER& world_folder, const FOLDER& custom_folder) {
    int32_t colours[3] = {get_jersey_main_color(*this), get_jersey_secondary_color(*this),
                          get_jersey_pin_stripes_color(*this)};
    // The colours are stored only after the picture was read, so a failed load leaves the jersey's
    // colours alone.
    if (!load_uniform_logo(*this, false, image, world_folder, custom_folder, colours)) return false;
    jersey_main_color = colours[0];
    jersey_secondary_color = colours[1];
    jersey_pin_stripes_color = colours[2];
    return true;
}

void TEAM::clear_uniform_cache() { uniform_cache.reset(); }
