// Stored bytes packed with zlib.
#include "model/person/packed_bytes.h"

#include <zlib.h>

bool pack_bytes(const std::vector<uint8_t>& raw, std::vector<uint8_t>& packed) {
    uLongf length = compressBound(static_cast<uLong>(raw.size()));
    packed.assign(4 + static_cast<size_t>(length), 0);
    const auto size = static_cast<uint32_t>(raw.size());
    for (int b = 0; b < 4; ++b) packed[static_cast<size_t>(b)] = static_cast<uint8_t>(size >> (8 * b));
    // zlib's default level: about a tenth smaller than its fastest, and what is put away is packed seldom
    // (at the day's end, for records that changed or came back) while it stays in memory for ever after.
    if (compress2(packed.data() + 4, &length, raw.data(), static_cast<uLong>(raw.size()), Z_DEFAULT_COMPRESSION) !=
        Z_OK)
        return false;
    packed.resize(4 + static_cast<size_t>(length));
    packed.shrink_to_fit();
    return true;
}

bool unpack_bytes(const std::vector<uint8_t>& packed, std::vector<uint8_t>& raw) {
    if (packed.size() < 4) return false;
    uint32_t size = 0;
    for (int b = 0; b < 4; ++b) size |= static_cast<uint32_t>(packed[static_cast<size_t>(b)]) << (8 * b);
    raw.assign(size, 0);
    uLongf length = size;
    return uncompress(raw.data(), &length, packed.data() + 4, static_cast<uLong>(packed.size() - 4)) == Z_OK &&
           length == size;
}
