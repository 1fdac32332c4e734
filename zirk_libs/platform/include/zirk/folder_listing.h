// Folder listings kept for a run of file operations (see FOLDER_LISTING_SCOPE).
#pragma once

#include <cstdint>

// While one lives, a name that is not found as spelt is sought ignoring case in
// one listing of its folder, read at the first such lookup, instead of a new
// reading of the folder each time. The files and folders the program creates
// through FOLDER join the listing, a file it deletes or renames leaves it (the
// new name joining); any other change through FOLDER (copy, removal) drops
// every listing. For runs of many new files in a folder nothing else changes
// meanwhile (the new world's logos). Scopes nest.
class FOLDER_LISTING_SCOPE {
public:
    FOLDER_LISTING_SCOPE();
    ~FOLDER_LISTING_SCOPE();
    FOLDER_LISTING_SCOPE(const FOLDER_LISTING_SCOPE&) = delete;
    FOLDER_LISTING_SCOPE& operator=(const FOLDER_LISTING_SCOPE&) = delete;
};

// How many times a folder has been read whole for a name sought ignoring case since the program began,
// on every thread: what a run of file operations costs in listings, for the tests.
uint64_t get_folder_listings_read();
