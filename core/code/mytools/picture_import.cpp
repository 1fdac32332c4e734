// Importing a picture whose file name carries its colours (caps, jerseys, logos).
#include "mytools/picture_import.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "mytools/ui_services.h"
#include "zirk/colour.h"
#include "zirk/image.h"

namespace {

// Writes a picture into a target folder as PNG, then takes colours from the source file's name.
// The picture comes first: only when it has been copied or converted is the name cut into parts
// and each part tried as a colour. Parts that are no colour are skipped, so ordinary words may
// stand before, between or after the colours. Nothing is kept between calls.
bool all_digits(const std::string& part, bool hexadecimal) {
    for (const char c : part) {
        const int value = static_cast<unsigned char>(c);
        if (hexadecimal ? !std::isxdigit(value) : !std::isdigit(value)) return false;
    }
    return true;
}

// The colour of one name part; false when the part is none.
bool colour_of_part(const std::string& part, uint32_t& colour) {
    // The length test is needed because all_digits also accepts an empty text. With exactly nine
    // digits each stoi gets three of them and cannot fail: "255128000" gives 255, 128 and 0.
    if (part.size() == 9 && all_digits(part, false)) {
        const int32_t red = std::stoi(part.substr(0, 3));
        const int32_t green = std::stoi(part.substr(3, 3));
        const int32_t blue = std::stoi(part.substr(6, 3));
        if (red >= 256 || green >= 256 || blue >= 256) return false;
        colour = make_colour(static_cast<uint32_t>(red), static_cast<uint32_t>(green),
                             static_cast<uint32_t>(blue));
        return true;
    }
    // Six decimal digits are read as hexadecimal too: "102030" has red 16, not 10.
    if (part.size() == 6 && all_digits(part, true)) {
        std::string text = "#" + part;
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        parse_colour(text.c_str(), colour);
        return true;
    }
    return false;
}

// Copies or converts the picture; false when its kind is not taken or the
// target could not be written.
bool put_picture(const FOLDER& source, const char* name, const FOLDER& target, const char* target_name) {
    const char* dot = std::strrchr(name, '.');
    const char* extension = dot != nullptr ? dot + 1 : "";
    if (strcasecmp(extension, "png") == 0) return source.copy_file_to(name, target, target_name);
    if (strcasecmp(extension, "jpg") != 0 && strcasecmp(extension, "jpeg") != 0) return false;
    if (!source.file_exists(name)) return false;
    IMAGE image;
    // The PNG is written only after the JPEG has loaded, so a failed load leaves the target alone.
    return image.load_jpeg_file(source, name) && image.save_png(target, target_name);
}

}  // namespace

void read_picture_name_colours(const char* name, uint32_t* const colours[], int32_t count) {
    if (name == nullptr) return;
    // Caps the count at eight; zero or a negative count ends the loop below before its first turn.
    count = std::min(count, PICTURE_NAME_COLOURS);
    std::string text(name);
    for (char& c : text) {
        // This makes the extension a part of its own: "cap_ff0000_001122.png" splits into "cap",
        // "ff0000", "001122" and "png", and the two middle parts fill the first two outputs.
        if (c == '.') c = '_';
    }
    int32_t found = 0;
    size_t start = 0;
    // The start may equal the length, which gives an empty last part; one step further would make
    // substr throw, so the loop ends there.
    while (found < count && start <= text.size()) {
        size_t end = text.find('_', start);
        if (end == std::string::npos) end = text.size();
        uint32_t colour = 0;
        if (colour_of_part(text.substr(start, end - start), colour)) {
            if (colours[found] != nullptr) *colours[found] = colour;
            ++found;
        }
        start = end + 1;
    }
}

bool import_picture_with_colours(const FOLDER& source, const char* name, const FOLDER& target,
                                 const char* target_name, uint32_t* colour1, uint32_t* colour2,
                                 uint32_t* colour3, uint32_t* colour4, uint32_t* colour5, uint32_t* colour6,
                                 uint32_t* colour7, uint32_t* colour8) {
    // The null tests come first because put_picture searches the name for its extension at once.
    // On failure no colour output is touched.
    if (name == nullptr || target_name == nullptr || !put_picture(source, name, target, target_name)) {
        error_msgbox("Couldn't save the file! Probably the file is in use or write-protected?");
        return false;
    }
    uint32_t* const colours[PICTURE_NAME_COLOURS] = {colour1, colour2, colour3, colour4,
                                                     colour5, colour6, colour7, colour8};
    read_picture_name_colours(name, colours, PICTURE_NAME_COLOURS);
    return true;
}
