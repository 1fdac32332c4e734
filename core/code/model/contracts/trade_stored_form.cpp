// TRADE: the stored form of one trade, one 166-byte record of "trades.dat".
#include "model/contracts/trade.h"
#include "zirk/data_io.h"

bool TRADE::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, 1);
    return serialize(io);
}

bool TRADE::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, 1);
    return serialize(io);
}

bool TRADE::serialize(DATA_IO& io) {
    io(trade_id);
    io(closed);
    io(sent);
    io(answered);
    io(accepted);
    io(date);
    io(days_pending);
    for (int32_t side = 0; side < TRADE_SIDES; ++side) {
        io(team_ids[side]);
        io(cash[side]);
        for (int32_t& round : draft_pick_rounds[side]) io(round);
        for (int32_t& player_id : player_ids[side]) io(player_id);
    }
    io(waiting_for_waivers);
    io(computer_made);
    // Reserved: written as 0, read and ignored.
    uint8_t reserved[TRADE_RESERVED_BYTES] = {};
    io.io_bytes(reserved, TRADE_RESERVED_BYTES);
    return io.ok();
}
