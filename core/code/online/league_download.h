// A general manager's load of the online league: the commissioner's newest league archive is fetched (by
// FTP when it changed on the server since the last load, or by HTTP), read by its first bytes (gzip, LZMA or
// xz), checked member by member and unpacked into a staging folder under "temp"; only then is the league
// saved into "auto-save", the files moved in and the league loaded again. A refused archive leaves the
// league folder as it was; a failed load restores the auto-save copies.
#pragma once

#include <cstdint>
#include <string>

class DATABASE;
class FOLDER;

constexpr const char* LEAGUE_FILE_TIME_FILE = "online_league_file_time.cfg";

// The server time of the last league archive loaded by FTP (empty after HTTP or without a file).
std::string read_league_file_time(const FOLDER& settings);
bool write_league_file_time(const FOLDER& settings, const std::string& time);

// Writes the plain TAR of the archive at source (gzip, LZMA or xz data, told by its first bytes; a plain
// TAR is copied) to target. False, with nothing left at target, for damaged or cut data.
bool inflate_league_archive(const std::string& source, const std::string& target);

// Checks every member of the TAR before anything is written: a sound header, a regular file (or a folder)
// whose path the league archive may hold, data that is all there. The number of files, or -1 with the
// reason in error.
int32_t check_league_archive(const std::string& tar_path, std::string& error);

// The whole load, answering the text to show ("Success! ..." or the first error). The caller refreshes the
// screen areas when the league was reloaded.
std::string load_online_league_files(DATABASE& database);
