// The installed record lookups, and the empty lookups that answer while none is installed.
#include "model/world/record_lookups.h"

#include <algorithm>

#include "model/player/player.h"
#include "zirk/ptrarray.h"

namespace {

// Keeps one pointer to the lookups that answer for ids, shared by the whole program. It starts at
// an object whose answers are null and returns to it when null is installed, so lookups() has
// something to dereference either way. The player walk asks through the same pointer and finds
// nobody while no lookups are installed.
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

void collect_unretired_players(const std::function<bool(PLAYER&)>& keep, std::vector<PLAYER*>& found) {
    found.clear();
    const PTRARRAY* players = lookups().active_players();
    // The full list can hold retired players too, hence the tests in the loop.
    if (players == nullptr) players = lookups().players();
    if (players == nullptr) return;
    bool in_id_order = true;
    for (int32_t i = 0; i < players->get_count(); ++i) {
        PLAYER* player = players->get_as<PLAYER>(i);
        if (player == nullptr || player->deleted != 0 || player->retired != 0 || !keep(*player)) continue;
        // An equal id counts as out of order too, so ids 4, 7, 7 also lead to the sort and the
        // removal of the repeat.
        if (!found.empty() && found.back()->id >= player->id) in_id_order = false;
        found.push_back(player);
    }
    if (!in_id_order) {
        std::sort(found.begin(), found.end(), [](const PLAYER* a, const PLAYER* b) { return a->id < b->id; });
        // Needs the sort first, since unique drops only equal neighbours.
        found.erase(std::unique(found.begin(), found.end()), found.end());
    }
}
