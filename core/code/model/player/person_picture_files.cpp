// Where a person's own picture lies in a folder of pictures.
#include "model/player/person_picture_files.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "model/person/person.h"
#include "model/player/player.h"
#include "zirk/folder.h"

// Gathers the names a picture may have, the historical id first, and then asks the folder for them
// one by one. The key outranks the extension: a .jpg under the id wins over a .png under the name.
// When nothing is found, file keeps its old value.
bool find_person_picture_file(const FOLDER& folder, const PLAYER* player, const PERSON& person, std::string& file,
                              const char* extension) {
    std::vector<std::string> keys;
    if (player != nullptr && !player->historical_id.is_empty()) keys.emplace_back(player->historical_id.c_str());
    keys.emplace_back(person.get_name_file_key_underscored().c_str());
    const std::string first = person.get_first_name().c_str();
    const std::string last = person.get_last_name().c_str();
    if (!first.empty() || !last.empty()) {
        keys.push_back(first + "_" + last);
        std::string lower = keys.back();
        // The parameter is unsigned char because tolower is undefined for the negative values a
        // plain char can hold.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        keys.push_back(lower);
    }
    for (const std::string& key : keys) {
        // An empty key would look for a file called just ".png".
        if (key.empty() || key == "_") continue;
        for (const char* ext : {".png", ".jpg"}) {
            if (extension != nullptr && std::string(extension) != ext) continue;
            if (folder.file_exists((key + ext).c_str())) {
                file = key + ext;
                return true;
            }
        }
        // The loop above passes over an extension other than its two, so such a one is tested
        // here.
        if (extension != nullptr && std::string(extension) != ".png" && std::string(extension) != ".jpg" &&
            folder.file_exists((key + extension).c_str())) {
            file = key + extension;
            return true;
        }
    }
    return false;
}

