// IMAGE PCX reading: 8-bit run-length pictures with a 256-colour palette at the end of the file.
#include <cstddef>
#include <vector>

#include "zirk/image.h"

namespace {

constexpr int32_t PCX_HEADER_SIZE = 128;
constexpr int32_t PCX_PALETTE_SIZE = 769;  // marker byte 12 and 256 red, green, blue triples
constexpr uint8_t PCX_PALETTE_MARKER = 12;
constexpr uint8_t PCX_MANUFACTURER = 10;

// A device may return fewer bytes than asked, so reading goes on until the count is met. On false
// the buffer may be partly filled.
bool read_exact(DATA_DEVICE& device, void* buffer, int32_t count) {
    auto* bytes = static_cast<uint8_t*>(buffer);
    while (count > 0) {
        const int32_t got = device.read(bytes, count);
        if (got <= 0) return false;
        bytes += got;
        count -= got;
    }
    return true;
}

// The fields stand in file order and add up to PCX_HEADER_SIZE: 4 + 12 + 48 + 2 + 4 + 58 = 128
// bytes.
struct PCX_HEADER {
    uint8_t manufacturer = 0, version = 0, encoding = 0, bits_per_pixel = 0;
    int16_t x_min = 0, y_min = 0, x_max = 0, y_max = 0, x_resolution = 0, y_resolution = 0;
    uint8_t palette16[48] = {};
    uint8_t reserved = 0, planes = 0;
    int16_t bytes_per_line = 0, palette_info = 0;
    uint8_t filler[58] = {};
};

// Reads field by field, so padding in the struct does not matter. Fields that read_pcx does not
// use are read too, which leaves the file at byte 128, where the run-length data starts.
bool read_header(DATA_DEVICE& file, PCX_HEADER& h) {
    return file.read_byte(h.manufacturer) && file.read_byte(h.version) && file.read_byte(h.encoding) &&
           file.read_byte(h.bits_per_pixel) && file.read_short(h.x_min) && file.read_short(h.y_min) &&
           file.read_short(h.x_max) && file.read_short(h.y_max) && file.read_short(h.x_resolution) &&
           file.read_short(h.y_resolution) && read_exact(file, h.palette16, sizeof h.palette16) &&
           file.read_byte(h.reserved) && file.read_byte(h.planes) && file.read_short(h.bytes_per_line) &&
           file.read_short(h.palette_info) && read_exact(file, h.filler, sizeof h.filler);
}

// Run-length bytes: a byte of 192 or more repeats the next byte (byte & 63)
// times; runs may cross rows.
class PCX_RUNS {
public:
    // Keeps a reference, so the vector must outlive this object and stay unchanged.
    explicit PCX_RUNS(const std::vector<uint8_t>& data) : data_(data) {}
    // The next decoded byte; false when the data ran out.
    bool next(uint8_t& value) {
        // A loop, because a code of 192 has a count of zero: it uses up its value byte and gives
        // nothing. The bytes 195, 7, 5 decode to 7, 7, 7, 5.
        while (run_ == 0) {
            if (position_ >= data_.size()) return false;
            const uint8_t code = data_[position_++];
            if (code < 192) {
                value = code;
                return true;
            }
            if (position_ >= data_.size()) return false;
            run_ = code & 63;
            run_value_ = data_[position_++];
        }
        --run_;
        value = run_value_;
        return true;
    }

private:
    const std::vector<uint8_t>& data_;
    size_t position_ = 0;
    int32_t run_ = 0;
    uint8_t run_value_ = 0;
};

}  // namespace

bool IMAGE::read_pcx(DATA_DEVICE& file) {
    // The palette at the end of the file.
    if (!file.seek(0, true)) return false;
    const int32_t end = file.tell();
    // The smallest accepted file is 128 + 769 = 897 bytes. One of just that size has no picture
    // bytes and is refused by the size check below.
    if (end < PCX_HEADER_SIZE + PCX_PALETTE_SIZE || !file.seek(end - PCX_PALETTE_SIZE, false)) return false;
    uint8_t marker = 0;
    uint8_t rgb[768];
    if (!file.read_byte(marker) || marker != PCX_PALETTE_MARKER || !read_exact(file, rgb, sizeof rgb))
        return false;
    uint32_t palette[256];
    for (int32_t i = 0; i < 256; ++i) {
        const uint32_t red = rgb[3 * i], green = rgb[3 * i + 1], blue = rgb[3 * i + 2];
        // The program's key colour is see-through.
        const uint32_t alpha = red == 139 && green == 154 && blue == 37 ? 0u : 255u;
        // The entry 139, 154, 37 becomes 0x008B9A25, while black becomes 0xFF000000.
        palette[i] = (alpha << 24) | (red << 16) | (green << 8) | blue;
    }

    if (!file.seek(0, false)) return false;
    PCX_HEADER header;
    if (!read_header(file, header) || header.manufacturer != PCX_MANUFACTURER) return false;
    // Both bounds are inclusive: 0 to 319 is 320 pixels. The shorts widen to int first, so the
    // difference cannot overflow.
    const int32_t width = header.x_max - header.x_min + 1;
    const int32_t height = header.y_max - header.y_min + 1;
    const int32_t bytes_per_line = header.bytes_per_line;
    if (width <= 0 || height <= 0 || bytes_per_line <= 0) return false;
    if (width > IMAGE_LARGEST_PICTURE || height > IMAGE_LARGEST_PICTURE || bytes_per_line > 2 * IMAGE_LARGEST_PICTURE)
        return false;
    // Each run-length byte pair gives at most 63 bytes: the picture must fit the bytes that hold it.
    const int64_t encoded = end - PCX_HEADER_SIZE - PCX_PALETTE_SIZE;
    // An upper bound checked before any allocation: 100 encoded bytes allow no more than 6300
    // decoded ones. Data that still runs short is caught while decoding.
    if (static_cast<int64_t>(bytes_per_line) * height > encoded * 63) return false;

    std::vector<uint8_t> data(static_cast<size_t>(encoded));
    if (!data.empty() && !read_exact(file, data.data(), static_cast<int32_t>(data.size()))) return false;
    // Earlier failures leave the image untouched. After this call a false return may leave it
    // resized and partly filled.
    if (!resize_for_reading(width, height)) return false;

    // One decoder serves the whole picture, so what is left of a run carries over into the next
    // row.
    PCX_RUNS runs(data);
    for (int32_t y = 0; y < height; ++y) {
        uint32_t* pixels = row(y);
        // Takes all bytes of the row, even those beyond the width. With width 5 and 6 bytes per
        // line the sixth is decoded and dropped; leaving it unread would shift the next row by
        // one.
        for (int32_t x = 0; x < bytes_per_line; ++x) {
            uint8_t index = 0;
            if (!runs.next(index)) return false;
            if (x < width) pixels[x] = palette[index];
        }
    }
    return true;
}
