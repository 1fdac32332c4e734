// The engine's owning 8-bit text type, its scratch text ring and the free text functions.
//
// Texts are 8-bit (code page 1252); characters beyond 8 bits travel as the
// wide-character escape (byte 1, four hex digits, byte 1). A ZIRK_STRING has
// two empty states that callers can tell apart: unallocated (no buffer) and
// allocated but empty (""). The stored form is a 32-bit length followed by
// exactly that many character bytes, no terminator.
#pragma once

#include <cstdint>

#include "zirk/data_device.h"

class ZIRK_STRING : public DATA_DEVICE_CLIENT {
public:
    // Minimum buffer size taken by constructors given a negative size (or none).
    // Bulk loaders lower it to 1 around a load and set it back to 50.
    static int32_t default_minimum_size;

    // Unallocated, capacity 0, minimum size = default.
    ZIRK_STRING();
    // As assign of the text (null: unallocated); negative minimum size: default.
    ZIRK_STRING(const char* text, int32_t minimum_size = -1);
    // As assign of the other's text, with the given minimum size (negative: default).
    ZIRK_STRING(const ZIRK_STRING& other, int32_t minimum_size);
    // Copy: as assign of the other's text with the default minimum size; a copy
    // of an unallocated string is unallocated.
    ZIRK_STRING(const ZIRK_STRING& other);
    // Move: takes the other's buffer and minimum size; the other becomes unallocated.
    ZIRK_STRING(ZIRK_STRING&& other) noexcept;
    ~ZIRK_STRING() override;

    // copy_from (an unallocated source gives make_empty).
    ZIRK_STRING& operator=(const ZIRK_STRING& other);
    // Takes the other's buffer and minimum size; the other becomes unallocated.
    ZIRK_STRING& operator=(ZIRK_STRING&& other) noexcept;
    // assign.
    ZIRK_STRING& operator=(const char* text);
    // equals.
    bool operator==(const ZIRK_STRING& other) const { return equals(other); }

    // --- Buffer management -------------------------------------------------
    // Capacity becomes at least max(n, minimum size); a fresh buffer starts as "".
    // False when memory ran out (string unchanged).
    bool reserve(int32_t n);
    // Minimum size non-zero: text becomes "" and the buffer stays; 0: unallocated.
    void make_empty();
    // Frees the buffer whatever the minimum size says.
    void free_text();
    // Copies the text; null text (or no memory): make_empty.
    void assign(const char* text);
    // assign of the other's text; an unallocated other gives make_empty.
    ZIRK_STRING& copy_from(const ZIRK_STRING& other);
    // The text becomes that single character.
    void set_char(char c);
    // Formats "%d" / "%hd" into a buffer of at least max(minimum size, 15) bytes.
    void set_int(int32_t n);
    void set_short(int16_t n);

    // --- Reading -----------------------------------------------------------
    int32_t get_length() const;
    bool is_empty() const;
    // Pointer to the character at index; a bad index or an unallocated string
    // gives a shared empty text (reset to zero on every such call).
    char* at(int32_t index);
    const char* at(int32_t index) const;
    // The text; never null: "" when unallocated.
    const char* c_str() const;
    // True when a buffer is owned (the string is not unallocated).
    bool is_allocated() const { return text_ != nullptr; }
    int32_t get_capacity() const { return capacity_; }
    int32_t get_minimum_size() const { return minimum_size_; }

    // --- Comparison --------------------------------------------------------
    // Both unallocated: true; exactly one unallocated: false; else byte equality.
    bool equals(const ZIRK_STRING& other) const;
    // Unallocated: true only for null; null against allocated: false; else bytes.
    bool equals_text(const char* text) const;
    bool differs_from_text(const char* text) const;
    // -1, 0 or 1; an unallocated string sorts before an allocated one.
    int32_t compare(const ZIRK_STRING& other, bool ignore_case) const;
    // compare against a temporary made from the text (null: unallocated).
    int32_t compare_text(const char* text, bool ignore_case) const;
    // a unallocated: false; b unallocated: true; else a sorts strictly after b.
    static bool is_greater(const ZIRK_STRING& a, const ZIRK_STRING& b);

    // --- Building new strings ----------------------------------------------
    static ZIRK_STRING concat(const ZIRK_STRING& a, const ZIRK_STRING& b);
    static ZIRK_STRING concat_text(const ZIRK_STRING& a, const char* text);
    // Characters first..last inclusive; last -1: to the end; bad range: empty.
    ZIRK_STRING sub_string(int32_t first, int32_t last) const;

    // --- Changing in place -------------------------------------------------
    // Unallocated: assign; null text: no change; out of memory: false, no change.
    bool append(const char* text);
    bool append_int(int32_t n);
    // Inserts the other's text before the character at position (the length
    // appends); false and no change for a bad position or no memory.
    bool insert(const ZIRK_STRING& other, int32_t position);
    // Removes characters first..last inclusive; false (no change) on a bad range.
    bool erase(int32_t first, int32_t last);
    // Replaces the first occurrence of what at or after start by with (null or
    // empty with removes it); false when nothing was replaced.
    bool replace(const char* what, const char* with, int32_t start = 0);
    // Trailing / leading white space; a character with the high bit set stops.
    void trim_right();
    void trim_left();
    void to_upper();
    void to_lower();
    // Upper-cases every character directly after a white-space character.
    void capitalise_words();
    // Takes at most the first 1023 characters of the clipboard's plain text;
    // false (no change) when the clipboard holds none.
    bool paste_from_clipboard();
    // Replaces a non-empty text by the Base64 form of its scrambled bytes.
    bool scramble_to_base64();
    // The inverse; invalid Base64 or fewer than 3 decoded bytes: no change, false.
    bool unscramble_from_base64();

    // --- Searching ---------------------------------------------------------
    // First occurrence at or after start; -1 when none or on bad input.
    int32_t find(bool match_case, const char* what, int32_t start = 0) const;
    // Last occurrence beginning at or before start (negative: from the end).
    int32_t find_last(const char* what, bool match_case, int32_t start = -1) const;

    // --- Stored form -------------------------------------------------------
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

private:
    char* text_ = nullptr;
    int32_t capacity_ = 0;
    int32_t minimum_size_ = 0;
};

// A bulk load's strings own just their texts: for its life the default minimum size is 1 (each string
// created meanwhile owns its text's length plus one), then it is set back to what it was (50).
class ZIRK_STRING_BULK_LOAD {
public:
    ZIRK_STRING_BULK_LOAD() : saved_(ZIRK_STRING::default_minimum_size) { ZIRK_STRING::default_minimum_size = 1; }
    ~ZIRK_STRING_BULK_LOAD() { ZIRK_STRING::default_minimum_size = saved_; }
    ZIRK_STRING_BULK_LOAD(const ZIRK_STRING_BULK_LOAD&) = delete;
    ZIRK_STRING_BULK_LOAD& operator=(const ZIRK_STRING_BULK_LOAD&) = delete;

private:
    int32_t saved_;
};

// The element destructor of a PTRARRAY that owns ZIRK_STRINGs.
inline void delete_zirk_string(void* element) { delete static_cast<ZIRK_STRING*>(element); }

// a's text followed by b's text.
ZIRK_STRING operator+(const ZIRK_STRING& a, const ZIRK_STRING& b);

// Scratch pool: 32 heap texts and 32 buffers of 256 bytes handed out in turn,
// so the last 32 results of each kind stay valid at once.
class TEXT_BUFFER_RING {
public:
    static constexpr int32_t ENTRIES = 32;
    static constexpr int32_t BUFFER_SIZE = 256;

    TEXT_BUFFER_RING();
    ~TEXT_BUFFER_RING();
    TEXT_BUFFER_RING(const TEXT_BUFFER_RING&) = delete;
    TEXT_BUFFER_RING& operator=(const TEXT_BUFFER_RING&) = delete;

    // The 256-byte buffer at the index (emptied); the index advances, 31 wraps to 0.
    char* take_buffer();
    // Replaces the heap text at the heap index by a fresh zeroed buffer of size
    // bytes and advances that index; null when size < 1 or memory ran out.
    char* take_heap_text(int32_t size);

private:
    char* heap_texts_[ENTRIES];
    uint8_t next_heap_;
    char buffers_[ENTRIES][BUFFER_SIZE];
    uint8_t next_buffer_;
};

// s's text followed by the one-half sign (character 189).
ZIRK_STRING append_half_sign(const ZIRK_STRING& s);
// insert with a C text.
bool string_insert_text(ZIRK_STRING& s, const char* text, int32_t position);

// The plain text of one character: accented Latin-1 letters fold to their
// plain letters (198 "AE", 230 "ae"), other codes of 128 or more to "?",
// codes below 128 to the character itself (written into scratch, two bytes;
// null scratch: a shared one).
const char* fold_latin1_letter(char c, char* scratch);

// The engine's shared scratch text, filled by callers before fold_scratch_text.
constexpr int32_t ENGINE_SCRATCH_TEXT_SIZE = 1024;
extern char engine_scratch_text[ENGINE_SCRATCH_TEXT_SIZE];
// Writes the folded form of engine_scratch_text into output (at least
// ENGINE_SCRATCH_TEXT_SIZE bytes), stopping once it is longer than 1020.
void fold_scratch_text(char* output);

// Three-way comparison of the folded texts, character by character; a null or
// empty text sorts first, a leading part sorts before the longer text.
int32_t compare_text_folded(const char* a, const char* b, bool ignore_case);
