// Fuzz target: player records as players.dat and retired.dat store them. The
// reader blends the overall ratings again, so a record read back need not
// write the same bytes.
#include "fuzz_records.h"
#include "model/player/player.h"
#include "model/world/stored_forms.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz_support::fuzz_records<PLAYER>(data, size, RECORD_KIND_PLAYER, 1, PLAYER_RECORD_VERSION,
                                              false);
}
