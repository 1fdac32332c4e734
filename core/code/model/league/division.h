// DIVISION: one division of a sub-league (id, name, gender, the ids of its teams) and its stored form.
#pragma once

#include <cstdint>

#include "zirk/data_device.h"
#include "zirk/typed_lists.h"
#include "zirk/zirk_string.h"

class DATA_IO;

class DIVISION : public DATA_DEVICE_CLIENT {
public:
    // Smallest stored size: id, name length, gender and team count.
    static constexpr int64_t MIN_STORED_SIZE = 16;

    explicit DIVISION(int32_t id = 0, const char* name = nullptr);
    ~DIVISION() override;
    DIVISION(const DIVISION&) = delete;
    DIVISION& operator=(const DIVISION&) = delete;

    // Stored form: id, name, gender, then the team ids as a counted list.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool serialize(DATA_IO& io) override;

    // The team slots: each holds one 1-based team id.
    int32_t get_team_count() const { return static_cast<int32_t>(teams.size()); }
    // The team id of a slot; 0 for an index outside the list.
    int32_t get_team_id(int32_t index) const;
    // Appends a slot; false when memory ran out.
    bool add_team_id(int32_t team_id);

    int32_t id = 0;
    ZIRK_STRING name;
    ID_LIST teams;
    int32_t gender = 0;
};
