// MESSAGE: a growable in-memory byte device that can itself be stored, with a reserved header area and a hex text form.
#include "zirk/message.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Keeps a block of bytes that grows as it is written, with one cursor for reading and writing.
// Length and cursor count from the start of the block, header area included, while tell and a
// forward seek count from the end of the header. Writing and loading grow the block through
// resize, which zeroes what it adds. Loading first empties the message, so a load that fails
// midway leaves no half-filled block. The text and device forms carry the flag byte, the length
// and the bytes, but neither the cursor nor the header size.
constexpr char HEX_DIGITS[] = "0123456789ABCDEF";
constexpr int32_t LENGTH_DIGITS = 8;
// Characters before the first byte of the text form: the flag and the length.
constexpr int32_t TEXT_HEAD = 1 + LENGTH_DIGITS;
// Bytes read per step when loading, so that a corrupt length on a short
// stream fails without first reserving its whole size.
constexpr int32_t LOAD_STEP = 1 << 20;

// The value of a hexadecimal digit, or -1.
int32_t hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

MESSAGE::~MESSAGE() { std::free(buffer_); }

bool MESSAGE::resize(int32_t new_length) {
    int32_t old_length = get_length();
    void* grown = std::realloc(buffer_, static_cast<size_t>(new_length));
    // A failed realloc leaves the old block valid, so the message keeps its bytes and length.
    if (grown == nullptr) return false;
    buffer_ = static_cast<uint8_t*>(grown);
    if (new_length > old_length) {
        std::memset(buffer_ + old_length, 0, static_cast<size_t>(new_length - old_length));
    }
    length_ = new_length;
    return true;
}

int32_t MESSAGE::tell() {
    if (buffer_ == nullptr) return 0;
    return position_ - header_size_;
}

// The target is clamped, not refused. With a 17-byte header and a length of 40, seek(5) puts the
// cursor at 22, seek(5, true) at 35 and seek(100) at 40.
bool MESSAGE::seek(int32_t offset, bool from_end) {
    if (buffer_ == nullptr) return false;
    int64_t target = from_end ? static_cast<int64_t>(length_) - offset
                              : static_cast<int64_t>(header_size_) + offset;
    // A loaded message can be shorter than its header area; without this minimum the lower bound
    // of the clamp would exceed the upper one, which std::clamp does not allow.
    int64_t first = std::min<int64_t>(header_size_, length_);
    position_ = static_cast<int32_t>(std::clamp<int64_t>(target, first, length_));
    return true;
}

int32_t MESSAGE::read(void* buffer, int32_t count) {
    if (buffer_ == nullptr || buffer == nullptr || count <= 0) return 0;
    int32_t left = length_ - position_;
    if (left <= 0) return 0;
    int32_t taken = std::min(count, left);
    std::memcpy(buffer, buffer_ + position_, static_cast<size_t>(taken));
    position_ += taken;
    return taken;
}

// Returns the bytes written, so 0 means either failure or an empty write. An empty write on a
// message without a buffer still creates the header area, which NETWORK_MESSAGE::write_header
// relies on.
int32_t MESSAGE::write(const void* buffer, int32_t count) {
    if (count < 0 || (count > 0 && buffer == nullptr)) return 0;
    if (buffer_ == nullptr) {
        // The first write reserves the header area (zeroed) before the body.
        int64_t new_length = static_cast<int64_t>(header_size_) + count;
        if (new_length == 0) return 0;
        if (new_length > std::numeric_limits<int32_t>::max()) return 0;
        length_ = 0;
        if (!resize(static_cast<int32_t>(new_length))) return 0;
        position_ = header_size_;
    } else {
        // The block grows only when the write runs past its end: at position 20 of 40, writing 5
        // bytes overwrites in place and the length stays 40.
        int64_t end = static_cast<int64_t>(position_) + count;
        if (end > std::numeric_limits<int32_t>::max()) return 0;
        if (end > length_ && !resize(static_cast<int32_t>(end))) return 0;
    }
    if (count > 0) std::memcpy(buffer_ + position_, buffer, static_cast<size_t>(count));
    position_ += count;
    return count;
}

// The flag and the header size survive, so the next write reserves the header area again.
void MESSAGE::release_buffer() {
    std::free(buffer_);
    buffer_ = nullptr;
    length_ = 0;
    position_ = 0;
}

// Reads a flag character, eight length digits and two digits per byte: "100000002FF0A" gives flag
// 1 and the bytes 255 and 10. A text too short for the flag and length leaves the message
// untouched; later failures leave it empty.
bool MESSAGE::from_text(const char* text) {
    if (text == nullptr || strnlen(text, TEXT_HEAD) < static_cast<size_t>(TEXT_HEAD)) return false;
    release_buffer();
    swap_bytes_ = static_cast<uint8_t>(text[0] - '0');

    uint32_t length = 0;
    for (int32_t i = 1; i <= LENGTH_DIGITS; ++i) {
        int32_t digit = hex_value(text[i]);
        if (digit < 0) return false;
        length = (length << 4) | static_cast<uint32_t>(digit);
    }
    if (length > static_cast<uint32_t>(std::numeric_limits<int32_t>::max())) return false;
    if (length == 0) return true;

    // For a length of 3 this is 9 + 6 = 15 characters. strnlen stops there, so a false length
    // cannot make the loop below read past the terminator.
    size_t needed = TEXT_HEAD + 2 * static_cast<size_t>(length);
    if (strnlen(text, needed) < needed) return false;
    if (!resize(static_cast<int32_t>(length))) {
        release_buffer();
        return false;
    }
    const char* digits = text + TEXT_HEAD;
    for (uint32_t i = 0; i < length; ++i) {
        // Anything but a hexadecimal digit counts as 10.
        int32_t high = hex_value(digits[2 * i]);
        int32_t low = hex_value(digits[2 * i + 1]);
        if (high < 0) high = 10;
        if (low < 0) low = 10;
        buffer_[i] = static_cast<uint8_t>(high * 16 + low);
    }
    position_ = 0;
    return true;
}

bool MESSAGE::to_text(char* output, int32_t output_size) const {
    int32_t length = get_length();
    // The 10 covers the flag, eight length digits and the terminator, so 3 bytes need 16
    // characters.
    if (output == nullptr || output_size < static_cast<int64_t>(length) * 2 + 10) return false;
    output[0] = static_cast<char>('0' + swap_bytes_);
    for (int32_t i = 0; i < LENGTH_DIGITS; ++i) {
        // The lowest four bits go to the last place: a length of 26 becomes "0000001A".
        output[LENGTH_DIGITS - i] = HEX_DIGITS[(static_cast<uint32_t>(length) >> (4 * i)) & 15];
    }
    char* out = output + TEXT_HEAD;
    for (int32_t i = 0; i < length; ++i) {
        *out++ = HEX_DIGITS[buffer_[i] >> 4];
        *out++ = HEX_DIGITS[buffer_[i] & 15];
    }
    *out = '\0';
    return true;
}

bool MESSAGE::put_to_data_device(DATA_DEVICE& device) {
    uint8_t flag = swap_bytes_;
    if (device.write(&flag, 1) != 1) return false;
    int32_t length = get_length();
    if (!device.write_int(length)) return false;
    if (length > 0 && device.write(buffer_, length) != length) return false;
    return true;
}

bool MESSAGE::get_from_data_device(DATA_DEVICE& device) {
    release_buffer();
    uint8_t flag = 0;
    if (device.read(&flag, 1) != 1) return false;
    swap_bytes_ = flag;
    int32_t length = 0;
    if (!device.read_int(length)) return false;
    if (length < 0) return false;
    // Every byte must arrive: a cut-off stream is a failed load.
    int32_t loaded = 0;
    while (loaded < length) {
        // Since a read may deliver less than asked, the next step starts from the bytes that
        // really arrived. A full 2.5 MiB load grows the block to 1, 2 and then 2.5 MiB.
        int32_t step = std::min(length - loaded, LOAD_STEP);
        if (!resize(loaded + step)) {
            release_buffer();
            return false;
        }
        int32_t got = device.read(buffer_ + loaded, step);
        if (got <= 0) {
            release_buffer();
            return false;
        }
        loaded += got;
    }
    position_ = 0;
    return true;
}

bool MESSAGE::copy_from(const MESSAGE& other) {
    if (&other == this) return true;
    swap_bytes_ = other.swap_bytes_;
    // The cursor copied below counts from the start of the block, so it only makes sense together
    // with the same header size.
    header_size_ = other.header_size_;
    int32_t length = other.get_length();
    if (length == 0) {
        release_buffer();
        return true;
    }
    void* copy = std::realloc(buffer_, static_cast<size_t>(length));
    if (copy == nullptr) {
        release_buffer();
        return false;
    }
    buffer_ = static_cast<uint8_t*>(copy);
    std::memcpy(buffer_, other.buffer_, static_cast<size_t>(length));
    length_ = length;
    position_ = other.position_;
    return true;
}

// Compares the bytes, header area included, but not the flag or the cursor.
bool MESSAGE::equals(const MESSAGE& other) const {
    int32_t length = get_length();
    if (length != other.get_length()) return false;
    return length == 0 || std::memcmp(buffer_, other.buffer_, static_cast<size_t>(length)) == 0;
}
