// The crash check: the marker of the last simulated day and the clean-up of the text logs after a crash.
#include "database/last_date_simulated.h"

#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "database/database.h"
#include "database/text_logs.h"
#include "database/txt_file_cache.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/file_utilities.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "zirk/data_file.h"
#include "zirk/folder.h"

namespace {

// Finds out after a load whether days beyond the loaded date were simulated, and cuts the text
// logs back if the user agrees. write_last_date_simulated stores the world's date in a marker
// file; check_date_simulated compares that with the game date and takes the leagues, teams and
// players through cut_logs_of to delete_inconsistent_data, which cuts one file. Cached log lines
// have to be flushed before the first cut, or they would be written after it.
constexpr int32_t DATE_STYLE_NUMBERED = 2;
// Day, month, two bytes of year, hour, minute and second: 1 + 1 + 2 + 1 + 1 + 1.
constexpr int32_t MARKER_SIZE = 7;

const TXT_FILE_TYPE LEAGUE_LOGS[] = {TXT_LEAGUE_TRANSACTIONS, TXT_LEAGUE_ALL_TRANSACTIONS, TXT_LEAGUE_NEWS,
                                     TXT_LEAGUE_INJURIES};
const TXT_FILE_TYPE TEAM_LOGS[] = {TXT_TEAM_TRANSACTIONS, TXT_TEAM_ALL_TRANSACTIONS, TXT_TEAM_NEWS,
                                   TXT_TEAM_INJURIES};

// The date of a log line: eight digits and a tab; day and month 0 when
// impossible. False for a line without a date.
bool line_date(const std::string& line, CALENDAR_DATE& date) {
    // Eight digits and the tab make nine characters, which is also the most
    // delete_inconsistent_data hands over.
    if (line.size() < 9 || line[8] != '\t') return false;
    for (int32_t i = 0; i < 8; ++i)
        if (line[i] < '0' || line[i] > '9') return false;
    const auto digits = [&line](int32_t from, int32_t count) {
        int32_t value = 0;
        for (int32_t i = from; i < from + count; ++i) value = value * 10 + (line[i] - '0');
        return value;
    };
    const int32_t year = digits(0, 4);
    int32_t month = digits(4, 2);
    int32_t day = digits(6, 2);
    // The month is settled first, since the day is checked against its length: 20240230 keeps
    // month 2 and gets day 0, 20241305 loses both. delete_inconsistent_data skips a date with a
    // zero part, so such a line does not start the cut.
    if (month < 1 || month > 12) month = 0;
    if (day < 1 || month == 0 || day > get_days_in_month(year, month)) day = 0;
    date = CALENDAR_DATE();
    date.day = static_cast<int8_t>(day);
    date.month = static_cast<int8_t>(month);
    date.year = static_cast<int16_t>(year);
    return true;
}

// Appends to bytes, so the caller hands in an empty string. After a read error the part read so
// far is still in it, and only the false result says that it is incomplete.
bool read_whole_file(const std::string& path, std::string& bytes) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    char buffer[8192];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

// Writes the bytes to the file, flushed to the disk; false on any failure.
bool write_durably(const std::string& path, const std::string& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The call stands before "&& ok" here and below, so that each step runs after an earlier
    // failure too and the file is closed in any case. fflush has to come before fsync, which
    // reaches only what has left the stdio buffer.
    ok = std::fflush(file) == 0 && ok;
    ok = fsync(fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    return ok;
}

// Cuts the logs of the given kinds for one league, team or player; a kind without a folder or a
// file name is passed over.
void cut_logs_of(int32_t id, const TXT_FILE_TYPE* kinds, int32_t count, const CALENDAR_DATE& date) {
    ZIRK_STRING name;
    for (int32_t k = 0; k < count; ++k) {
        const FOLDER* folder = get_txt_file_folder(kinds[k]);
        if (folder == nullptr || !make_txt_file_name(kinds[k], id, 0, name)) continue;
        delete_inconsistent_data(date, *folder, name.c_str());
    }
}

}  // namespace

void write_last_date_simulated(DATABASE& database) {
    FOLDER* folder = database.get_league_folder();
    if (database.world == nullptr || folder == nullptr) return;
    DATA_FILE* file = open_data_file_savely(*folder, LAST_DATE_SIMULATED_FILE, SAVELY_WRITE, true);
    if (file == nullptr) return;
    // read_last_date_simulated takes these bytes apart by hand, so a change to how a date is
    // stored has to be made there as well.
    database.world->current_date.put_to_data_device(*file);
    close_data_file(&file);
}

bool read_last_date_simulated(const FOLDER& folder, CALENDAR_DATE& date) {
    // gzread passes a file that is not compressed through as it is.
    gzFile file = gzopen(folder.get_file_path(LAST_DATE_SIMULATED_FILE), "rb");
    if (file == nullptr) return false;
    unsigned char bytes[MARKER_SIZE] = {};
    const int read = gzread(file, bytes, MARKER_SIZE);
    gzclose(file);
    // A marker cut short gives fewer bytes and is refused before the caller's date is touched.
    if (read != MARKER_SIZE) return false;
    date = CALENDAR_DATE();
    date.day = static_cast<int8_t>(bytes[0]);
    date.month = static_cast<int8_t>(bytes[1]);
    // The low byte comes first: E8 07 gives 0x07E8, the year 2024.
    date.year = static_cast<int16_t>(bytes[2] | (bytes[3] << 8));
    date.hour = static_cast<int8_t>(bytes[4]);
    date.minute = static_cast<int8_t>(bytes[5]);
    date.second = static_cast<int8_t>(bytes[6]);
    return true;
}

void check_date_simulated(DATABASE& database, const CALENDAR_DATE& game_date) {
    FOLDER* folder = database.get_league_folder();
    if (database.world == nullptr || folder == nullptr || !folder->file_exists(LAST_DATE_SIMULATED_FILE))
        return;
    // Opened with its retries (window messages dispatched while waiting) and
    // the error box after the last failure.
    DATA_FILE* probe = open_data_file_savely(*folder, LAST_DATE_SIMULATED_FILE, SAVELY_READ, false);
    if (probe == nullptr) return;
    // The probe only shows that the file can be opened; read_last_date_simulated opens it again by
    // itself.
    close_data_file(&probe);
    CALENDAR_DATE marker;
    if (!read_last_date_simulated(*folder, marker)) return;
    if (marker.day == 0 || marker.month == 0 || marker.year == 0) return;
    if (!marker.is_later_than(game_date)) return;
    if (!ui_services().ask_question(
            "Question",
            "The game has found entries in text files which are newer than the current "
            "game date. Do you want to reset the text files to the current date and "
            "delete future entries?",
            false)) {
        return;
    }
    ui_services().set_progress_message("Cleaning up text files...");
    const std::string text =
        std::string(
            "Looks like the game or the OS crashed w/o saving the database! Last "
            "simulated date = ") +
        date_to_string(marker, DATE_STYLE_NUMBERED).c_str() +
        ", last game date in database = " + date_to_string(game_date, DATE_STYLE_NUMBERED).c_str();
    add_to_log_file("WORLD::check_date_simulated", text.c_str(), true);
    // Queued lines belong to the logs being cut.
    if (gs_txt_file_cache != nullptr) gs_txt_file_cache->flush_txt_file_cache();
    const PTRARRAY& leagues = database.world->leagues;
    for (int32_t i = 0; i < leagues.get_count(); ++i) {
        const LEAGUE* league = leagues.get_as<LEAGUE>(i);
        if (league != nullptr && league->deleted == 0)
            cut_logs_of(league->league_id, LEAGUE_LOGS, 4, game_date);
    }
    for (int32_t i = 0; i < database.teams.get_count(); ++i) {
        const TEAM* team = database.teams.get_as<TEAM>(i);
        if (team != nullptr) cut_logs_of(team->team_id, TEAM_LOGS, 4, game_date);
    }
    const TXT_FILE_TYPE history[] = {TXT_PLAYER_HISTORY};
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        const PLAYER* player = database.players.get_as<PLAYER>(i);
        if (player != nullptr) cut_logs_of(player->id, history, 1, game_date);
    }
}

int32_t delete_inconsistent_data(const CALENDAR_DATE& date, const FOLDER& folder, const char* file_name) {
    if (file_name == nullptr || !folder.file_exists(file_name)) return 0;
    const std::string path = folder.get_file_path(file_name);
    std::string bytes;
    if (!read_whole_file(path, bytes)) return 0;
    size_t cut = std::string::npos;
    for (size_t start = 0; start < bytes.size();) {
        size_t end = bytes.find('\n', start);
        // The last line may lack its line feed; next is then the size, which ends the loop.
        const size_t next = end == std::string::npos ? bytes.size() : end + 1;
        CALENDAR_DATE line;
        // line_date needs no more than nine characters, so a long line is not copied whole, and
        // next - start keeps a short line from running into the following one.
        if (line_date(bytes.substr(start, std::min<size_t>(9, next - start)), line) && line.day > 0 &&
            line.month > 0 && line.year > 0 && line.is_later_than(date)) {
            // All that follows goes too, whatever its date: with a game date of 10 April, lines
            // dated 9, 11 and 10 April leave only the first.
            cut = start;
            break;
        }
        start = next;
    }
    if (cut == std::string::npos) return 0;
    int32_t dropped = 0;
    for (size_t at = cut; at < bytes.size();) {
        // Counted before the search for the line feed, so that an unterminated last line counts as
        // well: "x\ny" gives 2.
        ++dropped;
        const size_t end = bytes.find('\n', at);
        if (end == std::string::npos) break;
        at = end + 1;
    }
    // Kept beside the log because rename replaces a file in one step only within one file system.
    // The log itself is not opened for writing, so a failure up to here costs only the temporary
    // file.
    const std::string temporary = path + ".tmp";
    if (!write_durably(temporary, bytes.substr(0, cut)) ||
        std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return 0;
    }
    const std::string text =
        "Deleted " + std::to_string(dropped) + " lines from " + file_name +
        " because the game date of that line has been greater than the database game date.";
    add_to_log_file("WORLD::delete_inconsistent_data", text.c_str(), false);
    return dropped;
}
