// RECORD_BOOK: keeping the best single-game values and the book's stored form.
#include "model/stats/record_book.h"

#include <algorithm>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_lists.h"
#include "model/player/player.h"
#include "model/world/record_lookups.h"
#include "model/world/stored_forms.h"
#include "model/world/world.h"
#include "zirk/data_io.h"

static_assert(RECORD_BOOK::NEWEST_VERSION == LEAGUE_DATA_VERSION);

namespace {

// The news thresholds of categories 0..11; 0 for none.
constexpr int32_t NEWS_THRESHOLDS[] = {8, 5, 4, 3, 2, 3, 7, 0, 4, 5, 8, 12};
constexpr int32_t THRESHOLD_COUNT =
    static_cast<int32_t>(sizeof(NEWS_THRESHOLDS) / sizeof(NEWS_THRESHOLDS[0]));

void delete_entries(PTRARRAY& list) { ptrarray_delete_all<RECORD_ENTRY>(list); }

// Takes the entry at the index out of the list without deleting it.
void take_out(PTRARRAY& list, int32_t index) {
    list.set_at(index, nullptr);
    list.remove_at(index);
}

// The bit of a game and player among a list's 128 marks.
uint32_t mark_of(int32_t game_id, int32_t player_id) {
    const uint32_t key =
        static_cast<uint32_t>(game_id) * 0x9E3779B1u ^ static_cast<uint32_t>(player_id) * 0x85EBCA6Bu;
    return (key * 0xC2B2AE35u) >> 25;
}

// The order of two dates by their day: negative when a's day comes first, 0 for one day (the hour, minute
// and second do not count). Worked out here, without calls: an offer halves its way through a list with it.
int32_t day_order(const CALENDAR_DATE& a, const CALENDAR_DATE& b) {
    if (a.year != b.year) return a.year < b.year ? -1 : 1;
    if (a.month != b.month) return a.month < b.month ? -1 : 1;
    if (a.day != b.day) return a.day < b.day ? -1 : 1;
    return 0;
}

// Whether the entry comes ahead of the other in a list: the higher value first, among equal values the
// later day first.
bool ranks_ahead(const RECORD_ENTRY& entry, const RECORD_ENTRY& other) {
    return compare_record_book_entries(&entry, &other, 0) < 0;
}

}  // namespace

int16_t compare_record_book_entries_by_date(const RECORD_ENTRY* a, const RECORD_ENTRY* b, int32_t flag) {
    const int32_t order = day_order(a->date, b->date);
    if (order == 0) return 0;
    const int16_t later = order > 0 ? 1 : -1;
    return static_cast<int16_t>(flag != 0 ? later : -later);
}

int16_t compare_record_book_entries(const RECORD_ENTRY* a, const RECORD_ENTRY* b, int32_t flag) {
    if (a->value == b->value) return compare_record_book_entries_by_date(a, b, flag);
    return static_cast<int16_t>((a->value < b->value) == (flag != 0) ? -1 : 1);
}

// --- RECORD_ENTRY ---------------------------------------------------------------------

bool RECORD_ENTRY::serialize(DATA_IO& io) {
    io(date);
    io(player_id);
    io(team_id);
    io(game_id);
    io(value);
    return io.ok();
}

// --- RECORD_BOOK ----------------------------------------------------------------------

RECORD_BOOK::~RECORD_BOOK() { clear(); }

void RECORD_BOOK::clear() {
    for (PTRARRAY& list : lists) delete_entries(list);
    // Reading fills the lists after this: their entries are read again at the next offer.
    for (LIST_MARKS& m : marks) m = LIST_MARKS();
}

PTRARRAY* RECORD_BOOK::get_list(int32_t category, int32_t kind) {
    if (category < 0 || category >= RECORD_BOOK_CATEGORIES || kind < 0 || kind >= RECORD_BOOK_GAME_KINDS) {
        return nullptr;
    }
    const int32_t at = category * RECORD_BOOK_GAME_KINDS + kind;
    // The caller may change the list: its marks are no longer trusted.
    marks[at] = LIST_MARKS();
    return &lists[at];
}

const PTRARRAY* RECORD_BOOK::get_list(int32_t category, int32_t kind) const {
    if (category < 0 || category >= RECORD_BOOK_CATEGORIES || kind < 0 || kind >= RECORD_BOOK_GAME_KINDS) {
        return nullptr;
    }
    return &lists[category * RECORD_BOOK_GAME_KINDS + kind];
}

const RECORD_ENTRY* RECORD_BOOK::get_entry(int32_t category, int32_t kind, int32_t index) const {
    const PTRARRAY* list = get_list(category, kind);
    return list == nullptr ? nullptr : list->get_as<RECORD_ENTRY>(index);
}

int32_t RECORD_BOOK::get_entry_count(int32_t category, int32_t kind) const {
    const PTRARRAY* list = get_list(category, kind);
    return list == nullptr ? 0 : list->get_count();
}

bool RECORD_BOOK::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, NEWEST_VERSION);
    return serialize(io);
}

bool RECORD_BOOK::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, NEWEST_VERSION);
    return serialize(io);
}

bool RECORD_BOOK::serialize(DATA_IO& io) {
    const DATA_IO_KIND kind(io, RECORD_KIND_LEAGUE, NEWEST_VERSION);
    if (io.reading()) clear();
    io(owner_id);
    if (!io.in_version(FIRST_VERSION_WITH_LISTS)) return io.ok();
    for (PTRARRAY& list : lists) {
        if (!io_owned_list<RECORD_ENTRY>(io, list, RECORD_ENTRY::STORED_SIZE)) break;
    }
    return io.ok();
}

int32_t RECORD_BOOK::get_news_threshold(int32_t category) {
    if (category < 0 || category >= THRESHOLD_COUNT) return 0;
    return NEWS_THRESHOLDS[category];
}

bool RECORD_BOOK::submit(RECORD_BOOK* book, const PLAYER& player, int32_t category, int32_t value,
                         const RECORD_GAME& game, bool& is_record, bool& is_tie) {
    if (book == nullptr) return false;
    CALENDAR_DATE now;
    if (lookups().world() != nullptr) {
        now = lookups().world()->current_date;
    }
    return book->submit_value(player.id, player.team_id, category, value, game, now, is_record, is_tie);
}

bool RECORD_BOOK::submit_value(int32_t player_id, int32_t team_id, int32_t category, int32_t value,
                               const RECORD_GAME& game, const CALENDAR_DATE& now, bool& is_record,
                               bool& is_tie) {
    const int32_t kind = get_game_kind(game);
    if (category < 0 || category >= RECORD_BOOK_CATEGORIES || kind < 0 || kind >= RECORD_BOOK_GAME_KINDS ||
        value < 0 || value > UINT16_MAX) {
        return false;
    }
    PTRARRAY* list = &lists[category * RECORD_BOOK_GAME_KINDS + kind];
    LIST_MARKS& known = marks[category * RECORD_BOOK_GAME_KINDS + kind];

    if (!may_take(category, kind, value)) return false;

    RECORD_ENTRY written;
    written.player_id = player_id;
    written.value = static_cast<uint16_t>(value);
    written.date = now;
    written.game_id = game.game_id;
    written.team_id = team_id;

    // The player's entry of this game, if the list holds one: it goes back in its new place. Empty slots
    // (never written by this book) are closed up first.
    int32_t own = -1;
    const auto find_own = [&]() {
        own = -1;
        const int32_t count = list->get_count();
        void* const* slots = list->slot_address(0);
        int32_t i = 0;
        for (; i < count; ++i) {
            const auto* candidate = static_cast<const RECORD_ENTRY*>(slots[i]);
            if (candidate == nullptr) return false;
            if (candidate->game_id == game.game_id && candidate->player_id == player_id) {
                own = i++;
                break;
            }
        }
        // A trusted list holds no empty slot: the entries behind his need no look.
        if (known.trusted) return true;
        for (; i < count; ++i) {
            if (slots[i] == nullptr) return false;
        }
        return true;
    };
    const uint32_t mark = mark_of(game.game_id, player_id);
    const uint64_t mark_bit = uint64_t{1} << (mark & 63);
    // A trusted list whose bit of the player is clear holds no entry of his in this game (nor empty slots).
    if (!known.trusted || (known.bits[mark >> 6] & mark_bit) != 0) {
        if (!find_own()) {
            for (int32_t i = list->get_count() - 1; i >= 0; --i) {
                if (list->get(i) == nullptr) list->remove_at(i);
            }
            find_own();
        }
        // Bits of entries long gone make the lookup of players without an entry slower: work them out
        // again now and then, and whenever the list was changed from outside.
        if (!known.trusted || known.gone >= 8) {
            known.bits[0] = 0;
            known.bits[1] = 0;
            for (int32_t i = 0; i < list->get_count(); ++i) {
                const auto* held = list->get_as<RECORD_ENTRY>(i);
                const uint32_t held_mark = mark_of(held->game_id, held->player_id);
                known.bits[held_mark >> 6] |= uint64_t{1} << (held_mark & 63);
            }
            known.trusted = true;
            known.gone = 0;
        }
    }
    // The written entry's place among the others: ahead of the first that is not better, so ahead of every
    // entry of the same value and date (the oldest of equal values drops out first). The list is kept in
    // that order, so the entries that rank ahead come first and the place is found by halving.
    int32_t place = 0;
    void* const* const ranked = list->slot_address(0);
    for (int32_t rest = list->get_count(); rest > 0;) {
        const int32_t half = rest / 2;
        if (ranks_ahead(*static_cast<const RECORD_ENTRY*>(ranked[place + half]), written)) {
            place += half + 1;
            rest -= half + 1;
        } else {
            rest = half;
        }
    }
    // Counted among the others, behind his entry when it ranked ahead.
    if (own >= 0 && own < place) --place;
    RECORD_ENTRY* entry = nullptr;
    if (own >= 0 && list->get_count() <= RECORD_BOOK_LIST_SIZE) {
        // His entry takes the new value and moves to its place: the entries between move by one.
        entry = list->get_as<RECORD_ENTRY>(own);
        *entry = written;
        list->move(own, place);
    } else if (own < 0 && list->get_count() == RECORD_BOOK_LIST_SIZE) {
        // A full list: the last entry drops out and its record, kept in its slot, becomes the new entry; the
        // entries from the place on move down by one over the dropped one.
        if (place < RECORD_BOOK_LIST_SIZE) {
            entry = list->get_as<RECORD_ENTRY>(RECORD_BOOK_LIST_SIZE - 1);
            if (known.gone < UINT8_MAX) ++known.gone;
            *entry = written;
            known.bits[mark >> 6] |= mark_bit;
            list->move(RECORD_BOOK_LIST_SIZE - 1, place);
        }
    } else {
        if (own >= 0) {
            entry = list->get_as<RECORD_ENTRY>(own);
            take_out(*list, own);
        }
        // The list is kept best first; its entries are moved in place, so an
        // offer allocates only while the list is still filling up.
        if (place >= RECORD_BOOK_LIST_SIZE) {
            // It does not make the list.
            if (entry != nullptr && known.gone < UINT8_MAX) ++known.gone;
            delete entry;
            entry = nullptr;
        } else {
            if (list->get_count() >= RECORD_BOOK_LIST_SIZE) {
                // The last entry drops out; a new entry takes over its record.
                RECORD_ENTRY* dropped = list->get_as<RECORD_ENTRY>(list->get_count() - 1);
                take_out(*list, list->get_count() - 1);
                if (known.gone < UINT8_MAX) ++known.gone;
                if (entry == nullptr) {
                    entry = dropped;
                } else {
                    delete dropped;
                }
            }
            if (entry == nullptr) entry = new RECORD_ENTRY();
            *entry = written;
            if (!list->add(entry)) {
                delete entry;
                entry = nullptr;
            } else {
                known.bits[mark >> 6] |= mark_bit;
                list->move(list->get_count() - 1, place);
            }
        }
    }
    if (list->get_count() == 0) return false;
    const RECORD_ENTRY* second = list->get_count() > 1 ? list->get_as<RECORD_ENTRY>(1) : nullptr;

    is_record = false;
    is_tie = false;
    const RECORD_ENTRY* first = list->get_as<RECORD_ENTRY>(0);
    if (first == entry) {
        is_record = true;
        is_tie = second != nullptr && second->value == value;
    } else if (first->value == value) {
        is_record = true;
        is_tie = true;
    }

    if (!is_record) return false;
    const int32_t threshold = get_news_threshold(category);
    if (threshold == 0 || value < threshold) return false;
    if (category == RECORD_AT_BATS && is_tie) return false;
    return true;
}
