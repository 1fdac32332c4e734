// ONGOING_STORY: one running instance of a storyline, its stored record and the stored list of them.
#pragma once

#include <cstdint>

#include "zirk/calendar_date.h"
#include "zirk/data_device.h"
#include "zirk/ptrarray.h"
#include "zirk/zirk_string.h"

class DATA_IO;

class ONGOING_STORY : public DATA_DEVICE_CLIENT {
public:
    // The version a writer always writes.
    static constexpr int32_t CURRENT_VERSION = 2;
    static constexpr int32_t SUBJECT_SLOTS = 10;
    // The kind of an empty subject slot.
    static constexpr int32_t KIND_NONE = 16;

    ONGOING_STORY();
    ~ONGOING_STORY() override = default;

    // Empties every subject slot (kind 16, id -1).
    void clear_subjects();
    // The record at io's version: ten subject slots from version 2 on, five
    // before. A reader empties all ten slots first.
    bool serialize(DATA_IO& io);
    // Reads at file_version; writes the current version.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    ZIRK_STRING storyline_id;
    int32_t last_article_id = -1;
    CALENDAR_DATE last_article_date;
    int32_t next_article_id = -1;
    CALENDAR_DATE next_article_date;
    // No further article can follow; kept in memory only.
    uint8_t finished = 0;
    int32_t subject_kinds[SUBJECT_SLOTS];
    int32_t subject_ids[SUBJECT_SLOTS];

    int32_t file_version = CURRENT_VERSION;
};

// The stored list of ongoing stories at io's version: int32 count, then the
// records. Finished stories are left out when writing (the record has no
// room for the mark, and a finished story read back would post its last
// article again); reading appends every record to stories, which owns them.
bool serialize_ongoing_stories(DATA_IO& io, PTRARRAY& stories);
