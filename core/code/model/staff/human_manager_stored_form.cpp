// HUMAN_MANAGER's stored forms: human_managers.dat record (1-10 read, 10 written), notes, team-file block.
//
// Each form is declared once (serialize) for both directions. Lists are
// stored as an i32 count followed by the elements; a count read from the
// device is checked against what remains of it before anything is created.
//
// Version 10 keeps the password only as a salted hash (53 bytes, see
// password_hash.h) where older versions stored the enciphered text, and no
// longer stores the key. A record of an older version is upgraded as it is
// read: its key is recovered, the password deciphered and hashed, and the
// clear text wiped.
#include <openssl/crypto.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "model/news/message_recipient.h"
#include "model/staff/human_manager.h"
#include "model/team/team_history.h"
#include "model/world/record_lookups.h"
#include "model/world/stored_forms.h"
#include "mytools/utility_functions.h"
#include "zirk/data_file.h"
#include "zirk/data_io.h"

namespace {

// The human_managers.dat versions, by what each added (the hashed password
// is HUMAN_MANAGERS_HASHED_PASSWORD_VERSION).
constexpr int32_t MANAGER_PROMOTIONS_CONTROL_VERSION = 3;
constexpr int32_t MANAGER_VALUE_B_VERSION = 5;
constexpr int32_t MANAGER_EMAIL_VERSION = 6;
constexpr int32_t MANAGER_NEWS_CATEGORIES_VERSION = 7;
constexpr int32_t MANAGER_NOTES_VERSION = 8;
constexpr int32_t MANAGER_RECENT_PLAYERS_VERSION = 9;

// Before version 10 the key was stored scrambled (from version 4 on) under
// this fixed key.
constexpr const char* STORED_KEY_SCRAMBLE_KEY = "FENWOLDKEY";
constexpr int32_t STORED_KEY_SCRAMBLED_VERSION = 4;
// Reserved bytes of the record and of the team-file block.
constexpr int32_t RECORD_RESERVED_BYTES = 10;
constexpr int32_t TEAM_FILE_RESERVED_BYTES = 12;

// Smallest stored sizes of list elements, for checking counts.
constexpr int64_t ID_SIZE = 4;
constexpr int64_t JOB_CONTACT_SIZE = 7 + 4;
constexpr int64_t NOTE_MIN_SIZE = 7 + 1 + 1 + 4 + 4 + 4 + 4 + 4 + 4;

// A shortlist (PERSON* of one kind, not owned) as its persons' ids. Writing
// skips empty entries; reading keeps the ids that name a person of the game
// database and drops the others.
void io_shortlist(DATA_IO& io, PTRARRAY& list, int32_t kind) {
    if (!io.ok()) return;
    if (io.writing()) {
        int32_t count = 0;
        for (int32_t i = 0; i < list.get_count(); ++i) {
            if (list.get(i) != nullptr) ++count;
        }
        io(count);
        for (int32_t i = 0; i < list.get_count() && io.ok(); ++i) {
            const PERSON* person = list.get_as<PERSON>(i);
            if (person == nullptr) continue;
            int32_t person_id = person->id;
            io(person_id);
        }
        return;
    }
    list.clear();
    int32_t count = 0;
    if (!io.count(count, ID_SIZE)) return;
    for (int32_t i = 0; i < count && io.ok(); ++i) {
        int32_t person_id = 0;
        if (!io(person_id)) continue;
        PERSON* person = lookups().person(person_id, kind);
        if (person != nullptr && !list.add(person)) io.fail();
    }
}


// The job contacts: the count, then each date and team id.
void io_job_contacts(DATA_IO& io, PTRARRAY& list) {
    if (!io.ok()) return;
    if (io.writing()) {
        int32_t count = list.get_count();
        io(count);
        for (int32_t i = 0; i < count && io.ok(); ++i) {
            MANAGER_JOB_CONTACT* contact = list.get_as<MANAGER_JOB_CONTACT>(i);
            if (contact == nullptr) {
                io.fail();
                break;
            }
            io(contact->date);
            io(contact->team_id);
        }
        return;
    }
    int32_t count = 0;
    if (!io.count(count, JOB_CONTACT_SIZE)) return;
    for (int32_t i = 0; i < count && io.ok(); ++i) {
        MANAGER_JOB_CONTACT* contact = new MANAGER_JOB_CONTACT();
        io(contact->date);
        io(contact->team_id);
        if (!io.ok() || !list.add(contact)) {
            delete contact;
            io.fail();
        }
    }
}

// The manager's inbox entries of a team file: the count, then each of the loaded world's entries whose
// manager is this one, from the last of the list to the first. Reading: an entry takes the place of the
// world's entry with its id (slot id - 1), so an import carries the read and deleted marks of the inbox; an
// entry that matches none, or that belongs to another manager's inbox, is dropped.
void io_team_file_inbox(DATA_IO& io, int32_t manager_id) {
    if (!io.ok()) return;
    PTRARRAY* recipients = lookups().message_recipients();
    if (io.writing()) {
        std::vector<MESSAGE_RECIPIENT*> entries;
        for (int32_t i = recipients != nullptr ? recipients->get_count() - 1 : -1; i >= 0; --i) {
            auto* entry = recipients->get_as<MESSAGE_RECIPIENT>(i);
            if (entry != nullptr && entry->manager_id == manager_id) entries.push_back(entry);
        }
        int32_t count = static_cast<int32_t>(entries.size());
        io(count);
        for (MESSAGE_RECIPIENT* entry : entries) io(*entry);
        return;
    }
    int32_t count = 0;
    if (!io.count(count, MESSAGE_RECIPIENT::RECORD_SIZE)) return;
    for (int32_t i = 0; i < count && io.ok(); ++i) {
        auto entry = std::make_unique<MESSAGE_RECIPIENT>();
        if (!io(*entry)) break;
        const int32_t slot = entry->id - 1;
        auto* old = recipients != nullptr ? recipients->get_as<MESSAGE_RECIPIENT>(slot) : nullptr;
        if (old == nullptr || old->id != entry->id || old->manager_id != manager_id ||
            entry->manager_id != manager_id)
            continue;
        recipients->set_at(slot, entry.release());
        delete old;
    }
}

// Wipes a clear-text password from memory.
void wipe(char* text) {
    if (text != nullptr) OPENSSL_cleanse(text, std::strlen(text));
}

MANAGER_NOTE* make_note() { return new MANAGER_NOTE(); }

}  // namespace

// --- MANAGER_NOTE -------------------------------------------------------------------

bool MANAGER_NOTE::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, 1);
    return serialize(io);
}

bool MANAGER_NOTE::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, 1);
    return serialize(io);
}

bool MANAGER_NOTE::serialize(DATA_IO& io) {
    io(date);
    io(reminder_active);
    io(reminder_repeats);
    io(repeat_days);
    io(days_left);
    io(title);
    io(text);
    io(player_id);
    io(subject_id);
    return io.ok();
}

// --- The human_managers.dat record ---------------------------------------------------

bool HUMAN_MANAGER::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, HUMAN_MANAGERS_FILE_VERSION);
    return serialize(io);
}

bool HUMAN_MANAGER::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, HUMAN_MANAGERS_FILE_VERSION);
    return serialize(io);
}

bool HUMAN_MANAGER::serialize(DATA_IO& io) {
    const DATA_IO_KIND kind(io, RECORD_KIND_HUMAN_MANAGER, HUMAN_MANAGERS_FILE_VERSION);
    // A version this program does not know cannot be read.
    if (!io.in_version(1, HUMAN_MANAGERS_FILE_VERSION)) {
        io.fail();
        return false;
    }
    const bool hashed = io.in_version(HUMAN_MANAGERS_HASHED_PASSWORD_VERSION);
    if (io.reading()) {
        team_histories.clear();
        job_contacts.clear();
        recent_players.clear();
        free_notes();
    }

    // The PERSON part, at the person version of the stored forms.
    PERSON::serialize(io);

    // Before version 10: the key the password was enciphered with.
    ZIRK_STRING old_key("");
    if (!hashed) io(old_key);

    // Values drawn at creation, a flag and the seasons managed.
    io(random_a);
    io(random_b);
    io(manager_value_a);
    io(joined_team_today);
    io(seasons_managed);

    // The password: its hash, or (before version 10) the enciphered text.
    ZIRK_STRING old_password("");
    if (hashed) {
        password.serialize(io);
    } else {
        io(old_password);
    }

    // The pending flag is stored as 0: the pending text is never stored,
    // so a flag read back would apply an empty password.
    io(manager_flag_b);
    io(rights);
    io(news_level);
    io(news_shortlisted);
    uint8_t stored_pending = 0;
    io(stored_pending);
    io(use_password);

    // Vacation, the control areas and the auto-play stops.
    io(owner_goodwill);
    io(on_vacation);
    for (int32_t area = CONTROL_ROSTER_MOVES; area <= CONTROL_TRADES; ++area) io(control[area]);
    for (int32_t area = CONTROL_ROSTER_MOVES; area <= CONTROL_TRADES; ++area) io(vacation_control[area]);
    io(exit_on_dtd_injury);
    io(exit_on_injury);
    io(exit_on_personal_message);
    io(exit_on_trade_offer);
    io(injury_limit_days);
    io(dtd_drop_percent);

    // Shortlists, seasons, job contacts.
    io_shortlist(io, shortlist_players, PERSON_TYPE_PLAYER);
    io_shortlist(io, shortlist_coaches, PERSON_TYPE_COACH);
    io_owned_list<TEAM_HISTORY>(io, team_histories, TEAM_HISTORY_MIN_STORED_SIZE, make_team_history);
    io(exit_on_dl_eligible);
    io(shop_players_left);
    io_job_contacts(io, job_contacts);

    // The minor-league lineup control, the firing guard and reserved bytes.
    io(manager_flag_c);
    io(control[CONTROL_MINOR_LINEUPS]);
    io(vacation_control[CONTROL_MINOR_LINEUPS]);
    io(cannot_be_fired);
    io_reserved(io, RECORD_RESERVED_BYTES);

    // The later additions, by version.
    if (io.in_version(MANAGER_PROMOTIONS_CONTROL_VERSION)) {
        io(control[CONTROL_MINOR_PROMOTIONS]);
        io(vacation_control[CONTROL_MINOR_PROMOTIONS]);
    } else if (io.reading()) {
        control[CONTROL_MINOR_PROMOTIONS] = control[CONTROL_MINOR_SIGNINGS];
        vacation_control[CONTROL_MINOR_PROMOTIONS] = vacation_control[CONTROL_MINOR_SIGNINGS];
    }
    if (io.in_version(MANAGER_VALUE_B_VERSION)) io(manager_value_b);
    if (io.in_version(MANAGER_EMAIL_VERSION)) io(email_address);
    if (io.in_version(MANAGER_NEWS_CATEGORIES_VERSION)) {
        for (uint8_t& category : news_categories) io(category);
    }
    if (io.in_version(MANAGER_NOTES_VERSION))
        io_owned_list<MANAGER_NOTE>(io, notes, NOTE_MIN_SIZE, make_note);
    if (io.in_version(MANAGER_RECENT_PLAYERS_VERSION)) io_id_list(io, recent_players);  // count, then each id

    if (!io.ok()) return false;
    if (io.reading()) {
        password_pending = 0;
        pending_password = "";
        if (!hashed) {
            // The old form: recover the key, decipher the password, hash it.
            const char* key = old_key.c_str();
            if (io.in_version(STORED_KEY_SCRAMBLED_VERSION) && old_key.get_length() > 0) {
                key = UTILITY_FUNCTIONS::get_decrypted_string(old_key.c_str(), STORED_KEY_SCRAMBLE_KEY);
            }
            bool upgraded = true;
            if (old_password.get_length() == 0) {
                password.clear();
            } else {
                char* plain =
                    const_cast<char*>(UTILITY_FUNCTIONS::get_decrypted_string(old_password.c_str(), key));
                upgraded = set_password(plain);
                wipe(plain);
            }
            wipe(const_cast<char*>(key));
            if (!upgraded) return false;
        }
    }
    return true;
}

// --- The manager block of a team file --------------------------------------------------

bool HUMAN_MANAGER::read_team_file_block(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, HUMAN_MANAGERS_FILE_VERSION);
    return serialize_team_file_block(io);
}

bool HUMAN_MANAGER::write_team_file_block(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, HUMAN_MANAGERS_FILE_VERSION);
    return serialize_team_file_block(io);
}

bool HUMAN_MANAGER::serialize_team_file_block(DATA_IO& io) {
    // The password's hash and the news and log-in settings.
    password.serialize(io);
    io(news_level);
    io(news_shortlisted);
    io(use_password);

    // Vacation, the control areas up to trades, auto-play stops.
    io(on_vacation);
    for (int32_t area = CONTROL_ROSTER_MOVES; area <= CONTROL_TRADES; ++area) io(control[area]);
    for (int32_t area = CONTROL_ROSTER_MOVES; area <= CONTROL_TRADES; ++area) io(vacation_control[area]);
    io(exit_on_dtd_injury);
    io(exit_on_injury);
    io(exit_on_personal_message);
    io(exit_on_trade_offer);
    io(injury_limit_days);
    io(dtd_drop_percent);

    // Shortlists and inbox entries.
    io_shortlist(io, shortlist_players, PERSON_TYPE_PLAYER);
    io_shortlist(io, shortlist_coaches, PERSON_TYPE_COACH);
    io_team_file_inbox(io, id);

    // The minor-league control areas, e-mail, reserved bytes, news switches.
    io(control[CONTROL_MINOR_LINEUPS]);
    io(vacation_control[CONTROL_MINOR_LINEUPS]);
    io(control[CONTROL_MINOR_PROMOTIONS]);
    io(vacation_control[CONTROL_MINOR_PROMOTIONS]);
    io(email_address);
    io_reserved(io, TEAM_FILE_RESERVED_BYTES);
    for (uint8_t& category : news_categories) io(category);

    // Notes; reading replaces them.
    if (io.reading() && io.ok()) free_notes();
    io_owned_list<MANAGER_NOTE>(io, notes, NOTE_MIN_SIZE, make_note);
    return io.ok();
}
