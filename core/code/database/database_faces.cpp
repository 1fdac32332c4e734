// The faces collection (faces.dat, attached to players, coaches and human managers) and the freeing of a
// whole database.
#include <algorithm>
#include <cctype>
#include <functional>
#include <new>
#include <string>

#include "database/collection_file.h"
#include "database/data_file_header.h"
#include "database/database.h"
#include "database/names_database.h"
#include "database/txt_file_cache.h"
#include "model/person/face_parameters.h"
#include "model/person/person.h"
#include "model/player/person_picture_files.h"
#include "model/player/player.h"
#include "model/world/stored_forms.h"
#include "model/world/world.h"
#include "mytools/log_file.h"
#include "mytools/pending_notice.h"
#include "zirk/data_file.h"
#include "zirk/folder.h"
#include "zirk/image.h"

namespace {

constexpr const char* FACES_FILE = "faces.dat";

COLLECTION_FILE faces_file_row(const char* function_name) {
    COLLECTION_FILE row;
    row.file_name = FACES_FILE;
    row.function_name = function_name;
    row.kind = RECORD_KIND_FACE;
    row.version_written = FACE_RECORD_VERSION;
    row.optional = true;
    row.result_when_missing = true;
    return row;
}

// The person of that kind and id who may take a face: present, of that id
// and not deleted. Kind 2 falls back to the coaches.
PERSON* find_face_owner(const DATABASE& db, int32_t kind, int32_t person_id) {
    auto find_in = [&](int32_t list_kind) -> PERSON* {
        PERSON* person = db.find_person(person_id, list_kind);
        return person != nullptr && person->id == person_id && person->deleted == 0 ? person : nullptr;
    };
    if (kind == PERSON_TYPE_PLAYER || kind == PERSON_TYPE_COACH) return find_in(kind);
    if (kind == PERSON_TYPE_MANAGER) {
        PERSON* manager = find_in(PERSON_TYPE_MANAGER);
        return manager != nullptr ? manager : find_in(PERSON_TYPE_COACH);
    }
    return nullptr;
}

// Visits every person of the three face-holding collections in stored order:
// players, coaches, human managers, with the kind of each list.
void for_each_person(const DATABASE& db, const std::function<bool(PERSON&, int32_t kind)>& visit) {
    const PTRARRAY* lists[3] = {&db.players, &db.coaches, &db.human_managers};
    for (int32_t kind = 0; kind < 3; ++kind) {
        for (int32_t i = 0; i < lists[kind]->get_count(); ++i) {
            PERSON* person = lists[kind]->get_as<PERSON>(i);
            if (person != nullptr && !visit(*person, kind)) return;
        }
    }
}

// A world whose faces register is below 5 kept its persons' pictures under their own keys: each picture
// found in the report image folder is saved again as the person's picture file ("player_12.png" and its
// kin), the old file deleted. One named with the person's prefix was a drawn face (source 1); any other
// is a real photo (source 2 with a face record, 3 without).
void convert_old_picture_files(const DATABASE& db) {
    FOLDER* images = db.get_images_folder();
    if (images == nullptr) return;
    static const char* const prefixes[] = {"player_", "coach_", "manager_"};
    for_each_person(db, [images](PERSON& person, int32_t kind) {
        if (kind == PERSON_TYPE_PLAYER && person.deleted != 0) return true;
        const PLAYER* player = kind == PERSON_TYPE_PLAYER ? static_cast<const PLAYER*>(&person) : nullptr;
        std::string found;
        IMAGE picture;
        if (!find_person_picture_file(*images, player, person, found, nullptr) ||
            !picture.load_image_file(*images, found.c_str()))
            return true;
        const std::string prefix = prefixes[kind];
        const bool drawn = found.size() >= prefix.size() &&
                           std::equal(prefix.begin(), prefix.end(), found.begin(), [](char a, char b) {
                               return std::tolower(static_cast<unsigned char>(a)) ==
                                      std::tolower(static_cast<unsigned char>(b));
                           });
        if (drawn) {
            person.stat_flags = 1;
        } else if (person.face != nullptr) {
            person.face->from_photofit_file = 1;
            person.stat_flags = 2;
        } else {
            person.stat_flags = 3;
        }
        const std::string name = person.get_picture_file_name(true).c_str();
        if (images->file_exists(name.c_str())) images->delete_file(name.c_str());
        if (!picture.save_png(*images, name.c_str())) {
            person.stat_flags = 0;
            return true;
        }
        if (found != name) images->delete_file(found.c_str());
        person.picture_state_known = 2;
        return true;
    });
}

}  // namespace

void DATABASE::free_faces() {
    for_each_person(*this, [](PERSON& person, int32_t) {
        person.delete_face();
        return true;
    });
}

bool DATABASE::load_faces() {
    free_faces();
    const COLLECTION_FILE row = faces_file_row("load_faces");
    FOLDER* folder = get_league_folder();
    // A world may lack the file; one that is there is read whole: an empty
    // or cut file is damage, not a world without faces.
    if (folder == nullptr || !folder->file_exists(FACES_FILE)) return true;
    DATA_FILE* data = folder->open_data_file(FACES_FILE, DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    if (data == nullptr) return false;
    if (data->get_length() == 0) {
        add_to_log_file("load_faces", EMPTY_DATA_FILE_TEXT, true);
        close_data_file(&data);
        return false;
    }

    int32_t count = 0;
    STORED_FORMS forms;
    if (!read_collection_count(*this, *data, row, count, forms)) {
        close_data_file(&data);
        add_to_log_file("load_faces",
                        format_version < FIRST_FORMAT_WITH_HEADERS ? "Could not read file size!"
                                                                   : "Could not read file header!",
                        false);
        return false;
    }
    if (forms.version(RECORD_KIND_FACE) < FACE_RECORD_VERSION) convert_old_picture_files(*this);

    bool sound = true;
    DATA_IO io(*data, DATA_IO::READING, forms);
    for (int32_t i = 0; i < count; ++i) {
        auto* face = new (std::nothrow) PERSON_FACE(-1, PERSON_TYPE_PLAYER);
        if (face == nullptr) {
            sound = false;
            break;
        }
        if (!io(*face)) {
            add_to_log_file("load_faces", "Could not load faces record!", false);
            delete face;
            sound = false;
            break;
        }
        PERSON* owner =
            face->person_id >= 0 ? find_face_owner(*this, face->person_type, face->person_id) : nullptr;
        if (owner == nullptr) {
            delete face;
            continue;
        }
        owner->delete_face();
        owner->face = face;
        if (owner->stat_flags == 0) owner->stat_flags = face->from_photofit_file != 0 ? 2 : 1;
    }
    sound = sound && dat_file_read_to_end(*data, FACES_FILE, "load_faces");
    close_data_file(&data);
    return sound;
}

bool DATABASE::save_face_record(PERSON_FACE* face, int32_t pass, DATA_DEVICE& device, int32_t& counter) {
    if (face == nullptr || face->person_id < 0) return true;
    if (pass == 2 && !device.write_object(*face)) return false;
    ++counter;
    return true;
}

bool DATABASE::save_faces() {
    FOLDER* folder = get_league_folder();
    if (folder == nullptr) return false;
    DATA_FILE* data = folder->open_data_file(FACES_FILE, DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    if (data == nullptr) return false;

    bool sound = true;
    auto run_pass = [&](int32_t pass, int32_t& counter) {
        for_each_person(*this, [&](PERSON& person, int32_t kind) {
            if (person.face == nullptr) return true;
            person.face->person_type = static_cast<uint8_t>(kind);
            sound = save_face_record(person.face, pass, *data, counter);
            return sound;
        });
    };

    int32_t count = 0;
    run_pass(1, count);
    if (!write_collection_header(*this, *data, faces_file_row("save_faces"), count)) {
        close_data_file(&data);
        add_to_log_file("save_faces", "Could not write file header!", false);
        return false;
    }
    int32_t written = 0;
    run_pass(2, written);
    if (!sound) {
        add_to_log_file("save_faces", "Could not write record!", false);
        close_data_file(&data);
        return false;
    }
    return finish_collection_file(data, true);
}

void DATABASE::free_database() {
    // The lines still queued for the logs of the world in use are written before it goes; else the
    // next world in this program would receive them in its own logs.
    if (gs_txt_file_cache != nullptr && gs_game_database == this) gs_txt_file_cache->flush_txt_file_cache();
    if (write_kept_files != nullptr) write_kept_files(*this);
    free_faces();
    free_players();
    free_teams();
    free_coaches();
    free_human_managers();
    free_contract_offers();
    free_trades();
    free_names(*this);
    free_ethnicities(*this);
    free_parks();
    free_weather();
    free_injuries();
    free_scouting_sets();
    free_messages();
    if (storyline_engine != nullptr) {
        news_services.free_storylines(*storyline_engine);
        news_services.free_ongoing_stories(*storyline_engine);
    }
    // The user's recent pages and bookmarks were this world's: the next world brings its own. A world
    // freed while another one is current (one read beside it) leaves that one's.
    const bool current = gs_game_database == nullptr || gs_game_database == this;
    if (current && world_page_services.clear_page_links != nullptr) world_page_services.clear_page_links();
    delete world;
    world = nullptr;
    close_data_file(&retired_players_file);
    loaded = 0;
    clear_league_cache();
    free_off_field_injuries();
    // The notice the user has not read yet names this world's clubs and messages: it goes with the world,
    // or the next world of this run would stop its first day for it and open its page on another club.
    if (current) discard_pending_notices();
}
