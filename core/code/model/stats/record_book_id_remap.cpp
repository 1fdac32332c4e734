// A record book merged from outside takes the new numbers of the records its entries name.
#include "model/stats/record_book.h"
#include "model/world/id_map.h"

void remap_record_book_ids(RECORD_BOOK& book, const ID_MAP& map, ID_KIND owner_kind) {
    map.remap(owner_kind, book.owner_id);
    for (int32_t category = 0; category < RECORD_BOOK_CATEGORIES; ++category) {
        for (int32_t kind = 0; kind < RECORD_BOOK_GAME_KINDS; ++kind) {
            PTRARRAY* list = book.get_list(category, kind);
            for (int32_t i = 0; list != nullptr && i < list->get_count(); ++i) {
                RECORD_ENTRY* entry = list->get_as<RECORD_ENTRY>(i);
                if (entry == nullptr) continue;
                map.remap(ID_PLAYER, entry->player_id);
                map.remap(ID_TEAM, entry->team_id);
                map.remap(ID_GAME, entry->game_id);
            }
        }
    }
}
