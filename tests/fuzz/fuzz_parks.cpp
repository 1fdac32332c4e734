// Fuzz target: ballpark records as parks.dat stores them.
#include "fuzz_records.h"
#include "model/world/park.h"
#include "model/world/stored_forms.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz_support::fuzz_records<PARK>(data, size, RECORD_KIND_PARK, 1, PARKS_FILE_VERSION, true);
}
