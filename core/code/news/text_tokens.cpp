// The token expansion of the text engine and its person, player, team, general, injury and help families.
#include "news/text_tokens.h"

#include <cctype>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

#include "database/database.h"
#include "model/contracts/contract_offer.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/person/person.h"
#include "model/player/pitch_repertoire.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/team/team_identity.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_calendar_texts.h"
#include "mytools/enum_person_texts.h"
#include "mytools/enum_position_texts.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/number_helpers.h"
#include "mytools/number_texts.h"
#include "mytools/random_draws.h"
#include "mytools/utility_functions.h"
#include "news/text_engine.h"
#include "news/text_game_view.h"
#include "news/text_grammar.h"
#include "zirk/game_random.h"

namespace {

// Running total over all categories and nesting levels since the last reset. It goes up by one for
// each token name that a family hands to expand_unknown_token; a known token whose argument is
// missing stays blank and is not counted.
int64_t unknown_tokens = 0;

// Deepest nesting of expansions; deeper tokens stay blank (a text that asks
// for its own category, or a value that holds its own token, would otherwise
// never end).
constexpr int32_t MAX_NESTING = 4;
// The texts of the expansion, one slot per level of nesting, so that a nested
// call (a token that asks the engine for another text, or a value expanded
// again) leaves the outer call's texts alone.
constexpr int32_t RING_SIZE = MAX_NESTING + 1;

// The working strings of expand_tokens. They live on between calls, so their buffers can be used
// again, and a slot still holds its old contents when a new call takes it; whoever takes a slot
// must clear it first.
struct EXPANSION_RING {
    std::string names[RING_SIZE];
    std::string output[RING_SIZE];
    ZIRK_STRING values[RING_SIZE];
    // The number of expand_tokens calls now running. The outermost call works at depth 1 in slot 0
    // and the call inside it at depth 2 in slot 1. It must be back at 0 when the outermost call
    // ends, or later texts would start too deep and lose their tokens.
    int32_t depth = 0;
};

// There is one ring for the whole program, so depth counts the nested calls of every TEXT_CATEGORY
// together. Expansions may nest or follow one another, but must not run side by side, since they
// would write to the same slots.
EXPANSION_RING& expansion_ring() {
    static EXPANSION_RING ring;
    return ring;
}

// A name shorter than the prefix does not match, because the comparison stops at its terminating
// null.
bool starts_with(const char* name, const char* prefix) { return std::strncmp(name, prefix, std::strlen(prefix)) == 0; }

// A name table of one family: the token names and their codes.
class NAME_TABLE {
public:
    // The keys are views and the characters are not copied, so the names must outlive the table;
    // the string literals used below do. If a name is listed twice, emplace keeps the first entry.
    NAME_TABLE(std::initializer_list<std::pair<std::string_view, int32_t>> entries) {
        for (const auto& [name, code] : entries) codes_.emplace(name, code);
    }
    // The code of the name; 0 when the table does not hold it.
    int32_t find(const char* name) const {
        // The match is exact, blanks included, and is case-sensitive. It works for tokens in mixed
        // case because expand_tokens lowers the name first, so the table entries must be written
        // in lower case.
        const auto found = codes_.find(std::string_view(name));
        // Because 0 means "not found", the code enums of the families start at 1.
        return found != codes_.end() ? found->second : 0;
    }

private:
    std::unordered_map<std::string_view, int32_t> codes_;
};

// The first character and every character after a blank in upper case.
void capitalise_all_words(ZIRK_STRING& value) {
    // An empty string has no first character to change, so it is left alone.
    if (value.is_empty()) return;
    // The first character has no blank before it, so it is raised here by hand; capitalise_words
    // then takes care of the later words. The cast to unsigned char is needed because toupper is
    // undefined for negative char values.
    char* first = value.at(0);
    *first = static_cast<char>(std::toupper(static_cast<unsigned char>(*first)));
    value.capitalise_words();
}

// Which of the three persons a name "...#n ..." addresses (1 without "#"),
// and the rest of the name behind the number.
int32_t person_rank(const char*& rest) {
    // Without "#" the pointer stays where it is, so "personname f l" gives rank 1 and the rest " f
    // l".
    if (rest[0] != '#') return 1;
    // Rank 0 tells the caller that the name is malformed, as with "#0", "#4" or a lone "#", whose
    // terminating null also fails this test.
    if (rest[1] < '1' || rest[1] > '3') return 0;
    const int32_t rank = rest[1] - '0';
    // Moves the caller's own pointer past "#" and the digit: "#2 l, f" returns 2 and leaves " l,
    // f" to be compared with the known forms.
    rest += 2;
    return rank;
}

// The position noun of a player (his role for a pitcher); empty for anyone else.
const char* person_position_noun(const PERSON* person, bool capitalised) {
    // The type must be checked before the cast below, since a PERSON of another type has no PLAYER
    // part to read.
    if (person == nullptr || person->person_type != PERSON_TYPE_PLAYER) return "";
    const PLAYER* player = static_cast<const PLAYER*>(person);
    return get_position_name_string(player->get_position_or_role(), capitalised, false).c_str();
}

// The text ends in "s" (either case).
bool ends_in_s(const ZIRK_STRING& text) {
    // The length test keeps the index from going below zero on an empty text.
    const int32_t length = text.get_length();
    return length > 0 && (text.c_str()[length - 1] == 's' || text.c_str()[length - 1] == 'S');
}

// Gives null when there is no team or its league id finds no league, so a caller needs just one
// null test on the result.
const SUB_LEAGUE* sub_league_of(const TEAM* team) {
    if (team == nullptr) return nullptr;
    const LEAGUE* league = lookups().league(team->league_id);
    return league != nullptr ? league->get_sub_league(team->sub_league_id) : nullptr;
}

// Ranks count from 1, as in "string#1". The cast relies on the category holding a ZIRK_STRING
// under TEXT_ARG_STRING; nothing checks it here. The other argument readers below depend on their
// argument kind in the same way.
const ZIRK_STRING* string_argument(const TEXT_CATEGORY& category, int32_t rank) {
    return static_cast<const ZIRK_STRING*>(category.get_argument(TEXT_ARG_STRING, rank));
}

}  // namespace

// --- Arguments ----------------------------------------------------------------------------

PERSON* token_person(const TEXT_CATEGORY& category, int32_t rank) {
    // The person may be of any type, so code that needs player data has to go through token_player
    // instead.
    return static_cast<PERSON*>(category.get_argument(TEXT_ARG_PERSON, rank));
}

// Null stands both for a missing person and for one who is not a player. The player tokens treat
// the two alike and stay blank.
PLAYER* token_player(const TEXT_CATEGORY& category, int32_t rank) {
    PERSON* person = token_person(category, rank);
    return person != nullptr && person->person_type == PERSON_TYPE_PLAYER ? static_cast<PLAYER*>(person) : nullptr;
}

// Rank 2 is the team that the "team#2..." names address; the plain and "team#1..." names use rank
// 1.
TEAM* token_team(const TEXT_CATEGORY& category, int32_t rank) {
    return static_cast<TEAM*>(category.get_argument(TEXT_ARG_TEAM, rank));
}

// One league per text, so there is no rank to pass. The result may be null: the award tokens then
// use a general name, while the league tokens stay blank.
LEAGUE* token_league(const TEXT_CATEGORY& category) {
    return static_cast<LEAGUE*>(category.get_argument(TEXT_ARG_LEAGUE, 1));
}

// The tokens in this file that use the view test it for null, as a text may be written without a
// game.
TEXT_GAME_VIEW* token_game(const TEXT_CATEGORY& category) {
    return static_cast<TEXT_GAME_VIEW*>(category.get_argument(TEXT_ARG_GAME, 1));
}

// Reading does not clear the count; to measure one batch of texts, reset it before the batch.
int64_t get_unknown_token_count() { return unknown_tokens; }
void reset_unknown_token_count() { unknown_tokens = 0; }

// The name itself becomes the value, so a misspelt token shows up in the finished text: "[%Foo
// Bar]" falls to the general family, is not in its table and prints as "foo bar", in lower case
// because expand_tokens has lowered it.
void expand_unknown_token(const char* name, ZIRK_STRING& value) {
    ++unknown_tokens;
    value.assign(name);
}

// --- The expansion ------------------------------------------------------------------------

void TEXT_CATEGORY::expand_tokens(ZIRK_STRING& text) {
    // Source and open point into the text's own buffer, so the text must not change until the
    // closing assign; the result is collected in the ring's output meanwhile.
    const char* source = text.c_str();
    const char* open = std::strstr(source, "[%");
    // A text without tokens leaves here untouched, so it does not pass through tidy_english
    // either.
    if (open == nullptr) return;
    EXPANSION_RING& ring = expansion_ring();
    // A call below the deepest level expands nothing, so it needs no texts of its own.
    const int32_t slot = std::min(ring.depth, RING_SIZE - 1);
    // The slot is chosen before depth goes up. Calls at depth 1 to 4 use slots 0 to 3; a call made
    // by a family at depth 4 gets slot 4 and runs at depth 5, where its tokens stay blank and so
    // start no further calls.
    std::string& name = ring.names[slot];
    std::string& output = ring.output[slot];
    ZIRK_STRING& value = ring.values[slot];
    // Needed because the slot still holds the output of the last call at this level.
    output.clear();
    // From here on the function must reach the decrement after the loop. A return inside the loop
    // would leave depth too high for all later texts.
    ++ring.depth;

    while (open != nullptr) {
        // The name runs from behind "[%" to the next "]", so a token name cannot itself contain a
        // closing bracket.
        const char* close = std::strchr(open + 2, ']');
        // Source still points behind the last finished token, so the append after the loop copies
        // the rest, with the unclosed "[%", as it stands.
        if (close == nullptr) break;  // an unclosed token ends the expansion
        output.append(source, open);
        name.assign(open + 2, close);
        // Makes token names independent of case, as the tables and prefixes below are in lower
        // case. Text carried inside a token, such as a help caption, is lowered too.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The families simply return when an argument is missing, so the value of the token before
        // would be printed again if it were not emptied here.
        value.make_empty();
        if (ring.depth <= MAX_NESTING) {
            const char* n = name.c_str();
            // The first matching prefix decides the family. Names such as "batter position" and
            // "pitcher role" begin with neither "batting" nor "pitching" and so reach the general
            // family at the end. A new general token must not begin with one of the prefixes
            // tested here.
            if (starts_with(n, "player")) {
                expand_player_token(*this, n, value);
            } else if (starts_with(n, "coach") || starts_with(n, "human_manager") || starts_with(n, "person")) {
                expand_person_token(*this, n, value);
            } else if (starts_with(n, "team")) {
                expand_team_token(*this, n, value);
            } else if (starts_with(n, "game")) {
                expand_game_token(*this, n, value);
            } else if (starts_with(n, "batting")) {
                expand_batting_token(*this, n, value);
            } else if (starts_with(n, "fielding")) {
                expand_fielding_token(*this, n, value);
            } else if (starts_with(n, "pitching")) {
                expand_pitching_token(*this, n, value);
            } else if (starts_with(n, "injury")) {
                expand_injury_token(*this, n, value);
            } else if (starts_with(n, "help")) {
                expand_help_token(*this, n, value);
            } else {
                expand_general_token(*this, n, value);
            }
        }
        // A value holding a token is expanded in its turn, as deep as the nesting goes; one that still holds
        // a token there (a value that names itself) stays blank.
        if (std::strstr(value.c_str(), "[%") != nullptr) {
            // The nested call works in the next slot and writes its result back into this value.
            // At depth 4 a token still inside the value would need a fifth level, so the whole
            // value is dropped, not just the token.
            if (ring.depth < MAX_NESTING) expand_tokens(value);
            else value.make_empty();
        }
        // A blank value becomes one space, so the words around a token do not run together:
        // "a[%string#2]b" without a second string gives "a b".
        output.append(value.is_empty() ? " " : value.c_str());
        source = close + 1;
        open = std::strstr(source, "[%");
    }
    // Adds what follows the last token, or the whole text if its first "[%" was never closed.
    output.append(source);
    --ring.depth;
    // The grammar is mended once, on the finished outermost text. An article may stand in the
    // outer text and the word or number it must fit may come from a token, so a nested call sees
    // too little to choose between "a" and "an".
    if (ring.depth == 0) news::tidy_english(output);
    text.assign(output.c_str());
}

// --- Person family --------------------------------------------------------------------------

void expand_person_token(TEXT_CATEGORY& category, const char* name, ZIRK_STRING& value) {
    // Two groups of names, "personname" and "personlink", take a rank and a form and are read
    // piece by piece; the age, height and weight names are compared whole further down.
    if (starts_with(name, "personname")) {
        const char* rest = name + std::strlen("personname");
        // The bare name picks a form by chance, so the same text can name the person differently
        // each time. It reads person 1 only; "personname#2" needs a form behind it or counts as
        // unknown.
        if (rest[0] == '\0') {
            const PERSON* person = token_person(category, 1);
            if (person == nullptr) return;
            const ZIRK_STRING& first = person->get_first_name();
            const ZIRK_STRING& last = person->get_last_name();
            const ZIRK_STRING& nick = person->get_nick_name();
            // When this flip fails, a second one chooses the first or the last name alone.
            if (!random_coin_flip()) {
                value.assign(random_coin_flip() ? first.c_str() : last.c_str());
            } else if (static_cast<int32_t>(zirk_rand() / 32767.0 * 5) == 0 && !nick.is_empty()) {
                if (random_coin_flip()) {
                    value.assign(nick.c_str());
                } else {
                    // The first name is put in front on a coin flip: the result is either the
                    // quoted nickname and the last name, or the first name, the quoted nickname
                    // and the last name.
                    if (random_coin_flip()) {
                        value.assign(first.c_str());
                        value.append(" ");
                    }
                    value.append("\"");
                    value.append(nick.c_str());
                    value.append("\" ");
                    value.append(last.c_str());
                }
            } else {
                value.assign(first.c_str());
                value.append(" ");
                value.append(last.c_str());
            }
            return;
        }
        // person_rank moves rest past the number, so the forms below are compared without it.
        // "personname#2 l, f" gives rank 2 and form 4, which prints person 2 as last name, comma,
        // first name.
        const int32_t rank = person_rank(rest);
        const int32_t form = rank == 0                          ? 0
                             : std::strcmp(rest, " f") == 0     ? 1
                             : std::strcmp(rest, " f l") == 0   ? 2
                             : std::strcmp(rest, " l") == 0     ? 3
                             : std::strcmp(rest, " l, f") == 0  ? 4
                                                                : 0;
        // A bad rank and an unlisted form both end here and are counted; a missing person, tested
        // next, only leaves the token blank.
        if (form == 0) return expand_unknown_token(name, value);
        const PERSON* person = token_person(category, rank);
        if (person == nullptr) return;
        const char* first = person->get_first_name().c_str();
        const char* last = person->get_last_name().c_str();
        switch (form) {
            case 1:
                value.assign(first);
                break;
            case 2:
                value.assign(first);
                value.append(" ");
                value.append(last);
                break;
            case 3:
                value.assign(last);
                break;
            // Only form 4 is left here, as form 0 has returned above.
            default:
                value.assign(last);
                value.append(", ");
                value.append(first);
                break;
        }
        return;
    }
    if (starts_with(name, "personlink")) {
        const char* rest = name + std::strlen("personlink");
        const int32_t rank = person_rank(rest);
        // An empty rest and " f l" both give the full link, so "personlink#2" is valid by itself,
        // unlike "personname#2".
        const int32_t form = rank == 0                        ? 0
                             : rest[0] == '\0'                ? 1
                             : std::strcmp(rest, " f l") == 0 ? 1
                             : std::strcmp(rest, " l") == 0   ? 2
                             : std::strcmp(rest, " f") == 0   ? 3
                                                              : 0;
        if (form == 0) return expand_unknown_token(name, value);
        const PERSON* person = token_person(category, rank);
        if (person == nullptr) return;
        value.assign(form == 1   ? person->get_link_tag(true).c_str()
                     : form == 2 ? person->get_last_name_link_tag().c_str()
                                 : person->get_first_name_link_tag().c_str());
        return;
    }
    // These names are matched exactly and take no rank, so they always speak of person 1.
    // "personage" is written without a blank, the other two with one.
    const bool age = std::strcmp(name, "personage") == 0;
    const bool height = std::strcmp(name, "person height") == 0;
    const bool weight = std::strcmp(name, "person weight") == 0;
    if (!age && !height && !weight) return expand_unknown_token(name, value);
    const PERSON* person = token_person(category, 1);
    if (person == nullptr) return;
    if (age) {
        assign_number_text(value, person->age);
    } else if (height) {
        // The helper takes an 8-bit height, so the value is held to 0 to 255 first; without that a
        // height of 256 would wrap round to 0.
        value.assign(UTILITY_FUNCTIONS::get_player_height_string(
            static_cast<uint8_t>(person->height > 255 ? 255 : (person->height < 0 ? 0 : person->height))));
    } else {
        value.assign(UTILITY_FUNCTIONS::get_player_weight_string(person->weight));
    }
}

// --- Player family --------------------------------------------------------------------------

void expand_player_token(TEXT_CATEGORY& category, const char* name, ZIRK_STRING& value) {
    enum : int32_t { REPERTOIRE = 1, BEST_PITCH, LINK, POSITION, POSITION_ABBR, POSITION_CAPITAL, BATS, BATS_CAP,
                     THROWS, THROWS_CAP };
    // Built on the first call and kept from then on. A new token needs an entry here, a code in
    // the enum and a case in the switch; without its own case it would be printed by the default
    // branch as a throwing hand.
    static const NAME_TABLE table = {{"player repertoire", REPERTOIRE},
                                     {"player best pitch", BEST_PITCH},
                                     {"playerlink", LINK},
                                     {"playerposition", POSITION},
                                     {"playerposition abbr", POSITION_ABBR},
                                     {"playerposition capital", POSITION_CAPITAL},
                                     {"player bats", BATS},
                                     {"player bats cap", BATS_CAP},
                                     {"player throws", THROWS},
                                     {"player throws cap", THROWS_CAP}};
    const int32_t code = table.find(name);
    // A name missing from the table goes on to the person family. Its own names all begin with
    // "person", so a misspelt player token is counted and printed there as unknown.
    if (code == 0) return expand_person_token(category, name, value);
    const PLAYER* player = token_player(category, 1);
    if (player == nullptr) return;
    switch (code) {
        case REPERTOIRE:
        case BEST_PITCH:
            // Both tokens use the same helper; the flag asks for the best pitch instead of the
            // whole repertoire.
            value = get_repertoire_text(player->ratings, code == BEST_PITCH);
            break;
        case LINK:
            value.assign(player->get_link_tag(true).c_str());
            break;
        case POSITION:
        case POSITION_CAPITAL:
            // For a pitcher this is his role, not the bare position. The two tokens differ only in
            // the capital flag.
            value.assign(get_position_name_string(player->get_position_or_role(), code == POSITION_CAPITAL, false)
                             .c_str());
            break;
        case POSITION_ABBR:
            value.assign(get_position_string(player->get_position_or_role(), false, false).c_str());
            break;
        case BATS:
        case BATS_CAP:
            // The plain token is lowered and the "cap" token keeps the helper's capitals. A bats
            // value of 3 gets " hitter" and other values get "-handed hitter".
            value.assign(get_handedness_string(player->bats, true).c_str());
            if (code == BATS) value.to_lower();
            value.append(player->bats == 3 ? " hitter" : "-handed hitter");
            break;
        default:
            value.assign(get_handedness_string(player->throws, true).c_str());
            if (code == THROWS) value.to_lower();
            // The value ends in a hyphen, so the text has to go on with its own word directly
            // behind the token, without a blank.
            value.append("-");
            break;
    }
}

// --- Team family ----------------------------------------------------------------------------

void expand_team_token(TEXT_CATEGORY& category, const char* name, ZIRK_STRING& value) {
    // The four PLAYER_ codes must stay last, because a single comparison with PLAYER_TEAM
    // separates them from the codes that need a team argument.
    enum : int32_t { NAME = 1, NAME_NICK, NICKNAME, LINK, LINK_NICK, LINK_NICK_ONLY, LINK_ABBR, RECORD_NUM,
                     RECORD_PCT, DIVISION, DIVISION_POSITION, CHAMPIONS, LEVEL, LEVEL_SHORT, PLAYER_TEAM,
                     PLAYER_TEAM_PLAIN, PLAYER_POSITION, PLAYER_POSITION_PLAIN };
    // Must stay larger than the highest code in the enum, or a token of the first team would be
    // taken for one of the second.
    constexpr int32_t SECOND = 100;  // added to the code of a token of team #2
    // Several spellings share a code. Not every token has a "team#2" form: "team#2nickname" is
    // listed, but "team#2name nick" is not and would count as unknown.
    static const NAME_TABLE table = {{"teamname", NAME},
                                     {"team#1name", NAME},
                                     {"team#2name", NAME + SECOND},
                                     {"teamname nick", NAME_NICK},
                                     {"teamname nickname", NAME_NICK},
                                     {"teamnickname", NICKNAME},
                                     {"team#1nickname", NICKNAME},
                                     {"team#2nickname", NICKNAME + SECOND},
                                     {"teamlink", LINK},
                                     {"team#1link", LINK},
                                     {"team#2link", LINK + SECOND},
                                     {"teamlink nickname", LINK_NICK},
                                     {"teamlink nick", LINK_NICK},
                                     {"team#1link nickname", LINK_NICK},
                                     {"team#2link nickname", LINK_NICK + SECOND},
                                     {"teamlink nickonly", LINK_NICK_ONLY},
                                     {"teamlink abbr", LINK_ABBR},
                                     {"team record num", RECORD_NUM},
                                     {"team#2 record num", RECORD_NUM + SECOND},
                                     {"team record pct", RECORD_PCT},
                                     {"team#2 record pct", RECORD_PCT + SECOND},
                                     {"team division", DIVISION},
                                     {"team#2 division", DIVISION + SECOND},
                                     {"team division position", DIVISION_POSITION},
                                     {"team#2 division position", DIVISION_POSITION + SECOND},
                                     {"team number champions", CHAMPIONS},
                                     {"teamlevel", LEVEL},
                                     {"teamlevel short", LEVEL_SHORT},
                                     {"teamplayer", PLAYER_TEAM},
                                     {"teamplayer nolink", PLAYER_TEAM_PLAIN},
                                     {"teamplayerposition", PLAYER_POSITION},
                                     {"teamplayerposition nolink", PLAYER_POSITION_PLAIN}};
    int32_t code = table.find(name);
    if (code == 0) return expand_unknown_token(name, value);
    // Takes the team back out of the code: "team#2name" is stored as 101, which gives rank 2 and
    // code 1, the same NAME case as "teamname".
    const int32_t rank = code > SECOND ? 2 : 1;
    if (code > SECOND) code -= SECOND;

    // These tokens start from person 1 and look up his team by id; the category's team argument is
    // not used.
    if (code >= PLAYER_TEAM) {
        const PERSON* person = token_person(category, 1);
        if (person == nullptr) return;
        const TEAM* team = lookups().team(person->team_id);
        if (code == PLAYER_TEAM || code == PLAYER_TEAM_PLAIN) {
            if (team != nullptr)
                value.assign(code == PLAYER_TEAM ? get_link_tag(*team, true, false).c_str()
                                                 : get_full_name(*team, true).c_str());
            return;
        }
        if (team != nullptr) {
            const ZIRK_STRING& full = get_full_name(*team, true);
            // The ending is tested on the full name even when a link is printed, since a link tag
            // closes with its id and bracket and would hide the last letter of the name. A name
            // ending in "s" takes a bare apostrophe, others take "'s".
            value.assign(code == PLAYER_POSITION ? get_link_tag(*team, true, false).c_str() : full.c_str());
            value.append(ends_in_s(full) ? "'" : "'s");
        }
        // Added whether or not a team was found. Without a team the value is a blank and the
        // position noun; for a person who is not a player the noun is empty and nothing follows
        // the blank.
        value.append(" ");
        value.append(person_position_noun(person, false));
        return;
    }

    const TEAM* team = token_team(category, rank);
    // Covers a missing second team as well: a "team#2" token in a text given one team stays blank.
    if (team == nullptr) return;
    switch (code) {
        case NAME:
            value.assign(team->name.c_str());
            break;
        case NAME_NICK:
            value.assign(team->name.c_str());
            // Without this test a team that has no nickname would get a trailing blank.
            if (!team->nickname.is_empty()) {
                value.append(" ");
                value.append(team->nickname.c_str());
            }
            break;
        case NICKNAME:
            // Falls back to the team name, so a sentence built on the nickname still has its
            // subject.
            value.assign(team->nickname.is_empty() ? team->name.c_str() : team->nickname.c_str());
            break;
        case LINK:
            value.assign(get_link_tag(*team, false, false).c_str());
            break;
        case LINK_NICK:
            value.assign(get_link_tag(*team, true, false).c_str());
            break;
        case LINK_NICK_ONLY:
            value.assign(get_link_tag(*team, false, true).c_str());
            break;
        case LINK_ABBR:
            // Builds the link by hand around the abbreviation: "ABC" with team id 7 gives
            // "<ABC:team#7>".
            value.assign("<");
            value.append(team->abbr.c_str());
            value.append(":team#");
            value.append_int(team->team_id);
            value.append(">");
            break;
        case RECORD_NUM:
            // The wins must be set first, as this call replaces the value and the later ones add
            // to it. Eleven wins and seven losses give "11-7", which tidy_english can then fit
            // with "an".
            assign_number_text(value, team->w);
            value.append("-");
            value.append_int(team->l);
            break;
        case RECORD_PCT: {
            // to_chars writes no terminating null, so one place is held back in the buffer and the
            // null is set at the end it returns.
            char digits[32];
            *std::to_chars(digits, digits + sizeof digits - 1, team->pct, std::chars_format::fixed, 3).ptr = '\0';
            // Drops the zero before the point: 0.625 prints as ".625", while a perfect 1.0 keeps
            // its digit and prints as "1.000".
            value.assign(digits[0] == '0' && digits[1] == '.' ? digits + 1 : digits);
            break;
        }
        case DIVISION:
        case DIVISION_POSITION: {
            const LEAGUE* league = lookups().league(team->league_id);
            const SUB_LEAGUE* sub_league = league != nullptr ? league->get_sub_league(team->sub_league_id) : nullptr;
            // Also covers a missing league, since the sub-league is then null; the uses of league
            // below depend on this return.
            if (sub_league == nullptr) return;
            const int32_t division_index = league->get_team_division_index(team->sub_league_id, team->team_id);
            if (code == DIVISION) {
                // The sub-league's name goes in front only if it has more than one division; with
                // a single division the division's name stands alone.
                if (sub_league->divisions.get_count() > 1) {
                    value.assign(sub_league->name.c_str());
                    value.append(" ");
                }
                value.append(league->get_division_name(team->sub_league_id, division_index).c_str());
                return;
            }
            // The leading "::" is needed because the enum constant DIVISION in this function hides
            // the class of the same name.
            const ::DIVISION* division = sub_league->get_division(division_index);
            const int32_t teams = division != nullptr ? division->get_team_count() : 0;
            static const char* const PLACES[] = {"first", "second", "third"};
            // The first three places are tested before "last", so the bottom team of a three-team
            // division is "third". With five teams, place 4 gets its ordinal and place 5 is
            // "last".
            if (team->pos >= 1 && team->pos <= 3) {
                value.assign(PLACES[team->pos - 1]);
            } else if (team->pos == teams) {
                value.assign("last");
            } else {
                value.assign(format_ordinal(team->pos));
            }
            break;
        }
        case CHAMPIONS:
            // One more than the championships counted so far: after two the token gives the
            // ordinal for 3. It fits a text about a new title only while that title is not yet in
            // the count.
            value.assign(get_ordinal_string(count_championships(*team) + 1).c_str());
            break;
        case LEVEL:
        case LEVEL_SHORT:
            value.assign(get_league_level_string(team->level, code == LEVEL).c_str());
            break;
        default:
            break;
    }
}

// --- General family ---------------------------------------------------------------------------

void expand_general_token(TEXT_CATEGORY& category, const char* name, ZIRK_STRING& value) {
    // The order matters. STRING1 to STRING5 must follow one another because the argument number is
    // worked out from the code, and the league, sub-league and contract codes are each tested as a
    // range, so a new code belongs inside its own group.
    enum : int32_t { BATTER_POSITION = 1, PITCHER_ROLE, VELOCITY, BATTER_AWARD, PITCHER_AWARD, ROOKIE_AWARD,
                     DEFENSE_AWARD, BALLPARK, STRING1, STRING2, STRING3, STRING4, STRING5, LEAGUE_ABBR,
                     LEAGUE_NAME, LEAGUE_YEAR, LEAGUE_TITLE, LEAGUE_NATION, SUB_ABBR, SUB_ABBR_OWN, SUB_NAME,
                     SUB_NAME_OWN, CONTRACT_YEARS, CONTRACT_YEARS_WORD, CONTRACT_AVERAGE, CONTRACT_TOTAL, MONTH,
                     MONTH_PREVIOUS };
    // A blank can change the meaning: "subleagueabbr" and "subleague abbr" have different codes
    // and different fallbacks, while "leagueabbr" and "league abbr" are the same token.
    static const NAME_TABLE table = {{"batter position", BATTER_POSITION},
                                     {"pitcher role", PITCHER_ROLE},
                                     {"velocity", VELOCITY},
                                     {"batteraward", BATTER_AWARD},
                                     {"pitcheraward", PITCHER_AWARD},
                                     {"rookieaward", ROOKIE_AWARD},
                                     {"defenseaward", DEFENSE_AWARD},
                                     {"ballpark", BALLPARK},
                                     {"string", STRING1},
                                     {"string#1", STRING1},
                                     {"string1", STRING1},
                                     {"string#2", STRING2},
                                     {"string2", STRING2},
                                     {"string#3", STRING3},
                                     {"string3", STRING3},
                                     {"string#4", STRING4},
                                     {"string4", STRING4},
                                     {"string#5", STRING5},
                                     {"string5", STRING5},
                                     {"leagueabbr", LEAGUE_ABBR},
                                     {"league abbr", LEAGUE_ABBR},
                                     {"leaguename", LEAGUE_NAME},
                                     {"league name", LEAGUE_NAME},
                                     {"leagueyear", LEAGUE_YEAR},
                                     {"leaguetitle", LEAGUE_TITLE},
                                     {"leaguefinals", LEAGUE_TITLE},
                                     {"leaguenation", LEAGUE_NATION},
                                     {"subleagueabbr", SUB_ABBR},
                                     {"subleague abbr", SUB_ABBR_OWN},
                                     {"subleaguename", SUB_NAME},
                                     {"subleague name", SUB_NAME_OWN},
                                     {"contract years", CONTRACT_YEARS},
                                     {"contract years word", CONTRACT_YEARS_WORD},
                                     {"contract salary average", CONTRACT_AVERAGE},
                                     {"contract salary total", CONTRACT_TOTAL},
                                     {"month", MONTH},
                                     {"month previous", MONTH_PREVIOUS}};
    const int32_t code = table.find(name);
    if (code == 0) return expand_unknown_token(name, value);
    // May be null. The award and sub-league cases have their own way of going on without a league,
    // so it is not tested here for all of them.
    const LEAGUE* league = token_league(category);

    // Handles the single tokens, each of which returns. The default leaves the switch so that the
    // range tests below can take the grouped codes.
    switch (code) {
        case BATTER_POSITION: {
            const TEXT_GAME_VIEW* game = token_game(category);
            const PLAYER* batter = game != nullptr ? game->batter() : nullptr;
            if (batter == nullptr) return;
            // Positions from 11 up are printed as pinch hitter and 1 to 10 by their name; 0 or
            // less leaves the token blank.
            if (batter->game_position >= 11) {
                value.assign("pinch hitter");
            } else if (batter->game_position >= 1) {
                value.assign(get_position_name_string(batter->game_position, false, false).c_str());
            }
            return;
        }
        case PITCHER_ROLE: {
            const PLAYER* player = token_player(category, 1);
            if (player == nullptr) return;
            // Grades of 2 and up name a kind of starter. Below that the player is a reliever, and
            // his talent compared with the top league decides which kind.
            const int32_t grade = player->get_starter_grade(player->league_id, false);
            if (grade >= 4) {
                value.assign("starter");
            } else if (grade == 3) {
                value.assign("borderline starter");
            } else if (grade == 2) {
                value.assign("reliever / emergency starter");
            } else {
                const LEAGUE* top = gs_game_database != nullptr ? gs_game_database->get_top_league() : nullptr;
                // The top league's average talent value of its pitchers.
                const int32_t average = top != nullptr ? top->position_rating_levels[2][1] : 0;
                // Without a database or a top league there is nothing to compare with, so the most
                // general relief role is used.
                if (top == nullptr) {
                    value.assign("middle reliever");
                } else if (player->values.talent_value >= round_to_int(0.9 * average)) {
                    value.assign("closer");
                } else if (player->values.talent_value >= round_to_int(0.8 * average)) {
                    value.assign("set-up man");
                } else {
                    value.assign("middle reliever");
                }
            }
            return;
        }
        case VELOCITY: {
            const PLAYER* player = token_player(category, 1);
            if (player != nullptr)
                value.assign(get_velocity_band_string(player->ratings.true_ratings.pitching_ratings_misc.velocity).c_str());
            return;
        }
        case BATTER_AWARD:
            // The league's own award name wins; the fixed name is used only when the text has no
            // league. The next three awards work the same way.
            value.assign(league != nullptr ? league->hitter_award_name.c_str() : "MVP Award");
            return;
        case PITCHER_AWARD:
            value.assign(league != nullptr ? league->pitcher_award_name.c_str() : "Pitcher of the Year Award");
            return;
        case ROOKIE_AWARD:
            value.assign(league != nullptr ? league->rookie_award_name.c_str() : "Rookie of the Year Award");
            return;
        case DEFENSE_AWARD:
            value.assign(league != nullptr ? league->defense_award_name.c_str() : "Gold Glove Award");
            return;
        case BALLPARK: {
            const TEXT_GAME_VIEW* game = token_game(category);
            const PARK* park = game != nullptr ? game->park() : nullptr;
            // The park of the game comes first, because it need not be the home park of team 1;
            // that team's park is used when there is no game or the game gives no park.
            if (park == nullptr) {
                const TEAM* team = token_team(category, 1);
                if (team != nullptr) park = lookups().park(team->park_id);
            }
            if (park != nullptr) value.assign(park->name.c_str());
            return;
        }
        case STRING1:
        case STRING2:
        case STRING3:
        case STRING4:
        case STRING5: {
            // The codes follow one another, so STRING3 gives argument 3. The string may contain
            // tokens of its own; expand_tokens expands them after this returns.
            const ZIRK_STRING* text = string_argument(category, code - STRING1 + 1);
            if (text != nullptr) value.assign(text->c_str());
            return;
        }
        default:
            break;
    }

    if (code >= LEAGUE_ABBR && code <= LEAGUE_NATION) {
        if (league == nullptr) return;
        switch (code) {
            case LEAGUE_ABBR:
                value.assign(league->abbr.c_str());
                break;
            case LEAGUE_NAME:
                value.assign(league->name.c_str());
                break;
            case LEAGUE_YEAR:
                assign_number_text(value, league->season_year);
                break;
            case LEAGUE_TITLE: {
                const LEAGUE_PLAYOFFS& playoffs = league->league_playoffs;
                // Rounds count from 1 and the names from 0: with four rounds the title is
                // round_names[3]. A league without rounds gives -1, and that or an index past the
                // array leaves the token blank.
                const int32_t last = playoffs.max_round - 1;
                if (last >= 0 && last < PLAYOFF_ROUND_COUNT) value.assign(playoffs.round_names[last].c_str());
                break;
            }
            default: {
                const WORLD* world = lookups().world();
                // Searches the list by id, as nation_id need not be the position in it. The world
                // is tested in the loop condition, so without a world the token stays blank.
                for (int32_t i = 0; world != nullptr && i < world->nations.get_count(); ++i) {
                    const NATION* nation = world->nations.get_as<NATION>(i);
                    if (nation != nullptr && nation->nation_id == league->nation_id) {
                        value.assign(nation->name.c_str());
                        break;
                    }
                }
                break;
            }
        }
        return;
    }

    if (code >= SUB_ABBR && code <= SUB_NAME_OWN) {
        // The names with a blank use only the sub-league passed as argument; the names without one
        // may also take it from team 1.
        const bool own_only = code == SUB_ABBR_OWN || code == SUB_NAME_OWN;
        const SUB_LEAGUE* sub_league = static_cast<const SUB_LEAGUE*>(category.get_argument(TEXT_ARG_SUB_LEAGUE, 1));
        if (sub_league == nullptr && !own_only) sub_league = sub_league_of(token_team(category, 1));
        if (sub_league == nullptr) return;
        if (code == SUB_ABBR || code == SUB_ABBR_OWN) {
            value.assign(sub_league->abbr.c_str());
            // An abbreviation of one letter is kept for "subleagueabbr" but replaced by the
            // league's for "subleague abbr"; an empty one is replaced for both.
            if (league != nullptr && (code == SUB_ABBR ? value.is_empty() : value.get_length() <= 1))
                value.assign(league->abbr.c_str());
        } else {
            value.assign(sub_league->name.c_str());
            // Here both name tokens treat a name of one character like a missing one.
            if (league != nullptr && value.get_length() <= 1) value.assign(league->name.c_str());
        }
        // Last resort when the sub-league's text is empty and the league gave none either: the
        // name of its first division, for the abbreviation tokens too.
        if (value.is_empty()) {
            const DIVISION* division = sub_league->get_division(0);
            if (division != nullptr) value.assign(division->name.c_str());
        }
        return;
    }

    if (code >= CONTRACT_YEARS && code <= CONTRACT_TOTAL) {
        const CONTRACT_OFFER* contract = static_cast<const CONTRACT_OFFER*>(category.get_argument(TEXT_ARG_CONTRACT, 1));
        if (contract == nullptr) return;
        switch (code) {
            case CONTRACT_YEARS:
                assign_number_text(value, contract->years);
                break;
            case CONTRACT_YEARS_WORD:
                assign_number_text(value, contract->years);
                // Picks singular or plural here, so the value is complete in itself: "1 year", "3
                // years".
                value.append(contract->years == 1 ? " year" : " years");
                break;
            default: {
                // Guards the division below. The total does not divide, so it is still printed for
                // a contract of 0 years.
                if (code == CONTRACT_AVERAGE && contract->years == 0) return;
                const int32_t total = contract->get_total_salary();
                // Whole-number division drops the remainder: a total of 10000000 over 3 years
                // gives an average of 3333333.
                const int32_t amount = code == CONTRACT_AVERAGE ? total / contract->years : total;
                if (gs_game_database != nullptr) {
                    // The database supplies the money format; without one the amount is printed
                    // with a plain dollar sign.
                    value.assign(gs_game_database->get_money_string(amount).c_str());
                } else {
                    value.assign("$");
                    value.append(format_thousands(amount).c_str());
                }
                break;
            }
        }
        return;
    }

    // The month of the game date, or the one before it.
    const WORLD* world = lookups().world();
    // Only the two month codes reach this point, so no further test of the code is needed before
    // the date is read.
    if (world == nullptr) return;
    int32_t month = world->current_date.month;
    // January goes back to 12; without this the month before it would be 0.
    if (code == MONTH_PREVIOUS) month = month <= 1 ? 12 : month - 1;
    value.assign(get_month_string(month, true).c_str());
}

// --- Injury family -----------------------------------------------------------------------------

void expand_injury_token(TEXT_CATEGORY& category, const char* name, ZIRK_STRING& value) {
    enum : int32_t {
        EVENT = 1,
        NAME,
        NAME_CAPITAL,
        NAME_ARTICLE,
        NAME_ARTICLE_CAPITAL,
        DESCRIPTION,
        DESCRIPTION_CAPITAL,
        TIME,
        TIME_CAPITAL
    };
    static const NAME_TABLE table = {{"injuryevent", EVENT},
                                     {"injury", NAME},
                                     {"injury capital", NAME_CAPITAL},
                                     {"injury article", NAME_ARTICLE},
                                     {"injury article capital", NAME_ARTICLE_CAPITAL},
                                     {"injurydescription", DESCRIPTION},
                                     {"injurydescription capital", DESCRIPTION_CAPITAL},
                                     {"injurytime", TIME},
                                     {"injurytime capital", TIME_CAPITAL}};
    const int32_t code = table.find(name);
    if (code == 0) return expand_unknown_token(name, value);
    // Settled before the player is looked up, because this text comes from the game view and must
    // work without a player argument.
    if (code == EVENT) {
        const TEXT_GAME_VIEW* game = token_game(category);
        if (game != nullptr) value.assign(game->injury_event_text().c_str());
        return;
    }
    const PLAYER* player = token_player(category, 1);
    if (player == nullptr) return;
    switch (code) {
        case NAME:
        case NAME_CAPITAL:
            // The name is lowered first so that it fits into a sentence; the capital form then
            // raises the first letter of each word from that common state.
            value.assign(player->get_injury_name().c_str());
            value.to_lower();
            if (code == NAME_CAPITAL) capitalise_all_words(value);
            break;
        case NAME_ARTICLE:
        case NAME_ARTICLE_CAPITAL: {
            // "a broken ankle", "elbow tendinitis": the name as it follows "suffered" or "with".
            std::string lower_name(player->get_injury_name().c_str());
            for (char& c : lower_name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // The article is chosen from the lowered name and becomes part of the value. Capitals
            // come afterwards and so cover the article too: "a broken ankle" becomes "A Broken
            // Ankle".
            value.assign(news::injury_with_article(lower_name).c_str());
            if (code == NAME_ARTICLE_CAPITAL) capitalise_all_words(value);
            break;
        }
        case DESCRIPTION:
        case DESCRIPTION_CAPITAL:
            value.assign(player->get_injury_description().c_str());
            value.to_lower();
            if (code == DESCRIPTION_CAPITAL) capitalise_all_words(value);
            break;
        default:
            // The default serves both time tokens. Their capitals come from the helper's flag, not
            // from capitalise_all_words as in the cases above.
            value.assign(get_duration_string(player->injury_left, code == TIME_CAPITAL).c_str());
            break;
    }
}

// --- Help family -------------------------------------------------------------------------------

void expand_help_token(TEXT_CATEGORY&, const char* name, ZIRK_STRING& value) {
    // "help=topic=caption" gives the help link "<caption:help#topic>".
    const char* first = std::strchr(name + 1, '=');
    // Only the first two "=" divide the token, so a caption may contain further ones.
    const char* second = first != nullptr ? std::strchr(first + 1, '=') : nullptr;
    // A help token without both signs stays blank and is not counted as unknown.
    if (second == nullptr) return;
    value.assign("<");
    // The caption stands last in the token but first in the link, and is copied up to the end of
    // the name. "help=trades=see here" becomes "<see here:help#trades>".
    value.append(second + 1);
    value.append(":help#");
    // The topic ends at the second "=" and not at a null, so it is cut out into a string of its
    // own before it is appended.
    const std::string topic(first + 1, second);
    value.append(topic.c_str());
    value.append(">");
}
