// The stored record of a running storyline instance and the stored list of them.
#include "model/news/storyline_record_ongoing.h"

#include "model/league/league.h"
#include "model/person/person.h"
#include "model/team/team.h"
#include "model/world/stored_forms.h"
#include "zirk/data_io.h"

namespace {

// Smallest stored record (version 1, empty id): id length, two ids, two dates, five slots.
constexpr int64_t ONGOING_STORY_MIN_SIZE = 4 + 4 + 7 + 4 + 7 + 5 * 8;
// The first version with ten subject slots.
constexpr int32_t TEN_SUBJECTS_VERSION = 2;

}  // namespace

ONGOING_STORY::ONGOING_STORY() { clear_subjects(); }

// The cast is unchecked, so object must really be of the class its kind implies. TEXT_ARG_PERSON
// (7) falls to the default and gives -1 even with an object.
int32_t storyline_subject_id(const void* object, int32_t kind) {
    if (object == nullptr) return -1;
    switch (kind) {
        case TEXT_ARG_STORY_PLAYER:
        case TEXT_ARG_STORY_PERSON_13:
        case TEXT_ARG_STORY_PERSON_14:
        case TEXT_ARG_STORY_PERSON_15:
            return static_cast<const PERSON*>(object)->id;
        case TEXT_ARG_TEAM:
            return static_cast<const TEAM*>(object)->team_id;
        case TEXT_ARG_LEAGUE:
            return static_cast<const LEAGUE*>(object)->league_id;
        default:
            return -1;
    }
}

bool ONGOING_STORY::serialize(DATA_IO& io) {
    const DATA_IO_KIND kind(io, RECORD_KIND_ONGOING_STORY, CURRENT_VERSION);
    io(storyline_id);
    io(last_article_id);
    io(last_article_date);
    io(next_article_id);
    io(next_article_date);
    // Version 1 data fills only slots 0 to 4, so without this slots 5 to 9 would keep old kinds
    // and ids, and old object pointers would sit beside newly read ids.
    if (io.reading()) clear_subjects();
    const int32_t slots = io.in_version(TEN_SUBJECTS_VERSION) ? SUBJECT_SLOTS : 5;
    for (int32_t slot = 0; slot < slots; ++slot) {
        // Pointers cannot be stored, so the id stands in for the object. A slot without an object
        // writes the id it already holds, so a story read but not yet attached keeps its ids when
        // written back.
        if (io.writing() && subjects.objects[slot] != nullptr && subjects.kinds[slot] != KIND_NONE)
            subjects.ids[slot] = storyline_subject_id(subjects.objects[slot], subjects.kinds[slot]);
        io(subjects.kinds[slot]);
        io(subjects.ids[slot]);
    }
    return io.ok();
}

bool ONGOING_STORY::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, CURRENT_VERSION);
    return serialize(io);
}

bool ONGOING_STORY::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, CURRENT_VERSION);
    return serialize(io);
}

// Writing takes two passes because the count precedes the records: five stories of which two are
// finished store a count of 3. Both passes must apply the same finished test, or the count would
// not match the records.
bool serialize_ongoing_stories(DATA_IO& io, PTRARRAY& stories) {
    if (io.reading()) return io_owned_list<ONGOING_STORY>(io, stories, ONGOING_STORY_MIN_SIZE);
    int32_t count = 0;
    for (int32_t i = 0; i < stories.get_count(); ++i) {
        const ONGOING_STORY* story = stories.get_as<ONGOING_STORY>(i);
        // A null entry fails the io before the count is written, so the second pass can use its
        // pointers unchecked.
        if (story == nullptr) {
            io.fail();
            return false;
        }
        if (story->finished == 0) ++count;
    }
    if (!io.count(count, ONGOING_STORY_MIN_SIZE)) return false;
    for (int32_t i = 0; i < stories.get_count() && io.ok(); ++i) {
        ONGOING_STORY* story = stories.get_as<ONGOING_STORY>(i);
        if (story->finished == 0) story->serialize(io);
    }
    return io.ok();
}
