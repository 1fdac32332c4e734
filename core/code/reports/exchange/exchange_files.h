// The text files the league exchanges with outside tools, in its "import_export" folder: written as UTF-8
// with line feeds, read whole line by line (database/import_text_lines.h).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "database/import_text_lines.h"
#include "zirk/folder.h"

class DATABASE;

// The loaded league's "import_export" folder, created when missing; false when it cannot be had.
bool enter_import_export_folder(DATABASE& database, FOLDER& folder);

// One output file. Texts are internal (code page 1252) and written as UTF-8; every failed write is kept,
// so close() tells whether the whole file reached the disk.
class EXPORT_TEXT_FILE {
public:
    EXPORT_TEXT_FILE() = default;
    ~EXPORT_TEXT_FILE();
    EXPORT_TEXT_FILE(const EXPORT_TEXT_FILE&) = delete;
    EXPORT_TEXT_FILE& operator=(const EXPORT_TEXT_FILE&) = delete;

    // Creates the file anew (or appends to it); false when it cannot be opened.
    bool open(const FOLDER& folder, const char* name, bool append = false);
    void write(std::string_view text);
    // Closes the file; true when it was open and every write and the close succeeded.
    bool close();

private:
    FILE* file_ = nullptr;
    bool failed_ = false;
};

