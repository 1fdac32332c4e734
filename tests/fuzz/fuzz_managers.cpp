// Fuzz target: human manager records as human_managers.dat stores them.
#include "fuzz_records.h"
#include "model/staff/human_manager.h"
#include "model/world/stored_forms.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz_support::fuzz_records<HUMAN_MANAGER>(data, size, RECORD_KIND_HUMAN_MANAGER, 1,
                                                     HUMAN_MANAGERS_FILE_VERSION, false);
}
