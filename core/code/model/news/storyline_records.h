// The storyline definition records (STORYLINE, its articles, roles, conditions and effects) and their stored
// forms.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "zirk/calendar_date.h"
#include "zirk/data_device.h"
#include "zirk/ptrarray.h"
#include "zirk/zirk_string.h"

class DATA_IO;

// One condition: a condition number and the value it is compared with.
struct STORYLINE_CONDITION {
    // Bytes of the stored pair.
    static constexpr int32_t RECORD_SIZE = 6;

    int32_t condition_id = 0;
    int16_t value = 0;

    bool serialize(DATA_IO& io);
};

// A list of owned STORYLINE_CONDITION pairs: int32 count, then each pair.
bool serialize_storyline_conditions(DATA_IO& io, PTRARRAY& conditions);

// One role a storyline needs filled, with the conditions its filler must meet.
struct STORYLINE_DATA_OBJECT {
    int32_t type = 0;
    PTRARRAY conditions;  // of STORYLINE_CONDITION, owned

    STORYLINE_DATA_OBJECT() = default;
    ~STORYLINE_DATA_OBJECT();
    STORYLINE_DATA_OBJECT(const STORYLINE_DATA_OBJECT&) = delete;
    STORYLINE_DATA_OBJECT& operator=(const STORYLINE_DATA_OBJECT&) = delete;

    bool serialize(DATA_IO& io);
};

// What an article does to its first person.
struct STORYLINE_EFFECTS {
    uint8_t retirement = 0;
    uint8_t injury = 0;
    ZIRK_STRING injury_description;
    int16_t injury_length = 0;
    uint8_t injury_cei = 0;
    uint8_t morale_increase = 0;
    uint8_t morale_decrease = 0;
    uint8_t suspension_days = 0;
    uint8_t talent_increase = 0;
    uint8_t talent_decrease = 0;

    bool serialize(DATA_IO& io);
};

// One article of a storyline; becomes an in-game message when written.
class STORYLINE_ARTICLE : public DATA_DEVICE_CLIENT {
public:
    // The version a writer always writes.
    static constexpr int32_t CURRENT_VERSION = 4;

    STORYLINE_ARTICLE() = default;
    ~STORYLINE_ARTICLE() override;
    STORYLINE_ARTICLE(const STORYLINE_ARTICLE&) = delete;
    STORYLINE_ARTICLE& operator=(const STORYLINE_ARTICLE&) = delete;

    // The record at the article version of io's stored forms (1..4): subject
    // from 2, wait_days_min from 3, last_used and wait_days_max from 4 (older
    // data: maximum = minimum).
    bool serialize(DATA_IO& io) override;
    // The current version.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    int32_t id = 0;
    std::vector<int32_t> previous_ids;
    PTRARRAY conditions;  // of STORYLINE_CONDITION, owned
    std::unique_ptr<STORYLINE_EFFECTS> effects;
    int16_t wait_days_min = 0;
    int16_t wait_days_max = 0;
    int32_t usage_count = 0;
    CALENDAR_DATE last_used;
    ZIRK_STRING subject;
    ZIRK_STRING text;
};

// One storyline definition with its usage statistics.
class STORYLINE : public DATA_DEVICE_CLIENT {
public:
    // The version a writer always writes; a reader refuses anything older.
    static constexpr int32_t CURRENT_VERSION = 6;

    STORYLINE() = default;
    ~STORYLINE() override;
    STORYLINE(const STORYLINE&) = delete;
    STORYLINE& operator=(const STORYLINE&) = delete;

    // The record at the storyline version of io's stored forms, its articles
    // at the article version. Reading a version below 6 fails without
    // reading anything.
    bool serialize(DATA_IO& io) override;
    // The current versions.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    ZIRK_STRING id;
    uint8_t disabled = 0;
    // Null: the storyline is never started by a trigger event.
    std::unique_ptr<std::vector<int32_t>> trigger_events;
    int32_t random_frequency = 0;
    PTRARRAY data_objects;  // of STORYLINE_DATA_OBJECT, owned
    PTRARRAY conditions;    // of STORYLINE_CONDITION, owned
    PTRARRAY articles;      // of STORYLINE_ARTICLE, owned
    int32_t usage_count = 0;
    int32_t injury_count = 0;
    int32_t cei_count = 0;
    CALENDAR_DATE last_started;
};
