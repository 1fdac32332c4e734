// Stored bytes held in memory: a byte vector as a data device, and the packed (zlib) form in which a retired
// person's records are kept while nobody reads them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "zirk/data_device.h"

// A byte vector as a device: writes go at the position (the vector grows), reads stop at its end.
class BYTES_DEVICE : public DATA_DEVICE {
public:
    explicit BYTES_DEVICE(std::vector<uint8_t>& bytes) : bytes_(bytes) {}
    int32_t tell() override { return position_; }
    bool seek(int32_t position, bool from_end) override {
        const int64_t to = (from_end ? static_cast<int64_t>(bytes_.size()) : 0) + position;
        if (to < 0 || to > static_cast<int64_t>(bytes_.size())) return false;
        position_ = static_cast<int32_t>(to);
        return true;
    }
    int32_t read(void* buffer, int32_t count) override {
        const int64_t left = static_cast<int64_t>(bytes_.size()) - position_;
        const int32_t n = count <= 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(count, left));
        if (n > 0) std::memcpy(buffer, bytes_.data() + position_, static_cast<size_t>(n));
        position_ += n;
        return n;
    }
    int32_t write(const void* buffer, int32_t count) override {
        if (count <= 0) return 0;
        const size_t end = static_cast<size_t>(position_) + static_cast<size_t>(count);
        if (end > bytes_.size()) bytes_.resize(end);
        std::memcpy(bytes_.data() + position_, buffer, static_cast<size_t>(count));
        position_ += count;
        return count;
    }
    int64_t bytes_remaining() override { return static_cast<int64_t>(bytes_.size()) - position_; }

private:
    std::vector<uint8_t>& bytes_;
    int32_t position_ = 0;
};

// Packed bytes: the length of the stored bytes (four bytes, low first), then the zlib stream of those bytes.
// The stored form of statistics is mostly small numbers and zeros. False when zlib fails (packed then
// undefined) or, unpacking, when the bytes are not such a form.
bool pack_bytes(const std::vector<uint8_t>& raw, std::vector<uint8_t>& packed);
bool unpack_bytes(const std::vector<uint8_t>& packed, std::vector<uint8_t>& raw);
