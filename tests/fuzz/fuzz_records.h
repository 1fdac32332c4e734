// Shared by the fuzz targets: reads mutated records of one kind and checks
// that whatever the reader accepts writes back into a record that reads
// again into exactly the same bytes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "memory_device.h"
#include "model/world/stored_forms.h"
#include "zirk/data_device.h"
#include "zirk/data_io.h"

namespace fuzz_support {

// The stored bytes of a record.
inline std::string written(DATA_DEVICE_CLIENT& record) {
    test_support::MEMORY_DEVICE device;
    if (!record.put_to_data_device(device)) {
        std::fprintf(stderr, "a record that was read could not be written\n");
        std::abort();
    }
    return device.text();
}

// The first input byte picks the stored version of the record kind among
// first..current; the rest is the stored records, read under stored forms
// with the kind at that version. Up to max_records records are read one
// after the other; each accepted one must write into a record that reads
// back whole. With exact, that record must also write the same bytes again
// (not for records whose reader recomputes derived values: from arbitrary
// input that need not be a fixed point).
template <class RECORD>
int fuzz_records(const uint8_t* data, size_t size, int32_t kind, int32_t first_version,
                 int32_t current_version, bool exact, int32_t max_records = 4) {
    if (size < 1) return 0;
    const int32_t span = current_version - first_version + 1;
    const int32_t version = first_version + data[0] % span;
    test_support::MEMORY_DEVICE device(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    const STORED_FORMS forms = stored_forms_with(kind, version);
    DATA_IO io(device, DATA_IO::READING, forms);
    for (int32_t i = 0; i < max_records; ++i) {
        auto record = std::make_unique<RECORD>();
        if (!io(*record)) break;
        const std::string first = written(*record);
        test_support::MEMORY_DEVICE again(first);
        auto copy = std::make_unique<RECORD>();
        if (!copy->get_from_data_device(again) || again.position != static_cast<int32_t>(first.size())) {
            std::fprintf(stderr, "a written record does not read back whole\n");
            std::abort();
        }
        const std::string second = written(*copy);
        if (second.size() != first.size() || (exact && second != first)) {
            size_t at = 0;
            while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
            std::fprintf(stderr,
                         "a record read back writes other bytes: version %d, %zu and %zu bytes, first "
                         "difference at %zu\n",
                         version, first.size(), second.size(), at);
            for (size_t i = at < 16 ? 0 : at - 16; i < at + 16; ++i) {
                std::fprintf(stderr, "%02X/%02X ", i < first.size() ? static_cast<uint8_t>(first[i]) : 0,
                             i < second.size() ? static_cast<uint8_t>(second[i]) : 0);
            }
            std::fprintf(stderr, "\n");
            std::abort();
        }
    }
    return 0;
}

}  // namespace fuzz_support
