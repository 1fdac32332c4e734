// Fuzz target: the world record as world.dat stores it, with its nations,
// leagues, scheduled games, league events, schools and ongoing stories.
#include "fuzz_records.h"
#include "model/news/storyline_record_ongoing.h"
#include "model/world/stored_forms.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "zirk/ptrarray.h"

namespace {

// The world's reader fills the ongoing stories it is given.
class LINKED_WORLD : public WORLD {
public:
    LINKED_WORLD() { ongoing_stories_link = &stories_; }
    ~LINKED_WORLD() override { ptrarray_delete_all<ONGOING_STORY>(stories_); }
    bool get_from_data_device(DATA_DEVICE& device) override {
        ongoing_stories_link = &stories_;
        return WORLD::get_from_data_device(device);
    }
    bool put_to_data_device(DATA_DEVICE& device) override {
        ongoing_stories_link = &stories_;
        return WORLD::put_to_data_device(device);
    }
    bool serialize(DATA_IO& io) override {
        ongoing_stories_link = &stories_;
        return WORLD::serialize(io);
    }

private:
    PTRARRAY stories_;
};

}  // namespace

// The world record carries its own version; the stored versions of the
// records inside it follow its table.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz_support::fuzz_records<LINKED_WORLD>(data, size, RECORD_KIND_WORLD, WORLD_RECORD_VERSION,
                                                    WORLD_RECORD_VERSION, false, 1);
}
