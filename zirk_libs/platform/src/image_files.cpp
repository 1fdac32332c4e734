// IMAGE files by name: the loader order of load_image_file, load_image_from_file and the open-read-close
// wrappers.
#include "zirk/image_files.h"

#include <cctype>
#include <cstring>
#include <string>

#include "zirk/data_file.h"
#include "zirk/folder.h"

namespace {

// The values index PICTURE_EXTENSIONS and set the order in which load_image_file tries the kinds.
// PICTURE_KINDS is the count, so it stays last.
enum PICTURE_KIND : int32_t { PICTURE_PNG, PICTURE_JPEG, PICTURE_PCX, PICTURE_RAW, PICTURE_KINDS };

// Entries follow the order of PICTURE_KIND. Each is lower case and exactly four characters long,
// because kind_of_extension lowers the name's letters and compares four of them.
constexpr const char* PICTURE_EXTENSIONS[PICTURE_KINDS] = {".png", ".jpg", ".pcx", ".raw"};

// The kind named by a four-character extension (".png", any case); -1 for none.
int32_t kind_of_extension(const char* extension) {
    for (int32_t kind = 0; kind < PICTURE_KINDS; ++kind) {
        const char* known = PICTURE_EXTENSIONS[kind];
        // A shorter extension stops the comparison at its terminating zero, which matches no known
        // character, so nothing past the end of the text is read.
        int32_t i = 0;
        while (i < 4 && std::tolower(static_cast<unsigned char>(extension[i])) == known[i]) ++i;
        if (i == 4) return kind;
    }
    return -1;
}

// Opens the file for reading, lets read take it, closes it.
template <typename READ>
bool read_from_file(const FOLDER& folder, const char* name, int32_t order, READ read) {
    DATA_FILE* file = folder.open_data_file(name, DATA_FILE_READ, order);
    if (file == nullptr) return false;
    const bool ok = read(*file);
    close_data_file(&file);
    return ok;
}

// Opens the file for writing, lets write fill it, closes it; false when any
// write or the close failed.
template <typename WRITE>
bool write_to_file(const FOLDER& folder, const char* name, WRITE write) {
    DATA_FILE* file = folder.open_data_file(name, DATA_FILE_WRITE, 0);
    if (file == nullptr) return false;
    const bool ok = write(*file);
    // The close runs before the two results are joined, so a failed write still closes the file.
    const bool closed = close_data_file(&file);
    return ok && closed;
}

// Only the JPEG loader is given the wanted size, to resample while it decodes; load_image_file
// calls scale_to_size after whichever loader succeeded. JPEG skips its existence check because
// load_image_file has already made it.
bool load_picture(IMAGE& image, int32_t kind, const FOLDER& folder, const char* name, int32_t width,
                  int32_t height) {
    switch (kind) {
        case PICTURE_PNG:
            return read_from_file(folder, name, 0, [&](DATA_FILE& file) { return image.read_png(file); });
        case PICTURE_JPEG:
            return image.load_jpeg_file(folder, name, width, height, true);
        case PICTURE_PCX:
            return image.load_pcx_file(folder, name);
        case PICTURE_RAW:
            return read_from_file(folder, name, DATA_FILE_ORDER_BYTE,
                                  [&](DATA_FILE& file) { return image.get_from_data_device(file); });
        default:
            return false;
    }
}

}  // namespace

// A file that exists but does not load lets the search go on to the next stage. For "logo",
// logo.png is tried before logo.jpg. "photo.jpeg" has no dot four characters from its end, so the
// first stage passes it by and the last one tries the loaders on it in turn.
bool IMAGE::load_image_file(const FOLDER& folder, const char* name, int32_t width, int32_t height) {
    if (name == nullptr || name[0] == '\0') return false;
    const size_t length = std::strlen(name);
    bool loaded = false;

    // The extension's own loader.
    if (length >= 5 && name[length - 4] == '.') {
        // A length of five leaves at least one character before the extension, so ".png" alone
        // counts as a plain name.
        const int32_t kind = kind_of_extension(name + length - 4);
        if (kind >= 0 && folder.file_exists(name))
            loaded = load_picture(*this, kind, folder, name, width, height);
    }
    // The name with each extension added.
    for (int32_t kind = 0; !loaded && kind < PICTURE_KINDS; ++kind) {
        const std::string candidate = std::string(name) + PICTURE_EXTENSIONS[kind];
        if (folder.file_exists(candidate.c_str())) {
            loaded = load_picture(*this, kind, folder, candidate.c_str(), width, height);
        }
    }
    // The name itself with every loader.
    if (!loaded && folder.file_exists(name)) {
        for (int32_t kind = 0; !loaded && kind < PICTURE_KINDS; ++kind) {
            loaded = load_picture(*this, kind, folder, name, width, height);
        }
    }
    if (!loaded) return false;
    scale_to_size(width, height);
    return true;
}

bool IMAGE::save_png(const FOLDER& folder, const char* name) {
    return write_to_file(folder, name, [this](DATA_FILE& file) { return write_png(file); });
}

bool IMAGE::load_jpeg_file(const FOLDER& folder, const char* name, int32_t width, int32_t height,
                           bool skip_existence_check) {
    if (!skip_existence_check && !folder.file_exists(name)) return false;
    return read_from_file(folder, name, 0, [&](DATA_FILE& file) { return read_jpeg(file, width, height); });
}

bool IMAGE::save_jpeg(const FOLDER& folder, const char* name, int32_t quality, bool progressive) {
    // Checked before the file is opened, so a refused quality does not open it for writing.
    if (quality > 100) return false;
    return write_to_file(folder, name,
                         [&](DATA_FILE& file) { return write_jpeg(file, quality, progressive); });
}

bool IMAGE::load_pcx_file(const FOLDER& folder, const char* name) {
    return read_from_file(folder, name, 0, [this](DATA_FILE& file) { return read_pcx(file); });
}

bool load_image_from_file(const FOLDER& folder, const char* name, IMAGE& image) {
    return read_from_file(folder, name, 0, [&image](DATA_FILE& file) {
        // The freshly opened file needs no seek here. A failed reader may have moved the position,
        // so the JPEG and raw attempts first go back to the start.
        if (image.read_png(file)) return true;
        if (file.seek(0, false) && image.read_jpeg(file)) return true;
        // No seek is needed before this attempt: read_pcx moves to the end for the palette and
        // then back to the start by itself.
        if (image.read_pcx(file)) return true;
        return file.seek(0, false) && image.get_from_data_device(file);
    });
}
