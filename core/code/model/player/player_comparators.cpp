// Orders of players for the list sorts, the rankings and the computer's roster routines.
#include "model/player/player_comparators.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"

namespace {

// The common step of the number orders: -1 puts a first, 1 puts b first, 0 leaves the pair to the
// next key. A set flag runs from small to large, a clear one from large to small: 3 against 7
// gives 1 with the flag clear and -1 with it set. The text orders turn the other way, so one and
// the same flag means high numbers first but names from A.
template <typename T>
int16_t order(T a, T b, int32_t ascending) {
    if (a == b) return 0;
    const bool a_first = ascending != 0 ? a < b : a > b;
    return a_first ? -1 : 1;
}

// A text comparison's sign, reversed with the flag (names run A..Z with the flag clear).
int16_t text_order(int32_t compared, int32_t flag) {
    // A tie stays 0 whatever the flag, so callers can go on to their next key.
    if (compared == 0) return 0;
    const int16_t sign = compared < 0 ? -1 : 1;
    return static_cast<int16_t>(flag != 0 ? -sign : sign);
}

// One name record against another: folded, case ignored; 2 when either record is missing (equal, and no
// further step).
constexpr int16_t MISSING_NAME = 2;
int16_t name_record_order(const PERSON_NAME* a, const PERSON_NAME* b, int32_t flag) {
    // The value 2 lies outside the -1, 0 and 1 that text_order gives, so callers can tell a
    // missing record from two equal names.
    if (a == nullptr || b == nullptr) return MISSING_NAME;
    return text_order(compare_text_folded(a->get_name().c_str(), b->get_name().c_str(), true), flag);
}

// Lowers the 26 ASCII capitals by adding 32 ('A' 65 becomes 'a' 97) and does not depend on the
// locale; other bytes pass unchanged.
char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// Set while a LIST_NAME_RANKS_SCOPE holds the ranks of every person compared.
bool names_ranked = false;

// Reduces two ranks to a sign for text_order, so a lower rank comes first with the flag clear,
// just as an earlier name does. Passing the ranks to order instead would run the names backwards.
int16_t rank_order(int32_t a, int32_t b, int32_t flag) { return text_order(a == b ? 0 : (a < b ? -1 : 1), flag); }

// Compares the leading name, then the other name, then the ids, and stands behind the player and
// person name orders. It has two routes to the answer: the prepared ranks while names_ranked is
// set, the name records otherwise. Two persons with equal names still get a definite order from
// their ids.
int16_t person_name_order(const PERSON& a, const PERSON& b, int32_t flag, bool first_name_first) {
    if (names_ranked) {
        // The same order as the names' own (ranks of equal folded texts are equal).
        const int32_t lead = first_name_first ? 1 : 0;
        // Slot 0 holds the last name's rank and slot 1 the first name's, as rank_list_names writes
        // them; lead picks the deciding slot and 1 - lead the other. Both persons must come from
        // the same ranking, for ranks from different ones have no common scale.
        int16_t c = rank_order(a.list_name_ranks[lead], b.list_name_ranks[lead], flag);
        if (c != 0) return c;
        c = rank_order(a.list_name_ranks[1 - lead], b.list_name_ranks[1 - lead], flag);
        if (c != 0) return c;
        // Passing 0 puts the higher id first, as the other route does at its end. The two must
        // change together, or a sort's result would depend on whether ranks were in use.
        return order(a.id, b.id, 0);
    }
    const PERSON_NAME* a_first = first_name_first ? a.first_name : a.last_name;
    const PERSON_NAME* b_first = first_name_first ? b.first_name : b.last_name;
    const PERSON_NAME* a_second = first_name_first ? a.last_name : a.first_name;
    const PERSON_NAME* b_second = first_name_first ? b.last_name : b.first_name;
    int16_t c = name_record_order(a_first, b_first, flag);
    // The missing-name code must be taken out before the test for a nonzero result, or 2 would go
    // back to the sort as if b came first.
    if (c == MISSING_NAME) return 0;
    if (c != 0) return c;
    c = name_record_order(a_second, b_second, flag);
    if (c == MISSING_NAME) return 0;
    if (c != 0) return c;
    return order(a.id, b.id, 0);  // the higher id first whatever the flag
}

// The pattern behind the rating and statistic columns: the number decides, and equal numbers go to
// the name order with the same flag. Since names turn the other way, players with 50, 70 and 70
// list the two 70s first, A to Z, when the flag is clear; when it is set the 70s come last, Z to
// A.
template <typename T>
int16_t by_number(T va, T vb, const PLAYER* a, const PLAYER* b, int32_t flag) {
    const int16_t c = order(va, vb, flag);
    return c != 0 ? c : compare_players_by_name(a, b, flag);
}

// Pitch ratings settle ties by velocity before names. Two ratings of 60 with velocities 14 and 12
// put the 14 first with the flag clear; equal velocities then go to the name order inside
// compare_players_by_velocity.
template <typename T>
int16_t by_pitch(T va, T vb, const PLAYER* a, const PLAYER* b, int32_t flag) {
    const int16_t c = order(va, vb, flag);
    return c != 0 ? c : compare_players_by_velocity(a, b, flag);
}

// The by_number pattern for the base type, so that the orders built on it can also serve persons
// who are not players.
template <typename T>
int16_t by_person_number(T va, T vb, const PERSON* a, const PERSON* b, int32_t flag) {
    const int16_t c = order(va, vb, flag);
    return c != 0 ? c : compare_persons_by_name(a, b, flag);
}

// Ties end at the id rather than the name, so no text is read. The flag applies to the id too:
// clear, the higher id comes first; set, the lower.
template <typename T>
int16_t by_number_then_id(T va, T vb, const PLAYER* a, const PLAYER* b, int32_t flag) {
    const int16_t c = order(va, vb, flag);
    return c != 0 ? c : compare_players_by_id(a, b, flag);
}

// Gives a reference into the player, not a copy, so a comparison does not copy the rating set, and
// the result must not outlive the player. The orders by single ratings read through it, which
// keeps them on one set of ratings.
const RATING_SET& shown(const PLAYER* player) { return player->ratings.shown_ratings; }

// Goes through the reader that is also open to other code, so the position orders and that reader
// cannot drift apart.
int32_t position_rating(const PLAYER& player, int32_t position) {
    return get_player_rating_at(player, position);
}

// A value of 0 first whatever the flag; equal values by name A..Z.
int16_t zero_first(int32_t va, int32_t vb, const PLAYER* a, const PLAYER* b, int32_t flag) {
    if (va == vb) return compare_players_by_name(a, b, 0);
    // The zero tests come before the flag is used: 0, 3 and 7 sort as 0, 7, 3 with the flag clear
    // and as 0, 3, 7 with it set. Two zeros are already settled as a tie above.
    if (va == 0) return -1;
    if (vb == 0) return 1;
    return order(va, vb, flag);
}

// Byte order of two texts, A..Z with the flag clear; 2 when either is empty (equal, no further step).
constexpr int16_t EMPTY_TEXT = 2;
int16_t byte_text_order(const char* a, const char* b, int32_t flag) {
    // The null tests must stand first, since the conditions after them read the first character.
    if (a == nullptr || b == nullptr || a[0] == '\0' || b[0] == '\0') return EMPTY_TEXT;
    // strcmp looks at raw bytes, so ASCII capitals come before small letters, unlike the folded
    // order used for persons' names.
    return text_order(std::strcmp(a, b), flag);
}

// The team and league columns: the texts, then the players of one club by name A..Z.
int16_t by_club_text(const char* ta, const char* tb, const PLAYER* a, const PLAYER* b, int32_t flag) {
    const int16_t c = byte_text_order(ta, tb, flag);
    if (c == EMPTY_TEXT) return 0;
    if (c != 0) return c;
    // With the flag set the name order has run Z to A, and the negation turns it back, so players
    // of one club stay A to Z under both flags. The id tie is turned with it: equal names give the
    // higher id first with the flag clear and the lower one with it set.
    const int16_t by_name = compare_players_by_name(a, b, flag);
    return static_cast<int16_t>(flag != 0 ? -by_name : by_name);
}

// An id of 0 or below means no team and is answered with null without a lookup. Callers have to
// test for null.
const TEAM* team_of(const PERSON& person) {
    return person.team_id > 0 ? lookups().team(person.team_id) : nullptr;
}
// Reads the person's own league_id. get_person_team_league_level and team_league_id go through the
// team instead, so the two ways need not name the same league.
const LEAGUE* league_of(const PERSON& person) {
    return person.league_id > 0 ? lookups().league(person.league_id) : nullptr;
}

// The value 7 is moved below 0 so that it does not rank above 6: with the flag clear the values
// run from 6 down to 0 and then 7.
int32_t popularity(uint8_t value) { return value == 7 ? -1 : value; }

}  // namespace

namespace {

// The last ranking made: only its ranks are all of one scale.
uint32_t latest_ranking = 0;

// An entry's text as compare_text_folded reads it: per character its folded letters, case ignored, as two
// bytes (the second 0 for one letter), so that the byte order of two keys is that comparison's order.
void append_name_key(std::string& keys, const char* text) {
    // Two bytes of working space handed to the fold call. The result is used up within the same
    // round, before the next call can overwrite it.
    char scratch[2];
    for (const char* c = text; *c != '\0'; ++c) {
        const char* letters = fold_latin1_letter(*c, scratch);
        // Two bytes are written per character whatever the folding gives, so later characters stay
        // lined up: Ab becomes a, 0, b, 0, and a character that folds to two letters fills both
        // places.
        keys.push_back(ascii_lower(letters[0]));
        // The second letter is read only after the first is known not to be the terminator, so the
        // read stays inside the folded text.
        keys.push_back(letters[0] != '\0' && letters[1] != '\0' ? ascii_lower(letters[1]) : '\0');
    }
}

}  // namespace

// Gives each player's two names a number in list order, so that a sort can compare integers
// instead of folding texts at each comparison. It collects the distinct name records, builds a
// byte key for each, sorts the keys, numbers them and copies the numbers to the players. The
// returned stamp goes to LIST_NAME_RANKS_SCOPE; 0 means that no usable ranking was made.
uint32_t rank_list_names(const PTRARRAY& players) {
    // The stamp is taken before anything can fail, so even a ranking that ends in 0 makes the
    // older ones stale.
    const uint32_t ranking = ++latest_ranking;
    std::vector<PERSON_NAME*> entries;
    entries.reserve(static_cast<size_t>(players.get_count()));
    for (int32_t i = 0; i < players.get_count(); ++i) {
        const PLAYER* player = players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        // A player without one of his name records cannot be ranked, and the whole list then falls
        // back to comparing records. Null places in the list are merely skipped, here and in the
        // last loop.
        if (player->first_name == nullptr || player->last_name == nullptr) return 0;
        for (PERSON_NAME* entry : {player->last_name, player->first_name}) {
            // A record already carrying this stamp was met before in this call and is not
            // collected twice. Last and first names go into one list, so their ranks share one
            // scale.
            if (entry->list_ranking == ranking) continue;
            entry->list_ranking = ranking;
            entries.push_back(entry);
        }
    }
    // The keys one after another; each entry sorted by the first sixteen bytes of its key, then the rest.
    struct KEYED_NAME {
        // The first sixteen key bytes, packed with the earliest byte highest, so that comparing
        // the integers gives the byte order without going to the buffer.
        uint64_t head[2];
        // Place and length of the key in the shared buffer. An offset stays right when the growing
        // buffer moves, where a pointer would not.
        uint32_t at;
        uint32_t length;
        PERSON_NAME* entry;
    };
    std::string keys;
    // Sixteen bytes cover eight characters. This is a starting size and no limit; the string grows
    // when names are longer.
    keys.reserve(entries.size() * 16);
    std::vector<KEYED_NAME> keyed(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const size_t at = keys.size();
        append_name_key(keys, entries[i]->get_name().c_str());
        KEYED_NAME& name = keyed[i];
        // This must run while the key is still the last one in the buffer, because keys.size()
        // serves as its end. Once the next key is appended, the same test would let that key's
        // bytes in.
        for (size_t word = 0; word < 2; ++word) {
            // Shifting before each byte puts the first byte at the top: the key a, 0, b, 0 gives
            // 0x6100620000000000. Places past the key's end count as 0.
            uint64_t head = 0;
            for (size_t k = word * 8; k < word * 8 + 8; ++k)
                head = head << 8 | (at + k < keys.size() ? static_cast<unsigned char>(keys[at + k]) : 0u);
            name.head[word] = head;
        }
        name.at = static_cast<uint32_t>(at);
        name.length = static_cast<uint32_t>(keys.size() - at);
        name.entry = entries[i];
    }
    // The views point into keys, so the buffer must not change from here until the ranks are given
    // out.
    const auto key_of = [&keys](const KEYED_NAME& name) {
        return std::string_view(keys.data() + name.at, name.length);
    };
    // Settles a pair by the packed heads where they differ and reads the full keys only when the
    // first sixteen bytes match. string_view compares char bytes as unsigned, the same order as
    // the heads give. The sort need not be stable, since equal keys receive equal ranks.
    std::sort(keyed.begin(), keyed.end(), [&](const KEYED_NAME& a, const KEYED_NAME& b) {
        if (a.head[0] != b.head[0]) return a.head[0] < b.head[0];
        if (a.head[1] != b.head[1]) return a.head[1] < b.head[1];
        return key_of(a) < key_of(b);
    });
    int32_t rank = 0;
    for (size_t i = 0; i < keyed.size(); ++i) {
        // The rank rises only when the key changes: adams, baker, baker, cole get 0, 1, 1, 2. Two
        // records with the same folded text thus tie, and the name comparison moves on to its next
        // step.
        if (i > 0 && key_of(keyed[i - 1]) != key_of(keyed[i])) ++rank;
        keyed[i].entry->list_rank = rank;
    }
    // A second pass is needed because the ranks are known only after the sort. The name pointers
    // need no test here, for the first pass returned on a null one.
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PLAYER* player = players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        player->list_name_ranks[0] = player->last_name->list_rank;
        player->list_name_ranks[1] = player->first_name->list_rank;
    }
    return ranking;
}

// A later ranking rewrites the ranks stored in records and players, so an older stamp is refused:
// after rankings 5 and 6, 5 no longer counts. The test for 0 keeps a failed stamp from matching
// the counter's starting value.
bool list_names_ranked(uint32_t ranking) { return ranking != 0 && ranking == latest_ranking; }

// Switches the name comparisons to the stored ranks for its lifetime, provided the stamp is still
// the newest. With a stale or 0 stamp the sort runs on the name records. The persons compared
// inside the scope must be the ones that were ranked, since someone left out carries ranks of
// another list or none.
LIST_NAME_RANKS_SCOPE::LIST_NAME_RANKS_SCOPE(uint32_t ranking) {
    // Inside another scope (a sort within a sort) these players compare their names themselves.
    outer_ = names_ranked;
    // Inside another scope names_ranked is set to false and not just left alone, because the inner
    // list may hold players the outer ranking never saw.
    names_ranked = !outer_ && list_names_ranked(ranking);
    // Records whether this scope itself turned the ranks on.
    active_ = names_ranked;
}

// Puts back the state found on entry, so after a nested sort the outer one goes on with its ranks.
// Scopes must therefore end in the reverse of the order in which they began, as local variables do
// by themselves.
LIST_NAME_RANKS_SCOPE::~LIST_NAME_RANKS_SCOPE() { names_ranked = outer_; }

// --- Names and ids ------------------------------------------------------------------------

int16_t compare_players_by_name(const PLAYER* a, const PLAYER* b, int32_t flag) {
    // The last name leads, then the first name, then the id. Many of the orders below fall back on
    // this one for their ties, so a change here is felt well beyond the name column.
    return person_name_order(*a, *b, flag, false);
}

// The same steps with the first name leading; the last name settles equal first names.
int16_t compare_players_by_first_name(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return person_name_order(*a, *b, flag, true);
}

// Shares its code with compare_players_by_name, so a player sorts alike through either type.
int16_t compare_persons_by_name(const PERSON* a, const PERSON* b, int32_t flag) {
    return person_name_order(*a, *b, flag, false);
}

// Players without a nickname are compared as zzzzz, which puts them behind names with earlier
// letters when the flag is clear and ahead of them when it is set. There is no second key: two
// equal nicknames, or two players without one, give 0.
int16_t compare_players_by_nickname(const PLAYER* a, const PLAYER* b, int32_t flag) {
    const char* ta = a->nick_name != nullptr ? a->nick_name->get_name().c_str() : "zzzzz";
    const char* tb = b->nick_name != nullptr ? b->nick_name->get_name().c_str() : "zzzzz";
    return text_order(compare_text_folded(ta, tb, true), flag);
}

// A set flag puts the lower id first, a clear one the higher.
int16_t compare_persons_by_id(const PERSON* a, const PERSON* b, int32_t flag) {
    return order(a->id, b->id, flag);
}

// Groups players by club in the order of the ids, not of the club names. Teammates compare equal
// and have no further key, so their order among themselves is left to the sort.
int16_t compare_players_by_team_id(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return order(a->team_id, b->team_id, flag);
}

// The same grouping by organization id, again without a tie-break.
int16_t compare_players_by_organization_id(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return order(a->organization_id, b->organization_id, flag);
}

// --- Personal data ----------------------------------------------------------------------------

int16_t compare_persons_by_date_of_birth(const PERSON* a, const PERSON* b, int32_t flag) {
    const CALENDAR_DATE& da = a->date_of_birth;
    const CALENDAR_DATE& db = b->date_of_birth;
    int16_t c = 0;
    // The sign is first worked out as if earlier dates came first, and is turned below for a clear
    // flag.
    if (da.is_earlier_than(db))
        c = -1;
    else if (da.is_later_than(db))
        c = 1;
    // With the flag clear the later birth date comes first, that is the younger person: born in
    // 1995 goes before born in 1990. This matches the number orders, where the larger value leads.
    if (c != 0) return static_cast<int16_t>(flag != 0 ? c : -c);
    return compare_persons_by_name(a, b, flag);
}

// With the flag clear the oldest come first, the reverse of the birth date order under the same
// flag. Persons of equal age go by name, not by birth date.
int16_t compare_persons_by_age(const PERSON* a, const PERSON* b, int32_t flag) {
    return by_person_number(a->age, b->age, a, b, flag);
}
// Sorts by the city's id, so the list groups people by birthplace but does not run through the
// cities alphabetically.
int16_t compare_persons_by_city_of_birth(const PERSON* a, const PERSON* b, int32_t flag) {
    return by_person_number(a->city_of_birth_id, b->city_of_birth_id, a, b, flag);
}
// Nation ids decide here too; the nation's name is not looked up.
int16_t compare_persons_by_nation(const PERSON* a, const PERSON* b, int32_t flag) {
    return by_person_number(a->nation_id, b->nation_id, a, b, flag);
}
int16_t compare_persons_by_height(const PERSON* a, const PERSON* b, int32_t flag) {
    return by_person_number(a->height, b->height, a, b, flag);
}
int16_t compare_persons_by_weight(const PERSON* a, const PERSON* b, int32_t flag) {
    return by_person_number(a->weight, b->weight, a, b, flag);
}
// Orders by the stored code for the batting side. Equal codes end up together, and the names order
// the people within each group.
int16_t compare_persons_by_bats(const PERSON* a, const PERSON* b, int32_t flag) {
    return by_person_number(a->bats, b->bats, a, b, flag);
}
int16_t compare_persons_by_throws(const PERSON* a, const PERSON* b, int32_t flag) {
    return by_person_number(a->throws, b->throws, a, b, flag);
}
// Uses the stored experience figure and not the service years or days, which have their own orders
// in the contract section.
int16_t compare_persons_by_experience(const PERSON* a, const PERSON* b, int32_t flag) {
    return by_person_number(a->experience, b->experience, a, b, flag);
}
// The personality orders from here on compare the raw trait values, so with the flag clear the
// highest value leads and equal values go by name.
int16_t compare_persons_by_leader(const PERSON* a, const PERSON* b, int32_t flag) {
    return by_person_number(a->personality_leader, b->personality_leader, a, b, flag);
}
// This is the trait itself, not the affinity to one team, which PLAYER::get_loyalty_affinity
// derives from it and the seasons spent there.
int16_t compare_persons_by_loyalty(const PERSON* a, const PERSON* b, int32_t flag) {
    return by_person_number(a->personality_loyalty, b->personality_loyalty, a, b, flag);
}
int16_t compare_persons_by_play_for_winner(const PERSON* a, const PERSON* b, int32_t flag) {
    return by_person_number(a->personality_play_for_winner, b->personality_play_for_winner, a, b, flag);
}
int16_t compare_persons_by_greed(const PERSON* a, const PERSON* b, int32_t flag) {
    return by_person_number(a->personality_greed, b->personality_greed, a, b, flag);
}
int16_t compare_persons_by_work_ethic(const PERSON* a, const PERSON* b, int32_t flag) {
    return by_person_number(a->personality_work_ethic, b->personality_work_ethic, a, b, flag);
}
int16_t compare_persons_by_intelligence(const PERSON* a, const PERSON* b, int32_t flag) {
    return by_person_number(a->personality_intelligence, b->personality_intelligence, a, b, flag);
}

// Finds the league through the person's team, not through his own league_id. No team, a team
// without a league and a league that is not found give 0.
int32_t get_person_team_league_level(const PERSON& person) {
    const TEAM* team = team_of(person);
    const LEAGUE* league =
        team != nullptr && team->league_id > 0 ? lookups().league(team->league_id) : nullptr;
    return league != nullptr ? league->league_level : 0;
}

// People without a league count as level 0 and so stand ahead of positive levels with the flag set
// and behind them with it clear. Equal levels give 0 and have no second key.
int16_t compare_persons_by_league_level(const PERSON* a, const PERSON* b, int32_t flag) {
    return order(get_person_team_league_level(*a), get_person_team_league_level(*b), flag);
}

// --- The player's club and standing --------------------------------------------------------

int16_t compare_players_by_position(const PLAYER* a, const PLAYER* b, int32_t flag) {
    // The position code decides first. Within a position the role order takes over with the same
    // flag; there role 0 leads under both flags, and equal roles go by name A to Z.
    const int16_t c = order(a->position, b->position, flag);
    return c != 0 ? c : compare_players_by_role(a, b, flag);
}

// Role 0 comes first under both flags. compare_players_by_position relies on this order for its
// ties.
int16_t compare_players_by_role(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return zero_first(a->role, b->role, a, b, flag);
}

// A uniform number of 0 leads under both flags: 0, 5 and 12 run in that order with the flag set
// and as 0, 12, 5 with it clear. Players sharing a number go A to Z either way.
int16_t compare_players_by_uniform_number(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return zero_first(a->uniform_number, b->uniform_number, a, b, flag);
}

// The pointer leads into the team's own name, not into a copy, so it holds only while the team
// exists and that text stays unchanged. A player without a team gets an empty text rather than
// null.
const char* get_player_team_name_text(const PLAYER& player) {
    const TEAM* team = team_of(player);
    return team != nullptr ? team->name.c_str() : "";
}
const char* get_player_team_abbreviation_text(const PLAYER& player) {
    const TEAM* team = team_of(player);
    return team != nullptr ? team->abbr.c_str() : "";
}
// Goes by the player's own league_id, so a player with a league but no team can still get a text
// here.
const char* get_player_league_name_text(const PLAYER& player) {
    const LEAGUE* league = league_of(player);
    return league != nullptr ? league->name.c_str() : "";
}
const char* get_player_league_abbreviation_text(const PLAYER& player) {
    const LEAGUE* league = league_of(player);
    return league != nullptr ? league->abbr.c_str() : "";
}

// The text and not the team id decides, so two clubs with the same name are merged into one group
// of players, listed A to Z under both flags.
int16_t compare_players_by_team_name(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_club_text(get_player_team_name_text(*a), get_player_team_name_text(*b), a, b, flag);
}
int16_t compare_players_by_team_abbreviation(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_club_text(get_player_team_abbreviation_text(*a), get_player_team_abbreviation_text(*b), a, b,
                        flag);
}
// Players of one league run A to Z by their own names, without regard to their clubs.
int16_t compare_players_by_league_name(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_club_text(get_player_league_name_text(*a), get_player_league_name_text(*b), a, b, flag);
}
int16_t compare_players_by_league_abbreviation(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_club_text(get_player_league_abbreviation_text(*a), get_player_league_abbreviation_text(*b), a,
                        b, flag);
}

// Orders by the number of the status code; players with equal codes give 0 and keep no set order
// among themselves.
int16_t compare_players_by_status(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return order(a->status_code, b->status_code, flag);
}

// Morale is computed for both players at each comparison, not read from a stored total. The
// const_cast is there because the method is called on a non-const player. Equal morale gives 0.
int16_t compare_players_by_morale(const PLAYER* a, const PLAYER* b, int32_t flag) {
    // compute_morale holds the stored parts to their range; the order reads only its answer.
    return order(const_cast<PLAYER*>(a)->compute_morale(), const_cast<PLAYER*>(b)->compute_morale(), flag);
}

// The value 7 sorts below 0 here, as popularity arranges; comparing national_pop directly would
// put it above 6. Equal values have no further key.
int16_t compare_players_by_national_popularity(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return order(popularity(a->national_pop), popularity(b->national_pop), flag);
}
int16_t compare_players_by_local_popularity(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return order(popularity(a->local_pop), popularity(b->local_pop), flag);
}

// Compares the grade already stored on the player and computes nothing, so list_overall_grade must
// be up to date before the sort starts. Equal grades go by id.
int16_t compare_players_by_overall_rating(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number_then_id(a->list_overall_grade, b->list_overall_grade, a, b, flag);
}
// Reads the stored potential grade under the same condition; the overall grade does not break its
// ties.
int16_t compare_players_by_potential_rating(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number_then_id(a->list_potential_grade, b->list_potential_grade, a, b, flag);
}
int16_t compare_players_by_competition(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number_then_id(a->competition_level, b->competition_level, a, b, flag);
}
// With the flag clear the largest prone_overall comes first, and ties go by id, the higher one
// leading.
int16_t compare_players_by_injury_history(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number_then_id(a->prone_overall, b->prone_overall, a, b, flag);
}

// --- Ratings and statistics ------------------------------------------------------------------

int32_t get_player_rating_at(const PLAYER& player, int32_t position) {
    // The nine position orders get their number here by way of position_rating, so a change in
    // this call moves them together.
    return player.get_position_rating_current(position, true);
}

// The single-rating orders from here on share one form: read a field from the shown ratings of
// both players and let by_number decide, the larger first with the flag clear. Both sides must
// name the same field, or the order contradicts itself when a and b are swapped.
int16_t compare_players_by_contact(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).batting_ratings_overall.contact, shown(b).batting_ratings_overall.contact, a, b,
                     flag);
}

int16_t compare_players_by_gap(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).batting_ratings_overall.gap, shown(b).batting_ratings_overall.gap, a, b, flag);
}

int16_t compare_players_by_power(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).batting_ratings_overall.power, shown(b).batting_ratings_overall.power, a, b,
                     flag);
}

int16_t compare_players_by_eye(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).batting_ratings_overall.eye, shown(b).batting_ratings_overall.eye, a, b, flag);
}

// The rating lies in a field called strikeouts but is compared like the others, the larger value
// first with the flag clear.
int16_t compare_players_by_avoid_k(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).batting_ratings_overall.strikeouts, shown(b).batting_ratings_overall.strikeouts,
                     a, b, flag);
}

// The vsl set holds the split against left-handed pitchers, the vsr set further down the one
// against right-handed pitchers.
int16_t compare_players_by_contact_vs_lhp(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).batting_ratings_vsl.contact, shown(b).batting_ratings_vsl.contact, a, b, flag);
}

int16_t compare_players_by_gap_vs_lhp(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).batting_ratings_vsl.gap, shown(b).batting_ratings_vsl.gap, a, b, flag);
}

int16_t compare_players_by_power_vs_lhp(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).batting_ratings_vsl.power, shown(b).batting_ratings_vsl.power, a, b, flag);
}

int16_t compare_players_by_eye_vs_lhp(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).batting_ratings_vsl.eye, shown(b).batting_ratings_vsl.eye, a, b, flag);
}

int16_t compare_players_by_avoid_k_vs_lhp(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).batting_ratings_vsl.strikeouts, shown(b).batting_ratings_vsl.strikeouts, a, b,
                     flag);
}

// From here the vsr split is read. Two players level in it may still differ in the overall set,
// but that is not consulted for ties; the names decide.
int16_t compare_players_by_contact_vs_rhp(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).batting_ratings_vsr.contact, shown(b).batting_ratings_vsr.contact, a, b, flag);
}

int16_t compare_players_by_gap_vs_rhp(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).batting_ratings_vsr.gap, shown(b).batting_ratings_vsr.gap, a, b, flag);
}

int16_t compare_players_by_power_vs_rhp(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).batting_ratings_vsr.power, shown(b).batting_ratings_vsr.power, a, b, flag);
}

int16_t compare_players_by_eye_vs_rhp(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).batting_ratings_vsr.eye, shown(b).batting_ratings_vsr.eye, a, b, flag);
}

int16_t compare_players_by_avoid_k_vs_rhp(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).batting_ratings_vsr.strikeouts, shown(b).batting_ratings_vsr.strikeouts, a, b,
                     flag);
}

// The potential orders read the talent set and leave the current rating out, so equal potential
// goes straight to the names.
int16_t compare_players_by_contact_potential(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).batting_ratings_talent.contact, shown(b).batting_ratings_talent.contact, a, b,
                     flag);
}

int16_t compare_players_by_gap_potential(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).batting_ratings_talent.gap, shown(b).batting_ratings_talent.gap, a, b, flag);
}

int16_t compare_players_by_power_potential(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).batting_ratings_talent.power, shown(b).batting_ratings_talent.power, a, b,
                     flag);
}

int16_t compare_players_by_eye_potential(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).batting_ratings_talent.eye, shown(b).batting_ratings_talent.eye, a, b, flag);
}

int16_t compare_players_by_avoid_k_potential(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).batting_ratings_talent.strikeouts, shown(b).batting_ratings_talent.strikeouts,
                     a, b, flag);
}

// Pitching ratings sit in sets of their own, divided like the batting ones into overall, vsl, vsr
// and talent.
int16_t compare_players_by_stuff(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).pitching_ratings_overall.stuff, shown(b).pitching_ratings_overall.stuff, a, b,
                     flag);
}

int16_t compare_players_by_movement(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).pitching_ratings_overall.movement, shown(b).pitching_ratings_overall.movement,
                     a, b, flag);
}

int16_t compare_players_by_control(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).pitching_ratings_overall.control, shown(b).pitching_ratings_overall.control, a,
                     b, flag);
}

// For pitchers the vsl set is the split against left-handed batters, where for hitters it is the
// one against left-handed pitchers.
int16_t compare_players_by_stuff_vs_lhb(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).pitching_ratings_vsl.stuff, shown(b).pitching_ratings_vsl.stuff, a, b, flag);
}

int16_t compare_players_by_movement_vs_lhb(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).pitching_ratings_vsl.movement, shown(b).pitching_ratings_vsl.movement, a, b,
                     flag);
}

int16_t compare_players_by_control_vs_lhb(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).pitching_ratings_vsl.control, shown(b).pitching_ratings_vsl.control, a, b,
                     flag);
}

int16_t compare_players_by_stuff_vs_rhb(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).pitching_ratings_vsr.stuff, shown(b).pitching_ratings_vsr.stuff, a, b, flag);
}

int16_t compare_players_by_movement_vs_rhb(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).pitching_ratings_vsr.movement, shown(b).pitching_ratings_vsr.movement, a, b,
                     flag);
}

int16_t compare_players_by_control_vs_rhb(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).pitching_ratings_vsr.control, shown(b).pitching_ratings_vsr.control, a, b,
                     flag);
}

int16_t compare_players_by_stuff_potential(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).pitching_ratings_talent.stuff, shown(b).pitching_ratings_talent.stuff, a, b,
                     flag);
}

int16_t compare_players_by_movement_potential(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).pitching_ratings_talent.movement, shown(b).pitching_ratings_talent.movement, a,
                     b, flag);
}

int16_t compare_players_by_control_potential(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).pitching_ratings_talent.control, shown(b).pitching_ratings_talent.control, a, b,
                     flag);
}

// Also the tie-break of the pitch orders. It has to stay on by_number: if it went through
// by_pitch, two equal velocities would call this method again without end.
int16_t compare_players_by_velocity(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).pitching_ratings_misc.velocity, shown(b).pitching_ratings_misc.velocity, a, b,
                     flag);
}

int16_t compare_players_by_stamina(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).pitching_ratings_misc.stamina, shown(b).pitching_ratings_misc.stamina, a, b,
                     flag);
}

// Sorts by the ground_fly rating alone. Unlike compare_players_by_pitching_gb_fb_ratio further
// down, it does not use the pitching statistics.
int16_t compare_players_by_ground_fly(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).pitching_ratings_misc.ground_fly, shown(b).pitching_ratings_misc.ground_fly, a,
                     b, flag);
}

int16_t compare_players_by_hold(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).pitching_ratings_misc.hold, shown(b).pitching_ratings_misc.hold, a, b, flag);
}

// The pitch orders run through by_pitch: the rating, then the shown velocity, then the names.
// Pitchers with the same value, for instance two with 0 for this pitch, are therefore still listed
// by velocity.
int16_t compare_players_by_fastball(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_pitch(shown(a).pitching_ratings_pitches.fastball, shown(b).pitching_ratings_pitches.fastball, a,
                    b, flag);
}

int16_t compare_players_by_slider(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_pitch(shown(a).pitching_ratings_pitches.slider, shown(b).pitching_ratings_pitches.slider, a, b,
                    flag);
}

int16_t compare_players_by_curveball(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_pitch(shown(a).pitching_ratings_pitches.curveball, shown(b).pitching_ratings_pitches.curveball,
                    a, b, flag);
}

int16_t compare_players_by_screwball(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_pitch(shown(a).pitching_ratings_pitches.screwball, shown(b).pitching_ratings_pitches.screwball,
                    a, b, flag);
}

int16_t compare_players_by_forkball(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_pitch(shown(a).pitching_ratings_pitches.forkball, shown(b).pitching_ratings_pitches.forkball, a,
                    b, flag);
}

int16_t compare_players_by_changeup(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_pitch(shown(a).pitching_ratings_pitches.changeup, shown(b).pitching_ratings_pitches.changeup, a,
                    b, flag);
}

int16_t compare_players_by_sinker(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_pitch(shown(a).pitching_ratings_pitches.sinker, shown(b).pitching_ratings_pitches.sinker, a, b,
                    flag);
}

int16_t compare_players_by_splitter(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_pitch(shown(a).pitching_ratings_pitches.splitter, shown(b).pitching_ratings_pitches.splitter, a,
                    b, flag);
}

int16_t compare_players_by_knuckleball(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_pitch(shown(a).pitching_ratings_pitches.knuckleball,
                    shown(b).pitching_ratings_pitches.knuckleball, a, b, flag);
}

int16_t compare_players_by_cutter(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_pitch(shown(a).pitching_ratings_pitches.cutter, shown(b).pitching_ratings_pitches.cutter, a, b,
                    flag);
}

int16_t compare_players_by_circle_change(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_pitch(shown(a).pitching_ratings_pitches.circlechange,
                    shown(b).pitching_ratings_pitches.circlechange, a, b, flag);
}

int16_t compare_players_by_knuckle_curve(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_pitch(shown(a).pitching_ratings_pitches.knucklecurve,
                    shown(b).pitching_ratings_pitches.knucklecurve, a, b, flag);
}

// For the potential ratings a tie still goes to the present velocity, since by_pitch calls the one
// velocity order.
int16_t compare_players_by_fastball_potential(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_pitch(shown(a).pitching_ratings_pitches_talent.fastball,
                    shown(b).pitching_ratings_pitches_talent.fastball, a, b, flag);
}

int16_t compare_players_by_slider_potential(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_pitch(shown(a).pitching_ratings_pitches_talent.slider,
                    shown(b).pitching_ratings_pitches_talent.slider, a, b, flag);
}

int16_t compare_players_by_curveball_potential(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_pitch(shown(a).pitching_ratings_pitches_talent.curveball,
                    shown(b).pitching_ratings_pitches_talent.curveball, a, b, flag);
}

int16_t compare_players_by_screwball_potential(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_pitch(shown(a).pitching_ratings_pitches_talent.screwball,
                    shown(b).pitching_ratings_pitches_talent.screwball, a, b, flag);
}

int16_t compare_players_by_forkball_potential(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_pitch(shown(a).pitching_ratings_pitches_talent.forkball,
                    shown(b).pitching_ratings_pitches_talent.forkball, a, b, flag);
}

int16_t compare_players_by_changeup_potential(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_pitch(shown(a).pitching_ratings_pitches_talent.changeup,
                    shown(b).pitching_ratings_pitches_talent.changeup, a, b, flag);
}

int16_t compare_players_by_sinker_potential(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_pitch(shown(a).pitching_ratings_pitches_talent.sinker,
                    shown(b).pitching_ratings_pitches_talent.sinker, a, b, flag);
}

int16_t compare_players_by_splitter_potential(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_pitch(shown(a).pitching_ratings_pitches_talent.splitter,
                    shown(b).pitching_ratings_pitches_talent.splitter, a, b, flag);
}

int16_t compare_players_by_knuckleball_potential(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_pitch(shown(a).pitching_ratings_pitches_talent.knuckleball,
                    shown(b).pitching_ratings_pitches_talent.knuckleball, a, b, flag);
}

int16_t compare_players_by_cutter_potential(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_pitch(shown(a).pitching_ratings_pitches_talent.cutter,
                    shown(b).pitching_ratings_pitches_talent.cutter, a, b, flag);
}

int16_t compare_players_by_circle_change_potential(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_pitch(shown(a).pitching_ratings_pitches_talent.circlechange,
                    shown(b).pitching_ratings_pitches_talent.circlechange, a, b, flag);
}

int16_t compare_players_by_knuckle_curve_potential(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_pitch(shown(a).pitching_ratings_pitches_talent.knucklecurve,
                    shown(b).pitching_ratings_pitches_talent.knucklecurve, a, b, flag);
}

// The infield, outfield and catcher ratings are compared without looking at the position a player
// holds, so an outfielder's infield rating takes part as it stands.
int16_t compare_players_by_infield_range(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).fielding_ratings.infield_range, shown(b).fielding_ratings.infield_range, a, b,
                     flag);
}

int16_t compare_players_by_infield_arm(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).fielding_ratings.infield_arm, shown(b).fielding_ratings.infield_arm, a, b,
                     flag);
}

int16_t compare_players_by_turn_dp(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).fielding_ratings.turn_doubleplay, shown(b).fielding_ratings.turn_doubleplay, a,
                     b, flag);
}

// This is the rating kept among the fielding ratings, not a figure from the fielding statistics.
// The larger rating leads with the flag clear.
int16_t compare_players_by_infield_error(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).fielding_ratings.infield_error, shown(b).fielding_ratings.infield_error, a, b,
                     flag);
}

int16_t compare_players_by_outfield_range(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).fielding_ratings.outfield_range, shown(b).fielding_ratings.outfield_range, a, b,
                     flag);
}

int16_t compare_players_by_outfield_arm(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).fielding_ratings.outfield_arm, shown(b).fielding_ratings.outfield_arm, a, b,
                     flag);
}

int16_t compare_players_by_outfield_error(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).fielding_ratings.outfield_error, shown(b).fielding_ratings.outfield_error, a, b,
                     flag);
}

int16_t compare_players_by_catcher_arm(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).fielding_ratings.catcher_arm, shown(b).fielding_ratings.catcher_arm, a, b,
                     flag);
}

int16_t compare_players_by_catcher_ability(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).fielding_ratings.catcher_ability, shown(b).fielding_ratings.catcher_ability, a,
                     b, flag);
}

// Speed, stealing and baserunning are separate ratings, and none of them breaks a tie in another;
// equal values go to the names.
int16_t compare_players_by_speed(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).running_ratings.speed, shown(b).running_ratings.speed, a, b, flag);
}

int16_t compare_players_by_stealing(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).running_ratings.stealing, shown(b).running_ratings.stealing, a, b, flag);
}

int16_t compare_players_by_baserunning(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(shown(a).running_ratings.baserunning, shown(b).running_ratings.baserunning, a, b, flag);
}

// Positions are given by the usual baseball scoring numbers: 1 pitcher, 2 catcher, 3 to 5 first,
// second and third base, 6 shortstop, 7 to 9 left, center and right field. The number must be the
// same on both sides of the call.
int16_t compare_players_by_rating_at_p(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(position_rating(*a, 1), position_rating(*b, 1), a, b, flag);
}

int16_t compare_players_by_rating_at_c(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(position_rating(*a, 2), position_rating(*b, 2), a, b, flag);
}

int16_t compare_players_by_rating_at_1b(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(position_rating(*a, 3), position_rating(*b, 3), a, b, flag);
}

int16_t compare_players_by_rating_at_2b(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(position_rating(*a, 4), position_rating(*b, 4), a, b, flag);
}

int16_t compare_players_by_rating_at_3b(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(position_rating(*a, 5), position_rating(*b, 5), a, b, flag);
}

// Shortstop is 6 and third base 5, although the shortstop plays between second and third; the
// numbers do not follow the places on the field.
int16_t compare_players_by_rating_at_ss(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(position_rating(*a, 6), position_rating(*b, 6), a, b, flag);
}

int16_t compare_players_by_rating_at_lf(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(position_rating(*a, 7), position_rating(*b, 7), a, b, flag);
}

int16_t compare_players_by_rating_at_cf(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(position_rating(*a, 8), position_rating(*b, 8), a, b, flag);
}

int16_t compare_players_by_rating_at_rf(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(position_rating(*a, 9), position_rating(*b, 9), a, b, flag);
}

// The batting orders call batting_stats() on both players at each comparison and take one field
// from it. Larger figures lead with the flag clear, whether or not a large figure is good for a
// hitter, and equal ones go by name.
int16_t compare_players_by_batting_g(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().g, b->batting_stats().g, a, b, flag);
}

int16_t compare_players_by_batting_gs(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().gs, b->batting_stats().gs, a, b, flag);
}

int16_t compare_players_by_batting_pa(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().pa, b->batting_stats().pa, a, b, flag);
}

int16_t compare_players_by_batting_ab(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().ab, b->batting_stats().ab, a, b, flag);
}

int16_t compare_players_by_batting_h(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().h, b->batting_stats().h, a, b, flag);
}

int16_t compare_players_by_batting_k(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().k, b->batting_stats().k, a, b, flag);
}

int16_t compare_players_by_batting_tb(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().tb, b->batting_stats().tb, a, b, flag);
}

int16_t compare_players_by_batting_1b(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().s, b->batting_stats().s, a, b, flag);
}

int16_t compare_players_by_batting_2b(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().d, b->batting_stats().d, a, b, flag);
}

int16_t compare_players_by_batting_3b(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().t, b->batting_stats().t, a, b, flag);
}

int16_t compare_players_by_batting_hr(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().hr, b->batting_stats().hr, a, b, flag);
}

int16_t compare_players_by_batting_sb(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().sb, b->batting_stats().sb, a, b, flag);
}

int16_t compare_players_by_batting_cs(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().cs, b->batting_stats().cs, a, b, flag);
}

// Totals are compared as they stand, without regard to how many games or plate appearances lie
// behind them.
int16_t compare_players_by_batting_rbi(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().rbi, b->batting_stats().rbi, a, b, flag);
}

int16_t compare_players_by_batting_r(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().r, b->batting_stats().r, a, b, flag);
}

int16_t compare_players_by_batting_bb(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().bb, b->batting_stats().bb, a, b, flag);
}

int16_t compare_players_by_batting_ibb(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().ibb, b->batting_stats().ibb, a, b, flag);
}

int16_t compare_players_by_batting_hp(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().hp, b->batting_stats().hp, a, b, flag);
}

int16_t compare_players_by_batting_sh(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().sh, b->batting_stats().sh, a, b, flag);
}

int16_t compare_players_by_batting_sf(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().sf, b->batting_stats().sf, a, b, flag);
}

int16_t compare_players_by_batting_ci(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().ci, b->batting_stats().ci, a, b, flag);
}

// Grounding into double plays is a cost to the hitter, yet the flag means the same as elsewhere:
// the most come first when it is clear.
int16_t compare_players_by_batting_gdp(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().gdp, b->batting_stats().gdp, a, b, flag);
}

int16_t compare_players_by_batting_ebh(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().ebh, b->batting_stats().ebh, a, b, flag);
}

int16_t compare_players_by_batting_pitches_seen(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().pitches_seen, b->batting_stats().pitches_seen, a, b, flag);
}

// Rates are compared without a minimum of playing time, so a hitter with few at-bats can lead the
// list. A qualifying limit has to be applied to the list itself, outside the comparison.
int16_t compare_players_by_batting_avg(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().avg, b->batting_stats().avg, a, b, flag);
}

int16_t compare_players_by_batting_obp(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().obp, b->batting_stats().obp, a, b, flag);
}

int16_t compare_players_by_batting_slg(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().slg, b->batting_stats().slg, a, b, flag);
}

int16_t compare_players_by_batting_rc(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().rc, b->batting_stats().rc, a, b, flag);
}

int16_t compare_players_by_batting_rc27(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().rc27, b->batting_stats().rc27, a, b, flag);
}

int16_t compare_players_by_batting_iso(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().iso, b->batting_stats().iso, a, b, flag);
}

int16_t compare_players_by_batting_woba(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().woba, b->batting_stats().woba, a, b, flag);
}

// Compares the stored ops and does not add obp and slg itself, so the order is right only while
// that field is current.
int16_t compare_players_by_batting_ops(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().ops, b->batting_stats().ops, a, b, flag);
}

// Reads the stored sbp rate without the number of attempts, so a runner with one steal in one try
// stands level with any other perfect rate.
int16_t compare_players_by_batting_sb_pct(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().sbp, b->batting_stats().sbp, a, b, flag);
}

int16_t compare_players_by_batting_stat_535(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().ws, b->batting_stats().ws, a, b, flag);
}

int16_t compare_players_by_batting_vorp(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().vorp, b->batting_stats().vorp, a, b, flag);
}

// ops_plus is a stored figure of its own and may list players differently from plain ops, which is
// not used for its ties.
int16_t compare_players_by_batting_ops_plus(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->batting_stats().ops_plus, b->batting_stats().ops_plus, a, b, flag);
}

// For the pitching orders both players' figures come from pitching_stats(). As with batting, the
// larger leads with the flag clear and ties go to the name order.
int16_t compare_players_by_pitching_g(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().g, b->pitching_stats().g, a, b, flag);
}

int16_t compare_players_by_pitching_gs(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().gs, b->pitching_stats().gs, a, b, flag);
}

int16_t compare_players_by_pitching_w(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().w, b->pitching_stats().w, a, b, flag);
}

int16_t compare_players_by_pitching_l(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().l, b->pitching_stats().l, a, b, flag);
}

// Compares the stored rate winp alone: a pitcher with one win and no loss stands level with one
// who has ten wins and no loss, and the names then decide.
int16_t compare_players_by_pitching_win_pct(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().winp, b->pitching_stats().winp, a, b, flag);
}

int16_t compare_players_by_pitching_svo(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().svo, b->pitching_stats().svo, a, b, flag);
}

int16_t compare_players_by_pitching_sv(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().s, b->pitching_stats().s, a, b, flag);
}

// As with the winning rate, the number of chances behind svp plays no part.
int16_t compare_players_by_pitching_sv_pct(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().svp, b->pitching_stats().svp, a, b, flag);
}

int16_t compare_players_by_pitching_bs(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().bs, b->pitching_stats().bs, a, b, flag);
}

// With the flag clear the highest rate of blown saves comes first, so the flag must be set to have
// the lowest at the top.
int16_t compare_players_by_pitching_bs_pct(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().bsvp, b->pitching_stats().bsvp, a, b, flag);
}

int16_t compare_players_by_pitching_hld(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().hld, b->pitching_stats().hld, a, b, flag);
}

int16_t compare_players_by_pitching_bf(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().bf, b->pitching_stats().bf, a, b, flag);
}

int16_t compare_players_by_pitching_ab(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().ab, b->pitching_stats().ab, a, b, flag);
}

int16_t compare_players_by_pitching_ha(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().ha, b->pitching_stats().ha, a, b, flag);
}

int16_t compare_players_by_pitching_1b(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().sa, b->pitching_stats().sa, a, b, flag);
}

int16_t compare_players_by_pitching_2b(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().da, b->pitching_stats().da, a, b, flag);
}

int16_t compare_players_by_pitching_3b(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().ta, b->pitching_stats().ta, a, b, flag);
}

int16_t compare_players_by_pitching_hr(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().hra, b->pitching_stats().hra, a, b, flag);
}

int16_t compare_players_by_pitching_tb(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().tb, b->pitching_stats().tb, a, b, flag);
}

int16_t compare_players_by_pitching_r(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().r, b->pitching_stats().r, a, b, flag);
}

int16_t compare_players_by_pitching_er(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().er, b->pitching_stats().er, a, b, flag);
}

int16_t compare_players_by_pitching_bb(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().bb, b->pitching_stats().bb, a, b, flag);
}

int16_t compare_players_by_pitching_k(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().k, b->pitching_stats().k, a, b, flag);
}

int16_t compare_players_by_pitching_ibb(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().iw, b->pitching_stats().iw, a, b, flag);
}

int16_t compare_players_by_pitching_hp(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().hp, b->pitching_stats().hp, a, b, flag);
}

int16_t compare_players_by_pitching_sh(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().sh, b->pitching_stats().sh, a, b, flag);
}

int16_t compare_players_by_pitching_sf(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().sf, b->pitching_stats().sf, a, b, flag);
}

int16_t compare_players_by_pitching_wp(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().wp, b->pitching_stats().wp, a, b, flag);
}

int16_t compare_players_by_pitching_bk(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().bk, b->pitching_stats().bk, a, b, flag);
}

int16_t compare_players_by_pitching_ci(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().ci, b->pitching_stats().ci, a, b, flag);
}

int16_t compare_players_by_pitching_dp(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().dp, b->pitching_stats().dp, a, b, flag);
}

// A low ERA is the better one, but the order does not turn for that: 4.25 comes before 3.10 with
// the flag clear. A list with the best pitchers on top needs the flag set, and the names within
// equal ERAs then run Z to A.
int16_t compare_players_by_pitching_era(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().era, b->pitching_stats().era, a, b, flag);
}

// avg, obp, slg and ops exist in both sets of statistics. Read from pitching_stats() they describe
// what the pitcher's opponents hit, so the low values are the good ones here.
int16_t compare_players_by_pitching_avg(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().avg, b->pitching_stats().avg, a, b, flag);
}

int16_t compare_players_by_pitching_obp(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().obp, b->pitching_stats().obp, a, b, flag);
}

int16_t compare_players_by_pitching_slg(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().slg, b->pitching_stats().slg, a, b, flag);
}

int16_t compare_players_by_pitching_ops(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().ops, b->pitching_stats().ops, a, b, flag);
}

int16_t compare_players_by_pitching_babip(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().babip, b->pitching_stats().babip, a, b, flag);
}

// Another rate where low is good: set the flag to have the lowest whip first.
int16_t compare_players_by_pitching_whip(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().whip, b->pitching_stats().whip, a, b, flag);
}

// Uses the stored kbb ratio and divides nothing here, so a pitcher without walks stands wherever
// that field's value puts him.
int16_t compare_players_by_pitching_k_per_bb(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().kbb, b->pitching_stats().kbb, a, b, flag);
}

int16_t compare_players_by_pitching_ra9(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().r9, b->pitching_stats().r9, a, b, flag);
}

// The rates per nine innings are read as stored and carry no minimum of innings, so a pitcher with
// a short record can stand at either end of the list.
int16_t compare_players_by_pitching_hr9(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().hr9, b->pitching_stats().hr9, a, b, flag);
}

int16_t compare_players_by_pitching_h9(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().h9, b->pitching_stats().h9, a, b, flag);
}

int16_t compare_players_by_pitching_bb9(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().bb9, b->pitching_stats().bb9, a, b, flag);
}

// Here the larger rate is the better one, so a clear flag gives the best first, unlike the walk
// rate just above.
int16_t compare_players_by_pitching_k9(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().k9, b->pitching_stats().k9, a, b, flag);
}

// A lower fip is better, as with ERA, and again the flag has to be set to bring the best to the
// top.
int16_t compare_players_by_pitching_fip(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().fip, b->pitching_stats().fip, a, b, flag);
}

int16_t compare_players_by_pitching_stat_650(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().ws, b->pitching_stats().ws, a, b, flag);
}

int16_t compare_players_by_pitching_vorp(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().vorp, b->pitching_stats().vorp, a, b, flag);
}

int16_t compare_players_by_pitching_relief_appearances(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().ra, b->pitching_stats().ra, a, b, flag);
}

int16_t compare_players_by_pitching_gf(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().gf, b->pitching_stats().gf, a, b, flag);
}

int16_t compare_players_by_pitching_gf_pct(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().gfp, b->pitching_stats().gfp, a, b, flag);
}

int16_t compare_players_by_pitching_qs(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().qs, b->pitching_stats().qs, a, b, flag);
}

// Reads the stored qsp rate. Equal rates go to the names and not to the number of starts behind
// them.
int16_t compare_players_by_pitching_qs_pct(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().qsp, b->pitching_stats().qsp, a, b, flag);
}

int16_t compare_players_by_pitching_cg(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().cg, b->pitching_stats().cg, a, b, flag);
}

int16_t compare_players_by_pitching_cg_pct(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().cgp, b->pitching_stats().cgp, a, b, flag);
}

int16_t compare_players_by_pitching_sho(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().sho, b->pitching_stats().sho, a, b, flag);
}

// Compares the stored pig figure; the total of pitches thrown has an order of its own further
// down.
int16_t compare_players_by_pitching_pitches_per_game(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().pig, b->pitching_stats().pig, a, b, flag);
}

int16_t compare_players_by_pitching_run_support(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().rs, b->pitching_stats().rs, a, b, flag);
}

// Ranks by the stored rsg figure, so it can list pitchers differently from the run support order
// above, and that order does not settle its ties.
int16_t compare_players_by_pitching_run_support_per_start(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().rsg, b->pitching_stats().rsg, a, b, flag);
}

int16_t compare_players_by_pitching_pitches_thrown(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().pi, b->pitching_stats().pi, a, b, flag);
}

int16_t compare_players_by_pitching_groundballs(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().gb, b->pitching_stats().gb, a, b, flag);
}

int16_t compare_players_by_pitching_flyballs(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().fb, b->pitching_stats().fb, a, b, flag);
}

// The stored gbfbp figure is used rather than a division of the two counts, so a pitcher without
// fly balls causes no division by zero here.
int16_t compare_players_by_pitching_gb_fb_ratio(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().gbfbp, b->pitching_stats().gbfbp, a, b, flag);
}

int16_t compare_players_by_pitching_sb(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().sb, b->pitching_stats().sb, a, b, flag);
}

int16_t compare_players_by_pitching_cs(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().cs, b->pitching_stats().cs, a, b, flag);
}

// era_plus runs the other way from ERA: higher is better, so a clear flag already puts the best
// first.
int16_t compare_players_by_pitching_era_plus(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().era_plus, b->pitching_stats().era_plus, a, b, flag);
}

// The fielding orders read fielding_stats(), a third set beside batting and pitching, in the same
// by_number form. The player's position plays no part in the comparison.
int16_t compare_players_by_fielding_g(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->fielding_stats().g, b->fielding_stats().g, a, b, flag);
}

int16_t compare_players_by_fielding_gs(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->fielding_stats().gs, b->fielding_stats().gs, a, b, flag);
}

int16_t compare_players_by_fielding_tc(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->fielding_stats().tc, b->fielding_stats().tc, a, b, flag);
}

int16_t compare_players_by_fielding_a(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->fielding_stats().a, b->fielding_stats().a, a, b, flag);
}

int16_t compare_players_by_fielding_po(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->fielding_stats().po, b->fielding_stats().po, a, b, flag);
}

int16_t compare_players_by_fielding_e(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->fielding_stats().e, b->fielding_stats().e, a, b, flag);
}

int16_t compare_players_by_fielding_dp(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->fielding_stats().dp, b->fielding_stats().dp, a, b, flag);
}

int16_t compare_players_by_fielding_tp(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->fielding_stats().tp, b->fielding_stats().tp, a, b, flag);
}

// No minimum of chances applies: a fielder with a single chance handled cleanly stands level with
// any other perfect rate.
int16_t compare_players_by_fielding_pct(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->fielding_stats().pct, b->fielding_stats().pct, a, b, flag);
}

// The figure comes from the field range of the statistics and is not one of the infield or
// outfield range ratings.
int16_t compare_players_by_fielding_rng(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->fielding_stats().range, b->fielding_stats().range, a, b, flag);
}

int16_t compare_players_by_fielding_sba(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->fielding_stats().sba, b->fielding_stats().sba, a, b, flag);
}

int16_t compare_players_by_fielding_rto(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->fielding_stats().rto, b->fielding_stats().rto, a, b, flag);
}

// The stored rtop rate is compared without the number of attempts behind it.
int16_t compare_players_by_fielding_rto_pct(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->fielding_stats().rtop, b->fielding_stats().rtop, a, b, flag);
}

int16_t compare_players_by_fielding_pb(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->fielding_stats().pb, b->fielding_stats().pb, a, b, flag);
}

int16_t compare_players_by_fielding_er(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->fielding_stats().er, b->fielding_stats().er, a, b, flag);
}

// Lower is better for a catcher's ERA as for a pitcher's, so the flag must be set to have the best
// first.
int16_t compare_players_by_fielding_cera(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->fielding_stats().cera, b->fielding_stats().cera, a, b, flag);
}

int16_t compare_players_by_fielding_eff(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->fielding_stats().eff, b->fielding_stats().eff, a, b, flag);
}

int16_t compare_players_by_fielding_zr(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->fielding_stats().zr, b->fielding_stats().zr, a, b, flag);
}

// Besides being an order of its own, this is the second step of compare_players_by_pitching_ip,
// and it hands equal values on to the names.
int16_t compare_players_by_pitching_outs(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pitching_stats().ipf, b->pitching_stats().ipf, a, b, flag);
}
// Equal ip values are split by ipf and then by name: two pitchers both at ip 50 with ipf 1 and 2
// put the 2 first when the flag is clear. Without the second step they would go by name at once.
int16_t compare_players_by_pitching_ip(const PLAYER* a, const PLAYER* b, int32_t flag) {
    const int16_t c = order(a->pitching_stats().ip, b->pitching_stats().ip, flag);
    return c != 0 ? c : compare_players_by_pitching_outs(a, b, flag);
}
int16_t compare_players_by_fielding_outs(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->fielding_stats().ipf, b->fielding_stats().ipf, a, b, flag);
}
// The same chain for the fielding figures: ip, then ipf, then the names, with one flag throughout.
int16_t compare_players_by_fielding_ip(const PLAYER* a, const PLAYER* b, int32_t flag) {
    const int16_t c = order(a->fielding_stats().ip, b->fielding_stats().ip, flag);
    return c != 0 ? c : compare_players_by_fielding_outs(a, b, flag);
}

// --- Contracts --------------------------------------------------------------------------------

int16_t compare_players_by_salary_figure(const PLAYER* a, const PLAYER* b, int32_t flag) {
    // The demand lies in the club part of the player's data. Apart from its own order it serves
    // compare_players_by_salary when neither player has a salary.
    return by_number(a->club().arbitration_demand, b->club().arbitration_demand, a, b, flag);
}

int16_t compare_players_by_salary(const PLAYER* a, const PLAYER* b, int32_t flag) {
    const int32_t sa = a->get_current_salary();
    const int32_t sb = b->get_current_salary();
    // The demand takes over only when both salaries are 0: demands of 700000 and 600000 then put
    // the first ahead with the flag clear. If one player earns 500000 and the other nothing, the
    // salaries decide. The test must come before by_number, which would send two zeros straight to
    // the names.
    if (sa == 0 && sb == 0) return compare_players_by_salary_figure(a, b, flag);
    return by_number(sa, sb, a, b, flag);
}

int16_t compare_players_by_arbitration_status(const PLAYER* a, const PLAYER* b, int32_t flag) {
    const LEAGUE* la = league_of(*a);
    const LEAGUE* lb = league_of(*b);
    // The questions below are put to the player's league, so unless both players have one there
    // are no ranks to compare and the names decide.
    if (la == nullptr || lb == nullptr) return compare_players_by_name(a, b, flag);
    // Rank 0 arbitration-eligible, 1 neither, 2 pre-arbitration: flag clear the lower rank first.
    auto rank = [](const LEAGUE& league, const PLAYER& player) {
        // Eligibility is asked first, so a player for whom both answers were yes would get rank 0.
        if (league.is_arbitration_eligible(player.id)) return 0;
        return league.is_pre_arbitration_player(player.id) ? 2 : 1;
    };
    // Each player is judged by his own league, as the two need not belong to the same one.
    const int32_t ra = rank(*la, *a);
    const int32_t rb = rank(*lb, *b);
    // Builds the sign by hand because the flag works the other way round from order: ranks 0 and 2
    // give -1 with the flag clear and 1 with it set. The two tests agree exactly when a belongs
    // first.
    if (ra != rb) return static_cast<int16_t>((ra < rb) == (flag == 0) ? -1 : 1);
    return compare_players_by_name(a, b, flag);
}

// Years left decide, then arbitration status, then the name. With the flag clear the longest
// remaining contracts lead, and among equal years the arbitration-eligible come before the
// pre-arbitration players; with it set both parts turn round.
int16_t compare_players_by_years_left(const PLAYER* a, const PLAYER* b, int32_t flag) {
    const int16_t c = order(a->get_contract_years_left(), b->get_contract_years_left(), flag);
    return c != 0 ? c : compare_players_by_arbitration_status(a, b, flag);
}

// Takes the contract's total and not one year's pay, so three years at 2 million come before one
// year at 5 million with the flag clear.
int16_t compare_players_by_contract_value(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->contract.get_total_salary(), b->contract.get_total_salary(), a, b, flag);
}
// The contract's stored length, where compare_players_by_years_left goes by what remains of it.
int16_t compare_players_by_contract_years(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->contract.years, b->contract.years, a, b, flag);
}
// The extension is a contract record of its own in the club part and is not added to the current
// contract.
int16_t compare_players_by_extension_value(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->club().contract_extension.get_total_salary(),
                     b->club().contract_extension.get_total_salary(), a, b, flag);
}
int16_t compare_players_by_extension_years(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->club().contract_extension.years, b->club().contract_extension.years, a, b, flag);
}
// Years and days of service are separate fields with separate orders, and neither breaks the
// other's ties: two players with 3 years each go by name even if one has 100 more days.
int16_t compare_players_by_ml_years(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->mlb_service_years, b->mlb_service_years, a, b, flag);
}
// Looks at the days alone, so 0 years and 150 days come before 5 years and 20 days with the flag
// clear.
int16_t compare_players_by_ml_days(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->mlb_service_days, b->mlb_service_days, a, b, flag);
}
// The secondary service figures follow the same rule: days and years are compared apart from each
// other.
int16_t compare_players_by_secondary_days(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->secondary_service_days, b->secondary_service_days, a, b, flag);
}
int16_t compare_players_by_secondary_years(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->secondary_service_years, b->secondary_service_years, a, b, flag);
}
int16_t compare_players_by_pro_years(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->pro_service_years, b->pro_service_years, a, b, flag);
}
// These are options already used, so with the flag clear the players who have used the most come
// first.
int16_t compare_players_by_options_used(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->options_used, b->options_used, a, b, flag);
}

// True when the player has a draft league and is draft eligible, that league is found with
// next_draft_type 0, and he is hard to sign for the current human manager's team.
// get_player_listed_demand then lists him with 0.
bool player_demand_is_slot(const PLAYER& player) {
    // The tests on the player's own fields run first and spare the lookups for players who are not
    // up for a draft.
    if (player.draft_league_id <= 0 || player.draft_eligible == 0) return false;
    const LEAGUE* league = lookups().league(player.draft_league_id);
    const HUMAN_MANAGER* manager = player_services().get_current_human_manager();
    // Without a current manager the question is put for team id 0.
    const int32_t team_id = manager != nullptr ? manager->team_id : 0;
    // The null test stands first because the league's field is read next. is_hard_to_sign is asked
    // last, and only when the draft type is 0.
    return league != nullptr && league->next_draft_type == 0 && player.is_hard_to_sign(team_id);
}

// A slot demand is listed as 0, so such a player sorts with those who ask for nothing: with bonus
// demands of 300000 and 900000, the second being a slot case, the list reads 300000, 0 with the
// flag clear.
int32_t get_player_listed_demand(const PLAYER& player) {
    return player_demand_is_slot(player) ? 0 : player.bonus_demand;
}

// Sorts by the listed figure, not the raw bonus_demand, so the order can change with the current
// human manager. The figure is worked out at each comparison, which means that the manager must
// stay the same during a sort.
int16_t compare_players_by_demand(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(get_player_listed_demand(*a), get_player_listed_demand(*b), a, b, flag);
}

// Reads contract_scratch from the live part of the player. The comparison does not fill it, so the
// demands must be in place before the sort starts and stay untouched until it ends.
int16_t compare_players_by_free_agent_demand(const PLAYER* a, const PLAYER* b, int32_t flag) {
    return by_number(a->live().contract_scratch, b->live().contract_scratch, a, b, flag);
}

// --- Values and working keys ---------------------------------------------------------------

namespace {

// One body for the value orders: the member pointer is a template argument, so each order below is
// tied to its field at compile time. Ties go to the id, which gives a definite result without
// reading names.
template <int16_t PLAYER_VALUES::*FIELD>
int16_t by_value(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_number_then_id(a->values.*FIELD, b->values.*FIELD, a, b, ascending);
}

// The same form on live().working_values, a second PLAYER_VALUES beside the player's own. The two
// can differ, so these orders cannot stand in for the by_value ones. The working values have to be
// set before a sort, as the comparison takes them as it finds them.
template <int16_t PLAYER_VALUES::*FIELD>
int16_t by_working_value(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_number_then_id(a->live().working_values.*FIELD, b->live().working_values.*FIELD, a, b,
                             ascending);
}

}  // namespace

// From here the flag is called ascending and means what it does in order: 0 puts the highest value
// first. Two players of value 120 are then listed with the higher id first.
int16_t compare_players_by_overall_value(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_value<&PLAYER_VALUES::overall_value>(a, b, ascending);
}
// Stops at the value and gives 0 for a tie, so a stable sort keeps equal players in the order they
// came in; the order above would rearrange them by id.
int16_t compare_players_by_overall_value_only(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return order(a->values.overall_value, b->values.overall_value, ascending);
}
// The vsl and vsr values are fields of their own; a tie in one goes to the id and not to the
// overall value.
int16_t compare_players_by_overall_value_vsl(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_value<&PLAYER_VALUES::overall_value_vsl>(a, b, ascending);
}
int16_t compare_players_by_overall_value_vsr(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_value<&PLAYER_VALUES::overall_value_vsr>(a, b, ascending);
}
// Besides its own use this ends the chains of the sort keys and of the historical draft value, so
// a change here shifts their ties too.
int16_t compare_players_by_talent_value(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_value<&PLAYER_VALUES::talent_value>(a, b, ascending);
}
int16_t compare_players_by_career_value(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_value<&PLAYER_VALUES::career_value>(a, b, ascending);
}
int16_t compare_players_by_offensive_value(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_value<&PLAYER_VALUES::offensive_value>(a, b, ascending);
}
int16_t compare_players_by_offensive_value_vsl(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_value<&PLAYER_VALUES::offensive_value_vsl>(a, b, ascending);
}
int16_t compare_players_by_offensive_value_vsr(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_value<&PLAYER_VALUES::offensive_value_vsr>(a, b, ascending);
}
int16_t compare_players_by_offensive_value_talent(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_value<&PLAYER_VALUES::offensive_value_talent>(a, b, ascending);
}
// The pitching values are compared for any player passed in, pitcher or not; choosing who belongs
// in the list is left to the caller.
int16_t compare_players_by_pitching_value(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_value<&PLAYER_VALUES::pitching_value>(a, b, ascending);
}
int16_t compare_players_by_pitching_value_talent(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_value<&PLAYER_VALUES::pitching_value_talent>(a, b, ascending);
}
int16_t compare_players_by_pitching_value_vsl(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_value<&PLAYER_VALUES::pitching_value_vsl>(a, b, ascending);
}
int16_t compare_players_by_pitching_value_vsr(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_value<&PLAYER_VALUES::pitching_value_vsr>(a, b, ascending);
}
int16_t compare_players_by_running_value(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_value<&PLAYER_VALUES::running_value>(a, b, ascending);
}
int16_t compare_players_by_stealing_value(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_value<&PLAYER_VALUES::stealing_value>(a, b, ascending);
}

// Goes through sort_key_a, then sort_key_b, the talent value and the id. Keys of 5, 2 and 5, 3 put
// the second player first with ascending 0. Both keys are read as they stand and must be set
// before the sort.
int16_t compare_players_by_sort_keys(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    const int16_t c = order(a->sort_key_a, b->sort_key_a, ascending);
    return c != 0 ? c : compare_players_by_second_sort_key(a, b, ascending);
}
// Can also be used by itself, and then sort_key_a has no say.
int16_t compare_players_by_second_sort_key(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    const int16_t c = order(a->sort_key_b, b->sort_key_b, ascending);
    return c != 0 ? c : compare_players_by_talent_value(a, b, ascending);
}
// The ranks are read as unsigned 16-bit numbers, so a stored -1 counts as 65535 and comes after
// small positive ranks when ascending is set. Equal ranks give 0.
int16_t compare_players_by_prospect_rank(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return order(static_cast<uint16_t>(a->prospect_rank), static_cast<uint16_t>(b->prospect_rank), ascending);
}
// The pick is looked at only within a round: with ascending set, round 1 pick 30 comes before
// round 2 pick 1. Players equal in both go by name, which under a set flag runs Z to A.
int16_t compare_players_by_draft_pick(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    int16_t c = order(a->draft_round, b->draft_round, ascending);
    if (c == 0) c = order(a->draft_pick, b->draft_pick, ascending);
    return c != 0 ? c : compare_players_by_name(a, b, ascending);
}
// career_extra_f decides, and the talent value and then the id settle ties. The field must hold
// the figure meant for this order before the sort begins.
int16_t compare_players_by_historical_draft_value(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    const int16_t c = order(a->career_extra_f, b->career_extra_f, ascending);
    return c != 0 ? c : compare_players_by_talent_value(a, b, ascending);
}

// The letters of the work value orders do not follow the order of the fields: a, e and f read the
// offensive values, b, g and h the pitching ones, c, i and j the overall ones. Go by the field in
// the body, not by the letter, when choosing one.
int16_t compare_players_by_ai_work_value_a(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_working_value<&PLAYER_VALUES::offensive_value>(a, b, ascending);
}
int16_t compare_players_by_ai_work_value_e(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_working_value<&PLAYER_VALUES::offensive_value_vsl>(a, b, ascending);
}
int16_t compare_players_by_ai_work_value_f(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_working_value<&PLAYER_VALUES::offensive_value_vsr>(a, b, ascending);
}
int16_t compare_players_by_ai_work_value_b(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_working_value<&PLAYER_VALUES::pitching_value>(a, b, ascending);
}
// The pattern of the offensive letters does not carry over: e is the left-handed split there,
// while here g reads the talent value and h the left-handed split.
int16_t compare_players_by_ai_work_value_g(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_working_value<&PLAYER_VALUES::pitching_value_talent>(a, b, ascending);
}
int16_t compare_players_by_ai_work_value_h(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_working_value<&PLAYER_VALUES::pitching_value_vsl>(a, b, ascending);
}
// compare_players_by_overall_value reads the same field from the player's own values, so the two
// may give different lists.
int16_t compare_players_by_ai_work_value_c(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_working_value<&PLAYER_VALUES::overall_value>(a, b, ascending);
}
int16_t compare_players_by_ai_work_value_i(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_working_value<&PLAYER_VALUES::overall_value_vsl>(a, b, ascending);
}
int16_t compare_players_by_ai_work_value_j(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_working_value<&PLAYER_VALUES::overall_value_vsr>(a, b, ascending);
}
// The sort key chains end in the talent order on the player's own values, not in this one.
int16_t compare_players_by_ai_work_value_d(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_working_value<&PLAYER_VALUES::talent_value>(a, b, ascending);
}
int16_t compare_players_by_ai_work_value_k(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_working_value<&PLAYER_VALUES::career_value>(a, b, ascending);
}
// The relief values are ordered from the working set only; the by_value orders above have no
// counterpart for them.
int16_t compare_players_by_ai_work_value_l(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_working_value<&PLAYER_VALUES::relief_value>(a, b, ascending);
}
int16_t compare_players_by_ai_work_value_m(const PLAYER* a, const PLAYER* b, int32_t ascending) {
    return by_working_value<&PLAYER_VALUES::relief_value_talent>(a, b, ascending);
}

// --- The older list orders ---------------------------------------------------------------------

namespace {

// Names compared ignoring case; direction 0 from A to Z.
int16_t by_text(const ZIRK_STRING& a, const ZIRK_STRING& b, int32_t direction) {
    // Reads the two strings it is given and never the stored ranks, so a LIST_NAME_RANKS_SCOPE has
    // no effect on it.
    return text_order(compare_text_folded(a.c_str(), b.c_str(), true), direction);
}

// Players without a team get 0 and so form one group in the league order below.
int32_t team_league_id(const PLAYER& player) {
    const TEAM* team = team_of(player);
    return team != nullptr ? team->league_id : 0;
}

}  // namespace

// Works on the texts from get_first_name and get_last_name rather than on the records and ranks,
// and has no id step: two players with the same full name give 0.
int16_t compare_players_by_first_and_last_name(const PLAYER* a, const PLAYER* b, int32_t direction) {
    const int16_t by_first = by_text(a->get_first_name(), b->get_first_name(), direction);
    return by_first != 0 ? by_first : by_text(a->get_last_name(), b->get_last_name(), direction);
}

int16_t compare_players_by_last_and_first_name(const PLAYER* a, const PLAYER* b, int32_t direction) {
    const int16_t by_last = by_text(a->get_last_name(), b->get_last_name(), direction);
    if (by_last != 0) return by_last;
    const int16_t by_first = by_text(a->get_first_name(), b->get_first_name(), direction);
    // The id turns against the direction: with direction 0 the lower id comes first.
    // compare_players_by_name puts the higher id first, so the two lists can differ for players of
    // the same name.
    return by_first != 0 ? by_first : order(a->id, b->id, direction == 0 ? 1 : 0);
}

// Direction 0 puts the higher id first. This is the last step of by_number_then_id, which hands
// its own flag on to it.
int16_t compare_players_by_id(const PLAYER* a, const PLAYER* b, int32_t direction) {
    return order(a->id, b->id, direction);
}

// Uses the league of the player's team, not his own league_id, and players of one league give 0.
// With direction set, players without a team, counted as league 0, stand ahead of positive ids.
int16_t compare_players_by_team_league(const PLAYER* a, const PLAYER* b, int32_t direction) {
    return order(team_league_id(*a), team_league_id(*b), direction);
}
