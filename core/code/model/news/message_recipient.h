// MESSAGE_RECIPIENT: one entry of a human manager's inbox and its stored record.
#pragma once

#include <cstdint>

#include "zirk/data_device.h"

class DATA_IO;

class MESSAGE_RECIPIENT : public DATA_DEVICE_CLIENT {
public:
    // Bytes of the record.
    static constexpr int32_t RECORD_SIZE = 16;

    MESSAGE_RECIPIENT() = default;
    ~MESSAGE_RECIPIENT() override = default;

    // The record: id, deleted, read, response_needed, responded, message_id, manager_id.
    bool serialize(DATA_IO& io) override;
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    int32_t message_id = 0;
    int32_t manager_id = 0;
    uint8_t read = 0;
    uint8_t deleted = 0;
    uint8_t response_needed = 0;
    uint8_t responded = 0;
    int32_t id = 0;
};
