// Private helpers of the folder code: the file-system border (UTF-8 paths, case-insensitive lookup).
#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace folder_fs {

// Internal 8-bit text to the operating system's UTF-8, and back.
std::string to_os(std::string_view internal);
std::string from_os(std::string_view os);

// dir + "/" + name without doubling the slash after the root.
std::string join_os(const std::string& dir, std::string_view name);
// The parent of an absolute OS path ("/" for the root and its children).
std::string parent_os(const std::string& path);

// Folder of the program file (OS form and internal form) and the program
// file's name without ".exe" ("ZIRK Application" when it cannot be read).
const std::string& program_folder_os();
const std::string& program_folder_internal();
const std::string& program_name_internal();
// OS path of the running program file ("" when unknown).
const std::string& program_file_os();

// Code page 1252 case folding of one byte, and comparison with it.
unsigned char fold_case(unsigned char c);
bool equal_ignoring_case(std::string_view a, std::string_view b);

bool is_directory_os(const std::string& path);
// Any directory entry (file, folder, link) of that path.
bool exists_os(const std::string& path);
bool make_directory_os(const std::string& path);
// Creates the path and every missing folder above it.
bool make_directories_os(const std::string& path);

// OS path of the "/"-separated internal name inside the folder dir_os: each
// component as spelt when it exists, else the entry of the same name ignoring
// case, else as spelt. scan_last false: the last component is taken as spelt
// (files about to be created, so that writing many new files stays cheap).
// The listing a name is sought in ignoring case is kept between lookups while
// its folder provably has not changed since it was read (see folder_fs.cpp).
std::string lookup_os(const std::string& dir_os, std::string_view name, bool scan_last);

// The listings of FOLDER_LISTING_SCOPE: a file the program created through
// FOLDER joins its folder's listing, one it deleted or renamed leaves it (the
// new name joining); any other change drops every listing.
void note_created_os(const std::string& path);
// A file the program removed through FOLDER (deleted, or renamed away) leaves
// its folder's listing; false when the listing cannot follow (a name of a fold
// that holds others) and the listings must be dropped.
bool note_removed_os(const std::string& path);
void forget_listings();

// The clock a kept listing's folder is judged settled by (the coarse real-time
// clock the file systems stamp changes with); a test sets its own and gets the
// one before.
using LISTING_CLOCK = timespec (*)();
LISTING_CLOCK set_listing_clock(LISTING_CLOCK clock);

}  // namespace folder_fs
