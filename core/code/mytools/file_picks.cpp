// Choosing files of a folder: a random PNG template by prefix, and the next file of a sorted list.
#include "mytools/file_picks.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "mytools/path_parts.h"
#include "mytools/random_draws.h"

namespace {

// Picks one file name from a folder, either at random among PNG files or as the successor of a
// given name in sorted order. Both pickers clear the output first, collect the matching files and
// leave the output empty when none remain. Case is folded for ASCII letters only, so other bytes
// compare as they are.
char lower_ascii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (lower_ascii(a[i]) != lower_ascii(b[i])) return false;
    }
    return true;
}

bool begins_ignoring_case(std::string_view text, std::string_view prefix) {
    // The size test comes first, so a text shorter than the prefix is rejected; an empty prefix
    // matches every text.
    return text.size() >= prefix.size() && equal_ignoring_case(text.substr(0, prefix.size()), prefix);
}

// The text after the last "." is "png" in any case.
bool is_png_name(const char* name) { return equal_ignoring_case(find_file_extension(name), "png"); }

}  // namespace

bool pick_random_png_file(const char* prefix, const FOLDER& folder, ZIRK_STRING& out) {
    out.assign("");
    std::vector<std::string> names;
    FOLDER_SEARCH* search = folder.open_search(prefix, false, MATCH_BEGINS_WITH, true);
    if (search != nullptr) {
        FOLDER_SEARCH_RESULT result;
        while (FOLDER::search_next(search, result)) {
            if (!result.is_folder && is_png_name(result.name)) names.emplace_back(result.name);
        }
        FOLDER::close_search(search);
    }
    if (names.empty()) return true;
    const int32_t count = static_cast<int32_t>(names.size());
    // Keeps the pick within 1 to count whatever the draw returns, so pick - 1 is a valid index.
    // The empty check above guarantees a count of at least 1.
    const int32_t pick = std::clamp(random_1_to_n(count), 1, count);
    out.assign(names[static_cast<size_t>(pick - 1)].c_str());
    return true;
}

void get_next_file_name(ZIRK_STRING& out, const FOLDER& folder, const char* prefix, const char* pattern,
                        const char* current) {
    out.assign("");
    std::vector<FOLDER_ENTRY> listed;
    folder.list_entries(listed, pattern, MATCH_ENDS_WITH_IGNORE_CASE, false, false);

    // The files are ordered by their lower-cased names; each keeps its real name for the answer.
    const std::string_view wanted_prefix(prefix != nullptr ? prefix : "");
    // Holds pointers into listed, which must therefore not be resized or reordered from here on;
    // only the pointers are sorted.
    std::vector<const FOLDER_ENTRY*> files;
    std::vector<std::string> real_names(listed.size());
    for (size_t i = 0; i < listed.size(); ++i) {
        FOLDER_ENTRY& entry = listed[i];
        if (entry.is_folder || !begins_ignoring_case(entry.name, wanted_prefix)) continue;
        // Saved before the next line overwrites the entry's name with lower case, and stored under
        // the entry's index in listed.
        real_names[i] = entry.name;
        for (char* c = entry.name; *c != '\0'; ++c) *c = lower_ascii(*c);
        files.push_back(&entry);
    }
    if (files.empty()) return;
    std::stable_sort(files.begin(), files.end(), [](const FOLDER_ENTRY* a, const FOLDER_ENTRY* b) {
        return compare_file_entries(*a, *b, true) < 0;
    });

    size_t chosen = 0;
    if (current != nullptr) {
        for (size_t i = 0; i < files.size(); ++i) {
            if (equal_ignoring_case(files[i]->name, current)) {
                // The remainder wraps the last file to the first: with 3 files, index 2 gives 0. A
                // single file follows itself.
                chosen = (i + 1) % files.size();
                break;
            }
        }
    }
    // Subtracting the start of listed turns the sorted pointer back into its original index, where
    // the real name was stored.
    out.assign(real_names[static_cast<size_t>(files[chosen] - listed.data())].c_str());
}

int32_t compare_file_entries(const FOLDER_ENTRY& a, const FOLDER_ENTRY& b, bool ascending) {
    const int difference = std::strcmp(a.name, b.name);  // compares as unsigned bytes
    const int32_t sign = difference > 0 ? 1 : (difference < 0 ? -1 : 0);
    return ascending ? sign : -sign;
}
