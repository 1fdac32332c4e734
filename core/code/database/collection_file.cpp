// The collection pattern: loading, saving, freeing, numbering and looking up the records of one collection
// file.
#include "database/collection_file.h"

#include <string>
#include <vector>

#include "database/data_file_header.h"
#include "database/database.h"
#include "model/world/stored_forms.h"
#include "model/world/world.h"
#include "mytools/log_file.h"
#include "zirk/data_device.h"
#include "zirk/data_file.h"
#include "zirk/folder.h"
#include "zirk/ptrarray.h"

// Moves one collection between its data file and a list of owned records. A load goes from
// read_collection_count, which settles the record count and the stored forms, through one DATA_IO
// for the records to the end-of-file and id checks. A save goes from write_collection_header
// through the records to finish_collection_file. Both stop at the first failure. The slot
// functions at the end take an id as list position plus one, so reordering a list would change
// which record an id finds.
STORED_FORMS league_file_forms(const DATABASE& db, int32_t kind, int32_t version) {
    STORED_FORMS forms = db.world != nullptr ? db.world->stored_forms : current_stored_forms();
    // The team records of a legacy world end after their histories.
    forms.flags = 0;
    // The flag follows the world record's version in the world's table, so it is worked out before
    // set_version, which could replace that entry when kind is the world's own.
    forms.set(STORED_LEGACY_TEAMS, forms.version(RECORD_KIND_WORLD) < FIRST_FULL_WORLD_VERSION);
    if (kind != 0) forms.set_version(kind, version);
    return forms;
}

bool file_version_fits_world(const DATABASE& db, int32_t kind, int32_t version, const char* file_name) {
    // Only a world of this program's format names the version of every file
    // its save wrote; an older world's files were written by older programs.
    if (kind == 0 || db.world == nullptr || db.format_version < WORLD_RECORD_VERSION) return true;
    // Only equality passes: a file of a higher version than the table names is refused like one of
    // a lower version.
    if (version == db.world->stored_forms.version(kind)) return true;
    add_to_log_file("load_database",
                    (std::string("The file's version does not fit the world: ") + (file_name ? file_name : "") +
                     " is of version " + std::to_string(version) + ", the world names version " +
                     std::to_string(db.world->stored_forms.version(kind)))
                        .c_str(),
                    true);
    return false;
}

bool read_collection_count(DATABASE& db, DATA_FILE& data, const COLLECTION_FILE& file, int32_t& count,
                           STORED_FORMS& forms) {
    count = 0;
    forms = league_file_forms(db, 0, 0);
    // A file of length 0 holds no count (the header reader would take it for
    // a sound file without records).
    if (data.get_length() == 0) return false;
    // The old layout names no version, so the forms stay as set above, with the world's table
    // unchanged.
    if (db.format_version < FIRST_FORMAT_WITH_HEADERS) return data.read_int(count) && count >= 0;
    int32_t version = -1;
    // The header's byte order goes straight into db.platform_code, which may already have changed
    // when the trailer or the content check then fails.
    if (!read_dat_file_header(&data, file.file_name, version, count, db.platform_code) || count < 0)
        return false;
    if (!file_version_fits_world(db, file.kind, version, file.file_name)) return false;
    forms = league_file_forms(db, file.kind, version);
    return true;
}

bool write_collection_header(DATABASE& db, DATA_FILE& data, const COLLECTION_FILE& file, int32_t count) {
    const CALENDAR_DATE* game_date = db.world != nullptr ? &db.world->current_date : nullptr;
    return write_dat_file_header(&data, file.file_name, file.version_written, count, game_date);
}

bool finish_collection_file(DATA_FILE*& data, bool sound) {
    if (data == nullptr) return false;
    // Write errors are asked for before the close gives up the handle. The close runs for an
    // unsound file too, so that it does not stay open.
    if (data->had_write_error()) sound = false;
    if (!close_data_file(&data)) sound = false;
    return sound;
}

bool load_collection_file(DATABASE& db, PTRARRAY& list, const COLLECTION_FILE& file,
                          COLLECTION_RECORD_FACTORY make, COLLECTION_PER_RECORD per_record) {
    FOLDER* folder = db.get_league_folder();
    if (folder == nullptr || file.file_name == nullptr || !make) return false;
    const char* log_name = file.function_name != nullptr ? file.function_name : file.file_name;

    // Only a missing file takes this way out: an optional file that exists but is empty or damaged
    // fails the load.
    if (file.optional && !folder->file_exists(file.file_name)) return file.result_when_missing;

    DATA_FILE* data = folder->open_data_file(file.file_name, DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    if (data == nullptr) return false;
    if (data->get_length() == 0) {
        add_to_log_file(log_name, EMPTY_DATA_FILE_TEXT, false);
        close_data_file(&data);
        return false;
    }

    int32_t count = 0;
    STORED_FORMS forms;
    bool sound = read_collection_count(db, *data, file, count, forms);
    DATA_IO io(*data, DATA_IO::READING, forms);
    for (int32_t i = 0; sound && i < count; ++i) {
        DATA_DEVICE_CLIENT* record = make();
        if (record == nullptr) {
            sound = false;
            break;
        }
        // A record that cannot be read ends the load: what follows it would
        // be read from the wrong place.
        if (!io(*record) || !list.add(record)) {
            // The add is tried only after a full read, so after either failure the list does not
            // hold the record and it must be deleted here.
            delete record;
            sound = false;
            break;
        }
        if (per_record) per_record(*record);
    }
    // The records announced end exactly at the file's end.
    if (sound) sound = dat_file_read_to_end(*data, file.file_name, log_name);
    // The whole list is checked against this file's count, so records left from an earlier load
    // could repeat an id or exceed the limit.
    if (sound && file.record_id != nullptr) sound = record_ids_sound(list, count, file.record_id, log_name);

    close_data_file(&data);
    return sound;
}

bool save_collection_file(DATABASE& db, const PTRARRAY& list, const COLLECTION_FILE& file) {
    FOLDER* folder = db.get_league_folder();
    if (folder == nullptr || file.file_name == nullptr) return false;

    DATA_FILE* data = folder->open_data_file(file.file_name, DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    if (data == nullptr) return false;

    bool sound = write_collection_header(db, *data, file, list.get_count());
    // Records are written in the current forms, whatever forms the world was loaded under;
    // version_written in the header has to name the same form, or a later load reads them wrongly.
    const STORED_FORMS forms = current_stored_forms();
    DATA_IO io(*data, DATA_IO::WRITING, forms);
    for (int32_t i = 0; sound && i < list.get_count(); ++i) {
        auto* record = list.get_as<DATA_DEVICE_CLIENT>(i);
        // A null entry ends the save, because the header has already counted it and the file would
        // hold fewer records than announced.
        sound = record != nullptr && io(*record);
    }
    return finish_collection_file(data, sound);
}

bool record_ids_sound(const PTRARRAY& list, int32_t limit,
                      bool (*record_id)(const DATA_DEVICE_CLIENT& record, int32_t& id), const char* log_name) {
    if (record_id == nullptr) return true;
    // One slot more than the limit lets an id be its own index: limit 3 gives slots 0 to 3, with
    // slot 0 unused. A limit of 0 or less refuses the first id found.
    std::vector<bool> taken(static_cast<size_t>(limit > 0 ? limit : 0) + 1, false);
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const auto* record = list.get_as<DATA_DEVICE_CLIENT>(i);
        int32_t id = 0;
        if (record == nullptr || !record_id(*record, id)) continue;
        const char* fault = nullptr;
        // Both range tests come before the look into taken, which an id outside 0 to limit would
        // index out of bounds.
        if (id < 1) {
            fault = "A record has an id below 1: ";
        } else if (id > limit) {
            fault = "A record has an id beyond the records of the file: ";
        } else if (taken[static_cast<size_t>(id)]) {
            fault = "Two records have the same id: ";
        }
        if (fault != nullptr) {
            add_to_log_file(log_name != nullptr ? log_name : "load", (fault + std::to_string(id)).c_str(), true);
            return false;
        }
        taken[static_cast<size_t>(id)] = true;
    }
    return true;
}

void free_collection(PTRARRAY& list) { ptrarray_delete_all<DATA_DEVICE_CLIENT>(list); }

int32_t add_with_slot_reuse(PTRARRAY& list, void* record, bool (*is_free)(const void*)) {
    if (record == nullptr) return 0;
    if (is_free != nullptr) {
        for (int32_t i = 0; i < list.get_count(); ++i) {
            void* old = list.get(i);
            if (old == nullptr || !is_free(old)) continue;
            // The slot gets the new record before the old one is deleted, so the list does not
            // keep a pointer to freed memory. The other records keep their places and ids.
            list.set_at(i, record);
            delete static_cast<DATA_DEVICE_CLIENT*>(old);
            return i + 1;
        }
    }
    if (!list.add(record)) return 0;
    // The count after the append is the new id: appending to 7 records gives 8.
    return list.get_count();
}

void* get_collection_record(const PTRARRAY& list, int32_t id) {
    if (id < 1 || id > list.get_count()) return nullptr;
    return list.get(id - 1);
}
