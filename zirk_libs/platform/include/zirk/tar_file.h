// TAR_FILE: the engine's archive reader and writer (POSIX "ustar" layout), and gzip compression of a
// finished archive.
//
// Writing: open_for_writing, add_file for every member, write_end, close. Members are regular files
// only; folders are implied by the "/" in member names, which must fit the 100-byte name field.
//
// Reading: open_for_reading, optionally the member rule, the limits, the uninstall recording and the
// progress call-back, unpack_all into a target folder, close. Every header is read once, by
// parse_tar_header, when the archive is listed (list_members); only what the listing took is then
// written, from the data places the listing found, so the check and the extraction can never read a
// member differently. A damaged header, a member cut short by the end of the archive, a member or an
// archive beyond its limit, or a member the caller's rule refuses fails the whole listing, and nothing
// is written. A member whose name holds "..", begins with "/" or names a drive is passed over and
// reported, and the others still come out. "\" in member names reads as "/".
//
// A TAR_FILE does not close its archive when deleted: callers call close first.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "zirk/folder.h"

class TEXT_FILE;

// Size of a header and of a data block.
constexpr int32_t TAR_BLOCK_SIZE = 512;
// Longest member name the name field holds.
constexpr int32_t TAR_NAME_SIZE = 100;

// One member as its header gives it.
struct TAR_MEMBER {
    std::string name;          // the prefix field, "/" and the name field when a prefix is given; "\" as "/"
    int64_t size = 0;          // bytes of data
    char type = '0';           // the type flag ('0' or a zero byte: a file, '5' a folder, ...)
    int64_t header_offset = 0; // where its header begins in the archive
    bool is_folder() const { return type == '5' || (!name.empty() && name.back() == '/'); }
    bool is_file() const { return (type == '0' || type == '\0' || type == '7') && !is_folder(); }
};

// The one reader of a header block (TAR_BLOCK_SIZE bytes): its checksum and "ustar" magic, the name
// and the size field, which holds octal digits (blanks before them allowed) ended by a zero byte or a
// blank, with only zero bytes and blanks after; 12 digits may fill it without an end. False, with the
// reason, for anything else.
bool parse_tar_header(const uint8_t* block, TAR_MEMBER& member, std::string& why);

// What a member rule answers for a member.
enum TAR_MEMBER_VERDICT : int32_t {
    TAR_MEMBER_TAKE = 0,
    TAR_MEMBER_PASS_OVER = 1,  // not written, reported; the others still come out
    TAR_MEMBER_REFUSE = 2,     // the archive fails and nothing is written
};
// A caller's rule for the members it may take; why receives the reason of a refusal.
using TAR_MEMBER_RULE = std::function<int32_t(const TAR_MEMBER& member, std::string& why)>;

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
    // The caller's rule, asked for every member after the engine's own (null: take every member).
    void set_member_rule(TAR_MEMBER_RULE rule) { member_rule_ = std::move(rule); }
    // The most data bytes one member, and all members together, may hold, and the most members (headers,
    // whether taken or passed over) an archive may have (0: no limit but the archive).
    void set_limits(int64_t member_bytes, int64_t archive_bytes, int64_t member_count = 0);
    // Reads every header from the start of the archive and collects the members to write. False, with
    // the reason in the error text and the list emptied, for a damaged or cut archive, a member beyond
    // a limit or one the rule refuses; members passed over are reported and left out.
    bool list_members(std::vector<TAR_MEMBER>& members);
    // Lists the archive, then writes every member taken below the target folder; nothing is written
    // when the listing fails. True when no error was reported (see get_error_text). The number of files
    // written is get_file_count.
    bool unpack_all(const FOLDER& target);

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
    bool is_open() const { return archive_ != nullptr; }

private:
    void report(const std::string& text);
    void record_folders(const FOLDER& folder, const FOLDER& target);
    // Writes the listed member below the target (a TAR_WRITE_RESULT of tar_file.cpp).
    int32_t unpack_member(const TAR_MEMBER& member, const FOLDER& target);
    int32_t write_member(const TAR_MEMBER& member, const FOLDER& target, const FOLDER& folder,
                         const std::string& file_part);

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
    int32_t file_count_ = 0;
    TAR_MEMBER_RULE member_rule_;
    int64_t member_limit_ = 0;
    int64_t archive_limit_ = 0;
    int64_t member_count_limit_ = 0;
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
// The most bytes gunzip_file writes unless told otherwise.
constexpr int64_t GUNZIP_DEFAULT_LIMIT = int64_t{1} << 30;
// Writes target_name, the decompressed copy of the gzip file source_name (a plain file is copied as
// it is). False for a null name, equal names, a target that cannot be created, a source that cannot
// be opened, whose data is damaged or would decompress to more than limit bytes (the target is then
// removed).
bool gunzip_file(const char* target_name, const char* source_name, const FOLDER& folder,
                 int64_t limit = GUNZIP_DEFAULT_LIMIT);
