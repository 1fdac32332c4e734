// An in-memory DATA_DEVICE for tests of stored forms.
#include "memory_device.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace test_support {

// Keeps a device's content in memory and moves one position through it, shared by reading and
// writing. Reads stop at the end of the content and report how much they delivered, while writes
// overwrite from the position and lengthen the content where needed. MEMORY_DEVICE adds limits
// that a test can set, and its append functions extend the content without moving the position.
// TEXT_DEVICE follows the same rules on a string, without those limits.
void MEMORY_DEVICE::set_bytes(const std::string& content) {
    bytes.assign(content.begin(), content.end());
    position = 0;
}

void MEMORY_DEVICE::append_int(int32_t value) {
    const auto u = static_cast<uint32_t>(value);
    // The lowest byte goes first: 0x01020304 is stored as 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(u >> shift));
}

void MEMORY_DEVICE::append_text(const char* text) { bytes.insert(bytes.end(), text, text + std::strlen(text)); }

// One block copied rather than the vector's bytes one by one.
std::string MEMORY_DEVICE::text() const {
    return bytes.empty() ? std::string() : std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

int32_t MEMORY_DEVICE::tell() { return can_tell ? position : -1; }

bool MEMORY_DEVICE::seek(int32_t offset, bool from_end) {
    if (!can_tell) return false;
    // Computed in 64 bits so that the sum cannot overflow. An offset from the end is added, so
    // going back takes a negative one: with 10 bytes, -4 leads to 6. The end itself is a valid
    // target.
    const int64_t target = from_end ? static_cast<int64_t>(bytes.size()) + offset : offset;
    if (target < 0 || target > static_cast<int64_t>(bytes.size())) return false;
    position = static_cast<int32_t>(target);
    return true;
}

int32_t MEMORY_DEVICE::read(void* buffer, int32_t count) {
    int32_t n = std::min<int32_t>(count, static_cast<int32_t>(bytes.size()) - position);
    // The limit depends on where a read starts: one from position 0 is delivered whole even if it
    // runs past the fourth byte.
    if (max_per_read > 0 && position >= 4) n = std::min(n, max_per_read);
    if (n <= 0) return 0;
    std::memcpy(buffer, bytes.data() + position, static_cast<size_t>(n));
    position += n;
    return n;
}

int32_t MEMORY_DEVICE::write(const void* buffer, int32_t count) {
    if (count <= 0) return 0;
    const size_t end = static_cast<size_t>(position) + static_cast<size_t>(count);
    // A write over the limit is refused whole: content and position stay as they were.
    if (end > write_limit) return 0;
    if (bytes.size() < end) bytes.resize(end);
    std::memcpy(bytes.data() + position, buffer, static_cast<size_t>(count));
    position += count;
    return count;
}

int32_t TEXT_DEVICE::tell() { return position; }

bool TEXT_DEVICE::seek(int32_t offset, bool from_end) {
    const int64_t target = from_end ? static_cast<int64_t>(bytes.size()) + offset : offset;
    if (target < 0 || target > static_cast<int64_t>(bytes.size())) return false;
    position = static_cast<int32_t>(target);
    return true;
}

int32_t TEXT_DEVICE::read(void* buffer, int32_t count) {
    const int32_t n = std::min<int32_t>(count, static_cast<int32_t>(bytes.size()) - position);
    if (n <= 0) return 0;
    bytes.copy(static_cast<char*>(buffer), static_cast<size_t>(n), static_cast<size_t>(position));
    position += n;
    return n;
}

int32_t TEXT_DEVICE::write(const void* buffer, int32_t count) {
    if (count <= 0) return 0;
    const auto* from = static_cast<const char*>(buffer);
    const auto at = static_cast<size_t>(position);
    if (at == bytes.size()) {
        bytes.append(from, static_cast<size_t>(count));
    } else {
        // Replaces only what exists and lets the rest grow the text: 4 bytes written at 3 into 5
        // replace the last 2, making 7.
        bytes.replace(at, std::min(bytes.size() - at, static_cast<size_t>(count)), from, static_cast<size_t>(count));
    }
    position += count;
    return count;
}

std::string hex(const std::vector<uint8_t>& bytes) {
    std::string out;
    // Two digits, the blank and the terminating zero.
    char two[4];
    for (uint8_t c : bytes) {
        std::snprintf(two, sizeof two, "%02X ", c);
        out += two;
    }
    if (!out.empty()) out.pop_back();
    return out;
}

std::string hex(const std::string& bytes) { return hex(std::vector<uint8_t>(bytes.begin(), bytes.end())); }

}  // namespace test_support
