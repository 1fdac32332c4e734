// Byte devices with typed primitives, and the base of every stored object.
//
// Every stored record, message body and binary file of the program goes
// through DATA_DEVICE: bytes, 16-bit and 32-bit integers and doubles,
// little-endian on the wire, byte-reversed when the device's swap flag is
// set. Every typed primitive sets the failed flag when it failed and clears
// it when it succeeded, and answers the opposite of the flag. A primitive
// succeeds only when its whole item went through: a value cut short at the
// end of the data is a failure and leaves the caller's variable unchanged.
//
// A device with a memory cache may open an inline window on it: a get or put
// pointer and its end. The byte, short, int and double primitives copy
// straight through the window when the whole item fits and no byte reversal
// is asked for, and otherwise go through the virtual read / write, which
// brings the device's own position up to date first. Either way the bytes and
// the failure rules are the same.
#pragma once

#include <cstdint>
#include <cstring>

class DATA_DEVICE;
class DATA_IO;

// Base of every object that can be stored on a DATA_DEVICE.
class DATA_DEVICE_CLIENT {
public:
    virtual ~DATA_DEVICE_CLIENT() = default;
    // Reads the object's fields from the device; true on success.
    virtual bool get_from_data_device(DATA_DEVICE& device) = 0;
    // Writes the same fields in the same order; true on success.
    virtual bool put_to_data_device(DATA_DEVICE& device) = 0;
    // The stored form in the direction of the DATA_IO (data_io.h), under its
    // stored forms. Records declared with DATA_IO override it; the others
    // read or write themselves on the DATA_IO's device.
    virtual bool serialize(DATA_IO& io);
};

// Abstract byte device.
class DATA_DEVICE {
public:
    virtual ~DATA_DEVICE() = default;

    // Current position.
    virtual int32_t tell() = 0;
    // Moves the position; from_end adds position to the end of the data.
    virtual bool seek(int32_t position, bool from_end) = 0;
    // Copies up to count bytes; the number copied (0: failure or end).
    virtual int32_t read(void* buffer, int32_t count) = 0;
    // Writes count bytes; the number written (0: failure).
    virtual int32_t write(const void* buffer, int32_t count) = 0;

    bool read_byte(uint8_t& value);
    bool write_byte(uint8_t value);
    bool read_short(int16_t& value);
    bool write_short(int16_t value);
    bool read_int(int32_t& value);
    bool write_int(int32_t value);
    // count 32-bit values stored as count read_int / write_int calls store them, in blocks rather than
    // four bytes at a time.
    bool read_ints(int32_t* values, int32_t count);
    bool write_ints(const int32_t* values, int32_t count);
    bool read_double(double& value);
    // A 32-bit IEEE single, as the files of older programs hold them.
    bool read_float(float& value);
    bool write_double(double value);
    // Calls the object's get_from_data_device / put_to_data_device with this
    // device; failed is set exactly when the object answered false.
    bool read_object(DATA_DEVICE_CLIENT& object);
    bool write_object(DATA_DEVICE_CLIENT& object);

    // Bytes from the position to the end of the data; -1 when the device
    // cannot say. The position is left where it was.
    virtual int64_t bytes_remaining();

    bool failed() const { return failed_ != 0; }
    bool swap_bytes() const { return swap_bytes_ != 0; }
    void set_swap_bytes(bool swap) { swap_bytes_ = swap ? 1 : 0; }

protected:
    uint8_t failed_ = 0;
    uint8_t swap_bytes_ = 0;
    // The inline window of a cached device (null when closed). Reads take
    // bytes from get_ptr_ up to get_end_; writes store from put_ptr_ up to
    // put_end_. Only the device opens it, and only in the direction its mode
    // allows; it takes the pointers' progress back before anything else.
    const uint8_t* get_ptr_ = nullptr;
    const uint8_t* get_end_ = nullptr;
    uint8_t* put_ptr_ = nullptr;
    uint8_t* put_end_ = nullptr;

private:
    // The primitives through the virtual read / write.
    bool read_byte_through(uint8_t& value);
    bool write_byte_through(uint8_t value);
    bool read_short_through(int16_t& value);
    bool write_short_through(int16_t value);
    bool read_int_through(int32_t& value);
    bool write_int_through(int32_t value);
    bool read_double_through(double& value);
    bool write_double_through(double value);

    // An unsigned value of N little-endian bytes at p, and its store.
    template <int N>
    static uint64_t load_le(const uint8_t* p) {
        uint64_t value = 0;
        for (int i = 0; i < N; ++i) value |= static_cast<uint64_t>(p[i]) << (8 * i);
        return value;
    }
    template <int N>
    static void store_le(uint8_t* p, uint64_t value) {
        for (int i = 0; i < N; ++i) p[i] = static_cast<uint8_t>(value >> (8 * i));
    }
    bool can_get(int32_t n) const { return !swap_bytes_ && get_end_ - get_ptr_ >= n; }
    bool can_put(int32_t n) const { return !swap_bytes_ && put_end_ - put_ptr_ >= n; }
};

inline bool DATA_DEVICE::read_byte(uint8_t& value) {
    if (!can_get(1)) return read_byte_through(value);
    value = *get_ptr_++;
    failed_ = 0;
    return true;
}

inline bool DATA_DEVICE::write_byte(uint8_t value) {
    if (!can_put(1)) return write_byte_through(value);
    *put_ptr_++ = value;
    failed_ = 0;
    return true;
}

inline bool DATA_DEVICE::read_short(int16_t& value) {
    if (!can_get(2)) return read_short_through(value);
    value = static_cast<int16_t>(static_cast<uint16_t>(load_le<2>(get_ptr_)));
    get_ptr_ += 2;
    failed_ = 0;
    return true;
}

inline bool DATA_DEVICE::write_short(int16_t value) {
    if (!can_put(2)) return write_short_through(value);
    store_le<2>(put_ptr_, static_cast<uint16_t>(value));
    put_ptr_ += 2;
    failed_ = 0;
    return true;
}

inline bool DATA_DEVICE::read_int(int32_t& value) {
    if (!can_get(4)) return read_int_through(value);
    value = static_cast<int32_t>(static_cast<uint32_t>(load_le<4>(get_ptr_)));
    get_ptr_ += 4;
    failed_ = 0;
    return true;
}

inline bool DATA_DEVICE::write_int(int32_t value) {
    if (!can_put(4)) return write_int_through(value);
    store_le<4>(put_ptr_, static_cast<uint32_t>(value));
    put_ptr_ += 4;
    failed_ = 0;
    return true;
}

inline bool DATA_DEVICE::read_double(double& value) {
    if (!can_get(8)) return read_double_through(value);
    const uint64_t bits = load_le<8>(get_ptr_);
    std::memcpy(&value, &bits, sizeof value);
    get_ptr_ += 8;
    failed_ = 0;
    return true;
}

inline bool DATA_DEVICE::write_double(double value) {
    if (!can_put(8)) return write_double_through(value);
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    store_le<8>(put_ptr_, bits);
    put_ptr_ += 8;
    failed_ = 0;
    return true;
}
