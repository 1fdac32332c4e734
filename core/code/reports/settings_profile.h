// SETTINGS_PROFILE: a named list of numbered options (id, key text, 16-bit value) kept as "<name>.cfg" in
// the world's "settings" folder: one option a line, the id, a tab, the value, a tab and the key.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zirk/folder.h"
#include "zirk/zirk_string.h"

struct SETTINGS_PROFILE_OPTION {
    int32_t id = 0;
    ZIRK_STRING key;
    int16_t value = 0;
};

class SETTINGS_PROFILE {
public:
    // Copies the folder and the file name; answers whether the file exists.
    bool set_file(const FOLDER& folder, const char* file_name);
    // Reads the options anew (LF and CR LF lines; tabs between fields skipped, so a doubled tab makes no
    // empty field; three fields make an option). False, with no options, when the file cannot be read.
    bool load();
    // Writes every option in list order, replacing the file; false when it cannot be written.
    bool save() const;
    void add_option(int32_t id, const char* key, int16_t value);
    // The value of the first option with the id; 0 when there is none.
    int16_t get_value(int32_t id) const;
    // False (nothing added) when no option has the id.
    bool set_value(int32_t id, int16_t value);
    ZIRK_STRING get_key(const SETTINGS_PROFILE_OPTION& option) const { return option.key; }
    void clear() { options.clear(); }

    FOLDER folder;
    ZIRK_STRING file_name;
    std::vector<SETTINGS_PROFILE_OPTION> options;
};
