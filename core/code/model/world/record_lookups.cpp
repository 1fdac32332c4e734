// The installed record lookups, and the empty lookups that answer while none is installed.
#include "model/world/record_lookups.h"

namespace {

class NO_LOOKUPS final : public RECORD_LOOKUPS {
public:
    WORLD* world() const override { return nullptr; }
    PLAYER* player(int32_t) const override { return nullptr; }
    TEAM* team(int32_t) const override { return nullptr; }
    LEAGUE* league(int32_t) const override { return nullptr; }
    COACH* coach(int32_t) const override { return nullptr; }
    PARK* park(int32_t) const override { return nullptr; }
    HUMAN_MANAGER* human_manager(int32_t) const override { return nullptr; }
    const PTRARRAY* players() const override { return nullptr; }
    const PTRARRAY* teams() const override { return nullptr; }
    const PTRARRAY* coaches() const override { return nullptr; }
};

const NO_LOOKUPS no_lookups;
const RECORD_LOOKUPS* installed_lookups = &no_lookups;

}  // namespace

const RECORD_LOOKUPS& lookups() { return *installed_lookups; }

void install_record_lookups(const RECORD_LOOKUPS* installed) {
    installed_lookups = installed != nullptr ? installed : &no_lookups;
}
