// The names database: the add operations, names.dat and ethnicities.dat, the ethnicity table import and the
// person name resolution.
#include "database/names_database.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>

#include "database/collection_file.h"
#include "database/data_file_header.h"
#include "model/person/person.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/world/stored_forms.h"
#include "model/world/world.h"
#include "mytools/log_file.h"
#include "zirk/data_file.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"
#include "zirk/text_file.h"

// The world's table of record versions names the one written here.
static_assert(current_version(RECORD_KIND_NAME) == NAMES_FILE_VERSION);

namespace {

// Loads, saves and clears the lists of person names and ethnicity shares, and ties persons to
// their names. Both lists go through open_records and write_records, which deal with header and
// count, so the callers handle only their records. A load empties its list before it opens the
// file, so a failed one leaves the list empty or partly filled. Names have to be loaded before
// resolve_person_names, which turns stored ids into pointers to the entries; free_names deletes
// these entries, so persons must be resolved again after a reload.
const char* const NAMES_FILE = "names.dat";
const char* const ETHNICITIES_FILE = "ethnicities.dat";

// The file's records follow either the common header or, for leagues of an
// older world format, a bare record count. The count is checked against what
// remains of the file. Null (with the file closed) on failure.
DATA_FILE* open_records(const FOLDER& folder, const char* file_name, const char* stored_name,
                        const char* log_name, int32_t world_format_version, int64_t min_size, int32_t& count,
                        bool& opened) {
    // A version of 0 or less is not taken for an old world, so the common header is expected then.
    const bool bare_count = world_format_version > 0 && world_format_version < NAMES_HEADER_WORLD_VERSION;
    DATA_FILE* file = folder.open_data_file(file_name, DATA_FILE_READ, bare_count ? 0 : DATA_FILE_ORDER_BYTE);
    // Tells a file that cannot be opened from one that is refused later: load_ethnicities_from
    // falls back on the text table only for the first. An empty file counts as opened and so fails
    // the load.
    opened = file != nullptr;
    if (file == nullptr) return nullptr;
    if (file->get_length() <= 0) {
        add_to_log_file(log_name, EMPTY_DATA_FILE_TEXT, false);
        close_data_file(&file);
        return nullptr;
    }
    bool sound = false;
    count = 0;
    if (bare_count) {
        DATA_IO io(*file, DATA_IO::READING, 1);
        sound = io.count(count, min_size);
    } else {
        int32_t version = -1;
        int16_t byte_order = 0;
        sound = read_dat_file_header(file, stored_name, version, count, byte_order);
        // The count is checked only once the header is good, and before a caller loops over it, so
        // that a damaged count cannot ask for more records than the file has room for.
        sound = sound && count_fits(*file, count, min_size);
    }
    if (!sound) {
        close_data_file(&file);
        return nullptr;
    }
    return file;
}

// Writes the header and every record; false at the first failure, including
// a failure to flush and close the file.
bool write_records(DATABASE& database, const FOLDER& folder, const char* file_name, const char* stored_name,
                   PTRARRAY& list) {
    DATA_FILE* file = folder.open_data_file(file_name, DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return false;
    const CALENDAR_DATE* date = database.world != nullptr ? &database.world->current_date : nullptr;
    // The same version number goes into the headers of both files, so raising it for names changes
    // the ethnicities file too. Without a world the date is null.
    bool ok = write_dat_file_header(file, stored_name, NAMES_FILE_VERSION, list.get_count(), date);
    for (int32_t i = 0; ok && i < list.get_count(); ++i) {
        auto* record = list.get_as<DATA_DEVICE_CLIENT>(i);
        // A null entry ends the writing instead of being skipped, because the header already
        // promises get_count() records.
        ok = record != nullptr && record->put_to_data_device(*file);
    }
    ok = ok && !file->failed() && !file->had_write_error();
    // Closed in a statement of its own, since behind "ok &&" it would not run after a failure.
    const bool closed = close_data_file(&file);
    return ok && closed;
}

// A whole number at the start of the text, as atoi reads it (0 when none).
int32_t leading_number(const char* text) {
    // strtol reports an overflow through errno but does not clear it on success, so an old error
    // would otherwise turn a good number into 0. "12abc" gives 12, and 4000000000 gives 0.
    errno = 0;
    const long value = std::strtol(text, nullptr, 10);
    if (errno != 0 || value > INT32_MAX || value < INT32_MIN) return 0;
    return static_cast<int32_t>(value);
}

void resolve_names_of(DATABASE& database, PERSON& person) {
    person.first_name = database.get_name(person.first_name_id);
    person.last_name = database.get_name(person.last_name_id);
    person.nick_name = database.get_name(person.nick_name_id);
    // An entry with the text "NULL" means no nickname. The id is cleared along with the pointer,
    // or the next resolving would find the same entry again.
    if (person.nick_name != nullptr && person.nick_name->name.equals_text("NULL")) {
        person.nick_name = nullptr;
        person.nick_name_id = 0;
    }
    // A missing first or last name gets the default entry while the person's id stays as it was; a
    // missing nickname simply stays null.
    if (person.first_name == nullptr) person.first_name = database.find_or_add_default_name(true);
    if (person.last_name == nullptr) person.last_name = database.find_or_add_default_name(false);
}

}  // namespace

PERSON_NAME* add_last_name(DATABASE& database, const char* text) { return database.add_last_name(text); }

PERSON_NAME* add_first_name(DATABASE& database, const char* text) { return database.add_first_name(text); }

PERSON_NAME* add_nick_name(DATABASE& database, const char* text) { return database.add_nick_name(text); }

// The lists and totals of the sets are built from the entries by join_name_set, so they have to be
// emptied together with them; names_changed is called once the list is empty.
void free_names(DATABASE& database) {
    for (int32_t set = 0; set < DATABASE_NAME_SETS; ++set) {
        database.first_name_lists[set].clear();
        database.last_name_lists[set].clear();
        database.first_name_totals[set] = 0;
        database.last_name_totals[set] = 0;
    }
    ptrarray_delete_all<PERSON_NAME>(database.names);
    database.names_changed();
}

void free_ethnicities(DATABASE& database) { ptrarray_delete_all<PERSON_ETHNICITY>(database.ethnicities); }

bool load_names(DATABASE& database, int32_t world_format_version) {
    const FOLDER* folder = database.get_league_folder();
    if (folder == nullptr) {
        // The names of an earlier league are dropped here as well, so that a failure for want of a
        // folder does not leave them in place.
        free_names(database);
        return false;
    }
    return load_names_from(database, *folder, NAMES_FILE, world_format_version);
}

bool load_names_from(DATABASE& database, const FOLDER& folder, const char* file_name,
                     int32_t world_format_version) {
    free_names(database);
    int32_t count = 0;
    bool opened = false;
    DATA_FILE* file = open_records(folder, file_name, NAMES_FILE, "load_names", world_format_version,
                                   PERSON_NAME_MIN_STORED_SIZE, count, opened);
    if (file == nullptr) return false;
    bool ok = true;
    for (int32_t i = 0; ok && i < count; ++i) {
        PERSON_NAME* entry = new (std::nothrow) PERSON_NAME;
        // Adding comes last in the chain, so an entry that fails at any step is not yet owned by
        // the list and is deleted here.
        ok = entry != nullptr && entry->get_from_data_device(*file) && database.names.add(entry);
        if (!ok) {
            delete entry;
            break;
        }
        // The id is the entry's place in the list, counted from 1: the third record gets 3.
        // Persons refer to names by id, so the order of the records has to survive a save and a
        // load.
        entry->id = database.names.get_count();
        database.join_name_set(*entry);
    }
    ok = ok && dat_file_read_to_end(*file, file_name, "load_names");
    close_data_file(&file);
    return ok;
}

bool save_names(DATABASE& database) {
    const FOLDER* folder = database.get_league_folder();
    return folder != nullptr && save_names_to(database, *folder, NAMES_FILE);
}

bool save_names_to(DATABASE& database, const FOLDER& folder, const char* file_name) {
    // file_name is the name on disk, while the header keeps NAMES_FILE. load_names_from expects
    // the same stored name, so a copy under another file name can be read back.
    return write_records(database, folder, file_name, NAMES_FILE, database.names);
}

bool load_ethnicities(DATABASE& database, int32_t world_format_version) {
    const FOLDER* folder = database.get_league_folder();
    // Unlike load_names, this does not count a missing folder as a failure: the table then comes
    // from the text file, and the result is true whatever the import returns.
    if (folder == nullptr) {
        import_ethnicities_text_file(database);
        return true;
    }
    return load_ethnicities_from(database, *folder, ETHNICITIES_FILE, world_format_version);
}

bool load_ethnicities_from(DATABASE& database, const FOLDER& folder, const char* file_name,
                           int32_t world_format_version) {
    free_ethnicities(database);
    int32_t count = 0;
    bool opened = false;
    DATA_FILE* file = open_records(folder, file_name, ETHNICITIES_FILE, "load_ethnicities",
                                   world_format_version, PERSON_ETHNICITY_STORED_SIZE, count, opened);
    if (!opened) {
        import_ethnicities_text_file(database);
        return true;
    }
    // The file was opened but refused, so the load fails and the text table does not take its
    // place.
    if (file == nullptr) return false;
    bool ok = true;
    for (int32_t i = 0; ok && i < count; ++i) {
        PERSON_ETHNICITY* row = new (std::nothrow) PERSON_ETHNICITY;
        ok = row != nullptr && row->get_from_data_device(*file) && database.ethnicities.add(row);
        if (!ok) delete row;
    }
    ok = ok && dat_file_read_to_end(*file, file_name, "load_ethnicities");
    close_data_file(&file);
    return ok;
}

bool save_ethnicities(DATABASE& database) {
    const FOLDER* folder = database.get_league_folder();
    return folder != nullptr && save_ethnicities_to(database, *folder, ETHNICITIES_FILE);
}

bool save_ethnicities_to(DATABASE& database, const FOLDER& folder, const char* file_name) {
    return write_records(database, folder, file_name, ETHNICITIES_FILE, database.ethnicities);
}

bool import_ethnicities_text_file(DATABASE& database) {
    // Cleared before the folder is looked up, so a missing folder or file leaves the table empty.
    free_ethnicities(database);
    FOLDER folder;
    if (!folder.set_path("$MYCUSTDATA") || !folder.enter_folder("database")) return false;
    TEXT_FILE* file = folder.open_text_file("ethnicities.txt", TEXT_FILE::MODE_READ);
    if (file == nullptr) return false;
    char line[TEXT_FILE::LINE_BUFFER_SIZE];
    while (file->read_line(line, sizeof line)) {
        if (line[0] == '/') continue;
        PERSON_ETHNICITY* row = new (std::nothrow) PERSON_ETHNICITY;
        if (row == nullptr) break;
        // Field 0 the set, field 1 free text, fields 2-6 the shares.
        const char* field = line;
        // Goes from comma to comma: "3,abc,60,20,10,5,5" sets id 3 and the weights 60, 20, 10, 5
        // and 5. A shorter line leaves the remaining weights as the new row had them, an empty
        // field gives 0, and whatever follows field 6 is ignored.
        for (int32_t index = 0; index <= 6 && field != nullptr; ++index) {
            if (index == 0) row->id = leading_number(field);
            if (index >= 2) row->weights[index - 2] = static_cast<int16_t>(leading_number(field));
            field = std::strchr(field, ',');
            if (field != nullptr) ++field;
        }
        if (!database.ethnicities.add(row)) {
            delete row;
            break;
        }
    }
    close_text_file(&file);
    return true;
}

void resolve_person_names(DATABASE& database) {
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        if (PLAYER* player = database.players.get_as<PLAYER>(i)) resolve_names_of(database, *player);
    }
    for (int32_t i = 0; i < database.coaches.get_count(); ++i) {
        if (COACH* coach = database.coaches.get_as<COACH>(i)) resolve_names_of(database, *coach);
    }
    for (int32_t i = 0; i < database.human_managers.get_count(); ++i) {
        HUMAN_MANAGER* manager = database.human_managers.get_as<HUMAN_MANAGER>(i);
        if (manager == nullptr) continue;
        // Managers are looked up without the fallback of resolve_names_of, so either pointer may
        // stay null.
        manager->first_name = database.get_name(manager->first_name_id);
        manager->last_name = database.get_name(manager->last_name_id);
    }
    // Called for their effect alone: both default entries are asked for even when no person needed
    // one.
    database.find_or_add_default_name(false);
    database.find_or_add_default_name(true);
}

void assign_default_person_names(DATABASE& database, PERSON& person) {
    database.assign_default_person_names(person);
}

// format_version has to be that of the world being loaded before this call, as it decides whether
// open_records expects a header or a bare count.
bool load_names(DATABASE& database) { return load_names(database, database.format_version); }

bool load_ethnicities(DATABASE& database) { return load_ethnicities(database, database.format_version); }
