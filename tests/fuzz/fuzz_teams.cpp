// Fuzz target: team records as teams.dat stores them.
#include "fuzz_records.h"
#include "model/team/team.h"
#include "model/world/stored_forms.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz_support::fuzz_records<TEAM>(data, size, RECORD_KIND_TEAM, 1, TEAMS_FILE_VERSION, true);
}
