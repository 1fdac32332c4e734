// DATA_IO: each step reads or writes one field through the device's typed primitives.
#include "zirk/data_io.h"

#include "zirk/zirk_string.h"

// Moves single values, arrays, raw bytes and whole objects between memory and a device, with the
// same calls serving both directions: reading() picks the device's read or write primitive. Each
// transfer checks ok_ first, so once it is false later calls return false without touching the
// device. Results pass through step(), and the signed, unsigned and bool variants reuse the
// overload of equal width.
bool DATA_IO::operator()(uint8_t& value) {
    if (!ok_) return false;
    return step(reading() ? device_.read_byte(value) : device_.write_byte(value));
}

bool DATA_IO::operator()(int8_t& value) {
    uint8_t byte = static_cast<uint8_t>(value);
    if (!(*this)(byte)) return false;
    value = static_cast<int8_t>(byte);
    return true;
}

// Stored as one byte, 0 or 1 when writing; when reading, any nonzero byte counts as true, so 2
// gives true. A failed read leaves value unchanged.
bool DATA_IO::operator()(bool& value) {
    uint8_t byte = value ? 1 : 0;
    if (!(*this)(byte)) return false;
    value = byte != 0;
    return true;
}

bool DATA_IO::operator()(int16_t& value) {
    if (!ok_) return false;
    return step(reading() ? device_.read_short(value) : device_.write_short(value));
}

bool DATA_IO::operator()(uint16_t& value) {
    int16_t word = static_cast<int16_t>(value);
    if (!(*this)(word)) return false;
    value = static_cast<uint16_t>(word);
    return true;
}

bool DATA_IO::operator()(int32_t& value) {
    if (!ok_) return false;
    return step(reading() ? device_.read_int(value) : device_.write_int(value));
}

bool DATA_IO::operator()(uint32_t& value) {
    int32_t word = static_cast<int32_t>(value);
    if (!(*this)(word)) return false;
    value = static_cast<uint32_t>(word);
    return true;
}

bool DATA_IO::operator()(double& value) {
    if (!ok_) return false;
    return step(reading() ? device_.read_double(value) : device_.write_double(value));
}

bool DATA_IO::operator()(ZIRK_STRING& value) { return (*this)(static_cast<DATA_DEVICE_CLIENT&>(value)); }

bool DATA_IO::operator()(DATA_DEVICE_CLIENT& value) {
    if (!ok_) return false;
    return step(value.serialize(*this));
}

bool DATA_DEVICE_CLIENT::serialize(DATA_IO& io) {
    return io.reading() ? io.device().read_object(*this) : io.device().write_object(*this);
}

bool DATA_IO::ints(int32_t* values, int32_t count) {
    if (!ok_) return false;
    // A null pointer is accepted only with a count of zero.
    if (count < 0 || (count > 0 && !values)) return step(false);
    return step(reading() ? device_.read_ints(values, count) : device_.write_ints(values, count));
}

bool DATA_IO::io_bytes(void* data, int32_t count) {
    if (!ok_) return false;
    if (count < 0 || (count > 0 && !data)) return step(false);
    if (count == 0) return true;
    const int32_t done = reading() ? device_.read(data, count) : device_.write(data, count);
    // A short transfer is a failure: 3 bytes moved out of 4 fails the step.
    return step(done == count);
}

bool count_fits(DATA_DEVICE& device, int64_t count, int64_t min_size) {
    if (count < 0) return false;
    if (count == 0) return true;
    const int64_t remaining = device.bytes_remaining();
    // A negative remaining size sets no limit. Otherwise 10 items of at least 4 bytes need 40, so
    // 39 remaining is refused.
    return remaining < 0 || count * min_size <= remaining;
}

bool DATA_IO::count(int32_t& count, int64_t min_size) {
    if (writing()) return (*this)(count);
    // Cleared first so that a failed read leaves the caller zero items to loop over or allocate,
    // not a stale count.
    count = 0;
    if (!(*this)(count)) return false;
    const bool fits = count_fits(device_, count, min_size);
    if (!fits) {
        count = 0;
        fail();
    }
    return fits;
}
