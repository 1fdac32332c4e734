// The stored forms of the storyline definition records.
#include "model/news/storyline_records.h"

#include "model/world/stored_forms.h"
#include "zirk/data_io.h"

namespace {

// The storyline article versions, by what each added.
constexpr int32_t ARTICLE_SUBJECT_VERSION = 2;
constexpr int32_t ARTICLE_WAIT_MIN_VERSION = 3;
constexpr int32_t ARTICLE_WAIT_RANGE_VERSION = 4;  // the last use and the longest wait

// Smallest stored sizes, for checking counts against what remains.
constexpr int64_t EFFECTS_MIN_SIZE = 14;
// The type and the count of an empty condition list, 4 bytes each.
constexpr int64_t DATA_OBJECT_MIN_SIZE = 8;
// A version 1 article with nothing in it: id, text length, usage count and the counts of effects,
// previous ids and conditions, six times 4 bytes.
constexpr int64_t ARTICLE_MIN_SIZE = 24;

// A list of int32 numbers: the count, then the numbers.
bool serialize_numbers(DATA_IO& io, std::vector<int32_t>& numbers) {
    // When reading, this value is replaced by the stored count; numbers is resized only after
    // io.count has accepted it, so a rejected count allocates nothing.
    int32_t count = static_cast<int32_t>(numbers.size());
    if (!io.count(count, 4)) return false;
    if (io.reading()) numbers.assign(static_cast<size_t>(count), 0);
    for (int32_t& number : numbers) {
        if (!io(number)) break;
    }
    return io.ok();
}

}  // namespace

bool STORYLINE_CONDITION::serialize(DATA_IO& io) {
    io(condition_id);
    io(value);
    return io.ok();
}

bool serialize_storyline_conditions(DATA_IO& io, PTRARRAY& conditions) {
    return io_owned_list<STORYLINE_CONDITION>(io, conditions, STORYLINE_CONDITION::RECORD_SIZE);
}

STORYLINE_DATA_OBJECT::~STORYLINE_DATA_OBJECT() { ptrarray_delete_all<STORYLINE_CONDITION>(conditions); }

bool STORYLINE_DATA_OBJECT::serialize(DATA_IO& io) {
    io(type);
    return serialize_storyline_conditions(io, conditions);
}

bool STORYLINE_EFFECTS::serialize(DATA_IO& io) {
    io(retirement);
    io(injury);
    io(injury_description);
    io(injury_length);
    io(injury_cei);
    io(morale_increase);
    io(morale_decrease);
    io(suspension_days);
    io(talent_increase);
    io(talent_decrease);
    return io.ok();
}

STORYLINE_ARTICLE::~STORYLINE_ARTICLE() { ptrarray_delete_all<STORYLINE_CONDITION>(conditions); }

bool STORYLINE_ARTICLE::serialize(DATA_IO& io) {
    // Articles carry their own version number, separate from that of the enclosing storyline, and
    // the in_version tests below refer to it.
    const DATA_IO_KIND kind(io, RECORD_KIND_STORYLINE_ARTICLE, CURRENT_VERSION);
    io(id);
    if (io.in_version(ARTICLE_SUBJECT_VERSION)) {
        io(subject);
    } else if (io.reading()) {
        subject = ZIRK_STRING();
    }
    io(text);
    io(usage_count);
    if (io.in_version(ARTICLE_WAIT_RANGE_VERSION)) io(last_used);
    if (io.in_version(ARTICLE_WAIT_MIN_VERSION)) {
        io(wait_days_min);
    } else if (io.reading()) {
        wait_days_min = 0;
    }
    if (io.in_version(ARTICLE_WAIT_RANGE_VERSION)) {
        io(wait_days_max);
    } else if (io.reading()) {
        // Version 3 data with a minimum of 5 gives the range 5 to 5, and versions 1 and 2 give 0
        // to 0; this relies on wait_days_min being settled first.
        wait_days_max = wait_days_min;
    }

    // Effects: a count of records, of which a reader keeps the last.
    int32_t effects_count = effects ? 1 : 0;
    if (!io.count(effects_count, EFFECTS_MIN_SIZE)) return false;
    if (io.writing()) {
        if (effects) effects->serialize(io);
    } else {
        effects.reset();
        // Each record is read through even though only the last survives, since the previous ids
        // start right after them. A record that fails to read is dropped and the one before it
        // stays.
        for (int32_t i = 0; i < effects_count && io.ok(); ++i) {
            auto read = std::make_unique<STORYLINE_EFFECTS>();
            if (read->serialize(io)) effects = std::move(read);
        }
    }

    serialize_numbers(io, previous_ids);
    // Conditions are appended on reading, while previous_ids and effects are replaced, so a reader
    // should start from an article whose condition list is empty.
    serialize_storyline_conditions(io, conditions);
    return io.ok();
}

bool STORYLINE_ARTICLE::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, CURRENT_VERSION);
    return serialize(io);
}

bool STORYLINE_ARTICLE::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, CURRENT_VERSION);
    return serialize(io);
}

// Deleting a data object or an article runs its own destructor, which frees the conditions nested
// inside it.
STORYLINE::~STORYLINE() {
    ptrarray_delete_all<STORYLINE_DATA_OBJECT>(data_objects);
    ptrarray_delete_all<STORYLINE_CONDITION>(conditions);
    ptrarray_delete_all<STORYLINE_ARTICLE>(articles);
}

bool STORYLINE::serialize(DATA_IO& io) {
    const DATA_IO_KIND kind(io, RECORD_KIND_STORYLINE, CURRENT_VERSION);
    if (io.reading() && !io.in_version(CURRENT_VERSION)) {
        io.fail();
        return false;
    }
    io(id);
    io(disabled);
    io(random_frequency);
    io(usage_count);
    io(injury_count);
    io(cei_count);
    io(last_started);

    // Trigger events: a count of 0 stands for no list.
    std::vector<int32_t> triggers;
    // The numbers pass through a local list so that a null trigger_events can be written as count
    // 0. A list that exists but is empty is also written as 0 and comes back as null.
    if (io.writing() && trigger_events) triggers = *trigger_events;
    // Returning here on failure leaves trigger_events as it was.
    if (!serialize_numbers(io, triggers)) return false;
    if (io.reading()) {
        if (triggers.empty()) {
            trigger_events.reset();
        } else {
            trigger_events = std::make_unique<std::vector<int32_t>>(std::move(triggers));
        }
    }

    io_owned_list<STORYLINE_DATA_OBJECT>(io, data_objects, DATA_OBJECT_MIN_SIZE);
    serialize_storyline_conditions(io, conditions);
    io_owned_list<STORYLINE_ARTICLE>(io, articles, ARTICLE_MIN_SIZE);
    return io.ok();
}

bool STORYLINE::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, CURRENT_VERSION);
    return serialize(io);
}

bool STORYLINE::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, CURRENT_VERSION);
    return serialize(io);
}
