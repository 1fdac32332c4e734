// The ballpark file: its name rule, its writing and its two-step reading.
#include "model/world/park_file.h"

#include "model/world/park.h"
#include "zirk/data_file.h"
#include "zirk/folder.h"

// Returns the message to show, or an empty text when the name can be used. An empty name counts as
// blank and is refused.
std::string park_export_name_problem(const std::string& name) {
    bool only_blanks = true;
    for (const char c : name) {
        // Where char is signed, bytes of accented letters are negative and would pass for control
        // characters without this cast.
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) return "A file name cannot hold \"/\", \"\\\" or a control character.";
        if (c != ' ') only_blanks = false;
    }
    if (only_blanks) return "Please enter a file name.";
    if (name.find("..") != std::string::npos) return "A file name cannot hold \"..\".";
    return {};
}

bool export_park_file(PARK& park, const FOLDER& folder, const std::string& name, std::string* path) {
    if (!park_export_name_problem(name).empty()) return false;
    const std::string file_name = name + PARK_FILE_EXTENSION;
    if (path != nullptr) *path = std::string(folder.get_path()) + "/" + file_name;
    DATA_FILE* file = folder.open_data_file(file_name.c_str(), DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return false;
    DATA_IO io(*file, DATA_IO::WRITING, PARKS_FILE_VERSION);
    const bool written = park.serialize(io);
    // Closed even after a failed write, and its result counts too, because buffered data may fail
    // to reach the disk only at this point.
    const bool closed = close_data_file(&file);
    if (written && closed) return true;
    folder.delete_file(file_name.c_str());
    return false;
}

bool import_park_file(PARK& park, const FOLDER& folder, const char* file_name, const STORED_FORMS& forms) {
    if (file_name == nullptr || !folder.file_exists(file_name)) return false;
    DATA_FILE* file = folder.open_data_file(file_name, DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return false;
    // Reading goes into a separate park, so a damaged file leaves the caller's park unchanged.
    PARK scratch;
    DATA_IO io(*file, DATA_IO::READING, forms);
    const bool read = scratch.serialize(io);
    close_data_file(&file);
    if (!read) return false;
    // These two belong to the park's place in the database, not to the file, so they are saved
    // across the assignment.
    const int32_t park_id = park.park_id;
    const uint8_t imported = park.imported;
    park = scratch;
    park.park_id = park_id;
    park.imported = imported;
    return true;
}
