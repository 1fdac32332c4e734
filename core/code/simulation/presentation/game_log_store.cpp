// The kept game logs: the day's records in memory, the day's file, and the text files made from them.
#include "simulation/presentation/game_log_store.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "database/database.h"
#include "model/world/scheduled_game.h"
#include "mytools/file_utilities.h"
#include "mytools/log_file.h"
#include "simulation/game/game.h"
#include "simulation/presentation/game_log.h"
#include "zirk/calendar_date.h"
#include "zirk/data_file.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"

namespace {

// The day file: "FWGL", its version, then the day and its games' records.
constexpr char DAY_FILE_MAGIC[4] = {'F', 'W', 'G', 'L'};
// Readers accept versions 1 up to this number, and the version found in a file goes to the DATA_IO
// that reads its records.
constexpr int32_t DAY_FILE_VERSION = 1;
// The least a stored game takes: its id, four empty club names, no persons, an empty record.
constexpr int64_t STORED_LOG_MIN_SIZE = 4 + 4 * 4 + 4 + 4;
// The index and the two length counts of empty names, 12 bytes in all.
constexpr int64_t STORED_PERSON_MIN_SIZE = 4 + 4 + 4;

// Declared ahead because serialize_log ends by calling serialize_record, which is defined after
// it.
struct KEPT_LOG;
bool serialize_record(DATA_IO& io, KEPT_LOG& log);

struct KEPT_LOG {
    int32_t game_id = 0;
    KEPT_LOG_NAMES names;
    std::vector<uint8_t> record;
    uint8_t text_written = 0;  // not stored: a day file's record stands behind the text file that is there
};

// Stores the length and then the bare characters, with no closing 0: "abc" takes 4 + 3 = 7 bytes.
// When reading, the string must have its full size before io_bytes fills it.
bool io_text(DATA_IO& io, std::string& text) {
    int32_t length = static_cast<int32_t>(text.size());
    if (!io.count(length, 1)) return false;
    if (io.reading()) text.assign(static_cast<size_t>(length), '\0');
    return length == 0 || io.io_bytes(text.data(), length);
}

// One routine serves both directions, so the order of its calls is the file layout: game id, the
// four club names, the persons, the record. A change here changes what existing day files mean.
bool serialize_log(DATA_IO& io, KEPT_LOG& log) {
    io(log.game_id);
    for (auto& side : log.names.teams)
        for (std::string& name : side) io_text(io, name);
    KEPT_LOG_NAMES& names = log.names;
    int32_t persons = static_cast<int32_t>(names.persons.size());
    if (!io.count(persons, STORED_PERSON_MIN_SIZE)) return false;
    // Persons read from a file are gathered here and handed over after the loop; when writing it
    // stays empty.
    KEPT_LOG_NAMES read;
    for (int32_t i = 0; i < persons && io.ok(); ++i) {
        // Null when reading: the three fields below then start blank and are filled by the io
        // calls.
        const KEPT_LOG_NAMES::PERSON* kept = io.writing() ? &names.persons[static_cast<size_t>(i)] : nullptr;
        int32_t index = kept != nullptr ? kept->index : 0;
        std::string shown = kept != nullptr ? names.texts.c_str() + kept->shown : "";
        std::string page = kept != nullptr ? names.texts.c_str() + kept->page : "";
        io(index);
        io_text(io, shown);
        io_text(io, page);
        // What follows checks and collects what was read. Indices must rise strictly, so a
        // duplicate or a step back (3, 7, 7 or 3, 7, 5) fails the whole read.
        if (io.writing()) continue;
        // The names are looked up by index; a text holds no 0.
        if (!read.persons.empty() && index <= read.persons.back().index) io.fail();
        // add_person takes C strings, so a 0 inside a name would silently cut it short there.
        if (shown.find('\0') != std::string::npos || page.find('\0') != std::string::npos) io.fail();
        read.add_person(index, shown.c_str(), page.c_str());
    }
    // Both are swapped together, because each person's shown and page are offsets into exactly
    // this texts.
    if (io.reading()) {
        names.persons.swap(read.persons);
        names.texts.swap(read.texts);
    }
    return serialize_record(io, log);
}

bool serialize_record(DATA_IO& io, KEPT_LOG& log) {
    int32_t bytes = static_cast<int32_t>(log.record.size());
    if (!io.count(bytes, 1)) return false;
    if (io.reading()) log.record.assign(static_cast<size_t>(bytes), 0);
    if (bytes > 0) io.io_bytes(log.record.data(), bytes);
    return io.ok();
}

// A day's records as its file holds them.
struct DAY_LOGS {
    // Stands before the records in the file; write_kept_game_logs sets it anew before each write.
    int32_t day = 0;  // yyyymmdd
    std::vector<KEPT_LOG> logs;

    bool serialize(DATA_IO& io) {
        io(day);
        int32_t count = static_cast<int32_t>(logs.size());
        if (!io.count(count, STORED_LOG_MIN_SIZE)) return false;
        if (io.reading()) logs.assign(static_cast<size_t>(count), KEPT_LOG());
        for (KEPT_LOG& log : logs)
            if (!serialize_log(io, log)) return false;
        return io.ok();
    }
    // Null when the day has no such game. The pointer leads into logs and holds only until that
    // vector changes.
    KEPT_LOG* find(int32_t game_id) {
        for (KEPT_LOG& log : logs)
            if (log.game_id == game_id) return &log;
        return nullptr;
    }
};

// The digits side by side, so keys sort as dates do: 7 April 2031 gives 20310000 + 400 + 7 =
// 20310407.
int32_t day_key(const CALENDAR_DATE& date) { return date.year * 10000 + date.month * 100 + date.day; }

std::string day_file_name(int32_t day) {
    char name[40];
    std::snprintf(name, sizeof name, "game_logs_%08d.dat", static_cast<int>(day));
    return name;
}

// On false the day is left empty, never half filled. A file that could not be opened returns
// without a line in the log; one with bad contents adds one.
bool read_day_file(const FOLDER& folder, const std::string& name, DAY_LOGS& day) {
    day = DAY_LOGS();
    DATA_FILE* file = open_data_file_savely(folder, name.c_str(), SAVELY_READ, true);
    if (file == nullptr) return false;
    char magic[4] = {};
    int32_t version = 0;
    bool read = file->read(magic, 4) == 4 && std::memcmp(magic, DAY_FILE_MAGIC, 4) == 0;
    if (read) {
        // The version is not known yet, so it is read through a DATA_IO of its own; a second one,
        // made with that version, reads the rest.
        DATA_IO header(*file, DATA_IO::READING, 0);
        read = header(version) && version >= 1 && version <= DAY_FILE_VERSION;
    }
    if (read) {
        DATA_IO io(*file, DATA_IO::READING, version);
        // Bytes left over after the last record mean the contents do not match the layout, and the
        // file is refused.
        read = day.serialize(io) && file->bytes_remaining() == 0;
    }
    close_data_file(&file);
    if (!read) {
        add_to_log_file("game_logs", ("The kept game logs of " + name + " could not be read").c_str(), true);
        day = DAY_LOGS();
    }
    return read;
}

bool write_day_file(const FOLDER& folder, const std::string& name, DAY_LOGS& day) {
    DATA_FILE* file = open_data_file_savely(folder, name.c_str(), SAVELY_WRITE, true);
    if (file == nullptr) return false;
    int32_t version = DAY_FILE_VERSION;
    bool written = file->write(DAY_FILE_MAGIC, 4) == 4;
    if (written) {
        DATA_IO header(*file, DATA_IO::WRITING, version);
        written = header(version);
    }
    if (written) {
        DATA_IO io(*file, DATA_IO::WRITING, version);
        written = day.serialize(io);
    }
    // The close comes first in the condition so that it happens even after a failed write, and its
    // own failure counts as a failed write too.
    return close_data_file(&file) && written;
}

// The day's records not written yet, with the world and folder they belong to, and the day file read last.
struct STORE {
    // Only compared, to tell whether the pending records belong to the world now loaded.
    const DATABASE* database = nullptr;
    // A copy, so that pending records still go to their own folder when another world's has become
    // the current one.
    FOLDER folder;
    int32_t day = 0;
    // All of one world, one folder and one day; keep_game_log writes them out before it takes a
    // record of another.
    std::vector<KEPT_LOG> pending;
    // Must change together with pending: an id left behind makes the next record look like a
    // replay, and a missing one lets a game in twice.
    std::unordered_set<int32_t> pending_ids;  // the games of pending
    std::string read_path;  // the day file the read copy is of ("" none)
    DAY_LOGS read;
};

STORE& store() {
    static STORE kept;
    return kept;
}

const FOLDER* logs_folder() {
    const DATABASE* database = gs_game_database;
    return database != nullptr ? database->get_folder(LEAGUE_FOLDER_TXT_LEAGUES) : nullptr;
}

bool same_folder(const FOLDER& a, const FOLDER& b) { return std::strcmp(a.get_path(), b.get_path()) == 0; }

// The game id alone does not settle a match: world, folder and day must agree as well. The pointer
// holds until pending next changes.
KEPT_LOG* pending_log(const SCHEDULED_GAME& game) {
    STORE& kept = store();
    if (kept.pending.empty() || kept.database != gs_game_database) return nullptr;
    const FOLDER* folder = logs_folder();
    if (folder == nullptr || !same_folder(*folder, kept.folder) || kept.day != day_key(game.get_date())) return nullptr;
    for (KEPT_LOG& log : kept.pending)
        if (log.game_id == game.game_id) return &log;
    return nullptr;
}

// The record of the game in its day's file (read once and kept until another day's is asked for).
KEPT_LOG* filed_log(const FOLDER& folder, const SCHEDULED_GAME& game) {
    STORE& kept = store();
    const std::string name = day_file_name(day_key(game.get_date()));
    const std::string path = folder.get_os_path(name.c_str());
    if (path != kept.read_path) {
        // The path is remembered even if the file is missing or unreadable, so repeated questions
        // about that day do not go to the disk again. write_kept_game_logs clears it when it
        // writes that file.
        kept.read_path = path;
        kept.read = DAY_LOGS();
        std::error_code error;
        if (std::filesystem::exists(path, error)) read_day_file(folder, name, kept.read);
    }
    return kept.read.find(game.game_id);
}

bool text_file_there(const FOLDER& folder, int32_t game_id) {
    std::error_code error;
    return std::filesystem::exists(folder.get_os_path(game_log_file_name(game_id).c_str()), error);
}

}  // namespace

std::string game_log_day_file_name(const CALENDAR_DATE& date) { return day_file_name(day_key(date)); }

void keep_game_log(const GAME& game, const GAME_LOG& log, bool text_written) {
    const DATABASE* database = gs_game_database;
    const FOLDER* folder = logs_folder();
    if (folder == nullptr || game.scheduled_game == nullptr) return;
    STORE& kept = store();
    const int32_t day = day_key(game.scheduled_game->get_date());
    if (!kept.pending.empty() && (kept.database != database || kept.day != day || !same_folder(kept.folder, *folder)))
        write_kept_game_logs();
    // Also true after the write above, which leaves pending empty whether or not it succeeds, so a
    // batch takes its world, folder and day from its first game.
    if (kept.pending.empty()) {
        kept.database = database;
        kept.folder = *folder;
        kept.day = day;
    }
    const int32_t id = game.scheduled_game->game_id;
    // A game played again replaces its record; the day's other games are not walked for each new one.
    if (!kept.pending_ids.insert(id).second)
        kept.pending.erase(std::remove_if(kept.pending.begin(), kept.pending.end(),
                                          [id](const KEPT_LOG& other) { return other.game_id == id; }),
                           kept.pending.end());
    KEPT_LOG& entry = kept.pending.emplace_back();
    entry.game_id = id;
    entry.record = log.record;
    // The names are copied out now, since the lines may be made long after the game object is
    // gone.
    entry.names.take_from(game, log.named);
    entry.text_written = text_written ? 1 : 0;
}

// With a world given, only that world's records are written; null takes whatever is pending.
// Having nothing to write counts as success.
bool write_kept_game_logs(const DATABASE* of_world) {
    STORE& kept = store();
    if (kept.pending.empty() || (of_world != nullptr && of_world != kept.database)) return true;
    std::error_code error;
    if (!std::filesystem::is_directory(kept.folder.get_os_path(), error)) {
        add_to_log_file("game_logs", "The game logs' folder is gone: the day's logs are not kept", true);
        kept.pending.clear();
        kept.pending_ids.clear();
        return false;
    }
    const std::string name = day_file_name(kept.day);
    // The store's own files are found by the names it gives them (it writes them so): a name sought ignoring
    // case reads the whole folder, which gains a day file every day of play.
    const std::string path = kept.folder.get_os_path_as_spelt(name.c_str());
    DAY_LOGS day;
    if (std::filesystem::exists(path, error)) read_day_file(kept.folder, name, day);
    // Needed when there was no file to read: the fresh day holds 0.
    day.day = kept.day;
    for (KEPT_LOG& log : kept.pending) {
        // A text file of an earlier playing of the game is not this record's.
        if (log.text_written == 0)
            std::filesystem::remove(kept.folder.get_os_path_as_spelt(game_log_file_name(log.game_id).c_str()), error);
        // The new record takes the place of the filed one. With games 11, 12, 13 on file and 12,
        // 14 pending, the file ends up with 11, 13, 12, 14.
        const int32_t id = log.game_id;
        day.logs.erase(std::remove_if(day.logs.begin(), day.logs.end(),
                                      [id](const KEPT_LOG& other) { return other.game_id == id; }),
                       day.logs.end());
    }
    // Moving leaves hollow entries behind, so pending and its ids are cleared straight after.
    for (KEPT_LOG& log : kept.pending) day.logs.push_back(std::move(log));
    kept.pending.clear();
    kept.pending_ids.clear();
    // The copy in memory predates this write; without its path, filed_log reads the file again at
    // the next question.
    if (kept.read_path == path) kept.read_path.clear();
    const bool written = write_day_file(kept.folder, name, day);
    if (!written) add_to_log_file("game_logs", ("The game logs could not be written to " + name).c_str(), true);
    return written;
}

// Asks the cheapest source first: the records in memory, then the day file, and last a text file
// that has no record behind it.
bool game_log_exists(const SCHEDULED_GAME& game) {
    const FOLDER* folder = logs_folder();
    if (folder == nullptr) return false;
    if (pending_log(game) != nullptr || filed_log(*folder, game) != nullptr) return true;
    return folder->file_exists(game_log_file_name(game.game_id).c_str());
}

bool make_game_log_file(const SCHEDULED_GAME& game) {
    const FOLDER* folder = logs_folder();
    if (folder == nullptr) return false;
    if (KEPT_LOG* log = pending_log(game)) {
        if (log->text_written == 0) {
            if (!write_game_log_file(game_log_text(log->record, log->names), *folder, game.game_id)) return false;
            // Set only after a successful write, so a failed one is tried again at the next
            // request.
            log->text_written = 1;
        }
        return true;
    }
    if (const KEPT_LOG* log = filed_log(*folder, game)) {
        // A text file found here is taken as this record's, because write_kept_game_logs removes
        // any earlier one when it files a record without text.
        if (text_file_there(*folder, game.game_id)) return true;
        return write_game_log_file(game_log_text(log->record, log->names), *folder, game.game_id);
    }
    return folder->file_exists(game_log_file_name(game.game_id).c_str());
}

// Pending records are dropped unwritten; a caller that wants them kept must call
// write_kept_game_logs first. Folder and day may stay as they are, since the next kept game sets
// them.
void forget_kept_game_logs() {
    STORE& kept = store();
    kept.pending.clear();
    kept.pending_ids.clear();
    kept.database = nullptr;
    kept.read_path.clear();
    kept.read = DAY_LOGS();
}
