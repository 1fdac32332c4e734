// The grammar pass over the news' texts and the article of an injury's name.
#include "news/text_grammar.h"

#include <cstddef>
#include <cstring>
#include <string>

namespace news {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_lower(char c) { return c >= 'a' && c <= 'z'; }
// Bytes from 0xC0 up count as letters, while 0x80 to 0xBF do not. The cast is needed because plain
// char may be signed, and such a byte would then compare as a negative number.
bool is_letter(char c) { return is_upper(c) || is_lower(c) || static_cast<unsigned char>(c) >= 0xC0; }
bool is_word_char(char c) { return is_letter(c) || is_digit(c) || c == '\'' || c == '_'; }
// Only ASCII capitals change; other bytes pass through untouched and the result does not depend on
// the locale.
char lower(char c) { return is_upper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lower_text(const std::string& text) {
    std::string out = text;
    for (char& c : out) c = lower(c);
    return out;
}

// A text shorter than the prefix simply compares unequal, so no length check is needed here.
bool starts_with(const std::string& text, const char* prefix) {
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

bool ends_with(const std::string& text, const char* suffix) {
    const size_t n = std::strlen(suffix);
    // The size test must come first: with a shorter text the unsigned subtraction would wrap round
    // and compare would throw.
    return text.size() >= n && text.compare(text.size() - n, n, suffix) == 0;
}

// The words before which a capital "A" is a letter, not an article ("Class A affiliate").
bool letter_a_follows(const std::string& text, size_t at) {
    static const char* const words[] = {"Class", "Grade", "Plan", "Group", "Level", "Type", "Section"};
    for (const char* word : words) {
        const size_t n = std::strlen(word);
        // For "Class A" at is 6 and n is 5, so the six characters "Class " from position 0 are
        // compared. The length test keeps the subtraction from going below zero.
        if (at >= n + 1 && text.compare(at - n - 1, n + 1, std::string(word) + " ") == 0) return true;
    }
    return false;
}

// Whether position at begins a sentence (a capital "A" there is the article, "rated A overall" is not).
bool sentence_start(const std::string& text, size_t at) {
    if (at == 0) return true;
    const char p = text[at - 1];
    if (p == '\n' || p == '"' || p == '(' || p == ')') return true;
    // Exactly one blank may stand between the closing mark and the position, so at - 2 is the mark
    // itself.
    return p == ' ' && at >= 2 && std::strchr(".!?:", text[at - 2]) != nullptr;
}

// The word or number that follows position at (letters, digits, commas between digits, '-' and '.').
std::string next_word(const std::string& text, size_t at) {
    size_t end = at;
    while (end < text.size()) {
        const char c = text[end];
        // A comma stays in only with a digit on both sides: "11,500 fans" gives "11,500", while
        // "11, then" gives "11". The result is empty when no word character stands at the
        // position.
        if (is_word_char(c) || c == '-' || (c == ',' && end + 1 < text.size() && is_digit(text[end + 1]) &&
                                            end > at && is_digit(text[end - 1])))
            ++end;
        else
            break;
    }
    return text.substr(at, end - at);
}

// Sets the articles "a"/"an" (any capitalisation) to fit the word that follows each.
void mend_articles(std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != 'a' && c != 'A') continue;
        // An "a" that ends or continues something else is no article, as in "extra", "3-a" or
        // "'a".
        if (i > 0 && (is_word_char(text[i - 1]) || text[i - 1] == '-' || text[i - 1] == '.' ||
                      text[i - 1] == '%' || text[i - 1] == '#'))
            continue;
        size_t after = i + 1;
        const bool is_an = after < text.size() && (text[after] == 'n' || text[after] == 'N');
        if (is_an) ++after;
        // Exactly one blank and at least one more character must follow, which makes the reads of
        // text[after + 1] below valid.
        if (after + 1 >= text.size() || text[after] != ' ') continue;
        // A capital counts as an article only at a sentence start or before a capital or digit,
        // and never behind a word such as "Class". In "rated A overall" neither holds, so the text
        // stays.
        if (c == 'A' && (letter_a_follows(text, i) || !(sentence_start(text, i) || is_upper(text[after + 1]) ||
                                                          is_digit(text[after + 1]))))
            continue;
        if (is_an && text[i + 1] == 'N' && c == 'a') continue;  // "aN": not a word of ours
        const char first = text[after + 1];
        bool wants_an;
        if (is_digit(first)) {
            // Commas are dropped and the first other character ends the number: "11,500" gives
            // "11500" and "18-year-old" gives "18".
            std::string digits;
            for (const char d : next_word(text, after + 1)) {
                if (is_digit(d))
                    digits += d;
                else if (d != ',')
                    break;
            }
            wants_an = number_takes_an(digits);
        } else if (is_letter(first)) {
            const std::string word = next_word(text, after + 1);
            // A proper name beginning with U is read either way; such an article is left alone.
            if (first == 'U' && word.size() > 1 && is_lower(word[1])) continue;
            wants_an = word_takes_an(word);
        } else {
            continue;
        }
        if (wants_an == is_an) continue;
        if (wants_an) {
            // Only the "n" is inserted or erased, so the article keeps its own capital: "A"
            // becomes "An" and "An" becomes "A". The loop reads the size afresh each turn because
            // the text changes length under it.
            text.insert(i + 1, "n");
        } else {
            text.erase(i + 1, 1);
        }
    }
}

// The plural is compared with the whole word and with its case, so "runs" matches but "Runs" does
// not.
struct SINGULAR {
    const char* plural;
    const char* singular;
};

// Count nouns of the texts, in their plural and singular.
const SINGULAR count_nouns[] = {
    {"runs", "run"},         {"hits", "hit"},           {"homers", "homer"},       {"RBIs", "RBI"},
    {"games", "game"},       {"years", "year"},         {"days", "day"},           {"weeks", "week"},
    {"months", "month"},     {"innings", "inning"},     {"strikeouts", "strikeout"}, {"walks", "walk"},
    {"wins", "win"},         {"losses", "loss"},        {"saves", "save"},         {"holds", "hold"},
    {"errors", "error"},     {"doubles", "double"},     {"triples", "triple"},     {"starts", "start"},
    {"points", "point"},     {"times", "time"},         {"seasons", "season"},     {"players", "player"},
    {"pitches", "pitch"},    {"outs", "out"},           {"steals", "steal"},       {"bases", "base"},
    {"shutouts", "shutout"}, {"appearances", "appearance"}, {"at-bats", "at-bat"}, {"titles", "title"},
    {"awards", "award"},     {"teams", "team"},         {"clubs", "club"},         {"hitters", "hitter"},
    {"batters", "batter"},   {"victories", "victory"},  {"hours", "hour"},         {"minutes", "minute"},
    {"picks", "pick"},       {"rounds", "round"},       {"strikes", "strike"},     {"putouts", "putout"},
    {"assists", "assist"},   {"chances", "chance"},     {"plays", "play"},         {"slams", "slam"},
    {"decisions", "decision"}, {"batters", "batter"},   {"spots", "spot"},         {"places", "place"},
};

// Words that may stand between a count and its noun ("1 home run", "1 stolen base").
const char* const count_modifiers[] = {"home", "stolen", "complete", "earned", "extra-base", "straight",
                                       "consecutive", "grand", "unearned", "intentional", "more", "other",
                                       "total", "major", "minor", "league", "career", "scoreless"};

bool whole_number_one(const std::string& text, size_t at) {
    if (text[at] != '1') return false;
    if (at > 0) {
        // These characters mean that the 1 is the tail of a larger number, score, date or sum,
        // such as "11 runs", "0.1", "2-1" or "$1".
        const char p = text[at - 1];
        if (is_word_char(p) || p == '.' || p == ',' || p == '-' || p == '/' || p == ':' || p == '$' ||
            p == '+' || p == '#')
            return false;
    }
    // Guarantees that a character exists at at + 2, where the caller starts reading the noun.
    return at + 2 < text.size() && text[at + 1] == ' ';
}

// "1 runs" becomes "1 run", "1 home runs" "1 home run".
void mend_counts_of_one(std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (!whole_number_one(text, i)) continue;
        size_t word_at = i + 2;
        std::string word = next_word(text, word_at);
        // At most one modifier is skipped. In "1 home runs" word_at moves from 2 to 7, and "runs"
        // there becomes the word looked up. With two modifiers the second one is looked up as a
        // noun, and the text stays as it is.
        for (const char* modifier : count_modifiers) {
            if (word == modifier && word_at + word.size() < text.size() && text[word_at + word.size()] == ' ') {
                word_at += word.size() + 1;
                word = next_word(text, word_at);
                break;
            }
        }
        for (const SINGULAR& noun : count_nouns) {
            if (word == noun.plural) {
                text.replace(word_at, word.size(), noun.singular);
                break;
            }
        }
    }
}

// "18 year-old", "18 year old" and "18-year old" become "18-year-old".
void mend_ages(std::string& text) {
    static const char* const forms[] = {" year-old", " year old", "-year old", " years-old", " years old "};
    for (const char* form : forms) {
        const size_t n = std::strlen(form);
        size_t at = 0;
        while ((at = text.find(form, at)) != std::string::npos) {
            const bool after_number = at > 0 && is_digit(text[at - 1]);
            // "he is 18 years old " stays; only "a/an N years old player" would be wrong, and is rare.
            if (after_number && std::strcmp(form, " years old ") != 0) {
                text.replace(at, n, "-year-old");
                // The length of "-year-old"; the search goes on behind the text just written.
                at += 9;
            } else {
                at += n;
            }
        }
    }
}

}  // namespace

// Expects bare digits without commas. A leading 8 is spoken "eight", "eighty" and so on at any
// length. 11 and 18 are spoken as such only when they fill the leading group of thousands, hence
// the remainder 2: "11" and "11500" take "an", but "110" and "1800" take "a".
bool number_takes_an(const std::string& digits) {
    if (digits.empty()) return false;
    if (digits[0] == '8') return true;
    if (digits.size() % 3 == 2 && (starts_with(digits, "11") || starts_with(digits, "18"))) return true;
    return false;
}

bool word_takes_an(const std::string& word) {
    if (word.empty()) return false;
    // Initials read letter by letter: "an MVP", "an RBI", "a DH".
    size_t capitals = 0;
    while (capitals < word.size() && is_upper(word[capitals])) ++capitals;
    // A run of two or more capitals counts as initials if it ends the word or is followed by a
    // non-letter or a plural "s", as in "MVP-caliber" or "RBIs". The letters listed are those
    // whose spoken names begin with a vowel sound.
    if (capitals >= 2 && (capitals == word.size() || !is_letter(word[capitals]) || word[capitals] == 's'))
        return std::strchr("AEFHILMNORSX", word[0]) != nullptr;
    const std::string w = lower_text(word);
    // Beginnings written with a vowel but spoken with a consonant, as in "one-run" or "unique".
    // They must be tested before the plain vowel rule at the end, which would give them "an".
    static const char* const consonant_sounds[] = {"one", "once", "eu", "ewe", "uni", "unanim", "use", "usu", "uti",
                                                   "ure", "uro", "ura", "ubi", "uk", "u-", "uv"};
    for (const char* prefix : consonant_sounds)
        if (starts_with(w, prefix)) return false;
    static const char* const silent_h[] = {"hour", "honest", "honor", "honour", "heir"};
    for (const char* prefix : silent_h)
        if (starts_with(w, prefix)) return true;
    return std::strchr("aeiou", w[0]) != nullptr;
}

std::string injury_with_article(const std::string& name) {
    if (name.empty()) return name;
    // The lower-case copy serves the tests only; what is returned is built from the name as given.
    const std::string lower_name = lower_text(name);
    // The phrase's head: the words before " in " or " on " ("bone chips in elbow").
    std::string head = lower_name;
    // Each cut shortens the head further, so what stays is the part before the earliest joint,
    // whatever the order of the list. "bone chips in elbow" leaves "bone chips", whose last word
    // "chips" then decides as a plural.
    for (const char* joint : {" in ", " on ", " of "}) {
        const size_t at = head.find(joint);
        if (at != std::string::npos) head.erase(at);
    }
    const size_t last_blank = head.rfind(' ');
    const std::string last = last_blank == std::string::npos ? head : head.substr(last_blank + 1);
    if (last == "flu") return "the " + name;
    // Conditions named without an article. Only the head's last word is tested, so "elbow
    // tendinitis" comes back unchanged through "itis".
    static const char* const uncountable_endings[] = {"itis", "osis", "ation", "pox", "poisoning", "fever",
                                                      "vertigo", "whiplash", "surgery", "tightness",
                                                      "impingement", "pneumonia", "syndrome", "throat",
                                                      "reconstruction", "soreness", "fatigue", "stiffness"};
    for (const char* ending : uncountable_endings)
        if (ends_with(last, ending)) return name;
    if (lower_name == "turf toe") return name;
    // Singular words that the plural test below would otherwise take for plurals: "strained
    // quadriceps" becomes "a strained quadriceps".
    static const char* const singular_in_s[] = {"achilles", "quadriceps", "biceps", "triceps", "abscess",
                                                "virus", "illness", "sinus", "pelvis", "iris", "meniscus"};
    bool singular = false;
    for (const char* word : singular_in_s)
        if (last == word) singular = true;
    if (!singular && ends_with(last, "s") && !ends_with(last, "ss")) return name;  // "bruised ribs"
    // The last word decided whether an article is due, but the beginning of the whole name decides
    // which: "inflamed elbow" gets "an".
    return (word_takes_an(lower_name) ? "an " : "a ") + name;
}

// Works in place, each pass on the result of the one before. "A 18 year old had 1 runs" becomes "A
// 18-year-old had 1 runs", then "A 18-year-old had 1 run", and at last "An 18-year-old had 1 run".
void tidy_english(std::string& text) {
    mend_ages(text);
    mend_counts_of_one(text);
    mend_articles(text);
}

}  // namespace news
