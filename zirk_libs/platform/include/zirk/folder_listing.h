// Folder listings kept for a run of file operations (see FOLDER_LISTING_SCOPE).
#pragma once

// While one lives, a name that is not found as spelt is sought ignoring case in
// one listing of its folder, read at the first such lookup, instead of a new
// reading of the folder each time. The files and folders the program creates
// through FOLDER join the listing; any other change through FOLDER (delete,
// rename, copy, removal) drops every listing. For runs of many new files in a
// folder nothing else changes meanwhile (the text logs' flush). Scopes nest.
class FOLDER_LISTING_SCOPE {
public:
    FOLDER_LISTING_SCOPE();
    ~FOLDER_LISTING_SCOPE();
    FOLDER_LISTING_SCOPE(const FOLDER_LISTING_SCOPE&) = delete;
    FOLDER_LISTING_SCOPE& operator=(const FOLDER_LISTING_SCOPE&) = delete;
};
