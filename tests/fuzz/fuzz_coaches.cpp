// Fuzz target: coach records as coaches.dat stores them.
#include "fuzz_records.h"
#include "model/staff/coach.h"
#include "model/world/stored_forms.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz_support::fuzz_records<COACH>(data, size, RECORD_KIND_COACH, 1, COACHES_FILE_VERSION, false);
}
