// An in-memory DATA_DEVICE for tests of stored forms, with switches that
// imitate failing or awkward devices.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zirk/data_device.h"

namespace test_support {

class MEMORY_DEVICE : public DATA_DEVICE {
public:
    std::vector<uint8_t> bytes;
    int32_t position = 0;
    // false: tell answers -1 and seek fails, like a device that cannot say
    // where it is.
    bool can_tell = true;
    // > 0: reads past the first four bytes deliver at most this many bytes.
    int32_t max_per_read = 0;
    // Writes that would end past this many bytes fail (a full disk).
    size_t write_limit = 1u << 26;

    MEMORY_DEVICE() = default;
    explicit MEMORY_DEVICE(const std::string& content) { set_bytes(content); }

    void set_bytes(const std::string& content);
    // Appends a 32-bit little-endian number / the characters of a text.
    void append_int(int32_t value);
    void append_text(const char* text);
    // The content as a string of bytes.
    std::string text() const;

    int32_t tell() override;
    bool seek(int32_t offset, bool from_end) override;
    int32_t read(void* buffer, int32_t count) override;
    int32_t write(const void* buffer, int32_t count) override;
};

// A device that gathers what a record writes (and reads it back) in a text. For the tests that turn whole
// worlds into bytes to compare them: the text's appending is the standard library's own compiled code, where
// the byte vector of MEMORY_DEVICE is compiled unoptimised with the test, a call a byte.
class TEXT_DEVICE : public DATA_DEVICE {
public:
    std::string bytes;
    int32_t position = 0;

    int32_t tell() override;
    bool seek(int32_t offset, bool from_end) override;
    int32_t read(void* buffer, int32_t count) override;
    int32_t write(const void* buffer, int32_t count) override;
};

// Bytes as upper-case hexadecimal pairs separated by blanks ("01 0A FF").
std::string hex(const std::string& bytes);
std::string hex(const std::vector<uint8_t>& bytes);

}  // namespace test_support
