// NETWORK_MESSAGE: a MESSAGE whose 17-byte header area holds an event record's kind byte and four 32-bit values.
#include "zirk/network_message.h"

namespace {

constexpr int32_t VALUE_OFFSETS[4] = {1, 5, 9, 13};

void store_value(uint8_t* at, int32_t value) {
    uint32_t bits = static_cast<uint32_t>(value);
    for (int32_t i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(bits >> (8 * i));
}

int32_t load_value(const uint8_t* at) {
    uint32_t bits = 0;
    for (int32_t i = 3; i >= 0; --i) bits = (bits << 8) | at[i];
    return static_cast<int32_t>(bits);
}

}  // namespace

void NETWORK_MESSAGE::write_header(int32_t a, int32_t b, int32_t c, int32_t d) {
    if (buffer_ == nullptr) write(nullptr, 0);
    // A message loaded or copied from a shorter one may lack the header area.
    if (buffer_ == nullptr || get_length() < HEADER_SIZE) return;
    buffer_[0] = swap_bytes_;
    const int32_t values[4] = {a, b, c, d};
    for (int32_t i = 0; i < 4; ++i) {
        if (i >= 2 && values[i] == 0) continue;
        store_value(buffer_ + VALUE_OFFSETS[i], values[i]);
    }
}

void NETWORK_MESSAGE::read_header(int32_t& a, int32_t& b, int32_t& c, int32_t& d) {
    if (buffer_ == nullptr || get_length() < HEADER_SIZE) return;
    swap_bytes_ = buffer_[0];
    a = load_value(buffer_ + VALUE_OFFSETS[0]);
    b = load_value(buffer_ + VALUE_OFFSETS[1]);
    c = load_value(buffer_ + VALUE_OFFSETS[2]);
    d = load_value(buffer_ + VALUE_OFFSETS[3]);
}
