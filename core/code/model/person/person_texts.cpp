// PERSON: the name texts, name setting through the names database, and the texts for links, pages and files.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <new>

#include "model/person/person.h"
#include "model/person/person_names.h"
#include "model/world/nation.h"
#include "model/world/record_lookups.h"
#include "mytools/enum_text_ring.h"
#include "mytools/number_texts.h"

namespace {

// The rings of the naming functions: five strings each.
using NAME_RING = ENUM_TEXT_RING<5>;

// A missing entry gives an empty text instead of null, so callers can append the result or read
// its first character, which is then the terminator.
const char* text_of(const PERSON_NAME* entry) { return entry != nullptr ? entry->get_name().c_str() : ""; }

// The text copied into the shared scratch text (cut to fit).
const char* to_scratch(const char* text) {
    // The buffer is shared, so the next use of the scratch text overwrites the result. The text
    // passed in must not lie in that buffer itself, because snprintf may not copy between
    // overlapping places.
    char* scratch = number_scratch_text();
    std::snprintf(scratch, NUMBER_SCRATCH_TEXT_SIZE, "%s", text);
    return scratch;
}

// first + "_" + last, lower case, without dots; spaces removed or made "_".
ZIRK_STRING name_file_key(const PERSON& person, bool underscore_spaces) {
    // First name "Al B." and last name "De Sol" join to "Al B._De Sol"; the key becomes
    // "al_b_de_sol" with underscored spaces and "alb_desol" without.
    ZIRK_STRING joined(person.get_first_name().c_str());
    joined.append("_");
    joined.append(person.get_last_name().c_str());
    ZIRK_STRING key("");
    // The second character stays 0, so each kept character can be appended as a terminated string.
    char one[2] = {0, 0};
    for (const char* c = joined.c_str(); *c != '\0'; ++c) {
        if (*c == '.') continue;
        if (*c == ' ') {
            if (!underscore_spaces) continue;
            one[0] = '_';
        } else {
            one[0] = *c;
        }
        key.append(one);
    }
    key.to_lower();
    return key;
}

}  // namespace

// --- Name access ---------------------------------------------------------------------

const ZIRK_STRING& PERSON::get_first_name() const {
    // Each naming function has a ring of its own, so a call to one does not use up the slots of
    // another. A caller who keeps a text over many calls must copy it.
    static NAME_RING ring;
    return ring.take(text_of(first_name));
}

const ZIRK_STRING& PERSON::get_last_name() const {
    static NAME_RING ring;
    return ring.take(text_of(last_name));
}

const ZIRK_STRING& PERSON::get_nick_name() const {
    static NAME_RING ring;
    return ring.take(text_of(nick_name));
}

const ZIRK_STRING& PERSON::get_full_name(bool with_nickname) const {
    static NAME_RING ring;
    // Both entries are needed here: with either one missing the result is empty, not half a name.
    if (first_name == nullptr || last_name == nullptr) return ring.take("");
    ZIRK_STRING text(text_of(first_name));
    // The nickname branch brings the blanks on both sides, as in "Al 'Ace' Sol"; without a
    // nickname the other branch adds the single blank of "Al Sol".
    if (with_nickname && nick_name != nullptr && !nick_name->get_name().is_empty()) {
        text.append(" '");
        text.append(text_of(nick_name));
        text.append("' ");
    } else {
        text.append(" ");
    }
    text.append(text_of(last_name));
    return ring.take(text.c_str());
}

const ZIRK_STRING& PERSON::get_short_name(bool with_blank) const {
    static NAME_RING ring;
    if (first_name == nullptr || last_name == nullptr) return ring.take("");
    // An empty first name makes the initial the terminator, and the text then starts with the dot.
    // "Al" and "Sol" give "A. Sol" with the blank and "A.Sol" without.
    const char initial[2] = {text_of(first_name)[0], '\0'};
    ZIRK_STRING text(initial);
    text.append(with_blank ? ". " : ".");
    text.append(text_of(last_name));
    return ring.take(text.c_str());
}

const char* PERSON::format_initial_and_last_name() const {
    // Only a missing last name empties this text; unlike in get_short_name, a missing first name
    // still gives ". Sol".
    if (last_name == nullptr) return to_scratch("");
    const char initial[2] = {text_of(first_name)[0], '\0'};
    ZIRK_STRING text(initial);
    text.append(". ");
    text.append(text_of(last_name));
    return to_scratch(text.c_str());
}

const char* PERSON::format_first_and_last_name() const {
    // Missing entries count as empty but the blank stays, so a person with neither name gives a
    // single blank.
    ZIRK_STRING text(text_of(first_name));
    text.append(" ");
    text.append(text_of(last_name));
    return to_scratch(text.c_str());
}

void PERSON::append_first_and_last_name(std::string& text) const {
    // The cut below measures from this point, so only the added name is limited and whatever the
    // caller's text already held is kept.
    const size_t start = text.size();
    text.append(text_of(first_name));
    text.push_back(' ');
    text.append(text_of(last_name));
    // As the scratch text holds it.
    if (text.size() - start > static_cast<size_t>(NUMBER_SCRATCH_TEXT_SIZE - 1))
        text.resize(start + static_cast<size_t>(NUMBER_SCRATCH_TEXT_SIZE - 1));
}

// --- Name setting ----------------------------------------------------------------------

PERSON_NAME* PERSON::take_name_entry(const char* text, PERSON_NAMES* names, bool first, bool nick) {
    // Null comes back for an empty text, for no database or when no entry could be made; the
    // setters take it as a sign to change nothing.
    if (text == nullptr || text[0] == '\0') return nullptr;
    if (names == nullptr) names = lookups().names();
    if (names == nullptr) return nullptr;
    // An entry already in the database is shared, whatever kind of name it was made for; first and
    // nick matter only when a new one is made.
    if (PERSON_NAME* found = names->find_name_entry(text)) return found;
    // A new name joins set 0 of its kind, so the set's total keeps counting it.
    return names->new_name_entry(text, first, nick);
}

void PERSON::set_first_name(const char* text, PERSON_NAMES* names) {
    // The pointer and the id change together or not at all, so an empty text leaves the old first
    // name in place.
    if (PERSON_NAME* entry = take_name_entry(text, names, true, false)) {
        first_name = entry;
        first_name_id = entry->id;
    }
}

void PERSON::set_last_name(const char* text, PERSON_NAMES* names) {
    if (PERSON_NAME* entry = take_name_entry(text, names, false, false)) {
        last_name = entry;
        last_name_id = entry->id;
    }
}

void PERSON::set_nick_name(const char* text, PERSON_NAMES* names) {
    // Only the nickname can be cleared by an empty text; its id then goes to 0 along with the
    // pointer.
    if (text == nullptr || text[0] == '\0') {
        nick_name = nullptr;
        nick_name_id = 0;
        return;
    }
    if (PERSON_NAME* entry = take_name_entry(text, names, false, true)) {
        nick_name = entry;
        nick_name_id = entry->id;
    }
}

// --- Texts for links and files -----------------------------------------------------------

ZIRK_STRING PERSON::make_link_tag(const ZIRK_STRING& name) const {
    // The table is indexed by person_type, so its order must follow the type constants. Type 0
    // with id 12 and the name "A. Sol" gives "<A. Sol:player#12>"; types above PERSON_TYPE_MANAGER
    // get no kind.
    static const char* const kinds[] = {":player#", ":coach#", ":manager#"};
    ZIRK_STRING tag("<");
    tag.append(name.c_str());
    if (person_type <= PERSON_TYPE_MANAGER) tag.append(kinds[person_type]);
    tag.append(format_long(id));
    tag.append(">");
    return tag;
}

const ZIRK_STRING& PERSON::get_link_tag(bool full_name) const {
    static NAME_RING ring;
    const ZIRK_STRING name(full_name ? get_full_name(false) : get_short_name(true));
    return ring.take(make_link_tag(name).c_str());
}

const ZIRK_STRING& PERSON::get_last_name_link_tag() const {
    static NAME_RING ring;
    return ring.take(make_link_tag(ZIRK_STRING(text_of(last_name))).c_str());
}

const ZIRK_STRING& PERSON::get_first_name_link_tag() const {
    static NAME_RING ring;
    return ring.take(make_link_tag(ZIRK_STRING(text_of(first_name))).c_str());
}

const char* PERSON::get_page_file_name() const {
    // Written out without a format: every kept game log takes the names of its players' pages.
    const char* prefix = "";
    if (person_type == PERSON_TYPE_PLAYER) prefix = "player_";
    // Coaches and managers share one prefix; another type keeps none and gets a name such as
    // "12.html".
    if (person_type == PERSON_TYPE_COACH || person_type == PERSON_TYPE_MANAGER) prefix = "coach_";
    char* scratch = number_scratch_text();
    const size_t length = std::strlen(prefix);
    std::memcpy(scratch, prefix, length);
    char* end = std::to_chars(scratch + length, scratch + NUMBER_SCRATCH_TEXT_SIZE, id).ptr;
    // Neither the prefix copy nor to_chars writes a terminator; sizeof counts the one in ".html",
    // and that ends the whole name.
    std::memcpy(end, ".html", sizeof ".html");
    return scratch;
}

const char* PERSON::build_html_link() const {
    static ZIRK_STRING link;
    const bool coach_page = person_type == PERSON_TYPE_COACH || person_type == PERSON_TYPE_MANAGER;
    // Both calls answer in the same scratch buffer, so each result is copied before the next call;
    // otherwise the page name would be overwritten by the person's name.
    const ZIRK_STRING page(get_page_file_name());
    const ZIRK_STRING shown(format_first_and_last_name());
    link.assign("<a href=\"");
    link.append(coach_page ? "../coaches/" : "../players/");
    link.append(page.c_str());
    link.append("\">");
    link.append(shown.c_str());
    link.append("</a>");
    return to_scratch(link.c_str());
}

const ZIRK_STRING& PERSON::get_html_link_text() const {
    static NAME_RING ring;
    // Copying into the ring lets the link outlast the next use of the scratch text.
    return ring.take(build_html_link());
}

const ZIRK_STRING& PERSON::get_picture_file_name(bool with_extension) const {
    static NAME_RING ring;
    static const char* const prefixes[] = {"player_", "coach_", "manager_"};
    // Managers have a prefix of their own here, unlike in the page names: "manager_12.png" goes
    // with the page "coach_12.html".
    ZIRK_STRING name(person_type <= PERSON_TYPE_MANAGER ? prefixes[person_type] : "");
    name.append(format_long(id));
    if (with_extension) name.append(".png");
    return ring.take(name.c_str());
}

void PERSON::get_name_file_key(ZIRK_STRING& out) const { out = name_file_key(*this, false); }

const ZIRK_STRING& PERSON::get_name_file_key_underscored() const {
    static NAME_RING ring;
    return ring.take(name_file_key(*this, true).c_str());
}

const ZIRK_STRING& PERSON::get_birth_city_name(bool with_region) const {
    static NAME_RING ring;
    const CITY* city = lookups().city(city_of_birth_id, nation_id);
    // A city that the lookup does not find is shown as "Unknown"; a found one gets its region in
    // brackets only when asked for and not empty.
    if (city == nullptr) return ring.take("Unknown");
    ZIRK_STRING text(city->name.c_str());
    if (with_region && !city->region.is_empty()) {
        text.append(" (");
        text.append(city->region.c_str());
        text.append(")");
    }
    return ring.take(text.c_str());
}
