// NETWORK_MESSAGE: a MESSAGE whose 17-byte header area holds an event record's kind byte and four 32-bit values.
//
// Header layout: byte 0 the message's byte-order flag, then the 32-bit values
// a, b, c and d at bytes 1, 5, 9 and 13, little-endian.
#pragma once

#include <cstdint>

#include "zirk/message.h"

class NETWORK_MESSAGE : public MESSAGE {
public:
    static constexpr int16_t HEADER_SIZE = 17;

    NETWORK_MESSAGE() : MESSAGE(HEADER_SIZE) {}

    // Reserves the (zeroed) header area when there is no buffer yet; then
    // stores the byte-order flag, a and b, and c and d only when they are not
    // 0 (a zero keeps the value already there). Nothing without memory.
    virtual void write_header(int32_t a, int32_t b, int32_t c, int32_t d);
    // Without a buffer nothing happens (the outputs keep their values);
    // otherwise sets the byte-order flag from byte 0 and hands out the values.
    virtual void read_header(int32_t& a, int32_t& b, int32_t& c, int32_t& d);
};
