// The owned lists of the league's records: element deleters and the stored form of a counted list.
//
// A stored list is an int32 count followed by that many elements. On reading
// the count is checked against what remains of the device (each element
// takes at least a known number of bytes) before any element is made, and
// the elements read are appended to the list.
#pragma once

#include <cstdint>

#include "data_io.h"
#include "ptrarray.h"

// Element destructor of a PTRARRAY that owns T elements.
template <typename T>
void delete_list_element(void* element) {
    delete static_cast<T*>(element);
}

// Bytes from the device's position to its end; -1 when the device cannot say.
int64_t device_bytes_remaining(DATA_DEVICE& device);

// Makes this and every further step of the DATA_IO fail.
void fail_data_io(DATA_IO& io);

// Reads or writes a list count. On reading, a negative count, or one whose
// elements of at least min_size bytes each cannot fit into what remains of
// the device, fails the DATA_IO.
bool io_list_count(DATA_IO& io, int32_t& count, int64_t min_size);

// A counted list of T elements, each through element_io(io, element).
// Writing fails at a null element. Reading appends new elements; an element
// that fails to read is deleted and the DATA_IO fails.
template <typename T, typename ELEMENT_IO>
bool io_owned_list(DATA_IO& io, PTRARRAY& list, int64_t min_size, ELEMENT_IO element_io) {
    if (!io.ok()) return false;
    int32_t count = io.writing() ? list.get_count() : 0;
    if (!io_list_count(io, count, min_size)) return false;
    for (int32_t i = 0; i < count && io.ok(); ++i) {
        if (io.writing()) {
            T* element = list.get_as<T>(i);
            if (element == nullptr) {
                fail_data_io(io);
            } else {
                element_io(io, *element);
            }
            continue;
        }
        T* element = new T();
        if (!element_io(io, *element) || !io.ok() || !list.add(element)) {
            delete element;
            fail_data_io(io);
        }
    }
    return io.ok();
}

// The same for element classes with serialize(DATA_IO&).
template <typename T>
bool io_owned_list(DATA_IO& io, PTRARRAY& list, int64_t min_size) {
    return io_owned_list<T>(io, list, min_size, [](DATA_IO& element_io, T& element) {
        return element.serialize(element_io);
    });
}
