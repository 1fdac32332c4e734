// Fuzz target: team records as teams.dat stores them.
#include "fuzz_records.h"
#include "model/team/team.h"

namespace {

void set_team_version(int32_t version) { TEAM::read_format_version = version; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz_support::fuzz_records<TEAM>(data, size, 1, TEAMS_FILE_VERSION, set_team_version, true);
}
