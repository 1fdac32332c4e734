// ZIRK_STRING: buffer management, comparison, editing, searching and the stored form.
#include "zirk/zirk_string.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "zirk/clipboard.h"
#include "zirk/codecs.h"
#include "zirk_string_rules.h"

// Implements a growable, terminated text that tells "no buffer" (null) apart from "empty text",
// and a ring of temporary text buffers. Text is copied in through assign, for which reserve
// enlarges the buffer and make_empty clears it. The editing methods measure the text afresh each
// time, since no length is stored, and then shift bytes within the buffer or swap in a new one.
// The stored form is a length followed by that many bytes, read back in chunks through the device
// helpers. The default below applies to strings built later without a size or with a negative one.
int32_t ZIRK_STRING::default_minimum_size = 50;

namespace {

// Null counts as length 0. A longer text is cut off at INT32_MAX - 1, so that adding one for the
// terminator still fits in an int32_t.
int32_t text_length(const char* text)
{
    if (text == nullptr) return 0;
    const size_t length = std::strlen(text);
    return length > static_cast<size_t>(INT32_MAX - 1) ? INT32_MAX - 1 : static_cast<int32_t>(length);
}

// strcmp promises only the sign of its result, so it is narrowed to -1, 0 or 1 here.
int32_t sign_of(int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

// Byte order of unsigned characters.
int32_t compare_bytes(const char* a, const char* b, bool ignore_case)
{
    return sign_of(ignore_case ? text_rules::compare_ignoring_case(a, b) : std::strcmp(a, b));
}

// The caller must make sure that what_length bytes are readable at text, because memcmp does not
// stop at a terminator. find and find_last do so by keeping the compared range within the length.
bool equal_at(const char* text, const char* what, int32_t what_length, bool match_case)
{
    if (match_case) return std::memcmp(text, what, static_cast<size_t>(what_length)) == 0;
    for (int32_t i = 0; i < what_length; ++i) {
        if (text_rules::to_lower(text[i]) != text_rules::to_lower(what[i])) return false;
    }
    return true;
}

// Handed out by at() for an index outside the text. It is shared and writable, so at() clears it
// again before each use.
char shared_empty_text[1];

}  // namespace

// --- Construction ----------------------------------------------------------

ZIRK_STRING::ZIRK_STRING() : minimum_size_(default_minimum_size) {}

// A negative minimum_size selects the current default, while 0 is kept and has a meaning of its
// own: make_empty then releases the buffer.
ZIRK_STRING::ZIRK_STRING(const char* text, int32_t minimum_size)
    : minimum_size_(minimum_size < 0 ? default_minimum_size : minimum_size)
{
    assign(text);
}

ZIRK_STRING::ZIRK_STRING(const ZIRK_STRING& other, int32_t minimum_size)
    : minimum_size_(minimum_size < 0 ? default_minimum_size : minimum_size)
{
    assign(other.text_);
}

// A plain copy takes the current default minimum size and not the source's; the move constructor
// keeps the source's.
ZIRK_STRING::ZIRK_STRING(const ZIRK_STRING& other) : minimum_size_(default_minimum_size)
{
    assign(other.text_);
}

ZIRK_STRING::ZIRK_STRING(ZIRK_STRING&& other) noexcept
    : text_(std::exchange(other.text_, nullptr)),
      capacity_(std::exchange(other.capacity_, 0)),
      minimum_size_(other.minimum_size_)
{
}

ZIRK_STRING::~ZIRK_STRING() { std::free(text_); }

ZIRK_STRING& ZIRK_STRING::operator=(const ZIRK_STRING& other) { return copy_from(other); }

ZIRK_STRING& ZIRK_STRING::operator=(ZIRK_STRING&& other) noexcept
{
    // Moving a string onto itself must do nothing, since the free below would release the very
    // buffer that is then taken over.
    if (this != &other) {
        std::free(text_);
        text_ = std::exchange(other.text_, nullptr);
        capacity_ = std::exchange(other.capacity_, 0);
        minimum_size_ = other.minimum_size_;
    }
    return *this;
}

ZIRK_STRING& ZIRK_STRING::operator=(const char* text)
{
    assign(text);
    return *this;
}

// --- Buffer management -------------------------------------------------------

bool ZIRK_STRING::reserve(int32_t n)
{
    // n counts bytes including the terminator. With a minimum of 50, reserve(6) allocates 50 and a
    // later reserve(51) reallocates to exactly 51, without spare room for further growth.
    int32_t wanted = n > minimum_size_ ? n : minimum_size_;
    if (wanted < 1) wanted = 1;
    if (text_ != nullptr && capacity_ >= wanted) return true;
    // realloc leaves the old block alone when it fails, so text_ and capacity_ change only after
    // success. After a success, pointers into the old buffer may no longer be used.
    char* grown = static_cast<char*>(std::realloc(text_, static_cast<size_t>(wanted)));
    if (grown == nullptr) return false;
    if (text_ == nullptr) grown[0] = '\0';
    text_ = grown;
    capacity_ = wanted;
    return true;
}

void ZIRK_STRING::make_empty()
{
    // With a minimum size of 0 the emptied string owns no buffer; otherwise the buffer stays for
    // reuse. The outcomes differ for equals and compare, where null and "" are not the same.
    if (minimum_size_ == 0) {
        free_text();
    } else if (text_ != nullptr) {
        text_[0] = '\0';
    }
}

void ZIRK_STRING::free_text()
{
    std::free(text_);
    text_ = nullptr;
    capacity_ = 0;
}

void ZIRK_STRING::assign(const char* text)
{
    if (text == text_ && text != nullptr) return;  // assigning the string its own text
    if (text == nullptr) {
        make_empty();
        return;
    }
    const int32_t length = text_length(text);
    // The source may lie inside this buffer (a tail of it): reserve only grows
    // when needed, and memmove copes with the overlap.
    if (text_ != nullptr && text >= text_ && text < text_ + capacity_) {
        // The extra byte is the terminator. With "abcdef" and text pointing at the d, four bytes
        // move to the front and the string becomes "def".
        std::memmove(text_, text, static_cast<size_t>(length) + 1);
        return;
    }
    // If memory runs out the old text is lost as well, and the string ends up empty.
    if (!reserve(length + 1)) {
        make_empty();
        return;
    }
    std::memcpy(text_, text, static_cast<size_t>(length) + 1);
}

ZIRK_STRING& ZIRK_STRING::copy_from(const ZIRK_STRING& other)
{
    if (this != &other) assign(other.text_);
    return *this;
}

void ZIRK_STRING::set_char(char c)
{
    const char text[2] = {c, '\0'};
    assign(text);
}

void ZIRK_STRING::set_int(int32_t n)
{
    // The longest value, -2147483648, needs 12 bytes with its terminator. If reserve fails, the
    // old text stays.
    if (!reserve(15)) return;
    std::snprintf(text_, static_cast<size_t>(capacity_), "%d", static_cast<int>(n));
}

void ZIRK_STRING::set_short(int16_t n)
{
    if (!reserve(15)) return;
    std::snprintf(text_, static_cast<size_t>(capacity_), "%hd", static_cast<short>(n));
}

// --- Reading -----------------------------------------------------------------

int32_t ZIRK_STRING::get_length() const { return text_length(text_); }

bool ZIRK_STRING::is_empty() const { return text_ == nullptr || text_[0] == '\0'; }

// The pointer is good until a change reallocates or frees the buffer. The terminator's position
// counts as outside: for "abc", index 3 gives the shared empty text.
char* ZIRK_STRING::at(int32_t index)
{
    if (text_ == nullptr || index < 0 || index >= get_length()) {
        shared_empty_text[0] = '\0';
        return shared_empty_text;
    }
    return text_ + index;
}

const char* ZIRK_STRING::at(int32_t index) const { return const_cast<ZIRK_STRING*>(this)->at(index); }

const char* ZIRK_STRING::c_str() const { return text_ != nullptr ? text_ : ""; }

// --- Comparison --------------------------------------------------------------

bool ZIRK_STRING::equals(const ZIRK_STRING& other) const
{
    // Null equals only null, so a string without a buffer differs from one holding empty text,
    // although is_empty is true for both.
    if (text_ == nullptr || other.text_ == nullptr) return text_ == other.text_;
    return std::strcmp(text_, other.text_) == 0;
}

bool ZIRK_STRING::equals_text(const char* text) const
{
    if (text_ == nullptr || text == nullptr) return text_ == text;
    return std::strcmp(text_, text) == 0;
}

bool ZIRK_STRING::differs_from_text(const char* text) const { return !equals_text(text); }

int32_t ZIRK_STRING::compare(const ZIRK_STRING& other, bool ignore_case) const
{
    if (text_ == nullptr) return other.text_ == nullptr ? 0 : -1;
    if (other.text_ == nullptr) return 1;
    return compare_bytes(text_, other.text_, ignore_case);
}

int32_t ZIRK_STRING::compare_text(const char* text, bool ignore_case) const
{
    if (text_ == nullptr) return text == nullptr ? 0 : -1;
    if (text == nullptr) return 1;
    return compare_bytes(text_, text, ignore_case);
}

bool ZIRK_STRING::is_greater(const ZIRK_STRING& a, const ZIRK_STRING& b)
{
    if (a.text_ == nullptr) return false;
    if (b.text_ == nullptr) return true;
    return std::strcmp(a.text_, b.text_) > 0;
}

// --- Building new strings ------------------------------------------------------

ZIRK_STRING ZIRK_STRING::concat(const ZIRK_STRING& a, const ZIRK_STRING& b)
{
    return concat_text(a, b.text_);
}

ZIRK_STRING ZIRK_STRING::concat_text(const ZIRK_STRING& a, const char* text)
{
    ZIRK_STRING result(a.c_str());
    result.append(text);
    return result;
}

ZIRK_STRING operator+(const ZIRK_STRING& a, const ZIRK_STRING& b) { return ZIRK_STRING::concat(a, b); }

ZIRK_STRING ZIRK_STRING::sub_string(int32_t first, int32_t last) const
{
    const int32_t length = get_length();
    // Both ends are inclusive and -1 stands for the last character: on "abcdef", (2, 4) copies 4 -
    // 2 + 1 = 3 bytes, "cde". A range that does not lie wholly inside the text gives an empty
    // string and is not cut down to fit.
    if (last == -1) last = length - 1;
    ZIRK_STRING result("");
    if (first < 0 || first >= length || last < first || last >= length) return result;
    const int32_t count = last - first + 1;
    if (!result.reserve(count + 1)) return result;
    std::memcpy(result.text_, text_ + first, static_cast<size_t>(count));
    result.text_[count] = '\0';
    return result;
}

// --- Changing in place -----------------------------------------------------------

bool ZIRK_STRING::append(const char* text)
{
    if (text_ == nullptr) {
        assign(text);
        return text == nullptr || text_ != nullptr;
    }
    if (text == nullptr) return true;
    const int32_t old_length = get_length();
    const int32_t added = text_length(text);
    if (static_cast<int64_t>(old_length) + added + 1 > INT32_MAX) return false;
    // The text may lie inside this buffer; keep its offset across a reallocation.
    const bool inside = text >= text_ && text < text_ + capacity_;
    const ptrdiff_t offset = inside ? text - text_ : 0;
    if (!reserve(old_length + added + 1)) return false;
    if (inside) text = text_ + offset;
    // The terminator is not copied along: when a string is appended to itself, the first byte
    // written replaces the terminator of the source.
    std::memmove(text_ + old_length, text, static_cast<size_t>(added));
    text_[old_length + added] = '\0';
    return true;
}

bool ZIRK_STRING::append_int(int32_t n)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", static_cast<int>(n));
    return append(digits);
}

bool ZIRK_STRING::insert(const ZIRK_STRING& other, int32_t position)
{
    // Inserting nothing succeeds whatever the position is, and an empty target ignores the
    // position too. Otherwise a position equal to the length appends.
    if (other.is_empty()) return true;
    if (is_empty()) {
        if (this == &other) return true;
        assign(other.text_);
        return text_ != nullptr;
    }
    const int32_t length = get_length();
    if (position < 0 || position > length) return false;
    const int32_t added = other.get_length();
    if (static_cast<int64_t>(length) + added + 1 > INT32_MAX) return false;
    // Inserting a string into itself: work from a copy of its text.
    ZIRK_STRING copy;
    const char* source = other.text_;
    if (this == &other) {
        copy.assign(other.text_);
        if (copy.text_ == nullptr) return false;
        source = copy.text_;
    }
    if (!reserve(length + added + 1)) return false;
    // The tail moves before the gap is filled. Inserting "XY" at 1 in "abc" moves three bytes,
    // "bc" and the terminator, from 1 to 3 and then writes XY at 1, giving "aXYbc".
    std::memmove(text_ + position + added, text_ + position, static_cast<size_t>(length - position) + 1);
    std::memcpy(text_ + position, source, static_cast<size_t>(added));
    return true;
}

bool ZIRK_STRING::erase(int32_t first, int32_t last)
{
    if (text_ == nullptr) return false;
    const int32_t length = get_length();
    if (first > last || first < 0 || last >= length) return false;
    // Both ends are inclusive, and length - last counts the tail with its terminator: erase(1, 2)
    // on "abcdef" moves 6 - 2 = 4 bytes to index 1 and leaves "adef".
    std::memmove(text_ + first, text_ + last + 1, static_cast<size_t>(length - last));
    return true;
}

// Replaces the first match at or after start, with exact case. False means no match as well as a
// failure. A null with counts as empty, so the match is deleted.
bool ZIRK_STRING::replace(const char* what, const char* with, int32_t start)
{
    if (what == nullptr || what[0] == '\0' || is_empty()) return false;
    const int32_t length = get_length();
    if (start < 0 || start >= length) return false;
    const char* found = std::strstr(text_ + start, what);
    if (found == nullptr) return false;
    const int32_t position = static_cast<int32_t>(found - text_);
    const int32_t removed = text_length(what);
    const int32_t added = text_length(with);
    // Build the result apart, so that running out of memory changes nothing.
    const int64_t new_length = static_cast<int64_t>(length) - removed + added;
    if (new_length + 1 > INT32_MAX) return false;
    const int32_t size = static_cast<int32_t>(new_length) + 1;
    char* result = static_cast<char*>(std::malloc(static_cast<size_t>(size > minimum_size_ ? size : minimum_size_)));
    if (result == nullptr) return false;
    // The old buffer is still whole while the parts are copied, so what and with may point into
    // this string. Replacing "lo" in "hello" with "p!!" gives position 3 and a size of 5 - 2 + 3 +
    // 1 = 7.
    std::memcpy(result, text_, static_cast<size_t>(position));
    if (added > 0) std::memcpy(result + position, with, static_cast<size_t>(added));
    std::memcpy(result + position + added, text_ + position + removed,
                static_cast<size_t>(length - position - removed) + 1);
    // A result that fits is copied back and the present buffer kept. Otherwise the new block takes
    // over, and the recorded capacity must be the size given to malloc.
    if (size <= capacity_) {
        std::memcpy(text_, result, static_cast<size_t>(size));
        std::free(result);
    } else {
        std::free(text_);
        text_ = result;
        capacity_ = size > minimum_size_ ? size : minimum_size_;
    }
    return true;
}

void ZIRK_STRING::trim_right()
{
    if (text_ == nullptr) return;
    int32_t length = get_length();
    while (length > 0 && text_rules::is_space(text_[length - 1])) --length;
    text_[length] = '\0';
}

void ZIRK_STRING::trim_left()
{
    if (text_ == nullptr) return;
    // The scan stops at the terminator at the latest, because that does not count as white space.
    int32_t skip = 0;
    while (text_rules::is_space(text_[skip])) ++skip;
    if (skip > 0) std::memmove(text_, text_ + skip, std::strlen(text_ + skip) + 1);
}

void ZIRK_STRING::to_upper()
{
    if (text_ == nullptr) return;
    for (char* c = text_; *c != '\0'; ++c) *c = text_rules::to_upper(*c);
}

void ZIRK_STRING::to_lower()
{
    if (text_ == nullptr) return;
    for (char* c = text_; *c != '\0'; ++c) *c = text_rules::to_lower(*c);
}

void ZIRK_STRING::capitalise_words()
{
    if (text_ == nullptr || text_[0] == '\0') return;
    // Each character is judged by the one before it, so the first keeps its case: "hello big
    // world" becomes "hello Big World".
    for (char* c = text_ + 1; *c != '\0'; ++c) {
        if (text_rules::is_space(c[-1])) *c = text_rules::to_upper(*c);
    }
}

bool ZIRK_STRING::paste_from_clipboard()
{
    ZIRK_STRING pasted;
    if (!get_clipboard_text(pasted) || !pasted.is_allocated()) return false;
    if (pasted.get_length() > 1023) pasted.text_[1023] = '\0';
    assign(pasted.text_);
    return true;
}

bool ZIRK_STRING::scramble_to_base64()
{
    if (is_empty()) return false;
    const int32_t length = get_length();
    // At four characters for three bytes this keeps the encoded size inside an int32_t: the
    // largest length, 1610612725, plus 2 makes 536870909 groups, 2147483636 characters and one
    // terminator.
    if (length > (INT32_MAX / 4) * 3 - 8) return false;
    const int32_t scrambled_size = length + 2;
    uint8_t* scrambled = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(scrambled_size)));
    if (scrambled == nullptr) return false;
    scramble_bytes(reinterpret_cast<const uint8_t*>(text_), length, scrambled, scrambled_size);
    const int32_t text_size = base64_encode(scrambled, scrambled_size, nullptr, 0) + 1;
    char* encoded = static_cast<char*>(std::malloc(static_cast<size_t>(text_size)));
    bool done = false;
    if (encoded != nullptr) {
        base64_encode(scrambled, scrambled_size, encoded, text_size);
        // Built apart and moved in only when its text was allocated, so a failure leaves the old
        // text. minimum_size_ is passed on because the move assignment takes over the source's
        // minimum.
        ZIRK_STRING result(encoded, minimum_size_);
        if (result.text_ != nullptr) {
            *this = std::move(result);
            done = true;
        }
    }
    std::free(encoded);
    std::free(scrambled);
    return done;
}

bool ZIRK_STRING::unscramble_from_base64()
{
    if (text_ == nullptr) return false;
    const int32_t decoded_size = base64_decode(text_, nullptr, 0);
    // Two of the decoded bytes are not text, so three are needed for a single character.
    if (decoded_size < 3) return false;
    uint8_t* decoded = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(decoded_size)));
    if (decoded == nullptr) return false;
    bool done = false;
    const int32_t decoded_count = base64_decode(text_, decoded, decoded_size);
    if (decoded_count >= 3) {
        // The plain bytes are two fewer; one more for the terminator.
        char* plain = static_cast<char*>(std::malloc(static_cast<size_t>(decoded_count - 1)));
        if (plain != nullptr) {
            const int32_t plain_count =
                unscramble_bytes(decoded_count, decoded, reinterpret_cast<uint8_t*>(plain), decoded_count - 2);
            plain[plain_count] = '\0';
            ZIRK_STRING result(plain, minimum_size_);
            if (result.text_ != nullptr) {
                *this = std::move(result);
                done = true;
            }
            std::free(plain);
        }
    }
    std::free(decoded);
    return done;
}

// --- Searching ---------------------------------------------------------------------

int32_t ZIRK_STRING::find(bool match_case, const char* what, int32_t start) const
{
    if (is_empty() || what == nullptr || what[0] == '\0') return -1;
    const int32_t length = get_length();
    if (start < 0 || start >= length) return -1;
    const int32_t what_length = text_length(what);
    // The bound keeps equal_at inside the text: looking for "cd" in "abcd", i = 2 is the last
    // start with i + 2 <= 4.
    for (int32_t i = start; i + what_length <= length; ++i) {
        if (equal_at(text_ + i, what, what_length, match_case)) return i;
    }
    return -1;
}

int32_t ZIRK_STRING::find_last(const char* what, bool match_case, int32_t start) const
{
    if (is_empty() || what == nullptr || what[0] == '\0') return -1;
    const int32_t length = get_length();
    const int32_t what_length = text_length(what);
    const int32_t latest = length - what_length;
    if (latest < 0) return -1;
    // A start outside the range, such as -1, means the last possible position: for "ab" in "abcab"
    // that is 5 - 2 = 3. start limits where a match begins, not where it ends.
    if (start < 0 || start > latest) start = latest;
    for (int32_t i = start; i >= 0; --i) {
        if (equal_at(text_ + i, what, what_length, match_case)) return i;
    }
    return -1;
}

// --- Stored form ---------------------------------------------------------------------

namespace {

// Bytes left between the position and the end of the device's data, or -1
// when the device cannot say.
int64_t bytes_remaining(DATA_DEVICE& device)
{
    const int32_t position = device.tell();
    if (position < 0) return -1;
    if (!device.seek(0, true)) {
        device.seek(position, false);
        return -1;
    }
    const int32_t end = device.tell();
    // The end was found by seeking there, so the old position must be back before anything is
    // read. -2 tells the caller that it is not, and that reading on would take the wrong bytes.
    if (!device.seek(position, false) || device.tell() != position) return -2;
    if (end < 0) return -1;
    return static_cast<int64_t>(end) - position;
}

// Reads exactly count bytes into buffer; false when fewer arrive.
bool read_exactly(DATA_DEVICE& device, char* buffer, int32_t count)
{
    int32_t done = 0;
    while (done < count) {
        // A device may deliver less than asked, so the rest is asked for again.
        const int32_t got = device.read(buffer + done, count - done);
        if (got <= 0 || got > count - done) return false;
        done += got;
    }
    return true;
}

// Texts are read in chunks of at most this size, the buffer growing only as
// bytes actually arrive, so a hostile length cannot claim a huge buffer.
constexpr int32_t READ_CHUNK = 65536;

}  // namespace

bool ZIRK_STRING::get_from_data_device(DATA_DEVICE& device)
{
    // The old text is cleared before anything is read, so it is gone after a failure too.
    make_empty();
    int32_t length = 0;
    if (!device.read_int(length)) return false;
    if (length == 0) return true;
    if (length < 0 || length == INT32_MAX) return false;

    // A long text is first checked against what the device still holds, where
    // it can say (asking costs a seek, so short texts rely on the read).
    if (length > READ_CHUNK) {
        const int64_t remaining = bytes_remaining(device);
        if (remaining == -2) return false;  // the device lost its place
        if (remaining >= 0 && length > remaining) return false;
    }

    int32_t done = 0;
    while (done < length) {
        // A length of 150000 is read as 65536, 65536 and 18928 bytes, with the buffer enlarged
        // before each.
        const int32_t chunk = length - done < READ_CHUNK ? length - done : READ_CHUNK;
        if (!reserve(done + chunk + 1) || !read_exactly(device, text_ + done, chunk)) {
            if (text_ != nullptr) text_[0] = '\0';
            make_empty();
            return false;
        }
        done += chunk;
        text_[done] = '\0';
    }
    return true;
}

bool ZIRK_STRING::put_to_data_device(DATA_DEVICE& device)
{
    // A null and an empty string both store the length 0 and no bytes, so the difference between
    // them is not kept.
    const int32_t length = get_length();
    if (!device.write_int(length)) return false;
    if (length == 0) return true;
    return device.write(text_, length) == length;
}

// --- TEXT_BUFFER_RING ------------------------------------------------------------

TEXT_BUFFER_RING::TEXT_BUFFER_RING() : heap_texts_{}, next_heap_(0), buffers_{}, next_buffer_(0) {}

TEXT_BUFFER_RING::~TEXT_BUFFER_RING()
{
    for (char* text : heap_texts_) std::free(text);
}

// The buffers are handed out in turn, so a text lasts for ENTRIES - 1 further calls and the next
// one clears it. The caller must not free it.
char* TEXT_BUFFER_RING::take_buffer()
{
    char* buffer = buffers_[next_buffer_];
    next_buffer_ = static_cast<uint8_t>((next_buffer_ + 1) % ENTRIES);
    buffer[0] = '\0';
    return buffer;
}

// The ring keeps ownership: a text is freed when its slot comes round again or by the destructor.
// The new block is allocated first, so a failed call leaves the older texts valid.
char* TEXT_BUFFER_RING::take_heap_text(int32_t size)
{
    if (size < 1) return nullptr;
    char* text = static_cast<char*>(std::calloc(static_cast<size_t>(size), 1));
    if (text == nullptr) return nullptr;
    std::free(heap_texts_[next_heap_]);
    heap_texts_[next_heap_] = text;
    next_heap_ = static_cast<uint8_t>((next_heap_ + 1) % ENTRIES);
    return text;
}
