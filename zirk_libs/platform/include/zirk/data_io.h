// DATA_IO: one description of a record's stored form that serves both reading and writing, per file version.
//
// A record lists its fields once:
//
//     bool PLAYER_NOTE::serialize(DATA_IO& io) {
//         io(id);
//         io(text);
//         if (io.in_version(2)) io(priority);           // stored from version 2 on
//         if (io.in_version(3, 9)) io(old_flags);       // stored in versions 3 to 9
//         return io.ok();
//     }
//     bool get_from_data_device(DATA_DEVICE& d) override {
//         DATA_IO io(d, DATA_IO::READING, file_version);
//         return serialize(io);
//     }
//     bool put_to_data_device(DATA_DEVICE& d) override {
//         DATA_IO io(d, DATA_IO::WRITING, file_version);
//         return serialize(io);
//     }
//
// Every step answers whether it succeeded. Once a step fails, every further
// step answers false without touching the device or the field (ok() stays
// false), so a record may chain steps and test ok() once at the end.
#pragma once

#include <climits>
#include <cstdint>
#include <new>
#include <type_traits>

#include "zirk/data_device.h"
#include "zirk/ptrarray.h"

class ZIRK_STRING;

// True when count elements of at least min_size bytes each fit into what
// remains of the device (or the device cannot say); false for a negative
// count. The one rule for every stored count.
bool count_fits(DATA_DEVICE& device, int64_t count, int64_t min_size);

class DATA_IO {
public:
    enum DIRECTION : uint8_t { READING, WRITING };

    DATA_IO(DATA_DEVICE& device, DIRECTION direction, int32_t version)
        : device_(device), direction_(direction), version_(version) {}

    bool reading() const { return direction_ == READING; }
    bool writing() const { return direction_ == WRITING; }
    int32_t version() const { return version_; }
    DATA_DEVICE& device() { return device_; }
    // True while every step so far succeeded.
    bool ok() const { return ok_; }
    // The version lies in first..last (inclusive).
    bool in_version(int32_t first, int32_t last = INT32_MAX) const {
        return version_ >= first && version_ <= last;
    }

    // One byte.
    bool operator()(uint8_t& value);
    bool operator()(int8_t& value);
    // One byte, 0 or 1 (any other byte reads as true).
    bool operator()(bool& value);
    // Two bytes.
    bool operator()(int16_t& value);
    bool operator()(uint16_t& value);
    // Four bytes.
    bool operator()(int32_t& value);
    bool operator()(uint32_t& value);
    // Eight bytes.
    bool operator()(double& value);
    // 32-bit length and the characters.
    bool operator()(ZIRK_STRING& value);
    // The object's own stored form.
    bool operator()(DATA_DEVICE_CLIENT& value);
    // count raw bytes.
    bool io_bytes(void* data, int32_t count);

    // Makes this and every further step fail.
    void fail() { ok_ = false; }
    // A stored count of elements. On reading, a negative count, or one whose
    // elements of at least min_size bytes each cannot fit into what remains
    // of the device (where the device can say), fails and gives 0 - so a
    // damaged count never makes a reader allocate for data that is not there.
    bool count(int32_t& count, int64_t min_size);

private:
    bool step(bool result) {
        ok_ = ok_ && result;
        return ok_;
    }

    DATA_DEVICE& device_;
    DIRECTION direction_;
    int32_t version_;
    bool ok_ = true;
};

// One element through its own stored form: its serialize(io) where it has
// one, else io(element).
template <typename T>
bool io_element(DATA_IO& io, T& element) {
    if constexpr (requires { element.serialize(io); }) {
        return element.serialize(io);
    } else {
        return io(static_cast<DATA_DEVICE_CLIENT&>(element));
    }
}

// One element as a stored object: io(element), which reads and writes it
// through its own get_from_data_device and put_to_data_device.
template <typename T>
bool io_as_object(DATA_IO& io, T& element) {
    return io(static_cast<DATA_DEVICE_CLIENT&>(element));
}

// A stored list of owned elements: the count (checked by DATA_IO::count),
// then each element through element_io(io, element). Writing fails at a
// null element. Reading appends new elements made by make(); an element that
// cannot be made or read is deleted and the DATA_IO fails.
template <typename T, typename MAKE, typename ELEMENT_IO>
bool io_owned_list(DATA_IO& io, PTRARRAY& list, int64_t min_size, MAKE make, ELEMENT_IO element_io) {
    if (!io.ok()) return false;
    int32_t count = io.writing() ? list.get_count() : 0;
    if (!io.count(count, min_size)) return false;
    for (int32_t i = 0; i < count && io.ok(); ++i) {
        if (io.writing()) {
            T* element = list.get_as<T>(i);
            if (element == nullptr) {
                io.fail();
            } else {
                element_io(io, *element);
            }
            continue;
        }
        T* element = make();
        if (element == nullptr || !element_io(io, *element) || !io.ok() || !list.add(element)) {
            delete element;
            io.fail();
        }
    }
    return io.ok();
}

// The same with elements made by new T() and read or written by element_io.
template <typename T, typename ELEMENT_IO>
requires std::is_invocable_r_v<bool, ELEMENT_IO, DATA_IO&, T&>
bool io_owned_list(DATA_IO& io, PTRARRAY& list, int64_t min_size, ELEMENT_IO element_io) {
    return io_owned_list<T>(
        io, list, min_size, [] { return new (std::nothrow) T(); }, element_io);
}

// The same with elements made by make() in their own stored forms (io_element).
template <typename T, typename MAKE>
requires std::is_invocable_r_v<T*, MAKE>
bool io_owned_list(DATA_IO& io, PTRARRAY& list, int64_t min_size, MAKE make) {
    return io_owned_list<T>(io, list, min_size, make, io_element<T>);
}

// The same with elements made by new T() in their own stored forms.
template <typename T>
bool io_owned_list(DATA_IO& io, PTRARRAY& list, int64_t min_size) {
    return io_owned_list<T>(
        io, list, min_size, [] { return new (std::nothrow) T(); }, io_element<T>);
}
