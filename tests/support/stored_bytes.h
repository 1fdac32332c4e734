// Shared by the tests of stored forms: a builder of hand-made records, byte by byte, and the records'
// bytes as the current writer writes them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "memory_device.h"
#include "zirk/data_device.h"
#include "zirk/data_io.h"

namespace test_support {

// Little-endian bytes, appended field by field.
struct BYTES {
    std::string s;

    BYTES& u8(int32_t value) {
        s.push_back(static_cast<char>(value));
        return *this;
    }
    BYTES& i16(int32_t value) { return u8(value).u8(value >> 8); }
    BYTES& i32(int32_t value) { return i16(value).i16(value >> 16); }
    BYTES& f64(double value) {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        for (int b = 0; b < 8; ++b) s.push_back(static_cast<char>(bits >> (8 * b)));
        return *this;
    }
    // A stored text: its int32 length, then its characters.
    BYTES& text(const std::string& characters) {
        i32(static_cast<int32_t>(characters.size()));
        s += characters;
        return *this;
    }
    // A stored date: day, month, int16 year, hour, minute, second.
    BYTES& date(int32_t day, int32_t month, int32_t year) { return u8(day).u8(month).i16(year).fill(3); }
    // count bytes of one value.
    BYTES& fill(int32_t count, int32_t value = 0) {
        s.append(static_cast<size_t>(count), static_cast<char>(value));
        return *this;
    }
    BYTES& append(const std::string& bytes) {
        s += bytes;
        return *this;
    }
    BYTES& raw(const void* data, size_t size) {
        s.append(static_cast<const char*>(data), size);
        return *this;
    }
};

// The little-endian bytes of a number of width bytes.
inline std::string le_bytes(int64_t value, int width) {
    std::string bytes;
    for (int b = 0; b < width; ++b) bytes.push_back(static_cast<char>(value >> (8 * b)));
    return bytes;
}

// Overwrites four bytes at offset with a little-endian int32.
inline void put_int_at(std::string& bytes, size_t offset, int32_t value) {
    bytes.replace(offset, 4, le_bytes(value, 4));
}

// The expected stored form of a record whose n-th stored field (1-based)
// holds the value n (a double holds n + 0.5): one width per stored field, in
// stored order; 8 means a double.
inline std::string numbered_form(const std::vector<int>& widths) {
    BYTES bytes;
    for (size_t i = 0; i < widths.size(); ++i) {
        const int32_t n = static_cast<int32_t>(i + 1);
        if (widths[i] == 8) {
            bytes.f64(n + 0.5);
        } else {
            bytes.append(le_bytes(n, widths[i]));
        }
    }
    return bytes.s;
}

// The record as the current writer writes it (a client, or a statistics line that writes itself alike).
template <typename RECORD>
std::string written(RECORD& record) {
    MEMORY_DEVICE device;
    EXPECT_TRUE(record.put_to_data_device(device));
    return device.text();
}

// Reads bytes into the record; true when it succeeded and used every byte.
template <typename RECORD>
bool read_all(RECORD& record, const std::string& bytes) {
    MEMORY_DEVICE device(bytes);
    return record.get_from_data_device(device) && device.position == static_cast<int32_t>(bytes.size());
}

// Reads bytes into the record under stored forms (a file's versions); the
// device's position after the read goes to consumed when asked.
inline bool read_under(DATA_DEVICE_CLIENT& record, const std::string& bytes, const STORED_FORMS& forms,
                       int32_t* consumed = nullptr) {
    MEMORY_DEVICE device(bytes);
    DATA_IO io(device, DATA_IO::READING, forms);
    const bool ok = io(record);
    if (consumed != nullptr) *consumed = device.position;
    return ok;
}

// read_under that must use every byte.
inline bool read_all_under(DATA_DEVICE_CLIENT& record, const std::string& bytes, const STORED_FORMS& forms) {
    int32_t consumed = 0;
    return read_under(record, bytes, forms, &consumed) && consumed == static_cast<int32_t>(bytes.size());
}

// The record written under stored forms (an older layout where a record
// still writes one).
inline std::string written_under(DATA_DEVICE_CLIENT& record, const STORED_FORMS& forms) {
    MEMORY_DEVICE device;
    DATA_IO io(device, DATA_IO::WRITING, forms);
    EXPECT_TRUE(io(record));
    return device.text();
}

// Where two byte strings first differ, or -1 when they are equal.
inline int64_t first_difference(const std::string& a, const std::string& b) {
    const size_t common = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < common; ++i) {
        if (a[i] != b[i]) return static_cast<int64_t>(i);
    }
    return a.size() == b.size() ? -1 : static_cast<int64_t>(common);
}

}  // namespace test_support
