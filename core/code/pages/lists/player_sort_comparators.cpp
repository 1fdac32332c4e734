// Player orders of the league pages, and the keys of the player list's order.
#include "pages/lists/player_sort_comparators.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/world/record_lookups.h"
#include "pages/lists/player_list_values.h"
#include "zirk/zirk_string.h"

namespace {

const char* club_name(const PLAYER& player) {
    if (gs_game_database == nullptr || gs_game_database->get_team(player.team_id) == nullptr) return " ";
    return gs_game_database->get_team_name(player.team_id, false).c_str();
}

}  // namespace

int16_t compare_players_by_team(const PLAYER* a, const PLAYER* b, int32_t flag) {
    const char* first = club_name(*a);
    const char* second = club_name(*b);
    if (first[0] == '\0' || second[0] == '\0') return 0;
    const int difference = std::strcmp(first, second);
    if (difference != 0) return static_cast<int16_t>(difference < 0 ? -1 : 1);
    return compare_players_by_name(a, b, flag);
}

int16_t compare_players_by_sort_value(const PLAYER* a, const PLAYER* b, int32_t flag) {
    if (a->live().award_vote_score == b->live().award_vote_score) return 0;
    const bool a_first = flag == 0 ? a->live().award_vote_score > b->live().award_vote_score
                                   : a->live().award_vote_score < b->live().award_vote_score;
    return a_first ? -1 : 1;
}

// --- The player list's keys ----------------------------------------------------------------------------

namespace player_list_keys {

constexpr uint64_t SIGN64 = uint64_t{1} << 63;
constexpr uint32_t SIGN32 = uint32_t{1} << 31;

// A number as a key that sorts with the flag set the smallest first, else the largest first.
uint64_t number_key(int64_t value, int32_t flag) {
    const uint64_t key = static_cast<uint64_t>(value) ^ SIGN64;
    return flag != 0 ? key : ~key;
}
uint32_t half_key(int64_t value, int32_t flag) {
    const uint32_t key = static_cast<uint32_t>(static_cast<int32_t>(value)) ^ SIGN32;
    return flag != 0 ? key : ~key;
}
// Two numbers, the first deciding: both small (they fit 32 bits).
uint64_t pair_key(int64_t first, int64_t second, int32_t flag) {
    return uint64_t{half_key(first, flag)} << 32 | half_key(second, flag);
}
// A real as a key in the same way; false for a value that is not a number (it has no place in an order).
bool real_key(double value, int32_t flag, uint64_t& key) {
    if (std::isnan(value)) return false;
    value += 0.0;  // -0 and +0 are equal
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    bits = (bits & SIGN64) != 0 ? ~bits : bits | SIGN64;
    key = flag != 0 ? bits : ~bits;
    return true;
}

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// Per character code the two bytes of its folded letters, case ignored (the second 0 for one letter).
struct FOLDED_CODES {
    char pairs[256][2];
    FOLDED_CODES() {
        char scratch[2];
        for (int32_t code = 0; code < 256; ++code) {
            const char* letters = fold_latin1_letter(static_cast<char>(code), scratch);
            pairs[code][0] = ascii_lower(letters[0]);
            pairs[code][1] = letters[0] != '\0' && letters[1] != '\0' ? ascii_lower(letters[1]) : '\0';
        }
    }
};

// How many entries ahead the loops over scattered records ask for them.
constexpr size_t AHEAD = 8;

// A text as compare_text_folded (case ignored) orders it: per character its folded letters as two bytes, so
// that the byte order of two keys is that comparison's order. The first byte of each two is never 0, so two
// keys of at most 16 bytes with equal heads (the first 16 bytes, 0 after the end) are the same key.
struct FOLDED_KEY {
    uint64_t head[2];
    uint32_t at;      // a key longer than 16 bytes: where it starts among the long keys
    uint32_t length;  // bytes
};
constexpr uint32_t HEAD_BYTES = 16;

FOLDED_KEY fold_text(const char* text, std::string& long_keys) {
    static const FOLDED_CODES codes;
    FOLDED_KEY key{{0, 0}, 0, 0};
    uint32_t k = 0;
    const char* c = text;
    for (; *c != '\0' && k < HEAD_BYTES; ++c) {
        const char* pair = codes.pairs[static_cast<unsigned char>(*c)];
        for (int32_t b = 0; b < 2; ++b, ++k)
            key.head[k / 8] |= uint64_t{static_cast<unsigned char>(pair[b])} << (56 - 8 * (k % 8));
    }
    if (*c != '\0') {
        key.at = static_cast<uint32_t>(long_keys.size());
        for (c = text; *c != '\0'; ++c) long_keys.append(codes.pairs[static_cast<unsigned char>(*c)], 2);
        k = static_cast<uint32_t>(long_keys.size()) - key.at;
    }
    key.length = k;
    return key;
}

// An open-addressing index of values: each value's number, its place among the values in the order first
// seen. The caller keeps those values (`seen`); it may put there values the index never looks up (TRAITS::
// indexed false), which count towards its size all the same. A slot holds its value's number + 1 (0 free):
// small slots, so that the table stays in the caches. TRAITS gives hash(value) (the slot from its low bits),
// same(a, b) and indexed(value).
template <class VALUE, class TRAITS>
class FIRST_SEEN_INDEX {
public:
    // Room for the values expected, at most FIRST_ROOM of them: the lists' names repeat, and a table that fits
    // the caches finds them sooner; it grows with the distinct values met.
    explicit FIRST_SEEN_INDEX(size_t expected) {
        size_t size = 16;
        while (size < std::min(expected, FIRST_ROOM) * 2) size *= 2;
        slots_.assign(size, 0);
        mask_ = size - 1;
    }
    uint32_t find_or_add(const VALUE& value, std::vector<VALUE>& seen) {
        size_t at = TRAITS::hash(value) & mask_;
        while (slots_[at] != 0) {
            if (TRAITS::same(seen[slots_[at] - 1], value)) return slots_[at] - 1;
            at = (at + 1) & mask_;
        }
        seen.push_back(value);
        slots_[at] = static_cast<uint32_t>(seen.size());
        // At most half the slots taken (counting every value seen): twice the slots, the values placed anew.
        if (seen.size() * 2 > slots_.size()) {
            slots_.assign(slots_.size() * 2, 0);
            mask_ = slots_.size() - 1;
            for (size_t number = 0; number < seen.size(); ++number) {
                if (!TRAITS::indexed(seen[number])) continue;
                size_t free = TRAITS::hash(seen[number]) & mask_;
                while (slots_[free] != 0) free = (free + 1) & mask_;
                slots_[free] = static_cast<uint32_t>(number + 1);
            }
        }
        return static_cast<uint32_t>(seen.size() - 1);
    }

private:
    static constexpr size_t FIRST_ROOM = 2048;
    std::vector<uint32_t> slots_;
    size_t mask_ = 0;
};

// The keys of at most 16 bytes by their heads; the longer keys are kept beside them, never looked up.
struct HEAD_TRAITS {
    static size_t hash(const FOLDED_KEY& key) {
        return static_cast<size_t>(((key.head[0] * 0x9E3779B97F4A7C15ull) ^ (key.head[1] * 0xC2B2AE3D27D4EB4Full)) >> 32);
    }
    static bool same(const FOLDED_KEY& a, const FOLDED_KEY& b) { return a.head[0] == b.head[0] && a.head[1] == b.head[1]; }
    static bool indexed(const FOLDED_KEY& key) { return key.length <= HEAD_BYTES; }
};
using HEAD_INDEX = FIRST_SEEN_INDEX<FOLDED_KEY, HEAD_TRAITS>;

// The places of texts in their folded order (equal texts, equal places), the texts given one by one.
class FOLDED_RANKS {
public:
    explicit FOLDED_RANKS(size_t expected) : index_(expected) {
        keys_.reserve(expected);
        key_of_text_.reserve(expected);
    }
    void add(const char* text) {
        const FOLDED_KEY key = fold_text(text, long_keys_);
        if (key.length <= HEAD_BYTES) {
            key_of_text_.push_back(index_.find_or_add(key, keys_));
        } else {
            key_of_text_.push_back(static_cast<uint32_t>(keys_.size()));
            keys_.push_back(key);
        }
    }
    // Per text given, its place.
    std::vector<uint32_t> places() const {
        const auto long_key = [this](const FOLDED_KEY& key) {
            return std::string_view(long_keys_.data() + key.at, key.length);
        };
        const auto before = [&](const FOLDED_KEY& a, const FOLDED_KEY& b) {
            if (a.head[0] != b.head[0]) return a.head[0] < b.head[0];
            if (a.head[1] != b.head[1]) return a.head[1] < b.head[1];
            // Equal heads: a key of 16 bytes is the start of a longer one.
            if (a.length <= HEAD_BYTES || b.length <= HEAD_BYTES) return a.length < b.length;
            return long_key(a) < long_key(b);
        };
        std::vector<uint32_t> order(keys_.size());
        for (size_t k = 0; k < order.size(); ++k) order[k] = static_cast<uint32_t>(k);
        std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return before(keys_[a], keys_[b]); });
        std::vector<uint32_t> key_place(keys_.size());
        uint32_t place = 0;
        for (size_t k = 0; k < order.size(); ++k) {
            if (k > 0 && before(keys_[order[k - 1]], keys_[order[k]])) ++place;
            key_place[order[k]] = place;
        }
        std::vector<uint32_t> result(key_of_text_.size());
        for (size_t i = 0; i < result.size(); ++i) result[i] = key_place[key_of_text_[i]];
        return result;
    }

private:
    std::string long_keys_;
    std::vector<FOLDED_KEY> keys_;
    std::vector<uint32_t> key_of_text_;
    HEAD_INDEX index_;
};

std::vector<uint32_t> rank_folded(const std::vector<const char*>& texts) {
    FOLDED_RANKS ranks(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i + AHEAD < texts.size()) __builtin_prefetch(texts[i + AHEAD]);
        ranks.add(texts[i]);
    }
    return ranks.places();
}

// Places of byte texts in strcmp order (equal texts, equal places).
std::vector<uint32_t> rank_bytes(const std::vector<const char*>& texts) {
    std::vector<uint32_t> order(texts.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<uint32_t>(i);
    std::sort(order.begin(), order.end(),
              [&texts](uint32_t a, uint32_t b) { return std::strcmp(texts[a], texts[b]) < 0; });
    std::vector<uint32_t> ranks(texts.size());
    uint32_t rank = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && std::strcmp(texts[order[i - 1]], texts[order[i]]) != 0) ++rank;
        ranks[order[i]] = rank;
    }
    return ranks;
}

// The name entries by their addresses.
struct POINTER_TRAITS {
    static size_t hash(const void* pointer) {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(pointer) >> 4) * 0x9E3779B97F4A7C15ull >> 20);
    }
    static bool same(const void* a, const void* b) { return a == b; }
    static bool indexed(const void*) { return true; }
};
using POINTER_INDEX = FIRST_SEEN_INDEX<const void*, POINTER_TRAITS>;

// The places of rows in a name order, from the rows sorted by (names, the higher id first): a row's place
// counts the distinct (names, id) before it.
struct NAMED_ROW {
    uint64_t names;  // leading rank << 32 | second rank
    uint64_t rest;   // the id, the higher first, << 32 | row
};

uint32_t row_of(const NAMED_ROW& named) { return static_cast<uint32_t>(named.rest); }
uint32_t id_of(const NAMED_ROW& named) { return static_cast<uint32_t>(named.rest >> 32); }

// Fills, for the sorted rows, the places with the names A..Z and Z..A (ties of the names by the higher id
// first in both) and, when asked, A..Z with the lower id first.
void place_rows(const std::vector<NAMED_ROW>& sorted, std::vector<uint32_t>& up, std::vector<uint32_t>& down,
                std::vector<uint32_t>* up_lower_id) {
    const size_t n = sorted.size();
    // The groups of equal names.
    std::vector<size_t> starts;
    for (size_t i = 0; i < n; ++i)
        if (i == 0 || sorted[i].names != sorted[i - 1].names) starts.push_back(i);
    starts.push_back(n);
    const size_t groups = starts.size() - 1;
    auto place_group = [&sorted](size_t from, size_t to, bool reversed, uint32_t& place, std::vector<uint32_t>& out,
                                 bool& any) {
        for (size_t k = 0; k < to - from; ++k) {
            const size_t i = reversed ? to - 1 - k : from + k;
            const size_t before = reversed ? i + 1 : i - 1;
            if (any && (k == 0 || id_of(sorted[i]) != id_of(sorted[before]))) ++place;
            any = true;
            out[row_of(sorted[i])] = place;
        }
    };
    uint32_t place = 0;
    bool any = false;
    for (size_t g = 0; g < groups; ++g) place_group(starts[g], starts[g + 1], false, place, up, any);
    place = 0;
    any = false;
    for (size_t g = groups; g-- > 0;) place_group(starts[g], starts[g + 1], false, place, down, any);
    if (up_lower_id == nullptr) return;
    place = 0;
    any = false;
    for (size_t g = 0; g < groups; ++g) place_group(starts[g], starts[g + 1], true, place, *up_lower_id, any);
}

// Sorts items by (first, the upper half of second) as unsigned numbers, a byte at a time from the lowest,
// each pass keeping the order of the one before; a byte that is the same in every item takes no pass. Items
// that come in the order of the lower half of second (their place in a list) so end in the order of the
// whole (first, second), as a sort comparing both would put them. scratch: room the sort reuses.
template <class ITEM, uint64_t ITEM::*FIRST, uint64_t ITEM::*SECOND>
void sort_by_bytes(std::vector<ITEM>& items, std::vector<ITEM>& scratch) {
    constexpr int32_t BYTES = 12;  // bytes 4..7 of second, then bytes 0..7 of first
    const auto byte_of = [](const ITEM& item, int32_t b) {
        const uint64_t word = b < 4 ? item.*SECOND >> (32 + 8 * b) : item.*FIRST >> (8 * (b - 4));
        return static_cast<uint32_t>(word & 0xFF);
    };
    const size_t n = items.size();
    if (n < 2) return;
    // The bytes that differ between two items somewhere.
    uint64_t first_differs = 0;
    uint64_t second_differs = 0;
    for (const ITEM& item : items) {
        first_differs |= item.*FIRST ^ items[0].*FIRST;
        second_differs |= item.*SECOND ^ items[0].*SECOND;
    }
    int32_t passes[BYTES];
    int32_t pass_count = 0;
    for (int32_t b = 0; b < BYTES; ++b) {
        const uint64_t mask = b < 4 ? second_differs >> (32 + 8 * b) : first_differs >> (8 * (b - 4));
        if ((mask & 0xFF) != 0) passes[pass_count++] = b;
    }
    if (pass_count == 0) return;
    std::vector<uint32_t> counts(static_cast<size_t>(pass_count) * 256, 0);
    for (const ITEM& item : items)
        for (int32_t p = 0; p < pass_count; ++p)
            ++counts[static_cast<size_t>(p) * 256 + byte_of(item, passes[p])];
    scratch.resize(n);
    for (int32_t p = 0; p < pass_count; ++p) {
        const int32_t b = passes[p];
        uint32_t* count = &counts[static_cast<size_t>(p) * 256];
        uint32_t start = 0;
        for (int32_t d = 0; d < 256; ++d) {
            const uint32_t here = count[d];
            count[d] = start;
            start += here;
        }
        for (const ITEM& item : items) scratch[count[byte_of(item, b)]++] = item;
        items.swap(scratch);
    }
}

// The rows come in the order of their numbers (the lower half of rest).
void sort_named(std::vector<NAMED_ROW>& named) {
    std::vector<NAMED_ROW> scratch;
    sort_by_bytes<NAMED_ROW, &NAMED_ROW::names, &NAMED_ROW::rest>(named, scratch);
}

uint64_t higher_id_first(int32_t id) { return uint64_t{~(static_cast<uint32_t>(id) ^ SIGN32)}; }

// What decides between players of equal value.
enum TIE : uint8_t {
    TIE_NONE,             // the list's order
    TIE_NAME,             // compare_players_by_name with the sort's flag
    TIE_NAME_UP,          // by name A..Z whatever the flag
    TIE_NAME_LOWER_ID,    // by name A..Z, the lower id first
    TIE_ID,               // the id, in the sort's direction
    TIE_FIRST_NAME,       // compare_players_by_first_name with the sort's flag
};

const RATING_SET& shown(const PLAYER& player) { return player.ratings.shown_ratings; }

// The pitches of columns 218..229 (and their potentials 230..241).
int32_t pitch_of(const PITCH_RATINGS& p, int32_t index) {
    switch (index) {
        case 0: return p.fastball;
        case 1: return p.slider;
        case 2: return p.curveball;
        case 3: return p.screwball;
        case 4: return p.forkball;
        case 5: return p.changeup;
        case 6: return p.sinker;
        case 7: return p.splitter;
        case 8: return p.knuckleball;
        case 9: return p.cutter;
        case 10: return p.circlechange;
        default: return p.knucklecurve;
    }
}

// The rating columns that compare one shown rating, ties by name.
constexpr int64_t NO_RATING = INT64_MIN;

int64_t rating_field(const RATING_SET& r, int32_t id) {
    switch (id) {
        case 101: return r.batting_ratings_overall.contact;
        case 102: return r.batting_ratings_overall.gap;
        case 103: return r.batting_ratings_overall.power;
        case 104: return r.batting_ratings_overall.eye;
        case 105: return r.batting_ratings_overall.strikeouts;
        case 106: return r.batting_ratings_vsl.contact;
        case 107: return r.batting_ratings_vsl.gap;
        case 108: return r.batting_ratings_vsl.power;
        case 109: return r.batting_ratings_vsl.eye;
        case 110: return r.batting_ratings_vsl.strikeouts;
        case 111: return r.batting_ratings_vsr.contact;
        case 112: return r.batting_ratings_vsr.gap;
        case 113: return r.batting_ratings_vsr.power;
        case 114: return r.batting_ratings_vsr.eye;
        case 115: return r.batting_ratings_vsr.strikeouts;
        case 116: return r.batting_ratings_talent.contact;
        case 117: return r.batting_ratings_talent.gap;
        case 118: return r.batting_ratings_talent.power;
        case 119: return r.batting_ratings_talent.eye;
        case 120: return r.batting_ratings_talent.strikeouts;
        case 201: return r.pitching_ratings_overall.stuff;
        case 202: return r.pitching_ratings_overall.movement;
        case 203: return r.pitching_ratings_overall.control;
        case 204: return r.pitching_ratings_vsl.stuff;
        case 205: return r.pitching_ratings_vsl.movement;
        case 206: return r.pitching_ratings_vsl.control;
        case 207: return r.pitching_ratings_vsr.stuff;
        case 208: return r.pitching_ratings_vsr.movement;
        case 209: return r.pitching_ratings_vsr.control;
        case 210: return r.pitching_ratings_talent.stuff;
        case 211: return r.pitching_ratings_talent.movement;
        case 212: return r.pitching_ratings_talent.control;
        case 213: return r.pitching_ratings_misc.velocity;
        case 214: return r.pitching_ratings_misc.stamina;
        case 216: return r.pitching_ratings_misc.ground_fly;
        case 217: return r.pitching_ratings_misc.hold;
        case 301: return r.fielding_ratings.infield_range;
        case 302: return r.fielding_ratings.infield_arm;
        case 303: return r.fielding_ratings.turn_doubleplay;
        case 304: return r.fielding_ratings.infield_error;
        case 305: return r.fielding_ratings.outfield_range;
        case 306: return r.fielding_ratings.outfield_arm;
        case 307: return r.fielding_ratings.outfield_error;
        case 308: return r.fielding_ratings.catcher_arm;
        case 309: return r.fielding_ratings.catcher_ability;
        case 401: return r.running_ratings.speed;
        case 402: return r.running_ratings.stealing;
        case 403: return r.running_ratings.baserunning;
        default: return NO_RATING;
    }
}

// False for a column that is not one of them.
bool plain_rating(const PLAYER& player, int32_t id, int64_t& value) {
    value = rating_field(shown(player), id);
    return value != NO_RATING;
}

// The person and contract columns that compare one number, ties by name; false for another column.
bool plain_number(const PLAYER& p, int32_t id, int64_t& value) {
    switch (id) {
        case 7: value = p.age; return true;
        case 8: value = p.city_of_birth_id; return true;
        case 9: value = p.nation_id; return true;
        case 10: value = p.height; return true;
        case 11: value = p.weight; return true;
        case 12:
        case 14: value = p.bats; return true;
        case 13:
        case 15: value = p.throws; return true;
        case 18: value = p.experience; return true;
        case 32: value = p.personality_leader; return true;
        case 33: value = p.personality_loyalty; return true;
        case 34: value = p.personality_play_for_winner; return true;
        case 35: value = p.personality_greed; return true;
        case 36: value = p.personality_work_ethic; return true;
        case 37: value = p.personality_intelligence; return true;
        case 803: value = p.contract.get_total_salary(); return true;
        case 804: value = p.contract.years; return true;
        case 805:
            value = p.club().contract_extension.get_total_salary();
            return true;
        case 806:
            value = p.club().contract_extension.years;
            return true;
        case 807: value = p.mlb_service_years; return true;
        case 808: value = p.mlb_service_days; return true;
        case 809: value = p.secondary_service_days; return true;
        case 810: value = p.secondary_service_years; return true;
        case 811: value = p.pro_service_years; return true;
        case 812: value = p.options_used; return true;
        case 813: value = get_player_listed_demand(p); return true;
        default: return false;
    }
}

int32_t popularity(uint8_t value) { return value == 7 ? -1 : value; }

// A value of 0 first whatever the flag, the others in the flag's direction.
uint64_t zero_first_key(int32_t value, int32_t flag) {
    return value == 0 ? 0 : uint64_t{1} << 32 | half_key(value, flag);
}

// Where in a player the column's value lies, so that the loop over the players asks for that part early.
const void* value_part(const PLAYER& p, int32_t id) {
    if ((id >= 101 && id <= 310) || (id >= 401 && id <= 403)) return &p.ratings.shown_ratings;
    // A player's totals are held apart once made; a player without them yet is asked for as a whole.
    if (id >= 501 && id <= 720 && !p.has_stats_totals()) return &p;
    if (id >= 501 && id <= 537) return &p.batting_stats();
    if (id >= 601 && id <= 669) return &p.pitching_stats();
    if (id >= 701 && id <= 720) return &p.fielding_stats();
    if (id == 16 || id == 17) return &p.role;
    return &p;
}

const LEAGUE* league_of(const PLAYER& player) {
    return player.league_id > 0 ? lookups().league(player.league_id) : nullptr;
}

// 0 arbitration-eligible, 1 neither, 2 pre-arbitration.
int32_t arbitration_rank(const LEAGUE& league, const PLAYER& player) {
    if (league.is_arbitration_eligible(player.id)) return 0;
    return league.is_pre_arbitration_player(player.id) ? 2 : 1;
}

const char* club_text(const PLAYER& player, int32_t id) {
    switch (id) {
        case 19: return get_player_team_name_text(player);
        case 20: return get_player_team_abbreviation_text(player);
        case 21: return get_player_league_name_text(player);
        default: return get_player_league_abbreviation_text(player);
    }
}

}  // namespace player_list_keys

using namespace player_list_keys;

void PLAYER_LIST_ORDER::forget_values() {
    for (COLUMN_VALUES& values : made_) values.column = -1;
}

// The entries are numbered as first met; each entry's text is asked for AHEAD entries after it was met, and
// folded AHEAD entries after that.
struct PLAYER_LIST_ORDER::NAMES_READ {
    explicit NAMES_READ(size_t rows) : index(2 * rows), folded(2 * rows) { entries.reserve(2 * rows); }
    uint32_t number_of(const void* entry) {
        const size_t before = entries.size();
        const uint32_t number = index.find_or_add(entry, entries);
        if (entries.size() != before) {
            __builtin_prefetch(entry);
            read_ahead(AHEAD);
        }
        return number;
    }
    const PERSON_NAME* entry_at(size_t e) const { return static_cast<const PERSON_NAME*>(entries[e]); }
    // Asks for the texts and folds them until at most `behind` entries are waiting at each step.
    void read_ahead(size_t behind) {
        for (; asked + behind < entries.size(); ++asked) __builtin_prefetch(entry_at(asked)->name.c_str());
        for (; folded_count + behind < asked; ++folded_count) folded.add(entry_at(folded_count)->get_name().c_str());
    }
    void read_all() { read_ahead(0); }

    POINTER_INDEX index;
    std::vector<const void*> entries;
    FOLDED_RANKS folded;
    size_t asked = 0;
    size_t folded_count = 0;
};

PLAYER_LIST_ORDER::PLAYER_LIST_ORDER() = default;
PLAYER_LIST_ORDER::~PLAYER_LIST_ORDER() = default;

void PLAYER_LIST_ORDER::clear(int32_t rows) {
    forget_values();
    rows_.clear();
    rows_.reserve(static_cast<size_t>(std::max(0, rows)));
    names_read_ = std::make_unique<NAMES_READ>(static_cast<size_t>(std::max(0, rows)));
    ranked_ = false;
    nameless_ = false;
    by_first_name_.clear();
    by_first_name_reversed_.clear();
}

void PLAYER_LIST_ORDER::add_row(const PLAYER* player) {
    if (names_read_ == nullptr) names_read_ = std::make_unique<NAMES_READ>(16);
    ROW row;
    row.player = player;
    if (player != nullptr) {
        if (player->last_name == nullptr || player->first_name == nullptr) {
            nameless_ = true;
        } else {
            row.last_name = names_read_->number_of(player->last_name);
            row.first_name = names_read_->number_of(player->first_name);
        }
        row.id = player->id;
    }
    rows_.push_back(row);
    forget_values();
    ranked_ = false;
    by_first_name_.clear();
    by_first_name_reversed_.clear();
}

void PLAYER_LIST_ORDER::rank_names() {
    ranked_ = true;
    if (nameless_) return;
    if (names_read_ == nullptr) names_read_ = std::make_unique<NAMES_READ>(16);
    names_read_->read_all();
    const std::vector<uint32_t> ranks = names_read_->folded.places();
    const size_t n = rows_.size();
    last_rank_.assign(n, 0);
    first_rank_.assign(n, 0);
    std::vector<NAMED_ROW> named;
    named.reserve(n);
    for (size_t r = 0; r < n; ++r) {
        if (rows_[r].player == nullptr) continue;
        last_rank_[r] = ranks[rows_[r].last_name];
        first_rank_[r] = ranks[rows_[r].first_name];
        named.push_back({uint64_t{last_rank_[r]} << 32 | first_rank_[r],
                         higher_id_first(rows_[r].id) << 32 | static_cast<uint32_t>(r)});
    }
    sort_named(named);
    by_name_.assign(n, 0);
    by_name_reversed_.assign(n, 0);
    by_name_lower_id_.assign(n, 0);
    place_rows(named, by_name_, by_name_reversed_, &by_name_lower_id_);
}

void PLAYER_LIST_ORDER::rank_first_names() {
    const size_t n = rows_.size();
    std::vector<NAMED_ROW> named;
    named.reserve(n);
    for (size_t r = 0; r < n; ++r) {
        if (rows_[r].player == nullptr) continue;
        named.push_back({uint64_t{first_rank_[r]} << 32 | last_rank_[r],
                         higher_id_first(rows_[r].id) << 32 | static_cast<uint32_t>(r)});
    }
    sort_named(named);
    by_first_name_.assign(n, 0);
    by_first_name_reversed_.assign(n, 0);
    place_rows(named, by_first_name_, by_first_name_reversed_, nullptr);
}

bool PLAYER_LIST_ORDER::find_rows(const PTRARRAY& players) {
    listed_.clear();
    const size_t n = rows_.size();
    size_t r = 0;
    for (int32_t i = 0; i < players.get_count(); ++i) {
        const void* player = players.get(i);
        while (r < n && rows_[r].player != player) ++r;
        if (r == n || player == nullptr) return false;
        listed_.push_back(static_cast<uint32_t>(r++));
    }
    return true;
}

bool PLAYER_LIST_ORDER::sort(PTRARRAY& players, int32_t column_id, int32_t direction) {
    if (get_player_column_comparator(column_id) == nullptr) return true;
    // The name columns run A..Z with the flag clear, the lists' direction set.
    const bool name_column = column_id >= 1 && column_id <= 5;
    const int32_t flag = name_column ? (direction == 0 ? 1 : 0) : (direction != 0 ? 1 : 0);
    return sort_keyed(players, column_id, flag);
}

bool PLAYER_LIST_ORDER::sort_by_free_agent_demand(PTRARRAY& players, int32_t ascending) {
    // The free agent lists' own demand column, numeric with ties by name (column 0 stands for it here).
    return sort_keyed(players, 0, ascending != 0 ? 1 : 0);
}

bool PLAYER_LIST_ORDER::make_values(int32_t column_id, int32_t flag, COLUMN_VALUES& made) {
    const size_t count = listed_.size();
    made.values.resize(count);
    // Texts of the columns compared as texts, ranked before the keys are made.
    std::vector<uint32_t> text_ranks;
    if (column_id == 3 || (column_id >= 19 && column_id <= 22)) {
        std::vector<const char*> texts(count);
        for (size_t i = 0; i < count; ++i) {
            const PLAYER& p = *rows_[listed_[i]].player;
            if (column_id == 3) {
                texts[i] = p.nick_name != nullptr ? p.nick_name->get_name().c_str() : "zzzzz";
            } else {
                texts[i] = club_text(p, column_id);
                // An empty text is equal to every other: no order of keys gives that.
                if (texts[i] == nullptr || texts[i][0] == '\0') return false;
            }
        }
        text_ranks = column_id == 3 ? rank_folded(texts) : rank_bytes(texts);
    }
    TIE tie = TIE_NAME;
    // The names' own columns read no player: their order is the tie-break's.
    if (column_id == 1 || column_id == 2 || column_id == 4 || column_id == 5) {
        std::fill(made.values.begin(), made.values.end(), 0);
        made.tie = static_cast<uint8_t>(column_id == 1 ? TIE_FIRST_NAME : TIE_NAME);
        return true;
    }
    // The players lie anywhere: each is asked for a few players before its value is read.
    const ptrdiff_t part =
        count == 0 ? 0
                   : static_cast<const char*>(value_part(*rows_[listed_[0]].player, column_id)) -
                         reinterpret_cast<const char*>(rows_[listed_[0]].player);
    for (size_t i = 0; i < count; ++i) {
        if (i + AHEAD < count) {
            const char* ahead = reinterpret_cast<const char*>(rows_[listed_[i + AHEAD]].player);
            __builtin_prefetch(ahead + part);
            __builtin_prefetch(ahead + part + 64);
        }
        const uint32_t r = listed_[i];
        const PLAYER& p = *rows_[r].player;
        uint64_t value = 0;
        int64_t number = 0;
        if (column_id == 0) {
            value = number_key(p.live().contract_scratch, flag);
        } else if (column_id >= 1 && column_id <= 5) {
            tie = column_id == 1 ? TIE_FIRST_NAME : column_id == 3 ? TIE_NONE : TIE_NAME;
            if (column_id == 3) value = text_ranks[i] ^ (flag != 0 ? ~uint64_t{0} : 0);
        } else if (column_id >= 19 && column_id <= 22) {
            value = text_ranks[i] ^ (flag != 0 ? ~uint64_t{0} : 0);
            tie = flag != 0 ? TIE_NAME_LOWER_ID : TIE_NAME_UP;
        } else if (plain_number(p, column_id, number)) {
            value = number_key(number, flag);
        } else if (plain_rating(p, column_id, number)) {
            value = number_key(number, flag);
        } else if (column_id >= 218 && column_id <= 241) {
            const PITCH_RATINGS& pitches =
                column_id <= 229 ? shown(p).pitching_ratings_pitches : shown(p).pitching_ratings_pitches_talent;
            const int32_t pitch = pitch_of(pitches, (column_id - 218) % 12);
            value = pair_key(pitch, shown(p).pitching_ratings_misc.velocity, flag);
        } else if (column_id >= 311 && column_id <= 319) {
            value = number_key(get_player_rating_at(p, column_id - 310), flag);
        } else if (column_id == 612 || column_id == 714) {
            // Whole innings, then the outs.
            value = column_id == 612 ? pair_key(p.pitching_stats().ip, p.pitching_stats().ipf, flag)
                                     : pair_key(p.fielding_stats().ip, p.fielding_stats().ipf, flag);
        } else if (column_id > 500 && column_id < 800) {
            double stat = 0.0;
            if (!player_list_stat_value(p, column_id, stat) || !real_key(stat, flag, value)) return false;
        } else {
            switch (column_id) {
                case 6: {
                    const CALENDAR_DATE& d = p.date_of_birth;
                    const int64_t when = int64_t{d.year} << 40 | int64_t{d.month} << 32 | int64_t{d.day} << 24 |
                                         d.get_seconds_of_day();
                    value = number_key(when, flag);
                    break;
                }
                case 16:
                    // The position, then the role (none first, equal roles by name A..Z).
                    value = uint64_t{half_key(p.position, flag) & 0xFFFFu} << 40 | zero_first_key(p.role, flag);
                    tie = TIE_NAME_UP;
                    break;
                case 17:
                    value = zero_first_key(p.role, flag);
                    tie = TIE_NAME_UP;
                    break;
                case 31:
                    value = zero_first_key(p.uniform_number, flag);
                    tie = TIE_NAME_UP;
                    break;
                case 23:
                case 24:
                    value = number_key(get_person_team_league_level(p), flag);
                    tie = TIE_NONE;
                    break;
                case 25:
                    value = number_key(p.status_code, flag);
                    tie = TIE_NONE;
                    break;
                case 26:
                    value = number_key(const_cast<PLAYER&>(p).compute_morale(), flag);
                    tie = TIE_NONE;
                    break;
                case 27:
                case 28:
                    value = number_key(popularity(column_id == 27 ? p.national_pop : p.local_pop), flag);
                    tie = TIE_NONE;
                    break;
                case 29:
                case 30:
                case 38:
                case 40:
                    number = column_id == 29   ? p.list_overall_grade
                             : column_id == 30 ? p.list_potential_grade
                             : column_id == 38 ? p.competition_level
                                               : p.prone_overall;
                    value = number_key(number, flag);
                    tie = TIE_ID;
                    break;
                case 801: {
                    // This year's salary; two without one by their salary figure.
                    const int32_t salary = p.get_current_salary();
                    value = pair_key(salary, salary == 0 ? p.club().arbitration_demand : 0, flag);
                    break;
                }
                case 802: {
                    // Years left, then the arbitration standing (flag clear: eligible first), then name.
                    const LEAGUE* league = league_of(p);
                    if (league == nullptr) return false;
                    const int32_t rank = arbitration_rank(*league, p);
                    value = uint64_t{half_key(p.get_contract_years_left(), flag)} << 32 |
                            static_cast<uint32_t>(flag == 0 ? rank : 2 - rank);
                    break;
                }
                default:
                    return false;
            }
        }
        made.values[i] = value;
    }
    made.tie = static_cast<uint8_t>(tie);
    return true;
}

bool PLAYER_LIST_ORDER::sort_keyed(PTRARRAY& players, int32_t column_id, int32_t flag) {
    if (!ranked_) rank_names();
    if (nameless_ || !find_rows(players)) return false;
    if (column_id == 1 && by_first_name_.empty()) rank_first_names();
    // The values made for this column, direction and rows while nothing changed, else made now.
    COLUMN_VALUES* made = nullptr;
    for (COLUMN_VALUES& values : made_)
        if (values.column == column_id && values.flag == flag && values.rows == listed_) made = &values;
    if (made == nullptr) {
        made = &made_[next_made_];
        next_made_ = static_cast<uint8_t>((next_made_ + 1) % MADE_KEPT);
        made->column = -1;
        if (!make_values(column_id, flag, *made)) return false;
        made->column = column_id;
        made->flag = flag;
        made->rows = listed_;
    }
    const size_t count = listed_.size();
    keys_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const uint32_t r = listed_[i];
        uint32_t place = 0;
        switch (made->tie) {
            case TIE_NONE: break;
            case TIE_NAME: place = flag == 0 ? by_name_[r] : by_name_reversed_[r]; break;
            case TIE_NAME_UP: place = by_name_[r]; break;
            case TIE_NAME_LOWER_ID: place = by_name_lower_id_[r]; break;
            case TIE_ID: place = half_key(rows_[r].id, flag); break;
            case TIE_FIRST_NAME: place = flag == 0 ? by_first_name_[r] : by_first_name_reversed_[r]; break;
            default: break;
        }
        keys_[i] = KEY{made->values[i], uint64_t{place} << 32 | static_cast<uint32_t>(i)};
    }
    // The keys are made in the order of the list (the lower half of tie).
    sort_by_bytes<KEY, &KEY::value, &KEY::tie>(keys_, sorted_keys_);
    for (size_t i = 0; i < count; ++i)
        players.set_at(static_cast<int32_t>(i), const_cast<PLAYER*>(rows_[listed_[static_cast<uint32_t>(keys_[i].tie)]].player));
    return true;
}
