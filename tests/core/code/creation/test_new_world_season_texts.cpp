// A new world's first season as its reader sees it: every message, article, history and log line the
// season writes reads as English (articles before words and numbers, "1 run", "18-year-old", an injury with
// its article) and shows no raw link token; the fielding award names a player at each of the nine
// positions; and a world without a human manager receives no letter meant for one.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "farm_world.h"
#include "model/news/mail_message.h"
#include "model/player/awards.h"
#include "model/staff/human_manager.h"
#include "model/world/text_log_services.h"
#include "mytools/link_tokens.h"
#include "news/text_engine.h"

namespace {

using farm_world::FARM_SETTINGS;
using farm_world::FARM_WORLD;

// The text as a reader sees it: each link token ("<name:player#12>", `<([^<>:]*):[a-z]+#[^<>]*>`) replaced by
// its shown name, then each anchor (`</?a[^<>]*>`) removed. Scanned by hand: the season writes thousands of
// texts, which the standard library's regular expressions would take minutes to read in a checked build.
std::string as_read(const std::string& text) {
    // Copies the text from left to right. At each '<' it tries to match a whole token; if any part
    // fails, that one '<' is copied as it stands and the scan goes on behind it. So in "<x
    // <Al:coach#3>" the first '<' stays and the inner token still becomes "Al".
    const auto tokens_replaced = [](const std::string& in) {
        std::string out;
        out.reserve(in.size());
        for (size_t at = 0; at < in.size();) {
            if (in[at] == '<') {
                // The shown name ends at the first ':'. Meeting '<' or '>' first means no token
                // opens here. An empty name is allowed.
                size_t colon = at + 1;
                while (colon < in.size() && in[colon] != '<' && in[colon] != '>' && in[colon] != ':') ++colon;
                // Walks over the lower-case kind after the colon. When no colon was found the loop
                // does not run, hash stays at colon + 1, and the test below refuses the match.
                size_t hash = colon + 1;
                while (colon < in.size() && in[colon] == ':' && hash < in.size() && in[hash] >= 'a' && in[hash] <= 'z')
                    ++hash;
                // hash > colon + 1 asks for at least one letter of kind, and '#' must follow it
                // directly. "<apple:Player#3>" fails here, because a capital letter is not part of
                // a kind.
                if (colon < in.size() && in[colon] == ':' && hash > colon + 1 && hash < in.size() && in[hash] == '#') {
                    // The next angle bracket after the '#' has to be the closing one. With '<'
                    // first, or no bracket at all, the token is unfinished and stays in the text.
                    const size_t close = in.find_first_of("<>", hash + 1);
                    if (close != std::string::npos && in[close] == '>') {
                        out.append(in, at + 1, colon - at - 1);
                        at = close + 1;
                        continue;
                    }
                }
            }
            out += in[at++];
        }
        return out;
    };
    // Works as the scan above does, but drops the whole tag and keeps nothing of it. What stands
    // between an opening and a closing tag is copied as ordinary text.
    const auto anchors_removed = [](const std::string& in) {
        std::string out;
        out.reserve(in.size());
        for (size_t at = 0; at < in.size();) {
            if (in[at] == '<') {
                // Steps over the '/' of a closing tag. Just the letter 'a' is asked for, as in the
                // pattern, so "<abbr>" goes too while "<b>" stays.
                const size_t a = at + 1 < in.size() && in[at + 1] == '/' ? at + 2 : at + 1;
                if (a < in.size() && in[a] == 'a') {
                    const size_t close = in.find_first_of("<>", a + 1);
                    if (close != std::string::npos && in[close] == '>') {
                        at = close + 1;
                        continue;
                    }
                }
            }
            out += in[at++];
        }
        return out;
    };
    // Tokens have to go first. "<apple:player#3>" also begins like an anchor, so removing anchors
    // first would delete the name, and the "a" before "apple" would go unnoticed.
    return anchors_removed(tokens_replaced(text));
}

// The characters of `\w` in ASCII, which also decide where `\b` falls. A byte of an accented
// letter is no word character here, so a word may start right behind one.
bool is_word(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
bool is_digit(char c) { return c >= '0' && c <= '9'; }
// compare throws when `at` lies beyond the end of the text, so callers must keep at <=
// text.size(). At the end itself, or with too few characters left, it merely compares unequal.
bool has_at(const std::string& text, size_t at, const char* part) {
    return text.compare(at, std::strlen(part), part) == 0;
}
// One of the words at `at`, its end (npos when none is there).
template <size_t N>
size_t word_at(const std::string& text, size_t at, const char* const (&words)[N]) {
    // The first word in table order wins, so no word of a table may begin a later one. With "run"
    // listed before "runs", the end returned would fall before the "s" and the caller's boundary
    // test would then fail.
    for (const char* word : words)
        if (has_at(text, at, word)) return at + std::strlen(word);
    return std::string::npos;
}
// `\b` before `at`, where a word character stands: the start or a character outside a word before it.
bool starts_word(const std::string& text, size_t at) { return at == 0 || !is_word(text[at - 1]); }
// `(^|[^\w.\-])` before the article at `at`.
bool article_starts(const std::string& text, size_t at) {
    // The '.' and '-' keep the end of "1.a" or "x-a" from being taken for an article, and the word
    // test does the same for the last letter of "data".
    return at == 0 || !(is_word(text[at - 1]) || text[at - 1] == '.' || text[at - 1] == '-');
}

// `<[^<>]*:(player|team|coach|manager|help)#[0-9]*>`: a tag whose inside ends in ":kind#digits".
bool has_raw_token(const std::string& raw) {
    static const char* const kinds[] = {"player", "team", "coach", "manager", "help"};
    // Tries each '<' as an opening and reads the tag backwards from its '>'. In "<Al:coach#3>" the
    // '>' is at 11, the digits reach back to 10, '#' is at 9, "coach" starts at 4 and the ':' is
    // at 3.
    for (size_t open = raw.find('<'); open != std::string::npos; open = raw.find('<', open + 1)) {
        const size_t close = raw.find_first_of("<>", open + 1);
        // No bracket follows this '<', so no later '<' exists either and the search can end.
        if (close == std::string::npos) return false;
        // Another '<' comes before any '>', so this one cannot open a tag. The loop goes on to the
        // inner one.
        if (raw[close] != '>') continue;
        // The digits may be missing altogether: "<The Bears:team#>" is still a raw token. The
        // lower bound keeps the walk inside the tag.
        size_t hash = close;
        while (hash > open + 1 && is_digit(raw[hash - 1])) --hash;
        if (hash <= open + 1 || raw[hash - 1] != '#') continue;
        --hash;
        for (const char* kind : kinds) {
            const size_t length = std::strlen(kind);
            // The length test comes first because it leaves room for the ':' and the kind after
            // open, which also keeps the unsigned subtractions from wrapping. The ':' right before
            // the kind makes it the whole word and not the end of a longer one.
            if (hash >= open + 2 + length && raw.compare(hash - length, length, kind) == 0 && raw[hash - length - 1] == ':')
                return true;
        }
    }
    return false;
}

// `(^|[^\w.\-])[aA] (8|11|18)([^\d,]|,\d{3}\b|$)` and `(^|[^\w.\-])[aA] 8\d`: "a" before a number read with a
// vowel.
bool a_before_vowel_number(const std::string& text) {
    // The bound guarantees a character after the article and its space, so text[n] can be read
    // without a further test.
    for (size_t at = 0; at + 2 < text.size(); ++at) {
        if ((text[at] != 'a' && text[at] != 'A') || text[at + 1] != ' ' || !article_starts(text, at)) continue;
        const size_t n = at + 2;
        // Any number of two or more digits that starts with 8 is read "eight..." or "eighty...",
        // so "a 85" is settled here without looking at its end.
        if (text[n] == '8' && n + 1 < text.size() && is_digit(text[n + 1])) return true;
        // These three have to be the whole number, or the part before a thousands comma. In "a
        // 110" the match of "11" is followed by a digit, so it is not flagged.
        for (const char* number : {"8", "11", "18"}) {
            if (!has_at(text, n, number)) continue;
            const size_t after = n + std::strlen(number);
            if (after == text.size() || (!is_digit(text[after]) && text[after] != ',')) return true;
            // A comma counts as part of the number when exactly three digits and then no word
            // character follow. "a 18,000" is flagged; "a 18,0001" and "a 11, then" are not. The
            // end of the text was handled one line earlier, so text[after] exists.
            if (text[after] == ',' && after + 3 < text.size() && is_digit(text[after + 1]) && is_digit(text[after + 2]) &&
                is_digit(text[after + 3]) && (after + 4 == text.size() || !is_word(text[after + 4])))
                return true;
        }
    }
    return false;
}

// `(^|[^\w.\-])[aA]n (1\d\d|[0-79]\b|[2-79]\d)`: "an" before a number read with a consonant.
bool an_before_consonant_number(const std::string& text) {
    for (size_t at = 0; at + 3 < text.size(); ++at) {
        if ((text[at] != 'a' && text[at] != 'A') || text[at + 1] != 'n' || text[at + 2] != ' ' || !article_starts(text, at))
            continue;
        const size_t n = at + 3;
        const char first = text[n];
        const bool digit_next = n + 1 < text.size() && is_digit(text[n + 1]);
        // Three digits starting with 1 are read "one hundred...", as in "an 100th". Two digits
        // starting with 1 match none of the three tests, which lets "an 11" and "an 18" pass.
        if (first == '1' && digit_next && n + 2 < text.size() && is_digit(text[n + 2])) return true;
        // A single digit other than 8 that stands alone. In "an 5th" a letter follows, so there is
        // no word boundary and the text passes, as it does under the pattern.
        if (is_digit(first) && first != '8' && (n + 1 == text.size() || !is_word(text[n + 1]))) return true;
        // Two or more digits starting with 2 to 7 or 9. Numbers starting with 8 take "an" and are
        // left out.
        if (first >= '2' && first <= '9' && first != '8' && digit_next) return true;
    }
    return false;
}

// `(^|[^\w.\-])a (?!one|once|uni|use|usu|eu|ewe)[aeio]\w`: "a" before a vowel (the letters after the space
// never a "u", so only the words of "o" and "e" among the exceptions can stand there).
bool a_before_vowel_word(const std::string& text) {
    for (size_t at = 0; at + 3 < text.size(); ++at) {
        // Only the small letter is looked for, unlike in the number checks: a capital "A" may be a
        // grade or an initial, and "A apple" passes.
        if (text[at] != 'a' || text[at + 1] != ' ' || !article_starts(text, at)) continue;
        const size_t w = at + 2;
        const char first = text[w];
        if (first != 'a' && first != 'e' && first != 'i' && first != 'o') continue;
        // A vowel standing alone, as in "a e.", is a letter and not a word, and is not judged. The
        // loop bound makes w + 1 a valid position.
        if (!is_word(text[w + 1])) continue;
        bool excepted = false;
        // The exceptions are beginnings of words, not whole words: "one" also excuses "one-run",
        // and "eu" excuses "eulogy".
        for (const char* exception : {"one", "once", "uni", "use", "usu", "eu", "ewe"}) excepted = excepted || has_at(text, w, exception);
        if (!excepted) return true;
    }
    return false;
}

// `(^|[^\d.,\-])1 (home )?(runs|hits|...|starts)\b`: a plural after 1.
bool one_plural(const std::string& text) {
    static const char* const plurals[] = {"runs",    "hits",       "games", "years", "days",  "weeks",
                                          "innings", "strikeouts", "walks", "wins",  "losses", "saves",
                                          "homers",  "RBIs",       "errors", "starts"};
    for (size_t at = text.find("1 "); at != std::string::npos; at = text.find("1 ", at + 1)) {
        // The 1 has to be the whole number. "11 runs", "2-1 wins" and "1,1 wins" are skipped,
        // whereas a letter before it, as in "x1 hits", does not excuse it.
        if (at > 0 && (is_digit(text[at - 1]) || text[at - 1] == '.' || text[at - 1] == ',' || text[at - 1] == '-'))
            continue;
        // The plural may stand right after "1 " or after "home ", which is five characters further
        // on. npos marks the second place as absent. "1 home run" passes since "run" is not in the
        // table.
        for (size_t w : {at + 2, has_at(text, at + 2, "home ") ? at + 7 : std::string::npos}) {
            if (w == std::string::npos) continue;
            const size_t end = word_at(text, w, plurals);
            // The word has to end here, or "1 runsx" would be flagged.
            if (end != std::string::npos && (end == text.size() || !is_word(text[end]))) return true;
        }
    }
    return false;
}

// `\d year[- ]old`: an age without its hyphen.
bool bare_year_old(const std::string& text) {
    // " year" is five characters long, so at + 5 is what follows it. "5 years old" has an 's'
    // there and passes; "5-year-old" has no space before "year" and is not found at all.
    for (size_t at = text.find(" year"); at != std::string::npos; at = text.find(" year", at + 1))
        if (at > 0 && is_digit(text[at - 1]) && at + 5 < text.size() && (text[at + 5] == '-' || text[at + 5] == ' ') &&
            has_at(text, at + 6, "old"))
            return true;
    return false;
}

// `\b(with|suffered|from|is) (broken|fractured|...|sore) `: an injury without its article.
bool injury_without_article(const std::string& text) {
    static const char* const verbs[] = {"with", "suffered", "from", "is"};
    static const char* const injuries[] = {"broken",  "fractured", "torn",      "strained",  "sprained",
                                           "bruised", "pulled",    "dislocated", "separated", "shattered",
                                           "cracked", "jammed",    "sore"};
    for (size_t at = 0; at < text.size(); ++at) {
        // Keeps "this torn ligament" from matching through the "is" inside "this".
        if (!starts_word(text, at)) continue;
        for (const char* verb : verbs) {
            if (!has_at(text, at, verb)) continue;
            const size_t space = at + std::strlen(verb);
            if (space >= text.size() || text[space] != ' ') continue;
            const size_t end = word_at(text, space + 1, injuries);
            // The space after the injury means that a noun is still to come. "is sore shoulder" is
            // flagged, while "is sore." and "is soreness" are not.
            if (end != std::string::npos && end < text.size() && text[end] == ' ') return true;
        }
    }
    return false;
}

// What is wrong with one text, "" when nothing is. A message keeps its links as link tokens, which its
// page shows as links; a log line keeps them as the anchors of the reports.
std::string fault_of(const std::string& raw, bool html_log) {
    if (html_log) {
        if (has_raw_token(raw)) return "a raw link token";
    } else {
        // The conversion works on a copy, since the checks below still need the tokens as they
        // were written. A "&lt;" in the result is taken as a token that did not become a link.
        ZIRK_STRING html(raw.c_str());
        link_tokens_to_html(html);
        if (std::string(html.c_str()).find("&lt;") != std::string::npos) return "a raw link token";
    }
    // Looked for in the raw text and before the grammar, so "#Error in a apple" is reported as a
    // text token and not for its "a".
    if (raw.find("[%") != std::string::npos || raw.find("#Error") != std::string::npos) return "a text token";
    const std::string text = as_read(raw);
    const std::pair<bool (*)(const std::string&), const char*> checks[] = {
        {a_before_vowel_number, "\"a\" before a number read with a vowel"},
        {an_before_consonant_number, "\"an\" before a number read with a consonant"},
        {a_before_vowel_word, "\"a\" before a vowel"},
        {one_plural, "a plural after 1"},
        {bare_year_old, "an age without its hyphen"},
        {injury_without_article, "an injury without its article"},
    };
    for (const auto& [found, what] : checks)
        if (found(text)) return what;
    return "";
}

// The same checks as regular expressions, the form they were first written in: the table below holds the
// scans to them.
std::string fault_by_patterns(const std::string& raw, bool html_log) {
    // The expressions are static so that each is built once and not for each case of the table.
    static const std::regex raw_token("<[^<>]*:(player|team|coach|manager|help)#[0-9]*>");
    if (html_log) {
        if (std::regex_search(raw, raw_token)) return "a raw link token";
    } else {
        ZIRK_STRING html(raw.c_str());
        link_tokens_to_html(html);
        if (std::string(html.c_str()).find("&lt;") != std::string::npos) return "a raw link token";
    }
    if (raw.find("[%") != std::string::npos || raw.find("#Error") != std::string::npos) return "a text token";
    static const std::regex token("<([^<>:]*):[a-z]+#[^<>]*>");
    static const std::regex anchor("</?a[^<>]*>");
    // The inner call puts the captured name in place of each token; the outer one then removes the
    // anchors. This is the same order as in as_read.
    const std::string text = std::regex_replace(std::regex_replace(raw, token, "$1"), anchor, "");
    // From here on the local names hide the scan functions of the same names within this body.
    static const std::regex a_before_vowel_number(R"((^|[^\w.\-])[aA] (8|11|18)([^\d,]|,\d{3}\b|$))");
    // The scan a_before_vowel_number covers this pattern and the one above in a single pass, so
    // both carry the same message in the table below.
    static const std::regex a_before_eighty(R"((^|[^\w.\-])[aA] 8\d)");
    static const std::regex an_before_consonant_number(R"((^|[^\w.\-])[aA]n (1\d\d|[0-79]\b|[2-79]\d))");
    static const std::regex a_before_vowel_word(R"((^|[^\w.\-])a (?!one|once|uni|use|usu|eu|ewe)[aeio]\w)");
    static const std::regex one_plural(
        R"((^|[^\d.,\-])1 (home )?(runs|hits|games|years|days|weeks|innings|strikeouts|walks|wins|losses|saves|homers|RBIs|errors|starts)\b)");
    static const std::regex bare_year_old(R"(\d year[- ]old)");
    static const std::regex injury_without_article(
        R"(\b(with|suffered|from|is) (broken|fractured|torn|strained|sprained|bruised|pulled|dislocated|separated|shattered|cracked|jammed|sore) )");
    const std::pair<const std::regex*, const char*> checks[] = {
        {&a_before_vowel_number, "\"a\" before a number read with a vowel"},
        {&a_before_eighty, "\"a\" before a number read with a vowel"},
        {&an_before_consonant_number, "\"an\" before a number read with a consonant"},
        {&a_before_vowel_word, "\"a\" before a vowel"},
        {&one_plural, "a plural after 1"},
        {&bare_year_old, "an age without its hyphen"},
        {&injury_without_article, "an injury without its article"},
    };
    for (const auto& [pattern, what] : checks)
        if (std::regex_search(text, *pattern)) return what;
    return "";
}

// Holds both forms to a written expectation instead of to each other, so a failure shows which of
// them went astray. A change to a scan needs the same change in its pattern, and a case here for
// the new edge.
TEST(NewWorldSeasonTexts, TheScansFlagWhatTheirPatternsFlag) {
    const char* const vowel_number = "\"a\" before a number read with a vowel";
    const char* const consonant_number = "\"an\" before a number read with a consonant";
    const char* const vowel = "\"a\" before a vowel";
    const char* const plural = "a plural after 1";
    const char* const age = "an age without its hyphen";
    const char* const injury = "an injury without its article";
    const char* const token = "a raw link token";
    struct CASE {
        const char* text;
        bool html_log;
        const char* fault;
    };
    // An empty fault marks a text that must pass; many of these sit one character away from a
    // flagged one. "<Ann:help#9" has no closing bracket, and "<x:teams#1>" has a kind that is not
    // on the list.
    const CASE cases[] = {
        {"He is a 8-year-old colt.", false, vowel_number},
        {"A 8", false, vowel_number},
        {"She threw a 11 pitch inning", false, vowel_number},
        {"before a 18,000 crowd", false, vowel_number},
        {"before a 18,000", false, vowel_number},
        {"before (a 18) fans", false, vowel_number},
        {"a 85 mph fastball", false, vowel_number},
        {"an 8-year-old colt", false, ""},
        {"a 110 pitch outing", false, ""},
        {"a 18,0001 crowd", false, ""},
        {"a 11, then", false, ""},
        {"data 8 times", false, ""},
        {"1.a 8 times", false, ""},
        {"x-a 8 times", false, ""},
        {"a 1 run lead", false, ""},
        {"an 100th win", false, consonant_number},
        {"An 5 game streak", false, consonant_number},
        {"an 25 game streak", false, consonant_number},
        {"an 9", false, consonant_number},
        {"an 0.", false, consonant_number},
        {"an 11 game streak", false, ""},
        {"an 18 game streak", false, ""},
        {"an 8 game streak", false, ""},
        {"an 80 pitch outing", false, ""},
        {"an 5th inning", false, ""},
        {"clan 5 times", false, ""},
        {"a apple", false, vowel},
        {"It was a ex-Marine.", false, vowel},
        {"a inning", false, vowel},
        {"a one-run game", false, ""},
        {"a once great arm", false, ""},
        {"a eulogy", false, ""},
        {"a ewe", false, ""},
        {"a e", false, ""},
        {"a e.", false, ""},
        {"A apple", false, ""},
        {"a unit", false, ""},
        {"ea apple", false, ""},
        {"1 runs", false, plural},
        {"with 1 home runs.", false, plural},
        {"1 homers", false, plural},
        {"x1 hits", false, plural},
        {"1 RBIs", false, plural},
        {"1 starts", false, plural},
        {"1 run", false, ""},
        {"11 runs", false, ""},
        {"2-1 wins", false, ""},
        {"1,1 wins", false, ""},
        {"1 runsx", false, ""},
        {"1 home run", false, ""},
        {"1 rbis", false, ""},
        {"a 5 year old", false, age},
        {"the 25 year-old", false, age},
        {"a 5-year-old", false, ""},
        {"a five year old", false, ""},
        {"5 years old", false, ""},
        {"He suffered torn ligaments", false, injury},
        {"is sore shoulder", false, injury},
        {"from pulled hamstring", false, injury},
        {"with separated shoulder", false, injury},
        {"suffered a torn ligament", false, ""},
        {"this torn ligament", false, ""},
        {"is sore.", false, ""},
        {"is soreness ", false, ""},
        {"<Joe Smith:player#12> homered", true, token},
        {"<The Bears:team#> won", true, token},
        {"<x <Al:coach#3> hired", true, token},
        {"<Ann:help#9", true, ""},
        {"<x:teams#1> won", true, ""},
        {"<a href=\"player_12.html\">Joe Smith</a> homered", true, ""},
        {"a <a href=\"p.html\">egg</a> roll", true, vowel},
        {"a <abbr>egg</abbr> roll", true, vowel},
        {"a <b>egg</b> roll", true, ""},
        {"a <apple:player#3> fell", false, vowel},
        {"a <apple:Player#3> fell", true, ""},
        {"an <9:team#1> game", false, consonant_number},
        {"<Eli:player#3> had 1 hits", false, plural},
        {"Hello [%name]", false, "a text token"},
        {"#Error in a apple", false, "a text token"},
        {"Nothing wrong with this line.", false, ""},
    };
    for (const CASE& c : cases) {
        // Adds the text of the case to each failure message, which would otherwise show just the
        // two faults.
        SCOPED_TRACE(c.text);
        // One side is a std::string, so the characters are compared and not the pointers.
        EXPECT_EQ(c.fault, fault_by_patterns(c.text, c.html_log));
        EXPECT_EQ(c.fault, fault_of(c.text, c.html_log));
    }
}

TEST(NewWorldSeasonTexts, ASeasonReadsAsEnglishNamesNineFieldersAndWritesNoLetterToNobody) {
    FARM_SETTINGS settings;
    settings.name = "Texts";
    settings.seed = 3;
    settings.teams = 8;
    settings.games = 30;
    settings.storylines = true;
    FARM_WORLD w(settings);
    ASSERT_TRUE(w.ready());
    // The world's loading read the installed texts.
    ASSERT_NE(gs_text_engine, nullptr);

    // One whole year: the season, its playoffs and the off-season's awards, up to the next opening day.
    int32_t seasons_started = 0;
    // Holds the state of the day before, so that the loop counts the change into the regular
    // season and not each day spent in it.
    uint8_t state = w.top->league_state;
    // Ends at the second opening day, one whole year after the first. The limit of 500 days stops
    // the test from running on if that state does not come again.
    for (int32_t day = 0; day < 500 && seasons_started < 2; ++day) {
        ASSERT_TRUE(w.next_day());
        if (w.top->league_state != state && w.top->league_state == LEAGUE_STATE_REGULAR_SEASON) ++seasons_started;
        state = w.top->league_state;
    }
    // One opening day is enough to go on; the day limit may end the loop before a second.
    ASSERT_GE(seasons_started, 1);

    std::map<std::string, std::vector<std::string>> faults;  // by what is wrong, the texts
    int32_t texts = 0;
    const auto check = [&](const std::string& where, const std::string& text, bool html_log) {
        ++texts;
        const std::string fault = fault_of(text, html_log);
        // Keeps at most five examples of each fault, so that one bad phrase repeated through the
        // season does not flood the output. `texts` still counts each text checked.
        if (!fault.empty() && faults[fault].size() < 5) faults[fault].push_back(where + ": " + text);
    };
    int32_t job_offers = 0;
    int32_t letters_to_nobody = 0;
    for (int32_t i = 0; i < w.database->messages.get_count(); ++i) {
        const auto* message = w.database->messages.get_as<MAIL_MESSAGE>(i);
        if (message == nullptr) continue;
        check("subject", message->subject.c_str(), false);
        check("message", message->body.c_str(), false);
        if (message->action == MESSAGE_ACTION_JOB_OFFER) ++job_offers;
        // Counts a personal message when it carries a manager's id; one with id 0 is addressed to
        // no manager and is left out.
        if (message->scope == MESSAGE_SCOPE_PERSONAL && message->recipient_manager_id != 0) ++letters_to_nobody;
    }
    // The text logs as they are stored: each line after its date key.
    for (int32_t kind = TXT_LEAGUE_TRANSACTIONS; kind <= TXT_PLAYER_HISTORY; ++kind) {
        // The logs keep their links as anchors, so their lines are checked with html_log set,
        // unlike the messages above. The file is passed along to show where a fault came from.
        for (const auto& [file, content] : w.text_logs_beside(kind)) {
            std::istringstream lines(content);
            // The date key takes the first nine characters of a line. A line no longer than that
            // holds no text and is neither checked nor counted.
            for (std::string line; std::getline(lines, line);)
                if (line.size() > 9) check(file, line.substr(9), true);
        }
    }
    // Without a lower limit the test would pass on a world that wrote nothing.
    EXPECT_GT(texts, 2000);
    // Adds one failure for each kind of fault, with its examples below it. ADD_FAILURE does not
    // end the test, so all kinds are shown in one run.
    for (const auto& [fault, examples] : faults) {
        std::string shown;
        for (const std::string& example : examples) shown += "\n  " + example;
        ADD_FAILURE() << fault << ":" << shown;
    }

    // The world was made without a human manager and none came in with its loading.
    for (int32_t i = 0; i < w.database->human_managers.get_count(); ++i)
        EXPECT_NE(w.database->human_managers.get_as<HUMAN_MANAGER>(i)->deleted, 0);
    EXPECT_EQ(job_offers, 0);
    EXPECT_EQ(letters_to_nobody, 0);

    // The fielding award of each sub-league of each league: one player at each of the nine positions.
    std::map<std::pair<int32_t, int32_t>, std::set<int32_t>> positions;
    for (int32_t i = 0; i < w.database->players.get_count(); ++i) {
        const auto* listed = w.database->players.get_as<PLAYER>(i);
        if (listed == nullptr) continue;
        // A winner who retired since keeps his award in the retired players' file: page him in.
        const auto* player = w.database->get_player(listed->id);
        if (player == nullptr) continue;
        // Goes through the whole award list and sorts the fielding awards by league and
        // sub-league. The set keeps a position once, however many awards were given for it.
        for (int32_t a = 0; a < player->lists().awards.get_count(); ++a) {
            const auto* award = player->lists().awards.get_as<PLAYER_AWARD>(a);
            if (award->award_id == AWARD_DEFENSE)
                positions[{award->league_id, award->sub_league_id}].insert(award->position);
        }
    }
    // With no awards found, the loop below would have nothing to compare and would pass.
    ASSERT_FALSE(positions.empty());
    const std::set<int32_t> nine{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Comparing whole sets catches both a position without a winner and an award whose position
    // lies outside 1 to 9.
    for (const auto& [league_and_sub_league, won] : positions)
        EXPECT_EQ(won, nine) << "league " << league_and_sub_league.first << ", sub-league "
                             << league_and_sub_league.second;
}

}  // namespace
