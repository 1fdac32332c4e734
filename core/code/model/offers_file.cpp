// Writing and reading "offers.dat", with the age rules and the return of offers to their players' lists.
#include "model/offers_file.h"

#include <memory>
#include <new>

#include "calendar_date.h"
#include "data_file.h"
#include "database/data_file_header.h"
#include "folder.h"
#include "model/contract_offer.h"
#include "model/offer_list.h"
#include "ptrarray.h"

namespace {

// Applies the age rules to an offer just read and hands it back to its
// player when it is still open to him.
void settle_loaded_offer(CONTRACT_OFFER& offer, const CALENDAR_DATE& today,
                         CONTRACT_OFFER_SERVICES& services) {
    // Positive for an offer dated before today. At 60 days an unanswered offer is still open; at
    // 61 it becomes void.
    const int32_t age_in_days = CALENDAR_DATE::get_days_difference(today, offer.offer_date);
    if (offer.is_answered == 0 && age_in_days > OFFER_UNANSWERED_DAYS) offer.is_void = 1;
    // The age is tested again for answered offers: one that is 61 days old is not marked void, yet
    // stays out of the player's list.
    if (offer.is_void != 0 || age_in_days > OFFER_UNANSWERED_DAYS) return;

    bool is_free_agent = false;
    PLAYER_OFFER_LIST* list = services.get_offer_list(offer.player_id, is_free_agent);
    if (list == nullptr) return;
    // The list gets the same pointer the collection owns, so the offer must already be in the
    // collection.
    if (is_free_agent || offer.offer_type == CONTRACT_OFFER_EXTENSION) list->offers.add(&offer);
}

}  // namespace

bool save_contract_offers(const FOLDER& league_folder, const PTRARRAY& collection,
                          const CALENDAR_DATE& game_date) {
    const int32_t count = collection.get_count();
    // Checked before opening, so that a null slot leaves an existing file untouched and the write
    // loop can dereference its entries.
    for (int32_t i = 0; i < count; ++i) {
        if (collection.get(i) == nullptr) return false;
    }
    DATA_FILE* file = league_folder.open_data_file(OFFERS_FILE_NAME, DATA_FILE_WRITE, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return false;
    bool written = write_dat_file_header(file, OFFERS_FILE_NAME, OFFERS_FILE_VERSION, count, &game_date);
    for (int32_t i = 0; written && i < count; ++i) {
        written = collection.get_as<CONTRACT_OFFER>(i)->put_to_data_device(*file);
    }
    // Closing comes before the results are combined, so the file is closed even after a failed
    // write.
    const bool closed = close_data_file(&file);
    return written && closed;
}

bool load_contract_offers(const FOLDER& league_folder, PTRARRAY& collection,
                          CONTRACT_OFFER_SERVICES& services) {
    DATA_FILE* file = league_folder.open_data_file(OFFERS_FILE_NAME, DATA_FILE_READ, DATA_FILE_ORDER_BYTE);
    if (file == nullptr) return false;

    int32_t version = -1;
    int32_t count = -1;
    int16_t byte_order = 0;
    bool sound = read_dat_file_header(file, OFFERS_FILE_NAME, version, count, byte_order) &&
                 version == OFFERS_FILE_VERSION && count >= 0;
    // The count must fit in what remains of the file before anything is read.
    if (sound) {
        // Computed in 64 bits, since a large count from the file times the record size could
        // overflow 32 bits and pass the check.
        const int64_t remaining = static_cast<int64_t>(file->get_length()) - file->tell();
        sound = static_cast<int64_t>(count) * CONTRACT_OFFER_STORED_SIZE <= remaining;
    }

    const CALENDAR_DATE today = services.get_current_date();
    for (int32_t i = 0; sound && i < count; ++i) {
        std::unique_ptr<CONTRACT_OFFER> offer(new (std::nothrow) CONTRACT_OFFER());
        // The offer is released only after the collection has accepted it; on an earlier failure
        // the unique_ptr deletes it. Settling afterwards keeps a deleted offer from remaining in a
        // player's list.
        sound = offer != nullptr && offer->get_from_data_device(*file) && collection.add(offer.get());
        if (sound) settle_loaded_offer(*offer.release(), today, services);
    }
    close_data_file(&file);
    return sound;
}
