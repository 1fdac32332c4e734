// TAR_FILE: the engine's archive reader and writer (POSIX "ustar" layout), and gzip compression of a
// finished archive.
//
// Writing: open_for_writing, add_file for every member, write_end, close. Members are regular files
// only; folders are implied by the "/" in member names, which must fit the 100-byte name field.
//
// Reading: open_for_reading, optionally the uninstall recording and the progress call-back, unpack_all
// into a target folder, close. The reader checks every header (checksum and the "ustar" magic) and
// never writes outside the target folder: a member whose name holds "..", begins with "/" or names a
// drive is refused and reported, and extraction goes on with the next member. A member cut short by
// the end of the archive is an error. "\" in member names reads as "/".
//
// A TAR_FILE does not close its archive when deleted: callers call close first.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "zirk/folder.h"

class TEXT_FILE;

// Size of a header and of a data block.
constexpr int32_t TAR_BLOCK_SIZE = 512;
// Longest member name the name field holds.
constexpr int32_t TAR_NAME_SIZE = 100;

// Results of TAR_FILE::unpack_file.
enum TAR_UNPACK_RESULT : int32_t {
    TAR_MEMBER_SKIPPED = 0,  // not counted: refused, its folder could not be made, or a last empty file
    TAR_MEMBER_FOLDER = 1,   // a folder member (created)
    TAR_MEMBER_EMPTY = 2,    // an empty file was written
    TAR_MEMBER_FILE = 3,     // a file was written
    TAR_MEMBER_ERROR = 4,    // an error stops the extraction
};

class TAR_FILE {
public:
    // Called with the number of files extracted so far.
    using PROGRESS_CALLBACK = void (*)(int32_t file_count);

    TAR_FILE();
    ~TAR_FILE();
    TAR_FILE(const TAR_FILE&) = delete;
    TAR_FILE& operator=(const TAR_FILE&) = delete;

    // --- Writing ---------------------------------------------------------------------------------
    // Creates the archive in the folder (an existing file of that name that cannot be opened is
    // deleted and the creation tried once more); true when it is open.
    bool open_for_writing(const char* name, const FOLDER& folder);
    // Appends the file as the member prefix + "/" + file name (the file name alone for an empty
    // prefix). False, with nothing written, when no archive is open, the member name is longer than
    // 100 bytes or the file cannot be read; false also when writing the archive failed.
    bool add_file(const char* prefix, const char* file_name, const FOLDER& file_folder);
    // The two zero blocks that end an archive; true also when no archive is open. False when the
    // write failed.
    bool write_end();

    // --- Reading ---------------------------------------------------------------------------------
    bool open_for_reading(const char* name, const FOLDER& folder);
    // Extracts every member below the target folder; true when no error was reported (see
    // get_error_text). The number of files written is get_file_count.
    bool unpack_all(const FOLDER& target);
    // Reads the next header block. False at the end of the archive (an all-zero block or the end of
    // the file); false with an error reported for a header cut short or one whose checksum or magic
    // is wrong.
    bool read_header();
    // Extracts the member of the header just read (a TAR_UNPACK_RESULT). Its data blocks are always
    // passed over, whether it was written or not.
    int32_t unpack_file(const FOLDER& target);

    // Closes the archive when it is open; false when a write or the close failed.
    bool close();

    // --- Recording and progress --------------------------------------------------------------------
    // Every extracted file is written to the script as prefix, full path, suffix and a line break
    // (null script: nothing). The script stays the caller's.
    void set_uninstall_recording(TEXT_FILE* script, const char* line_prefix, const char* line_suffix);
    // Receives the folders extraction wrote into: each member's folder and its parents below the
    // target folder, each once (null: none). The list stays the caller's.
    void set_folder_list(std::vector<std::string>* folders) { folder_list_ = folders; }
    // Called after every step files (and when the count is 0), or when interval milliseconds have
    // passed since the last call (0: never by time).
    void set_progress_callback(PROGRESS_CALLBACK callback, int32_t step, uint32_t interval);

    const std::string& get_error_text() const { return error_text_; }
    int32_t get_file_count() const { return file_count_; }
    // The member name and size of the header just read.
    const char* get_member_name() const { return member_name_.c_str(); }
    int64_t get_member_size() const { return member_size_; }
    bool is_open() const { return archive_ != nullptr; }

private:
    void report(const std::string& text);
    // Passes over the data blocks of the current member; false when the archive ends first.
    bool skip_member_data();
    void record_folders(const FOLDER& folder, const FOLDER& target);
    // Writes the current member as file_part of folder (a folder member for an empty name).
    int32_t write_member(const FOLDER& target, const FOLDER& folder, const std::string& file_part);

    std::string error_text_;
    uint8_t uninstall_recording_ = 0;
    std::string line_prefix_;
    std::string line_suffix_;
    TEXT_FILE* uninstall_script_ = nullptr;
    std::vector<std::string>* folder_list_ = nullptr;
    FOLDER archive_folder_;
    std::string archive_name_;
    FILE* archive_ = nullptr;
    uint8_t writing_ = 0;
    uint8_t write_failed_ = 0;
    uint8_t header_[TAR_BLOCK_SIZE] = {};
    std::string member_name_;
    int64_t member_size_ = 0;
    int64_t header_offset_ = 0;
    int32_t file_count_ = 0;
    PROGRESS_CALLBACK callback_ = nullptr;
    int32_t callback_step_ = 1;
    uint32_t last_call_time_ = 0;
    uint32_t callback_interval_ = 0;
    // The folder the last member's folder part led to, below which target.
    uint8_t folder_cache_valid_ = 0;
    std::string cached_folder_part_;
    FOLDER cached_folder_;
    FOLDER cached_target_;
};

// Writes name + ".gz" in the folder, the gzip-compressed copy of the file (the file stays). False when
// the file cannot be read or the compressed file cannot be written (no partial file is left then).
bool gzip_file(const char* name, const FOLDER& folder);
// Writes target_name, the decompressed copy of the gzip file source_name (a plain file is copied as
// it is). False for a null name, equal names, a target that cannot be created, a source that cannot
// be opened or whose data is damaged (the target is then removed).
bool gunzip_file(const char* target_name, const char* source_name, const FOLDER& folder);
