// The typed primitives of DATA_DEVICE: little-endian whatever the host, reversed when swapping.
#include "zirk/data_device.h"

#include <algorithm>
#include <cstring>

namespace {

// Puts an unsigned value into n little-endian bytes (big-endian when swapped).
template <int N>
void to_bytes(uint64_t value, uint8_t (&bytes)[N], bool swap) {
    // Byte i carries bits 8*i to 8*i+7, taken by shifts, so the host's own byte order plays no
    // part. 0x1234 in two bytes gives 34 12, or 12 34 when swapped.
    for (int i = 0; i < N; ++i) {
        bytes[swap ? N - 1 - i : i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

// The inverse of to_bytes. Bytes are widened to 64 bits before the shift, because a shift of 32 or
// more would overflow a plain int.
template <int N>
uint64_t from_bytes(const uint8_t (&bytes)[N], bool swap) {
    uint64_t value = 0;
    for (int i = 0; i < N; ++i) {
        value |= static_cast<uint64_t>(bytes[swap ? N - 1 - i : i]) << (8 * i);
    }
    return value;
}

}  // namespace

// A primitive succeeds only when the whole item went through: a short read at
// the end of the data is a failure, never a half-filled value.
bool DATA_DEVICE::read_byte_through(uint8_t& value) {
    uint8_t byte = 0;
    // failed_ reflects the latest operation: a later success clears it, so a caller has to test
    // the result of each call or stop at the first failure.
    failed_ = read(&byte, 1) == 1 ? 0 : 1;
    if (!failed_) value = byte;
    return !failed_;
}

bool DATA_DEVICE::write_byte_through(uint8_t value) {
    failed_ = write(&value, 1) == 1 ? 0 : 1;
    return !failed_;
}

bool DATA_DEVICE::read_short_through(int16_t& value) {
    uint8_t bytes[2];
    failed_ = read(bytes, 2) == 2 ? 0 : 1;
    // The way through the unsigned 16-bit type restores the sign: FF FF becomes 65535 and then -1.
    if (!failed_) value = static_cast<int16_t>(static_cast<uint16_t>(from_bytes(bytes, swap_bytes())));
    return !failed_;
}

bool DATA_DEVICE::write_short_through(int16_t value) {
    uint8_t bytes[2];
    to_bytes(static_cast<uint16_t>(value), bytes, swap_bytes());
    failed_ = write(bytes, 2) == 2 ? 0 : 1;
    return !failed_;
}

bool DATA_DEVICE::read_int_through(int32_t& value) {
    uint8_t bytes[4];
    failed_ = read(bytes, 4) == 4 ? 0 : 1;
    if (!failed_) value = static_cast<int32_t>(static_cast<uint32_t>(from_bytes(bytes, swap_bytes())));
    return !failed_;
}

bool DATA_DEVICE::write_int_through(int32_t value) {
    uint8_t bytes[4];
    to_bytes(static_cast<uint32_t>(value), bytes, swap_bytes());
    failed_ = write(bytes, 4) == 4 ? 0 : 1;
    return !failed_;
}

namespace {

// The values a block of read_ints / write_ints carries.
constexpr int32_t INT_BLOCK = 256;

}  // namespace

bool DATA_DEVICE::read_ints(int32_t* values, int32_t count) {
    // Values pass through a stack buffer of 1024 bytes, with one device call per block: 600 values
    // go as 256, 256 and 88. A count of zero or less succeeds without touching the device.
    uint8_t bytes[INT_BLOCK][4];
    failed_ = 0;
    for (int32_t done = 0; done < count && !failed_;) {
        const int32_t n = std::min(INT_BLOCK, count - done);
        // A short read discards its whole block, but the values of earlier blocks are already
        // stored in the caller's array.
        if (read(bytes, 4 * n) != 4 * n) {
            failed_ = 1;
            break;
        }
        for (int32_t i = 0; i < n; ++i)
            values[done + i] = static_cast<int32_t>(static_cast<uint32_t>(from_bytes(bytes[i], swap_bytes())));
        done += n;
    }
    return !failed_;
}

bool DATA_DEVICE::write_ints(const int32_t* values, int32_t count) {
    uint8_t bytes[INT_BLOCK][4];
    failed_ = 0;
    for (int32_t done = 0; done < count && !failed_;) {
        const int32_t n = std::min(INT_BLOCK, count - done);
        for (int32_t i = 0; i < n; ++i) to_bytes(static_cast<uint32_t>(values[done + i]), bytes[i], swap_bytes());
        // The loop condition sees this flag and ends; blocks written before stay in the output.
        if (write(bytes, 4 * n) != 4 * n) failed_ = 1;
        done += n;
    }
    return !failed_;
}

bool DATA_DEVICE::read_double_through(double& value) {
    uint8_t bytes[8];
    failed_ = read(bytes, 8) == 8 ? 0 : 1;
    if (!failed_) {
        uint64_t bits = from_bytes(bytes, swap_bytes());
        // The bits are copied rather than cast, since reading an integer through a double pointer
        // is undefined in C++.
        std::memcpy(&value, &bits, sizeof value);
    }
    return !failed_;
}

bool DATA_DEVICE::read_float(float& value) {
    uint8_t bytes[4];
    failed_ = read(bytes, 4) == 4 ? 0 : 1;
    if (!failed_) {
        const uint32_t bits = static_cast<uint32_t>(from_bytes(bytes, swap_bytes()));
        std::memcpy(&value, &bits, sizeof value);
    }
    return !failed_;
}

bool DATA_DEVICE::write_double_through(double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    uint8_t bytes[8];
    to_bytes(bits, bytes, swap_bytes());
    failed_ = write(bytes, 8) == 8 ? 0 : 1;
    return !failed_;
}

bool DATA_DEVICE::read_object(DATA_DEVICE_CLIENT& object) {
    // The object calls this device's primitives, which change failed_ on the way; its own verdict
    // is stored last and replaces theirs.
    failed_ = object.get_from_data_device(*this) ? 0 : 1;
    return !failed_;
}

bool DATA_DEVICE::write_object(DATA_DEVICE_CLIENT& object) {
    failed_ = object.put_to_data_device(*this) ? 0 : 1;
    return !failed_;
}

// Finds the size by seeking to the end and back, so it needs a device that can seek. The position
// is the same afterwards when the call succeeds; -1 means that it could not be told.
int64_t DATA_DEVICE::bytes_remaining() {
    const int32_t position = tell();
    if (position < 0) return -1;
    if (!seek(0, true)) {
        seek(position, false);
        return -1;
    }
    const int32_t end = tell();
    // The position is checked after the way back, so a device left elsewhere does not pass as a
    // success.
    if (!seek(position, false) || tell() != position || end < 0) return -1;
    return static_cast<int64_t>(end) - position;
}
