// A general manager's load of the online league: the commissioner's newest league archive is fetched (by
// FTP when it changed on the server since the last load, or by HTTP), read by its first bytes (gzip, LZMA or
// xz), checked member by member and unpacked into a staging folder under "temp"; only then is the league
// saved into "auto-save", the files moved in and the league loaded again. A refused archive leaves the
// league folder as it was; a failed load restores the auto-save copies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zirk/tar_file.h"

class DATABASE;
class FOLDER;

constexpr const char* LEAGUE_FILE_TIME_FILE = "online_league_file_time.cfg";

// The server time of the last league archive loaded by FTP (empty after HTTP or without a file).
std::string read_league_file_time(const FOLDER& settings);
bool write_league_file_time(const FOLDER& settings, const std::string& time);

// The most bytes the plain TAR of a downloaded league archive may hold, and one member of it (a league of
// many seasons holds a few hundred megabytes at most).
constexpr int64_t LEAGUE_ARCHIVE_LIMIT = int64_t{1} << 30;
constexpr int64_t LEAGUE_MEMBER_LIMIT = int64_t{256} << 20;
// The most files each folder of a league archive may hold, and the most members (files and folders) in
// all. A 30-club world with its farm leagues holds after ten seasons about 12,000 player logs, 2,000 league
// and 700 club logs, 2,900 messages and 1,300 pictures, and a season's box scores at most (the day's box
// score of a game id replaces last season's): each bound is a few times that, so a league of many seasons
// fits and an archive of a quarter of a million empty members in one folder is refused at once.
struct LEAGUE_FOLDER_BOUND {
    const char* folder;  // as the archive names it ("" for the league folder itself)
    int32_t files;
};
inline constexpr LEAGUE_FOLDER_BOUND LEAGUE_FOLDER_BOUNDS[] = {
    {"", 200},
    {"messages", 20000},
    {"replays", 10000},
    {"news/txt/players", 60000},
    {"news/txt/teams", 5000},
    {"news/txt/leagues", 10000},
    {"news/html/box_scores", 50000},
    {"news/html/images", 100000},
};
// The most files of a league archive in all its folders. The folders fill together (a season's games give
// the box scores, the players the logs): the largest world above holds some 31,000 files in all, and the
// bound is a few times that, so that an archive of every folder filled to its own bound (a quarter of a
// million empty members in a download of about a megabyte) is refused before anything is written.
constexpr int32_t LEAGUE_ARCHIVE_FILES = 100000;
// The members of a league archive: its files and its folders.
constexpr int64_t LEAGUE_MEMBER_COUNT_LIMIT = LEAGUE_ARCHIVE_FILES + 16;
// The limit of one download's plain TAR: 64 MB and 64 times the download's bytes (a league's files pack to
// about a fifth of their size), never more than LEAGUE_ARCHIVE_LIMIT.
int64_t league_archive_inflation_limit(int64_t download_bytes);

// Streams the plain TAR of the archive at source (gzip, LZMA or xz data, told by its first bytes; a plain
// TAR is copied) to target, never more than limit bytes. False, with nothing left at target and the reason
// in error, for damaged or cut data or more than limit bytes.
bool inflate_league_archive(const std::string& source, const std::string& target, std::string& error,
                            int64_t limit = LEAGUE_ARCHIVE_LIMIT);

// Whether a league archive may hold the member: a regular file whose path it may hold, or one of its
// folders (TAR_MEMBER_TAKE), else TAR_MEMBER_REFUSE with the reason.
int32_t league_archive_member_verdict(const TAR_MEMBER& member, std::string& why);
// Makes the reader of a league archive: the member rule above, the files of each folder counted against
// LEAGUE_FOLDER_BOUNDS and all its files against LEAGUE_ARCHIVE_FILES, and the limits.
void set_league_archive_rules(TAR_FILE& tar);

// Lists every member of the TAR as the unpacking reads it (set_league_archive_rules), before anything is
// written. The number of files, or -1 with the reason in error. Accepted, when given, receives the members.
int32_t check_league_archive(const std::string& tar_path, std::string& error,
                             std::vector<TAR_MEMBER>* accepted = nullptr);

// The progress of a league archive's download, told the percentage done: the dialog is moved on to it once it
// stands at least 4 above where the dialog was last moved. True when the user asked to cancel.
class LEAGUE_DOWNLOAD_PROGRESS {
public:
    bool operator()(int32_t percent);

private:
    int32_t last_seen_ = 0;
    int32_t last_shown_ = 0;
};

// The whole load, answering the text to show ("Success! ..." or the first error). "Success" is said only
// when the league's files loaded as they came: a download whose world does not load leaves the last good
// save restored and says so. The caller refreshes the screen areas when the league was reloaded.
std::string load_online_league_files(DATABASE& database);
