// The owned lists of the league's records: element deleters. Stored lists
// go through io_owned_list of data_io.h.
#pragma once

#include <cstdint>

#include "zirk/data_io.h"
#include "zirk/ptrarray.h"

// Element destructor of a PTRARRAY that owns T elements.
template <typename T>
void delete_list_element(void* element) {
    delete static_cast<T*>(element);
}

