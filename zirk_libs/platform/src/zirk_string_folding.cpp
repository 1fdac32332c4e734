// Free text functions of the engine: the one-half sign, text insertion and accent folding.
#include <cstring>

#include "zirk/zirk_string.h"
#include "zirk_string_rules.h"

// Adds the one-half sign to a text, inserts plain text into a string and folds accented Latin-1
// letters to ASCII. fold_latin1_letter maps one character to a short text, and both the folding of
// the scratch text and the folded comparison go through it letter by letter. The scratch text is a
// global, so it must be filled before fold_scratch_text is called.
char engine_scratch_text[ENGINE_SCRATCH_TEXT_SIZE];

namespace {

char shared_fold_scratch[2];

// Checked after each letter, which adds at most two characters: from 1020 the text can reach 1022,
// so with the terminator the output needs 1023 bytes.
constexpr int32_t FOLDED_TEXT_LIMIT = 1020;

}  // namespace

ZIRK_STRING append_half_sign(const ZIRK_STRING& s)
{
    const char half_sign[2] = {static_cast<char>(189), '\0'};
    return ZIRK_STRING::concat_text(s, half_sign);
}

bool string_insert_text(ZIRK_STRING& s, const char* text, int32_t position)
{
    const ZIRK_STRING other(text);
    return s.insert(other, position);
}

// An ASCII character is written to scratch, which needs two bytes, or with a null scratch to a
// buffer that the next such call overwrites. Other codes give literals.
const char* fold_latin1_letter(char c, char* scratch)
{
    const unsigned char code = static_cast<unsigned char>(c);
    if (code < 128) {
        char* out = scratch != nullptr ? scratch : shared_fold_scratch;
        out[0] = c;
        out[1] = '\0';
        return out;
    }
    if (code >= 192 && code <= 197) return "A";
    if (code == 198) return "AE";
    if (code == 199) return "C";
    if (code >= 200 && code <= 203) return "E";
    if (code >= 204 && code <= 207) return "I";
    if (code == 208) return "D";
    if (code == 209) return "N";
    if ((code >= 210 && code <= 214) || code == 216) return "O";
    if (code >= 217 && code <= 220) return "U";
    if (code == 221) return "Y";
    if (code >= 224 && code <= 229) return "a";
    if (code == 230) return "ae";
    if (code == 231) return "c";
    if (code >= 232 && code <= 235) return "e";
    if (code >= 236 && code <= 239) return "i";
    if (code == 240) return "d";
    if (code == 241) return "n";
    if ((code >= 242 && code <= 246) || code == 248) return "o";
    if (code >= 249 && code <= 252) return "u";
    if (code == 253) return "y";
    if (code == 254) return "p";
    return "?";
}

void fold_scratch_text(char* output)
{
    if (output == nullptr) return;
    int32_t written = 0;
    char scratch[2];
    for (int32_t i = 0; i < ENGINE_SCRATCH_TEXT_SIZE && engine_scratch_text[i] != '\0'; ++i) {
        const char* folded = fold_latin1_letter(engine_scratch_text[i], scratch);
        for (; *folded != '\0'; ++folded) output[written++] = *folded;
        if (written > FOLDED_TEXT_LIMIT) break;
    }
    output[written] = '\0';
}

int32_t compare_text_folded(const char* a, const char* b, bool ignore_case)
{
    const bool a_empty = a == nullptr || a[0] == '\0';
    const bool b_empty = b == nullptr || b[0] == '\0';
    if (a_empty) return b_empty ? 0 : -1;
    if (b_empty) return 1;
    char scratch_a[2];
    char scratch_b[2];
    for (;; ++a) {
        if (*a == '\0') return *b == '\0' ? 0 : -1;
        const char* folded_a = fold_latin1_letter(*a, scratch_a);
        // Letters are compared pair by pair, so code 198 does not equal the two letters "AE": "AE"
        // is compared with "A" alone and the result is 1.
        const char* folded_b = *b == '\0' ? "" : fold_latin1_letter(*b, scratch_b);
        const int difference = ignore_case ? text_rules::compare_ignoring_case(folded_a, folded_b)
                                           : std::strcmp(folded_a, folded_b);
        if (difference != 0) return difference < 0 ? -1 : 1;
        if (*b != '\0') ++b;
    }
}
