// translate_versus: the phrase " versus " looked up in the engine's phrase table.
#include "zirk/phrase_table.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

struct PHRASE_ENTRY {
    uint32_t signature;
    const char* text;
};

// Sorted by signature; empty in this program.
const std::vector<PHRASE_ENTRY>& phrase_table() {
    static const std::vector<PHRASE_ENTRY> table;
    return table;
}

// (length & 255) << 16, plus the low 16 bits of the sum of index * character
// (characters as signed bytes, index from 0), plus (count of white-space and
// punctuation characters & 255) << 24.
uint32_t phrase_signature(const char* text) {
    if (text == nullptr) return 0;
    uint32_t length = 0;
    uint32_t sum = 0;
    uint32_t separators = 0;
    for (const char* c = text; *c != '\0'; ++c, ++length) {
        sum += length * static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*c)));
        unsigned char u = static_cast<unsigned char>(*c);
        if (std::isspace(u) || std::ispunct(u)) ++separators;
    }
    return ((length & 0xFFu) << 16) + (sum & 0xFFFFu) + ((separators & 0xFFu) << 24);
}

// The table's text for the phrase (bisection on the signature), else the phrase.
const char* translate_phrase(const char* phrase, bool* found) {
    uint32_t signature = phrase_signature(phrase);
    const std::vector<PHRASE_ENTRY>& table = phrase_table();
    std::size_t low = 0;
    std::size_t high = table.size();
    while (low < high) {
        std::size_t middle = low + (high - low) / 2;
        if (table[middle].signature < signature) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    bool hit = low < table.size() && table[low].signature == signature;
    if (found != nullptr) *found = hit;
    return hit ? table[low].text : phrase;
}

}  // namespace

const char* translate_versus(bool* found) { return translate_phrase(" versus ", found); }
