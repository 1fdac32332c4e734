// ONGOING_STORY: one running instance of a storyline, its stored record and the stored list of them.
#pragma once

#include <cstdint>

#include "model/news/text_arguments.h"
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

    // Empties every subject slot (no object, kind 16, id -1).
    void clear_subjects() { subjects.clear(); }
    // The record at the ongoing-story version of io's stored forms: ten subject slots (kind, then id) from
    // version 2 on, five before. A reader empties all ten slots first; the
    // objects are attached after loading. A writer writes a slot's id anew
    // from its attached object when it has one.
    bool serialize(DATA_IO& io) override;
    // The current version.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    ZIRK_STRING storyline_id;
    int32_t last_article_id = -1;
    CALENDAR_DATE last_article_date;
    int32_t next_article_id = -1;
    CALENDAR_DATE next_article_date;
    // No further article can follow; kept in memory only.
    uint8_t finished = 0;
    // The ten subjects of this instance; slot 0 holds its league.
    TEXT_ARGUMENTS subjects;
    // The day of the last advance and the advances made on it (not stored):
    // a story is advanced at most as often a day as its storyline has articles.
    CALENDAR_DATE advance_day;
    int32_t advances_on_day = 0;
};

// The id stored for a subject: the person's, team's or league's id by the
// kind (2, 13, 14, 15 persons; 8 a team; 11 a league); -1 for no object or
// another kind.
int32_t storyline_subject_id(const void* object, int32_t kind);

// The stored list of ongoing stories at the ongoing-story version of io: int32 count, then the
// records. Finished stories are left out when writing (the record has no
// room for the mark, and a finished story read back would post its last
// article again); reading appends every record to stories, which owns them.
bool serialize_ongoing_stories(DATA_IO& io, PTRARRAY& stories);
