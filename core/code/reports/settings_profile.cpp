// Settings profiles: reading and writing the option lines.
#include "reports/settings_profile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "zirk/text_file.h"

// Keeps the folder and file name that load() and save() open later, so it has to run before either
// of them; options already in memory are left alone. A null name becomes an empty one, and an
// empty name answers false without asking the folder. The location stays set even when the file
// does not exist, so a profile can be filled with add_option() and then saved there.
bool SETTINGS_PROFILE::set_file(const FOLDER& where, const char* name) {
    folder = where;
    file_name = name != nullptr ? name : "";
    return !file_name.is_empty() && folder.file_exists(file_name.c_str());
}

bool SETTINGS_PROFILE::load() {
    options.clear();
    TEXT_FILE* file = TEXT_FILE::open(folder, file_name.c_str(), TEXT_FILE::MODE_READ);
    if (file == nullptr) return false;
    char line[1024];
    while (file->read_line(line, sizeof line)) {
        if (line[0] == '\0') continue;
        // Started anew for each line, so one or two fields left over at a line's end are dropped
        // and never join the next line.
        std::string fields[3];
        int32_t field = 0;
        const char* p = line;
        // A line that begins with a tab has an empty first field; other runs of tabs are skipped.
        if (*p == '\t') fields[field++].clear();
        while (*p != '\0') {
            while (*p == '\t') ++p;
            if (*p == '\0') break;
            const char* end = std::strchr(p, '\t');
            const size_t length = end != nullptr ? static_cast<size_t>(end - p) : std::strlen(p);
            fields[field++].assign(p, length);
            p += length;
            if (field == 3) {
                // The file order is id, value, key, so the line "7", "1", "abc" calls
                // add_option(7, "abc", 1). Text that is no number reads as 0.
                add_option(std::atoi(fields[0].c_str()), fields[2].c_str(),
                           static_cast<int16_t>(std::atoi(fields[1].c_str())));
                field = 0;
            }
        }
    }
    close_text_file(&file);
    return true;
}

bool SETTINGS_PROFILE::save() const {
    FILE* file = folder.open_file(file_name.c_str(), "wb");
    if (file == nullptr) return false;
    bool ok = true;
    // The call stands before "&& ok", so the remaining options are still written after one has
    // failed.
    for (const SETTINGS_PROFILE_OPTION& option : options)
        ok = std::fprintf(file, "%ld\t%hd\t%s\n", static_cast<long>(option.id), option.value, option.key.c_str()) > 0 && ok;
    // fclose comes first in the test: the file is closed even after a failed write, and buffered
    // data may fail only here.
    return std::fclose(file) == 0 && ok;
}

void SETTINGS_PROFILE::add_option(int32_t id, const char* key, int16_t value) {
    SETTINGS_PROFILE_OPTION option;
    option.id = id;
    option.key = key != nullptr ? key : "";
    option.value = value;
    options.push_back(std::move(option));
}

int16_t SETTINGS_PROFILE::get_value(int32_t id) const {
    for (const SETTINGS_PROFILE_OPTION& option : options)
        if (option.id == id) return option.value;
    return 0;
}

// Changes the first match only, the same one get_value() reads; a later option with the same id
// keeps its value.
bool SETTINGS_PROFILE::set_value(int32_t id, int16_t value) {
    for (SETTINGS_PROFILE_OPTION& option : options) {
        if (option.id == id) {
            option.value = value;
            return true;
        }
    }
    return false;
}
