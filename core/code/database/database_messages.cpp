// The database's in-game mail: storing and posting messages, the inbox and news queries, the purge and
// messages.dat.
#include "database/collection_file.h"
#include "database/data_file_header.h"
#include "database/database.h"
#include "model/contracts/trade.h"
#include "model/news/mail_message.h"
#include "model/news/message_recipient.h"
#include "model/news/message_records.h"
#include "model/person/person.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/stored_forms.h"
#include "model/world/world.h"
#include "mytools/error_reports.h"
#include "mytools/log_file.h"
#include "mytools/pending_notice.h"
#include "zirk/data_file.h"
#include "zirk/data_io.h"

namespace {

// The page that the alerts of new mail open: the manager's news page.
constexpr int32_t MANAGER_NEWS_PAGE_ID = 6;

// Filter codes of the inbox and news lists.
constexpr int32_t FILTER_UNREAD_ONLY = 2011;
constexpr int32_t FILTER_CATEGORY_1 = 2012;
constexpr int32_t FILTER_CATEGORY_0 = 2013;
constexpr int32_t FILTER_CATEGORY_2 = 2014;
constexpr int32_t FILTER_CATEGORY_8 = 2020;

constexpr const char* MESSAGES_FILE_NAME = "messages.dat";

// Replaces every occurrence of what by with until none is left.
void replace_until_gone(ZIRK_STRING& text, const char* what, const char* with) {
    int32_t position = text.find(true, what, 0);
    while (position >= 0) {
        if (!text.replace(what, with, position)) return;
        position = text.find(true, what, 0);
    }
}

// The message passes the list filter code.
bool passes_filter(const MAIL_MESSAGE& message, int32_t filter_code) {
    if (filter_code == FILTER_CATEGORY_1) return message.category == 1;
    if (filter_code == FILTER_CATEGORY_0) return message.category == 0;
    if (filter_code >= FILTER_CATEGORY_2 && filter_code <= FILTER_CATEGORY_8) {
        return message.category == filter_code - FILTER_CATEGORY_2 + 2;
    }
    return true;
}

// Newest first: by day, then by id, both descending.
void sort_newest_first(PTRARRAY& list) { list.sort<MAIL_MESSAGE>(compare_messages_by_date, 0); }

// The organization a team belongs to: its parent club's id, or its own.
int32_t organization_of_team(const TEAM& team) {
    return team.parent_team_id != 0 ? team.parent_team_id : team.id;
}

// Whether a news message concerns a manager with a team by his subscription
// level (1 team, 2 organization, 3 league, 4 league and organization).
bool concerns_by_level(const DATABASE& database, const MAIL_MESSAGE& message, const HUMAN_MANAGER& manager) {
    const int32_t level = manager.news_level;
    if (level < 1 || level > 4) return false;
    const bool by_team = level == 1 && manager.team_id != 0;
    const bool by_organization = (level == 2 || level == 4) && manager.organization_id != 0;
    const bool by_league = (level == 3 || level == 4) && manager.league_id != 0;

    for (int32_t team_id : message.team_ids) {
        if (team_id == 0) continue;
        if (by_team && team_id == manager.team_id) return true;
        const TEAM* team = database.get_team(team_id);
        if (team == nullptr) continue;
        if (by_organization && organization_of_team(*team) == manager.organization_id) return true;
        if (by_league && team->league_id == manager.league_id) return true;
    }
    for (int32_t player_id : message.player_ids) {
        if (player_id == 0) continue;
        const PERSON* player = database.find_person(player_id, PERSON_TYPE_PLAYER);
        if (player == nullptr) continue;
        if (by_team && player->team_id == manager.team_id) return true;
        if (by_organization && player->organization_id == manager.organization_id) return true;
        if (by_league && player->league_id == manager.league_id) return true;
    }
    if (by_league) {
        for (int32_t league_id : message.league_ids) {
            if (league_id != 0 && league_id == manager.league_id) return true;
        }
    }
    return false;
}

// Whether a message that is not addressed to the manager reaches him by his
// news subscription (level, categories).
bool concerns_by_subscription(const DATABASE& database, const MAIL_MESSAGE& message,
                              const HUMAN_MANAGER& manager) {
    if (manager.team_id == 0) {
        // Without a team only his last league counts (a manager who lost his club keeps following it; one
        // who never had a club, the league he was given).
        const int32_t last_league = manager.last_league_id != 0 ? manager.last_league_id : manager.league_id;
        if (last_league == 0 || manager.news_level < 3) return false;
        if (message.league_ids[0] != last_league && message.league_ids[1] != last_league) return false;
    } else if (!concerns_by_level(database, message, manager)) {
        return false;
    }
    if (manager.on_vacation != 0) return false;
    if (manager.news_level == 3 || manager.news_level == 4) {
        // A category without a check box of its own passes.
        if (message.category < 0 || message.category >= MANAGER_NEWS_CATEGORIES) return true;
        return manager.news_categories[message.category] != 0;
    }
    return true;
}

bool names_shortlisted_player(const MAIL_MESSAGE& message, const HUMAN_MANAGER& manager) {
    for (int32_t player_id : message.player_ids) {
        if (player_id != 0 && manager.is_shortlisted(player_id)) return true;
    }
    return false;
}

// The notice of a message addressed to the current manager, if any: a trade proposal to his club, or any
// other message addressed to him, alone or with every manager of his league (the league's announcements);
// news he only subscribes to stops nothing. The notice opens the message itself.
void raise_alert(const DATABASE& database, const MAIL_MESSAGE& message, const HUMAN_MANAGER& manager) {
    if (message.notify == 0 || &manager != database.current_human_manager || manager.on_vacation != 0) return;
    if (database.world == nullptr || database.world->notices_suppressed != 0) return;
    bool trade_offer = false;
    if (message.action > 0) {
        const TRADE* trade = database.trades.get_as<TRADE>(message.action - 1);
        trade_offer = trade != nullptr && manager.team_id != 0 && trade->team_ids[1] == manager.team_id;
    }
    if (trade_offer && manager.exit_on_trade_offer != 0) {
        post_pending_notice("You have received a trade proposal!", MANAGER_NEWS_PAGE_ID, 0, message.id);
    } else if (!trade_offer && manager.exit_on_personal_message != 0) {
        post_pending_notice("You have received a personal message!", MANAGER_NEWS_PAGE_ID, 0, message.id);
    }
}

// The league's folder "messages", created when missing; false when it cannot be had.
bool enter_messages_folder(const DATABASE& database) {
    const FOLDER* league_folder = database.get_league_folder();
    if (league_folder == nullptr) return false;
    FOLDER messages(*league_folder);
    return messages.enter_folder("messages", true);
}

// A deleted message or inbox entry gives its slot to the next new one.
bool message_is_free(const void* record) { return static_cast<const MAIL_MESSAGE*>(record)->deleted != 0; }
bool recipient_is_free(const void* record) {
    return static_cast<const MESSAGE_RECIPIENT*>(record)->deleted != 0;
}

void log_load(const char* text) { add_to_log_file("load_messages", text, false); }

// The messages of a file with header: exactly count records of that
// format version, then the inbox entries with their own count.
bool read_messages_after_header(DATA_IO& io, int32_t count, PTRARRAY& messages, PTRARRAY& recipients) {
    const int64_t message_size = MAIL_MESSAGE::record_size(io.version_of(RECORD_KIND_MESSAGE, MESSAGES_FILE_VERSION));
    if (!count_fits(io.device(), count, message_size)) return false;
    for (int32_t i = 0; i < count; ++i) {
        auto* message = new MAIL_MESSAGE();
        if (!message->serialize(io) || !messages.add(message)) {
            delete message;
            return false;
        }
    }
    return io_owned_list<MESSAGE_RECIPIENT>(io, recipients, MESSAGE_RECIPIENT::RECORD_SIZE);
}

}  // namespace

// --- Storing and posting ---------------------------------------------------------

bool DATABASE::store_message(MAIL_MESSAGE* message) {
    if (message == nullptr) return false;
    // The body's encoded line breaks become real ones; the subject stays one line.
    message->prepare_for_storing();
    const int32_t id = add_with_slot_reuse(messages, message, message_is_free);
    if (id == 0) return false;
    message->id = id;
    return true;
}

MAIL_MESSAGE* DATABASE::get_message(int32_t message_id) const {
    return static_cast<MAIL_MESSAGE*>(get_collection_record(messages, message_id));
}

bool DATABASE::add_message_recipient(MESSAGE_RECIPIENT* recipient) {
    if (recipient == nullptr) return false;
    const int32_t id = add_with_slot_reuse(message_recipients, recipient, recipient_is_free);
    if (id == 0) return false;
    recipient->id = id;
    return true;
}

MESSAGE_RECIPIENT* DATABASE::find_message_recipient(int32_t message_id, int32_t manager_id) const {
    for (int32_t i = 0; i < message_recipients.get_count(); ++i) {
        MESSAGE_RECIPIENT* entry = message_recipients.get_as<MESSAGE_RECIPIENT>(i);
        if (entry != nullptr && entry->deleted == 0 && entry->message_id == message_id &&
            entry->manager_id == manager_id) {
            return entry;
        }
    }
    return nullptr;
}

namespace {

// Gives the stored message its inbox entries; false when an entry could not be stored.
bool deliver_message(DATABASE* database, MAIL_MESSAGE* message, bool posting_flag) {
    replace_until_gone(message->body, "\n ", "\n");

    const bool personal = message->scope == MESSAGE_SCOPE_PERSONAL;
    bool complete = true;
    for (int32_t i = 0; i < database->human_managers.get_count(); ++i) {
        const HUMAN_MANAGER* manager = database->human_managers.get_as<HUMAN_MANAGER>(i);
        if (manager == nullptr) continue;
        // Addressed to him (alone, or with every manager of his league), or news he takes whole.
        const bool addressed = (personal && message->recipient_manager_id == manager->id) ||
                               (message->scope == MESSAGE_SCOPE_NEWS &&
                                message->recipient_manager_id == RECIPIENT_WHOLE_LEAGUE &&
                                message->league_ids[0] == manager->league_id);
        const bool direct = addressed || (manager->news_level == 5 && !personal);
        bool entry = direct;
        if (!direct && !personal) {
            entry = concerns_by_subscription(*database, *message, *manager) ||
                    (manager->news_shortlisted != 0 && names_shortlisted_player(*message, *manager));
        }
        if (!entry) continue;
        auto* recipient = new MESSAGE_RECIPIENT();
        recipient->message_id = message->id;
        recipient->manager_id = manager->id;
        recipient->response_needed = posting_flag ? 1 : 0;
        if (posting_flag) message->priority = 1;
        if (!database->add_message_recipient(recipient)) {
            delete recipient;
            complete = false;
        }
        if (addressed) raise_alert(*database, *message, *manager);
    }
    return complete;
}

}  // namespace

bool DATABASE::add_message(MAIL_MESSAGE* message, bool posting_flag) {
    DATABASE* database = gs_game_database;
    if (message == nullptr) return false;
    if (database == nullptr || !database->store_message(message)) {
        delete message;
        return false;
    }
    return deliver_message(database, message, posting_flag);
}

MAIL_MESSAGE* DATABASE::post_message(MAIL_MESSAGE* message, bool posting_flag) {
    DATABASE* database = gs_game_database;
    if (message == nullptr) return nullptr;
    if (database == nullptr || !database->store_message(message)) {
        delete message;
        return nullptr;
    }
    deliver_message(database, message, posting_flag);
    return message;
}

// --- Queries ------------------------------------------------------------------------

void DATABASE::list_manager_messages(int32_t filter_code, PTRARRAY& list, bool unread_only,
                                     int32_t manager_id) {
    if (current_human_manager == nullptr) return;
    list.remove_all();
    if (manager_id == 0) manager_id = current_human_manager->id;
    const bool skip_read = unread_only || filter_code == FILTER_UNREAD_ONLY;
    for (int32_t i = message_recipients.get_count() - 1; i >= 0; --i) {
        const MESSAGE_RECIPIENT* entry = message_recipients.get_as<MESSAGE_RECIPIENT>(i);
        if (entry == nullptr || entry->deleted != 0 || entry->manager_id != manager_id) continue;
        if (skip_read && entry->read != 0) continue;
        MAIL_MESSAGE* message = get_message(entry->message_id);
        if (message != nullptr && message->deleted == 0 && passes_filter(*message, filter_code))
            list.add(message);
    }
    sort_newest_first(list);
}

namespace {

// Every live message that names the id in one of its slots.
template <int32_t SLOTS>
void list_messages_naming(const PTRARRAY& messages, const int32_t (MAIL_MESSAGE::*slots)[SLOTS],
                          int32_t filter_code, PTRARRAY& list, int32_t id) {
    list.remove_all();
    for (int32_t i = 0; i < messages.get_count(); ++i) {
        MAIL_MESSAGE* message = messages.get_as<MAIL_MESSAGE>(i);
        if (message == nullptr || message->deleted != 0 || !passes_filter(*message, filter_code)) continue;
        for (int32_t value : message->*slots) {
            if (value == id) {
                list.add(message);
                break;
            }
        }
    }
    sort_newest_first(list);
}

}  // namespace

void DATABASE::list_player_messages(int32_t filter_code, PTRARRAY& list, int32_t player_id) const {
    list_messages_naming(messages, &MAIL_MESSAGE::player_ids, filter_code, list, player_id);
}

void DATABASE::list_team_messages(int32_t filter_code, PTRARRAY& list, int32_t team_id) const {
    list_messages_naming(messages, &MAIL_MESSAGE::team_ids, filter_code, list, team_id);
}

void DATABASE::list_league_messages(int32_t filter_code, PTRARRAY& list, int32_t league_id) const {
    list_messages_naming(messages, &MAIL_MESSAGE::league_ids, filter_code, list, league_id);
}

// --- Purge and freeing ------------------------------------------------------------

void DATABASE::purge_old_messages() {
    if (world == nullptr) return;
    const int32_t keep_option = world->keep_news_logs;
    if (keep_option == 3) return;
    const int32_t first_kept_year = world->current_date.year - (keep_option == 2 ? 9 : 1);
    for (int32_t i = 0; i < messages.get_count(); ++i) {
        MAIL_MESSAGE* message = messages.get_as<MAIL_MESSAGE>(i);
        if (message == nullptr || message->deleted != 0 || message->date.year >= first_kept_year) continue;
        message->deleted = 1;
        for (int32_t j = 0; j < message_recipients.get_count(); ++j) {
            MESSAGE_RECIPIENT* entry = message_recipients.get_as<MESSAGE_RECIPIENT>(j);
            if (entry != nullptr && entry->message_id == message->id) entry->deleted = 1;
        }
    }
}

void DATABASE::free_messages() {
    free_collection(messages);
    free_collection(message_recipients);
}

// --- messages.dat -------------------------------------------------------------------

bool DATABASE::load_messages(DATABASE& database) {
    database.free_messages();
    const FOLDER* league_folder = database.get_league_folder();
    if (league_folder == nullptr) return false;
    if (!league_folder->file_exists(MESSAGES_FILE_NAME)) return true;
    DATA_FILE* file = league_folder->open_data_file(MESSAGES_FILE_NAME, DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return true;
    if (file->get_length() == 0) {
        log_load(EMPTY_DATA_FILE_TEXT);
        close_data_file(&file);
        return false;
    }

    bool loaded = false;
    int32_t stored_version = MESSAGES_FILE_VERSION;
    if (database.format_version < FIRST_FORMAT_WITH_HEADERS) {
        // The old layout: a plain message count, read by the lists themselves.
        const STORED_FORMS forms = league_file_forms(database, RECORD_KIND_MESSAGE, 0);
        stored_version = forms.version(RECORD_KIND_MESSAGE);
        DATA_IO io(*file, DATA_IO::READING, forms);
        loaded = serialize_message_lists(io, database.messages, database.message_recipients) &&
                 dat_file_read_to_end(*file, MESSAGES_FILE_NAME, "load_messages");
    } else {
        // A header that does not check is refused: reading it as "no mail"
        // would let the next save wipe every message.
        int32_t version = -1;
        int32_t count = -1;
        if (read_dat_file_header(file, MESSAGES_FILE_NAME, version, count, database.platform_code) &&
            file_version_fits_world(database, RECORD_KIND_MESSAGE, version, MESSAGES_FILE_NAME)) {
            const STORED_FORMS forms = league_file_forms(database, RECORD_KIND_MESSAGE, version);
            stored_version = forms.version(RECORD_KIND_MESSAGE);
            DATA_IO io(*file, DATA_IO::READING, forms);
            loaded = read_messages_after_header(io, count, database.messages, database.message_recipients) &&
                     dat_file_read_to_end(*file, MESSAGES_FILE_NAME, "load_messages");
        } else {
            log_load("Could not read file header.");
        }
    }
    close_data_file(&file);
    const auto message_id_of = [](const DATA_DEVICE_CLIENT& record, int32_t& id) {
        id = static_cast<const MAIL_MESSAGE&>(record).id;
        return true;
    };
    const auto recipient_id_of = [](const DATA_DEVICE_CLIENT& record, int32_t& id) {
        id = static_cast<const MESSAGE_RECIPIENT&>(record).id;
        return true;
    };
    loaded = loaded &&
             record_ids_sound(database.messages, database.messages.get_count(), message_id_of, "load_messages") &&
             record_ids_sound(database.message_recipients, database.message_recipients.get_count(),
                              recipient_id_of, "load_messages");
    if (!loaded) return false;

    if (!enter_messages_folder(database)) return false;
    for (int32_t i = 0; i < database.messages.get_count(); ++i) {
        MAIL_MESSAGE* message = database.messages.get_as<MAIL_MESSAGE>(i);
        if (message != nullptr) message->load_text(*league_folder);
    }
    // A file older than the priority flag: a message whose inbox entry asks for an answer has it.
    if (stored_version < MESSAGES_PRIORITY_VERSION) {
        for (int32_t i = 0; i < database.message_recipients.get_count(); ++i) {
            const auto* entry = database.message_recipients.get_as<MESSAGE_RECIPIENT>(i);
            if (entry == nullptr || entry->deleted != 0 || entry->response_needed == 0) continue;
            MAIL_MESSAGE* message = database.get_message(entry->message_id);
            if (message != nullptr) message->priority = 1;
        }
    }
    return true;
}

namespace {

// Fills empty slots of the list with new empty records carrying the slot's id.
template <typename T>
void fill_empty_slots(PTRARRAY& list) {
    for (int32_t i = 0; i < list.get_count(); ++i) {
        if (list.get(i) != nullptr) continue;
        T* record = new T();
        record->id = i + 1;
        list.set_at(i, record);
    }
}

}  // namespace

bool DATABASE::save_messages(DATABASE& database) {
    const FOLDER* league_folder = database.get_league_folder();
    if (league_folder == nullptr) return false;
    fill_empty_slots<MAIL_MESSAGE>(database.messages);
    fill_empty_slots<MESSAGE_RECIPIENT>(database.message_recipients);
    // The texts first: each record then tells whether its text is on disk, the same for a world saved
    // before as for one saved for the first time.
    if (!enter_messages_folder(database)) return false;
    bool texts_written = true;
    for (int32_t i = 0; i < database.messages.get_count(); ++i) {
        MAIL_MESSAGE* message = database.messages.get_as<MAIL_MESSAGE>(i);
        if (message->text_unsaved != 0 && !message->save_text(*league_folder)) texts_written = false;
    }
    if (!texts_written) silent_error_msg("save_messages", "Could not write a message's text file.");
    DATA_FILE* file =
        league_folder->open_data_file(MESSAGES_FILE_NAME, DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return false;
    const CALENDAR_DATE* date = database.world != nullptr ? &database.world->current_date : nullptr;
    if (!write_dat_file_header(file, MESSAGES_FILE_NAME, MESSAGES_FILE_VERSION, database.messages.get_count(),
                               date)) {
        close_data_file(&file);
        return false;
    }
    DATA_IO io(*file, DATA_IO::WRITING, MESSAGES_FILE_VERSION);
    for (int32_t i = 0; i < database.messages.get_count(); ++i) {
        database.messages.get_as<MAIL_MESSAGE>(i)->serialize(io);
    }
    io_owned_list<MESSAGE_RECIPIENT>(io, database.message_recipients, MESSAGE_RECIPIENT::RECORD_SIZE);
    const bool stored = io.ok();
    const bool written = close_data_file(&file) && stored;
    return written && texts_written;
}
