// Byte devices with typed primitives, and the base of every stored object.
//
// Every stored record, message body and binary file of the program goes
// through DATA_DEVICE: bytes, 16-bit and 32-bit integers and doubles,
// little-endian on the wire, byte-reversed when the device's swap flag is
// set. Every typed primitive sets the failed flag when it failed and clears
// it when it succeeded, and answers the opposite of the flag. A primitive
// succeeds only when its whole item went through: a value cut short at the
// end of the data is a failure and leaves the caller's variable unchanged.
#pragma once

#include <cstdint>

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
};
